// The packaging declaration: the sales lines of the period read as the sales by groups give them,
// the tax of each from its material's packaging, written in one transaction.
#include "reports/trade/posting/PackagingDeclaration.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "common/NumberHelpers.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/SalesByGroups.h"

namespace trade {

double PackagingTaxPerUnit(data::Session& db, const std::string& material) {
    const data::Value v = db.Db().QueryValue(
        "SELECT COALESCE(SUM(p.St), 0) FROM DBKart.Mat m JOIN DBKart.MEKOPAK p ON p.OpakowkaID ="
        " m.VidTo WHERE m.Id = ?",
        {material});
    return v.IsNull() ? 0 : v.AsFloat();
}

int BuildPackagingDeclaration(data::Session& db, const PackagingDeclarationQuery& q) {
    auto& d = db.Db();
    SalesByGroupsQuery lines;
    lines.From = q.From;
    lines.To = q.To;
    lines.DocumentTypes = q.DocumentTypes;
    lines.RealYearMonth = true;
    lines.Market = 1;
    lines.Subject = 2;
    lines.Accounts = SalesLineAccounts::FinishedGoods;
    const auto rows = SalesByGroups(db, lines);

    const data::Value localValue = d.QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 AND "
        "VidNastr = 5");
    const std::string local = localValue.IsNull() ? "" : core::Trim(localValue.AsString());
    const std::string mask =
        q.AmountDecimals > 0 ? "0." + std::string(std::min(q.AmountDecimals, 6), '0') : "0";

    struct Sums {
        double Kol = 0, Suma = 0;
    };
    std::map<std::tuple<std::string, std::string, std::string, std::string>, Sums> sums;
    std::map<std::string, double> taxes;
    auto date = d.Prepare("SELECT OtData FROM DBSys.F_PROD WHERE NDoc = ?");
    std::map<std::string, std::string> dates;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const std::string valuta = core::Trim(rows->FieldByName("Valuta").AsString());
        if (!valuta.empty() && valuta != local)
            continue; // lines in another currency are not declared
        const std::string id = rows->FieldByName("Id").AsString();
        auto tax = taxes.find(id);
        if (tax == taxes.end())
            tax = taxes.emplace(id, PackagingTaxPerUnit(db, id)).first;
        const std::string nfakt = rows->FieldByName("NFakt").AsString();
        auto day = dates.find(nfakt);
        if (day == dates.end()) {
            std::string text = rows->FieldByName("DataDoc").AsString();
            date.Reset();
            date.Bind({data::Value(nfakt)});
            if (date.Step() && !core::Trim(date.ColumnText(0)).empty())
                text = core::Trim(date.ColumnText(0)).substr(0, 10);
            day = dates.emplace(nfakt, text).first;
        }
        const double kol = rows->FieldByName("Kol").AsFloat();
        Sums& s = sums[{day->second, nfakt, rows->FieldByName("Cust").AsString(), id}];
        s.Kol += kol;
        s.Suma += common::RoundUpByMask(mask, kol * tax->second);
    }

    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    if (q.Overwrite)
        d.Execute("DELETE FROM DBSys.Spr_Ekopak WHERE Data BETWEEN ? AND ?",
                  {core::ToIsoDate(q.From), core::ToIsoDate(q.To)});
    for (const auto& [key, s] : sums) {
        const auto& [day, nfakt, cust, id] = key;
        // A stored key gains quantity and tax alike.
        if (d.Execute("UPDATE DBSys.Spr_Ekopak SET Kol = COALESCE(Kol, 0) + ?, Suma ="
                      " COALESCE(Suma, 0) + ? WHERE Data = ? AND NDoc = ? AND Cust = ? AND"
                      " ID = ?",
                      {s.Kol, s.Suma, day, nfakt, cust, id}) > 0)
            continue;
        d.Execute("INSERT INTO DBSys.Spr_Ekopak (Data, NDoc, Cust, ID, EdCena, Kol, Dop, Suma)"
                  " VALUES (?, ?, ?, ?, 0, ?, 0, ?)",
                  {day, nfakt, cust, id, s.Kol, s.Suma});
    }
    d.Execute("UPDATE DBSys.Spr_Ekopak SET EdCena = CASE WHEN COALESCE(Kol, 0) <> 0 THEN"
              " COALESCE(Suma, 0) / Kol ELSE 0 END");
    tx.Commit();
    return static_cast<int>(sums.size());
}

} // namespace trade
