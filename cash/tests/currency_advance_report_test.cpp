// The currency advance report on both roads: the advance path and its order by the setting, the
// balances in leva and in the currency, the document dialog's conversion and checks, and the
// save with its postings in the advance currency.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cash/TfmValOtchet.h"
#include "cash/TfmValOtchetRed.h"
#include "common/ClientSession.h"
#include "documents/TStornoForm.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowModes.h"
#include "testing/PickLists.h"
#include "testing/ReversalAnswers.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"

namespace cash {
namespace currency_advance_report_test {

// The documents of a row: kind 901, number 44 of 14.03.2024, in the currency at the rate.
struct Document {
    // The amount is in the document's own currency and the value is in leva. An empty rate means
    // that the rate field is not typed into. The last two members have defaults, so most tests
    // give only the first four.
    std::string currency, rate, amount, value, date = "14.03.2024", text = "Хотел";
};

// Fills the report window for an advance, adds documents through the modal row dialog and saves,
// then compares the stored rows, postings and number register. Report, Fill and AddRow carry that
// path, and the tests vary the document or the reported amount. SetUp supplies the settings,
// catalogues and balances that the expected paths and figures come from.
class CurrencyAdvanceReport : public testkit::MainWindowModes {
protected:
    void SetUp() override {
        WindowModes::SetUp();
        // s refers to the session itself, so the lines below change what the windows read. The
        // quantity mask shows 1000 without decimals, and the rate mask gives 1.70000.
        auto& s = testkit::UseWorkYear({.Prices = false, .Quantity = "0.###"});
        s.RateMask = "0.00000";
        // The work year has to cover the report of 15.03.2024 and its documents of 14.03.2024.
        s.WorkYear = 2024;
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        // Setting 1 gives the advance account 422. Setting 2 puts the person before the currency,
        // as in 422/12/3/5; one test deletes it to see the two swapped.
        testkit::SetFirmSetting(Server(), 4, 702, 7078, 1, "422");
        testkit::SetFirmSetting(Server(), 4, 702, 7078, 2, "1");
        // S_AMS_A holds the sums in leva and S_AMK_A the amounts in the currency, both under the
        // same path. They give the rate 1700 / 1000 = 1.7 and the remainder 1000 - 400 = 600.
        Exec("INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('12', 'Иван Петров');"
             "INSERT INTO DBKart.MD (MD_id, MD_Text) VALUES (901, 'Хотелска сметка');"
             "INSERT INTO DBKart.KodValOtchet (Id, Text_Text, Smetka, Vari, MSmetka) VALUES"
             " ('1', 'Командировки', '602', '55VT', '');"
             "INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2024, 3, '2024-03-01', '2024-03-31');"
             // 1000 USD given at 1700.00 and 400 USD reported at 680.00 on 422/12/3/5.
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtM2, KtM3) VALUES"
             " (2024, '422', '12', '3', '5', 1700, 680);"
             "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, An3, DtM2, KtM3) VALUES"
             " (2024, '422', '12', '3', '5', 1000, 400);");
    }

    // The window of 15.03.2024 for person 12, the dollar (3) and advance 5.
    ui::Owned<TfmValOtchet> Report() {
        auto f = ui::MakeForm<TfmValOtchet>();
        f->Show();
        f->MaskEdit2.SetText("15.03.2024");
        // Each of these fields is filled between its own enter and exit handlers. The advance
        // number comes last, when the person and currency it belongs to are already known.
        f->NIzpEEnter();
        f->NIzpE.SetText("12");
        f->NIzpEExit();
        f->VidValEEnter();
        f->VidValE.SetText("3");
        f->VidValEExit();
        f->AvansNEnter();
        f->AvansN.SetText("5");
        f->AvansNExit();
        return f;
    }
    static void Fill(TfmValOtchetRed& d, const Document& doc) {
        d.NaprE.SetText("1");
        d.NaprEExit();
        d.VidDocE.SetText("901");
        d.VidDocEExit();
        d.NDocE.SetText("44");
        d.DataDocE.SetText(doc.date);
        d.DopE.SetText(doc.text);
        d.VidValE.SetText(doc.currency);
        // The currency is left before the rate is typed, so a rate given by the test is the one
        // that stands.
        d.VidValEExit();
        // Without a rate, KursE keeps what the dialog put there: 1.00000 when the document is in
        // the advance currency.
        if (!doc.rate.empty()) {
            d.KursE.SetText(doc.rate);
            d.KursEExit();
        }
        d.KolE.SetText(doc.amount);
        // The amount follows the rate, since the converted amount needs both.
        d.KolEExit();
        // Typed last, so none of the handlers run above can replace it.
        d.SumE.SetText(doc.value);
    }
    void AddRow(TfmValOtchet& f, const Document& doc) {
        // Queued first, because BitBtn3Click opens the dialog and the row is filled and accepted
        // inside that call.
        driver_.OnModal("fmValOtchetRed", [doc](ui::Form& form) {
            auto& d = static_cast<TfmValOtchetRed&>(form);
            Fill(d, doc);
            d.BitBtn1Click();
        });
        f.BitBtn3Click();
    }
};

TEST_P(CurrencyAdvanceReport, PathAndBalancesInLevaAndInTheCurrency) {
    auto f = Report();
    // The last two parts are still names, since the report number and the document currency are
    // known only later.
    EXPECT_EQ(f->KTLabel.Caption(), "422/12/3/5/№ Ав.отчет/Вид валута");
    EXPECT_EQ(f->ImeValuta.Caption(), "USD");
    EXPECT_EQ(f->KolAvans.Caption(), "1000");
    EXPECT_EQ(f->SumAvans.Caption(), "1700.00");
    EXPECT_EQ(f->KursAvans.Caption(), "1.70000");
    EXPECT_EQ(f->KolMoment.Caption(), "400");
    EXPECT_EQ(f->SumMoment.Caption(), "680.00");
    EXPECT_EQ(f->OstatL.Caption(), "600");
    EXPECT_EQ(f->OstatE.Text(), "600");

    // With the setting off the person and the currency swap places.
    Exec("DELETE FROM DBSys.ASYS WHERE Nomer = 7078 AND VidNastr = 2");
    // A new window is needed because f was filled under the old setting. The balances are stored
    // as 12/3/5 only, so just the path is compared here.
    auto swapped = Report();
    EXPECT_EQ(swapped->KTLabel.Caption(), "422/3/12/5/№ Ав.отчет/Вид валута");
}

TEST_P(CurrencyAdvanceReport, TheDocumentIsConvertedIntoTheAdvanceCurrency) {
    auto d = ui::MakeForm<TfmValOtchetRed>();
    // The dialog is created without a report window, so the advance currency is given to it by
    // hand.
    d->ValKod = "3";
    d->ValIme = "USD";
    Fill(*d, {"3", "", "50", "85"});
    EXPECT_EQ(d->KursE.Text(), "1.00000");
    EXPECT_EQ(d->Label13.Caption(), "50");
    // 120 at the rate 1.1 makes 132 in the advance currency; the value of 234 takes no part in it.
    Fill(*d, {"2", "1.1", "120", "234"});
    EXPECT_EQ(d->Label13.Caption(), "132");

    // The document date and the text are required.
    for (const Document& doc : {Document{"2", "1.1", "120", "234", ""},
                                Document{"2", "1.1", "120", "234", "14.03.2024", ""}}) {
        // Each document lacks just one thing, first the date and then the text, so the refusal can
        // only be due to that field.
        Fill(*d, doc);
        Ok();
        d->BitBtn1Click();
        EXPECT_EQ(driver_.LastMessage(), "Има непопълнени полета!");
        EXPECT_EQ(d->ModalResult(), 0);
    }
}

TEST_P(CurrencyAdvanceReport, SavedAndPostedAgainstTheAdvanceInItsCurrency) {
    auto f = Report();
    AddRow(*f, {"2", "1.1", "120", "234"});
    ASSERT_EQ(f->Table1().RecordCount(), 1);
    EXPECT_EQ(f->TotalAmount.Text(), "132.00");
    // The proposed 600 is replaced with the total of the rows, as a save with any difference is
    // refused.
    f->OstatE.SetText("132");
    // The save opens these two windows, so their answers have to be waiting before the click.
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    f->BitBtn1Click();
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 7078);
    // One head row and one row for the document; the size checks also guard the indexes used
    // below.
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0].Values.size(), 14u);
    // The test typed no number, so the stored one is read back and used in the expectations that
    // follow.
    const std::string number = rows[0].Values[1];
    EXPECT_EQ(rows[0].Values[9], "3");
    EXPECT_EQ(rows[0].Values[11], "1000");
    ASSERT_EQ(rows[1].Values.size(), 23u);
    EXPECT_EQ(rows[1].Values[19], number);
    EXPECT_EQ(rows[1].Values[20], "2");
    EXPECT_EQ(rows[1].Values[21], "14.03.2024");
    // The debit 602 comes from direction 1. The credit is the advance path completed with the
    // report number and the document currency 2. The sum is the 234 in leva, while the quantity is
    // the converted 132 and not the 120 of the document.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 7078), true),
              (std::vector<std::string>{"Dt 602 Kt 422/12/3/5/" + number + "/2 234.00 x132"}));
    // The register keeps the number with the advance currency 3, not with the currency 2 of the
    // document.
    EXPECT_EQ(Value("SELECT NoIsk || '|' || Valuta FROM DBSys.MValOtchet").AsString(),
              number + "|3");
    // Messages are processed first, so that an opening posted by the save has taken place before
    // Opened is read.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 707, 7078}}));

    // A number stored before is refused at the save and emptied; the rows stay.
    auto again = Report();
    // The row and the reported amount are both 600, so the sums agree and only the repeated number
    // can stop this save.
    AddRow(*again, {"3", "", "600", "1020"});
    again->OstatE.SetText("600");
    again->NumDoc.SetText(number);
    Ok();
    again->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Съществува документ с номер " + number);
    EXPECT_EQ(again->NumDoc.Text(), "");
    EXPECT_EQ(again->Table1().RecordCount(), 1);
}

TEST_P(CurrencyAdvanceReport, TheReportedAmountMustMatchTheDocuments) {
    auto f = Report();
    // One hundredth short of the reported 600, which is already enough to refuse the save.
    AddRow(*f, {"3", "", "599.99", "1020"});
    f->OstatE.SetText("600");
    Ok();
    f->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Има разлика в сумите!");
    EXPECT_EQ(f->Table1().RecordCount(), 1);

    // A cancelled dialog adds no row.
    driver_.OnModal("fmValOtchetRed", [](ui::Form& form) { form.Close(); });
    f->BitBtn3Click();
    EXPECT_EQ(f->Table1().RecordCount(), 1);
    // Neither the refused save nor the cancelled dialog has stored anything.
    EXPECT_TRUE(testkit::LastStoredRows(*Server().OpenFirm(), 7078).empty());
}

// The currency of the report and the direction, kind and currency of a document come from their
// pick lists (F10).
TEST_P(CurrencyAdvanceReport, CurrencyDirectionAndKindFromTheirPickLists) {
    auto f = ui::MakeForm<TfmValOtchet>();
    f->Show();
    f->MaskEdit2.SetText("15.03.2024");
    std::vector<std::string> currencies;
    testkit::AnswerPickList(driver_, "id", currencies, data::Value("3"));
    // The key is sent to the form, so the field must have the focus for F10 to open its own list.
    driver_.Focus(f->VidValE);
    driver_.PressKey(*f, ui::VK_F10);
    // Only the presence of 3 is checked, as this fixture does not fill the list of currencies
    // itself.
    EXPECT_NE(std::find(currencies.begin(), currencies.end(), "3"), currencies.end());
    EXPECT_EQ(f->VidValE.Text(), "3");

    auto d = ui::MakeForm<TfmValOtchetRed>();
    d->Show();
    std::vector<std::string> directions, kinds;
    testkit::AnswerPickList(driver_, "id", directions, data::Value("1"));
    driver_.Focus(d->NaprE);
    driver_.PressKey(*d, ui::VK_F10);
    // The whole list can be compared here, since SetUp adds a single direction.
    EXPECT_EQ(directions, (std::vector<std::string>{"1"}));
    EXPECT_EQ(d->NaprE.Text(), "1");
    testkit::AnswerPickList(driver_, "MD_id", kinds, data::Value("901"));
    driver_.Focus(d->VidDocE);
    driver_.PressKey(*d, ui::VK_F10);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "901"), kinds.end());
    EXPECT_EQ(d->VidDocE.Text(), "901");
}

// "Сторно" reverses a saved currency report; its number stays used.
TEST_P(CurrencyAdvanceReport, StornoReversesTheSavedReport) {
    auto f = Report();
    AddRow(*f, {"2", "1.1", "120", "234"});
    f->OstatE.SetText("132");
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    f->BitBtn1Click();
    // SAR1 and SAR2 identify the saved document in the reversal form. They are read now, while the
    // report is the one document of kind 7078.
    const auto sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 7078").AsLargeInt();
    const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 7078").AsLargeInt();
    ASSERT_NE(sar1, 0);
    // Queries the database on each call, so the same lambda shows credit less debit on 422 before
    // and after the reversal.
    const auto net = [&] {
        return Value("SELECT SUM(SumKt - SumDt) FROM DbSysD.S_MST_D WHERE Smetka = '422'")
            .AsFloat();
    };
    EXPECT_DOUBLE_EQ(net(), 234);
    driver_.OnModal("TStornoForm", [&](ui::Form& form) {
        // A cast to a reference throws if another window answers to this name.
        auto& s = dynamic_cast<documents::TStornoForm&>(form);
        EXPECT_EQ(s.NEDL.Text(), "7078");
        testkit::FillReversal(driver_, s,
                              {"15.03.2024", "2024", "3", std::to_string(sar1),
                               std::to_string(sar2), "Грешен отчет"});
    });
    // The reversal is saved through the same two windows as the report, so both answers are queued
    // again.
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    f->SpeedButton4Click();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // The reversal cancels the 234 credited to the advance account, bringing the net to zero.
    EXPECT_DOUBLE_EQ(net(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.MValOtchet").AsLargeInt(), 1);
}

// The TEST_P bodies run only when the fixture is instantiated with parameters, which this line
// does.
PELVA_BOTH_MODES(CurrencyAdvanceReport);

} // namespace currency_advance_report_test
} // namespace cash
