// The sales and purchases analysis window on both roads: the analysis table of the period comes
// from the server (its lines seeded into the loaded table), the customers' level and its totals,
// a drill into one customer's goods and back, the period's refusals, the purchases' items and a
// refused fill.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/trade/TInteraktivProd_frm.h"
#include "common/ClientSession.h"
#include "common/TSearchFrm.h"
#include "platform/core/DateTime.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"

namespace analysis {
namespace sales_analysis_window_test {

class SalesAnalysisWindow : public testkit::FirmModes {
protected:
    ui::Owned<TInteraktivProd_frm> Open(const std::string& kind) {
        auto f = ui::MakeForm<TInteraktivProd_frm>();
        f->SetCaption(kind == "Продажби" ? "Анализ на продажбите" : "Анализ на покупките");
        f->SetVidSpr(kind);
        f->Show();
        return f;
    }
    void Period(TInteraktivProd_frm& f, const std::string& from, const std::string& to) {
        driver_.SetText(f.Bdate, from);
        driver_.SetText(f.EDate, to);
    }
    void Request(TInteraktivProd_frm& f, int grouping) {
        driver_.Select(f.RGVid, grouping);
        driver_.Click(f.BitBtnSpr);
    }
    // A document line of the analysis table, as the period's build writes it.
    static void Line(data::MemTable& t, const std::string& klient, const std::string& mat,
                     double cena, double dds, double kurs) {
        static int id = 0;
        t.Append();
        t.FieldByName("ID").SetValue(data::Value(static_cast<std::int64_t>(++id)));
        t.FieldByName("Data").SetValue(data::Value(core::EncodeDate(2024, 3, 15)));
        t.FieldByName("ID_Klient").SetAsString(klient);
        t.FieldByName("Ime_Klient").SetAsString(klient + " name");
        t.FieldByName("ID_Mat").SetAsString(mat);
        t.FieldByName("ImeMat").SetAsString("Стока " + mat);
        t.FieldByName("REd_Cena").SetAsFloat(cena);
        t.FieldByName("RDDS").SetAsFloat(dds);
        t.FieldByName("RStoinost").SetAsFloat(cena + dds);
        t.FieldByName("Kurs").SetAsFloat(kurs);
        t.FieldByName("RKol").SetAsFloat(1);
        t.FieldByName("BelStorno").SetValue(data::Value(std::int64_t{0}));
        t.Post();
    }
    int Column(TInteraktivProd_frm& f, const std::string& field) {
        const auto shown = f.DBGrid1.ShownColumns();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].FieldName == field)
                return static_cast<int>(i);
        return -1;
    }
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
};

TEST_P(SalesAnalysisWindow, CustomersTotalsDrillIntoGoodsAndBack) {
    auto f = Open("Продажби");
    EXPECT_EQ(f->GetVidSpr(), "Продажби");
    EXPECT_EQ(f->Label7.Caption(), "Анализ на Продажбите");
    Period(*f, "01.03.2024", "31.03.2024");
    Request(*f, 3);
    ASSERT_EQ(f->Fills(), 1);
    EXPECT_EQ(f->Level().RecordCount(), 0);
    EXPECT_EQ(f->ESuma.Text(), "0.00"); // an empty level
    EXPECT_EQ(f->EKol.Text(), "0.000");
    Line(f->AnalysisRows(), "K1", "M1", 100.00, 20.00, 1);
    Line(f->AnalysisRows(), "K2", "M2", 50.00, 10.00, 1.95583);
    Line(f->AnalysisRows(), "K2", "M1", 1.00, 0.20, 1.95583);
    f->AnalysisRows().Last();
    f->AnalysisRows().Delete(); // the lines of the period are the first two

    driver_.Select(f->RGVid, 0);
    Request(*f, 3); // the same period: the table is not filled again
    EXPECT_EQ(f->Fills(), 1);
    ASSERT_EQ(f->DBGrid1.RowCount(), 2);
    EXPECT_EQ(f->Label9.Caption(), "Справка по Контрагенти");
    EXPECT_EQ(f->ESuma.Text(), "197.79");
    EXPECT_EQ(f->EDDS.Text(), "39.56");
    EXPECT_EQ(f->EObshto.Text(), "237.35");

    // Sorted by "Сума" descending: K1 first.
    const int suma = Column(*f, "Suma");
    ASSERT_GE(suma, 0);
    f->DBGrid1.UserClickTitle(suma);
    f->DBGrid1.UserClickTitle(suma);
    EXPECT_EQ(f->DBGrid1.SortIndicatorsText(), "Suma:D");
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "ID_Klient"), "K1");
    f->DBGrid1.UserSelectRow(1);
    EXPECT_EQ(f->LFil.Caption(), "Име контрагент: K1 name,");

    Request(*f, 5);
    EXPECT_EQ(f->Label9.Caption(), "Справка по Стоки");
    ASSERT_EQ(f->History.Entries().size(), 1u);
    EXPECT_EQ(f->History.Entries()[0].Words, "Име контрагент: K1 name,");
    EXPECT_EQ(f->History.Entries()[0].Names, "Контрагент");
    EXPECT_EQ(f->History.Entries()[0].Grouping, "5");
    EXPECT_EQ(f->Label10.Caption(), "Филтър по: Име контрагент: K1 name,");
    EXPECT_TRUE(f->SBBack.Enabled());
    ASSERT_EQ(f->DBGrid1.RowCount(), 1);
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "ID_Mat"), "M1");
    EXPECT_EQ(f->ESuma.Text(), "100");

    driver_.Click(f->SBBack);
    EXPECT_EQ(f->TekSp, 3);
    EXPECT_EQ(f->RGVid.ItemIndex(), 3);
    EXPECT_EQ(f->Label9.Caption(), "Справка по Контрагенти");
    EXPECT_EQ(f->DBGrid1.SortIndicatorsText(), "Suma:D");
    EXPECT_EQ(f->DBGrid1.FieldTextAt(0, "ID_Klient"), "K1");
    EXPECT_EQ(f->DBGrid1.Row(), 2); // the row below the one left
    EXPECT_FALSE(f->SBBack.Enabled());
    EXPECT_EQ(f->LFil.Caption(), "Всичко");
}

// Two customers chosen by a click and a Ctrl+click: the filter names both and the goods level
// holds the goods of both; a plain click then chooses one again.
TEST_P(SalesAnalysisWindow, AClickAndACtrlClickChooseTwoCustomers) {
    auto f = Open("Продажби");
    Period(*f, "01.03.2024", "31.03.2024");
    Request(*f, 3);
    ASSERT_EQ(f->Fills(), 1);
    Line(f->AnalysisRows(), "K1", "M1", 100.00, 20.00, 1);
    Line(f->AnalysisRows(), "K2", "M2", 50.00, 10.00, 1);
    Line(f->AnalysisRows(), "K3", "M3", 10.00, 2.00, 1);
    driver_.Select(f->RGVid, 0);
    Request(*f, 3);
    ASSERT_EQ(f->DBGrid1.RowCount(), 3);
    ASSERT_TRUE(f->DBGrid1.MultiSelect());
    ASSERT_EQ(f->DBGrid1.FieldTextAt(0, "ID_Klient"), "K1");
    ASSERT_EQ(f->DBGrid1.FieldTextAt(2, "ID_Klient"), "K3");

    f->DBGrid1.UserSelectRow(1);
    EXPECT_EQ(f->LFil.Caption(), "Име контрагент: K1 name,");
    f->DBGrid1.UserSelectRow(3, ui::ssCtrl);
    EXPECT_EQ(f->LFil.Caption(), "Име контрагент: K1 name,K3 name,");

    Request(*f, 5);
    EXPECT_EQ(f->Label10.Caption(), "Филтър по: Име контрагент: K1 name,K3 name,");
    ASSERT_EQ(f->DBGrid1.RowCount(), 2);
    std::vector<std::string> goods{f->DBGrid1.FieldTextAt(0, "ID_Mat"),
                                   f->DBGrid1.FieldTextAt(1, "ID_Mat")};
    std::sort(goods.begin(), goods.end());
    EXPECT_EQ(goods, (std::vector<std::string>{"M1", "M3"}));
    EXPECT_EQ(f->ESuma.Text(), "110");

    driver_.Click(f->SBBack);
    f->DBGrid1.UserSelectRow(1, ui::ssCtrl);
    f->DBGrid1.UserSelectRow(2);
    EXPECT_EQ(f->LFil.Caption(), "Име контрагент: K2 name,");
}

// A stored document head without rows: the user is told it is left out, and the table is built
// from the others.
TEST_P(SalesAnalysisWindow, ADocumentWithoutRowsIsToldAndLeftOut) {
    Exec("INSERT INTO DbSysD.SYS_VD_D (Godina, Mesec, NED, SAR1, SAR2, NDoc, DataSch) VALUES "
         "(2024, 3, 725, 900, 1, '999', '2024-03-20')");
    auto f = Open("Покупки");
    Period(*f, "01.03.2024", "31.03.2024");
    Request(*f, 3);
    ASSERT_EQ(f->Fills(), 1);
    EXPECT_EQ(driver_.LastMessage(), "Няма данни за документ 999Арх.Nom:900-1\n\rТози документ "
                                     "няма да бъде включен в справката!");
    EXPECT_EQ(f->Label9.Caption(), "Справка по Контрагенти");
    EXPECT_EQ(f->Level().RecordCount(), 0);
}

TEST_P(SalesAnalysisWindow, SearchFindsTheFirstCellThenTheNextByF3) {
    auto f = Open("Продажби");
    Period(*f, "01.03.2024", "31.03.2024");
    Request(*f, 3);
    Line(f->AnalysisRows(), "K1", "M1", 100.00, 20.00, 1);
    Line(f->AnalysisRows(), "K2", "M2", 50.00, 10.00, 1);
    Line(f->AnalysisRows(), "K3", "M3", 20.00, 4.00, 1);
    Request(*f, 5); // "Стоки", one row per article in code order
    ASSERT_EQ(f->DBGrid1.RowCount(), 3);
    driver_.OnModal("SearchFrm", [this](ui::Form& form) {
        auto& s = dynamic_cast<common::TSearchFrm&>(form);
        driver_.SetText(s.SText, "стока m");
        driver_.Click(s.OkBtn);
    });
    driver_.PressKey(*f, 'F', ui::ssCtrl);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->DBGrid1.Row(), 1);
    // The goods level shows its own columns: the found cell is the article's name.
    EXPECT_EQ(f->DBGrid1.ShownColumns()[f->DBGrid1.SelectedIndex()].FieldName, "ImeMat");
    driver_.PressKey(*f, ui::VK_F3);
    EXPECT_EQ(f->DBGrid1.Row(), 2);
    driver_.PressKey(*f, ui::VK_F3);
    EXPECT_EQ(f->DBGrid1.Row(), 3);
    driver_.PressKey(*f, ui::VK_F3); // no further cell: the row stays
    EXPECT_EQ(f->DBGrid1.Row(), 3);
    // The button asks again and starts from the first row.
    driver_.OnModal("SearchFrm", [this](ui::Form& form) {
        auto& s = dynamic_cast<common::TSearchFrm&>(form);
        driver_.SetText(s.SText, "M2");
        driver_.Click(s.OkBtn);
    });
    driver_.Click(f->SpeedButton2);
    EXPECT_EQ(f->DBGrid1.Row(), 2);
}

TEST_P(SalesAnalysisWindow, PeriodRefusals) {
    auto f = Open("Продажби");
    Period(*f, "01.01.2018", "31.12.2024");
    Request(*f, 0);
    EXPECT_TRUE(Shown("Прекалено дълъг период"));
    EXPECT_EQ(f->Fills(), 0);
    Period(*f, "31.12.2024", "01.01.2024");
    f->BitBtnSprClick();
    EXPECT_TRUE(Shown("Невалиден период!"));
    EXPECT_EQ(f->Fills(), 0);
    Period(*f, "01.01.2019", "31.12.2024");
    f->BitBtnSprClick();
    EXPECT_EQ(f->Fills(), 1);
    EXPECT_EQ(f->Label9.Caption(), "Справка по Документи");
    driver_.SetText(f->Bdate, "32.13.2024");
    driver_.Focus(f->EDate);
    EXPECT_TRUE(Shown("Невалидна дата!"));
}

TEST_P(SalesAnalysisWindow, TheWorkingMonthByF2) {
    common::CurrentSession().WorkYear = 2024;
    common::CurrentSession().WorkMonth = 2;
    auto f = Open("Продажби");
    driver_.PressKey(*f, ui::VK_F2);
    EXPECT_EQ(f->Bdate.Text(), "01.02.2024");
    EXPECT_EQ(f->EDate.Text(), "29.02.2024");
    EXPECT_EQ(f->Fills(), 1);
    EXPECT_EQ(f->TekSp, 0);
    EXPECT_EQ(f->Label8.Caption(), "от: 01.02.2024 до: 29.02.2024");
}

TEST_P(SalesAnalysisWindow, PurchasesNameTheAccountsTheOtherWayAndHideProfit) {
    auto f = Open("Покупки");
    EXPECT_EQ(f->GetVidSpr(), "Покупки");
    EXPECT_EQ(f->Label7.Caption(), "Анализ на Покупките");
    ASSERT_GE(f->RGVid.Items().Count(), 30);
    EXPECT_EQ(f->RGVid.Items()[1], "Сметки DT");
    EXPECT_EQ(f->RGVid.Items()[2], "Сметки KT");
    EXPECT_EQ(f->RGVid.Items()[29], "Д-к вх. контрол");
    EXPECT_FALSE(f->CheckBox1.Visible());
    EXPECT_EQ(f->Doc, "725,9713");
}

TEST_P(SalesAnalysisWindow, ARefusedFillClearsTheGridAndKeepsTheLevel) {
    testkit::SetFirmSetting(Server(), 1, 313, 3139, 1, "1,2; DELETE");
    auto f = Open("Продажби");
    Period(*f, "01.03.2024", "31.03.2024");
    Request(*f, 3);
    EXPECT_TRUE(Shown("Справката не може да бъде изпълнена!"));
    EXPECT_EQ(f->Fills(), 1);
    EXPECT_EQ(f->TekSp, -1);
    EXPECT_EQ(f->DBGrid1.GetDataSet(), nullptr);
    EXPECT_EQ(f->Label9.Caption(), "Справка по ...");
    EXPECT_TRUE(f->History.Empty());
}

TEST_P(SalesAnalysisWindow, AccountingDataFollowsTheFullAccessListByItsTokens) {
    testkit::SetFirmSetting(Server(), 3, 310, 3104, 1, "True");
    testkit::SetFirmSetting(Server(), 3, 310, 3102, 102, "12,5");
    const int user = common::CurrentSession().CurrentUserNo;
    common::CurrentSession().CurrentUserNo = 2;
    auto f = Open("Продажби");
    EXPECT_FALSE(f->FLS4et); // 2 is not 12
    EXPECT_FALSE(f->CheckBox1.Visible());
    common::CurrentSession().CurrentUserNo = 12;
    auto g = Open("Продажби");
    EXPECT_TRUE(g->FLS4et);
    EXPECT_TRUE(g->CheckBox1.Visible());
    common::CurrentSession().CurrentUserNo = user;
}

TEST_P(SalesAnalysisWindow, APreFilterCodeOfNoCustomerShowsNoName) {
    auto f = Open("Продажби");
    EXPECT_TRUE(f->RG_PredFil.Visible());
    EXPECT_TRUE(f->Edit_PredFil.Visible());
    driver_.Select(f->RG_PredFil, 0);
    driver_.SetText(f->Edit_PredFil, "NO-SUCH-CODE");
    driver_.Focus(f->Bdate);
    EXPECT_EQ(f->Label_PredFil.Caption(), "");
    Period(*f, "01.03.2024", "31.03.2024");
    Request(*f, 3);
    EXPECT_EQ(f->Fills(), 1);
    EXPECT_FALSE(f->GroupBox6.Enabled()); // locked from the first request on
}

TEST_P(SalesAnalysisWindow, RefreshFillsAgainAndKeepsTheSortIndicators) {
    auto f = Open("Продажби");
    Period(*f, "01.03.2024", "31.03.2024");
    Request(*f, 3);
    ASSERT_EQ(f->Fills(), 1);
    const int suma = Column(*f, "Suma");
    ASSERT_GE(suma, 0);
    f->DBGrid1.UserClickTitle(suma);
    driver_.Click(f->SpeedButton4);
    EXPECT_EQ(f->Fills(), 2);
    EXPECT_EQ(f->DBGrid1.SortIndicatorsText(), "Suma:A");
    EXPECT_EQ(f->Label9.Caption(), "Справка по Контрагенти");
}

PELVA_BOTH_MODES(SalesAnalysisWindow);

} // namespace sales_analysis_window_test
} // namespace analysis
