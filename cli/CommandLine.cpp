#include "cli/CommandLine.h"

#include "cli/CliText.h"
#include "cli/HelpTexts.h"

#include <algorithm>
#include <iterator>
#include <optional>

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

Invocation printed(std::string text)
{
    Invocation invocation;
    invocation.action = Invocation::Action::Print;
    invocation.text = std::move(text);
    return invocation;
}

Invocation wrongUsage(CliCommand command, const QString& reason)
{
    Invocation invocation;
    invocation.command = command;
    invocation.text = reason.toStdString();
    return invocation;
}

// A value out of a fixed list.
template <typename T, std::size_t N>
bool choose(const QString& value, const std::pair<QString, T> (&choices)[N], T& chosen)
{
    for (const auto& [name, choice] : choices) {
        if (value == name) {
            chosen = choice;
            return true;
        }
    }
    return false;
}

// The options after a command, as the command takes them: --name VALUE, --name=VALUE, -o VALUE
// or -oVALUE; "--" ends them; anything else is a file.
struct Options
{
    bool help = false;
    bool force = false;
    std::optional<QString> by, monthStart, format, output;
    QStringList files;

    // Nothing, or why the arguments are wrong.
    std::optional<QString> read(CliCommand command, const QStringList& arguments)
    {
        const bool summary = command == CliCommand::Summary;
        const bool exporting = command == CliCommand::Export;
        const bool writes = exporting || command == CliCommand::Import;
        struct Option
        {
            QString name;                  // as typed without its value, "-o" or "--output"
            bool taken;                    // by this command
            std::optional<QString>* value; // nullptr for a flag
            bool* flag;
        };
        const Option known[] = {
            {u"-h"_s, true, nullptr, &help},
            {u"--help"_s, true, nullptr, &help},
            {u"--by"_s, summary, &by, nullptr},
            {u"--month-start"_s, summary, &monthStart, nullptr},
            {u"--format"_s, summary || exporting, &format, nullptr},
            {u"-o"_s, writes, &output, nullptr},
            {u"--output"_s, writes, &output, nullptr},
            {u"--force"_s, writes, nullptr, &force},
        };
        bool onlyFiles = false;
        for (qsizetype i = 0; i < arguments.size(); ++i) {
            const QString& argument = arguments[i];
            if (onlyFiles || argument.size() < 2 || !argument.startsWith(u'-')) {
                files << argument;
                continue;
            }
            if (argument == u"--"_s) {
                onlyFiles = true;
                continue;
            }
            const bool isLong = argument.startsWith(u"--"_s);
            const qsizetype equals = isLong ? argument.indexOf(u'=') : -1;
            const QString name = isLong ? argument.left(equals) : argument.left(2);
            std::optional<QString> attached;
            if (equals >= 0)
                attached = argument.mid(equals + 1);
            else if (!isLong && argument.size() > 2)
                attached = argument.mid(2);
            const auto option = std::find_if(std::begin(known), std::end(known),
                                             [&](const Option& o) { return o.name == name; });
            if (option == std::end(known) || !option->taken ||
                (attached && !isLong && !option->value))
                return CliText::tr("неизвестный параметр «%1»").arg(isLong ? name : argument);
            if (!option->value) {
                if (attached)
                    return CliText::tr("%1 не принимает значения").arg(name);
                *option->flag = true;
                continue;
            }
            if (!attached) {
                if (i + 1 == arguments.size())
                    return CliText::tr("%1 требует значения").arg(name);
                attached = arguments[++i];
            }
            *option->value = attached;
        }
        return std::nullopt;
    }
};

bool readMonthStart(const QString& value, int& day)
{
    bool digits = !value.isEmpty() && value.size() <= 2;
    for (const QChar ch : value)
        digits = digits && ch >= u'0' && ch <= u'9';
    day = digits ? value.toInt() : 0;
    return day >= FirstBillingStartDay && day <= LastBillingStartDay;
}

CliCommand commandNamed(const QString& name)
{
    for (const CommandEntry& entry : Commands)
        if (entry.name == name)
            return entry.command;
    return CliCommand::None;
}

// "help COMMAND": that command's help; "help" alone: the program's.
Invocation helpOf(const QStringList& rest)
{
    if (rest.isEmpty())
        return printed(programHelp());
    if (rest.size() > 1) {
        return wrongUsage(CliCommand::None,
                          CliText::tr("нужна одна КОМАНДА, а не ещё и «%1»").arg(rest[1]));
    }
    const CliCommand command = commandNamed(rest[0]);
    if (command == CliCommand::None)
        return wrongUsage(CliCommand::None, CliText::tr("неизвестная команда «%1»").arg(rest[0]));
    return printed(commandHelp(command));
}

} // namespace

QString commandName(CliCommand command)
{
    for (const CommandEntry& entry : Commands)
        if (entry.command == command)
            return entry.name;
    return {};
}

Invocation parseCommandLine(const QStringList& arguments)
{
    if (arguments.size() < 2)
        return wrongUsage(CliCommand::None, CliText::tr("не указана команда"));
    const QString& first = arguments[1];
    if (first == u"-h"_s || first == u"--help"_s)
        return printed(programHelp());
    if (first == u"-v"_s || first == u"--version"_s)
        return printed(versionText());
    if (first == u"help"_s)
        return helpOf(arguments.mid(2));
    const CliCommand command = commandNamed(first);
    if (command == CliCommand::None) {
        return wrongUsage(CliCommand::None,
                          first.startsWith(u'-')
                              ? CliText::tr("неизвестный параметр «%1»").arg(first)
                              : CliText::tr("неизвестная команда «%1»").arg(first));
    }

    Options options;
    if (const std::optional<QString> wrong = options.read(command, arguments.mid(2)))
        return wrongUsage(command, *wrong);
    if (options.help)
        return printed(commandHelp(command));

    Invocation invocation;
    invocation.action = Invocation::Action::Run;
    invocation.command = command;
    const bool import = command == CliCommand::Import;
    if (options.files.isEmpty()) {
        return wrongUsage(command,
                          import ? CliText::tr("не указан ВХОД") : CliText::tr("не указан ФАЙЛ"));
    }
    if (options.files.size() > 1) {
        return wrongUsage(command, (import ? CliText::tr("нужен один ВХОД, а не ещё и «%1»")
                                           : CliText::tr("нужен один ФАЙЛ, а не ещё и «%1»"))
                                       .arg(options.files[1]));
    }
    invocation.file = options.files[0];

    if (command == CliCommand::Summary) {
        const std::pair<QString, PeriodKind> periods[] = {{u"month"_s, PeriodKind::Month},
                                                          {u"day"_s, PeriodKind::Day},
                                                          {u"year"_s, PeriodKind::Year}};
        if (options.by && !choose(*options.by, periods, invocation.by)) {
            return wrongUsage(
                command,
                CliText::tr("--by принимает day, month или year, а не «%1»").arg(*options.by));
        }
        if (options.monthStart && !readMonthStart(*options.monthStart, invocation.monthStart)) {
            return wrongUsage(command,
                              CliText::tr("--month-start принимает число от 1 до 28, а не «%1»")
                                  .arg(*options.monthStart));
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
        if (options.format &&
            !(summary ? choose(*options.format, summaryFormats, invocation.format)
                      : choose(*options.format, exportFormats, invocation.format))) {
            return wrongUsage(
                command, (summary ? CliText::tr("--format принимает text, json или csv, а не «%1»")
                                  : CliText::tr("--format принимает csv или json, а не «%1»"))
                             .arg(*options.format));
        }
    }
    if (command == CliCommand::Export || command == CliCommand::Import) {
        invocation.output = options.output.value_or(QString());
        invocation.force = options.force;
        if (options.output && invocation.output.isEmpty())
            return wrongUsage(command, CliText::tr("-o требует имени файла"));
        if (import && invocation.output.isEmpty())
            return wrongUsage(command, CliText::tr("не указан -o ФАЙЛ.data"));
    }
    return invocation;
}
