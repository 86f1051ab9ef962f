#include "editor/MainUnit.h"

#include "about/AboutUnit.h"
#include "controls/ErrorBox.h"
#include "controls/MaskEdit.h"
#include "controls/SmartListView.h"
#include "editor/HelpWindow.h"
#include "editor/ScopedFlag.h"
#include "editor/SessionQuery.h"
#include "platform/ProgramStarter.h"
#include "rules/Disconnect.h"
#include "rules/FieldRules.h"
#include "rules/Messages.h"
#include "statfile/ListFile.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPalette>
#include <QPushButton>
#include <QSessionManager>
#include <QShortcut>
#include <QWidget>

namespace {

using Button = Dialogs::Button;

// The window's own texts.
const char* const WindowCaption = "Редактор статистики Kronlog...";
const char* const QuestionCaption = "Вопрос...";
const char* const UnsavedBeforeOpen =
    "Изменения в текущем файле не сохранены.\r\nПродолжить без сохранения?";
const char* const SaveBeforeClose = "Сохранить изменения файла?";
const char* const SaveBeforeExit = "Сохранить изменения в файле %1?";
const char* const DeleteQuestion = "Вы действительно хотите удалить выбранную строку?";
const char* const IndexError = "List index out of bounds (%1)";

// The default texts of the five fields, in the order they are put.
const char* const DefaultConnect = "00.00.0000  00:00:00";
const char* const DefaultTime = "00:00:00";
const char* const DefaultDisconnect = "00.00.0000  00:00:00";
const char* const DefaultMoney = "0000.00";
const char* const DefaultTraffic = "000000";

const char* const TimeMaskText = "!900:00:00;1;0";
const char* const MoneyMaskText = "!9000.00;1;0";
const char* const TrafficMaskText = "!900000;1;0";

QString tr8(const char* text)
{
    return QString::fromUtf8(text);
}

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

// The session manager as the close question needs it.
class SessionManagerQuery : public SessionQuery
{
public:
    explicit SessionManagerQuery(QSessionManager& manager) : manager_(manager) {}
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
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    return font;
}

} // namespace

TDBStatEditForm::TDBStatEditForm(const QString& firstArgument, QWidget* parent)
    : QMainWindow(parent)
{
    Q_INIT_RESOURCE(editor);
    setObjectName(QStringLiteral("TDBStatEditForm"));
    createControls();
    createMenu();
    // The query before the logon ends asks what closing the window asks.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this,
            &TDBStatEditForm::commitDataRequest);
    FormCreate(firstArgument);
}

TDBStatEditForm::~TDBStatEditForm() = default;

void TDBStatEditForm::createControls()
{
    setWindowTitle(tr8(WindowCaption));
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
    client->setObjectName(QStringLiteral("ClientArea"));
    client->setFixedSize(529, 313);
    client->setAutoFillBackground(true);
    setCentralWidget(client);

    NetList = new TSmartListView(client);
    NetList->setObjectName(QStringLiteral("NetList"));
    NetList->setGeometry(7, 32, 514, 217);
    NetList->setMsg1(tr8("Файл \"%s\" отсутствует!"));
    NetList->setMsg2(
        tr8("Файл \"%s\" не содержит статистику Kronlog.\r\nПодробнее написано в справке."));

    PathEdit = new QLineEdit(client);
    PathEdit->setObjectName(QStringLiteral("PathEdit"));
    PathEdit->setGeometry(8, 8, 513, 17);
    PathEdit->setReadOnly(true);
    PathEdit->setFrame(false);
    QPalette flat = PathEdit->palette();
    flat.setColor(QPalette::Base, face.color(QPalette::Button));
    PathEdit->setPalette(flat);

    auto makeMask = [client](const char* name, const char* mask, const QRect& place) {
        auto* field = new MaskEdit(client);
        field->setObjectName(QString::fromLatin1(name));
        field->setEditMask(QString::fromLatin1(mask));
        field->setGeometry(place);
        return field;
    };
    ConnectMask = makeMask("ConnectMask", ConnectMaskBase, QRect(8, 256, 122, 21));
    ConnectMask->setToolTip(tr8("Год и месяц не изменяются"));
    TimeMask = makeMask("TimeMask", TimeMaskText, QRect(144, 256, 77, 21));
    DisconnectMask = makeMask("DisconnectMask", ConnectMaskBase, QRect(232, 256, 119, 21));
    DisconnectMask->setReadOnly(true);
    DisconnectMask->setToolTip(tr8("Дата и время отключения формируются автоматически"));
    MoneyMask = makeMask("MoneyMask", MoneyMaskText, QRect(360, 256, 54, 21));
    TrafficMask = makeMask("TrafficMask", TrafficMaskText, QRect(424, 256, 62, 21));

    auto makeButton = [client](const char* name, const char* caption, const QRect& place) {
        auto* button = new QPushButton(QString::fromUtf8(caption), client);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(place);
        // Enter presses the focused button, as Space does. The window has no
        // default button, so Enter in a field still presses nothing.
        button->setAutoDefault(true);
        return button;
    };
    CalcBtn = makeButton("CalcBtn", "Калькулятор", QRect(8, 284, 81, 21));
    AddBtn = makeButton("AddBtn", "Добавить", QRect(296, 284, 75, 21));
    AddBtn->setToolTip(tr8("Добавление строки с введёнными значениями"));
    EditBtn = makeButton("EditBtn", "Изменить", QRect(376, 284, 75, 21));
    EditBtn->setToolTip(tr8("Перезапись выделенной строки"));
    DeleteBtn = makeButton("DeleteBtn", "Удалить", QRect(456, 284, 65, 21));
    DeleteBtn->setToolTip(tr8("Удаление выделенной строки"));

    QWidget* order[] = {NetList,     PathEdit, ConnectMask, TimeMask, DisconnectMask, MoneyMask,
                        TrafficMask, CalcBtn,  AddBtn,      EditBtn,  DeleteBtn};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(NetList, &TSmartListView::selectItem, this, &TDBStatEditForm::NetListSelectItem);
    connect(ConnectMask, &MaskEdit::changed, this, &TDBStatEditForm::MaskChange);
    connect(TimeMask, &MaskEdit::changed, this, &TDBStatEditForm::MaskChange);
    connect(CalcBtn, &QPushButton::clicked, this, &TDBStatEditForm::CalcBtnClick);
    connect(AddBtn, &QPushButton::clicked, this, &TDBStatEditForm::AddBtnClick);
    connect(EditBtn, &QPushButton::clicked, this, &TDBStatEditForm::EditBtnClick);
    connect(DeleteBtn, &QPushButton::clicked, this, &TDBStatEditForm::DeleteBtnClick);

    // F1 anywhere in the window shows the window's help topic.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    helpKey->setObjectName(QStringLiteral("HelpKey"));
    helpKey->setContext(Qt::WindowShortcut);
    connect(helpKey, &QShortcut::activated, this, &TDBStatEditForm::mtContentsClick);

    OpenDlg.title = tr8("Открытие файла статистики..");
    OpenDlg.filter = tr8("Файлы статистики (*.data)");
    OpenDlg.defaultSuffix = QStringLiteral("data");
}

void TDBStatEditForm::createMenu()
{
    for (const char* name : {"open", "save", "close", "exit", "contents", "about"})
        MenuImage.append(QIcon(QStringLiteral(":/editor/menu/%1.png").arg(QLatin1String(name))));

    DBMenu = menuBar();
    DBMenu->setObjectName(QStringLiteral("DBMenu"));
    // The menu bar stays inside the window on every desktop, so the client area
    // below it keeps its size.
    DBMenu->setNativeMenuBar(false);

    auto addItem = [this](QMenu* menu, const char* name, const char* caption, int picture,
                          void (TDBStatEditForm::*handler)()) {
        QAction* action = menu->addAction(MenuImage.at(picture), QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        action->setIconVisibleInMenu(true);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    mtFile = DBMenu->addMenu(tr8("Файл"));
    mtFile->setObjectName(QStringLiteral("mtFile"));
    mtOpen = addItem(mtFile, "mtOpen", "Открыть...", 0, &TDBStatEditForm::mtOpenClick);
    mtSave = addItem(mtFile, "mtSave", "Сохранить", 1, &TDBStatEditForm::mtSaveClick);
    mtClose = addItem(mtFile, "mtClose", "Закрыть", 2, &TDBStatEditForm::mtCloseClick);
    mtSplit = mtFile->addSeparator();
    mtSplit->setObjectName(QStringLiteral("mtSplit"));
    mtExit = addItem(mtFile, "mtExit", "Выход", 3, &TDBStatEditForm::mtExitClick);

    mtHelp = DBMenu->addMenu(tr8("Помощь"));
    mtHelp->setObjectName(QStringLiteral("mtHelp"));
    mtContents = addItem(mtHelp, "mtContents", "Справка...", 4, &TDBStatEditForm::mtContentsClick);
    mtAbout = addItem(mtHelp, "mtAbout", "О программе...", 5, &TDBStatEditForm::mtAboutClick);

    // Client area 529 x 313 below the menu bar, and not resizable.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(192, 114);
}

void TDBStatEditForm::FormCreate(const QString& firstArgument)
{
    PathEdit->clear();
    DisableEditing();

    // A folder, an empty or a missing name opens nothing and says nothing.
    if (firstArgument.isEmpty() || !QFileInfo(firstArgument).isFile())
        return;
    OpenDlg.initialPath = firstArgument;
    ScopedFlag noDialog(state_.AskForFile, false);
    mtOpenClick();
}

// ---- command boundary ----

void TDBStatEditForm::runCommand(const std::function<Result()>& command)
{
    if (const Result failure = command())
        showErrorBox(failure->message);
}

Dialogs::Button TDBStatEditForm::ask(const QString& text, const QList<Dialogs::Button>& buttons)
{
    ++modalDepth_;
    const Button answer = Dialogs::instance().message(
        this, tr8(QuestionCaption), text, Dialogs::Icon::Question, buttons, Button::Yes);
    --modalDepth_;
    return answer;
}

void TDBStatEditForm::showFieldError(const std::string& message)
{
    ++modalDepth_;
    Dialogs::instance().message(this, tr8(ErrorCaption), QString::fromUtf8(message),
                                Dialogs::Icon::Error, {Button::Ok}, Button::Ok);
    --modalDepth_;
}

void TDBStatEditForm::showErrorBox(const QString& message)
{
    ++modalDepth_;
    ShowErrorBox(this, message);
    --modalDepth_;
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
    mtSave->setEnabled(enabled);
    mtClose->setEnabled(enabled);
    for (QWidget* control :
         std::initializer_list<QWidget*>{ConnectMask, TimeMask, DisconnectMask, MoneyMask,
                                         TrafficMask, AddBtn, EditBtn, DeleteBtn})
        control->setEnabled(enabled);
}

void TDBStatEditForm::markModified()
{
    state_.Modified = true;
    changesDiscarded_ = false;
}

void TDBStatEditForm::ResetFields()
{
    ConnectMask->setText(tr8(DefaultConnect));
    TimeMask->setText(tr8(DefaultTime));
    DisconnectMask->setText(tr8(DefaultDisconnect));
    MoneyMask->setText(tr8(DefaultMoney));
    TrafficMask->setText(tr8(DefaultTraffic));
}

TDBStatEditForm::Result TDBStatEditForm::fillFields(int index)
{
    ScopedFlag filling(state_.Filling);
    const StatRow row = NetList->row(index); // a copy: the fields raise events meanwhile
    ConnectMask->setText(fieldText(row.caption));
    MaskEdit* const subFields[] = {TimeMask, DisconnectMask, MoneyMask, TrafficMask};
    for (std::size_t i = 0; i < std::size(subFields); ++i) {
        // A row written elsewhere may hold fewer sub-items; the fields before
        // the missing one keep the row's texts.
        if (i >= row.subItems.size())
            return Failure{tr8(IndexError).arg(i)};
        subFields[i]->setText(fieldText(row.subItems[i]));
    }
    return {};
}

void TDBStatEditForm::selectRow(int index)
{
    const int runsBefore = selectRuns_;
    NetList->setCurrentRow(index);
    if (selectRuns_ == runsBefore)
        NetListSelectItem();
}

// ---- document commands ----

void TDBStatEditForm::mtOpenClick()
{
    runCommand([this] { return openDocument(); });
}

TDBStatEditForm::Result TDBStatEditForm::openDocument()
{
    if (state_.Modified && ask(tr8(UnsavedBeforeOpen), {Button::Yes, Button::No}) != Button::Yes)
        return {};
    if (state_.AskForFile) {
        ++modalDepth_;
        const std::optional<QString> chosen = Dialogs::instance().openFile(this, OpenDlg);
        --modalDepth_;
        if (!chosen)
            return {};
        OpenDlg.initialPath = *chosen;
    }
    const QString fileName = OpenDlg.initialPath;

    {
        ScopedFlag loading(state_.Loading);
        if (const std::optional<ListError> error = NetList->LoadFromFile(fileName))
            return Failure{error->message};
        // Month and year free again; the disconnect field keeps the base mask throughout.
        ConnectMask->setEditMask(QString::fromLatin1(ConnectMaskBase));
        state_.CurrentFileName = fileName;
        PathEdit->setText(fileName);
    }

    const bool hasRows = NetList->rowCount() > 0;
    if (hasRows)
        selectRow(0); // fills the fields; a short first row has been reported there
    else
        ResetFields(); // no row to show: the defaults, and month and year stay free
    state_.Modified = false;

    if (hasRows) {
        ConnectMask->setEditMask(
            QString::fromStdString(FreezeConnectMask(rowText(ConnectMask->text()))));
        // Once more under the frozen mask; its failure was reported by the selection.
        fillFields(0);
    }
    EnableEditing();
    return {};
}

void TDBStatEditForm::mtSaveClick()
{
    runCommand([this] { return saveDocument(); });
}

TDBStatEditForm::Result TDBStatEditForm::saveDocument()
{
    if (const std::optional<ListError> error = NetList->SaveToFile(state_.CurrentFileName))
        return Failure{error->message};
    state_.Modified = false;
    return {};
}

void TDBStatEditForm::mtCloseClick()
{
    runCommand([this] { return closeDocument(); });
}

TDBStatEditForm::Result TDBStatEditForm::closeDocument()
{
    if (state_.Modified) {
        const Button answer = ask(tr8(SaveBeforeClose), {Button::Yes, Button::No, Button::Cancel});
        if (answer == Button::Cancel || shuttingDown_)
            return {};
        if (answer == Button::Yes) {
            if (Result failure = saveDocument())
                return failure;
        }
    }
    NetList->clearRows();
    state_.CurrentFileName.clear();
    PathEdit->clear();
    DisableEditing();
    ResetFields();
    state_.Modified = false;
    return {};
}

void TDBStatEditForm::mtExitClick()
{
    close();
}

void TDBStatEditForm::closeEvent(QCloseEvent* event)
{
    bool mayClose = true;
    if (!shuttingDown_)
        runCommand([this, &mayClose] { return closeQuery(mayClose); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    if (help_)
        help_->close();
    event->accept();
}

TDBStatEditForm::Result TDBStatEditForm::closeQuery(bool& mayClose)
{
    mayClose = true;
    if (!state_.Modified || changesDiscarded_)
        return {};
    const QString name = QFileInfo(state_.CurrentFileName).fileName();
    const Button answer =
        ask(tr8(SaveBeforeExit).arg(name), {Button::Yes, Button::No, Button::Cancel});
    if (shuttingDown_)
        return {}; // the shutdown ended the question: close, and write nothing
    if (answer == Button::Cancel) {
        mayClose = false;
        return {};
    }
    if (answer == Button::Yes) {
        if (Result failure = saveDocument()) {
            mayClose = false;
            return failure;
        }
    }
    return {};
}

void TDBStatEditForm::commitDataRequest(QSessionManager& manager)
{
    SessionManagerQuery query(manager);
    LogonEndQuery(query);
}

void TDBStatEditForm::LogonEndQuery(SessionQuery& query)
{
    if (shuttingDown_ || !state_.Modified || changesDiscarded_)
        return;
    // Without leave to ask nothing is written, and the logon end is not held
    // up either: only the user's answer may refuse it.
    if (!query.allowsInteraction())
        return;
    bool mayEnd = true;
    runCommand([this, &mayEnd] { return closeQuery(mayEnd); });
    if (!mayEnd) {
        // Not released first: the refusal goes out as the asking ends.
        query.cancel();
        return;
    }
    // Saved, or No: the window closing with the session asks nothing more.
    changesDiscarded_ = state_.Modified;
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
        showErrorBox(QStringLiteral("Help topic %1 not found").arg(HelpContext));
}

void TDBStatEditForm::mtAboutClick()
{
    // A fresh dialog each time; it deletes itself once closed.
    auto* about = new TAboutForm(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about_ = about;
    ++modalDepth_;
    about->exec();
    --modalDepth_;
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
    ++selectRuns_;
    if (state_.Loading)
        return;
    runCommand([this] { return showCurrentRow(); });
}

TDBStatEditForm::Result TDBStatEditForm::showCurrentRow()
{
    const int index = NetList->currentRow();
    if (index < 0) {
        ResetFields();
        return {};
    }
    return fillFields(index);
}

std::optional<StatRow> TDBStatEditForm::rowFromFields()
{
    const FieldTexts texts = NormalizeFields(
        {rowText(ConnectMask->text()), rowText(TimeMask->text()), rowText(DisconnectMask->text()),
         rowText(MoneyMask->text()), rowText(TrafficMask->text())});
    const ErrorSink sink = [this](const std::string& message) { showFieldError(message); };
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

TDBStatEditForm::Result TDBStatEditForm::addRow()
{
    const std::optional<StatRow> row = rowFromFields();
    if (!row)
        return {};
    NetList->appendRow(*row);
    selectRow(NetList->rowCount() - 1);
    NetList->scrollToBottom();
    markModified();
    return {};
}

void TDBStatEditForm::EditBtnClick()
{
    runCommand([this] { return replaceRow(); });
}

TDBStatEditForm::Result TDBStatEditForm::replaceRow()
{
    const int index = NetList->currentRow();
    if (index < 0)
        return {};
    const std::optional<StatRow> fields = rowFromFields();
    if (!fields)
        return {};
    StatRow row = NetList->row(index);
    row.caption = fields->caption;
    row.imageIndex = -1;
    // A short row written elsewhere is completed to the four sub-items of
    // every row this editor writes; further sub-items stay as they were.
    if (row.subItems.size() < fields->subItems.size())
        row.subItems.resize(fields->subItems.size());
    for (std::size_t i = 0; i < fields->subItems.size(); ++i)
        row.subItems[i] = fields->subItems[i];
    NetList->setRow(index, row);
    markModified();
    return {};
}

void TDBStatEditForm::DeleteBtnClick()
{
    runCommand([this] { return deleteRow(); });
}

TDBStatEditForm::Result TDBStatEditForm::deleteRow()
{
    const int index = NetList->currentRow();
    if (index < 0)
        return {};
    if (ask(tr8(DeleteQuestion), {Button::Yes, Button::No}) != Button::Yes || shuttingDown_)
        return {};
    NetList->removeRow(index);
    // The following row takes the deleted one's place; after the last row the
    // new last row does; with none left the fields show their defaults.
    const int count = NetList->rowCount();
    selectRow(index < count ? index : count - 1);
    markModified();
    return {};
}

// ---- disconnect recompute ----

void TDBStatEditForm::MaskChange()
{
    if (state_.Filling)
        return;
    runCommand([this] { return deriveDisconnect(); });
}

TDBStatEditForm::Result TDBStatEditForm::deriveDisconnect()
{
    const Derived derived =
        DeriveDisconnectText(rowText(ConnectMask->text()), rowText(TimeMask->text()));
    if (derived.invalidDate)
        return Failure{tr8(InvalidDateEncodeMessage)};
    if (derived.text)
        DisconnectMask->setText(QString::fromStdString(*derived.text));
    return {};
}
