// The movement of materials through its steps on both roads: May's opening, receipts, issues and
// closing of an article in a warehouse with the balance filter, and the layout's arrangements:
// groups only, the second-measure line and the labels of a range of months.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "features/FeatureRegistry.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/stock/MaterialMovement.h"
#include "reports/stock/TDvijMatRF.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"
#include "testing/StockMovements.h"

namespace stock {
namespace material_movement_test {

class MaterialMovement : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_); // the account step looks its code up
        auto& s = Ws().Session();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.00";
        s.PriceMask = "#,##0.00";
        s.WorkYear = 2013;
        s.WorkMonth = 5;
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен')");
        Exec("INSERT OR REPLACE INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', 'Метали')");
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('кг', "
             "'килограм', 'кг')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, SecondMr, Koef) VALUES "
             "('A', 'Ламарина', '5', 'кг', '2.5'), ('C', 'Винт', '5', '', ''), "
             "('B', 'Шайба', '5', '', '')");
    }
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty,
              const std::string& date) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), dt, kt, sum, qty, date, &why)) << why;
    }
    // "A": opening 10 / 100.00 for May, a receipt of 5 / 60.00 and an issue of 8 / 85.33 in
    // May; "C" received first in May, "B" first in June.
    void May() {
        Move({"302", "1", "A"}, {"401", "", ""}, 100, 10, "10.04.2013");
        Move({"302", "1", "A"}, {"401", "", ""}, 60, 5, "08.05.2013");
        Move({"702", "", ""}, {"302", "1", "A"}, 85.33, 8, "20.05.2013");
        Move({"302", "1", "C"}, {"401", "", ""}, 40, 4, "12.05.2013");
        Move({"302", "1", "B"}, {"401", "", ""}, 20, 2, "03.06.2013");
    }

    void Answer(const char* dialog, const char* field, const std::string& text) {
        driver_.OnModal(dialog, [this, field, text](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl("OkBtn"));
        });
    }
    void Radio(const char* dialog, int item) {
        driver_.OnModal(dialog, [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, item - 1);
            driver_.Click(r.BitBtn1);
        });
    }
    void Confirm() {
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            reporting::infotest::AddReportInfoLines(summary_);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Preview() {
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            caption_ = f.Caption();
            Keep(*p.QR->Prepared());
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    void Keep(const report::PreparedPages& pages) {
        printed_.clear();
        for (int i = 0; i < pages.PageCount(); ++i)
            for (const report::PageItem& item : pages.Page(i)->Items)
                printed_.emplace_back(item.Name, item.Text);
    }
    std::vector<std::string> Texts(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& [n, text] : printed_)
            if (n == name)
                out.push_back(text);
        return out;
    }
    // 705 for May 2013, materials in warehouse 1, with the balance filter (from 1).
    void MaySteps(int filter) {
        Answer("TFormGod", "GodCB", "2013");
        Answer("TFormMes", "MesCB", "5");
        Radio("TFMatOrStoka", 1);
        driver_.OnModal("TSkladForm", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("NSkladE"), "1");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        Radio("TVsSaldaForm", filter);
        Confirm();
        Preview();
    }

    // The first and the last month; a last month before the first is refused and asked again.
    void Months(const char* from, const char* badTo, const char* to) {
        const auto month = [this](const char* dialog, const char* text) {
            driver_.OnModal(dialog, [this, text](ui::Form& f) {
                driver_.SetText(*f.FindControl("MesCB"), text);
                driver_.Click(*f.FindControl("BitBtn1"));
            });
        };
        Answer("TFormGod", "GodCB", "2013");
        month("TFormMesFrom", from);
        month("TFormMesTo", badTo);
        month("TFormMesTo", to);
    }
    void Code(const char* dialog, const char* field, const std::string& text,
              const char* button = "BitBtn1") {
        driver_.OnModal(dialog, [this, field, text, button](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl(button));
        });
    }
    // 709/7091 after the months: materials, every warehouse, all balances, the content, no group
    // or subgroup and the group level only.
    void SummedSteps(int content) {
        Radio("TFMatOrStoka", 1);
        Code("TSkladForm", "NSkladE", "");
        Radio("TVsSaldaForm", 1);
        Radio("TWidDnevnikForm", content);
        Code("TFGrupa1", "NIzpE", "");
        Code("TFGrupa2", "NIzpE", "");
        driver_.OnModal("TRazrezInfoForm", driver_.PressButton("BitBtn1"));
        Confirm();
        Preview();
    }

    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    common::CatalogLookupImpl lookup_;
    std::vector<std::pair<std::string, std::string>> printed_;
    std::vector<std::string> summary_;
    std::string caption_;
};

TEST_P(MaterialMovement, MayOfAnArticleInAWarehouse) {
    May();
    MaySteps(1);
    ReportMaterialMovementMonth(false, false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    ASSERT_EQ(summary_.size(), 5u);
    EXPECT_EQ(summary_[0], "Година=2013");
    EXPECT_EQ(summary_[1], "Месец=5");
    EXPECT_EQ(summary_[3], "Склад=1");
    EXPECT_EQ(summary_[4], "Ограничение=Всички");
    EXPECT_EQ(summary_[2], "Справката е за=Материали");
    EXPECT_EQ(caption_, "ДВИЖЕНИЕ НА МАТЕРИАЛИ");
    EXPECT_EQ(Texts("PathL"), std::vector<std::string>{"3-312.705. Движение на материали"});
    EXPECT_EQ(Texts("MesGodL"), std::vector<std::string>{"Година: 2013  Месец: 5"});
    EXPECT_EQ(Texts("SklNomAndName"), std::vector<std::string>{"1 - Централен"});
    EXPECT_EQ(Texts("AnMat"), (std::vector<std::string>{"A", "B", "C"}));
    // A: opening, receipts, issues and what is left.
    EXPECT_EQ(Texts("Fig0")[0], "10.00");
    EXPECT_EQ(Texts("Fig1")[0], "100.00");
    EXPECT_EQ(Texts("Fig2")[0], "5.00");
    EXPECT_EQ(Texts("Fig3")[0], "60.00");
    EXPECT_EQ(Texts("Fig4")[0], "8.00");
    EXPECT_EQ(Texts("Fig5")[0], "85.33");
    EXPECT_EQ(Texts("Fig6")[0], "7.00");
    EXPECT_EQ(Texts("Fig7")[0], "74.67");
    EXPECT_TRUE(Texts("SecondL").empty());

    // Without old zero balances: B did not move in May and had nothing before.
    summary_.clear();
    MaySteps(2);
    ReportMaterialMovementMonth(false, false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_.back(), "Ограничение=Без стари нулеви салда");
    EXPECT_EQ(Texts("AnMat"), (std::vector<std::string>{"A", "C"}));
}

// 707: a last month before the first is refused and asked again; the period's labels.
TEST_P(MaterialMovement, APeriodByWarehouse) {
    May();
    Answer("TFormGod", "GodCB", "2013");
    const auto month = [this](const char* dialog, const char* text) {
        driver_.OnModal(dialog, [this, text](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), text);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    };
    month("TFormMesFrom", "5");
    month("TFormMesTo", "4");
    month("TFormMesTo", "5");
    Radio("TFMatOrStoka", 1);
    driver_.OnModal("TSkladForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    Radio("TVsSaldaForm", 1);
    Confirm();
    Preview();
    ReportMaterialMovementPeriod(true, false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.Messages().front().Text, "Невалиден период!");
    EXPECT_EQ(summary_, (std::vector<std::string>{
                            "Година=2013", "От месец=5", "До месец=5", "Справката е за=Материали",
                            "Склад=Общо за всички складове", "Ограничение=Всички"}));
    EXPECT_EQ(Texts("MesGodL"), std::vector<std::string>{"Година: 2013 От месец: 5 до месец:5"});
    EXPECT_EQ(Texts("ClosingCaption"), std::vector<std::string>{"Салдо в края на периода"});
    EXPECT_EQ(Texts("Fig6")[0], "7.00");
    EXPECT_EQ(caption_, "ДВИЖЕНИЕ НА МАТЕРИАЛИ");
}

TEST_P(MaterialMovement, GroupsOnlyAndTheSecondMeasure) {
    May();
    MaterialMovementParams p;
    p.Year = 2013;
    p.MonthFrom = 1;
    p.MonthTo = 12;
    p.Period = true;
    p.Account = "302";
    p.SubjectText = "Материали";
    p.ByWarehouse = false;
    p.Detail = false;
    p.SecondMeasure = true;
    const auto rows = BuildMaterialMovementRows(p);
    ASSERT_TRUE(rows);
    {
        auto f = MakeMaterialMovementLayout(p, *rows);
        Keep(*f->DvijMatQR.Prepare());
    }
    EXPECT_EQ(Texts("MesGodL"), std::vector<std::string>{"Година: 2013 От месец: 1 до месец:12"});
    EXPECT_EQ(Texts("PathL")[0], "3-312-707.Движение на материали за период");
    EXPECT_EQ(Texts("OpeningCaption"), std::vector<std::string>{"Салдо в началото на периода"});
    EXPECT_EQ(Texts("GroupTotalL"), std::vector<std::string>{"Общо за група 5-Метали"});
    EXPECT_EQ(Texts("GroupSum6"), std::vector<std::string>{"13.00"}); // 7 + 4 + 2
    EXPECT_TRUE(Texts("AnMat").empty());
    EXPECT_TRUE(Texts("SecondL").empty());
    EXPECT_TRUE(Texts("SkladTotalL").empty());

    // With the articles, the second measure prints under each; A's closing 7 x 2.5.
    p.Detail = true;
    {
        auto f = MakeMaterialMovementLayout(p, *rows);
        const auto pages = f->DvijMatQR.Prepare();
        Keep(*pages);
        EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    }
    EXPECT_EQ(Texts("AnMat"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Texts("SecondL").size(), 3u);
    EXPECT_EQ(Texts("Second10"), (std::vector<std::string>{"17.50", "0.00", "0.00"}));
}

// 708 through its steps: the last month asked again, the account typed, Back from the warehouse
// to the account and on; the account names the title and the caption.
TEST_P(MaterialMovement, ByAccountThroughItsStepsWithBack) {
    May();
    Months("5", "4", "5");
    Code("TUniABoxForm", "Edit1", "302", "OkBtn");
    Code("TSkladForm", "NSkladE", "1", "BackBtn");
    Code("TUniABoxForm", "Edit1", "302", "OkBtn");
    Code("TSkladForm", "NSkladE", "1");
    Radio("TVsSaldaForm", 1);
    Confirm();
    Preview();
    ReportMaterialMovementByAccount(true, false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.Messages().front().Text, "Невалиден период!");
    EXPECT_EQ(summary_, (std::vector<std::string>{"Година=2013", "От месец=5", "До месец=5",
                                                  "Склад=1", "Ограничение=Всички"}));
    EXPECT_EQ(caption_, "ДВИЖЕНИЕ НА 302 СМЕТКА");
    EXPECT_EQ(Texts("PathL"),
              std::vector<std::string>{"3-312-707.Движение на 302 сметка за период"});
    EXPECT_EQ(Texts("AnMat"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Texts("Fig6")[0], "7.00");
}

// 709 with groups only prints the group's footer and no article; 7091 with the articles prints
// the second measure under them.
TEST_P(MaterialMovement, SummedThroughItsSteps) {
    May();
    Months("2", "1", "12");
    SummedSteps(1);
    ReportMaterialMovementPeriod(false, false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.Messages().front().Text, "Невалиден период!");
    EXPECT_EQ(summary_, (std::vector<std::string>{
                            "Година=2013", "От месец=2", "До месец=12", "Справката е за=Материали",
                            "Склад=Общо за всички складове", "Ограничение=Всички",
                            "Съдържане=Само групи материали", "Ниво 1=Група"}));
    EXPECT_TRUE(Texts("AnMat").empty());
    EXPECT_EQ(Texts("GroupTotalL"), std::vector<std::string>{"Общо за група 5-Метали"});
    EXPECT_EQ(Texts("GroupSum6"), std::vector<std::string>{"13.00"});

    summary_.clear();
    Months("6", "5", "6");
    SummedSteps(2);
    ReportMaterialMovementPeriod(false, true);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден период!");
    EXPECT_EQ(summary_[6], "Съдържане=Материали и групи");
    EXPECT_EQ(Texts("AnMat"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Texts("Second10")[0], "17.50"); // A's 7 x 2.5
}

PELVA_BOTH_MODES(MaterialMovement);

} // namespace material_movement_test
} // namespace stock
