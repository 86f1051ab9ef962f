#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

// The words of the journal of unsaved edits: its boxes and its question.
class JournalMessages
{
    Q_DECLARE_TR_FUNCTIONS(JournalMessages)

public:
    // No journal can be kept: the folder for it failed its checks (`reason` says how).
    static QString folderRefused(const QString& reason);
    // The journal `path` could not be started or written (`error` the errno).
    static QString writeFailed(const QString& path, int error);
    // The journal of `fileName` could not be read; it has been put aside as `aside`.
    static QString putAside(const QString& fileName, const QString& aside);
    // ... and could not even be put aside (`error` the errno).
    static QString cannotPutAside(const QString& fileName, const QString& path, int error);

    // What became of the file since the journal's base was read.
    enum class FileSince
    {
        Unchanged,
        Appended, // the base's rows byte for byte, and more rows after them
        Changed
    };
    // The question at Open: `edits` in effect, the last journaled at `lastTime` (milliseconds
    // since 1970, UTC, shown in local time); `appended` rows since, for FileSince::Appended.
    static QString recoverQuestion(const QString& fileName, std::size_t edits,
                                   std::int64_t lastTime, FileSince since, std::size_t appended);

    // Only `applied` of `edits` went back in: the file holds no more than `maxRows` rows.
    static QString recoveredInPart(std::size_t applied, std::size_t edits, int maxRows);

    // The mark of a recent file that has unsaved edits in a journal.
    static QString recentFileMark();
};
