#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <sys/types.h>

// A folder that only its user can change, for what the program keeps per user: the settings
// folder, the runtime folder, the journal of unsaved edits. It must be a real folder (not a
// link), the user's own and writable by nobody else; every folder above it must be a real
// folder of the user's or root's that nobody else may write to (sticky ones like /tmp aside),
// or someone could swap it for theirs after the check. Links above it are resolved first (a
// home folder behind a link is common); from there every step goes through a descriptor opened
// without following links, so what is checked is what is used.
class PrivateFolder
{
    Q_DECLARE_TR_FUNCTIONS(PrivateFolder)

public:
    enum class Problem
    {
        None,
        Missing,      // not there (only from check())
        Link,         // a symbolic link where a folder belongs
        NotAFolder,   // a file or anything else that is not a folder
        NotOurs,      // the folder is another user's; one above it is neither ours nor root's
        OpenToOthers, // others may write to it, or to a folder above it that is not sticky
        CannotMake,   // the system refused to make a missing folder
        CannotOpen    // the system refused to let us look at it
    };

    struct Outcome
    {
        Problem problem = Problem::CannotOpen;
        QString folder;             // the folder; on success its real path, to use from then on
        QString culprit;            // on a failure: the folder, or the one above it at fault
        std::optional<uid_t> owner; // the culprit's owner, when it could be looked at
        mode_t mode = 0;            // the culprit's permission bits, when it could be looked at
        int systemError = 0;
        bool ok() const { return problem == Problem::None; }
        // For the user: what is wrong, with which folder, and whose it is. Empty when ok.
        QString reason() const;
    };

    // Makes every missing folder up to `folder`, each of mode 0700 whatever the umask, then
    // checks them all.
    static Outcome make(const QString& folder);
    // The same checks, making nothing.
    static Outcome check(const QString& folder);
};
