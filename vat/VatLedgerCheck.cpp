// The check of a period's VAT ledger against the postings: both sides read with bound server SQL
// (in-process in local mode), merged by archive number and previewed with the stored template.
#include "vat/VatLedgerCheck.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "ledger/AccountLookups.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TSpravkaInfoForm.h"

namespace vat {
namespace {

// Compares the VAT in a period's ledger with the VAT its documents posted, and previews the
// result. The reader looks up the VAT accounts, runs one query per side and walks both results
// together, relying on their common order by the two archive numbers. Matching rows are joined
// into one result row; a row without a partner gets an empty other side. The caller asks for the
// kind of report, lets the reader fill the preview form's own table and hands the two warning
// flags to the template as variables.
constexpr int kVatPurchasesAccount = 3;
constexpr int kVatSales20Account = 1;
constexpr int kVatSales9Account = 2;

// The fields stand in the order of the appended values: seven from LedgerSide, then six from
// PostingSide. Adding or moving a field here requires the same change there and in the blank rows
// built by the reader. The D prefix keeps the ledger's names apart from the posting side's.
void DefineResult(data::MemTable& t) {
    using data::FieldType;
    t.AddFieldDef("RNOM", FieldType::Integer);
    t.AddFieldDef("VIDDOC", FieldType::String, 5);
    t.AddFieldDef("DSar1", FieldType::LargeInt);
    t.AddFieldDef("DSar2", FieldType::LargeInt);
    t.AddFieldDef("DNDoc", FieldType::String, 10);
    t.AddFieldDef("DDataDoc", FieldType::Date);
    t.AddFieldDef("DDS", FieldType::Float);
    t.AddFieldDef("NED", FieldType::Integer);
    t.AddFieldDef("Sar1", FieldType::LargeInt);
    t.AddFieldDef("Sar2", FieldType::LargeInt);
    t.AddFieldDef("NDoc", FieldType::String, 10);
    t.AddFieldDef("DataDoc", FieldType::Date);
    t.AddFieldDef("Suma", FieldType::Float);
    t.Open();
}

// Keeps a null as an empty value, so that the report can tell a missing number or date from a
// zero.
data::Value Nullable(data::MemTable& t, const char* field) {
    data::Field& f = t.FieldByName(field);
    return f.IsNull() ? data::Value() : f.AsValue();
}

// An RNom of the ledger kept as a number; empty when the ledger holds none.
data::Value LedgerNumber(data::MemTable& t) {
    data::Field& f = t.FieldByName("RNOM");
    if (f.IsNull())
        return data::Value();
    // The number is read as text, trimmed and converted; text that is no integer gives an empty
    // value rather than an error.
    const auto n = core::TryStrToInt(core::Trim(f.AsString()));
    return n ? data::Value(*n) : data::Value();
}

// The order follows the first seven fields of DefineResult. The amount alone does not go through
// Nullable and is put in as a number.
std::vector<data::Value> LedgerSide(data::MemTable& l) {
    return {LedgerNumber(l),
            Nullable(l, "VIDDOC"),
            Nullable(l, "DSar1"),
            Nullable(l, "DSar2"),
            Nullable(l, "DNDoc"),
            Nullable(l, "DDataDoc"),
            data::Value(l.FieldByName("DDS").AsFloat())};
}

std::vector<data::Value> PostingSide(data::MemTable& p) {
    return {Nullable(p, "NED"),     Nullable(p, "SAR1"),
            Nullable(p, "SAR2"),    Nullable(p, "NDOC"),
            Nullable(p, "DataDoc"), data::Value(p.FieldByName("Suma").AsFloat())};
}

// Pairs compare by the first number and then the second, so (5, 2) comes before (5, 10) and both
// before (6, 1). The queries' ORDER BY must match this, or the merge would miss partners.
std::pair<std::int64_t, std::int64_t> Key(data::MemTable& t, const char* f1, const char* f2) {
    return {t.FieldByName(f1).AsLargeInt(), t.FieldByName(f2).AsLargeInt()};
}

// True only for a reply that is neither blank nor "0"; a failed query counts as nothing found.
bool Counted(const std::string& sql, const common::SqlValues& values) {
    std::string res;
    return common::ServerSqlFields(sql, values, "Br", res) && !core::Trim(res).empty() &&
           core::Trim(res) != "0";
}

} // namespace

VatLedgerCheckRead ReadVatLedgerCheck(int year, int month, bool sales, bool differencesOnly,
                                      data::MemTable& rows, VatLedgerCheckFlags& flags) {
    common::SqlValues accounts;
    // Collects the named parameters for the IN list, for instance ":a1, :a2" when both sales
    // accounts are set.
    std::string in;
    for (int row : sales ? std::vector<int>{kVatSales20Account, kVatSales9Account}
                         : std::vector<int>{kVatPurchasesAccount}) {
        std::string acc;
        ledger::GetParamAccount(row, false, acc);
        acc = core::Trim(acc);
        // An account that is not set is skipped. Names are numbered by the accounts already kept,
        // so a single remaining one is always a1.
        if (acc.empty())
            continue;
        const std::string name = "a" + std::to_string(accounts.size() + 1);
        in += (in.empty() ? ":" : ", :") + name;
        accounts.emplace_back(name, data::Value(acc));
    }
    // Leaves before any SQL is built, since an IN list needs at least one account.
    if (accounts.empty())
        return VatLedgerCheckRead::NoAccount;

    // The two counts and the ledger query share this condition, so the warning flags speak of the
    // same rows that are compared.
    const std::string where =
        " WHERE Godina = :y AND Period = :p AND " +
        std::string(sales ? "(Vid = 1 OR Vid = 19)" : "(Vid = 2 OR Vid = 29)");
    const common::SqlValues period{{"y", data::Value(year)}, {"p", data::Value(month)}};
    const std::string count = "SELECT COUNT(Sar1) AS Br FROM DBSys.DDSPROD_EURO" + where;
    flags.Flagged = Counted(count + " AND FlagStorno <> 0", period);
    flags.Unnumbered = Counted(count + " AND RNom = 0", period);

    std::unique_ptr<data::MemTable> ledgerRows, postings;
    const bool ledgerRead = common::ServerSqlTable(
        "SELECT RNom AS RNOM, VidDoc AS VIDDOC, Sar1 AS DSar1, Sar2 AS DSar2, NDoc AS DNDoc,"
        " DataDoc AS DDataDoc, " +
            std::string(sales ? "IFNULL(ObDDS, 0)"
                              : "IFNULL(Dost_DDS20, 0) + IFNULL(Dost_DDSCh, 0)") +
            " AS DDS FROM DBSys.DDSPROD_EURO" + where + " ORDER BY DSar1, DSar2",
        period, 1, ledgerRows);
    // Sales VAT is taken from the credit side of the account and purchase VAT from the debit side.
    const std::string amount = sales ? "SUM(SumKt)" : "SUM(SumDt)";
    const std::string lines = " WHERE DataSch >= :d1 AND DataSch <= :d2 AND Smetka IN (" + in +
                              ") AND Storno = 0 GROUP BY NED, SAR1, SAR2, NDoc, DataDoc";
    // The account parameters are named, so binding them once serves both halves of the union.
    common::SqlValues values = accounts;
    values.emplace_back("d1", core::ToIsoDate(core::EncodeDate(year, month, 1)));
    // The range runs to the last day of the month; for February 2024 it is 2024-02-01 to
    // 2024-02-29.
    values.emplace_back(
        "d2", core::ToIsoDate(core::EncodeDate(year, month, core::DaysInMonth(year, month))));
    const std::string select =
        "SELECT NED, SAR1, SAR2, NDoc AS NDOC, DataDoc, " + amount + " AS Suma FROM ";
    // Each half sums per document within its own table. The outer ORDER BY sorts the combined
    // rows, which the merge depends on.
    const bool postingsRead = common::ServerSqlTable(
        "SELECT * FROM (" + select + "DbSysA.S_MST_A" + lines + " UNION ALL " + select +
            "DbSysD.S_MST_D" + lines + ") ORDER BY SAR1, SAR2",
        values, 1, postings);
    // Only a failed read gives NoData. Two empty sides go on and give Ok with an empty table,
    // while rows stays untouched on every earlier return.
    if (!ledgerRead || !postingsRead || !ledgerRows || !postings)
        return VatLedgerCheckRead::NoData;

    // Amounts agree when they are equal at the firm's amount decimals.
    const int decimals = common::CurrentSession().AmountDecimals;
    // Zero or negative decimals fall back to 2. At a scale of 100, 10.001 and 10.004 both round to
    // 1000 and agree, while 10.006 gives 1001 and differs.
    const double scale = std::pow(10.0, decimals > 0 ? decimals : 2);
    const auto same = [scale](double a, double b) {
        return std::llround(a * scale) == std::llround(b * scale);
    };

    DefineResult(rows);
    // An empty vector stands for a missing side and is replaced by blanks of the same length, with
    // an amount of 0, so that the other side's values stay in their columns.
    const auto add = [&](std::vector<data::Value> l, std::vector<data::Value> p) {
        if (l.empty())
            l = {data::Value(), data::Value(), data::Value(),   data::Value(),
                 data::Value(), data::Value(), data::Value(0.0)};
        if (p.empty())
            p = {data::Value(), data::Value(), data::Value(),
                 data::Value(), data::Value(), data::Value(0.0)};
        l.insert(l.end(), p.begin(), p.end());
        rows.AppendRecord(l);
    };
    ledgerRows->First();
    postings->First();
    // With ledger keys (1,1), (1,3) and posting keys (1,1), (1,2) the result is one joined row,
    // then (1,2) with postings only, then (1,3) with the ledger only. Rows sharing a key pair off
    // one to one in reading order.
    while (!ledgerRows->Eof()) {
        const auto lk = Key(*ledgerRows, "DSar1", "DSar2");
        if (!postings->Eof() && lk == Key(*postings, "SAR1", "SAR2")) {
            // Only joined rows can be left out; a document found on one side is listed even when
            // just the differences are wanted.
            if (!differencesOnly || !same(ledgerRows->FieldByName("DDS").AsFloat(),
                                          postings->FieldByName("Suma").AsFloat()))
                add(LedgerSide(*ledgerRows), PostingSide(*postings));
            ledgerRows->Next();
            postings->Next();
        } else if (postings->Eof() || lk < Key(*postings, "SAR1", "SAR2")) {
            add(LedgerSide(*ledgerRows), {});
            ledgerRows->Next();
        } else {
            add({}, PostingSide(*postings));
            postings->Next();
        }
    }
    // Postings left after the last ledger row have no partner.
    for (; !postings->Eof(); postings->Next())
        add({}, PostingSide(*postings));
    // The merge appended the rows in archive order; the index gives the report its order by ledger
    // number and document.
    rows.SetIndexFieldNames("RNOM;DNDoc");
    rows.First();
    return VatLedgerCheckRead::Ok;
}

void CheckVatLedgerAgainstPostings(int year, int month, bool sales) {
    const std::string title = "Проверка на дневника по ДДС";
    reporting::ReportInfoOpen(title);
    int kind = 1;
    const int r =
        reporting::AskTwoOptionsStep("Вид на справката", "Всички", "Само разликите", kind, false);
    // Only Exit stops here. Any answer other than OK goes on with the current kind, but adds no
    // row to the summary window.
    if (r == reporting::kStepExit) {
        reporting::ReportInfoClose();
        return;
    }
    if (r == reporting::kStepOk)
        reporting::ReportInfoAdd("Вид справка", kind == 2 ? "Само разликите" : "Всички");
    // The form is made before the read because its own table receives the rows.
    auto w = ui::MakeForm<reporting::TPreviewFR_form>();
    VatLedgerCheckFlags flags;
    const VatLedgerCheckRead read =
        ReadVatLedgerCheck(year, month, sales, kind == 2, w->MemTable1, flags);
    // The summary window is closed before the message on this path, as on every other way out.
    if (read != VatLedgerCheckRead::Ok) {
        reporting::ReportInfoClose();
        if (read == VatLedgerCheckRead::NoAccount)
            ui::ShowPlainMessage("Няма настроена сметка за ДДС (Настройки: 4/802/881 Настройка на "
                                 "системата, страница \"За ДДС и акцизи\")");
        else
            ui::ShowMessageDialog("Няма  данни", ui::mtInformation, "PELVA '98", {ui::mbOK});
        return;
    }
    w->DataSource1 = &w->MemTable1;
    if (!w->Inicial(2, 850, 820, title, "1", 3, 0, "0", "0")) {
        reporting::ReportInfoClose();
        return;
    }
    // The values carry their own single quotes, so the template receives text: the year 2024 is
    // passed as '2024'.
    w->SetVariable("Year", "'" + std::to_string(year) + "'");
    w->SetVariable("Mesec", "'" + std::to_string(month) + "'");
    w->SetVariable("Vid_Dn", sales ? "'1'" : "'2'");
    w->SetVariable("Fl_Storno", flags.Flagged ? "'-1'" : "'0'");
    w->SetVariable("Fl_Nom", flags.Unnumbered ? "'-1'" : "'0'");
    const bool shown = w->ShowReport();
    // The summary window stays up while the report is prepared and closes before the modal preview
    // takes over.
    reporting::ReportInfoClose();
    if (shown)
        w->ShowModal();
}

} // namespace vat
