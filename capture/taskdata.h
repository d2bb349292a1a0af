#ifndef TASKDATA_H
#define TASKDATA_H

#include <QMetaType>
#include <QRect>
#include <QString>

// A region-of-interest request for the processing thread: make selectionBox
// (in frame pixels) the region, or go back to the whole frame.
struct TaskData
{
    QRect selectionBox;
    bool setRoiFlag = false;
    bool resetRoiFlag = false;
    QString unusedText1;
    QString unusedText2;
};

Q_DECLARE_METATYPE(TaskData)

#endif // TASKDATA_H
