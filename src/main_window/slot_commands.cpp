#include "main_window/contacts.h"

// Slot buttons, renaming a slot, saving and the password.

void Contacts::But_File_Click(int) {}
void Contacts::CurrentFileName_KeyPress(int) {}
void Contacts::But_Save_Click() {}
void Contacts::But_Password_Click() {}
void Contacts::But_About_Click() {}
void Contacts::But_Import_Click() {}
