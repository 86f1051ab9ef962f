#pragma once

#include <QString>

// The user's settings folder of the Kronlog programs, where the Lock file and this program's
// settings file live: $XDG_CONFIG_HOME/kronlog, or ~/.config/kronlog when XDG_CONFIG_HOME is
// unset or relative. Several users can share one installed program, and nothing that changes
// lives beside it. Start-up makes and checks it as a PrivateFolder.
class SettingsFolder
{
public:
    static QString path(const QString& xdgConfigHome, const QString& home);
    static QString path(); // from the environment
};
