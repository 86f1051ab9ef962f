#pragma once

#include <QString>

// The user's settings folder of the Kronlog programs, where the Lock file
// lives: $XDG_CONFIG_HOME/kronlog, or ~/.config/kronlog when XDG_CONFIG_HOME
// is unset or relative. Several users can share one installed program, and
// nothing that changes lives beside it.
class SettingsFolder
{
public:
    static QString path(const QString& xdgConfigHome, const QString& home);
    static QString path(); // from the environment

    // Creates the folder, and the one above it (~/.config) when missing, both
    // owner-only. Returns 0, or the errno of the step that failed.
    static int ensure(const QString& folder);
};
