// The partial chronological register II on both roads: the amount and quantity bounds, the
// opening balances, the turnovers against a correspondent account, the step chain with Back and
// the page read back from PDF.
#include <gtest/gtest.h>

#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "ledger/reports/registers/PartialChronoRegisterII.h"
#include "ledger/reports/registers/TFSpr308x859.h"
#include "platform/data/MemTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/TFormAccount.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"

namespace ledger {
namespace partial_register_test {

using Texts = std::vector<std::string>;

class PartialRegister : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2012;
        s.AmountMask = "0.00";
        s.QuantityMask = "0.###";
        s.Nastr_1_703_788_788 = 5;
        // 501/7 opens the year with 1000 on its credit side.
        Exec("UPDATE DBPelva.MS SET MS_Levels = 1, MS_L1 = '20', MS_Year = 9 WHERE Ms_id = '501';"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, KtNach) VALUES"
             " (2012, '501', '7', 1000);");
        Line(10, "2012-03-05", 300, 0, 0, "411", "15");
        Line(11, "2012-03-06", 0, 120, 0, "411", "16");
        Line(12, "2012-03-07", 50, 0, 0, "702", "3");
        Line(13, "2012-03-07", 0, 0, 3, "304", "1");
        Line(14, "2012-03-08", 99.991, 0, 0, "702", "3");
    }
    // One document of the daily array with one line of 501/7.
    void Line(int sar, const char* date, double dt, double kt, double kolDt, const char* korSm,
              const char* korAn1) {
        const std::string d = date, month = d.substr(5, 2), n = std::to_string(sar);
        Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, DataSch, DataW, SPOT,"
             " BelStorno) VALUES (2012, " +
             month + ", 888, " + n + ", " + n + ", '" + d + "', '" + d + "', 1, 0)");
        Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, NDoc, DataSch,"
             " DataW, SPOT, SAR1, SAR2, SARN, NStat, StopOp, TextSt, SumDt, SumKt, KolDt, KorSm,"
             " KorAn1) VALUES ('501', '7', 2012, " +
             month + ", " + n + ", 888, 'Д" + n + "', '" + d + "', '" + d + "', 1, " + n + ", " +
             n + ", 1, 1, 'Плащане', 'в брой', " + std::to_string(dt) + ", " + std::to_string(kt) +
             ", " + std::to_string(kolDt) + ", '" + korSm + "', '" + korAn1 + "')");
    }

    PartialRegisterParams March(double low = 0, double high = 0) {
        PartialRegisterParams p;
        p.Start = core::EncodeDate(2012, 3, 1);
        p.End = core::EncodeDate(2012, 3, 31);
        p.Account = "501";
        p.An = {"7", "", "", "", ""};
        p.Low = low;
        p.High = high;
        return p;
    }
    void CatchPreview() {
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_, &caption_);
    }
    // The printed texts of one component over all pages.
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }
    std::string One(const std::string& name) const {
        const Texts t = Printed(name);
        return t.size() == 1 ? t[0] : "<" + std::to_string(t.size()) + " texts>";
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void TearDown() override {
        report::SetPageSpool(nullptr);
        FirmModes::TearDown();
    }

    std::string caption_;
    std::shared_ptr<report::PreparedPages> pages_;
};

// The bounds filter only when both differ from zero; they are compared after rounding up, and a
// quantity within them lets its line through. The turnovers count every line.
TEST_P(PartialRegister, BoundsFilterTheLinesButNotTheTurnovers) {
    const struct {
        double low, high;
        Texts amounts; // DSumDt of the lines printed
        std::string range;
    } cases[] = {
        {0, 100, {"300.00", "0.00", "50.00", "0.00", "99.99"}, ""},
        {50, 50, {"50.00"}, "За суми: От 50 до 50"},
        {100, 200, {"0.00", "99.99"}, "За суми: От 100 до 200"}, // 120 Kt; 99.991 rounds up
        {1, 5, {"0.00"}, "За суми: От 1 до 5"},                  // the line of quantity 3
        {60, 90, {}, ""},
    };
    for (const auto& c : cases) {
        pages_.reset();
        CatchPreview();
        if (c.amounts.empty())
            Ok();
        const bool shown = BuildPartialChronologicalRegister(March(c.low, c.high));
        EXPECT_EQ(Printed("DSumDt"), c.amounts) << c.low << "-" << c.high;
        if (c.amounts.empty()) {
            EXPECT_FALSE(shown);
            EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
            continue;
        }
        ASSERT_TRUE(shown) << driver_.LastMessage();
        EXPECT_EQ(caption_, "Хронологичен опис - частичен II");
        EXPECT_EQ(Printed("ZaSuma"), c.range.empty() ? Texts{} : Texts{c.range});
        EXPECT_EQ(One("QRODt"), "449.99");
        EXPECT_EQ(One("QROKt"), "120.00");
        EXPECT_EQ(One("QRODtK"), "3");
    }
    EXPECT_EQ(ui::ProgressForm(), nullptr);
}

// The opening: the balance at the end of the month before plus the month's lines before the
// start; zero for an account of MS_Year 0 from January; the year's opening entry when the base
// is closed to the year before. A negative balance prints on the credit side.
TEST_P(PartialRegister, OpeningBalanceByTheStartAndTheAccount) {
    const struct {
        const char* what;
        core::DateTime start;
        int msYear;
        bool closed;
        const char *dt, *kt, *endKt;
    } cases[] = {
        {"March", core::EncodeDate(2012, 3, 1), 9, false, "0.00", "1000.00", "670.01"},
        {"from the 6th", core::EncodeDate(2012, 3, 6), 9, false, "0.00", "700.00", "670.01"},
        {"MS_Year 0 in January", core::EncodeDate(2012, 1, 1), 0, false, "0.00", "0.00", "0.00"},
        {"closed base in January", core::EncodeDate(2012, 1, 1), 9, true, "0.00", "1000.00",
         "670.01"},
    };
    for (const auto& c : cases) {
        Exec("UPDATE DBPelva.MS SET MS_Year = " + std::to_string(c.msYear) +
             " WHERE Ms_id = '501'");
        common::SetNastr(955, 0, 0, 8, c.closed ? "True" : "False");
        common::SetNastr(955, 0, 0, 9, "2011");
        pages_.reset();
        CatchPreview();
        PartialRegisterParams p = March();
        p.Start = c.start;
        ASSERT_TRUE(BuildPartialChronologicalRegister(p)) << c.what << driver_.LastMessage();
        EXPECT_EQ(One("QRSNDt"), c.dt) << c.what;
        EXPECT_EQ(One("QRSNkt"), c.kt) << c.what;
        if (c.msYear == 0) // the opening of zero closes on the debit side
            EXPECT_EQ(One("QRSDt"), "329.99") << c.what;
        else
            EXPECT_EQ(One("QRSKt"), c.endKt) << c.what;
    }
}

// Against 411 the turnovers of the lines stand beside their caption and, with 4/802/880/310,
// in the summary's turnovers.
TEST_P(PartialRegister, TurnoversAgainstTheCorrespondentAccount) {
    for (const bool override : {false, true}) {
        common::SetNastr(4, 802, 880, 310, override ? "True" : "False");
        pages_.reset();
        CatchPreview();
        PartialRegisterParams p = March();
        p.CorrAccount = "411";
        ASSERT_TRUE(BuildPartialChronologicalRegister(p)) << driver_.LastMessage();
        EXPECT_EQ(One("KorCap"), "Обороти за периода (501/411):");
        EXPECT_EQ(One("ksdt"), "300.00");
        EXPECT_EQ(One("kskt"), "120.00");
        EXPECT_EQ(One("QRODt"), "300.00");
        EXPECT_EQ(One("QROKt"), "120.00");
        EXPECT_EQ(One("QRK"), "Кореспондираща сметка");
        EXPECT_EQ(Printed("DKSm"), (Texts{"411/15", "411/16"}));
    }
    // Without a correspondent the block stays hidden.
    pages_.reset();
    CatchPreview();
    ASSERT_TRUE(BuildPartialChronologicalRegister(March()));
    EXPECT_TRUE(Printed("KorCap").empty());
    EXPECT_TRUE(Printed("ksdt").empty());
}

TEST_P(PartialRegister, NoLinesIsAWarningAndNothingIsPreviewed) {
    CatchPreview();
    PartialRegisterParams p = March();
    p.Start = core::EncodeDate(2012, 5, 1);
    p.End = core::EncodeDate(2012, 5, 31);
    Ok();
    EXPECT_FALSE(BuildPartialChronologicalRegister(p));
    EXPECT_FALSE(pages_);
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
    EXPECT_EQ(ui::ProgressForm(), nullptr);
    p = March();
    p.User = "1' OR '1'='1";
    Ok();
    EXPECT_FALSE(BuildPartialChronologicalRegister(p));
}

// The column captions print once under the first date on the first page and at the top of every
// further page; the page reads as the register's.
TEST_P(PartialRegister, CaptionsOnceOnThePageAndOnEveryFurtherPage) {
    for (int i = 0; i < 60; ++i)
        Line(100 + i, "2012-03-20", 1, 0, 0, "702", "3");
    CatchPreview();
    PartialRegisterParams p = March();
    p.User = "1";
    ASSERT_TRUE(BuildPartialChronologicalRegister(p));
    ASSERT_TRUE(pages_);
    ASSERT_GE(pages_->PageCount(), 2);
    EXPECT_EQ(pages_->FindItems(0, "CDNPotr").size(), 1u);
    EXPECT_TRUE(pages_->FindItems(0, "ADNPotr").empty());
    for (int page = 1; page < pages_->PageCount(); ++page) {
        EXPECT_EQ(pages_->FindItems(page, "ADNPotr").size(), 1u) << page;
        EXPECT_TRUE(pages_->FindItems(page, "CDNPotr").empty()) << page;
    }
    reporttest::TempDir dir;
    const std::string pdf = dir.File("859.pdf");
    report::SavePdf(*pages_, pdf);
    const std::string text = reporttest::PdfText(pdf);
    if (text.empty())
        GTEST_SKIP() << "pdftotext is missing";
    for (const char* s :
         {"ХРОНОЛОГИЧЕН ОПИС - ЧАСТИЧЕН", "(3-308)№859 Хронологичен опис - частичен II",
          "01.03.2012-31.03.2012", "Салдо в началото на периода:", "Плащане / в брой",
          "Потребител:", "Общо обороти за периода:", "Счетоводна дата"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
}

// The summary row by itself: a negative opening on the credit side, the lines' sums as the
// turnovers and the closing from both.
TEST_P(PartialRegister, SummaryRowOfTheLines) {
    data::MemTable summary, lines;
    for (const char* f : {"SNperDt", "SNperKt", "ObperDt", "ObperKt", "SEperDt", "SEperKt",
                          "SNperDtK", "SNperKtK", "ObperDtK", "ObperKtK", "SEperDtK", "SEperKtK"})
        summary.AddFieldDef(f, data::FieldType::Float);
    summary.CreateDataSet();
    for (const char* f : {"SumDt", "SumKt", "KolDt", "KolKt"})
        lines.AddFieldDef(f, data::FieldType::Float);
    lines.CreateDataSet();
    lines.AppendRecord({1500.0, 0.0, 4.0, 0.0});
    FillRegisterSummary(summary, lines, "501/7/*/*/*/*", false, core::EncodeDate(2012, 3, 1));
    ASSERT_EQ(summary.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(summary.FieldByName("SNperDt").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(summary.FieldByName("SNperKt").AsFloat(), 1000);
    EXPECT_DOUBLE_EQ(summary.FieldByName("ObperDt").AsFloat(), 1500);
    EXPECT_DOUBLE_EQ(summary.FieldByName("SEperDt").AsFloat(), 500);
    EXPECT_DOUBLE_EQ(summary.FieldByName("SEperKt").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(summary.FieldByName("SEperDtK").AsFloat(), 4);
    // A second fill rewrites the one row.
    FillRegisterSummary(summary, lines, "501/7/*/*/*/*", true, core::EncodeDate(2012, 1, 1));
    ASSERT_EQ(summary.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(summary.FieldByName("SNperKt").AsFloat(), 0);
    EXPECT_DOUBLE_EQ(summary.FieldByName("SEperDt").AsFloat(), 1500);
}

// The steps: an empty account is asked again, Back returns to the step before and takes its
// rows off the summary, a lower bound alone is both bounds, and the register is built.
TEST_P(PartialRegister, StepsWithBackAndTheRangeOfOneBound) {
    const auto ok = driver_.PressButton("BitBtn1");
    const auto back = driver_.PressButton("BackBtn");
    std::vector<Texts> summaries;
    const auto summary = [&] {
        Texts rows;
        if (auto* f = reporting::ReportInfoWindow())
            for (int r = 0; r < f->InfoSG.RowCount(); ++r)
                rows.push_back(f->InfoSG.Cells(0, r) + "=" + f->InfoSG.Cells(1, r));
        summaries.push_back(rows);
    };
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        ok(f);
    });
    driver_.OnModal("TFormAccount", ok); // no account: asked again
    Ok();
    const auto account = [&](ui::Form& f) {
        auto& d = static_cast<reporting::TFormAccount&>(f);
        driver_.SetText(d.Sm, "501");
        d.Sm.OnExit(d.Sm);
        driver_.SetText(d.Zip1, "7");
        ok(f);
    };
    driver_.OnModal("TFormAccount", account);
    driver_.OnModal("TFormDateGrp", [&](ui::Form& f) {
        summary();
        back(f);
    });
    driver_.OnModal("TFormAccount", account);
    driver_.OnModal("TFormDateGrp", ok);
    driver_.OnModal("TFormAccount", ok); // no correspondent
    driver_.OnModal("TWidDnevnikForm", ok);
    driver_.OnModal("TFormPotr", ok);
    driver_.OnModal("TFormArhNo", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "50");
        ok(f);
    });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        summary();
        ok(f);
    });
    CatchPreview();
    AskPartialChronologicalRegister("859. Хронологичен опис - частичен II");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_EQ(summaries.size(), 2u);
    std::string level;
    common::GetAnalyticLevelName("501", 1, level);
    // "АН", the code's third character (none in "7"), "-" and the level's name.
    const Texts before = {"за периода: =01.03.2012-31.03.2012", "Сметка=501",
                          "Разрез ниво 1=АН-" + level};
    EXPECT_EQ(summaries[0], before);
    ASSERT_EQ(summaries[1].size(), 6u) << summaries[1].back();
    EXPECT_EQ(summaries[1][3], "Групиране по =Счетоводна дата");
    EXPECT_EQ(summaries[1][4], "Документи=Всички");
    EXPECT_EQ(summaries[1][5], "Суми=От 50 до 50");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    bool askedAgain = false;
    for (const auto& m : driver_.Messages())
        askedAgain = askedAgain || m.Text == "Не е въведена сметка!";
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(Printed("DSumDt"), (Texts{"50.00"}));
}

TEST_P(PartialRegister, ExitOnAStepBuildsNothing) {
    driver_.OnModal("TFormPeriodi", driver_.PressButton("BitBtn2"));
    CatchPreview();
    AskPartialChronologicalRegister("859. Хронологичен опис - частичен II");
    EXPECT_FALSE(pages_);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

PELVA_BOTH_MODES(PartialRegister);

} // namespace partial_register_test
} // namespace ledger
