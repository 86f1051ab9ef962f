#pragma once

#include "tests/support/EditorFixture.h"

// The window fixture for the fault tests: the editor, when a test needs it, works on the real
// open and save paths, and its failures end in the application's error box.
class FaultFixture : public EditorFixture
{
protected:
    // The editor started with `file`, which must open; the window stays hidden.
    TDBStatEditForm& startEditor(const QString& file);
    // Deletes the current row (answering Yes to the question): the document is changed.
    void changeDocument();

    // The last box shown, which must be the application's error box.
    ScriptedDialogs::Call lastErrorBox() const;
};
