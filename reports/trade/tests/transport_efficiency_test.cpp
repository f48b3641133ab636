// The transport efficiency report on both roads: the postings of a setting's own accounts and
// levels (archive and daily lines of one key summed), the by-month result with its executor
// and client values, month totals in number order and the period total, the summary of the
// ticked settings with their comparison, the repeated vehicle, and the steps.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/WorkSession.h"
#include "custom/TTesborSpr1_Frm.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Application.h"
#include "reporting/TCheckBox_Frm.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/transport/TransportEfficiency.h"
#include "testing/FirmModes.h"

namespace trade {
namespace transport_efficiency_test {

using Texts = std::vector<std::string>;

// Fixture for the report's tests. Setting and Line write the settings and postings to the
// database; a test then either builds a result table and reads it with Values and Rows, or queues
// dialog answers, runs the whole report and inspects the window found by Grid.
class TransportEfficiency : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2026;
        s.WorkMonth = 3;
        // Two decimals in each mask fix the text of the grid cells, so a quantity of 15 is
        // expected as "15.00".
        s.AmountMask = "0.00";
        s.QuantityMask = "0.00";
        s.PriceMask = "0.00";
        common::SetCatalogLookup(&lookup_);
        // Revenue account 703T: vehicle on level 1, element 2, client 3, executor 4; expense
        // account 602T: vehicle 1, element 2. 703U/602U keep them on other levels.
        Exec("INSERT INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels, MS_L1, MS_L2, MS_L3, MS_L4) VALUES"
             " ('703T', 'Приходи от превози', 4, 'TRA', 'ELM', 'KLT', 'IZP'),"
             " ('602T', 'Разходи за превози', 2, 'TRA', 'ELM', '0', '0'),"
             " ('703U', 'Приходи от превози 2', 4, 'IZP', 'KLT', 'TRA', 'ELM'),"
             " ('602U', 'Разходи за превози 2', 2, 'ELM', 'TRA', '0', '0');"
             "INSERT INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES"
             " ('TRA', 'CA1234', 'Камион Волво'), ('KLT', 'k1', 'Клиент едно'),"
             " ('KLT', 'k2', 'Клиент две'), ('KLT', 'k3', 'Клиент три'),"
             " ('IZP', 'A', 'Шофьор А'), ('IZP', 'B', 'Шофьор Б')");
    }

    void TearDown() override {
        // The lookup is a member of the fixture, so the global pointer to it is cleared before the
        // fixture is destroyed.
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }

    void Setting(const std::string& id, const std::string& name, const std::string& expense,
                 const std::string& revenue, const std::string& vehicles,
                 const std::string& skip = "", const std::string& executors = "") {
        // The revenue account alone decides all level numbers, so 602T must be paired with 703T
        // and 602U with 703U. For 703U the vehicle is on level 3, element on 4, client on 2 and
        // executor on 1, while its expense account has the vehicle on 2 and the element on 1.
        const bool other = revenue == "703U";
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DBSys.TransportNastr (Id, Text_Text, RSmetka, RTrAn, RDataAn, PrSmetka,"
            " PRTrAn, PRDataAn, PRKlientAn, PRIzpAn, TrFilt, DataFilt, IzpFilt)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {id, name, expense, other ? 2 : 1, other ? 1 : 2, revenue, other ? 3 : 1, other ? 4 : 2,
             other ? 2 : 3, other ? 1 : 4, vehicles, skip, executors});
    }

    // A posting line: the analytics in the order of the account's levels.
    void Line(bool archive, const std::string& account, int month, const Texts& an, double sumDt,
              double sumKt, double kolKt = 0) {
        // The same line can go to either array, which lets a test split one key between them and
        // check that the report adds the parts up.
        const std::string table = archive ? "DbSysA.S_MST_A" : "DbSysD.S_MST_D";
        std::vector<data::Value> v{account};
        // The statement has five analytic places, so shorter lists are padded with empty strings
        // to keep the values in step with the placeholders. Entries after the fifth would be
        // dropped without notice.
        for (int i = 0; i < 5; ++i)
            v.emplace_back(i < static_cast<int>(an.size()) ? an[static_cast<std::size_t>(i)]
                                                           : std::string());
        v.emplace_back(month);
        // Raised before use, so each line of a test gets its own number, starting from 1. The year
        // is not a parameter: it stands as 2026 in the statement, and the tests must collect for
        // that year.
        v.emplace_back(++no_);
        v.emplace_back(sumDt);
        v.emplace_back(sumKt);
        v.emplace_back(kolKt);
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO " + table +
                " (Smetka, An1, An2, An3, An4, An5, Godina, Mesec, \"No\", NED, SAR1, SAR2, SARN,"
                " NStat, SumDt, SumKt, KolKt) VALUES (?, ?, ?, ?, ?, ?, 2026, ?, ?, 1, 1, 1, 1, 0,"
                " ?, ?, ?)",
            v);
    }

    // The value of a result row (by its caption or vehicle) and place.
    static std::map<std::string, double> Values(data::MemTable& t, const std::string& rowText,
                                                int rtp) {
        // Keys read executor/client/measure, and an empty part marks a total: "A/k1/Prih" is one
        // client of A, "A//Prih" all clients of A, and "//Prih" the whole row. No match gives an
        // empty map, so at() on it throws.
        std::map<std::string, double> out;
        for (t.First(); !t.Eof(); t.Next()) {
            if (t.FieldByName("RTP").AsInteger() != rtp)
                continue;
            // A row is known by its code, or by its caption when the code is empty. The name
            // column is tried as well, which is how "Общо за месец Март" finds a row with neither
            // of the two.
            const std::string who = t.FieldByName("ANum").AsString().empty()
                                        ? t.FieldByName("Nstr").AsString()
                                        : t.FieldByName("ANum").AsString();
            if (who != rowText && t.FieldByName("ANText").AsString() != rowText)
                continue;
            // Plain assignment: if several rows match the same text, a later one overwrites equal
            // keys. Read a row this way only when its text and row type single it out.
            out[t.FieldByName("Izp").AsString() + "/" + t.FieldByName("Kl").AsString() + "/" +
                t.FieldByName("Measure").AsString()] = t.FieldByName("Value").AsFloat();
        }
        return out;
    }

    // Row type and month of each shown row, in order.
    static Texts Rows(data::MemTable& t) {
        // The table holds one record per value, so many records share a row number, and a new
        // entry starts only where the number changes. The records must therefore stand grouped by
        // row, and the first number must not be 0. A month total comes out as "1:3::Общо за месец
        // Март".
        Texts out;
        int row = 0;
        for (t.First(); !t.Eof(); t.Next())
            if (t.FieldByName("Row").AsInteger() != row) {
                row = t.FieldByName("Row").AsInteger();
                out.push_back(std::to_string(t.FieldByName("RTP").AsInteger()) + ":" +
                              std::to_string(t.FieldByName("Mnt").AsInteger()) + ":" +
                              t.FieldByName("ANum").AsString() + t.FieldByName("Nstr").AsString() +
                              ":" + t.FieldByName("ANText").AsString());
            }
        return out;
    }

    // Runs the by-month path without dialogs: it reads the settings back from the database,
    // collects the postings of the chosen one and builds the table. Each call collects afresh, so
    // changes made to the postings between two calls show up. An unknown id gives null.
    std::unique_ptr<data::MemTable> ByMonth(const std::string& id, int from, int to) {
        for (const TransportSetting& s : ReadTransportSettings())
            if (s.Id == id) {
                TransportNames names;
                return BuildTransportEfficiencyByMonth(
                    s, CollectTransportPostings(s, 2026, from, to), 2026, names);
            }
        return nullptr;
    }

    // The grid window the report left open, or null.
    static custom::TTesborSpr1_Frm* Grid() {
        // Searches from the last component back to the first. The application keeps the window;
        // the caller gets a plain pointer and must not use it once the window is closed.
        for (int i = ui::App().ComponentCount() - 1; i >= 0; --i)
            if (auto* f = dynamic_cast<custom::TTesborSpr1_Frm*>(ui::App().Components(i)))
                return f;
        return nullptr;
    }
    // Queues the answers in the order the steps ask for them. A null first month queues nothing
    // for that form, as the summary asks only for the last month.
    void YearAndMonths(const char* from, const char* to) {
        driver_.OnModal("TFormGod", [&](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), "2026");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        const auto month = [&](const char* form, const char* m) {
            // The month is captured by value because the handler runs long after this helper has
            // returned; a reference to its parameter would dangle by then.
            driver_.OnModal(form, [&, m](ui::Form& f) {
                driver_.SetText(*f.FindControl("MesCB"), m);
                driver_.Click(*f.FindControl("BitBtn1"));
            });
        };
        if (from != nullptr)
            month("TFormMesFrom", from);
        month("TFormMesTo", to);
    }

    common::CatalogLookupImpl lookup_;
    int no_ = 0;
};

TEST(TransportCodeLists, TrimmedAndBlanksLeftOut) {
    // The four pieces between the commas are " CA1234", " ", "B7" and an empty one; the first is
    // trimmed and the two blanks vanish.
    EXPECT_EQ(TransportCodeList(" CA1234, ,B7 ,"), (Texts{"CA1234", "B7"}));
    EXPECT_TRUE(TransportCodeList("").empty());
}

TEST_P(TransportEfficiency, ByMonthExecutorsClientsAndEffect) {
    // The setting takes one vehicle, leaves no element out and admits only executors A and B.
    Setting("1", "Камиони", "602T", "703T", "CA1234", "", "A,B");
    // March: A serves k1 and k2, B serves k3; 500.00 revenue, 300.00 expense split between
    // the archive and the daily array, which add up to one expense.
    Line(true, "703T", 3, {"CA1234", "E1", "k1", "A"}, 0, 200, 10);
    Line(false, "703T", 3, {"CA1234", "E1", "k2", "A"}, 0, 100, 5);
    Line(true, "703T", 3, {"CA1234", "E1", "k3", "B"}, 0, 200, 3);
    Line(true, "602T", 3, {"CA1234", "E1"}, 100, 0);
    Line(false, "602T", 3, {"CA1234", "E1"}, 200, 0);
    // Outside the setting: another vehicle, an executor not listed, April.
    Line(true, "703T", 3, {"XX9999", "E1", "k1", "A"}, 0, 999, 1);
    // The large amount makes a leak plain: with executor C let in, the March revenue would be
    // 1499.00 instead of 500.00.
    Line(true, "703T", 3, {"CA1234", "E1", "k1", "C"}, 0, 999, 1);
    Line(true, "703T", 4, {"CA1234", "E1", "k1", "A"}, 0, 999, 1);
    // An expense element with no revenue gives its own row, debit less credit.
    Line(true, "602T", 3, {"CA1234", "E2"}, 80, 30);

    const auto t = ByMonth("1", 3, 3);
    ASSERT_NE(t, nullptr);
    // Two detail rows, one for each of the elements E1 and E2, then the month total and the period
    // total, which carries the last month of the range.
    EXPECT_EQ(Rows(*t), (Texts{"0:3:CA1234:Камион Волво", "0:3:CA1234:Камион Волво",
                               "1:3::Общо за месец Март", "2:3::Общо за периода"}));
    const auto detail = Values(*t, "CA1234", 0);
    // Two detail rows share the vehicle: read the first (element E1) through the month total.
    const auto month = Values(*t, "Общо за месец Март", 1);
    EXPECT_DOUBLE_EQ(month.at("A/k1/Kol"), 10);
    EXPECT_DOUBLE_EQ(month.at("A/k2/Kol"), 5);
    // The executor's total over his clients: 10 for k1 and 5 for k2.
    EXPECT_DOUBLE_EQ(month.at("A//Kol"), 15);
    EXPECT_DOUBLE_EQ(month.at("A/k1/Prih"), 200);
    EXPECT_DOUBLE_EQ(month.at("A//Prih"), 300);
    EXPECT_DOUBLE_EQ(month.at("B/k3/Prih"), 200);
    EXPECT_DOUBLE_EQ(month.at("//Prih"), 500);
    // E1 costs 100 + 200 = 300 from the two arrays and E2 adds 80 - 30 = 50, so the effect is 500
    // - 350 = 150.
    EXPECT_DOUBLE_EQ(month.at("//Razhodi"), 350);
    EXPECT_DOUBLE_EQ(month.at("//Efect"), 150);
    EXPECT_EQ(month.count("C/k1/Kol"), 0u);
    EXPECT_FALSE(detail.empty());

    // Without the extra element the effect of March is 500.00 - 300.00.
    Exec("DELETE FROM DbSysA.S_MST_A WHERE An2 = 'E2'");
    const auto only = ByMonth("1", 3, 3);
    const auto row = Values(*only, "CA1234", 0);
    EXPECT_DOUBLE_EQ(row.at("//Prih"), 500);
    EXPECT_DOUBLE_EQ(row.at("//Razhodi"), 300);
    EXPECT_DOUBLE_EQ(row.at("//Efect"), 200);
    // The executor's own total must equal the sum of his clients, 200 + 100.
    EXPECT_DOUBLE_EQ(row.at("A//Prih"), row.at("A/k1/Prih") + row.at("A/k2/Prih"));
}

TEST_P(TransportEfficiency, MonthsOfAYearInNumberOrder) {
    Setting("1", "Камиони", "602T", "703T", "CA1234", "E9");
    // Even months go to the archive and odd ones to the daily array, so a full year needs both.
    // Month m earns 10 * m, which adds up to 10 * 78 = 780 for the period.
    for (int m = 1; m <= 12; ++m)
        Line(m % 2 == 0, "703T", m, {"CA1234", "E1", "k1", "A"}, 0, 10.0 * m, 1);
    // A left-out element adds nothing.
    Line(true, "703T", 5, {"CA1234", "E9", "k1", "A"}, 0, 1000, 1);
    const auto t = ByMonth("1", 1, 12);
    Texts totals;
    // Keeps only the totals, cut down to type and month. The search for the second colon starts at
    // position 2, past the first one, so "1:10::..." gives "1:10".
    for (const std::string& r : Rows(*t))
        if (r[0] != '0')
            totals.push_back(r.substr(0, r.find(':', 2)));
    // Sorted as text, months 10 to 12 would come before 2.
    EXPECT_EQ(totals, (Texts{"1:1", "1:2", "1:3", "1:4", "1:5", "1:6", "1:7", "1:8", "1:9", "1:10",
                             "1:11", "1:12", "2:12"}));
    EXPECT_DOUBLE_EQ(Values(*t, "Общо за периода", 2).at("//Prih"), 780);
    // May stays at 5 * 10 = 50; with the left-out element counted it would be 1050.
    EXPECT_DOUBLE_EQ(Values(*t, "Общо за месец Май", 1).at("//Prih"), 50);
}

TEST_P(TransportEfficiency, SummaryComparesTheTickedSettingsOnTheirOwnAccounts) {
    Setting("3", "Камиони", "602T", "703T", "CA1234");
    // Setting 5 has a posting of its own but is never ticked, so its 70.00 must not reach any
    // total.
    Setting("5", "Бусове", "602T", "703T", "BUS1");
    Setting("7", "Цистерни", "602U", "703U", "TK77");
    Line(true, "703T", 3, {"CA1234", "E1", "k1", "A"}, 0, 400, 4);
    Line(true, "602T", 3, {"CA1234", "E1"}, 150, 0);
    Line(true, "703T", 3, {"BUS1", "E1", "k1", "A"}, 0, 70, 1);
    // Setting 7 keeps executor, client, vehicle and element on levels 1-4 of 703U.
    Line(true, "703U", 3, {"B", "k1", "TK77", "E1"}, 0, 600, 3);
    Line(false, "602U", 3, {"E1", "TK77"}, 250, 0);

    const auto settings = ReadTransportSettings();
    std::map<std::string, TransportPostings> postings;
    // Postings are collected only for the ticked settings, while the builder still receives the
    // list of all three.
    for (const TransportSetting& s : settings)
        if (s.Id != "5")
            postings[s.Id] = CollectTransportPostings(s, 2026, 1, 3);
    TransportNames names;
    const auto t = BuildTransportEfficiencySummary(settings, {"3", "7"}, postings, 2026, names);
    ASSERT_NE(t, nullptr);
    Texts compared;
    // A search that may match only at position 0 is a test for the prefix. Each compared row has
    // the code 999999_ followed by the id of its setting.
    for (const std::string& r : Rows(*t))
        if (r.rfind("3:0:999999_", 0) == 0)
            compared.push_back(r);
    EXPECT_EQ(compared, (Texts{"3:0:999999_3:", "3:0:999999_7:"}));
    const auto c3 = Values(*t, "999999_3", 3), c7 = Values(*t, "999999_7", 3);
    EXPECT_DOUBLE_EQ(c3.at("//Prih"), 400);
    EXPECT_DOUBLE_EQ(c3.at("//Razhodi"), 150);
    EXPECT_DOUBLE_EQ(c3.at("//Efect"), 250);
    EXPECT_DOUBLE_EQ(c7.at("//Prih"), 600);
    EXPECT_DOUBLE_EQ(c7.at("//Razhodi"), 250);
    EXPECT_DOUBLE_EQ(c7.at("//Efect"), 350);
    const auto section = Values(*t, "999999", 0);
    // The section adds up the two effects: 250 from setting 3 and 350 from setting 7.
    EXPECT_DOUBLE_EQ(section.at("//Efect"), 600);
    const auto total = Values(*t, "ОБЩО", 0);
    // 400 + 600, without the 70 of the setting that was not ticked.
    EXPECT_DOUBLE_EQ(total.at("//Prih"), 1000);
    EXPECT_EQ(total.count("A//SrCen"), 0u) << "no average price on the grand total";
    // The average price is revenue over quantity: 400.00 for 4 units.
    EXPECT_DOUBLE_EQ(Values(*t, "Клиент едно", 3).at("A//SrCen"), 100);
}

TEST_P(TransportEfficiency, AVehicleOfTwoSettingsGivesNoSummary) {
    // Both settings list the same vehicle, yet only the first is ticked below and no postings are
    // passed. The repeat is thus looked for among all settings, and it ends the build with a
    // message and a null result.
    Setting("1", "Камиони", "602T", "703T", "CA1234");
    Setting("2", "Други", "602T", "703T", "CA1234");
    // Queued first, because the builder itself opens the message and waits for it.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    TransportNames names;
    const auto t = BuildTransportEfficiencySummary(ReadTransportSettings(), {"1"}, {}, 2026, names);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(driver_.LastMessage(), "Повтарящ се код автомобил!");
}

TEST_P(TransportEfficiency, ByMonthStepsOpenTheGridWithNamedHeadings) {
    Setting("1", "Камиони", "602T", "703T", "CA1234");
    Line(true, "703T", 3, {"CA1234", "E1", "k1", "A"}, 0, 200, 10);
    Line(true, "703T", 3, {"CA1234", "E1", "k2", "A"}, 0, 100, 5);
    Line(true, "602T", 3, {"CA1234", "E1"}, 120, 0);
    Texts summary;
    // The year and the two months come before the choice of setting, and the queue has to follow
    // that order.
    YearAndMonths("3", "3");
    driver_.OnModal("TUniABoxForm", [&](ui::Form& f) {
        EXPECT_EQ(f.FindControl("KindL")->Caption(), "Настройка");
        driver_.SetText(*f.FindControl("Edit1"), "1");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    ReportTransportEfficiency("Ефективност на транспорта по месеци", 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // The information window must be gone by the time the grid is shown.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    auto* grid = Grid();
    ASSERT_NE(grid, nullptr) << driver_.LastMessage();
    EXPECT_EQ(grid->Caption(), "Ефективност на транспорта за периода от м.Март до м.Март 2026 г.");
    Texts titles, bands;
    for (const auto& c : grid->DBGrid1.ShownColumns()) {
        titles.push_back(c.Title);
        bands.push_back(c.Band);
    }
    // The executor's total and his clients appear twice, first for quantities and then for
    // revenue, each group closed by an overall total. Only those with postings get a column, so k3
    // and executor B are absent.
    EXPECT_EQ(titles,
              (Texts{"Година", "Месец", "Дата на курса", "Код автомобил", "Наименование",
                     "Курс №\r\n(за периода)", "Курс №\r\n(за месеца)", "Общо за Шофьор А",
                     "Клиент едно", "Клиент две", "Общо кол-во", "Общо за Шофьор А", "Клиент едно",
                     "Клиент две", "Общо приходи", "Общо разходи", "Ефективност"}));
    // Places 8 and 12 are both the column of "Клиент едно"; the band is what tells its quantity
    // from its revenue.
    EXPECT_EQ(bands[8], "Експед. кол-ва от Шофьор А");
    EXPECT_EQ(bands[12], "Приходи от клиенти на Шофьор А");
    // Detail row: 15 shipped, 300.00 earned, 120.00 spent, effect 180.00.
    EXPECT_EQ(grid->DBGrid1.CellText(0, 4), "Камион Волво");
    EXPECT_EQ(grid->DBGrid1.CellText(0, 7), "15.00");
    EXPECT_EQ(grid->DBGrid1.CellText(0, 14), "300.00");
    EXPECT_EQ(grid->DBGrid1.CellText(0, 16), "180.00");
    // One detail row, the total of March and the total of the period.
    EXPECT_EQ(grid->DBGrid1.RowCount(), 3);
    EXPECT_TRUE(grid->DBGrid1.CellStyle(1, 0).Bold) << "the month total";
    const std::string html = grid->GridHtml();
    // The band spans three columns: the executor's total and his two clients.
    EXPECT_NE(html.find("<th colspan=\"3\">Експед. кол-ва от Шофьор А</th>"), std::string::npos);
    EXPECT_NE(html.find("<td>Общо за периода</td>"), std::string::npos);
    // The name is taken while the window is still open, since the table is looked for after
    // closing.
    const std::string table = grid->STB.TableName();
    grid->Close();
    data::Table left(common::WorkSession());
    left.SetDatabaseName("Temp");
    left.SetTableName(table);
    EXPECT_FALSE(left.Exists()) << "the work table goes with the window";
}

TEST_P(TransportEfficiency, SummaryTicksNameTheSettingsAtTheirPlaces) {
    Setting("3", "Камиони", "602T", "703T", "CA1234");
    Setting("5", "Бусове", "602T", "703T", "BUS1");
    Setting("7", "Цистерни", "602U", "703U", "TK77");
    Line(true, "703T", 2, {"CA1234", "E1", "k1", "A"}, 0, 400, 4);
    Line(true, "703U", 3, {"B", "k1", "TK77", "E1"}, 0, 600, 3);
    // No first month is answered: the summary starts in January by itself, as the window caption
    // checked below shows.
    YearAndMonths(nullptr, "3");
    // None ticked: asked again; then the first and third rows, settings 3 and 7.
    driver_.OnModal("TCheckBox_Frm", [&](ui::Form& f) {
        EXPECT_EQ(f.Caption(), "Избор на вид транспорт");
        driver_.Click(*f.FindControl("BitBtn3"));
    });
    driver_.OnModal("TCheckBox_Frm", [&](ui::Form& f) {
        // The cast to a reference throws if the form is of another type. The size check protects
        // the indexing after it, but a failure there leaves only this handler.
        auto& list = dynamic_cast<reporting::TCheckBox_Frm&>(f);
        ASSERT_EQ(list.Boxes.size(), 3u);
        EXPECT_EQ(list.Boxes[2]->Caption(), "7 - Цистерни");
        // Boxes follow the order of the settings, so places 0 and 2 are ids 3 and 7; place 1,
        // setting 5, stays unticked.
        list.Boxes[0]->SetChecked(true);
        list.Boxes[2]->SetChecked(true);
        driver_.Click(*f.FindControl("BitBtn3"));
    });
    ReportTransportEfficiency("Ефективност на транспорта - обобщена", 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    auto* grid = Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Caption(),
              "Ефективност на транспорта (Обобщена) от м.Януари до м.Март 2026 г.");
    Texts compared;
    // The code stands in column 1, and only the comparison rows begin with this prefix there.
    for (int r = 0; r < grid->DBGrid1.RowCount(); ++r)
        if (grid->DBGrid1.CellText(r, 1).rfind("999999_", 0) == 0)
            compared.push_back(grid->DBGrid1.CellText(r, 1));
    EXPECT_EQ(compared, (Texts{"999999_3", "999999_7"}));
    grid->Close();
}

TEST_P(TransportEfficiency, AMonthRangeTheWrongWayIsAskedAgain) {
    Setting("1", "Камиони", "602T", "703T", "CA1234");
    // May to April is refused, and only the last month is asked for again. The second answer
    // queued for that form presses its other button, which ends the steps without a result.
    YearAndMonths("5", "4");
    driver_.OnModal("TFormMesTo", [&](ui::Form& f) { driver_.Click(*f.FindControl("BitBtn2")); });
    ReportTransportEfficiency("Ефективност на транспорта по месеци", 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0) << driver_.LastMessage();
    // Giving up halfway must leave neither a grid nor an information window behind.
    EXPECT_EQ(Grid(), nullptr);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// The parameterised tests above have no parameters until their suite is instantiated; the plain
// test of the code lists does not depend on this.
PELVA_BOTH_MODES(TransportEfficiency);

} // namespace transport_efficiency_test
} // namespace trade
