// The ledger's consistency checks of menu 2/850.
#include "ledger/reports/closing/LedgerChecks.h"

#include <map>
#include <memory>
#include <tuple>

#include "common/ClientSession.h"
#include "common/KeyedWrites.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "ledger/reports/closing/TPrnBadDocs_Frm.h"
#include "ledger/reports/closing/TPrnCheckGK_Frm.h"
#include "ledger/reports/closing/TPrnConsystency.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/AccountAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"

namespace ledger {

namespace {

// Compares the ledger's arrays with one another and shows where they disagree. The checks that
// print ask for their limits, let a Build function read grouped sums from the server, and leave
// them as named tables in the work session, which is then handed to the preview. The Build
// functions take their limits as arguments and ask nothing, so BuildBadDocs also serves a run
// without a user. A progress window covers the reading and is closed before the preview.
// CheckArrayDates stores nothing and warns of each wrong row directly.
constexpr const char* kChecksCaption = "PELVA '98";
constexpr int kChecksDayDone = 809, kChecksDayExported = 810;

// The window's full length for every check. The Build functions step it five or three times, so
// the bar is ended by Close and not by reaching 7.
constexpr int kCheckSteps = 7;

// A check's progress window: closed before its message or preview, and when it ends by an error.
class CheckProgress {
public:
    explicit CheckProgress(const std::string& title) { ui::ShowProgress(title, kCheckSteps); }
    ~CheckProgress() { Close(); }
    // A copy would close the same window a second time.
    CheckProgress(const CheckProgress&) = delete;
    CheckProgress& operator=(const CheckProgress&) = delete;
    // The function holds a pointer to this object, so it must not outlive it; after Close it does
    // nothing.
    CheckStep Stepper() {
        return [this] {
            if (open_)
                ui::StepProgress(kCheckSteps, 1);
        };
    }
    void Close() {
        if (open_)
            ui::CloseProgress();
        open_ = false;
    }

private:
    bool open_ = true;
};

void Advance(const CheckStep& step) {
    // An empty step is allowed: the run without a user passes none.
    if (step)
        step();
}

void WarnCheck(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kChecksCaption, {ui::mbOK});
}

std::unique_ptr<data::MemTable> ReadChecked(const std::string& sql,
                                            const common::SqlValues& values) {
    std::unique_ptr<data::MemTable> rows;
    // A failed call and a call without a table both throw, so the result is never null. The rows
    // are left on the first one, which lets callers loop until Eof without calling First.
    if (!common::ServerSqlTable(sql, values, 1, rows) || !rows)
        throw core::Error("Възникна грешка при изтегляне на данните от TStream!");
    rows->Open();
    rows->First();
    return rows;
}

void StoreWork(data::Session& Temp, const std::string& table, data::MemTable& rows) {
    std::unique_ptr<data::Table> t;
    data::CreateTableFromClientDataSet(Temp, t, table, rows, true, "", true, false);
}

// " AND Smetka = :sm" with the account bound, or nothing for all accounts.
std::string AccountCondition(const std::string& account, common::SqlValues& values,
                             const char* field = "Smetka") {
    if (account.empty())
        return "";
    // Adds to the caller's values, so it must have run before the statement is executed; otherwise
    // :sm has no value.
    values.emplace_back("sm", account);
    return std::string(" AND ") + field + " = :sm";
}

std::string Month(const char* side, int m) {
    // Month("Dt", 3) is "DtM3", the column name in the turnover tables and in the work tables made
    // from them. In BuildGeneralLedgerCheck the parameter Month hides this function.
    return std::string(side) + "M" + std::to_string(m);
}

// The month columns' sums of a turnover table per account (and corresponding account).
std::string MonthSums(int from, int to) {
    // Each term begins with a comma and follows the key columns directly: months 1 to 2 give ",
    // SUM(DtM1) AS DtM1, SUM(KtM1) AS KtM1" and the same for month 2.
    std::string s;
    for (int m = from; m <= to; ++m)
        for (const char* side : {"Dt", "Kt"})
            s += ", SUM(" + Month(side, m) + ") AS " + Month(side, m);
    return s;
}

// The rows with the first month's pair replaced by the range's sums (rounded when Mask is set).
void FoldMonths(data::MemTable& in, data::MemTable& out, const std::vector<std::string>& keys,
                int from, int to, const std::string* mask) {
    // The definitions fix the order of the values appended below: the keys, then debit and credit
    // month by month.
    for (const auto& k : keys)
        out.AddFieldDef(k, data::FieldType::String, 20);
    for (int m = from; m <= to; ++m)
        for (const char* side : {"Dt", "Kt"})
            out.AddFieldDef(Month(side, m), data::FieldType::Float);
    out.CreateDataSet();
    for (in.First(); !in.Eof(); in.Next()) {
        std::vector<data::Value> row;
        for (const auto& k : keys)
            row.emplace_back(core::Trim(in.FieldByName(k).AsString()));
        double dt = 0, kt = 0;
        for (int m = from; m <= to; ++m) {
            const double d = in.FieldByName(Month("Dt", m)).AsFloat();
            const double c = in.FieldByName(Month("Kt", m)).AsFloat();
            // Each month is rounded before it is added, so with a mask the total is a sum of
            // rounded months, not a rounded sum.
            dt += mask ? common::RoundUpByMask(*mask, d) : d;
            kt += mask ? common::RoundUpByMask(*mask, c) : c;
        }
        for (int m = from; m <= to; ++m) {
            // For months 3 to 5 with debits 10, 20 and 5, DtM3 becomes 35 while DtM4 stays 20 and
            // DtM5 stays 5. The later months keep their own, unrounded turnover, so adding the
            // columns up again would count them twice.
            row.emplace_back(m == from ? dt : in.FieldByName(Month("Dt", m)).AsFloat());
            row.emplace_back(m == from ? kt : in.FieldByName(Month("Kt", m)).AsFloat());
        }
        out.AppendRecord(row);
    }
}

bool ValidStoredDate(const data::Field& f) {
    const std::string text = core::Trim(f.AsString());
    // A blank date is not valid; a caller that allows one has to test for it first, as
    // CheckArrayDates does for LDate.
    if (text.empty())
        return false;
    return core::FromIso(text) || core::TryStrToDate(text);
}

} // namespace

void BuildBadDocs(data::Session& Temp, int Year, bool OnlyDifferences, const std::string& Mask,
                  const CheckStep& Step) {
    const common::SqlValues year{{"y", Year}};
    // One line per document and SAR pair. For differences only, the server compares the sums as
    // text, which drops equal pairs early; lines whose difference disappears under Mask are
    // dropped later, in the loop.
    auto journal = ReadChecked(
        "SELECT Godina, Mesec, NED AS Ned, CAST(DataSch AS TEXT) AS Datasch, NDoc AS Ndoc, SAR1 AS "
        "Sar1, SAR2 "
        "AS sar2, SUM(SumDt) AS SD, SUM(SumKt) AS SK, SUM(SumDt) - SUM(SumKt) AS Dif, COUNT(*) "
        "AS NStat FROM DbSysA.S_MST_A WHERE Godina = :y GROUP BY Godina, Mesec, NED, DataSch, "
        "NDoc, SAR1, SAR2" +
            std::string(OnlyDifferences
                            ? " HAVING CAST(SUM(SumDt) AS TEXT) <> CAST(SUM(SumKt) AS TEXT)"
                            : "") +
            " ORDER BY Godina, Mesec, NED, SAR1, SAR2",
        year);
    Advance(Step);
    // The postings summed as the journal books them: the credit of a red line is a negative
    // debit.
    auto postings = ReadChecked(
        "SELECT Godina, Mesec, NED, SAR1, SAR2, SUM(Dt) AS VD, SUM(Kt) AS VK, COUNT(*) AS Cnt, "
        "SUM(Dt) - SUM(Kt) AS VDif FROM (SELECT Godina, Mesec, NED, SAR1, SAR2, CASE WHEN "
        "RedKt <> 0 THEN SumDt - SumKt ELSE SumDt END AS Dt, CASE WHEN RedKt <> 0 THEN 0 ELSE "
        "SumKt END AS Kt FROM DbSysA.SYS_VS_A WHERE Godina = :y) p GROUP BY Godina, Mesec, NED, "
        "SAR1, SAR2",
        year);
    Advance(Step);
    using Key = std::tuple<int, int, int, std::int64_t, std::int64_t>;
    struct Totals {
        double VD, VK, VDif;
        int Count;
    };
    // The key holds the same five fields as the query's GROUP BY, so no entry is overwritten.
    std::map<Key, Totals> byDocument;
    for (; !postings->Eof(); postings->Next())
        byDocument[{
            postings->FieldByName("Godina").AsInteger(), postings->FieldByName("Mesec").AsInteger(),
            postings->FieldByName("NED").AsInteger(), postings->FieldByName("SAR1").AsLargeInt(),
            postings->FieldByName("SAR2").AsLargeInt()}] = {
            postings->FieldByName("VD").AsFloat(), postings->FieldByName("VK").AsFloat(),
            postings->FieldByName("VDif").AsFloat(), postings->FieldByName("Cnt").AsInteger()};
    Advance(Step);

    data::MemTable bad;
    for (const char* f : {"Godina", "Mesec", "Ned"})
        bad.AddFieldDef(f, data::FieldType::Integer);
    bad.AddFieldDef("Datasch", data::FieldType::String, 10);
    bad.AddFieldDef("Ndoc", data::FieldType::String, 20);
    bad.AddFieldDef("Sar1", data::FieldType::LargeInt);
    bad.AddFieldDef("sar2", data::FieldType::LargeInt);
    for (const char* f : {"SD", "SK", "Dif"})
        bad.AddFieldDef(f, data::FieldType::Float);
    bad.AddFieldDef("NStat", data::FieldType::Integer);
    bad.AddFieldDef("VD", data::FieldType::Float);
    bad.AddFieldDef("VK", data::FieldType::Float);
    bad.AddFieldDef("VC", data::FieldType::Integer);
    bad.AddFieldDef("Vdif", data::FieldType::Float);
    bad.CreateDataSet();
    for (; !journal->Eof(); journal->Next()) {
        auto field = [&](const char* n) -> data::Field& { return journal->FieldByName(n); };
        int nstat = field("NStat").AsInteger();
        if (nstat % 2 != 0)
            nstat = 1; // a journal line without its pair
        const double sd = field("SD").AsFloat(), sk = field("SK").AsFloat();
        // Rounded from the server's unrounded difference, not taken from rounded sums; SD and SK
        // go into the table as they came.
        const double dif = common::RoundUpByMask(Mask, field("Dif").AsFloat());
        // A journal document without postings keeps these zeros, so an amount that does not round
        // to 0 counts as a difference.
        double vd = 0, vk = 0, vdif = 0;
        int vc = 0;
        const auto found = byDocument.find({field("Godina").AsInteger(), field("Mesec").AsInteger(),
                                            field("Ned").AsInteger(), field("Sar1").AsLargeInt(),
                                            field("sar2").AsLargeInt()});
        if (found != byDocument.end()) {
            vd = common::RoundUpByMask(Mask, found->second.VD);
            vk = common::RoundUpByMask(Mask, found->second.VK);
            vc = found->second.Count;
            vdif = common::RoundUpByMask(Mask, found->second.VDif);
        }
        // A line is left out only when all four agree: both sides balance, and debit and credit
        // match between them. The exact comparison of doubles relies on both having gone through
        // the same rounding.
        if (OnlyDifferences && dif == 0 && vdif == 0 && common::RoundUpByMask(Mask, sd) == vd &&
            common::RoundUpByMask(Mask, sk) == vk)
            continue;
        std::string date = field("Datasch").AsString();
        // Text that is not an ISO date is kept as stored, so a wrong date remains visible in the
        // table.
        if (const auto d = core::FromIso(date))
            date = core::DateToStr(*d);
        bad.AppendRecord({field("Godina").AsInteger(), field("Mesec").AsInteger(),
                          field("Ned").AsInteger(), date, field("Ndoc").AsString(),
                          field("Sar1").AsLargeInt(), field("sar2").AsLargeInt(), sd, sk, dif,
                          nstat, vd, vk, vc, vdif});
    }
    Advance(Step);
    StoreWork(Temp, "BadDocs", bad);
    Advance(Step);
}

void BuildTurnoverCheck(data::Session& Temp, int Year, int MonthFrom, int MonthTo,
                        const std::string& Account, bool Quantities, const std::string& Mask,
                        const CheckStep& Step) {
    const char* k = Quantities ? "Kol" : "Sum";
    // The journal of the archive, then the daily array added to the accounts found.
    std::map<std::string, std::pair<double, double>> hron;
    // Keeps the order in which the archive query returned the accounts, which the map would
    // replace by its own sorting.
    std::vector<std::string> order;
    // The archive has to come first, since the daily pass adds just to accounts already in the
    // map: 100 in the archive and 20 in the daily array give 120, but an account with daily
    // turnover alone is skipped.
    for (const bool archive : {true, false}) {
        const char* table = archive ? "DbSysA.S_MST_A" : "DbSysD.S_MST_D";
        common::SqlValues values{{"y", Year}, {"m1", MonthFrom}, {"m2", MonthTo}};
        const std::string where =
            " WHERE Godina = :y AND Mesec BETWEEN :m1 AND :m2" + AccountCondition(Account, values);
        auto rows = ReadChecked("SELECT Smetka, SUM(" + std::string(k) + "Dt) AS dt, SUM(" + k +
                                    "Kt) AS kt FROM " + table + where + " GROUP BY Smetka",
                                values);
        for (; !rows->Eof(); rows->Next()) {
            const std::string sm = core::Trim(rows->FieldByName("Smetka").AsString());
            auto it = hron.find(sm);
            if (it == hron.end()) {
                if (!archive)
                    continue;
                it = hron.emplace(sm, std::pair{0.0, 0.0}).first;
                order.push_back(sm);
            }
            it->second.first += rows->FieldByName("dt").AsFloat();
            it->second.second += rows->FieldByName("kt").AsFloat();
        }
        Advance(Step);
    }
    data::MemTable h;
    h.AddFieldDef("smetka", data::FieldType::String, 20);
    h.AddFieldDef("dt", data::FieldType::Float);
    h.AddFieldDef("kt", data::FieldType::Float);
    h.CreateDataSet();
    for (const auto& sm : order)
        h.AppendRecord({sm, common::RoundUpByMask(Mask, hron[sm].first),
                        common::RoundUpByMask(Mask, hron[sm].second)});
    StoreWork(Temp, "Hron", h);
    Advance(Step);

    const auto turnovers = [&](const std::string& table, const char* name) {
        common::SqlValues values{{"y", Year}};
        const std::string where = " WHERE Godina = :y" + AccountCondition(Account, values);
        auto rows = ReadChecked("SELECT Smetka" + MonthSums(MonthFrom, MonthTo) + " FROM " + table +
                                    where + " GROUP BY Smetka ORDER BY Smetka",
                                values);
        data::MemTable out;
        FoldMonths(*rows, out, {"smetka"}, MonthFrom, MonthTo, &Mask);
        StoreWork(Temp, name, out);
        Advance(Step);
    };
    turnovers(Quantities ? "DbSysA.S_AMK_A" : "DbSysA.S_AMS_A", "an");
    turnovers("DbSysA.S_OV_A", "oborotna");
}

// Leaves three tables for the months from 1 to Month: GKAn with the turnovers by account, GkHron
// with the journal by account and corresponding account, and GkCheck with the turnovers of S_GK_A
// by the same pair. All three come from the archive and are stored unrounded.
void BuildGeneralLedgerCheck(data::Session& Temp, int Year, int Month, const std::string& Account,
                             const CheckStep& Step) {
    {
        common::SqlValues values{{"y", Year}};
        // AccountCondition adds :sm to values while the arguments are evaluated. This works in any
        // order of evaluation, because ReadChecked takes values by reference and reads them once
        // it runs.
        auto rows = ReadChecked(
            "SELECT Smetka" + MonthSums(1, Month) + " FROM DbSysA.S_AMS_A WHERE " + "Godina = :y" +
                AccountCondition(Account, values) + " GROUP BY Smetka ORDER BY Smetka",
            values);
        data::MemTable out;
        FoldMonths(*rows, out, {"smetka"}, 1, Month, nullptr);
        StoreWork(Temp, "GKAn", out);
        Advance(Step);
    }
    {
        common::SqlValues values{{"y", Year}, {"m", Month}};
        auto rows =
            ReadChecked("SELECT Smetka AS smetka, KorSm AS korsm, SUM(SumDt) AS dt, SUM(SumKt) "
                        "AS Kt FROM DbSysA.S_MST_A WHERE Godina = :y AND Mesec <= :m" +
                            AccountCondition(Account, values) +
                            " GROUP BY Smetka, KorSm ORDER BY Smetka, KorSm",
                        values);
        StoreWork(Temp, "GkHron", *rows);
        Advance(Step);
    }
    {
        common::SqlValues values{{"y", Year}};
        auto rows = ReadChecked("SELECT Smetka, KorSm" + MonthSums(1, Month) +
                                    " FROM DbSysA.S_GK_A WHERE Godina = :y" +
                                    AccountCondition(Account, values) +
                                    " GROUP BY Smetka, KorSm ORDER BY Smetka, KorSm",
                                values);
        data::MemTable out;
        // Month 1 receives the total, so DtM1 and KtM1 are the values comparable with dt and Kt of
        // GkHron.
        FoldMonths(*rows, out, {"Smetka", "korsm"}, 1, Month, nullptr);
        StoreWork(Temp, "GkCheck", out);
        Advance(Step);
    }
}

void CheckArrayDates() {
    struct Kind {
        const char* Name;
        const char* Stem;
        // Chooses the columns: true reads FDate and LDate by account, false reads DataSch and
        // DataDoc by SAR1 and SAR2.
        bool Turnovers;
    };
    for (const Kind& kind :
         {Kind{"VD", "SYS_VD", false}, Kind{"MST", "S_MST", false}, Kind{"AMS", "S_AMS", true},
          Kind{"AMK", "S_AMK", true}, Kind{"GK", "S_GK", true}}) {
        // The dates as stored, whatever they hold.
        const std::string cols =
            kind.Turnovers ? "Godina, Smetka, CAST(FDate AS TEXT) AS FDate, CAST(LDate AS TEXT) "
                             "AS LDate"
                           : "SAR1 AS Sar1, SAR2 AS Sar2, CAST(DataSch AS TEXT) AS DataSch, "
                             "CAST(DataDoc AS TEXT) AS DataDoc";
        const std::string stem = kind.Stem;
        // The ORDER BY applies to the whole union and names its column by position: 3 is FDate, 1
        // is Sar1. MAS tells afterwards which of the two arrays a row came from.
        auto rows =
            ReadChecked("SELECT " + cols + ", 'A' AS MAS FROM DbSysA." + stem + "_A UNION ALL " +
                            "SELECT " + cols + ", 'D' AS MAS FROM DbSysD." + stem + "_D ORDER BY " +
                            (kind.Turnovers ? "3" : "1"),
                        {});
        const std::string head =
            "Некоректна дата при проверка на " + std::string(kind.Name) + " масивите !\r\n";
        for (; !rows->Eof(); rows->Next()) {
            auto text = [&](const char* f) { return rows->FieldByName(f).AsString(); };
            if (kind.Turnovers) {
                // A blank LDate is accepted, a blank FDate is reported. The document arrays below
                // need both dates.
                const bool lastBlank = core::Trim(text("LDate")).empty();
                if (ValidStoredDate(rows->FieldByName("FDate")) &&
                    (lastBlank || ValidStoredDate(rows->FieldByName("LDate"))))
                    continue;
                WarnCheck(head + " Година: " + text("Godina") + "  Сметка: " + text("Smetka") +
                          " Масив:" + text("MAS") + "\r\n" + text("FDate") + " - " + text("LDate"));
            } else {
                if (ValidStoredDate(rows->FieldByName("DataSch")) &&
                    ValidStoredDate(rows->FieldByName("DataDoc")))
                    continue;
                WarnCheck(head + " арх.№ " + text("Sar1") + " - " + text("Sar2") + " Масив:" +
                          text("MAS") + "\r\n" + text("DataSch") + " - " + text("DataDoc"));
            }
        }
        // Shown once for each of the five kinds, also when no wrong date was found.
        WarnCheck("Проверката на " + std::string(kind.Name) + " масивите приключи!");
    }
}

void CheckUnbalancedDocuments(const std::string& Caption, int Year, bool Interactive) {
    int filter = 0; // the first option preset; the answer counts from 1
    if (Interactive) {
        // The caller's Year is replaced here: the question is preset with the work year, or with
        // the current year when none is set.
        const int y = common::CurrentSession().WorkYear;
        Year = y > 0 ? y : core::DecodeDate(core::Now()).year;
        int kind = 0;
        // The questions run in order, and the first one cancelled ends the check before anything
        // is built.
        if (!reporting::AskYear(Year) ||
            !reporting::AskTwoOptions("Филтър", "Всички", "Само разлики", filter) ||
            !reporting::AskTwoOptions("Вид ", "Разпечатка", "Поправка", kind))
            return;
    }
    data::Session& temp = common::WorkSession();
    // Without a user the table is built with all documents of the given Year, with no progress
    // window, preview or message.
    if (!Interactive) {
        BuildBadDocs(temp, Year, false, common::CurrentSession().AmountMask);
        return;
    }
    CheckProgress progress("Проверка на данните ");
    BuildBadDocs(temp, Year, filter == 2, common::CurrentSession().AmountMask, progress.Stepper());
    progress.Close();
    // Both answers of "Вид " lead to the print.
    if (!PreviewBadDocs(temp, "За " + std::to_string(Year) + " година", Caption))
        WarnCheck("Няма повредени записи!");
}

void CheckTurnoversConsistency() {
    const int state = common::ReadDayState();
    // At 809 and 810 the day has been accumulated into the archive; before that, the archive
    // tables read below may hold just a part of it.
    if (state != kChecksDayDone && state != kChecksDayExported) {
        WarnCheck("Стратирайте всекиденвните обработки!");
        return;
    }
    const common::ClientSession& s = common::CurrentSession();
    int year = s.WorkYear > 0 ? s.WorkYear : core::DecodeDate(core::Now()).year;
    int from = 1;
    int to = core::DecodeDate(core::Now()).month;
    std::string account;
    int kind = 0, filter = 0; // the first options preset; the answers count from 1
    if (!reporting::AskYear(year) || !reporting::AskMonthFrom(from))
        return;
    // Asked again until the range is not reversed; a single month, with to equal to from, passes.
    do {
        if (!reporting::AskMonthTo(to))
            return;
    } while (to < from);
    if (!reporting::AskAccount("", account) ||
        !reporting::AskTwoOptions(" Проверка по ...", "Количество", "Стойност", kind) ||
        !reporting::AskTwoOptions(" Избор на филтър ", "Всички", "Само разлики", filter))
        return;
    // An empty account means all accounts, so blanks have to go before AccountCondition tests it.
    account = core::Trim(account);
    data::Session& temp = common::WorkSession();
    CheckProgress progress("Подготовка на данните ...");
    BuildTurnoverCheck(temp, year, from, to, account, kind == 1, s.AmountMask, progress.Stepper());
    progress.Close();
    ConsistencyPrint print;
    print.Quantities = kind == 1;
    print.OnlyDifferences = filter == 2;
    print.Year = year;
    print.MonthFrom = from;
    print.MonthTo = to;
    print.Period = std::to_string(from) + "." + std::to_string(year) + " - " + std::to_string(to) +
                   "." + std::to_string(year);
    if (!PreviewConsistency(temp, print))
        WarnCheck("Няма  данни");
}

void CheckGeneralLedgerConsistency(const std::string& Caption) {
    const common::ClientSession& s = common::CurrentSession();
    int year = s.WorkYear > 0 ? s.WorkYear : core::DecodeDate(core::Now()).year;
    int month = core::DecodeDate(core::Now()).month;
    std::string account;
    int filter = 0;
    if (!reporting::AskYear(year) || !reporting::AskMonth(month) ||
        !reporting::AskAccount("ss", account) ||
        !reporting::AskTwoOptions(" Избор на филтър ", "Всички", "Само разлики", filter))
        return;
    data::Session& temp = common::WorkSession();
    CheckProgress progress("Подготовка на данните ...");
    BuildGeneralLedgerCheck(temp, year, month, core::Trim(account), progress.Stepper());
    progress.Close();
    PreviewGeneralLedgerCheck(temp, Caption,
                              "Към " + std::to_string(month) + "." + std::to_string(year) + "г.",
                              filter == 2);
}

// Returns the one hook by reference, so whoever provides the form assigns to it; it is empty until
// then.
std::function<void()>& RepairFormHook() {
    static std::function<void()> hook;
    return hook;
}

void ShowRepairForm() {
    // Calling an empty std::function throws, so the absence of a form is answered with a message
    // instead.
    if (!RepairFormHook()) {
        WarnCheck("Поправката на данни все още не е изградена.");
        return;
    }
    RepairFormHook()();
}

} // namespace ledger
