// The generic table editor on both roads: its column lists, every list of the feature table on
// a fresh firm, row edits stored in the firm's tables, and the server's write right.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TFormnom.h"
#include "app/TableEditor.h"
#include "common/ClientSession.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/ui/TestDriver.h"
#include "server/TServerMethods1Client.h"
#include "testing/BothModes.h"

namespace app {

using namespace features;
namespace table_editor_test {

// Drives the list form from both ends: a handler given to the test driver edits rows while the
// form is open, and SQL run on the server's firm then shows what was stored. A handler must be
// registered before the call that opens the form, and it ends by setting the modal result. Lists
// open either by their feature numbers or directly by alias, table and mnemonic. The derived
// fixture swaps in a user with a single right, and both fixtures run in both modes.
class TableEditor : public testkit::BothModes {
protected:
    // The suffix is set after the base set-up and before a list opens, because the shown field
    // names depend on it: the column checks expect Text_Text.
    void SetUp() override {
        BothModes::SetUp();
        common::CurrentSession().LanguageSuffix = "_Text";
        RegisterBuiltFeatures();
    }
    // Reads through the server's firm instead of the editor's data set, so an edit that stayed in
    // the form would not show. NULL comes back as "(null)" to keep it apart from an empty string.
    std::string Stored(const std::string& sql) {
        const auto v = Server().OpenFirm()->Db().QueryValue(sql);
        return v.IsNull() ? "(null)" : v.AsString();
    }

    ui::TestDriver driver_;
};

TEST_P(TableEditor, ShowsTheListedColumnsInOrderAndSavesAnEdit) {
    // Column settings go by the mnemonic EmVidTransp, while the rows live in table EmVidTrans. The
    // row count of 2 checked below also relies on the fresh table being empty.
    Server().FirmExec("INSERT INTO DBKart.EmVidTrans (Id, Text_Text, Text_TextGB) VALUES ('1', "
                      "'Автомобилен', 'Road'), ('2', 'Железопътен', 'Rail');"
                      // A third column listed before the others by its num.
                      "INSERT INTO DBPelva.Cols VALUES ('EmVidTransp', 0, 'Text_TextGB', 0, 1);");
    std::vector<ui::DBGridColumn> shown;
    std::string caption;
    // Caption and columns are copied out of the form so that they can be checked after OpenFeature
    // returns.
    driver_.OnModal("Formnom", [&](ui::Form& f) {
        auto& editor = static_cast<TFormnom&>(f);
        caption = editor.Caption();
        shown = editor.NOMDBGrid.ShownColumns();
        EXPECT_EQ(editor.NOMDBGrid.RowCount(), 2);
        // The first row must be the one with Id '1', since the last check reads the new text under
        // that key.
        editor.tbNom.First();
        editor.tbNom.Edit();
        editor.tbNom.FieldByName("Text_Text").SetAsString("Автомобилен транспорт");
        editor.tbNom.Post();
        f.SetModalResult(ui::mrOk);
    });
    OpenFeature(4, 610, 601, "601. Видове транспорт");
    EXPECT_EQ(caption, "601. Видове транспорт");
    // Stops the test here on a wrong size, because the lines below index the vector.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].FieldName, "Text_TextGB");
    EXPECT_EQ(shown[1].FieldName, "Id");
    EXPECT_EQ(shown[1].Title, "Код");
    EXPECT_EQ(shown[2].FieldName, "Text_Text"); // the field name takes the language suffix
    EXPECT_EQ(shown[2].Title, "Наименование");
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.EmVidTrans WHERE Id = '1'"),
              "Автомобилен транспорт");
}

TEST_P(TableEditor, AnUnlistedMnemonicHasNoColumns) {
    EXPECT_TRUE(TableEditorColumns("Няма").empty());
    // Quotes in a mnemonic must count as part of the name. If they ended a string inside a query,
    // the OR condition would match every row and columns would come back.
    EXPECT_TRUE(TableEditorColumns("EmVidTransp\" OR 1=1 --").empty());
    EXPECT_TRUE(TableEditorColumns("EmVidTransp' OR '1'='1").empty());
    // Shows that the empty results above come from the names and not from a lookup that finds
    // nothing at all.
    EXPECT_FALSE(TableEditorColumns("EmVidTransp").empty());
}

// Opens every list the feature table names; each exists in a fresh firm, and its columns
// name fields of the table.
void OpenEveryList(ui::TestDriver& driver_) {
    int lists = 0;
    for (const FeatureRow& row : FeatureTable::Builtin().Rows()) {
        if (row.Target != "OpenTableEditor")
            continue;
        ++lists;
        const std::string triple = std::to_string(row.Menu1) + "/" + std::to_string(row.Menu2) +
                                   "/" + std::to_string(row.Feature);
        // The driver's messages pile up over the loop, so those from this index on belong to the
        // current list.
        const std::size_t messagesBefore = driver_.Messages().size();
        // Stays false when the form never appears, which turns a refused opening into a failure
        // with the driver's last message.
        bool opened = false;
        // Registered anew for each row, as it captures that row's own triple and opened.
        driver_.OnModal("Formnom", [&](ui::Form& f) {
            auto& editor = static_cast<TFormnom&>(f);
            opened = editor.tbNom.Active();
            const auto columns = editor.NOMDBGrid.ShownColumns();
            EXPECT_FALSE(columns.empty()) << triple;
            for (const auto& c : columns) {
                EXPECT_NE(editor.tbNom.FindField(c.FieldName), nullptr)
                    << triple << " " << c.FieldName;
                EXPECT_FALSE(c.Title.empty()) << triple << " " << c.FieldName;
            }
            f.SetModalResult(ui::mrOk);
        });
        OpenFeature(row.Menu1, row.Menu2, row.Feature, row.Text);
        EXPECT_TRUE(opened) << triple << ": " << driver_.LastMessage();
        for (std::size_t i = messagesBefore; i < driver_.Messages().size(); ++i)
            ADD_FAILURE() << triple << ": " << driver_.Messages()[i].Text;
    }
    // An exact count, so that a loop matching no rows cannot pass. It changes whenever a list is
    // added to or removed from the feature table.
    EXPECT_EQ(lists, 46);
}

TEST_P(TableEditor, EveryListOfTheFeatureTableOpensOnAFreshFirm) {
    OpenEveryList(driver_);
}

// A user who is not an administrator, holding the right of every feature.
TEST_P(TableEditor, EveryListOpensForTheHolderOfItsRight) {
    Server().AddUser(13, "Мария Иванова", "y5678", false);
    // The user has to exist before this login. From here on the lists open under user 13 instead
    // of the fixture's first login.
    Relogin({13, "y5678", appserver::kDemoFirmId});
    OpenEveryList(driver_);
}

struct RowEdit {
    int Menu1, Menu2, Feature;
    const char* Table; // as stored
    const char* Key;   // key field
    const char* Name;  // name field
    // NewKey's row stays and is renamed; OtherKey's row is deleted. Neither key may already be in
    // the fresh table.
    data::Value NewKey, OtherKey;
};

TEST_P(TableEditor, AddsEditsAndDeletesRowsOfTheStoredTable) {
    // One list is keyed by text and one by number, so the key's type is exercised in adding,
    // locating and deleting.
    const RowEdit cases[] = {
        {4, 610, 601, "DBKart.EmVidTrans", "Id", "Text_Text", data::Value("7"), data::Value("8")},
        {4, 701, 711, "DBKart.Wid_Valuta", "Id", "Text_Text", data::Value(7), data::Value(8)},
    };
    for (const RowEdit& c : cases) {
        const std::string where = std::string(" WHERE ") + c.Key + " = ";
        driver_.OnModal("Formnom", [&](ui::Form& f) {
            auto& rows = static_cast<TFormnom&>(f).tbNom;
            rows.Append();
            rows.FieldByName(c.Key).SetValue(c.NewKey);
            rows.FieldByName(c.Name).SetAsString("Нов ред");
            rows.Post();
            rows.Append();
            rows.FieldByName(c.Key).SetValue(c.OtherKey);
            rows.FieldByName(c.Name).SetAsString("За изтриване");
            rows.Post();
            // After the second Post the cursor is on the OtherKey row, so the edit needs this move
            // to reach the first one.
            ASSERT_TRUE(rows.Locate(c.Key, {c.NewKey}));
            rows.Edit();
            rows.FieldByName(c.Name).SetAsString("Променен ред");
            rows.Post();
            ASSERT_TRUE(rows.Locate(c.Key, {c.OtherKey}));
            rows.Delete();
            f.SetModalResult(ui::mrOk);
        });
        OpenFeature(c.Menu1, c.Menu2, c.Feature, "");
        // The driver is shared by both cases, so a message from the first would also fail the
        // second.
        EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
        // The key is quoted for both cases. For the numeric list this relies on SQLite turning '7'
        // into 7 when it compares with a column of integer affinity.
        EXPECT_EQ(Stored(std::string("SELECT ") + c.Name + " FROM " + c.Table + where + "'" +
                         c.NewKey.AsString() + "'"),
                  "Променен ред")
            << c.Table;
        EXPECT_EQ(Stored(std::string("SELECT count(*) FROM ") + c.Table + where + "'" +
                         c.OtherKey.AsString() + "'"),
                  "0")
            << c.Table;
    }
}

TEST_P(TableEditor, ChangingTheKeyMovesTheRow) {
    // The single row of the table, which the final check on the whole table depends on.
    Server().FirmExec("INSERT INTO DBKart.EmOpak (Id, Text_Text) VALUES ('A', 'Кашон');");
    driver_.OnModal("Formnom", [&](ui::Form& f) {
        auto& rows = static_cast<TFormnom&>(f).tbNom;
        rows.First();
        rows.Edit();
        rows.FieldByName("Id").SetAsString("B");
        rows.Post();
        f.SetModalResult(ui::mrOk);
    });
    OpenTableEditor("DBKart", "EmOpak", "EmOpak", "Опаковки");
    // Joins all rows into one string, so "B=Кашон" proves both halves of the move: a row left
    // under A would add a second entry, and an update searching by the new key would find nothing
    // and leave A.
    EXPECT_EQ(Stored("SELECT group_concat(Id || '=' || Text_Text) FROM DBKart.EmOpak"), "B=Кашон");
}

class TableEditorRights : public TableEditor {
protected:
    void Prepare(testkit::TestServer& server) override {
        // Not an administrator. The one right comes from the Prava row below: user 12, then 4,
        // 610, 601, the same numbers that OpenFeature takes for the transport list.
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec(
            "INSERT INTO DBPelva.Prava VALUES (12, 4, 610, 601);"
            "INSERT INTO DBKart.EmVidTrans (Id, Text_Text) VALUES ('1', 'Автомобилен');");
    }
    // Id and password must match those given to AddUser in Prepare.
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(TableEditorRights, TheRightOfTheFeatureThatOpensTheTableLetsTheUserWriteIt) {
    driver_.OnModal("Formnom", [&](ui::Form& f) {
        auto& rows = static_cast<TFormnom&>(f).tbNom;
        rows.First();
        rows.Edit();
        rows.FieldByName("Text_Text").SetAsString("Автомобилен транспорт");
        rows.Post();
        // The right taken away while the list is open: the next write is refused and kept
        // in the editor.
        Server().FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12;");
        // The form and its data set are still the ones opened with the right, so a refusal here
        // means the right is looked up at each write and not just at opening.
        rows.Edit();
        rows.FieldByName("Text_Text").SetAsString("Друго");
        try {
            rows.Post();
            ADD_FAILURE() << "the write was not refused";
        } catch (const core::Error& e) {
            EXPECT_EQ(std::string(e.what()), "Нямате право на запис в таблица EmVidTrans");
        }
        // A refused Post keeps the row in edit state with the typed text. Cancel then drops that
        // text before the form closes.
        EXPECT_EQ(rows.State(), data::DataSetState::Edit);
        rows.Cancel();
        f.SetModalResult(ui::mrOk);
    });
    OpenTableEditor("DBKart", "EmVidTrans", "EmVidTransp", "Видове транспорт");
    // The first edit remains and "Друго" never arrived.
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.EmVidTrans WHERE Id = '1'"),
              "Автомобилен транспорт");
}

TEST_P(TableEditorRights, AUserWithoutTheRightIsRefused) {
    // Another list, whose feature the user does not hold: the editor does not open.
    OpenTableEditor("FBDATA", "Wid_Valuta", "Wid_Valuta", "Вид валута");
    EXPECT_EQ(driver_.LastMessage(), "Таблицата Wid_Valuta не може да бъде отворена");

    // Nor does a direct write go through, on any of the editor's tables or others.
    data::MemTable change;
    // A change packet built by hand with one new record, Id 9, to call the server without the
    // form.
    change.AddFieldDef("Id", data::FieldType::LargeInt);
    change.AddFieldDef("Text_Text", data::FieldType::String, 40);
    change.CreateDataSet();
    change.AppendRecord({data::Value(9), data::Value("нова")});
    const data::Bytes bytes = data::SaveDataSetToBytes(change);
    for (const char* table : {"Wid_Valuta", "DDS_SDELKI", "GroupWord", "ForMOL"}) {
        // Fresh for each table, so the text of an earlier refusal cannot satisfy the check.
        std::string msg;
        EXPECT_FALSE(Ws().Proxy().KartApplyUpdates("FBDATA", table, "Id", bytes,
                                                   static_cast<std::int64_t>(bytes.size()), msg))
            << table;
        EXPECT_NE(msg.find("Нямате право на запис в таблица"), std::string::npos) << msg;
    }
    // A returned refusal is not enough: the record must also be absent from the stored table.
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.Wid_Valuta WHERE Id = 9"), "0");
}

// TEST_P bodies run only for instantiated suites, and the derived fixture is a suite of its own,
// so it needs its own line.
PELVA_BOTH_MODES(TableEditor);
PELVA_BOTH_MODES(TableEditorRights);

} // namespace table_editor_test
} // namespace app
