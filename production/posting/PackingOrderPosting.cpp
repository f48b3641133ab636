// The packing order and the packing correction on the server: the order's lines registered in
// F_PackOrders with the number and the date order checked in the save's transaction, its
// materials kept with its rows; the correction writes the corrected pallets into the stored
// packing list's head only while it still holds the pallets the correction was made from.
#include "production/posting/PackingOrderPosting.h"

#include <set>
#include <string>
#include <tuple>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/PackingOrderRowViews.h"
#include "warehouse/posting/PackingListPosting.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace production {

namespace {

namespace pkr = packing_order_rows;
namespace plr = warehouse::packing_list_rows;

constexpr int kPackOrderRightL1 = 1, kPackOrderRightL2 = 300;
constexpr int kPackEditRightL1 = 1, kPackEditRightL2 = 703;

const char* const kPackListMissing = "Пакетажът не е намерен!";

ledger::DocumentHead PackingHead(const std::string& date, const std::string& number) {
    ledger::DocumentHead head;
    head.NDoc = core::Trim(number);
    head.DataDoc = ledger::ParseDocumentDate(core::Trim(date));
    if (!head.DataDoc)
        throw ledger::DocumentError("Некоректно въведена дата");
    if (head.NDoc.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    return head;
}

// A line names its customer, order, product and packaging article, holds reels and a maximum
// per pallet above 0, and is not repeated.
void CheckPackingLines(const std::vector<ledger::DocumentRow>& rows) {
    std::set<std::tuple<std::string, std::string, std::string>> seen;
    bool any = false;
    for (const auto& row : rows) {
        if (row.TipRec != pkr::kLine)
            continue;
        any = true;
        const pkr::LineRow line(row);
        const std::string cust = core::Trim(line.CustID()), order = core::Trim(line.ZNum()),
                          mat = core::Trim(line.MatID());
        if (cust.empty() || order.empty() || mat.empty() || core::Trim(line.PackID()).empty())
            throw ledger::DocumentError("Моля, попълнете полето за да продължите!");
        if (!(line.BBCount() > 0) || !(line.PaletMax() > 0) || line.PaletCount() < 0)
            throw ledger::DocumentError("Невалидна стойност!");
        if (!seen.emplace(cust, order, mat).second)
            throw ledger::DocumentError("Дублиране на кода!");
    }
    if (!any)
        throw ledger::DocumentError("Няма въведени редове!");
}

std::int64_t WholeCount(double v) {
    return v > 0 && v < 1e9 ? static_cast<std::int64_t>(v + 0.5) : 0;
}

void StorePackingOrder(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const std::string number = built.Head.NDoc;
    const std::string day = core::ToIsoDate(*built.Head.DataDoc);
    data::Database& d = db.Db();
    if (!d.QueryValue("SELECT 1 FROM DBProd.F_PackOrders WHERE NDoc = ?1", {number}).IsNull())
        throw ledger::DocumentError("Съществува документ с номер  " + number);
    if (!d.QueryValue("SELECT 1 FROM DBProd.F_PackOrders WHERE DataSch > ?1 LIMIT 1", {day})
             .IsNull())
        throw ledger::DocumentError(
            "Датата е по-ранна от датата на последната поръчка за опаковане!");
    for (const auto& row : rows) {
        if (row.TipRec != pkr::kLine)
            continue;
        const pkr::LineRow line(row);
        d.Execute("INSERT INTO DBProd.F_PackOrders (NDoc, DataSch, ZNum, CustID, MatID, MaxOnPal, "
                  "PackID, RecID, Packed, Sar1, Sar2) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 0, "
                  "?9, ?10)",
                  {number, day, core::Trim(line.ZNum()), core::Trim(line.CustID()),
                   core::Trim(line.MatID()), WholeCount(line.PaletMax()), core::Trim(line.PackID()),
                   core::Trim(line.RecID()), stored.Arh.Sar1, stored.Arh.Sar2});
    }
}

std::int64_t ArchiveNumber(const std::string& text) {
    const auto v = core::TryStrToInt64(core::Trim(text));
    if (!v || *v <= 0)
        throw ledger::DocumentError(kPackListMissing);
    return *v;
}

void StorePackingCorrection(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                            const ledger::BuiltDocument&, const ledger::StoredDocument&) {
    const pkr::CorrectionRow c(ledger::HeaderRow(rows, pkr::kCorrection));
    const std::string number = core::Trim(c.PackNum());
    const auto packDate = ledger::ParseDocumentDate(core::Trim(c.PackDate()));
    ledger::ArchiveNumbers arh;
    arh.Sar1 = ArchiveNumber(c.Sar1());
    arh.Sar2 = ArchiveNumber(c.Sar2());
    data::Database& d = db.Db();
    if (!packDate || d.QueryValue("SELECT 1 FROM DBSys.F_PackList WHERE NDoc = ?1 AND Sar1 = ?2 "
                                  "AND Sar2 = ?3",
                                  {number, arh.Sar1, arh.Sar2})
                         .IsNull())
        throw ledger::DocumentError(kPackListMissing);
    ledger::DocumentStore store(db);
    const auto doc = store.Find(arh, warehouse::kPackingListNed, 0, 0);
    if (!doc || doc->BelStorno != 0)
        throw ledger::DocumentError(kPackListMissing);
    const std::string table = ledger::ArrayTable(doc->Array, "SYS_VR");
    const std::string key = " WHERE Godina = ?1 AND Mesec = ?2 AND NED = ?3 AND SAR1 = ?4 AND "
                            "SAR2 = ?5 AND BelR = ?6";
    auto head = d.Prepare("SELECT SARN, SUD FROM " + table + key + " ORDER BY SARN LIMIT 1");
    const std::vector<data::Value> keyValues = {doc->Godina,   doc->Mesec,    doc->Ned,
                                                doc->Arh.Sar1, doc->Arh.Sar2, plr::kHeader};
    for (std::size_t i = 0; i < keyValues.size(); ++i)
        head.Bind(static_cast<int>(i + 1), keyValues[i]);
    if (!head.Step())
        throw ledger::DocumentError(kPackListMissing);
    const std::int64_t sarn = head.ColumnInt(0);
    const std::string sud = head.ColumnText(1);
    const auto stored = plr::HeaderRow::FromSud(plr::kHeader, sarn, sud);
    const double held = core::ParseAmountDef(core::Trim(stored.PalCount()), -1);
    if (held != c.PalOrg())
        throw ledger::DocumentError("Пакетажът е променен от друг потребител!");
    plr::HeaderWriter changed(stored);
    changed.SetPalCount(core::DotFloatToStr(c.PalNew()));
    if (d.Execute("UPDATE " + table +
                      " SET SUD = ?7 WHERE Godina = ?1 AND Mesec = ?2 AND NED = ?3 AND SAR1 = ?4 "
                      "AND SAR2 = ?5 AND BelR = ?6 AND SARN = ?8 AND SUD = ?9",
                  {keyValues[0], keyValues[1], keyValues[2], keyValues[3], keyValues[4],
                   keyValues[5], changed.Sud(), sarn, sud}) == 0)
        throw ledger::DocumentError("Пакетажът е променен от друг потребител!");
}

} // namespace

ledger::BuiltDocument BuildPackingOrder(data::Session&,
                                        const std::vector<ledger::DocumentRow>& rows) {
    for (const auto& row : rows)
        if (row.TipRec != pkr::kHeader && row.TipRec != pkr::kLine && row.TipRec != pkr::kMaterial)
            ledger::RefuseRowKind(row);
    const pkr::HeaderRow header(ledger::HeaderRow(rows, pkr::kHeader));
    CheckPackingLines(rows);
    for (const auto& row : rows)
        if (row.TipRec == pkr::kMaterial &&
            (core::Trim(pkr::MaterialRow(row).MatID()).empty() || pkr::MaterialRow(row).Kol() < 0))
            throw ledger::DocumentError("Грешка при изчисляване материалите!");
    ledger::BuiltDocument doc;
    doc.Head = PackingHead(header.SchData(), header.NDoc());
    return doc;
}

ledger::BuiltDocument BuildPackingCorrection(data::Session&,
                                             const std::vector<ledger::DocumentRow>& rows) {
    for (const auto& row : rows)
        if (row.TipRec != pkr::kCorrection)
            ledger::RefuseRowKind(row);
    const pkr::CorrectionRow c(ledger::HeaderRow(rows, pkr::kCorrection));
    const double corrected = c.PalNew();
    if (!(corrected > 0) || corrected != static_cast<double>(static_cast<std::int64_t>(corrected)))
        throw ledger::DocumentError("Невалидна стойност!");
    ledger::BuiltDocument doc;
    doc.Head = PackingHead(c.Data(), c.PackNum());
    return doc;
}

ledger::DocumentType PackingOrderType() {
    ledger::DocumentType type;
    type.Ned = kPackingOrderNed;
    type.RightL1 = kPackOrderRightL1;
    type.RightL2 = kPackOrderRightL2;
    type.RightL3 = kPackingOrderNed;
    type.CheckValues = &pkr::CheckRowValues;
    type.Build = &BuildPackingOrder;
    type.AfterStore = &StorePackingOrder;
    return type;
}

ledger::DocumentType PackingCorrectionType() {
    ledger::DocumentType type;
    type.Ned = kPackingCorrectionNed;
    type.RightL1 = kPackEditRightL1;
    type.RightL2 = kPackEditRightL2;
    type.RightL3 = kPackingCorrectionNed;
    type.CheckValues = &pkr::CheckRowValues;
    type.Build = &BuildPackingCorrection;
    type.AfterStore = &StorePackingCorrection;
    return type;
}

void RegisterPackingOrderTypes() {
    ledger::RegisterDocumentType(PackingOrderType());
    ledger::RegisterDocumentType(PackingCorrectionType());
}

} // namespace production
