// The quality marks of reels through their window on both roads: the order barcode, the
// operation and the splice count, the reels scanned with their refusals, and the save numbered
// from the document's own counter.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Application.h"
#include "production/posting/QualityMarksPosting.h"
#include "production/quality/TQualityMark_Frm.h"
#include "testing/DocumentWindowModes.h"
#include "testing/ShownMessages.h"
#include "testing/WorkYear.h"

namespace production {
namespace quality_marks_window_test {

class QualityMarksWindow : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        testkit::UseWorkYear({.Year = 2025, .LastYear = 2025, .CurrencyAmounts = false});
        Exec("INSERT INTO DBProd.Prod_Plan (NDoc, IzdelieID, ZNum) VALUES ('120', 'A300', "
             "'Z-9');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('A300', 'Фолио', '1'), "
             "('A300.0001', 'Фолио', '1'), ('A300.0002', 'Фолио', '1'), "
             "('B300.0001', 'Лента', '1');");
        RegisterQualityMarkWindow();
    }
    ui::Owned<TQualityMark_Frm> Open() {
        auto f = ui::MakeForm<TQualityMark_Frm>();
        f->Show();
        return f;
    }
    // The order 120 of A300 scanned and the operation chosen (3 splices for "Със слепки").
    void Ready(TQualityMark_Frm& f, int action) {
        driver_.SetText(f.ProdOrder, "sl1@a300@x@120");
        ASSERT_TRUE(f.ProdOrderExit()) << driver_.LastMessage();
        driver_.Select(f.RGAction, action);
        if (action == 1)
            driver_.SetText(f.Splices, "3");
        driver_.Focus(f.RGrid);
    }
    void ScanText(TQualityMark_Frm& f, const std::string& text) {
        for (const char c : text)
            f.ScanKey(static_cast<char32_t>(c));
        f.ScanKey(U'\r');
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
};

TEST_P(QualityMarksWindow, ReelsWithSplicesAreScannedOnceForTheOrdersProductAndSaved) {
    Exec("INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES ('BOBBINMARK', 0, '', "
         "40)");
    auto f = Open();
    Ready(*f, 1);
    EXPECT_EQ(f->CardItemID, "A300");
    EXPECT_EQ(f->ZNum, "Z-9");
    EXPECT_TRUE(f->ProdOrder.ReadOnly());
    ScanText(*f, "a300.0001");
    ScanText(*f, "A300.0002");
    Ok();
    ScanText(*f, "A300.0001");
    EXPECT_EQ(driver_.LastMessage(),
              "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\nДублирано сканиране! Тази бобина вече е "
              "сканирана!");
    Ok();
    ScanText(*f, "B300.0001");
    EXPECT_EQ(driver_.LastMessage(), "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\nМаркираният продукт "
                                     "не отговаря на сканираната заповед!");
    ASSERT_EQ(f->RMemTb.size(), 2u);
    EXPECT_EQ(f->RMemTb[0].MatID, "A300.0001");
    EXPECT_EQ(f->RMemTb[1].ActName, "Със слепки");
    EXPECT_FALSE(f->RGAction.Enabled());
    EXPECT_TRUE(f->Splices.ReadOnly());

    driver_.SetText(f->NDoc, "7");
    driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    driver_.Click(f->SaveBtn);
    driver_.ProcessMessages();
    EXPECT_EQ(Value("SELECT NDoc FROM DBProd.F_QualityMarks").AsString(), "41")
        << ::testing::PrintToString(testkit::MessageTexts(driver_));
    EXPECT_EQ(Value("SELECT Action FROM DBProd.F_QualityMarks").AsInteger(), 2);
    EXPECT_EQ(Value("SELECT count(*) FROM DbSysD.SYS_VR_D WHERE NED = 3063").AsInteger(), 3);
}

TEST_P(QualityMarksWindow, AScanWithoutAnOperationAndABadSpliceCountAreRefused) {
    auto f = Open();
    driver_.SetText(f->ProdOrder, "120");
    EXPECT_FALSE(f->ProdOrderExit());
    EXPECT_EQ(driver_.LastMessage(), "Невалиден формат!");
    driver_.SetText(f->ProdOrder, "SL1@A300@x@120");
    ASSERT_TRUE(f->ProdOrderExit());
    driver_.Focus(f->RGrid);
    Ok();
    ScanText(*f, "A300.0001");
    EXPECT_EQ(driver_.LastMessage(), "Моля, посочете вид операция!");
    EXPECT_TRUE(f->RMemTb.empty());
    driver_.Select(f->RGAction, 1);
    const struct {
        const char* count;
        bool taken;
    } cases[] = {{"0", false}, {"10", false}, {"", false}, {"1", true}, {"9", true}};
    for (const auto& c : cases) {
        f->Splices.SetText(c.count);
        if (!c.taken)
            Ok();
        EXPECT_EQ(f->SplicesExit(), c.taken) << c.count;
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(QualityMarksWindow);

} // namespace quality_marks_window_test
} // namespace production
