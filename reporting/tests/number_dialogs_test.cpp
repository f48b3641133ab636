// The number dialogs: ranges of archive numbers and texts, document numbers asked again while
// required, values, and proforma numbers with their date.
#include <gtest/gtest.h>

#include "common/TFProfFakt.h"
#include "platform/ui/TestDriver.h"
#include "reporting/NumberAsks.h"
#include "reporting/TFormArhNo.h"
#include "testing/FirmModes.h"
#include "testing/ScopedSession.h"

namespace reporting {
namespace number_dialogs_test {

using ui::TestDriver;

class NumberDialogs : public ::testing::Test {
protected:
    testkit::ScopedSession session;
    TestDriver driver;
};

TEST_F(NumberDialogs, ArchiveRangeWritesBothNumbers) {
    std::int64_t from = 0, to = 0;
    driver.OnModal("TFormArhNo", [&](ui::Form& f) {
        driver.SetText(*f.FindControl("Edit1"), "100");
        driver.SetText(*f.FindControl("Edit2"), "9000000000");
        driver.Click(*f.FindControl("BitBtn1"));
    });
    EXPECT_TRUE(AskArchiveRange(from, to));
    EXPECT_EQ(from, 100);
    EXPECT_EQ(to, 9000000000LL); // 64-bit numbers
}

TEST_F(NumberDialogs, ArchiveRangeRefusesAReversedOrMissingOrBrokenNumber) {
    std::int64_t from = 1, to = 2;
    driver.OnModal("TFormArhNo", [&](ui::Form& f) {
        auto& d = static_cast<TFormArhNo&>(f);
        driver.Click(d.BitBtn1);
        EXPECT_EQ(driver.LastMessage(), "Липсва номер!");
        EXPECT_EQ(f.ActiveControl(), &d.Edit1);
        driver.SetText(d.Edit1, "250");
        driver.SetText(d.Edit2, "100");
        driver.Focus(d.Edit1); // leaving "to"
        EXPECT_EQ(driver.LastMessage(), "Неправилно зададена поредност!!!");
        EXPECT_EQ(d.Edit2.Text(), "");
        driver.SetText(d.Edit2, "25.5");
        driver.Click(d.BitBtn1);
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        EXPECT_EQ(f.ActiveControl(), &d.Edit2);
        driver.Click(d.BitBtn2);
    });
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    EXPECT_FALSE(AskArchiveRange(from, to));
    EXPECT_EQ(from, 1); // nothing written after "Изход"
    EXPECT_EQ(to, 2);
}

TEST_F(NumberDialogs, KeyFilterOfTheNumberFields) {
    driver.OnModal("TFormArhNo", [&](ui::Form& f) {
        auto& d = static_cast<TFormArhNo&>(f);
        driver.Focus(d.Edit1);
        driver.TypeText(f, "1a2.3-");
        EXPECT_EQ(d.Edit1.Text(), "12.3");
        EXPECT_EQ(f.ActiveControl(), &d.Edit2); // "-" moved on
        driver.Click(d.BitBtn2);
    });
    std::int64_t from = 0, to = 0;
    AskArchiveRange(from, to);
}

TEST_F(NumberDialogs, RangeWithoutKindsStartsEmptyAndLow) {
    std::int64_t from = 0, to = 0;
    driver.OnModal("TFormArhNo", [&](ui::Form& f) {
        auto& d = static_cast<TFormArhNo&>(f);
        EXPECT_EQ(d.Edit1.Text(), "");
        EXPECT_EQ(d.Edit2.Text(), "");
        EXPECT_FALSE(d.CBOx.Visible());
        EXPECT_EQ(f.Height(), 114);
        EXPECT_EQ(d.ArNLabel.Caption(), "Документи");
        EXPECT_FALSE(d.BackBtn.Enabled());
        driver.Click(d.BitBtn2);
    });
    EXPECT_EQ(AskArchiveRangeStep(from, to, false, "Документи", false, 0), kStepExit);
}

TEST_F(NumberDialogs, NumberRangeTakesEmptyTextsAndEnterPressesOk) {
    std::string from = "x", to = "y";
    driver.OnModal("TFormArhNo", [&](ui::Form& f) {
        driver.SetText(*f.FindControl("Edit1"), "");
        driver.SetText(*f.FindControl("Edit2"), "");
        driver.PressKey(f, ui::VK_RETURN);
    });
    EXPECT_TRUE(AskNumberRange("Номера", from, to));
    EXPECT_EQ(from, "");
    EXPECT_EQ(to, "");
}

// The number fields' key filter lets Tab go on to the upper bound, then to OK.
TEST_F(NumberDialogs, TabMovesFromTheLowerToTheUpperBound) {
    for (const bool archive : {true, false}) {
        SCOPED_TRACE(archive);
        driver.OnModal("TFormArhNo", [&](ui::Form& f) {
            auto& d = static_cast<TFormArhNo&>(f);
            driver.TypeText(f, "12");
            driver.PressKey(f, ui::VK_TAB);
            EXPECT_EQ(f.ActiveControl(), &d.Edit2);
            driver.TypeText(f, "30");
            driver.PressKey(f, ui::VK_TAB);
            EXPECT_EQ(f.ActiveControl(), &d.BitBtn1);
            driver.PressKey(f, ui::VK_RETURN);
        });
        if (archive) {
            std::int64_t from = 0, to = 0;
            ASSERT_TRUE(AskArchiveRange(from, to));
            EXPECT_EQ(from, 12);
            EXPECT_EQ(to, 30);
        } else {
            std::string from, to;
            ASSERT_EQ(AskNumberRangeStep("Суми за филтриране", from, to, true), kStepOk);
            EXPECT_EQ(from, "12");
            EXPECT_EQ(to, "30");
        }
    }
}

TEST_F(NumberDialogs, RequiredDocumentNumberIsAskedAgain) {
    std::string number;
    driver.OnModal("TFormNumber", [&](ui::Form& f) {
        EXPECT_EQ(f.FindControl("TopL")->Caption(), "Фактура");
        // What is typed first goes into the number.
        EXPECT_EQ(f.ActiveControl(), f.FindControl("NomT"));
        driver.Click(*f.FindControl("OkBtn"));
    });
    driver.OnModal("TFormNumber", [&](ui::Form& f) {
        driver.SetText(*f.FindControl("NomT"), "17");
        driver.Click(*f.FindControl("ExitBtn"));
    });
    EXPECT_FALSE(AskDocumentNumber("", "Фактура", number, true, "", false, ""));
    EXPECT_EQ(driver.LastMessage(), "Не е въведен номер Фактура");
    EXPECT_EQ(number, "17"); // written always
    EXPECT_EQ(driver.PendingAnswers(), 0);
}

TEST_F(NumberDialogs, ValueOfAQuantity) {
    double value = 0;
    driver.OnModal("TFormNomFakt", [&](ui::Form& f) {
        EXPECT_EQ(f.FindControl("Label11")->Caption(), "Количество");
        driver.SetText(*f.FindControl("NomT"), "12,5");
        driver.PressKey(f, ui::VK_RETURN);
    });
    EXPECT_TRUE(AskNumberValue(value, true, ""));
    EXPECT_DOUBLE_EQ(value, 12.5);
}

TEST_F(NumberDialogs, ProformaNumberWithItsDate) {
    common::SetProformaPrompt(
        [](const std::string& caption, std::string& number, std::string& date) {
            EXPECT_EQ(caption, "Проформа");
            number = "42";
            date = "03.04.2019";
            return ui::mrOk;
        });
    std::string number;
    EXPECT_TRUE(AskProformaNumber("Проформа", number, true));
    EXPECT_EQ(number, std::string("42\0"
                                  "03.04.2019",
                                  13));
    EXPECT_TRUE(AskProformaNumber("Проформа", number, false));
    EXPECT_EQ(number, "42");
    common::SetProformaPrompt(nullptr);
}

// The dialogs that read the firm's settings and registers.
class FirmNumbers : public testkit::FirmModes {};

TEST_P(FirmNumbers, NumberingKindsProposeTheirNumbers) {
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (2, 810, 5, 1, "
         "'1000'), (2, 810, 5, 2, '5000'), "
         "(2, 810, 6, 1, '7')");
    std::int64_t from = 0, to = 0, kind = 0;
    driver_.OnModal("TFormArhNo", [&](ui::Form& f) {
        auto& d = static_cast<TFormArhNo&>(f);
        ASSERT_TRUE(d.CBOx.Visible());
        EXPECT_EQ(d.CBOx.Items().Count(), 2); // category 5 only
        EXPECT_EQ(d.CBOx.ItemIndex(), 0);
        driver_.Select(d.CBOx, 1);
        EXPECT_EQ(d.Edit1.Text(), "5000");
        driver_.SetText(d.Edit2, "5010");
        driver_.Click(d.BitBtn1);
    });
    EXPECT_EQ(AskArchiveRangeKindStep(from, to, kind, true, "", true, 5), kStepOk);
    EXPECT_EQ(from, 5000);
    EXPECT_EQ(to, 5010);
    EXPECT_EQ(kind, 2);
}

TEST_P(FirmNumbers, UnknownProformaIsReported) {
    std::string number = "77";
    driver_.OnModal("TFProfFakt", [&](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "Проформи");
        EXPECT_EQ(f.FindControl("NIzpE")->Text(), "77");
        driver_.Click(*f.FindControl("BitBtn2"));
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(AskProformaNumber("Проформи", number, true));
    EXPECT_EQ(driver_.LastMessage(), "Номер:77 липсва в картотеката!");
    EXPECT_EQ(number, std::string("77\0", 3)); // no date for an unknown proforma
}

PELVA_BOTH_MODES(FirmNumbers);

} // namespace number_dialogs_test
} // namespace reporting
