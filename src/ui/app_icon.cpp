// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app_icon.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace ui {

// Drawn on a 32 x 32 grid and scaled, so every size shows the same card.
QImage appIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 32.0, size / 32.0);

    const QColor ink(40, 64, 110);
    const QRectF card(2.5, 6.5, 27, 19);
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(QColor(250, 246, 232));
    painter.drawRoundedRect(card, 2.5, 2.5);

    // The band along the top, as on a file card. Cut from the card's outline as a path, not with a
    // clip, whose edge would fall on whole pixels and leave the band's top unsmoothed.
    QPainterPath outline;
    outline.addRoundedRect(card, 2.5, 2.5);
    QPainterPath top;
    top.addRect(QRectF(card.left(), card.top(), card.width(), 4));
    painter.fillPath(outline.intersected(top), QColor(70, 110, 170));

    // A person on the left.
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(9.5, 15), 2.8, 2.8);
    QPainterPath shoulders;
    shoulders.moveTo(4.5, 23.5);
    shoulders.cubicTo(4.5, 18.5, 14.5, 18.5, 14.5, 23.5);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);

    // Address lines on the right.
    painter.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(17.5, 14), QPointF(26, 14));
    painter.drawLine(QPointF(17.5, 18), QPointF(26, 18));
    painter.drawLine(QPointF(17.5, 22), QPointF(23, 22));
    painter.end();
    return image;
}

namespace {

// Draws a size only when someone asks for it, once: at start nothing may need the icon at all
// (the window system asks for the sizes it shows), and the search window shares it.
class CardIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::max(1, std::min(size.width(), size.height()));
        QImage& drawn = drawnSizes[side];
        if (drawn.isNull())
            drawn = appIconImage(side);
        return QPixmap::fromImage(drawn);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : WindowIconSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new CardIconEngine(*this); }

private:
    // Images, not pixmaps: drawn sizes are kept past the end of the application object.
    QHash<int, QImage> drawnSizes;
};

} // namespace

QIcon appIcon() {
    static const QIcon icon(new CardIconEngine);
    return icon;
}

} // namespace ui
