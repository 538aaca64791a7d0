#include "main_window/import_dialog.h"

#include "main_window/import_wording.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

ImportDialog::ImportDialog(const ImportReview& review, QWidget* parent)
    : QDialog(parent), review(review) {
    const QStringList& columnNames = review.columnNames;
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(QStringLiteral("Import contacts"));
    auto* layout = new QVBoxLayout(this);

    Label_ImportSummary = new QLabel(this);
    Label_ImportSummary->setObjectName(QStringLiteral("Label_ImportSummary"));
    Label_ImportSummary->setWordWrap(true);
    layout->addWidget(Label_ImportSummary);

    if (!columnNames.isEmpty()) {
        auto* columns = new QGroupBox(QStringLiteral("The file's columns are not ones Dexmoor "
                                                     "knows. Choose the column for each field:"),
                                      this);
        auto* form = new QFormLayout(columns);
        for (int field = 1; field <= book::FieldCount; ++field) {
            auto* box = new QComboBox(columns);
            box->setObjectName(QStringLiteral("Column_") +
                               QString::fromLatin1(book::FieldInfo(field).boxName).mid(5));
            box->addItem(QStringLiteral("(none)"));
            box->addItems(columnNames);
            box->setCurrentIndex(review.firstChoice[field - 1] + 1);
            form->addRow(book::FieldLabel(field) + QLatin1Char(':'), box);
            connect(box, &QComboBox::currentIndexChanged, this, &ImportDialog::replan);
            columnBoxes[field - 1] = box;
        }
        layout->addWidget(columns);
    }

    Table_Preview = new QTableWidget(this);
    Table_Preview->setObjectName(QStringLiteral("Table_Preview"));
    Table_Preview->setColumnCount(3);
    Table_Preview->setHorizontalHeaderLabels(
        {QStringLiteral("Name"), QStringLiteral("What happens"), QStringLiteral("Details")});
    Table_Preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table_Preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table_Preview->verticalHeader()->setVisible(false);
    Table_Preview->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    Table_Preview->horizontalHeader()->setStretchLastSection(true);
    Table_Preview->setWordWrap(false);
    layout->addWidget(Table_Preview, 1);

    auto* buttons = new QDialogButtonBox(this);
    But_ImportContacts =
        buttons->addButton(QStringLiteral("&Import"), QDialogButtonBox::AcceptRole);
    But_ImportContacts->setObjectName(QStringLiteral("But_ImportContacts"));
    But_CancelImport = buttons->addButton(QDialogButtonBox::Cancel);
    But_CancelImport->setObjectName(QStringLiteral("But_CancelImport"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    resize(720, columnNames.isEmpty() ? 420 : 720);
    replan();
}

void ImportDialog::replan() {
    interchange::ColumnChoice choice;
    choice.fill(-1);
    for (int field = 0; field < book::FieldCount; ++field) {
        if (columnBoxes[field])
            choice[field] = columnBoxes[field]->currentIndex() - 1;
    }
    currentPlan = review.planner(choice);
    showPlan();
}

void ImportDialog::showPlan() {
    const QList<ImportPreviewRow> rows = ImportPreviewRows(currentPlan);
    Table_Preview->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        Table_Preview->setItem(row, 0, new QTableWidgetItem(rows[row].name));
        Table_Preview->setItem(row, 1, new QTableWidgetItem(rows[row].outcome));
        auto* detail = new QTableWidgetItem(rows[row].details);
        detail->setToolTip(detail->text());
        Table_Preview->setItem(row, 2, detail);
    }
    Table_Preview->resizeColumnToContents(0);
    Table_Preview->resizeColumnToContents(1);
    Label_ImportSummary->setText(ImportPreviewSummary(review.fileName, currentPlan));
    But_ImportContacts->setEnabled(currentPlan.changesAnything());
}
