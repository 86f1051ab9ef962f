#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "editor/HelpWindow.h"
#include "editor/StatisticsWindow.h"
#include "tests/editor/window/WindowFixture.h"
#include "tests/support/AccessibleTree.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Accessibility = WindowFixture;

// Every control of the main, the statistics and the help window that takes the focus has a
// name a screen reader can say.
TEST_F(Accessibility, EveryFocusableControlOfEveryWindowIsNamed)
{
    startWith(twoMonths());
    trigger("mtStatistics");
    trigger("mtContents");
    auto* statistics = window_->findChild<StatisticsWindow*>();
    auto* help = window_->findChild<HelpWindow*>();
    ASSERT_NE(statistics, nullptr);
    ASSERT_NE(help, nullptr);
    for (QWidget* window : std::initializer_list<QWidget*>{window_.get(), statistics, help}) {
        SCOPED_TRACE(window->objectName().toStdString());
        const std::vector<QAccessibleInterface*> focusable = focusableInterfaces(*window);
        EXPECT_FALSE(focusable.empty());
        for (QAccessibleInterface* control : focusable)
            EXPECT_FALSE(control->text(QAccessible::Name).isEmpty())
                << described(control).toStdString();
    }
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list());
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), u"Подключения"_s);
}

// The file's name and the derived disconnect moment are read through the text interface, as a
// screen reader reads a field's value; the caret and the selection are the field's.
TEST_F(Accessibility, TheReadOnlyFieldsOfferTheirTextCaretAndSelection)
{
    startWith(twoMonths());
    const std::pair<QLineEdit*, QString> fields[] = {
        {pathEdit(), window_->state().CurrentFileName},
        {field("DisconnectMask"), u"07.03.2004  23:35:09"_s}};
    for (const auto& [field, shown] : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(access, nullptr);
        EXPECT_TRUE(access->state().readOnly);
        EXPECT_FALSE(access->state().editable);
        QAccessibleTextInterface* text = access->textInterface();
        ASSERT_NE(text, nullptr);
        ASSERT_EQ(text->characterCount(), shown.size());
        EXPECT_EQ(text->text(0, text->characterCount()), shown);
        EXPECT_EQ(access->text(QAccessible::Value), shown);

        field->setCursorPosition(3);
        EXPECT_EQ(text->cursorPosition(), 3);
        text->setSelection(0, 2, 6);
        EXPECT_EQ(field->selectedText(), shown.mid(2, 4));
        int start = -1;
        int end = -1;
        ASSERT_EQ(text->selectionCount(), 1);
        text->selection(0, &start, &end);
        EXPECT_EQ(std::pair(start, end), std::pair(2, 6));
        text->removeSelection(0);
        EXPECT_EQ(text->selectionCount(), 0);

        // The box of a character lies where the field draws it: a point in it is that character.
        const QRect fourth = text->characterRect(4);
        EXPECT_TRUE(field->rect().contains(field->mapFromGlobal(fourth.center())));
        EXPECT_EQ(text->offsetAtPoint(fourth.topLeft() + QPoint(1, fourth.height() / 2)), 4);
    }
}

} // namespace
