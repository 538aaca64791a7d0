// SPDX-License-Identifier: GPL-3.0-or-later
#include "book/data_folder.h"
#include "book/safe_write.h"
#include "book/window_size.h"
#include "main_window/contacts.h"
#include "main_window/details_area.h"
#include "ui/twips.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>

// The window at any size from the control table's up: at that size every control stands where
// the table puts it; larger, the name list grows both ways, the record boxes grow in width, and
// the two Products lines give way to one box that grows in height. The size is kept in a
// settings file of the window's own.

namespace {

// The table's size of the window, in twips.
constexpr int DesignWidth = 8415;
constexpr int DesignHeight = 3945;
// The record area starts at the Name box; the controls from the Internet row down move with
// the bottom edge.
constexpr int RecordAreaLeft = 2760;
constexpr int LowerRowsTop = 2700;
// Of the width beyond the table's, the name list takes this part, the record area the rest.
constexpr int ListShareDivisor = 3;
// The details area below the table's controls: its height, and how much more it takes first
// of a taller window.
constexpr int DetailsHeight = 1800;
constexpr int DetailsGrowth = 2400;
constexpr int Margin = 60;

} // namespace

void Contacts::createProductsBox() {
    // Made the first time the window grows: at the table's size the two lines are all there is.
    Text_Products = new QPlainTextEdit(this);
    Text_Products->setObjectName(QStringLiteral("Text_Products"));
    Text_Products->setAccessibleName(tr("Products"));
    Text_Products->setTabChangesFocus(true);
    Text_Products->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text_Products->setFont(Text_Products1->font());
    Text_Products->hide();
    designedPlace.insert(
        Text_Products,
        designedPlace.value(Text_Products1).united(designedPlace.value(Text_Products2)));
    applyProductsLock();
    fillProductsBox();
    setTabOrder(Text_Address3, Text_Products);
    setTabOrder(Text_Products, Text_Internet);
    // Either side's change shows on the other: the lines are the same values.
    connect(Text_Products, &QPlainTextEdit::textChanged, this, [this] {
        if (fillingProducts)
            return;
        const QStringList lines = Text_Products->toPlainText().split(QLatin1Char('\n'));
        const QSignalBlocker first(Text_Products1);
        const QSignalBlocker second(Text_Products2);
        Text_Products1->setText(lines.value(0));
        Text_Products2->setText(lines.value(1));
        noteText = lines.mid(2).join(QLatin1Char('\n'));
        Details_Area->setNote(noteText);
    });
    for (QLineEdit* line : {Text_Products1, Text_Products2})
        connect(line, &QLineEdit::textChanged, this, &Contacts::fillProductsBox);
}

void Contacts::fillProductsBox() {
    if (!Text_Products)
        return;
    QString text = Text_Products1->text() + QLatin1Char('\n') + Text_Products2->text();
    if (!noteText.isEmpty())
        text += QLatin1Char('\n') + noteText;
    if (text == Text_Products->toPlainText())
        return;
    fillingProducts = true;
    Text_Products->setPlainText(text);
    fillingProducts = false;
}

void Contacts::recordDesignedPlaces() {
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        designedPlace.insert(child, child->geometry());
}

QSize Contacts::designedSize() const {
    const bool details = Details_Area && !Details_Area->isHidden();
    return ui::twipsSize(DesignWidth, DesignHeight + (details ? DetailsHeight : 0));
}

void Contacts::refreshDetailsArea() {
    bool wanted = detailsWanted;
    if (book.Authorized) {
        for (int record = 1; record <= book::RecordCount && !wanted; ++record)
            wanted = book.table.record(record).inUse() && book.table.record(record).hasDetails();
    }
    if (wanted == !Details_Area->isHidden())
        return;
    const QSize before = designedSize();
    Details_Area->setVisible(wanted);
    const QSize after = designedSize();
    setMinimumSize(after);
    // A window at its least size stays so: exactly the table's without the area.
    if (!isMaximized() && (size() == before || size().height() < after.height()))
        resize(QSize(std::max(width(), after.width()),
                     size() == before ? after.height() : std::max(height(), after.height())));
    layOutControls();
}

void Contacts::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutControls();
}

void Contacts::layOutControls() {
    if (!Details_Area)
        return; // still being made
    const QSize design = ui::twipsSize(DesignWidth, DesignHeight);
    const int extraWidth = std::max(0, width() - design.width());
    // The details area takes the height first.
    int extraHeight = std::max(0, height() - designedSize().height());
    if (!Details_Area->isHidden()) {
        const int areaGrowth = std::min(extraHeight, ui::twipsToPixels(DetailsGrowth));
        extraHeight -= areaGrowth;
        const int margin = ui::twipsToPixels(Margin);
        Details_Area->setGeometry(margin, design.height() + extraHeight, width() - 2 * margin,
                                  ui::twipsToPixels(DetailsHeight) + areaGrowth - margin);
    }
    const int listShare = extraWidth / ListShareDivisor;
    const int areaLeft = ui::twipsToPixels(RecordAreaLeft);
    const int areaWidth = design.width() - areaLeft;
    const int lowerTop = ui::twipsToPixels(LowerRowsTop);
    // Across the record area, a designed x maps to this one.
    auto mapX = [&](int x) {
        return areaLeft + listShare +
               int((qint64(x - areaLeft) * (areaWidth + extraWidth - listShare)) / areaWidth);
    };
    const bool grown = extraWidth > 0 || extraHeight > 0;
    if (grown && !Text_Products)
        createProductsBox();

    for (auto place = designedPlace.cbegin(); place != designedPlace.cend(); ++place) {
        QWidget* control = place.key();
        if (control == Details_Area)
            continue;
        QRect rect = place.value();
        bool slotButton = false;
        for (const QPushButton* button : slotButtons)
            slotButton = slotButton || button == control;
        if (slotButton) {
            // Spread along the top as the window widens.
            const int left = rect.x() + int(qint64(extraWidth) * rect.x() / design.width());
            const int right =
                rect.right() + int(qint64(extraWidth) * rect.right() / design.width());
            rect.setLeft(left);
            rect.setRight(right);
        } else if (control == List_Names) {
            rect.setWidth(rect.width() + listShare);
            rect.setHeight(rect.height() + extraHeight);
        } else if (rect.x() >= areaLeft) {
            const bool box = qobject_cast<QLineEdit*>(control) || control == Text_Products;
            if (qobject_cast<QPushButton*>(control)) {
                // The command buttons keep together, at the right edge.
                rect.translate(extraWidth, 0);
            } else {
                const int left = mapX(rect.x());
                const int right = box ? mapX(rect.x() + rect.width()) : left + rect.width();
                rect = QRect(left, rect.y(), right - left, rect.height());
            }
            if (control == Text_Products)
                rect.setHeight(rect.height() + extraHeight);
            else if (rect.y() >= lowerTop)
                rect.translate(0, extraHeight);
        }
        control->setGeometry(rect);
    }
    // Two lines at the table's size, one box that grows beyond it.
    if (Text_Products && grown == Text_Products->isHidden()) {
        const bool hadFocus =
            Text_Products1->hasFocus() || Text_Products2->hasFocus() || Text_Products->hasFocus();
        Text_Products->setVisible(grown);
        Text_Products1->setVisible(!grown);
        Text_Products2->setVisible(!grown);
        Label9->setBuddy(grown ? static_cast<QWidget*>(Text_Products) : Text_Products1);
        if (hadFocus)
            (grown ? static_cast<QWidget*>(Text_Products) : Text_Products1)->setFocus();
    }
}

void Contacts::applyProductsLock() {
    const bool readOnly = Text_Products1->isReadOnly();
    Details_Area->setReadOnly(readOnly);
    // Set on the area, the colour reaches every box of its rows, also those made later.
    colourBoxText(Details_Area, readOnly);
    if (!Text_Products)
        return;
    Text_Products->setReadOnly(readOnly);
    colourBoxText(Text_Products, readOnly);
}

void Contacts::loadWindowSize() {
    QFile file(book::WindowFilePath(services.DataFolder()));
    if (!file.open(QIODevice::ReadOnly))
        return; // never resized: the table's size
    const std::optional<book::WindowSize> size = book::DecodeWindowSize(file.read(4096));
    if (!size)
        return;
    resize(QSize(ui::twipsToPixels(size->widthTwips), ui::twipsToPixels(size->heightTwips))
               .expandedTo(minimumSize()));
    // Maximized as the window is shown: a move to keep it on the screen would undo it now.
    maximizeWhenShown = size->maximized;
}

void Contacts::saveWindowSize() {
    const QString path = book::WindowFilePath(services.DataFolder());
    // The size to come back to from maximized, as the window manager keeps it.
    const QSize normal =
        isMaximized() && normalGeometry().isValid() ? normalGeometry().size() : size();
    const book::WindowSize size{int(ui::pixelsToTwips(normal.width()) + 0.5),
                                int(ui::pixelsToTwips(normal.height()) + 0.5), isMaximized()};
    // Never resized and never maximized: no file, as before.
    if (!isMaximized() && normal == minimumSize() && !QFile::exists(path))
        return;
    // A size that cannot be kept costs nothing but the size: no message.
    (void)book::WriteFileSafely(path, book::EncodeWindowSize(size));
}
