#include "main_window/contacts.h"

// Startup, opening, saving and closing.

void Contacts::Startup() {}
void Contacts::LoadSettings() {}
void Contacts::LoadContactFile() {}
void Contacts::CheckPassword() {}
bool Contacts::SaveContactFile() { return true; }
bool Contacts::ConfirmSaveChanges() { return true; }
void Contacts::SaveSettings() {}
void Contacts::CloseMainWindow() {}
QString Contacts::contactFilePath() const { return {}; }
QString Contacts::settingsFilePath() const { return {}; }
