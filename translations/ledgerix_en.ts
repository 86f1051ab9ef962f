<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>CheckWindow</name>
    <message>
        <source>Проверка файла</source>
        <translation>File Check</translation>
    </message>
    <message>
        <source>Проверка файла — %1</source>
        <translation>File Check — %1</translation>
    </message>
    <message>
        <source>Замечаний нет.</source>
        <translation>No findings.</translation>
    </message>
    <message>
        <source>Замечаний: %1. Enter или двойной щелчок — перейти к строке.</source>
        <translation>Findings: %1. Enter or a double click goes to the row.</translation>
    </message>
    <message>
        <source>Файл не открыт.</source>
        <translation>No file is open.</translation>
    </message>
    <message>
        <source>Замечания</source>
        <translation>Findings</translation>
    </message>
</context>
<context>
    <name>CliText</name>
    <message>
        <source>неизвестный параметр «%1»</source>
        <translation>unknown option “%1”</translation>
    </message>
    <message>
        <source>%1 не принимает значения</source>
        <translation>%1 takes no value</translation>
    </message>
    <message>
        <source>%1 требует значения</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>нужна одна КОМАНДА, а не ещё и «%1»</source>
        <translation>one COMMAND only, not also “%1”</translation>
    </message>
    <message>
        <source>неизвестная команда «%1»</source>
        <translation>unknown command “%1”</translation>
    </message>
    <message>
        <source>не указана команда</source>
        <translation>a command is missing</translation>
    </message>
    <message>
        <source>не указан ВХОД</source>
        <translation>IN is missing</translation>
    </message>
    <message>
        <source>не указан ФАЙЛ</source>
        <translation>FILE is missing</translation>
    </message>
    <message>
        <source>нужен один ВХОД, а не ещё и «%1»</source>
        <translation>one IN only, not also “%1”</translation>
    </message>
    <message>
        <source>нужен один ФАЙЛ, а не ещё и «%1»</source>
        <translation>one FILE only, not also “%1”</translation>
    </message>
    <message>
        <source>--by принимает day, month или year, а не «%1»</source>
        <translation>--by takes day, month or year, not “%1”</translation>
    </message>
    <message>
        <source>--month-start принимает число от 1 до 28, а не «%1»</source>
        <translation>--month-start takes a day from 1 to 28, not “%1”</translation>
    </message>
    <message>
        <source>--format принимает text, json или csv, а не «%1»</source>
        <translation>--format takes text, json or csv, not “%1”</translation>
    </message>
    <message>
        <source>--format принимает csv или json, а не «%1»</source>
        <translation>--format takes csv or json, not “%1”</translation>
    </message>
    <message>
        <source>-o требует имени файла</source>
        <translation>-o needs a file name</translation>
    </message>
    <message>
        <source>не указан -o ФАЙЛ.data</source>
        <translation>-o FILE.data is missing</translation>
    </message>
    <message>
        <source>%1: строка %2: %3</source>
        <comment>a row of a statistics file</comment>
        <translation>%1: row %2: %3</translation>
    </message>
    <message>
        <source>%1: строка %2: %3</source>
        <comment>a line of an imported text</comment>
        <translation>%1: line %2: %3</translation>
    </message>
    <message>
        <source>%1: запись %2: %3</source>
        <translation>%1: record %2: %3</translation>
    </message>
    <message>
        <source>это сам входной файл; он не заменяется; ничего не записано</source>
        <translation>is the input itself; it is not replaced; nothing written</translation>
    </message>
    <message>
        <source>%1; ничего не записано</source>
        <translation>%1; nothing written</translation>
    </message>
    <message numerus="yes">
        <source>в итогах пропущено нечитаемых строк: %n</source>
        <translation>
            <numerusform>%n unreadable row is left out of the totals</numerusform>
            <numerusform>%n unreadable rows are left out of the totals</numerusform>
        </translation>
    </message>
    <message>
        <source>подэлементов %1, индекс картинки %2: CSV держит четыре подэлемента и индекс -1</source>
        <translation>%1 sub-items, picture index %2: CSV holds four sub-items and index -1</translation>
    </message>
    <message numerus="yes">
        <source>в CSV не целиком строк: %n; --format json сохраняет их</source>
        <translation>
            <numerusform>%n row is not whole in CSV; --format json keeps it</numerusform>
            <numerusform>%n rows are not whole in CSV; --format json keeps them</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: ещё строк с отказом: %n</source>
        <translation>
            <numerusform>%1: %n more line is refused</numerusform>
            <numerusform>%1: %n more lines are refused</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: ещё записей с отказом: %n</source>
        <translation>
            <numerusform>%1: %n more record is refused</numerusform>
            <numerusform>%1: %n more records are refused</numerusform>
        </translation>
    </message>
    <message>
        <source>отвергнут; ничего не записано</source>
        <translation>refused; nothing written</translation>
    </message>
    <message>
        <source>не хватает памяти, чтобы подвести итоги</source>
        <translation>not enough memory to add it up</translation>
    </message>
    <message>
        <source>не хватает памяти для экспорта; вывод обрывается</source>
        <translation>not enough memory to export it; the output stops short</translation>
    </message>
    <message>
        <source>не хватает памяти для экспорта; ничего не записано</source>
        <translation>not enough memory to export it; nothing written</translation>
    </message>
    <message>
        <source>не хватает памяти для импорта; ничего не записано</source>
        <translation>not enough memory to import it; nothing written</translation>
    </message>
    <message>
        <source>не хватает памяти для проверки</source>
        <translation>not enough memory to check it</translation>
    </message>
    <message>
        <source>Справка: «%1».</source>
        <translation>Try “%1”.</translation>
    </message>
    <message>
        <source>вывод не записан до конца</source>
        <translation>the output is not written whole</translation>
    </message>
    <message>
        <source>Использование: ledgerix-cli КОМАНДА [ПАРАМЕТРЫ]
Итоги, проверка и экспорт файлов статистики Kronlog (.data).

Команды:
  summary ФАЙЛ         подключения, время в сети, оплата и трафик по периодам
  export ФАЙЛ          строки в виде CSV или JSON
  import ВХОД -o ФАЙЛ  файл статистики из экспорта (CSV или JSON)
  check ФАЙЛ           формат файла и поля каждой строки
  help КОМАНДА         справка по команде

Параметры:
  -h, --help           эта справка
  -v, --version        версия программы

Программа пишет по-английски, а если язык сообщений (LANGUAGE, LC_ALL,
LC_MESSAGES, LANG) русский, то по-русски.
Коды выхода: 0 — сделано, всё в порядке; 1 — файл не читается или отвергнут,
строки пропущены или есть замечания; 2 — неверный вызов.
</source>
        <translation>Usage: ledgerix-cli COMMAND [OPTIONS]
Totals, checks and exports of Kronlog statistics files (.data).

Commands:
  summary FILE         connections, online time, payment and traffic per period
  export FILE          the rows as CSV or JSON
  import IN -o FILE    a statistics file from an export (CSV or JSON)
  check FILE           the file&apos;s format and every row&apos;s fields
  help COMMAND         the help of a command

Options:
  -h, --help           this text
  -v, --version        the program&apos;s version

The program writes English, or Russian when the message language (LANGUAGE,
LC_ALL, LC_MESSAGES, LANG) is Russian.
Exit codes: 0 done and nothing wrong; 1 a file that cannot be read or was
refused, rows left out or findings; 2 wrong usage.
</translation>
    </message>
    <message>
        <source>Использование: ledgerix-cli summary ФАЙЛ [--by day|month|year]
                 [--month-start ДЕНЬ] [--format text|json|csv]
Подключения, время в сети, оплата и трафик по периодам, от старых к новым, и
их итог. Нечитаемые строки пропускаются и называются в stderr (код 1).

  --by ПЕРИОД          день (day, 2004-03-07), месяц (month, 2004-03, так по
                       умолчанию) или год (year, 2004)
  --month-start ДЕНЬ   месяц идёт с этого числа (1–28) до числа перед ним
                       в следующем месяце и назван по месяцу начала;
                       по умолчанию 1
  --format ФОРМА       text (таблица, так по умолчанию), json или csv
  -h, --help           эта справка
</source>
        <translation>Usage: ledgerix-cli summary FILE [--by day|month|year]
                 [--month-start DAY] [--format text|json|csv]
Connections, online time, payment and traffic per period, oldest first, and
their total. Rows that do not read are left out and named on stderr (exit 1).

  --by PERIOD          day (2004-03-07), month (2004-03, the default) or year
                       (2004)
  --month-start DAY    months run from this day (1-28) to the day before it in
                       the next month, named after the month they start in;
                       default 1
  --format FORMAT      text (a table, the default), json or csv
  -h, --help           this text
</translation>
    </message>
    <message>
        <source>Использование: ledgerix-cli export ФАЙЛ [--format csv|json]
                 [-o ВЫХОД [--force]]
Строки в виде текста UTF-8.
  csv: по RFC 4180, заголовок connect,online,disconnect,payment,traffic и по
       строке на строку файла с пятью её текстами как есть; у строк другого
       вида теряется то, что CSV не держит, и они называются в stderr (код 1)
  json: массив {&quot;caption&quot;, &quot;subItems&quot;, &quot;imageIndex&quot;}, где все строки
       целиком

  --format ФОРМА       csv (так по умолчанию) или json
  -o, --output ВЫХОД   записать новый файл ВЫХОД вместо stdout
  --force              заменить ВЫХОД, если он есть
  -h, --help           эта справка
</source>
        <translation>Usage: ledgerix-cli export FILE [--format csv|json]
                 [-o OUT [--force]]
The rows as UTF-8 text.
  csv: RFC 4180, the header connect,online,disconnect,payment,traffic and one
       line a row with its five texts as stored; rows of another shape lose
       what CSV cannot hold and are named on stderr (exit 1)
  json: an array of {&quot;caption&quot;, &quot;subItems&quot;, &quot;imageIndex&quot;} that keeps every
       row

  --format FORMAT      csv (the default) or json
  -o, --output OUT     write OUT as a new file instead of stdout
  --force              replace OUT when it exists
  -h, --help           this text
</translation>
    </message>
    <message>
        <source>Использование: ledgerix-cli import ВХОД -o ФАЙЛ.data [--force]
Файл статистики из экспорта, вид которого узнаётся по содержимому. JSON
возвращается в точности и должен быть в виде экспорта: ключ дважды или ключ
с другим именем отвергается с номером записи. CSV проверяется строка за
строкой, как редактор проверяет новую строку; отвергнутая строка называется
по номеру, и тогда ничего не записывается (код 1).

  -o, --output ФАЙЛ    файл статистики, который записать целиком или никак
  --force              заменить ФАЙЛ, если он есть
  -h, --help           эта справка
</source>
        <translation>Usage: ledgerix-cli import IN -o FILE.data [--force]
A statistics file from an export, told apart by its content. JSON comes back
exactly and must be the export&apos;s form: a key twice or a key of another name is
refused with the record&apos;s number. CSV is checked line by line as the editor
checks a new row; a refused line is named with its line number, and then
nothing is written (exit 1).

  -o, --output FILE    the statistics file to write, complete or not at all
  --force              replace FILE when it exists
  -h, --help           this text
</translation>
    </message>
    <message>
        <source>Использование: ledgerix-cli check ФАЙЛ
Формат файла, затем каждая строка: четыре подэлемента, правила полей, оплата
и трафик как числа и следует ли момент отключения из момента подключения и
времени в сети. По строке на замечание; код 1, если они есть.

  -h, --help           эта справка
</source>
        <translation>Usage: ledgerix-cli check FILE
The file&apos;s format, then every row: four sub-items, the field rules, payment and
traffic as numbers, and whether the disconnect moment follows from connect
moment and online time. One line a finding; exit 1 when there is any.

  -h, --help           this text
</translation>
    </message>
    <message>
        <source>%1: не текст в кодировке системы; файл с таким именем не читается и не записывается</source>
        <translation>%1: not a text of this system&apos;s encoding; a file of that name is neither read nor written</translation>
    </message>
    <message>
        <source>период</source>
        <translation>period</translation>
    </message>
    <message>
        <source>подключений</source>
        <translation>connections</translation>
    </message>
    <message>
        <source>в сети</source>
        <translation>online</translation>
    </message>
    <message>
        <source>оплата</source>
        <translation>payment</translation>
    </message>
    <message>
        <source>трафик, кБ</source>
        <translation>traffic, kB</translation>
    </message>
    <message>
        <source>итого</source>
        <translation>total</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>это не файл</source>
        <translation>is not a file</translation>
    </message>
    <message>
        <source>не хватает памяти, чтобы его прочесть</source>
        <translation>not enough memory to read it</translation>
    </message>
    <message>
        <source>уже есть; --force заменит его</source>
        <translation>exists; --force replaces it</translation>
    </message>
    <message>
        <source>это ссылка; она не заменяется</source>
        <translation>is a link; it is not replaced</translation>
    </message>
    <message>
        <source>только для чтения</source>
        <translation>is read-only</translation>
    </message>
    <message>
        <source>занят другой программой; он не заменяется</source>
        <translation>is in use by another program; it is not replaced</translation>
    </message>
    <message>
        <source>занят другой программой</source>
        <translation>is in use by another program</translation>
    </message>
    <message>
        <source>это ссылка, а через ссылку файл не записывается</source>
        <translation>is a link, and no file is written through a link</translation>
    </message>
    <message>
        <source>нет такого файла или папки</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>нет доступа</source>
        <translation>access is denied</translation>
    </message>
    <message>
        <source>часть пути — не папка</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>слишком много ссылок на пути</source>
        <translation>too many links on the path</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>no room left on the disk</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>the file is too large</translation>
    </message>
    <message>
        <source>файловая система только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>не хватает памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>the file is busy</translation>
    </message>
    <message>
        <source>неизвестная ошибка</source>
        <translation>unknown error</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>имя</source>
        <translation>name</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>место</source>
        <translation>geometry</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>заголовок</source>
        <translation>title</translation>
    </message>
    <message>
        <source>экран</source>
        <translation>display</translation>
    </message>
    <message>
        <source>стиль</source>
        <translation>style</translation>
    </message>
    <message>
        <source>Редактор статистики Kronlog.</source>
        <translation>Kronlog statistics editor.</translation>
    </message>
    <message>
        <source>Файл статистики, который открыть при запуске; E (или e) просит запущенный Редактор завершиться.</source>
        <translation>A statistics file to open at start; E (or e) asks the running Editor to quit.</translation>
    </message>
    <message>
        <source>[файл|E]</source>
        <translation>[file|E]</translation>
    </message>
    <message>
        <source>Модуль платформы Qt: xcb, wayland, offscreen и другие.</source>
        <translation>Qt&apos;s platform plugin: xcb, wayland, offscreen and others.</translation>
    </message>
    <message>
        <source>Папка, в которой искать модули платформы.</source>
        <translation>The folder to look for platform plugins in.</translation>
    </message>
    <message>
        <source>Тема платформы.</source>
        <translation>The platform theme.</translation>
    </message>
    <message>
        <source>Загрузить ещё один модуль Qt, например для ввода.</source>
        <translation>Load one more Qt plugin, for input for instance.</translation>
    </message>
    <message>
        <source>Размер и место главного окна: ШИРИНАxВЫСОТА+X+Y.</source>
        <translation>The main window&apos;s size and place: WIDTHxHEIGHT+X+Y.</translation>
    </message>
    <message>
        <source>Значок окон.</source>
        <translation>The windows&apos; icon.</translation>
    </message>
    <message>
        <source>Заголовок главного окна.</source>
        <translation>The main window&apos;s title.</translation>
    </message>
    <message>
        <source>Восстановить сеанс с этим именем.</source>
        <translation>Restore the session of this name.</translation>
    </message>
    <message>
        <source>Экран X11, на котором открыть окна.</source>
        <translation>The X11 display to open the windows on.</translation>
    </message>
    <message>
        <source>Стиль элементов окна: Fusion, Windows и другие.</source>
        <translation>The widget style: Fusion, Windows and others.</translation>
    </message>
    <message>
        <source>Таблица стилей Qt для окон.</source>
        <translation>A Qt style sheet for the windows.</translation>
    </message>
    <message>
        <source>Расположить окна справа налево.</source>
        <translation>Lay the windows out from right to left.</translation>
    </message>
    <message>
        <source>При выходе сообщить, сколько элементов окна осталось.</source>
        <translation>On exit, tell how many widgets are left.</translation>
    </message>
    <message>
        <source>Никогда не захватывать мышь и клавиатуру.</source>
        <translation>Never grab the mouse and the keyboard.</translation>
    </message>
    <message>
        <source>Захватывать мышь и клавиатуру и под отладчиком.</source>
        <translation>Grab the mouse and the keyboard even under a debugger.</translation>
    </message>
    <message>
        <source>Обращаться к X11 синхронно, для отладки.</source>
        <translation>Talk to X11 synchronously, for debugging.</translation>
    </message>
</context>
<context>
    <name>FieldRules</name>
    <message>
        <source>В &quot;Подключено&quot; ДЕНЬ месяца указан неверно. Допустимое значение от 01 до %d.</source>
        <translation>The DAY of the month in “Connected” is wrong. Allowed values are 01 to %d.</translation>
    </message>
    <message>
        <source>В &quot;%s&quot; ЧАСЫ указаны неверно. Допустимое значение от 00 до 23.</source>
        <translation>The HOURS in “%s” are wrong. Allowed values are 00 to 23.</translation>
    </message>
    <message>
        <source>В &quot;%s&quot; МИНУТЫ указаны неверно. Допустимое значение от 00 до 59.</source>
        <translation>The MINUTES in “%s” are wrong. Allowed values are 00 to 59.</translation>
    </message>
    <message>
        <source>В &quot;%s&quot; СЕКУНДЫ указаны неверно. Допустимое значение от 00 до 59.</source>
        <translation>The SECONDS in “%s” are wrong. Allowed values are 00 to 59.</translation>
    </message>
    <message>
        <source>Ошибка...</source>
        <translation>Error...</translation>
    </message>
    <message>
        <source>Подключено</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Время в сети</source>
        <translation>Time online</translation>
    </message>
    <message>
        <source>Отключено</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Оплата</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>Трафик (кБ)</source>
        <translation>Traffic (kB)</translation>
    </message>
</context>
<context>
    <name>FileMessages</name>
    <message>
        <source>Файл &quot;%s&quot; отсутствует!</source>
        <translation>File “%s” is missing!</translation>
    </message>
    <message>
        <source>Файл &quot;%s&quot; не содержит статистику Kronlog.<byte value="xd"/>
Подробнее написано в справке.</source>
        <translation>File “%s” does not contain Kronlog statistics.<byte value="xd"/>
The help tells more about it.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; не сохранён: в файле статистики помещается не более 65535 строк, 65535 полей в строке и 65535 байт в поле.</source>
        <translation>File “%1” is not saved: a statistics file holds at most 65535 rows, 65535 fields in a row and 65535 bytes in a field.</translation>
    </message>
    <message>
        <source>Файл занят другим процессом</source>
        <translation>The file is in use by another process</translation>
    </message>
    <message>
        <source>Это не обычный файл</source>
        <translation>It is not a regular file</translation>
    </message>
    <message>
        <source>Это ссылка на другой файл, а через ссылку файл не записывается</source>
        <translation>It is a link to another file, and no file is written through a link</translation>
    </message>
</context>
<context>
    <name>FileSizeColumn</name>
    <message numerus="yes">
        <source>%n byte</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 PiB</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 EiB</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>&amp;Найти:</source>
        <translation>Fi&amp;nd:</translation>
    </message>
    <message>
        <source>Найти</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Далее</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Следующая строка с этим текстом (Enter, F3)</source>
        <translation>The next row with this text (Enter, F3)</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Предыдущая строка с этим текстом (Shift+Enter, Shift+F3)</source>
        <translation>The previous row with this text (Shift+Enter, Shift+F3)</translation>
    </message>
    <message>
        <source>Закрыть поиск</source>
        <translation>Close the find bar</translation>
    </message>
    <message>
        <source>Закрыть поиск (Esc)</source>
        <translation>Close the find bar (Esc)</translation>
    </message>
    <message>
        <source>Не найдено</source>
        <translation>Not found</translation>
    </message>
    <message>
        <source>Поиск продолжен с начала</source>
        <translation>Search continued from the top</translation>
    </message>
    <message>
        <source>Поиск продолжен с конца</source>
        <translation>Search continued from the bottom</translation>
    </message>
</context>
<context>
    <name>GoToDate</name>
    <message>
        <source>Переход к дате</source>
        <translation>Go to Date</translation>
    </message>
    <message>
        <source>&amp;Дата (дд.мм.гггг):</source>
        <translation>&amp;Date (dd.mm.yyyy):</translation>
    </message>
    <message>
        <source>В дате ДЕНЬ месяца указан неверно. Допустимое значение от 01 до %1.</source>
        <translation>The DAY of the month in the date is wrong. Allowed values are 01 to %1.</translation>
    </message>
    <message>
        <source>В дате МЕСЯЦ указан неверно. Допустимое значение от 01 до 12.</source>
        <translation>The MONTH in the date is wrong. Allowed values are 01 to 12.</translation>
    </message>
    <message>
        <source>Подключений с %1 и позже в файле нет: выбрано последнее подключение до этой даты.</source>
        <translation>The file has no connections on %1 or later: the last connection before that date is selected.</translation>
    </message>
    <message>
        <source>В файле нет подключений.</source>
        <translation>The file has no connections.</translation>
    </message>
    <message>
        <source>Ни у одного подключения в файле нет даты, которую можно прочесть.</source>
        <translation>No connection in the file has a date that can be read.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Справка: Редактор статистики Kronlog</source>
        <translation>Help: Kronlog statistics editor</translation>
    </message>
    <message>
        <source>Текст справки</source>
        <translation>Help text</translation>
    </message>
</context>
<context>
    <name>JournalMessages</name>
    <message>
        <source>Журнал несохранённых изменений не ведётся: %1.<byte value="xd"/>
Правка продолжается, но после сбоя несохранённые изменения не восстановить.</source>
        <translation>No journal of unsaved changes is kept: %1.<byte value="xd"/>
Editing goes on, but after a crash the unsaved changes cannot be restored.</translation>
    </message>
    <message>
        <source>Не удалось записать журнал несохранённых изменений &quot;%1&quot;: %2.<byte value="xd"/>
Правка продолжается без журнала: сохраните файл, чтобы не потерять изменения.</source>
        <translation>Could not write the journal of unsaved changes “%1”: %2.<byte value="xd"/>
Editing goes on without a journal: save the file so as not to lose the changes.</translation>
    </message>
    <message>
        <source>Журнал несохранённых изменений файла &quot;%1&quot; не читается. Он отложен как &quot;%2&quot;, файл открыт в сохранённом виде.</source>
        <translation>The journal of unsaved changes of the file “%1” does not read. It has been put aside as “%2”; the file is open as it was saved.</translation>
    </message>
    <message>
        <source>Журнал несохранённых изменений файла &quot;%1&quot; не читается, и отложить его не удалось: &quot;%2&quot;: %3. Файл открыт в сохранённом виде.</source>
        <translation>The journal of unsaved changes of the file “%1” does not read, and it could not be put aside: “%2”: %3. The file is open as it was saved.</translation>
    </message>
    <message numerus="yes">
        <source>Найдены несохранённые изменения файла &quot;%1&quot;: %n правок, последняя %2.</source>
        <translation>
            <numerusform>Unsaved changes of the file “%1” were found: %n edit, made %2.</numerusform>
            <numerusform>Unsaved changes of the file “%1” were found: %n edits, the last made %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>После этого в файл добавлено строк: %1; они останутся в конце.</source>
        <translation>Rows added to the file since: %1; they stay at the end.</translation>
    </message>
    <message>
        <source>Файл с тех пор изменён другой программой: при сохранении будет задан вопрос.</source>
        <translation>Another program has changed the file since: saving will ask first.</translation>
    </message>
    <message>
        <source>Восстановить их?</source>
        <translation>Restore them?</translation>
    </message>
    <message>
        <source>Восстановлено правок: %1 из %2: в файле статистики помещается не более %3 строк.</source>
        <translation>Edits restored: %1 of %2: a statistics file holds at most %3 rows.</translation>
    </message>
    <message>
        <source>несохранённые изменения</source>
        <translation>unsaved changes</translation>
    </message>
</context>
<context>
    <name>Ledger</name>
    <message>
        <source>подэлементов %d, а нужно 4</source>
        <translation>%d sub-items where 4 are needed</translation>
    </message>
    <message>
        <source>поле «%s» пусто</source>
        <translation>field “%s” is empty</translation>
    </message>
    <message>
        <source>поле «%s»: «%s» не дата и время вида «07.03.2004  21:05:09»</source>
        <translation>field “%s”: “%s” is not a date and time like “07.03.2004  21:05:09”</translation>
    </message>
    <message>
        <source>поле «%s»: «%s» не время вида «05:30:00»</source>
        <translation>field “%s”: “%s” is not a time like “05:30:00”</translation>
    </message>
    <message>
        <source>поле «%s»: «%s» не сумма, которую держит поле (до 4 цифр, точка, до 2 цифр)</source>
        <translation>field “%s”: “%s” is not an amount the field holds (up to 4 digits, a point, up to 2 digits)</translation>
    </message>
    <message>
        <source>поле «%s»: «%s» не число, которое держит поле (до 6 цифр)</source>
        <translation>field “%s”: “%s” is not a number the field holds (up to 6 digits)</translation>
    </message>
    <message>
        <source>В &quot;%s&quot; МЕСЯЦ указан неверно. Допустимое значение от 01 до 12.</source>
        <translation>The MONTH in “%s” is wrong. Allowed values are 01 to 12.</translation>
    </message>
    <message>
        <source>В &quot;%s&quot; ГОД указан неверно. Допустимое значение от 0001 до 9999.</source>
        <translation>The YEAR in “%s” is wrong. Allowed values are 0001 to 9999.</translation>
    </message>
    <message>
        <source>В &quot;Отключено&quot; ДЕНЬ месяца указан неверно. Допустимое значение от 01 до %d.</source>
        <translation>The DAY of the month in “Disconnected” is wrong. Allowed values are 01 to %d.</translation>
    </message>
    <message>
        <source>«Отключено» «%s» не следует из «Подключено» и «Время в сети»: должно быть «%s»</source>
        <translation>“Disconnected” “%s” does not follow from “Connected” and “Time online”: it should be “%s”</translation>
    </message>
    <message>
        <source>вне календаря</source>
        <translation>outside the calendar</translation>
    </message>
    <message>
        <source>строка %d: %s</source>
        <translation>row %d: %s</translation>
    </message>
    <message>
        <source>не файл статистики: не начинается с «LVF»</source>
        <translation>not a statistics file: does not begin with “LVF”</translation>
    </message>
    <message>
        <source>обрывается на байте %d: число строк не полно</source>
        <translation>cut short at byte %d: the row count is not whole</translation>
    </message>
    <message>
        <source>обрывается на байте %d: строка %d из %d не полна</source>
        <translation>cut short at byte %d: row %d of %d is not whole</translation>
    </message>
    <message>
        <source>за пределами формата: больше 65535 строк, подэлементов или байтов в тексте</source>
        <translation>beyond the format&apos;s limits: more than 65535 rows, sub-items or bytes in a text</translation>
    </message>
    <message>
        <source>текст длиннее 65535 байт</source>
        <translation>a text longer than 65535 bytes</translation>
    </message>
    <message>
        <source>знак U+0000: файл статистики обрывает текст на нём</source>
        <translation>the character U+0000: a statistics file ends a text at it</translation>
    </message>
    <message>
        <source>не текст UTF-8 (байт %d)</source>
        <translation>not UTF-8 text (byte %d)</translation>
    </message>
    <message>
        <source>знака «%s» (%s) нет в кодировке Windows-1251</source>
        <translation>the character “%s” (%s) is not in Windows-1251</translation>
    </message>
    <message>
        <source>ещё причин: %d</source>
        <translation>more reasons: %d</translation>
    </message>
    <message>
        <source>кавычка внутри поля без кавычек</source>
        <translation>a quote inside a field without quotes</translation>
    </message>
    <message>
        <source>кавычка не закрыта до конца файла</source>
        <translation>a quote not closed before the end of the file</translation>
    </message>
    <message>
        <source>после закрывающей кавычки нет запятой или конца строки</source>
        <translation>no comma or end of line after the closing quote</translation>
    </message>
    <message>
        <source>полей %d, а нужно 5</source>
        <translation>%d fields where 5 are needed</translation>
    </message>
    <message>
        <source>поле «%s»: %s</source>
        <translation>field “%s”: %s</translation>
    </message>
    <message>
        <source>строк %d, а файл статистики держит не больше 65535</source>
        <translation>%d lines, and a statistics file holds no more than 65535</translation>
    </message>
    <message>
        <source>первая строка не заголовок «%s»</source>
        <translation>the first line is not the header “%s”</translation>
    </message>
    <message>
        <source>не массив записей</source>
        <translation>not an array of records</translation>
    </message>
    <message>
        <source>не объект</source>
        <translation>not an object</translation>
    </message>
    <message>
        <source>«caption» не строка</source>
        <translation>“caption” is not a string</translation>
    </message>
    <message>
        <source>«caption»: %s</source>
        <translation>“caption”: %s</translation>
    </message>
    <message>
        <source>«subItems» не массив строк</source>
        <translation>“subItems” is not an array of strings</translation>
    </message>
    <message>
        <source>«subItems» %d не строка</source>
        <translation>“subItems” %d is not a string</translation>
    </message>
    <message>
        <source>«subItems» %d: %s</source>
        <translation>“subItems” %d: %s</translation>
    </message>
    <message>
        <source>подэлементов больше 65535</source>
        <translation>more than 65535 sub-items</translation>
    </message>
    <message>
        <source>«imageIndex» не целое от -2147483648 до 2147483647</source>
        <translation>“imageIndex” is not a whole number from -2147483648 to 2147483647</translation>
    </message>
    <message>
        <source>не текст: половина суррогатной пары без другой</source>
        <translation>not a text: half of a surrogate pair without the other</translation>
    </message>
    <message>
        <source>ключ «%s» не из записи (caption, subItems, imageIndex)</source>
        <translation>the key “%s” is not one of a record&apos;s (caption, subItems, imageIndex)</translation>
    </message>
    <message>
        <source>ключ «%s» повторён</source>
        <translation>the key “%s” is repeated</translation>
    </message>
    <message>
        <source>записей %d, а файл статистики держит не больше 65535</source>
        <translation>%d records, and a statistics file holds no more than 65535</translation>
    </message>
    <message>
        <source>строка %d, знак %d: не JSON: %s</source>
        <translation>line %d, character %d: not JSON: %s</translation>
    </message>
    <message>
        <source>нет значения</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>не значение JSON</source>
        <translation>not a JSON value</translation>
    </message>
    <message>
        <source>массив не закрыт</source>
        <translation>an array not closed</translation>
    </message>
    <message>
        <source>объект не закрыт</source>
        <translation>an object not closed</translation>
    </message>
    <message>
        <source>нет запятой между элементами массива</source>
        <translation>no comma between the elements of an array</translation>
    </message>
    <message>
        <source>нет запятой между членами объекта</source>
        <translation>no comma between the members of an object</translation>
    </message>
    <message>
        <source>нет ключа в кавычках</source>
        <translation>no key in quotes</translation>
    </message>
    <message>
        <source>нет двоеточия после ключа</source>
        <translation>no colon after the key</translation>
    </message>
    <message>
        <source>строка не закрыта</source>
        <translation>a string not closed</translation>
    </message>
    <message>
        <source>строка не в UTF-8</source>
        <translation>a string not in UTF-8</translation>
    </message>
    <message>
        <source>неверное число</source>
        <translation>a wrong number</translation>
    </message>
    <message>
        <source>лишнее после конца документа</source>
        <translation>more after the end of the document</translation>
    </message>
    <message>
        <source>запись %d: %s</source>
        <translation>record %d: %s</translation>
    </message>
    <message>
        <source>ещё строк с отказом: %d</source>
        <translation>more lines refused: %d</translation>
    </message>
    <message>
        <source>ещё записей с отказом: %d</source>
        <translation>more records refused: %d</translation>
    </message>
    <message>
        <source>управляющий знак в строке без экранирования</source>
        <translation>a control character in a string without an escape</translation>
    </message>
    <message>
        <source>неверная экранирующая последовательность</source>
        <translation>a wrong escape sequence</translation>
    </message>
</context>
<context>
    <name>PasswordGate</name>
    <message>
        <source>Ввод пароля...</source>
        <translation>Password entry...</translation>
    </message>
    <message>
        <source>Для доступа к Редактору введите пароль:</source>
        <translation>To access the Editor, enter the password:</translation>
    </message>
    <message>
        <source>Пароль неверный!<byte value="xd"/>
Если он утерян, то обратитесь к автору программы.</source>
        <translation>Wrong password!<byte value="xd"/>
If it has been lost, contact the author of the program.</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>неизвестен</source>
        <translation>unknown</translation>
    </message>
    <message>
        <source>Папку &quot;%1&quot; могут подменить другие пользователи: </source>
        <translation>Other users could replace the folder “%1”: </translation>
    </message>
    <message>
        <source>папка &quot;%1&quot; над ней принадлежит пользователю %2</source>
        <translation>the folder “%1” above it belongs to the user %2</translation>
    </message>
    <message>
        <source>папка &quot;%1&quot; над ней (владелец: %2) открыта для записи всем (права %3)</source>
        <translation>the folder “%1” above it (owner: %2) is open for everyone to write (mode %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; над ней — символическая ссылка (владелец: %2)</source>
        <translation>“%1” above it is a symbolic link (owner: %2)</translation>
    </message>
    <message>
        <source>Не удалось создать папку &quot;%1&quot;: &quot;%2&quot; — не папка (владелец: %3)</source>
        <translation>Could not make the folder “%1”: “%2” is not a folder (owner: %3)</translation>
    </message>
    <message>
        <source>Нет папки &quot;%1&quot;: нет папки &quot;%2&quot;</source>
        <translation>There is no folder “%1”: there is no folder “%2”</translation>
    </message>
    <message>
        <source>Не удалось создать папку &quot;%1&quot; в &quot;%2&quot; (владелец: %3): %4</source>
        <translation>Could not make the folder “%1” in “%2” (owner: %3): %4</translation>
    </message>
    <message>
        <source>Папку &quot;%1&quot; не удалось открыть: &quot;%2&quot; (владелец: %3): %4</source>
        <translation>Could not open the folder “%1”: “%2” (owner: %3): %4</translation>
    </message>
    <message>
        <source>Папка &quot;%1&quot; принадлежит другому пользователю: %2</source>
        <translation>The folder “%1” belongs to another user: %2</translation>
    </message>
    <message>
        <source>Папка &quot;%1&quot; (владелец: %2) открыта для записи другим пользователям (права %3)</source>
        <translation>The folder “%1” (owner: %2) is open for other users to write (mode %3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; — символическая ссылка, а не папка (владелец: %2)</source>
        <translation>“%1” is a symbolic link, not a folder (owner: %2)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; — не папка (владелец: %2)</source>
        <translation>“%1” is not a folder (owner: %2)</translation>
    </message>
    <message>
        <source>Нет папки &quot;%1&quot;</source>
        <translation>There is no folder “%1”</translation>
    </message>
    <message>
        <source>Папку &quot;%1&quot; (владелец: %2) не удалось открыть: %3</source>
        <translation>Could not open the folder “%1” (owner: %2): %3</translation>
    </message>
</context>
<context>
    <name>ProgramStarter</name>
    <message>
        <source>Не удалось запустить калькулятор.</source>
        <translation>Could not start the calculator.</translation>
    </message>
    <message>
        <source>Калькулятор не найден. Установите, например, пакет galculator или kcalc.</source>
        <translation>No calculator was found. Install one, the package galculator or kcalc for instance.</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RecentFiles</name>
    <message>
        <source>&amp;Последние файлы</source>
        <translation>&amp;Recent Files</translation>
    </message>
    <message>
        <source>(список пуст)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>&amp;Убрать отсутствующие файлы</source>
        <translation>&amp;Remove Missing Files</translation>
    </message>
    <message>
        <source>&amp;Очистить список</source>
        <translation>&amp;Clear List</translation>
    </message>
</context>
<context>
    <name>RuntimeFolder</name>
    <message>
        <source>Путь к папке &quot;%1&quot; (владелец: %2) слишком длинный для сокета</source>
        <translation>The path of the folder “%1” (owner: %2) is too long for a socket</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR &quot;%1&quot; не используется: %2</source>
        <translation>XDG_RUNTIME_DIR “%1” is ignored: %2</translation>
    </message>
    <message>
        <source>это не папка</source>
        <translation>it is not a folder</translation>
    </message>
    <message>
        <source>она принадлежит %1, а не %2</source>
        <translation>it belongs to %1, not to %2</translation>
    </message>
    <message>
        <source>её права %1, а не 0700</source>
        <translation>its mode is %1, not 0700</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Редактор статистики Kronlog</source>
        <translation>Kronlog statistics editor</translation>
    </message>
    <message>
        <source>Для запуска Редактора выгрузите Kronlog, нажав на выход.</source>
        <translation>To start the Editor, unload Kronlog by choosing Exit in it.</translation>
    </message>
    <message>
        <source>Редактор уже запущен!</source>
        <translation>The Editor is already running!</translation>
    </message>
</context>
<context>
    <name>StatDocument</name>
    <message>
        <source>добавление строки</source>
        <translation>adding a row</translation>
    </message>
    <message>
        <source>удаление строки</source>
        <translation>deleting a row</translation>
    </message>
    <message>
        <source>замену строки</source>
        <translation>replacing a row</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Январь</source>
        <translation>January</translation>
    </message>
    <message>
        <source>Февраль</source>
        <translation>February</translation>
    </message>
    <message>
        <source>Март</source>
        <translation>March</translation>
    </message>
    <message>
        <source>Апрель</source>
        <translation>April</translation>
    </message>
    <message>
        <source>Май</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Июнь</source>
        <translation>June</translation>
    </message>
    <message>
        <source>Июль</source>
        <translation>July</translation>
    </message>
    <message>
        <source>Август</source>
        <translation>August</translation>
    </message>
    <message>
        <source>Сентябрь</source>
        <translation>September</translation>
    </message>
    <message>
        <source>Октябрь</source>
        <translation>October</translation>
    </message>
    <message>
        <source>Ноябрь</source>
        <translation>November</translation>
    </message>
    <message>
        <source>Декабрь</source>
        <translation>December</translation>
    </message>
    <message>
        <source>Подключений</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>День</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>&amp;Месяц:</source>
        <translation>&amp;Month:</translation>
    </message>
    <message>
        <source>&amp;Расчётный месяц начинается с числа:</source>
        <translation>&amp;Billing month begins on day:</translation>
    </message>
    <message>
        <source>Время в сети по дням</source>
        <translation>Time online per day</translation>
    </message>
    <message>
        <source>Время в сети, ч</source>
        <translation>Time online, h</translation>
    </message>
    <message>
        <source>Трафик по дням</source>
        <translation>Traffic per day</translation>
    </message>
    <message>
        <source>Трафик, кБ</source>
        <translation>Traffic, kB</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>По &amp;дням месяца</source>
        <translation>&amp;Days of the month</translation>
    </message>
    <message>
        <source>По месяцам &amp;файла</source>
        <translation>Months of the &amp;file</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Статистика — %1</source>
        <translation>Statistics — %1</translation>
    </message>
    <message>
        <source>Итого</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>&quot;Автору Kronlog&quot;</source>
        <translation>&quot;To the author of Kronlog&quot;</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Редактор статистики</source>
        <translation>Statistics editor</translation>
    </message>
    <message>
        <source>Автор: </source>
        <translation>Author: </translation>
    </message>
</context>
<context>
    <name>TDBStatEditForm</name>
    <message>
        <source>Редактор статистики Kronlog...</source>
        <translation>Kronlog statistics editor...</translation>
    </message>
    <message>
        <source>Вопрос...</source>
        <translation>Question...</translation>
    </message>
    <message>
        <source>Изменения в текущем файле не сохранены.<byte value="xd"/>
Продолжить без сохранения?</source>
        <translation>The changes in the current file are not saved.<byte value="xd"/>
Go on without saving?</translation>
    </message>
    <message>
        <source>Сохранить изменения файла?</source>
        <translation>Save the changes of the file?</translation>
    </message>
    <message>
        <source>Сохранить изменения в файле %1?</source>
        <translation>Save the changes in the file %1?</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; изменён другой программой после открытия. Сохранить и потерять эти изменения?</source>
        <translation>Another program has changed the file “%1” since it was opened. Save and lose those changes?</translation>
    </message>
    <message>
        <source>Вы действительно хотите удалить выбранную строку?</source>
        <translation>Do you really want to delete the selected row?</translation>
    </message>
    <message>
        <source>Строка не добавлена: в файле статистики помещается не более %1 строк.</source>
        <translation>The row is not added: a statistics file holds at most %1 rows.</translation>
    </message>
    <message>
        <source>Сохранение файла статистики</source>
        <translation>Saving a statistics file</translation>
    </message>
    <message>
        <source>Экспорт строк</source>
        <translation>Exporting the rows</translation>
    </message>
    <message>
        <source>Файлы CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>Файлы JSON (*.json)</source>
        <translation>JSON files (*.json)</translation>
    </message>
    <message>
        <source>Экспорт в открытый файл статистики &quot;%1&quot; невозможен: выберите другое имя.</source>
        <translation>The rows cannot be exported into the open statistics file “%1”: choose another name.</translation>
    </message>
    <message>
        <source>Строк, которые CSV не передаёт целиком: %1 (не четыре подэлемента или картинка). JSON сохраняет их полностью.<byte value="xd"/>
Всё же сохранить в CSV?</source>
        <translation>Rows that CSV does not carry whole: %1 (not four sub-items, or a picture). JSON keeps them whole.<byte value="xd"/>
Save as CSV all the same?</translation>
    </message>
    <message>
        <source>Неверный месяц в поле &quot;%1&quot;</source>
        <translation>Wrong month in the field “%1”</translation>
    </message>
    <message>
        <source>Неверный год в поле &quot;%1&quot;</source>
        <translation>Wrong year in the field “%1”</translation>
    </message>
    <message>
        <source>Калькулятор</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Изменить</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Удалить</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Открытие файла статистики..</source>
        <translation>Opening a statistics file..</translation>
    </message>
    <message>
        <source>Файлы статистики (*.data)</source>
        <translation>Statistics files (*.data)</translation>
    </message>
    <message>
        <source>Подключения</source>
        <translation>Connections</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Год и месяц не изменяются</source>
        <translation>Year and month do not change</translation>
    </message>
    <message>
        <source>Дата и время отключения формируются автоматически</source>
        <translation>The disconnect date and time are formed automatically</translation>
    </message>
    <message>
        <source>Добавление строки с введёнными значениями</source>
        <translation>Adds a row with the values entered</translation>
    </message>
    <message>
        <source>Перезапись выделенной строки</source>
        <translation>Overwrites the selected row</translation>
    </message>
    <message>
        <source>Удаление выделенной строки</source>
        <translation>Deletes the selected row</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Открыть...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Экспорт...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>По&amp;мощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Справка...</source>
        <translation>&amp;Contents...</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Найти...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>Найти &amp;далее</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>Найти &amp;ранее</source>
        <translation>Find &amp;Previous</translation>
    </message>
    <message>
        <source>Перейти &amp;к дате...</source>
        <translation>&amp;Go to Date...</translation>
    </message>
    <message>
        <source>&amp;Сервис</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Статистика...</source>
        <translation>&amp;Statistics...</translation>
    </message>
    <message>
        <source>&amp;Проверить файл...</source>
        <translation>&amp;Check File...</translation>
    </message>
    <message>
        <source>Раздел справки %1 не найден</source>
        <translation>Help topic %1 not found</translation>
    </message>
</context>
<context>
    <name>TotalsLine</name>
    <message>
        <source>%1 подкл., %2, %3, %4 кБ</source>
        <translation>%1 conn., %2, %3, %4 kB</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4 кБ</source>
        <translation>%1, %2, %3, %4 kB</translation>
    </message>
    <message>
        <source>подключений %1, в сети %2, оплата %3, трафик %4 кБ</source>
        <translation>connections %1, online %2, payment %3, traffic %4 kB</translation>
    </message>
    <message>
        <source>Всего: подсчёт…</source>
        <translation>Total: counting…</translation>
    </message>
    <message>
        <source>Итоги файла ещё подсчитываются</source>
        <translation>The file&apos;s totals are still being counted</translation>
    </message>
    <message>
        <source>Всего: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Весь файл: %1</source>
        <translation>Whole file: %1</translation>
    </message>
    <message>
        <source>за месяц %1: %2</source>
        <translation>month %1: %2</translation>
    </message>
    <message>
        <source>За месяц %1: %2</source>
        <translation>Month %1: %2</translation>
    </message>
    <message>
        <source>нечитаемых строк: %1</source>
        <translation>unreadable rows: %1</translation>
    </message>
    <message>
        <source>Нечитаемых строк: %1</source>
        <translation>Unreadable rows: %1</translation>
    </message>
</context>
</TS>
