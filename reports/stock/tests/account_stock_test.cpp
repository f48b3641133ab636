// The stock of an account by analytic levels on both roads: the month-end balances by warehouse,
// grouping level and article, a quantity without value priced 0, an account of two levels without
// the second grouping and named from its first level's table, a table name that fails the check
// refused before anything is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ShellHooks.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TFormAccount.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/stock/AccountStock.h"
#include "reports/stock/TS9SForm717Smet.h"
#include "testing/FirmModes.h"
#include "testing/LayoutOverlaps.h"

namespace stock {
namespace account_stock_test {

class AccountStock : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = Ws().Session();
        s.AmountMask = "#,##0.00";
        s.QuantityMask = "#,##0.00";
        s.PriceMask = "#,##0.00";
        Exec("INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен')");
        Exec("INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('C', 'Цимент'), "
             "('D', 'Дъски')");
        Exec("DELETE FROM DBPelva.MS WHERE Ms_id IN ('302', '3021');"
             "INSERT INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels, MS_L1, MS_L2, MS_L3) VALUES "
             "('302', 'Материали', 2, '91', '92', ''), ('3021', 'Материали по обекти', 3, "
             "'91', '92', '93');"
             "DELETE FROM DBPelva.MA WHERE Ma_Id IN ('91', '92', '93');"
             "INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, Ma_Mas) VALUES "
             "('91', 'Склад', 1, 'Skld'), ('92', 'Материал', 1, 'Mat'), ('93', 'Обект', 0, '');");
    }
    // The balance of the account up to March: the opening and March's debit.
    void Balance(const std::string& account, const std::string& warehouse,
                 const std::string& article, const std::string& an3, double qty, double value) {
        for (const char* t : {"S_AMS_A", "S_AMK_A"})
            Exec(std::string("INSERT INTO DbSysA.") + t +
                 " (Godina, Smetka, An1, An2, An3, DtNach, DtM3) VALUES (2013, '" + account +
                 "', '" + warehouse + "', '" + article + "', '" + an3 + "', 0, " +
                 std::to_string(std::string(t) == "S_AMS_A" ? value : qty) + ")");
    }
    static AccountStockParams March(const std::string& account, int levels) {
        AccountStockParams p;
        p.Year = 2013;
        p.Month = 3;
        p.Account = account;
        p.Levels = levels;
        p.GroupLevel = levels == 2 ? 1 : 3;
        return p;
    }
    // "warehouse/grouping article qty value price" per row.
    std::vector<std::string> Rows(const AccountStockParams& p) {
        auto rows = BuildAccountStockRows(p);
        EXPECT_TRUE(rows) << driver_.LastMessage();
        std::vector<std::string> out;
        if (!rows)
            return out;
        const auto n = [&rows](const char* f) {
            return core::FormatFloat("0.##", rows->FieldByName(f).AsFloat());
        };
        for (rows->First(); !rows->Eof(); rows->Next())
            out.push_back(rows->FieldByName("Sklad").AsString() + "/" +
                          rows->FieldByName("Fakt").AsString() + " " +
                          rows->FieldByName("NameMat").AsString() + " " + n("Amount") + " " +
                          n("Value") + " " + n("Price"));
        return out;
    }
    std::vector<std::string> Texts(const report::PreparedPages& pages,
                                   const std::string& name) const {
        std::vector<std::string> out;
        for (int i = 0; i < pages.PageCount(); ++i)
            for (const report::PageItem& item : pages.Page(i)->Items)
                if (item.Name == name)
                    out.push_back(item.Text);
        return out;
    }
};

TEST_P(AccountStock, BalancesByLevelsAQuantityWithoutValuePricedZero) {
    Balance("302", "1", "C", "", 12, 120);
    Balance("302", "1", "D", "", 3, 0);
    Balance("302", "1", "E", "", 0, 0); // nothing left
    EXPECT_EQ(Rows(March("302", 2)), (std::vector<std::string>{"1/1 C 12 120 10", "1/1 D 3 0 0"}));
    Balance("3021", "1", "C", "X", 2, 20);
    Balance("3021", "1", "C", "Y", 1, 10);
    AccountStockParams three = March("3021", 3);
    EXPECT_EQ(Rows(three), (std::vector<std::string>{"1/X C 2 20 10", "1/Y C 1 10 10"}));
    three.An[2] = "Y";
    EXPECT_EQ(Rows(three), std::vector<std::string>{"1/Y C 1 10 10"});
    three.An[2] = "Y' OR '1'='1";
    EXPECT_EQ(Rows(three), std::vector<std::string>{});
}

// Two levels: one group per warehouse captioned with the level's name, no second grouping.
TEST_P(AccountStock, TwoLevelsPrintWithoutTheSecondGrouping) {
    Balance("302", "1", "C", "", 12, 120);
    const AccountStockParams p = March("302", 2);
    auto rows = BuildAccountStockRows(p);
    ASSERT_TRUE(rows);
    auto f = MakeAccountStockLayout(p, "Склад", *rows);
    const auto pages = f->QuickRep1.Prepare();
    EXPECT_EQ(testkit::LayoutOverlaps(*pages), std::vector<std::string>{});
    EXPECT_EQ(Texts(*pages, "QRLabel6"), std::vector<std::string>{"склад"});
    EXPECT_EQ(Texts(*pages, "SkladExpr"), std::vector<std::string>{"№1-Централен"});
    EXPECT_TRUE(Texts(*pages, "FaktExpr").empty());
    EXPECT_EQ(Texts(*pages, "SkladTotalL"), std::vector<std::string>{"Общо за склад 1"});
    EXPECT_EQ(Texts(*pages, "MatName"), std::vector<std::string>{"Цимент"});
    EXPECT_EQ(Texts(*pages, "Price"), std::vector<std::string>{"10.00"});
    EXPECT_EQ(Texts(*pages, "SumValue"), std::vector<std::string>{"120.00"});

    Balance("3021", "1", "C", "X", 2, 20);
    const AccountStockParams three = March("3021", 3);
    rows = BuildAccountStockRows(three);
    ASSERT_TRUE(rows);
    f = MakeAccountStockLayout(three, "Обект", *rows);
    const auto grouped = f->QuickRep1.Prepare();
    EXPECT_EQ(Texts(*grouped, "FaktExpr"), std::vector<std::string>{"обект X"});
    EXPECT_EQ(Texts(*grouped, "FaktTotalL"), std::vector<std::string>{"Общо за обект X"});
}

// A level table named in a way that fails the identifier check: refused, nothing read.
TEST_P(AccountStock, LevelTableNameThatFailsTheCheckIsRefused) {
    Exec("UPDATE DBPelva.MA SET Ma_Mas = 'Skld; DELETE FROM Mat' WHERE Ma_Id = '91'");
    Balance("302", "1", "C", "", 12, 120);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(BuildAccountStockRows(March("302", 2)));
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Невалидно име на таблица в описанието на нивата!");
    EXPECT_FALSE(IsLevelTableName("1Skld"));
    EXPECT_FALSE(IsLevelTableName(""));
    EXPECT_TRUE(IsLevelTableName("Skld_2"));
}

// 714 as a clerk answers it: March 2013, 302 of two levels (no grouping asked), without groups;
// the summary rows and the preview.
TEST_P(AccountStock, ThroughItsWindows) {
    common::CatalogLookupImpl lookup;
    common::SetCatalogLookup(&lookup);
    Balance("302", "1", "C", "", 12, 120);
    const auto code = [this](const char* dialog, const char* field, const std::string& text,
                             const char* button) {
        driver_.OnModal(dialog, [this, field, text, button](ui::Form& f) {
            driver_.SetText(*f.FindControl(field), text);
            driver_.Click(*f.FindControl(button));
        });
    };
    code("TFormGod", "GodCB", "2013", "OkBtn");
    code("TFormMes", "MesCB", "3", "OkBtn");
    driver_.OnModal("TFormAccount", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("Sm"), "302");
        // The first OK moves on to the levels, the second takes the account.
        for (int i = 0; i < 3 && f.ModalResult() == ui::mrNone; ++i)
            driver_.Click(*f.FindControl("BitBtn1"));
    });
    driver_.OnModal("TWidDnevnikForm", [this](ui::Form& f) {
        auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
        EXPECT_EQ(r.Group.ItemIndex(), 1); // "Без групи" offered
        driver_.Click(r.BitBtn1);
    });
    std::vector<std::string> summary;
    driver_.OnModal("TFormSprCr", [this, &summary](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(summary);
        driver_.Click(*f.FindControl("BitBtn1"));
    });
    std::string caption;
    std::vector<std::string> warehouses;
    driver_.OnModal("Preview_form", [this, &caption, &warehouses](ui::Form& f) {
        auto& p = dynamic_cast<reporting::TPreview_form&>(f);
        caption = f.Caption();
        warehouses = Texts(*p.QR->Prepared(), "SkladExpr");
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    ReportAccountStock("Наличност по счетоводна сметка");
    common::SetCatalogLookup(nullptr);
    ASSERT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(summary, (std::vector<std::string>{"Година=2013", "Месец=3", "Сметка:=302",
                                                 "Групиране по=Склад"}));
    EXPECT_EQ(caption, "НАЛИЧНОСТ ПО СЧЕТОВОДНА СМЕТКА");
    EXPECT_EQ(warehouses, std::vector<std::string>{"№1-Централен"});
}

PELVA_BOTH_MODES(AccountStock);

} // namespace account_stock_test
} // namespace stock
