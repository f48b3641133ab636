// AInfoForPKO_1: the unpaid invoices of a customer (kind 4) or a supplier (kind 3, or 13 from
// the customs declaration's lines) at a date, from the posting lines of the daily and the
// archive array.
#include "cash/posting/UnpaidInvoices.h"

#include <vector>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Currency.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace cash {

namespace {

std::string PostingLines(const std::string& columns, const std::string& where) {
    std::string sql;
    for (const auto array : {ledger::DocumentArray::Daily, ledger::DocumentArray::Archive}) {
        if (!sql.empty())
            sql += " UNION ALL ";
        sql +=
            "SELECT " + columns + " FROM " + ledger::ArrayTable(array, "S_MST") + " WHERE " + where;
    }
    return sql;
}

std::string InvoiceDay(const std::string& iso) {
    const auto day = core::FromIso(core::Trim(iso));
    return day ? core::DateToStr(*day) : std::string();
}

bool AInfoForPKO_1(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                   const std::string& sDate, const std::string& kl, const std::int32_t& DostOrKl,
                   data::Bytes& ResStream, std::int64_t& ResSize, std::int64_t& ResIdx) {
    ResStream.clear();
    ResSize = 0;
    ResIdx = 0;
    // The customs declaration's line dialog asks with 13 for the purchase invoices of its deal's
    // counterparty.
    constexpr std::int32_t kCustomsLineInvoices = 13;
    const std::int32_t kind =
        DostOrKl == kCustomsLineInvoices ? static_cast<int>(UnpaidInvoiceKind::Supplier) : DostOrKl;
    if (kind != static_cast<int>(UnpaidInvoiceKind::Supplier) &&
        kind != static_cast<int>(UnpaidInvoiceKind::Customer))
        return false;
    const auto date = ledger::DocumentDateArgument(sDate, "дата");
    if (!date)
        return false;
    UnpaidInvoicesQuery q;
    q.Date = *date;
    q.Counterparty = core::Trim(kl);
    q.Kind = static_cast<UnpaidInvoiceKind>(kind);
    data::MemTable rows;
    ListUnpaidInvoices(firm.Data(), q, rows);
    if (rows.RecordCount() == 0)
        return false;
    ResStream = data::SaveDataSetToBytes(rows);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    return true;
}

} // namespace

// The text before ":" of each item of ForFakt's row 4.
std::vector<std::string> CustomerInvoiceAccounts(data::Session& db) {
    std::vector<std::string> accounts;
    const auto v = db.Db().QueryValue("SELECT Formula FROM DBKart.ForFakt WHERE Nom = 4");
    if (v.IsNull())
        return accounts;
    for (const auto& part : core::Split(v.AsString(), ',')) {
        const int colon = core::Pos(":", part);
        if (colon <= 1)
            continue;
        const std::string account = core::Trim(core::Copy(part, 1, colon - 1));
        if (!account.empty())
            accounts.push_back(account);
    }
    return accounts;
}

void ListUnpaidInvoices(data::Session& db, const UnpaidInvoicesQuery& query, data::MemTable& rows) {
    rows.Close();
    rows.FieldDefs().clear();
    rows.AddFieldDef("Id", data::FieldType::String, 20);
    rows.AddFieldDef("NFakt", data::FieldType::String, 20);
    rows.AddFieldDef("FromDt", data::FieldType::String, 10);
    rows.AddFieldDef("Zadalj", data::FieldType::Float);
    rows.AddFieldDef("Plateno", data::FieldType::Float);
    rows.AddFieldDef("Ost", data::FieldType::Float);
    rows.AddFieldDef("Id_Text", data::FieldType::String, 120);
    rows.CreateDataSet();

    const std::string day = core::ToIsoDate(query.Date);
    std::string sql;
    std::vector<data::Value> params;
    if (query.Kind == UnpaidInvoiceKind::Customer) {
        const auto accounts = CustomerInvoiceAccounts(db);
        if (accounts.empty())
            return;
        std::string where = "DataSch <= ? AND Smetka IN (";
        std::vector<data::Value> bound = {data::Value(day)};
        for (std::size_t i = 0; i < accounts.size(); ++i) {
            where += i == 0 ? "?" : ", ?";
            bound.emplace_back(accounts[i]);
        }
        where += ")";
        if (!query.Counterparty.empty()) {
            where += " AND An1 = ?";
            bound.emplace_back(query.Counterparty);
        }
        for (int i = 0; i < 2; ++i)
            params.insert(params.end(), bound.begin(), bound.end());
        sql = "SELECT L.An1, L.An2, MIN(CASE WHEN L.SumDt <> 0 THEN L.DataDoc END), SUM(L.SumDt),"
              " SUM(L.SumKt), K.Text_Text FROM (" +
              PostingLines("An1, An2, SumDt, SumKt, DataDoc", where) +
              ") L LEFT JOIN DBKart.Klienty K ON K.Id = L.An1 GROUP BY L.An1, L.An2, K.Text_Text"
              " ORDER BY L.An1, L.An2";
    } else {
        // A supplier's invoice raises its liability on the credit side of the path it was
        // posted to; the payments are the debit side.
        for (int i = 0; i < 2; ++i)
            params.emplace_back(day);
        std::string filter = " WHERE F.Smetka <> ''";
        if (!query.Counterparty.empty()) {
            filter += " AND F.NDost = ?";
            params.emplace_back(query.Counterparty);
        }
        sql = "SELECT F.NDost, F.NDoc, F.OtData, SUM(L.SumKt), SUM(L.SumDt), K.Text_Text"
              " FROM DBSys.F_Dost F JOIN (" +
              PostingLines("Smetka, An1, An2, An3, An4, An5, SumDt, SumKt", "DataSch <= ?") +
              ") L ON L.Smetka = F.Smetka AND L.An1 = F.An1 AND L.An2 = F.An2 AND L.An3 = F.An3"
              " AND L.An4 = F.An4 AND L.An5 = F.An5 LEFT JOIN DBKart.Klienty K ON K.Id = F.NDost" +
              filter + " GROUP BY F.NDost, F.NDoc, F.OtData, K.Text_Text ORDER BY F.NDost, F.NDoc";
    }
    auto st = db.Db().Prepare(sql);
    st.Bind(params);
    const int decimals = ledger::ReadDecimals(db).Amount;
    while (st.Step()) {
        const auto zad = core::Currency::FromDouble(st.ColumnDouble(3)).Round(decimals);
        const auto pl = core::Currency::FromDouble(st.ColumnDouble(4)).Round(decimals);
        const auto ost = zad - pl;
        if (ost.Raw() == 0)
            continue;
        rows.AppendRecord({data::Value(st.ColumnText(0)), data::Value(st.ColumnText(1)),
                           data::Value(InvoiceDay(st.ColumnText(2))), data::Value(zad.ToDouble()),
                           data::Value(pl.ToDouble()), data::Value(ost.ToDouble()),
                           data::Value(st.ColumnText(5))});
    }
    rows.First();
}

void RegisterUnpaidInvoiceOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // The unpaid-invoice pick list of the cash, bank and purchase documents.
    registry.Register<op::AInfoForPKO_1>(&AInfoForPKO_1, server::RightsOfMenuGroup(1));
}

} // namespace cash
