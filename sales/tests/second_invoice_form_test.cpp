// The second sales invoice window on both roads: its registration for the feature table's row,
// the firm's details at creation, the entry-order check, the document kind against the deal
// type, the dates, the accounting direction with its cash side and the collected messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "documents/TFmUslug.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/SalesFeatures.h"
#include "sales/TFAFakt.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"

namespace sales {
namespace second_invoice_form_test {

// Fixture shared by the tests below, each of which runs once per mode. Dialog answers are queued
// before the call that raises the dialog, because the call does not return until its dialogs are
// answered. Most tests end with PendingAnswers at 0, which proves that every expected dialog
// really appeared.
class SecondInvoiceForm : public salestest::SalesFirm {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = salestest::InvoiceSession("975");
        // The work period is March 2012, and so is the one VAT period inserted below. The valid
        // dates typed in the tests stay inside that month, so a refusal comes from the rule under
        // test and not from the period.
        s.WorkPeriodStart = core::EncodeDate(2012, 3, 1);
        s.WorkPeriodEnd = core::EncodeDate(2012, 3, 31);
        s.FirmData = {{"f_banka", "Банка ДСК"},      {"f_bkodsm", "BG11STSA"},
                      {"fboss_text", "Иван Петров"}, {"f_text", "Пелва ООД"},
                      {"fddsbank", "УниКредит"},     {"fddssm", "BG22UNCR"}};
        // The first test gets its window through the feature table's row, so the sales features
        // have to be registered before any test body runs.
        RegisterSalesFeatures();
        // Sdelki_fakt is emptied first, so the only allowed pairs of deal and kind are (1,1),
        // (1,3) and (2,1). Deal 2 with kind 3 is then a sure mismatch although both values exist.
        // Kind 9 and direction Z are absent on purpose, and the tests use them as unknown codes.
        Exec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2012, 3, '2012-03-01', '2012-03-31');"
             "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text) VALUES (975, 'Лев');"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
             " ('1', 'В брой', '', 1);"
             "DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'False'), (1, 3, 'True', 'False'), (2, 1, 'False', 'True');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура'),"
             " (3, 'Кредитно известие');"
             "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
             " VALUES ('C', 'В брой', '702', '20501', 'False'),"
             " ('S', 'По сметка', '702', '20', 'False');");
    }
    // The services are one global object, and the test of the lines replaces its
    // ResolvePostingScheme. Assigning a fresh object here keeps that replacement from reaching the
    // next test.
    void TearDown() override {
        documents::Services() = documents::DocumentServices();
        FirmModes::TearDown();
    }
    // Gives a shown window, owned by the caller, with the focus on a field that the tests do not
    // check. The tag is set before Show, as in the first test, which opens the window by its row.
    ui::Owned<TFAFakt> Open() {
        auto f = ui::MakeForm<TFAFakt>();
        f->SetTag(788);
        f->Show();
        driver_.Focus(f->edNm); // away from the empty customer number
        return f;
    }
    static void FillCustomer(TFAFakt& f) { salestest::FillCustomer(f, "0", "Клиент"); }
    // Every value of the header but the direction, so that the entry-order check passes.
    static void FillHeader(TFAFakt& f) {
        // The values agree with each other: deal 1 with kind 1 is an allowed pair, the document
        // date equals the accounting date and so is not later than it, and the due date comes
        // after both. Changing one of them alone can make another exit check fail.
        FillCustomer(f);
        f.SchDate.SetText("05.03.2012");
        f.Sdel.SetText("1");
        f.WidDoc.SetText("1");
        f.MaskEditd.SetText("05.03.2012");
        f.SrokPL.SetText("25.03.2012");
        f.edValuta.SetText("975");
        f.NachPl.SetText("1");
    }
};

TEST_P(SecondInvoiceForm, OpensFromItsRowWithTheFirmsDetails) {
    auto window = salestest::WindowOfRow(1, 703, 788);
    // The row yields a general window; the cast proves that it is registered for this form, and
    // the ASSERT stops the test before a null pointer is used.
    auto* f = dynamic_cast<TFAFakt*>(window.get());
    ASSERT_NE(f, nullptr);
    f->SetTag(788);
    f->Show();
    EXPECT_EQ(f->Dost_bank, "Банка ДСК");
    EXPECT_EQ(f->Dost_bankA, "BG11STSA");
    EXPECT_EQ(f->Dost_Mol, "Иван Петров");
    EXPECT_EQ(f->TopLabel.Caption(), "Пелва ООД");
    EXPECT_EQ(f->DDSBank, "УниКредит");
    EXPECT_EQ(f->DDSSM, "BG22UNCR");
    EXPECT_FALSE(f->fl501);
    EXPECT_FALSE(f->ZapisPressed);

    // No firm record: the message, and the supplier's details stay empty.
    common::CurrentSession().FirmData.clear();
    // The answer is queued before Open because the message comes up while the window is being
    // opened. The first window is still alive here, but only the new one is examined.
    driver_.OnModal("*", driver_.PressButton("OK"));
    auto g = Open();
    EXPECT_EQ(driver_.LastMessage(), "Грешка при четене на данните на фирмата!");
    EXPECT_EQ(g->Dost_bank, "");
    EXPECT_EQ(g->DDSSM, "");
}

TEST_P(SecondInvoiceForm, EntryOrderStopsAtTheFirstMissingValue) {
    auto f = Open();
    Ok();
    f->globalenter(&f->btnnew);
    EXPECT_EQ(driver_.LastMessage(), "Липсва код на клиента!");
    EXPECT_FALSE(driver_.Messages().back().Plain);
    EXPECT_TRUE(f->edID.Focused());
    EXPECT_TRUE(f->StopFL);

    FillCustomer(*f);
    // The recipient is emptied explicitly, so that the check gets past the customer and stops at
    // this value. This message is a plain one, unlike the one for the customer number.
    f->edpolu.Clear();
    f->globalenter(&f->Sdel);
    EXPECT_EQ(driver_.LastMessage(), "Липсва получател!");
    EXPECT_TRUE(driver_.Messages().back().Plain);
    f->edpolu.SetText("Петър");

    // Each case fills one value more; the field entered decides how far the check goes.
    const struct {
        // Focus is null where the focus is not checked, and Fill is null where nothing is added.
        // Fill is applied after a case's expectations, so it only affects the cases that follow.
        ui::Control& Entered;
        const char* Message; // "" when nothing is missing
        ui::Control* Focus;
        ui::Edit* Fill;
        const char* Value;
    } cases[] = {
        {f->SchDate, "", nullptr, nullptr, ""},
        {f->Sdel, "Липсва счетоводна дата!", &f->SchDate, nullptr, ""},
        {f->WidDoc, "Липсва счетоводна дата!", &f->SchDate, &f->SchDate, "05.03.2012"},
        {f->WidDoc, "Не е избран вид сделка!", &f->Sdel, &f->Sdel, "1"},
        {f->WidDoc, "", nullptr, nullptr, ""},
        {f->ENDoc, "Не е избран вид документ!", &f->WidDoc, &f->WidDoc, "1"},
        {f->ENDoc, "", nullptr, nullptr, ""},
        // Leaving the kind moves the focus on to the number.
        {f->edValuta, "Липсва дата на документа!", nullptr, &f->MaskEditd, "05.03.2012"},
        // Leaving the document date fills the due date and moves there itself.
        {f->edValuta, "Липсва срок за плащане!", nullptr, &f->SrokPL, "25.03.2012"},
        {f->edValuta, "", nullptr, nullptr, ""},
        {f->edprice, "Липсва вид валута!", &f->edValuta, &f->edValuta, "975"},
        {f->NachPl, "", nullptr, nullptr, ""},
        {f->Napr, "Липсва начин на плащане!", &f->NachPl, &f->NachPl, "1"},
        {f->Napr, "", nullptr, nullptr, ""},
        {f->btnnew, "Не е зададено счетоводно направление!", &f->Napr, &f->Napr, "S"},
        {f->delBtn, "", nullptr, nullptr, ""},
    };
    // The cases build on each other, so their order matters. Entering Sdel with no accounting date
    // is refused, and so is WidDoc; only then is 05.03.2012 filled in, and the next entry to
    // WidDoc gets as far as the missing deal type. A field is not required on its own entry:
    // SchDate passes while it is still empty.
    for (const auto& c : cases) {
        const auto before = driver_.Messages().size();
        // An answer is queued only when a message is due. A spare one would be left over for a
        // later dialog and would hide a wrong count.
        if (*c.Message)
            Ok();
        f->globalenter(&c.Entered);
        if (*c.Message) {
            EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Entered.Name();
            if (c.Focus != nullptr) {
                EXPECT_TRUE(c.Focus->Focused()) << c.Entered.Name();
            }
            EXPECT_TRUE(f->StopFL);
        } else {
            EXPECT_EQ(driver_.Messages().size(), before) << c.Entered.Name();
            EXPECT_FALSE(f->StopFL) << c.Entered.Name();
        }
        if (c.Fill != nullptr)
            c.Fill->SetText(c.Value);
    }
    // The number is never required, and silent mode checks nothing.
    EXPECT_EQ(f->ENDoc.Text(), "");
    // Clearing the customer number brings back the very gap that stopped the first check of this
    // test, so the silence that follows is due to SilentMode alone.
    f->edID.Clear();
    f->SilentMode = true;
    const auto before = driver_.Messages().size();
    f->globalenter(&f->btnnew);
    EXPECT_EQ(driver_.Messages().size(), before);
    EXPECT_EQ(f->SLErr.Count(), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Three failures leave two entries, since the repeated direction message is not added twice. The
// kind's message stands first although the direction failed first, so an index in SLErr does not
// tell which error was raised first. The refused codes are emptied in silent mode too, which is
// why Z is typed again.
TEST_P(SecondInvoiceForm, SilentMessagesAreCollectedOnceInOrder) {
    auto f = Open();
    f->SilentMode = true;
    f->Napr.SetText("Z");
    f->NaprExit();
    f->WidDoc.SetText("9");
    f->WidDocExit();
    f->Napr.SetText("Z");
    f->NaprExit();
    ASSERT_EQ(f->SLErr.Count(), 2);
    EXPECT_EQ(f->SLErr[0], "Не е намерен въведения вид документ!");
    EXPECT_EQ(f->SLErr[1], "Не е намерено счетоводно направление!");
    EXPECT_EQ(f->Napr.Text(), "");
    EXPECT_EQ(f->WidDoc.Text(), "");
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(SecondInvoiceForm, DocumentKindMustFitTheDealType) {
    {
        auto f = Open();
        FillHeader(*f);
        f->Discount = 5;
        f->Sdel.SetText("2");
        f->WidDoc.SetText("3");
        // Two answers, because one exit raises two messages: the mismatch, and then the entry
        // check on the deal type just cleared.
        Ok();
        Ok();
        const auto first = driver_.Messages().size();
        f->WidDocExit();
        // Back on the kind, the entry check asks for the deal type that was cleared with it.
        ASSERT_EQ(driver_.Messages().size(), first + 2);
        EXPECT_EQ(driver_.Messages()[first].Text,
                  "Избрания вид документ е несъвместим с вида сделка!");
        EXPECT_EQ(driver_.LastMessage(), "Не е избран вид сделка!");
        EXPECT_TRUE(f->Sdel.Focused());
        EXPECT_EQ(f->WidDoc.Text(), "");
        EXPECT_EQ(f->Sdel.Text(), "");
        EXPECT_EQ(f->VidDL.Caption(), "");
        // Kind 3 would reset the discount if it were accepted. The refusal comes before that, so
        // the 5 stays.
        EXPECT_EQ(f->Discount, 5);

        f->Sdel.Clear();
        driver_.OnModal("*", driver_.PressButton("OK"));
        f->WidDocDblClick();
        EXPECT_EQ(driver_.LastMessage(), "Не е избран вид сделка!");
        EXPECT_TRUE(f->Sdel.Focused());
        EXPECT_EQ(driver_.PendingAnswers(), 0);
    }
    // A credit note resets the document discount unless the setting keeps it.
    for (const char* keep : {"False", "True"}) {
        // The setting is written before the window opens, so it is in place whenever the window
        // reads it. With "False" the discount goes from 5 to 0 and its flag is dropped; with
        // "True" both survive.
        Setting(1, 703, 789, 3039, keep);
        auto f = Open();
        f->Discount = 5;
        f->DiscountFlg = true;
        f->Sdel.SetText("1");
        f->WidDoc.SetText("3");
        const auto before = driver_.Messages().size();
        f->WidDocExit();
        EXPECT_EQ(driver_.Messages().size(), before) << keep;
        EXPECT_EQ(f->VidDL.Caption(), "Кредитно известие");
        const bool kept = std::string(keep) == "True";
        EXPECT_EQ(f->Discount, kept ? 5 : 0) << keep;
        EXPECT_EQ(f->DiscountFlg, kept) << keep;
    }
}

// The accounting date gives its VAT period; a text that is no date is refused, emptied and
// refocused. A silent window checks nothing.
TEST_P(SecondInvoiceForm, AccountingDateGivesItsPeriod) {
    auto f = Open();
    f->SchDate.SetText("31.02.2012");
    f->SchDateExit();
    EXPECT_EQ(driver_.LastMessage(), "Некоректно въведена дата");
    EXPECT_TRUE(BlankDate(f->SchDate));
    EXPECT_TRUE(f->SchDate.Focused());

    f->SchDate.SetText("05.03.2012");
    f->SchDateExit();
    // 05.03.2012 lies between the PStart and PFinish of the inserted period, whose PID is 3.
    EXPECT_EQ(f->Period, 3);

    f->SilentMode = true;
    f->SchDate.SetText("31.02.2012");
    const auto before = driver_.Messages().size();
    f->SchDateExit();
    EXPECT_EQ(driver_.Messages().size(), before);
    EXPECT_EQ(f->SchDate.Text(), "31.02.2012");
    // The silent exit leaves both the bad text and the period found earlier, so Period can belong
    // to a date that is no longer in the field.
    EXPECT_EQ(f->Period, 3);
}

TEST_P(SecondInvoiceForm, DueDateFollowsTheDocumentDate) {
    auto f = Open();
    f->SchDate.SetText("20.03.2012");
    f->MaskEditd.SetText("10.03.2012");
    f->MaskEditdExit();
    // The due date is counted from the document date, not from the accounting date: 10.03 plus
    // five days gives 15.03, while 20.03 would give 25.03.
    EXPECT_EQ(f->SrokPL.Text(), "15.03.2012");
    EXPECT_TRUE(f->SrokPL.Focused());

    // The limits of the due date: one day before the document date is refused and emptied, the
    // same day is accepted, and a day after the accounting date of 20.03 is accepted as well.
    const struct {
        const char* Due;
        bool Refused;
    } dues[] = {{"09.03.2012", true}, {"10.03.2012", false}, {"30.03.2012", false}};
    for (const auto& d : dues) {
        f->SrokPL.SetText(d.Due);
        const auto before = driver_.Messages().size();
        if (d.Refused)
            Ok();
        f->SrokPLExit();
        EXPECT_EQ(f->SrokPL.Text(), d.Refused ? "" : d.Due) << d.Due;
        if (d.Refused)
            EXPECT_EQ(driver_.LastMessage(), "Некоректно въведен срок за плащане!");
        else
            EXPECT_EQ(driver_.Messages().size(), before) << d.Due;
    }
    f->SrokPL.SetText("30.03.2012");
    // One day past the accounting date is enough for a refusal. The due date keeps 30.03.2012, so
    // a refused document date does not recalculate it; five days on would have been 26.03.2012.
    f->MaskEditd.SetText("21.03.2012");
    Ok();
    f->MaskEditdExit();
    EXPECT_EQ(driver_.LastMessage(), "Некоректна дата на документа (по-голяма от счетоводната)!");
    EXPECT_EQ(f->MaskEditd.Text(), "");
    EXPECT_EQ(f->SrokPL.Text(), "30.03.2012");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The cash side belongs to the direction chosen now: a direction without a cash variant after
// a cash one drops it, and choosing the cash direction again keeps a single cash path.
TEST_P(SecondInvoiceForm, CashSideFollowsTheCurrentDirection) {
    auto f = Open();
    FillHeader(*f);
    // The number is set before the direction is left, because NaprExit copies it into GAn2, just
    // as the customer number "0" ends up in GAn1.
    f->ENDoc.SetText("100");
    f->Napr.SetText("C");
    f->NaprExit();
    EXPECT_EQ(f->NaprL.Caption(), "В брой");
    EXPECT_TRUE(f->fl501);
    // The row's Vari, 20501, is split: its ending 501 marks the cash side and becomes GSmetka_501,
    // the rest, 20, becomes GVari, and the whole value is kept in GVari_501.
    EXPECT_EQ(f->GVari, "20");
    EXPECT_EQ(f->GVari_501, "20501");
    EXPECT_EQ(f->GSmetka_501, "501");
    EXPECT_EQ(f->GSmetka, "702");
    EXPECT_EQ(f->GAn1, "0");
    EXPECT_EQ(f->GAn2, "100");

    f->Napr.SetText("C");
    f->NaprExit();
    EXPECT_TRUE(f->fl501);
    EXPECT_EQ(f->GVari, "20");
    EXPECT_EQ(f->GVari_501, "20501");
    EXPECT_EQ(f->GSmetka_501, "501");

    // Direction S has Vari 20 with no 501 ending. GVari is therefore the same as before, and only
    // the flag and the two 501 fields show that the cash side is gone.
    f->Napr.SetText("S");
    f->NaprExit();
    EXPECT_EQ(f->NaprL.Caption(), "По сметка");
    EXPECT_FALSE(f->fl501);
    EXPECT_EQ(f->GVari, "20");
    EXPECT_EQ(f->GVari_501, "");
    EXPECT_EQ(f->GSmetka_501, "");

    Ok();
    f->Napr.SetText("Z");
    f->NaprExit();
    EXPECT_EQ(driver_.LastMessage(), "Не е намерено счетоводно направление!");
    EXPECT_EQ(f->Napr.Text(), "");
    EXPECT_EQ(f->NaprL.Caption(), "");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// "Въвеждане" repeats the service dialog until it is left and the menu until "Изход"; the
// menu offers no consignment protocol. "Изтриване" asks first and removes the current line.
TEST_P(SecondInvoiceForm, LinesFromTheMenuUntilItsExit) {
    Exec("INSERT INTO DBKart.Usl (Id, Text_Text, Kol, FirstMr, prDDS, Smetka_pr, MSmetka_pr,"
         " Vari_pr) VALUES ('8', 'Абонамент', 0, '', 20, '703', '411', 'X1');"
         "INSERT OR REPLACE INTO DBKart.DDSOsnovanie (Id, Text_Text, prc) VALUES"
         " ('0', 'Облагаеми', 20);");
    // The posting scheme is answered with a fixed path, so the test does not depend on how a real
    // one is resolved.
    documents::Services().ResolvePostingScheme = [](const std::string&, std::string& res) {
        res = "path";
    };
    auto f = Open();
    f->edID.SetText("0");
    f->Sdel.SetText("1");
    f->Fl_DDS = true;
    std::vector<std::string> captions;
    // Starts as true, so the final false can only come from a menu that was really shown.
    bool consignmentShown = true;
    auto menu = [&](const char* button) {
        // The handler runs later, when the menu opens. The button name is therefore captured by
        // value, while the captions and the flag are captured by reference and outlive the click.
        driver_.OnModal("FmMenuForFakt", [&, button](ui::Form& form) {
            captions.push_back(form.Caption());
            consignmentShown = form.FindControl("BtnConsi")->Visible();
            driver_.Click(*form.FindControl(button));
        });
    };
    auto service = [this](const char* amount) {
        driver_.OnModal("FmUslug", [this, amount](ui::Form& form) {
            auto& d = dynamic_cast<documents::TFmUslug&>(form);
            driver_.SetText(d.edUsl, "8");
            // The focus is moved off each field after typing, so the service code and the amount
            // go through their exit handling before OK is clicked.
            driver_.Focus(d.mSum);
            driver_.SetText(d.mSum, amount);
            driver_.Focus(d.DanOsn);
            driver_.Click(d.OkBtn);
        });
    };
    // The answers are used in this order: the menu opens the service dialog, which returns after
    // 100 and again after 50 until Escape, and then the menu comes back and is left. That makes
    // two captions and two lines, 150.00 without VAT and 180.00 with the 20 percent.
    menu("btnUsl");
    service("100");
    service("50");
    driver_.OnModal("FmUslug", driver_.PressKey(ui::VK_ESCAPE));
    menu("btnExit");
    f->btnnewClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->LineCount(), 2);
    EXPECT_EQ(f->Edit1.Text(), "150.00");
    EXPECT_EQ(f->Edit3.Text(), "180.00");
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions.front(), "Продажба...");
    EXPECT_FALSE(consignmentShown);

    driver_.OnModal("*", driver_.PressButton("No"));
    f->delBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Сигурни ли сте, че желаете изтриване?");
    EXPECT_EQ(f->LineCount(), 2);
    driver_.OnModal("*", driver_.PressButton("Yes"));
    f->delBtnClick();
    EXPECT_EQ(f->LineCount(), 1);
    driver_.OnModal("*", driver_.PressButton("Yes"));
    f->delBtnClick();
    EXPECT_EQ(f->LineCount(), 0);
    // With no lines left there is only the notice and no question, so a single OK is enough.
    Ok();
    f->delBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Няма данни за изтриване!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Creates the runs of the TEST_P bodies above; a parameterised test does not run without such an
// instantiation.
PELVA_BOTH_MODES(SecondInvoiceForm);

} // namespace second_invoice_form_test
} // namespace sales
