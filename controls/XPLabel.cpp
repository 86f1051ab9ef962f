#include "controls/XPLabel.h"

#include "controls/XPLabelAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <array>

namespace {

// Text format by alignment ordinal: everything but the horizontal placement is
// shared, and "&" underlines the next character as in menu captions.
constexpr int SharedFormat = Qt::AlignTop | Qt::TextShowMnemonic;
constexpr std::array<int, 3> AlignmentFormats = {
    SharedFormat | Qt::AlignLeft,
    SharedFormat | Qt::AlignRight,
    SharedFormat | Qt::AlignHCenter,
};

constexpr std::uint32_t DefaultForeground = 16777215; // white
constexpr std::uint32_t DefaultBackground = 8920080;  // dark blue

bool isLatinLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Captions may carry Windows line breaks; the painter breaks lines on "\n" only.
QString linesForDrawing(const QString& caption)
{
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// The fit measures the caption as one line, whatever breaks it holds.
QString singleLine(const QString& caption)
{
    QString text = caption;
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

} // namespace

TXPLabel::TXPLabel(QWidget* parent)
    : QWidget(parent), foregroundColor_(FromToolkitColor(DefaultForeground)),
      backgroundColor_(FromToolkitColor(DefaultBackground))
{
    resize(47, 14);
    setFocusPolicy(Qt::NoFocus);
    [[maybe_unused]] static const bool accessibleInstalled =
        (QAccessible::installFactory(&XPLabelAccessible::create), true);
}

QColor TXPLabel::FromToolkitColor(std::uint32_t value)
{
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

std::optional<QChar> TXPLabel::Accelerator(const QString& caption)
{
    std::optional<QChar> found;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        ++i; // the character after "&" is either a literal "&" or the accelerator
        if (caption.at(i) != u'&')
            found = caption.at(i);
    }
    return found;
}

bool TXPLabel::IsAccelerator(QChar c) const
{
    const std::optional<QChar> accelerator = Accelerator(caption_);
    if (!accelerator)
        return false;
    if (isLatinLetter(c) && isLatinLetter(*accelerator))
        return c.toLower() == accelerator->toLower();
    return c == *accelerator;
}

void TXPLabel::setAutoSize(bool value)
{
    if (autoSize_ == value)
        return;
    autoSize_ = value;
    update();
}

void TXPLabel::setCaptionAlignment(TCaptionAlignment value)
{
    // A value cast from outside the enumeration has no format to paint with.
    if (captionAlignment_ == value || value > caCenter)
        return;
    captionAlignment_ = value;
    update();
}

void TXPLabel::setForegroundColor(const QColor& value)
{
    if (foregroundColor_ == value)
        return;
    foregroundColor_ = value;
    update();
}

void TXPLabel::setBackgroundColor(const QColor& value)
{
    if (backgroundColor_ == value)
        return;
    backgroundColor_ = value;
    update();
}

void TXPLabel::setOffset(std::int32_t value)
{
    if (offset_ == value)
        return;
    offset_ = value;
    update();
}

void TXPLabel::setCaption(const QString& value)
{
    if (caption_ == value)
        return;
    caption_ = value;
    GrabAccelerator();
    update();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
}

void TXPLabel::setLink(bool value)
{
    link_ = value;
}

void TXPLabel::Click()
{
    Q_EMIT OnClick(this);
}

void TXPLabel::GrabAccelerator()
{
    for (int* id : {&shortcutId_, &shiftedShortcutId_}) {
        if (*id != 0)
            releaseShortcut(*id);
        *id = 0;
    }
    const std::optional<QChar> accelerator = Accelerator(caption_);
    if (!accelerator)
        return;
    const QKeySequence typed = QKeySequence::mnemonic(QStringLiteral("&") + *accelerator);
    if (typed.isEmpty())
        return;
    shortcutId_ = grabShortcut(typed);
    // A Latin letter is the accelerator in either case, so with Shift as well.
    if (isLatinLetter(*accelerator))
        shiftedShortcutId_ = grabShortcut(QKeySequence(
            QKeyCombination(typed[0].keyboardModifiers() | Qt::ShiftModifier, typed[0].key())));
}

bool TXPLabel::event(QEvent* event)
{
    // The accelerator is swallowed: the key goes nowhere and the focus stays.
    if (event->type() == QEvent::Shortcut) {
        const int id = static_cast<QShortcutEvent*>(event)->shortcutId();
        if (id != 0 && (id == shortcutId_ || id == shiftedShortcutId_)) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void TXPLabel::FitToCaption()
{
    const QFontMetrics metrics(font());
    const QSize fitted(metrics.horizontalAdvance(singleLine(caption_)) + offset_,
                       metrics.height() + offset_);
    if (size() != fitted)
        resize(fitted); // asks for another paint, which finds the size right
}

void TXPLabel::paintEvent(QPaintEvent*)
{
    if (autoSize_)
        FitToCaption();

    const QString text = linesForDrawing(caption_);
    const int format = AlignmentFormats[captionAlignment_];

    // No brush: the text gets no background box and nothing is painted behind it.
    QPainter painter(this);
    painter.setFont(font());

    painter.setPen(backgroundColor_);
    painter.drawText(rect().adjusted(offset_, offset_, 0, 0), format, text);

    QRect face = rect();
    if (captionAlignment_ == caRight)
        face.translate(-offset_, 0);
    else if (captionAlignment_ == caCenter)
        face.translate(-(offset_ / 2), 0);
    painter.setPen(foregroundColor_);
    painter.drawText(face, format, text);
}

void TXPLabel::enterEvent(QEnterEvent*)
{
    Q_EMIT OnMouseEnter(this);
}

void TXPLabel::leaveEvent(QEvent*)
{
    Q_EMIT OnMouseLeave(this);
}

// Accepting the press keeps the mouse with this control until the button is
// released, so a click is a press and release both on the control.
void TXPLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    event->accept();
}

void TXPLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    if (rect().contains(event->position().toPoint()))
        Click();
}

// The release that follows a double click is no second click.
void TXPLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT OnDblClick(this);
    event->accept();
}
