#include "camdeskresources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
void camdeskInitResources()
{
    Q_INIT_RESOURCE(camdeskresources);
}
