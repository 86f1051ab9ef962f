#include "controls/XPLabelAccessible.h"

#include "controls/XPLabel.h"

#include <QStringList>

namespace {

// The caption as read aloud: "&" marks an accelerator and "&&" stands for one "&".
QString spokenCaption(const QString& caption)
{
    QString spoken;
    spoken.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == u'&' && i + 1 < caption.size())
            ++i;
        spoken += caption.at(i);
    }
    return spoken;
}

} // namespace

XPLabelAccessible::XPLabelAccessible(TXPLabel* label) : QAccessibleWidget(label) {}

QAccessibleInterface* XPLabelAccessible::create(const QString&, QObject* object)
{
    auto* label = qobject_cast<TXPLabel*>(object);
    return label != nullptr ? new XPLabelAccessible(label) : nullptr;
}

TXPLabel* XPLabelAccessible::label() const
{
    return static_cast<TXPLabel*>(widget());
}

// Asked each time, since a caption may become a link after the interface exists.
QAccessible::Role XPLabelAccessible::role() const
{
    return label()->Link() ? QAccessible::Link : QAccessible::StaticText;
}

QAccessible::State XPLabelAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = label()->Link();
    return state;
}

QString XPLabelAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name) {
        const QString given = label()->accessibleName();
        return given.isEmpty() ? spokenCaption(label()->Caption()) : given;
    }
    return QAccessibleWidget::text(kind);
}

QStringList XPLabelAccessible::actionNames() const
{
    if (!label()->Link() || !label()->isEnabled())
        return {};
    return {pressAction()};
}

void XPLabelAccessible::doAction(const QString& action)
{
    if (action == pressAction() && actionNames().contains(action))
        label()->Click();
}

QStringList XPLabelAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}
