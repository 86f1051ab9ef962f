#include "controls/ApplicationTitle.h"

namespace {

QString& storedTitle()
{
    static QString title;
    return title;
}

} // namespace

void setApplicationTitle(const QString& title)
{
    storedTitle() = title;
}

QString applicationTitle()
{
    return storedTitle();
}
