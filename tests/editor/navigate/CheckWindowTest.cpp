#include "editor/CheckWindow.h"

#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "document/StatDocument.h"
#include "examples/MonthData.h"
#include "tests/editor/navigate/RandomRows.h"
#include "tests/support/CliRunner.h"
#include "tests/support/EditorFixture.h"

#include <QApplication>
#include <QListView>
#include <QTest>
#include <random>

using namespace Qt::StringLiterals;
using Button = Dialogs::Button;

namespace {

// The lines ledgerix-cli check prints for `file` to a reader of Russian, without the file's name
// that each begins with.
QStringList cliFindings(const QString& file)
{
    const RussianCli russian;
    const CliOutput check = runLedgerixCli({u"check"_s, file});
    QStringList lines = QString::fromStdString(check.out).split(u'\n');
    lines.removeAll(QString());
    EXPECT_EQ(check.exitCode, lines.isEmpty() ? 0 : 1);
    for (QString& line : lines) {
        EXPECT_TRUE(line.startsWith(file + u": "_s)) << line.toStdString();
        line.remove(0, file.size() + 2);
    }
    return lines;
}

// The command line's own rows with findings, and two of shapes it has elsewhere.
std::vector<StatRow> oddRows()
{
    std::vector<StatRow> rows = rowsWithFindings();
    rows.push_back(
        StatRow{"07.03.2004  21:05:09", {"02:30:00", "07.03.2004  23:35:09", "1.00"}, -1});
    rows.push_back(StatRow{"\xC0\xFF", {"x"}, 2147483647});
    return rows;
}

TEST(CheckWindow, ShowsTheLinesOfTheCommandLineCheck)
{
    QTemporaryDir dir;
    std::mt19937 random(5);
    std::vector<std::vector<StatRow>> files = {oddRows(), monthOfConnections()};
    for (int i = 0; i < 4; ++i)
        files.push_back(randomRows(random, 150));
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        const QString path = writeRows(dir, u"file%1.data"_s.arg(i), files[i]);
        StatDocument document;
        ASSERT_TRUE(document.load(path).ok());
        document.setFileName(path);
        const CheckWindow window(&document);
        const QStringList expected = cliFindings(path);
        EXPECT_EQ(window.lines(), expected);
        EXPECT_EQ(window.summary(), expected.isEmpty()
                                        ? u"Замечаний нет."_s
                                        : u"Замечаний: %1. Enter или двойной щелчок — перейти к "
                                          "строке."_s.arg(expected.size()));
    }
}

class CheckInWindow : public EditorFixture
{
protected:
    CheckWindow* open()
    {
        trigger("mtCheck");
        auto* check = window_->findChild<CheckWindow*>(u"CheckWindow"_s);
        EXPECT_NE(check, nullptr);
        if (check) {
            // braces kept: a gtest assertion is an if-else of its own
            EXPECT_TRUE(QTest::qWaitForWindowExposed(check));
        }
        return check;
    }
    static QListView* lines(CheckWindow* check)
    {
        return check->findChild<QListView*>(u"CheckList"_s);
    }
};

// marchRows' second row holds a disconnect moment that does not follow.
const QString Mismatch = u"строка 2: «Отключено» «09.03.2004  12:00:00» не следует из «Подключено» "
                         "и «Время в сети»: должно быть «08.03.2004  11:00:00»"_s;

TEST_F(CheckInWindow, FollowsEditsUndoAndTheFileOpenOrClosed)
{
    startWith(marchRows());
    CheckWindow* check = open();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->windowTitle(), u"Проверка файла — net.data"_s);
    EXPECT_EQ(check->lines(), QStringList{Mismatch});

    // Deleting a row before it renumbers it; the undo puts it back.
    list()->setCurrentRow(0);
    dialogs_.expectMessage(Button::Yes);
    click("DeleteBtn");
    EXPECT_EQ(check->lines(), QStringList{QString(Mismatch).replace(u"строка 2"_s, u"строка 1"_s)});
    trigger("mtUndo");
    EXPECT_EQ(check->lines(), QStringList{Mismatch});

    // Typing the online time again derives the disconnect moment; Replace mends the row.
    list()->setCurrentRow(1);
    typeFrom(field("TimeMask"), 0, u"002"_s);
    click("EditBtn");
    EXPECT_EQ(check->lines(), QStringList());
    EXPECT_EQ(check->summary(), u"Замечаний нет."_s);
    trigger("mtUndo");
    EXPECT_EQ(check->lines(), QStringList{Mismatch});
    trigger("mtRedo");
    EXPECT_EQ(check->lines(), QStringList());

    dialogs_.expectMessage(Button::No); // Close: do not save
    trigger("mtClose");
    EXPECT_EQ(check->lines(), QStringList());
    EXPECT_EQ(check->summary(), u"Файл не открыт."_s);
    EXPECT_EQ(check->windowTitle(), u"Проверка файла"_s);

    dialogs_.expectOpenFile(writeRows(u"other.data"_s, marchRows()));
    trigger("mtOpen");
    EXPECT_EQ(check->lines(), QStringList{Mismatch});
    EXPECT_EQ(check->windowTitle(), u"Проверка файла — other.data"_s);
}

TEST_F(CheckInWindow, EnterOrADoubleClickMakesTheRowCurrentAndEscCloses)
{
    std::vector<StatRow> rows = marchRows();
    rows.push_back(connectionRow("10.03.2004  08:00:00", "1:00:00", "10.03.2004  09:00:01"));
    startWith(rows);
    CheckWindow* check = open();
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(check->lines().size(), 2);
    check->activateWindow();
    ASSERT_TRUE(waitFor([check] { return QApplication::activeWindow() == check; }));
    QListView* view = lines(check);
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_EQ(view->currentIndex().row(), 0) << "the first finding is current";

    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(list()->currentRow(), 3);
    EXPECT_EQ(shown()[0], u"10.03.2004  08:00:00"_s) << "the fields follow";
    EXPECT_TRUE(waitFor([this] { return QApplication::focusWidget() == list(); }))
        << "back in the main window, on the row";

    // A double click comes after the click of its first press.
    const QRect first = view->visualRect(view->model()->index(0, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_TRUE(waitFor([this] { return QApplication::focusWidget() == list(); }));

    trigger("mtCheck"); // the one window again, not a second one
    EXPECT_EQ(window_->findChildren<CheckWindow*>().size(), 1);
    check->activateWindow();
    ASSERT_TRUE(waitFor([check] { return QApplication::activeWindow() == check; }));
    QPointer<CheckWindow> closing(check);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(waitFor([&closing] { return closing.isNull(); })) << "closed and gone";
}

} // namespace
