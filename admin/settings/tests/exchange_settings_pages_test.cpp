// The data exchange and user restriction pages on both roads, on the firm as the program seeds
// it: the catalogue list ticked and read back, the firm's export flag in the day state, the
// refusals that keep the whole page unwritten, the exclusive boxes, the users' filters chosen
// from the users' catalogue once each and the visibility between users sent only when changed.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "admin/settings/TForm881.h"
#include "appserver/AppServer.h"
#include "common/CatalogLookupImpl.h"
#include "common/KeyedWrites.h"
#include "common/TFormHelp.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "testing/FirmModes.h"

namespace admin {
namespace exchange_settings_pages_test {

// The form opens modally, so nothing can be clicked after ShowModal: each test first registers
// with driver_ what is to be done in a window, then opens it. The answers are found by form name,
// which is why an OK for "MessageForm" may be registered before "Form881" is on screen.
class ExchangeSettingsPages : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        // The tests lean on these numbers as much as on the gaps between them: users 3 and 5 and
        // warehouses 1 and 3 exist, while user 77 and warehouse 9 must stay absent, being the ones
        // the pages refuse.
        server.AddUser(5, "Петър Колев", "x5555");
        server.AddUser(3, "Иван Иванов", "x3333");
        server.FirmExec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Склад 1'), "
                        "('3', 'Склад 3')");
    }
    void SetUp() override {
        FirmModes::SetUp();
        // The pointer handed over is to a member of the fixture, so TearDown takes it back before
        // the fixture is destroyed; otherwise the global lookup would point at a dead object in
        // the next test.
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void OnPage(const std::string& caption,
                const std::function<void(TForm881&, SettingsPageView&)>& act) {
        // The handler runs inside ShowModal below. It selects the page first, since the page view
        // is fetched for that caption, and sets the modal result last: that ends the dialog once
        // `act` is done. A failed ASSERT inside `act` leaves `act` alone, so the dialog is still
        // closed.
        driver_.OnModal("Form881", [caption, act](ui::Form& form) {
            auto& f = static_cast<TForm881&>(form);
            f.ASelectPage(f.AFindPage(caption));
            act(f, *f.PageByCaption(caption));
            form.SetModalResult(ui::mrCancel);
        });
        ui::MakeForm<TForm881>()->ShowModal();
    }
    void AnswerOk() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // Two message boxes come one after the other: the refusal of the save, then the question on
    // closing with typed values still unsaved. The order of the two answers matters, because the
    // first has to be pressed as "OK" and the second as "Yes".
    void AnswerRefusalAndLeave() {
        AnswerOk();
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    }
    // The pick list of the users answered with the user.
    void PickUser(int user) {
        driver_.OnModal("FormHelp", [this, user](ui::Form& f) {
            auto& w = dynamic_cast<common::TFormHelp&>(f);
            // If the user is not in the list, the assertion leaves this handler before OkBtn is
            // clicked, and the failure is reported here and not later as a wrong caption in the
            // grid.
            ASSERT_TRUE(w.CDSHelp.Locate("SPOtr_Id", {user}));
            driver_.Click(w.OkBtn);
        });
    }
    std::string Stored(const std::string& sql) {
        const data::Value v = Value(sql);
        return v.IsNull() ? "<none>" : v.AsString();
    }
    std::string Setting(int a, int b, int c, int d) {
        return Stored("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = " + std::to_string(a) +
                      " AND SubRab = " + std::to_string(b) + " AND Nomer = " + std::to_string(c) +
                      " AND VidNastr = " + std::to_string(d));
    }
    // The name must be that of a grid on this page: the static_cast takes the control's type on
    // faith. The same holds for Box below with check boxes.
    static ui::DBGrid& Grid(SettingsPageView& p, const char* name) {
        return static_cast<ui::DBGrid&>(*p.Find(name));
    }
    static ui::CheckBox& Box(SettingsPageView& p, const char* name) {
        return static_cast<ui::CheckBox&>(*p.Find(name));
    }
    // A new row of the export list, typed into the grid.
    static void AddCatalogue(ui::DBGrid& grid, const char* name, const char* table) {
        data::DataSet& rows = *grid.GetDataSet();
        rows.Append();
        rows.FieldByName("Name").SetAsString(name);
        rows.FieldByName("Table").SetAsString(table);
        rows.FieldByName("Flds").SetAsString("Id");
        rows.Post();
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(ExchangeSettingsPages, TickedCatalogueAndTheExportFlagAreThereAfterReopening) {
    EXPECT_EQ(Stored("SELECT FirmaExport FROM DBSys.DayState"), "False"); // as seeded
    // The flag is turned on before the page opens so that the box starts ticked and the click
    // below turns it off. Starting from the seeded "False", a save that never wrote the flag would
    // pass unnoticed.
    Exec("UPDATE DBSys.DayState SET FirmaExport = 'True'");
    AnswerOk();
    OnPage("Импорт / Експорт", [this](TForm881&, SettingsPageView& p) {
        ui::DBGrid& grid = Grid(p, "ExpGrd");
        ASSERT_NE(grid.GetDataSet(), nullptr);
        EXPECT_EQ(grid.GetDataSet()->RecordCount(), 0); // a fresh firm lists none
        EXPECT_EQ(grid.Columns().back().Title, "Участва при експорт");
        EXPECT_TRUE(Box(p, "ExportEnabled").Checked());
        AddCatalogue(grid, "Клиенти", "Klienty");
        data::DataSet& rows = *grid.GetDataSet();
        // The row was posted by AddCatalogue, so it has to be put back into edit. It is not posted
        // again before SaveBtn: the "1" expected afterwards shows that the save takes in an edit
        // still open in the grid.
        rows.Edit();
        rows.FieldByName("exp").SetAsBoolean(true); // "Участва при експорт" ticked
        driver_.Click(Box(p, "ExportEnabled"));
        driver_.Click(Box(p, "XMLExport"));
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(driver_.LastMessage(), "Настройките \"Импорт / Експорт\"  са записани!");
    // Table is a reserved word in SQL, hence the quotes around the column. Mind the two forms of a
    // switch: exp is kept as "1", FirmaExport and the ASYS settings here as the text "True" or
    // "False".
    EXPECT_EQ(Stored("SELECT exp FROM DBSys.ExportKarts WHERE \"Table\" = 'Klienty'"), "1");
    EXPECT_EQ(Stored("SELECT FirmaExport FROM DBSys.DayState"), "False");
    EXPECT_FALSE(common::ReadFirmaExportFlag());
    EXPECT_EQ(Setting(1, 805, 848, 521), "True");
    // Nothing is typed or saved this time, so no message is expected and no answer is registered.
    OnPage("Импорт / Експорт", [this](TForm881&, SettingsPageView& p) {
        data::DataSet& rows = *Grid(p, "ExpGrd").GetDataSet();
        ASSERT_EQ(rows.RecordCount(), 1);
        rows.First();
        EXPECT_EQ(rows.FieldByName("Name").AsString(), "Клиенти");
        EXPECT_TRUE(rows.FieldByName("exp").AsBoolean());
        EXPECT_FALSE(Box(p, "ExportEnabled").Checked());
        EXPECT_TRUE(Box(p, "XMLExport").Checked());
    });
}

TEST_P(ExchangeSettingsPages, AnUnknownTableOrAddressLeavesThePageUnwritten) {
    struct Case {
        const char* table;
        const char* senders;
        const char* refusal;
    };
    for (const Case& c : {Case{"Nope", "", "Няма такава таблица: Nope"},
                          Case{"Klienty", "a@b.bg, sklad", "Невалиден адрес: sklad"}}) {
        AnswerRefusalAndLeave();
        OnPage("Импорт / Експорт", [this, &c](TForm881&, SettingsPageView& p) {
            AddCatalogue(Grid(p, "ExpGrd"), "", c.table);
            driver_.SetText(*p.Find("MailSenders"), c.senders);
            // A valid change next to the wrong one: a page that wrote its boxes before checking
            // its lists would leave a trace of it.
            driver_.Click(Box(p, "ArhNumCheck"));
            driver_.Click(p.SaveBtn);
            // Read while the page is still open, because closing it raises the question about
            // unsaved values, and that would then be the last message.
            EXPECT_EQ(driver_.LastMessage(), c.refusal);
        });
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM DBSys.ExportKarts"), "0") << c.refusal;
        EXPECT_EQ(Setting(1, 805, 848, 500), "<none>") << c.refusal;
    }
}

TEST_P(ExchangeSettingsPages, TheArchiverIsKeptButNotOffered) {
    // The path goes straight into the table, since the edit on the page is read-only and a test
    // cannot put a value there by typing.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (1, 805, 848, "
         "520, 'C:\\WinRar\\rar.exe')");
    OnPage("Импорт / Експорт", [](TForm881& f, SettingsPageView& p) {
        auto& rar = static_cast<ui::Edit&>(*p.Find("WinRarPath"));
        EXPECT_EQ(rar.Text(), "C:\\WinRar\\rar.exe");
        EXPECT_TRUE(rar.ReadOnly());
        EXPECT_EQ(p.CaptionOf("WinRarPath")->Caption(), "Път до архиватора");
        EXPECT_EQ(static_cast<ui::Label*>(f.FindControl("WinRarNote"))->Caption(),
                  "Не се използва: пакетите се архивират от програмата (zip)");
    });
}

TEST_P(ExchangeSettingsPages, TextImportBoxesExcludeEachOtherAndTheKindFollowsItsText) {
    struct Case {
        const char* stored;
        int index;
    };
    // With nothing stored the list stands at its first item, 0; "2" is taken as the index 2; "x"
    // is no number and selects nothing, -1. An unreadable value is thus told apart from a missing
    // one.
    for (const Case& c : {Case{"", 0}, Case{"2", 2}, Case{"x", -1}}) {
        // Clears what the case before left behind, so that the blank case, which inserts nothing,
        // really meets a firm without the setting and the others do not add a second row for the
        // same key.
        Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 262");
        if (*c.stored != '\0')
            Exec(std::string("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                             "VALUES (262, 0, 3, 8, '") +
                 c.stored + "')");
        OnPage("Импорт от текстови файлове", [&c](TForm881&, SettingsPageView& p) {
            EXPECT_EQ(static_cast<ui::ComboBox*>(p.Find("NewImpArtType"))->ItemIndex(), c.index)
                << c.stored;
        });
    }
    AnswerOk();
    OnPage("Импорт от текстови файлове", [this](TForm881&, SettingsPageView& p) {
        // Ticking one box unticks the other, tried in both directions: after three clicks
        // ImpSrokPl is on and ImpCol23AsSrokPL off, which is the state saved below.
        driver_.Click(Box(p, "ImpSrokPl"));
        driver_.Click(Box(p, "ImpCol23AsSrokPL"));
        EXPECT_FALSE(Box(p, "ImpSrokPl").Checked());
        driver_.Click(Box(p, "ImpSrokPl"));
        EXPECT_FALSE(Box(p, "ImpCol23AsSrokPL").Checked());
        driver_.SetText(*p.Find("ImpDogDt"), "411");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Setting(262, 0, 1, 19), "True");
    // Compared with "True" and not with "False", so a blank or a missing row counts as off too.
    EXPECT_NE(Setting(262, 0, 1, 23), "True");
    EXPECT_EQ(Setting(262, 0, 0, 1), "411");
}

TEST_P(ExchangeSettingsPages, AUserIsChosenOnceAndHisWarehousesMustExist) {
    Exec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL, RON) VALUES (3, '1', 'True')");
    // Three OKs are registered in this test, for three messages: the filter that already exists,
    // the unknown warehouse and the saved page. They are alike, so it does not matter which
    // answers which.
    AnswerOk();
    OnPage("Филтри (Потребител - складове)", [this](TForm881&, SettingsPageView& p) {
        ui::DBGrid& grid = Grid(p, "UsrGrd");
        // The columns are reached by position. A column inserted into the grid moves the ones
        // after it and these indexes with them.
        EXPECT_EQ(grid.Columns()[0].Band, "Потребител - № (избира се с F10)");
        EXPECT_EQ(grid.Columns()[2].Title, "Списък с разрешени складове (разделител , )");
        EXPECT_EQ(grid.Columns()[3].Title, "Продажби");
        EXPECT_EQ(grid.Columns()[4].Title, "Покупки");
        EXPECT_EQ(grid.Columns()[5].Band, "Материали,Стоки,ГП,ДА,Протокол,КП,Услуги");
        data::DataSet& rows = *grid.GetDataSet();
        ASSERT_EQ(rows.RecordCount(), 1);
        EXPECT_EQ(rows.FieldByName("CAP").AsString(), "3 - Иван Иванов");
        // User 3 again: the new row goes.
        rows.Append();
        PickUser(3);
        AnswerOk();
        // Opens the users' pick list modally, so the choice and the OK for the message must both
        // be registered by now. User 3 already has a row, and the page cancels the appended one:
        // the data set is out of edit and still holds one row.
        grid.EditButtonClick();
        EXPECT_EQ(driver_.LastMessage(), "Вече съществува филтър за този потребител!!!");
        EXPECT_FALSE(rows.Editing());
        EXPECT_EQ(rows.RecordCount(), 1);
        rows.Append();
        PickUser(5);
        grid.EditButtonClick();
        EXPECT_EQ(rows.FieldByName("CAP").AsString(), "5 - Петър Колев");
        AnswerOk();
        // Warehouse 1 exists and 9 does not; the refusal names just the missing one.
        rows.FieldByName("SKL").SetAsString("1,9");
        rows.FieldByName("Stok").SetAsBoolean(true);
        rows.Post();
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Няма такъв склад в картотеката: 9");
        // The count is still 1: the row of user 5 lives in the grid only. The refused save keeps
        // it there, and so it can be corrected and saved again without closing the page.
        EXPECT_EQ(Stored("SELECT COUNT(*) FROM DBPelva.FiltUsrSkl"), "1");
        rows.Edit();
        rows.FieldByName("SKL").SetAsString("1,3");
        driver_.Click(Box(p, "NoFSklZaiavki"));
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored("SELECT SKL || ':' || RON || ':' || Stok || ':' || Mat FROM "
                     "DBPelva.FiltUsrSkl WHERE UsrId = 5"),
              "1,3:False:True:False");
    EXPECT_EQ(Stored("SELECT SKL || ':' || RON FROM DBPelva.FiltUsrSkl WHERE UsrId = 3"), "1:True");
    EXPECT_EQ(Setting(1, 703, 610, 200), "True");
}

TEST_P(ExchangeSettingsPages, RestrictionsCheckTheirUsersAndSendTheFiltersOnlyWhenChanged) {
    Exec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL, VisibleUsers) VALUES (3, '1', '')");
    // The list of exceptions is stored while its switch is not. The page must then show the edit
    // blank and disabled, and bring out the "3" when PersonalExportExp is ticked.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (5, 50, 555, 102, "
         "'3')");
    AnswerRefusalAndLeave();
    OnPage("Ограничения", [this](TForm881&, SettingsPageView& p) {
        ui::Control& except = *p.Find("FullExportExp");
        EXPECT_FALSE(except.Enabled());
        EXPECT_EQ(except.Text(), "");
        driver_.Click(Box(p, "PersonalExportExp"));
        EXPECT_TRUE(except.Enabled());
        EXPECT_EQ(except.Text(), "3");
        driver_.Click(Box(p, "ExportKolOnly"));
        driver_.Click(Box(p, "ExportKolProductionOnly"));
        EXPECT_FALSE(Box(p, "ExportKolOnly").Checked());
        driver_.SetText(*p.Find("NedExportFlt"), "5,77");
        driver_.Click(p.SaveBtn);
        EXPECT_EQ(driver_.LastMessage(), "Несъществуващ номер потребител: 77");
    });
    EXPECT_EQ(Setting(5, 50, 555, 100), "<none>");
    EXPECT_EQ(Setting(5, 50, 555, 101), "<none>");

    AnswerOk();
    OnPage("Ограничения", [this](TForm881&, SettingsPageView& p) {
        data::DataSet& rows = *Grid(p, "DBCtrlGrid7").GetDataSet();
        ASSERT_EQ(rows.RecordCount(), 1);
        EXPECT_EQ(rows.FieldByName("CAP").AsString(), "3 - Иван Иванов");
        rows.Edit();
        rows.FieldByName("VisibleUsers").SetAsString("5");
        // The refused save stored nothing, so the box is unticked again on reopening and this
        // click turns it on.
        driver_.Click(Box(p, "PersonalExportExp"));
        driver_.SetText(*p.Find("NedExportFlt"), "5");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Setting(5, 50, 555, 100), "5");
    EXPECT_EQ(Setting(5, 50, 555, 101), "True");
    EXPECT_EQ(Stored("SELECT VisibleUsers FROM DBPelva.FiltUsrSkl WHERE UsrId = 3"), "5");

    // Another workstation changes the row; a save without a change to the grid leaves it.
    AnswerOk();
    OnPage("Ограничения", [this](TForm881&, SettingsPageView& p) {
        // Runs after the grid has read the row with SKL '1'. If the save sent the grid's rows
        // regardless of changes, that old '1' would go over the '3' written here.
        Exec("UPDATE DBPelva.FiltUsrSkl SET SKL = '3' WHERE UsrId = 3");
        driver_.Click(Box(p, "PersonalExportExp")); // unchecked: its list is emptied
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored("SELECT SKL FROM DBPelva.FiltUsrSkl WHERE UsrId = 3"), "3");
    EXPECT_EQ(Setting(5, 50, 555, 102), "");
}

// A TEST_P body runs only through an instantiation of its suite; without this line none of the
// tests above would run.
PELVA_BOTH_MODES(ExchangeSettingsPages);

// A fresh installation: no row but the seed's; the lists start empty and are filled on screen.
class ExchangeSettingsFreshInstall : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void OnPage(const std::string& caption, const std::function<void(SettingsPageView&)>& act) {
        driver_.OnModal("Form881", [caption, act](ui::Form& form) {
            auto& f = static_cast<TForm881&>(form);
            f.ASelectPage(f.AFindPage(caption));
            act(*f.PageByCaption(caption));
            form.SetModalResult(ui::mrCancel);
        });
        ui::MakeForm<TForm881>()->ShowModal();
    }
    std::string Stored(const std::string& sql) {
        const data::Value v = Value(sql);
        return v.IsNull() ? "<none>" : v.AsString();
    }
    common::CatalogLookupImpl lookup_;
};

TEST_P(ExchangeSettingsFreshInstall, BothPagesLoadEmptyAndTakeARowEach) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK")); // saved
    OnPage("Импорт / Експорт", [this](SettingsPageView& p) {
        auto& grid = static_cast<ui::DBGrid&>(*p.Find("ExpGrd"));
        data::DataSet& rows = *grid.GetDataSet();
        EXPECT_EQ(rows.RecordCount(), 0);
        EXPECT_FALSE(static_cast<ui::CheckBox*>(p.Find("ExportEnabled"))->Checked());
        // The row is appended and filled but never posted before SaveBtn; the save has to take in
        // a row that is still being inserted.
        rows.Append();
        rows.FieldByName("Name").SetAsString("Клиенти");
        rows.FieldByName("Table").SetAsString("Klienty");
        rows.FieldByName("exp").SetAsBoolean(true);
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored("SELECT Name || ':' || exp FROM DBSys.ExportKarts"), "Клиенти:1");
    EXPECT_EQ(Stored("SELECT FirmaExport FROM DBSys.DayState"), "False");

    driver_.OnModal("MessageForm", driver_.PressButton("OK")); // saved
    OnPage("Филтри (Потребител - складове)", [this](SettingsPageView& p) {
        auto& grid = static_cast<ui::DBGrid&>(*p.Find("UsrGrd"));
        data::DataSet& rows = *grid.GetDataSet();
        EXPECT_EQ(rows.RecordCount(), 0);
        // The row must be there before the pick list opens, as the chosen user is put into the
        // current row.
        rows.Append();
        // The seed's administrator, chosen from the users' catalogue.
        driver_.OnModal("FormHelp", [this](ui::Form& f) {
            auto& w = dynamic_cast<common::TFormHelp&>(f);
            ASSERT_TRUE(w.CDSHelp.Locate("SPOtr_Id", {appserver::kAdminUserId}));
            driver_.Click(w.OkBtn);
        });
        grid.EditButtonClick();
        rows.FieldByName("Mat").SetAsBoolean(true);
        driver_.Click(p.SaveBtn);
    });
    // The two colons in a row are the warehouse list left blank: a filter without warehouses is
    // accepted, and SKL is written as an empty text, since a NULL would have blanked the whole
    // result.
    EXPECT_EQ(Stored("SELECT UsrId || ':' || SKL || ':' || RON || ':' || Mat FROM "
                     "DBPelva.FiltUsrSkl"),
              std::to_string(appserver::kAdminUserId) + "::False:True");
}

PELVA_BOTH_MODES(ExchangeSettingsFreshInstall);

} // namespace exchange_settings_pages_test
} // namespace admin
