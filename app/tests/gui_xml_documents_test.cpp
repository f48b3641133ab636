// An inventory of the second XML file imported on a fresh local installation (offscreen Qt):
// after the login typed and the inventory account typed into the parameters of the material
// resources, the import window opened on a folder with one inventory of the seeded article in
// the seeded warehouse 1; the books hold none of it, so its unit price is asked and typed; the
// run's log ends with the inventory's "OK"; and a delivery of the first file saved as a
// protocol. Pictures saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/TMainForm.h"
#include "app/tests/GuiProgram.h"
#include "common/TFormNumber.h"
#include "exchange/xmlimport/TXmlDocImportA_Frm.h"
#include "exchange/xmlimport/TXmlDocImportB_Frm.h"
#include "exchange/xmlimport/XmlDocumentImport.h"
#include "platform/core/Format.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "testing/GuiScript.h"
#include "testing/day/TestDay.h"
#include "warehouse/settings/TfmMat_Params.h"

namespace app {
namespace gui_xml_documents_test {

// Drives an XML import through the real windows and judges it by the message boxes shown and by
// the log file left beside the input. A test writes the input, queues its steps in a script and
// then runs them all at once, each step waiting for its window before it acts. Steps hand their
// findings back through boxes_ and a captured string, and the expectations look at these when the
// run is over.
class GuiXmlDocuments : public GuiProgram {
protected:
    GuiXmlDocuments() : GuiProgram("xmldoc219") {}
    void AddAnswer(testkit::GuiScript& script, const std::string& name, const char* button) {
        // The step fires for a modal message box without looking at its text, so the AddAnswer
        // calls must stand in the order in which the boxes appear. The captures are copies because
        // the step runs after this call has returned; button stays a bare pointer, which suits
        // string literals.
        script.Add(
            name, [] { return ModalAs<ui::MessageForm>() != nullptr; },
            [=, this] {
                auto& box = *ModalAs<ui::MessageForm>();
                boxes_.push_back(box.MessageText());
                Shot(box, name);
                // The control found is dereferenced at once, so the name given must exist in the
                // box.
                EXPECT_TRUE(fe_->ClickControl(*box.FindControl(button))) << name;
            });
    }
    std::string Log(const std::string& folder) {
        // The first match wins and directory order is unspecified, so the folder should hold a
        // single log. Searching with rfind at position 0 accepts the prefix only at the start:
        // ImportLog_x matches, OldImportLog_x does not.
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().filename().string().rfind("ImportLog_", 0) == 0) {
                std::ifstream in(e.path(), std::ios::binary);
                std::stringstream s;
                s << in.rdbuf();
                return s.str();
            }
        // A visible text instead of an empty one, so a failed search for a log line prints the
        // reason.
        return "<no log>";
    }
    std::vector<std::string> boxes_;
};

TEST_F(GuiXmlDocuments, AnInventoryOfTheSeededArticleOnAFreshFirm) {
    ::setenv("PELVA_ADMIN_PASSWORD", "Местна-парола 8", 1);
    const std::string folder = dir_ + "/import";
    std::filesystem::create_directories(folder);
    // Taken once, so the file and the expected message and log line carry the same date text.
    const std::string today = core::DateToStr(testkit::Today());
    // doc_fields names the values of the header row by position: NOMER is second and so is 501,
    // DOC_ID is seventh and so is INV501. A field added to one list needs its partner in the
    // other.
    std::ofstream(folder + "/Info6_Pelva.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><index-6_export_to_Pelva>"
           "<masterdatatables/><documents><doctype_inventory><doc_fields>DATA,NOMER,SKLAD,VID,"
           "STORNOFLAG,CREATED_BY,DOC_ID</doc_fields><docnumber1><dochead><row>"
        << today
        << ",501,1,1,0,1,INV501</row></dochead><docbody><records><row>1,Демо стока,1,3</row>"
           "</records></docbody></docnumber1></doctype_inventory></documents>"
           "</index-6_export_to_Pelva>";
    testkit::GuiScript script;
    // Filled by a step through a reference, so it has to outlive RunWholeScript.
    std::string log;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), "Местна-парола 8", "local"); });
    AddOpen(script, "open-parameters", 4, 702, 800);
    script.Add(
        "parameters", [] { return ModalAs<warehouse::TfmMat_Params>() != nullptr; },
        [this] {
            auto& p = *ModalAs<warehouse::TfmMat_Params>();
            Retype(p.smInvent, "609");
            Shot(p, "parameters");
            EXPECT_TRUE(fe_->ClickControl(p.BitBtn1));
        });
    // The number picks the window: 1 leads to XmlDocImportB_Frm, 2 in the delivery test to
    // XmlDocImportA_Frm.
    script.Add("open the import", MainIdle, [&] { exchange::ShowXmlDocumentImport(folder, 1); });
    AddAnswer(script, "quiet-mode", "No");
    // Yes leads to the number form that the next step waits for; that form is no MessageForm and
    // adds nothing to boxes_.
    AddAnswer(script, "price-question", "Yes");
    script.Add(
        "price", [] { return ModalAs<common::TFormNumber>() != nullptr; },
        [this] {
            auto& f = *ModalAs<common::TFormNumber>();
            Retype(f.NomT, "2.5");
            Shot(f, "price");
            EXPECT_TRUE(fe_->ClickControl(f.OkBtn));
        });
    script.Add("the window", MainIdle, [&] {
        auto* w = dynamic_cast<exchange::TXmlDocImportB_Frm*>(
            ui::App().FindComponent("XmlDocImportB_Frm"));
        // A failed ASSERT leaves this lambda, not the test. The log string then stays empty and
        // the search for the OK line fails as well.
        ASSERT_NE(w, nullptr);
        Shot(*w, "window");
        // Read while the window is still open, so the run must have written its log before the
        // window closes.
        log = Log(folder);
        w->Close();
    });
    script.Add("exit", MainIdle,
               [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    RunWholeScript(script);
    // An ASSERT, since boxes_[1] is read next: index 0 is the quiet-mode question, index 1 the
    // price question.
    ASSERT_EQ(boxes_.size(), 2u);
    // Only the beginning is compared, up to the date; whatever the message says after it is free
    // to change.
    EXPECT_EQ(boxes_[1].rfind("Системата не може да определи счетоводна стоиност!\r\nЗа мат. "
                              "ресурс: 1 в документ: 501 от дата " +
                                  today,
                              0),
              0u)
        << boxes_[1];
    EXPECT_NE(log.find("DocNom:501,DocId:INV501," + today + ",OK,Тип:313"), std::string::npos)
        << log;
}

// A delivery of the first file of the seeded article from the seeded client, in leva: the
// window of the first file, no message, the log line "OK" of the protocol.
TEST_F(GuiXmlDocuments, ADeliveryOfTheFirstFileOnAFreshFirm) {
    ::setenv("PELVA_ADMIN_PASSWORD", "Местна-парола 8", 1);
    const std::string folder = dir_ + "/import";
    std::filesystem::create_directories(folder);
    const std::string today = core::DateToStr(testkit::Today());
    // The amounts agree with each other: 2 pieces at 10 make 20, with 4 of VAT 24, and the single
    // row repeats the header's 20 and 4. Keep them in step when changing the quantity or the
    // price.
    std::ofstream(folder + "/Info6_Pelva.xml", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><index-6_export_to_Pelva>"
           "<masterdatatables/><documents><doctype_supply><supply><dochead><DocNum>41</DocNum>"
           "<KONTRAGENT_PELVA_NOMER>1</KONTRAGENT_PELVA_NOMER><schetovodna_data>"
        << today << "</schetovodna_data><DocDate>" << today
        << "</DocDate><CurrCode>BGN</CurrCode><CurrRate>1</CurrRate><Value>20</Value><VatValue>4"
           "</VatValue><ValueWithVat>24</ValueWithVat><ElementStorno>0</ElementStorno><IsCoop>"
           "false</IsCoop><UserName>склад</UserName><FacturaNomer>9</FacturaNomer><faktura_data>"
        << today
        << "</faktura_data><VedNum>5</VedNum><vid_doc>1</vid_doc><VOP>0</VOP></dochead><rows>"
           "<row><pelva_obekt>1</pelva_obekt><matID>1</matID><mrkID>1</mrkID><kol>2</kol>"
           "<ed_cena>10</ed_cena><stoinost_bez_dds>20</stoinost_bez_dds><vatValue>4</vatValue>"
           "<stoinost_bez_dds_BGN>20</stoinost_bez_dds_BGN><ArticleType>999</ArticleType></row>"
           "</rows></supply></doctype_supply></documents></index-6_export_to_Pelva>";
    testkit::GuiScript script;
    std::string log;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), "Местна-парола 8", "local"); });
    script.Add("open the import", MainIdle, [&] { exchange::ShowXmlDocumentImport(folder, 2); });
    AddAnswer(script, "quiet-mode", "No");
    script.Add("the window", MainIdle, [&] {
        auto* w = dynamic_cast<exchange::TXmlDocImportA_Frm*>(
            ui::App().FindComponent("XmlDocImportA_Frm"));
        ASSERT_NE(w, nullptr);
        Shot(*w, "delivery-window");
        log = Log(folder);
        w->Close();
    });
    script.Add("exit", MainIdle,
               [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    RunWholeScript(script);
    EXPECT_EQ(boxes_.size(), 1u);
    // Приел: 5 is the VedNum of the file, 41 its DocNum.
    EXPECT_NE(log.find("Supply(9713) DocNom:41,Приел: 5"), std::string::npos) << log;
    // DocId is empty here because the delivery carries no such field, unlike the inventory with
    // its INV501.
    EXPECT_NE(log.find("DocNom:41,DocId:," + today + ",OK,Тип:9713"), std::string::npos) << log;
}

} // namespace gui_xml_documents_test
} // namespace app
