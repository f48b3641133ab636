// The checks of the register of currency accounts.
#include "ledger/posting/CurrencyAccountWrites.h"

#include <optional>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Value.h"

namespace ledger {

std::string CurrencyAccountRefusal(data::Session& db, const std::vector<std::string>& columns,
                                   const std::vector<data::Value>& values) {
    for (std::size_t i = 0; i < columns.size() && i < values.size(); ++i) {
        const data::Value& v = values[i];
        if (core::SameText(columns[i], "Smetka")) {
            const std::string account = v.IsNull() ? "" : core::Trim(v.AsString());
            if (account.empty() ||
                db.Db().QueryValue("SELECT 1 FROM DBPelva.MS WHERE Ms_id = ?", {account}).IsNull())
                return "Няма такава сметка в сметкоплана";
        } else if (core::SameText(columns[i], "NivoValuta")) {
            const auto level =
                v.IsNull() ? std::nullopt : core::TryStrToInt(core::Trim(v.AsString()));
            if (!level || *level < 1 || *level > 5)
                return "Стойността трябва де е между 1 и 5!!";
        } else if (core::SameText(columns[i], "Type")) {
            const std::string type = v.IsNull() ? "" : core::Trim(v.AsString());
            if (type != "Актив" && type != "Пасив")
                return "Типът на сметката трябва да е Актив или Пасив!";
        }
    }
    return {};
}

void RegisterCurrencyAccountWrites(server::TableWriteRights& writes) {
    writes.Allow({{"DBSys", "Val_Smetki", 2, 891, 892}}); // Преоценка на валута
    writes.GuardWrites("DBSys", "Val_Smetki", &CurrencyAccountRefusal);
}

} // namespace ledger
