// The VAT ledger rows written, reversed and removed with their documents.
#include "vat/posting/VatLedgerRows.h"

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/RowView.h"
#include "platform/data/Session.h"
#include "vat/posting/VatRecordRowViews.h"

namespace vat {

namespace {

namespace vr = vat_record_rows;
using F = vr::VatRecordRow::Field;
using ledger::DocumentError;

// The years a record may be dated in: from the first VAT law on, within the dates the program
// keeps.
constexpr int kFirstVatYear = 1994;
constexpr int kLastVatYear = 2099;

// A text of the record bounded to its column's width, in characters.
std::string Bounded(const std::string& text, int width) {
    return core::Copy(core::Trim(text), 1, width);
}

double Amount(const vr::VatRecordRow& v, data::RowField f) {
    const double x = core::ParseAmount(core::Trim(v.ValueText(f)));
    if (x == core::kNotANumber || !std::isfinite(x) || std::fabs(x) >= data::kMaxRowNumber)
        throw DocumentError(InvalidRecordLine(static_cast<int>(f.Pos)));
    return x;
}

// What the writer takes from a record, checked.
struct Record {
    std::int64_t RowNo = 0; // the document row that holds the record
    core::DateTime SchDate{};
    int Year = 0;
    int Period = 0;
    int Ledger = 0;
    double Base = 0, Vat = 0, Total = 0, Excise = 0;
    double EcoTax = 0; // the eco-tax due on a sale
    std::vector<BasisEntry> Entries;
};

Record ReadRecord(data::Session& db, const ledger::DocumentRow& row) {
    const vr::VatRecordRow v(row.TipRec, row.No, row.Values);
    Record r;
    r.RowNo = row.No;
    const auto date = ledger::ParseDocumentDate(core::Trim(v.SchDate()));
    if (!date || core::DecodeDate(*date).year < kFirstVatYear ||
        core::DecodeDate(*date).year > kLastVatYear)
        throw DocumentError(InvalidRecordLine(static_cast<int>(F::SchDate.Pos)));
    r.SchDate = *date;
    r.Year = core::DecodeDate(*date).year;
    const std::string ledger = core::Trim(v.Ledger());
    if (ledger != "1" && ledger != "2" && ledger != "3")
        throw DocumentError(InvalidRecordLine(static_cast<int>(F::Ledger.Pos)));
    r.Ledger = ledger == "1" ? kSalesLedger : ledger == "2" ? kPurchaseLedger : kBothLedgers;
    r.Base = Amount(v, F::Base);
    r.Vat = Amount(v, F::Vat);
    r.Total = Amount(v, F::Total);
    r.Excise = Amount(v, F::Excise);
    // Only a sale carries the eco-tax; other records leave the line empty or use it otherwise.
    if (r.Ledger != kPurchaseLedger && !core::Trim(v.EcoTax()).empty())
        r.EcoTax = Amount(v, F::EcoTax);
    const auto entries = v.EntryLines();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A record may leave a line empty before its entries.
        if (core::Trim(entries[i]).empty())
            continue;
        const auto e = ParseBasisEntry(entries[i]);
        if (!e)
            throw DocumentError(
                InvalidRecordLine(static_cast<int>(vr::VatRecordRow::kSize + 1 + i)));
        r.Entries.push_back(*e);
    }
    // The period the record names, else the VAT period of its date.
    const auto period = core::TryStrToInt(core::Trim(v.Period()));
    r.Period = period && *period >= 1 && *period <= 12 ? *period : VatPeriodOf(db, *date);
    return r;
}

// Setting (4, 802, 700, 3): the firm is registered for VAT.
bool FirmVatRegistered(data::Session& db) {
    const auto v = ReadIfTablePresent(db, "DBSys", "ASYS",
                                      "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = "
                                      "802 AND Nomer = 700 AND VidNastr = 3",
                                      {});
    if (v.IsNull())
        return false;
    const std::string text = core::Trim(v.AsString());
    return text == "1" || core::SameText(text, "TRUE");
}

// The basis of the whole of an older record, and of an entry without one (the invoices' lines
// of a registered firm leave it empty): 0 with VAT; without VAT 10 in the sales ledger, 1 in the
// purchase ledger.
std::string DefaultBasis(const Record& r, double vat) {
    return vat != 0 ? "0" : (r.Ledger == kSalesLedger ? "10" : "1");
}

// The entries of a record; an older record without any is one of the whole base and VAT.
std::vector<BasisEntry> EntriesOf(const Record& r) {
    if (r.Entries.empty())
        return {{DefaultBasis(r, r.Vat), r.Base, r.Vat}};
    std::vector<BasisEntry> entries = r.Entries;
    for (BasisEntry& e : entries)
        if (e.Code.empty())
            e.Code = DefaultBasis(r, e.Vat);
    return entries;
}

LedgerAmounts AmountsOf(data::Session& db, const Record& r, double rate, int decimals) {
    LedgerAmounts a;
    for (const BasisEntry& e : EntriesOf(r)) {
        if (ApplyBasisEntry(a, r.Ledger,
                            LevaEntry(e, EntryPercent(db, r.Ledger, e), rate, decimals)))
            continue;
        // An entry the ledger has no column for would lose its base or its tax. A firm not
        // registered for VAT files no return: its entries go to no column.
        if (!FirmVatRegistered(db))
            continue;
        throw DocumentError(UnknownBasis(e.Code, r.RowNo));
    }
    if (r.Ledger == kSalesLedger)
        SetSalesTotals(a);
    for (double& x : a.Values)
        x = RoundAmount(x, decimals);
    return a;
}

// Whether the row is one the type's ledger row is written from.
bool GoesIntoLedger(const ledger::DocumentType& type, const ledger::DocumentRow& row) {
    if (row.TipRec != type.VatRowKind)
        return false;
    return !type.VatClosingRowOnly ||
           core::Trim(vr::VatRecordRow(row.TipRec, row.No, row.Values).Zero30()) == "1";
}

double RateOf(const ledger::BuiltDocument& built) {
    return built.Head.VKurs > 0 ? built.Head.VKurs : 1;
}

data::Value IsoDateOrNull(const std::string& text) {
    const auto d = ledger::ParseDocumentDate(core::Trim(text));
    return d ? data::Value(core::ToIsoDate(*d)) : data::Value();
}

// The record's whole tax base, VAT, total and eco-tax in leva. The eco-tax is figured from the
// rates in leva and is not converted.
struct RecordTotals {
    double Base = 0, Vat = 0, Total = 0, EcoTax = 0;
};
RecordTotals TotalsOf(const Record& r, double rate, int decimals) {
    const double percent = r.Base != 0 ? RoundAmount(r.Vat / r.Base * 100, 2) : 0;
    const BasisEntry leva = LevaEntry({"0", r.Base, r.Vat}, percent, rate, decimals);
    const double k = rate > 0 ? rate : 1;
    return {leva.Base, leva.Vat, RoundAmount(r.Total * k, decimals),
            RoundAmount(r.EcoTax, decimals)};
}

// The columns of DDSPROD_EURO in table order: positions 0-40, Dost_163a, then the columns
// addressed by name only, the row's totals last.
constexpr const char* kTotalColumns[] = {"PazSum", "DDSSum", "ObSum", "EkoTaxa"};
constexpr std::size_t kFirstTotal = kLedgerColumnCount + 3;

std::vector<std::string> CurrentColumns() {
    std::vector<std::string> cols;
    for (const auto& c : kLedgerColumns)
        cols.emplace_back(c.Field);
    cols.insert(cols.end(), {"DDSRejim", "VATIN", "SFL"});
    cols.insert(cols.end(), std::begin(kTotalColumns), std::end(kTotalColumns));
    return cols;
}

// The columns a storno row carries with the opposite sign.
bool IsAmountColumn(std::size_t i) {
    const int c = static_cast<int>(i);
    return (c >= kFirstSalesAmount && c <= kLastPurchaseAmount) || i >= kFirstTotal;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : ", ") + p;
    return out;
}

std::string Marks(std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i)
        out += i ? ", ?" : "?";
    return out;
}

// The values of a current ledger row in CurrentColumns order.
std::vector<data::Value> CurrentRowValues(const ledger::DocumentRow& row, const Record& r,
                                          const LedgerAmounts& a, const RecordTotals& t,
                                          const ledger::StoredDocument& stored) {
    const vr::VatRecordRow v(row.TipRec, row.No, row.Values);
    const std::string branch = core::Trim(v.Branch());
    const std::string custId = Bounded(v.CustId(), 20);
    std::vector<data::Value> values(kLedgerColumnCount);
    values[kGodina] = r.Year;
    values[kPeriod] = r.Period;
    values[kVid] = r.Ledger;
    values[kKlon] = branch.empty() ? std::string("0") : Bounded(branch, 10);
    values[kVidDoc] = Bounded(v.DocKind(), 10);
    values[kNDoc] = Bounded(v.NDoc(), 20);
    values[kSar1] = stored.Arh.Sar1;
    values[kSar2] = stored.Arh.Sar2;
    values[kCounter] = core::TryStrToInt(core::Trim(v.Counter())).value_or(0);
    values[kDataDoc] = IsoDateOrNull(v.DocDate());
    values[kIdCust] = custId;
    values[kCustName] = Bounded(v.CustName(), 100);
    values[kVidStok] = Bounded(v.Operation(), 100);
    values[kRNom] = data::Value();
    for (int c = kFirstSalesAmount; c <= kLastPurchaseAmount; ++c)
        values[static_cast<std::size_t>(c)] = a[static_cast<LedgerColumn>(c)];
    values[kFlagStorno] = kOrdinaryRow;
    values[kStar1] = 0;
    values[kStar2] = 0;
    values[kDost_163a] = a.Dost163a.empty() ? data::Value() : data::Value(a.Dost163a);
    values.emplace_back(core::TryStrToInt(core::Trim(v.Regime())).value_or(0));
    values.emplace_back(Bounded(v.CustVatNo(), 20));
    values.emplace_back(custId == "0" ? 1 : 0);
    values.insert(values.end(),
                  {t.Base, t.Vat, t.Total, r.Ledger == kSalesLedger ? t.EcoTax : 0.0});
    return values;
}

// The values of the row of a record placed in its ledger.
std::vector<data::Value> RecordRowValues(data::Session& db, const ledger::DocumentRow& row,
                                         const Record& r, double rate, int decimals,
                                         const ledger::StoredDocument& stored) {
    return CurrentRowValues(row, r, AmountsOf(db, r, rate, decimals), TotalsOf(r, rate, decimals),
                            stored);
}

void InsertCurrentRow(data::Session& db, const std::vector<data::Value>& values) {
    auto& d = db.Db();
    if (!d.QueryValue("SELECT 1 FROM DBSys.DDSPROD_EURO WHERE Godina = ? AND Period = ? AND Vid = "
                      "? AND Klon = ? AND VidDoc = ? AND NDoc = ? AND Sar1 = ? AND Sar2 = ?",
                      {values[kGodina], values[kPeriod], values[kVid], values[kKlon],
                       values[kVidDoc], values[kNDoc], values[kSar1], values[kSar2]})
             .IsNull())
        throw DocumentError("Документът вече има ред в дневника по ДДС");
    const auto cols = CurrentColumns();
    d.Execute("INSERT INTO DBSys.DDSPROD_EURO (" + Joined(cols) + ") VALUES (" +
                  Marks(cols.size()) + ")",
              values);
}

void WriteCurrentRow(data::Session& db, const ledger::DocumentRow& row, const Record& r,
                     double rate, int decimals, const ledger::StoredDocument& stored) {
    InsertCurrentRow(db, RecordRowValues(db, row, r, rate, decimals, stored));
}

std::int64_t NextOlderNumber(data::Session& db, int year, int period, int kind) {
    return db.Db()
               .QueryValue("SELECT COALESCE(MAX(No), 0) FROM DBSys.S_DDDS WHERE Godina = ? AND "
                           "NPeriod = ? AND WReg = ?",
                           {year, period, kind})
               .AsLargeInt() +
           1;
}

void WriteOlderRow(data::Session& db, const ledger::DocumentRow& row, const Record& r, double rate,
                   int decimals, const ledger::StoredDocument& stored) {
    const vr::VatRecordRow v(row.TipRec, row.No, row.Values);
    // The deal's code names the ledger: 1 to 9 the sales ledger, 11 to 20 the purchase ledger.
    const auto deal = core::TryStrToInt(core::Trim(v.Deal()));
    int kind = 0;
    if (deal && *deal >= 1 && *deal <= 9)
        kind = kSalesLedger;
    else if (deal && *deal >= 11 && *deal <= 20)
        kind = kPurchaseLedger;
    else
        throw DocumentError(InvalidRecordLine(static_cast<int>(F::Deal.Pos)));
    const RecordTotals t = TotalsOf(r, rate, decimals);
    const double k = rate > 0 ? rate : 1;
    const std::string custId = Bounded(v.CustId(), 20);
    db.Db().Execute(
        "INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, SAR1, SAR2, "
        "NOKL, Klient, DNo, PredmSd, WSd, OBSum, Akciz, DDSSum, PazSum, EkoTaxa, FlagStorno) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
        {r.Year, r.Period, kind, NextOlderNumber(db, r.Year, r.Period, kind),
         core::TryStrToInt(core::Trim(v.DocKind())).value_or(0), Bounded(v.NDoc(), 20),
         IsoDateOrNull(v.DocDate()), stored.Arh.Sar1, stored.Arh.Sar2, custId,
         Bounded(custId + " " + core::Trim(v.CustName()), 120), Bounded(v.CustVatNo(), 20),
         Bounded(v.Operation(), 100), *deal, t.Total, RoundAmount(r.Excise * k, decimals), t.Vat,
         t.Base, kind == kSalesLedger ? t.EcoTax : 0.0});
}

void WriteCurrentStornoRows(data::Session& db, const ledger::StoredDocument& original,
                            const ledger::StoredDocument& reversal) {
    const auto year = core::DecodeDate(reversal.DataSch).year;
    const int period = VatPeriodOf(db, reversal.DataSch);
    const auto cols = CurrentColumns();
    std::vector<std::string> select;
    std::vector<data::Value> params;
    for (std::size_t i = 0; i < cols.size(); ++i) {
        const int c = static_cast<int>(i);
        if (c == kGodina || c == kPeriod) {
            select.emplace_back("?");
            params.emplace_back(static_cast<std::int64_t>(c == kGodina ? year : period));
        } else if (c == kSar1 || c == kSar2) {
            select.emplace_back("?");
            params.emplace_back(c == kSar1 ? reversal.Arh.Sar1 : reversal.Arh.Sar2);
        } else if (c == kRNom) {
            select.emplace_back("NULL");
        } else if (IsAmountColumn(i)) {
            select.emplace_back("-" + cols[i]);
        } else if (c == kFlagStorno) {
            select.emplace_back(std::to_string(kStornoRow));
        } else if (c == kStar1) {
            select.emplace_back("Sar1");
        } else if (c == kStar2) {
            select.emplace_back("Sar2");
        } else {
            select.emplace_back(cols[i]);
        }
    }
    params.insert(params.end(), {original.Arh.Sar1, original.Arh.Sar2, kStornoRow, kDeletedRow});
    db.Db().Execute("INSERT INTO DBSys.DDSPROD_EURO (" + Joined(cols) + ") SELECT " +
                        Joined(select) +
                        " FROM DBSys.DDSPROD_EURO WHERE Sar1 = ? AND Sar2 = ? AND FlagStorno "
                        "NOT IN (?, ?) ORDER BY Vid, Klon, VidDoc, NDoc",
                    params);
}

void WriteOlderStornoRows(data::Session& db, const ledger::StoredDocument& original,
                          const ledger::StoredDocument& reversal) {
    struct Older {
        int Godina, NPeriod, WReg;
        std::int64_t No;
    };
    std::vector<Older> rows;
    {
        auto st =
            db.Db().Prepare("SELECT Godina, NPeriod, WReg, No FROM DBSys.S_DDDS WHERE SAR1 "
                            "= ? AND SAR2 = ? AND FlagStorno NOT IN (?, ?) ORDER BY WReg, No");
        st.Bind({original.Arh.Sar1, original.Arh.Sar2, kStornoRow, kDeletedRow});
        while (st.Step())
            rows.push_back({static_cast<int>(st.ColumnInt(0)), static_cast<int>(st.ColumnInt(1)),
                            static_cast<int>(st.ColumnInt(2)), st.ColumnInt(3)});
    }
    const auto year = core::DecodeDate(reversal.DataSch).year;
    const int period = VatPeriodOf(db, reversal.DataSch);
    for (const Older& o : rows)
        db.Db().Execute(
            "INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, KWidDoc, NDoc, DataDoc, SAR1, "
            "SAR2, NOKL, Klient, DNo, PredmSd, WSd, OBSum, Akciz, DDSSum, PazSum, EkoTaxa, "
            "FlagStorno, GodinaSt, PeriodSt, WregSt, NoSt) SELECT ?, ?, WReg, ?, KWidDoc, NDoc, "
            "DataDoc, ?, ?, NOKL, Klient, DNo, PredmSd, WSd, -OBSum, -Akciz, -DDSSum, -PazSum, "
            "-EkoTaxa, ?, Godina, NPeriod, WReg, No FROM DBSys.S_DDDS WHERE Godina = ? AND NPeriod "
            "= ? AND WReg = ? AND No = ?",
            {year, period, NextOlderNumber(db, year, period, o.WReg), reversal.Arh.Sar1,
             reversal.Arh.Sar2, kStornoRow, o.Godina, o.NPeriod, o.WReg, o.No});
}

} // namespace

std::string InvalidRecordLine(int line) {
    return "Невалиден ред за дневника по ДДС: ред " + std::to_string(line);
}

std::string UnknownBasis(const std::string& code, std::int64_t row) {
    return "Неизвестно основание " + code + " на ред " + std::to_string(row);
}

double RecordVat(data::Session& db, const ledger::DocumentRow& record, int ledger, double rate,
                 int decimals) {
    return RecordInLeva(db, record, ledger, rate, decimals).Vat;
}

BasisEntry RecordInLeva(data::Session& db, const ledger::DocumentRow& record, int ledger,
                        double rate, int decimals) {
    Record r = ReadRecord(db, record);
    r.Ledger = ledger;
    BasisEntry sum;
    for (const BasisEntry& e : EntriesOf(r)) {
        const BasisEntry leva = LevaEntry(e, EntryPercent(db, ledger, e), rate, decimals);
        sum.Base += leva.Base;
        sum.Vat += leva.Vat;
    }
    sum.Base = RoundAmount(sum.Base, decimals);
    sum.Vat = RoundAmount(sum.Vat, decimals);
    return sum;
}

void WriteVatLedgerRows(data::Session& db, const ledger::DocumentType& type,
                        const std::vector<ledger::DocumentRow>& rows,
                        const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    if (type.VatRowKind == 0)
        return;
    const int decimals = ledger::ReadDecimals(db).Amount;
    const double rate = RateOf(built);
    for (const auto& row : rows) {
        if (!GoesIntoLedger(type, row))
            continue;
        Record r = ReadRecord(db, row);
        if (r.Year >= kFirstCurrentLedgerYear && r.Ledger == kBothLedgers) {
            // The tax charged by the recipient goes to the sales ledger, its credit to the
            // purchase ledger.
            for (const int ledger : {kSalesLedger, kPurchaseLedger}) {
                r.Ledger = ledger;
                WriteCurrentRow(db, row, r, rate, decimals, stored);
            }
        } else if (r.Year >= kFirstCurrentLedgerYear)
            WriteCurrentRow(db, row, r, rate, decimals, stored);
        else
            WriteOlderRow(db, row, r, rate, decimals, stored);
    }
}

void WriteStornoVatRows(data::Session& db, const ledger::StoredDocument& original,
                        const ledger::StoredDocument& reversal) {
    if (db.TableExists("DBSys", "DDSPROD_EURO"))
        WriteCurrentStornoRows(db, original, reversal);
    if (db.TableExists("DBSys", "S_DDDS"))
        WriteOlderStornoRows(db, original, reversal);
}

void DeleteVatLedgerRows(data::Session& db, ledger::ArchiveNumbers arh) {
    if (db.TableExists("DBSys", "DDSPROD_EURO"))
        db.Db().Execute("DELETE FROM DBSys.DDSPROD_EURO WHERE Sar1 = ? AND Sar2 = ?",
                        {arh.Sar1, arh.Sar2});
    if (db.TableExists("DBSys", "S_DDDS"))
        db.Db().Execute("DELETE FROM DBSys.S_DDDS WHERE SAR1 = ? AND SAR2 = ?",
                        {arh.Sar1, arh.Sar2});
}

int VatPeriodOf(data::Session& db, core::DateTime date) {
    const std::string iso = core::ToIsoDate(date);
    const auto v = ReadIfTablePresent(db, "DBSys", "DDS_Period",
                                      "SELECT PID FROM DBSys.DDS_Period WHERE PStart <= ? AND "
                                      "PFinish >= ? ORDER BY PYear, PID LIMIT 1",
                                      {iso, iso});
    if (!v.IsNull())
        return static_cast<int>(v.AsLargeInt());
    return core::DecodeDate(date).month;
}

int RewriteVatLedgerRows(data::Session& db, const ledger::DocumentType& type,
                         const std::vector<ledger::DocumentRow>& rows,
                         const ledger::BuiltDocument& built, const ledger::StoredDocument& stored,
                         const ledger::StoredDocument* original, int year, int period, int vid,
                         int decimals) {
    if (type.VatRowKind == 0)
        return 0;
    const double rate = RateOf(built);
    // A reversal's storno rows lie in the period of its own date.
    const int stornoYear = core::DecodeDate(stored.DataSch).year;
    const int stornoPeriod = original ? VatPeriodOf(db, stored.DataSch) : 0;
    int written = 0;
    for (const auto& row : rows) {
        if (!GoesIntoLedger(type, row))
            continue;
        Record r = ReadRecord(db, row);
        if (r.Year < kFirstCurrentLedgerYear)
            continue;
        std::vector<int> ledgers = {r.Ledger};
        if (r.Ledger == kBothLedgers)
            ledgers = {kSalesLedger, kPurchaseLedger};
        for (const int ledger : ledgers) {
            if (ledger != vid)
                continue;
            r.Ledger = ledger;
            auto values =
                RecordRowValues(db, row, r, rate, decimals, original ? *original : stored);
            if (original) {
                values[kGodina] = stornoYear;
                values[kPeriod] = stornoPeriod;
                values[kSar1] = stored.Arh.Sar1;
                values[kSar2] = stored.Arh.Sar2;
                for (std::size_t c = 0; c < values.size(); ++c)
                    if (IsAmountColumn(c))
                        values[c] = -values[c].AsFloat();
                values[kFlagStorno] = kStornoRow;
                values[kStar1] = original->Arh.Sar1;
                values[kStar2] = original->Arh.Sar2;
            }
            if (values[kGodina].AsInteger() != year || values[kPeriod].AsInteger() != period)
                continue;
            InsertCurrentRow(db, values);
            ++written;
        }
    }
    return written;
}

} // namespace vat
