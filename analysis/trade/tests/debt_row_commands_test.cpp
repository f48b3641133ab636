// The row commands of the receivables and payables analysis on both roads: the invoice's own
// document at grouping 3 and the payment at grouping 4 (print by type, entries, reversal,
// extraction; a reversed one is not reversed again), the commands off elsewhere, the catalogue on
// the row's counterparty or currency, and the reset of the remembered column layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/trade/TInteraktivZadal_frm.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "testing/FirmModes.h"

namespace analysis {
namespace debt_row_commands_test {

// Takes the place of the window's document commands and writes down each call as text, so a test
// can compare what was called, for which document and in what order. The functions handed out keep
// a pointer to the recorder, so it has to outlive the window that uses them.
struct DebtRecorder {
    std::vector<std::string> calls;
    DocumentCommandServices Services() {
        DocumentCommandServices s;
        // Writes the command, the document number, year/month and the two archive numbers, for
        // example "reverse 789 2024/3 1-1".
        auto put = [this](const std::string& what, const AnalysisDocument& d) {
            calls.push_back(what + " " + std::to_string(d.NED) + " " + std::to_string(d.Year()) +
                            "/" + std::to_string(d.Month()) + " " + std::to_string(d.Sar1) + "-" +
                            std::to_string(d.Sar2));
        };
        // Records the question and answers no, so the print that follows can be seen to come after
        // it.
        s.AskOriginal = [this] {
            calls.push_back("ask");
            return false;
        };
        // The flag passed to the printing functions is ignored; the records do not show which
        // answer reached them.
        s.PrintSalesDocument = [put](const AnalysisDocument& d, bool) { put("sales", d); };
        s.PrintProforma = [put](const AnalysisDocument& d, bool) { put("proforma", d); };
        s.PrintSecondInvoice = [put](const AnalysisDocument& d, bool) { put("invoice", d); };
        s.PrintPostedDocument = [put](const AnalysisDocument& d) { put("posted", d); };
        s.PrintProductionLabels = [put](const AnalysisDocument& d) { put("labels", d); };
        s.ShowEntries = [put](const AnalysisDocument& d) { put("entries", d); };
        s.Reverse = [put](const AnalysisDocument& d) { put("reverse", d); };
        s.Extract = [put](const AnalysisDocument& d) { put("extract", d); };
        s.ShowCatalogue = [this](int c, const std::string& code) {
            calls.push_back("card " + std::to_string(c) + " " + code);
        };
        return s;
    }
};

// K1's invoice 100 (sales invoice 789, archive 1-1 of 01.03.2024) paid by document 5-1 of
// 20.03.2024.
class DebtRowCommands : public testkit::FirmModes {
protected:
    // Two postings on the same invoice: a debit of 240 by document 789 and a credit of 40 by
    // document 7077. The different numbers and archives (1-1 and 5-1) let a record show which of
    // the two documents a command took.
    void SetUp() override {
        testkit::FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Клиент 1');"
             "INSERT INTO DBSys.F_PROD (NDoc, NCUST, OtData, Sar1, Sar2, Ned, SrokPL) VALUES "
             "('100', 'K1', '2024-03-01', 1, 1, 789, '2024-03-10');"
             "INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, "
             "DataSch, DataDoc, SAR1, SAR2, SARN, NStat, SumDt, SumKt, BelK) VALUES ('411', 'K1', "
             "'100', 2024, 3, 1, 789, '100', '2024-03-01', '2024-03-01', 1, 1, 1, 1, 240, 0, 0), "
             "('411', 'K1', '100', 2024, 3, 5, 7077, 'P5', '2024-03-20', '2024-03-20', 5, 1, 1, "
             "1, 0, 40, 0)");
    }
    ui::Owned<TInteraktivZadal_frm> Open() {
        auto f = ui::MakeForm<TInteraktivZadal_frm>();
        f->SetCaption("Вземания");
        f->SetVidSpr("Вземания");
        f->Show();
        // The recorder goes in before any request or command, so no real document is printed,
        // reversed or extracted.
        f->Commands = recorder_.Services();
        driver_.SetText(f->Bdate, "01.03.2024");
        driver_.SetText(f->EDate, "31.03.2024");
        return f;
    }
    void Request(TInteraktivZadal_frm& f, int grouping) {
        driver_.Select(f.RGVid, grouping);
        driver_.Click(f.BitBtnSpr);
    }
    // A member of the fixture, so it lives until the test body has ended and its window is gone.
    DebtRecorder recorder_;
};

// The same menu items act on different documents: at grouping 3 on the invoice of the row, at
// grouping 4 on the payment.
TEST_P(DebtRowCommands, InvoiceAndPaymentDocumentsOfTheirGroupings) {
    auto f = Open();
    Request(*f, 3);
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    f->DBGrid1.UserSelectRow(1);
    f->DBGrid1DblClick();
    f->N2.Click();
    f->N4.Click();
    f->N5.Click();
    // The double click gives the first two records, the question and then the sales print. The
    // three menu items give one record each, in the order clicked.
    EXPECT_EQ(recorder_.calls,
              (std::vector<std::string>{"ask", "sales 789 2024/3 1-1", "entries 789 2024/3 1-1",
                                        "reverse 789 2024/3 1-1", "extract 789 2024/3 1-1"}));

    // Cleared so that the second comparison holds only what grouping 4 called.
    recorder_.calls.clear();
    Request(*f, 4);
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "NDoc"), "P5");
    f->DBGrid1.UserSelectRow(1);
    f->N1.Click();
    f->N2.Click();
    // The payment is printed as a posted document and no question about the original comes first.
    EXPECT_EQ(recorder_.calls,
              (std::vector<std::string>{"posted 7077 2024/3 5-1", "entries 7077 2024/3 5-1"}));
}

// Walks through three groupings without a document behind the row: counterparties, currencies and
// one with no catalogue at all.
TEST_P(DebtRowCommands, CataloguesOfTheirGroupingsAndNoDocumentElsewhere) {
    auto f = Open();
    Request(*f, 0);
    for (ui::MenuItem* m : {&f->N1, &f->N2, &f->N4, &f->N5})
        EXPECT_FALSE(m->Enabled()) << m->Caption();
    EXPECT_TRUE(f->N8.Enabled());
    EXPECT_EQ(f->N8.Caption(), "Картотека Контрагенти");
    f->DBGrid1.UserSelectRow(1);
    f->N8.Click();
    // The click must leave no record; the complete list compared at the end would show one.
    f->N1.Click(); // no document behind a counterparty
    Request(*f, 2);
    EXPECT_EQ(f->N8.Caption(), "Картотека Валута");
    f->N8.Click();
    Request(*f, 5);
    EXPECT_FALSE(f->N8.Enabled());
    EXPECT_EQ(f->N8.Caption(), "Картотека");
    // Only the two catalogue clicks were recorded, each with its catalogue number and the code
    // from the row: client K1, then currency 1.
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"card 777 K1", "card 711 1"}));
}

// Saves hidden columns for grouping 3 and an order for grouping 0, then resets while the window
// stands on grouping 0. Both must go, so the reset is not limited to the grouping on screen.
TEST_P(DebtRowCommands, ResetForgetsTheLayoutsOfEveryGrouping) {
    auto f = Open();
    Request(*f, 0);
    // The settings below are written under this number, so the test stops here if the window uses
    // another.
    ASSERT_EQ(f->FeatureNo, 3109);
    const int user = common::CurrentSession().CurrentUserNo;
    common::SetNastrLocalTable(610, 3109, user, 3, "Dni");
    common::SetNastrLocalTable(600, 3109, user, 0, "Клиент#Контрагент");
    // Makes sure the saved value is really read first. Without this the empty result after the
    // reset would prove nothing.
    ASSERT_EQ(f->GridBehaviour.SavedHidden(3), "Dni");
    f->N9.Click();
    EXPECT_TRUE(
        std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                    [](const auto& m) { return m.Text == "Обработката завърши успешно!"; }));
    EXPECT_EQ(f->GridBehaviour.SavedHidden(3), "");
    EXPECT_EQ(f->GridBehaviour.SavedOrder(0), "");
}

// The document row added here marks invoice 789 of archive 1-1 as reversed, and the level carries
// that mark in BelStorno.
TEST_P(DebtRowCommands, AReversedInvoiceIsNotReversedAgain) {
    Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch, BelStorno) "
         "VALUES (2024, 3, 789, 1, 1, '100', '2024-03-01', 1)");
    auto f = Open();
    Request(*f, 3);
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "BelStorno"), "1");
    f->DBGrid1.UserSelectRow(1);
    f->N4.Click();
    f->N2.Click();
    // The reversal left no record while the entries did, so the mark blocks that one command and
    // not the others.
    EXPECT_EQ(recorder_.calls, (std::vector<std::string>{"entries 789 2024/3 1-1"}));
}

PELVA_BOTH_MODES(DebtRowCommands);

} // namespace debt_row_commands_test
} // namespace analysis
