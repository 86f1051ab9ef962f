#pragma once

#include "document/JournalMessages.h"
#include "journal/JournalRecords.h"

#include <QString>
#include <cstdint>
#include <vector>

class StatDocument;

// What a journal left by an earlier run holds for a statistics file, found before the file is
// opened; and the recovery of its edits into the document.
class JournalRecovery
{
public:
    enum class Status
    {
        None,      // no journal, or nothing in it beyond its base (such a journal is removed)
        Offered,   // edits to recover
        Unreadable // a journal that cannot be used
    };

    struct Found
    {
        Status status = Status::None;
        QString journal;     // its path
        QString fileName;    // the file, as the caller named it
        int systemError = 0; // Unreadable: the errno of the read; 0 when it read but was unsound
        JournalBase base;
        std::vector<JournalStep> edits; // those in effect, oldest first
        std::int64_t lastTime = 0;      // of the last step journaled
        JournalMessages::FileSince since = JournalMessages::FileSince::Unchanged;
        std::size_t appended = 0; // rows added to the file after the base's
    };

    // The journal of `fileName` in the recovery folder, when that folder passes its checks;
    // the file is read to tell what became of it since the journal's base.
    static Found find(const QString& fileName);
    // The question to ask about `found`.
    static QString question(const Found& found);

    // Nothing of `found` is wanted: its journal goes.
    static void discard(const Found& found);
    // Puts an unreadable journal aside, and says so in words.
    static QString putAside(const Found& found);

    // The base in place of the document's rows, for a file changed since, under the file's name.
    static bool loadBase(StatDocument& document, const Found& found);
    // The edits, each an edit of the document's history, onto the file's rows or the base;
    // how many went in (the rows appended since may leave no room for a row added).
    static std::size_t apply(StatDocument& document, const Found& found);

    // Whether a journal of `fileName` waits in the recovery folder.
    static bool waiting(const QString& fileName);
};
