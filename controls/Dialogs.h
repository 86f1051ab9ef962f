#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// Every message box, question, file dialog and the password prompt goes through
// this one seam, so that tests can script the answers and nothing else in the
// program calls QMessageBox, QFileDialog or QInputDialog.
class Dialogs
{
public:
    enum class Button
    {
        Ok,
        Yes,
        No,
        Cancel
    };

    enum class Icon
    {
        Question,
        Error, // the field-check boxes ("Ошибка...")
        Stop,  // the application's error box
        Information,
        Warning
    };

    struct OpenFileOptions
    {
        QString title;
        QString filter;        // Qt form, e.g. "Файлы статистики (*.data)"
        QString defaultSuffix; // without the dot
        QString initialPath;   // the file name shown when the dialog opens
    };

    struct SaveFileOptions
    {
        QString title;
        // Qt form, e.g. "Файлы CSV (*.csv)"; the first is chosen when the dialog opens.
        QStringList filters;
        // Without the dot, one for each filter: added to a name typed without one.
        QStringList defaultSuffixes;
        QString initialPath; // the file name shown when the dialog opens
    };

    struct SavedFile
    {
        QString path;
        int filter = 0; // index of the filter chosen
    };

    struct PasswordOptions
    {
        QString caption;
        QString prompt;
        int maxLength = 255;
    };

    // A date typed into a masked field, e.g. the date part of the connect field's mask.
    struct DateOptions
    {
        QString caption;
        QString prompt; // with "&" before the letter that focuses the field
        QString mask;   // the field's edit mask
        QString text;   // shown when the dialog opens, laid into the mask
    };

    virtual ~Dialogs();

    // Shows a modal box; returns the button chosen. Closing the box counts as
    // Cancel when offered, otherwise No, otherwise Ok.
    virtual Button message(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                           const QList<Button>& buttons, Button defaultButton) = 0;

    // The path of an existing file, or nothing when cancelled.
    virtual std::optional<QString> openFile(QWidget* parent, const OpenFileOptions& options) = 0;

    // The name to save under, the filter it was chosen with, or nothing when cancelled.
    virtual std::optional<SavedFile> saveFile(QWidget* parent, const SaveFileOptions& options) = 0;

    // The entered text, or nothing when cancelled.
    virtual std::optional<QString> password(QWidget* parent, const PasswordOptions& options) = 0;

    // The field's text as read back (blank digit positions are spaces), or nothing when
    // cancelled.
    virtual std::optional<QString> date(QWidget* parent, const DateOptions& options) = 0;

    // Ends every dialog of this seam that is open now as cancelled (the program
    // is told to quit while one is shown).
    virtual void cancelOpen() = 0;

    // The answer of a box closed without a choice (Esc, the close box, cancelOpen()).
    static Button escapeButton(const QList<Button>& buttons);

    // The seam in use. Defaults to the real Qt dialogs; tests install their own.
    static Dialogs& instance();
    static void install(Dialogs* dialogs); // nullptr puts the real dialogs back
};
