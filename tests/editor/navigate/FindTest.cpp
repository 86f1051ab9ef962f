#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "controls/StatRowModel.h"
#include "document/StatDocument.h"
#include "editor/DocumentSearch.h"
#include "editor/FindBar.h"
#include "examples/MonthData.h"
#include "ledger/TextPattern.h"
#include "tests/editor/navigate/RandomRows.h"
#include "tests/support/EditorFixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// What a user reading the list finds: the rows whose shown texts hold `query`.
std::vector<bool> shownMatches(const StatRowModel& model, const QString& query)
{
    std::vector<bool> matches;
    for (int row = 0; row < model.rowCount(); ++row) {
        bool found = false;
        for (int column = 0; column < StatRowModel::ColumnCount && !found; ++column)
            found = model.cellText(row, column).contains(query, Qt::CaseInsensitive);
        matches.push_back(found);
    }
    return matches;
}

// The match the fewest rows away from `origin` in the walk's direction (-1: none current), and
// whether it lies behind the origin, counted on the shown texts.
std::optional<RowHit> nearestMatch(const std::vector<bool>& matches, int origin, bool fromOrigin,
                                   bool forward)
{
    const int count = static_cast<int>(matches.size());
    const int o = origin >= 0 ? origin : (forward ? -1 : count);
    std::optional<RowHit> nearest;
    int fewest = 0;
    for (int row = 0; row < count; ++row) {
        if (!matches[static_cast<std::size_t>(row)])
            continue;
        int steps = forward ? row - o : o - row;
        const bool behind = steps < 0 || (steps == 0 && !fromOrigin);
        if (behind)
            steps += count;
        if (!nearest || steps < fewest) {
            nearest = RowHit{static_cast<std::size_t>(row), behind};
            fewest = steps;
        }
    }
    return nearest;
}

// Some of the shown text of a random cell, its letters in either case at random.
QString queryFrom(const StatRowModel& model, std::mt19937& random)
{
    const auto pick = [&random](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    const QString cell =
        model.cellText(pick(0, model.rowCount() - 1), pick(0, StatRowModel::ColumnCount - 1));
    if (cell.isEmpty())
        return u"2004"_s;
    const int from = pick(0, static_cast<int>(cell.size()) - 1);
    QString query = cell.mid(from, pick(1, 6));
    for (QChar& c : query)
        c = pick(0, 1) ? c.toUpper() : c.toLower();
    return query;
}

class IndexSearch : public ::testing::Test
{
protected:
    void load(const std::vector<StatRow>& rows)
    {
        ASSERT_TRUE(dir_.isValid());
        const QString path = dir_.filePath(u"rows.data"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const std::string bytes = WriteListFile(rows).bytes;
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        file.close();
        ASSERT_TRUE(document_.load(path).ok());
    }

    // Every query from several current rows, both ways, typed and with F3.
    void expectSameAsShown(const QStringList& queries)
    {
        std::mt19937 random(7);
        const int count = model_.rowCount();
        for (const QString& query : queries) {
            const std::vector<bool> matches = shownMatches(model_, query);
            const TextPattern pattern(query.toStdString());
            for (int origin : {-1, 0, count / 2, count - 1,
                               std::uniform_int_distribution<int>(0, count - 1)(random)}) {
                for (const bool fromOrigin : {true, false}) {
                    for (const bool forward : {true, false}) {
                        SCOPED_TRACE(testing::Message()
                                     << "query \"" << query.toStdString() << "\" origin " << origin
                                     << (fromOrigin ? " typed" : " F3")
                                     << (forward ? " forward" : " backward"));
                        const std::optional<RowHit> expected =
                            nearestMatch(matches, origin, fromOrigin, forward);
                        const std::optional<RowHit> hit = DocumentSearch::findText(
                            document_, pattern,
                            origin >= 0 ? std::optional<std::size_t>(origin) : std::nullopt,
                            fromOrigin,
                            forward ? SearchDirection::Forward : SearchDirection::Backward);
                        ASSERT_EQ(hit.has_value(), expected.has_value());
                        if (!hit)
                            continue;
                        EXPECT_EQ(hit->row, expected->row);
                        EXPECT_EQ(hit->wrapped, expected->wrapped);
                    }
                }
            }
        }
    }

    QTemporaryDir dir_;
    StatDocument document_;
    StatRowModel model_{&document_};
};

TEST_F(IndexSearch, FindsWhatTheShownTextsHoldInTheExampleMonth)
{
    load(monthOfConnections());
    std::mt19937 random(1);
    QStringList queries = {u"07.03.2004  2"_s, u"00:0"_s, u"3.15"_s, u"613"_s,
                           u".2004  0"_s,      u"zz"_s,   u""_s};
    queries.removeAll(QString());
    for (int i = 0; i < 60; ++i)
        queries << queryFrom(model_, random);
    expectSameAsShown(queries);
}

TEST_F(IndexSearch, FindsWhatTheShownTextsHoldInRandomFiles)
{
    for (const unsigned seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        load(randomRows(random, 240));
        QStringList queries = {u"\uFFFD"_s, u"а"_s, u"Я"_s, u"ё"_s,  u"Ё"_s, u"і"_s,
                               u"aZ"_s,     u"№"_s, u"—"_s, u"中"_s, u"\t"_s};
        for (int i = 0; i < 60; ++i)
            queries << queryFrom(model_, random);
        expectSameAsShown(queries);

        // Edited rows are held apart from the file's bytes: found the same way.
        const std::vector<StatRow> edits = randomRows(random, 40);
        for (std::size_t i = 0; i < edits.size(); i += 2) {
            document_.replaceRow(static_cast<int>(i * 5), edits[i]);
            document_.addRow(edits[i + 1]);
        }
        QStringList edited;
        for (int i = 0; i < 30; ++i)
            edited << queryFrom(model_, random);
        expectSameAsShown(edited);
    }
}

// ---- the find bar in the window ----

class FindInWindow : public EditorFixture
{
protected:
    static std::vector<StatRow> rows()
    {
        return {
            connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "37.50",
                          "1534"),
            connectionRow("08.03.2004  10:00:00", "01:00:00", "08.03.2004  11:00:00", "21.00",
                          "800"),
            connectionRow("09.03.2004  08:15:00", "00:45:30", "09.03.2004  09:00:30", "15.93",
                          "1200"),
            connectionRow("10.03.2004  19:00:00", "00:10:00", "10.03.2004  19:10:00", "2.00", "12"),
        };
    }

    void SetUp() override
    {
        startWith(rows());
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    }

    FindBar* bar() const { return window_->findChild<FindBar*>(u"FindBar"_s); }
    QLineEdit* findText() const { return window_->findChild<QLineEdit*>(u"FindText"_s); }
    void keys(const QKeySequence& key) const
    {
        QTest::keySequence(QApplication::focusWidget(), key);
    }
};

TEST_F(FindInWindow, TypingFindsFromTheCurrentRowAndTheKeysWalkRound)
{
    ASSERT_EQ(list()->currentRow(), 0);
    keys(QKeySequence(Qt::CTRL | Qt::Key_F));
    ASSERT_TRUE(bar()->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), findText());
    EXPECT_LT(list()->geometry().bottom(), bar()->geometry().top()) << "the list makes room";

    // "12" is in rows 2 (traffic 1200) and 3 (traffic 12); typing starts at row 0.
    QTest::keyClicks(findText(), u"12"_s);
    EXPECT_EQ(list()->currentRow(), 2);
    EXPECT_EQ(shown()[4], u"001200"_s) << "the fields follow, as a click would do";
    EXPECT_EQ(bar()->note(), QString());

    const struct
    {
        QKeySequence key;
        int row;
        const char* note;
    } steps[] = {
        {QKeySequence(Qt::Key_Return), 3, ""},
        {QKeySequence(Qt::Key_F3), 2, "Поиск продолжен с начала"},
        {QKeySequence(Qt::SHIFT | Qt::Key_F3), 3, "Поиск продолжен с конца"},
        {QKeySequence(Qt::SHIFT | Qt::Key_Return), 2, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key.toString().toStdString());
        keys(step.key);
        EXPECT_EQ(list()->currentRow(), step.row);
        EXPECT_EQ(bar()->note(), QString::fromUtf8(step.note));
        EXPECT_EQ(QApplication::focusWidget(), findText()) << "the keys leave the focus there";
    }

    // Letters of either case; nothing found leaves the current row.
    QTest::keyClicks(findText(), u"zz"_s);
    EXPECT_EQ(bar()->note(), u"Не найдено"_s);
    EXPECT_EQ(list()->currentRow(), 2);

    keys(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), list());
    EXPECT_EQ(list()->geometry().height(), 217) << "the list has its room back";
}

TEST_F(FindInWindow, TheButtonsAndMenuItemsDoWhatTheKeysDo)
{
    trigger("mtFindNext"); // nothing to look for yet: the bar opens
    ASSERT_TRUE(bar()->isVisible());
    findText()->setText(u"00:30"_s); // only in row 2
    window_->findChild<QToolButton*>(u"FindNext"_s)->click();
    EXPECT_EQ(list()->currentRow(), 2);
    trigger("mtFindPrevious");
    EXPECT_EQ(list()->currentRow(), 2);
    EXPECT_EQ(bar()->note(), u"Поиск продолжен с конца"_s) << "the only match, gone round to";
    window_->findChild<QToolButton*>(u"FindClose"_s)->click();
    EXPECT_FALSE(bar()->isVisible());

    // Esc closes the bar from its buttons too.
    trigger("mtFind");
    window_->findChild<QToolButton*>(u"FindPrevious"_s)->setFocus();
    keys(QKeySequence(Qt::Key_Escape));
    EXPECT_FALSE(bar()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), list());
}

TEST_F(FindInWindow, TabWalksFromTheListThroughTheBarToTheForm)
{
    keys(QKeySequence(Qt::CTRL | Qt::Key_F));
    list()->setFocus();
    const char* const walk[] = {"FindText", "FindNext", "FindPrevious", "FindClose", "PathEdit"};
    for (const char* name : walk) {
        keys(QKeySequence(Qt::Key_Tab));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
}

// The bar holds no row: after a delete, an undo and another file it searches the rows there are.
TEST_F(FindInWindow, FollowsTheRowsThroughEditsAndFiles)
{
    keys(QKeySequence(Qt::CTRL | Qt::Key_F));
    QTest::keyClicks(findText(), u"zz"_s);
    ASSERT_EQ(bar()->note(), u"Не найдено"_s);
    findText()->setText(u"19:10"_s);
    keys(QKeySequence(Qt::Key_F3));
    ASSERT_EQ(list()->currentRow(), 3);

    dialogs_.expectMessage(Dialogs::Button::Yes); // delete the row found
    click("DeleteBtn");
    EXPECT_EQ(bar()->note(), QString()) << "a note about rows that changed goes";
    findText()->setFocus();
    keys(QKeySequence(Qt::Key_F3));
    EXPECT_EQ(bar()->note(), u"Не найдено"_s);

    trigger("mtUndo");
    keys(QKeySequence(Qt::Key_F3));
    EXPECT_EQ(list()->currentRow(), 3);

    trigger("mtClose"); // unchanged since the undo: no question
    EXPECT_FALSE(bar()->isVisible());
    for (const char* command : {"mtFind", "mtFindNext", "mtFindPrevious", "mtGoToDate", "mtCheck"})
        EXPECT_FALSE(action(command)->isEnabled()) << command;
}
} // namespace
