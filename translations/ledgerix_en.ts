<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
    <name>RuntimeFolder</name>
    <message>
        <source>Путь к папке &quot;%1&quot; (владелец: %2) слишком длинный для сокета</source>
        <translation>The path of the folder “%1” (owner: %2) is too long for a socket</translation>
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
</TS>
