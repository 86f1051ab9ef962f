// The anchor: a Qt window that shows one QLabel, from its start to the label's first paint and
// on to a free event loop.
#include "bench/FreeLoopReporter.h"

#include <QApplication>
#include <QLabel>

namespace {

void watchTheLabel()
{
    FreeLoopReporter::Install(
        [](const QWidget& widget) { return qobject_cast<const QLabel*>(&widget) != nullptr; });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchTheLabel)

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Ledgerix"));
    label.show();
    return QApplication::exec();
}
