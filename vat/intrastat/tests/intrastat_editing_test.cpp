// The server's editing of the Intrastat rows on both roads: one editing session at a time, the
// month's rows fetched, staged rows written only when closed with 1, a key violation refused with
// its reason and nothing written, bad rows refused, and the declaration counters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/SessionObject.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace vat {
namespace intrastat_editing_test {

// Drives the edit and counter calls through the client proxy and checks the outcome in the tables.
// The fixture seeds four rows before each test, Changes packs edited rows into the dataset the
// server expects, and Apply sends them with their length. Since staged rows are not in the table
// until the edit is closed with 1, the tests query it directly to tell staging from writing.
struct Change {
    int Vid;
    std::string Id, SendCntr;
    double Neto;
    bool Delete;
};

class IntrastatEditing : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Three rows in March 2013 and one in April; the counts of 3 and 4 in the tests rest on
        // this.
        Exec("INSERT INTO DBSys.INTRASTAT (Godina, Mesec, Vid, Id, SendCntr, MadeCntr, NDoc, Nom,"
             " Neto, Stoinost) VALUES (2013, 3, 1, '84713000', 'DE', 'CN', 4, 1, 10, 978),"
             " (2013, 3, 1, '85171200', 'AT', 'CN', 4, 2, 6, 12),"
             " (2013, 3, 2, '', '', '', 2, 1, NULL, NULL),"
             " (2013, 4, 1, '84713000', 'DE', 'CN', 5, 1, 1, 1)");
    }
    TServerMethods1Client& App() { return Ws().Proxy(); }

    // The rows as the window sends them: the key, the figures, the deletion mark.
    static data::Bytes Changes(const std::vector<Change>& rows, const std::string& sdelka = "") {
        data::MemTable t;
        t.AddFieldDef("Godina", data::FieldType::Integer);
        t.AddFieldDef("Mesec", data::FieldType::Integer);
        t.AddFieldDef("Vid", data::FieldType::Integer);
        for (const char* f : {"Id", "SendCntr", "MadeCntr", "Sdelka", "StatPrc", "UslDost",
                              "Transport", "NacTr", "Region"})
            t.AddFieldDef(f, data::FieldType::String, 20);
        t.AddFieldDef("NDoc", data::FieldType::LargeInt);
        t.AddFieldDef("Neto", data::FieldType::Float);
        t.AddFieldDef("_Delete", data::FieldType::Boolean);
        t.Open();
        // Year, month and NDoc are fixed, and an arrival gets MadeCntr "CN", so {1, "84713000",
        // "DE"} hits the seeded key exactly.
        for (const auto& c : rows)
            t.AppendRecord({2013, 3, c.Vid, c.Id, c.SendCntr, c.Vid == 1 ? "CN" : "", sdelka, "",
                            "", "", "", "", 4, c.Neto, c.Delete});
        return data::SaveDataSetToBytes(t);
    }
    bool Apply(const data::Bytes& changes, std::string& msg) {
        return App().ApplyIntraStat(changes, static_cast<std::int64_t>(changes.size()), msg);
    }
    // Gives "none" for a missing row as well as for a null Neto. The flow is not part of the
    // search, so it suits ids that occur once in March.
    std::string NetoOf(const std::string& id) {
        const auto v = Value("SELECT Neto FROM DBSys.INTRASTAT WHERE Godina = 2013 AND Mesec = 3"
                             " AND Id = ?",
                             {id});
        return v.IsNull() ? "none" : v.AsString();
    }
};

TEST_P(IntrastatEditing, OneSessionEditsAtATimeAndAnyHolderOfTheRightReadsTheMonth) {
    ASSERT_TRUE(App().OpenIntraStat(""));
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    ASSERT_TRUE(App().FetchIntraStat(2013, 3, stream, size));
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(data::StreamToMemTable(stream, rows, size, true));
    // The two arrivals and the empty dispatch row; the April row stays out.
    ASSERT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(rows->FieldByName("Id").AsString(), "84713000");
    EXPECT_EQ(rows->FieldByName("NDoc").AsInteger(), 4);

    Server().AddUser(2, "Втори", "втора парола", true);
    testkit::Workstation other(Server(), GetParam(), {2, "втора парола"});
    ui::SessionScope mine(Ws().Session());
    EXPECT_FALSE(other.Proxy().OpenIntraStat(""));
    // Reading needs no hold on the edit, unlike opening and applying.
    EXPECT_TRUE(other.Proxy().FetchIntraStat(2013, 4, stream, size));
    std::string msg;
    EXPECT_FALSE(other.Proxy().ApplyIntraStat(Changes({{1, "84713000", "DE", 1, true}}), 100, msg));
    // Ending the edit, even by dropping it, frees it for the other session.
    EXPECT_TRUE(App().CloseIntraStat(2));
    EXPECT_TRUE(other.Proxy().OpenIntraStat(""));
    EXPECT_TRUE(other.Proxy().CloseIntraStat(2));
}

TEST_P(IntrastatEditing, StagedRowsAreWrittenOnlyWhenClosedWithOne) {
    // A deletion, a corrected row (its old key out, its values in) and a new row.
    const auto changes = Changes({{1, "85171200", "AT", 0, true},
                                  {1, "84713000", "DE", 0, true},
                                  {1, "84713000", "DE", 11, false},
                                  {2, "84713000", "FR", 3, false}});
    std::string msg;
    ASSERT_TRUE(App().OpenIntraStat(""));
    ASSERT_TRUE(Apply(changes, msg)) << msg;
    ASSERT_TRUE(App().CloseIntraStat(2));
    // Closed with 2, so the seeded figures still stand.
    EXPECT_EQ(NetoOf("84713000"), "10");
    EXPECT_EQ(NetoOf("85171200"), "6");

    // The close above ended the edit and dropped the rows, so both steps are needed again.
    ASSERT_TRUE(App().OpenIntraStat(""));
    ASSERT_TRUE(Apply(changes, msg)) << msg;
    ASSERT_TRUE(App().CloseIntraStat(1));
    // Three seeded rows, less two deleted, plus two inserted.
    EXPECT_EQ(
        Value("SELECT COUNT(*) FROM DBSys.INTRASTAT WHERE Godina = 2013 AND Mesec = 3").AsInteger(),
        3);
    EXPECT_EQ(NetoOf("85171200"), "none");
    // Vid is given because 84713000 now exists in both flows. The new row has Neto 11 and the NDoc
    // 4 sent by Changes.
    EXPECT_EQ(Value("SELECT Neto || '/' || NDoc FROM DBSys.INTRASTAT WHERE Godina = 2013 AND"
                    " Mesec = 3 AND Vid = 1")
                  .AsString(),
              "11.0/4");
    EXPECT_FALSE(App().CloseIntraStat(1)); // the edit has ended
}

TEST_P(IntrastatEditing, AKeyViolationIsRefusedWithItsRowAndNothingIsStaged) {
    std::string msg;
    ASSERT_TRUE(App().OpenIntraStat(""));
    // The seeded row of this key is not deleted in the same batch, so the insertion collides with
    // it.
    EXPECT_FALSE(Apply(Changes({{1, "85171200", "AT", 1, false}}), msg));
    EXPECT_NE(msg.find("Има генерирани данни за този ред"), std::string::npos) << msg;
    EXPECT_NE(msg.find("85171200 AT CN"), std::string::npos) << msg;
    // Two new rows of one key in one save.
    EXPECT_FALSE(
        Apply(Changes({{2, "84713000", "FR", 1, false}, {2, "84713000", "FR", 2, false}}), msg));
    // The refusals left the edit open with nothing staged, so closing with 1 succeeds and all four
    // seeded rows remain.
    ASSERT_TRUE(App().CloseIntraStat(1));
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.INTRASTAT").AsInteger(), 4);
}

TEST_P(IntrastatEditing, RowsOutsideTheTablesRulesAreRefused) {
    std::string msg;
    ASSERT_TRUE(App().OpenIntraStat(""));
    EXPECT_FALSE(Apply(Changes({{3, "84713000", "FR", 1, false}}), msg));
    EXPECT_EQ(msg, "Невалидна стойност на Vid: 3");
    // "123" has three characters where Sdelka takes two.
    EXPECT_FALSE(Apply(Changes({{1, "84713000", "FR", 1, false}}, "123"), msg));
    EXPECT_EQ(msg, "Полето Sdelka е по-дълго от 2 знака: 123");
    // Bytes that are no dataset must come back as a refusal with a message.
    EXPECT_FALSE(Apply(data::Bytes{1, 2, 3}, msg));
    EXPECT_FALSE(msg.empty());
    EXPECT_TRUE(App().CloseIntraStat(2));
    EXPECT_FALSE(Apply(Changes({{1, "84713000", "FR", 1, false}}), msg)); // no edit open
}

TEST_P(IntrastatEditing, EachFlowDrawsItsOwnNextNumber) {
    std::int32_t nom = 0;
    // With no number stored yet the first draw gives 1, and the second shows that it was written
    // back.
    ASSERT_TRUE(App().NextIntrastatNumber(1, nom));
    EXPECT_EQ(nom, 1);
    ASSERT_TRUE(App().NextIntrastatNumber(1, nom));
    EXPECT_EQ(nom, 2);
    // The counter is set as text, and the draw still goes on from 41 to 42.
    Exec("UPDATE DBSys.Intrastat_Nom SET Dispatches = '41'");
    ASSERT_TRUE(App().NextIntrastatNumber(2, nom));
    EXPECT_EQ(nom, 42);
    EXPECT_FALSE(App().NextIntrastatNumber(3, nom));
    // The refused flow 3 changed neither counter.
    EXPECT_EQ(Value("SELECT Arrivals || '/' || Dispatches FROM DBSys.Intrastat_Nom").AsString(),
              "2/42");
    // Both counters share one row, which the first draw made and the later ones reused.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.Intrastat_Nom").AsInteger(), 1);
}

PELVA_BOTH_MODES(IntrastatEditing);

} // namespace intrastat_editing_test
} // namespace vat
