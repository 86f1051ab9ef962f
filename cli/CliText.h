#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

// The command line's own words, one context of the program's catalogue: written in Russian,
// in English from the catalogue when the run speaks English.
class CliText
{
    Q_DECLARE_TR_FUNCTIONS(CliText)

public:
    // UTF-8, as the program writes.
    static std::string utf8(const QString& text) { return text.toStdString(); }
};
