#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "editor/HelpWindow.h"
#include "tests/editor/window/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

using KeysAndDrops = WindowFixture;

void activate(QWidget& window)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(KeysAndDrops, EveryStandardKeyIsShownAndTriggersItsCommand)
{
    startWith(twoMonths());
    activate(*window_);
    struct Key
    {
        const char* action;
        QKeySequence key;
    };
    // In this order: Close and Exit last, since they end the document and the window.
    const Key keys[] = {
        {"mtSave", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mtSaveAs", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"mtOpen", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"mtContents", QKeySequence(Qt::Key_F1)},
        {"mtClose", QKeySequence(Qt::CTRL | Qt::Key_W)},
        {"mtExit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
    };
    dialogs_.expectSaveFile(std::nullopt);
    dialogs_.expectOpenFile(std::nullopt);
    for (const Key& k : keys) {
        SCOPED_TRACE(k.action);
        QAction* command = action(k.action);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->shortcut(), k.key) << "shown in the menu beside the item";
        QSignalSpy triggered(command, &QAction::triggered);
        if (auto* help = window_->findChild<HelpWindow*>())
            help->close(); // the help window would take the keys
        activate(*window_);
        QTest::keySequence(list(), k.key);
        EXPECT_EQ(triggered.count(), 1);
    }
    EXPECT_FALSE(window_->isVisible()) << "Ctrl+Q ended the window";
}

// Alt and the underlined letter open a menu; every title and item has its letter.
TEST_F(KeysAndDrops, MenusAndItemsHaveMnemonicsAndAltFOpensFile)
{
    start();
    activate(*window_);
    for (QAction* title : window_->menuBar()->actions()) {
        SCOPED_TRACE(title->text().toStdString());
        EXPECT_TRUE(title->text().contains(u'&'));
        for (QAction* item : title->menu()->actions()) {
            if (item->isSeparator())
                continue;
            EXPECT_TRUE(item->text().contains(u'&')) << item->text().toStdString();
        }
    }
    auto* file = window_->findChild<QMenu*>(u"mtFile"_s);
    ASSERT_NE(file, nullptr);
    ASSERT_FALSE(file->isVisible());
    // The key of the Cyrillic letter, as a Russian keyboard layout sends it.
    QTest::sendKeyEvent(QTest::Click, window_.get(), Qt::Key(u'Ф'), u"ф"_s, Qt::AltModifier);
    EXPECT_TRUE(waitFor([file] { return file->isVisible(); }));
    file->close();
}

// From the list, Tab walks the form in its order, the read-only fields too, so that the
// file's name and the disconnect moment can be reached and read; then back to the list.
TEST_F(KeysAndDrops, TabWalksTheFormInItsOrderAndBackToTheList)
{
    startWith(twoMonths());
    activate(*window_);
    list()->setFocus();
    const QStringList order = {u"PathEdit"_s,  u"ConnectMask"_s, u"TimeMask"_s, u"DisconnectMask"_s,
                               u"MoneyMask"_s, u"TrafficMask"_s, u"CalcBtn"_s,  u"AddBtn"_s,
                               u"EditBtn"_s,   u"DeleteBtn"_s,   u"NetList"_s};
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(visited, order);
}

// The help and the statistics window close with Esc, as any window beside the main one.
TEST_F(KeysAndDrops, EscClosesTheHelpAndTheStatisticsWindow)
{
    startWith(twoMonths());
    const std::pair<const char*, const char*> windows[] = {{"mtContents", "HelpWindow"},
                                                           {"mtStatistics", "StatisticsWindow"}};
    for (const auto& [command, name] : windows) {
        SCOPED_TRACE(command);
        trigger(command);
        QPointer<QWidget> shown = window_->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(shown, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == shown; }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(shown.isNull() || !shown->isVisible());
    }
}

class Drop : public WindowFixture
{
protected:
    // Whether the window takes `data` as it is dragged in, and then dropped.
    bool drop(QMimeData& data)
    {
        const QPoint at = list()->mapTo(window_.get(), list()->rect().center());
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window_.get(), &dropped);
        EXPECT_EQ(enter.isAccepted(), dropped.isAccepted());
        return dropped.isAccepted();
    }
};

TEST_F(Drop, OneLocalFileOpensAsOpenDoes)
{
    start();
    const QString path = writeRows(u"dropped.data"_s, twoMonths());
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    EXPECT_TRUE(drop(data));
    EXPECT_EQ(window_->state().CurrentFileName, path);
    EXPECT_EQ(list()->rowCount(), 3);
    EXPECT_EQ(field("ConnectMask")->displayText(), u"07.03.2004  21:05:09"_s);

    // Unsaved changes: the same question as Open, and No keeps the document.
    click("AddBtn");
    dialogs_.expectMessage(Dialogs::Button::No);
    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(writeRows(u"other.data"_s, {}))});
    drop(other);
    EXPECT_EQ(window_->state().CurrentFileName, path);
    EXPECT_EQ(list()->rowCount(), 4);
}

TEST_F(Drop, AnythingButOneLocalFileIsRefusedWithoutABox)
{
    startWith(twoMonths());
    const QString current = window_->state().CurrentFileName;
    const QString a = writeRows(u"a.data"_s, {});
    const QString b = writeRows(u"b.data"_s, {});
    struct Case
    {
        const char* name;
        std::function<void(QMimeData&)> fill;
    };
    const Case cases[] = {
        {"two files",
         [&](QMimeData& d) {
             d.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)});
         }},
        {"a folder", [&](QMimeData& d) { d.setUrls({QUrl::fromLocalFile(dir_.path())}); }},
        {"a web address", [](QMimeData& d) { d.setUrls({QUrl(u"https://example.org/a.data"_s)}); }},
        {"text", [&](QMimeData& d) { d.setText(a); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QMimeData data;
        c.fill(data);
        EXPECT_FALSE(drop(data));
        EXPECT_EQ(window_->state().CurrentFileName, current);
    }
    EXPECT_TRUE(dialogs_.calls().empty());
}

} // namespace
