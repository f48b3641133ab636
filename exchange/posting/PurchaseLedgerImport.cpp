// The revenue agency's purchase ledger on the server: one prepared insert by column names for
// every row, the period's old rows deleted first when asked, all in one transaction on the
// firm's writer.
#include "exchange/posting/PurchaseLedgerImport.h"

#include <unordered_map>

#include "platform/core/Error.h"
#include "platform/core/Refusal.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/WriterTransaction.h"

namespace exchange {

namespace purchase_ledger_import {

// Takes ledger rows sent as a byte stream and stores them in DBSys.DDSPROD_EURO, all of them or
// none. ImportPurchaseLedgerRows checks the right, decodes the stream, opens the writer
// transaction and commits after WritePurchaseLedgerRows has returned; an exception on the way
// skips the commit. PurchaseLedgerTable and PurchaseLedgerRows are the two ends of the stream and
// have to agree on the field names. kColumns, InsertStatement and RowValues share one column
// order. Delete, count and insert use the same Vid, so other ledger kinds of the period are left
// alone.
constexpr const char* kTextImport = "TFTPImport_Frm.TextImport";

// Positions 1-42 of the agency's row in the ledger table's order; the row's values beyond them
// have no column in the table.
const std::vector<std::string> kColumns = {
    "Godina",      "Period",       "Vid",           "Klon",         "VidDoc",       "NDoc",
    "Sar1",        "Sar2",         "Counter",       "DataDoc",      "IdCust",       "CustName",
    "VidStok",     "RNom",         "ObDanOsn",      "ObDDS",        "DanOsn20",     "DDS20",
    "DanOsnVOP",   "DanOsn82",     "DDSVop82",      "DDSDr",        "DanOsn7",      "DDS7",
    "DanOsn_Gl3",  "DanOsnVod",    "DanOsn_Chl140", "DanOsn_Chl22", "DanOsn_Chl69", "DanOsn_VOP",
    "DanOsn_3Str", "Dost_0",       "Dost_20",       "Dost_DDS20",   "Dost_Ch",      "Dost_DDSCh",
    "Dost_GodKor", "Dost_3Strana", "FlagStorno",    "Star1",        "Star2",        "Dost_163a"};

// Names and marks grow in the same loop, so the mark ?i+1 belongs to kColumns[i]: Godina is ?1,
// Period ?2, and the last of the 42, Dost_163a, is ?42. Adding a column to kColumns extends the
// statement by itself, but the indexes in RowValues must then be moved by hand.
std::string InsertStatement() {
    std::string names, marks;
    for (std::size_t i = 0; i < kColumns.size(); ++i) {
        names += (i ? ", " : "") + kColumns[i];
        marks += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    return "INSERT INTO DBSys.DDSPROD_EURO (" + names + ") VALUES (" + marks + ")";
}

// Month 1 to 12 of a four-digit year from 1900. It guards both the period of the call and the
// period of each row.
bool ValidPeriod(int godina, int period) {
    return godina >= 1900 && godina <= 9999 && period >= 1 && period <= 12;
}

// The row's values in the order of kColumns.
std::vector<data::Value> RowValues(const PurchaseLedgerRow& r, const std::string& supplier,
                                   std::int64_t rnom) {
    // Columns not set below go in as 0 and not as null, for example Sar1 (index 6) and Counter
    // (index 8). The vector has the length of kColumns, so its size always fits the marks of the
    // insert.
    std::vector<data::Value> v(kColumns.size(), data::Value(std::int64_t{0}));
    v[0] = data::Value(std::int64_t{r.Godina});
    v[1] = data::Value(std::int64_t{r.Period});
    v[2] = data::Value(std::int64_t{kImportedLedgerVid});
    v[3] = data::Value(std::string("0"));
    v[4] = data::Value(r.VidDoc);
    v[5] = data::Value(r.NDoc);
    // A document without a date is stored with a null, not with an empty text.
    v[9] = r.DataDoc.empty() ? data::Value() : data::Value(r.DataDoc);
    v[10] = data::Value(supplier);
    v[11] = data::Value(r.CustName);
    v[12] = data::Value(r.VidStok);
    v[13] = data::Value(rnom);
    v[31] = data::Value(r.Field14); // Dost_0
    v[32] = data::Value(r.Base);    // Dost_20
    v[33] = data::Value(r.Vat);     // Dost_DDS20
    v[41] = data::Value(std::string("0"));
    return v;
}

// The customers whose VAT number begins with "BG", by that number in capitals: read once, so that
// a file of many rows asks the catalogue once; of two cards with one number the lowest wins.
std::unordered_map<std::string, std::string> SuppliersByVatNumber(data::Database& d) {
    std::unordered_map<std::string, std::string> out;
    // The order by Id matters: emplace keeps the first entry of a key and ignores later ones, so
    // without it the winner among cards with one number would be left to chance. The keys are put
    // in capitals here and the lookup does the same to its own text.
    auto st = d.Prepare("SELECT DanN, Id FROM DBKart.Klienty WHERE upper(substr(DanN, 1, 2)) = "
                        "'BG' ORDER BY Id");
    while (st.Step())
        out.emplace(core::UpperCase(st.ColumnText(0)), st.ColumnText(1));
    return out;
}

std::string LineText(const PurchaseLedgerRow& r) {
    return "ред " + std::to_string(r.Line);
}

} // namespace purchase_ledger_import

using namespace purchase_ledger_import;

// Pads or shortens to ten characters. With Shorten "0000012345678" (13) loses three zeros and
// becomes "0012345678"; "123" becomes "0000000123" and an empty number ten zeros. Stripping stops
// at the first other character, so "12345678901" comes back with its eleven characters, and
// WritePurchaseLedgerRows refuses such a number.
std::string LedgerDocumentNumber(const std::string& number, bool Shorten) {
    std::string n = number;
    if (Shorten)
        while (core::Length(n) > 10 && (n[0] == ' ' || n[0] == '0'))
            n.erase(0, 1);
    const int length = core::Length(n);
    if (length < 10)
        n.insert(0, static_cast<std::size_t>(10 - length), '0');
    return n;
}

const std::vector<std::string>& PurchaseLedgerColumns() {
    return kColumns;
}

// AppendRecord takes its values by position, so their order must follow the AddFieldDef calls.
// PurchaseLedgerRows reads the fields back by name, so a renamed field has to be changed there
// too.
std::unique_ptr<data::MemTable> PurchaseLedgerTable(const std::vector<PurchaseLedgerRow>& rows) {
    auto t = std::make_unique<data::MemTable>();
    using data::FieldType;
    t->AddFieldDef("Line", FieldType::Integer);
    t->AddFieldDef("Godina", FieldType::Integer);
    t->AddFieldDef("Period", FieldType::Integer);
    t->AddFieldDef("VatNumber", FieldType::String, 20);
    t->AddFieldDef("CustName", FieldType::String, 100);
    t->AddFieldDef("VidDoc", FieldType::String, 10);
    t->AddFieldDef("NDoc", FieldType::String, 40);
    t->AddFieldDef("DataDoc", FieldType::String, 10);
    t->AddFieldDef("VidStok", FieldType::String, 100);
    t->AddFieldDef("Base", FieldType::Float);
    t->AddFieldDef("Vat", FieldType::Float);
    t->AddFieldDef("Field14", FieldType::Float);
    t->AddFieldDef("Field15", FieldType::Float);
    t->CreateDataSet();
    for (const PurchaseLedgerRow& r : rows)
        t->AppendRecord({std::int64_t{r.Line}, std::int64_t{r.Godina}, std::int64_t{r.Period},
                         r.VatNumber, r.CustName, r.VidDoc, r.NDoc, r.DataDoc, r.VidStok, r.Base,
                         r.Vat, r.Field14, r.Field15});
    t->First();
    return t;
}

// Reads from the first record whatever the current position, and leaves the cursor of the caller's
// table at the end.
std::vector<PurchaseLedgerRow> PurchaseLedgerRows(const data::DataSet& table) {
    auto& t = const_cast<data::DataSet&>(table);
    std::vector<PurchaseLedgerRow> out;
    for (t.First(); !t.Eof(); t.Next()) {
        // Tested before the row is added: exactly kMaxLedgerRows rows pass, and the next one
        // throws.
        if (static_cast<int>(out.size()) >= kMaxLedgerRows)
            throw core::Error("Файлът има повече от " + std::to_string(kMaxLedgerRows) + " реда!");
        PurchaseLedgerRow r;
        r.Line = static_cast<int>(t.FieldByName("Line").AsInteger());
        r.Godina = static_cast<int>(t.FieldByName("Godina").AsInteger());
        r.Period = static_cast<int>(t.FieldByName("Period").AsInteger());
        r.VatNumber = t.FieldByName("VatNumber").AsString();
        r.CustName = t.FieldByName("CustName").AsString();
        r.VidDoc = t.FieldByName("VidDoc").AsString();
        r.NDoc = t.FieldByName("NDoc").AsString();
        r.DataDoc = t.FieldByName("DataDoc").AsString();
        r.VidStok = t.FieldByName("VidStok").AsString();
        r.Base = t.FieldByName("Base").AsFloat();
        r.Vat = t.FieldByName("Vat").AsFloat();
        r.Field14 = t.FieldByName("Field14").AsFloat();
        r.Field15 = t.FieldByName("Field15").AsFloat();
        out.push_back(std::move(r));
    }
    return out;
}

// COUNT(*) gives one row even when nothing matches, so a period without imported rows answers 0.
std::int64_t CountImportedLedgerRows(data::Session& db, int Godina, int Period) {
    return db.Db()
        .QueryValue("SELECT COUNT(*) FROM DBSys.DDSPROD_EURO WHERE Godina = ? AND Period = ? AND "
                    "Vid = ?",
                    {data::Value(std::int64_t{Godina}), data::Value(std::int64_t{Period}),
                     data::Value(std::int64_t{kImportedLedgerVid})})
        .AsInteger();
}

// Rows are checked one by one between the inserts, so a refusal at the fifth row comes after the
// delete and four inserts. This function undoes nothing itself, which is why it must run inside a
// transaction of the caller.
std::int64_t WritePurchaseLedgerRows(data::Session& db, int Godina, int Period, bool Replace,
                                     const std::vector<PurchaseLedgerRow>& rows) {
    // Comes before the delete, so a bad period is refused with the table still untouched.
    if (!ValidPeriod(Godina, Period))
        throw core::RefusalError("Невалиден данъчен период: " + std::to_string(Period) + " - " +
                                 std::to_string(Godina));
    data::Database& d = db.Db();
    // The period of the call chooses what is deleted; the period stored with a row is the row's
    // own.
    if (Replace)
        d.Execute("DELETE FROM DBSys.DDSPROD_EURO WHERE Godina = ? AND Period = ? AND Vid = ?",
                  {data::Value(std::int64_t{Godina}), data::Value(std::int64_t{Period}),
                   data::Value(std::int64_t{kImportedLedgerVid})});
    const std::unordered_map<std::string, std::string> suppliers = SuppliersByVatNumber(d);
    // Tries the number with both prefixes: "123456789" is looked up as "BG123456789", then as "BG
    // 123456789". Without a match the number itself is returned as it came and goes into IdCust.
    const auto supplierOf = [&suppliers](const std::string& vat) {
        for (const char* prefix : {"BG", "BG "})
            if (const auto it = suppliers.find(core::UpperCase(prefix + vat));
                it != suppliers.end())
                return it->second;
        return vat;
    };
    auto insert = d.Prepare(InsertStatement());
    std::int64_t written = 0;
    for (const PurchaseLedgerRow& r : rows) {
        // The row's own period is tested as well, since that is the one RowValues stores.
        if (!ValidPeriod(r.Godina, r.Period))
            throw core::RefusalError("Невалиден период на " + LineText(r) + ": " +
                                     std::to_string(r.Godina) + std::to_string(r.Period));
        // A longer number is refused, not cut, because two cut numbers could become the same.
        if (core::Length(r.NDoc) > 10)
            throw core::RefusalError("Номерът на документа на " + LineText(r) +
                                     " е по-дълъг от 10 знака: " + r.NDoc);
        const std::string id = supplierOf(r.VatNumber);
        // The statement is prepared once for the whole loop and has to be reset before new values
        // are bound.
        insert.Reset();
        // RNom is the count so far plus one: the first row gets 1, the third gets 3.
        insert.Bind(RowValues(r, id, written + 1));
        // The new exception leaves the loop, so one failed insert ends the whole import. Its text
        // gives the document and the line of the file, which the user can look up.
        try {
            insert.Run();
        } catch (const data::DatabaseError&) {
            throw core::RefusalError("Документ " + r.NDoc + " (вид " + r.VidDoc + ") на " +
                                     LineText(r) +
                                     " се повтаря в дневника за периода: нищо не е импортирано!");
        }
        ++written;
    }
    return written;
}

namespace purchase_ledger_import {

// Passes an administrator or a holder of right 1/805/849. The refusal is logged before the throw,
// since nothing after it would run.
void CheckImportRight(server::FirmSession& firm) {
    if (!firm.IsAdmin() && !firm.HasRight(1, 805, 849)) {
        firm.LogEvent("PurchaseLedgerImportRefused", "без права за импорт на данни");
        throw core::Error("Нямате право на \"849. Импорт на данни\": дневникът не е импортиран!");
    }
}

// The right is checked first, before time is spent on decoding the stream.
bool ImportPurchaseLedgerRows(const server::CallContext&, server::FirmSession& firm,
                              const std::int32_t& Godina, const std::int32_t& Period,
                              const bool& Replace, const data::Bytes& Rows, const std::int64_t&,
                              std::int64_t& Written) {
    Written = 0;
    CheckImportRight(firm);
    data::MemTable in;
    data::LoadDataSetFromBytes(Rows, in);
    // The rows are decoded and counted before the transaction opens, so an unreadable or too long
    // stream fails without occupying the firm's writer.
    const std::vector<PurchaseLedgerRow> rows = PurchaseLedgerRows(in);
    server::WriterTransaction tx(firm);
    Written = WritePurchaseLedgerRows(tx.Data(), Godina, Period, Replace, rows);
    // Reached when no row was refused; the delete and the inserts take effect together.
    tx.Commit();
    return true;
}

// Reads through the firm's ordinary session, with no writer transaction. It tests no right itself;
// that is given at registration.
bool CountPurchaseLedgerRows(const server::CallContext&, server::FirmSession& firm,
                             const std::int32_t& Godina, const std::int32_t& Period,
                             std::int64_t& Count) {
    Count = CountImportedLedgerRows(firm.Data(), Godina, Period);
    return true;
}

} // namespace purchase_ledger_import

using namespace purchase_ledger_import;

void RegisterPurchaseLedgerImport(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // Registered without rights because the handler calls CheckImportRight itself; the count below
    // relies on the rights passed with it.
    registry.Register<op::ImportPurchaseLedgerRows>(&ImportPurchaseLedgerRows);
    registry.Register<op::CountPurchaseLedgerRows>(&CountPurchaseLedgerRows,
                                                   server::RightsOfFeatures({kTextImport}));
}

} // namespace exchange
