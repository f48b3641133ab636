// The tools' pages on both roads: the extra icons' grid and switch, the FTP password kept out of
// the firm's settings, the layouts' Ids and table check, and the delay-day filters that the debts
// analysis then offers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "admin/settings/TForm881.h"
#include "admin/settings/ToolSettingsPages.h"
#include "analysis/trade/DebtGroupings.h"
#include "common/CatalogLookupImpl.h"
#include "common/Settings.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/TestDriver.h"
#include "testing/FirmModes.h"
#include "testing/day/TestDay.h"

namespace admin {
namespace tool_settings_pages_test {

class ToolSettingsPages : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
    }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    void OnPage(const std::string& caption,
                const std::function<void(TForm881&, SettingsPageView&)>& act) {
        driver_.OnModal("Form881", [caption, act](ui::Form& form) {
            auto& f = static_cast<TForm881&>(form);
            f.ASelectPage(f.AFindPage(caption));
            act(f, *f.PageByCaption(caption));
            form.ForgetTypedWork(); // what a test leaves typed is not asked about
            form.SetModalResult(ui::mrCancel);
        });
        ui::MakeForm<TForm881>()->ShowModal();
    }
    std::string Stored(int a, int b, int c, int d) {
        const data::Value v = Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = ? AND SubRab = ? "
                                    "AND Nomer = ? AND VidNastr = ?",
                                    {a, b, c, d});
        return v.IsNull() ? "<none>" : v.AsString();
    }
    static data::DataSet& GridRows(TForm881& f, const char* grid) {
        auto* g = dynamic_cast<ui::DBGrid*>(f.FindControl(grid));
        EXPECT_TRUE(g != nullptr && g->GetDataSet() != nullptr) << grid;
        return *g->GetDataSet();
    }
    common::CatalogLookupImpl lookup_;
};

TEST_P(ToolSettingsPages, TheIconGridListsTheUsersRowsAndRefusesAnItemNotInTheMenu) {
    Exec("INSERT INTO DBSys.ExtIco (Id, Spotr, Text, Menu1, Menu2, Menu3) VALUES "
         "(1, 1, 'Фактура', 1, 703, 789), (2, 1, 'Склад', 1, 705, 301), (3, 5, 'Чужда', 1, 703, "
         "789)");
    OnPage("Допълнителни икони", [this](TForm881& f, SettingsPageView& p) {
        EXPECT_EQ(p.Find("PotrFlt")->Text(), "1");
        data::DataSet& rows = GridRows(f, "IcoGrd");
        EXPECT_EQ(rows.RecordCount(), 2);
        EXPECT_EQ(p.Find("MM3")->Text(), "789");
        EXPECT_EQ(f.FindControl("Cap3")->Caption(), "Издаване на фактура с отстъпки");
        driver_.Click(*p.Find("ExtIcoEnabled"));
        // A new row whose triple is no menu item is refused and stays in edit.
        for (int i = 0; i < 3; ++i)
            driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        rows.Append();
        rows.FieldByName("Text").SetAsString("Настройки");
        driver_.SetText(*p.Find("MM1"), "4");
        driver_.SetText(*p.Find("MM2"), "802");
        driver_.SetText(*p.Find("MM3"), "999");
        driver_.Focus(*p.Find("MM1"));
        f.ASelectPage(0);
        EXPECT_NE(driver_.LastMessage().find("Няма такъв пункт в менюто!"), std::string::npos)
            << driver_.LastMessage();
    });
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.ExtIco").AsInteger(), 3);
    EXPECT_EQ(Stored(1, 50, 50, 500), "True"); // written when the page was left
    OnPage("Допълнителни икони", [this](TForm881& f, SettingsPageView& p) {
        data::DataSet& rows = GridRows(f, "IcoGrd");
        rows.Append();
        rows.FieldByName("Text").SetAsString("Настройки");
        driver_.SetText(*p.Find("MM1"), "4");
        driver_.SetText(*p.Find("MM2"), "802");
        driver_.SetText(*p.Find("MM3"), "881");
        driver_.Focus(*p.Find("MM1"));
        f.ASelectPage(0);
    });
    EXPECT_EQ(Value("SELECT Id || ':' || Spotr || ':' || Menu3 FROM DBSys.ExtIco WHERE Text = "
                    "'Настройки'")
                  .AsString(),
              "4:1:881");
}

TEST_P(ToolSettingsPages, MenuOneTakesTheDigitsOneToSix) {
    OnPage("Допълнителни икони", [this](TForm881& f, SettingsPageView& p) {
        auto& mm1 = *p.Find("MM1");
        for (const char* typed : {"7", "0", "x"}) {
            driver_.SetText(mm1, "");
            driver_.Focus(mm1);
            driver_.TypeText(f, typed);
            EXPECT_EQ(mm1.Text(), "") << typed;
        }
        driver_.Focus(mm1);
        driver_.TypeText(f, "6");
        EXPECT_EQ(mm1.Text(), "6");
        driver_.SetText(mm1, "");
    });
}

TEST(IconPictures, AtMostTwentyByTwentyPoints) {
    const auto bmp = [](int w, int h) {
        const int row = (w * 3 + 3) / 4 * 4;
        const int size = 54 + row * h;
        std::vector<std::uint8_t> b(static_cast<std::size_t>(size), 0);
        const auto put = [&b](int at, int v, int n) {
            for (int i = 0; i < n; ++i)
                b[static_cast<std::size_t>(at + i)] = static_cast<std::uint8_t>(v >> (8 * i));
        };
        b[0] = 'B';
        b[1] = 'M';
        put(2, size, 4);
        put(10, 54, 4);
        put(14, 40, 4);
        put(18, w, 4);
        put(22, h, 4);
        put(26, 1, 2);
        put(28, 24, 2);
        return b;
    };
    EXPECT_TRUE(FitsIcon(bmp(20, 20)));
    EXPECT_TRUE(FitsIcon(bmp(16, 16)));
    EXPECT_FALSE(FitsIcon(bmp(21, 20)));
    EXPECT_FALSE(FitsIcon(bmp(20, 21)));
    EXPECT_FALSE(FitsIcon({'n', 'o', 't'}));
    EXPECT_FALSE(FitsIcon({}));
}

TEST_P(ToolSettingsPages, TheFtpPasswordStaysInTheUsersOwnSettingsAndIsNeverShown) {
    OnPage("FTP Настройки", [this](TForm881&, SettingsPageView& p) {
        EXPECT_EQ(p.Find("FtpPassword")->Text(), "");
        driver_.SetText(*p.Find("FtpServer"), "ftp.example.bg");
        driver_.SetText(*p.Find("FtpPassword"), "таен-ftp");
        driver_.Click(p.SaveBtn);
    });
    EXPECT_EQ(Stored(5, 50, 558, 1), "ftp.example.bg");
    EXPECT_EQ(common::ReadRegSetting(kFtpPasswordValue, kFtpSubKey), "таен-ftp");
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.ASYS WHERE Nastr LIKE '%таен%'").AsInteger(), 0);
    EXPECT_EQ(Value("SELECT COUNT(*) FROM DBSys.ASYS WHERE VidRab = 5 AND SubRab = 50 AND Nomer = "
                    "558 AND VidNastr = 4")
                  .AsInteger(),
              0);
    OnPage("FTP Настройки", [this](TForm881&, SettingsPageView& p) {
        EXPECT_EQ(p.Find("FtpPassword")->Text(), "********");
        driver_.SetText(*p.Find("FtpPort"), "21");
        driver_.Click(p.SaveBtn); // the placeholder untouched keeps the password
    });
    EXPECT_EQ(common::ReadRegSetting(kFtpPasswordValue, kFtpSubKey), "таен-ftp");
}

TEST_P(ToolSettingsPages, ANewLayoutTakesTheNextIdAndMustNameATable) {
    Exec("INSERT INTO DBSys.BalNastr (Id, NastrName, TbName) VALUES (1, 'Първа', 'balansF'), "
         "(2, 'Втора', 'balansF'), (5, 'Пета', 'balansF')");
    OnPage("Месечни отчети", [this](TForm881& f, SettingsPageView& p) {
        data::DataSet& rows = GridRows(f, "DBCtrlGrid3");
        rows.Append();
        rows.FieldByName("NastrName").SetAsString("Нова");
        rows.FieldByName("TbName").SetAsString("NoSuchTable");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        EXPECT_FALSE(p.Save());
        EXPECT_NE(driver_.LastMessage().find(": Няма такава таблица!"), std::string::npos);
        rows.FieldByName("TbName").SetAsString("balansF");
        EXPECT_TRUE(p.Save());
        auto& box = static_cast<ui::ComboBox&>(*f.FindControl("NastrBox"));
        ASSERT_EQ(box.Items().Count(), 4);
        EXPECT_EQ(box.Items()[3], "Нова");
        driver_.Select(box, 3);
        EXPECT_EQ(box.Tag(), 6);
        EXPECT_EQ(p.Find("MesBal")->Text(), "balansF");
        EXPECT_TRUE(p.Save());
    });
    EXPECT_EQ(Value("SELECT Id FROM DBSys.BalNastr WHERE NastrName = 'Нова'").AsInteger(), 6);
    EXPECT_EQ(Stored(4, 802, 827, 10), "6");
    EXPECT_EQ(Stored(4, 802, 700, 16), "balansF");
}

TEST_P(ToolSettingsPages, ADelayDayRowAddedOnThePageIsOfferedByTheDebtsAnalysis) {
    OnPage("Интерактивен Анализ", [this](TForm881& f, SettingsPageView& p) {
        data::DataSet& rows = GridRows(f, "DBGrid2");
        EXPECT_EQ(rows.RecordCount(), 5);
        rows.Append();
        rows.FieldByName("Dni").SetAsString("около 30");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        EXPECT_FALSE(p.Save());
        EXPECT_NE(driver_.LastMessage().find(": Невалиден филтър: около 30"), std::string::npos);
        EXPECT_TRUE(rows.Editing());
        rows.FieldByName("Dni").SetAsString(">180");
        EXPECT_TRUE(p.Save());
    });
    EXPECT_EQ(analysis::DebtDayItems(),
              (std::vector<std::string>{"*", ">0 & <=30", ">30 & <=60", ">60 & <=90",
                                        ">90 & <=120", ">120", ">180"}));
}

PELVA_BOTH_MODES(ToolSettingsPages);

} // namespace tool_settings_pages_test
} // namespace admin
