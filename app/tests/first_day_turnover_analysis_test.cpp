// The account turnover analysis on a fresh installation, on both roads: a service invoice
// entered through its window on the seeded firm, then 3/310/3101 from its menu row builds the
// working month by F2; its turnovers balance, the customer's account descends to its documents,
// whose sums are the account's turnovers, and Back returns to the account's row. The firm is what
// the first start seeds; the test adds no rows of its own.
#include <gtest/gtest.h>

#include <string>

#include "analysis/accounts/TInteraktivSpr_frm.h"
#include "analysis/accounts/shared/TFormAnNivo.h"
#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "app/FeatureDispatch.h"
#include "app/tests/DemoFirmDay.h"
#include "app/tests/InvoiceEntry.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "testing/day/TestDay.h"

namespace app {
namespace first_day_turnover_analysis_test {

class FirstDayTurnoverAnalysis : public DemoFirmDay {
protected:
    // 3/310/3101 from its menu row with this month as the working month; nullptr when it did not
    // open.
    static analysis::TInteraktivSpr_frm* OpenThisMonth() {
        const core::DateParts now = core::DecodeDate(testkit::Today());
        common::CurrentSession().WorkYear = now.year;
        common::CurrentSession().WorkMonth = now.month;
        OpenFeature(3, 310, 3101, "Анализ на оборотите по сметки");
        analysis::TInteraktivSpr_frm* w = nullptr;
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* a = dynamic_cast<analysis::TInteraktivSpr_frm*>(f))
                w = a;
        return w;
    }
    // The grid row (from 1) of the account; 0 when it is not shown.
    static int RowOf(analysis::TInteraktivSpr_frm& w, const std::string& account) {
        for (int r = 0; r < w.Obrgrd.RowCount(); ++r)
            if (w.Obrgrd.FieldTextAt(r, "Smetka") == account)
                return r + 1;
        return 0;
    }
    // "Ан. справка" of the current row by customer, and by invoice as well when asked.
    void AnalyticReport(analysis::TInteraktivSpr_frm& w, bool byInvoice) {
        driver_.OnModal("FormAnNivo", [byInvoice](ui::Form& form) {
            auto& chooser = static_cast<analysis::TFormAnNivo&>(form);
            chooser.CB1.SetChecked(true);
            chooser.CB2.SetChecked(byInvoice);
            chooser.BitBtn1.Click();
        });
        driver_.Click(w.BtAn);
    }
};

TEST_P(FirstDayTurnoverAnalysis, AnInvoicesAccountDescendsToItsDocumentAndBack) {
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();
    analysis::TInteraktivSpr_frm* w = OpenThisMonth();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Caption(), "Анализ на оборотите по сметки");
    driver_.PressKey(*w, ui::VK_F2);
    EXPECT_EQ(w->LSpr.Caption(), "ОБОРОТНА ВЕДОМОСТ") << Shown();
    EXPECT_EQ(w->Edit3.Text(), w->Edit4.Text());
    EXPECT_NE(w->Edit3.Text(), "0.00");
    // The customer's account: the one debited with the invoice's total.
    int row = 0;
    for (int r = 0; r < w->Obrgrd.RowCount() && row == 0; ++r)
        if (w->Obrgrd.FieldTextAt(r, "Smetka").rfind("411", 0) == 0)
            row = r + 1;
    ASSERT_GT(row, 0) << Shown();
    w->Obrgrd.UserSelectRow(row);
    const double debit = w->Rows()->FieldByName("DV_DT_St").AsFloat();
    const double credit = w->Rows()->FieldByName("DV_KT_St").AsFloat();
    EXPECT_DOUBLE_EQ(debit, 96);
    driver_.Click(w->BtDoc);
    ASSERT_EQ(w->Level, 3) << Shown();
    ASSERT_EQ(w->Obrgrd.RowCount(), 1);
    double sumDt = 0, sumKt = 0;
    for (w->Rows()->First(); !w->Rows()->Eof(); w->Rows()->Next()) {
        sumDt += w->Rows()->FieldByName("SumDt").AsFloat();
        sumKt += w->Rows()->FieldByName("SumKt").AsFloat();
    }
    EXPECT_DOUBLE_EQ(sumDt, debit);
    EXPECT_DOUBLE_EQ(sumKt, credit);
    EXPECT_EQ(w->Rows()->FieldByName("NED").AsString(), "789");
    driver_.Click(w->BackBtn);
    EXPECT_EQ(w->Level, 1);
    EXPECT_EQ(w->Obrgrd.Row(), row);
    w->Close();
    ui::App().ProcessMessages();
}

// Two invoices of the seeded customer: the analytic report of the customers' account by the
// customer names it and closes as the account does at the turnover sheet; by customer and
// invoice it keeps the invoices apart, and the analytic sheet to depth 2 shows them as well.
TEST_P(FirstDayTurnoverAnalysis, TheCustomersAccountByCustomerAndInvoice) {
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "50"}}}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 2) << Shown();
    analysis::TInteraktivSpr_frm* w = OpenThisMonth();
    ASSERT_NE(w, nullptr);
    driver_.PressKey(*w, ui::VK_F2);
    const int row = RowOf(*w, "411");
    ASSERT_GT(row, 0) << Shown();
    w->Obrgrd.UserSelectRow(row);
    const double closing = w->Rows()->FieldByName("KP_DT_St").AsFloat();
    EXPECT_DOUBLE_EQ(closing, 156);
    AnalyticReport(*w, false);
    ASSERT_EQ(w->Level, 12) << Shown();
    EXPECT_EQ(w->LSpr.Caption(), "АНАЛИТИЧНА СПРАВКА");
    ASSERT_EQ(w->Rows()->RecordCount(), 1) << Shown();
    w->Rows()->First();
    EXPECT_EQ(w->Rows()->FieldByName("ImeAn1").AsString(), "Демо клиент ООД");
    EXPECT_DOUBLE_EQ(w->Rows()->FieldByName("SumDt").AsFloat(), 156);
    EXPECT_DOUBLE_EQ(w->Rows()->FieldByName("DtEnd").AsFloat(), closing);
    driver_.Click(w->BackBtn);
    ASSERT_EQ(w->Level, 1);
    w->Obrgrd.UserSelectRow(row);
    AnalyticReport(*w, true);
    ASSERT_EQ(w->Level, 12) << Shown();
    double dtEnd = 0;
    for (w->Rows()->First(); !w->Rows()->Eof(); w->Rows()->Next())
        dtEnd += w->Rows()->FieldByName("DtEnd").AsFloat();
    EXPECT_EQ(w->Rows()->RecordCount(), 2);
    EXPECT_DOUBLE_EQ(dtEnd, closing);
    driver_.Click(w->BackBtn);
    ASSERT_EQ(w->Level, 1);
    w->Obrgrd.UserSelectRow(row);
    driver_.OnModal("InputForm", [](ui::Form& form) {
        auto& input = static_cast<ui::TInputForm&>(form);
        input.Value.SetText("2");
        input.OKBtn.Click();
    });
    driver_.Click(w->BtAnObo);
    ASSERT_EQ(w->Level, 13) << Shown();
    int invoices = 0;
    for (w->Rows()->First(); !w->Rows()->Eof(); w->Rows()->Next())
        if (w->Rows()->FieldByName("Smetka").AsString() == "411")
            ++invoices;
    EXPECT_EQ(invoices, 2);
    w->Close();
    ui::App().ProcessMessages();
}

// The month's turnover sheet printed with the panel's turnovers; the entries of the invoice at
// level 4 printed as the entries report of that document.
TEST_P(FirstDayTurnoverAnalysis, TheSheetAndAnInvoicesEntriesPrinted) {
    reporting::InstallPreviewWindow();
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 1) << Shown();
    analysis::TInteraktivSpr_frm* w = OpenThisMonth();
    ASSERT_NE(w, nullptr);
    driver_.PressKey(*w, ui::VK_F2);
    const auto printed = [&] {
        std::string text;
        driver_.OnModal("Preview_form", [&](ui::Form& form) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(form);
            for (int i = 0; i < p.QRPreview1.Model().Pages()->PageCount(); ++i)
                text += p.QRPreview1.Model().Pages()->PageText(i);
            driver_.PressKey(form, ui::VK_ESCAPE);
        });
        driver_.Click(w->PrintBtn);
        return text;
    };
    const std::string sheet = printed();
    EXPECT_NE(sheet.find("Оборотна ведомост"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("За периода " + w->Bdate.Text() + " - " + w->EDate.Text()),
              std::string::npos)
        << sheet;
    // The summary's sums are the panel's, as the print's amount mask shows them.
    std::string sums = "Общо за периода";
    for (ui::Edit* e : {&w->Edit1, &w->Edit2, &w->Edit3, &w->Edit4, &w->Edit5, &w->Edit6})
        sums += "\n" + core::FormatFloat(common::CurrentSession().AmountMask, std::stod(e->Text()));
    EXPECT_NE(sheet.find(sums), std::string::npos) << sums << "\n---\n" << sheet;
    const int row = RowOf(*w, "411");
    ASSERT_GT(row, 0) << Shown();
    w->Obrgrd.UserSelectRow(row);
    driver_.Click(w->BtDoc);
    ASSERT_EQ(w->Level, 3) << Shown();
    ASSERT_EQ(w->Rows()->FieldByName("NED").AsString(), "789");
    const std::string sar1 = w->Rows()->FieldByName("Sar1").AsString();
    driver_.Click(w->BtSchet);
    ASSERT_EQ(w->Level, 4) << Shown();
    const std::string entries = printed();
    EXPECT_NE(entries.find("СЧЕТОВОДНИ СТАТИИ ПО АРХИВЕН НОМЕР ДОКУМЕНТ"), std::string::npos)
        << entries;
    EXPECT_NE(entries.find(sar1), std::string::npos) << entries;
    EXPECT_NE(entries.find("411"), std::string::npos) << entries;
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    w->Close();
    ui::App().ProcessMessages();
}

// Two invoices of the seeded customer printed at three levels: the customer's documents with the
// columns picked in the print-fields dialog, the general ledger of 411 whose group header
// carries the account's opening and closing of the turnover sheet, and the analytic report by
// customer and invoice on a landscape page, two code and name pairs, closing as the panel does.
TEST_P(FirstDayTurnoverAnalysis, TheCustomersAccountPrintedByDocumentsLedgerAndAnalytics) {
    reporting::InstallPreviewWindow();
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "80"}}}, false);
    EnterInvoice(driver_, today_, {"1", "2", {{false, "1", "", "50"}}}, false);
    ASSERT_EQ(Value("SELECT count(*) FROM DBSys.F_PROD").AsLargeInt(), 2) << Shown();
    analysis::TInteraktivSpr_frm* w = OpenThisMonth();
    ASSERT_NE(w, nullptr);
    driver_.PressKey(*w, ui::VK_F2);
    const auto printed = [&] {
        std::shared_ptr<const report::PreparedPages> pages;
        driver_.OnModal("Preview_form", [&](ui::Form& form) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(form);
            pages = p.QRPreview1.Model().Pages();
            driver_.PressKey(form, ui::VK_ESCAPE);
        });
        driver_.Click(w->PrintBtn);
        return pages;
    };
    const auto items = [](const report::PreparedPages& pages, const std::string& name) {
        std::vector<std::string> out;
        for (const auto& it : pages.FindItems(0, name))
            out.push_back(it->Text);
        return out;
    };
    const auto amount = [](double v) {
        return core::FormatFloat(common::CurrentSession().AmountMask, v);
    };
    const auto select411 = [&] {
        const int row = RowOf(*w, "411");
        ASSERT_GT(row, 0) << Shown();
        w->Obrgrd.UserSelectRow(row);
    };
    select411();
    const double opening = w->Rows()->FieldByName("NP_DT_St").AsFloat();
    const double closing = w->Rows()->FieldByName("KP_DT_St").AsFloat();
    EXPECT_DOUBLE_EQ(closing, 156);

    // The documents: the date and the number picked, the turnovers at the right.
    driver_.Click(w->BtDoc);
    ASSERT_EQ(w->Level, 3) << Shown();
    driver_.OnModal("InteraktivProd_ModalFrm", [&](ui::Form& form) {
        auto& d = dynamic_cast<analysis::TInteraktivProd_ModalFrm&>(form);
        for (int i = 0; i < d.ComponentCount(); ++i)
            if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i)))
                box->SetChecked(box->Caption() == "Дата счет." || box->Caption() == "No док.");
        driver_.Click(d.Button1);
    });
    const auto documents = printed();
    ASSERT_TRUE(documents) << Shown();
    EXPECT_EQ(items(*documents, "QRLabel4"), std::vector<std::string>{"СПРАВКА ПО ДОКУМЕНТИ"});
    EXPECT_EQ(items(*documents, "ColLabel1"), std::vector<std::string>{"Дата счет."});
    EXPECT_EQ(items(*documents, "ColData2").size(), 2u);
    EXPECT_EQ(items(*documents, "QRExpr4"), std::vector<std::string>{amount(156)});
    driver_.Click(w->BackBtn);
    ASSERT_EQ(w->Level, 1);

    // The ledger: the account's balances of the sheet in its group header.
    select411();
    driver_.Click(w->BtGK);
    ASSERT_EQ(w->Level, 10) << Shown();
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        driver_.Select(*f.FindControlAs<ui::RadioGroup>("RedRG"), 0);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    const auto ledger = printed();
    ASSERT_TRUE(ledger) << Shown();
    EXPECT_EQ(items(*ledger, "QRLabel4"), std::vector<std::string>{"ГЛАВНА КНИГА"});
    EXPECT_EQ(items(*ledger, "QRDBText6"), std::vector<std::string>{amount(opening)});
    EXPECT_EQ(items(*ledger, "QRDBText8"), std::vector<std::string>{amount(closing)});
    driver_.Click(w->BackBtn);
    ASSERT_EQ(w->Level, 1);

    // The analytic report by customer and invoice: landscape, a pair for each level.
    select411();
    AnalyticReport(*w, true);
    ASSERT_EQ(w->Level, 12) << Shown();
    const auto analytic = printed();
    ASSERT_TRUE(analytic) << Shown();
    EXPECT_GT(analytic->PageWidthMm(), 290);
    EXPECT_EQ(items(*analytic, "QRDBText2"),
              (std::vector<std::string>{"Демо клиент ООД", "Демо клиент ООД"}));
    EXPECT_EQ(items(*analytic, "ColData2Code").size(), 2u);
    EXPECT_EQ(items(*analytic, "ColData2Name").size(), 2u);
    EXPECT_EQ(items(*analytic, "QRExpr5"),
              std::vector<std::string>{amount(std::stod(w->Edit5.Text()))});
    EXPECT_EQ(items(*analytic, "QRExpr5"), std::vector<std::string>{amount(closing)});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    w->Close();
    ui::App().ProcessMessages();
}

PELVA_BOTH_MODES(FirstDayTurnoverAnalysis);

} // namespace first_day_turnover_analysis_test
} // namespace app
