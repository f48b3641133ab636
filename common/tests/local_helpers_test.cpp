// The shared helpers in local mode: work tables and queries, free numbers, catalogue texts,
// extra codes, setting checks and account pick lists.
#include <gtest/gtest.h>

#include "testing/RoadFixtures.h"
#include <unistd.h>

#include <filesystem>

#include "FakeCatalogLookup.h"
#include "admin/posting/PasswordHash.h"
#include "common/AccountPickers.h"
#include "common/CatalogLabels.h"
#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/ExtraCodes.h"
#include "common/FreeNumbers.h"
#include "common/SettingChecks.h"
#include "common/WorkSession.h"
#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"

namespace common {
namespace local_helpers_test {

// Gives each test a fresh local database with small tables whose gaps and duplicates are chosen
// for the expectations. The helpers find their connection themselves; s_ is the fixture's own
// session for preparing data.
class LocalHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = core::TempRoot() + "/pelva-common-local-" + std::to_string(::getpid());
        // The process number keeps parallel runs apart. Clearing the directory first removes
        // anything left under the same number by a run that did not reach TearDown.
        std::filesystem::remove_all(dir_);
        road_ = std::make_unique<testkit::LocalRoad>("local_helpers");
        s_ = road_->Firm();
        // Group A in SubCodes has 1, 2 and 4, so the first free key is in the gap, not after the
        // last one. W998 is the template from which a test creates its work table.
        s_->Db().ExecuteScript(
            "CREATE TABLE DBKart.Codes (Kod VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY);"
            "CREATE TABLE DBKart.SubCodes (Grp TEXT NOT NULL, Nom TEXT NOT NULL,"
            " PRIMARY KEY (Grp, Nom));"
            "INSERT INTO DBKart.SubCodes VALUES ('A', '1'), ('A', '2'), ('A', '4'), ('B', '1');"
            "CREATE TABLE DBStruct.W998 (Kod VARCHAR(10), Suma FLOAT);");
    }
    void TearDown() override {
        // The session came from the road, so it is released before the road, and the files are
        // removed last.
        s_.reset();
        road_.reset();
        std::filesystem::remove_all(dir_);
    }
    void Exec(const std::string& sql) { s_->Db().ExecuteScript(sql); }
    std::string Text(const std::string& sql) {
        const auto v = s_->Db().QueryValue(sql);
        return v.IsNull() ? "<null>" : v.AsString();
    }
    // Starts from an empty string each time, so no result can be left over from an earlier call.
    std::string FirstFree(int razr, const std::string& prefix, int minId, int maxId) {
        std::string res;
        GetFirstFreeNumber("DBKart", "Codes", razr, prefix, minId, maxId, res);
        return res;
    }

    std::string dir_;
    std::unique_ptr<testkit::LocalRoad> road_;
    std::unique_ptr<data::Session> s_;
};

// Tables and queries are the workstation's own work tables.
TEST_F(LocalHelpers, TablesAndQueriesAreOpenedAndFreed) {
    // A temp table belongs to the connection that made it, so it is created through WorkSession,
    // where the helpers look, and not through s_. Dropping it first covers a connection that still
    // has one.
    WorkSession().Db().ExecuteScript(
        "DROP TABLE IF EXISTS temp.SubCodes;"
        "CREATE TABLE temp.SubCodes (Grp TEXT NOT NULL, Nom TEXT NOT NULL, PRIMARY KEY (Grp, Nom));"
        "INSERT INTO temp.SubCodes VALUES ('A', '1'), ('A', '2'), ('A', '4'), ('B', '1');");
    std::unique_ptr<data::Table> t;
    OpenTable(t, "Temp", "SubCodes");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Active());
    EXPECT_EQ(t->RecordCount(), 4);
    FreeDataSet(t);
    EXPECT_EQ(t, nullptr);
    FreeDataSet(t); // empty: nothing

    // An error while opening leaves the unopened object.
    EXPECT_THROW(OpenTable(t, "Temp", "NoSuchTable"), core::Error);
    // After a failed open the pointer is not null but holds a closed table, so a caller that tests
    // only the pointer would take it for usable. It still has to be freed.
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->Active());
    CloseAndFreeDataSet(t);
    EXPECT_EQ(t, nullptr);

    std::unique_ptr<data::Query> q;
    // The last argument keeps the query closed. Its parameter g has no value yet, so it must be
    // bound before Open; with "A" it finds three rows.
    CreateQuery(q, "Temp", "SELECT Nom FROM temp.SubCodes WHERE Grp = :g", false);
    EXPECT_FALSE(q->Active());
    q->ParamByName("g") = data::Value("A");
    q->Open();
    EXPECT_EQ(q->RecordCount(), 3);
    CloseAndFreeDataSet(q);
    EXPECT_EQ(q, nullptr);
}

TEST_F(LocalHelpers, TempTablesFromTheirTemplateAndDeletedAlways) {
    std::unique_ptr<data::Table> t;
    CreateTempTable(t, "W998_SID1", "W998");
    ASSERT_TRUE(t && t->Active());
    // The column exists only in the template, so finding it shows that the structure was taken
    // from W998.
    EXPECT_NE(t->FindField("Suma"), nullptr);
    EXPECT_TRUE(WorkSession().TableExists("Temp", "W998_SID1"));
    DeleteTempTable(t);
    EXPECT_EQ(t, nullptr);
    EXPECT_FALSE(WorkSession().TableExists("Temp", "W998_SID1"));

    // A table that cannot be dropped (it is gone already): the object is freed all the same.
    t = std::make_unique<data::Table>(WorkSession(), "Temp", "Missing");
    EXPECT_NO_THROW(DeleteTempTable(t));
    EXPECT_EQ(t, nullptr);
    // A null pointer is accepted, so cleanup code can call this without checking whether the table
    // was ever created.
    DeleteTempTable(t);
}

TEST_F(LocalHelpers, TableHasValueIsExactAndFalseForAMissingTable) {
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('100', 'Алфа')");
    EXPECT_TRUE(TableHasValue("DBKart", "Klienty", "Text_Text", "Алфа"));
    EXPECT_FALSE(TableHasValue("DBKart", "Klienty", "Text_Text", "алфа")); // case counts
    EXPECT_FALSE(TableHasValue("DBKart", "Klienty", "Text_Text", "Алф"));
    EXPECT_FALSE(TableHasValue("DBKart", "Nothing", "Text_Text", "Алфа"));
    // A name with a quote in it raises an error, whereas a table that does not exist only gives
    // False in the check above.
    EXPECT_THROW(TableHasValue("DBKart", "Klienty", "Text_Text\" OR \"1", "x"), core::Error);
}

TEST_F(LocalHelpers, FirstFreeNumber) {
    Exec("INSERT INTO DBKart.Codes VALUES ('A00001'), ('A00002'), ('1'), ('2'), ('K1'),"
         " ('000001');");
    // The width includes the prefix: six places less "A" leave five digits, and 00001 and 00002
    // are taken.
    EXPECT_EQ(FirstFree(6, "A", 0, 0), "A00003");
    EXPECT_EQ(FirstFree(0, "K", 0, 0), "K2"); // no zeros without a width
    // Only the padded form is compared. "000001" is taken, while the plain "1" and "2" do not
    // matter at this width.
    EXPECT_EQ(FirstFree(6, "", 0, 0), "000002");
    EXPECT_EQ(FirstFree(0, "", 1, 3), "3"); // the last number is tried too
    // Both 1 and 2 are in the table, and the range ends there. The text "-1" reports that nothing
    // is free, so callers must check for it before using the result as a code.
    EXPECT_EQ(FirstFree(0, "", 1, 2), "-1");
    // Equal bounds count as no range at all: the search ignores the 5, starts at 1 and passes the
    // taken 1 and 2.
    EXPECT_EQ(FirstFree(0, "", 5, 5), "3"); // equal bounds start at 1
    // An upper bound of 0 means no upper limit, and the lower bound still applies.
    EXPECT_EQ(FirstFree(0, "", 5, 0), "5");
    EXPECT_EQ(FirstFree(2, "AB", 0, 0), "AB1"); // the prefix alone is wider than Razr
    // With a negative width the prefix is dropped: the answer is a plain 3, where width 0 gave
    // "K2".
    EXPECT_EQ(FirstFree(-1, "K", 0, 0), "3");
    std::string res = "x";
    EXPECT_THROW(GetFirstFreeNumber("DBKart", "NoTable", 0, "", 0, 0, res), core::Error);
}

TEST_F(LocalHelpers, FirstFreeSubKey) {
    std::string res;
    GetFirstFreeSubKey("DBKart", "SubCodes", "A", res);
    EXPECT_EQ(res, "3");
    // A group without rows is not an error; its numbering begins at 1.
    GetFirstFreeSubKey("DBKart", "SubCodes", "C", res);
    EXPECT_EQ(res, "1");
}

// Lots and level names come from the server on every road.
TEST_F(LocalHelpers, LotsAndLevelNames) {
    std::string res = "keep";
    GetFirstFreeLot("DBKart", "Mat", "M1", res);
    EXPECT_EQ(res, "M1.1");
    // The result is emptied when nothing is found, so the lot "M1.1" from the call before does not
    // remain as if it were a name.
    GetAnalyticLevelName("3049", 1, res); // no such account
    EXPECT_EQ(res, "");
}

TEST_F(LocalHelpers, ErrorAndCompanyTextsInTheLoginLanguage) {
    Exec("INSERT INTO DBPelva.SErrors VALUES ('12', 'Грешка', 'Error');"
         "INSERT INTO DBPelva.SCompC VALUES ('3', 'Фирма', 'Company');");
    std::string res = "x";
    GetErrorText(12, res);
    EXPECT_EQ(res, "Грешка");
    GetCompanyText(3, res);
    EXPECT_EQ(res, "Фирма");
    // The suffix picks the column the text is read from, so the same number 12 now gives the other
    // language. An unknown number gives an empty text, not the previous one.
    CurrentSession().LanguageSuffix = "_TextGB";
    GetErrorText(12, res);
    EXPECT_EQ(res, "Error");
    GetErrorText(13, res);
    EXPECT_EQ(res, "");
}

TEST_F(LocalHelpers, ExtraCodes) {
    Exec("INSERT INTO DBKart.ExtendMat (ID, mejd_kod, proiz_kod) VALUES"
         " ('M1', 'X9', 'abc'), ('M2', 'ABC', 'Q'), ('M3', 'Z', 'z1');");
    std::string id = "old";
    // The search ignores case. M1 has exactly "abc" as its proiz_kod and M2 has "ABC" as its
    // mejd_kod, yet M2 is found, because the second column counts only when the first has no
    // match, as with "Z1".
    FindMaterialIdByExtraCode("abc", id); // the international code wins over the producer's
    EXPECT_EQ(id, "M2");
    FindMaterialIdByExtraCode("Z1", id);
    EXPECT_EQ(id, "M3");
    FindMaterialIdByExtraCode("none", id);
    EXPECT_EQ(id, "");

    std::string res = "keep"; // no local path: False, Res untouched
    EXPECT_FALSE(TranslateExtendMatCode("X9", res));
    EXPECT_EQ(res, "keep");
    // An empty code is handled differently from an unknown one: both return False, but this one
    // also clears the result.
    EXPECT_FALSE(TranslateExtendMatCode("", res));
    EXPECT_EQ(res, "");
}

TEST_F(LocalHelpers, SettingChecks) {
    for (const auto& [text, on] : std::vector<std::pair<std::string, bool>>{{"1", true},
                                                                            {"true", true},
                                                                            {"True", true},
                                                                            {"TRUE", true},
                                                                            {"0", false},
                                                                            {"yes", false},
                                                                            {"", false}}) {
        SCOPED_TRACE(text);
        // Each round writes the same key, so the row has to be replaced; a plain insert would
        // collide with the one from the round before.
        s_->Db().Execute("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, "
                         "Nastr) VALUES (1, 2, 3, 4, ?)",
                         {text});
        EXPECT_EQ(IsNastrLocalTrue(1, 2, 3, 4), on);
    }
    // A setting that has no row reads as off.
    EXPECT_FALSE(IsNastrLocalTrue(9, 9, 9, 9));
    Exec("DELETE FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 AND Nomer = 700 AND "
         "VidNastr = 3"); // the demo firm is registered
    EXPECT_FALSE(IsFirmVatRegistered());
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (4, 802, 700, 3, "
         "'True')");
    EXPECT_TRUE(IsFirmVatRegistered());
}

// Adds three analytic levels that differ in MA_Zip: 10 has its codes in Man, 20 points to the
// catalogue Klienty, and 30 has neither. PickAnalyticCode takes a different path for each.
class LocalPickers : public LocalHelpers {
protected:
    void SetUp() override {
        LocalHelpers::SetUp();
        Exec("INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES"
             " ('10', 'Склад', 1, ''), ('20', 'Клиенти', 2, 'Klienty'), ('30', 'Свободно', 0, '');"
             "INSERT INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text, MAN_TextGB) VALUES ('10', '01', "
             "'Централен', 'Central');");
    }
    ui::TestDriver driver;
    testing::FakeCatalogLookup lookup;
    // Declared before the controls that take its address, so it is built before them and destroyed
    // after them.
    ui::Form form{nullptr, "F"};
    ui::Edit edit{&form, "E"};
    ui::Edit next{&form, "N"};
    ui::Label name{&form, "L"};
};

TEST_F(LocalPickers, CodeNamesAndLevelCaptionsInLabels) {
    SetEditAndShowName("501", edit, name, "FBDATA", "MS", "Ms_text");
    EXPECT_EQ(edit.Text(), "501");
    EXPECT_EQ(name.Caption(), "Каса в левове");
    // An unknown code stays in the edit as typed. Only the caption is cleared, so the name of the
    // earlier account does not stand beside it.
    SetEditAndShowName("999", edit, name, "FBDATA", "MS", "Ms_text");
    EXPECT_EQ(edit.Text(), "999");
    EXPECT_EQ(name.Caption(), "");
    EXPECT_TRUE(ShowAccountNameInLabel("501", name));
    EXPECT_EQ(name.Caption(), "Каса в левове");
    for (const std::string account : {"999", ""}) {
        EXPECT_FALSE(ShowAccountNameInLabel(account, name));
        EXPECT_EQ(name.Caption(), "");
    }
    // The same strings in and out; "0", empty and unknown levels give empty captions.
    std::string a = "10", b = "0", c = "", d = "77", e = "20";
    // The first five arguments are levels and the last five receive the captions, here in reverse
    // order. The first level "10" is answered in e, which also holds the fifth level "20". All
    // inputs must therefore be read before any caption is written, or "20" would be lost.
    AnalyticLevelCaptions(a, b, c, d, e, e, d, c, b, a);
    EXPECT_EQ(e, "10 - Склад");
    EXPECT_EQ(d, "");
    EXPECT_EQ(c, "");
    EXPECT_EQ(b, "");
    EXPECT_EQ(a, "20 - Клиенти");
}

TEST_F(LocalPickers, CheckAccountListReportsEveryMissingAccount) {
    // Each message is modal and needs its own answer. Two are prepared because 999 and 998 are
    // missing from the list, while 501 and 502 exist.
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    edit.SetText("501,999,502,998");
    CheckAccountList(edit, name);
    ASSERT_EQ(driver.Messages().size(), 2u);
    EXPECT_EQ(driver.Messages()[0].Text, "Не съществува такава сметка!");
    EXPECT_EQ(driver.Messages()[0].Caption, "PELVA '98");
    edit.SetText("501");
    CheckAccountList(edit, name);
    // The driver keeps counting through the test, so an unchanged 2 means that this check showed
    // no message.
    EXPECT_EQ(driver.Messages().size(), 2u);
    EXPECT_EQ(name.Caption(), "Каса в левове");
    // A final comma ends the list; an empty account between commas is a missing one.
    edit.SetText("501,");
    CheckAccountList(edit, name);
    EXPECT_EQ(driver.Messages().size(), 2u);
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    edit.SetText("501,,502");
    CheckAccountList(edit, name);
    EXPECT_EQ(driver.Messages().size(), 3u);
}

TEST_F(LocalPickers, AccountPickListsFillTheEdit) {
    // The fake returns this row as the user's choice and keeps the request in lastPick, so the
    // test can check both the answer and how the list was opened.
    lookup.catalogRow = PickedRow{"501", "Каса в левове"};
    edit.SetText("50");
    PickAccountToEdit(edit, &name);
    EXPECT_EQ(edit.Text(), "501");
    EXPECT_EQ(name.Caption(), "Каса в левове");
    EXPECT_EQ(lookup.lastPick.Alias, "FBDATA");
    EXPECT_EQ(lookup.lastPick.StartText, "50");
    EXPECT_EQ(lookup.lastPick.Caption, "804. Счетоводни сметки");
    EXPECT_EQ(lookup.lastPick.L3, 804);
    EXPECT_EQ(lookup.lastPick.Height, 350);
    EXPECT_TRUE(lookup.lastPick.Centered);

    PickAccountWithName(edit, name, next);
    // This variant opens the list from a different alias than PickAccountToEdit.
    EXPECT_EQ(lookup.lastPick.Alias, "DBPelva");
    EXPECT_EQ(name.Caption(), "Каса в левове"); // looked up, not taken from the list

    lookup.catalogRow.reset(); // cancelled: nothing changes
    edit.SetText("5");
    PickAccountToEdit(edit, &name);
    EXPECT_EQ(edit.Text(), "5");
}

TEST_F(LocalPickers, AccountPickToABoundField) {
    data::MemTable t;
    t.AddFieldDef("Smetka", data::FieldType::String, 20);
    t.CreateDataSet();
    t.AppendRecord({data::Value("411")});
    lookup.catalogRow = PickedRow{"501", "Каса в левове"};
    // The label may be null. The edit is a plain one, not tied to the field, so the helper has to
    // write the picked account to both.
    PickAccountToDBEdit(edit, t.FieldByName("Smetka"), nullptr);
    t.Post();
    EXPECT_EQ(t.FieldByName("Smetka").AsString(), "501");
    EXPECT_EQ(edit.Text(), "501");
}

TEST_F(LocalPickers, AnalyticCodes) {
    name.SetCaption("old");
    edit.SetText("01"); // kind 1 without a pick: the name of the code in the edit
    // The last argument decides whether a list is opened. With False the code in the edit is only
    // looked up, and the result says whether the level has it.
    EXPECT_TRUE(PickAnalyticCode("10", edit, &name, false));
    EXPECT_EQ(name.Caption(), "Централен");
    edit.SetText("02");
    EXPECT_FALSE(PickAnalyticCode("10", edit, &name, false));
    EXPECT_EQ(name.Caption(), "");

    // The list holds the level's codes, read with the level bound; no filter text carries it.
    Exec("INSERT INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text, MAN_TextGB) VALUES ('11', '02', "
         "'Друг', 'Other')");
    lookup.catalogRow = PickedRow{"01", ""};
    edit.SetText("0");
    EXPECT_TRUE(PickAnalyticCode("10", edit, &name, true));
    EXPECT_EQ(edit.Text(), "01");
    EXPECT_EQ(lookup.lastPick.Table, "MAN");
    EXPECT_EQ(lookup.lastPick.KeyField, "KF");
    EXPECT_EQ(lookup.lastPick.Filter, "");
    EXPECT_EQ(lookup.lastRowKeys, std::vector<std::string>{"01"});
    EXPECT_EQ(lookup.lastPick.Caption, "816. Аналитични нива - шифри");

    // Level 30 exists, but its MA_Zip of 0 offers nothing to pick from, so it gives the same False
    // as a level that does not exist.
    EXPECT_FALSE(PickAnalyticCode("30", edit, &name, true)); // another kind
    EXPECT_FALSE(PickAnalyticCode("99", edit, &name, true)); // no such level

    // A catalogue that no descriptor describes: its cards by number and name, under the level's
    // name; a list left without a choice empties the edit.
    lookup.catalogRow = PickedRow{"7", "Клиент"};
    EXPECT_TRUE(PickAnalyticCode("20", edit, &name, true));
    EXPECT_EQ(edit.Text(), "7");
    EXPECT_EQ(lookup.lastPick.Alias, "FBDATA");
    EXPECT_EQ(lookup.lastPick.Table, "Klienty");
    EXPECT_EQ(lookup.lastPick.KeyField, "Id");
    EXPECT_EQ(lookup.lastPick.Caption, "Клиенти");
    // A cancelled list clears the edit here, unlike PickAccountToEdit, which keeps the typed text.
    // Callers cannot count on the old code after a False.
    lookup.catalogRow = std::nullopt;
    EXPECT_FALSE(PickAnalyticCode("20", edit, &name, true));
    EXPECT_EQ(edit.Text(), "");
}

} // namespace local_helpers_test
} // namespace common
