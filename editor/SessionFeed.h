#pragma once

#include <QObject>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The ledger's headers need <compare>, which this Qt's moc cannot read.
enum class PeriodKind;
struct CalendarDay;
struct PeriodTotals;
struct RowReading;
struct Session;
struct Totals;

class QTimer;
class StatDocument;

// What the totals line and the statistics window read: the sums of the rows as they stand now,
// unsaved edits included, whole and per day or period of connection, and the row the user is
// on. Whoever owns the rows tells it what changed; an edit reads only the row it touched and
// shows at once.
//
// New rows are counted in slices between the window's events, a few milliseconds each, so that
// opening a large file never holds the window; a list that fits one slice is counted at once.
// Nothing per row is kept but its share of the sums.
class SessionFeed : public QObject
{
    Q_OBJECT

public:
    using CountFunction = std::function<int()>;
    // Row `index` as the ledger reads it for sums (the stored disconnect moment not compared).
    using ReadFunction = std::function<RowReading(int index)>;

    // A slice counts no more rows than this, and stops sooner when its time is up. The first
    // slices of a count are smaller: one may come before the window's first paint.
    static constexpr int SliceRows = 4096;
    static constexpr int FirstSliceRows = 256;

    explicit SessionFeed(QObject* parent = nullptr);
    ~SessionFeed() override;

    // Where the rows come from; they count as new.
    void setRows(CountFunction count, ReadFunction read);
    // The rows of `document`, read where it keeps them: the file's bytes or an edit's row.
    void readFrom(const StatDocument* document);

    // Whether every row is counted. Until then the sums below are those of no rows.
    bool isCounted() const;

    Totals total() const;
    std::size_t unreadableCount() const;
    // The periods that hold a connection, oldest first (see the ledger's totalsBy).
    std::vector<PeriodTotals> totalsBy(PeriodKind kind, int startDay) const;
    // The connections from `first` to `last`, both included.
    Totals totalsFrom(const CalendarDay& first, const CalendarDay& last) const;
    // Every day from `first` to `last`, days without connections too.
    std::vector<PeriodTotals> days(const CalendarDay& first, const CalendarDay& last) const;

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
    void changed();           // the rows changed, or their counting ended
    void currentRowChanged(); // only the current row moved

private:
    struct Share;

    // Counts rows from where counting stands until `rowLimit` more are counted or the time is
    // up; true when every row is counted.
    bool countSlice(int rowLimit);
    void countNextSlice();

    CountFunction count_;
    ReadFunction read_;
    std::vector<Share> shares_; // of the first rows, as far as counting has come
    bool counting_ = false;
    int sliceRows_ = SliceRows; // the next slice's
    QTimer* slices_;
    int currentRow_ = -1;
};
