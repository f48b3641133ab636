// The settings read for the production runs.
#include "production/posting/CostRunSettings.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace production {

void CheckRunMonth(int year, int month) {
    if (month < 1 || month > 12 || year < 1 || year > 9999)
        throw core::Error("Невалиден период!");
}

std::string FirmSetting(data::Session& db, int vidRab, int subRab, int nomer, int kind) {
    const data::Value v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ?1 AND"
                                             " SubRab = ?2 AND Nomer = ?3 AND VidNastr = ?4",
                                             {vidRab, subRab, nomer, kind});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

bool FirmSettingFlag(data::Session& db, int vidRab, int subRab, int nomer, int kind) {
    const std::string flag = FirmSetting(db, vidRab, subRab, nomer, kind);
    return flag == "1" || core::SameText(flag, "True");
}

std::string SalesAccountMask(data::Session& db) {
    const std::string mask = FirmSetting(db, 2, 360, 366, 1);
    return mask.empty() ? "70%" : mask;
}

} // namespace production
