#include "cli/CommandLine.h"

#include "cli/HelpTexts.h"

#include <QCommandLineParser>

using namespace Qt::StringLiterals;

namespace {

struct CommandEntry
{
    QString name;
    CliCommand command;
};

const CommandEntry Commands[] = {
    {u"summary"_s, CliCommand::Summary},
    {u"export"_s, CliCommand::Export},
    {u"import"_s, CliCommand::Import},
    {u"check"_s, CliCommand::Check},
};

Invocation Printed(std::string text)
{
    Invocation invocation;
    invocation.action = Invocation::Action::Print;
    invocation.text = std::move(text);
    return invocation;
}

Invocation WrongUsage(CliCommand command, const QString& reason)
{
    Invocation invocation;
    invocation.command = command;
    invocation.text = reason.toStdString();
    return invocation;
}

// A value out of a fixed list.
template <typename T, std::size_t N>
bool Choose(const QString& value, const std::pair<QString, T> (&choices)[N], T& chosen)
{
    for (const auto& [name, choice] : choices) {
        if (value == name) {
            chosen = choice;
            return true;
        }
    }
    return false;
}

bool ReadMonthStart(const QString& value, int& day)
{
    bool digits = !value.isEmpty() && value.size() <= 2;
    for (const QChar ch : value) {
        digits = digits && ch >= u'0' && ch <= u'9';
    }
    day = digits ? value.toInt() : 0;
    return day >= FirstBillingStartDay && day <= LastBillingStartDay;
}

} // namespace

QString CommandName(CliCommand command)
{
    for (const CommandEntry& entry : Commands) {
        if (entry.command == command) {
            return entry.name;
        }
    }
    return {};
}

Invocation ParseCommandLine(const QStringList& arguments)
{
    if (arguments.size() < 2) {
        return WrongUsage(CliCommand::None, u"a command is missing"_s);
    }
    const QString& first = arguments[1];
    if (first == u"-h"_s || first == u"--help"_s) {
        return Printed(ProgramHelp());
    }
    if (first == u"--version"_s) {
        return Printed(VersionText());
    }
    CliCommand command = CliCommand::None;
    for (const CommandEntry& entry : Commands) {
        if (entry.name == first) {
            command = entry.command;
        }
    }
    if (command == CliCommand::None) {
        return WrongUsage(CliCommand::None, first.startsWith(u'-')
                                                ? u"unknown option '%1'"_s.arg(first)
                                                : u"unknown command '%1'"_s.arg(first));
    }

    QCommandLineParser parser;
    const QCommandLineOption help({u"h"_s, u"help"_s}, {});
    const QCommandLineOption by(u"by"_s, {}, u"period"_s);
    const QCommandLineOption monthStart(u"month-start"_s, {}, u"day"_s);
    const QCommandLineOption format(u"format"_s, {}, u"format"_s);
    const QCommandLineOption output({u"o"_s, u"output"_s}, {}, u"file"_s);
    const QCommandLineOption force(u"force"_s, {});
    parser.addOption(help);
    if (command == CliCommand::Summary) {
        parser.addOptions({by, monthStart, format});
    } else if (command == CliCommand::Export) {
        parser.addOptions({format, output, force});
    } else if (command == CliCommand::Import) {
        parser.addOptions({output, force});
    }
    // The parser takes the first argument for the program's name.
    QStringList rest = arguments.mid(2);
    rest.prepend(arguments[0]);
    if (!parser.parse(rest)) {
        return WrongUsage(command, parser.errorText());
    }
    if (parser.isSet(help)) {
        return Printed(CommandHelp(command));
    }

    Invocation invocation;
    invocation.action = Invocation::Action::Run;
    invocation.command = command;
    const QStringList files = parser.positionalArguments();
    const QString fileName = command == CliCommand::Import ? u"IN"_s : u"FILE"_s;
    if (files.isEmpty()) {
        return WrongUsage(command, u"%1 is missing"_s.arg(fileName));
    }
    if (files.size() > 1) {
        return WrongUsage(command, u"one %1 only, not also '%2'"_s.arg(fileName, files[1]));
    }
    invocation.file = files[0];

    if (command == CliCommand::Summary) {
        const std::pair<QString, PeriodKind> periods[] = {{u"month"_s, PeriodKind::Month},
                                                          {u"day"_s, PeriodKind::Day},
                                                          {u"year"_s, PeriodKind::Year}};
        if (parser.isSet(by) && !Choose(parser.value(by), periods, invocation.by)) {
            return WrongUsage(command,
                              u"--by takes day, month or year, not '%1'"_s.arg(parser.value(by)));
        }
        if (parser.isSet(monthStart) &&
            !ReadMonthStart(parser.value(monthStart), invocation.monthStart)) {
            return WrongUsage(command, u"--month-start takes a day from 1 to 28, not '%1'"_s.arg(
                                           parser.value(monthStart)));
        }
    }
    if (command == CliCommand::Summary || command == CliCommand::Export) {
        const std::pair<QString, OutputFormat> summaryFormats[] = {{u"text"_s, OutputFormat::Text},
                                                                   {u"json"_s, OutputFormat::Json},
                                                                   {u"csv"_s, OutputFormat::Csv}};
        const std::pair<QString, OutputFormat> exportFormats[] = {{u"csv"_s, OutputFormat::Csv},
                                                                  {u"json"_s, OutputFormat::Json}};
        const bool summary = command == CliCommand::Summary;
        invocation.format = summary ? OutputFormat::Text : OutputFormat::Csv;
        if (parser.isSet(format) &&
            !(summary ? Choose(parser.value(format), summaryFormats, invocation.format)
                      : Choose(parser.value(format), exportFormats, invocation.format))) {
            return WrongUsage(command, u"--format takes %1, not '%2'"_s.arg(
                                           summary ? u"text, json or csv"_s : u"csv or json"_s,
                                           parser.value(format)));
        }
    }
    if (command == CliCommand::Export || command == CliCommand::Import) {
        invocation.output = parser.value(output);
        invocation.force = parser.isSet(force);
        if (parser.isSet(output) && invocation.output.isEmpty()) {
            return WrongUsage(command, u"-o needs a file name"_s);
        }
        if (command == CliCommand::Import && invocation.output.isEmpty()) {
            return WrongUsage(command, u"-o FILE.data is missing"_s);
        }
    }
    return invocation;
}
