// The system settings kept outside the settings rows: the values of the archive-number counters
// (DBSys.SYS_VD), the user groups of the additional counters (DBKart.USERS_GROUP) and the card
// numbering (DBKart.KartPrefix), and the settings of the system pages only administrators write.
#pragma once
#include <cstdint>
#include <string>

namespace data {
class Session;
}
namespace server {
class ProtectedSettings;
class TServerMethods1Registry;
class TableWriteRights;
} // namespace server

namespace admin {

// "And", And2 and And3 of the one SYS_VD row; the row is made when missing.
void WriteArchiveCounters(data::Session& db, std::int64_t first, std::int64_t second,
                          std::int64_t third);

void RegisterSystemSettingsOperations(server::TServerMethods1Registry& registry,
                                      server::TableWriteRights& writes);
// The remote-support settings an administrator sets (6.999.9998/VidNastr): the quick-support
// program's path, the VNC server's path and the support hosts ("host=display text" lines).
inline constexpr int kRemoteSupportVidRab = 6;
inline constexpr int kRemoteSupportSubRab = 999;
inline constexpr int kRemoteSupportNomer = 9998;
inline constexpr int kQuickSupportProgram = 1;
inline constexpr int kVncServerProgram = 2;
inline constexpr int kSupportHosts = 3;

// The lists of the second and third counter's users, the archiver's path and the remote-support
// programs and hosts.
void RegisterSystemSettings(server::ProtectedSettings& settings);

} // namespace admin
