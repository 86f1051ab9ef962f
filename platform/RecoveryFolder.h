#pragma once

#include "platform/PrivateFolder.h"

#include <QString>

// Where the journals of unsaved edits live: $XDG_STATE_HOME/kronlog/recovery, or
// ~/.local/state/kronlog/recovery when XDG_STATE_HOME is unset or relative. One journal per
// statistics file, named after a hash of the file's canonical path.
class RecoveryFolder
{
public:
    static QString path(const QString& xdgStateHome, const QString& home);
    static QString path(); // from the environment

    // Makes every missing folder up to it (0700) and checks them as the settings folder is
    // checked; on success the outcome's folder is the one to use.
    static PrivateFolder::Outcome prepare();

    // The journal of the statistics file `canonicalPath` in `folder`.
    static QString journalPath(const QString& folder, const QString& canonicalPath);
    // The name `fileName` is known by in the journals: its canonical path, or while it leads
    // nowhere its absolute path.
    static QString canonicalName(const QString& fileName);
};
