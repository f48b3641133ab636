// The 368 chain over the ledger lines of the month, the calculation of the production account
// and the average prices of the stock accounts, built on the cost-correction blocks.
#include "production/posting/StageTransferCorrections.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>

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

// The documents that pass a stage's work on to the next.
const std::vector<int> kNextStageDocuments = {3712, 3912};

// Account codes alike as the ledger compares them; the same bytes asked first.
bool Same(const std::string& a, const std::string& b) {
    return a == b || core::SameText(a, b);
}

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

// Each distinct level code as a small number, so that a kept line holds no text.
class LevelNumbers {
public:
    std::uint32_t Id(const std::string& code) {
        return ids_.try_emplace(code, static_cast<std::uint32_t>(ids_.size())).first->second;
    }
    // The code's number; one no code has when it was never numbered.
    std::uint32_t Find(const std::string& code) const {
        const auto it = ids_.find(code);
        return it == ids_.end() ? kNone : it->second;
    }

private:
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    std::unordered_map<std::string, std::uint32_t> ids_;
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

    // The line with its correction as both amounts and its quantities 0, copied; false when the
    // line has no correction or `keep` refuses it.
    template <class Correction, class Keep>
    static std::optional<double> CopyCorrected(MesoCopy& copy, const LedgerLine& l,
                                               const Correction& correction, const Keep& keep) {
        const std::optional<double> found = correction(l);
        const double c = found.value_or(0);
        if (!keep(c))
            return std::nullopt;
        copy.AddCorrection(l, c);
        return c;
    }

    // The month's lines of the receipt account that `narrow` leaves; with `pattern`, of every
    // account it takes when it holds "%".
    void ForEachReceiptLine(bool pattern, const PostingLineNarrowing& narrow,
                            const std::function<void(const LedgerLine&)>& each) {
        const bool like = pattern && receipt_.find('%') != std::string::npos;
        ForEachPostingLine(db_, {run_.Year, run_.Month, receipt_, "", like}, narrow, each);
    }

    void ReceiptsAtCost(bool skipReversals) {
        auto cost = d_.Prepare("SELECT Edenica FROM DBProd.SebStCs WHERE Godina = ?1 AND"
                               " Mesec = ?2 AND Smetka = ?3 AND ZvenoID = ?4 AND IzdelieID = ?5"
                               " AND StatID = 50");
        const auto correction = [&](const LedgerLine& l) -> std::optional<double> {
            cost.Reset();
            cost.Bind({run_.Year, run_.Month, run_.Account, l.KorAn[1], l.KorAn[2]});
            if (!cost.Step())
                return std::nullopt;
            return l.KolDt * cost.ColumnDouble(0) - l.SumDt;
        };
        MesoCopy copy(db_,
                      {kStageTransferInf, "1", kFromCosts, "Допълв.съществ.стат.в dt" + receipt_},
                      false, run_.Year, run_.Month, decimals_);
        ForEachReceiptLine(true, {{}, "99", true}, [&](const LedgerLine& l) {
            if (!(skipReversals && l.BelStorno != 0) && FromAccount(l))
                CopyCorrected(copy, l, correction, [](double c) { return c != 0; });
        });
        copy.Finish();
    }

    // A receipt of the receipt account from the run's account.
    bool FromAccount(const LedgerLine& l) const {
        return l.SumKt == 0 && Same(l.KorSm, run_.Account) && l.KorAn[0] == "99";
    }

    // A line of a document 3712 or 3912 with the next account, an issue to it or (output) a
    // receipt of what it made.
    bool WithNextStage(const LedgerLine& l, bool output) const {
        return (l.Ned == kNextStageDocuments[0] || l.Ned == kNextStageDocuments[1]) &&
               Same(l.KorSm, run_.NextAccount) && (l.KorAn[0] == "99") == output;
    }

    // The issues to the next stage at the average prices, each issue kept as the receipts of its
    // document read it.
    void IssuesToNextStage() {
        const auto correction = [&](const LedgerLine& l) -> std::optional<double> {
            const auto price = receiptPrices_.Of(l.An[0], l.An[1]);
            return price ? l.KolKt * *price - l.SumKt : 0.0;
        };
        MesoCopy copy(db_, {kStageTransferInf, "6", kCosts, "Кореспонденции със следваща сметка"},
                      true);
        issues_.clear();
        ForEachReceiptLine(false, {kNextStageDocuments, "", false}, [&](const LedgerLine& l) {
            if (!WithNextStage(l, false))
                return;
            if (const auto c =
                    CopyCorrected(copy, l, correction, [&](double c) { return Rounded(c); }))
                issues_.push_back(
                    {l.Sar1, l.Sar2, l.Sarn, levels_.Id(l.KorAn[1]), levels_.Id(l.KorAn[2]), *c});
        });
        copy.Finish();
        // By document, each document's issues in the order written.
        std::stable_sort(issues_.begin(), issues_.end(), [](const Issue& a, const Issue& b) {
            return std::tie(a.Sar1, a.Sar2) < std::tie(b.Sar1, b.Sar2);
        });
    }

    // The receipt of what N made takes the corrections of the issues after it in its document
    // to the same department and product of N.
    void ReceiptsFromNextStage() {
        const auto correction = [&](const LedgerLine& d) -> std::optional<double> {
            const Issue key{d.Sar1, d.Sar2, 0, 0, 0, 0};
            const auto [from, to] = std::equal_range(
                issues_.begin(), issues_.end(), key, [](const Issue& a, const Issue& b) {
                    return std::tie(a.Sar1, a.Sar2) < std::tie(b.Sar1, b.Sar2);
                });
            double s = 0;
            if (from != to) {
                const auto department = levels_.Find(d.KorAn[1]),
                           product = levels_.Find(d.KorAn[2]);
                for (auto it = from; it != to; ++it)
                    if (d.Sarn < it->Sarn && it->Department == department && it->Product == product)
                        s += it->Correction;
            }
            return std::fabs(s) >= kAmountTolerance ? s : 0.0;
        };
        MesoCopy copy(db_, {kStageTransferInf, "7", kCosts, "Заприходени със следваща сметка"},
                      false);
        ForEachReceiptLine(false, {kNextStageDocuments, "99", false}, [&](const LedgerLine& l) {
            if (WithNextStage(l, true))
                CopyCorrected(copy, l, correction, [&](double c) { return Rounded(c); });
        });
        copy.Finish();
        issues_ = {}; // no later group reads them
        levels_ = {};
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
    // What the receipts back read of an issue written in group 6: its document, its place, the
    // department and product of N as numbers of levels_, and its correction.
    struct Issue {
        std::int64_t Sar1, Sar2, Sarn;
        std::uint32_t Department, Product;
        double Correction;
    };
    std::vector<Issue> issues_;
    LevelNumbers levels_;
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
