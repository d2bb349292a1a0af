#ifndef PROCESSINGSETTINGS_H
#define PROCESSINGSETTINGS_H

#include <QMetaType>

// The filter parameters of the processing thread. A default record is all
// zeros; the thread starts with its own values. The Canny values are carried
// and stored only.
struct ProcessingSettings
{
    int smoothType = 0;
    int smoothParam1 = 0;
    int smoothParam2 = 0;
    double smoothParam3 = 0.0;
    double smoothParam4 = 0.0;
    int dilateIterations = 0;
    int erodeIterations = 0;
    int flipCode = 0;
    double cannyThreshold1 = 0.0;
    double cannyThreshold2 = 0.0;
    int cannyApertureSize = 0;
};

Q_DECLARE_METATYPE(ProcessingSettings)

#endif // PROCESSINGSETTINGS_H
