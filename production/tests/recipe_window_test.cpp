// The recipe window on both roads: a recipe saved as document 333 and read back with its lines
// and description, a save replacing the stored lines inside its transaction, valuation by price
// list, import of "code;quantity" lines, the material calculator, the copy by sizes, and typed
// codes that stay values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "production/posting/RecipeStore.h"
#include "production/recipes/MaterialCalculator.h"
#include "production/recipes/TRecCalcMat_Frm.h"
#include "production/recipes/TRecepForm.h"
#include "production/recipes/TResourcesForm.h"
#include "reporting/TPreview_form.h"
#include "server/TServerMethods1Client.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/StockMovements.h"
#include "testing/day/TestDay.h"

namespace production {
namespace recipe_window_test {

class RecipeWindow : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, SecondMr, Gr, GrCh, GrChCh) "
                   "VALUES ('P-10', 'Маса', '1', '2', '', '', ''), ('M-1', 'ПДЧ плоскост', '5', "
                   "'', 'G1', 'S1', 'V1'), ('M-2', 'Винт', '1', '', 'G2', '', ''), ('S-1040', "
                   "'Обувка 40', '1', '', '', '', ''), ('S-1038', 'Обувка 38', '1', '', '', '', "
                   "''), ('S-1042', 'Обувка 42', '1', '', '', '', ''), ('S-2040', 'Друго', '1', "
                   "'', '', '', '')");
        for (const char* unit : {"('1', 'брой', 'бр.')", "('2', 'килограм', 'кг')",
                                 "('5', 'квадратен метър', 'кв.м')"})
            s.FirmExec(std::string("INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) SELECT * "
                                   "FROM (VALUES ") +
                       unit + ") WHERE NOT EXISTS (SELECT 1 FROM DBKart.Mrka WHERE Id = " +
                       std::string(unit).substr(1, 3) + ")");
    }
    void No() { driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn")); }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void Yes() { driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn")); }
    // The next line dialog filled and confirmed.
    void AnswerLine(const std::string& code, const std::string& gross, const std::string& waste) {
        driver_.OnModal("ResourcesForm", [code, gross, waste](ui::Form& form) {
            auto& d = dynamic_cast<TResourcesForm&>(form);
            d.NeedIDE.SetText("1");
            d.NResE.SetText(code);
            d.KolE.SetText(gross);
            d.OtpadakE.SetText(waste);
            d.OKBtnClick();
        });
    }
    auto Open() {
        auto f = ui::MakeForm<TRecepForm>();
        f->Show();
        return f;
    }
    // Product and recipe typed as the user leaves the fields; a new recipe says so.
    void Type(TRecepForm& f, const std::string& product, const std::string& recipe, bool known) {
        driver_.Focus(f.NMatE);
        driver_.SetText(f.NMatE, product);
        driver_.Focus(f.NRecE);
        driver_.SetText(f.NRecE, recipe);
        if (!known)
            Ok();
        driver_.Focus(f.RecTextE);
    }
    // P-10 recipe 2 "Маса" for 5 pieces: M-1 12.5 gross 0.5 waste, M-2 3.
    void SaveTable(bool withSecondLine = true) {
        auto f = Open();
        Type(*f, "P-10", "2", false);
        driver_.SetText(f->RecTextE, "Маса");
        driver_.SetText(f->KolE, "5");
        f->DescM.SetText("ред1\nред2");
        AnswerLine("M-1", "12.5", "0.5");
        driver_.Click(f->ResBtn);
        if (withSecondLine) {
            AnswerLine("M-2", "3", "");
            driver_.Click(f->ResBtn);
        }
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(f->Zapis()) << driver_.LastMessage();
    }
    std::string Lines(const std::string& product = "P-10", const std::string& recipe = "2") {
        const data::Value v =
            Value("SELECT group_concat(NoRed || ':' || NeedID || ':' || Need_KolBrutto || ':' || "
                  "Need_Otpadak, ' ') FROM (SELECT * FROM DBProd.RECNEEDS WHERE IzdelieID = ?1 AND "
                  "ReceptaID = ?2 ORDER BY NoRed)",
                  {product, recipe});
        return v.IsNull() ? "" : v.AsString();
    }
};

TEST_P(RecipeWindow, ASavedRecipeReadsBackWithItsLinesAndDescription) {
    SaveTable();
    EXPECT_EQ(Lines(), "1:M-1:12.5:0.5 2:M-2:3.0:0.0");
    EXPECT_EQ(Value("SELECT Rec_Text || '/' || Rec_Kol || '/' || Rec_MqrkaID || '/' || \"DESC\" "
                    "FROM DBProd.Recepti WHERE IzdelieID = 'P-10' AND ReceptaID = '2'")
                  .AsString(),
              "Маса/5.0/1/ред1^^ред2");
    EXPECT_GT(Value("SELECT SAR1 FROM DBProd.Recepti WHERE IzdelieID = 'P-10'").AsLargeInt(), 0);

    auto f = Open();
    Type(*f, "P-10", "2", true);
    ASSERT_EQ(f->Redove.size(), 2u);
    EXPECT_EQ(f->RedSG.Cells(2, 1), "M-1");
    EXPECT_EQ(f->RedSG.Cells(3, 1), "ПДЧ плоскост");
    EXPECT_EQ(f->RedSG.Cells(4, 1), "кв.м");
    EXPECT_EQ(f->RedSG.Cells(2, 2), "M-2");
    EXPECT_EQ(f->RecTextE.Text(), "Маса");
    ASSERT_EQ(f->DescM.Lines().Count(), 2);
    EXPECT_EQ(f->DescM.Lines()[0] + "|" + f->DescM.Lines()[1], "ред1|ред2");
    EXPECT_TRUE(f->CopyBtn.Visible());
    std::string net;
    driver_.OnModal("ResourcesForm", [&net](ui::Form& form) {
        net = dynamic_cast<TResourcesForm&>(form).NetoL.Caption();
        form.SetModalResult(ui::mrCancel);
    });
    f->RedSG.SetRow(1);
    driver_.Click(f->KorBtn);
    EXPECT_EQ(net, "12.000");
}

TEST_P(RecipeWindow, ASaveReplacesTheLinesAndARefusedSaveKeepsThem) {
    SaveTable();
    {
        auto f = Open();
        Type(*f, "P-10", "2", true);
        f->RedSG.SetRow(2);
        Yes();
        driver_.Click(f->DelBtn);
        ASSERT_EQ(f->Redove.size(), 1u);
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(f->Zapis());
    }
    EXPECT_EQ(Lines(), "1:M-1:12.5:0.5");

    {
        auto f = Open();
        Type(*f, "P-10", "2", true);
        AnswerLine("M-2", "3", "");
        driver_.Click(f->ResBtn);
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(f->Zapis());
    }
    EXPECT_EQ(Lines(), "1:M-1:12.5:0.5 2:M-2:3.0:0.0");
    ledger::DocumentType refusing = RecipeDocumentType();
    refusing.Build = [](data::Session&,
                        const std::vector<ledger::DocumentRow>&) -> ledger::BuiltDocument {
        throw ledger::DocumentError("Отказ на теста");
    };
    ledger::RegisterDocumentType(refusing);
    struct Restore {
        ~Restore() { ledger::RegisterDocumentType(RecipeDocumentType()); }
    } restore;
    auto f = Open();
    Type(*f, "P-10", "2", true);
    f->RedSG.SetRow(2);
    Yes();
    driver_.Click(f->DelBtn);
    driver_.OnModal("*", [](ui::Form& form) { form.SetModalResult(ui::mrOk); });
    EXPECT_FALSE(f->Zapis());
    EXPECT_EQ(Lines(), "1:M-1:12.5:0.5 2:M-2:3.0:0.0");
}

TEST_P(RecipeWindow, MovedAndDeletedLinesKeepTheirNumbersAndOnePreviewRowEach) {
    SaveTable();
    auto f = Open();
    Type(*f, "P-10", "2", true);
    f->RedSG.SetRow(1);
    driver_.Click(f->DownBtn);
    EXPECT_EQ(f->RedSG.Cells(2, 1) + " " + f->RedSG.Cells(2, 2), "M-2 M-1");
    EXPECT_EQ(f->RedSG.Cells(0, 2), "2");
    EXPECT_EQ(f->RedSG.Row(), 2);
    driver_.Click(f->DownBtn); // the last row stays
    EXPECT_EQ(f->RedSG.Cells(2, 2), "M-1");
    EXPECT_EQ(f->NeedsTB.RecordCount(), 2);
    for (int i = 0; i < 2; ++i) {
        f->RedSG.SetRow(1);
        Yes();
        driver_.Click(f->DelBtn);
    }
    EXPECT_TRUE(f->Redove.empty());
    EXPECT_EQ(f->RedSG.RowCount(), 2);
    EXPECT_EQ(f->RedSG.Cells(2, 1), "");
    EXPECT_EQ(f->NeedsTB.RecordCount(), 0);
    Ok();
    driver_.Click(f->KorBtn);
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени записи.");
}

TEST_P(RecipeWindow, ThePreviewShowsTheLinesByGroup) {
    SaveTable();
    auto f = Open();
    Type(*f, "P-10", "2", true);
    driver_.OnModal("TWidDnevnikForm", [this](ui::Form& form) {
        driver_.Select(*form.FindControlAs<ui::RadioGroup>("RedRG"), 1);
        driver_.Click(*form.FindControl("BitBtn1"));
    });
    reporting::InstallPreviewWindow();
    std::string page;
    driver_.OnModal("*", [&page](ui::Form& form) {
        if (auto* p = dynamic_cast<reporting::TPreview_form*>(&form))
            page = p->QRPreview1.Model().Pages()->PageText(0);
        form.SetModalResult(ui::mrCancel);
    });
    driver_.Click(f->PreviewBtn);
    report::SetPreviewWindowFactory(nullptr);
    for (const char* want :
         {"Преглед на рецепта", "За изделие: P-10 - Маса", "Рецепта №: 2 - Маса"})
        EXPECT_NE(page.find(want), std::string::npos) << want << "\n" << page;
    // By group: M-1 of group G1 before M-2 of group G2.
    EXPECT_LT(page.find("M-1"), page.find("M-2")) << page;
}

TEST_P(RecipeWindow, ValuationByPriceList) {
    Exec("INSERT INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Едро'), ('2', 'Дребно');"
         "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('M-1', '1', 2.00), "
         "('M-2', '2', 7)");
    SaveTable();
    auto f = Open();
    Type(*f, "P-10", "2", true);
    driver_.OnModal("TWidDnevnikForm", [this](ui::Form& form) {
        driver_.Select(*form.FindControlAs<ui::RadioGroup>("RedRG"), 0);
        driver_.Click(*form.FindControl("BitBtn1"));
    });
    driver_.OnModal("TFVidCena", [this](ui::Form& form) {
        driver_.SetText(*form.FindControl("Edit"), "1");
        driver_.Click(*form.FindControl("BitBtn1"));
    });
    driver_.Click(f->ValBtn);
    EXPECT_EQ(f->RedSG.Cells(7, 1), "25.00");
    EXPECT_EQ(f->RedSG.Cells(7, 2), "0.00");
    EXPECT_EQ(f->TotalL.Caption(), "Обща стойност: 25.00");
    EXPECT_EQ(f->RedSG.Cells(7, 0), "Стойност");
    EXPECT_EQ(f->NeedsTB.RecordCount(), 2);
}

TEST_P(RecipeWindow, ValuationByAverageStock) {
    Exec("INSERT INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) SELECT '302', 'M', 1, 2 "
         "WHERE NOT EXISTS (SELECT 1 FROM DBKont.ForGroup30 WHERE Smetka = '302');"
         "INSERT INTO DBKart.Skld (Id, Text_Text) SELECT '1', 'Склад' WHERE NOT EXISTS "
         "(SELECT 1 FROM DBKart.Skld WHERE Id = '1')");
    std::string why;
    ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"302", "1", "M-1"},
                                           {"401", "", ""}, 30, 10,
                                           core::DateToStr(testkit::Today()), &why))
        << why;
    SaveTable();
    auto f = Open();
    Type(*f, "P-10", "2", true);
    driver_.OnModal("TWidDnevnikForm", [this](ui::Form& form) {
        driver_.Select(*form.FindControlAs<ui::RadioGroup>("RedRG"), 1);
        driver_.Click(*form.FindControl("BitBtn1"));
    });
    driver_.OnModal("TSkladForm", [this](ui::Form& form) {
        driver_.SetText(*form.FindControl("NSkladE"), "1");
        driver_.Click(*form.FindControl("BitBtn1"));
    });
    driver_.Click(f->ValBtn);
    EXPECT_EQ(f->RedSG.Cells(7, 1), "37.50");
    EXPECT_EQ(f->RedSG.Cells(7, 2), "0.00");
    EXPECT_EQ(f->TotalL.Caption(), "Обща стойност: 37.50");
}

TEST_P(RecipeWindow, ImportTakesKnownCodesAndCountsTheOthers) {
    const std::string file =
        core::TempRoot() + "/recipe-import-" + (Local() ? "local" : "server") + ".txt";
    std::ofstream(file) << "M-1;4\nZZZ;1\nM-2;2\n";
    auto f = Open();
    Type(*f, "P-10", "7", false);
    driver_.OnOpenFile([file](const ui::OpenFileRequest&) { return std::optional(file); });
    Ok();
    driver_.Click(f->ImportBtn);
    EXPECT_EQ(driver_.LastMessage(), "Пропуснати редове с непознат код: 1");
    ASSERT_EQ(f->Redove.size(), 2u);
    EXPECT_EQ(f->Redove[0].NeedID + " " + f->Redove[1].NeedID, "M-1 M-2");
    EXPECT_EQ(f->Redove[0].Kol, 4);
    EXPECT_EQ(f->Redove[1].Kol, 2);
    EXPECT_EQ(f->Redove[1].No, 2);
    EXPECT_EQ(f->Redove[0].MrName, "кв.м");

    // Too large a file is refused whole.
    {
        std::ofstream big(file);
        for (int i = 0; i < 10001; ++i)
            big << "M-1;1\n";
    }
    No();
    Ok();
    driver_.OnOpenFile([file](const ui::OpenFileRequest&) { return std::optional(file); });
    driver_.Click(f->ImportBtn);
    EXPECT_EQ(driver_.LastMessage(), "Файлът е твърде голям за импорт!");
    EXPECT_EQ(f->Redove.size(), 2u);
    std::filesystem::remove(file);
}

TEST_P(RecipeWindow, TheCalculatorGivesTheQuantityAndTheDescription) {
    auto calc = ui::MakeForm<TRecCalcMat_Frm>();
    calc->CalcType.SetItemIndex(1);
    EXPECT_EQ(calc->CalcType.Items()[1], "МДФ (m2)");
    calc->LenEd.SetText("120");
    calc->WidthEd.SetText("60");
    calc->CountEd.SetText("2");
    calc->Waste.SetText("5");
    EXPECT_NEAR(calc->Result(), 1.512, 1e-9);
    EXPECT_FALSE(calc->KoefEd.Visible());

    calc->CalcType.SetItemIndex(4);
    calc->LenEd.SetText("100");
    calc->WidthEd.SetText("50");
    calc->HeightEd.SetText("4");
    calc->CountEd.SetText("1");
    calc->KoefEd.SetText("50");
    calc->Waste.SetText("");
    EXPECT_NEAR(calc->Result(), 1, 1e-9);
    EXPECT_EQ(calc->Description(), "100x50x4  1 бр.  ");

    // The other kinds: waste "10" on kind 0 is 110 %, kind 5 without a coefficient the bare area.
    struct Case {
        int kind;
        CalcInput in;
        double result;
    };
    for (const Case& c : {Case{0, {"100", "100", "2", "1", "", "10", ""}, 0.022},
                          Case{0, {"100", "100", "2", "1", "", "0", ""}, 0.02},
                          Case{3, {"100", "50", "3", "2", "", "", ""}, 3},
                          Case{5, {"100", "100", "", "2", "0", "10", ""}, 2},
                          Case{5, {"100", "100", "", "2", "4", "10", ""}, 0.55},
                          Case{1, {"abc", "100", "", "2", "", "", ""}, 0}})
        EXPECT_NEAR(CalcMaterialQuantity(c.kind, c.in), c.result, 1e-9) << c.kind;
}

TEST_P(RecipeWindow, PlusInTheQuantityTakesTheCalculatorsResult) {
    common::SetNastr(1, 300, 333, 501, "5");
    auto d = ui::MakeForm<TResourcesForm>();
    d->Show();
    d->LastRCIdx = 1;
    driver_.OnModal("RecCalcMat_Frm", [this](ui::Form& form) {
        auto& c = dynamic_cast<TRecCalcMat_Frm&>(form);
        EXPECT_EQ(c.CalcType.ItemIndex(), 1);
        EXPECT_EQ(c.Waste.Text(), "5");
        driver_.SetText(c.LenEd, "120");
        driver_.SetText(c.WidthEd, "60");
        driver_.SetText(c.CountEd, "2");
        driver_.Click(c.OKBtn);
    });
    char32_t plus = U'+';
    d->KolEKeyPress(plus);
    EXPECT_EQ(plus, 0u);
    EXPECT_EQ(d->KolE.Text(), "1.512");
    EXPECT_EQ(d->DescrM.Text(), "120x60x  2 бр.  ");
    EXPECT_EQ(d->LastRCIdx, 1);
}

TEST_P(RecipeWindow, CopyBySizesWritesTheOtherSizesOfTheStem) {
    {
        auto f = Open();
        Type(*f, "S-1040", "1", false);
        driver_.SetText(f->KolE, "1");
        AnswerLine("M-2", "2", "");
        driver_.Click(f->ResBtn);
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(f->Zapis());
    }
    Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, SAR1, SAR2) VALUES "
         "('S-1038', '1', 9, 5, 5)");
    auto f = Open();
    Type(*f, "S-1040", "1", true);
    Ok();
    driver_.Click(f->CopyBtn);
    EXPECT_EQ(driver_.LastMessage(), "Копирането завърши успешно!!!");
    EXPECT_EQ(Value("SELECT group_concat(IzdelieID || ':' || SAR1 || ':' || Rec_Kol, ' ') FROM "
                    "(SELECT * FROM DBProd.Recepti WHERE ReceptaID = '1' AND IzdelieID <> "
                    "'S-1040' ORDER BY IzdelieID)")
                  .AsString(),
              "S-1038:0:1.0 S-1042:0:1.0");
    EXPECT_EQ(Lines("S-1042", "1"), "1:M-2:2.0:0.0");
    EXPECT_EQ(Lines("S-2040", "1"), "");

    auto other = Open();
    Type(*other, "S-1038", "1", true);
    Ok();
    driver_.Click(other->CopyBtn);
    EXPECT_EQ(driver_.LastMessage(),
              "За да се извърши правилно копиранто, рецептата трябва да е за номер 40");
}

TEST_P(RecipeWindow, TypedCodesFindNothingAndDeleteNothing) {
    SaveTable();
    auto f = Open();
    f->NMatE.SetText("x') OR ('1'='1");
    f->NRecE.SetText("2");
    Ok();
    Ok();
    f->FillRecepta();
    const auto& shown = driver_.Messages();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[shown.size() - 2].Text,
              "Не е намерена рецепта с номер:2 за изделие:x') OR ('1'='1");
    EXPECT_EQ(shown.back().Text, "N материал x') OR ('1'='1 не фигурира в картотеката.");
    EXPECT_TRUE(f->Redove.empty());
    std::string msg;
    EXPECT_TRUE(common::ConnectedServer().Prod_DeleteRecipe("x') OR ('1'='1", "2", msg));
    EXPECT_TRUE(common::ConnectedServer().Prod_DeleteRecipe("P-10' --", "2", msg));
    EXPECT_EQ(Lines(), "1:M-1:12.5:0.5 2:M-2:3.0:0.0");
    EXPECT_EQ(Value("SELECT count(*) FROM DBProd.Recepti").AsInteger(), 1);
}

TEST_P(RecipeWindow, RefusalsWriteNothing) {
    auto f = Open();
    Type(*f, "P-10", "3", false);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(f->Zapis());
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");

    AnswerLine("M-1", "1", "");
    driver_.Click(f->ResBtn);
    driver_.SetText(f->KolE, "1..2");
    EXPECT_FALSE(f->Zapis());
    EXPECT_EQ(f->ActiveControl(), &f->KolE);
    driver_.SetText(f->KolE, "0");
    Ok();
    EXPECT_FALSE(f->Zapis());
    EXPECT_EQ(driver_.LastMessage(), "Количеството на рецептата трябва да е по-голямо от 0!");
    EXPECT_EQ(Value("SELECT count(*) FROM DBProd.Recepti").AsInteger(), 0);

    // Erasing the stored recipe through the window.
    SaveTable();
    auto g = Open();
    Type(*g, "P-10", "2", true);
    Yes();
    driver_.Click(g->EraseBtn);
    EXPECT_EQ(Lines(), "");
    EXPECT_EQ(Value("SELECT count(*) FROM DBProd.Recepti").AsInteger(), 0);
}

TEST_P(RecipeWindow, TheLineDialogChecksTheKindAndTheResourceAndRefreshesLoadedLines) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Thickness) VALUES ('CS-1', 'Лепило', "
         "'2', '0.8')");
    common::SetNastr(1, 390, 3912, 114, "True");
    auto d = ui::MakeForm<TResourcesForm>();
    d->Show();
    driver_.SetText(d->NeedIDE, "9");
    Ok();
    driver_.Focus(d->NResE);
    EXPECT_EQ(driver_.LastMessage(), "Не съществува вид ресурс 9");
    EXPECT_EQ(d->ActiveControl(), &d->NeedIDE);
    EXPECT_FALSE(d->CanZapis);

    driver_.SetText(d->NeedIDE, "1");
    driver_.Focus(d->NResE);
    driver_.SetText(d->NResE, "NOPE");
    Ok();
    driver_.Focus(d->KolE);
    EXPECT_EQ(driver_.LastMessage(), "N ресурс NOPE не фигурира в картотеката.");
    EXPECT_EQ(d->ActiveControl(), &d->NResE);

    driver_.SetText(d->NResE, "CS-1");
    driver_.Focus(d->KolE);
    EXPECT_EQ(d->NResL.Caption(), "Лепило (Покривност:0.8)");
    EXPECT_EQ(d->MqrkaL.Caption(), "кг");
    driver_.SetText(d->KolE, "abc1..");
    driver_.Click(d->OKBtn);
    EXPECT_FALSE(d->CanZapis);
    EXPECT_EQ(d->ActiveControl(), &d->KolE);

    // A stored line with an old unit and name comes back with the card's.
    RecipeLine stored;
    stored.Kind = "1";
    stored.NeedID = "M-1";
    stored.Name = "старо име";
    stored.MrId = "1";
    stored.Kol = 2;
    RefreshRecipeLine(4, stored);
    EXPECT_EQ(stored.No, 4);
    EXPECT_EQ(stored.Name, "ПДЧ плоскост");
    EXPECT_EQ(stored.MrId, "5");
    EXPECT_EQ(stored.MrName, "кв.м");
    EXPECT_EQ(stored.GrID, "G1");
    EXPECT_EQ(stored.Kol, 2);
}

PELVA_BOTH_MODES(RecipeWindow);

} // namespace recipe_window_test
} // namespace production
