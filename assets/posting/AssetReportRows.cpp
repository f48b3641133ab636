// The fixed-asset reports' rows: one read of the register with its catalogue names and one
// grouped read of the year's balances of the asset accounts, then the rows per asset.
#include "assets/posting/AssetReportRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "assets/posting/AssetMonths.h"
#include "assets/posting/AssetRateLines.h"
#include "assets/posting/AssetYearBalances.h"
#include "assets/posting/DepreciationEngine.h"
#include "assets/posting/DepreciationRun.h"
#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"

namespace assets {

namespace {

// Upper bound on the rows one report may hold. ReadAssets tests it before storing a row, so
// exactly 200000 assets pass and the next one raises an error instead of giving a silently
// shortened report.
constexpr int kMaxReportAssets = 200000;

// Halves round away from zero, so 1.23456 becomes 1.2346 and -1.23456 becomes -1.2346.
double RepRound4(double x) {
    return std::round(x * 10000) / 10000;
}

// NULL and blank text both come back as an empty string, so callers test a code with empty() and
// can't tell the two apart.
std::string RepText(data::Statement& st, int c) {
    return st.ColumnIsNull(c) ? std::string() : core::Trim(st.ColumnText(c));
}

// One asset of the register with the names of its codes.
struct RepAsset {
    // Zveno_ID and Mol_ID are the register's own unit and person. Reports that ask the year's
    // balances for a location work on copies and leave these as read.
    std::string INV_N, Ime, EKOS, Fabr_N, Mejd_N, Zveno_ID, Mol_ID, Bal_smetka, AmSmetka;
    std::string Gr, GrGr, GrGrGr, GRName, PodGrName, ZvName, MolName, BalSmName, MiarkaName;
    std::string Danni, DanNormaID;
    std::optional<core::DateTime> DataPV, DataOTP;
    // A NULL number in the query is stored as 0, so a zero Srok, TaxRate or Metod also means that
    // nothing was entered.
    double PStoin = 0, NabrAmort = 0, Srok = 0, TaxRate = 0;
    int Broi = 0, Metod = 0;
    bool HasPlan = false;
};

// The register's filters as bound values.
struct RepFilter {
    // Text appended straight after the WHERE condition of ReadAssets, so it has to be empty or
    // start with " AND ". Values must hold one entry for each "?" in it, in the same order; Add
    // keeps the two in step. User input belongs in Values, while the condition is a fixed piece of
    // SQL.
    std::string Sql;
    std::vector<data::Value> Values;
    void Add(const std::string& condition, data::Value v) {
        Sql += " AND " + condition;
        Values.push_back(std::move(v));
    }
};

// Reads the register in one pass for the reports below. The order text is joined into the SQL and
// can't be bound, so callers pass constant column lists. The left joins keep an asset whose codes
// have no catalogue row; its names are then empty.
std::vector<RepAsset> ReadAssets(data::Session& db, const RepFilter& filter,
                                 const std::string& order) {
    // The loop below reads the columns by position: 0 to 19 are texts, 20 and 21 dates, 22 to 27
    // numbers, 28 the plan marker. A column added in the middle shifts all later indexes. The
    // WHERE accepts an asset with Godina_PV but no Data_PV, so DataPV can be empty in the result.
    auto st = db.Db().Prepare(
        "SELECT M.INV_N, M.Ime, M.EKOS, M.Fabr_N, M.Mejd_N, M.Zveno_ID, M.Mol_ID, M.Bal_smetka, "
        "M.AmSmetka, M.Gr, M.GrGr, M.GrGrGr, G.Text_Text, GG.Text_Text, Z.Text_Text, L.Text_Text, "
        "S.MS_Text, U.Text_Text, A.Danni, M.DanNormaID, M.Data_PV, M.Data_OTP, M.PStoin, "
        "M.Nabr_Amort, A.Srok, N.Norma, M.Broi, A.Metod, A.INV_N "
        "FROM DBKart.DA_Main M LEFT JOIN DBKart.DA_Amortiz A ON A.INV_N = M.INV_N "
        "LEFT JOIN DBKart.DA_Gr G ON G.Id = M.Gr "
        "LEFT JOIN DBKart.DA_GrGr GG ON GG.Id = M.Gr AND GG.Id1 = M.GrGr "
        "LEFT JOIN DBKart.Zvena Z ON Z.Id = M.Zveno_ID LEFT JOIN DBKart.Mol L ON L.Id = M.Mol_ID "
        "LEFT JOIN DBPelva.MS S ON S.Ms_id = M.Bal_smetka "
        "LEFT JOIN DBKart.Mrka U ON U.Id = M.Miarka_ID "
        "LEFT JOIN DBKart.DA_DanNormi N ON N.ID = M.DanNormaID "
        "WHERE (M.Godina_PV IS NOT NULL OR M.Data_OTP IS NOT NULL)" +
        filter.Sql + " ORDER BY " + order);
    st.Bind(filter.Values);
    std::vector<RepAsset> out;
    const auto date = [&](int c) -> std::optional<core::DateTime> {
        const std::string t = RepText(st, c);
        return t.empty() ? std::nullopt : core::FromIso(t);
    };
    const auto number = [&](int c) { return st.ColumnIsNull(c) ? 0.0 : st.ColumnDouble(c); };
    while (st.Step()) {
        if (static_cast<int>(out.size()) >= kMaxReportAssets)
            throw core::Error("Твърде много активи: повече от " + std::to_string(kMaxReportAssets));
        RepAsset a;
        // The targets stand in the order of the first 20 selected columns; swapping two here would
        // silently swap two report fields.
        std::string* texts[] = {&a.INV_N,     &a.Ime,        &a.EKOS,   &a.Fabr_N,
                                &a.Mejd_N,    &a.Zveno_ID,   &a.Mol_ID, &a.Bal_smetka,
                                &a.AmSmetka,  &a.Gr,         &a.GrGr,   &a.GrGrGr,
                                &a.GRName,    &a.PodGrName,  &a.ZvName, &a.MolName,
                                &a.BalSmName, &a.MiarkaName, &a.Danni,  &a.DanNormaID};
        for (int c = 0; c < 20; ++c)
            *texts[c] = RepText(st, c);
        a.DataPV = date(20);
        a.DataOTP = date(21);
        a.PStoin = number(22);
        a.NabrAmort = number(23);
        a.Srok = number(24);
        a.TaxRate = number(25);
        a.Broi = static_cast<int>(number(26));
        a.Metod = static_cast<int>(number(27));
        // Column 28 is the joined row's own key, so it is NULL just when DA_Amortiz has no row for
        // the asset. Srok and Metod can't show this, because they read as 0 in both cases.
        a.HasPlan = !st.ColumnIsNull(28);
        out.push_back(std::move(a));
    }
    return out;
}

// The day comes from the calendar, so February 2024 gives the 29th and February 2023 the 28th.
core::DateTime RepMonthEnd(int year, int month) {
    return core::EncodeDate(year, month, core::DaysInMonth(year, month));
}

// The end date itself counts: an asset written off on 31 March is already gone from the March
// report. One without a write-off date is never written off.
bool WrittenOffBy(const RepAsset& a, core::DateTime end) {
    return a.DataOTP && *a.DataOTP <= end;
}

std::string RepDate(const std::optional<core::DateTime>& d) {
    return d ? core::DateToStr(*d) : std::string();
}

// The accounting rate of the year from the asset's rate lines (0 when it has none).
double YearRate(const RepAsset& a, int year) {
    // The declining-balance method keeps a factor in Danni rather than yearly rates, so there is
    // no rate to show for it.
    if (a.Metod == 0 || a.Metod == kDecliningBalanceMethod || !a.DataPV)
        return 0;
    std::vector<double> rates;
    // Rate text that can't be read costs this asset its rate, not the user the whole report.
    try {
        rates = AssetRateLines(a.INV_N, a.Danni);
    } catch (const core::Error&) {
        return 0;
    }
    if (rates.empty())
        return 0;
    // Index of the year within the asset's life, 0 being the year of acquisition; year 0, used for
    // the figures at acquisition, also takes the first line. With rates 20, 25, 25, 30 and
    // acquisition in 2019, year 2021 gives index 2 and 25, while 2030 gives index 11, held at the
    // last line, 30. Years before acquisition give 0.
    const int k = year == 0 ? 0 : year - core::DecodeDate(*a.DataPV).year;
    if (k < 0)
        return 0;
    return rates[static_cast<std::size_t>(std::min<int>(k, static_cast<int>(rates.size()) - 1))];
}

struct RepColumn {
    const char* Name;
    data::FieldType Type;
};

// Builds an empty table ready for AppendRecord. Field definitions must all be added before
// CreateDataSet, and the records appended later must list their values in the column order given
// here. String columns get a width of 120.
std::unique_ptr<data::MemTable> RepTable(std::initializer_list<RepColumn> cols) {
    auto t = std::make_unique<data::MemTable>();
    for (const RepColumn& c : cols)
        t->AddFieldDef(c.Name, c.Type, c.Type == data::FieldType::String ? 120 : 0);
    t->CreateDataSet();
    return t;
}

constexpr auto kS = data::FieldType::String;
constexpr auto kF = data::FieldType::Float;

} // namespace

// Year 0 gives the book with the register's own value and depreciation and skips the month check.
// Any other year takes both amounts, and the location, from the balances through the chosen month.
std::unique_ptr<data::MemTable> InventoryBookRows(data::Session& db, const InventoryBookParams& p) {
    const bool atService = p.Godina == 0;
    if (!atService)
        CheckAssetMonth(p.Godina, p.Mesec, kReportFirstYear, kReportLastYear);
    RepFilter f;
    f.Sql = " AND M.Data_PV IS NOT NULL";
    if (!core::Trim(p.Sm).empty())
        f.Add("M.Bal_smetka = ?", core::Trim(p.Sm));
    if (!core::Trim(p.Grupa).empty())
        f.Add("M.Gr = ?", core::Trim(p.Grupa));
    if (!core::Trim(p.PodGrupa).empty())
        f.Add("M.GrGr = ?", core::Trim(p.PodGrupa));
    if (!core::Trim(p.Norma).empty())
        f.Add("CAST(M.DanNormaID AS TEXT) = ?", core::Trim(p.Norma));
    // Either bound may be left blank, and both include the day itself. Text that isn't a date
    // stops the report, with at most its first 20 characters quoted in the message.
    for (const auto& [text, op] : {std::pair{&p.DataOt, ">="}, std::pair{&p.DataDo, "<="}}) {
        if (core::Trim(*text).empty())
            continue;
        const auto d = core::TryStrToDate(core::Trim(*text));
        if (!d)
            throw core::Error("Невалидна дата: \"" + core::Copy(*text, 1, 20) + "\"");
        f.Add(std::string("M.Data_PV ") + op + " ?", core::ToIsoDate(*d));
    }
    // Stays empty for year 0; the loop below uses its presence to choose between register amounts
    // and balances.
    std::optional<AssetYearBalances> book;
    core::DateTime end{};
    if (!atService) {
        end = RepMonthEnd(p.Godina, p.Mesec);
        // Assets acquired after the month's last day are dropped in the query; those written off
        // by then are dropped in the loop.
        f.Add("M.Data_PV <= ?", core::ToIsoDate(end));
        book.emplace(db, p.Godina);
    }
    auto t = RepTable({{"INV_N", kS},      {"Ime", kS},    {"Fabr_N", kS},     {"EKOS", kS},
                       {"Data_pv", kS},    {"srok", kF},   {"Norma", kF},      {"PStoin", kF},
                       {"Nabr_amort", kF}, {"Ostat", kF},  {"Bal_Smetka", kS}, {"Bal_SmName", kS},
                       {"Gr", kS},         {"GRName", kS}, {"GrGr", kS},       {"podGrName", kS},
                       {"GrGrGr", kS},     {"Zveno", kS},  {"ZvName", kS},     {"Mol", kS},
                       {"MolName", kS}});
    for (const RepAsset& a : ReadAssets(db, f, "M.Bal_smetka, M.INV_N")) {
        // Starting values from the register, which Location may overwrite through its reference
        // arguments.
        std::string unit = a.Zveno_ID, person = a.Mol_ID, unitName = a.ZvName,
                    personName = a.MolName;
        double value = a.PStoin, depreciation = a.NabrAmort;
        if (book) {
            if (WrittenOffBy(a, end))
                continue;
            value = book->Through(p.Mesec, 2, a.Bal_smetka, a.INV_N);
            // The depreciation balance is looked up by depreciation account, asset account and
            // number, and shown without its sign so that it can be subtracted from the value.
            depreciation = std::fabs(book->Through(p.Mesec, 3, a.AmSmetka, a.Bal_smetka, a.INV_N));
            if (book->Location(p.Mesec, a.Bal_smetka, a.INV_N, unit, person)) {
                // The joined names belong to the register's codes, so a name is looked up again
                // just when the location differs; otherwise the name already read is kept and
                // costs no query.
                if (unit != a.Zveno_ID)
                    unitName = core::Trim(
                        db.Db()
                            .QueryValue("SELECT Text_Text FROM DBKart.Zvena WHERE Id = ?", {unit})
                            .AsString());
                if (person != a.Mol_ID)
                    personName = core::Trim(
                        db.Db()
                            .QueryValue("SELECT Text_Text FROM DBKart.Mol WHERE Id = ?", {person})
                            .AsString());
            }
        }
        // Unit and person are filtered here and not in the SQL, because the location may have
        // changed. An asset registered in unit 5 but located in unit 7 must appear for filter 7
        // and not for filter 5.
        if ((!core::Trim(p.Zveno).empty() && unit != core::Trim(p.Zveno)) ||
            (!core::Trim(p.Mol).empty() && person != core::Trim(p.Mol)))
            continue;
        value = RepRound4(value);
        depreciation = RepRound4(depreciation);
        // Taken from the rounded amounts, so the printed value less the printed depreciation
        // equals the printed rest. The second rounding removes binary noise left by the
        // subtraction.
        const double rest = RepRound4(value - depreciation);
        // SNul 2 keeps just the assets with nothing left to depreciate; other values of SNul
        // filter nothing.
        if (p.SNul == 2 && !IsZero(rest))
            continue;
        t->AppendRecord({a.INV_N,
                         a.Ime,
                         a.Fabr_N,
                         a.EKOS,
                         RepDate(a.DataPV),
                         a.Srok,
                         YearRate(a, p.Godina),
                         value,
                         depreciation,
                         rest,
                         a.Bal_smetka,
                         a.BalSmName,
                         a.Gr,
                         a.GRName,
                         a.GrGr,
                         a.PodGrName,
                         a.GrGrGr,
                         unit,
                         unitName,
                         person,
                         personName});
    }
    t->First();
    return t;
}

// Lists the assets not written off by the month's end at their location in that month. Rows are
// collected first and sorted afterwards, since the person they are sorted by is known only after
// the balances have been asked.
std::unique_ptr<data::MemTable> InventoryListRows(data::Session& db, int year, int month,
                                                  const std::string& account,
                                                  const std::string& unit,
                                                  const std::string& person) {
    CheckAssetMonth(year, month, kReportFirstYear, kReportLastYear);
    RepFilter f;
    if (!core::Trim(account).empty())
        f.Add("M.Bal_smetka = ?", core::Trim(account));
    std::string firm;
    // The first setting decides whether the list is limited to one firm at all; the second
    // supplies that firm, which is compared as text.
    if (AssetReportSetting(db, 4, 802, 881, 100, nullptr)) {
        AssetReportSetting(db, 4, 802, 880, 809, &firm);
        f.Add("CAST(M.FirmaID AS TEXT) = ?", firm);
    }
    const core::DateTime end = RepMonthEnd(year, month);
    const AssetYearBalances book(db, year);
    auto t = RepTable({{"INV_N", kS},
                       {"Ime", kS},
                       {"EKOS", kS},
                       {"Data_PV", kS},
                       {"Fabr_N", kS},
                       {"Gr", kS},
                       {"GrGr", kS},
                       {"GrGrGr", kS},
                       {"Mejd_N", kS},
                       {"Srok", kF},
                       {"Bal_Smetka", kS},
                       {"Pstoin", kF},
                       {"Nabr_amort", kF},
                       {"Mol", kS},
                       {"Zveno", kS},
                       {"Ostat", kF},
                       {"Norma", kF},
                       {"MiarkaName", kS}});
    struct Row {
        std::string Mol;
        std::vector<data::Value> Values;
    };
    std::vector<Row> rows;
    for (const RepAsset& a : ReadAssets(db, f, "M.Mol_ID, M.Bal_smetka, M.EKOS")) {
        if (WrittenOffBy(a, end))
            continue;
        // The register's unit and person stand unless Location replaces them. Its result isn't
        // needed here, since this list shows codes and no names that would have to be looked up
        // again.
        std::string u = a.Zveno_ID, m = a.Mol_ID;
        book.Location(month, a.Bal_smetka, a.INV_N, u, m);
        if ((!core::Trim(unit).empty() && u != core::Trim(unit)) ||
            (!core::Trim(person).empty() && m != core::Trim(person)))
            continue;
        // Methods 11 and 0 show the stored Srok, the others one year less: a stored 5 appears as
        // 4.
        const double srok = a.Metod == 11 || a.Metod == 0 ? a.Srok : a.Srok - 1;
        rows.push_back(
            {m,
             {a.INV_N, a.Ime, a.EKOS, RepDate(a.DataPV), a.Fabr_N, a.Gr, a.GrGr, a.GrGrGr, a.Mejd_N,
              srok, a.Bal_smetka, RepRound4(book.Through(month, 2, a.Bal_smetka, a.INV_N)),
              RepRound4(std::fabs(book.Through(month, 3, a.AmSmetka, a.Bal_smetka, a.INV_N))), m, u,
              static_cast<double>(a.Broi), a.TaxRate, a.MiarkaName}});
    }
    // By the location's person, then account and number.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) {
        // Positions 10 and 0 are Bal_Smetka and INV_N in the value list above, so moving a column
        // means changing them here too. The comparison is by text, which puts "10" before "9".
        return std::make_tuple(x.Mol, x.Values[10].AsString(), x.Values[0].AsString()) <
               std::make_tuple(y.Mol, y.Values[10].AsString(), y.Values[0].AsString());
    });
    for (const Row& r : rows)
        t->AppendRecord(r.Values);
    t->First();
    return t;
}

namespace {

// The depreciation of year j an asset's plan gives after `before` accumulated (372 with the rate
// as stored, 373 with its own bounds of the plan).
double ProjectYear(const RepAsset& a, int kind, int j, double value, double before,
                   const std::vector<double>& lines) {
    // Without an acquisition date the year can't be placed in the plan, so it adds nothing.
    if (!a.DataPV)
        return 0;
    const auto pv = core::DecodeDate(*a.DataPV);
    int k = j - pv.year;
    const int s = static_cast<int>(a.Srok);
    // Kind 372 also accepts the year right after the last full one, kind 373 doesn't. With
    // acquisition in 2020 and Srok 5, 372 plans 2020 to 2025 and 373 plans 2020 to 2024. A Srok of
    // 0 lets every year through here and leaves the limit to the line check below.
    const bool planned =
        kind == 372 ? ((k >= 0 && k <= s) || s == 0) : ((k >= 0 && k < s) || s == 0);
    if (!planned || a.Metod == 0)
        return 0;
    // For 372 the extra year reuses the last line, s - 1. For 373 this is reached just when k and
    // s are both 0; the -1 then fails the range check and the year gives 0.
    if (k == s)
        k = kind == 372 ? s - 1 : -1;
    int line = k;
    if (a.Metod == kDecliningBalanceMethod && kind == 373 && s == k + 1)
        line = 0;
    if (line < 0 || line >= static_cast<int>(lines.size()))
        return 0;
    // Declining-balance lines are already yearly amounts, other lines are percentages of the
    // value: 20 on 1200 gives 240 a year and 20 a month.
    const double yearly = a.Metod == kDecliningBalanceMethod
                              ? lines[static_cast<std::size_t>(line)]
                              : lines[static_cast<std::size_t>(line)] * value / 100;
    const double monthly = yearly / 12;
    double m = 0;
    // After the first year each month is capped by what is still undepreciated. With value 1000,
    // 970 accumulated and 20 a month, the months give 20, 10 and then nothing, 30 in all, so the
    // total can't pass the value.
    if (k != 0) {
        for (int i = 0; i < 12; ++i) {
            const double rest = value - before - m;
            if (rest > 0)
                m += std::min(monthly, rest);
        }
    } else {
        // Depreciation starts in the month after acquisition: March gives 9 months, December none.
        // This branch has no cap.
        m = monthly * (12 - pv.month);
    }
    return kind == 372 ? RepRound4(m) : m;
}

// The rate lines of the plan: the declining-balance amounts over Srok - 1 years, or the rates.
std::vector<double> PlanLines(const RepAsset& a, double value, int decimals, bool& missing) {
    // Reset first, so the flag speaks for this asset alone. An unreadable declining-balance factor
    // returns no lines and leaves the flag down; SummaryPlanRows raises it itself when the line it
    // needs isn't there.
    missing = false;
    if (a.Metod == kDecliningBalanceMethod) {
        const double factor = core::ParseAmount(a.Danni);
        if (factor == core::kNotANumber)
            return {};
        return DecliningBalanceAmounts(static_cast<int>(a.Srok) - 1, factor, value, decimals);
    }
    try {
        return AssetRateLines(a.INV_N, a.Danni);
    } catch (const core::Error&) {
        // The error becomes a flag, so one asset with bad rates is marked in its row and the rest
        // of the plan is still produced.
        missing = true;
        return {};
    }
}

// The year that holds the balances for year y: y itself, or the last earlier year with rows.
int BalanceYear(data::Session& db, int y) {
    // Looks in both the archive and the daily balances, counting just accounts that start with 2.
    // With rows up to 2024 and y = 2026 the answer is 2024, and SummaryPlanRows then projects 2024
    // and 2025 to reach the start of 2026.
    std::string lines;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
        if (!lines.empty())
            lines += " UNION ALL ";
        lines += "SELECT MAX(Godina) AS G FROM " + ledger::ArrayTable(array, "S_AMS") +
                 " WHERE Godina <= ? AND Smetka LIKE '2%'";
    }
    // The year is bound twice, once for each half of the union; another array in the loop needs
    // another value here.
    const data::Value v = db.Db().QueryValue("SELECT MAX(G) FROM (" + lines + ") L",
                                             {data::Value(y), data::Value(y)});
    // With no rows at all the year itself is returned, so no earlier years are projected.
    return v.IsNull() ? y : static_cast<int>(v.AsInteger());
}

} // namespace

// Kind 372 works out the year's months from the rate lines and rounds at every step. Kind 373
// takes the year's depreciation from the balances' turnover, leaves the twelve months and Norma at
// 0 and doesn't round. Both begin from the accumulated depreciation at the opening of the balance
// year and carry it forward to the requested one.
std::unique_ptr<data::MemTable> SummaryPlanRows(data::Session& db, int year, int kind) {
    if (year < 1990 || year > 2100)
        throw core::Error("Невалидна година!");
    if (kind != 372 && kind != 373)
        throw core::Error("Невалиден вид на справката: " + std::to_string(kind));
    const int decimals = ledger::ReadDecimals(db).Amount;
    const int w = BalanceYear(db, year);
    const AssetYearBalances book(db, w);
    // The value list built at the end of the loop follows this order exactly: 11 leading columns,
    // 12 months, 4 totals and Greshka. A column added here needs its value at the same place
    // there.
    std::vector<RepColumn> cols = {{"Ime", kS},       {"INV_N", kS},   {"GR_N", kS},
                                   {"Dan_gr", kS},    {"BSmetka", kS}, {"smtxt", kS},
                                   {"inv", kF},       {"Otc_st", kF},  {"NG_am_st", kF},
                                   {"NG_bal_st", kF}, {"Norma", kF}};
    static const char* const kMonths[] = {"m1", "m2", "m3", "m4",  "m5",  "m6",
                                          "m7", "m8", "m9", "m10", "m11", "m12"};
    for (const char* m : kMonths)
        cols.push_back({m, kF});
    for (const char* n : {"GMes_st", "GObst_st", "KG_am_st", "KG_bal_st"})
        cols.push_back({n, kF});
    cols.push_back({"Greshka", data::FieldType::Integer});
    // Built by hand because RepTable accepts only a fixed brace list, while these columns are
    // gathered in a vector.
    auto t = std::make_unique<data::MemTable>();
    for (const RepColumn& c : cols)
        t->AddFieldDef(c.Name, c.Type, c.Type == kS ? 120 : 0);
    t->CreateDataSet();
    const bool fixed = kind == 372;
    const auto r4 = [fixed](double x) { return fixed ? RepRound4(x) : x; };
    RepFilter none;
    for (const RepAsset& a : ReadAssets(db, none, "M.EKOS, M.INV_N")) {
        if (!a.HasPlan)
            continue; // the plan reads only assets with rates
        // A missing acquisition date is placed in the year after the report, which makes the year
        // index -1 and so keeps the asset out of the monthly plan.
        const int pvy = a.DataPV ? core::DecodeDate(*a.DataPV).year : year + 1;
        const int pvm = a.DataPV ? core::DecodeDate(*a.DataPV).month : 12;
        const int oy = a.DataOTP ? core::DecodeDate(*a.DataOTP).year : 0;
        // Last month that may carry depreciation: the write-off month itself when the asset leaves
        // this year, otherwise December.
        const int e = oy == year ? core::DecodeDate(*a.DataOTP).month : 12;
        double otc = 0;
        // An asset leaving this year is valued before it goes: at the year's opening, or through
        // its acquisition month if it also came this year. December's balance would already
        // contain the write-off.
        if (oy == year)
            otc = book.Through(pvy == year ? pvm : 0, 2, a.Bal_smetka, a.INV_N);
        else
            otc = book.Through(12, 2, a.Bal_smetka, a.INV_N);
        otc = r4(otc);
        double ngAm = r4(std::fabs(book.Through(0, 3, a.AmSmetka, a.Bal_smetka, a.INV_N)));
        bool missing = false;
        const auto lines = PlanLines(a, otc, decimals, missing);
        // Each projected year is added before the next one is computed, because ProjectYear caps a
        // year by what has accumulated so far. When w equals the requested year the loop does
        // nothing.
        for (int j = w; j < year; ++j)
            ngAm = r4(ngAm + ProjectYear(a, kind, j, otc, ngAm, lines));
        std::array<double, 12> months{};
        double norma = 0, gObst = 0, gMes = 0;
        const int s = static_cast<int>(a.Srok);
        if (fixed) {
            int k = year - pvy;
            if (k >= 0 && a.Metod != 0) {
                // Past the planned life the last line keeps applying; the cap on the remaining
                // value below is what ends the depreciation.
                if (k >= s)
                    k = s - 1;
                // The last declining-balance year reads the first line, as ProjectYear does for
                // kind 373.
                const int line = a.Metod == kDecliningBalanceMethod && k == s - 1 ? 0 : k;
                if (line < 0 || line >= static_cast<int>(lines.size())) {
                    missing = true;
                } else {
                    double yearly = 0;
                    if (a.Metod == kDecliningBalanceMethod) {
                        yearly = lines[static_cast<std::size_t>(line)];
                        // Here the line is an amount, so the rate is derived from it: 300 on a
                        // value of 1200 shows 25. A zero value shows rate 0 and avoids the
                        // division.
                        norma = IsZero(otc) ? 0 : RepRound4(yearly / otc * 100);
                    } else {
                        norma = RepRound4(lines[static_cast<std::size_t>(line)]);
                        yearly = RepRound4(norma * otc / 100);
                    }
                    // The year's total is the sum of the rounded months and not the yearly figure,
                    // so the columns always add up. A rate of 10 on 1000 gives 100 a year and
                    // 8.3333 a month, and twelve months make 99.9996.
                    const double monthly = RepRound4(yearly / 12);
                    double planned = 0;
                    for (int j = 1; j <= 12; ++j) {
                        double mj = 0;
                        // Later years are capped by the remaining value. The first year runs from
                        // the month after acquisition without a cap. Both stop after month e:
                        // acquired in May and written off in October gives June to October.
                        if (k != 0) {
                            const double rest = RepRound4(otc - ngAm - planned);
                            if (rest > 0 && j <= e)
                                mj = std::min(monthly, rest);
                        } else if (j > pvm && j <= e) {
                            mj = monthly;
                        }
                        months[static_cast<std::size_t>(j - 1)] = mj;
                        planned = RepRound4(planned + mj);
                    }
                    gObst = planned;
                }
            }
        } else {
            // The turnover is negated, not made absolute, so a year whose movements run the other
            // way shows a negative amount. GMes_st is its plain twelfth.
            gObst = -book.YearTurnover(3, a.AmSmetka, a.Bal_smetka, a.INV_N);
            gMes = gObst / 12;
        }
        const double kgAm = r4(ngAm + gObst);
        const double invNumber = core::ParseAmount(a.INV_N);
        std::vector<data::Value> v = {a.Ime,
                                      a.INV_N,
                                      core::Copy(a.EKOS, 1, 1),
                                      a.DanNormaID,
                                      fixed ? a.Bal_smetka : std::string(),
                                      fixed ? a.BalSmName : std::string(),
                                      fixed ? std::trunc(invNumber) : 0.0,
                                      otc,
                                      ngAm,
                                      r4(otc - ngAm),
                                      norma};
        for (double m : months)
            v.emplace_back(m);
        v.emplace_back(gMes);
        v.emplace_back(gObst);
        v.emplace_back(kgAm);
        v.emplace_back(r4(otc - kgAm));
        // Greshka marks a 372 row whose rates were unreadable or had no line for the year. Its
        // months are then zero for want of data, which a reader couldn't tell from an asset with
        // nothing to depreciate.
        v.emplace_back(missing && fixed ? 1 : 0);
        t->AppendRecord(v);
    }
    t->First();
    return t;
}

// Runs the month's depreciation calculation and keeps just the rows flagged as ending. Nothing is
// posted from here; the rows go straight into the table.
std::unique_ptr<data::MemTable> DepreciationEndingTable(data::Session& db, int year, int month) {
    auto t = RepTable({{"Smetka", kS},
                       {"I_N", kS},
                       {"Ime", kS},
                       {"Otch", kF},
                       {"Natrup", kF},
                       {"Mes_st", kF},
                       {"Obsto", kF},
                       {"Zveno", kS},
                       {"Mol", kS},
                       {"AmVari", kS},
                       {"END_AM", data::FieldType::Boolean},
                       {"Procent", kF}});
    for (const DepreciationRow& r : ComputeMonthlyDepreciation(db, year, month)) {
        if (!r.EndAm)
            continue;
        // A date that can't be read leaves the AmVari column empty and the row stays in.
        std::string pv;
        if (const auto d = core::FromIso(r.DataPV))
            pv = core::DateToStr(*d);
        // The percentage is cut to its whole part, not rounded: 16.67 shows as 16.
        t->AppendRecord({r.Smetka, r.I_N, r.Ime, r.Otch, r.Natrup, r.Mes_st, r.Obsto, r.Zveno,
                         r.Mol, pv, true, std::trunc(r.Procent)});
    }
    t->First();
    return t;
}

// Turns the balances of one asset account into pairs of posting records against the clearing
// account. An asset worth 1000 with 400 depreciation gives a 1000 record crediting its account and
// a 400 record debiting its depreciation account, which leaves the 600 carrying value on the
// clearing account. The account is required; the unit is optional and matched against the
// register.
std::vector<ledger::MonthPostingRecord> AssetBalanceRecords(data::Session& db, int year, int month,
                                                            const std::string& account,
                                                            const std::string& unit) {
    CheckAssetMonth(year, month, kReportFirstYear, kReportLastYear);
    if (core::Trim(account).empty())
        throw core::Error("Изберете сметка!");
    RepFilter f;
    f.Add("M.Bal_smetka = ?", core::Trim(account));
    if (!core::Trim(unit).empty())
        f.Add("M.Zveno_ID = ?", core::Trim(unit));
    const core::DateTime end = RepMonthEnd(year, month);
    const AssetYearBalances book(db, year);
    // An empty analytic code is written as "0", the same filler the unused analytic positions get.
    const auto orZero = [](const std::string& s) { return s.empty() ? std::string("0") : s; };
    std::vector<ledger::MonthPostingRecord> out;
    int n = 1;
    for (const RepAsset& a : ReadAssets(db, f, "M.Bal_smetka, M.EKOS, M.INV_N")) {
        if (WrittenOffBy(a, end))
            continue;
        // Read under the register's own unit and person, unlike the inventory reports, which ask
        // for the month's location.
        const double v =
            RepRound4(book.Through(month, 4, a.Bal_smetka, a.INV_N, a.Zveno_ID, a.Mol_ID));
        // An asset without value yields neither record, whatever its depreciation. It also uses up
        // no numbers, so NStat stays continuous.
        if (IsZero(v))
            continue;
        const double d = RepRound4(
            std::fabs(book.Through(month, 4, a.AmSmetka, a.Bal_smetka, a.INV_N, a.Zveno_ID)));
        ledger::MonthPostingRecord value;
        value.GroupInf = "1";
        value.NStat = n;
        value.TextGroup = "20?";
        value.SmDt = kAssetClearingAccount;
        value.SumDt = value.SumKt = v;
        value.SmKt = a.Bal_smetka;
        // The credit analytics are number, unit and person. The depreciation record below puts the
        // asset account first, so its number and unit move one place along and the person is left
        // out.
        const std::string kt[5] = {orZero(a.INV_N), orZero(a.Zveno_ID), orZero(a.Mol_ID), "0", "0"};
        for (int i = 0; i < 5; ++i) {
            value.DtAn[i] = "0";
            value.KtAn[i] = kt[i];
        }
        ledger::MonthPostingRecord dep;
        dep.GroupInf = "2";
        // The pair takes two consecutive numbers: 1 and 2 for the first asset, 3 and 4 for the
        // second. The second record is written even when the depreciation is 0.
        dep.NStat = n + 1;
        dep.TextGroup = "241";
        dep.SmDt = a.AmSmetka;
        dep.SmKt = kAssetClearingAccount;
        dep.SumDt = dep.SumKt = d;
        const std::string dt[5] = {orZero(a.Bal_smetka), orZero(a.INV_N), orZero(a.Zveno_ID), "0",
                                   "0"};
        for (int i = 0; i < 5; ++i) {
            dep.DtAn[i] = dt[i];
            dep.KtAn[i] = "0";
        }
        out.push_back(std::move(value));
        out.push_back(std::move(dep));
        n += 2;
    }
    return out;
}

// Kind 1 lists acquisitions, 2 write-offs and 3 both, acquisitions first. With kind 3 an asset
// that came and went within the period appears twice, once under each Vid. Unit and person are
// those of the register.
std::unique_ptr<data::MemTable> AcquiredWrittenOffRows(data::Session& db, int kind, int year,
                                                       int monthFrom, int monthTo,
                                                       const std::string& account,
                                                       const std::string& unit,
                                                       const std::string& person) {
    if (kind < 1 || kind > 3)
        throw core::Error("Невалиден вид на справката: " + std::to_string(kind));
    if (year < 1990 || year > 2100 || monthFrom < 1 || monthTo > 12 || monthFrom > monthTo)
        throw core::Error("Невалиден период: " + std::to_string(monthFrom) + "-" +
                          std::to_string(monthTo) + "." + std::to_string(year));
    RepFilter f;
    if (!core::Trim(account).empty())
        f.Add("M.Bal_smetka = ?", core::Trim(account));
    if (!core::Trim(unit).empty())
        f.Add("M.Zveno_ID = ?", core::Trim(unit));
    if (!core::Trim(person).empty())
        f.Add("M.Mol_ID = ?", core::Trim(person));
    const core::DateTime from = core::EncodeDate(year, monthFrom, 1);
    const core::DateTime to = RepMonthEnd(year, monthTo);
    const AssetYearBalances book(db, year);
    // Loads a catalogue of codes and names in one query, so the rows need no lookups of their own.
    // The table name is joined into the SQL, so it must be a constant.
    const auto ways = [&db](const char* table) {
        std::map<std::string, std::string> out;
        auto st = db.Db().Prepare(std::string("SELECT ID, Ime FROM DBKart.") + table);
        while (st.Step())
            out[RepText(st, 0)] = RepText(st, 1);
        return out;
    };
    const auto acquisition = ways("DA_KodPrid"), writeOff = ways("DA_KodOtpis");
    // ReadAssets doesn't carry the acquisition and write-off codes, so they are read separately
    // for the whole register and matched by inventory number, trimmed the same way on both sides.
    std::map<std::string, std::pair<std::string, std::string>> codes;
    {
        auto st = db.Db().Prepare("SELECT INV_N, Kod_IZH, Kod_Otpis FROM DBKart.DA_Main");
        while (st.Step())
            codes[RepText(st, 0)] = {RepText(st, 1), RepText(st, 2)};
    }
    // A code missing from its catalogue gives an empty name and the row is still listed.
    const auto name = [](const std::map<std::string, std::string>& m, const std::string& code) {
        const auto it = m.find(code);
        return it == m.end() ? std::string() : it->second;
    };
    auto t = RepTable({{"Vid", data::FieldType::Integer},
                       {"Smetka", kS},
                       {"SmCap", kS},
                       {"INV", kS},
                       {"Ime", kS},
                       {"Data", kS},
                       {"Nachin", kS},
                       {"Zveno", kS},
                       {"Mol", kS},
                       {"PStoin", kF},
                       {"Amortiz", kF}});
    // Read once and walked again for each Vid; the date test inside the loop decides which assets
    // belong to which part.
    const auto assets = ReadAssets(db, f, "M.Bal_smetka, M.INV_N");
    for (int vid = 1; vid <= 2; ++vid) {
        if (kind != 3 && kind != vid)
            continue;
        for (const RepAsset& a : assets) {
            const auto& date = vid == 1 ? a.DataPV : a.DataOTP;
            if (!date || *date < from || *date > to)
                continue;
            double value = a.PStoin, depreciation = a.NabrAmort;
            if (vid == 2) {
                // Written-off assets show their amounts before leaving, so the balances stop at
                // the previous month: a June write-off reads through May, and one in January reads
                // month 0, the year's opening. Acquisitions keep the register's amounts.
                const int before = core::DecodeDate(*date).month - 1;
                value = book.Through(before, 2, a.Bal_smetka, a.INV_N);
                depreciation =
                    std::fabs(book.Through(before, 3, a.AmSmetka, a.Bal_smetka, a.INV_N));
            }
            const auto& c = codes[a.INV_N];
            t->AppendRecord({vid, a.Bal_smetka, a.BalSmName, a.INV_N, a.Ime, RepDate(date),
                             vid == 1 ? name(acquisition, c.first) : name(writeOff, c.second),
                             a.Zveno_ID, a.Mol_ID, RepRound4(value), RepRound4(depreciation)});
        }
    }
    t->First();
    return t;
}

// Reuses the 372 plan and only selects and orders its rows. Kind 373 wouldn't do, because it
// leaves BSmetka empty and both the account filter and the sort depend on it.
std::unique_ptr<data::MemTable> AccountingPlanRows(data::Session& db, int year, bool withoutZeros,
                                                   const std::string& account) {
    auto plan = SummaryPlanRows(db, year, 372);
    auto t = std::make_unique<data::MemTable>();
    // Copying the structure keeps this table equal to the plan's, so a column added to
    // SummaryPlanRows comes through here unchanged.
    t->CopyStructure(*plan);
    t->CreateDataSet();
    struct Row {
        std::string Account, Inv;
        std::vector<data::Value> Values;
    };
    std::vector<Row> rows;
    const std::string only = core::Trim(account);
    for (plan->First(); !plan->Eof(); plan->Next()) {
        const std::string sm = core::Trim(plan->FieldByName("BSmetka").AsString());
        if (!only.empty() && sm != only)
            continue;
        // Judged by the year's depreciation alone; an asset that still has a value but no
        // depreciation this year is dropped as well.
        if (withoutZeros && IsZero(plan->FieldByName("GObst_st").AsFloat()))
            continue;
        Row r{sm, plan->FieldByName("INV_N").AsString(), {}};
        for (int i = 0; i < plan->FieldCount(); ++i)
            r.Values.push_back(plan->Fields(i).AsValue());
        rows.push_back(std::move(r));
    }
    // The plan arrives ordered by EKOS, so it is sorted again by account and number. Both are
    // compared as text, which puts "100" before "20".
    std::stable_sort(rows.begin(), rows.end(), [](const Row& x, const Row& y) {
        return std::tie(x.Account, x.Inv) < std::tie(y.Account, y.Inv);
    });
    for (const Row& r : rows)
        t->AppendRecord(r.Values);
    t->First();
    return t;
}

} // namespace assets
