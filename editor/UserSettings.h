#pragma once

#include <QSettings>

// The user's settings of this program, in its file in the settings folder.
class UserSettings
{
public:
    static QSettings open();
};
