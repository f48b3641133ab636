// The firms' data on the server: one directory per firm (DATA/firms/<id>) holding the same alias
// files as the local store, with the same tables.
#pragma once
#include <memory>
#include <string>

#include "admin/FirmSeed.h"

namespace data {
class Session;
}

namespace appserver {

class FirmStore {
public:
    explicit FirmStore(std::string firmsDir);

    std::string FirmDir(int firmId) const;
    bool Exists(int firmId) const;
    // The firm's aliases on one connection; throws core::Error when the firm has no directory.
    std::unique_ptr<data::Session> Open(int firmId) const;
    // Creates the directory when missing, brings the tables up to date and adds what the seed
    // lists and the firm lacks.
    admin::SeedResult Prepare(int firmId, const admin::FirmSeed& seed) const;

private:
    std::string dir_;
};

} // namespace appserver
