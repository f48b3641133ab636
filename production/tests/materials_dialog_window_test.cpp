// The materials dialog of the production report in both modes: the line it builds from the
// stock of its issuing path, the stock less what the report already took, the shortage kept in
// the dialog, scanner codes, the recipe filter and the difference lock; from the report window,
// a recipe walked through the dialog line by line, stopped, and saved; and the product line's
// hand-made lines, its multiplier and its second unit.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "production/papers/TOPLForm.h"
#include "production/papers/TOPLIzdKForm.h"
#include "production/papers/TOVloMLForm.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/PickLists.h"
#include "testing/StockMovements.h"

namespace production {
namespace materials_dialog_window_test {

// Drives the materials dialog and the product line and report windows that open it, against a firm
// database with seeded stock and recipes. SetUp stocks three materials; the helpers build a window
// or queue an answer for a modal one. An answer has to be queued before the click or focus change
// that opens its window, since the handler runs while that window is open. Tests then compare the
// line arrays handed back, the quantities already taken and, after a save, the posted stock.
// Handlers act through driver_, so field exits and shortcut keys take part as in real use.
class MaterialsDialog : public testkit::FirmModes {
protected:
    void SetUp() override {
        testkit::FirmModes::SetUp();
        auto& s = common::CurrentSession();
        // The asserted texts depend on these masks: quantities come out with three decimals
        // ("30.000"), amounts and prices with two ("60.00", "2.00").
        s.QuantityMask = "0.000";
        s.AmountMask = "0.00";
        s.PriceMask = "0.00";
        // The stock is read down to the material and the branch.
        s.Nastr_1_703_788_788 = 4;
        // Both the stock posted on 10.03.2024 and the reports dated 14.03.2024 fall in this
        // period.
        s.WorkYear = 2024;
        s.WorkPeriodStart = core::EncodeDate(2024, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2024, 12, 31);
        // A static member outlives the form and the test, so it is put back here; a value left by
        // an earlier test would otherwise carry over.
        TOVloMLForm::ScanOnly = false;
        // The tests count on these figures. Recipe 2 makes 5 of P-10 from 12.5 of M-1 and 3 of
        // M-2, so 10 pieces need 25 and 6. Recipe 4 makes 1 piece from 1 each of M-1, M-2 and M-3.
        // Group 1 of the materials leads to '2' in UkazMS, and '2' leads to account 602 in
        // Ukaz60MSM.
        Exec("UPDATE DBPelva.MS SET MS_Levels = 4 WHERE Ms_id IN ('302', '303');"
             "UPDATE DBPelva.MS SET MS_Levels = 3 WHERE Ms_id = '611';"
             "INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Материали'), "
             "('3', 'Готова продукция');"
             "INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('5', 'Цех 5');"
             "INSERT OR IGNORE INTO DBKart.MOL (Id, Text_Text) VALUES ('71', 'Иван Петров');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Gr) VALUES "
             "('P-10', 'Маса', '1', '302', '5'), ('M-1', 'Фолио', '1', '302', '1'), "
             "('M-2', 'Лепило', '1', '302', '1'), ('M-3', 'Боя', '1', '302', '1'), "
             "('CT-5', 'Цилиндър', '1', '302', 'C1');"
             "UPDATE DBKart.Mat SET Smetka303 = '303' WHERE Id = 'P-10';"
             "INSERT OR IGNORE INTO DBProd.UkazMS (GrMat, StatID) VALUES ('1', '2'), "
             "('C1', '2');"
             "INSERT INTO DBProd.Ukaz60MSM (ID, VidRazhod, MSmetka) VALUES (1, '2', '602');"
             "INSERT OR IGNORE INTO DBProd.SmOsnPro (Smetka, Text1) VALUES ('611', 'Основно');"
             "INSERT OR IGNORE INTO DBProd.Needs (Id, Text_text, GroupID, InOtchPro) VALUES (1, "
             "'Материали', 1, 1);"
             "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES ('P-10', "
             "'2', 5, 'Маса'), ('P-10', '4', 1, 'Три');"
             "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedId, "
             "Need_KolBrutto) VALUES ('P-10', '2', 1, 1, 'M-1', 12.5), ('P-10', '2', 2, 1, "
             "'M-2', 3), ('P-10', '4', 1, 1, 'M-1', 1), ('P-10', '4', 2, 1, 'M-2', 1), ('P-10', "
             "'4', 3, 1, 'M-3', 1)");
        testkit::SetFirmSetting(Server(), 6, 30, 311, 11, "302");
        testkit::SetFirmSetting(Server(), 6, 30, 311, 12, "611");
        testkit::SetFirmSetting(Server(), 6, 30, 311, 13, "_30");
        // Each material gets 30 units for 60 in warehouse 2, dated before the reports, so the unit
        // price is 2.00 throughout. CT-5 and P-10 get no stock here.
        for (const char* m : {"M-1", "M-2", "M-3"}) {
            std::string why;
            ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "2", m}, {"401", "", ""},
                                                   60, 30, "10.03.2024", &why))
                << why;
        }
    }
    // The dialog as the product line hands it a recipe line of M-1 for recipeKol.
    ui::Owned<TOVloMLForm> Dialog(double recipeKol, TakenQuantities* taken = nullptr) {
        auto d = ui::MakeForm<TOVloMLForm>();
        d->Report.Data = "14.03.2024";
        d->Report.Sklad = "2";
        d->Report.SmIzpNas = "302";
        d->Report.OPIPF = 1;
        // The dialog gets the caller's own map by raw pointer and adds to it on OK. The map has to
        // outlive the dialog, so tests declare it first.
        d->MMKols = taken;
        d->NIzdelieID = "P-10";
        d->NRedIzd = "1";
        // Silent while the form is set up and filled by code, and switched back before the form is
        // returned, so the tests get a dialog that reports its messages.
        d->SilentFL = true;
        d->FormInit(0, "");
        MaterialLine line(25);
        line[0] = "P-10";
        line[1] = "1";
        line[2] = "*";
        line[3] = "M-1";
        line[8] = "Фолио";
        // Places 11 and 12 start equal. After OK, 11 still holds the recipe's quantity and 12 the
        // one actually taken, as the first test shows with 12.500 and 10.000.
        line[11] = std::to_string(recipeKol);
        line[12] = std::to_string(recipeKol);
        line[17] = "2";
        d->RetSud = line;
        d->FillFields(0, "");
        d->SilentFL = false;
        return d;
    }
    // Opens a report ready for its first product line. Tag and Classic are set before FormInit;
    // 3712 gives the classic layout and 3912 the other one. Materials are issued from warehouse 2,
    // where SetUp put the stock.
    ui::Owned<TOPLForm> Report(int ned = 3712) {
        auto f = ui::MakeForm<TOPLForm>();
        f->SetTag(ned);
        f->Classic = ned < 3900;
        f->OPIPF = 1;
        f->FormInit();
        f->Show();
        driver_.SetText(f->DataE, "14.03.2024");
        driver_.SetText(f->NZvenoE1, "2");
        driver_.SetText(f->MOLE1, "71");
        driver_.SetText(f->NZvenoE2, "5");
        driver_.SetText(f->MOLE2, "71");
        driver_.SetText(f->NZvenoE3, "3");
        driver_.SetText(f->MOLE3, "71");
        // Moving the focus away makes the last field run its exit handling, as it would for a user
        // going on to the button.
        driver_.Focus(f->IzdBtn);
        return f;
    }
    // The product line P-10 of the recipe and quantity; the material dialogs answered by then.
    void ProductLine(TOPLForm& f, const std::string& recipe, const std::string& qty) {
        // Answers are matched by form name, not by the order of queuing: tests queue the material
        // answers before this one, although the product line window opens first.
        driver_.OnModal("OPLIzdKForm", [this, recipe, qty](ui::Form& form) {
            auto& d = dynamic_cast<TOPLIzdKForm&>(form);
            driver_.SetText(d.NMatE, "P-10");
            driver_.SetText(d.NRecE, recipe);
            driver_.SetText(d.KolE, qty);
            driver_.Click(d.OKBitBtn);
        });
        driver_.Click(f.IzdBtn);
    }
    // Accepts one material dialog as proposed. A recipe opens one dialog for each of its lines, so
    // a test calls this once per line it wants taken.
    void TakeMaterial() {
        driver_.OnModal("OVloMLForm", [this](ui::Form& form) {
            driver_.Click(dynamic_cast<TOVloMLForm&>(form).OKBitBtn);
        });
    }
    // The product line dialog of line 1 on its own, as the report hands it over.
    ui::Owned<TOPLIzdKForm> LineDialog() {
        auto d = ui::MakeForm<TOPLIzdKForm>();
        d->Report.Data = "14.03.2024";
        d->Report.Sklad = "2";
        d->Report.SmIzpNas = "302";
        d->Report.OPIPF = 1;
        d->SmZapr = "_30";
        return d;
    }
    // A hand-made line of the material and quantity in the materials dialog.
    void HandLine(const std::string& code, const std::string& qty) {
        // The code and quantity are captured by value because the handler runs after HandLine has
        // returned.
        driver_.OnModal("OVloMLForm", [this, code, qty](ui::Form& form) {
            auto& m = dynamic_cast<TOVloMLForm&>(form);
            driver_.SetText(m.NMatE, code);
            driver_.SetText(m.KolE, qty);
            driver_.Click(m.OKBitBtn);
        });
    }
    // Debit less credit quantity in the posted balances, 0 when there are no rows. Quantities
    // taken in an open report do not show here until it is saved.
    double Stock(const std::string& m) {
        return Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0) FROM DbSysD.S_AMK_D WHERE "
                      "Smetka = '302' AND An1 = '2' AND An2 = '" +
                      m + "'");
    }
};

TEST_P(MaterialsDialog, OkBuildsTheLineAtTheStockPriceAndTakesItsQuantity) {
    TakenQuantities taken;
    auto d = Dialog(12.5, &taken);
    driver_.OnModal("OVloMLForm", [this](ui::Form& form) {
        auto& f = dynamic_cast<TOVloMLForm&>(form);
        EXPECT_EQ(f.NalKolL.Caption(), "30.000");
        // Account, warehouse and material of the stock the dialog found.
        EXPECT_EQ(f.SMLabel.Caption(), "302/2/M-1/0");
        driver_.SetText(f.KolE, "10");
        driver_.Click(f.OKBitBtn);
    });
    ASSERT_EQ(d->ShowModal(), ui::mrOk);
    const MaterialLine& m = d->RetSud;
    // Stops the test before the indexing below could run past a shorter line.
    ASSERT_EQ(m.size(), 25u);
    EXPECT_EQ(m[3], "M-1");
    EXPECT_EQ(m[4], "1");
    EXPECT_EQ(m[7], "2");
    EXPECT_EQ(m[11], "12.500");
    EXPECT_EQ(m[12], "10.000");
    // 10 taken at 60 / 30 = 2.00 a unit gives 20.00.
    EXPECT_EQ(m[13], "20.00");
    EXPECT_EQ(m[14], "2.00");
    EXPECT_EQ(m[15], "302");
    EXPECT_EQ(m[16], "0");
    EXPECT_EQ(m[17], "2");
    // A quantity, by its three decimals: 30 in stock less the 10 taken.
    EXPECT_EQ(m[21], "20.000");
    EXPECT_EQ(m[23], "False");
    EXPECT_EQ((taken[{"302", "2", "M-1"}]), 10);

    // The next line of the same stock sees what is left, at the same unit price.
    auto next = Dialog(25, &taken);
    driver_.OnModal("OVloMLForm", [this](ui::Form& form) {
        auto& f = dynamic_cast<TOVloMLForm&>(form);
        EXPECT_EQ(f.NalKolL.Caption(), "20.000");
        EXPECT_EQ(f.NalStojnL.Caption(), "40.00");
        driver_.Click(f.OKBitBtn);
        // 25 are asked for and 20 remain. OK then leaves the dialog open with the focus on the
        // quantity, so the same handler still has to close it with the skip button.
        EXPECT_EQ(driver_.LastMessage(), "Недостиг на материали(стока):\r\nM-1-Фолио\r\n"
                                         "Необходимо количество: 25.000\r\n"
                                         "Налично количество: 20.000");
        EXPECT_EQ(f.ActiveControl(), &f.KolE);
        driver_.Click(f.SkipBtn);
    });
    EXPECT_EQ(next->ShowModal(), TOVloMLForm::kSkip);
    // A skipped line takes nothing: the 10 of the first line stay as they were.
    EXPECT_EQ((taken[{"302", "2", "M-1"}]), 10);
}

TEST_P(MaterialsDialog, TheMaterialsOwnAccountGoesThroughTheAccountOfItsExpenseKind) {
    auto d = Dialog(5);
    // Set after Dialog() has run FormInit and FillFields, so the test also needs the account to be
    // read later than those two calls.
    d->Report.SmIzpNas = "_30";
    driver_.OnModal("OVloMLForm", [this](ui::Form& form) {
        driver_.Click(dynamic_cast<TOVloMLForm&>(form).OKBitBtn);
    });
    ASSERT_EQ(d->ShowModal(), ui::mrOk);
    // 302 is the account on the card of M-1. 602 is reached from its group 1, through '2' in
    // UkazMS, to the row for '2' in Ukaz60MSM.
    EXPECT_EQ(d->RetSud[15], "302");
    EXPECT_EQ(d->RetSud[16], "602");
}

TEST_P(MaterialsDialog, ScannedCodesAndTheRecipeFilter) {
    auto d = Dialog(5);
    d->MatFilterFL = true;
    driver_.OnModal("OVloMLForm", [this](ui::Form& form) {
        auto& f = dynamic_cast<TOVloMLForm&>(form);
        // A scanned code carries its quantity after the "@". It is split when the field loses the
        // focus, hence the Focus call after each SetText.
        driver_.SetText(f.NMatE, "M-1@7");
        driver_.Focus(f.KolE);
        EXPECT_EQ(f.NMatE.Text(), "M-1");
        EXPECT_EQ(f.KolE.Text(), "7");
        driver_.SetText(f.NMatE, "CT-5");
        driver_.Focus(f.KolE);
        EXPECT_EQ(driver_.LastMessage(), "Цилиндрите се избират само с баркод!");
        EXPECT_EQ(f.NMatE.Text(), "M-1");
        // Both recipes of P-10 need M-2, yet it is refused here because the dialog stands on a
        // line of M-1. A refused code is replaced by the last accepted one.
        driver_.SetText(f.NMatE, "M-2");
        driver_.Focus(f.KolE);
        EXPECT_EQ(driver_.LastMessage(), "Избраният материал не отговаря на рецептата!");
        EXPECT_EQ(f.NMatE.Text(), "M-1");
        driver_.SetText(f.NMatE, "M-9");
        driver_.Focus(f.KolE);
        EXPECT_EQ(driver_.LastMessage(), "Няма такъв материал в картотеката!");
        EXPECT_EQ(f.ActiveControl(), &f.NMatE);
        // The unknown M-9 sent the focus back to the code field, so a valid code and quantity are
        // entered again before OK.
        driver_.SetText(f.NMatE, "M-1");
        driver_.SetText(f.KolE, "7");
        driver_.Click(f.OKBitBtn);
    });
    ASSERT_EQ(d->ShowModal(), ui::mrOk);
    EXPECT_EQ(d->RetSud[12], "7.000");
}

TEST_P(MaterialsDialog, TheLockAsksBeyondItsLimitAndCancelStopsTheRecipe) {
    // The limit is 5% of the recipe's 40, so 42 is the most that passes: 41.9 is 4.75% over and
    // goes through, 42.5 is 6.25% over and asks.
    auto d = Dialog(40);
    d->TronvelaLock = true;
    d->TronvelaMaxDif = 5;
    // Only 30 in stock: the quantities are checked against the recipe, not taken.
    driver_.OnModal("OVloMLForm", [this](ui::Form& form) {
        auto& f = dynamic_cast<TOVloMLForm&>(form);
        const auto before = driver_.Messages().size();
        driver_.SetText(f.KolE, "41.9");
        driver_.Focus(f.OKBitBtn);
        EXPECT_EQ(driver_.Messages().size(), before);
        // Queued before the focus change, because leaving the quantity field is what raises the
        // question. OK returns to the field for a correction.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(f.KolE, "42.5");
        driver_.Focus(f.OKBitBtn);
        EXPECT_EQ(driver_.LastMessage(), "Надхвърляте заложеният лимит от 5% разлика!!!\r\n"
                                         "Моля, коригирайте кол-вото за да продължите.");
        EXPECT_EQ(f.ActiveControl(), &f.KolE);
        // The quantity is still 42.5, so leaving the field again asks again. Cancel closes the
        // dialog by itself and ends the whole recipe, without a click on any of its buttons.
        driver_.OnModal("MessageForm", driver_.PressButton("Cancel"));
        driver_.Focus(f.OKBitBtn);
    });
    EXPECT_EQ(d->ShowModal(), TOVloMLForm::kStopRecipe);
}

TEST_P(MaterialsDialog, ARecipeWalkedThroughTheDialogIsSavedWithItsMaterials) {
    auto f = Report();
    TakeMaterial();
    TakeMaterial();
    ProductLine(*f, "2", "10");
    ASSERT_EQ(f->Doc.Izdelia.size(), 1u);
    ASSERT_EQ(f->Doc.Materiali.size(), 2u);
    // The recipe is for 5 pieces and 10 are made, so its needs double: 12.5 to 25 and 3 to 6.
    EXPECT_EQ(f->Doc.Materiali[0][12], "25.000");
    EXPECT_EQ(f->Doc.Materiali[1][3], "M-2");
    EXPECT_EQ(f->Doc.Materiali[1][2], "2");
    EXPECT_EQ(f->Doc.Materiali[1][12], "6.000");
    // 25 and 6 at 2.00 a unit.
    EXPECT_EQ(f->Doc.Izdelia[0][7], "62.00");
    // Queued before the click on OK, since saving brings up its questions within that click.
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    const std::string number = Value("SELECT NDoc FROM DBProd.OP WHERE Smetka = '611'").AsString();
    // A save that fails leaves no row in OP, so the last message is printed to tell why.
    ASSERT_FALSE(number.empty()) << driver_.LastMessage();
    EXPECT_EQ(Value("SELECT IzdelieKol FROM DBProd.OtPrNds WHERE NDoc = ?", {number}).AsFloat(),
              10);
    EXPECT_EQ(Value("SELECT Zveno1ID FROM DBProd.OtchPro WHERE NDoc = ?", {number}).AsString(),
              "2");
    // 30 less the 25 and the 6 issued.
    EXPECT_EQ(Stock("M-1"), 5);
    EXPECT_EQ(Stock("M-2"), 24);
    // Both materials and the product in one document.
    EXPECT_EQ(
        Value("SELECT count(DISTINCT SAR1) FROM DbSysD.S_MST_D WHERE NED = 3712").AsLargeInt(), 1);
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.S_MST_D WHERE NED = 3712 AND Smetka = '302' AND "
                    "KolKt > 0")
                  .AsLargeInt(),
              2);
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0) FROM DbSysD.S_AMK_D WHERE "
                     "Smetka = '303' AND An2 = 'P-10'"),
              10);
    // The product enters stock at the cost of its materials, 50 + 12 = 62, for the 10 pieces
    // checked above.
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0) FROM DbSysD.S_AMS_D WHERE "
                     "Smetka = '303' AND An2 = 'P-10'"),
              62);
}

TEST_P(MaterialsDialog, ALimitCardByPlannedCostReceivesTheProductAtItsPlannedPrice) {
    Exec("INSERT INTO DBKart.Prices (Id, Text_Text, val) VALUES ('PL', 'Планова', '');"
         "INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('P-10', 'PL', 8)");
    // These settings are stored under 3712 and take effect for the report opened as 3912.
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 19, "1");
    testkit::SetFirmSetting(Server(), 1, 380, 3712, 20, "PL");
    auto f = Report(3912);
    TakeMaterial();
    TakeMaterial();
    ProductLine(*f, "2", "10");
    ASSERT_EQ(f->Doc.Materiali.size(), 2u);
    // Outside the classic layout the production side comes from the settings.
    EXPECT_EQ(f->Doc.Materiali[0][20], "_30");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->OkBtn);
    ASSERT_FALSE(Value("SELECT NDoc FROM DBProd.OP WHERE Smetka = '611'").AsString().empty())
        << driver_.LastMessage();
    EXPECT_EQ(Stock("M-1"), 5);
    // 10 pieces at the planned price of 8 give 80, where the cost of the materials would give 62.
    EXPECT_EQ(Number("SELECT COALESCE(SUM(DtM3) - SUM(KtM3), 0) FROM DbSysD.S_AMS_D WHERE "
                     "Smetka = '303' AND An2 = 'P-10'"),
              80);
}

TEST_P(MaterialsDialog, StoppingTheRecipeOnItsSecondLineKeepsTheFirst) {
    auto f = Report();
    TakeMaterial();
    // Recipe 4 has three lines but only two answers are queued: the stop on M-2 has to keep the
    // dialog for M-3 from opening.
    driver_.OnModal("OVloMLForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TOVloMLForm&>(form);
        EXPECT_EQ(d.NMatE.Text(), "M-2");
        driver_.Click(d.BitBtn2);
    });
    ProductLine(*f, "4", "3");
    // The product line is still accepted, with the one material taken before the stop.
    ASSERT_EQ(f->Doc.Izdelia.size(), 1u);
    ASSERT_EQ(f->Doc.Materiali.size(), 1u);
    EXPECT_EQ(f->Doc.Materiali[0][3], "M-1");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(MaterialsDialog, ASecondProductLineSeesTheStockTheFirstTook) {
    auto f = Report();
    TakeMaterial();
    TakeMaterial();
    ProductLine(*f, "2", "10");
    // The first product line is not saved yet. What it took is held by the open report, so M-1
    // shows 30 - 25 = 5 here and M-2 below shows 30 - 6 = 24.
    driver_.OnModal("OVloMLForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TOVloMLForm&>(form);
        EXPECT_EQ(d.NalKolL.Caption(), "5.000");
        driver_.Click(d.SkipBtn);
    });
    driver_.OnModal("OVloMLForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TOVloMLForm&>(form);
        EXPECT_EQ(d.NalKolL.Caption(), "24.000");
        driver_.Click(d.SkipBtn);
    });
    driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.SetText(d.NMatE, "P-10");
        driver_.SetText(d.NRecE, "2");
        driver_.SetText(d.KolE, "10");
        // Leaving the quantity field is enough to walk the recipe, so both material dialogs have
        // been answered before the line is given up.
        driver_.Focus(d.OKBitBtn);
        driver_.Click(d.QuitBtn);
    });
    driver_.Click(f->IzdBtn);
    EXPECT_EQ(f->Doc.Izdelia.size(), 1u);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(MaterialsDialog, AProductLineCorrectedTakesItsNewMaterialsOrStaysAsItWas) {
    auto f = Report();
    TakeMaterial();
    TakeMaterial();
    ProductLine(*f, "2", "10");
    ASSERT_EQ(f->Doc.Izdelia.size(), 1u);
    // Grid row 1 is the first line, Izdelia[0].
    f->RedSG.SetRow(1);
    // Left without OK: the line and its materials stay.
    driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        EXPECT_EQ(d.NMatE.Text(), "P-10");
        // The quantity is locked for a correction, since the materials were worked out from it.
        EXPECT_FALSE(d.KolE.Enabled());
        EXPECT_EQ(d.RedSG.Cells(2, 2), "M-2");
        driver_.Click(d.QuitBtn);
    });
    driver_.Click(f->KorBtn);
    ASSERT_EQ(f->Doc.Materiali.size(), 2u);
    EXPECT_EQ(f->Doc.Izdelia[0][7], "62.00");
    // M-1 corrected from 25 to 20: the stock shown is the line's own 25 given back.
    driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TOPLIzdKForm&>(form);
        d.RedSG.SetRow(1);
        // Queued inside the outer handler, just before the button that opens the inner dialog.
        driver_.OnModal("OVloMLForm", [this](ui::Form& m) {
            auto& v = dynamic_cast<TOVloMLForm&>(m);
            // 5 left plus the line's own 25 make 30. Without giving the 25 back, a correction to
            // 20 would be refused as a shortage.
            EXPECT_EQ(v.NalKolL.Caption(), "30.000");
            driver_.SetText(v.KolE, "20");
            driver_.Click(v.OKBitBtn);
        });
        driver_.Click(d.KorMatBtn);
        driver_.Click(d.OKBitBtn);
    });
    driver_.Click(f->KorBtn);
    ASSERT_EQ(f->Doc.Izdelia.size(), 1u);
    ASSERT_EQ(f->Doc.Materiali.size(), 2u);
    EXPECT_EQ(f->Doc.Materiali[0][12], "20.000");
    // 20 and 6 at 2.00 a unit: the product's value is worked out anew from the corrected
    // materials.
    EXPECT_EQ(f->Doc.Izdelia[0][7], "52.00");
    EXPECT_EQ(f->RedSG.Cells(1, 1), "P-10");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(MaterialsDialog, HandMadeLinesAreAddedCorrectedAndDeleted) {
    auto d = LineDialog();
    driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
        auto& f = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.SetText(f.NMatE, "P-10");
        // Recipe "0": no recipe, the materials are entered by hand.
        driver_.SetText(f.NRecE, "0");
        driver_.SetText(f.KolE, "4");
        driver_.Focus(f.OKBitBtn);
        // Locked although there are no materials yet, so it is leaving the quantity that locks it,
        // not the first line.
        EXPECT_FALSE(f.KolE.Enabled());
        EXPECT_TRUE(f.PVloMat.empty());
        HandLine("M-1", "3");
        driver_.Click(f.NewBtn);
        // The same material a second time is refused: M-1 stays at 3 in the taken quantities, not
        // 5, and the list ends with two lines.
        HandLine("M-1", "2");
        driver_.Click(f.NewBtn);
        EXPECT_EQ(driver_.LastMessage(), "Такъв материал съществува. Корeгирайте количеството!");
        HandLine("M-2", "5");
        driver_.Click(f.NewBtn);
        ASSERT_EQ(f.PVloMat.size(), 2u);
        EXPECT_EQ((f.MMTbKols[{"302", "2", "M-1"}]), 3);

        // A correction refused for its shortage leaves the line and its quantity as they were.
        f.RedSG.SetRow(1);
        driver_.OnModal("OVloMLForm", [this](ui::Form& form) {
            auto& m = dynamic_cast<TOVloMLForm&>(form);
            // 27 left plus the line's own 3. The 50 typed next is beyond that, so OK keeps the
            // dialog open and the skip button leaves it.
            EXPECT_EQ(m.NalKolL.Caption(), "30.000");
            driver_.SetText(m.KolE, "50");
            driver_.Click(m.OKBitBtn);
            driver_.Click(m.SkipBtn);
        });
        driver_.Click(f.KorMatBtn);
        EXPECT_EQ(f.PVloMat[0][12], "3.000");
        // The 3 given back for the correction have to be taken again when it is dropped, or later
        // lines would see too much stock.
        EXPECT_EQ((f.MMTbKols[{"302", "2", "M-1"}]), 3);
        driver_.OnModal("OVloMLForm", [this](ui::Form& form) {
            auto& m = dynamic_cast<TOVloMLForm&>(form);
            driver_.SetText(m.KolE, "4");
            driver_.Click(m.OKBitBtn);
        });
        driver_.Click(f.KorMatBtn);
        EXPECT_EQ(f.PVloMat[0][12], "4.000");
        EXPECT_EQ(f.PVloMat[0][13], "8.00");
        EXPECT_EQ((f.MMTbKols[{"302", "2", "M-1"}]), 4);

        // The first line deleted: the second becomes the first; the last one frees the product.
        driver_.Click(f.EraseMatBtn);
        ASSERT_EQ(f.PVloMat.size(), 1u);
        EXPECT_EQ(f.PVloMat[0][2], "1");
        EXPECT_EQ(f.PVloMat[0][3], "M-2");
        // The entry itself is gone, not just set to zero. count() is used because operator[] would
        // insert the key it looks up.
        EXPECT_EQ(f.MMTbKols.count({"302", "2", "M-1"}), 0u);
        driver_.Click(f.EraseMatBtn);
        EXPECT_TRUE(f.PVloMat.empty());
        EXPECT_TRUE(f.KolE.Enabled());
        // With no lines left the button only gives the message.
        driver_.Click(f.EraseMatBtn);
        EXPECT_EQ(driver_.LastMessage(), "Няма въведени редове!");
        driver_.Click(f.QuitBtn);
    });
    EXPECT_EQ(d->ShowModal(), ui::mrCancel);
}

TEST_P(MaterialsDialog, F10InTheRecipeListsTheProductsRecipesOnly) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('P-20', 'Стол', '1');"
         "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES ('P-20', "
         "'9', 1, 'Стол')");
    auto d = LineDialog();
    std::vector<std::string> offered;
    driver_.OnModal("OPLIzdKForm", [this, &offered](ui::Form& form) {
        auto& f = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.SetText(f.NMatE, "P-10");
        // The product is entered first and the focus put in the recipe field, because the key acts
        // on the active field and the list depends on the product.
        driver_.Focus(f.NRecE);
        testkit::AnswerPickList(driver_, "ReceptaID", offered, data::Value("4"));
        driver_.PressKey(f, ui::VK_F10);
        EXPECT_EQ(f.NRecE.Text(), "4");
        EXPECT_EQ(f.ActiveControl(), &f.KolE);
        driver_.Click(f.QuitBtn);
    });
    d->ShowModal();
    // Recipe 9 belongs to P-20 and must not be offered.
    EXPECT_EQ(offered, (std::vector<std::string>{"2", "4"}));
}

TEST_P(MaterialsDialog, PlusAndMinusMultiplyTheRecipesQuantity) {
    auto d = LineDialog();
    driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
        auto& f = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.SetText(f.NMatE, "P-10");
        driver_.SetText(f.NRecE, "2");
        driver_.Focus(f.KolE);
        // Each plus adds the recipe's own quantity of 5, so two give 10 and the caption "x 2".
        driver_.TypeText(f, "++");
        EXPECT_EQ(f.KolE.Text(), "10.000");
        EXPECT_EQ(f.UMN.Caption(), "x 2");
        // Three minuses against two pluses: the multiplier stops at 0. Had it gone down to -1, the
        // plus below would give 0 instead of 5.
        driver_.TypeText(f, "---");
        EXPECT_EQ(f.KolE.Text(), "0.000");
        EXPECT_EQ(f.UMN.Caption(), "");
        driver_.TypeText(f, "+");
        EXPECT_EQ(f.KolE.Text(), "5.000");
        driver_.Click(f.QuitBtn);
    });
    d->ShowModal();
}

TEST_P(MaterialsDialog, ARecipeInTheSecondUnitIsTakenAtTheCardsRatio) {
    // P-10 now has unit 1 with unit 2 as its second, at a ratio of 4. Recipe 7 is in unit 2;
    // recipe 8 is in unit 3, which the card does not have.
    Exec("INSERT OR IGNORE INTO DBKart.Mrka (Id, TextS_text) VALUES ('1', 'бр.'), ('2', 'кг'), "
         "('3', 'м');"
         "UPDATE DBKart.Mat SET SecondMr = '2', KolMr2 = 1, Koef = '4' WHERE Id = 'P-10';"
         "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text, Rec_MqrkaID) "
         "VALUES ('P-10', '7', 20, 'В кг', '2'), ('P-10', '8', 1, 'В метри', '3');"
         "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, GroupNeeds, NeedId, "
         "Need_KolBrutto) VALUES ('P-10', '7', 1, 1, 'M-1', 4)");
    auto d = LineDialog();
    driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
        auto& f = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.SetText(f.NMatE, "P-10");
        driver_.SetText(f.NRecE, "8");
        driver_.Focus(f.KolE);
        EXPECT_EQ(driver_.LastMessage(),
                  "Рецептата е по мярка, която не е нито първа, нито втора за изделието?!?");
        // The focus returns to the recipe, so recipe 7 can be entered in the same window.
        EXPECT_EQ(f.ActiveControl(), &f.NRecE);
        driver_.SetText(f.NRecE, "7");
        driver_.SetText(f.KolE, "10");
        TakeMaterial();
        driver_.Click(f.OKBitBtn);
    });
    ASSERT_EQ(d->ShowModal(), ui::mrOk);
    // 10 kg of a recipe for 20 kg: half its material; 10 kg at 4 kg a piece is 2.5 pieces.
    ASSERT_EQ(d->PVloMat.size(), 1u);
    EXPECT_EQ(d->PVloMat[0][12], "2.000");
    // Place 6 holds the quantity in the first unit, 10 / 4 = 2.5. Place 11 keeps the 10 as typed
    // and place 20 the ratio used.
    EXPECT_EQ(d->RetSud[6], "2.500");
    EXPECT_EQ(d->RetSud[11], "10.000");
    EXPECT_EQ(d->RetSud[20], "4");

    // A card ratio of 0 closes the line.
    Exec("UPDATE DBKart.Mat SET Koef = '0' WHERE Id = 'P-10'");
    auto again = LineDialog();
    // The handler clicks no button: with a ratio of 0 the first unit's quantity cannot be worked
    // out, and the window closes itself as cancelled.
    driver_.OnModal("OPLIzdKForm", [this](ui::Form& form) {
        auto& f = dynamic_cast<TOPLIzdKForm&>(form);
        driver_.SetText(f.NMatE, "P-10");
        driver_.SetText(f.NRecE, "7");
        driver_.Focus(f.KolE);
    });
    EXPECT_EQ(again->ShowModal(), ui::mrCancel);
    EXPECT_EQ(driver_.LastMessage(), "Некоректно зададено съотношение между двете мярки!");
}

// TEST_P bodies do not run until their suite is instantiated with parameters.
PELVA_BOTH_MODES(MaterialsDialog);

} // namespace materials_dialog_window_test
} // namespace production
