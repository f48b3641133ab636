// The monthly posting records on the server, in both modes: a month's set of one kind replaced
// as a whole or not at all, and the set of kind 146 built from the month's sales lines.
#include <gtest/gtest.h>

#include "common/ServerAccess.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace month_posting_records_test {

// Sends posting sets to the server and reads DBSys.MesO back with SQL to see what was kept. Lines
// typed in a test become a MemTable, then bytes for ReplaceMonthPosting; Set folds the stored rows
// of a kind into one string, so a refused call shows as unchanged text. The kind 146 test seeds
// sales lines in DbSysA.S_MST_A instead and checks the result codes and sums of Obra605. Steps
// inside a test build on the set left by the step before, so their order matters.
struct Line {
    int NStat;
    std::string SmDt, DtAn1;
    std::string SumDt; // text, as a window's grid may send it
    std::string SmKt, KtAn1;
    double SumKt;
};

// Values are appended by position, so their order must follow the field definitions: seven text
// columns, then NStat and SumKt. SumDt is text while SumKt is a float, which lets a test send an
// amount that is no number.
data::Bytes RowsOf(const std::vector<Line>& lines) {
    data::MemTable t;
    for (const char* name : {"GroupInf", "StopOp", "SmDt", "DtAn1", "SumDt", "SmKt", "KtAn1"})
        t.AddFieldDef(name, data::FieldType::String, 40);
    t.AddFieldDef("NStat", data::FieldType::Integer);
    t.AddFieldDef("SumKt", data::FieldType::Float);
    t.CreateDataSet();
    for (const auto& l : lines)
        t.AppendRecord({data::Value("1"), data::Value("Прехв. салда"), data::Value(l.SmDt),
                        data::Value(l.DtAn1), data::Value(l.SumDt), data::Value(l.SmKt),
                        data::Value(l.KtAn1), data::Value(l.NStat), data::Value(l.SumKt)});
    return data::SaveDataSetToBytes(t);
}

class MonthPostingRecords : public testkit::FirmModes {
protected:
    bool Replace(const std::string& kind, const std::vector<Line>& lines, std::string& msg) {
        const data::Bytes rows = RowsOf(lines);
        return common::ConnectedServer().ReplaceMonthPosting(
            2012, 5, kind, rows, static_cast<std::int64_t>(rows.size()), msg);
    }
    // The inner query sorts before group_concat joins, giving for example "1:402/20>401/20=200.0".
    // A NULL column makes the whole || expression NULL and group_concat skips it, so such a row
    // would be missing from the text.
    std::string Set(const std::string& kind) {
        return Value("SELECT group_concat(NStat || ':' || SmDt || '/' || DtAn1 || '>' || SmKt || "
                     "'/' || KtAn1 || '=' || SumDt, ' ') FROM (SELECT * FROM DBSys.MesO WHERE "
                     "Godina = 2012 AND Mesec = 5 AND NInf = ? ORDER BY GroupInf, NStat)",
                     {kind})
            .AsString();
    }
};

TEST_P(MonthPostingRecords, ASetIsReplacedWholeOrNotAtAll) {
    // A record of another kind in the same month; the last check expects it unchanged, so
    // replacing 2025 must not clear the whole month.
    Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, DtAn1, SumDt, SmKt, "
         "KtAn1, SumKt) VALUES (2012, 5, '1030', '1', 1, '304', '', 7, '401', '', 7)");
    std::string msg;
    ASSERT_TRUE(Replace("2025",
                        {{1, "402", "20", "200", "401", "20", 200},
                         {2, "401", "20", "500", "402", "20", 500},
                         {3, "402", "21", "1", "401", "21", 1},
                         {4, "401", "21", "2", "402", "21", 2}},
                        msg))
        << msg;
    ASSERT_TRUE(Replace("2025",
                        {{1, "402", "20", "200", "401", "20", 200},
                         {2, "401", "20", "-500.5", "402", "20", -500.5}},
                        msg))
        << msg;
    const std::string two = "1:402/20>401/20=200.0 2:401/20>402/20=-500.5";
    EXPECT_EQ(Set("2025"), two);

    // Each fault refuses the whole set and names what is wrong.
    struct Case {
        // The faults in turn: unknown account 999 after two good lines, which would expose a
        // partial write; a jump from NStat 1 to 3; an amount in words; an empty credit account,
        // whose missing number leaves two spaces in the message.
        std::vector<Line> lines;
        std::string named;
    } cases[] = {
        {{{1, "402", "", "1", "401", "", 1},
          {2, "401", "", "1", "402", "", 1},
          {3, "999", "", "1", "401", "", 1}},
         "999"},
        {{{1, "402", "", "1", "401", "", 1}, {3, "401", "", "1", "402", "", 1}}, "без пропуски"},
        {{{1, "402", "", "сто", "401", "", 1}}, "SumDt"},
        {{{1, "402", "", "1", "", "", 1}}, "Сметка  не съществува"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(Replace("2025", c.lines, msg));
        EXPECT_NE(msg.find(c.named), std::string::npos) << msg;
        EXPECT_EQ(Set("2025"), two);
    }
    EXPECT_EQ(Set("1030"), "1:304/>401/=7.0");
}

TEST_P(MonthPostingRecords, AUserWithoutAProducersRightChangesNothing) {
    std::string msg;
    // Written before the right is taken away and the user switched, so there is a set that the
    // refused call could have changed.
    ASSERT_TRUE(Replace("2025", {{1, "402", "", "1", "401", "", 1}}, msg)) << msg;
    Server().AddUser(12, "Иван Петров", "x1234");
    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12 AND Spotr_L1 = 2");
    Relogin({12, "x1234", appserver::kDemoFirmId});
    EXPECT_FALSE(Replace("2025", {}, msg));
    EXPECT_EQ(msg, "Липсват права за работа с този документ!");
    EXPECT_EQ(Set("2025"), "1:402/>401/=1.0");
}

TEST_P(MonthPostingRecords, Kind146ReversesTheQuantityLinesOfASalesAccount) {
    // Two lines of one path with quantities, one without, one of another month and one of a
    // type that is no sales invoice; the second 702 path is of warehouse 2.
    Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, SAR1, SAR2, "
         "SARN, NStat, KolDt, SumDt, KorSm, KorAn1) VALUES "
         "('702', '1', 'A', 2012, 5, 1, 789, 1, 1, 1, 1, 3, 30, '304', '1'),"
         "('702', '1', 'A', 2012, 5, 2, 789, 2, 2, 1, 1, 2, 20, '304', '1'),"
         "('702', '1', 'A', 2012, 5, 3, 789, 3, 3, 1, 1, 0, 99, '304', '1'),"
         "('702', '1', 'A', 2012, 6, 4, 789, 4, 4, 1, 1, 1, 11, '304', '1'),"
         "('702', '1', 'A', 2012, 5, 5, 888, 5, 5, 1, 1, 1, 13, '304', '1'),"
         "('702', '2', 'A', 2012, 5, 6, 789, 6, 6, 1, 1, 1, 7, '304', '2')");
    auto& server = common::ConnectedServer();
    // Two of the six lines remain, 30 and 20 on path 702/1/A; they merge into one record with the
    // sum negated, -50. The line of 99 drops out for its zero quantity.
    EXPECT_EQ(server.Obra605(2012, 5, "702", "1"), 1);
    EXPECT_EQ(Value("SELECT group_concat(NStat || ':' || SmDt || '/' || DtAn1 || '/' || DtAn2 || "
                    "'>' || SmKt || '/' || KtAn1 || '=' || SumDt || '|' || SumKt || '|' || "
                    "GroupInf) FROM DBSys.MesO WHERE NInf = '146'")
                  .AsString(),
              "1:702/1/A>304/1=-50.0|-50.0|1");
    // Two characters: the account and its sub-accounts; no warehouse: all.
    EXPECT_EQ(server.Obra605(2012, 5, "70", ""), 1);
    // -(30 + 20 + 7) = -57; a total of -107 would mean the -50 record had survived the second run.
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DBSys.MesO WHERE NInf = '146'"), -57);
    // The setting's document types replace the sales invoices.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (2, 810, 605, "
         "100, '888, 889')");
    EXPECT_EQ(server.Obra605(2012, 5, "702", ""), 1);
    // With 888 listed, the 789 lines no longer count and the line of 13 is left.
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DBSys.MesO WHERE NInf = '146'"), -13);
    // A value is never SQL; nothing found leaves the earlier set.
    EXPECT_EQ(server.Obra605(2012, 5, "702') OR ('1'='1", ""), -100);
    EXPECT_EQ(server.Obra605(2012, 7, "702", ""), -100);
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DBSys.MesO WHERE NInf = '146'"), -13);
    // A setting that is not a plain list of numbers gives -1, distinct from the -100 of a run that
    // finds no lines.
    Exec("UPDATE DBSys.ASYS SET Nastr = '888; DROP' WHERE VidRab = 2 AND SubRab = 810 AND "
         "Nomer = 605");
    EXPECT_EQ(server.Obra605(2012, 5, "702", ""), -1);
}

PELVA_BOTH_MODES(MonthPostingRecords);

} // namespace month_posting_records_test
} // namespace ledger
