// The pages of this family on both roads: "Глобални" (previews, visibility, the effects of a
// save), storno, automatic lock, system settings with the archive counters, the additional
// counters' grid, automatic archiving and the card-file pages with the server's card lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/settings/ArchivePageHandlers.h"
#include "admin/settings/GlobalPageHandlers.h"
#include "admin/settings/SettingsGrids.h"
#include "admin/settings/SystemPageHandlers.h"
#include "admin/settings/TForm881.h"
#include "catalogs/KartRows.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/TestDriver.h"
#include "testing/FirmModes.h"
#include "testing/day/TestDay.h"

namespace admin {
namespace settings_system_pages_test {

// The number behind the preview is 123456.789, grouped in thousands. Fewer than three decimals
// round it (0 gives 123,457 and 2 gives 123,456.79), and more pad it with zeros (5 gives
// 123,456.78900).
TEST(SettingsPreview, PrecisionsShow123456789WithTheirDecimals) {
    struct Case {
        int decimals;
        const char* shown;
    };
    for (const Case& c : {Case{0, "123,457"}, Case{2, "123,456.79"}, Case{3, "123,456.789"},
                          Case{5, "123,456.78900"}})
        EXPECT_EQ(PrecisionPreview(c.decimals), c.shown) << c.decimals;
}

TEST(SettingsRules, MinutesWeekdaysAndFolders) {
    EXPECT_EQ(LockMinutes("15"), 15);
    // Blanks around the number are ignored, and 999 is the highest value taken.
    EXPECT_EQ(LockMinutes(" 999 "), 999);
    // 0 and 1000 lie just outside the range on either side. Empty text, a sign, a fraction and
    // letters give the same false result, so a caller needs one check for all bad input.
    for (const char* bad : {"", "0", "1000", "-3", "1.5", "abc"})
        EXPECT_FALSE(LockMinutes(bad)) << bad;
    // The first character belongs to the first place of the array. The stored text has seven
    // characters but the array six places, so the last character goes nowhere.
    EXPECT_EQ(ArchiveWeekdays("0101000"),
              (std::array<bool, 6>{false, true, false, true, false, false}));
    // A text that is too short is no error: the days it doesn't reach count as not ticked.
    EXPECT_EQ(ArchiveWeekdays("11"), (std::array<bool, 6>{true, true, false, false, false, false}));
    // Writing adds the seventh character back as 0: the six ticks 1,0,1,0,0,1 become 1010010.
    EXPECT_EQ(ArchiveWeekdaysText({true, false, true, false, false, true}), "1010010");
    // Between them these hold a blank, an exclamation mark, an asterisk and a question mark, and
    // one such character is enough for a refusal. The drive colon and the backslashes must pass,
    // as the next check shows.
    for (const char* bad : {"C:\\My Archive", "D:\\a!b", "x*", "?"})
        EXPECT_TRUE(BadArchiveFolder(bad)) << bad;
    EXPECT_FALSE(BadArchiveFolder("C:\\Pelva\\Arh"));
    // An empty folder is not a bad one: the check judges characters, not whether a folder was
    // given.
    EXPECT_FALSE(BadArchiveFolder(""));
}

// The tests work the dialog through its controls and then read the tables directly, so a value
// counts as saved only when its row is there, not because the page shows it. Answers to message
// boxes are queued before the dialog opens.
class SettingsSystemPages : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234"); // every right, no administrator
        // This user becomes the listed one in the card lock test, while user 12 stays off that
        // list.
        server.AddUser(5, "Петър Колев", "x5555");
        // The prefix grid of the card-file page is expected to show exactly this one row, so
        // another row added here changes that test's count.
        server.FirmExec("INSERT INTO DBKart.KartPrefix (TableName, Razriad, Prefix, MinID, MaxId) "
                        "VALUES ('Mat', 6, 'M', 1, 99999)");
    }
    void SetUp() override {
        FirmModes::SetUp();
        // The lookup is registered by address and belongs to the fixture, so TearDown has to take
        // it out again before the fixture is destroyed.
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // The dialog opened on the page of the caption, `act` run while it is shown.
    void OnPage(const std::string& caption,
                const std::function<void(TForm881&, SettingsPageView&)>& act) {
        // The handler has to be registered first, because ShowModal returns only once the dialog
        // is closed. Everything in `act` therefore runs inside that call, and checks placed after
        // OnPage see the state after closing.
        driver_.OnModal("Form881", [caption, act](ui::Form& form) {
            auto& f = static_cast<TForm881&>(form);
            f.ASelectPage(f.AFindPage(caption));
            act(f, *f.PageByCaption(caption));
            // Closing with an unsaved entry brings up a question. A test that leaves one behind
            // must have queued its Yes beforehand.
            form.SetModalResult(ui::mrCancel);
        });
        ui::MakeForm<TForm881>()->ShowModal();
    }
    // Each call answers one message box, and the answers are used in the order queued. A test that
    // expects two boxes calls it twice.
    void AnswerOk() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // A refusal, and then leaving the dialog with what was typed.
    void AnswerRefusalAndLeave() {
        AnswerOk();
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    }
    std::string Stored(int a, int b, int c, int d) {
        const data::Value v = Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? "
                                    "AND Nomer = ? AND VidNastr = ?",
                                    {a, b, c, d});
        // A null result gets a text of its own, so a setting never written can't be confused with
        // one stored as empty text.
        return v.IsNull() ? "<none>" : v.AsString();
    }
    std::string Counters() {
        // The row count after the colon shows that a save updated the single counter row and
        // didn't add another: 120/7/0:1 means three counters in one row. The first column is
        // quoted because its name is an SQL keyword.
        return Value("SELECT \"And\" || '/' || And2 || '/' || And3 || ':' || COUNT(*) FROM "
                     "DBSys.SYS_VD")
            .AsString();
    }
    // Neither the lookup nor the cast is checked, so the name must be that of a check box on this
    // page.
    static ui::CheckBox& Box(SettingsPageView& p, const char* name) {
        return static_cast<ui::CheckBox&>(*p.Find(name));
    }
    // Looks in the whole form and not in the page's own settings, for controls such as the
    // counters, the grids and the weekday boxes.
    ui::Control& Extra(TForm881& f, const char* name) { return *f.FindControl(name); }

    common::CatalogLookupImpl lookup_;
};

TEST_P(SettingsSystemPages, GlobalPreviewsVisibilityAndWhatASaveChangesAtOnce) {
    ui::Form main(nullptr, "Main");
    // Saving shows or hides this panel of the main form, so the form and the panel must exist and
    // be registered before the dialog opens.
    ui::Panel quick(&main, "QHelpP", &main);
    ui::App().SetMainForm(&main);
    AnswerOk();
    OnPage("Глобални", [this](TForm881&, SettingsPageView& g) {
        // The index of the combo is the number of decimals: index 3 previews three decimals and is
        // stored below as 3.
        driver_.Select(*g.Find("SumCB"), 3);
        EXPECT_EQ(g.NameOf("SumCB")->Caption(), "123,456.789");
        // This combo wasn't touched, so its preview must already have been set from the stored
        // index when the page loaded.
        EXPECT_EQ(g.NameOf("KolCB")->Caption(),
                  PrecisionPreview(static_cast<ui::ComboBox*>(g.Find("KolCB"))->ItemIndex()));
        // The panel of the additional data, and the branch number within it.
        EXPECT_FALSE(g.Find("ExtElements0")->Visible());
        driver_.Click(*g.Find("ExtendData"));
        EXPECT_TRUE(g.Find("ExtElements1")->Visible());
        EXPECT_FALSE(g.Find("EKlonN")->Visible());
        driver_.Click(*g.Find("ExtElements0"));
        EXPECT_TRUE(g.Find("EKlonN")->Visible());
        // The number is typed while its field is visible, and the next click hides the field
        // again. The save must still write the 12.
        driver_.SetText(*g.Find("EKlonN"), "12");
        driver_.Click(*g.Find("ExtElements0"));
        EXPECT_FALSE(g.Find("EKlonN")->Visible());
        driver_.Click(*g.Find("QuickHelpCB"));
        driver_.SetText(*g.Find("ArchColor"), "255");
        driver_.Click(g.SaveBtn);
    });
    // The main form is a local variable of this test, so the application has to let go of it
    // before it is destroyed.
    ui::App().SetMainForm(nullptr);
    EXPECT_EQ(Stored(4, 802, 700, 1), "3");
    EXPECT_EQ(Stored(4, 802, 880, 100), "12"); // hidden, still written
    EXPECT_EQ(Stored(4, 802, 880, 307), "1");
    EXPECT_TRUE(quick.Visible());
    // The save also updates the value held in the running session, so the new colour counts
    // without another login.
    EXPECT_EQ(common::CurrentSession().Nastr_4_802_880_811, 255);
}

TEST_P(SettingsSystemPages, StornoAdministratorsAreTheAdministratorsToSet) {
    OnPage("Сторно настройки", [this](TForm881&, SettingsPageView& p) {
        driver_.SetText(*p.Find("STAdmins"), "3,7");
        driver_.Click(p.SaveBtn);
    });
    // This is the same row from which the additional VAT levels take the list of users who may
    // change them.
    EXPECT_EQ(Stored(55, 55, 55, 55), "3,7");
    EXPECT_TRUE(driver_.LastMessage().empty()) << driver_.LastMessage(); // no saved message
    // User 12 has every right except being an administrator, so the refusal below can come only
    // from the administrator rule.
    Relogin({12, "x1234"});
    AnswerRefusalAndLeave();
    OnPage("Сторно настройки", [this](TForm881&, SettingsPageView& p) {
        // Reading stays open to others: the page still loads and shows the list, and only the save
        // is refused.
        EXPECT_EQ(p.Find("STAdmins")->Text(), "3,7");
        driver_.SetText(*p.Find("STAdmins"), "12");
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Нямате право да променяте настройките!");
    });
    EXPECT_EQ(Stored(55, 55, 55, 55), "3,7");
}

TEST_P(SettingsSystemPages, TheLockTakesMinutesFrom1To999) {
    // Two boxes are expected: the refusal of 1000 minutes and then the message of the successful
    // save.
    AnswerOk();
    AnswerOk();
    OnPage("Автоматично заключване", [this](TForm881& f, SettingsPageView& p) {
        EXPECT_EQ(p.Find("AutoLockPer")->Text(), "15");
        auto& out = static_cast<ui::CheckBox&>(Extra(f, "LOut"));
        EXPECT_TRUE(out.Checked());
        // The two boxes exclude each other, so ticking this one clears the one ticked at loading.
        driver_.Click(Box(p, "LMin"));
        EXPECT_FALSE(out.Checked());
        driver_.Click(Box(p, "LockCh"));
        driver_.SetText(*p.Find("AutoLockPer"), "1000");
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Въведете брой минути от 1 до 999!");
        // A refused save writes nothing at all, not even the boxes that were valid on their own.
        EXPECT_EQ(Stored(6, 100, 100, 10), "<none>");
        driver_.SetText(*p.Find("AutoLockPer"), "");
        driver_.SetText(*p.Find("AutoLockPer"), "15");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(driver_.LastMessage(), "Настройките \"Автоматично заключване\"  са записани!");
    EXPECT_EQ(Stored(6, 100, 100, 10), "True");
    EXPECT_EQ(Stored(6, 100, 100, 11), "15");
    EXPECT_EQ(Stored(6, 100, 100, 12), "True");
}

TEST_P(SettingsSystemPages, TheCountersAreWrittenOnlyWhenOneWasEntered) {
    AnswerOk();
    OnPage("Системни настройки", [this](TForm881& f, SettingsPageView& p) {
        EXPECT_FALSE(p.Find("STimeCombo")->Enabled()); // the test server gives no longer session
        EXPECT_FALSE(p.Find("SaldiraneKamGodina")->Enabled());
        driver_.SetText(Extra(f, "ArhCounter"), "120");
        driver_.SetText(Extra(f, "ArhCounter2"), "7");
        driver_.SetText(Extra(f, "ArhCounter3"), "0");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Counters(), "120/7/0:1");
    EXPECT_EQ(Stored(955, 0, 0, 20), "0"); // the disabled combo's index is written
    // Another workstation changes the first; a save without a counter typed leaves the row.
    Exec("UPDATE DBSys.SYS_VD SET \"And\" = 121");
    AnswerOk();
    OnPage("Системни настройки", [this](TForm881&, SettingsPageView& p) {
        driver_.Click(Box(p, "PromoPrices"));
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Counters(), "121/7/0:1");
    // Proves that the second save did run, so the unchanged counters above are not the result of a
    // save that never happened.
    EXPECT_EQ(Stored(955, 0, 0, 19), "True");
}

TEST_P(SettingsSystemPages, AClosedBaseNeedsItsYearAndOthersWriteNoCounters) {
    AnswerRefusalAndLeave();
    OnPage("Системни настройки", [this](TForm881&, SettingsPageView& p) {
        driver_.Click(Box(p, "BazataESaldirana"));
        // The year can be entered only while the closed-base box is ticked; in the test of the
        // counters it is disabled.
        EXPECT_TRUE(p.Find("SaldiraneKamGodina")->Enabled());
        driver_.SetText(*p.Find("SaldiraneKamGodina"), "0");
        driver_.Click(Box(p, "PromoPrices"));
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(),
                  "Посочете година на салдиране?\nНастойките НЕ СА ЗАПИСАНИ!!!");
    });
    EXPECT_EQ(Stored(955, 0, 0, 8), "<none>");
    // The valid PromoPrices tick isn't stored either: the year is checked before the first row is
    // written.
    EXPECT_EQ(Stored(955, 0, 0, 19), "<none>");

    Relogin({12, "x1234"});
    // Taken from the table and not written as a fixed text, since the test needs only that the
    // refused save leaves the row as it was.
    const std::string before = Counters();
    AnswerRefusalAndLeave();
    OnPage("Системни настройки", [this](TForm881& f, SettingsPageView& p) {
        // The counters lie in SYS_VD, apart from the settings in ASYS, so the refusal has to cover
        // that write as well.
        driver_.SetText(Extra(f, "ArhCounter"), "500");
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Нямате право да променяте настройките!");
    });
    EXPECT_EQ(Counters(), before);
}

// The users of the second counter and the archiver are the administrators' to set.
TEST_P(SettingsSystemPages, TheCounterUsersAndTheArchiverAreTheAdministrators) {
    Relogin({12, "x1234"});
    AnswerRefusalAndLeave();
    OnPage("Системни настройки", [this](TForm881&, SettingsPageView& p) {
        driver_.SetText(*p.Find("UsrSeccondCounter"), "12");
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Нямате право да променяте настройките!");
    });
    EXPECT_EQ(Stored(955, 0, 0, 4), "<none>");
    AnswerRefusalAndLeave();
    OnPage("Автоматично архивиране", [this](TForm881&, SettingsPageView& p) {
        // The path names a program that normally exists and can be run, so the refusal is about
        // the user and not about a missing archiver, which has a message of its own.
        driver_.SetText(*p.Find("RarPath"), "/bin/sh");
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Нямате право да променяте настройките!");
    });
    EXPECT_EQ(Stored(700, 1, 1, 1), "<none>");
}

TEST_P(SettingsSystemPages, TheUserGroupsGridTakesARowEnteredOnScreen) {
    OnPage("Допълнителни Броячи", [this](TForm881& f, SettingsPageView& p) {
        auto& grid = static_cast<ui::DBGrid&>(Extra(f, "DBCtrlGrid8"));
        ASSERT_NE(grid.GetDataSet(), nullptr);
        data::DataSet& rows = *grid.GetDataSet();
        EXPECT_EQ(rows.RecordCount(), 0);
        // The row is appended but never posted here. The save button has to post the pending row,
        // or the query below finds nothing.
        rows.Append();
        rows.FieldByName("SarCounter").SetAsInteger(4);
        rows.FieldByName("GR_ID").SetAsInteger(1);
        rows.FieldByName("GR_NAME").SetAsString("Магазин");
        rows.FieldByName("UsersList").SetAsString("3,5");
        rows.FieldByName("DefCustID").SetAsString("1001");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_TRUE(driver_.LastMessage().empty()) << driver_.LastMessage();
    EXPECT_EQ(Value("SELECT GR_NAME || ':' || UsersList || ':' || DefCustID FROM "
                    "DBKart.USERS_GROUP WHERE SarCounter = 4")
                  .AsString(),
              "Магазин:3,5:1001");
}

TEST_P(SettingsSystemPages, WeeklyArchivingKeepsItsDaysAndTheStateButtonSavesNothing) {
    AnswerOk();
    OnPage("Автоматично архивиране", [this](TForm881& f, SettingsPageView& p) {
        EXPECT_EQ(Extra(f, "MStat").Caption(), "НЕАКТИВЕН");
        EXPECT_EQ(Extra(f, "StBtn").Tag(), 20);
        // The button changes only the state shown on the page. Cancel loads the stored state
        // again, which proves that the click wrote nothing.
        driver_.Click(Extra(f, "StBtn"));
        EXPECT_EQ(Extra(f, "MStat").Caption(), "АКТИВИРАН");
        driver_.Click(p.CancelBtn); // the stored state comes back
        EXPECT_EQ(Extra(f, "MStat").Caption(), "НЕАКТИВЕН");
        EXPECT_TRUE(static_cast<ui::CheckBox&>(Extra(f, "WK")).Checked());
        EXPECT_FALSE(p.Find("DP")->Enabled());
        // Ticking the first, third and sixth day gives 101001, and the closing zero makes it the
        // stored 1010010.
        for (const char* d : {"D1", "D3", "D6"})
            driver_.Click(Extra(f, d));
        driver_.Click(Extra(f, "StBtn"));
        driver_.SetText(*p.Find("ArhDir"), "C:\\Arhiv");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(700, 1, 1, 6), "1010010");
    EXPECT_EQ(Stored(700, 1, 1, 0), "True");
    EXPECT_EQ(Stored(700, 1, 2, 0), "1");
    EXPECT_EQ(Stored(700, 1, 1, 4), "C:\\Arhiv");
    OnPage("Автоматично архивиране", [this](TForm881& f, SettingsPageView& p) {
        std::string ticked;
        for (const char* d : {"D1", "D2", "D3", "D4", "D5", "D6"})
            ticked += static_cast<ui::CheckBox&>(Extra(f, d)).Checked() ? '1' : '0';
        // Read back from the stored seven characters, the six boxes must show the same days,
        // without the closing zero.
        EXPECT_EQ(ticked, "101001");
        EXPECT_EQ(Extra(f, "StBtn").Caption(), "Деактивиране");
        // Every N-th day from today.
        driver_.Click(*p.Find("Per"));
        EXPECT_TRUE(p.Find("AStart")->Enabled());
        driver_.Focus(*p.Find("AStart"));
        // In the date field the plus key stands for today's date, so the field needs the focus
        // before the key is typed.
        driver_.TypeText(f, "+");
        EXPECT_EQ(p.Find("AStart")->Text(), testkit::TodayText());
    });
}

TEST_P(SettingsSystemPages, ArchivingRefusesABadFolderADateAndAMissingArchiver) {
    struct Case {
        const char* control;
        const char* text;
        const char* message;
    };
    // Each case opens a dialog of its own and breaks only one field, so the message names the
    // first and only fault. The 31st of February is a well-formed text but no calendar day.
    for (const Case& c :
         {Case{"ArhDir", "C:\\Моят архив", "Посоченият път съдържа недопустими символи!!!"},
          Case{"AStart", "31.02.2026", "Невалидна дата!"},
          Case{"RarPath", "/няма/такъв/архиватор",
               "Посоченият архиватор не съществува или не е изпълним файл!"}}) {
        AnswerRefusalAndLeave();
        OnPage("Автоматично архивиране", [&](TForm881&, SettingsPageView& p) {
            if (std::string(c.control) == "AStart")
                driver_.Click(*p.Find("Per")); // the start date is the N-th day's
            driver_.SetText(*p.Find(c.control), c.text);
            driver_.Click(p.SaveBtn);
            EXPECT_EQ(driver_.LastMessage(), c.message) << c.control;
        });
        // The state row is written by a successful save, so its absence shows that the bad field
        // stopped the whole page and not just its own value.
        EXPECT_EQ(Stored(700, 1, 1, 0), "<none>") << c.control;
    }
}

TEST_P(SettingsSystemPages, TheSchemeIsGreyWithoutTheComposedCodeAndThePrefixesShow) {
    OnPage("Картотечни настройки", [this](TForm881& f, SettingsPageView& p) {
        auto& scheme = static_cast<ui::ComboBox&>(*p.Find("MatCodType"));
        EXPECT_FALSE(scheme.Enabled());
        // Nothing is selected although the list has its 11 schemes. The save below stores this
        // index as -1.
        EXPECT_EQ(scheme.ItemIndex(), -1);
        EXPECT_EQ(scheme.Items().Count(), 11);
        driver_.Click(Box(p, "DoruvCode"));
        EXPECT_FALSE(scheme.Enabled()); // until the page is loaded again
        auto& grid = static_cast<ui::DBGrid&>(Extra(f, "DBGrid3"));
        ASSERT_NE(grid.GetDataSet(), nullptr);
        EXPECT_EQ(grid.GetDataSet()->RecordCount(), 1);
        EXPECT_EQ(grid.GetDataSet()->FieldByName("Prefix").AsString(), "M");
        driver_.SetText(*p.Find("KartROUsers"), "5");
        AnswerOk();
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(4, 702, 755, 99), "-1");
    EXPECT_EQ(Stored(4, 702, 755, 606), "5");
    // The saved DoruvCode tick takes effect on this new load and enables the combo.
    OnPage("Картотечни настройки", [](TForm881&, SettingsPageView& p) {
        auto& scheme = static_cast<ui::ComboBox&>(*p.Find("MatCodType"));
        EXPECT_TRUE(scheme.Enabled());
        EXPECT_EQ(scheme.ItemIndex(), -1); // -1 stored: no item
    });
}

// The card lock holds on the server: user 5's card row written without the card window.
TEST_P(SettingsSystemPages, AListedUserWritesNoCardRowThroughTheRowWrites) {
    // The blank after the comma is deliberate input: user 5 must be recognised in "3, 5" as well
    // as in a list without blanks.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (4, 702, 755, "
         "606, '3, 5')");
    // Both users run the same write, so the user is the only difference between the refusal and
    // the success.
    const auto write = [] {
        catalogs::KartRows rows;
        rows.SetTable("FBDATA", "Klienty");
        rows.Open();
        rows.Append();
        rows.FieldByName("Id").SetAsString("77001");
        rows.FieldByName("Text_Text").SetAsString("Нов клиент");
        rows.Post();
    };
    Relogin({5, "x5555"});
    try {
        write();
        // Reached only if the write went through without an exception, which would mean that the
        // lock didn't hold.
        ADD_FAILURE() << "written";
    } catch (const std::exception& e) {
        // The text is searched for and not compared whole, so other words around the server's
        // message don't matter.
        EXPECT_NE(std::string(e.what()).find("Нямате право да променяте картотеката!"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBKart.Klienty WHERE Id = '77001'").AsInteger(), 0);
    Relogin({12, "x1234"});
    // The same row is accepted from a user who isn't listed, so the first refusal came from the
    // list and not from bad data.
    write();
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBKart.Klienty WHERE Id = '77001'").AsInteger(), 1);
}

PELVA_BOTH_MODES(SettingsSystemPages);

// The firm as a new installation seeds it, no row added: each page of the family loads and
// saves, the lock shows its 15 minutes and the user groups' grid starts empty.
class SettingsSystemFreshInstall : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    common::CatalogLookupImpl lookup_;
};

TEST_P(SettingsSystemFreshInstall, EveryPageLoadsAndSaves) {
    // One answer for each of the eight pages. Pages that save without a message, such as the
    // storno page, leave theirs unused.
    for (int i = 0; i < 8; ++i)
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("Form881", [this](ui::Form& form) {
        auto& f = static_cast<TForm881&>(form);
        for (const char* caption :
             {"Глобални", "Сторно настройки", "Автоматично заключване", "Системни настройки",
              "Допълнителни Броячи", "Автоматично архивиране", "Картотечни настройки",
              "Допълннителни картотечни настройки"}) {
            f.ASelectPage(f.AFindPage(caption));
            SettingsPageView& p = *f.PageByCaption(caption);
            if (std::string(caption) == "Автоматично заключване") {
                EXPECT_EQ(p.Find("AutoLockPer")->Text(), "15");
            }
            if (std::string(caption) == "Допълнителни Броячи") {
                auto* grid = dynamic_cast<ui::DBGrid*>(f.FindControl("DBCtrlGrid8"));
                ASSERT_TRUE(grid && grid->GetDataSet());
                EXPECT_EQ(grid->GetDataSet()->RecordCount(), 0);
            }
            // Save is called directly, so its result can be checked for each page; the last
            // message then tells why a page refused.
            EXPECT_TRUE(p.Save()) << caption << ": " << driver_.LastMessage();
        }
        form.SetModalResult(ui::mrCancel);
    });
    ui::MakeForm<TForm881>()->ShowModal();
    EXPECT_EQ(Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 6 AND SubRab = 100 AND Nomer = "
                    "100 AND VidNastr = 11")
                  .AsString(),
              "15");
    // Saving the system settings page must not add a second counter row to the one the
    // installation seeds.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.SYS_VD").AsInteger(), 1);
}

PELVA_BOTH_MODES(SettingsSystemFreshInstall);

} // namespace settings_system_pages_test
} // namespace admin
