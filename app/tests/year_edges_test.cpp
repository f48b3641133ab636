// The program on the edges of a year, through the windows on a fresh installation, on both roads.
// On 1 January 2027 the firm its first start made enters the day's purchase and sale; a purchase
// of last December is refused with the allowed period and the menu row that changes it, then,
// once the period is moved there, with the menu row where December's VAT period is entered, and
// is saved once that is done (in server mode the administrator may instead answer the questions
// of the date check). On 31 December 2027 the day's documents go through the daily processing
// and the VAT month of December is closed. The firm is what the first start seeds on that day;
// the test adds no rows of its own.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "admin/TForm855.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/TFormnom.h"
#include "app/tests/DayEndSteps.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "app/tests/PurchaseEntry.h"
#include "common/ClientSession.h"
#include "common/PostingSchemes.h"
#include "common/ReportSteps.h"
#include "documents/DocumentDateCheck.h"
#include "ledger/posting/Turnovers.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "purchases/TDostForm.h"

namespace app {
namespace year_edges_test {

constexpr const char* kMenuRow =
    "Разрешеният период се променя от менюто \"4. Картотеки и настройки\" - \"802. Фирма, "
    "сметкоплан и настройки\" - \"855. Счетоводна година и разрешен период\".";

// The demo firm of a first start on `day` (at 10:00), the workstation on its clock.
class YearEdgeDay : public DemoFirmDay {
protected:
    YearEdgeDay(int year, int month, int day) {
        driver_.Clock().Set(core::EncodeDateTime(year, month, day, 10, 0, 0, 0));
    }
    void SetUp() override {
        DemoFirmDay::SetUp();
        steps_ = common::GetReportStepHooks();
        InstallShellServices(); // as the program's start does
    }
    void TearDown() override {
        if (HasFailure())
            std::cerr << "shown:\n" << Shown();
        common::SetReportStepHooks(steps_);
        common::SetPostingAccountDialog(nullptr);
        DemoFirmDay::TearDown();
    }

    // The stored documents of a type: "year/month/accounting date" each, in order.
    std::string StoredDays(int ned) {
        return Value("SELECT group_concat(d, ' ') FROM (SELECT Godina || '/' || Mesec || '/' || "
                     "DataSch AS d FROM DbSysD.SYS_VD_D WHERE NED = ? ORDER BY SAR1, SAR2)",
                     {ned})
            .AsString();
    }

    // The purchase window (1/704/725) given the accounting date `day` and left to its next field;
    // the date check's message answered with `answer`. The date left in the field; the window is
    // closed.
    std::string TypePurchaseDate(const std::string& day, const std::string& answer) {
        OpenFeature(1, 704, 725, "Фактура покупки");
        purchases::TDostForm* f = OpenedPurchase();
        if (f == nullptr) {
            ADD_FAILURE() << "no purchase window";
            return "";
        }
        driver_.OnModal("MessageForm", driver_.PressButton(answer));
        driver_.SetText(f->SchDataE, day);
        driver_.Focus(f->VidDocE);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        const std::string left = core::Trim(f->SchDataE.Text());
        f->ForgetTypedWork(); // the test leaves what it typed
        f->Close();
        driver_.ProcessMessages();
        return left;
    }

    // The allowed period set in the window of 4/802/855 as it comes up, then OK.
    void AnswerPeriodWindow(const std::string& from, const std::string& to) {
        driver_.OnModal("Form855", [this, from, to](ui::Form& f) {
            auto& w = dynamic_cast<admin::TForm855&>(f);
            driver_.SetText(w.StartP, from);
            driver_.SetText(w.EndP, to);
            driver_.Click(w.OkBtn);
        });
    }

    // The VAT period of a month added in the table of 4/801/875 as a user types it in.
    void AddVatPeriod(int year, int month) {
        driver_.OnModal("Formnom", [year, month](ui::Form& f) {
            auto& rows = static_cast<TFormnom&>(f).tbNom;
            const std::string m = (month < 10 ? "0" : "") + std::to_string(month);
            const std::string y = std::to_string(year);
            rows.Append();
            rows.FieldByName("PYear").SetValue(data::Value(year));
            rows.FieldByName("PID").SetValue(data::Value(month));
            rows.FieldByName("PStart").SetAsString("01." + m + "." + y);
            rows.FieldByName("PFinish").SetAsString(std::to_string(core::DaysInMonth(year, month)) +
                                                    "." + m + "." + y);
            rows.Post();
            f.SetModalResult(ui::mrOk);
        });
        OpenFeature(4, 801, 875, "Периоди по ЗДДС");
        ASSERT_EQ(driver_.PendingAnswers(), 0);
    }

    // The debit and credit turnover of a month on an account.
    std::pair<double, double> Turnover(const std::string& account, int year, int month) {
        auto firm = Server().OpenFirm();
        const ledger::TurnoverBlock b = ledger::AnalyticTurnovers(
            *firm, ledger::SplitAccountPath(account), false, year, false, false);
        return {b.Debit(month), b.Credit(month)};
    }

    common::ReportStepHooks steps_;
};

class NewYearsDay : public YearEdgeDay {
protected:
    NewYearsDay() : YearEdgeDay(2027, 1, 1) {}
};

// The administrator in server mode, whom the date check offers to move the period.
class NewYearsDayAdministrator : public NewYearsDay {};

class NewYearsEve : public YearEdgeDay {
protected:
    NewYearsEve() : YearEdgeDay(2027, 12, 31) {}
};

// The goods bought today are sold from tomorrow on (a day's stock is what the days before it
// left): the day's sale is of a service.
TEST_P(NewYearsDay, TheNewFirmEntersTheDaysPurchaseAndSale) {
    ASSERT_EQ(today_, "01.01.2027");
    EnterPurchase(driver_, today_, "1", "0000000100", "1", "10", "100", "20");
    EXPECT_EQ(StoredDays(725), "2027/1/2027-01-01") << Shown();
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    EXPECT_EQ(StoredDays(789), "2027/1/2027-01-01") << Shown();
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1);
    EXPECT_EQ(Turnover("4531", 2027, 1), std::make_pair(20.0, 0.0));
    EXPECT_EQ(Turnover("4532", 2027, 1), std::make_pair(0.0, 16.0));
}

TEST_P(NewYearsDay, LastDecembersPurchaseIsSavedOnceThePeriodIsMovedThroughItsWindow) {
    // Refused: the field is cleared, and the message names the period and where it is changed.
    EXPECT_TRUE(documents::DateTextBlank(TypePurchaseDate("31.12.2026", Local() ? "OK" : "No")));
    const std::string refusal = driver_.LastMessage();
    EXPECT_NE(refusal.find("Неразрешен счетоводен период!"), std::string::npos) << refusal;
    EXPECT_NE(refusal.find("01.01.2027 г. - 31.12.2027 г."), std::string::npos) << refusal;
    EXPECT_NE(refusal.find(kMenuRow), std::string::npos) << refusal;
    EXPECT_EQ(StoredDays(725), "");

    AnswerPeriodWindow("01.12.2026", "31.12.2027");
    OpenFeature(4, 802, 855, "Счетоводна година и разрешен период");
    ASSERT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_EQ(Value("SELECT FDate || '/' || LDate FROM DBSys.SchPer").AsString(),
              "2026-12-01/2027-12-31");
    EXPECT_EQ(Value("SELECT Year || '/' || Mon FROM DBSys.SchYearMon").AsString(), "2027/1");
    // December has no VAT period yet: refused with the menu row where the periods are entered (the
    // administrator in server mode is offered the month instead, and declines here).
    EXPECT_TRUE(documents::DateTextBlank(TypePurchaseDate("31.12.2026", Local() ? "OK" : "No")));
    EXPECT_NE(driver_.LastMessage().find(Local() ? "\"801. Счетоводни номенклатури\" - \"875. "
                                                   "Периоди по ЗДДС\""
                                                 : "Желаете ли да съдадете период: 01.12.2026"),
              std::string::npos)
        << driver_.LastMessage();
    ASSERT_NO_FATAL_FAILURE(AddVatPeriod(2026, 12));

    EnterPurchase(driver_, "31.12.2026", "1", "0000000099", "1", "10", "100", "20");
    EXPECT_EQ(StoredDays(725), "2026/12/2026-12-31") << Shown();
    EnterPurchase(driver_, today_, "1", "0000000100", "1", "10", "100", "20");
    EXPECT_EQ(StoredDays(725), "2026/12/2026-12-31 2027/1/2027-01-01") << Shown();
}

TEST_P(NewYearsDayAdministrator, MovesThePeriodAndMakesTheVatMonthFromTheDateCheck) {
    AnswerPeriodWindow("01.12.2026", "31.12.2027");
    driver_.OnModal("MessageForm", driver_.PressButton("Yes")); // move the period
    driver_.OnModal("MessageForm", driver_.PressButton("Yes")); // make the VAT period
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));  // made
    EnterPurchase(driver_, "31.12.2026", "1", "0000000099", "1", "10", "100", "20");
    EXPECT_EQ(StoredDays(725), "2026/12/2026-12-31") << Shown();
    ASSERT_GE(driver_.Messages().size(), 3u) << Shown();
    const std::string question = driver_.Messages()[0].Text;
    EXPECT_NE(question.find("Текущо разрешен : 01.01.2027 г. - 31.12.2027 г."), std::string::npos)
        << question;
    EXPECT_NE(question.find(kMenuRow), std::string::npos) << question;
    EXPECT_NE(question.find("Желаете ли да промените периода?"), std::string::npos) << question;
    EXPECT_EQ(driver_.Messages()[1].Text,
              "Несъществуващ период по ЗДДС!\r\nЖелаете ли да съдадете период: 01.12.2026 - "
              "31.12.2026");
    EXPECT_EQ(Value("SELECT PStart || '/' || PFinish FROM DBSys.DDS_Period WHERE PYear = 2026 AND "
                    "PID = 12")
                  .AsString(),
              "2026-12-01/2026-12-31");
}

TEST_P(NewYearsEve, TheDaysDocumentsAreProcessedAndDecemberIsClosed) {
    ASSERT_EQ(today_, "31.12.2027");
    EnterPurchase(driver_, "30.12.2027", "1", "0000000100", "1", "10", "100", "20");
    EnterInvoice(driver_, today_, {"1", "1", {{true, "1", "2", "100"}}}, false);
    EXPECT_EQ(StoredDays(725) + " " + StoredDays(789), "2027/12/2027-12-30 2027/12/2027-12-31")
        << Shown();

    ASSERT_NO_FATAL_FAILURE(ExpectDailyProcessingDone(RunDailyProcessing(driver_))) << Shown();
    EXPECT_EQ(CloseVatMonth(driver_, today_), kVatMonthClosed) << Shown();
    EXPECT_EQ(Value("SELECT God || '/' || Mes FROM DBSys.DDSFINISH").AsString(), "2027/12");
    // The purchases' 20.00 and the sales' 40.00 of VAT closed into 20.00 to pay.
    EXPECT_EQ(Turnover("4531", 2027, 12), std::make_pair(20.0, 20.0));
    EXPECT_EQ(Turnover("4532", 2027, 12), std::make_pair(40.0, 40.0));
    EXPECT_EQ(Turnover("4539", 2027, 12), std::make_pair(0.0, 20.0));
}

PELVA_BOTH_MODES(NewYearsDay);
PELVA_BOTH_MODES(NewYearsEve);
INSTANTIATE_TEST_SUITE_P(, NewYearsDayAdministrator, ::testing::Values(testkit::Mode::Server),
                         testkit::ParamName);

} // namespace year_edges_test
} // namespace app
