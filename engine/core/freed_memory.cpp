#include "engine/core/freed_memory.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace engine
