// The revaluation of the inventories on both roads, opened from the menu: the year-end stock in
// the window, the postings of the value changes into December's records of kind 1050, the
// question before an earlier result is replaced, and a row without a posting scheme.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "platform/core/Format.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ReportTestUtil.h"
#include "testing/StockMovements.h"
#include "warehouse/revaluation/TfmMAT_Preoc.h"

namespace warehouse {
namespace stock_revaluation_test {

class StockRevaluation : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2012;
        s.AmountMask = s.PriceMask = "0.00";
        s.QuantityMask = "0.###";
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Smetka304, Vari304) VALUES "
             "('100', 'Болт', '304', '10U');"
             "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('304', 'S', 1, 2)");
        testkit::SetFirmSetting(Server(), 2, 891, 893, 1, "609");
        // The expense account keeps no levels.
        documents::Services().AskPostingMethod = [](bool, std::string& res) { res.clear(); };
        RegisterStockRevaluation();
        // 304/1/100: 10 worth 50.00.
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"304", "1", "100"},
                                               {"401", "", ""}, 50, 10, "01.03.2012", &why))
            << why;
    }
    void TearDown() override {
        features::UnregisterFeatureTarget("RunStockRevaluation");
        documents::Services().AskPostingMethod = nullptr;
        FirmModes::TearDown();
    }
    // 2/898/893 from the menu, year 2012, the window handled by `body`.
    void Run(std::function<void(TfmMAT_Preoc&)> body) {
        const features::FeatureRow* row = features::FeatureTable::Builtin().Find(2, 898, 893);
        ASSERT_NE(row, nullptr);
        driver_.OnModal("TFormGod", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), "2012");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("fmMAT_Preoc",
                        [body](ui::Form& f) { body(dynamic_cast<TfmMAT_Preoc&>(f)); });
        features::FeatureCall call;
        call.Args.emplace_back(std::string("Преоценка на материални запаси"));
        (*features::FindFeatureProcedure(row->Target))(call);
    }
    void NewPrice(TfmMAT_Preoc& f, double price) {
        f.TBDan.First();
        f.TBDan.Edit();
        f.TBDan.FieldByName("Suma").SetAsFloat(price);
        f.TBDan.Post();
    }
    std::string Set1050() {
        return Value("SELECT group_concat(Godina || '/' || Mesec || ' ' || NStat || ' ' || "
                     "ifnull(TextInf, '') || ': ' || SmDt || '/' || ifnull(DtAn1, '') || '/' || "
                     "ifnull(DtAn2, '') || ' > ' || SmKt || '/' || ifnull(KtAn1, '') || '/' || "
                     "ifnull(KtAn2, '') || ' = ' || printf('%.2f', SumDt), '; ') FROM DBSys.MesO "
                     "WHERE NInf = '1050'")
            .AsString();
    }
};

TEST_P(StockRevaluation, ADecreaseGoesToTheExpenseAndAnIncreaseComesBack) {
    for (double price : {4.0, 6.0}) {
        SCOPED_TRACE(price);
        if (price == 6.0)
            driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
        Run([this, price](TfmMAT_Preoc& f) {
            EXPECT_EQ(ui::ProgressForm(), nullptr); // the loading's progress window is gone
            EXPECT_EQ(f.GodinaLabel.Caption(), "2012");
            EXPECT_EQ(f.Edit1.Text(), "609");
            ASSERT_EQ(f.TBDan.RecordCount(), 1);
            f.TBDan.First();
            EXPECT_EQ(f.TBDan.FieldByName("Smetka").AsString() + "/" +
                          f.TBDan.FieldByName("Sklad").AsString() + "/" +
                          f.TBDan.FieldByName("NoMat").AsString(),
                      "304/1/100");
            EXPECT_DOUBLE_EQ(f.TBDan.FieldByName("Amount").AsFloat(), 10);
            EXPECT_DOUBLE_EQ(f.TBDan.FieldByName("Value").AsFloat(), 50);
            NewPrice(f, price);
            EXPECT_DOUBLE_EQ(f.TBDan.FieldByName("Price").AsFloat(), 5);
            EXPECT_DOUBLE_EQ(f.TBDan.FieldByName("Razlika").AsFloat(), 5 - price);
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
            driver_.Click(f.BitBtn1);
        });
        EXPECT_EQ(driver_.LastMessage(), "Генерирането на статиите завърши!");
        EXPECT_EQ(ui::ProgressForm(), nullptr);
        EXPECT_EQ(Set1050(), price == 4.0
                                 ? "2012/12 1 Преоценка по чл.25 от ЗС: 609// > 304/1/100 = 10.00"
                                 : "2012/12 1 Преоценка по чл.25 от ЗС: 304/1/100 > 609// = 10.00");
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(StockRevaluation, TheStatementShowsTheRevaluedRowsByAccount) {
    std::string text;
    const std::string pdf = ::testing::TempDir() + "revaluation_" + std::to_string(::getpid()) +
                            (Local() ? "_l" : "_s") + ".pdf";
    Run([&](TfmMAT_Preoc& f) {
        // Without a new price there is nothing to show.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f.BitBtn2);
        EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
        NewPrice(f, 4);
        driver_.OnModal("Preview_form", [&](ui::Form& p) {
            auto& w = dynamic_cast<reporting::TPreview_form&>(p);
            EXPECT_EQ(p.Caption(), "Преоценка на материални запаси");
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
    if (text.empty())
        GTEST_SKIP() << "pdftotext is missing";
    for (const char* part : {"Преоценка на материални запаси", "Сметка : 304", "Болт", "10", "5.00",
                             "50.00", "4.00", "1.00", "Разлика"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

TEST_P(StockRevaluation, NoToTheMonthQuestionClosesTheWindowAndChangesNothing) {
    Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, SmKt, SumDt, "
         "SumKt) VALUES (2012, 12, '1050', '1', 1, '609', '304', 1, 1)");
    Run([this](TfmMAT_Preoc& f) {
        NewPrice(f, 4);
        driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(f.BitBtn1);
        EXPECT_EQ(f.ModalResult(), ui::mrCancel);
    });
    EXPECT_EQ(Set1050(), "2012/12 1 : 609// > 304// = 1.00");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(StockRevaluation, ARowWithoutAPostingSchemeStopsTheGeneration) {
    Exec("UPDATE DBKart.Mat SET Vari304 = '' WHERE Id = '100'");
    Run([this](TfmMAT_Preoc& f) {
        NewPrice(f, 4);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(f.BitBtn1);
        EXPECT_EQ(driver_.LastMessage(),
                  "На № 100 от сметка 304 не е зададен вариант!\r\nОбработката не може да "
                  "продължи!");
        // Esc leaves the window.
        driver_.PressKey(f, ui::VK_ESCAPE);
        EXPECT_EQ(f.ModalResult(), ui::mrCancel);
    });
    EXPECT_EQ(Set1050(), "");
}

// The marked-rows filling: the selected rows only (one counts), else every row after the
// question; the answer is asked again until it is a number, and the current row stays.
TEST_P(StockRevaluation, TheMarkedRowsFillingTakesTheSelectedRowsOrAllAfterTheQuestion) {
    Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Smetka304, Vari304) VALUES "
         "('200', 'Гайка', '304', '10U')");
    std::string why;
    ASSERT_TRUE(testkit::PostStockMovement(common::ConnectedServer(), {"304", "1", "200"},
                                           {"401", "", ""}, 30, 3, "01.03.2012", &why))
        << why;
    auto answer = [this](std::vector<std::string> texts) {
        for (const std::string& text : texts)
            driver_.OnModal("InputForm", [this, text](ui::Form& box) {
                driver_.SetText(*box.FindControl("Value"), text);
                driver_.Click(*box.FindControl("OKBtn"));
            });
    };
    Run([&](TfmMAT_Preoc& f) {
        ASSERT_EQ(f.TBDan.RecordCount(), 2);
        auto prices = [&f] {
            std::string out;
            const auto here = f.TBDan.GetBookmark();
            for (f.TBDan.First(); !f.TBDan.Eof(); f.TBDan.Next())
                out += f.TBDan.FieldByName("NoMat").AsString() + "=" +
                       core::FormatFloat("0.00", f.TBDan.FieldByName("Suma").AsFloat()) + " ";
            f.TBDan.GotoBookmark(here);
            return out;
        };
        // One selected row is a selection: only it changes, and the cursor stays on row 1. A
        // plain click selects its row alone.
        f.DBGrid1.UserSelectRow(1, ui::ssCtrl);
        f.DBGrid1.UserSelectRow(2);
        EXPECT_EQ(f.DBGrid1.SelectedRows().size(), 1u);
        f.TBDan.First();
        answer({"abc", "4"});
        driver_.Click(f.SpeedButton1);
        EXPECT_EQ(prices(), "100=0.00 200=4.00 ");
        EXPECT_EQ(f.TBDan.RecNo(), 1);

        // Without a selection: "Не" changes nothing, "Да" fills every row.
        f.DBGrid1.ClearSelection();
        for (const char* button : {"No", "Yes"}) {
            answer({"6"});
            driver_.OnModal("MessageForm", driver_.PressButton(button));
            driver_.Click(f.SpeedButton1);
            EXPECT_EQ(driver_.LastMessage(),
                      "Няма маркирани редове.\r\nВъведената стойност ще промени всички редове");
        }
        EXPECT_EQ(prices(), "100=6.00 200=6.00 ");
        // An empty answer ends without a question.
        answer({""});
        driver_.Click(f.SpeedButton1);
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Set1050(), "");
}

PELVA_BOTH_MODES(StockRevaluation);

} // namespace stock_revaluation_test
} // namespace warehouse
