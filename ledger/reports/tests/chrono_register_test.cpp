// The chronological registers' lines and totals on both roads: the archive numbers in numeric
// order, the correspondent path, the balances around the month and the partial register's
// amount filter.
#include <gtest/gtest.h>

#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "ledger/reports/registers/ChronoRegisterII.h"
#include "ledger/reports/registers/ChronoRegisterReports.h"
#include "ledger/reports/registers/ChronoRegisterRows.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/TFormAccount.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"

namespace ledger {
namespace chrono_register_test {

TEST(ChronoRegisterTexts, CorrespondentPathDropsZeroCodes) {
    EXPECT_EQ(CorrespondentPath("702", {"3", "0", "0", "0", "0"}), "702/3");
    EXPECT_EQ(CorrespondentPath("702", {"5", "0", "7", "0", "0"}), "702/5/7");
    EXPECT_EQ(CorrespondentPath("501", {"", "", "", "", ""}), "501");
}

TEST(ChronoRegisterTexts, AmountFilterIsOnWheneverABoundIsNotZero) {
    ChronoLine small, big;
    small.SumDt = 99.995;
    big.SumKt = 150;
    const ChronoAmountFilter f{0, 100};
    ASSERT_TRUE(f.On());
    EXPECT_TRUE(f.Passes(small, "0.00", "0.###"));
    EXPECT_FALSE(f.Passes(big, "0.00", "0.###"));
    EXPECT_TRUE((ChronoAmountFilter{100, 200}).Passes(big, "0.00", "0.###"));
    EXPECT_FALSE((ChronoAmountFilter{0, 0}).On());
}

class ChronoRegister : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2012;
        s.AmountMask = "0.00";
        s.QuantityMask = "0.###";
        s.Nastr_1_703_788_788 = 5;
        Exec("UPDATE DBPelva.MS SET MS_Levels = 1, MS_L1 = '20' WHERE Ms_id = '411';"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, DtNach) VALUES"
             " (2012, '411', '15', 300);");
        // 10-5 in the archive, 9-1 in the daily array; another path and another month.
        Line('A', 10, 5, "2012-03-20", 0, 500, "702", "3");
        Line('D', 9, 1, "2012-03-05", 150, 0, "702", "3");
        Line('D', 9, 2, "2012-03-06", 70, 0, "702", "3", "16");
        Line('D', 8, 1, "2012-02-06", 40, 0, "702", "3");
    }
    void Line(char array, int sar1, int sar2, const char* date, double dt, double kt,
              const char* korSm, const char* korAn1, const char* an1 = "15") {
        const std::string table = array == 'A' ? "DbSysA.S_MST_A" : "DbSysD.S_MST_D";
        Exec("INSERT INTO " + table +
             " (Smetka, An1, Godina, Mesec, \"No\", NED, NDoc, SAR1, SAR2, SARN, NStat, DataSch,"
             " DataW, SPOT, SumDt, SumKt, KorSm, KorAn1, KorAn2) VALUES ('411', '" +
             an1 + "', 2012, " + std::string(date).substr(5, 2) + ", " + std::to_string(++no_) +
             ", 888, 'Д" + std::to_string(sar1) + "', " + std::to_string(sar1) + ", " +
             std::to_string(sar2) + ", 1, 1, '" + date + "', '" + date + "', 1, " +
             std::to_string(dt) + ", " + std::to_string(kt) + ", '" + korSm + "', '" + korAn1 +
             "', '0')");
    }
    int no_ = 0;
};

TEST_P(ChronoRegister, MonthLinesInArchiveOrderAndTheirTotals) {
    const ChronoAnalytics an{"15", "", "", "", ""};
    const auto lines = ChronoRegisterLines(2012, 3, "411", an, false);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Arh, "9-1");
    EXPECT_EQ(lines[1].Arh, "10-5");
    EXPECT_EQ(lines[0].KSm, "702/3");
    EXPECT_DOUBLE_EQ(lines[0].SumDt, 150);
    const auto t = ChronoRegisterTotals("411", an, core::EncodeDate(2012, 3, 1),
                                        core::EncodeDate(2012, 3, 31));
    EXPECT_DOUBLE_EQ(t.SNperDt, 300);
    EXPECT_DOUBLE_EQ(t.SNperKt, 0);
    EXPECT_DOUBLE_EQ(t.ObperDt, 150);
    EXPECT_DOUBLE_EQ(t.ObperKt, 500);
    EXPECT_DOUBLE_EQ(t.SEperDt, 0);
    EXPECT_DOUBLE_EQ(t.SEperKt, 50);
}

// Mid-month the opening is the balance at the end of the month before plus the month's lines
// before the start; the month's own turnovers in the balances table are not counted again.
TEST_P(ChronoRegister, MidMonthOpeningCountsTheMonthOnce) {
    Exec("UPDATE DbSysA.S_AMS_A SET DtM2 = 40, DtM3 = 150, KtM3 = 500 WHERE Smetka = '411'");
    const ChronoAnalytics an{"15", "", "", "", ""};
    const auto t = ChronoRegisterTotals("411", an, core::EncodeDate(2012, 3, 6),
                                        core::EncodeDate(2012, 3, 31));
    EXPECT_DOUBLE_EQ(t.SNperDt, 490);
    EXPECT_DOUBLE_EQ(t.ObperDt, 0);
    EXPECT_DOUBLE_EQ(t.ObperKt, 500);
    EXPECT_DOUBLE_EQ(t.SEperDt, 0);
    EXPECT_DOUBLE_EQ(t.SEperKt, 10);
}

TEST_P(ChronoRegister, PartialLinesFilterByCorrespondentAndPeriod) {
    const ChronoAnalytics none{};
    ChronoPartialFilter f;
    f.CorrAccount = "702";
    f.CorrAn = {"3", "", "", "", ""};
    const auto lines = ChronoRegisterPartialLines("411", none, core::EncodeDate(2012, 3, 1),
                                                  core::EncodeDate(2012, 3, 31), false, f);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Arh, "9-1");
    EXPECT_EQ(lines[2].Arh, "10-5");
    f.CorrAccount = "' OR 1=1 --";
    EXPECT_TRUE(ChronoRegisterPartialLines("411", none, core::EncodeDate(2012, 3, 1),
                                           core::EncodeDate(2012, 3, 31), false, f)
                    .empty());
}

TEST_P(ChronoRegister, FullRegisterPrintsDocumentsAndTotals) {
    reporting::InstallPreviewWindow();
    std::string caption;
    std::shared_ptr<report::PreparedPages> pages;
    driver_.OnModal("Preview_form", [&](ui::Form& f) {
        auto& p = dynamic_cast<reporting::TPreview_form&>(f);
        caption = f.Caption();
        pages = p.QR ? p.QR->Prepared() : nullptr;
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    PrintChronoRegisterFull(2012, 3, "411", {"15", "", "", "", ""}, false);
    ASSERT_TRUE(pages) << driver_.LastMessage();
    EXPECT_EQ(caption, "Хронологичен опис");
    const auto texts = [&](const std::string& name) {
        std::vector<std::string> out;
        for (int p = 0; p < pages->PageCount(); ++p)
            for (const report::PageItem* it : pages->FindItems(p, name))
                out.push_back(it->Text);
        return out;
    };
    EXPECT_EQ(texts("Arh"), (std::vector<std::string>{"9-1", "10-5"}));
    EXPECT_EQ(texts("DKSm"), (std::vector<std::string>{"702/3", "702/3"}));
    EXPECT_EQ(texts("Total0Dt"), (std::vector<std::string>{"300.00"}));
    EXPECT_EQ(texts("Total1Kt"), (std::vector<std::string>{"500.00"}));
    EXPECT_EQ(texts("Total2Kt"), (std::vector<std::string>{"50.00"}));
    EXPECT_EQ(texts("TotalL0"), (std::vector<std::string>{"Салдо в началото на месеца:"}));
    EXPECT_EQ(texts("Telefon").front(), "  TIRVASOL  Ltd.  ");

    PrintChronoRegisterFull(2012, 5, "411", {"15", "", "", "", ""}, false);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за май 2012 година");
}

TEST_P(ChronoRegister, SummaryRegisterSumsEachDocumentOfADate) {
    Line('D', 9, 1, "2012-03-05", 0, 20, "501", "", "15"); // a second line of 9-1
    reporting::InstallPreviewWindow();
    std::shared_ptr<report::PreparedPages> pages;
    driver_.OnModal("Preview_form", [&](ui::Form& f) {
        pages = dynamic_cast<reporting::TPreview_form&>(f).QR->Prepared();
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    PrintChronoRegisterSummary(2012, 3, "411", {"15", "", "", "", ""}, false);
    ASSERT_TRUE(pages) << driver_.LastMessage();
    const auto texts = [&](const std::string& name) {
        std::vector<std::string> out;
        for (int p = 0; p < pages->PageCount(); ++p)
            for (const report::PageItem* it : pages->FindItems(p, name))
                out.push_back(it->Text);
        return out;
    };
    EXPECT_EQ(texts("DArh"), (std::vector<std::string>{"9-1", "10-5"}));
    EXPECT_EQ(texts("DSumKt"), (std::vector<std::string>{"20.00", "500.00"}));
}

TEST_P(ChronoRegister, PartialRegisterHidesAmountsOutsideTheBounds) {
    Line('D', 9, 3, "2012-03-07", 99.995, 0, "702", "3");
    reporting::InstallPreviewWindow();
    std::shared_ptr<report::PreparedPages> pages;
    driver_.OnModal("Preview_form", [&](ui::Form& f) {
        pages = dynamic_cast<reporting::TPreview_form&>(f).QR->Prepared();
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    PrintChronoRegisterPartial("411", {"15", "", "", "", ""}, core::EncodeDate(2012, 3, 1),
                               core::EncodeDate(2012, 3, 31), false, {}, 0, 100);
    ASSERT_TRUE(pages) << driver_.LastMessage();
    std::vector<std::string> shown;
    for (int p = 0; p < pages->PageCount(); ++p)
        for (const report::PageItem* it : pages->FindItems(p, "DSumDt"))
            shown.push_back(it->Text);
    EXPECT_EQ(shown, (std::vector<std::string>{"100.00"})); // 150.00 hidden, 99.995 rounded up

    PrintChronoRegisterPartial("411", {"15", "", "", "", ""}, core::EncodeDate(2012, 3, 1),
                               core::EncodeDate(2012, 3, 31), false, {}, 1000, 2000);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

TEST_P(ChronoRegister, PartialWizardAsksTheBoundsAgainAfterALowerAboveTheUpper) {
    Line('D', 9, 3, "2012-03-07", 99.995, 0, "702", "3");
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        ok(f);
    });
    driver_.OnModal("TFormAccount", [&](ui::Form& f) {
        auto& d = static_cast<reporting::TFormAccount&>(f);
        driver_.SetText(d.Sm, "411");
        d.Sm.OnExit(d.Sm);
        ok(f);
    });
    driver_.OnModal("TFormDateGrp", ok);
    driver_.OnModal("TFormAccount", ok); // no correspondent account
    driver_.OnModal("TFormPotr", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("PtrEd"), "1");
        ok(f);
    });
    std::vector<std::string> messages;
    const auto bounds = [&](const char* low, const char* high) {
        return [&, low, high](ui::Form& f) {
            messages.push_back(driver_.LastMessage());
            // The upper bound first: leaving it below the lower one the dialog clears it.
            driver_.SetText(*f.FindControl("Edit2"), high);
            driver_.SetText(*f.FindControl("Edit1"), low);
            ok(f);
        };
    };
    driver_.OnModal("TFormArhNo", bounds("200", "100"));
    driver_.OnModal("TFormArhNo", bounds("0", "100"));
    driver_.OnModal("TFormSprCr", ok);
    reporting::InstallPreviewWindow();
    std::shared_ptr<report::PreparedPages> pages;
    driver_.OnModal("Preview_form", [&](ui::Form& f) {
        pages = dynamic_cast<reporting::TPreview_form&>(f).QR->Prepared();
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    RunChronoRegisterPartial("Хронологичен опис - частичен");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "Долната граница е по-голяма от горната!");
    ASSERT_TRUE(pages) << driver_.LastMessage();
    std::vector<std::string> shown, dates, users;
    for (int p = 0; p < pages->PageCount(); ++p) {
        for (const report::PageItem* it : pages->FindItems(p, "DSumDt"))
            shown.push_back(it->Text);
        for (const report::PageItem* it : pages->FindItems(p, "RepData"))
            dates.push_back(it->Text);
        for (const report::PageItem* it : pages->FindItems(p, "QRPtr"))
            users.push_back(it->Text);
    }
    // Every line of the account (any level) between the bounds, grouped by its date.
    EXPECT_EQ(shown, (std::vector<std::string>{"70.00", "100.00"}));
    EXPECT_EQ(dates, (std::vector<std::string>{"06.03.2012", "07.03.2012"}));
    const std::string name =
        Value("SELECT SPOTRNm_Text FROM DBPelva.SPOTR WHERE SPOTR_Id = 1").AsString();
    ASSERT_FALSE(users.empty());
    EXPECT_EQ(users[0], "1. " + name);
}

// Register II (857) writes the month's lines and balances to the session's work tables and
// prints them under its own path; a month without lines names the month.
TEST_P(ChronoRegister, RegisterIIFillsItsWorkTablesAndPrintsThem) {
    reporting::InstallPreviewWindow();
    std::shared_ptr<report::PreparedPages> pages;
    driver_.OnModal("Preview_form", [&](ui::Form& f) {
        auto& p = dynamic_cast<reporting::TPreview_form&>(f);
        pages = p.QR ? p.QR->Prepared() : nullptr;
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    const ChronoAnalytics an{"15", "", "", "", ""};
    ASSERT_TRUE(BuildChronologicalRegister("857. Хронологичен опис II", 2012, 3, false, "411", an));
    ASSERT_TRUE(pages) << driver_.LastMessage();
    EXPECT_NE(pages->PageText(0).find("(3-308)№857 Хронологичен опис II"), std::string::npos);
    EXPECT_NE(pages->PageText(0).find("9-1"), std::string::npos);
    EXPECT_EQ(ui::ProgressForm(), nullptr);
    data::Database& db = common::WorkSession().Db();
    EXPECT_EQ(db.QueryValue("SELECT GROUP_CONCAT(Arh, ' ') FROM Temp.RHO").AsString(), "9-1 10-5");
    EXPECT_DOUBLE_EQ(db.QueryValue("SELECT SUM(SumKt) FROM Temp.RHO").AsFloat(), 500);
    EXPECT_EQ(db.QueryValue("SELECT SNPerDt || '/' || ObPerDt || '/' || ObPerKt || '/' || SEPerKt"
                            " FROM Temp.RHOShort")
                  .AsString(),
              "300.0/150.0/500.0/50.0");

    // April has no lines: nothing previewed, nothing of March left in RHO.
    pages.reset();
    EXPECT_FALSE(
        BuildChronologicalRegister("857. Хронологичен опис II", 2012, 4, false, "411", an));
    EXPECT_FALSE(pages);
    EXPECT_EQ(driver_.LastMessage(),
              "Няма  данни за " + core::ProcessFormatSettings().LongMonthNames[3] + " 2012 година");
    EXPECT_EQ(db.QueryValue("SELECT COUNT(*) FROM Temp.RHO").AsLargeInt(), 0);
}

PELVA_BOTH_MODES(ChronoRegister);

} // namespace chrono_register_test
} // namespace ledger
