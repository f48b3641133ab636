// The test window on both roads: opened for an administrator only; the rows loaded from the
// server, the local SQL over them that reads and never writes, the account expression, the
// purge handed to the main window's command and the price-list question that does nothing more.
#include <gtest/gtest.h>

#include <string>

#include "admin/TTestForm.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "testing/FirmModes.h"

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

PELVA_BOTH_MODES(TestWindow);

} // namespace test_window_test
} // namespace admin
