// The monthly postings window (1/805/855) on both roads: a file of postings under the preset
// of the monthly data format written as one set with posting numbers from 0 and an operation
// text holding ";" kept whole; an account missing from the chart or an unreadable amount
// refusing the file naming its grid row and leaving nothing of the year, month and kind; the
// start row.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "exchange/conversion/SheetMonthPostings.h"
#include "exchange/conversion/TExcel2mes_frm.h"
#include "platform/data/Session.h"
#include "production/posting/MonthlyPostingDocument.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"
#include "testing/ShownMessages.h"

namespace exchange {
namespace sheet_month_window_test {

// A posting line of the monthly data format: text, debit account and level 1, debit value,
// credit account, credit value; "," between the seventeen columns.
std::string Line(const std::string& text, const std::string& dt, const std::string& level,
                 const std::string& sumDt, const std::string& kt, const std::string& sumKt) {
    return text + "," + dt + "," + level + ",,,,,," + sumDt + "," + kt + ",,,,,,," + sumKt + "\r\n";
}

class SheetMonthWindow : public testkit::FirmModes {
protected:
    ui::Owned<TExcel2mes_frm> Open(const std::string& text) {
        const std::string path = dir_.File("postings.csv");
        std::ofstream(path, std::ios::binary) << text;
        auto f = ui::MakeForm<TExcel2mes_frm>();
        driver_.SetText(f->FName, path);
        driver_.Click(f->BitBtn1);
        driver_.Click(f->Mformat);
        driver_.SetText(f->God, "2025");
        driver_.SetText(f->Mes, "3");
        driver_.SetText(f->MesDanni, "5");
        return f;
    }
    std::int64_t Count(const std::string& where) {
        return Value("SELECT COUNT(*) FROM DBSys.MesO WHERE " + where).AsLargeInt();
    }
    void Answer(const char* button) { driver_.OnModal("MessageForm", driver_.PressButton(button)); }

    reporttest::TempDir dir_;
};

const std::string kTwoPostings = Line("Покупка; дребни", "401", "1", "100.00", "501", "100.00") +
                                 Line("Втора", "401", "1", "50", "501", "50");

TEST_P(SheetMonthWindow, ThePostingsAreOneSetNumberedFromZero) {
    auto f = Open(kTwoPostings);
    EXPECT_EQ(f->StRow.Text(), "2");
    driver_.Click(f->GenBtn);
    EXPECT_EQ(driver_.LastMessage(),
              "Импорирането завърши\r\nПроблеми с типовете данни: 0\r\nИмпортирани записи: 2");
    EXPECT_EQ(Count("Godina = 2025 AND Mesec = 3 AND NInf = '5'"), 2);
    EXPECT_EQ(Value("SELECT StopOp || '|' || TextInf || '|' || GroupInf || '|' || TextGroup || "
                    "'|' || SmDt || '|' || DtAn1 || '|' || DtAn2 || '|' || SumDt || '|' || SmKt "
                    "|| '|' || KtAn1 || '|' || SumKt FROM DBSys.MesO WHERE NStat = 0")
                  .AsString(),
              "Покупка; дребни|Импортирани от файл|1| |401|1|0|100.0|501|0|100.0");
    EXPECT_EQ(Value("SELECT StopOp FROM DBSys.MesO WHERE NStat = 1").AsString(), "Втора");
    // Document 838 takes them as the month's posting rows: its head and one row each.
    const auto rows =
        production::MonthlyPostingRows(*Server().OpenFirm(), 2025, 3, "5", "31.03.2025");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].TipRec, 8381);
    EXPECT_EQ(rows[1].TipRec, 8383);
    EXPECT_EQ(rows[2].TipRec, 8383);
}

TEST_P(SheetMonthWindow, AnAccountOutsideTheChartLeavesNothingOfTheMonthsKind) {
    Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, SmKt, SumDt, SumKt) "
         "VALUES (2025, 3, '5', '1', 0, '401', '501', 7, 7), (2025, 3, '6', '1', 0, '401', "
         "'501', 8, 8)");
    auto f = Open(kTwoPostings + Line("Трета", "401", "1", "10", "999", "10"));
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    Answer("OK");
    driver_.Click(f->GenBtn);
    const std::string shown = driver_.LastMessage();
    EXPECT_NE(shown.find("На ред №4"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Няма сметка 999 в сметкоплана"), std::string::npos) << shown;
    EXPECT_EQ(Count("Godina = 2025 AND Mesec = 3 AND NInf = '5'"), 0);
    EXPECT_EQ(Count("NInf = '6'"), 1);
}

TEST_P(SheetMonthWindow, AnUnreadableAmountRefusesTheRowNamingIt) {
    auto f = Open(Line("Първа", "401", "1", "100", "501", "100") +
                  Line("Втора", "401", "1", "0", "501", "10"));
    // The second posting's debit value as a spreadsheet cell holds it.
    f->GRD.SetCells(9, 3, "10,5,1");
    Answer("OK");
    driver_.Click(f->GenBtn);
    const std::string shown = driver_.LastMessage();
    EXPECT_NE(shown.find("На ред №3"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Дт. Стойност"), std::string::npos) << shown;
    EXPECT_EQ(Count("Godina = 2025 AND Mesec = 3 AND NInf = '5'"), 0);
}

TEST_P(SheetMonthWindow, AnUnbalancedLineAndAHeadingRowFail) {
    auto f = Open(Line("Първа", "401", "1", "100", "501", "90"));
    Answer("OK");
    driver_.Click(f->GenBtn);
    EXPECT_NE(driver_.LastMessage().find("неравнение м/у сумите"), std::string::npos);
    EXPECT_EQ(Count("1 = 1"), 0);

    auto g = Open(Line("Текст", "Сметка", "Ниво", "Дебит", "Кредит", "Сума") +
                  Line("Първа", "401", "1", "100", "501", "100"));
    // A start row of 1 is not taken: the heading row is read and fails.
    driver_.SetText(g->StRow, "1");
    Answer("OK");
    driver_.Click(g->GenBtn);
    EXPECT_NE(driver_.LastMessage().find("На ред №2 е открита невалидна сметка в дебита (Сметка)"),
              std::string::npos)
        << driver_.LastMessage();
    EXPECT_EQ(Count("1 = 1"), 0);
}

TEST_P(SheetMonthWindow, TheStartRowSkipsAHeadingRow) {
    auto f = Open(Line("Текст", "Сметка", "Ниво", "Дебит", "Кредит", "Сума") +
                  Line("Първа", "401", "1", "100", "501", "100"));
    driver_.SetText(f->StRow, "3");
    driver_.Click(f->GenBtn);
    EXPECT_EQ(Count("Godina = 2025 AND Mesec = 3 AND NInf = '5'"), 1);
}

PELVA_BOTH_MODES(SheetMonthWindow);

TEST(SheetMonthRows, EqualisingRoundingAndZeroLines) {
    SheetMonthHead head;
    head.Godina = 2025;
    head.Mesec = 3;
    head.NInf = "5";
    head.Akolst = true;
    head.AmountMask = "0.00";
    // Meaning -> text per row 2 and 3: row 2 all zero, row 3 debit quantity 5 and value 10.001.
    const auto cell = [](int meaning, int row) -> std::string {
        if (meaning == 1)
            return "401";
        if (meaning == 9)
            return "501";
        if (row == 3 && meaning == 7)
            return "5";
        if (row == 3 && meaning == 8)
            return "10.001";
        return "";
    };
    const auto result = SheetMonthRows(head, 2, 3, cell, [](const std::string&) { return true; });
    ASSERT_TRUE(result.Failure.empty()) << result.Failure;
    ASSERT_EQ(result.Rows.size(), 1u);
    const auto& r = result.Rows[0].Record;
    EXPECT_EQ(r.NStat, 0);
    EXPECT_EQ(result.Rows[0].Line, 3);
    EXPECT_DOUBLE_EQ(r.KolDt, 5);
    EXPECT_DOUBLE_EQ(r.KolKt, 5);
    EXPECT_DOUBLE_EQ(r.SumDt, 10.01);
    EXPECT_DOUBLE_EQ(r.SumKt, 10.01);
    EXPECT_EQ(r.DtAn[4], "0");
}

TEST(SheetMonthRows, ControlCharactersInALevelFail) {
    SheetMonthHead head;
    head.AmountMask = "0.00";
    const auto cell = [](int meaning, int) -> std::string {
        switch (meaning) {
        case 1:
            return "401";
        case 2:
            return "1/2";
        case 8:
        case 16:
            return "5";
        case 9:
            return "501";
        default:
            return "";
        }
    };
    const auto result = SheetMonthRows(head, 2, 2, cell, [](const std::string&) { return true; });
    EXPECT_NE(result.Failure.find("контролни символи в аналитините нива (дебит)"),
              std::string::npos);
    EXPECT_NE(result.Failure.find("401/1/2/0/0/0/0"), std::string::npos) << result.Failure;
}

} // namespace sheet_month_window_test
} // namespace exchange
