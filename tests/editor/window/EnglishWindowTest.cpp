#include "about/AboutUnit.h"
#include "about/BuildSettings.h"
#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "controls/XPLabel.h"
#include "editor/CheckWindow.h"
#include "editor/HelpWindow.h"
#include "editor/StatisticsWindow.h"
#include "language/Catalogue.h"
#include "tests/editor/window/WindowFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace {

using Button = Dialogs::Button;

// The window as a reader whose message language is English sees it: the catalogue the start
// installs for them is there before the window is made.
class EnglishWindow : public WindowFixture
{
protected:
    ~EnglishWindow() override { window_.reset(); }

    Catalogue english_{Language::English};
};

bool hasCyrillic(const QString& text)
{
    static const QRegularExpression cyrillic(u"[\\x{0400}-\\x{04ff}]"_s);
    return text.contains(cyrillic);
}

// Every text `top` and the widgets and actions in it show or tell a screen reader that is
// Russian.
QStringList russianTexts(const QWidget& top)
{
    QStringList found;
    auto look = [&found](const QObject* where, const QString& text) {
        if (hasCyrillic(text))
            found << where->objectName() + u": "_s + text;
    };
    QList<const QWidget*> widgets{&top};
    for (const QWidget* child : top.findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* widget : widgets) {
        for (const QString& text : {widget->windowTitle(), widget->toolTip(),
                                    widget->accessibleName(), widget->accessibleDescription()})
            look(widget, text);
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            look(widget, button->text());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            look(widget, label->text());
        if (const auto* menu = qobject_cast<const QMenu*>(widget))
            look(widget, menu->title());
        if (const auto* table = qobject_cast<const QTableWidget*>(widget))
            for (int column = 0; column < table->columnCount(); ++column)
                look(widget, table->horizontalHeaderItem(column)->text());
        if (const auto* box = qobject_cast<const QComboBox*>(widget))
            for (int i = 0; i < box->count(); ++i)
                look(widget, box->itemText(i));
    }
    for (const QAction* action : top.findChildren<QAction*>()) {
        look(action, action->text());
        look(action, action->toolTip());
    }
    return found;
}

TEST_F(EnglishWindow, MenusButtonsFieldsAndListAreEnglish)
{
    ASSERT_TRUE(english_.loaded());
    startWith(twoMonths());
    EXPECT_EQ(window_->windowTitle(), u"Kronlog statistics editor..."_s);

    QStringList menus;
    for (QAction* entry : window_->menuBar()->actions())
        menus << entry->text();
    EXPECT_EQ(menus, (QStringList{u"&File"_s, u"&Edit"_s, u"&Tools"_s, u"&Help"_s}));
    EXPECT_EQ(action("mtSaveAs")->text(), u"Save &As..."_s);
    EXPECT_EQ(action("mtGoToDate")->text(), u"&Go to Date..."_s);
    EXPECT_EQ(action("mtCheck")->text(), u"&Check File..."_s);
    EXPECT_EQ(button("EditBtn")->text(), u"Replace"_s);
    EXPECT_EQ(button("EditBtn")->toolTip(), u"Overwrites the selected row"_s);

    QStringList columns;
    for (int column = 0; column < 5; ++column)
        columns << list()->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(columns, (QStringList{u"Connected"_s, u"Time online"_s, u"Disconnected"_s,
                                    u"Payment"_s, u"Traffic (kB)"_s}));
    EXPECT_EQ(field("TimeMask")->accessibleName(), u"Time online"_s);
    EXPECT_EQ(totalsText(), u"Total: 3 conn., 4:15:30, 74.43, 2454 kB; "
                            u"month 03.2004: 2, 3:30:00, 58.50, 2334 kB"_s);

    // The recent files are filled as their menu opens.
    auto* recent = window_->findChild<QMenu*>(u"mtRecent"_s);
    ASSERT_NE(recent, nullptr);
    Q_EMIT recent->aboutToShow();
    EXPECT_EQ(russianTexts(*window_), QStringList());
}

TEST_F(EnglishWindow, BoxesAndQuestionsAreEnglish)
{
    startWith(marchRows());
    // Day 31 of March passes; hours 24 are refused with the rules' message, translated.
    typeFrom(field("ConnectMask"), 12, u"24"_s);
    dialogs_.expectMessage(Button::Ok);
    click("AddBtn");
    ASSERT_EQ(dialogs_.calls().size(), 1U);
    EXPECT_EQ(dialogs_.calls().back().caption, u"Error..."_s);
    EXPECT_EQ(dialogs_.calls().back().text,
              u"The HOURS in “Connected” are wrong. Allowed values are 00 to 23."_s);

    dialogs_.expectMessage(Button::Yes);
    click("DeleteBtn");
    EXPECT_EQ(dialogs_.calls().back().caption, u"Question..."_s);
    EXPECT_EQ(dialogs_.calls().back().text, u"Do you really want to delete the selected row?"_s);
    EXPECT_EQ(action("mtUndo")->text(), u"&Undo deleting a row"_s);

    dialogs_.expectMessage(Button::Cancel);
    window_->close();
    EXPECT_EQ(dialogs_.calls().back().text, u"Save the changes in the file net.data?"_s);
    EXPECT_EQ(dialogs_.calls().back().buttons,
              (QList<Button>{Button::Yes, Button::No, Button::Cancel}));
}

TEST_F(EnglishWindow, TheWindowsBesideItAreEnglish)
{
    startWith(marchRows());

    trigger("mtStatistics");
    auto* statistics = window_->findChild<StatisticsWindow*>();
    ASSERT_NE(statistics, nullptr);
    EXPECT_EQ(statistics->windowTitle(), u"Statistics — net.data"_s);
    EXPECT_EQ(statistics->findChild<QComboBox*>(u"MonthBox"_s)->currentText(), u"March 2004"_s);
    EXPECT_EQ(russianTexts(*statistics), QStringList());

    trigger("mtCheck");
    auto* check = window_->findChild<CheckWindow*>();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->windowTitle(), u"File Check — net.data"_s);
    EXPECT_EQ(check->lines(),
              QStringList{u"row 2: “Disconnected” “09.03.2004  12:00:00” does not follow from "
                          u"“Connected” and “Time online”: it should be “08.03.2004  11:00:00”"_s});
    EXPECT_EQ(russianTexts(*check), QStringList());

    trigger("mtContents");
    auto* help = window_->findChild<HelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->windowTitle(), u"Help: Kronlog statistics editor"_s);
    EXPECT_TRUE(help->topicText().contains(u"Year"_s) || help->topicText().contains(u"year"_s));
    EXPECT_FALSE(hasCyrillic(help->topicText()));
}

TEST_F(EnglishWindow, TheAboutDialogIsEnglish)
{
    const TAboutForm about(nullptr);
    EXPECT_EQ(about.windowTitle(), u"About..."_s);
    EXPECT_EQ(about.EditorLabel->Caption(), u"Statistics editor"_s);
    EXPECT_EQ(about.AuthorLabel->text(),
              u"Author: "_s + QString::fromUtf8(BuildSettings::AuthorNameEnglish));
    EXPECT_TRUE(about.MailLinkText().endsWith(u"?subject=\"To the author of Kronlog\""_s))
        << about.MailLinkText().toStdString();
    EXPECT_EQ(russianTexts(about), QStringList());
}

} // namespace
