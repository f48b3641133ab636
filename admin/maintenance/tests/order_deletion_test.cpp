// The deletion of customer orders on both roads: all orders with the counter back to 0, the
// orders up to a year and month with their lines and posted documents, and the rights of each
// mode checked by the server.
#include <gtest/gtest.h>

#include <string>

#include "admin/maintenance/OrderDeletionRun.h"
#include "platform/core/DateTime.h"
#include "platform/ui/TestDriver.h"
#include "server/TServerMethods1Client.h"
#include "testing/CustomerOrders.h"
#include "testing/FirmModes.h"

namespace admin {
namespace order_deletion_test {

// Four orders are stored in the firm, deleted through the server proxy or through the feature's
// own windows, and the tables are then read back with SQL. Delete passes a mode and a numbers text
// to the server, while Count and Documents measure what is left. The figures in the tests (4, 3, 1
// and order 41) all follow from the orders stored in Prepare, so a change there has to be carried
// into every test.
class OrderDeletion : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // The dates sit around the end of March 2026: 33 on its last day must go, 41 a day later
        // must stay. Order 31 is from December 2025, so comparing months alone (12 against 3)
        // would wrongly keep it.
        const std::vector<testkit::OrderLineSpec> line{{"1", "1", "304", 2, 3, "бр"}};
        testkit::StoreCustomerOrder(server, "31", "1", core::EncodeDate(2025, 12, 9), line);
        testkit::StoreCustomerOrder(server, "32", "1", core::EncodeDate(2026, 3, 5), line);
        testkit::StoreCustomerOrder(server, "33", "1", core::EncodeDate(2026, 3, 31), line);
        testkit::StoreCustomerOrder(server, "41", "1", core::EncodeDate(2026, 4, 1), line);
        // Set to the highest order number, so that a reset to 0 can be told from a counter left
        // alone.
        server.FirmExec("UPDATE DBSys.Num_Zaiavki SET NUMFakt = 41");
    }
    long long Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
    // The posted documents of the orders still in F_Zaiavki plus those gone from it.
    long long Documents() {
        // The sum over both registers does not change when a document only moves between them; it
        // falls only when one is deleted.
        return Count("SELECT (SELECT COUNT(*) FROM DBSysA.Sys_Vd_A WHERE Ned = 610) + "
                     "(SELECT COUNT(*) FROM DBSysD.Sys_Vd_D WHERE Ned = 610)");
    }
    // The text in numbers depends on the mode: empty for 0, "year,month" for 1, an order number
    // for 3. The missing and failed lists are dropped here.
    bool Delete(int mode, const std::string& numbers, std::string& msg) {
        std::string missing, failed;
        return Ws().Proxy().DeleteOrders(mode, numbers, missing, failed, msg);
    }
};

TEST_P(OrderDeletion, UpToMarchKeepsAprilWithItsLinesAndDocument) {
    ASSERT_EQ(Documents(), 4);
    std::string msg;
    ASSERT_TRUE(Delete(1, "2026,3", msg)) << msg;
    EXPECT_EQ(msg, "Обработката завърши успешно!");
    EXPECT_EQ(Value("SELECT group_concat(NDoc) FROM DBSys.F_Zaiavki").AsString(), "41");
    // This count alone would also pass on an emptied table, hence the next one for the lines of
    // order 41.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.ZaiaveniKol WHERE NDoc <> '41'"), 0);
    EXPECT_GT(Count("SELECT COUNT(*) FROM DBSys.ZaiaveniKol WHERE NDoc = '41'"), 0);
    EXPECT_EQ(Documents(), 1);
    EXPECT_EQ(Count("SELECT NUMFakt FROM DBSys.Num_Zaiavki"), 41);
}

TEST_P(OrderDeletion, AllOrdersEmptyTheRegistersAndResetTheCounter) {
    std::string msg;
    ASSERT_TRUE(Delete(0, "", msg)) << msg;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.F_Zaiavki"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.ZaiaveniKol"), 0);
    EXPECT_EQ(Documents(), 0);
    EXPECT_EQ(Count("SELECT NUMFakt FROM DBSys.Num_Zaiavki"), 0);
    // A firm without orders ends the same way.
    ASSERT_TRUE(Delete(0, "", msg)) << msg;
    EXPECT_EQ(msg, "Обработката завърши успешно!");
}

TEST_P(OrderDeletion, AWrongYearOrMonthDeletesNothing) {
    // In turn: no month, month above 12, month below 1, a year that is no number, a wrong
    // separator, a third part.
    for (const char* numbers : {"2026", "2026,13", "2026,0", "x,3", "2026;3", "2026,3,1"}) {
        std::string msg;
        EXPECT_FALSE(Delete(1, numbers, msg)) << numbers;
        EXPECT_EQ(msg, std::string("Невалидна година или месец: ") + numbers);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.F_Zaiavki"), 4);
    EXPECT_EQ(Documents(), 4);
}

TEST_P(OrderDeletion, EachModeAsksItsOwnRight) {
    Server().AddUser(12, "Само 610", "x1234", false, {appserver::kDemoFirmId}, false);
    Exec("INSERT INTO DBPelva.Prava VALUES (12, 2, 810, 610)");
    Relogin({12, "x1234", appserver::kDemoFirmId});
    std::string msg;
    EXPECT_FALSE(Delete(0, "", msg));
    EXPECT_EQ(msg, "Нямате права за изтриване на заявки!");
    EXPECT_FALSE(Delete(3, "41", msg));
    // Neither refusal, of mode 0 or of mode 3, may have deleted an order.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.F_Zaiavki"), 4);
    // Only order 31 falls in or before December 2025, so 3 of 4 remain.
    ASSERT_TRUE(Delete(1, "2025,12", msg)) << msg;
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DBSys.F_Zaiavki"), 3);
}

TEST_P(OrderDeletion, Feature610AsksTheYearAndMonthWithBack) {
    const auto year = [&](const char* text) {
        // The handler runs after this lambda has returned, so text is captured by value; a
        // reference to the parameter would dangle.
        driver_.OnModal("TFormGod", [&, text](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), text);
            driver_.Click(*f.FindControl("OkBtn"));
        });
    };
    // Answers are queued in the order the windows appear, and before RunDeleteOrders opens the
    // first one.
    year("2025");
    driver_.OnModal("TFormMes", [&](ui::Form& f) { driver_.Click(*f.FindControl("BackBtn")); });
    year("2026");
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "3");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    RunDeleteOrders(1);
    // Nothing pending means that Back did ask the year again. Had 2025 been kept, March 2025 would
    // have matched none of the four orders.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    EXPECT_EQ(Value("SELECT group_concat(NDoc) FROM DBSys.F_Zaiavki").AsString(), "41");
}

PELVA_BOTH_MODES(OrderDeletion);

} // namespace order_deletion_test
} // namespace admin
