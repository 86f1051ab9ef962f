#pragma once

class QCoreApplication;

// Loads Qt's own Russian translation (qtbase_ru.qm from Qt's translations
// folder) into the application, so that standard buttons and dialogs read
// "Да", "Нет", "Отмена" in the Russian interface (the English one leaves Qt's
// texts as they are). The translator is owned by the application.
// Returns false, leaving the English texts, when the file cannot be loaded.
bool InstallQtTranslation(QCoreApplication& app);
