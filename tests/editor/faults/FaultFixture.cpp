#include "tests/editor/faults/FaultFixture.h"

#include <QPushButton>

TDBStatEditForm& FaultFixture::startEditor(const QString& file)
{
    TDBStatEditForm& window = create(file);
    EXPECT_EQ(window.state().CurrentFileName, file);
    EXPECT_FALSE(window.state().Modified);
    return window;
}

void FaultFixture::changeDocument()
{
    dialogs_.expectMessage(Dialogs::Button::Yes);
    if (QPushButton* deleteBtn = button("DeleteBtn"))
        deleteBtn->click();
    EXPECT_TRUE(window_->state().Modified);
}

ScriptedDialogs::Call FaultFixture::lastErrorBox() const
{
    const std::vector<ScriptedDialogs::Call> boxes = dialogs_.messages();
    if (boxes.empty()) {
        ADD_FAILURE() << "no box was shown";
        return {};
    }
    const ScriptedDialogs::Call& call = boxes.back();
    EXPECT_EQ(call.icon, Dialogs::Icon::Stop);
    EXPECT_EQ(call.buttons, QList<Dialogs::Button>{Dialogs::Button::Ok});
    return call;
}
