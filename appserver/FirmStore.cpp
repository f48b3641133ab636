// Firm directories of the server.
#include "appserver/FirmStore.h"

#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/data/Session.h"

namespace appserver {

FirmStore::FirmStore(std::string firmsDir) : dir_(std::move(firmsDir)) {}

std::string FirmStore::FirmDir(int firmId) const {
    if (firmId <= 0)
        throw core::Error("Невалиден номер на фирма: " + std::to_string(firmId));
    return dir_ + "/" + std::to_string(firmId);
}

bool FirmStore::Exists(int firmId) const {
    return firmId > 0 && core::DirectoryExists(FirmDir(firmId));
}

std::unique_ptr<data::Session> FirmStore::Open(int firmId) const {
    if (!Exists(firmId))
        throw core::Error("Данните на фирма " + std::to_string(firmId) + " липсват на сървъра");
    return std::make_unique<data::Session>(FirmDir(firmId));
}

admin::SeedResult FirmStore::Prepare(int firmId, const admin::FirmSeed& seed) const {
    data::Session session(FirmDir(firmId));
    return admin::SeedFirmData(session, seed);
}

} // namespace appserver
