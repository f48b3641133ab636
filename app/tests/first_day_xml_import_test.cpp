// The first XML file imported on a fresh installation, on both roads: two articles in the units
// the first start seeds and one client, through the window ShowXmlDocumentImport opens; the new
// rows are then in the card files of materials (4/702/755) and clients (4/702/777). The firm is
// what the first start seeds; the test adds no rows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "catalogs/TFmKart.h"
#include "exchange/xmlimport/XmlDocumentImport.h"
#include "platform/ui/Application.h"
#include "testing/ReportTestUtil.h"

namespace app {
namespace first_day_xml_import_test {

class FirstDayXmlImport : public DemoFirmDay {
protected:
    // Whether the card file of the menu row lists the code, and the name it shows for it.
    std::string CardName(int m1, int m2, int m3, const std::string& title,
                         const std::string& code) {
        std::string name = "<not listed>";
        driver_.OnModal("*", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart&>(f);
            data::DataSet* rows = card.dsKart.DataSet;
            if (rows != nullptr && rows->Locate("Id", {data::Value(code)}))
                name = rows->FieldByName("Text_Text").AsString();
            f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(m1, m2, m3, title);
        return name;
    }
    reporttest::TempDir dir_;
};

TEST_P(FirstDayXmlImport, ArticlesAndAClientShowInTheirCardFiles) {
    std::ofstream(dir_.File("Info6_Pelva.xml"), std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><index-6_export_to_Pelva>"
           "<masterdatatables><kartname_Mat>"
           "<Article><id></id><ws_id>501</ws_id><miarka>1</miarka><Oznachenie>M8</Oznachenie>"
           "<Naimenovanie>Болт</Naimenovanie></Article>"
           "<Article><id></id><ws_id>W502</ws_id><miarka>2</miarka><Oznachenie>бял"
           "</Oznachenie><Naimenovanie>Цимент</Naimenovanie></Article></kartname_Mat>"
           "<kartname_Contragents><Contragent><KONTRAGENT_PELVA_NOMER>7001"
           "</KONTRAGENT_PELVA_NOMER><id>WS-7001</id><name>Строител ООД</name><bulstat>"
           "204000111</bulstat><NatCode>BG</NatCode></Contragent></kartname_Contragents>"
           "</masterdatatables><documents/></index-6_export_to_Pelva>";
    for (const char* button : {"Yes", "Yes", "Yes"})
        driver_.OnModal("MessageForm", driver_.PressButton(button));
    exchange::ShowXmlDocumentImport(dir_.Path(), 2);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    EXPECT_NE(Shown().find("\"Mat\" завърши!\r\nИмпортирани кодове:2\r\nДублирани кодове:0"),
              std::string::npos)
        << Shown();
    EXPECT_EQ(CardName(4, 702, 755, "Картотека материали и стоки", "W501"), "Болт M8");
    EXPECT_EQ(CardName(4, 702, 755, "Картотека материали и стоки", "W502"), "Цимент бял");
    EXPECT_EQ(CardName(4, 702, 777, "Картотека клиенти", "7001"), "Строител ООД");
}

PELVA_BOTH_MODES(FirstDayXmlImport);

} // namespace first_day_xml_import_test
} // namespace app
