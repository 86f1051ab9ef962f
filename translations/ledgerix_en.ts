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
