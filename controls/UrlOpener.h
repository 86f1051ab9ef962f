#pragma once

#include <QUrl>
#include <functional>

// Hands a web address or a mailto: link to the desktop's default program.
// Tests replace the opener so that nothing is started.
class UrlOpener
{
public:
    using Function = std::function<bool(const QUrl& url)>;

    // Whether the desktop took the URL; callers may ignore the answer.
    static bool Open(const QUrl& url);

    // Puts a replacement in place and returns the one it replaces; an empty
    // function puts the desktop opener back.
    static Function Install(Function opener);
};
