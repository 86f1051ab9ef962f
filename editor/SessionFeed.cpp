#include "editor/SessionFeed.h"

#include "ledger/Session.h"

#include <algorithm>
#include <utility>

SessionFeed::SessionFeed(QObject* parent)
    : QObject(parent), sessions_(std::make_unique<SessionList>())
{}

SessionFeed::~SessionFeed() = default;

const SessionList& SessionFeed::Sessions() const
{
    return *sessions_;
}

int SessionFeed::CurrentRow() const
{
    return currentRow_;
}

void SessionFeed::SetRows(RowsFunction rows)
{
    rows_ = std::move(rows);
    RowsChanged();
}

void SessionFeed::RowsChanged()
{
    *sessions_ = rows_ ? ReadSessions(rows_()) : SessionList{};
    Q_EMIT Changed();
}

void SessionFeed::SetCurrentRow(int index)
{
    const int row = std::max(index, -1);
    if (row == currentRow_)
        return;
    currentRow_ = row;
    Q_EMIT CurrentRowChanged();
}

std::optional<Session> SessionFeed::CurrentSession() const
{
    if (currentRow_ < 0)
        return std::nullopt;
    // Sessions are in file order and numbered from 1.
    const std::size_t number = static_cast<std::size_t>(currentRow_) + 1;
    const auto& sessions = sessions_->sessions;
    const auto found =
        std::lower_bound(sessions.begin(), sessions.end(), number,
                         [](const Session& session, std::size_t row) { return session.row < row; });
    if (found == sessions.end() || found->row != number)
        return std::nullopt;
    return *found;
}
