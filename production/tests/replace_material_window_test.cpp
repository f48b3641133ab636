// The replacement window of 334: the recipes of the material listed, the save replacing it in
// each of them; an unknown code keeps the focus, the same material is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Form.h"
#include "production/recipes/TreplaceRecMat_Frm.h"
#include "reporting/TPreview_form.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace production {
namespace replace_material_window_test {

// Two recipes that share the material M-1 are put straight into the tables, and the replacement
// window is then driven over them. Type moves the focus to the next control after each entry,
// because the window looks the code up when its field is left. The tests check the listed rows,
// the stored rows, the printed pages and the two refusals. They rely on the exact codes and
// quantities of SetUp.
class ReplaceMaterialWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        // The base class goes first, since the inserts need the database it opens.
        FirmModes::SetUp();
        Exec("INSERT OR IGNORE INTO DBKart.Mrka (Id, TextS_Text) VALUES ('кг', 'кг'),"
             " ('м', 'м'), ('бр', 'бр')");
        // M-1 is kept in м and M-9 in кг, so a replacement that forgot the unit would show in the
        // saved rows.
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES"
             " ('P-10', 'Стол', 'бр'), ('P-11', 'Маса', 'бр'), ('M-1', 'Дъска', 'м'),"
             " ('M-9', 'Плоскост', 'кг')");
        Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Text, Rec_Kol, Rec_MqrkaID)"
             " VALUES ('P-10', '2', 'Стол - основна', 1, 'бр'), ('P-11', '1', 'Маса', 2, 'бр')");
        // The recipe numbers differ, 2 for P-10 and 1 for P-11, so a list that mixed up products
        // and recipes would not match.
        Exec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_Text,"
             " Need_MqrkaId, Need_KolBrutto) VALUES ('P-10', '2', 1, 'M-1', 'Дъска', 'м', 2),"
             " ('P-11', '1', 1, 'M-1', 'Дъска', 'м', 4)");
    }
    void Type(ui::Edit& edit, const std::string& text, ui::Control& next) {
        driver_.Focus(edit);
        driver_.SetText(edit, text);
        driver_.Focus(next);
    }
};

TEST_P(ReplaceMaterialWindow, TheRecipesOfTheMaterialAreListedAndTakeTheNewOne) {
    auto f = ui::MakeForm<TreplaceRecMat_Frm>();
    f->Show();
    Type(f->MatID, "M-1", f->NewMat);
    EXPECT_EQ(f->MatName.Caption(), "Дъска");
    // Three rows: the heading and the two recipes. Cells takes the column first, then the row.
    ASSERT_EQ(f->RecGrid.RowCount(), 3);
    EXPECT_EQ(f->RecGrid.Cells(0, 1) + " " + f->RecGrid.Cells(1, 1) + " " + f->RecGrid.Cells(2, 1) +
                  " " + f->RecGrid.Cells(4, 1) + " " + f->RecGrid.Cells(5, 1),
              "P-10 Стол 2 1 бр");
    EXPECT_EQ(f->RecGrid.Cells(0, 2) + "/" + f->RecGrid.Cells(2, 2), "P-11/1");
    Type(f->NewMat, "M-9", f->SaveBtn);
    EXPECT_EQ(f->NewName.Caption(), "Плоскост");
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f->SaveBtnClick());
    // Both rows must read the same after the save, so the order in which group_concat joins them
    // does not matter. Code, name and unit are all taken from the new material.
    EXPECT_EQ(Value("SELECT group_concat(NeedId || ' ' || Need_Text || ' ' || Need_MqrkaId, ', ')"
                    " FROM DBProd.RECNEEDS")
                  .AsString(),
              "M-9 Плоскост кг, M-9 Плоскост кг");
}

TEST_P(ReplaceMaterialWindow, TheListedRecipesArePrintedUnderTheMaterial) {
    auto f = ui::MakeForm<TreplaceRecMat_Frm>();
    f->Show();
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    // The catcher is set before the first click, so a page printed from the empty list would be
    // noticed. It then serves the second click.
    testkit::CatchPreviewPages(driver_, pages);
    // Nothing is listed yet: nothing is printed.
    driver_.Click(f->SpeedButton1);
    EXPECT_FALSE(pages);
    Type(f->MatID, "M-1", f->NewMat);
    driver_.Click(f->SpeedButton1);
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "TitleL"),
              std::vector<std::string>{"Рецепти съдържащи материал:"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "MatL"), std::vector<std::string>{"M-1 - Дъска"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "IzdelieID"),
              (std::vector<std::string>{"P-10", "P-11"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "Recepta"),
              (std::vector<std::string>{"Стол - основна", "Маса"}));
    // These are the recipes' own quantities, 1 and 2, not the 2 and 4 of the material in them.
    EXPECT_EQ(testkit::PrintedTexts(pages, "Kol"), (std::vector<std::string>{"1.000", "2.000"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "KolCap"), std::vector<std::string>{"Кол-во"});
}

TEST_P(ReplaceMaterialWindow, AnUnknownCodeKeepsTheFocusAndTheSameMaterialIsRefused) {
    auto f = ui::MakeForm<TreplaceRecMat_Frm>();
    f->Show();
    Type(f->MatID, "M-1", f->NewMat);
    // M-77 is in no row of the materials, so the focus stays in NewMat although Type asks for
    // SaveBtn.
    Type(f->NewMat, "M-77", f->SaveBtn);
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    EXPECT_EQ(f->ActiveControl(), &f->NewMat);
    // M-1 is a known code and passes the field; it is the save that compares it with the material
    // being replaced and returns false.
    Type(f->NewMat, "M-1", f->SaveBtn);
    EXPECT_FALSE(f->SaveBtnClick());
    EXPECT_EQ(driver_.LastMessage(), "Материалът е същият!");
    // Both recipe rows still hold M-1, so the refused save changed nothing.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBProd.RECNEEDS WHERE NeedId = 'M-1'").AsInteger(), 2);
}

PELVA_BOTH_MODES(ReplaceMaterialWindow);

} // namespace replace_material_window_test
} // namespace production
