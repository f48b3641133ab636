// The low-value items' stock at a date on both roads: the opening and the lines of both arrays up
// to the day (equal lines of the two arrays both count), the persons chosen by bound codes, the
// grouping by person, by person and unit, or by warehouse, and the report without an account.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/goods/LowValueItemsStockReport.h"
#include "reports/trade/posting/LowValueItemsStock.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace low_value_items_stock_test {

using Texts = std::vector<std::string>;

constexpr const char* kCaption = "Наличности ММП";

class LowValueItemsStock : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0";
        s.PriceMask = "#,##0.00";
        Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('3032', 'MMP', 1, 2)");
        Exec("INSERT OR REPLACE INTO DBKart.Mol (Id, Text_Text) VALUES ('2', 'Иван Петров'), "
             "('3', 'Мария Колева')");
        Exec("INSERT OR REPLACE INTO DBKart.Zvena (Id, Text_Text) VALUES ('7', 'Счетоводство'), "
             "('8', 'Склад')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES "
             "('P1', 'Перфоратор', '1'), ('K1', 'Калкулатор', '1')");
    }
    // A journal line of the low-value account in the archive ("A") or the daily ("D") array.
    void Line(char array, const std::string& mol, const std::string& item, const std::string& unit,
              double qty, double value, const std::string& isoDate, int belk = 0) {
        static int no = 100;
        ++no;
        const std::string t = array == 'A' ? "DbSysA.S_MST_A" : "DbSysD.S_MST_D";
        char sql[700];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO %s (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, SAR1, "
                      "SAR2, SARN, NStat, DataSch, BelK, SumDt, KolDt, SumKt, KolKt) VALUES "
                      "('3032', '%s', '%s', '%s', 2026, %d, %d, 1, %d, %d, 1, 1, '%s', %d, %g, "
                      "%g, 0, 0)",
                      t.c_str(), mol.c_str(), item.c_str(), unit.c_str(),
                      std::stoi(isoDate.substr(5, 2)), no, no, no, isoDate.c_str(), belk, value,
                      qty);
        Exec(sql);
    }
    void Opening(const std::string& mol, const std::string& item, double qty, double value) {
        char sql[500];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach, BelK) VALUES "
                      "(2026, '3032', '%s', '%s', %g, 0); INSERT INTO DbSysA.S_AMS_A (Godina, "
                      "Smetka, An1, An2, DtNach, BelS) VALUES (2026, '3032', '%s', '%s', %g, 0)",
                      mol.c_str(), item.c_str(), qty, mol.c_str(), item.c_str(), value);
        Exec(sql);
    }
    // The operation's rows as "person/unit/item qty value" read on the firm directly.
    static std::string Rows(data::MemTable& t) {
        std::string s;
        for (t.First(); !t.Eof(); t.Next()) {
            char buf[200];
            std::snprintf(buf, sizeof buf, "%s/%s/%s %g %.2f;",
                          t.FieldByName("Mol").AsString().c_str(),
                          t.FieldByName("Zveno").AsString().c_str(),
                          t.FieldByName("NoMat").AsString().c_str(),
                          t.FieldByName("NalKol").AsFloat(), t.FieldByName("NalSum").AsFloat());
            s += buf;
        }
        return s;
    }
    std::string Stock(const std::string& holders, const std::string& unit = "") {
        auto firm = Server().OpenFirm();
        LowValueItemsQuery q;
        q.Holders = holders;
        q.Unit = unit;
        q.Date = core::EncodeDate(2026, 6, 30);
        auto t = trade::LowValueItemsStock(*firm, q);
        return Rows(*t);
    }

    void Code(const char* dialog, const std::string& code) {
        driver_.OnModal(dialog, [this, code](ui::Form& f) {
            driver_.SetText(*f.FindControl("NSkladE"), code);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Date(const std::string& text) {
        driver_.OnModal("TFormData", [this, text](ui::Form& f) {
            driver_.SetText(*f.FindControl("kasData"), text);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Confirm() {
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            summary_.clear();
            reporting::infotest::AddReportInfoLines(summary_);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    Texts Printed(const char* name) const { return testkit::PrintedTexts(pages_, name); }

    testkit::PreviewPages pages_;
    Texts summary_;
};

TEST_P(LowValueItemsStock, OpeningAndBothArraysUpToTheDay) {
    Opening("2", "P1", 1, 40);
    Line('A', "2", "P1", "", 1, 40, "2026-06-10");
    Line('D', "2", "P1", "", 1, 40, "2026-06-10");     // equal to the archive's line: both count
    Line('D', "2", "P1", "", 5, 200, "2026-07-01");    // after the day
    Line('A', "2", "P1", "", 4, 160, "2026-06-11", 2); // another kind of line
    Line('A', "3", "K1", "", 2, 30, "2026-03-01");
    Line('A', "3", "K1", "", -2, -30, "2026-04-01"); // issued and returned: no row
    Opening("3", "P1", 1, 35);                       // no movement: the opening stays
    EXPECT_EQ(Stock(""), "2//P1 3 120.00;3//P1 1 35.00;");
    EXPECT_EQ(Stock("2"), "2//P1 3 120.00;");
    EXPECT_EQ(Stock(" 2, 3 "), "2//P1 3 120.00;3//P1 1 35.00;");
    EXPECT_EQ(Stock("2') OR ('1'='1"), ""); // a code, never a condition
    EXPECT_THROW(Stock(std::string(40, '2')), core::Error);
}

// By person (setting 0): the person's group and the list's columns; with one person chosen no
// total of the group.
TEST_P(LowValueItemsStock, ThePerforatorsUnderTheirPerson) {
    testkit::SetFirmSetting(Server(), 4, 704, 705, 3, "0");
    Opening("2", "P1", 1, 40);
    Line('A', "2", "P1", "", 1, 40, "2026-06-10");
    Line('D', "2", "P1", "", 1, 40, "2026-06-10");
    Line('A', "3", "K1", "", 2, 30, "2026-03-01");
    Date("30.06.2026");
    Code("TMolForm", "");
    Confirm();
    testkit::CatchPreviewPages(driver_, pages_);
    ReportLowValueItemsStock(kCaption);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (Texts{"Към Дата=30.06.2026", "МОЛ:=Всички"}));
    EXPECT_EQ(Printed("QRLabel17"), Texts{"(3-312-7120). Наличности ММП"});
    EXPECT_EQ(Printed("MOST"), Texts{"Малотрайни и малоценни предмети"});
    EXPECT_EQ(Printed("QRLabel2"), Texts{"Към дата:30.06.2026"});
    EXPECT_EQ(Printed("SkladL"), (Texts{"МОЛ:", "МОЛ:"}));
    EXPECT_EQ(Printed("SkladExpr"), (Texts{"№2 - Иван Петров", "№3 - Мария Колева"}));
    EXPECT_EQ(testkit::PrintedRows(pages_, {"NoMat", "MatName", "Amount", "PriceExpr", "Value"}),
              (Texts{"P1|Перфоратор|3|40.00|120.00", "K1|Калкулатор|2|15.00|30.00"}));
    EXPECT_EQ(Printed("SkladTotalL"), (Texts{"Общо за МОЛ", "Общо за МОЛ"}));
    EXPECT_EQ(Printed("SumSt"), Texts{"150.00"});
    EXPECT_TRUE(Printed("GrupaExpr").empty());

    Date("30.06.2026");
    Code("TMolForm", "2");
    Confirm();
    testkit::CatchPreviewPages(driver_, pages_);
    ReportLowValueItemsStock(kCaption);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_.back(), "МОЛ:=2");
    EXPECT_EQ(testkit::PrintedRows(pages_, {"NoMat", "Amount", "Value"}), Texts{"P1|3|120.00"});
    EXPECT_TRUE(Printed("SkladTotalL").empty());
}

// By person and unit (setting 1): the unit asked after the person, its group and total.
TEST_P(LowValueItemsStock, ByPersonAndUnit) {
    testkit::SetFirmSetting(Server(), 4, 704, 705, 3, "1");
    Line('A', "2", "P1", "7", 2, 80, "2026-05-10");
    Line('A', "2", "K1", "8", 1, 15, "2026-05-10");
    Line('D', "3", "P1", "7", 1, 40, "2026-05-11");
    EXPECT_EQ(Stock("", "7"), "2/7/P1 2 80.00;3/7/P1 1 40.00;");
    Date("30.06.2026");
    Code("TMolForm", "2");
    Code("TZvenoForm", "");
    Confirm();
    testkit::CatchPreviewPages(driver_, pages_);
    ReportLowValueItemsStock(kCaption);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (Texts{"Към Дата=30.06.2026", "МОЛ:=2", "Звено=за всички звена"}));
    EXPECT_EQ(Printed("GrupaL"), (Texts{"Звено", "Звено"}));
    EXPECT_EQ(Printed("GrupaExpr"), (Texts{"№7 - Счетоводство", "№8 - Склад"}));
    EXPECT_EQ(Printed("GrupaTotalL"),
              (Texts{"Общо за звено 7 - Счетоводство", "Общо за звено 8 - Склад"}));
    EXPECT_EQ(Printed("NoMat"), (Texts{"P1", "K1"}));
}

// By warehouse (setting 2): the warehouse asked in place of the person.
TEST_P(LowValueItemsStock, ByWarehouse) {
    testkit::SetFirmSetting(Server(), 4, 704, 705, 3, "2");
    Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('5', 'Офис')");
    Line('A', "5", "P1", "", 2, 80, "2026-05-10");
    Date("30.06.2026");
    Code("TSkladForm", "");
    Confirm();
    testkit::CatchPreviewPages(driver_, pages_);
    ReportLowValueItemsStock(kCaption);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (Texts{"Към Дата=30.06.2026", "Склад=Всички"}));
    EXPECT_EQ(Printed("SkladExpr"), Texts{"№5 - Офис"});
    EXPECT_EQ(Printed("SkladL"), Texts{"Склад:"});
}

// Without an account of the kind the report says so and previews nothing; an unknown person is
// refused and asked again.
TEST_P(LowValueItemsStock, NoAccountAndAnUnknownPerson) {
    Exec("DELETE FROM DBKont.ForGroup30 WHERE Kind = 'MMP'");
    Date("30.06.2026");
    Code("TMolForm", "99");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Code("TMolForm", "");
    Confirm();
    ReportLowValueItemsStock(kCaption);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(),
              "Няма данни за справката или не е зададена сметка за MMP в 6.75.730");
}

PELVA_BOTH_MODES(LowValueItemsStock);

} // namespace low_value_items_stock_test
} // namespace trade
