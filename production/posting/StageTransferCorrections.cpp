// The 368 chain over the ledger lines of the month, the calculation of the production account
// and the average prices of the stock accounts, built on the cost-correction blocks.
#include "production/posting/StageTransferCorrections.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <optional>

#include "ledger/posting/PostingWriter.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Collation.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "production/posting/AmountRounding.h"
#include "production/posting/CostCorrections.h"
#include "production/posting/CostRunSettings.h"
#include "production/posting/MonthlyPostingDocument.h"

namespace production {

namespace {

constexpr const char* kFromCosts = "От себестойност";
constexpr const char* kCosts = "Себестойност";

// An unused level is "0" or empty alike.
bool SameLevel(const std::string& a, const std::string& b) {
    return (a.empty() ? "0" : a) == (b.empty() ? "0" : b);
}

std::vector<std::string> ListItems(const std::string& list) {
    std::vector<std::string> out;
    for (const auto& part : core::Split(list, ','))
        out.push_back(core::Trim(part));
    return out;
}

// Each line's correction as both amounts with its quantities 0; lines without a correction, or
// whose correction `keep` refuses, are left out.
std::vector<LedgerLine>
Corrected(std::vector<LedgerLine> lines,
          const std::function<std::optional<double>(const LedgerLine&)>& correction,
          const std::function<bool(double)>& keep) {
    std::vector<LedgerLine> out;
    for (auto& l : lines) {
        const auto found = correction(l);
        const double c = found.value_or(0);
        if (!keep(c))
            continue;
        l.SumDt = l.SumKt = c;
        l.KolDt = l.KolKt = 0;
        out.push_back(std::move(l));
    }
    return out;
}

// The average prices by warehouse and product.
class PriceTable {
public:
    PriceTable() = default;
    explicit PriceTable(const std::vector<AveragePrice>& prices) {
        for (const auto& p : prices)
            prices_.try_emplace({p.SkladID, p.IzdelieID}, p.EdCena);
    }
    // None when the table has no row of them.
    std::optional<double> Of(const std::string& sklad, const std::string& izdelie) const {
        const auto p = prices_.find({sklad, izdelie});
        if (p == prices_.end())
            return std::nullopt;
        return p->second;
    }

private:
    std::map<std::pair<std::string, std::string>, double> prices_;
};

class StageTransferChain {
public:
    StageTransferChain(data::Session& db, const StageTransferRun& run)
        : db_(db), d_(db.Db()), run_(run), decimals_(ledger::ReadDecimals(db).Amount) {}

    void Build() {
        const int y = run_.Year, m = run_.Month;
        const std::string branch = std::to_string(run_.Branch);
        // A firm without branches: the prices over every path.
        const std::string priceBranch = run_.Branch == 0 ? std::string() : branch;
        receipt_ = FirmSetting(db_, 6, 30, 311, 13);
        const std::string finishedText = FirmSetting(db_, 6, 30, 311, 15);
        const auto finished = ListItems(finishedText);
        const bool finishedSet = !finished.empty() && !finished.front().empty();
        const std::string sales = SalesAccountMask(db_);
        const bool skipReversals = FirmSettingFlag(db_, 1, 380, 3712, 26);

        d_.Execute("DELETE FROM DBSys.MesO WHERE Godina = ?1 AND Mesec = ?2 AND NInf = ?3",
                   {y, m, kStageTransferInf});
        Group("1", [&] { ReceiptsAtCost(skipReversals); });
        Group("6", [&] {
            receiptPrices_ =
                PriceTable(BuildAveragePrices(db_, y, m, receipt_, priceBranch, kStageTransferInf));
        });
        Group("6", [&] { IssuesToNextStage(); });
        Group("7", [&] { ReceiptsFromNextStage(); });
        if (!finishedSet)
            throw core::Error(kNoFinishedGoodsAccount);
        std::vector<std::string> accounts;
        Group("2", [&] { accounts = FinishedGoodsReceipts(finished, finishedText, branch); });
        Group("3",
              [&] { CostOfSales(accounts, finished, finishedText, sales, branch, priceBranch); });
    }

private:
    // A group's step; its failure named with the group.
    void Group(const char* group, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& e) {
            if (data::StoreErrorMessage(e))
                throw; // told by its cause
            throw core::Error(std::string("Грешка в група ") + group + ": " + e.what());
        }
    }

    bool Rounded(double c) const { return RoundHalfAway(c, decimals_) != 0; }

    void ReceiptsAtCost(bool skipReversals) {
        const auto atCost = [&](const LedgerLine& l) {
            return !(skipReversals && l.BelStorno != 0) && FromAccount(l);
        };
        std::vector<LedgerLine> lines;
        if (receipt_.find('%') == std::string::npos)
            std::copy_if(ReceiptLines().begin(), ReceiptLines().end(), std::back_inserter(lines),
                         atCost);
        else
            lines = SelectPostingLines(db_, {run_.Year, run_.Month, receipt_, "", true}, atCost);
        auto cost = d_.Prepare("SELECT Edenica FROM DBProd.SebStCs WHERE Godina = ?1 AND"
                               " Mesec = ?2 AND Smetka = ?3 AND ZvenoID = ?4 AND IzdelieID = ?5"
                               " AND StatID = 50");
        auto corrected = Corrected(
            std::move(lines),
            [&](const LedgerLine& l) -> std::optional<double> {
                cost.Reset();
                cost.Bind({run_.Year, run_.Month, run_.Account, l.KorAn[1], l.KorAn[2]});
                if (!cost.Step())
                    return std::nullopt;
                return l.KolDt * cost.ColumnDouble(0) - l.SumDt;
            },
            [](double c) { return c != 0; });
        CopyPostingsToMeso(
            db_, corrected,
            {kStageTransferInf, "1", kFromCosts, "Допълв.съществ.стат.в dt" + receipt_});
        RoundMesoGroup(db_, run_.Year, run_.Month, kStageTransferInf, "1", decimals_);
    }

    // A receipt of the receipt account from the run's account.
    bool FromAccount(const LedgerLine& l) const {
        return l.SumKt == 0 && core::SameText(l.KorSm, run_.Account) && l.KorAn[0] == "99";
    }

    // A line of a document 3712 or 3912 with the next account.
    bool WithNextStage(const LedgerLine& l) const {
        return (l.Ned == 3712 || l.Ned == 3912) && core::SameText(l.KorSm, run_.NextAccount);
    }

    // The month's lines of the receipt account that the first three groups read, selected once.
    const std::vector<LedgerLine>& ReceiptLines() {
        if (!receiptLines_)
            receiptLines_ = SelectPostingLines(
                db_, {run_.Year, run_.Month, receipt_, "", false},
                [this](const LedgerLine& l) { return FromAccount(l) || WithNextStage(l); });
        return *receiptLines_;
    }

    std::vector<LedgerLine> NextStageLines(bool output) {
        std::vector<LedgerLine> lines;
        std::copy_if(ReceiptLines().begin(), ReceiptLines().end(), std::back_inserter(lines),
                     [&](const LedgerLine& l) {
                         return WithNextStage(l) && (l.KorAn[0] == "99") == output;
                     });
        return lines;
    }

    void IssuesToNextStage() {
        issues_ = Corrected(
            NextStageLines(false),
            [&](const LedgerLine& l) -> std::optional<double> {
                const auto price = receiptPrices_.Of(l.An[0], l.An[1]);
                return price ? l.KolKt * *price - l.SumKt : 0.0;
            },
            [&](double c) { return Rounded(c); });
        CopyPostingsToMesoReversed(
            db_, issues_, {kStageTransferInf, "6", kCosts, "Кореспонденции със следваща сметка"});
    }

    // The receipt of what N made takes the corrections of the issues after it in its document
    // to the same department and product of N.
    void ReceiptsFromNextStage() {
        std::multimap<std::pair<std::int64_t, std::int64_t>, const LedgerLine*> byDocument;
        for (const auto& e : issues_)
            byDocument.emplace(std::make_pair(e.Sar1, e.Sar2), &e);
        auto corrected = Corrected(
            NextStageLines(true),
            [&](const LedgerLine& d) -> std::optional<double> {
                double s = 0;
                const auto [from, to] = byDocument.equal_range({d.Sar1, d.Sar2});
                for (auto it = from; it != to; ++it) {
                    const LedgerLine& e = *it->second;
                    if (d.Sarn < e.Sarn && e.KorAn[1] == d.KorAn[1] && e.KorAn[2] == d.KorAn[2])
                        s += e.SumDt;
                }
                return std::fabs(s) >= kAmountTolerance ? s : 0.0;
            },
            [&](double c) { return Rounded(c); });
        receiptLines_.reset(); // no later group reads them
        CopyPostingsToMeso(db_, corrected,
                           {kStageTransferInf, "7", kCosts, "Заприходени със следваща сметка"});
    }

    std::vector<LedgerLine> FinishedLines(const std::vector<std::string>& accounts,
                                          const std::string& branch) {
        std::vector<LedgerLine> lines;
        for (const auto& a : accounts) {
            if (a.empty())
                continue;
            auto more = SelectPostingLines(db_, {run_.Year, run_.Month, a, "", false});
            lines.insert(lines.end(), more.begin(), more.end());
        }
        std::erase_if(lines, [&](const LedgerLine& l) { return !SameLevel(l.An[2], branch); });
        return lines;
    }

    // The distinct debit accounts of the rows written, in the order first met.
    std::vector<std::string> FinishedGoodsReceipts(const std::vector<std::string>& finished,
                                                   const std::string& finishedText,
                                                   const std::string& branch) {
        auto lines = FinishedLines(finished, branch);
        std::erase_if(lines, [&](const LedgerLine& l) {
            return l.SumKt != 0 || !core::SameText(l.KorSm, receipt_) ||
                   !SameLevel(l.KorAn[2], branch);
        });
        auto corrected = Corrected(
            std::move(lines),
            [&](const LedgerLine& l) -> std::optional<double> {
                const auto price = receiptPrices_.Of(l.KorAn[0], l.KorAn[1]);
                return price ? l.KolDt * *price - l.SumDt : 0.0;
            },
            [](double c) { return std::fabs(c) >= kAmountTolerance; });
        CopyPostingsToMeso(
            db_, corrected,
            {kStageTransferInf, "2", kFromCosts, "Допълв.съществ.стат.в dt" + finishedText});
        RoundMesoGroup(db_, run_.Year, run_.Month, kStageTransferInf, "2", decimals_);
        std::vector<std::string> accounts;
        for (const auto& l : corrected)
            if (std::find(accounts.begin(), accounts.end(), l.Smetka) == accounts.end())
                accounts.push_back(l.Smetka);
        return accounts;
    }

    void CostOfSales(std::vector<std::string> accounts, const std::vector<std::string>& finished,
                     const std::string& finishedText, const std::string& sales,
                     const std::string& branch, const std::string& priceBranch) {
        if (accounts.empty())
            for (const auto& a : finished)
                if (!a.empty())
                    accounts.push_back(a);
        const PriceTable prices(BuildAveragePricesForAccounts(db_, run_.Year, run_.Month, accounts,
                                                              priceBranch, kStageTransferInf));
        auto lines = FinishedLines(accounts, branch);
        std::erase_if(lines, [&](const LedgerLine& l) {
            return l.SumDt != 0 || !data::LikeMatch(l.KorSm, sales);
        });
        auto corrected = Corrected(
            std::move(lines),
            [&](const LedgerLine& l) -> std::optional<double> {
                const auto price = prices.Of(l.An[0], l.An[1]);
                return price ? l.KolKt * *price - l.SumKt : 0.0;
            },
            [&](double c) { return Rounded(c); });
        CopyPostingsToMesoReversed(
            db_, corrected,
            {kStageTransferInf, "3", kFromCosts, "Допълв.стат.в dt" + finishedText});
        RoundMesoGroup(db_, run_.Year, run_.Month, kStageTransferInf, "3", decimals_);
    }

    data::Session& db_;
    data::Database& d_;
    StageTransferRun run_;
    int decimals_;
    std::string receipt_;
    PriceTable receiptPrices_;
    std::vector<LedgerLine> issues_; // group 6 as written
    std::optional<std::vector<LedgerLine>> receiptLines_;
};

} // namespace

void BuildStageTransferCorrections(data::Session& db, const StageTransferRun& run) {
    CheckRunMonth(run.Year, run.Month);
    data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
    RefusePostedSet(db, run.Year, run.Month, kStageTransferInf);
    StageTransferChain(db, run).Build();
    tx.Commit();
}

} // namespace production
