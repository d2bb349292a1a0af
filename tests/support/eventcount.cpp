/*
 * Counts the events of the chosen type in eventFilter and returns false, so each event still
 * reaches its target.
 */
#include "eventcount.h"

EventCount::EventCount(QEvent::Type type)
    : type(type)
{ }

bool EventCount::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == type)
        ++seen;
    return false;
}
