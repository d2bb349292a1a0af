// A stranger's library named like the snapshot-button library. It reports a
// press at every poll, so a program that picked it up would take photos.
extern "C" {

__attribute__((visibility("default"))) int wurtihblsyrix123(const char *)
{
    return 0;
}

__attribute__((visibility("default"))) int owughbsvowhgnl2()
{
    return 0;
}

__attribute__((visibility("default"))) int fduwhgowhsdjfi()
{
    return 1;
}
}
