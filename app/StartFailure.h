#pragma once

#include <QString>
#include <QtGlobal>

// A failure before the message loop, on its way to the last-chance handler.
struct StartFailure
{
    QString kind;         // "EFCreateError", "EFOpenError", or a C++ exception's type
    QString message;      // without the final full stop the box adds
    quintptr address = 0; // the code address where it was raised

    // These record their caller's address, which is where the failure arose.
    static StartFailure cannotCreate(const QString& path, const QString& systemText);
    static StartFailure cannotOpen(const QString& path, const QString& systemText);
    static StartFailure unexpected(const QString& kind, const QString& message);

    // The system's error text without trailing blanks and full stops.
    static QString trimmedSystemText(const QString& text);
};
