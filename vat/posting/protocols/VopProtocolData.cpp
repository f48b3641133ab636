// The print data of the acquisition protocol.
#include "vat/posting/protocols/VopProtocolData.h"

#include <cmath>
#include <vector>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/LedgerOperations.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/data/Session.h"
#include "purchases/posting/PurchaseProtocolRowViews.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace vat {

namespace {

namespace pr = purchases::protocol_rows;

// Builds the two tables the acquisition protocol is printed from and returns them as byte streams.
// PrnVOP_Protokol checks the read right, takes the year and month from its date argument and calls
// BuildVopProtocol, which finds the stored 9713 document, splits its records into header and
// goods, converts the goods sums by the header's rate and spreads the VAT over them. MakeHead and
// MakeRows fix the field order that the positional AppendRecord calls depend on. A refusal or
// failure inside the operation's try block comes out as false with empty streams.
constexpr int kPurchaseProtocolNed = 9713;
// Goods rows beyond this many are neither printed nor counted in the tax base.
constexpr int kMaxRows = 10000;

// A missing row and a NULL both give an empty string, which lets a caller test for empty and fall
// back. `sql` must hold exactly one placeholder, for `key`.
std::string Text(data::Session& db, const std::string& sql, const std::string& key) {
    const data::Value v = db.Db().QueryValue(sql, {key});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

std::string Firm(data::Session& db, const char* name) {
    return Text(db, "SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = ?", name);
}

// Rounds to two decimals, halves away from zero: 0.125 gives 0.13 and -0.125 gives -0.13.
double Cents(double v) {
    return std::round(v * 100) / 100;
}

// The order of these fields is the order of the values in BuildVopProtocol's head record; a field
// added here needs its value at the same place there.
void MakeHead(data::MemTable& head) {
    for (const char* f : {"ArhNom", "SklMol", "DataDanSab", "DostStrana", "Data", "NDoc",
                          "DostName", "FName", "DostAddres", "FAddres", "DostDanNom", "FDanN",
                          "DostBulstat", "FBulstat", "DostMol", "FMol", "Valuta"})
        head.AddFieldDef(f, data::FieldType::String, 250);
    for (const char* f : {"DDSSuma", "ObSuma", "SumaBezDDS", "VKurs"})
        head.AddFieldDef(f, data::FieldType::Float);
    head.CreateDataSet();
}

// Bound by position in the same way to the record appended for each goods row.
void MakeRows(data::MemTable& rows) {
    rows.AddFieldDef("Nomer", data::FieldType::Integer);
    for (const char* f : {"NoMat", "NameMat", "Measure"})
        rows.AddFieldDef(f, data::FieldType::String, 250);
    for (const char* f : {"AMount", "Price", "Value", "DanOsn", "DDS"})
        rows.AddFieldDef(f, data::FieldType::Float);
    rows.CreateDataSet();
}

bool PrnVOP_Protokol(const server::CallContext& ctx, server::FirmSession& firm,
                     const std::string& PData, const std::int32_t& pArh1, const std::int32_t& PArh2,
                     data::Bytes& HeadStream, data::Bytes& BodyStream, std::int64_t& HeadSize,
                     std::int64_t& BodySize, std::int64_t& HSIdx, std::int64_t& BSIdx,
                     std::string& FaktNum, std::string& FaktData) {
    // Cleared first, so that an early return leaves nothing of the caller's earlier values in the
    // outputs.
    HeadStream.clear();
    BodyStream.clear();
    HeadSize = BodySize = HSIdx = BSIdx = 0;
    FaktNum.clear();
    FaktData.clear();
    try {
        // Thrown inside the try, so a missing right is logged and answered with false like other
        // failures.
        if (!ledger::MayReadDocumentType(firm, kPurchaseProtocolNed))
            throw core::Error("Нямате права за работа с документ тип 9713");
        const auto day = ledger::DocumentDateArgument(PData, "дата на протокола");
        if (!day)
            return false;
        // Only the year and month serve the search; the day of the date plays no part.
        const core::DateParts p = core::DecodeDate(*day);
        data::MemTable head, rows;
        if (!BuildVopProtocol(firm.Data(), p.year, p.month, pArh1, PArh2, head, rows, FaktNum,
                              FaktData))
            return false;
        HeadStream = data::SaveDataSetToBytes(head);
        BodyStream = data::SaveDataSetToBytes(rows);
        HeadSize = static_cast<std::int64_t>(HeadStream.size());
        BodySize = static_cast<std::int64_t>(BodyStream.size());
        return true;
    } catch (const std::exception& e) {
        firm.Log("DocumentRefused",
                 "потребител " + std::to_string(ctx.UserId) + " PrnVOP_Protokol: " + e.what());
        // Saving the rows can fail after the head is already saved, so both streams are emptied
        // again.
        HeadStream.clear();
        BodyStream.clear();
        HeadSize = BodySize = 0;
        return false;
    }
}

} // namespace

// Returns false before touching `head` and `rows` when the document or its header record is
// missing. Their fields are defined in here, so the caller passes fresh tables.
bool BuildVopProtocol(data::Session& db, int year, int month, std::int64_t sar1, std::int64_t sar2,
                      data::MemTable& head, data::MemTable& rows, std::string& invoiceNumber,
                      std::string& invoiceDate) {
    ledger::DocumentStore store(db);
    const auto doc = store.Find({sar1, sar2}, kPurchaseProtocolNed, year, month, std::nullopt);
    if (!doc)
        return false;
    data::MemTable stored;
    // Only these two record kinds are requested, which is why the loop may take whatever is not a
    // header for goods. Another kind added here needs its own branch there.
    data::LoadDataSetFromBytes(store.RecordSet(*doc, {pr::kHeader, pr::kReceived}, false), stored);
    std::vector<pr::HeaderRow> heads;
    std::vector<pr::GoodsRow> goods;
    for (stored.First(); !stored.Eof(); stored.Next()) {
        const std::int64_t kind = stored.FieldByName("TipRec").AsLargeInt();
        const std::int64_t no = stored.FieldByName("No").AsLargeInt();
        const std::string sud = stored.FieldByName("SUD").AsString();
        if (kind == pr::kHeader)
            heads.push_back(pr::HeaderRow::FromSud(kind, no, sud));
        else if (static_cast<int>(goods.size()) < kMaxRows)
            goods.push_back(pr::GoodsRow::FromSud(kind, no, sud));
    }
    if (heads.empty())
        return false;
    const pr::HeaderRow& h = heads.front();
    // A rate that is zero or negative counts as 1, which leaves the amounts as they are.
    const double rate = h.Rate() > 0 ? h.Rate() : 1;
    MakeHead(head);
    MakeRows(rows);
    // The rows with their tax base; the protocol's VAT spread over them by it.
    double base = 0;
    std::vector<double> bases;
    for (const auto& g : goods) {
        // Rounded before it is summed, so the total base equals the sum of the bases printed on
        // the rows.
        bases.push_back(Cents(g.Suma() * rate));
        base += bases.back();
    }
    // Taken from the header without applying the rate.
    const double vat = Cents(h.DDS());
    double spread = 0;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        const auto& g = goods[i];
        // The last row takes the remainder, so the shares add up to the VAT: 10.00 over three
        // equal bases gives 3.33, 3.33 and 10.00 - 6.66 = 3.34. With a total base of 0 the
        // division is skipped, the earlier rows get 0 and the last one the whole VAT.
        const double share = i + 1 == goods.size() ? Cents(vat - spread)
                                                   : (base != 0 ? Cents(vat * bases[i] / base) : 0);
        spread += share;
        const std::string mat = core::Trim(g.Mat_Usl());
        const std::string unit = core::Trim(g.Mrka1());
        // A unit without a name in DBKart.Mrka is printed by its code.
        const std::string unitName =
            Text(db, "SELECT TextS_Text FROM DBKart.Mrka WHERE Id = ?", unit);
        // Price and Value stay as the document states them; only the tax base is converted by the
        // rate.
        rows.AppendRecord(
            {data::Value(static_cast<int>(i) + 1), data::Value(mat),
             data::Value(Text(db, "SELECT Text_Text FROM DBKart.Mat WHERE Id = ?", mat)),
             data::Value(unitName.empty() ? unit : unitName), data::Value(g.Kol1()),
             data::Value(g.EdCena()), data::Value(g.Suma()), data::Value(bases[i]),
             data::Value(share)});
    }
    // The tax event falls back to the accounting date when the document date is empty; the Data
    // field below takes the document date alone and may stay empty.
    std::string eventDate = core::Trim(h.DocDate());
    if (eventDate.empty())
        eventDate = core::Trim(h.SchDate());
    // The comma appears only between two non-empty parts: city A and address B give "A, B", either
    // one alone stands without it.
    std::string supplierAddress = core::Trim(h.DostCity());
    if (!core::Trim(h.DostAddr()).empty())
        supplierAddress += (supplierAddress.empty() ? "" : ", ") + core::Trim(h.DostAddr());
    // Values go by position into the fields of MakeHead. The empty strings hold the places of
    // DostStrana and DostMol, so that the values after them reach their own fields.
    head.AppendRecord({data::Value(std::to_string(doc->Arh.Sar1)),
                       data::Value(Firm(db, "fboss_text")),
                       data::Value(eventDate),
                       data::Value(std::string()),
                       data::Value(core::Trim(h.DocDate())),
                       data::Value(core::Trim(h.ENDoc())),
                       data::Value(core::Trim(h.DostName())),
                       data::Value(Firm(db, "f_text")),
                       data::Value(supplierAddress),
                       data::Value(Firm(db, "faddr_text")),
                       data::Value(core::Trim(h.DostVatNo())),
                       data::Value(Firm(db, "f_dn")),
                       data::Value(core::Trim(h.DostBulstat())),
                       data::Value(Firm(db, "f_bulstat")),
                       data::Value(std::string()),
                       data::Value(Firm(db, "fboss_text")),
                       data::Value(core::Trim(h.Valuta())),
                       data::Value(vat),
                       data::Value(Cents(base + vat)),
                       data::Value(h.Sum()),
                       data::Value(rate)});
    // Set only after both tables are filled; on a false return the caller's strings stay
    // untouched.
    invoiceNumber = core::Trim(h.VopNFakt());
    invoiceDate = core::Trim(h.VopFaktData());
    return true;
}

void RegisterVatProtocolOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::PrnVOP_Protokol>(&PrnVOP_Protokol);
}

} // namespace vat
