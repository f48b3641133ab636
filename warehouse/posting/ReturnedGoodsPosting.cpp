// The posting builders of the protocols of returned goods (9755, 9719) and their registers of
// numbers (ConsiProtBAck, S_ProtBack).
#include "warehouse/posting/ReturnedGoodsPosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "warehouse/posting/ReturnedGoodsRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

namespace rgr = returned_goods_rows;

// Each protocol accepts its own two line kinds, so a line of one protocol inside the other is not
// recognised. Any number other than the consignment one is treated as the client return.
bool IsLineOf(int ned, std::int64_t tipRec) {
    if (ned == kConsignmentReturnNed)
        return tipRec == rgr::kConsignmentLine || tipRec == rgr::kConsignmentLineOther;
    return tipRec == rgr::kLineByProtocol || tipRec == rgr::kLineByConsignmentProtocol;
}

// Shared by both protocols, which differ here only in the header kind and the accepted line kinds.
// The header is found by its kind and skipped in the loop, wherever it stands among the rows.
ledger::BuiltDocument BuildProtocol(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                                    int ned, std::int64_t headerKind) {
    ledger::BuiltDocument doc;
    const rgr::HeaderRow header(WarehouseHeaderRow(rows, headerKind));
    doc.Head = WarehouseHead(header.SchDate(), header.NProt(), header.DocDate());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == headerKind)
            continue;
        // An unknown row stops the whole document instead of being passed over, so no entered line
        // can be missing from the postings unnoticed.
        if (!IsLineOf(ned, row.TipRec))
            ledger::RefuseRowKind(row);
        const rgr::LineRow line(row);
        const double quantity = line.Kol1();
        // The debit path comes first and the credit path second; swapping them would reverse the
        // movement of the goods. CenaSch is handed over as the amount of the whole line and is not
        // multiplied by the quantity here.
        postings.Post(row.No, ledger::TrimmedPath(line.Smetka_PrPath()),
                      ledger::TrimmedPath(line.SmetkaPath()),
                      line.NumberOf(rgr::LineRow::Field::CenaSch), quantity);
    }
    doc.Postings = postings.Take();
    return doc;
}

// Returns the number in its stored form after checking that the register does not hold it yet. The
// table and column names become part of the SQL text, so they must be fixed names from the code;
// the number itself is bound as a parameter.
std::string RegisteredNumber(const ledger::BuiltDocument& built, const char* table,
                             const char* column, data::Session& db) {
    const std::string number = StoredDocumentNumber(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    const auto used = db.Db().QueryValue(
        std::string("SELECT count(*) FROM DBSys.") + table + " WHERE " + column + " = ?", {number});
    // A count yields a row even when nothing matches, so the value can be read without a null
    // test.
    if (used.AsLargeInt() > 0)
        throw ledger::DocumentError("Съществува документ с номер " + number);
    return number;
}

// The rows are not needed, because this register keeps only the number, the period and the archive
// numbers.
void StoreConsignmentReturn(data::Session& db, const std::vector<ledger::DocumentRow>&,
                            const ledger::BuiltDocument& built,
                            const ledger::StoredDocument& stored) {
    const std::string number = RegisteredNumber(built, "ConsiProtBAck", "Nprot", db);
    db.Db().Execute("INSERT INTO DBSys.ConsiProtBAck (Nprot, Godina, Mesec, SAR1, SAR2) VALUES "
                    "(?, ?, ?, ?, ?)",
                    {number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2});
}

void StoreReturnedGoods(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                        const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    // The header is read again from the rows for the warehouse and the customer, which this step
    // takes from there and not from the built document.
    const rgr::HeaderRow header(WarehouseHeaderRow(rows, rgr::kReturnHeader));
    // The head's fourth value is the receiving warehouse.
    RequireWarehouse(db, stored.User, header.Skld());
    // The number is checked after the warehouse and just before the insert, so a refusal at either
    // point leaves the register without a new row.
    const std::string number = RegisteredNumber(built, "S_ProtBack", "NProt", db);
    db.Db().Execute("INSERT INTO DBSys.S_ProtBack (NProt, NCust, Godina, Mesec, Sar1, Sar2) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    {number, core::Trim(header.CustId()), stored.Godina, stored.Mesec,
                     stored.Arh.Sar1, stored.Arh.Sar2});
}

} // namespace

// The document number and the header kind must belong to the same protocol: the first selects the
// accepted lines, the second the row that gives the head.
ledger::BuiltDocument BuildConsignmentReturn(data::Session& db,
                                             const std::vector<ledger::DocumentRow>& rows) {
    return BuildProtocol(db, rows, kConsignmentReturnNed, rgr::kConsignmentReturnHeader);
}

ledger::BuiltDocument BuildReturnedGoods(data::Session& db,
                                         const std::vector<ledger::DocumentRow>& rows) {
    return BuildProtocol(db, rows, kReturnedGoodsNed, rgr::kReturnHeader);
}

ledger::DocumentType ConsignmentReturnType() {
    ledger::DocumentType type;
    type.Ned = kConsignmentReturnNed;
    type.RightL1 = 1;
    type.RightL2 = 975;
    type.RightL3 = kConsignmentReturnNed;
    type.CheckValues = &rgr::CheckRowValues;
    type.Build = &BuildConsignmentReturn;
    // No AfterReverse is set, here or in ReturnedGoodsType, so no step of these types removes the
    // register row on a reversal.
    type.AfterStore = &StoreConsignmentReturn;
    return type;
}

ledger::DocumentType ReturnedGoodsType() {
    ledger::DocumentType type;
    type.Ned = kReturnedGoodsNed;
    type.RightL1 = 1;
    type.RightL2 = 971;
    type.RightL3 = kReturnedGoodsNed;
    type.CheckValues = &rgr::CheckRowValues;
    type.Build = &BuildReturnedGoods;
    type.AfterStore = &StoreReturnedGoods;
    return type;
}

void RegisterReturnedGoodsTypes() {
    ledger::RegisterDocumentType(ConsignmentReturnType());
    ledger::RegisterDocumentType(ReturnedGoodsType());
}

} // namespace warehouse
