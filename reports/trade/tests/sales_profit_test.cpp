// The profit and sales reports on both roads: the profit by cut levels in the user's order with
// the levels' names, the item profitability by code prefix, the profit by customer of a period
// and the sales per day with their averages; the refusals of their bad input.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/report/PreparedPages.h"
#include "platform/ui/Keys.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TPreviewFR_form.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reporting/tests/ReportInfoLines.h"
#include "reports/trade/sales/SalesProfitReports.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/StoredDocumentRows.h"

namespace trade {
namespace sales_profit_test {

using Texts = std::vector<std::string>;

// The user's order must survive parsing ("An3", "An1" gives 3, 1), letter case does not matter,
// and trailing empty places are ignored.
TEST(CutLevels, ParsedInOrderAndRefusedWhenMalformed) {
    EXPECT_EQ(ParseCutLevels({"An3", "An1", "", "", ""}), (std::vector<int>{3, 1}));
    EXPECT_EQ(ParseCutLevels({"an1", "AN2", "An3", "An4", "An5"}),
              (std::vector<int>{1, 2, 3, 4, 5}));
    // An empty place may not be followed by a level: in the second case An2 is refused because of
    // the gap before it. The fourth case shows that one place holds one level, not a list of them.
    const struct {
        std::vector<std::string> levels;
        const char* message;
    } refused[] = {
        {{"", "", "", "", ""}, "Не е зададено нито едно аналитично ниво."},
        {{"An1", "", "An2", "", ""}, "Невалидно аналитично ниво \"An2\""},
        {{"An6", "", "", "", ""}, "Невалидно аналитично ниво \"An6\""},
        {{"An1, An2", "", "", "", ""}, "Невалидно аналитично ниво \"An1, An2\""},
        {{"An2", "An2", "", "", ""}, "Аналитичното ниво \"An2\" е зададено два пъти."},
    };
    for (const auto& c : refused) {
        // The message itself is compared, which EXPECT_THROW could not do. ADD_FAILURE records a
        // case that was accepted by mistake and lets the remaining cases run.
        try {
            ParseCutLevels(c.levels);
            ADD_FAILURE() << c.message;
        } catch (const core::Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    EXPECT_EQ(CutLevelText(1), "I НИВО");
    EXPECT_EQ(CutLevelText(5), "V НИВО");
    // Levels count from 1; 0 gives an empty text and no error.
    EXPECT_EQ(CutLevelText(0), "");
    EXPECT_DOUBLE_EQ(AveragePerDay(620, 31), 20);
    // Zero days give 0 in place of a division by zero.
    EXPECT_DOUBLE_EQ(AveragePerDay(620, 0), 0);
}

// Fixture shared by the tests of four reports. Post writes ledger lines and CatchPreview or
// CatchTemplate scripts the preview before a report runs; the tests then compare what the handler
// kept. The two catchers belong to different preview forms, so a test has to use the one its
// report opens.
class SalesProfit : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.QuantityMask = "0.00";
        s.AmountMask = "0.00";
        s.FirmData["f_text"] = "Фирма ООД";
        common::SetCatalogLookup(&lookup_);
        // Article codes with a point, such as A.1 or 12.1, are lots of the articles inserted here
        // and have no row of their own. Account 702 gets article, warehouse and customer as its
        // levels 1, 2 and 3; the cut dialogue's titles, such as "АН3-Контрагент", come from this.
        Exec("INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text, Addr) VALUES "
             "('15', 'Клиент Петнадесет', 'София'), ('16', 'Клиент Шестнадесет', 'Варна');"
             "INSERT OR REPLACE INTO DBKart.Mrka (Id, Text_Text, TextS_Text) VALUES ('1', 'брой',"
             " 'бр.');"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, FirstMr, Gr, GrCh) VALUES "
             "('12', 'Стока 12', '1', '5', '1'), ('123', 'Стока 123', '1', '5', '2'),"
             " ('A', 'Стока А', '1', '6', '1');"
             "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Склад Едно'),"
             " ('2', 'Склад Две');"
             "UPDATE DBPelva.MS SET MS_Levels = 3, MS_L1 = 'MAT', MS_L2 = 'SKL', MS_L3 = 'KL'"
             " WHERE Ms_id = '702'");
    }
    void TearDown() override {
        // The global lookup points at lookup_, so it is cleared before the fixture goes away.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // A ledger line with its amounts and quantities defaulted to zero, so a test writes just the
    // leading values it needs. Reaching Archive means writing the four numbers before it.
    struct Line {
        const char* Account;
        const char* An1;
        const char* An2;
        const char* An3;
        const char* Date;
        double SumDt = 0, SumKt = 0, KolDt = 0, KolKt = 0;
        bool Archive = false;
    };
    // Inserts each line into the current or the archive ledger. The values are joined into the
    // statement unescaped, so texts with an apostrophe cannot be used here.
    void Post(const std::vector<Line>& lines) {
        for (const Line& l : lines) {
            // The counter goes on across calls and serves as No, SAR1 and SAR2, so no two lines of
            // a test share a document number.
            const std::string n = std::to_string(++lineNo_), d = l.Date;
            // Year and month are cut from Date by position and must agree with DataSch, which
            // receives the whole date; "2026-03-05" gives 2026 and 03.
            Exec(std::string("INSERT INTO ") + (l.Archive ? "DbSysA.S_MST_A" : "DbSysD.S_MST_D") +
                 " (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, DataSch, SAR1, SAR2, SARN,"
                 " NStat, SumDt, SumKt, KolDt, KolKt, BelK) VALUES ('" +
                 l.Account + "', '" + l.An1 + "', '" + l.An2 + "', '" + l.An3 + "', " +
                 d.substr(0, 4) + ", " + d.substr(5, 2) + ", " + n + ", 789, '" + d + "', " + n +
                 ", " + n + ", 1, 1, " + std::to_string(l.SumDt) + ", " + std::to_string(l.SumKt) +
                 ", " + std::to_string(l.KolDt) + ", " + std::to_string(l.KolKt) + ", 0)");
        }
    }
    void CatchPreview() {
        // Dropping the earlier pages first means that a report which opens no preview cannot pass
        // on the pages of the one before it.
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
    }
    Texts Rows(const std::vector<std::string>& names) const {
        return testkit::PrintedRows(pages_, names);
    }
    // What was read from a template preview: its data rows, the variables of its layout and the
    // printed items as "name=text".
    struct Template {
        Texts rows;
        std::map<std::string, std::string> vars;
        Texts printed;
    };
    // Scripts the template preview: reads its data, layout variables and printed items while the
    // form is open, then closes it. fields and items are captured by copy because the handler runs
    // after this call has returned.
    void CatchTemplate(const Texts& fields, const Texts& items) {
        driver_.OnModal("PreviewFR_form", [this, fields, items](ui::Form& f) {
            // A cast to a reference throws if the form is of another type, so a wrong preview
            // fails here and is not read as an empty one.
            auto& w = dynamic_cast<reporting::TPreviewFR_form&>(f);
            Template t;
            data::DataSet& d = *w.DataSource1;
            for (d.First(); !d.Eof(); d.Next()) {
                std::string row;
                for (const auto& name : fields)
                    row += (row.empty() ? "" : "|") + d.FieldByName(name).AsString();
                t.rows.push_back(row);
            }
            // A preview without a layout gives empty texts, so the tests can look up a name in
            // either case.
            for (const char* v : {"Period", "Nivo", "RNivo1", "RNivo2", "RAn1", "RAn2", "RAn3"})
                t.vars[v] = w.Layout() ? w.Layout()->Variable(v) : "";
            // The printed items are gathered page by page, and within a page in the order of
            // items. Without a layout or prepared pages the list stays empty.
            if (w.Layout())
                if (auto pages = w.Layout()->GetReport().Prepared())
                    for (int p = 0; p < pages->PageCount(); ++p)
                        for (const auto& name : items)
                            for (const report::PageItem* it : pages->FindItems(p, name))
                                t.printed.push_back(name + "=" + it->Text);
            // The result is replaced as a whole, so nothing of an earlier preview remains in it.
            template_ = std::move(t);
            // PressButton returns a handler; calling it with f presses the button at once and
            // closes the preview, which lets the report go on.
            driver_.PressButton("BitBtn1")(f);
        });
    }
    static core::DateTime Day(int month, int day) { return core::EncodeDate(2026, month, day); }

    // Must outlive the global pointer set in SetUp; TearDown clears that before members are
    // destroyed.
    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
    Template template_;
    // gtest builds a new fixture for each test, so numbering starts from 1 in every test.
    int lineNo_ = 0;
};

// 811 for 702 cut by An3 then An1, from its steps: the summary names level 3 and then level 1,
// and the rows are per customer and article with their names, cost, sales and profit.
TEST_P(SalesProfit, ProfitByCutLevelsInTheUsersOrder) {
    // The sale of A.1 is in the current ledger and its cost in the archive, so its row is right
    // only if both are added. The February line and the one of account 703 must leave no trace in
    // the sums.
    Post({{"702", "A.1", "1", "15", "2026-03-05", 0, 100, 0, 2},
          {"702", "A.1", "1", "15", "2026-03-05", 60, 0, 0, 0, true},
          {"702", "A.2", "1", "15", "2026-03-06", 10, 30, 0, 1},
          {"702", "12", "1", "16", "2026-03-07", 5, 8, 0, 1},
          {"702", "12", "1", "16", "2026-02-07", 50, 80, 0, 1},
          {"703", "12", "1", "16", "2026-03-07", 1, 2, 0, 0}});
    const auto ok = driver_.PressButton("BitBtn1");
    // The handlers hold this variable by reference. That works because they run inside
    // ReportSalesProfitByItems, before the test function ends.
    Texts summary;
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2026");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
        ok(f);
    });
    driver_.OnModal("TFormAccount", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Sm"), "702");
        driver_.PressKey(f, ui::VK_RETURN);
        ok(f);
    });
    driver_.OnModal("TRazrezInfoForm", [&](ui::Form& f) {
        auto& src = *f.FindControl("SrcList");
        // The third item is taken before the first, so the second index stays right even if an
        // included item leaves the source list.
        driver_.Select(src, 2); // АН3
        driver_.Click(*f.FindControl("IncludeBtn"));
        driver_.Select(src, 0); // АН1
        driver_.Click(*f.FindControl("IncludeBtn"));
        ok(f);
    });
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        // The summary is read before OK, while the window that shows it is still open.
        reporting::infotest::AddReportInfoLines(summary);
        ok(f);
    });
    CatchTemplate({"Kod", "Ime", "NAn3", "NAn1", "SumDt", "SumKt", "Pechalba"},
                  {"Kod", "Pechalba", "PeriodText", "LevelText"});
    ReportSalesProfitByItems();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(summary,
              (Texts{"Период=01.03.2026 - 31.03.2026", "Сметка=702", "Разрез ниво 1=АН3-Контрагент",
                     "Разрез ниво 2=АН1-Материал / стока"}));
    // Kod and Ime join the codes and names of the chosen levels. The catalogue has no article
    // under the full code A.1 or A.2, so the second half of their name is empty, while 12 finds
    // "Стока 12". Profit is SumKt minus SumDt: 100 - 60 = 40.
    EXPECT_EQ(template_.rows,
              (Texts{"15 / A.1|Клиент Петнадесет / |Контрагент|Материал / стока|60|100|40",
                     "15 / A.2|Клиент Петнадесет / |Контрагент|Материал / стока|10|30|20",
                     "16 / 12|Клиент Шестнадесет / Стока 12|Контрагент|Материал / стока|5|8|3"}));
    // Nivo states how many levels were chosen, not which ones.
    EXPECT_EQ(template_.vars["Nivo"], "II НИВО");
    // RNivo names the levels that come before the last one: with An3 and An1 it holds just An3,
    // and with a single level, further down, it is empty. RAn lists the chosen levels in order,
    // the last one included.
    EXPECT_EQ(template_.vars["RNivo1"], "An3");
    EXPECT_EQ(template_.vars["RNivo2"], "");
    EXPECT_EQ(template_.vars["RAn2"], "An1");
    EXPECT_EQ(template_.vars["Period"], "От дата 01.03.2026 до дата 31.03.2026");
    EXPECT_NE(std::find(template_.printed.begin(), template_.printed.end(), "LevelText=II НИВО"),
              template_.printed.end());

    // Lots merged on the article level; one level only.
    SalesProfitQuery q;
    q.From = Day(3, 1);
    q.To = Day(3, 31);
    q.Account = "702";
    q.Levels = {1};
    q.Lots = false;
    CatchTemplate({"Kod", "SumDt", "SumKt", "Pechalba"}, {});
    // The function is called directly, without the dialogues; the catcher set above takes its one
    // preview.
    ASSERT_TRUE(PreviewSalesProfitByItems(q)) << driver_.LastMessage();
    // A.1 and A.2 become A: cost 60 + 10 = 70, sales 100 + 30 = 130, profit 60. Customers are no
    // longer told apart, because level 3 is not in the cut.
    EXPECT_EQ(template_.rows, (Texts{"12|5|8|3", "A|70|130|60"}));
    EXPECT_EQ(template_.vars["Nivo"], "I НИВО");
    EXPECT_EQ(template_.vars["RNivo1"], "");
}

// With lots kept apart by setting: Back from the confirmation to the cut sends only the levels
// chosen last, and "Без партиди" merges the lots of the article level.
TEST_P(SalesProfit, ProfitLevelsChosenAgainAndLotsMerged) {
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(1, 380, 3712, 14, '1')");
    // The settings table is opened again so that the row written just above is seen; without it
    // the report could go on with the earlier settings.
    common::ReopenNastrTable();
    Post({{"702", "A.1", "1", "15", "2026-03-05", 6, 10},
          {"702", "A.2", "1", "16", "2026-03-06", 1, 3}});
    const auto ok = driver_.PressButton("BitBtn1");
    Texts summary;
    // Collects the choice that the lots dialogue offers each time it opens, before the test
    // changes it.
    std::vector<int> presets;
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2026");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
        ok(f);
    });
    driver_.OnModal("TFormAccount", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Sm"), "702");
        driver_.PressKey(f, ui::VK_RETURN);
        ok(f);
    });
    // Queues one visit to the cut dialogue that includes the given items in turn. items is copied
    // into the handler, since the parameter is gone when the dialogue opens; ok can be held by
    // reference because it lives as long as the test.
    const auto cut = [&](std::vector<int> items) {
        driver_.OnModal("TRazrezInfoForm", [&, items](ui::Form& f) {
            for (const int i : items) {
                driver_.Select(*f.FindControl("SrcList"), i);
                driver_.Click(*f.FindControl("IncludeBtn"));
            }
            ok(f);
        });
    };
    // Queues one visit to the lots dialogue. The offered item has to be read before Select, which
    // overwrites it.
    const auto lots = [&](int item) {
        driver_.OnModal("TWidDnevnikForm", [&, item](ui::Form& f) {
            auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
            presets.push_back(r.Group.ItemIndex());
            driver_.Select(r.Group, item);
            ok(f);
        });
    };
    // The script follows the path of the user: two levels, item 1 for the lots, Back from the
    // summary, then one level, item 0 and the summary again. Dialogues of the same name take their
    // answers in this order.
    cut({2, 0});
    lots(1);
    // Back leads to the cut and passes over the lots dialogue, so the next answer queued is one
    // for the cut.
    driver_.OnModal("TFormSprCr", driver_.PressButton("BackBtn"));
    cut({0});
    lots(0);
    driver_.OnModal("TFormSprCr", [&](ui::Form& f) {
        reporting::infotest::AddReportInfoLines(summary);
        ok(f);
    });
    CatchTemplate({"Kod", "SumDt", "SumKt"}, {});
    ReportSalesProfitByItems();
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // The first visit offers item 0; the second offers 1, the choice made before going back.
    EXPECT_EQ(presets, (std::vector<int>{0, 1}));
    // The summary holds one cut level: the second level of the first attempt must be gone from it
    // as well as from the query.
    EXPECT_EQ(summary, (Texts{"Период=01.03.2026 - 31.03.2026", "Сметка=702",
                              "Разрез ниво 1=АН1-Материал / стока", "Партиди=Без партиди"}));
    // The two lots were sold to different customers but join into one row: 6 + 1 = 7 and 10 + 3 =
    // 13. Had level 3 stayed from the first attempt, there would be two rows.
    EXPECT_EQ(template_.rows, (Texts{"A|7|13"}));
    EXPECT_EQ(template_.vars["RAn2"], "");
}

// The server takes no part of a query: the old texts are refused whatever they hold.
TEST_P(SalesProfit, TheServerRefusesQueryTexts) {
    // Output arguments that the call requires; the tests look at the error alone and never at
    // these.
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    // A valid level An1 is passed along with the query texts, so the refusal can come only from
    // the texts and not from a missing level.
    try {
        common::ConnectedServer().Spravka_Pe4alba_Izdeliq(
            "01.03.2026", "31.03.2026", " ,An1 ,Cast('' as char(50)) as NAn1", " ,An1", "Smetka",
            "Smetka", "702", "An1", "", "", "", "", true, stream, size, idx);
        ADD_FAILURE() << "accepted";
    } catch (const core::Error& e) {
        // A part of the message is searched for, so text added around it on the way from the
        // server does not matter.
        EXPECT_NE(std::string(e.what()).find("не приема части от заявка"), std::string::npos)
            << e.what();
    }
    // With the text arguments empty the call gets past the first refusal and meets the next one:
    // no cut level was given.
    try {
        common::ConnectedServer().Spravka_Pe4alba_Izdeliq("01.03.2026", "31.03.2026", "", "", "",
                                                          "", "702", "", "", "", "", "", true,
                                                          stream, size, idx);
        ADD_FAILURE() << "accepted";
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Не е зададено нито едно аналитично ниво."),
                  std::string::npos)
            << e.what();
    }
}

// No level chosen: the message and the step again; an empty period: "Няма  данни".
TEST_P(SalesProfit, ProfitWithoutLevelsOrRowsBuildsNothing) {
    // Nothing has been posted in this test, so a complete and valid query finds no rows; the
    // function must then warn, return false and open no preview.
    SalesProfitQuery q;
    q.From = Day(3, 1);
    q.To = Day(3, 31);
    q.Account = "702";
    q.Levels = {2};
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(PreviewSalesProfitByItems(q));
    EXPECT_EQ(driver_.LastMessage(), "Няма  данни");
}

// 3891 for "12": 12.1 received 10 (and 7 before the period) and issued 4, 123 received 5 and
// issued 5 over both arrays; 13 and another warehouse stay out.
TEST_P(SalesProfit, ItemProfitabilityByPrefix) {
    // The query names no account; the lines below are posted to 304, the value of this setting,
    // which therefore has to be stored and reopened before the report runs.
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(6, 30, 311, 611, '304')");
    common::ReopenNastrTable();
    // In account 304 the warehouse is An1 and the article An2, the other way round from 702. KolDt
    // is the received quantity and KolKt the issued one.
    Post({{"304", "1", "12.1", "", "2026-03-02", 0, 0, 10, 0, true},
          {"304", "1", "12.1", "", "2026-02-02", 0, 0, 7, 0},
          {"304", "1", "12.1", "", "2026-03-09", 0, 0, 0, 4},
          {"304", "1", "123", "", "2026-03-03", 0, 0, 3, 0, true},
          {"304", "1", "123", "", "2026-03-04", 0, 0, 2, 0},
          {"304", "1", "123", "", "2026-03-05", 0, 0, 0, 2, true},
          {"304", "1", "123", "", "2026-04-05", 0, 0, 0, 3},
          {"304", "1", "12.5", "", "2026-03-05", 0, 0, 5, 0},
          {"304", "1", "13", "", "2026-03-05", 0, 0, 5, 5},
          {"304", "2", "12.1", "", "2026-03-05", 0, 0, 9, 9}});
    ItemProfitQuery q;
    q.Item = "12";
    q.Warehouse = "1";
    q.From = Day(3, 1);
    q.To = Day(3, 31);
    q.NoLots = false;
    CatchPreview();
    ASSERT_TRUE(BuildItemProfitability(q));
    // The last column is issued over received: 4 / 10 = 40.00. For 123 the 3 pieces issued on 5
    // April count although the period ends in March: 2 + 3 = 5 issued of 5 received. Receipts
    // before the period do not count, so 12.1 shows 10 and not 17. The lot 12.5 with nothing
    // issued gives 0.00.
    EXPECT_EQ(Rows({"ColText1", "ColText2", "ColText4", "ColText5", "ColText6"}),
              (Texts{"12.1|Стока 12|10.00|4.00|40.00", "12.5|Стока 12|5.00|0.00|0.00",
                     "123|Стока 123|5.00|5.00|100.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "GroupCode"), (Texts{"12", "123"}));
    // A group's percentage is worked out from its sums, 4 / (10 + 5) = 26.67, and is not the mean
    // of its lots' 40.00 and 0.00.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "GroupSum6"), (Texts{"26.67", "100.00"}));
    // The total adds what the listed lots received: 10 + 5 + 5 = 20.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TotalSum4"), (Texts{"20.00"}));
    // Per article: "12" sums its lots.
    q.NoLots = true;
    CatchPreview();
    ASSERT_TRUE(BuildItemProfitability(q));
    EXPECT_EQ(Rows({"ColText1", "ColText4", "ColText5", "ColText6"}),
              (Texts{"12|15.00|4.00|26.67", "123|5.00|5.00|100.00"}));
    // With one row per article the groups would repeat the rows, and none are printed.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "GroupCode"), Texts{});
    // A prefix with a wildcard of LIKE matches only itself.
    q.Item = "1_";
    CatchPreview();
    ASSERT_TRUE(BuildItemProfitability(q));
    // In LIKE the underscore stands for any one character, so "1_" would find 12 and 13. Taken as
    // it is written it finds nothing, and the report still opens with no rows, unlike the profit
    // by levels, which warns.
    EXPECT_EQ(Rows({"ColText1"}), Texts{});
}

// An empty prefix is asked again with its message.
TEST_P(SalesProfit, ItemProfitabilityAsksForAPrefix) {
    const auto ok = driver_.PressButton("BitBtn1");
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2026");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
        ok(f);
    });
    driver_.OnModal("TSkladForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "1");
        ok(f);
    });
    // OK with the prefix left empty brings the message and then the same dialogue again, so two
    // more answers are queued after this one.
    driver_.OnModal("TMaterialForm", ok);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    // BitBtn2 goes back one step: from the article to the warehouse, and from there out of the
    // report. No preview is scripted, since none may open.
    driver_.OnModal("TMaterialForm", driver_.PressButton("BitBtn2"));
    driver_.OnModal("TSkladForm", driver_.PressButton("BitBtn2"));
    ReportItemProfitability("3891. Рентабилност");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // The count is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages().front().Text, "Въведете начало на кода!");
}

// 812 for March: customer 15 sold 100.00 at a cost of 60.00; February's sales stay out, and a
// line without a customer too.
TEST_P(SalesProfit, ProfitByCustomerOfThePeriod) {
    // Account 7021 is counted with 702, as an account below it. The line of 411 has customer 15
    // too, but its 100 must not enter his cost; sales accounts alone make up the profit.
    Post({{"702", "A", "1", "15", "2026-03-05", 0, 100},
          {"702", "A", "1", "15", "2026-03-05", 60, 0, 0, 0, true},
          {"702", "A", "1", "15", "2026-02-05", 10, 500},
          {"7021", "A", "1", "16", "2026-03-05", 1, 3},
          {"702", "A", "1", "", "2026-03-05", 0, 40},
          {"411", "15", "", "15", "2026-03-05", 100, 0}});
    CatchPreview();
    ASSERT_TRUE(PrintCustomerProfit(Day(3, 1), Day(3, 31), "", false, "812. Печалба по клиенти"));
    // The columns are cost, sales and profit. Customer 15 has his sale in the current ledger and
    // his cost in the archive, and both land in one row.
    EXPECT_EQ(Rows({"NDost", "CuName", "Addr", "SCena", "QRExpr2", "QRExpr4"}),
              (Texts{"15|Клиент Петнадесет|София|60.00|100.00|40.00",
                     "16|Клиент Шестнадесет|Варна|1.00|3.00|2.00"}));
    // 40.00 of customer 15 and 2.00 of customer 16; the 40 sold without a customer would have made
    // it 82.00.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TotalSum3"), Texts{"42.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "OstatukCap"), Texts{"Печалба"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "MesGodL"),
              Texts{"За периода от 01.03.2026г. до 31.03.2026г."});
    // One customer, by account.
    CatchPreview();
    ASSERT_TRUE(PrintCustomerProfit(Day(1, 1), Day(3, 31), "15", true, "812. Печалба по клиенти"));
    // The period now starts in January, so February joins in: cost 60 + 10 = 70, sales 100 + 500 =
    // 600, profit 530.
    EXPECT_EQ(Rows({"NDost", "SCena", "QRExpr2", "QRExpr4"}), (Texts{"15|70.00|600.00|530.00"}));
    // A single account heading: customer 15 has nothing in 7021, so that account gets no group.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "CgExpr"),
              Texts{"Сметка:702 - Приходи от продажби на стоки"});
}

// 812 through its steps: the period, the customer and the kind "По сметки" (the first kind
// preset); the summary rows of the steps.
TEST_P(SalesProfit, ProfitByCustomerThroughItsSteps) {
    Post({{"702", "A", "1", "15", "2026-03-05", 60, 100},
          {"702", "A", "1", "16", "2026-03-05", 1, 3}});
    const auto ok = driver_.PressButton("BitBtn1");
    Texts summary;
    // Starts at a value no item has, so the later check for 0 also proves that the dialogue was
    // opened and read.
    int preset = -1;
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2026");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
        ok(f);
    });
    driver_.OnModal("TNDostForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "15");
        ok(f);
    });
    driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        auto& r = dynamic_cast<reporting::RadioChoiceForm&>(f);
        preset = r.Group.ItemIndex();
        // This report shows its summary beside the last question, so the lines are read there; the
        // kind is not yet chosen and is missing from them.
        reporting::infotest::AddReportInfoLines(summary);
        driver_.Select(r.Group, 1);
        ok(f);
    });
    CatchPreview();
    ReportProfitByCustomer("812. Печалба по клиенти");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(preset, 0);
    EXPECT_EQ(summary, (Texts{"От=01.03.2026", "До=31.03.2026", "За клиент=15"}));
    // Customer 16 has sales in the same period and stays out, so the customer given in the
    // dialogue did reach the query.
    EXPECT_EQ(Rows({"NDost", "SCena", "QRExpr2", "QRExpr4"}), (Texts{"15|60.00|100.00|40.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "PathL"), Texts{"(3-313)812. Печалба по клиенти"});
}

// 327 through its steps: the period, the group and its subgroup, the warehouse, the average over
// calendar days (preset) and the text kind.
TEST_P(SalesProfit, AverageDailySalesThroughItsSteps) {
    Exec("INSERT OR REPLACE INTO DBKart.MatGr (Id, Text_Text) VALUES ('5', 'Група пет');"
         "INSERT OR REPLACE INTO DBKart.MatGrCh (Id, Id1, Text_Text) VALUES ('5', '1', 'Едно')");
    // Goods values are placed by position: 0 is the warehouse, 1 the article, 5 the quantity and 8
    // the amount. The rest stay empty.
    std::vector<std::string> v(10);
    v[0] = "1";
    v[1] = "12";
    v[5] = "3";
    v[8] = "62";
    // The sale falls inside the period and its article 12 belongs to group 5, subgroup 1, and is
    // sold from warehouse 1, as the dialogues below ask.
    testkit::AddStoredDocument(Server().OpenFirm()->Db(), 789, 2026, 3, 1, 1, "2026-03-02",
                               {{20, {"x"}}, {22, v}});
    const auto ok = driver_.PressButton("BitBtn1");
    Texts summary;
    std::vector<int> presets;
    driver_.OnModal("TFormPeriodi", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("Start"), "01.03.2026");
        driver_.SetText(*f.FindControl("Fin"), "31.03.2026");
        ok(f);
    });
    driver_.OnModal("TFGrupa1", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "5");
        ok(f);
    });
    driver_.OnModal("TFGrupa2", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NIzpE"), "1");
        ok(f);
    });
    driver_.OnModal("TSkladForm", [&](ui::Form& f) {
        driver_.SetText(*f.FindControl("NSkladE"), "1");
        ok(f);
    });
    // The two questions use the same dialogue, so one handler is queued twice; it accepts the
    // offered item both times.
    for (int i = 0; i < 2; ++i)
        driver_.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
            presets.push_back(dynamic_cast<reporting::RadioChoiceForm&>(f).Group.ItemIndex());
            // The summary is read on the first of the two visits only, as a second reading would
            // append its lines again.
            if (presets.size() == 1)
                reporting::infotest::AddReportInfoLines(summary);
            ok(f);
        });
    CatchPreview();
    ReportAverageDailySales("327. Средни дневни продажби");
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    EXPECT_EQ(presets, (std::vector<int>{0, 0}));
    EXPECT_EQ(summary, (Texts{"Период=01.03.2026 - 31.03.2026", "Група м-ли/стоки=5",
                              "Подгрупа м-ли/стоки=1"}));
    // 62.00 over the 31 calendar days of March; over the one day with a sale it would be 62.00.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SrObr"), Texts{"2.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SklCap"), Texts{"Склад № 1 - Склад Едно"});
}

// 327: sales on 20 days of March totalling 620.00: 20.00 a day over the 31 calendar days, 31.00
// over the days with sales; a document in currency counts at its rate, its VAT too.
TEST_P(SalesProfit, AverageDailySales) {
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(1, 313, 3139, 1, '789')");
    // Builds the values of one goods row by position. The vector needs 36 places because the last
    // one written is at index 35.
    const auto goods = [](const char* skl, const char* mat, const char* kol, const char* suma,
                          const char* dds) {
        std::vector<std::string> v(36);
        v[0] = skl;
        v[1] = mat;
        v[5] = kol;
        v[8] = suma;
        v[9] = dds;
        v[35] = "1";
        return v;
    };
    // The day number also serves as the document's two keys, so the 20 documents stay distinct.
    // Each sells 2 pieces for 31, which makes 40 pieces and 620.00 in all.
    for (int day = 1; day <= 20; ++day) {
        auto firm = Server().OpenFirm();
        // Days below 10 get a leading zero, as the date text must be yyyy-mm-dd.
        const std::string d = (day < 10 ? "2026-03-0" : "2026-03-") + std::to_string(day);
        testkit::AddStoredDocument(firm->Db(), 789, 2026, 3, day, day, d,
                                   {{20, {"x"}}, {22, goods("1", "12", "2", "31", "0")}});
    }
    DailySalesQuery q;
    q.From = Day(3, 1);
    q.To = Day(3, 31);
    CatchPreview();
    // The second argument picks the divisor: false takes the calendar days, 620 / 31 = 20.00.
    ASSERT_TRUE(PrintAverageDailySales(q, false, "327. Обороти"));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SrObr"), Texts{"20.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "DaysLabel"), Texts{"Брой дни:31"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "Sum3"), Texts{"620.00"});
    CatchPreview();
    // With true the divisor is the number of days that have sales: 620 / 20 = 31.00, and for the
    // pieces 40 / 20 = 2.00.
    ASSERT_TRUE(PrintAverageDailySales(q, true, "327. Обороти"));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SrObr"), Texts{"31.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "AvProd"),
              Texts{"Среден брой продадени изделия на ден:2.00"});

    // A document in currency at rate 2: its amount, VAT and discount converted; the group and
    // subgroup (GrCh) and the warehouse narrow the rows.
    {
        // The block ends the life of firm before the report runs, as each turn of the loop above
        // does.
        auto firm = Server().OpenFirm();
        // Each of the three goods rows tests a filter: 12 is in subgroup 1 and is dropped by the
        // subgroup, the row of 1000 is in warehouse 3 and is dropped by the warehouse, and the row
        // of 10 remains.
        testkit::AddStoredDocument(firm->Db(), 789, 2026, 4, 50, 50, "2026-04-02",
                                   {{20, {"x"}},
                                    {22, goods("2", "123", "1", "10", "2")},
                                    {22, goods("2", "12", "1", "100", "20")},
                                    {22, goods("3", "123", "1", "1000", "200")}});
        // The rate is written after storing, since the row must exist to be updated; the goods
        // amounts stay in the document's currency, and the report has to multiply.
        firm->Db().Execute("UPDATE DbSysD.SYS_VD_D SET VKurs = 2 WHERE SAR1 = 50");
    }
    q.From = Day(4, 1);
    q.To = Day(4, 30);
    q.Group = "5";
    q.Subgroup = "2";
    q.Warehouse = "2";
    CatchPreview();
    ASSERT_TRUE(PrintAverageDailySales(q, true, "327. Обороти"));
    // At rate 2 the amount 10 becomes 20.00 and the VAT of 2 becomes 4.00, together 24.00; the
    // discount of 1 becomes 2.00. The quantity is not converted.
    EXPECT_EQ(Rows({"ColText1", "ColText2", "ColText3", "ColText4", "ColText5", "ColText6"}),
              (Texts{"02.04.2026|1.00|20.00|4.00|24.00|2.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "SklCap"), Texts{"Склад № 2 - Склад Две"});
}

// Runs each fixture test above in both modes; the CutLevels test is a plain TEST and stays
// outside.
PELVA_BOTH_MODES(SalesProfit);

} // namespace sales_profit_test
} // namespace trade
