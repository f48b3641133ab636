// The list of entered documents: one bound statement over the heads of both arrays with the
// kinds' names, and each document's contragent and total from its owner's head row.
#include "analysis/trade/posting/EnteredDocumentList.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/NumberHelpers.h"
#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "purchases/posting/PurchaseInvoicePosting.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "sales/posting/InvoicePosting.h"
#include "sales/posting/InvoiceRowViews.h"

namespace analysis {

namespace {

using ledger::DocumentArray;

// Lists documents in two stages. A single query over the archive and daily heads applies the
// filters and the order, then for each row ReadParty looks up the head row in the same array and
// hands its text to the reader registered for that document type. PartyHeads is the one place that
// ties a type to its reader, so supporting another type means adding an entry there. Types without
// an entry, and head rows that are absent or unreadable, still give a row, only without contragent
// data.
struct HeadParty {
    std::string Id, Name;
    double Total = 0;
};

// The document types whose head row names the contragent and the total.
struct PartyHead {
    // Ned is compared with the document's NED; Kind is the BelR value that picks the head row and
    // is passed on to Read.
    int Ned = 0;
    std::int64_t Kind = 0;
    std::function<HeadParty(std::int64_t kind, std::int64_t no, const std::string& sud)> Read;
};

const std::vector<PartyHead>& PartyHeads() {
    namespace sr = sales::invoice_rows;
    namespace pr = purchases::invoice_rows;
    // Built on the first call and kept for the life of the program, so the pointers PartyHeadOf
    // returns stay valid.
    static const std::vector<PartyHead> heads{
        {sales::kSalesInvoiceNed, sr::HeaderRow::kKinds[0],
         [](std::int64_t kind, std::int64_t no, const std::string& sud) {
             const auto h = sr::HeaderRow::FromSud(kind, no, sud);
             return HeadParty{core::Trim(h.CustId()), core::Trim(h.CustName()), h.SumDDS()};
         }},
        {purchases::kPurchaseInvoiceNed, pr::HeaderRow::kKinds[0],
         [](std::int64_t kind, std::int64_t no, const std::string& sud) {
             const auto h = pr::HeaderRow::FromSud(kind, no, sud);
             return HeadParty{core::Trim(h.NDost()), core::Trim(h.DostName()), h.SumDDS()};
         }},
    };
    return heads;
}

// Null means that the type has no reader, and ReadParty then skips its query.
const PartyHead* PartyHeadOf(int ned) {
    for (const auto& h : PartyHeads())
        if (h.Ned == ned)
            return &h;
    return nullptr;
}

// The five values that, together with the array, locate a document's rows in SYS_VR.
struct DocumentKey {
    int Godina = 0, Mesec = 0, Ned = 0;
    std::int64_t Sar1 = 0, Sar2 = 0;
};

// The head row of the document in its array; nothing when it has none or it does not read.
std::optional<HeadParty> ReadParty(data::Session& db, DocumentArray array, const DocumentKey& k) {
    const PartyHead* head = PartyHeadOf(k.Ned);
    if (!head)
        return std::nullopt;
    // If several rows of the kind exist, the one with the lowest SARN is used.
    auto st = db.Db().Prepare("SELECT SARN, SUD FROM " + ledger::ArrayTable(array, "SYS_VR") +
                              " WHERE Godina = ? AND Mesec = ? AND NED = ? AND SAR1 = ? AND"
                              " SAR2 = ? AND BelR = ? ORDER BY SARN LIMIT 1");
    st.Bind({data::Value(k.Godina), data::Value(k.Mesec), data::Value(k.Ned), data::Value(k.Sar1),
             data::Value(k.Sar2), data::Value(head->Kind)});
    if (!st.Step())
        return std::nullopt;
    try {
        return head->Read(head->Kind, st.ColumnInt(0), st.ColumnText(1));
    } catch (const std::exception&) {
        return std::nullopt; // a value that does not read leaves the contragent and total empty
    }
}

} // namespace

std::unique_ptr<data::MemTable> EnteredDocuments(data::Session& db,
                                                 const EnteredDocumentsQuery& q) {
    // Only these two fixed column names are joined into the SQL text; the filter values are bound.
    const std::string dateField = q.ByEntryDate ? "h.DataW" : "h.DataSch";
    const int decimals = ledger::ReadDecimals(db).Amount;
    // Two decimals give "0.00", none gives "0" without a point.
    const std::string mask =
        decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    // Each condition and its value are added together, because placeholders are matched by
    // position.
    std::string where = dateField + " BETWEEN ? AND ?";
    std::vector<data::Value> values{data::Value(core::ToIsoDate(q.From)),
                                    data::Value(core::ToIsoDate(q.To))};
    if (q.Kind != 0) {
        where += " AND h.KWidDoc = ?";
        values.emplace_back(q.Kind);
    }
    if (q.User != 0) {
        where += " AND h.SPOT = ?";
        values.emplace_back(q.User);
    }
    std::string sql;
    std::vector<data::Value> bound;
    for (const auto array : {DocumentArray::Archive, DocumentArray::Daily}) {
        if (!sql.empty())
            sql += " UNION ALL ";
        // Arr records which half a row came from, so that the head row is later read from the same
        // array. The left join keeps documents whose kind has no name in MD, with an empty text.
        sql += std::string("SELECT ") + (array == DocumentArray::Archive ? "0" : "1") +
               " AS Arr, h.Godina, h.Mesec, h.NED, h.SAR1, h.SAR2, h.NDoc, h.DataSch, h.StopOp,"
               " COALESCE(md.MD_Text, '') AS MDS_Text, " +
               dateField + " AS D FROM " + ledger::ArrayTable(array, "SYS_VD") +
               " h LEFT JOIN DBKart.MD md ON md.MD_id = h.KWidDoc WHERE " + where;
        // The condition text occurs in both halves, so its values are bound twice: with kind and
        // user set, four per half and eight in all.
        bound.insert(bound.end(), values.begin(), values.end());
    }
    // The order applies to the whole union, so archive and daily documents are interleaved by
    // date.
    auto st = db.Db().Prepare(sql + " ORDER BY D, SAR1, SAR2");
    st.Bind(bound);

    auto t = std::make_unique<data::MemTable>();
    using FT = data::FieldType;
    // AppendRecord below fills by position, so this order and its value list must change together.
    t->AddFieldDef("NED", FT::Integer);
    t->AddFieldDef("MDS_Text", FT::String, 100);
    t->AddFieldDef("NDoc", FT::String, 20);
    t->AddFieldDef("DataSch", FT::Date);
    t->AddFieldDef("CustID", FT::String, 20);
    t->AddFieldDef("CustName", FT::String, 70);
    t->AddFieldDef("StopOp", FT::String, 250);
    t->AddFieldDef("ST", FT::Float);
    t->AddFieldDef("Sar1", FT::Integer);
    t->AddFieldDef("Sar2", FT::Integer);
    t->AddFieldDef("Description", FT::String, 60);
    t->CreateDataSet();
    while (st.Step()) {
        const DocumentKey key{static_cast<int>(st.ColumnInt(1)), static_cast<int>(st.ColumnInt(2)),
                              static_cast<int>(st.ColumnInt(3)), st.ColumnInt(4), st.ColumnInt(5)};
        const auto array = st.ColumnInt(0) == 0 ? DocumentArray::Archive : DocumentArray::Daily;
        // A date that does not read is stored as NULL and the document stays listed.
        const auto date = core::FromIso(core::Trim(st.ColumnText(7)));
        HeadParty party;
        if (const auto p = ReadParty(db, array, key))
            party = *p;
        // The name is shown only together with an id; a document without party data passes a total
        // of 0 to the rounding.
        t->AppendRecord({key.Ned, st.ColumnText(9), core::Trim(st.ColumnText(6)),
                         date ? data::Value(*date) : data::Value(), party.Id,
                         party.Id.empty() ? std::string() : party.Name, st.ColumnText(8),
                         common::RoundUpByMask(mask, party.Total), key.Sar1, key.Sar2,
                         std::string()});
    }
    // Puts the cursor back on the first row for the caller.
    t->First();
    return t;
}

} // namespace analysis
