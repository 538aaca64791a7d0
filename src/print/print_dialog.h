// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "print/print_job.h"

#include <QDialog>
#include <QPrinter>

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QSpinBox;

// Dexmoor's print dialog: the layout, the label sheet and the first label to use, beside the
// preview of the pages as they will print. Print asks for the printer; Export as PDF ends the
// dialog for the window to ask where the PDF goes.
class PrintDialog : public QDialog {
    Q_OBJECT

public:
    PrintDialog(const print::PrintJob& job, QWidget* parent = nullptr);

    print::PrintChoice choice() const;
    // What the user did, once the dialog has ended.
    const print::PrintOutcome& outcome() const { return ended; }
    // The pages the preview shows.
    int previewPageCount() const;

    QComboBox* Combo_Layout{};
    QComboBox* Combo_Sheet{};
    QSpinBox* Spin_FirstLabel{};
    QLabel* Label_Pages{};
    QPrintPreviewWidget* Preview_Pages{};

private:
    void choiceChanged();
    void paintPreview(QPrinter* printer);
    void printPages();
    void exportPdf();
    print::PrintJob current() const;

    print::PrintJob job;
    QPrinter previewPrinter;
    print::PrintOutcome ended;
};
