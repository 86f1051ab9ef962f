#pragma once

#include "document/StatDocument.h"
#include "editor/MainUnit.h"
#include "statfile/ListFile.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/StatRows.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class MaskEdit;
class QLineEdit;
class QPushButton;
class TSmartListView;

// One main window per test, on the scripted dialog seam, with a private
// folder for the statistics files it opens and writes.
class EditorFixture : public ::testing::Test
{
protected:
    EditorFixture();
    ~EditorFixture() override;

    // Three rows of March 2004; the second has a disconnect text that is not
    // connect plus online time, as a file written elsewhere may hold.
    static std::vector<StatRow> marchRows();

    // A file of the test's private folder.
    QString path(const QString& name) const { return dir_.filePath(name); }
    QString path(const char* name) const { return path(QString::fromUtf8(name)); }

    QString writeRows(const QString& name, const std::vector<StatRow>& rows);
    QString writeBytes(const QString& name, const std::string& bytes);
    std::string readBytes(const QString& file) const;

    // Creates the window, started with `argument`, and leaves it hidden.
    TDBStatEditForm& create(const QString& argument = QString());
    // Creates and shows the window, started with `argument`.
    TDBStatEditForm& start(const QString& argument = QString());
    // Starts with a file holding `rows`, opened at start-up.
    TDBStatEditForm& startWith(const std::vector<StatRow>& rows);

    TSmartListView* list() const;
    QLineEdit* pathEdit() const;
    MaskEdit* field(const char* name) const;
    QPushButton* button(const char* name) const;
    QAction* action(const char* name) const;
    void trigger(const char* name) const;
    void click(const char* name) const;

    // What the five fields show, connect to traffic.
    std::vector<QString> shown() const;
    // Types `keys` into the field from its first position, one key at a time.
    void typeFrom(MaskEdit* field, int position, const QString& keys) const;

    // The texts of the message boxes shown so far.
    std::vector<QString> messageTexts() const;
    // Processes events until `done` holds, at most `ms` milliseconds.
    static bool waitFor(const std::function<bool()>& done, int ms = 3000);

    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    DialogsInstaller installer_{dialogs_};
    std::unique_ptr<TDBStatEditForm> window_;
};
