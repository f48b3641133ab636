// The initialisation before going live (2/810/811) and the lists and catalogue erasing of
// 6/75/749 on both roads: the code, the warning and the erasing through the server, its refusals
// said in Bulgarian with nothing erased, the lists saved only when every row names an erasable
// table of the firm, and the marked catalogues emptied in one step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "admin/maintenance/TFmSysEmpty.h"
#include "admin/maintenance/TForm811.h"
#include "admin/posting/ServiceAccessCode.h"
#include "common/ClientSession.h"
#include "common/FirmDetails.h"
#include "common/ShellHooks.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "testing/FirmModes.h"

namespace admin {
namespace going_live_windows_test {

// SetUp stores only the hash of this value, while Run811 and Run749 type it in plain form, so they
// must share the constant.
constexpr const char* kCode = "482913ab";

// Prepare seeds a known state, the Run helpers queue the answers and then open a window, and the
// tests compare the rows left afterwards. Answers are queued first because opening a modal window
// does not return until it has closed.
class GoingLiveWindows : public testkit::FirmModes {
protected:
    // ExpectNothingErased checks these rows and the counter value 1250, so a change here needs the
    // same change there.
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false);
        server.FirmExec(
            "UPDATE DBPelva.Firma SET ST_Value = 'Проба ООД' WHERE ST_Name = 'F_Text';"
            "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, Sar1, Sar2) VALUES "
            "('0000001250', '1', 2024, 1, 1, 1);"
            "INSERT INTO DBSys.PKOLv (Godina, NPKO, Mesec, SAR1, SAR2) VALUES (2024, '1250', 1, 1, "
            "1);"
            "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2) VALUES (2024, 1, 1, 1, "
            "1);"
            "UPDATE DBSys.NumFakt_Prod SET NUMFakt = 1250;"
            "INSERT INTO DBKart.Color (Id, Text_Text) VALUES ('1', 'Червен'), ('2', 'Син');"
            "INSERT INTO DBKart.Size (Id, Text_Text) VALUES ('XL', 'Голям');");
    }
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT INTO DBSys.AdminSettings (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (" +
             std::to_string(kServiceCodeVidRab) + ", " + std::to_string(kServiceCodeSubRab) + ", " +
             std::to_string(kServiceCodeNomer) + ", " + std::to_string(kServiceCodeVidNastr) +
             ", '" + HashServiceCode(kCode) + "')");
        // Records the request instead of opening a window, as "m1/m2/f caption", for example
        // "4/802/803 803. Информация за фирмата".
        common::SetFeatureOpener([this](int m1, int m2, int f, const std::string& caption) {
            opened_.push_back(std::to_string(m1) + "/" + std::to_string(m2) + "/" +
                              std::to_string(f) + " " + caption);
        });
    }
    void TearDown() override {
        // The hook captures this and must not outlive the fixture.
        common::SetFeatureOpener({});
        FirmModes::TearDown();
    }
    // The argument is pasted after FROM, so a caller may add a condition: "DBKart.DA_Main WHERE
    // INV_N = '901'" counts only that card.
    std::int64_t Rows(const std::string& table) {
        return Value("SELECT count(*) FROM " + table).AsLargeInt();
    }
    // 811 as the dispatcher runs it: the code typed and OK pressed; `answers` answer the boxes
    // that follow, in order.
    void Run811(const std::string& code, const std::vector<std::string>& answers) {
        driver_.OnModal("Form811", [this, code](ui::Form& f) {
            auto& w = static_cast<TForm811&>(f);
            driver_.SetText(w.Pass, code);
            driver_.Click(w.OkBtn);
            // A refused code leaves the modal result at 0 and the window open. Without this click
            // on the exit button GetFm811 would not return.
            if (w.ModalResult() == 0)
                driver_.Click(w.QuitBtn);
        });
        for (const auto& a : answers)
            driver_.OnModal("*", driver_.PressButton(a));
        GetFm811();
    }
    // The driver keeps its messages for the whole test, so the texts add up over several runs: one
    // after a wrong code, two once a second run has shown its warning.
    std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const auto& m : driver_.Messages())
            out.push_back(m.Text);
        return out;
    }
    // The tables must keep their single seeded rows and the counter its 1250, and no further
    // window may have been requested.
    void ExpectNothingErased() {
        EXPECT_EQ(Rows("DBSys.F_PROD"), 1);
        EXPECT_EQ(Rows("DBSys.PKOLv"), 1);
        EXPECT_EQ(Rows("DbSysA.SYS_VD_A"), 1);
        EXPECT_EQ(Value("SELECT NUMFakt FROM DBSys.NumFakt_Prod").AsLargeInt(), 1250);
        EXPECT_TRUE(opened_.empty());
    }
    // 749 opened; `act` works on it, the boxes it opens answered by `answers` ("code": the
    // service code typed into its box).
    void Run749(const std::function<void(TFmSysEmpty&)>& act,
                const std::vector<std::string>& answers = {}) {
        driver_.OnModal("FmSysEmpty", [act](ui::Form& f) {
            act(static_cast<TFmSysEmpty&>(f));
            // Set after act, so the window ends whether or not act closed it. Tests therefore
            // judge by rows and messages, not by the modal result.
            f.SetModalResult(ui::mrCancel);
        });
        for (const auto& a : answers) {
            // "code" is a marker, not a button caption. With {"Yes", "code", "OK"} the warning is
            // confirmed, kCode is typed into the password box and the closing message is
            // acknowledged.
            if (a != "code") {
                driver_.OnModal("*", driver_.PressButton(a));
                continue;
            }
            driver_.OnModal("PasswordDlg", [this](ui::Form& f) {
                driver_.SetText(static_cast<ui::TInputForm&>(f).Value, kCode);
                driver_.Click(static_cast<ui::TInputForm&>(f).OKBtn);
            });
        }
        ui::MakeForm<TFmSysEmpty>()->ShowModal();
    }
    // Marks the catalogue of the list KARTMAS as the grid's check box does.
    static void Mark(data::MemTable& list, const std::string& name, bool on = true) {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // the catalogue unmarked.
        ASSERT_TRUE(list.Locate("NAME", {data::Value(name)}, {.CaseInsensitive = true})) << name;
        list.Edit();
        list.FieldByName("DelFlag").SetAsBoolean(on);
        list.Post();
    }

    std::vector<std::string> opened_;
};

TEST_P(GoingLiveWindows, TheWindowOpensOnExitWithTheCodeMasked) {
    // The window shows the firm's name, and no main window runs here to load it. The name expected
    // below is the one Prepare wrote to F_Text.
    common::ReadFirmData(common::CurrentSession()); // as the main window does at login
    driver_.OnModal("Form811", [](ui::Form& f) {
        auto& w = static_cast<TForm811&>(f);
        EXPECT_EQ(w.Caption(), "PELVA");
        // The initial focus is on the exit button, not on the one that starts the erasing.
        EXPECT_EQ(w.ActiveControl(), &w.QuitBtn);
        EXPECT_EQ(w.QuitBtn.Caption(), "Изход");
        EXPECT_EQ(w.Pass.PasswordChar(), U'*');
        EXPECT_EQ(w.Pass.Text(), ""); // no challenge shown
        EXPECT_EQ(w.Label1.Caption(), "ВНИМАНИЕ!   ВНИМАНИЕ!   ВНИМАНИЕ!");
        EXPECT_EQ(w.LPass.Caption(), "Парола ");
        EXPECT_EQ(w.FName.Caption(), "Проба ООД");
        EXPECT_EQ(w.FName.Alignment(), ui::TextAlignment::Center);
        w.SetModalResult(ui::mrCancel);
    });
    GetFm811();
    ExpectNothingErased();
}

TEST_P(GoingLiveWindows, TheRightCodeAndYesEraseTheFirmAndOpenItsData) {
    // "Yes" answers the warning and "OK" the message that ends the run.
    Run811(kCode, {"Yes", "OK"});
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ!\nНаистина ли желаете да "
                           "изтриете данните?",
                           "Системата е приведена в експлоатация!"}));
    EXPECT_EQ(Rows("DBSys.F_PROD"), 0);
    EXPECT_EQ(Rows("DBSys.PKOLv"), 0);
    EXPECT_EQ(Rows("DbSysA.SYS_VD_A"), 0);
    EXPECT_EQ(Value("SELECT NUMFakt FROM DBSys.NumFakt_Prod").AsLargeInt(), 0);
    // The whole list is compared, so exactly one window is requested after the erasing.
    EXPECT_EQ(opened_, (std::vector<std::string>{"4/802/803 803. Информация за фирмата"}));
}

TEST_P(GoingLiveWindows, AWrongCodeOrNoLeavesEverything) {
    Run811("123", {"OK"});
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Невалидна парола!"}));
    ExpectNothingErased();
    Run811(kCode, {"No"});
    EXPECT_EQ(Texts().size(), 2u);
    ExpectNothingErased();
}

TEST_P(GoingLiveWindows, AFailedErasingSaysWhyAndKeepsEveryRow) {
    // Written straight to the table because the window refuses to save this very row, as the test
    // of the lists shows. The server's own check at erasing time is thus reached.
    Exec("INSERT INTO DBSys.TbEmpt (AliasName, TableName, DelFlag) VALUES ('DBKart', 'Color', 1)");
    Run811(kCode, {"Yes", "OK"});
    ASSERT_EQ(Texts().size(), 2u);
    // rfind with position 0 matches only at the start, so the message must begin with this text.
    // The reason that follows must name the refused table.
    EXPECT_EQ(Texts()[1].rfind("Данните не са изтрити: ", 0), 0u) << Texts()[1];
    EXPECT_NE(Texts()[1].find("DBKart.Color"), std::string::npos) << Texts()[1];
    // The seeded rows could have been erased on their own, so finding them all intact shows that
    // one refused table cancels the whole run.
    ExpectNothingErased();
}

// A firm without a code yet: the administrator sets it there (typed twice) and goes on.
TEST_P(GoingLiveWindows, TheAdministratorSetsTheCodeAtFirstUseAndErases) {
    // Removes the row SetUp inserted, which puts the firm in the state before first use.
    Exec("DELETE FROM DBSys.AdminSettings WHERE Nomer = " + std::to_string(kServiceCodeNomer));
    for (int i = 0; i < 2; ++i)
        driver_.OnModal("PasswordDlg", [this](ui::Form& f) {
            driver_.SetText(static_cast<ui::TInputForm&>(f).Value, "новкод123");
            driver_.Click(static_cast<ui::TInputForm&>(f).OKBtn);
        });
    // The code field stays empty. The new code comes from the two password boxes queued above, and
    // the warning follows as usual.
    Run811("", {"Yes", "OK"});
    EXPECT_EQ(driver_.LastMessage(), "Системата е приведена в експлоатация!");
    EXPECT_EQ(Rows("DBSys.F_PROD"), 0);
    // One row again means that the new code was stored and that the erasing left it in place.
    EXPECT_EQ(Rows("DBSys.AdminSettings WHERE Nomer = " + std::to_string(kServiceCodeNomer)), 1);
}

TEST_P(GoingLiveWindows, AUserWhoIsNotAnAdministratorErasesNothing) {
    // User 12 was added in Prepare with the last argument false. Even the right code gets the
    // wrong-code message, and since no warning appears, one "OK" is enough.
    Relogin({12, "x1234", appserver::kDemoFirmId});
    Run811(kCode, {"OK"});
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Невалидна парола!"}));
    ExpectNothingErased();
}

TEST_P(GoingLiveWindows, TheListsOpenOnTheirFirstPageAndSaveOnlyErasableTables) {
    Run749([](TFmSysEmpty& w) {
        EXPECT_EQ(w.PageControl1.ActivePage(), &w.TabSheet1);
        EXPECT_EQ(w.TabSheet1.Caption(), "При привеждане в експлоатация");
        EXPECT_EQ(w.TabSheet2.Caption(), "Изтриване на данни от картотеки");
        // List 0 holds the tables to empty, list 1 the counters with their first values, and list
        // 2 the catalogues. The ASSERT keeps the lines below from using a null list.
        ASSERT_NE(w.List(0), nullptr);
        // A lower bound, so further seeded tables do not break the test.
        EXPECT_GE(w.List(0)->RecordCount(), 16);
        EXPECT_TRUE(w.List(0)->Locate("TableName", {data::Value("F_PROD")}, {}));
        EXPECT_TRUE(w.List(1)->Locate("TableName", {data::Value("NumFakt_Prod")}, {}));
        EXPECT_TRUE(w.List(2)->Locate("NAME", {data::Value("Color")}, {}));
    });
    // Refusal is a part of the message, not all of it. The first two tables are refused as not
    // erasable and the third as nonexistent. For Color, which does exist, only the table's name is
    // looked for.
    struct Case {
        std::string Alias, Table, Refusal;
    };
    for (const Case& c :
         {Case{"DBPelva", "SPOTR", "Тази таблица не се изтрива при привеждане в експлоатация!"},
          Case{"DBSys", "ASYS", "Тази таблица не се изтрива при привеждане в експлоатация!"},
          Case{"DBKart", "Nothing", "Няма такава таблица: DBKart.Nothing"},
          Case{"DBKart", "Color", "DBKart.Color"}}) {
        // Counted anew for each case, so the check does not depend on how many rows are seeded.
        const std::int64_t before = Rows("DBSys.TbEmpt");
        Run749(
            [&](TFmSysEmpty& w) {
                data::MemTable& list = *w.List(0);
                list.Append();
                list.FieldByName("AliasName").SetAsString(c.Alias);
                list.FieldByName("TableName").SetAsString(c.Table);
                list.FieldByName("DelFlag").SetAsBoolean(true);
                // Post changes only the list in memory. FormCloseQuery is what tries to save it,
                // and it clears canClose when the save is refused.
                list.Post();
                bool canClose = true;
                w.FormCloseQuery(canClose);
                EXPECT_FALSE(canClose) << c.Table;
                // Taken back, the window closes.
                list.Last();
                // Last moves to the row just appended, so this deletes the bad row and not a
                // seeded one. Only one "OK" is queued, so a second refusal on closing would have
                // no answer.
                list.Delete();
            },
            {"OK"});
        ASSERT_FALSE(driver_.Messages().empty());
        EXPECT_EQ(driver_.LastMessage().rfind("Списъкът не е записан: ", 0), 0u)
            << driver_.LastMessage();
        EXPECT_NE(driver_.LastMessage().find(c.Refusal), std::string::npos)
            << driver_.LastMessage();
        EXPECT_EQ(Rows("DBSys.TbEmpt"), before);
    }
    // A counter's first value is kept.
    Run749([](TFmSysEmpty& w) {
        // Nothing is saved explicitly here. The new value is stored as the window closes, even
        // though Run749 closes it with mrCancel.
        data::MemTable& list = *w.List(1);
        ASSERT_TRUE(list.Locate("TableName", {data::Value("NumFakt_Prod")}, {}));
        list.Edit();
        list.FieldByName("FirstValue").SetAsString("100");
        list.Post();
    });
    EXPECT_EQ(Value("SELECT FirstValue FROM DBSys.TbNumInit WHERE TableName = 'NumFakt_Prod'")
                  .AsLargeInt(),
              100);
}

TEST_P(GoingLiveWindows, TheMarkedCataloguesAreErasedAndTheOthersKept) {
    // The same inventory number goes into the card and its depreciation, so the test can follow
    // both tables through keeping and erasing.
    Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime) VALUES ('901', 'Машина');"
         "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok) VALUES ('901', 5)");
    Run749(
        [this](TFmSysEmpty& w) {
            // Only Color is marked. Size stays unmarked as the control that must survive every run
            // below.
            Mark(*w.List(2), "Color");
            driver_.Click(w.DelBtn);
        },
        {"Yes", "code", "OK"});
    const auto texts = Texts();
    ASSERT_FALSE(texts.empty());
    // Only the first and last texts are compared, which leaves open what is said in between.
    EXPECT_EQ(texts.front(), "Данните от маркираните картотеки ще бъдат изтрити!\nПотвърждение?");
    EXPECT_EQ(driver_.Messages().front().Caption, "ВНИМАНИЕ!");
    EXPECT_EQ(texts.back(), "Данните в избраните картотеки са изтрити!");
    EXPECT_EQ(Rows("DBKart.Color"), 0);
    EXPECT_EQ(Rows("DBKart.Size"), 1);
    EXPECT_EQ(Rows("DBKart.DA_Main WHERE INV_N = '901'"), 1);

    // With the fixed assets, their cards and depreciation go too; No or a wrong code erases
    // nothing.
    Run749([this](TFmSysEmpty& w) { driver_.Click(w.DelBtn); }, {"No"});
    // Queued by hand because the "code" marker of Run749 types the right code. It is matched by
    // window name, so it can be registered ahead of the "Yes".
    driver_.OnModal("PasswordDlg", [this](ui::Form& f) {
        driver_.SetText(static_cast<ui::TInputForm&>(f).Value, "грешен");
        driver_.Click(static_cast<ui::TInputForm&>(f).OKBtn);
    });
    Run749(
        [this](TFmSysEmpty& w) {
            // Each Run749 creates a new window, so the box has to be ticked again in every run.
            w.DA_Del.SetChecked(true);
            driver_.Click(w.DelBtn);
        },
        {"Yes", "OK"});
    EXPECT_EQ(driver_.LastMessage(), "Невалиден код за достъп! Нищо не е изтрито.");
    EXPECT_EQ(Rows("DBKart.DA_Main WHERE INV_N = '901'"), 1);
    Run749(
        [this](TFmSysEmpty& w) {
            w.DA_Del.SetChecked(true);
            driver_.Click(w.DelBtn);
        },
        {"Yes", "code", "OK"});
    // Counted without a condition, so no fixed asset at all may remain, not just card 901.
    EXPECT_EQ(Rows("DBKart.DA_Main"), 0);
    EXPECT_EQ(Rows("DBKart.DA_Amortiz"), 0);
    EXPECT_EQ(Rows("DBKart.Size"), 1);
}

PELVA_BOTH_MODES(GoingLiveWindows);

} // namespace going_live_windows_test
} // namespace admin
