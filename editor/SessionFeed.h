#pragma once

#include "statfile/ListFile.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The ledger's headers need <compare>, which this Qt's moc cannot read.
struct Session;
struct SessionList;

// What the totals line and the statistics window read: the rows as they stand now, unsaved
// edits included, read once into sessions at each change, and the row the user is on.
// Whoever owns the rows tells it when they or the current row change.
class SessionFeed : public QObject
{
    Q_OBJECT

public:
    using RowsFunction = std::function<std::vector<StatRow>()>;

    explicit SessionFeed(QObject* parent = nullptr);
    ~SessionFeed() override;

    // Where the rows come from; read at once.
    void SetRows(RowsFunction rows);
    const SessionList& Sessions() const;

    // The current row, from 0; -1 for none.
    int CurrentRow() const;
    // The current row's session, when there is a current row and it reads.
    std::optional<Session> CurrentSession() const;

    void RowsChanged();
    void SetCurrentRow(int index);

Q_SIGNALS:
    void Changed();           // the sessions were read again
    void CurrentRowChanged(); // only the current row moved

private:
    RowsFunction rows_;
    std::unique_ptr<SessionList> sessions_;
    int currentRow_ = -1;
};
