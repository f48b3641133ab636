// The finished pieces with their production records, the loading order's builder, its marks
// on the pieces inside the save and their release after a reversal, and the operations that
// read the pieces and clear a piece's status.
#include "custom/posting/LoadingOrderPosting.h"

#include "custom/posting/LoadingOrderRowViews.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "ledger/posting/StockAvailability.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/WriterTransaction.h"

namespace custom {

namespace {

namespace lo = loading_order_rows;
using data::FieldType;

// The stock window's fields, in their order; the sizes those of the production record.
void DefinePieceFields(data::MemTable& t) {
    // The order of the fields is binding: FinishedPieceRows fills all of them by position in a
    // single AppendRecord, so a field added or moved here must be added or moved there as well.
    for (const char* f : {"An1", "An2"})
        t.AddFieldDef(f, FieldType::String, 40);
    t.AddFieldDef("ScanFl", FieldType::Integer);
    t.AddFieldDef("RowType", FieldType::Integer);
    t.AddFieldDef("Mat", FieldType::String, 200);
    t.AddFieldDef("NalKol", FieldType::Float);
    t.AddFieldDef("Mrka", FieldType::String, 20);
    t.AddFieldDef("ZEdc", FieldType::Float);
    for (const char* f : {"KursNom", "KursZNum", "ZData"})
        t.AddFieldDef(f, FieldType::String, 20);
    t.AddFieldDef("Cust", FieldType::String, 250);
    t.AddFieldDef("CustId", FieldType::String, 20);
    t.AddFieldDef("Exped_Date", FieldType::String, 10);
    t.AddFieldDef("CuItemId", FieldType::String, 40);
    t.AddFieldDef("DostCity", FieldType::String, 100);
    t.AddFieldDef("PONum", FieldType::String, 40);
    t.AddFieldDef("Packs", FieldType::Integer);
    for (const char* f : {"TOVNum", "ScanStatus", "FaktNom", "OrgRec", "RecId", "Perfo"})
        t.AddFieldDef(f, FieldType::String, 20);
    t.AddFieldDef("Smetka", FieldType::String, 40);
    t.CreateDataSet();
}

// The production record of a piece (its code with the batch) and its order.
const char* const kRecordSql =
    "SELECT COALESCE(K.NDoc, ''), COALESCE(K.ZNum, ''), COALESCE(Z.Data, ''), "
    "COALESCE(K.Cust, ''), COALESCE(Kl.Text_Text, ''), COALESCE(K.Exped_Date, ''), "
    "COALESCE(K.CuItemID, ''), COALESCE(Z.Remark, ''), COALESCE(Z.PPC_Nom, ''), "
    "COALESCE(K.TovNum, ''), COALESCE(K.ScanDoc, ''), COALESCE(K.FaktNom, ''), "
    "COALESCE(K.OrgRec, ''), COALESCE(K.RecId, '') FROM DBProd.Prod_Kurs K "
    "LEFT JOIN DBSys.F_Zaiavki Z ON Z.NDoc = K.ZNum AND Z.NCust = K.Cust "
    "LEFT JOIN DBKart.Klienty Kl ON Kl.Id = K.Cust WHERE K.MatId = ?1 "
    "ORDER BY COALESCE(K.TovNum, '') = '', K.oid DESC LIMIT 1";

// The furthest stage wins: an invoice before a waybill, a waybill before a loading order. A piece
// with TovNum "15" alone gives -1 and is left out, but once it has a ScanDoc it is listed as being
// on a waybill, whatever its TovNum.
int PieceStatus(const std::string& tovNum, const std::string& scanDoc, const std::string& faktNom) {
    if (!faktNom.empty())
        return kPieceInvoiced;
    if (!scanDoc.empty())
        return kPieceOnWaybill;
    return tovNum.empty() ? kPieceFree : -1; // -1: on a loading order, left out
}

std::string Piece(const lo::PieceRow& p) {
    return core::Trim(p.An2());
}

// The piece's production record not yet on a loading order; 0 when there is none. (The table
// has a column RowId, so its row is named by oid.)
std::int64_t FreeRecord(data::Database& d, const lo::PieceRow& p) {
    // The record must match the piece's course, order and customer, not only its code. COALESCE
    // makes a null column equal to the empty text a piece without such a value sends. Of several
    // free records the one with the lowest oid is taken.
    return d
        .QueryValue(
            "SELECT oid FROM DBProd.Prod_Kurs WHERE MatId = ?1 AND COALESCE(NDoc, '') "
            "= ?2 AND COALESCE(ZNum, '') = ?3 AND COALESCE(Cust, '') = ?4 AND "
            "COALESCE(TovNum, '') = '' ORDER BY oid LIMIT 1",
            {Piece(p), core::Trim(p.KursNom()), core::Trim(p.KursZNum()), core::Trim(p.CustID())})
        .AsLargeInt();
}

// Puts the order's number on the production record of each piece after the document is stored. The
// throws end the save when a piece has been taken in the meantime, for instance by another order
// built from the same list.
void MarkPieces(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                const ledger::BuiltDocument& built, const ledger::StoredDocument&) {
    data::Database& d = db.Db();
    const lo::HeaderRow head(ledger::HeaderRow(rows, lo::kHeader));
    const std::string cust = core::Trim(head.DeliveryCust());
    for (const auto& row : rows) {
        if (row.TipRec != lo::kPiece)
            continue;
        const lo::PieceRow p(row);
        // Looked up anew for every row, after the earlier rows were marked, so a piece listed
        // twice needs two free records; with one, the second row is refused.
        const std::int64_t record = FreeRecord(d, p);
        if (record == 0) {
            // Only chooses the message. It looks at the code alone, so a record that is free but
            // belongs to another course or order also ends in the message that there is no record.
            const data::Value on = d.QueryValue(
                "SELECT TovNum FROM DBProd.Prod_Kurs WHERE MatId = ?1 AND COALESCE(TovNum, '') "
                "<> '' LIMIT 1",
                {Piece(p)});
            if (on.IsNull())
                throw ledger::DocumentError("Изделие " + Piece(p) +
                                            " няма запис в производството!");
            throw ledger::DocumentError("Изделие " + Piece(p) + " вече е в нареждане № " +
                                        on.AsString() + "!");
        }
        // Updating by oid marks exactly the record found above, even when others share its code.
        // The number written is the one ReleasePieces later searches by.
        d.Execute("UPDATE DBProd.Prod_Kurs SET TovNum = ?1, TovCustId = ?2 WHERE oid = ?3",
                  {built.Head.NDoc, cust, record});
    }
}

// The number of the reversed order, from the array that holds it.
std::string StoredNumber(data::Database& d, const ledger::StoredDocument& doc) {
    // The two arrays are tried in turn and the first that holds the document decides. The names
    // are joined into the SQL from this fixed list. If neither has it the result is "", which
    // ReleasePieces takes as nothing to release.
    for (const char* table : {"DbSysD.SYS_VD_D", "DbSysA.SYS_VD_A"}) {
        const data::Value n =
            d.QueryValue(std::string("SELECT NDoc FROM ") + table +
                             " WHERE NED = ?1 AND SAR1 = ?2 AND SAR2 = ?3 LIMIT 1",
                         {kLoadingOrderType, doc.Arh.Sar1, doc.Arh.Sar2});
        if (!n.IsNull())
            return core::Trim(n.AsString());
    }
    return "";
}

// Undoes MarkPieces by the number of the order, not by its rows, so every record still bearing
// that number is freed together.
void ReleasePieces(data::Session& db, const ledger::StoredDocument& original,
                   const ledger::StoredDocument&) {
    data::Database& d = db.Db();
    const std::string number = StoredNumber(d, original);
    if (number.empty())
        return;
    // Records that already have a waybill or an invoice keep their loading order, since the piece
    // has gone further than the order being reversed.
    d.Execute("UPDATE DBProd.Prod_Kurs SET TovNum = NULL, TovCustId = NULL WHERE TovNum = ?1 AND "
              "COALESCE(ScanDoc, '') = '' AND COALESCE(FaktNom, '') = ''",
              {number});
}

bool LoadFinishedPieces(const server::CallContext&, server::FirmSession& firm,
                        const std::string& Skl, const core::DateTime& KumData, data::Bytes& Rows,
                        std::int64_t& RowsSize, std::string& Msg) {
    Rows.clear();
    RowsSize = 0;
    Msg.clear();
    // A refused warehouse comes back as Msg with empty Rows; exceptions other than core::Error are
    // not caught here.
    try {
        Rows = FinishedPieceRows(firm.Data(), Skl, KumData);
    } catch (const core::Error& e) {
        Msg = e.what();
        return false;
    }
    RowsSize = static_cast<std::int64_t>(Rows.size());
    return true;
}

// A piece's dispatch status cleared: the loading order, the waybill and the invoice it names.
bool ClearPieceStatus(const server::CallContext&, server::FirmSession& firm,
                      const std::string& MatId, const std::string& KursNom,
                      const std::string& KursZNum, const std::string& CustId,
                      const std::string& TovNum, const std::string& FaktNom, std::string& Msg) {
    Msg.clear();
    // The same right as the loading order document itself. It is checked here because the
    // operation is registered without any feature rights.
    if (!firm.IsAdmin() && !firm.HasRight(3, 312, 701)) {
        Msg = "Нямате право да изтривате статуса на изделие!";
        return false;
    }
    server::WriterTransaction tx(firm);
    // The order and invoice numbers the caller saw are part of the condition. If another user has
    // changed them since, no record matches and nothing is cleared: a request made for order "15"
    // leaves a piece alone that now stands on "16".
    const std::int64_t changed = tx.Data().Db().Execute(
        "UPDATE DBProd.Prod_Kurs SET TovNum = NULL, TovCustId = NULL, ScanDoc = NULL, ScanDate = "
        "NULL, FaktNom = NULL WHERE MatId = ?1 AND COALESCE(NDoc, '') = ?2 AND COALESCE(ZNum, "
        "'') = ?3 AND COALESCE(Cust, '') = ?4 AND COALESCE(TovNum, '') = ?5 AND "
        "COALESCE(FaktNom, '') = ?6",
        {core::Trim(MatId), core::Trim(KursNom), core::Trim(KursZNum), core::Trim(CustId),
         core::Trim(TovNum), core::Trim(FaktNom)});
    // Returns without Commit, as there is nothing to keep.
    if (changed == 0) {
        Msg = "Изделие " + core::Trim(MatId) + " няма такъв статус!";
        return false;
    }
    tx.Commit();
    return true;
}

} // namespace

// Starts from the stock on the day and adds to each batch its production record and order, leaving
// out pieces that wait on a loading order.
data::Bytes FinishedPieceRows(data::Session& db, const std::string& warehouse, core::DateTime day) {
    const std::string skl = core::Trim(warehouse);
    data::Database& d = db.Db();
    // Exactly one existing warehouse is accepted. A text with a comma is refused before the card
    // is looked up.
    if (skl.empty() || skl.find(',') != std::string::npos ||
        d.QueryValue("SELECT count(*) FROM DBKart.Skld WHERE Id = ?1", {skl}).AsLargeInt() == 0)
        throw core::Error("Няма такъв склад в картотеката!");
    ledger::StockAtDateRequest request;
    request.Subject = "GP";
    request.Warehouse = skl;
    request.Date = day;
    // Batches are needed because production records are kept by the product code with its batch; a
    // total per product would find none of them.
    request.ByBatches = true;
    request.WithNames = true;
    data::MemTable out;
    DefinePieceFields(out);
    for (const ledger::StockAtDateRow& s : ledger::StockAtDate(db, request)) {
        // A batch whose stock is used up or negative on the day can't be loaded.
        if (s.Qty <= 0)
            continue;
        // A piece may have several records. The statement sorts those with a TovNum first and then
        // the newest, so one record on a loading order decides the status even if a later record
        // is free.
        auto st = d.Prepare(kRecordSql);
        st.Bind({data::Value(s.Article)});
        // One entry for each column of kRecordSql, in its order: k[9] is TovNum, k[10] ScanDoc and
        // k[11] FaktNom. A column added there changes this size, the loop's limit and the indexes
        // below.
        std::vector<std::string> k(14);
        const bool found = st.Step();
        if (found)
            for (int i = 0; i < 14; ++i)
                k[i] = core::Trim(st.ColumnText(i));
        // Stock without a production record stays in the list as unknown, with its course, order
        // and customer fields empty.
        const int status = found ? PieceStatus(k[9], k[10], k[11]) : kPieceUnknown;
        if (status < 0)
            continue;
        // Number and name joined by a dash, or the number alone when the customer has no card
        // name.
        const std::string cust = k[4].empty() ? k[3] : k[3] + " - " + k[4];
        const std::size_t dot = s.Article.rfind('.');
        // The batch is the part after the last dot: "1234567.12" belongs to product "1234567". A
        // code without a dot is its own product.
        const std::string product = dot == std::string::npos ? s.Article : s.Article.substr(0, dot);
        // A batch has no card of its own: the product's name.
        const std::string name =
            !s.Name.empty()
                ? s.Name
                : d.QueryValue("SELECT Text_Text FROM DBKart.Mat WHERE Id = ?1", {product})
                      .AsString();
        // Follows the order of DefinePieceFields value by value. The two zeros are ScanFl and
        // Packs, for which neither the stock nor the record supplies a value.
        out.AppendRecord({s.Warehouse, s.Article, 0,     status, name, s.Qty, s.FirstMr,
                          s.UnitValue, k[0],      k[1],  k[2],   cust, k[3],  k[5],
                          k[6],        k[7],      k[8],  0,      k[9], k[10], k[11],
                          k[12],       k[13],     k[13], product});
    }
    return data::SaveDataSetToBytes(out);
}

// Fills only the head and checks the rows; no posting is made, so the order doesn't move stock.
// Its effect is the mark MarkPieces sets after the save.
ledger::BuiltDocument BuildLoadingOrder(data::Session&,
                                        const std::vector<ledger::DocumentRow>& rows) {
    const lo::HeaderRow head(ledger::HeaderRow(rows, lo::kHeader));
    ledger::BuiltDocument doc;
    doc.Head.NDoc = core::Trim(head.NDoc());
    // The number is what marks a piece as taken. An empty one would leave the records looking
    // free, and a reversal could not find them again.
    if (doc.Head.NDoc.empty())
        throw ledger::DocumentError("Липсва номер на нареждането за товарене!");
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(head.Data()));
    if (!doc.Head.DataDoc)
        throw ledger::DocumentError("Невалидна дата!");
    doc.Head.DataSch = doc.Head.DataDoc;
    int pieces = 0;
    for (const auto& row : rows) {
        if (row.TipRec == lo::kHeader)
            continue;
        if (row.TipRec != lo::kPiece)
            ledger::RefuseRowKind(row);
        // Without a code no production record could be found for the row, so it is refused here
        // with its row number.
        if (Piece(lo::PieceRow(row)).empty())
            throw ledger::DocumentError("Ред " + std::to_string(row.No) +
                                        ": липсва код на изделието!");
        ++pieces;
    }
    // An order with a head alone would mark nothing, so at least one piece is required.
    if (pieces == 0)
        throw ledger::DocumentError("Няма маркирани изделия!");
    return doc;
}

// Ties the steps together: Build checks the rows, AfterStore marks the pieces and AfterReverse
// frees them. Leaving out the last would keep the pieces of a reversed order out of the list of
// finished pieces.
ledger::DocumentType LoadingOrderDocumentType() {
    ledger::DocumentType type;
    type.Ned = kLoadingOrderType;
    type.RightL1 = 3;
    type.RightL2 = 312;
    type.RightL3 = 701;
    type.CheckValues = &lo::CheckRowValues;
    type.Build = &BuildLoadingOrder;
    type.AfterStore = &MarkPieces;
    type.AfterReverse = &ReleasePieces;
    return type;
}

void RegisterLoadingOrderOperations(server::TServerMethods1Registry& methods) {
    namespace op = server::TServerMethods1Ops;
    // Two features read the same list, so both are named here.
    methods.Register<op::LoadFinishedPieces>(
        &LoadFinishedPieces,
        server::RightsOfFeatures({"TVuskelNal_Frm", "TInteraktiv_Vuskel_frm"}));
    methods.Register<op::ClearPieceStatus>(&ClearPieceStatus);
    ledger::RegisterDocumentType(LoadingOrderDocumentType());
}

} // namespace custom
