// The shared helpers on the local store: tables and queries, free numbers, the local user,
// catalogue texts, extra codes, print-formula fields, setting checks and account pick lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "FakeCatalogLookup.h"
#include "admin/PasswordHash.h"
#include "common/AccountPickers.h"
#include "common/CatalogTexts.h"
#include "common/DataSetHelpers.h"
#include "common/ExtraCodes.h"
#include "common/FreeNumbers.h"
#include "common/InvoiceFormulas.h"
#include "common/LocalSession.h"
#include "common/LocalUserRecord.h"
#include "common/SessionValues.h"
#include "common/SettingChecks.h"
#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"

namespace common {
namespace {

class LocalHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = core::TempRoot() + "/pelva-common-local-" + std::to_string(::getpid());
        std::filesystem::remove_all(dir_);
        s_ = std::make_unique<data::Session>(dir_);
        data::ApplyRegisteredMigrations(*s_);
        s_->Db().ExecuteScript(
            "CREATE TABLE DBKart.Codes (Kod VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY);"
            "CREATE TABLE DBKart.SubCodes (Grp TEXT NOT NULL, Nom TEXT NOT NULL,"
            " PRIMARY KEY (Grp, Nom));"
            "INSERT INTO DBKart.SubCodes VALUES ('A', '1'), ('A', '2'), ('A', '4'), ('B', '1');"
            "CREATE TABLE DBKart.ExtendMat (ID TEXT, E2 TEXT, E3 TEXT, mejd_kod TEXT,"
            " proiz_kod TEXT);"
            "DROP TABLE IF EXISTS DBKart.ForFakt;"
            "CREATE TABLE DBKart.ForFakt (Nom INTEGER NOT NULL PRIMARY KEY, Formula TEXT);"
            "CREATE TABLE DBStruct.W998 (Kod VARCHAR(10), Suma FLOAT);");
        ServerMode = false;
        SetLocalSession(s_.get());
    }
    void TearDown() override {
        SetLocalSession(nullptr);
        LanguageSuffix = "_Text";
        s_.reset();
        std::filesystem::remove_all(dir_);
    }
    void Exec(const std::string& sql) { s_->Db().ExecuteScript(sql); }
    std::string Text(const std::string& sql) {
        const auto v = s_->Db().QueryValue(sql);
        return v.IsNull() ? "<null>" : v.AsString();
    }
    std::string FirstFree(int razr, const std::string& prefix, int minId, int maxId) {
        std::string res;
        GetFirstFreeNumber("DBKart", "Codes", razr, prefix, minId, maxId, res);
        return res;
    }

    std::string dir_;
    std::unique_ptr<data::Session> s_;
};

TEST_F(LocalHelpers, TablesAndQueriesAreOpenedAndFreed) {
    std::unique_ptr<data::Table> t;
    OpenTable(t, "DBKart", "SubCodes");
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->Active());
    EXPECT_EQ(t->RecordCount(), 4);
    FreeDataSet(t);
    EXPECT_EQ(t, nullptr);
    FreeDataSet(t); // empty: nothing

    // An error while opening leaves the unopened object.
    EXPECT_THROW(OpenTable(t, "DBKart", "NoSuchTable"), core::Error);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->Active());
    CloseAndFreeDataSet(t);
    EXPECT_EQ(t, nullptr);

    std::unique_ptr<data::Query> q;
    CreateQuery(q, "DBKart", "SELECT Nom FROM DBKart.SubCodes WHERE Grp = :g", false);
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
    EXPECT_NE(t->FindField("Suma"), nullptr);
    EXPECT_TRUE(s_->TableExists("Temp", "W998_SID1"));
    DeleteTempTable(t);
    EXPECT_EQ(t, nullptr);
    EXPECT_FALSE(s_->TableExists("Temp", "W998_SID1"));

    // A table that cannot be dropped (it is gone already): the object is freed all the same.
    t = std::make_unique<data::Table>(*s_, "Temp", "Missing");
    EXPECT_NO_THROW(DeleteTempTable(t));
    EXPECT_EQ(t, nullptr);
    DeleteTempTable(t);
}

TEST_F(LocalHelpers, TableHasValueIsExactAndFalseForAMissingTable) {
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('100', 'Алфа')");
    EXPECT_TRUE(TableHasValue("DBKart", "Klienty", "Text_Text", "Алфа"));
    EXPECT_FALSE(TableHasValue("DBKart", "Klienty", "Text_Text", "алфа")); // case counts
    EXPECT_FALSE(TableHasValue("DBKart", "Klienty", "Text_Text", "Алф"));
    EXPECT_FALSE(TableHasValue("DBKart", "Nothing", "Text_Text", "Алфа"));
    EXPECT_THROW(TableHasValue("DBKart", "Klienty", "Text_Text\" OR \"1", "x"), core::Error);
}

TEST_F(LocalHelpers, FirstFreeNumber) {
    Exec("INSERT INTO DBKart.Codes VALUES ('A00001'), ('A00002'), ('1'), ('2'), ('K1'),"
         " ('000001');");
    EXPECT_EQ(FirstFree(6, "A", 0, 0), "A00003");
    EXPECT_EQ(FirstFree(0, "K", 0, 0), "K2"); // no zeros without a width
    EXPECT_EQ(FirstFree(6, "", 0, 0), "000002");
    EXPECT_EQ(FirstFree(0, "", 1, 3), "3"); // the last number is tried too
    EXPECT_EQ(FirstFree(0, "", 1, 2), "-1");
    EXPECT_EQ(FirstFree(0, "", 5, 5), "3"); // equal bounds start at 1
    EXPECT_EQ(FirstFree(0, "", 5, 0), "5");
    EXPECT_EQ(FirstFree(2, "AB", 0, 0), "AB1"); // the prefix alone is wider than Razr
    EXPECT_EQ(FirstFree(-1, "K", 0, 0), "3");
    std::string res = "x";
    EXPECT_THROW(GetFirstFreeNumber("DBKart", "NoTable", 0, "", 0, 0, res), core::Error);
}

TEST_F(LocalHelpers, FirstFreeSubKey) {
    std::string res;
    GetFirstFreeSubKey("DBKart", "SubCodes", "A", res);
    EXPECT_EQ(res, "3");
    GetFirstFreeSubKey("DBKart", "SubCodes", "C", res);
    EXPECT_EQ(res, "1");
}

TEST_F(LocalHelpers, LotsAndLevelNamesAreServerOnly) {
    std::string res = "keep";
    GetFirstFreeLot("DBKart", "Mat", "M1", res);
    EXPECT_EQ(res, "keep");
    GetAnalyticLevelName("304", 1, res);
    EXPECT_EQ(res, "keep");
}

TEST_F(LocalHelpers, LocalUserIsReadAndUpdatedWithAHashOnly) {
    const std::string oldHash = admin::HashPassword("стара", admin::PasswordCost::Minimum);
    s_->Db().Execute("INSERT INTO DBPelva.SPOTR (SPOTR_Id, SPOTRNm_Text, SPOTR_Pass, Lang) "
                     "VALUES (7, 'Иван', ?, 1)",
                     {oldHash});
    int no = 7, lang = -5;
    std::string name, pass;
    ASSERT_TRUE(FindLocalUser(no, name, pass, false, lang));
    EXPECT_EQ(name, "Иван");
    EXPECT_EQ(pass, oldHash);
    EXPECT_EQ(lang, 1);

    // Blank password and Lang -1: nothing changes.
    pass = "   ";
    lang = -1;
    EXPECT_TRUE(FindLocalUser(no, name, pass, true, lang));
    EXPECT_EQ(Text("SELECT SPOTR_Pass FROM DBPelva.SPOTR WHERE SPOTR_Id = 7"), oldHash);
    EXPECT_EQ(Text("SELECT Lang FROM DBPelva.SPOTR WHERE SPOTR_Id = 7"), "1");

    pass = "нова парола";
    lang = 0;
    EXPECT_TRUE(FindLocalUser(no, name, pass, true, lang));
    const std::string stored = Text("SELECT SPOTR_Pass FROM DBPelva.SPOTR WHERE SPOTR_Id = 7");
    EXPECT_NE(stored, "нова парола");
    EXPECT_TRUE(admin::VerifyPassword(stored, "нова парола"));
    EXPECT_EQ(Text("SELECT Lang FROM DBPelva.SPOTR WHERE SPOTR_Id = 7"), "0");

    no = 8;
    EXPECT_FALSE(FindLocalUser(no, name, pass, false, lang));
}

TEST_F(LocalHelpers, ErrorAndCompanyTextsInTheLoginLanguage) {
    Exec("INSERT INTO DBPelva.SErrors VALUES ('12', 'Грешка', 'Error');"
         "INSERT INTO DBPelva.SCompC VALUES ('3', 'Фирма', 'Company');");
    std::string res = "x";
    GetErrorText(12, res);
    EXPECT_EQ(res, "Грешка");
    GetCompanyText(3, res);
    EXPECT_EQ(res, "Фирма");
    LanguageSuffix = "_TextGB";
    GetErrorText(12, res);
    EXPECT_EQ(res, "Error");
    GetErrorText(13, res);
    EXPECT_EQ(res, "");
}

TEST_F(LocalHelpers, ExtraCodes) {
    Exec("INSERT INTO DBKart.ExtendMat (ID, mejd_kod, proiz_kod) VALUES"
         " ('M1', 'X9', 'abc'), ('M2', 'ABC', 'Q'), ('M3', 'Z', 'z1');");
    std::string id = "old";
    FindMaterialIdByExtraCode("abc", id); // the international code wins over the producer's
    EXPECT_EQ(id, "M2");
    FindMaterialIdByExtraCode("Z1", id);
    EXPECT_EQ(id, "M3");
    FindMaterialIdByExtraCode("none", id);
    EXPECT_EQ(id, "");

    std::string res = "keep"; // no local path: False, Res untouched
    EXPECT_FALSE(TranslateExtendMatCode("X9", res));
    EXPECT_EQ(res, "keep");
    EXPECT_FALSE(TranslateExtendMatCode("", res));
    EXPECT_EQ(res, "");
}

TEST_F(LocalHelpers, PrintFormulaFieldNames) {
    ui::TestDriver driver;
    Exec("INSERT INTO DBKart.ForFakt VALUES (3, 'Sum:A+B,Dds:Sum*0.2,Bare'), (4, ''),"
         " (8, 'X:1,,Y:2,');");
    ui::StringList list;
    list.Add("first");
    LoadForFaktFields(true, list);
    EXPECT_EQ(list.Strings(), (std::vector<std::string>{"first", "Sum", "Dds", ""}));
    list.Clear();
    LoadForFaktFields(false, list); // an empty formula adds nothing
    EXPECT_TRUE(list.Empty());
    // An empty item between commas adds the empty text; a final comma adds nothing.
    LoadForFaktFieldsExtra(true, list);
    EXPECT_EQ(list.Strings(), (std::vector<std::string>{"X", "", "Y"}));
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    LoadForFaktFieldsExtra(false, list); // row 7 is missing
    EXPECT_EQ(list.Strings(), (std::vector<std::string>{"X", "", "Y"}));
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_EQ(driver.Messages()[0].Text, "Грешка в таблицата FORFAKT!");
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
        s_->Db().Execute("INSERT OR REPLACE INTO DBSys.ASYS VALUES (1, 2, 3, 4, ?)", {text});
        EXPECT_EQ(IsNastrLocalTrue(1, 2, 3, 4), on);
    }
    EXPECT_FALSE(IsNastrLocalTrue(9, 9, 9, 9));
    EXPECT_FALSE(IsFirmVatRegistered());
    Exec("INSERT INTO DBSys.ASYS VALUES (4, 802, 700, 3, 'True')");
    EXPECT_TRUE(IsFirmVatRegistered());
}

class LocalPickers : public LocalHelpers {
protected:
    void SetUp() override {
        LocalHelpers::SetUp();
        Exec("INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES"
             " ('10', 'Склад', 1, ''), ('20', 'Клиенти', 2, 'Klienty'), ('30', 'Свободно', 0, '');"
             "INSERT INTO DBPelva.Man VALUES ('10', '01', 'Централен', 'Central');");
    }
    ui::TestDriver driver;
    testing::FakeCatalogLookup lookup;
    ui::Form form{nullptr, "F"};
    ui::Edit edit{&form, "E"};
    ui::Edit next{&form, "N"};
    ui::Label name{&form, "L"};
};

TEST_F(LocalPickers, CheckAccountListReportsEveryMissingAccount) {
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    edit.SetText("501,999,502,998");
    CheckAccountList(edit, name);
    ASSERT_EQ(driver.Messages().size(), 2u);
    EXPECT_EQ(driver.Messages()[0].Text, "Не съществува такава сметка!");
    EXPECT_EQ(driver.Messages()[0].Caption, "PELVA '98");
    edit.SetText("501");
    CheckAccountList(edit, name);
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
    PickAccountToDBEdit(edit, t.FieldByName("Smetka"), nullptr);
    t.Post();
    EXPECT_EQ(t.FieldByName("Smetka").AsString(), "501");
    EXPECT_EQ(edit.Text(), "501");
}

TEST_F(LocalPickers, AnalyticCodes) {
    name.SetCaption("old");
    edit.SetText("01"); // kind 1 without a pick: the name of the code in the edit
    EXPECT_TRUE(PickAnalyticCode("10", edit, &name, false));
    EXPECT_EQ(name.Caption(), "Централен");
    edit.SetText("02");
    EXPECT_FALSE(PickAnalyticCode("10", edit, &name, false));
    EXPECT_EQ(name.Caption(), "");

    lookup.catalogRow = PickedRow{"01", ""};
    edit.SetText("0");
    EXPECT_TRUE(PickAnalyticCode("10", edit, &name, true));
    EXPECT_EQ(edit.Text(), "01");
    EXPECT_EQ(lookup.lastPick.Table, "MAN");
    EXPECT_EQ(lookup.lastPick.KeyField, "MAN_zid");
    EXPECT_EQ(lookup.lastPick.Filter, "(D.MAN_id='10')");
    EXPECT_EQ(lookup.lastPick.Caption, "816. Аналитични нива - шифри");

    EXPECT_FALSE(PickAnalyticCode("30", edit, &name, true)); // another kind
    EXPECT_FALSE(PickAnalyticCode("99", edit, &name, true)); // no such level
    EXPECT_FALSE(PickAnalyticCode("20", edit, &name, true)); // no descriptors loaded
}

} // namespace
} // namespace common
