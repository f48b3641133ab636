// One level of the account turnover analysis from the server on both roads, over documents
// saved through the real save: the month's account list against the turnover sheet 833, the
// documents of an account, the days of an account with their balances, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "ledger/posting/ManualPosting.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/LargeFirm.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"

namespace analysis {
namespace turnover_level_fill_test {

using testkit::PostingSide;

const std::vector<std::string> kNoCodes{"", "", "", "", ""};

struct Level {
    int level = 1;
    int flag = 0;
    std::string selSm, nedMode, nedList, storno, korSm;
    std::int32_t sar1 = 0, sar2 = 0;
    std::string sNed;
    double sKt = 0, sDt = 0;
    std::int32_t anNivo = 0;
    std::string anCodes = "////";
    std::string users; // the user filter, none when empty
};

class TurnoverLevelFill : public testkit::BothModes {
protected:
    void Post(const std::string& dt, const std::string& kt, const std::string& amount,
              const std::string& date, const std::vector<std::string>& dtCodes = kNoCodes,
              const std::vector<std::string>& ktCodes = kNoCodes) {
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), ledger::kManualPostingNed,
            testkit::DocumentStream(testkit::ManualPostingDocument(
                {{PostingSide{dt, amount, dtCodes}, PostingSide{kt, amount, ktCodes}}}, date)),
            last1_, last2_, &why))
            << why;
    }
    void PostLines(const std::vector<std::pair<PostingSide, PostingSide>>& lines,
                   const std::string& date) {
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            Ws().Proxy(), ledger::kManualPostingNed,
            testkit::DocumentStream(testkit::ManualPostingDocument(lines, date)), last1_, last2_,
            &why))
            << why;
    }
    // February: 411 debited 30; March: 411 debited 120 and credited 50.
    void Seed() {
        Post("411", "702", "30", "10.02.2024");
        Post("411", "702", "120", "01.03.2024");
        Post("501", "411", "50", "15.03.2024");
    }
    std::unique_ptr<data::MemTable> Fill(Level& l, const std::string& from = "01.03.2024",
                                         const std::string& to = "31.03.2024") {
        double kKt = 0, kDt = 0;
        std::int32_t colStorno = 0;
        std::string table;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::unique_ptr<data::MemTable> rows;
        if (!Ws().Proxy().Fill_InterSpr(from, to, l.selSm, "", l.level == 1 ? "0,1" : l.korSm,
                                        l.anCodes, "////", "", "", l.nedMode, l.nedList, l.sNed,
                                        l.users, l.storno, l.level, l.flag, l.anNivo,
                                        !l.users.empty(), l.sar1, l.sar2, false, l.sKt, l.sDt, kKt,
                                        kDt, colStorno, table, stream, size, idx) ||
            !stream || !data::StreamToClientDataSet(stream, rows, size, idx, true))
            return nullptr;
        return rows;
    }
    static bool Find(data::MemTable& t, const char* field, const std::string& value) {
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName(field).AsString() == value)
                return true;
        return false;
    }
    static double Sum(data::MemTable& t, const char* field) {
        double s = 0;
        for (t.First(); !t.Eof(); t.Next())
            s += t.FieldByName(field).AsFloat();
        return s;
    }
    // The closing of the rows of a level, debit less credit, whichever side the level shows.
    static double Closing(data::MemTable& t) {
        data::Field* dt = t.FindField("DtEnd");
        data::Field* kt = t.FindField("KtEnd");
        double s = 0;
        for (t.First(); !t.Eof(); t.Next())
            s += (dt ? dt->AsFloat() : 0) - (kt ? kt->AsFloat() : 0);
        return s;
    }
    // 411 opens 2024 with customer K1 in debit 300 and K2, not in the catalogue, in credit 50;
    // K2 is debited 30 in February, K1 120 in March.
    void SeedCustomers() {
        auto firm = Server().OpenFirm();
        firm->Db().Execute("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Клиент 1')");
        firm->Db().Execute("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach, KtNach) "
                           "VALUES (2024, '411', 0, 300, 50)");
        firm->Db().Execute("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, BelS, DtNach, "
                           "KtNach) VALUES (2024, '411', 'K1', '', 0, 300, 0), "
                           "(2024, '411', 'K2', '', 0, 0, 50)");
        Post("411", "702", "30", "10.02.2024", {"K2", "", "", "", ""});
        Post("411", "702", "120", "05.03.2024", {"K1", "", "", "", ""});
    }
    std::int64_t last1_ = 0, last2_ = 0;
};

TEST_P(TurnoverLevelFill, MonthAccountListMatchesTheTurnoverSheet) {
    Seed();
    Level l;
    auto rows = Fill(l);
    ASSERT_TRUE(rows);
    EXPECT_DOUBLE_EQ(Sum(*rows, "DV_DT_St"), Sum(*rows, "DV_KT_St"));
    ASSERT_TRUE(Find(*rows, "Smetka", "411"));
    EXPECT_EQ(rows->FieldByName("Ms_Text").AsString(), "Клиенти");
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> sheet;
    ASSERT_TRUE(Ws().Proxy().Rep833(2024, 3, 3, 0, "", stream, size, idx, true, 0));
    ASSERT_TRUE(data::StreamToClientDataSet(stream, sheet, size, idx, true));
    ASSERT_TRUE(Find(*sheet, "Sm", "411"));
    const std::pair<const char*, const char*> same[] = {
        {"NP_DT_St", "SNMDt"},  {"NP_KT_St", "SNMKt"},   {"DV_DT_St", "ObNMDt"},
        {"DV_KT_St", "ObNMKt"}, {"KP_DT_St", "SEDayDt"}, {"KP_KT_St", "SEDayKt"}};
    for (const auto& [ours, theirs] : same)
        EXPECT_DOUBLE_EQ(rows->FieldByName(ours).AsFloat(), sheet->FieldByName(theirs).AsFloat())
            << ours;
    EXPECT_DOUBLE_EQ(rows->FieldByName("NP_DT_St").AsFloat(), 30);
    EXPECT_DOUBLE_EQ(rows->FieldByName("KP_DT_St").AsFloat(), 100);
    // Sections: the turnovers of the month summed per first digit.
    l.level = 20;
    auto sections = Fill(l);
    ASSERT_TRUE(sections);
    ASSERT_TRUE(Find(*sections, "razdel", "4"));
    EXPECT_DOUBLE_EQ(sections->FieldByName("DV_DT_St").AsFloat(), 120);
}

// A generated year with openings, reversals and currency lines beside their leva: every account
// of March's list has the turnover sheet's opening, turnover and closing of month 3.
TEST_P(TurnoverLevelFill, GeneratedYearAgreesWithTheTurnoverSheetAccountByAccount) {
    testkit::SeedLargeFirm(*Server().OpenFirm());
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> sheet;
    ASSERT_TRUE(Ws().Proxy().Rep833(2012, 3, 3, 0, "", stream, size, idx, true, 0));
    ASSERT_TRUE(data::StreamToClientDataSet(stream, sheet, size, idx, true));
    ASSERT_GT(sheet->RecordCount(), 5);
    // The whole month from the accumulated turnovers; the same days from the posting lines
    // (the generated documents fall on days 1 to 28).
    for (const char* to : {"31.03.2012", "30.03.2012"}) {
        Level l;
        auto rows = Fill(l, "01.03.2012", to);
        ASSERT_TRUE(rows);
        int compared = 0;
        for (sheet->First(); !sheet->Eof(); sheet->Next()) {
            const std::string account = sheet->FieldByName("Sm").AsString();
            ASSERT_TRUE(Find(*rows, "Smetka", account)) << account << " " << to;
            const std::pair<const char*, const char*> same[] = {
                {"NP_DT_St", "SNMDt"},  {"NP_KT_St", "SNMKt"},   {"DV_DT_St", "ObNMDt"},
                {"DV_KT_St", "ObNMKt"}, {"KP_DT_St", "SEDayDt"}, {"KP_KT_St", "SEDayKt"}};
            for (const auto& [ours, theirs] : same)
                EXPECT_NEAR(rows->FieldByName(ours).AsFloat(), sheet->FieldByName(theirs).AsFloat(),
                            0.001)
                    << account << " " << ours << " " << to;
            ++compared;
        }
        EXPECT_EQ(compared, sheet->RecordCount());
        EXPECT_NEAR(Sum(*rows, "DV_DT_St"), Sum(*rows, "DV_KT_St"), 0.001);
    }
}

// Per account, debit less credit in stotinki, from a plain sum of the stored rows of the
// generated year: the year's openings and the leva lines of both arrays from 1 January to the
// day before `from` (reversals with their red amounts, lines in currency left out), and the
// leva lines from `from` to 31 December.
struct PlainSums {
    std::map<std::string, std::int64_t> Opening, Turnover;
};

PlainSums SumStoredRows(data::Session& firm, const std::string& from) {
    PlainSums out;
    auto st = firm.Db().Prepare(
        "SELECT Smetka, SUM(Before), SUM(Period) FROM (SELECT Smetka, DtNach - KtNach AS Before, "
        "0 AS Period FROM DbSysA.S_OV_A WHERE Godina = 2012 AND BelS = 0 UNION ALL SELECT Smetka, "
        "DtNach - KtNach, 0 FROM DbSysD.S_OV_D WHERE Godina = 2012 AND BelS = 0 UNION ALL SELECT "
        "Smetka, CASE WHEN DataSch < ?1 THEN SumDt - SumKt ELSE 0 END, CASE WHEN DataSch >= ?1 "
        "THEN SumDt - SumKt ELSE 0 END FROM DbSysA.S_MST_A WHERE BelS = 0 AND DataSch >= "
        "'2012-01-01' AND DataSch <= '2012-12-31' UNION ALL SELECT Smetka, CASE WHEN DataSch < ?1 "
        "THEN SumDt - SumKt ELSE 0 END, CASE WHEN DataSch >= ?1 THEN SumDt - SumKt ELSE 0 END "
        "FROM DbSysD.S_MST_D WHERE BelS = 0 AND DataSch >= '2012-01-01' AND DataSch <= "
        "'2012-12-31') GROUP BY Smetka");
    st.Bind({data::Value(from)});
    while (st.Step()) {
        out.Opening[st.ColumnText(0)] = std::llround(st.ColumnValue(1).AsFloat() * 100);
        out.Turnover[st.ColumnText(0)] = std::llround(st.ColumnValue(2).AsFloat() * 100);
    }
    return out;
}

// The generated year in December, from the 1st (the accumulated turnovers) and from the 15th
// (the posting lines): the account list, each account's analytic report, the analytic turnover
// sheet and the month's turnover sheet open every account with the plain sum of the stored rows.
TEST_P(TurnoverLevelFill, GeneratedYearOpensDecemberAlikeOnEveryLevel) {
    const auto facts = testkit::SeedLargeFirm(*Server().OpenFirm());
    ASSERT_GT(facts.Reversals, 0);
    ASSERT_GT(facts.CurrencyPostings, 0);
    const auto cents = [](double v) { return std::llround(v * 100); };
    const auto field = [](data::MemTable& t, const char* name) {
        data::Field* f = t.FindField(name);
        return f ? f->AsFloat() : 0.0;
    };
    for (const std::string from : {"01.12.2012", "15.12.2012"}) {
        const PlainSums plain = SumStoredRows(*Server().OpenFirm(), "2012-12-" + from.substr(0, 2));
        ASSERT_GT(plain.Opening.size(), 10u);
        Level l;
        auto list = Fill(l, from, "31.12.2012");
        ASSERT_TRUE(list);
        std::map<std::string, std::int64_t> sheet13;
        for (const std::int32_t depth : {0, 2}) {
            Level a;
            a.level = 13;
            a.anNivo = depth;
            auto rows = Fill(a, from, "31.12.2012");
            ASSERT_TRUE(rows) << depth;
            std::map<std::string, std::int64_t> opening;
            for (rows->First(); !rows->Eof(); rows->Next())
                opening[rows->FieldByName("Smetka").AsString()] +=
                    cents(field(*rows, "DtNach") - field(*rows, "KtNach"));
            if (depth == 0)
                sheet13 = opening;
            EXPECT_EQ(opening, sheet13) << "depth " << depth << " " << from;
        }
        for (const auto& [account, opening] : plain.Opening) {
            ASSERT_TRUE(Find(*list, "Smetka", account)) << account << " " << from;
            EXPECT_EQ(cents(field(*list, "NP_DT_St") - field(*list, "NP_KT_St")), opening)
                << "level 1 " << account << " " << from;
            EXPECT_EQ(cents(field(*list, "DV_DT_St") - field(*list, "DV_KT_St")),
                      plain.Turnover.at(account))
                << "level 1 " << account << " " << from;
            EXPECT_EQ(sheet13[account], opening) << "level 13 " << account << " " << from;
            Level a;
            a.level = 12;
            a.anNivo = 1;
            a.selSm = account;
            auto rows = Fill(a, from, "31.12.2012");
            ASSERT_TRUE(rows) << account;
            std::int64_t analytic = 0, turnover = 0;
            for (rows->First(); !rows->Eof(); rows->Next()) {
                analytic += cents(field(*rows, "DtNach") - field(*rows, "KtNach"));
                turnover += cents(field(*rows, "SumDt") - field(*rows, "SumKt"));
            }
            EXPECT_EQ(analytic, opening) << "level 12 " << account << " " << from;
            EXPECT_EQ(turnover, plain.Turnover.at(account))
                << "level 12 " << account << " " << from;
        }
    }
    // The month's turnover sheet opens December alike.
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> sheet;
    ASSERT_TRUE(Ws().Proxy().Rep833(2012, 12, 12, 0, "", stream, size, idx, true, 0));
    ASSERT_TRUE(data::StreamToClientDataSet(stream, sheet, size, idx, true));
    const PlainSums plain = SumStoredRows(*Server().OpenFirm(), "2012-12-01");
    int compared = 0;
    for (sheet->First(); !sheet->Eof(); sheet->Next()) {
        const std::string account = sheet->FieldByName("Sm").AsString();
        ASSERT_TRUE(plain.Opening.count(account)) << account;
        EXPECT_EQ(cents(field(*sheet, "SNMDt") - field(*sheet, "SNMKt")), plain.Opening.at(account))
            << "turnover sheet " << account;
        ++compared;
    }
    EXPECT_EQ(compared, static_cast<int>(plain.Opening.size()));
}

// A period from the 15th: the lines before it open 411 whoever posted them, the user filter
// keeps the period's turnovers of its user, a mask keeps its accounts with their openings.
TEST_P(TurnoverLevelFill, MidMonthOpensWholeAndFiltersOnlyThePeriod) {
    Post("411", "702", "30", "10.03.2024");
    Post("411", "702", "120", "20.03.2024");
    {
        auto firm = Server().OpenFirm();
        ledger::PostingContext ctx;
        ctx.Array = ledger::DocumentArray::Archive;
        ctx.Godina = 2024;
        ctx.Mesec = 3;
        ctx.Ned = ledger::kManualPostingNed;
        ctx.Spot = 77;
        const auto line = [](const char* dt, const char* kt, double amount) {
            ledger::PostingLine p;
            p.SarN = 1;
            p.Dt.Sm = dt;
            p.Kt.Sm = kt;
            p.SumDt = p.SumKt = amount;
            return p;
        };
        const std::pair<int, std::vector<ledger::PostingLine>> documents[] = {
            {12, {line("411", "702", 5)}}, {21, {line("411", "702", 7), line("501", "411", 2)}}};
        for (const auto& [day, lines] : documents) {
            ctx.Arh = {900 + day, 900 + day};
            ctx.DataSch = ctx.WrittenAt = core::EncodeDate(2024, 3, day);
            ledger::WritePostings(*firm, ctx, lines);
        }
    }
    struct Case {
        std::string selSm, users;
        double npDt, dvDt, dvKt;
    };
    for (const Case& c :
         {Case{"", "", 35, 127, 2}, Case{"41%", "", 35, 127, 2}, Case{"", "77", 0, 7, 2}}) {
        Level l;
        l.selSm = c.selSm;
        l.users = c.users;
        auto rows = Fill(l, "15.03.2024", "31.03.2024");
        ASSERT_TRUE(rows) << c.selSm << c.users;
        ASSERT_TRUE(Find(*rows, "Smetka", "411")) << c.selSm << c.users;
        if (c.users.empty()) {
            EXPECT_DOUBLE_EQ(rows->FieldByName("NP_DT_St").AsFloat(), c.npDt) << c.selSm;
            EXPECT_DOUBLE_EQ(rows->FieldByName("KP_DT_St").AsFloat(), c.npDt + c.dvDt - c.dvKt);
        }
        EXPECT_DOUBLE_EQ(rows->FieldByName("DV_DT_St").AsFloat(), c.dvDt) << c.selSm << c.users;
        EXPECT_DOUBLE_EQ(rows->FieldByName("DV_KT_St").AsFloat(), c.dvKt) << c.selSm << c.users;
        EXPECT_EQ(Find(*rows, "Smetka", "702"), c.selSm.empty() && c.users.empty()) << c.selSm;
    }
}

TEST_P(TurnoverLevelFill, DocumentsOfAnAccountSumToItsTurnoverAndOpenTheirEntries) {
    Seed();
    Level l;
    l.level = 3;
    l.selSm = "411";
    auto docs = Fill(l);
    ASSERT_TRUE(docs);
    EXPECT_EQ(docs->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(Sum(*docs, "SumDt"), 120);
    EXPECT_DOUBLE_EQ(Sum(*docs, "SumKt"), 50);
    EXPECT_TRUE(Find(*docs, "NED", "888"));
    l.nedMode = "OUT";
    l.nedList = "888";
    auto none = Fill(l);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->RecordCount(), 0);
    // The last document's entries.
    l.level = 4;
    l.sNed = "888";
    l.sar1 = static_cast<std::int32_t>(last1_);
    l.sar2 = static_cast<std::int32_t>(last2_);
    auto entries = Fill(l);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->RecordCount(), 1);
    EXPECT_EQ(entries->FieldByName("DtSm").AsString(), "501");
    EXPECT_EQ(entries->FieldByName("KtSm").AsString(), "411");
}

TEST_P(TurnoverLevelFill, DaysCarryTheBalanceFromTheAccountList) {
    Seed();
    Level l;
    l.level = 2;
    l.flag = 1;
    l.selSm = "411";
    l.sDt = 30; // the opening debit of 411 at level 1
    auto days = Fill(l);
    ASSERT_TRUE(days);
    ASSERT_EQ(days->RecordCount(), 2);
    days->First();
    EXPECT_DOUBLE_EQ(days->FieldByName("DtNach").AsFloat(), 30);
    EXPECT_DOUBLE_EQ(days->FieldByName("DtEnd").AsFloat(), 150);
    days->Next();
    EXPECT_DOUBLE_EQ(days->FieldByName("DtEnd").AsFloat(), 100);
    EXPECT_DOUBLE_EQ(l.sDt, 100); // the balance after the last day comes back
}

// Running balances carry no float noise: 0.10 and 0.20 in a day less 0.10 the next leave
// exactly 0.20, by days and by months.
TEST_P(TurnoverLevelFill, RunningBalancesStayInWholeStotinki) {
    Post("411", "702", "0.1", "01.03.2024");
    Post("411", "702", "0.2", "01.03.2024");
    Post("501", "411", "0.1", "02.03.2024");
    for (const int level : {2, 14}) {
        Level l;
        l.level = level;
        l.flag = level == 2 ? 1 : 16;
        l.selSm = "411";
        auto rows = Fill(l);
        ASSERT_TRUE(rows) << level;
        rows->Last();
        EXPECT_EQ(rows->FieldByName("DtEnd").AsFloat(), 0.2) << level;
        if (level == 2) {
            EXPECT_EQ(l.sDt, 0.2);
        }
    }
}

// Sums of many lines stay in whole stotinki at every level, and full-size amounts come back
// whole: 0.10 and 0.20 add up to exactly 0.30 beside 9 999 999 999.99.
TEST_P(TurnoverLevelFill, SumsOfEveryLevelAreWholeStotinkiOfFullSizeAmounts) {
    Post("411", "702", "0.1", "01.03.2024");
    Post("411", "702", "0.2", "01.03.2024");
    Post("411", "501", "9999999999.99", "02.03.2024");
    struct Case {
        int level, flag;
        const char* korSm;
        std::int32_t anNivo;
        const char* field;
        double sum;
    };
    for (const Case& c :
         {Case{1, 0, "", 0, "DV_DT_St", 9999999999.99 + 0.3},
          Case{2, 1, "", 0, "SumDt", 9999999999.99 + 0.3},
          Case{3, 0, "", 0, "SumDt", 9999999999.99 + 0.3},
          Case{5, 0, "", 0, "SumDt", 9999999999.99 + 0.3},
          Case{10, 2, "", 0, "SumDt", 9999999999.99 + 0.3}, Case{11, 2 | 8, "702", 0, "SumDt", 0.3},
          Case{12, 0, "", 1, "SumDt", 9999999999.99 + 0.3},
          Case{14, 16, "", 0, "SumDt", 9999999999.99 + 0.3}}) {
        Level l;
        l.level = c.level;
        l.flag = c.flag;
        l.selSm = "411";
        l.korSm = c.korSm;
        l.anNivo = c.anNivo;
        auto rows = Fill(l);
        ASSERT_TRUE(rows) << c.level;
        double sum = 0;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const bool ours = c.level != 1 || rows->FieldByName("Smetka").AsString() == "411";
            const double v = ours ? rows->FieldByName(c.field).AsFloat() : 0;
            EXPECT_EQ(v, std::round(v * 100) / 100) << c.level << " " << v;
            sum += v;
        }
        EXPECT_EQ(std::llround(sum * 100), std::llround(c.sum * 100)) << c.level;
        // The correspondent 702 alone: exactly 0.30.
        if (c.level == 10) {
            ASSERT_TRUE(Find(*rows, "KorSm", "702"));
            EXPECT_EQ(rows->FieldByName("SumDt").AsFloat(), 0.3);
        }
    }
}

TEST_P(TurnoverLevelFill, LedgerRegisterAndMonthsOfAnAccount) {
    Seed();
    // The general ledger of 411 for the year: its correspondents with the account's figures.
    Level l;
    l.level = 10;
    l.flag = 2;
    l.selSm = "411";
    auto ledger = Fill(l, "01.01.2024", "31.03.2024");
    ASSERT_TRUE(ledger);
    ASSERT_EQ(ledger->RecordCount(), 2);
    ASSERT_TRUE(Find(*ledger, "KorSm", "702"));
    EXPECT_DOUBLE_EQ(ledger->FieldByName("SumDt").AsFloat(), 150);
    EXPECT_EQ(ledger->FieldByName("ImeKorSm").AsString(), "Приходи от продажби на стоки");
    ASSERT_TRUE(Find(*ledger, "KorSm", "501"));
    EXPECT_DOUBLE_EQ(ledger->FieldByName("SumKt").AsFloat(), 50);
    // The register of 411 against 702.
    l.level = 11;
    l.flag = 2 | 8;
    l.korSm = "702";
    auto register11 = Fill(l, "01.01.2024", "31.03.2024");
    ASSERT_TRUE(register11);
    ASSERT_EQ(register11->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(Sum(*register11, "SumDt"), 150);
    // By months from the opening of the year: February's closing opens March.
    l = Level{};
    l.level = 14;
    l.flag = 16;
    l.selSm = "411";
    auto months = Fill(l, "01.01.2024", "31.03.2024");
    ASSERT_TRUE(months);
    ASSERT_EQ(months->RecordCount(), 2);
    months->Last();
    EXPECT_EQ(months->FieldByName("Mesec").AsString(), "3");
    EXPECT_DOUBLE_EQ(months->FieldByName("DtNach").AsFloat(), 30);
    EXPECT_DOUBLE_EQ(months->FieldByName("DtEnd").AsFloat(), 100);
}

// An opening of the year, a debit and a credit in March: the whole month from the accumulated
// turnovers and part of it from the posting lines give the same figures.
TEST_P(TurnoverLevelFill, AccountListOpensTurnsAndClosesAnAccount) {
    Server().OpenFirm()->Db().Execute(
        "INSERT INTO DbSysA.S_OV_A (Godina, Smetka, BelS, DtNach) VALUES (2024, '503', 0, 800)");
    Post("503", "411", "40", "05.03.2024");
    Post("501", "503", "150", "06.03.2024");
    for (const char* from : {"01.03.2024", "02.03.2024"}) {
        Level l;
        auto rows = Fill(l, from);
        ASSERT_TRUE(rows);
        ASSERT_TRUE(Find(*rows, "Smetka", "503")) << from;
        const std::pair<const char*, double> expected[] = {{"NP_DT_St", 800}, {"NP_KT_St", 0},
                                                           {"DV_DT_St", 40},  {"DV_KT_St", 150},
                                                           {"KP_DT_St", 690}, {"KP_KT_St", 0}};
        for (const auto& [field, value] : expected)
            EXPECT_DOUBLE_EQ(rows->FieldByName(field).AsFloat(), value) << from << " " << field;
    }
}

// Level 12 of 411 by customers: the analytic openings with February before the period, and the
// rows' closings add up to the account's closing at level 1.
TEST_P(TurnoverLevelFill, AnalyticBalancesOfAnAccountAddUpToItsClosing) {
    SeedCustomers();
    Level l;
    l.selSm = "411";
    auto list = Fill(l);
    ASSERT_TRUE(list);
    ASSERT_TRUE(Find(*list, "Smetka", "411"));
    EXPECT_DOUBLE_EQ(list->FieldByName("KP_DT_St").AsFloat(), 400);
    l.level = 12;
    l.anNivo = 1;
    auto rows = Fill(l);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(Closing(*rows), 400);
    // Grouped also by the correspondent account or the month, no row is lost.
    for (int flag : {2, 16}) {
        Level grouped = l;
        grouped.flag = flag;
        auto more = Fill(grouped);
        ASSERT_TRUE(more) << flag;
        EXPECT_DOUBLE_EQ(Closing(*more), 400) << flag;
    }
    ASSERT_TRUE(Find(*rows, "NevRAn1", "K1"));
    EXPECT_EQ(rows->FieldByName("An1").AsString(), std::string(18, ' ') + "K1");
    EXPECT_EQ(rows->FieldByName("ImeAn1").AsString(), "Клиент 1");
    EXPECT_DOUBLE_EQ(rows->FieldByName("SumDt").AsFloat(), 120);
    ASSERT_TRUE(Find(*rows, "NevRAn1", "K2"));
    EXPECT_EQ(rows->FieldByName("ImeAn1").AsString(), "K2"); // no name: the code
    EXPECT_DOUBLE_EQ(rows->FieldByName("SumDt").AsFloat(), 0);
    // Without zero turnovers only the customer of March is left.
    l.anNivo = 1 | 64;
    auto moved = Fill(l);
    ASSERT_TRUE(moved);
    ASSERT_EQ(moved->RecordCount(), 1);
    EXPECT_TRUE(Find(*moved, "NevRAn1", "K1"));
    // The documents of customer K1 name the customer.
    l = Level{};
    l.level = 3;
    l.flag = 4;
    l.anNivo = 1;
    l.selSm = "411";
    l.anCodes = "K1////";
    auto docs = Fill(l, "01.01.2024", "31.03.2024");
    ASSERT_TRUE(docs);
    ASSERT_EQ(docs->RecordCount(), 1);
    EXPECT_EQ(docs->FieldByName("ImeAn1").AsString(), "Клиент 1");
    // The analytic sheet: every account by customer, codes right-aligned.
    l = Level{};
    l.level = 13;
    l.anNivo = 1;
    auto sheet = Fill(l);
    ASSERT_TRUE(sheet);
    double closing411 = 0;
    int rows411 = 0;
    for (sheet->First(); !sheet->Eof(); sheet->Next())
        if (sheet->FieldByName("Smetka").AsString() == "411") {
            closing411 +=
                sheet->FieldByName("DtEnd").AsFloat() - sheet->FieldByName("KtEnd").AsFloat();
            ++rows411;
        }
    EXPECT_EQ(rows411, 2);
    EXPECT_DOUBLE_EQ(closing411, 400);
    ASSERT_TRUE(Find(*sheet, "NevRAn1", "K2"));
    EXPECT_EQ(sheet->FieldByName("An1").AsString(), std::string(18, ' ') + "K2");
    EXPECT_DOUBLE_EQ(sheet->FieldByName("KtEnd").AsFloat(), 20);
}

// Each level reads the selection it is sent and nothing left from the level before: accounts as
// a list or a pattern, a period across the turn of the year, a document type still held from
// the documents while the register is asked for.
TEST_P(TurnoverLevelFill, EachLevelReadsItsOwnSelectionAcrossTheYear) {
    Post("411", "702", "30", "20.12.2023");
    Post("411", "702", "120", "05.01.2024");
    Post("501", "411", "50", "15.01.2024");
    Post("501", "702", "7", "16.01.2024");
    struct Case {
        int level, flag;
        const char* selSm;
        const char* korSm;
        const char* sNed;
        int rows;
        double sumDt, sumKt;
    };
    for (const Case& c :
         {Case{3, 0, "411", "", "", 3, 150, 50}, Case{3, 0, "411,501", "", "", 5, 207, 50},
          Case{3, 0, "41%", "", "", 3, 150, 50}, Case{5, 0, "411", "", "888", 1, 150, 50},
          Case{2, 1, "411", "", "", 3, 150, 50}, Case{14, 16, "411", "", "", 2, 150, 50},
          Case{10, 2, "411", "", "", 2, 150, 50}, Case{10, 2, "411,501", "", "", 4, 207, 50},
          Case{11, 2 | 8, "411", "702", "888", 1, 150, 0},
          Case{11, 2 | 8, "501", "411", "", 1, 50, 0}}) {
        Level l;
        l.level = c.level;
        l.flag = c.flag;
        l.selSm = c.selSm;
        l.korSm = c.korSm;
        l.sNed = c.sNed;
        auto rows = Fill(l, "15.12.2023", "31.01.2024");
        const std::string what = std::to_string(c.level) + " " + c.selSm;
        ASSERT_TRUE(rows) << what;
        EXPECT_EQ(rows->RecordCount(), c.rows) << what;
        EXPECT_DOUBLE_EQ(Sum(*rows, "SumDt"), c.sumDt) << what;
        EXPECT_DOUBLE_EQ(Sum(*rows, "SumKt"), c.sumKt) << what;
    }
    // By dates after the ledger: the days of 411 against 702 name their correspondent.
    Level days;
    days.level = 2;
    days.flag = 1 | 2;
    days.selSm = "411";
    days.korSm = "702";
    auto rows = Fill(days, "15.12.2023", "31.01.2024");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 2);
    for (rows->First(); !rows->Eof(); rows->Next())
        EXPECT_EQ(rows->FieldByName("KorSm").AsString(), "702");
    EXPECT_DOUBLE_EQ(Sum(*rows, "SumDt"), 150);
    // The entries of a document that touch the account.
    ASSERT_NO_FATAL_FAILURE(
        PostLines({{PostingSide{"411", "10", kNoCodes}, PostingSide{"702", "10", kNoCodes}},
                   {PostingSide{"501", "4", kNoCodes}, PostingSide{"702", "4", kNoCodes}}},
                  "20.01.2024"));
    Level l;
    l.level = 4;
    l.sNed = "888";
    l.sar1 = static_cast<std::int32_t>(last1_);
    l.sar2 = static_cast<std::int32_t>(last2_);
    for (const auto& [account, entries] :
         {std::pair<std::string, int>{"411", 1}, {"501", 1}, {"702", 2}, {"", 2}}) {
        l.selSm = account;
        auto rows = Fill(l, "15.12.2023", "31.01.2024");
        ASSERT_TRUE(rows) << account;
        EXPECT_EQ(rows->RecordCount(), entries) << account;
    }
}

// The analytic sheet keeps to the kinds of accounts asked for: the off-balance accounts alone
// with the box checked, the balance accounts otherwise.
TEST_P(TurnoverLevelFill, AnalyticSheetShowsTheOffBalanceAccountsWhenAsked) {
    Server().OpenFirm()->Db().Execute(
        "INSERT INTO DBPelva.MS (Ms_id, MS_Text, MS_Vid) VALUES ('998', 'Задбалансова', 2)");
    Post("998", "411", "5", "05.03.2024");
    Post("411", "702", "20", "06.03.2024");
    for (const auto& [kinds, accounts] :
         {std::pair<std::string, std::set<std::string>>{"2", {"998"}},
          {"0,1", {"411", "702"}},
          {"", {"411", "702"}}}) {
        Level l;
        l.level = 13;
        l.korSm = kinds;
        auto rows = Fill(l);
        ASSERT_TRUE(rows) << kinds;
        std::set<std::string> listed;
        for (rows->First(); !rows->Eof(); rows->Next())
            listed.insert(rows->FieldByName("Smetka").AsString());
        EXPECT_EQ(listed, accounts) << kinds;
    }
}

TEST_P(TurnoverLevelFill, RefusesAccountsListsAndPeriodsThatDoNotRead) {
    struct Case {
        int level;
        const char* selSm;
        const char* nedList;
        const char* from;
        const char* message;
        std::int32_t anNivo = 0;
    };
    for (const Case& c :
         {Case{1, "60%'", "", "01.03.2024", "Невалидна сметка: 60%'"},
          Case{3, "601;DROP", "", "01.03.2024", "Невалидна сметка: 601;DROP"},
          Case{3, "411", "725) OR (1=1", "01.03.2024", "Невалиден списък НЕД: 725) OR (1=1"},
          Case{1, "", "", "01.04.2024", "Невалиден период!"},
          Case{7, "", "", "01.03.2024", "Непознато ниво на справката: 7"},
          Case{12, "411", "", "01.03.2024", "Изберете аналитично ниво!", 32 | 64},
          Case{12, "411", "", "01.03.2024", "Невалидно аналитично ниво: 128", 128},
          Case{13, "", "", "01.03.2024", "Невалидно аналитично ниво: 6", 6}}) {
        Level l;
        l.anNivo = c.anNivo;
        l.level = c.level;
        l.selSm = c.selSm;
        l.nedList = c.nedList;
        std::string message;
        try {
            const auto rows = Fill(l, c.from);
            message = rows ? "rows" : "false";
        } catch (const std::exception& e) {
            message = e.what();
        }
        EXPECT_NE(message.find(c.message), std::string::npos) << c.selSm << ": " << message;
    }
}

// The expenses of 611 by the materials issued for them: cost unit U1 takes M1 for 300 and M2 for
// 100 from warehouse S1, U2 takes M1 for 50; a cash expense of U1 has no material.
TEST_P(TurnoverLevelFill, IssuedMaterialsByMaterialAndWarehouse) {
    auto firm = Server().OpenFirm();
    firm->Db().Execute("INSERT INTO DBKart.Mat (Id, Text_Text, Gr, GrCh) VALUES ('M1', "
                       "'Материал 1', 'G1', 'C1'), ('M2', 'Материал 2', 'G2', 'C2')");
    firm->Db().Execute("INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('G1', 'Група 1'), "
                       "('G2', 'Група 2')");
    firm->Db().Execute("INSERT INTO DBKart.MatGrCh (Id, Id1, Text_Text) VALUES ('G1', 'C1', "
                       "'Подгрупа 1'), ('G2', 'C2', 'Подгрупа 2')");
    firm->Db().Execute("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('S1', 'Склад 1')");
    Post("611", "304", "300", "05.03.2024", {"U1", "", "", "", ""}, {"S1", "M1", "", "", ""});
    Post("611", "304", "100", "06.03.2024", {"U1", "", "", "", ""}, {"S1", "M2", "", "", ""});
    Post("611", "304", "50", "07.03.2024", {"U2", "", "", "", ""}, {"S1", "M1", "", "", ""});
    Post("611", "501", "20", "08.03.2024", {"U1", "", "", "", ""});
    Level l;
    l.level = 15;
    l.selSm = "611";
    l.flag = 4;
    l.anNivo = 1;
    l.anCodes = "U1////";
    auto rows = Fill(l);
    ASSERT_TRUE(rows);
    std::vector<std::string> got;
    for (rows->First(); !rows->Eof(); rows->Next())
        got.push_back(
            rows->FieldByName("ID_Mat").AsString() + " " + rows->FieldByName("ImeMat").AsString() +
            " " + rows->FieldByName("ID_Sklad").AsString() + " " +
            rows->FieldByName("ImeSklad").AsString() + " " + rows->FieldByName("An1").AsString() +
            " " + std::to_string(rows->FieldByName("Suma").AsFloat()));
    EXPECT_EQ(got, (std::vector<std::string>{"M1 Материал 1 S1 Склад 1 U1 300.000000",
                                             "M2 Материал 2 S1 Склад 1 U1 100.000000"}));
    // By warehouse: S1 with the unit's 400; without the unit both units' 450.
    l.level = 16;
    rows = Fill(l);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("ID_Sklad").AsString(), "S1");
    EXPECT_DOUBLE_EQ(rows->FieldByName("Suma").AsFloat(), 400);
    l.flag = 0;
    rows = Fill(l);
    ASSERT_TRUE(rows);
    EXPECT_DOUBLE_EQ(Sum(*rows, "Suma"), 450);
    // By material group, and by subgroup of the group chosen.
    const auto lines = [](data::MemTable& t, const std::vector<const char*>& fields) {
        std::vector<std::string> out;
        for (t.First(); !t.Eof(); t.Next()) {
            std::string line;
            for (const char* f : fields)
                line += (line.empty() ? "" : " ") + t.FieldByName(f).AsString();
            out.push_back(line);
        }
        return out;
    };
    l.level = 17;
    rows = Fill(l);
    ASSERT_TRUE(rows);
    EXPECT_EQ(lines(*rows, {"Gr", "Ime_Gr", "Suma"}),
              (std::vector<std::string>{"G1 Група 1 350", "G2 Група 2 100"}));
    l.level = 18;
    rows = Fill(l);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 2);
    l.nedMode = "G1";
    rows = Fill(l);
    ASSERT_TRUE(rows);
    EXPECT_EQ(lines(*rows, {"Gr", "GrCh", "Ime_GrCh", "Suma"}),
              (std::vector<std::string>{"G1 C1 Подгрупа 1 350"}));
    // From expense code to material, each code named, whatever the path.
    l.level = 50;
    l.nedMode.clear();
    rows = Fill(l);
    ASSERT_TRUE(rows);
    EXPECT_EQ(lines(*rows, {"An1", "ID_Mat", "ImeMat", "Suma"}),
              (std::vector<std::string>{"U1 M1 Материал 1 300", "U1 M2 Материал 2 100",
                                        "U2 M1 Материал 1 50"}));
    EXPECT_FALSE(rows->FieldByName("ImeAn1").AsString().empty());
    // An account without issued materials: no rows.
    l.level = 16;
    l.selSm = "501";
    rows = Fill(l);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 0);
}

PELVA_BOTH_MODES(TurnoverLevelFill);

} // namespace turnover_level_fill_test
} // namespace analysis
