// The chart of accounts editor on both roads: a new account with its levels, their order, the
// refusals while editing, the server's guard on deleting an account in use, and the print rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "ledger/reports/registers/ChartReportRows.h"
#include "ledger/reports/registers/TForm804a.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace ledger {
namespace chart_of_accounts_window_test {

class ChartOfAccountsWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip) VALUES"
             " ('20', 'Контрагент', 1), ('30', 'Документ', 1), ('40', 'Обект', 1),"
             " ('50', 'Склад', 1), ('60', 'Служител', 1), ('70', 'Договор', 1);"
             "INSERT OR REPLACE INTO DBPelva.MV (MV_Id, MV_Text) VALUES ('1', 'Активна');");
        form_ = ui::MakeForm<TForm804a>();
    }
    void TearDown() override {
        form_.reset();
        FirmModes::TearDown();
    }
    TForm804a& F() { return *form_; }
    void PickLevel(const std::string& code) {
        std::vector<std::string> offered;
        testkit::AnswerPickList(driver_, "MA_Id", offered, data::Value(code));
        driver_.Click(F().btnAn);
    }
    ui::TreeNode* Node(const std::string& account) {
        ui::TreeNode* root = F().AccountTree.Top(0);
        for (int i = 0; i < root->Count(); ++i)
            if (root->Item(i)->Text().rfind(account + ". ", 0) == 0)
                return root->Item(i);
        return nullptr;
    }
    std::string Ms(const std::string& field, const std::string& account = "4533") {
        const data::Value v =
            Value("SELECT " + field + " FROM DBPelva.MS WHERE Ms_id = ?", {account});
        return v.IsNull() ? std::string("<none>") : v.AsString();
    }
    // A new account 4533 with the levels 20 and 30, saved.
    void NewAccount4533() {
        driver_.Click(F().sbnew);
        driver_.SetText(F().DBSm, "4533");
        driver_.SetText(F().Smtext, "ДДС за възстановяване");
        PickLevel("20");
        PickLevel("30");
        driver_.Click(F().btnRec);
    }
    void AnswerYes() { driver_.OnModal("DlgForm", driver_.PressButton("YesBtn")); }

    ui::Owned<TForm804a> form_;
};

TEST_P(ChartOfAccountsWindow, NewAccountKeepsItsLevelsInListOrder) {
    ASSERT_EQ(F().AccountTree.TopCount(), 1);
    EXPECT_EQ(F().AccountTree.Top(0)->Text(), "Индивидуален сметкоплан");
    EXPECT_TRUE(F().AccountTree.Top(0)->Expanded());
    NewAccount4533();
    EXPECT_FALSE(F().AccP.Visible()) << driver_.LastMessage();
    EXPECT_EQ(Ms("MS_L1"), "20");
    EXPECT_EQ(Ms("MS_L2"), "30");
    for (const char* f : {"MS_L3", "MS_L4", "MS_L5"})
        EXPECT_EQ(Ms(f), "0") << f;
    EXPECT_EQ(Ms("MS_Levels"), "2");
    EXPECT_EQ(Ms("MS_PLUS3"), "0");
    ui::TreeNode* node = Node("4533");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Text(), "4533. ДДС за възстановяване");
    ASSERT_EQ(node->Count(), 2);
    EXPECT_EQ(node->Item(0)->Text(), "Контрагент");
    EXPECT_EQ(F().NodeHint(node), "Сметка №4533. ДДС за възстановяване\nБрой аналитични нива: 2");
    EXPECT_EQ(F().NodeHint(node->Item(1)), "Аналитично ниво: Документ");

    // Changed through a level node: 30 moved up serves level 1.
    F().AccountTree.SetSelected(node->Item(1));
    driver_.Click(F().BitBtn1);
    ASSERT_TRUE(F().AccP.Visible());
    EXPECT_EQ(Node("4533"), nullptr); // out of the tree while edited
    EXPECT_EQ(F().Niva, 2);
    F().lBoxAN.UserSelect(1);
    driver_.Click(F().BitBtn3);
    driver_.Click(F().btnRec);
    EXPECT_EQ(Ms("MS_L1"), "30");
    EXPECT_EQ(Ms("MS_L2"), "20");
    EXPECT_NE(Node("4533"), nullptr);
}

TEST_P(ChartOfAccountsWindow, RefusalsWhileEditingWriteNothing) {
    driver_.Click(F().sbnew);
    for (auto* b : {&F().sbnew, &F().BitBtn1, &F().btnDel, &F().btnRep, &F().BitBtn2}) {
        driver_.Click(*b);
        EXPECT_EQ(driver_.LastMessage(), "Направете запис или отказ!") << b->Name();
    }
    driver_.Click(F().btnRec);
    EXPECT_EQ(driver_.LastMessage(), "Не е въведена сметка!");
    driver_.SetText(F().DBSm, "411");
    F().DBSmExit();
    EXPECT_EQ(driver_.LastMessage(), "Съществуваща сметка!");
    EXPECT_EQ(F().DBSm.Text(), "");
    driver_.SetText(F().DBSm, "4533");
    for (const char* code : {"20", "30", "40", "50", "60"})
        PickLevel(code);
    PickLevel("70");
    EXPECT_EQ(driver_.LastMessage(), "Максималният брой аналитични нива е 5!");
    EXPECT_EQ(F().lBoxAN.Items().Count(), 5);
    // A debit settlement account must be of the debit type.
    driver_.Select(F().DBLookupComboBox2, 1); // "Кредитна"
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Select(F().RG_Razchet, 1);
    EXPECT_EQ(driver_.LastMessage(), "Некоректна комбинация - Тип сметка и разчет!");
    EXPECT_TRUE(F().AccP.Visible());
    EXPECT_EQ(F().RG_Razchet.ItemIndex(), 0); // the row's edit is cancelled
    EXPECT_EQ(Ms("Ms_id"), "<none>");
    driver_.Click(F().btnEsc);
    EXPECT_FALSE(F().AccP.Visible());
    EXPECT_EQ(Ms("Ms_id"), "<none>");
}

TEST_P(ChartOfAccountsWindow, DeletesOnlyAnAccountNothingUses) {
    NewAccount4533();
    F().AccountTree.SetSelected(Node("4533"));
    AnswerYes();
    driver_.Click(F().btnDel);
    EXPECT_EQ(Ms("Ms_id"), "<none>");
    EXPECT_EQ(Node("4533"), nullptr);

    Exec("INSERT INTO DbSysA.S_MST_A (Smetka, Godina, Mesec, \"No\", NED, NDoc, SAR1, SAR2, SARN,"
         " NStat, SumDt) VALUES ('411', 2012, 3, 1, 888, '15', 1, 1, 1, 1, 10)");
    F().AccountTree.SetSelected(Node("411"));
    AnswerYes();
    driver_.Click(F().btnDel);
    EXPECT_EQ(driver_.LastMessage(),
              "Сметката се използва и не може да бъде изтрита: счетоводни записвания на "
              "документ 15");
    EXPECT_EQ(Ms("Ms_id", "411"), "411");
    EXPECT_NE(Node("411"), nullptr);
}

TEST_P(ChartOfAccountsWindow, ServerNamesEachPlaceThatUsesTheAccount) {
    Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('3041', 'Материали А'),"
         " ('4534', 'Друг'), ('4535', 'Трети');"
         "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka) VALUES (2009, '4534');"
         "INSERT INTO DBKont.ForGroup30 (Smetka, Kind) VALUES ('3041', 'S');"
         "DELETE FROM DBSys.ParamAcc;"
         "INSERT INTO DBSys.ParamAcc (No, Sm) VALUES (7, '4535');");
    form_.reset();
    form_ = ui::MakeForm<TForm804a>();
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"4534", "обороти за година 2009"},
        {"304", "описание на сметка 304"}, // the seed's goods account
        {"4535", "параметрична сметка № 7"},
    };
    for (const auto& [account, place] : cases) {
        ASSERT_NE(Node(account), nullptr) << account;
        F().AccountTree.SetSelected(Node(account));
        AnswerYes();
        driver_.Click(F().btnDel);
        EXPECT_EQ(driver_.LastMessage(),
                  "Сметката се използва и не може да бъде изтрита: " + place);
        EXPECT_EQ(Ms("Ms_id", account), account);
    }
}

TEST_P(ChartOfAccountsWindow, DetailedAndShortPrintRows) {
    NewAccount4533();
    const auto rows = ChartReportRows(2);
    std::vector<std::vector<std::string>> mine;
    bool in = false;
    for (const auto& r : rows) {
        if (r.Text == "Сметка")
            in = r.Zip == "4533";
        if (in)
            mine.push_back({r.Text, r.Zip, r.Text_Text});
    }
    const std::vector<std::vector<std::string>> expected = {
        {"Сметка", "4533", "ДДС за възстановяване"},
        {"Вид", "0", ""},
        {"Брой ан. нива", "2", ""},
        {"   Ан. ниво 1", "20", "Контрагент"},
        {"   Ан. ниво 2", "30", "Документ"},
        {"Код година", "0", "Не прехвърля информация"},
        {"Код количество", "", "Не се наблюдава"},
        {"", "", ""},
    };
    EXPECT_EQ(mine, expected);
    const auto shortRows = ChartReportRows(1);
    const int accounts = Value("SELECT count(*) FROM DBPelva.MS").AsInteger();
    ASSERT_EQ(static_cast<int>(shortRows.size()), accounts);
    for (const auto& r : shortRows)
        EXPECT_EQ(r.Text, "Сметка");
}

PELVA_BOTH_MODES(ChartOfAccountsWindow);

// A clerk without the right of the chart.
class ChartOfAccountsWithoutRight : public ChartOfAccountsWindow {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava VALUES (12, 3, 308, 833);");
    }
    testkit::Login WhoLogsIn() const override { return {12, "x1234", appserver::kDemoFirmId}; }
};

TEST_P(ChartOfAccountsWithoutRight, ServerRefusesTheDelete) {
    Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('4533', 'Нова')");
    data::MemTable change;
    change.AddFieldDef("Ms_id", data::FieldType::String, 20);
    change.AddFieldDef("_Delete", data::FieldType::Boolean);
    change.CreateDataSet();
    change.AppendRecord({std::string("4533"), true});
    const data::Bytes bytes = data::SaveDataSetToBytes(change);
    std::string msg;
    EXPECT_FALSE(Ws().Proxy().KartApplyUpdates("FBDATA", "MS", "Ms_id", bytes,
                                               static_cast<std::int64_t>(bytes.size()), msg));
    EXPECT_FALSE(msg.empty());
    EXPECT_EQ(Ms("Ms_id"), "4533");
    // The window shows the refusal of the chart's read and lists nothing.
    EXPECT_EQ(F().AccountTree.Top(0)->Count(), 0);
}

PELVA_BOTH_MODES(ChartOfAccountsWithoutRight);

} // namespace chart_of_accounts_window_test
} // namespace ledger
