// The marking of invoices to private persons and the completion from old purchase invoices,
// each in one transaction, the documents read one at a time.
#include "vat/maintenance/VatLedgerMaintenance.h"

#include <cstdint>
#include <exception>

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/DocumentStore.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "vat/posting/VatLedgerColumns.h"
#include "vat/posting/VatLedgerEditing.h"
#include "vat/posting/VatLedgerRows.h"

namespace vat {

namespace {

// The NED values that pick these document kinds in the SYS_VD and SYS_VR tables.
constexpr int kSalesInvoiceNed = 789;
constexpr int kPurchaseInvoiceNed = 725;
// The completion takes the purchase invoices of the years before this one, and appends ledger
// rows for those dated after the older ledger's last year.
constexpr int kFirstYearNotCompleted = 2006;
// Compared with the year of the head's SchDate, not with the year the document is filed under: a
// document of 2005 whose SchDate is in 2007 goes on to the ledger, one with a SchDate in 2006 does
// not.
constexpr int kLastOlderLedgerYear = 2006;
// The most unappended invoices a completion lists.
constexpr std::size_t kMaxUnappendedListed = 10000;

// Both procedures go through the archive first and then the daily array, building the table names
// from these values.
constexpr ledger::DocumentArray kArrays[] = {ledger::DocumentArray::Archive,
                                             ledger::DocumentArray::Daily};

namespace si = sales::invoice_rows;
namespace pi = purchases::invoice_rows;

// Empty when the trimmed text is no date. CompleteRegister then gives up, while AppendLedgerRow
// stores a null document date.
std::optional<std::string> IsoDate(const std::string& text) {
    const auto d = ledger::ParseDocumentDate(core::Trim(text));
    if (!d)
        return std::nullopt;
    return core::ToIsoDate(*d);
}

// Completes the invoice's row of F_Dost; false when its head does not read.
int CompleteRegister(data::Database& d, const pi::HeaderRow& h) {
    const auto schDate = IsoDate(h.SchDate());
    if (!schDate)
        return 0;
    double base = 0, vat = 0, total = 0, rate = 0;
    // Reading an amount can throw. Catching it here costs one invoice; letting it out would leave
    // CompleteFromOldPurchases before its Commit.
    try {
        base = h.Sum();
        vat = h.DDS();
        total = h.SumDDS();
        rate = h.Rate();
    } catch (const std::exception&) {
        return 0;
    }
    // Returns the number of rows updated, so Registers counts rows of F_Dost and not invoices: no
    // match adds 0, and two rows with the same supplier and invoice number add 2.
    return static_cast<int>(
        d.Execute("UPDATE DBSys.F_Dost SET DataSch = ?, Osnova = ?, DDS = ?, ObSuma = ?, Valuta ="
                  " ?, ValKurs = ? WHERE NDost = ? AND NDoc = ?",
                  {*schDate, base, vat, total, core::Copy(core::Trim(h.Valuta()), 1, 10), rate,
                   core::Trim(h.NDost()), core::Trim(h.NDoc())}));
}

// Appends the invoice's purchase ledger row; false when it could not be appended.
bool AppendLedgerRow(data::Session& db, const pi::HeaderRow& h, ledger::ArchiveNumbers arh,
                     int belStorno) {
    // The year and the VAT period of the new row both come from this date, so without it there is
    // no row.
    const auto schDate = ledger::ParseDocumentDate(core::Trim(h.SchDate()));
    if (!schDate)
        return false;
    // The VAT decides the columns. Base 100 with VAT 20 gives Dost_0 0, Dost_20 100 and Dost_DDS20
    // 20; base 100 with VAT 0 gives Dost_0 100 and zeros in the other two.
    double base = 0, vat = 0;
    try {
        base = h.Sum();
        vat = h.DDS();
    } catch (const std::exception&) {
        return false;
    }
    const auto docDate = IsoDate(h.DocDate());
    // A failure of the insert or of finding the period becomes false, so the caller can list the
    // invoice and go on with the next.
    try {
        db.Db().Execute(
            "INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, Klon, VidDoc, NDoc, DataDoc,"
            " Sar1, Sar2, Counter, IdCust, CustName, VidStok, FlagStorno, Dost_0, Dost_20,"
            " Dost_DDS20) VALUES (?, ?, ?, '0', '1', ?, ?, ?, ?, 0, ?, ?, ?, ?, ?, ?, ?)",
            {core::DecodeDate(*schDate).year, VatPeriodOf(db, *schDate), kPurchaseLedger,
             core::Copy(core::Trim(h.NDoc()), 1, 20),
             docDate ? data::Value(*docDate) : data::Value(), arh.Sar1, arh.Sar2,
             core::Copy(core::Trim(h.NDost()), 1, 20), core::Copy(core::Trim(h.DostName()), 1, 100),
             core::Copy(core::Trim(h.Description()), 1, 100), belStorno, vat != 0 ? 0.0 : base,
             vat != 0 ? base : 0.0, vat != 0 ? vat : 0.0});
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace

bool MarkPrivatePersonSales(data::Session& db, int Year, int Period, const std::string& Customer,
                            int* marked) {
    const std::string customer = core::Trim(Customer);
    // Both refusals come before the transaction begins, and marked is left as it was.
    if (customer.empty() || VatPeriodClosed(db, Year, Period))
        return false;
    data::Database& d = db.Db();
    // One transaction spans both arrays and is committed once, after the last document.
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    int count = 0;
    for (const auto array : kArrays) {
        auto st = d.Prepare("SELECT SAR1, SAR2, SARN, BelR, SUD FROM " +
                            ledger::ArrayTable(array, "SYS_VR") +
                            " WHERE Godina = ? AND Mesec = ? AND NED = ? AND BelR = ?");
        // Period serves as the month of the documents here and as the ledger period in the update
        // below. Only head rows are read, as the customer and the buyer's number are in the head.
        st.Bind({Year, Period, kSalesInvoiceNed, si::kHeader});
        while (st.Step()) {
            const si::HeaderRow h(st.ColumnInt(3), st.ColumnInt(2),
                                  ledger::SplitStoredValues(st.ColumnText(4)));
            const std::string egn = core::Trim(h.PoluEGN());
            // The customer is inside the stored values, not in a column, so it is compared here
            // and not in the query. A blank buyer number is passed over, which leaves the VATIN
            // already in the ledger untouched.
            if (core::Trim(h.CustId()) != customer || egn.empty())
                continue;
            // The invoice's row by its archive numbers, whatever its branch or kind.
            count += static_cast<int>(
                d.Execute("UPDATE DBSys.DDSPROD_EURO SET VATIN = ?, SFL = 1 WHERE Godina = ? AND"
                          " Period = ? AND Vid = ? AND Sar1 = ? AND Sar2 = ?",
                          {core::Copy(egn, 1, 20), Year, Period, kSalesLedger, st.ColumnInt(0),
                           st.ColumnInt(1)}));
        }
    }
    tx.Commit();
    // Set only after the commit. Finding nothing to mark still returns true, with 0.
    if (marked != nullptr)
        *marked = count;
    return true;
}

OldPurchasesResult CompleteFromOldPurchases(data::Session& db) {
    OldPurchasesResult result;
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    for (const auto array : kArrays) {
        const std::string vd = ledger::ArrayTable(array, "SYS_VD");
        const std::string vr = ledger::ArrayTable(array, "SYS_VR");
        // The join attaches to each document that is not reversed its head row. The order by year,
        // month and archive numbers also fixes the order in which unappended invoices are listed,
        // within each array.
        auto st = d.Prepare("SELECT d.SAR1, d.SAR2, d.BelStorno, r.SARN, r.BelR, r.SUD FROM " + vd +
                            " d JOIN " + vr +
                            " r ON r.Godina = d.Godina AND r.Mesec = d.Mesec AND r.NED = d.NED AND"
                            " r.SAR1 = d.SAR1 AND r.SAR2 = d.SAR2 WHERE d.NED = ? AND d.Godina < ?"
                            " AND d.BelStorno = 0 AND r.BelR = ? ORDER BY d.Godina, d.Mesec,"
                            " d.SAR1, d.SAR2, r.SARN");
        st.Bind({kPurchaseInvoiceNed, kFirstYearNotCompleted, pi::kHeader});
        while (st.Step()) {
            const ledger::ArchiveNumbers arh{st.ColumnInt(0), st.ColumnInt(1)};
            const int belStorno = static_cast<int>(st.ColumnInt(2));
            const auto values = ledger::SplitStoredValues(st.ColumnText(5));
            const pi::HeaderRow h(st.ColumnInt(4), st.ColumnInt(3), values);
            // The number of stored values decides how far a head is used: with 5 it is passed
            // over, with 8 to 28 it completes only the register, and from 29 on it may also give a
            // ledger row.
            if (values.size() >= 8)
                result.Registers += CompleteRegister(d, h);
            if (values.size() < 29)
                continue;
            const auto schDate = ledger::ParseDocumentDate(core::Trim(h.SchDate()));
            if (!schDate || core::DecodeDate(*schDate).year <= kLastOlderLedgerYear)
                continue;
            // The archive numbers alone decide whether the document is already in the ledger. A
            // second run therefore finds the rows of the first and does not append them again.
            if (!d.QueryValue("SELECT 1 FROM DBSys.DDSPROD_EURO WHERE Sar1 = ? AND Sar2 = ?",
                              {arh.Sar1, arh.Sar2})
                     .IsNull())
                continue;
            if (AppendLedgerRow(db, h, arh, belStorno))
                ++result.Rows;
            else if (result.Unappended.size() < kMaxUnappendedListed)
                result.Unappended.push_back({core::Trim(h.NDoc()), core::Trim(h.DocDate()),
                                             core::Trim(h.NDost()), core::Trim(h.DostName())});
        }
    }
    // Invoices that could not be appended do not cancel the rest: what was completed before and
    // after them is committed.
    tx.Commit();
    return result;
}

namespace {

// The first two numbers are common to both operations; the third is the right of the marking or of
// the completion. An administrator needs neither.
constexpr int kMenu1 = 2, kMenu2 = 810, kMarking = 995, kCompletion = 996;

bool ObrabHalvedorne(const server::CallContext&, server::FirmSession& firm,
                     const std::int32_t& Godina, const std::int32_t& NPer,
                     const std::string& NDost) {
    if (!firm.IsAdmin() && !firm.HasRight(kMenu1, kMenu2, kMarking)) {
        firm.LogEvent("ObrabHalvedorneRefused", "без права за обработката");
        return false;
    }
    const std::string what = std::to_string(Godina) + "/" + std::to_string(NPer) + ", " + NDost;
    int marked = 0;
    try {
        // The writer is taken only once the right is confirmed, and it lives inside the try block,
        // so it is released before the success event is logged.
        auto writer = firm.TakeWriter();
        if (!MarkPrivatePersonSales(writer->Data(), Godina, NPer, NDost, &marked)) {
            firm.LogEvent("ObrabHalvedorneRefused", what);
            return false;
        }
    } catch (const std::exception& e) {
        // The client gets the same false for a missing right, a blank customer, a closed period
        // and an error; only the log tells them apart.
        firm.Log("ObrabHalvedorne", what + ": " + e.what());
        return false;
    }
    firm.LogEvent("ObrabHalvedorne", what + ", маркирани " + std::to_string(marked));
    return true;
}

bool CompleteVatFromOldPurchases(const server::CallContext&, server::FirmSession& firm,
                                 std::int32_t& Registers, std::int32_t& Rows,
                                 data::Bytes& ResStream, std::int64_t& ResSize) {
    // The outputs are reset before the first possible return, so a refused or failed call gives
    // zeros and an empty stream.
    Registers = 0;
    Rows = 0;
    ResStream.clear();
    ResSize = 0;
    if (!firm.IsAdmin() && !firm.HasRight(kMenu1, kMenu2, kCompletion)) {
        firm.LogEvent("CompleteVatFromOldPurchasesRefused", "без права за обработката");
        return false;
    }
    OldPurchasesResult result;
    try {
        auto writer = firm.TakeWriter();
        result = CompleteFromOldPurchases(writer->Data());
    } catch (const std::exception& e) {
        firm.Log("CompleteVatFromOldPurchases", e.what());
        return false;
    }
    Registers = result.Registers;
    Rows = result.Rows;
    data::MemTable rows;
    // AppendRecord fills the fields by position, so its values must keep the order of these names.
    // With nothing unappended the client still receives a dataset, with its fields and no records.
    for (const char* name : {"NDoc", "DataDoc", "NDost", "DostName"})
        rows.AddFieldDef(name, data::FieldType::String, 120);
    rows.CreateDataSet();
    for (const auto& u : result.Unappended)
        rows.AppendRecord({u.NDoc, u.DocDate, u.NDost, u.DostName});
    ResStream = data::SaveDataSetToBytes(rows);
    ResSize = static_cast<std::int64_t>(ResStream.size());
    firm.LogEvent("CompleteVatFromOldPurchases",
                  "регистри " + std::to_string(Registers) + ", редове " + std::to_string(Rows) +
                      ", неприети " + std::to_string(result.Unappended.size()));
    return true;
}

} // namespace

void RegisterVatMaintenanceOperations(server::TServerMethods1Registry& registry) {
    // The handlers are local to this source file, so the server can reach them only through this
    // registration.
    registry.Register<server::TServerMethods1Ops::ObrabHalvedorne>(&ObrabHalvedorne);
    registry.Register<server::TServerMethods1Ops::CompleteVatFromOldPurchases>(
        &CompleteVatFromOldPurchases);
}

} // namespace vat
