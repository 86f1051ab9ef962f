#include "controls/ErrorBox.h"

#include "controls/ApplicationTitle.h"
#include "controls/Dialogs.h"

QString errorBoxText(const QString& message)
{
    // Comparing UTF-16 units gives the same answer as comparing Windows-1251
    // bytes: both agree with ASCII below 0x80 and lie above "." beyond it.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + u'.';
    return message;
}

void showErrorBox(QWidget* parent, const QString& message)
{
    Dialogs::instance().message(parent, applicationTitle(), errorBoxText(message),
                                Dialogs::Icon::Stop, {Dialogs::Button::Ok}, Dialogs::Button::Ok);
}
