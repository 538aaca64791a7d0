#include "main_window/import_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using interchange::ImportOutcome;

namespace {

QString fieldList(const QList<int>& fields) {
    QStringList labels;
    for (int field : fields)
        labels.append(book::FieldLabel(field));
    return labels.join(QStringLiteral(", "));
}

// What changed in a contact's characters, field by field: "“Ann” → "Ann"".
QString changedCharacters(const interchange::PlannedContact& contact) {
    QStringList changes;
    for (int field = 1; field <= book::FieldCount; ++field) {
        if (contact.asRead.field(field) != contact.record.field(field))
            changes.append(contact.asRead.field(field) + QStringLiteral(" → ") +
                           contact.record.field(field));
    }
    return QStringLiteral("characters changed: ") + changes.join(QStringLiteral("; "));
}

QString details(const interchange::PlannedContact& contact) {
    QStringList parts;
    if (contact.outcome == ImportOutcome::Completes)
        parts.append(QStringLiteral("fills ") + fieldList(contact.filledFields));
    if (contact.outcome == ImportOutcome::New || contact.outcome == ImportOutcome::Completes) {
        if (contact.charactersChanged)
            parts.append(changedCharacters(contact));
        if (!contact.leftOut.isEmpty())
            parts.append(QStringLiteral("left out: ") + contact.leftOut.join(QStringLiteral(", ")));
    }
    return parts.join(QStringLiteral(". "));
}

// A name for the row of a contact without one: what it holds first.
QString shownName(const interchange::PlannedContact& contact) {
    if (contact.record.inUse())
        return contact.record.field(book::Name);
    for (const QString& field : contact.record.fields) {
        if (!field.isEmpty())
            return QStringLiteral("(") + field + QStringLiteral(")");
    }
    return QStringLiteral("(empty)");
}

QString counted(int count, const char* one, const char* many) {
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(count == 1 ? one : many);
}

} // namespace

QString OutcomeText(ImportOutcome outcome) {
    switch (outcome) {
    case ImportOutcome::New:
        return QStringLiteral("new");
    case ImportOutcome::Completes:
        return QStringLiteral("completes the existing contact");
    case ImportOutcome::AlreadyThere:
        return QStringLiteral("already there");
    case ImportOutcome::DoesNotFit:
        return QStringLiteral("does not fit: the slot holds 500");
    case ImportOutcome::NoName:
        return QStringLiteral("not imported: no name");
    }
    return {};
}

ImportDialog::ImportDialog(const QString& fileName, const QStringList& columnNames,
                           const interchange::ColumnChoice& firstChoice, Planner planner,
                           QWidget* parent)
    : QDialog(parent), fileName(fileName), planner(std::move(planner)) {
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
            box->setCurrentIndex(firstChoice[field - 1] + 1);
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
    currentPlan = planner(choice);
    showPlan();
}

void ImportDialog::showPlan() {
    const auto& contacts = currentPlan.contacts;
    Table_Preview->setRowCount(static_cast<int>(contacts.size()));
    for (int row = 0; row < contacts.size(); ++row) {
        const interchange::PlannedContact& contact = contacts[row];
        Table_Preview->setItem(row, 0, new QTableWidgetItem(shownName(contact)));
        Table_Preview->setItem(row, 1, new QTableWidgetItem(OutcomeText(contact.outcome)));
        auto* detail = new QTableWidgetItem(details(contact));
        detail->setToolTip(detail->text());
        Table_Preview->setItem(row, 2, detail);
    }
    Table_Preview->resizeColumnToContents(0);
    Table_Preview->resizeColumnToContents(1);

    QStringList parts;
    const std::pair<ImportOutcome, const char*> shown[] = {
        {ImportOutcome::New, "new"},
        {ImportOutcome::Completes, "complete existing contacts"},
        {ImportOutcome::AlreadyThere, "already there"},
        {ImportOutcome::DoesNotFit, "do not fit"},
        {ImportOutcome::NoName, "without a name"}};
    for (const auto& [outcome, text] : shown) {
        if (const int count = currentPlan.count(outcome))
            parts.append(QString::number(count) + QLatin1Char(' ') + QLatin1String(text));
    }
    Label_ImportSummary->setText(
        QStringLiteral("%1 holds %2: %3.%4")
            .arg(fileName, counted(static_cast<int>(contacts.size()), "contact", "contacts"),
                 parts.join(QStringLiteral(", ")),
                 currentPlan.changesAnything()
                     ? QStringLiteral(" Nothing changes until you choose Import.")
                     : QStringLiteral(" Nothing would change.")));
    But_ImportContacts->setEnabled(currentPlan.changesAnything());
}
