#pragma once

#include <QString>

// What came of one of the window's commands: done, declined by the user (a No or a Cancel:
// nothing more happens and nothing is reported), or failed with the message the error box
// shows.
class CommandOutcome
{
public:
    enum class Kind
    {
        Done,
        Declined,
        Failed
    };

    static CommandOutcome done();
    static CommandOutcome declined();
    static CommandOutcome failed(const QString& message);

    Kind kind() const { return kind_; }
    bool isDone() const { return kind_ == Kind::Done; }
    QString message() const { return message_; } // empty unless Failed

private:
    CommandOutcome(Kind kind, const QString& message);

    Kind kind_;
    QString message_;
};
