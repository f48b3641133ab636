// The stock availability window on both roads over the seeded goods account 304: an opening,
// a receipt and transfers of March 2024 in the archive's journal, the warehouses and the drill
// into one warehouse's materials (the closing as the stock at the end date), the cross table of
// materials by warehouses, the regrouping without a new request, and the refused period.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/trade/TInteraktivNal_frm.h"
#include "ledger/posting/StockAvailability.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "reporting/FixedCodeForms.h"
#include "testing/FirmModes.h"
#include "testing/WorkYear.h"

namespace analysis {
namespace stock_analysis_window_test {

class StockAnalysisWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        testkit::FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
        // The goods account as the program's seed lists it.
        Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES ('304', "
             "'S', 1, 2)");
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), "
             "('2', 'Магазин'), ('3', 'Цех')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, Smetka304) VALUES ('M1', "
             "'Брашно', '', '304')");
        Exec("INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach) VALUES (2024, "
             "'304', '1', 'M1', 10)");
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach) VALUES (2024, "
             "'304', '1', 'M1', 20)");
        // A receipt of 5 into 1; 3 moved from 1 to 2 and then on from 2 to 3.
        Line(1, 303, "1", "401", 5, 0, 10, 0, "2024-03-05");
        Line(2, 301, "1", "304", 0, 3, 0, 6, "2024-03-10");
        Line(3, 301, "2", "304", 3, 0, 6, 0, "2024-03-10");
        Line(4, 301, "2", "304", 0, 3, 0, 6, "2024-03-20");
        Line(5, 301, "3", "304", 3, 0, 6, 0, "2024-03-20");
    }
    void Line(int no, int ned, const std::string& skl, const std::string& korSm, double kolDt,
              double kolKt, double sumDt, double sumKt, const std::string& date) {
        Exec("INSERT INTO DbSysA.S_MST_A (Smetka, KorSm, An1, An2, Godina, Mesec, \"No\", NED, "
             "DataSch, SAR1, SAR2, SARN, NStat, KolDt, KolKt, SumDt, SumKt, BelK) VALUES ('304', "
             "'" +
             korSm + "', '" + skl + "', 'M1', 2024, 3, " + std::to_string(no) + ", " +
             std::to_string(ned) + ", '" + date + "', 1, " + std::to_string(no) + ", 1, 1, " +
             std::to_string(kolDt) + ", " + std::to_string(kolKt) + ", " + std::to_string(sumDt) +
             ", " + std::to_string(sumKt) + ", 0)");
    }
    ui::Owned<TInteraktivNal_frm> Open() {
        auto f = ui::MakeForm<TInteraktivNal_frm>();
        f->SetTitl("3105. Анализ на наличностите");
        f->Show();
        driver_.SetText(f->Bdate, "01.03.2024");
        driver_.SetText(f->EDate, "31.03.2024");
        return f;
    }
    void Request(TInteraktivNal_frm& f, int level) {
        driver_.Select(f.RGVid, level);
        driver_.Click(f.BitBtnSpr);
    }
    int RowOf(TInteraktivNal_frm& f, const std::string& field, const std::string& value) {
        for (int r = 0; r < f.DBGrid1.RowCount(); ++r)
            if (f.DBGrid1.FieldTextAt(r, field) == value)
                return r;
        return -1;
    }
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
};

TEST_P(StockAnalysisWindow, WarehouseDrillsIntoItsMaterialsWithTheClosingOfTheEndDate) {
    auto f = Open();
    Request(*f, kStockWarehouse);
    ASSERT_EQ(f->Fills(), 1);
    EXPECT_EQ(f->Label9.Caption(), "Справка по Складове");
    ASSERT_EQ(f->DBGrid1.RowCount(), 3);
    EXPECT_EQ(f->NK.Text(), "10");
    EXPECT_EQ(f->KK.Text(), "15");
    const int one = RowOf(*f, "ID_Sklad", "1");
    ASSERT_GE(one, 0);
    EXPECT_EQ(f->DBGrid1.FieldTextAt(one, "ImeSklad"), "Централен");
    f->DBGrid1.UserSelectRow(one + 1);
    EXPECT_EQ(f->LFil.Caption(), "Склад: Централен,");

    Request(*f, kStockMaterial);
    EXPECT_EQ(f->Fills(), 1); // the same period: no new request
    EXPECT_EQ(f->Label9.Caption(), "Справка по Материали");
    EXPECT_EQ(f->Caption(), "3105. Анализ на наличностите - Склад->Материали");
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "ID_Mat"), "M1");
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "ImeMat"), "Брашно");
    data::DataSet& level = *f->Level();
    EXPECT_DOUBLE_EQ(level.FieldByName("NKol").AsFloat(), 10);
    EXPECT_DOUBLE_EQ(level.FieldByName("PrK").AsFloat(), 5);
    EXPECT_DOUBLE_EQ(level.FieldByName("RzK").AsFloat(), 3);
    EXPECT_DOUBLE_EQ(level.FieldByName("KKol").AsFloat(), 12);
    EXPECT_DOUBLE_EQ(level.FieldByName("KSum").AsFloat(), 24);
    EXPECT_EQ(f->KS.Text(), "24");

    ledger::StockAtDateRequest at;
    at.Subject = "S";
    at.Warehouse = "1";
    at.Article = "M1";
    at.Date = core::EncodeDate(2024, 3, 31);
    const auto rows = ledger::StockAtDate(*Server().OpenFirm(), at);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_DOUBLE_EQ(rows[0].Qty, level.FieldByName("KKol").AsFloat());

    // With a warehouse and a material on the path the documents level is offered.
    f->DBGrid1.UserSelectRow(1);
    EXPECT_EQ(f->RGVid.Items().Count(), kStockLevelCount);
    driver_.Click(f->SBBack);
    EXPECT_EQ(f->TekSp, kStockWarehouse);
    EXPECT_EQ(f->RGVid.Items().Count(), kStockDocuments);
    EXPECT_EQ(f->DBGrid1.RowCount(), 3);
}

TEST_P(StockAnalysisWindow, CrossTableHasAColumnPerWarehouseWithTheQuantityMask) {
    auto f = Open();
    Request(*f, kStockCross);
    EXPECT_EQ(f->Label9.Caption(), "Справка Материали->Складове");
    data::DataSet& cross = *f->Level();
    ASSERT_EQ(cross.RecordCount(), 1);
    ASSERT_EQ(cross.FieldCount(), 6);
    EXPECT_EQ(cross.Fields(3).FieldName(), "Skl_1");
    EXPECT_EQ(cross.Fields(4).FieldName(), "Skl_2");
    EXPECT_EQ(cross.Fields(5).FieldName(), "Skl_3");
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "ID_Mat"), "M1");
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "Skl_1"), "12.000");
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "Skl_2"), "0.000");
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "Skl_3"), "3.000");
    EXPECT_EQ(f->KK.Text(), "0.000"); // no totals on this level
}

TEST_P(StockAnalysisWindow, DocumentsOfAWarehousesMaterialNeedAMaterialType) {
    auto f = Open();
    Request(*f, kStockWarehouse);
    f->DBGrid1.UserSelectRow(RowOf(*f, "ID_Sklad", "1") + 1);
    Request(*f, kStockMaterial);
    f->DBGrid1.UserSelectRow(1);
    ASSERT_EQ(f->RGVid.Items().Count(), kStockLevelCount);
    Request(*f, kStockDocuments);
    EXPECT_TRUE(Shown("Не е избран тип материал."));
    EXPECT_EQ(f->TekSp, kStockMaterial);

    driver_.Select(f->RGDoc, 1);
    Request(*f, kStockDocuments);
    ASSERT_EQ(f->TekSp, kStockDocuments);
    EXPECT_EQ(f->Label9.Caption(), "Справка по документи");
    // The journal lines of the fixture have no stored documents: the card lists none, and its
    // index record is not shown.
    EXPECT_EQ(f->DBGrid1.RowCount(), 0);
    EXPECT_NE(f->Level(), nullptr);
}

TEST_P(StockAnalysisWindow, PriceListValuesTheGoodsAndAnUnknownListIsRefused) {
    Exec("INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Продажна')");
    Exec("INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price, Promo) VALUES ('M1', '1', "
         "3, 1)");
    auto f = Open();
    driver_.Select(f->RGDoc, 1);
    Request(*f, kStockMaterial);
    ASSERT_TRUE(f->CenListaBnt.Visible());
    EXPECT_FALSE(f->CS.Visible());
    const auto list = [this](const std::string& code) {
        driver_.OnModal("TFVidCena", [code](ui::Form& form) {
            auto& dialog = dynamic_cast<reporting::TFVidCena&>(form);
            dialog.Edit.SetText(code);
            dialog.BitBtn1.Click();
        });
    };
    list("9");
    driver_.Click(f->CenListaBnt);
    EXPECT_TRUE(Shown("Няма такава ценова листа!"));
    EXPECT_TRUE(f->PriceList.empty());
    EXPECT_FALSE(f->CS.Visible());

    list("1");
    driver_.Click(f->CenListaBnt);
    ASSERT_EQ(f->PriceList, "1");
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "NevPromo"), "1");
    EXPECT_DOUBLE_EQ(f->Level()->FieldByName("EdCena").AsFloat(), 3);
    EXPECT_DOUBLE_EQ(f->Level()->FieldByName("Suma").AsFloat(), 45); // 15 in the warehouses
    EXPECT_TRUE(f->CS.Visible());
    EXPECT_EQ(f->CS.Text(), "45");
    int suma = -1;
    const auto shown = f->DBGrid1.ShownColumns();
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i].FieldName == "Suma")
            suma = static_cast<int>(i);
    ASSERT_GE(suma, 0);
    EXPECT_EQ(f->DBGrid1.CellStyle(0, suma).FontColor, ui::clRed);
}

TEST_P(StockAnalysisWindow, PeriodStartAfterItsEndIsRefused) {
    auto f = Open();
    driver_.SetText(f->Bdate, "01.04.2024");
    Request(*f, kStockWarehouse);
    EXPECT_TRUE(Shown("Невалиден период!"));
    EXPECT_EQ(f->Fills(), 0);
    EXPECT_EQ(f->Level(), nullptr);
}

PELVA_BOTH_MODES(StockAnalysisWindow);

} // namespace stock_analysis_window_test
} // namespace analysis
