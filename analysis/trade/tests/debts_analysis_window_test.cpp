// The receivables and payables analysis window on both roads over a table the server builds
// from the firm's postings: the counterparties' level, a drill into one counterparty's invoices
// and back, the days and paid filters, the accounts netted, the monthly schedule, a code with a
// quote and the refused period.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/accounts/shared/TInteraktivProd_ModalFrm.h"
#include "analysis/trade/TInteraktivZadal_frm.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"
#include "testing/MaskedSession.h"

namespace analysis {
namespace debts_analysis_window_test {

// Builds one posting as SQL text. The month is cut out of the date at position 5 ("2024-03-20"
// gives 03) while the year is fixed, so dates must lie in 2024. The archive number also serves as
// entry number and in the document name, "D5" for 5. Codes are pasted in as they are, so a quote
// has to arrive doubled, as in K''2.
std::string DebtLine(const char* account, const char* client, const char* invoice, int sar,
                     const char* date, double dt, double kt) {
    const std::string d = date;
    return std::string("INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, "
                       "NDoc, DataSch, DataDoc, SAR1, SAR2, SARN, NStat, SumDt, SumKt, BelK) "
                       "VALUES ('") +
           account + "', '" + client + "', '" + invoice + "', 2024, " + d.substr(5, 2) + ", " +
           std::to_string(sar) + ", 7077, 'D" + std::to_string(sar) + "', '" + d + "', '" + d +
           "', " + std::to_string(sar) + ", 1, 1, 1, " + std::to_string(dt) + ", " +
           std::to_string(kt) + ", 0);";
}

// K1: invoice 100 of 240.00 due 10.03.2024, 40.00 paid on 20.03; K'2 (a quote in the code):
// invoice 200 of 50.00 due 01.01.2024 settled on 05.03. The account 411 (formula 4 of the
// seed) has an opening of 100 debit and 30 credit for K1's old invoice 90.
class DebtsAnalysisWindow : public testkit::FirmModes {
protected:
    // The opening row leaves K1 owing 70 on invoice 90 (100 less 30). That invoice has no row in
    // F_PROD and so no due date there. K'2's debit is posted in January, before the period most
    // tests ask for, and its payment inside it.
    void SetUp() override {
        testkit::FirmModes::SetUp();
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Клиент 1'), "
             "('K''2', 'Клиент 2');"
             "INSERT INTO DBSys.F_PROD (NDoc, NCUST, OtData, Sar1, Sar2, Ned, SrokPL) VALUES "
             "('100', 'K1', '2024-03-01', 1, 1, 789, '2024-03-10'), ('200', 'K''2', '2023-12-20', "
             "2, 1, 789, '2024-01-01');"
             "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, DtNach, KtNach) VALUES (2024, "
             "'411', 'K1', '90', 100, 30);" +
             DebtLine("411", "K1", "100", 1, "2024-03-01", 240, 0) +
             DebtLine("411", "K1", "100", 5, "2024-03-20", 0, 40) +
             DebtLine("411", "K''2", "200", 2, "2024-01-02", 50, 0) +
             DebtLine("411", "K''2", "200", 6, "2024-03-05", 0, 50));
    }
    // The word does more than name the window: it selects the analysis. "Вземания" opens
    // receivables (Vid 2, feature 3109), "Задължения" payables (Vid 1, feature 3110).
    ui::Owned<TInteraktivZadal_frm> Open(const std::string& word) {
        auto f = ui::MakeForm<TInteraktivZadal_frm>();
        f->SetCaption(word);
        f->SetVidSpr(word);
        f->Show();
        return f;
    }
    void Request(TInteraktivZadal_frm& f, const std::string& from, const std::string& to,
                 int grouping) {
        driver_.SetText(f.Bdate, from);
        driver_.SetText(f.EDate, to);
        driver_.Select(f.RGVid, grouping);
        driver_.Click(f.BitBtnSpr);
    }
    // Joins the raw field values of one row with "|" so they compare as one text. An empty field
    // after the first keeps its place, as in "70|200||0".
    static std::string Row(TInteraktivZadal_frm& f, int row,
                           std::initializer_list<const char*> fields) {
        std::string out;
        for (const char* field : fields)
            out += (out.empty() ? "" : "|") + f.DBGrid1.FieldTextAt(row, field);
        return out;
    }
    // Finds a row by value, so the tests do not depend on row order. The index counts from 0 and
    // -1 means not found, which callers assert on before using it.
    int RowOf(TInteraktivZadal_frm& f, const char* field, const std::string& value) {
        for (int r = 0; r < f.DBGrid1.RowCount(); ++r)
            if (f.DBGrid1.FieldTextAt(r, field) == value)
                return r;
        return -1;
    }
    // Searches all messages so far, not just the last, so a later message does not hide the one
    // looked for.
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
};

// Follows one path through the window: the level of counterparties, a selected row that becomes a
// filter, the invoices under it, and the way back.
TEST_P(DebtsAnalysisWindow, CounterpartiesDrillIntoInvoicesAndBack) {
    auto f = Open("Вземания");
    EXPECT_EQ(f->Label7.Caption(), "Анализ на Вземанията");
    EXPECT_EQ(f->Vid, 2);
    EXPECT_EQ(f->FeatureNo, 3109);
    Request(*f, "01.03.2024", "31.03.2024", 0);
    ASSERT_EQ(f->Fills(), 1);
    EXPECT_EQ(f->Label9.Caption(), "Справка по Контрагенти");
    const int k1 = RowOf(*f, "ID_Klient", "K1");
    ASSERT_GE(k1, 0);
    // Opening 70, plus 240 invoiced, less 40 paid, leaves 270.
    EXPECT_EQ(Row(*f, k1, {"Ime_Klient", "NSum", "Vzem", "Plateno", "Ostatyk"}),
              "Клиент 1|70|240|40|270");
    EXPECT_EQ(f->Caption(), "Анализ на Вземанията - Контрагенти");

    // K'2 with its quote drills into its own invoice only.
    const int k2 = RowOf(*f, "ID_Klient", "K'2");
    ASSERT_GE(k2, 0);
    // Selecting counts rows from 1 and RowOf from 0. The selection alone already fills the filter
    // label; the next request applies it.
    f->DBGrid1.UserSelectRow(k2 + 1);
    EXPECT_EQ(f->LFil.Caption(), "Контрагент: Клиент 2,");
    Request(*f, "01.03.2024", "31.03.2024", 3);
    EXPECT_EQ(f->Fills(), 1);
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    // 64 days run from the due date 01.01.2024 to the payment on 05.03.2024: 31 for January, 29
    // for February and 4 more. The invoice amount is 0 because its debit was posted before the
    // period; only the payment of 50 falls inside.
    EXPECT_EQ(Row(*f, 0, {"N_Fra", "Ned_D", "Dni", "Vzem", "Plateno", "Ostatyk"}),
              "200|789|64|0|50|0");
    EXPECT_EQ(f->Caption(), "Анализ на Вземанията - Контрагент->Фактури");
    EXPECT_EQ(f->Label10.Caption(), "Филтър по: Контрагент: Клиент 2,");
    EXPECT_TRUE(f->N1.Enabled());

    // Going back drops the client filter, so both counterparties are listed again. With no earlier
    // level left the button turns itself off.
    driver_.Click(f->SBBack);
    EXPECT_EQ(f->TekSp, 0);
    EXPECT_EQ(f->DBGrid1.RowCount(), 2);
    EXPECT_FALSE(f->SBBack.Enabled());
}

TEST_P(DebtsAnalysisWindow, DaysAndPaidFiltersKeepTheirRows) {
    auto f = Open("Вземания");
    // The number of days and the paid state are list positions, 0 meaning no filter. Invoice 100
    // is 21 days late on 31.03, counted from 10.03. Invoice 90 appears only where the days are not
    // filtered, and still counts as unpaid with 70 open.
    struct Case {
        int days, paid;
        std::vector<std::string> invoices;
    } cases[] = {
        {0, 0, {"100", "200", "90"}},
        {2, 0, {}},            // ">30 & <=60": none; the settled one counts to 05.03 (64)
        {3, 0, {"200"}},       // ">60 & <=90"
        {1, 0, {"100"}},       // ">0 & <=30": 21 days to the period's end
        {0, 1, {"200"}},       // "Само платени"
        {0, 2, {"100", "90"}}, // "Само неплатени"
    };
    driver_.Select(f->RGVid, 3);
    for (const Case& c : cases) {
        driver_.Select(f->ComboBox1, c.days);
        driver_.Select(f->RG_Plateni, c.paid);
        Request(*f, "01.03.2024", "31.03.2024", 3);
        std::vector<std::string> got;
        for (int r = 0; r < f->DBGrid1.RowCount(); ++r)
            got.push_back(f->DBGrid1.FieldTextAt(r, "N_Fra"));
        // Sorted as text, so "90" comes after "200"; the expected lists are written in that order.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.invoices) << c.days << "/" << c.paid;
    }
    // Six requests over the same period and a single fill: changing the filters does not build the
    // table again.
    EXPECT_EQ(f->Fills(), 1);
}

TEST_P(DebtsAnalysisWindow, AccountsNettedAndTheMonthlySchedule) {
    auto f = Open("Вземания");
    Request(*f, "01.03.2024", "31.03.2024", 1);
    // Both clients post to 411, so the level by accounts has one row.
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    // The opening of 120 is K1's 70 plus the 50 K'2 owed from January. Adding 240 debit and taking
    // off 90 credit (40 + 50) leaves 270, shown on the debit side with 0 on the other.
    EXPECT_EQ(Row(*f, 0, {"smetka", "DtNach", "KtNach", "SumDt", "SumKt", "DtEnd", "KtEnd"}),
              "411|120|0|240|90|270|0");

    Request(*f, "15.01.2024", "10.04.2024", 10);
    EXPECT_EQ(f->Label9.Caption(), "Справка Контрагенти по месеци");
    std::vector<std::string> fields;
    for (const auto& c : f->DBGrid1.ShownColumns())
        fields.push_back(c.FieldName);
    // The period starts and ends in mid-month, yet each calendar month it touches gets a column,
    // January to April.
    EXPECT_EQ(fields, (std::vector<std::string>{"ID_Klient", "Ime_Klient", "NSum", "M1_2024",
                                                "M2_2024", "M3_2024", "M4_2024", "KSum"}));
    const int k1 = RowOf(*f, "ID_Klient", "K1");
    ASSERT_GE(k1, 0);
    // March holds 240 less 40 = 200. A month without an amount is empty, while a zero closing sum
    // is written as "0".
    EXPECT_EQ(Row(*f, k1, {"NSum", "M3_2024", "M1_2024", "KSum"}), "70|200||0");
}

TEST_P(DebtsAnalysisWindow, PayablesFromTheMenuWordAndARefusedPeriod) {
    auto f = Open("Задължения");
    EXPECT_EQ(f->Label7.Caption(), "Анализ на Задълженията");
    EXPECT_EQ(f->Vid, 1);
    EXPECT_EQ(f->FeatureNo, 3110);
    Request(*f, "01.03.2024", "31.03.2024", 0);
    EXPECT_EQ(f->DBGrid1.RowCount(), 0); // the seed lists no payables account
    // The end lies before the start. The request is answered with a message, and the fill count
    // stays at the 1 left by the valid request before it.
    Request(*f, "31.03.2024", "01.03.2024", 0);
    EXPECT_TRUE(Shown("Невалиден период!"));
    EXPECT_EQ(f->Fills(), 1);
}

// The remainder of a debt is money: two decimals, as the amounts beside it, not the three of
// the orders' remaining quantity.
TEST_P(DebtsAnalysisWindow, TheRemainderShowsWithTheAmountMask) {
    // Called before the window opens, so the columns are built with the session's masks in place.
    testkit::MaskedSession();
    auto f = Open("Вземания");
    Request(*f, "01.03.2024", "31.03.2024", 0);
    const int k1 = RowOf(*f, "ID_Klient", "K1");
    ASSERT_GE(k1, 0);
    std::vector<std::string> fields;
    for (const auto& c : f->DBGrid1.ShownColumns())
        fields.push_back(c.FieldName);
    const std::pair<const char*, const char*> cells[] = {
        {"Vzem", "240.00"}, {"Plateno", "40.00"}, {"Ostatyk", "270.00"}};
    for (const auto& [field, text] : cells) {
        const auto at = std::find(fields.begin(), fields.end(), field);
        ASSERT_NE(at, fields.end()) << field;
        // CellText gives the text as the grid draws it, mask included, where FieldTextAt gives
        // "240" for the same amount. It takes the column's position among the shown ones, so that
        // is looked up from the field name first.
        EXPECT_EQ(f->DBGrid1.CellText(k1, static_cast<int>(at - fields.begin())), text) << field;
    }
}

// A counterparties' level whose client code column is hidden warns that the next level will
// not be right.
TEST_P(DebtsAnalysisWindow, SelectingWithTheCodeColumnHiddenWarns) {
    auto f = Open("Вземания");
    Request(*f, "01.03.2024", "31.03.2024", 0);
    // Unticks only the client code column and accepts the dialog, leaving the name column shown:
    // hiding one of the two is enough for the warning.
    driver_.OnModal("InteraktivProd_ModalFrm", [this](ui::Form& form) {
        auto& d = dynamic_cast<TInteraktivProd_ModalFrm&>(form);
        for (int i = 0; i < d.ComponentCount(); ++i)
            if (auto* box = dynamic_cast<ui::CheckBox*>(d.Components(i)))
                if (box->Caption() == "No контр.")
                    driver_.Click(*box);
        driver_.Click(d.Button1);
    });
    driver_.ClickMenu(f->N6);
    // The warning is looked for after a row is selected, the step that sets the filter for the
    // next level.
    f->DBGrid1.UserSelectRow(1);
    EXPECT_TRUE(Shown("Скрили сте полето: ИД Клиент или Име Клиент  Следващият разрез няма да "
                      "вярен!"));
}

PELVA_BOTH_MODES(DebtsAnalysisWindow);

} // namespace debts_analysis_window_test
} // namespace analysis
