#pragma once

#include <QString>
#include <optional>
#include <sys/types.h>

// The private folder that holds the markers and the shutdown socket:
// $XDG_RUNTIME_DIR/kronlog; without XDG_RUNTIME_DIR, /run/user/<uid>/kronlog
// when /run/user/<uid> is a folder of ours, else /tmp/kronlog-<uid>. It is used
// only when it is a real directory (not a link), owned by us and of mode 0700,
// and when every folder above it is a real directory owned by us or root that
// nobody else may write to (sticky ones like /tmp aside): anything else could
// be another user's trap. A folder that fails is never passed over in silence:
// prepare() says what is wrong, where, and whose it is.
class RuntimeFolder
{
public:
    enum class Status
    {
        Usable,
        Missing,
        NotADirectory, // also a symbolic link
        NotOurs,
        WrongMode,
        UnsafeParent, // a folder above it is a link, or others could change it
        Failed,       // could not be created or examined
        PathTooLong   // the shutdown socket's path would not fit a socket address
    };

    // What prepare() found. On a failure `culprit` is the path at fault (the
    // folder, or the folder above it that is unsafe or would not take it) and
    // `owner` its owner when it could be looked at.
    struct Prepared
    {
        Status status = Status::Failed;
        QString folder;
        QString culprit;
        std::optional<uid_t> owner;
        int systemError = 0;
        bool ok() const { return status == Status::Usable; }
    };

    // Where the folder belongs for this environment and user. A relative
    // XDG_RUNTIME_DIR is ignored, as the XDG rules ask.
    static QString candidate(const QString& xdgRuntimeDir, uid_t uid, bool runUserIsOurs);
    static QString candidate(); // from the environment and the effective uid

    static Status check(const QString& folder);
    // Creates the folder (mode 0700) when missing, then checks it.
    static Status ensure(const QString& folder);

    // The usable folder, or nothing. Never creates anything. The folder
    // returned is built on the real path of the candidate's parent.
    static std::optional<QString> locate();
    // Creates the folder when missing and checks it, the shutdown socket's path included.
    static Prepared prepare(const QString& candidate);
    static Prepared prepare() { return prepare(candidate()); }

    // For the user: what is wrong with the folder, naming it and its owner.
    static QString problemText(const Prepared& found);
};
