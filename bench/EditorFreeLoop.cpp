// The editor as `ledgerix` starts it, ended at the first paint of its statistics list.
#include "app/Application.h"
#include "bench/FirstPaintReporter.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QWidget>

namespace {

void watchTheList()
{
    FirstPaintReporter::Install([](const QWidget& widget) {
        const auto* view = qobject_cast<const QAbstractScrollArea*>(widget.parent());
        return view && view->viewport() == &widget && view->inherits("TSmartListView");
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheList)

int main(int argc, char** argv)
{
    return RunLedgerix(argc, argv);
}
