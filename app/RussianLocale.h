#pragma once

// The interface is Russian whatever LANG says, Qt's own dialogs included. Call
// before the application object exists: Qt reads the system locale then.
void UseRussianLocale();
