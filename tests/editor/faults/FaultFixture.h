#pragma once

#include "document/StatDocument.h"
#include "editor/MainUnit.h"
#include "tests/support/ScriptedDialogs.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class QLineEdit;
class TSmartListView;

// A private folder and the scripted dialog seam; the editor, when a test needs it, works on
// the real open and save paths.
class FaultFixture : public ::testing::Test
{
protected:
    FaultFixture();
    ~FaultFixture() override;

    QString path(const QString& name) const { return dir_.filePath(name); }
    QString path(const char* name) const { return path(QString::fromUtf8(name)); }

    // The editor started with `file`, which must open.
    TDBStatEditForm& startEditor(const QString& file);
    // Deletes the current row (answering Yes to the question): the document is changed.
    void changeDocument();

    // Parts of the editor's window, found by their names.
    TSmartListView* list() const;
    QLineEdit* pathEdit() const;
    void trigger(const char* action) const;

    // The last box shown, which must be the application's error box.
    ScriptedDialogs::Call lastErrorBox() const;

    QTemporaryDir dir_;
    ScriptedDialogs dialogs_;
    DialogsInstaller installer_{dialogs_};
    std::unique_ptr<TDBStatEditForm> window_;
};
