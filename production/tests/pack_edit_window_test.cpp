// The packing correction through its window in both modes: packing list 75 found by its number
// with the pallets it was issued with, corrected to 5; a correction loaded before another one is
// refused, the corrected pallets 0 or a text refused, an unknown number said; a list without a
// pallet count takes the corrected one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "production/packing/TPackEdit_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/FirmModes.h"
#include "testing/SaveRefusal.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"
#include "warehouse/posting/PackingListPosting.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace production {
namespace pack_edit_window_test {

namespace plr = warehouse::packing_list_rows;

class PackEditWindow : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& s) override {
        s.FirmExec("INSERT INTO DBKart.Klienty (ID, Text_Text) VALUES ('40', 'Опаковки ООД')");
    }
    // Packing list 75 of 05.03.2024 for customer 40, order 9100, issued with 6 pallets (outside
    // reel mode a list holds no count).
    void StorePackingList(const std::string& pallets = "6") {
        plr::HeaderWriter h;
        h.SetSchDate("05.03.2024").SetZero2("0").SetZero3("0").SetEndoc("75");
        h.SetDocDate("05.03.2024").SetDFCust("40").SetZNum("9100").SetUserNo("1");
        h.SetSkladGP("11").SetPalCount(pallets).SetTotalSumaText("0").SetOrderClosing("False");
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(Ws().Proxy(), warehouse::kPackingListNed,
                                              testkit::DocumentStream({{1, h.TipRec(), h.Sud()}}),
                                              sar1, sar2, &why))
            << why;
    }
    auto Open(const std::string& number) {
        auto f = ui::MakeForm<TPackEdit_Frm>();
        f->Show();
        driver_.Focus(f->PackNum);
        driver_.SetText(f->PackNum, number);
        driver_.Focus(f->PalCNT_NEW);
        return f;
    }
    std::string Pallets() {
        const auto rows = testkit::LastStoredRows(*Server().OpenFirm(), warehouse::kPackingListNed);
        return rows.empty() ? "" : plr::HeaderRow(rows.front()).PalCount();
    }
};

TEST_P(PackEditWindow, ThePalletsOfThePackingListAreCorrected) {
    StorePackingList();
    auto f = Open("75");
    EXPECT_EQ(driver_.LastMessage(), "");
    EXPECT_EQ(f->PDate.Caption(), "от 05.03.2024 г.");
    EXPECT_EQ(f->ZNum.Text(), "9100");
    EXPECT_EQ(f->CustEd.Text(), "40 - Опаковки ООД");
    EXPECT_EQ(f->PalCNT_ORG.Text(), "6");
    EXPECT_TRUE(f->PackNum.ReadOnly());
    ASSERT_TRUE(f->ZapisBtn.Enabled());
    driver_.SetText(f->PalCNT_NEW, "5");
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f->ZapisBtnClick());
    EXPECT_EQ(Pallets(), "5");
}

TEST_P(PackEditWindow, ACorrectionLoadedBeforeAnotherIsRefused) {
    StorePackingList();
    auto f = Open("75");
    {
        auto other = Open("75");
        driver_.SetText(other->PalCNT_NEW, "5");
        testkit::AnswerAfterSave(driver_);
        ASSERT_TRUE(other->ZapisBtnClick());
    }
    driver_.SetText(f->PalCNT_NEW, "4");
    std::string shown;
    testkit::AnswerRefusal(driver_, shown);
    EXPECT_FALSE(f->ZapisBtnClick());
    EXPECT_NE(shown.find("Пакетажът е променен от друг потребител!"), std::string::npos) << shown;
    EXPECT_EQ(Pallets(), "5");
}

TEST_P(PackEditWindow, AListWithoutAPalletCountGetsTheCorrectedOne) {
    StorePackingList("");
    auto f = Open("75");
    EXPECT_EQ(f->PalCNT_ORG.Text(), "");
    driver_.SetText(f->PalCNT_NEW, "5");
    testkit::AnswerAfterSave(driver_);
    ASSERT_TRUE(f->ZapisBtnClick()) << driver_.LastMessage();
    EXPECT_EQ(Pallets(), "5");
}

TEST_P(PackEditWindow, BadCorrectedPalletsAndAnUnknownNumberAreSaid) {
    StorePackingList();
    auto f = Open("75");
    for (const char* bad : {"0", "пет", "-1"}) {
        driver_.Focus(f->PalCNT_NEW);
        driver_.SetText(f->PalCNT_NEW, bad);
        driver_.Focus(f->OtkazBtn);
        EXPECT_EQ(driver_.LastMessage(), "Невалидна стойност!") << bad;
        EXPECT_EQ(f->PalCNT_NEW.Text(), "") << bad;
    }
    // An empty corrected value saves nothing.
    EXPECT_FALSE(f->ZapisBtnClick());
    EXPECT_EQ(Pallets(), "6");

    auto g = Open("74");
    EXPECT_EQ(driver_.LastMessage(), "Пакетажът не е намерен!");
    EXPECT_EQ(g->PackNum.Text(), "");
    EXPECT_FALSE(g->ZapisBtn.Enabled());
}

PELVA_BOTH_MODES(PackEditWindow);

} // namespace pack_edit_window_test
} // namespace production
