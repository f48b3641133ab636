// The archive-number notice after a save: who sees the export box, "ОК" marking the document
// through the server in both modes (and refused for a user the settings do not list), "ОК"
// hidden until the box is ticked while Enter still closes, the postings report, the blinking.
#include <gtest/gtest.h>

#include <string>

#include "admin/posting/ExportMarking.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "documents/TArhNoForm.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"

namespace documents {
namespace archive_notice_test {

// Checks the list matching alone, without a form or a database. User 5 is not found in "15" and
// user 1 is not found in "5,12", while spaces, empty items and an empty list do no harm.
TEST(ExportMarkingList, NamesTheUserByWholeNumbers) {
    const struct {
        const char* List;
        int User;
        bool Listed;
    } cases[] = {{"5", 5, true},     {"15", 5, false}, {"5,12", 12, true},  {" 5 , 12 ", 5, true},
                 {"5,12", 1, false}, {"", 5, false},   {"5, 15", 1, false}, {",", 5, false}};
    for (const auto& c : cases)
        EXPECT_EQ(admin::ListedForExportMarking(c.List, c.User), c.Listed)
            << c.List << " / " << c.User;
}

// Stores one document and opens the notice on it, so that each test can compare what the form
// shows with what ended up in the document's row.
class ArchiveNotice : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The saved document 789 with archive number 31-1 of May 2013.
        Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
             "(2013, 5, 789, 31, 1, '44', '2013-05-15')");
    }
    void TearDown() override {
        // The report test installs a callback that refers to one of its local variables. Clearing
        // it here keeps a later call from reaching a variable that no longer exists.
        Services().ShowDocumentEntries = nullptr;
        FirmModes::TearDown();
    }
    // Item 1 is switched on, item 2 takes the user list and item 3 decides whether OK stays hidden
    // until the box is ticked. They must be set before the notice opens, since the box and the
    // button are judged on opening.
    void Marking(const std::string& users, bool tickFirst) {
        common::SetNastr(4, 802, 900, 1, "True");
        common::SetNastr(4, 802, 900, 2, users);
        common::SetNastr(4, 802, 900, 3, tickFirst ? "True" : "False");
    }
    // The five values together name the saved document and have to be assigned before Show. S1 and
    // S2 are the archive number 31-1 from the inserted row.
    ui::Owned<TArhNoForm> Notice() {
        auto f = ui::MakeForm<TArhNoForm>();
        f->SNOMER = 789;
        f->SGOD = 2013;
        f->SMES = 5;
        f->S1 = 31;
        f->S2 = 1;
        f->Show();
        return f;
    }
    // Reads the stored row rather than the form. "0/0" means the document is untouched, and "-1/1"
    // means it was marked by user 1.
    std::string Mark() {
        const data::Value v = Value("SELECT ImpExpInd || '/' || ImpExpUsr FROM DbSysD.SYS_VD_D "
                                    "WHERE NED = 789 AND SAR1 = 31");
        return v.AsString();
    }
};

TEST_P(ArchiveNotice, AListedUserMarksTheDocumentForExport) {
    Marking("1,12", false);
    auto f = Notice();
    ASSERT_TRUE(f->ExpChk.Visible());
    EXPECT_TRUE(f->SpeedButton1.Visible());
    driver_.Click(f->ExpChk);
    driver_.Click(f->SpeedButton1);
    EXPECT_EQ(f->ModalResult(), ui::mrOk);
    EXPECT_EQ(Mark(), "-1/1");
}

TEST_P(ArchiveNotice, AnUnlistedUserSeesNoBoxAndTheServerRefusesHisMarking) {
    Marking("5,12", false);
    auto f = Notice();
    EXPECT_FALSE(f->ExpChk.Visible());
    // Crafted: the box shown and ticked by hand.
    f->ExpChk.SetVisible(true);
    f->ExpChk.SetChecked(true);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->SpeedButton1);
    EXPECT_EQ(driver_.LastMessage(), "Нямате право да маркирате документи за експорт!");
    // A refused marking leaves the modal result unset, so the notice stays open and the row keeps
    // its "0/0".
    EXPECT_EQ(f->ModalResult(), ui::mrNone);
    EXPECT_EQ(Mark(), "0/0");
}

TEST_P(ArchiveNotice, OkShowsOnceTheBoxIsTickedWhileEnterAlwaysCloses) {
    Marking("1", true);
    auto f = Notice();
    EXPECT_FALSE(f->SpeedButton1.Visible());
    driver_.Click(f->ExpChk);
    EXPECT_TRUE(f->SpeedButton1.Visible());
    auto g = Notice();
    // Enter closes the second notice although its OK button is hidden. Its box is not ticked and
    // the first notice was ticked but never confirmed, so nothing is marked.
    driver_.PressKey(*g, ui::VK_RETURN);
    EXPECT_EQ(g->ModalResult(), ui::mrOk);
    EXPECT_EQ(Mark(), "0/0");
}

TEST_P(ArchiveNotice, ADocumentNotFoundKeepsTheNoticeOpen) {
    Marking("1", false);
    auto f = Notice();
    // Makes the number 31-7, which no row has. The marking then fails on the lookup and not on the
    // user's rights, since user 1 is listed.
    f->S2 = 7;
    driver_.Click(f->ExpChk);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(f->SpeedButton1);
    EXPECT_EQ(driver_.LastMessage(), "Документът не е намерен!");
    EXPECT_EQ(f->ModalResult(), ui::mrNone);
}

TEST_P(ArchiveNotice, TheReportShowsTheDocumentsPostingsAndThePanelBlinksUnlessFixed) {
    std::string asked;
    Services().ShowDocumentEntries = [&asked](int y, int m, std::int64_t s1, std::int64_t s2,
                                              std::int64_t ned, core::DateTime) {
        asked = std::to_string(y) + "/" + std::to_string(m) + " " + std::to_string(ned) + " " +
                std::to_string(s1) + "-" + std::to_string(s2);
    };
    auto f = Notice();
    driver_.Click(f->SpeedButton2);
    EXPECT_EQ(asked, "2013/5 789 31-1");
    ASSERT_TRUE(f->Timer1.Enabled());
    EXPECT_EQ(f->Timer1.Interval(), 1000);
    const ui::Color before = f->AdvPanel1.GetColor();
    // The timer handler is called directly, so the test need not wait out the 1000 ms interval.
    // Two ticks bring the panel back to its first colour.
    f->Timer1Timer();
    EXPECT_NE(f->AdvPanel1.GetColor(), before);
    f->Timer1Timer();
    EXPECT_EQ(f->AdvPanel1.GetColor(), before);
    common::SetNastr(4, 802, 880, 810, "True");
    // The setting is tried on a newly opened notice, because the one above was already blinking
    // when it changed.
    EXPECT_FALSE(Notice()->Timer1.Enabled());
}

// Runs each TEST_P of the fixture in both modes; parameterised tests do not run until they are
// instantiated.
PELVA_BOTH_MODES(ArchiveNotice);

} // namespace archive_notice_test
} // namespace documents
