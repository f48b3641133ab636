// The provisioning run's articles: each row's group move, then its accrual or its write-off split
// into the current-year and the earlier-years part, each article one or two records.
#include "ledger/reports/debts/ProvisionArticles.h"

#include <cmath>

#include "common/NumberHelpers.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace ledger {

namespace {

constexpr const char* kWarning = "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!";

// The account and its five levels of a path written with "/".
std::vector<std::string> PathParts(const std::string& path) {
    std::vector<std::string> parts = core::Split(path, '/');
    // Short paths gain empty levels and longer ones lose the surplus, so indexes 0 to 5 exist for
    // the callers: "601/12" becomes "601", "12" and four empty strings.
    parts.resize(6);
    for (auto& p : parts)
        p = core::Trim(p);
    return parts;
}

// Fixed at six parts whatever the input size, so five slashes come out and PathParts can read the
// result back level for level.
std::string JoinParts(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < 6; ++i)
        out += (i ? "/" : "") + (i < parts.size() ? parts[i] : std::string());
    return out;
}

// Which side of the first record the intermediate account takes; None books the article directly.
enum class MemoSide { None, Debit, Credit };

// Turns one article into numbered records in the caller's set. It keeps a reference to that set,
// which must outlive it, and one instance has to serve the whole run because the numbering lives
// in counter_.
class Writer {
public:
    Writer(int year, int month, ProvisionArticles& out)
        : text_("Провизиране: " + std::to_string(month) + "/" + std::to_string(year)), out_(out) {}

    // With an intermediate account m the article becomes two records, both of the full amount, and
    // `general`, derived from m, closes the second. Debit gives m/kt and then dt/general; Credit
    // gives dt/m and then general/kt.
    void Article(const std::string& dt, const std::string& kt, const std::string& m, MemoSide side,
                 const std::string& text, double amount) {
        // A group move whose earlier provision is 0 ends here, with no record and no number used
        // up.
        if (amount == 0)
            return;
        if (side == MemoSide::None || core::Trim(m).empty()) {
            Row(dt, kt, text, amount);
            return;
        }
        std::string general;
        GeneralizeAccountPath(m, general);
        if (side == MemoSide::Debit) {
            Row(m, kt, text, amount);
            Row(dt, general, text, amount);
        } else {
            Row(dt, m, text, amount);
            Row(general, kt, text, amount);
        }
    }

private:
    void Row(const std::string& dt, const std::string& kt, const std::string& text, double amount) {
        MonthPostingRecord r;
        r.GroupInf = "0";
        r.NStat = ++counter_;
        r.TextInf = text_;
        r.TextGroup = "1";
        r.StopOp = text;
        const auto d = PathParts(dt), k = PathParts(kt);
        r.SmDt = d[0];
        r.SmKt = k[0];
        // Part 0 of a path is the account itself, so analytic level i comes from part i + 1.
        for (int i = 0; i < 5; ++i) {
            r.DtAn[i] = d[static_cast<std::size_t>(i + 1)];
            r.KtAn[i] = k[static_cast<std::size_t>(i + 1)];
        }
        r.SumDt = r.SumKt = amount;
        out_.Records.push_back(std::move(r));
    }

    std::string text_;
    ProvisionArticles& out_;
    int counter_ = 0;
};

} // namespace

// For each row the group move comes first, then the sign of the rounded difference picks the
// accrual, the write-off or nothing. A missing account costs the row that posting and adds a
// warning, while the run goes on to the next row.
ProvisionArticles BuildProvisionArticles(int year, int month,
                                         const std::vector<ProvisionRunRow>& rows,
                                         const ProvisionArticleSetup& setup) {
    ProvisionArticles out;
    Writer writer(year, month, out);
    const std::string account = core::Trim(setup.Account);
    auto code = [&](int group) {
        const auto it = setup.GroupCodes.find(group);
        return it != setup.GroupCodes.end() ? it->second : std::string("0");
    };
    int number = 0;
    for (const ProvisionRunRow& row : rows) {
        // Counted before any `continue`, so the number in a warning is the row's place in the
        // input, starting from 1.
        ++number;
        const std::string branch = setup.Branches ? row.Klon : std::string();
        auto expr = [&](const std::string& e) {
            if (!setup.Branches || core::Trim(e).empty())
                return core::Trim(e);
            auto parts = PathParts(e);
            for (auto& p : parts)
                if (p == "*KLON")
                    p = branch;
            return JoinParts(parts);
        };
        auto missing = [&](const std::string& what) {
            out.Warnings.push_back(std::string(kWarning) + "\r\nВ ред №" + std::to_string(number) +
                                   "\r\nЛипсва сметка " + what);
        };
        // If either lookup below fails, the accounts stay empty and the checks further down give a
        // warning instead of a posting.
        ProvisionPostingKind kind;
        if (const auto k = setup.AccountKinds.find(row.Smetka); k != setup.AccountKinds.end())
            if (const auto w = setup.Kinds.find(k->second); w != setup.Kinds.end())
                kind = w->second;

        const double d = common::RoundUpByMask(setup.AmountMask, row.Provizia - row.PredhProv);
        const int g = row.Grupa, p = row.OtGrupa;
        // A document with no group now keeps its provision where it sits until written off.
        const std::string codeNow = g == 0 && p != 0 ? code(p) : code(g);
        // The provisions account with customer, document, group code and branch as levels one to
        // four; the closing slash leaves level five empty.
        auto pp = [&](const std::string& levelThree) {
            return account + "/" + row.NDost + "/" + row.NDoc + "/" + levelThree + "/" + branch +
                   "/";
        };
        // Needed just when the group number rises, and it carries the earlier provision, not the
        // new one. It precedes the account checks, so it stands even if the row then ends in a
        // warning.
        if (p < g)
            writer.Article(pp(code(p)), pp(code(g)), "", MemoSide::None,
                           "преместване от група " + std::to_string(p) + " в група " +
                               std::to_string(g),
                           row.PredhProv);
        if (d == 0)
            continue;
        if (d > 0) {
            const std::string ns = expr(kind.NSm), nm = expr(kind.NMSm);
            if (core::Trim(kind.NSm).empty()) {
                missing(" по дебита!");
                continue;
            }
            if (core::Trim(kind.NMSm).empty()) {
                missing(" междинна сметка!");
                continue;
            }
            writer.Article(ns, pp(codeNow), nm, MemoSide::Debit,
                           p == 0 ? "начисляване на провизия" : "доначисляване на провизия", d);
            continue;
        }
        // The fall: the part made this year comes off the current-year accounts, the rest off
        // the earlier-years accounts, each with its own sign.
        const double fall = std::fabs(d);
        // A document without turnovers keeps both at 0, which sends the whole fall to the earlier
        // years.
        double dt2 = 0, kt2 = 0;
        if (const auto t = setup.Turnovers.find({row.NDost, row.NDoc});
            t != setup.Turnovers.end()) {
            dt2 = common::RoundUpByMask(setup.AmountMask, t->second.first);
            kt2 = common::RoundUpByMask(setup.AmountMask, t->second.second);
        }
        struct Part {
            bool current;
            double amount;
        };
        std::vector<Part> parts;
        // With debit 20 and credit 100, 80 is left from this year: a fall of 50 is all
        // current-year, while a fall of 120 splits into 80 current and 40 earlier.
        if (kt2 > dt2) {
            const double c = kt2 - dt2;
            if (c >= fall) {
                parts.push_back({true, fall});
            } else {
                parts.push_back({true, c});
                parts.push_back({false, fall - c});
            }
        } else {
            parts.push_back({false, fall});
        }
        // The parts are checked before any is written, so a write-off lacking one of its accounts
        // posts neither part and gives a single warning.
        std::vector<std::pair<Part, int>> ready;
        bool complete = true;
        for (const Part& part : parts) {
            const int sign = part.current ? kind.OtpSign : kind.OtpSign1;
            const std::string& os = part.current ? kind.OtpSm : kind.OtpSm1;
            if (core::Trim(os).empty()) {
                missing(sign < 0 ? " по дебита!" : " по кредита!");
                complete = false;
                break;
            }
            ready.emplace_back(part, sign);
        }
        if (!complete)
            continue;
        for (const auto& [part, sign] : ready) {
            const std::string os = expr(part.current ? kind.OtpSm : kind.OtpSm1);
            const std::string om = expr(part.current ? kind.OtpMSm : kind.OtpMSm1);
            const std::string text =
                std::string("отписване на провизия-") + (part.current ? "тек.год." : "мин.год.");
            // A negative sign keeps the accrual's direction with a negative amount: a part of 50
            // is booked as os/provisions for -50. Any other sign, 0 included, books provisions/os
            // for +50.
            if (sign < 0)
                writer.Article(os, pp(codeNow), om, MemoSide::Debit, text, -part.amount);
            else
                writer.Article(pp(codeNow), os, om, MemoSide::Credit, text, part.amount);
        }
    }
    return out;
}

} // namespace ledger
