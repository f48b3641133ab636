// The article-code generators through the materials card file on both roads: the composed
// codes of each scheme split into the card's fields, the remembered segments, the refusals that
// keep a generator open, the serial of scheme 9 and the tape article's recipe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/TFmKart_Mat.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "custom/codes/ArticleCodeComposer.h"
#include "custom/codes/TDoruvCode_frm.h"
#include "custom/codes/TDunovartaCode_Frm.h"
#include "custom/codes/TOskevCodeNew_frm.h"
#include "custom/codes/TVuskelCode_Frm.h"
#include "custom/codes/TYulmoCodeNew_Frm.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace custom {
namespace article_code_generators_test {

// Plays a user who opens the code generators, either through the New button of the materials card
// or by calling ComposeArticleCode directly. The dialogs are modal, so each test first registers a
// handler that will fill in the form and only then triggers the opening; the checks inside the
// handler run while the dialog is up. What the generator returns is then compared as a code, as
// the card's fields or as stored rows. The fixture installs the composer, fills the catalogues and
// queues the answers to pick lists and message boxes.
class ArticleCodeGenerators : public testkit::FirmModes {
protected:
    // The composer is installed after the base set-up, and the remembered card key is cleared so
    // that no earlier test's card affects this one.
    void SetUp() override {
        FirmModes::SetUp();
        InstallArticleCodeComposer();
        common::CurrentSession().LastCardKey.clear();
    }
    void TearDown() override {
        // Taken out again so that the composer does not stay installed for tests that do not
        // expect it.
        catalogs::SetArticleCodeComposer(nullptr);
        FirmModes::TearDown();
    }
    // Subgroups are keyed by their group, and kinds by group and subgroup. Groups 2 and 8 have
    // separate branches, so a list that ignores its parent segment would offer too many rows.
    void Catalogues() {
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('015', 'Мода ООД');"
             "INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('2', 'Обувки'), ('8', 'Мебели');"
             "INSERT INTO DBKart.MatGrCh (Id, Id1, Text_Text) VALUES ('2', '11', 'Дамски'), "
             "('2', '12', 'Мъжки'), ('8', '02', 'Маси');"
             "INSERT INTO DBKart.MatGrChCh (Id, Id1, Id2, Text_Text) VALUES ('2', '11', '104', "
             "'Ботуши'), ('8', '02', '03', 'Кухненски');"
             "INSERT INTO DBKart.Color (Id, Text_Text) VALUES ('07', 'Черен');"
             "INSERT INTO DBKart.Size (Id, Text_Text) VALUES ('0040', 'Четиридесет');");
    }
    void Scheme(int kind) {
        // Needed only by tests that go through the card: the scheme number is stored as setting
        // 99. Tests that call ComposeArticleCode pass the number themselves.
        common::SetNastr(4, 702, 755, 100, "1");
        common::SetNastr(4, 702, 755, 99, std::to_string(kind));
    }
    ui::Owned<catalogs::TFmKart_Mat> Card() {
        auto card = ui::MakeForm<catalogs::TFmKart_Mat>();
        card->Show();
        return card;
    }
    // The next pick list answered with key (its rows' keys into offered_).
    void Pick(const std::string& field, const std::string& key) {
        // The answer writes into the last element of offered_, and a later emplace_back may move
        // the elements. Each pick must therefore be used up before the next call.
        offered_.emplace_back();
        testkit::AnswerPickList(driver_, field, offered_.back(), data::Value(key));
    }
    std::string Stored(const std::string& sql) {
        const auto v = Value(sql);
        // A NULL shows as "(null)", so a field that was never filled is not mistaken for an empty
        // text. In SQL one NULL operand makes a whole || chain NULL.
        return v.IsNull() ? "(null)" : v.AsString();
    }
    // The next message box answered with OK.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    std::vector<std::vector<std::string>> offered_;
};

TEST_P(ArticleCodeGenerators, SchemeZeroFromPickListsSplitsIntoTheCard) {
    Catalogues();
    Scheme(0);
    driver_.OnModal("DoruvCode_frm", [&](ui::Form& f) {
        auto& g = dynamic_cast<TDoruvCode_frm&>(f);
        // The focus goes to the size, the segment that is not remembered between openings.
        EXPECT_EQ(g.ActiveControl(), &g.Razmer);
        // The order is part of the test: the subgroup list depends on the group already chosen,
        // and the kind list on both.
        const std::pair<ui::Edit*, std::pair<const char*, const char*>> picks[] = {
            {&g.cust, {"Id", "015"}},   {&g.POL, {"Id", "2"}},  {&g.Art, {"Id1", "11"}},
            {&g.MOdel, {"Id2", "104"}}, {&g.Col, {"Id", "07"}}, {&g.Razmer, {"Id", "0040"}}};
        for (const auto& [edit, pick] : picks) {
            Pick(pick.first, pick.second);
            driver_.DblClick(*edit);
        }
        driver_.Click(g.OKBtn);
    });
    auto card = Card();
    driver_.Click(card->btnNew);
    // The subgroups of group 2 only, the kinds of 2/11 only.
    ASSERT_EQ(offered_.size(), 6u);
    EXPECT_EQ(offered_[2], (std::vector<std::string>{"11", "12"}));
    EXPECT_EQ(offered_[3], (std::vector<std::string>{"104"}));
    // The segments in order: 015 + 2 + 11 + 104 + 07 + 0040. The customer's 015 has no field among
    // those compared next.
    EXPECT_EQ(card->Num.Text(), "015211104070040");
    EXPECT_EQ(card->edGr.Text() + "|" + card->edGrCh.Text() + "|" + card->edGrChCh.Text() + "|" +
                  card->edColor.Text() + "|" + card->edSize.Text(),
              "2|11|104|07|0040");
    driver_.SetText(card->edName, "Ботуши черни");
    driver_.Click(card->btnOK);
    EXPECT_EQ(Stored("SELECT Gr || GrCh || GrChCh || Color || SIZE FROM DBKart.Mat WHERE Id = "
                     "'015211104070040'"),
              "21110407" + std::string("0040"));
    // The second opening starts where the first ended, the focus in the size.
    driver_.OnModal("DoruvCode_frm", [&](ui::Form& f) {
        auto& g = dynamic_cast<TDoruvCode_frm&>(f);
        // All the segments but the size are remembered from the first opening.
        EXPECT_EQ(g.cust.Text() + g.POL.Text() + g.Art.Text() + g.MOdel.Text() + g.Col.Text(),
                  "015211104" + std::string("07"));
        EXPECT_EQ(g.Razmer.Text(), "");
        EXPECT_EQ(g.ActiveControl(), &g.Razmer);
        driver_.SetText(g.Razmer, "0040");
        // The answer to a message box is queued before the click that raises it, because the click
        // does not return until the box is closed.
        Ok();
        driver_.Click(g.OKBtn); // the same code again
        EXPECT_EQ(driver_.LastMessage(), "Съществуващ код");
        EXPECT_EQ(g.ModalResult(), ui::mrNone);
        // The refused code left the dialog open, so the handler has to cancel it, or the New click
        // would never return.
        g.SetModalResult(ui::mrCancel);
    });
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->KartState, 0); // cancelled: no new card
}

TEST_P(ArticleCodeGenerators, SchemesWithoutAGeneratorShowNothing) {
    for (int kind : {6, 7, 11, -1}) {
        // Starts non-empty, so the check below shows that a scheme without a generator clears the
        // code.
        std::string code = "x";
        EXPECT_FALSE(ComposeArticleCode(kind, code)) << kind;
        EXPECT_EQ(code, "");
    }
    EXPECT_TRUE(driver_.ShownForms().empty());
}

TEST_P(ArticleCodeGenerators, TheSimpleSchemesCompose) {
    Catalogues();
    // This is the code scheme 2 composes below from 123, 01, 02 and 3, so that the first attempt
    // finds it taken.
    Exec("INSERT INTO DBKart.Mat (Id) VALUES ('12301023');");
    // Scheme 4: an empty kind is "00"; the kinds' hint for the groups 4 to 7 only.
    driver_.OnModal("PradulCodeNew_frm", [&](ui::Form& f) {
        auto& g = dynamic_cast<TPradulCodeNew_frm&>(f);
        EXPECT_FALSE(g.cust.Visible());
        driver_.SetText(g.POL, "5");
        EXPECT_NE(g.MOdel.Hint().find("02 - Висок клин"), std::string::npos);
        driver_.SetText(g.POL, "3");
        EXPECT_EQ(g.MOdel.Hint(), "");
        driver_.SetText(g.Art, "234");
        driver_.SetText(g.MOdel, "");
        driver_.SetText(g.Col, "56");
        driver_.SetText(g.Razmer, "78");
        driver_.Click(g.OKBtn);
    });
    std::string code;
    EXPECT_TRUE(ComposeArticleCode(4, code));
    // The parts are 3 + 234 + 00 + 56 + 78, with 00 standing for the kind left empty.
    EXPECT_EQ(code, "3234005678");
    // Scheme 1: an unknown group keeps the focus; an existing code keeps the dialog open.
    driver_.OnModal("KuvantCode_frm", [&](ui::Form& f) {
        auto& g = dynamic_cast<TKuvantCode_frm&>(f);
        // The catalogue holds groups 2 and 8 only, so 5 is unknown.
        driver_.SetText(g.GR, "5");
        Ok();
        // The exit handler is called directly, because setting the text does not move the focus.
        g.GRExit();
        EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
        driver_.SetText(g.GR, "2");
        g.GRExit();
        EXPECT_EQ(g.GR.Hint(), "Обувки");
        driver_.SetText(g.SGR, "011");
        driver_.SetText(g.Vid, "1");
        driver_.SetText(g.Col, "07");
        driver_.Click(g.OKBtn);
    });
    EXPECT_TRUE(ComposeArticleCode(1, code));
    // The parts are 2 + 011 + 1 + 07.
    EXPECT_EQ(code, "2011107");
    // Scheme 2: four segments, the existing one refused.
    driver_.OnModal("OskevCode_frm", [&](ui::Form& f) {
        auto& g = dynamic_cast<TOskevCode_frm&>(f);
        EXPECT_FALSE(g.Razmer.Visible());
        driver_.SetText(g.POL, "123");
        driver_.SetText(g.Art, "01");
        driver_.SetText(g.MOdel, "02");
        driver_.SetText(g.Col, "3");
        Ok();
        driver_.Click(g.OKBtn);
        EXPECT_EQ(driver_.LastMessage(), "Съществуващ код");
        // Changing the last segment alone is enough: 1230102004 is free, and the second click on
        // OK closes the dialog.
        driver_.SetText(g.Col, "004");
        driver_.Click(g.OKBtn);
    });
    EXPECT_TRUE(ComposeArticleCode(2, code));
    EXPECT_EQ(code, "1230102004");
    // The first segment is stored as setting 102, to be offered again at the next opening.
    EXPECT_EQ(common::GetNastr(4, 702, 755, 102), "123");
}

TEST_P(ArticleCodeGenerators, TheProductPageMarksItsCodeAndChecksItsSegments) {
    Catalogues();
    // The stored article is 701 + 1 + 22 + 2 + 078 + 42, exactly what the form composes at its
    // first OK.
    Exec("INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('701', 'Стока');"
         "INSERT INTO DBKart.MatGrCh (Id, Id1, Text_Text) VALUES ('701', '1', 'Плат');"
         "INSERT INTO DBKart.MatGrChCh (Id, Id1, Id2, Text_Text) VALUES ('701', '1', '22', 'Х');"
         "INSERT INTO DBKart.Color (Id, Text_Text) VALUES ('078', 'Син');"
         "INSERT INTO DBKart.Size (Id, Text_Text) VALUES ('42', 'Среден');"
         "INSERT INTO DBKart.Mat (Id) VALUES ('701122207842');");
    driver_.OnModal("OskevCodeNew_frm", [&](ui::Form& f) {
        auto& g = dynamic_cast<TOskevCodeNew_frm&>(f);
        EXPECT_EQ(g.CodeType.ActivePage(), &g.ProdPage);
        EXPECT_EQ(g.ActiveControl(), &g.Gr);
        // A picked key longer than the edit is cut to its width.
        Pick("Id", "701");
        driver_.DblClick(g.Gr);
        // Here the focus is really moved, so the exit checks run by themselves and can hold the
        // focus back.
        driver_.Focus(g.SGR);
        driver_.SetText(g.SGR, "9");
        Ok();
        driver_.Focus(g.Vid); // an unknown subgroup keeps the focus
        EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
        EXPECT_EQ(g.ActiveControl(), &g.SGR);
        driver_.SetText(g.SGR, "1");
        driver_.Focus(g.Vid);
        driver_.SetText(g.Vid, "22");
        driver_.SetText(g.VidPlat, "2");
        driver_.SetText(g.Clr, "078");
        driver_.SetText(g.Razmer, "42");
        Ok();
        // The composed code carries a leading "#" and the stored one does not, so the mark must be
        // left out when looking for an existing article.
        driver_.Click(g.OKBtn); // held without its mark
        EXPECT_EQ(driver_.LastMessage(), "Съществуващ код");
        EXPECT_EQ(g.ModalResult(), ui::mrNone);
        driver_.SetText(g.VidPlat, "3");
        driver_.Click(g.OKBtn);
    });
    std::string code;
    EXPECT_TRUE(ComposeArticleCode(3, code));
    // With 3 in place of 2 the code becomes 701 + 1 + 22 + 3 + 078 + 42, returned with its mark.
    EXPECT_EQ(code, "#7011223078" + std::string("42"));
}

TEST_P(ArticleCodeGenerators, SchemeNineReservesTheNextSerialAndTheCardSavesIt) {
    Catalogues();
    Scheme(9);
    // The prefix is 8 + 02 + 03. Of its codes 017 is the highest that counts, because the one with
    // a point is left out, so 018 is expected.
    Exec("INSERT INTO DBKart.Mat (Id) VALUES ('80203017'), ('80203005'), ('80203099.5');");
    driver_.OnModal("VuskelCode_Frm", [&](ui::Form& f) {
        auto& g = dynamic_cast<TVuskelCode_Frm&>(f);
        g.CodeType.SetActivePage(&g.MatPage);
        // The materials' groups are 8 and 9 only.
        Pick("Id", "8");
        driver_.DblClick(g.Gr);
        EXPECT_EQ(offered_.back(), (std::vector<std::string>{"8"}));
        g.GrExit(g.Gr);
        driver_.SetText(g.SGR, "02");
        g.GrExit(g.SGR);
        driver_.SetText(g.Vid, "03");
        // The third exit completes the prefix, and the serial is drawn at that moment; the earlier
        // segments must be set by then.
        g.GrExit(g.Vid);
        EXPECT_EQ(g.UID.Text(), "018");
        g.GrExit(g.Vid); // the prefix's serial is held, not drawn again
        EXPECT_EQ(g.UID.Text(), "018");
        driver_.Click(g.OKBtn);
    });
    auto card = Card();
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->Num.Text(), "80203018");
    // The name is put together from the texts of the group, subgroup and kind, so the card can be
    // saved without typing one.
    EXPECT_EQ(card->edName.Text(), "Мебели Маси Кухненски");
    driver_.Click(card->btnOK);
    EXPECT_EQ(Stored("SELECT Gr || '/' || GrCh || '/' || GrChCh || '/' || Text_Text FROM "
                     "DBKart.Mat WHERE Id = '80203018'"),
              "8/02/03/Мебели Маси Кухненски");
}

TEST_P(ArticleCodeGenerators, SchemeTenTakesAColourAndASizeOfTheirWidths) {
    Catalogues();
    Exec("INSERT INTO DBKart.MatGr (Id, Text_Text) VALUES ('21', 'Легла');"
         "INSERT INTO DBKart.MatGrCh (Id, Id1, Text_Text) VALUES ('21', '01', 'Единични');"
         "INSERT INTO DBKart.MatGrChCh (Id, Id1, Id2, Text_Text) VALUES ('21', '01', '05', "
         "'Дъб');");
    driver_.OnModal("GrelmudinCode_Frm", [&](ui::Form& f) {
        auto& g = dynamic_cast<TGrelmudinCode_Frm&>(f);
        g.CodeType.SetActivePage(&g.ProdPage);
        // The key is in the catalogue but has the wrong width, so it is refused and the edit stays
        // empty. Accepting it would shift the segments that follow.
        Pick("Id", "2"); // one character for the two-character group
        Ok();
        driver_.DblClick(g.PGr);
        EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност!\nЗа избраното поле!");
        EXPECT_EQ(g.PGr.Text(), "");
        Pick("Id", "21");
        driver_.DblClick(g.PGr);
        g.GrExit(g.PGr);
        driver_.SetText(g.PSGr, "01");
        g.GrExit(g.PSGr);
        driver_.SetText(g.PVid, "05");
        g.GrExit(g.PVid);
        // The focus is moved on by the form itself, first to the colour and then, after the pick,
        // to the size.
        EXPECT_EQ(g.ActiveControl(), &g.PColor);
        Pick("Id", "07");
        driver_.DblClick(g.PColor);
        EXPECT_EQ(g.ActiveControl(), &g.PUID);
        // Size 0041 is not in the catalogue: the message names it and the edit is emptied, so it
        // cannot get into the code.
        driver_.SetText(g.PUID, "0041");
        Ok();
        g.PUIDExit();
        EXPECT_EQ(driver_.LastMessage(), "0041\nЛипсва в картотеката!");
        EXPECT_EQ(g.PUID.Text(), "");
        driver_.SetText(g.PUID, "0040");
        g.PUIDExit();
        driver_.Click(g.OKBtn);
    });
    std::string code;
    EXPECT_TRUE(ComposeArticleCode(10, code));
    // After the mark come 21 + 01 + 05 + 07 + 0040, then the five catalogue texts, each after an
    // "@".
    EXPECT_EQ(code, "#2101050700" + std::string("40@Легла@Единични@Дъб@Черен@Четиридесет"));
    // The product page ends in a size instead of a serial, so nothing may be reserved.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBKart.ArticleSerialReservations").AsInteger(), 0);
}

TEST_P(ArticleCodeGenerators, ThePackagingGeneratorComputesItsIndexes) {
    // Both cards share the prefix 701020015 and belong to suppliers 11 and 12, so supplier 55
    // needs a new index.
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text, FDeloN) VALUES ('55', 'Фолио АД', 'Д-1');"
         "INSERT INTO DBKart.Mat (Id, Partida) VALUES ('7010200151', '11'), ('7010200152', "
         "'12');");
    driver_.OnModal("DunovartaCode_Frm", [&](ui::Form& f) {
        auto& g = dynamic_cast<TDunovartaCode_Frm&>(f);
        EXPECT_TRUE(g.HideLast);
        g.CodeType.SetActivePage(&g.MatPage);
        driver_.SetText(g.POL, "7");
        g.POLExit();
        driver_.SetText(g.Art, "01");
        driver_.SetText(g.MOdel, "02");
        driver_.SetText(g.Col, "15");
        // The exit fills 15 up to 0015. It has to run before OK, because the index is counted
        // within the full prefix.
        g.ColExit();
        EXPECT_EQ(g.Col.Text(), "0015");
        driver_.SetText(g.DostID, "55");
        g.DostIDExit();
        EXPECT_EQ(g.DostName.Caption() + "|" + g.SCR.Caption(), "Фолио АД|Д-1");
        driver_.SetText(g.Thicknes, "20");
        driver_.SetText(g.DostMatId, "F-9");
        driver_.Click(g.OKBtn);
    });
    std::string code;
    EXPECT_TRUE(ComposeArticleCode(8, code));
    // The prefix 701020015 has 2 cards, so the index is 3 and the code 7010200153. The thickness,
    // the supplier, the supplier's article and the file number follow, parted by "@", with empty
    // parts between some of them.
    EXPECT_EQ(code, "70102001" + std::string("53@@20@@55@F-9@Д-1"));
    // A code over 20 characters is refused; an unknown design keeps the focus.
    driver_.OnModal("DunovartaCode_Frm", [&](ui::Form& f) {
        auto& g = dynamic_cast<TDunovartaCode_Frm&>(f);
        g.CodeType.SetActivePage(&g.ProdPage);
        driver_.SetText(g.Gr, "K");
        driver_.SetText(g.SGR, "123");
        driver_.SetText(g.Vid, "45");
        driver_.SetText(g.Clr, "6");
        // Set on the edit directly and not typed through the driver. The segments then have 1 + 3
        // + 2 + 1 + 15 = 22 characters, over the limit of 20.
        g.VidPlat.SetText(std::string(15, '7')); // as a long key picked
        Ok();
        driver_.Click(g.OKBtn);
        EXPECT_EQ(driver_.LastMessage(), "Невалиден код! Максималната дължина е 20 символа!");
        g.CodeType.SetActivePage(&g.CilPage);
        driver_.SetText(g.CilGr, "CT");
        driver_.SetText(g.Dizain, "0001");
        Ok();
        g.DizainExit();
        EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
        // Both refusals leave the dialog open, so the test ends it itself.
        g.SetModalResult(ui::mrCancel);
    });
    EXPECT_FALSE(ComposeArticleCode(8, code));
    // The variable still held the code of the first run; cancelling must clear it.
    EXPECT_EQ(code, "");
}

TEST_P(ArticleCodeGenerators, TheTapeArticleWritesItsRecipeOrRefuses) {
    // Size 41 has no dimensions in its text and serves for the refusal. No tape settings are
    // stored, so there is neither a glue nor a packing article.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('B1', 'Хартия', '5');"
         "INSERT INTO DBKart.Size (Id, Text_Text) VALUES ('40', '19x66/GT2-21'), ('41', 'гол');");
    Scheme(5);
    driver_.OnModal("YulmoCodeNew_Frm", [&](ui::Form& f) {
        auto& g = dynamic_cast<TYulmoCodeNew_Frm&>(f);
        EXPECT_EQ(g.VidMat.Text(), "1");
        EXPECT_TRUE(g.GenRcp.Checked());
        Ok();
        driver_.Click(g.CreateBtn);
        EXPECT_EQ(driver_.LastMessage(), "Попълнете необходимите полета!!!!");
        Pick("Id", "B1");
        driver_.DblClick(g.CodeMat);
        // The material is filled up with zeros on the right, the size below on the left, so that
        // each keeps its fixed width in the code.
        EXPECT_EQ(g.CodeMat.Text(), "B100000000000");
        Pick("Id", "41");
        driver_.DblClick(g.Razmer);
        EXPECT_EQ(g.Razmer.Text(), "000041");
        Ok();
        driver_.Click(g.CreateBtn); // a size without a first dimension: nothing written
        EXPECT_EQ(driver_.LastMessage(), "Размерът няма първо измерение!");
        EXPECT_EQ(g.ModalResult(), ui::mrNone);
        Pick("Id", "40");
        driver_.DblClick(g.Razmer);
        // No message is queued here: glue class 2 asks for no tape, so the recipe is written
        // without a warning.
        driver_.Click(g.CreateBtn);
    });
    auto card = Card();
    driver_.Click(card->btnNew);
    // The code is the kind 1, the filled-up material and the size 000040.
    EXPECT_EQ(card->Num.Text(), "1B100000000000000040");
    EXPECT_EQ(card->edSize.Text(), "000040");
    EXPECT_EQ(card->edName.Text(), "Хартия 19x66/GT2-21");
    // The base material is the only need, since the articles for glue and packing are not set. The
    // recipe is number 1, so the refused attempt before it left none behind.
    EXPECT_EQ(Stored("SELECT group_concat(NeedId) FROM DBProd.RECNEEDS WHERE IzdelieID = "
                     "'1B100000000000000040' AND ReceptaID = '1'"),
              "B1");
}

PELVA_BOTH_MODES(ArticleCodeGenerators);

} // namespace article_code_generators_test
} // namespace custom
