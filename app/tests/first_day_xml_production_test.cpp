// A production report of the first XML file imported on a fresh installation, on both roads: a
// product entered in the card file of materials (4/702/755), the seeded "Демо материал" bought
// into warehouse 1 through the purchase window's materials button (its account 302) and the
// seeded article through the goods button, the production settings typed into their window
// (6/30/311; the seed has none) and the intermediate account of expense kind 2 typed into its
// card file (4/337/3363; the seed has none), then one report imported in quiet mode: the material
// through its materials account with the expense kind of its group (none set: the default 2, noted
// in the log), the article through its goods account; both leave the stock at their book prices and
// the product comes in at their sum. The firm is what the first start seeds; the
// test adds no rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/ProductionReportEntry.h"
#include "app/tests/PurchaseEntry.h"
#include "catalogs/TFmKart_Mat.h"
#include "exchange/xmlimport/XmlDocumentImport.h"
#include "ledger/StockAtDate.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "testing/ReportTestUtil.h"

namespace app {
namespace first_day_xml_production_test {

class FirstDayXmlProduction : public DemoFirmDay {
protected:
    void SetUp() override {
        DemoFirmDay::SetUp();
        InstallShellServices();
    }
    // An article of unit 1 and group 1 entered in 4/702/755's card on the goods account 304; its
    // code.
    std::string NewArticle(const std::string& name) {
        auto card = ui::MakeForm<catalogs::TFmKart_Mat>();
        card->Show();
        driver_.Click(card->btnNew);
        const std::string article = card->Num.Text();
        driver_.SetText(card->edName, name);
        driver_.SetText(card->edFirstMr, "1");
        driver_.SetText(card->edGr, "1");
        driver_.SetText(card->edSmetka, "304");
        driver_.SetText(card->edSmetka304, "304");
        driver_.Click(card->btnOK);
        return article;
    }
    // The file's production report imported through the first file's window in quiet mode.
    std::string Import(const std::string& head, const std::string& rows) {
        std::ofstream(dir_.File("Info6_Pelva.xml"), std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><index-6_export_to_Pelva>"
               "<masterdatatables/><documents><doctype_production><doc_fields>"
               "DATA,NOMER,SKLAD,ZVENO,SKLIZD,IZDELIE,X,KOL,KIND_FLAG</doc_fields><docnumber1>"
               "<dochead><row>"
            << head << "</row></dochead><docbody><records>" << rows
            << "</records></docbody></docnumber1></doctype_production></documents>"
               "</index-6_export_to_Pelva>";
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        exchange::ShowXmlDocumentImport(dir_.Path(), 2);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
        // The run's log, removed so that the next run writes its own.
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path()))
            if (e.path().filename().string().rfind("ImportLog_", 0) == 0) {
                std::stringstream s;
                {
                    std::ifstream in(e.path(), std::ios::binary);
                    s << in.rdbuf();
                }
                std::filesystem::remove(e.path());
                return s.str();
            }
        return "<no log>";
    }
    std::string StockOf(const std::string& subject, const std::string& article) {
        ledger::StockAtDateQuery q;
        q.Subject = subject;
        q.Warehouse = "1";
        q.Article = article;
        q.Date = testkit::Today();
        data::MemTable rows;
        if (ledger::ReadStockAtDate(q, rows) != ledger::StockAtDateLoad::Rows)
            return "none";
        return core::FormatFloat("0.###", rows.FieldByName("NalKol").AsFloat()) + " / " +
               core::FormatFloat("0.00", rows.FieldByName("NalSum").AsFloat());
    }
    reporttest::TempDir dir_;
};

TEST_P(FirstDayXmlProduction, AReportOfMaterialsBoughtTodayMakesTheProduct) {
    const std::string cake = NewArticle("Торта");
    EnterPurchase(driver_, today_, "1", "0000000200", "2", "10", "25", "5", true);
    EnterPurchase(driver_, today_, "1", "0000000201", "1", "10", "12.50", "2.50");
    ASSERT_EQ(StockOf("M:302", "2"), "10 / 25.00") << Shown();
    TypeProductionSettings(driver_, "304");
    TypeExpenseKindAccount(driver_);
    // The material through its materials account (selector 0), the article through its goods
    // account (selector 1).
    const std::string log = Import(today_ + ",3,1,1,1," + cake + ",x,10,0",
                                   "<row>0,1,2,x,x,4</row><row>1,1,1,x,x,2</row>");
    EXPECT_NE(log.find("по подразбиране - 2 вид разход!"), std::string::npos) << log;
    EXPECT_NE(log.find("DocNom:3,DocId:" + today_ + "," + today_ + ",OK,Тип:3911"),
              std::string::npos)
        << log << Shown();
    EXPECT_EQ(StockOf("M:302", "2"), "6 / 15.00");
    EXPECT_EQ(StockOf("M:304", "1"), "8 / 10.00");
    EXPECT_EQ(StockOf("M:304", cake), "10 / 12.50");
}

PELVA_BOTH_MODES(FirstDayXmlProduction);

} // namespace first_day_xml_production_test
} // namespace app
