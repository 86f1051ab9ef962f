#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "tests/support/EditorFixture.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

using Button = Dialogs::Button;

class RowEditing : public EditorFixture
{
protected:
    std::vector<QString> rowTexts(int index) const
    {
        const StatRow& r = list()->document()->row(index);
        std::vector<QString> texts{QString::fromStdString(r.caption)};
        for (const std::string& sub : r.subItems)
            texts.push_back(QString::fromStdString(sub));
        return texts;
    }

    void clickRow(int index)
    {
        TSmartListView* view = list();
        const QRect cell = view->visualRect(view->model()->index(index, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Types a whole field from its first position: digits only, the caret
    // passes the fixed characters by itself.
    void typeField(const char* name, const QString& digits) { typeFrom(field(name), 0, digits); }
};

const QString DefaultsShown[] = {
    QStringLiteral("00.03.2004  00:00:00"), QStringLiteral("000:00:00"),
    QStringLiteral("00.00.2000  00:00:00"), QStringLiteral("0000.00"), QStringLiteral("000000")};

TEST_F(RowEditing, SelectingARowFillsTheFieldsWithItsStoredTexts)
{
    startWith(marchRows());

    // The stored disconnect text is shown even though it is not connect plus online time.
    clickRow(1);
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(shown(), (std::vector<QString>{QStringLiteral("08.03.2004  10:00:00"),
                                             QStringLiteral("001:00:00"),
                                             QStringLiteral("09.03.2004  12:00:00"),
                                             QStringLiteral("0021.00"), QStringLiteral("000800")}));
    EXPECT_FALSE(window_->state().Filling);

    QTest::keyClick(list(), Qt::Key_Down);
    EXPECT_EQ(list()->currentRow(), 2);
    EXPECT_EQ(shown()[0], QStringLiteral("09.03.2004  08:15:00"));
    EXPECT_EQ(shown()[2], QStringLiteral("09.03.2004  09:00:30"));

    // Below the last row: nothing current, the defaults; Replace and Delete do nothing.
    const QRect last = list()->visualRect(list()->model()->index(2, 0));
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                      QPoint(last.center().x(), last.bottom() + 20));
    EXPECT_EQ(list()->currentRow(), -1);
    EXPECT_EQ(shown(), std::vector<QString>(std::begin(DefaultsShown), std::end(DefaultsShown)));
    click("EditBtn");
    click("DeleteBtn");
    EXPECT_TRUE(dialogs_.calls().empty());
    EXPECT_FALSE(window_->state().Modified);
    EXPECT_EQ(list()->rowCount(), 3);
}

TEST_F(RowEditing, AddAppendsTheNormalisedFieldsAndShowsTheNewRow)
{
    std::vector<StatRow> rows;
    for (int day = 1; day <= 30; ++day) {
        const std::string d = (day < 10 ? "0" : "") + std::to_string(day);
        rows.push_back(connectionRow(d + ".03.2004  20:00:00", "01:00:00", d + ".03.2004  21:00:00",
                                     "0.00", "0"));
    }
    startWith(rows);

    typeField("ConnectMask", QStringLiteral("15101010"));
    typeField("TimeMask", QStringLiteral("0053000"));
    typeField("MoneyMask", QStringLiteral("001250"));
    typeField("TrafficMask", QStringLiteral("001534"));
    click("AddBtn");

    ASSERT_EQ(list()->rowCount(), 31);
    EXPECT_EQ(rowTexts(30), (std::vector<QString>{
                                QStringLiteral("15.03.2004  10:10:10"), QStringLiteral("05:30:00"),
                                QStringLiteral("15.03.2004  15:40:10"), QStringLiteral("12.50"),
                                QStringLiteral("1534")}));
    EXPECT_EQ(list()->document()->row(30).imageIndex, -1);
    EXPECT_EQ(list()->currentRow(), 30);
    EXPECT_TRUE(window_->state().Modified);
    EXPECT_EQ(shown(), (std::vector<QString>{QStringLiteral("15.03.2004  10:10:10"),
                                             QStringLiteral("005:30:00"),
                                             QStringLiteral("15.03.2004  15:40:10"),
                                             QStringLiteral("0012.50"), QStringLiteral("001534")}));
    QScrollBar* scroll = list()->verticalScrollBar();
    EXPECT_GT(scroll->maximum(), 0);
    EXPECT_EQ(scroll->value(), scroll->maximum());
    EXPECT_TRUE(dialogs_.calls().empty());

    // Replace leaves the list where the user scrolled it, away from the row.
    scroll->setValue(0);
    typeField("TrafficMask", QStringLiteral("000777"));
    click("EditBtn");
    EXPECT_EQ(rowTexts(30)[4], QStringLiteral("777"));
    EXPECT_EQ(list()->currentRow(), 30);
    EXPECT_EQ(scroll->value(), 0);

    // Online time beyond a day is accepted, and the fields' blanks become zeros.
    typeField("TimeMask", QStringLiteral("1234500"));
    typeField("MoneyMask", QStringLiteral("000000"));
    typeField("TrafficMask", QStringLiteral("000000"));
    click("AddBtn");
    ASSERT_EQ(list()->rowCount(), 32);
    EXPECT_EQ(rowTexts(31)[1], QStringLiteral("123:45:00"));
    EXPECT_EQ(rowTexts(31)[3], QStringLiteral("0.00"));
    EXPECT_EQ(rowTexts(31)[4], QStringLiteral("0"));
}

TEST_F(RowEditing, AddAndReplaceRefuseRowsThatFailTheChecks)
{
    struct Case
    {
        const char* connect; // digits typed into the connect field
        const char* time;    // digits typed into the online-time field
        const char* message;
    };
    const Case cases[] = {
        {"00101010", "0010000",
         "В \"Подключено\" ДЕНЬ месяца указан неверно. Допустимое значение от 01 до 31."},
        {"32101010", "0010000",
         "В \"Подключено\" ДЕНЬ месяца указан неверно. Допустимое значение от 01 до 31."},
        {"15241010", "0010000",
         "В \"Подключено\" ЧАСЫ указаны неверно. Допустимое значение от 00 до 23."},
        {"15106010", "0010000",
         "В \"Подключено\" МИНУТЫ указаны неверно. Допустимое значение от 00 до 59."},
        {"15101060", "0010000",
         "В \"Подключено\" СЕКУНДЫ указаны неверно. Допустимое значение от 00 до 59."},
        {"15101010", "0056000",
         "В \"Время в сети\" МИНУТЫ указаны неверно. Допустимое значение от 00 до 59."},
        {"15101010", "0050060",
         "В \"Время в сети\" СЕКУНДЫ указаны неверно. Допустимое значение от 00 до 59."},
        // Only the first fault is reported.
        {"00241010", "0056000",
         "В \"Подключено\" ДЕНЬ месяца указан неверно. Допустимое значение от 01 до 31."},
    };
    startWith(marchRows());
    const std::vector<StatRow> before = list()->document()->rows();
    for (const char* command : {"AddBtn", "EditBtn"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(command) + " " + c.connect + " " + c.time);
            list()->setCurrentRow(1);
            typeField("ConnectMask", QString::fromLatin1(c.connect));
            typeField("TimeMask", QString::fromLatin1(c.time));
            const std::vector<QString> typed = shown();
            const std::size_t boxesBefore = dialogs_.messages().size();

            dialogs_.expectMessage(Button::Ok);
            click(command);
            ASSERT_EQ(dialogs_.messages().size(), boxesBefore + 1);
            const ScriptedDialogs::Call box = dialogs_.messages().back();
            EXPECT_EQ(box.caption, QString::fromUtf8("Ошибка..."));
            EXPECT_EQ(box.text, QString::fromUtf8(c.message));
            EXPECT_EQ(box.icon, Dialogs::Icon::Error);
            EXPECT_EQ(box.buttons, QList<Button>{Button::Ok});

            EXPECT_EQ(list()->rowCount(), 3);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(list()->document()->row(i).subItems,
                          before[static_cast<std::size_t>(i)].subItems);
            EXPECT_EQ(list()->currentRow(), 1);
            EXPECT_FALSE(window_->state().Modified);
            EXPECT_EQ(shown(), typed); // left for the user to correct
        }
    }
}

TEST_F(RowEditing, ReplaceOverwritesTheCurrentRowInPlace)
{
    std::vector<StatRow> rows = marchRows();
    rows[1].imageIndex = 7;
    startWith(rows);
    clickRow(1);

    typeField("TimeMask", QStringLiteral("0101500"));
    typeField("MoneyMask", QStringLiteral("000500"));
    click("EditBtn");

    ASSERT_EQ(list()->rowCount(), 3);
    EXPECT_EQ(rowTexts(1), (std::vector<QString>{QStringLiteral("08.03.2004  10:00:00"),
                                                 QStringLiteral("10:15:00"),
                                                 QStringLiteral("08.03.2004  20:15:00"),
                                                 QStringLiteral("5.00"), QStringLiteral("800")}));
    EXPECT_EQ(list()->document()->row(1).imageIndex, -1);
    EXPECT_EQ(list()->document()->row(0).caption, rows[0].caption);
    EXPECT_EQ(list()->document()->row(2).caption, rows[2].caption);
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_TRUE(window_->state().Modified);
    EXPECT_TRUE(dialogs_.calls().empty());
}

TEST_F(RowEditing, DeleteAsksAndMovesTheSelection)
{
    const QString question = QString::fromUtf8("Вы действительно хотите удалить выбранную строку?");
    const std::vector<StatRow> rows = marchRows();
    startWith(rows);

    // No keeps the row.
    clickRow(1);
    dialogs_.expectMessage(Button::No);
    click("DeleteBtn");
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    EXPECT_EQ(dialogs_.calls()[0].caption, QString::fromUtf8("Вопрос..."));
    EXPECT_EQ(dialogs_.calls()[0].text, question);
    EXPECT_EQ(dialogs_.calls()[0].icon, Dialogs::Icon::Question);
    EXPECT_EQ(dialogs_.calls()[0].buttons, (QList<Button>{Button::Yes, Button::No}));
    EXPECT_EQ(list()->rowCount(), 3);
    EXPECT_FALSE(window_->state().Modified);

    // Yes: the following row takes its place and fills the fields.
    dialogs_.expectMessage(Button::Yes);
    click("DeleteBtn");
    ASSERT_EQ(list()->rowCount(), 2);
    EXPECT_EQ(list()->document()->row(1).caption, rows[2].caption);
    EXPECT_EQ(list()->currentRow(), 1);
    EXPECT_EQ(shown()[0], QStringLiteral("09.03.2004  08:15:00"));
    EXPECT_TRUE(window_->state().Modified);

    // The last row: the new last row becomes current.
    dialogs_.expectMessage(Button::Yes);
    click("DeleteBtn");
    ASSERT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_EQ(shown()[0], QStringLiteral("07.03.2004  21:05:09"));
    EXPECT_EQ(shown()[2], QStringLiteral("07.03.2004  23:35:09"));

    // The only row: nothing left to select, the fields show the defaults.
    dialogs_.expectMessage(Button::Yes);
    click("DeleteBtn");
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_EQ(list()->currentRow(), -1);
    EXPECT_EQ(shown(), std::vector<QString>(std::begin(DefaultsShown), std::end(DefaultsShown)));
    EXPECT_TRUE(window_->state().Modified);
}

TEST_F(RowEditing, EnterPressesTheFocusedButtonButNotFromAField)
{
    startWith(marchRows());
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));

    // In a field Enter is no command.
    field("TimeMask")->setFocus();
    QTest::keyClick(field("TimeMask"), Qt::Key_Return);
    EXPECT_EQ(list()->rowCount(), 3);

    button("AddBtn")->setFocus();
    QTest::keyClick(button("AddBtn"), Qt::Key_Return);
    EXPECT_EQ(list()->rowCount(), 4);

    dialogs_.expectMessage(Button::No);
    button("DeleteBtn")->setFocus();
    QTest::keyClick(button("DeleteBtn"), Qt::Key_Enter);
    ASSERT_EQ(dialogs_.calls().size(), 1u);
    EXPECT_EQ(dialogs_.calls()[0].text,
              QString::fromUtf8("Вы действительно хотите удалить выбранную строку?"));
}

TEST_F(RowEditing, ARowWithMissingSubItemsFillsWhatItHasAndReportsTheRest)
{
    std::vector<StatRow> rows = marchRows();
    rows[1].subItems.resize(2);
    startWith(rows);
    const std::vector<QString> before = shown();

    dialogs_.expectMessage(Button::Ok);
    clickRow(1);
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("List index out of bounds (2)"));
    EXPECT_EQ(dialogs_.messages()[0].icon, Dialogs::Icon::Stop);
    EXPECT_EQ(dialogs_.messages()[0].caption, QStringLiteral("Редактор статистики Kronlog"));
    EXPECT_FALSE(window_->state().Filling);
    EXPECT_EQ(shown()[0], QStringLiteral("08.03.2004  10:00:00"));
    EXPECT_EQ(shown()[1], QStringLiteral("001:00:00"));
    EXPECT_EQ(shown()[2], QStringLiteral("09.03.2004  12:00:00"));
    EXPECT_EQ(shown()[3], before[3]);
    EXPECT_EQ(shown()[4], before[4]);

    // Replace completes the row to four sub-items, from what the fields show.
    typeField("TrafficMask", QStringLiteral("000042"));
    click("EditBtn");
    EXPECT_EQ(rowTexts(1), (std::vector<QString>{QStringLiteral("08.03.2004  10:00:00"),
                                                 QStringLiteral("01:00:00"),
                                                 QStringLiteral("09.03.2004  12:00:00"),
                                                 QStringLiteral("37.50"), QStringLiteral("42")}));
    EXPECT_TRUE(window_->state().Modified);
}

TEST_F(RowEditing, AShortFirstRowIsReportedOnceAndTheFileStillOpens)
{
    std::vector<StatRow> rows = marchRows();
    rows[0].subItems.clear();
    dialogs_.expectMessage(Button::Ok);
    startWith(rows);

    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].text, QStringLiteral("List index out of bounds (0)"));
    EXPECT_EQ(list()->rowCount(), 3);
    EXPECT_EQ(list()->currentRow(), 0);
    EXPECT_FALSE(window_->state().Modified);
    EXPECT_FALSE(window_->state().Filling);
    EXPECT_TRUE(button("AddBtn")->isEnabled());
    EXPECT_EQ(shown()[0], QStringLiteral("07.03.2004  21:05:09"));
    // Month and year are still frozen from the row's connect moment.
    typeFrom(field("ConnectMask"), 3, QStringLiteral("11"));
    EXPECT_EQ(field("ConnectMask")->displayText().mid(3, 7), QStringLiteral("03.2004"));
}

TEST_F(RowEditing, AnEmptyDocumentTakesMonthAndYearFromTheUserAndChecksThem)
{
    start(writeBytes(QStringLiteral("empty.data"), "LVF"));
    const QString untouched = shown()[2];

    // Day and month typed into the free field: no box on the way, and the disconnect field
    // stays as it is while the date cannot be formed (month 00, then 13).
    typeField("ConnectMask", QStringLiteral("15"));
    EXPECT_EQ(shown()[2], untouched);
    typeFrom(field("ConnectMask"), 3, QStringLiteral("1"));
    const QString monthOne = shown()[2];
    typeFrom(field("ConnectMask"), 4, QStringLiteral("3"));
    EXPECT_EQ(shown()[0], QStringLiteral("15.13.2000  00:00:00"));
    EXPECT_EQ(shown()[2], monthOne);
    EXPECT_TRUE(dialogs_.calls().empty());

    const char* const monthMessage = "Неверный месяц в поле \"Подключено\"";
    for (const char* month : {"13", "00"}) {
        SCOPED_TRACE(month);
        typeFrom(field("ConnectMask"), 3, QString::fromLatin1(month));
        dialogs_.expectMessage(Button::Ok);
        click("AddBtn");
        const ScriptedDialogs::Call box = dialogs_.messages().back();
        EXPECT_EQ(box.caption, QString::fromUtf8("Ошибка..."));
        EXPECT_EQ(box.text, QString::fromUtf8(monthMessage));
        EXPECT_EQ(box.icon, Dialogs::Icon::Error);
        EXPECT_EQ(list()->rowCount(), 0);
        EXPECT_FALSE(window_->state().Modified);
    }

    // A real month: the row goes in, and its date forms the disconnect moment.
    typeFrom(field("ConnectMask"), 3, QStringLiteral("04"));
    typeField("TimeMask", QStringLiteral("0013000"));
    EXPECT_EQ(shown()[2], QStringLiteral("15.04.2000  01:30:00"));
    click("AddBtn");
    ASSERT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(rowTexts(0)[0], QStringLiteral("15.04.2000  00:00:00"));

    // Replace checks the same.
    typeFrom(field("ConnectMask"), 3, QStringLiteral("13"));
    dialogs_.expectMessage(Button::Ok);
    click("EditBtn");
    EXPECT_EQ(dialogs_.messages().back().text, QString::fromUtf8(monthMessage));
    EXPECT_EQ(rowTexts(0)[0], QStringLiteral("15.04.2000  00:00:00"));
    EXPECT_EQ(dialogs_.messages().size(), 3u);
}

TEST_F(RowEditing, AddRefusesTheRowTheFileCouldNotHold)
{
    std::vector<StatRow> rows(65535, marchRows()[0]);
    startWith(rows);
    ASSERT_EQ(list()->rowCount(), 65535);

    dialogs_.expectMessage(Button::Ok);
    click("AddBtn");
    ASSERT_EQ(dialogs_.messages().size(), 1u);
    EXPECT_EQ(dialogs_.messages()[0].caption, QString::fromUtf8("Ошибка..."));
    EXPECT_EQ(dialogs_.messages()[0].text,
              QString::fromUtf8(
                  "Строка не добавлена: в файле статистики помещается не более 65535 строк."));
    EXPECT_EQ(list()->rowCount(), 65535);
    EXPECT_FALSE(window_->state().Modified);

    // One row fewer: Add works again.
    dialogs_.expectMessage(Button::Yes);
    click("DeleteBtn");
    click("AddBtn");
    EXPECT_EQ(list()->rowCount(), 65535);
    EXPECT_EQ(dialogs_.messages().size(), 2u);
}

} // namespace
