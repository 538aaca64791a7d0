// SPDX-License-Identifier: GPL-3.0-or-later
#include "main_window/contacts.h"

#include "book/settings_file.h"
#include "main_window/details_area.h"
#include "ui/app_icon.h"
#include "ui/control_table.h"
#include "ui/screen_fit.h"
#include "ui/screen_reader.h"
#include "ui/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QTimer>
#include <limits>

namespace {

// The design position in twips; it is replaced at startup.
constexpr int DesignLeft = 3480;
constexpr int DesignTop = 3660;
// The search window stands this far right of the main window's left edge.
constexpr int SearchWindowOffset = 8500;

const QColor DarkLineColour(0x80, 0x80, 0x80);

// The translation context of the field table's captions.
const char* const FieldCaptionContext = "Fields";

// The label above a field's box, as the field table gives it.
const char* caption(book::Field field) {
    return book::FieldInfo(field).caption;
}

// A row as high as the font clips the accents of capitals ("É"); two pixels more keep them.
class NameRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 2);
    }
};

} // namespace

Contacts::Contacts(book::ContactBook& book, ui::WindowServices& services, Dialogs& dialogs,
                   QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      book(book), services(services), dialogs(dialogs) {
    ui::setAccessibleRole(this, QAccessible::Window);
    setObjectName(QStringLiteral("Contacts"));
    setWindowTitle(QStringLiteral("Dexmoor"));
    setMinimumSize(designedSize());
    resize(designedSize());
    setAcceptDrops(true);
    moveToTwips(DesignLeft, DesignTop);
    createControls();
    recordDesignedPlaces();
    Details_Area = new DetailsArea(this);
    Details_Area->hide();
    connect(Details_Area, &DetailsArea::noteEdited, this, [this](const QString& note) {
        noteText = note;
        fillProductsBox();
    });
    connectHandlers();
    // The boxes start as the ticked lock box says, until startup applies the settings.
    applyTextColours();
}

Contacts::~Contacts() = default;

void Contacts::createControls() {
    using ui::ControlKind;
    using ui::into;
    ui::createControls(
        {
            {{"But_File1", ControlKind::Button, "", 60, 60, 1275, 255}, into(But_File1)},
            {{"But_File2", ControlKind::Button, "", 1440, 60, 1275, 255}, into(But_File2)},
            {{"But_File3", ControlKind::Button, "", 2820, 60, 1335, 255}, into(But_File3)},
            {{"But_File4", ControlKind::Button, "", 4260, 60, 1335, 255}, into(But_File4)},
            {{"But_File5", ControlKind::Button, "", 5700, 60, 1275, 255}, into(But_File5)},
            {{"But_File6", ControlKind::Button, "", 7080, 60, 1230, 255}, into(But_File6)},
            {{"CurrentFileName", ControlKind::TextBox, "", 60, 480, 1215, 285},
             into(CurrentFileName)},
            //: The caption over the list of names: the contacts of the open slot.
            {{"Label1", ControlKind::Label, QT_TR_NOOP("Contacts"), 1320, 540, 675, 195,
              "List_Names"},
             into(Label1)},
            {{"Label_CNUmber", ControlKind::Label, "0", 2220, 540, 315, 195}, into(Label_CNUmber)},
            {{"List_Names", ControlKind::ListBox, "", 60, 840, 2535, 2985}, into(List_Names)},
            {{"Label4", ControlKind::Label, caption(book::Name), 2760, 480, 495, 255, "Text_Name"},
             into(Label4)},
            {{"Text_Name", ControlKind::TextBox, "", 2760, 720, 3135, 285}, into(Text_Name)},
            {{"Label7", ControlKind::Label, caption(book::ContactPerson), 6000, 480, 615, 255,
              "Text_Contact"},
             into(Label7)},
            {{"Text_Contact", ControlKind::TextBox, "", 6000, 720, 2295, 285}, into(Text_Contact)},
            {{"Label2", ControlKind::Label, caption(book::Voice), 2760, 1080, 615, 255,
              "Text_Voice"},
             into(Label2)},
            {{"Text_Voice", ControlKind::TextBox, "", 2760, 1335, 1755, 285}, into(Text_Voice)},
            {{"Label3", ControlKind::Label, caption(book::Fax), 4620, 1080, 495, 255, "Text_Fax"},
             into(Label3)},
            {{"Text_Fax", ControlKind::TextBox, "", 4620, 1320, 1815, 285}, into(Text_Fax)},
            {{"Label5", ControlKind::Label, caption(book::Data), 6540, 1080, 615, 255, "Text_Data"},
             into(Label5)},
            {{"Text_Data", ControlKind::TextBox, "", 6540, 1320, 1755, 285}, into(Text_Data)},
            {{"Label8", ControlKind::Label, caption(book::Address1), 2760, 1680, 1095, 255,
              "Text_Address1"},
             into(Label8)},
            {{"Text_Address1", ControlKind::TextBox, "", 2760, 1920, 2895, 285},
             into(Text_Address1)},
            {{"Text_Address2", ControlKind::TextBox, "", 2760, 2160, 2895, 285},
             into(Text_Address2)},
            {{"Text_Address3", ControlKind::TextBox, "", 2760, 2400, 2895, 285},
             into(Text_Address3)},
            {{"Label9", ControlKind::Label, caption(book::Products1), 5760, 1680, 615, 255,
              "Text_Products1"},
             into(Label9)},
            {{"Text_Products1", ControlKind::TextBox, "", 5760, 1920, 2535, 285},
             into(Text_Products1)},
            {{"Text_Products2", ControlKind::TextBox, "", 5760, 2160, 2535, 285},
             into(Text_Products2)},
            {{"Label6", ControlKind::Label, caption(book::Internet), 2760, 2760, 1215, 255,
              "Text_Internet"},
             into(Label6)},
            {{"Text_Internet", ControlKind::TextBox, "", 2760, 3000, 3255, 285},
             into(Text_Internet)},
            //: The boxes are locked against typing (a check box, not a state of the file).
            {{"Check_Locked", ControlKind::CheckBox, QT_TR_NOOP("Locked"), 2760, 3600, 855, 255},
             into(Check_Locked)},
            //: A button: empties the boxes for a new contact.
            {{"But_New", ControlKind::Button, QT_TR_NOOP("&New"), 3960, 3540, 735, 315},
             into(But_New)},
            //: A button (a verb): stores the boxes as the contact.
            {{"But_Update", ControlKind::Button, QT_TR_NOOP("&Update"), 4740, 3540, 735, 315},
             into(But_Update)},
            //: A button (a verb): deletes the contact.
            {{"But_Delete", ControlKind::Button, QT_TR_NOOP("&Delete"), 5520, 3540, 735, 315},
             into(But_Delete)},
            {{"But_Search", ControlKind::Button, QT_TR_NOOP("&Search"), 6300, 3540, 735, 315},
             into(But_Search)},
            {{"But_About", ControlKind::Button, QT_TR_NOOP("&About"), 6420, 2700, 915, 315},
             into(But_About)},
            //: A button: sets the slot's password.
            {{"But_Password", ControlKind::Button, QT_TR_NOOP("&Password"), 7380, 2700, 915, 315},
             into(But_Password)},
            {{"But_Import", ControlKind::Button, QT_TR_NOOP("&Import"), 6420, 3060, 915, 315},
             into(But_Import)},
            {{"But_Save", ControlKind::Button, QT_TR_NOOP("Sa&ve"), 7380, 3060, 915, 315},
             into(But_Save)},
            //: A button: saves and ends the program.
            {{"But_Exit", ControlKind::Button, QT_TR_NOOP("&Exit"), 7380, 3420, 915, 315},
             into(But_Exit)},
        },
        this, "Contacts");

    // The record boxes in field order, found by the names the field table gives them.
    for (const book::FieldDescription& field : book::Fields) {
        QLineEdit* box = findChild<QLineEdit*>(QLatin1String(field.boxName));
        if (!box) // a field without its row in the control table: a fault in the tables
            qFatal("No box %s for field %d", field.boxName, field.number);
        recordBox[field.number - 1] = box;
        // A box's label shows the field's caption, translated where the field table words it.
        if (!*field.caption)
            continue;
        for (auto* label : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == box)
                label->setText(QCoreApplication::translate(FieldCaptionContext, field.caption));
        }
    }
    slotButtons = {But_File1, But_File2, But_File3, But_File4, But_File5, But_File6};

    CurrentFileName->setMaxLength(book::SlotNameLength);
    CurrentFileName->setAccessibleName(tr("Slot name"));

    Label_CNUmber->setAlignment(Qt::AlignCenter);

    // The list is filled already sorted (ShowListedNames): one insert, one layout.
    List_Names->setSortingEnabled(false);
    List_Names->setUniformItemSizes(true);
    List_Names->setItemDelegate(new NameRowDelegate(List_Names));
    // Qt 6.4's item views take no name from their label.
    List_Names->setAccessibleName(tr("Contacts"));

    for (int field = 0; field < book::FieldCount; ++field) {
        // A box under another's label has none of its own: a screen reader says its name.
        if (!*book::FieldInfo(field + 1).caption)
            recordBox[field]->setAccessibleName(book::FieldLabel(field + 1));
        // A field is of any length; QLineEdit would cut it at 32,767 characters.
        recordBox[field]->setMaxLength(std::numeric_limits<int>::max());
        if (field > 0)
            setTabOrder(recordBox[field - 1], recordBox[field]);
    }

    Check_Locked->setChecked(true);

    // The list's context menu; the keys are in createShortcuts.
    undoAction = new QAction(this);
    undoAction->setObjectName(QStringLiteral("Action_Undo"));
    List_Names->addAction(undoAction);
    redoAction = new QAction(this);
    redoAction->setObjectName(QStringLiteral("Action_Redo"));
    List_Names->addAction(redoAction);
    refreshUndoActions();
    addDetailsAction = new QAction(tr("Add a &phone, e-mail or birthday"), this);
    addDetailsAction->setObjectName(QStringLiteral("Action_AddDetails"));
    connect(addDetailsAction, &QAction::triggered, this, [this] {
        detailsWanted = true;
        refreshDetailsArea();
        Details_Area->setFocus();
    });
    // The menu key and Shift+F10 open the same menu as a right click.
    List_Names->setContextMenuPolicy(Qt::CustomContextMenu);
}

void Contacts::connectHandlers() {
    for (int slot = 1; slot <= book::SlotCount; ++slot)
        connect(slotButton(slot), &QPushButton::clicked, this,
                [this, slot] { But_File_Click(slot); });
    CurrentFileName->installEventFilter(this);

    // A click shows the contact, and so does picking one with the keyboard. The selection, not
    // the current item: tabbing into the list makes its first row current without picking it,
    // and showing that contact would throw away what was typed into the boxes.
    // A click on the entry already picked shows it again (after New emptied the boxes).
    connect(List_Names, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item->isSelected())
            List_Names_Click();
    });
    connect(List_Names, &QListWidget::itemSelectionChanged, this, [this] { List_Names_Click(); });
    connect(undoAction, &QAction::triggered, this, &Contacts::UndoLastChange);
    connect(redoAction, &QAction::triggered, this, &Contacts::RedoLastChange);
    createShortcuts();

    // toggled, not clicked: the boxes follow the lock box however its tick changes.
    connect(Check_Locked, &QCheckBox::toggled, this, &Contacts::ApplyLockState);
    connect(But_New, &QPushButton::clicked, this, &Contacts::NewContact);
    connect(But_Update, &QPushButton::clicked, this, &Contacts::But_Update_Click);
    connect(But_Delete, &QPushButton::clicked, this, &Contacts::But_Delete_Click);
    connect(But_Search, &QPushButton::clicked, this, &Contacts::But_Search_Click);
    connect(But_About, &QPushButton::clicked, this, &Contacts::But_About_Click);
    connect(But_Password, &QPushButton::clicked, this, &Contacts::But_Password_Click);
    connect(But_Import, &QPushButton::clicked, this, &Contacts::But_Import_Click);
    connect(List_Names, &QWidget::customContextMenuRequested, this,
            &Contacts::List_Names_ContextMenu);
    List_Names->installEventFilter(this);
    connect(But_Save, &QPushButton::clicked, this, &Contacts::But_Save_Click);
    connect(But_Exit, &QPushButton::clicked, this, &Contacts::CloseMainWindow);
}

bool Contacts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == CurrentFileName && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            CurrentFileName_KeyPress(ui::EnterCode);
            return true;
        }
        if (key->key() == Qt::Key_J && modifiers == Qt::ControlModifier) {
            CurrentFileName_KeyPress(ui::LineFeedCode);
            return true;
        }
    }
    // Not every platform turns the menu key or Shift+F10 into a context menu request.
    if (watched == List_Names && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (key->key() == Qt::Key_Menu ||
            (key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
            QListWidgetItem* current = List_Names->currentItem();
            List_Names_ContextMenu(current ? List_Names->visualItemRect(current).center()
                                           : QPoint(0, 0));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Contacts::closeEvent(QCloseEvent* event) {
    if (ending) {
        event->accept();
        return;
    }
    // CloseMainWindow decides: it ends the program itself, or the user chose to stay.
    event->ignore();
    CloseMainWindow();
}

void Contacts::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame's size is known once the window stands on the screen; it must fit as well.
    if (!event->spontaneous() && !shownOnce) {
        shownOnce = true;
        if (maximizeWhenShown)
            setWindowState(windowState() | Qt::WindowMaximized);
        QTimer::singleShot(0, this, &Contacts::keepOnScreen);
    }
}

void Contacts::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyTextColours();
    QWidget::changeEvent(event);
}

void Contacts::paintEvent(QPaintEvent*) {
    // The icon is for the window manager and the task bar, not for the window's own first
    // paint: on X11 every size offered is drawn and sent as the window is made, so it is offered
    // once the window is drawn.
    if (!iconOffered) {
        iconOffered = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(ui::appIcon()); });
    }
    QPainter painter(this);
    auto line = [&painter](const QColor& colour, int x1, int y1, int x2, int y2) {
        painter.setPen(QPen(colour, 1));
        painter.drawLine(ui::twipsPoint(x1, y1), ui::twipsPoint(x2, y2));
    };
    // An etched rule under the slot buttons.
    const double ruleEnd = ui::pixelsToTwips(width()) - 15;
    line(DarkLineColour, 0, 375, ruleEnd, 375);
    line(Qt::white, 0, 390, ruleEnd, 390);
    // A raised frame around the count.
    line(Qt::white, 2160, 480, 2580, 480);
    line(Qt::white, 2160, 480, 2160, 780);
    line(DarkLineColour, 2160, 780, 2580, 780);
    line(DarkLineColour, 2580, 480, 2580, 780);
}

void Contacts::But_Search_Click() {
    if (search && search->isVisible()) {
        // Listing every name again empties the boxes.
        if (!OfferToStoreEdits())
            return;
        hideSearchWindow();
        RefreshNameList();
        return;
    }
    if (!search) {
        search = new Search(book, this);
        search->setListChangeCheck([this] { return OfferToStoreEdits(); });
        connect(search, &Search::recordsFound, this, &Contacts::ShowListedRecords);
        connect(search, &Search::searchLeft, this, &Contacts::RefreshNameList);
    }
    search->move(ui::twipsPoint(leftTwips() + SearchWindowOffset, topTwips()));
    search->Text_Search->clear();
    search->show();
    search->raise();
    search->activateWindow();
}

void Contacts::hideSearchWindow() {
    if (search)
        search->hide();
}

double Contacts::leftTwips() const {
    return ui::pixelsToTwips(x());
}

double Contacts::topTwips() const {
    return ui::pixelsToTwips(y());
}

void Contacts::moveToTwips(double left, double top) {
    move(ui::twipsPoint(left, top));
}

void Contacts::keepOnScreen() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    // A position remembered on a larger screen, on one that is gone, or at another scale would
    // put Password, Save and Exit out of reach.
    std::optional<QPoint> place = ui::placeOnScreens(frameGeometry(), screens);
    if (!place) {
        moveToTwips(book::DefaultLeft, book::DefaultTop);
        place = ui::placeOnScreens(frameGeometry(), screens);
    }
    if (place && *place != frameGeometry().topLeft())
        move(*place);
}
