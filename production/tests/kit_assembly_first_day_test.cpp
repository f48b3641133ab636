// A kit on the firm a new installation seeds, through windows only: two components and the kit
// article entered in the materials card, the kit's recipe, the components brought into
// warehouse 1 by a warehouse receipt, then the kit assembled from them into warehouse 1 and
// reversed. The seeded administrator has no warehouse list, so every warehouse is open to him.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/ClientSession.h"
#include "documents/DocumentProcedures.h"
#include "documents/TStornoForm.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"
#include "production/kits/TKomplekt_Frm.h"
#include "production/tests/ProductionFirstDay.h"
#include "testing/AfterSaveAnswers.h"
#include "testing/ReversalAnswers.h"

namespace production {
namespace kit_assembly_first_day_test {

class KitAssemblyFirstDay : public testing_first_day::ProductionFirstDay {
protected:
    void SetUp() override {
        ProductionFirstDay::SetUp();
        RegisterKitAssemblyWindow();
    }
    // Recipe 1 of the kit for one piece: 2 of the first component and 1 of the second.
    void EnterRecipe(const std::string& kit, const std::string& first, const std::string& second) {
        ProductionFirstDay::EnterRecipe(kit, "Комплект от две части",
                                        {{first, "2"}, {second, "1"}});
    }
    // The components into warehouse 1: 4 of the first worth 8.00, 2 of the second worth 6.00.
    void ReceiveComponents(const std::string& first, const std::string& second) {
        Receive({{first, "4", "8"}, {second, "2", "6"}});
    }
};

TEST_P(KitAssemblyFirstDay, AKitIsAssembledFromReceivedComponentsAndReversed) {
    const std::string first = EnterMaterial("Плот");
    const std::string second = EnterMaterial("Крака");
    const std::string kit = EnterMaterial("Маса");
    EnterRecipe(kit, first, second);
    ReceiveComponents(first, second);
    ASSERT_EQ(Qty("302/1/" + first), 4) << driver_.LastMessage();
    ASSERT_EQ(Qty("302/1/" + second), 2) << driver_.LastMessage();
    {
        auto f = ui::MakeForm<TKomplekt_Frm>();
        f->Show();
        driver_.SetText(f->SchData, day_);
        driver_.SetText(f->DocData, day_);
        driver_.SetText(f->Komp, kit);
        driver_.SetText(f->KolE, "2");
        driver_.SetText(f->Skl, "1");
        driver_.SetText(f->Mol, "1");
        driver_.Click(f->Mater);
        driver_.SetText(f->FSkl, "1");
        driver_.SetText(f->RCP, "1");
        driver_.Focus(f->ManualRcp);
        ASSERT_EQ(f->TempCDS->RecordCount(), 2) << driver_.LastMessage();
        EXPECT_EQ(f->SumAll.Caption(), "14.00");
        testkit::AnswerAfterSave(driver_);
        driver_.Click(f->SaveBtn);
        EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
        driver_.ProcessMessages();
    }
    EXPECT_EQ(Qty("302/1/" + first), 0);
    EXPECT_EQ(Qty("302/1/" + second), 0);
    EXPECT_EQ(Qty("302/1/" + kit), 2);
    EXPECT_EQ(Worth("302/1/" + kit), 14);
    const auto sar1 = Value("SELECT SAR1 FROM DbSysD.SYS_VD_D WHERE NED = 316").AsLargeInt();
    const auto sar2 = Value("SELECT SAR2 FROM DbSysD.SYS_VD_D WHERE NED = 316").AsLargeInt();
    ASSERT_GT(sar1, 0);

    auto f = ui::MakeForm<TKomplekt_Frm>();
    f->Show();
    driver_.SetText(f->SchData, day_);
    const auto d = core::DecodeDate(common::CurrentSession().WorkPeriodStart);
    char month[3];
    std::snprintf(month, sizeof month, "%02d", d.month);
    testkit::AnswerAfterSave(driver_);
    driver_.OnModal("TStornoForm", [&](ui::Form& form) {
        auto& s = dynamic_cast<documents::TStornoForm&>(form);
        EXPECT_EQ(s.NEDL.Text(), "316");
        testkit::FillReversal(driver_, s,
                              {day_, std::to_string(d.year), month, std::to_string(sar1),
                               std::to_string(sar2), "Грешка"});
    });
    driver_.Click(f->StornoBtn);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(Qty("302/1/" + first), 4);
    EXPECT_EQ(Qty("302/1/" + second), 2);
    EXPECT_EQ(Qty("302/1/" + kit), 0);
}

PELVA_BOTH_MODES(KitAssemblyFirstDay);

} // namespace kit_assembly_first_day_test
} // namespace production
