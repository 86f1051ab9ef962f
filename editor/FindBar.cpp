#include "editor/FindBar.h"

#include "document/StatDocument.h"
#include "editor/DocumentSearch.h"
#include "ledger/TextPattern.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const char* const FindLabel = QT_TRANSLATE_NOOP("FindBar", "&Найти:");
const char* const FieldName = QT_TRANSLATE_NOOP("FindBar", "Найти");
const char* const NextCaption = QT_TRANSLATE_NOOP("FindBar", "Далее");
const char* const NextHint =
    QT_TRANSLATE_NOOP("FindBar", "Следующая строка с этим текстом (Enter, F3)");
const char* const PreviousCaption = QT_TRANSLATE_NOOP("FindBar", "Назад");
const char* const PreviousHint =
    QT_TRANSLATE_NOOP("FindBar", "Предыдущая строка с этим текстом (Shift+Enter, Shift+F3)");
const char* const CloseName = QT_TRANSLATE_NOOP("FindBar", "Закрыть поиск");
const char* const CloseHint = QT_TRANSLATE_NOOP("FindBar", "Закрыть поиск (Esc)");
const char* const NotFound = QT_TRANSLATE_NOOP("FindBar", "Не найдено");
const char* const WrappedToTop = QT_TRANSLATE_NOOP("FindBar", "Поиск продолжен с начала");
const char* const WrappedToBottom = QT_TRANSLATE_NOOP("FindBar", "Поиск продолжен с конца");

} // namespace

FindBar::FindBar(const StatDocument* document, std::function<int()> currentRow, QWidget* parent)
    : QWidget(parent), document_(document), currentRow_(std::move(currentRow))
{
    setObjectName(u"FindBar"_s);
    auto* label = new QLabel(tr(FindLabel), this);
    field_ = new QLineEdit(this);
    field_->setObjectName(u"FindText"_s);
    field_->setAccessibleName(tr(FieldName));
    label->setBuddy(field_);

    auto makeButton = [this](const QString& name, const QString& caption, const QString& hint) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setText(caption);
        button->setToolTip(hint);
        button->setAccessibleDescription(hint);
        return button;
    };
    next_ = makeButton(u"FindNext"_s, tr(NextCaption), tr(NextHint));
    previous_ = makeButton(u"FindPrevious"_s, tr(PreviousCaption), tr(PreviousHint));
    close_ = makeButton(u"FindClose"_s, u"×"_s, tr(CloseHint));
    close_->setAccessibleName(tr(CloseName));
    close_->setAutoRaise(true);

    note_ = new QLabel(this);
    note_->setObjectName(u"FindNote"_s);
    note_->setTextFormat(Qt::PlainText);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(label);
    layout->addWidget(field_, 1);
    layout->addWidget(next_);
    layout->addWidget(previous_);
    layout->addWidget(note_, 1);
    layout->addWidget(close_);

    connect(field_, &QLineEdit::textEdited, this, [this] { find(SearchDirection::Forward, true); });
    connect(next_, &QToolButton::clicked, this, &FindBar::findNext);
    connect(previous_, &QToolButton::clicked, this, &FindBar::findPrevious);
    connect(close_, &QToolButton::clicked, this, &FindBar::closeBar);
    for (QWidget* control : focusChain())
        control->installEventFilter(this);

    // A note about rows that have changed since says nothing true any more.
    for (const auto changed :
         {&StatDocument::rowInserted, &StatDocument::rowRemoved, &StatDocument::rowChanged})
        connect(
            document, changed, this, [this] { showNote({}); });
    connect(document, &StatDocument::wasReset, this, [this] { showNote({}); });
    hide();
}

FindBar::~FindBar() = default;

void FindBar::open()
{
    show();
    field_->setFocus(Qt::ShortcutFocusReason);
    field_->selectAll();
}

void FindBar::findNext()
{
    if (field_->text().isEmpty()) {
        open();
        return;
    }
    find(SearchDirection::Forward, false);
}

void FindBar::findPrevious()
{
    if (field_->text().isEmpty()) {
        open();
        return;
    }
    find(SearchDirection::Backward, false);
}

QList<QWidget*> FindBar::focusChain() const
{
    return {field_, next_, previous_, close_};
}

QString FindBar::text() const
{
    return field_->text();
}

QString FindBar::note() const
{
    return note_->text();
}

bool FindBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool escape = key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
    // Enter in the field finds; on a button it presses the button.
    const bool enter =
        watched == field_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    if (!escape && !enter)
        return QWidget::eventFilter(watched, event);
    // The bar keeps these keys from the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        key->accept();
        return true;
    }
    if (escape)
        closeBar();
    else if (key->modifiers() == Qt::NoModifier)
        findNext();
    else if (key->modifiers() == Qt::ShiftModifier)
        findPrevious();
    else
        return QWidget::eventFilter(watched, event);
    return true;
}

void FindBar::find(SearchDirection direction, bool fromCurrent)
{
    const QString typed = field_->text();
    if (typed.isEmpty()) {
        showNote({});
        return;
    }
    const TextPattern pattern(typed.toStdString());
    const int current = currentRow_();
    const std::optional<std::size_t> origin =
        current >= 0 ? std::optional<std::size_t>(current) : std::nullopt;
    const std::optional<RowHit> hit =
        DocumentSearch::findText(*document_, pattern, origin, fromCurrent, direction);
    if (!hit) {
        showNote(tr(NotFound));
        return;
    }
    const bool forward = direction == SearchDirection::Forward;
    showNote(hit->wrapped ? (forward ? tr(WrappedToTop) : tr(WrappedToBottom)) : QString());
    Q_EMIT rowFound(static_cast<int>(hit->row));
}

void FindBar::showNote(const QString& note)
{
    note_->setText(note);
    // Read out with the field by a screen reader, which does not watch the label.
    field_->setAccessibleDescription(note);
}

void FindBar::closeBar()
{
    hide();
    showNote({});
    Q_EMIT closed();
}
