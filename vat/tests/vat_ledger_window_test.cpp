// The manipulation window of a VAT period on both roads: the shown ledger with its columns by
// year, sums and row count; the removal of storno pairs (a pair that does not cancel kept and
// listed); edit mode with the pending-changes question; the second workstation refused; the
// renumbering of the purchases.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "catalogs/TFmKart_Customer.h"

#include "common/ClientSession.h"
#include "common/ShellHooks.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/SessionObject.h"
#include "testing/MainWindowModes.h"
#include "testing/ReportTestUtil.h"
#include "vat/TDDSManipul_Frm.h"

namespace vat {
namespace vat_ledger_window_test {

// Drives the manipulation window by simulated clicks and checks the outcome twice, in the window's
// controls and in the ledger table itself. The fixture seeds a small ledger, opens the window on
// the sales, and each test then switches ledger, edits or exports from there. Modal answers are
// queued before the click that raises the question, because the dialog runs inside that click.
// Tests that delete rows turn edit mode on first, and a window is closed and its messages
// processed before the next one is expected to see new data.
class VatLedgerWindow : public testkit::ReopenWindowModes {
protected:
    void SetUp() override {
        WindowModes::SetUp();
        // Footer amounts are compared as text such as 1500.00, so the mask and the decimals are
        // fixed here.
        auto& s = common::CurrentSession();
        s.AmountMask = "0.00";
        s.AmountDecimals = 2;
        // The two purchases have archive numbers that run against their dates: 30 on 2 May, 20 on
        // 9 May. An order by date and an order by archive number therefore give different results.
        // The 2013 row must stay out of every 2014 sum and count.
        Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, VidDoc, NDoc, Sar1, Sar2,"
             " DataDoc, IdCust, CustName, DanOsn20, DDS20, Dost_20, Dost_DDS20, FlagStorno,"
             " Star1, Star2) VALUES"
             " (2014, 5, 1, '1', '0000000012', 5, 1, '2014-05-02', '5', 'Алфа', 1500, 300, 0, 0,"
             " 0, 0, 0),"
             " (2014, 5, 2, '1', '77', 30, 1, '2014-05-02', '8', 'Бета', 0, 0, 100, 20, 0, 0, 0),"
             " (2014, 5, 2, '1', '78', 20, 1, '2014-05-09', '8', 'Бета', 0, 0, 50, 10, 0, 0, 0),"
             " (2013, 5, 1, '1', '9', 7, 1, '2013-05-02', '5', 'Алфа', 10, 2, 0, 0, 0, 0, 0)");
    }
    void TearDown() override {
        // Several tests end with their window still open, so the windows are let go before the
        // base fixture is torn down.
        ReleaseOpenWindows();
        WindowModes::TearDown();
    }
    // Adds a sales row for May 2014. A non-zero star1 also sets Star2 to 1, so the two together
    // name the Sar1 and Sar2 of the row being reversed: Sales("45", 41, -240, -48, 9, 40) points
    // at row 40-1. With star1 left at 0 the row refers to nothing.
    void Sales(const char* ndoc, int sar1, double base, double vat, int flag = 0, int star1 = 0) {
        Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, VidDoc, NDoc, Sar1, Sar2,"
             " DataDoc, IdCust, DanOsn20, DDS20, FlagStorno, Star1, Star2) VALUES (2014, 5, 1,"
             " '1', '" +
             std::string(ndoc) + "', " + std::to_string(sar1) + ", 1, '2014-05-10', '5', " +
             std::to_string(base) + ", " + std::to_string(vat) + ", " + std::to_string(flag) +
             ", " + std::to_string(star1) + ", " + (star1 ? "1" : "0") + ")");
    }
    // Counts in the table, not in the grid, so a deletion that is only pending in the window still
    // counts as a row. The condition goes into the statement as written.
    int Rows(const std::string& where) {
        return Value("SELECT COUNT(*) FROM DBSys.DDSPROD_EURO WHERE " + where).AsInteger();
    }
    TDDSManipul_Frm& Open(int year = 2014) {
        auto& f = OpenVatLedgerManipulation(*main_, year, 5);
        driver_.Click(f.Prodajbi);
        return f;
    }
    void Tick(TDDSManipul_Frm& f) { driver_.Click(f.EditMode); }
};

TEST_P(VatLedgerWindow, SalesLedgerShowsItsColumnsSumsAndCount) {
    auto& f = Open();
    const auto& columns = f.Grd.Columns();
    // Stops the test here when there are too few columns, since the next line indexes the twelfth.
    ASSERT_GT(columns.size(), 11u);
    EXPECT_EQ(columns[11].Title, "Доставки по чл.163а от ЗДДС"); // after the narrow first column
    // Every heading is centred; the ledger's own ones are bold.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ui::DBGridCellStyle title = f.Grd.TitleStyle(static_cast<int>(i));
        EXPECT_EQ(title.Alignment, ui::TextAlignment::Center) << i;
        EXPECT_EQ(title.Bold, i > 0) << i;
    }
    // Only the 2014 row counts; if the 2013 row leaked in, this would be 1510.
    EXPECT_EQ(f.FooterSums["DanOsn20"], 1500);
    EXPECT_EQ(f.FooterSums["DDS20"], 300);
    EXPECT_EQ(f.FooterSums.count("Dost_20"), 0u);
    EXPECT_NE(f.SumLb.Caption().find("Обща сума (по колони) :   "), std::string::npos);
    EXPECT_EQ(f.RCntLb.Caption(), "Брой записи в дневника:1");
    // The footer row under the amount columns, by the grid's shown columns.
    const auto footer = [&f](const std::string& field) {
        // The column is looked up by field name because its position changes with the ledger
        // shown. "none" means the column is absent, while "|L" means it is shown with an empty
        // footer.
        const auto shown = f.Grd.ShownColumns();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].FieldName == field)
                return f.Grd.FooterText(static_cast<int>(i)) + "|" +
                       (shown[i].Alignment == ui::TextAlignment::Right ? "R" : "L");
        return std::string("none");
    };
    EXPECT_EQ(footer("DanOsn20"), "1500.00|R");
    EXPECT_EQ(footer("DDS20"), "300.00|R");
    EXPECT_EQ(footer("RNom"), "Обща сума (по колони) :   |L");
    EXPECT_EQ(footer("CustName"), "|L");
    driver_.Click(f.Pokupki);
    // 100 and 50 from the two purchase rows; the sales columns have gone from the grid.
    EXPECT_EQ(footer("Dost_20"), "150.00|R");
    EXPECT_EQ(footer("DanOsn20"), "none");
    EXPECT_EQ(f.FooterSums["Dost_20"], 150);
    EXPECT_EQ(f.RCntLb.Caption(), "Брой записи в дневника:2");
    f.Close();
    driver_.ProcessMessages();

    auto& old = Open(2013);
    for (const auto& c : old.Grd.Columns())
        EXPECT_NE(c.FieldName, "Dost_163a");
}

TEST_P(VatLedgerWindow, MouseMovesOverTheGridAndRowChangesResetTheSessionClock) {
    auto& f = Open();
    // The purchases have two rows against one in the sales, so a change of row is possible.
    driver_.Click(f.Pokupki);
    int resets = 0;
    common::SetSessionClockReset([&] { ++resets; });
    f.Grd.UserMouseMove(ui::ssNone, 40, 60);
    EXPECT_EQ(resets, 1);
    f.Grd.UserSelectRow(2);
    EXPECT_EQ(resets, 2);
    // The hook holds a reference to the local counter and the window outlives this function, so it
    // must be cleared before returning.
    common::SetSessionClockReset(nullptr);
}

TEST_P(VatLedgerWindow, AutomaticManipulationRemovesCancellingPairsAndListsTheOthers) {
    {
        auto& f = Open();
        Tick(f);
        driver_.Click(f.AutoDelBtn);
        EXPECT_EQ(driver_.LastMessage(), "Дневника не се нуждае от манипулиране!");
        f.Close();
        driver_.ProcessMessages();
    }
    // Row 41 brings row 40 to zero in both base and VAT, so both go. Row 43 leaves 240 - 200 = 40
    // and 48 - 40 = 8, so that pair stays.
    Sales("0000000045", 40, 240, 48);
    Sales("45", 41, -240, -48, 9, 40); // the storno row without the leading zeros
    Sales("0000000046", 42, 240, 48);
    Sales("0000000046", 43, -200, -40, 9, 42);
    auto& f = Open();
    Tick(f);
    driver_.Click(f.AutoDelBtn);
    EXPECT_EQ(Rows("Sar1 IN (40, 41)"), 0);
    EXPECT_EQ(Rows("Sar1 IN (42, 43)"), 2);
    // The seeded sale and the pair that was kept.
    EXPECT_EQ(Rows("Vid = 1 AND Godina = 2014"), 3);
    EXPECT_NE(driver_.LastMessage().find("Сторно-редове, които не се анулират с реда си:"),
              std::string::npos);
    EXPECT_NE(driver_.LastMessage().find("0000000046  (Арх. 43-1)"), std::string::npos);
    EXPECT_EQ(f.RCntLb.Caption(), "Брой записи в дневника:3");
    // The removed rows are already gone from the table, so nothing waits to be saved.
    EXPECT_EQ(f.PendingChanges(), 0);
}

TEST_P(VatLedgerWindow, PendingDeletionAsksBeforeClosingAndIsLostOnYes) {
    auto& f = Open();
    Tick(f);
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    driver_.Click(f.DelRowBtn);
    EXPECT_EQ(f.PendingChanges(), 1);

    // A second workstation sees the period edited here.
    Server().AddUser(2, "Втори", "втора парола", true);
    {
        testkit::Workstation other(Server(), GetParam(), {2, "втора парола"});
        auto& g = OpenVatLedgerManipulation(*main_, 2014, 5);
        EXPECT_EQ(driver_.LastMessage(), "Дневниците за периода се редактират от друг потребител!");
        EXPECT_FALSE(g.EditMode.Enabled());
        EXPECT_TRUE(g.Grd.ReadOnly());
        g.Close();
        driver_.ProcessMessages();
    }
    // Makes the first workstation's session current again before its own window is closed.
    ui::SessionScope mine(Ws().Session());

    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    f.Close();
    driver_.ProcessMessages();
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_NE(driver_.Messages().back().Text.find("НЕ сте записали направените 1 промени"),
              std::string::npos);
    // No leaves the window open with its change still pending.
    ASSERT_EQ(ui::App().MDIChildren().size(), 1u);
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    f.Close();
    driver_.ProcessMessages();
    EXPECT_TRUE(ui::App().MDIChildren().empty());
    // The row deleted in the window is still in the table, as the deletion was never saved.
    EXPECT_EQ(Rows("Vid = 1 AND Godina = 2014"), 1);
}

TEST_P(VatLedgerWindow, PurchasesRenumberedByArchiveNumber) {
    auto& f = Open();
    driver_.Click(f.Pokupki);
    driver_.Click(f.BitBtn1);
    EXPECT_EQ(driver_.LastMessage(), "Преномерирането на дневника завърши успешно!");
    // By date this row would come second; its lower archive number puts it first.
    EXPECT_EQ(Value("SELECT RNom FROM DBSys.DDSPROD_EURO WHERE Sar1 = 20").AsInteger(), 1);
    EXPECT_EQ(Value("SELECT RNom FROM DBSys.DDSPROD_EURO WHERE Sar1 = 30").AsInteger(), 2);
}

TEST_P(VatLedgerWindow, CompanyNumberCheckAsksAtEachInvalidCounterparty) {
    Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Strana, BulStat) VALUES"
         " ('5', 'Алфа', 'BG', '100000086'), ('8', 'Бета', 'DE', '100000086')");
    Exec("UPDATE DBSys.DDSPROD_EURO SET RNom = 4 WHERE Sar1 = 20");
    auto& f = Open();
    driver_.Click(f.BitBtn3); // the sales row's counterparty is valid: nothing asked
    EXPECT_TRUE(driver_.Messages().empty());
    driver_.Click(f.Pokupki);
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(f.BitBtn3); // another country: asked once, No ends the check
    // Both purchase rows belong to counterparty 8, so a check that went on after No could ask
    // again.
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_NE(driver_.LastMessage().find("Контрагент 8 - Бета"), std::string::npos)
        << driver_.LastMessage();
}

PELVA_BOTH_MODES(VatLedgerWindow);

} // namespace vat_ledger_window_test
} // namespace vat

namespace vat {
namespace vat_ledger_window_test {

TEST_P(VatLedgerWindow, SavedSpreadsheetHoldsTheShownColumnsWithTheirCaptions) {
    auto& f = Open();
    // The process id and the mode keep parallel runs and the two modes from writing to the same
    // file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("vat-ledger-" + std::to_string(::getpid()) + "-" +
                               std::to_string(static_cast<int>(GetParam())) + ".xlsx"))
                                 .string();
    driver_.OnSaveFile([path](const ui::SaveFileRequest& r) {
        EXPECT_NE(r.Filter.find("*.xlsx"), std::string::npos);
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{path, 1});
    });
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f.SaveToXLS);
    EXPECT_EQ(driver_.LastMessage(), "Файлът е записан успешно!");
    // An xlsx file is a zip archive in which the sheet refers to shared texts by index. Captions
    // and names are therefore sought in the shared strings, and the amount in the sheet itself.
    const std::string strings = reporttest::ZipEntry(path, "xl/sharedStrings.xml");
    const std::string sheet = reporttest::ZipEntry(path, "xl/worksheets/sheet1.xml");
    for (const char* text : {"Доставки по чл.163а от ЗДДС", "0000000012", "Алфа"})
        EXPECT_NE(strings.find(text), std::string::npos) << text;
    EXPECT_EQ(strings.find("Бета"), std::string::npos); // a purchase row, not shown
    EXPECT_NE(sheet.find("<v>1500</v>"), std::string::npos);
    std::filesystem::remove(path);
}

TEST_P(VatLedgerWindow, CustomerCardFollowsTheCurrentRow) {
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('5', 'Алфа'), ('8', 'Бета')");
    auto& f = Open();
    driver_.Click(f.Pokupki);
    f.DDSTB->First();
    const std::string first = core::Trim(f.DDSTB->FieldByName("IdCust").AsString());
    driver_.ClickMenu(f.N3);
    auto* card =
        dynamic_cast<catalogs::TFmKart_Customer*>(ui::App().FindComponent("FmKart_Customer"));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Num.Text(), first);
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('6', 'Гама')");
    // Changing the ledger changes the current row, and the open card must move to that row's
    // customer without being opened again.
    driver_.Click(f.Prodajbi);
    EXPECT_EQ(card->Num.Text(), "5");
    card->Close();
    driver_.ProcessMessages();
    driver_.Click(f.Pokupki); // the closed card is no longer followed
}

} // namespace vat_ledger_window_test
} // namespace vat
