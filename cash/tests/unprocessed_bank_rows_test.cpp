// The unprocessed bank statement rows in leva and in currency from their menu entries: the
// questions and summary rows, the rows not yet done of the period grouped by date and statement,
// the debit and credit columns, a bank code that is only a value, and the empty answer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cash/CashFeatures.h"
#include "cash/UnprocessedBankRows.h"
#include "cash/tests/CashReportModes.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "documents/EntryWrappers.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/ReportTestUtil.h"

namespace cash {
namespace unprocessed_bank_rows_test {

// Runs the unprocessed bank row reports with scripted dialogs, in both program modes, and compares
// what reaches the preview. Prepare seeds the rows; Answer and CatchPreview only register
// handlers, which fire while the report call is running and copy what they see into the fields the
// tests compare afterwards. The handlers therefore have to be registered before the report starts.
// A handler that does not fire leaves its fields as they were, and the comparison then shows it.
class UnprocessedBankRows : public CashReportModes {
protected:
    // The rows cover the edges of the selection. Done '0' and Done '' both count as not done,
    // while 'Ц' counts as done. 2012-03-31 is the last day inside the period and 2012-04-01 the
    // first day after it. Both banks have a statement number 5, so grouping by number alone would
    // merge them. In currency, EUR1 has a header row in ABankIzvl that gives its currency, and
    // EUR2 has none.
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "INSERT OR REPLACE INTO DBKart.Banks (ID, Text_text) VALUES ('BNK', 'Банка Пример'),"
            " ('OTH', 'Друга банка');"
            "INSERT OR REPLACE INTO DBKart.Wid_Valuta (Id, Text_Text, SText) VALUES"
            " ('2', 'Евро', 'EUR');"
            "INSERT INTO DBSys.ABankRedsLv (Godina, Bank, BankAcc, Num, Red, Text, Dt_Kt, Sum,"
            " ADate, Done) VALUES"
            " (2012, 'BNK', 'ACC1', '5', 1, 'Плащане от клиент', 'D', 150, '2012-03-10', '0'),"
            " (2012, 'BNK', 'ACC1', '5', 2, 'Банкова такса', 'K', 2.5, '2012-03-10', ''),"
            " (2012, 'BNK', 'ACC1', '5', 3, 'Вече осчетоводен', 'D', 99, '2012-03-10', 'Ц'),"
            " (2012, 'OTH', 'ACC9', '5', 1, 'Превод към доставчик', 'K', 40, '2012-03-31', '0'),"
            " (2012, 'BNK', 'ACC1', '6', 1, 'След периода', 'D', 70, '2012-04-01', '0');"
            "INSERT INTO DBSys.ABankIzvl (Godina, Num, Bank, BankAcc, WidValuta) VALUES"
            " (2012, '7', 'BNK', 'EUR1', '2');"
            "INSERT INTO DBSys.ABankReds (Godina, Bank, BankAcc, Num, Red, Text, Dt_Kt, Sum, Kol,"
            " ADate, Done) VALUES"
            " (2012, 'BNK', 'EUR1', '7', 1, 'Валутен приход', 'D', 195.58, 100, '2012-03-12', '0'),"
            " (2012, 'BNK', 'EUR2', '8', 1, 'Без заглавие', 'K', 19.56, 10, '2012-03-13', '');");
    }
    // The masks fix the decimals that the expected texts rely on: the amount 2.5 prints as 2.50
    // and the quantity 100 as 100.000.
    void SetUp() override {
        CashReportModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        common::CurrentSession().QuantityMask = "0.000";
        reporting::InstallPreviewWindow();
    }
    // The period, the bank code and the confirmation answered; the summary's rows kept.
    void Answer(const std::string& bank) {
        driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), "01.03.2012");
            driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        // The bank code is captured by copy, because the handler runs after Answer has returned.
        driver_.OnModal("TUniBoxForm", [this, bank](ui::Form& f) {
            EXPECT_EQ(f.FindControl("KindL")->Caption(), "За банка");
            driver_.SetText(*f.FindControl("Edit1"), bank);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        // The summary rows are read before the button is pressed, since the window is gone once
        // the report returns.
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            rows_ = Rows();
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The preview's caption, its PDF text and the texts of named items of its first page.
    void CatchPreview() {
        // Escape comes last, after everything has been copied out, because it ends the modal
        // preview and lets the report call return. If the report has no prepared pages, only the
        // caption is kept.
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            caption_ = f.Caption();
            if (p.QR && p.QR->Prepared()) {
                const auto pages = p.QR->Prepared();
                text_ = Squeezed(PrintedText(*pages, dir_.File("rows.pdf")));
                // The texts are collected name by name, so an expected list holds every DtSum
                // before the first KtSum, not one printed row after another. A name without items
                // on the page adds nothing: the leva report gives no KolL or CurrencyL entries.
                for (const char* name : {"DtSum", "KtSum", "KolL", "BankL", "CurrencyL"})
                    for (const auto* item : pages->FindItems(0, name))
                        items_.push_back(std::string(name) + "=" + item->Text);
            }
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    // Gives each summary line as "caption=value" from the grid's first two columns, or an empty
    // list when the window is not open.
    static std::vector<std::string> Rows() {
        std::vector<std::string> out;
        if (reporting::TSpravkaInfoForm* f = reporting::ReportInfoWindow())
            for (int r = 0; r < f->InfoSG.RowCount(); ++r)
                out.push_back(f->InfoSG.Cells(0, r) + "=" + f->InfoSG.Cells(1, r));
        return out;
    }
    // Blanks in a row shrink to one and a line break turns into a blank, so a phrase is still
    // found when the PDF text spreads or wraps it: "Дата:   10.03.2012" becomes "Дата:
    // 10.03.2012".
    static std::string Squeezed(const std::string& text) {
        std::string out;
        for (char c : text)
            if (c == '\n')
                out += ' ';
            else if (c != ' ' || (!out.empty() && out.back() != ' '))
                out += c;
        return out;
    }
    bool Has(const std::string& what) const { return text_.find(what) != std::string::npos; }

    // rows_ is replaced by each summary window, but items_ grows with each preview, so a test that
    // compares items_ should open one preview only.
    std::vector<std::string> rows_, items_;
    std::string caption_, text_;
};

// An empty bank code selects every bank, and the summary shows it as "Всички". Of the five leva
// rows three remain: 150 on the debit side, 2.5 and 40 on the credit side. That is why each amount
// column has three entries, with blanks where the other side is filled.
TEST_P(UnprocessedBankRows, LevaRowsNotDoneOfThePeriodByDateAndStatement) {
    Answer("");
    CatchPreview();
    documents::EntryTargets().ReportUnprocessedBankRowsLv("3511. Необработени левови извлечения", 3,
                                                          351, 3511);
    EXPECT_EQ(rows_,
              (std::vector<std::string>{"Период=01.03.2012г. - 31.03.2012г.", "За банка=Всички"}));
    EXPECT_EQ(caption_, "3511. Необработени левови извлечения");
    EXPECT_TRUE(Has("Необработени левови извлечения")) << text_;
    EXPECT_TRUE(Has("за периода: 01.03.2012г. - 31.03.2012г.")) << text_;
    EXPECT_TRUE(Has("Дата: 10.03.2012")) << text_;
    EXPECT_TRUE(Has("Банка: Банка Пример")) << text_;
    EXPECT_TRUE(Has("Банк. сметка: ACC1")) << text_;
    EXPECT_TRUE(Has("№ извлечение: 5")) << text_;
    EXPECT_TRUE(Has("Плащане от клиент")) << text_;
    EXPECT_TRUE(Has("Банкова такса")) << text_;
    EXPECT_FALSE(Has("Вече осчетоводен")) << text_;
    EXPECT_FALSE(Has("След периода")) << text_;
    // The other bank's statement of the same number has a header of its own.
    EXPECT_TRUE(Has("Дата: 31.03.2012")) << text_;
    EXPECT_TRUE(Has("Банка: Друга банка")) << text_;
    // Each amount stands under its side, the other side blank.
    EXPECT_EQ(items_,
              (std::vector<std::string>{"DtSum=150.00", "DtSum=", "DtSum=", "KtSum=", "KtSum=2.50",
                                        "KtSum=40.00", "BankL=Банка Пример", "BankL=Друга банка"}));
    // Neither the progress window nor the summary may outlive the report call.
    EXPECT_EQ(ui::ProgressForm(), nullptr);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// The first run shows that the code narrows the list to one bank. The second passes a quoted
// condition as the code, which would list every bank if it became part of the statement.
TEST_P(UnprocessedBankRows, ABankCodeIsOnlyAValue) {
    Answer("BNK");
    CatchPreview();
    documents::EntryTargets().ReportUnprocessedBankRowsLv("3511. Необработени левови извлечения", 3,
                                                          351, 3511);
    EXPECT_EQ(rows_.back(), "За банка=BNK");
    EXPECT_TRUE(Has("Плащане от клиент")) << text_;
    EXPECT_FALSE(Has("Превод към доставчик")) << text_;

    // A code written as SQL finds no bank: nothing listed, the empty answer as a warning.
    Answer("x' OR '1'='1");
    // The first run left its caption here. Once cleared, it can only be filled again by a preview,
    // so finding it empty at the end proves that none opened.
    caption_.clear();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    documents::EntryTargets().ReportUnprocessedBankRowsLv("3511. Необработени левови извлечения", 3,
                                                          351, 3511);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
    EXPECT_TRUE(caption_.empty());
}

// Calls the builder directly with the period and an empty bank code, so no dialogs appear and
// Answer is not needed. Statements 7 and 8 belong to the same bank but each prints its own header,
// hence the bank name twice.
TEST_P(UnprocessedBankRows, CurrencyRowsWithTheirStatementsCurrency) {
    CatchPreview();
    ASSERT_TRUE(BuildUnprocessedBankRows(true, "3512. Необработени валутни извлечения",
                                         core::StrToDate("01.03.2012"),
                                         core::StrToDate("31.03.2012"), ""));
    EXPECT_TRUE(Has("Необработени валутни извлечения")) << text_;
    EXPECT_TRUE(Has("Валутен приход")) << text_;
    EXPECT_TRUE(Has("Без заглавие")) << text_;
    // The statement without its header row prints an empty currency name.
    EXPECT_EQ(items_,
              (std::vector<std::string>{"DtSum=195.58", "DtSum=", "KtSum=", "KtSum=19.56",
                                        "KolL=100.000", "KolL=10.000", "BankL=Банка Пример",
                                        "BankL=Банка Пример", "CurrencyL=Евро", "CurrencyL="}));
}

PELVA_BOTH_MODES(UnprocessedBankRows);

} // namespace unprocessed_bank_rows_test
} // namespace cash
