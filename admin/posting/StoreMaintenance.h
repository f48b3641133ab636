// The maintenance of the firm's store (2/850/860, 861): its databases listed, re-indexed after an
// integrity check and compressed; one table rebuilt or merged (TableRebuild.h); the journal SAVAR
// emptied. Administrators only, the firm in maintenance while it runs.
#pragma once
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace server {
class TServerMethods1Registry;
class TableWriteRights;
} // namespace server

namespace admin {

// The steps MaintainStore takes: re-index and compress the databases named, or rebuild one table
// ("Alias.Table"), or merge one into another ("Alias.Table,Alias.Table").
inline constexpr const char* kReindexStep = "Idx";
inline constexpr const char* kPackStep = "Pack";
inline constexpr const char* kRebuildStep = "ReFill";
inline constexpr const char* kMergeStep = "MergeTables";

// A line of the maintenance log; an error is shown in red.
struct MaintenanceLine {
    bool Error = false;
    std::string Text;
};
std::string JoinMaintenanceLog(const std::vector<MaintenanceLine>& lines);
std::vector<MaintenanceLine> SplitMaintenanceLog(const std::string& log);

// The integrity check and the re-index of every table of the alias's database; the problems the
// check found, and an error line when they stay. SQLite's own reasons go to details.
std::vector<MaintenanceLine> ReindexDatabase(data::Session& db, const std::string& alias,
                                             std::vector<std::string>& details);
// The database of the alias compressed (the space of deleted rows given back to the disk).
std::vector<MaintenanceLine> PackDatabase(data::Session& db, const std::string& alias,
                                          std::vector<std::string>& details);

void RegisterStoreMaintenance(server::TServerMethods1Registry& registry,
                              server::TableWriteRights& writes);

} // namespace admin
