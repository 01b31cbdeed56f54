// stb_vorbis's decoder, compiled once here; its macros stay in this file.
#include <stb_vorbis.h>
