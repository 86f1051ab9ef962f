#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The editor's own options, read before any display is reached. Qt's own
// options (-platform, -style, ...) are known too and left to QApplication;
// the first argument that is not an option is a file to open (or E).
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action
    {
        Run,         // start the editor
        ShowHelp,    // print the help to standard output, exit 0
        ShowHelpAll, // the help with Qt's options, the same way
        ShowVersion, // print the version to standard output, exit 0
        Fail         // print the error to standard error, exit 2
    };

    struct Parsed
    {
        Action action = Action::Run;
        QString firstArgument; // empty when there is none
        QString error;         // for Fail, in the words of the translations installed
    };

    // `arguments` as in argv, the program's name first.
    static Parsed parse(const QStringList& arguments);

    // In the words of the translations installed; the usage line names the program as the
    // application object has it.
    static QString helpText();
    static QString helpAllText(); // with the options Qt's windows take
    static QString versionText(); // "ledgerix 1.0.1.32"
};
