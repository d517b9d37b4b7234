#include "engine/host/ProcessMemory.h"

#include <cstdlib>  // defines __GLIBC__ on glibc
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void keepBigBlocksOutOfTheHeap() {
#if defined(__GLIBC__)
    // 256 KB: a 256x256 picture and up; fonts' and labels' small blocks stay in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace engine
