// The statement definition editors on both roads: the conversions of older tables, the memo
// checks and values, OK applying the lines, the change of the current table, the annex kinds,
// the writes an editor's right allows, and the ratio formulas.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/reports/postings/TfmS13.h"
#include "ledger/reports/statements/StatementDefinitionForms.h"
#include "platform/ui/InputBox.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace statement_definition_editors_test {

class DefinitionEditors : public testkit::FirmModes {
protected:
    void SetUp() override { FirmModes::SetUp(); }
    // The next message box is answered with OK.
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void Answer(const std::string& text) {
        driver_.OnModal("TInputForm", [this, text](ui::Form& f) {
            auto& box = dynamic_cast<ui::TInputForm&>(f);
            box.Value.SetText(text);
            driver_.Click(box.OKBtn);
        });
    }
    // An older balance table: no RowId, no language fields.
    void MakeOldBalance() {
        Exec("CREATE TABLE DBSys.BalOld (ARazd VARCHAR(200), AId VARCHAR(20), AInSum VARCHAR(60),"
             " AOtchSt VARCHAR(250), PRazd VARCHAR(200), PId VARCHAR(20), PInSum VARCHAR(60),"
             " POtchSt VARCHAR(250));"
             "INSERT INTO DBSys.BalOld (ARazd, AOtchSt, PRazd) VALUES ('Машини', '204', 'Капитал'),"
             " ('Стоки', '304', 'Печалба'), ('Каса', '501', '');");
        common::SetNastr(4, 802, 700, 16, "BalOld");
    }
    std::vector<std::string> Column(const std::string& sql) {
        auto db = Server().OpenFirm();
        std::vector<std::string> out;
        auto st = db->Db().Prepare(sql);
        while (st.Step())
            out.push_back(st.ColumnValue(0).AsString());
        return out;
    }
    bool Shown(const std::string& text) const {
        for (const auto& m : driver_.Messages())
            if (m.Text.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_P(DefinitionEditors, BalanceTableWithoutRowIdIsConvertedOnceAndThenToTheNewLayout) {
    MakeOldBalance();
    {
        auto f = ui::MakeForm<TBuildBalansForm>();
        f->FormShow();
        EXPECT_EQ(f->TBNameL.Caption(), "Текуща настройка: BalOld");
        ASSERT_EQ(f->Table1.RecordCount(), 3) << driver_.LastMessage();
        EXPECT_EQ(Column("SELECT RowId || ':' || ARazd FROM DBSys.BalOld ORDER BY RowId"),
                  (std::vector<std::string>{"1:Машини", "2:Стоки", "3:Каса"}));
        Ok();
        driver_.Click(f->EngBtn);
        EXPECT_EQ(driver_.LastMessage(), "Конвертирайте настойката! ");
    }
    // The next opening finds RowId and converts nothing.
    Exec("UPDATE DBSys.BalOld SET RowId = 7 WHERE RowId = 3");
    auto f = ui::MakeForm<TBuildBalansForm>();
    f->FormShow();
    EXPECT_EQ(Column("SELECT RowId FROM DBSys.BalOld ORDER BY RowId"),
              (std::vector<std::string>{"1", "2", "7"}));
    Ok();
    driver_.Click(f->ConvBtn);
    EXPECT_EQ(driver_.LastMessage(), "Конвертирането завърши успешно!");
    EXPECT_EQ(Column("SELECT RowId || ':' || ARazd || ':' || AOtchSt || ':' ||"
                     " COALESCE(AEngRazd, '-') FROM DBSys.BalOld ORDER BY RowId"),
              (std::vector<std::string>{"1:Машини:204:-", "2:Стоки:304:-", "3:Каса:501:-"}));
    ASSERT_EQ(f->Table1.RecordCount(), 3);
    driver_.Click(f->EngBtn);
    EXPECT_EQ(f->ARazdDBM.Text(), "");
    Ok();
    driver_.Click(f->ConvBtn);
    EXPECT_EQ(driver_.LastMessage(), "Не се налага конвертиране!");
    // The text memo follows the language.
    f->Table1.First();
    driver_.SetText(f->ARazdDBM, "Machinery");
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(Column("SELECT ARazd || ':' || AEngRazd FROM DBSys.BalOld WHERE RowId = 1"),
              std::vector<std::string>{"Машини:Machinery"});
}

TEST_P(DefinitionEditors, MemoChecksEachItemAndShowsItsValue) {
    Exec("INSERT INTO DBSys.balansF (RowId, ARazd, AOtchSt) VALUES (1, 'Машини', '204')");
    auto f = ui::MakeForm<TBuildBalansForm>();
    f->FormShow();
    driver_.SetText(f->AOtchStDBM, "401,4O2");
    Ok();
    f->AOtchStDBMExit();
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.LastMessage().rfind("Грешка във 2 елемент на поле 'АКТИВ - отчетна "
                                          "стойност':\n\r",
                                          0),
              0u)
        << driver_.LastMessage();
    EXPECT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(f->AOtchStDBM.Text(), "401,4O2");
    driver_.SetText(f->AOtchStDBM, "401");
    Ok();
    f->AOtchStDBMDblClick();
    EXPECT_EQ(driver_.LastMessage().rfind("Стойността на '401' e ", 0), 0u)
        << driver_.LastMessage();
    // Nothing reaches the table before OK.
    EXPECT_EQ(Column("SELECT AOtchSt FROM DBSys.balansF"), std::vector<std::string>{"204"});
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(Column("SELECT AOtchSt FROM DBSys.balansF"), std::vector<std::string>{"401"});
}

TEST_P(DefinitionEditors, OkWritesNewAndDeletedLinesAtOnce) {
    Exec("INSERT INTO DBSys.OtchF (RowId, RIme, RTekG) VALUES (1, 'Разходи', '601'),"
         " (2, 'Други', '609')");
    auto f = ui::MakeForm<TBuildOtchetForm>();
    f->FormShow();
    ASSERT_EQ(f->Table1.RecordCount(), 2);
    f->Table1.First();
    f->Table1.Delete();
    f->Table1.Append();
    f->Table1.FieldByName("RIme").SetAsString("Лихви");
    f->Table1.FieldByName("RTekG").SetAsString("621");
    f->Table1.Post();
    EXPECT_EQ(Column("SELECT RowId FROM DBSys.OtchF ORDER BY RowId"),
              (std::vector<std::string>{"1", "2"}));
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(Column("SELECT RowId || ':' || RIme FROM DBSys.OtchF ORDER BY RowId"),
              (std::vector<std::string>{"2:Други", "3:Лихви"}));
}

TEST_P(DefinitionEditors, ChangingTheIncomeTableStoresItAndKeepsTheOpenTable) {
    Exec("INSERT INTO DBSys.OtchF (RowId, RIme) VALUES (1, 'Разходи')");
    auto f = ui::MakeForm<TBuildOtchetForm>();
    f->FormShow();
    Answer("OtchF2012");
    Ok();
    driver_.Click(f->ChTbB);
    EXPECT_EQ(common::GetNastr(4, 802, 700, 17), "OtchF2012");
    EXPECT_EQ(driver_.LastMessage(), "Промяната е извършена успешно!");
    EXPECT_EQ(f->TBNameL.Caption(), "Текуща настройка: OtchF2012");
    EXPECT_EQ(f->Table1.TableName(), "OtchF");
    EXPECT_EQ(f->Table1.RecordCount(), 1);
}

TEST_P(DefinitionEditors, MissingTablesAndIndexesAreReportedByName) {
    common::SetNastr(4, 802, 700, 17, "Nowhere");
    {
        auto f = ui::MakeForm<TBuildOtchetForm>();
        Ok();
        f->FormShow();
        EXPECT_EQ(driver_.LastMessage(), "Грешка при опит за достъп до таблицата Nowhere");
        EXPECT_FALSE(f->Table1.Active());
    }
    Exec("CREATE TABLE DBSys.OtchK (Nom INTEGER NOT NULL PRIMARY KEY, RIme VARCHAR(200),"
         " RTekG VARCHAR(250), PIme VARCHAR(200), PTekG VARCHAR(250));"
         "INSERT INTO DBSys.OtchK (Nom, RIme) VALUES (1, 'Разходи')");
    common::SetNastr(4, 802, 700, 17, "OtchK");
    auto f = ui::MakeForm<TBuildOtchetForm>();
    Ok();
    f->FormShow();
    EXPECT_EQ(driver_.LastMessage(), "Внимание в текущата насройка(OtchK) липсва индекс!!!");
    EXPECT_EQ(f->Table1.RecordCount(), 1);
}

TEST_P(DefinitionEditors, ConversionRefusesBadNamesAndLeavesTablesAsTheyWere) {
    std::string msg;
    auto& server = common::ConnectedServer();
    EXPECT_FALSE(server.ConvertStatementTable("balansF; DROP TABLE x", 1, msg));
    EXPECT_FALSE(server.ConvertStatementTable("Nowhere", 1, msg));
    EXPECT_EQ(msg, "Грешка при опит за достъп до таблицата Nowhere");
    EXPECT_FALSE(server.ConvertStatementTable("balansF", 5, msg));
    Exec("INSERT INTO DBSys.balansF (RowId, ARazd) VALUES (4, 'Машини')");
    EXPECT_TRUE(server.ConvertStatementTable("balansF", 1, msg));
    EXPECT_EQ(msg, "Не се налага конвертиране!");
    EXPECT_TRUE(server.ConvertStatementTable("balansF", 0, msg));
    EXPECT_EQ(Column("SELECT RowId FROM DBSys.balansF"), std::vector<std::string>{"4"});
}

TEST_P(DefinitionEditors, AnnexEditorKeepsToItsKind) {
    Exec("INSERT INTO DBSys.OtchDA (RowId, VidSp, Pok, P1) VALUES (1, 1, 'Земи', '201'),"
         " (2, 5, 'Лихви', '621'), (3, 11, 'Провизии', '491')");
    auto f = ui::MakeForm<TBuildOtchetLihForm>();
    f->SwitchFilterOn();
    f->FormShow();
    ASSERT_EQ(f->Table1.RecordCount(), 1);
    EXPECT_EQ(f->PokDBM.Text(), "Лихви");
    f->Table1.Append();
    f->Table1.FieldByName("Pok").SetAsString("Получени лихви");
    f->Table1.Post();
    EXPECT_EQ(f->Table1.RecordCount(), 2);
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(Column("SELECT RowId || ':' || VidSp || ':' || Pok || ':' || COALESCE(P1, '')"
                     " FROM DBSys.OtchDA ORDER BY RowId"),
              (std::vector<std::string>{"1:1:Земи:201", "2:5:Лихви:621", "3:11:Провизии:491",
                                        "4:5:Получени лихви:"}));

    auto w = ui::MakeForm<TBuildOtchetWZPForm>();
    w->SwitchFilterOn();
    w->FormShow();
    EXPECT_EQ(w->Table1.RecordCount(), 0);
    driver_.Select(w->PageControl1, 2);
    EXPECT_EQ(w->VidSp, 11);
    ASSERT_EQ(w->Table1.RecordCount(), 1);
    EXPECT_EQ(w->PokDBM.Text(), "Провизии");
    // A line typed into the memos of an empty page.
    driver_.Select(w->PageControl1, 1);
    ASSERT_EQ(w->Table1.RecordCount(), 0);
    driver_.SetText(w->PokDBM, "Задължения");
    driver_.SetText(w->P1DBM, "401");
    driver_.SetText(w->PokDBM, "Задължения към доставчици");
    driver_.Click(w->BitBtn2);
    EXPECT_EQ(Column("SELECT VidSp || ':' || Pok || ':' || P1 FROM DBSys.OtchDA WHERE RowId = 5"),
              std::vector<std::string>{"10:Задължения към доставчици:401"});
}

TEST_P(DefinitionEditors, RefusedWriteKeepsTheEditorOpenWithItsLines) {
    Exec("INSERT INTO DBSys.balansF (RowId, ARazd, AOtchSt) VALUES (1, 'Машини', '204')");
    auto f = ui::MakeForm<TBuildBalansForm>();
    f->FormShow();
    driver_.SetText(f->AOtchStDBM, "205");
    Exec("DROP TABLE DBSys.balansF");
    Ok();
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(driver_.LastMessage(), "Грешка при запис! (POST ERROR) ");
    EXPECT_TRUE(f->Table1.Active());
    EXPECT_EQ(f->AOtchStDBM.Text(), "205");
}

TEST_P(DefinitionEditors, GridShowsTheLinesThatFitItsHeight) {
    auto balance = ui::MakeForm<TBuildBalansForm>();
    auto flow = ui::MakeForm<TBuildOtchetPP_NewFrm>();
    for (ui::Form* f : {static_cast<ui::Form*>(balance.get()), static_cast<ui::Form*>(flow.get())})
        f->SetBounds(0, 0, 1000, 620);
    balance->OnResize(*balance);
    flow->OnResize(*flow);
    // 416 pixels of grid: 74 a line, 105 in the cash flow.
    EXPECT_EQ(balance->RowsShown(), 5);
    EXPECT_EQ(flow->RowsShown(), 3);
    EXPECT_EQ(balance->ConvBtn.Left() + balance->ConvBtn.Width(), 1000 - 12);
}

TEST_P(DefinitionEditors, EachEditorStoresItsOwnSetting) {
    auto flow = ui::MakeForm<TBuildOtchetPP_NewFrm>();
    flow->FormShow();
    Answer("OtchPP2013");
    Ok();
    driver_.Click(flow->ChTbB);
    EXPECT_EQ(common::GetNastr(4, 802, 822, 1), "OtchPP2013");
    EXPECT_EQ(flow->TBNameL.Caption(), "Текуща настройка: OtchPP2013");

    auto older = ui::MakeForm<TBuildOtchetPPForm>();
    older->FormShow();
    Answer("OtchPP2000");
    Ok();
    driver_.Click(older->ChTbB);
    EXPECT_EQ(common::GetNastr(4, 802, 700, 18), "OtchPP2000");

    // The results form takes its kind from the menu: 7 stores under 3077.
    auto results = ui::MakeForm<TBuildOtchetFrForm>();
    results->VidSp = 7;
    results->SwitchFilterOn();
    results->FormShow();
    Answer("OtchFR7");
    Ok();
    driver_.Click(results->ChTbB);
    EXPECT_EQ(common::GetNastr(4, 307, 3077, 1), "OtchFR7");
    EXPECT_EQ(common::GetNastr(4, 307, 3076, 1), "OtchDA");
}

// A user with the balance editor's right only.
class BalanceClerk : public DefinitionEditors {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(4, "Мария Иванова", "x1234", false, {appserver::kDemoFirmId}, false);
        server.FirmExec("INSERT INTO DBPelva.Prava (Spotr_Id, Spotr_L1, Spotr_L2, Spotr_L3)"
                        " VALUES (4, 4, 802, 819)");
    }
    testkit::Login WhoLogsIn() const override { return {4, "x1234"}; }
};

TEST_P(BalanceClerk, WritesTheBalanceDefinitionsOnly) {
    Exec("INSERT INTO DBSys.balansF (RowId, ARazd) VALUES (1, 'Машини');"
         "INSERT INTO DBSys.OtchF (RowId, RIme) VALUES (1, 'Разходи')");
    auto f = ui::MakeForm<TBuildBalansForm>();
    f->FormShow();
    ASSERT_EQ(f->Table1.RecordCount(), 1) << driver_.LastMessage();
    driver_.SetText(f->AOtchStDBM, "204");
    driver_.Click(f->BitBtn2);
    EXPECT_EQ(Column("SELECT AOtchSt FROM DBSys.balansF"), std::vector<std::string>{"204"});

    auto g = ui::MakeForm<TBuildOtchetForm>();
    Ok();
    g->FormShow();
    EXPECT_EQ(driver_.LastMessage(), "Грешка при опит за достъп до таблицата OtchF");
    std::string msg, dsp;
    EXPECT_FALSE(common::ConnectedServer().ConvertStatementTable("OtchF", 2, msg));
    EXPECT_FALSE(common::ConnectedServer().GetTableOverDSP("DBSys", "SKor", dsp));
}

TEST_P(DefinitionEditors, RatioFormulasKeepTheirGroupsAndStoreAllLines) {
    std::string twenty;
    for (int i = 1; i <= 20; ++i)
        twenty += (i > 1 ? "\r\n" : "") + std::to_string(700 + i);
    common::SetNastrLocalTable(4, 802, 865, 1, twenty);
    auto f = ui::MakeForm<TfmS13>();
    f->FormShow();
    EXPECT_EQ(f->F(20).Text(), "720");
    for (int n = 21; n <= 38; ++n)
        EXPECT_EQ(f->F(n).Text(), "") << n;
    driver_.SetText(f->F(26), "703");
    for (int n : {27, 30, 32})
        EXPECT_EQ(f->F(n).Text(), "703") << n;
    driver_.SetText(f->F(10), "60");
    EXPECT_EQ(f->F(11).Text(), "60");
    driver_.SetText(f->F(3), "123");
    for (int n : {1, 5, 7})
        EXPECT_EQ(f->F(n).Text(), "123") << n;
    driver_.SetText(f->F(28), "30");
    for (int n : {25, 29})
        EXPECT_EQ(f->F(n).Text(), "30") << n;
    driver_.Click(f->BitBtn1);
    const auto lines = RatioFormulaLines(common::GetNastrLocal(4, 802, 865, 1));
    const std::string stored = common::GetNastrLocal(4, 802, 865, 1);
    EXPECT_EQ(std::count(stored.begin(), stored.end(), '\n'), 37);
    EXPECT_EQ(lines[25], "703");
    EXPECT_EQ(lines[37], "");
}

PELVA_BOTH_MODES(DefinitionEditors);
PELVA_BOTH_MODES(BalanceClerk);

} // namespace statement_definition_editors_test
} // namespace ledger
