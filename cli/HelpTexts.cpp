#include "cli/HelpTexts.h"

#include "cli/CliText.h"

std::string programHelp()
{
    return CliText::utf8(CliText::tr(
        "Использование: ledgerix-cli КОМАНДА [ПАРАМЕТРЫ]\n"
        "Итоги, проверка и экспорт файлов статистики Kronlog (.data).\n"
        "\n"
        "Команды:\n"
        "  summary ФАЙЛ         подключения, время в сети, оплата и трафик по периодам\n"
        "  export ФАЙЛ          строки в виде CSV или JSON\n"
        "  import ВХОД -o ФАЙЛ  файл статистики из экспорта (CSV или JSON)\n"
        "  check ФАЙЛ           формат файла и поля каждой строки\n"
        "  help КОМАНДА         справка по команде\n"
        "\n"
        "Параметры:\n"
        "  -h, --help           эта справка\n"
        "  -v, --version        версия программы\n"
        "\n"
        "Программа пишет по-английски, а если язык сообщений (LANGUAGE, LC_ALL,\n"
        "LC_MESSAGES, LANG) русский, то по-русски.\n"
        "Коды выхода: 0 — сделано, всё в порядке; 1 — файл не читается или отвергнут,\n"
        "строки пропущены или есть замечания; 2 — неверный вызов.\n"));
}

std::string commandHelp(CliCommand command)
{
    switch (command) {
    case CliCommand::Summary:
        return CliText::utf8(CliText::tr(
            "Использование: ledgerix-cli summary ФАЙЛ [--by day|month|year]\n"
            "                 [--month-start ДЕНЬ] [--format text|json|csv]\n"
            "Подключения, время в сети, оплата и трафик по периодам, от старых к новым, и\n"
            "их итог. Нечитаемые строки пропускаются и называются в stderr (код 1).\n"
            "\n"
            "  --by ПЕРИОД          день (day, 2004-03-07), месяц (month, 2004-03, так по\n"
            "                       умолчанию) или год (year, 2004)\n"
            "  --month-start ДЕНЬ   месяц идёт с этого числа (1–28) до числа перед ним\n"
            "                       в следующем месяце и назван по месяцу начала;\n"
            "                       по умолчанию 1\n"
            "  --format ФОРМА       text (таблица, так по умолчанию), json или csv\n"
            "  -h, --help           эта справка\n"));
    case CliCommand::Export:
        return CliText::utf8(CliText::tr(
            "Использование: ledgerix-cli export ФАЙЛ [--format csv|json]\n"
            "                 [-o ВЫХОД [--force]]\n"
            "Строки в виде текста UTF-8.\n"
            "  csv: по RFC 4180, заголовок connect,online,disconnect,payment,traffic и по\n"
            "       строке на строку файла с пятью её текстами как есть; у строк другого\n"
            "       вида теряется то, что CSV не держит, и они называются в stderr (код 1)\n"
            "  json: массив {\"caption\", \"subItems\", \"imageIndex\"}, где все строки\n"
            "       целиком\n"
            "\n"
            "  --format ФОРМА       csv (так по умолчанию) или json\n"
            "  -o, --output ВЫХОД   записать новый файл ВЫХОД вместо stdout\n"
            "  --force              заменить ВЫХОД, если он есть\n"
            "  -h, --help           эта справка\n"));
    case CliCommand::Import:
        return CliText::utf8(CliText::tr(
            "Использование: ledgerix-cli import ВХОД -o ФАЙЛ.data [--force]\n"
            "Файл статистики из экспорта, вид которого узнаётся по содержимому. JSON\n"
            "возвращается в точности и должен быть в виде экспорта: ключ дважды или ключ\n"
            "с другим именем отвергается с номером записи. CSV проверяется строка за\n"
            "строкой, как редактор проверяет новую строку; отвергнутая строка называется\n"
            "по номеру, и тогда ничего не записывается (код 1).\n"
            "\n"
            "  -o, --output ФАЙЛ    файл статистики, который записать целиком или никак\n"
            "  --force              заменить ФАЙЛ, если он есть\n"
            "  -h, --help           эта справка\n"));
    case CliCommand::Check:
        return CliText::utf8(CliText::tr(
            "Использование: ledgerix-cli check ФАЙЛ\n"
            "Формат файла, затем каждая строка: четыре подэлемента, правила полей, оплата\n"
            "и трафик как числа и следует ли момент отключения из момента подключения и\n"
            "времени в сети. По строке на замечание; код 1, если они есть.\n"
            "\n"
            "  -h, --help           эта справка\n"));
    case CliCommand::None:
        break;
    }
    return programHelp();
}

std::string versionText()
{
    return "ledgerix-cli " LEDGERIX_CLI_VERSION "\n";
}
