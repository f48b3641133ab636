// The daily processing and the year closing through the server on both roads: a day posted,
// copied, added into the archive and carried into the next year with its VAT periods; the day's
// state as the server reads it; refused without the rights.
#include <gtest/gtest.h>

#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace day_and_year_closing_test {

class DayAndYearClosing : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 802, 855);"
                        "UPDATE DBSys.DayState SET State = '800';"
                        "INSERT INTO DbSysD.S_OV_D (Godina, Smetka, BelS, DtM12) VALUES "
                        "(2023, '411', 0, 120);"
                        "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, BelS, DtM12) VALUES "
                        "(2023, '411', 'K1', 0, 120);");
    }
    std::string State() { return Value("SELECT State FROM DBSys.DayState").AsString(); }
};

TEST_P(DayAndYearClosing, TheDayGoesIntoTheArchiveAndTheYearIntoTheNext) {
    EXPECT_FALSE(Ws().Proxy().EndYear(2023)); // the day is not processed yet
    EXPECT_EQ(Ws().Proxy().GetDayState(), 800);
    EXPECT_TRUE(Ws().Proxy().NatrupDayToArh(true));
    EXPECT_EQ(State(), "801");
    EXPECT_EQ(Ws().Proxy().GetDayState(), 801);
    EXPECT_TRUE(Ws().Proxy().NatrupDayToArh(true));
    EXPECT_EQ(State(), "809");
    EXPECT_EQ(Ws().Proxy().GetDayState(), 809);
    EXPECT_EQ(Number("SELECT DtM12 FROM DbSysA.S_OV_A WHERE Godina = 2023 AND Smetka = '411'"),
              120);
    EXPECT_EQ(Number("SELECT count(*) FROM DbSysD.S_OV_D"), 0);
    EXPECT_FALSE(Ws().Proxy().NatrupDayToArh(true)); // nothing left to do
    EXPECT_TRUE(Ws().Proxy().EndYear(2023));
    EXPECT_EQ(Number("SELECT DtNach FROM DbSysA.S_AMS_A WHERE Godina = 2024 AND An1 = 'K1'"), 120);
    // The new year and the one after it have their VAT periods, from 1 January.
    for (int year : {2024, 2025})
        EXPECT_EQ(
            Number("SELECT count(*) FROM DBSys.DDS_Period WHERE PYear = " + std::to_string(year)),
            12)
            << year;
    EXPECT_EQ(Value("SELECT PStart || '/' || PFinish FROM DBSys.DDS_Period WHERE PYear = 2024 "
                    "AND PID = 1")
                  .AsString(),
              "2024-01-01/2024-01-31");
    EXPECT_EQ(Number("SELECT count(*) FROM DBSys.DDS_Period WHERE PYear = 2023"), 0);
}

// The state of a day that cannot be read is 0.
TEST_P(DayAndYearClosing, TheDayStateOfTheFirm) {
    Exec("UPDATE DBSys.DayState SET State = '810'");
    EXPECT_EQ(Ws().Proxy().GetDayState(), 810);
    Exec("UPDATE DBSys.DayState SET State = 'x'");
    EXPECT_EQ(Ws().Proxy().GetDayState(), 0);
}

TEST_P(DayAndYearClosing, AUserWithoutTheRightsIsRefusedWithNothingChanged) {
    Relogin({12, "x1234", appserver::kDemoFirmId});
    EXPECT_FALSE(Ws().Proxy().NatrupDayToArh(true));
    EXPECT_EQ(State(), "800");
    Exec("UPDATE DBSys.DayState SET State = '809'");
    EXPECT_FALSE(Ws().Proxy().EndYear(2023));
    EXPECT_EQ(Number("SELECT count(*) FROM DbSysA.S_AMS_A WHERE Godina = 2024"), 0);
}

PELVA_BOTH_MODES(DayAndYearClosing);

} // namespace day_and_year_closing_test
