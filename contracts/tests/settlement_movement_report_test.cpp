// The movement of goods by settlements on both roads: the customers' report of March 2024 for
// partner 15 on the goods account, its relabelled layout, and the month without movement; the
// suppliers' steps with every supplier.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "contracts/reports/SettlementMovementReport.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/stock/TDvijMatRF.h"
#include "testing/FirmModes.h"
#include "testing/StockMovements.h"

namespace contracts {
namespace settlement_movement_report_test {

class SettlementMovement : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        auto& s = Ws().Session();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.000";
        s.WorkYear = 2024;
        s.WorkMonth = 3;
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, Smetka304) VALUES ('G7', 'Гайка М7', "
             "'304');"
             "INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('15', 'Петнадесети'), "
             "('16', 'Шестнадесети')");
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), {"304", "15", "G7"}, {"401", "", ""},
                                               50, 5, "12.03.2024", &why))
            << why;
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    void Answer(const char* dialog, const char* field, const std::string& text,
                const char* button) {
        driver_.OnModal(dialog, [this, field, text, button](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl(button));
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
            if (auto* w = reporting::ReportInfoWindow())
                for (int r = 0; r < w->InfoSG.RowCount(); ++r)
                    summary_.push_back(w->InfoSG.Cells(0, r) + "=" + w->InfoSG.Cells(1, r));
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Preview() {
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            caption_ = f.Caption();
            const report::PreparedPages& pages = *p.QR->Prepared();
            for (int i = 0; i < pages.PageCount(); ++i)
                for (const report::PageItem& item : pages.Page(i)->Items)
                    printed_.emplace_back(item.Name, item.Text);
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    std::vector<std::string> Texts(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& [n, text] : printed_)
            if (n == name)
                out.push_back(text);
        return out;
    }
    // The customers' steps: March 2024, goods, the partner, all balances.
    void CustomerSteps(const std::string& partner) {
        Answer("TFormGod", "GodCB", "2024", "OkBtn");
        Answer("TFormMes", "MesCB", "3", "OkBtn");
        Radio("MatOrStokaForm", 2);
        Answer("TSkladForm", "NSkladE", partner, "BitBtn1");
        Radio("VsSaldaForm", 1);
        Confirm();
    }

    common::CatalogLookupImpl lookup_;
    std::vector<std::pair<std::string, std::string>> printed_;
    std::vector<std::string> summary_;
    std::string caption_;
};

TEST_P(SettlementMovement, TheCustomersReportOfMarchShowsTheRelabelledLayout) {
    CustomerSteps("15");
    Preview();
    ReportClientSettlementMovement();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_,
              (std::vector<std::string>{"Година=2024", "Месец=3", "Справката е за=Стоки",
                                        "N склад=15", "Клиент=15", "Ограничение=Всички"}));
    EXPECT_EQ(caption_, "Движение на стоки по разчети с клиенти");
    EXPECT_EQ(Texts("QRMemo1"), std::vector<std::string>{"Движение на стоки по разчети с клиенти"});
    EXPECT_EQ(Texts("PathL"),
              std::vector<std::string>{"(3-400)№410Движение на стоки по разчети с клиенти"});
    EXPECT_EQ(Texts("MesGodL"), std::vector<std::string>{"Година: 2024  Месец: 3"});
    EXPECT_EQ(Texts("ReceiptsCaption"), std::vector<std::string>{"Протоколирано"});
    EXPECT_EQ(Texts("IssuesCaption"), std::vector<std::string>{"Фактурирано"});
    EXPECT_EQ(Texts("ClosingCaption"), std::vector<std::string>{"Остатък"});
    EXPECT_EQ(Texts("SkladNoL"), std::vector<std::string>{"Склад N:"});
    EXPECT_EQ(Texts("AnMat"), std::vector<std::string>{"G7"});
    EXPECT_EQ(Texts("Fig2")[0], "5.000");
    EXPECT_TRUE(Texts("SecondL").empty());
}

TEST_P(SettlementMovement, AMonthWithoutMovementNamesTheMonth) {
    CustomerSteps("16");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReportClientSettlementMovement();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за Март 2024 година");
}

TEST_P(SettlementMovement, TheSuppliersReportForEverySupplier) {
    Answer("TFormGod", "GodCB", "2024", "OkBtn");
    Answer("TFormMes", "MesCB", "1", "OkBtn");
    Answer("TNDostForm", "NIzpE", "", "BitBtn1");
    Radio("VsSaldaForm", 3);
    Confirm();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ReportSupplierSettlementMovement();
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (std::vector<std::string>{"Година=2024", "Месец=1", "N Доставчик=",
                                                  "Доставчик=Общо за всички доставчици",
                                                  "Ограничение=Без нулеви салда"}));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за Януари 2024 година");
}

TEST_P(SettlementMovement, TheSuppliersLayoutNamesTheSupplier) {
    data::MemTable rows;
    rows.AddFieldDef("Sklad", data::FieldType::String, 20);
    rows.CreateDataSet();
    SettlementMovementParams p;
    p.Year = 2024;
    p.Month = 1;
    auto f = MakeSettlementMovementLayout(p, rows);
    EXPECT_EQ(f->PathL.Caption(), "(3-410)№401Движение на стоки по разчети с доставчици");
    EXPECT_EQ(f->QRMemo1.Caption(), "Движение на стоки по разчети с доставчици");
    EXPECT_EQ(f->QRMemo1.GetFont().Size, 16);
    EXPECT_EQ(f->SkladNoL.Caption(), "Доставчик. №");
    EXPECT_EQ(f->SkladTotalL.Caption(), "Общо (за доставчика)");
    EXPECT_EQ(f->ReceiptsCaption.Caption(), "Протоколирано");
    EXPECT_FALSE(f->ChildBand2.Enabled());
}

PELVA_BOTH_MODES(SettlementMovement);

} // namespace settlement_movement_report_test
} // namespace contracts
