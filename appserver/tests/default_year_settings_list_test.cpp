// The session user's default year on the server, and the firm's settings as a list of lines
// that the settings window loads, on both roads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/StreamLoaders.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace default_year_settings_list_test {

class DefaultYearAndSettings : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 802, 855);"
                        "INSERT INTO DBPelva.Prava VALUES (13, 2, 850, 817);"
                        "DELETE FROM DBSys.ASYS;"
                        "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                        "(2, 890, 800, 1, 'False');"
                        "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                        "(1, 99, 12, 1, 'TForm855');"
                        "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                        "(1, 99, 12, 2, 'друго');"
                        "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
                        "(1, 2, 3, 4, NULL);");
        server.AddUser(13, "Мария Иванова", "y5678", false, {appserver::kDemoFirmId}, false);
    }
    // The default year of every session of the user.
    int YearOf(int user) {
        for (const auto& s : Server().Server().Sessions().List())
            if (s.User.UserId == user)
                return s.Year;
        return -1;
    }
    std::vector<std::string> Settings(bool full) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        EXPECT_TRUE(Ws().Proxy().GetASYSAsStringList(stream, size, full));
        std::vector<std::string> lines;
        EXPECT_TRUE(data::StreamToStrings(stream, lines, true, size));
        return lines;
    }
};

TEST_P(DefaultYearAndSettings, TheHolderOfThePeriodRightSetsTheYear) {
    Relogin({12, "x1234", appserver::kDemoFirmId});
    EXPECT_TRUE(Ws().Proxy().SetDefaultYear(2024));
    EXPECT_EQ(YearOf(12), 2024);
    for (const int year : {0, -1, 1899, 10000}) {
        EXPECT_FALSE(Ws().Proxy().SetDefaultYear(year)) << year;
        EXPECT_EQ(YearOf(12), 2024);
    }
}

TEST_P(DefaultYearAndSettings, AUserWithoutThePeriodRightIsRefused) {
    Relogin({13, "y5678", appserver::kDemoFirmId});
    EXPECT_FALSE(Ws().Proxy().SetDefaultYear(2024));
    EXPECT_EQ(YearOf(13), 0);
}

TEST_P(DefaultYearAndSettings, TheSettingsComeAsKeyEqualsValueLines) {
    using ::testing::Contains;
    using ::testing::Not;
    const auto some = Settings(false);
    EXPECT_THAT(some, Contains("2.890.800.1=False"));
    EXPECT_THAT(some, Contains("1.99.12.2=друго"));
    EXPECT_THAT(some, Contains("1.2.3.4="));
    EXPECT_THAT(some, Not(Contains("1.99.12.1=TForm855"))); // the list of open windows
    const auto all = Settings(true);
    EXPECT_THAT(all, Contains("1.99.12.1=TForm855"));
    EXPECT_EQ(all.size(), some.size() + 1);
}

PELVA_BOTH_MODES(DefaultYearAndSettings);

} // namespace default_year_settings_list_test
