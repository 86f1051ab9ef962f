#pragma once

#include "controls/Dialogs.h"
#include "editor/CommandOutcome.h"

#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class CheckWindow;
class DocumentJournal;
class FindBar;
class HelpWindow;
class LogonEndQuery;
class MaskEdit;
class QAction;
class QCloseEvent;
class QDialog;
class QDragEnterEvent;
class QDropEvent;
class QEvent;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QSessionManager;
class RecentFiles;
class SessionFeed;
class StatDocument;
class StatisticsWindow;
class TSmartListView;
class TotalsLine;
struct FileOutcome;
struct StatRow;

// The editor's state as it stands: the document's name and whether it is
// modified, and the flags that gate the window's handlers (setting a selection
// or a field text raises the matching event inside the call).
struct EditorState
{
    QString CurrentFileName; // empty: no document
    bool Modified = false;   // edits since the last open or save that are not undone
    bool Loading = false;    // the list is being read: selection events are ignored
    bool AskForFile = true;  // false only while the file named at start-up is opened
    bool Filling = false;    // a row is being copied into the fields: no recompute
};

// The editor's main window: the list of connections, the five input fields,
// the row buttons and the document commands.
class TDBStatEditForm : public QMainWindow
{
    Q_OBJECT

public:
    // Opens `firstArgument` without a dialog when it names an existing file.
    explicit TDBStatEditForm(const QString& firstArgument = QString(), QWidget* parent = nullptr);
    ~TDBStatEditForm() override;

    EditorState state() const;
    // The open document, for those that read it; its rows change through the window.
    const StatDocument& document() const;

    // Ends the program as the shutdown command asks: no close question, an open
    // dialog ends as cancelled, nothing is written.
    void ShutdownRequest();

    // The system asks whether the user's logon may end: the close question,
    // asked only with the session manager's leave. Cancel, or a save that fails,
    // refuses the logon end.
    void logonEndQuery(LogonEndQuery& query);

    // The help context of the window and of Help contents.
    static constexpr int HelpContext = 17;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // One local file dropped onto the window opens as Open opens it; nothing else is taken.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The components of the window, named as in its form.
    TSmartListView* NetList = nullptr;
    QPushButton* DeleteBtn = nullptr;
    Dialogs::OpenFileOptions OpenDlg;
    QLineEdit* PathEdit = nullptr;
    QMenuBar* DBMenu = nullptr;
    QMenu* mtFile = nullptr;
    QAction* mtOpen = nullptr;
    QAction* mtSave = nullptr;
    QAction* mtSaveAs = nullptr;
    QAction* mtExport = nullptr;
    QMenu* mtRecent = nullptr;
    QAction* mtClose = nullptr;
    QAction* mtSplit = nullptr;
    QAction* mtExit = nullptr;
    QMenu* mtHelp = nullptr;
    MaskEdit* ConnectMask = nullptr;
    MaskEdit* TimeMask = nullptr;
    MaskEdit* DisconnectMask = nullptr;
    MaskEdit* MoneyMask = nullptr;
    MaskEdit* TrafficMask = nullptr;
    QPushButton* AddBtn = nullptr;
    QPushButton* EditBtn = nullptr;
    QList<QIcon> MenuImage;
    QMenu* mtEdit = nullptr;
    QAction* mtUndo = nullptr;
    QAction* mtRedo = nullptr;
    QAction* mtFind = nullptr;
    QAction* mtFindNext = nullptr;
    QAction* mtFindPrevious = nullptr;
    QAction* mtGoToDate = nullptr;
    QMenu* mtService = nullptr;
    QAction* mtStatistics = nullptr;
    QAction* mtCheck = nullptr;
    QAction* mtContents = nullptr;
    QAction* mtAbout = nullptr;
    QPushButton* CalcBtn = nullptr;
    TotalsLine* Totals = nullptr;
    FindBar* SearchBar = nullptr;

    void commitDataRequest(QSessionManager& manager);

    void createControls();
    void setUpControls();
    void createMenu();
    void createEditMenu();
    void createServiceMenu();
    void FormCreate(const QString& firstArgument);

    // Event handlers.
    void mtOpenClick();
    void mtSaveClick();
    void mtSaveAsClick();
    void mtExportClick();
    void mtCloseClick();
    void mtExitClick();
    void mtContentsClick();
    void mtAboutClick();
    void mtStatisticsClick();
    void mtFindClick();
    void mtGoToDateClick();
    void mtCheckClick();
    void CalcBtnClick();
    void NetListSelectItem();
    void AddBtnClick();
    void EditBtnClick();
    void DeleteBtnClick();
    void MaskChange();

    // The commands; each reports a failure instead of showing it.
    // Open: the unsaved-changes question, the dialog while AskForFile, then the open step.
    // `named` is the file to open when there is no dialog.
    CommandOutcome openDocument(const QString& named);
    // The open step: reads `fileName` in place of the document and shows its first row.
    CommandOutcome loadDocument(const QString& fileName);
    // Declined when the user would not overwrite a file that another program changed.
    CommandOutcome saveDocument();
    // What came of the safe save to `fileName`; a file written joins the recent files.
    CommandOutcome wroteDocument(const QString& fileName, const FileOutcome& written);
    CommandOutcome saveDocumentAs();
    // The save dialog of Save As and Export; nothing when cancelled.
    std::optional<Dialogs::SavedFile> askFileName(const Dialogs::SaveFileOptions& options);
    CommandOutcome exportRows();
    // Reads `fileName` into the document, with the edits a journal left for it when the user
    // wants them back; declined when a shutdown came while that was asked (nothing is read).
    CommandOutcome readDocument(const QString& fileName);
    // A box about the journal of unsaved edits; the editing goes on.
    void showJournalBox(const QString& message);
    // Open, given the file instead of asking for one: the unsaved-changes question stays.
    void openNamed(const QString& fileName);
    CommandOutcome closeDocument();
    // Done when the window may close.
    CommandOutcome closeQuery();
    CommandOutcome showCurrentRow();
    CommandOutcome addRow();
    CommandOutcome replaceRow();
    CommandOutcome deleteRow();
    CommandOutcome deriveDisconnect();

    // The command boundary: a failure reaches the application's error box; the flags a
    // command raised are put back by their QScopedValueRollback.
    CommandOutcome runCommand(const std::function<CommandOutcome()>& command);

    // Whether the command may go on past the unsaved changes (Done): asks `question` while
    // the document is modified. With `offerSave` the answers are Yes (save, then go on), No
    // and Cancel; without, Yes (go on without saving) and No.
    CommandOutcome askToSave(const QString& question, bool offerSave);

    void EnableEditing();
    void DisableEditing();
    void setEditingEnabled(bool enabled);
    void ResetFields();
    // Undo or redo applied a step: its row becomes current and the fields follow.
    void showHistoryStep(int index);
    // Copies the row at `index` into the five fields with Filling raised.
    CommandOutcome fillFields(int index);
    // Makes `index` current (-1: none) and sees the fields follow it, also when
    // the list raised no selection event because the row was current already.
    void selectRow(int index);
    // The find bar takes its place under the list, which gives up the room for it.
    void placeFindBar(bool shown);
    // A row that a find, go to date or the check window went to becomes current; one that was
    // out of sight comes into the middle of the list, with the rows around it.
    void showFoundRow(int index);

    // Reads, normalises and checks the fields as Add and Replace do; nothing
    // when a check fails (its message has been shown).
    std::optional<StatRow> rowFromFields();
    // Month and year of a connect field that is not frozen (an empty document).
    bool checkMonthAndYear(const std::string& connect);
    bool connectFrozen() const;

    Dialogs::Button ask(const QString& text, const QList<Dialogs::Button>& buttons);
    // Yes to a Yes/No question, and the program is not shutting down meanwhile.
    bool confirm(const QString& text);
    void showFieldError(const std::string& message);
    void showErrorBox(const QString& message);
    std::string fieldCaption(int column) const;

    StatDocument* document_;
    DocumentJournal* journal_;
    bool Loading = false;
    bool AskForFile = true;
    bool Filling = false;
    QPointer<HelpWindow> help_;
    QPointer<QDialog> about_; // the About dialog while it is shown
    QPointer<StatisticsWindow> statistics_;
    QPointer<CheckWindow> check_;
    SessionFeed* feed_;
    RecentFiles* recent_;
    int modalDepth_ = 0; // dialogs of this window open right now
    bool shuttingDown_ = false;
    // No to the question at the logon end: the closing that comes with the
    // logon's end does not ask about the same changes again. Until the
    // logon really ends (the application is told to quit), nothing is
    // discarded, and an edit takes the answer back.
    bool changesDiscarded_ = false;
    bool logonEnds_ = false;
};
