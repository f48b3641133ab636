// The monthly procedures beside the VAT on both roads: the records of kind 150 from the sales
// rows of an account, the emptying of the monthly records guarded on the server, the cost-price
// processing that has no rule to run, and the order-number prompt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/TFormNumber.h"
#include "platform/core/Format.h"
#include "reporting/FixedCodeForms.h"
#include "reporting/TFormAcc.h"
#include "sales/posting/Invoice9721RowViews.h"
#include "testing/FirmModes.h"
#include "testing/YearMonthAnswers.h"
#include "vat/MonthlyProcedures.h"

namespace vat {
namespace vat_monthly_procedures_test {

namespace g = sales::invoice_9721_rows;

std::string GoodsSud(const std::string& material, const std::string& value,
                     const std::string& account, const std::string& analytic) {
    g::GoodsWriter w;
    w.SetMat_Usl(material).SetSumaText(value).SetSmetka_Pr(account).SetAn1_Pr(analytic);
    return w.Sud();
}

class MonthlyProcedures : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec(
            "INSERT INTO DBPelva.Prava VALUES (12, 2, 810, 608);"
            "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('5', 'Склад 5')");
    }
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "0.00";
        s.WorkYear = 2013;
        s.WorkMonth = 6;
    }
    void Row(const std::string& array, int sar1, int no, const std::string& sud) {
        Exec("INSERT INTO " + array +
             " (Godina, Mesec, NED, SAR1, SAR2, SARN, BelR, SUD) VALUES "
             "(2013, 6, 9721, " +
             std::to_string(sar1) + ", 0, " + std::to_string(no) + ", 22, '" + sud + "')");
    }
    // Runs the feature for June 2013, account 702, warehouse 5.
    void Run(bool answerDelete = false) {
        testkit::AnswerYearAndMonth(driver_, "2013", "6");
        // A blank account is asked again.
        for (const char* account : {"", "702"})
            driver_.OnModal("TFormAcc", [this, account](ui::Form& f) {
                auto& a = dynamic_cast<reporting::TFormAcc&>(f);
                driver_.SetText(a.Acc, account);
                driver_.Click(a.BitBtn1);
            });
        driver_.OnModal("TSkladForm", [this](ui::Form& f) {
            auto& w = dynamic_cast<reporting::TSkladForm&>(f);
            driver_.SetText(w.NSkladE, "5");
            driver_.Click(w.BitBtn1);
        });
        if (answerDelete)
            driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        BuildMesoInfo150("608. Създаване на информация вид 150");
    }
    std::vector<std::string> Stored() {
        std::vector<std::string> out;
        auto firm = Server().OpenFirm();
        auto q = firm->Db().Prepare(
            "SELECT NStat, SmDt, SmKt, KTAn1, KTAn2, SumKt FROM DBSys.MesO WHERE Godina = 2013 "
            "AND Mesec = 6 AND NInf = '150' ORDER BY NStat");
        while (q.Step())
            out.push_back(q.ColumnText(0) + " " + q.ColumnText(1) + "/" + q.ColumnText(2) + " " +
                          q.ColumnText(3) + "/" + q.ColumnText(4) + " " +
                          core::FormatFloat("0.00", q.ColumnDouble(5)));
        return out;
    }
};

TEST_P(MonthlyProcedures, BuildsKind150FromTheSalesRowsOfTheAccount) {
    Row("DbSysD.SYS_VR_D", 1, 2, GoodsSud("M1", "80", "702", "A1"));
    Row("DbSysD.SYS_VR_D", 1, 3, GoodsSud("M2", "50", "703", "A2"));
    Run();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Stored(),
              (std::vector<std::string>{"1 702/702 A1/0 -80.00", "2 702/702 5/M1 80.00"}));
    EXPECT_EQ(driver_.LastMessage(), "Обработката приключи успешно!\r\n Обща стойност:80.00");

    // Run again with another row of the archive: asked first, then only the new set stays.
    Row("DbSysA.SYS_VR_A", 7, 2, GoodsSud("M3", "20", "702", ""));
    Run(true);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Stored(),
              (std::vector<std::string>{"1 702/702 0/0 -20.00", "2 702/702 5/M3 20.00",
                                        "3 702/702 A1/0 -80.00", "4 702/702 5/M1 80.00"}));
    EXPECT_EQ(driver_.LastMessage(), "Обработката приключи успешно!\r\n Обща стойност:100.00");
}

TEST_P(MonthlyProcedures, EmptyingNeedsTheRightOnTheServer) {
    Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, SmKt) VALUES "
         "(2013, 6, '150', '1', 1, '702', '702')");
    driver_.OnModal("MessageForm", driver_.PressButton("Cancel"));
    EmptyMesoTable();
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO"), 1);

    // A user without the right of 2/810/990 is refused by the server.
    Relogin({12, "x1234"});
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    EmptyMesoTable();
    EXPECT_EQ(driver_.LastMessage(), "Нямате права за тази обработка!");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO"), 1);

    Relogin({});
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    EmptyMesoTable();
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBSys.MesO"), 0);
}

TEST_P(MonthlyProcedures, CostPriceProcessingSaysItIsNotBuilt) {
    driver_.OnModal("TFormGod", driver_.PressButton("OkBtn"));
    driver_.OnModal("TFormMes", driver_.PressButton("OkBtn"));
    RunCustomCostPriceProcessing();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Операцията не е изградена: липсва правило за нея.");
}

TEST_P(MonthlyProcedures, OrderNumberIsAskedUntilGivenOrCancelled) {
    int shown = 0;
    for (const char* number : {"", "17"})
        driver_.OnModal("TFormNumber", [&, number](ui::Form& f) {
            auto& n = dynamic_cast<common::TFormNumber&>(f);
            ++shown;
            EXPECT_EQ(n.TopL.Caption(), "Номер заявка");
            EXPECT_EQ(n.HLPInd, 1);
            EXPECT_EQ(n.ZHGod, 2013);
            driver_.SetText(n.NomT, number);
            driver_.Click(n.OkBtn);
        });
    AskOrderNumber();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(driver_.LastMessage(), "Не е въведен номер заявка");
    driver_.OnModal("TFormNumber", driver_.PressButton("ExitBtn"));
    AskOrderNumber();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(MonthlyProcedures);

} // namespace vat_monthly_procedures_test
} // namespace vat
