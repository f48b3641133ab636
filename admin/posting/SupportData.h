// The copy of the firm's databases for the maker's support: a consistent copy of each chosen
// database, the users' password hashes blanked, in one zip encrypted with AES-256.
#pragma once
#include <string>
#include <vector>

#include "platform/data/DataForward.h"
#include "platform/data/Value.h"

namespace server {
class TServerMethods1Registry;
}

namespace admin {

// A password of 16 letters and digits for the archive, from the system's random source.
std::string NewArchivePassword();

// The zip of the copies of the databases (aliases of the firm's session) made on db, whose
// connection nobody else writes while it runs; the files are made in workDir and removed.
// Throws core::Error naming what failed.
data::Bytes BuildSupportArchive(data::Session& db, const std::vector<std::string>& databases,
                                const std::string& password, const std::string& workDir);

void RegisterSupportData(server::TServerMethods1Registry& registry);

} // namespace admin
