// The purchase invoice's goods and service line dialogs on both roads: price and value filled
// from each other without dividing by zero, VAT by date and kind, blocked materials, typed
// batches, the VAT-ledger column with partial tax credit, and the service row with its posting
// context.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/TAltHLPFrm.h"
#include "common/ClientSession.h"
#include "common/LineDialogLaunchers.h"
#include "common/PostingSchemes.h"
#include "documents/DocumentServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "purchases/TStokForm.h"
#include "purchases/TUslugForm.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/PickLists.h"
#include "testing/WorkYear.h"

namespace purchases {
namespace purchase_line_dialogs_test {

// Each test starts from the same seeded cards and posting hooks. Answers to modal windows are
// queued on driver_ before the call that opens the window, since that call does not return until
// the window has been answered. Most tests set fields directly and then call the dialog's handlers
// by hand, so the order of those calls is part of what is checked.
class PurchaseLineDialogs : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The returned session is changed in place. The four-decimal price mask is what the price
        // texts below rely on, such as 33.3333 and 12.5000, and branch 3 comes back in the service
        // row's posting context.
        auto& s = testkit::UseWorkYear({.Prices = false});
        s.PriceMask = "0.0000";
        s.Posting = {};
        s.CurrentBranch = 3;
        // The cards are chosen for their differences: 1234 has VAT 20 and 555 has 9, 1234.150612
        // is a batch of 1234 with the lot after the dot, and 777 is stopped and lists two
        // substitutes. Service 8 has a rate of 20 and account 602. Changing a value here shifts
        // the sums expected in several tests.
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, PrDDS, FlStop, Ekv) VALUES"
             " ('1234', 'Болт', 'бр', 20, 0, ''), ('1234.150612', 'Болт партида', 'бр', 20, 0,"
             " ''), ('555', 'Гайка', 'бр', 9, 0, ''), ('777', 'Спряна', 'бр', 20, 1,"
             " '2001,2002');"
             "INSERT INTO DBKart.Usl (Id, Text_Text, Kol, prDDS, Smetka, MSmetka, Vari) VALUES"
             " ('8', 'Транспорт', 0, 20, '602', '', '10U');");
        // Any scheme resolves to "ok", so a line can be accepted without real posting schemes
        // being set up.
        documents::Services().ResolvePostingScheme = [](const std::string&, std::string& res) {
            res = "ok";
        };
        // The account dialog is answered with true and leaves the account parts as they were, so
        // no test has to queue an answer for it.
        common::SetPostingAccountDialog(
            [](const std::string&, ledger::AccountParts&, int, bool, bool) { return true; });
    }
    // Both hooks live outside the fixture object, so they are cleared here; otherwise they would
    // stay in force for whatever test runs next in the same process.
    void TearDown() override {
        documents::Services().ResolvePostingScheme = nullptr;
        common::SetPostingAccountDialog(nullptr);
        FirmModes::TearDown();
    }
    // Queues one press of OK for one message box. It must come before the action that raises the
    // message, and a second message needs a second call.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
};

TEST_P(PurchaseLineDialogs, PriceAndValueFillEachOtherWithoutDividingByZero) {
    ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
    d->ZaData = "15.03.2012";
    d->NSkladE.SetText("1");
    d->NMatE.SetText("1234");
    d->StojnE.SetText("100.00");
    d->KolE.SetText("3");
    // ControlFields is given the field about to be entered and checks the line up to it. With the
    // value and quantity filled and the price empty, the price is worked out: 100.00 / 3 =
    // 33.3333.
    d->ControlFields(d->EdCenaE);
    EXPECT_EQ(d->EdCenaE.Text(), "33.3333");
    EXPECT_TRUE(d->CanZapis);

    // No quantity: the price stays 0 and the value stands, on entering and on leaving the price.
    d->KolE.SetText("0");
    // The price is emptied so that the 33.3333 from the first half cannot pass for a new result.
    d->EdCenaE.SetText("");
    d->ControlFields(d->EdCenaE);
    d->EdCenaEExit();
    // Compared as a number, because the point is that the price is zero and not how many decimals
    // the field shows.
    EXPECT_EQ(core::ParseAmount(d->EdCenaE.Text()), 0);
    EXPECT_EQ(d->StojnE.Text(), "100.00");
    // Checking the whole line up to the OK button must still accept it: a zero quantity with a
    // value is a valid line.
    d->ControlFields(d->OKBitBtn);
    EXPECT_EQ(core::ParseAmount(d->EdCenaE.Text()), 0);
    EXPECT_TRUE(d->CanZapis);
}

// The first two cases sit on either side of 01.01.2007: the day before gives a plain "0" even
// though the card says 20. The third shows that from then on the rate comes from the card, 9 for
// material 555. With a value of 100 the VAT equals the rate.
TEST_P(PurchaseLineDialogs, VatFollowsTheDateAndTheMaterialCard) {
    struct Case {
        const char* date;
        const char* material;
        const char* vat;
    } cases[] = {{"31.12.2006", "1234", "0"},
                 {"01.01.2007", "1234", "20.00"},
                 {"15.03.2012", "555", "9.00"}};
    for (const Case& c : cases) {
        // A new form for each case, so no rate or sum is carried over from the one before.
        ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
        d->ZaData = c.date;
        d->NSkladE.SetText("1");
        d->NMatE.SetText(c.material);
        d->KolE.SetText("1");
        d->StojnE.SetText("100");
        d->ControlFields(d->OKBitBtn);
        EXPECT_EQ(d->DDSEd.Text(), c.vat) << c.date << " " << c.material;
    }
}

TEST_P(PurchaseLineDialogs, AShortCorrectionTakesTaxBaseFromValueAndRateFromTheCard) {
    ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
    d->ZaData = "15.03.2012";
    // The row has only the warehouse, material, quantity and value filled. Tax base, rate and VAT
    // are left empty so that FillFields has to derive them.
    std::vector<std::string> row(30, "");
    row[0] = "1";
    row[1] = "1";
    row[2] = "555";
    row[6] = "2";
    row[8] = "50";
    // RetSud serves both ways: it brings in the row to correct, and OKBitBtnClick replaces it with
    // the finished one. That is why it holds 30 entries here and 36 after OK.
    d->RetSud.Assign(row);
    d->ChangesFlag = 0;
    d->FillFields();
    EXPECT_EQ(d->DanOsn.Text(), "50.00");
    EXPECT_EQ(d->DDSprc.Text(), "9");
    // Tax base 50.00 at the card's 9 percent gives 4.50.
    EXPECT_EQ(d->DDSEd.Text(), "4.50");
    d->OKBitBtnClick();
    ASSERT_EQ(d->RetSud.Count(), 36);
    EXPECT_EQ(d->RetSud[6], "2");
    // The unit price is absent from the incoming row and is worked out as 50 / 2 = 25, written
    // without trailing zeros.
    EXPECT_EQ(d->RetSud[9], "25");
    EXPECT_EQ(d->RetSud[23], "OLD");
    EXPECT_EQ(d->RetSud[26], "0"); // no Intrastat panel
}

// An invoice window as the launcher reads it: its number.
class InvoiceStandIn : public common::PurchaseInvoiceWindow {
public:
    explicit InvoiceStandIn(ui::Component* owner) : PurchaseInvoiceWindow(owner, "DostForm") {}
    // The initialiser runs after the base constructor, so the window is already a complete
    // component when it becomes the owner of the edit.
    ui::Edit NDocE{this, "NDocE"};
};

TEST_P(PurchaseLineDialogs, TheLauncherOpensTheRealDialogAndGetsAFullRow) {
    // The launcher builds its dialogs through registered factories, so this has to come before
    // ShowPurchaseLineDialog. The registration is global and is emptied again at the end of the
    // test.
    RegisterPurchaseLineDialogs();
    ui::Owned<InvoiceStandIn> invoice = ui::MakeForm<InvoiceStandIn>();
    invoice->NDocE.SetText("0000000123");
    invoice->TmpSkl = "1";
    std::string caption;
    // The handler plays the user while the launcher's call is still running: it fills the fields
    // and presses OK. The caption is copied out so that it can be checked after the call.
    driver_.OnModal("StokForm", [&caption](ui::Form& f) {
        auto& d = dynamic_cast<TStokForm&>(f);
        caption = d.Caption();
        d.NMatE.SetText("1234");
        d.KolE.SetText("2");
        d.StojnE.SetText("10");
        d.OKBitBtnClick();
    });
    ui::StringList lines;
    ASSERT_TRUE(common::ShowPurchaseLineDialog("304", 4, lines, "20", 0, false, "15.03.2012", 0, 0,
                                               "0", *invoice));
    EXPECT_EQ(caption, "Стока");
    ASSERT_EQ(lines.Count(), 36);
    // The row combines launcher arguments with typed data: 4 and 304 are the arguments passed in,
    // while the warehouse 1 matches the invoice's TmpSkl, as the handler never enters one.
    EXPECT_EQ(lines[0], "4");
    EXPECT_EQ(lines[1], "1");
    // Value 10 over quantity 2 gives the unit price 5, and the next entry is the VAT, 20 percent
    // of 10.
    EXPECT_EQ(lines[9], "5");
    EXPECT_EQ(lines[10], "2");
    EXPECT_EQ(lines[23], "OLD");
    for (std::size_t i = 26; i <= 29; ++i)
        EXPECT_EQ(lines[i], "0") << i;
    EXPECT_EQ(lines[32], "0");
    EXPECT_EQ(lines[22], "304");
    common::SetLineDialogFactories({});
}

TEST_P(PurchaseLineDialogs, SupplierModeRefusesMoreThanTheProtocolHolds) {
    auto& s = common::CurrentSession();
    s.WorkYear = 2012;
    // The setting and the account rows are in place before the form is made, because SmetkaR is
    // expected to be 409 as soon as the form exists.
    s.Nastr_1_703_788_788 = 2;
    // The opening balance is the limit under test: account 409, supplier 20, material 1234, with 5
    // on the credit side and nothing on the debit side, so 5 are available.
    Exec("INSERT OR REPLACE INTO DBSys.ParamAcc (No, Sm, An1, An2, An3, An4, An5) VALUES"
         " (20, '409', '', '', '', '', '');"
         "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES"
         " ('409', 'Протоколи', 2);"
         "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach, KtNach, BelK) VALUES"
         " (2012, '409', '20', '1234', 0, 5, '0');");
    ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
    EXPECT_EQ(d->SmetkaR, "409");
    d->ZaData = "15.03.2012";
    // Here the warehouse field holds the supplier number that keys the balance row, and it is
    // hidden. The fixture adds no warehouse card 20, yet the line passes below once the quantity
    // fits.
    d->NSkladE.SetText("20");
    d->NSkladE.SetVisible(false);
    d->NMatE.SetText("1234");
    d->KolE.SetText("6");
    d->StojnE.SetText("60");
    Ok();
    d->ControlFields(d->OKBitBtn);
    EXPECT_FALSE(d->CanZapis);
    EXPECT_EQ(driver_.LastMessage(), "Има недостиг на количество. (Наличност: 5.000)");
    // The limit itself is allowed: 6 is refused against 5, while exactly 5 passes, and so does 0.
    // No answer is queued, as no message is expected.
    for (const char* q : {"5", "0"}) {
        d->KolE.SetText(q);
        d->ControlFields(d->OKBitBtn);
        EXPECT_TRUE(d->CanZapis) << q;
    }
}

TEST_P(PurchaseLineDialogs, AContractLineIsPickedForTheMaterialOnly) {
    // Two of the three contract lines are for material 1234, in different contracts and with row
    // numbers 1 and 7. The line for 555 must not be offered.
    Exec("INSERT INTO DBSys.EmDogowori (godina, Dost, Num, RedNum, Zaqw, StokaNum, StokaIme, Kol)"
         " VALUES (2012, '20', 'D-1', 1, 'З-1', '1234', 'Болт', 10),"
         " (2012, '20', 'D-1', 2, 'З-1', '555', 'Гайка', 4),"
         " (2012, '20', 'D-2', 7, 'З-2', '1234', 'Болт', 3);");
    ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
    d->NMatE.SetText("1234");
    std::vector<std::string> offered;
    // Collects the "cnt" values the list offers and chooses 2. That number counts the offered
    // lines and is not the contract's own row number: choice 2 leads to contract D-2, row 7.
    testkit::AnswerPickList(driver_, "cnt", offered, data::Value(std::int64_t{2}));
    d->EZaqwDblClick();
    EXPECT_EQ(offered, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(d->ADogNum, "D-2");
    EXPECT_EQ(d->ADRedNum, 7);
    EXPECT_EQ(d->ACnt, 2);
    // A line typed by its number is taken from the list; one that is not there is dropped.
    d->EZaqw.SetText("1");
    d->EZaqwExit();
    EXPECT_EQ(d->ADogNum, "D-1");
    d->EZaqw.SetText("3");
    d->EZaqwExit();
    EXPECT_EQ(d->EZaqw.Text(), "");
    // Another material empties the contract line.
    d->EZaqw.SetText("1");
    // The material is changed through UserSetText, as if typed, because the contract line has to
    // be emptied by the change itself and not by leaving the field.
    d->NMatE.UserSetText("555");
    EXPECT_EQ(d->EZaqw.Text(), "");
}

TEST_P(PurchaseLineDialogs, UnknownWarehouseOrMaterialKeepsTheLineOpen) {
    ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
    // The material is still empty at this point, yet the message is about the warehouse, so the
    // warehouse is checked first. Once that is valid, the check gets as far as the material.
    d->NSkladE.SetText("9");
    Ok();
    d->ControlFields(d->OKBitBtn);
    EXPECT_FALSE(d->CanZapis);
    EXPECT_EQ(driver_.LastMessage(), "N склад 9 не фигурира в картотеката.");
    d->NSkladE.SetText("1");
    d->NMatE.SetText("999");
    Ok();
    d->ControlFields(d->OKBitBtn);
    EXPECT_FALSE(d->CanZapis);
    EXPECT_EQ(driver_.LastMessage(), "N материал 999 не фигурира в картотеката.");
}

// Card 777 lists 2001,2002 as substitutes. Yes puts the first of them in the field and No empties
// it, so the blocked code is gone either way.
TEST_P(PurchaseLineDialogs, ABlockedMaterialOffersItsFirstSubstitute) {
    for (const char* answer : {"Yes", "No"}) {
        ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
        d->NSkladE.SetText("1");
        d->NMatE.SetText("777");
        driver_.OnModal("MessageForm", driver_.PressButton(answer));
        d->NMatEproc(2);
        // rfind with position 0 can match only at the start of the text, so this checks how the
        // message begins without fixing the rest of it.
        EXPECT_EQ(driver_.LastMessage().rfind("Този код: 777 е блокиран или забранен", 0), 0u);
        EXPECT_EQ(d->NMatE.Text(), std::string(answer) == "Yes" ? "2001" : "");
        // Neither answer leaves a material card loaded; after Yes the field holds a code whose
        // card has not been read.
        EXPECT_EQ(d->MatCDS, nullptr);
    }
}

TEST_P(PurchaseLineDialogs, TypedBatchesAndBestBeforeDates) {
    // The setting is written before any form is made, so each form in the loop is created with it
    // in force.
    testkit::SetFirmSetting(Server(), 4, 802, 880, 768, "1");
    struct Case {
        const char* typed;
        const char* material;
        const char* message;
        const char* bestBefore;
    } cases[] = {
        {"150612/31.12.2013", "1234.150612", "", "31.12.2013"},
        {"15061/31.12.2013", "1234", "Невалиден формат на партидата!", ""},
        {"150612", "1234", "Невалиден формат на партидата!", ""},
        {"150612/31.13.2013", "1234", "Невалиден формат за годност!", ""},
    };
    for (const Case& c : cases) {
        ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
        d->NSkladE.SetText("1");
        d->NMatE.SetText("1234");
        d->NPartidaE.SetText(c.typed);
        d->NPartidaEExit();
        // A good entry joins the lot to the base code, so 1234 becomes 1234.150612, which already
        // has a card and is therefore not marked new. A refused entry leaves the material as it
        // was and the best-before date empty.
        EXPECT_EQ(d->NMatE.Text(), c.material) << c.typed;
        EXPECT_EQ(d->SrokGodnost, c.bestBefore) << c.typed;
        if (*c.message)
            EXPECT_EQ(driver_.LastMessage(), c.message) << c.typed;
        else
            EXPECT_FALSE(d->NewP) << "an existing batch card is used";
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The line as tabbed through: entering the unit price checks up to it, then the tax base is
// left as typed; one left empty takes the value, a typed one stays.
TEST_P(PurchaseLineDialogs, ATaxBasePassedOverEmptyTakesTheValue) {
    for (const char* typed : {"", "50"}) {
        ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
        d->ZaData = "15.03.2012";
        d->NSkladE.SetText("1");
        d->NMatE.SetText("1234");
        d->KolE.SetText("2");
        d->StojnE.SetText("100");
        // This comes before the tax base is set, so that the typed or empty text is what
        // DanOsnExit finds.
        d->ControlFields(d->EdCenaE);
        d->DanOsn.SetText(typed);
        d->DanOsnExit();
        // VAT is taken at 20 percent of the resulting base: 100.00 gives 20.00 and the typed 50
        // gives 10.00, while the value stays 100 in both.
        EXPECT_EQ(d->DanOsn.Text(), *typed ? "50.00" : "100.00") << typed;
        EXPECT_EQ(d->DDSEd.Text(), *typed ? "10.00" : "20.00") << typed;
    }
}

TEST_P(PurchaseLineDialogs, TheVatColumnWithPartialCreditGrossesUpTheValue) {
    testkit::SetFirmSetting(Server(), 4, 802, 880, 507, "1");
    // With a coefficient of 0.4, only 20 x 0.4 = 8 percent counts as credit. The other 12 percent
    // becomes part of the cost, so a base of 100.00 gives a value of 112.00.
    testkit::SetFirmSetting(Server(), 4, 802, 881, 800, "0.4");
    ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
    d->SilentFL = true;
    d->DanOsn.SetText("100.00");
    d->DDSOsn.SetText("2");
    d->DDSOsnExit();
    EXPECT_EQ(d->DDSprc.Text(), "8");
    EXPECT_EQ(d->StojnE.Text(), "112.00");

    ui::Owned<TStokForm> zero = ui::MakeForm<TStokForm>();
    zero->DDSprc.SetText("20");
    // Column 0 must leave the rate at 20 and must not mark it as changed.
    zero->DDSOsn.SetText("0");
    zero->DDSOsnExit();
    EXPECT_EQ(zero->DDSprc.Text(), "20");
    EXPECT_FALSE(zero->ChDDsFl);

    // An empty column is not accepted quietly: the user is asked to fill it, so an answer has to
    // be queued first.
    zero->DDSOsn.SetText("");
    Ok();
    zero->DDSOsnExit();
    EXPECT_EQ(driver_.LastMessage(), "Попълнете полето!");
}

TEST_P(PurchaseLineDialogs, AServiceRowCarriesItsPostingContextAndPlainNumbers) {
    ui::Owned<TUslugForm> d = ui::MakeForm<TUslugForm>();
    // The document kind, supplier and date are set before FormShow, as they are the context the
    // dialog opens with.
    d->DostVidDoc = "1";
    d->UslCust = "20";
    d->PassSDT = "15.03.2006";
    d->FormShow();
    d->NUslugaE.SetText("8");
    d->StojnE.SetText("100");
    d->OKBitBtnClick();
    ASSERT_EQ(d->ModalResult(), ui::mrOk);
    const auto& r = d->RetSud;
    ASSERT_EQ(r.Count(), 30);
    EXPECT_EQ(r[4], "0");
    EXPECT_EQ(r[6], "100");
    EXPECT_EQ(r[7], "100");
    // The date is before 2007, so the VAT is 0 although the service card has a rate of 20.
    EXPECT_EQ(r[8], "0");
    EXPECT_EQ(r[9], "602");
    // Joined into one text so that a failure shows all three at once. They match the supplier, the
    // service and the session's branch.
    EXPECT_EQ(r[10] + "|" + r[11] + "|" + r[12], "20|8|3");

    // From 2007 the rate field decides.
    ui::Owned<TUslugForm> later = ui::MakeForm<TUslugForm>();
    later->DostVidDoc = "1";
    later->PassSDT = "15.03.2012";
    later->FormShow();
    later->NUslugaE.SetText("8");
    later->StojnE.SetText("100");
    // The check runs first so that the rate of 9 is typed over a line already filled in; leaving
    // the rate field must then recalculate the VAT from 9 and not from the card's 20.
    later->ControlFields(later->OKBitBtn);
    later->DDSPrcEd.SetText("9");
    later->DDSPrcEdExit();
    EXPECT_EQ(later->DDSEd.Text(), "9.00");
}

// The same rule as for goods: a code without a card gives a message and clears CanZapis, so the
// line is not accepted.
TEST_P(PurchaseLineDialogs, AnUnknownServiceIsRefused) {
    ui::Owned<TUslugForm> d = ui::MakeForm<TUslugForm>();
    d->NUslugaE.SetText("99");
    Ok();
    d->OKBitBtnClick();
    EXPECT_FALSE(d->CanZapis);
    EXPECT_EQ(driver_.LastMessage(), "N услуга 99 не фигурира в картотеката.");
}

TEST_P(PurchaseLineDialogs, TheNewBatchButtonTakesTheFirstFreeLotOfTheMaterial) {
    struct Case {
        bool datePart, twoDigitYear;
        const char* lot;
    } cases[] = {
        {false, false, "1234.1"}, {true, false, "1234.203150"}, {true, true, "1234.1203151"}};
    for (const Case& c : cases) {
        // Both settings are written on every pass, zeros included, because the value from the pass
        // before would otherwise still apply.
        testkit::SetFirmSetting(Server(), 955, 0, 0, 2, c.datePart ? "1" : "0");
        testkit::SetFirmSetting(Server(), 955, 0, 0, 23, c.twoDigitYear ? "1" : "0");
        ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
        d->ZaData = "15.03.2012";
        d->NSkladE.SetText("1");
        // The field starts on an existing batch. The new lot is numbered under the base code 1234,
        // and the name shown below is that of the base card, not of the batch.
        d->NMatE.SetText("1234.150612");
        d->NewPartClick();
        EXPECT_EQ(d->NMatE.Text(), c.lot);
        EXPECT_TRUE(d->NewP);
        EXPECT_EQ(d->OLdP, "1234") << "the card the new batch copies";
        EXPECT_EQ(d->NMatL.Caption(), "Болт");
    }
    // A base code without a card is refused and the material field keeps its text.
    ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
    d->NMatE.SetText("4321.7");
    Ok();
    d->NewPartClick();
    EXPECT_EQ(driver_.LastMessage(), "Основен код: 4321\r\nЛипсва в картотеката!");
    EXPECT_EQ(d->NMatE.Text(), "4321.7");
}

TEST_P(PurchaseLineDialogs, TheLastDeliveryPriceIsShownAndADifferentPriceIsQuestioned) {
    // The settings work together with the seeded rows: the one with value 7 names the price list
    // in which material 1234 costs 12.5. They must be in place before the form looks the price up.
    common::CurrentSession().Nastr_1_703_789_4004 = true;
    testkit::SetFirmSetting(Server(), 1, 703, 789, 4027, "1");
    testkit::SetFirmSetting(Server(), 1, 703, 789, 4003, "7");
    testkit::SetFirmSetting(Server(), 1, 703, 789, 4055, "1");
    Exec("UPDATE DBKart.Mat SET Smetka = '304' WHERE Id = '1234';"
         "INSERT INTO DBKart.Prices (Id, Text_Text, val) VALUES ('7', 'Доставни', '');"
         "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('1234', '7', 12.5);");
    // Brings a line to the point where only the value is missing. Leaving the material field is
    // what shows the last delivery price, so it is visible before any check has run.
    auto open = [this] {
        ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
        d->ZaData = "15.03.2012";
        d->NSkladE.SetText("1");
        d->NMatE.SetText("1234");
        d->NMatEExit();
        d->KolE.SetText("2");
        return d;
    };
    ui::Owned<TStokForm> same = open();
    ASSERT_TRUE(same->LastPrice.Visible());
    EXPECT_EQ(same->LastPrice.Caption(), "12.5000");
    // 25 / 2 = 12.5 equals the last price, so the line passes without a question and the price
    // turns green.
    same->StojnE.SetText("25");
    same->ControlFields(same->OKBitBtn);
    EXPECT_TRUE(same->CanZapis);
    EXPECT_EQ(same->LastPrice.GetFont().FontColor, ui::clGreen);

    for (const char* answer : {"No", "Yes"}) {
        ui::Owned<TStokForm> d = open();
        // 30 / 2 = 15 differs from 12.5, so the user is asked. The price turns red whatever the
        // answer, and only Yes lets the line through.
        d->StojnE.SetText("30");
        driver_.OnModal("MessageForm", driver_.PressButton(answer));
        d->ControlFields(d->OKBitBtn);
        EXPECT_NE(driver_.LastMessage().find("последна доставна цена: 12.5000"), std::string::npos);
        EXPECT_EQ(d->LastPrice.GetFont().FontColor, ui::clRed);
        EXPECT_EQ(d->CanZapis, std::string(answer) == "Yes") << answer;
    }
    // Nothing left over means that each queued answer was used, so the question did appear on both
    // passes.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(PurchaseLineDialogs, FunctionKeysOnTheMaterialOpenTheLookups) {
    ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
    d->ZaData = "15.03.2012";
    d->NSkladE.SetText("1");
    int key = ui::VK_F7;
    d->NMatEKeyUp(key);
    // This has to stop the test on failure, as back() on an empty list is undefined.
    ASSERT_FALSE(driver_.ShownForms().empty());
    EXPECT_EQ(driver_.ShownForms().back(), "FormPrice");

    // Nothing in stock: the lookup says so and the field stays as it was.
    d->NMatE.SetText("12");
    key = ui::VK_F9;
    Ok();
    d->NMatEKeyUp(key);
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
    EXPECT_EQ(d->NMatE.Text(), "12");

    // F11 searches by name and takes the chosen material.
    std::string caption;
    // The search must run before OK, since OK takes the row that was found. The name leads to the
    // card 555, whose code ends up in the material field.
    driver_.OnModal("AltHLPFrm", [&caption](ui::Form& f) {
        auto& alt = dynamic_cast<catalogs::TAltHLPFrm&>(f);
        caption = alt.Caption();
        alt.rgKind.SetItemIndex(1);
        alt.edSearch.SetText("Гайка");
        alt.btnSearchClick();
        alt.OKBtnClick();
    });
    key = ui::VK_F11;
    d->NMatEKeyUp(key);
    EXPECT_EQ(caption, "Търсене по алтернативен код");
    EXPECT_EQ(d->NMatE.Text(), "555");
}

TEST_P(PurchaseLineDialogs, IntrastatCountriesMustBeInTheCatalogue) {
    Exec("INSERT OR REPLACE INTO DBKart.Strana (Id, Text_Text, Euro) VALUES ('DE', 'Германия', 1)");
    ui::Owned<TStokForm> d = ui::MakeForm<TStokForm>();
    d->IntrPan.SetVisible(true);
    d->SndCntr.SetText("DE");
    // The handler is told which country field was left and fills the caption beside that field:
    // SndCap for the sender, MadeCap for the origin.
    d->IntrastatExit(d->SndCntr);
    EXPECT_EQ(d->SndCap.Caption(), "Германия");
    EXPECT_TRUE(driver_.Messages().empty());

    d->MadeInCntr.SetText("XX");
    Ok();
    d->IntrastatExit(d->MadeInCntr);
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    EXPECT_EQ(d->MadeCap.Caption(), "");
    // An empty country is no error.
    d->MadeInCntr.SetText("");
    // The number of messages is compared because LastMessage would still return the earlier error.
    const auto shown = driver_.Messages().size();
    d->IntrastatExit(d->MadeInCntr);
    EXPECT_EQ(driver_.Messages().size(), shown);
}

TEST_P(PurchaseLineDialogs, AServiceWithPartialCreditIsGrossedUpOnce) {
    testkit::SetFirmSetting(Server(), 4, 802, 880, 507, "1");
    testkit::SetFirmSetting(Server(), 4, 802, 881, 800, "0.4");
    ui::Owned<TUslugForm> d = ui::MakeForm<TUslugForm>();
    d->SilentFL = true;
    d->DostVidDoc = "1";
    d->PassSDT = "15.03.2012";
    d->NUslugaE.SetText("8");
    d->DanOsn.SetText("100.00");
    // The same sum as for goods: base 100.00, of which 8 percent is credited and 12 percent is
    // added to the value.
    d->DDSCod.SetText("2");
    d->DDSCodExit();
    EXPECT_EQ(d->DDSPrcEd.Text(), "8");
    EXPECT_EQ(d->StojnE.Text(), "112.00");
    EXPECT_TRUE(d->PartDDSFL);
    // The second exit starts from a value that already contains the 12; adding it again would give
    // 124.00.
    EXPECT_TRUE(d->Osnovanie.Visible());
    // Leaving the column again does not gross the value up a second time.
    d->DDSCodExit();
    EXPECT_EQ(d->StojnE.Text(), "112.00");

    // Column "0" takes the catalogue's rate and leaves the value.
    ui::Owned<TUslugForm> full = ui::MakeForm<TUslugForm>();
    full->SilentFL = true;
    full->NUslugaE.SetText("8");
    full->StojnE.SetText("100.00");
    full->DDSCod.SetText("0");
    full->DDSCodExit();
    EXPECT_EQ(full->DDSPrcEd.Text(), "20");
    EXPECT_EQ(full->StojnE.Text(), "100.00");
    EXPECT_FALSE(full->PartDDSFL);
}

// The column every new line starts on is one of the firm's purchase grounds as seeded: the
// dialogs open on it quietly, name it and take its rate, and leaving it asks for nothing.
TEST_P(PurchaseLineDialogs, NewLinesStartOnTheSeededFullCreditColumn) {
    RegisterPurchaseLineDialogs();
    const std::string fullCredit = "С право на пълен данъчен кредит";
    // The first expectations run before anything is typed, so they show the state the dialog opens
    // in.
    driver_.OnModal("UslugForm", [&](ui::Form& f) {
        auto& d = dynamic_cast<TUslugForm&>(f);
        EXPECT_EQ(d.DDSCod.Text(), "0");
        EXPECT_EQ(d.DOSCap.Caption(), fullCredit);
        EXPECT_EQ(d.DDSPrcEd.Text(), "20");
        d.NUslugaE.SetText("8");
        d.DDSCodExit();
        d.StojnE.SetText("100");
        d.OKBitBtnClick();
    });
    ui::StringList service;
    // The list goes in with just the currency and comes back as the finished row, so the indexes
    // below refer to the row and not to this input.
    service.Assign({"BGN"});
    ASSERT_TRUE(common::ShowPurchaseServiceLineDialog(3, service, "1", "14", "0.00", "15.03.2012",
                                                      "", "20", 0));
    EXPECT_EQ(service[8], "20");
    EXPECT_EQ(service[28], "0");

    ui::Owned<InvoiceStandIn> invoice = ui::MakeForm<InvoiceStandIn>();
    invoice->TmpSkl = "1";
    driver_.OnModal("StokForm", [&](ui::Form& f) {
        auto& d = dynamic_cast<TStokForm&>(f);
        EXPECT_EQ(d.DDSOsnCap.Caption(), fullCredit);
        EXPECT_TRUE(d.DDSOsnCap.Visible());
        // Leaving the column before a material is chosen must still raise no message.
        d.DDSOsnExit();
        d.NMatE.SetText("1234");
        d.KolE.SetText("2");
        d.StojnE.SetText("10");
        d.OKBitBtnClick();
    });
    ui::StringList goods;
    goods.Assign({"BGN"});
    ASSERT_TRUE(common::ShowPurchaseLineDialog("304", 4, goods, "20", 0, false, "15.03.2012", 0, 0,
                                               "", *invoice));
    EXPECT_EQ(goods[10], "2");
    EXPECT_EQ(goods[32], "0");
    // Covers both dialogs, since the messages are collected over the whole test.
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    common::SetLineDialogFactories({});
}

// Bodies written with TEST_P run only when their suite is instantiated; without this line none of
// the tests above would be executed.
PELVA_BOTH_MODES(PurchaseLineDialogs);

} // namespace purchase_line_dialogs_test
} // namespace purchases
