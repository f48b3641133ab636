// The depreciation calculation of one fixed asset.
#include "assets/posting/DepreciationEngine.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Amount.h"
#include "platform/core/Currency.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace assets {

namespace {

// Works out the depreciation of a single asset in yearly steps. The caller sets the asset's data
// and rates on TD_Activ first, because the setters also derive the years and size the accounting
// schedule that CalcSchKvoti fills. CalcDanKvoti builds the tax schedule from the rates and
// increases in DepreciationCaches, and CalcNabrAmort runs it and sums its elements. Element i + 1
// of a schedule is the year GodinaPV + i. The Get methods ask the balance reader instead and store
// most answers in the same object.
constexpr int kFirstTaxYear = 2003;

} // namespace

double RoundUpToDecimals(double X, int decimals) {
    if (!std::isfinite(X))
        return X;
    return core::Currency::FromDouble(X)
        .Round(std::clamp(decimals, 0, 4), core::Rounding::Up)
        .ToDouble();
}

// Each amount is taken from the rest left by those before it, and that rest is kept unrounded so
// that rounding does not build up. For 5 years, factor 2 and value 1000 the result is 400, 240,
// 144 and then 216 split into 108 and 108. With 2 years the loop does not run and the value is
// halved.
std::vector<double> DecliningBalanceAmounts(int Years, double Factor, double Value, int decimals) {
    std::vector<double> out;
    if (Years < 2)
        return out;
    const auto rounded = [decimals](double x) {
        return core::Currency::FromDouble(x).Round(std::clamp(decimals, 0, 4)).ToDouble();
    };
    double rest = Value, sum = 0;
    for (int year = 0; year < Years - 2; ++year) {
        const double a = static_cast<double>((100.0L / Years) * Factor * rest / 100);
        rest -= a;
        sum += a;
        out.push_back(rounded(a));
    }
    const double last = rounded((Value - sum) / 2);
    out.push_back(last);
    out.push_back(last);
    return out;
}

// Caches

void DepreciationCaches::Load(data::Session& db) {
    // Rows set by hand also mark the caches loaded, so a later Load keeps them and runs no
    // statement until Release.
    if (loaded_)
        return;
    groups_.clear();
    increases_.clear();
    auto g = db.Db().Prepare("SELECT Godina, Grupa, Procent FROM DBKart.DA_DanGrupi");
    ++statements_;
    while (g.Step())
        groups_[{static_cast<int>(g.ColumnInt(0)), static_cast<int>(g.ColumnInt(1))}] =
            g.ColumnText(2);
    auto d = db.Db().Prepare("SELECT Godina, Inv_N, M1, M2, M3, M4, M5, M6, M7, M8, M9, M10, "
                             "M11, M12 FROM DBKart.DA_Dobavki");
    ++statements_;
    while (d.Step()) {
        Months m{};
        for (int j = 0; j < 12; ++j)
            m[j] = d.ColumnDouble(2 + j);
        increases_[{static_cast<int>(d.ColumnInt(0)), d.ColumnText(1)}] = m;
    }
    // Set only after both reads, so a load that throws halfway is started afresh by the next call.
    loaded_ = true;
}

void DepreciationCaches::Release() {
    groups_.clear();
    increases_.clear();
    loaded_ = false;
}

void DepreciationCaches::SetGroupRate(int year, int group, const std::string& procent) {
    groups_[{year, group}] = procent;
    loaded_ = true;
}

void DepreciationCaches::SetIncreases(int year, const std::string& invN, const Months& months) {
    increases_[{year, invN}] = months;
    loaded_ = true;
}

std::optional<std::string> DepreciationCaches::GroupRate(int year, int group) const {
    const auto it = groups_.find({year, group});
    if (it == groups_.end())
        return std::nullopt;
    return it->second;
}

const DepreciationCaches::Months* DepreciationCaches::Increases(int year,
                                                                const std::string& invN) const {
    const auto it = increases_.find({year, invN});
    return it == increases_.end() ? nullptr : &it->second;
}

// TD_Activ

TD_Activ::TD_Activ(const std::string& InvN)
    : INV_Nomer(InvN), DanNorma(kPlanElements), SchNorma(kPlanElements), DanKvota(kPlanElements),
      SchKvota(kPlanElements) {}

TD_Activ::TD_Activ(const std::string& InvN, core::DateTime Data) : TD_Activ(InvN) {
    SetDataPV(Data);
}

TD_Activ::TD_Activ(const std::string& InvN, const std::string& BSmetka, const std::string& ASmetka,
                   const std::string& RSmetka)
    : TD_Activ(InvN) {
    BalSmetka = BSmetka;
    AmSmetka = ASmetka;
    RezSmetka = RSmetka;
}

void TD_Activ::SetDataPV(core::DateTime Data) {
    // The two fields must change together: CalcDanKvoti takes the month from DataPV and numbers
    // its schedule from GodinaPV.
    DataPV = Data;
    GodinaPV = static_cast<std::int16_t>(core::DecodeDate(Data).year);
}

void TD_Activ::SetDanProcent(double pr) {
    DanProcent = pr;
    if (pr == 0)
        return;
    DanSrok = static_cast<int>(std::floor(100 / pr)) + 1;
    std::fill(DanKvota.begin(), DanKvota.end(), 0.0);
}

void TD_Activ::SetSchProcent(double pr) {
    SchProcent = pr;
    if (IsZero(pr)) {
        SchNorma.clear();
        SchKvota.clear();
        return;
    }
    // SchMetod has to be set before the rate, because only these two methods get their years and
    // arrays sized here.
    if (SchMetod != TDActivMetod::mLineen && SchMetod != TDActivMetod::mRaven)
        return;
    const double years = std::floor(100 / pr) + 1;
    if (!(years >= 1 && years + 1 < kPlanElements))
        throw core::Error(kYearOutsidePlan);
    SchSrok = static_cast<int>(years);
    SchNorma.assign(SchSrok + 1, 0.0);
    SchKvota.assign(SchSrok + 1, 0.0);
}

// Spreads PStoin less Likvid over the years, counting from the month after DataPV. For 1200 at 20
// percent from March with no Likvid, the yearly amount is 240: year 1 gets 9 * 20 = 180, years 2
// to 5 get 240 each and year 6 the remaining 60.
void TD_Activ::CalcSchKvoti() {
    if (SchMetod == TDActivMetod::mNeamortiz) {
        SchNorma.clear();
        SchKvota.clear();
        SchSrok = 0;
        return;
    }
    if (SchMetod == TDActivMetod::mDegresiven || SchMetod == TDActivMetod::mProgresiven)
        return;
    if (SchProcent == 0 || SchSrok < 1 || static_cast<int>(SchKvota.size()) < SchSrok + 1)
        return;
    const double base = PStoin - Likvid;
    const double yearly = SchProcent * PStoin / 100;
    const double monthly = yearly / 12;
    const int monthPV = core::DecodeDate(DataPV).month;
    SchNorma[1] = SchProcent;
    SchKvota[1] = (12 - monthPV) * monthly;
    // With a single year the closing step gives element 1 the whole base, so its partial amount
    // must not be deducted first.
    double sum = SchSrok > 1 ? SchKvota[1] : 0;
    for (int k = 2; k <= SchSrok - 1; ++k) {
        SchNorma[k] = SchProcent;
        SchKvota[k] = yearly;
        sum += yearly;
    }
    const double rest = base - sum;
    // A rest above one yearly amount needs another year. For 1200 at 15 percent from December,
    // year 1 is 0 and years 2 to 6 take 900, so the rest of 300 becomes 180 in year 7 and 120 in
    // year 8.
    if (rest <= yearly) {
        SchNorma[SchSrok] = SchProcent;
        SchKvota[SchSrok] = rest;
        return;
    }
    SchKvota[SchSrok] = yearly;
    ++SchSrok;
    SchNorma.resize(SchSrok + 1, 0.0);
    SchKvota.resize(SchSrok + 1, 0.0);
    SchNorma[SchSrok] = SchProcent;
    SchKvota[SchSrok] = rest - yearly;
}

double TD_Activ::RoundUp(double x) const {
    return RoundUpToDecimals(x, AmountDecimals);
}

// Missing caches, a year without the group and a text that is no number all give 0 instead of an
// error.
double TD_Activ::Rate(int year) const {
    if (Caches == nullptr)
        return 0;
    const auto text = Caches->GroupRate(year, DanGrupa);
    if (!text)
        return 0;
    const double v = core::ParseAmount(*text);
    return v == core::kNotANumber ? 0 : v;
}

double TD_Activ::CalcDanKvoti(int Godina) {
    Fl_FullAmort = false;
    double increases = 0, accumulated = 0, monthly = 0, thisYear = 0;
    int last = 0;
    const int GY = GodinaPV;
    if (DanProcent == 0 && GY >= Godina)
        return 0;
    // The highest element written is Godina - GY + 1, so a distance of 98 years still fits the
    // last index, 99.
    if (Godina - GY > kPlanElements - 2)
        throw core::Error(kYearOutsidePlan);
    int otpMonth = 0, otpYears = 0;
    if (DataOTP.value != 0) {
        const auto d = core::DecodeDate(DataOTP);
        otpMonth = d.month;
        otpYears = d.year - GY;
    }
    const int monthPV = core::DecodeDate(DataPV).month;
    const auto addIncreases = [&](int year, int fromMonth, double rate, double& amount) {
        const DepreciationCaches::Months* m = Caches ? Caches->Increases(year, INV_Nomer) : nullptr;
        if (m == nullptr)
            return;
        for (int j = fromMonth; j <= 12; ++j) {
            const double mj = (*m)[j - 1];
            if (mj == 0)
                continue;
            // An increase made in month j counts for that month and the rest of the year: 1200 in
            // October at 30 percent gives 1200 * 30 / 100 / 12 * 3 = 90.
            double part = mj * rate / 100 / 12 * (13 - j);
            // Compared by absolute value so that a negative increase is capped at its own amount
            // too.
            if (std::fabs(mj) < std::fabs(part))
                part = mj;
            increases += mj;
            amount += part;
        }
    };
    if (GY >= kFirstTaxYear) {
        const double rate = Rate(GY);
        const double yearly = rate * PStoin / 100;
        monthly = RoundUp(yearly / 12);
        DanNorma[1] = rate;
        DanKvota[1] = (12 - monthPV) * monthly;
        thisYear = yearly;
        if (GY < Godina)
            addIncreases(GY, monthPV, DanNorma[1], DanKvota[1]);
        accumulated = DanKvota[1];
    }
    double rest = 0;
    bool wroteOff = false;
    for (int i = 1; i <= Godina - GY; ++i) {
        const int y = GY + i;
        if (y < kFirstTaxYear) {
            last = 0;
            continue;
        }
        if (otpYears != 0 && i > otpYears) {
            DanNorma[i + 1] = DanProcent;
            DanKvota[i + 1] = (otpMonth - 1) * monthly;
            rest = 0;
            wroteOff = true;
            break;
        }
        DanNorma[i + 1] = RoundUp(Rate(y));
        if (accumulated + NabrAmortDan >= PStoin + increases) {
            thisYear = 0;
            if (!Fl_FullAmort) {
                DanKvota[i + 1] = (PStoin + increases) * DanNorma[i + 1] / 100 -
                                  ((accumulated + NabrAmortDan) - (PStoin + increases));
                Fl_FullAmort = true;
            } else {
                DanKvota[i + 1] = 0;
            }
        } else {
            if (increases > 0 && Fl_FullAmort)
                DanKvota[i + 1] = DanNorma[i + 1] * increases / 100;
            else
                DanKvota[i + 1] = (PStoin + increases) * DanNorma[i + 1] / 100;
            thisYear = DanKvota[i + 1];
        }
        // Increases of the year asked for are left out; those of earlier years raise the base of
        // the years after them.
        if (y < Godina)
            addIncreases(y, 1, DanNorma[i + 1], DanKvota[i + 1]);
        accumulated += DanKvota[i + 1];
        last = i;
    }
    double result = 0;
    if (!wroteOff) {
        result = accumulated;
        rest = PStoin + increases - accumulated;
        PStUv = increases;
        if (otpYears == DanSrok)
            rest = (otpMonth - 1) * monthly;
    }
    // A negative rest is the overrun past the value and comes off the last year. For 1000 at 50
    // percent from January 2003 up to 2005, the amounts are 458.37, 500 and 500; the rest of
    // -458.37 cuts the last to 41.63 and the result to 1000.
    if (rest <= thisYear) {
        const double before = DanKvota[last + 1];
        DanNorma[last + 1] = DanProcent;
        if (rest >= 0)
            DanKvota[last + 1] = rest;
        else
            DanKvota[last + 1] += rest;
        // The result is the schedule as it stands: the correction counts in it.
        if (!wroteOff)
            result += DanKvota[last + 1] - before;
    }
    return result;
}

double TD_Activ::CalcNabrAmort(int godina) {
    if (godina <= kFirstTaxYear)
        return NabrAmortDan;
    CalcDanKvoti(godina);
    double sum = NabrAmortDan;
    if (GodinaPV >= kFirstTaxYear)
        sum += DanKvota[1];
    for (int i = 1; GodinaPV + i < godina && i + 1 < kPlanElements; ++i)
        if (GodinaPV + i >= kFirstTaxYear)
            sum += DanKvota[i + 1];
    return std::min(sum, PStoin + PStUv);
}

AssetSaldoReader& TD_Activ::Reader() {
    if (Balances == nullptr)
        throw core::Error("Няма източник на салдата на актива");
    return *Balances;
}

double TD_Activ::GetPStoin(core::DateTime Data) {
    // The asset's own Zveno and Mol go to the reader here, while the other balances pass local
    // strings and leave them alone. The PStoin set here is also the base of both schedules.
    PStoin = Reader().Saldo(core::DateToStr(Data), BalSmetka, INV_Nomer, "", "", Zveno, Mol, false);
    return PStoin;
}

double TD_Activ::GetNabrAmort(core::DateTime Data, bool DoAbs) {
    std::string zveno, mol;
    // On this account BalSmetka is the first level and the inventory number the second, whereas
    // GetPStoin has the number first.
    NabrAmort = Reader().Saldo(core::DateToStr(Data), AmSmetka, BalSmetka, INV_Nomer, "", zveno,
                               mol, DoAbs);
    return NabrAmort;
}

double TD_Activ::GetPRezerv(core::DateTime Data, bool DoAbs) {
    std::string zveno, mol;
    PRezerv = Reader().Saldo(core::DateToStr(Data), RezSmetka, BalSmetka, INV_Nomer, "", zveno, mol,
                             DoAbs);
    return PRezerv;
}

double TD_Activ::GetOstat(core::DateTime Data) {
    const double value = GetPStoin(Data);
    return value - GetNabrAmort(Data, true);
}

} // namespace assets
