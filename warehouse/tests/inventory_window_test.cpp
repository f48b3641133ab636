// The inventory window on both roads: the inventory account it cannot work without, the save of
// its rows with the number drawn, the extraction of a stored inventory and the header that
// refuses it, and the refusals of the save.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/TFormHelp.h"
#include "common/TSearchFrm.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Keys.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowMessages.h"
#include "testing/ReportTestUtil.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "warehouse/inventory/TOpisFormRed.h"
#include "warehouse/inventory/TfmInventar.h"

namespace warehouse {
namespace inventory_window_test {

// Fixture for the inventory window. SetUp prepares warehouse 1, articles 100 and 200 and the
// accounts the window asks for; Open gives a window with its header filled. Tests then make rows
// through the line dialog with Dialog or directly with AddRow, and read the window's table, the
// messages the driver collected and the stored document.
class InventoryWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2012, .Quantity = "0.###"});
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Vari, Smetka304, Vari304)"
             " VALUES ('100', 'Болт', 'бр', '304', '', '304', ''),"
             " ('200', 'Гайка', 'бр', '304', '', '304', '');");
        // The work-in-progress account, which entry of kind 3 asks for; two tests clear it.
        testkit::SetFirmSetting(Server(), 6, 30, 311, 11, "611");
        // The posting dialog keeps the path the card gives.
        documents::Services().AskPostingMethod = [](bool, std::string& res) { res = "304"; };
        // The inventory account, the other side of each difference posted. Without it the window
        // closes as it is shown.
        testkit::SetFirmSetting(Server(), 4, 702, 800, 4, "609");
        // The registry is handed a pointer to a member of this fixture, so TearDown has to clear
        // it before the fixture is destroyed.
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        // The lookup and the posting hook are taken back before the base is torn down, so nothing
        // of this test answers afterwards.
        common::SetCatalogLookup(nullptr);
        documents::Services().AskPostingMethod = nullptr;
        DocumentWindowModes::TearDown();
    }
    // Looks through the messages collected so far and not just the last one. A text shown once
    // stays found, and a negative check covers the whole test up to that point.
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
    // The window with its header: 20.03.2012, warehouse 1.
    ui::Owned<TfmInventar> Open() {
        auto f = ui::MakeForm<TfmInventar>();
        f->Show();
        driver_.SetText(f->MaskEdit2, "20.03.2012");
        driver_.SetText(f->MaskEdit1, "20.03.2012");
        driver_.SetText(f->SkladED, "1");
        // Leaves the warehouse field and ends on BitBtn3, the button that starts the entry of
        // lines.
        driver_.Focus(f->BitBtn3);
        return f;
    }
    // A row as the line dialog writes it: article `code` on 304/1/code, book and found.
    static void AddRow(TfmInventar& f, const std::string& code, double book, double found,
                       double value) {
        data::MemTable& t = *f.MatTable;
        t.Append();
        t.FieldByName("MatNo").SetAsString(code);
        t.FieldByName("MatDesc").SetAsString("Болт");
        t.FieldByName("Mesure").SetAsString("бр");
        t.FieldByName("Amount").SetAsFloat(book);
        // Price holds the quantity found and Amount the book quantity, whatever the names suggest.
        t.FieldByName("Price").SetAsFloat(found);
        // Found less book: 8 found against 10 gives -2, so a shortage is negative, while Value
        // stays a positive amount.
        t.FieldByName("Razlika").SetAsFloat(found - book);
        t.FieldByName("Value").SetAsFloat(value);
        // The book value is set at 2 a unit, so 10 on the books are worth 20.
        t.FieldByName("Price2").SetAsFloat(book * 2);
        t.FieldByName("Smetka").SetAsString("304");
        t.FieldByName("AN1").SetAsString("1");
        t.FieldByName("AN2").SetAsString(code);
        t.FieldByName("Smetka60").SetAsString("609");
        t.FieldByName("AN1_60").SetAsString("1");
        t.FieldByName("AN2_60").SetAsString(code);
        t.Post();
    }
    // Queues the answer for one opening of the line dialog. The window opens the dialog again
    // after an accepted line, so a test that accepts one queues a further answer that leaves by
    // SpeedButton1.
    void Dialog(std::function<void(TOpisFormRed&)> body) {
        driver_.OnModal("OpisFormRed",
                        [body](ui::Form& form) { body(dynamic_cast<TOpisFormRed&>(form)); });
    }
    // Queues the answers to the two dialogs that follow a successful save; call it before clicking
    // BitBtn1.
    void AfterSave() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(InventoryWindow, TheLineDialogShowsTheShortageAndWritesTheRow) {
    // Book 10 at 5.00 on 304/1/100.
    ASSERT_TRUE(testkit::BringGoodsIn(Ws().Proxy(), "100", 10, "01.03.2012"));
    auto f = Open();
    f->matOrStok.SetItemIndex(1);
    // The dialog's body runs inside the later click on BitBtn3, so what it expects is checked
    // while the dialog is still open.
    Dialog([this](TOpisFormRed& d) {
        EXPECT_EQ(d.Caption(), "Стокa");
        driver_.SetText(d.MatID, "100");
        // Leaving the article field is what loads its name and book stock, so the captions are
        // read after this step.
        driver_.Focus(d.NamerenoKol);
        EXPECT_EQ(d.Label2.Caption(), "Болт");
        EXPECT_EQ(d.NalKolCap.Caption() + " " + d.NalSumCap.Caption() + " " + d.NalEdCena.Caption(),
                  "10 50.00 5.00");
        // A list without a price for the article shows 0.
        EXPECT_EQ(d.PrcEd.Caption(), "Прод. ед.цена: 0.00");
        driver_.SetText(d.NamerenoKol, "8");
        driver_.Focus(d.BitBtn1);
        // 8 found against 10 is 2 short; at the unit price of 5.00 that is 10.00. A shortage
        // debits the inventory account and credits the stock account.
        EXPECT_EQ(d.Label15.Caption(), "-2  бр.");
        EXPECT_EQ(d.SumE.Text(), "10.00");
        EXPECT_EQ(d.Label16.Caption(), "DT 609/1/100///   KT 304/1/100///");
        driver_.Click(d.BitBtn1);
    });
    // Ends the entry when the dialog comes up for the next line.
    Dialog([this](TOpisFormRed& d) { driver_.Click(d.SpeedButton1); });
    driver_.Click(f->BitBtn3);
    ASSERT_EQ(f->MatTable->RecordCount(), 1);
    data::MemTable& t = *f->MatTable;
    t.First();
    EXPECT_EQ(t.FieldByName("Price").AsFloat(), 8);
    EXPECT_EQ(t.FieldByName("Amount").AsFloat(), 10);
    EXPECT_EQ(t.FieldByName("Razlika").AsFloat(), -2);
    EXPECT_EQ(t.FieldByName("Value").AsFloat(), 10);
    // In the table the stock account stays in Smetka and the inventory account in Smetka60 even
    // for a shortage.
    EXPECT_EQ(t.FieldByName("Smetka").AsString() + " " + t.FieldByName("Smetka60").AsString(),
              "304 609");
    EXPECT_EQ(t.FieldByName("IntrSndCntr").AsString(), "False");
    EXPECT_EQ(f->SumDifKol.Caption(), "-2");

    // The correction does not report its own row as counted before.
    Dialog([this](TOpisFormRed& d) {
        EXPECT_EQ(d.NamerenoKol.Text(), "8");
        driver_.SetText(d.NamerenoKol, "9");
        driver_.Focus(d.BitBtn1);
        driver_.Click(d.BitBtn1);
    });
    // BitBtn2 opens the current row for correction. The row is rewritten and not added, so the
    // count stays 1 and the difference becomes 9 - 10 = -1.
    driver_.Click(f->BitBtn2);
    EXPECT_FALSE(Shown("Тази позиция вече е инвентаризирана!"));
    EXPECT_EQ(f->MatTable->RecordCount(), 1);
    EXPECT_EQ(f->SumDifKol.Caption(), "-1");
}

TEST_P(InventoryWindow, TheLineDialogRefusesWhatIsNoNumberAndWithoutStockAsksTheValue) {
    auto f = Open();
    Dialog([this](TOpisFormRed& d) {
        driver_.SetText(d.MatID, "200");
        driver_.Focus(d.NamerenoKol);
        // Text that is no number is reported when the field is left, and the focus goes back to
        // the quantity.
        driver_.SetText(d.NamerenoKol, "abc");
        driver_.Focus(d.BitBtn1);
        EXPECT_TRUE(Shown("Невалидни данни за числово поле!"));
        EXPECT_EQ(d.ActiveControl(), &d.NamerenoKol);
        // No book stock: the value is typed.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(d.NamerenoKol, "2");
        // The focus is sent to BitBtn1 but lands on SumE: without book stock there is no price to
        // value the difference by, so the field opens for typing.
        driver_.Focus(d.BitBtn1);
        EXPECT_FALSE(d.SumE.ReadOnly());
        EXPECT_EQ(d.ActiveControl(), &d.SumE);
        driver_.SetText(d.SumE, "6");
        driver_.Focus(d.BitBtn1);
        // The unit price is worked back from the typed value: 6 for 2 pieces is 3.00. Being a
        // surplus, it debits the stock account and credits the inventory account, the reverse of a
        // shortage.
        EXPECT_EQ(d.NalEdCena.Caption(), "3.00");
        EXPECT_EQ(d.Label16.Caption(), "DT 304/1/200///   KT 609/1/200///");
        driver_.Click(d.BitBtn1);
    });
    Dialog([this](TOpisFormRed& d) { driver_.Click(d.SpeedButton1); });
    driver_.Click(f->BitBtn3);
    ASSERT_EQ(f->MatTable->RecordCount(), 1);
    f->MatTable->First();
    EXPECT_EQ(f->MatTable->FieldByName("Value").AsFloat(), 6);
    // Both flags are kept as text and spelled with different case, and the comparison is exact.
    EXPECT_EQ(f->MatTable->FieldByName("ZSkl").AsString(), "true");
    EXPECT_EQ(f->MatTable->FieldByName("IntrSndCntr").AsString(), "True");
}

// A field's exit that fails (here the posting method cannot be asked) leaves the later exits
// working: the quantity's exit still shows the difference and opens the value.
TEST_P(InventoryWindow, AFailedExitLeavesTheLaterExitsWorking) {
    auto f = Open();
    // Counts the calls of the hook, which throws on the first and answers 304 from the second on.
    int asked = 0;
    documents::Services().AskPostingMethod = [&asked](bool, std::string& res) {
        if (asked++ == 0)
            throw core::Error("Не е налично");
        res = "304";
    };
    // The exception is part of this test, so the driver must not turn it into a failure; it is
    // counted below instead.
    driver_.SetFailOnException(false);
    Dialog([this](TOpisFormRed& d) {
        driver_.SetText(d.MatID, "200");
        driver_.Focus(d.NamerenoKol);
        ASSERT_EQ(driver_.Exceptions().size(), 1u);
        // Going back to the article and leaving it again runs its exit a second time, now with the
        // posting method answered.
        driver_.Focus(d.MatID);
        driver_.Focus(d.NamerenoKol);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.SetText(d.NamerenoKol, "2");
        driver_.Focus(d.BitBtn1);
        EXPECT_EQ(d.Label15.Caption(), "2  бр.");
        EXPECT_EQ(d.ActiveControl(), &d.SumE);
        driver_.Click(d.SpeedButton1);
    });
    driver_.Click(f->BitBtn3);
    // Two calls: the failed exit and the repeated one. The exit of the quantity does not ask
    // again.
    EXPECT_EQ(asked, 2);
}

// 304 holds the goods of the warehouses.
constexpr const char* kGoodsAccount = "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, "
                                      "Sklad, Mat) VALUES ('304', 'S', 1, 2);";

// The file of a collector in the temporary folder, unique to the test and mode.
std::string CollectorFilePath(const std::string& name, int mode) {
    // The process id and the mode keep runs at the same time from sharing a file, and the name
    // keeps the two import tests apart.
    return (std::filesystem::temp_directory_path() /
            (name + "-" + std::to_string(::getpid()) + "-" + std::to_string(mode) + ".txt"))
        .string();
}

TEST_P(InventoryWindow, TheLineDialogPicksTheArticleFromTheCatalogueOrTheStock) {
    auto f = Open();
    f->matOrStok.SetItemIndex(1);
    // The pick list's row of the code (key field KF, Shiff in the stock list) chosen.
    const auto pick = [this](const std::string& code, const std::string& key) {
        driver_.OnModal("FormHelp", [this, code, key](ui::Form& form) {
            auto& w = dynamic_cast<common::TFormHelp&>(form);
            ASSERT_TRUE(w.CDSHelp.Locate(key, {data::Value(code)})) << code;
            driver_.Click(w.OkBtn);
        });
    };
    // Nothing in stock yet: F9 says so; F10 picks from the catalogue.
    Dialog([this, pick](TOpisFormRed& d) {
        // The pick keys are pressed with the article field focused, since it is the field they
        // fill.
        driver_.Focus(d.MatID);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.PressKey(d, ui::VK_F9);
        EXPECT_TRUE(Shown("Няма  данни за справката!\r\n(отговарящи на посочените критерии)"));
        // An empty stock list leaves the article field as it was.
        EXPECT_EQ(d.MatID.Text(), "");
        pick("200", "KF");
        // The pick fills the code and moves on to the quantity, and the name is loaded as if the
        // code had been typed.
        driver_.PressKey(d, ui::VK_F10);
        EXPECT_EQ(d.MatID.Text(), "200");
        EXPECT_EQ(d.ActiveControl(), &d.NamerenoKol);
        EXPECT_EQ(d.Label2.Caption(), "Гайка");
        driver_.Click(d.SpeedButton1);
    });
    driver_.Click(f->BitBtn3);
    // Nothing pending means that the dialogs, messages and lists queued so far really came up; an
    // answer never used would otherwise pass unnoticed.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // F9 lists the goods in the warehouse at the month.
    Exec(kGoodsAccount);
    ASSERT_TRUE(testkit::BringGoodsIn(Ws().Proxy(), "100", 10, "01.03.2012"));
    Dialog([this, pick](TOpisFormRed& d) {
        driver_.Focus(d.MatID);
        pick("100", "Shiff");
        driver_.PressKey(d, ui::VK_F9);
        EXPECT_EQ(d.MatID.Text(), "100");
        EXPECT_EQ(d.ActiveControl(), &d.NamerenoKol);
        // The book quantity 10 is shown at once, so a picked article goes through the same loading
        // as a typed one.
        EXPECT_EQ(d.NalKolCap.Caption(), "10");
        driver_.Click(d.SpeedButton1);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(InventoryWindow, TheWindowKeysFillTheDatesChooseTheKindAndFindARow) {
    // Sets the clock to noon on 20.03.2012, so the date that "+" fills in is fixed.
    driver_.Clock().Set(core::DateTime(core::EncodeDate(2012, 3, 20).value + 0.5));
    auto f = ui::MakeForm<TfmInventar>();
    f->Show();
    driver_.Focus(f->MaskEdit2);
    driver_.TypeText(*f, "+");
    EXPECT_EQ(f->MaskEdit2.Text(), "20.03.2012");
    // "+" also moves the focus to the next field, in both date fields.
    EXPECT_EQ(f->ActiveControl(), &f->Edit2);
    driver_.Focus(f->MaskEdit1);
    driver_.TypeText(*f, "+");
    EXPECT_EQ(f->MaskEdit1.Text(), "20.03.2012");
    EXPECT_EQ(f->ActiveControl(), &f->SkladED);
    driver_.SetText(f->SkladED, "1");

    // The kind by its letter while "Въвеждане" has the focus.
    driver_.Focus(f->BitBtn3);
    // Neighbouring entries expect different kinds, so from the second key on a press without
    // effect would show. G and H both choose 2, and 186 and M both choose 0.
    for (const auto& [key, item] : std::vector<std::pair<int, int>>{
             {'G', 2}, {'S', 1}, {'N', 3}, {186, 0}, {'H', 2}, {'M', 0}}) {
        driver_.PressKey(*f, key);
        EXPECT_EQ(f->matOrStok.ItemIndex(), item) << key;
    }

    // Ctrl+F: the row of the code asked for becomes current.
    AddRow(*f, "100", 10, 8, 4);
    AddRow(*f, "200", 5, 5, 0);
    AddRow(*f, "300", 8, 10, 4);
    // Starts from row 100, so finding 200 proves that the search moved the current row.
    f->MatTable->First();
    driver_.OnModal("SearchFrm", [this](ui::Form& form) {
        auto& s = dynamic_cast<common::TSearchFrm&>(form);
        driver_.SetText(s.SText, "200");
        driver_.Click(s.OkBtn);
    });
    driver_.PressKey(*f, 'F', ui::ssCtrl);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->MatTable->FieldByName("MatNo").AsString(), "200");
    // An unknown code leaves the current row.
    driver_.OnModal("SearchFrm", [this](ui::Form& form) {
        auto& s = dynamic_cast<common::TSearchFrm&>(form);
        driver_.SetText(s.SText, "999");
        driver_.Click(s.OkBtn);
    });
    // The button opens the same search as Ctrl+F. With 999 not found, the current row is still 200
    // from the search before.
    driver_.Click(f->SearchBtn);
    EXPECT_EQ(f->MatTable->FieldByName("MatNo").AsString(), "200");
}

TEST_P(InventoryWindow, AFullImportAddsTheUncountedStockAndPutsTheFileAside) {
    // With 304 grouped as goods and 10 pieces of 100 brought in, the stock holds an article that
    // the collector's file does not mention.
    Exec(kGoodsAccount);
    ASSERT_TRUE(testkit::BringGoodsIn(Ws().Proxy(), "100", 10, "01.03.2012"));
    auto f = Open();
    f->matOrStok.SetItemIndex(1);
    const std::string path = CollectorFilePath("inventory-full", static_cast<int>(GetParam()));
    // Code and quantity are separated by a semicolon. The blank line in the middle is passed over.
    std::ofstream(path) << "200;3\r\n\r\n2001;1\r\n";
    driver_.OnModal("TWidDnevnikForm", [this](ui::Form& w) {
        // Item 0 asks for a full import, which also adds the stock that was not counted.
        driver_.Select(*w.FindControlAs<ui::RadioGroup>("RedRG"), 0);
        driver_.Click(*w.FindControl("BitBtn1"));
    });
    // Stands in for the user choosing the file; it is set before the click that starts the import.
    driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return std::optional(path); });
    driver_.Click(f->ImportBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    data::MemTable& t = *f->MatTable;
    ASSERT_EQ(t.RecordCount(), 2);
    // 2001 read with a check digit is 200: the counts add up.
    ASSERT_TRUE(t.Locate("MatNo", {data::Value("200")}));
    EXPECT_EQ(t.FieldByName("Price").AsFloat(), 4);
    EXPECT_EQ(t.FieldByName("Amount").AsFloat(), 0);
    // In stock, not counted: found 0 at its book quantity and value.
    ASSERT_TRUE(t.Locate("MatNo", {data::Value("100")}));
    EXPECT_EQ(t.FieldByName("Price").AsFloat(), 0);
    EXPECT_EQ(t.FieldByName("Amount").AsFloat(), 10);
    EXPECT_EQ(t.FieldByName("Razlika").AsFloat(), -10);
    // The whole stock is missing, so the difference is worth its book value: 10 at 5.00 is 50.
    EXPECT_EQ(t.FieldByName("Value").AsFloat(), 50);
    EXPECT_EQ(t.FieldByName("Smetka").AsString() + " " + t.FieldByName("Smetka60").AsString(),
              "304 609");
    // Needed is 10 + 0 and found 0 + 4 over the two rows.
    EXPECT_EQ(f->SumNeededKol.Caption() + " " + f->SumFoundKol.Caption(), "10 4");
    // After the import the file carries the suffix .imported, so it no longer stands under the
    // name it was read from. The test removes the renamed file.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(path + ".imported"));
    std::filesystem::remove(path + ".imported");
}

TEST_P(InventoryWindow, APartialImportOfFixedColumnsValuesAtTheBookPriceAndListsUnknownCodes) {
    // Switches the import to lines without a separator and has to be set before the import runs.
    testkit::SetFirmSetting(Server(), 1, 705, 316, 15, "1");
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Vari, Smetka304, Vari304)"
         " VALUES ('1234.567890', 'Винт', 'бр', '304', '', '304', '');");
    ASSERT_TRUE(testkit::BringGoodsIn(Ws().Proxy(), "1234.567890", 10, "01.03.2012"));
    auto f = Open();
    f->matOrStok.SetItemIndex(1);
    const std::string path = CollectorFilePath("inventory-fixed", static_cast<int>(GetParam()));
    // The first and third lines are the same article, the first with one more leading 0. The
    // digits 1234567890 are read as 1234.567890, and the quantities 5 and 2 add up to 7.
    std::ofstream(path) << "012345678900000000005\r\n"
                           "99999999990000000001\r\n"
                           "12345678900000000002\r\n";
    // The kind of import is left as the dialog offers it, which gives the partial one.
    driver_.OnModal("TWidDnevnikForm", driver_.PressButton("BitBtn1"));
    driver_.OnOpenFile([path](const ui::OpenFileRequest&) { return std::optional(path); });
    // The answers are used in the order queued: Yes goes on past the unknown code, No declines to
    // write the rejected codes to a file.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(f->ImportBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(Shown("На 2 позиция е открит код: 9999.999999 - липсващ в картотеката?\r\n"
                      "Желаете ли да продължите инмпорта?"));
    EXPECT_TRUE(Shown("Открити са 1 невалидни позици!\r\nЖелаете ли да запиште отхвърлените "
                      "номера във файл?"));
    data::MemTable& t = *f->MatTable;
    // The unknown code 9999.999999 makes no row, and the two lines of the known article share one.
    ASSERT_EQ(t.RecordCount(), 1);
    t.First();
    EXPECT_EQ(t.FieldByName("MatNo").AsString(), "1234.567890");
    EXPECT_EQ(t.FieldByName("Price").AsFloat(), 7);
    EXPECT_EQ(t.FieldByName("Amount").AsFloat(), 10);
    // 7 found against 10 on the books is 3 short, which at 5.00 a piece gives the value 15.
    EXPECT_EQ(t.FieldByName("Razlika").AsFloat(), -3);
    // The second line's difference at the book unit price 5.00.
    EXPECT_EQ(t.FieldByName("Value").AsFloat(), 15);
    // A partial import puts its file aside under the same suffix.
    std::filesystem::remove(path + ".imported");
}

TEST_P(InventoryWindow, TheImportNeedsTheDateAndTheWarehouse) {
    // Made without Open, which would fill in the date and the warehouse whose absence is tested.
    auto f = ui::MakeForm<TfmInventar>();
    f->Show();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->ImportBtn);
    EXPECT_TRUE(Shown("Посочете сч.дата"));
    // The date is checked first and the warehouse after it; each refusal puts the focus on the
    // field to be filled.
    EXPECT_EQ(f->ActiveControl(), &f->MaskEdit2);
    f->MaskEdit2.SetText("20.03.2012");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->ImportBtn);
    EXPECT_TRUE(Shown("Посочете склад"));
    EXPECT_EQ(f->ActiveControl(), &f->SkladED);
}

TEST_P(InventoryWindow, TheStockAtTheDayGivesTheBookStockOrTheLastDeliveryPrice) {
    testkit::SetFirmSetting(Server(), 1, 705, 316, 14, "1");
    // This 7 is the Id of the price row inserted below, from which article 200 gets its 3.00.
    testkit::SetFirmSetting(Server(), 1, 703, 789, 4003, "7");
    testkit::SetFirmSetting(Server(), 1, 703, 789, 4004, "1");
    Exec("INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('200', '7', 3);");
    ASSERT_TRUE(testkit::BringGoodsIn(Ws().Proxy(), "100", 10, "01.03.2012"));
    auto f = Open();
    f->matOrStok.SetItemIndex(1);
    // Two lines and a leaving dialog are queued, and the single click on BitBtn3 runs through the
    // three in this order.
    Dialog([this](TOpisFormRed& d) {
        driver_.SetText(d.MatID, "100");
        driver_.Focus(d.NamerenoKol);
        EXPECT_EQ(d.NalKolCap.Caption() + " " + d.NalSumCap.Caption() + " " + d.NalEdCena.Caption(),
                  "10 50.00 5.00");
        // With book stock the value follows from the quantity and the book price, so it cannot be
        // typed.
        EXPECT_TRUE(d.SumE.ReadOnly());
        driver_.SetText(d.NamerenoKol, "8");
        driver_.Focus(d.BitBtn1);
        driver_.Click(d.BitBtn1);
    });
    // No stock: the last delivery price, the value typed.
    Dialog([this](TOpisFormRed& d) {
        driver_.SetText(d.MatID, "200");
        driver_.Focus(d.NamerenoKol);
        EXPECT_FALSE(d.SumE.ReadOnly());
        EXPECT_EQ(d.NalKolCap.Caption() + " " + d.NalEdCena.Caption(), "0 3.00");
        driver_.SetText(d.NamerenoKol, "2");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(d.SumE);
        // The value is offered ready, 2 pieces at 3.00, and stays open to change.
        EXPECT_EQ(d.SumE.Text(), "6.00");
        driver_.Focus(d.BitBtn1);
        driver_.Click(d.BitBtn1);
    });
    Dialog([this](TOpisFormRed& d) { driver_.Click(d.SpeedButton1); });
    driver_.Click(f->BitBtn3);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    data::MemTable& t = *f->MatTable;
    ASSERT_TRUE(t.Locate("MatNo", {data::Value("100")}));
    EXPECT_EQ(t.FieldByName("Amount").AsFloat(), 10);
    // 2 pieces short at the book price 5.00 are worth 10, although Amount still shows the whole
    // book quantity.
    EXPECT_EQ(t.FieldByName("Value").AsFloat(), 10);
    ASSERT_TRUE(t.Locate("MatNo", {data::Value("200")}));
    EXPECT_EQ(t.FieldByName("Value").AsFloat(), 6);
    EXPECT_EQ(t.FieldByName("IntrSndCntr").AsString(), "True");
}

TEST_P(InventoryWindow, TheLineDialogWritesNoRowWithoutAnArticle) {
    auto f = Open();
    Dialog([this](TOpisFormRed& d) {
        driver_.SetText(d.NamerenoKol, "3");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(d.SumE);
        driver_.SetText(d.SumE, "6");
        // A quantity and a value alone do not make a line: the dialog stays open and returns to
        // the article, so it has to be left by SpeedButton1.
        driver_.Click(d.BitBtn1);
        EXPECT_TRUE(Shown("Няма такъв материал!"));
        EXPECT_EQ(d.ActiveControl(), &d.MatID);
        driver_.Click(d.SpeedButton1);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_EQ(f->MatTable->RecordCount(), 0);
}

TEST_P(InventoryWindow, WithoutAWorkInProgressAccountTheEntryEnds) {
    testkit::SetFirmSetting(Server(), 6, 30, 311, 11, "");
    auto f = Open();
    // Kind 3 is work in progress, the kind that needs the cleared account.
    f->matOrStok.SetItemIndex(3);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // No line dialog is queued, because the entry has to end at the message before one opens.
    driver_.Click(f->BitBtn3);
    EXPECT_TRUE(Shown("Липсва сметка за Незавършено производство!"));
    EXPECT_EQ(f->MatTable->RecordCount(), 0);
}

// A new firm has no work-in-progress account: lines of materials and goods are counted without
// it.
TEST_P(InventoryWindow, LinesOutsideWorkInProgressNeedNoWorkInProgressAccount) {
    testkit::SetFirmSetting(Server(), 6, 30, 311, 11, "");
    ASSERT_TRUE(testkit::BringGoodsIn(Ws().Proxy(), "100", 10, "01.03.2012"));
    auto f = Open();
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        f->matOrStok.SetItemIndex(kind);
        // The shortage is the same for both kinds, 8 against 10, and the account check must not
        // stop either of them.
        Dialog([this](TOpisFormRed& d) {
            driver_.SetText(d.MatID, "100");
            driver_.Focus(d.NamerenoKol);
            driver_.SetText(d.NamerenoKol, "8");
            driver_.Focus(d.BitBtn1);
            driver_.Click(d.BitBtn1);
        });
        Dialog([this](TOpisFormRed& d) { driver_.Click(d.SpeedButton1); });
        driver_.Click(f->BitBtn3);
        EXPECT_FALSE(Shown("Липсва сметка за Незавършено производство!"));
        ASSERT_EQ(f->MatTable->RecordCount(), 1);
        f->MatTable->First();
        // The row keeps the kind that was chosen when it was entered.
        EXPECT_EQ(f->MatTable->FieldByName("MatORStok").AsInteger(), kind);
        EXPECT_EQ(f->MatTable->FieldByName("Razlika").AsFloat(), -2);
        // Deletes the row, so the next kind starts from an empty table and the count is 1 again.
        driver_.Click(f->BitBtn4);
    }
}

TEST_P(InventoryWindow, WithoutAnInventoryAccountTheWindowCloses) {
    // SetUp has stored 609, so the setting is emptied before the window is made.
    testkit::SetFirmSetting(Server(), 4, 702, 800, 4, "");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    auto f = ui::MakeForm<TfmInventar>();
    f->Show();
    EXPECT_TRUE(
        Shown("Липсва Сметка за Инвентаризация\r\n(4-702).800 Параметри на материалните запаси"));
    // The window gives up before its row table is created, so code reached after this refusal
    // cannot count on MatTable.
    EXPECT_FALSE(f->MatTable);
}

TEST_P(InventoryWindow, ASavedInventoryPostsItsDifferencesAndComesBackByExtraction) {
    // The extraction further down opens a second window of this kind, so it has to be registered
    // first.
    RegisterInventoryWindow();
    // The counter stands at 6, so 7 would be next; 7 is already taken in this month, and the
    // document gets 8.
    Exec("INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES ('MOpisCount', 0, '', 6);"
         "INSERT INTO DBSys.MOpis (NoIsk, Godina, Mesec) VALUES ('7', 2012, 3);");
    auto f = Open();
    AddRow(*f, "100", 10, 8, 4);
    AddRow(*f, "200", 5, 5, 0);
    AddRow(*f, "300", 8, 10, 4);
    // Book 10 + 5 + 8 and found 8 + 5 + 10 both make 23, so the shortage and the surplus of 2
    // cancel out in the total.
    EXPECT_EQ(f->SumNeededKol.Caption() + " " + f->SumFoundKol.Caption() + " " +
                  f->SumDifKol.Caption(),
              "23 23 0");
    AfterSave();
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    const std::int64_t sar1 =
        Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 313 AND NDoc = '8'").AsLargeInt();
    // The later queries and the extraction go by this key, so the test stops here if the document
    // was not stored.
    ASSERT_NE(sar1, 0);
    // The shortage debits 609 and the surplus credits it, 4.00 each. Article 200 has no difference
    // and brings no posting.
    EXPECT_EQ(testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1)),
              (std::vector<std::string>{"Dt 609/1/100 Kt 304/1/100 4.00",
                                        "Dt 304/1/300 Kt 609/1/300 4.00"}));
    // The register of numbers points at the stored document by the same key.
    EXPECT_EQ(Value("SELECT Sar1 FROM DBSys.MOpis WHERE NoIsk = '8'").AsLargeInt(), sar1);
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 705, 313}}));

    const std::string sar2 =
        Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1}).AsString();
    ASSERT_TRUE(documents::LoadExtractedDocument(313, 2012, 3, std::to_string(sar1), sar2, ""));
    TfmInventar* g = nullptr;
    // The loop does not stop at a match, so the last inventory window among the children is the
    // one taken.
    for (ui::Form* child : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<TfmInventar*>(child))
            g = t;
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->MaskEdit2.Text() + " " + g->SkladED.Text() + " " + g->Label17.Caption(),
              "20.03.2012 1 Централен");
    // Two rows come back from three, because the row with equal quantities was never sent.
    ASSERT_EQ(g->MatTable->RecordCount(), 2);
    g->MatTable->First();
    // The shortage comes back with its accounts in their own fields.
    EXPECT_EQ(g->MatTable->FieldByName("Smetka").AsString(), "304");
    EXPECT_EQ(g->MatTable->FieldByName("Smetka60").AsString(), "609");
    EXPECT_EQ(g->MatTable->FieldByName("Razlika").AsFloat(), -2);
    // The totals are worked out again from the extracted rows: -2 and 2 make 0.
    EXPECT_EQ(g->SumDifKol.Caption(), "0");
    // The document's lines are in the window: leaving asks.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    g->Close();
    // Lets the closing that follows the answer run to its end inside the test.
    driver_.ProcessMessages();
}

TEST_P(InventoryWindow, AHeaderWithoutTheMarkIsNotExtracted) {
    RegisterInventoryWindow();
    Exec("INSERT INTO DBSys.MOpis (NoIsk, Godina, Mesec) VALUES ('1', 2012, 3);");
    auto f = Open();
    // A typed number is used as it stands, so the document is found as 9 below without drawing
    // one.
    f->Edit2.SetText("9");
    AddRow(*f, "100", 10, 8, 4);
    AfterSave();
    driver_.Click(f->BitBtn1);
    const std::int64_t sar1 =
        Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 313 AND NDoc = '9'").AsLargeInt();
    ASSERT_NE(sar1, 0);
    // The header's mark taken off, as an inventory stored without it has it.
    Exec("UPDATE DbSysD.SYS_VR_D SET SUD = REPLACE(SUD, 'True', 'False') WHERE SAR1 = " +
         std::to_string(sar1) + " AND BelR = 3131");
    const std::string sar2 =
        Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE SAR1 = ?", {sar1}).AsString();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // The load reports failure to its caller as well as showing the message.
    EXPECT_FALSE(documents::LoadExtractedDocument(313, 2012, 3, std::to_string(sar1), sar2, ""));
    EXPECT_TRUE(Shown("Този документ неможе да бъде извлечен!"));
}

TEST_P(InventoryWindow, TheSaveStopsWithoutWarehouseOrRowsAndKeepsRowsOnARefusal) {
    auto f = Open();
    // The warehouse is filled here and the rows are missing; below, a row is there and the
    // warehouse is empty, so the two refusals are met one at a time.
    driver_.Click(f->BitBtn1);
    EXPECT_TRUE(Shown("Няма въведени редове!"));
    EXPECT_EQ(f->ActiveControl(), &f->BitBtn3);
    AddRow(*f, "100", 10, 8, 4);
    f->SkladED.SetText("");
    driver_.Click(f->BitBtn1);
    EXPECT_TRUE(Shown("Не е попълнено поле \"Склад\" !"));
    EXPECT_EQ(f->ActiveControl(), &f->SkladED);
    // An account the chart lacks: the server refuses, the rows stay.
    f->SkladED.SetText("1");
    f->Edit2.SetText("5");
    // The row just added is still the current one, so the edit goes to it. 6099 is not in the
    // chart of accounts.
    f->MatTable->Edit();
    f->MatTable->FieldByName("Smetka").SetAsString("6099");
    f->MatTable->Post();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->BitBtn1);
    EXPECT_EQ(f->MatTable->RecordCount(), 1);
    // The refused document leaves no number behind in the register, so number 5 can be used again.
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.MOpis").AsLargeInt(), 0);
    // Deleting the last row puts the totals to 0.
    driver_.Click(f->BitBtn4);
    EXPECT_EQ(f->SumNeededKol.Caption() + " " + f->SumDifKol.Caption(), "0 0");
}

// Runs the TEST_P bodies of this fixture for both modes. The instantiation also takes in tests
// defined after it, so the export test below needs none of its own.
PELVA_BOTH_MODES(InventoryWindow);

} // namespace inventory_window_test
} // namespace warehouse

namespace warehouse {
namespace inventory_window_test {

TEST_P(InventoryWindow, TheExportWritesTheGridIntoASpreadsheet) {
    auto f = Open();
    AddRow(*f, "100", 10, 8, 4);
    // The process id and the mode make the file name unique, since both modes write to the same
    // temporary folder.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("inventory-" + std::to_string(::getpid()) + "-" +
                               std::to_string(static_cast<int>(GetParam())) + ".xlsx"))
                                 .string();
    // Answers the save dialog with the path, and like the answer below it is set before the click
    // that starts the export.
    driver_.OnSaveFile([path](const ui::SaveFileRequest&) {
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
    });
    // No declines to open the file, so no outside program is started.
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(f->XlsBtn);
    EXPECT_TRUE(Shown("Експортирането завърши успешно!\r\nЖелаете ли отваряне на файла в Excel ?"));
    // An xlsx file is a zip archive: the cells are in the sheet, their texts in the shared strings
    // and the sheet's name in the workbook, so each is looked for in its own entry.
    const std::string sheet = reporttest::ZipEntry(path, "xl/worksheets/sheet1.xml");
    const std::string strings = reporttest::ZipEntry(path, "xl/sharedStrings.xml");
    const std::string book = reporttest::ZipEntry(path, "xl/workbook.xml");
    EXPECT_NE(book.find("Инвентаризационнен опис"), std::string::npos);
    for (const char* title : {"N Материал", "Търсено кол-во", "Намерено кол-во", "Разлика ст-ст"})
        EXPECT_NE(strings.find(title), std::string::npos) << title;
    EXPECT_NE(strings.find("Болт"), std::string::npos);
    // The quantity found, 8, is stored as a number and not as text.
    EXPECT_NE(sheet.find("<v>8</v>"), std::string::npos);
    // The numbers in the amount mask, standing right; the texts standing left.
    const std::string styles = reporttest::ZipEntry(path, "xl/styles.xml");
    EXPECT_NE(styles.find("formatCode=\"0.00\""), std::string::npos) << styles;
    EXPECT_NE(styles.find("horizontal=\"right\""), std::string::npos);
    EXPECT_NE(styles.find("horizontal=\"left\""), std::string::npos);
    // The file is removed last, after the four entries have been read from it.
    std::filesystem::remove(path);
}

} // namespace inventory_window_test
} // namespace warehouse
