// The generic table editor's buttons on both roads, on the firm as it is installed: a code list
// of menu 4/701 opened from the dispatcher on the migrations' column lists, a new code stored and
// taken as the last chosen code, a duplicate code, a too long value, a refused write, the
// cancel and delete buttons, and the server's refusal to delete a code that is used.
#include <gtest/gtest.h>

#include <string>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/TFormnom.h"
#include "appserver/DataWrites.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/TFormHelp.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/TestDriver.h"
#include "testing/BothModes.h"

namespace app {
namespace table_editor_buttons_test {

class TableEditorButtons : public testkit::BothModes {
protected:
    void SetUp() override {
        BothModes::SetUp();
        common::CurrentSession().LanguageSuffix = "_Text";
        RegisterBuiltFeatures();
    }
    std::string Stored(const std::string& sql) {
        const auto v = Server().OpenFirm()->Db().QueryValue(sql);
        return v.IsNull() ? "(null)" : v.AsString();
    }
    // The Shell cards' list of menu 4/701 from the dispatcher; the editor goes to `use`.
    void OpenShellCards(const std::function<void(TFormnom&)>& use) {
        driver_.OnModal("Formnom", [&](ui::Form& f) { use(static_cast<TFormnom&>(f)); });
        OpenFeature(4, 701, 798, "798. Картотека - карти Shell");
    }
    // Types the text into the cell of the grid's column as a user does.
    void Type(TFormnom& w, int column, const std::string& text) {
        w.NOMDBGrid.SetSelectedIndex(column);
        driver_.SetText(w.NOMDBGrid, text);
    }
    // A new row through "Нов", then "Изход".
    void AddAndLeave(TFormnom& w, const std::string& code, const std::string& text) {
        driver_.Click(w.btnNew);
        Type(w, 0, code);
        Type(w, 1, text);
        driver_.Click(w.BtnExit);
    }

    // The next message box is answered with OK.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }

    ui::TestDriver driver_;
};

TEST_P(TableEditorButtons, ANewCodeIsStoredOnExitAndBecomesTheLastChosenCode) {
    std::vector<std::string> titles;
    bool closed = false;
    OpenShellCards([&](TFormnom& w) {
        for (const auto& c : w.NOMDBGrid.ShownColumns())
            titles.push_back(c.FieldName + ":" + c.Title);
        EXPECT_EQ(w.btnNew.Caption(), "Нов");
        EXPECT_EQ(w.btnNew.Hint(), "Ново аналитично ниво");
        AddAndLeave(w, "07", "Карта за гориво");
        closed = w.ModalResult() == ui::mrOk;
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(titles, (std::vector<std::string>{"Id:Код", "Text_Text:Наименование"}));
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.Shell_Kart WHERE Id = '07'"), "Карта за гориво");
    EXPECT_EQ(common::CurrentSession().LastCardKey, "07");

    // The same code again: refused, the row stays in insert and the window open until the new
    // row is given up.
    OpenShellCards([&](TFormnom& w) {
        Ok();
        AddAndLeave(w, "07", "Друга карта");
        EXPECT_EQ(driver_.LastMessage(), "Дублиране на кода!");
        EXPECT_EQ(w.tbNom.State(), data::DataSetState::Insert);
        EXPECT_EQ(w.ModalResult(), 0);
        driver_.Click(w.btnCncl);
        driver_.Click(w.BtnExit);
        EXPECT_EQ(w.ModalResult(), ui::mrOk);
    });
    EXPECT_EQ(Stored("SELECT group_concat(Id || '=' || Text_Text) FROM DBKart.Shell_Kart"),
              "07=Карта за гориво");
}

// A code another workstation stored while the list was open: the server refuses it.
TEST_P(TableEditorButtons, ACodeStoredMeanwhileElsewhereIsRefusedByTheServer) {
    OpenShellCards([&](TFormnom& w) {
        Server().FirmExec("INSERT INTO DBKart.Shell_Kart (Id, Text_Text) VALUES ('08', 'Чужда');");
        Ok();
        AddAndLeave(w, "08", "Моя");
        EXPECT_EQ(driver_.LastMessage(), "Дублиране на кода!");
        EXPECT_EQ(w.tbNom.State(), data::DataSetState::Insert);
        driver_.Click(w.btnCncl);
        driver_.Click(w.BtnExit);
    });
    EXPECT_EQ(Stored("SELECT group_concat(Id || '=' || Text_Text) FROM DBKart.Shell_Kart"),
              "08=Чужда");
}

TEST_P(TableEditorButtons, AnEditedCodeMovedOntoAnotherIsRefusedAndNothingIsLost) {
    Server().FirmExec("INSERT INTO DBKart.Shell_Kart (Id, Text_Text) VALUES ('01', 'Първа'), "
                      "('02', 'Втора');");
    OpenShellCards([&](TFormnom& w) {
        w.tbNom.First();
        driver_.Click(w.btnEdit);
        Type(w, 0, "02");
        Ok();
        driver_.Click(w.btnRec);
        EXPECT_EQ(driver_.LastMessage(), "Дублиране на кода!");
        EXPECT_EQ(w.tbNom.State(), data::DataSetState::Edit);
        driver_.Click(w.btnCncl);
        driver_.Click(w.BtnExit);
    });
    EXPECT_EQ(Stored("SELECT group_concat(Id || '=' || Text_Text) FROM DBKart.Shell_Kart"),
              "01=Първа,02=Втора");
}

TEST_P(TableEditorButtons, ATooLongValueNamesItsColumnAndStaysInEdit) {
    OpenShellCards([&](TFormnom& w) {
        driver_.Click(w.btnNew);
        Type(w, 0, std::string(21, '7')); // the code takes 20 characters
        Type(w, 1, "Карта");
        Ok();
        driver_.Click(w.btnRec);
        EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност в колона Код!");
        EXPECT_EQ(w.tbNom.State(), data::DataSetState::Insert);
        Type(w, 0, "Ц" + std::string(19, '7')); // 20 characters, more bytes
        driver_.Click(w.BtnExit);
        EXPECT_EQ(w.ModalResult(), ui::mrOk);
    });
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.Shell_Kart WHERE Id = 'Ц" +
                     std::string(19, '7') + "'"),
              "Карта");
}

// The currency kinds' list of 4/701 keeps a number as its code.
TEST_P(TableEditorButtons, AValueOfTheWrongTypeNamesItsColumnAndStaysInEdit) {
    driver_.OnModal("Formnom", [&](ui::Form& f) {
        auto& w = static_cast<TFormnom&>(f);
        driver_.Click(w.btnNew);
        Ok();
        Type(w, 0, "седем");
        EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност в колона Код!");
        EXPECT_EQ(w.tbNom.State(), data::DataSetState::Insert);
        Type(w, 0, "7");
        Type(w, 1, "йени");
        driver_.Click(w.BtnExit);
        EXPECT_EQ(w.ModalResult(), ui::mrOk);
    });
    OpenFeature(4, 701, 711, "711. Вид валута");
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.Wid_Valuta WHERE Id = 7"), "йени");
    EXPECT_EQ(common::CurrentSession().LastCardKey, "7");
}

TEST_P(TableEditorButtons, CancelThenExitLeavesWithoutSaving) {
    OpenShellCards([&](TFormnom& w) {
        driver_.Click(w.btnNew);
        Type(w, 0, "09");
        driver_.Click(w.btnCncl);
        driver_.Click(w.BtnExit);
    });
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.Shell_Kart"), "0");
}

TEST_P(TableEditorButtons, DeleteCancelsThePendingEditThenAsks) {
    Server().FirmExec("INSERT INTO DBKart.Shell_Kart (Id, Text_Text) VALUES ('01', 'Първа'), "
                      "('02', 'Втора');");
    OpenShellCards([&](TFormnom& w) {
        ASSERT_TRUE(w.tbNom.Locate("Id", {data::Value("02")}));
        driver_.Click(w.btnEdit);
        Type(w, 1, "Променена");
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(w.btnDel);
        EXPECT_EQ(driver_.LastMessage(), "Сигурни ли сте, че желаете изтриване?");
        EXPECT_EQ(w.tbNom.State(), data::DataSetState::Browse);
        EXPECT_EQ(w.tbNom.FieldByName("Text_Text").AsString(), "Втора");
        driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
        driver_.Click(w.btnDel);
        driver_.Click(w.BtnExit);
    });
    EXPECT_EQ(Stored("SELECT group_concat(Id || '=' || Text_Text) FROM DBKart.Shell_Kart"),
              "01=Първа");
}

class TableEditorRefusals : public TableEditorButtons {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 4, 701, 798);"
                        "INSERT INTO DBKart.Shell_Kart (Id, Text_Text) VALUES ('01', 'Първа');");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(TableEditorRefusals, ARefusedWriteShowsTheServersReasonAndStaysInEdit) {
    OpenShellCards([&](TFormnom& w) {
        Server().FirmExec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 12;");
        driver_.Click(w.btnEdit);
        Type(w, 1, "Друга");
        Ok();
        driver_.Click(w.BtnExit);
        EXPECT_EQ(driver_.LastMessage(), "Нямате право на запис в таблица Shell_Kart");
        EXPECT_EQ(w.tbNom.State(), data::DataSetState::Edit);
        EXPECT_EQ(w.ModalResult(), 0);
        driver_.Click(w.btnCncl);
        driver_.Click(w.BtnExit);
    });
    EXPECT_EQ(Stored("SELECT Text_Text FROM DBKart.Shell_Kart WHERE Id = '01'"), "Първа");
}

// The pick list's "Картотека" opens the list's editor; the code added there is the one the
// pick list then stands on and returns.
// The user holds the list's right.
TEST_P(TableEditorRefusals, APickListThatOpenedTheEditorTakesTheNewCode) {
    InstallShellServices(); // the pick lists reach the dispatcher as in the program
    driver_.OnModal("FormHelp", [&](ui::Form& f) {
        auto& list = static_cast<common::TFormHelp&>(f);
        driver_.OnModal(
            "Formnom", [&](ui::Form& e) { AddAndLeave(static_cast<TFormnom&>(e), "07", "Карта"); });
        driver_.Click(list.KartBitBtn);
        driver_.Click(list.OkBtn);
    });
    std::string chosen;
    common::ShowHelpList("", "DBKart", "Shell_Kart", "Id", "Text_Text", "", "", "", 4, 701, 798,
                         "798. Картотека - карти Shell", "Код#80@Наименование#200", 320, chosen);
    EXPECT_EQ(chosen, "07");
}

// A code list whose owner guards its deletes: the editor's delete of a used code is refused
// in the editor's words, nothing deleted; the guard's own words stay for other tables.
TEST_P(TableEditorRefusals, DeletingAUsedCodeIsRefused) {
    server::TableWriteRights writes;
    const auto used = [](data::Session&, const std::vector<data::Value>&) {
        return std::string("Картата е в документи");
    };
    writes.GuardDeletes("DBKart", "Shell_Kart", used);
    writes.GuardDeletes("DBKart", "Klienty", used);
    data::MemTable change;
    change.AddFieldDef("Id", data::FieldType::String, 20);
    change.AddFieldDef("_Delete", data::FieldType::Boolean);
    change.CreateDataSet();
    change.AppendRecord({data::Value("01"), data::Value(true)});
    const auto firm = Server().OpenFirm();
    const auto apply = [&](const char* table) {
        try {
            appserver::ApplyRows(*firm, catalogs::ResolveCardTable(*firm, "DBKart", table), "Id",
                                 data::SaveDataSetToBytes(change), writes);
        } catch (const core::Error& e) {
            return std::string(e.what());
        }
        return std::string("(written)");
    };
    EXPECT_EQ(apply("Shell_Kart"), "Кодът се използва и не може да бъде изтрит!");
    EXPECT_EQ(apply("Klienty"), "Картата е в документи");
    EXPECT_EQ(Stored("SELECT count(*) FROM DBKart.Shell_Kart WHERE Id = '01'"), "1");
}

PELVA_BOTH_MODES(TableEditorButtons);
PELVA_BOTH_MODES(TableEditorRefusals);

} // namespace table_editor_buttons_test
} // namespace app
