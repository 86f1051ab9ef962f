#include "controls/SmartListView.h"
#include "tests/support/EditorFixture.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;
using Button = Dialogs::Button;

namespace {

class GoToDateInWindow : public EditorFixture
{
protected:
    // Across a year's end and a month's end, one row added later out of time order.
    static std::vector<StatRow> rows()
    {
        return {
            connectionRow("30.12.2003  22:00:00"), // 0
            connectionRow("31.12.2003  23:30:00"), // 1
            connectionRow("01.01.2004  00:10:00"), // 2
            connectionRow("31.01.2004  23:59:59"), // 3
            connectionRow("01.02.2004  00:00:00"), // 4
            connectionRow("29.02.2004  12:00:00"), // 5
            connectionRow("15.01.2004  09:00:00"), // 6
        };
    }

    // Ctrl+G, answered with `date` as the field reads it back.
    void goTo(const QString& date)
    {
        dialogs_.expectDate(date);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_G));
    }

    const ScriptedDialogs::Call& lastCall() const { return dialogs_.calls().back(); }
};

TEST_F(GoToDateInWindow, TheFirstConnectionOnOrAfterTheDayBecomesCurrent)
{
    startWith(rows());
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    const struct
    {
        const char* date; // as read back: blank digit positions are spaces
        int row;
    } cases[] = {
        {"30.12.2003", 0}, {"31.12.2003", 1}, {" 1. 1.2  4", 2},
        {" 2. 1.2  4", 6}, {"16. 1.2  4", 3}, {"31. 1.2  4", 3},
        {" 1. 2.2  4", 4}, {"29. 2.2  4", 5}, {" 1. 1.2   ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        goTo(QString::fromLatin1(c.date));
        EXPECT_EQ(list()->currentRow(), c.row);
        EXPECT_EQ(shown()[0].mid(0, 2), QString::fromStdString(rows()[c.row].caption).mid(0, 2))
            << "the fields follow";
        EXPECT_EQ(QApplication::focusWidget(), list());
    }
    EXPECT_TRUE(dialogs_.messages().empty());

    // The dialog: the date part of the connect field's mask, the current row's date first.
    const Dialogs::DateOptions& asked = lastCall().dateOptions;
    EXPECT_EQ(asked.caption, u"Переход к дате"_s);
    EXPECT_EQ(asked.mask, u"!90.00.2000;1;0"_s);
    list()->setCurrentRow(5);
    goTo(u" 1. 2.2  4"_s);
    EXPECT_EQ(lastCall().dateOptions.text, u"29.02.2004"_s);
}

TEST_F(GoToDateInWindow, AfterTheLastConnectionTheLastOneBeforeWithANote)
{
    startWith(rows());
    dialogs_.expectDate(u" 1. 3.2  4"_s);
    dialogs_.expectMessage(Button::Ok);
    trigger("mtGoToDate");
    EXPECT_EQ(list()->currentRow(), 5);
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0],
              u"Подключений с 01.03.2004 и позже в файле нет: выбрано последнее подключение до "
              "этой даты."_s);
    EXPECT_EQ(dialogs_.messages()[0].icon, Dialogs::Icon::Information);
}

TEST_F(GoToDateInWindow, ADayTheCalendarLacksIsAskedForAgain)
{
    startWith(rows());
    list()->setCurrentRow(-1);
    dialogs_.expectDate(u"30. 2.2  4"_s);
    dialogs_.expectMessage(Button::Ok);
    dialogs_.expectDate(u" 1.13.2  4"_s);
    dialogs_.expectMessage(Button::Ok);
    dialogs_.expectDate(u"31. 1.2  4"_s);
    trigger("mtGoToDate");
    EXPECT_EQ(list()->currentRow(), 3);
    ASSERT_EQ(messageTexts().size(), 2u);
    EXPECT_EQ(messageTexts()[0],
              u"В дате ДЕНЬ месяца указан неверно. Допустимое значение от 01 до 29."_s);
    EXPECT_EQ(messageTexts()[1],
              u"В дате МЕСЯЦ указан неверно. Допустимое значение от 01 до 12."_s);
    EXPECT_EQ(dialogs_.messages()[0].caption, u"Ошибка..."_s);
    // No row current: the first row's date first; then what was typed, to be corrected.
    const std::vector<ScriptedDialogs::Call>& calls = dialogs_.calls();
    EXPECT_EQ(calls[0].dateOptions.text, u"30.12.2003"_s);
    EXPECT_EQ(calls[2].dateOptions.text, u"30.02.2004"_s);
    EXPECT_EQ(calls[4].dateOptions.text, u"01.13.2004"_s);
}

TEST_F(GoToDateInWindow, CancelKeepsTheRowAndAnEmptyFileHasNoneToGoTo)
{
    startWith(rows());
    list()->setCurrentRow(4);
    dialogs_.expectDate(std::nullopt);
    trigger("mtGoToDate");
    EXPECT_EQ(list()->currentRow(), 4);

    startWith({});
    ASSERT_TRUE(action("mtGoToDate")->isEnabled()) << "an open file without rows";
    dialogs_.expectDate(u" 1. 3.2  4"_s);
    dialogs_.expectMessage(Button::Ok);
    trigger("mtGoToDate");
    EXPECT_EQ(list()->currentRow(), -1);
    EXPECT_EQ(dialogs_.calls().back().text, u"В файле нет подключений."_s);
    EXPECT_EQ(dialogs_.calls()[dialogs_.calls().size() - 2].dateOptions.text, QString())
        << "no row to take a date from";
}

TEST_F(GoToDateInWindow, AShutdownWhileTheDialogIsOpenEndsItAsCancelled)
{
    startWith(rows());
    list()->setCurrentRow(4);
    dialogs_.expectDate(u" 1. 1.2  4"_s, [this] { window_->ShutdownRequest(); });
    trigger("mtGoToDate");
    EXPECT_TRUE(waitFor([this] { return !window_->isVisible(); }));
    EXPECT_EQ(list()->currentRow(), 4) << "the date given was not gone to";
    EXPECT_EQ(dialogs_.calls().size(), 1u);
}

} // namespace
