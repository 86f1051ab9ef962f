#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// A part of the main window found by its object name, as the window's form names it; the
// test fails when there is none.
template <typename Part>
Part* WindowPart(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Part*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
