// The date picker.
#include <gtest/gtest.h>

#include "common/TCalendar_Frm.h"
#include "platform/core/Format.h"
#include "platform/ui/TestDriver.h"
#include "testing/day/TestDay.h"

namespace common {
namespace calendar_test {

using ui::TestDriver;

TEST(CalendarTest, EnterOnceSelectsEnterAgainConfirmsToday) {
    TestDriver driver; // today: 05.06.2019
    auto f = ui::MakeForm<TCalendar_Frm>();
    f->Calendar.SetDate(testkit::Today());
    driver.OnModal("TCalendar_Frm", [&](ui::Form& form) {
        driver.PressKey(form, ui::VK_RETURN);
        EXPECT_EQ(form.ModalResult(), ui::mrNone);
        EXPECT_EQ(f->SLD, core::EncodeDate(2019, 6, 5));
        driver.PressKey(form, ui::VK_RETURN);
    });
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    EXPECT_EQ(f->Calendar.Date(), core::EncodeDate(2019, 6, 5));
}

TEST(CalendarTest, TheSameDayChosenTwiceConfirmsIt) {
    TestDriver driver;
    auto f = ui::MakeForm<TCalendar_Frm>();
    f->Calendar.SetDate(testkit::Today());
    driver.OnModal("TCalendar_Frm", [&](ui::Form& form) {
        driver.SelectDay(f->Calendar, core::EncodeDate(2019, 6, 10));
        driver.SelectDay(f->Calendar, core::EncodeDate(2019, 6, 12));
        EXPECT_EQ(form.ModalResult(), ui::mrNone);
        driver.SelectDay(f->Calendar, core::EncodeDate(2019, 6, 12));
    });
    EXPECT_EQ(f->ShowModal(), ui::mrOk);
    EXPECT_EQ(f->Calendar.Date(), core::EncodeDate(2019, 6, 12));
}

TEST(CalendarTest, PickDateWritesTheDayOrLeavesTheFieldAlone) {
    TestDriver driver;
    auto host = ui::MakeForm<ui::Form>("DocForm");
    host->SetBounds(40, 30, 600, 400);
    ui::Panel panel(host.get(), "Panel1");
    panel.SetBounds(0, 50, 600, 100);
    ui::MaskEdit field(host.get(), "DataSch", &panel);
    field.SetBounds(120, 10, 80, 21);
    field.SetText("01.01.2019");

    driver.OnModal("TCalendar_Frm", [&](ui::Form& form) {
        EXPECT_EQ(form.Top(), 10 + 30 + 80); // field top + the parent's parent's top + 80
        EXPECT_EQ(form.Left(), 120 + 40);
        driver.PressKey(form, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(PickDate(field));
    EXPECT_EQ(field.Text(), "01.01.2019");

    driver.OnModal("TCalendar_Frm", [&](ui::Form& form) {
        auto& cal = dynamic_cast<TCalendar_Frm&>(form);
        driver.SelectDay(cal.Calendar, core::EncodeDate(2019, 7, 3));
        driver.SelectDay(cal.Calendar, core::EncodeDate(2019, 7, 3));
    });
    EXPECT_TRUE(PickDate(field));
    EXPECT_EQ(field.Text(), "03.07.2019");

    ui::MaskEdit onForm(host.get(), "DataDoc");
    onForm.SetBounds(10, 20, 80, 21);
    driver.OnModal("TCalendar_Frm", [&](ui::Form& form) {
        EXPECT_EQ(form.Top(), 20 + 30 + 120); // no parent's parent: its parent's top + 120
        EXPECT_EQ(form.Left(), 10 + 40);
        form.Close();
    });
    EXPECT_FALSE(PickDate(onForm));
}

TEST(CalendarTest, PickDateEnterTwiceWritesToday) {
    TestDriver driver; // today: 05.06.2019
    auto host = ui::MakeForm<ui::Form>("DocForm");
    ui::MaskEdit field(host.get(), "DataDoc");
    field.SetText("01.01.2019");
    driver.OnModal("TCalendar_Frm", [&](ui::Form& form) {
        driver.PressKey(form, ui::VK_RETURN);
        EXPECT_EQ(form.ModalResult(), ui::mrNone); // the first Enter only selects the day
        driver.PressKey(form, ui::VK_RETURN);
    });
    EXPECT_TRUE(PickDate(field));
    EXPECT_EQ(field.Text(), "05.06.2019");
}

} // namespace calendar_test
} // namespace common
