// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_dialog.h"

#include "print/page_painter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

using print::Layout;
using print::PrintOutcome;

PrintDialog::PrintDialog(const print::PrintJob& job, QWidget* parent)
    : QDialog(parent), job(job), previewPrinter(QPrinter::HighResolution) {
    setObjectName(QStringLiteral("PrintDialog"));
    setWindowTitle(tr("Print %1").arg(job.slotName));

    Combo_Layout = new QComboBox(this);
    Combo_Layout->setObjectName(QStringLiteral("Combo_Layout"));
    Combo_Layout->addItem(tr("Phone list"), static_cast<int>(Layout::PhoneList));
    Combo_Layout->addItem(tr("Cards"), static_cast<int>(Layout::Cards));
    Combo_Layout->addItem(tr("Address labels"), static_cast<int>(Layout::Labels));
    Combo_Layout->setCurrentIndex(Combo_Layout->findData(static_cast<int>(job.choice.layout)));

    Combo_Sheet = new QComboBox(this);
    Combo_Sheet->setObjectName(QStringLiteral("Combo_Sheet"));
    for (const print::LabelSheet& sheet : print::LabelSheets)
        Combo_Sheet->addItem(print::SheetName(sheet));
    Combo_Sheet->setCurrentIndex(job.choice.sheet);
    Combo_Sheet->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    Spin_FirstLabel = new QSpinBox(this);
    Spin_FirstLabel->setObjectName(QStringLiteral("Spin_FirstLabel"));
    Spin_FirstLabel->setRange(1, print::SheetOf(job.choice).labelsPerSheet());
    Spin_FirstLabel->setValue(job.choice.firstLabel);
    Spin_FirstLabel->setToolTip(
        tr("The first unused label of a sheet used before, counted along the rows from the top "
           "left"));

    Label_Pages = new QLabel(this);
    Label_Pages->setObjectName(QStringLiteral("Label_Pages"));

    auto* form = new QFormLayout;
    form->addRow(tr("&Layout:"), Combo_Layout);
    form->addRow(tr("Label &sheet:"), Combo_Sheet);
    form->addRow(tr("&First label:"), Spin_FirstLabel);
    form->addRow(Label_Pages);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* print = buttons->addButton(tr("&Print..."), QDialogButtonBox::AcceptRole);
    print->setObjectName(QStringLiteral("But_Print"));
    QPushButton* pdf = buttons->addButton(tr("&Export as PDF..."), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("But_ExportPdf"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("But_Close"));
    buttons->setOrientation(Qt::Vertical);
    connect(print, &QPushButton::clicked, this, &PrintDialog::printPages);
    connect(pdf, &QPushButton::clicked, this, &PrintDialog::exportPdf);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addLayout(form);
    side->addStretch();
    side->addWidget(buttons);

    Preview_Pages = new QPrintPreviewWidget(&previewPrinter, this);
    Preview_Pages->setObjectName(QStringLiteral("Preview_Pages"));
    Preview_Pages->setAccessibleName(tr("Preview of the pages"));
    Preview_Pages->setZoomMode(QPrintPreviewWidget::FitInView);
    Preview_Pages->setMinimumSize(480, 560);
    connect(Preview_Pages, &QPrintPreviewWidget::paintRequested, this, &PrintDialog::paintPreview);

    auto* columns = new QHBoxLayout(this);
    columns->addLayout(side);
    columns->addWidget(Preview_Pages, 1);

    connect(Combo_Layout, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PrintDialog::choiceChanged);
    connect(Combo_Sheet, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PrintDialog::choiceChanged);
    connect(Spin_FirstLabel, qOverload<int>(&QSpinBox::valueChanged), this,
            &PrintDialog::choiceChanged);
    ended.choice = job.choice;
    choiceChanged();
    print->setDefault(true);
    print->setFocus();
}

print::PrintChoice PrintDialog::choice() const {
    print::PrintChoice chosen;
    chosen.layout = static_cast<Layout>(Combo_Layout->currentData().toInt());
    chosen.sheet = Combo_Sheet->currentIndex();
    chosen.firstLabel = Spin_FirstLabel->value();
    return chosen;
}

int PrintDialog::previewPageCount() const {
    return Preview_Pages->pageCount();
}

print::PrintJob PrintDialog::current() const {
    print::PrintJob chosen = job;
    chosen.choice = choice();
    return chosen;
}

void PrintDialog::choiceChanged() {
    const print::PrintChoice chosen = choice();
    const bool labels = chosen.layout == Layout::Labels;
    Combo_Sheet->setEnabled(labels);
    Spin_FirstLabel->setEnabled(labels);
    {
        const QSignalBlocker blocker(Spin_FirstLabel);
        Spin_FirstLabel->setMaximum(print::SheetOf(chosen).labelsPerSheet());
    }
    ended.choice = choice();
    print::SetPaper(previewPrinter, print::PaperOf(current()));
    Preview_Pages->updatePreview();
}

void PrintDialog::paintPreview(QPrinter* printer) {
    const print::PageSet pages = print::LayOutFor(current(), *printer);
    const int count = static_cast<int>(pages.pages.size());
    // English reads "Pages: 1" too, so it needs no form for one page (as ui::countedText gives).
    //: How many pages the chosen layout prints.
    Label_Pages->setText(tr("Pages: %n", nullptr, count));
    print::PrintPages(pages, *printer);
}

void PrintDialog::printPages() {
    const print::PrintJob chosen = current();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(chosen.slotName);
    print::SetPaper(printer, print::PaperOf(chosen));
    QPrintDialog ask(&printer, this);
    ask.setWindowTitle(tr("Print %1").arg(chosen.slotName));
    if (ask.exec() != QDialog::Accepted)
        return; // back to the choice of pages
    const book::Result printed = print::PrintPages(print::LayOutFor(chosen, printer), printer);
    ended = {printed ? PrintOutcome::Step::Printed : PrintOutcome::Step::Failed, chosen.choice,
             printed.reason};
    accept();
}

void PrintDialog::exportPdf() {
    ended = {PrintOutcome::Step::ExportPdf, choice(), {}};
    accept();
}
