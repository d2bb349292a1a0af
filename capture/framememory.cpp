#include "framememory.h"

#include <malloc.h>

void FrameMemory::mapLargeBuffersApart()
{
    // A limit that is set stays where it is set.
    mallopt(M_MMAP_THRESHOLD, int(largeBytes));
}
