#pragma once

#include "controls/Dialogs.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

class QWidget;

// A Dialogs seam for tests. Answers are queued in the order the dialogs are
// expected; every call is recorded. A dialog with no answer queued, or of
// another kind than the next answer, fails the test at once and is answered as
// if cancelled, so a test can fail but never hang on a modal dialog.
// Answers left unused when the object dies fail the test as well.
class ScriptedDialogs : public Dialogs
{
public:
    enum class Kind
    {
        Message,
        OpenFile,
        SaveFile,
        Password,
        Date
    };

    struct Call
    {
        Kind kind = Kind::Message;
        QWidget* parent = nullptr;
        // message boxes
        QString caption; // also the title of a file dialog and the password caption
        QString text;    // also the password prompt
        Icon icon = Icon::Information;
        QList<Button> buttons;
        Button defaultButton = Button::Ok;
        // the other dialogs
        OpenFileOptions openFileOptions;
        SaveFileOptions saveFileOptions;
        PasswordOptions passwordOptions;
        DateOptions dateOptions;
        bool cancelled = false; // ended by cancelOpen() or answered as cancelled
    };

    // Runs while the dialog is "open", before it answers: lets a test make
    // something happen meanwhile, e.g. a request that calls cancelOpen().
    using WhileOpen = std::function<void()>;

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    void expectMessage(Button answer, WhileOpen whileOpen = {});
    void expectOpenFile(std::optional<QString> answer, WhileOpen whileOpen = {});
    // `filter`: the index of the filter the answer is chosen with.
    void expectSaveFile(std::optional<QString> answer, int filter = 0, WhileOpen whileOpen = {});
    void expectPassword(std::optional<QString> answer, WhileOpen whileOpen = {});
    // `answer` as the date field reads it back, e.g. "15.03.2004" or " 5. 3.2  4".
    void expectDate(std::optional<QString> answer, WhileOpen whileOpen = {});

    const std::vector<Call>& calls() const;
    std::vector<Call> messages() const; // the message-box calls only
    int pendingCount() const;
    int cancelOpenCount() const;

    // Fails the test for every queued answer not used yet, then drops them.
    void verifyAllUsed();
    void discardPending();

    Button message(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                   const QList<Button>& buttons, Button defaultButton) override;
    std::optional<QString> openFile(QWidget* parent, const OpenFileOptions& options) override;
    std::optional<SavedFile> saveFile(QWidget* parent, const SaveFileOptions& options) override;
    std::optional<QString> password(QWidget* parent, const PasswordOptions& options) override;
    std::optional<QString> date(QWidget* parent, const DateOptions& options) override;
    void cancelOpen() override;

    static QString kindName(Kind kind);

private:
    struct Answer
    {
        Kind kind = Kind::Message;
        Button button = Button::Ok;
        std::optional<QString> text;
        WhileOpen whileOpen;
        int filter = 0;
    };

    // Records the call; returns where, as a dialog opened meanwhile records its own.
    std::size_t record(const Call& call);
    // The next answer when it is of this kind, otherwise fails the test; then
    // runs its WhileOpen step. Nothing when the dialog ends as cancelled.
    std::optional<Answer> take(const Call& call);
    // A file dialog or the password prompt: the scripted answer with its text, or
    // nothing when cancelled; a text longer than the entry takes fails the test.
    std::optional<Answer> takeText(const Call& call, qsizetype maxLength);

    std::deque<Answer> pending_;
    std::vector<Call> calls_;
    int cancelOpenCount_ = 0;
};

// Installs a seam for the scope and puts back the one that was in use.
class DialogsInstaller
{
public:
    explicit DialogsInstaller(Dialogs& dialogs);
    ~DialogsInstaller();
    DialogsInstaller(const DialogsInstaller&) = delete;
    DialogsInstaller& operator=(const DialogsInstaller&) = delete;

private:
    Dialogs* previous_;
};

// Readable test failures: texts as UTF-8, buttons and dialog kinds by name.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(Dialogs::Button button, std::ostream* os);
void PrintTo(ScriptedDialogs::Kind kind, std::ostream* os);
