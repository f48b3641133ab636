// The budget's server operations on both roads: codes of new rows and a full level, deleting a
// row with what is under it, taking over a year, and the recalculation against the books.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace bank {
namespace budget_operations_test {

// Drives the budget calls of the server through the client proxy and checks the rows they leave in
// DBSys.BUJET by SQL. Add, Recalc, Field and Rows wrap the calls and reads, and msg_ holds the
// text of the last refusal. Each test builds its own tree of sections, groups, subgroups and
// elements, and later codes depend on the order of the earlier adds. BudgetRecalculation extends
// the fixture with a ready tree and one booked account.
class BudgetOperations : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.AddUser(14, "Петър", "x1234", false, {appserver::kDemoFirmId}, true);
        // Without these two rights user 14 can still log in but may not change the budget;
        // WritesNeedTheBudgetsRight relies on that.
        s.FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 14 AND ((Spotr_L1 = 4 AND "
                   "Spotr_L2 = 950) OR (Spotr_L1 = 3 AND Spotr_L2 = 955))");
    }

    // Adds a row of the kind on the row parent; the new code, or 0 with the refusal in msg_.
    int Add(int kind, int parent, const std::map<std::string, data::Value>& values = {},
            int god = 2024) {
        // The new row travels as a one-record data set whose fields are just the given columns.
        // Text columns are recognised by name: OZN, NASTR or a name containing NAME; the rest
        // become floats, so a new text column needs adding to this test.
        data::MemTable t;
        for (const auto& [name, v] : values)
            t.AddFieldDef(name,
                          name == "OZN" || name.find("NAME") != std::string::npos || name == "NASTR"
                              ? data::FieldType::String
                              : data::FieldType::Float,
                          100);
        // A data set needs at least one field, so a row without values is sent with an empty OZN.
        if (values.empty())
            t.AddFieldDef("OZN", data::FieldType::String, 10);
        t.CreateDataSet();
        std::vector<data::Value> row;
        // The map iterates in the same key order as in the loop that defined the fields, so values
        // and columns line up.
        for (const auto& [name, v] : values)
            row.push_back(v);
        if (values.empty())
            row.emplace_back("");
        t.AppendRecord(row);
        const auto bytes = data::SaveDataSetToBytes(t);
        std::int32_t id = 0;
        // Cleared so that a text left by an earlier refusal cannot be taken for this call's.
        msg_.clear();
        if (!Ws().Proxy().BudgetAddRow(god, kind, parent, bytes,
                                       static_cast<std::int64_t>(bytes.size()), id, msg_))
            return 0;
        return id;
    }
    bool Recalc(int month, double rate = 1, bool whole = false, int vid = 3, bool full = true) {
        msg_.clear();
        return Ws().Proxy().BudgetRecalculate(2024, month, rate, whole, vid, full, msg_);
    }
    double Field(int id, const std::string& field) {
        // Reads only year 2024; the field name goes into the SQL as it stands, so pass column
        // names alone.
        return Number("SELECT " + field +
                      " FROM DBSys.BUJET WHERE GOD = 2024 AND ID = " + std::to_string(id));
    }
    int Rows(int god = 2024) {
        return static_cast<int>(
            Number("SELECT COUNT(*) FROM DBSys.BUJET WHERE GOD = " + std::to_string(god)));
    }

    std::string msg_;
};

TEST_P(BudgetOperations, NewRowsTakeTheNextCodeOfTheirLevel) {
    // Codes have two digits per level below the section: 1010101 is section 1, group 01, subgroup
    // 01, element 01. The step is therefore 1000000 for a section, 10000 for a group, 100 for a
    // subgroup and 1 for an element.
    EXPECT_EQ(Add(0, 0, {{"OZN", data::Value("R1")}}), 1000000);
    EXPECT_EQ(Add(0, 0), 2000000);
    EXPECT_EQ(Add(1, 1000000), 1010000);
    EXPECT_EQ(Add(2, 1010000), 1010100);
    EXPECT_EQ(Add(3, 1010100), 1010101);
    EXPECT_EQ(Add(3, 1010101), 1010102); // on an element: beside it
    EXPECT_EQ(Add(3, 1010000), 1010001);
    EXPECT_EQ(Add(1, 1010000), 1020000); // on a group: the next group of its section
    EXPECT_EQ(Field(1010101, "SUBGR"), 1010100);
    // An element placed directly on a group has no subgroup, so SUBGR holds the group's own code,
    // the same value as GRP.
    EXPECT_EQ(Field(1010001, "SUBGR"), 1010000);
    EXPECT_EQ(Field(1010001, "GRP"), 1010000);
    EXPECT_EQ(Value("SELECT OZN FROM DBSys.BUJET WHERE ID = 1000000").AsString(), "R1");

    // What the popup menu does not offer on a row is refused too.
    EXPECT_EQ(Add(3, 1000000), 0); // an element on a section
    EXPECT_EQ(Add(1, 1010100), 0); // a group on a subgroup
    EXPECT_EQ(Add(1, 3000000), 0); // on a row that does not exist
}

TEST_P(BudgetOperations, AFullLevelIsRefusedAndNothingChanges) {
    // Fills the groups 1010000 to 1990000 by SQL. Two digits leave no room for a hundredth, as
    // 1000000 + 100 * 10000 would be section 2000000.
    for (int g = 1; g <= 99; ++g)
        Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM) VALUES (2024, " +
             std::to_string(1000000 + g * 10000) + ", 1, 1000000, " +
             std::to_string(1000000 + g * 10000) + ", 0, " + std::to_string(1000000 + g * 10000) +
             ")");
    Exec("INSERT INTO DBSys.BUJET (GOD, ID, RTP, RZD, GRP, SUBGR, RNUM) VALUES (2024, 1000000, 0, "
         "1000000, 0, 0, 1000000)");
    EXPECT_EQ(Add(1, 1000000), 0);
    EXPECT_EQ(msg_, "Няма свободен код на това ниво!");
    // 99 groups and their section: the refused add left no row.
    EXPECT_EQ(Rows(), 100);
}

TEST_P(BudgetOperations, ElementsKeepTheirRunningTotals) {
    Add(0, 0);
    Add(1, 1000000);
    const int e = Add(3, 1010000,
                      {{"BJ_M1", data::Value(100.0)},
                       {"BJ_M2", data::Value(200.0)},
                       {"BJ_M3", data::Value(300.0)},
                       {"DS_M2", data::Value(5.0)}});
    ASSERT_EQ(e, 1010001);
    // CB_Mn sums BJ_M1 to BJ_Mn, and CD_Mn does the same for DS. Months without a value carry the
    // total on: 100, 300, 600, then 600 up to month 12; CD starts at 0 because DS_M1 was not
    // given.
    const std::pair<const char*, double> cases[] = {{"CB_M1", 100}, {"CB_M2", 300},  {"CB_M3", 600},
                                                    {"CB_M4", 600}, {"CB_M12", 600}, {"CD_M1", 0},
                                                    {"CD_M2", 5},   {"CD_M12", 5}};
    for (const auto& [field, value] : cases)
        EXPECT_DOUBLE_EQ(Field(e, field), value) << field;
}

TEST_P(BudgetOperations, DeletingARowTakesWhatIsUnderIt) {
    // Seven rows result: section 1000000, group 1010000 with subgroup 1010100 and the elements
    // 1010101 and 1010001, then group 1020000 with element 1020001.
    Add(0, 0);
    Add(1, 1000000);
    Add(2, 1010000);
    Add(3, 1010100);
    Add(3, 1010000);
    Add(1, 1000000);
    Add(3, 1020000);
    msg_.clear();
    // An element has nothing under it, so just one row goes and six remain.
    ASSERT_TRUE(Ws().Proxy().BudgetDeleteRow(2024, 1020001, msg_)) << msg_;
    EXPECT_EQ(Rows(), 6);
    // The group takes its subgroup and both elements along, including 1010001, which hangs on the
    // group itself. The sibling group 1020000 and the section stay.
    ASSERT_TRUE(Ws().Proxy().BudgetDeleteRow(2024, 1010000, msg_)) << msg_;
    EXPECT_EQ(Value("SELECT GROUP_CONCAT(ID) FROM DBSys.BUJET").AsString(), "1000000,1020000");
    // The row is already gone, and deleting a code that does not exist is refused.
    EXPECT_FALSE(Ws().Proxy().BudgetDeleteRow(2024, 1010000, msg_));
}

TEST_P(BudgetOperations, TakesOverThePreviousYearOnlyIntoAnEmptyOne) {
    Add(0, 0, {{"OZN", data::Value("R1")}, {"NASTR", data::Value("R2")}});
    Add(1, 1000000, {{"BG_NAME", data::Value("Приходи")}});
    std::int32_t count = 0;
    // The argument is the target year; the rows come from the year before it, 2024, and keep their
    // codes.
    ASSERT_TRUE(Ws().Proxy().BudgetTakeOverYear(2025, count, msg_)) << msg_;
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Value("SELECT NASTR FROM DBSys.BUJET WHERE GOD = 2025 AND ID = 1000000").AsString(),
              "R2");
    EXPECT_EQ(Value("SELECT BG_NAME FROM DBSys.BUJET WHERE GOD = 2025 AND ID = 1010000").AsString(),
              "Приходи");
    // 2025 now has rows, so a second take-over is refused instead of doubling or overwriting them.
    EXPECT_FALSE(Ws().Proxy().BudgetTakeOverYear(2025, count, msg_));
    EXPECT_EQ(Rows(2025), 2);
}

TEST_P(BudgetOperations, WritesNeedTheBudgetsRight) {
    // From here on the calls run as the user whose rights Prepare removed; both adding and
    // recalculating must fail.
    Relogin({14, "x1234"});
    EXPECT_EQ(Add(0, 0), 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(Recalc(3));
}

// Section R1 with an element of 1000, section R2 with an element, and the result section
// R3 = R1 - R2.
class BudgetRecalculation : public BudgetOperations {
protected:
    // Keep the order of the adds, since the tests address rows by literal code: R1 is 1000000 with
    // element 1010001, R2 is 2000000 with element 2010001, and R3 is 3000000.
    void SetUp() override {
        BudgetOperations::SetUp();
        Add(0, 0, {{"OZN", data::Value("R1")}});
        Add(1, 1000000);
        // On an element NASTR names the account to compare with, here 702; on a section such as R3
        // below it holds a formula.
        Add(3, 1010000,
            {{"BUJSUM", data::Value(1000.0)},
             {"BJ_M3", data::Value(100.0)},
             {"NASTR", data::Value("702")}});
        Add(0, 0, {{"OZN", data::Value("R2")}});
        Add(1, 2000000);
        Add(3, 2010000, {{"BUJSUM", data::Value(400.0)}});
        Add(0, 0, {{"OZN", data::Value("R3")}, {"NASTR", data::Value("R1-R2")}});
        // Account 702: a debit of 120 in March.
        Exec("INSERT INTO DbSysD.S_OV_D (Godina, Smetka, DtM3) VALUES (2024, '702', 120)");
    }
};

TEST_P(BudgetRecalculation, ComparesTheMonthWithTheBooks) {
    ASSERT_TRUE(Recalc(3)) << msg_;
    EXPECT_DOUBLE_EQ(Field(1010001, "RES_M3"), 120);
    // Budget less books: 100 planned for March - 120 booked = -20. CUMRES equals the month because
    // January and February have no turnover.
    EXPECT_DOUBLE_EQ(Field(1010001, "DIF"), -20);
    EXPECT_DOUBLE_EQ(Field(1010001, "CUMRES"), 120);
    EXPECT_DOUBLE_EQ(Field(1000000, "DIF"), -20); // the section sums its elements
    EXPECT_DOUBLE_EQ(Field(1010000, "BUJSUM"), 1000);
    // This setting turns the sign of the difference round: 120 - 100 = 20.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(950, 1, 1, 0, 'True')");
    ASSERT_TRUE(Recalc(3)) << msg_;
    EXPECT_DOUBLE_EQ(Field(1010001, "DIF"), 20);
}

TEST_P(BudgetRecalculation, ConvertsAndRounds) {
    Exec("UPDATE DBSys.BUJET SET BUJSUM = 1234.01 WHERE ID = 1010001");
    // Whole amounts round up, so 1234.01 becomes 1235, not 1234.
    ASSERT_TRUE(Recalc(3, 1, true)) << msg_;
    EXPECT_DOUBLE_EQ(Field(1010001, "RBUJSUM"), 1235);
    ASSERT_TRUE(Recalc(3, 2)) << msg_;
    // 1234.01 / 2 = 617.005, rounded up to 617.01. The booked 120 is divided by the rate as well.
    EXPECT_DOUBLE_EQ(Field(1010001, "RBUJSUM"), 617.01);
    EXPECT_DOUBLE_EQ(Field(1010001, "RES_M3"), 60);
    ASSERT_TRUE(Recalc(3, 0)) << msg_; // a rate not above 0 counts as 1
    EXPECT_DOUBLE_EQ(Field(1010001, "RBUJSUM"), 1234.01);
}

TEST_P(BudgetRecalculation, AResultSectionSeesTheValuesOfThisRun) {
    ASSERT_TRUE(Recalc(3)) << msg_;
    EXPECT_DOUBLE_EQ(Field(3000000, "BUJSUM"), 600);
    // Only the element is changed, so section R2 still stores 400 when the run starts. R3 must use
    // the newly summed 500: 1000 - 500 = 500, where the stored value would give 600 again.
    Exec("UPDATE DBSys.BUJET SET BUJSUM = 500 WHERE ID = 2010001");
    ASSERT_TRUE(Recalc(3)) << msg_;
    EXPECT_DOUBLE_EQ(Field(3000000, "BUJSUM"), 500);
    EXPECT_DOUBLE_EQ(Field(3000000, "RES_M3"), 120);
}

TEST_P(BudgetRecalculation, AFailingFormulaChangesNothing) {
    ASSERT_TRUE(Recalc(3)) << msg_;
    // No row is named R4, so it counts as 0 and the division fails. The changed element would
    // raise section R2 to 700; finding 400 there afterwards shows that the failed run wrote no
    // sums.
    Exec("UPDATE DBSys.BUJET SET NASTR = 'R1/R4' WHERE ID = 3000000;"
         "UPDATE DBSys.BUJET SET BUJSUM = 700 WHERE ID = 2010001");
    EXPECT_FALSE(Recalc(3));
    EXPECT_EQ(msg_, "Грешка във формулата на ред R3!");
    EXPECT_DOUBLE_EQ(Field(2000000, "BUJSUM"), 400);

    // R3 names itself, which is reported as a circle and not as a faulty formula.
    Exec("UPDATE DBSys.BUJET SET NASTR = 'R3+R1' WHERE ID = 3000000");
    EXPECT_FALSE(Recalc(3));
    EXPECT_EQ(msg_, "Кръгова формула в ред R3");

    // A valid formula again, so month 13 is the one thing left to refuse.
    Exec("UPDATE DBSys.BUJET SET NASTR = 'R1' WHERE ID = 3000000");
    EXPECT_FALSE(Recalc(13));
    EXPECT_EQ(msg_, "Невалидeн месец!");
}

// A TEST_P suite runs only once it is instantiated, and the derived fixture counts as a suite of
// its own, so it needs its own line.
PELVA_BOTH_MODES(BudgetOperations);
PELVA_BOTH_MODES(BudgetRecalculation);

} // namespace budget_operations_test
} // namespace bank
