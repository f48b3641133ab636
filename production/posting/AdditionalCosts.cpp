// The settings of the additional-cost distribution and its monthly run on the server.
#include "production/posting/AdditionalCosts.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "ledger/posting/AccountBalances.h"
#include "ledger/posting/ArchiveNumbers.h"
#include "ledger/posting/ArrayTables.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "production/posting/AmountRounding.h"
#include "production/posting/MonthlyPostingDocument.h"
#include "production/posting/PathBalances.h"

namespace production {

namespace {

constexpr std::size_t kMaxCostAccounts = 100;
constexpr int kCostAccountChars = 20;
constexpr std::size_t kCostMaxProducts = 100000;
constexpr int kCostDecimals = 2;
constexpr const char* kNoCostAccount = "В настройата на модула не е посочена сметка за ДР\r\n"
                                       "Настройте модула(4.550.551) и опитайте отново!!!";

std::vector<std::string> StoredAccounts(data::Database& d, const char* table) {
    std::vector<std::string> out;
    auto st =
        d.Prepare(std::string("SELECT Smetka FROM DBSys.") + table + " ORDER BY NRed, Smetka");
    while (st.Step())
        if (const std::string a = core::Trim(st.ColumnText(0)); !a.empty())
            out.push_back(a);
    return out;
}

void CheckCostAccounts(data::Database& d, const std::vector<std::string>& accounts) {
    if (accounts.empty())
        throw core::Error("Посочете поне една сметка!");
    if (accounts.size() > kMaxCostAccounts)
        throw core::Error("Твърде много сметки");
    std::set<std::string> seen;
    for (const auto& a : accounts) {
        if (a.empty() || core::Length(a) > kCostAccountChars)
            throw core::Error("Невалидна сметка " + a);
        if (d.QueryValue("SELECT 1 FROM DBPelva.MS WHERE Ms_id = ?1", {a}).IsNull())
            throw core::Error("Посочената сметка липсва в сметкоплана");
        if (!seen.insert(a).second)
            throw core::Error("Има повтарящи се сметки");
    }
}

// One product of a warehouse taking part in the distribution.
struct CostShare {
    std::string Sklad, Izd;
    double Ob = 0, Drazhod = 0;
};

bool ProductSettingOn(data::Database& d) {
    const std::string v = core::UpperCase(core::Trim(
        d.QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 6 AND SubRab = 30 AND Nomer ="
                     " 311 AND VidNastr = 99")
            .AsString()));
    return v == "TRUE" || v == "1";
}

// The month's debit of a path in quantities (S_AMK) or values (S_AMS), both arrays.
double MonthDebitOf(data::Session& db, const std::string& account, const std::string& an1,
                    const std::string& an2, int year, int month, bool qty) {
    double sum = 0;
    for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily})
        sum += db.Db()
                   .QueryValue("SELECT COALESCE(SUM(DtM" + std::to_string(month) + "), 0) FROM " +
                                   ledger::ArrayTable(array, qty ? "S_AMK" : "S_AMS") +
                                   " WHERE Godina = ?1 AND Smetka = ?2 AND An1 = ?3 AND An2 = ?4"
                                   " AND " +
                                   (qty ? "BelK" : "BelS") + " = 0",
                               {year, account, an1, an2})
                   .AsFloat();
    return sum;
}

class CostDistribution {
public:
    CostDistribution(data::Session& db, int year, int month, std::string cost, std::string product)
        : db_(db), d_(db.Db()), year_(year), month_(month), cost_(std::move(cost)),
          product_(std::move(product)), byMonthDebit_(ProductSettingOn(d_)) {}

    // The products of the warehouse (only P when given) with their bases; quantity 0 or below
    // drops out.
    std::vector<CostShare> Products(const std::string& razhod, const std::string& sklad,
                                    const std::string& p) {
        std::set<std::string> codes;
        for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
            auto st = d_.Prepare("SELECT DISTINCT An2 FROM " + ledger::ArrayTable(array, "S_MST") +
                                 " WHERE Smetka = ?1 AND An1 = ?2 AND (?3 = '' OR An2 = ?3)");
            st.Bind({product_, sklad, p});
            while (st.Step()) {
                codes.insert(core::Trim(st.ColumnText(0)));
                if (codes.size() > kCostMaxProducts)
                    throw core::Error("Твърде много изделия");
            }
        }
        std::vector<CostShare> out;
        for (const auto& izd : codes) {
            double q = 0, v = 0;
            if (byMonthDebit_) {
                q = MonthDebitOf(db_, "303", sklad, izd, year_, month_, true);
                v = MonthDebitOf(db_, "303", sklad, izd, year_, month_, false);
            } else {
                const ledger::AccountLevels path = {product_, sklad, izd};
                q = ledger::BalanceToMonth(db_, path, year_, month_, true);
                v = ledger::BalanceToMonth(db_, path, year_, month_, false);
            }
            if (q <= 0)
                continue;
            if (v == 0)
                v = q;
            const data::Value norm =
                d_.QueryValue("SELECT Norma FROM DBProd.RNormGP WHERE VidRazh = ?1 AND StIzd = ?2",
                              {razhod, izd});
            out.push_back({sklad, izd, norm.IsNull() ? v : norm.AsFloat() * q, 0});
        }
        return out;
    }

    // The records of one cost row, numbered on from `counter`.
    void Write(const std::string& razhod, const std::string& zveno, const std::string& izd,
               const std::vector<CostShare>& shares, int& counter) {
        for (const auto& s : shares) {
            if (s.Drazhod == 0)
                continue;
            ++counter;
            d_.Execute("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, TextInf,"
                       " TextGroup, SmDt, DtAn1, DtAn2, DtAn3, DtAn4, DtAn5, KolDt, SumDt, SmKt,"
                       " KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, KolKt, SumKt) VALUES (?1, ?2, ?3, '5',"
                       " ?4, 'Разпределян на ДР по ГП', 'Увеличаване стойността на изд-то', ?5,"
                       " ?6, ?7, '0', '0', '0', 0, ?8, ?9, ?10, ?11, ?12, '0', '0', 0, ?8)",
                       {year_, month_, kDistributionInf, counter, product_, s.Sklad, s.Izd,
                        s.Drazhod, cost_, razhod, zveno, izd});
        }
    }

private:
    data::Session& db_;
    data::Database& d_;
    int year_, month_;
    std::string cost_, product_;
    bool byMonthDebit_;
};

} // namespace

AdditionalCostSettings ReadAdditionalCostSettings(data::Session& db) {
    data::Database& d = db.Db();
    AdditionalCostSettings s;
    s.CostAccounts = StoredAccounts(d, "DopRazhSM");
    s.ProductAccounts = StoredAccounts(d, "GPSmetki");
    s.Rzp = static_cast<int>(
        d.QueryValue("SELECT COALESCE((SELECT Rzp FROM DBSys.DopRazhSM ORDER BY NRed LIMIT 1), 0)")
            .AsInteger());
    return s;
}

void SaveAdditionalCostSettings(data::Session& db, const AdditionalCostSettings& s) {
    data::Database& d = db.Db();
    if (s.Rzp != 0 && s.Rzp != 1)
        throw core::Error("Невалиден вид на разпределението");
    CheckCostAccounts(d, s.CostAccounts);
    CheckCostAccounts(d, s.ProductAccounts);
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    d.Execute("DELETE FROM DBSys.DopRazhSM");
    d.Execute("DELETE FROM DBSys.GPSmetki");
    int n = 0;
    for (const auto& a : s.CostAccounts)
        d.Execute("INSERT INTO DBSys.DopRazhSM (NRed, Smetka, Rzp) VALUES (?1, ?2, ?3)",
                  {++n, a, s.Rzp});
    n = 0;
    for (const auto& a : s.ProductAccounts)
        d.Execute("INSERT INTO DBSys.GPSmetki (NRed, Smetka) VALUES (?1, ?2)", {++n, a});
    tx.Commit();
}

bool CostAccountLayoutFits(const std::string& variants, const std::string& l1,
                           const std::string& l2, const std::string& l3) {
    const std::size_t cut = variants.find(';');
    const std::string a = core::Trim(variants.substr(0, cut));
    const std::string b =
        cut == std::string::npos ? std::string() : core::Trim(variants.substr(cut + 1));
    const std::string two = core::Trim(l1) + "/" + core::Trim(l2);
    const std::string three = two + "/" + core::Trim(l3);
    for (const auto& v : {a, b})
        if (!v.empty() && (v == two || v == three))
            return true;
    return false;
}

DistributionResult DistributeAdditionalCosts(data::Session& db, int year, int month) {
    DistributionResult r;
    if (year < 1900 || year > 9999 || month < 1 || month > 12) {
        r.Err = 200;
        r.Msg = "Невалиден период " + std::to_string(month) + "." + std::to_string(year);
        return r;
    }
    data::Database& d = db.Db();
    try {
        data::Transaction tx(d, data::Transaction::Mode::Immediate);
        const auto settings = ReadAdditionalCostSettings(db);
        if (settings.CostAccounts.empty()) {
            r.Err = 100;
            r.Msg = kNoCostAccount;
            return r;
        }
        if (settings.ProductAccounts.empty()) {
            r.Err = 100;
            r.Msg = "Липсва настройка за обработката!";
            return r;
        }
        RefusePostedSet(db, year, month, kDistributionInf);
        const std::string& cost = settings.CostAccounts.front();
        PathBalanceQuery q;
        q.Year = year;
        q.FromMonth = settings.Rzp == 1 ? 1 : month;
        q.ToMonth = month;
        q.WithOpening = settings.Rzp == 1;
        q.Account = cost;
        q.GroupLevels = 3;
        const auto balances = PathBalances(db, q);
        d.Execute("DELETE FROM DBSys.MesO WHERE Godina = ?1 AND Mesec = ?2 AND NInf = ?3",
                  {year, month, kDistributionInf});
        CostDistribution run(db, year, month, cost, settings.ProductAccounts.front());
        int counter = 1;
        for (const auto& b : balances) {
            const double x = RoundHalfAway(b.Balance, kCostDecimals);
            if (x == 0)
                continue;
            const std::string& razhod = b.An[0];
            const std::string& zveno = b.An[1];
            const std::string izd = b.An[2].empty() ? std::string("0") : b.An[2];
            const std::string p = izd == "0" ? std::string() : izd;
            auto shares = run.Products(razhod, zveno, p);
            if (!p.empty()) {
                if (shares.empty()) {
                    r.Warnings.push_back("В склад " + zveno + " не е намерен материал(стока) №" +
                                         p +
                                         "\r\nРазходите по тази позиция няма да бъдат променени!");
                    continue;
                }
                shares.front().Drazhod = x;
            } else {
                double total = 0;
                for (const auto& s : shares)
                    total += s.Ob;
                if (total == 0)
                    continue;
                std::vector<double> amounts;
                for (const auto& s : shares)
                    amounts.push_back(RoundHalfAway(s.Ob * x / total, kCostDecimals));
                PutDifferenceOnLargest(amounts, x, kCostDecimals);
                for (std::size_t i = 0; i < shares.size(); ++i)
                    shares[i].Drazhod = amounts[i];
            }
            run.Write(razhod, zveno, izd, shares, counter);
        }
        r.Rows = counter - 1;
        tx.Commit();
    } catch (const std::exception& e) {
        r = {};
        r.Err = 200;
        r.Msg = data::UserErrorText(e);
        r.Detail = e.what();
    }
    return r;
}

} // namespace production
