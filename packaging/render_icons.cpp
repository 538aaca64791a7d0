// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon into an icon theme folder (NxN/apps/NAME.png for every size), drawn
// by the same code as the window's icon so that the menu shows what the window shows. At 16 and
// 24 px the card is drawn on whole pixels instead: scaled down, its three address lines would
// merge into a grey patch.

#include "ui/app_icon.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdio>
#include <vector>

namespace {

// The card of the scalable icon, in whole pixels of one size.
struct PixelCard {
    int size;
    QRect card;                // the outline's outer edge
    int bandRows;              // below the outline's top row
    std::vector<QRect> person; // head and shoulders
    std::vector<QPoint> soft;  // their rounded edges' pixels, half ink
    std::vector<QRect> lines;  // the address lines
};

const std::vector<PixelCard> PixelCards{
    {16,
     QRect(1, 2, 14, 12),
     2,
     {QRect(4, 6, 2, 2), QRect(4, 9, 2, 1), QRect(3, 10, 4, 2)},
     {QPoint(3, 9), QPoint(6, 9)},
     {QRect(8, 6, 5, 1), QRect(8, 8, 5, 1), QRect(8, 10, 3, 1)}},
    {24,
     QRect(2, 4, 20, 16),
     3,
     {QRect(6, 9, 2, 1), QRect(5, 10, 4, 2), QRect(6, 12, 2, 1), QRect(5, 14, 4, 1),
      QRect(4, 15, 6, 3)},
     {QPoint(5, 9), QPoint(8, 9), QPoint(5, 12), QPoint(8, 12), QPoint(4, 14), QPoint(9, 14)},
     {QRect(13, 10, 7, 1), QRect(13, 13, 7, 1), QRect(13, 16, 5, 1)}},
};

QImage drawnOnPixels(const PixelCard& drawing) {
    const QColor ink(40, 64, 110);
    const QColor band(70, 110, 170);
    const QColor paper(250, 246, 232);
    QImage image(drawing.size, drawing.size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QRect card = drawing.card;
    const QRect inside = card.adjusted(1, 1, -1, -1);
    // The outline with its corner pixels faint, which reads as a rounded corner.
    painter.fillRect(card.adjusted(1, 0, -1, 0), ink);
    painter.fillRect(card.adjusted(0, 1, 0, -1), ink);
    QColor corner = ink;
    corner.setAlphaF(0.35);
    for (const QPoint& point :
         {card.topLeft(), card.topRight(), card.bottomLeft(), card.bottomRight()})
        painter.fillRect(QRect(point, QSize(1, 1)), corner);
    painter.fillRect(inside, paper);
    painter.fillRect(QRect(inside.topLeft(), QSize(inside.width(), drawing.bandRows)), band);
    for (const QRect& part : drawing.person)
        painter.fillRect(part, ink);
    const QColor halfInk((ink.red() + paper.red()) / 2, (ink.green() + paper.green()) / 2,
                         (ink.blue() + paper.blue()) / 2);
    for (const QPoint& point : drawing.soft)
        painter.fillRect(QRect(point, QSize(1, 1)), halfInk);
    for (const QRect& line : drawing.lines)
        painter.fillRect(line, ink);
    painter.end();
    return image;
}

QImage iconImage(int size) {
    for (const PixelCard& drawing : PixelCards) {
        if (drawing.size == size)
            return drawnOnPixels(drawing);
    }
    return ui::appIconImage(size);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: render_icons THEME_FOLDER ICON_NAME\n", stderr);
        return 2;
    }
    const QDir theme(QString::fromLocal8Bit(argv[1]));
    const QString iconName = QString::fromLocal8Bit(argv[2]);
    for (int size : ui::AppIconSizes) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file = theme.filePath(folder + QLatin1Char('/') + iconName + ".png");
        if (!theme.mkpath(folder) || !iconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
