// A batch blocked by the quality check through the windows on both roads: article M-1 in two
// batches in warehouse 2, M-1.01 blocked by the quality check window; the issue request and the
// transfer windows save the blocked batch, see the refusal and keep their lines, then save the
// other batch; the issue's stock pick list marks the blocked batch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/PostingSchemes.h"
#include "common/TFormHelp.h"
#include "documents/DocumentServices.h"
#include "ledger/BalancesAtDate.h"
#include "ledger/posting/BlockedBatches.h"
#include "ledger/posting/StockAvailability.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "production/posting/QualityCheckPosting.h"
#include "production/quality/TQCheckRow_Frm.h"
#include "production/quality/TQualityCheck_Frm.h"
#include "testing/DocumentWindowModes.h"
#include "testing/SaveRefusal.h"
#include "testing/ShownMessages.h"
#include "testing/StockMovements.h"
#include "testing/WorkYear.h"
#include "warehouse/requests/TIskaneForm.h"
#include "warehouse/requests/TIskaneFormRed.h"
#include "warehouse/transfers/TPremFormRed.h"
#include "warehouse/transfers/TPrem_form.h"

namespace production {
namespace quality_block_window_test {

class QualityBlockWindows : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        auto& s = testkit::UseWorkYear({.Year = 2025, .LastYear = 2025, .CurrencyAmounts = false});
        s.QuantityMask = "0.000";
        s.AmountMask = s.PriceMask = "0.00";
        s.Nastr_1_703_788_788 = 5;
        s.UserFilter.clear();
        s.FixedWarehouse.clear();
        s.Posting = {};
        s.CurrentContract = "0";
        Exec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text, IdMol) VALUES ('1', 'Централен', "
             "'3'), ('2', 'Входящ', '3');"
             "INSERT OR IGNORE INTO DBKart.Mol (Id, Text_Text) VALUES ('3', 'Петров'), "
             "('5', 'Иванов');"
             "INSERT OR IGNORE INTO DBKart.Zvena (Id, Text_Text) VALUES ('7', 'Цех');"
             "INSERT INTO DBKart.KodRaz (Id, Text_Text, Smetka, Vari, MSmetka) VALUES "
             "('12', 'Материали за цеха', '602', '1', '');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, Smetka, Vari, Dost, Partida) VALUES "
             "('M-1', 'Гранулат', '1', '302', 'V1', '', ''), "
             "('M-1.01', 'Гранулат', '1', '302', 'V1', '7', 'P3'), "
             "('M-1.02', 'Гранулат', '1', '302', 'V1', '8', 'P4');"
             "INSERT OR IGNORE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('302', 'M', 1, 2);");
        documents::Services().ResolvePostingScheme = [](const std::string& code, std::string& res) {
            const auto& p = common::CurrentPostingContext();
            res = code == "V1" ? p.Acc + "/" + p.An1 + "/" + p.An2 : "";
        };
        documents::Services().AskPostingMethod = [](bool, std::string& res) { res.clear(); };
        RegisterQualityCheckWindow();
        for (const char* code : {"M-1.01", "M-1.02"}) {
            std::string why;
            ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"302", "2", code},
                                                   {"401", "", ""}, 80, 40, "01.03.2025", &why))
                << why;
        }
        BlockThroughTheQualityCheck("M-1.01");
    }
    void TearDown() override {
        documents::Services().ResolvePostingScheme = nullptr;
        documents::Services().AskPostingMethod = nullptr;
        DocumentWindowModes::TearDown();
    }
    void AfterSave() {
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    }
    std::string Messages() { return ::testing::PrintToString(testkit::MessageTexts(driver_)); }
    // The quality check of 10.03.2025 in warehouse 2 blocking `code`.
    void BlockThroughTheQualityCheck(const std::string& code) {
        auto f = ui::MakeForm<TQualityCheck_Frm>();
        f->Show();
        driver_.SetText(f->DataSch, "10.03.2025");
        driver_.SetText(f->DataDoc, "10.03.2025");
        driver_.SetText(f->SkladEd, "2");
        driver_.OnModal("TQCheckRow_Frm", [this, code](ui::Form& w) {
            auto& r = dynamic_cast<TQCheckRow_Frm&>(w);
            driver_.SetText(r.MatId, code);
            r.NewState.SetItemIndex(0);
            driver_.Click(r.OKBtn);
        });
        driver_.OnModal("TQCheckRow_Frm", driver_.PressButton("CancelBtn"));
        driver_.Click(f->InputBtn);
        ASSERT_EQ(f->DocCDS.size(), 1u) << Messages();
        ASSERT_EQ(f->DocCDS[0].NewState, kStateBlocked);
        AfterSave();
        driver_.Click(f->SaveBtn);
        driver_.ProcessMessages();
        ASSERT_EQ(Value("SELECT count(*) FROM DBProd.QualityState WHERE Sklad = '2' AND MatID = '" +
                        code + "'")
                      .AsInteger(),
                  1)
            << Messages();
    }
    // Saves the window through `save`; the refusal it showed, "" when it stored the document.
    std::string Saved(ui::Button& save, bool stored) {
        std::string refused;
        if (stored)
            AfterSave();
        else
            testkit::AnswerRefusal(driver_, refused);
        driver_.Click(save);
        driver_.ProcessMessages();
        return refused;
    }
    double Qty(const std::string& path) {
        double q = 0, v = 0, p = 0;
        ledger::GetAccountQtyValuePrice(path, q, v, core::EncodeDate(2025, 3, 31), p, false, false);
        return q;
    }
    // The issue request of 12.03.2025 from warehouse 2 to unit 7, cost code 12, 5 of `code`.
    ui::Owned<warehouse::TIskaneForm> Issue(const std::string& code) {
        auto f = IssueHeader();
        driver_.OnModal("IskaneFormRed", [this, code](ui::Form& form) {
            auto& d = dynamic_cast<warehouse::TIskaneFormRed&>(form);
            driver_.SetText(d.Edit1, code);
            driver_.Focus(d.Edit2);
            driver_.SetText(d.Edit2, "5");
            driver_.Focus(d.Edit3);
            driver_.Click(d.BitBtn1);
        });
        driver_.Click(f->BitBtn3);
        EXPECT_EQ(f->MatTable->RecordCount(), 1) << Messages();
        return f;
    }
    ui::Owned<warehouse::TIskaneForm> IssueHeader() {
        auto f = ui::MakeForm<warehouse::TIskaneForm>();
        f->SetTag(302);
        f->Show();
        driver_.SetText(f->MaskEdit2, "12.03.2025");
        driver_.Focus(f->NomDoc);
        driver_.SetText(f->MaskEdit1, "12.03.2025");
        driver_.Focus(f->Edit3);
        driver_.SetText(f->Edit3, "2");
        driver_.Focus(f->Edit1);
        driver_.SetText(f->ZvenoPol, "7");
        driver_.Focus(f->Edit10);
        driver_.SetText(f->Edit10, "5");
        driver_.Focus(f->Edit5);
        driver_.SetText(f->Edit5, "12");
        driver_.Focus(f->BitBtn3);
        return f;
    }
    // Answers the next stock pick list: its rows as "code state", the row of `code` chosen.
    void ReadPickList(std::vector<std::string>& rows, const std::string& code) {
        driver_.OnModal("FormHelp", [this, &rows, code](ui::Form& form) {
            auto& w = dynamic_cast<common::TFormHelp&>(form);
            for (w.CDSHelp.First(); !w.CDSHelp.Eof(); w.CDSHelp.Next())
                rows.push_back(w.CDSHelp.FieldByName("Shiff").AsString() + " " +
                               w.CDSHelp.FieldByName("QState").AsString());
            ASSERT_TRUE(w.CDSHelp.Locate("Shiff", {data::Value(code)}));
            driver_.Click(w.OkBtn);
        });
    }
    // The transfer of 12.03.2025 of 5 of `code` from warehouse 2 into 1.
    ui::Owned<warehouse::TPrem_form> Transfer(const std::string& code) {
        auto f = ui::MakeForm<warehouse::TPrem_form>();
        f->Show();
        driver_.SetText(f->DataSch, "12.03.2025");
        driver_.SetText(f->DataDoc, "12.03.2025");
        driver_.SetText(f->FromSKL, "2");
        driver_.SetText(f->FromSKLMOL, "3");
        driver_.SetText(f->ToSKL, "1");
        driver_.SetText(f->ToSKLMOL, "3");
        f->matOrStok.SetItemIndex(0);
        driver_.OnModal("PremFormRed", [this, code](ui::Form& w) {
            auto& d = dynamic_cast<warehouse::TPremFormRed&>(w);
            driver_.SetText(d.MatID, code);
            driver_.Focus(d.Kol1);
            driver_.SetText(d.Kol1, "5");
            driver_.Focus(d.Suma);
            driver_.Click(d.BitBtn1);
        });
        driver_.OnModal("PremFormRed", driver_.PressButton("BitBtn2"));
        driver_.Click(f->BitBtn3);
        EXPECT_EQ(f->TempCDS->RecordCount(), 1) << Messages();
        return f;
    }
};

TEST_P(QualityBlockWindows, TheIssueRequestRefusesTheBlockedBatchAndIssuesTheOther) {
    const std::string refusal = ledger::BlockedBatchText({"2", "M-1.01", "01"});
    {
        auto f = Issue("M-1.01");
        const std::string refused = Saved(f->BitBtn1, false);
        EXPECT_TRUE(refused.ends_with(refusal)) << refused;
        EXPECT_EQ(f->MatTable->RecordCount(), 1);
        EXPECT_TRUE(f->BitBtn1.Enabled());
    }
    EXPECT_EQ(Qty("302/2/M-1.01"), 40);
    {
        auto f = Issue("M-1.02");
        EXPECT_EQ(Saved(f->BitBtn1, true), "") << Messages();
    }
    EXPECT_EQ(Qty("302/2/M-1.02"), 35);
    EXPECT_EQ(Qty("302/2/M-1.01"), 40);
}

TEST_P(QualityBlockWindows, TheTransferRefusesTheBlockedBatchAndMovesTheOther) {
    const std::string refusal = ledger::BlockedBatchText({"2", "M-1.01", "01"});
    {
        auto f = Transfer("M-1.01");
        const std::string refused = Saved(f->BitBtn1, false);
        EXPECT_TRUE(refused.ends_with(refusal)) << refused;
        EXPECT_EQ(f->TempCDS->RecordCount(), 1);
    }
    EXPECT_EQ(Qty("302/2/M-1.01"), 40);
    EXPECT_EQ(Qty("302/1/M-1.01"), 0);
    {
        auto f = Transfer("M-1.02");
        EXPECT_EQ(Saved(f->BitBtn1, true), "") << Messages();
    }
    EXPECT_EQ(Qty("302/2/M-1.02"), 35);
    EXPECT_EQ(Qty("302/1/M-1.02"), 5);
}

// The stock pick list (F9) of the issue's line dialog marks the article holding a blocked batch;
// the quality check's list of blocked stock (F8) offers it, and by batches the list marks the
// blocked batch alone.
TEST_P(QualityBlockWindows, TheStockPickListsShowTheBlock) {
    auto f = IssueHeader();
    std::vector<std::string> issueList;
    driver_.OnModal("IskaneFormRed", [this, &issueList](ui::Form& form) {
        auto& d = dynamic_cast<warehouse::TIskaneFormRed&>(form);
        driver_.Focus(d.Edit1);
        ReadPickList(issueList, "M-1");
        driver_.PressKey(d, ui::VK_F9);
        EXPECT_EQ(d.Edit1.Text(), "M-1");
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_EQ(issueList,
              (std::vector<std::string>{std::string("M-1 ") + ledger::kPartlyBlockedState}));

    auto d = ui::MakeForm<TQCheckRow_Frm>();
    d->Sklad = "2";
    d->SchData = core::EncodeDate(2025, 3, 12);
    std::vector<std::string> blockedList;
    d->Show();
    driver_.Focus(d->MatId);
    ReadPickList(blockedList, "M-1");
    driver_.PressKey(*d, ui::VK_F8);
    EXPECT_EQ(blockedList, issueList);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << Messages();

    catalogs::StockAvailabilityRequest r;
    r.Kind = "M";
    r.Year = 2025;
    r.Month = 3;
    r.Warehouse = "2";
    r.PoPartidi = true;
    data::MemTable rows;
    ASSERT_TRUE(catalogs::LoadStockAvailability(r, rows));
    std::vector<std::string> states;
    for (rows.First(); !rows.Eof(); rows.Next())
        states.push_back(rows.FieldByName("Shiff").AsString() + " " +
                         rows.FieldByName("QState").AsString());
    EXPECT_EQ(states, (std::vector<std::string>{std::string("M-1.01 ") + ledger::kBlockedState,
                                                "M-1.02 "}));
}

PELVA_BOTH_MODES(QualityBlockWindows);

} // namespace quality_block_window_test
} // namespace production
