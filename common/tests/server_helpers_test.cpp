// The shared helpers' server paths against the application server in-process: counters and
// number checks, free numbers and batches, extra codes, key lists and catalogue texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "FakeCatalogLookup.h"
#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "common/AccountPickers.h"
#include "common/CatalogTexts.h"
#include "common/DataSetHelpers.h"
#include "common/DocumentNumbers.h"
#include "common/ExtraCodes.h"
#include "common/FreeNumbers.h"
#include "common/ServerAccess.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/net/RpcClient.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/ServerLogin.h"

namespace common {
namespace server_helpers_test {

// Runs the shared helpers against an application server started inside the test and compares their
// answers with rows seeded in the firm's database. SetUp starts the server, creates and fills the
// tables and logs in, and each test may add rows of its own with FirmExec before calling a helper.
// The helpers also read shared state: the current session's language and switches, and the KARTMAS
// table held by dm_, which describes the catalogues. Where a helper may open a pick list, a
// FakeCatalogLookup supplies the picked row and records the request.
class ServerHelpers : public testkit::ServerOverNetwork {
protected:
    void SetUp() override {
        StartServer("pelva-common-srv-");
        // Codes holds 1 and 2 both plain and padded to six digits, so padded and plain searches
        // are told apart. SubCodes leaves a gap at 3 in group A. The last statement ties account
        // 304 to analytic level 10, whose name and codes are seeded just before it.
        FirmExec("CREATE TABLE DBKart.Codes (Kod VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY);"
                 "INSERT INTO DBKart.Codes VALUES ('1'), ('2'), ('000001'), ('000002');"
                 "CREATE TABLE DBKart.SubCodes (Grp TEXT NOT NULL, Nom TEXT NOT NULL,"
                 " PRIMARY KEY (Grp, Nom));"
                 "INSERT INTO DBKart.SubCodes VALUES ('A', '1'), ('A', '2'), ('A', '4');"
                 "INSERT INTO DBKart.ExtendMat (ID, E2) VALUES ('M13', '380012345678'),"
                 " ('M14', '3800123456785'), ('M20', '123456789012345');"
                 "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('100', 'Алфа'),"
                 " ('200', 'Бета');"
                 "INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Болт'), ('M1.1', 'Болт');"
                 "INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_TextGB, MA_Zip) VALUES"
                 " ('10', 'Склад', 'Warehouse', 1);"
                 "INSERT INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text, MAN_TextGB) VALUES ('10', "
                 "'01', 'Централен', 'Central');"
                 "UPDATE DBPelva.MS SET MS_L1 = '10', MS_Levels = 1 WHERE Ms_id = '304';");
        LogIn();
    }
};

TEST_F(ServerHelpers, CountersAndTakenNumbers) {
    EXPECT_EQ(GetNextDocNumber("PKO", false), 1);
    EXPECT_EQ(GetNextDocNumber("PKO", false), 2);
    // The flag selects a second counter under the same name, so it starts at 1 although the first
    // already stands at 2.
    EXPECT_EQ(GetNextDocNumber("PKO", true), 1); // the alternative series counts apart
    EXPECT_EQ(GetNextDocNumber("АV_Otchet", false), 1);
}

TEST_F(ServerHelpers, FirstFreeNumberAndSubKey) {
    std::string res;
    // Width 6 pads the candidates: 000001 and 000002 are taken, so 000003 is free. The plain "1"
    // and "2" are other codes and don't count.
    GetFirstFreeNumber("DBKart", "Codes", 6, "", 0, 0, res); // the bounds as on the local path
    EXPECT_EQ(res, "000003");
    // Two equal bounds don't restrict the search: with 5 and 5 the answer is still 3, the first
    // number after 1 and 2.
    GetFirstFreeNumber("DBKart", "Codes", 0, "", 5, 5, res);
    EXPECT_EQ(res, "3");
    // The upper bound is inclusive, so 3 may be given out from the range 1 to 3.
    GetFirstFreeNumber("DBKart", "Codes", 0, "", 1, 3, res);
    EXPECT_EQ(res, "3");
    // 1 and 2 are both taken. The helper reports this as the text "-1", which a caller must check
    // for before using the result as a code.
    GetFirstFreeNumber("DBKart", "Codes", 0, "", 1, 2, res);
    EXPECT_EQ(res, "-1"); // none free reads as on the local path
    // The first gap is filled: group A has 1, 2 and 4, so the answer is 3 and not 5. A group with
    // no rows, as B below, begins at 1.
    GetFirstFreeSubKey("DBKart", "SubCodes", "A", res);
    EXPECT_EQ(res, "3");
    GetFirstFreeSubKey("DBKart", "SubCodes", "B", res);
    EXPECT_EQ(res, "1");
    // M1.1 exists, so the next lot of M1 is M1.2.
    GetFirstFreeLot("DBKart", "Mat", "M1", res);
    EXPECT_EQ(res, "M1.2");
}

TEST_F(ServerHelpers, FirstFreeNumberAlikeOnBothPaths) {
    // These rows give the prefixed cases something to count on from, in Latin and in Cyrillic
    // letters.
    const char* rows = "INSERT INTO DBKart.Codes VALUES ('A00001'), ('A00002'), ('K1'),"
                       " ('КЛ001');";
    FirmExec(rows);
    data::Session local(dir_ + "/local");
    data::ApplyRegisteredMigrations(local);
    local.Db().ExecuteScript(
        "CREATE TABLE DBKart.Codes (Kod VARCHAR(20) COLLATE BG NOT NULL PRIMARY KEY);"
        "INSERT INTO DBKart.Codes VALUES ('1'), ('2'), ('000001'), ('000002');");
    local.Db().ExecuteScript(rows);
    struct Case {
        // The width includes the prefix: 6 with "A" leaves five digits, A00003, and 5 with "КЛ"
        // leaves three, КЛ002. Width 2 with "AB" leaves no room for padding, so the number follows
        // as it is, AB1. Width 0 pads nothing, and with -1 the prefix is dropped from the answer.
        int razr;
        const char* prefix;
        // An upper bound of 0 sets no limit: 5 and 0 give 5, while 1 and 2 give "-1" because both
        // numbers are taken.
        int minId, maxId;
        const char* expected;
    };
    const Case cases[] = {
        {6, "A", 0, 0, "A00003"}, // the width counts the prefix
        {5, "КЛ", 0, 0, "КЛ002"}, // in characters
        {6, "", 0, 0, "000003"},  {0, "K", 0, 0, "K2"}, {2, "AB", 0, 0, "AB1"},
        {-1, "K", 0, 0, "3"},     {0, "", 5, 5, "3"},   {0, "", 5, 0, "5"},
        {0, "", 1, 3, "3"},       {0, "", 1, 2, "-1"}, // none free
    };
    for (const Case& c : cases) {
        std::string onServer, onLocal;
        GetFirstFreeNumber("DBKart", "Codes", c.razr, c.prefix, c.minId, c.maxId, onServer);
        GetFirstFreeNumber("DBKart", "Codes", c.razr, c.prefix, c.minId, c.maxId, onLocal);
        // The inputs are added to the failure text because the loop has no trace of its own to
        // tell the cases apart.
        EXPECT_EQ(onServer, c.expected) << c.razr << " " << c.prefix << " " << c.minId;
        EXPECT_EQ(onLocal, c.expected) << c.razr << " " << c.prefix << " " << c.minId;
    }
}

TEST_F(ServerHelpers, ExtraCodesAreBoundValues) {
    std::string res = "keep";
    // Twelve characters equal to the E2 of M13, so this is a direct match.
    EXPECT_TRUE(TranslateExtendMatCode("380012345678", res));
    EXPECT_EQ(res, "M13");
    // 13 characters: also by the first 12 (the row without its check digit comes first here).
    res.clear();
    // No row has this full code. Without its last digit it is 380012345678, the code of M13.
    EXPECT_TRUE(TranslateExtendMatCode("3800123456781", res));
    EXPECT_EQ(res, "M13");
    // Two rows fit here: M14 by the full code and M13 by the first twelve characters. M13 wins.
    EXPECT_TRUE(TranslateExtendMatCode("3800123456785", res));
    EXPECT_EQ(res, "M13");
    // With M13 gone the same code falls to M14, which shows that the full code was being searched
    // as well.
    FirmExec("DELETE FROM DBKart.ExtendMat WHERE ID = 'M13'");
    EXPECT_TRUE(TranslateExtendMatCode("3800123456785", res));
    EXPECT_EQ(res, "M14");
    // 20 characters: by the first 15.
    EXPECT_TRUE(TranslateExtendMatCode("12345678901234567890", res));
    EXPECT_EQ(res, "M20");
    // Nothing matches: False and Res unchanged; a quote is only a character of the code.
    res = "keep";
    EXPECT_FALSE(TranslateExtendMatCode("999", res));
    EXPECT_FALSE(TranslateExtendMatCode("x') OR ('1'='1", res));
    EXPECT_EQ(res, "keep");
    // The other way: an identifier to its extra code.
    CurrentSession().Nastr_1_703_789_970 = true;
    EXPECT_TRUE(TranslateExtendMatCode("M20", res));
    EXPECT_EQ(res, "123456789012345");
}

TEST_F(ServerHelpers, AnEmptyServerAnswerIsNoRow) {
    // The server answers True with an empty text when no row matches; an empty value reads
    // the same way.
    std::string answer = "x";
    // True means only that the query ran. A caller that wants to know whether a row was found must
    // look at the text too.
    EXPECT_TRUE(ServerSqlFields("SELECT ID AS Res FROM DBKart.ExtendMat WHERE E2 = :c",
                                {{"c", "none"}}, "Res", answer));
    EXPECT_EQ(answer, "");
    // One row has an empty ID and one a NULL ID, and 557 below has no row at all; all three must
    // read as not found. Analytic code 03 likewise exists with an empty name, while 04 does not
    // exist.
    FirmExec("INSERT INTO DBKart.ExtendMat (ID, E2) VALUES ('', '555'), (NULL, '556');"
             "INSERT INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text, MAN_TextGB) VALUES ('10', '03', "
             "'', '');");
    std::string res = "keep";
    EXPECT_FALSE(TranslateExtendMatCode("555", res));
    EXPECT_FALSE(TranslateExtendMatCode("556", res));
    EXPECT_FALSE(TranslateExtendMatCode("557", res));
    EXPECT_EQ(res, "keep");

    ui::TestDriver driver;
    testing::FakeCatalogLookup lookup;
    ui::Form form{nullptr, "F"};
    ui::Edit edit{&form, "E"};
    ui::Label name{&form, "L"};
    for (const char* code : {"03", "04"}) {
        // A leftover caption would show the name of another code, so a failed lookup has to clear
        // it; "old" makes that visible.
        name.SetCaption("old");
        edit.SetText(code);
        EXPECT_FALSE(PickAnalyticCode("10", edit, &name, false)) << code;
        EXPECT_EQ(name.Caption(), "") << code;
    }
}

TEST_F(ServerHelpers, DocumentNumberTaken) {
    FirmExec("CREATE TABLE DBKart.ProtReg (NumDoc TEXT, Sm TEXT);"
             "INSERT INTO DBKart.ProtReg VALUES ('15', '401');");
    // An empty last argument matches the number whatever its Sm is; a filled one must match the
    // row's Sm as well, so 402 does not find the document of 401.
    EXPECT_TRUE(DocNumberExists("ProtReg", "15", "DBKart", ""));
    EXPECT_TRUE(DocNumberExists("ProtReg", "15", "DBKart", "401"));
    EXPECT_FALSE(DocNumberExists("ProtReg", "15", "DBKart", "402"));
    EXPECT_FALSE(DocNumberExists("ProtReg", "16", "DBKart", ""));
}

TEST_F(ServerHelpers, KeyListOfAServerTable) {
    ui::StringList list;
    // An entry from before, to show that loading replaces the list instead of adding to it.
    list.Add("old");
    // With a text field each entry reads "key = text"; without one, as in the next call, it is the
    // bare key. The return value is the number of rows.
    EXPECT_EQ(LoadTableKeyList(list, "Klienty", "Id", "Text_Text", false, true), 2);
    EXPECT_EQ(list.Strings(), (std::vector<std::string>{"100 = Алфа", "200 = Бета"}));
    EXPECT_EQ(LoadTableKeyList(list, "Klienty", "Id", "", false, false), 2);
    EXPECT_EQ(list.Strings(), (std::vector<std::string>{"100", "200"}));
    // A missing table gives 0 and an emptied list without an exception, so the caller can't tell
    // it from an empty table.
    EXPECT_EQ(LoadTableKeyList(list, "NoSuchTable", "Id", "", false, false), 0);
    EXPECT_TRUE(list.Empty());
    // Text that is not a plain table name is treated differently from a missing table: it throws.
    EXPECT_THROW(LoadTableKeyList(list, "Klienty; DROP TABLE Klienty", "Id", "", false, false),
                 core::Error);
}

TEST_F(ServerHelpers, AnalyticTextsInTheLoginLanguage) {
    std::string res;
    // The name is reached in two steps: the MS row of account 304 names level 10 in MS_L1, and the
    // MA row 10 holds the text.
    GetAnalyticLevelName("304", 1, res);
    EXPECT_EQ(res, "Склад");
    // The suffix is the ending of the column to read, so the level name now comes from MA_TextGB.
    CurrentSession().LanguageSuffix = "_TextGB";
    GetAnalyticLevelName("304", 1, res);
    EXPECT_EQ(res, "Warehouse");
    GetAnalyticLevelName("9999", 1, res);
    EXPECT_EQ(res, "");
    // The suffix is still the English one, but the expected text is the MAN_Text value and not
    // "Central".
    GetAnalyticText("304", 1, "01", 0, "няма", res);
    EXPECT_EQ(res, "Централен");
    // Code 02 has no row, so the fallback text given by the caller comes back instead.
    GetAnalyticText("304", 1, "02", 0, "няма", res);
    EXPECT_EQ(res, "няма");
}

TEST_F(ServerHelpers, AnalyticCodeNameFromTheServer) {
    ui::TestDriver driver;
    testing::FakeCatalogLookup lookup;
    ui::Form form{nullptr, "F"};
    ui::Edit edit{&form, "E"};
    ui::Label name{&form, "L"};
    edit.SetText("01");
    // With the last argument false the typed code is only looked up, and the label receives its
    // name.
    EXPECT_TRUE(PickAnalyticCode("10", edit, &name, false));
    EXPECT_EQ(name.Caption(), "Централен");
    // The whole text, quotes included, is compared as one code. No such code exists, so the result
    // is false and the label is cleared.
    edit.SetText("0' OR '1'='1");
    EXPECT_FALSE(PickAnalyticCode("10", edit, &name, false));
    EXPECT_EQ(name.Caption(), "");
}

TEST_F(ServerHelpers, AnalyticCodeOfAnotherCatalogue) {
    // MA_Mas names the catalogue that holds this level's codes, so they don't come from the Man
    // table as those of level 10 do.
    FirmExec("INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES"
             " ('20', 'Клиенти', 2, 'Klienty');");
    dm_->KARTMAS = std::make_unique<data::MemTable>();
    auto& k = *dm_->KARTMAS;
    // The order of the definitions matters: AppendRecord below fills the fields by position, six
    // texts first and then four numbers.
    for (const char* f : {"NAME", "keyF", "TFields", "Text", "HelpCaps", "Alias"})
        k.AddFieldDef(f, data::FieldType::String, 60);
    for (const char* f : {"T1", "T2", "T3", "HWidth"})
        k.AddFieldDef(f, data::FieldType::Integer);
    k.CreateDataSet();
    k.AppendRecord({data::Value("KLIENTY"), data::Value("Id"), data::Value("Text_Text"),
                    data::Value("Клиенти"), data::Value("Код#80@Име#300"), data::Value("DBKart"),
                    data::Value(4), data::Value(801), data::Value(807), data::Value(420)});
    ui::TestDriver driver;
    testing::FakeCatalogLookup lookup;
    ui::Form form{nullptr, "F"};
    ui::Edit edit{&form, "E"};
    ui::Label name{&form, "L"};
    name.SetCaption("old");
    edit.SetText("1");
    // With the last argument false no list opens and the fake records no call, so the code counts
    // as not picked.
    EXPECT_FALSE(PickAnalyticCode("20", edit, &name, false)); // nothing picked
    EXPECT_TRUE(lookup.calls.empty());
    lookup.catalogRow = PickedRow{"100", "Алфа"};
    EXPECT_TRUE(PickAnalyticCode("20", edit, &name, true));
    // The picked key replaces the typed "1", which was already passed on as the start text of the
    // list.
    EXPECT_EQ(edit.Text(), "100");
    EXPECT_EQ(name.Caption(), ""); // the name stays empty
    EXPECT_EQ(lookup.lastPick.Alias, "DBKart");
    // The table name keeps the spelling of MA_Mas, although the describing row is stored under
    // KLIENTY.
    EXPECT_EQ(lookup.lastPick.Table, "Klienty");
    EXPECT_EQ(lookup.lastPick.KeyField, "Id");
    EXPECT_EQ(lookup.lastPick.TextField, "Text_Text");
    // The caption is put together from T3 and Text: 807, a full stop and "Клиенти".
    EXPECT_EQ(lookup.lastPick.Caption, "807. Клиенти");
    EXPECT_EQ(lookup.lastPick.Titles, "Код#80@Име#300");
    EXPECT_EQ(lookup.lastPick.Width, 420);
    EXPECT_EQ(lookup.lastPick.StartText, "1");
    // Without a row the fake acts as a list closed with nothing chosen, and the helper returns
    // false.
    lookup.catalogRow.reset();
    EXPECT_FALSE(PickAnalyticCode("20", edit, &name, true));
}

// The firm's card list, read as the main window reads it, describes the card files of the
// seeded analytic levels: F10 in such a level lists that card file with its own caption, key,
// name field, column titles and settings row.
TEST_F(ServerHelpers, TheCardListDescribesTheLevelsCardFiles) {
    std::unique_ptr<data::MemTable> list;
    // The pointer is checked as well as the result, because the next line uses the table.
    ASSERT_TRUE(ServerSqlTable("SELECT * FROM KARTMAS ORDER BY NAME", {}, 3, list) && list);
    list->SetIndexFieldNames("NAME");
    // Ownership passes to dm_, where the helper finds the table; the local pointer is null
    // afterwards.
    dm_->KARTMAS = std::move(list);
    const struct {
        const char* Mas;
        const char* Key;
        const char* Text;
        // L3 is also the number that opens the expected caption, for example 756 in "756.
        // Картотека - Складове".
        int L2, L3;
        const char* Caption;
        const char* Titles;
    } cases[] = {
        {"Skld", "Id", "Text_Text", 702, 756, "756. Картотека - Складове",
         "№ Склад#100@Наименование#500"},
        {"Mat", "Id", "Text_Text", 702, 755, "755. Картотека - материали и стоки",
         "Означение#150@Наименование#500"},
        {"Klienty", "Id", "Text_Text", 702, 777, "777. Картотека - Контрагенти",
         "№ Контрагент#100@Наименование#500"},
        {"Mol", "Id", "Text_Text", 702, 788, "788. Картотека - МОЛ", "Номер#80@Наименование#300"},
        {"BankSSm", "Id", "IBAN", 702, 790, "790. Картотека - Банкови сметки",
         "Номер#100@IBAN#300"},
        {"DA_Main", "INV_N", "Ime", 901, 773, "773. Картотека ДА",
         "Инвентарен номер#150@Наименование#500"},
        {"Zvena", "Id", "Text_Text", 330, 343, "343. Звена", "Звено №#80@Наименование#300"},
    };
    ui::TestDriver driver;
    testing::FakeCatalogLookup lookup;
    ui::Form form{nullptr, "F"};
    ui::Edit edit{&form, "E"};
    // Each case inserts a level of its own, 30 to 36 for the seven cases, so no Ma_Id repeats and
    // the seeded level 10 is left alone.
    int level = 30;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Mas);
        const std::string id = std::to_string(level++);
        FirmExec("INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES ('" + id +
                 "', 'Ниво', 2, '" + c.Mas + "');");
        // Some row must be picked or the helper would return false; its content does not matter,
        // since only the request is checked.
        lookup.catalogRow = PickedRow{"1", "Първи"};
        // The label is optional: a null pointer is passed here, and the pick still succeeds.
        ASSERT_TRUE(PickAnalyticCode(id, edit, nullptr, true));
        EXPECT_EQ(lookup.lastPick.Alias, "FBDATA");
        EXPECT_EQ(lookup.lastPick.Table, c.Mas);
        EXPECT_EQ(lookup.lastPick.KeyField, c.Key);
        EXPECT_EQ(lookup.lastPick.TextField, c.Text);
        EXPECT_EQ(lookup.lastPick.L1, 4);
        EXPECT_EQ(lookup.lastPick.L2, c.L2);
        EXPECT_EQ(lookup.lastPick.L3, c.L3);
        EXPECT_EQ(lookup.lastPick.Caption, c.Caption);
        EXPECT_EQ(lookup.lastPick.Titles, c.Titles);
    }
}

} // namespace server_helpers_test
} // namespace common
