// The purchase payment accounts read through the stored rows' views, and their two operations.
#include "reports/trade/posting/PurchasePaymentAccounts.h"

#include <optional>

#include "cash/posting/CashOrderRowViews.h"
#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentStore.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "reports/trade/posting/TradeOperations.h"

namespace trade {

namespace {

constexpr int kCashPaymentNed = 7077;
constexpr int kPurchaseProtocolNed = 9713;
constexpr const char* kPrivatePersonDeal = "19";
// Compared with size() of the trimmed text, so it limits bytes, not characters: 40 pass, 41 throw.
constexpr std::size_t kMaxCodeLength = 40;

namespace pay_rows = cash::cash_order_rows;
namespace pis_rows = purchases::protocol_rows;

// The stored rows of the kinds, as (kind, row number, "@@" values).
void StoredRows(ledger::DocumentStore& store, const ledger::PostedDocument& doc,
                const std::vector<std::int64_t>& kinds, data::MemTable& rows) {
    // The store returns the record set as bytes, unpacked here into the caller's table; both
    // readers then walk it by TipRec, No and SUD.
    data::LoadDataSetFromBytes(store.RecordSet(doc, kinds, false), rows);
}

// The statement must take one parameter, the code, and select the name. A null result becomes an
// empty string, so a goods line with an unnamed code stays in the account with a blank name.
std::string PurchaseCatalogName(data::Session& db, const char* sql, const std::string& code) {
    const auto v = db.Db().QueryValue(sql, {data::Value(code)});
    return v.IsNull() ? std::string() : v.AsString();
}

} // namespace

// The list is cleared before the lookup, so false leaves it empty. True with an empty list means
// the order exists but has no payment lines.
bool PaidDocumentsOf(data::Session& db, std::int64_t sar1, std::int64_t sar2,
                     std::vector<PaidDocument>& out) {
    out.clear();
    ledger::DocumentStore store(db);
    // Only the archive numbers are known here, so year and month go in as 0; PurchaseAccountOf
    // takes them from the row it found.
    const auto doc = store.Find({sar1, sar2}, kCashPaymentNed, 0, 0);
    if (!doc)
        return false;
    data::MemTable rows;
    StoredRows(store, *doc, {pay_rows::kPaymentLine}, rows);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const auto line = pay_rows::PaymentLineRow::FromSud(rows.FieldByName("TipRec").AsLargeInt(),
                                                            rows.FieldByName("No").AsLargeInt(),
                                                            rows.FieldByName("SUD").AsString());
        // The values fill PaidDocument by position: Suma, IdKl, NDok. The last two are both
        // strings, so swapping DtAn1 and DtAn2 would still compile.
        out.push_back({line.SumKt(), core::Trim(line.DtAn1()), core::Trim(line.DtAn2())});
    }
    return true;
}

// Finds candidates by number, then lets each one's stored header decide. The result is written
// only once a header matches, so false leaves it untouched, while the line limit throws with it
// partly filled.
bool PurchaseAccountOf(data::Session& db, const std::string& nDok, const std::string& idKl,
                       PurchaseAccount& out) {
    const std::string number = core::Trim(nDok), client = core::Trim(idKl);
    // Checked before the empty number, so an overlong counterparty throws even when there is no
    // number. An empty counterparty is accepted and matches only a header whose NDost is blank.
    if (number.size() > kMaxCodeLength || client.size() > kMaxCodeLength)
        throw core::Error("Невалиден номер на документ или контрагент");
    if (number.empty())
        return false;
    ledger::DocumentStore store(db);
    // The daily array is exhausted before the archive is opened, so a matching daily protocol wins
    // over an archived one, even an earlier one.
    for (const auto array : {ledger::DocumentArray::Daily, ledger::DocumentArray::Archive}) {
        // The ordering makes the choice repeatable when a number occurs more than once: one of
        // month 12 of 2023 is tried before one of month 1 of 2024.
        auto st = db.Db().Prepare("SELECT SAR1, SAR2, Godina, Mesec FROM " +
                                  ledger::ArrayTable(array, "SYS_VD") +
                                  " WHERE NED = ? AND NDoc = ? ORDER BY Godina, Mesec, SAR1, SAR2");
        st.Bind({data::Value(kPurchaseProtocolNed), data::Value(number)});
        while (st.Step()) {
            const auto doc =
                store.Find({st.ColumnInt(0), st.ColumnInt(1)}, kPurchaseProtocolNed,
                           static_cast<int>(st.ColumnInt(2)), static_cast<int>(st.ColumnInt(3)));
            if (!doc)
                continue;
            data::MemTable rows;
            // Header and goods rows are loaded together, so the two passes below share one read of
            // the document.
            StoredRows(store, *doc, {pis_rows::kHeader, pis_rows::kReceived}, rows);
            std::optional<pis_rows::HeaderRow> head;
            for (rows.First(); !rows.Eof() && !head; rows.Next())
                if (rows.FieldByName("TipRec").AsLargeInt() == pis_rows::kHeader)
                    head = pis_rows::HeaderRow::FromSud(pis_rows::kHeader,
                                                        rows.FieldByName("No").AsLargeInt(),
                                                        rows.FieldByName("SUD").AsString());
            // The number alone does not identify a protocol: if counterparties A and B both have a
            // number 15, the query returns both and this test drops A's when B is asked for. The
            // missing header must be tested first, since the other conditions dereference it.
            if (!head || core::Trim(head->ENDoc()) != number ||
                core::Trim(head->NDost()) != client ||
                core::Trim(head->Sdel()) != kPrivatePersonDeal)
                continue;
            out.Sar1 = doc->Arh.Sar1;
            out.Sar2 = doc->Arh.Sar2;
            out.DataDok = head->DocDate();
            out.Suma = head->Sum();
            out.Danyk = head->DanakSum();
            out.NPis = head->PIS_Num();
            // The caller's table may still be open from an earlier call, so it is closed before
            // its fields are defined.
            out.Goods.Close();
            using T = data::FieldType;
            out.Goods.AddFieldDef("IdMat", T::String, 30);
            out.Goods.AddFieldDef("ImeMat", T::String, 120);
            for (const char* f : {"Kol", "EdCena", "Suma"})
                out.Goods.AddFieldDef(f, T::Float);
            out.Goods.AddFieldDef("ImeMrk", T::String, 20);
            out.Goods.CreateDataSet();
            // The header pass moved the cursor, so the goods pass starts again from the first row.
            for (rows.First(); !rows.Eof(); rows.Next()) {
                if (rows.FieldByName("TipRec").AsLargeInt() != pis_rows::kReceived)
                    continue;
                // Tested before appending, so 5000 lines pass and the next one throws instead of
                // giving a shortened account.
                if (out.Goods.RecordCount() >= static_cast<int>(kMaxPurchaseAccountLines))
                    throw core::Error("Протоколът има повече от " +
                                      std::to_string(kMaxPurchaseAccountLines) + " реда");
                const auto g = pis_rows::GoodsRow::FromSud(pis_rows::kReceived,
                                                           rows.FieldByName("No").AsLargeInt(),
                                                           rows.FieldByName("SUD").AsString());
                const std::string mat = core::Trim(g.Mat_Usl());
                // Values go by position and must follow the field definitions above. Each line
                // makes two catalogue queries, one for the article's name and one for the unit's;
                // the unit's code itself is not kept.
                out.Goods.AppendRecord(
                    {data::Value(mat),
                     data::Value(PurchaseCatalogName(
                         db, "SELECT Text_Text FROM DBKart.Mat WHERE Id = ?", mat)),
                     data::Value(g.Kol1()), data::Value(g.EdCena()), data::Value(g.Suma()),
                     data::Value(
                         PurchaseCatalogName(db, "SELECT TextS_Text FROM DBKart.Mrka WHERE Id = ?",
                                             core::Trim(g.Mrka1())))});
            }
            return true;
        }
    }
    return false;
}

namespace {

// The results are emptied first, so a missing order returns false with no bytes and size 0. An
// order without payment lines returns true with a table that has fields but no records.
bool PurchasePaymentDocuments(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                              const std::int64_t& Sar1, const std::int64_t& Sar2,
                              data::Bytes& ResCDS, std::int64_t& ResSize) {
    ResCDS.clear();
    ResSize = 0;
    std::vector<PaidDocument> paid;
    if (!PaidDocumentsOf(firm.Data(), Sar1, Sar2, paid))
        return false;
    data::MemTable t;
    t.AddFieldDef("Suma", data::FieldType::Float);
    t.AddFieldDef("IdKl", data::FieldType::String, 30);
    t.AddFieldDef("NDok", data::FieldType::String, 30);
    t.CreateDataSet();
    for (const auto& p : paid)
        t.AppendRecord({data::Value(p.Suma), data::Value(p.IdKl), data::Value(p.NDok)});
    ResCDS = data::SaveDataSetToBytes(t);
    ResSize = static_cast<std::int64_t>(ResCDS.size());
    return true;
}

bool PurchasePaymentAccount(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                            const std::string& IdKl, const std::string& NDok, data::Bytes& Head,
                            std::int64_t& HeadSize, data::Bytes& Rows, std::int64_t& RowsSize) {
    Head.clear();
    Rows.clear();
    HeadSize = RowsSize = 0;
    PurchaseAccount a;
    // PurchaseAccountOf takes the number before the counterparty, the reverse of this operation's
    // parameters; both are strings, so the compiler would not catch a swap.
    if (!PurchaseAccountOf(firm.Data(), NDok, IdKl, a))
        return false;
    data::MemTable h;
    h.AddFieldDef("Sar1", data::FieldType::LargeInt);
    h.AddFieldDef("Sar2", data::FieldType::LargeInt);
    h.AddFieldDef("DataDok", data::FieldType::String, 20);
    h.AddFieldDef("Suma", data::FieldType::Float);
    h.AddFieldDef("Danyk", data::FieldType::Float);
    h.AddFieldDef("NPis", data::FieldType::String, 30);
    h.CreateDataSet();
    // The head is a table of exactly one record, its values in the order of the fields above; the
    // goods travel separately in Rows.
    h.AppendRecord({data::Value(a.Sar1), data::Value(a.Sar2), data::Value(a.DataDok),
                    data::Value(a.Suma), data::Value(a.Danyk), data::Value(a.NPis)});
    Head = data::SaveDataSetToBytes(h);
    Rows = data::SaveDataSetToBytes(a.Goods);
    HeadSize = static_cast<std::int64_t>(Head.size());
    RowsSize = static_cast<std::int64_t>(Rows.size());
    return true;
}

} // namespace

// The handlers have internal linkage, so other source files reach them through this registration,
// not by name.
void RegisterPurchasePaymentAccountOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::PurchasePaymentDocuments>(&PurchasePaymentDocuments);
    registry.Register<op::PurchasePaymentAccount>(&PurchasePaymentAccount);
}

} // namespace trade
