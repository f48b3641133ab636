// The transfer with import on both roads: the opening on the duty-free warehouse, the rows and
// postings of its save (also by F2), the lines' accounts of their own kind, and the refusals
// that keep the window and its lines.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TVnosPrem_Form.h"

namespace warehouse {
namespace duty_free_transfer_window_test {

namespace tr = transfer_rows;

// Fixture for the transfer window that starts from a duty-free warehouse. SetUp seeds the
// catalogues and replaces the stock and posting-scheme hooks, Open fills the header, EnterLine and
// FreeText add lines, and the tests then read the stored rows and postings back from the firm's
// tables.
class DutyFreeTransferWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = testkit::UseWorkYear({.FirstYear = 2024, .LastYear = 2024});
        s.FixedWarehouse.clear();
        s.UserFilter.clear();
        s.Posting = {};
        // The part before the slash is the account and the part after it the warehouse: the window
        // opens on 90 and the goods are credited to 304/90/100.
        s.Nastr_1_704_736_1 = "304/90";
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text, MOL) VALUES ('90', 'Безмитен', 'М90'),"
             " ('2', 'Втори', '');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('8', 'Петров');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Vari, Smetka304, Vari304)"
             " VALUES ('100', 'Болт', 'бр', '302', 'V1', '304', 'V1');");
        // Stock stub: a path under 304/90/ has quantity 10, value 20 and price 2; another path has
        // quantity and value 0 but still price 2. Three pieces are therefore worth 6.00.
        TransferStock() = [](const std::string& path, core::DateTime, double& q, double& v,
                             double& p) {
            // rfind from position 0 can match at the start alone, so this is a prefix test; the
            // closing slash keeps a warehouse such as 901 out.
            q = path.rfind("304/90/", 0) == 0 ? 10 : 0;
            v = 2 * q;
            p = 2;
        };
        // Variant V1 resolves to the account of the current posting context and another code to an
        // empty result.
        documents::Services().ResolvePostingScheme = [](const std::string& code, std::string& res) {
            res = code == "V1" ? common::CurrentPostingContext().Acc : "";
        };
    }
    void TearDown() override {
        // Both hooks live outside the fixture, so without this reset the stubs would still answer
        // after the test has ended.
        TransferStock() = nullptr;
        documents::Services().ResolvePostingScheme = nullptr;
        FirmModes::TearDown();
    }

    // The window with the dates and the destination 2 / MOL 8, goods.
    ui::Owned<TVnosPrem_Form> Open() {
        auto f = ui::MakeForm<TVnosPrem_Form>();
        f->Show();
        const std::pair<ui::Edit*, const char*> header[] = {{&f->DataSch, "15.03.2024"},
                                                            {&f->DataDoc, "15.03.2024"},
                                                            {&f->ToSKL, "2"},
                                                            {&f->ToSKLMOL, "8"}};
        // The fields are visited in typing order, so focusing the next one leaves the one before
        // it as a user would.
        for (const auto& [field, text] : header) {
            driver_.Focus(*field);
            driver_.SetText(*field, text);
        }
        // Moves the focus off ToSKLMOL, the last header field, before the kind is chosen.
        driver_.Focus(f->BitBtn3);
        f->matOrStok.SetItemIndex(1);
        return f;
    }
    void EnterLine(TVnosPrem_Form& f, const std::string& code, const std::string& q) {
        // The answer has to be queued before the click at the end, because that click opens the
        // dialog. The handler holds its own copies of code and quantity.
        driver_.OnModal("PremFormRed", [this, code, q](ui::Form& form) {
            auto& d = dynamic_cast<TPremFormRed&>(form);
            driver_.SetText(d.MatID, code);
            driver_.Focus(d.Kol1);
            driver_.SetText(d.Kol1, q);
            // Leaving Kol1 lets the dialog take in the quantity before BitBtn1 accepts the line.
            driver_.Focus(d.Suma);
            driver_.Click(d.BitBtn1);
        });
        driver_.Click(f.BitBtn3);
    }
    // Writes a free-text line straight into the window's line table without the dialog; kind 4
    // marks it, and the save stores it as kImportText.
    void FreeText(TVnosPrem_Form& f, const std::string& text) {
        f.TempCDS->Append();
        f.TempCDS->FieldByName("MatDesc").SetAsString(text);
        f.TempCDS->FieldByName("Part").SetAsString("999999");
        f.TempCDS->FieldByName("MatORstok").SetAsInteger(4);
        f.TempCDS->Post();
    }
    double Count(const std::string& sql) { return Number(sql); }
};

TEST_P(DutyFreeTransferWindow, OpensOnTheDutyFreeWarehouse) {
    auto f = Open();
    // Open never writes FromSKL: the warehouse comes from the setting, its name and MOL from the
    // catalogue row 90, and both fields stay closed to typing.
    EXPECT_EQ(f->FromSKL.Text(), "90");
    EXPECT_EQ(f->Label15.Caption(), "Безмитен");
    EXPECT_EQ(f->Label18.Caption(), "М90");
    EXPECT_FALSE(f->FromSKL.Enabled());
    EXPECT_FALSE(f->FromSKLMOL.Enabled());
    EXPECT_FALSE(f->DogovorSB.Visible());
}

TEST_P(DutyFreeTransferWindow, ASettingWithoutSuchAWarehouseClosesTheWindow) {
    // Three ways to name no usable warehouse: 77 is not in the catalogue, "304" has no warehouse
    // part, and the last setting is empty.
    for (const char* setting : {"304/77", "304", ""}) {
        common::CurrentSession().Nastr_1_704_736_1 = setting;
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        // Messages pile up over the loop, so the count before showing is what proves that Show
        // itself added none.
        const auto shown = driver_.Messages().size();
        auto f = ui::MakeForm<TVnosPrem_Form>();
        f->Show();
        // Nothing while the window is being shown.
        EXPECT_EQ(driver_.Messages().size(), shown) << setting;
        // The refusal is delayed: the message and the closing are expected after the clock has
        // moved on by the delay and the messages are processed.
        driver_.AdvanceClock(TVnosPrem_Form::kRefusedCloseDelayMs);
        driver_.ProcessMessages();
        EXPECT_EQ(driver_.LastMessage(), "Некоректно посочени безмитни склад/сметка!") << setting;
        EXPECT_FALSE(f->Visible()) << setting;
    }
}

// F2 saves the goods line as 3092 with the setting's text and the free-text line as 3093; the
// goods leave the duty-free warehouse for the destination.
TEST_P(DutyFreeTransferWindow, F2StoresItsRowsAndPostsOutOfTheDutyFreeWarehouse) {
    auto f = Open();
    EnterLine(*f, "100", "3");
    FreeText(*f, "Митническа декларация 12");
    // Three pieces at price 2 give 6.00; the free-text line adds to neither total.
    EXPECT_EQ(f->DBEdit2.Text(), "3.000");
    EXPECT_EQ(f->DBEdit1.Text(), "6.00");
    testkit::AnswerAfterSave(driver_);
    // The owner gives the window up before the save, so it does not delete it when the test ends.
    // The refused saves further down keep their owner.
    auto* form = f.release();
    driver_.PressKey(*form, ui::VK_F2);
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 309);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].TipRec, tr::kImportHeader);
    EXPECT_EQ(rows[1].TipRec, tr::kImportLine);
    EXPECT_EQ(rows[2].TipRec, tr::kImportText);
    // The lines number from 2, following the header row.
    EXPECT_EQ(rows[1].No, 2);
    EXPECT_EQ(rows[2].No, 3);
    const tr::ImportLineRow line(rows[1]);
    EXPECT_EQ(line.Values().size(), 17u);
    EXPECT_EQ(line.DutyFree(), "304/90");
    const tr::ImportHeaderRow header(rows[0]);
    EXPECT_EQ(header.SumValue(), 6);
    EXPECT_EQ(header.SumAmount(), 3);
    // The debit is the destination 2 and the credit the duty-free 90, under the same account and
    // article. The free-text line brings no posting.
    EXPECT_EQ(testkit::PostingLines(testkit::LastStoredPostings(*Server().OpenFirm(), 309), true),
              (std::vector<std::string>{"Dt 304/2/100 Kt 304/90/100 6.00 x3"}));
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.MPreVnos WHERE NoIsk = '1'"), 1);
}

// The kind group switched to material after the line: the line keeps its goods account.
TEST_P(DutyFreeTransferWindow, EachLineTakesTheAccountOfItsOwnKind) {
    auto f = Open();
    EnterLine(*f, "100", "3");
    // The card has 302 in Smetka and 304 in Smetka304, so an account taken from the group's later
    // choice can be told from the line's own.
    f->matOrStok.SetItemIndex(0);
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f.release()->BitBtn1Click());
    const tr::ImportLineRow line(testkit::LastStoredRows(*Server().OpenFirm(), 309).at(1));
    EXPECT_EQ(line.Smetka() + "/" + line.AN1() + "/" + line.AN2(), "304/2/100");
}

TEST_P(DutyFreeTransferWindow, WithTheRedTransferTheGoodsLinesAreRed) {
    // The setting is switched on before the window is made.
    testkit::SetFirmSetting(Server(), 4, 702, 800, 3, "1");
    auto f = Open();
    EnterLine(*f, "100", "3");
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f.release()->BitBtn1Click());
    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), 309);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].TipRec, tr::kRedImportLine);
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VS_D WHERE RedKt = 1"), 1);
}

TEST_P(DutyFreeTransferWindow, RefusedSavesKeepTheLinesAndSendNothing) {
    // Number 42 is taken beforehand for the second refusal; the first one comes from the card's
    // variant.
    Exec("INSERT INTO DBSys.MPreVnos (NoIsk) VALUES ('42');");
    auto f = Open();
    EnterLine(*f, "100", "1");
    // The card lost its posting variant after the line was entered.
    Exec("UPDATE DBKart.Mat SET Vari304 = '' WHERE Id = '100'");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(f->BitBtn1Click());
    EXPECT_EQ(driver_.LastMessage(), "Несъществуващ вариант за осчетоводяване!");
    // With the variant restored, the number is the one remaining reason to refuse.
    Exec("UPDATE DBKart.Mat SET Vari304 = 'V1' WHERE Id = '100'");
    f->NomDoc.SetText("42");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(f->BitBtn1Click());
    EXPECT_EQ(driver_.LastMessage(), "Съществува документ с номер 42");
    // After two refusals the line is still there, the save button can be pressed again and no
    // document was stored.
    EXPECT_EQ(f->TempCDS->RecordCount(), 1);
    EXPECT_TRUE(f->BitBtn1.Enabled());
    EXPECT_EQ(Count("SELECT count(*) FROM DbSysD.SYS_VD_D"), 0);
}

// TEST_P bodies run only through an instantiation; this one runs them for both modes.
PELVA_BOTH_MODES(DutyFreeTransferWindow);

} // namespace duty_free_transfer_window_test
} // namespace warehouse
