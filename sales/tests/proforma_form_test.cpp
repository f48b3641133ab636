// The proforma, offer and order window on both roads: the feature rows that open it, what each
// kind shows, the defaults of a new document, the header field rules, the direction with the
// cash schemes and the number field's counters window.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "sales/SalesFeatures.h"
#include "sales/TNUM_Frm.h"
#include "sales/TProforma.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace sales {
namespace proforma_form_test {

// Opens the window for one of six document kinds (609, 610, 614, 628, 709, 710) over a small
// catalogue and checks what its fields show. Rows and settings normally go in first, the fields
// are filled with SetText, and the handler under test is then called directly or reached through
// driver_. A message box is answered by an Ok() queued before the step that raises it, and
// PendingAnswers() at 0 shows that the answer was used up. The session outlives a single test, so
// values changed in it have to be put back.
class ProformaForm : public salestest::SalesFirm {
protected:
    // The base class goes first; the session values and rows below are laid over what it leaves.
    // The working period spans 2019, where the typed dates fall, apart from the 2006 date that the
    // deal rules use on purpose.
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.RateMask = "#,##0.00000";
        s.Nastr_4_802_700_5 = "1";
        s.Nastr_1_703_789_723 = false;
        s.Posting = {};
        s.WorkPeriodStart = core::EncodeDate(2019, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2019, 12, 31);
        RegisterSalesFeatures();
        // The deals are emptied first so that the pairs are exactly these: deal 1 goes with kind
        // 1, deal 2 with kinds 1 and 3. Kind 4 is in MD but belongs to no deal, which lets the
        // pick list show that it filters. Payment way 1 carries direction U, way 2 carries none.
        // Vari decides how a direction posts: 20501USR, 20501USR1 and 205019 are cash schemes, 310
        // is not.
        Exec("DELETE FROM DBKart.Sdelki_fakt;"
             "INSERT INTO DBKart.Sdelki_fakt (Sdelki, VidDoc, DDS, Valuta) VALUES"
             " (1, 1, 'True', 'False'), (2, 1, 'False', 'True'), (2, 3, 'False', 'True');"
             "INSERT OR REPLACE INTO DBKart.MD (MD_id, MD_Text) VALUES (1, 'Фактура'),"
             " (3, 'Кредитно известие'), (4, 'Протокол');"
             "INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl)"
             " VALUES ('U', 'В брой от касиера', '702', '20501USR', 'False'),"
             " ('U1', 'В брой, клон и касиер', '702', '20501USR1', 'False'),"
             " ('C', 'В брой', '702', '205019', 'False'),"
             " ('S', 'По сметка', '702', '310', 'False');"
             "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
             " ('1', 'В брой', 'U', 1), ('2', 'По банка', '', 2);"
             "INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('7', 'Търговска');"
             "INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2019, 6, '2019-06-01', '2019-06-30');");
    }
    // The counters test changes both values, one directly and one through the window. They are
    // lowered here so that a choice of counter cannot carry over into a later test.
    void TearDown() override {
        common::CurrentSession().Nastr_1_703_789_723 = false;
        common::CurrentSession().InvoiceCounterSelection = 0;
        FirmModes::TearDown();
    }
    // A test that has to put values into the window before it is shown uses ui::MakeForm and
    // Show() instead.
    static ui::Owned<TProforma> Open(int kind) { return salestest::OpenNew<TProforma>(kind); }
    // The customer panel filled, so that entering a header field passes the entry-order check;
    // the customer "0" is passed over by the customer exit.
    static void FillCustomer(TProforma& f) {
        f.edID.SetText("0");
        f.edNm.SetText("Алфа");
        f.edCity.SetText("София");
        f.edAddr.SetText("ул. Шипка 5");
        f.edDanN.SetText("BG123");
        f.edBULStat.SetText("123");
        f.edMOL.SetText("Иван");
        f.edpolu.SetText("Петър");
        f.edpoluPass.SetText("1");
    }
    // Payment way 2 has no direction in the SetUp rows, so it brings none that would replace the
    // one a test types into Napr.
    static void FillHeader(TProforma& f) {
        FillCustomer(f);
        f.edValuta.SetText("1");
        f.NachPl.SetText("2");
    }
};

// Goes the way the menu goes: finds the feature row, checks its target, then has the registered
// factory build the window. A row that names another target, or a factory that ignores the feature
// number, fails here.
TEST_P(ProformaForm, TheMenuRowsOpenTheWindowOfTheirKind) {
    // Pairs of Menu2 and Feature; the search below holds Menu1 at 1.
    const std::pair<int, int> rows[] = {{703, 609}, {703, 610}, {703, 614},
                                        {703, 628}, {704, 709}, {704, 710}};
    const auto* factory = features::FindFeatureForm("TProforma");
    ASSERT_NE(factory, nullptr);
    for (const auto& [menu2, feature] : rows) {
        const features::FeatureRow* row = nullptr;
        for (const auto& r : features::FeatureTable::Builtin().Rows())
            if (r.Menu1 == 1 && r.Menu2 == menu2 && r.Feature == feature)
                row = &r;
        // An ASSERT, since the row is dereferenced in the next checks; the streamed feature number
        // tells which pass of the loop failed.
        ASSERT_NE(row, nullptr) << feature;
        EXPECT_EQ(row->Target, "TProforma") << feature;
        EXPECT_TRUE(features::FeatureTargetBuilt(*row)) << feature;

        // A fresh owner for each pass, so that the windows of different kinds do not gather under
        // one form.
        ui::Form owner(nullptr, "Owner");
        features::FeatureCall call;
        call.Feature = feature;
        ui::Form& w = (*factory)(&owner, call);
        // The factory hands back the base form type; the cast proves that the window really is a
        // TProforma and gives access to its fields.
        auto* form = dynamic_cast<TProforma*>(&w);
        ASSERT_NE(form, nullptr) << feature;
        EXPECT_EQ(form->GetFormStyle(), ui::FormStyle::MDIChild);
        // The kind is known when the creation handler runs.
        EXPECT_EQ(form->Tag(), feature);
        EXPECT_EQ(form->NEkrDoc, feature);
    }
}

// Keeps one row of expectations per kind. Kind 709 is the case that tells shown from enabled: its
// offer button is visible but disabled, while 614 has no offer button at all.
TEST_P(ProformaForm, EachKindShowsItsSourceButtonsAndCaptions) {
    const struct {
        int Kind;
        bool Proforma, ProformaOn; // shown, enabled
        const char* ProformaCaption;
        bool Offer, OfferOn;
        const char* OfferCaption;
        // Kind 710 differs from the other kinds that show the button: its tag is 300 instead of
        // 100, along with the caption for an enquiry.
        int OfferTag;
        const char* DueCaption;
        const char* CustomerCaption;
    } cases[] = {
        {609, true, true, "По проформа №:", true, true, "По оферта №:", 100,
         "Срок за доставка:", "Клиент"},
        {610, true, true, "По проформа №:", true, true, "По оферта №:", 100,
         "Дата за експедиция:", "Клиент"},
        {614, true, true, "По Заявка №", false, false, "", 0, "Срок за плащане", "Клиент"},
        {628, true, true, "По Заявка №", true, true, "По оферта №:", 100, "Срок за плащане",
         "Клиент"},
        {709, false, false, "", true, false, "По оферта №:", 100, "Дата на доставка:", "Доставчик"},
        {710, false, false, "", true, true, "По запитване", 300, "Дата на доставка:", "Доставчик"},
    };
    for (const auto& c : cases) {
        auto f = Open(c.Kind);
        EXPECT_EQ(f->PoProformaBtn.Visible(), c.Proforma) << c.Kind;
        EXPECT_EQ(f->PoOfertaBtn.Visible(), c.Offer) << c.Kind;
        // A hidden button is checked for its visibility alone, so the empty captions and zero tags
        // in the table are placeholders that are never compared.
        if (c.Proforma) {
            EXPECT_EQ(f->PoProformaBtn.Enabled(), c.ProformaOn) << c.Kind;
            EXPECT_EQ(f->PoProformaBtn.Caption(), c.ProformaCaption) << c.Kind;
            EXPECT_EQ(f->PoProformaBtn.Tag(), 200) << c.Kind;
        }
        if (c.Offer) {
            EXPECT_EQ(f->PoOfertaBtn.Enabled(), c.OfferOn) << c.Kind;
            EXPECT_EQ(f->PoOfertaBtn.Caption(), c.OfferCaption) << c.Kind;
            EXPECT_EQ(f->PoOfertaBtn.Tag(), c.OfferTag) << c.Kind;
        }
        EXPECT_EQ(f->Label18.Caption(), c.DueCaption) << c.Kind;
        EXPECT_EQ(f->Label19.Caption(), c.CustomerCaption) << c.Kind;
        // The two kinds whose partner is a supplier have no zaDost; the four customer kinds show
        // it.
        EXPECT_EQ(f->zaDost.Visible(), c.Kind != 709 && c.Kind != 710) << c.Kind;
    }
}

// The order's own fields and the contract in place of the personal number.
TEST_P(ProformaForm, OrderFieldsAndContractBySettings) {
    // Set before the windows open, because the visible fields are compared right after opening.
    // 4040 is the setting for the delivery conditions; the delivery conditions test sets it alone.
    Setting(1, 703, 789, 4036, "True");
    Setting(1, 703, 789, 4049, "True");
    Setting(1, 703, 789, 4040, "True");
    // Three kinds with the same settings give three outcomes: 610 has the order fields, the
    // contract and the delivery conditions, 628 has the last two, and 609 keeps the personal
    // number and has none of them.
    for (const int kind : {610, 628, 609}) {
        auto f = Open(kind);
        EXPECT_EQ(f->CustOrder.Visible(), kind == 610) << kind;
        EXPECT_EQ(f->CustODate.Visible(), kind == 610) << kind;
        // The tag tells the two uses of the same edit apart: 1000 while it holds a contract
        // number, 0 while it holds the personal number.
        EXPECT_EQ(f->edPoluEGN.Tag(), kind == 609 ? 0 : 1000) << kind;
        EXPECT_EQ(f->Label24.Caption(), kind == 609 ? "ЕГН" : "№ Договор") << kind;
        EXPECT_EQ(f->DeliveryConditions.Visible(), kind != 609) << kind;
        EXPECT_EQ(f->Sdel.Visible(), false) << kind; // the date is after 2006
        // The delivery conditions stand at the left edge of the hidden deal kind, so the two
        // fields share one place and must not be visible together.
        if (kind != 609) {
            EXPECT_EQ(f->SDelLB.Caption(), "Усл. на доставака");
            EXPECT_EQ(f->DeliveryConditions.Left(), f->Sdel.Left());
        }
    }
    // With the order fields the delivery date at the customer may not precede the dispatch.
    auto f = Open(610);
    // Entry checks run in field order and stop at the first missing value; with the customer panel
    // empty the date comparison would not be reached.
    FillCustomer(*f);
    // Dispatch on 10 June and delivery at the customer on 7 June: three days too early, so
    // entering the currency field is refused and the focus goes to the delivery date.
    f->SrokPL.SetText("10.06.2019");
    f->DataDanS.SetText("07.06.2019");
    Ok();
    f->globalenter(&f->edValuta);
    EXPECT_EQ(driver_.LastMessage(),
              "Некоректно въведена дата!\r\nДатата на доставка при клиента е "
              "по-ранна от датата за експедиция???");
    EXPECT_TRUE(f->DataDanS.Focused());
    Ok();
    // The exit handler is called directly, so the field is focused first; leaving it empty is
    // refused and the focus has to be there afterwards.
    driver_.Focus(f->CustOrder);
    f->CustOrderExit();
    EXPECT_EQ(driver_.LastMessage(), "Не сте попълнили полето");
    EXPECT_TRUE(f->CustOrder.Focused());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The payment way refills the direction without moving on: a header check that sends the focus
// back from the payment way keeps it where it sent it.
TEST_P(ProformaForm, ACheckOnThePaymentWayKeepsTheFocusWhereItSentIt) {
    // Replaces two SetUp rows: payment way 2 now brings direction S, so that leaving the payment
    // way has something to refill.
    Exec("INSERT OR REPLACE INTO DBKart.Napr_Prod (Id, Text_Text, Smetka, Vari, MarjFl) VALUES"
         " ('S', 'По сметка', '411', '10U', 'False');"
         "INSERT OR REPLACE INTO DBKart.NachPl (Id, Text_Text, Napr, Vid) VALUES"
         " ('2', 'По сметка', 'S', 2);");
    auto f = Open(610);
    FillCustomer(*f);
    // With all four dates filled and in order, the empty currency is the first thing the entry
    // check can stop at.
    f->SchDate.SetText("05.06.2019");
    f->MaskEditd.SetText("05.06.2019");
    f->SrokPL.SetText("05.06.2019");
    f->DataDanS.SetText("05.06.2019");
    f->edValuta.Clear();
    f->NachPl.SetText("2");
    // The focus starts on a neighbouring field and the answer is queued after that, so the message
    // is expected from the step into the payment way.
    driver_.Focus(f->LVal);
    Ok();
    driver_.Focus(f->NachPl);
    EXPECT_EQ(driver_.LastMessage(), "Липсва вид валута!");
    // Two things must hold together: the focus stays on the currency where the check sent it, and
    // Napr holds S, which the test never typed, so the payment way did bring its direction.
    EXPECT_TRUE(f->edValuta.Focused());
    EXPECT_EQ(f->Napr.Text(), "S");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Opens a new document with valid defaults and follows them into the fields, including the names
// looked up for the codes. 913 is the currency, 914 the price list and 915 the direction.
TEST_P(ProformaForm, NewDocumentTakesTheDefaultsSilently) {
    Setting(1, 703, 789, 910, "2");
    Setting(1, 703, 789, 911, "1");
    Setting(1, 703, 789, 912, "2");
    Setting(1, 703, 789, 913, "2");
    Setting(1, 703, 789, 914, "7");
    Setting(1, 703, 789, 915, "S");
    Setting(1, 703, 789, 959, "True");
    // The rate is dated 5 June 2019, the date the new document takes, so the rate field can be
    // filled with 1.95583 for currency 2.
    Exec("INSERT OR REPLACE INTO DBKart.ValutenKurs (Valuta, Data, Kurs) VALUES"
         " ('2', '2019-06-05', 1.95583);");
    auto f = Open(628);
    // Reports the text of each message instead of comparing a count, so that a failure names the
    // default that complained.
    for (const auto& m : driver_.Messages())
        ADD_FAILURE() << m.Text;
    // Silent mode covers the filling of the defaults and must be off by the end of opening, or the
    // later entry checks would say nothing to the user.
    EXPECT_FALSE(f->SilentMode);
    EXPECT_EQ(f->SchDate.Text(), "05.06.2019");
    EXPECT_EQ(f->MaskEditd.Text(), "05.06.2019");
    EXPECT_EQ(f->SrokPL.Text(), "05.06.2019");
    // After 2006: the tax-event date, deal kind 1 and no deal-kind field.
    EXPECT_TRUE(f->DataDanS.Visible());
    EXPECT_EQ(f->DataDanS.Text(), "05.06.2019");
    EXPECT_FALSE(f->Sdel.Visible());
    EXPECT_EQ(f->Sdel.Text(), "1");
    EXPECT_TRUE(f->Fl_DDS);
    EXPECT_EQ(f->WidDoc.Text(), "1");
    EXPECT_EQ(f->VidDL.Caption(), "Фактура");
    EXPECT_EQ(f->NachPlL.Caption(), "По банка");
    EXPECT_EQ(f->ValutaL.Caption(), "евро");
    EXPECT_EQ(f->LVal.Text(), "1.95583");
    EXPECT_EQ(f->PriceL.Caption(), "Търговска");
    EXPECT_EQ(f->Napr.Text(), "S");
    EXPECT_EQ(f->NaprL.Caption(), "По сметка");
    // Direction S has Vari 310, which is no cash scheme, so no cash side is prepared.
    EXPECT_FALSE(f->fl501);
    EXPECT_EQ(f->FiscalFakt, 3);
    EXPECT_TRUE(f->edID.Focused());
    EXPECT_EQ(f->SLErr.Count(), 0);
}

// A default that its catalogue does not know is collected, not shown, and its field emptied.
TEST_P(ProformaForm, WrongDefaultsAreCollected) {
    // None of the three codes is in the SetUp rows. The rejected ones must not stay in the fields,
    // where they would look like a user's entry.
    Setting(1, 703, 789, 913, "99");
    Setting(1, 703, 789, 914, "88");
    Setting(1, 703, 789, 915, "ZZ");
    auto f = Open(609);
    EXPECT_TRUE(driver_.Messages().empty());
    EXPECT_EQ(f->edValuta.Text(), "");
    EXPECT_EQ(f->edprice.Text(), "");
    EXPECT_EQ(f->Napr.Text(), "");
    // An ASSERT, because the entries are then read by index.
    ASSERT_EQ(f->SLErr.Count(), 3);
    // Sorted, each once.
    EXPECT_EQ(f->SLErr[0], "Липсва вид валута!");
    EXPECT_EQ(f->SLErr[1], "Липсва такъв вид цена!");
    EXPECT_EQ(f->SLErr[2], "Не е намерено счетоводно направление!");
    EXPECT_FALSE(f->SilentMode);
}

// A window filled by extraction is shown in silent mode and keeps what it was given.
TEST_P(ProformaForm, ExtractedDocumentKeepsItsValues) {
    // The default currency 2 competes with the extracted 3. If opening applied the defaults in
    // silent mode too, the field would read 2.
    Setting(1, 703, 789, 913, "2");
    auto f = ui::MakeForm<TProforma>(610);
    // Must be raised before Show(): opening is the moment when the defaults would be written over
    // the extracted values.
    f->SilentMode = true;
    f->edValuta.SetText("3");
    f->Show();
    EXPECT_TRUE(f->SilentMode);
    // The date was not supplied by the extraction and stays empty; silent mode does not fill gaps
    // either.
    EXPECT_EQ(f->SchDate.Text(), "");
    EXPECT_EQ(f->edValuta.Text(), "3");
    EXPECT_TRUE(driver_.Messages().empty());
}

// Walks one window through three payment ways: 1 with a direction, 2 without one and 9, which the
// catalogue does not have.
TEST_P(ProformaForm, PaymentWayBringsItsDirection) {
    auto f = Open(610);
    FillCustomer(*f);
    f->edValuta.SetText("1");
    f->NachPl.SetText("1");
    f->NachPlExit();
    EXPECT_EQ(f->NachPlL.Caption(), "В брой");
    EXPECT_EQ(f->Napr.Text(), "U");
    EXPECT_EQ(f->NaprL.Caption(), "В брой от касиера");
    // Direction U has Vari 20501USR, so the cash side is switched on by leaving the payment way,
    // without a visit to the direction field.
    EXPECT_TRUE(f->fl501);
    // A way without a direction leaves the direction alone.
    f->NachPl.SetText("2");
    f->NachPlExit();
    EXPECT_EQ(f->Napr.Text(), "U");
    Ok();
    // An unknown way empties both the code and the name; the name "По банка" of the previous way
    // must not be left beside an empty field.
    f->NachPl.SetText("9");
    f->NachPlExit();
    EXPECT_EQ(driver_.LastMessage(), "Липсва начин на плащане!");
    EXPECT_EQ(f->NachPl.Text(), "");
    EXPECT_EQ(f->NachPlL.Caption(), "");
}

// NaprExit turns the Vari of the direction into two sets of posting fields: GVari and GSmetka for
// the sale, and those ending in _501 for the cash side, with fl501 telling whether the second set
// applies.
TEST_P(ProformaForm, CashSchemesPostTheSaleAndTheCashSide) {
    auto& s = common::CurrentSession();
    const int oldUser = s.CurrentUserNo, oldBranch = s.CurrentBranch;
    // User 7 and branch 3 are different on purpose, so that swapped analytic levels show up.
    s.CurrentUserNo = 7;
    s.CurrentBranch = 3;
    const struct {
        const char* Direction;
        const char* Sale;
        const char* Level1;
        // Both schemes post the sale by 310. U (20501USR) puts the user before the branch, 7 then
        // 3; U1 (20501USR1) puts the branch before the user, 3 then 7.
        const char* Level2;
    } cases[] = {{"U", "310", "7", "3"}, {"U1", "310", "3", "7"}};
    for (const auto& c : cases) {
        auto f = Open(628);
        FillHeader(*f);
        f->Napr.SetText(c.Direction);
        f->NaprExit();
        EXPECT_EQ(f->GVari, c.Sale) << c.Direction;
        EXPECT_TRUE(f->fl501) << c.Direction;
        EXPECT_EQ(f->GSmetka, "702") << c.Direction;
        EXPECT_EQ(f->GSmetka_501, "501") << c.Direction;
        EXPECT_EQ(f->GAn1_501, c.Level1) << c.Direction;
        EXPECT_EQ(f->GAn2_501, c.Level2) << c.Direction;
        EXPECT_EQ(f->GAn3_501, "") << c.Direction;
    }
    // "205019" is posted by "20"; its cash side is the cash account of the setting, its levels
    // asked for (an account without levels has none to ask).
    Setting(1, 707, 7073, 0, "5011");
    auto f = Open(628);
    FillHeader(*f);
    f->Napr.SetText("C");
    f->NaprExit();
    EXPECT_EQ(f->GVari, "20");
    EXPECT_EQ(f->GVari_501, "205019");
    EXPECT_TRUE(f->fl501);
    EXPECT_EQ(f->GSmetka_501, "5011");
    EXPECT_EQ(f->GAn1_501, "");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // A direction without a cash scheme leaves the cash side off.
    f->Napr.SetText("S");
    f->NaprExit();
    EXPECT_FALSE(f->fl501);
    EXPECT_EQ(f->NaprL.Caption(), "По сметка");
    // EXPECT does not leave the test, so a failed comparison above still gets to this restoring of
    // the session.
    s.CurrentUserNo = oldUser;
    s.CurrentBranch = oldBranch;
}

// Three ways into the same counters window, each tried with another kind: F10, the up arrow and a
// double click. Each kind must open its own counter table.
TEST_P(ProformaForm, NumberFieldOpensTheKindsCounters) {
    // The window offers the stored number plus one: 41 gives 42 and 7 gives 8. The proforma
    // counter is not touched here and offers 1.
    Exec("UPDATE DBSys.num_oferti SET NUMFakt = 41;"
         "UPDATE DBSys.num_DostZaiavki SET NUMFakt = 7;");
    const struct {
        int Kind;
        int Key; // 0: double click
        const char* Table;
        const char* Next;
    } cases[] = {{609, ui::VK_F10, "num_oferti", "42"},
                 {710, ui::VK_UP, "num_DostZaiavki", "8"},
                 {628, 0, "numfakt_proformi", "1"}};
    for (const auto& c : cases) {
        auto f = Open(c.Kind);
        FillCustomer(*f);
        // Copied out in the modal handler because the counters form belongs to the dialog; if no
        // window opens they stay empty and the comparison with the table name fails.
        std::string table, caption, next;
        driver_.OnModal("TNUM_Frm", [&](ui::Form& form) {
            auto& counters = dynamic_cast<TNUM_Frm&>(form);
            table = counters.TBName;
            caption = counters.NumBox.Caption();
            next = counters.NUM1.Text();
            // Cancelling ends the dialog without accepting the number that it offers.
            form.SetModalResult(ui::mrCancel);
        });
        if (c.Key == 0) {
            driver_.DblClick(f->ENDoc);
        } else {
            driver_.Focus(f->ENDoc);
            int key = c.Key;
            f->ENDocKeyUp(key);
        }
        EXPECT_EQ(table, c.Table) << c.Kind;
        EXPECT_EQ(caption, " Брояч за номер заявка") << c.Kind;
        EXPECT_EQ(next, c.Next) << c.Kind;
        EXPECT_EQ(driver_.PendingAnswers(), 0) << c.Kind;
    }
}

// Runs the exits of the deal and of the document kind against the pairs in Sdelki_fakt. A refused
// entry is emptied, an accepted one stays and raises no message.
TEST_P(ProformaForm, DealAndDocumentKindRules) {
    auto f = Open(609);
    FillCustomer(*f);
    // The window opened with a 2019 date, which hides the deal kind; the rules of the older period
    // need both an earlier date and the field shown by hand.
    f->SchDate.SetText("29.12.2006");
    f->Sdel.SetVisible(true);
    const struct {
        const char* Deal;
        const char* Kind;
        const char* Message; // "" when accepted
    } deals[] = {{"1a", "", "Невалиден тип на данните!"},
                 {"5", "1", "Липсва такъв вид продажба!"},
                 {"2", "", ""}};
    for (const auto& d : deals) {
        f->WidDoc.SetText(d.Kind);
        f->Sdel.SetText(d.Deal);
        const auto before = driver_.Messages().size();
        // Queued for the refused cases alone, as an answer left over from an accepted one would
        // still be pending at the end.
        if (*d.Message)
            Ok();
        f->SdelExit();
        if (*d.Message) {
            EXPECT_EQ(driver_.LastMessage(), d.Message) << d.Deal;
            EXPECT_EQ(f->Sdel.Text(), "") << d.Deal;
        } else {
            EXPECT_EQ(driver_.Messages().size(), before);
            EXPECT_EQ(f->Sdel.Text(), d.Deal);
        }
    }
    // Before 2007 a deal in the country is in the local currency.
    EXPECT_TRUE(f->edValuta.Enabled());
    f->Sdel.SetText("1");
    f->SdelExit();
    EXPECT_EQ(f->edValuta.Text(), "1");
    EXPECT_FALSE(f->edValuta.Enabled());
    EXPECT_FALSE(f->LVal.Enabled());

    const struct {
        const char* Deal;
        const char* Kind;
        const char* Message;
        const char* Name;
    } kinds[] = {{"1", "77", "Не е намерен въведения вид документ!", ""},
                 {"1", "3", "Избрания вид документ е несъвместим с вида сделка!", ""},
                 {"2", "3", "", "Кредитно известие"}};
    for (const auto& k : kinds) {
        f->Sdel.SetText(k.Deal);
        f->WidDoc.SetText(k.Kind);
        if (*k.Message)
            Ok();
        f->WidDocExit();
        if (*k.Message) {
            EXPECT_EQ(driver_.LastMessage(), k.Message) << k.Kind;
        }
        EXPECT_EQ(f->WidDoc.Text(), *k.Message ? "" : k.Kind) << k.Kind;
        EXPECT_EQ(f->VidDL.Caption(), k.Name) << k.Kind;
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The kind's pick list needs a deal type, yet keeps the kind typed without one; it offers the deal
// type's kinds, and without a choice the kind and its name stay.
TEST_P(ProformaForm, KindPickListOfTheDealType) {
    auto f = Open(609);
    FillCustomer(*f);
    f->Sdel.SetVisible(true);
    f->Sdel.SetText("2");
    // Gives the field a valid kind and name first, so that both later steps have something they
    // could wrongly clear.
    f->WidDoc.SetText("3");
    f->WidDocExit();
    ASSERT_EQ(f->VidDL.Caption(), "Кредитно известие");

    f->Sdel.Clear();
    Ok();
    f->WidDocDblClick();
    EXPECT_EQ(driver_.LastMessage(), "Не е избран вид сделка!");
    EXPECT_TRUE(f->Sdel.Focused());
    EXPECT_EQ(f->WidDoc.Text(), "3");
    EXPECT_EQ(f->VidDL.Caption(), "Кредитно известие");

    f->Sdel.SetText("2");
    std::vector<std::string> offered;
    // Notes the MD_id of the rows offered and ends the list without a choice.
    testkit::AnswerPickList(driver_, "MD_id", offered);
    f->WidDocDblClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // Kind 4 is in MD but not among the pairs of deal 2, so its absence shows that the list is
    // filtered by the deal.
    EXPECT_EQ(offered, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(f->WidDoc.Text(), "3");
    EXPECT_EQ(f->VidDL.Caption(), "Кредитно известие");
}

// The dates have to run in order: the document not after the accounting date, the due date not
// before the document. 11 June against 10 June is refused, 8 June passes and becomes the due date,
// and a due date of 7 June is refused again.
TEST_P(ProformaForm, DateRules) {
    auto f = Open(609);
    f->SchDate.SetText("10.06.2019");
    f->MaskEditd.SetText("11.06.2019");
    Ok();
    f->MaskEditdExit();
    EXPECT_EQ(driver_.LastMessage(), "Некоректна дата на документа (по-голяма от счетоводната)!");
    EXPECT_EQ(f->MaskEditd.Text(), "");

    f->MaskEditd.SetText("08.06.2019");
    f->MaskEditdExit();
    EXPECT_EQ(f->SrokPL.Text(), "08.06.2019");
    f->SrokPL.SetText("07.06.2019");
    Ok();
    f->SrokPLExit();
    EXPECT_EQ(driver_.LastMessage(), "Некоректно въведен срок за плащане!");
    EXPECT_EQ(f->SrokPL.Text(), "");
    // The refusal has emptied the field, so leaving it once more meets an empty date: another
    // message, and StopFL is raised.
    Ok();
    f->SrokPLExit();
    EXPECT_EQ(driver_.LastMessage(), "Некоректно въведена дата");
    EXPECT_TRUE(f->StopFL);

    // With setting 3056 the due date is not taken from the document date.
    Setting(1, 703, 789, 3056, "True");
    f->SrokPL.SetText("20.06.2019");
    f->MaskEditd.SetText("09.06.2019");
    f->MaskEditdExit();
    EXPECT_EQ(f->SrokPL.Text(), "20.06.2019");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// globalenter is given the control being entered and checks the fields that come before it. The
// test fills one gap at a time, so each call has to stop at the next missing value.
TEST_P(ProformaForm, EntryOrderStopsAtTheFirstMissingValue) {
    auto f = Open(609);
    // Opening has filled the accounting date; it is cleared so that it can be missing later on.
    f->SchDate.Clear();
    f->edID.SetText("0");
    f->edNm.SetText("Алфа");
    f->edCity.SetText("София");
    f->edAddr.SetText("ул. Шипка 5");
    // The tax number first, through the form's message box.
    Ok();
    f->globalenter(&f->SchDate);
    EXPECT_EQ(driver_.LastMessage(), "Липсва данъчен номер!");
    EXPECT_FALSE(driver_.Messages().back().Plain);
    EXPECT_TRUE(f->edDanN.Focused());
    f->edDanN.SetText("BG123");
    // The company number with the plain message.
    f->globalenter(&f->SchDate);
    EXPECT_EQ(driver_.LastMessage(), "Липсва БУЛСТАТ!");
    EXPECT_TRUE(driver_.Messages().back().Plain);
    f->edBULStat.SetText("123");
    f->edMOL.SetText("Иван");
    f->edpolu.SetText("Петър");
    f->edpoluPass.SetText("1");
    // The accounting date is asked only past its own field.
    const auto before = driver_.Messages().size();
    f->globalenter(&f->SchDate);
    EXPECT_EQ(driver_.Messages().size(), before);
    Ok();
    f->globalenter(&f->Sdel);
    EXPECT_EQ(driver_.LastMessage(), "Липсва счетоводна дата!");
    EXPECT_TRUE(f->SchDate.Focused());

    f->SchDate.SetText("05.06.2019");
    f->MaskEditd.SetText("05.06.2019");
    f->SrokPL.SetText("05.06.2019");
    f->edValuta.Clear();
    Ok();
    f->globalenter(&f->edprice);
    EXPECT_EQ(driver_.LastMessage(), "Липсва вид валута!");
    f->edValuta.SetText("1");
    // Makes the price list obligatory, so that its empty field stops the way to the payment way.
    f->ForcePriceLst = true;
    f->edprice.Clear();
    Ok();
    f->globalenter(&f->NachPl);
    EXPECT_EQ(driver_.LastMessage(), "Не е  посочена ценова листа!");
    EXPECT_TRUE(f->StopFL);
    f->edprice.SetText("7");
    f->NachPl.Clear();
    Ok();
    f->globalenter(&f->btnnew);
    EXPECT_EQ(driver_.LastMessage(), "Липсва начин на плащане!");
    EXPECT_TRUE(f->NachPl.Focused());
    // In silent mode nothing is checked.
    f->SilentMode = true;
    const auto silent = driver_.Messages().size();
    f->globalenter(&f->btnnew);
    EXPECT_EQ(driver_.Messages().size(), silent);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The number is looked up in the register of the window's kind, F_Oferti for 609. 500 is stored
// there and is refused and emptied; 501 is free and stays.
TEST_P(ProformaForm, NumberTakenInTheKindsRegisterIsRefused) {
    Exec("CREATE TABLE IF NOT EXISTS DBSys.F_Oferti (NDoc TEXT PRIMARY KEY);"
         "INSERT INTO DBSys.F_Oferti (NDoc) VALUES ('500');");
    auto f = Open(609);
    FillCustomer(*f);
    f->ENDoc.SetText("500");
    Ok();
    f->ENDocExit();
    EXPECT_EQ(driver_.LastMessage(), "Съществуващ номер фактура за продажба!");
    EXPECT_EQ(f->ENDoc.Text(), "");
    const auto before = driver_.Messages().size();
    f->ENDoc.SetText("501");
    f->ENDocExit();
    EXPECT_EQ(driver_.Messages().size(), before);
    EXPECT_EQ(f->ENDoc.Text(), "501");
}

// The choice is counted from zero: 0 is Cnt1 and 1 is Cnt2. The stored 1 therefore opens with
// Cnt2, F4 changes over to Cnt1, and the right arrow in the number field goes back to Cnt2.
TEST_P(ProformaForm, CountersFollowTheStoredChoiceAndTheKeys) {
    // Raised before the window is made, because the panel with the counters must be there as soon
    // as it is shown.
    common::CurrentSession().Nastr_1_703_789_723 = true;
    Setting(1, 703, 789, 77, "1");
    Setting(1, 703, 789, 4009, "True");
    auto f = ui::MakeForm<TProforma>(610);
    f->Show();
    EXPECT_TRUE(f->ColPn.Visible());
    EXPECT_TRUE(f->Cnt2.Checked());
    EXPECT_EQ(f->edID.Text(), "");
    f->edID.SetText("0");
    EXPECT_EQ(common::CurrentSession().InvoiceCounterSelection, 1);
    int key = ui::VK_F4;
    f->FormKeyDown(key);
    EXPECT_TRUE(f->Cnt1.Checked());
    EXPECT_EQ(common::CurrentSession().InvoiceCounterSelection, 0);
    key = ui::VK_RIGHT;
    f->ENDocKeyUp(key);
    EXPECT_TRUE(f->Cnt2.Checked());
    EXPECT_EQ(f->ENDoc.GetColor(), ui::clRed);
    // Counter 2 means a deal without VAT.
    EXPECT_EQ(f->Sdel.Text(), "2");
    EXPECT_FALSE(f->Fl_DDS);
}

// The catalogue is searched by the code that the text begins with: "exw plant 2" finds EXW, while
// the field and IntrUslDost keep the whole text in capitals.
TEST_P(ProformaForm, DeliveryConditionsFromTheirCatalogue) {
    Setting(1, 703, 789, 4040, "True");
    Exec("INSERT OR REPLACE INTO DBKart.Usl_Dost (Id, Text_Text) VALUES ('EXW', 'Франко завод');");
    auto f = Open(710);
    // Together with the direction this completes the header, so that entering the delivery
    // conditions is not stopped by an earlier gap.
    FillHeader(*f);
    f->Napr.SetText("S");
    ASSERT_TRUE(f->DeliveryConditions.Visible());
    driver_.Focus(f->DeliveryConditions);
    f->DeliveryConditions.SetText("exw plant 2");
    f->DeliveryConditionsExit();
    EXPECT_EQ(f->DeliveryConditions.Text(), "EXW PLANT 2");
    EXPECT_EQ(f->IntrUslDost, "EXW PLANT 2");
    EXPECT_EQ(f->SdelL.Caption(), "Франко завод");

    driver_.Focus(f->DeliveryConditions);
    // FOB is not among the rows added here. The text kept from the accepted entry has to go as
    // well, or the document would carry conditions that the field no longer shows.
    f->DeliveryConditions.SetText("FOB");
    f->DeliveryConditionsExit();
    EXPECT_EQ(f->DeliveryConditions.Text(), "");
    EXPECT_EQ(f->IntrUslDost, "");
    EXPECT_TRUE(f->DeliveryConditions.Focused());
    // Kinds without delivery conditions keep the deal kind's place.
    auto offer = Open(609);
    EXPECT_FALSE(offer->DeliveryConditions.Visible());
}

// The check returns 0 with five known codes and 1 after the currency is changed to 9, and it names
// the unknown code in one message that ends with a line break.
TEST_P(ProformaForm, HeaderCodesAreCheckedAgainstTheirCatalogues) {
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД');"
         "INSERT OR REPLACE INTO DBKart.DDS_SDELKI (SDID, SDELKA_Text) VALUES (1, 'Вътрешна');");
    auto f = Open(610);
    f->edID.SetText("15");
    f->Sdel.SetText("1");
    f->WidDoc.SetText("1");
    f->NachPl.SetText("2");
    f->edValuta.SetText("1");
    EXPECT_EQ(f->CheckHeaderCodes(), 0);
    f->edValuta.SetText("9");
    Ok();
    EXPECT_EQ(f->CheckHeaderCodes(), 1);
    EXPECT_EQ(driver_.LastMessage(), "Не съществува вид валута 9\r\n");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The firm's name runs left in the header band: first after a second, then every 90 ms, and
// starts again right once it has left the band.
TEST_P(ProformaForm, FirmNameRunsInTheBand) {
    // The driver's clock stands still until it is advanced, so positions can be compared to the
    // pixel: 125 up to 999 ms, 124 at 1000 ms, and 121 after three more steps of 90 ms.
    auto f = Open(609);
    EXPECT_EQ(f->TopLabel.Caption(), common::FirmText("f_text"));
    driver_.AdvanceClock(999);
    EXPECT_EQ(f->TopLabel.Left(), 125);
    driver_.AdvanceClock(1);
    EXPECT_EQ(f->TopLabel.Left(), 124);
    driver_.AdvanceClock(90 * 3);
    EXPECT_EQ(f->TopLabel.Left(), 121);
    // Puts the label one step before it is fully out of the band. The next step takes it to minus
    // its width, and the one after that starts it again at 124.
    f->TopLabel.SetLeft(1 - f->TopLabel.Width());
    driver_.AdvanceClock(90);
    EXPECT_EQ(f->TopLabel.Left(), -f->TopLabel.Width());
    driver_.AdvanceClock(90);
    EXPECT_EQ(f->TopLabel.Left(), 124);
}

// TEST_P bodies run only through an instantiation; this one supplies the two modes for the tests
// above.
PELVA_BOTH_MODES(ProformaForm);

} // namespace proforma_form_test
} // namespace sales
