// The sales register's repair pass and its operation, for administrators and the holders of
// feature 2/810/820.
#include "reports/trade/posting/SalesRegisterRepair.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "reports/trade/posting/TradeOperations.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace trade {

namespace {

namespace ir = sales::invoice_rows;

struct RegisterRow {
    std::string NDoc;
    std::vector<data::Value> Key; // Godina, Mesec, SAR1, SAR2
};

struct FirstRow {
    std::int64_t Ned = 0, BelR = 0, SarN = 0;
    std::string Sud;
};

std::optional<FirstRow> FirstStoredRow(data::Database& db, const std::vector<data::Value>& key) {
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        auto st =
            db.Prepare("SELECT NED, BelR, SARN, SUD FROM " + ledger::ArrayTable(array, "SYS_VR") +
                       " WHERE Godina = ? AND Mesec = ? AND SAR1 = ? AND SAR2 = ?"
                       " ORDER BY SARN LIMIT 1");
        st.Bind(key);
        if (st.Step())
            return FirstRow{st.ColumnInt(0), st.ColumnInt(1), st.ColumnInt(2), st.ColumnText(3)};
    }
    return std::nullopt;
}

// The payment way's name of the head row; empty for an unknown code.
std::string PaymentName(data::Database& db, const FirstRow& row) {
    const auto head = ir::HeaderRow::FromSud(row.BelR, row.SarN, row.Sud);
    if (!head.HasValue(ir::HeaderRow::Field::NachPl))
        throw core::Error("записът на документа няма начин на плащане!");
    const std::string code = core::Trim(head.NachPl());
    if (code.empty())
        return {};
    const data::Value name =
        db.QueryValue("SELECT Text_Text FROM DBKart.NachPl WHERE Id = ?", {data::Value(code)});
    return name.IsNull() ? std::string() : name.AsString();
}

bool SetSalesNedAndPayment(const server::CallContext& ctx, server::FirmSession& firm,
                           std::int32_t& Count, std::string& Msg) {
    Count = 0;
    Msg.clear();
    if (!firm.IsAdmin() && !firm.HasRight(2, 810, 820)) {
        firm.Log("SetSalesNedAndPayment",
                 "потребител " + std::to_string(ctx.UserId) + ": няма право 2/810/820");
        Msg = "Нямате право за тази обработка!";
        return false;
    }
    auto writer = firm.TakeWriter();
    const SalesRegisterRepair done = FillSalesNedAndPaymentFromDocuments(writer->Data());
    Count = done.Written;
    Msg = done.Failed;
    return done.Failed.empty();
}

} // namespace

SalesRegisterRepair FillSalesNedAndPaymentFromDocuments(data::Session& session) {
    data::Database& db = session.Db();
    data::Transaction tx(db, data::Transaction::Mode::Immediate);
    std::vector<RegisterRow> rows;
    {
        auto st = db.Prepare(
            "SELECT NDoc, Godina, Mesec, Sar1, Sar2 FROM DBSys.F_PROD ORDER BY rowid DESC");
        while (st.Step())
            rows.push_back(
                {st.ColumnText(0),
                 {st.ColumnValue(1), st.ColumnValue(2), st.ColumnValue(3), st.ColumnValue(4)}});
    }
    auto both = db.Prepare("UPDATE DBSys.F_PROD SET Ned = ?, NachPl = ? WHERE NDoc = ?");
    auto payment = db.Prepare("UPDATE DBSys.F_PROD SET NachPl = '' WHERE NDoc = ?");
    SalesRegisterRepair done;
    for (const RegisterRow& r : rows) {
        try {
            const auto first = FirstStoredRow(db, r.Key);
            if (!first) {
                payment.Reset();
                payment.Bind({r.NDoc});
                payment.Run();
            } else {
                const std::string name =
                    first->BelR == ir::kHeader ? PaymentName(db, *first) : std::string();
                both.Reset();
                both.Bind({first->Ned, name, r.NDoc});
                both.Run();
            }
            ++done.Written;
        } catch (const std::exception& e) {
            done.Written = 0;
            done.Failed = "Фактура № " + r.NDoc + ": " + data::UserErrorText(e);
            return done; // the transaction is rolled back
        }
    }
    tx.Commit();
    return done;
}

void RegisterSalesRegisterRepairOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::SetSalesNedAndPayment>(&SetSalesNedAndPayment);
}

} // namespace trade
