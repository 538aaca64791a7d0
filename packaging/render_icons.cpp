// Writes the program's icon into an icon theme folder (NxN/apps/NAME.png for every size), drawn
// by the same code as the window's icon so that the menu shows what the window shows.

#include "ui/app_icon.h"

#include <QDir>
#include <QString>
#include <cstdio>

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
        if (!theme.mkpath(folder) || !ui::appIconImage(size).save(file, "PNG")) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
