// A snapshot-button library without its close export; its button reports a press at every poll.
#include "snapwatch.h"

int wurtihblsyrix123(const char *)
{
    return 1;
}

int fduwhgowhsdjfi()
{
    return 1;
}
