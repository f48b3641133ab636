// A packing order on a fresh installation, on both roads, through windows only: a packaging
// article of the group "PAC" and a box entered in the materials card, the packing recipe of the
// article saved in the recipes window, an order of the seeded customer "1" for the seeded article
// "1" entered in the order window, then 1/300/346 takes the order's open line and is saved with
// the box it needs per pallet. The order packed in 1/703/615 gives a packing list whose pallets
// 1/703/616 corrects.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "app/tests/DemoFirmDay.h"
#include "catalogs/TFmKart_Mat.h"
#include "common/ClientSession.h"
#include "documents/TAFOtsStoki.h"
#include "platform/ui/Keys.h"
#include "production/packing/TPackEdit_Frm.h"
#include "production/packing/TPackOrderInputRow_Frm.h"
#include "production/packing/TPackingOrder_Frm.h"
#include "production/posting/PackingOrderPosting.h"
#include "production/posting/PackingOrderRowViews.h"
#include "production/recipes/TRecepForm.h"
#include "production/recipes/TResourcesForm.h"
#include "sales/TProforma.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/SavedDocuments.h"
#include "warehouse/packaging/TFillPack_Frm.h"
#include "warehouse/packaging/TPacket_Frm.h"
#include "warehouse/posting/PackingListPosting.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace app {
namespace first_day_packing_order_test {

namespace pkr = production::packing_order_rows;

class FirstDayPackingOrder : public DemoFirmDay {
protected:
    std::string NewArticle(const std::string& name, const std::string& group) {
        auto card = ui::MakeForm<catalogs::TFmKart_Mat>();
        card->Show();
        driver_.Click(card->btnNew);
        const std::string article = card->Num.Text();
        driver_.SetText(card->edName, name);
        driver_.SetText(card->edFirstMr, "1");
        driver_.SetText(card->edGr, group);
        driver_.Click(card->btnOK);
        return article;
    }
    // The packing recipe 1 of the article: one box per pallet.
    void SavePackingRecipe(const std::string& article, const std::string& box) {
        auto f = ui::MakeForm<production::TRecepForm>();
        f->Show();
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(f->NMatE);
        driver_.SetText(f->NMatE, article);
        driver_.Focus(f->NRecE);
        driver_.SetText(f->NRecE, "1");
        driver_.Focus(f->RecTextE);
        driver_.SetText(f->RecTextE, "Палет");
        driver_.SetText(f->KolE, "1");
        driver_.OnModal("ResourcesForm", [this, box](ui::Form& form) {
            auto& d = dynamic_cast<production::TResourcesForm&>(form);
            driver_.SetText(d.NeedIDE, "1");
            driver_.Focus(d.NResE);
            driver_.SetText(d.NResE, box);
            driver_.Focus(d.KolE);
            driver_.SetText(d.KolE, "1");
            driver_.Click(d.OKBtn);
        });
        driver_.Click(f->ResBtn);
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(f->Zapis()) << Shown();
    }
    // An order of the seeded customer "1" for 10 of the seeded article "1" at 3.00.
    void EnterOrder() {
        auto f = ui::MakeForm<sales::TProforma>(sales::kCustomerOrderDoc);
        f->SetTag(sales::kCustomerOrderDoc);
        f->Show();
        f->SchDate.SetText(today_);
        f->MaskEditd.SetText(today_);
        f->SrokPL.SetText(today_);
        f->Sdel.SetText("1");
        f->WidDoc.SetText("1");
        f->edValuta.SetText(common::CurrentSession().Nastr_4_802_700_5);
        f->LVal.SetText("1");
        f->NachPl.SetText("2");
        f->Napr.SetText("1");
        driver_.Focus(f->edID);
        driver_.SetText(f->edID, "1");
        driver_.Focus(f->edNm);
        f->NaprExit();
        driver_.OnModal("FmMenuForFakt", driver_.PressButton("btnStok"));
        driver_.OnModal("AFOtsStoki", [this](ui::Form& form) {
            auto& d = dynamic_cast<documents::TAFOtsStoki&>(form);
            driver_.Focus(d.edSklad);
            driver_.SetText(d.edSklad, "1");
            driver_.Focus(d.edMat);
            driver_.SetText(d.edMat, "1");
            driver_.Focus(d.mKol);
            driver_.SetText(d.mKol, "10");
            driver_.Focus(d.mPrice);
            driver_.SetText(d.mPrice, "3");
            driver_.Focus(d.mSum);
            driver_.Click(d.OkBtn);
        });
        driver_.OnModal("AFOtsStoki", driver_.PressKey(ui::VK_ESCAPE));
        driver_.OnModal("FmMenuForFakt", driver_.PressButton("btnExit"));
        f->btnnewClick();
        ASSERT_EQ(f->LineCount(), 1) << Shown();
        driver_.Focus(f->OkBtn);
        testkit::AnswerAfterSave(driver_);
        driver_.Click(f->OkBtn);
    }
};

TEST_P(FirstDayPackingOrder, TheOrdersLineIsPackedWithTheBoxItsRecipeNeeds) {
    const std::string pack = NewArticle("Палетизиране", "PAC");
    const std::string box = NewArticle("Кашон", "");
    ASSERT_FALSE(pack.empty());
    ASSERT_NE(pack, box);
    SavePackingRecipe(pack, box);
    EnterOrder();
    const std::string order = Value("SELECT NDoc FROM DBSys.F_Zaiavki").AsString();
    ASSERT_FALSE(order.empty()) << Shown();

    auto f = ui::MakeForm<production::TPackingOrder_Frm>();
    f->Show();
    driver_.SetText(f->SchData, today_);
    driver_.Focus(f->NDoc);
    std::string product, reels;
    driver_.OnModal("PackOrderInputRow_Frm", [&](ui::Form& form) {
        auto& d = dynamic_cast<production::TPackOrderInputRow_Frm&>(form);
        driver_.Focus(d.CustId_ed);
        driver_.SetText(d.CustId_ed, "1");
        driver_.Focus(d.ZNum);
        driver_.SetText(d.ZNum, order);
        driver_.Focus(d.MatID_ed);
        driver_.Focus(d.BBCount_ed);
        product = d.MatID_ed.Text() + " " + d.MatName.Caption();
        reels = d.BBCount_ed.Text();
        driver_.Focus(d.MaxOnPalet);
        driver_.SetText(d.MaxOnPalet, "4");
        driver_.Focus(d.PackID_ed);
        driver_.SetText(d.PackID_ed, pack);
        driver_.Focus(d.RecNum);
        driver_.SetText(d.RecNum, "1");
        driver_.Click(d.OKBtn);
    });
    driver_.OnModal("PackOrderInputRow_Frm", driver_.PressButton("CancelBtn"));
    driver_.Click(f->InputBtn);
    EXPECT_EQ(product, "1 Демо стока");
    EXPECT_EQ(reels, "10");
    ASSERT_EQ(f->OrdRows.size(), 1u) << Shown();
    EXPECT_EQ(f->OrdGrid.Cells(8, 1), "3");
    testkit::AnswerAfterSave(driver_);
    driver_.Click(f->ZapisBtn);
    driver_.ProcessMessages();

    const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), production::kPackingOrderNed);
    ASSERT_EQ(rows.size(), 3u) << Shown();
    const pkr::MaterialRow material(rows[2]);
    EXPECT_EQ(material.MatID() + " " + material.MatName(), box + " Кашон");
    EXPECT_EQ(material.Kol(), 3);
    EXPECT_EQ(
        Value("SELECT PackID || '/' || RecID || '/' || ZNum FROM DBProd.F_PackOrders").AsString(),
        pack + "/1/" + order);
}

TEST_P(FirstDayPackingOrder, ThePalletsOfAPackingListMadeFromTheOrderAreCorrected) {
    EnterOrder();
    const std::string order = Value("SELECT NDoc FROM DBSys.F_Zaiavki").AsString();
    ASSERT_FALSE(order.empty()) << Shown();

    // The order's line packed whole onto pallet 1 and the list saved.
    {
        auto f = ui::MakeForm<warehouse::TPacket_Frm>();
        f->Show();
        driver_.SetText(f->SchDate, today_);
        driver_.Focus(f->Znum);
        driver_.SetText(f->Znum, order);
        driver_.Focus(f->NoteEd);
        ASSERT_EQ(f->ZTB->RecordCount(), 1) << Shown();
        driver_.OnModal("FillPack_Frm", [this](ui::Form& form) {
            auto& d = dynamic_cast<warehouse::TFillPack_Frm&>(form);
            d.MrPack.SetItemIndex(0);
            driver_.Focus(d.PackNum);
            driver_.SetText(d.PackNum, "1");
            driver_.Focus(d.Partida);
            driver_.SetText(d.Partida, "L1");
            driver_.Focus(d.PackKol);
            driver_.SetText(d.PackKol, "10");
            driver_.Click(d.OKBtn);
        });
        f->ZGrd.UserSelectRow(1, ui::ssCtrl);
        driver_.Click(f->PackBtn);
        ASSERT_EQ(f->PackTB->RecordCount(), 1) << Shown();
        testkit::AnswerAfterSave(driver_);
        driver_.Click(f->SaveBtn);
        driver_.ProcessMessages();
    }
    const std::string list = Value("SELECT NDoc FROM DBSys.F_PackList").AsString();
    ASSERT_FALSE(list.empty()) << Shown();

    namespace plr = warehouse::packing_list_rows;
    const auto pallets = [this] {
        const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), warehouse::kPackingListNed);
        return rows.empty() ? "?" : plr::HeaderRow(rows.front()).PalCount();
    };
    // The list holds no pallet count: the correction gives it 2, a second one makes it 3.
    for (const auto& [issued, corrected] :
         {std::pair<std::string, std::string>{"", "2"}, {"2", "3"}}) {
        auto f = ui::MakeForm<production::TPackEdit_Frm>();
        f->Show();
        driver_.Focus(f->PackNum);
        driver_.SetText(f->PackNum, list);
        driver_.Focus(f->PalCNT_NEW);
        EXPECT_EQ(f->ZNum.Text(), order) << Shown();
        EXPECT_EQ(f->CustEd.Text().substr(0, 4), "1 - ");
        EXPECT_EQ(f->PalCNT_ORG.Text(), issued);
        driver_.SetText(f->PalCNT_NEW, corrected);
        testkit::AnswerAfterSave(driver_);
        driver_.Click(f->ZapisBtn);
        driver_.ProcessMessages();
        EXPECT_EQ(pallets(), corrected) << Shown();
    }
}

PELVA_BOTH_MODES(FirstDayPackingOrder);

} // namespace first_day_packing_order_test
} // namespace app
