// The order windows on both roads: the correction of an order's header with its date checks,
// the closed-order warning and a refused save that keeps the window; the reversal and deletion
// of customer orders with the typed numbers and the right the server checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Settings.h"
#include "contracts/OrderNumberList.h"
#include "contracts/TStornoZaiavki.h"
#include "contracts/TZaiavkaNewEdit_Frm.h"
#include "contracts/posting/tests/OrderTest.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/ui/Keys.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"
#include "testing/SaveRefusal.h"
#include "testing/day/TestDay.h"

namespace contracts {
namespace order_windows_test {

TEST(OrderNumberList, CommasAndRangesWithinTheirBounds) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ParseOrderNumbers("7-9,12"), (V{"7", "8", "9", "12"}));
    EXPECT_EQ(ParseOrderNumbers("3-5, 9"), (V{"3", "4", "5", "9"}));
    EXPECT_EQ(ParseOrderNumbers("5-3"), V{});
    EXPECT_EQ(ParseOrderNumbers(" 0000000044 "), V{"0000000044"});
    EXPECT_EQ(ParseOrderNumbers("1-10000")->size(), 10000u);
    for (const char* bad : {"1-99999999999", "1-10001", "a-3", "3-", "1-5000,6000-12000"})
        EXPECT_FALSE(ParseOrderNumbers(bad).has_value()) << bad;
}

class OrderWindows : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        StoreTestOrders(s);
        // Customer 1 delivers to two subdivisions; another customer's is not offered.
        s.FirmExec("INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text, City, Addr, FAddr, Tel)"
                   " VALUES ('1', '2', 'Склад Пловдив', 'Пловдив', 'ул. Втора 2', 'ул. Втора 2',"
                   " '032 1'), ('1', '3', 'Склад Русе', 'Русе', 'ул. Трета 3', '', ''),"
                   " ('5', '4', 'Чужд склад', 'Варна', '', '', ''),"
                   " ('О''1', '7', 'Склад Бургас', 'Бургас', '', '', '')");
        // Order 13 of customer 6, who has no subdivisions.
        testkit::StoreCustomerOrder(s, "13", "6", core::EncodeDate(2024, 5, 3), {});
        // Order 14 of a customer whose code holds an apostrophe.
        testkit::StoreCustomerOrder(s, "14", "О'1", core::EncodeDate(2024, 5, 3), {});
    }

    // The correction window of feature 612 with order 4411 typed and loaded.
    auto OpenOrder4411() {
        auto w = ui::MakeForm<TZaiavkaNewEdit_Frm>();
        w->RNED = kCustomerOrderCorrectionNed;
        w->Init();
        driver_.SetText(w->ZNum, "4411");
        driver_.Focus(w->Note);
        return w;
    }
    std::string Register(const char* column) {
        return Value(std::string("SELECT COALESCE(") + column +
                     ", '-') FROM DBSys.F_Zaiavki WHERE NDoc = '4411'")
            .AsString();
    }
};

TEST_P(OrderWindows, TheCorrectionChecksItsDatesAndWritesTheOrder) {
    auto w = OpenOrder4411();
    EXPECT_EQ(w->FNED(), kCustomerOrderNed);
    EXPECT_TRUE(w->ZNum.ReadOnly());
    EXPECT_EQ(w->ExpeditionDate.Text(), "10.05.2024");
    EXPECT_EQ(w->DlvDate.Text(), "12.05.2024");
    EXPECT_EQ(w->OrgAddres.Text(), "ул. Първа 1");
    EXPECT_EQ(w->Masiv(), "D");

    driver_.SetText(w->NewExpedition, "14.05.2024");
    driver_.SetText(w->NewDlvDate, "13.05.2024");
    driver_.Click(w->SaveBtn);
    EXPECT_EQ(driver_.LastMessage(), "Моля, попълнете полето за да продължите!");
    EXPECT_EQ(w->ActiveControl(), &w->Note);
    driver_.SetText(w->Note, "клиентът отложи");
    driver_.Click(w->SaveBtn);
    EXPECT_EQ(driver_.LastMessage(), "Некоректно въведена дата");
    EXPECT_EQ(w->ActiveControl(), &w->NewExpedition);
    EXPECT_EQ(Register("ExpDate"), "-");

    driver_.SetText(w->NewDlvDate, "16.05.2024");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(w->SaveBtn);
    EXPECT_EQ(Register("ExpDate"), "2024-05-14");
    EXPECT_EQ(Register("DeliveryDate"), "2024-05-16");
    EXPECT_EQ(
        Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 612 AND NDoc = '4411'").AsInteger(),
        1);
    EXPECT_FALSE(w->Visible());
}

TEST_P(OrderWindows, TheSubdivisionListOffersTheCustomersAndItsCityBecomesTheRemark) {
    auto w = OpenOrder4411();
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "KF", offered, data::Value("2"));
    driver_.DblClick(w->NEW_PodID);
    EXPECT_EQ(offered, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(w->NEW_PodID.Text(), "2");
    EXPECT_EQ(w->New_PodName.Text(), "Склад Пловдив");
    EXPECT_EQ(w->NewAddres.Text(), "ул. Втора 2");
    // Setting 4051 off: the remark is left as it was.
    EXPECT_EQ(w->Remark.Text(), "");

    common::WriteBoolSetting(1, 703, 789, 4051, true);
    testkit::AnswerPickList(driver_, "KF", offered, data::Value("3"));
    driver_.DblClick(w->NEW_PodID);
    EXPECT_EQ(w->NEW_PodID.Text(), "3");
    EXPECT_EQ(w->New_PodName.Text(), "Склад Русе");
    EXPECT_EQ(w->Remark.Text(), "Русе");
}

// The customer's code goes into the list's filter as one text, apostrophe and all.
TEST_P(OrderWindows, ACustomerCodeWithAnApostropheListsItsOwnSubdivisions) {
    auto w = ui::MakeForm<TZaiavkaNewEdit_Frm>();
    w->RNED = kCustomerOrderCorrectionNed;
    w->Init();
    driver_.SetText(w->ZNum, "14");
    driver_.Focus(w->Note);
    ASSERT_TRUE(w->NEW_PodID.Visible()) << driver_.LastMessage();
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "KF", offered, data::Value("7"));
    driver_.DblClick(w->NEW_PodID);
    EXPECT_EQ(offered, std::vector<std::string>{"7"});
    EXPECT_EQ(w->New_PodName.Text(), "Склад Бургас");
}

TEST_P(OrderWindows, WithoutSubdivisionsTheirRowsLeaveNoGap) {
    auto withPods = OpenOrder4411();
    EXPECT_TRUE(withPods->NEW_PodID.Visible());
    EXPECT_GT(withPods->Note.Top(), withPods->NEW_PodID.Top());
    const int gap = withPods->Note.Top() - withPods->NewAddres.Top();

    auto w = ui::MakeForm<TZaiavkaNewEdit_Frm>();
    w->RNED = kCustomerOrderCorrectionNed;
    w->Init();
    driver_.SetText(w->ZNum, "13");
    driver_.Focus(w->Note);
    ASSERT_TRUE(w->ZNum.ReadOnly());
    EXPECT_FALSE(w->NEW_PodID.Visible());
    // The reason sits right under the new address, and the window is shorter by the two rows.
    EXPECT_LT(w->Note.Top() - w->NewAddres.Top(), gap);
    EXPECT_EQ(w->Note.Top() - w->NewAddres.Top(), w->NewAddres.Top() - w->OrgAddres.Top());
    EXPECT_LT(w->Height(), withPods->Height());
}

TEST_P(OrderWindows, PlusPutsTodayAndMinusTheOriginalDate) {
    auto w = OpenOrder4411();
    driver_.SetText(w->NewDlvDate, "");
    driver_.Focus(w->NewDlvDate);
    driver_.TypeText(*w, "-");
    EXPECT_EQ(w->NewDlvDate.Text(), "12.05.2024");
    driver_.Focus(w->NewExpedition);
    driver_.TypeText(*w, "+");
    EXPECT_EQ(w->NewExpedition.Text(), core::FormatDateTime("dd.mm.yyyy", testkit::Now()));
}

TEST_P(OrderWindows, ARefusedSaveKeepsTheWindowAndItsEdits) {
    auto w = OpenOrder4411();
    driver_.SetText(w->NewExpedition, "14.05.2024");
    driver_.SetText(w->NewDlvDate, "16.05.2024");
    driver_.SetText(w->Note, "клиентът отложи");
    // The order is gone by the time the correction is saved.
    Exec("DELETE FROM DBSys.F_Zaiavki WHERE NDoc = '4411'");
    std::string reported;
    testkit::AnswerRefusal(driver_, reported);
    driver_.Click(w->SaveBtn);
    EXPECT_TRUE(reported.starts_with("Документът не е записан!\r\n")) << reported;
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->NewDlvDate.Text(), "16.05.2024");
    EXPECT_EQ(w->Note.Text(), "клиентът отложи");
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 612").AsInteger(), 0);
}

TEST_P(OrderWindows, AClosedOrderAsksBeforeItIsCorrected) {
    Exec("UPDATE DBSys.F_Zaiavki SET ZState = 1, ZState_RDT = '2024-05-11' WHERE NDoc = '4411'");
    std::string asked;
    driver_.OnModal("MessageForm", [&](ui::Form& f) {
        asked = driver_.LastMessage();
        driver_.PressButton("No")(f);
    });
    auto w = OpenOrder4411();
    EXPECT_EQ(asked, "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n\r\nИзбраната "
                     "заявка е ЗАТВОРЕНА/ПРИКЛЮЧЕНА на 11.05.2024 г.\r\n\r\nЖелаете ли да "
                     "продължите въпреки това?");
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(w->OrderClosing.Checked());
}

TEST_P(OrderWindows, AnUnknownNumberIsReportedAndKeepsTheFocus) {
    auto w = ui::MakeForm<TZaiavkaNewEdit_Frm>();
    w->RNED = kCustomerOrderCorrectionNed;
    w->Init();
    driver_.SetText(w->ZNum, "999");
    driver_.Focus(w->Note);
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ с номер  999");
    EXPECT_FALSE(w->ZNum.ReadOnly());
    EXPECT_EQ(w->ActiveControl(), &w->ZNum);
}

TEST_P(OrderWindows, TheReversalReportsTheMissingOrdersAndNoSuccess) {
    auto w = ui::MakeForm<TStornoZaiavki>();
    w->Show();
    EXPECT_TRUE(w->BitBtn1.Enabled());
    std::vector<std::string> shown;
    for (int i = 0; i < 2; ++i)
        driver_.OnModal("MessageForm", [&](ui::Form& f) {
            shown.push_back(driver_.LastMessage());
            driver_.PressButton("OK")(f);
        });
    driver_.SetText(w->Nums, "7-9,12");
    driver_.Click(w->BitBtn1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Не е намерена заявка с № 8"}));
    EXPECT_EQ(
        Value("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc IN ('7', '9', '12')").AsInteger(),
        0);
    EXPECT_EQ(w->Nums.Text(), "7-9,12");

    shown.clear();
    driver_.SetText(w->Nums, "1-99999999999");
    driver_.Click(w->BitBtn1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Невалиден интервал от номера!"}));
}

TEST_P(OrderWindows, WithTheArchiveNoteAnOrderNotConfirmedIsSkipped) {
    auto w = ui::MakeForm<TStornoZaiavki>();
    w->Show();
    driver_.SetText(w->Nums, "7,9");
    driver_.Click(w->StopBox);
    std::vector<std::string> asked;
    driver_.OnModal("MessageForm", [&](ui::Form& f) {
        asked.push_back(driver_.LastMessage());
        driver_.PressButton("OK")(f);
    });
    driver_.OnModal("MessageForm", [&](ui::Form& f) {
        asked.push_back(driver_.LastMessage());
        f.Close();
    });
    driver_.Click(w->BitBtn1);
    EXPECT_EQ(asked, (std::vector<std::string>{"Запишете Арх.№ на сторното!!!\n\r за заявка № 7",
                                               "Запишете Арх.№ на сторното!!!\n\r за заявка № 9"}));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '7'").AsInteger(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '9'").AsInteger(), 1);
    EXPECT_EQ(w->Nums.Text(), "7,9"); // not every order reversed: no success
}

TEST_P(OrderWindows, EveryOrderReversedEndsWithSuccess) {
    auto w = ui::MakeForm<TStornoZaiavki>();
    w->Show();
    driver_.SetText(w->Nums, "7,9");
    std::vector<std::string> shown;
    driver_.OnModal("MessageForm", [&](ui::Form& f) {
        shown.push_back(driver_.LastMessage());
        driver_.PressButton("OK")(f);
    });
    driver_.Click(w->BitBtn1);
    EXPECT_EQ(shown, (std::vector<std::string>{"Сторното приключи успешно!!!"}));
    EXPECT_EQ(w->Nums.Text(), "");
}

TEST_P(OrderWindows, WithoutTheRightTheServerRefusesWhateverTheLocalSettingSays) {
    // The workstation's own list of who may reverse names user 12.
    common::SetNastrLocalTable(55, 55, 55, 55, "12");
    Relogin({12, "x1234"});
    ASSERT_EQ(common::GetNastrLocal(55, 55, 55, 55), "12");
    std::vector<std::string> shown;
    const auto answer = [&](ui::Form& f) {
        shown.push_back(driver_.LastMessage());
        driver_.PressButton("OK")(f);
    };
    driver_.OnModal("MessageForm", answer);
    auto w = ui::MakeForm<TStornoZaiavki>();
    EXPECT_FALSE(w->BitBtn1.Enabled());
    // Asked anyway, the server refuses it the same.
    driver_.OnModal("MessageForm", answer);
    driver_.SetText(w->Nums, "7");
    w->BitBtn1Click();
    EXPECT_EQ(shown, (std::vector<std::string>{"Нямате необходимите права за операция сторно!!!",
                                               "Нямате необходимите права за операция сторно!!!"}));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '7'").AsInteger(), 1);
}

TEST_P(OrderWindows, DeletionAsksAndTakesTheOrderWithItsDocument) {
    auto w = ui::MakeForm<TStornoZaiavki>();
    w->Show();
    driver_.SetText(w->Nums, "7");
    std::string asked;
    driver_.OnModal("MessageForm", [&](ui::Form& f) {
        asked = driver_.LastMessage();
        driver_.PressButton("Yes")(f);
    });
    driver_.Click(w->BitBtn3);
    EXPECT_EQ(asked, "Сигурни ли сте, че желаете изтриване на заявки 7?");
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_Zaiavki WHERE NDoc = '7'").AsInteger(), 0);
    EXPECT_EQ(
        Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 610 AND NDoc = '7'").AsInteger(),
        0);
}

PELVA_BOTH_MODES(OrderWindows);

} // namespace order_windows_test
} // namespace contracts
