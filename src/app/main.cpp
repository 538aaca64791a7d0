#include "book/contact_book.h"
#include "main_window/contacts.h"
#include "ui/qt_window_services.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Dexmoor");
    ui::QtWindowServices services(ui::ChooseDataFolder());
    book::ContactBook contactBook;
    contactBook.Authorized = true;
    contactBook.CurrentSlot = 1;
    Contacts window(contactBook, services);
    services.setParentWindow(&window);
    window.show();
    return app.exec();
}
