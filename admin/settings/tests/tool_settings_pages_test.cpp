// The tools' pages on both roads: the extra icons' grid and switch, the FTP password kept out of
// the firm's settings, the layouts' Ids and table check, and the delay-day filters that the debts
// analysis then offers.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "admin/settings/TForm881.h"
#include "admin/settings/ToolSettingsPages.h"
#include "analysis/trade/DebtGroupings.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "ledger/AccountLookups.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/TestDriver.h"
#include "reporting/FixedCodeForms.h"
#include "testing/BmpPicture.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/day/TestDay.h"

namespace admin {
namespace tool_settings_pages_test {

// Seeds tables with SQL, works the tools' pages through a scripted dialog and checks the result in
// the controls, in the database and in the code that uses the settings. OnPage opens a new dialog
// on the named page, hands it to the case and cancels it, so whatever is found afterwards was
// stored by the page itself and not by the closing. Answers to message boxes, file requests and
// nested forms are queued on the shared driver before the action that needs them. Grid edits go
// through the page's own data set, which GridRows returns.
class ToolSettingsPages : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        // The registered pointer leads to a member of this fixture, so it is cleared while that
        // member still exists.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void OnPage(const std::string& caption,
                const std::function<void(TForm881&, SettingsPageView&)>& act) {
        driver_.OnModal("Form881", [caption, act](ui::Form& form) {
            auto& f = static_cast<TForm881&>(form);
            f.ASelectPage(f.AFindPage(caption));
            act(f, *f.PageByCaption(caption));
            form.ForgetTypedWork(); // what a test leaves typed is not asked about
            form.SetModalResult(ui::mrCancel);
        });
        ui::MakeForm<TForm881>()->ShowModal();
    }
    std::string Stored(int a, int b, int c, int d) {
        const data::Value v = Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? "
                                    "AND Nomer = ? AND VidNastr = ?",
                                    {a, b, c, d});
        return v.IsNull() ? "<none>" : v.AsString();
    }
    static data::DataSet& GridRows(TForm881& f, const char* grid) {
        // The cast gives null both for an unknown name and for a control of another kind, and the
        // message prints the grid's name for either case. The reference returned is the grid's
        // live data set, so rows appended by a case are the ones the page checks and saves.
        auto* g = dynamic_cast<ui::DBGrid*>(f.FindControl(grid));
        EXPECT_TRUE(g != nullptr && g->GetDataSet() != nullptr) << grid;
        return *g->GetDataSet();
    }
    common::CatalogLookupImpl lookup_;
};

TEST_P(ToolSettingsPages, TheIconGridListsTheUsersRowsAndRefusesAnItemNotInTheMenu) {
    // Two rows belong to user 1 and one to user 5. The filter starts at user 1, so the grid must
    // count 2 although the table holds 3.
    Exec("INSERT INTO DBSys.ExtIco (Id, Spotr, Text, Menu1, Menu2, Menu3) VALUES "
         "(1, 1, 'Фактура', 1, 703, 789), (2, 1, 'Склад', 1, 705, 301), (3, 5, 'Чужда', 1, 703, "
         "789)");
    OnPage("Допълнителни икони", [this](TForm881& f, SettingsPageView& p) {
        EXPECT_EQ(p.Find("PotrFlt")->Text(), "1");
        data::DataSet& rows = GridRows(f, "IcoGrd");
        EXPECT_EQ(rows.RecordCount(), 2);
        EXPECT_EQ(p.Find("MM3")->Text(), "789");
        // The caption beside the edits is looked up from the menu triple of the current row, here
        // 1, 703, 789.
        EXPECT_EQ(f.FindControl("Cap3")->Caption(), "Издаване на фактура с отстъпки");
        driver_.Click(*p.Find("ExtIcoEnabled"));
        // A new row whose triple is no menu item is refused and stays in edit.
        for (int i = 0; i < 3; ++i)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        rows.Append();
        rows.FieldByName("Text").SetAsString("Настройки");
        driver_.SetText(*p.Find("MM1"), "4");
        driver_.SetText(*p.Find("MM2"), "802");
        driver_.SetText(*p.Find("MM3"), "999");
        driver_.Focus(*p.Find("MM1"));
        // Going to another page is what triggers the check and the saving here; the save button is
        // not clicked in this case.
        f.ASelectPage(0);
        EXPECT_NE(driver_.LastMessage().find("Няма такъв пункт в менюто!"), std::string::npos)
            << driver_.LastMessage();
    });
    // The count is still the three seeded rows, so the refused row did not reach the table. The
    // switch ticked on the same page was stored all the same: a bad row does not hold it back.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.ExtIco").AsInteger(), 3);
    EXPECT_EQ(Stored(1, 50, 50, 500), "True"); // written when the page was left
    OnPage("Допълнителни икони", [this](TForm881& f, SettingsPageView& p) {
        data::DataSet& rows = GridRows(f, "IcoGrd");
        rows.Append();
        rows.FieldByName("Text").SetAsString("Настройки");
        driver_.SetText(*p.Find("MM1"), "4");
        driver_.SetText(*p.Find("MM2"), "802");
        driver_.SetText(*p.Find("MM3"), "881");
        driver_.Focus(*p.Find("MM1"));
        f.ASelectPage(0);
    });
    // The new row gets Id 4 because the highest Id in the whole table is 3, and that one belongs
    // to user 5. Numbering within user 1 alone would give 3 and collide. The owner, 1, comes from
    // the user shown in the filter.
    EXPECT_EQ(Value("SELECT Id || ':' || Spotr || ':' || Menu3 FROM DBSys.ExtIco WHERE Text = "
                    "'Настройки'")
                  .AsString(),
              "4:1:881");
}

TEST_P(ToolSettingsPages, MenuOneTakesTheDigitsOneToSix) {
    OnPage("Допълнителни икони", [this](TForm881& f, SettingsPageView& p) {
        auto& mm1 = *p.Find("MM1");
        // 7 and 0 lie just outside the allowed range and x is not a digit. They are sent as key
        // presses through TypeText, since the refusal concerns typing; the edit is emptied before
        // each one so that a leftover character cannot hide a wrong result.
        for (const char* typed : {"7", "0", "x"}) {
            driver_.SetText(mm1, "");
            driver_.Focus(mm1);
            driver_.TypeText(f, typed);
            EXPECT_EQ(mm1.Text(), "") << typed;
        }
        driver_.Focus(mm1);
        driver_.TypeText(f, "6");
        EXPECT_EQ(mm1.Text(), "6");
        driver_.SetText(mm1, "");
    });
}

std::vector<std::uint8_t> Bmp(int w, int h) {
    return testkit::BmpPicture(w, h);
}

// FitsIcon works on bytes alone, so this is a plain test without a firm or a dialog. The sizes 21
// x 20 and 20 x 21 show that each side is held to 20 separately, and bytes that are no picture, or
// no bytes, give false.
TEST(IconPictures, AtMostTwentyByTwentyPoints) {
    const auto bmp = Bmp;
    EXPECT_TRUE(FitsIcon(bmp(20, 20)));
    EXPECT_TRUE(FitsIcon(bmp(16, 16)));
    EXPECT_FALSE(FitsIcon(bmp(21, 20)));
    EXPECT_FALSE(FitsIcon(bmp(20, 21)));
    EXPECT_FALSE(FitsIcon({'n', 'o', 't'}));
    EXPECT_FALSE(FitsIcon({}));
}

TEST_P(ToolSettingsPages, TheFtpPasswordStaysInTheUsersOwnSettingsAndIsNeverShown) {
    OnPage("FTP Настройки", [this](TForm881&, SettingsPageView& p) {
        EXPECT_EQ(p.Find("FtpPassword")->Text(), "");
        driver_.SetText(*p.Find("FtpServer"), "ftp.example.bg");
        driver_.SetText(*p.Find("FtpPassword"), "таен-ftp");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(5, 50, 558, 1), "ftp.example.bg");
    EXPECT_EQ(common::ReadRegSetting(kFtpPasswordValue, kFtpSubKey), "таен-ftp");
    // The search goes by a part of the password over every setting, so it would also find one
    // stored under an unexpected key. The next check is stricter for the password's own key: not
    // even an empty row may exist there.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.ASYS WHERE Nastr LIKE '%таен%'").AsInteger(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.ASYS WHERE VidRab = 5 AND SubRab = 50 AND Nomer = "
                    "558 AND VidNastr = 4")
                  .AsInteger(),
              0);
    OnPage("FTP Настройки", [this](TForm881&, SettingsPageView& p) {
        EXPECT_EQ(p.Find("FtpPassword")->Text(), "********");
        driver_.SetText(*p.Find("FtpPort"), "21");
        driver_.Click(p.SaveBtn); // the placeholder untouched keeps the password
    });
    // Had the second save taken the edit's text as it stood, this would now read eight asterisks.
    EXPECT_EQ(common::ReadRegSetting(kFtpPasswordValue, kFtpSubKey), "таен-ftp");
}

TEST_P(ToolSettingsPages, ANewLayoutTakesTheNextIdAndMustNameATable) {
    // The Ids have a gap on purpose. The next one must be 6, one above the highest; filling the
    // gap would give 3 and counting the rows would give 4.
    Exec("INSERT INTO DBSys.BalNastr (Id, NastrName, TbName) VALUES (1, 'Първа', 'balansF'), "
         "(2, 'Втора', 'balansF'), (5, 'Пета', 'balansF')");
    OnPage("Месечни отчети", [this](TForm881& f, SettingsPageView& p) {
        data::DataSet& rows = GridRows(f, "DBCtrlGrid3");
        rows.Append();
        rows.FieldByName("NastrName").SetAsString("Нова");
        rows.FieldByName("TbName").SetAsString("NoSuchTable");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        // A refused save returns false and leaves the appended row current, so the table name can
        // be corrected in place and saved again without a second Append.
        EXPECT_FALSE(p.Save());
        EXPECT_NE(driver_.LastMessage().find(": Няма такава таблица!"), std::string::npos);
        rows.FieldByName("TbName").SetAsString("balansF");
        EXPECT_TRUE(p.Save());
        auto& box = static_cast<ui::ComboBox&>(*f.FindControl("NastrBox"));
        ASSERT_EQ(box.Items().Count(), 4);
        EXPECT_EQ(box.Items()[3], "Нова");
        // Index 3 is the fourth item, the new layout. The box's Tag then carries the layout's Id,
        // 6, and not its position, and the choice also fills in the table name in MesBal.
        driver_.Select(box, 3);
        EXPECT_EQ(box.Tag(), 6);
        EXPECT_EQ(p.Find("MesBal")->Text(), "balansF");
        EXPECT_TRUE(p.Save());
    });
    EXPECT_EQ(Value("SELECT Id FROM DBSys.BalNastr WHERE NastrName = 'Нова'").AsInteger(), 6);
    // The chosen layout is stored by Id and its table name under a key of its own, both by the
    // last save, which came after the selection.
    EXPECT_EQ(Stored(4, 802, 827, 10), "6");
    EXPECT_EQ(Stored(4, 802, 700, 16), "balansF");
}

TEST_P(ToolSettingsPages, ADelayDayRowAddedOnThePageIsOfferedByTheDebtsAnalysis) {
    OnPage("Интерактивен Анализ", [this](TForm881& f, SettingsPageView& p) {
        data::DataSet& rows = GridRows(f, "DBGrid2");
        EXPECT_EQ(rows.RecordCount(), 5);
        rows.Append();
        rows.FieldByName("Dni").SetAsString("около 30");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        EXPECT_FALSE(p.Save());
        EXPECT_NE(driver_.LastMessage().find(": Невалиден филтър: около 30"), std::string::npos);
        // The row with the bad filter stays in edit after the refusal, so setting Dni again
        // replaces the text instead of adding another row.
        EXPECT_TRUE(rows.Editing());
        rows.FieldByName("Dni").SetAsString(">180");
        EXPECT_TRUE(p.Save());
    });
    // This reads the list through the analysis code after the dialog has closed. Seven entries are
    // expected: the "*" that is no row of the grid, the five filters already there, and the new
    // one at the end.
    EXPECT_EQ(analysis::DebtDayItems(),
              (std::vector<std::string>{"*", ">0 & <=30", ">30 & <=60", ">60 & <=90", ">90 & <=120",
                                        ">120", ">180"}));
}

// The picture written into a file of the test's own folder.
std::string PictureFile(const reporttest::TempDir& dir, const char* name, int w, int h) {
    const std::vector<std::uint8_t> bytes = Bmp(w, h);
    // The stream is a temporary that is closed at the end of this statement, so the file is
    // complete before its path is returned. Binary mode keeps the bytes from being changed by
    // newline translation.
    std::ofstream(dir.File(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return dir.File(name);
}

TEST_P(ToolSettingsPages, AnIconPictureOfMoreThanTwentyPointsIsNotStored) {
    Exec("INSERT INTO DBSys.ExtIco (Id, Spotr, Text, Menu1, Menu2, Menu3) VALUES "
         "(1, 1, 'Фактура', 1, 703, 789)");
    reporttest::TempDir dir;
    const std::string big = PictureFile(dir, "big.bmp", 21, 20);
    const std::string icon = PictureFile(dir, "icon.bmp", 16, 16);
    // No save button is clicked in this case, yet the picture is in the table afterwards: picking
    // an accepted one is enough to store it. The refused file comes first and raises the one
    // message that has an answer queued.
    OnPage("Допълнителни икони", [&](TForm881& f, SettingsPageView&) {
        driver_.OnOpenFile([big](const ui::OpenFileRequest&) { return big; });
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.DblClick(*f.FindControl("DBImage1"));
        EXPECT_EQ(driver_.LastMessage(), "Картинката трябва да е до 20 x 20 точки!");
        driver_.OnOpenFile([icon](const ui::OpenFileRequest&) { return icon; });
        driver_.DblClick(*f.FindControl("DBImage2"));
    });
    // The refused picture leaves ActImg null, and a null would turn the whole joined text into
    // null, hence the COALESCE giving 0. The length of GrayImg must equal that of the file, which
    // shows that the picture was not converted to another size.
    EXPECT_EQ(Value("SELECT COALESCE(length(ActImg), 0) || ':' || length(GrayImg) FROM "
                    "DBSys.ExtIco WHERE Id = 1")
                  .AsString(),
              "0:" + std::to_string(Bmp(16, 16).size()));
}

TEST_P(ToolSettingsPages, TheLogoShowsItsSizeAndGoesToTheServerAndTheSession) {
    reporttest::TempDir dir;
    const std::string logo = PictureFile(dir, "logo.bmp", 300, 120);
    const std::string text = dir.File("text.bmp");
    // The name ends in .bmp but the content is plain text, so the refusal has to come from reading
    // the file and not from its extension.
    std::ofstream(text) << "не е картина";
    OnPage("Лого", [&](TForm881& f, SettingsPageView& p) {
        driver_.OnOpenFile([text](const ui::OpenFileRequest&) { return text; });
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(*f.FindControl("Button3"));
        EXPECT_EQ(driver_.LastMessage(), "Файлът не е картина!");
        driver_.OnOpenFile([logo](const ui::OpenFileRequest&) { return logo; });
        // The picture picked with Button4 belongs to the row with ID 1; the refused file, picked
        // with Button3, must leave nothing under ID 2.
        driver_.Click(*f.FindControl("Button4"));
        EXPECT_EQ(f.FindControl("LogoSize")->Caption(), "Width: 300 Height:120");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(driver_.LastMessage(), "Настройките \"Лого\"  са записани!");
    EXPECT_EQ(Value("SELECT length(Pic) FROM DBSys.Logo WHERE ID = 1").AsInteger(),
              static_cast<std::int64_t>(Bmp(300, 120).size()));
    EXPECT_TRUE(Value("SELECT Pic FROM DBSys.Logo WHERE ID = 2").IsNull());
    // The save also refreshes the copy held in the session, so code that takes the logo from there
    // has the new picture at once.
    EXPECT_EQ(common::CurrentSession().Logo1.size(), Bmp(300, 120).size());
    // Shown again from the server at the next opening.
    OnPage("Лого", [](TForm881& f, SettingsPageView&) {
        EXPECT_EQ(f.FindControl("LogoSize")->Caption(), "Width: 300 Height:120");
    });
}

TEST_P(ToolSettingsPages, AnUnknownWarehouseCodeIsNamedAndSavedAgain) {
    // The code is put straight into the settings table, since the case needs a stored value that
    // the catalogue does not know.
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(1, 380, 3712, 1, '9999')");
    // This answer is queued before the dialog opens because the warning comes while the page is
    // being loaded, before the case's own steps run.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    OnPage("Доп. настройки за производство", [this](TForm881&, SettingsPageView& p) {
        EXPECT_EQ(driver_.LastMessage(), "N склад 9999 не фигурира в картотеката.");
        EXPECT_EQ(p.Find("NZvenoE1")->Text(), "9999");
        driver_.Click(*p.Find("SecProdMr"));
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
    });
    // The unknown code only brings a warning. Saving a change to another field must neither fail
    // nor wipe the stored 9999.
    EXPECT_EQ(Stored(1, 380, 3712, 1), "9999");
    EXPECT_EQ(Stored(1, 380, 3712, 10), "True");
}

TEST_P(ToolSettingsPages, TheChiefAccountantsFolderFollowsItsBox) {
    OnPage("Главен счетоводител", [this](TForm881&, SettingsPageView& p) {
        auto& folder = static_cast<ui::Edit&>(*p.Find("CopyGSRepTo"));
        EXPECT_TRUE(folder.ReadOnly());
        driver_.Click(*p.Find("CopyGSRep"));
        EXPECT_FALSE(folder.ReadOnly());
        driver_.SetText(folder, "/srv/gs");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
        // The value is read while the dialog is still open, because the same dialog goes on to
        // untick the box and save over it.
        EXPECT_EQ(Stored(3, 315, 1, 6), "/srv/gs");
        driver_.Click(*p.Find("CopyGSRep"));
        EXPECT_EQ(folder.Text(), "");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(3, 315, 1, 6), "");
}

// A new firm: every page of the tools loads and saves; the icon grid and the layouts are empty,
// the delay days are the five filters the migration gives.
TEST_P(ToolSettingsPages, EveryPageLoadsAndSavesOnAFreshFirm) {
    // Forty answers are queued for twenty pages, two for each, so the loop need not know which
    // pages confirm their save.
    for (int i = 0; i < 40; ++i)
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("Form881", [this](ui::Form& form) {
        auto& f = static_cast<TForm881&>(form);
        for (const char* caption : {"Допълнителни икони",
                                    "Месечни отчети",
                                    "Настройка Лизинг",
                                    "FTP Настройки",
                                    "Разширени настройки",
                                    "Договори за услуги",
                                    "Доп. настройки за производство",
                                    "Специални настройки производство",
                                    "Интерактивен Анализ",
                                    "Анализ Продажби",
                                    "Анализ Покупки",
                                    "Протокол по чл.90 ал.2",
                                    "Бюджет",
                                    "Главен счетоводител",
                                    "ISO",
                                    "Настройка УПИ",
                                    "Наименования на разпечатките",
                                    "Лого",
                                    "Настройка Tuvrodex",
                                    "Пакетаж"}) {
            // Selecting the next page also leaves the one before it, so every page but the last is
            // left in the course of the loop, after its save.
            f.ASelectPage(f.AFindPage(caption));
            SettingsPageView& p = *f.PageByCaption(caption);
            ASSERT_EQ(p.Caption(), caption);
            const std::string c = caption;
            if (c == "Допълнителни икони") {
                EXPECT_EQ(GridRows(f, "IcoGrd").RecordCount(), 0);
            }
            if (c == "Месечни отчети") {
                EXPECT_EQ(GridRows(f, "DBCtrlGrid3").RecordCount(), 0);
            }
            if (c == "Интерактивен Анализ") {
                EXPECT_EQ(GridRows(f, "DBGrid2").RecordCount(), 5);
            }
            if (std::string(caption) == "Протокол по чл.90 ал.2") {
                p.Save(); // saved by the analysis page
                continue;
            }
            EXPECT_TRUE(p.Save()) << caption << ": " << driver_.LastMessage();
        }
        form.SetModalResult(ui::mrCancel);
    });
    ui::MakeForm<TForm881>()->ShowModal();
    // With no layouts on a new firm the save still writes the key, with 0 in place of a layout's
    // Id.
    EXPECT_EQ(Stored(4, 802, 827, 10), "0");
    EXPECT_EQ(Stored(1, 50, 50, 500), "<none>"); // unchecked over absent: no row
}

// The art. 90(2) protocol's account buttons edit their rows of ParamAcc and show them beside.
TEST_P(ToolSettingsPages, TheArt90AccountsAreEditedAndShownBesideTheirButtons) {
    const char* answers[] = {"4539", "4538"};
    int asked = 0;
    ledger::SetAccountAnalyticsDialog([&](ledger::AccountParts& p) {
        p = {answers[asked++ % 2], "1", "", "", "", ""};
        return true;
    });
    OnPage("Протокол по чл.90 ал.2", [this](TForm881& f, SettingsPageView&) {
        // The seed's credit account is shown from the start; the debit one has none yet.
        EXPECT_EQ(f.FindControl("SmDtchl_90")->Caption(), "");
        EXPECT_EQ(f.FindControl("SmKtChl_90")->Caption(), "4532/*/*/*/*/*");
        driver_.Click(*f.FindControl("Button1"));
        EXPECT_EQ(f.FindControl("SmDtchl_90")->Caption(), "4539/1/*/*/*/*");
        driver_.Click(*f.FindControl("Button2"));
        EXPECT_EQ(f.FindControl("SmKtChl_90")->Caption(), "4538/1/*/*/*/*");
        // The account is shown in the label beside the button, and the button's own caption must
        // stay as it was.
        EXPECT_EQ(f.FindControl("Button2")->Caption(), "Сметка Кредит");
    });
    // The replaced dialog refers to the local variables answers and asked, so it is removed before
    // they go out of scope; the fixture's TearDown does not do it.
    ledger::SetAccountAnalyticsDialog({});
    EXPECT_EQ(asked, 2);
    // The page was neither saved nor left, so the account must have been written to its row by the
    // button itself.
    EXPECT_EQ(Value("SELECT Sm FROM DBSys.ParamAcc WHERE No = 8000").AsString(), "4539");
    // Shown again at the next opening.
    OnPage("Протокол по чл.90 ал.2", [](TForm881& f, SettingsPageView&) {
        EXPECT_EQ(f.FindControl("SmKtChl_90")->Caption(), "4538/1/*/*/*/*");
    });
}

TEST_P(ToolSettingsPages, TheMarkedIconsAreCopiedToTheChosenUserInOneCall) {
    // User 12 has to exist before the copy, as the form that asks for the user is answered with
    // that number.
    Server().AddUser(12, "Иван Петров", "x1234");
    Exec("INSERT INTO DBSys.ExtIco (Id, Spotr, Text, Menu1, Menu2, Menu3) VALUES "
         "(1, 1, 'Фактура', 1, 703, 789), (2, 1, 'Склад', 1, 705, 301)");
    OnPage("Допълнителни икони", [this](TForm881& f, SettingsPageView& p) {
        // Each call queues one answer to the user form, so it is repeated before each of the two
        // clicks on the copy button.
        const auto ask = [this] {
            driver_.OnModal("FormPotr", [](ui::Form& form) {
                static_cast<reporting::TFormPotr&>(form).PtrEd.SetText("12");
                form.SetModalResult(ui::mrOk);
            });
        };
        auto& grid = static_cast<ui::DBGrid&>(*f.FindControl("IcoGrd"));
        // The first attempt needs a grid with no marked rows, so any mark present after opening is
        // removed; the copy must then be refused with a message.
        grid.ClearSelection();
        ask();
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(*f.FindControl("CopyIcoBtn"));
        EXPECT_EQ(driver_.LastMessage(), "Не са открити маркирани редове!");
        grid.UserSelectRow(2);
        ask();
        driver_.Click(*f.FindControl("CopyIcoBtn"));
        // After a successful copy the filter moves to the receiving user, so the grid shows that
        // user's single new row and no longer the two rows of user 1.
        EXPECT_EQ(p.Find("PotrFlt")->Text(), "12");
        ASSERT_NE(grid.GetDataSet(), nullptr);
        EXPECT_EQ(grid.GetDataSet()->RecordCount(), 1);
        EXPECT_EQ(grid.GetDataSet()->FieldByName("Text").AsString(), "Склад");
    });
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.ExtIco WHERE Spotr = 12").AsInteger(), 1);
    // The source rows are still there: icons are copied, not moved.
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.ExtIco WHERE Spotr = 1").AsInteger(), 2);
}

TEST_P(ToolSettingsPages, TheLanguageBoxListsBulgarianAndTheLanguagesOfItsTable) {
    // The chosen language is stored in the layout's row, so one layout must exist before the page
    // opens.
    Exec("INSERT INTO DBSys.BalNastr (Id, NastrName, TbName) VALUES (1, 'Първа', 'balansF')");
    OnPage("Месечни отчети", [this](TForm881& f, SettingsPageView& p) {
        auto& langs = static_cast<ui::ComboBox&>(*f.FindControl("LangBox"));
        // Bulgarian is offered although the language table is empty, so it is an item of the box
        // itself and takes index 0.
        EXPECT_EQ(langs.Items().Count(), 1);
        EXPECT_EQ(langs.Items()[0], "Български");
        data::DataSet& rows = GridRows(f, "DBCtrlGrid4");
        rows.Append();
        rows.FieldByName("LangName").SetAsString("English");
        rows.FieldByName("BALANS").SetAsString("BALANCE SHEET");
        EXPECT_TRUE(p.Save());
        // The box is checked after the page is loaded again, so that its list comes from the saved
        // rows. The first save only adds the language; the second, after the selection, ties it to
        // the layout.
        ASSERT_TRUE(p.Load());
        ASSERT_EQ(langs.Items().Count(), 2);
        EXPECT_EQ(langs.Items()[1], "English");
        driver_.Select(langs, 1);
        EXPECT_TRUE(p.Save());
    });
    EXPECT_EQ(Value("SELECT ID FROM DBSys.BalLang WHERE LangName = 'English'").AsInteger(), 1);
    // Lang holds 1, which matches the Id given to English as the first row of its table.
    EXPECT_EQ(Value("SELECT Lang FROM DBSys.BalNastr WHERE Id = 1").AsString(), "1");
}

// This supplies the modes for the TEST_P cases above; the IconPictures test takes no parameter and
// stands outside it.
PELVA_BOTH_MODES(ToolSettingsPages);

} // namespace tool_settings_pages_test
} // namespace admin
