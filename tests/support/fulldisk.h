#ifndef FULLDISK_H
#define FULLDISK_H

#include <QString>

// Fills the disk under a file this process has open, as others would fill it after its room
// was checked: from now on every write through the process's descriptors of that file fails
// with ENOSPC (they are pointed at /dev/full). The result is how many descriptors it found.
int fillDiskUnder(const QString &openFile);

#endif // FULLDISK_H
