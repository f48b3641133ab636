// The workstation list: the logins into the firm read from the server's log database, who may
// read them, and the menu's procedure from the date picker to the preview.
#include <gtest/gtest.h>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/WorkstationList.h"
#include "common/ServerAccess.h"
#include "common/TCalendar_Frm.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreviewModel.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace app {
namespace workstation_list_test {

class WorkstationList : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234");
        server.AddUser(13, "Мария Иванова", "y5678", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (13, 4, 802, 855)");
    }
    void TearDown() override {
        report::SetPreviewWindowFactory(nullptr);
        FirmModes::TearDown();
    }
    // The driver's clock: every login of the test is on this day.
    static core::DateTime Today() { return core::EncodeDate(2019, 6, 5); }
};

TEST_P(WorkstationList, ListsEachWorkstationWithItsUsersSinceTheDay) {
    const std::string machine = Ws().Module().LocalMachineID;
    Relogin({12, "x1234"});
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(ReadWorkstations(Today(), rows));
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_EQ(rows->FieldByName("Machine_ID").AsString(), machine);
    EXPECT_EQ(rows->FieldByName("Last_Seen").AsString(), "05.06.2019 12:00");
    const std::string users = rows->FieldByName("Used_By").AsString();
    EXPECT_TRUE(users == "1,12" || users == "12,1") << users;

    ASSERT_TRUE(ReadWorkstations(core::IncDay(Today()), rows));
    EXPECT_EQ(rows->RecordCount(), 0);
}

// Only the logins are there to read (not the server's own session log), only for reading, and
// only for the holder of the list's right; the other reads of the database go on as before.
TEST_P(WorkstationList, OnlyTheHolderOfTheRightReadsTheLog) {
    std::unique_ptr<data::MemTable> rows;
    EXPECT_FALSE(common::ServerSqlTable("SELECT * FROM SessionLog", {}, 3, rows));
    EXPECT_FALSE(common::ServerSqlTable("DELETE FROM USERACTIONS_LOG", {}, 3, rows));
    EXPECT_FALSE(common::ServerSqlTable("SELECT * FROM USERACTIONS_LOG", {}, 1, rows));
    ASSERT_TRUE(common::ServerSqlTable("SELECT count(*) FROM USERACTIONS_LOG", {}, 3, rows));
    EXPECT_EQ(rows->Fields(0).AsInteger(), 1);
    std::string machine;
    ASSERT_TRUE(Ws().Proxy().GetSQLResultFields("SELECT Machine_ID FROM USERACTIONS_LOG",
                                                "Machine_ID", machine, 3));
    EXPECT_EQ(machine, Ws().Module().LocalMachineID);
    ASSERT_TRUE(common::ServerSqlTable("SELECT count(*) FROM KARTMAS", {}, 3, rows));
    Relogin({13, "y5678"});
    EXPECT_FALSE(ReadWorkstations(Today(), rows));
}

TEST_P(WorkstationList, TheMenuRowAsksTheDayAndPreviewsTheList) {
    RegisterBuiltFeatures();
    std::shared_ptr<report::PreparedPages> pages;
    report::SetPreviewWindowFactory(
        [&](ui::Component&, report::PageSource& source) { pages = source.Prepared(); });
    driver_.OnModal("Calendar_Frm", [this](ui::Form& f) {
        auto& calendar = static_cast<common::TCalendar_Frm&>(f).Calendar;
        driver_.SelectDay(calendar, Today());
        driver_.SelectDay(calendar, Today());
    });
    OpenFeature(6, 999, 9991, "9991. Списък на работните станции");
    ASSERT_TRUE(pages);
    const std::string text = pages->PageText(0);
    EXPECT_NE(text.find("Списък работни станции"), std::string::npos);
    EXPECT_NE(text.find(Ws().Module().LocalMachineID), std::string::npos);
    EXPECT_NE(text.find("05.06.2019 12:00"), std::string::npos);

    // Closing the date picker asks nothing more.
    pages.reset();
    driver_.OnModal("Calendar_Frm", [](ui::Form& f) { f.SetModalResult(ui::mrCancel); });
    OpenFeature(6, 999, 9991, "9991. Списък на работните станции");
    EXPECT_FALSE(pages);
}

PELVA_BOTH_MODES(WorkstationList);

} // namespace workstation_list_test
} // namespace app
