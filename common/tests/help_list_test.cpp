// The pick-list window and its launcher on the local data: the lists of the catalogues, the
// choice and the cancel, search, "Всички", "Иди на", the catalogue button, nesting, the keys,
// print and export.
#include <gtest/gtest.h>

#include "testing/RoadFixtures.h"
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "common/CatalogLookupImpl.h"
#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "common/TFormHelp.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/report/Report.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"

namespace common {
namespace help_list_test {

// The keys of the rows the list shows, in order.
std::vector<std::string> Keys(TFormHelp& w, const std::string& field = "KF") {
    std::vector<std::string> out;
    const int n = w.CDSHelp.RecordCount();
    // The field's position is looked up once and the rows are read by index, so the current row
    // does not move. Tests rely on this when they call Current after Keys.
    const int at = w.CDSHelp.FieldByName(field).Index();
    for (int i = 0; i < n; ++i)
        out.push_back(w.CDSHelp.RowAt(i)[static_cast<std::size_t>(at)].AsString());
    return out;
}

// The field's value in the row the list stands on, which is the row OK would choose.
std::string Current(TFormHelp& w, const std::string& field = "KF") {
    return w.CDSHelp.FieldByName(field).AsString();
}

// Gives a test its own local data, with a firm session for direct SQL and the client module that
// holds the rights. The window handlers run inside the launcher's call, so they can use the
// fixture and the test's locals by reference.
class HelpListLocal : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and this counter keep the folders of different tests and of parallel test
        // processes apart.
        static std::atomic<int> n{0};
        dir_ = core::TempRoot() + "/pelva-help-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        // A folder left by an earlier process with the same id would otherwise bring its files
        // into this test.
        std::filesystem::remove_all(dir_);
        road_ = std::make_unique<testkit::LocalRoad>("help_list");
        session_ = road_->Firm();
        std::filesystem::create_directories(dir_);
        dm_ = &road_->Ws.Module();
        Rights({}); // each test gives the rights it needs
        // The data is chosen for its differences: warehouse keys that sort differently as text and
        // as numbers, customers whose BlockFl is 0, 1 or NULL, and variants inserted out of order.
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), ('2', 'Цех'), "
             "('10', 'Магазин');"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa, BlockFl, DostGrad) VALUES"
             " ('100', 'Алфа', '3', 0, 'София'), ('200', 'Бета', '3', 1, 'Варна'),"
             " ('300', 'Гама', '4', NULL, 'Русе'), ('400', 'Делта', '3', NULL, 'Бургас');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Gr) VALUES ('M1', 'Болт', '1'),"
             " ('M2', 'Табла', '1'), ('M3', 'Гайка', '2');"
             "INSERT INTO DBKart.Variant VALUES ('10', 'Десети'), ('2', 'Втори'), ('1', 'Първи');");
    }
    void TearDown() override {
        // Both hooks outlive the test and may hold lambdas that refer to its locals, so they are
        // cleared before the rest is taken down.
        SetFeatureOpener(nullptr);
        report::SetPreviewWindowFactory(nullptr);
        // dm_ points into road_ and is dropped first; the session is closed before the data it
        // came from, and the folder goes last.
        dm_ = nullptr;
        session_.reset();
        road_.reset();
        std::filesystem::remove_all(dir_);
    }
    void Exec(const std::string& sql) { session_->Db().ExecuteScript(sql); }
    int Count(const std::string& sql) {
        return static_cast<int>(session_->Db().QueryValue(sql).AsLargeInt());
    }
    // Replaces the whole rights table, so a test can change the rights while a list is open. One
    // row is a triple of menu numbers such as {4, 702, 756}, and an empty list grants nothing.
    void Rights(std::initializer_list<std::array<int, 3>> rows) {
        dm_->CDSPrava = std::make_unique<data::MemTable>();
        for (int level = 1; level <= 3; ++level)
            dm_->CDSPrava->AddFieldDef("SVIRAL" + std::to_string(level) + "_id",
                                       data::FieldType::Integer);
        // The columns have to be defined before the data set is created, and it has to exist
        // before rows are appended.
        dm_->CDSPrava->CreateDataSet();
        for (const auto& r : rows)
            dm_->CDSPrava->AppendRecord({r[0], r[1], r[2]});
    }
    // A list of n rows in a table of its own.
    void NumberedTable(int n) {
        // The keys "1" to "n" are text. The table is created without a check for an existing one,
        // so a test can call this once.
        Exec("CREATE TABLE DBKart.Nums (Id VARCHAR(10) PRIMARY KEY, Text_Text VARCHAR(20))");
        for (int i = 1; i <= n; ++i)
            Exec("INSERT INTO DBKart.Nums VALUES ('" + std::to_string(i) + "', 'Ред')");
    }
    // Opens the list over Nums, so a handler for "FormHelp" must be registered before the call.
    // The start value lets a caller tell a result left alone from one that was cleared.
    std::string ShowNums(const std::string& filter = "") {
        std::string result = "unchanged";
        ShowHelpList("", "DBKart", "Nums", "Id", "Text_Text", "", "", filter, 4, 702, 900,
                     "900. Числа", "", 320, result);
        return result;
    }

    ui::TestDriver driver_;
    std::string dir_;
    std::unique_ptr<testkit::LocalRoad> road_;
    std::unique_ptr<data::Session> session_;
    TDataSnapClient_Frm* dm_ = nullptr;
    ui::Edit edit_{nullptr, "Edit1"};
};

TEST_F(HelpListLocal, WarehouseListShowsTheWarehousesAndReturnsTheChosenOne) {
    // The edit's text is where the list starts, checked below through Current.
    edit_.SetText("2");
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        EXPECT_NE(w.AllSQL.find("D.\"Id\" AS KF"), std::string::npos) << w.AllSQL;
        EXPECT_NE(w.AllSQL.find("D.*"), std::string::npos);
        EXPECT_NE(w.AllSQL.find("ORDER BY KF"), std::string::npos);
        // The firm's list orders its keys as text, so "10" stands between "1" and "2".
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"1", "10", "2"}));
        EXPECT_EQ(Current(w), "2"); // positioned on the edit's text
        EXPECT_EQ(w.Caption(), "PELVA '98");
        EXPECT_EQ(w.WinName, "756. Картотека - Складове");
        EXPECT_EQ(w.Width(), 320);
        EXPECT_EQ(w.Height(), 350);
        EXPECT_TRUE(w.TitleRow);
        EXPECT_TRUE(w.HelpDbGrid.ShowTitles());
        const auto columns = w.HelpDbGrid.ShownColumns();
        // The checks below index two columns, so another count has to stop here.
        ASSERT_EQ(columns.size(), 2u);
        for (const auto& c : columns)
            EXPECT_EQ(c.TitleAlignment, ui::TextAlignment::Center) << c.FieldName;
        EXPECT_EQ(columns[0].FieldName, "KF");
        EXPECT_EQ(columns[0].Width, 80);
        EXPECT_EQ(w.ColumnTitle(1), "Наименование");
        EXPECT_EQ(columns[1].Width, 500);
        EXPECT_EQ(OpenPickListCount(), 1);
        // Rows are counted from 1 here: in the order 1, 10, 2 the second row is "10", which is the
        // result expected below.
        w.HelpDbGrid.UserSelectRow(2);
        driver_.Click(w.OkBtn);
    });
    std::string result;
    ShowWarehouseHelp(edit_, result);
    EXPECT_EQ(result, "10");
    // The closed window has given its nesting level back.
    EXPECT_EQ(OpenPickListCount(), 0);
}

TEST_F(HelpListLocal, CancelGivesTheEmptyText) {
    std::string result = "x";
    // The result starts as "x", so the empty text afterwards was written by the cancel and is not
    // simply the start value.
    driver_.OnModal("FormHelp", driver_.PressButton("ExitBtn"));
    ShowWarehouseHelp(edit_, result);
    EXPECT_EQ(result, "");
    // Esc and the X key close it as Изход does; the letters of both alphabets count.
    for (const auto& close : {driver_.PressKey(ui::VK_ESCAPE), driver_.PressKey('X')}) {
        // Set again in each round; the empty text left by the round before would let the check
        // pass unearned.
        result = "x";
        driver_.OnModal("FormHelp", close);
        ShowWarehouseHelp(edit_, result);
        EXPECT_EQ(result, "");
    }
    result = "x";
    // The letter typed is the Cyrillic one, which arrives as text and not as the key code 'X' used
    // above.
    driver_.OnModal("FormHelp", [&](ui::Form& f) { driver_.TypeText(f, "х"); });
    ShowWarehouseHelp(edit_, result);
    EXPECT_EQ(result, "");
    // A double click on a row chooses it.
    driver_.OnModal("FormHelp",
                    [&](ui::Form& f) { driver_.DblClick(dynamic_cast<TFormHelp&>(f).HelpDbGrid); });
    ShowWarehouseHelp(edit_, result);
    EXPECT_EQ(result, "1");
}

TEST_F(HelpListLocal, PostingVariantsAreOrderedAsNumbers) {
    data::MemTable doc;
    doc.AddFieldDef("Vari", data::FieldType::String, 10);
    doc.CreateDataSet();
    // "old" is no variant's key, so the field has a value that the choice must visibly replace.
    doc.AppendRecord({"old"});
    ui::Edit vari{nullptr, "VariEdit"};
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // Variants come from the local alias, whose keys are ordered as numbers, unlike the
        // warehouses with their 1, 10, 2.
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"1", "2", "10"}));
        EXPECT_FALSE(w.TitleRow); // no captions, no title row
        EXPECT_FALSE(w.HelpDbGrid.ShowTitles()) << "the field names would stand as titles";
        EXPECT_EQ(w.WinName, "898. Варианти");
        w.CDSHelp.Last();
        driver_.Click(w.OkBtn);
    });
    PickPostingVariant(doc, vari, "Vari");
    // The last row in number order is "10"; in text order it would have been "2". The choice goes
    // both into the record and into the edit.
    EXPECT_EQ(doc.FieldByName("Vari").AsString(), "10");
    EXPECT_EQ(vari.Text(), "10");
    // A cancel leaves the field as it is.
    doc.Post();
    driver_.OnModal("FormHelp", driver_.PressButton("ExitBtn"));
    PickPostingVariant(doc, vari, "Vari");
    EXPECT_EQ(doc.FieldByName("Vari").AsString(), "10");
    // The record was posted before the second call, so a cancel that had opened it for editing
    // would show here as another state.
    EXPECT_EQ(doc.State(), data::DataSetState::Browse);
}

TEST_F(HelpListLocal, CustomerListLeavesOutTheBlockedAndTakesTheCallersFilter) {
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // 200 is blocked and 300 is in group 4. 400 stays because its NULL flag counts as not
        // blocked.
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"100", "400"}));
        // The group reached the statement as a value, not as text.
        EXPECT_EQ(w.AllSQL.find("'3'"), std::string::npos);
        // The launcher's own condition on BlockFl comes first and takes the first parameter, so
        // the caller's group is the second.
        ASSERT_EQ(w.AllParams.size(), 2u);
        EXPECT_EQ(w.AllParams[1].second.AsString(), "3");
        EXPECT_EQ(w.Width(), 320); // the window's own width when the caller gives none
        driver_.Click(w.ExitBtn);
    });
    std::string result;
    ShowCustomerHelp(edit_, "Grupa=3", result);

    // Without a filter every contractor that is not blocked; with the town setting a third
    // column and a wider window.
    SetNastr(1, 703, 789, 4043, "True");
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // 300 also has a NULL flag and belongs in the list; 200 is still left out, so the blocking
        // condition does not depend on a caller's filter.
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"100", "300", "400"}));
        EXPECT_EQ(w.ShownFields(), (std::vector<std::string>{"KF", "Text_Text", "DostGrad"}));
        // The added town column has no caption of its own, and its title stays empty rather than
        // showing the field name.
        EXPECT_EQ(w.ColumnTitle(2), "");
        EXPECT_EQ(w.Width(), 600);
        driver_.Click(w.ExitBtn);
    });
    ShowCustomerHelp(edit_, "", result);
}

TEST_F(HelpListLocal, AnOrderingFilterOrdersTheRows) {
    // a and c share a date, so the second ordering field has to decide between them.
    Exec("CREATE TABLE DBKart.Docs (Id VARCHAR(10) PRIMARY KEY, DData DATE, NDoc INTEGER);"
         "INSERT INTO DBKart.Docs VALUES ('a', '2019-03-02', 7), ('b', '2019-03-01', 9),"
         " ('c', '2019-03-02', 8)");
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        EXPECT_NE(w.AllSQL.find("ORDER BY D.\"DData\", D.\"NDoc\" DESC"), std::string::npos);
        EXPECT_EQ(w.AllSQL.find("WHERE"), std::string::npos);
        // DESC belongs to NDoc alone: the earlier date of b comes first, then c with 8 before a
        // with 7.
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"b", "c", "a"}));
        driver_.Click(w.ExitBtn);
    });
    std::string result;
    ShowHelpList("", "DBKart", "Docs", "Id", "NDoc", "", "", "# DData,NDoc Desc", 4, 702, 1, "", "",
                 320, result);
}

TEST_F(HelpListLocal, AFilterOutsideTheSimpleFormsIsRefusedAndReadsNothing) {
    // The refusal is told in a message box, and the list window still opens without rows. Both are
    // modal, so each needs a handler, or the call would wait for an answer.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        EXPECT_EQ(dynamic_cast<TFormHelp&>(f).CDSHelp.RecordCount(), 0);
        driver_.Click(dynamic_cast<TFormHelp&>(f).ExitBtn);
    });
    std::string result = "x";
    ShowCustomerHelp(edit_, "Gr=3", result); // the contractors have no field Gr
    EXPECT_EQ(result, "");
    // back() on an empty list is undefined, so the test stops here if no message came.
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_NE(driver_.Messages().back().Text.find("непознато поле \"Gr\""), std::string::npos)
        << driver_.Messages().back().Text;

    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("FormHelp", driver_.PressButton("ExitBtn"));
    // Gr is a field of this table, so here it is the text after the first value that gets the
    // filter refused. The three rows counted below show that none of it was run.
    ShowMaterialHelp(edit_, "Gr='1'); DROP TABLE Mat; --", result);
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.Mat"), 3);
}

TEST_F(HelpListLocal, SearchKeepsTheRowsWithTheTextAndAllBringsThemBack) {
    // The stock is built for the two searches: three names contain "аб" in some case, and 12
    // stands once as a quantity and once inside a name.
    Exec("CREATE TABLE DBKart.Stock (Id VARCHAR(10) PRIMARY KEY, Text_Text VARCHAR(40), Qty REAL);"
         "INSERT INTO DBKart.Stock VALUES ('1', 'Табла', 5), ('2', 'Шкаф', 12),"
         " ('3', 'Кабел 12', 1), ('4', 'Абажур', 3)");
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // Case is ignored through upper-casing, numbers are not searched.
        driver_.OnModal("SearchFrm", [&](ui::Form& s) {
            driver_.SetText(*s.FindControl("SText"), "аб");
            driver_.Click(*s.FindControl("OkBtn"));
        });
        driver_.Click(w.SearchBitBtn);
        // Табла, Кабел and Абажур match in upper case, Шкаф does not.
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"1", "3", "4"}));
        driver_.OnModal("SearchFrm", [&](ui::Form& s) {
            driver_.SetText(*s.FindControl("SText"), "12");
            driver_.Click(*s.FindControl("OkBtn"));
        });
        driver_.Click(w.SearchBitBtn);
        // Row 3 matches through its name "Кабел 12"; row 2 has 12 in the numeric Qty.
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"3"}));
        // AllCDS keeps the complete list while CDSHelp is narrowed by a search.
        EXPECT_EQ(w.AllCDS->RecordCount(), 4);
        // "Всички": every row again, on the row that was current.
        driver_.Click(w.AllBitBtn);
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"1", "2", "3", "4"}));
        EXPECT_EQ(Current(w), "3");
        // An empty search text leaves the list as it is.
        driver_.OnModal("SearchFrm", driver_.PressButton("CancelBtn"));
        driver_.Click(w.SearchBitBtn);
        EXPECT_EQ(w.CDSHelp.RecordCount(), 4);
        // "Иди на": the first row whose key starts with the text; no match leaves the row.
        driver_.OnModal("InputForm", [&](ui::Form& in) {
            EXPECT_EQ(in.Caption(), "PELVA '98");
            // The handler belongs to the box opened by the next click, so it is registered inside
            // the list's own handler.
            driver_.SetText(*in.FindControl("Value"), "4");
            driver_.Click(*in.FindControl("OKBtn"));
        });
        driver_.Click(w.IdiNaBitBtn);
        EXPECT_EQ(Current(w), "4");
        // After the jump the focus is on the OK button.
        EXPECT_EQ(w.ActiveControl(), &w.OkBtn);
        driver_.OnModal("InputForm", [&](ui::Form& in) {
            // No key starts with "9", so the list has to stay on the row found before.
            driver_.SetText(*in.FindControl("Value"), "9");
            driver_.Click(*in.FindControl("OKBtn"));
        });
        driver_.PressKey(w, 'I');
        EXPECT_EQ(Current(w), "4");
        driver_.Click(w.OkBtn);
    });
    std::string result;
    ShowHelpList("", "DBKart", "Stock", "Id", "Text_Text", "", "", "", 4, 702, 900, "900. Склад",
                 "", 320, result);
    EXPECT_EQ(result, "4");
}

TEST_F(HelpListLocal, ASearchTextIsOnlyText) {
    // With this setting the search goes through "InputForm" instead of "SearchFrm", so the handler
    // below is registered for that name.
    CurrentSession().Nastr_4_802_880_813 = true; // the search text is asked in the input box
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        driver_.OnModal("InputForm", [&](ui::Form& in) {
            EXPECT_NE(in.FindControl("Prompt")->Caption().find("Низ за търсене:"),
                      std::string::npos);
            driver_.SetText(*in.FindControl("Value"), "'; DROP TABLE Mat; --");
            driver_.Click(*in.FindControl("OKBtn"));
        });
        driver_.PressKey(w, 'T');
        // The whole input is looked for as one text, which no material contains, so the list
        // becomes empty.
        EXPECT_EQ(w.CDSHelp.RecordCount(), 0);
        driver_.Click(w.ExitBtn);
    });
    std::string result;
    ShowMaterialHelp(edit_, "", result);
    // The three rows are still there, so the quote and the statement after it were not run as SQL.
    EXPECT_EQ(Count("SELECT count(*) FROM DBKart.Mat"), 3);
}

TEST_F(HelpListLocal, AutomaticSearchOpensWithMoreThanTenRows) {
    // This setting makes a long list ask for a search text without a press of the search button.
    CurrentSession().Nastr_4_802_880_812 = true;
    NumberedTable(11);
    driver_.OnModal("SearchFrm", driver_.PressButton("CancelBtn"));
    driver_.OnModal("FormHelp", driver_.PressButton("ExitBtn"));
    ShowNums();
    // The search dialog is recorded ahead of the list window. Cancelling it does not cancel the
    // list, which opens after all.
    EXPECT_EQ(driver_.ShownForms(), (std::vector<std::string>{"SearchFrm", "FormHelp"}));

    // One row less makes 10, the largest list that opens without the prompt.
    Exec("DELETE FROM DBKart.Nums WHERE Id = '11'");
    driver_.OnModal("FormHelp", driver_.PressButton("ExitBtn"));
    ShowNums();
    EXPECT_EQ(driver_.ShownForms().back(), "FormHelp");
    // The log runs on through the test: two forms from the first call and one from this one.
    EXPECT_EQ(driver_.ShownForms().size(), 3u); // no search prompt with 10 rows
}

TEST_F(HelpListLocal, NineteenListsNestAndTheTwentiethIsRefused) {
    NumberedTable(3);
    int opened = 0;
    std::string inner = "kept";
    // The handler registers itself again for the next level, so it is held in a named
    // std::function that it captures by reference.
    std::function<void(ui::Form&)> open = [&](ui::Form& f) {
        ++opened;
        EXPECT_EQ(OpenPickListCount(), opened);
        // The list opened last must be the one on top, at every depth.
        EXPECT_EQ(TopPickList(), &f);
        // Levels 1 to 18 open one more list. At level 19 the limit is reached, and the other
        // branch tries the twentieth.
        if (opened < kPickListLimit) {
            // Registered anew before each opening, because ShowNums does not return until the
            // inner window has been handled.
            driver_.OnModal("FormHelp", open);
            ShowNums();
        } else {
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
            ShowHelpList("", "DBKart", "Nums", "Id", "Text_Text", "", "", "", 4, 702, 900, "", "",
                         320, inner);
        }
        // Reached after the inner call has returned, so the windows close from the deepest
        // outwards and the count falls back to zero.
        driver_.Click(*f.FindControl("ExitBtn"));
    };
    driver_.OnModal("FormHelp", open);
    ShowNums();
    EXPECT_EQ(opened, 19);
    EXPECT_EQ(inner, "kept"); // the refused call leaves the result alone
    EXPECT_EQ(driver_.LastMessage(), "Навлезли сте 19 нива в Help-a . Cъжалявам, повече не може!");
    EXPECT_EQ(OpenPickListCount(), 0);
}

TEST_F(HelpListLocal, ExtraFieldsCaptionAndGeometryOfTheFullForm) {
    const auto show = [&](const std::string& extraFields, std::string& extra) {
        std::string result;
        // The caption holds two texts parted by a NUL: "Избор" becomes the window's caption and
        // the rest becomes WinName. The NUL is appended as a single character because a literal
        // containing it would be cut off there. The first argument "2" is the text the list starts
        // on.
        ShowHelpListEx("2", "FBDATA", "Klienty", "Id", "Text_Text", "", extraFields, extra, 4, 702,
                       777, std::string("Избор") + '\0' + "777. Картотека", 400, 300, 10, 20, true,
                       "Код@Текст", "R@C", "", "", false, "", "", nullptr, result);
        return result;
    };
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        EXPECT_EQ(w.Caption(), "Избор");
        EXPECT_EQ(w.WinName, "777. Картотека");
        EXPECT_EQ(w.Left(), 10);
        EXPECT_EQ(w.Top(), 20);
        EXPECT_EQ(w.Width(), 400);
        EXPECT_EQ(w.Height(), 350); // 350 at least
        // The letters of "R@C" belong to the columns in order, R for right and C for centre.
        EXPECT_EQ(w.ColumnAlignmentOf(0), ui::TextAlignment::Right);
        EXPECT_EQ(w.ColumnAlignmentOf(1), ui::TextAlignment::Center);
        // No key equals "2", so the list stands on the one that starts with it.
        EXPECT_EQ(Current(w), "200");
        driver_.Click(w.OkBtn);
    });
    std::string extra = "old";
    EXPECT_EQ(show("Text_Text,Grupa,DostGrad", extra), "200");
    // Fields named with commas give their values with commas between them; the call below names
    // them with @ and gets blanks.
    EXPECT_EQ(extra, "Бета,3,Варна");
    driver_.OnModal("FormHelp", driver_.PressButton("OkBtn"));
    show("Text_Text@Nope@DostGrad", extra); // a field the row lacks adds nothing
    EXPECT_EQ(extra, "Бета Варна");
    driver_.OnModal("FormHelp", driver_.PressButton("OkBtn"));
    show("Grupa", extra);
    EXPECT_EQ(extra, "3");
    driver_.OnModal("FormHelp", driver_.PressButton("ExitBtn"));
    show("Grupa", extra);
    // The cancel has to clear the "3" that the call before left in the variable.
    EXPECT_EQ(extra, "");
}

TEST_F(HelpListLocal, CatalogueButtonOpensTheFeatureAndFollowsTheCardLeft) {
    std::vector<std::string> opened;
    // Stands in for the shell's opening of a feature and notes the numbers and caption it was
    // given.
    SetFeatureOpener([&](int m1, int m2, int f, const std::string& caption) {
        opened.push_back(std::to_string(m1) + "." + std::to_string(m2) + "." + std::to_string(f) +
                         " " + caption);
        // The card file adds a warehouse and is left on it.
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('3', 'Нов')");
        // Leaving another key here is how the card file tells the waiting list which row to take.
        CurrentSession().LastCardKey = "3";
    });
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // SetUp granted no rights, so the click must not reach the opener.
        driver_.Click(w.KartBitBtn); // without the right nothing happens
        EXPECT_TRUE(opened.empty());
        Rights({{4, 702, 756}});
        driver_.PressKey(w, 'K');
        // The next check reads the first entry, so the test stops here if the key opened nothing.
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], "4.702.756 756. Картотека - Складове");
        // The row inserted by the opener shows, so the list was read again; "3" falls last in text
        // order.
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"1", "10", "2", "3"}));
        EXPECT_EQ(Current(w), "3");
        driver_.Click(w.OkBtn);
    });
    std::string result;
    ShowWarehouseHelp(edit_, result);
    EXPECT_EQ(result, "3");

    // Left on the same row: the list is only shown whole again (Cyrillic К as the key).
    SetFeatureOpener([&](int, int, int, const std::string&) { opened.push_back("same"); });
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // Moves off the starting row, so that staying on "10" below means the position was kept.
        w.CDSHelp.Locate("KF", {data::Value("10")});
        driver_.TypeText(w, "к");
        EXPECT_EQ(opened.back(), "same");
        // This opener does not write the key, which was "3" before, so the "10" was put there by
        // the list itself.
        EXPECT_EQ(CurrentSession().LastCardKey, "10");
        EXPECT_EQ(Current(w), "10");
        driver_.Click(w.OkBtn);
    });
    ShowWarehouseHelp(edit_, result);
    EXPECT_EQ(result, "10");
}

TEST_F(HelpListLocal, ACallersDataSetIsListedWithoutAQuery) {
    data::MemTable source;
    source.AddFieldDef("Code", data::FieldType::String, 10);
    source.AddFieldDef("Name", data::FieldType::String, 40);
    source.CreateDataSet();
    source.AppendRecord({"A1", "Първи"});
    source.AppendRecord({"B7", "Втори"});
    std::string extra, result;
    // The numbers match the ones passed to the launcher below; without them the button would do
    // nothing and the count would stay zero.
    Rights({{4, 702, 1}});
    int openedCount = 0;
    SetFeatureOpener([&](int, int, int, const std::string&) {
        ++openedCount;
        CurrentSession().LastCardKey = "other"; // a list of a caller's rows is never read again
    });
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        EXPECT_TRUE(w.AllSQL.empty());
        // The rows keep their own field names; there is no KF here, because that name comes from
        // the query.
        EXPECT_EQ(w.ShownFields(), (std::vector<std::string>{"Code", "Name"}));
        // The start text "B" finds the first code beginning with it.
        EXPECT_EQ(Current(w, "Code"), "B7");
        driver_.Click(w.KartBitBtn);
        EXPECT_EQ(openedCount, 1);
        // The opener left a foreign key behind, and the caller's two rows are still in the list.
        EXPECT_EQ(w.CDSHelp.RecordCount(), 2);
        // Goes to B7 again so that the choice does not depend on where the button left the list.
        w.CDSHelp.Locate("Code", {data::Value("B7")});
        driver_.Click(w.OkBtn);
    });
    // The table name is empty because the rows come from the last data set argument. It belongs to
    // the caller and has to live until the call returns.
    ShowHelpListEx("B", "LocalCDS", "", "Code", "Name", "", "Name", extra, 4, 702, 1, "Избор", -1,
                   -1, -1, -1, false, "", "", "", "", false, "", "", &source, result);
    EXPECT_EQ(result, "B7");
    EXPECT_EQ(extra, "Втори");
}

TEST_F(HelpListLocal, WindowKeysSizeAndOrder) {
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // The first F5 maximizes the window and the second brings it back.
        driver_.PressKey(w, ui::VK_F5);
        EXPECT_EQ(w.GetWindowState(), ui::WindowState::Maximized);
        driver_.PressKey(w, ui::VK_F5);
        EXPECT_EQ(w.GetWindowState(), ui::WindowState::Normal);
        w.SetBounds(w.Left(), w.Top(), 200, 200);
        // Called directly after the bounds are set below the minimum; it must raise both to 320 by
        // 350.
        w.FormResize();
        EXPECT_EQ(w.Width(), 320);
        EXPECT_EQ(w.Height(), 350);
        w.HelpDBGridTitleClick(1); // by the name
        // By name the order is Магазин, Централен, Цех: the last two part at the third letter,
        // where н comes before х.
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"10", "1", "2"}));
        driver_.Click(w.ExitBtn);
    });
    std::string result;
    ShowWarehouseHelp(edit_, result);
}

TEST_F(HelpListLocal, TheWidthSettingWidensTheUsualLists) {
    // The setting is kept as text and read as a width.
    SetNastr(1, 703, 789, 738, "450");
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        // The usual width of 320 gives way to the 450 of the setting.
        EXPECT_EQ(f.Width(), 450);
        driver_.Click(*f.FindControl("ExitBtn"));
    });
    std::string result;
    ShowWarehouseHelp(edit_, result);
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        // The caller passes 330, which is not the usual 320, so the setting does not apply.
        EXPECT_EQ(f.Width(), 330); // a width of its own stays
        driver_.Click(*f.FindControl("ExitBtn"));
    });
    ShowHelpList("", "FBDATA", "Skld", "Id", "Text_Text", "", "", "", 4, 702, 756, "", "", 330,
                 result);
}

TEST_F(HelpListLocal, PrintTurnsToLandscapeWhenTheColumnsDoNotFit) {
    std::shared_ptr<report::PreparedPages> pages;
    report::Orientation orientation = report::Orientation::Portrait;
    // Takes the place of the preview window, so printing ends here with the prepared pages and the
    // orientation in the test's variables.
    report::SetPreviewWindowFactory([&](ui::Component&, report::PageSource& source) {
        // The shared pointer keeps the pages readable after the report and the list window are
        // gone.
        pages = source.Prepared();
        orientation = dynamic_cast<report::Report&>(source).Page.PageOrientation;
    });
    // The number after # in a caption is the column's width. The first print asks for
    // 80+200+60+100 = 440 and stays upright; the second asks for 200+400+200+200 = 1000 and has to
    // turn.
    const auto print = [&](const std::string& captions) {
        driver_.OnModal("FormHelp", [&](ui::Form& f) {
            auto& w = dynamic_cast<TFormHelp&>(f);
            driver_.Click(w.PrintBtn);
            driver_.Click(w.ExitBtn);
        });
        std::string extra, result;
        ShowHelpListEx("", "FBDATA", "Klienty", "Id", "Text_Text,Grupa,DostGrad", "", "", extra, 4,
                       702, 777, "", -1, -1, -1, -1, true, captions, "", "", "", false, "", "",
                       nullptr, result);
    };
    print("Код#80@Име#200@Група#60@Град#100");
    // Without pages the text below could not be read, so the test stops here.
    ASSERT_TRUE(pages);
    EXPECT_EQ(orientation, report::Orientation::Portrait);
    const std::string text = pages->PageText(0);
    EXPECT_NE(text.find("Pelva Help"), std::string::npos);
    EXPECT_NE(text.find("Разпечатка от Pelva Help"), std::string::npos);
    EXPECT_NE(text.find("Име"), std::string::npos);
    EXPECT_NE(text.find("Делта"), std::string::npos);
    EXPECT_NE(text.find("Бургас"), std::string::npos);
    // Dropped so that a second print that prepared nothing cannot pass on the pages of the first.
    pages.reset();
    print("Код#200@Име#400@Група#200@Град#200");
    ASSERT_TRUE(pages);
    EXPECT_EQ(orientation, report::Orientation::Landscape);
}

TEST_F(HelpListLocal, ExportWritesTheShownRowsToAWorkbook) {
    // The name has no extension; the export adds .xlsx, as the size check at the end shows.
    const std::string file = dir_ + "/list";
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // This answer serves the first click on the export button; the answers for the second are
        // registered after it.
        driver_.OnModal("InputForm", driver_.PressButton("CancelBtn"));
        driver_.Click(w.XlsBtn); // no file: nothing is written
        // A cancelled name also brings up no message about success.
        EXPECT_TRUE(driver_.Messages().empty());
        driver_.OnModal("InputForm", [&](ui::Form& in) {
            driver_.SetText(*in.FindControl("Value"), file);
            driver_.Click(*in.FindControl("OKBtn"));
        });
        // The export ends by asking whether to open the file; No keeps the test from starting
        // another program.
        driver_.OnModal("MessageForm", driver_.PressButton("No"));
        driver_.Click(w.XlsBtn);
        driver_.Click(w.ExitBtn);
    });
    std::string result;
    ShowWarehouseHelp(edit_, result);
    // file_size throws when there is no file, so a missing workbook fails the test as well as an
    // empty one.
    EXPECT_GT(std::filesystem::file_size(file + ".xlsx"), 0u);
    EXPECT_EQ(driver_.LastMessage(),
              "Експортирането завърши успешно!\r\nЖелаете ли отваряне на файла в Excel ?");
}

TEST_F(HelpListLocal, TheCatalogueLookupPicksThroughTheWindow) {
    // The lookup puts the same window behind a request structure and gives back the chosen row, or
    // nothing.
    CatalogLookupImpl lookup;
    CatalogPickRequest r;
    r.Alias = "FBDATA";
    r.Table = "MAN";
    r.KeyField = "MAN_zid";
    r.TextField = "MAN_Text";
    r.Filter = "(D.MAN_id='10')";
    r.Caption = "816. Аналитични нива - шифри";
    r.Centered = true;
    // Key "01" is there under both 10 and 11, so the filter on MAN_id is needed to tell the two
    // apart.
    Exec("INSERT INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text, MAN_TextGB) VALUES ('10', '01', "
         "'Централен', 'Central'),"
         " ('10', '02', 'Южен', 'South'), ('11', '01', 'Друг', 'Other')");
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        EXPECT_EQ(Keys(w), (std::vector<std::string>{"01", "02"}));
        // The request's Centered flag reaches the window as its position.
        EXPECT_EQ(w.Position(), ui::FormPosition::ScreenCenter);
        w.CDSHelp.Last();
        driver_.Click(w.OkBtn);
    });
    const auto row = lookup.PickFromCatalog(r);
    // The row is read through the optional below, which needs a value in it.
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Key, "02");
    EXPECT_EQ(row->Text, "Южен");
    driver_.OnModal("FormHelp", driver_.PressButton("ExitBtn"));
    // A cancel comes back as no row at all, not as a row with an empty key.
    EXPECT_FALSE(lookup.PickFromCatalog(r));
}

TEST_F(HelpListLocal, TheCatalogueLookupPicksFromRowsTheCallerRead) {
    CatalogLookupImpl lookup;
    data::MemTable rows;
    rows.AddFieldDef("MAN_zid", data::FieldType::String, 20);
    rows.AddFieldDef("MAN_Text", data::FieldType::String, 40);
    rows.CreateDataSet();
    rows.AppendRecord({"01", "Централен"});
    rows.AppendRecord({"02", "Южен"});
    CatalogPickRequest r;
    r.Alias = "FBDATA";
    r.Table = "MAN";
    r.KeyField = "MAN_zid";
    r.TextField = "MAN_Text";
    // With rows supplied, the alias and table are not used for reading: the Man table is not
    // filled in this test, yet two rows show.
    r.Rows = &rows;
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& w = dynamic_cast<TFormHelp&>(f);
        // The key column is asked for under its own name, since rows of a caller have no KF.
        EXPECT_EQ(Keys(w, "MAN_zid"), (std::vector<std::string>{"01", "02"}));
        w.CDSHelp.Last();
        driver_.Click(w.OkBtn);
    });
    const auto row = lookup.PickFromCatalog(r);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Key, "02");
    EXPECT_EQ(row->Text, "Южен");
}

} // namespace help_list_test
} // namespace common
