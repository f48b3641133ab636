// The first XML file's import window on a fresh local installation (offscreen Qt): after the
// login typed, the window opened on a folder holding Info6_Pelva.xml with two articles of the
// seed's units and one client; the quiet-mode question and both summaries answered on screen;
// the new cards read back through the program's own server road; pictures saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/TMainForm.h"
#include "app/tests/GuiProgram.h"
#include "common/ServerAccess.h"
#include "exchange/xmlimport/TXmlDocImportA_Frm.h"
#include "exchange/xmlimport/XmlDocumentImport.h"
#include "platform/data/MemTable.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "testing/GuiScript.h"

namespace app {
namespace gui_xml_import_test {

// Imports master data instead of documents and checks the cards that result, not the log. The
// steps answer three message boxes in a fixed order, then query the server while the import window
// is still open and copy the rows into strings. The expectations compare those strings and the
// kept box texts after the program has been closed by its own exit button.
class GuiXmlImport : public GuiProgram {
protected:
    GuiXmlImport() : GuiProgram("xmlimport") {}
    // The message box shown next answered with the button, its text kept.
    void AddAnswer(testkit::GuiScript& script, const std::string& name, const char* button) {
        // The condition tests the type of the modal form, not its text, so a box gets its name and
        // answer purely by its turn in the script.
        script.Add(
            name, [] { return ModalAs<ui::MessageForm>() != nullptr; },
            [=, this] {
                auto& box = *ModalAs<ui::MessageForm>();
                boxes_.push_back(box.MessageText());
                Shot(box, name);
                EXPECT_TRUE(fe_->ClickControl(*box.FindControl(button))) << name;
            });
    }
    std::vector<std::string> boxes_;
};

TEST_F(GuiXmlImport, TwoArticlesAndAClientOnAFreshFirm) {
    ::setenv("PELVA_ADMIN_PASSWORD", "Местна-парола 7", 1);
    const std::string folder = dir_ + "/import";
    std::filesystem::create_directories(folder);
    // The two articles cover both ways to a card code: the first has an empty id and ws_id 501 and
    // becomes W501, the second has id X502 and keeps it. The client is stored under its number
    // 7001, not under WS-7001.
    std::ofstream(folder + "/Info6_Pelva.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><index-6_export_to_Pelva>"
           "<masterdatatables><kartname_Mat>"
           "<Article><id></id><ws_id>501</ws_id><miarka>1</miarka><Oznachenie>M8</Oznachenie>"
           "<Naimenovanie>Болт</Naimenovanie></Article>"
           "<Article><id>X502</id><ws_id></ws_id><miarka>2</miarka><Oznachenie>бял</Oznachenie>"
           "<Naimenovanie>Цимент</Naimenovanie></Article></kartname_Mat>"
           "<kartname_Contragents><Contragent><KONTRAGENT_PELVA_NOMER>7001"
           "</KONTRAGENT_PELVA_NOMER><id>WS-7001</id><name>Строител ООД</name><bulstat>"
           "204000111</bulstat><NatCode>BG</NatCode></Contragent></kartname_Contragents>"
           "</masterdatatables><documents/></index-6_export_to_Pelva>";
    testkit::GuiScript script;
    // Written by the window step through references and compared after the run.
    std::string articles, client;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), "Местна-парола 7", "local"); });
    script.Add("open the import", MainIdle, [&] { exchange::ShowXmlDocumentImport(folder, 2); });
    AddAnswer(script, "quiet-mode", "Yes");
    AddAnswer(script, "articles-summary", "Yes");
    AddAnswer(script, "clients-summary", "Yes");
    script.Add("the window", MainIdle, [&] {
        auto* w = dynamic_cast<exchange::TXmlDocImportA_Frm*>(
            ui::App().FindComponent("XmlDocImportA_Frm"));
        ASSERT_NE(w, nullptr);
        Shot(*w, "window");
        std::unique_ptr<data::MemTable> rows;
        // rows starts out null, so the ASSERT keeps the loop below from using it after a failed
        // query. ORDER BY fixes the sequence that the expected string relies on.
        ASSERT_TRUE(common::ServerSqlTable(
            "SELECT Id, FirstMr, Text_Text FROM Mat WHERE Id IN (:a, :b) ORDER BY Id",
            {{"a", data::Value("W501")}, {"b", data::Value("X502")}}, 1, rows));
        // Each card becomes code, unit, name and a semicolon: W501, 1 and Болт M8 give "W501 1
        // Болт M8;". A missing or extra card therefore changes the string.
        for (rows->First(); !rows->Eof(); rows->Next())
            articles += rows->Fields(0).AsString() + " " + rows->Fields(1).AsString() + " " +
                        rows->Fields(2).AsString() + ";";
        // The same rows variable takes the second result, so the articles have to be copied out
        // before this call.
        ASSERT_TRUE(common::ServerSqlTable("SELECT Text_Text FROM Klienty WHERE Id = :id",
                                           {{"id", data::Value("7001")}}, 1, rows));
        // With no card found the name stays empty and the comparison at the end fails, without a
        // field being read from an empty table.
        client = rows->IsEmpty() ? "" : rows->Fields(0).AsString();
        w->Close();
    });
    script.Add("exit", MainIdle,
               [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    RunWholeScript(script);
    // Guards the indexes 1 and 2 below; box 0 is the quiet-mode question, whose text is not
    // compared.
    ASSERT_EQ(boxes_.size(), 3u);
    EXPECT_NE(boxes_[1].find("\"Mat\" завърши!\r\nИмпортирани кодове:2"), std::string::npos);
    EXPECT_NE(boxes_[2].find("\"Klienty\" завърши!\r\nИмпортирани кодове:1"), std::string::npos);
    // The stored name joins Naimenovanie and Oznachenie in that order, Болт and M8, though the
    // file lists Oznachenie first.
    EXPECT_EQ(articles, "W501 1 Болт M8;X502 2 Цимент бял;");
    EXPECT_EQ(client, "Строител ООД");
}

} // namespace gui_xml_import_test
} // namespace app
