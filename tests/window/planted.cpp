// A stranger's library named like the snapshot-button library. It reports a
// press at every poll, so a program that picked it up would take photos.
#include "snapwatch.h"

int wurtihblsyrix123(const char *)
{
    return 0;
}

int owughbsvowhgnl2()
{
    return 0;
}

int fduwhgowhsdjfi()
{
    return 1;
}
