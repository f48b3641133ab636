// The shop's accounts written in their one row, each account checked against the chart.
#include "shop/posting/ShopAccountsWrite.h"

#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace shop {

namespace {

// True when the chart has a row for the account. SELECT 1 yields 1 for a found row, so a null
// result can only mean that no row matched. WriteShopAccounts asks this for each account that is
// not empty, before it touches Mag_params.
bool InChart(data::Session& db, const std::string& account) {
    return !db.Db().QueryValue("SELECT 1 FROM DBPelva.MS WHERE Ms_id = ?", {account}).IsNull();
}

} // namespace

std::string WriteShopAccounts(data::Session& db, const ShopAccounts& given) {
    // The trimming below works on this copy, so the values checked are the values stored, and the
    // caller's object keeps its spaces.
    ShopAccounts a = given;
    for (std::string* account :
         {&a.MagSmetka, &a.NadcSmetka, &a.DDSSmetka, &a.ZadSmetka, &a.PrihodiSmetka}) {
        *account = core::Trim(*account);
        // The length is measured after trimming, so padding doesn't count: six characters with
        // spaces around them pass, seven are refused without a query.
        if (core::Length(*account) > 6)
            return "Не съществува такава сметка!";
        // An empty account skips the chart check and is stored empty, which is how an account is
        // left unset. ReadShopBalances then gives 0 for it.
        if (!account->empty() && !InChart(db, *account))
            return "Не съществува такава сметка!";
    }
    if (a.MagSmetkaVID < 1 || a.MagSmetkaVID > 4)
        return "Невалиден вид на аналитичността на сметката на магазина (1 до 4)!";
    // The order here must match both statements below: the column list of the INSERT and the
    // numbers ?1 to ?7 of the UPDATE. Moving one value alone would write it under another
    // account's column.
    const std::vector<data::Value> values{a.MagSmetka,       a.MagSmetkaVID, a.NadcSmetka,
                                          a.DDSSmetka,       a.ZadSmetka,    a.PrihodiSmetka,
                                          a.KolStoin ? 1 : 0};
    data::Database& d = db.Db();
    // Both the INSERT and the UPDATE come after all the checks, so a refusal leaves the table as
    // it was. The UPDATE picks the smallest rowid, the same row ReadShopAccounts takes.
    if (d.QueryValue("SELECT 1 FROM DBSys.Mag_params LIMIT 1").IsNull())
        d.Execute("INSERT INTO DBSys.Mag_params (MagSmetka, MagSmetkaVID, NadcSmetka, DDSSmetka, "
                  "ZadSmetka, PrihodiSmetka, KolStoin) VALUES (?, ?, ?, ?, ?, ?, ?)",
                  values);
    else
        d.Execute("UPDATE DBSys.Mag_params SET MagSmetka = ?1, MagSmetkaVID = ?2, NadcSmetka = ?3, "
                  "DDSSmetka = ?4, ZadSmetka = ?5, PrihodiSmetka = ?6, KolStoin = ?7 WHERE rowid = "
                  "(SELECT min(rowid) FROM DBSys.Mag_params)",
                  values);
    return {};
}

} // namespace shop
