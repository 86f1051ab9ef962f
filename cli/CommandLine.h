#pragma once

#include "ledger/Period.h"

#include <QString>
#include <QStringList>
#include <string>

enum class CliCommand
{
    None,
    Summary,
    Export,
    Import,
    Check
};

enum class OutputFormat
{
    Text,
    Json,
    Csv
};

// What the command line asks for, checked: a command to run, a help or version text to print,
// or wrong usage with the reason.
struct Invocation
{
    enum class Action
    {
        Run,
        Print,     // `text` to stdout, done
        WrongUsage // `text` is the reason; the hint names the command's help
    };
    Action action = Action::WrongUsage;
    std::string text; // UTF-8

    CliCommand command = CliCommand::None;
    QString file; // FILE, or IN of import
    PeriodKind by = PeriodKind::Month;
    int monthStart = FirstBillingStartDay;
    OutputFormat format = OutputFormat::Text;
    QString output; // -o; empty: stdout (export only)
    bool force = false;
};

// `arguments` as main() gets them, the program's name first.
Invocation parseCommandLine(const QStringList& arguments);

// The name by which help hints call a command ("summary"), or the empty text for none.
QString commandName(CliCommand command);
