#include "editor/SessionFeed.h"

#include "ledger/RowCheck.h"
#include "ledger/Session.h"

#include <algorithm>
#include <utility>

namespace {

// Both lists are in file order, so the entry for a row number is found by halving.
template <typename Entries>
auto At(Entries& entries, std::size_t number)
{
    return std::lower_bound(entries.begin(), entries.end(), number,
                            [](const auto& entry, std::size_t row) { return entry.row < row; });
}

template <typename Entry>
void Renumber(std::vector<Entry>& entries, std::size_t first, long by)
{
    for (auto entry = At(entries, first); entry != entries.end(); ++entry)
        entry->row = static_cast<std::size_t>(static_cast<long>(entry->row) + by);
}

template <typename Entry>
void Forget(std::vector<Entry>& entries, std::size_t number)
{
    if (auto found = At(entries, number); found != entries.end() && found->row == number)
        entries.erase(found);
}

// The ledger's reading of one row, filed under its number.
void File(SessionList& list, const StatRow& row, std::size_t number)
{
    RowReading reading = ReadRow(row, number);
    if (reading.session) {
        list.sessions.insert(At(list.sessions, number), *reading.session);
        return;
    }
    // A row that gives no session has a shape or field finding, listed first.
    list.unreadable.insert(At(list.unreadable, number),
                           UnreadableRow{number, std::move(reading.findings.front().text)});
}

} // namespace

SessionFeed::SessionFeed(QObject* parent)
    : QObject(parent), sessions_(std::make_unique<SessionList>())
{}

SessionFeed::~SessionFeed() = default;

void SessionFeed::setRows(CountFunction count, RowFunction row)
{
    count_ = std::move(count);
    row_ = std::move(row);
    rowsReset();
}

const SessionList& SessionFeed::sessions() const
{
    if (!read_)
        readAll();
    return *sessions_;
}

bool SessionFeed::isRead() const
{
    return read_;
}

int SessionFeed::currentRow() const
{
    return currentRow_;
}

void SessionFeed::readAll() const
{
    *sessions_ = SessionList{};
    const int count = count_ ? count_() : 0;
    sessions_->sessions.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index)
        File(*sessions_, row_(index), static_cast<std::size_t>(index) + 1);
    read_ = true;
}

void SessionFeed::read(int index)
{
    File(*sessions_, row_(index), static_cast<std::size_t>(index) + 1);
}

void SessionFeed::renumber(std::size_t first, long by)
{
    Renumber(sessions_->sessions, first, by);
    Renumber(sessions_->unreadable, first, by);
}

void SessionFeed::forget(std::size_t number)
{
    Forget(sessions_->sessions, number);
    Forget(sessions_->unreadable, number);
}

void SessionFeed::rowsReset()
{
    read_ = false;
    Q_EMIT changed();
}

void SessionFeed::rowInserted(int index)
{
    if (read_) {
        renumber(static_cast<std::size_t>(index) + 1, 1);
        read(index);
    }
    Q_EMIT changed();
}

void SessionFeed::rowRemoved(int index)
{
    if (read_) {
        const std::size_t number = static_cast<std::size_t>(index) + 1;
        forget(number);
        renumber(number + 1, -1);
    }
    Q_EMIT changed();
}

void SessionFeed::rowChanged(int index)
{
    if (read_) {
        forget(static_cast<std::size_t>(index) + 1);
        read(index);
    }
    Q_EMIT changed();
}

void SessionFeed::setCurrentRow(int index)
{
    const int row = std::max(index, -1);
    if (row == currentRow_)
        return;
    currentRow_ = row;
    Q_EMIT currentRowChanged();
}

std::optional<Session> SessionFeed::currentSession() const
{
    if (currentRow_ < 0)
        return std::nullopt;
    const std::size_t number = static_cast<std::size_t>(currentRow_) + 1;
    const std::vector<Session>& all = sessions().sessions;
    const auto found = At(all, number);
    if (found == all.end() || found->row != number)
        return std::nullopt;
    return *found;
}
