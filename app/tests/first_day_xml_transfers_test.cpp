// The deliveries and transfers of the first XML file imported on a fresh installation, on both
// roads: a second warehouse entered in its card file, the seeded article bought through the
// purchase window, then a transfer of part of it from warehouse 1 into the new warehouse priced
// at the book stock, and a delivery of the seeded article from the seeded client. The firm is
// what the first start seeds; the test adds no rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/PurchaseEntry.h"
#include "catalogs/TFmKart_Skld.h"
#include "exchange/xmlimport/XmlDocumentImport.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "testing/ReportTestUtil.h"

namespace app {
namespace first_day_xml_transfers_test {

class FirstDayXmlTransfers : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        InstallShellServices();
    }
    // A new warehouse kept by the seeded MOL, entered in 4/702/756; its code.
    std::string NewWarehouse() {
        std::string code;
        driver_.OnModal("*", [&](ui::Form& f) {
            auto& card = dynamic_cast<catalogs::TFmKart_Skld&>(f);
            driver_.Click(card.btnNew);
            code = card.Num.Text();
            driver_.SetText(card.DBEdit2, "Склад Пловдив");
            driver_.SetText(card.IdMol, "1");
            driver_.Click(card.btnOK);
            driver_.Click(card.btnExit);
            if (!f.CheckModalEnd())
                f.SetModalResult(ui::mrCancel);
        });
        OpenFeature(4, 702, 756, "Картотека - Складове");
        return code;
    }
    // The file's structured documents imported through the window the launcher opens, quiet
    // mode off; the run's log.
    std::string Import(const std::string& documents) {
        std::ofstream(dir_.File("Info6_Pelva.xml"), std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><index-6_export_to_Pelva>"
               "<masterdatatables/><documents>"
            << documents << "</documents></index-6_export_to_Pelva>";
        driver_.OnModal("MessageForm", driver_.PressButton("No"));
        exchange::ShowXmlDocumentImport(dir_.Path(), 2);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path()))
            if (e.path().filename().string().rfind("ImportLog_", 0) == 0) {
                std::ifstream in(e.path(), std::ios::binary);
                std::stringstream s;
                s << in.rdbuf();
                return s.str();
            }
        return "<no log>";
    }
    std::string StockOf(const std::string& warehouse) {
        ledger::StockAtDateQuery q;
        q.Subject = "S";
        q.Warehouse = warehouse;
        q.Article = "1";
        q.Date = testkit::Today();
        data::MemTable rows;
        if (ledger::ReadStockAtDate(q, rows) != ledger::StockAtDateLoad::Rows)
            return "none";
        return core::FormatFloat("0.###", rows.FieldByName("NalKol").AsFloat()) + " / " +
               core::FormatFloat("0.00", rows.FieldByName("NalSum").AsFloat());
    }
    reporttest::TempDir dir_;
};

TEST_P(FirstDayXmlTransfers, ATransferIntoANewWarehouseAndADeliveryOfTheSeededArticle) {
    const std::string warehouse = NewWarehouse();
    ASSERT_FALSE(warehouse.empty()) << Shown();
    EnterPurchase(driver_, today_, "1", "0000000100", "1", "10", "100", "20");
    const std::string movement =
        "<doctype_movement><movement><dochead><DocNum>5</DocNum><schetovodna_data>" + today_ +
        "</schetovodna_data><DocDate>" + today_ +
        "</DocDate><Total_Value>0</Total_Value><Total_Amount>4</Total_Amount><Sklad_From>1"
        "</Sklad_From><Sklad_To>" +
        warehouse +
        "</Sklad_To></dochead><rows><row><matID>1</matID><ArticleType>1</ArticleType><Kol1>4"
        "</Kol1><matName>Демо стока</matName><mrkID>1</mrkID><mrkName>бр</mrkName></row></rows>"
        "</movement></doctype_movement>";
    const std::string supply =
        "<doctype_supply><supply><dochead><DocNum>31</DocNum><KONTRAGENT_PELVA_NOMER>1"
        "</KONTRAGENT_PELVA_NOMER><schetovodna_data>" +
        today_ + "</schetovodna_data><DocDate>" + today_ +
        "</DocDate><CurrCode>BGN</CurrCode><CurrRate>1</CurrRate><Value>30</Value><VatValue>6"
        "</VatValue><ValueWithVat>36</ValueWithVat><ElementStorno>0</ElementStorno><IsCoop>false"
        "</IsCoop><UserName>склад</UserName><FacturaNomer>77</FacturaNomer><faktura_data>" +
        today_ +
        "</faktura_data><VedNum>3</VedNum><vid_doc>1</vid_doc><VOP>0</VOP></dochead><rows><row>"
        "<pelva_obekt>1</pelva_obekt><matID>1</matID><mrkID>1</mrkID><kol>3</kol><ed_cena>10"
        "</ed_cena><stoinost_bez_dds>30</stoinost_bez_dds><vatValue>6</vatValue>"
        "<stoinost_bez_dds_BGN>30</stoinost_bez_dds_BGN><ArticleType>999</ArticleType></row>"
        "</rows></supply></doctype_supply>";
    const std::string log = Import(movement + supply);
    EXPECT_NE(log.find("Movement(301) DocNom:5,DocId:," + today_ + ",OK,Тип:301"),
              std::string::npos)
        << log << Shown();
    EXPECT_NE(log.find("DocNom:31,DocId:," + today_ + ",OK,Тип:9713"), std::string::npos)
        << log << Shown();
    EXPECT_EQ(StockOf(warehouse), "4 / 40.00");
    EXPECT_EQ(StockOf("1"), "9 / 90.00");
}

PELVA_BOTH_MODES(FirstDayXmlTransfers);

} // namespace first_day_xml_transfers_test
} // namespace app
