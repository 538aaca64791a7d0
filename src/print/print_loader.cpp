// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/part_library.h"
#include "print/printing.h"

#include <QCoreApplication>
#include <dlfcn.h>
#include <memory>

// A package build names no build folder.
#ifndef DEXMOOR_PRINT_BUILD_FOLDER
#define DEXMOOR_PRINT_BUILD_FOLDER ""
#endif

namespace print {

namespace {

// Where the library cannot be loaded: the dialog is not shown, and no PDF is made.
class UnloadedPrinting : public Printing {
public:
    explicit UnloadedPrinting(QString reason) : reason(std::move(reason)) {}
    PrintOutcome showPrintDialog(const PrintJob& job) override {
        return {PrintOutcome::Step::Failed, job.choice, reason};
    }
    book::Made<QByteArray> pdfOf(const PrintJob&) override {
        return {{}, book::Result::failure(reason)};
    }

private:
    QString reason;
};

std::unique_ptr<Printing> loadPrinting() {
    const book::PartLibrary library = book::LoadPartLibrary(
        DEXMOOR_PRINT_LIBRARY, DEXMOOR_PRINT_BUILD_FOLDER, DEXMOOR_PRINT_LIBRARY_FROM_PROGRAM);
    if (!library.handle) {
        return std::make_unique<UnloadedPrinting>(
            QCoreApplication::translate("Print", "the print part of Dexmoor cannot be loaded (%1)")
                .arg(library.failure));
    }
    const auto open =
        reinterpret_cast<DexmoorOpenPrinting>(::dlsym(library.handle, "dexmoor_open_printing"));
    if (!open) {
        return std::make_unique<UnloadedPrinting>(QCoreApplication::translate(
            "Print", "the print part of Dexmoor is not the one this program was built with"));
    }
    return std::unique_ptr<Printing>(open());
}

} // namespace

Printing& LoadedPrinting() {
    static const std::unique_ptr<Printing> loaded = loadPrinting();
    return *loaded;
}

} // namespace print
