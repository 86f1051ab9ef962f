#pragma once

// The Russian interface formats numbers, dates and sizes in Russian whatever LANG says,
// Qt's own dialogs included. Call before the application object exists: Qt reads the system
// locale then. The English interface keeps the user's own formatting and does not call it.
void useRussianLocale();
