#include "controls/QtDialogs.h"

#include "controls/FileSizeColumn.h"
#include "controls/MaskEdit.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Qt's own dialog: it can be ended by cancelOpen() and speaks the loaded translation, its
// sizes too.
void useOwnFileDialog(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setProxyModel(new FileSizeColumn(&dialog));
}

// The dialog opens in the folder of `path` with its name filled in; a folder opens as itself.
void showInitialPath(QFileDialog& dialog, const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo initial(path);
    if (initial.isDir()) {
        dialog.setDirectory(initial.absoluteFilePath());
    } else {
        dialog.setDirectory(initial.absolutePath());
        dialog.selectFile(initial.fileName());
    }
}

QMessageBox::StandardButton toStandard(Dialogs::Button button)
{
    switch (button) {
    case Dialogs::Button::Ok:
        return QMessageBox::Ok;
    case Dialogs::Button::Yes:
        return QMessageBox::Yes;
    case Dialogs::Button::No:
        return QMessageBox::No;
    case Dialogs::Button::Cancel:
        return QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon toIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::Error: // the red stop sign, as the error boxes have always shown
    case Dialogs::Icon::Stop:
        return QMessageBox::Critical;
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    }
    return QMessageBox::NoIcon;
}

// The room a title bar needs: the caption in bold, often a size above the
// window's own font, the window icon and three buttons about a line high
// each, and the frame's margins.
int captionWidth(const QWidget& window, const QString& caption)
{
    QFont title = window.font();
    title.setBold(true);
    if (title.pointSizeF() > 0)
        title.setPointSizeF(title.pointSizeF() * 1.2);
    else
        title.setPixelSize(title.pixelSize() * 6 / 5);
    const QFontMetrics metrics(title);
    return metrics.horizontalAdvance(caption) + 5 * metrics.height();
}

// Window managers draw the caption in bold beside the window icon and three
// title-bar buttons; QMessageBox leaves less room than that, so a short text
// under the application title would cut the caption. A spacer of that width
// in the button row keeps the box wide enough.
void makeRoomForCaption(QMessageBox& box, const QString& caption)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    auto* buttons = box.findChild<QDialogButtonBox*>();
    if (!grid || !buttons || caption.isEmpty())
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(buttons), &row, &column, &rowSpan, &columnSpan);
    grid->addItem(
        new QSpacerItem(captionWidth(box, caption), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
        row, 0, 1, grid->columnCount());
}

// The prompt above a dialog's field: one line when it fits a modest width; a longer prompt
// wraps instead of widening.
QLabel* addPrompt(QDialog& dialog, QVBoxLayout& layout, const QString& text)
{
    auto* prompt = new QLabel(text, &dialog);
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);
    const QFontMetrics metrics = prompt->fontMetrics();
    prompt->setMinimumWidth(
        std::min(metrics.horizontalAdvance(text) + metrics.averageCharWidth(), 400));
    layout.addWidget(prompt);
    return prompt;
}

// A dialog that asks for one field: its title and name, and the prompt the field goes under.
QLabel* frameField(QDialog& dialog, const QString& caption, const QString& name,
                   const QString& prompt)
{
    dialog.setWindowTitle(caption);
    dialog.setObjectName(name);
    auto* layout = new QVBoxLayout(&dialog);
    return addPrompt(dialog, *layout, prompt);
}

// OK (also Enter) and Cancel under a dialog's field; Esc and the close box reject a QDialog by
// themselves.
void addOkCancel(QDialog& dialog, QVBoxLayout& layout)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QtDialogs::tr("Отмена"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("okButton"));
    cancel->setObjectName(QStringLiteral("cancelButton"));
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
}

} // namespace

QtDialogs::QtDialogs() = default;

QtDialogs::~QtDialogs() = default;

bool QtDialogs::exec(QDialog& dialog, int& result)
{
    const int cancelsBefore = cancelCount_;
    open_.append(QPointer<QDialog>(&dialog));
    result = dialog.exec();
    open_.removeAll(QPointer<QDialog>(&dialog));
    return cancelCount_ == cancelsBefore;
}

Dialogs::Button QtDialogs::message(QWidget* parent, const QString& caption, const QString& text,
                                   Icon icon, const QList<Button>& buttons, Button defaultButton)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    // Messages are plain text; "\r\n" line breaks come from the program's own texts.
    box.setTextFormat(Qt::PlainText);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setText(shown);
    box.setIcon(toIcon(icon));

    const QList<Button> offered = buttons.isEmpty() ? QList<Button>{Button::Ok} : buttons;
    for (Button button : offered)
        box.addButton(toStandard(button));
    if (offered.contains(defaultButton))
        box.setDefaultButton(toStandard(defaultButton));
    const Button escape = escapeButton(offered);
    box.setEscapeButton(toStandard(escape));
    makeRoomForCaption(box, caption);

    int result = 0;
    if (!exec(box, result))
        return escape;
    QAbstractButton* clicked = box.clickedButton();
    for (Button button : offered)
        if (clicked && clicked == box.button(toStandard(button)))
            return button;
    return escape;
}

std::optional<QString> QtDialogs::runFileDialog(QFileDialog& dialog)
{
    int result = 0;
    if (!exec(dialog, result) || result != QDialog::Accepted)
        return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return std::nullopt;
    return files.first();
}

std::optional<QString> QtDialogs::openFile(QWidget* parent, const OpenFileOptions& options)
{
    QFileDialog dialog(parent, options.title);
    useOwnFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (!options.filter.isEmpty())
        dialog.setNameFilter(options.filter);
    if (!options.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(options.defaultSuffix);
    showInitialPath(dialog, options.initialPath);
    return runFileDialog(dialog);
}

std::optional<Dialogs::SavedFile> QtDialogs::saveFile(QWidget* parent,
                                                      const SaveFileOptions& options)
{
    QFileDialog dialog(parent, options.title);
    useOwnFileDialog(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!options.filters.isEmpty())
        dialog.setNameFilters(options.filters);
    showInitialPath(dialog, options.initialPath);
    const std::optional<QString> chosen = runFileDialog(dialog);
    if (!chosen)
        return std::nullopt;
    const int filter = static_cast<int>(
        std::max<qsizetype>(options.filters.indexOf(dialog.selectedNameFilter()), 0));
    // A name typed without a suffix gets the one of the filter it was saved with.
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty() && filter < options.defaultSuffixes.size() &&
        !options.defaultSuffixes.at(filter).isEmpty())
        path += u'.' + options.defaultSuffixes.at(filter);
    return SavedFile{path, filter};
}

bool QtDialogs::runField(QDialog& dialog, QLabel* prompt, QLineEdit* entry)
{
    auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout());
    prompt->setBuddy(entry);
    layout->addWidget(entry);
    addOkCancel(dialog, *layout);
    entry->setFocus();
    int result = 0;
    return exec(dialog, result) && result == QDialog::Accepted;
}

std::optional<QString> QtDialogs::password(QWidget* parent, const PasswordOptions& options)
{
    QDialog dialog(parent);
    QLabel* prompt = frameField(dialog, options.caption, u"passwordDialog"_s, options.prompt);
    auto* entry = new QLineEdit(&dialog);
    entry->setObjectName(u"passwordEntry"_s);
    entry->setEchoMode(QLineEdit::Password);
    entry->setMaxLength(options.maxLength > 0 ? options.maxLength : 32767);
    if (!runField(dialog, prompt, entry))
        return std::nullopt;
    return entry->text();
}

std::optional<QString> QtDialogs::date(QWidget* parent, const DateOptions& options)
{
    QDialog dialog(parent);
    QLabel* prompt = frameField(dialog, options.caption, u"dateDialog"_s, options.prompt);
    auto* entry = new MaskEdit(&dialog);
    entry->setObjectName(u"dateEntry"_s);
    entry->setEditMask(options.mask);
    entry->setText(options.text);
    // Named as its label reads, without the underline mark and the colon.
    QString name = prompt->text().remove(u'&');
    entry->setAccessibleName(name.endsWith(u':') ? name.chopped(1) : name);
    // Room for the date and a little more; the dialog must not shrink the field to a stub.
    entry->setMinimumWidth(entry->fontMetrics().horizontalAdvance(entry->displayText()) +
                           4 * entry->fontMetrics().averageCharWidth());
    entry->selectAll();
    if (!runField(dialog, prompt, entry))
        return std::nullopt;
    return entry->text(); // read back, through the mask
}

void QtDialogs::cancelOpen()
{
    ++cancelCount_;
    // Copied: ending a dialog returns from its exec() and removes it from the list.
    const QList<QPointer<QDialog>> open = open_;
    for (const QPointer<QDialog>& dialog : open)
        if (dialog)
            dialog->done(QDialog::Rejected);
}

int QtDialogs::openCount() const
{
    return static_cast<int>(open_.size());
}
