#pragma once

#include <QProxyStyle>

// The style the application would have, except that the standard pictures its widgets ask for
// as they are made (the menu bar's extension arrow, whether it ever shows or not) are read only
// when first drawn: see DeferredIconEngine.
class DeferredIconStyle : public QProxyStyle
{
public:
    DeferredIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};
