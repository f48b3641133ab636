// The partner mapping's server half on both roads: the rows a workstation writes are checked
// against the warehouses and goods groups and need the right of 4/701/789, and the copy to the
// group adds each missing row once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "custom/posting/PartnerMapping.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace custom {
namespace partner_mapping_operations_test {

// Seeds a small mapping for customer 15 and lets workstations copy it to the customer's group or
// write single rows through the card-file call, counting the stored rows after each step. Write
// packs one row into an in-memory table and sends it as bytes, the way a card window's changes
// travel. The rights test uses a second login beside the fixture's own workstation. The splitting
// of the goods group list is tested without a server.
class PartnerMappingOperations : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // User 3 exists only to be refused: the right 4/701/789 is taken away from it.
        server.AddUser(3, "Без права", "x1234");
        server.FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 3 AND Spotr_L1 = 4 AND "
                        "Spotr_L2 = 701 AND Spotr_L3 = 789");
        // Customers 15, 16 and 18 share group 3, while 17 is in group 4 and must stay untouched.
        // Customer 18 already has warehouse 2 with other goods groups than 15, which shows whether
        // a copy overwrites.
        server.FirmExec(
            "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('15', 'А', '3'), "
            "('16', 'Б', '3'), ('17', 'В', '4'), ('18', 'Г', '3');"
            "INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'С1'), ('2', 'С2');"
            "INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('01', 'Г1');"
            "INSERT INTO DBKart.GorvuGrp (CS_ID, GR_ID, SKL, ST_GR, ALLGR) VALUES "
            "('15', '3', '1', '01', 0), ('15', '3', '2', '', 1), ('18', '3', '2', '01', 0)");
    }
    int Count(const std::string& where) {
        return Server()
            .BorrowFirm()
            ->Db()
            .QueryValue("SELECT COUNT(*) FROM DBKart.GorvuGrp WHERE " + where)
            .AsInteger();
    }
    // One new row through the card-file writes; the server's message when refused.
    std::string Write(TServerMethods1Client& proxy, const std::string& warehouse,
                      const std::string& groups) {
        data::MemTable t;
        for (const char* f : {"CS_ID", "GR_ID", "SKL", "ST_GR"})
            t.AddFieldDef(f, data::FieldType::String, 200);
        t.AddFieldDef("ALLGR", data::FieldType::SmallInt);
        t.AddFieldDef("_Delete", data::FieldType::Boolean);
        t.CreateDataSet();
        // The row is always for customer 16 in group 3, so the tests can count accepted writes by
        // that customer; _Delete is false because the row is to be stored.
        t.AppendRecord({data::Value("16"), data::Value("3"), data::Value(warehouse),
                        data::Value(groups), data::Value(0), data::Value(false)});
        const data::Bytes bytes = data::SaveDataSetToBytes(t);
        std::string msg;
        if (proxy.KartApplyUpdates("DBKart", "GorvuGrp", "CS_ID,GR_ID,SKL", bytes,
                                   static_cast<std::int64_t>(bytes.size()), msg))
            return {};
        return msg;
    }
};

TEST_P(PartnerMappingOperations, TheCopyAddsEachMissingRowOnce) {
    EXPECT_EQ(Ws().Proxy().CopyMappingToGroup("15", "3"), 3); // 16 gets two, 18 warehouse 1
    EXPECT_EQ(Count("CS_ID = '16'"), 2);
    EXPECT_EQ(Count("CS_ID = '18' AND SKL = '2' AND ST_GR = '01'"), 1); // its own row stays
    EXPECT_EQ(Count("CS_ID = '17'"), 0);
    EXPECT_EQ(Ws().Proxy().CopyMappingToGroup("15", "3"), 0);
    // The 3 seeded rows and the 3 copied ones; the second copy added none.
    EXPECT_EQ(Count("1 = 1"), 6);
}

TEST_P(PartnerMappingOperations, WrittenRowsAreCheckedAndNeedTheRight) {
    // Only the last case is accepted, which is why one row is counted afterwards. Its blank and
    // trailing comma do no harm, and in the second case the message names just the unknown code.
    const struct {
        std::string Warehouse, Groups, Refusal;
    } cases[] = {
        {"9", "01", "Няма такъв склад в картотеката!"},
        {"1", "01, 77", "Няма такава група: 77"},
        {"1", " 01,", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Write(Ws().Proxy(), c.Warehouse, c.Groups), c.Refusal) << c.Groups;
    EXPECT_EQ(Count("CS_ID = '16'"), 1);

    testkit::Workstation other(Server(), GetParam(), testkit::Login{3, "x1234"});
    // Warehouse 2 exists, so the warehouse check is not what refuses this row. The message's
    // wording is left open.
    EXPECT_NE(Write(other.Proxy(), "2", ""), "");
    EXPECT_THROW(other.Proxy().CopyMappingToGroup("15", "3"), core::Error);
    EXPECT_EQ(Count("CS_ID = '16'"), 1);
}

TEST(PartnerMappingCodes, TheListSplitsOnCommas) {
    // Blanks around a code are trimmed and empty parts dropped, so these five parts give three
    // codes.
    EXPECT_EQ(GoodsGroupCodes(" 01, 05,,07 ,"), (std::vector<std::string>{"01", "05", "07"}));
    EXPECT_TRUE(GoodsGroupCodes(" ").empty());
}

PELVA_BOTH_MODES(PartnerMappingOperations);

} // namespace partner_mapping_operations_test
} // namespace custom
