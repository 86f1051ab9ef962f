#include "editor/GoToDate.h"

#include "controls/Dialogs.h"
#include "document/StatDocument.h"
#include "editor/DocumentSearch.h"
#include "editor/ModalScope.h"
#include "language/CoreMessages.h"
#include "rules/DecimalText.h"
#include "rules/FieldRules.h"
#include "rules/Messages.h"

using namespace Qt::StringLiterals;

namespace {

const char* const Caption = QT_TRANSLATE_NOOP("GoToDate", "Переход к дате");
const char* const Prompt = QT_TRANSLATE_NOOP("GoToDate", "&Дата (дд.мм.гггг):");
// The date part of the connect field's mask, year from 2000 as there.
const QString DateMask = u"!90.00.2000;1;0"_s;
const char* const DateDayMessage = QT_TRANSLATE_NOOP(
    "GoToDate", "В дате ДЕНЬ месяца указан неверно. Допустимое значение от 01 до %1.");
const char* const DateMonthMessage =
    QT_TRANSLATE_NOOP("GoToDate", "В дате МЕСЯЦ указан неверно. Допустимое значение от 01 до 12.");
const char* const EarlierOnly = QT_TRANSLATE_NOOP(
    "GoToDate",
    "Подключений с %1 и позже в файле нет: выбрано последнее подключение до этой даты.");
const char* const NoRows = QT_TRANSLATE_NOOP("GoToDate", "В файле нет подключений.");
const char* const NoDatedRows = QT_TRANSLATE_NOOP(
    "GoToDate", "Ни у одного подключения в файле нет даты, которую можно прочесть.");

constexpr std::size_t DateLength = 10;

// The date of row `row`'s connect text, as the dialog shows it; empty when it does not read.
QString dateOfRow(const StatDocument& document, int row)
{
    if (row < 0 || row >= document.rowCount())
        return {};
    const std::string_view connect = document.text(row, 0);
    if (!connectDate(connect))
        return {};
    return QString::fromLatin1(connect.substr(0, DateLength));
}

} // namespace

GoToDate::GoToDate(QWidget* window, int& modalDepth) : window_(window), modalDepth_(modalDepth) {}

std::optional<int> GoToDate::run(const StatDocument& document, int current)
{
    Dialogs::DateOptions options{tr(Caption), tr(Prompt), DateMask, dateOfRow(document, current)};
    if (options.text.isEmpty())
        options.text = dateOfRow(document, 0);
    std::optional<CalendarDay> day;
    while (!day) {
        std::optional<QString> typed;
        {
            ModalScope modal(modalDepth_);
            typed = Dialogs::instance().date(window_, options);
        }
        if (!typed)
            return std::nullopt;
        // Read back, untyped positions are blanks: as in the connect field, they are zeros.
        const std::string date = ZeroBlanks(typed->toStdString());
        options.text = QString::fromStdString(date);
        const std::optional<int> month = ReadDecimal(date, 4, 5);
        const std::optional<int> year = ReadDecimal(date, 7, 10);
        if (!month || !year || *month < 1 || *month > 12) {
            tell(CoreMessages::ruleText(ErrorCaption), tr(DateMonthMessage), true);
            continue;
        }
        day = connectDate(date);
        if (!day)
            tell(CoreMessages::ruleText(ErrorCaption),
                 tr(DateDayMessage).arg(DaysInMonth(*month, *year)), true);
    }

    const std::optional<DateHit> hit = DocumentSearch::findDate(document, *day);
    if (!hit) {
        tell(tr(Caption), document.rowCount() == 0 ? tr(NoRows) : tr(NoDatedRows), false);
        return std::nullopt;
    }
    if (hit->before)
        tell(tr(Caption), tr(EarlierOnly).arg(options.text), false);
    return static_cast<int>(hit->row);
}

void GoToDate::tell(const QString& caption, const QString& text, bool error)
{
    ModalScope modal(modalDepth_);
    Dialogs::instance().message(window_, caption, text,
                                error ? Dialogs::Icon::Error : Dialogs::Icon::Information,
                                {Dialogs::Button::Ok}, Dialogs::Button::Ok);
}
