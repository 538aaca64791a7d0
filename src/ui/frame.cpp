// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frame.h"

#include <QStyle>
#include <QStyleOptionGroupBox>

namespace ui {

void Frame::setTitleColour(const QColor& colour) {
    ownTitleColour = colour;
    update();
}

void Frame::initStyleOption(QStyleOptionGroupBox* option) const {
    QGroupBox::initStyleOption(option);
    if (!ownTitleColour.isValid())
        return;
    // What the frame's palette would make of the option, with the title's colour only.
    option->palette.setColor(QPalette::WindowText, ownTitleColour);
    option->textColor = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, option, this)));
}

} // namespace ui
