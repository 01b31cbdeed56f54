#include "engine/core/freed_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

#ifdef __GLIBC__
namespace {
// Before main, so before any thread: the reading threads, the driver's and the sound card's.
[[maybe_unused]] const int kOneHeap = mallopt(M_ARENA_MAX, 1);
}  // namespace
#endif

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
