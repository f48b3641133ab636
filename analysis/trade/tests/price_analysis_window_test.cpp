// The price analysis window on both roads: two price lists chosen in the chooser, the unit
// cost of March 2024's production on the basic-production account beside them, the discount
// row edited and applied by the next build without a new request, the red cells, the batches
// merged, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analysis/trade/TInterCeniList_Frm.h"
#include "analysis/trade/TInterCeni_Frm.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/WorkYear.h"

namespace analysis {
namespace price_analysis_window_test {

class PriceAnalysisWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        testkit::FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
        Exec("INSERT OR REPLACE INTO DBProd.SmOsnPro (Smetka, Text1) VALUES ('611', 'Основно')");
        Exec("INSERT OR REPLACE INTO DBKart.Prices (Id, Text_Text) VALUES ('2', 'Едро'), "
             "('3', 'Дребно')");
        Exec("INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', "
             "'брой', 'бр.')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr) VALUES ('A1', 'Хляб', "
             "'1'), ('A2', 'Кифла', '1')");
        Exec("INSERT OR REPLACE INTO DBKart.PricesMat (IdMat, Id, Price) VALUES ('A1', '2', 30), "
             "('A1', '3', 32.5), ('A1.7', '2', 99), ('A2', '3', 5)");
        // 4 pieces of A1 at 100 basic and 110 in all, one of them as batch 7; a line of another
        // account and a line of April stay out.
        Line(1, "611", "A1", 3, 75, 82.5, "2024-03-05");
        Line(2, "611", "A1.7", 1, 25, 27.5, "2024-03-20");
        Line(3, "601", "A1", 5, 500, 500, "2024-03-20");
        Line(4, "611", "A1", 5, 500, 500, "2024-04-02");
    }
    void Line(int no, const std::string& account, const std::string& article, double kol,
              double sumDt, double sumKt, const std::string& date) {
        Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An2, An3, Godina, Mesec, \"No\", NED, DataSch, "
             "SAR1, SAR2, SARN, NStat, KolKt, SumDt, SumKt) VALUES ('" +
             account + "', '1', '" + article + "', 2024, 3, " + std::to_string(no) + ", 6101, '" +
             date + "', 1, " + std::to_string(no) + ", 1, 1, " + std::to_string(kol) + ", " +
             std::to_string(sumDt) + ", " + std::to_string(sumKt) + ")");
    }
    ui::Owned<TInterCeni_Frm> Open() {
        auto f = ui::MakeForm<TInterCeni_Frm>();
        f->SetTitl("Анализ на цените");
        f->Show();
        driver_.SetText(f->Bdate, "01.03.2024");
        driver_.SetText(f->EDate, "31.03.2024");
        return f;
    }
    // Ticks the catalogue rows of the codes and presses OK (or Cancel).
    void Choose(TInterCeni_Frm& f, std::vector<std::string> codes, bool ok = true) {
        driver_.OnModal("TInterCeniList_Frm", [codes, ok](ui::Form& form) {
            auto& c = dynamic_cast<TInterCeniList_Frm&>(form);
            for (int i = 0; i < c.CDS.RecordCount(); ++i)
                if (std::find(codes.begin(), codes.end(), c.CDS.ValueAt(i, 1).AsString()) !=
                    codes.end())
                    c.SetTicked(i + 1, true);
            if (ok)
                c.Bt_OKClick();
            else
                c.SetModalResult(ui::mrCancel);
        });
        driver_.Click(f.Button1);
    }
    int RowOf(TInterCeni_Frm& f, const std::string& id) {
        for (int r = 0; r < f.Cenigrd.RowCount(); ++r)
            if (f.Cenigrd.FieldTextAt(r, "IdMat") == id)
                return r;
        return -1;
    }
    double At(TInterCeni_Frm& f, int row, const std::string& field) {
        return f.MemTb_Spr.ValueAt(row, f.MemTb_Spr.FieldByName(field).Index()).AsFloat();
    }
    bool Null(TInterCeni_Frm& f, int row, const std::string& field) {
        return f.MemTb_Spr.ValueAt(row, f.MemTb_Spr.FieldByName(field).Index()).IsNull();
    }
    // Types the discount of the list column into the discount row.
    void Discount(TInterCeni_Frm& f, const std::string& code, const std::string& text) {
        const auto cols = f.Cenigrd.ShownColumns();
        int col = -1;
        for (int i = 0; i < static_cast<int>(cols.size()); ++i)
            if (cols[i].FieldName == "CList_" + code)
                col = i;
        ASSERT_GE(col, 0);
        f.Cenigrd.UserSelectCell(1, col);
        f.Cenigrd.UserSetText(text);
        f.Cenigrd.PostRow();
    }
    bool Shown(const std::string& text) const {
        return std::any_of(driver_.Messages().begin(), driver_.Messages().end(),
                           [&text](const auto& m) { return m.Text == text; });
    }
};

TEST_P(PriceAnalysisWindow, ChosenListsBesideTheUnitCostWithDiscountsAndRedCells) {
    auto f = Open();
    Choose(*f, {"2", "3"});
    ASSERT_EQ(f->Fills(), 1);
    EXPECT_EQ(f->Ceni_list, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(f->Ceni_Name, (std::vector<std::string>{"Едро", "Дребно"}));
    EXPECT_EQ(f->Procent_List, (std::vector<std::string>{"0.00", "0.00"}));
    // The discount row, then A1 and A2; the batch's price is no row of its own.
    ASSERT_EQ(f->Cenigrd.RowCount(), 3);
    EXPECT_EQ(f->Cenigrd.FieldTextAt(0, "ImeMat"), "Процент отстъпки");
    const int a1 = RowOf(*f, "A1");
    ASSERT_EQ(a1, 1);
    EXPECT_EQ(f->Cenigrd.FieldTextAt(a1, "ImeMat"), "Хляб");
    EXPECT_EQ(f->Cenigrd.FieldTextAt(a1, "ImeMqrka"), "бр.");
    EXPECT_DOUBLE_EQ(At(*f, a1, "Kol"), 4);
    EXPECT_DOUBLE_EQ(At(*f, a1, "EdCenaOsn"), 25);
    EXPECT_DOUBLE_EQ(At(*f, a1, "EdCena"), 27.5);
    EXPECT_DOUBLE_EQ(At(*f, a1, "EdCena_Pr"), 25);
    EXPECT_DOUBLE_EQ(At(*f, a1, "CList_2"), 30);
    EXPECT_FALSE(f->CellRed(a1, "CList_2"));

    // Discounts of 20 on both lists: 24.00 is below the unit cost, 26.00 is not.
    Discount(*f, "2", "20");
    Discount(*f, "3", "20");
    EXPECT_EQ(f->Procent_List, (std::vector<std::string>{"20.00", "20.00"}));
    EXPECT_DOUBLE_EQ(At(*f, a1, "CList_2"), 30); // until the next build
    driver_.Click(f->BitBtnSpr);
    EXPECT_EQ(f->Fills(), 1); // the same period and lists: no new request
    EXPECT_DOUBLE_EQ(At(*f, a1, "CList_2"), 24);
    EXPECT_TRUE(f->CellRed(a1, "CList_2"));
    EXPECT_DOUBLE_EQ(At(*f, a1, "CList_3"), 26);
    EXPECT_FALSE(f->CellRed(a1, "CList_3"));
    EXPECT_FALSE(f->CellRed(a1, "ImeMat"));

    // A2 was not produced: no unit cost, its list cells not red; it lacks list 2 (null).
    const int a2 = RowOf(*f, "A2");
    ASSERT_EQ(a2, 2);
    EXPECT_TRUE(Null(*f, a2, "Kol"));
    EXPECT_TRUE(Null(*f, a2, "EdCena_Pr"));
    EXPECT_TRUE(Null(*f, a2, "CList_2"));
    EXPECT_FALSE(f->CellRed(a2, "CList_2"));
    EXPECT_FALSE(f->CellRed(a2, "CList_3"));

    // Additional costs of 15 %: 25 × 1.15.
    driver_.SetText(f->Pr_Dop, "15");
    driver_.Click(f->BitBtnSpr);
    EXPECT_DOUBLE_EQ(At(*f, a1, "EdCena_Pr"), 28.75);
    EXPECT_TRUE(f->CellRed(a1, "CList_3"));

    // The filter by name keeps the discount row.
    driver_.SetText(f->Edit_Filtar, "хл");
    ASSERT_EQ(f->Cenigrd.RowCount(), 2);
    EXPECT_EQ(f->Cenigrd.FieldTextAt(1, "IdMat"), "A1");
}

TEST_P(PriceAnalysisWindow, DiscountsOutsideNoughtToAHundredAndArticleRowsAreRefused) {
    auto f = Open();
    Choose(*f, {"2"});
    ASSERT_EQ(f->Cenigrd.RowCount(), 2); // A2 has no price in list 2
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    Discount(*f, "2", "120");
    EXPECT_TRUE(Shown("Процентът на отстъпката трябва да е от 0 до 100!"));
    f->MemTb_Spr.Cancel();
    Discount(*f, "2", "-5");
    f->MemTb_Spr.Cancel();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(f->Procent_List, (std::vector<std::string>{"0.00"}));
    // A list price of an article row does not take a typed value.
    f->Cenigrd.UserSelectCell(2, 6);
    f->Cenigrd.UserSetText("1");
    f->Cenigrd.PostRow();
    EXPECT_DOUBLE_EQ(At(*f, 1, "CList_2"), 30);
}

TEST_P(PriceAnalysisWindow, ChooserCancelPeriodOrderAndMissingProductionSettings) {
    auto f = Open();
    Choose(*f, {"2"}, false);
    EXPECT_EQ(f->Fills(), 0);
    EXPECT_TRUE(f->Ceni_list.empty());

    driver_.SetText(f->Bdate, "01.04.2024");
    driver_.Click(f->BitBtnSpr);
    EXPECT_TRUE(Shown("Невалиден период!"));
    EXPECT_EQ(f->Fills(), 0);

    // With no list chosen every list of the catalogue is taken, each without discount.
    driver_.SetText(f->Bdate, "01.03.2024");
    driver_.Click(f->BitBtnSpr);
    ASSERT_EQ(f->Fills(), 1);
    EXPECT_EQ(f->Ceni_list, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(f->Procent_List, (std::vector<std::string>{"0.00", "0.00"}));

    Exec("DELETE FROM DBProd.SmOsnPro");
    driver_.SetText(f->EDate, "30.03.2024");
    driver_.Click(f->BitBtnSpr);
    EXPECT_TRUE(Shown("Не е настоено производството 6.30.311"));
    EXPECT_FALSE(f->MemTb_Spr.Active()); // no table of the earlier build stays
}

// With the column order remembered the chosen lists and discounts come back at the next
// opening; without it the window opens with none.
TEST_P(PriceAnalysisWindow, ChosenListsAreRememberedWhenTheOptionIsOn) {
    for (const bool on : {false, true}) {
        testkit::SetFirmSetting(Server(), 3, 310, 0, 100, on ? "True" : "False");
        {
            auto f = Open();
            EXPECT_TRUE(f->Ceni_list.empty());
            Choose(*f, {"3"});
            Discount(*f, "3", "12.5");
            f->Close();
        }
        auto again = Open();
        EXPECT_EQ(again->Ceni_list,
                  on ? std::vector<std::string>{"3"} : std::vector<std::string>{});
        EXPECT_EQ(again->Ceni_Name,
                  on ? std::vector<std::string>{"Дребно"} : std::vector<std::string>{});
        EXPECT_EQ(again->Procent_List,
                  on ? std::vector<std::string>{"12.50"} : std::vector<std::string>{});
        again->Close();
        const int user = common::CurrentSession().CurrentUserNo;
        for (int key : {1, 2, 3})
            common::SetNastrLocalTable(600, 3111, user, key, "");
    }
}

PELVA_BOTH_MODES(PriceAnalysisWindow);

} // namespace price_analysis_window_test
} // namespace analysis
