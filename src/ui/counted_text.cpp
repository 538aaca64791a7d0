// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/counted_text.h"

#include <QCoreApplication>

namespace ui {

QString countedText(const char* context, const char* plural, const char* singular, int count) {
    const QString number = QString::number(count);
    const QString translated = QCoreApplication::translate(context, plural, nullptr, count);
    const QString untranslated = QString::fromUtf8(plural).replace(QLatin1String("%n"), number);
    if (count == 1 && translated == untranslated)
        return QString::fromUtf8(singular).replace(QLatin1String("%n"), number);
    return translated;
}

} // namespace ui
