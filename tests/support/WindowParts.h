#pragma once

#include <QAction>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// A part of the main window found by its object name, as the window's form names it; the
// test fails when there is none.
template <typename Part>
Part* windowPart(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Part*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Triggers the window's action `name` as its menu item or key would. A missing action fails
// the test, and so does a disabled one, which would ignore the trigger: the test would go on
// as if the command had run. A test that means a disabled action asserts that it is disabled.
inline void triggerAction(const QWidget& window, const char* name)
{
    QAction* command = windowPart<QAction>(window, name);
    if (command == nullptr)
        return; // windowPart has failed the test
    if (!command->isEnabled()) {
        ADD_FAILURE() << name << " is disabled: nothing was triggered";
        return;
    }
    command->trigger();
}
