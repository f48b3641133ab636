// The monthly production transfer 5520 as the server answers it in both modes: one mirror per
// record of the month on the settings' production account, the group replaced on a second run,
// and the refusals that leave the month as it was.
#include <gtest/gtest.h>

#include <string>

#include "analysis/trade/posting/MonthlyTransfer5520.h"
#include "platform/core/Error.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace analysis {
namespace monthly_transfer_5520_test {

class Transfer5520Modes : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, TextInf, SmDt, DtAn1, "
            "DtAn2, DtAn3, DtAn4, DtAn5, KolDt, SumDt, SmKt, KtAn1, KtAn2, KtAn3, KtAn4, KtAn5, "
            "KolKt, SumKt) VALUES "
            "(2024, 3, '5520', '10', 1, 'Гориво', '3041', '5', '6', '7', '8', '9', 10, 250, "
            "'3021', '21', '17', '23', '24', '25', 10, 250),"
            "(2024, 3, '5520', '20', 1, 'Друго', '6021', '1', '', '', '', '', 0, 12.5, '401', "
            "'K1', '', '', '', '', 0, 12.5),"
            "(2024, 3, '5520', '50', 1, 'Старо', '9999', '', '', '', '', '', 1, 1, '9998', '', "
            "'', '', '', '', 1, 1),"
            "(2024, 4, '5520', '10', 1, 'Април', '3041', '', '', '', '', '', 3, 3, '3021', '', "
            "'', '', '', '', 3, 3),"
            "(2024, 3, '1234', '10', 1, 'Чуждо', '3041', '', '', '', '', '', 4, 4, '3021', '', "
            "'', '', '', '', 4, 4)");
    }
    void Settings(const std::string& an3) {
        Exec("DELETE FROM DBSys.VTransNastr; INSERT INTO DBSys.VTransNastr (Nom, SM, UseAn, An1, "
             "An2, An3, An4, An5) VALUES (1, '611', 'Kt', '2', 'Reset', '" +
             an3 + "', 'Reset', '1')");
    }
    // The month's group "50" of kind 5520, one "NStat SmDt/DtAn1..5 KolDt SumDt SmKt/KtAn1..5
    // KolKt SumKt TextInf" a record.
    std::string Mirrors(int month = 3) {
        return Value("SELECT group_concat(r, '; ') FROM (SELECT NStat || ' ' || SmDt || '/' || "
                     "DtAn1 || '/' || DtAn2 || '/' || DtAn3 || '/' || DtAn4 || '/' || DtAn5 || "
                     "' ' || KolDt || ' ' || SumDt || ' ' || SmKt || '/' || KtAn1 || '/' || "
                     "KtAn2 || '/' || KtAn3 || '/' || KtAn4 || '/' || KtAn5 || ' ' || KolKt || "
                     "' ' || SumKt || ' ' || TextInf AS r FROM DBSys.MesO WHERE Godina = 2024 "
                     "AND Mesec = ?1 AND NInf = '5520' AND GroupInf = '50' ORDER BY NStat)",
                     {data::Value(month)})
            .AsString();
    }
    // The refusal's text, empty when the call went through.
    std::string Refusal(int year, int month) {
        try {
            EXPECT_TRUE(Ws().Proxy().ObraDerkuvista(year, month, kTransferInfo));
        } catch (const core::Error& e) {
            return e.what();
        }
        return "";
    }
};

TEST_P(Transfer5520Modes, MirrorsEachRecordOnceAndReplacesTheGroupOnASecondRun) {
    Settings("Reset");
    const std::string expected =
        "1 6111/17/0/0/0/21 10.0 250.0 3041/5/6/7/8/9 10.0 250.0 Производство; "
        "2 6111//0/0/0/K1 0.0 12.5 6021/1//// 0.0 12.5 Производство";
    ASSERT_EQ(Refusal(2024, 3), "");
    EXPECT_EQ(Mirrors(), expected);
    ASSERT_EQ(Refusal(2024, 3), "");
    EXPECT_EQ(Mirrors(), expected);
    // Other months and kinds are not touched.
    EXPECT_EQ(Mirrors(4), "");
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.MesO WHERE NInf = '1234'").AsLargeInt(), 1);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.MesO WHERE Godina = 2024 AND Mesec = 3 AND NInf = "
                    "'5520' AND GroupInf <> '50'")
                  .AsLargeInt(),
              2);
}

TEST_P(Transfer5520Modes, TakesTheDebitLevelsWhateverTheCaseOfTheSide) {
    Exec("INSERT INTO DBSys.VTransNastr (Nom, SM, UseAn, An1, An2, An3, An4, An5) VALUES (1, "
         "'611', 'DT', '5', '4', '3', '2', '1')");
    ASSERT_EQ(Refusal(2024, 3), "");
    EXPECT_EQ(Mirrors().substr(0, 19), "1 6111/9/8/7/6/5 10");
}

TEST_P(Transfer5520Modes, RefusalsLeaveTheMonthAsItWas) {
    const std::string before = Mirrors();
    ASSERT_EQ(before, "1 9999///// 1.0 1.0 9998///// 1.0 1.0 Старо");
    // No settings row, an empty level, a level that names no field, a month or year outside.
    EXPECT_EQ(Refusal(2024, 3), kTransferNoSettings);
    Settings("");
    EXPECT_EQ(Refusal(2024, 3), kTransferNoSettings);
    Settings("7");
    EXPECT_EQ(Refusal(2024, 3), std::string(kTransferBadSettings) + ": Ан3 \"7\"");
    Settings("Reset");
    EXPECT_EQ(Refusal(2024, 13), kTransferBadMonth);
    EXPECT_EQ(Refusal(0, 3), kTransferBadMonth);
    EXPECT_EQ(Mirrors(), before);
}

// A user with another right of the menu only.
class Transfer5520Rights : public Transfer5520Modes {
protected:
    void Prepare(testkit::TestServer& server) override {
        Transfer5520Modes::Prepare(server);
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 2, 360, 555)");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234"}; }
};

TEST_P(Transfer5520Rights, NeedsTheRightOfTheFeature) {
    Settings("Reset");
    EXPECT_EQ(Refusal(2024, 3), kTransferNoRight);
    EXPECT_EQ(Mirrors(), "1 9999///// 1.0 1.0 9998///// 1.0 1.0 Старо");
}

PELVA_BOTH_MODES(Transfer5520Modes);
PELVA_BOTH_MODES(Transfer5520Rights);

} // namespace monthly_transfer_5520_test
} // namespace analysis
