// The service commands of the main window that repair posted data (the purge of cancelling
// pairs and the removal of a document from the turnovers), guarded by the service access code.
#pragma once
#include <string>

namespace app {

// The password dialog "Парола!" with the prompt as caption; true when the typed text matches
// the service access code the administrator has set. With none set, an administrator sets it
// then ("Нов код за достъп", twice) and goes on; anyone else is refused.
bool AskServiceAccessCode(const std::string& prompt, const std::string& prefill = {});

// "Ресурсен администратор": deletes the cancelling pairs of a year in the chosen array.
void PurgeStornoDocumentsCommand();
// "Администратор" (fromHotKey false) and Ctrl+Alt+F5 (true): takes a document off the
// turnovers.
void RemoveTurnoversCommand(bool fromHotKey);

} // namespace app
