/*
 * Sets the organisation and application names that settings and standard paths are based on.
 */
#include "testprogramname.h"

#include <QCoreApplication>

void setTestProgramName()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarquel"));
    QCoreApplication::setApplicationName(QStringLiteral("Halvenor"));
}
