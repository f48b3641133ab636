// Looks for an account's uses before the chart lets it go: posting lines of both arrays,
// turnover rows of any year, account descriptions of the account or its sub-accounts, and
// parameter accounts.
#include "ledger/posting/AccountDeleteGuard.h"

#include "platform/data/Session.h"
#include "platform/data/Value.h"

namespace ledger {

namespace {

struct UseQuery {
    const char* Alias;
    const char* Table;
    const char* Sql; // one parameter: the account; returns the place's detail or nothing
    const char* Place;
};

// Column names are fixed here; the account is always bound.
const UseQuery kUses[] = {
    {"DbSysD", "S_MST_D", "SELECT NDoc FROM DbSysD.S_MST_D WHERE Smetka = ?1 LIMIT 1",
     "счетоводни записвания на документ "},
    {"DbSysA", "S_MST_A", "SELECT NDoc FROM DbSysA.S_MST_A WHERE Smetka = ?1 LIMIT 1",
     "счетоводни записвания на документ "},
    {"DbSysD", "S_AMS_D", "SELECT Godina FROM DbSysD.S_AMS_D WHERE Smetka = ?1 LIMIT 1",
     "обороти за година "},
    {"DbSysA", "S_AMS_A", "SELECT Godina FROM DbSysA.S_AMS_A WHERE Smetka = ?1 LIMIT 1",
     "обороти за година "},
    {"DBKont", "ForGroup30",
     "SELECT Smetka FROM DBKont.ForGroup30 WHERE substr(Smetka, 1, length(?1)) = ?1 LIMIT 1",
     "описание на сметка "},
    {"DBSys", "ParamAcc", "SELECT No FROM DBSys.ParamAcc WHERE Sm = ?1 LIMIT 1",
     "параметрична сметка № "},
};

} // namespace

std::string AccountUse(data::Session& db, const std::string& account) {
    if (account.empty())
        return {};
    for (const auto& q : kUses) {
        if (!db.TableExists(q.Alias, q.Table))
            continue;
        const data::Value v = db.Db().QueryValue(q.Sql, {data::Value(account)});
        if (!v.IsNull())
            return std::string(q.Place) + v.AsString();
    }
    return {};
}

void GuardAccountDeletes(server::TableWriteRights& writes) {
    writes.GuardDeletes("DBPelva", "MS",
                        [](data::Session& db, const std::vector<data::Value>& key) -> std::string {
                            if (key.empty() || key.front().IsNull())
                                return {};
                            const std::string use = AccountUse(db, key.front().AsString());
                            if (use.empty())
                                return {};
                            return "Сметката се използва и не може да бъде изтрита: " + use;
                        });
}

} // namespace ledger
