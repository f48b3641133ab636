// The XML document import from the main menu on the Qt front end (offscreen), on a fresh local
// installation: with the exchange's XML setting on, 1/805/898 asks for the folder, then which of
// the two XML files; the second item opens the first file's window, whose run of one delivery of
// the seeded article from the seeded client ends with the log line "OK"; after the production
// settings typed into 6/30/311, a production report of the delivered article ends "OK" too.
// Pictures saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/TMainForm.h"
#include "app/tests/GuiFirstDaySteps.h"
#include "common/Settings.h"
#include "common/TDLGComboBox_Frm.h"
#include "exchange/TDriveSelForm.h"
#include "exchange/xmlimport/TXmlDocImportA_Frm.h"
#include "platform/core/Format.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "testing/GuiScript.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_xml_document_menu_test {

class GuiXmlDocumentMenu : public GuiFirstDaySteps {
protected:
    GuiXmlDocumentMenu() : GuiFirstDaySteps("xml-document-menu") {}
    void AddImport(testkit::GuiScript& script, const std::string& folder, const std::string& shot);
    std::string Log(const std::string& folder) {
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().filename().string().rfind("ImportLog_", 0) == 0) {
                std::ifstream in(e.path(), std::ios::binary);
                std::stringstream s;
                s << in.rdbuf();
                return s.str();
            }
        return "<no log>";
    }
    std::string log_, choiceCaption_;
    std::vector<std::string> items_, boxes_;
};

// The delivery of 3 of the seeded article from the seeded client, in leva, numbered 52.
std::string Delivery(const std::string& today) {
    return "<doctype_supply><supply><dochead><DocNum>52</DocNum><KONTRAGENT_PELVA_NOMER>1"
           "</KONTRAGENT_PELVA_NOMER><schetovodna_data>" +
           today + "</schetovodna_data><DocDate>" + today +
           "</DocDate><CurrCode>BGN</CurrCode><CurrRate>1</CurrRate><Value>30</Value><VatValue>6"
           "</VatValue><ValueWithVat>36</ValueWithVat><ElementStorno>0</ElementStorno><IsCoop>"
           "false</IsCoop><UserName>склад</UserName><FacturaNomer>12</FacturaNomer><faktura_data>" +
           today +
           "</faktura_data><VedNum>4</VedNum><vid_doc>1</vid_doc><VOP>0</VOP></dochead><rows>"
           "<row><pelva_obekt>1</pelva_obekt><matID>1</matID><mrkID>1</mrkID><kol>3</kol>"
           "<ed_cena>10</ed_cena><stoinost_bez_dds>30</stoinost_bez_dds><vatValue>6</vatValue>"
           "<stoinost_bez_dds_BGN>30</stoinost_bez_dds_BGN><ArticleType>999</ArticleType></row>"
           "</rows></supply></doctype_supply>";
}

// The file of the documents in the folder.
void WriteFile(const std::string& folder, const std::string& documents) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/Info6_Pelva.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><index-6_export_to_Pelva>"
           "<masterdatatables/><documents>"
        << documents << "</documents></index-6_export_to_Pelva>";
}

// From the idle main window: the XML setting on, 1/805/898, the folder, the second item, quiet
// mode off; the window's log after its run.
void GuiXmlDocumentMenu::AddImport(testkit::GuiScript& script, const std::string& folder,
                                   const std::string& shot) {
    // "Импорт / Експорт на картотеки в *.xml" on, as the settings page "Импорт / Експорт"
    // stores it.
    script.Add("the XML setting", MainIdle, [] { common::SetNastr(1, 805, 848, 521, "True"); });
    AddOpen(script, "open the import", 1, 805, 898);
    script.Add(
        "the folder", [] { return ModalAs<exchange::TDriveSelForm>() != nullptr; },
        [=] { ModalAs<exchange::TDriveSelForm>()->DirectoryListBoxEx1.SetDirectory(folder); });
    script.Add(
        "the folder chosen",
        [] {
            auto* d = ModalAs<exchange::TDriveSelForm>();
            return d != nullptr && d->DirLabel.Caption().find("xml-import") != std::string::npos;
        },
        [=, this] {
            auto& d = *ModalAs<exchange::TDriveSelForm>();
            Shot(d, shot + "-folder");
            EXPECT_TRUE(fe_->ClickControl(d.BitBtn1));
        });
    script.Add(
        "the file's kind", [] { return ModalAs<common::TDLGComboBox_Frm>() != nullptr; },
        [=, this] {
            auto& c = *ModalAs<common::TDLGComboBox_Frm>();
            choiceCaption_ = c.Caption();
            items_.clear();
            for (int i = 0; i < c.CBox.Items().Count(); ++i)
                items_.push_back(c.CBox.Items()[i]);
            c.CBox.SetItemIndex(1);
            Shot(c, shot + "-kind");
            EXPECT_TRUE(fe_->ClickControl(c.OkBtn));
        });
    script.Add(
        "quiet-mode", [] { return ModalAs<ui::MessageForm>() != nullptr; },
        [=, this] {
            auto& box = *ModalAs<ui::MessageForm>();
            boxes_.push_back(box.MessageText());
            Shot(box, shot + "-quiet-mode");
            EXPECT_TRUE(fe_->ClickControl(*box.FindControl("No")));
        });
    script.Add("the window", MainIdle, [=, this] {
        auto* w = dynamic_cast<exchange::TXmlDocImportA_Frm*>(
            ui::App().FindComponent("XmlDocImportA_Frm"));
        ASSERT_NE(w, nullptr);
        Shot(*w, shot + "-window");
        log_ = Log(folder);
        w->Close();
    });
}

TEST_F(GuiXmlDocumentMenu, TheSecondItemImportsADeliveryOfTheFirstFile) {
    ::setenv("PELVA_ADMIN_PASSWORD", "Местна-парола 9", 1);
    const std::string folder = dir_ + "/xml-import";
    const std::string today = core::DateToStr(testkit::Today());
    WriteFile(folder, Delivery(today));
    testkit::GuiScript script;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), "Местна-парола 9", "local"); });
    AddImport(script, folder, "delivery");
    script.Add("exit", MainIdle,
               [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    RunWholeScript(script);
    EXPECT_EQ(choiceCaption_, "Импорт от XML");
    EXPECT_EQ(items_, (std::vector<std::string>{"XML файл - вариант 1", "XML файл - вариант 2"}));
    EXPECT_EQ(boxes_.size(), 1u);
    EXPECT_NE(log_.find("DocNom:52,DocId:," + today + ",OK,Тип:9713"), std::string::npos) << log_;
}

// The production settings typed into 6/30/311 (the seed has none); then a file of the delivery
// and a production report of the seeded material made of 2 of the delivered article, valued at
// its book price 10.00.
TEST_F(GuiXmlDocumentMenu, AProductionReportOfTheDeliveredArticle) {
    ::setenv("PELVA_ADMIN_PASSWORD", "Местна-парола 9", 1);
    const std::string folder = dir_ + "/xml-import";
    const std::string today = core::DateToStr(testkit::Today());
    WriteFile(folder, Delivery(today) +
                          "<doctype_production><doc_fields>DATA,NOMER,SKLAD,ZVENO,SKLIZD,IZDELIE,"
                          "X,KOL,KIND_FLAG</doc_fields><docnumber1><dochead><row>" +
                          today +
                          ",3,1,1,1,2,x,1,0</row></dochead><docbody><records><row>1,1,1,x,x,2"
                          "</row></records></docbody></docnumber1></doctype_production>");
    testkit::GuiScript script;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), "Местна-парола 9", "local"); });
    AddOpen(script, "open the production settings", 6, 30, 311);
    AddProductionPlaces(script, "production-settings", "304");
    AddImport(script, folder, "production");
    script.Add("exit", MainIdle,
               [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    RunWholeScript(script);
    EXPECT_NE(log_.find("DocNom:52,DocId:," + today + ",OK,Тип:9713"), std::string::npos) << log_;
    EXPECT_NE(log_.find("DocNom:3,DocId:" + today + "," + today + ",OK,Тип:3911"),
              std::string::npos)
        << log_;
}

} // namespace gui_xml_document_menu_test
} // namespace app
