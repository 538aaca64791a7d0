#include "main_window/contacts.h"

// The commands that move one contact between the table and the record boxes.

void Contacts::List_Names_Click() {}
void Contacts::But_Update_Click() {}
void Contacts::But_Delete_Click() {}
