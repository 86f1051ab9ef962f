#pragma once

#include <QStringList>

// Exit codes of every command.
enum ExitCode : int
{
    ExitDone = 0,       // done and nothing wrong
    ExitFailed = 1,     // a file that cannot be read or was refused, findings, rows left out
    ExitWrongUsage = 2, // an unknown option, a missing argument, a value out of range
};

// Runs the program on `arguments` as main() gets them; stdout and stderr carry UTF-8.
int runCli(const QStringList& arguments);
