// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/print_job.h"

#include <QCoreApplication>
#include <QLocale>

namespace print {

QString SheetName(const LabelSheet& sheet) {
    const QLocale locale;
    const double unit = sheet.inches ? MmPerInch : 1;
    const QString paper = sheet.paper == Paper::Letter
                              ? QCoreApplication::translate("Print", "Letter")
                              : QCoreApplication::translate("Print", "A4");
    const QString size = locale.toString(sheet.labelWidth / unit, 'g', 4) + QStringLiteral(" x ") +
                         locale.toString(sheet.labelHeight / unit, 'g', 4);
    return sheet.inches ? QCoreApplication::translate("Print", "%1, %2 x %3, %4 in",
                                                      "paper, columns x rows, label size")
                              .arg(paper)
                              .arg(sheet.columns)
                              .arg(sheet.rows)
                              .arg(size)
                        : QCoreApplication::translate("Print", "%1, %2 x %3, %4 mm",
                                                      "paper, columns x rows, label size")
                              .arg(paper)
                              .arg(sheet.columns)
                              .arg(sheet.rows)
                              .arg(size);
}

Paper LocalePaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

int LocaleSheet() {
    const Paper paper = LocalePaper();
    for (int index = 0; index < static_cast<int>(LabelSheets.size()); ++index) {
        if (LabelSheets[index].paper == paper)
            return index;
    }
    return 0;
}

} // namespace print
