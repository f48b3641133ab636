// The period, date, VAT-period and month dialogs and their asking operations.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/ui/TestDriver.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormData.h"
#include "reporting/TFormPeriodi.h"
#include "testing/FirmModes.h"
#include "testing/ScopedSession.h"

namespace reporting {
namespace date_dialogs_test {

using ui::TestDriver;

class DateDialogs : public ::testing::Test {
protected:
    void SetUp() override {
        session.WorkYear = 2019;
        session.WorkMonth = 6;
    }
    testkit::ScopedSession session;
    TestDriver driver; // 05.06.2019 12:00
};

core::DateTime D(int y, int m, int d) {
    return core::EncodeDate(y, m, d);
}

TEST_F(DateDialogs, PeriodF1FillsTheWorkingYearToToday) {
    core::DateTime start{}, end{};
    driver.OnModal("TFormPeriodi", [&](ui::Form& f) {
        EXPECT_EQ(f.Width(), 347);
        EXPECT_EQ(f.Left(), 11);
        EXPECT_EQ(f.Top(), 111);
        driver.PressKey(f, ui::VK_F1);
        EXPECT_EQ(f.FindControl("Start")->Text(), "01.01.2019");
        EXPECT_EQ(f.FindControl("Fin")->Text(), "05.06.2019");
        driver.Click(*f.FindControl("BitBtn1"));
    });
    EXPECT_TRUE(AskPeriod(start, end, false, "За периода:"));
    EXPECT_EQ(start, D(2019, 1, 1));
    EXPECT_EQ(end, D(2019, 6, 5));
}

// Esc is "Назад" when it is on and "Изход" otherwise; no check of the empty period runs.
TEST_F(DateDialogs, PeriodEscIsBackWhenBackIsEnabledAndExitOtherwise) {
    core::DateTime start(1.0), end(2.0);
    driver.OnModal("TFormPeriodi", driver.PressKey(ui::VK_ESCAPE));
    EXPECT_EQ(AskPeriodStep(start, end, false, false, ""), kStepExit);
    EXPECT_TRUE(driver.Messages().empty()) << driver.LastMessage();
    driver.OnModal("TFormPeriodi", driver.PressKey(ui::VK_ESCAPE));
    EXPECT_EQ(AskPeriodStep(start, end, true, false, ""), kStepBack);
    EXPECT_EQ(start.value, 1.0); // nothing written
    EXPECT_EQ(end.value, 2.0);
}

TEST_F(DateDialogs, PeriodRefusesAStartAfterTheEndAndMissingDates) {
    core::DateTime start{}, end{};
    driver.OnModal("TFormPeriodi", [&](ui::Form& f) {
        auto& fin = *f.FindControl("Fin");
        auto& ok = *f.FindControl("BitBtn1");
        driver.Click(ok); // nothing typed
        EXPECT_EQ(driver.LastMessage(), "Липсва начало на периода!");
        EXPECT_EQ(f.ActiveControl(), f.FindControl("Start"));
        driver.SetText(*f.FindControl("Start"), "10.03.2024");
        driver.SetText(fin, "01.03.2024");
        driver.Click(ok);
        EXPECT_EQ(driver.LastMessage(), "Невалиден период!");
        EXPECT_EQ(f.ActiveControl(), &fin);
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        driver.SetText(fin, "31.03.2024");
        driver.Click(ok);
    });
    EXPECT_TRUE(AskPeriod(start, end, false, ""));
    EXPECT_EQ(start, D(2024, 3, 10));
    EXPECT_EQ(end, D(2024, 3, 31));
}

TEST_F(DateDialogs, PeriodWithHoursRefusesAnIncompleteHour) {
    core::DateTime start(7.0), end(8.0);
    driver.OnModal("TPeriodEx_Frm", [&](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "PeriodEx_Frm");
        driver.SetText(*f.FindControl("Start"), "01.03.2024");
        driver.SetText(*f.FindControl("STH"), "08:3 ");
        driver.SetText(*f.FindControl("Fin"), "02.03.2024");
        driver.SetText(*f.FindControl("STHE"), "17:00");
        driver.Click(*f.FindControl("BitBtn1"));
        EXPECT_EQ(driver.LastMessage(), "Некоректно въведена дата");
        EXPECT_EQ(f.ActiveControl(), f.FindControl("STH"));
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        driver.SetText(*f.FindControl("STH"), "08:30");
        driver.Click(*f.FindControl("BitBtn1"));
    });
    EXPECT_TRUE(AskPeriod(start, end, true, ""));
    EXPECT_EQ(core::FormatDateTime("dd.mm.yyyy hh:nn", start), "01.03.2024 08:30");
    EXPECT_EQ(core::FormatDateTime("dd.mm.yyyy hh:nn", end), "02.03.2024 17:00");
}

TEST_F(DateDialogs, OneDateDialogPlusMissingDateAndButtons) {
    core::DateTime date{};
    driver.OnModal("TFormData", [&](ui::Form& f) {
        auto& data = static_cast<TFormData&>(f);
        EXPECT_FALSE(data.BackBtn.Visible());
        EXPECT_FALSE(data.btnStorno.Visible());
        driver.Click(data.BitBtn1);
        EXPECT_EQ(driver.LastMessage(), "Липсва дата!");
        EXPECT_EQ(f.ActiveControl(), &data.kasData);
        driver.TypeText(f, "+");
        EXPECT_EQ(data.kasData.Text(), "05.06.2019");
        EXPECT_EQ(f.ActiveControl(), &data.BitBtn1); // "+" moved on
        driver.Click(data.BitBtn1);
    });
    EXPECT_TRUE(AskDate(date));
    EXPECT_EQ(date, D(2019, 6, 5));

    driver.OnModal("TFormData", [&](ui::Form& f) {
        auto& data = static_cast<TFormData&>(f);
        EXPECT_TRUE(data.BackBtn.Visible());
        EXPECT_EQ(data.BitBtn1.Top(), data.btnStorno.Top()); // "ОК" moved up
        driver.SetText(data.kasData, "31.02.2019");
        driver.Click(data.BitBtn1);
        EXPECT_EQ(driver.LastMessage(), "Некоректно въведена дата");
        EXPECT_EQ(data.kasData.Text(), "");
        driver.Click(data.BackBtn);
    });
    EXPECT_EQ(AskDateStep(date, true), kStepBack);
    EXPECT_EQ(date, D(2019, 6, 5));

    std::string text;
    driver.OnModal("TFormData", [&](ui::Form& f) {
        auto& data = static_cast<TFormData&>(f);
        EXPECT_TRUE(data.btnStorno.Visible());
        EXPECT_EQ(data.TextL.Caption(), "Сч.дата");
        driver.SetText(data.kasData, "01.02.2019");
        driver.Click(data.BitBtn2);
    });
    EXPECT_FALSE(AskAccountingDate(text, 0));
    EXPECT_EQ(text, "01.02.2019"); // written always
}

TEST_F(DateDialogs, MonthToStartsAtTheCallersMonthAndRefusesThirteen) {
    int month = 7;
    driver.OnModal("TFormMesTo", [&](ui::Form& f) {
        auto& cb = *f.FindControl("MesCB");
        EXPECT_EQ(cb.Text(), "7");
        driver.SetText(cb, "13");
        driver.Click(*f.FindControl("BitBtn1"));
        EXPECT_EQ(cb.Text(), "1");
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        driver.SetText(cb, "9");
        driver.Click(*f.FindControl("BitBtn1"));
    });
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    EXPECT_TRUE(AskMonthTo(month));
    EXPECT_EQ(month, 9);
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Text, "Невалидeн месец!");

    // "Изход" on a text that is not a month leaves the caller's value.
    driver.OnModal("TFormMesFrom", [&](ui::Form& f) {
        driver.SetText(*f.FindControl("MesCB"), "x");
        driver.Click(*f.FindControl("BitBtn2"));
    });
    EXPECT_EQ(AskMonthFromStep(month, true), kStepExit);
    EXPECT_EQ(month, 9);
}

TEST_F(DateDialogs, YearIsWrittenEvenAfterExit) {
    int year = 0;
    driver.OnModal("TFormGod", [&](ui::Form& f) {
        driver.SetText(*f.FindControl("GodCB"), "2017");
        driver.Click(*f.FindControl("ExitBtn"));
    });
    EXPECT_FALSE(AskYear(year));
    EXPECT_EQ(year, 2017);
}

class VatPeriods : public testkit::FirmModes {};

TEST_P(VatPeriods, DatesOfThePeriodAreWrittenAsShortDates) {
    Exec("INSERT INTO DBSys.DDS_Period VALUES (2012, 3, '2012-03-01', '2012-03-31')");
    common::CurrentSession().WorkMonth = 3;
    int period = 0;
    std::string from, to;
    driver_.OnModal("TFormPerDDS", [&](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    EXPECT_TRUE(AskVatPeriodDates(2012, period, from, to));
    EXPECT_EQ(period, 3);
    EXPECT_EQ(from, "01.03.2012");
    EXPECT_EQ(to, "31.03.2012");

    // A period without dates is not accepted; "Изход" writes nothing.
    from = to = "-";
    driver_.OnModal("TFormPerDDS", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("PeriodDDS"), "4");
        driver_.Click(*f.FindControl("BitBtn1"));
        EXPECT_EQ(driver_.LastMessage(), "Липсва такъв период!");
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        EXPECT_EQ(f.FindControl("L1")->Caption(), "");
        driver_.Click(*f.FindControl("BitBtn2"));
    });
    EXPECT_EQ(AskVatPeriodDatesStep(2012, period, from, to, true), kStepExit);
    EXPECT_EQ(from, "-");
    EXPECT_EQ(period, 3);
}

TEST_P(VatPeriods, StornoOpensTheReversalOfTheGivenTypeAndStays) {
    struct Case {
        int stornoInf;
        const char* type;
    };
    for (const Case c : {Case{0, "838"}, Case{-3, "838"}, Case{881, "881"}}) {
        SCOPED_TRACE(c.type);
        std::string text;
        driver_.OnModal("TFormData", [&](ui::Form& f) {
            auto& d = static_cast<TFormData&>(f);
            driver_.Click(d.btnStorno);
            EXPECT_EQ(f.ModalResult(), ui::mrNone); // the dialog stays
            driver_.SetText(d.kasData, "02.01.2019");
            driver_.Click(d.BitBtn1);
        });
        driver_.OnModal("TStornoForm", [&](ui::Form& f) {
            EXPECT_EQ(f.FindControl("NEDL")->Text(), c.type);
            driver_.Click(*f.FindControl("OtkazBtn"));
        });
        EXPECT_TRUE(AskAccountingDate(text, c.stornoInf));
        EXPECT_EQ(text, "02.01.2019");
    }
}

// Enter after the date lands on "ОК", not on "СТОРНО", so a second Enter goes on with the date.
TEST_P(VatPeriods, EnterAfterTheDateGoesToOkNotToTheReversal) {
    std::string text;
    driver_.OnModal("TFormData", [&](ui::Form& f) {
        auto& d = static_cast<TFormData&>(f);
        ASSERT_TRUE(d.btnStorno.Visible());
        driver_.SetText(d.kasData, "02.01.2019");
        driver_.PressKey(f, ui::VK_RETURN);
        EXPECT_EQ(f.ActiveControl(), &d.BitBtn1);
        driver_.PressKey(f, ui::VK_RETURN);
    });
    EXPECT_TRUE(AskAccountingDate(text, 881));
    EXPECT_EQ(text, "02.01.2019");
}

PELVA_BOTH_MODES(VatPeriods);

} // namespace date_dialogs_test
} // namespace reporting
