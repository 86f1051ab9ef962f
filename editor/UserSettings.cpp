#include "editor/UserSettings.h"

using namespace Qt::StringLiterals;

QSettings UserSettings::open()
{
    return QSettings(u"Kronlog"_s, u"Ledgerix"_s);
}
