// The packing by customer order on both roads: the window opened from the menu loads order 40,
// packs its lines in the ordinary mode and saves the list; in reel packing the reels are
// scanned and refused as the rules say, the pallet takes its production date and barcodes, the
// list is saved, reloaded with its pallets and printed, and its number is not stored twice.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/TFormHelp.h"
#include "documents/DocumentKinds.h"
#include "documents/PostedDocuments.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Application.h"
#include "reporting/TPreview_form.h"
#include "reports/trade/orders/PackingListPick.h"
#include "testing/CustomerOrders.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowMessages.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"
#include "testing/StockMovements.h"
#include "testing/TypedWorkCases.h"
#include "testing/WorkYear.h"
#include "warehouse/packaging/TFillPack_Frm.h"
#include "warehouse/packaging/TPacket_Frm.h"
#include "warehouse/packaging/TScanPackMats_Frm.h"

namespace warehouse {
namespace packing_window_test {

using Texts = std::vector<std::string>;

// Fixture for the packing tests. Each test queues answers with driver_.OnModal before the call
// that opens the dialog, because that call returns only once the dialog has closed. An answer is
// matched by the form's name and not only by its place in the queue: a MessageForm answer may be
// queued ahead of the FillPack_Frm answers and still wait for its own box. The tests then read the
// window's ZTB (what is left of the order), PackTB (packed rows) and PaletiCDS (pallets), and
// lastly the stored records.
class PackingWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        auto& s = testkit::UseWorkYear({.Year = 2024, .CurrencyAmounts = false});
        s.Nastr_1_703_788_788 = 5;
        s.FirmData["f_textalt"] = "Pelva Ltd";
        s.FirmData["faddr_textgb"] = "Sofia, 1 Vitosha blvd";
        // Noon on 5 October 2024 lies inside the DDS_Period row added below and after the order of
        // 1 October, so the order and the stock movements come before the packing.
        driver_.Clock().Set(core::EncodeDateTime(2024, 10, 5, 12, 0, 0));
        // The rows differ just where a test needs it. 100 and 200 are plain goods and ABC is the
        // product ordered in reels. Of its reels, 3071 can be packed, 3072 is blocked by FlStop =
        // 1 and 3074 never gets stock. XYZ.4A5R3073 carries the same AltNum 12345678 but belongs
        // to another material, so a scan of it has to be refused although the item number fits.
        Exec(
            "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('11', 'Готова продукция');"
            "INSERT OR REPLACE INTO DBSys.DDS_Period VALUES (2024, 10, '2024-10-01', "
            "'2024-10-31');"
            "INSERT OR REPLACE INTO DBKart.Strana (Id, Text_Text, Eng_Text) VALUES ('DE', "
            "'Германия', 'GERMANY');"
            "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Strana) VALUES ('55', "
            "'Клиент ООД', 'DE');"
            "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text, Weight, \"Size\") "
            "VALUES ('1', 'брой', 'бр', 25, '120x80x100');"
            "INSERT INTO DBKart.Mat (Id, Text_Text, Text_AltText, Partida, FirstMr, \"SIZE\", "
            "MEOpak, Cena, GarPer, AltNum, FlStop, Smetka) VALUES"
            " ('100', 'Кашон', '', '', '1', '', '', '', '', '', 0, '304'),"
            " ('200', 'Плик', '', '', '1', '', '', '', '', '', 0, '304'),"
            " ('ABC', 'Фолио', 'Foil', '1124', '1', '300', '1000', '76', '180', '', 0, '304'),"
            " ('ABC.4A5R3071', 'Фолио', 'Foil', '1124', '1', '', '', '', '', '12345678', 0, '304'),"
            " ('ABC.4A5R3072', 'Фолио', 'Foil', '1124', '1', '', '', '', '', '12345678', 1, '304'),"
            " ('ABC.4A5R3074', 'Фолио', 'Foil', '1124', '1', '', '', '', '', '12345678', 0, '304'),"
            " ('XYZ.4A5R3073', 'Друго', '', '', '1', '', '', '', '', '12345678', 0, '304');");
        // This value comes back in brackets under the firm's f_textalt in each pallet's Vendor
        // text: "Pelva Ltd", a line break, "(V77)".
        testkit::SetFirmSetting(Server(), 4, 802, 900, 4, "V77");
        RegisterPackingWindow();
    }
    void TearDown() override { DocumentWindowModes::TearDown(); }
    // Stores order 40 of client 55 with the given lines and gives it the customer's own number.
    // PPC_Nom is split at the exclamation mark: 123456!2 shows as 0000123456 in CustOrder and as
    // 02 in PMICallOff.
    void Order(const std::vector<testkit::OrderLineSpec>& lines) {
        testkit::StoreCustomerOrder(Server(), "40", "55", core::EncodeDate(2024, 10, 1), lines);
        Exec("UPDATE DBSys.F_Zaiavki SET PPC_Nom = '123456!2' WHERE NDoc = '40'");
    }
    // The window as the menu opens it (1/703/615).
    TPacket_Frm& Open() {
        // The form is reached through the feature table and the registry, not constructed here, so
        // a test also fails when the table row and the registration made in SetUp no longer lead
        // to each other.
        const features::FeatureRow* row = features::FeatureTable::Builtin().Find(1, 703, 615);
        EXPECT_NE(row, nullptr);
        features::FeatureCall call;
        call.Menu1 = 1;
        call.Menu2 = 703;
        call.Feature = 615;
        ui::Form& f = (*features::FindFeatureForm(row->Target))(main_.get(), call);
        EXPECT_TRUE(f.Visible());
        // The cast to a reference throws std::bad_cast if the menu row leads to another kind of
        // form, so no test goes on with the wrong window.
        return dynamic_cast<TPacket_Frm&>(f);
    }
    // Setting the text of Znum does not load the order by itself; the exit handler does, so it is
    // called by hand. The date is filled in first. Calling this again on the same window replaces
    // the lines and does not add them a second time.
    void LoadOrder(TPacket_Frm& f) {
        f.SchDate.SetText("05.10.2024");
        f.Znum.SetText("40");
        f.ZnumExit();
    }
    // Gives one string for each row, the three fields parted by spaces, so a whole table compares
    // with one literal. It walks the table and leaves the cursor past the last row, so a caller
    // that reads or edits a field afterwards has to position the table again.
    static Texts Lines(data::DataSet& t, const char* a, const char* b, const char* c) {
        Texts out;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(t.FieldByName(a).AsString() + " " + t.FieldByName(b).AsString() + " " +
                          t.FieldByName(c).AsString());
        return out;
    }
    void OkBox() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // Queues the answers for a save that succeeds: the number dialog is confirmed and the question
    // after it is declined. Call it before SaveBtnClick, and only when the save is expected to
    // pass its checks, because a refused save would leave both answers in the queue.
    void AfterSave() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    }
    // Rows of the stored list: kind and number of values.
    Texts StoredKinds() {
        // An entry such as "21:34" is a record of kind 21 with 34 values. The tests show 20 as the
        // header, 22 as an ordinary packed row, 30 as a packed reel, 21 as a pallet and 31 as a
        // packaging material. Comparing the counts as well makes a field added to or dropped from
        // a record show up.
        Texts out;
        for (const auto& r : testkit::LastStoredRows(*Server().OpenFirm(), 615))
            out.push_back(std::to_string(r.TipRec) + ":" + std::to_string(r.Values.size()));
        return out;
    }
    std::string Stored(const std::string& sql) { return Value(sql).AsString(); }
    // Reel packing of order 40 (4 reels of ABC for customer item 12345678), pallets of at most
    // `maxKol` reels; reels 3071, 3075 and 3076 in stock on 611 in warehouse 11.
    TPacket_Frm& ReelWindow(const std::string& maxKol = "10") {
        // This setting turns reel packing on (DunovartaFL). It is stored before Open so that the
        // window comes up in that mode.
        testkit::SetFirmSetting(Server(), 1, 703, 615, 100, "True");
        // The work in progress is kept by warehouse and reel.
        Exec("UPDATE DBPelva.MS SET MS_Levels = 2 WHERE Ms_id IN ('611', '302');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Partida, FirstMr, AltNum, FlStop) VALUES"
             " ('ABC.4A5R3075', 'Фолио', '1124', '1', '12345678', 0),"
             " ('ABC.4A4R3076', 'Фолио', '1124', '1', '12345678', 0);");
        // One line of four reels of ABC from warehouse 11. The tests count down from this 4: one
        // scanned reel leaves Kol1 at 3, two leave it at 2.
        Order({{"11", "ABC", "304", 4, 10, "1", "1"}});
        // Replaces the order's quantity row with one that names the customer's item. The window
        // shows that number in D3, and it equals the AltNum of the reels and the item part of the
        // scanned code.
        Exec("DELETE FROM DBSys.ZaiaveniKol WHERE NDoc = '40';"
             "INSERT INTO DBSys.ZaiaveniKol (God, Mes, Cust, NDoc, Skl, Sm, St, ZKol, CuItemId) "
             "VALUES (2024, 10, '55', '40', '11', '304', 'ABC', 4, '12345678')");
        // Each reel gets one piece worth 10 on 611/11/reel. That 10 is the cost the packed row
        // later shows in Suma. Reel 3074 is left out on purpose, so its scan finds nothing in
        // stock.
        for (const char* reel : {"ABC.4A5R3071", "ABC.4A5R3075", "ABC.4A4R3076"}) {
            std::string why;
            EXPECT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"611", "11", reel},
                                                   {"401", "", ""}, 10, 1, "01.10.2024", &why))
                << why;
        }
        TPacket_Frm& f = Open();
        // The pallet limit, the pallet count and the finished goods warehouse are filled in before
        // the order is loaded, so the window is ready for a scan when this returns.
        f.MaxKol.SetText(maxKol);
        f.MaxKolExit();
        f.PalCount.SetText("1");
        f.SkladGP.SetText("11");
        LoadOrder(f);
        return f;
    }
    // Scans the reel onto pallet 1 and leaves the dialog.
    void ScanOnto(TPacket_Frm& f, const std::string& batch) {
        // The scanned text is 240, the customer item 12345678, 10 and then the batch. This handler
        // presses no button: leaving the Partida field takes the reel and ends the dialog.
        // PackBtnClick then opens the dialog again for the next reel, and the second handler
        // leaves it through BreakBtn.
        driver_.OnModal("FillPack_Frm", [batch](ui::Form& w) {
            auto& d = dynamic_cast<TFillPack_Frm&>(w);
            d.MrPack.SetItemIndex(0);
            d.PackNum.SetText("1");
            d.Partida.SetText("2401234567810" + batch);
            d.PartidaExit();
        });
        driver_.OnModal("FillPack_Frm", [this](ui::Form& w) {
            driver_.Click(dynamic_cast<TFillPack_Frm&>(w).BreakBtn);
        });
        // The pick with ssCtrl works on top of what is already selected, so the selection is
        // emptied first and row 1 alone is packed, however often this is called.
        f.ZGrd.ClearSelection();
        f.ZGrd.UserSelectRow(1, ui::ssCtrl);
        f.PackBtnClick();
    }
    // Looks through every message so far, for the cases where the one expected need not be the
    // last. The text has to match in full.
    bool Shown(const std::string& text) const {
        for (const auto& m : driver_.Messages())
            if (m.Text == text)
                return true;
        return false;
    }
};

TEST_P(PackingWindow, AnOrderIsPackedAndTheListSaved) {
    Order({{"11", "100", "304", 5, 3, "1", "3"}, {"11", "200", "304", 2, 1, "1", "4"}});
    TPacket_Frm& f = Open();
    EXPECT_EQ(f.Tag(), 615);
    EXPECT_FALSE(f.MaxKol.Visible());

    // Nothing packed: the save is refused and the window stays.
    OkBox();
    // The OK answer is queued first, as the refusal is a modal box and this call would otherwise
    // wait on it.
    f.SaveBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Попълнете необходимите полетата!!!");

    // An unknown order.
    f.Znum.SetText("99");
    OkBox();
    f.ZnumExit();
    EXPECT_EQ(driver_.LastMessage(), "Не съществува документ с номер : 99");

    LoadOrder(f);
    // MSI keeps the order's own line numbers, here 3 and 4, so a row's place in the grid and its
    // number differ. The message about an exhausted line further down names 3, not 1.
    EXPECT_EQ(Lines(*f.ZTB, "Mat_Usl", "MSI", "Kol1"), (Texts{"100 3 5", "200 4 2"}));
    EXPECT_EQ(f.CustOrder.Caption(), "0000123456");
    EXPECT_EQ(f.PMICallOff, "02");
    // The address ends with the country in English, found through the client's Strana DE and its
    // Eng_Text. The text ", GERMANY" is nine characters long, hence the 9.
    EXPECT_EQ(f.CustAddr.substr(f.CustAddr.size() - 9), ", GERMANY");

    // Line 3 packed whole in one dialog.
    driver_.OnModal("FillPack_Frm", [this](ui::Form& w) {
        // ZKol is what is still open on the line. It starts at the ordered 5.000 and falls to
        // 0.000 as soon as 5 is typed into PackKol, before OK is pressed.
        auto& d = dynamic_cast<TFillPack_Frm&>(w);
        EXPECT_EQ(d.ZKol.Text(), "5.000");
        d.MrPack.SetItemIndex(0);
        d.PackNum.SetText("1");
        // The batch is typed as it is.
        d.Partida.SetText("L1");
        d.PartidaExit();
        EXPECT_EQ(d.Partida.Text(), "L1");
        d.PackKol.SetText("5");
        d.PackKolExit();
        EXPECT_EQ(d.ZKol.Text(), "0.000");
        driver_.Click(d.OKBtn);
    });
    f.ZTB->First();
    f.ZGrd.UserSelectRow(1, ui::ssCtrl);
    f.PackBtnClick();
    EXPECT_EQ(Lines(*f.PackTB, "Mat_Usl", "Kol1", "D4"), (Texts{"100 5 1"}));
    EXPECT_EQ(f.PackTB->FieldByName("NoPart").AsString(), "L1");
    EXPECT_EQ(Lines(*f.ZTB, "Mat_Usl", "MSI", "Kol1"), (Texts{"100 3 0", "200 4 2"}));

    // Nothing is left of line 3: it is skipped with its message.
    f.ZTB->First();
    // No dialog answer is queued here: a line with Kol1 at 0 gets its message and the packing
    // dialog does not open. The message itself needs no answer either.
    f.ZGrd.UserSelectRow(1, ui::ssCtrl);
    f.PackBtnClick();
    EXPECT_EQ(driver_.LastMessage(),
              "Количеството по позиция № 3 - 100\n\r                вече е изчерпано!!!");
    EXPECT_EQ(f.PackTB->RecordCount(), 1);

    AfterSave();
    f.SaveBtnClick();
    // The pallet the packed row went onto is stored with it.
    EXPECT_EQ(StoredKinds(), (Texts{"20:25", "22:8", "21:34"}));
    const std::string number = Stored("SELECT NDoc FROM DBSys.F_PackList WHERE ZNum = '40'");
    EXPECT_FALSE(number.empty());
    EXPECT_EQ(Stored("SELECT Cust FROM DBSys.F_PackList WHERE ZNum = '40'"), "55");
    // The request for the next empty document is carried out by the message loop, not inside the
    // save, so the loop has to run before Opened is read.
    driver_.ProcessMessages();
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 703, 615}}));
    // An ordinary list posts nothing.
    EXPECT_TRUE(testkit::LastStoredPostings(*Server().OpenFirm(), 615).empty());
}

TEST_P(PackingWindow, ReelsAreScannedOntoPalletsSavedReloadedAndPrinted) {
    TPacket_Frm& f = ReelWindow();
    ASSERT_TRUE(f.DunovartaFL);
    EXPECT_EQ(f.ScanedBB.Caption(), "Сканирани бобини:");
    // ReelWindow has loaded the order already. The second load must leave one line, not two.
    LoadOrder(f);
    EXPECT_EQ(Lines(*f.ZTB, "Mat_Usl", "D3", "MSmetka"), (Texts{"ABC 12345678 None / Няма"}));

    // The first reel is taken; the same reel again, a reel of another material, a blocked reel
    // and a reel without stock are refused and the dialog stays.
    const std::string scan = "24012345678104A5R307";
    driver_.OnModal("FillPack_Frm", [&](ui::Form& w) {
        auto& d = dynamic_cast<TFillPack_Frm&>(w);
        d.MrPack.SetItemIndex(0);
        d.PackNum.SetText("1");
        d.Partida.SetText(scan + "1");
        d.PartidaExit();
    });
    driver_.OnModal("FillPack_Frm", [&](ui::Form& w) {
        auto& d = dynamic_cast<TFillPack_Frm&>(w);
        // Beeps are counted from here, so that sounds made earlier in the test do not matter; the
        // repeated scan must add exactly three.
        const int beeps = driver_.Beeps();
        d.Partida.SetText(scan + "1");
        d.PartidaExit();
        EXPECT_EQ(driver_.LastMessage(), "ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! "
                                         "\r\nAртикул: ABC.4A5R3071 вече е маркиран!");
        EXPECT_EQ(driver_.Beeps(), beeps + 3);
        // A refused reel also clears the field, so the next scan starts from an empty box and is
        // not added to the old code.
        EXPECT_EQ(d.Partida.Text(), "");
        d.Partida.SetText(scan + "3");
        d.PartidaExit();
        EXPECT_EQ(driver_.LastMessage(), "Маркираният артикул не отговаря (липсва) в текущата "
                                         "заявка!\r\n(ID:XYZ.4A5R3073)");
        d.Partida.SetText(scan + "2");
        d.PartidaExit();
        EXPECT_EQ(driver_.LastMessage(), "Маркираният артикул e БЛОКИРАН!");
        EXPECT_EQ(d.Partida.Text(), "");
        d.Partida.SetText(scan + "4");
        d.PartidaExit();
        EXPECT_EQ(driver_.LastMessage(),
                  "Въведеното количество е по-голямо от наличното!\r\n(611/11/ABC.4A5R3074/)"
                  "\r\nМаркирано кол-во:1\r\nНалично кол-во:0.000");
        // A result of 0 means no refusal has closed the dialog, so the user can go on scanning.
        // BreakBtn then ends the round.
        EXPECT_EQ(d.ModalResult(), 0);
        driver_.Click(d.BreakBtn);
    });
    // Four scans are refused but just two of the refusals open a MessageForm that has to be
    // answered. The wrong material and the blocked reel are only recorded as messages, so an
    // answer queued for them would be left over.
    OkBox(); // twice scanned
    OkBox(); // no stock
    f.ZGrd.UserSelectRow(1, ui::ssCtrl);
    f.PackBtnClick();
    EXPECT_EQ(Lines(*f.PackTB, "Mat_Usl", "NoPart", "D5"), (Texts{"ABC 4A5R3071 12345678"}));
    EXPECT_DOUBLE_EQ(f.PackTB->FieldByName("Suma").AsFloat(), 10);
    ASSERT_EQ(f.PaletiCDS->RecordCount(), 1);
    f.PaletiCDS->First();
    // The production date follows the start of the batch: 4A5R3071 gives 05.10.2024. Today's date
    // is the same in this test, so it takes the 4A4 reel in the full pallet test to tell the two
    // apart.
    EXPECT_EQ(core::DateToStr(f.PaletiCDS->FieldByName("PDate").AsDateTime()), "05.10.2024");
    EXPECT_EQ(f.PaletiCDS->FieldByName("Vendor").AsString(), "Pelva Ltd\r\n(V77)");
    EXPECT_EQ(f.ScanedCount.Caption(), "1");

    // Without weights the save is refused.
    f.SaveBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "Открити са не попълнети полета (Бруто,Нето) !");
    // Neto and Bruto are typed by the user and start out unfilled. Both must be there before the
    // pallet can be saved.
    f.PaletiCDS->Edit();
    f.PaletiCDS->FieldByName("Neto").SetAsFloat(250);
    f.PaletiCDS->FieldByName("Bruto").SetAsFloat(275);
    f.PaletiCDS->Post();

    // The labels and the packing list print from the templates.
    Texts pages;
    // The process number and the mode are part of the name, so test processes running side by side
    // do not overwrite each other's file.
    const std::string pdf = ::testing::TempDir() + "packing_" + std::to_string(::getpid()) +
                            (Local() ? "_l" : "_s") + ".pdf";
    // One click shows two previews in a row, first the pallet labels and then the packing list, so
    // pages[0] and pages[1] follow that order. Escape closes the first so that the second can
    // open.
    for (int i = 0; i < 2; ++i)
        driver_.OnModal("Preview_form", [&](ui::Form& p) {
            auto& w = dynamic_cast<reporting::TPreview_form&>(p);
            if (w.QR && w.QR->Prepared()) {
                report::SavePdf(*w.QR->Prepared(), pdf);
                pages.push_back(reporttest::PdfText(pdf));
            }
            driver_.PressKey(p, ui::VK_ESCAPE);
        });
    f.PrnPalletListClick();
    std::remove(pdf.c_str());
    ASSERT_EQ(pages.size(), 2u);
    // The wording is checked only where text could be read from the PDF; that both documents were
    // prepared is already settled by the count above.
    if (!pages[0].empty()) {
        EXPECT_NE(pages[0].find("Pallet Identification Number"), std::string::npos) << pages[0];
        EXPECT_NE(pages[1].find("PACKING LIST"), std::string::npos) << pages[1];
    }
    f.PaletiCDS->First();
    EXPECT_EQ(f.PaletiCDS->FieldByName("BBList").AsString(), "ABC4A5:\r\nR307/1");
    // The barcode text joins the customer item 12345678 with the order number 123456 and the
    // call-off 02, the two parts split from PPC_Nom.
    EXPECT_EQ(f.PaletiCDS->FieldByName("BC_I").AsString(), "I12345678000000012345602001");

    AfterSave();
    f.SaveBtnClick();
    EXPECT_EQ(StoredKinds(), (Texts{"20:25", "30:20", "21:34"}));
    const std::string number = Stored("SELECT NDoc FROM DBSys.F_PackList WHERE ZNum = '40'");
    ASSERT_FALSE(number.empty());
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 615);
    // rows[2] is the pallet record, after the header and the reel. A line break inside a value is
    // stored as ^^, and the reload below has to turn it back into one.
    EXPECT_EQ(rows[2].Values[10], "Pelva Ltd^^(V77)");
    EXPECT_EQ(rows[2].Values[22], "ABC4A5:^^R307/1");
    // The pick list of packing lists shows it.
    auto picked = trade::PackingListRows();
    ASSERT_TRUE(picked);
    EXPECT_TRUE(picked->Locate("NDoc", {data::Value(number)}));

    // Reloaded into a new window: the pallets come back with their line breaks, and the list
    // keeps its number, so saving it again is refused.
    TPacket_Frm& again = Open();
    again.SkladGP.SetText("11");
    again.SchDate.SetText("05.10.2024");
    // OK in the pick list takes the row the cursor stands on, so Locate chooses the document
    // before the button is pressed.
    driver_.OnModal("FormHelp", [&](ui::Form& w) {
        auto& h = dynamic_cast<common::TFormHelp&>(w);
        EXPECT_TRUE(h.CDSHelp.Locate("NDoc", {data::Value(number)}, {}));
        driver_.Click(h.OkBtn);
    });
    again.ExtrBtnClick();
    ASSERT_EQ(again.PaletiCDS->RecordCount(), 1);
    again.PaletiCDS->First();
    EXPECT_EQ(again.PaletiCDS->FieldByName("Vendor").AsString(), "Pelva Ltd\r\n(V77)");
    EXPECT_EQ(again.PaletiCDS->FieldByName("BBList").AsString(), "ABC4A5:\r\nR307/1");
    EXPECT_EQ(Lines(*again.PackTB, "Mat_Usl", "NoPart", "D4"), (Texts{"ABC 4A5R3071 1"}));
    EXPECT_EQ(again.Endoc.Text(), number);
    // The reloaded list still carries its stored number, so this save collides with itself. The
    // refusal comes before the number dialog, which is why AfterSave is not used, and the table
    // still holds one row.
    OkBox();
    again.SaveBtnClick();
    EXPECT_TRUE(Shown("Съществува документ с номер  " + number));
    EXPECT_EQ(Stored("SELECT count(*) FROM DBSys.F_PackList"), "1");
}

// A pallet at its most reels asks; "No" drops the reel and leaves the order's quantity, "Yes"
// packs it, and an older reel moves the pallet's production date back.
TEST_P(PackingWindow, AFullPalletAsksAndAnOlderReelMovesItsDateBack) {
    TPacket_Frm& f = ReelWindow("1");
    ScanOnto(f, "4A5R3071");
    ASSERT_EQ(f.PackTB->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(f.ZTB->FieldByName("Kol1").AsFloat(), 3);

    // Queued before ScanOnto because the question comes up while the scanned reel is being packed.
    // "No" must leave both sides alone: one packed row, and 3 reels still open on the order.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    ScanOnto(f, "4A4R3076");
    EXPECT_NE(driver_.Messages().back().Text.find("Надхвърляте максималното кол-во"),
              std::string::npos);
    EXPECT_EQ(f.PackTB->RecordCount(), 1);
    f.ZTB->First();
    EXPECT_DOUBLE_EQ(f.ZTB->FieldByName("Kol1").AsFloat(), 3);

    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    ScanOnto(f, "4A4R3076");
    EXPECT_EQ(f.PackTB->RecordCount(), 2);
    f.ZTB->First();
    EXPECT_DOUBLE_EQ(f.ZTB->FieldByName("Kol1").AsFloat(), 2);
    f.PaletiCDS->First();
    // The pallet takes the earliest date of its reels. 4A4R3076 is a day older than 4A5R3071, so
    // 05.10.2024 becomes 04.10.2024. Kol goes to 2 although the limit is 1, as the user agreed to
    // it.
    EXPECT_EQ(core::DateToStr(f.PaletiCDS->FieldByName("PDate").AsDateTime()), "04.10.2024");
    EXPECT_DOUBLE_EQ(f.PaletiCDS->FieldByName("Kol").AsFloat(), 2);
}

// The packaging's recipe: a material missing from the catalogue stops at once; otherwise the
// need is checked against the stock, its cost spread over the reels, and the list can be saved
// only once every material is scanned. The materials post onto the reels.
TEST_P(PackingWindow, PackagingMaterialsAreScannedBeforeTheSave) {
    // Turns on the packaging step, which shows PackID and keeps SaveBtn disabled until the
    // materials are scanned. It has to be stored before ReelWindow opens the form.
    testkit::SetFirmSetting(Server(), 1, 703, 615, 103, "True");
    // Recipe 2 holds one material that the catalogue does not have. Recipe 1 holds BOX, TAPE and
    // 70100001; the last is not inserted here, yet the recipe is accepted and the list shows only
    // the first two.
    Exec(
        "INSERT INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr, Smetka) VALUES"
        " ('PK', 'Пакетаж', 'PAC', '1', '302'), ('BOX', 'Кашон', 'M', '1', '302'),"
        " ('TAPE', 'Лента', 'M', '1', '302');"
        "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto, PartFL) "
        "VALUES ('PK', '1', 1, 'BOX', 2, 0), ('PK', '1', 2, 'TAPE', 0.5, 1),"
        " ('PK', '1', 3, '70100001', 1, 0), ('PK', '2', 1, 'NOPE', 1, 0);");
    TPacket_Frm& f = ReelWindow();
    // Ten pieces worth 20 are put in stock for each material, so one piece costs 2. The sums below
    // follow from that.
    for (const char* m : {"BOX", "TAPE"}) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"302", "11", m},
                                               {"401", "", ""}, 20, 10, "01.10.2024", &why))
            << why;
    }
    EXPECT_TRUE(f.PackID.Visible());
    EXPECT_FALSE(f.SaveBtn.Enabled());
    ScanOnto(f, "4A5R3071");
    ScanOnto(f, "4A5R3075");
    f.PaletiCDS->First();
    f.PaletiCDS->Edit();
    f.PaletiCDS->FieldByName("Neto").SetAsFloat(250);
    f.PaletiCDS->FieldByName("Bruto").SetAsFloat(275);
    f.PaletiCDS->Post();

    f.PackID.SetText("PK");
    f.PackRecID.SetText("2");
    f.PackIDExit();
    EXPECT_EQ(driver_.LastMessage(), "Материал:NOPE\r\nЛипсва в картотеката!");
    EXPECT_TRUE(f.PackMats->IsEmpty());

    // One pallet needs 2 boxes; two reels of a "T"/"V"-less product need 0.5 tape per metre.
    f.PackRecID.SetText("1");
    Texts listed;
    driver_.OnModal("ScanPackMats_Frm", [&](ui::Form& w) {
        auto& d = dynamic_cast<TScanPackMats_Frm&>(w);
        for (int i = 0; i < d.DBGrid1.RowCount(); ++i)
            listed.push_back(d.DBGrid1.FieldTextAt(i, "MatID"));
        // The codes come in another order than the list, with an unknown one between them, to show
        // that neither matters. No button is pressed: the dialog ends by itself once BOX, the last
        // one needed, is scanned.
        for (const char* code : {"TAPE", "X", "BOX"}) {
            d.ScanEd.SetText(code);
            char32_t enter = U'\r';
            d.ScanEdKeyPress(enter);
        }
    });
    f.PackIDExit();
    EXPECT_EQ(listed, (Texts{"BOX", "TAPE"}));
    EXPECT_TRUE(f.SaveBtn.Enabled());
    // BOX is 2 for the single pallet, at 2 each 4. TAPE is 0.5 for each of two reels, so 1 piece
    // worth 2. The total of 6 is shared by two reels, 3 each, and with the reel's own cost of 10
    // that makes 13.
    EXPECT_EQ(Lines(*f.PackMats, "MatID", "NeedKol", "NeedSuma"), (Texts{"BOX 2 4", "TAPE 1 2"}));
    EXPECT_EQ(Lines(*f.PackTB, "NoPart", "PackOnlySuma", "PackIncludedSuma"),
              (Texts{"4A5R3071 3 13", "4A5R3075 3 13"}));

    AfterSave();
    f.SaveBtnClick();
    EXPECT_EQ(StoredKinds(), (Texts{"20:25", "30:20", "30:20", "21:34", "31:5", "31:5"}));
    // Numbered without gaps; the header carries the materials' total.
    const auto stored = testkit::LastStoredRows(*Server().OpenFirm(), 615);
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(stored[i].No, static_cast<std::int64_t>(i) + 1);
    EXPECT_EQ(stored[0].Values[17], "6");
    Texts posted;
    for (const auto& p : testkit::LastStoredPostings(*Server().OpenFirm(), 615))
        posted.push_back("Dt " + testkit::AccountPath(p.Debit) + " Kt " +
                         testkit::AccountPath(p.Credit) + " " + core::FormatFloat("0.00", p.SumKt) +
                         " x" + core::FormatFloat("0.###", p.KolKt));
    // Materials are used up in list order until a reel has its share of 3. The first reel takes
    // 1.5 boxes (3.00); the second takes the remaining 0.5 box (1.00) and the whole tape (2.00).
    EXPECT_EQ(posted, (Texts{"Dt 611/11/ABC.4A5R3071 Kt 302/11/BOX 3.00 x1.5",
                             "Dt 611/11/ABC.4A5R3075 Kt 302/11/BOX 1.00 x0.5",
                             "Dt 611/11/ABC.4A5R3075 Kt 302/11/TAPE 2.00 x1"}));
}

// A posted list opened by the document extraction: the whole header, the pallets and the reels,
// and the mark that it came from a stored document.
TEST_P(PackingWindow, TheExtractionFillsTheWindow) {
    TPacket_Frm& f = ReelWindow();
    ScanOnto(f, "4A5R3071");
    f.PaletiCDS->First();
    f.PaletiCDS->Edit();
    f.PaletiCDS->FieldByName("Neto").SetAsFloat(250);
    f.PaletiCDS->FieldByName("Bruto").SetAsFloat(275);
    // Typed with three measures, but the extracted pallet below shows "120x80": only the first two
    // come back.
    f.PaletiCDS->FieldByName("PaletSize").SetAsString("120x80x100");
    f.PaletiCDS->Post();
    f.NoteEd.SetText("крехко");
    // A number typed by hand is kept by the save, so the document can be looked for as 77.
    f.Endoc.SetText("77");
    AfterSave();
    f.SaveBtnClick();
    ASSERT_EQ(Stored("SELECT NDoc FROM DBSys.F_PackList"), "77");

    // Sar1 and Sar2 are read back from the stored header because the extraction finds the document
    // by this pair, together with year, month and kind.
    auto sar = Server().OpenFirm()->Db().QueryValue("SELECT Sar1 FROM DBSys.F_PackList");
    const std::int64_t sar1 = sar.AsLargeInt();
    const std::int64_t sar2 = Value("SELECT Sar2 FROM DBSys.F_PackList").AsLargeInt();
    std::unique_ptr<data::MemTable> records;
    ASSERT_GT(data::ExtractDocumentRecords(&documents::PostedDocumentExtractor(), 2024, 10, 615,
                                           sar1, sar2, true, &records, "", "05.10.2024",
                                           common::CurrentSession().CurrentUserNo, {}),
              0);
    documents::ExtractedDocument doc;
    doc.NED = 615;
    // Only a plain pointer is passed on. The records stay owned by the local unique_ptr, which has
    // to live until the window has been filled.
    doc.Records = records.get();
    ASSERT_TRUE(LoadPackingListIntoForm(doc));
    auto* g = dynamic_cast<TPacket_Frm*>(ui::App().ActiveMDIChild());
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Endoc.Text(), "77");
    EXPECT_EQ(g->Znum.Text(), "40");
    EXPECT_EQ(g->NoteEd.Text(), "крехко");
    EXPECT_TRUE(g->IzvlFl);
    ASSERT_EQ(g->PaletiCDS->RecordCount(), 1);
    g->PaletiCDS->First();
    EXPECT_EQ(g->PaletiCDS->FieldByName("PaletSize").AsString(), "120x80");
    EXPECT_EQ(g->PaletiCDS->FieldByName("MatName").AsString(), "Фолио");
    EXPECT_EQ(Lines(*g->PackTB, "Mat_Usl", "NoPart", "D4"), (Texts{"ABC 4A5R3071 1"}));
}

// Packed rows go back to their order line, or to a new one when the line was removed; a pallet
// renumbered takes its packed rows with it.
TEST_P(PackingWindow, ReturnedRowsAndRenumberedPallets) {
    Order({{"11", "100", "304", 5, 3, "1", "3"}, {"11", "200", "304", 2, 1, "1", "4"}});
    TPacket_Frm& f = Open();
    LoadOrder(f);
    // Only queues the answers: the first dialog packs the quantity onto the pallet, the next one
    // is left through BreakBtn. The caller selects the row and presses the pack button afterwards.
    const auto pack = [this](const char* pallet, const char* kol) {
        driver_.OnModal("FillPack_Frm", [this, pallet, kol](ui::Form& w) {
            auto& d = dynamic_cast<TFillPack_Frm&>(w);
            d.MrPack.SetItemIndex(0);
            d.PackNum.SetText(pallet);
            d.PackKol.SetText(kol);
            d.PackKolExit();
            driver_.Click(d.OKBtn);
        });
        driver_.OnModal("FillPack_Frm", [this](ui::Form& w) {
            driver_.Click(dynamic_cast<TFillPack_Frm&>(w).BreakBtn);
        });
    };
    pack("1", "2");
    f.ZGrd.UserSelectRow(1, ui::ssCtrl);
    f.PackBtnClick();
    pack("2", "2");
    f.ZGrd.UserSelectRow(2, ui::ssCtrl);
    f.PackBtnClick();
    EXPECT_EQ(Lines(*f.ZTB, "Mat_Usl", "MSI", "Kol1"), (Texts{"100 3 3", "200 4 0"}));
    EXPECT_EQ(Lines(*f.PackTB, "Mat_Usl", "Kol1", "D4"), (Texts{"100 2 1", "200 2 2"}));

    // Pallet 2 becomes pallet 7.
    f.PaletiCDS->Last();
    // The first click opens the pallet for editing and disables packing, so no row can be put on a
    // pallet whose number is changing. The second click posts the new number and writes it into D4
    // of the rows packed on pallet 2.
    f.EditPIDBtnClick();
    EXPECT_FALSE(f.PackBtn.Enabled());
    f.PaletiCDS->FieldByName("PID").SetAsInteger(7);
    f.EditPIDBtnClick();
    EXPECT_TRUE(f.PackBtn.Enabled());
    EXPECT_EQ(Lines(*f.PackTB, "Mat_Usl", "Kol1", "D4"), (Texts{"100 2 1", "200 2 7"}));

    // Line 4 is gone from the order; both rows go back.
    f.ZTB->Last();
    f.ZTB->Delete();
    f.PackGrd.UserSelectRow(1, ui::ssCtrl);
    f.PackGrd.UserSelectRow(2, ui::ssCtrl);
    f.BackBtnClick();
    EXPECT_TRUE(f.PackTB->IsEmpty());
    EXPECT_EQ(Lines(*f.ZTB, "Mat_Usl", "MSI", "Kol1"), (Texts{"100 3 5", "200 4 2"}));
}

// A pallet that cannot be written, new or already there, leaves everything as it was: the
// packed rows, the pallets, the count and the order's quantity.
TEST_P(PackingWindow, APalletThatFailsLeavesTheRowUnpackedAndTheOrderWhole) {
    Order({{"11", "100", "304", 5, 3, "1", "3"}});
    TPacket_Frm& f = Open();
    LoadOrder(f);
    const auto pack = [&](const char* pallet, const char* kol) {
        driver_.OnModal("FillPack_Frm", [this, pallet, kol](ui::Form& w) {
            auto& d = dynamic_cast<TFillPack_Frm&>(w);
            d.MrPack.SetItemIndex(0);
            d.PackNum.SetText(pallet);
            d.PackKol.SetText(kol);
            d.PackKolExit();
            driver_.Click(d.OKBtn);
        });
        driver_.OnModal("FillPack_Frm", [this](ui::Form& w) {
            driver_.Click(dynamic_cast<TFillPack_Frm&>(w).BreakBtn);
        });
        f.ZGrd.ClearSelection();
        f.ZGrd.UserSelectRow(1, ui::ssCtrl);
        f.PackBtnClick();
    };
    pack("1", "2");
    ASSERT_EQ(Lines(*f.PackTB, "Mat_Usl", "Kol1", "D4"), (Texts{"100 2 1"}));
    const std::string counted = f.ScanedCount.Caption();

    // Makes every write of a pallet fail at the last moment, after the dialog has been confirmed,
    // which is when the packing is already under way.
    f.PaletiCDS->BeforePost = [](data::DataSet&) {
        throw core::Error("Палетът не може да се запише");
    };
    // Pallet 1 exists and would be edited, pallet 2 would be inserted, so both ways of writing are
    // tried. The quantity is 3, all that is left, so a part that was not undone would show as 0 on
    // the order line.
    for (const char* pallet : {"1", "2"}) {
        SCOPED_TRACE(pallet);
        OkBox();
        pack(pallet, "3");
        EXPECT_EQ(driver_.LastMessage(), "Палетът не може да се запише");
        EXPECT_EQ(Lines(*f.PackTB, "Mat_Usl", "Kol1", "D4"), (Texts{"100 2 1"}));
        EXPECT_EQ(Lines(*f.ZTB, "Mat_Usl", "MSI", "Kol1"), (Texts{"100 3 3"}));
        EXPECT_EQ(Lines(*f.PaletiCDS, "PID", "Kol", "MatID"), (Texts{"1 1 100"}));
        // A pallet table left in edit mode would carry the failed change into the next step.
        EXPECT_FALSE(f.PaletiCDS->Editing());
        EXPECT_EQ(f.ScanedCount.Caption(), counted);
    }

    // Once the pallet can be written the same packing goes through.
    f.PaletiCDS->BeforePost = nullptr;
    pack("1", "2");
    EXPECT_EQ(Lines(*f.PackTB, "Mat_Usl", "Kol1", "D4"), (Texts{"100 2 1", "100 2 1"}));
    EXPECT_EQ(Lines(*f.ZTB, "Mat_Usl", "MSI", "Kol1"), (Texts{"100 3 1"}));
    // Kol on the pallet counts the packings, not the pieces: two rows of 2 pieces give 2. The rows
    // stay separate in PackTB, and the order line is left with 5 - 2 - 2 = 1.
    EXPECT_EQ(Lines(*f.PaletiCDS, "PID", "Kol", "MatID"), (Texts{"1 2 100"}));
}

// Typed work asks on the exit button; "Не" keeps the window, "Да" lets it go; untouched it
// closes without a question.
TEST_P(PackingWindow, TheExitAsksBeforeTypedWorkIsLost) {
    // The steps of the rule are shared with other windows. This test supplies how to show the
    // window, the date and BitBtn3 as the way out.
    testkit::CheckTypedWorkRule(driver_, {"packing", testkit::ShownWindow<TPacket_Frm>(), nullptr,
                                          "05.10.2024", testkit::ClickOn(&TPacket_Frm::BitBtn3)});
}

// TEST_P bodies run only once the suite is instantiated. This runs each of them in both modes,
// told apart by Local().
PELVA_BOTH_MODES(PackingWindow);

} // namespace packing_window_test
} // namespace warehouse
