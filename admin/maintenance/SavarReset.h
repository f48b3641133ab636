// The workstation procedure ResetSavarTable of 2/850/861: after the service access code, the
// journal SAVAR emptied on the server.
#pragma once

namespace admin {

void RunResetSavarTable();

void RegisterResetSavarTable();

} // namespace admin
