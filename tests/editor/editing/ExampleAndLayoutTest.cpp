#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "examples/MonthData.h"
#include "rules/FieldRules.h"
#include "rules/TimeParts.h"
#include "tests/support/EditorFixture.h"

#include <QAccessible>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// The seconds a time text stands for.
int seconds(std::string_view text)
{
    const std::optional<TimeParts> parts = ReadTimeParts(text);
    EXPECT_TRUE(parts) << text;
    return parts ? (parts->hours * 60 + parts->minutes) * 60 + parts->seconds : 0;
}

// Seconds since 1 March 2004 00:00 of a March 2004 date-time text.
int marchSecond(const std::string& text)
{
    return (std::stoi(text.substr(0, 2)) - 1) * 24 * 3600 +
           seconds(std::string_view(text).substr(12));
}

using ExampleFile = EditorFixture;

TEST_F(ExampleFile, IsTheGeneratedMonthAndOpensInTheWindow)
{
    const QString path =
        qEnvironmentVariable("LEDGERIX_SOURCE_DIR") + QStringLiteral("/examples/month.data");
    ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
    // The committed file is what the generator writes: regenerate it when this fails.
    EXPECT_EQ(readBytes(path), WriteListFile(monthOfConnections()).bytes);

    start(path);
    EXPECT_TRUE(dialogs_.calls().empty());
    const std::vector<StatRow>& rows = list()->document()->rows();
    ASSERT_GE(rows.size(), 60u);
    ASSERT_LE(rows.size(), 90u);
    const ErrorSink noMessage = [](const std::string& message) { ADD_FAILURE() << message; };
    int freeFrom = 0;
    for (const StatRow& r : rows) {
        SCOPED_TRACE(r.caption);
        ASSERT_EQ(r.subItems.size(), 4u);
        EXPECT_EQ(r.caption.substr(2, 8), ".03.2004");
        EXPECT_TRUE(CheckConnectText(r.caption, false, "connect", noMessage));
        EXPECT_TRUE(CheckTimeText(r.subItems[0], false, false, "time", noMessage));
        // Sessions follow one another on the one line.
        const int connect = marchSecond(r.caption);
        EXPECT_GE(connect, freeFrom);
        freeFrom = connect + seconds(r.subItems[0]);
        EXPECT_GT(std::stod(r.subItems[2]), 0.0);
        EXPECT_GE(std::stoi(r.subItems[3]), 0);
    }
    EXPECT_EQ(field("ConnectMask")->displayText().mid(3, 7), QStringLiteral("03.2004"));
}

using Layout = EditorFixture;

TEST_F(Layout, ClientAreaBelowTheMenuAndNoTextClipped)
{
    start();
    QWidget* client = window_->centralWidget();
    EXPECT_EQ(client->size(), QSize(529, 332)); // the form's 313 and the totals line
    EXPECT_EQ(client->y(), window_->menuBar()->height());
    EXPECT_EQ(window_->minimumSize(), window_->maximumSize());

    for (QPushButton* b : window_->findChildren<QPushButton*>()) {
        SCOPED_TRACE(b->objectName().toStdString());
        QStyleOptionButton option;
        option.initFrom(b);
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, b);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + margin, b->width());
        EXPECT_LE(b->fontMetrics().height(), b->height() - 4);
    }

    // The widest text each field can show.
    const std::pair<MaskEdit*, const char*> fields[] = {
        {field("ConnectMask"), "00.00.2000  00:00:00"},
        {field("TimeMask"), "000:00:00"},
        {field("DisconnectMask"), "00.00.2000  00:00:00"},
        {field("MoneyMask"), "0000.00"},
        {field("TrafficMask"), "000000"}};
    for (const auto& [field, widest] : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        EXPECT_EQ(field->displayText().size(), static_cast<qsizetype>(std::strlen(widest)));
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth =
            field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect contents =
            field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        // QLineEdit keeps two pixels free on either side of the text.
        EXPECT_LE(field->fontMetrics().horizontalAdvance(QString::fromLatin1(widest)),
                  contents.width() - 4);
    }
}

TEST_F(Layout, AScreenReaderNamesTheFieldsAfterTheirColumnsAndTellsTheReadOnlyOnes)
{
    startWith(marchRows());
    struct Case
    {
        const char* name;
        const char* accessibleName;
        bool readOnly;
    };
    const Case cases[] = {
        {"ConnectMask", "Подключено", false},  {"TimeMask", "Время в сети", false},
        {"DisconnectMask", "Отключено", true}, {"MoneyMask", "Оплата", false},
        {"TrafficMask", "Трафик (кБ)", false}, {"PathEdit", "Файл", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* widget = window_->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(widget, nullptr);
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(access, nullptr);
        EXPECT_EQ(access->text(QAccessible::Name), QString::fromUtf8(c.accessibleName));
        EXPECT_EQ(access->role(), QAccessible::EditableText);
        EXPECT_EQ(access->state().readOnly, c.readOnly);
        EXPECT_EQ(access->state().editable, !c.readOnly);
    }
}

} // namespace
