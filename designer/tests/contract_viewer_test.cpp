// The contract report viewer on both roads: a contract report calculated for one contract from
// the contract's date to now, its label values those of the contract, the contract's panel shown
// and printed above the grid; a contract without a date shows no report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "designer/DesignerFeatures.h"
#include "designer/TSpravka_GS.h"
#include "designer/tests/ViewerDataDir.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "reporting/TPreview_form.h"
#include "reporting/TUniBoxForm.h"
#include "testing/ContractReports.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace designer {
namespace contract_viewer_test {

// Lends the program its own catalogue lookup and clock by pointer. Both are members here, so the
// pointers have to be withdrawn before the fixture is destroyed.
class ContractViewer : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_); // the contract's code checked in its catalogue
        // A fixed clock makes the report's end predictable: DataE has to come out as 10.05.2024
        // 09:30.
        clock_.Set(core::EncodeDateTime(2024, 5, 10, 9, 30, 0));
        core::SetClock(&clock_);
        testkit::AddContractReport500(Server());
        // Three contracts of one client: D-17 has a date and gets a label value below, D-18 has a
        // date and no value, D-19 has no date.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД');"
             "INSERT INTO DBKart.Dogovori (Id, Text_Text, Klient, Data) VALUES"
             " ('D-17', 'Сграда А', '15', '2023-02-01'), ('D-18', 'Сграда Б', '15', '2023-03-01'),"
             " ('D-19', 'Без дата', '15', NULL)");
        // With 1000 in 2:3 the report shows 1200 in 3:3 for D-17; for D-18, which has no such row,
        // 3:3 stays empty.
        Exec("INSERT INTO DBStruct.GS_Label (ID_Spr, DOGOVOR, CLL, Stoinost) VALUES "
             "(500, 'D-17', '2:3', '1000')");
    }
    void TearDown() override {
        core::SetClock(nullptr);
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // Queues the answer before the dialog exists. The handler runs later, inside the modal call,
    // so it holds its own copy of the code.
    void Answer(const std::string& code) {
        driver_.OnModal("UniBoxForm", [this, code](ui::Form& f) {
            auto& box = dynamic_cast<reporting::TUniBoxForm&>(f);
            box.Edit1.SetText(code);
            driver_.Click(box.BitBtn1);
        });
    }
    // Both answers must be queued before the viewer is opened, because the call returns only after
    // its dialogs. The result is null when no report is shown, as for D-19.
    TSpravka_GS* Open(const std::string& contract) {
        Answer("500");
        driver_.OnModal("TUniABoxForm", [this, contract](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), contract);
            driver_.PressButton("OkBtn")(f);
        });
        return OpenContractReportViewer();
    }

    common::CatalogLookupImpl lookup_;
    core::ManualClock clock_;
    ViewerDataDir dataDir_;
};

TEST_P(ContractViewer, TheReportRunsFromTheContractsDateWithItsLabelValues) {
    TSpravka_GS* viewer = Open("D-17");
    ASSERT_NE(viewer, nullptr) << driver_.LastMessage();
    // Zero proves that both the report dialog and the contract dialog came up and used their
    // answers.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(viewer->Dog, "D-17");
    EXPECT_EQ(core::DateToStr(viewer->DataB), "01.02.2023");
    EXPECT_EQ(core::FormatDateTime("dd.mm.yyyy hh:nn", viewer->DataE), "10.05.2024 09:30");
    EXPECT_TRUE(viewer->Panel1.Visible());
    EXPECT_EQ(viewer->L_Obekt.Caption(), "Сграда А");
    EXPECT_EQ(viewer->L_Klient.Caption(), "Алфа ООД");
    EXPECT_EQ(viewer->AdvStringGrid1.Cells(3, 3), "1200");

    std::shared_ptr<report::PreparedPages> pages;
    reporting::InstallPreviewWindow();
    // The catcher fills pages through the reference during the click below, so it has to be in
    // place first.
    testkit::CatchPreviewPages(driver_, pages);
    driver_.Click(viewer->Button1);
    ASSERT_TRUE(pages);
    const char* const lines[] = {"СПРАВКА ПО ДОГОВОР", "Договор No:  - D-17", "Обект: - Сграда А",
                                 "Клиент: - Алфа ООД"};
    // The loop counts from 0 and the report's names from 1: i = 0 compares "Heading1" with the
    // title.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(testkit::PrintedTexts(pages, "Heading" + std::to_string(i + 1)),
                  std::vector<std::string>{lines[i]});
    viewer->Close();
}

TEST_P(ContractViewer, AContractWithoutValuesLeavesItsFormulaEmpty) {
    TSpravka_GS* viewer = Open("D-18");
    ASSERT_NE(viewer, nullptr) << driver_.LastMessage();
    EXPECT_EQ(viewer->AdvStringGrid1.Cells(3, 3), "");
    viewer->Close();
}

TEST_P(ContractViewer, AContractWithoutADateShowsNoReport) {
    // The refusal appears inside Open, so its OK is queued ahead of the two dialog answers.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_EQ(Open("D-19"), nullptr);
    EXPECT_EQ(driver_.LastMessage(), "Договор D-19 не е намерен или няма дата!");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(ContractViewer);

} // namespace contract_viewer_test
} // namespace designer
