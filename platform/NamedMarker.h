#pragma once

#include "platform/HeldFile.h"

#include <QString>

// A system-wide marker that a program is running: an exclusive flock on
// <name>.lock in the runtime folder. The kernel drops it when the holder dies,
// so a marker never goes stale.
class NamedMarker
{
public:
    enum class Status
    {
        Taken,         // got it (a probe has dropped it again)
        HeldByAnother, // the lock was refused: another process holds it
        Absent,        // a probe found no marker file: nobody holds it
        Failed         // anything else; callers count this as not held
    };

    // Takes the marker shared and drops it again at once: is it held elsewhere?
    // Makes nothing.
    static Status probe(const QString& folder, const QString& name);
    static QString lockPath(const QString& folder, const QString& name);

    // Takes and keeps the marker until release() or destruction.
    Status acquire(const QString& folder, const QString& name);
    void release() { file_.release(); }
    bool held() const { return file_.isHeld(); }

private:
    HeldFile file_;
};
