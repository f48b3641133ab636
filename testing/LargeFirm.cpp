// The generated large firm.
#include "testing/LargeFirm.h"

#include <array>
#include <random>
#include <string>
#include <vector>

#include "ledger/posting/PostingWriter.h"
#include "platform/core/DateTime.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace testkit {

namespace {

// Balance accounts of the national chart; the settlement accounts carry a partner level.
constexpr std::array<const char*, 16> kAccounts{"101", "121", "201", "302", "304", "401",
                                                "411", "453", "501", "503", "601", "602",
                                                "609", "702", "703", "704"};
constexpr std::array<int, 4> kDocumentTypes{888, 101, 201, 301};
constexpr int kCurrencyBelS = 978; // euro amounts beside the leva of the same posting

ledger::AccountPath Path(const std::string& sm, std::mt19937& rng) {
    ledger::AccountPath p;
    p.Sm = sm;
    if (sm == "401" || sm == "411" || sm == "453")
        p.An[0] = "П" + std::to_string(rng() % 40 + 1);
    if (sm == "302" || sm == "304")
        p.An[0] = std::to_string(rng() % 5 + 1);
    return p;
}

} // namespace

LargeFirmFacts SeedLargeFirm(data::Session& firm, const LargeFirmOptions& o) {
    std::mt19937 rng(o.Seed);
    LargeFirmFacts facts;
    data::Database& db = firm.Db();
    data::Transaction tr(db);
    std::vector<std::pair<ledger::PostingContext, std::vector<ledger::PostingLine>>> written;
    for (int d = 0; d < o.Documents; ++d) {
        ledger::PostingContext ctx;
        ctx.Godina = o.Year;
        ctx.Mesec = static_cast<int>(rng() % 12) + 1;
        // A quarter of December is still in the daily array.
        ctx.Array = ctx.Mesec == 12 && rng() % 4 == 0 ? ledger::DocumentArray::Daily
                                                      : ledger::DocumentArray::Archive;
        ctx.Ned = kDocumentTypes[rng() % kDocumentTypes.size()];
        ctx.Arh = {d + 1, d + 1};
        ctx.DataSch = core::EncodeDate(o.Year, ctx.Mesec, static_cast<int>(rng() % 28) + 1);
        ctx.WrittenAt = ctx.DataSch;
        ctx.NDoc = std::to_string(d + 1);
        std::vector<ledger::PostingLine> lines;
        const int n = static_cast<int>(rng() % static_cast<unsigned>(o.MaxPostingsPerDocument)) + 1;
        for (int i = 0; i < n; ++i) {
            ledger::PostingLine p;
            p.SarN = i + 1;
            p.Dt = Path(kAccounts[rng() % kAccounts.size()], rng);
            do
                p.Kt = Path(kAccounts[rng() % kAccounts.size()], rng);
            while (p.Kt.Sm == p.Dt.Sm);
            // Amounts with odd stotinki and, now and then, a third decimal the writer rounds.
            p.SumDt = p.SumKt =
                static_cast<double>(rng() % 10000000) / 100 + (rng() % 7 == 0 ? 0.005 : 0.0);
            p.Text = "Статия " + std::to_string(i + 1);
            lines.push_back(p);
            if (rng() % 10 == 0) {
                ledger::PostingLine c = p;
                c.BelS = kCurrencyBelS;
                c.SumDt = c.SumKt = static_cast<double>(rng() % 5000000) / 100;
                lines.push_back(c);
                ++facts.CurrencyPostings;
            }
        }
        ledger::WritePostings(firm, ctx, lines);
        facts.Postings += static_cast<int>(lines.size());
        ++facts.Documents;
        written.emplace_back(ctx, std::move(lines));
    }
    // Reversals: every twentieth document taken off in red, in its own month.
    for (std::size_t k = 0; k < written.size(); k += 20) {
        ledger::PostingContext ctx = written[k].first;
        ctx.Arh = {static_cast<std::int64_t>(o.Documents + k + 1),
                   static_cast<std::int64_t>(o.Documents + k + 1)};
        ctx.BelStorno = 1;
        std::vector<ledger::PostingLine> lines = written[k].second;
        for (auto& p : lines) {
            p.SumDt = -p.SumDt;
            p.SumKt = -p.SumKt;
        }
        ledger::WritePostings(firm, ctx, lines);
        facts.Postings += static_cast<int>(lines.size());
        ++facts.Reversals;
    }
    // Opening balances: debits on the asset accounts, their sum on the capital account. Each is
    // kept as the year closing keeps it: on the account (S_OV) and on its analytic path (S_AMS),
    // the settlement and stock accounts under a code of their level.
    const auto open = [&](const std::string& sm, const char* side, double amount) {
        db.Execute("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, " + std::string(side) +
                       ") VALUES (?, ?, 0, ?) ON CONFLICT (Godina, Smetka, BelS) DO UPDATE SET " +
                       side + " = " + side + " + excluded." + side,
                   {o.Year, sm, amount});
        const std::string code = sm == "411" ? "П1" : sm == "302" || sm == "304" ? "1" : "";
        db.Execute("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, BelS, " + std::string(side) +
                       ") VALUES (?, ?, ?, 0, ?) ON CONFLICT (Godina, Smetka, An1, An2, An3, An4, "
                       "An5, BelS) DO UPDATE SET " +
                       side + " = " + side + " + excluded." + side,
                   {o.Year, sm, code, amount});
    };
    std::int64_t opening = 0;
    for (const char* sm : {"201", "302", "304", "411", "501", "503"}) {
        const std::int64_t st = static_cast<std::int64_t>(rng() % 5000000) + 100;
        opening += st;
        open(sm, "DtNach", static_cast<double>(st) / 100);
    }
    open("101", "KtNach", static_cast<double>(opening) / 100);

    tr.Commit();
    return facts;
}

} // namespace testkit
