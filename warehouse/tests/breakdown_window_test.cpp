// The breakdown by recipe on both roads: the explosion of a recipe through the goods line
// dialog, the distribution of the value, the rows the server receives, the save with its number
// and postings, and the extraction of a posted breakdown.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentKinds.h"
#include "documents/ExtractedDocuments.h"
#include "documents/TAFOtsStoki.h"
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
#include "testing/PostingMoves.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "warehouse/breakdown/BreakdownSave.h"
#include "warehouse/breakdown/TfmRazpad.h"
#include "warehouse/tests/RecordRows.h"

namespace warehouse {
namespace breakdown_window_test {

// Checks the breakdown of one article into several, from the window's fields to the stored
// postings and back. Tests fill a TfmRazpad through Ready and AddRow, then follow one of three
// paths: they call the value distribution directly, build the records without a server, or click
// the save button and read the database. Modal answers are queued in driver_ before the call that
// raises the dialogs, and a pending count of zero shows that each of them was used. Each test runs
// in both modes on data made anew by SetUp.
class BreakdownWindow : public testkit::DocumentWindowModes {
protected:
    // The base set-up comes first because the inserts need its server. Only article 100 has an
    // account on its card; 200 and 300 have none, so AddRow gives their rows an account itself.
    void SetUp() override {
        DocumentWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2024, .LastYear = 2025, .CurrencyAmounts = false});
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('2', 'Цех');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Smetka, Vari) VALUES ('100', 'Руло', '304', "
             "'10U'),"
             " ('200', 'Лента', '', ''),"
             " ('300', 'Отпадък', '', '');");
        RegisterBreakdownWindow();
    }
    void TearDown() override {
        // A test may have put in a lambda that holds references to its own locals. Putting the
        // real dialog back keeps the next test from calling it after those locals are gone.
        BreakdownGoodsLine() = &documents::CallEditInvoiceGoodsLine;
        DocumentWindowModes::TearDown();
    }
    void Setting(int a, int b, int c, int d, const std::string& value) {
        testkit::SetFirmSetting(Server(), a, b, c, d, value);
    }
    // Item 100 of warehouse 1 (304/1/100), 10 pieces worth 50.00, into warehouse 2.
    ui::Owned<TfmRazpad> Ready(int tag = 315) {
        auto f = ui::MakeForm<TfmRazpad>();
        f->SetTag(tag);
        f->Show();
        f->SchData.SetText("15.03.2024");
        f->DocData.SetText("15.03.2024");
        f->FromSkl.SetText("1");
        f->ToSklEd.SetText("2");
        f->FromMat.SetText("100");
        f->MsrCap.SetCaption("бр");
        f->KolEd.SetText("10");
        f->StEd.SetText("50");
        // The account path of the source article is written by hand: account, warehouse, code. It
        // becomes the credit side 304/1/100 of the postings, so it must agree with FromSkl and
        // FromMat above.
        f->NivaIZD = {"304", "1", "100", "", "", ""};
        return f;
    }
    // Stands in for the goods line dialog and fills the fields a finished row has. The warehouse
    // is fixed at 2, the same as ToSklEd in Ready.
    static void AddRow(data::DataSet& t, const std::string& code, double kol, double suma,
                       const std::string& prof = "") {
        t.Append();
        t.FieldByName("Skld").SetAsString("2");
        t.FieldByName("Mat_Usl").SetAsString(code);
        t.FieldByName("Text").SetAsString("Артикул " + code);
        t.FieldByName("Kol1").SetAsFloat(kol);
        t.FieldByName("Suma").SetAsFloat(suma);
        // A row of no quantity gets the unit price 0 instead of a division by zero; 20.00 for 10
        // pieces gives 2.
        t.FieldByName("EdCena").SetAsFloat(kol == 0 ? 0 : suma / kol);
        // Account, AN1 and AN2 together make the debit path, for example 304/2/200.
        t.FieldByName("Smetka").SetAsString("304");
        t.FieldByName("AN1").SetAsString("2");
        t.FieldByName("AN2").SetAsString(code);
        t.FieldByName("Prof").SetAsString(prof);
        // "False" marks a row whose article needs no new card. The refusal test turns it to "True"
        // to make the save try to create one.
        t.FieldByName("ConsiFl").SetAsString("False");
        t.Post();
    }
    // Walks the whole table and leaves the cursor at the end, so a caller that needs a certain row
    // must position again. Two decimals keep floating-point noise out of the comparison.
    static std::vector<std::string> Sums(data::DataSet& t) {
        std::vector<std::string> out;
        for (t.First(); !t.Eof(); t.Next())
            out.push_back(core::FormatFloat("0.00", t.FieldByName("Suma").AsFloat()));
        return out;
    }
    using Row = test_records::Row;
    // Runs only the step that turns the window into records, so the layout can be checked without
    // a save. `production` is the account passed on for production postings, empty when there are
    // none.
    static std::vector<Row> Records(const TfmRazpad& f, const std::string& production = "") {
        return test_records::Written(
            [&](data::MemTable& records) { AppendBreakdownRecords(f, records, production); });
    }
    // Call it before the click on the save button: both dialogs open inside that click and take
    // their answers from the queue.
    void AfterSave() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    }
    // Each posting becomes one text: debit path, credit path, amount, then debit quantity/credit
    // quantity after the "x".
    std::vector<std::string> Postings(std::int64_t sar1) {
        return testkit::PostingMoves(testkit::StoredPostings(*Server().OpenFirm(), sar1));
    }
    // Gives 0 when no breakdown of either kind is stored, which the refusal test uses as proof
    // that nothing was saved.
    std::int64_t LastSar1() {
        return Value("SELECT COALESCE(MAX(SAR1), 0) FROM DbSysD.SYS_VD_D WHERE NED IN (314, 315)")
            .AsLargeInt();
    }
};

TEST_P(BreakdownWindow, TheValueIsDistributedProportionallyOrByPoints) {
    auto f = Ready();
    data::DataSet& t = *f->TempCDS;
    // The value is always 50. By points, -10 fixes its row at 10.00 and the remaining 40 over 1 +
    // 3 points gives 10.00 and 30.00. Proportionally, 10 + 30 = 40 is scaled by 1.25 to 12.50 and
    // 37.50. Rows of 20 and 30 already make 50, so they stay although equal points would give 25
    // each.
    const struct {
        const char* what;
        bool byPoints;
        std::vector<std::tuple<double, double, std::string>> rows; // kol, suma, points
        std::vector<std::string> sums;
        bool changed;
    } cases[] = {
        {"by points: a fixed row and rows of 1 and 3 points",
         true,
         {{1, 10, "-10"}, {1, 0, "1"}, {1, 0, "3"}},
         {"10.00", "10.00", "30.00"},
         true},
        {"rows that sum to the value stay",
         true,
         {{1, 20, "1"}, {1, 30, "1"}},
         {"20.00", "30.00"},
         false},
        {"proportionally", false, {{1, 10, ""}, {1, 30, ""}}, {"12.50", "37.50"}, true},
        {"by points with no points: proportionally",
         true,
         {{1, 10, "0"}, {1, 15, "0"}},
         {"20.00", "30.00"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one table, so the rows of the last case must go before the next sum is
        // taken.
        t.EmptyDataSet();
        int i = 0;
        for (const auto& [kol, suma, points] : c.rows)
            AddRow(t, std::to_string(200 + i++), kol, suma, points);
        EXPECT_EQ(DistributeBreakdownValue(t, 50, c.byPoints, false), c.changed);
        EXPECT_EQ(Sums(t), c.sums);
    }
}

// Quantity 3 of a recipe for 2: every gross need is proposed 1.5 times, at the unit value its
// points give; the rows the dialog adds take the points; a recipe of no quantity explodes
// nothing.
TEST_P(BreakdownWindow, TheRecipesNeedsAreProposedForTheQuantity) {
    Exec("INSERT INTO DBProd.Recepti (IzdelieID, ReceptaID, Rec_Kol, Rec_text, Rec_tochki) VALUES"
         " ('100', 'R1', 2, 'Рязане', 1), ('100', 'R0', 0, 'Празна', 0);"
         "INSERT INTO DBProd.RECNEEDS (IzdelieID, ReceptaID, NoRed, NeedId, Need_KolBrutto, "
         "Need_Tocki) VALUES ('100', 'R1', 1, '200', 4, 1), ('100', 'R1', 2, '300', 2, -2.5);");
    std::vector<std::string> asked;
    // Accepts each proposal unchanged and notes what was asked. The row is added without points,
    // so points found in it later were written by the window's own code.
    BreakdownGoodsLine() = [&asked](const documents::GoodsLineRequest& r) {
        asked.push_back(r.ImportCode + " " + core::FormatFloat("0.000", r.ImportQuantity) + " " +
                        core::FormatFloat("0.00", r.ImportPrice) + " " + std::to_string(r.Kind) +
                        " " + r.Warehouse);
        AddRow(*r.Lines, r.ImportCode, r.ImportQuantity, r.ImportQuantity * r.ImportPrice);
        return true;
    };
    auto f = Ready();
    f->KolEd.SetText("3");
    f->StEd.SetText("30");
    f->RCNum.SetText("R1");
    f->RCNumExit();
    EXPECT_EQ(f->RecName.Caption(), "Рязане");
    // The handlers are called directly: RCNumExit reads the recipe, then StEdExit explodes it with
    // the change flag set.
    f->IsChanged = true;
    f->StEdExit();
    // The needs are 4 × 3 / 2 = 6 and 2 × 3 / 2 = 3. The points of -2.5 are a fixed unit value,
    // hence 2.50. The second 200 in each text is the request's Kind, not an article code; the last
    // 2 is the receiving warehouse.
    EXPECT_EQ(asked, (std::vector<std::string>{"200 6.000 10.00 200 2", "300 3.000 2.50 200 2"}));
    ASSERT_EQ(f->TempCDS->RecordCount(), 2);
    f->TempCDS->First();
    EXPECT_EQ(f->TempCDS->FieldByName("Prof").AsString(), "1");

    asked.clear();
    auto g = Ready();
    g->RCNum.SetText("R0");
    g->RCNumExit();
    g->IsChanged = true;
    // The message about the zero quantity opens inside StEdExit, so its answer has to be waiting.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    g->StEdExit();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(driver_.LastMessage(), "Количеството по рецепта №R0 за изделие 100 е НУЛА!");
    EXPECT_EQ(g->TempCDS->RecordCount(), 0);
}

// The first record is the source article, of type 3151 and 28 values; each produced article
// follows with 31 values and a type chosen by the settings and the window's tag.
TEST_P(BreakdownWindow, TheRowsCarryTheQuantityOnceAndTheKindOfTheSettings) {
    const struct {
        const char* what;
        int tag;
        bool production, red;
        std::int64_t kind;
    } cases[] = {
        {"315 with production postings", 315, true, false, 3154},
        {"314 with production postings", 314, true, false, 3153},
        {"red", 314, false, true, 3152},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both settings are written in every case, so that none carries over from the case before.
        Setting(1, 705, 303, 78, c.production ? "True" : "False");
        Setting(4, 702, 800, 3, c.red ? "1" : "0");
        auto f = Ready(c.tag);
        f->NDocEd.SetText("5");
        AddRow(*f->TempCDS, "200", 10, 20);
        AddRow(*f->TempCDS, "300", 20, 30);
        const auto rows = Records(*f, c.production ? "611" : "");
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].TipRec, 3151);
        ASSERT_EQ(rows[0].Values.size(), 28u);
        EXPECT_EQ(rows[0].Values[11] + " " + rows[0].Values[16] + " " + rows[0].Values[17] + " " +
                      rows[0].Values[18] + " " + rows[0].Values[19],
                  "100 бр бр 10 50");
        for (std::size_t i = 1; i < rows.size(); ++i) {
            // The source record comes first, so the produced articles are numbered from 2.
            EXPECT_EQ(rows[i].No, static_cast<std::int64_t>(i + 1));
            EXPECT_EQ(rows[i].TipRec, c.kind);
            ASSERT_EQ(rows[i].Values.size(), 31u);
            EXPECT_EQ(rows[i].Values[12] + "/" + rows[i].Values[13] + "/" + rows[i].Values[14],
                      "304/1/100");
        }
        // Every row repeats the source path, but only the first carries its quantity. With 10 on
        // both rows, 20 pieces would leave the stock instead of 10.
        EXPECT_EQ(rows[1].Values[20], "10");
        EXPECT_EQ(rows[2].Values[20], "0");
        EXPECT_EQ(rows[1].Values[21], c.production ? "611" : "");
    }
}

// 10 of 100 worth 50.00 into 10 of 200 worth 20.00 and 20 of 300 worth 30.00: the number is
// the next free in the year, the postings move the item once, the feature opens again; the
// posted breakdown comes back into the window, and without the right it does not.
TEST_P(BreakdownWindow, TheSavePostsNumbersInTheYearAndExtractsBack) {
    // Number 1 is taken in 2024, while number 2 is taken only in 2023. Since numbers are unique
    // within a year, the save must skip 1 and may use 2.
    Exec("INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES ('Num_Razpad', 0, '', 0);"
         "INSERT INTO DBSys.MRazpad (NoIsk, Godina, Mesec) VALUES ('1', 2024, 1), ('2', 2023, 1);");
    {
        // The block destroys the saved window before the extraction, so the search among the child
        // windows below cannot find it.
        auto f = Ready();
        AddRow(*f->TempCDS, "200", 10, 20);
        AddRow(*f->TempCDS, "300", 20, 30);
        AfterSave();
        driver_.Click(f->SaveBtn);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(f->NDocEd.Text(), "2");
        driver_.ProcessMessages();
    }
    const std::int64_t sar1 = LastSar1();
    ASSERT_GT(sar1, 0);
    // The credit quantities 10 and 0 take the 10 pieces out once, while the amounts 20.00 and
    // 30.00 together take out the whole 50.00.
    EXPECT_EQ(Postings(sar1), (std::vector<std::string>{
                                  "Dt 304/2/200 Kt 304/1/100 20.00 x10/10",
                                  "Dt 304/2/300 Kt 304/1/100 30.00 x20/0",
                              }));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.MRazpad WHERE NoIsk = '2' AND Godina = 2024")
                  .AsLargeInt(),
              1);
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 705, 315}}));

    const std::string sar2 =
        Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1}).AsString();
    ASSERT_TRUE(
        documents::LoadExtractedDocument(315, 2024, 3, std::to_string(sar1), sar2, "15.03.2024"));
    // The loader returns only success or failure, so the window is found by its type. The pointer
    // is borrowed and is not used after Close.
    TfmRazpad* g = nullptr;
    for (ui::Form* child : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<TfmRazpad*>(child))
            g = t;
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->IzvlFl);
    EXPECT_EQ(g->Tag(), 315);
    EXPECT_EQ(g->NDocEd.Text() + " " + g->FromMat.Text() + " " + g->ToSklEd.Text(), "2 100 2");
    EXPECT_EQ(Sums(*g->TempCDS), (std::vector<std::string>{"20.00", "30.00"}));
    // The document's lines are in the window: leaving asks.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    g->Close();
    driver_.ProcessMessages();
}

// A batch article that cannot be made stops the save before the send; a send the server refuses
// leaves "Запис" enabled and the rows as they were.
TEST_P(BreakdownWindow, ARefusedSaveKeepsTheRowsAndTheButton) {
    auto f = Ready();
    f->NDocEd.SetText("7");
    // There is no card for QQ, the part before the dot, so the batch article QQ.1 cannot be made.
    AddRow(*f->TempCDS, "QQ.1", 10, 50);
    f->TempCDS->Edit();
    f->TempCDS->FieldByName("ConsiFl").SetAsString("True");
    f->TempCDS->Post();
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(driver_.LastMessage(), "Code Creation ERROR! QQ.1");
    EXPECT_TRUE(f->SaveBtn.Enabled());
    EXPECT_EQ(Value("SELECT count(*) FROM DBKart.Mat WHERE Id = 'QQ.1'").AsLargeInt(), 0);

    f->TempCDS->EmptyDataSet();
    AddRow(*f->TempCDS, "200", 10, 50);
    // The source path now lacks its account, which makes the server refuse the document. The batch
    // row was removed first, so that the save gets as far as the send.
    f->NivaIZD = {"", "1", "100", "", "", ""};
    testkit::AnswerRefusal(driver_);
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(f->SaveBtn.Enabled());
    EXPECT_EQ(f->TempCDS->RecordCount(), 1);
    EXPECT_EQ(LastSar1(), 0);
}

// A red breakdown comes back with its rows; a user without the right of 1/705/315 gets none.
TEST_P(BreakdownWindow, ARedBreakdownComesBackAndTheRightIsNeeded) {
    Setting(4, 702, 800, 3, "1");
    {
        auto f = Ready(314);
        f->NDocEd.SetText("9");
        AddRow(*f->TempCDS, "200", 10, 50);
        AfterSave();
        driver_.Click(f->SaveBtn);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        driver_.ProcessMessages();
    }
    const std::int64_t sar1 = LastSar1();
    ASSERT_GT(sar1, 0);
    // The one produced article gives one posting line, and it must be marked red on the credit
    // side.
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE RedKt = 1 AND SAR1 = ?", {sar1})
                  .AsLargeInt(),
              1);
    const std::string sar2 =
        Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1}).AsString();
    ASSERT_TRUE(
        documents::LoadExtractedDocument(314, 2024, 3, std::to_string(sar1), sar2, "15.03.2024"));
    TfmRazpad* g = nullptr;
    for (ui::Form* child : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<TfmRazpad*>(child))
            g = t;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Sums(*g->TempCDS), (std::vector<std::string>{"50.00"}));
    // The document's lines are in the window: leaving asks.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    g->Close();
    driver_.ProcessMessages();

    data::MemTable& rights = *DataModule()->CDSPrava;
    // Locate also moves the cursor, and Delete removes the current row; if the search failed,
    // another right would be deleted.
    ASSERT_TRUE(rights.Locate("SVIRAL1_id;SVIRAL2_id;SVIRAL3_id",
                              {data::Value(1), data::Value(705), data::Value(315)}));
    rights.Delete();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The arguments are those of the load that succeeded above, so only the deleted right can make
    // the difference. The right of 315 also governs documents of 314.
    EXPECT_FALSE(
        documents::LoadExtractedDocument(314, 2024, 3, std::to_string(sar1), sar2, "15.03.2024"));
    EXPECT_EQ(driver_.LastMessage(), "Липсват права за работа с този документ!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// Supplies the mode parameter to the TEST_P bodies above; without an instantiation they would not
// run.
PELVA_BOTH_MODES(BreakdownWindow);

} // namespace breakdown_window_test
} // namespace warehouse
