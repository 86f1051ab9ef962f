#pragma once

#include "platform/FileOutcome.h"

#include <QCoreApplication>
#include <QString>

// The window's words for file work that did not succeed (the error box), one function for each
// kind of failure. Nothing here needs a widget or an application object.
class FileMessages
{
    Q_DECLARE_TR_FUNCTIONS(FileMessages)

public:
    // The window's message for a failed read of `fileName` into the list; `msg1` and `msg2`
    // are the list's texts for a missing file and for one that is not a statistics file.
    static QString loadFailure(const FileOutcome& loaded, const QString& fileName,
                               const QString& msg1, const QString& msg2);
    // The window's message for a failed save.
    static QString saveFailure(const FileOutcome& saved);

    // The list's own texts for Msg1 and Msg2, and those the main window gives its list.
    static QString defaultMsg1();
    static QString defaultMsg2();
    static QString windowMsg1();
    static QString windowMsg2();
    // `format` with its "%s" filled with the short name of `fileName`; "%%" stands for "%".
    static QString withShortName(const QString& format, const QString& fileName);
    // The file's name without its folder: the text after the last "/". A backslash or a colon
    // is part of a name here.
    static QString shortName(const QString& fileName);

    // The window's sentences, the file named by its full path.
    static QString cannotOpen(const QString& path, const QString& reason);
    static QString cannotCreate(const QString& path, const QString& reason);
    static QString cannotRead(const QString& path, const QString& reason);
    static QString cannotWrite(const QString& path, const QString& reason);
    static QString beyondFormat(const QString& path);

    // The reasons of ours that stand where the system's would.
    static QString held();
    static QString notRegular();
    static QString link();

private:
    // The reason a window sentence ends with: the system's own words.
    static QString reason(const FileOutcome& outcome);
};
