// Turnovers and journal numbers of saved documents (lines sharing keys, amounts that cancel,
// both currencies, reversals, several savers at once), and the daily turnovers accumulated
// into the archive compared with one grouped statement over the same tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/TurnoverAccumulation.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"

namespace posting_turnovers_test {

// Documents of a test kind are saved and reversed through DocumentStore, and the resulting tables
// are checked against sums worked out independently. Doc turns Line values into text rows, and
// BuildTestDocument, registered under this number, turns them back into postings when the store
// saves them. The fixture's helpers then recompute turnovers and journal numbers from the stored
// rows. The last two tests carry daily turnovers into archive tables and check the result,
// including a write that fails.
constexpr int kTestNed = 9901;

// A line: debit account and level 1, credit account and level 1, amount, quantity, BelS
// (0 the firm's currency, 1 a foreign one), and whether the credit is a red debit.
struct Line {
    std::string Dt, DtAn1, Kt, KtAn1;
    double Sum = 0, Kol = 0;
    int BelS = 0;
    bool Red = false;
};

// One posting comes from each row, with the same amount and quantity on both sides. Values are
// read by position, in the order Doc writes them, so the two must change together. A row with
// fewer than eight values throws from at(), and text that does not start with a number throws from
// the conversion.
ledger::BuiltDocument BuildTestDocument(data::Session&,
                                        const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    doc.Head.NDoc = "T";
    for (const auto& row : rows) {
        ledger::PostingLine p;
        p.SarN = row.No;
        p.Dt.Sm = row.Values.at(0);
        p.Dt.An[0] = row.Values.at(1);
        p.Kt.Sm = row.Values.at(2);
        p.Kt.An[0] = row.Values.at(3);
        p.SumDt = p.SumKt = std::stod(row.Values.at(4));
        p.KolDt = p.KolKt = std::stod(row.Values.at(5));
        p.BelS = std::stoi(row.Values.at(6));
        p.creditAsRedDebit = row.Values.at(7) == "1";
        doc.Postings.push_back(std::move(p));
    }
    return doc;
}

// Ten significant digits without trailing zeros keep the test amounts readable and exact as text:
// 100.25 gives "100.25" and 6.0 gives "6".
std::string Num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Rows are numbered from 1 in the order of the lines, and that number becomes SarN of the posting.
// The year is fixed at 2024, so callers choose only month and day.
ledger::SaveRequest Doc(int month, int day, const std::vector<Line>& lines) {
    ledger::SaveRequest r;
    r.Ned = kTestNed;
    r.User = 1;
    r.DataSch = core::EncodeDate(2024, month, day);
    std::int64_t no = 0;
    for (const Line& l : lines)
        r.Rows.push_back({++no,
                          2,
                          {l.Dt, l.DtAn1, l.Kt, l.KtAn1, Num(l.Sum), Num(l.Kol),
                           std::to_string(l.BelS), l.Red ? "1" : "0"}});
    return r;
}

class PostingTurnovers : public ::testing::Test {
protected:
    void SetUp() override {
        // Saving a Doc depends on this registration, since the request carries only the number of
        // the kind and not the builder.
        ledger::RegisterDocumentType({kTestNed, 0, 0, 0, &BuildTestDocument, {}, {}});
        static std::atomic<int> n{0};
        // The process id separates test processes running at once, and the counter separates the
        // tests within one process. A directory left by an earlier process with the same id is
        // removed before the session opens.
        dir_ = core::TempRoot() + "/pelva-ledger-turnovers-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        std::filesystem::remove_all(dir_);
        s_ = std::make_unique<data::Session>(dir_);
        data::ApplyRegisteredMigrations(*s_);
        // The statement has no IF NOT EXISTS, so it must run on a database where the migrations
        // have not made this table.
        s_->Db().ExecuteScript(
            "CREATE TABLE DBSys.SYS_VD (ID INTEGER PRIMARY KEY, SAR1 BIGINT NOT NULL DEFAULT 0, "
            "SAR2 BIGINT NOT NULL DEFAULT 0, SAR3 BIGINT NOT NULL DEFAULT 0)");
    }
    void TearDown() override {
        // The session goes first so that its database is closed before the files are removed. The
        // error code overload keeps a failed removal from throwing out of the teardown.
        s_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    void Exec(const std::string& sql) { s_->Db().ExecuteScript(sql); }
    std::int64_t Count(const std::string& sql) { return s_->Db().QueryValue(sql).AsLargeInt(); }

    // Two months of documents: keys met by several lines of a document, debit and credit on
    // one account, lines that cancel out, both currencies, and a reversal.
    std::vector<ledger::ArchiveNumbers> PostMonths(int firstMonth) {
        ledger::DocumentStore store(*s_);
        std::vector<ledger::ArchiveNumbers> arh;
        // The first two lines share their keys and must add up to 150.25 and quantity 3. The last
        // has 411 on both sides, so its one key receives 7.5 in the debit column and 7.5 in the
        // credit column.
        arh.push_back(store.Save(Doc(firstMonth, 3,
                                     {{"304", "01", "401", "К1", 100.25, 2, 0},
                                      {"304", "01", "401", "К1", 50, 1, 0},
                                      {"304", "02", "401", "К2", 10, 0.5, 1},
                                      {"411", "", "411", "", 7.5, 0, 0}})));
        // The pair 5 and -5 leaves 501 and 702 at zero with their rows present. The 1.1 repeats
        // the accounts and codes of the first document in the other currency, so S_AMS must keep
        // it apart from the 150.25.
        arh.push_back(store.Save(Doc(firstMonth, 9,
                                     {{"501", "", "702", "", 5, 0, 0},
                                      {"501", "", "702", "", -5, 0, 0},
                                      {"304", "01", "401", "К1", 1.1, 3, 1}})));
        // The first document is reversed in the following month, so its amounts come back under
        // another month's columns instead of cancelling in place.
        arh.push_back(
            store.Reverse(kTestNed, arh[0], core::EncodeDate(2024, firstMonth + 1, 2), 1));
        arh.push_back(store.Save(
            Doc(firstMonth + 1, 15,
                {{"304", "01", "401", "К1", 3.3, 1, 0}, {"401", "К1", "304", "01", 0.7, 0, 1}})));
        return arh;
    }

    // Each table's turnovers equal the sums of the postings of the array, key by key; a key
    // that any nonzero amount reached has its row even when its amounts cancel out.
    void ExpectTurnoversOfThePostings(const std::string& array) {
        // The flag qty selects quantities instead of amounts, and key builds the table's key from
        // one side of a posting. The key leaves out the year, which is put in front later.
        struct Table {
            const char* stem;
            bool qty;
            std::function<std::string(data::Statement&, bool debit)> key;
        };
        // Columns 2 to 7 hold the debit account with its five codes and columns 10 to 15 the
        // credit ones, as selected below; moving a column in that statement breaks these offsets.
        const auto path = [](data::Statement& st, bool debit) {
            std::string k;
            for (int i = 0; i < 6; ++i)
                k += st.ColumnText((debit ? 2 : 10) + i) + "|";
            return k;
        };
        const std::vector<Table> tables = {
            {"S_AMS", false,
             [&](data::Statement& st, bool d) { return path(st, d) + st.ColumnText(18); }},
            {"S_AMK", true,
             [&](data::Statement& st, bool d) { return path(st, d) + st.ColumnText(19); }},
            {"S_GK", false,
             [](data::Statement& st, bool d) {
                 // The side's own account comes first and the opposite one second. A posting from
                 // debit 304 to credit 401 with BelS 0 therefore gives "304|401|0" for its debit
                 // and "401|304|0" for its credit.
                 return st.ColumnText(d ? 2 : 10) + "|" + st.ColumnText(d ? 10 : 2) + "|" +
                        st.ColumnText(18);
             }},
            {"S_OV", false,
             [](data::Statement& st, bool d) {
                 return st.ColumnText(d ? 2 : 10) + "|" + st.ColumnText(18);
             }},
        };
        for (const Table& t : tables) {
            SCOPED_TRACE(t.stem);
            // The outer key is the year with the table's key, the inner one a column name such as
            // DtM3.
            std::map<std::string, std::map<std::string, double>> want;
            auto vs = s_->Db().Prepare(
                "SELECT Godina, Mesec, DtSm, DtAN1, DtAN2, DtAN3, DtAN4, DtAn5, SumDt, KolDt, "
                "KtSm, "
                "KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, SumKt, KolKt, BelS, BelK FROM DbSys" +
                array + ".SYS_VS_" + array);
            while (vs.Step()) {
                const std::string m = vs.ColumnText(1);
                // Each posting counts twice, once for each side. RedKt is not read, so a red
                // credit would be expected in a credit column; this check is for documents without
                // red lines.
                for (const bool debit : {true, false}) {
                    const double v = vs.ColumnDouble(debit ? (t.qty ? 9 : 8) : (t.qty ? 17 : 16));
                    // A zero side creates no expected key, whereas 5 followed by -5 creates one
                    // whose sum is 0. The lines on 501 have quantity 0, so S_AMK is expected to
                    // have no row for that account.
                    if (v == 0)
                        continue;
                    auto& row = want[vs.ColumnText(0) + "|" + t.key(vs, debit)];
                    row[(debit ? "DtM" : "KtM") + m] += v;
                }
            }
            // The order must match what the key function of the same table builds, because the two
            // texts are compared whole.
            const std::string keyCols =
                std::string(t.stem) == "S_AMS"   ? "Smetka, An1, An2, An3, An4, An5, BelS"
                : std::string(t.stem) == "S_AMK" ? "Smetka, An1, An2, An3, An4, An5, BelK"
                : std::string(t.stem) == "S_GK"  ? "Smetka, KorSm, BelS"
                                                 : "Smetka, BelS";
            std::string months;
            for (int m = 1; m <= 12; ++m)
                months += ", DtM" + std::to_string(m) + ", KtM" + std::to_string(m);
            auto st = s_->Db().Prepare("SELECT Godina, " + keyCols + months + " FROM DbSys" +
                                       array + "." + t.stem + "_" + array);
            // The extra 1 is for Godina. S_OV has two key columns, so its months start at index 3.
            const int nKey = 1 + static_cast<int>(core::Split(keyCols, ',').size());
            std::set<std::string> seen;
            while (st.Step()) {
                std::string key;
                for (int i = 0; i < nKey; ++i)
                    key += st.ColumnText(i) + (i + 1 < nKey ? "|" : "");
                seen.insert(key);
                // A row without a matching key ends this helper at once, but the calling test goes
                // on.
                ASSERT_TRUE(want.count(key)) << "a row no posting reached: " << key;
                for (int m = 1; m <= 12; ++m)
                    for (const bool debit : {true, false}) {
                        const std::string col = (debit ? "DtM" : "KtM") + std::to_string(m);
                        // Debit and credit alternate after the key. For S_OV the credit of March
                        // is at 3 + 2 * 2 + 1 = 8.
                        const double got = st.ColumnDouble(nKey + (m - 1) * 2 + (debit ? 0 : 1));
                        const auto it = want[key].find(col);
                        // A month that no posting reached has no entry and must read 0. The
                        // tolerance absorbs rounding from adding the amounts in a different order.
                        EXPECT_NEAR(got, it == want[key].end() ? 0.0 : it->second, 1e-9)
                            << key << " " << col;
                    }
            }
            // Every row seen was found among the expected keys, so equal counts mean that no
            // expected key is missing from the table.
            EXPECT_EQ(seen.size(), want.size());
        }
    }

    // The journal lines of each account, year and month are numbered 1, 2, ... in the order of
    // the documents and their postings, debit before credit.
    void ExpectJournalNumbered(const std::string& array) {
        // The first column joins account, codes, year and month into one group, and sorting by it
        // keeps each group together. The final condition is 0 for a debit line and 1 for a credit
        // line, which puts the debit first within a posting. The name "No" is quoted because NO is
        // an SQL keyword.
        auto st = s_->Db().Prepare(
            "SELECT Smetka || '|' || An1 || '|' || An2 || '|' || An3 || '|' || An4 || '|' || An5 "
            "|| '|' || Godina || '|' || Mesec, \"No\" FROM DbSys" +
            array + ".S_MST_" + array + " ORDER BY 1, SAR1, SAR2, NStat, SumKt <> 0 OR KolKt <> 0");
        std::string group;
        std::int64_t expected = 0;
        while (st.Step()) {
            // A new group restarts the count, so its first line must be 1. The joined text
            // contains separators and never equals the empty starting value.
            if (st.ColumnText(0) != group) {
                group = st.ColumnText(0);
                expected = 0;
            }
            EXPECT_EQ(st.ColumnInt(1), ++expected) << group;
        }
    }

    std::string dir_;
    std::unique_ptr<data::Session> s_;
};

TEST_F(PostingTurnovers, TurnoversAndJournalNumbersFollowThePostings) {
    PostMonths(1);
    ExpectTurnoversOfThePostings("D");
    ExpectJournalNumbered("D");
    // Lines that cancel out leave their keys at zero, not missing.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.S_OV_D WHERE Smetka = '501' AND DtM1 = 0"), 1);
}

// A red line moves 6.00 and 3 pieces from 304/1 to 304/2 on the debit side only: the
// destination +6/+3, the source -6/-3, no credit anywhere; its reversal is red again and takes
// both debits back to 0.
TEST_F(PostingTurnovers, ARedLineIsANegativeDebitAndItsReversalTooLeavesNoCredit) {
    ledger::DocumentStore store(*s_);
    Line red{"304", "2", "304", "1", 6, 3, 0, true};
    const auto arh = store.Save(Doc(3, 5, {red}));
    // Reads one cell of account 304 for a level 1 code; the code is bound, while table and column
    // names become part of the statement.
    const auto cell = [&](const std::string& table, const std::string& an1,
                          const std::string& col) {
        return s_->Db()
            .QueryValue("SELECT " + col + " FROM DbSysD." + table +
                            "_D WHERE Smetka = '304' AND An1 = ?",
                        {an1})
            .AsFloat();
    };
    EXPECT_DOUBLE_EQ(cell("S_AMS", "2", "DtM3"), 6);
    EXPECT_DOUBLE_EQ(cell("S_AMS", "1", "DtM3"), -6);
    EXPECT_DOUBLE_EQ(cell("S_AMK", "2", "DtM3"), 3);
    EXPECT_DOUBLE_EQ(cell("S_AMK", "1", "DtM3"), -3);
    for (const char* t : {"S_AMS", "S_AMK"})
        for (const char* an : {"1", "2"})
            EXPECT_DOUBLE_EQ(cell(t, an, "KtM3"), 0) << t << " " << an;
    // Both sides of the line are on 304, so in S_GK the debits 6 and -6 meet on one key and leave
    // 0.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.S_GK_D WHERE KtM3 <> 0 OR DtM3 <> 0"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.S_OV_D WHERE KtM3 <> 0"), 0);
    // The journal's source line is a negative debit; the posting keeps its flag.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.S_MST_D WHERE An1 = '1' AND SumDt = -6 AND "
                    "KolDt = -3 AND SumKt = 0 AND KolKt = 0"),
              1);
    // The stored posting keeps +6 on its credit with the flag set; the sign changes only in the
    // journal and the turnovers.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE RedKt = 1 AND SumKt = 6"), 1);

    // Reversing within March makes the amounts meet in the same DtM3 column, where 6 - 6 and -6 +
    // 6 both give 0.
    store.Reverse(kTestNed, arh, core::EncodeDate(2024, 3, 20), 1);
    for (const char* t : {"S_AMS", "S_AMK"})
        for (const char* an : {"1", "2"}) {
            EXPECT_DOUBLE_EQ(cell(t, an, "DtM3"), 0) << t << " " << an;
            EXPECT_DOUBLE_EQ(cell(t, an, "KtM3"), 0) << t << " " << an;
        }
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE RedKt = 1 AND SumKt = -6"), 1);
}

TEST_F(PostingTurnovers, SaversAtOnceGetConsecutiveNumbersAndWholeDocuments) {
    constexpr int kSavers = 8, kDocs = 6;
    std::vector<std::thread> savers;
    // The outer vector has its full size before the threads start and each thread appends only to
    // its own element, so no lock is needed.
    std::vector<std::vector<ledger::ArchiveNumbers>> got(kSavers);
    std::atomic<int> failures{0};
    for (int t = 0; t < kSavers; ++t)
        savers.emplace_back([&, t] {
            // An exception leaving a thread function would end the whole process, so it is caught
            // here and recorded as a failure.
            try {
                // Each thread opens its own session on the shared directory, so the savers meet in
                // the database and not in one connection.
                data::Session own(dir_);
                ledger::DocumentStore store(own);
                for (int d = 0; d < kDocs; ++d) {
                    std::vector<Line> lines;
                    // The debit codes 0, 1 and 2 are common to all savers, so they update the same
                    // turnover rows at the same time. The credit code belongs to one saver.
                    for (int i = 0; i < 10; ++i)
                        lines.push_back({"304", std::to_string(i % 3), "401",
                                         "К" + std::to_string(t), 1.5 + i, 1, i % 2});
                    got[static_cast<std::size_t>(t)].push_back(store.Save(Doc(3, 1 + d, lines)));
                }
            } catch (const std::exception& e) {
                ++failures;
                ADD_FAILURE() << e.what();
            }
        });
    for (auto& s : savers)
        s.join();
    ASSERT_EQ(failures, 0);
    std::set<std::int64_t> sar1;
    for (const auto& g : got)
        for (const auto& a : g)
            sar1.insert(a.Sar1);
    // 48 different numbers with lowest 1 and highest 48 leave no room for a gap or a repeat.
    ASSERT_EQ(static_cast<int>(sar1.size()), kSavers * kDocs);
    EXPECT_EQ(*sar1.begin(), 1);
    EXPECT_EQ(*sar1.rbegin(), kSavers * kDocs);
    // 8 savers with 6 documents of 10 lines make 480 postings; the checks after it would show an
    // update lost between savers.
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D"), kSavers * kDocs * 10);
    ExpectTurnoversOfThePostings("D");
    ExpectJournalNumbered("D");
}

// The archive after accumulating the daily turnovers equals the archive after one
// INSERT ... SELECT ... GROUP BY ... ON CONFLICT statement over the same two tables.
TEST_F(PostingTurnovers, AccumulationEqualsTheGroupedStatement) {
    PostMonths(1);
    for (const char* stem : {"S_AMS", "S_AMK", "S_GK", "S_OV"}) {
        const std::string t = stem;
        ASSERT_TRUE(
            ledger::AccumulateTurnoverTables(s_->Db(), "DbSysA", t + "_A", "DbSysD", t + "_D").Ok);
        // Emptying the daily table leaves only later postings for the second accumulation, while
        // the archive keeps the keys it must update.
        Exec("DELETE FROM DbSysD." + t + "_D");
    }
    PostMonths(4); // keys the archive has, and reversals
    // The codes Р1 and К9 and the account 602 are new to the archive, so the second accumulation
    // has to insert rows as well as update them.
    ledger::DocumentStore(*s_).Save(Doc(5, 20, {{"602", "Р1", "401", "К9", 12.4, 1, 1}}));
    for (const char* stem : {"S_AMS", "S_AMK", "S_GK", "S_OV"}) {
        SCOPED_TRACE(stem);
        const std::string a = "DbSysA." + std::string(stem) + "_A";
        const std::string d = "DbSysD." + std::string(stem) + "_D";
        Exec("CREATE TEMP TABLE Before AS SELECT * FROM " + a);
        ASSERT_TRUE(ledger::AccumulateTurnoverTables(s_->Db(), "DbSysA", std::string(stem) + "_A",
                                                     "DbSysD", std::string(stem) + "_D")
                        .Ok);
        Exec("CREATE TEMP TABLE Accumulated AS SELECT * FROM " + a);
        // The archive goes back to its state before the accumulation, so the grouped statement
        // starts from the same rows.
        Exec("DELETE FROM " + a + "; INSERT INTO " + a + " SELECT * FROM temp.Before");

        std::vector<std::string> key, cols, picks, set;
        // The statement is built from the table's own columns, so one loop serves all four tables.
        // A pk above 0 marks a column of the primary key.
        auto info = s_->Db().Prepare("SELECT name, pk FROM pragma_table_info(?, ?) ORDER BY cid");
        info.Bind({std::string(stem) + "_A", "DbSysA"});
        while (info.Step()) {
            const std::string c = info.ColumnText(0);
            cols.push_back(c);
            // Each column adds exactly one entry to picks, which keeps the selected values in line
            // with cols. A month column is summed within the source and then added to the
            // archive's value on a conflict.
            if (info.ColumnInt(1) > 0) {
                key.push_back(c);
                picks.push_back(c);
            } else if (c.rfind("DtM", 0) == 0 || c.rfind("KtM", 0) == 0) {
                picks.push_back("SUM(" + c + ")");
                set.push_back(c + " = " + c + " + excluded." + c);
            } else {
                // Of the remaining columns LDate takes the latest value and the others the
                // smallest. On a conflict only LDate is replaced, so the others keep what the
                // archive had.
                picks.push_back((c == "LDate" ? "MAX(" : "MIN(") + c + ")");
            }
        }
        set.push_back("LDate = excluded.LDate");
        const auto join = [](const std::vector<std::string>& v) {
            std::string out;
            for (const auto& s : v)
                out += (out.empty() ? "" : ", ") + s;
            return out;
        };
        Exec("INSERT INTO " + a + " (" + join(cols) + ") SELECT " + join(picks) + " FROM " + d +
             " GROUP BY " + join(key) + " ON CONFLICT (" + join(key) + ") DO UPDATE SET " +
             join(set));
        EXPECT_GT(Count("SELECT count(*) FROM " + a), Count("SELECT count(*) FROM temp.Before"));
        EXPECT_EQ(Count("SELECT count(*) FROM temp.Accumulated"),
                  Count("SELECT count(*) FROM " + a));
        // EXCEPT looks in one direction only; with equal row counts and unique keys an empty
        // result means the tables are equal. Values are compared exactly, without a tolerance.
        EXPECT_EQ(
            Count("SELECT count(*) FROM (SELECT * FROM temp.Accumulated EXCEPT SELECT * FROM " + a +
                  ")"),
            0);
        // The next table creates temporary tables under the same names.
        Exec("DROP TABLE temp.Before; DROP TABLE temp.Accumulated");
    }
}

// A source whose key repeats adds up row by row: the first row's columns start a new key, the
// last row's LDate stays. A write that fails changes nothing and names no date when it is an
// update.
TEST_F(PostingTurnovers, RepeatedSourceKeysAndAFailedUpdate) {
    // The CHECK gives the later update something to fail on.
    Exec("CREATE TABLE DbSysA.T_A (K TEXT PRIMARY KEY, N TEXT, FDate DATE, LDate DATE, DtM1 "
         "REAL CHECK (DtM1 < 100), KtM1 REAL)");
    // No primary key here, so the source can hold several rows for one K.
    Exec("CREATE TABLE DbSysD.T_D (K TEXT, N TEXT, FDate DATE, LDate DATE, DtM1 REAL, KtM1 REAL)");
    Exec("INSERT INTO DbSysA.T_A VALUES ('a', 'архив', '2024-01-01', '2024-01-01', 1, 0)");
    Exec("INSERT INTO DbSysD.T_D VALUES ('b', 'първи', '2024-02-01', '2024-02-01', 2, 1), "
         "('a', 'x', '2024-02-02', '2024-02-02', 3, 0), ('b', 'втори', '2024-02-03', "
         "'2024-02-03', 4, -1), ('a', 'y', '2024-02-04', '2024-02-09', 5, 2)");
    ASSERT_TRUE(ledger::AccumulateTurnoverTables(s_->Db(), "DbSysA", "T_A", "DbSysD", "T_D").Ok);
    auto st = s_->Db().Prepare("SELECT K, N, FDate, LDate, DtM1, KtM1 FROM DbSysA.T_A ORDER BY K");
    std::vector<std::string> rows;
    while (st.Step())
        rows.push_back(st.ColumnText(0) + " " + st.ColumnText(1) + " " + st.ColumnText(2) + " " +
                       st.ColumnText(3) + " " + Num(st.ColumnDouble(4)) + " " +
                       Num(st.ColumnDouble(5)));
    // Key a adds to the archive, 1 + 3 + 5 = 9 and 0 + 0 + 2 = 2, and keeps its text and FDate.
    // Key b is new: it takes text and FDate from its first row, sums to 2 + 4 = 6 and 1 - 1 = 0,
    // and ends with the LDate of its second row.
    EXPECT_EQ(rows, (std::vector<std::string>{"a архив 2024-01-01 2024-02-09 9 2",
                                              "b първи 2024-02-01 2024-02-03 6 0"}));

    // Key a already stands at 9, so adding 95 gives at least 104 and breaks the CHECK.
    Exec("INSERT INTO DbSysD.T_D VALUES ('a', 'z', '2024-03-01', '2024-03-01', 95, 0)");
    const auto r = ledger::AccumulateTurnoverTables(s_->Db(), "DbSysA", "T_A", "DbSysD", "T_D");
    EXPECT_FALSE(r.Ok);
    // The failing key exists in the archive, so the write is an update and the date stays empty.
    EXPECT_EQ(r.FailedFDate, "");
    // The source rows of b were not deleted by the test, so its value staying at 6 shows that
    // nothing from the failed run was kept.
    EXPECT_EQ(Count("SELECT DtM1 FROM DbSysA.T_A WHERE K = 'b'"), 6);
}

} // namespace posting_turnovers_test
