#pragma once

// What the close question needs of the system's query before the user's logon
// ends. The real one wraps Qt's session manager; tests pass their own.
class LogonEndQuery
{
public:
    virtual ~LogonEndQuery();

    // Whether the program may ask the user now; asking without leave may be
    // refused by the session manager.
    virtual bool allowsInteraction() = 0;
    // The asking is over; other programs may ask now.
    virtual void release() = 0;
    // The logon must not end.
    virtual void cancel() = 0;
};
