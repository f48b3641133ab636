// The chart reports through their dialogs: the cash balance against the year before, the stock
// of one item (the item dialog repeated for an item without a usable account), a ratio month by
// month; their result tables in Temp and the printed chart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "common/WorkSession.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/data/Table.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "reporting/ChartReports.h"
#include "reporting/ChartSeriesBuild.h"
#include "reporting/TPreview_form.h"
#include "reporting/TfmChart_Preview.h"
#include "testing/FirmModes.h"

namespace reporting {
namespace chart_reports_test {

core::DateTime D(int y, int m, int d) {
    return core::EncodeDate(y, m, d);
}

class ChartReports : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().WorkYear = 2024;
        common::CurrentSession().WorkMonth = 7;
        common::CurrentSession().AmountMask = "0.00";
        report::SetPreviewWindowFactory(
            [this](ui::Component&, report::PageSource& source) { pages = source.Prepare(); });
    }
    void TearDown() override {
        report::SetPreviewWindowFactory(nullptr);
        FirmModes::TearDown();
    }

    // One posting line of the archive (A) or daily (D) array.
    void Post(char array, const std::string& account, const std::string& an1,
              const std::string& an2, const char* date, double dt, double kt, double kolDt = 0,
              double kolKt = 0) {
        const core::DateParts p = core::DecodeDate(*core::FromIso(date));
        const std::string table = array == 'A' ? "DbSysA.S_MST_A" : "DbSysD.S_MST_D";
        Exec("INSERT INTO " + table +
             " (Smetka, An1, An2, Godina, Mesec, \"No\", NED, DataSch, SAR1, SAR2, SARN, NStat, "
             "SumDt, SumKt, KolDt, KolKt) VALUES ('" +
             account + "', '" + an1 + "', '" + an2 + "', " + std::to_string(p.year) + ", " +
             std::to_string(p.month) + ", " + std::to_string(++no_) + ", 888, '" + date +
             "', 1, 1, 1, 1, " + std::to_string(dt) + ", " + std::to_string(kt) + ", " +
             std::to_string(kolDt) + ", " + std::to_string(kolKt) + ")");
    }

    void Period(const char* from, const char* to) {
        driver_.OnModal("TFormPeriodi", [this, from, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("Start"), from);
            driver_.SetText(*f.FindControl("Fin"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // A radio dialog answered with item `index` (from 0).
    void Radio(const char* form, int index) {
        driver_.OnModal(form, [this, index](ui::Form& f) {
            driver_.Select(
                *f.FindControlAs<ui::RadioGroup>(f.FindControl("StKolRG") ? "StKolRG" : "RedRG"),
                index);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Confirm() { driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1")); }
    // The chart window: its series titles are kept, OK prints.
    void ChartOk() {
        driver_.OnModal("fmChart_Preview", [this](ui::Form& f) {
            auto& w = dynamic_cast<TfmChart_Preview&>(f);
            caption = w.Caption();
            legendTicked = w.IsLegend.Checked();
            for (const report::ChartSeries& s : w.DBChart1.Series)
                series.push_back(s.Title);
            driver_.Click(w.BitBtn1);
        });
    }

    std::vector<std::string> Texts(const std::string& name) const {
        std::vector<std::string> out;
        for (const report::PageItem* it : pages->FindItems(0, name))
            out.push_back(it->Text);
        return out;
    }

    // Rows of a Temp table as "dd.MM.yyyy v1 v2 ..." of the named fields.
    std::vector<std::string> TempRows(const std::string& table,
                                      const std::vector<std::string>& fields) {
        data::Table t(common::WorkSession(), "Temp", table);
        t.Open();
        std::vector<std::string> out;
        for (t.First(); !t.Eof(); t.Next()) {
            std::string row;
            for (const std::string& f : fields) {
                data::Field& v = t.FieldByName(f);
                if (!row.empty())
                    row += " ";
                if (f == "Data")
                    row += core::DateToStr(v.AsDateTime());
                else
                    row += v.IsNull() ? "-" : Num(v.AsFloat());
            }
            out.push_back(row);
        }
        return out;
    }
    static std::string Num(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.')
            s.pop_back();
        return s;
    }

    std::shared_ptr<report::PreparedPages> pages;
    std::string caption;
    bool legendTicked = false;
    std::vector<std::string> series;
    int no_ = 0;
};

// 01.03-05.03.2024 with postings on 02.03 (both arrays) and 04.03 only, against 2023.
TEST_P(ChartReports, CashBalanceAgainstTheYearBefore) {
    common::SetNastrLocalTable(1, 707, 7073, 0, "501");
    Exec("INSERT OR IGNORE INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('501', 'Каса');"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM2) VALUES "
         "(2024, '501', '', '', 100)");
    Post('A', "501", "", "", "2024-03-02", 30, 0);
    Post('D', "501", "", "", "2024-03-02", 20, 5);
    Post('D', "501", "", "", "2024-03-04", 0, 15);
    Post('A', "501", "", "", "2023-03-01", 7, 0); // the start day counts from the next day on
    Post('A', "501", "", "", "2023-03-05", 3, 0);
    Period("01.03.2024", "05.03.2024");
    Radio("TWidDnevnikForm", 1);
    Confirm();
    ChartOk();
    ShowCashBalanceChart("Наличност в касата");

    EXPECT_EQ(TempRows("Kasa_nal1", {"Data", "Suma1", "Suma2"}),
              (std::vector<std::string>{"01.03.2024 100 0", "02.03.2024 145 7", "03.03.2024 145 7",
                                        "04.03.2024 130 7", "05.03.2024 130 10"}));
    EXPECT_EQ(TempRows("Kasa_nal2", {"Data", "Suma1"}).size(), 5u);
    // The period a year before was the last through the running table: one row per day.
    EXPECT_EQ(TempRows("Kasa_nal_tranz", {"Data", "Suma1"}),
              (std::vector<std::string>{"01.03.2023 7", "05.03.2023 10"}));
    EXPECT_EQ(caption, "НАЛИЧНОСТ В КАСАТА ЗА ПЕРИОД");
    EXPECT_TRUE(legendTicked);
    EXPECT_EQ(series, (std::vector<std::string>{"Mинала година", "Текуща година"}));
    ASSERT_TRUE(pages);
    EXPECT_EQ(Texts("QRDBChart1.Title"),
              std::vector<std::string>{"Наличност в касата от 01.03.2024 до 05.03.2024"});
    EXPECT_EQ(Texts("QRDBChart1.Legend1"), std::vector<std::string>{"Mинала година"});
    EXPECT_EQ(Texts("QRDBChart1.Legend2"), std::vector<std::string>{"Текуща година"});
    EXPECT_TRUE(driver_.Messages().empty());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

// A date in both arrays gives one running row; the same day of the current period only.
TEST_P(ChartReports, CashBalanceOfThePeriodOnlyWithADateInBothArrays) {
    common::SetNastrLocalTable(1, 707, 7073, 0, "501");
    Post('A', "501", "", "", "2024-03-02", 30, 0);
    Post('D', "501", "", "", "2024-03-02", 20, 5);
    Period("01.03.2024", "03.03.2024");
    Radio("TWidDnevnikForm", 0);
    Confirm();
    ChartOk();
    ShowCashBalanceChart("Наличност в касата");
    EXPECT_EQ(TempRows("Kasa_nal_tranz", {"Data", "Suma1"}),
              std::vector<std::string>{"02.03.2024 45"});
    EXPECT_EQ(TempRows("Kasa_nal1", {"Data", "Suma1", "Suma2"}),
              (std::vector<std::string>{"01.03.2024 0 -", "02.03.2024 45 -", "03.03.2024 45 -"}));
    EXPECT_EQ(series, std::vector<std::string>{"Текуща година"});
}

// 29 February is left out on both sides, so both lines stay aligned by day.
TEST_P(ChartReports, CashBalanceWithoutTheLeapDay) {
    common::SetNastrLocalTable(1, 707, 7073, 0, "501");
    Exec("INSERT OR IGNORE INTO DBPelva.MS (Ms_id, MS_Text) VALUES ('501', 'Каса')");
    Post('A', "501", "", "", "2024-02-29", 1, 0);
    Post('A', "501", "", "", "2023-03-01", 5, 0);
    Period("28.02.2024", "01.03.2024");
    Radio("TWidDnevnikForm", 1);
    Confirm();
    ChartOk();
    ShowCashBalanceChart("Наличност в касата");
    EXPECT_EQ(TempRows("Kasa_nal2", {"Data", "Suma1"}),
              (std::vector<std::string>{"28.02.2023 0", "01.03.2023 5"}));
    EXPECT_EQ(TempRows("Kasa_nal1", {"Data", "Suma1", "Suma2"}),
              (std::vector<std::string>{"28.02.2024 0 0", "01.03.2024 1 5"}));
}

class ItemStockChart : public ChartReports {
protected:
    void SetUp() override {
        ChartReports::SetUp();
        Exec("INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Склад 1');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Smetka) VALUES ('M1', 'Без сметка', NULL),"
             " ('M2', 'Неописана', '609'), ('M3', 'Лепило', '304');"
             "DELETE FROM DBKont.forGroup30 WHERE Smetka IN ('304', '609');"
             "INSERT OR REPLACE INTO DBKont.forGroup30 (Smetka, Kind, Sklad, Mat) VALUES ('304', "
             "'M', 1, 2);");
    }
    void Item(const char* code) {
        driver_.OnModal("MaterialForm", [this, code](ui::Form& f) {
            EXPECT_EQ(f.FindControl("Label1")->Caption(), "Материал");
            driver_.SetText(*f.FindControl("Edit1"), code);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    void Message() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
};

TEST_P(ItemStockChart, ItemDialogRepeatsUntilTheAccountIsUsable) {
    // February's balance of the item in warehouse 1 on 304 (levels: warehouse, item).
    common::CurrentSession().Nastr_1_703_788_788 = 2;
    Exec("INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES ('304', 'Стоки', "
         "2);"
         "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM2) VALUES "
         "(2024, '304', '1', 'M3', 1000), (2024, '304', '2', 'M3', 5000);"
         "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtM2, BelK) VALUES "
         "(2024, '304', '1', 'M3', 100, 0);");
    Post('A', "304", "1", "M3", "2024-03-01", 50, 0, 5, 0); // before the period
    Post('A', "304", "1", "M3", "2024-03-03", 20, 0, 2, 0);
    Post('D', "304", "1", "M3", "2024-03-03", 0, 10, 0, 1);
    Post('A', "304", "2", "M3", "2024-03-03", 999, 0, 99, 0); // another warehouse
    Radio("TStojnKolForm", 2);
    Period("02.03.2024", "04.03.2024");
    Radio("MatOrStokaForm", 0);
    driver_.OnModal("TSkladForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "1");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    Item("");
    Item("M1");
    Message();
    Item("M2");
    Message();
    Item("M3");
    Confirm();
    ChartOk();
    ShowItemStockChart("Стойност на наличностите");

    std::vector<std::string> shown;
    for (const auto& m : driver_.Messages())
        shown.push_back(m.Text);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Липсва зададена сметка за Материал №M1!",
                         "Сметката на Материал №M2 - 609 липсва в описанието на материалните "
                         "сметки!"}));
    EXPECT_EQ(TempRows("Nal_Mat", {"Data", "Suma", "Kol"}),
              (std::vector<std::string>{"02.03.2024 1050 105", "03.03.2024 1060 106",
                                        "04.03.2024 1060 106"}));
    EXPECT_EQ(TempRows("Nal_Mat_tranz", {"Data", "Suma", "Kol"}),
              std::vector<std::string>{"03.03.2024 1060 106"});
    EXPECT_EQ(caption, "НАЛИЧНОСТ НА МАТЕРИАЛ ЗА ПЕРИОД");
    EXPECT_EQ(series, (std::vector<std::string>{"Количество", "Стойност"}));
    ASSERT_TRUE(pages);
    EXPECT_EQ(Texts("QRDBChart1.Title"),
              std::vector<std::string>{"Наличност от 02.03.2024 до 04.03.2024"});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(ItemStockChart, LeavingTheItemDialogEndsTheReport) {
    Radio("TStojnKolForm", 0);
    Period("01.03.2024", "03.03.2024");
    Radio("MatOrStokaForm", 0);
    driver_.OnModal("TSkladForm", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "1");
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("MaterialForm", driver_.PressButton("BitBtn2"));
    ShowItemStockChart("Стойност на наличностите");
    EXPECT_FALSE(pages);
    EXPECT_TRUE(driver_.Messages().empty());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

class RatioChart : public ChartReports {
protected:
    void SetUp() override {
        ChartReports::SetUp();
        // Ratio 13: lines 25 (numerator) and 26 (denominator).
        std::string formulas;
        for (int line = 1; line <= 26; ++line)
            formulas += (line == 25 ? "MD411" : line == 26 ? "MK411" : "0") + std::string("\r\n");
        common::SetNastrLocalTable(4, 802, 865, 1, formulas);
        Exec("INSERT INTO DbSysA.S_OV_A (Godina, Smetka, DtM1, KtM1, DtM2, KtM2) VALUES "
             "(2024, '411', 100, 50, 200, 0), (2023, '411', 30, 10, 5, 5)");
    }
    void Answer(bool withLastYear, const char* from = "1", const char* to = "2") {
        driver_.OnModal("TStojnKolForm", [this](ui::Form& f) {
            auto& rg = *f.FindControlAs<ui::RadioGroup>("StKolRG");
            EXPECT_EQ(rg.Items().Count(), 19);
            EXPECT_EQ(rg.ItemIndex(), 0);
            driver_.Select(rg, 12);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("TFormGod", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), "2024");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TFormMesFrom", [this, from](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), from);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("TFormMesTo", [this, to](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), to);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        driver_.OnModal("TWidDnevnikForm", [this, withLastYear](ui::Form& f) {
            auto& rg = *f.FindControlAs<ui::RadioGroup>("RedRG");
            EXPECT_EQ(rg.ItemIndex(), 0);
            if (withLastYear)
                driver_.Select(rg, 1);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        Confirm();
    }
};

// Ratio 13: debit turnover x 360 / credit turnover; February of 2024 has no credit and gives 0.
TEST_P(RatioChart, MonthsOfTheYearAndTheYearBefore) {
    Answer(true);
    ChartOk();
    ShowRatioChart("Сравнение на продажбите");
    EXPECT_EQ(TempRows("S13Danni", {"Mesec", "ThisYear", "LastYear"}).size(), 2u);
    data::Table t(common::WorkSession(), "Temp", "S13Danni");
    t.Open();
    std::vector<std::vector<double>> rows;
    for (t.First(); !t.Eof(); t.Next())
        rows.push_back({t.FieldByName("Mesec").AsFloat(), t.FieldByName("ThisYear").AsFloat(),
                        t.FieldByName("LastYear").AsFloat()});
    EXPECT_EQ(rows, (std::vector<std::vector<double>>{{1, 720, 1080}, {2, 0, 360}}));
    EXPECT_EQ(common::CurrentSession().WorkYear, 2024);
    EXPECT_EQ(common::CurrentSession().WorkMonth, 7);
    EXPECT_EQ(caption, "ВРЕМЕТРАЕНЕ НА ЕДИН ОБОРОТ В ДНИ");
    EXPECT_EQ(series, (std::vector<std::string>{"2024 г.", "2023 г."}));
    ASSERT_TRUE(pages);
    EXPECT_EQ(Texts("QRDBChart1.Title"),
              std::vector<std::string>{"Времетраене на един оборот в дни от януари до февруари"});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(RatioChart, CancelledChartStillRestoresTheWorkingPeriod) {
    Answer(false);
    driver_.OnModal("fmChart_Preview", driver_.PressButton("BitBtn2"));
    ShowRatioChart("Сравнение на продажбите");
    EXPECT_FALSE(pages);
    EXPECT_EQ(common::CurrentSession().WorkYear, 2024);
    EXPECT_EQ(common::CurrentSession().WorkMonth, 7);
}

// The first option is preset; the print is previewed under the ratio's name.
TEST_P(RatioChart, ThePreviewCarriesTheRatioName) {
    InstallPreviewWindow();
    Answer(false);
    ChartOk();
    std::string previewCaption;
    driver_.OnModal("Preview_form", [&](ui::Form& f) {
        previewCaption = f.Caption();
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    ShowRatioChart("Сравнение на продажбите");
    EXPECT_EQ(previewCaption, "Времетраене на един оборот в дни");
    EXPECT_EQ(series, std::vector<std::string>{"2024 г."});
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    report::SetPageSpool(nullptr);
}

// A last month before the first leaves no rows: the message instead of an empty chart.
TEST_P(RatioChart, NoMonthsNoChart) {
    Answer(false, "3", "2");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ShowRatioChart("Сравнение на продажбите");
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни за справката!");
    EXPECT_FALSE(pages);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(ChartReports);
PELVA_BOTH_MODES(ItemStockChart);
PELVA_BOTH_MODES(RatioChart);

} // namespace chart_reports_test
} // namespace reporting

namespace reporting {
namespace chart_reports_test {

// A date the running table holds already has its row updated, not a second row.
TEST(ChartTables, RunningTableUpdatesADateItHolds) {
    auto t = CreateChartTable(common::WorkSession(), "Nal_Mat_tranz", {"Suma", "Kol"}, true);
    StoreRunningBalances(*t, {{D(2024, 3, 2), 10, 1}}, "Suma", "Kol");
    StoreRunningBalances(*t, {{D(2024, 3, 3), 5, 0}, {D(2024, 3, 2), 20, 2}}, "Suma", "Kol");
    const auto rows = ReadRunningBalances(*t, "Suma", "Kol");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Data, D(2024, 3, 2));
    EXPECT_DOUBLE_EQ(rows[0].Suma, 20);
    EXPECT_DOUBLE_EQ(rows[0].Kol, 2);
    EXPECT_DOUBLE_EQ(rows[1].Suma, 5);
}

} // namespace chart_reports_test
} // namespace reporting
