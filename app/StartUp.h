#pragma once

#include "app/StartFailure.h"
#include "app/StartUpState.h"
#include "platform/NamedMarker.h"
#include "platform/RuntimeFolder.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The start of an editor, from the runtime folder to the end of the process,
// step by step in this order: the runtime folder made and checked, the logger
// check, the single-instance check, the Lock file created and held, the
// password gate until granted or cancelled, the application title, the
// shutdown channel, the main window, the message loop, the instance marker
// released, the window destroyed (which releases Lock).
class StartUp
{
    Q_DECLARE_TR_FUNCTIONS(StartUp)

public:
    enum class Outcome
    {
        Refused,   // the logger or another editor runs; the box has been shown
        Cancelled, // the password prompt was cancelled
        Granted,
        Failed // see failure(): for the last-chance handler
    };

    struct MainWindow
    {
        std::unique_ptr<QWidget> widget;
        std::function<void()> shutdownRequest; // ends the program, no close question
    };
    using MainWindowFactory = std::function<MainWindow()>;

    // The runtime folder is made there when missing; a folder that cannot be
    // used ends the start through the last-chance handler. The Lock file
    // lives in the settings folder.
    StartUp(QString runtimeFolder, QString settingsFolder);
    ~StartUp();

    // The whole start; returns the exit code.
    int run(const MainWindowFactory& createMainWindow);

    // Up to the gate. On Granted and Cancelled the Lock file is held.
    // The runtime folder and the settings folder are made here when missing.
    Outcome prepare();
    const std::optional<StartFailure>& failure() const { return failure_; }
    const StartUpState& state() const { return state_; }
    bool holdsMarker() const { return marker_.held(); }

    static QString applicationTitle();

private:
    std::optional<StartFailure> prepareRuntimeFolder();
    bool loggerRuns();
    bool editorRuns();
    std::optional<StartFailure> holdLockFile();
    Outcome gateLoop();
    void refuse(const char* text);

    QString runtimeCandidate_;
    RuntimeFolder::Prepared runtime_;
    QString settingsFolder_;
    NamedMarker marker_;
    StartUpState state_;
    std::optional<StartFailure> failure_;
};
