#include "controls/DeferredIconStyle.h"

#include "controls/DeferredIconEngine.h"

#include <QPointer>
#include <QWidget>

DeferredIconStyle::DeferredIconStyle() = default;

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const
{
    // An option lives no longer than the call, so a picture asked for with one is read now.
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return DeferredIconEngine::icon([style = QPointer<const QStyle>(baseStyle()), standardIcon,
                                     asker = QPointer<const QWidget>(widget),
                                     hadAsker = widget != nullptr] {
        if (!style || (hadAsker && !asker))
            return QIcon();
        return style->standardIcon(standardIcon, nullptr, asker.data());
    });
}
