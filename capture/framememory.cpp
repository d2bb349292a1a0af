#include "framememory.h"

#include <malloc.h>

void FrameMemory::mapLargeBuffersApart()
{
    // A limit that is set stays where it is set.
    mallopt(M_MMAP_THRESHOLD, int(largeBytes));
    // Setting it also stops malloc from raising the limit above which it
    // gives a heap's free top back: left at its 128 KiB, the encoders'
    // buffers of a megabyte or so would go back and fault in again on every
    // frame. This is what malloc would choose itself for the limit set.
    mallopt(M_TRIM_THRESHOLD, int(2 * largeBytes));
}

void FrameMemory::giveBackFreeMemory()
{
    malloc_trim(0);
}
