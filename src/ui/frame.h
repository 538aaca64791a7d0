// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QGroupBox>

// A frame (group box) whose title may have a colour of its own. A palette would pass the colour
// on to the controls inside; this colours the title alone.

namespace ui {

class Frame : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    void setTitleColour(const QColor& colour);
    QColor titleColour() const { return ownTitleColour; }

protected:
    void initStyleOption(QStyleOptionGroupBox* option) const override;

private:
    QColor ownTitleColour;
};

} // namespace ui
