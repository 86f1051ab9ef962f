#pragma once

#include "platform/HeldFile.h"

#include <QString>

// What start-up holds for the whole run: the Lock file, held with no sharing,
// and whether the password prompt was cancelled.
struct StartUpState
{
    HeldFile LockStream;
    bool PasswordCancelled = false;

    // The Lock file in the settings folder, built afresh at every use.
    static QString lockPath(const QString& settingsFolder);
};
