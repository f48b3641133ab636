// The balance confirmation letters and the customers' receivables not offset on both roads: the
// one bound read of each, a customer code with a quote, the server's templates and their
// variables, the steps under the summary window.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/report/LayoutFile.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/settlements/BalanceConfirmationLetters.h"
#include "reports/trade/settlements/UncompensatedReceivables.h"
#include "testing/FirmModes.h"

namespace trade {
namespace settlement_letters_test {

using Texts = std::vector<std::string>;

class SettlementLetters : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        common::CurrentSession().WorkYear = 2012;
        common::SetCatalogLookup(&lookup_);
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Бета ООД'),"
             " ('16', 'Алфа ЕООД'), ('17', 'Гама АД'), ('1''5', 'Кавичка ООД');");
    }
    // A row of the yearly balances: the opening and one month's turnover.
    void Balance(const char* table, const char* account, const char* an1, const char* an3,
                 const char* column, double value) {
        Exec(std::string("INSERT INTO ") + table + " (Godina, Smetka, An1, An3, " + column +
             ") VALUES (2012, '" + account + "', '" + core::StringReplace(an1, "'", "''", true) +
             "', '" + an3 + "', " + std::to_string(value) + ")");
    }
    // One posting line of the daily array on 411.
    void Line(int n, const char* an1, const char* date, int ned, double dt, double kt,
              int storno = 0) {
        const std::string d = date, sn = std::to_string(n);
        Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, DataSch, SAR1,"
             " SAR2, SARN, NStat, SumDt, SumKt, Storno) VALUES ('411', '" +
             std::string(an1) + "', 2012, " + d.substr(5, 2) + ", " + sn + ", " +
             std::to_string(ned) + ", '" + d + "', " + sn + ", " + sn + ", 1, 1, " +
             std::to_string(dt) + ", " + std::to_string(kt) + ", " + std::to_string(storno) + ")");
    }
    struct Shown {
        Texts rows;
        std::map<std::string, std::string> vars;
        Texts printed;
    };
    // The next template preview: its rows, variables and printed texts.
    void CatchTemplate(const std::vector<std::string>& items) {
        driver_.OnModal("PreviewFR_form", [this, items](ui::Form& f) {
            auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
            Shown s;
            data::DataSet& d = *w.DataSource1;
            for (d.First(); !d.Eof(); d.Next()) {
                std::string row;
                for (int i = 0; i < d.FieldCount(); ++i)
                    row += (i ? "|" : "") + d.Fields(i).AsString();
                s.rows.push_back(row);
            }
            for (const char* v : {"KymData", "Godina", "Kod1", "Period", "Spr_Name"})
                s.vars[v] = w.Layout() ? w.Layout()->Variable(v) : "";
            if (w.Layout())
                if (auto pages = w.Layout()->GetReport().Prepared())
                    for (int p = 0; p < pages->PageCount(); ++p)
                        for (const auto& name : items)
                            for (const report::PageItem* it : pages->FindItems(p, name))
                                s.printed.push_back(name + "=" + it->Text);
            shown_.push_back(std::move(s));
            driver_.PressButton("BitBtn1")(f);
        });
    }
    void Ok() { driver_.OnModal("MessageForm", driver_.PressButton("OK")); }
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    common::CatalogLookupImpl lookup_;
    std::vector<Shown> shown_;
};

// 15 owes 120 on 411 and has paid an advance of 50 on 412 in March; April is after the month;
// 16 is settled; 17 owes in currency; the customer with a quote in its code is read by value.
TEST_P(SettlementLetters, LetterRowsPerPartnerAndCurrencyAtTheMonthEnd) {
    Balance("DbSysD.S_AMS_D", "411", "15", "", "DtM3", 120);
    Balance("DbSysA.S_AMS_A", "412", "15", "", "KtM2", 50);
    Balance("DbSysD.S_AMS_D", "412", "15", "", "KtM4", 999);
    Balance("DbSysD.S_AMS_D", "411", "16", "", "DtNach", 30);
    Balance("DbSysA.S_AMS_A", "411", "16", "", "KtM1", 30);
    Balance("DbSysD.S_AMK_D", "4112", "17", "2", "DtM1", 100);
    Balance("DbSysD.S_AMS_D", "4112", "17", "2", "DtM1", 195.58);
    Balance("DbSysD.S_AMS_D", "411", "1'5", "", "DtM1", 10);
    const auto row = [](data::MemTable& t, const char* f) { return t.FieldByName(f).AsFloat(); };

    auto all = ReadBalanceLetterRows(2012, 3, "");
    ASSERT_TRUE(all);
    Texts keys;
    for (all->First(); !all->Eof(); all->Next())
        keys.push_back(all->FieldByName("Kod").AsString() + "/" +
                       all->FieldByName("Val").AsString());
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (Texts{"1'5/1", "15/1", "17/2"}));

    auto one = ReadBalanceLetterRows(2012, 3, "15");
    ASSERT_TRUE(one);
    ASSERT_EQ(one->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(row(*one, "KDt"), 120);
    EXPECT_DOUBLE_EQ(row(*one, "AKDt"), 50);
    EXPECT_DOUBLE_EQ(row(*one, "KKt"), 0);
    EXPECT_EQ(one->FieldByName("ImeKlient").AsString(), "Бета ООД");

    auto quoted = ReadBalanceLetterRows(2012, 3, "1'5");
    ASSERT_TRUE(quoted);
    ASSERT_EQ(quoted->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(row(*quoted, "KDt"), 10);
    auto injected = ReadBalanceLetterRows(2012, 3, "15' OR '1'='1");
    ASSERT_TRUE(injected);
    EXPECT_EQ(injected->RecordCount(), 0);

    auto currency = ReadBalanceLetterRows(2012, 1, "17");
    ASSERT_TRUE(currency);
    ASSERT_EQ(currency->RecordCount(), 1);
    EXPECT_DOUBLE_EQ(row(*currency, "KDt"), 100);
    EXPECT_DOUBLE_EQ(row(*currency, "SDt"), 195.58);
    // January alone: 15 had nothing yet.
    auto january = ReadBalanceLetterRows(2012, 1, "15");
    ASSERT_TRUE(january);
    EXPECT_EQ(january->RecordCount(), 0);
}

// From the steps: one letter of 15 at 31.03 under the server's template with its variables; a
// month without balances says "Липсват данни ".
TEST_P(SettlementLetters, LetterFromTheStepsAndNoData) {
    Balance("DbSysD.S_AMS_D", "411", "15", "", "DtM3", 120);
    Balance("DbSysA.S_AMS_A", "412", "15", "", "KtM2", 50);
    const auto ok = driver_.PressButton("BitBtn1");
    Texts summary;
    driver_.OnModal("TFormGod", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2012");
        driver_.PressButton("OkBtn")(f);
    });
    driver_.OnModal("TFormMes", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("MesCB"), "3");
        driver_.PressButton("OkBtn")(f);
    });
    driver_.OnModal("TUniABoxForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Edit1"), "15");
        driver_.PressButton("OkBtn")(f);
    });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(summary);
        ok(f);
    });
    CatchTemplate({"ToPartner", "KDt", "AKDt"});
    ReportCustomerSupplierBalances("Потвърдително писмо за салда на клиенти и доставчици");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(summary, (Texts{"Година=2012", "Месец=3", "Клиент=15"}));
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    Ok();
    EXPECT_FALSE(PreviewBalanceLetters(2012, 3, "16"));
    EXPECT_EQ(driver_.LastMessage(), "Липсват данни ");
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].rows.size(), 1u);
    EXPECT_EQ(shown_[0].vars["KymData"], "31.03.2012");
    EXPECT_EQ(shown_[0].vars["Godina"], "2012");
    EXPECT_EQ(shown_[0].vars["Spr_Name"], "Потвърдително писмо");
    EXPECT_EQ(shown_[0].printed, (Texts{"ToPartner=До: 15 Бета ООД", "KDt=120.00", "AKDt=50.00"}));
}

// 15: an opening of 100, a sale of 50, a credit note of 10 and payments of 60 in March; a
// reversed line and a line of another month do not count.
TEST_P(SettlementLetters, ReceivablesNotOffsetPerCustomer) {
    Exec("INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (4, '411:1,2')");
    Balance("DbSysA.S_AMS_A", "411", "15", "", "DtNach", 70);
    Line(1, "15", "2012-02-10", 7011, 30, 0);    // before the period: into the opening
    Line(2, "15", "2012-03-05", 7011, 50, 0);    // sale
    Line(3, "15", "2012-03-06", 789, -10, 0);    // credit note
    Line(4, "15", "2012-03-07", 7073, 0, 55);    // payment
    Line(5, "15", "2012-03-08", 7011, -5, 0);    // a negative debit of another kind: paid
    Line(6, "15", "2012-03-09", 7011, 0, 40, 1); // reversed
    Line(7, "16", "2012-04-02", 7011, 80, 0);    // after the period
    const auto from = core::EncodeDate(2012, 3, 1), to = core::EncodeDate(2012, 3, 31);
    auto rows = ReadUncompensatedReceivables(from, to);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(rows->FieldByName("IDKl").AsString(), "15");
    EXPECT_DOUBLE_EQ(rows->FieldByName("NS").AsFloat(), 100);
    EXPECT_DOUBLE_EQ(rows->FieldByName("Prod").AsFloat(), 50);
    EXPECT_DOUBLE_EQ(rows->FieldByName("Kredit").AsFloat(), -10);
    EXPECT_DOUBLE_EQ(rows->FieldByName("Plateno").AsFloat(), 50);

    // A period of the year before: nothing.
    Ok();
    EXPECT_FALSE(PreviewUncompensatedReceivables(core::EncodeDate(2011, 3, 1),
                                                 core::EncodeDate(2011, 3, 31)));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");

    CatchTemplate({"IDKl", "NS", "Prod", "Kredit", "Plateno", "PeriodText"});
    const bool shown = PreviewUncompensatedReceivables(from, to);
    ASSERT_TRUE(shown) << driver_.LastMessage();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].vars["Period"], "От дата 01.03.2012 до дата 31.03.2012");
    EXPECT_EQ(shown_[0].printed,
              (Texts{"IDKl=15", "NS=100.00", "Prod=50.00", "Kredit=-10.00", "Plateno=50.00",
                     "PeriodText=От дата 01.03.2012 до дата 31.03.2012"}));
}

PELVA_BOTH_MODES(SettlementLetters);

} // namespace settlement_letters_test
} // namespace trade
