// The users' filters as the settings pages edit them: the rows of DBPelva.FiltUsrSkl with each
// user's number and name (CAP, shown only) and the flags as check boxes, read through the
// server's reads and saved through its operation SaveUserFilters, only the users whose row
// changed.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"

namespace admin {

class UserFilterRows {
public:
    UserFilterRows();
    data::MemTable& Rows() { return rows_; }
    // The stored rows read again (false with msg when the server refused; the rows stay empty).
    bool Load(std::string& msg);
    // Whether a row differs from what Load read, or a read row is gone.
    bool Changed();
    // The changed, new and deleted users' rows sent (nothing when none changed); false with the
    // server's refusal in msg, the rows kept as edited.
    bool Save(std::string& msg);
    // Whether another row than the current one is the user's.
    bool OtherRowHas(int user);
    // "5 - Петър Колев".
    static std::string Caption(int user, const std::string& name);

private:
    std::map<int, std::vector<std::string>> Current();
    data::MemTable rows_;
    std::map<int, std::vector<std::string>> loaded_;
};

// The fields of the flags, in the table's order after SKL.
const std::vector<const char*>& UserFilterFlags();

// The catalogue list of the data exchange (ReadExportCatalogues): false with the refusal in msg.
bool ReadExportList(data::MemTable& rows, std::string& msg);
bool SaveExportList(const data::DataSet& rows, std::string& msg);
// FirmaExport of the day state (SetFirmExport).
bool SaveFirmExport(bool on, std::string& msg);

} // namespace admin
