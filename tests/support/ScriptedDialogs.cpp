#include "tests/support/ScriptedDialogs.h"

#include "rules/EditMask.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <utility>

namespace {

std::string describe(const ScriptedDialogs::Call& call)
{
    std::string s = ScriptedDialogs::kindName(call.kind).toStdString();
    s += " \"" + call.caption.toStdString() + "\"";
    if (!call.text.isEmpty())
        s += ": \"" + call.text.toStdString() + "\"";
    return s;
}

// A dialog asked for: what it is, over which window, under which caption or title.
ScriptedDialogs::Call asked(ScriptedDialogs::Kind kind, QWidget* parent, const QString& caption)
{
    ScriptedDialogs::Call call;
    call.kind = kind;
    call.parent = parent;
    call.caption = caption;
    return call;
}

// A file dialog takes a name of any length.
constexpr qsizetype AnyLength = std::numeric_limits<qsizetype>::max();

} // namespace

ScriptedDialogs::ScriptedDialogs() = default;

ScriptedDialogs::~ScriptedDialogs()
{
    verifyAllUsed();
}

void ScriptedDialogs::expectMessage(Button answer, WhileOpen whileOpen)
{
    pending_.push_back({Kind::Message, answer, std::nullopt, std::move(whileOpen)});
}

void ScriptedDialogs::expectOpenFile(std::optional<QString> answer, WhileOpen whileOpen)
{
    pending_.push_back({Kind::OpenFile, Button::Ok, std::move(answer), std::move(whileOpen)});
}

void ScriptedDialogs::expectSaveFile(std::optional<QString> answer, int filter, WhileOpen whileOpen)
{
    pending_.push_back(
        {Kind::SaveFile, Button::Ok, std::move(answer), std::move(whileOpen), filter});
}

void ScriptedDialogs::expectPassword(std::optional<QString> answer, WhileOpen whileOpen)
{
    pending_.push_back({Kind::Password, Button::Ok, std::move(answer), std::move(whileOpen)});
}

void ScriptedDialogs::expectDate(std::optional<QString> answer, WhileOpen whileOpen)
{
    pending_.push_back({Kind::Date, Button::Ok, std::move(answer), std::move(whileOpen)});
}

const std::vector<ScriptedDialogs::Call>& ScriptedDialogs::calls() const
{
    return calls_;
}

std::vector<ScriptedDialogs::Call> ScriptedDialogs::messages() const
{
    std::vector<Call> result;
    for (const Call& call : calls_)
        if (call.kind == Kind::Message)
            result.push_back(call);
    return result;
}

int ScriptedDialogs::pendingCount() const
{
    return static_cast<int>(pending_.size());
}

int ScriptedDialogs::cancelOpenCount() const
{
    return cancelOpenCount_;
}

void ScriptedDialogs::verifyAllUsed()
{
    for (const Answer& answer : pending_)
        ADD_FAILURE() << "queued answer for a " << kindName(answer.kind).toStdString()
                      << " was never used";
    pending_.clear();
}

void ScriptedDialogs::discardPending()
{
    pending_.clear();
}

std::size_t ScriptedDialogs::record(const Call& call)
{
    calls_.push_back(call);
    return calls_.size() - 1;
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::take(const Call& call)
{
    if (pending_.empty()) {
        ADD_FAILURE() << "unexpected " << describe(call) << " with no answer queued";
        return std::nullopt;
    }
    if (pending_.front().kind != call.kind) {
        ADD_FAILURE() << "unexpected " << describe(call) << " while the next answer is for a "
                      << kindName(pending_.front().kind).toStdString();
        return std::nullopt;
    }
    Answer answer = std::move(pending_.front());
    pending_.pop_front();
    if (answer.whileOpen) {
        // A cancelOpen() meanwhile ends this dialog, and every dialog it was opened from.
        const int before = cancelOpenCount_;
        answer.whileOpen();
        if (cancelOpenCount_ != before)
            return std::nullopt;
    }
    return answer;
}

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::takeText(const Call& call,
                                                                 qsizetype maxLength)
{
    const std::size_t index = record(call);
    std::optional<Answer> answer = take(call);
    if (answer && answer->text && answer->text->size() > maxLength) {
        // the real prompt cannot take more than maxLength characters
        ADD_FAILURE() << "scripted text longer than " << maxLength << " characters for "
                      << describe(call);
        answer.reset();
    }
    if (answer && !answer->text)
        answer.reset();
    calls_[index].cancelled = !answer;
    return answer;
}

Dialogs::Button ScriptedDialogs::message(QWidget* parent, const QString& caption,
                                         const QString& text, Icon icon,
                                         const QList<Button>& buttons, Button defaultButton)
{
    Call call = asked(Kind::Message, parent, caption);
    call.text = text;
    call.icon = icon;
    call.buttons = buttons;
    call.defaultButton = defaultButton;

    const std::size_t index = record(call);
    const std::optional<Answer> answer = take(call);
    const bool offered = answer && buttons.contains(answer->button);
    if (answer && !offered)
        ADD_FAILURE() << "answer not among the buttons of " << describe(call);
    calls_[index].cancelled = !offered;
    return offered ? answer->button : escapeButton(buttons);
}

std::optional<QString> ScriptedDialogs::openFile(QWidget* parent, const OpenFileOptions& options)
{
    Call call = asked(Kind::OpenFile, parent, options.title);
    call.openFileOptions = options;
    const std::optional<Answer> answer = takeText(call, AnyLength);
    return answer ? answer->text : std::nullopt;
}

std::optional<Dialogs::SavedFile> ScriptedDialogs::saveFile(QWidget* parent,
                                                            const SaveFileOptions& options)
{
    Call call = asked(Kind::SaveFile, parent, options.title);
    call.saveFileOptions = options;
    const std::optional<Answer> answer = takeText(call, AnyLength);
    if (!answer)
        return std::nullopt;
    if (answer->filter < 0 || answer->filter >= options.filters.size())
        ADD_FAILURE() << "scripted filter " << answer->filter << " not among the "
                      << options.filters.size() << " of " << describe(call);
    return SavedFile{*answer->text, answer->filter};
}

std::optional<QString> ScriptedDialogs::password(QWidget* parent, const PasswordOptions& options)
{
    Call call = asked(Kind::Password, parent, options.caption);
    call.text = options.prompt;
    call.passwordOptions = options;
    const std::optional<Answer> answer = takeText(call, options.maxLength);
    return answer ? answer->text : std::nullopt;
}

std::optional<QString> ScriptedDialogs::date(QWidget* parent, const DateOptions& options)
{
    Call call = asked(Kind::Date, parent, options.caption);
    call.text = options.prompt;
    call.dateOptions = options;
    // The field shows as many characters as its mask; a scripted text takes no more.
    const std::optional<Answer> answer =
        takeText(call, EditMask(options.mask.toStdString()).display().size());
    return answer ? answer->text : std::nullopt;
}

void ScriptedDialogs::cancelOpen()
{
    ++cancelOpenCount_;
}

QString ScriptedDialogs::kindName(Kind kind)
{
    switch (kind) {
    case Kind::Message:
        return QStringLiteral("message box");
    case Kind::OpenFile:
        return QStringLiteral("open-file dialog");
    case Kind::SaveFile:
        return QStringLiteral("save-file dialog");
    case Kind::Password:
        return QStringLiteral("password prompt");
    case Kind::Date:
        return QStringLiteral("date dialog");
    }
    return QString();
}

DialogsInstaller::DialogsInstaller(Dialogs& dialogs) : previous_(&Dialogs::instance())
{
    Dialogs::install(&dialogs);
}

DialogsInstaller::~DialogsInstaller()
{
    Dialogs::install(previous_);
}

void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

void PrintTo(Dialogs::Button button, std::ostream* os)
{
    switch (button) {
    case Dialogs::Button::Ok:
        *os << "Ok";
        return;
    case Dialogs::Button::Yes:
        *os << "Yes";
        return;
    case Dialogs::Button::No:
        *os << "No";
        return;
    case Dialogs::Button::Cancel:
        *os << "Cancel";
        return;
    }
    *os << static_cast<int>(button);
}

void PrintTo(ScriptedDialogs::Kind kind, std::ostream* os)
{
    *os << ScriptedDialogs::kindName(kind).toStdString();
}
