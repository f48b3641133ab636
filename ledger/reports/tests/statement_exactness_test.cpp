// The balance sheet and the income statement of the generated large firm, with definitions
// written for its accounts: assets equal liabilities and the year's result to the stotinka, and
// the income statement's result is the sheet's result line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ledger/reports/statements/FinancialStatementPreviews.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"
#include "testing/LargeFirm.h"

namespace ledger {
namespace statement_exactness_test {

class LargeFirmStatements : public testkit::FirmModes {};

std::int64_t Stotinki(double v) {
    return std::llround(v * 100);
}

std::string Joined(const std::vector<std::string>& accounts, const std::string& prefix) {
    std::string out;
    for (const auto& a : accounts)
        out += (out.empty() ? "" : ",") + prefix + a;
    return out;
}

TEST_P(LargeFirmStatements, AssetsEqualLiabilitiesAndTheResultToTheStotinka) {
    testkit::SeedLargeFirm(*Server().OpenFirm());
    std::vector<std::string> balance, expenses, revenues;
    {
        const auto firm = Server().OpenFirm();
        auto st = firm->Db().Prepare(
            "SELECT DISTINCT Smetka FROM (SELECT Smetka FROM DbSysA.S_OV_A WHERE Godina = 2012 "
            "UNION SELECT Smetka FROM DbSysD.S_OV_D WHERE Godina = 2012) ORDER BY Smetka");
        while (st.Step()) {
            const std::string a = st.ColumnText(0);
            (a[0] == '6' ? expenses : a[0] == '7' ? revenues : balance).push_back(a);
        }
    }
    ASSERT_FALSE(balance.empty());
    ASSERT_FALSE(expenses.empty());
    ASSERT_FALSE(revenues.empty());
    std::vector<std::string> result = expenses;
    result.insert(result.end(), revenues.begin(), revenues.end());
    Server().OpenFirm()->Db().Execute(
        "INSERT INTO DBSys.balansF (RowId, ARazd, AOtchSt, PRazd, POtchSt) VALUES "
        "(1, 'Активи', ?, 'Пасиви', ?), (2, '', '', 'Текущ резултат', ?)",
        {Joined(balance, "SD"), Joined(balance, "SK"), Joined(result, "-")});
    Server().OpenFirm()->Db().Execute(
        "INSERT INTO DBSys.OtchF (RowId, RIme, RTekG, PIme, PTekG) VALUES "
        "(1, 'Разходи', ?, 'Приходи', ?)",
        {Joined(expenses, "G"), Joined(revenues, "-G")});

    std::unique_ptr<data::MemTable> sheet, income;
    std::string title;
    ASSERT_TRUE(LoadBalanceSheet(2012, 12, "*", -1, 1, sheet, title));
    ASSERT_TRUE(LoadIncomeStatement(2012, 12, "*", 0, 1, "", income));
    std::int64_t assets = 0, liabilities = 0, sheetResult = 0;
    for (sheet->First(); !sheet->Eof(); sheet->Next()) {
        assets += Stotinki(sheet->FieldByName("ABalSt").AsFloat());
        liabilities += Stotinki(sheet->FieldByName("PBalSt").AsFloat());
        if (sheet->FieldByName("RowId").AsInteger() == 2)
            sheetResult = Stotinki(sheet->FieldByName("PBalSt").AsFloat());
    }
    income->First();
    const std::int64_t incomeResult = Stotinki(income->FieldByName("PTekG").AsFloat()) -
                                      Stotinki(income->FieldByName("RTekG").AsFloat());
    EXPECT_GT(assets, 0);
    EXPECT_EQ(assets, liabilities);
    EXPECT_EQ(incomeResult, sheetResult);
}

PELVA_BOTH_MODES(LargeFirmStatements);

} // namespace statement_exactness_test
} // namespace ledger
