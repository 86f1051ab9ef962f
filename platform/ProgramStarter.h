#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Starts the first program of a list that is found on the search path,
// detached from this process and without a shell. The editor uses it for the
// calculator button.
class ProgramStarter
{
    Q_DECLARE_TR_FUNCTIONS(ProgramStarter)

public:
    enum class Status
    {
        Started,
        NotFound,     // none of the programs is on the search path
        FailedToStart // found, but none of those found could be started
    };

    struct Result
    {
        Status status = Status::NotFound;
        QString program; // the name that started, or the last one that failed
        QString path;    // its full path
        QString message; // for the user; empty when started
        bool started() const { return status == Status::Started; }
    };

    // The desktop calculators, the common ones first.
    static QStringList calculators();

    ProgramStarter(); // the calculators, searched on PATH
    // An empty search-path list means the system PATH.
    ProgramStarter(QStringList programs, QStringList searchPaths);

    Result start() const;

private:
    QStringList programs_;
    QStringList searchPaths_;
};
