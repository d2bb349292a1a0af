#ifndef PROCESSINGFLAGS_H
#define PROCESSINGFLAGS_H

#include <QMetaType>

// The processing switches the main window sends to the processing thread.
// Field 7 travels with the record but the thread does not copy it.
struct ProcessingFlags
{
    bool reservedFlag0 = false;
    bool smoothOn = false;
    bool dilateOn = false;
    bool erodeOn = false;
    bool flipOn = false;
    bool reservedFlag5 = false;
    bool dateTimeOn = false;
    bool reservedFlag7 = false;
};

Q_DECLARE_METATYPE(ProcessingFlags)

#endif // PROCESSINGFLAGS_H
