// The editor as `ledgerix` starts it, from its start to the first paint of its statistics list
// and on to a free event loop, then to its totals counted.
#include "app/Application.h"
#include "bench/FreeLoopReporter.h"
#include "editor/SessionFeed.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace {

void watchTheList()
{
    FreeLoopReporter::Install(
        [](const QWidget& widget) {
            const auto* view = qobject_cast<const QAbstractScrollArea*>(widget.parent());
            return view && view->viewport() == &widget && view->inherits("TSmartListView");
        },
        [] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (const auto* feed = window->findChild<const SessionFeed*>())
                    return feed->isCounted();
            return false;
        });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheList)

int main(int argc, char** argv)
{
    return runLedgerix(argc, argv);
}
