// Printing from the preview window and the print history, on both roads: the lp call with
// range, copies, two-sided printing and title; refusals that print nothing and record nothing;
// the history row of a preview turned printed and rewritten by later prints, one row per
// preview, the session's user in every row, the archive layout, and the server's log lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "common/KeyedWrites.h"
#include "common/Settings.h"
#include "reporting/PrintHistory.h"
#include "reporting/TPreview_form.h"
#include "reporting/TPrinterSetup_frm.h"
#include "reporting/tests/PreviewTestKit.h"
#include "testing/FirmModes.h"

namespace reporting {
namespace print_history_test {

using preview_kit::FakeCups;
using preview_kit::PagesLayout;
using Args = std::vector<std::string>;

// Shown when the last page to print is smaller than the first, as with 3 to 2.
constexpr const char* kRange = "Стойността в полето \"До\" е по малко от тази в \"От\" !!!";

// Runs each test once per mode, local and server. The same three-page layout serves every window a
// test opens, so a test may have several open one after another or together.
class PreviewPrinting : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        layout = ui::MakeForm<PagesLayout>(3);
        layout->Rep.Prepare();
    }
    void TearDown() override {
        // The layout goes before the base class takes down the session and databases it was made
        // under, the reverse of SetUp.
        layout.reset();
        FirmModes::TearDown();
    }
    // The caption is what lp receives as the title. The history text names the row that a print
    // will mark, and an empty one means the preview has no row.
    ui::Owned<TPreview_form> Open(const std::string& history = {}) {
        auto f = ui::MakeForm<TPreview_form>();
        f->SetCaption("Фактура 17");
        f->PrnHistoryStr = history;
        f->AttachSource(layout->Rep);
        f->PageAvailable(1);
        f->Show();
        return f;
    }
    // Fills the first page, last page and copies, then clicks print. The values go in unchecked,
    // so tests can pass bad ones and look at the message, beep or focus that results.
    void Print(TPreview_form& f, const std::string& from, const std::string& to,
               const std::string& copies) {
        driver_.SetText(f.Edit3, from);
        driver_.SetText(f.Edit4, to);
        driver_.SetText(f.Edit5, copies);
        driver_.Click(f.PrintBT);
    }
    std::string Text(const std::string& sql) {
        const auto v = Value(sql);
        // A NULL reads as "(null)", so it can't be mistaken for an empty text.
        return v.IsNull() ? "(null)" : v.AsString();
    }
    // One line per row of the current table, oldest preview first, with "-" for NULL. Comparing
    // two of these texts shows whether anything at all was added or changed.
    std::string Rows() {
        std::string out;
        auto db = Server().OpenFirm();
        auto st = db->Db().Prepare("SELECT Ned, Sar1, Sar2, Spot, Printed, PreviewTime, NDoc, "
                                   "PrintTime, PrnCopy, FromPage, ToPage FROM DBSys.S_PRN_A "
                                   "ORDER BY PreviewTime");
        while (st.Step()) {
            for (int i = 0; i < st.ColumnCount(); ++i)
                out += (i ? "|" : "") + (st.ColumnIsNull(i) ? "-" : st.ColumnText(i));
            out += "\n";
        }
        return out;
    }
    std::string ServerLog() {
        std::ifstream in(Server().Server().Log().Path());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Each mode gets its own name for the fake printer setup, so the two runs don't mix their
    // calls.
    FakeCups cups{Local() ? "local" : "server"};
    ui::Owned<PagesLayout> layout;
};

TEST_P(PreviewPrinting, RangeCopiesTwoSidedAndTitleGoToLp) {
    auto f = Open();
    ASSERT_TRUE(f->DuplexPrn.Visible());
    EXPECT_FALSE(f->DuplexPrn.Checked());
    driver_.Click(f->DuplexPrn);
    // The choice is stored at the click, before any print, which is how the next window can pick
    // it up.
    EXPECT_EQ(common::GetNastr(7, 0, 0, 1), "True");
    const int generation = layout->Rep.Generation();
    Print(*f, "1", "2", "2");
    EXPECT_EQ(layout->Rep.Generation(), generation + 1); // each print is a new run
    ASSERT_EQ(cups.Calls().size(), 1u);
    // The copies option appears only for more than one copy: here 2 gives "-n 2", while prints of
    // a single copy in these tests go without it.
    EXPECT_EQ(cups.Calls()[0], (Args{"-d", "Office", "-n", "2", "-P", "1-2", "-o",
                                     "sides=two-sided-long-edge", "-t", "Фактура 17"}));
    EXPECT_EQ(f->StatusBar1.Panel(3).Text, "Статус:");
    // the default comes back in the next window
    auto g = Open();
    EXPECT_TRUE(g->DuplexPrn.Checked());
    // Switching it off again must be stored too, as "False".
    driver_.Click(g->DuplexPrn);
    EXPECT_EQ(common::GetNastr(7, 0, 0, 1), "False");
}

TEST_P(PreviewPrinting, BadInputPrintsNothingAndRecordsNothing) {
    common::SetNastr(955, 55, 55, 55, "True");
    const std::string history = AppendPrintHistory(789, 100, 5, "0000000017", "05.06.2019", "");
    // Taken after the preview's row is written, so the comparison at the end covers that row as
    // well as any new one.
    const std::string before = Rows();
    auto f = Open(history);
    // An empty first page is named in the message as the text that is no number, and the focus
    // goes to that field.
    Print(*f, "", "2", "1");
    EXPECT_EQ(driver_.LastMessage(), "'' не е валидно цяло число");
    EXPECT_EQ(f->ActiveControl(), &f->Edit3);
    Print(*f, "3", "2", "1");
    EXPECT_EQ(driver_.LastMessage(), kRange);
    EXPECT_EQ(f->ActiveControl(), &f->Edit4);
    // copies and pages out of range: a beep and the field's focus
    const struct {
        const char *from, *to, *copies;
        ui::Edit* field;
    } bad[] = {
        {"1", "2", "0", &f->Edit5}, {"1", "2", "101", &f->Edit5}, {"1", "4", "1", &f->Edit4}};
    for (const auto& b : bad) {
        const int beeps = driver_.Beeps();
        Print(*f, b.from, b.to, b.copies);
        // More than one beep is accepted, since a refused field may beep again when the focus
        // moves.
        EXPECT_GT(driver_.Beeps(), beeps) << b.from << "-" << b.to << " x" << b.copies;
        EXPECT_EQ(f->ActiveControl(), b.field);
    }
    EXPECT_TRUE(cups.Calls().empty());
    // lp fails: said so, not recorded
    cups.FailLp(true);
    Print(*f, "1", "1", "1");
    EXPECT_NE(driver_.LastMessage().find("Грешка при печат"), std::string::npos);
    EXPECT_EQ(f->StatusBar1.Panel(3).Text, "Статус: PagesSetings ERR5");
    EXPECT_TRUE(cups.Calls().empty());
    EXPECT_EQ(Rows(), before);
    // A failed print doesn't count, so the row stays as the preview wrote it while the server log
    // still gets the error.
    EXPECT_EQ(f->PrintBtnCount, 0);
    EXPECT_NE(ServerLog().find("ClientERROR: "), std::string::npos);
    EXPECT_NE(ServerLog().find("PrintError: 5"), std::string::npos);
}

TEST_P(PreviewPrinting, WithoutAQueueNothingIsPrintedOrRecorded) {
    // Must come before Open, because the window picks its queue while opening.
    cups.NoQueues();
    common::SetNastr(955, 55, 55, 55, "True");
    const std::string history = AppendPrintHistory(789, 100, 5, "0000000017", "05.06.2019", "");
    const std::string before = Rows();
    auto f = Open(history);
    EXPECT_EQ(f->PrinterQueue, "");
    driver_.Click(f->PrintBT);
    EXPECT_NE(driver_.LastMessage().find("Не е избран принтер"), std::string::npos);
    EXPECT_TRUE(cups.Calls().empty());
    EXPECT_EQ(Rows(), before);
}

TEST_P(PreviewPrinting, PrinterSetupChoosesQueueRangeAndCopiesAndCancelPrintsNothing) {
    auto f = Open();
    // The handler is set before the click because the setup window opens and closes within it.
    // Cancelling must leave the lp calls empty.
    driver_.OnModal("PrinterSetup_frm", [&](ui::Form& form) {
        auto& s = dynamic_cast<TPrinterSetup_frm&>(form);
        EXPECT_EQ(s.Queue(), "Office");
        EXPECT_EQ(s.ToE.Text(), "3");
        driver_.Click(s.CancelBtn);
    });
    driver_.Click(f->PrintSetupBT);
    EXPECT_TRUE(cups.Calls().empty());
    driver_.OnModal("PrinterSetup_frm", [&](ui::Form& form) {
        auto& s = dynamic_cast<TPrinterSetup_frm&>(form);
        driver_.Select(s.QueueCB, s.QueueCB.Items().IndexOf("Lab"));
        driver_.SetText(s.FromE, "2");
        driver_.SetText(s.ToE, "3");
        driver_.SetText(s.CopiesE, "4");
        driver_.Click(s.OkBtn);
    });
    driver_.Click(f->PrintSetupBT);
    // OK copies the choices back into the preview's own fields and prints at once: the single lp
    // call below comes without a click on the print button.
    EXPECT_EQ(f->Edit3.Text(), "2");
    EXPECT_EQ(f->Edit4.Text(), "3");
    EXPECT_EQ(f->Edit5.Text(), "4");
    ASSERT_EQ(cups.Calls().size(), 1u);
    EXPECT_EQ(cups.Calls()[0], (Args{"-d", "Lab", "-n", "4", "-P", "2-3", "-t", "Фактура 17"}));
}

TEST_P(PreviewPrinting, HistoryRowPerPreviewWithTheSessionsUser) {
    common::SetNastr(955, 55, 55, 55, "True");
    // the first preview is closed without a print
    const std::string first = AppendPrintHistory(789, 100, 5, "0000000017", "05.06.2019", "");
    // In order: Ned, Sar1, Sar2, Spot, Printed, PreviewTime, NDoc, DataDoc, DataSch. Spot is the
    // session's user, 1, Printed starts at 0, and the last field is empty.
    EXPECT_EQ(first, "789,100,5,1,0,05.06.2019 12:00:00,0000000017,05.06.2019,");
    {
        auto f = Open(first);
        driver_.Click(f->CloseBTN);
    }
    // A minute later the same document gets another PreviewTime, the only value that tells its two
    // rows apart.
    driver_.AdvanceClock(60 * 1000);
    const std::string second = AppendPrintHistory(789, 100, 5, "0000000017", "05.06.2019", "");
    auto f = Open(second);
    Print(*f, "1", "3", "1");
    EXPECT_EQ(f->PrintBtnCount, 1);
    driver_.AdvanceClock(60 * 1000);
    // A second print from the same window rewrites the row instead of adding one: PrintTime moves
    // from 12:01 to 12:02, the copies from 1 to 2, and the pages from 1-3 to 2-3.
    Print(*f, "2", "3", "2");
    // The preview closed without a print keeps Printed 0 and NULL in the four print columns. The
    // other row holds only the later of its two prints.
    EXPECT_EQ(Rows(), "789|100|5|1|0|2019-06-05 12:00:00|0000000017|-|-|-|-\n"
                      "789|100|5|1|1|2019-06-05 12:01:00|0000000017|2019-06-05 12:02:00|2|2|3\n");
    EXPECT_EQ(cups.Calls().size(), 2u);

    // a row written for another user is the session's user's
    driver_.AdvanceClock(60 * 1000);
    // The row is sent with Spot 7, but is stored with 1.
    EXPECT_TRUE(common::WriteTableFields(
        "FBDATA", "S_PRN_A", {}, "Ned,Sar1,Sar2,Spot,Printed,PreviewTime,NDoc,DataDoc,DataSch",
        "789,101,5,7,0,05.06.2019 12:04:00,18,,", true, ",", ","));
    EXPECT_EQ(Text("SELECT Spot FROM DBSys.S_PRN_A WHERE Sar1 = 101"), "1");
    // The history text still says user 7 while the row says 1. The print must find the row all the
    // same and leave its user at 1.
    auto g = Open("789,101,5,7,0,05.06.2019 12:04:00,18,,");
    Print(*g, "1", "1", "1");
    EXPECT_EQ(Text("SELECT Printed || '/' || Spot FROM DBSys.S_PRN_A WHERE Sar1 = 101"), "1/1");

    // the log lines of the preview and the print reach this road's server
    const std::string log = ServerLog();
    EXPECT_NE(log.find("RemoteMsg: "), std::string::npos);
    EXPECT_NE(log.find("Preview: " + second), std::string::npos);
    EXPECT_NE(log.find("Printed Normally"), std::string::npos);
}

TEST_P(PreviewPrinting, UnreadableOrMissingHistoryStillPrints) {
    common::SetNastr(955, 55, 55, 55, "True");
    const std::string history = AppendPrintHistory(789, 100, 5, "0000000017", "05.06.2019", "");
    const std::string before = Rows();
    {
        // Two fields are too few to name a row. The pages still go to lp, and the failure shows
        // only in the status panel, the log and the unchanged print count.
        auto f = Open("789,100");
        Print(*f, "1", "1", "1");
        EXPECT_EQ(f->StatusBar1.Panel(3).Text, "Статус: PrnHisttory ERROR");
        EXPECT_EQ(f->PrintBtnCount, 0);
        EXPECT_NE(ServerLog().find("PrintError: PrnHisttory ERROR"), std::string::npos);
    }
    {
        // No history text at all is no error: it prints with a plain status and records nothing.
        auto f = Open();
        Print(*f, "1", "1", "1");
        EXPECT_EQ(f->StatusBar1.Panel(3).Text, "Статус:");
    }
    EXPECT_EQ(cups.Calls().size(), 2u);
    EXPECT_EQ(Rows(), before);
    (void)history;
}

// The save button writes the pages shown in the type chosen, on both roads.
TEST_P(PreviewPrinting, SaveWritesTheShownPagesInTheChosenType) {
    auto f = Open();
    // Each mode writes to its own folder, emptied first, so a file left by an earlier run can't
    // pass for this one.
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / (Local() ? "save-local" : "save-server");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "x.pdf").string();
    int asked = 0;
    driver_.OnSaveFile([&](const ui::SaveFileRequest&) {
        ++asked;
        return std::optional<ui::SaveFileAnswer>(ui::SaveFileAnswer{file, 6});
    });
    // The success message opens within the click on the save button, so its answer has to be ready
    // beforehand, as does the file dialog's.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->SaveBT);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(driver_.LastMessage(), "Експортирането завърши успешно!");
    std::ifstream in(file, std::ios::binary);
    // The first four bytes show that the pages were really written as PDF, not just that a file
    // with that name exists.
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head, "%PDF");
    std::filesystem::remove_all(dir);
}

TEST_P(PreviewPrinting, ArchiveLayoutKeysWithTheMonthOfThePrint) {
    // setting 955/55/55/55 off: the text's positions 2, 3, 4 and 7; the row of today's month
    common::SetNastr(955, 55, 55, 55, "False");
    // The two rows differ only in the month, 6 and 5, so only the month can decide which one the
    // print marks. The test clock stands in June 2019.
    Exec("INSERT INTO DbSysA.S_PRN_A (God, Mes, Ned, Sar1, Sar2, Spot, Printed, PreviewTime) "
         "VALUES (2019, 6, 789, 100, 5, 1, 0, '2019-06-05 11:00:00'), "
         "(2019, 5, 789, 100, 5, 1, 0, '2019-06-05 11:00:00')");
    // Counted from 0, positions 2, 3, 4 and 7 are 789, 100, 5 and the preview time. The "x" and
    // "y" in front show that year and month aren't taken from the text.
    auto f = Open("x,y,789,100,5,,,05.06.2019 11:00:00");
    Print(*f, "1", "2", "3");
    EXPECT_EQ(f->PrintBtnCount, 1);
    // Each row reads as month, printed, copies, last page. May stays "5:0:-:-", and June becomes
    // "6:1:3:2" after 3 copies of pages 1 to 2.
    EXPECT_EQ(Text("SELECT group_concat(Mes || ':' || Printed || ':' || coalesce(PrnCopy, '-') "
                   "|| ':' || coalesce(ToPage, '-'), ' ') FROM (SELECT * FROM DbSysA.S_PRN_A "
                   "ORDER BY Mes)"),
              "5:0:-:- 6:1:3:2");
    // With the setting off, the current table must get no row.
    EXPECT_EQ(Rows(), "");
}

TEST_P(PreviewPrinting, CaptionIconsFollowTheSetting) {
    // Each Open makes a new window that goes at the end of its statement, so the second one is
    // built after the setting has changed and comes without the minimize icon.
    EXPECT_EQ(Open()->BorderIcons(), ui::biSystemMenu | ui::biMinimize | ui::biMaximize);
    common::SetNastr(1, 703, 789, 902, "True");
    EXPECT_EQ(Open()->BorderIcons(), ui::biSystemMenu | ui::biMaximize);
}

// Creates the local and the server run of every test above; a parameterized test without this
// would not run.
PELVA_BOTH_MODES(PreviewPrinting);

} // namespace print_history_test
} // namespace reporting
