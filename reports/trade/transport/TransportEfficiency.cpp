// The transport efficiency report: its settings and postings read through the server with
// every value bound, its steps under the summary window, and the result handed to the grid
// window TTesborSpr1_Frm through the session's work table.
#include "reports/trade/transport/TransportEfficiency.h"

#include <exception>
#include <tuple>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/SessionId.h"
#include "common/Tokens.h"
#include "common/WorkSession.h"
#include "custom/TTesborSpr1_Frm.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TCheckBox_Frm.h"

namespace trade {

namespace transport_report {

// The analytic columns by level; a level is a stored number, never spliced as read.
constexpr const char* kLevelColumns[] = {"An1", "An2", "An3", "An4", "An5"};

// Turns a level into a column name that can be put into SQL text, where a name cannot be bound
// like a value. Level 3 gives index 2, "An3". There is no check here: the level must be 1 to 5,
// which Level() ensures for settings that come from ReadTransportSettings.
const char* LevelColumn(int level) {
    return kLevelColumns[level - 1];
}

// Throws for a level outside 1 to 5, naming the field and the setting so that the user can find
// the entry. One bad setting stops the reading of all of them.
int Level(data::MemTable& t, const char* field, const std::string& id) {
    const int level = t.FieldByName(field).AsInteger();
    if (level < 1 || level > 5)
        throw core::Error("Невалидно аналитично ниво " + std::string(field) + " в настройка " + id +
                          "!");
    return level;
}

bool Listed(const std::vector<std::string>& list, const std::string& code) {
    for (const std::string& c : list)
        if (c == code)
            return true;
    return false;
}

// Turns a failed call or a missing table into an exception, so callers use the result without a
// null check. A table with no rows is a normal answer and is returned.
std::unique_ptr<data::MemTable> ServerRows(const std::string& sql, const common::SqlValues& v) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, v, 1, rows) || !rows)
        throw core::Error("Справката не може да бъде прочетена от сървъра!");
    return rows;
}

// Both arrays' lines of an account, summed per year, month and the given level columns.
std::string PostingLines(const std::string& levels, const std::string& sums) {
    // UNION ALL matters: plain UNION would merge equal lines of the two tables into one and lose
    // an amount. A key present in both tables comes back as two rows, which
    // CollectTransportPostings adds together. Mesec is always column 0, then the levels, then the
    // sums, and the readers rely on these positions.
    std::string sql;
    for (const char* t : {"DbSysA.S_MST_A", "DbSysD.S_MST_D"})
        sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT Mesec, " + levels + ", " +
               sums + " FROM " + t +
               " WHERE Smetka = :acc AND Godina = :y AND Mesec BETWEEN :f AND :t GROUP BY Mesec, " +
               levels;
    return sql;
}

// The steps of the dialog chain. Each branch of ReportTransportEfficiency names its successor
// itself, which lets the summary go from the year straight to the last month.
enum TransportStep { kTeYear, kTeFrom, kTeTo, kTeSetting };

} // namespace transport_report

// Splits a comma list into trimmed codes and drops the empty pieces, so "12, ,7," gives "12" and
// "7" and blank text gives an empty list. Order and repeated codes are kept. It serves both the
// filters of the settings and the ticked positions of the check box window.
std::vector<std::string> TransportCodeList(const std::string& text) {
    std::vector<std::string> codes;
    const int n = common::TokenCount(text, U',');
    for (int i = 0; i < n; ++i)
        if (std::string code = core::Trim(common::Qstr(text, i, U',')); !code.empty())
            codes.push_back(std::move(code));
    return codes;
}

// Reads all settings in the order of Id. That order also numbers the boxes of the summary's
// choice, so the list must not be rearranged between showing the boxes and reading the ticks.
std::vector<TransportSetting> ReadTransportSettings() {
    namespace tr = transport_report;
    const auto rows = tr::ServerRows(
        "SELECT Id, Text_Text, RSmetka, RTrAn, RDataAn, PrSmetka, PRTrAn, PRDataAn, PRKlientAn,"
        " PRIzpAn, TrFilt, DataFilt, IzpFilt FROM DBSys.TransportNastr ORDER BY Id",
        {});
    std::vector<TransportSetting> out;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        TransportSetting s;
        // Codes are trimmed because they are later compared for equality with a picked code that
        // is trimmed too.
        s.Id = core::Trim(rows->FieldByName("Id").AsString());
        s.Name = rows->FieldByName("Text_Text").AsString();
        s.RSmetka = core::Trim(rows->FieldByName("RSmetka").AsString());
        s.RTrAn = tr::Level(*rows, "RTrAn", s.Id);
        s.RDataAn = tr::Level(*rows, "RDataAn", s.Id);
        s.PrSmetka = core::Trim(rows->FieldByName("PrSmetka").AsString());
        s.PRTrAn = tr::Level(*rows, "PRTrAn", s.Id);
        s.PRDataAn = tr::Level(*rows, "PRDataAn", s.Id);
        s.PRKlientAn = tr::Level(*rows, "PRKlientAn", s.Id);
        s.PRIzpAn = tr::Level(*rows, "PRIzpAn", s.Id);
        // An empty list of vehicles or executors means no restriction, and an empty list of
        // elements to skip leaves none out.
        s.Vehicles = TransportCodeList(rows->FieldByName("TrFilt").AsString());
        s.SkipElements = TransportCodeList(rows->FieldByName("DataFilt").AsString());
        s.Executors = TransportCodeList(rows->FieldByName("IzpFilt").AsString());
        out.push_back(std::move(s));
    }
    return out;
}

// Collects the expenses and the revenues of one setting for a span of months, each from its own
// account and its own analytic levels. Both halves work alike: read the grouped lines, drop those
// the setting filters out, add up per key in a map and move the sums into the result.
TransportPostings CollectTransportPostings(const TransportSetting& s, int year, int fromMonth,
                                           int toMonth) {
    namespace tr = transport_report;
    // Vehicles are a list to keep, elements a list to leave out. With vehicles {"12"} and skipped
    // elements {"9"}, the pair 12 and 3 passes, 12 and 9 is dropped, and so is 7 and 3.
    const auto take = [&s](const std::string& vehicle, const std::string& element) {
        return (s.Vehicles.empty() || tr::Listed(s.Vehicles, vehicle)) &&
               !tr::Listed(s.SkipElements, element);
    };
    TransportPostings p;
    {
        const std::string levels =
            std::string(tr::LevelColumn(s.RTrAn)) + ", " + tr::LevelColumn(s.RDataAn);
        const auto rows =
            tr::ServerRows(tr::PostingLines(levels, "SUM(SumDt) AS SumDt, SUM(SumKt) AS SumKt"),
                           {{"acc", s.RSmetka}, {"y", year}, {"f", fromMonth}, {"t", toMonth}});
        // Brings together the rows of the two posting tables and codes that differ only in
        // surrounding blanks: 100 from one table and 40 from the other for the same key give 140.
        // The map also puts the result in order of month, vehicle and element.
        std::map<std::tuple<int, std::string, std::string>, TransportExpense> sums;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            const int m = rows->Fields(0).AsInteger();
            const std::string vehicle = core::Trim(rows->Fields(1).AsString());
            const std::string element = core::Trim(rows->Fields(2).AsString());
            if (!take(vehicle, element))
                continue;
            TransportExpense& e = sums[{m, vehicle, element}];
            // A new key starts as an empty record, so its codes are filled in here; for a key met
            // before, the same values are written again.
            e.Mesec = m, e.TrAn = vehicle, e.DataAn = element;
            e.SumDt += rows->Fields(3).AsFloat();
            e.SumKt += rows->Fields(4).AsFloat();
        }
        for (auto& [k, e] : sums)
            p.Razh.push_back(std::move(e));
    }
    // Four levels instead of two, so the sums start at field 5 here and not at 3. A change in the
    // number or order of levels has to be carried into the reads by position below.
    const std::string levels = std::string(tr::LevelColumn(s.PRTrAn)) + ", " +
                               tr::LevelColumn(s.PRDataAn) + ", " + tr::LevelColumn(s.PRKlientAn) +
                               ", " + tr::LevelColumn(s.PRIzpAn);
    const auto rows = tr::ServerRows(
        tr::PostingLines(levels, "SUM(SumDt) AS SumDt, SUM(SumKt) AS SumKt, SUM(KolDt) AS KolDt,"
                                 " SUM(KolKt) AS KolKt"),
        {{"acc", s.PrSmetka}, {"y", year}, {"f", fromMonth}, {"t", toMonth}});
    std::map<std::tuple<int, std::string, std::string, std::string, std::string>, TransportRevenue>
        sums;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int m = rows->Fields(0).AsInteger();
        const std::string vehicle = core::Trim(rows->Fields(1).AsString());
        const std::string element = core::Trim(rows->Fields(2).AsString());
        const std::string client = core::Trim(rows->Fields(3).AsString());
        const std::string executor = core::Trim(rows->Fields(4).AsString());
        // The executor filter applies to revenues only; the expense lines have no such level.
        if (!take(vehicle, element) || (!s.Executors.empty() && !tr::Listed(s.Executors, executor)))
            continue;
        TransportRevenue& r = sums[{m, vehicle, element, client, executor}];
        r.Mesec = m, r.TrAn = vehicle, r.DataAn = element, r.KlAn = client, r.IzpAn = executor;
        r.SumDt += rows->Fields(5).AsFloat();
        r.SumKt += rows->Fields(6).AsFloat();
        r.KolDt += rows->Fields(7).AsFloat();
        r.KolKt += rows->Fields(8).AsFloat();
    }
    // The map is not used again, so its records are moved out rather than copied.
    for (auto& [k, r] : sums)
        p.Prih.push_back(std::move(r));
    return p;
}

// Finds which catalogue an account uses at a level, empty when the level is outside 1 to 5, the
// account is unknown or the level has none. Answers are remembered under keys such as "702#3", and
// an empty answer is remembered as well, so the server is asked once per pair.
std::string TransportNames::LevelCatalogue(const std::string& account, int level) {
    if (level < 1 || level > 5)
        return {};
    const std::string key = account + "#" + std::to_string(level);
    if (const auto it = catalogues_.find(key); it != catalogues_.end())
        return it->second;
    const auto rows = transport_report::ServerRows(
        "SELECT MS_L1, MS_L2, MS_L3, MS_L4, MS_L5 FROM DBPelva.MS WHERE Ms_id = :a",
        {{"a", account}});
    std::string catalogue;
    if (rows->RecordCount() > 0) {
        rows->First();
        catalogue = core::Trim(rows->Fields(level - 1).AsString());
    }
    return catalogues_[key] = catalogue;
}

// Loads a whole catalogue at its first use and answers later codes from memory, which spares a
// query for each row of the report. An empty catalogue code gets an empty map without a query. An
// unknown code gives an empty name, and a code met twice keeps its last text.
std::string TransportNames::Name(const std::string& catalogue, const std::string& code) {
    auto it = names_.find(catalogue);
    if (it == names_.end()) {
        std::map<std::string, std::string> names;
        if (!catalogue.empty()) {
            const auto rows = transport_report::ServerRows(
                "SELECT MAN_zid, MAN_Text FROM DBPelva.Man WHERE MAN_id = :c", {{"c", catalogue}});
            for (rows->First(); !rows->Eof(); rows->Next())
                names[core::Trim(rows->Fields(0).AsString())] = rows->Fields(1).AsString();
        }
        it = names_.emplace(catalogue, std::move(names)).first;
    }
    const auto n = it->second.find(code);
    return n == it->second.end() ? std::string() : n->second;
}

// Kind 1 is the summary over several ticked settings; any other value is the report by month for
// one setting. The function asks its steps, collects the postings, builds the result, copies it to
// a work table and opens the grid window on it. Everything runs inside one try, so a bad level or
// a failed read ends as a message to the user.
void ReportTransportEfficiency(const std::string& Title, int Kind) {
    namespace tr = transport_report;
    const bool summary = Kind == 1;
    int year = common::CurrentSession().WorkYear;
    // The summary starts from January and does not ask for a first month: with work month 5 it
    // offers January to May. The other report starts with the work month at both ends.
    int from = summary ? 1 : common::CurrentSession().WorkMonth;
    int to = common::CurrentSession().WorkMonth;
    std::string settingId;
    std::vector<std::string> chosen;
    std::vector<TransportSetting> settings;
    try {
        reporting::ReportStepChain chain(Title);
        while (!chain.Done()) {
            switch (chain.Current()) {
            case tr::kTeYear:
                if (chain.Answer(reporting::AskYearStep(year, false),
                                 summary ? tr::kTeTo : tr::kTeFrom))
                    chain.Add("Година", std::to_string(year));
                break;
            case tr::kTeFrom:
                if (chain.Answer(reporting::AskMonthFromStep(from, true), tr::kTeTo))
                    chain.Add("От месец", TransportMonthName(from));
                break;
            case tr::kTeTo: {
                const int r = reporting::AskMonthToStep(to, true);
                if (r == reporting::kStepOk && to < from)
                    break; // the range the wrong way: asked again
                if (chain.Answer(r, tr::kTeSetting))
                    chain.Add("До месец", TransportMonthName(to));
                break;
            }
            case tr::kTeSetting:
                // Read when the step is first reached and kept if the user comes back to it, so
                // one list serves both the choice and the calculation.
                if (settings.empty())
                    settings = ReadTransportSettings();
                if (!summary) {
                    std::string code;
                    const int r = reporting::AskCatalogCodeExStep(
                        code, "Настройка", "DBSys", "TransportNastr", "Id", "Text_text", "", true,
                        "", "", 999, 999, 999);
                    code = core::Trim(code);
                    // Confirming without a code leaves the chain where it is, so the same question
                    // comes up again.
                    if (r == reporting::kStepOk && code.empty())
                        break;
                    // The last step has no successor, hence -1. The code is taken over only when
                    // the chain accepts the answer.
                    if (chain.Answer(r, -1)) {
                        settingId = code;
                        chain.Add("Настройка", code);
                    }
                    break;
                }
                {
                    auto f = ui::MakeForm<reporting::TCheckBox_Frm>();
                    f->SetCaption("Избор на вид транспорт");
                    std::vector<std::string> items;
                    for (const TransportSetting& s : settings)
                        items.push_back(s.Id + " - " + s.Name);
                    f->AddBoxes(items);
                    const int r = f->ShowModal();
                    // Cleared because the window can be shown more than once. Positions count from
                    // 1: "1,3" takes settings[0] and settings[2]. A piece that is not a number
                    // becomes 0 and fails the range check.
                    chosen.clear();
                    // The ticked positions name the settings at those places.
                    for (const std::string& pos : TransportCodeList(f->Ticked()))
                        if (const int i = core::TryStrToInt(pos).value_or(0);
                            i >= 1 && i <= static_cast<int>(settings.size()))
                            chosen.push_back(settings[static_cast<std::size_t>(i - 1)].Id);
                    // Confirming with nothing ticked asks again, as an empty code does for the
                    // single setting.
                    if (r == reporting::kStepOk && chosen.empty())
                        break;
                    if (chain.Answer(r, -1)) {
                        std::string list;
                        for (const std::string& c : chosen)
                            list += (list.empty() ? "" : ",") + c;
                        chain.Add("Настройки", list);
                    }
                }
                break;
            }
        }
        if (summary ? chosen.empty() : settingId.empty())
            return;

        TransportNames names;
        std::unique_ptr<data::MemTable> result;
        // Points into settings, which therefore must not change until the window has been given
        // its catalogues. It stays null for the summary.
        const TransportSetting* one = nullptr;
        if (!summary) {
            for (const TransportSetting& s : settings)
                if (s.Id == settingId)
                    one = &s;
            if (one == nullptr)
                return;
            result = BuildTransportEfficiencyByMonth(
                *one, CollectTransportPostings(*one, year, from, to), year, names);
        } else {
            // Only ticked settings are read from the server, and their postings are kept under the
            // setting's Id for the builder to find.
            std::map<std::string, TransportPostings> postings;
            for (const TransportSetting& s : settings)
                if (tr::Listed(chosen, s.Id))
                    postings[s.Id] = CollectTransportPostings(s, year, from, to);
            result = BuildTransportEfficiencySummary(settings, chosen, postings, year, names);
        }
        if (!result)
            return;
        // Checked before the work table is created, so an empty report leaves neither a table nor
        // a window behind.
        if (result->RecordCount() == 0) {
            ui::ShowMessageDialog("Няма  данни", ui::mtWarning, "PELVA '98", {ui::mbOK});
            return;
        }
        // The result goes to the session's work table, which the grid window opens and drops.
        std::string session;
        common::NewSessionId("", session);
        const std::string tableName = "Tesbor_tr" + session;
        {
            // The inner block closes and destroys this table object before the grid window opens
            // the same table by name. The definitions are copied from the result before
            // CreateTable, so both tables have the same fields in the same order and the values
            // can be copied by index.
            data::Table work(common::WorkSession());
            work.SetDatabaseName("Temp");
            work.SetTableName(tableName);
            work.FieldDefs() = result->FieldDefs();
            work.CreateTable();
            work.Open();
            for (result->First(); !result->Eof(); result->Next()) {
                work.Append();
                for (int i = 0; i < result->FieldCount(); ++i)
                    work.Fields(i).SetValue(result->Fields(i).AsValue());
                work.Post();
            }
            work.Close();
        }
        ui::Form* main = ui::App().MainForm();
        // Without a main form the application itself owns the window, and it stays an ordinary
        // one: an MDI child needs a main form to live in.
        ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
        auto& f = ui::CreateForm<custom::TTesborSpr1_Frm>(owner);
        if (main != nullptr)
            f.SetFormStyle(ui::FormStyle::MDIChild);
        // The kind, the caption and the catalogue codes are all set before OpenResult is called.
        f.SprKnd = Kind;
        f.SetCaption(std::string(summary ? "Ефективност на транспорта (Обобщена) от м."
                                         : "Ефективност на транспорта за периода от м.") +
                     TransportMonthName(from) + " до м." + TransportMonthName(to) + " " +
                     std::to_string(year) + " г.");
        // Only the report on one setting has a single revenue account from which to take the
        // client and executor catalogues; the summary may mix several, so its codes are left
        // unset.
        if (one != nullptr) {
            f.AnNivoKod = names.LevelCatalogue(one->PrSmetka, one->PRKlientAn);
            f.AnNivoIzp = names.LevelCatalogue(one->PrSmetka, one->PRIzpAn);
        }
        f.OpenResult(tableName);
        f.Show();
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
}

} // namespace trade
