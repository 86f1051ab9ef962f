#pragma once

#include <QSettings>

// The user's settings of this program: organisation "Kronlog", application "Ledgerix".
class UserSettings
{
public:
    static QSettings open();
};
