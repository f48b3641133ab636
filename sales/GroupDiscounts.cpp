// The clients' discounts by goods groups.
#include "sales/GroupDiscounts.h"

#include <cmath>

#include "common/ServerAccess.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace sales {

bool ParsePercent(const std::string& text, std::optional<double>& value) {
    const std::string t = core::Trim(text);
    // Blank input is an accepted answer, so value is reset, not set to 0: a cleared percentage
    // stays distinct from a typed 0.
    if (t.empty()) {
        value.reset();
        return true;
    }
    const auto v = core::TryStrToFloat(t);
    // NaN and infinity are refused like a text that is no number, and value keeps what it held
    // before the call.
    if (!v || !std::isfinite(*v))
        return false;
    value = *v;
    return true;
}

bool ReadGroupDiscountRows(const std::string& cust, std::unique_ptr<data::MemTable>& rows) {
    std::string sql = "SELECT Ots.CustID, Ots.MatGr, Ots.Prc, Sot.SubGr, Sot.Prc AS SubPrc, "
                      "Kl.Text_Text AS CustName, M.Text_Text AS GrName, Ch.Text_Text AS SubGrName "
                      "FROM DBKart.OtsPoStoki_kart Ots "
                      "LEFT JOIN DBKart.OtsPoStokiSub_kart Sot ON (Sot.Cust = Ots.CustID) AND "
                      "(Sot.Gr = Ots.MatGr) "
                      "LEFT JOIN DBKart.Klienty Kl ON (Kl.Id = Ots.CustID) "
                      "LEFT JOIN DBKart.MatGr M ON (M.Id = Ots.MatGr) "
                      "LEFT JOIN DBKart.MatGrCh Ch ON (Ch.Id = Ots.MatGr) AND (Ch.Id1 = Sot.SubGr)";
    common::SqlValues values;
    // The placeholder and its bound value are added together; an empty cust adds neither.
    if (!cust.empty()) {
        sql += " WHERE (Ots.CustID = :cust)";
        values.emplace_back("cust", data::Value(cust));
    }
    sql += " ORDER BY Ots.CustID, Ots.MatGr, Sot.SubGr";
    // Success without a table also counts as failure, so a true result means rows can be read.
    return common::ServerSqlTable(sql, values, 0, rows) && rows != nullptr;
}

} // namespace sales
