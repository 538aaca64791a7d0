// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the program's start: the same window drawn by a program that has nothing behind
// it, linked with Qt Widgets alone and built with the same flags. A window of the size given,
// and for each of the main window's widgets a plain one of its kind at its place and size, with
// its text and the program's font (bold where the program's is); the list holds the names of the
// slot's file (slot 1 of the data folder), read and decoded through the same code table, its
// companion too when it has one, sorted by the name list's collator (a list of names for a user
// is sorted).
//
// Its first argument, a line each: the window's "width,height", then for every widget
// "kind,x,y,width,height,weight,text" (kinds as start_layout.h numbers them, the weight of its
// font as QFont numbers it). A second one, in a language other than English, names the
// translation files a start in it loads, a line each, in the order the program installs them:
// the floor loads and installs them too (the texts of the first argument are already theirs,
// and Qt's widgets look theirs up).
#include "bench_floors.h"
#include "book/data_folder.h"
#include "first_paint.h"
#include "start_layout.h"
#include "ui/application_font.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {

QWidget* makePlain(bench::WidgetKind kind, const QString& text, QWidget* parent) {
    switch (kind) {
    case bench::WidgetKind::Button:
        return new QPushButton(text, parent);
    case bench::WidgetKind::LineEdit:
        return new QLineEdit(text, parent);
    case bench::WidgetKind::Label:
        return new QLabel(text, parent);
    case bench::WidgetKind::CheckBox:
        return new QCheckBox(text, parent);
    case bench::WidgetKind::GroupBox:
        return new QGroupBox(text, parent);
    case bench::WidgetKind::List:
        break;
    }
    auto* list = new QListWidget(parent);
    list->setUniformItemSizes(true); // as the name list: one line each, none measured
    const QString path = book::ContactFilePath(book::ChooseDataFolder(), book::SlotFileBase(1));
    static bench::DecodedFile decoded;      // the names' characters, as long as the list shows them
    static bench::DecodedCompanion details; // and the rest of the slot, as the window keeps it
    decoded.read(path);
    if (QFile::exists(book::CompanionFilePath(path)))
        details.read(bench::ReadWhole(book::CompanionFilePath(path)), decoded);
    QStringList names = decoded.names();
    book::SortForNameList(names);
    list->addItems(names);
    return list;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    QApplication app(argc, argv);
    std::vector<std::unique_ptr<QTranslator>> translators;
    if (argc > 2)
        for (const QString& file : QFile::decodeName(argv[2]).split(QLatin1Char('\n'))) {
            auto& translator = translators.emplace_back(std::make_unique<QTranslator>());
            if (!translator->load(file))
                return 2;
            QCoreApplication::installTranslator(translator.get());
        }
    ui::applyApplicationFont(); // the layout's boxes are made for it
    const QStringList lines = QString::fromUtf8(argv[1]).split(QLatin1Char('\n'));
    const QStringList size = lines.value(0).split(QLatin1Char(','));
    QWidget window;
    window.resize(size.value(0).toInt(), size.value(1).toInt());
    for (qsizetype line = 1; line < lines.size(); ++line) {
        const QString& widgetLine = lines[line];
        QList<int> numbers;
        qsizetype at = 0;
        for (int n = 0; n < 6; ++n) {
            const qsizetype comma = widgetLine.indexOf(QLatin1Char(','), at);
            numbers.append(widgetLine.mid(at, comma - at).toInt());
            at = comma + 1;
        }
        QWidget* widget =
            makePlain(static_cast<bench::WidgetKind>(numbers[0]), widgetLine.mid(at), &window);
        widget->setGeometry(numbers[1], numbers[2], numbers[3], numbers[4]);
        if (numbers[5] != widget->font().weight()) {
            QFont font = widget->font();
            font.setWeight(static_cast<QFont::Weight>(numbers[5]));
            widget->setFont(font);
        }
    }
    bench::FirstPaint firstPaint(window);
    window.show();
    return app.exec();
}
