// The counters window over the sales invoice's counter table, in both modes.
#include <gtest/gtest.h>

#include <string>

#include "appserver/AppServer.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/ui/Form.h"
#include "sales/TNUM_Frm.h"
#include "sales/tests/SalesTestFirm.h"
#include "testing/FirmModes.h"
#include "testing/TestServer.h"

namespace sales {
namespace counters_window_test {

// Seeds the row of DBSys.NumFakt_Prod, opens the window over it, works its controls and checks
// both what is shown and what is stored. The window shows a stored counter plus one and stores a
// typed one less one. SQL that sets the shown numbers therefore runs before Open. The tests also
// share the current session, whose flag and selection are set to known values before and after
// each one.
class CountersWindow : public salestest::SalesFirm {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The second counter depends on this flag: with it off, Act2 and NUM2 are expected to be
        // disabled.
        common::CurrentSession().Nastr_1_703_789_723 = true;
        common::CurrentSession().InvoiceCounterSelection = 0;
    }
    void TearDown() override {
        common::CurrentSession().Nastr_1_703_789_723 = false;
        common::CurrentSession().InvoiceCounterSelection = 0;
        FirmModes::TearDown();
    }
    ui::Owned<TNUM_Frm> Open() {
        auto f = ui::MakeForm<TNUM_Frm>();
        f->Show();
        return f;
    }
    std::string Stored(const std::string& field) {
        // The field is pasted into the SQL as a column name, so pass only fixed names. Numbers
        // come back as text, 129 as "129".
        return Value("SELECT " + field + " FROM DBSys.NumFakt_Prod ORDER BY rowid LIMIT 1")
            .AsString();
    }
    void StartCorrection(TNUM_Frm& f) {
        // The answer is queued first because the click itself brings up the message that needs it.
        Ok();
        driver_.Click(f.editBtn);
        ASSERT_TRUE(f.SaveBtn.Enabled());
    }
};

TEST_P(CountersWindow, ShowsNextNumbersAndStoresTheTypedOnesLessOne) {
    Exec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 120, NUM1 = 40, REs1 = '125,126',"
         " OVR2 = '33';");
    auto f = Open();
    // 120 + 1 and 40 + 1, while the lists in RES1 and OVR2 appear exactly as stored.
    EXPECT_EQ(f->NUM1.Text(), "121");
    EXPECT_EQ(f->NUM2.Text(), "41");
    EXPECT_EQ(f->RES1.Text(), "125,126");
    EXPECT_EQ(f->OVR2.Text(), "33");
    EXPECT_TRUE(f->NUM1.ReadOnly());
    StartCorrection(*f);
    EXPECT_FALSE(f->NUM1.ReadOnly());
    EXPECT_TRUE(f->OVR1.ReadOnly());
    driver_.SetText(f->NUM1, "130");
    driver_.SetText(f->NUM2, "45");
    driver_.Click(f->SaveBtn);
    // 130 - 1, so the next opening would show the typed 130 again.
    EXPECT_EQ(Stored("NUMFakt"), "129");
    EXPECT_EQ(Stored("NUM1"), "44");
    EXPECT_EQ(Stored("REs1"), "125,126");
    EXPECT_TRUE(f->NUM1.ReadOnly());
    EXPECT_TRUE(f->editBtn.Enabled());
    EXPECT_TRUE(f->OK);
}

TEST_P(CountersWindow, EmptyCounterShowsOne) {
    Exec("DELETE FROM DBSys.NumFakt_Prod;");
    auto f = Open();
    EXPECT_EQ(f->NUM1.Text(), "1");
    EXPECT_EQ(f->NUM2.Text(), "1");
}

TEST_P(CountersWindow, NonIntegerIsRefusedAndNothingStored) {
    Exec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 120;");
    auto f = Open();
    StartCorrection(*f);
    f->NUM1.SetText("12a");
    Ok();
    f->NUM1Exit(f->NUM1);
    EXPECT_EQ(driver_.LastMessage(), "В това поле са разрешени само цифри !!!!");
    Ok();
    // Saving repeats the check made on leaving the field, hence a second queued answer.
    f->SaveBtnClick();
    EXPECT_EQ(driver_.LastMessage(), "В това поле са разрешени само цифри !!!!");
    EXPECT_EQ(Stored("NUMFakt"), "120");
    EXPECT_TRUE(f->SaveBtn.Enabled()); // the correction stays open
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CountersWindow, CorrectionOnlyForListedUsers) {
    const std::string me = std::to_string(common::CurrentSession().CurrentUserNo);
    // For user 7 the list is "998,71": it contains the text 7 but not the item 7, so items must be
    // compared whole.
    common::SetNastr(55, 55, 55, 55, "998," + me + "1");
    auto f = Open();
    Ok();
    driver_.Click(f->editBtn);
    EXPECT_EQ(driver_.LastMessage(), "Нямате необходимите права за операция корекция!!!");
    EXPECT_FALSE(f->SaveBtn.Enabled());
    EXPECT_TRUE(f->NUM1.ReadOnly());
    // The list is changed under the open window, so the next click on editBtn has to read it
    // afresh.
    common::SetNastr(55, 55, 55, 55, "998," + me);
    StartCorrection(*f);
}

TEST_P(CountersWindow, ActiveCounterChangesTheSelection) {
    auto f = Open();
    EXPECT_TRUE(f->Act1.Checked());
    driver_.Click(f->Act2);
    EXPECT_EQ(common::CurrentSession().InvoiceCounterSelection, 1);
    f->Close();
    common::CurrentSession().Nastr_1_703_789_723 = false;
    auto g = Open();
    EXPECT_FALSE(g->Act2.Enabled());
    EXPECT_FALSE(g->NUM2.Enabled());
}

class CountersWindowRights : public CountersWindow {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 1, 703, 789);"
                        "UPDATE DBSys.NumFakt_Prod SET NUMFakt = 120;");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(CountersWindowRights, WithoutTheWriteRightPostError) {
    auto f = Open();
    EXPECT_EQ(f->NUM1.Text(), "121");
    StartCorrection(*f);
    // The right goes only after the correction has started, so the save is the step that meets the
    // refusal.
    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12;");
    driver_.SetText(f->NUM1, "130");
    Ok();
    driver_.Click(f->SaveBtn);
    EXPECT_EQ(driver_.LastMessage(), "POST ERROR");
    EXPECT_EQ(Stored("NUMFakt"), "120");
    // The refused 130 is dropped and the field again shows the stored 120 plus one.
    EXPECT_EQ(f->NUM1.Text(), "121");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(CountersWindow);
// The derived fixture is a test suite of its own, so the line for CountersWindow does not cover
// it.
PELVA_BOTH_MODES(CountersWindowRights);

} // namespace counters_window_test
} // namespace sales
