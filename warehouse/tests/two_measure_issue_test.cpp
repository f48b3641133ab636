// The issue request in two measures on both roads: the second unit and quantity of a line, the
// rows of the save (a converted line once, another in both measures), the refusal of an article
// without a second unit, the save with its postings, and the reversal of its own type.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "documents/TStornoForm.h"
#include "platform/core/DateTime.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "testing/DocumentWindowModes.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/MainWindowMessages.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "warehouse/requests/TIskaneFormRed_2M.h"
#include "warehouse/requests/TIskaneForm_2M.h"
#include "warehouse/tests/RecordRows.h"
#include "warehouse/transfers/TPremFormRed.h"

namespace warehouse {
namespace two_measure_issue_test {

class TwoMeasureIssue : public testkit::DocumentWindowModes {
protected:
    void SetUp() override {
        DocumentWindowModes::SetUp();
        auto& s = testkit::UseWorkYear({.Year = 2024});
        s.Posting = {};
        s.CurrentContract = "0";
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT INTO DBKart.Mol (Id, Text_Text) VALUES ('3', 'Петров'), ('5', 'Иванов');"
             "INSERT INTO DBKart.Zvena (Id, Text_Text) VALUES ('7', 'Цех');"
             "INSERT INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('бр', 'брой', 'бр.'),"
             " ('кг', 'килограм', 'кг.');"
             "INSERT INTO DBKart.KodRaz (Id, Text_Text, Smetka, Vari, MSmetka) VALUES"
             " ('12', 'Материали за цеха', '602', 'V1', '');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, FirstMr, SecondMr, Koef, Smetka, Vari) VALUES"
             " ('100', 'Болт', 'бр', 'кг', '2', '302', 'V1'),"
             " ('200', 'Гайка', 'бр', 'кг', '', '302', 'V1'),"
             " ('300', 'Шайба', 'бр', '', '', '302', 'V1');");
        TransferStock() = [](const std::string&, core::DateTime, double& q, double& v, double& p) {
            q = 10;
            v = 20;
            p = 2;
        };
        // V1 keeps the context's path.
        documents::Services().ResolvePostingScheme = [](const std::string& code, std::string& res) {
            auto& p = common::CurrentPostingContext();
            res = code == "V1" ? p.Acc + "/" + p.An1 + "/" + p.An2 : "";
        };
    }
    void TearDown() override {
        TransferStock() = nullptr;
        documents::Services().ResolvePostingScheme = nullptr;
        DocumentWindowModes::TearDown();
    }
    // The window with its header: 15.03.2024, warehouse 1 (MOL 3), unit 7 (MOL 5), cost code 12.
    ui::Owned<TIskaneForm_2M> Ready() {
        auto f = ui::MakeForm<TIskaneForm_2M>();
        f->Show();
        const std::pair<ui::Edit*, const char*> fields[] = {{&f->MaskEdit2, "15.03.2024"},
                                                            {&f->MaskEdit1, "15.03.2024"},
                                                            {&f->Edit3, "1"},
                                                            {&f->Edit1, "3"},
                                                            {&f->Edit8, "7"},
                                                            {&f->Edit10, "5"},
                                                            {&f->Edit5, "12"}};
        for (const auto& [field, text] : fields) {
            driver_.Focus(*field);
            driver_.SetText(*field, text);
        }
        driver_.Focus(f->BitBtn3);
        return f;
    }
    void Line(TIskaneForm_2M& f, const std::string& code, const std::string& q,
              const std::string& second = "") {
        driver_.OnModal("IskaneFormRed", [this, code, q, second](ui::Form& form) {
            auto& d = dynamic_cast<TIskaneFormRed_2M&>(form);
            driver_.SetText(d.Edit1, code);
            driver_.Focus(d.Edit2);
            driver_.SetText(d.Edit2, q);
            driver_.Focus(d.Edit3);
            if (!d.Edit4.ReadOnly() && !second.empty()) {
                driver_.Focus(d.Edit4);
                driver_.SetText(d.Edit4, second);
            }
            driver_.Click(d.BitBtn1);
        });
        driver_.Click(f.BitBtn3);
    }
};

using test_records::Rows;

TEST_P(TwoMeasureIssue, AConvertedLineIsWrittenOnceAnotherInBothMeasures) {
    auto f = Ready();
    Line(*f, "100", "3");
    Line(*f, "200", "1");
    ASSERT_EQ(f->mattable->RecordCount(), 2);
    f->mattable->First();
    EXPECT_EQ(f->mattable->FieldByName("Part").AsString(), "888888");
    EXPECT_EQ(f->mattable->FieldByName("Kol2").AsFloat(), 6);
    EXPECT_EQ(f->mattable->FieldByName("Mesure2").AsString(), "кг.");
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    ASSERT_TRUE(data::CreateDocumentRecordSet(records, stream));
    AppendTwoMeasureIssueRecords(*f, *records);
    const auto rows = Rows(*records);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].TipRec, 3021);
    EXPECT_EQ(rows[0].Values.size(), 13u);
    EXPECT_EQ(rows[1].TipRec, 3022);
    ASSERT_EQ(rows[1].Values.size(), 21u);
    EXPECT_EQ(rows[1].Values[20], "6");
    EXPECT_EQ(rows[1].Values[13] + "/" + rows[1].Values[14] + "/" + rows[1].Values[15],
              "602/7/100");
    EXPECT_EQ(rows[2].TipRec, 3022);
    // The second quantity left empty is written as 0.
    EXPECT_EQ(rows[2].Values[2] + " " + rows[2].Values[20], "бр. 0");
    EXPECT_EQ(rows[3].TipRec, 30225);
    EXPECT_EQ(rows[3].Values[2], "кг.");
}

TEST_P(TwoMeasureIssue, AnArticleWithoutASecondUnitIsNotTaken) {
    auto f = Ready();
    driver_.OnModal("IskaneFormRed", [this](ui::Form& form) {
        auto& d = dynamic_cast<TIskaneFormRed_2M&>(form);
        driver_.SetText(d.Edit1, "300");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(d.Edit2);
        EXPECT_EQ(driver_.LastMessage(), "За №300 не е въведена втора мярка в картотеката");
        EXPECT_TRUE(d.Edit1.Focused());
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_EQ(f->mattable->RecordCount(), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// A quantity above the stock is refused once: leaving the field again and again (the second
// quantity, the value, OK) only keeps the focus on it; another quantity is refused anew.
TEST_P(TwoMeasureIssue, AQuantityAboveTheStockIsRefusedOnce) {
    testkit::SetFirmSetting(Server(), 1, 703, 788, 101, "False"); // no issue below zero
    auto f = Ready();
    const auto refusals = [this] {
        int n = 0;
        for (const auto& m : driver_.Messages())
            n += m.Text == "Наличното количество е по-малко!";
        return n;
    };
    driver_.OnModal("IskaneFormRed", [&](ui::Form& form) {
        auto& d = dynamic_cast<TIskaneFormRed_2M&>(form);
        driver_.SetText(d.Edit1, "200");
        driver_.Focus(d.Edit2);
        driver_.SetText(d.Edit2, "11");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.PressKey(d, ui::VK_RETURN);
        EXPECT_TRUE(d.Edit2.Focused());
        driver_.Focus(d.Edit4);
        driver_.Focus(d.Edit3);
        driver_.Click(d.BitBtn1);
        EXPECT_EQ(refusals(), 1);
        EXPECT_TRUE(d.Edit2.Focused());
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        driver_.SetText(d.Edit2, "12");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Focus(d.Edit3);
        EXPECT_EQ(refusals(), 2);
        driver_.SetText(d.Edit2, "4");
        driver_.Focus(d.Edit3);
        EXPECT_TRUE(d.Edit3.Focused());
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_EQ(f->mattable->RecordCount(), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(refusals(), 2);
}

TEST_P(TwoMeasureIssue, TheTypedQuantityIsShownWithTheMaskNotRoundedUp) {
    auto f = Ready();
    std::string quantity, second;
    driver_.OnModal("IskaneFormRed", [&](ui::Form& form) {
        auto& d = dynamic_cast<TIskaneFormRed_2M&>(form);
        driver_.SetText(d.Edit1, "100"); // two kilograms a piece
        driver_.Focus(d.Edit2);
        driver_.SetText(d.Edit2, "1.2341");
        driver_.Focus(d.Edit3);
        quantity = d.Edit2.Text();
        second = d.Edit4.Text();
        driver_.Click(d.BitBtn2);
    });
    driver_.Click(f->BitBtn3);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(quantity, "1.234"); // not 1.235
    EXPECT_EQ(second, "2.468");
}

TEST_P(TwoMeasureIssue, TheSavedRequestPostsBothMeasuresAndTheReversalIsOfItsType) {
    {
        auto f = Ready();
        f->Edit2.SetText("31");
        Line(*f, "200", "2", "5");
        driver_.OnModal("TArhNoForm", driver_.PressButton("SpeedButton1"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(f->BitBtn1);
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        driver_.ProcessMessages();
    }
    const std::int64_t sar1 =
        Value("SELECT COALESCE(MAX(SAR1), 0) FROM DbSysD.SYS_VD_D WHERE NED = 3025").AsLargeInt();
    ASSERT_GT(sar1, 0);
    EXPECT_EQ(testkit::PostingLines(testkit::StoredPostings(*Server().OpenFirm(), sar1), true),
              (std::vector<std::string>{"Dt 602/7/200 Kt 302/1/200 4.00 x2",
                                        "Dt 602/7/200 Kt 302/1/200 0.00 x5"}));
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.MIsk WHERE NoIsk = '31'").AsLargeInt(), 1);
    EXPECT_EQ(main_->Opened, (std::vector<std::vector<int>>{{1, 705, 3025}}));

    auto f = Ready();
    driver_.OnModal("TStornoForm", [this](ui::Form& form) {
        auto& d = dynamic_cast<documents::TStornoForm&>(form);
        EXPECT_EQ(d.NEDL.Text(), "3025");
        driver_.Click(d.OtkazBtn);
    });
    driver_.Click(f->SpeedButton4);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(TwoMeasureIssue);

} // namespace two_measure_issue_test
} // namespace warehouse
