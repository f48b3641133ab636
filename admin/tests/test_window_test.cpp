// The test window on both roads: opened for an administrator only; the rows loaded from the
// server, the local SQL over them that reads and never writes, the account expression, the
// purge handed to the main window's command and the price-list question that does nothing more.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "admin/TTestForm.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"

namespace admin {
namespace test_window_test {

class TestWindow : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Иван Петров", "x1234", false);
    }
    TTestForm* Open(int& purges) {
        ShowTestForm([&purges] { ++purges; });
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* f = dynamic_cast<TTestForm*>(ui::App().Components(i)); f && f->Visible())
                return f;
        return nullptr;
    }
    void AnswerOk() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    int Count(const std::string& sql) { return static_cast<int>(Number(sql)); }
    void Type(const std::string& text) {
        driver_.OnModal("InputForm", [this, text](ui::Form& box) {
            driver_.SetText(*box.FindControl("Value"), text);
            driver_.Click(*box.FindControl("OKBtn"));
        });
    }
};

TEST_P(TestWindow, LoadsRowsAndQueriesThemWithoutWriting) {
    int purges = 0;
    TTestForm* f = Open(purges);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), "TestForm");
    EXPECT_EQ(f->Edit1.Text(), "BalansN");
    const int stored = Count("SELECT COUNT(*) FROM DbSysD.S_Mst_D");
    AnswerOk();
    driver_.Click(f->BtnRemoteProgress);
    EXPECT_EQ(driver_.LastMessage().rfind("RecordCount:" + std::to_string(stored) + " - ", 0), 0u)
        << driver_.LastMessage();
    EXPECT_TRUE(f->Mem.Active());
    EXPECT_EQ(f->Mem.RecordCount(), stored);

    f->Memo1.SetText("SELECT COUNT(*) AS N FROM Mem");
    driver_.Click(f->BtnLocalSql);
    ASSERT_EQ(f->Mem.RecordCount(), 1);
    EXPECT_EQ(f->Mem.FieldByName("N").AsInteger(), stored);
    // a write or a second statement is refused and the grid keeps its rows
    for (const char* sql :
         {"DELETE FROM Mem", "SELECT 1; ATTACH 'x.db' AS x", "ATTACH DATABASE 'x.db' AS x"}) {
        f->Memo1.SetText(sql);
        AnswerOk();
        driver_.Click(f->BtnLocalSql);
        EXPECT_EQ(driver_.LastMessage(),
                  "В полето за SQL се допуска само една заявка SELECT над таблицата Mem!")
            << sql;
        EXPECT_EQ(f->Mem.RecordCount(), 1);
    }
    f->Memo1.SetText("SELECT nothing FROM Mem");
    AnswerOk();
    driver_.Click(f->BtnLocalSql);
    EXPECT_EQ(driver_.LastMessage(),
              "Заявката не може да бъде изпълнена: проверете текста ѝ в полето за SQL.");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM DbSysD.S_Mst_D"), stored);
}

TEST_P(TestWindow, ShowsTheExpressionOnlineAndHandsThePurgeOn) {
    int purges = 0;
    TTestForm* f = Open(purges);
    ASSERT_NE(f, nullptr);
    AnswerOk();
    driver_.Click(f->BtnCalcS);
    EXPECT_EQ(driver_.LastMessage().rfind("Online:", 0), 0u) << driver_.LastMessage();
    driver_.Click(f->Button3);
    EXPECT_EQ(purges, 1);
    int exports = 0;
    f->EInvoices = [&exports] { ++exports; };
    driver_.Click(f->BtnEInvoice);
    EXPECT_EQ(exports, 1);
    const auto shown = driver_.Messages().size();
    driver_.OnModal("InputForm", driver_.PressButton("OKBtn"));
    driver_.Click(f->BtnPriceVat);
    EXPECT_EQ(driver_.Messages().size(), shown);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(TestWindow, IsRefusedToAUserWhoIsNotAnAdministrator) {
    Relogin({12, "x1234"});
    int purges = 0;
    AnswerOk();
    EXPECT_EQ(Open(purges), nullptr);
    EXPECT_EQ(driver_.LastMessage(), "Тестовата форма е достъпна само за администратор!");
}

TEST_P(TestWindow, ReadsAStoredTableAndOneMaterialAndRefusesAnUnknownTable) {
    int purges = 0;
    TTestForm* f = Open(purges);
    ASSERT_NE(f, nullptr);
    f->Edit1.SetText("Klienty");
    driver_.Click(f->BtnGetTable);
    ASSERT_TRUE(f->CDS.Active());
    EXPECT_EQ(f->CDS.RecordCount(), Count("SELECT COUNT(*) FROM DBKart.Klienty"));
    const std::string second = f->CDS.FieldDefs()[1].Name;
    EXPECT_EQ(f->DBMemo1.Text(), f->CDS.FieldByName(second).AsString());
    driver_.Click(f->BtnNext);
    EXPECT_EQ(f->DBMemo1.Text(), f->CDS.FieldByName(second).AsString());
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('5610', 'Болт М8')");
    f->Edit1.SetText("Klienty; DROP TABLE Mat");
    AnswerOk();
    driver_.Click(f->BtnGetTable);
    EXPECT_EQ(driver_.LastMessage(), "Not Connected");
    EXPECT_GT(Count("SELECT COUNT(*) FROM DBKart.Mat"), 0);

    const std::string code = "5610";
    Type(code + "' OR '1'='1");
    driver_.Click(f->BtnFloat);
    EXPECT_EQ(f->Mem.RecordCount(), 0);
    Type(code);
    driver_.Click(f->BtnFloat);
    ASSERT_EQ(f->Mem.RecordCount(), 1);
    EXPECT_EQ(f->Mem.FieldByName("Id").AsString(), code);

    driver_.Click(f->BtnKartDsp);
    EXPECT_TRUE(f->CDS.Active());
    EXPECT_EQ(f->CDS.TableName(), "Mat_Pics");
    AnswerOk();
    driver_.Click(f->Button7);
    EXPECT_EQ(driver_.LastMessage(), "Справката не е налична.");
}

TEST_P(TestWindow, MeasuresTheFilterAndTheConversionsWithinBounds) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('5610', 'Болт М8'), ('5611', 'Шайба')");
    int purges = 0;
    TTestForm* f = Open(purges);
    ASSERT_NE(f, nullptr);
    Type("а");
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.OnModal("MessageForm", driver_.PressButton("No"));
    driver_.Click(f->Button5);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    // The rows the grid shows are measured on a copy and keep every row.
    EXPECT_EQ(f->Mem.RecordCount(), Count("SELECT COUNT(*) FROM DBKart.Mat"));
    for (const char* count : {"0", "abc", "10000001"}) {
        Type(count);
        AnswerOk();
        driver_.Click(f->BtnNoToName);
        EXPECT_EQ(driver_.LastMessage(),
                  "Броят повторения трябва да е цяло число от 1 до 10000000!")
            << count;
    }
    Type("5");
    AnswerOk();
    driver_.Click(f->BtnNoToName);
    EXPECT_EQ(driver_.LastMessage().rfind("RFK_AGetRow: ", 0), 0u) << driver_.LastMessage();
}

TEST_P(TestWindow, LoadsAFileIntoTheMemoryTableWhenNoneIsOpen) {
    reporttest::TempDir dir;
    const std::string file = dir.File("rows.csv");
    std::ofstream(file) << "Id;Name\n1;Едно\n2;Две;излишно\n\n";
    const std::string wide = dir.File("wide.csv");
    {
        std::ofstream out(wide);
        for (int i = 0; i < 300; ++i)
            out << "F" << i << ";";
        out << "\n";
    }
    int purges = 0;
    TTestForm* f = Open(purges);
    ASSERT_NE(f, nullptr);
    driver_.OnOpenFile([wide](const ui::OpenFileRequest&) { return wide; });
    AnswerOk();
    driver_.Click(f->BtnLocalSql);
    EXPECT_EQ(driver_.LastMessage(),
              "Първият ред на файла трябва да съдържа имената на полетата (до 256).");
    EXPECT_FALSE(f->Mem.Active());
    driver_.OnOpenFile([file](const ui::OpenFileRequest&) { return file; });
    driver_.Click(f->BtnLocalSql);
    ASSERT_EQ(f->Mem.RecordCount(), 2);
    f->Mem.Last();
    EXPECT_EQ(f->Mem.FieldByName("Name").AsString(), "Две");
    // Then the local SQL runs over the loaded rows.
    f->Memo1.SetText("SELECT Name FROM Mem WHERE Id = '1'");
    driver_.Click(f->BtnLocalSql);
    ASSERT_EQ(f->Mem.RecordCount(), 1);
    EXPECT_EQ(f->Mem.FieldByName("Name").AsString(), "Едно");
}

PELVA_BOTH_MODES(TestWindow);

} // namespace test_window_test
} // namespace admin
