#include "editor/MainUnit.h"

#include "about/AboutUnit.h"
#include "controls/ApplicationTitle.h"
#include "controls/DeferredIconEngine.h"
#include "controls/ErrorBox.h"
#include "controls/InstalledFontFamily.h"
#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "document/DocumentJournal.h"
#include "document/JournalMessages.h"
#include "document/JournalRecovery.h"
#include "document/StatDocument.h"
#include "editor/CheckWindow.h"
#include "editor/FileDrop.h"
#include "editor/FindBar.h"
#include "editor/GoToDate.h"
#include "editor/HelpWindow.h"
#include "editor/LogonEndQuery.h"
#include "editor/ModalScope.h"
#include "editor/ReadOnlyFieldAccessible.h"
#include "editor/RecentFiles.h"
#include "editor/SessionFeed.h"
#include "editor/StatisticsWindow.h"
#include "editor/TotalsLine.h"
#include "language/CoreMessages.h"
#include "ledger/RowExport.h"
#include "platform/FileMessages.h"
#include "platform/ProgramStarter.h"
#include "platform/StatFileStore.h"
#include "rules/DecimalText.h"
#include "rules/Disconnect.h"
#include "rules/FieldRules.h"
#include "rules/Messages.h"
#include "statfile/ListFile.h"
#include "statfile/StatRowSource.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMimeData>
#include <QPalette>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSessionManager>
#include <QUndoStack>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

using Button = Dialogs::Button;

// The window's own texts, translated where they are shown.
const char* const WindowCaption =
    QT_TRANSLATE_NOOP("TDBStatEditForm", "Редактор статистики Kronlog...");
const char* const QuestionCaption = QT_TRANSLATE_NOOP("TDBStatEditForm", "Вопрос...");
const char* const UnsavedBeforeOpen = QT_TRANSLATE_NOOP(
    "TDBStatEditForm", "Изменения в текущем файле не сохранены.\r\nПродолжить без сохранения?");
const char* const SaveBeforeClose =
    QT_TRANSLATE_NOOP("TDBStatEditForm", "Сохранить изменения файла?");
const char* const SaveBeforeExit =
    QT_TRANSLATE_NOOP("TDBStatEditForm", "Сохранить изменения в файле %1?");
const char* const ChangedOnDisk = QT_TRANSLATE_NOOP(
    "TDBStatEditForm",
    "Файл \"%1\" изменён другой программой после открытия. Сохранить и потерять эти изменения?");
const char* const DeleteQuestion =
    QT_TRANSLATE_NOOP("TDBStatEditForm", "Вы действительно хотите удалить выбранную строку?");
const char* const TooManyRows = QT_TRANSLATE_NOOP(
    "TDBStatEditForm", "Строка не добавлена: в файле статистики помещается не более %1 строк.");
// The toolkit's own words, in either language.
const QString IndexError = u"List index out of bounds (%1)"_s;
const char* const SaveAsTitle = QT_TRANSLATE_NOOP("TDBStatEditForm", "Сохранение файла статистики");
const char* const ExportTitle = QT_TRANSLATE_NOOP("TDBStatEditForm", "Экспорт строк");
const char* const ExportFilters[] = {QT_TRANSLATE_NOOP("TDBStatEditForm", "Файлы CSV (*.csv)"),
                                     QT_TRANSLATE_NOOP("TDBStatEditForm", "Файлы JSON (*.json)")};
const QStringList ExportSuffixes = {u"csv"_s, u"json"_s};
const char* const ExportOverDocument =
    QT_TRANSLATE_NOOP("TDBStatEditForm",
                      "Экспорт в открытый файл статистики \"%1\" невозможен: выберите другое имя.");
const char* const CsvLosesRows = QT_TRANSLATE_NOOP(
    "TDBStatEditForm",
    "Строк, которые CSV не передаёт целиком: %1 (не четыре подэлемента или картинка). "
    "JSON сохраняет их полностью.\r\nВсё же сохранить в CSV?");
// The connect field of an empty document has month and year free.
const char* const MonthMessage =
    QT_TRANSLATE_NOOP("TDBStatEditForm", "Неверный месяц в поле \"%1\"");
const char* const YearMessage = QT_TRANSLATE_NOOP("TDBStatEditForm", "Неверный год в поле \"%1\"");

// The default texts of the five fields, in the order they are put.
const QString DefaultConnect = u"00.00.0000  00:00:00"_s;
const QString DefaultTime = u"00:00:00"_s;
const QString DefaultDisconnect = u"00.00.0000  00:00:00"_s;
const QString DefaultMoney = u"0000.00"_s;
const QString DefaultTraffic = u"000000"_s;

const QString TimeMaskText = u"!900:00:00;1;0"_s;
const QString MoneyMaskText = u"!9000.00;1;0"_s;
const QString TrafficMaskText = u"!900000;1;0"_s;

// Field texts are ASCII; row texts are the file's bytes. Latin-1 carries a byte
// into a character and back unchanged, so nothing is lost on the way.
QString fieldText(const std::string& rowText)
{
    return QString::fromLatin1(rowText.data(), static_cast<qsizetype>(rowText.size()));
}

std::string rowText(const QString& fieldText)
{
    return fieldText.toLatin1().toStdString();
}

// A name the save dialog let the user replace, or a new one.
StatFileStore::Replace replaceChosen(const QString& path)
{
    const QFileInfo chosen(path);
    return chosen.exists() || chosen.isSymLink() ? StatFileStore::Replace::PlainFile
                                                 : StatFileStore::Replace::Nothing;
}

// The session manager's query before the logon ends, as the close question needs it.
class ManagerLogonEndQuery : public LogonEndQuery
{
public:
    explicit ManagerLogonEndQuery(QSessionManager& manager) : manager_(manager) {}
    bool allowsInteraction() override { return manager_.allowsInteraction(); }
    void release() override { manager_.release(); }
    void cancel() override { manager_.cancel(); }

private:
    QSessionManager& manager_;
};

QFont windowFont()
{
    // Near the classic 8-point dialog font at 96 dpi; Liberation Sans has its widths.
    QFont font;
    setInstalledFontFamily(font, {u"Liberation Sans"_s, u"Arimo"_s, u"DejaVu Sans"_s});
    font.setPixelSize(11);
    return font;
}

} // namespace

TDBStatEditForm::TDBStatEditForm(const QString& firstArgument, QWidget* parent)
    : QMainWindow(parent), document_(new StatDocument(this)),
      journal_(new DocumentJournal(document_, this)), feed_(new SessionFeed(this)),
      recent_(new RecentFiles(this))
{
    Q_INIT_RESOURCE(editor);
    ReadOnlyFieldAccessible::install();
    setObjectName(u"TDBStatEditForm"_s);
    // The totals and the statistics window read the rows as they stand, unsaved edits included.
    feed_->readFrom(document_);
    connect(document_, &StatDocument::wasReset, feed_, &SessionFeed::rowsReset);
    connect(document_, &StatDocument::rowInserted, feed_, &SessionFeed::rowInserted);
    connect(document_, &StatDocument::rowRemoved, feed_, &SessionFeed::rowRemoved);
    connect(document_, &StatDocument::rowChanged, feed_, &SessionFeed::rowChanged);
    createControls();
    createMenu();
    // The query before the logon ends asks what closing the window asks.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            &TDBStatEditForm::commitDataRequest);
    // The application is told to quit as the logon ends; and the fields' keys pass here.
    qApp->installEventFilter(this);
    // Any edit, undo or redo takes back a No given at the logon end.
    connect(document_->undoStack(), &QUndoStack::indexChanged, this,
            [this] { changesDiscarded_ = false; });
    connect(document_, &StatDocument::historyStepApplied, this, &TDBStatEditForm::showHistoryStep);
    // After the edit that failed to go into the journal has returned.
    connect(journal_, &DocumentJournal::failed, this, &TDBStatEditForm::showJournalBox,
            Qt::QueuedConnection);
    FormCreate(firstArgument);
}

TDBStatEditForm::~TDBStatEditForm()
{
    // The document and the list go with the widgets below; the history they drop on the way
    // must not reach a window that is no longer one.
    qApp->removeEventFilter(this);
    disconnect(document_->undoStack(), nullptr, this, nullptr);
    disconnect(document_, nullptr, this, nullptr);
}

EditorState TDBStatEditForm::state() const
{
    return {document_->fileName(), document_->isModified(), Loading, AskForFile, Filling};
}

const StatDocument& TDBStatEditForm::document() const
{
    return *document_;
}

bool TDBStatEditForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == qApp && event->type() == QEvent::Quit)
        logonEnds_ = true;
    // A field of the window would claim the undo keys as a line edit's own, and then swallow
    // them, since it offers no undo of its own: they go to the document's history instead.
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->parentWidget() == centralWidget()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* history : {mtUndo, mtRedo})
            if (history && history->shortcuts().contains(pressed))
                return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TDBStatEditForm::createControls()
{
    setWindowTitle(tr(WindowCaption));
    // Single border with a system menu and a minimize button, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_WindowPropagation); // the menus and boxes share the window's font
    setFont(windowFont());

    QPalette face = palette();
    face.setColor(QPalette::Window, face.color(QPalette::Button));
    setPalette(face);

    auto* client = new QWidget(this);
    client->setObjectName(u"ClientArea"_s);
    // The form's 529 x 313, and room for the two lines of the totals under everything else.
    client->setFixedSize(529, 332);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    struct Placement
    {
        QString name;
        QWidget* control;
        QRect place; // left, top, width x height in the client area
    };
    // The form, in Tab order.
    const Placement form[] = {
        {u"NetList"_s, NetList = new TSmartListView(document_, client), {7, 32, 514, 217}},
        {u"PathEdit"_s, PathEdit = new QLineEdit(client), {8, 8, 513, 17}},
        {u"ConnectMask"_s, ConnectMask = new MaskEdit(client), {8, 256, 122, 21}},
        {u"TimeMask"_s, TimeMask = new MaskEdit(client), {144, 256, 77, 21}},
        {u"DisconnectMask"_s, DisconnectMask = new MaskEdit(client), {232, 256, 119, 21}},
        {u"MoneyMask"_s, MoneyMask = new MaskEdit(client), {360, 256, 54, 21}},
        {u"TrafficMask"_s, TrafficMask = new MaskEdit(client), {424, 256, 62, 21}},
        {u"CalcBtn"_s, CalcBtn = new QPushButton(tr("Калькулятор"), client), {8, 284, 81, 21}},
        {u"AddBtn"_s, AddBtn = new QPushButton(tr("Добавить"), client), {296, 284, 75, 21}},
        {u"EditBtn"_s, EditBtn = new QPushButton(tr("Изменить"), client), {376, 284, 75, 21}},
        {u"DeleteBtn"_s, DeleteBtn = new QPushButton(tr("Удалить"), client), {456, 284, 65, 21}},
        {u"Totals"_s, Totals = new TotalsLine(feed_, client), {8, 307, 513, 24}},
    };
    QWidget* previous = nullptr;
    for (const Placement& p : form) {
        p.control->setObjectName(p.name);
        p.control->setGeometry(p.place);
        if ((p.control->focusPolicy() & Qt::TabFocus) == 0)
            continue;
        if (previous != nullptr)
            setTabOrder(previous, p.control);
        previous = p.control;
    }
    setUpControls();

    // The find bar takes the bottom of the list's place while it is open; Tab reaches it
    // right after the list.
    SearchBar = new FindBar(
        document_, [this] { return NetList->currentRow(); }, client);
    placeFindBar(false);
    connect(SearchBar, &FindBar::rowFound, this, &TDBStatEditForm::showFoundRow);
    connect(SearchBar, &FindBar::closed, this, [this] {
        placeFindBar(false);
        NetList->setFocus(Qt::OtherFocusReason);
    });
    // Qt takes a container for one widget in the Tab order: its controls are linked one by one.
    QWidget* beforeBar = NetList;
    for (QWidget* control : SearchBar->focusChain()) {
        setTabOrder(beforeBar, control);
        beforeBar = control;
    }
    setTabOrder(beforeBar, PathEdit);

    connect(NetList, &TSmartListView::selectItem, this, &TDBStatEditForm::NetListSelectItem);
    // The current row is the list's: the totals follow it wherever it moves.
    connect(NetList, &TSmartListView::currentRowChanged, feed_, &SessionFeed::setCurrentRow);
    connect(ConnectMask, &MaskEdit::changed, this, &TDBStatEditForm::MaskChange);
    connect(TimeMask, &MaskEdit::changed, this, &TDBStatEditForm::MaskChange);
    connect(CalcBtn, &QPushButton::clicked, this, &TDBStatEditForm::CalcBtnClick);
    connect(AddBtn, &QPushButton::clicked, this, &TDBStatEditForm::AddBtnClick);
    connect(EditBtn, &QPushButton::clicked, this, &TDBStatEditForm::EditBtnClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TDBStatEditForm::DeleteBtnClick);

    setAcceptDrops(true);

    OpenDlg.title = tr("Открытие файла статистики..");
    OpenDlg.filter = tr("Файлы статистики (*.data)");
    OpenDlg.defaultSuffix = u"data"_s;
}

void TDBStatEditForm::setUpControls()
{
    NetList->setAccessibleName(tr("Подключения"));
    NetList->setMsg1(FileMessages::windowMsg1());
    NetList->setMsg2(FileMessages::windowMsg2());

    // Read-only, yet reached by Tab so that a screen reader reads the file's name.
    ReadOnlyFieldAccessible::makeReadOnly(PathEdit);
    PathEdit->setAccessibleName(tr("Файл"));
    PathEdit->setFrame(false);
    QPalette flat = PathEdit->palette();
    flat.setColor(QPalette::Base, palette().color(QPalette::Button));
    PathEdit->setPalette(flat);
    connect(document_, &StatDocument::fileNameChanged, PathEdit, &QLineEdit::setText);

    // The fields follow the list's columns, and a screen reader names each after its column.
    const QString base = QString::fromLatin1(ConnectMaskBase);
    const std::pair<MaskEdit*, QString> fields[] = {{ConnectMask, base},
                                                    {TimeMask, TimeMaskText},
                                                    {DisconnectMask, base},
                                                    {MoneyMask, MoneyMaskText},
                                                    {TrafficMask, TrafficMaskText}};
    int column = 0;
    for (const auto& [field, mask] : fields) {
        field->setEditMask(mask);
        field->setAccessibleName(NetList->columnCaption(++column));
    }
    // Derived, never typed; in the Tab order all the same, so that its value can be read.
    ReadOnlyFieldAccessible::makeReadOnly(DisconnectMask);

    for (QPushButton* button : {CalcBtn, AddBtn, EditBtn, DeleteBtn}) {
        // Enter presses the focused button, as Space does. The window has no
        // default button, so Enter in a field still presses nothing.
        button->setAutoDefault(true);
    }

    const std::pair<QWidget*, QString> hints[] = {
        {ConnectMask, tr("Год и месяц не изменяются")},
        {DisconnectMask, tr("Дата и время отключения формируются автоматически")},
        {AddBtn, tr("Добавление строки с введёнными значениями")},
        {EditBtn, tr("Перезапись выделенной строки")},
        {DeleteBtn, tr("Удаление выделенной строки")}};
    for (const auto& [control, hint] : hints)
        control->setToolTip(hint);
}

void TDBStatEditForm::createMenu()
{
    for (const char* name : {"open", "save", "close", "exit", "contents", "about"})
        MenuImage.append(
            DeferredIconEngine::icon(u":/editor/menu/%1.png"_s.arg(QLatin1String(name))));

    DBMenu = menuBar();
    DBMenu->setObjectName(u"DBMenu"_s);
    // The menu bar stays inside the window on every desktop, so the client area
    // below it keeps its size.
    DBMenu->setNativeMenuBar(false);

    auto addItem = [this](QMenu* menu, const QString& name, const QString& caption, int picture,
                          const QKeySequence& key, void (TDBStatEditForm::*handler)()) {
        QAction* action = picture >= 0 ? menu->addAction(MenuImage.at(picture), caption)
                                       : menu->addAction(caption);
        action->setObjectName(name);
        action->setIconVisibleInMenu(true);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    mtFile = DBMenu->addMenu(tr("&Файл"));
    mtFile->setObjectName(u"mtFile"_s);
    mtOpen = addItem(mtFile, u"mtOpen"_s, tr("&Открыть..."), 0, QKeySequence(Qt::CTRL | Qt::Key_O),
                     &TDBStatEditForm::mtOpenClick);
    mtRecent = recent_->createMenu(this);
    mtFile->addMenu(mtRecent);
    connect(recent_, &RecentFiles::openRequested, this, &TDBStatEditForm::openNamed);
    mtSave = addItem(mtFile, u"mtSave"_s, tr("&Сохранить"), 1, QKeySequence(Qt::CTRL | Qt::Key_S),
                     &TDBStatEditForm::mtSaveClick);
    mtSaveAs =
        addItem(mtFile, u"mtSaveAs"_s, tr("Сохранить &как..."), -1,
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TDBStatEditForm::mtSaveAsClick);
    mtExport = addItem(mtFile, u"mtExport"_s, tr("&Экспорт..."), -1, QKeySequence(),
                       &TDBStatEditForm::mtExportClick);
    mtClose = addItem(mtFile, u"mtClose"_s, tr("&Закрыть"), 2, QKeySequence(Qt::CTRL | Qt::Key_W),
                      &TDBStatEditForm::mtCloseClick);
    mtSplit = mtFile->addSeparator();
    mtSplit->setObjectName(u"mtSplit"_s);
    mtExit = addItem(mtFile, u"mtExit"_s, tr("&Выход"), 3, QKeySequence(Qt::CTRL | Qt::Key_Q),
                     &TDBStatEditForm::mtExitClick);

    createEditMenu();
    createServiceMenu();

    mtHelp = DBMenu->addMenu(tr("По&мощь"));
    mtHelp->setObjectName(u"mtHelp"_s);
    // F1 anywhere in the window shows the window's help topic.
    mtContents = addItem(mtHelp, u"mtContents"_s, tr("&Справка..."), 4, QKeySequence(Qt::Key_F1),
                         &TDBStatEditForm::mtContentsClick);
    mtAbout = addItem(mtHelp, u"mtAbout"_s, tr("&О программе..."), 5, QKeySequence(),
                      &TDBStatEditForm::mtAboutClick);

    // Client area 529 x 313 below the menu bar, and not resizable.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(192, 114);
}

void TDBStatEditForm::createEditMenu()
{
    // The undo stack names the step after the prefix and switches the item
    // off while there is no step to take.
    QUndoStack* history = document_->undoStack();
    mtEdit = DBMenu->addMenu(tr("&Правка"));
    mtEdit->setObjectName(u"mtEdit"_s);
    mtUndo = history->createUndoAction(mtEdit, tr("&Отменить"));
    mtUndo->setObjectName(u"mtUndo"_s);
    mtUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mtRedo = history->createRedoAction(mtEdit, tr("&Повторить"));
    mtRedo->setObjectName(u"mtRedo"_s);
    mtRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {mtUndo, mtRedo}) {
        // Undo is a command like the others: a dialog that is open stays in charge.
        action->setShortcutContext(Qt::WindowShortcut);
        mtEdit->addAction(action);
        addAction(action);
    }

    mtEdit->addSeparator();
    auto addItem = [this](const QString& name, const QString& caption, const QKeySequence& key,
                          const std::function<void()>& handler) {
        QAction* action = mtEdit->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    mtFind = addItem(
        u"mtFind"_s, tr("&Найти..."), QKeySequence(Qt::CTRL | Qt::Key_F),
        [this] { mtFindClick(); });
    mtFindNext = addItem(
        u"mtFindNext"_s, tr("Найти &далее"), QKeySequence(Qt::Key_F3),
        [this] { SearchBar->findNext(); });
    mtFindPrevious = addItem(
        u"mtFindPrevious"_s, tr("Найти &ранее"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
        [this] { SearchBar->findPrevious(); });
    mtGoToDate = addItem(u"mtGoToDate"_s, tr("Перейти &к дате..."),
                         QKeySequence(Qt::CTRL | Qt::Key_G), [this] { mtGoToDateClick(); });
}

void TDBStatEditForm::createServiceMenu()
{
    mtService = DBMenu->addMenu(tr("&Сервис"));
    mtService->setObjectName(u"mtService"_s);
    mtStatistics = mtService->addAction(tr("&Статистика..."));
    mtStatistics->setObjectName(u"mtStatistics"_s);
    connect(mtStatistics, &QAction::triggered, this, &TDBStatEditForm::mtStatisticsClick);
    mtCheck = mtService->addAction(tr("&Проверить файл..."));
    mtCheck->setObjectName(u"mtCheck"_s);
    connect(mtCheck, &QAction::triggered, this, &TDBStatEditForm::mtCheckClick);
}

void TDBStatEditForm::FormCreate(const QString& firstArgument)
{
    DisableEditing();

    // A folder, an empty or a missing name opens nothing and says nothing.
    if (firstArgument.isEmpty() || !QFileInfo(firstArgument).isFile())
        return;
    openNamed(firstArgument);
}

// ---- command boundary ----

CommandOutcome TDBStatEditForm::runCommand(const std::function<CommandOutcome()>& command)
{
    const CommandOutcome outcome = command();
    if (outcome.kind() == CommandOutcome::Kind::Failed)
        showErrorBox(outcome.message());
    return outcome;
}

Dialogs::Button TDBStatEditForm::ask(const QString& text, const QList<Dialogs::Button>& buttons)
{
    ModalScope modal(modalDepth_);
    return Dialogs::instance().message(this, tr(QuestionCaption), text, Dialogs::Icon::Question,
                                       buttons, Button::Yes);
}

bool TDBStatEditForm::confirm(const QString& text)
{
    // A shutdown while the question was open ends it as No.
    return ask(text, {Button::Yes, Button::No}) == Button::Yes && !shuttingDown_;
}

void TDBStatEditForm::showFieldError(const std::string& message)
{
    ModalScope modal(modalDepth_);
    Dialogs::instance().message(this, CoreMessages::ruleText(ErrorCaption),
                                CoreMessages::text(message), Dialogs::Icon::Error, {Button::Ok},
                                Button::Ok);
}

void TDBStatEditForm::showErrorBox(const QString& message)
{
    ModalScope modal(modalDepth_);
    ::showErrorBox(this, message);
}

std::string TDBStatEditForm::fieldCaption(int column) const
{
    return NetList->columnCaption(column).toStdString();
}

// ---- editing controls ----

void TDBStatEditForm::EnableEditing()
{
    setEditingEnabled(true);
}

void TDBStatEditForm::DisableEditing()
{
    setEditingEnabled(false);
}

void TDBStatEditForm::setEditingEnabled(bool enabled)
{
    for (QAction* command : {mtSave, mtSaveAs, mtExport, mtClose, mtFind, mtFindNext,
                             mtFindPrevious, mtGoToDate, mtCheck})
        command->setEnabled(enabled);
    if (!enabled && SearchBar->isVisible()) {
        SearchBar->hide();
        placeFindBar(false);
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{ConnectMask, TimeMask, DisconnectMask, MoneyMask,
                                         TrafficMask, AddBtn, EditBtn, DeleteBtn})
        control->setEnabled(enabled);
}

void TDBStatEditForm::ResetFields()
{
    ConnectMask->setText(DefaultConnect);
    TimeMask->setText(DefaultTime);
    DisconnectMask->setText(DefaultDisconnect);
    MoneyMask->setText(DefaultMoney);
    TrafficMask->setText(DefaultTraffic);
}

CommandOutcome TDBStatEditForm::fillFields(int index)
{
    const QScopedValueRollback<bool> filling(Filling, true);
    const StatRow row = document_->row(index); // a copy: the fields raise events meanwhile
    ConnectMask->setText(fieldText(row.caption));
    MaskEdit* const subFields[] = {TimeMask, DisconnectMask, MoneyMask, TrafficMask};
    for (std::size_t i = 0; i < std::size(subFields); ++i) {
        // A row written elsewhere may hold fewer sub-items; the fields before
        // the missing one keep the row's texts.
        if (i >= row.subItems.size())
            return CommandOutcome::failed(IndexError.arg(i));
        subFields[i]->setText(fieldText(row.subItems[i]));
    }
    return CommandOutcome::done();
}

void TDBStatEditForm::selectRow(int index)
{
    if (!NetList->setCurrentRow(index))
        NetListSelectItem();
}

void TDBStatEditForm::placeFindBar(bool shown)
{
    // The list's place in the form; the bar takes the bottom of it.
    const QRect list(7, 32, 514, 217);
    const int bar = shown ? SearchBar->sizeHint().height() : 0;
    NetList->setGeometry(list.adjusted(0, 0, 0, shown ? -(bar + 3) : 0));
    SearchBar->setGeometry(list.left(), list.bottom() + 1 - bar, list.width(), bar);
    if (NetList->currentRow() >= 0)
        NetList->scrollTo(NetList->model()->index(NetList->currentRow(), 0));
}

void TDBStatEditForm::showFoundRow(int index)
{
    const QModelIndex found = NetList->model()->index(index, 0);
    const bool inSight = NetList->viewport()->rect().contains(NetList->visualRect(found));
    selectRow(index);
    if (!inSight)
        NetList->scrollTo(found, QAbstractItemView::PositionAtCenter);
}

void TDBStatEditForm::showHistoryStep(int index)
{
    selectRow(index);
    if (index >= 0)
        NetList->scrollTo(NetList->model()->index(index, 0));
}

// ---- document commands ----

CommandOutcome TDBStatEditForm::askToSave(const QString& question, bool offerSave)
{
    if (!document_->isModified())
        return CommandOutcome::done();
    if (!offerSave)
        return confirm(question) ? CommandOutcome::done() : CommandOutcome::declined();
    const Button answer = ask(question, {Button::Yes, Button::No, Button::Cancel});
    // The shutdown ended the question: nothing is written, and the window may close.
    if (shuttingDown_)
        return CommandOutcome::done();
    if (answer == Button::Cancel)
        return CommandOutcome::declined();
    if (answer == Button::Yes)
        return saveDocument();
    return CommandOutcome::done();
}

void TDBStatEditForm::mtOpenClick()
{
    runCommand([this] { return openDocument(QString()); });
}

CommandOutcome TDBStatEditForm::openDocument(const QString& named)
{
    if (const CommandOutcome goOn = askToSave(tr(UnsavedBeforeOpen), false); !goOn.isDone())
        return goOn;
    if (!AskForFile)
        return loadDocument(named);
    std::optional<QString> chosen;
    {
        ModalScope modal(modalDepth_);
        chosen = Dialogs::instance().openFile(this, OpenDlg);
    }
    if (!chosen)
        return CommandOutcome::declined();
    OpenDlg.initialPath = *chosen; // the dialog shows it the next time
    return loadDocument(*chosen);
}

CommandOutcome TDBStatEditForm::loadDocument(const QString& fileName)
{
    if (const CommandOutcome read = readDocument(fileName); !read.isDone())
        return read;
    recent_->add(fileName);

    const bool hasRows = document_->rowCount() > 0;
    if (hasRows)
        selectRow(0); // fills the fields; a short first row has been reported there
    else
        ResetFields(); // no row to show: the defaults, and month and year stay free

    if (hasRows) {
        ConnectMask->setEditMask(
            QString::fromStdString(FreezeConnectMask(rowText(ConnectMask->text()))));
        // Once more under the frozen mask; its failure was reported by the selection.
        fillFields(0);
    }
    EnableEditing();
    return CommandOutcome::done();
}

CommandOutcome TDBStatEditForm::readDocument(const QString& fileName)
{
    JournalRecovery::Found found = JournalRecovery::find(fileName);
    // This document's own journal, its file read anew: those edits have just been given up.
    if (!found.journal.isEmpty() && found.journal == journal_->path())
        found.status = JournalRecovery::Status::None;
    bool recover = false;
    if (found.status == JournalRecovery::Status::Unreadable) {
        showJournalBox(JournalRecovery::putAside(found));
    } else if (found.status == JournalRecovery::Status::Offered) {
        const Button answer = ask(JournalRecovery::question(found), {Button::Yes, Button::No});
        // A shutdown while it was asked: nothing is read, and the journal stays.
        if (shuttingDown_)
            return CommandOutcome::declined();
        recover = answer == Button::Yes;
        if (!recover)
            JournalRecovery::discard(found);
    }

    const QScopedValueRollback<bool> loading(Loading, true);
    // A file changed otherwise than by rows appended: the edits go onto the rows they were
    // made on, and a save asks before it writes over the file.
    if (recover && found.since == JournalMessages::FileSince::Changed) {
        if (!JournalRecovery::loadBase(*document_, found))
            return CommandOutcome::failed(JournalRecovery::putAside(found));
    } else if (const FileOutcome loaded = NetList->LoadFromFile(fileName); !loaded.ok()) {
        return CommandOutcome::failed(
            FileMessages::loadFailure(loaded, fileName, NetList->Msg1(), NetList->Msg2()));
    }
    // Month and year free again; the disconnect field keeps the base mask throughout.
    ConnectMask->setEditMask(QString::fromLatin1(ConnectMaskBase));
    document_->setFileName(fileName);
    if (recover) {
        const std::size_t applied = JournalRecovery::apply(*document_, found);
        if (applied < found.edits.size())
            showJournalBox(JournalMessages::recoveredInPart(applied, found.edits.size(),
                                                            StatDocument::MaxRows));
    }
    return CommandOutcome::done();
}

void TDBStatEditForm::showJournalBox(const QString& message)
{
    ModalScope modal(modalDepth_);
    Dialogs::instance().message(this, applicationTitle(), message, Dialogs::Icon::Warning,
                                {Button::Ok}, Button::Ok);
}

void TDBStatEditForm::mtSaveClick()
{
    runCommand([this] { return saveDocument(); });
}

CommandOutcome TDBStatEditForm::saveDocument()
{
    const QString fileName = document_->fileName();
    // The logger may have written the file meanwhile: its rows would be lost.
    if (document_->diskState(fileName) == StatFileStore::DiskState::Changed) {
        const QString question = tr(ChangedOnDisk).arg(FileMessages::shortName(fileName));
        if (!confirm(question))
            return CommandOutcome::declined();
    }
    return wroteDocument(fileName, NetList->SaveToFile(fileName));
}

CommandOutcome TDBStatEditForm::wroteDocument(const QString& fileName, const FileOutcome& written)
{
    if (!written.ok())
        return CommandOutcome::failed(FileMessages::saveFailure(written));
    recent_->add(fileName);
    return CommandOutcome::done();
}

std::optional<Dialogs::SavedFile>
TDBStatEditForm::askFileName(const Dialogs::SaveFileOptions& options)
{
    std::optional<Dialogs::SavedFile> chosen;
    {
        ModalScope modal(modalDepth_);
        chosen = Dialogs::instance().saveFile(this, options);
    }
    // A shutdown while the dialog was open ends the command as cancelled.
    if (shuttingDown_)
        return std::nullopt;
    return chosen;
}

void TDBStatEditForm::mtSaveAsClick()
{
    runCommand([this] { return saveDocumentAs(); });
}

CommandOutcome TDBStatEditForm::saveDocumentAs()
{
    const std::optional<Dialogs::SavedFile> chosen = askFileName(
        {tr(SaveAsTitle), {OpenDlg.filter}, {OpenDlg.defaultSuffix}, document_->fileName()});
    if (!chosen)
        return CommandOutcome::declined();
    // Under its own name, or a link to it, it is a Save, with Save's care for a file changed
    // meanwhile.
    if (StatFileStore::sameFile(chosen->path, document_->fileName()))
        return saveDocument();
    // The same safe save; a held or read-only file, a link, a folder, a device or a pipe is
    // refused, a new name stays new, and the document stays as it was.
    const QString& path = chosen->path;
    const CommandOutcome written = wroteDocument(path, document_->save(path, replaceChosen(path)));
    if (written.isDone())
        document_->setFileName(path);
    return written;
}

void TDBStatEditForm::mtExportClick()
{
    runCommand([this] { return exportRows(); });
}

CommandOutcome TDBStatEditForm::exportRows()
{
    const QFileInfo current(document_->fileName());
    const std::optional<Dialogs::SavedFile> chosen =
        askFileName({tr(ExportTitle),
                     {tr(ExportFilters[0]), tr(ExportFilters[1])},
                     ExportSuffixes,
                     current.dir().filePath(current.completeBaseName() + u".csv"_s)});
    if (!chosen)
        return CommandOutcome::declined();
    // Written over the statistics file itself, or through a link to it, the export would
    // take the rows' place on disk.
    if (StatFileStore::sameFile(chosen->path, document_->fileName()))
        return CommandOutcome::failed(
            tr(ExportOverDocument).arg(FileMessages::shortName(document_->fileName())));
    const std::vector<StatRow> rows = document_->rows();
    const StatRowSource source(rows);
    const bool json = chosen->filter == 1;
    if (!json) {
        const std::size_t lost = rowsCsvLoses(source).size();
        if (lost > 0 && !confirm(tr(CsvLosesRows).arg(lost)))
            return CommandOutcome::declined();
    }
    TextOutput out;
    if (json)
        exportJson(source, out);
    else
        exportCsv(source, out);
    const FileOutcome written =
        StatFileStore::write(chosen->path, out.text(), {replaceChosen(chosen->path), {}});
    if (!written.ok())
        return CommandOutcome::failed(FileMessages::saveFailure(written));
    return CommandOutcome::done();
}

void TDBStatEditForm::openNamed(const QString& fileName)
{
    OpenDlg.initialPath = fileName; // given to the dialog, which shows it the next time
    const QScopedValueRollback<bool> noDialog(AskForFile, false);
    runCommand([this, &fileName] { return openDocument(fileName); });
}

void TDBStatEditForm::dragEnterEvent(QDragEnterEvent* event)
{
    if (FileDrop::localFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDBStatEditForm::dropEvent(QDropEvent* event)
{
    const std::optional<QString> file = FileDrop::localFile(event->mimeData());
    if (!file) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    openNamed(*file);
}

void TDBStatEditForm::mtCloseClick()
{
    runCommand([this] { return closeDocument(); });
}

CommandOutcome TDBStatEditForm::closeDocument()
{
    if (const CommandOutcome goOn = askToSave(tr(SaveBeforeClose), true); !goOn.isDone())
        return goOn;
    if (shuttingDown_)
        return CommandOutcome::done();
    document_->clear(); // the rows, the file's name and state, and the history
    DisableEditing();
    ResetFields();
    return CommandOutcome::done();
}

void TDBStatEditForm::mtExitClick()
{
    close();
}

void TDBStatEditForm::closeEvent(QCloseEvent* event)
{
    if (!shuttingDown_ && !runCommand([this] { return closeQuery(); }).isDone()) {
        event->ignore();
        return;
    }
    // Closed by the user, the edits saved or given up; a shutdown keeps them in the journal.
    if (!shuttingDown_)
        journal_->discard();
    if (help_)
        help_->close();
    if (statistics_)
        statistics_->close();
    if (check_)
        check_->close();
    event->accept();
}

CommandOutcome TDBStatEditForm::closeQuery()
{
    if (changesDiscarded_ && logonEnds_)
        return CommandOutcome::done();
    const QString name = QFileInfo(document_->fileName()).fileName();
    return askToSave(tr(SaveBeforeExit).arg(name), true);
}

void TDBStatEditForm::commitDataRequest(QSessionManager& manager)
{
    ManagerLogonEndQuery query(manager);
    logonEndQuery(query);
}

void TDBStatEditForm::logonEndQuery(LogonEndQuery& query)
{
    if (shuttingDown_ || !document_->isModified() || changesDiscarded_)
        return;
    // Without leave to ask nothing is written, and the logon end is not held
    // up either: only the user's answer may refuse it.
    if (!query.allowsInteraction())
        return;
    if (!runCommand([this] { return closeQuery(); }).isDone()) {
        // Not released first: the refusal goes out as the asking ends.
        query.cancel();
        return;
    }
    // Saved, or No: the window closing with the logon asks nothing more.
    changesDiscarded_ = document_->isModified();
    query.release();
}

void TDBStatEditForm::ShutdownRequest()
{
    shuttingDown_ = true;
    Dialogs::instance().cancelOpen();
    if (about_)
        about_->reject();
    if (modalDepth_ > 0) {
        // A dialog of a command is ending: let the command unwind first, then close.
        QMetaObject::invokeMethod(this, &TDBStatEditForm::close, Qt::QueuedConnection);
        return;
    }
    close();
}

void TDBStatEditForm::mtContentsClick()
{
    if (!help_)
        help_ = new HelpWindow(this);
    if (!help_->showTopic(HelpContext))
        showErrorBox(tr("Раздел справки %1 не найден").arg(HelpContext));
}

void TDBStatEditForm::mtAboutClick()
{
    // A fresh dialog each time; it deletes itself once closed.
    auto* about = new TAboutForm(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about_ = about;
    ModalScope modal(modalDepth_);
    about->exec();
}

void TDBStatEditForm::mtStatisticsClick()
{
    // One window, brought forward when it is open already.
    if (!statistics_) {
        statistics_ = new StatisticsWindow(feed_, this);
        statistics_->setAttribute(Qt::WA_DeleteOnClose);
        statistics_->showFileName(document_->fileName());
        connect(document_, &StatDocument::fileNameChanged, statistics_,
                &StatisticsWindow::showFileName);
    }
    statistics_->present();
}

void TDBStatEditForm::mtFindClick()
{
    placeFindBar(true);
    SearchBar->open();
}

void TDBStatEditForm::mtGoToDateClick()
{
    const std::optional<int> row =
        GoToDate(this, modalDepth_).run(*document_, NetList->currentRow());
    if (!row || shuttingDown_)
        return;
    showFoundRow(*row);
    NetList->setFocus(Qt::OtherFocusReason);
}

void TDBStatEditForm::mtCheckClick()
{
    // One window, brought forward when it is open already.
    if (!check_) {
        check_ = new CheckWindow(document_, this);
        check_->setAttribute(Qt::WA_DeleteOnClose);
        connect(check_, &CheckWindow::rowChosen, this, [this](int row) {
            showFoundRow(row);
            activateWindow();
            raise();
            NetList->setFocus(Qt::OtherFocusReason);
        });
    }
    check_->present();
}

void TDBStatEditForm::CalcBtnClick()
{
    const ProgramStarter::Result result = ProgramStarter().start();
    if (!result.started())
        showErrorBox(result.message);
}

// ---- row editing ----

void TDBStatEditForm::NetListSelectItem()
{
    if (Loading)
        return;
    runCommand([this] { return showCurrentRow(); });
}

CommandOutcome TDBStatEditForm::showCurrentRow()
{
    const int index = NetList->currentRow();
    if (index < 0) {
        ResetFields();
        return CommandOutcome::done();
    }
    return fillFields(index);
}

bool TDBStatEditForm::connectFrozen() const
{
    return ConnectMask->editMask() != QString::fromLatin1(ConnectMaskBase);
}

bool TDBStatEditForm::checkMonthAndYear(const std::string& connect)
{
    const std::optional<int> month = ReadDecimal(connect, 4, 5);
    const std::optional<int> year = ReadDecimal(connect, 7, 10);
    const QString caption = QString::fromStdString(fieldCaption(1));
    if (!month || *month < 1 || *month > 12) {
        showFieldError(tr(MonthMessage).arg(caption).toStdString());
        return false;
    }
    if (!year || *year == 0) {
        showFieldError(tr(YearMessage).arg(caption).toStdString());
        return false;
    }
    return true;
}

std::optional<StatRow> TDBStatEditForm::rowFromFields()
{
    const FieldTexts texts = NormalizeFields(
        {rowText(ConnectMask->text()), rowText(TimeMask->text()), rowText(DisconnectMask->text()),
         rowText(MoneyMask->text()), rowText(TrafficMask->text())});
    const ErrorSink sink = [this](const std::string& message) { showFieldError(message); };
    // A frozen field holds the first row's month and year; a free one may hold any.
    if (!connectFrozen() && !checkMonthAndYear(texts.connect))
        return std::nullopt;
    if (!CheckConnectText(texts.connect, false, fieldCaption(1), sink))
        return std::nullopt;
    if (!CheckTimeText(texts.time, false, false, fieldCaption(2), sink))
        return std::nullopt;
    StatRow row;
    row.caption = texts.connect;
    row.subItems = {texts.time, texts.disconnect, texts.money, texts.traffic};
    row.imageIndex = -1;
    return row;
}

void TDBStatEditForm::AddBtnClick()
{
    runCommand([this] { return addRow(); });
}

CommandOutcome TDBStatEditForm::addRow()
{
    // Refused before the fields are read: the file could not hold another row.
    if (document_->rowCount() >= StatDocument::MaxRows) {
        showFieldError(tr(TooManyRows).arg(StatDocument::MaxRows).toStdString());
        return CommandOutcome::declined();
    }
    const std::optional<StatRow> row = rowFromFields();
    if (!row)
        return CommandOutcome::declined(); // the check has said why
    document_->addRow(*row);
    selectRow(document_->rowCount() - 1);
    NetList->scrollToBottom();
    return CommandOutcome::done();
}

void TDBStatEditForm::EditBtnClick()
{
    runCommand([this] { return replaceRow(); });
}

CommandOutcome TDBStatEditForm::replaceRow()
{
    const int index = NetList->currentRow();
    if (index < 0)
        return CommandOutcome::declined();
    const std::optional<StatRow> fields = rowFromFields();
    if (!fields)
        return CommandOutcome::declined(); // the check has said why
    StatRow row = document_->row(index);
    row.caption = fields->caption;
    row.imageIndex = -1;
    // A short row written elsewhere is completed to the four sub-items of
    // every row this editor writes; further sub-items stay as they were.
    if (row.subItems.size() < fields->subItems.size())
        row.subItems.resize(fields->subItems.size());
    for (std::size_t i = 0; i < fields->subItems.size(); ++i)
        row.subItems[i] = fields->subItems[i];
    document_->replaceRow(index, row);
    return CommandOutcome::done();
}

void TDBStatEditForm::DeleteBtnClick()
{
    runCommand([this] { return deleteRow(); });
}

CommandOutcome TDBStatEditForm::deleteRow()
{
    const int index = NetList->currentRow();
    if (index < 0)
        return CommandOutcome::declined();
    if (!confirm(tr(DeleteQuestion)))
        return CommandOutcome::declined();
    document_->deleteRow(index);
    // The following row takes the deleted one's place; after the last row the
    // new last row does; with none left the fields show their defaults.
    const int count = document_->rowCount();
    selectRow(index < count ? index : count - 1);
    return CommandOutcome::done();
}

// ---- disconnect recompute ----

void TDBStatEditForm::MaskChange()
{
    if (Filling)
        return;
    runCommand([this] { return deriveDisconnect(); });
}

CommandOutcome TDBStatEditForm::deriveDisconnect()
{
    const Derived derived =
        DeriveDisconnectText(rowText(ConnectMask->text()), rowText(TimeMask->text()));
    if (derived.invalidDate) {
        // Month and year are still free while the user types them: no box at each key;
        // Add and Replace check them.
        if (!connectFrozen())
            return CommandOutcome::done();
        return CommandOutcome::failed(QString::fromUtf8(InvalidDateEncodeMessage));
    }
    if (derived.text)
        DisconnectMask->setText(QString::fromStdString(*derived.text));
    return CommandOutcome::done();
}
