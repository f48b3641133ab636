// The kit assembly through its window on both roads: the recipe's fill from the source
// warehouse's stock and the save that moves the components into the kit, a short component,
// the kit's batch code, a number already used, the user's warehouse list, and the order barcode
// of the production line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "documents/TAFOtsStoki.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "production/kits/KitAssemblyLines.h"
#include "production/kits/TKomplekt_Frm.h"
#include "production/papers/TMatForm.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmSettings.h"
#include "testing/PickLists.h"
#include "testing/SaveRefusal.h"
#include "testing/ShownMessages.h"
#include "testing/StockMovements.h"
#include "testing/WorkYear.h"
#include "testing/day/TestDay.h"

namespace production {
namespace kit_assembly_window_test {

// Drives the kit assembly window with typed fields and clicks, against tables seeded by SQL and
// stock posted to the ledger. A window test queues its dialog answers first, then fills the
// fields, and leaving a field is what starts the checks and the recipe fill. The results are read
// from the window's line table TempCDS, from the saved documents and from ledger balances. The
// window's behaviour also hangs on shared state, namely the session, the data module, the firm
// settings and a replaceable goods line dialog, so a test sets these before the step that reads
// them and TearDown puts back the global ones.
class KitAssemblyWindow : public testkit::DocumentWindowModes {
protected:
    // The base set-up comes first because the rest writes to the session and the database.
    // Operation 0 gives the window for typed kits; the production line tests switch to
    // kKitScanningOperation before they open it.
    void SetUp() override {
        DocumentWindowModes::SetUp();
        DataModule()->ProdOperation = 0;
        testkit::UseWorkYear({.Year = 2025, .LastYear = 2025, .CurrencyAmounts = false});
        // The masks decide the texts the tests compare: a need of 6 is shown as "6.000" and a
        // total of 9 as "9.00".
        auto& s = common::CurrentSession();
        s.QuantityMask = "0.000";
        s.AmountMask = "0.00";
        s.PriceMask = "0.00";
        s.Nastr_1_703_788_788 = 5;
        // Recipe 1 is written for 2 pieces and needs 2 of C-1 and 1 of C-2, so a kit of 6 takes it
        // three times: 6 of C-1 and 3 of C-2. K-1.X7 is a catalogue article that already carries a
        // batch part. OR IGNORE lets warehouses and persons that exist already stand.
        Exec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('4', 'Материали'), "
             "('5', 'Комплекти');"
             "INSERT OR IGNORE INTO DBKart.MOL (Id, Text_Text) VALUES ('71', 'Иван Петров');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Smetka304) VALUES "
             "('K-1', 'Комплект', '1', '304', '304'), ('K-1.X7', 'Комплект', '1', '304', '304'), "
             "('C-1', 'Винт', '1', '302', '304'), "
             "('C-2', 'Планка', '1', '302', '304');"
             "INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES "
             "('K-1', '1', 2, 'Комплект за два');"
             "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto, "
             "PartFL) VALUES ('K-1', '1', 1, 'C-1', 2, 0), ('K-1', '1', 2, 'C-2', 1, 0);");
        RegisterKitAssemblyWindow();
    }
    // The goods line dialog, the posting question and the operation number outlive a single test.
    // One test installs a dialog whose lambda holds a reference to its own local vector, so the
    // default must come back before another test can call it.
    void TearDown() override {
        KitGoodsLine() = &documents::CallEditInvoiceGoodsLine;
        documents::Services().AskPostingMethod = nullptr;
        DataModule()->ProdOperation = 0;
        DocumentWindowModes::TearDown();
    }
    // Puts a component into warehouse 4 on account 302. The posting takes the value before the
    // quantity, the reverse of this method's own order. The date lies before the kit's 07.08.2025,
    // so the stock is there when the recipe is filled. A failed assertion here leaves only this
    // helper, not the calling test.
    void Stock(const std::string& code, double qty, double value) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "4", code}, {"401", "", ""},
                                               value, qty, "01.08.2025", &why))
            << why;
    }
    // Balance at 31.08.2025, after both the receipts and the kit document. The path is
    // account/warehouse/article, as in 302/4/C-1. Anything posted under a later date would not
    // show here.
    static double Qty(const std::string& path) {
        double q = 0, v = 0, p = 0;
        ledger::GetAccountQtyValuePrice(path, q, v, core::EncodeDate(2025, 8, 31), p, false, false);
        return q;
    }
    // Makes the same ledger call as Qty but returns the value, which shows whether the components'
    // cost arrived in the kit.
    static double Worth(const std::string& path) {
        double q = 0, v = 0, p = 0;
        ledger::GetAccountQtyValuePrice(path, q, v, core::EncodeDate(2025, 8, 31), p, false, false);
        return v;
    }
    ui::Owned<TKomplekt_Frm> Open() {
        auto f = ui::MakeForm<TKomplekt_Frm>();
        f->Show();
        return f;
    }
    // The kit K-1 of 6 from warehouse 4 into 5 as materials, filled by recipe 1.
    void Fill(TKomplekt_Frm& f, const std::string& number = "", bool manual = false) {
        // The order matters: the fill runs when the recipe number is left, so the kit, its
        // quantity, the warehouses and the Mater choice must be in place by then.
        driver_.SetText(f.SchData, "07.08.2025");
        driver_.SetText(f.Ndoc, number);
        driver_.SetText(f.DocData, "07.08.2025");
        driver_.SetText(f.Komp, "K-1");
        driver_.SetText(f.KolE, "6");
        driver_.SetText(f.Skl, "5");
        driver_.SetText(f.Mol, "71");
        driver_.Click(f.Mater);
        driver_.SetText(f.FSkl, "4");
        // Switched before the recipe number is typed, because the choice between automatic fill
        // and dialog has to be made when RCP is left.
        if (manual)
            driver_.Click(f.ManualRcp);
        driver_.SetText(f.RCP, "1");
        // Moving the focus away from RCP is what fills the lines; without it the number would be
        // typed but not yet acted on.
        driver_.Focus(f.ManualRcp);
    }
    // Queues the answers to the two dialogs that follow a successful save. Call it before clicking
    // SaveBtn, since the dialogs open while that click is still running.
    void AfterSave() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    }
    std::string Messages() { return ::testing::PrintToString(testkit::MessageTexts(driver_)); }
};

// The stock matches the need exactly, so each component gives up its whole balance with its whole
// value: 6 of C-1 worth 3 and 3 of C-2 worth 6.
TEST_P(KitAssemblyWindow, TheRecipeFillsTheLinesAndTheSaveMovesTheComponentsIntoTheKit) {
    Stock("C-1", 6, 3);
    Stock("C-2", 3, 6);
    auto f = Open();
    Fill(*f);
    data::MemTable& t = *f->TempCDS;
    ASSERT_EQ(t.RecordCount(), 2) << Messages();
    t.First();
    EXPECT_EQ(t.FieldByName("Mat_Usl").AsString(), "C-1");
    EXPECT_DOUBLE_EQ(t.FieldByName("Kol1").AsFloat(), 6);
    EXPECT_DOUBLE_EQ(t.FieldByName("Suma").AsFloat(), 3);
    // FirstKol carries the kit's own quantity and stands on the first line only. The second line
    // has 0, so adding up the column gives 6 and not 12.
    EXPECT_DOUBLE_EQ(t.FieldByName("FirstKol").AsFloat(), 6);
    t.Next();
    EXPECT_DOUBLE_EQ(t.FieldByName("Kol1").AsFloat(), 3);
    EXPECT_DOUBLE_EQ(t.FieldByName("Suma").AsFloat(), 6);
    EXPECT_DOUBLE_EQ(t.FieldByName("FirstKol").AsFloat(), 0);
    // The total is the sum of the line values, 3 + 6.
    EXPECT_EQ(f->SumAll.Caption(), "9.00");
    AfterSave();
    driver_.Click(f->SaveBtn);
    driver_.ProcessMessages();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_Komplekt WHERE KomplektID = 'K-1'").AsInteger(),
              1)
        << Messages();
    EXPECT_EQ(Qty("302/4/C-1"), 0);
    EXPECT_EQ(Qty("302/4/C-2"), 0);
    // The kit arrives on account 304 in warehouse 5, the account its catalogue row names and the
    // warehouse typed in Skl.
    EXPECT_EQ(Qty("304/5/K-1"), 6);
    // The kit is worth what its components were worth, 3 + 6 = 9, so no value is lost or added on
    // the way.
    EXPECT_DOUBLE_EQ(Worth("304/5/K-1"), 9);
}

// C-1 has 5 where 6 are needed. It gets no partial line, while C-2, which is covered, still gets
// its own.
TEST_P(KitAssemblyWindow, AShortComponentGivesNoLineAndNamesTheShortage) {
    Stock("C-1", 5, 2.5);
    Stock("C-2", 3, 6);
    auto f = Open();
    // Queued before Fill because the shortage message opens inside it, when RCP is left.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Fill(*f);
    ASSERT_EQ(f->TempCDS->RecordCount(), 1) << Messages();
    f->TempCDS->First();
    EXPECT_EQ(f->TempCDS->FieldByName("Mat_Usl").AsString(), "C-2");
    // With C-1 left out, C-2 is the first line and takes over the kit quantity of 6.
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("FirstKol").AsFloat(), 6);
    EXPECT_NE(Messages().find("За позишия C-1 - Винт"), std::string::npos) << Messages();
    // The figures follow the quantity mask, and the available one is padded with spaces, so the
    // search text must keep those spaces exactly.
    EXPECT_NE(Messages().find("Необходимо 6.000"), std::string::npos) << Messages();
    EXPECT_NE(Messages().find("Налично    5.000"), std::string::npos) << Messages();
}

TEST_P(KitAssemblyWindow, TheKitTakesTheDocumentDateAsItsBatch) {
    // This setting makes the window add the document date to the kit's code as year, month and
    // day: 07.08.2025 gives 250807.
    testkit::SetFirmSetting(Server(), 1, 705, 316, 100, "1");
    const struct {
        const char* typed;
        const char* code;
    } cases[] = {{"K-1", "K-1.250807"}, {"K-1.X7", "K-1.X7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto f = Open();
        driver_.SetText(f->SchData, "07.08.2025");
        driver_.SetText(f->DocData, "07.08.2025");
        driver_.SetText(f->Komp, c.typed);
        driver_.Focus(f->KolE);
        EXPECT_EQ(f->Komp.Text(), c.code) << Messages();
        // KomplektID keeps the article without its batch in both cases, whatever the Komp field
        // shows.
        EXPECT_EQ(f->KomplektID, "K-1");
        f->ForgetTypedWork(); // the test gives up what it typed
        f->Close();
        driver_.ProcessMessages();
    }
    // With the running number of the article-code scheme: the first the catalogue lacks.
    testkit::SetFirmSetting(Server(), 1, 390, 3912, 110, "1");
    // Together with the setting above, this adds a running number after the date, counted from 0.
    testkit::SetFirmSetting(Server(), 4, 702, 755, 99, "1");
    // Takes number 0 of that date, so the search has to go on to 1 and the kit becomes
    // K-1.2508071.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('K-1.2508070', 'Комплект')");
    auto f = Open();
    driver_.SetText(f->SchData, "07.08.2025");
    driver_.SetText(f->DocData, "07.08.2025");
    driver_.SetText(f->Komp, "K-1");
    driver_.Focus(f->Skl);
    EXPECT_EQ(f->Komp.Text(), "K-1.2508071") << Messages();
    // The test asked for Skl, but completing the code puts the user on the quantity instead.
    EXPECT_EQ(f->ActiveControl(), &f->KolE);
}

TEST_P(KitAssemblyWindow, ANumberAlreadyUsedIsRefusedOnLeavingAndAtTheSave) {
    // The number counts as used within a year; Godina 2025 is the work year that SetUp chose.
    Exec("INSERT INTO DBSys.F_Komplekt (NDoc, Godina) VALUES ('77', 2025)");
    Stock("C-1", 6, 3);
    Stock("C-2", 3, 6);
    {
        auto f = Open();
        driver_.SetText(f->SchData, "07.08.2025");
        driver_.SetText(f->Ndoc, "77");
        driver_.Focus(f->DocData);
        EXPECT_EQ(driver_.LastMessage(), "Съществува документ с номер 77");
        // The refusal returns the focus to the number, so the user cannot walk on with a used one.
        EXPECT_EQ(f->ActiveControl(), &f->Ndoc);
        f->ForgetTypedWork(); // the test gives up what it typed
        f->Close();
        driver_.ProcessMessages();
    }
    // Another workstation takes the number while this one fills its lines.
    auto f = Open();
    Fill(*f, "78");
    ASSERT_EQ(f->TempCDS->RecordCount(), 2) << Messages();
    // Inserted after Fill, so the check on leaving the number has already passed and only the one
    // at the save can catch it.
    Exec("INSERT INTO DBSys.F_Komplekt (NDoc, Godina) VALUES ('78', 2025)");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Messages();
    EXPECT_EQ(driver_.LastMessage(), "Съществува документ с номер 78");
    // The refused number is emptied, and the next assertion shows that no document was written.
    EXPECT_EQ(f->Ndoc.Text(), "");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DbSysD.SYS_VD_D WHERE NED = 316").AsInteger(), 0);
}

TEST_P(KitAssemblyWindow, AUserOutsideTheSourceWarehouseCannotSave) {
    Stock("C-1", 6, 3);
    Stock("C-2", 3, 6);
    // The list of user 1 holds the target warehouse 5 but not the source warehouse 4. The fill
    // still works; the refusal comes at the save.
    Exec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL) VALUES (1, '1,5')");
    auto f = Open();
    Fill(*f);
    ASSERT_EQ(f->TempCDS->RecordCount(), 2) << Messages();
    std::string shown;
    // shown is filled by reference while the click runs, so it has to be read after the click.
    testkit::AnswerRefusal(driver_, shown);
    driver_.Click(f->SaveBtn);
    driver_.ProcessMessages();
    // Only the end of the text is compared, which leaves room for words in front of it.
    EXPECT_TRUE(shown.ends_with("Нямате достъп до склад 4!")) << shown;
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The refusal keeps the entered lines in the window, while the tables and the stock stay as
    // they were.
    EXPECT_EQ(f->TempCDS->RecordCount(), 2);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.F_Komplekt").AsInteger(), 0);
    EXPECT_EQ(Qty("302/4/C-1"), 6);
}

TEST_P(KitAssemblyWindow, TheOrderBarcodeIsCheckedAgainstTheProductionOrder) {
    Exec("INSERT INTO DBProd.Prod_Plan (NDoc, IzdelieID, ZNum, Perfo) VALUES ('120', 'A300', "
         "'Z-9', 'P2')");
    // The barcode has four parts split by @: prefix, article, a part that is x throughout these
    // cases, and order number. SL1 and LZ pass as prefixes, PR1 and LM1 do not. An unknown order
    // and an article that differs from the order's have separate messages.
    const struct {
        const char* barcode;
        const char* refusal;
    } cases[] = {{"SL1@A300@x@120", ""},
                 {"LZ@A300@x@120", ""},
                 {"SL1@B300@x@120", "Не съответстващ код на изделие!"},
                 {"SL1@A300@x@121", "Не е намерена заповед с този номер!"},
                 {"PR1@A300@x@120", "Невалиден формат!"},
                 {"LM1@A300@x@120", "Невалиден формат!"},
                 {"SL1A300x120", "Невалиден формат!"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.barcode);
        const KitOrderCheck check = CheckKitOrderBarcode(c.barcode);
        EXPECT_EQ(check.Refusal, c.refusal);
        // A result holds either a refusal or an order: the order is present exactly when the
        // refusal text is empty.
        EXPECT_EQ(check.Order.has_value(), std::string(c.refusal).empty());
    }
    const auto order = CheckKitOrderBarcode("SL1@A300@x@120").Order;
    ASSERT_TRUE(order);
    EXPECT_EQ(order->ZNum, "Z-9");
    EXPECT_EQ(order->Perfo, "P2");
    // An overlong prefix must end in the ordinary format refusal.
    EXPECT_EQ(CheckKitOrderBarcode(std::string(300, 'S') + "@A300@x@120").Refusal,
              "Невалиден формат!");
}

// Without the automatic fill each need opens the goods line dialog on its line: a need that may
// spread (PartFl) takes lines until it is covered, a cancelled dialog leaves no line.
TEST_P(KitAssemblyWindow, WithoutTheAutomaticFillTheDialogTakesEachNeed) {
    // Only C-1 may spread over several lines; C-2 keeps PartFL 0.
    Exec("UPDATE DBProd.RECNEEDS SET PartFL = 1 WHERE NeedId = 'C-1'");
    std::vector<std::pair<std::string, double>> asked;
    // Replaces the goods line dialog. When it is called, the current line already holds the
    // component and the quantity still open, so the lambda records exactly what the window asks
    // for.
    KitGoodsLine() = [&asked](const documents::GoodsLineRequest& r) {
        data::DataSet& t = *r.Lines;
        const std::string code = t.FieldByName("Mat_Usl").AsString();
        asked.emplace_back(code, t.FieldByName("Kol1").AsFloat());
        // Returning false stands for a cancelled dialog, after which the window has to remove the
        // line it prepared for C-2.
        if (code == "C-2")
            return false;
        // Takes at most 4 at a time. The need of 6 gives a line of 4, then the window asks again
        // for the remaining 2.
        const double kol = std::min(4.0, t.FieldByName("Kol1").AsFloat());
        t.Edit();
        t.FieldByName("Kol1").SetAsFloat(kol);
        t.FieldByName("Suma").SetAsFloat(kol * 0.5);
        t.Post();
        return true;
    };
    auto f = Open();
    Fill(*f, "", true);
    EXPECT_EQ(asked,
              (std::vector<std::pair<std::string, double>>{{"C-1", 6}, {"C-1", 2}, {"C-2", 3}}));
    data::MemTable& t = *f->TempCDS;
    ASSERT_EQ(t.RecordCount(), 2) << Messages();
    for (t.First(); !t.Eof(); t.Next()) {
        EXPECT_EQ(t.FieldByName("Mat_Usl").AsString(), "C-1");
        // The fields ending in _Pr hold the receiving side, here 304/5/K-1, and they must be
        // filled on the extra line as well.
        EXPECT_EQ(t.FieldByName("Smetka_Pr").AsString(), "304");
        EXPECT_EQ(t.FieldByName("An1_Pr").AsString(), "5");
        EXPECT_EQ(t.FieldByName("An2_Pr").AsString(), "K-1");
    }
    // At 0.5 apiece the two lines are worth 2 and 1.
    EXPECT_EQ(f->SumAll.Caption(), "3.00");
}

// The recipe pick list offers the kit's own recipes, unless 6/30/311/525 lifts the limit.
TEST_P(KitAssemblyWindow, TheRecipePickListOffersTheKitsRecipes) {
    // Recipe 2 belongs to C-1, so it may appear in the list only when the limit is lifted.
    Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text) VALUES "
         "('C-1', '2', 1, 'Винт от тел')");
    Stock("C-1", 6, 3);
    Stock("C-2", 3, 6);
    for (const bool noMatCheck : {false, true}) {
        SCOPED_TRACE(noMatCheck);
        testkit::SetFirmSetting(Server(), 6, 30, 311, 525, noMatCheck ? "1" : "0");
        auto f = Open();
        driver_.SetText(f->SchData, "07.08.2025");
        driver_.SetText(f->DocData, "07.08.2025");
        driver_.SetText(f->Komp, "K-1");
        driver_.SetText(f->KolE, "6");
        driver_.Click(f->Mater);
        driver_.SetText(f->FSkl, "4");
        std::vector<std::string> offered;
        // Collects the offered recipe numbers and picks one. The vector is new in each pass, so
        // the two lists do not mix.
        testkit::AnswerPickList(driver_, "ReceptaID", offered,
                                data::Value(std::string(noMatCheck ? "2" : "1")));
        // Leaving the number reads the recipe of the kit: the other article's is not the kit's.
        if (noMatCheck)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.DblClick(f->RCP);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(offered, noMatCheck ? (std::vector<std::string>{"1", "2"})
                                      : (std::vector<std::string>{"1"}));
        EXPECT_EQ(f->RCP.Text(), noMatCheck ? "2" : "1");
        // The caption shows the text of the picked recipe, even when that recipe belongs to
        // another article.
        EXPECT_EQ(f->RcpCap.Caption(), noMatCheck ? "Винт от тел" : "Комплект за два");
        f->ForgetTypedWork(); // the test gives up what it typed
        f->Close();
        driver_.ProcessMessages();
    }
}

// A kit quantity of 0 is refused unless the quantity follows the lines (KomplSumKol).
TEST_P(KitAssemblyWindow, AZeroKitQuantityNeedsTheSummedQuantity) {
    for (const bool summed : {false, true}) {
        SCOPED_TRACE(summed);
        testkit::SetFirmSetting(Server(), 1, 705, 303, 64, summed ? "1" : "0");
        auto f = Open();
        driver_.SetText(f->SchData, "07.08.2025");
        if (!summed)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(f->KolE, "0");
        driver_.Focus(f->Skl);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        // An accepted zero is rewritten by the quantity mask, while a refused one empties the
        // field and keeps the focus there.
        EXPECT_EQ(f->KolE.Text(), summed ? "0.000" : "");
        if (!summed) {
            EXPECT_EQ(driver_.LastMessage(), "Невалидни данни за числово поле!");
            EXPECT_EQ(f->ActiveControl(), &f->KolE);
        }
        f->ForgetTypedWork(); // the test gives up what it typed
        f->Close();
        driver_.ProcessMessages();
    }
}

// A production line's workstation (operation 4, machine 2) between warehouses 4 and 5.
TEST_P(KitAssemblyWindow, AtTheProductionLineTheReelOfTheOrderGivesANewBatchAndItsRows) {
    testkit::SetFirmSetting(Server(), 1, 705, 316, 100, "1");
    // The product row keeps the path the dialog proposes.
    documents::Services().AskPostingMethod = [](bool, std::string& res) { res.clear(); };
    // Set before Open, because the window takes its layout, warehouses and starting field from
    // these values when it opens.
    DataModule()->ProdOperation = kKitScanningOperation;
    DataModule()->ProdMachineNo = 2;
    DataModule()->WareHouseFrom = "4";
    DataModule()->WareHouseTo = "5";
    const auto today = testkit::Today();
    const std::string suffix = KitScanBatchSuffix(today, 2, 0);
    // The last three characters of the suffix are the running number. Cutting them leaves the part
    // shared by the day's batches on this machine: 4B5Y2001 would become 4B5Y2.
    const std::string stem = "A300." + suffix.substr(0, suffix.size() - 3);
    // Warehouse 5 gets person 71, which the window then proposes in Mol. The batch ending in 001
    // is already in the catalogue, so the next one must end in 002.
    Exec("UPDATE DBKart.Skld SET IdMol = '71' WHERE Id = '5';"
         "INSERT INTO DBProd.Prod_Plan (NDoc, IzdelieID, ZNum, Perfo) VALUES ('120', 'A300', "
         "'Z-9', 'P2');"
         "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, MEOpak, AltNum, FlStop) VALUES "
         "('A300', 'Фолио', '1', '500', 'C-A', '0'), ('A300.1', 'Фолио', '1', '500', 'C-A', "
         "'0'), ('" +
         stem + "001', 'Фолио', '1', '500', '', '0')");
    std::string why;
    // The reel is posted with value 50 and quantity 1, in that order, on account 611 and under
    // today's date.
    ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"611", "4", "A300.1"}, {"601", "", ""},
                                           50, 1, core::FormatDateTime("dd.mm.yyyy", today), &why))
        << why;
    auto f = Open();
    // The mode is part of the file name, so the runs in the two modes do not share a label file.
    f->LabelsTo.File = (std::filesystem::temp_directory_path() /
                        ("kit-labels-" + std::to_string(static_cast<int>(GetParam())) + ".zpl"))
                           .string();
    EXPECT_EQ(f->ActiveControl(), &f->NZapoved);
    EXPECT_EQ(f->DocDataL.Caption(), "По заповед №");
    EXPECT_EQ(f->Skl.Text(), "5");
    EXPECT_EQ(f->Mol.Text(), "71");
    EXPECT_EQ(f->KMPSM, "611");
    driver_.SetText(f->NZapoved, "SL1@A300@x@120");
    driver_.Focus(f->Komp);
    // Once the order is accepted its field is locked, so the reels that follow are checked against
    // the same order.
    EXPECT_TRUE(f->NZapoved.ReadOnly()) << Messages();
    EXPECT_EQ(f->ZNum, "Z-9");
    driver_.OnModal("MatForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TMatForm&>(form);
        EXPECT_EQ(d.NMatE.Text(), "A300.1");
        driver_.SetText(d.Kol2, "200");
        driver_.Click(d.OKBitBtn);
    });
    // After the first reel the dialog opens again; this button leaves it, and the document stays
    // with one line.
    driver_.OnModal("MatForm", driver_.PressButton("BitBtn1"));
    driver_.SetText(f->Komp, "A300.1");
    driver_.Focus(f->Ndoc);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Messages();
    // The scanned reel A300.1 becomes the component, and Komp now shows the newly made batch.
    EXPECT_EQ(f->Komp.Text(), stem + "002");
    EXPECT_EQ(f->KomplektID, "A300");
    EXPECT_EQ(f->CustMatCode, "C-A");
    ASSERT_EQ(f->TempCDS->RecordCount(), 1);
    f->TempCDS->First();
    EXPECT_EQ(f->TempCDS->FieldByName("Mat_Usl").AsString(), "A300.1");
    EXPECT_DOUBLE_EQ(f->TempCDS->FieldByName("Kol2").AsFloat(), 200);
    EXPECT_EQ(f->TempCDS->FieldByName("An2_Pr").AsString(), stem + "002");
    ASSERT_TRUE(f->TBLength->Locate("ID", {data::Value(std::string("A300.1"))}));
    // TBLength keeps the length used per reel, here the 200 typed in the dialog.
    EXPECT_DOUBLE_EQ(f->TBLength->FieldByName("UsedLen").AsFloat(), 200);

    // Saved, the window stays for the labels of the new batch, printed once.
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(Value("SELECT KomplektID FROM DBSys.F_Komplekt").AsString(), stem + "002");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBKart.Mat WHERE Id = ?", {stem + "002"}).AsInteger(), 1);
    EXPECT_TRUE(f->Ndoc.ReadOnly());
    EXPECT_TRUE(f->PrnBarcode.Visible());
    // The button is shown but disabled, since the save has already printed the labels to the file.
    EXPECT_FALSE(f->PrnBarcode.Enabled());
    EXPECT_TRUE(std::filesystem::exists(f->LabelsTo.File)) << Messages();
    std::filesystem::remove(f->LabelsTo.File);
}

TEST_P(KitAssemblyWindow, AReelOfAnotherArticleIsNotTaken) {
    DataModule()->ProdOperation = kKitScanningOperation;
    DataModule()->WareHouseFrom = "4";
    DataModule()->WareHouseTo = "5";
    Exec("INSERT INTO DBProd.Prod_Plan (NDoc, IzdelieID) VALUES ('120', 'A300');"
         "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, FlStop) VALUES "
         "('B300.1', 'Фолио', '1', '0'), ('A300.2', 'Фолио', '1', '0')");
    auto f = Open();
    driver_.SetText(f->NZapoved, "SL1@A300@x@120");
    driver_.SetText(f->Komp, "B300.1");
    driver_.Focus(f->Ndoc);
    EXPECT_EQ(driver_.LastMessage(), "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nИзбраният "
                                     "артикул не съответства на сканираната заповед!!!");
    EXPECT_EQ(f->ActiveControl(), &f->Komp);
    // The right article this time, but no stock was posted for this reel, so it is refused for
    // quantity and the field is emptied. The accepted order stays.
    driver_.SetText(f->Komp, "A300.2");
    driver_.Focus(f->Ndoc);
    EXPECT_EQ(driver_.LastMessage(), "Има недостиг на количество.");
    EXPECT_EQ(f->Komp.Text(), "");
    EXPECT_TRUE(f->NZapoved.ReadOnly());
}

TEST(KitBatchCodes, TheProductionLineCodesTheDateByCharacters) {
    // The date is coded as the last digit of the year, then month and day with letters from 10 on:
    // 11 is B, 12 is C and 31 is V. After Y come the machine number and a three-digit running
    // number.
    EXPECT_EQ(KitScanBatchSuffix(core::EncodeDate(2024, 11, 5), 2, 1), "4B5Y2001");
    EXPECT_EQ(KitScanBatchSuffix(core::EncodeDate(2024, 12, 31), 2, 17), "4CVY2017");
    EXPECT_EQ(KitBatchCode("K-1", ".", "07.08.2025"), "K-1.250807");
    // A date field left blank holds only its mask, and the article then gets no batch part.
    EXPECT_EQ(KitBatchCode("K-1", ".", "__.__.____"), "K-1");
}

PELVA_BOTH_MODES(KitAssemblyWindow);

} // namespace kit_assembly_window_test
} // namespace production
