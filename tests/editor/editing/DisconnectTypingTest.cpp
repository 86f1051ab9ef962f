#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "tests/support/EditorFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

namespace {

using Button = Dialogs::Button;

// A stored disconnect text that no derivation gives, so a recompute shows.
const char* const Stale = "01.01.2000  00:00:00";

class DisconnectTyping : public EditorFixture
{
protected:
    QString disconnect() const { return field("DisconnectMask")->displayText(); }

    void enter(MaskEdit* target)
    {
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(target, &focusIn);
    }
};

TEST_F(DisconnectTyping, OnlineTimeTypedKeyByKeyGivesTheDisconnectMoment)
{
    struct Case
    {
        const char* connect;
        const char* typed; // the seven digits of the online-time field
        const char* disconnect;
    };
    const Case cases[] = {
        {"07.03.2004  21:05:09", "0023000", "07.03.2004  23:35:09"},
        {"07.03.2004  21:05:09", "0000000", "07.03.2004  21:05:09"},
        {"15.05.2004  23:59:59", "0000001", "16.05.2004  00:00:00"},
        {"31.12.2004  23:30:00", "0010000", "01.01.2005  00:30:00"},
        {"28.02.2004  22:00:00", "0030000", "29.02.2004  01:00:00"},
        {"28.02.2005  22:00:00", "0030000", "01.03.2005  01:00:00"},
        {"01.01.2004  00:00:00", "9995959", "11.02.2004  15:59:59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connect + std::string(" + ") + c.typed);
        startWith({connectionRow(c.connect, "11:11:11", Stale, "0.00", "0")});
        ASSERT_EQ(disconnect(), QString::fromLatin1(Stale));
        typeFrom(field("TimeMask"), 0, QString::fromLatin1(c.typed));
        EXPECT_EQ(disconnect(), QString::fromLatin1(c.disconnect));
    }
    EXPECT_TRUE(dialogs_.calls().empty());
}

TEST_F(DisconnectTyping, EveryKeyRecomputesAndFailedChecksKeepTheLastText)
{
    startWith({connectionRow("07.03.2004  21:05:09", "11:11:11", Stale, "0.00", "0")});
    MaskEdit* time = field("TimeMask");
    MaskEdit* connect = field("ConnectMask");

    // Each key on its own, in any run of the field.
    typeFrom(time, 1, QStringLiteral("0"));
    EXPECT_EQ(disconnect(), QStringLiteral("07.03.2004  22:16:20")); // 001:11:11
    typeFrom(time, 2, QStringLiteral("2"));
    EXPECT_EQ(disconnect(), QStringLiteral("07.03.2004  23:16:20")); // 002:11:11
    typeFrom(time, 0, QStringLiteral("1"));
    EXPECT_EQ(disconnect(), QStringLiteral("12.03.2004  03:16:20")); // 102:11:11
    typeFrom(time, 0, QStringLiteral("0"));
    EXPECT_EQ(disconnect(), QStringLiteral("07.03.2004  23:16:20")); // 002:11:11

    // Minutes 61 do not pass: the text stays, and nothing is shown.
    typeFrom(time, 4, QStringLiteral("6"));
    EXPECT_EQ(time->displayText(), QStringLiteral("002:61:11"));
    EXPECT_EQ(disconnect(), QStringLiteral("07.03.2004  23:16:20"));
    typeFrom(time, 4, QStringLiteral("30"));
    EXPECT_EQ(disconnect(), QStringLiteral("07.03.2004  23:35:20")); // 002:30:11

    // The connect field drives it too: day and time of day.
    typeFrom(connect, 0, QStringLiteral("08"));
    EXPECT_EQ(disconnect(), QStringLiteral("08.03.2004  23:35:20"));
    typeFrom(connect, 12, QStringLiteral("25")); // hour 25
    EXPECT_EQ(disconnect(), QStringLiteral("08.03.2004  23:35:20"));
    typeFrom(connect, 12, QStringLiteral("2")); // still 25: no change, no recompute
    typeFrom(connect, 13, QStringLiteral("0")); // 20:05:09
    EXPECT_EQ(disconnect(), QStringLiteral("08.03.2004  22:35:20"));
    typeFrom(connect, 0, QStringLiteral("00")); // day 00
    EXPECT_EQ(disconnect(), QStringLiteral("08.03.2004  22:35:20"));
    typeFrom(connect, 0, QStringLiteral("31"));
    EXPECT_EQ(disconnect(), QStringLiteral("31.03.2004  22:35:20"));
    EXPECT_TRUE(dialogs_.calls().empty());
}

TEST_F(DisconnectTyping, FrozenMonthAndYearCannotBeTypedOver)
{
    startWith(
        {connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "0.00", "0"),
         connectionRow("15.06.2004  08:00:00", "01:00:00", "15.06.2004  09:00:00", "0.00", "0")});
    MaskEdit* connect = field("ConnectMask");

    // Digits typed where month and year stand land in the time of day.
    typeFrom(connect, 3, QStringLiteral("1299"));
    EXPECT_EQ(connect->displayText(), QStringLiteral("07.03.2004  12:99:09"));

    // Deleting back over them clears only the day.
    connect->setCursorPosition(10);
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(connect, Qt::Key_Backspace);
    EXPECT_EQ(connect->displayText(), QStringLiteral("00.03.2004  12:99:09"));

    // A row of another month is laid into the frozen month and year.
    list()->setCurrentRow(1);
    EXPECT_EQ(connect->displayText(), QStringLiteral("15.03.2004  00:00:00"));
    EXPECT_EQ(field("DisconnectMask")->displayText(), QStringLiteral("15.06.2004  09:00:00"));
}

TEST_F(DisconnectTyping, EscPutsBackTheTextTheFieldWasEnteredWith)
{
    startWith(
        {connectionRow("07.03.2004  21:05:09", "02:30:00", "07.03.2004  23:35:09", "0.00", "0")});
    MaskEdit* connect = field("ConnectMask");
    MaskEdit* time = field("TimeMask");

    enter(connect);
    typeFrom(connect, 0, QStringLiteral("12"));
    EXPECT_EQ(disconnect(), QStringLiteral("12.03.2004  23:35:09"));
    QTest::keyClick(connect, Qt::Key_Escape);
    EXPECT_EQ(connect->displayText(), QStringLiteral("07.03.2004  21:05:09"));
    EXPECT_EQ(disconnect(), QStringLiteral("07.03.2004  23:35:09"));

    enter(time);
    typeFrom(time, 0, QStringLiteral("010"));
    EXPECT_EQ(disconnect(), QStringLiteral("08.03.2004  07:35:09"));
    QTest::keyClick(time, Qt::Key_Escape);
    EXPECT_EQ(time->displayText(), QStringLiteral("002:30:00"));
    EXPECT_EQ(disconnect(), QStringLiteral("07.03.2004  23:35:09"));
    EXPECT_TRUE(window_->isVisible()); // Esc does not close the window
    EXPECT_TRUE(dialogs_.calls().empty());
}

TEST_F(DisconnectTyping, AMonthThatCannotBeEncodedBringsTheErrorBoxAtEveryChange)
{
    const QString box = QStringLiteral("Invalid argument to date encode.");
    // Freezing the connect field to month 13 is the first change.
    dialogs_.expectMessage(Button::Ok);
    startWith({connectionRow("10.13.2004  10:00:00", "01:00:00", Stale, "0.00", "0")});
    const std::size_t boxesAtOpen = 1;
    ASSERT_EQ(dialogs_.messages().size(), boxesAtOpen);
    EXPECT_EQ(dialogs_.messages()[0].text, box);
    EXPECT_EQ(field("ConnectMask")->displayText(), QStringLiteral("10.13.2004  10:00:00"));

    for (const char* digit : {"2", "3"}) {
        dialogs_.expectMessage(Button::Ok);
        typeFrom(field("TimeMask"), 2, QString::fromLatin1(digit));
    }
    for (const char* digit : {"1", "2"}) {
        dialogs_.expectMessage(Button::Ok);
        typeFrom(field("ConnectMask"), 1, QString::fromLatin1(digit));
    }

    const std::vector<QString> texts = messageTexts();
    ASSERT_EQ(texts.size(), boxesAtOpen + 4);
    for (std::size_t i = boxesAtOpen; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i], box);
        EXPECT_EQ(dialogs_.messages()[i].icon, Dialogs::Icon::Stop);
    }
    EXPECT_EQ(disconnect(), QString::fromLatin1(Stale));
}

} // namespace
