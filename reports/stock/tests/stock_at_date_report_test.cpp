// The stock at a date on both roads: the table other features read (opening and turnovers up to
// the day, lots merged under their article, a warehouse list, the zero test of quantity and
// value, the subject without an account, separate tables per suffix) and the report through its
// steps (the print by warehouse and group, an invalid date, an unknown price list, the
// inventory list without values, hidden values).
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/SessionId.h"
#include "common/WorkSession.h"
#include "platform/core/DateTime.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreview_form.h"
#include "reporting/TRazrezInfoForm.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/stock/ArticleStockByWarehouses.h"
#include "reports/stock/GrossProfit.h"
#include "reports/stock/StockAtDateReport.h"
#include "reports/stock/StockByLevels.h"
#include "reports/stock/StockIndex.h"
#include "reports/stock/posting/StockByLevelsOperation.h"
#include "testing/FirmModes.h"
#include "testing/StockMovements.h"
#include "testing/YearMonthAnswers.h"

namespace stock {
namespace stock_at_date_report_test {

class StockAtDateReport : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = Ws().Session();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0";
        s.PriceMask = "#,##0.00";
        s.FirmData["f_text"] = "Фирма ООД";
        Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) "
             "VALUES ('304', 'S', 1, 2), ('302', 'M', 1, 2)");
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен'), "
             "('2', 'Склад 2')");
        Exec("INSERT OR REPLACE INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', 'Крепежи')");
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES "
             "('7', 'брой', 'бр')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr) VALUES "
             "('A', 'Артикул А', '5', '7'), ('A.1', 'А партида 1', '5', '7'), "
             "('A.2', 'А партида 2', '5', '7'), ('B', 'Болт М8', '5', '7')");
    }
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty,
              const std::string& date) {
        std::string why;
        ASSERT_TRUE(testkit::PostStockMovement(Ws().Proxy(), dt, kt, sum, qty, date, &why)) << why;
    }
    // The year's opening of an article.
    void Opening(const std::string& wh, const std::string& code, double qty, double value,
                 const std::string& account = "304") {
        char sql[400];
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach, BelK) "
                      "VALUES (2012, '%s', '%s', '%s', %g, 0); INSERT INTO DbSysA.S_AMS_A "
                      "(Godina, Smetka, An1, An2, DtNach, BelS) VALUES (2012, '%s', '%s', "
                      "'%s', %g, 0)",
                      account.c_str(), wh.c_str(), code.c_str(), qty, account.c_str(), wh.c_str(),
                      code.c_str(), value);
        Exec(sql);
    }
    // NalKumDen + suffix as "account/warehouse/code qty value" rows, with more columns named.
    static std::string Table(const std::string& suffix, const std::vector<std::string>& more = {}) {
        data::Table t(common::WorkSession(), "Temp", "NalKumDen" + suffix);
        t.Open();
        std::string s;
        for (t.First(); !t.Eof(); t.Next()) {
            char buf[200];
            std::snprintf(
                buf, sizeof buf, "%s/%s/%s %g %.2f", t.FieldByName("Smetka").AsString().c_str(),
                t.FieldByName("An1").AsString().c_str(), t.FieldByName("An2").AsString().c_str(),
                t.FieldByName("NalKol").AsFloat(), t.FieldByName("NalSum").AsFloat());
            s += buf;
            for (const auto& f : more)
                s += " " + t.FieldByName(f).AsString();
            s += ";";
        }
        return s;
    }
    static std::vector<std::string> Columns(const std::string& suffix) {
        std::vector<std::string> names;
        for (const auto& f :
             data::Table::ReadFieldDefs(common::WorkSession(), "Temp", "NalKumDen" + suffix))
            names.push_back(f.Name);
        return names;
    }

    // The steps of 713 (mode 0) for goods in every warehouse and every article.
    void Date(const std::string& text) {
        driver_.OnModal("TFormData", [this, text](ui::Form& f) {
            driver_.SetText(*f.FindControl("kasData"), text);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Subject() {
        driver_.OnModal("TFMatOrStoka", [this](ui::Form& f) {
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("RG"), 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Code(const char* dialog, const char* field, const std::string& code) {
        driver_.OnModal(dialog, [this, field, code](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), code);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Option(int item) {
        driver_.OnModal("TWidDnevnikForm", [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            driver_.Select(r.Group, item - 1);
            driver_.Click(r.BitBtn1);
        });
    }
    // The status filter of 713 and 7119: 1 every article, 2 the free, 3 the blocked ones.
    void Status(int item = 1) {
        driver_.OnModal("StojnKolForm", [this, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            EXPECT_EQ(r.Group.Caption(), " Филтриране по статус ");
            driver_.Select(r.Group, item - 1);
            driver_.Click(r.BitBtn1);
        });
    }
    void Confirm() {
        driver_.OnModal("TFormSprCr", [this](ui::Form& f) {
            summary_.clear();
            reporting::infotest::AddReportInfoLines(summary_);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Preview() {
        driver_.OnModal("Preview_form", [this](ui::Form& f) {
            auto& p = dynamic_cast<reporting::TPreview_form&>(f);
            printed_.clear();
            const auto pages = p.QR->Prepared();
            for (int i = 0; i < pages->PageCount(); ++i)
                for (const report::PageItem& item : pages->Page(i)->Items)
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
    void Steps713(const std::string& date, const std::string& warehouse = "") {
        Date(date);
        Subject();
        Code("TSkladForm", "NSkladE", warehouse);
        Code("TMaterialForm", "Edit1", "");
        Code("TFGrupa1", "NIzpE", "");
        Status();
        Confirm();
    }

    std::vector<std::pair<std::string, std::string>> printed_;
    std::vector<std::string> summary_;
};

TEST_P(StockAtDateReport, OpeningAloneAndAReceiptFromItsDayOn) {
    Opening("1", "B", 7, 70);
    Move({"304", "1", "B"}, {"401", "", ""}, 33, 3, "16.03.2012");
    ASSERT_TRUE(BuildStockAtDate("S", "", "", core::EncodeDate(2012, 3, 15), false, false, "_x",
                                 false, false));
    EXPECT_EQ(Table("_x"), "304/1/B 7 70.00;");
    EXPECT_EQ(Columns("_x"), (std::vector<std::string>{"Smetka", "An1", "An2", "Sng", "Kng", "Sdt",
                                                       "Skt", "Kdt", "KKt", "NalKol", "NalSum"}));
    ASSERT_TRUE(BuildStockAtDate("S", "", "", core::EncodeDate(2012, 3, 16), true, false, "_x",
                                 true, false));
    EXPECT_EQ(ui::ProgressForm(), nullptr); // shown while it ran, closed after
    EXPECT_EQ(Table("_x", {"Kng", "Sng", "Kdt", "Sdt", "Mat", "Mrka"}),
              "304/1/B 10 103.00 7 70 3 33 Болт М8 бр;");

    Steps713("15.03.2012");
    Preview();
    ReportStockAtDate("713. Наличност на стоки към дата", false, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (std::vector<std::string>{"Към Дата=15.03.2012", "Справката е за=Стоки",
                                                  "Склад=Всички", "Код Стоки=всички",
                                                  "Група м-ли/стоки=Всички"}));
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(Texts("PathL"),
              std::vector<std::string>{"(3-312) №713  Наличност на стоки - към дата"});
    EXPECT_EQ(Texts("MatCode"), std::vector<std::string>{"B"});
    EXPECT_EQ(Texts("MatNameField"), std::vector<std::string>{"Болт М8"});
    EXPECT_EQ(Texts("Kol"), std::vector<std::string>{"7"});
    EXPECT_EQ(Texts("SSum"), std::vector<std::string>{"70.00"});
    EXPECT_EQ(Texts("EdCena"), std::vector<std::string>{"10.00"});
    EXPECT_EQ(Texts("SkladNomAndName"), std::vector<std::string>{"1 - Централен"});
    EXPECT_EQ(Texts("GrupaNomAndName"), std::vector<std::string>{"5- Крепежи"});
    EXPECT_EQ(Texts("QRExpr2"), std::vector<std::string>{"70.00"});

    Steps713("16.03.2012", "1");
    Preview();
    ReportStockAtDate("713. Наличност на стоки към дата", false, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("Kol"), std::vector<std::string>{"10"});
    EXPECT_EQ(Texts("SSum"), std::vector<std::string>{"103.00"});
    EXPECT_EQ(Texts("period"),
              std::vector<std::string>{" За Склад № 1 Централен    Към Дата 16.03.2012"});
}

// The status step keeps every article, only the free ones or only the blocked ones.
TEST_P(StockAtDateReport, TheStatusStepFiltersBlockedArticles) {
    Exec("UPDATE DBKart.Mat SET FlStop = 'True' WHERE Id = 'B'");
    Opening("1", "A", 1, 5);
    Opening("1", "B", 7, 70);
    const struct {
        int status;
        std::vector<std::string> codes;
    } cases[] = {{1, {"A", "B"}}, {2, {"A"}}, {3, {"B"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Date("15.03.2012");
        Subject();
        Code("TSkladForm", "NSkladE", "");
        Code("TMaterialForm", "Edit1", "");
        Code("TFGrupa1", "NIzpE", "");
        Status(c.status);
        Confirm();
        Preview();
        ReportStockAtDate("713. Наличност на стоки към дата", false, 0);
        ASSERT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(Texts("MatCode"), c.codes);
    }
}

// With the language asked, the name column prints the article's English or alternative name as
// the stock read returns it; "Изход" on that step ends the report.
TEST_P(StockAtDateReport, TheLanguageStepPrintsTheEnglishOrTheAlternativeName) {
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(1, 705, 301, 322, 'True')");
    Exec("UPDATE DBKart.Mat SET Text_EngText = 'Bolt M8', Text_AltText = 'Винт M8' WHERE Id = "
         "'B'");
    Opening("1", "B", 7, 70);
    const auto language = [this](int item, const char* button) {
        driver_.OnModal("StojnKolForm", [this, item, button](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            EXPECT_EQ(r.Group.Caption(), " Отпечатване на ");
            EXPECT_FALSE(r.BackBtn.Enabled());
            driver_.Select(r.Group, item - 1);
            driver_.Click(*f.FindControl(button));
        });
    };
    const struct {
        int item;
        const char* name;
    } cases[] = {{1, "Болт М8"}, {2, "Bolt M8"}, {3, "Винт M8"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Date("15.03.2012");
        Subject();
        Code("TSkladForm", "NSkladE", "");
        Code("TMaterialForm", "Edit1", "");
        Code("TFGrupa1", "NIzpE", "");
        Status();
        language(c.item, "BitBtn1");
        Confirm();
        Preview();
        ReportStockAtDate("713. Наличност на стоки към дата", false, 0);
        ASSERT_EQ(driver_.PendingAnswers(), 0);
        EXPECT_EQ(Texts("MatNameField"), std::vector<std::string>{c.name});
    }
    printed_.clear();
    Date("15.03.2012");
    Subject();
    Code("TSkladForm", "NSkladE", "");
    Code("TMaterialForm", "Edit1", "");
    Code("TFGrupa1", "NIzpE", "");
    Status();
    language(2, "BitBtn2");
    ReportStockAtDate("713. Наличност на стоки към дата", false, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(printed_.empty());
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// With the order filter on, an order's number keeps the articles of its lines and goes on to the
// confirmation.
TEST_P(StockAtDateReport, AnOrdersArticlesOnly) {
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(1, 703, 615, 100, 'True')");
    Exec("INSERT INTO DBSys.F_Zaiavki (NDoc, NCust, Godina, Mesec) VALUES ('Z1', '1', 2012, 3)");
    Exec("INSERT INTO DBSys.ZaiaveniKol (God, Mes, NDoc, Skl, St, ZKol) VALUES "
         "(2012, 3, 'Z1', '1', 'B', 2)");
    Opening("1", "B", 7, 70);
    Opening("1", "A", 1, 5);
    Date("15.03.2012");
    Subject();
    Code("TSkladForm", "NSkladE", "");
    Code("TMaterialForm", "Edit1", "");
    Code("TZaiavkaForm", "NZaiavkaE", "Z1");
    Status();
    Confirm();
    Preview();
    ReportStockAtDate("713. Наличност на стоки към дата", false, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_.back(), "По заявка №=Z1");
    EXPECT_EQ(Texts("MatCode"), std::vector<std::string>{"B"});
}

TEST_P(StockAtDateReport, LotsMergedUnderTheirArticleWithTheFirstLotsCode) {
    Move({"304", "1", "A.1"}, {"401", "", ""}, 50, 5, "01.03.2012");
    Move({"304", "1", "A.2"}, {"401", "", ""}, 33, 3, "02.03.2012");
    ASSERT_TRUE(BuildStockAtDate("S", "", "", core::EncodeDate(2012, 3, 31), false, true, "_m",
                                 false, false));
    EXPECT_EQ(Table("_m", {"Cod", "Kdt", "Sdt"}), "304/1/A 8 83.00 A.1 8 83;");
    ASSERT_TRUE(BuildStockAtDate("S", "", "", core::EncodeDate(2012, 3, 31), false, false, "_m",
                                 false, false));
    EXPECT_EQ(Table("_m"), "304/1/A.1 5 50.00;304/1/A.2 3 33.00;");
}

TEST_P(StockAtDateReport, AWarehouseListAndTheZeroTestOfQuantityAndValue) {
    Opening("1", "B", 2, 20);
    Opening("2", "B", 0, 5);            // value without quantity stays
    Opening("3", "B", 4, 0);            // quantity without value stays
    Opening("2", "A", -0.0004, -0.004); // rounded up at the masks' decimals: zero
    ASSERT_TRUE(BuildStockAtDate("S", "1, 2", "", core::EncodeDate(2012, 1, 1), false, false, "_w",
                                 false, false));
    EXPECT_EQ(Table("_w"), "304/1/B 2 20.00;304/2/B 0 5.00;");
    ASSERT_TRUE(BuildStockAtDate("S", "3", "B", core::EncodeDate(2012, 1, 1), false, false, "_w",
                                 false, false));
    EXPECT_EQ(Table("_w"), "304/3/B 4 0.00;");
}

TEST_P(StockAtDateReport, ASubjectWithoutAccountAndNoStock) {
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildStockAtDate("NZP", "", "", core::EncodeDate(2012, 3, 31), false, false, "_n",
                                  false, true));
    EXPECT_EQ(driver_.LastMessage(), "Не е зададена сметка за NZP в 6.75.730");
    EXPECT_EQ(Table("_n"), "");

    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildStockAtDate("S", "", "", core::EncodeDate(2012, 3, 31), false, false, "_n",
                                  false, false));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
    const auto shown = driver_.Messages().size();
    EXPECT_FALSE(BuildStockAtDate("S", "", "", core::EncodeDate(2012, 3, 31), false, false, "_n",
                                  false, true));
    EXPECT_EQ(driver_.Messages().size(), shown); // silent
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(StockAtDateReport, EachSuffixKeepsItsOwnTable) {
    Opening("1", "B", 7, 70);
    std::string first, second;
    common::NewSessionId("", first);
    common::NewSessionId(first, second);
    ASSERT_TRUE(BuildStockAtDate("S", "", "", core::EncodeDate(2012, 3, 1), false, false, first,
                                 false, false));
    Move({"304", "1", "B"}, {"401", "", ""}, 33, 3, "02.03.2012");
    ASSERT_TRUE(BuildStockAtDate("S", "", "", core::EncodeDate(2012, 3, 2), false, false, second,
                                 false, false));
    EXPECT_EQ(Table(first), "304/1/B 7 70.00;");
    EXPECT_EQ(Table(second), "304/1/B 10 103.00;");
    // A suffix that is no part of a table name is refused.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildStockAtDate("S", "", "", core::EncodeDate(2012, 3, 2), false, false,
                                  "; DROP TABLE x", false, false));
}

TEST_P(StockAtDateReport, AnInvalidDateIsAskedAgainAndValuesHidden) {
    Opening("1", "B", 7, 70);
    Ws().Session().Nastr_4_702_800_10 = true;
    Date("31.02.2012"); // the dialog itself refuses it and stays
    Date("  .  .    "); // and a blank one
    Steps713("15.03.2012");
    Preview();
    ReportStockAtDate("713. Наличност на стоки към дата", false, 0);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    std::vector<std::string> shown;
    for (const auto& m : driver_.Messages())
        shown.push_back(m.Text);
    EXPECT_EQ(shown, (std::vector<std::string>{"Некоректно въведена дата", "Липсва дата!"}));
    EXPECT_EQ(summary_.front(), "Към Дата=15.03.2012");
    EXPECT_EQ(Texts("Kol"), std::vector<std::string>{"7"});
    for (const char* hidden : {"SSum", "EdCena", "QRExpr2", "SklSumSt", "GrpSumSum"})
        EXPECT_TRUE(Texts(hidden).empty()) << hidden;
}

TEST_P(StockAtDateReport, InventoryListAsksAnUnknownPriceListAgain) {
    Opening("1", "B", 4, 40);
    Exec("INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('1', 'Дребно')");
    Exec("INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('B', '1', 12.5)");
    Date("15.03.2012");
    Subject();
    Code("TSkladForm", "NSkladE", "");
    Option(1); // by price list
    Code("TFVidCena", "Edit", "X");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Code("TFVidCena", "Edit", "1");
    Option(1); // by group
    Option(1); // quantity and value
    Status();
    Confirm();
    Preview();
    ReportStockAtDate("7119. Инвентаризационен опис към дата", false, 1);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.Messages().front().Text, "Номер:X липсва в картотеката!");
    EXPECT_EQ(summary_, (std::vector<std::string>{"Към Дата=15.03.2012", "Справката е за=Стоки",
                                                  "Склад=Всички", "По ...=Ценова листа",
                                                  "По ценова листа=№ 1", "Групиране по:=Група",
                                                  "Разпечатка:=Количество и стойност"}));
    EXPECT_EQ(Texts("NoMat"), std::vector<std::string>{"B"});
    EXPECT_EQ(Texts("Amount"), std::vector<std::string>{"4"});
    EXPECT_EQ(Texts("Value"), std::vector<std::string>{"50.00"}); // 4 at 12.50
    EXPECT_EQ(Texts("QRLabel2"), std::vector<std::string>{"Към дата:15.03.2012"});

    // Quantities only, at accounting value.
    Date("15.03.2012");
    Subject();
    Code("TSkladForm", "NSkladE", "");
    Option(2);
    Option(1);
    Option(2);
    Status();
    Confirm();
    Preview();
    ReportStockAtDate("7119. Инвентаризационен опис към дата", false, 1);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("Amount"), std::vector<std::string>{"4"});
    EXPECT_TRUE(Texts("Value").empty());
}

// 715: the article's stock at the month's last day in every warehouse; a warehouse holding a
// value without quantity prints the price 0.
TEST_P(StockAtDateReport, AnArticlesStockByWarehouses) {
    Opening("1", "B", 4, 40, "302");
    Opening("2", "B", 0, 5, "302");
    Opening("1", "B", 1, 3);                                       // goods
    Move({"302", "1", "B"}, {"401", "", ""}, 20, 2, "01.03.2012"); // after February
    const auto steps = [this](int subject) {
        testkit::AnswerYearAndMonth(driver_, "2012", "2");
        driver_.OnModal("TFMatOrStoka", [this, subject](ui::Form& f) {
            driver_.Select(*f.FindControlAs<ui::RadioGroup>("RG"), subject - 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        Code("TMaterialForm", "Edit1", "B");
        Confirm();
        Preview();
        ReportArticleStockByWarehouses("715. Наличност на материал по складове");
        ASSERT_EQ(driver_.PendingAnswers(), 0);
    };
    steps(1);
    EXPECT_EQ(summary_, (std::vector<std::string>{"Година=2012", "Месец=2",
                                                  "Справката е за=Материали", "Материал=B"}));
    EXPECT_EQ(Texts("PathL"),
              std::vector<std::string>{"(3-312-715). Наличност на материал по складове"});
    EXPECT_EQ(Texts("QRLabel14"), std::vector<std::string>{"Наличност на материал по складове"});
    EXPECT_EQ(Texts("An1"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Texts("SklName"), (std::vector<std::string>{"Централен", "Склад 2"}));
    EXPECT_EQ(Texts("NalKol"), (std::vector<std::string>{"4", "0"}));
    EXPECT_EQ(Texts("NalSum"), (std::vector<std::string>{"40.00", "5.00"}));
    EXPECT_EQ(Texts("PriceExpr"), (std::vector<std::string>{"10.00", "0.00"}));
    EXPECT_EQ(Texts("SumSt"), std::vector<std::string>{"45.00"});
    EXPECT_EQ(Texts("QRLabel16"), std::vector<std::string>{"( в брой )"});

    steps(2);
    EXPECT_EQ(Texts("QRLabel14"), std::vector<std::string>{"Наличност на стока по складове"});
    EXPECT_EQ(Texts("NalKol"), std::vector<std::string>{"1"});
}

// 3218: revenue and cost of goods sold per article from both arrays; a zero revenue gives the
// profit -cost and 0 %; a period across two years is asked again.
TEST_P(StockAtDateReport, GrossProfitByArticle) {
    int n = 0;
    const auto line = [this, &n](const char* table, const char* acc, const char* kor,
                                 const char* an2, const char* korAn2, double sum, double qty,
                                 const char* date) {
        char sql[600];
        ++n;
        std::snprintf(sql, sizeof sql,
                      "INSERT INTO %s (Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN, NStat, "
                      "Smetka, KorSm, An1, An2, KorAn1, KorAn2, SumDt, KolDt, DataSch, BelK) "
                      "VALUES (2012, 3, %d, 88, %d, 0, %d, 0, '%s', '%s', 'K1', '%s', '', '%s', "
                      "%g, %g, '%s', 0)",
                      table, n, n, n, acc, kor, an2, korAn2, sum, qty, date);
        Exec(sql);
    };
    line("DbSysA.S_MST_A", "411", "7021", "", "B", 20, 0, "2012-03-05");
    line("DbSysD.S_MST_D", "411", "7021", "", "B", 10, 0, "2012-03-20");
    line("DbSysA.S_MST_A", "7021", "6061", "B", "", 12, 2, "2012-03-05");
    line("DbSysA.S_MST_A", "7021", "6061", "A", "", 12, 1, "2012-03-06");
    line("DbSysA.S_MST_A", "411", "7021", "", "A", 99, 0, "2012-04-01"); // after the period
    const auto period = [this](const char* from, const char* to) {
        driver_.OnModal("TFormPeriodi", [this, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    };
    period("01.12.2011", "31.03.2012");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    period("01.03.2012", "31.03.2012");
    driver_.OnModal("TRazrezInfoForm",
                    [this](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn1")); });
    Preview();
    ReportGrossProfit("3218. Брутна печалба");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.Messages().front().Text, "Периодът трябва да е в рамките на една година.");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(Texts("NoMat"), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Texts("Price"), (std::vector<std::string>{"0.00", "30.00"}));
    EXPECT_EQ(Texts("Value"), (std::vector<std::string>{"12.00", "12.00"}));
    EXPECT_EQ(Texts("ProfitExpr"), (std::vector<std::string>{"-12.00", "18.00"}));
    EXPECT_EQ(Texts("PercentExpr"), (std::vector<std::string>{"0.00", "60.00"}));
    EXPECT_EQ(Texts("SumProfit"), std::vector<std::string>{"6.00"});
    EXPECT_EQ(Texts("QRLabel3"), std::vector<std::string>{"от 01.03.2012 до 31.03.2012"});
    EXPECT_EQ(Texts("GrupaExpr"), std::vector<std::string>{"№5-Крепежи"});
}

// 3218 on a fresh firm: the accounts it reads unless set otherwise are in the seeded chart.
TEST_P(StockAtDateReport, GrossProfitsDefaultAccountsAreInTheSeededChart) {
    const struct {
        const char* account;
        const char* name;
    } cases[] = {
        {"411", "Клиенти"},
        {"7021", "Приходи от продажби на стоки"},
        {"6061", "Отчетна стойност на продадените стоки"},
    };
    for (const auto& c : cases) {
        std::string name;
        EXPECT_TRUE(common::KartNoToName("FBDATA", "MS", "MS_Text", c.account, name, true))
            << c.account;
        EXPECT_EQ(name, c.name) << c.account;
    }
}

// 720: by group, an article without one under "Без зададена група", and by name in the
// Bulgarian alphabet without regard to case.
TEST_P(StockAtDateReport, StockIndexByGroupAndName) {
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr) VALUES "
         "('C', 'Бор', '', '7'), ('D', 'ахат', '', '7')");
    Opening("1", "C", 1, 10);
    Opening("1", "D", 2, 20);
    Opening("2", "B", 3, 30);
    testkit::AnswerYearAndMonth(driver_, "2012", "3");
    driver_.OnModal("TMatOrStokaForm", [this](ui::Form& f) {
        auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
        driver_.Select(r.Group, 1); // goods
        driver_.Click(r.BitBtn1);
    });
    Code("TSkladForm", "NSkladE", "");
    Confirm();
    Preview();
    ReportStockIndex("720. Азбучник на наличностите");
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (std::vector<std::string>{"Година=2012", "Месец=3", "Справката е за=Стоки",
                                                  "Склад=Общо - за всички складове"}));
    EXPECT_EQ(Texts("GrupaExpr"), (std::vector<std::string>{"Без зададена група", "№5-Крепежи"}));
    EXPECT_EQ(Texts("NameMat"), (std::vector<std::string>{"АХАТ", "БОР", "БОЛТ М8"}));
    EXPECT_EQ(Texts("Sklad"), (std::vector<std::string>{"1", "1", "2"}));
    EXPECT_EQ(Texts("GrupaTotalL"),
              (std::vector<std::string>{"ОБЩО Без зададена група", "ОБЩО Крепежи"}));
    EXPECT_EQ(Texts("GrupaSt"), (std::vector<std::string>{"30.00", "30.00"}));
    EXPECT_EQ(Texts("SumSt"), std::vector<std::string>{"60.00"});
}

// 718 by group with a name part: "болт" keeps "Болт М8" and drops "Гайка М8".
TEST_P(StockAtDateReport, StockByLevelsWithANamePart) {
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr) VALUES "
         "('G', 'Гайка М8', '5', '7')");
    Opening("1", "B", 3, 30);
    Opening("1", "G", 5, 10);
    testkit::AnswerYearAndMonth(driver_, "2012", "3");
    Subject();
    Code("TSkladForm", "NSkladE", "");
    driver_.OnModal("TRazrezInfoForm", [this](ui::Form& f) {
        auto& cut = static_cast<reporting::TRazrezInfoForm&>(f);
        driver_.Select(cut.SrcList, 3); // "Част от наименование"
        driver_.Click(cut.IncludeBtn);
        driver_.Click(cut.BitBtn1);
    });
    Code("TFGrupa1", "NIzpE", "5");
    Code("TFormNomProt", "NomT", "болт");
    Confirm();
    Preview();
    ReportStockByLevels("718. Подробна наличност", false, false);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(summary_, (std::vector<std::string>{"Година=2012", "Месец=3", "Справката е за=стоки",
                                                  "Склад=Общо - за всички складове", "Ниво 1=Група",
                                                  "Ниво 2=Част от наименование", "Група=5"}));
    EXPECT_EQ(Texts("NoMat"), std::vector<std::string>{"B"});
    EXPECT_EQ(Texts("Mat_Name"), std::vector<std::string>{"Болт М8"});
    EXPECT_EQ(Texts("GrupaExpr"), std::vector<std::string>{"№5-Крепежи"});
    EXPECT_EQ(Texts("FGrupaL"), std::vector<std::string>{"Общо за група 5"});
    EXPECT_EQ(Texts("QRLabel17"), std::vector<std::string>{"(3-312-718). Подробна наличност"});
    EXPECT_EQ(Texts("QRLabel6"), std::vector<std::string>{"Склад № : 1 - Централен"});
    EXPECT_EQ(Texts("Amount"), std::vector<std::string>{"3"});
    EXPECT_EQ(Texts("PriceExpr"), std::vector<std::string>{"10.00"});
}

// 7181 with an expiry date: each article shows its fixed expiry in the price column; an article
// without one, or whose fixed expiry (kind 2) falls after the date, is left out.
TEST_P(StockAtDateReport, StockByLevelsToAnExpiryDate) {
    Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr, GodnostTP, FixGodnost) "
         "VALUES ('E1', 'Мляко', '5', '7', 2, '31.05.2012'), "
         "('E2', 'Сирене', '5', '7', 2, '31.12.2012'), "
         "('E3', 'Масло', '5', '7', 1, '31.12.2012'), ('E4', 'Сол', '5', '7', 2, '')");
    for (const char* code : {"E1", "E2", "E3", "E4"})
        Opening("1", code, 2, 20);
    testkit::AnswerYearAndMonth(driver_, "2012", "3");
    Subject();
    Code("TSkladForm", "NSkladE", "");
    Date("30.06.2012");
    driver_.OnModal("TRazrezInfoForm", [this](ui::Form& f) {
        driver_.Click(static_cast<reporting::TRazrezInfoForm&>(f).BitBtn1);
    });
    Code("TFGrupa1", "NIzpE", "");
    Confirm();
    Preview();
    ReportStockByLevels("7181. Подробна наличност с годност", false, true);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(Texts("NoMat"), (std::vector<std::string>{"E1", "E3"}));
    EXPECT_EQ(Texts("PriceExpr"), (std::vector<std::string>{"31.05.2012", "31.12.2012"}));
    const auto printed = [this](const std::string& text) {
        return std::count_if(printed_.begin(), printed_.end(),
                             [&](const auto& item) { return item.second == text; });
    };
    EXPECT_GT(printed("Годност "), 0);
    EXPECT_EQ(printed("Цена"), 0);
}

PELVA_BOTH_MODES(StockAtDateReport);

// The levels and the filter of the stock by levels travel as names and codes; anything else is
// refused before a statement is made.
TEST(StockLevelTexts, OnlyKnownLevelsAndFilterNames) {
    std::vector<StockLevel> levels;
    EXPECT_TRUE(ParseStockLevels("Sklad,grupa, Miasto,Nomat", levels));
    EXPECT_EQ(JoinStockLevels(levels), "Sklad,Grupa,Miasto,Nomat");
    for (const char* bad : {"Sklad,Grupa DESC", "Sklad;DROP TABLE Mat", "1", "Sklad,(SELECT 1)"})
        EXPECT_FALSE(ParseStockLevels(bad, levels)) << bad;
    StockLevelFilter filter;
    EXPECT_TRUE(ParseStockLevelFilter("Grupa=5\nPodPodGrupa=x' OR '1'='1", filter));
    EXPECT_EQ(filter.Grupa, "5");
    EXPECT_EQ(filter.PodPodGrupa, "x' OR '1'='1"); // a code, compared as a value
    EXPECT_EQ(JoinStockLevelFilter(filter), "Grupa=5\nPodPodGrupa=x' OR '1'='1");
    for (const char* bad : {"Grupa", "Text_Text=болт"})
        EXPECT_FALSE(ParseStockLevelFilter(bad, filter)) << bad;
    EXPECT_FALSE(ParseStockLevelFilter("Grupa=" + std::string(40, '1'), filter));
}

} // namespace stock_at_date_report_test
} // namespace stock
