// The code-list cards with their own fields on both roads: the tables of a new firm, a new card
// saved with its fields (a unit with its bank account), the refusals of a value that its list
// does not hold, the VAT grounds of sales and of purchases in one window, and the eco-tax cards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "appserver/AppServer.h"
#include "catalogs/CodeListCards.h"
#include "catalogs/TDDSOsnovanie_Frm.h"
#include "catalogs/TFMekopakN.h"
#include "catalogs/TFmF_Struct.h"
#include "catalogs/TFmKart_VarMSm.h"
#include "catalogs/TFmKart_price.h"
#include "catalogs/TForm815.h"
#include "catalogs/TKart_Measure.h"
#include "catalogs/TKart_Payment.h"
#include "catalogs/TMekotax.h"
#include "catalogs/TfmKart_MPolet.h"
#include "common/ClientSession.h"
#include "platform/data/Database.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace catalog_form_cards_test {

class CatalogFormCards : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.Napr_Prod (Id, Text_Text, Smetka) VALUES ('71', 'Продажба', "
             "'411');");
        common::CurrentSession().LastCardKey.clear();
    }
    std::string Stored(const std::string& sql) {
        const auto v = Value(sql);
        return v.IsNull() ? "(null)" : v.AsString();
    }
    template <class T> static ui::Owned<TFmKart> Make() {
        return ui::Owned<TFmKart>(ui::MakeForm<T>().release());
    }
    // Shows the card, starts a new one with the code and lets fill() type its fields.
    void NewCard(TFmKart& card, const std::string& code, const std::function<void()>& fill) {
        card.Show();
        driver_.Click(card.btnNew);
        driver_.SetText(card.Num, code);
        fill();
    }
};

TEST_P(CatalogFormCards, ANewCardIsSavedWithItsFields) {
    struct Case {
        const char* Name;
        const char* Code;
        std::function<ui::Owned<TFmKart>()> Make;
        std::function<void(TFmKart&, ui::TestDriver&)> Fill;
        const char* Check;
        const char* Expected;
    };
    const Case cases[] = {
        {"банкови сметки", "ACC9", Make<TFmKart_BankAcc>,
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TFmKart_BankAcc&>(c);
             d.SetText(f.edBank, "BNK");
             d.SetText(f.edName, "Разплащателна");
             d.SetText(f.edSmetka, "503");
             d.SetText(f.edNum, "7");
             d.SetText(f.edNivoBanka, "1");
             d.SetText(f.edNivoSmetka, "2");
             d.SetText(f.edNivoZaSaldo, "2");
             d.SetText(f.edNivoValuta, "3");
         },
         "SELECT Text_text || '/' || Name || '/' || Smetka || '/' || Num || '/' || NivoBanka || "
         "NivoSmetka || NivoZaSaldo || NivoValuta FROM DBKart.BankSSm WHERE Id = 'ACC9'",
         "BNK/Разплащателна/503/7/1223"},
        {"звена", "91", Make<TFmKart_Zvena>,
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TFmKart_Zvena&>(c);
             d.SetText(f.edName, "Сервиз");
             d.SetText(f.edS3, "ACC9");
         },
         "SELECT Text_Text || '/' || S3 FROM DBKart.Zvena WHERE Id = '91'", "Сервиз/ACC9"},
        {"мерни единици", "91", Make<TKart_Measure>,
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TKart_Measure&>(c);
             d.SetText(f.edText, "Килограм");
             d.SetText(f.edTextS, "кг");
         },
         "SELECT Text_Text || '/' || TextS_Text FROM DBKart.Mrka WHERE Id = '91'", "Килограм/кг"},
        {"начини на плащане", "91", Make<TKart_Payment>,
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TKart_Payment&>(c);
             d.SetText(f.edText, "По банка");
             d.SetText(f.edNapr, "71");
             d.SetText(f.edVid, "2");
             d.Focus(f.edText);
             EXPECT_EQ(f.NaprL.Caption(), "Продажба");
         },
         "SELECT Text_Text || '/' || Napr || '/' || Vid FROM DBKart.NachPl WHERE Id = '91'",
         "По банка/71/2"},
        {"видове цени", "91", Make<TFmKart_price>,
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TFmKart_price&>(c);
             d.SetText(f.edText, "Едро");
             d.SetText(f.edVal, "2");
             d.Click(f.cbPrcFl);
             d.SetText(f.edMinPrc, "5");
         },
         "SELECT Text_Text || '/' || val || '/' || PrcFl || '/' || MinPrc || '/' || "
         "coalesce(GrFl, 0) FROM DBKart.Prices WHERE Id = '91'",
         "Едро/2/1/5.0/0"},
        {"основания за продажби", "91", Make<TDDSOsnovanie_Frm>,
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
        {"основания за покупки", "91",
         [] {
             auto f = ui::MakeForm<TDDSOsnovanie_Frm>();
             f->tbKart.TableName = "DDSPokupki_Osnovanie";
             return ui::Owned<TFmKart>(f.release());
         },
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TDDSOsnovanie_Frm&>(c);
             EXPECT_TRUE(f.edOsnowanie.Visible());
             d.SetText(f.edText, "Внос");
             d.SetText(f.edPrc, "20");
             d.SetText(f.edOsnowanie, "чл. 69 ЗДДС");
         },
         "SELECT Text_Text || '/' || Prc || '/' || Osnowanie FROM DBKart.DDSPokupki_Osnovanie "
         "WHERE Id = '91'",
         "Внос/20.0/чл. 69 ЗДДС"},
        {"аналитични нива", "91", Make<TForm815>,
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TForm815&>(c);
             d.SetText(f.edText, "Проекти");
             d.SetText(f.edZip, "2");
             d.SetText(f.edMas, "Dogovori");
         },
         "SELECT MA_Text || '/' || MA_Zip || '/' || MA_Mas FROM DBPelva.MA WHERE Ma_Id = '91'",
         "Проекти/2/Dogovori"},
        {"структура", "91", Make<TFmF_Struct>,
         [](TFmKart& c, ui::TestDriver& d) {
             d.SetText(static_cast<TFmF_Struct&>(c).edText, "Клон Варна");
         },
         "SELECT Text_Text FROM DBPelva.F_Struct WHERE Id = 91", "Клон Варна"},
        {"варианти по сметки", "411", Make<TFmKart_VarMSm>,
         [](TFmKart& c, ui::TestDriver& d) {
             d.SetText(static_cast<TFmKart_VarMSm&>(c).edVariant, "Q");
         },
         "SELECT Variant FROM DBKart.VarMSm WHERE Sm = '411'", "Q"},
        {"видове продукти", "91", Make<TfmKart_MPolet>,
         [](TFmKart& c, ui::TestDriver& d) {
             d.SetText(static_cast<TfmKart_MPolet&>(c).edText, "Гуми");
         },
         "SELECT Text_Text FROM DBKart.MPolet WHERE Id = '91'", "Гуми"},
        {"видове отпадъци", "91", Make<TMekotax>,
         [](TFmKart& c, ui::TestDriver& d) {
             auto& f = static_cast<TMekotax&>(c);
             d.SetText(f.edText, "Хартия");
             d.SetText(f.edMjarka, "кг");
             d.SetText(f.edEkTak1, "0.12");
         },
         "SELECT Text_Text || '/' || Mjarka || '/' || EkTak1 FROM DBKart.MEKOTAX WHERE Kod = '91'",
         "Хартия/кг/0.12"},
    };
    for (const auto& c : cases) {
        auto card = c.Make();
        NewCard(*card, c.Code, [&] { c.Fill(*card, driver_); });
        driver_.Click(card->btnOK);
        EXPECT_EQ(card->PostResult, 0) << c.Name;
        EXPECT_FALSE(card->Fl) << c.Name;
        EXPECT_EQ(Stored(c.Check), c.Expected) << c.Name;
    }
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.DDSOsnovanie WHERE Id = '91'"), "1");
}

TEST_P(CatalogFormCards, AValueItsListDoesNotHoldIsRefusedAndTheCardStaysOpen) {
    struct Case {
        const char* Name;
        std::function<ui::Owned<TFmKart>()> Make;
        std::function<ui::Edit&(TFmKart&)> Field;
        const char* Text;
        const char* Message;
        const char* Where; // the table and the row that must not be stored
    };
    const Case cases[] = {
        {"посока на продажба", Make<TKart_Payment>,
         [](TFmKart& c) -> ui::Edit& { return static_cast<TKart_Payment&>(c).edNapr; }, "99",
         "Липсва в картотеката!", "DBKart.NachPl WHERE Id = '92'"},
        {"посока на прихода", Make<TKart_Payment>,
         [](TFmKart& c) -> ui::Edit& { return static_cast<TKart_Payment&>(c).edNaprPrih; }, "99",
         "Липсва в картотеката!", "DBKart.NachPl WHERE Id = '92'"},
        {"валута", Make<TFmKart_price>,
         [](TFmKart& c) -> ui::Edit& { return static_cast<TFmKart_price&>(c).edVal; }, "77",
         "Липсва в картотеката!", "DBKart.Prices WHERE Id = '92'"},
        {"процент", Make<TFmKart_price>,
         [](TFmKart& c) -> ui::Edit& { return static_cast<TFmKart_price&>(c).edMinPrc; }, "пет",
         "Невалиден тип на данните!", "DBKart.Prices WHERE Id = '92'"},
        {"ДДС процент", Make<TDDSOsnovanie_Frm>,
         [](TFmKart& c) -> ui::Edit& { return static_cast<TDDSOsnovanie_Frm&>(c).edPrc; }, "120",
         "Невалиден тип на данните!", "DBKart.DDSOsnovanie WHERE Id = '92'"},
        {"вид шифри", Make<TForm815>,
         [](TFmKart& c) -> ui::Edit& { return static_cast<TForm815&>(c).edZip; }, "5",
         "Невалиден тип на данните!", "DBPelva.MA WHERE Ma_Id = '92'"},
        {"картотека на нивото", Make<TForm815>,
         [](TFmKart& c) -> ui::Edit& {
             auto& f = static_cast<TForm815&>(c);
             f.edZip.SetText("2");
             return f.edMas;
         },
         "", "Въведете картотека!", "DBPelva.MA WHERE Ma_Id = '92'"},
        {"такса", Make<TMekotax>,
         [](TFmKart& c) -> ui::Edit& { return static_cast<TMekotax&>(c).edEkTak1; }, "-1",
         "Невалиден тип на данните!", "DBKart.MEKOTAX WHERE Kod = '92'"},
        {"сметка", Make<TFmKart_VarMSm>, [](TFmKart& c) -> ui::Edit& { return c.Num; }, "92",
         "Липсва в картотеката!", "DBKart.VarMSm WHERE Sm = '92'"},
        {"банкова сметка на звено", Make<TFmKart_Zvena>,
         [](TFmKart& c) -> ui::Edit& { return static_cast<TFmKart_Zvena&>(c).edS3; }, "NOACC",
         "Липсва в картотеката!", "DBKart.Zvena WHERE Id = '92'"},
    };
    for (const auto& c : cases) {
        auto card = c.Make();
        NewCard(*card, "92", [&] {
            ui::Edit& field = c.Field(*card);
            driver_.SetText(field, c.Text);
        });
        driver_.Click(card->btnOK);
        EXPECT_EQ(driver_.LastMessage(), c.Message) << c.Name;
        EXPECT_TRUE(card->Fl) << c.Name;
        EXPECT_EQ(card->ActiveControl(), &c.Field(*card)) << c.Name;
        EXPECT_EQ(Stored(std::string("SELECT count(*) FROM ") + c.Where), "0") << c.Name;
        driver_.Click(card->btnEsc);
        EXPECT_FALSE(card->Fl) << c.Name;
    }
}

TEST_P(CatalogFormCards, APackagingIsMadeOfNumberedComponents) {
    Exec("INSERT INTO DBKart.MEKOTAX (Kod, Text_Text, EkTak1) VALUES ('P', 'Пластмаса', 0.1);"
         "INSERT INTO DBKart.MEKOPAK (OpakowkaID, NRed, OtpadakID, Ime, Kol) VALUES "
         "('B1', 1, 'P', 'Капачка', 0.01);");
    auto card = Make<TFMekopakN>();
    auto& f = static_cast<TFMekopakN&>(*card);
    f.Show();
    EXPECT_EQ(f.Num0.Text(), "B1");
    EXPECT_EQ(f.OtpadakL.Caption(), "Пластмаса");
    driver_.Click(f.btnNew);
    EXPECT_EQ(f.Num.Text(), "2");
    driver_.SetText(f.edOtpadak, "X");
    driver_.SetText(f.edIme, "Бутилка");
    driver_.Click(f.btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    EXPECT_TRUE(f.Fl);
    driver_.SetText(f.edOtpadak, "P");
    driver_.SetText(f.edKol, "0.05");
    driver_.Click(f.btnOK);
    EXPECT_FALSE(f.Fl);
    EXPECT_EQ(Stored("SELECT Ime || '/' || OtpadakID || '/' || Kol FROM DBKart.MEKOPAK "
                     "WHERE OpakowkaID = 'B1' AND NRed = 2"),
              "Бутилка/P/0.05");
}

TEST_P(CatalogFormCards, TheEcoTaxKindsShowThemselves) {
    auto kinds = Make<TMekotax>();
    auto products = Make<TfmKart_MPolet>();
    for (TFmKart* card : {kinds.get(), products.get()}) {
        EXPECT_TRUE(card->Visible()) << card->Caption();
        EXPECT_FALSE(card->Caption().empty());
    }
}

TEST_P(CatalogFormCards, ANewFirmHoldsTheTablesWithTheirFields) {
    const struct {
        const char* Table;
        const char* Fields;
    } tables[] = {
        {"DBKart.Cust_grup", "Id, Text_Text, Text_TextGB"},
        {"DBKart.Cust_SubGrp", "Id, Id1, Text_Text, Text_TextGB"},
        {"DBKart.DA_Gr", "Id, Text_Text, Text_TextGB"},
        {"DBKart.DA_GrGr", "Id, Id1, Text_Text, Text_TextGB"},
        {"DBKart.DA_GrGrGr", "Id, Id1, Id2, Text_Text, Text_TextGB"},
        {"DBKart.MPolet", "Id, Text_Text, Text_TextGB"},
        {"DBKart.MEKOTAX", "Kod, Text_Text, Text_TextGB, Mjarka, EkTak1, GrOtp, abrw"},
        {"DBKart.MEKOPAK", "OpakowkaID, NRed, OtpadakID, Ime, OEkotax, Kol, St"},
        {"DBKart.Mat_Pics", "Id, PNum, DESCR, PIC, ColorId"},
    };
    for (const auto& t : tables)
        EXPECT_NO_THROW(Value(std::string("SELECT count(*) FROM (SELECT ") + t.Fields + " FROM " +
                              t.Table + ")"))
            << t.Table;
}

TEST_P(CatalogFormCards, AModelessUnitsWindowFreesItself) {
    ui::Ref<TKart_Measure> card = &ui::CreateForm<TKart_Measure>(ui::App());
    card->Show();
    EXPECT_EQ(card->CDSKart.TableName(), "MRKA");
    card->Close();
    driver_.ProcessMessages();
    EXPECT_FALSE(card);
}

// A user who is not the administrator writes a code list with the right of its feature only.
class CatalogFormCardsRights : public CatalogFormCards {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 801, 877);");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(CatalogFormCardsRights, TheFeaturesRightLetsTheUserWriteItsTable) {
    auto grounds = Make<TDDSOsnovanie_Frm>();
    NewCard(*grounds, "93",
            [&] { driver_.SetText(static_cast<TDDSOsnovanie_Frm&>(*grounds).edText, "Износ"); });
    driver_.Click(grounds->btnOK);
    EXPECT_EQ(grounds->PostResult, 0);
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.DDSOsnovanie WHERE Id = '93'"), "Износ");

    // the purchases' grounds are another feature's
    auto purchases = ui::MakeForm<TDDSOsnovanie_Frm>();
    purchases->tbKart.TableName = "DDSPokupki_Osnovanie";
    EXPECT_ANY_THROW(purchases->Show());
}

// A firm store made before the packagings had components keeps each packaging as its
// component 1.
TEST(PackagingComponents, AnEarlierPackagingBecomesItsFirstComponent) {
    namespace fs = std::filesystem;
    const fs::path dir =
        fs::temp_directory_path() / ("pelva_mekopak_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        data::Session session(dir.string());
        std::vector<data::Migration> before, all = data::RegisteredMigrations();
        for (const auto& m : all)
            if (!(m.Owner == "pelva_catalogs" && m.Alias == "DBKart" && m.Id >= "0118"))
                before.push_back(m);
        ASSERT_LT(before.size(), all.size());
        data::ApplyMigrations(session, before);
        session.Db().Execute("INSERT INTO DBKart.MEKOPAK (Id, Text_Text, OEkotax) VALUES "
                             "('P1', 'Кашон', 0.5)");
        data::ApplyMigrations(session, all);
        EXPECT_EQ(session.Db()
                      .QueryValue("SELECT OpakowkaID || '/' || NRed || '/' || Ime || '/' || "
                                  "OEkotax || '/' || Id FROM DBKart.MEKOPAK")
                      .AsString(),
                  "P1/1/Кашон/0.5/P1");
    }
    fs::remove_all(dir);
}

PELVA_BOTH_MODES(CatalogFormCards);
PELVA_BOTH_MODES(CatalogFormCardsRights);

} // namespace catalog_form_cards_test
} // namespace catalogs
