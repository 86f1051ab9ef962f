#pragma once

#include <QString>
#include <optional>
#include <sys/types.h>

// The private folder that holds the markers and the shutdown socket:
// $XDG_RUNTIME_DIR/kronlog, or /tmp/kronlog-<uid> when XDG_RUNTIME_DIR is not
// set. It is used only when it is a real directory (not a link), owned by us
// and of mode 0700, and when every folder above it is a real directory owned
// by us or root that nobody else may write to (sticky ones like /tmp aside):
// anything else could be another user's trap.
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
        Failed        // could not be created or examined
    };

    // Where the folder belongs for this environment and user. A relative
    // XDG_RUNTIME_DIR is ignored, as the XDG rules ask.
    static QString candidate(const QString& xdgRuntimeDir, uid_t uid);
    static QString candidate(); // from the environment and the effective uid

    static Status check(const QString& folder);
    // Creates the folder (mode 0700) when missing, then checks it.
    static Status ensure(const QString& folder);

    // The usable folder, or nothing. locate() never creates anything. The
    // folder returned is built on the real path of the candidate's parent.
    static std::optional<QString> locate();
    static std::optional<QString> prepare();
};
