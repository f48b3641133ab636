// The proformas' currency repair and its operation, for administrators and the holders of
// feature 2/810/950.
#include "reports/trade/posting/ProformaCurrencyRepair.h"

#include <string>
#include <utility>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/TradeOperations.h"
#include "sales/posting/DirectionInvoicePosting.h"
#include "sales/posting/DirectionInvoiceRowViews.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace trade {

namespace {

constexpr std::size_t kMaxCurrencyCode = 10; // F_Proformi.VidVal
constexpr std::size_t kMaxFailedText = 4000;

std::string CurrencyOfHead(std::int64_t belR, std::int64_t sarn, const std::string& sud) {
    namespace dr = sales::direction_invoice_rows;
    const auto head = dr::HeaderRow::FromSud(belR, sarn, sud);
    if (!head.HasValue(dr::HeaderRow::Field::Valuta))
        return {};
    const std::string code = core::Trim(head.Valuta());
    return code.size() <= kMaxCurrencyCode ? code : std::string();
}

bool SetProformaCurrencyKinds(const server::CallContext& ctx, server::FirmSession& firm,
                              std::string& Failed) {
    Failed.clear();
    if (!firm.IsAdmin() && !firm.HasRight(2, 810, 950)) {
        firm.Log("SetProformaCurrencyKinds",
                 "потребител " + std::to_string(ctx.UserId) + ": няма право 2/810/950");
        Failed = "Нямате право за тази обработка!";
        return false;
    }
    auto writer = firm.TakeWriter();
    const ProformaCurrencyRepair done = SetProformaCurrencyFromDocuments(writer->Data());
    for (const std::string& n : done.Failed) {
        if (Failed.size() + n.size() + 1 > kMaxFailedText)
            break;
        Failed += (Failed.empty() ? "" : ",") + n;
    }
    return true;
}

} // namespace

ProformaCurrencyRepair SetProformaCurrencyFromDocuments(data::Session& session) {
    data::Database& db = session.Db();
    data::Transaction tx(db, data::Transaction::Mode::Immediate);
    auto read = db.Prepare(
        "SELECT p.NDoc, s.BelR, s.SARN, s.SUD FROM DBSys.F_Proformi p JOIN (" +
        ledger::BothArraysSelect("Godina, Mesec, SAR1, SAR2, SARN, BelR, SUD", "SYS_VR",
                                 "NED = " + std::to_string(sales::kDirectionProformaNed) +
                                     " AND BelR = 20") +
        ") s ON s.Godina = p.Godina AND s.Mesec = p.Mesec AND s.SAR1 = p.SAR1 AND s.SAR2 = p.SAR2"
        " ORDER BY p.NDoc");
    std::vector<std::pair<std::string, std::string>> found; // number, currency
    ProformaCurrencyRepair done;
    while (read.Step()) {
        std::string number = read.ColumnText(0);
        std::string code = CurrencyOfHead(read.ColumnInt(1), read.ColumnInt(2), read.ColumnText(3));
        if (code.empty())
            done.Failed.push_back(std::move(number));
        else
            found.emplace_back(std::move(number), std::move(code));
    }
    auto write = db.Prepare("UPDATE DBSys.F_Proformi SET VidVal = ? WHERE NDoc = ?");
    for (const auto& [number, code] : found) {
        write.Reset();
        write.Bind({code, number});
        done.Set += static_cast<int>(write.Run());
    }
    tx.Commit();
    return done;
}

void RegisterProformaCurrencyOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::SetProformaCurrencyKinds>(&SetProformaCurrencyKinds);
}

} // namespace trade
