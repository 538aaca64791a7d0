#pragma once

#include "book/contact_book.h"
#include "interchange/csv_contacts.h"
#include "interchange/import_plan.h"
#include "search_window/search.h"
#include "ui/window_services.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class ImportDialog;
class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SlotSync;
class SyncPrompts;
namespace cardsync {
class Credentials;
}

// The main window. Its controls carry the names they have in the window's control table (as
// objectName and as member); its handlers call the procedures declared below, which work on the
// one ContactBook of the run and ask the user only through the window services.
class Contacts : public QWidget {
    Q_OBJECT

public:
    Contacts(book::ContactBook& book, ui::WindowServices& services, QWidget* parent = nullptr);
    ~Contacts() override;

    // Display procedures (display_procedures.cpp).
    void RefreshNameList();
    void RefreshSlotButtons();
    void ApplyLockState();
    void But_New_Click();
    // Replaces the name list by search results and shows their count.
    void ShowListedNames(const QStringList& names);

    // Startup, opening, saving and closing (file_procedures.cpp).
    void Startup();
    void LoadSettings();
    void LoadContactFile();
    void CheckPassword();
    bool SaveContactFile(); // false when the save failed (the user has been told)
    bool ConfirmSaveChanges();
    void SaveSettings();
    void CloseMainWindow();

    // Record commands (record_commands.cpp).
    void List_Names_Click();
    void But_Update_Click();
    void But_Delete_Click();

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
    void ApplyImportPlan(const interchange::ImportPlan& plan);
    // The name list's menu: exporting every contact of the open slot.
    void List_Names_ContextMenu(const QPoint& position);
    void ExportContactsAsVCard();
    void ExportContactsAsCsv();
    ImportDialog* importDialog() const; // the open preview, or nullptr

    // Linking the slots to CardDAV address books (slot_sync.cpp): the slot buttons get their
    // context menu. Without it the slots are never synced.
    void enableSync(cardsync::Credentials& credentials, SyncPrompts& prompts);
    SlotSync* slotSync() const { return sync; }

    // The search window (contacts.cpp): shown beside this window, or hidden again.
    void But_Search_Click();
    void hideSearchWindow();
    Search* searchWindow() const { return search; }

    // Position in twips, as remembered in the settings file.
    double leftTwips() const;
    double topTwips() const;
    void moveToTwips(double left, double top);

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
    QCheckBox* Check_Locked{};
    QPushButton *But_New{}, *But_Update{}, *But_Delete{}, *But_Search{}, *But_About{},
        *But_Password{}, *But_Import{}, *But_Save{}, *But_Exit{};

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override; // the decorative lines
    // Enter and line feed in CurrentFileName go to CurrentFileName_KeyPress.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void connectHandlers();
    // Where the user's contacts are read from and written to.
    QString contactFilePath() const;
    QString settingsFilePath() const;
    void importContactFile(const QString& path);
    interchange::ImportPlan planImport(const QList<interchange::FoundContact>& found);
    void showImportPreview(const QString& path, const QList<interchange::FoundContact>& found);
    void openImportPreview(
        const QString& path, const QStringList& columnNames,
        const interchange::ColumnChoice& firstChoice,
        const std::function<interchange::ImportPlan(const interchange::ColumnChoice&)>& planner);
    void exportContacts(const QString& extension, const QString& filter,
                        QByteArray (*write)(const QList<book::ContactRecord>&));

    book::ContactBook& book;
    ui::WindowServices& services;
    std::array<QLineEdit*, book::FieldCount> recordBox{};
    std::array<QPushButton*, book::SlotCount> slotButtons{};
    QPointer<Search> search;
    SlotSync* sync = nullptr;
    QPointer<ImportDialog> importPreview;
    bool ending = false; // EndProgram was asked: let the close through
    // Files that could not be read through are copied aside before the first write over them.
    QString damagedContactFile;       // the open slot's file, when its reading stopped early
    bool damagedSettingsFile = false; // Contacts.INI is there but could not be read through
};
