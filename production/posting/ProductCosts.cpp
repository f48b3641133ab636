// The cost price of the month's products by departments and calculation items, and the standard
// times of the main recipes as consumption norms.
#include "production/posting/ProductCosts.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "ledger/posting/AccountExpr.h"
#include "ledger/posting/PostingWriter.h"
#include "ledger/posting/Turnovers.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/AmountRounding.h"
#include "production/posting/CostRunSettings.h"

namespace production {

namespace {

constexpr const char* kNoProducts = "Няма произведени изделия.";
constexpr const char* kProductionAccount = "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 6 AND "
                                           "SubRab = 30 AND Nomer = 311 AND VidNastr = 12";
constexpr int kPriceDecimals = 4;

bool NotZeroCode(const std::string& code) {
    return !code.empty() && code != "0";
}

std::vector<std::string> CommaItems(const std::string& list) {
    std::vector<std::string> out;
    for (const auto& part : core::Split(list, ',')) {
        const std::string t = core::Trim(part);
        if (!t.empty())
            out.push_back(t);
    }
    return out;
}

struct CalcItem {
    int ID = 0;
    std::string KodPol, SborOtStat, VzemaSeOt, RazpredBaza;
    bool SmZvena = false;
};

// One month's calculation over the firm's tables.
class CostCalculation {
public:
    // The production account of setting 12 when `account` is not given.
    CostCalculation(data::Session& db, int year, int month,
                    const std::optional<std::string>& account = std::nullopt,
                    bool minusAllowed = false)
        : db_(db), d_(db.Db()), year_(year), month_(month), decimals_(ledger::ReadDecimals(db)),
          source_(db, 0, decimals_.Amount, decimals_.Quantity), minusAllowed_(minusAllowed) {
        if (account) {
            account_ = core::Trim(*account);
        } else {
            const data::Value acc = d_.QueryValue(kProductionAccount);
            account_ = acc.IsNull() ? std::string() : core::Trim(acc.AsString());
        }
        const data::Value keep = d_.QueryValue(
            "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 380 AND Nomer = 3712 AND "
            "VidNastr = 9");
        const std::string flag = keep.IsNull() ? std::string() : core::Trim(keep.AsString());
        keepCase_ = flag == "1" || core::SameText(flag, "True");
    }

    // Without products: throws kNoProducts, or gives the empty result when `emptyAllowed`.
    ProductCosts Run(bool emptyAllowed = false) {
        FindProducts();
        if (costs_.Products.empty() && !emptyAllowed)
            throw core::Error(kNoProducts);
        ReadQuantities();
        if (costs_.Products.empty() && emptyAllowed)
            return {};
        for (const auto& item : ReadItems())
            CalcOne(item);
        for (auto& l : costs_.Lines) {
            const double kol = costs_.Products[productOf_.at({l.ZvenoID, l.IzdelieID})].Kol;
            l.Edenica = kol == 0 ? 0 : RoundHalfAway(l.Obshto / kol, kPriceDecimals);
        }
        return std::move(costs_);
    }

private:
    using Pair = std::pair<std::string, std::string>; // department, product

    void FindProducts() {
        if (account_.empty())
            return;
        std::set<Pair> pairs;
        for (const char* table : {"DbSysA.S_AMS_A", "DbSysD.S_AMS_D"}) {
            auto st = d_.Prepare(std::string("SELECT DISTINCT An1, An2, An3 FROM ") + table +
                                 " WHERE Godina = ?1 AND Smetka = ?2 ORDER BY An2, An3");
            st.Bind({year_, account_});
            while (st.Step()) {
                const std::string an1 = st.ColumnText(0), an2 = st.ColumnText(1),
                                  an3 = st.ColumnText(2);
                if (!NotZeroCode(an1) || !NotZeroCode(an2))
                    continue;
                if (std::find(departments_.begin(), departments_.end(), an2) == departments_.end())
                    departments_.push_back(an2);
                if (NotZeroCode(an3) && pairs.insert({an2, an3}).second)
                    costs_.Products.push_back({an2, an3, "", "", "", 0});
            }
        }
        auto name = d_.Prepare("SELECT COALESCE(m.Text_Text, ''), COALESCE(m.FirstMr, ''),"
                               " COALESCE(r.TextS_Text, '') FROM DBKart.Mat m"
                               " LEFT JOIN DBKart.Mrka r ON r.Id = m.FirstMr WHERE m.Id = ?1");
        for (auto& p : costs_.Products) {
            name.Reset();
            name.Bind({p.IzdelieID});
            if (name.Step()) {
                p.IzdelieText = name.ColumnText(0);
                p.IzdelieMqrkaID = name.ColumnText(1);
                p.IzdelieMqrkaText = name.ColumnText(2);
            }
        }
    }

    double MonthNet(const std::string& path, bool qty) {
        const auto block = ledger::AnalyticTurnovers(db_, ledger::SplitAccountPath(path), qty,
                                                     year_, false, false);
        return RoundHalfAway(block.Credit(month_) - block.Debit(month_),
                             qty ? decimals_.Quantity : decimals_.Amount);
    }

    std::string OutputPath(const CostProduct& p) const {
        return account_ + "/99/" + p.ZvenoID + "/" + p.IzdelieID;
    }

    void ReadQuantities() {
        std::vector<CostProduct> kept;
        for (auto& p : costs_.Products) {
            p.Kol = MonthNet(OutputPath(p), true);
            if (p.Kol != 0)
                kept.push_back(std::move(p));
        }
        costs_.Products = std::move(kept);
        for (std::size_t i = 0; i < costs_.Products.size(); ++i) {
            const auto& p = costs_.Products[i];
            productOf_[{p.ZvenoID, p.IzdelieID}] = i;
            productsOf_[p.ZvenoID].push_back(i);
        }
    }

    std::vector<CalcItem> ReadItems() {
        std::vector<CalcItem> items;
        auto st = d_.Prepare("SELECT ID, COALESCE(KodPol, ''), COALESCE(SborOtStat, ''),"
                             " COALESCE(VzemaSeOt, ''), COALESCE(RazpredBaza, ''),"
                             " COALESCE(SmZvena, 0) FROM DBKart.StatCalc ORDER BY ID");
        while (st.Step())
            items.push_back({static_cast<int>(st.ColumnInt(0)), core::Trim(st.ColumnText(1)),
                             st.ColumnText(2), core::Trim(st.ColumnText(3)),
                             core::Trim(st.ColumnText(4)), st.ColumnInt(5) != 0});
        return items;
    }

    // The sum of the expressions of the list, each extended by `suffix`, each value rounded.
    double SumList(const std::string& list, const std::string& suffix) {
        double sum = 0;
        for (const auto& item : CommaItems(list)) {
            const std::string text = keepCase_ ? item : core::UpperCase(item);
            // A code of the suffix may hold a "-" ("P-10"); the expression itself only when the
            // run allows it.
            if (!ledger::ParseAccountExpr(text, minusAllowed_))
                continue;
            if (const auto e = ledger::ParseAccountExpr(text + suffix, true))
                sum += RoundHalfAway(ledger::EvaluateAccountExpr(*e, month_, year_, source_),
                                     decimals_.Amount);
        }
        return RoundHalfAway(sum, decimals_.Amount);
    }

    double LineAmount(const std::string& dept, const std::string& product, int item) const {
        const auto it = lineOf_.find({dept, product, item});
        return it == lineOf_.end() ? 0 : costs_.Lines[it->second].Obshto;
    }

    void AddLine(const CostProduct& p, int item, double argument, double obshto) {
        lineOf_[{p.ZvenoID, p.IzdelieID, item}] = costs_.Lines.size();
        costs_.Lines.push_back({p.ZvenoID, item, p.IzdelieID, argument, obshto, 0});
    }

    void AddDepartment(const std::string& dept, int item, double amount) {
        costs_.Departments.push_back({dept, item, amount});
    }

    double NumberOf(const std::string& sql, const std::vector<data::Value>& params) {
        const data::Value v = d_.QueryValue(sql, params);
        return v.IsNull() ? 0 : v.AsFloat();
    }

    // The department amounts of a distributed item ("15", "20").
    std::vector<double> DepartmentAmounts(const CalcItem& item) {
        std::vector<double> amounts;
        if (item.SmZvena) {
            for (const auto& dept : departments_)
                amounts.push_back(SumList(item.VzemaSeOt, "/" + dept));
            return amounts;
        }
        const double firmAmount = SumList(item.VzemaSeOt, "");
        const bool byItem = core::TryStrToInt(item.RazpredBaza).has_value();
        std::vector<double> shares;
        for (const auto& dept : departments_) {
            double share = 0;
            if (byItem) {
                for (const auto& l : costs_.Lines)
                    if (l.ZvenoID == dept)
                        share += l.Obshto;
            } else {
                share = NumberOf("SELECT Stojn FROM DBKart.KoefRazpr WHERE ZvenoID = ?1 AND "
                                 "StatID = ?2",
                                 {dept, item.ID});
            }
            shares.push_back(share);
        }
        return SpreadByBases(firmAmount, shares, decimals_.Amount);
    }

    double ProductBase(const CalcItem& item, const CostProduct& p) {
        if (item.KodPol == "15")
            return NumberOf(
                "SELECT Stojn FROM DBKart.NormRazh WHERE IzdelieID = ?1 AND StatID = ?2",
                {p.IzdelieID, item.ID});
        const std::string& base = item.RazpredBaza;
        if (core::SameText(base, "KOL"))
            return p.Kol;
        if (core::SameText(base, "PRO")) {
            const data::Value v =
                d_.QueryValue("SELECT BCena FROM DBKart.MatBCena WHERE MatID = ?1", {p.IzdelieID});
            return v.IsNull() ? 0 : core::ParseAmountDef(core::Trim(v.AsString()), 0);
        }
        if (core::SameText(base, "OBM"))
            return MonthNet(OutputPath(p), false);
        if (const auto named = core::TryStrToInt(base))
            return LineAmount(p.ZvenoID, p.IzdelieID, *named);
        return 0;
    }

    void Distribute(const CalcItem& item) {
        const auto amounts = DepartmentAmounts(item);
        for (std::size_t d = 0; d < departments_.size(); ++d) {
            const std::string& dept = departments_[d];
            AddDepartment(dept, item.ID, amounts[d]);
            const auto found = productsOf_.find(dept);
            if (found == productsOf_.end())
                continue;
            std::vector<double> arguments, bases;
            for (const std::size_t i : found->second) {
                const auto& p = costs_.Products[i];
                const double a = ProductBase(item, p);
                arguments.push_back(a);
                // A norm is per unit: the product's base is the norm times its quantity.
                bases.push_back(item.KodPol == "15" ? a * p.Kol : a);
            }
            const auto shares = SpreadByBases(amounts[d], bases, decimals_.Amount);
            for (std::size_t k = 0; k < found->second.size(); ++k)
                AddLine(costs_.Products[found->second[k]], item.ID, arguments[k], shares[k]);
        }
    }

    void CalcOne(const CalcItem& item) {
        if (item.VzemaSeOt.empty() && item.KodPol != "50")
            throw core::Error("За Статия на калкулация N " + std::to_string(item.ID) +
                              "не е посочена стойност за поле 'Взема се от' - " +
                              "обработката не може да продължи...");
        if (item.KodPol == "0") {
            std::map<std::string, double> perDept;
            for (const auto& p : costs_.Products) {
                const double v = SumList(item.VzemaSeOt, "/" + p.ZvenoID + "/" + p.IzdelieID);
                AddLine(p, item.ID, 0, v);
                perDept[p.ZvenoID] += v;
            }
            for (const auto& [dept, v] : perDept)
                AddDepartment(dept, item.ID, RoundHalfAway(v, decimals_.Amount));
        } else if (item.KodPol == "50") {
            const auto listed = CommaItems(item.SborOtStat);
            std::map<std::string, double> perDept;
            for (const auto& p : costs_.Products) {
                double v = 0;
                for (const auto& n : listed)
                    if (const auto id = core::TryStrToInt(n))
                        v += LineAmount(p.ZvenoID, p.IzdelieID, *id);
                v = RoundHalfAway(v, decimals_.Amount);
                AddLine(p, item.ID, 0, v);
                perDept[p.ZvenoID] += v;
            }
            for (const auto& [dept, v] : perDept)
                AddDepartment(dept, item.ID, RoundHalfAway(v, decimals_.Amount));
        } else if (item.KodPol == "15" || item.KodPol == "20") {
            Distribute(item);
        }
    }

    data::Session& db_;
    data::Database& d_;
    int year_, month_;
    ledger::Decimals decimals_;
    ledger::SessionExprSource source_;
    bool minusAllowed_ = false;
    std::string account_;
    bool keepCase_ = false;
    std::vector<std::string> departments_;
    ProductCosts costs_;
    std::map<Pair, std::size_t> productOf_;
    std::map<std::string, std::vector<std::size_t>> productsOf_;
    std::map<std::tuple<std::string, std::string, int>, std::size_t> lineOf_;
};

} // namespace

std::vector<double> SpreadByBases(double total, const std::vector<double>& bases, int decimals) {
    std::vector<double> shares(bases.size(), 0.0);
    double sum = 0;
    for (const double b : bases)
        sum += b;
    if (bases.empty() || sum == 0)
        return shares;
    for (std::size_t i = 0; i < bases.size(); ++i)
        shares[i] = RoundHalfAway(total * bases[i] / sum, decimals);
    PutDifferenceOnLargest(shares, total, decimals);
    return shares;
}

ProductCosts CalcProductCostsLocal(data::Session& db, int year, int month) {
    CheckRunMonth(year, month);
    return CostCalculation(db, year, month).Run();
}

ProductCosts CalcAccountCosts(data::Session& db, int year, int month, const std::string& account,
                              bool minusAllowed) {
    CheckRunMonth(year, month);
    return CostCalculation(db, year, month, account, minusAllowed).Run(true);
}

int StoredAccountCostRows(data::Session& db, int year, int month, const std::string& account) {
    return static_cast<int>(db.Db()
                                .QueryValue("SELECT COUNT(*) FROM DBProd.SebestS WHERE Godina = ?1"
                                            " AND Mesec = ?2 AND Smetka = ?3",
                                            {year, month, account})
                                .AsInteger());
}

void StoreAccountCosts(data::Session& db, int year, int month, const std::string& account,
                       const ProductCosts& costs) {
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    for (const char* table : {"DBProd.SebestS", "DBProd.SebStCs"})
        d.Execute(std::string("DELETE FROM ") + table +
                      " WHERE Godina = ?1 AND Mesec = ?2 AND Smetka = ?3",
                  {year, month, account});
    auto product = d.Prepare("INSERT INTO DBProd.SebestS (Godina, Mesec, Smetka, ZvenoID,"
                             " IzdelieID, IzdelieText, IzdelieMqrkaID, IzdelieMqrkaText, Kol)"
                             " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    for (const auto& p : costs.Products) {
        product.Reset();
        product.Bind({year, month, account, p.ZvenoID, p.IzdelieID, p.IzdelieText, p.IzdelieMqrkaID,
                      p.IzdelieMqrkaText, p.Kol});
        product.Run();
    }
    auto line = d.Prepare("INSERT INTO DBProd.SebStCs (Godina, Mesec, Smetka, ZvenoID, StatID,"
                          " IzdelieID, Argument, Obshto, Edenica) VALUES (?1, ?2, ?3, ?4, ?5, ?6,"
                          " ?7, ?8, ?9)");
    for (const auto& l : costs.Lines) {
        line.Reset();
        line.Bind({year, month, account, l.ZvenoID, l.StatID, l.IzdelieID, l.Argument, l.Obshto,
                   l.Edenica});
        line.Run();
    }
    tx.Commit();
}

bool ProductCostsStored(data::Session& db, int year, int month) {
    return !db.Db()
                .QueryValue("SELECT 1 FROM DBProd.Sebest WHERE Godina = ?1 AND Mesec = ?2 LIMIT 1",
                            {year, month})
                .IsNull();
}

void StoreProductCosts(data::Session& db, int year, int month, const ProductCosts& costs) {
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    for (const char* table : {"DBProd.Sebest", "DBProd.SebStC", "DBProd.Z"})
        d.Execute(std::string("DELETE FROM ") + table + " WHERE Godina = ?1 AND Mesec = ?2",
                  {year, month});
    auto product = d.Prepare("INSERT INTO DBProd.Sebest (Godina, Mesec, ZvenoID, IzdelieID,"
                             " IzdelieText, IzdelieMqrkaID, IzdelieMqrkaText, Kol)"
                             " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    for (const auto& p : costs.Products) {
        product.Reset();
        product.Bind({year, month, p.ZvenoID, p.IzdelieID, p.IzdelieText, p.IzdelieMqrkaID,
                      p.IzdelieMqrkaText, p.Kol});
        product.Run();
    }
    auto line = d.Prepare("INSERT INTO DBProd.SebStC (Godina, Mesec, ZvenoID, StatID, IzdelieID,"
                          " Argument, Obshto, Edenica) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
    for (const auto& l : costs.Lines) {
        line.Reset();
        line.Bind({year, month, l.ZvenoID, l.StatID, l.IzdelieID, l.Argument, l.Obshto, l.Edenica});
        line.Run();
    }
    auto dept = d.Prepare("INSERT INTO DBProd.Z (Godina, Mesec, ZvenoID, StatID, Stojn)"
                          " VALUES (?1, ?2, ?3, ?4, ?5)");
    for (const auto& z : costs.Departments) {
        dept.Reset();
        dept.Bind({year, month, z.ZvenoID, z.StatID, z.Stojn});
        dept.Run();
    }
    tx.Commit();
}

int TransferStandardTimes(data::Session& db, const std::string& account, int item) {
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    const auto rows =
        d.Execute("INSERT INTO DBProd.NormiRN (Smetka, StatCalc, NIzdelie, Koef)"
                  " SELECT ?1, ?2, IzdelieID, COALESCE(Rec_Normovreme, 0) FROM DBProd.Recepti"
                  " WHERE ReceptaID = '1' ON CONFLICT (Smetka, StatCalc, NIzdelie)"
                  " DO UPDATE SET Koef = excluded.Koef",
                  {account, item});
    tx.Commit();
    return static_cast<int>(rows);
}

} // namespace production
