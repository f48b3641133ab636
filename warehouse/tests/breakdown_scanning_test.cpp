// The breakdown's production scanning: the batch codes of the pieces, the order card and roll
// scans against the production order, the sets with their spools and values, the rows the save
// sends with splices, and the limit of label prints.
#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/TFormHelp.h"
#include "documents/DocumentKinds.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowMessages.h"
#include "testing/StockMovements.h"
#include "testing/WorkYear.h"
#include "warehouse/breakdown/BreakdownSave.h"
#include "warehouse/breakdown/BreakdownScanCodes.h"
#include "warehouse/breakdown/TfmRazpad.h"

namespace warehouse {
namespace breakdown_scanning_test {

TEST(BreakdownScanCodes, DateCharactersAndSetPieces) {
    EXPECT_EQ(BatchDateCharacters(core::EncodeDate(2024, 10, 5)), "4A5");
    EXPECT_EQ(BatchDateCharacters(core::EncodeDate(2029, 12, 31)), "9CV");
    EXPECT_EQ(BatchDateCharacters(core::EncodeDate(2030, 9, 10)), "09A");

    const struct {
        const char* what;
        SetPlan plan;
        std::vector<std::string> codes;
        bool limit;
    } cases[] = {
        {"two sets of three from set 07",
         {"C", "4A5R3", false, 7, 2, 3, 0},
         {"C.4A5R3071", "C.4A5R3072", "C.4A5R3073", "C.4A5R3081", "C.4A5R3082", "C.4A5R3083"},
         false},
        {"laser pieces go on across the sets",
         {"C", "4A5L3", true, 1, 2, 2, 4},
         {"C.4A5L3004", "C.4A5L3005", "C.4A5L3006", "C.4A5L3007"},
         false},
        {"set 100 stops with the sets made before it",
         {"C", "4A5S3", false, 99, 2, 1, 0},
         {"C.4A5S3991"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const SetPieces p = MakeSetPieces(c.plan);
        EXPECT_EQ(p.Codes, c.codes);
        EXPECT_EQ(p.SetLimit, c.limit);
    }
    const SetPieces ten = MakeSetPieces({"C", "4A5R3", false, 1, 1, 10, 0});
    ASSERT_EQ(ten.Codes.size(), 10u);
    EXPECT_EQ(ten.Codes[8], "C.4A5R3019");
    EXPECT_EQ(ten.Codes[9], "C.4A5R301A");

    EXPECT_EQ(FirstFreeNumber({"06", "03", "x", ""}), 7);
    EXPECT_EQ(FirstFreeNumber({}), 1);
    EXPECT_EQ(LaserPieceStart("4A5R3014"), 4);
    EXPECT_EQ(LaserPieceStart("4A5R301B"), 11);
    EXPECT_FALSE(LaserPieceStart("4A5R3X14"));
    EXPECT_DOUBLE_EQ(SpoolNeed(2, 0.5, 3), 3);
}

TEST(BreakdownScanCodes, OrderCardAndStages) {
    const auto card = ParseOrderCard("SL1@ABCDEFGHIJK@3@1234");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->OPCode + "|" + card->CardItemID + "|" + card->SetSuffix + "|" + card->CardOrder,
              "SL1|ABCDEFGHIJK|3|1234");
    EXPECT_FALSE(ParseOrderCard("SL1 ABCDEFGHIJK"));
    EXPECT_EQ(ScanFields("^A@B", true), (std::vector<std::string>{"A", "B"}));

    const struct {
        const char* op;
        char stage;
        bool fits;
    } cases[] = {{"SL1", 'P', true}, {"SL1", 'Q', true},  {"SL1", 'H', false}, {"SL2", 'H', true},
                 {"SL2", 'M', true}, {"SL2", 'P', false}, {"LZ", 'S', true},   {"LZ", 'R', true},
                 {"LZ", 'H', false}, {"XX", 'P', false}};
    for (const auto& c : cases)
        EXPECT_EQ(StageFitsOperation(c.op, c.stage), c.fits) << c.op << " " << c.stage;
    EXPECT_EQ(ScanStage("ABCDEFGHIJK.4A1p2011"), 'P');
    EXPECT_TRUE(SlittableStage('M'));
    EXPECT_FALSE(SlittableStage('S'));
}

// Product ABCDEFGHIJK made on order 1234 (customer order Z77) packed with PK1; roll stages H
// and P in warehouse 1; the slitter is machine 3.
class BreakdownScanning : public testkit::DocumentWindowModes {
protected:
    static constexpr const char* kProduct = "ABCDEFGHIJK";
    void SetUp() override {
        DocumentWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .LastYear = 2025, .CurrencyAmounts = false});
        // The window dates its documents today.
        driver_.Clock().Set(core::EncodeDateTime(2024, 10, 5, 12, 0, 0));
        Exec("INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('7', 'Иванов');"
             "INSERT INTO DBKart.Skld (Id, Text_Text, IdMOL) VALUES ('1', 'Рула', '7'),"
             " ('2', 'Бобини', '7');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Smetka, FirstMr) VALUES"
             " ('ABCDEFGHIJK', 'Фолио', '304', ''),"
             " ('ABCDEFGHIJK.4A1H2011', 'Фолио', '304', ''),"
             " ('ABCDEFGHIJK.4A1P2011', 'Фолио', '304', ''),"
             " ('ABCDEFGHIJK.4A5R3061', 'Фолио', '304', ''),"
             " ('PK1', 'Пакетаж', '304', ''), ('70100001', 'Шпула', '304', '');"
             "INSERT INTO DBProd.Prod_Plan (NDoc, ZNum, IzdelieID, PackCode, Perfo, CuItemId)"
             " VALUES ('1234', 'Z77', 'ABCDEFGHIJK', 'PK1', '', 'CU-9'),"
             " ('555', 'Z55', 'OTHERPRODUC', 'PK1', '', '');");
        testkit::SetFirmSetting(Server(), 1, 705, 314, 101, "True");
        DataModule()->ProdOperation = kSlittingOperation;
        DataModule()->ProdMachineNo = 3;
        DataModule()->WareHouseFrom = "1";
        DataModule()->WareHouseTo = "2";
    }
    void TearDown() override { DocumentWindowModes::TearDown(); }
    ui::Owned<TfmRazpad> Shown() {
        auto f = ui::MakeForm<TfmRazpad>();
        f->Show();
        return f;
    }
    // The card of order 1234 read, a roll of the stage accepted, three reels in a set.
    ui::Owned<TfmRazpad> Ready(const std::string& op, const std::string& roll) {
        auto f = Shown();
        f->EDost.SetText(op + "@" + kProduct + "@3@1234");
        f->EDostExit();
        f->FromMat.SetText(roll + "@1234@3");
        f->FromMATExit();
        f->RCNumExit();
        return f;
    }
    void OkOnce() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    static std::vector<std::string> Rows(data::DataSet& t) {
        std::vector<std::string> out;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(t.FieldByName("Mat_Usl").AsString() + " " +
                          core::FormatFloat("0", t.FieldByName("Kol1").AsFloat()) + " " +
                          core::FormatFloat("0.00", t.FieldByName("Suma").AsFloat()));
        return out;
    }
    std::vector<std::vector<std::string>> Records(const TfmRazpad& f) {
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        EXPECT_TRUE(data::CreateDocumentRecordSet(records, stream));
        AppendBreakdownRecords(f, *records, "");
        std::vector<std::vector<std::string>> out;
        for (records->First(); !records->Eof(); records->Next()) {
            out.push_back(data::SudValues(records->FieldByName("SUD").AsString()));
            out.back().insert(out.back().begin(),
                              std::to_string(records->FieldByName("TipRec").AsLargeInt()));
        }
        return out;
    }
};

TEST_P(BreakdownScanning, TheOrderCardIsCheckedAgainstTheProductionOrder) {
    auto f = Shown();
    EXPECT_EQ(f->Caption(), "Слитер / Slitting");
    EXPECT_EQ(f->FromSkl.Text() + " " + f->ToSklEd.Text(), "1 2");
    EXPECT_EQ(f->ActiveControl(), &f->EDost);

    // Passing over the empty card says nothing; a card without "@" is refused.
    f->EDost.SetText("");
    f->EDostExit();
    EXPECT_TRUE(driver_.Messages().empty());
    f->EDost.SetText("SL1 ABCDEFGHIJK");
    f->EDostExit();
    EXPECT_EQ(driver_.LastMessage(), "Невалиден формат!");
    EXPECT_EQ(f->EDost.Text(), "");
    EXPECT_EQ(f->ActiveControl(), &f->EDost);

    f->EDost.SetText("SL1@ABCDEFGHIJK@3@555");
    f->EDostExit();
    EXPECT_EQ(driver_.LastMessage(), "Не съответстващ код на изделие!");
    EXPECT_FALSE(f->EDost.ReadOnly());

    f->EDost.SetText("SL1@ABCDEFGHIJK@3@1234");
    f->EDostExit();
    EXPECT_EQ(f->OPCode + " " + f->RCNum.Text() + " " + f->CardOrder + " " + f->ZNum + " " +
                  f->PackID,
              "SL1 SLITTING3 1234 Z77 PK1");
    EXPECT_TRUE(f->EDost.ReadOnly());
}

TEST_P(BreakdownScanning, TheRollsStageMustFitTheOperation) {
    const struct {
        const char* what;
        std::string op, roll;
        std::string message; // "" when accepted
    } cases[] = {
        {"P on a second pass", "SL2", "ABCDEFGHIJK.4A1P2011",
         "Открито е несъответствие м/у продукта и операцията по заповед!"},
        {"H on a second pass", "SL2", "ABCDEFGHIJK.4A1H2011", ""},
        {"lower-case p on a first pass", "SL1", "abcdefghijk.4a1p2011", ""},
        {"order of another card", "SL1", "ABCDEFGHIJK.4A1P2011@555",
         "Не съответстващ номер на заповед!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Shown();
        f->EDost.SetText(c.op + "@ABCDEFGHIJK@3@1234");
        f->EDostExit();
        const std::size_t shown = driver_.Messages().size();
        f->FromMat.SetText(c.roll.find('@') == std::string::npos ? c.roll + "@1234@3" : c.roll);
        f->FromMATExit();
        if (c.message.empty()) {
            EXPECT_EQ(driver_.Messages().size(), shown);
            EXPECT_EQ(f->FromMat.Text(), core::UpperCase(c.roll));
            EXPECT_EQ(f->ProdOrder + " " + f->CuItemID, "1234 CU-9");
        } else {
            EXPECT_EQ(driver_.LastMessage(), c.message);
            EXPECT_EQ(f->FromMat.Text(), "");
            EXPECT_EQ(f->ActiveControl(), &f->FromMat);
        }
    }
}

// Roll C.4A1H2011 on 05.10.2024 on machine 3, where set 06 is in use: two sets of three reels
// worth 60.00 are six pieces of 10.00 numbered from set 07.
TEST_P(BreakdownScanning, TheSetsTakeTheFreeNumbersAndShareTheValue) {
    auto f = Ready("SL2", "ABCDEFGHIJK.4A1H2011");
    EXPECT_EQ(f->Rec_Kol, 3);
    f->DocData.SetText("05.10.2024");
    f->SchData.SetText("05.10.2024");
    f->KolEd.SetText("2");
    f->StEd.SetText("60");
    f->IsChanged = true;
    f->StEdExit();
    EXPECT_EQ(Rows(*f->TempCDS), (std::vector<std::string>{
                                     "ABCDEFGHIJK.4A5R3071 1 10.00",
                                     "ABCDEFGHIJK.4A5R3072 1 10.00",
                                     "ABCDEFGHIJK.4A5R3073 1 10.00",
                                     "ABCDEFGHIJK.4A5R3081 1 10.00",
                                     "ABCDEFGHIJK.4A5R3082 1 10.00",
                                     "ABCDEFGHIJK.4A5R3083 1 10.00",
                                 }));
    f->TempCDS->First();
    EXPECT_EQ(f->TempCDS->FieldByName("MSI").AsString(), "0");
    EXPECT_EQ(f->TempCDS->FieldByName("AN1").AsString(), "2");

    // With set 99 in use the next set is refused.
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('ABCDEFGHIJK.4A5R3991', 'Фолио')");
    auto g = Ready("SL2", "ABCDEFGHIJK.4A1H2011");
    g->DocData.SetText("05.10.2024");
    g->KolEd.SetText("1");
    g->StEd.SetText("30");
    g->IsChanged = true;
    OkOnce();
    g->StEdExit();
    EXPECT_EQ(driver_.LastMessage(),
              "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nНевалидан брой сетове >> 99!");
    EXPECT_EQ(g->TempCDS->RecordCount(), 0);
}

// The packaging needs half a spool per reel: two sets of three need 3 of the receiving
// warehouse's stock.
// F9 in scanning mode lists the rolls in stock whose stage the operation takes, or those the
// typed text begins, and puts the chosen one into the item.
TEST_P(BreakdownScanning, F9ListsTheRollsOfTheOperationsStages) {
    // The rolls are work in progress, the kind the scanning mode checks.
    Exec("INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES ('304', "
         "'NZP', 1, 2)");
    for (const char* roll :
         {"ABCDEFGHIJK.4A1H2011", "ABCDEFGHIJK.4A1P2011", "ABCDEFGHIJK.4A5R3061"}) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"304", "1", roll},
                                               {"401", "", ""}, 10, 1, "01.10.2024", &why))
            << why;
    }
    const auto offered = [this](TfmRazpad& f, const std::string& typed, const std::string& pick) {
        std::vector<std::string> codes;
        driver_.OnModal("FormHelp", [this, &codes, pick](ui::Form& form) {
            auto& w = dynamic_cast<common::TFormHelp&>(form);
            for (w.CDSHelp.First(); !w.CDSHelp.Eof(); w.CDSHelp.Next())
                codes.push_back(w.CDSHelp.FieldByName("Shiff").AsString());
            ASSERT_TRUE(w.CDSHelp.Locate("Shiff", {data::Value(pick)}, {}));
            driver_.Click(w.OkBtn);
        });
        f.FromMat.SetText(typed);
        f.SchData.SetText("05.10.2024");
        int key = ui::VK_F9;
        f.FromMat.OnKeyUp(f.FromMat, key, {});
        std::sort(codes.begin(), codes.end());
        return codes;
    };
    auto f = Shown();
    EXPECT_EQ(offered(*f, "", "ABCDEFGHIJK.4A1P2011"),
              (std::vector<std::string>{"ABCDEFGHIJK.4A1H2011", "ABCDEFGHIJK.4A1P2011"}));
    EXPECT_EQ(f->FromMat.Text(), "ABCDEFGHIJK.4A1P2011");
    EXPECT_EQ(offered(*f, "ABCDEFGHIJK.4A5", "ABCDEFGHIJK.4A5R3061"),
              (std::vector<std::string>{"ABCDEFGHIJK.4A5R3061"}));
    EXPECT_EQ(ScanStockMasks(kLaserOperation, ""), std::vector<std::string>{"%.___S"});
}

TEST_P(BreakdownScanning, TheSpoolsMustBeInStock) {
    Exec("INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto) VALUES"
         " ('PK1', '1', 1, '70100001', 0.5)");
    std::string why;
    ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"304", "2", "70100001"},
                                           {"401", "", ""}, 4, 2, "01.10.2024", &why))
        << why;
    const auto sets = [this] {
        auto f = Ready("SL2", "ABCDEFGHIJK.4A1H2011");
        f->DocData.SetText("05.10.2024");
        f->SchData.SetText("05.10.2024");
        f->KolEd.SetText("2");
        f->StEd.SetText("60");
        f->IsChanged = true;
        return f;
    };
    auto f = sets();
    EXPECT_EQ(f->CoreID + " " + f->CoreSM + " " + core::FloatToStr(f->CoreKol), "70100001 304 0.5");
    OkOnce();
    f->StEdExit();
    EXPECT_EQ(driver_.LastMessage(), "Наличното кол-во шпули е по малко от необходимото!\r\n"
                                     "Необходимо кол-во:3\r\nНалично кол-во:2");
    EXPECT_EQ(f->TempCDS->RecordCount(), 0);

    ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"304", "2", "70100001"},
                                           {"401", "", ""}, 2, 1, "01.10.2024", &why))
        << why;
    auto g = sets();
    g->StEdExit();
    ASSERT_EQ(g->TempCDS->RecordCount(), 6);
    data::DataSet& t = *g->TempCDS;
    t.First();
    EXPECT_EQ(t.FieldByName("Smetka_pr").AsString() + "/" + t.FieldByName("An1_pr").AsString() +
                  "/" + t.FieldByName("An2_pr").AsString() + " " +
                  core::FloatToStr(t.FieldByName("FirstKol").AsFloat()) + " " +
                  t.FieldByName("MSI").AsString(),
              "304/2/70100001 0.5 999");
    // The spool's value per piece is half of its unit value of 2.00.
    const auto rows = Records(*g);
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[1][26] + " " + rows[1][29] + " " + rows[1][30] + " " + rows[1][31],
              "304 0.5 1 999");
}

// Two components and a splice worth 10.00 (5.00 a row): the first splice row carries its
// quantity, each its share, and the summary what the last row received.
TEST_P(BreakdownScanning, TheSplicesAreSharedOverTheComponents) {
    auto f = Ready("SL2", "ABCDEFGHIJK.4A1H2011");
    f->DocData.SetText("05.10.2024");
    f->KolEd.SetText("1");
    f->RCNum.SetText("SLITTING2");
    f->RCNumExit();
    f->StEd.SetText("40");
    f->IsChanged = true;
    f->StEdExit();
    ASSERT_EQ(f->TempCDS->RecordCount(), 2);
    ASSERT_TRUE(f->SplicesCDS);
    f->SplicesCDS->AppendRecord({data::Value("304"), data::Value("1"),
                                 data::Value("ABCDEFGHIJK.4A1H2012"), data::Value(4.0),
                                 data::Value(10.0), data::Value("м"), data::Value("Фолио"),
                                 data::Value(5.0)});
    const auto rows = Records(*f);
    std::vector<std::string> got;
    for (const auto& r : rows)
        got.push_back(r[0] + " " +
                      (r[0] == "3155" ? r[3] + " " + r[4] + " " + r[5]
                                      : r[4] + " " + r[5] + " " + r[15] + " " + r[21]));
    EXPECT_EQ(got[0].substr(0, 4), "3151");
    EXPECT_EQ(rows[0][28], "1");
    EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.end()),
              (std::vector<std::string>{
                  "3153 1 20 ABCDEFGHIJK.4A1H2011 1",
                  "3153 0 5 ABCDEFGHIJK.4A1H2012 4",
                  "3153 1 20 ABCDEFGHIJK.4A1H2011 0",
                  "3153 0 5 ABCDEFGHIJK.4A1H2012 0",
                  "3155 ABCDEFGHIJK.4A1H2012 4 5",
              }));
}

// The extraction of a scanned breakdown brings back the order card, the production order with
// its perforation and hot-foil mark, and the real length.
TEST_P(BreakdownScanning, TheExtractionLoadsTheScanningFieldsBack) {
    auto f = Ready("SL2", "ABCDEFGHIJK.4A1H2011");
    f->Perforacia = "P4";
    f->HotFoil = true;
    f->OutKol.SetText("1500");
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(records, stream));
    AppendBreakdownRecords(*f, *records, "");
    f->Close();
    driver_.ProcessMessages();
    documents::ExtractedDocument doc;
    doc.NED = 315;
    doc.Records = records.get();
    ASSERT_TRUE(LoadBreakdownIntoForm(doc));
    TfmRazpad* g = nullptr;
    for (ui::Form* child : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<TfmRazpad*>(child))
            g = t;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->EDost.Text(), "SL2@ABCDEFGHIJK@3@1234");
    EXPECT_EQ(g->ProdOrder + " " + g->Perforacia + " " + (g->HotFoil ? "foil" : "none") + " " +
                  g->OutKol.Text(),
              "1234 P4 foil 1500");
    g->Close();
    driver_.ProcessMessages();
}

// After the save a "T" product prints three times and another twice; the click after that
// closes the window and opens the next roll.
TEST_P(BreakdownScanning, TheLabelsArePrintedAtMostTwiceOrThrice) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("labels-" + std::to_string(::getpid())))
            .string();
    for (const bool t : {true, false}) {
        SCOPED_TRACE(t ? "T product" : "other product");
        main_->Opened.clear();
        auto f = Shown();
        f->LabelsTo.File = file;
        f->FromMat.SetText(t ? "TBCDEFGHIJK.4A1H2011" : "ABCDEFGHIJK.4A1H2011");
        f->TempCDS->Append();
        f->TempCDS->FieldByName("Mat_Usl").SetAsString("ABCDEFGHIJK.4A1H2011");
        f->TempCDS->Post();
        f->PrnBCBtn.SetEnabled(true);
        f->ForgetTypedWork(); // the labels follow a save
        for (int i = 0; i < (t ? 3 : 2); ++i) {
            f->PrnBCBtnClick();
            EXPECT_TRUE(f->PrnBCBtn.Enabled());
        }
        EXPECT_EQ(f->PrnBCBtn.Tag(), t ? 3 : 2);
        OkOnce();
        f->PrnBCBtnClick();
        EXPECT_EQ(driver_.LastMessage(), "Не може да печатате повече от два сета/етикета!");
        driver_.ProcessMessages();
        EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 705, 315}}));
    }
    std::filesystem::remove(file);
}

PELVA_BOTH_MODES(BreakdownScanning);

} // namespace breakdown_scanning_test
} // namespace warehouse
