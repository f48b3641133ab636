// The tax depreciation plan and the depreciation differences: one read of the assets with their
// tax data and the year's increases, one of the year's balances, the engine per asset over the
// caches of rates and increases.
#include "assets/posting/AssetTaxPlanRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

#include "assets/posting/AssetRateLines.h"
#include "assets/posting/AssetYearBalances.h"
#include "assets/posting/DepreciationEngine.h"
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

constexpr int kMaxTaxAssets = 200000;
constexpr int kTaxGroups = 30;

// One asset with its tax data and the value increases of the year.
struct TaxAsset {
    std::string INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, AmSmetka, RezSmetka, Gr, GrGr;
    std::string SmName, GrName, DapDsc, AmMSmetka, RazAmorSm, Danni;
    std::optional<core::DateTime> DataPV, DataOTP, RealDatePV;
    double PStoin = 0, Amort = 0, Likvid = 0;
    int DanGrupa = 0;
    std::array<double, 12> M{};
};

void TaxCheckYear(int year) {
    if (year < 1990 || year > 2100)
        throw core::Error("Невалидна година!");
}

// The assets with a tax value put into service by the end of the year (and the account's and
// the firm's, when given), ordered by account and number.
std::vector<TaxAsset> ReadTaxAssets(data::Session& db, int year, const std::string& account,
                                    const std::string& firm, bool byFirm) {
    std::string sql =
        "SELECT M.INV_N, M.Ime, M.Zveno_ID, M.Mol_ID, M.Bal_smetka, M.AmSmetka, M.RezSmetka, "
        "M.Gr, M.GrGr, Ms.MS_Text, DAGR.Text_Text, E.Dap_DSC, M.AmMsmetka, M.RazAmorSm, A.Danni, "
        "M.Data_PV, M.Data_OTP, D.RealDatePV, D.PStoin, D.Amort, D.Likvid, D.Dan_Grupa, E.M1, "
        "E.M2, E.M3, E.M4, E.M5, E.M6, E.M7, E.M8, E.M9, E.M10, E.M11, E.M12 "
        "FROM DBKart.DA_Main M LEFT JOIN DBKart.DA_DanDanni D ON M.INV_N = D.INV_N "
        "LEFT JOIN DBPelva.MS Ms ON Ms.MS_Id = M.Bal_smetka "
        "LEFT JOIN DBKart.DA_Gr DAGR ON DAGR.ID = M.Gr "
        "LEFT JOIN DBKart.DA_Amortiz A ON A.INV_N = M.INV_N "
        "LEFT JOIN DBKart.DA_Dobavki E ON M.INV_N = E.INV_N AND E.Godina = ? "
        "WHERE (M.Godina_PV IS NOT NULL OR M.Data_OTP IS NOT NULL) "
        "AND NOT (D.PStoin IS NULL OR D.PStoin = 0) AND M.Data_PV <= ?";
    std::vector<data::Value> values = {
        data::Value(year), data::Value(core::ToIsoDate(core::EncodeDate(year, 12, 31)))};
    if (!account.empty()) {
        sql += " AND M.Bal_smetka = ?";
        values.emplace_back(account);
    }
    if (byFirm) {
        sql += " AND CAST(M.FirmaID AS TEXT) = ?";
        values.emplace_back(firm);
    }
    auto st = db.Db().Prepare(sql + " ORDER BY M.Bal_smetka, M.INV_N");
    st.Bind(values);
    const auto text = [&](int c) {
        return st.ColumnIsNull(c) ? std::string() : core::Trim(st.ColumnText(c));
    };
    const auto date = [&](int c) -> std::optional<core::DateTime> {
        const std::string t = text(c);
        return t.empty() ? std::nullopt : core::FromIso(t);
    };
    const auto number = [&](int c) { return st.ColumnIsNull(c) ? 0.0 : st.ColumnDouble(c); };
    std::vector<TaxAsset> out;
    while (st.Step()) {
        if (static_cast<int>(out.size()) >= kMaxTaxAssets)
            throw core::Error("Твърде много активи: повече от " + std::to_string(kMaxTaxAssets));
        TaxAsset a;
        std::string* texts[] = {&a.INV_N,      &a.Ime,       &a.Zveno_ID,  &a.Mol_ID,
                                &a.Bal_smetka, &a.AmSmetka,  &a.RezSmetka, &a.Gr,
                                &a.GrGr,       &a.SmName,    &a.GrName,    &a.DapDsc,
                                &a.AmMSmetka,  &a.RazAmorSm, &a.Danni};
        for (int c = 0; c < 15; ++c)
            *texts[c] = text(c);
        a.DataPV = date(15);
        a.DataOTP = date(16);
        a.RealDatePV = date(17);
        a.PStoin = number(18);
        a.Amort = number(19);
        a.Likvid = number(20);
        a.DanGrupa = static_cast<int>(number(21));
        for (int j = 0; j < 12; ++j)
            a.M[static_cast<std::size_t>(j)] = number(22 + j);
        out.push_back(std::move(a));
    }
    return out;
}

// The groups' rates of the year, 1..30 (others 0), from the caches; false when the year has none.
bool TaxYearRates(const DepreciationCaches& caches, int year,
                  std::array<double, kTaxGroups + 1>& r) {
    bool any = false;
    r.fill(0);
    for (int g = 1; g <= kTaxGroups; ++g) {
        if (const auto text = caches.GroupRate(year, g)) {
            any = true;
            const double v = core::ParseAmount(*text);
            r[static_cast<std::size_t>(g)] = v == core::kNotANumber ? 0 : v;
        }
    }
    return any;
}

double TaxGroupRate(const std::array<double, kTaxGroups + 1>& rates, int group) {
    return group >= 1 && group <= kTaxGroups ? rates[static_cast<std::size_t>(group)] : 0;
}

double TaxRound4(double x) {
    return std::round(x * 10000) / 10000;
}

std::string TaxDateText(const std::optional<core::DateTime>& d) {
    return d ? core::DateToStr(*d) : std::string();
}

struct TaxColumn {
    const char* Name;
    data::FieldType Type;
};

std::unique_ptr<data::MemTable> MakeTaxTable(const std::vector<TaxColumn>& cols) {
    auto t = std::make_unique<data::MemTable>();
    for (const TaxColumn& c : cols)
        t->AddFieldDef(c.Name, c.Type, c.Type == data::FieldType::String ? 240 : 0);
    t->CreateDataSet();
    return t;
}

constexpr auto kTS = data::FieldType::String;
constexpr auto kTF = data::FieldType::Float;
constexpr auto kTI = data::FieldType::Integer;

void LoadTaxRates(data::Session& db, DepreciationCaches& caches, int year,
                  std::array<double, kTaxGroups + 1>& rates) {
    caches.Load(db);
    if (!TaxYearRates(caches, year, rates))
        throw core::Error(std::string(kNoTaxRatesPrefix) + std::to_string(year) + " година");
}

struct TaxPlanContext {
    const TaxPlanParams& p;
    bool realDates;
    const AssetYearBalances& book;
    const std::array<double, kTaxGroups + 1>& rates;
    DepreciationCaches& caches;
    int decimals;
};

struct TaxPlanReserve {
    std::string Account, Balance, Inv;
    int Month = 12;
};

std::vector<TaxColumn> TaxPlanColumns() {
    std::vector<TaxColumn> cols = {{"Ime", kTS},       {"INV_N", kTS},     {"SMName", kTS},
                                   {"Grupa", kTS},     {"GrupaName", kTS}, {"PodGrupa", kTS},
                                   {"Dan_gr", kTI},    {"PRSmetka", kTS},  {"Smetka", kTS},
                                   {"DataPV", kTS},    {"Data_OTP", kTS},  {"PStoin", kTF},
                                   {"OtchST_KG", kTF}, {"Otc_st", kTF},    {"NG_am_st", kTF},
                                   {"NG_bal_st", kTF}, {"NormaInt", kTF}};
    static const char* const kMonths[] = {"m1", "m2", "m3", "m4",  "m5",  "m6",
                                          "m7", "m8", "m9", "m10", "m11", "m12"};
    for (const char* m : kMonths)
        cols.push_back({m, kTF});
    for (const char* n : {"GMes_st", "GObst_st", "KG_am_st", "KG_bal_st"})
        cols.push_back({n, kTF});
    cols.push_back({"DAP_DSC", kTS});
    cols.push_back({"PRezerv", kTF});
    cols.push_back({"Greshka", kTI});
    return cols;
}

// The year's quotas of one asset as its row's values; false when the filters leave it out.
// oy takes the year it was written off in.
bool TaxPlanAssetRow(const TaxPlanContext& c, const TaxAsset& a, std::vector<data::Value>& v,
                     int& oy) {
    const int y = c.p.Godina;
    const int decimals = c.decimals;
    const auto R = [decimals](double x) { return RoundUpToDecimals(x, decimals); };
    std::string dsc;
    int greshka = 0;
    int e = 13;
    bool writtenOff = false, writtenBefore = false;
    core::DateTime pv = a.DataPV ? *a.DataPV : core::EncodeDate(y, 12, 31);
    bool real = false;
    if (c.realDates && a.RealDatePV) {
        pv = *a.RealDatePV;
        real = true;
    }
    const auto pvd = core::DecodeDate(pv);
    const int pvy = pvd.year, pvm = pvd.month;
    if (a.DataOTP) {
        const auto od = core::DecodeDate(*a.DataOTP);
        oy = od.year;
        if (oy <= y) {
            e = od.month;
            writtenOff = true;
            writtenBefore = oy < y;
        }
    }
    double pStoin = 0, otchKG = 0;
    if (c.book.Has(2, a.Bal_smetka, a.INV_N)) {
        if (pvy != y || real)
            pStoin = c.book.Through(0, 2, a.Bal_smetka, a.INV_N);
        otchKG = c.book.Through(12, 2, a.Bal_smetka, a.INV_N);
    } else if (pvy != y || real) {
        otchKG = a.PStoin;
    }
    const double rate = TaxGroupRate(c.rates, a.DanGrupa);
    double w = a.PStoin;
    const double k0 = a.Amort;
    TD_Activ engine(a.INV_N, pv);
    engine.Caches = &c.caches;
    engine.AmountDecimals = c.decimals;
    engine.PStoin = w;
    engine.NabrAmortDan = k0;
    engine.SetDanProcent(rate);
    engine.DanGrupa = a.DanGrupa;
    double k = 0;
    try {
        if (pvy == y) {
            engine.CalcNabrAmort(y);
            k = real ? k0 : 0;
        } else {
            k = engine.CalcNabrAmort(y);
        }
    } catch (const core::Error&) {
        greshka = kTaxRowEngineFailed;
    }
    w += engine.PStUv;
    double otc = w;
    const double ngAm = R(k);
    const double ngBal = R(w - R(k));
    double done = R(k);
    double q = 0;
    if (rate != 0)
        q = R(R(rate * w / 100) / 12);
    const double limit = a.Likvid != 0 ? w - a.Likvid : w;
    double total = 0;
    std::array<double, 12> months{};
    const auto increase = [&](int j) {
        const double mj = a.M[static_cast<std::size_t>(j - 1)];
        if (mj == 0)
            return;
        dsc = a.DapDsc;
        w += mj;
        q = rate * w / 100 / 12;
        otc += mj;
    };
    if (pvy == y) {
        for (int j = 1; j <= 12; ++j) {
            if (j <= pvm || j >= e)
                continue;
            if (done + q >= limit)
                q = limit - done;
            increase(j);
            months[static_cast<std::size_t>(j - 1)] = q;
            done += q;
            total += q;
        }
    } else if (!writtenBefore) {
        for (int j = 1; j <= 12; ++j) {
            const double rest = w - k - total;
            increase(j);
            if (rest > 0 && j < e) {
                const double mj = std::min(q, rest);
                months[static_cast<std::size_t>(j - 1)] = mj;
                total += mj;
            }
        }
    }
    const double end = R(k) + total;
    double kgAm = end, kgBal = w - end;
    if (writtenBefore) {
        kgAm = kgBal = 0;
    } else if (writtenOff) {
        kgAm = 0;
        kgBal = otchKG;
    }
    if (c.p.WithoutWrittenOff && writtenBefore)
        return false;
    if (c.p.WithoutZero && pvy < y && R(otc) == R(ngAm))
        return false;
    v = {a.Ime,
         a.INV_N,
         a.SmName,
         a.Gr,
         a.GrName,
         a.GrGr,
         a.DanGrupa,
         a.RezSmetka,
         a.Bal_smetka,
         TaxDateText(a.DataPV),
         TaxDateText(a.DataOTP),
         pStoin,
         otchKG,
         otc,
         ngAm,
         ngBal,
         rate};
    for (double m : months)
        v.emplace_back(m);
    v.emplace_back(q);
    v.emplace_back(total);
    v.emplace_back(kgAm);
    v.emplace_back(kgBal);
    v.emplace_back(dsc);
    v.emplace_back(0.0);
    v.emplace_back(greshka);
    return true;
}

// The revaluation reserves of the rows, read at the month each row stops at.
void AddReserves(data::Session& db, int y, data::MemTable& t,
                 const std::vector<TaxPlanReserve>& reserves,
                 const std::set<std::string>& reserveAccounts) {
    if (!reserveAccounts.empty()) {
        const AssetYearBalances reserveBook(
            db, y, AssetYearBalances::Turnover::Net,
            std::vector<std::string>(reserveAccounts.begin(), reserveAccounts.end()));
        std::size_t i = 0;
        for (t.First(); !t.Eof(); t.Next(), ++i) {
            const TaxPlanReserve& r = reserves[i];
            if (r.Account.empty())
                continue;
            const double sum = reserveBook.Through(r.Month, 3, r.Account, r.Balance, r.Inv);
            if (!IsZero(sum)) {
                t.Edit();
                t.FieldByName("PRezerv").SetAsFloat(-sum);
                t.Post();
            }
        }
    }
}

} // namespace

std::unique_ptr<data::MemTable> TaxDepreciationPlanRows(data::Session& db, const TaxPlanParams& p,
                                                        int* rateReads) {
    const int y = p.Godina;
    TaxCheckYear(y);
    if (p.Mesec < 1 || p.Mesec > 12)
        throw core::Error("Невалиден месец: " + std::to_string(p.Mesec));
    DepreciationCaches caches;
    std::array<double, kTaxGroups + 1> rates{};
    LoadTaxRates(db, caches, y, rates);
    if (rateReads)
        *rateReads = caches.Statements();
    const int decimals = ledger::ReadDecimals(db).Amount;
    const bool realDates = AssetReportSetting(db, 4, 901, 779, 4, nullptr);
    std::string firm;
    const bool byFirm = AssetReportSetting(db, 4, 802, 881, 100, nullptr);
    if (byFirm)
        AssetReportSetting(db, 4, 802, 880, 809, &firm);
    const std::vector<TaxAsset> assets = ReadTaxAssets(db, y, core::Trim(p.Account), firm, byFirm);
    const AssetYearBalances book(db, y);

    auto t = MakeTaxTable(TaxPlanColumns());
    const TaxPlanContext context{p, realDates, book, rates, caches, decimals};

    std::vector<TaxPlanReserve> reserves; // parallel to the rows appended
    std::set<std::string> reserveAccounts;
    for (const TaxAsset& a : assets) {
        std::vector<data::Value> v;
        int oy = 0;
        try {
            if (!TaxPlanAssetRow(context, a, v, oy))
                continue;
        } catch (const std::exception&) {
            v = {a.Ime,  a.INV_N,    a.SmName,    a.Gr,        a.GrName,
                 a.GrGr, a.DanGrupa, a.RezSmetka, a.Bal_smetka};
            while (static_cast<int>(v.size()) < t->FieldCount() - 1)
                v.emplace_back();
            v.emplace_back(kTaxRowFailed);
        }
        t->AppendRecord(v);
        if (!a.RezSmetka.empty())
            reserveAccounts.insert(a.RezSmetka);
        reserves.push_back({a.RezSmetka, a.Bal_smetka, a.INV_N,
                            oy == y && a.DataOTP ? core::DecodeDate(*a.DataOTP).month : p.Mesec});
    }
    AddReserves(db, y, *t, reserves, reserveAccounts);
    t->First();
    return t;
}

std::unique_ptr<data::MemTable> DepreciationDifferenceRows(data::Session& db, int year,
                                                           double tolerance, int correctionMonth) {
    TaxCheckYear(year);
    if (!std::isfinite(tolerance) || tolerance < 0)
        throw core::Error("Невалидна стойност!");
    const int ms = correctionMonth >= 0 && correctionMonth <= 12 ? correctionMonth : 0;
    DepreciationCaches caches;
    caches.Load(db);
    std::array<double, kTaxGroups + 1> rates{};
    TaxYearRates(caches, year, rates); // a year without rates depreciates nothing
    const int decimals = ledger::ReadDecimals(db).Amount;
    const std::vector<TaxAsset> assets = ReadTaxAssets(db, year, {}, {}, false);
    const AssetYearBalances book(db, year);
    const AssetYearBalances credits(db, year, AssetYearBalances::Turnover::Credit);
    auto t = MakeTaxTable({{"Smetka", kTS},
                           {"Inv_N", kTS},
                           {"Ime", kTS},
                           {"Otc_st", kTF},
                           {"DanNorma", kTF},
                           {"DanKvota", kTF},
                           {"SchNorma", kTF},
                           {"SchKvota", kTF},
                           {"DanAmortiz", kTF},
                           {"SchAmortiz", kTF},
                           {"DataPV", kTS},
                           {"Amortiz_st", kTF},
                           {"Razlika", kTF},
                           {"AmSmetka", kTS},
                           {"AmMSmetka", kTS},
                           {"RazAmorSm", kTS},
                           {"Zveno_ID", kTS}});
    for (const TaxAsset& a : assets) {
        if (!a.DataPV)
            continue;
        const auto pvd = core::DecodeDate(*a.DataPV);
        const int pvy = pvd.year, pvm = pvd.month;
        int e = 13;
        if (a.DataOTP) {
            const auto od = core::DecodeDate(*a.DataOTP);
            if (od.year < year)
                continue; // written off before the year
            if (od.year == year)
                e = od.month;
        }
        TD_Activ engine(a.INV_N, a.Bal_smetka, a.AmSmetka, "");
        engine.Caches = &caches;
        engine.AmountDecimals = decimals;
        if (a.DataOTP)
            engine.DataOTP = *a.DataOTP;
        engine.SetDataPV(*a.DataPV);
        engine.DanGrupa = a.DanGrupa;
        const int m0 = pvy == year ? pvm : 0;
        const double otc = book.Through(m0, 3, a.Bal_smetka, a.INV_N, a.Zveno_ID);
        double amortizSt = a.PStoin;
        const double rate = TaxGroupRate(rates, a.DanGrupa);
        double schNorma = 0;
        try {
            const std::vector<double> lines = AssetRateLines(a.INV_N, a.Danni);
            if (!lines.empty()) {
                const int k = std::clamp(year - pvy, 0, static_cast<int>(lines.size()) - 1);
                schNorma = lines[static_cast<std::size_t>(k)];
            }
        } catch (const core::Error&) {
            schNorma = 0;
        }
        double sch = 0;
        credits.Each(3, a.AmSmetka, a.Bal_smetka, a.INV_N, {},
                     [&](const AssetYearBalances::Path&, const AssetYearBalances::Months& v) {
                         for (std::size_t m = 1; m <= 12; ++m)
                             sch += v[m];
                         if (ms == 0)
                             return;
                         const double f = v[static_cast<std::size_t>(ms)];
                         const double n = ms < 12 ? v[static_cast<std::size_t>(ms + 1)] : 0;
                         if (!IsZero(f) && !IsZero(n) && !IsZero(f - n))
                             sch -= f - ms * n;
                         if (!IsZero(f) && IsZero(f - otc))
                             sch = 0;
                     });
        sch = TaxRound4(std::fabs(sch));
        engine.PStoin = a.PStoin;
        engine.NabrAmortDan = a.Amort;
        engine.SetDanProcent(rate);
        double c = 0;
        try {
            c = TaxRound4(engine.CalcNabrAmort(year));
        } catch (const core::Error&) {
            c = TaxRound4(a.Amort);
        }
        double q = rate != 0 ? rate * a.PStoin / 100 / 12 : 0;
        const double limit = a.Likvid != 0 ? a.PStoin - a.Likvid : a.PStoin;
        double s = 0;
        const auto increase = [&](int j) {
            const double mj = a.M[static_cast<std::size_t>(j - 1)];
            if (mj == 0)
                return 0.0;
            amortizSt += mj;
            q = rate * amortizSt / 100 / 12; // the tax value with the increase
            return mj;
        };
        if (pvy != year) {
            for (int j = 1; j <= 12; ++j) {
                double rest = amortizSt - c - s;
                rest += increase(j);
                if (rest > 0 && j < e)
                    s += std::min(q, rest);
            }
        } else {
            for (int j = pvm + 1; j < e && j <= 12; ++j) {
                if (c + q >= limit)
                    q = limit - c;
                increase(j);
                c += q;
                s += q;
            }
        }
        double razlika = sch - s;
        if (razlika >= -tolerance && razlika <= tolerance)
            razlika = 0;
        t->AppendRecord({a.Bal_smetka, a.INV_N, a.Ime, otc, rate, 0.0, schNorma, 0.0, s, sch,
                         TaxDateText(a.DataPV), amortizSt, razlika, a.AmSmetka, a.AmMSmetka,
                         a.RazAmorSm, a.Zveno_ID});
    }
    t->First();
    return t;
}

} // namespace assets
