#pragma once

#include "statfile/ListFile.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

// The ledger's headers need <compare>, which this Qt's moc cannot read.
struct Session;
struct SessionList;

// What the totals line and the statistics window read: the rows as they stand now, unsaved
// edits included, read into the ledger's sessions, and the row the user is on. Whoever owns
// the rows tells it what changed. An edit reads only the row it touched; new rows as a whole
// are read when the sessions are first asked for, so opening a file does not wait for them.
class SessionFeed : public QObject
{
    Q_OBJECT

public:
    using CountFunction = std::function<int()>;
    using RowFunction = std::function<StatRow(int index)>;

    explicit SessionFeed(QObject* parent = nullptr);
    ~SessionFeed() override;

    // Where the rows come from; they count as new.
    void setRows(CountFunction count, RowFunction row);

    // The sessions and unreadable rows, in file order; reads the rows first when they are new.
    const SessionList& sessions() const;
    // Whether sessions() has them at hand, or would read every row first.
    bool isRead() const;

    // The current row, from 0; -1 for none.
    int currentRow() const;
    // The current row's session, when there is a current row and it reads.
    std::optional<Session> currentSession() const;

    // What changed in the rows; each signals changed().
    void rowsReset();
    void rowInserted(int index);
    void rowRemoved(int index);
    void rowChanged(int index);
    void setCurrentRow(int index);

Q_SIGNALS:
    void changed();           // the rows changed
    void currentRowChanged(); // only the current row moved

private:
    void readAll() const;
    // Row numbers from `first` (from 1) on move by `by`.
    void renumber(std::size_t first, long by);
    void forget(std::size_t number);
    void read(int index);

    CountFunction count_;
    RowFunction row_;
    mutable std::unique_ptr<SessionList> sessions_;
    mutable bool read_ = true;
    int currentRow_ = -1;
};
