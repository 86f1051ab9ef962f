#include "controls/MaskEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString ConnectMask = QStringLiteral("!90.00.2000  00:00:00;1;0");
const QString TimeMask = QStringLiteral("!900:00:00;1;0");
const QString MoneyMask = QStringLiteral("!9000.00;1;0");
const QString TrafficMask = QStringLiteral("!900000;1;0");
// The connect mask with month and year fixed to March 2004.
const QString FrozenMarch2004 = QStringLiteral("!90.\\0\\3\\.\\2\\0\\0\\4  00:00:00;1;0");

class MaskEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QObject::connect(&edit_, &MaskEdit::changed, [this] { ++changes_; });
        QGuiApplication::clipboard()->clear();
    }

    // A field showing `text` under `mask`, caret at `caret`, no changes counted yet.
    void prepare(const QString& mask, const QString& text, int caret = 0)
    {
        edit_.setEditMask(mask);
        edit_.setText(text);
        edit_.setCursorPosition(caret);
        changes_ = 0;
    }

    // What the field shows, checked against what QLineEdit itself holds.
    QString shown() const
    {
        EXPECT_EQ(edit_.QLineEdit::text(), edit_.displayText());
        return edit_.displayText();
    }

    void focusIn(Qt::FocusReason reason)
    {
        QFocusEvent event(QEvent::FocusIn, reason);
        QApplication::sendEvent(&edit_, &event);
    }

    MaskEdit edit_;
    int changes_ = 0;
};

TEST_F(MaskEditTest, SetTextLaysTheTextIntoTheMaskAndReadsBackBlanksAsSpaces)
{
    struct Case
    {
        QString mask, text, display, readBack;
        int length;
    };
    const Case cases[] = {
        {ConnectMask, QStringLiteral("07.03.2004  21:05:09"),
         QStringLiteral("07.03.2004  21:05:09"), QStringLiteral(" 7. 3.2  4  21: 5: 9"), 20},
        {ConnectMask, QString(), QStringLiteral("00.00.2000  00:00:00"),
         QStringLiteral("  .  .2       :  :  "), 20},
        {TimeMask, QStringLiteral("05:30:00"), QStringLiteral("005:30:00"),
         QStringLiteral("  5:3 :  "), 9},
        {TimeMask, QStringLiteral("1234:00:00"), QStringLiteral("234:00:00"),
         QStringLiteral("234:  :  "), 9},
        {MoneyMask, QStringLiteral("12.50"), QStringLiteral("0012.50"), QStringLiteral("  12.5 "),
         7},
        {MoneyMask, QStringLiteral("5.5"), QStringLiteral("0005.05"), QStringLiteral("   5. 5"), 7},
        {TrafficMask, QStringLiteral("1534"), QStringLiteral("001534"), QStringLiteral("  1534"),
         6},
        {FrozenMarch2004, QStringLiteral("15.06.2004  08:00:00"),
         QStringLiteral("15.03.2004  00:00:00"), QStringLiteral("15.03.2004    :  :  "), 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.mask + QStringLiteral(" <- ") + c.text));
        MaskEdit edit;
        edit.setEditMask(c.mask);
        edit.setText(c.text);
        EXPECT_EQ(edit.displayText(), c.display);
        EXPECT_EQ(edit.QLineEdit::text(), c.display);
        EXPECT_EQ(edit.text(), c.readBack);
        EXPECT_EQ(edit.maxLength(), c.length);
        EXPECT_EQ(edit.editMask(), c.mask);
    }
}

TEST_F(MaskEditTest, AFreshConnectFieldShowsTheMasksZeros)
{
    MaskEdit edit;
    edit.setEditMask(ConnectMask);
    EXPECT_EQ(edit.displayText(), QStringLiteral("00.00.2000  00:00:00"));
    EXPECT_EQ(edit.QLineEdit::text(), QStringLiteral("00.00.2000  00:00:00"));
}

TEST_F(MaskEditTest, DigitsOverwriteInTurnAndTheCaretPassesFixedCharacters)
{
    prepare(TimeMask, QStringLiteral("00:00:00"));
    QTest::keyClicks(&edit_, QStringLiteral("12345"));
    EXPECT_EQ(shown(), QStringLiteral("123:45:00"));
    EXPECT_EQ(edit_.cursorPosition(), 7);
    EXPECT_EQ(edit_.text(), QStringLiteral("123:45:  "));
    EXPECT_EQ(changes_, 5);

    // Letters, signs and a digit past the last position change nothing.
    QTest::keyClicks(&edit_, QStringLiteral("a-:. "));
    edit_.setCursorPosition(9);
    QTest::keyClicks(&edit_, QStringLiteral("7"));
    EXPECT_EQ(shown(), QStringLiteral("123:45:00"));
    EXPECT_EQ(changes_, 5);
}

TEST_F(MaskEditTest, ChangedComesOnlyWhenTheTextChanges)
{
    prepare(TimeMask, QStringLiteral("05:30:00"));
    QTest::keyClick(&edit_, Qt::Key_0); // "0" over a shown "0"
    EXPECT_EQ(shown(), QStringLiteral("005:30:00"));
    EXPECT_EQ(changes_, 0);

    edit_.setText(QStringLiteral("5:30:00")); // lays out the same
    EXPECT_EQ(changes_, 0);
    edit_.setText(QStringLiteral("06:30:00"));
    EXPECT_EQ(changes_, 1);
    edit_.setEditMask(TimeMask);
    EXPECT_EQ(changes_, 1);

    edit_.setCursorPosition(3);
    QTest::keyClick(&edit_, Qt::Key_Backspace);
    EXPECT_EQ(shown(), QStringLiteral("000:30:00"));
    EXPECT_EQ(changes_, 2);
}

TEST_F(MaskEditTest, BackspaceAndDeleteLeaveZerosBehind)
{
    struct Case
    {
        Qt::Key key;
        int caret;
        QString display;
        int caretAfter;
    };
    const Case cases[] = {
        {Qt::Key_Backspace, 3, QStringLiteral("120:45:00"), 2},
        {Qt::Key_Backspace, 4, QStringLiteral("120:45:00"), 2}, // the ":" is passed over
        {Qt::Key_Backspace, 0, QStringLiteral("123:45:00"), 0},
        {Qt::Key_Delete, 0, QStringLiteral("023:45:00"), 0},
        {Qt::Key_Delete, 3, QStringLiteral("123:05:00"), 4},
        {Qt::Key_Delete, 9, QStringLiteral("123:45:00"), 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " at " << c.caret);
        prepare(TimeMask, QStringLiteral("123:45:00"), c.caret);
        QTest::keyClick(&edit_, c.key);
        EXPECT_EQ(shown(), c.display);
        EXPECT_EQ(edit_.cursorPosition(), c.caretAfter);
        EXPECT_EQ(changes_, c.display == QStringLiteral("123:45:00") ? 0 : 1);
    }
}

TEST_F(MaskEditTest, ShiftArrowsSelectAndTheSelectionIsClearedAsAWhole)
{
    prepare(TimeMask, QStringLiteral("123:45:00"));
    QTest::keyClick(&edit_, Qt::Key_End);
    EXPECT_EQ(edit_.cursorPosition(), 9);
    QTest::keyClick(&edit_, Qt::Key_Home);
    QTest::keyClick(&edit_, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(&edit_, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(edit_.selectedText(), QStringLiteral("12"));
    EXPECT_EQ(changes_, 0);

    QTest::keyClick(&edit_, Qt::Key_Delete);
    EXPECT_EQ(shown(), QStringLiteral("003:45:00"));
    EXPECT_EQ(changes_, 1);

    // Typing over a selection clears it and types at its start.
    edit_.setSelection(2, 4); // "3:45"
    QTest::keyClick(&edit_, Qt::Key_9);
    EXPECT_EQ(shown(), QStringLiteral("009:00:00"));
    EXPECT_EQ(edit_.cursorPosition(), 4);
    EXPECT_EQ(changes_, 2);

    // A refused character leaves the selection and the text alone.
    edit_.setSelection(0, 3);
    QTest::keyClick(&edit_, Qt::Key_A);
    EXPECT_EQ(shown(), QStringLiteral("009:00:00"));
    EXPECT_EQ(edit_.selectedText(), QStringLiteral("009"));

    QTest::keyClick(&edit_, Qt::Key_Backspace);
    EXPECT_EQ(shown(), QStringLiteral("000:00:00"));
    EXPECT_EQ(changes_, 3);
}

TEST_F(MaskEditTest, PasteGoesThroughTheMaskByEveryRoute)
{
    enum class Route
    {
        CtrlV,
        ShiftInsert,
        Menu
    };
    for (const Route route : {Route::CtrlV, Route::ShiftInsert, Route::Menu}) {
        SCOPED_TRACE(static_cast<int>(route));
        prepare(ConnectMask, QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("07.03.2004  21:05:09"));
        switch (route) {
        case Route::CtrlV:
            QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
            break;
        case Route::ShiftInsert:
            QTest::keyClick(&edit_, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Route::Menu: {
            std::unique_ptr<QMenu> menu(edit_.createStandardContextMenu());
            auto* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
            ASSERT_NE(paste, nullptr);
            ASSERT_TRUE(paste->isEnabled());
            paste->trigger();
            break;
        }
        }
        EXPECT_EQ(shown(), QStringLiteral("07.03.2004  21:05:09"));
        EXPECT_EQ(changes_, 1);
    }
}

TEST_F(MaskEditTest, PastedTextWithoutDigitsChangesNothing)
{
    prepare(MoneyMask, QStringLiteral("12.50"));
    edit_.selectAll();
    QGuiApplication::clipboard()->setText(QString::fromUtf8("abc\xd1\x84\n"));
    QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown(), QStringLiteral("0000.00"));
    EXPECT_EQ(changes_, 1); // the selection was replaced by nothing

    prepare(MoneyMask, QStringLiteral("12.50"), 2);
    QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown(), QStringLiteral("0012.50"));
    EXPECT_EQ(changes_, 0);

    // Non-ASCII digits are not digits of the field.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\xd9\xa3\xef\xbc\x95"));
    QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shown(), QStringLiteral("0012.50"));
    EXPECT_EQ(changes_, 0);
}

TEST_F(MaskEditTest, CutCopiesAndClearsTheSelectionWhileUndoAndWordDeletesTouchNothing)
{
    prepare(TimeMask, QStringLiteral("123:45:00"));
    edit_.setSelection(0, 2);
    QTest::keyClick(&edit_, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    EXPECT_EQ(shown(), QStringLiteral("003:45:00"));
    EXPECT_EQ(changes_, 1);

    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {
        {Qt::Key_Z, Qt::ControlModifier},                     // undo
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}, // redo
        {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_Backspace, Qt::ControlModifier}, // delete word
        {Qt::Key_Delete, Qt::ControlModifier},
        {Qt::Key_K, Qt::ControlModifier}, // delete to end of line
        {Qt::Key_U, Qt::ControlModifier}, // delete line
        {Qt::Key_5, Qt::AltModifier},
        {Qt::Key_5, Qt::ControlModifier},
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(testing::Message() << "key " << k.key << " modifiers " << k.modifiers);
        edit_.setCursorPosition(5);
        QTest::keyClick(&edit_, k.key, k.modifiers);
        EXPECT_EQ(shown(), QStringLiteral("003:45:00"));
    }
    EXPECT_EQ(changes_, 1);
}

TEST_F(MaskEditTest, ContextMenuOffersOnlyWhatTheMaskModels)
{
    prepare(TimeMask, QStringLiteral("123:45:00"));
    edit_.setSelection(4, 2);
    std::unique_ptr<QMenu> menu(edit_.createStandardContextMenu());
    for (const char* name : {"edit-cut", "edit-copy", "edit-delete", "select-all"}) {
        auto* action = menu->findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->isEnabled()) << name;
    }
    for (QAction* action : menu->actions())
        EXPECT_FALSE(action->text().contains(QStringLiteral("Undo"))) << qPrintable(action->text());

    menu->findChild<QAction*>(QStringLiteral("edit-delete"))->trigger();
    EXPECT_EQ(shown(), QStringLiteral("123:00:00"));
    EXPECT_EQ(changes_, 1);

    edit_.setSelection(0, 3);
    menu.reset(edit_.createStandardContextMenu());
    menu->findChild<QAction*>(QStringLiteral("edit-cut"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("123"));
    EXPECT_EQ(shown(), QStringLiteral("000:00:00"));
    EXPECT_EQ(changes_, 2);
}

TEST_F(MaskEditTest, EscapeRestoresTheTextTheFieldWasEnteredWithOrLastSetTo)
{
    prepare(TimeMask, QStringLiteral("05:30:00"));
    QTest::keyClicks(&edit_, QStringLiteral("12"));
    EXPECT_EQ(shown(), QStringLiteral("125:30:00"));
    QTest::keyClick(&edit_, Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringLiteral("005:30:00"));
    EXPECT_EQ(changes_, 3);

    // Nothing to restore: Esc goes on to the window.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&edit_, &escape);
    EXPECT_FALSE(escape.isAccepted());
    EXPECT_EQ(changes_, 3);

    // Entering the field sets the restore point; a menu or another window
    // taking the focus and giving it back does not.
    edit_.setCursorPosition(0);
    QTest::keyClick(&edit_, Qt::Key_7);
    focusIn(Qt::TabFocusReason);
    edit_.setCursorPosition(0);
    QTest::keyClick(&edit_, Qt::Key_8);
    focusIn(Qt::PopupFocusReason);
    focusIn(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(shown(), QStringLiteral("805:30:00"));
    QTest::keyClick(&edit_, Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringLiteral("705:30:00"));

    // The program setting the text is a restore point too.
    edit_.setText(QStringLiteral("99:00:00"));
    edit_.setCursorPosition(0);
    QTest::keyClick(&edit_, Qt::Key_1);
    QTest::keyClick(&edit_, Qt::Key_Escape);
    EXPECT_EQ(shown(), QStringLiteral("099:00:00"));
}

TEST_F(MaskEditTest, TheFrozenMonthAndYearCannotBeTypedOver)
{
    // The mask change keeps what is shown; the month and year now read back
    // as fixed characters, which is a change of the text.
    prepare(ConnectMask, QStringLiteral("07.03.2004  21:05:09"));
    edit_.setEditMask(FrozenMarch2004);
    EXPECT_EQ(shown(), QStringLiteral("07.03.2004  21:05:09"));
    EXPECT_EQ(edit_.text(), QStringLiteral(" 7.03.2004  21: 5: 9"));
    EXPECT_EQ(changes_, 1);

    const struct
    {
        Qt::Key key;
        const char* name;
    } keys[] = {{Qt::Key_5, "digit"}, {Qt::Key_Backspace, "backspace"}, {Qt::Key_Delete, "delete"}};
    for (const auto& k : keys) {
        for (int caret = 2; caret <= 11; ++caret) {
            SCOPED_TRACE(testing::Message() << k.name << " at " << caret);
            edit_.setText(QStringLiteral("07.03.2004  21:05:09"));
            edit_.setCursorPosition(caret);
            QTest::keyClick(&edit_, k.key);
            EXPECT_EQ(shown().mid(2, 10), QStringLiteral(".03.2004  "));
        }
    }

    // Typing at the month goes on at the hour; the whole field selected and
    // typed over keeps the month and year as well.
    edit_.setText(QStringLiteral("07.03.2004  21:05:09"));
    edit_.setCursorPosition(3);
    QTest::keyClick(&edit_, Qt::Key_5);
    EXPECT_EQ(shown(), QStringLiteral("07.03.2004  51:05:09"));
    edit_.selectAll();
    QTest::keyClick(&edit_, Qt::Key_1);
    EXPECT_EQ(shown(), QStringLiteral("10.03.2004  00:00:00"));
}

TEST_F(MaskEditTest, AMaskChangeSignalsWhenTheShownTextChanges)
{
    prepare(TimeMask, QStringLiteral("123:45:00"));
    edit_.setEditMask(TrafficMask);
    EXPECT_EQ(edit_.maxLength(), 6);
    EXPECT_EQ(shown().size(), 6);
    EXPECT_EQ(changes_, 1);
}

TEST_F(MaskEditTest, AReadOnlyFieldIsSetOnlyByTheProgram)
{
    prepare(ConnectMask, QStringLiteral("07.03.2004  23:35:09"), 12);
    edit_.setReadOnly(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("11"));
    QTest::keyClicks(&edit_, QStringLiteral("99"));
    QTest::keyClick(&edit_, Qt::Key_Backspace);
    QTest::keyClick(&edit_, Qt::Key_Delete);
    QTest::keyClick(&edit_, Qt::Key_V, Qt::ControlModifier);
    edit_.setSelection(0, 5);
    QTest::keyClick(&edit_, Qt::Key_X, Qt::ControlModifier);
    QTest::keyClick(&edit_, Qt::Key_Delete);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("4"));
    QApplication::sendEvent(&edit_, &composed);
    EXPECT_EQ(shown(), QStringLiteral("07.03.2004  23:35:09"));
    EXPECT_EQ(changes_, 0);

    std::unique_ptr<QMenu> menu(edit_.createStandardContextMenu());
    for (const char* name : {"edit-cut", "edit-paste", "edit-delete"})
        EXPECT_FALSE(menu->findChild<QAction*>(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("edit-copy"))->isEnabled());

    edit_.setText(QStringLiteral("08.03.2004  00:00:00"));
    EXPECT_EQ(shown(), QStringLiteral("08.03.2004  00:00:00"));
    EXPECT_EQ(changes_, 1);
}

TEST_F(MaskEditTest, InputMethodTextIsTypedThroughTheMask)
{
    prepare(TimeMask, QStringLiteral("123:45:00"));
    QInputMethodEvent preedit(QStringLiteral("4"), {});
    QApplication::sendEvent(&edit_, &preedit);
    EXPECT_EQ(shown(), QStringLiteral("123:45:00"));

    // Committed text replaces a selection the way typing does.
    edit_.setSelection(0, 3);
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("4x2"));
    QApplication::sendEvent(&edit_, &committed);
    EXPECT_EQ(shown(), QStringLiteral("420:45:00"));
    EXPECT_EQ(changes_, 1);
}

TEST_F(MaskEditTest, ClearEmptiesEveryDigitPosition)
{
    prepare(MoneyMask, QStringLiteral("1234.56"));
    edit_.clear();
    EXPECT_EQ(shown(), QStringLiteral("0000.00"));
    EXPECT_EQ(edit_.text(), QStringLiteral("    .  "));
    EXPECT_EQ(changes_, 1);
}

TEST_F(MaskEditTest, AFieldWithoutAMaskTakesNoInput)
{
    MaskEdit edit;
    QTest::keyClicks(&edit, QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("34"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.displayText(), QString());
    EXPECT_EQ(edit.QLineEdit::text(), QString());
}

// QLineEdit's own setText(), clear(), paste(), cut() and edits are not virtual: called
// through a QLineEdit* they run past MaskEdit's. Each must leave the field as the
// same step through MaskEdit does: a twin field, driven through MaskEdit, is the
// measure.
TEST_F(MaskEditTest, CallsThroughAQLineEditPointerEndInTheMask)
{
    struct Case
    {
        const char* name;
        QString mask, start;
        int selectFrom, selectLength; // a length of 0: the caret at selectFrom
        QString clipboard;
        std::function<void(QLineEdit&)> outside;
        std::function<void(MaskEdit&)> inside;
        QString shown;
    };
    const Case cases[] = {
        {"setText", TimeMask, QStringLiteral("123:45:00"), 0, 0, QString(),
         [](QLineEdit& e) { e.setText(QStringLiteral("5:30")); },
         [](MaskEdit& e) { e.setText(QStringLiteral("5:30")); }, QStringLiteral("005:30:00")},
        {"setText over frozen", FrozenMarch2004, QStringLiteral("07.03.2004  21:05:09"), 0, 0,
         QString(), [](QLineEdit& e) { e.setText(QStringLiteral("15.06.2005  08:00:00")); },
         [](MaskEdit& e) { e.setText(QStringLiteral("15.06.2005  08:00:00")); },
         QStringLiteral("15.03.2004  00:00:00")},
        {"clear", MoneyMask, QStringLiteral("1234.56"), 0, 0, QString(),
         [](QLineEdit& e) { e.clear(); }, [](MaskEdit& e) { e.clear(); },
         QStringLiteral("0000.00")},
        {"paste over a selection", TimeMask, QStringLiteral("123:45:00"), 0, 3, QStringLiteral("7"),
         [](QLineEdit& e) { e.paste(); }, [](MaskEdit& e) { e.paste(); },
         QStringLiteral("700:45:00")},
        {"paste letters", MoneyMask, QStringLiteral("12.50"), 0, 4, QStringLiteral("ab"),
         [](QLineEdit& e) { e.paste(); }, [](MaskEdit& e) { e.paste(); },
         QStringLiteral("0000.50")},
        {"cut", TimeMask, QStringLiteral("123:45:00"), 2, 3, QString(),
         [](QLineEdit& e) { e.cut(); }, [](MaskEdit& e) { e.cut(); }, QStringLiteral("120:05:00")},
        {"insert", TrafficMask, QStringLiteral("1534"), 0, 2, QString(),
         [](QLineEdit& e) { e.insert(QStringLiteral("9")); },
         [](MaskEdit& e) { QTest::keyClicks(&e, QStringLiteral("9")); }, QStringLiteral("901534")},
        {"del", ConnectMask, QStringLiteral("07.03.2004  21:05:09"), 1, 0, QString(),
         [](QLineEdit& e) { e.del(); }, [](MaskEdit& e) { QTest::keyClick(&e, Qt::Key_Delete); },
         QStringLiteral("00.03.2004  21:05:09")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto select = [&](MaskEdit& e) {
            e.setEditMask(c.mask);
            e.setText(c.start);
            if (c.selectLength > 0)
                e.setSelection(c.selectFrom, c.selectLength);
            else
                e.setCursorPosition(c.selectFrom);
            QGuiApplication::clipboard()->setText(c.clipboard);
        };
        MaskEdit twin;
        select(twin);
        c.inside(twin);
        const QString twinClipboard = QGuiApplication::clipboard()->text();

        select(edit_);
        changes_ = 0;
        c.outside(edit_);
        EXPECT_EQ(shown(), c.shown);
        EXPECT_EQ(shown(), twin.displayText());
        EXPECT_EQ(edit_.text(), twin.text()) << "the read-back follows what is shown";
        EXPECT_EQ(edit_.maxLength(), twin.maxLength());
        EXPECT_EQ(changes_, 1);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), twinClipboard);
    }
}

TEST_F(MaskEditTest, AReadOnlyFieldRefusesEditsThroughAQLineEditPointerButTakesASetText)
{
    prepare(ConnectMask, QStringLiteral("07.03.2004  23:35:09"));
    edit_.setReadOnly(true);
    QLineEdit& line = edit_;
    QGuiApplication::clipboard()->setText(QStringLiteral("11"));
    line.setSelection(0, 5);
    line.paste();
    line.setSelection(0, 5);
    line.cut();
    line.setCursorPosition(0);
    line.insert(QStringLiteral("9"));
    EXPECT_EQ(shown(), QStringLiteral("07.03.2004  23:35:09"));
    EXPECT_EQ(changes_, 0);

    line.setText(QStringLiteral("08.03.2004"));
    EXPECT_EQ(shown(), QStringLiteral("08.03.2004  00:00:00"));
    EXPECT_EQ(changes_, 1);
}

// Generic code reads and writes a field through its "text" property.
TEST_F(MaskEditTest, TheTextPropertyIsTheReadBackAndSetsThroughTheMask)
{
    prepare(TimeMask, QStringLiteral("05:30:00"));
    QObject& object = edit_;
    EXPECT_EQ(object.property("text").toString(), QStringLiteral("  5:3 :  "));
    ASSERT_TRUE(object.setProperty("text", QStringLiteral("1:2:3")));
    EXPECT_EQ(shown(), QStringLiteral("001:02:03"));
    EXPECT_EQ(changes_, 1);
}

} // namespace
