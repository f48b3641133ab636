// The sales invoice as it is shown, on both roads: quick entry of the header from the settings,
// the contract field, the grid's columns, the start on the second counter, and the number
// field's keys that open the counters window and choose the counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "sales/SalesFeatures.h"
#include "sales/TNUM_Frm.h"
#include "sales/TNewOtsFAFakt.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"

namespace sales {
namespace invoice_show_test {

// Each test writes settings and session fields first and opens the form afterwards, because the
// form takes them up while it is shown; a later change is tested by opening a second form. The
// session is one shared object, so SetUp and TearDown both reset the fields the tests change.
// Windows opened by the form are answered through driver_, whose answers have to be queued before
// the step that opens them.
class InvoiceShown : public salestest::SalesFirm {
protected:
    void SetUp() override {
        // The base set-up goes first, before the session is changed and before any SQL runs.
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        // Five decimals let the seeded rate 1.95583 appear in full in LVal.
        s.RateMask = "#,##0.00000";
        s.Nastr_4_802_700_5 = "1";
        s.FixedPriceList.clear();
        s.ArhCounter = 0;
        s.InvoiceCounterSelection = 0;
        s.Nastr_1_703_789_723 = false;
        RegisterSalesFeatures();
        // The rows are the targets of the codes used in the tests: deal, document type and payment
        // 1, direction S, price lists 7 and 8. Sdelki_fakt is emptied first, so its one row is the
        // only deal; the other tables use INSERT OR REPLACE, which also works when the key is
        // already there. The rate's day, 2019-06-05, is the day the form shows as 05.06.2019; with
        // another day the rate check would have no row to rest on.
        Exec("DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'True');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура');"
             "INSERT OR REPLACE INTO DBKart.DDS_SDELKI (SDID, SDELKA_Text) VALUES (1, 'Местна');"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
             " ('1', 'В брой', '', 1);"
             "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
             " VALUES ('S', 'По сметка', '702', '', 'False');"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('7', 'Едро'),"
             " ('8', 'Дребно');"
             "INSERT OR REPLACE INTO DBKart.ValutenKurs (Valuta, Data, Kurs) VALUES"
             " ('2', '2019-06-05', 1.95583);");
    }
    void TearDown() override {
        auto& s = common::CurrentSession();
        s.ArhCounter = 0;
        s.InvoiceCounterSelection = 0;
        s.Nastr_1_703_789_723 = false;
        s.FixedPriceList.clear();
        FirmModes::TearDown();
    }
    // These are values only and don't turn quick entry on; that takes 904, or 944 together with an
    // archive counter. The results can be traced by code: 913 gives currency 2, 914 price list 7,
    // 915 direction S and 938 customer 15. A test that needs another value writes the same key
    // again after this call.
    void QuickEntrySettings() {
        Setting(1, 703, 789, 910, "1");
        Setting(1, 703, 789, 911, "1");
        Setting(1, 703, 789, 912, "1");
        Setting(1, 703, 789, 913, "2");
        Setting(1, 703, 789, 914, "7");
        Setting(1, 703, 789, 915, "S");
        Setting(1, 703, 789, 938, "15");
    }
    // Without quick entry the customer "0" is left alone when the focus leaves it.
    ui::Owned<TNewOtsFAFakt> Open(bool quick = false) {
        // The returned owner keeps the form alive, which is why tests that open two forms put the
        // first in its own block. The tag is set before Show, so that code run on showing already
        // finds it.
        auto f = ui::MakeForm<TNewOtsFAFakt>();
        f->SetTag(789);
        f->Show();
        // With quick set the field stays untouched, so a test can tell a customer filled by quick
        // entry from an empty one.
        if (!quick && f->edID.Text().empty())
            f->edID.SetText("0");
        return f;
    }
    // The customer and the header up to the number, so that focusing the number passes the
    // entry-order check.
    static void FillUpToTheNumber(TNewOtsFAFakt& f) {
        f.edNm.SetText("Клиент");
        f.edCity.SetText("София");
        f.edAddr.SetText("ул. Шипка 5");
        f.edBULStat.SetText("123456789");
        f.edMOL.SetText("Иван");
        f.edpolu.SetText("Петър");
        f.edpoluPass.SetText("123");
        f.SchDate.SetText("05.06.2019");
        f.Sdel.SetText("1");
        f.WidDoc.SetText("1");
    }
    // The counters window's answer: the active counter chosen, then closed.
    ui::TestDriver::Action ChooseCounter(int counter, std::string* shown = nullptr) {
        return [counter, shown](ui::Form& form) {
            // The cast is to a reference, so a different window throws std::bad_cast instead of
            // being answered by mistake.
            auto& w = dynamic_cast<TNUM_Frm&>(form);
            // The numbers are read before the choice is made, so they show the window as it
            // opened.
            if (shown)
                *shown = w.NUM1.Text() + "/" + w.NUM2.Text();
            (counter == 1 ? w.Act2 : w.Act1).SetChecked(true);
            // Closing ends the modal wait; only then does the key or click handler that opened the
            // window go on.
            w.Close();
        };
    }
};

TEST_P(InvoiceShown, QuickEntryFillsTheHeaderSilently) {
    // This switch turns quick entry on; with the same values but without it the header stays
    // empty, as QuickEntryOnlyWhenItsSettingsSayItApplies shows.
    Setting(1, 703, 789, 904, "True");
    QuickEntrySettings();
    auto f = Open(true);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    // Silent mode has to be off again once the form is shown, otherwise later messages to the user
    // would be held back too.
    EXPECT_FALSE(f->SilentMode);
    EXPECT_TRUE(f->Cnt1.Checked());
    EXPECT_EQ(f->SchDate.Text(), "05.06.2019");
    EXPECT_EQ(f->MaskEditd.Text(), "05.06.2019");
    EXPECT_TRUE(f->DataDanS.Visible());
    EXPECT_EQ(f->DataDanS.Text(), "05.06.2019");
    // The deal is filled in even though its field and label are hidden.
    EXPECT_EQ(f->Sdel.Text(), "1");
    EXPECT_FALSE(f->Sdel.Visible());
    EXPECT_FALSE(f->SdelL.Visible());
    EXPECT_EQ(f->WidDoc.Text(), "1");
    EXPECT_EQ(f->VidDL.Caption(), "Фактура");
    EXPECT_EQ(f->NachPlL.Caption(), "В брой");
    EXPECT_EQ(f->edValuta.Text(), "2");
    EXPECT_EQ(f->ValutaL.Caption(), "евро");
    EXPECT_EQ(f->LVal.Text(), "1.95583") << "the rate is read outside silent mode";
    EXPECT_EQ(f->edprice.Text(), "7");
    EXPECT_EQ(f->PriceL.Caption(), "Едро");
    EXPECT_EQ(f->Napr.Text(), "S");
    EXPECT_EQ(f->NaprL.Caption(), "По сметка");
    EXPECT_EQ(f->edID.Text(), "15");
    EXPECT_TRUE(f->edID.Focused());
}

TEST_P(InvoiceShown, QuickEntryCollectsItsMessagesAndTakesTheFixedPriceList) {
    Setting(1, 703, 789, 904, "True");
    QuickEntrySettings();
    // This replaces the S written just before. No direction NONE is seeded, so the lookup finds
    // nothing: the field ends up empty and the message goes to SLErr instead of a window.
    Setting(1, 703, 789, 915, "NONE");
    // The session's fixed list wins over setting 914: the form shows 8, not 7.
    common::CurrentSession().FixedPriceList = "8";
    auto f = Open(true);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    EXPECT_EQ(f->edprice.Text(), "8");
    EXPECT_EQ(f->PriceL.Caption(), "Дребно");
    EXPECT_EQ(f->Napr.Text(), "");
    EXPECT_GE(f->SLErr.IndexOf("Не е намерено счетоводно направление!"), 0);
    EXPECT_FALSE(f->SilentMode);
}

TEST_P(InvoiceShown, QuickEntryShowsTheVatRegimeWhenItApplies) {
    Setting(1, 703, 789, 904, "True");
    QuickEntrySettings();
    Setting(1, 703, 789, 941, "1");
    Exec("INSERT OR REPLACE INTO DBKart.DDSRejim (Id, Text_Text) VALUES ('1', 'Обичаен режим');");
    {
        // 941 alone names regime 1 but doesn't bring it up while the 4/802/453 settings are unset.
        auto f = Open(true);
        EXPECT_FALSE(f->DDSRejimEd.Visible()) << "the regime is off";
        EXPECT_EQ(f->DDSRejimEd.Text(), "");
    }
    // With the switch on and the dates 01.01.2019 and 31.12.2019 around the form's day,
    // 05.06.2019, the regime from 941 is taken.
    Setting(4, 802, 453, 1, "True");
    Setting(4, 802, 453, 3, "01.01.2019");
    Setting(4, 802, 453, 4, "31.12.2019");
    auto f = Open(true);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    EXPECT_TRUE(f->DDSRejimEd.Visible());
    EXPECT_TRUE(f->RejOblaganeCap.Visible());
    EXPECT_EQ(f->DDSRejimEd.Text(), "1");
    EXPECT_EQ(f->RejimName.Caption(), "Обичаен режим");
}

TEST_P(InvoiceShown, QuickEntryOnlyWhenItsSettingsSayItApplies) {
    QuickEntrySettings();
    {
        auto f = Open(true);
        EXPECT_EQ(f->SchDate.Text(), "") << "no quick entry";
        EXPECT_EQ(f->edID.Text(), "");
    }
    Setting(1, 703, 789, 944, "True");
    {
        auto f = Open(true);
        EXPECT_EQ(f->edID.Text(), "") << "944 asks for an archive counter above 0";
    }
    // 904 stays unset here, so 944 and the counter alone start quick entry. Counter 1 takes its
    // customer from 955/15, so 22 replaces the general 15 from 938.
    common::CurrentSession().ArhCounter = 1;
    Setting(955, 0, 0, 15, "22");
    auto f = Open(true);
    EXPECT_EQ(f->SchDate.Text(), "05.06.2019");
    EXPECT_EQ(f->edID.Text(), "22");
}

TEST_P(InvoiceShown, QuickEntryCustomerByArchiveCounter) {
    Setting(1, 703, 789, 938, "15");
    Setting(955, 0, 0, 16, "33");
    // Only 955/16 is written, and it belongs to counter 2, giving 33. Counter 1 has no customer of
    // its own here and falls back to 938, as do 0 and 7.
    const struct {
        int counter;
        const char* customer;
    } cases[] = {{0, "15"}, {1, "15"}, {2, "33"}, {7, "15"}};
    for (const auto& c : cases)
        EXPECT_EQ(QuickEntryCustomer(c.counter), c.customer) << c.counter;
}

TEST_P(InvoiceShown, ContractFieldGridAndTaxDateTab) {
    {
        auto f = Open();
        // The starting state: tag 105 and column 5 shown, so the changes below can only come from
        // the settings.
        EXPECT_EQ(f->edPoluEGN.Tag(), 105);
        EXPECT_TRUE(f->DBGrid1.Columns()[5].Visible);
    }
    Setting(1, 703, 789, 4049, "True");
    Setting(1, 703, 789, 3046, "True");
    Setting(1, 703, 789, 3030, "True");
    {
        auto f = Open();
        EXPECT_EQ(f->Label4.Caption(), "№ Договор");
        EXPECT_EQ(f->edPoluEGN.Tag(), 1000);
        const auto& cols = f->DBGrid1.Columns();
        EXPECT_EQ(cols[1].Width, 130);
        EXPECT_EQ(cols[2].Width, 210);
        // This list and the next cover columns 0 to 14 between them, so a column wrongly hidden or
        // shown is caught either way.
        for (int i : {5, 6, 8, 9, 11, 12})
            EXPECT_FALSE(cols[i].Visible) << i;
        for (int i : {0, 1, 2, 3, 4, 7, 10, 13, 14})
            EXPECT_TRUE(cols[i].Visible) << i;
        EXPECT_EQ(f->DataDanS.TabOrder(), 8);
    }
    // The special discount scheme: 3046 comes first, so it is turned off here.
    Setting(1, 703, 789, 3046, "False");
    Setting(1, 703, 789, 4011, "True");
    auto f = Open();
    EXPECT_TRUE(f->NoYOSKDiscount.Visible());
    const auto& cols = f->DBGrid1.Columns();
    EXPECT_EQ(cols[1].Width, 70);
    EXPECT_EQ(cols[2].Width, 260);
    EXPECT_EQ(cols[8].Width, 60);
    EXPECT_EQ(cols[8].Title, "Отс.процент");
    EXPECT_EQ(cols[10].Title, "Сума");
    EXPECT_EQ(cols[10].Width, 100);
    for (int i : {5, 6, 11, 12, 13, 14})
        EXPECT_FALSE(cols[i].Visible) << i;
    // Column 8 is hidden under 3046 but carries the discount percent here, so it must be back.
    EXPECT_TRUE(cols[8].Visible);
}

// The customer block stands by rows inside its panel and the source bar inside the window: no
// two controls cross, each caption whole (the contract's too, where it takes the EGN's place).
TEST_P(InvoiceShown, TheCustomerBlockAndTheSourceBarKeepTheirCaptionsWhole) {
    auto check = [](TNewOtsFAFakt& f) {
        // Block and bar are compared separately because they are placed in different containers:
        // the block is measured against CustP, the bar against the window.
        const std::vector<ui::Control*> block{
            &f.Label1,     &f.edID,   &f.edNm,      &f.edCity,  &f.Strana,
            &f.StranaCap,  &f.Label5, &f.edDanN,    &f.AddrCap, &f.edAddr,
            &f.edPhon,     &f.EULB,   &f.BankCap,   &f.edBank,  &f.edBankS,
            &f.Label2,     &f.edMOL,  &f.Label3,    &f.edpolu,  &f.edpoluPass,
            &f.edpoluAddr, &f.Label4, &f.edPoluEGN, &f.Label6,  &f.edBULStat};
        const std::vector<ui::Control*> bar{&f.Panel1, &f.PoProformaBtn, &f.SpeedButton3, &f.PoPLST,
                                            &f.ImportBtn};
        auto crossing = [](const std::vector<ui::Control*>& controls) {
            std::string out;
            for (std::size_t i = 0; i < controls.size(); ++i)
                for (std::size_t j = i + 1; j < controls.size(); ++j) {
                    const ui::Control& a = *controls[i];
                    const ui::Control& b = *controls[j];
                    // The comparisons are strict, so controls that merely touch don't cross: one
                    // ending at 50 and the next starting at 50 pass. Both axes must overlap for a
                    // pair to be reported.
                    if (a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() &&
                        a.Top() < b.Top() + b.Height() && b.Top() < a.Top() + a.Height())
                        out += a.Name() + " / " + b.Name() + "; ";
                }
            return out;
        };
        EXPECT_EQ(crossing(block), "");
        EXPECT_EQ(crossing(bar), "");
        for (const ui::Control* c : block) {
            EXPECT_LE(c->Left() + c->Width(), f.CustP.Width()) << c->Name();
            EXPECT_LE(c->Top() + c->Height(), f.CustP.Height()) << c->Name();
        }
        for (const ui::Control* c : bar)
            EXPECT_LE(c->Left() + c->Width(), f.Width()) << c->Name();
        for (ui::Label* caption : {&f.Label1, &f.AddrCap, &f.BankCap, &f.Label2, &f.Label3,
                                   &f.Label4, &f.Label5, &f.Label6, &f.LPoProf}) {
            // The text is measured in the caption's own font, so a longer caption or a larger font
            // fails here when the label isn't widened.
            const auto text =
                ui::App().GetFrontEnd().MeasureText(caption->GetFont(), caption->Caption(), 0);
            EXPECT_GE(caption->Width(), text.Width) << caption->Caption();
        }
    };
    // The temporary owner lives until the end of the full statement, so the form exists throughout
    // the check.
    check(*Open());
    Setting(1, 703, 789, 4049, "True");
    auto f = Open();
    EXPECT_EQ(f->Label4.Caption(), "№ Договор");
    check(*f);
}

TEST_P(InvoiceShown, StartsOnTheSecondCounterOnlyWhenItIsShown) {
    Setting(1, 703, 789, 3010, "True");
    {
        auto f = Open();
        EXPECT_FALSE(f->Cnt2.Checked()) << "one counter";
        EXPECT_EQ(common::CurrentSession().InvoiceCounterSelection, 0);
    }
    // 3010 asks for the second counter, but it takes effect only when this flag makes two counters
    // available; the selection then goes from 0 to 1.
    common::CurrentSession().Nastr_1_703_789_723 = true;
    auto f = Open();
    EXPECT_TRUE(f->Cnt2.Checked());
    EXPECT_EQ(common::CurrentSession().InvoiceCounterSelection, 1);
    EXPECT_EQ(f->ENDoc.GetColor(), ui::clRed);
}

TEST_P(InvoiceShown, NumberKeysOpenTheCountersWindowAndFollowItsChoice) {
    common::CurrentSession().Nastr_1_703_789_723 = true;
    // The window offers the next number of each counter, so 120 and 40 appear as 121/41.
    Exec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 120, NUM1 = 40;");
    auto f = Open();
    FillUpToTheNumber(*f);
    // Starting from the first counter makes the switch to the second a real change.
    f->Cnt1.SetChecked(true);
    std::string shown;
    driver_.OnModal("NUM_Frm", ChooseCounter(1, &shown));
    // The handler takes the key by reference and sets it to 0 when it has used it, so the variable
    // must be given a new key before each call.
    int key = ui::VK_F10;
    f->ENDoc.OnKeyUp(f->ENDoc, key, ui::ssNone);
    EXPECT_EQ(key, 0) << "the key is consumed";
    EXPECT_EQ(shown, "121/41") << "the invoice's counter table";
    EXPECT_TRUE(f->Cnt2.Checked());
    EXPECT_EQ(common::CurrentSession().InvoiceCounterSelection, 1);
    EXPECT_EQ(f->ENDoc.GetColor(), ui::clRed);
    EXPECT_EQ(f->ColPn.GetColor(), ui::clRed);
    EXPECT_TRUE(f->ENDoc.Focused());

    driver_.OnModal("NUM_Frm", ChooseCounter(0));
    key = ui::VK_UP;
    f->ENDoc.OnKeyUp(f->ENDoc, key, ui::ssNone);
    EXPECT_TRUE(f->Cnt1.Checked());
    EXPECT_EQ(f->ENDoc.GetColor(), ui::clWindow);

    driver_.OnModal("NUM_Frm", ChooseCounter(1));
    driver_.DblClick(f->ENDoc);
    EXPECT_TRUE(f->Cnt2.Checked());
    // All three queued answers are used up, which proves that F10, Up and the double click each
    // opened the window.
    EXPECT_EQ(driver_.PendingAnswers(), 0);

    // Left and Right switch the counter directly; no answer is queued for them.
    key = ui::VK_LEFT;
    f->ENDoc.OnKeyUp(f->ENDoc, key, ui::ssNone);
    EXPECT_TRUE(f->Cnt1.Checked());
    EXPECT_EQ(common::CurrentSession().InvoiceCounterSelection, 0);
    key = ui::VK_RIGHT;
    f->ENDoc.OnKeyUp(f->ENDoc, key, ui::ssNone);
    EXPECT_TRUE(f->Cnt2.Checked());
    EXPECT_EQ(common::CurrentSession().InvoiceCounterSelection, 1);
}

TEST_P(InvoiceShown, LeftAndRightNeedTwoCounters) {
    // SetUp left the two-counter flag off, so Right must change neither the button nor the
    // session's selection.
    auto f = Open();
    int key = ui::VK_RIGHT;
    f->ENDoc.OnKeyUp(f->ENDoc, key, ui::ssNone);
    EXPECT_FALSE(f->Cnt2.Checked());
    EXPECT_EQ(common::CurrentSession().InvoiceCounterSelection, 0);
}

// Tab walks the header in the order its entry checks expect, so that no field is checked
// before the one it needs was offered.
TEST_P(InvoiceShown, TabWalksTheHeaderInEntryOrder) {
    auto f = Open();
    std::string names;
    // TabStops gives the walking order; only the fields tied to the entry order are kept, so other
    // stops may lie between them without breaking the test.
    for (ui::Control* c : f->TabStops())
        if (c == &f->SchDate || c == &f->Sdel || c == &f->WidDoc || c == &f->ENDoc ||
            c == &f->MaskEditd || c == &f->SrokPL || c == &f->edValuta || c == &f->edprice ||
            c == &f->NachPl || c == &f->Napr || c == &f->btnnew || c == &f->edBULStat)
            names += c->Name() + " ";
    EXPECT_EQ(names, "edBULStat SchDate Sdel WidDoc ENDoc MaskEditd SrokPL edValuta edprice NachPl "
                     "Napr btnnew ");
}

// TEST_P bodies run only for the parameters they are instantiated with, so without this line none
// of the tests above would run.
PELVA_BOTH_MODES(InvoiceShown);

} // namespace invoice_show_test
} // namespace sales
