#pragma once

#include "app/StartFailure.h"
#include "app/StartUpState.h"
#include "platform/NamedMarker.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The start of an editor, from the logger check to the end of the process,
// step by step in this order: the logger check, the single-instance check,
// the Lock file created and held, the password gate until granted or
// cancelled, the application title, the main window, the message loop,
// the instance marker released, the window destroyed (which releases Lock).
class StartUp
{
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

    // No runtime folder: markers and the shutdown channel count as not there.
    StartUp(std::optional<QString> runtimeFolder, QString programFolder);
    ~StartUp();

    // The whole start; returns the exit code.
    int run(const MainWindowFactory& createMainWindow);

    // Up to the gate. On Granted and Cancelled the Lock file is held.
    Outcome prepare();
    const std::optional<StartFailure>& failure() const { return failure_; }
    const StartUpState& state() const { return state_; }
    bool holdsMarker() const { return marker_.held(); }

    static QString applicationTitle();

private:
    bool loggerRuns();
    bool editorRuns();
    std::optional<StartFailure> holdLockFile();
    Outcome gateLoop();
    void refuse(const char* text);

    std::optional<QString> runtimeFolder_;
    QString programFolder_;
    NamedMarker marker_;
    StartUpState state_;
    std::optional<StartFailure> failure_;
};
