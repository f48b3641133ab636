// The revaluation window opened from its menu row in both modes: the year asked, the assets with
// their year-end balances and new values, the fillings of the coefficient, the generation of
// December's records of kind 1040 and the comparative statement.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "assets/TfmDA_Preoc.h"
#include "assets/TfmDA_reval.h"
#include "common/ClientSession.h"
#include "common/ShellHooks.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/report/TextFit.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"

namespace assets {
namespace revaluation_window_test {

class RevaluationWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2024;
        s.AmountMask = "0.00";
        features::RegisterFeatureProcedure("RunAssetRevaluation", [](features::FeatureCall& c) {
            RunAssetRevaluation(features::TextArg(c, 0));
        });
        // 51: 8000 and 2000 of depreciation; 52: 5000 and 1000; 53: 4000 and 1500.
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, BalSmVar, "
             "RezSmetka, RezVari, AmSmetka, Amvari, Godina_PV, Data_PV) VALUES "
             "('51', 'Струг', 'Z1', '7', '2041', '241', '112', '241', '2413', '241', 2020, "
             "'2020-01-10'), "
             "('52', 'Фреза', 'Z1', '7', '2041', '241', '112', '241', '2413', '241', 2020, "
             "'2020-01-10'), "
             "('53', 'Преса', 'Z1', '7', '2042', '241', '112', '241', '2413', '241', 2020, "
             "'2020-01-10');"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
             "(2024, '2041', '51', 'Z1', '7', 8000, 0), (2024, '2413', '2041', '51', 'Z1', 0, "
             "2000), (2024, '2041', '52', 'Z1', '7', 5000, 0), (2024, '2413', '2041', '52', "
             "'Z1', 0, 1000), (2024, '2042', '53', 'Z1', '7', 4000, 0), (2024, '2413', '2042', "
             "'53', 'Z1', 0, 1500)");
    }
    void TearDown() override {
        common::SetFeatureOpener({});
        features::UnregisterFeatureTarget("RunAssetRevaluation");
        FirmModes::TearDown();
    }
    // 2/894/895 from the menu: the year answered with each of years in turn, the window handled
    // by body.
    void Run(std::function<void(TfmDA_Preoc&)> body, std::vector<std::string> years = {"2024"}) {
        const features::FeatureRow* row = features::FeatureTable::Builtin().Find(2, 894, 895);
        ASSERT_NE(row, nullptr);
        // A year refused is named by the year step, which stays open for the next one.
        for (std::size_t i = 0; i < years.size(); ++i) {
            driver_.OnModal("TFormGod", [this, y = years[i]](ui::Form& f) {
                driver_.SetText(*f.FindControl("GodCB"), y);
                driver_.Click(*f.FindControl("OkBtn"));
            });
            if (i + 1 < years.size())
                driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        }
        driver_.OnModal("fmDA_Preoc", [body](ui::Form& f) { body(dynamic_cast<TfmDA_Preoc&>(f)); });
        features::FeatureCall call;
        call.Args.emplace_back(std::string("Преоценка на ДА"));
        (*features::FindFeatureProcedure(row->Target))(call);
    }
    // Sets a field of the row of the inventory number.
    void Give(TfmDA_Preoc& f, const std::string& inv, const char* field, double v) {
        ASSERT_TRUE(f.Preoc_aktivi.Locate("Inv_N", {data::Value(inv)}));
        f.Preoc_aktivi.Edit();
        f.Preoc_aktivi.FieldByName(field).SetAsFloat(v);
        f.Preoc_aktivi.Post();
    }
    double Field(TfmDA_Preoc& f, const std::string& inv, const char* field) {
        EXPECT_TRUE(f.Preoc_aktivi.Locate("Inv_N", {data::Value(inv)}));
        const data::Field& v = f.Preoc_aktivi.FieldByName(field);
        return v.IsNull() ? 0.0 : v.AsFloat();
    }
    void AnswerInput(const std::string& text) {
        driver_.OnModal("InputForm", [this, text](ui::Form& box) {
            driver_.SetText(*box.FindControl("Value"), text);
            driver_.Click(*box.FindControl("OKBtn"));
        });
    }
    std::string Records() {
        return Value("SELECT group_concat(r, ' | ') FROM (SELECT NStat || ' ' || SmDt || '/' || "
                     "DtAn1 || '/' || DtAn2 || '>' || SmKt || '/' || KtAn1 || '/' || KtAn2 || "
                     "'=' || printf('%.2f', SumDt) AS r FROM DBSys.MesO WHERE Godina = 2024 AND "
                     "Mesec = 12 AND NInf = '1040' ORDER BY NStat)")
            .AsString();
    }
};

// A year of 2200 is asked again; the coefficients and the amount give the new values in the
// grid, and the generation writes December's set with a rise, a fall and an amount.
TEST_P(RevaluationWindow, TheCoefficientsAndTheAmountGiveTheNewValuesAndTheRecords) {
    Run(
        [this](TfmDA_Preoc& f) {
            EXPECT_EQ(f.Caption(), "Преоценка на ДА");
            EXPECT_EQ(f.Label1.Caption() + " " + f.GodinaLabel.Caption(), "Година: 2024");
            ASSERT_EQ(f.Preoc_aktivi.RecordCount(), 3);
            EXPECT_DOUBLE_EQ(Field(f, "51", "Saldo"), 8000);
            EXPECT_DOUBLE_EQ(Field(f, "51", "Amortiz"), 2000);
            EXPECT_TRUE(f.Preoc_aktivi.FieldByName("K").IsNull());
            Give(f, "51", "K", 1.25);
            EXPECT_DOUBLE_EQ(Field(f, "51", "New_Saldo"), 10000);
            EXPECT_DOUBLE_EQ(Field(f, "51", "New_Amort"), 2500);
            Give(f, "52", "K", 0.8);
            Give(f, "53", "Suma", 3000);
            EXPECT_DOUBLE_EQ(Field(f, "53", "New_Saldo"), 3000);
            EXPECT_DOUBLE_EQ(Field(f, "53", "New_Amort"), 0);
            driver_.Click(f.BitBtn1);
        },
        {"2200", "2024"});
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.Messages().front().Text, "Невалидна година!");
    EXPECT_EQ(driver_.LastMessage(), "Генерирането на статиите завърши!");
    EXPECT_EQ(ui::ProgressForm(), nullptr); // the generation's step window is gone
    EXPECT_EQ(Records(), "1 2041/51/Z1>112/2041/51=2000.00 | 2 112/2041/51>2413/2041/51=500.00 | "
                         "3 112/2041/52>2041/52/Z1=1000.00 | 4 2413/2041/52>112/2041/52=200.00 | "
                         "5 2413/2042/53>2042/53/Z1=1500.00 | 6 2042/53/Z1>112/2042/53=500.00");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The marked rows' filling: no number and a negative number refused, then every row after the
// question; the whole account's filling: an account the chart lacks refused, then the rows of
// 2041 only.
TEST_P(RevaluationWindow, TheFillingsSetTheCoefficientOfTheirRows) {
    Run([this](TfmDA_Preoc& f) {
        AnswerInput("abc");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        AnswerInput("-1");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        AnswerInput("1,1");
        driver_.OnModal("MessageForm", driver_.PressButton("Yes"));
        driver_.Click(f.SpeedButton1);
        const auto& shown = driver_.Messages();
        ASSERT_GE(shown.size(), 3u);
        EXPECT_EQ(shown[shown.size() - 3].Text, "Невалиден коефициент!");
        EXPECT_EQ(shown[shown.size() - 2].Text, "Невалиден коефициент!");
        EXPECT_EQ(shown.back().Text,
                  "Няма маркирани редове.\r\nВъведения коефициент ще промени всички редове");
        for (const char* inv : {"51", "52", "53"})
            EXPECT_DOUBLE_EQ(Field(f, inv, "K"), 1.1) << inv;

        AnswerInput("9988");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f.SpeedButton2);
        EXPECT_EQ(driver_.LastMessage(), "Няма такава сметка!");
        AnswerInput("2041");
        AnswerInput("1.5");
        driver_.Click(f.SpeedButton2);
        EXPECT_DOUBLE_EQ(Field(f, "51", "K"), 1.5);
        EXPECT_DOUBLE_EQ(Field(f, "52", "K"), 1.5);
        EXPECT_DOUBLE_EQ(Field(f, "53", "K"), 1.1);
        EXPECT_DOUBLE_EQ(Field(f, "52", "New_Saldo"), 7500);

        // A negative coefficient typed into the grid is refused and the row stays in its edit.
        ASSERT_TRUE(f.Preoc_aktivi.Locate("Inv_N", {data::Value(std::string("51"))}));
        f.Preoc_aktivi.Edit();
        f.Preoc_aktivi.FieldByName("K").SetAsFloat(-2);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        EXPECT_FALSE(f.DBGrid1.PostRow());
        EXPECT_EQ(driver_.LastMessage(), "Невалиден коефициент!");
        f.Preoc_aktivi.Cancel();
        EXPECT_DOUBLE_EQ(Field(f, "51", "K"), 1.5);
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    EXPECT_EQ(Records(), "");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// A row without a variant stops the generation, names the asset and opens the asset card; the
// window stays open.
TEST_P(RevaluationWindow, ARowWithoutAVariantOpensTheAssetCard) {
    Exec("UPDATE DBKart.DA_Main SET RezVari = '' WHERE INV_N = '52'");
    std::vector<std::tuple<int, int, int>> opened;
    common::SetFeatureOpener(
        [&opened](int m1, int m2, int m3, const std::string&) { opened.emplace_back(m1, m2, m3); });
    Run([this](TfmDA_Preoc& f) {
        Give(f, "51", "K", 1.25);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(), "На инвентарен номер 52 не е зададен вариант или "
                                         "сметка!\r\nОбработката не може да продължи!");
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    EXPECT_EQ(opened, (std::vector<std::tuple<int, int, int>>{{4, 901, 773}}));
    EXPECT_EQ(Records(), "");
}

// No to a row without a coefficient keeps the window with its coefficients; No to the month's
// question keeps the earlier set and closes the window.
TEST_P(RevaluationWindow, NoToTheQuestionsWritesNothing) {
    Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, SmKt, SumDt, "
         "SumKt) VALUES (2024, 12, '1040', '1', 1, '2041', '112', 1, 1)");
    const std::string before = Records();
    Run([this](TfmDA_Preoc& f) {
        Give(f, "51", "K", 1.25);
        driver_.OnModal("MessageForm", driver_.PressButton("No"));
        driver_.Click(f.BitBtn1);
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        EXPECT_DOUBLE_EQ(Field(f, "51", "K"), 1.25);
        driver_.OnModal("MessageForm", driver_.PressButton("All"));
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(f.BitBtn1);
        EXPECT_EQ(f.ModalResult(), ui::mrCancel);
    });
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// The statement's PDF: the title, the year and the line of 51 before and after.
TEST_P(RevaluationWindow, TheStatementComparesTheValuesBeforeAndAfter) {
    std::string text, caption;
    const std::string pdf = ::testing::TempDir() + "asset_revaluation_" +
                            std::to_string(::getpid()) + (Local() ? "_l" : "_s") + ".pdf";
    Run([&](TfmDA_Preoc& f) {
        Give(f, "51", "K", 1.25);
        driver_.OnModal("Preview_form", [&](ui::Form& p) {
            auto& w = dynamic_cast<reporting::TPreview_form&>(p);
            caption = p.Caption();
            if (w.QR && w.QR->Prepared()) {
                report::SavePdf(*w.QR->Prepared(), pdf);
                text = reporttest::PdfText(pdf);
            }
            driver_.PressKey(p, ui::VK_ESCAPE);
        });
        driver_.Click(f.BitBtn2);
        driver_.Click(f.SpeedButton3);
    });
    std::remove(pdf.c_str());
    EXPECT_EQ(caption, "Сравнителна инвентаризационна ведомост за преоценката на ДА");
    if (text.empty())
        GTEST_SKIP() << "pdftotext is missing";
    for (const char* part :
         {"Сравнителна инвентаризационна ведомост за преоценката на ДА", "Година : 2024",
          "(2-894-895).Преоценка на ДА", "Струг", "8000.00", "10000.00", "2000.00", "2500.00",
          "500.00", "Ръководител: ..................................", "КОМИСИЯ", "Преди", "След",
          "Разлика", "Отчетна стойност", "Амортизация"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

// The statement with the longest values its fields take: no text cut or printed over another.
TEST_P(RevaluationWindow, TheStatementKeepsLongValuesInTheirBoxes) {
    common::CurrentSession().AmountMask = "#,##0.00";
    auto layout = ui::MakeForm<TfmDA_reval>();
    layout->SetYear(2024);
    auto& t = layout->Table1;
    for (const char* f : {"Inv_N", "Ime"})
        t.AddFieldDef(f, data::FieldType::String, 30);
    for (const char* f : {"K", "Suma", "Saldo", "Amortiz"})
        t.AddFieldDef(f, data::FieldType::Float);
    t.CreateDataSet();
    const double big = 98765432.99;
    for (int i = 0; i < 3; ++i)
        t.AppendRecord({data::Value(std::string(15, '8')),
                        data::Value(std::string("Машина за обработка на детайли")),
                        data::Value(i == 2 ? 0.0 : 1.23456), data::Value(i == 2 ? big : 0.0),
                        data::Value(big), data::Value(big)});
    t.First();
    const auto pages = layout->QuickRep1.Prepare();
    ASSERT_TRUE(pages);
    const auto faults = report::FindTextFaults(*pages);
    EXPECT_TRUE(faults.empty()) << report::DescribeFaults(faults);
}

PELVA_BOTH_MODES(RevaluationWindow);

} // namespace revaluation_window_test
} // namespace assets
