#pragma once

#include <QString>
#include <QtGlobal>

struct StartFailure;

// The end of a start that failed before the message loop: the text on
// standard error, the "Application Error" box, exit code 1.
class LastChance
{
public:
    // The code address is given as its offset in the executable, the number
    // that `addr2line -f -e <executable> 0x<offset>` turns into function and line.
    static QString text(const StartFailure& failure, const QString& module, quintptr offset);
    static quintptr moduleOffset(quintptr address);

    static int report(const StartFailure& failure); // returns the exit code
};
