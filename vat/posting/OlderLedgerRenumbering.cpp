// Renumbering of a period of the older VAT ledger, on the server in one transaction.
#include "vat/posting/OlderLedgerRenumbering.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace vat {

std::optional<std::string> NumericDocumentNumber(std::string_view NDoc) {
    const std::string t = core::Trim(NDoc);
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::size_t first = t.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : t.substr(first);
}

namespace {

struct Row {
    std::int64_t No;
    std::string NDoc;
};

// Longer digit strings are larger numbers; equal lengths compare as text.
bool NumericLess(const std::string& a, const std::string& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

} // namespace

void RenumberOlderLedgerPeriod(data::Session& db, int Year, int Period, int Kind, int Method) {
    if (Kind != 1 && Kind != 2)
        throw core::Error("Невалиден вид на дневника: " + std::to_string(Kind));
    if (Method != 1 && Method != 2)
        throw core::Error("Невалиден метод на преномериране: " + std::to_string(Method));
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    const std::vector<data::Value> key{Year, Period, Kind};
    std::vector<Row> rows;
    {
        data::Statement s = d.Prepare("SELECT No, NDoc FROM DBSys.S_DDDS WHERE Godina = ? AND"
                                      " NPeriod = ? AND WReg = ? AND FlagStorno <> 5 ORDER BY No");
        s.Bind(key);
        while (s.Step())
            rows.push_back({s.ColumnInt(0), s.ColumnText(1)});
    }
    if (Method == 2) {
        for (Row& r : rows) {
            auto n = NumericDocumentNumber(r.NDoc);
            if (!n)
                throw core::Error("Номерът на документ '" + r.NDoc + "' на ред " +
                                  std::to_string(r.No) + " не е число");
            r.NDoc = *n;
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return NumericLess(a.NDoc, b.NDoc); });
    }
    d.Execute("DELETE FROM DBSys.S_DDDS WHERE Godina = ? AND NPeriod = ? AND WReg = ? AND"
              " FlagStorno = 5",
              key);
    // Two steps through numbers above every present one, so that no key collides on the way.
    const std::int64_t above =
        d.QueryValue("SELECT COALESCE(MAX(ABS(No)), 0) FROM DBSys.S_DDDS WHERE Godina = ? AND"
                     " NPeriod = ? AND WReg = ?",
                     key)
            .AsLargeInt() +
        static_cast<std::int64_t>(rows.size()) + 1;
    data::Statement set = d.Prepare("UPDATE DBSys.S_DDDS SET No = ?, NDoc = ? WHERE Godina = ? AND"
                                    " NPeriod = ? AND WReg = ? AND No = ?");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        set.Reset();
        set.Bind({above + static_cast<std::int64_t>(i) + 1, rows[i].NDoc, Year, Period, Kind,
                  rows[i].No});
        set.Run();
    }
    d.Execute("UPDATE DBSys.S_DDDS SET No = No - ? WHERE Godina = ? AND NPeriod = ? AND WReg = ?",
              {above, Year, Period, Kind});
    tx.Commit();
}

namespace {

bool ReNumOlderDDS(const server::CallContext&, server::FirmSession& firm,
                   const std::int32_t& Godina, const std::int32_t& NPeriod,
                   const std::int32_t& WReg, const std::int32_t& Method) {
    if (!firm.IsAdmin() && !firm.HasRight(5, 50, 579)) {
        firm.LogEvent("ReNumOlderDDSRefused", "без права за файловете по ЗДДС");
        return false;
    }
    try {
        // On the firm's writer in its turn: a busy store waits in its queue.
        const auto writer = firm.TakeWriter();
        RenumberOlderLedgerPeriod(writer->Data(), Godina, NPeriod, WReg, Method);
    } catch (const core::Error& e) {
        firm.Log("ReNumOlderDDS", e.what());
        return false;
    }
    firm.LogEvent("ReNumOlderDDS", std::to_string(Godina) + "/" + std::to_string(NPeriod) + "/" +
                                       std::to_string(WReg) + "/" + std::to_string(Method));
    return true;
}

} // namespace

void RegisterOlderLedgerRenumbering(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::ReNumOlderDDS>(&ReNumOlderDDS);
}

} // namespace vat
