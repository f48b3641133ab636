// The materials card file on both roads: new codes from the article-code composer split into
// the group fields, a cancelled or missing composer, text refused in numeric fields, a new
// article started by a caller, and an article's pictures opened from a line dialog.
#include <gtest/gtest.h>

#include "catalogs/TFmKart_Mat.h"
#include "catalogs/TKartMatPics_Frm.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"

namespace catalogs {
namespace material_card_test {

class MaterialCard : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Gr) VALUES ('100', 'Болт М8', '9');");
        common::CurrentSession().LastCardKey.clear();
    }
    void TearDown() override {
        SetArticleCodeComposer(nullptr);
        FirmModes::TearDown();
    }
    // The composer answers text (cancelled when empty) and records the kinds asked.
    void Composer(const std::string& text) {
        SetArticleCodeComposer([this, text](int kind, std::string& code) {
            kinds_.push_back(kind);
            code = text;
            return !text.empty();
        });
    }
    ui::Owned<TFmKart_Mat> Open() {
        auto card = ui::MakeForm<TFmKart_Mat>();
        card->Show();
        return card;
    }
    static std::string Groups(TFmKart_Mat& c) {
        return c.Num.Text() + "|" + c.edGr.Text() + "|" + c.edGrCh.Text() + "|" +
               c.edGrChCh.Text() + "|" + c.edColor.Text() + "|" + c.edSize.Text();
    }
    std::vector<int> kinds_;
};

TEST_P(MaterialCard, TheComposedCodeFillsTheGroupFields) {
    common::SetNastr(4, 702, 755, 100, "1");
    common::SetNastr(4, 702, 755, 99, "2");
    Composer("1230102003");
    auto card = Open();
    driver_.Click(card->btnNew);
    EXPECT_EQ(kinds_, std::vector<int>{2});
    EXPECT_EQ(card->KartState, 1);
    EXPECT_EQ(Groups(*card), "1230102003|123|01|02|003|");
    driver_.SetText(card->edName, "Плат");
    driver_.Click(card->btnOK);
    EXPECT_EQ(Value("SELECT Gr || '/' || GrCh || '/' || GrChCh || '/' || Color FROM DBKart.Mat "
                    "WHERE Id = '1230102003'")
                  .AsString(),
              "123/01/02/003");
}

TEST_P(MaterialCard, TheSplitOfEachKind) {
    const struct {
        int Kind;
        std::string Code, Want;
    } cases[] = {
        {0, "K01512345070042", "K01512345070042|5|12|345|07|0042"},
        {1, "1234567", "1234567|1|234|5|67|"},
        {3, "1230102003", "1230102003|123|01|02|003|"},
        {3, "#123456X07842", "123456X07842|123|4|56|078|42"}, // the mark not kept
        {4, "1234567890", "1234567890|1|234|56|78|90"},
        {2, "12301", "12301|123|01|||"}, // shorter than the split: what it holds
        {8, "ABC", "ABC|9||||"},         // not split: the copy of the current card stays
    };
    auto card = Open();
    for (const auto& c : cases) {
        driver_.Click(card->btnNew);
        card->ApplyComposedCode(c.Kind, c.Code);
        EXPECT_EQ(Groups(*card), c.Want) << c.Kind << " " << c.Code;
        driver_.Click(card->btnEsc);
    }
}

TEST_P(MaterialCard, ACancelledComposerStartsNoCard) {
    common::SetNastr(4, 702, 755, 100, "1");
    Composer("");
    auto card = Open();
    driver_.Click(card->btnNew);
    EXPECT_EQ(kinds_, std::vector<int>{0});
    EXPECT_EQ(card->KartState, 0);
    EXPECT_FALSE(card->Fl);
    EXPECT_EQ(card->Num.Text(), "100");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.Mat"), 1);

    SetArticleCodeComposer(nullptr); // none installed: the plain new card
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->KartState, 1);
    driver_.Click(card->btnEsc);
}

TEST_P(MaterialCard, F8InTheCodeOfANewCardComposesWithKindZero) {
    Composer("K01512345070042");
    auto card = Open();
    int key = ui::VK_F8;
    card->NumKeyDown(card->Num, key, ui::ssNone);
    EXPECT_TRUE(kinds_.empty()); // only while a new card is entered
    driver_.Click(card->btnNew);
    EXPECT_EQ(card->KartState, 1);
    card->NumKeyDown(card->Num, key, ui::ssNone);
    EXPECT_EQ(kinds_, std::vector<int>{0});
    EXPECT_EQ(Groups(*card), "K01512345070042|5|12|345|07|0042");
}

TEST_P(MaterialCard, ANumericFieldRefusesText) {
    auto card = Open();
    driver_.Click(card->btnNew);
    driver_.SetText(card->Num, "101");
    driver_.SetText(card->edPrDDS, "двайсет");
    driver_.Click(card->btnOK);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден тип на данните!");
    EXPECT_TRUE(card->Fl);
    EXPECT_EQ(card->edPrDDS.Text(), "двайсет");
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBKart.Mat"), 1);
}

TEST_P(MaterialCard, ACallerStartsANewArticle) {
    driver_.OnModal("FmKart_Mat", [&](ui::Form& f) {
        auto& c = dynamic_cast<TFmKart_Mat&>(f);
        EXPECT_EQ(c.Caption(), "755. Картотека материали и стоки");
        EXPECT_EQ(c.GetFormStyle(), ui::FormStyle::StayOnTop);
        EXPECT_EQ(c.Num.Text(), "200");
        EXPECT_EQ(c.edName.Text(), "Шайба");
        driver_.Click(c.btnOK);
        c.Close();
    });
    EXPECT_TRUE(ShowNewArticleCard("200", "Шайба"));
    driver_.OnModal("FmKart_Mat", [&](ui::Form& f) {
        auto& c = dynamic_cast<TFmKart_Mat&>(f);
        driver_.Click(c.btnEsc);
        c.Close();
    });
    EXPECT_FALSE(ShowNewArticleCard("201", "Гайка"));
}

TEST_P(MaterialCard, PicturesOfTheArticleFromALineDialog) {
    auto owner = ui::MakeForm<ui::Form>("LineDialog");
    driver_.OnModal("KartMatPics_Frm", [&](ui::Form& f) {
        auto& p = dynamic_cast<TKartMatPics_Frm&>(f);
        EXPECT_EQ(p.Owner(), owner.get());
        EXPECT_EQ(p.MatMemTb.FieldByName("Id").AsString(), "100");
        EXPECT_EQ(p.edMat.Text(), "100");
        EXPECT_EQ(p.MatL.Caption(), "Болт М8");
        p.Close();
    });
    ShowArticlePictures(*owner, "100");
}

PELVA_BOTH_MODES(MaterialCard);

} // namespace material_card_test
} // namespace catalogs
