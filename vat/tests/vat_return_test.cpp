// The VAT return on both roads: the period's sums with the year rules, the carried coefficient,
// the rows left out, the result, the store and the print; the editor's coefficient and
// recomputation; a refused store.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/TFormGod.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "vat/TNewSprDDS_Frm.h"
#include "vat/TPrnNewSprDDS_Frm.h"
#include "vat/VatReturn.h"
#include "vat/VatReturnChain.h"

namespace vat {
namespace vat_return_test {

using Cells = std::map<std::string, double>;

class VatReturnTest : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        Ws().Session().AmountMask = "0.00";
    }
    // A ledger row of the period; columns and values as SQL lists.
    void Row(int year, int period, int vid, const std::string& ndoc, const std::string& columns,
             const std::string& values) {
        Exec("INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, Sar1, Sar2, " + columns +
             ") VALUES (" + std::to_string(year) + ", " + std::to_string(period) + ", " +
             std::to_string(vid) + ", '" + ndoc + "', " + std::to_string(++sar_) + ", 1, " +
             values + ")");
    }
    void Stored(int year, int period, const std::string& columns, const std::string& values) {
        Exec("INSERT INTO DBSys.DDSDeklar (Godina, Period, " + columns + ") VALUES (" +
             std::to_string(year) + ", " + std::to_string(period) + ", " + values + ")");
    }
    // The period of the must-show case: sales 1000 at 20 % and an intra-Community supply of
    // 500; purchases 600 with full and 100 with partial credit.
    void April2013() {
        Row(2013, 4, 1, "1", "DanOsn20, DDS20, ObDanOsn, ObDDS", "1000, 200, 1000, 200");
        Row(2013, 4, 1, "2", "DanOsnVod", "500");
        Row(2013, 4, 2, "77", "Dost_20, Dost_DDS20", "600, 120");
        Row(2013, 4, 2, "78", "Dost_Ch, Dost_DDSCh", "100, 20");
        Stored(2013, 3, "K_33", "0.5");
    }
    // The working record filled as the build fills it before the editor.
    std::unique_ptr<data::MemTable> Built(int year, int period, bool onlyCounter1 = false) {
        std::unique_ptr<data::MemTable> tb, sums;
        EXPECT_TRUE(BorrowVatReturnRecord(tb));
        std::string reason;
        EXPECT_TRUE(ReadVatReturnSums(year, period, onlyCounter1, sums, reason)) << reason;
        if (!tb || !sums)
            return tb;
        FillVatReturn(*tb, *sums, year, CarriedVatCoefficient(year, period), "0.00");
        tb->Post();
        return tb;
    }
    static void Expect(data::DataSet& tb, const Cells& cells, const std::string& what) {
        for (const auto& [cell, value] : cells)
            EXPECT_NEAR(tb.FieldByName(cell).AsFloat(), value, 1e-9) << what << " " << cell;
    }
    // Shows the editor on the record and runs body while it is open; then leaves it.
    void Edit(data::MemTable& tb, int year, int period,
              const std::function<void(TNewSprDDS_Frm&)>& body) {
        auto e = ui::MakeForm<TNewSprDDS_Frm>();
        e->TB = &tb;
        e->PGod = year;
        e->Pper = period;
        driver_.OnModal("NewSprDDS_Frm", [&](ui::Form& f) {
            body(dynamic_cast<TNewSprDDS_Frm&>(f));
            if (f.ModalResult() == 0)
                driver_.Click(e->BitBtn2);
        });
        e->ShowModal();
    }
    double StoredCell(int year, int period, const std::string& cell) {
        return Number("SELECT " + cell + " FROM DDSDeklar WHERE Godina = " + std::to_string(year) +
                      " AND Period = " + std::to_string(period));
    }
    int sar_ = 0;
};

const Cells kApril2013 = {{"K_01", 1000}, {"K_11", 1000}, {"K_15", 500}, {"K_20", 200},
                          {"K_21", 200},  {"K_31", 600},  {"K_32", 100}, {"K_41", 120},
                          {"K_42", 20},   {"K_33", 0.5},  {"K_40", 130}, {"K_50", 70},
                          {"K_60", 0}};

// Deleted rows, rows of the imported ledger and, with the filter, the second counter's sales
// change nothing.
TEST_P(VatReturnTest, PeriodSumsLeaveOutDeletedImportedAndFilteredRows) {
    April2013();
    Expect(*Built(2013, 4), kApril2013, "plain");
    Row(2013, 4, 1, "3", "DanOsn20, DDS20, ObDanOsn, ObDDS, FlagStorno", "50, 10, 50, 10, 5");
    Row(2013, 4, 9, "79", "Dost_20, Dost_DDS20", "300, 60");
    Row(2013, 4, 1, "4", "DanOsn20, DDS20, ObDanOsn, ObDDS, Counter", "100, 20, 100, 20, 1");
    Row(2013, 5, 1, "5", "DanOsn20, DDS20, ObDanOsn, ObDDS", "100, 20, 100, 20");
    Expect(*Built(2013, 4, true), kApril2013, "left out");
    Expect(*Built(2013, 4, false), {{"K_11", 1100}, {"K_20", 220}, {"K_50", 90}},
           "the second counter counts without the filter");
    // The annual return sums every period of the year and carries the setting.
    common::SetNastr(4, 802, 881, 800, "0.8");
    Expect(*Built(2013, kAnnualReturn), {{"K_11", 1200}, {"K_33", 0.8}, {"K_40", 136}}, "annual");
}

// The revenue agency's purchase ledger imported through its operation (the workstation's rows
// stream, by field names) stays out of the return of its period.
TEST_P(VatReturnTest, TheImportedAgencyLedgerStaysOut) {
    Row(2024, 1, 2, "77", "Dost_20, Dost_DDS20", "600, 120");
    data::MemTable rows;
    const std::pair<const char*, data::FieldType> fields[] = {
        {"Line", data::FieldType::Integer},    {"Godina", data::FieldType::Integer},
        {"Period", data::FieldType::Integer},  {"VatNumber", data::FieldType::String},
        {"CustName", data::FieldType::String}, {"VidDoc", data::FieldType::String},
        {"NDoc", data::FieldType::String},     {"DataDoc", data::FieldType::String},
        {"VidStok", data::FieldType::String},  {"Base", data::FieldType::Float},
        {"Vat", data::FieldType::Float},       {"Field14", data::FieldType::Float},
        {"Field15", data::FieldType::Float}};
    for (const auto& [name, type] : fields)
        rows.AddFieldDef(name, type, type == data::FieldType::String ? 40 : 0);
    rows.CreateDataSet();
    for (std::int64_t i = 1; i <= 2; ++i)
        rows.AppendRecord({i + 2, std::int64_t{2024}, std::int64_t{1},
                           "11111111" + std::to_string(i), "Доставчик", "01",
                           "000000004" + std::to_string(i), "2024-01-05", "", 100.0, 20.0, 0.0,
                           0.0});
    const data::Bytes sent = data::SaveDataSetToBytes(rows);
    std::int64_t written = 0;
    ASSERT_TRUE(common::ConnectedServer().ImportPurchaseLedgerRows(
        2024, 1, false, sent, static_cast<std::int64_t>(sent.size()), written));
    ASSERT_EQ(written, 2);
    Expect(*Built(2024, 1), {{"K_31", 600}, {"K_41", 120}}, "the agency's rows left out");
}

// Where the triangular and the art. 82 bases go by year; from 2014 a special regime stays out.
TEST_P(VatReturnTest, YearRules) {
    struct Case {
        int Year;
        Cells Expected;
    };
    const Case cases[] = {
        {2009, {{"K_18", 10}, {"K_19", 7}, {"K_12", 5}, {"K_30", 2}}},
        {2010, {{"K_18", 13}, {"K_19", 4}, {"K_12", 5}, {"K_30", 2}}},
        {2011, {{"K_18", 13}, {"K_19", 4}, {"K_12", 5}, {"K_30", 11}}},
        {2014, {{"K_18", 13}, {"K_19", 4}, {"K_12", 5}, {"K_30", 11}}},
    };
    for (const Case& c : cases) {
        Row(c.Year, 6, 1, "1", "DanOsn_Chl69, DanOsn_VOP, DanOsn_3Str, DanOsnVOP, DanOsn82",
            "10, 4, 3, 2, 3");
        Row(c.Year, 6, 2, "2", "Dost_0, Dost_3Strana", "2, 9");
        Row(c.Year, 6, 2, "3", "Dost_0, DDSRejim", "100, 2");
        Row(c.Year, 6, 1, "4", "DanOsn_VOP, DDSRejim", "0.001, 1");
        Cells expected = c.Expected;
        if (c.Year < 2014)
            expected["K_30"] += 100; // the regime counts before 2014
        expected["K_19"] += 0.01;    // 0.001 rounded up
        Expect(*Built(c.Year, 6), expected, std::to_string(c.Year));
    }
}

// A cell sum rounds towards plus infinity; K_50 and K_60 split the result.
TEST_P(VatReturnTest, RoundingAndTheResult) {
    Row(2015, 2, 1, "1", "ObDDS, DDS20", "100, 10.001");
    Row(2015, 2, 2, "2", "Dost_DDS20, Dost_GodKor", "130, -10.009");
    Stored(2015, 1, "K_33", "1");
    Expect(
        *Built(2015, 2),
        {{"K_20", 100}, {"K_21", 10.01}, {"K_43", -10}, {"K_40", 120}, {"K_50", 0}, {"K_60", 20}},
        "refund");
}

// January takes the previous year's annual coefficient, else the setting.
TEST_P(VatReturnTest, JanuaryCarriesTheAnnualCoefficient) {
    common::SetNastr(4, 802, 881, 800, "0.70");
    EXPECT_NEAR(CarriedVatCoefficient(2014, 1), 0.70, 1e-9);
    Stored(2013, kAnnualReturn, "K_33", "0.62");
    EXPECT_NEAR(CarriedVatCoefficient(2014, 1), 0.62, 1e-9);
    EXPECT_NEAR(CarriedVatCoefficient(2014, 2), 0.70, 1e-9);
}

// The build from the chain's inputs: the editor shows the period's cells, OK stores them, the
// print names the period.
TEST_P(VatReturnTest, BuildEditStoreAndPrint) {
    April2013();
    common::SetNastr(4, 802, 881, 800, "0.5");
    Cells shown;
    std::string caption;
    driver_.OnModal("NewSprDDS_Frm", [&](ui::Form& f) {
        auto& e = dynamic_cast<TNewSprDDS_Frm&>(f);
        caption = e.Caption();
        for (const auto& [cell, value] : kApril2013)
            shown[cell] = e.TB->FieldByName(cell).AsFloat();
        EXPECT_EQ(e.CellEdit("K_50").Text(), "70.00");
        driver_.Click(e.BitBtn1);
    });
    std::string previewCaption;
    driver_.OnModal("Preview_form", [&](ui::Form& f) {
        previewCaption = f.Caption();
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    BuildVatReturn(2013, 4, "01.04.2013", "30.04.2013", false);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(caption, "Справка - декларация за ДДС Период: 4 / 2013");
    for (const auto& [cell, value] : kApril2013) {
        EXPECT_NEAR(shown[cell], value, 1e-9) << cell;
        EXPECT_NEAR(StoredCell(2013, 4, cell), value, 1e-9) << cell;
    }
    EXPECT_EQ(previewCaption, "Справка - декларация за ДДС");
    EXPECT_NEAR(*ReadVatReturn(2013, 4, "K_40"), 130, 1e-9);
    EXPECT_NEAR(ReadVatReturn(2013, 4)->at("K_50"), 70, 1e-9);
    EXPECT_FALSE(ReadVatReturn(2013, 5, "K_40"));
    EXPECT_FALSE(ReadVatReturn(2013, 5));
    EXPECT_THROW(ReadVatReturn(2013, 4, "K_99"), core::Error);
}

// The print's period label and the texts of the later years.
TEST_P(VatReturnTest, PrintLabelsAndYearTexts) {
    Ws().Session().FirmData["f_text"] = "Фирма ООД";
    auto tb = Built(2013, 4);
    tb->Edit();
    tb->FieldByName("K_50").SetAsFloat(70);
    tb->Post();
    for (const auto& [period, label] :
         {std::pair{4, std::string("04 / 2013")}, {kAnnualReturn, "01.01.2013 - 31.12.2013"}}) {
        auto prn = ui::MakeForm<TPrnNewSprDDS_Frm>();
        PrepareVatReturnPrint(*prn, *tb, 2013, period, "01.01.2013", "31.12.2013");
        std::map<std::string, std::string> items;
        const auto pages = prn->R833.Prepare();
        for (int i = 0; i < pages->PageCount(); ++i)
            for (const report::PageItem& item : pages->Page(i)->Items)
                items[item.Name] = item.Text;
        EXPECT_EQ(items["QRLN"], label);
        EXPECT_EQ(items["Val50"], "70.00");
        EXPECT_EQ(items["FirmName"], "Фирма ООД");
        EXPECT_EQ(items["Cell_24Txt"], "Начислен ДДС (7 / 9%)");
    }
    auto old = ui::MakeForm<TPrnNewSprDDS_Frm>();
    PrepareVatReturnPrint(*old, *tb, 2009, 4, "", "");
    EXPECT_EQ(old->CellText("K_24").Caption(), "Начислен ДДС 7%");
}

// The editor recomputes the result when a cell of it changes; a text that is no number keeps the
// old value; the user may type over the result.
TEST_P(VatReturnTest, EditorRecomputesAndRefusesNonNumbers) {
    April2013();
    common::SetNastr(4, 802, 881, 800, "0.5");
    auto tb = Built(2013, 4);
    Edit(*tb, 2013, 4, [&](TNewSprDDS_Frm& e) {
        driver_.Focus(e.CellEdit("K_41"));
        driver_.SetText(e.CellEdit("K_41"), "150");
        driver_.Focus(e.CellEdit("K_42"));
        Expect(*tb, {{"K_41", 150}, {"K_40", 160}, {"K_50", 40}}, "K_41");
        EXPECT_EQ(e.CellEdit("K_40").Text(), "160.00");
        driver_.SetText(e.CellEdit("K_42"), "abc");
        driver_.Focus(e.CellEdit("K_43"));
        EXPECT_EQ(e.CellEdit("K_42").Text(), "20.00");
        Expect(*tb, {{"K_42", 20}}, "no number");
        driver_.SetText(e.CellEdit("K_43"), "-10");
        driver_.Focus(e.CellEdit("K_50"));
        Expect(*tb, {{"K_40", 150}, {"K_50", 50}}, "K_43");
        driver_.SetText(e.CellEdit("K_50"), "41");
        driver_.Focus(e.CellEdit("K_60"));
        Expect(*tb, {{"K_50", 41}, {"K_40", 150}}, "typed over");
    });
}

// A store refused by the server keeps the editor open with the reason; a stored one closes it.
TEST_P(VatReturnTest, RefusedStoreKeepsTheEditorOpen) {
    April2013();
    auto tb = Built(2013, 4);
    auto e = ui::MakeForm<TNewSprDDS_Frm>();
    e->TB = tb.get();
    e->PGod = 2013;
    e->Pper = 4;
    e->Store = [](int, int, data::DataSet&) { return std::string("няма права"); };
    e->FormShow();
    e->BitBtn1Click();
    EXPECT_EQ(driver_.LastMessage(), "Декларацията не е записана: няма права");
    EXPECT_EQ(e->ModalResult(), 0);
    e->Store = &StoreVatReturn;
    e->BitBtn1Click();
    EXPECT_EQ(e->ModalResult(), 1);
    EXPECT_NEAR(StoredCell(2013, 4, "K_41"), 120, 1e-9);
}

// January: the warning when the setting differs from last year's annual coefficient, and the
// setting in cell 33 while the period is not stored.
TEST_P(VatReturnTest, JanuaryWarnsOfTheAnnualCoefficient) {
    Stored(2013, kAnnualReturn, "K_33", "0.62");
    common::SetNastr(4, 802, 881, 800, "0.70");
    auto tb = Built(2014, 1);
    auto e = ui::MakeForm<TNewSprDDS_Frm>();
    e->TB = tb.get();
    e->PGod = 2014;
    e->Pper = 1;
    e->FormShow();
    EXPECT_EQ(driver_.LastMessage(), "Внимание!Внимание!Внимание!\r\nКоефицента в кл.33 се "
                                     "различава от кл.33 в годишната декларация от 2013г.");
    EXPECT_NEAR(tb->FieldByName("K_33").AsFloat(), 0.70, 1e-9);
}

// December takes the stored annual return's correction and keeps the coefficient it carried.
TEST_P(VatReturnTest, DecemberTakesTheAnnualCorrection) {
    Row(2019, 12, 2, "1", "Dost_DDS20, Dost_DDSCh", "100, 10");
    Stored(2019, 11, "K_33", "0.4");
    Stored(2019, kAnnualReturn, "K_33, K_43", "0.9, 3");
    common::SetNastr(4, 802, 881, 800, "0.7");
    auto tb = Built(2019, 12);
    Edit(*tb, 2019, 12, [](TNewSprDDS_Frm&) {});
    Expect(*tb, {{"K_33", 0.4}, {"K_43", 3}, {"K_40", 107}, {"K_60", 107}}, "December");
}

// The annual return: the coefficient from the year's bases, the correction against period 11,
// the new coefficient stored for the next year; all bases zero keep the carried one.
TEST_P(VatReturnTest, AnnualCoefficientAndCorrection) {
    Row(2016, 3, 1, "1", "DanOsn20, DanOsn_VOP", "851.2, 148.8");
    Row(2016, 3, 2, "2", "Dost_DDSCh", "100");
    Stored(2016, 11, "K_33", "0.5");
    auto tb = Built(2016, kAnnualReturn);
    auto e = ui::MakeForm<TNewSprDDS_Frm>();
    e->TB = tb.get();
    e->PGod = 2016;
    e->Pper = kAnnualReturn;
    e->FormShow();
    Expect(*tb, {{"K_33", 0.86}, {"K_43", 36}}, "annual");
    EXPECT_TRUE(e->SetNewKoef.Visible());
    EXPECT_EQ(e->SetNewKoef.Caption(), "Зареждане на новият год. коеф (кл.33 от год деклар.2016г.)"
                                       " = 0.86 като основен за 2017г.");
    e->SetNewKoefClick();
    EXPECT_EQ(common::GetNastr(4, 802, 881, 800), "0.86");
    EXPECT_EQ(driver_.LastMessage(), "Коефициентът е записан като основен за 2017г.");

    auto empty = Built(2017, kAnnualReturn);
    auto e2 = ui::MakeForm<TNewSprDDS_Frm>();
    e2->TB = empty.get();
    e2->PGod = 2017;
    e2->Pper = kAnnualReturn;
    e2->FormShow();
    EXPECT_NEAR(empty->FieldByName("K_33").AsFloat(), 0.86, 1e-9);
}

// Leaving cell 33 stores its text as the setting in periods 1 to 11 only, and only above 0.
TEST_P(VatReturnTest, LeavingCell33StoresTheSetting) {
    struct Case {
        int Period;
        const char* Typed;
        const char* Setting;
    };
    for (const Case& c : {Case{5, "0.75", "0.75"}, Case{5, "0", "0.1"}, Case{12, "0.75", "0.1"},
                          Case{kAnnualReturn, "0.75", "0.1"}}) {
        common::SetNastr(4, 802, 881, 800, "0.1");
        auto tb = Built(2018, c.Period);
        Edit(*tb, 2018, c.Period, [&](TNewSprDDS_Frm& e) {
            driver_.Focus(e.CellEdit("K_33"));
            driver_.SetText(e.CellEdit("K_33"), c.Typed);
            driver_.Focus(e.CellEdit("K_40"));
        });
        EXPECT_EQ(common::GetNastr(4, 802, 881, 800), c.Setting) << c.Period << " " << c.Typed;
    }
}

// A period the build cannot read is reported and nothing is shown; a firm not registered for VAT
// is told so before any step.
TEST_P(VatReturnTest, RefusalsShowNothing) {
    BuildVatReturn(0, 4, "", "", false);
    EXPECT_EQ(driver_.LastMessage(),
              "Грешка при изчисляването на декларацията: невалиден период 4 / 0");
    Ws().Session().Nastr_4_802_700_3 = false;
    AskVatReturn("Справка-декларация по ЗДДС", 0);
    EXPECT_EQ(driver_.LastMessage(), "Фирмата не е регистрирана по ДДС!");
    EXPECT_EQ(driver_.ShownForms().size(), 0u);
}

// The annual return's chain with the counter question: the filter's first option preselected,
// Back from the confirmation to the year past the filter, then the whole year's editor without
// the second counter's sales.
TEST_P(VatReturnTest, AnnualChainGoesBackFromTheConfirmationToTheYear) {
    Ws().Session().Nastr_1_703_789_723 = true;
    Ws().Session().Nastr_4_802_700_3 = true;
    Row(2013, 4, 1, "1", "DanOsn20, DDS20, ObDanOsn, ObDDS, Counter", "100, 20, 100, 20, 1");
    std::vector<std::string> seen;
    const auto summary = [&] {
        std::string rows;
        if (auto* info = reporting::ReportInfoWindow())
            for (int r = 0; r < info->InfoSG.RowCount(); ++r)
                rows += info->InfoSG.Cells(0, r) + "=" + info->InfoSG.Cells(1, r) + ";";
        return rows;
    };
    const auto year = [&](ui::Form& f) {
        auto& y = dynamic_cast<common::TFormGod&>(f);
        seen.push_back("year " + summary());
        y.GodCB.SetText("2013");
        driver_.Click(y.OkBtn);
    };
    const auto filter = [&](ui::Form& f) {
        auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
        seen.push_back("filter " + std::to_string(r.Group.ItemIndex()));
        r.Group.SetItemIndex(1);
        driver_.Click(r.BitBtn1);
    };
    driver_.OnModal("FormGod", year);
    driver_.OnModal("WidDnevnikForm", filter);
    driver_.OnModal("FormSprCr", [&](ui::Form& f) {
        seen.push_back("confirm " + summary());
        driver_.Click(dynamic_cast<reporting::TFormSprCr&>(f).BackBtn);
    });
    driver_.OnModal("FormGod", year);
    driver_.OnModal("WidDnevnikForm", filter);
    driver_.OnModal("FormSprCr", [&](ui::Form& f) {
        driver_.Click(dynamic_cast<reporting::TFormSprCr&>(f).BitBtn1);
    });
    driver_.OnModal("NewSprDDS_Frm", [&](ui::Form& f) {
        auto& e = dynamic_cast<TNewSprDDS_Frm&>(f);
        seen.push_back(e.Caption() + " K_11=" + e.CellEdit("K_11").Text());
        driver_.Click(e.BitBtn2);
    });
    driver_.OnModal("Preview_form", [&](ui::Form& f) { driver_.PressKey(f, ui::VK_ESCAPE); });
    AskVatReturn("Годишна справка-декларация по ЗДДС", kAnnualReturn);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "year =;", "filter 0", "confirm Година=2013;Броячи =Само брояч 1но;", "year =;",
                  "filter 0", "Справка - декларация за ДДС Период: -999 / 2013 K_11=0.00"}));
    EXPECT_FALSE(reporting::ReportInfoWindow());
}

PELVA_BOTH_MODES(VatReturnTest);

} // namespace vat_return_test
} // namespace vat
