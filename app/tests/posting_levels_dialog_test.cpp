// The posting-levels dialog ("Въведете начин на осчетоводяване") that the goods lines open on the
// seeded firm, on both roads, through the windows: on a 725 line it starts from the line's
// warehouse and article and F10 in a level lists that level's codes; on a 301 line its title
// names the source warehouse. The stock account 304 takes a quantity in the manual posting 888.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/SessionSettings.h"
#include "app/ShellServices.h"
#include "app/tests/ManualPostingEntry.h"
#include "app/tests/PurchaseEntry.h"
#include "catalogs/TFmKart_Skld.h"
#include "common/PostingSchemes.h"
#include "documents/DocumentProcedures.h"
#include "documents/DocumentServices.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "purchases/TDostForm.h"
#include "purchases/TStokForm.h"
#include "reporting/TFormAccount.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"
#include "testing/SavedDocuments.h"
#include "testing/ShownMessages.h"
#include "testing/day/TestDay.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TPrem_form.h"

namespace app {
namespace posting_levels_dialog_test {

// What the levels dialog showed: its title, account and the shown levels' codes, and the codes
// F10 offered in each shown level.
struct LevelsSeen {
    int shown = 0;
    std::string title, account;
    std::vector<std::string> codes;
    std::vector<std::vector<std::string>> offered;
};

class PostingLevelsDialog : public testkit::FirmModes {
protected:
    void AdjustServer(appserver::ServerOptions& o) override { o.DemoRows = true; }
    void SetUp() override {
        FirmModes::SetUp();
        LoadSessionSettings();
        RegisterBuiltFeatures();
        services_ = documents::Services();
        documents::InstallMaterialAccountLookup();
        InstallShellServices();
        today_ = core::DateToStr(testkit::Today());
    }
    void TearDown() override {
        common::SetPostingAccountDialog(nullptr);
        documents::Services() = services_;
        FirmModes::TearDown();
    }
    std::string Shown() const { return testkit::ShownFormsAndMessages(driver_); }

    // The next levels dialog: seen, each shown level's list opened by F10 and left with the
    // line's code chosen again, then OK.
    void SeeLevels(LevelsSeen& seen) {
        driver_.OnModal("FormAccount", [this, &seen](ui::Form& f) {
            auto& d = dynamic_cast<reporting::TFormAccount&>(f);
            ++seen.shown;
            seen.title = d.SmetkaL.Caption();
            seen.account = d.Sm.Text();
            for (int i = 1; i <= 5; ++i) {
                if (!d.Zip(i).Visible())
                    continue;
                const std::string code = d.Zip(i).Text();
                seen.codes.push_back(code);
                seen.offered.emplace_back();
                testkit::AnswerPickList(driver_, "Id", seen.offered.back(), data::Value(code));
                driver_.Focus(d.Zip(i));
                driver_.PressKey(d, ui::VK_F10);
            }
            driver_.Click(d.BitBtn1);
        });
    }

    // A 725 with a goods line of the seed's goods 1 into warehouse 1, its levels dialog seen; the
    // line stored in the window, the invoice left unsaved.
    void EnterPurchaseLine(LevelsSeen& seen) {
        OpenFeature(1, 704, 725, "Фактура покупки");
        auto* f = OpenedPurchase();
        ASSERT_NE(f, nullptr) << Shown();
        driver_.SetText(f->SchDataE, today_);
        driver_.Focus(f->VidDocE);
        driver_.SetText(f->DDSRejimEd, "1");
        driver_.SetText(f->VidDocE, "1");
        driver_.SetText(f->NDocE, "5501");
        driver_.SetText(f->DataDocE, today_);
        driver_.SetText(f->VidPL, "1");
        driver_.SetText(f->SrokPlE, today_);
        driver_.SetText(f->NIzpE, "1");
        driver_.Focus(f->KodPridE);
        driver_.SetText(f->KodPridE, "1");
        driver_.Focus(f->StojnE);
        driver_.OnModal("StokForm", [this, &seen](ui::Form& d) {
            auto& line = dynamic_cast<purchases::TStokForm&>(d);
            driver_.SetText(line.NSkladE, "1");
            driver_.Focus(line.NMatE);
            driver_.SetText(line.NMatE, "1");
            SeeLevels(seen);
            driver_.Focus(line.KolE);
            driver_.SetText(line.KolE, "2");
            driver_.Focus(line.StojnE);
            driver_.SetText(line.StojnE, "20");
            driver_.Focus(line.DanOsn);
            line.OKBitBtnClick();
        });
        driver_.OnModal("StokForm", driver_.PressKey(ui::VK_ESCAPE));
        driver_.Click(f->StokaB);
        EXPECT_EQ(f->Rows.Count(), 1) << Shown();
    }

    documents::DocumentServices services_;
    std::string today_;
};

TEST_P(PostingLevelsDialog, APurchaseLineOpensItWithItsWarehouseAndArticleAndF10ListsTheCodes) {
    LevelsSeen seen;
    ASSERT_NO_FATAL_FAILURE(EnterPurchaseLine(seen));
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    ASSERT_EQ(seen.shown, 1) << Shown();
    EXPECT_EQ(seen.title, "Въведете начин на осчетоводяване");
    EXPECT_EQ(seen.account, "304");
    EXPECT_EQ(seen.codes, (std::vector<std::string>{"1", "1"}));
    ASSERT_EQ(seen.offered.size(), 2u);
    // The warehouses' and the articles' codes of the seed.
    EXPECT_EQ(seen.offered[0], (std::vector<std::string>{"1"}));
    EXPECT_NE(std::find(seen.offered[1].begin(), seen.offered[1].end(), "1"),
              seen.offered[1].end());
    EXPECT_NE(std::find(seen.offered[1].begin(), seen.offered[1].end(), "2"),
              seen.offered[1].end());
    for (const auto& m : driver_.Messages())
        EXPECT_EQ(m.Text.find("Няма такъв код"), std::string::npos) << m.Text;
}

// 301 from warehouse 1 to a second warehouse typed into its card: the line's dialog names the
// source warehouse and starts from it and the article.
TEST_P(PostingLevelsDialog, ATransferLineNamesTheSourceWarehouse) {
    std::string second;
    driver_.OnModal("*", [this, &second](ui::Form& f) {
        auto& card = dynamic_cast<catalogs::TFmKart_Skld&>(f);
        driver_.Click(card.btnNew);
        second = card.Num.Text();
        driver_.SetText(card.DBEdit2, "Магазин");
        driver_.SetText(card.IdMol, "1");
        driver_.Click(card.btnOK);
        EXPECT_EQ(card.PostResult, 0) << Shown();
        driver_.Click(card.btnExit);
        if (!f.CheckModalEnd())
            f.SetModalResult(ui::mrCancel);
    });
    OpenFeature(4, 702, 756, "");
    ASSERT_FALSE(second.empty()) << Shown();
    ASSERT_NE(second, "1");

    OpenFeature(1, 705, 301, "");
    warehouse::TPrem_form* f = nullptr;
    for (ui::Form* w : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<warehouse::TPrem_form*>(w); t != nullptr && w->Visible())
            f = t;
    ASSERT_NE(f, nullptr) << Shown();
    driver_.SetText(f->DataSch, today_);
    driver_.SetText(f->DataDoc, today_);
    driver_.SetText(f->FromSKL, "1");
    driver_.SetText(f->FromSKLMOL, "1");
    driver_.SetText(f->ToSKL, second);
    driver_.SetText(f->ToSKLMOL, "1");
    driver_.Select(f->matOrStok, 1); // goods
    LevelsSeen seen;
    driver_.OnModal("PremFormRed", [this, &seen](ui::Form& form) {
        auto& d = dynamic_cast<warehouse::TPremFormRed&>(form);
        SeeLevels(seen);
        driver_.SetText(d.MatID, "1");
        driver_.Focus(d.Kol1);
        form.SetModalResult(ui::mrCancel);
    });
    driver_.Click(f->BitBtn3);
    driver_.ProcessMessages();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Shown();
    ASSERT_EQ(seen.shown, 1) << Shown();
    EXPECT_EQ(seen.title, "Въведете начин на осчетоводяване - склад-източник 1");
    EXPECT_EQ(seen.codes, (std::vector<std::string>{"1", "1"}));
    // The transfer's typed header is given up as a user does: the question answered.
    driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
    f->Close();
    driver_.ProcessMessages();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// 888: 304 by warehouse and article shows its quantity field, and the quantity typed reaches
// the stored posting.
TEST_P(PostingLevelsDialog, TheStockAccountTakesAQuantityInTheManualPosting) {
    ledger::Tform888* posting = OpenManualPosting(driver_, today_);
    ASSERT_NE(posting, nullptr) << Shown();
    StartManualPosting(driver_, *posting, "Стока от каса", "91", today_);
    driver_.SetText(posting->Accnt, "304");
    driver_.Focus(posting->VEdit);
    EXPECT_TRUE(posting->KolEdit.Visible());
    EXPECT_TRUE(posting->KolLabel.Visible());
    driver_.Focus(posting->Accnt);
    AddManualPostingLines(driver_, *posting,
                          {{"304", {"1", "1"}, "3", "30"}, {"501", {}, "", "30"}});
    SaveManualPosting(driver_, *posting, Shown());
    const auto postings = testkit::LastStoredPostings(*Server().OpenFirm(), 888);
    ASSERT_EQ(postings.size(), 1u) << Shown();
    EXPECT_EQ(testkit::AccountPath(postings[0].Debit, 2), "304/1/1");
    EXPECT_DOUBLE_EQ(postings[0].KolDt, 3.0);
    EXPECT_DOUBLE_EQ(postings[0].SumDt, 30.0);
}

PELVA_BOTH_MODES(PostingLevelsDialog);

} // namespace posting_levels_dialog_test
} // namespace app
