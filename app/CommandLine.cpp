#include "app/CommandLine.h"

#include "about/BuildSettings.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

struct QtOption
{
    const char* name;
    const char* value; // the value's name, or nullptr for a flag
    const char* description;
};

// What QGuiApplication and QApplication take from the command line. Qt describes them only
// once its windowing has started, which needs a display; these are the program's own words.
const QtOption QtOptions[] = {
    {"platform", QT_TRANSLATE_NOOP("CommandLine", "имя"),
     QT_TRANSLATE_NOOP("CommandLine", "Модуль платформы Qt: xcb, wayland, offscreen и другие.")},
    {"platformpluginpath", QT_TRANSLATE_NOOP("CommandLine", "папка"),
     QT_TRANSLATE_NOOP("CommandLine", "Папка, в которой искать модули платформы.")},
    {"platformtheme", QT_TRANSLATE_NOOP("CommandLine", "имя"),
     QT_TRANSLATE_NOOP("CommandLine", "Тема платформы.")},
    {"plugin", QT_TRANSLATE_NOOP("CommandLine", "имя"),
     QT_TRANSLATE_NOOP("CommandLine", "Загрузить ещё один модуль Qt, например для ввода.")},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("CommandLine", "место"),
     QT_TRANSLATE_NOOP("CommandLine", "Размер и место главного окна: ШИРИНАxВЫСОТА+X+Y.")},
    {"qwindowicon", QT_TRANSLATE_NOOP("CommandLine", "файл"),
     QT_TRANSLATE_NOOP("CommandLine", "Значок окон.")},
    {"qwindowtitle", QT_TRANSLATE_NOOP("CommandLine", "заголовок"),
     QT_TRANSLATE_NOOP("CommandLine", "Заголовок главного окна.")},
    {"session", QT_TRANSLATE_NOOP("CommandLine", "имя"),
     QT_TRANSLATE_NOOP("CommandLine", "Восстановить сеанс с этим именем.")},
    {"display", QT_TRANSLATE_NOOP("CommandLine", "экран"),
     QT_TRANSLATE_NOOP("CommandLine", "Экран X11, на котором открыть окна.")},
    {"style", QT_TRANSLATE_NOOP("CommandLine", "стиль"),
     QT_TRANSLATE_NOOP("CommandLine", "Стиль элементов окна: Fusion, Windows и другие.")},
    {"stylesheet", QT_TRANSLATE_NOOP("CommandLine", "файл"),
     QT_TRANSLATE_NOOP("CommandLine", "Таблица стилей Qt для окон.")},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Расположить окна справа налево.")},
    {"widgetcount", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "При выходе сообщить, сколько элементов окна осталось.")},
    {"nograb", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Никогда не захватывать мышь и клавиатуру.")},
    {"dograb", nullptr,
     QT_TRANSLATE_NOOP("CommandLine", "Захватывать мышь и клавиатуру и под отладчиком.")},
    {"sync", nullptr, QT_TRANSLATE_NOOP("CommandLine", "Обращаться к X11 синхронно, для отладки.")},
};

QString translated(const char* text)
{
    return CommandLine::tr(text);
}

// The editor's options; Qt's are known too, but listed only in the help of all options.
void describe(QCommandLineParser& parser, bool showQtOptions)
{
    parser.setApplicationDescription(CommandLine::tr("Редактор статистики Kronlog."));
    // Qt's options are single-dash words (-platform xcb), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        CommandLine::tr("файл"),
        CommandLine::tr("Файл статистики, который открыть при запуске; E (или e) просит "
                        "запущенный Редактор завершиться."),
        CommandLine::tr("[файл|E]"));

    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name), translated(qt.description));
        if (qt.value)
            option.setValueName(translated(qt.value));
        if (!showQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

} // namespace

CommandLine::Parsed CommandLine::parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser, false);
    Parsed parsed;
    if (!parser.parse(arguments)) {
        parsed.action = Action::Fail;
        parsed.error = parser.errorText();
        return parsed;
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        parsed.action = Action::ShowHelpAll;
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
    describe(parser, false);
    return parser.helpText();
}

QString CommandLine::helpAllText()
{
    QCommandLineParser parser;
    describe(parser, true);
    return parser.helpText();
}

QString CommandLine::versionText()
{
    return QStringLiteral("ledgerix %1").arg(QString::fromUtf8(BuildSettings::FileVersion));
}
