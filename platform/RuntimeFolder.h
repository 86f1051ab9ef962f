#pragma once

#include "platform/PrivateFolder.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <sys/types.h>

// The private folder that holds the markers and the shutdown socket:
// $XDG_RUNTIME_DIR/kronlog; without a usable XDG_RUNTIME_DIR, /run/user/<uid>/kronlog when
// that folder is ours, else /tmp/kronlog-<uid>. The XDG rules want XDG_RUNTIME_DIR to be the
// user's own folder of mode 0700; one that is not (another user's, passed on by `su`) counts
// as unset. The kronlog folder is made and checked as a PrivateFolder, and a folder that fails
// is never passed over in silence: prepare() says what is wrong, where, and whose it is.
class RuntimeFolder
{
    Q_DECLARE_TR_FUNCTIONS(RuntimeFolder)

public:
    // Where the folder belongs, given an XDG_RUNTIME_DIR already found usable (or empty).
    static QString candidate(const QString& xdgRuntimeDir, uid_t uid, bool runUserIsOurs);
    // From the environment and the effective uid. An XDG_RUNTIME_DIR that is set but cannot
    // be ours is named on standard error, as Qt does.
    static QString candidate();
    // Why `folder` cannot be the runtime folder of `uid` by the XDG rules; empty when it can.
    static QString xdgProblem(const QString& folder, uid_t uid);

    struct Prepared
    {
        PrivateFolder::Outcome found;
        bool socketFits = true; // the shutdown socket's path fits a socket address
        bool ok() const { return found.ok() && socketFits; }
        const QString& folder() const { return found.folder; }
        // For the user: what is wrong, naming the folder and its owner. Empty when ok.
        QString problemText() const;
    };

    // The usable folder, or nothing. Never creates anything.
    static std::optional<QString> locate();
    // Makes the folder when missing and checks it, the shutdown socket's path included.
    static Prepared prepare(const QString& candidate);
    static Prepared prepare() { return prepare(candidate()); }
};
