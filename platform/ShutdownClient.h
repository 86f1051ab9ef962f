#pragma once

#include <QString>
#include <sys/types.h>

// The second start's end of the shutdown channel. Every wait is bounded.
class ShutdownClient
{
public:
    enum class Result
    {
        NoEditor, // nobody listens in this runtime folder, or not one of ours
        Handled,  // the editor has handled the request
        NoReply   // connected, but no answer came in time
    };

    // Nothing is sent to a listener of another user: one could only be there
    // by someone's trick, and it must not learn that an editor is being ended.
    static Result send(const QString& runtimeFolder, int replyTimeoutMs = 10000);
    // For tests: expect a listener of this uid instead of our own.
    static Result send(const QString& runtimeFolder, int replyTimeoutMs, uid_t listenerUid);
};
