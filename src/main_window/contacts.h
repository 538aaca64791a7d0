// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book/contact_book.h"
#include "book/undo_history.h"
#include "interchange/csv_contacts.h"
#include "interchange/import_plan.h"
#include "print/print_job.h"
#include "search_window/search.h"
#include "ui/window_services.h"

#include <QHash>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class DetailsArea;
class QAction;
class Dialogs;
class QCheckBox;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QResizeEvent;
class QListWidget;
class QPushButton;
class SlotSync;
namespace cardsync {
class Credentials;
}

// The main window. Its controls carry the names they have in the window's control table (as
// objectName and as member); its handlers call the procedures declared below, which work on the
// one ContactBook of the run and ask the user only through the window services and the dialogs.
class Contacts : public QWidget {
    Q_OBJECT

public:
    Contacts(book::ContactBook& book, ui::WindowServices& services, Dialogs& dialogs,
             QWidget* parent = nullptr);
    ~Contacts() override;

    // Display procedures (display_procedures.cpp).
    void RefreshNameList();
    void RefreshSlotButtons();
    // The boxes take typing while the lock box is unticked; the record boxes only once the
    // open slot's password was given.
    void ApplyLockState();
    void But_New_Click();
    // Replaces the name list by these records (search results, or every record in use) and
    // shows their count. Each entry stands for its own record.
    void ShowListedRecords(const QList<int>& recordNumbers);

    // Startup, opening, saving and closing (file_procedures.cpp).
    void Startup();
    void LoadSettings();
    void LoadContactFile();
    void CheckPassword();
    bool SaveContactFile(); // false when the save failed (the user has been told)
    // Removes what killed saves left beside the contact files; tells of any that may hold more.
    void TidyLeftoverSaves();
    bool ConfirmSaveChanges();
    void SaveSettings();
    void CloseMainWindow();

    // Record commands (record_commands.cpp).
    void List_Names_Click();
    void But_Update_Click();
    void But_Delete_Click();

    // Edits in the boxes and taking a change back (edit_procedures.cpp).
    // The boxes show this record and stand for it until they are emptied.
    void showRecord(int recordNumber);
    // True when the boxes differ from the record they were filled from, or hold a Name typed
    // into empty boxes; never while the slot's password was not given.
    bool hasUnstoredEdits() const;
    // Asked before anything empties or replaces boxes with edits: "Store the changes to ...?".
    // Yes stores them as Update does. False when the user stays where they were: Cancel, or the
    // edits could not be stored.
    bool OfferToStoreEdits();
    // Called just before a command changes the table, so the change can be taken back; `change`
    // tells the user what it was ("delete of Ann").
    void recordUndoStep(const QString& change);
    // The save or the slot switch that ends what can be undone and redone.
    void forgetUndoStep();
    // Puts a table read anew (the slot as stored, a sync's result) in place of the one shown;
    // what could be undone goes with the old table.
    void ReplaceTable(const book::ContactTable& table);
    // Ctrl+Z outside the text boxes and the name list's context menu: one step back.
    void UndoLastChange();
    // Ctrl+Shift+Z and Ctrl+Y likewise: one step forward again through what was undone.
    void RedoLastChange();
    // New's click: offers to store edits, empties the boxes and puts the cursor in Text_Name.
    void NewContact();

    // Slot and password commands (slot_commands.cpp).
    void But_File_Click(int slot);
    void CurrentFileName_KeyPress(int characterCode);
    void But_Save_Click();
    void But_Password_Click();
    void But_About_Click();

    // Import and export (interchange_commands.cpp).
    void But_Import_Click();
    // Reads a file of contacts and shows the preview of what importing it would do.
    void ImportFile(const QString& path);
    // fileName, when given, names the change in the Undo entry.
    // Files given to open (the command line, the running copy's socket, a drop): the import
    // preview of each in turn, once no sync runs and no other dialog waits; nothing into a slot
    // whose password was not given.
    void OpenFiles(const QStringList& paths);
    void ApplyImportPlan(const interchange::ImportPlan& plan, const QString& fileName = {});
    // The name list's menu: exporting every contact of the open slot.
    void List_Names_ContextMenu(const QPoint& position);
    void ExportContactsAsVCard();
    void ExportContactsAsCsv();

    // Printing (print_commands.cpp), from the name list's menu and Ctrl+P: the listed contacts,
    // in the list's order, in the print dialog's layout; or the same pages as a PDF, in the
    // layout last chosen in this run.
    void PrintListedContacts();
    void ExportListedAsPdf();

    // Linking the slots to CardDAV address books (slot_sync): the slot buttons get their
    // context menu. Without it the slots are never synced.
    void enableSync(cardsync::Credentials& credentials);
    SlotSync* slotSync() const { return sync; }

    // The search window (contacts.cpp): shown beside this window, or hidden again.
    void But_Search_Click();
    void hideSearchWindow();
    // Ctrl+F: the search window shown (or brought forward), the cursor in its text.
    void openSearchForTyping();
    Search* searchWindow() const { return search; }

    // Position in twips, as remembered in the settings file.
    double leftTwips() const;
    double topTwips() const;
    void moveToTwips(double left, double top);
    // Moves the window the least distance that puts it wholly on the screen holding most of it;
    // to the first-run place when no screen holds any of it.
    void keepOnScreen();

    // The record boxes Text_Name to Text_Internet, in field order 1 to 11.
    const std::array<QLineEdit*, book::FieldCount>& recordBoxes() const { return recordBox; }
    QPushButton* slotButton(int slot) const { return slotButtons[slot - 1]; }

    // The controls, named as in the control table. The numbered labels stand above: Label1 the
    // count ("Contacts"), Label4 Name, Label7 Contact, Label2 Voice, Label3 Fax, Label5 Data,
    // Label8 the street address, Label9 the products, Label6 the internet address.
    QPushButton *But_File1{}, *But_File2{}, *But_File3{}, *But_File4{}, *But_File5{}, *But_File6{};
    QLineEdit* CurrentFileName{}; // the open slot's name, where it is renamed
    QLabel* Label1{};
    QLabel* Label_CNUmber{};
    QListWidget* List_Names{};
    QLabel *Label4{}, *Label7{}, *Label2{}, *Label3{}, *Label5{}, *Label8{}, *Label9{}, *Label6{};
    QLineEdit *Text_Name{}, *Text_Contact{}, *Text_Voice{}, *Text_Fax{}, *Text_Data{};
    QLineEdit *Text_Address1{}, *Text_Address2{}, *Text_Address3{};
    QLineEdit *Text_Products1{}, *Text_Products2{}, *Text_Internet{};
    // In a window larger than the table's, in place of the two lines: their values as its first
    // two lines, the contact's note after them. Made when the window first grows.
    QPlainTextEdit* Text_Products{};
    // Below the table's controls while the open slot holds a contact with details (or the user
    // asked to add some): the shown contact's other details.
    DetailsArea* Details_Area{};
    // The name list's menu: shows the details area in a slot without details.
    QAction* addDetailsAction{};
    QCheckBox* Check_Locked{};
    QPushButton *But_New{}, *But_Update{}, *But_Delete{}, *But_Search{}, *But_About{},
        *But_Password{}, *But_Import{}, *But_Save{}, *But_Exit{};

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override; // the decorative lines
    // Enter and line feed in CurrentFileName go to CurrentFileName_KeyPress.
    bool eventFilter(QObject* watched, QEvent* event) override;

    void changeEvent(QEvent* event) override; // a colour scheme changed
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    // The red of editable boxes and the blue of the count, readable on the scheme's colours.
    void applyTextColours();
    // A read-only box shows the scheme's text colour; one that takes typing shows red.
    void setBoxReadOnly(QLineEdit* box, bool readOnly);
    // The colour of a box's text (of every box inside, for an area): the scheme's while it is
    // read-only, the colour of editable text while it takes typing.
    static void colourBoxText(QWidget* box, bool readOnly);
    void showWrongPasswordNote(bool show);
    // Update without its window steps: stores the boxes as a contact, asking first where that
    // would rename one or replace another's details.
    enum class StoreOutcome { Refused, NotStored, Stored };
    StoreOutcome storeBoxes();
    // The record that Update and Delete act on for this Name: the record the boxes were filled
    // from while they still carry its Name, otherwise the first record with the Name.
    std::optional<int> recordActedOn(const QString& name) const;
    book::ContactRecord boxContents() const;
    // A new password asked twice; nothing when either prompt was cancelled or the answers differ
    // (the user has been told).
    std::optional<QString> askNewPassword();
    // Selects the name list's entry of the shown record (or none) without showing it anew.
    void selectShownRecord();
    void connectHandlers();
    // Where the user's contacts are read from and written to.
    QString contactFilePath() const;
    QString settingsFilePath() const;
    QString failedSaveMessage(const QString& path, const QString& reason) const;
    void importContactFile(const QString& path);
    interchange::ImportPlan planImport(const QList<interchange::FoundContact>& found);
    book::Made<interchange::ImportPlan> planVCardImport(const interchange::TextBytes& text);
    book::Made<interchange::ImportPlan> planCsvImport(const interchange::TextBytes& text,
                                                      const interchange::ColumnChoice& columns);
    void showImportPreview(const QString& path, const QList<interchange::FoundContact>& found);
    void showImportPreview(const QString& path, const interchange::ImportPlan& plan);
    void
    reviewImport(const QString& path, const QStringList& columnNames,
                 const interchange::ColumnChoice& firstChoice,
                 std::function<interchange::ImportPlan(const interchange::ColumnChoice&)> planner);
    // The open slot's name as the user reads it: its own name, or its file's.
    QString slotTitle() const;
    // What printing the listed contacts hands the print part; nothing when there is nothing to
    // print (the user has been told).
    std::optional<print::PrintJob> listedContactsJob();
    void writePdf(const print::PrintJob& job);
    print::PrintChoice printChoice{print::Layout::PhoneList, print::LocaleSheet(), 1};
    // Writes what was exported, safely and owner-only in a slot with a password; false when it
    // could not be made or written (the user has been told).
    bool writeExportedFile(const QString& path, const book::Made<QByteArray>& bytes);
    void exportContacts(const QString& extension, const QString& filter,
                        QByteArray (*write)(const QList<book::ContactRecord>&));

    book::ContactBook& book;
    ui::WindowServices& services;
    Dialogs& dialogs;
    std::array<QLineEdit*, book::FieldCount> recordBox{};
    std::array<QPushButton*, book::SlotCount> slotButtons{};
    QPointer<Search> search;
    QList<int> listedRecords; // the record each row of List_Names stands for
    // The record the boxes were filled from, and what they were filled with (or stored as).
    std::optional<int> shownRecord;
    book::ContactRecord shownFields;
    // Undo and redo share their steps: offers to store edits first, then takes the step.
    void takeHistoryStep(bool (book::UndoHistory::*step)(book::ContactBook&),
                         bool (book::UndoHistory::*available)() const);
    // The Undo and Redo entries say what they would do, and are greyed without a step.
    void refreshUndoActions();
    // The keys of the window that are not access keys of its buttons.
    void createShortcuts();
    book::UndoHistory undoHistory;
    int storedChanges = 0; // counts recordUndoStep: tells whether an offer stored something
    QAction* undoAction{};
    QAction* redoAction{};
    QWidget* wrongPasswordNote{};
    SlotSync* sync = nullptr;
    // The window at any size (window_layout.cpp).
    void createProductsBox();
    void fillProductsBox();
    void recordDesignedPlaces();
    // The table's size, and below it the details area while it is shown.
    QSize designedSize() const;
    // Shows or hides the details area as the slot asks; the window keeps its other controls.
    void refreshDetailsArea();
    bool detailsWanted = false; // asked for from the name list's menu in this slot
    void layOutControls();
    void applyProductsLock();
    void loadWindowSize();
    void saveWindowSize();
    QHash<QWidget*, QRect> designedPlace; // each control where the table puts it
    bool fillingProducts = false;
    bool maximizeWhenShown = false;
    // The note's lines as the boxes hold them: shown after the two Products lines.
    QString noteText;

    void openPendingFiles();
    QStringList pendingFiles; // given to open, not yet shown in the preview
    bool openingFiles = false;
    bool ending = false; // EndProgram was asked: let the close through
    bool shownOnce = false;
    bool iconOffered = false; // at the first paint
    // Files that could not be read through are copied aside before the first write over them.
    QString damagedContactFile;       // the open slot's file, when its reading stopped early
    bool damagedCopyKept = false;     // ... and its copy is made, though no save has succeeded
    bool damagedSettingsFile = false; // Contacts.INI is there but could not be read through
    // A failed write of Contacts.INI is told once a run, though each attempt to close tries.
    bool settingsWriteFailureTold = false;
};
