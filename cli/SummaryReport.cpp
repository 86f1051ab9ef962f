#include "cli/SummaryReport.h"

#include "cli/CliText.h"
#include "language/Catalogue.h"
#include "ledger/Amounts.h"
#include "ledger/JsonText.h"
#include "ledger/PeriodTotalsBuilder.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t Columns = 5;
using Line = std::array<std::string, Columns>;

// The digits of a figure grouped by thousands as the run's language writes them: "617,634" in
// English, "617 634" in Russian, whose payments also take a decimal comma.
class Figures
{
public:
    Figures()
        : locale_(Catalogue::current() == Language::English ? QLocale::English : QLocale::Russian)
    {}

    std::string count(std::int64_t value) const
    {
        return locale_.toString(static_cast<qlonglong>(value)).toStdString();
    }

    std::string money(std::int64_t cents) const
    {
        const QString fraction = u"%1"_s.arg(cents % 100, 2, 10, QChar(u'0'));
        return (locale_.toString(static_cast<qlonglong>(cents / 100)) + locale_.decimalPoint() +
                fraction)
            .toStdString();
    }

private:
    QLocale locale_;
};

Line textLine(const std::string& name, const Totals& totals, const Figures& figures)
{
    return {name, figures.count(totals.connections), durationText(totals.onlineSeconds),
            figures.money(totals.paymentCents), figures.count(totals.trafficKb)};
}

// Columns on a terminal: one a character, whatever its UTF-8 length.
std::size_t width(const std::string& text)
{
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(),
        [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

std::string dateText(const CalendarDay& day)
{
    return periodOf(day, PeriodKind::Day).name();
}

std::string byName(PeriodKind kind)
{
    switch (kind) {
    case PeriodKind::Day:
        return "day";
    case PeriodKind::Month:
        return "month";
    case PeriodKind::Year:
        break;
    }
    return "year";
}

std::string jsonTotals(const Totals& totals)
{
    return "\"connections\": " + std::to_string(totals.connections) +
           ", \"online_seconds\": " + std::to_string(totals.onlineSeconds) +
           ", \"payment_cents\": " + std::to_string(totals.paymentCents) +
           ", \"traffic_kb\": " + std::to_string(totals.trafficKb);
}

std::string csvLine(const std::string& name, const Totals& totals)
{
    return name + "," + std::to_string(totals.connections) + "," +
           std::to_string(totals.onlineSeconds) + "," + std::to_string(totals.paymentCents) + "," +
           std::to_string(totals.trafficKb) + "\r\n";
}

// A JSON array, one item a line.
std::string jsonList(const std::vector<std::string>& items)
{
    if (items.empty())
        return "[]";
    std::string out = "[\n";
    for (std::size_t i = 0; i < items.size(); ++i)
        out += "    " + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    return out + "  ]";
}

} // namespace

SummaryReport makeSummary(const RowSource& rows, PeriodKind by, int monthStart)
{
    // Totals need no list of sessions and no derived disconnect moments.
    PeriodTotalsBuilder builder(by, monthStart);
    SummaryReport report;
    report.unreadable =
        readEachSession(rows, false, [&](const Session& session) { builder.add(session); });
    report.by = by;
    report.monthStart = monthStart;
    report.periods = builder.periods();
    report.total = builder.total();
    return report;
}

std::string summaryText(const SummaryReport& report)
{
    const Figures figures;
    std::vector<Line> lines = {
        {CliText::utf8(CliText::tr("период")), CliText::utf8(CliText::tr("подключений")),
         CliText::utf8(CliText::tr("в сети")), CliText::utf8(CliText::tr("оплата")),
         CliText::utf8(CliText::tr("трафик, кБ"))}};
    for (const PeriodTotals& period : report.periods)
        lines.push_back(textLine(period.period.name(), period.totals, figures));
    lines.push_back(textLine(CliText::utf8(CliText::tr("итого")), report.total, figures));

    std::array<std::size_t, Columns> widths{};
    for (const Line& line : lines)
        for (std::size_t c = 0; c < Columns; ++c)
            widths[c] = std::max(widths[c], width(line[c]));
    // The period is left-aligned, the numbers right-aligned.
    const auto format = [&](const Line& line) {
        std::string out;
        for (std::size_t c = 0; c < Columns; ++c) {
            const std::string pad(widths[c] - width(line[c]), ' ');
            out += c == 0 ? line[c] + pad : "  " + pad + line[c];
        }
        return out + "\n";
    };
    std::string rule;
    for (std::size_t c = 0; c < Columns; ++c)
        rule += (c == 0 ? "" : "  ") + std::string(widths[c], '-');
    rule += "\n";

    std::string out = format(lines.front()) + rule;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        out += format(lines[i]);
    return out + rule + format(lines.back());
}

std::string summaryJson(const SummaryReport& report)
{
    std::vector<std::string> periods;
    for (const PeriodTotals& p : report.periods) {
        periods.push_back("{\"period\": \"" + p.period.name() + "\", \"first\": \"" +
                          dateText(p.period.first()) + "\", \"last\": \"" +
                          dateText(p.period.last()) + "\", " + jsonTotals(p.totals) + "}");
    }
    std::vector<std::string> unreadable;
    for (const UnreadableRow& row : report.unreadable) {
        std::string item = "{\"row\": " + std::to_string(row.row) + ", \"reason\": ";
        appendJsonString(item, row.reason);
        unreadable.push_back(item + "}");
    }
    return "{\n  \"by\": \"" + byName(report.by) +
           "\",\n  \"month_start\": " + std::to_string(report.monthStart) +
           ",\n  \"periods\": " + jsonList(periods) + ",\n  \"total\": {" +
           jsonTotals(report.total) + "},\n  \"unreadable_rows\": " + jsonList(unreadable) +
           "\n}\n";
}

std::string summaryCsv(const SummaryReport& report)
{
    std::string out = "period,connections,online_seconds,payment_cents,traffic_kb\r\n";
    for (const PeriodTotals& p : report.periods)
        out += csvLine(p.period.name(), p.totals);
    return out + csvLine("total", report.total);
}
