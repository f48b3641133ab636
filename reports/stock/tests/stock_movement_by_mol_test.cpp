// The stock movement by operator (7131) and by document kind (3275) through their steps on both
// roads: an operator's goods in March with an operator number that is no number asked again, and
// a period from 1 January whose first day counts once, with lots folded into their article and
// the lines sorted into purchases, sales and the other movements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/FeatureRegistry.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/stock/StockMovementByMol.h"
#include "reports/stock/StockReportFeatures.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"

namespace stock {
namespace stock_movement_by_mol_test {

class StockMovementByMol : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = Ws().Session();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.00";
        s.PriceMask = "#,##0.00";
        s.WorkYear = 2014;
        s.WorkMonth = 3;
        Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES ('304', "
             "'S', 1, 2)");
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен')");
        Exec("INSERT OR REPLACE INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', 'Метали')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr) VALUES ('A', 'Ламарина', "
             "'5'), ('B', 'Шайба', '5'), ('B.1', 'Шайба', '5')");
        Exec("INSERT OR REPLACE INTO DBKart.Mol (Id, Text_Text) VALUES ('4', 'Петров'), "
             "('X1', 'Склададжия')");
    }
    // The year's opening of goods (304) in warehouse 1.
    void Opening(const std::string& article, double qty, double sum) {
        Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach) VALUES (2014, '304', "
             "'1', '" +
             article + "', " + std::to_string(qty) + ")");
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach) VALUES (2014, '304', "
             "'1', '" +
             article + "', " + std::to_string(sum) + ")");
    }
    // A line of goods in warehouse 1 of document kind ned entered by operator spot: a receipt
    // (qty above 0) or an issue.
    void Line(const std::string& article, const std::string& isoDate, int ned, int spot, double qty,
              double sum) {
        ++no_;
        const bool in = qty > 0;
        Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, DataSch, "
             "SPOT, SAR1, SAR2, SARN, NStat, KolDt, SumDt, KolKt, SumKt) VALUES ('304', '1', '" +
             article + "', 2014, " + isoDate.substr(5, 2) + ", " + std::to_string(no_) + ", " +
             std::to_string(ned) + ", '" + isoDate + "', " + std::to_string(spot) + ", 1, " +
             std::to_string(no_) + ", 1, 1, " + std::to_string(in ? qty : 0) + ", " +
             std::to_string(in ? sum : 0) + ", " + std::to_string(in ? 0 : -qty) + ", " +
             std::to_string(in ? 0 : -sum) + ")");
    }

    void Period(const char* from, const char* to) {
        driver_.OnModal("TFormPeriodi", [this, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Code(const char* dialog, const char* field, const std::string& text) {
        driver_.OnModal(dialog, [this, field, text](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Radio(const char* dialog, int item) {
        driver_.OnModal(dialog, [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, item - 1);
            driver_.Click(r.BitBtn1);
        });
    }
    // Goods, every warehouse and article, confirmed and previewed.
    void GoodsToPreview() {
        Radio("TFMatOrStoka", 2);
        if (byMol_) {
            Radio("TWidDnevnikForm", 1); // groups and materials
            Radio("TWidDnevnikForm", 1); // the accounting value
        }
        Code("TSkladForm", "NSkladE", "");
        Code("TMaterialForm", "Edit1", "");
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            reporting::infotest::AddReportInfoLines(summary_);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            caption_ = f.Caption();
            const report::PreparedPages& pages = *p.QR->Prepared();
            overlaps_ = testkit::LayoutOverlaps(pages);
            for (int i = 0; i < pages.PageCount(); ++i)
                for (const report::PageItem& item : pages.Page(i)->Items)
                    printed_.emplace_back(item.Name, item.Text);
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    void Run(const std::string& caption, bool byMol) {
        features::FeatureCall call;
        call.Args = {data::Value(caption), data::Value(byMol ? 1 : 0)};
        RegisterStockReportFeatures();
        const features::FeatureProcedure* run = features::FindFeatureProcedure("ReportStockByMol");
        ASSERT_NE(run, nullptr);
        (*run)(call);
    }
    std::vector<std::string> Texts(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& [n, text] : printed_)
            if (n == name)
                out.push_back(text);
        return out;
    }

    int no_ = 0;
    bool byMol_ = false;
    std::vector<std::pair<std::string, std::string>> printed_;
    std::vector<std::string> summary_, overlaps_;
    std::string caption_;
};

// Operator 4's goods in March: A opened with 10 / 100.00, received 5 / 50.00 and issued
// 2 / 20.00 by operator 4; B moved by operator 7 only, A in February before the period.
TEST_P(StockMovementByMol, AnOperatorsMovementsInMarch) {
    Opening("A", 10, 100);
    Line("A", "2014-02-10", 888, 7, 3, 30);
    Line("A", "2014-03-05", 888, 4, 5, 50);
    Line("A", "2014-03-20", 888, 4, -2, -20);
    Line("B", "2014-03-07", 888, 7, 1, 10);
    byMol_ = true;
    Period("01.03.2014", "31.03.2014");
    Code("TMolForm", "NSkladE", "X1");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Code("TMolForm", "NSkladE", "4");
    GoodsToPreview();
    Run("Движение на материали по МОЛ", true);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.Messages().front().Text, "Невалиден номер на МОЛ!");
    EXPECT_EQ(summary_,
              (std::vector<std::string>{"От=01.03.2014", "До=31.03.2014", "По МОЛ:=4 Петров",
                                        "Справката е за=Стоки", "Стоки="}));
    EXPECT_EQ(caption_, "ДВИЖЕНИЕ НА СТОКИ");
    EXPECT_EQ(Texts("PathL"), std::vector<std::string>{"3-312-7131.Движение на стоки за период"});
    EXPECT_EQ(Texts("MesGodL"), std::vector<std::string>{
                                    "За периода от 01.03.2014 до 31.03.2014 оператор: 4 - Петров"});
    EXPECT_EQ(Texts("AnMat"), std::vector<std::string>{"A"});
    // The opening at the end of February, March's receipts and issues, and the closing.
    const std::vector<std::string> figures = {"13.00", "130.00", "5.00",  "50.00",
                                              "2.00",  "20.00",  "16.00", "160.00"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Texts("Fig" + std::to_string(i)), std::vector<std::string>{figures[i]}) << i;
    EXPECT_EQ(Texts("GroupTotalL"), std::vector<std::string>{"Общо за група 5-Метали"});
    EXPECT_EQ(overlaps_, std::vector<std::string>{});

    // April: nothing of operator 4.
    summary_.clear();
    Period("01.04.2014", "30.04.2014");
    Code("TMolForm", "NSkladE", "4");
    Radio("TFMatOrStoka", 2);
    Radio("TWidDnevnikForm", 1);
    Radio("TWidDnevnikForm", 1);
    Code("TSkladForm", "NSkladE", "");
    Code("TMaterialForm", "Edit1", "");
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Run("Движение на материали по МОЛ", true);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
}

// Valued by a price list: every quantity of A at its list price 12.00; an empty list asked again.
TEST_P(StockMovementByMol, ValuedByAPriceList) {
    Opening("A", 10, 100);
    Line("A", "2014-03-05", 888, 4, 5, 50);
    Line("A", "2014-03-20", 888, 4, -2, -20);
    Exec("INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text, val) VALUES ('1', 'Продажни', "
         "'1')");
    Exec("INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('A', '1', 12)");
    Period("01.03.2014", "31.03.2014");
    Code("TMolForm", "NSkladE", "4");
    Radio("TFMatOrStoka", 2);
    Radio("TWidDnevnikForm", 1);
    Radio("TWidDnevnikForm", 2);
    Code("TFVidCena", "Edit", "");
    Code("TFVidCena", "Edit", "1");
    Code("TSkladForm", "NSkladE", "1");
    Code("TMaterialForm", "Edit1", "A");
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    driver_.OnModal("Preview_form", [this](ui::Form& f) {
        auto& p = dynamic_cast<reporting::TPreview_form&>(f);
        const report::PreparedPages& pages = *p.QR->Prepared();
        for (int i = 0; i < pages.PageCount(); ++i)
            for (const report::PageItem& item : pages.Page(i)->Items)
                printed_.emplace_back(item.Name, item.Text);
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    Run("Движение на материали по МОЛ", true);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    const std::vector<std::string> figures = {"10.00", "120.00", "5.00",  "60.00",
                                              "2.00",  "24.00",  "13.00", "156.00"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Texts("Fig" + std::to_string(i)), std::vector<std::string>{figures[i]}) << i;
}

// From 1 January: A's opening 20 / 200.00 and a purchase on that day of 10 / 100.00 close at
// 30 / 300.00; B's sale and shortage on its lot B.1 fold into B.
TEST_P(StockMovementByMol, APeriodFromTheFirstOfJanuaryCountsItOnce) {
    Opening("A", 20, 200);
    Line("A", "2014-01-01", 725, 1, 10, 100);
    Opening("B", 5, 50);
    Line("B.1", "2014-01-15", 789, 1, -2, -20);
    Line("B.1", "2014-01-20", 313, 1, -1, -10);
    Line("A", "2014-02-01", 725, 1, 7, 70); // after the period
    Period("01.01.2014", "31.01.2014");
    GoodsToPreview();
    Run("Движение на материали (стоки)", false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (std::vector<std::string>{"От=01.01.2014", "До=31.01.2014",
                                                  "Справката е за=Стоки", "Стоки="}));
    EXPECT_EQ(Texts("PathL"),
              std::vector<std::string>{"(3-3122) №3275  Движение на  материали(стоки)"});
    EXPECT_EQ(Texts("Period"), std::vector<std::string>{"За периода от 01.01.2014 до 31.01.2014"});
    EXPECT_EQ(Texts("SmetkaExpr"), std::vector<std::string>{"Сметка:304"});
    EXPECT_EQ(Texts("mt"), (std::vector<std::string>{"A", "B"}));
    const std::vector<std::pair<const char*, std::vector<std::string>>> columns = {
        {"Nkol", {"20.00", "5.00"}},   {"NSum", {"200.00", "50.00"}}, {"Kng", {"10.00", "0.00"}},
        {"Sng", {"100.00", "0.00"}},   {"Kdt", {"0.00", "2.00"}},     {"Sdt", {"0.00", "20.00"}},
        {"KKt", {"0.00", "-1.00"}},    {"Skt", {"0.00", "-10.00"}},   {"ExKol", {"30.00", "2.00"}},
        {"ExSum", {"300.00", "20.00"}}};
    for (const auto& [name, values] : columns)
        EXPECT_EQ(Texts(name), values) << name;
    EXPECT_EQ(Texts("TotalExKol"), std::vector<std::string>{"32.00"});
    EXPECT_EQ(overlaps_, std::vector<std::string>{});
}

// An opening sold whole on 1 January leaves no stock that day: the opening still prints and the
// sale takes it to zero.
TEST_P(StockMovementByMol, AnOpeningSoldOnTheFirstOfJanuary) {
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr) VALUES ('C', 'Винт', '5')");
    Opening("C", 20, 200);
    Line("C", "2014-01-01", 789, 1, -20, -200);
    Period("01.01.2014", "31.01.2014");
    GoodsToPreview();
    Run("Движение на материали (стоки)", false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("mt"), std::vector<std::string>{"C"});
    EXPECT_EQ(Texts("Nkol"), std::vector<std::string>{"20.00"});
    EXPECT_EQ(Texts("Kdt"), std::vector<std::string>{"20.00"});
    EXPECT_EQ(Texts("ExSum"), std::vector<std::string>{"0.00"});
}

// A period from March: the opening is the year's opening with the lines of January and
// February (a lot of an article with a card folded into it), not a line of the year before
// dated before the period, and not the lines after it.
TEST_P(StockMovementByMol, AnOpeningFromTheLinesBeforeThePeriod) {
    Opening("A", 10, 100);
    Line("A", "2014-02-10", 725, 1, 5, 50);
    Line("B.1", "2014-01-20", 725, 1, 4, 40);
    Line("A", "2014-03-05", 789, 1, -3, -30);
    Line("A", "2014-04-02", 725, 1, 9, 90); // after the period
    Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, DataSch, "
         "SAR1, SAR2, SARN, NStat, KolDt, SumDt) VALUES ('304', '1', 'A', 2013, 12, 99, 725, "
         "'2013-12-20', 1, 99, 1, 1, 100, 1000)");
    Period("01.03.2014", "31.03.2014");
    GoodsToPreview();
    Run("Движение на материали (стоки)", false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("mt"), (std::vector<std::string>{"A", "B"}));
    const std::vector<std::pair<const char*, std::vector<std::string>>> columns = {
        {"Nkol", {"15.00", "4.00"}},   {"NSum", {"150.00", "40.00"}}, {"Kng", {"0.00", "0.00"}},
        {"Kdt", {"3.00", "0.00"}},     {"Sdt", {"30.00", "0.00"}},    {"ExKol", {"12.00", "4.00"}},
        {"ExSum", {"120.00", "40.00"}}};
    for (const auto& [name, values] : columns)
        EXPECT_EQ(Texts(name), values) << name;
}

// The fifth subject is the work in progress account of its setting, not an empty subject.
TEST_P(StockMovementByMol, TheFifthSubjectIsItsAccount) {
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (6, "
         "30, 311, 21, '611')");
    Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, DataSch, "
         "SAR1, SAR2, SARN, NStat, KolDt, SumDt) VALUES ('611', '1', 'A', 2014, 3, 1, 888, "
         "'2014-03-10', 1, 1, 1, 1, 3, 30)");
    Period("01.03.2014", "31.03.2014");
    Radio("TFMatOrStoka", 4); // "Незавършено основно производство"
    Code("TSkladForm", "NSkladE", "");
    Code("TMaterialForm", "Edit1", "");
    driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    driver_.OnModal("Preview_form", [this](ui::Form& f) {
        auto& p = dynamic_cast<reporting::TPreview_form&>(f);
        const report::PreparedPages& pages = *p.QR->Prepared();
        for (int i = 0; i < pages.PageCount(); ++i)
            for (const report::PageItem& item : pages.Page(i)->Items)
                printed_.emplace_back(item.Name, item.Text);
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    Run("Движение на материали (стоки)", false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("SmetkaExpr"), std::vector<std::string>{"Сметка:611"});
    EXPECT_EQ(Texts("KKt"), std::vector<std::string>{"3.00"});
    EXPECT_EQ(Texts("ExKol"), std::vector<std::string>{"3.00"});
}

PELVA_BOTH_MODES(StockMovementByMol);

} // namespace stock_movement_by_mol_test
} // namespace stock
