#include "ledger/Totals.h"

#include "controls/SmartListView.h"
#include "editor/StatisticsWindow.h"
#include "editor/TotalsLine.h"
#include "tests/editor/window/WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

using Button = Dialogs::Button;
using Totals = WindowFixture;

// Each step as the user takes it, and the line it leaves; sums worked out by hand.
TEST_F(Totals, FollowOpenAddReplaceDeleteAndUndoAtOnce)
{
    startWith(twoMonths());
    const QString march = u"Всего: 3 подкл., 4:15:30, 74.43, 2454 кБ; "
                          u"за месяц 03.2004: 2, 3:30:00, 58.50, 2334 кБ"_s;
    EXPECT_EQ(totalsText(), march);

    struct Step
    {
        const char* what;
        std::function<void()> act;
        QString line;
    };
    const Step steps[] = {
        // The fields hold row 1: Add appends a copy of it.
        {"add", [this] { click("AddBtn"); },
         u"Всего: 4 подкл., 6:45:30, 111.93, 3988 кБ; "
         u"за месяц 03.2004: 3, 6:00:00, 96.00, 3868 кБ"_s},
        {"replace",
         [this] {
             list()->setCurrentRow(1);
             typeFrom(field("TimeMask"), 0, u"0030000"_s);
             click("EditBtn");
         },
         u"Всего: 4 подкл., 8:45:30, 111.93, 3988 кБ; "
         u"за месяц 03.2004: 3, 8:00:00, 96.00, 3868 кБ"_s},
        {"select April", [this] { list()->setCurrentRow(2); },
         u"Всего: 4 подкл., 8:45:30, 111.93, 3988 кБ; "
         u"за месяц 04.2004: 1, 0:45:30, 15.93, 120 кБ"_s},
        {"delete April",
         [this] {
             dialogs_.expectMessage(Button::Yes);
             click("DeleteBtn");
         },
         u"Всего: 3 подкл., 8:00:00, 96.00, 3868 кБ; "
         u"за месяц 03.2004: 3, 8:00:00, 96.00, 3868 кБ"_s},
        {"undo the delete", [this] { trigger("mtUndo"); },
         u"Всего: 4 подкл., 8:45:30, 111.93, 3988 кБ; "
         u"за месяц 04.2004: 1, 0:45:30, 15.93, 120 кБ"_s},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        // At once: no events are let through before the look.
        EXPECT_EQ(totals()->fullText(), step.line);
    }
}

// A redo that deletes the row above the current one moves the current row up without a
// selection event: the month still follows the row the list shows as current.
TEST_F(Totals, TheMonthFollowsTheCurrentRowWhenARedoShiftsIt)
{
    startWith(twoMonths());
    dialogs_.expectMessage(Button::Yes);
    click("DeleteBtn"); // the 7th of March
    trigger("mtUndo");
    list()->setCurrentRow(1); // the 8th of March
    trigger("mtRedo");        // the 7th goes again: the 8th is row 0 now
    ASSERT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(totalsText(), u"Всего: 2 подкл., 1:45:30, 36.93, 920 кБ; "
                            u"за месяц 03.2004: 1, 1:00:00, 21.00, 800 кБ"_s);
}

TEST_F(Totals, TheExampleMonth)
{
    const QString path = qEnvironmentVariable("LEDGERIX_SOURCE_DIR") + u"/examples/month.data"_s;
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    start(path);
    EXPECT_EQ(totalsText(), u"Всего: 67 подкл., 87:19:48, 1587.55, 617634 кБ; "
                            u"за месяц 03.2004: 67, 87:19:48, 1587.55, 617634 кБ"_s);
}

// The most rows a file holds: the window answers a key while their totals are still being
// counted, and the line shows the figures worked out by hand once they are.
TEST_F(Totals, AFullFileAnswersKeysWhileItsTotalsAreCounted)
{
    start(writeRows(u"full.data"_s, minuteRows()));
    ASSERT_EQ(list()->rowCount(), 65535);
    ASSERT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(totals()->fullText(), TotalsLine::countingText());

    // The key waits in the queue behind the count's next slice, not behind the whole count.
    bool countingWhenAnswered = false;
    QObject::connect(list()->selectionModel(), &QItemSelectionModel::currentChanged, [&] {
        countingWhenAnswered = totals()->fullText() == TotalsLine::countingText();
    });
    list()->setFocus();
    QCoreApplication::postEvent(list(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    ASSERT_TRUE(waitFor([this] { return list()->currentRow() == 1; }));
    EXPECT_TRUE(countingWhenAnswered);

    EXPECT_EQ(totalsText(), u"Всего: 65534 подкл., 1092:14:00, 655.34, 65534 кБ; "
                            u"за месяц 03.2004: 32768, 546:08:00, 327.68, 32768 кБ; "
                            u"нечитаемых строк: 1"_s);
    // An edit shows at once: the row's online time from one minute to an hour.
    typeFrom(field("TimeMask"), 0, u"0010000"_s);
    click("EditBtn");
    EXPECT_EQ(totals()->fullText(), u"Всего: 65534 подкл., 1093:13:00, 655.34, 65534 кБ; "
                                    u"за месяц 03.2004: 32768, 547:07:00, 327.68, 32768 кБ; "
                                    u"нечитаемых строк: 1"_s);
}

// The totals sit on one line of their own under the form: nothing of the form moved.
TEST_F(Totals, TheLineLiesBelowTheFormWhoseControlsStayWhereTheyWere)
{
    startWith(twoMonths());
    EXPECT_EQ(list()->geometry(), QRect(7, 32, 514, 217));
    EXPECT_EQ(window_->centralWidget()->size(), QSize(529, 332)) << "the window grew";
    EXPECT_EQ(button("DeleteBtn")->geometry(), QRect(456, 284, 65, 21));
    const QRect line = totals()->geometry();
    EXPECT_GE(line.top(), button("DeleteBtn")->geometry().bottom());
    EXPECT_LE(line.bottom(), window_->centralWidget()->height());
    EXPECT_EQ(totals()->font(), window_->font());
    EXPECT_GE(line.height(), totals()->fontMetrics().height());
    EXPECT_EQ(totals()->text(), totalsText()) << "the line is not cut at this width";
}

// The largest figures a file can hold: 65535 rows of 999 hours, 9999.99 and 999999 kB each,
// all in one month, and the same with rows that do not read. The line is whole, on two lines,
// within the place the form gives it.
TEST_F(Totals, TheLargestFiguresAreShownWhole)
{
    const StatRow largest = connectionRow("01.03.2004  00:00:00", "999:59:59",
                                          "12.04.2004  15:59:59", "9999.99", "999999");
    const StatRow unreadable{"не дата", {"00:10:00"}, -1};
    const std::pair<int, int> files[] = {{65535, 0}, {60000, 5535}};
    for (const auto& [readable, bad] : files) {
        SCOPED_TRACE(bad);
        std::vector<StatRow> rows(static_cast<std::size_t>(readable), largest);
        rows.insert(rows.end(), static_cast<std::size_t>(bad), unreadable);
        startWith(rows);
        const QString full = totalsText();
        ASSERT_TRUE(full.contains(u"за месяц 03.2004"_s)) << full.toStdString();
        TotalsLine* line = totals();
        const QStringList shown = line->text().split(u'\n');
        EXPECT_EQ(shown.size(), 2);
        EXPECT_EQ(shown.join(u"; "_s).compare(full, Qt::CaseInsensitive), 0)
            << line->text().toStdString();
        for (const QString& part : shown)
            EXPECT_LE(line->fontMetrics().horizontalAdvance(part), line->contentsRect().width())
                << part.toStdString();
        EXPECT_GE(line->contentsRect().height(), 2 * line->fontMetrics().lineSpacing());
        EXPECT_LE(line->geometry().bottom(), window_->centralWidget()->height());
    }
}

TEST_F(Totals, StatisticsOpensFromTheServiceMenuAndFollowsUnsavedEdits)
{
    startWith(twoMonths());
    QStringList menus;
    for (QAction* entry : window_->menuBar()->actions())
        menus << entry->text().remove(u'&');
    EXPECT_EQ(menus, (QStringList{u"Файл"_s, u"Правка"_s, u"Сервис"_s, u"Помощь"_s}));

    trigger("mtStatistics");
    auto* statistics = window_->findChild<StatisticsWindow*>();
    ASSERT_NE(statistics, nullptr);
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_EQ(statistics->windowTitle(), u"Статистика — net.data"_s);
    auto* months = statistics->findChild<QComboBox*>(u"MonthBox"_s);
    ASSERT_EQ(months->count(), 2);
    EXPECT_EQ(months->currentIndex(), 0) << "the current row's month";
    EXPECT_EQ(statistics->days().at(6).totals.connections, 1);

    click("AddBtn"); // another connection on the 7th, not saved
    EXPECT_EQ(statistics->days().at(6).totals.connections, 2);
    EXPECT_TRUE(window_->state().Modified);

    // It names the file it shows, also after Save As.
    dialogs_.expectSaveFile(dir_.filePath(u"copy.data"_s));
    trigger("mtSaveAs");
    EXPECT_EQ(statistics->windowTitle(), u"Статистика — copy.data"_s);

    // One window: the command brings it forward.
    trigger("mtStatistics");
    EXPECT_EQ(window_->findChildren<StatisticsWindow*>().size(), 1);
}

} // namespace
