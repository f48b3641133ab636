// The movement card's lines and the customer's warehouse on the server, on both roads: both
// arrays in warehouse-date order, equal lines of the two both counted, the entry-date period to
// the second, a kind without accounts said in words, and the warehouse kept, renamed or added.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"
#include "testing/StockMovements.h"

namespace exchange {
namespace movement_card_operation_test {

class MaterialMovement : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        Server().FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES "
                          "('S1', 'Стока едно', '1')");
    }
    std::string Query(const std::string& sql) {
        return Server().OpenFirm()->Db().QueryValue(sql).AsString();
    }
    // A goods line of warehouse 1 written at the given entry day and time.
    void Line(const char* table, const std::string& doc, const std::string& dataSch,
              const std::string& dataW, const std::string& timeW, double kolDt, double kolKt) {
        Server().FirmExec(std::string("INSERT INTO ") + table +
                          " (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, DataSch, DataW, "
                          "TimeW, SAR1, SAR2, SARN, NStat, KolDt, SumDt, KolKt, SumKt) VALUES "
                          "('304', '1', 'S1', 2025, 3, " +
                          doc + ", 888, '" + doc + "', '" + dataSch + "', '" + dataW + "', '" +
                          timeW + "', 1, 1, 1, 1, " + std::to_string(kolDt) + ", " +
                          std::to_string(kolDt * 2) + ", " + std::to_string(kolKt) + ", " +
                          std::to_string(kolKt * 2) + ")");
    }
    // The lines' documents and quantities, or the refusal's text.
    std::vector<std::string> Lines(bool byEntryDate, core::DateTime from, core::DateTime to,
                                   int kind = 2, const std::string& warehouse = "1") {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        std::vector<std::string> out;
        try {
            if (!common::ConnectedServer().MaterialMovementByGroup(
                    byEntryDate, from, to, kind, warehouse, "", stream, size, idx))
                return out;
        } catch (const std::exception& e) {
            return {e.what()};
        }
        std::unique_ptr<data::MemTable> rows;
        EXPECT_TRUE(data::StreamToClientDataSet(stream, rows, size, idx, true));
        for (rows->First(); !rows->Eof(); rows->Next())
            out.push_back(rows->FieldByName("NDoc").AsString() + " " +
                          core::DateToStr(rows->FieldByName("DataSch").AsDateTime()) + " " +
                          rows->FieldByName("MatName").AsString() + " " +
                          std::to_string(static_cast<int>(rows->FieldByName("KolDt").AsFloat())) +
                          "/" +
                          std::to_string(static_cast<int>(rows->FieldByName("KolKt").AsFloat())));
        return out;
    }
    static core::DateTime At(int d, int h, int m, int s = 0) {
        return core::DateTime(core::EncodeDate(2025, 3, d).value +
                              core::EncodeTime(h, m, s, 0).value);
    }
};

// A receipt of 10 moved into the archive by the daily processing, an issue of 4 left in the
// day's array: two lines, in date order, each with its quantity.
TEST_P(MaterialMovement, BothArraysInWarehouseDateOrder) {
    std::string why;
    ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"304", "1", "S1"}, {"401", "", ""}, 20,
                                           10, "03.03.2025", &why))
        << why;
    ASSERT_TRUE(common::ConnectedServer().NatrupDayToArh(true));
    ASSERT_TRUE(common::ConnectedServer().NatrupDayToArh(true));
    ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"702", "", ""}, {"304", "1", "S1"}, 8, 4,
                                           "10.03.2025", &why))
        << why;
    const auto lines = Lines(false, At(1, 0, 0), At(31, 0, 0));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("03.03.2025 Стока едно 10/0"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("10.03.2025 Стока едно 0/4"), std::string::npos) << lines[1];
    EXPECT_EQ(Query("SELECT count(*) FROM DbSysA.S_MST_A WHERE An2 = 'S1'"), "1");
    // Another warehouse, or materials instead of goods: nothing.
    EXPECT_EQ(Lines(false, At(1, 0, 0), At(31, 0, 0), 2, "2"), std::vector<std::string>{});
    EXPECT_EQ(Lines(false, At(1, 0, 0), At(31, 0, 0), 1), std::vector<std::string>{});
}

// Two equal lines, one in each array, both count.
TEST_P(MaterialMovement, EqualLinesOfTheTwoArraysBothCount) {
    Line("DbSysD.S_MST_D", "7", "2025-03-05", "2025-03-05", "10:00:00", 3, 0);
    Line("DbSysA.S_MST_A", "7", "2025-03-05", "2025-03-05", "10:00:00", 3, 0);
    EXPECT_EQ(
        Lines(false, At(1, 0, 0), At(31, 0, 0)),
        (std::vector<std::string>{"7 05.03.2025 Стока едно 3/0", "7 05.03.2025 Стока едно 3/0"}));
}

// By entry date the period runs from its first second to its last, in both arrays; by
// accounting date the times do not count.
TEST_P(MaterialMovement, TheEntryDatePeriodToTheSecond) {
    Line("DbSysD.S_MST_D", "1", "2025-02-28", "2025-03-01", "07:59:59", 1, 0);
    Line("DbSysD.S_MST_D", "2", "2025-03-01", "2025-03-01", "08:00:00", 2, 0);
    Line("DbSysA.S_MST_A", "3", "2025-03-31", "2025-03-31", "17:00:00", 3, 0);
    Line("DbSysA.S_MST_A", "4", "2025-03-31", "2025-03-31", "17:00:01", 4, 0);
    Line("DbSysA.S_MST_A", "5", "2025-03-15", "2025-02-27", "12:00:00", 5, 0);
    struct Case {
        bool ByEntryDate;
        core::DateTime From, To;
        std::vector<std::string> Docs;
    };
    const Case cases[] = {
        {true, At(1, 8, 0), At(31, 17, 0), {"2", "3"}},
        {true, At(1, 7, 0), At(31, 23, 59, 59), {"1", "2", "3", "4"}},
        {false, At(1, 8, 0), At(31, 8, 0), {"2", "5", "3", "4"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> docs;
        for (const std::string& l : Lines(c.ByEntryDate, c.From, c.To))
            docs.push_back(l.substr(0, l.find(' ')));
        EXPECT_EQ(docs, c.Docs) << (c.ByEntryDate ? "by entry date" : "by accounting date");
    }
}

// A kind whose accounts are all gone is said, not a failing statement.
TEST_P(MaterialMovement, AKindWithoutAccountsIsSaid) {
    Server().FirmExec("DELETE FROM DBKont.ForGroup30 WHERE Kind = 'GP'");
    EXPECT_EQ(Lines(false, At(1, 0, 0), At(31, 0, 0), 3),
              std::vector<std::string>{"Няма сметки за вида в ForGroup30"});
}

// Absent: added; present: kept unless the card was edited, then renamed; no number: nothing.
TEST_P(MaterialMovement, TheCustomersWarehouse) {
    auto& server = common::ConnectedServer();
    const auto row = [this](const std::string& id) {
        return Query("SELECT Text_Text || '/' || COALESCE(MOL, '') FROM DBKart.Skld "
                     "WHERE Id = '" +
                     id + "'");
    };
    EXPECT_TRUE(server.CreateWarehouseForCustomer("5001", "Клиент О'Нийл", "3", false));
    EXPECT_EQ(row("5001"), "Клиент О'Нийл/3");
    EXPECT_FALSE(server.CreateWarehouseForCustomer("5001", "Друг", "4", false));
    EXPECT_EQ(row("5001"), "Клиент О'Нийл/3");
    EXPECT_TRUE(server.CreateWarehouseForCustomer("5001", "Нов клиент", "4", true));
    EXPECT_EQ(row("5001"), "Нов клиент/4");
    EXPECT_FALSE(server.CreateWarehouseForCustomer("  ", "Празен", "", true));
    EXPECT_EQ(Query("SELECT count(*) FROM DBKart.Skld WHERE Text_Text = 'Празен'"), "0");
}

PELVA_BOTH_MODES(MaterialMovement);

} // namespace movement_card_operation_test
} // namespace exchange
