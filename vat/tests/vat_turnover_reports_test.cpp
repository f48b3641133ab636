// The turnover reports of the VAT return and the year's returns side by side, on both roads: the
// periods inside the range with their turnover, exports and share, the refusals around 2007, and
// the cells of the year's returns by month.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/PeriodCheck.h"
#include "common/VatPeriods.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "platform/ui/Keys.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/PreviewPages.h"
#include "testing/ScopedSession.h"
#include "testing/WorkYear.h"
#include "testing/day/TestDay.h"
#include "vat/TPrnDDSOboroti92_Frm.h"
#include "vat/VatTurnoverReports.h"
#include "vat/YearVatReturns.h"

namespace vat {
namespace vat_turnover_reports_test {

using Texts = std::vector<std::string>;

// The layout by tax bases with long values and amounts: every text stays in its box.
TEST(TurnoverByBasesLayout, LongValuesStayInTheirBoxes) {
    testkit::ScopedSession session;
    session.AmountMask = "#,##0.00";
    const std::string kLong(120, 'W');
    auto f = ui::MakeOwned<TPrnDDSOboroti92_Frm>();
    TPrnDDSOboroti92_Frm::Boxes b;
    for (double& k : b.Kl)
        k = -12345678901.99;
    for (int i = 1; i <= 60; ++i)
        f->AddPeriod(i, 2012, core::EncodeDate(2012, 1, 1), core::EncodeDate(2012, 1, 31), b);
    f->Months.SetCaption(kLong);
    f->DDSData.SetCaption(kLong);
    f->PathL.SetCaption(kLong);
    f->F_Text.SetCaption(kLong);
    f->GLSchetName.SetCaption(kLong);
    f->BossName.SetCaption(kLong);
    f->F_VAT.SetCaption(kLong);
    const auto pages = f->R833.Prepare();
    ASSERT_GE(pages->PageCount(), 2);
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
}

class VatTurnoverReports : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().AmountMask = "0.00";
        // The periods of the first quarter of 2012 and of December 2006.
        Exec("INSERT OR IGNORE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
             " (2012, 1, '2012-01-01', '2012-01-31'), (2012, 2, '2012-02-01', '2012-02-29'),"
             " (2012, 3, '2012-03-01', '2012-03-31'), (2012, 4, '2012-04-01', '2012-04-30'),"
             " (2006, 12, '2006-12-01', '2006-12-31')");
    }
    void CatchPreview() {
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Printed(const std::string& name) const { return testkit::PrintedTexts(pages_, name); }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    // A sales ledger row of 2012's period with its tax bases (DanOsn20, DanOsn_Gl3, DanOsnVod).
    void Sale(int period, const char* ndoc, double base20, double gl3, double vod, long sar1 = 0) {
        Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, Sar1, Sar2, ObDanOsn,"
             " DanOsn20, DanOsn_Gl3, DanOsnVod) VALUES (2012, " +
             std::to_string(period) + ", 1, '" + ndoc + "', " + std::to_string(sar1) + ", 0, " +
             std::to_string(base20 + gl3 + vod) + ", " + std::to_string(base20) + ", " +
             std::to_string(gl3) + ", " + std::to_string(vod) + ")");
    }

    std::shared_ptr<report::PreparedPages> pages_;
};

// 1000.00 of turnover in January (a purchase protocol's row left out) and an export invoice of
// 250.00 in February: 25.00%; a quarter without turnover: 0.00%.
TEST_P(VatTurnoverReports, TaxableTurnoverAndExportsShare) {
    Sale(1, "1", 1000, 0, 0);
    Sale(2, "2", 400, 0, 0, 77);
    Exec("INSERT INTO DBSys.PrtDost (NDost, NDoc, Sar1) VALUES ('20', 'P1', 77);"
         "INSERT INTO DBSys.F_PROD (NDoc, NCUST, OtData, ObSuma, DDS, VidSd) VALUES"
         " ('1600', '15', '2012-02-10', 250, 0, '2'), ('1601', '15', '2012-02-11', 90, 15, '1'),"
         " ('1602', '15', '2012-05-11', 70, 0, '2')");
    CatchPreview();
    ASSERT_TRUE(BuildVatTaxableTurnover(core::EncodeDate(2012, 1, 1), core::EncodeDate(2012, 3, 31),
                                        "Облагаем оборот по ДДС"))
        << driver_.LastMessage();
    EXPECT_EQ(Printed("QPSum"), (Texts{"1000.00", "0.00", "0.00"}));
    EXPECT_EQ(Printed("QIznos"), (Texts{"0.00", "250.00", "0.00"}));
    EXPECT_EQ(Printed("Percent"), (Texts{"25.00%"}));
    EXPECT_EQ(Printed("PathL"), (Texts{"(3-308)№Облагаем оборот по ДДС"}));
    EXPECT_EQ(Printed("Months"),
              (Texts{"За облагаемия оборот и стойност на износа за последните 3 месеца"}));
    EXPECT_EQ(Printed("DDSData"), (Texts{"към справка декларация за ДДС от 31.03.2012 г."}));

    CatchPreview();
    ASSERT_TRUE(BuildVatTaxableTurnover(core::EncodeDate(2012, 3, 1), core::EncodeDate(2012, 4, 30),
                                        "Облагаем оборот по ДДС"));
    EXPECT_EQ(Printed("Percent"), (Texts{"0.00%"}));
}

TEST_P(VatTurnoverReports, OldLedgerUpTo2006) {
    Exec("INSERT INTO DBSys.S_DDDS (Godina, NPeriod, WReg, No, Wsd, PazSum) VALUES"
         " (2006, 12, 1, 1, 1, 300), (2006, 12, 1, 2, 2, 100), (2006, 12, 2, 3, 1, 999)");
    CatchPreview();
    ASSERT_TRUE(BuildVatTaxableTurnover(core::EncodeDate(2006, 12, 1),
                                        core::EncodeDate(2006, 12, 31), "Облагаем оборот"))
        << driver_.LastMessage();
    EXPECT_EQ(Printed("QPSum"), (Texts{"400.00"}));
    EXPECT_EQ(Printed("QIznos"), (Texts{"100.00"}));
    EXPECT_EQ(Printed("Percent"), (Texts{"25.00%"}));
}

TEST_P(VatTurnoverReports, RangesRefusedOrEmpty) {
    const struct {
        const char* what;
        bool byBases;
        core::DateTime from, to;
        const char* message;
    } cases[] = {
        {"893 across 2007", false, core::EncodeDate(2006, 12, 1), core::EncodeDate(2012, 1, 31),
         "Опитвате се да пуснета справката за период преди 2007г."},
        {"892 from 31.12.2006", true, core::EncodeDate(2006, 12, 31), core::EncodeDate(2012, 1, 31),
         "Опитвате се да пуснета справката за период преди 2007г."},
        {"892 no whole period", true, core::EncodeDate(2012, 1, 2), core::EncodeDate(2012, 1, 31),
         "Няма  данни"},
        {"893 no whole period", false, core::EncodeDate(2012, 1, 2), core::EncodeDate(2012, 1, 31),
         "Няма  данни"},
    };
    for (const auto& c : cases) {
        CatchPreview();
        Ok();
        const bool shown = c.byBases ? BuildVatTurnoverLastMonths(c.from, c.to, "x")
                                     : BuildVatTaxableTurnover(c.from, c.to, "x");
        EXPECT_FALSE(shown) << c.what;
        EXPECT_EQ(driver_.LastMessage(), c.message) << c.what;
        EXPECT_EQ(pages_, nullptr) << c.what;
    }
}

// January: 800.00 at 20 %, 100.00 of exports and 100.00 of intra-Community supplies; February
// nothing: listed with zeros.
TEST_P(VatTurnoverReports, TurnoverByTaxBases) {
    Sale(1, "1", 800, 100, 100);
    CatchPreview();
    ASSERT_TRUE(BuildVatTurnoverLastMonths(core::EncodeDate(2012, 1, 1),
                                           core::EncodeDate(2012, 2, 29), "Обороти по ДДС"))
        << driver_.LastMessage();
    EXPECT_EQ(Printed("Mnum"), (Texts{"1", "2"}));
    EXPECT_EQ(Printed("QPeriod"), (Texts{"01.01.2012 - 31.01.2012", "01.02.2012 - 29.02.2012"}));
    EXPECT_EQ(Printed("QOb6to"), (Texts{"1000.00", "0.00"}));
    EXPECT_EQ(Printed("QKl19"), (Texts{"100.00", "0.00"}));
    EXPECT_EQ(Printed("QVOD"), (Texts{"100.00", "0.00"}));
    EXPECT_EQ(Printed("QVsi4ko"), (Texts{"200.00", "0.00"}));
    EXPECT_EQ(Printed("Procent"), (Texts{"20.00%"}));
    EXPECT_EQ(Printed("PathL"), (Texts{"(3-308)№Обороти по ДДС"}));
}

// Returns for three months: their values in those columns only; a cell zero all year left out.
TEST_P(VatTurnoverReports, YearReturnsSideBySide) {
    Exec("INSERT INTO DBSys.DDSDeklar (Godina, Period, K_01, K_11, K_20) VALUES"
         " (2012, 1, 100, 0, 5), (2012, 2, 50, 0, 0), (2012, 3, 25, 0, 0), (2012, -999, 7, 7, 7),"
         " (2011, 1, 9, 9, 9)");
    CatchPreview();
    ASSERT_TRUE(BuildYearVatReturns(2012));
    EXPECT_EQ(Printed("QKletka"), (Texts{"01", "20"}));
    EXPECT_EQ(Printed("QM1"), (Texts{"100.00", "5.00"}));
    EXPECT_EQ(Printed("QM3"), (Texts{"25.00", "0.00"}));
    EXPECT_EQ(Printed("QM4"), (Texts{"", ""}));
    EXPECT_EQ(Printed("QMSum"), (Texts{"175.00", "5.00"}));
    EXPECT_EQ(Printed("QRL"), (Texts{"Формиране на годишна декларация 2012"}));
}

// The period step of both reports; Exit builds nothing.
TEST_P(VatTurnoverReports, PeriodStepThenThePrint) {
    Sale(1, "1", 1000, 0, 0);
    driver_.OnModal("TFormPeriodi", [this](ui::Form& f) {
        EXPECT_EQ(f.FindControl("Label8")->Caption(), "За периода ");
        EXPECT_FALSE(f.FindControl("BackBtn")->Enabled());
        driver_.SetText(*f.FindControl("Start"), "01.01.2012");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2012");
        driver_.PressButton("BitBtn1")(f);
    });
    CatchPreview();
    ReportVatTaxableTurnover("Облагаем оборот по ДДС");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(Printed("QPSum"), (Texts{"1000.00", "0.00", "0.00"}));
    EXPECT_EQ(Printed("Percent"), (Texts{"0.00%"}));

    driver_.OnModal("TFormPeriodi", driver_.PressButton("BitBtn2"));
    pages_.reset();
    ReportVatTurnoverLastMonths("Обороти по ДДС");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(pages_, nullptr);
}

// On the firm as the program creates it, without a period written by the test: this year's
// months are there, for the report as for a document's date.
TEST_P(VatTurnoverReports, TurnoverByTaxBasesOnTheSeededPeriods) {
    const int year = core::DecodeDate(testkit::Today()).year;
    const std::string y = std::to_string(year), feb = std::to_string(core::DaysInMonth(year, 2));
    Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, Sar1, Sar2, ObDanOsn,"
         " DanOsn20) VALUES (" +
         y + ", 2, 1, '7', 0, 0, 500, 500)");
    driver_.OnModal("TFormPeriodi", [this, y](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.01." + y);
        driver_.SetText(*f.FindControl("Fin"), "31.03." + y);
        driver_.PressButton("BitBtn1")(f);
    });
    CatchPreview();
    ReportVatTurnoverLastMonths("Обороти по ДДС");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(Printed("Mnum"), (Texts{"1", "2", "3"}));
    EXPECT_EQ(Printed("QPeriod"),
              (Texts{"01.01." + y + " - 31.01." + y, "01.02." + y + " - " + feb + ".02." + y,
                     "01.03." + y + " - 31.03." + y}));
    EXPECT_EQ(Printed("QOb6to"), (Texts{"0.00", "500.00", "0.00"}));
    EXPECT_EQ(Printed("Months"),
              (Texts{"За облагаемия оборот и стойност на износа за последните 3 месеца"}));

    // A document dated today finds its period; so does the last day of the coming year.
    testkit::WorkYear open;
    open.Year = year;
    testkit::UseWorkYear(open);
    int id = 0;
    EXPECT_TRUE(common::CheckAccountingPeriod(testkit::TodayText(), id, true))
        << driver_.LastMessage();
    EXPECT_EQ(id, core::DecodeDate(testkit::Today()).month);
    EXPECT_EQ(common::FindVatPeriod(core::EncodeDate(year + 1, 12, 31)), 12);
}

PELVA_BOTH_MODES(VatTurnoverReports);

} // namespace vat_turnover_reports_test
} // namespace vat
