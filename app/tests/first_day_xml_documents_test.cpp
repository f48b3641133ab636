// The documents of the first XML file imported on a fresh installation, on both roads: an
// inventory of the seeded warehouse 1 counting the seeded article bought through its window,
// after the inventory account is typed into the parameters of the material resources; a recipe
// of a product made of two materials entered in the card file of materials. The firm is what the
// first start seeds; the test adds no rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/PurchaseEntry.h"
#include "catalogs/TFmKart_Mat.h"
#include "exchange/xmlimport/XmlDocumentImport.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "testing/ReportTestUtil.h"
#include "warehouse/settings/TfmMat_Params.h"

namespace app {
namespace first_day_xml_documents_test {

class FirstDayXmlDocuments : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        InstallShellServices();
    }
    void TypeInventoryAccount(const std::string& account) {
        driver_.OnModal("fmMat_Params", [this, account](ui::Form& f) {
            auto& p = dynamic_cast<warehouse::TfmMat_Params&>(f);
            driver_.SetText(p.smInvent, account);
            driver_.Click(p.BitBtn1);
        });
        OpenFeature(4, 702, 800, "Параметри на материалните ресурси");
    }
    std::string NewArticle(const std::string& name) {
        auto card = ui::MakeForm<catalogs::TFmKart_Mat>();
        card->Show();
        driver_.Click(card->btnNew);
        const std::string article = card->Num.Text();
        driver_.SetText(card->edName, name);
        driver_.SetText(card->edFirstMr, "1");
        driver_.SetText(card->edGr, "1");
        driver_.Click(card->btnOK);
        return article;
    }
    // The file's documents imported through the window the launcher opens, quiet mode off; the
    // run's log.
    std::string Import(const std::string& kind, const std::string& head, const std::string& rows) {
        std::ofstream(dir_.File("Info6_Pelva.xml"), std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><index-6_export_to_Pelva>"
               "<masterdatatables/><documents><"
            << kind << "><doc_fields>A,B,C,D,STORNOFLAG,CREATED_BY,DOC_ID</doc_fields>"
            << "<docnumber1><dochead><row>" << head << "</row></dochead><docbody><records>" << rows
            << "</records></docbody></docnumber1></" << kind
            << "></documents></index-6_export_to_Pelva>";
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
    reporttest::TempDir dir_;
};

TEST_P(FirstDayXmlDocuments, AnInventoryCountsTheGoodsBoughtToday) {
    TypeInventoryAccount("609");
    EnterPurchase(driver_, today_, "1", "0000000100", "1", "10", "100", "20");
    const std::string log =
        Import("doctype_inventory", today_ + ",77,1,1,0,1,INV77", "<row>1,Демо стока,1,8</row>");
    EXPECT_NE(log.find("DocNom:77,DocId:INV77," + today_ + ",OK,Тип:313"), std::string::npos)
        << log << Shown();
    ledger::StockAtDateQuery q;
    q.Subject = "S";
    q.Warehouse = "1";
    q.Article = "1";
    q.Date = testkit::Today();
    data::MemTable rows;
    ASSERT_EQ(ledger::ReadStockAtDate(q, rows), ledger::StockAtDateLoad::Rows);
    EXPECT_EQ(core::FormatFloat("0.###", rows.FieldByName("NalKol").AsFloat()) + " / " +
                  core::FormatFloat("0.00", rows.FieldByName("NalSum").AsFloat()),
              "8 / 80.00");
}

TEST_P(FirstDayXmlDocuments, ARecipeOfArticlesEnteredInTheirCardFile) {
    const std::string product = NewArticle("Торта");
    const std::string flour = NewArticle("Брашно");
    const std::string sugar = NewArticle("Захар");
    const std::string log =
        Import("doctype_recipe", product + ",1,Торта,1,0,1,REC1",
               "<row>1," + flour + ",x,2.5</row><row>1," + sugar + ",x,1</row>");
    EXPECT_NE(log.find("DocNom:1,DocId:REC1," + product + ",OK,Тип:333"), std::string::npos)
        << log << Shown();
    EXPECT_EQ(Value("SELECT group_concat(NeedID || ' ' || Need_KolBrutto, ';') FROM (SELECT * "
                    "FROM DBProd.RECNEEDS WHERE IzdelieID = ? AND ReceptaID = '1' ORDER BY "
                    "NoRed)",
                    {data::Value(product)})
                  .AsString(),
              flour + " 2.5;" + sugar + " 1.0");
}

PELVA_BOTH_MODES(FirstDayXmlDocuments);

} // namespace first_day_xml_documents_test
} // namespace app
