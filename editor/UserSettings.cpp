#include "editor/UserSettings.h"

#include "platform/SettingsFile.h"

QSettings UserSettings::open()
{
    return QSettings(SettingsFile::path(), QSettings::IniFormat);
}
