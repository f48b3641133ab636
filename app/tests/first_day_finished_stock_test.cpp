// The finished-goods stock on a fresh installation, on both roads: warehouse "300" entered
// through its card (4/702/756), 3/312/701 and 702 open on it with an empty stock; a piece of the
// seed's customer received (a fixture stands in for the production of finished products, which
// is not built yet) shows, is marked, posts one loading order 701 whose print lists it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/WarehouseEntry.h"
#include "custom/furniture/TInteraktiv_Vuskel_frm.h"
#include "custom/furniture/TVuskelNal_Frm.h"
#include "documents/DocumentKinds.h"
#include "platform/ui/Application.h"
#include "reporting/TPreview_form.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/PreviewPages.h"
#include "testing/StockMovements.h"

namespace app {
namespace first_day_finished_stock_test {

class FirstDayFinishedStock : public DemoFirmDay {
protected:
    // What the production of finished products will write: the piece's production record for
    // an order of the seed's customer, and the piece received into warehouse 300.
    void ReceivePiece(const std::string& day) {
        Exec("UPDATE DBPelva.MS SET MS_Levels = 2 WHERE Ms_id = '303'");
        Exec("INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES ('303', "
             "'GP', 1, 2)");
        Exec("INSERT INTO DBProd.Prod_Kurs (RecId, NDoc, MatId, ZNum, Cust, ZKol, Exped_Date) "
             "VALUES ('', 'K1', '1.001', 'Z1', '1', 1, '2026-07-20')");
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"303", "300", "1.001"},
                                               {"611", "", ""}, 100, 1, day, &why))
            << why;
    }
};

TEST_P(FirstDayFinishedStock, APieceReceivedIsLoadedAndPrinted) {
    EnterWarehouse(driver_, "300", "Готова продукция");
    ASSERT_EQ(Value("SELECT count(*) FROM DBKart.Skld WHERE Id = '300'").AsLargeInt(), 1)
        << Shown();
    OpenFeature(3, 312, 701, "Наличност на готовата продукция по бройки");
    auto* f = Opened<custom::TVuskelNal_Frm>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Sklad.Text(), "300");
    EXPECT_FALSE(f->NalDate.Text().empty()); // today, read-only
    ASSERT_TRUE(f->LoadStock()) << Shown();
    EXPECT_EQ(f->NalTb.RecordCount(), 0);
    OpenFeature(3, 312, 702, "Анализ на наличността на готовата продукция");
    auto* a = Opened<custom::TInteraktiv_Vuskel_frm>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->RGVid.ItemIndex(), 0);
    EXPECT_EQ(a->Sklad.Text(), "300");

    ReceivePiece(f->NalDate.Text());
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(f->LoadStock()) << Shown();
    ASSERT_EQ(f->NalTb.RecordCount(), 1);
    ASSERT_TRUE(f->SetMark(true));
    driver_.Click(f->IncludeBtn);
    ASSERT_EQ(f->SaveTB.RecordCount(), 1);
    driver_.SetText(f->DeliveryCust, "1");
    ASSERT_TRUE(f->DeliveryCustExit()) << Shown();
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f->SaveBtnClick()) << Shown();
    reporting::InstallPreviewWindow();
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    ASSERT_TRUE(f->PrintOrder()) << Shown();
    EXPECT_EQ(testkit::PrintedTexts(pages, "ZNumText"), std::vector<std::string>{"Z1"});
    EXPECT_EQ(testkit::PrintedTexts(pages, "ExpedDateText"),
              std::vector<std::string>{"20.07.2026"});
    // The print router reaches the same print by the document's number.
    testkit::PreviewPages routed;
    testkit::CatchPreviewPages(driver_, routed);
    documents::FindDocumentKind(701)->Print(
        documents::MakePostedDocument(701, 0, f->TovNom.Text(), testkit::Today(), 0, 0));
    EXPECT_EQ(testkit::PrintedTexts(routed, "ZNumText"), std::vector<std::string>{"Z1"});
    f->Close();
    a->Close();
}

PELVA_BOTH_MODES(FirstDayFinishedStock);

} // namespace first_day_finished_stock_test
} // namespace app
