#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "statfile/StatRowEquality.h"
#include "tests/support/EditorFixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Button = Dialogs::Button;

// A menu text as the user reads it: the "&" before a mnemonic letter is not shown.
QString visible(const QAction* action)
{
    return action->text().remove(u'&');
}

class UndoRedo : public EditorFixture
{
protected:
    // Row 1 of the list changed by `command`, as the user does it.
    void runCommand(const char* command)
    {
        list()->setCurrentRow(1);
        if (std::string_view(command) == "DeleteBtn")
            dialogs_.expectMessage(Button::Yes);
        else
            typeFrom(field("TimeMask"), 0, QStringLiteral("0101500"));
        click(command);
    }

    // The current row, and the fields holding it.
    void expectCurrent(int index)
    {
        ASSERT_EQ(list()->currentRow(), index);
        const StatRow row = list()->document()->row(index);
        EXPECT_EQ(shown()[0], QString::fromStdString(row.caption));
        EXPECT_EQ(shown()[2], QString::fromStdString(row.subItems[1]));
    }
};

TEST_F(UndoRedo, TheEditMenuStandsBetweenFileAndHelpAndNamesTheStep)
{
    startWith(marchRows());
    auto* bar = window_->findChild<QMenuBar*>(QStringLiteral("DBMenu"));
    ASSERT_NE(bar, nullptr);
    QStringList menus;
    for (QAction* entry : bar->actions())
        menus.append(visible(entry));
    EXPECT_EQ(menus, (QStringList{QString::fromUtf8("Файл"), QString::fromUtf8("Правка"),
                                  QString::fromUtf8("Сервис"), QString::fromUtf8("Помощь")}));
    auto* edit = window_->findChild<QMenu*>(QStringLiteral("mtEdit"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->actions().mid(0, 2), (QList<QAction*>{action("mtUndo"), action("mtRedo")}))
        << "the history comes first";
    EXPECT_EQ(action("mtUndo")->shortcuts(), QList<QKeySequence>{QKeySequence(u"Ctrl+Z"_s)});
    EXPECT_EQ(action("mtRedo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(u"Ctrl+Shift+Z"_s), QKeySequence(u"Ctrl+Y"_s)}));

    // Nothing to undo or redo yet.
    EXPECT_FALSE(action("mtUndo")->isEnabled());
    EXPECT_FALSE(action("mtRedo")->isEnabled());
    EXPECT_EQ(visible(action("mtUndo")), QString::fromUtf8("Отменить"));

    struct Case
    {
        const char* command;
        const char* undoText;
        const char* redoText;
    };
    const Case cases[] = {
        {"AddBtn", "Отменить добавление строки", "Повторить добавление строки"},
        {"EditBtn", "Отменить замену строки", "Повторить замену строки"},
        {"DeleteBtn", "Отменить удаление строки", "Повторить удаление строки"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        runCommand(c.command);
        EXPECT_TRUE(action("mtUndo")->isEnabled());
        EXPECT_FALSE(action("mtRedo")->isEnabled());
        EXPECT_EQ(visible(action("mtUndo")), QString::fromUtf8(c.undoText));
        trigger("mtUndo");
        EXPECT_TRUE(action("mtRedo")->isEnabled());
        EXPECT_EQ(visible(action("mtRedo")), QString::fromUtf8(c.redoText));
        trigger("mtRedo");
    }
}

TEST_F(UndoRedo, EachCommandUndoesAndRedoesWithItsRowCurrent)
{
    struct Case
    {
        const char* command;
        int currentAfterUndo; // Add's row is gone: the last row stands in its place
        int currentAfterRedo;
    };
    const Case cases[] = {{"AddBtn", 2, 3}, {"EditBtn", 1, 1}, {"DeleteBtn", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // A file of its own each: the window before left its edits in the journal of its file.
        start(writeRows(QString::fromLatin1(c.command) + u".data"_s, marchRows()));
        const std::vector<StatRow> before = list()->document()->rows();
        runCommand(c.command);
        const std::vector<StatRow> after = list()->document()->rows();
        ASSERT_NE(after, before);

        list()->setCurrentRow(0); // elsewhere: the step brings its own row back
        trigger("mtUndo");
        EXPECT_EQ(list()->document()->rows(), before);
        expectCurrent(c.currentAfterUndo);
        EXPECT_FALSE(window_->state().Modified);

        list()->setCurrentRow(0);
        trigger("mtRedo");
        EXPECT_EQ(list()->document()->rows(), after);
        expectCurrent(c.currentAfterRedo);
        EXPECT_TRUE(window_->state().Modified);
    }
    EXPECT_EQ(dialogs_.calls().size(), 1u); // the one delete question
}

TEST_F(UndoRedo, TheKeysReachTheHistoryAlsoFromAField)
{
    startWith(marchRows());
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    const std::vector<StatRow> before = list()->document()->rows();
    runCommand("AddBtn");
    const std::vector<StatRow> after = list()->document()->rows();

    MaskEdit* time = field("TimeMask");
    time->setFocus();
    QTest::keyClick(time, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(list()->document()->rows(), before);
    QTest::keyClick(time, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(list()->document()->rows(), after);
    QTest::keyClick(time, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(time, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(list()->document()->rows(), after);
}

TEST_F(UndoRedo, SavingMarksTheCleanPoint)
{
    startWith(marchRows());
    const QString path = window_->state().CurrentFileName;
    runCommand("AddBtn");
    trigger("mtSave");
    const std::string saved = readBytes(path);
    runCommand("EditBtn");

    trigger("mtUndo"); // back to what was saved
    EXPECT_FALSE(window_->state().Modified);
    trigger("mtUndo"); // behind it: changed against the file again
    EXPECT_TRUE(window_->state().Modified);
    trigger("mtRedo");
    EXPECT_FALSE(window_->state().Modified);
    EXPECT_EQ(readBytes(path), saved);

    // Clean again: Exit asks nothing.
    EXPECT_TRUE(window_->close());
    EXPECT_TRUE(dialogs_.calls().empty());
}

TEST_F(UndoRedo, OpenAndCloseClearTheHistoryAndAFailedOpenKeepsIt)
{
    startWith(marchRows());
    runCommand("AddBtn");
    const std::vector<StatRow> changed = list()->document()->rows();

    // A failed Open: rows and history as they were.
    dialogs_.expectMessage(Button::Yes);
    dialogs_.expectOpenFile(writeBytes(QStringLiteral("bad.data"), "LV"));
    dialogs_.expectMessage(Button::Ok);
    trigger("mtOpen");
    EXPECT_EQ(list()->document()->rows(), changed);
    EXPECT_TRUE(action("mtUndo")->isEnabled());
    EXPECT_EQ(visible(action("mtUndo")), QString::fromUtf8("Отменить добавление строки"));

    // Open: a history of its own, empty.
    dialogs_.expectMessage(Button::Yes);
    dialogs_.expectOpenFile(writeRows(QStringLiteral("other.data"), marchRows()));
    trigger("mtOpen");
    EXPECT_FALSE(action("mtUndo")->isEnabled());
    EXPECT_FALSE(action("mtRedo")->isEnabled());

    // Close: the same, also for a step that was undone.
    runCommand("AddBtn");
    trigger("mtUndo");
    EXPECT_TRUE(action("mtRedo")->isEnabled());
    trigger("mtClose");
    EXPECT_FALSE(action("mtUndo")->isEnabled());
    EXPECT_FALSE(action("mtRedo")->isEnabled());
    EXPECT_EQ(list()->rowCount(), 0);
}

} // namespace
