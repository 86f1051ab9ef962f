#pragma once

#include <QString>

// This program's own settings (recent files, the billing day, window places): the INI file
// Ledgerix.conf in the settings folder, its owner's alone. Earlier versions kept it as
// Kronlog/Ledgerix.conf beside the settings folder, readable by every local user; prepare()
// takes such a file over once.
class SettingsFile
{
public:
    static QString path(const QString& settingsFolder);
    static QString path(); // in SettingsFolder::path()
    // Where earlier versions kept it: Kronlog/Ledgerix.conf in the folder above.
    static QString formerPath(const QString& settingsFolder);

    // Makes the file (0600) when it is missing, with the content of the former one, which
    // then goes; an existing file is narrowed to 0600. A former file that cannot be read or
    // copied whole stays where it is, and the settings start empty.
    static void prepare(const QString& settingsFolder);
};
