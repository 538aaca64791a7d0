// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/import_dialog.h"

#include "main_window/import_wording.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

ImportDialog::ImportDialog(const ImportReview& review, QWidget* parent)
    : QDialog(parent), review(review) {
    const QStringList& columnNames = review.columnNames;
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(tr("Import contacts"));
    auto* layout = new QVBoxLayout(this);

    Label_ImportSummary = new QLabel(this);
    Label_ImportSummary->setObjectName(QStringLiteral("Label_ImportSummary"));
    Label_ImportSummary->setWordWrap(true);
    layout->addWidget(Label_ImportSummary);

    if (!columnNames.isEmpty()) {
        auto* columns = new QGroupBox(tr("The file's columns are not ones Dexmoor "
                                         "knows. Choose the column for each field:"),
                                      this);
        auto* form = new QFormLayout(columns);
        for (int field = 1; field <= book::FieldCount; ++field) {
            auto* box = new QComboBox(columns);
            box->setObjectName(QStringLiteral("Column_") +
                               QString::fromLatin1(book::FieldInfo(field).boxName).mid(5));
            //: A field that takes no column of the file.
            box->addItem(tr("(none)"));
            box->addItems(columnNames);
            box->setCurrentIndex(review.firstChoice[field - 1] + 1);
            form->addRow(book::FieldLabel(field) + QLatin1Char(':'), box);
            connect(box, &QComboBox::currentIndexChanged, this, &ImportDialog::replan);
            columnBoxes[field - 1] = box;
        }
        layout->addWidget(columns);
    }

    Check_TakeAllFileValues =
        new QCheckBox(tr("Take the file's &values wherever they differ"), this);
    Check_TakeAllFileValues->setObjectName(QStringLiteral("Check_TakeAllFileValues"));
    layout->addWidget(Check_TakeAllFileValues);
    connect(Check_TakeAllFileValues, &QCheckBox::toggled, this, [this](bool take) {
        for (interchange::PlannedContact& contact : currentPlan.contacts)
            contact.takesFileValues = take && contact.offersFileValues();
        showPlan();
    });

    Table_Preview = new QTableWidget(this);
    Table_Preview->setObjectName(QStringLiteral("Table_Preview"));
    Table_Preview->setColumnCount(4);
    Table_Preview->setHorizontalHeaderLabels(
        //: Column headers of the import preview.
        {tr("Name", "column of contact names"), tr("What happens"), tr("File's values"),
         tr("Details")});
    connect(Table_Preview, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() != TakeColumn || item->row() >= currentPlan.contacts.size())
            return;
        interchange::PlannedContact& contact = currentPlan.contacts[item->row()];
        contact.takesFileValues = contact.offersFileValues() && item->checkState() == Qt::Checked;
        showPlan();
    });
    Table_Preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table_Preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table_Preview->verticalHeader()->setVisible(false);
    Table_Preview->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    Table_Preview->horizontalHeader()->setStretchLastSection(true);
    Table_Preview->setWordWrap(false);
    layout->addWidget(Table_Preview, 1);

    auto* buttons = new QDialogButtonBox(this);
    But_ImportContacts = buttons->addButton(tr("&Import"), QDialogButtonBox::AcceptRole);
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
    for (interchange::PlannedContact& contact : currentPlan.contacts)
        contact.takesFileValues =
            Check_TakeAllFileValues->isChecked() && contact.offersFileValues();
    showPlan();
}

void ImportDialog::showPlan() {
    const QList<ImportPreviewRow> rows = ImportPreviewRows(currentPlan);
    const QSignalBlocker blocker(Table_Preview);
    Table_Preview->setRowCount(static_cast<int>(rows.size()));
    bool anyOffered = false;
    bool allTaken = true;
    for (int row = 0; row < rows.size(); ++row) {
        Table_Preview->setItem(row, 0, new QTableWidgetItem(rows[row].name));
        Table_Preview->setItem(row, 1, new QTableWidgetItem(rows[row].outcome));
        auto* take = new QTableWidgetItem();
        if (rows[row].offersFileValues) {
            // The text names the box for a screen reader and for the eye alike.
            //: A check box in a row of the import preview: take the file's values (a verb).
            take->setText(tr("take"));
            take->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            take->setCheckState(rows[row].takesFileValues ? Qt::Checked : Qt::Unchecked);
            anyOffered = true;
            allTaken = allTaken && rows[row].takesFileValues;
        } else {
            take->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
        Table_Preview->setItem(row, TakeColumn, take);
        auto* detail = new QTableWidgetItem(rows[row].details);
        detail->setToolTip(detail->text());
        Table_Preview->setItem(row, 3, detail);
    }
    Table_Preview->resizeColumnToContents(0);
    Table_Preview->resizeColumnToContents(1);
    Table_Preview->resizeColumnToContents(TakeColumn);
    Table_Preview->setColumnHidden(TakeColumn, !anyOffered);
    Check_TakeAllFileValues->setVisible(anyOffered);
    {
        const QSignalBlocker quiet(Check_TakeAllFileValues);
        Check_TakeAllFileValues->setChecked(anyOffered && allTaken);
    }
    Label_ImportSummary->setText(ImportPreviewSummary(review.fileName, currentPlan));
    But_ImportContacts->setEnabled(currentPlan.changesAnything());
}
