#include "app/CommandLine.h"

#include "about/BuildSettings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QString::fromUtf8("Редактор статистики Kronlog."));
    // Qt's options are single-dash words (-platform xcb), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QString::fromUtf8("файл"),
        QString::fromUtf8("Файл статистики, который открыть при запуске; E (или e) просит "
                          "запущенный Редактор завершиться."),
        QString::fromUtf8("[файл|E]"));

    // What QGuiApplication and QApplication take from the command line.
    const char* const withValue[] = {
        "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
        "qwindowicon", "qwindowtitle",       "session",       "display", "style",
        "stylesheet"};
    const char* const flags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
    for (const char* name : withValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : flags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

CommandLine::Parsed CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    Parsed parsed;
    if (!parser.parse(arguments)) {
        parsed.action = Action::Fail;
        parsed.error = parser.errorText();
        return parsed;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        parsed.action = Action::ShowHelp;
        return parsed;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        parsed.action = Action::ShowVersion;
        return parsed;
    }
    const QStringList positional = parser.positionalArguments();
    if (!positional.isEmpty())
        parsed.firstArgument = positional.constFirst();
    return parsed;
}

QString CommandLine::helpText()
{
    QCommandLineParser parser;
    describe(parser);
    return parser.helpText();
}

QString CommandLine::versionText()
{
    return QStringLiteral("ledgerix %1").arg(QString::fromUtf8(BuildSettings::FileVersion));
}
