#include "editor/CheckWindow.h"

#include "document/StatDocument.h"
#include "editor/FindingsModel.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const char* const Title = QT_TRANSLATE_NOOP("CheckWindow", "Проверка файла");
const char* const TitleOfFile = QT_TRANSLATE_NOOP("CheckWindow", "Проверка файла — %1");
const char* const NoFindings = QT_TRANSLATE_NOOP("CheckWindow", "Замечаний нет.");
const char* const FindingCount =
    QT_TRANSLATE_NOOP("CheckWindow", "Замечаний: %1. Enter или двойной щелчок — перейти к строке.");
const char* const NoDocument = QT_TRANSLATE_NOOP("CheckWindow", "Файл не открыт.");
const char* const ListName = QT_TRANSLATE_NOOP("CheckWindow", "Замечания");

} // namespace

CheckWindow::CheckWindow(const StatDocument* document, QWidget* parent)
    : CompanionWindow(u"CheckWindow"_s, QSize(720, 360), parent), document_(document),
      findings_(new FindingsModel(document, this))
{
    showFileName(document->fileName());

    summary_ = new QLabel(this);
    summary_->setObjectName(u"CheckSummary"_s);
    summary_->setTextFormat(Qt::PlainText);
    summary_->setWordWrap(true);

    list_ = new QListView(this);
    list_->setObjectName(u"CheckList"_s);
    list_->setModel(findings_);
    list_->setAccessibleName(tr(ListName));
    // Tens of thousands of lines stay quick to lay out when every line is one line high.
    list_->setUniformItemSizes(true);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* close = buttons->button(QDialogButtonBox::Close);
    close->setObjectName(u"CloseBtn"_s);
    // Enter on a finding goes to its row; it must not close the window by the way.
    close->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    layout->addWidget(buttons);

    // Enter on a line and a double click both come as activation.
    connect(list_, &QAbstractItemView::activated, this, &CheckWindow::choose);
    for (const auto changed : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(findings_, changed, this, &CheckWindow::showSummary);
    connect(findings_, &QAbstractItemModel::modelReset, this, &CheckWindow::showSummary);
    connect(document, &StatDocument::fileNameChanged, this, [this](const QString& fileName) {
        showFileName(fileName);
        showSummary();
    });
    showSummary();
    list_->setFocus();
}

CheckWindow::~CheckWindow() = default;

void CheckWindow::showFileName(const QString& fileName)
{
    const QString name = QFileInfo(fileName).fileName();
    setWindowTitle(name.isEmpty() ? tr(Title) : tr(TitleOfFile).arg(name));
}

QStringList CheckWindow::lines() const
{
    QStringList shown;
    for (int line = 0; line < findings_->rowCount(); ++line)
        shown << findings_->index(line).data().toString();
    return shown;
}

QString CheckWindow::summary() const
{
    return summary_->text();
}

void CheckWindow::showSummary()
{
    const int count = findings_->rowCount();
    QString text;
    if (document_->fileName().isEmpty())
        text = tr(NoDocument);
    else
        text = count == 0 ? tr(NoFindings) : tr(FindingCount).arg(count);
    summary_->setText(text);
    // A screen reader on the list hears what the line above says.
    list_->setAccessibleDescription(text);
    if (count > 0 && !list_->currentIndex().isValid())
        list_->setCurrentIndex(findings_->index(0));
}

void CheckWindow::choose(const QModelIndex& index)
{
    const int row = findings_->documentRow(index.row());
    if (row >= 0)
        Q_EMIT rowChosen(row);
}
