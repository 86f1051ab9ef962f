#pragma once

#include <QString>

// The second start's end of the shutdown channel. Every wait is bounded.
class ShutdownClient
{
public:
    enum class Result
    {
        NoEditor, // nobody listens in this runtime folder
        Handled,  // the editor has handled the request
        NoReply   // connected, but no answer came in time
    };

    static Result send(const QString& runtimeFolder, int replyTimeoutMs = 10000);
};
