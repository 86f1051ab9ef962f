#pragma once

#include "app/StartFailure.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

struct StartUpState;

// Asks for the password kept in the Lock file, once per call. Expects
// LockStream held and leaves it held (as a new handle after a confirmed prompt).
class PasswordGate
{
    Q_DECLARE_TR_FUNCTIONS(PasswordGate)

public:
    struct Result
    {
        bool granted = false;
        std::optional<StartFailure> failure; // the Lock file could not be read or held again
    };

    PasswordGate(StartUpState& state, QString settingsFolder);

    // Granted at once, with nothing shown, while the Lock file is empty. Not
    // granted: PasswordCancelled tells a cancel from a wrong entry.
    Result run();

private:
    bool lockIsEmpty() const;
    // Reads the Lock file with others allowed to read it, then holds it again.
    std::optional<StartFailure> reread(QByteArray& content);

    StartUpState& state_;
    QString settingsFolder_;
};
