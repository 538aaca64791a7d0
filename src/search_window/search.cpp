// SPDX-License-Identifier: GPL-3.0-or-later
#include "search_window/search.h"

#include "ui/app_icon.h"
#include "ui/control_table.h"
#include "ui/counted_text.h"
#include "ui/frame.h"
#include "ui/screen_reader.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace {

constexpr int WindowWidth = 2100;
constexpr int WindowHeight = 3015;
// Typing searches once the typist stops this long.
constexpr int TypingPauseMs = 300;
const QColor FrameTitleColour(0x40, 0x40, 0x40);

} // namespace

Search::Search(const book::ContactBook& book, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      book(book) {
    ui::setAccessibleRole(this, QAccessible::Dialog);
    setObjectName(QStringLiteral("Search"));
    setWindowTitle(tr("Search"));
    setWindowIcon(ui::appIcon());
    setMinimumSize(ui::twipsSize(WindowWidth, WindowHeight));
    resize(minimumSize());
    // Closing the window discards it; the next showing starts afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    for (QWidget* control : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        designedPlace.insert(control, control->geometry());
    connect(But_Search, &QPushButton::clicked, this, &Search::RunSearch);
    typingPause.setSingleShot(true);
    typingPause.setInterval(TypingPauseMs);
    connect(Text_Search, &QLineEdit::textEdited, this, [this] {
        if (!liveSearchHeld)
            typingPause.start();
    });
    connect(&typingPause, &QTimer::timeout, this, [this] { search(true); });
    connect(But_Done, &QPushButton::clicked, this, &Search::But_Done_Click);
}

void Search::createControls() {
    using ui::ControlKind;
    using ui::into;
    // The check boxes lie in the frame, so a screen reader says the group they belong to.
    ui::createControls(
        {
            {{"Label1", ControlKind::Label, QT_TR_NOOP("Search Text"), 120, 120, 915, 195,
              "Text_Search"},
             into(Label1)},
            {{"Text_Search", ControlKind::TextBox, "", 120, 360, 1875, 285}, into(Text_Search)},
            {{"Frame1", ControlKind::Frame, QT_TR_NOOP("Search Areas"), 120, 780, 1875, 1635},
             into(Frame1)},
            //: A search area: the contacts' names and contact persons.
            {{"Check_Names", ControlKind::CheckBox, QT_TR_NOOP("Names"), 360, 1080, 795, 195,
              nullptr, "Frame1"},
             into(Check_Names)},
            {{"Check_Phones", ControlKind::CheckBox, QT_TR_NOOP("Phone Numbers"), 360, 1320, 1455,
              195, nullptr, "Frame1"},
             into(Check_Phones)},
            //: A search area: the street address lines.
            {{"Check_Address", ControlKind::CheckBox, QT_TR_NOOP("Address"), 360, 1560, 915, 195,
              nullptr, "Frame1"},
             into(Check_Address)},
            //: A search area: the two lines of products a contact deals in.
            {{"Check_Products", ControlKind::CheckBox, QT_TR_NOOP("Products"), 360, 1800, 975, 195,
              nullptr, "Frame1"},
             into(Check_Products)},
            //: A search area: the internet (e-mail or web) address.
            {{"Check_Internet", ControlKind::CheckBox, QT_TR_NOOP("Internet"), 360, 2040, 915, 195,
              nullptr, "Frame1"},
             into(Check_Internet)},
            {{"But_Search", ControlKind::Button, QT_TR_NOOP("&Search"), 120, 2580, 915, 315},
             into(But_Search)},
            //: Closes the search window.
            {{"But_Done", ControlKind::Button, QT_TR_NOOP("Done"), 1080, 2580, 915, 315},
             into(But_Done)},
        },
        this, "Search");

    Frame1->setTitleColour(FrameTitleColour);
    // The search text is what the window is for: it has the focus when the window comes up.
    Text_Search->setFocus();
    Check_Names->setChecked(true);
    Check_Products->setChecked(true);
    But_Search->setDefault(true);
}

void Search::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The text and the frame widen, the frame takes the height, the buttons keep to the bottom
    // and spread apart.
    const QSize extra = (size() - minimumSize()).expandedTo(QSize(0, 0));
    for (auto place = designedPlace.cbegin(); place != designedPlace.cend(); ++place) {
        QRect rect = place.value();
        if (place.key() == Text_Search)
            rect.setWidth(rect.width() + extra.width());
        else if (place.key() == Frame1)
            rect.setSize(rect.size() + extra);
        else if (place.key() == But_Search)
            rect.translate(0, extra.height());
        else if (place.key() == But_Done)
            rect.translate(extra.width(), extra.height());
        place.key()->setGeometry(rect);
    }
}

book::SearchGroups Search::tickedGroups() const {
    book::SearchGroups groups{};
    groups[book::NamesGroup] = Check_Names->isChecked();
    groups[book::PhonesGroup] = Check_Phones->isChecked();
    groups[book::AddressGroup] = Check_Address->isChecked();
    groups[book::ProductsGroup] = Check_Products->isChecked();
    groups[book::InternetGroup] = Check_Internet->isChecked();
    return groups;
}

void Search::RunSearch() {
    search(false);
}

void Search::search(bool typed) {
    typingPause.stop();
    if (!mayChangeList()) {
        // Kept where they were: the question is not asked again at every key typed, only when
        // the user asks for a search.
        liveSearchHeld = typed;
        return;
    }
    liveSearchHeld = false;
    QList<int> found;
    // Without the open file's password nothing of it is searched.
    if (book.Authorized)
        found = book::SearchRecords(book.table, book::SearchTextFrom(Text_Search->text()),
                                    tickedGroups());
    emit recordsFound(found);
    // The list changes in the other window: a screen reader's listener hears how many were found.
    ui::announce(this, ui::countedText("Search", QT_TR_N_NOOP("%n contacts found"),
                                       "%n contact found", static_cast<int>(found.size())));
}

void Search::But_Done_Click() {
    if (!mayChangeList())
        return;
    emit searchLeft();
    hide();
}

void Search::closeEvent(QCloseEvent* event) {
    if (!mayChangeList()) {
        event->ignore();
        return;
    }
    emit searchLeft();
    event->accept();
}

void Search::keyPressEvent(QKeyEvent* event) {
    // Buttons take Enter themselves (Done is done); anything else that lets it through lands here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        But_Search->click();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        But_Done->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
