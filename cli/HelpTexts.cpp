#include "cli/HelpTexts.h"

std::string ProgramHelp()
{
    return "Usage: ledgerix-cli COMMAND [OPTIONS]\n"
           "Totals, checks and exports of Kronlog statistics files (.data).\n"
           "\n"
           "Commands:\n"
           "  summary FILE       connections, online time, payment and traffic per period\n"
           "  export FILE        the rows as CSV or JSON\n"
           "  import IN -o FILE  a statistics file from an export (CSV or JSON)\n"
           "  check FILE         the file's format and every row's fields\n"
           "\n"
           "Options:\n"
           "  -h, --help         this text; 'ledgerix-cli COMMAND --help' for a command\n"
           "  --version          the program's version\n"
           "\n"
           "Exit codes: 0 done and nothing wrong; 1 a file that cannot be read or was\n"
           "refused, rows left out or findings; 2 wrong usage.\n";
}

std::string CommandHelp(CliCommand command)
{
    switch (command) {
    case CliCommand::Summary:
        return "Usage: ledgerix-cli summary FILE [--by day|month|year] [--month-start DAY]\n"
               "                            [--format text|json|csv]\n"
               "Connections, online time, payment and traffic per period, oldest first, and\n"
               "their total. Rows that do not read are left out and named on stderr (exit 1).\n"
               "\n"
               "  --by PERIOD        day (2004-03-07), month (2004-03, the default) or year "
               "(2004)\n"
               "  --month-start DAY  months run from this day (1-28) to the day before it in the\n"
               "                     next month, named after the month they start in; default 1\n"
               "  --format FORMAT    text (a table, the default), json or csv\n"
               "  -h, --help         this text\n";
    case CliCommand::Export:
        return "Usage: ledgerix-cli export FILE [--format csv|json] [-o OUT [--force]]\n"
               "The rows as UTF-8 text.\n"
               "  csv: RFC 4180, the header connect,online,disconnect,payment,traffic and one "
               "line\n"
               "       a row with its five texts as stored; rows of another shape lose what CSV\n"
               "       cannot hold and are named on stderr (exit 1)\n"
               "  json: an array of {\"caption\", \"subItems\", \"imageIndex\"} that keeps every "
               "row\n"
               "\n"
               "  --format FORMAT    csv (the default) or json\n"
               "  -o, --output OUT   write OUT as a new file instead of stdout\n"
               "  --force            replace OUT when it exists\n"
               "  -h, --help         this text\n";
    case CliCommand::Import:
        return "Usage: ledgerix-cli import IN -o FILE.data [--force]\n"
               "A statistics file from an export, told apart by its content. JSON comes back\n"
               "exactly and must be the export's form: a key twice or a key of another name is\n"
               "refused with the record's number. CSV is checked line by line as the editor\n"
               "checks a new row; a refused line is named with its line number, and then\n"
               "nothing is written (exit 1).\n"
               "\n"
               "  -o, --output FILE  the statistics file to write, complete or not at all\n"
               "  --force            replace FILE when it exists\n"
               "  -h, --help         this text\n";
    case CliCommand::Check:
        return "Usage: ledgerix-cli check FILE\n"
               "The file's format, then every row: four sub-items, the field rules, payment and\n"
               "traffic as numbers, and whether the disconnect moment follows from connect moment\n"
               "and online time. One line a finding; exit 1 when there is any.\n"
               "\n"
               "  -h, --help         this text\n";
    case CliCommand::None:
        break;
    }
    return ProgramHelp();
}

std::string VersionText()
{
    return "ledgerix-cli " LEDGERIX_CLI_VERSION "\n";
}
