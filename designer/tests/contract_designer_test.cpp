// The contract designer (3/955/9555) on both roads: a new contract report is "НОВА" of kind 10
// and stays of kind 10 whatever its data dialog says; "Данни за проекта" makes the current cell a
// label cell with the editor's text as its caption, and the editor shows only the caption when
// the cell is selected again. The ordinary designer offers no label cells.
#include <gtest/gtest.h>

#include <string>

#include "common/CatalogLookupImpl.h"
#include "designer/DesignerFeatures.h"
#include "designer/TGSF_Danni.h"
#include "designer/TNast_GS.h"
#include "platform/ui/Keys.h"
#include "reporting/TUniBoxForm.h"
#include "testing/FirmModes.h"

namespace designer {
namespace contract_designer_test {

class ContractDesigner : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // A new contract report: the report question cancelled.
    TNast_GS* OpenNew() {
        driver_.OnModal("UniBoxForm", [this](ui::Form& f) { driver_.PressKey(f, ui::VK_ESCAPE); });
        return OpenContractReportDesigner();
    }

    common::CatalogLookupImpl lookup_;
};

TEST_P(ContractDesigner, ANewReportIsNewOfKindTenAndStaysSo) {
    TNast_GS* w = OpenNew();
    ASSERT_NE(w, nullptr) << driver_.LastMessage();
    EXPECT_EQ(w->Caption(), "НОВА");
    EXPECT_EQ(w->VidSpr(), 10);
    EXPECT_TRUE(w->SpeedButton17.Visible());
    EXPECT_EQ(w->SpeedButton17.Caption(), "Данни за проекта");
    driver_.OnModal("GSF_Danni", [this](ui::Form& f) {
        auto& d = dynamic_cast<TGSF_Danni&>(f);
        driver_.SetText(d.Edit1, "501");
        driver_.Focus(d.Edit2);
        driver_.SetText(d.Edit2, "По договор");
        d.RadioGroup1.SetItemIndex(1); // "Период"
        driver_.Click(d.Button1);
    });
    driver_.Click(w->B_nast);
    EXPECT_EQ(w->ID(), 501);
    EXPECT_EQ(w->VidSpr(), 10);
    w->Close();
}

TEST_P(ContractDesigner, ALabelCellKeepsItsPrefixInTheGridsAndShowsItsCaption) {
    TNast_GS* w = OpenNew();
    ASSERT_NE(w, nullptr);
    w->AdvStringGrid1.UserSelectCell(2, 4);
    w->RichEdit1.SetText("Стойност по договор");
    driver_.Click(w->SpeedButton17);
    for (ui::RichGrid* g : {&w->AdvStringGrid1, &w->AdvStringGrid_Gb, &w->AdvStringGrid_Alt})
        EXPECT_EQ(g->Cells(2, 4), ":Label:2:4:Стойност по договор") << g->Name();
    EXPECT_EQ(w->AdvStringGrid2.Cells(2, 4), ":Label:2:4:Стойност по договор\n;\n");
    EXPECT_EQ(w->RichEdit1.Rich().Plain(), "Стойност по договор");
    w->AdvStringGrid1.UserSelectCell(1, 1);
    w->AdvStringGrid1.UserSelectCell(2, 4);
    EXPECT_EQ(w->RichEdit1.Rich().Plain(), "Стойност по договор");
    w->Close();
}

TEST_P(ContractDesigner, TheOrdinaryDesignerHasNoLabelCells) {
    auto w = ui::MakeForm<TNast_GS>();
    w->Show();
    EXPECT_FALSE(w->SpeedButton17.Visible());
    w->AdvStringGrid1.UserSelectCell(2, 4);
    w->RichEdit1.SetText(":Label:2:4:Сума");
    driver_.Click(w->SpeedButton16);
    w->AdvStringGrid1.UserSelectCell(1, 1);
    w->AdvStringGrid1.UserSelectCell(2, 4);
    EXPECT_EQ(w->RichEdit1.Rich().Plain(), ":Label:2:4:Сума");
}

PELVA_BOTH_MODES(ContractDesigner);

} // namespace contract_designer_test
} // namespace designer
