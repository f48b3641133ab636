// The card tables of the first XML file through its window on both roads: new articles keyed
// from "id" or "ws_id" with their default accounts, a duplicate left as it was, two clients; the
// quiet mode that only logs; the session lock that runs again on every way out of a run; a file
// that is not XML writing nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/CatalogueExport.h"
#include "exchange/xmlimport/TXmlDocImportA_Frm.h"
#include "exchange/xmlimport/XmlImportRun.h"
#include "platform/core/Error.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"

namespace exchange {
namespace xml_card_import_test {

// An empty miarka leaves the element out, which is how the tests make an article without its unit.
// The two id elements are written even when empty, so a test can give one, the other or neither.
std::string Article(const std::string& id, const std::string& ws, const std::string& miarka,
                    const std::string& name = "Name", const std::string& mark = "Mark") {
    std::string a = "<Article><id>" + id + "</id><ws_id>" + ws + "</ws_id>";
    if (!miarka.empty())
        a += "<miarka>" + miarka + "</miarka>";
    return a + "<Oznachenie>" + mark + "</Oznachenie><Naimenovanie>" + name +
           "</Naimenovanie></Article>";
}

// The other values derive from the number, so clients stay distinct and easy to predict: 901 gives
// the id ALT901 and the bulstat 12345678901.
std::string Contragent(const std::string& no, const std::string& name) {
    return "<Contragent><KONTRAGENT_PELVA_NOMER>" + no + "</KONTRAGENT_PELVA_NOMER><id>ALT" + no +
           "</id><name>" + name + "</name><bulstat>12345678" + no +
           "</bulstat><NatCode>BG</NatCode></Contragent>";
}

// Empty arguments still leave both card tables in place as empty elements, and the "documents"
// part is always written, because a file without it is refused.
std::string FileA(const std::string& articles, const std::string& contragents) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><index-6_export_to_Pelva><Header "
           "created_on=\"x\"/><masterdatatables><kartname_Mat>" +
           articles + "</kartname_Mat><kartname_Contragents>" + contragents +
           "</kartname_Contragents></masterdatatables><documents/></index-6_export_to_Pelva>";
}

class XmlCardImport : public testkit::FirmModes {
protected:
    // A1 is stored beforehand so that a file naming it meets a duplicate. The hooks replace the
    // session's timer and clock with recorders: timer_ keeps the order of stops (false) and starts
    // (true), and resets_ counts the clock's resets.
    void SetUp() override {
        FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('A1', 'Старо име')");
        CatalogueExportHooks hooks;
        hooks.SessionTimer = [this](bool run) { timer_.push_back(run); };
        hooks.ResetSessionClock = [this] { ++resets_; };
        SetCatalogueExportHooks(hooks);
    }
    // The hooks are set outside the fixture and capture this, so they must be cleared before the
    // fixture is gone; a later run would otherwise call into a destroyed object.
    void TearDown() override {
        SetCatalogueExportHooks({});
        FirmModes::TearDown();
    }
    std::string Write(const std::string& text) {
        const std::string path = dir_.File("Info6_Pelva.xml");
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Answers wait in a queue, so a test queues them before the window is shown or its button
    // clicked.
    void Answer(const std::string& button) {
        driver_.OnModal("MessageForm", driver_.PressButton(button));
    }
    std::string Text(const std::string& sql) {
        const data::Value v = Value(sql);
        return v.IsNull() ? "<null>" : v.AsString();
    }
    // An empty result means that a log file exists with nothing in it, which is different from
    // "<no log>".
    std::string Log() {
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path()))
            if (e.path().filename().string().rfind("ImportLog_", 0) == 0) {
                std::ifstream in(e.path(), std::ios::binary);
                std::stringstream s;
                s << in.rdbuf();
                return s.str();
            }
        return "<no log>";
    }
    // The texts of all boxes in the order shown; the tests rely on the quiet mode question being
    // number 0.
    std::vector<std::string> Boxes() {
        std::vector<std::string> out;
        for (const auto& m : driver_.Messages())
            out.push_back(m.Text);
        return out;
    }
    reporttest::TempDir dir_;
    std::vector<bool> timer_;
    int resets_ = 0;
};

// The article's key is its id, or its ws_id when the id is empty. "123" becomes W123, while "W124"
// already has its W and stays as it is. The third article carries the id A1, which is already
// stored.
TEST_P(XmlCardImport, ArticlesAndClientsOfTheFile) {
    testkit::SetFirmSetting(Server(), 4, 702, 1, 4, "1");
    testkit::SetFirmSetting(Server(), 4, 702, 1, 5, "3041234567890");
    testkit::SetFirmSetting(Server(), 4, 802, 880, 506, "20");
    Write(FileA(Article("", "123", "1") + Article("", "W124", "2") + Article("A1", "", "1"),
                Contragent("901", "Фирма 1") + Contragent("902", "Фирма 2")));
    // Three answers for three boxes: the quiet mode question, the summary of Mat and the summary
    // of Klienty. They are queued before Show, because showing the window starts the run.
    Answer("No"); // quiet mode off
    Answer("Yes");
    Answer("Yes");
    auto& f = ui::CreateForm<TXmlDocImportA_Frm>(ui::App());
    f.XmlPath = dir_.Path();
    f.Show();
    // The name and the mark are joined as "Name Mark". The account from the setting,
    // 3041234567890, is stored as its first ten characters, 3041234567, and the rate 20 reads back
    // as 20.0.
    EXPECT_EQ(Text("SELECT Id || '|' || FirstMr || '|' || Text_Text || '|' || Text_EngText || '|' "
                   "|| Gr || '|' || Smetka || '|' || PrDDS || '|' || FLMat FROM DBKart.Mat "
                   "WHERE Id = 'W123'"),
              "W123|1|Name Mark|.|1|3041234567|20.0|0");
    EXPECT_EQ(Text("SELECT FirstMr FROM DBKart.Mat WHERE Id = 'W124'"), "2");
    // The duplicate does not overwrite: the name given in SetUp is still there, and the file's
    // "Name Mark" is not.
    EXPECT_EQ(Text("SELECT Text_Text FROM DBKart.Mat WHERE Id = 'A1'"), "Старо име");
    EXPECT_EQ(Text("SELECT group_concat(Id || ' ' || Text_Text || ' ' || Text_TextAlt || ' ' || "
                   "BulStat || ' ' || Strana, ';') FROM (SELECT * FROM DBKart.Klienty WHERE Id "
                   "IN ('901', '902') ORDER BY Id)"),
              "901 Фирма 1 ALT901 12345678901 BG;902 Фирма 2 ALT902 12345678902 BG");
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1], "Импортирането на картотека \"Mat\" завърши!\r\nИмпортирани кодове:2\r\n"
                        "Дублирани кодове:1\r\nГрешни типове данни:0\r\nЖелаете ли да продължите "
                        "импорта ?");
    EXPECT_NE(boxes[2].find("\"Klienty\" завърши!\r\nИмпортирани кодове:2\r\n"), std::string::npos);
    // The log was created but is empty: a duplicate is counted in the summary and not logged.
    EXPECT_EQ(Log(), "");
    // One stop and one start for the whole run, although it went through two card tables.
    EXPECT_EQ(timer_, (std::vector<bool>{false, true}));
    EXPECT_EQ(resets_, 1);
}

// B1 lacks its unit and is skipped, and the run goes on to B2. In quiet mode the fault needs no
// answer, so three answers are enough.
TEST_P(XmlCardImport, QuietModeOnlyLogsAnArticleWithoutItsUnit) {
    Write(FileA(Article("B1", "", "") + Article("B2", "", "1"), ""));
    Answer("Yes"); // quiet mode
    Answer("Yes");
    Answer("Yes");
    auto& f = ui::CreateForm<TXmlDocImportA_Frm>(ui::App());
    f.XmlPath = dir_.Path();
    f.Show();
    EXPECT_EQ(Text("SELECT group_concat(Id) FROM DBKart.Mat WHERE Id IN ('B1', 'B2')"), "B2");
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 3u); // the question and the two summaries: no error box
    EXPECT_NE(boxes[1].find("Импортирани кодове:1\r\nДублирани кодове:0\r\nГрешни типове данни:1"),
              std::string::npos);
    // The line is compared whole, time included, so it holds only while the test's clock stands at
    // that moment. Row 0 is the first article.
    EXPECT_EQ(Log(), "05.06.2019 12:00:00, MatID:B1, ErrCode:0, Ред:0, Липсва стойност в елемент "
                     "miarka\r\n");
    EXPECT_EQ(timer_, (std::vector<bool>{false, true}));
}

TEST_P(XmlCardImport, WithoutQuietModeTheFaultIsShownAndLogged) {
    Write(FileA(Article("B1", "", ""), ""));
    // Quiet mode is off, so the fault opens a box of its own between the question and the summary,
    // and that box takes the "OK".
    Answer("No");
    Answer("OK");
    Answer("No"); // ends the run at the summary
    auto& f = ui::CreateForm<TXmlDocImportA_Frm>(ui::App());
    f.XmlPath = dir_.Path();
    f.Show();
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1], "Грешка при импортиране на данни в картотека Материали:\r\nГрешката "
                        "възникна при импорт на ред:0\r\nID: B1");
    EXPECT_NE(Log().find("MatID:B1"), std::string::npos);
    // The run ended at the summary: the lock runs again all the same.
    EXPECT_EQ(timer_, (std::vector<bool>{false, true}));
}

TEST_P(XmlCardImport, AFileThatIsNotXmlWritesNothing) {
    Write("<index-6_export_to_Pelva><masterdatatables><kartname_Mat><Article>");
    // One answer suffices: the file fails to parse before the quiet mode question is put.
    Answer("OK");
    auto& f = ui::CreateForm<TXmlDocImportA_Frm>(ui::App());
    f.XmlPath = dir_.Path();
    f.Show();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].rfind("Файлът не е валиден XML: ", 0), 0u);
    EXPECT_EQ(Log(), "");
    // The session was never held, so there is neither a stop nor a start to record.
    EXPECT_TRUE(timer_.empty());
}

// The run object lives inside the try block, so unwinding destroys it before the handler is
// entered. The start recorded in timer_ must therefore come from its destruction, with no call by
// the test.
TEST_P(XmlCardImport, TheLockRunsAgainWhenARunEndsWithAnError) {
    try {
        XmlImportRun run(Write(FileA("", "")));
        // Queued before the call that asks the question, since that call waits for its box to be
        // answered.
        Answer("Yes");
        run.AskQuietModeAndHoldSession();
        throw core::Error("грешка в средата на импорта");
    } catch (const core::Error&) {
    }
    EXPECT_EQ(timer_, (std::vector<bool>{false, true}));
    EXPECT_EQ(resets_, 1);
}

TEST_P(XmlCardImport, TheButtonRunsAgainOnTheFolderFile) {
    Write(FileA(Article("C1", "", "1"), ""));
    // Two runs of three boxes each: one on Show and one on the click.
    for (int i = 0; i < 6; ++i)
        Answer("Yes");
    auto& f = ui::CreateForm<TXmlDocImportA_Frm>(ui::App());
    f.XmlPath = dir_.Path();
    f.Show();
    driver_.Click(f.ImportBtn);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 6u);
    EXPECT_NE(boxes[1].find("Импортирани кодове:1\r\nДублирани кодове:0"), std::string::npos);
    // Box 4 is the Mat summary of the second run (3 + 1). C1 was stored by the first run, so the
    // same file now gives a duplicate and no new code.
    EXPECT_NE(boxes[4].find("Импортирани кодове:0\r\nДублирани кодове:1"), std::string::npos);
}

PELVA_BOTH_MODES(XmlCardImport);

} // namespace xml_card_import_test
} // namespace exchange
