// The production report window in both modes: the staged header checks with their messages and
// focus; product lines that each fit the stock refused together at the save with nothing stored;
// a line that fits saved under the number drawn for the production account, its materials taken
// off the stock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogs/TAltHLPFrm.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "production/papers/TOPLForm.h"
#include "production/papers/TOPLIzdKForm.h"
#include "production/papers/TOVloMLForm.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/PickLists.h"
#include "testing/StockMovements.h"

namespace production {
namespace production_report_window_test {

class ProductionReportWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        testkit::FirmModes::SetUp();
        WorkstationAt(0, 0);
        auto& s = common::CurrentSession();
        s.QuantityMask = "0.000";
        s.AmountMask = "0.00";
        s.PriceMask = "0.00";
        s.WorkYear = 2024;
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        Exec("UPDATE DBPelva.MS SET MS_Levels = 4 WHERE Ms_id IN ('302', '303');"
             "UPDATE DBPelva.MS SET MS_Levels = 3 WHERE Ms_id = '611';"
             "INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Материали'), "
             "('3', 'Готова продукция');"
             "INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('5', 'Цех 5');"
             "INSERT OR IGNORE INTO DBKart.MOL (Id, Text_Text) VALUES ('71', 'Иван Петров');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka303) VALUES ('P-10', 'Маса', "
             "'1', '303');"
             "INSERT OR IGNORE INTO DBProd.SmOsnPro (Smetka, Text1) VALUES ('611', 'Основно');");
        testkit::SetFirmSetting(Server(), 6, 30, 311, 11, "302");
        testkit::SetFirmSetting(Server(), 6, 30, 311, 12, "611");
        testkit::SetFirmSetting(Server(), 6, 30, 311, 13, "_30");
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "2", "M-1"}, {"401", "", ""},
                                               30, 30, "10.03.2024", &why))
            << why;
    }
    void TearDown() override {
        WorkstationAt(0, 0);
        testkit::FirmModes::TearDown();
    }
    static void WorkstationAt(int operation, int machine) {
        DataModule()->ProdOperation = operation;
        DataModule()->ProdMachineNo = machine;
    }
    ui::Owned<TOPLForm> Open() {
        auto f = ui::MakeForm<TOPLForm>();
        f->SetTag(3712);
        f->OPIPF = 1;
        f->FormInit();
        f->Show();
        return f;
    }
    void TypeHeader(TOPLForm& f) {
        driver_.SetText(f.DataE, "14.03.2024");
        driver_.SetText(f.NZvenoE1, "2");
        driver_.SetText(f.MOLE1, "71");
        driver_.SetText(f.NZvenoE2, "5");
        driver_.SetText(f.MOLE2, "71");
        driver_.SetText(f.NZvenoE3, "3");
        driver_.SetText(f.MOLE3, "71");
        driver_.Focus(f.IzdBtn);
    }
    // A product line with one material line, as the product line dialog hands them over.
    void AddLine(TOPLForm& f, const std::string& no, double qty, double material) {
        ReportLine l(22);
        l[0] = no;
        l[1] = "P-10";
        l[2] = "Маса";
        l[3] = "2";
        l[6] = std::to_string(qty);
        l[7] = std::to_string(material);
        l[9] = "303";
        f.Doc.Izdelia.push_back(l);
        MaterialLine m(25);
        m[0] = "P-10";
        m[1] = no;
        m[2] = "1";
        m[3] = "M-1";
        m[7] = "2";
        m[8] = "Фолио";
        m[12] = std::to_string(material);
        m[13] = std::to_string(material);
        m[15] = "302";
        m[17] = "2";
        f.Doc.Materiali.push_back(m);
    }
    std::int64_t Stored() {
        return Value("SELECT count(*) FROM DbSysD.SYS_VD_D WHERE NED = 3712").AsLargeInt();
    }
    // Each material line of the recipe taken with OK in the materials dialog.
    void TakeMaterials() {
        driver_.OnModal("OVloMLForm", [this](ui::Form& m) {
            driver_.Click(dynamic_cast<TOVloMLForm&>(m).OKBitBtn);
        });
    }
    // Recipe 2 of P-10: 12.5 of M-1 and a labour line left out of the report for 5 pieces;
    // recipe 3 for nothing.
    void SeedRecipes() {
        Exec("INSERT OR IGNORE INTO DBProd.Needs (Id, Text_text, GroupID, InOtchPro) VALUES (1, "
             "'Материали', 1, 1);"
             "INSERT OR REPLACE INTO DBProd.Needs (Id, Text_text, GroupID, InOtchPro) VALUES (7, "
             "'Труд', 1, 0);"
             "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES "
             "('P-10', '2', 5, 'Маса'), ('P-10', '3', 0, 'Празна');"
             "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedId, "
             "Need_KolBrutto) VALUES ('P-10', '2', 1, 1, 'M-1', 12.5), ('P-10', '2', 2, 7, "
             "'W-1', 2), ('P-10', '3', 1, 1, 'M-1', 1);"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Gr) VALUES ('M-1', "
             "'Фолио', '1', '302', '1');"
             "INSERT OR IGNORE INTO DBProd.UkazMS (GrMat, StatID) VALUES ('1', '2')");
    }
};

TEST_P(ProductionReportWindow, TheHeaderIsCheckedInItsStages) {
    auto f = Open();
    EXPECT_EQ(f->SmProE.Text(), "611");
    driver_.SetText(f->DataE, "14.03.2024");
    driver_.SetText(f->NZvenoE1, "99");
    driver_.Focus(f->MOLE1);
    EXPECT_EQ(driver_.LastMessage(), "N склад 99 не фигурира в картотеката.");
    EXPECT_EQ(f->ActiveControl(), &f->NZvenoE1);
    driver_.SetText(f->NZvenoE1, "2");
    driver_.SetText(f->SmProE, "612");
    driver_.Focus(f->NZvenoE1);
    EXPECT_EQ(driver_.LastMessage(), "'612' липсва в списъка със сметки за ОП.");
    EXPECT_EQ(f->ActiveControl(), &f->SmProE);
    driver_.SetText(f->SmProE, "611");
    f->OkBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
}

TEST_P(ProductionReportWindow, LinesShortTogetherAreRefusedAtTheSaveAndNothingIsStored) {
    auto f = Open();
    TypeHeader(*f);
    AddLine(*f, "1", 1, 20);
    AddLine(*f, "2", 1, 20);
    EXPECT_FALSE(f->OkBtnClick());
    EXPECT_EQ(driver_.LastMessage(), "Има недостиг на количество. Корегирайте някой от редовете.");
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(Value("SELECT count(*) FROM DBProd.OP").AsLargeInt(), 0);
}

TEST_P(ProductionReportWindow, ALineThatFitsIsSavedUnderTheNumberOfTheAccount) {
    auto f = Open();
    TypeHeader(*f);
    AddLine(*f, "1", 10, 25);
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    EXPECT_EQ(Stored(), 1) << driver_.LastMessage();
    const std::string number = Value("SELECT NDoc FROM DBProd.OP WHERE Smetka = '611'").AsString();
    EXPECT_FALSE(number.empty());
    EXPECT_EQ(Value("SELECT IzdelieKol FROM DBProd.OtPrNds WHERE NDoc = ?", {number}).AsFloat(),
              10);
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0) FROM DbSysD.S_AMS_D WHERE "
                     "Smetka = '302' AND An1 = '2' AND An2 = 'M-1'"),
              5);
}

TEST_P(ProductionReportWindow, AProductEnteredInItsDialogBringsItsRecipeMaterialsAndIsSaved) {
    SeedRecipes();
    auto f = Open();
    TypeHeader(*f);
    // A recipe for nothing gives no material and keeps the dialog on the quantity.
    driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.SetText(d.NMatE, "P-10");
        driver_.SetText(d.NRecE, "3");
        driver_.SetText(d.KolE, "10");
        driver_.Click(d.OKBitBtn);
        EXPECT_EQ(driver_.LastMessage(), "Рецептата има количество 0!");
        EXPECT_TRUE(d.PVloMat.empty());
        EXPECT_EQ(d.ActiveControl(), &d.KolE);
        driver_.Click(d.QuitBtn);
    });
    driver_.Click(f->IzdBtn);
    EXPECT_TRUE(f->Doc.Izdelia.empty());
    driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.SetText(d.NMatE, "P-10");
        driver_.SetText(d.NRecE, "2");
        driver_.SetText(d.KolE, "10");
        driver_.Click(d.OKBitBtn);
    });
    driver_.OnModal("OVloMLForm", [this](ui::Form& form) {
        driver_.Click(dynamic_cast<TOVloMLForm&>(form).OKBitBtn);
    });
    driver_.Click(f->IzdBtn);
    ASSERT_EQ(f->Doc.Izdelia.size(), 1u);
    EXPECT_EQ(f->RedSG.Cells(1, 1), "P-10");
    ASSERT_EQ(f->Doc.Materiali.size(), 1u);
    EXPECT_EQ(f->Doc.Materiali[0][3], "M-1");
    EXPECT_EQ(f->Doc.Materiali[0][12], "25.000");
    // The stock came in at 1.00 a unit: the product is received at the materials' value.
    EXPECT_EQ(f->Doc.Izdelia[0][7], "25.00");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    EXPECT_EQ(Stored(), 1) << driver_.LastMessage();
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0) FROM DbSysD.S_AMS_D WHERE "
                     "Smetka = '302' AND An1 = '2' AND An2 = 'M-1'"),
              5);
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0) FROM DbSysD.S_AMK_D WHERE "
                     "Smetka = '302' AND An1 = '2' AND An2 = 'M-1'"),
              5);
    // The product received: its quantity and the value of its materials.
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0) FROM DbSysD.S_AMK_D WHERE "
                     "Smetka = '303' AND An2 = 'P-10'"),
              10);
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0) FROM DbSysD.S_AMS_D WHERE "
                     "Smetka = '303' AND An2 = 'P-10'"),
              25);
}

TEST_P(ProductionReportWindow, WithBatchesTheProductIsMadeUnderABatchOfTheReportsDay) {
    SeedRecipes();
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 14, "1");
    auto f = Open();
    TypeHeader(*f);
    driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        EXPECT_TRUE(d.GenPart.Visible());
        driver_.SetText(d.NMatE, "P-10");
        driver_.Focus(d.NRecE);
        EXPECT_EQ(driver_.LastMessage(), "Генерирайте или посочете партидата на изделието!");
        EXPECT_EQ(d.ActiveControl(), &d.NMatE);
        // "+" gives the batch of the report's day: the year's last digit, month, day and "0".
        driver_.TypeText(d, "+");
        EXPECT_EQ(d.NMatE.Text(), "P-10.403140");
        EXPECT_EQ(d.NMatL.Caption(), "Маса");
        EXPECT_EQ(d.ActiveControl(), &d.NRecE);
        driver_.SetText(d.NRecE, "2");
        driver_.SetText(d.KolE, "10");
        driver_.Click(d.OKBitBtn);
    });
    TakeMaterials();
    driver_.Click(f->IzdBtn);
    ASSERT_EQ(f->Doc.Izdelia.size(), 1u) << driver_.LastMessage();
    EXPECT_EQ(f->Doc.Izdelia[0][13], "True");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    EXPECT_EQ(Stored(), 1) << driver_.LastMessage();
    // The new batch has its card and is the article received.
    EXPECT_EQ(Value("SELECT Text_Text FROM DBKart.Mat WHERE Id = 'P-10.403140'").AsString(),
              "Маса");
    EXPECT_EQ(Value("SELECT IzdelieID FROM DBProd.OtPrNds").AsString(), "P-10.403140");
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0) FROM DbSysD.S_AMK_D WHERE "
                     "Smetka = '303' AND An2 = 'P-10.403140'"),
              10);
}

TEST_P(ProductionReportWindow, ThePriceListIsCheckedAndShowsTheProductsSalePrice) {
    SeedRecipes();
    Exec("INSERT INTO DBKart.Prices (Id, Text_Text, val) VALUES ('P1', 'Дребно', '');"
         "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('P-10', 'P1', 12.5)");
    auto f = Open();
    TypeHeader(*f);
    driver_.SetText(f->CompPLST, "ZZ");
    driver_.Focus(f->IzdBtn);
    EXPECT_EQ(driver_.LastMessage(), "Липсва такъв вид цена!");
    EXPECT_EQ(f->CompPLST.Text(), "");
    EXPECT_EQ(f->ActiveControl(), &f->CompPLST);
    driver_.SetText(f->CompPLST, "P1");
    driver_.Focus(f->IzdBtn);
    EXPECT_EQ(f->PriceL.Caption(), "Дребно");
    std::string shown = "none";
    driver_.OnModal("OPLIzdKForm", [this, &shown](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.SetText(d.NMatE, "P-10");
        driver_.Focus(d.NRecE);
        shown = d.ProdCena.Caption();
        driver_.Click(d.QuitBtn);
    });
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(shown, "12.50");
}

TEST_P(ProductionReportWindow, GrowthAddsALineOfTheAskedQuantityForEachProductInStock) {
    SeedRecipes();
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 17, "1");
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 18, "303");
    std::string why;
    ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"303", "3", "P-10"}, {"401", "", ""}, 2,
                                           20, "10.03.2024", &why))
        << why;
    auto f = Open();
    ASSERT_TRUE(f->PrirastBtn.Visible());
    // Without a date nothing is asked.
    driver_.Click(f->PrirastBtn);
    EXPECT_EQ(driver_.LastMessage(), "Некоректно въведена дата");
    TypeHeader(*f);
    const auto answer = [this](const std::string& growth) {
        driver_.OnModal("FormNumber", [this, growth](ui::Form& form) {
            EXPECT_EQ(form.FindControl("TopL")->Caption(), "Автоматичен прираст за склад №3");
            driver_.SetText(*form.FindControl("NomT"), growth);
            driver_.Click(*form.FindControl("OkBtn"));
        });
        driver_.OnModal("UniBoxForm", [this](ui::Form& box) {
            driver_.SetText(*box.FindControl("Edit1"), "2");
            driver_.Click(*box.FindControl("BitBtn1"));
        });
    };
    // A quantity that is not a positive number adds nothing.
    answer("0");
    driver_.Click(f->PrirastBtn);
    EXPECT_TRUE(f->Doc.Izdelia.empty());
    answer("4");
    TakeMaterials();
    driver_.Click(f->PrirastBtn);
    ASSERT_EQ(f->Doc.Izdelia.size(), 1u) << driver_.LastMessage();
    EXPECT_EQ(f->Doc.Izdelia[0][1], "P-10");
    EXPECT_EQ(f->Doc.Izdelia[0][3], "2");
    ASSERT_EQ(f->Doc.Materiali.size(), 1u);
    EXPECT_EQ(f->Doc.Materiali[0][12], "10.000");
}

TEST_P(ProductionReportWindow,
       WithLabelsTheBatchTakesTheFullDateAndTheLabelButtonFollowsTheRecipe) {
    SeedRecipes();
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 14, "1");
    testkit::SetFirmSetting(Server(), 4, 702, 755, 99, "1");
    auto f = Open();
    TypeHeader(*f);
    std::string code;
    bool before = true, after = false;
    driver_.OnModal("OPLIzdKForm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.SetText(d.NMatE, "P-10");
        driver_.TypeText(d, "+");
        code = d.NMatE.Text();
        before = d.PrintBarCode.Visible();
        driver_.SetText(d.NRecE, "2");
        driver_.SetText(d.KolE, "10");
        TakeMaterials();
        driver_.Focus(d.OKBitBtn);
        after = d.PrintBarCode.Visible();
        driver_.Click(d.QuitBtn);
    });
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(code, "P-10.2403140");
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
}

TEST_P(ProductionReportWindow, AnOrderBringsItsArticlesIntoTheProductLineDialog) {
    SeedRecipes();
    Exec("INSERT INTO DBSys.F_Proformi (NDoc, NCust, Godina, Mesec, Used, Data) VALUES ('7', "
         "'', 2024, 3, 0, '2024-03-12'), ('8', '', 2024, 3, 1, '2024-03-12');"
         "INSERT INTO DBSys.ZaiaveniKol (God, Mes, NDoc, St, ZKol, DKol) VALUES (2024, 3, '7', "
         "'P-10', 10, 0)");
    auto f = Open();
    TypeHeader(*f);
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "NDoc", offered, data::Value("7"));
    std::string product, quantity;
    driver_.OnModal("OPLIzdKForm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        product = d.NMatE.Text();
        quantity = d.KolE.Text();
        EXPECT_EQ(d.ActiveControl(), &d.NRecE);
        driver_.SetText(d.NRecE, "2");
        TakeMaterials();
        driver_.Click(d.OKBitBtn);
    });
    driver_.Click(f->BitBtn1);
    // Only the proforma not yet invoiced is offered.
    EXPECT_EQ(offered, std::vector<std::string>{"7"});
    EXPECT_EQ(product, "P-10");
    EXPECT_EQ(quantity, "10.000");
    ASSERT_EQ(f->Doc.Izdelia.size(), 1u) << driver_.LastMessage();
    EXPECT_EQ(f->Doc.Izdelia[0][6], "10.000");
    ASSERT_EQ(f->Doc.Materiali.size(), 1u);
    EXPECT_EQ(f->Doc.Materiali[0][12], "25.000");
}

TEST_P(ProductionReportWindow, ABatchBarcodeGivesTheProductItsRecipeAndANumberedBatch) {
    SeedRecipes();
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 14, "1");
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 28, "1");
    Exec("INSERT INTO DBProd.Prod_Plan (NDoc, Data, IzdelieID) VALUES ('Z1', '2024-03-01', "
         "'P-10');"
         "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka) VALUES ('P-10.43EP0001', "
         "'Маса', '1', '303')");
    auto f = Open();
    TypeHeader(*f);
    struct Scan {
        std::string code, product, recipe, message;
    };
    std::vector<Scan> seen;
    driver_.OnModal("OPLIzdKForm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        // A plain code of a catalogue article takes its batch at once.
        for (const char* code : {"HF1@P-10@2@Z9", "HF1@P-10@2@Z1", "P-10"}) {
            driver_.SetText(d.NRecE, "");
            driver_.SetText(d.NMatE, code);
            driver_.Focus(d.KolE);
            seen.push_back({code, d.NMatE.Text(), d.NRecE.Text(), driver_.LastMessage()});
        }
        driver_.Click(d.QuitBtn);
    });
    driver_.Click(f->IzdBtn);
    ASSERT_EQ(seen.size(), 3u);
    // An order of another product is refused and the field keeps the scan.
    EXPECT_EQ(seen[0].product, "HF1@P-10@2@Z9");
    EXPECT_EQ(seen[0].message, "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nНе е "
                               "намерена \"Заповед за производство\" №:Z9\r\n(или заповедта не е "
                               "за този продукт)");
    // The day (2024-03-14: 4, 3, E), the operation's letter by "HF1" (P), the machine (0) and
    // the first number without a card.
    EXPECT_EQ(seen[1].product, "P-10.43EP0002");
    EXPECT_EQ(seen[1].recipe, "2");
    EXPECT_EQ(seen[2].product, "P-10.43EP0002");
}

TEST_P(ProductionReportWindow, InCourseModeACourseCodeIsCheckedAgainstItsCourseAndTheDocument) {
    testkit::SetFirmSetting(Server(), 1, 390, 3912, 122, "1");
    Exec("INSERT INTO DBProd.Prod_Kurs (MatId, NDoc, ZNum, RecId, ZKol, DKol) VALUES ('P-10', "
         "'7', '9001', '2', 5, 0), ('P-10', '8', '9001', '2', 3, 3)");
    auto f = Open();
    TypeHeader(*f);
    std::vector<std::string> shown;
    const auto scan = [&](TOPLIzdKForm& d, const std::string& code) {
        driver_.SetText(d.NMatE, code);
        driver_.Focus(d.KolE);
        shown.push_back(driver_.LastMessage());
    };
    driver_.OnModal("OPLIzdKForm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        scan(d, "");
        scan(d, "P-10/2//7");
        scan(d, "P-10/2/9001/9"); // no such course line
        scan(d, "P-10/2/9001/8"); // made already
        driver_.Click(d.QuitBtn);
    });
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Не сте попълнили полето",
                         "Невалиден формат на сканираните данни!!!\r\n(неразпознати параметри - "
                         "курс № и № заявка)",
                         "Сканираният артикул не е разпознат или не е влезнал в курс!",
                         "Снанираният артикул вече е произведен!"}));
    // F10 lists the open course lines; the one chosen gives the product, recipe and course.
    std::vector<std::string> offered;
    std::string picked;
    driver_.OnModal("OPLIzdKForm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.Focus(d.NMatE);
        testkit::AnswerPickList(driver_, "NDoc", offered, data::Value("7"));
        driver_.PressKey(d, ui::VK_F10);
        picked = d.NMatE.Text() + "/" + d.NRecE.Text() + "/" + d.IntOrderNum + "/" + d.ZapovedNom +
                 "/" + d.KolE.Text();
        driver_.Click(d.QuitBtn);
    });
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(offered, std::vector<std::string>{"7"});
    EXPECT_EQ(picked, "P-10/2/9001/7/1");
    // A second scan of a product the report holds already.
    AddLine(*f, "1", 1, 1);
    driver_.OnModal("OPLIzdKForm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        scan(d, "p-10/2/9001/7");
        EXPECT_EQ(d.ActiveControl(), &d.NMatE);
        driver_.Click(d.QuitBtn);
    });
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(shown.back(), "Този артикул вече е сканиран (в текущия документ)!");
}

TEST_P(ProductionReportWindow, F8PicksACourseThenItsLinesAndF11AProductByItsOtherCodes) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('P-77', 'Люлка')");
    Exec("INSERT INTO DBProd.Prod_Kurs (MatId, NDoc, ZNum, RecId, ZKol, DKol) VALUES ('P-10', "
         "'7', '9001', '2', 5, 0), ('P-11', '8', '9002', '3', 4, 0), ('P-12', '8', '9002', '1', "
         "2, 2), ('P-13', '9', '9003', '1', 1, 1)");
    // Outside course mode F8 opens nothing.
    std::vector<std::string> courses, lines;
    std::string picked, linesCaption, altCaption, alt;
    driver_.OnModal("OPLIzdKForm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.Focus(d.NMatE);
        driver_.PressKey(d, ui::VK_F8);
        driver_.Click(d.QuitBtn);
    });
    auto f = Open();
    TypeHeader(*f);
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    testkit::SetFirmSetting(Server(), 1, 390, 3912, 122, "1");
    driver_.OnModal("OPLIzdKForm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.Focus(d.NMatE);
        // The open courses (9 is made already), then the open lines of the one chosen.
        testkit::AnswerPickList(driver_, "NDoc", courses, data::Value("8"));
        driver_.OnModal("FormHelp", [&](ui::Form& form) {
            auto& help = dynamic_cast<common::TFormHelp&>(form);
            linesCaption = help.Caption();
            for (help.CDSHelp.First(); !help.CDSHelp.Eof(); help.CDSHelp.Next())
                lines.push_back(help.CDSHelp.FieldByName("MatID").AsString());
            ASSERT_TRUE(help.CDSHelp.Locate("MatID", {data::Value("P-11")}, {}));
            driver_.Click(help.OkBtn);
        });
        driver_.PressKey(d, ui::VK_F8);
        picked = d.NMatE.Text() + "/" + d.NRecE.Text() + "/" + d.IntOrderNum + "/" + d.ZapovedNom +
                 "/" + d.KolE.Text();
        driver_.OnModal("AltHLPFrm", [&](ui::Form& search) {
            auto& a = dynamic_cast<catalogs::TAltHLPFrm&>(search);
            altCaption = a.Caption();
            a.rgKind.SetItemIndex(1);
            a.edSearch.SetText("Люлка");
            a.btnSearchClick();
            a.OKBtnClick();
        });
        driver_.Focus(d.NMatE);
        driver_.PressKey(d, ui::VK_F11);
        alt = d.NMatE.Text();
        driver_.Click(d.QuitBtn);
    });
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(courses, (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(lines, std::vector<std::string>{"P-11"});
    EXPECT_EQ(linesCaption, "Търсене в курс за производство!");
    EXPECT_EQ(picked, "P-11/3/9002/8/1");
    EXPECT_EQ(altCaption, "Търсене по алтернативен код");
    EXPECT_EQ(alt, "P-77");
}

TEST_P(ProductionReportWindow, UnderAContractTheLineAndItsMaterialsCarryTheContract) {
    SeedRecipes();
    testkit::SetFirmSetting(Server(), 1, 390, 3912, 128, "1");
    Exec("INSERT INTO DBKart.Dogovori (Id, Text_Text) VALUES ('D-1', 'Доставка на маси')");
    auto f = Open();
    TypeHeader(*f);
    driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        EXPECT_TRUE(d.ProdOrder.Visible());
        EXPECT_EQ(d.ProdOrderC.Caption(), "По Договор:");
        EXPECT_EQ(d.ActiveControl(), &d.ProdOrder);
        // Neither a blank field nor an unknown contract lets the line go on.
        for (const char* typed : {"", "D-9"}) {
            const std::size_t shown = driver_.Messages().size();
            driver_.SetText(d.ProdOrder, typed);
            driver_.Focus(d.NMatE);
            EXPECT_EQ(driver_.Messages().size(), shown + 1) << typed;
            EXPECT_EQ(driver_.LastMessage(), "Моля, попълнете полето за да продължите!");
            EXPECT_EQ(d.ActiveControl(), &d.ProdOrder) << typed;
        }
        driver_.SetText(d.ProdOrder, "D-1");
        driver_.Focus(d.NMatE);
        EXPECT_EQ(d.ActiveControl(), &d.NMatE);
        driver_.SetText(d.NMatE, "P-10");
        driver_.SetText(d.NRecE, "2");
        driver_.SetText(d.KolE, "10");
        driver_.Click(d.OKBitBtn);
    });
    TakeMaterials();
    driver_.Click(f->IzdBtn);
    ASSERT_EQ(f->Doc.Izdelia.size(), 1u);
    EXPECT_EQ(f->Doc.Izdelia[0][16], "HMC");
    EXPECT_EQ(f->Doc.Izdelia[0][19], "D-1");
    ASSERT_EQ(f->Doc.Materiali.size(), 1u);
    EXPECT_EQ(f->Doc.Materiali[0][24], "D-1");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    EXPECT_EQ(Stored(), 1) << driver_.LastMessage();
}

TEST_P(ProductionReportWindow, PackagingScansProductsAgainstTheChosenProductionOrder) {
    SeedRecipes();
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 14, "1");
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 28, "1");
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 27, "1");
    testkit::SetFirmSetting(Server(), 1, 390, 3912, 117, "Навиване;Рязане;Печат@0");
    testkit::SetFirmSetting(Server(), 1, 390, 3912, 118, "М1;М2;М3");
    WorkstationAt(1, 2);
    Exec("INSERT INTO DBProd.Prod_Plan (NDoc, Data, IzdelieID, ZNum, Perfo, BBInSet) VALUES "
         "('Z1', '2024-03-01', 'P-10', 'O-7', 'Да', 4);"
         "INSERT INTO DBSys.F_Zaiavki (NDoc, Data, NCust) VALUES ('O-7', '2024-02-20', '1');"
         // A material by its card, not a semi-product by the workstation's operation.
         "UPDATE DBKart.Mat SET FLMat = 1 WHERE Id = 'M-1'");
    auto f = Open();
    TypeHeader(*f);
    std::vector<std::string> refused;
    driver_.OnModal("OPLIzdKForm", [&](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        EXPECT_TRUE(d.Operation.Visible());
        EXPECT_EQ(d.Operation.ItemIndex(), 1);
        EXPECT_EQ(d.MachineIdDD.ItemIndex(), 1);
        EXPECT_FALSE(d.MachineIdDD.Enabled());
        EXPECT_FALSE(d.NewBtn.Visible());
        EXPECT_EQ(d.ActiveControl(), &d.ProdOrder);
        driver_.SetText(d.ProdOrder, "SL1@P-10@5@Z1");
        driver_.Focus(d.NMatE);
        EXPECT_EQ(d.ProdOrder.Text(), "");
        EXPECT_EQ(d.ActiveControl(), &d.ProdOrder);
        driver_.SetText(d.ProdOrder, "HF@P-10@5@Z1@2");
        driver_.Focus(d.NMatE);
        EXPECT_TRUE(d.ProdOrder.ReadOnly());
        EXPECT_EQ(d.NRecE.Text(), "2");
        // A scan without "^", one of another order and one of another product are refused.
        for (const char* scan : {"P-10.1@Z1", "^P-10.1@Z2", "^P-11.1@Z1"}) {
            driver_.SetText(d.NMatE, scan);
            driver_.Focus(d.NRecE);
            refused.push_back(driver_.LastMessage());
            EXPECT_EQ(d.ActiveControl(), &d.NMatE) << scan;
        }
        driver_.SetText(d.NMatE, "^P-10.1@Z1");
        driver_.Focus(d.NRecE);
        EXPECT_EQ(d.NMatE.Text(), "P-10.43EH2001");
        EXPECT_EQ(d.ActiveControl(), &d.KolE);
        EXPECT_EQ(d.MqrkaL.Caption(), "м.");
        driver_.SetText(d.KolE, "10");
        driver_.Click(d.OKBitBtn);
    });
    TakeMaterials();
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(refused, (std::vector<std::string>{
                           "Некоректно въведен вид документ!",
                           "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nСканираният продукт "
                           "не e отпечатан по избраната заповед?",
                           "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nСканираният продукт "
                           "не отговаря на избраната заповед?"}));
    ASSERT_EQ(f->Doc.Izdelia.size(), 1u) << driver_.LastMessage();
    const ReportLine& line = f->Doc.Izdelia[0];
    // Operation 1 marks the line "2"; the order's bobbins, perforation and client order.
    EXPECT_EQ(line[15], "2");
    EXPECT_EQ(line[16], "Z1");
    EXPECT_EQ(line[17], "4");
    EXPECT_EQ(line[18], "Да");
    EXPECT_EQ(line[19], "O-7");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    EXPECT_EQ(Stored(), 1) << driver_.LastMessage();
}

TEST_P(ProductionReportWindow, PackagingAtOperationZeroMakesTheLineInMetres) {
    SeedRecipes();
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 27, "1");
    Exec("UPDATE DBKart.Mat SET FLMat = 1 WHERE Id = 'M-1'");
    auto f = Open();
    TypeHeader(*f);
    driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        EXPECT_FALSE(d.ProdOrder.Visible());
        EXPECT_EQ(d.ActiveControl(), &d.NMatE);
        driver_.SetText(d.NMatE, "P-10");
        driver_.SetText(d.NRecE, "2");
        driver_.SetText(d.KolE, "10");
        driver_.Click(d.OKBitBtn);
    });
    TakeMaterials();
    driver_.Click(f->IzdBtn);
    ASSERT_EQ(f->Doc.Izdelia.size(), 1u) << driver_.LastMessage();
    const ReportLine& line = f->Doc.Izdelia[0];
    EXPECT_EQ(line[4] + " " + line[5] + " " + line[15], "1 м. 1");
}

TEST_P(ProductionReportWindow, DeletingTheSecondOfThreeLinesRenumbersTheThirdAndItsMaterials) {
    SeedRecipes();
    auto f = Open();
    TypeHeader(*f);
    for (const char* qty : {"1", "2", "3"}) {
        driver_.OnModal("OPLIzdKForm", [this, qty](ui::Form& form) {
            auto& d = dynamic_cast<TOPLIzdKForm&>(form);
            driver_.SetText(d.NMatE, "P-10");
            driver_.SetText(d.NRecE, "2");
            driver_.SetText(d.KolE, qty);
            driver_.Click(d.OKBitBtn);
        });
        TakeMaterials();
        driver_.Click(f->IzdBtn);
    }
    ASSERT_EQ(f->Doc.Izdelia.size(), 3u) << driver_.LastMessage();
    f->RedSG.SetRow(2);
    driver_.OnModal("DlgForm", driver_.PressButton("YesBtn"));
    driver_.Click(f->EraseBtn);
    ASSERT_EQ(f->Doc.Izdelia.size(), 2u);
    EXPECT_EQ(f->Doc.Izdelia[1][0], "2");
    EXPECT_EQ(f->Doc.Izdelia[1][11], "3.000");
    ASSERT_EQ(f->Doc.Materiali.size(), 2u);
    EXPECT_EQ(f->Doc.Materiali[1][1], "2");
    EXPECT_EQ(f->Doc.Materiali[1][12], "7.500");
    EXPECT_EQ(f->RedSG.Cells(0, 2), "2");
}

PELVA_BOTH_MODES(ProductionReportWindow);

} // namespace production_report_window_test
} // namespace production
