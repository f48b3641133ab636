// The code-list cards with their own fields on both roads: a new card saved with its fields,
// the refusals of a value that its list does not hold, and the VAT grounds of sales and of
// purchases in one window.
#include <gtest/gtest.h>

#include <functional>

#include "catalogs/workstation/TDDSOsnovanie_Frm.h"
#include "catalogs/workstation/TFmKart_price.h"
#include "catalogs/workstation/TKart_Measure.h"
#include "catalogs/workstation/TKart_Payment.h"
#include "common/ClientSession.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace catalog_form_cards_test {

// Drives the code-list cards through the test driver as a user would and reads the outcome back
// from the database. SetUp adds the sale direction that the payment card looks up, NewCard opens a
// card and starts an entry, and Stored fetches one value as text. Two table-driven tests run cards
// of different types through the shared TFmKart interface, one for saving and one for refusal, and
// the last test covers the lifetime of a modeless window.
class CatalogFormCards : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // Code 71 is the direction the payment case enters, and its name is what NaprL has to
        // show.
        Exec("INSERT INTO DBKart.Napr_Prod (Id, Text_Text, Smetka) VALUES ('71', 'Продажба', "
             "'411');");
        // The session outlives a single window, so the key of the last card is emptied before a
        // test starts.
        common::CurrentSession().LastCardKey.clear();
    }
    // A NULL becomes "(null)" and so differs from an empty text. In the checks joined with ||, one
    // NULL column makes the whole value NULL, which is why the price check wraps GrFl in coalesce.
    std::string Stored(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "(null)" : v.AsString();
    }
    // Shows the card, starts a new one with the code and lets fill() type its fields.
    void NewCard(TFmKart& card, const std::string& code, const std::function<void()>& fill) {
        // The order matters: the card must be showing before its button is clicked, and the code
        // is typed into the entry that btnNew began.
        card.Show();
        driver_.Click(card.btnNew);
        driver_.SetText(card.Num, code);
        fill();
    }
};

TEST_P(CatalogFormCards, ANewCardIsSavedWithItsFields) {
    struct Case {
        const char* Name;
        std::function<ui::Owned<TFmKart>()> Make;
        std::function<void(TFmKart&, ui::TestDriver&)> Fill;
        const char* Check;
        const char* Expected;
    };
    // Fill casts the card down without a check, so the type made by Make and the type named in
    // Fill must agree within a case.
    const Case cases[] = {
        {"мерни единици",
         [] { return ui::Owned<TFmKart>(ui::MakeForm<TKart_Measure>().release()); },
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TKart_Measure&>(c);
             d.SetText(f.edText, "Килограм");
             d.SetText(f.edTextS, "кг");
         },
         "SELECT Text_Text || '/' || TextS_Text FROM DBKart.Mrka WHERE Id = '91'", "Килограм/кг"},
        {"начини на плащане",
         [] { return ui::Owned<TFmKart>(ui::MakeForm<TKart_Payment>().release()); },
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TKart_Payment&>(c);
             d.SetText(f.edText, "По банка");
             d.SetText(f.edNapr, "71");
             d.SetText(f.edVid, "2");
             // Focus returns to edText so that the code fields have been left before the looked-up
             // name is read.
             d.Focus(f.edText);
             EXPECT_EQ(f.NaprL.Caption(), "Продажба");
         },
         "SELECT Text_Text || '/' || Napr || '/' || Vid FROM DBKart.NachPl WHERE Id = '91'",
         "По банка/71/2"},
        {"видове цени",
         [] { return ui::Owned<TFmKart>(ui::MakeForm<TFmKart_price>().release()); },
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TFmKart_price&>(c);
             d.SetText(f.edText, "Едро");
             d.SetText(f.edVal, "2");
             // One click turns the flag on, hence the 1 in "Едро/2/1/5.0/0"; GrFl is not touched
             // and reads as 0.
             d.Click(f.cbPrcFl);
             d.SetText(f.edMinPrc, "5");
         },
         "SELECT Text_Text || '/' || val || '/' || PrcFl || '/' || MinPrc || '/' || "
         "coalesce(GrFl, 0) FROM DBKart.Prices WHERE Id = '91'",
         "Едро/2/1/5.0/0"},
        {"основания за продажби",
         [] { return ui::Owned<TFmKart>(ui::MakeForm<TDDSOsnovanie_Frm>().release()); },
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TDDSOsnovanie_Frm&>(c);
             EXPECT_TRUE(f.edOsnowanie.Visible());
             d.SetText(f.edText, "Износ");
             d.SetText(f.edPrc, "0");
             d.SetText(f.edOsnowanie, "чл. 28 ЗДДС");
         },
         "SELECT Text_Text || '/' || prc || '/' || Osnowanie FROM DBKart.DDSOsnovanie "
         "WHERE Id = '91'",
         "Износ/0.0/чл. 28 ЗДДС"},
        {"основания за покупки",
         [] {
             auto f = ui::MakeForm<TDDSOsnovanie_Frm>();
             // The table is named before NewCard shows the form, and the same window then has to
             // hide edOsnowanie.
             f->tbKart.TableName = "DDSPokupki_Osnovanie";
             return ui::Owned<TFmKart>(f.release());
         },
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TDDSOsnovanie_Frm&>(c);
             EXPECT_FALSE(f.edOsnowanie.Visible());
             d.SetText(f.edText, "Внос");
             d.SetText(f.edPrc, "20");
         },
         "SELECT Text_Text || '/' || Prc FROM DBKart.DDSPokupki_Osnovanie WHERE Id = '91'",
         "Внос/20.0"},
    };
    for (const auto& c : cases) {
        auto card = c.Make();
        // Code 91 can serve every case because each one writes to a different table.
        NewCard(*card, "91", [&] { c.Fill(*card, driver_); });
        driver_.Click(card->btnOK);
        EXPECT_EQ(card->PostResult, 0) << c.Name;
        EXPECT_FALSE(card->Fl) << c.Name;
        EXPECT_EQ(Stored(c.Check), c.Expected) << c.Name;
    }
    // The purchases case also saved a 91; a count of 1 here shows that it did not land in the
    // table of the sales grounds.
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.DDSOsnovanie WHERE Id = '91'"), "1");
}

TEST_P(CatalogFormCards, AValueItsListDoesNotHoldIsRefusedAndTheCardStaysOpen) {
    struct Case {
        const char* Name;
        std::function<ui::Owned<TFmKart>()> Make;
        // Returns a reference to the card's own edit, so that its address can be compared with the
        // active control.
        std::function<ui::Edit&(TFmKart&)> Field;
        const char* Text;
        const char* Message;
        const char* Table;
    };
    // Two kinds of refusal are covered: codes such as "99" that the looked-up list lacks, and
    // percentages that are no number ("пет") or are too large ("120").
    const Case cases[] = {
        {"посока на продажба",
         [] { return ui::Owned<TFmKart>(ui::MakeForm<TKart_Payment>().release()); },
         [](TFmKart& c) -> ui::Edit& { return static_cast<TKart_Payment&>(c).edNapr; }, "99",
         "Липсва в картотеката!", "NachPl"},
        {"посока на прихода",
         [] { return ui::Owned<TFmKart>(ui::MakeForm<TKart_Payment>().release()); },
         [](TFmKart& c) -> ui::Edit& { return static_cast<TKart_Payment&>(c).edNaprPrih; },
         "99", "Липсва в картотеката!", "NachPl"},
        {"валута", [] { return ui::Owned<TFmKart>(ui::MakeForm<TFmKart_price>().release()); },
         [](TFmKart& c) -> ui::Edit& { return static_cast<TFmKart_price&>(c).edVal; }, "77",
         "Липсва в картотеката!", "Prices"},
        {"процент", [] { return ui::Owned<TFmKart>(ui::MakeForm<TFmKart_price>().release()); },
         [](TFmKart& c) -> ui::Edit& { return static_cast<TFmKart_price&>(c).edMinPrc; }, "пет",
         "Невалиден тип на данните!", "Prices"},
        {"ДДС процент",
         [] { return ui::Owned<TFmKart>(ui::MakeForm<TDDSOsnovanie_Frm>().release()); },
         [](TFmKart& c) -> ui::Edit& { return static_cast<TDDSOsnovanie_Frm&>(c).edPrc; }, "120",
         "Невалиден тип на данните!", "DDSOsnovanie"},
    };
    for (const auto& c : cases) {
        auto card = c.Make();
        NewCard(*card, "92", [&] { driver_.SetText(c.Field(*card), c.Text); });
        driver_.Click(card->btnOK);
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Name;
        EXPECT_TRUE(card->Fl) << c.Name;
        // The focus must be on the refused field, ready for correction.
        EXPECT_EQ(card->ActiveControl(), &c.Field(*card)) << c.Name;
        // The message alone would not prove that nothing was written, so the table is counted too.
        EXPECT_EQ(Stored(std::string("SELECT count(*) FROM DBKart.") + c.Table +
                         " WHERE Id = '92'"),
                  "0")
            << c.Name;
        driver_.Click(card->btnEsc);
        EXPECT_FALSE(card->Fl) << c.Name;
    }
}

TEST_P(CatalogFormCards, AModelessUnitsWindowFreesItself) {
    // The reference tests false once the window is gone, which lets the test look at it after the
    // close.
    ui::Ref<TKart_Measure> card = &ui::CreateForm<TKart_Measure>(ui::App());
    card->Show();
    EXPECT_EQ(card->CDSKart.TableName(), "MRKA");
    card->Close();
    // The queued messages are run before the check, as the window need not be gone when Close
    // returns.
    driver_.ProcessMessages();
    EXPECT_FALSE(card);
}

PELVA_BOTH_MODES(CatalogFormCards);

} // namespace catalog_form_cards_test
} // namespace catalogs
