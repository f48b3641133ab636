// The finished-goods stock and the loading order on both roads: three pieces of one order
// marked, posted as 701 and gone from the stock, the same pieces refused to a second window,
// the print of the order and a reversed order not found; the filters bound, the branches, the
// refusals; the waybill's print rows; and the city pattern.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include <string>

#include "custom/furniture/FinishedStock.h"
#include "custom/furniture/FinishedStockReads.h"
#include "custom/furniture/LoadingOrderPrint.h"
#include "custom/furniture/TInteraktiv_Vuskel_frm.h"
#include "custom/furniture/TVuskelNal_Frm.h"
#include "custom/posting/LoadingOrderPosting.h"
#include "custom/posting/WaybillRowViews.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "server/TServerMethods1Client.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"
#include "testing/PreviewPages.h"
#include "testing/SaveRefusal.h"
#include "testing/StockMovements.h"
#include "testing/ZipEntries.h"

namespace custom {
namespace finished_stock_test {

// CityPattern turns a typed city into a LIKE pattern in capitals. Everything up to and including
// the first dot goes, the blank after it stays, so "гр. Пловдив" gives "% ПЛОВДИВ%", and a name
// without a dot keeps all its letters.
TEST(FinishedStock, TheCityPatternDropsThePrefixAndEscapesWildcards) {
    // The third case has two dots and loses only the part up to the first. The last one holds both
    // LIKE wildcards and the escape sign itself; each gets a backslash before it, so they are
    // matched as plain characters.
    const struct {
        const char *City, *Pattern;
    } cases[] = {{"гр. Пловдив", "% ПЛОВДИВ%"},
                 {"Варна", "%ВАРНА%"},
                 {"с. Ново село.2", "% НОВО СЕЛО.2%"},
                 {"50%_off\\", "%50\\%\\_OFF\\\\%"}};
    for (const auto& c : cases)
        EXPECT_EQ(CityPattern(c.City), c.Pattern) << c.City;
}

// Records of a waybill: the head, an item of state "100" with its day, one of another state and
// a short one of state "100" without its day.
TEST(FinishedStock, TheWaybillPrintsOnlyItsLoadedItems) {
    namespace wb = waybill_rows;
    // The table has just the three fields a waybill record is read by: its number, its record type
    // and the packed text that the row writers produce through Sud().
    data::MemTable records;
    records.AddFieldDef("No", data::FieldType::Integer);
    records.AddFieldDef("TipRec", data::FieldType::Integer);
    records.AddFieldDef("SUD", data::FieldType::Memo);
    records.CreateDataSet();
    wb::HeaderWriter h(wb::kHeader);
    h.SetScanDate("2026-07-14")
        .SetScanDoc("T-5")
        .SetDeliveryCust("15")
        .SetDeliveryCustName("Мебели ООД");
    records.AppendRecord({1, h.TipRec(), h.Sud()});
    // A null day leaves the dispatch day unset in the record, which is a different case from an
    // empty text: the sheet must then fall back to the day in the head.
    const auto item = [&records](int no, const char* mat, const char* state, const char* day) {
        wb::ItemWriter i(wb::kItem);
        i.SetMatId(mat).SetCust("15").SetZNum("Z1").SetNDoc("K1").SetPacks("2").SetKol(1).SetRecId(
            "R1");
        i.SetRowState(state);
        if (day != nullptr)
            i.SetExpedDate(day);
        records.AppendRecord({no, i.TipRec(), i.Sud()});
    };
    item(2, "D-1.002", "100", "2026-07-20");
    item(3, "D-1.003", "", "2026-07-20");
    item(4, "D-1.001", "100", nullptr);
    // The two callbacks stand in for the database look-ups. The second knows only "D-1", so a name
    // is found only if the reader cuts the piece code "D-1.002" at its dot before asking.
    const LoadingOrderSheet s = ReadLoadingOrderSheet(
        3064, records, [](const std::string& z) { return "PO-" + z; },
        [](const std::string& code) { return code == "D-1" ? "Диван ляв" : ""; });
    EXPECT_EQ(s.Title(), "Товарителница № T-5 от 14.07.2026 г.");
    ASSERT_EQ(s.Pieces(), 2);
    // Two printed items of two packs each; the item with the empty state adds neither a line nor
    // its packs.
    EXPECT_EQ(s.Packs(), 4);
    // The lines are sorted by day and not by record number: record 4 takes 14.07 from the head and
    // so comes before record 2 with 20.07.
    EXPECT_EQ(s.Lines[0].MatID, "D-1.001"); // the head's day, earlier
    EXPECT_EQ(s.Lines[0].ExpedDate, "14.07.2026");
    EXPECT_EQ(s.Lines[1].ExpedDate, "20.07.2026");
    EXPECT_EQ(s.Lines[1].MatName, "Диван ляв");
    EXPECT_EQ(s.Lines[1].CustZNum, "PO-Z1");
    EXPECT_EQ(s.Barcode, " ");
}

// Wednesday 15.07.2026, noon.
const core::DateTime kDay = core::EncodeDateTime(2026, 7, 15, 12, 0, 0, 0);

// Fixture with five pieces in warehouse 300: three on order Z1 for customer 15, one on Z2 for 16
// and one on Z3 for 17. Most expected counts below follow from this split, so a change to the seed
// rows or to the receipts changes them too.
class LoadingOrder : public testkit::FirmModes {
protected:
    // Fills the firm's catalogs and production rows only; the quantities come later, from the
    // movements that SetUp posts. A piece needs both to be useful here: stock on account 303 and a
    // Prod_Kurs row that ties it to an order and a customer.
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("UPDATE DBPelva.MS SET MS_Levels = 2 WHERE Ms_id = '303'");
        s.FirmExec("INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
                   "('303', 'GP', 1, 2)");
        s.FirmExec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('300', 'Готова "
                   "продукция')");
        s.FirmExec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Smetka) VALUES ('D-1', "
                   "'Диван ляв', '303'), ('D-2', 'Фотьойл', '303')");
        s.FirmExec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Мебели "
                   "Пловдив'), ('16', 'Варна Дизайн'), ('17', 'Мебели София')");
        // Customer 17 is the only one given a branch. That is what makes the delivery step wait
        // for a branch with 17 and go straight on with 15.
        s.FirmExec("INSERT INTO DBKart.Podelenia (CuId, Id, Text_Text, City, Addr) VALUES ('17', "
                   "'2', 'Склад Люлин', 'гр. София', 'ул. Рила 3')");
        // The remark holds the order's city, which the analysis form shows in capitals as its
        // first level. Z3 has no customer's own number.
        s.FirmExec("INSERT INTO DBSys.F_Zaiavki (NDoc, Data, NCust, PPC_Nom, Remark) VALUES "
                   "('Z1', '2026-07-01', '15', 'PO-77', 'гр. Пловдив'), ('Z2', '2026-07-02', "
                   "'16', 'PO-78', 'гр. Варна'), ('Z3', '2026-07-03', '17', '', 'гр. София')");
        // The recipe R1 of the sofa: 2.5 m of fabric for one piece.
        s.FirmExec("INSERT OR IGNORE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('5', "
                   "'метър', 'м')");
        s.FirmExec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Text, Rec_Kol, \"DESC\") "
                   "VALUES ('D-1', 'R1', 'Диван класик', 1, 'Дамаска по избор')");
        // The need is stored per recipe quantity, here one piece, so a single sofa asks for 2.5.
        // Its unit is the code '5', which the form shows by the short name "м".
        s.FirmExec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_Text, "
                   "Need_KolBrutto, Need_MqrkaId) VALUES ('D-1', 'R1', 1, 'F-8', 'Дамаска синя', "
                   "2.5, '5')");
        // The part before the dot is the article and the part after it the single piece. The days
        // differ within Z1, so the print's order by day can be seen.
        const struct {
            const char *Mat, *Order, *Cust, *Day;
        } pieces[] = {{"D-1.001", "Z1", "15", "2026-07-20"},
                      {"D-1.002", "Z1", "15", "2026-07-20"},
                      {"D-2.003", "Z1", "15", "2026-07-21"},
                      {"D-1.004", "Z2", "16", "2026-07-19"},
                      {"D-2.005", "Z3", "17", "2026-07-22"}};
        // TovNum, FaktNom and ScanDoc are left out and stay NULL, which means not yet ordered,
        // invoiced or put on a waybill. All five rows name R1, but the recipe itself exists only
        // for D-1, so the recipe tests pick a sofa.
        for (const auto& p : pieces)
            s.FirmExec(std::string("INSERT INTO DBProd.Prod_Kurs (RecId, NDoc, MatId, ZNum, Cust, "
                                   "ZKol, OrgRec, Exped_Date, CuItemID) VALUES ('R1', 'K1', '") +
                       p.Mat + "', '" + p.Order + "', '" + p.Cust + "', 1, 'R1', '" + p.Day +
                       "', 'C-" + p.Mat + "')");
    }
    void SetUp() override {
        // The clock is set before the base set-up, so whatever that starts already sees this day.
        // The loading order's printed date, 15.07.2026, depends on it, and the receipts of 10.07
        // lie before it.
        driver_.Clock().Set(kDay);
        FirmModes::SetUp();
        for (const char* piece : {"D-1.001", "D-1.002", "D-2.003", "D-1.004", "D-2.005"})
            Receive(piece, 1);
    }
    // Brings in the piece on account 303, warehouse 300, against account 611, at 100 for one unit.
    // A failed ASSERT leaves only this helper, not the test that called it; the reason is printed
    // from why.
    void Receive(const std::string& piece, double qty) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"303", "300", piece}, {"611", "", ""},
                                               qty * 100, qty, "10.07.2026", &why))
            << why;
    }
    // Shows the form without reading any stock: NalTb stays closed until LoadStock runs, by F1, by
    // a call or by leaving a changed field.
    std::unique_ptr<TVuskelNal_Frm> Open() {
        auto f = std::make_unique<TVuskelNal_Frm>(nullptr);
        f->FormShow();
        return f;
    }
    // EXPECT is used because ASSERT can't stand in a function that returns a value. After a failed
    // load the test is marked as failed but goes on with the form.
    std::unique_ptr<TVuskelNal_Frm> Loaded() {
        auto f = Open();
        EXPECT_TRUE(f->LoadStock()) << driver_.LastMessage();
        return f;
    }
    // The three pieces of order Z1 marked and taken into the loading order for customer 15.
    void TakeOrder(TVuskelNal_Frm& f) {
        // The customer filter comes first and cuts the five rows to the three of customer 15. All
        // three are on Z1, so MarkOrder, which marks the whole order of the current row, marks
        // everything left in the grid.
        f.CustID.SetText("15");
        ASSERT_TRUE(f.CustIDExit());
        ASSERT_EQ(f.NalTb.RecordCount(), 3);
        f.MarkOrder();
        EXPECT_EQ(f.MRows.Text(), "3");
        // The marked rows go from the stock grid to SaveTB, the loading order being built. The
        // delivery customer is entered after that, since accepting it loads the stock again.
        f.IncludeBtnClick();
        EXPECT_EQ(f.SaveTB.RecordCount(), 3);
        f.DeliveryCust.SetText("15");
        ASSERT_TRUE(f.DeliveryCustExit());
    }
    // Rows of kind 701 are counted in both the D and the A table and added up, so the same check
    // holds whichever of them the posting wrote to. The condition is put into both halves and must
    // use columns that both tables have.
    double Count(const std::string& where) {
        return Number("SELECT (SELECT count(*) FROM DbSysD.SYS_VR_D WHERE NED = 701 AND " + where +
                      ") + (SELECT count(*) FROM DbSysA.SYS_VR_A WHERE NED = 701 AND " + where +
                      ")");
    }
};

TEST_P(LoadingOrder, ThreePiecesOfOneOrderPostOneLoadingOrder) {
    auto f = Loaded();
    ASSERT_EQ(f->NalTb.RecordCount(), 5);
    // The footer adds up quantities, not rows; they agree here because each piece was received
    // once.
    EXPECT_EQ(f->NalSumEd.Text(), "5");
    // Another window has the same pieces marked.
    auto other = Loaded();
    // This window takes the pieces before the first one saves, so what it holds is out of date by
    // the time it tries to save.
    other->CustID.SetText("15");
    ASSERT_TRUE(other->CustIDExit());
    other->MarkOrder();
    other->IncludeBtnClick();
    other->DeliveryCust.SetText("15");
    ASSERT_TRUE(other->DeliveryCustExit());

    TakeOrder(*f);
    EXPECT_EQ(f->BranchID.Tag(), 0); // no branches: the stock is loaded again at once
    // The reload keeps the filter on customer 15 and leaves out pieces already taken into SaveTB.
    // All three of that customer's pieces are there, so nothing is left to show.
    EXPECT_EQ(f->NalTb.RecordCount(), 0);
    // The answer must be in place before the click, because the save asks its question while
    // SaveBtnClick is still running.
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f->SaveBtnClick()) << driver_.LastMessage();
    EXPECT_EQ(f->TovNom.Text(), "1");
    // One order of three pieces gives one row with BelR 7011 for the order and one with 7012 for
    // each piece.
    EXPECT_EQ(Count("BelR = 7011"), 1);
    EXPECT_EQ(Count("BelR = 7012"), 3);
    // The posting also stamps the order's number and customer on the production rows. This stamp
    // is what takes the pieces out of the free stock.
    EXPECT_EQ(Number("SELECT count(*) FROM DBProd.Prod_Kurs WHERE TovNum = '1' AND TovCustId = "
                     "'15'"),
              3);
    ASSERT_TRUE(f->LoadStock());
    // The two left belong to customers 16 and 17, so after the save the filter on customer 15 no
    // longer applies.
    EXPECT_EQ(f->NalTb.RecordCount(), 2);
    EXPECT_FALSE(f->NalTb.Locate("KursZNum", {data::Value("Z1")}));

    std::string told;
    testkit::AnswerRefusal(driver_, told);
    // The check is made at the save and not when the pieces are marked. The message names the
    // piece and the order that holds it, and the whole second order is refused: the count of 7011
    // rows stays at one.
    EXPECT_FALSE(other->SaveBtnClick());
    EXPECT_NE(told.find("вече е в нареждане № 1!"), std::string::npos) << told;
    EXPECT_NE(told.find("Изделие D-"), std::string::npos) << told;
    EXPECT_EQ(Count("BelR = 7011"), 1);
    EXPECT_EQ(other->SaveTB.RecordCount(), 3); // kept as it was
}

TEST_P(LoadingOrder, ThePrintListsThePiecesAndAReversedOrderIsNotFound) {
    auto f = Loaded();
    TakeOrder(*f);
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f->SaveBtnClick()) << driver_.LastMessage();
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    // The catcher is set before PrintOrder, since the pages are handed over while the preview is
    // opening.
    testkit::CatchPreviewPages(driver_, pages);
    ASSERT_TRUE(f->PrintOrder());
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "ZNumText"),
              (std::vector<std::string>{"Z1", "Z1", "Z1"}));
    // The pieces come out by dispatch day, so D-2.003 of 21.07 is last.
    EXPECT_EQ(testkit::PrintedTexts(pages, "ExpedDateText"),
              (std::vector<std::string>{"20.07.2026", "20.07.2026", "21.07.2026"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "CustZNumText"),
              (std::vector<std::string>{"PO-77", "PO-77", "PO-77"}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "MatIDText")[0], "D-1.001 - Диван ляв");
    EXPECT_EQ(testkit::PrintedTexts(pages, "PiecesL"),
              (std::vector<std::string>{"Общо изделия: 3 бр."}));
    EXPECT_EQ(testkit::PrintedTexts(pages, "ClientL"),
              (std::vector<std::string>{"Клиент: 15 - Мебели Пловдив"}));
    EXPECT_TRUE(testkit::PrintedTexts(pages, "PageCap").empty()); // one page: no page numbers
    EXPECT_EQ(testkit::PrintedTexts(pages, "TitleL"),
              (std::vector<std::string>{"Заповед за товарене № 1 от 15.07.2026 г."}));

    // The pair SAR1 and SAR2 identifies the posted document for the reversal. It is looked for in
    // both the D and the A table, as in Count.
    const std::int64_t sar1 =
        Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 701 UNION ALL SELECT SAR1 FROM "
              "DbSysA.SYS_VD_A WHERE NED = 701")
            .AsLargeInt();
    const std::int64_t sar2 =
        Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 701 UNION ALL SELECT SAR2 FROM "
              "DbSysA.SYS_VD_A WHERE NED = 701")
            .AsLargeInt();
    std::int64_t rev1 = 0, rev2 = 0;
    // The reversal gives back the keys of the new document in rev1 and rev2; the test needs only
    // its effect.
    ASSERT_TRUE(Ws().Proxy().MakeStorno("", 701, sar1, sar2, rev1, rev2));
    // Reversing takes the number off the production rows. That is why the order can't be found for
    // printing any more and why all five pieces are back in the stock.
    EXPECT_EQ(Number("SELECT count(*) FROM DBProd.Prod_Kurs WHERE TovNum IS NOT NULL"), 0);
    EXPECT_FALSE(PrintLoadingOrder(701, "1"));
    ASSERT_TRUE(f->LoadStock());
    EXPECT_EQ(f->NalTb.RecordCount(), 5);
}

TEST_P(LoadingOrder, TheFiltersAreBoundValues) {
    auto f = Loaded();
    // The two filters work together: the city of Z1 with the number Z2 gives nothing. An empty
    // field doesn't filter. A lone "%" is matched as a character and finds no city, where a
    // wildcard would have let all five rows through, and the text with a quote is just a city name
    // that doesn't exist.
    const struct {
        const char *City, *Order;
        int Rows;
    } cases[] = {{"гр. Пловдив", "", 3}, {"варна", "", 1},       {"гр. Пловдив", "Z2", 0},
                 {"%", "", 0},           {"' OR 1=1 --", "", 0}, {"", "Z3", 1}};
    for (const auto& c : cases) {
        f->FiltCity.SetText(c.City);
        f->FiltZNum.SetText(c.Order);
        f->RebuildGrid();
        EXPECT_EQ(f->NalTb.RecordCount(), c.Rows) << c.City << " " << c.Order;
    }
}

TEST_P(LoadingOrder, APieceOfTwoMovesAloneAndAnInvoicedOneIsProtected) {
    Receive("D-1.004", 1); // two of the same piece now
    // The row gets its numbers straight in the database and before the load, because the form
    // reads a piece's state when it loads the stock.
    Exec("UPDATE DBProd.Prod_Kurs SET FaktNom = 'F-9', TovNum = '7' WHERE MatId = 'D-2.005'");
    auto f = Loaded();
    ASSERT_TRUE(f->NalTb.Locate("An2", {data::Value("D-1.004")}));
    EXPECT_DOUBLE_EQ(f->NalTb.FieldByName("NalKol").AsFloat(), 2);
    // SetMark works on the current row, so each mark here is preceded by a Locate.
    ASSERT_TRUE(f->SetMark(true));
    f->IncludeBtnClick();
    // A second receipt of the same code makes one row of quantity 2, not two rows. Including it
    // moves one unit: 2 becomes 1 in the stock, the mark is taken off and SaveTB gets one row.
    EXPECT_EQ(driver_.LastMessage(), "Редът съдържа 2 броя; преместен е един.");
    ASSERT_TRUE(f->NalTb.Locate("An2", {data::Value("D-1.004")}));
    EXPECT_DOUBLE_EQ(f->NalTb.FieldByName("NalKol").AsFloat(), 1);
    EXPECT_EQ(f->NalTb.FieldByName("ScanFl").AsInteger(), 0);
    EXPECT_EQ(f->SaveTB.RecordCount(), 1);

    ASSERT_TRUE(f->NalTb.Locate("An2", {data::Value("D-2.005")}));
    // An invoiced piece still shows in the grid, but it can't be marked until its status is
    // cleared.
    EXPECT_EQ(f->NalTb.FieldByName("RowType").AsInteger(), kPieceInvoiced);
    EXPECT_FALSE(f->SetMark(true));
    // The menu's items are enabled as it opens, so the event is raised by hand before the item is
    // looked at.
    f->GridMenu.OnPopup(f->GridMenu);
    EXPECT_TRUE(f->ClearStatusItem.Enabled());
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    ASSERT_TRUE(f->ClearStatus()) << driver_.LastMessage();
    EXPECT_EQ(driver_.LastMessage(), "Изтриването завърши успешно!");
    // Both numbers must be gone, the invoice's and the loading order's. The same row can then be
    // marked without another load.
    EXPECT_EQ(Number("SELECT count(*) FROM DBProd.Prod_Kurs WHERE MatId = 'D-2.005' AND FaktNom "
                     "IS NULL AND TovNum IS NULL"),
              1);
    EXPECT_TRUE(f->SetMark(true));
}

TEST_P(LoadingOrder, CtrlFFindsAValueInTheColumnAndF3TheNext) {
    auto f = Loaded();
    f->DBGrid.SetSelectedIndex(9); // "Клиент № - Наименование"
    std::string caption;
    // The star takes whichever dialog opens next. The text is typed in small letters on purpose:
    // it must find "15 - Мебели Пловдив" whatever the case.
    driver_.OnModal("*", [&](ui::Form& box) {
        caption = box.Caption();
        auto& input = dynamic_cast<ui::TInputForm&>(box);
        input.Value.SetText("15 - мебели");
        box.SetModalResult(ui::mrOk);
    });
    ASSERT_TRUE(f->SearchColumn());
    EXPECT_EQ(caption, "Търсене в колона: Клиент № - Наименование");
    const std::string first = f->NalTb.FieldByName("An2").AsString();
    EXPECT_EQ(f->NalTb.FieldByName("CustId").AsString(), "15");
    // SearchNext uses the last text and column again without asking. Three rows match:
    // SearchColumn finds the first, two calls the others, and the next returns false instead of
    // starting again from the top.
    ASSERT_TRUE(f->SearchNext());
    EXPECT_NE(f->NalTb.FieldByName("An2").AsString(), first);
    EXPECT_TRUE(f->SearchNext());
    EXPECT_FALSE(f->SearchNext()); // the three pieces of customer 15 found; the cursor stays
    EXPECT_EQ(f->NalTb.FieldByName("CustId").AsString(), "15");
}

TEST_P(LoadingOrder, F1LoadsAndLeavingAChangedWarehouseReloads) {
    auto f = Open();
    f->SkladExit(); // the default warehouse left as it was reads nothing
    EXPECT_FALSE(f->NalTb.Active());
    driver_.PressKey(*f, ui::VK_F1);
    ASSERT_TRUE(f->NalTb.Active());
    EXPECT_EQ(f->NalTb.RecordCount(), 5);
    // Leaving the field reads the stock only if the warehouse has changed since the last load, so
    // this call gives neither a load nor a message.
    f->SkladExit();
    EXPECT_TRUE(driver_.Messages().empty());
    f->Sklad.SetText("999");
    f->SkladExit();
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв склад в картотеката!");
    EXPECT_EQ(f->NalTb.RecordCount(), 5); // a failed load leaves the grid as it was
}

TEST_P(LoadingOrder, ACustomerWithBranchesWaitsForTheBranch) {
    auto f = Loaded();
    // An unknown customer is refused before anything else in the form changes.
    f->DeliveryCust.SetText("99");
    EXPECT_FALSE(f->DeliveryCustExit());
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката на контрагентите!");
    f->DeliveryCust.SetText("17");
    ASSERT_TRUE(f->DeliveryCustExit());
    // Once a customer with branches is accepted, the field is locked and the branch field's tag
    // goes from 0 to 10, the sign that a branch is still expected.
    EXPECT_TRUE(f->DeliveryCust.ReadOnly());
    EXPECT_EQ(f->BranchID.Tag(), 10);
    EXPECT_EQ(f->CustID.Text(), "17");
    f->BranchID.SetText("5");
    EXPECT_FALSE(f->BranchIDExit());
    EXPECT_EQ(driver_.LastMessage(), "Липсва в картотеката!");
    // A valid branch puts its own city into the city filter and loads the stock at once. Only
    // D-2.005 is both for customer 17 and for that city.
    f->BranchID.SetText("2");
    ASSERT_TRUE(f->BranchIDExit());
    EXPECT_EQ(f->BranchName.Caption(), "Склад Люлин");
    EXPECT_EQ(f->FiltCity.Text(), "гр. София");
    EXPECT_EQ(f->NalTb.RecordCount(), 1);
}

TEST_P(LoadingOrder, AWarehouseTypedOverTheDefaultIsCheckedOnTheFirstLeave) {
    auto f = Open();
    // Nothing has been loaded yet, so the typed value has to be compared with the default one that
    // FormShow put in. If it were compared only with the last load, this first change would be
    // missed.
    f->Sklad.SetText("999");
    f->SkladExit();
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв склад в картотеката!");
    EXPECT_FALSE(f->NalTb.Active());
}

TEST_P(LoadingOrder, WrongInputIsRefusedAndNothingIsPosted) {
    auto f = Open();
    f->Sklad.SetText("999");
    EXPECT_FALSE(f->LoadStock());
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв склад в картотеката!");
    // The warehouse is put right first, so the date is the only wrong input left. It has a valid
    // form but names a day that February doesn't have.
    f->Sklad.SetText("300");
    f->NalDate.SetText("31.02.2026");
    EXPECT_FALSE(f->LoadStock());
    EXPECT_EQ(driver_.LastMessage(), "Невалидна дата!");
    EXPECT_FALSE(f->SaveBtnClick());
    EXPECT_EQ(driver_.LastMessage(), "Няма маркирани изделия!");
    EXPECT_EQ(Count("1 = 1"), 0);
}

// The footer's figure under the level's column, its group separators dropped.
double FooterFigure(const ui::DBGrid& grid, const std::string& field) {
    const auto shown = grid.ShownColumns();
    // The footer is asked for by the column's place among the shown columns, so the field's name
    // is first turned into that index.
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].FieldName == field) {
            std::string text;
            // Keeps digits, the minus and the decimal sign, with a comma turned into a dot: "1
            // 234,50" becomes "1234.50".
            for (const char c : grid.FooterText(static_cast<int>(i)))
                if (c == '-' || c == '.' || c == ',' || (c >= '0' && c <= '9'))
                    text += c == ',' ? '.' : c;
            return core::TryStrToFloat(text).value_or(-1);
        }
    // Gives -1 for a column that isn't shown, as for a text that isn't a number, so a missing
    // footer can't pass for a real total in these tests.
    return -1;
}

TEST_P(LoadingOrder, TheAnalysisFiltersTheCustomersByTheSelectedCities) {
    auto f = std::make_unique<TInteraktiv_Vuskel_frm>(nullptr);
    f->SetTitl("Анализ на наличността на готовата продукция");
    f->FormShow();
    f->BitBtnSprClick();
    ASSERT_EQ(f->Level().RecordCount(), 3) << driver_.LastMessage();
    EXPECT_EQ(f->Label9.Caption(), "Справка по Градове");
    std::string cities;
    // Grid rows are selected by numbers from 1, hence r + 1, and Ctrl adds to the selection
    // instead of replacing it. The names are collected in grid order, each with a comma after it,
    // because the filter's caption is built the same way.
    for (int r = 0; r < f->DBGrid1.RowCount(); ++r) {
        const std::string city = f->DBGrid1.FieldTextAt(r, "Sity");
        if (city == "ГР. ПЛОВДИВ" || city == "ГР. ВАРНА") {
            f->DBGrid1.UserSelectRow(r + 1, ui::ssCtrl);
            cities += city + ",";
        }
    }
    f->DBGrid1ClickCell();
    EXPECT_EQ(f->LFil.Caption(), "Град: " + cities);
    // Index 1 is the customers' level. With Sofia not selected, customer 17 drops out and 15 and
    // 16 stay, with 3 + 1 = 4 pieces.
    f->RGVid.SetItemIndex(1);
    f->BitBtnSprClick();
    ASSERT_EQ(f->Level().RecordCount(), 2);
    double qty = 0, sum = 0;
    for (int r = 0; r < f->DBGrid1.RowCount(); ++r) {
        EXPECT_NE(f->DBGrid1.FieldTextAt(r, "ID_Klient"), "17");
        qty += core::TryStrToFloat(f->DBGrid1.FieldTextAt(r, "Nalicnost")).value_or(0);
    }
    for (f->Level().First(); !f->Level().Eof(); f->Level().Next())
        sum += f->Level().FieldByName("Suma").AsFloat();
    EXPECT_DOUBLE_EQ(qty, 4);
    EXPECT_DOUBLE_EQ(FooterFigure(f->DBGrid1, "Nalicnost"), qty);
    EXPECT_DOUBLE_EQ(FooterFigure(f->DBGrid1, "Suma"), sum);
    // Back: the cities again; the warehouse left unchanged reads nothing again.
    f->SBBackClick();
    EXPECT_EQ(f->Level().RecordCount(), 3);
    f->Sklad.OnEnter(f->Sklad);
    f->Sklad.OnExit(f->Sklad);
    // Two runs of the report and the step back have needed one reading of the stock; the levels
    // are worked out from it.
    EXPECT_EQ(f->Fills(), 1);
    f->Sklad.SetText("999");
    f->Sklad.OnExit(f->Sklad);
    EXPECT_EQ(driver_.LastMessage(), "Няма такъв склад в картотеката!");
    // The try with the unknown warehouse counts as a fill too, although it ends in a message.
    EXPECT_EQ(f->Fills(), 2);
}

TEST_P(LoadingOrder, ThePieceShowsItsRecipeAndItsNeeds) {
    auto f = Loaded();
    // Moving the cursor is enough to show the recipe and its needs; no button is pressed.
    ASSERT_TRUE(f->NalTb.Locate("An2", {data::Value("D-1.001")}));
    EXPECT_EQ(f->RecNum.Caption(), "Код рецепта: R1  Диван класик");
    EXPECT_EQ(f->RecDsc.Caption(), "Описание : Дамаска по избор");
    ASSERT_TRUE(f->MT_Damas.Active());
    ASSERT_EQ(f->MT_Damas.RecordCount(), 1);
    EXPECT_EQ(f->MT_Damas.FieldByName("NEEDID").AsString(), "F-8");
    EXPECT_DOUBLE_EQ(f->MT_Damas.FieldByName("obKol").AsFloat(), 2.5);
    // The fabric F-8 was never received, so its quantity in stock is zero and not empty.
    EXPECT_DOUBLE_EQ(f->MT_Damas.FieldByName("Nalkol").AsFloat(), 0);
    EXPECT_EQ(f->MT_Damas.FieldByName("Mrka").AsString(), "м");
    EXPECT_EQ(f->MT_Damas.FieldDefs()[4].DisplayLabel, "Необходимо кол-во");
    // A piece in the loading order shows it there too.
    f->SetMark(true);
    f->IncludeBtnClick();
    // The needs are closed first, so that the row counted below can come only from entering the
    // lower grid.
    f->MT_Damas.Close();
    f->SaveTB.First();
    f->SaveGrid.OnEnter(f->SaveGrid);
    EXPECT_EQ(f->MT_Damas.RecordCount(), 1);
}

TEST_P(LoadingOrder, ASecondClickOnAHeaderSortsDescending) {
    auto f = Loaded();
    const int code = 0; // "Код на изделието"
    // The first click sorts ascending, the second descending and a third ascending again. D-1.001
    // and D-2.005 are the lowest and the highest code, so the first row shows the direction.
    f->DBGrid.UserClickTitle(code);
    f->NalTb.First();
    EXPECT_EQ(f->NalTb.FieldByName("An2").AsString(), "D-1.001");
    f->DBGrid.UserClickTitle(code);
    ASSERT_EQ(f->DBGrid.SortIndicators().size(), 1u);
    EXPECT_TRUE(f->DBGrid.SortIndicators()[0].Descending);
    f->NalTb.First();
    EXPECT_EQ(f->NalTb.FieldByName("An2").AsString(), "D-2.005");
    f->DBGrid.UserClickTitle(code);
    f->NalTb.First();
    EXPECT_EQ(f->NalTb.FieldByName("An2").AsString(), "D-1.001");
}

TEST_P(LoadingOrder, F10InTheOrderNumberOffersTheOpenLoadingOrders) {
    auto f = Loaded();
    TakeOrder(*f);
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f->SaveBtnClick()) << driver_.LastMessage();
    const std::string number = f->TovNom.Text();
    // The field is emptied so that the number in it afterwards must come from the list.
    f->TovNom.SetText("");
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "TovNum", offered, data::Value(number));
    ASSERT_TRUE(f->TovNomHelp());
    EXPECT_EQ(offered, std::vector<std::string>{number});
    EXPECT_EQ(f->TovNom.Text(), number);
    // Once its pieces are on a waybill the order is no longer open.
    Exec("UPDATE DBProd.Prod_Kurs SET ScanDoc = 'W1' WHERE TovNum = '" + number + "'");
    // Emptied so that the first list's number can't be taken for an offer of the second one.
    offered.clear();
    testkit::AnswerPickList(driver_, "TovNum", offered);
    EXPECT_FALSE(f->TovNomHelp());
    EXPECT_TRUE(offered.empty());
}

TEST_P(LoadingOrder, ThePieceLeadsToItsCustomerOrder) {
    Exec("UPDATE DBSys.F_Zaiavki SET Sar1 = 41, Sar2 = 42 WHERE NDoc = 'Z1'");
    documents::PostedDocument doc;
    ASSERT_TRUE(FindCustomerOrder("Z1", doc));
    EXPECT_EQ(doc.Ned, 610);
    EXPECT_EQ(doc.Number, "Z1");
    EXPECT_EQ(doc.DateText, "01.07.2026");
    EXPECT_EQ(doc.Sar1, 41);
    EXPECT_EQ(doc.Sar2, 42);
    EXPECT_FALSE(FindCustomerOrder("Z9", doc));
    auto f = Loaded();
    ASSERT_TRUE(f->NalTb.Locate("An2", {data::Value("D-2.005")}));
    // The order is deleted after the load, so the piece is still in the grid with its number Z3.
    // Printing looks the order up at that moment and has to report that it is gone.
    Exec("DELETE FROM DBSys.F_Zaiavki WHERE NDoc = 'Z3'");
    EXPECT_FALSE(f->PrintPieceOrder());
    EXPECT_EQ(driver_.LastMessage(), "Заявка № Z3 не е намерена!");
}

TEST_P(LoadingOrder, TheGridIsCopiedAndExportedAsItShows) {
    auto f = Loaded();
    ASSERT_TRUE(f->NalTb.Locate("An2", {data::Value("D-1.001")}));
    f->CopySelection();
    const std::string copied = ui::ClipboardText();
    // The copy is tab-separated in the order of the columns: code, mark (0, not marked), name,
    // quantity. Only the start of the text is compared.
    EXPECT_EQ(copied.rfind("D-1.001\t0\tДиван ляв\t1", 0), 0u) << copied;
    // The mode is part of the file's name, so the two runs of this test don't write over each
    // other's workbook.
    const std::string path = testing::TempDir() + "finished-stock-" +
                             std::to_string(static_cast<int>(GetParam())) + ".xlsx";
    driver_.OnSaveFile([&](const ui::SaveFileRequest&) {
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
    });
    ASSERT_TRUE(f->ExportBtnClick()) << driver_.LastMessage();
    // The workbook is a ZIP archive, so it is read as bytes with no line-end conversion and its
    // parts are then taken out by name.
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto book = testkit::ZipEntry(file, "xl/workbook.xml");
    ASSERT_TRUE(book.has_value());
    EXPECT_NE(book->find("name=\"Pelva\""), std::string::npos);
    const auto strings = testkit::ZipEntry(file, "xl/sharedStrings.xml");
    ASSERT_TRUE(strings.has_value());
    // Besides two column titles, a piece from another row than the current one is looked for,
    // which shows that the export covers the whole grid.
    for (const char* text : {"Код на изделието", "Дата за експедиция", "D-2.005"})
        EXPECT_NE(strings->find(text), std::string::npos) << text;
}

TEST_P(LoadingOrder, TheProductLevelListsThePiecesAndTheRecipeOfOne) {
    auto f = std::make_unique<TInteraktiv_Vuskel_frm>(nullptr);
    f->SetTitl("Анализ на наличността на готовата продукция");
    f->FormShow();
    f->BitBtnSprClick();
    EXPECT_FALSE(f->Panel11.Visible());
    for (int r = 0; r < f->DBGrid1.RowCount(); ++r)
        if (f->DBGrid1.FieldTextAt(r, "Sity") == "ГР. ПЛОВДИВ")
            f->DBGrid1.UserSelectRow(r + 1);
    f->DBGrid1ClickCell();
    // Index 2 is the products' level. It still keeps to the chosen city, which has sofas and
    // armchairs, so two rows.
    f->RGVid.SetItemIndex(2);
    f->BitBtnSprClick();
    EXPECT_TRUE(f->Panel11.Visible());
    ASSERT_EQ(f->Level().RecordCount(), 2) << driver_.LastMessage();
    for (int r = 0; r < f->DBGrid1.RowCount(); ++r)
        if (f->DBGrid1.FieldTextAt(r, "Id_mat") == "D-1")
            f->DBGrid1.UserSelectRow(r + 1);
    f->DBGrid1ClickCell();
    // The sofas of the city only: D-1.004 goes to Varna.
    ASSERT_EQ(f->Detail().RecordCount(), 2);
    std::vector<std::string> pieces;
    for (f->Detail().First(); !f->Detail().Eof(); f->Detail().Next())
        pieces.push_back(f->Detail().FieldByName("Id_mat").AsString());
    EXPECT_EQ(pieces, (std::vector<std::string>{"D-1.001", "D-1.002"}));
    f->Detail().First();
    EXPECT_EQ(f->Detail().FieldByName("Damas").AsString(), "R1");
    f->ShowDetailRecipe();
    EXPECT_EQ(f->RecNum.Caption(), "Код рецепта: R1");
    EXPECT_EQ(f->RecName.Caption(), "Диван класик");
    // Needs() is a null pointer while no recipe is shown, so it is checked before use here and
    // expected to be null after the step back.
    ASSERT_NE(f->Needs(), nullptr);
    ASSERT_EQ(f->Needs()->RecordCount(), 1);
    EXPECT_EQ(f->Needs()->FieldByName("NEEDID").AsString(), "F-8");
    // Back to the cities: no pieces, no recipe.
    f->SBBackClick();
    EXPECT_FALSE(f->Panel11.Visible());
    EXPECT_EQ(f->Needs(), nullptr);
}

// A TEST_P body runs only for the parameters it is instantiated with; this line gives the fixture
// its two modes.
PELVA_BOTH_MODES(LoadingOrder);

} // namespace finished_stock_test
} // namespace custom
