// The depreciation calculation of one fixed asset: its accounting schedule, its tax schedule up
// to a year with the tax groups' rates and the value increases, the tax depreciation accumulated
// before a year, and the balances of its accounts at a date.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class Session;
}

namespace assets {

// An amount of a depreciation run that counts as none.
inline bool IsZero(double x) {
    return x < 1e-6 && x > -1e-6;
}

enum class TDActivMetod { mNeamortiz, mLineen, mDegresiven, mProgresiven, mRaven };

// The years the schedules hold: element 1 is the year of putting into service.
constexpr int kPlanElements = 100;
constexpr const char* kYearOutsidePlan = "Годината е извън плана на актива!";

// The tax groups' rates by (year, group) and the value increases by (year, inventory number),
// read once by the run that owns them and released with it.
class DepreciationCaches {
public:
    using Months = std::array<double, 12>;

    // Reads DA_DanGrupi and DA_Dobavki (two statements) unless already loaded.
    void Load(data::Session& db);
    bool Loaded() const { return loaded_; }
    // The statements the loads have run.
    int Statements() const { return statements_; }
    void Release();

    // Rows set by hand (a caller that has them already); marks the caches loaded.
    void SetGroupRate(int year, int group, const std::string& procent);
    void SetIncreases(int year, const std::string& invN, const Months& months);

    // The group's rate as stored; nothing when the year has no such group.
    std::optional<std::string> GroupRate(int year, int group) const;
    const Months* Increases(int year, const std::string& invN) const;

private:
    bool loaded_ = false;
    int statements_ = 0;
    std::map<std::pair<int, int>, std::string> groups_;
    std::map<std::pair<int, std::string>, Months> increases_;
};

// The balance of an asset account with its first three levels at a date ("dd.MM.yyyy"), with the
// unit and person of the last row that has a balance: DActiv_GetSaldo on either side.
class AssetSaldoReader {
public:
    virtual ~AssetSaldoReader() = default;
    virtual double Saldo(const std::string& date, const std::string& smetka, const std::string& an1,
                         const std::string& an2, const std::string& an3, std::string& zveno,
                         std::string& mol, bool doAbs) = 0;
};

class TD_Activ {
public:
    explicit TD_Activ(const std::string& InvN);
    TD_Activ(const std::string& InvN, core::DateTime DataPV);
    TD_Activ(const std::string& InvN, const std::string& BSmetka, const std::string& ASmetka,
             const std::string& RSmetka);

    std::string INV_Nomer;
    std::string Zveno, Mol;
    std::string BalSmetka, AmSmetka, RezSmetka;
    core::DateTime DataPV, DataOTP;
    std::int16_t GodinaPV = 0;
    double PStoin = 0, NabrAmort = 0, NabrAmortDan = 0, PRezerv = 0, PStUv = 0, Likvid = 0;
    bool Fl_FullAmort = false;
    double DanProcent = 0;
    int DanGrupa = 0, DanSrok = 0, SchSrok = 0;
    double SchProcent = 0;
    std::vector<double> DanNorma, SchNorma, DanKvota, SchKvota;
    TDActivMetod SchMetod = TDActivMetod::mNeamortiz;

    // What the owner provides: the run's caches (none: no rates, no increases), the balances'
    // reader, and the decimals the monthly tax amount and the yearly rates are rounded up to.
    const DepreciationCaches* Caches = nullptr;
    AssetSaldoReader* Balances = nullptr;
    int AmountDecimals = 2;

    void SetDataPV(core::DateTime Data);
    void SetDanProcent(double pr);
    void SetSchProcent(double pr);
    void CalcSchKvoti();
    // The tax schedule up to the year; the sum of the amounts of the years computed as they
    // stand after the last year's closing correction. Throws kYearOutsidePlan beyond the plan.
    double CalcDanKvoti(int Godina);
    // Tax depreciation accumulated before the year, never above the value and its increases.
    double CalcNabrAmort(int godina);

    double GetPStoin(core::DateTime Data);
    double GetNabrAmort(core::DateTime Data, bool DoAbs);
    double GetPRezerv(core::DateTime Data, bool DoAbs);
    double GetOstat(core::DateTime Data);

private:
    AssetSaldoReader& Reader();
    double RoundUp(double x) const;
    double Rate(int year) const;
};

// The yearly amounts of a declining-balance depreciation over Years, each rounded to the amount
// decimals: Years - 2 amounts of Factor * R / Years of the rest R, then the remainder split over
// the last two years. Empty for fewer than two years.
std::vector<double> DecliningBalanceAmounts(int Years, double Factor, double Value, int decimals);

// X rounded towards plus infinity to the decimals (0..4).
double RoundUpToDecimals(double X, int decimals);

} // namespace assets
