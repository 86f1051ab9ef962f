#include "editor/CompanionWindow.h"

#include "editor/SessionFeed.h"
#include "editor/StatisticsWindow.h"
#include "tests/editor/statistics/FeedRows.h"
#include "tests/support/AccessibleTree.h"
#include "tests/support/StatRows.h"

#include <QAccessible>
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The statistics window of a main window, as a keyboard and screen-reader user meets it.
class StatisticsWindowUse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(settings_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_.path());
        feedFrom(feed_, rows_);
        owner_.setGeometry(120, 90, 529, 350);
        owner_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner_));
    }

    StatisticsWindow& open()
    {
        window_ = std::make_unique<StatisticsWindow>(&feed_, &owner_);
        window_->present();
        // A window over an active owner counts as active before its own activation arrives.
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == window_.get(); }));
        return *window_;
    }

    static QString focusName()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : u"(none)"_s;
    }

    QTemporaryDir settings_;
    std::vector<StatRow> rows_ = {
        connectionRow("14.03.2004  20:00:00", "01:00:00", "14.03.2004  21:00:00", "1.00", "100"),
        connectionRow("01.04.2004  08:00:00", "00:30:00", "01.04.2004  08:30:00", "0.50", "50")};
    SessionFeed feed_;
    QWidget owner_;
    std::unique_ptr<StatisticsWindow> window_;
};

TEST_F(StatisticsWindowUse, IsANamedWindowWhoseFocusableControlsAreNamedByTheirLabels)
{
    StatisticsWindow& window = open();
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&window);
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Dialog);
    EXPECT_EQ(access->text(QAccessible::Name), window.windowTitle());

    const std::vector<QAccessibleInterface*> focusable = focusableInterfaces(window);
    EXPECT_GE(focusable.size(), 5u);
    for (QAccessibleInterface* control : focusable)
        EXPECT_FALSE(control->text(QAccessible::Name).isEmpty())
            << described(control).toStdString();

    // Named by their labels.
    const std::pair<const char*, QString> named[] = {
        {"BillingDayBox", u"Расчётный месяц начинается с числа"_s},
        {"DayTable", u"По дням месяца"_s},
        {"MonthTable", u"По месяцам файла"_s},
    };
    for (const auto& [name, label] : named) {
        SCOPED_TRACE(name);
        auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name), label);
    }
    // On the desktop's accessibility bus a combo box is named by the entry it shows, as a GTK
    // one is; a screen reader says the label it is labelled by first.
    QAccessibleInterface* month =
        QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(u"MonthBox"_s));
    EXPECT_EQ(month->text(QAccessible::Name), u"Апрель 2004"_s);
    const auto labels = month->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first().first->text(QAccessible::Name), u"Месяц:"_s);
    // The charts take no focus; they are named by their headings all the same.
    for (const char* chart : {"OnlineChart", "TrafficChart"}) {
        auto* view = window.findChild<QWidget*>(QString::fromLatin1(chart));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(view)->text(QAccessible::Name).isEmpty());
    }
}

TEST_F(StatisticsWindowUse, TabVisitsEachControlOnceAndComesBackToTheFirst)
{
    open();
    window_->findChild<QWidget*>(u"MonthBox"_s)->setFocus();
    const QStringList order = {u"BillingDayBox"_s, u"DayTable"_s, u"MonthTable"_s, u"CloseBtn"_s,
                               u"MonthBox"_s};
    QStringList forward;
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusName();
    }
    EXPECT_EQ(forward.join(u' ').toStdString(), order.join(u' ').toStdString());

    // Shift+Tab walks the same stops the other way, back to where it started.
    QStringList back;
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back << focusName();
    }
    QStringList reversed(order.rbegin() + 1, order.rend());
    reversed << order.last();
    EXPECT_EQ(back.join(u' ').toStdString(), reversed.join(u' ').toStdString());
}

TEST_F(StatisticsWindowUse, EscCtrlWAndCtrlF4CloseIt)
{
    const QKeySequence keys[] = {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W),
                                 QKeySequence(Qt::CTRL | Qt::Key_F4)};
    for (const QKeySequence& key : keys) {
        SCOPED_TRACE(key.toString().toStdString());
        open();
        // From a table too: it takes arrows and Tab's place, not the window's keys.
        window_->findChild<QWidget*>(u"DayTable"_s)->setFocus();
        QTest::keySequence(QApplication::focusWidget(), key);
        EXPECT_FALSE(window_->isVisible());
    }
}

TEST_F(StatisticsWindowUse, OpensOnTheScreenOverItsOwnerAndComesBackWhereItWasLeft)
{
    const QRect available = owner_.screen()->availableGeometry();
    StatisticsWindow& first = open();
    // It prefers 1240 x 700, more than this screen has.
    EXPECT_TRUE(available.contains(first.frameGeometry()))
        << first.frameGeometry().width() << "x" << first.frameGeometry().height();
    EXPECT_TRUE(first.geometry().contains(owner_.geometry().center()));

    const QRect left(40, 30, 600, 420);
    first.setGeometry(left);
    first.close();
    EXPECT_EQ(open().geometry(), left) << "kept for the next window";

    // Left on a larger screen than this one: back within this one.
    window_->setGeometry(900, 700, 1600, 1000);
    window_->close();
    const QRect shown = open().frameGeometry();
    EXPECT_TRUE(available.contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
}

TEST(CompanionWindowFit, MovesAndShrinksAsLittleAsNeeded)
{
    const QRect screen(0, 0, 1024, 768);
    struct Case
    {
        const char* what;
        QRect frame, fitted;
    };
    const Case cases[] = {
        {"inside", {100, 100, 600, 400}, {100, 100, 600, 400}},
        {"too large", {0, 0, 1240, 700}, {0, 0, 1024, 700}},
        {"beyond the right and the bottom", {800, 600, 400, 300}, {624, 468, 400, 300}},
        {"beyond the left and the top", {-50, -20, 400, 300}, {0, 0, 400, 300}},
        {"larger and off", {-300, 500, 2000, 1000}, {0, 0, 1024, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CompanionWindow::fitted(c.frame, screen), c.fitted);
    }
}

} // namespace
