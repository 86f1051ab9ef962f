#include "tests/editor/faults/FaultFixture.h"

#include "controls/SmartListView.h"
#include "tests/support/WindowParts.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

FaultFixture::FaultFixture()
{
    EXPECT_TRUE(dir_.isValid());
}

FaultFixture::~FaultFixture() = default;

TDBStatEditForm& FaultFixture::startEditor(const QString& file)
{
    window_ = std::make_unique<TDBStatEditForm>(file);
    EXPECT_EQ(window_->state().CurrentFileName, file);
    EXPECT_FALSE(window_->state().Modified);
    return *window_;
}

void FaultFixture::changeDocument()
{
    dialogs_.expectMessage(Dialogs::Button::Yes);
    if (auto* button = WindowPart<QPushButton>(*window_, "DeleteBtn"))
        button->click();
    EXPECT_TRUE(window_->state().Modified);
}

TSmartListView* FaultFixture::list() const
{
    return WindowPart<TSmartListView>(*window_, "NetList");
}

QLineEdit* FaultFixture::pathEdit() const
{
    return WindowPart<QLineEdit>(*window_, "PathEdit");
}

void FaultFixture::trigger(const char* action) const
{
    TriggerAction(*window_, action);
}

ScriptedDialogs::Call FaultFixture::lastErrorBox() const
{
    const std::vector<ScriptedDialogs::Call> shown = dialogs_.messages();
    if (shown.empty()) {
        ADD_FAILURE() << "no box was shown";
        return {};
    }
    const ScriptedDialogs::Call& call = shown.back();
    EXPECT_EQ(call.icon, Dialogs::Icon::Stop);
    EXPECT_EQ(call.buttons, QList<Dialogs::Button>{Dialogs::Button::Ok});
    return call;
}
