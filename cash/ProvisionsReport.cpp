// The receivables provisions report: year and month asked under the summary window, the
// provisions account's archive balances read with one bound statement, the provisions of each
// receivable written to the session's work tables Spr895Z and Spr895, and the layout over them.
#include "cash/ProvisionsReport.h"

#include <exception>
#include <map>
#include <memory>
#include <tuple>

#include "cash/ProvisionLines.h"
#include "cash/SessionMasks.h"
#include "cash/TFSprSchProv.h"
#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ReportSteps.h"
#include "common/Settings.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/report/NumberMasks.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/DateAsks.h"
#include "reporting/TFormSprCr.h"

namespace cash {

namespace {

// Turns a year's monthly debit and credit turnovers of one account into provisions per receivable
// and previews them. AskProvisionsAndBuild collects the year and month, then BuildProvisionsReport
// reads the balances, has ProvisionLines make one line per balance row and MergeProvisionLines
// join those of one invoice. WriteWorkTables stores both sets before the layout gets the merged
// one with the texts from ReadNames. The balances data set is shared by these steps and walked
// again from First, so its row order must not change between them.
constexpr const char* kNoProvisionData = "Няма  данни за справката!";

// A null balance counts as 0, so a month without turnover adds nothing.
double BalanceNumber(data::DataSet& ds, const std::string& name) {
    const data::Field& f = ds.FieldByName(name);
    return f.IsNull() ? 0 : f.AsFloat();
}

std::string BalanceText(data::DataSet& ds, const std::string& name) {
    const data::Field& f = ds.FieldByName(name);
    return f.IsNull() ? std::string() : core::Trim(f.AsString());
}

// Spr895Z: the balance rows with their provisions; Spr895: the merged lines.
void WriteWorkTables(data::DataSet& balances, const std::vector<ProvisionLine>& lines,
                     const std::vector<ProvisionLine>& merged) {
    std::unique_ptr<data::Table> z;
    common::CreateTempTable(z, "Spr895Z", "AProvSpr895");
    std::size_t i = 0;
    // Lines and balance rows are paired by position alone: ProvisionLines pushes one line for each
    // row without skipping, so lines[i] belongs to the current row. Filtering or sorting either
    // side would put provisions on the wrong receivable.
    for (balances.First(); !balances.Eof() && i < lines.size(); balances.Next(), ++i) {
        const ProvisionLine& l = lines[i];
        z->Append();
        for (const char* f : {"Smetka", "An1", "An2", "An3", "An4", "An5"})
            z->FieldByName(f).SetAsString(BalanceText(balances, f));
        z->FieldByName("DtNach").SetAsFloat(BalanceNumber(balances, "DtNach"));
        z->FieldByName("KtNach").SetAsFloat(BalanceNumber(balances, "KtNach"));
        for (int m = 1; m <= 12; ++m)
            for (const char* side : {"DtM", "KtM"}) {
                const std::string f = side + std::to_string(m);
                z->FieldByName(f).SetAsFloat(BalanceNumber(balances, f));
            }
        z->FieldByName("Grupa").SetAsInteger(l.Grupa);
        z->FieldByName("Razlika").SetAsFloat(l.Razlika);
        z->FieldByName("Prov1").SetAsFloat(l.Prov1);
        z->FieldByName("Prov0").SetAsFloat(l.Prov0);
        z->FieldByName("NDost").SetAsString(l.NDost);
        z->FieldByName("NDoc").SetAsString(l.NDoc);
        z->FieldByName("GrupaProv").SetAsString(l.GrupaProv);
        z->Post();
    }
    common::CloseAndFreeDataSet(z);
    std::unique_ptr<data::Table> s;
    common::CreateTempTable(s, "Spr895", "AProvSpr8951");
    for (const ProvisionLine& l : merged) {
        s->Append();
        s->FieldByName("Smetka").SetAsString(l.Smetka);
        s->FieldByName("NDost").SetAsString(l.NDost);
        s->FieldByName("NDoc").SetAsString(l.NDoc);
        s->FieldByName("Grupa").SetAsInteger(l.Grupa);
        s->FieldByName("Razlika").SetAsFloat(l.Razlika);
        s->FieldByName("Prov1").SetAsFloat(l.Prov1);
        s->FieldByName("Prov0").SetAsFloat(l.Prov0);
        s->FieldByName("GrupaProv").SetAsString(l.GrupaProv);
        s->FieldByName("View").SetAsBoolean(l.View);
        s->Post();
    }
    common::CloseAndFreeDataSet(s);
}

// The names the layout prints: the kinds, the provision groups and the customers of the rows.
TFSprSchProv::Names ReadNames(data::DataSet& balances) {
    TFSprSchProv::Names names;
    std::unique_ptr<data::MemTable> rows;
    // If either names query fails, its map stays empty and the report goes on without those texts.
    if (common::ServerSqlTable("SELECT Id, Text_text FROM DBPelva.AProvSpr", {}, 0, rows) && rows) {
        rows->Open();
        for (rows->First(); !rows->Eof(); rows->Next())
            names.Kinds[rows->FieldByName("Id").AsInteger()] = BalanceText(*rows, "Text_text");
    }
    rows.reset();
    if (common::ServerSqlTable("SELECT Grupa, Text_text, Percent FROM DBKart.ProviziiGrupi", {}, 0,
                               rows) &&
        rows) {
        rows->Open();
        for (rows->First(); !rows->Eof(); rows->Next())
            names.Groups[BalanceText(*rows, "Grupa")] = {BalanceText(*rows, "Text_text"),
                                                         BalanceNumber(*rows, "Percent")};
    }
    // Rows of one customer write the same key, and the last text stays. A customer missing from
    // Klienty has a null KlientTxt and gets an empty name.
    for (balances.First(); !balances.Eof(); balances.Next())
        names.Customers[BalanceText(balances, "An1")] = BalanceText(balances, "KlientTxt");
    return names;
}

void AskProvisionsAndBuild(const std::string& caption) {
    // The summary lives until the function returns, so it covers the build and the preview too.
    common::ReportSummary summary(caption);
    int year = common::CurrentSession().WorkYear, month = 1;
    if (!reporting::AskYear(year))
        return;
    summary.Add("Година", std::to_string(year));
    if (!reporting::AskMonth(month))
        return;
    summary.Add("Месец", std::to_string(month));
    if (!reporting::ConfirmReportCreation())
        return;
    BuildProvisionsReport(caption, year, month);
}

} // namespace

std::string ProvisionBalancesSql(common::SqlValues& Values, int Year, const std::string& Account) {
    // Replaces whatever Values held; the names y and sm must match the placeholders in the text
    // below.
    Values = {{"y", Year}, {"sm", core::Trim(Account)}};
    std::string sql = "SELECT s.Smetka, s.An1, s.An2, s.An3, s.An4, s.An5, s.DtNach, s.KtNach";
    for (int m = 1; m <= 12; ++m)
        sql += ", s.DtM" + std::to_string(m) + ", s.KtM" + std::to_string(m);
    // The left join keeps balances whose An1 has no customer card. The order by An1 to An5 also
    // sets the order of the merged lines, which follow first appearance.
    return sql + ", k.Text_Text AS KlientTxt FROM DbSysA.S_AMS_A s"
                 " LEFT JOIN DBKart.Klienty k ON k.Id = s.An1"
                 " WHERE s.Godina = :y AND s.Smetka = :sm AND s.BelS = 0"
                 " ORDER BY s.An1, s.An2, s.An3, s.An4, s.An5";
}

// From zero only a positive P1 counts as new, so 0 to -5 gives 0. Otherwise 50 to 80 gives 2, 80
// to 50 gives 3 and 50 to 50 gives 4. The exact comparisons rely on amounts already rounded by the
// mask.
int ProvisionKind(double P0, double P1) {
    if (P0 == 0)
        return P1 > 0 ? 1 : 0;
    if (P0 < P1)
        return 2;
    return P0 > P1 ? 3 : 4;
}

std::vector<ProvisionLine> ProvisionLines(data::DataSet& Balances, int Month,
                                          const std::string& AmountMask) {
    std::vector<ProvisionLine> out;
    for (Balances.First(); !Balances.Eof(); Balances.Next()) {
        double dt = BalanceNumber(Balances, "DtNach"), kt = BalanceNumber(Balances, "KtNach");
        // Opening balance plus the turnovers of months 1 to Month gives the closing balance.
        for (int m = 1; m <= Month; ++m) {
            dt += BalanceNumber(Balances, "DtM" + std::to_string(m));
            kt += BalanceNumber(Balances, "KtM" + std::to_string(m));
        }
        const double dtMonth = BalanceNumber(Balances, "DtM" + std::to_string(Month));
        const double ktMonth = BalanceNumber(Balances, "KtM" + std::to_string(Month));
        ProvisionLine l;
        l.Smetka = BalanceText(Balances, "Smetka");
        l.NDost = BalanceText(Balances, "An1");
        l.NDoc = BalanceText(Balances, "An2");
        l.GrupaProv = BalanceText(Balances, "An3");
        l.Prov1 = common::RoundUpByMask(AmountMask, kt - dt);
        // Taking the chosen month's turnover back out gives the balance a month earlier. With
        // Month 2, KtNach 100, KtM1 20, DtM2 30 and the rest 0, kt is 120 and dt 30: Prov1 is 90,
        // Prov0 is 120, Razlika is -30 and the kind is 3. For Month 1 Prov0 is the opening
        // balance.
        l.Prov0 = common::RoundUpByMask(AmountMask, (kt - ktMonth) - (dt - dtMonth));
        l.Razlika = l.Prov1 - l.Prov0;
        l.Grupa = ProvisionKind(l.Prov0, l.Prov1);
        out.push_back(l);
    }
    return out;
}

std::vector<ProvisionLine> MergeProvisionLines(const std::vector<ProvisionLine>& Lines) {
    std::vector<ProvisionLine> out;
    std::map<std::tuple<std::string, std::string, std::string>, std::size_t> at;
    for (const ProvisionLine& l : Lines) {
        const auto key = std::make_tuple(l.Smetka, l.NDost, l.NDoc);
        const auto it = at.find(key);
        if (it == at.end()) {
            // The map holds positions in out, not pointers, because push_back may move the lines.
            at.emplace(key, out.size());
            out.push_back(l);
        } else {
            ProvisionLine& m = out[it->second];
            m.Razlika += l.Razlika;
            m.Prov1 += l.Prov1;
            m.Prov0 += l.Prov0;
            if (m.Grupa < l.Grupa) {
                m.Grupa = l.Grupa;
                m.GrupaProv = l.GrupaProv;
            }
        }
    }
    // Set after the summing, because amounts that are not zero singly can cancel out.
    for (ProvisionLine& m : out)
        m.View = m.Razlika != 0 || m.Prov1 != 0 || m.Prov0 != 0;
    return out;
}

bool BuildProvisionsReport(const std::string& Caption, int Year, int Month) {
    // The month becomes part of field names such as DtM1, and the statement selects only months 1
    // to 12.
    if (Month < 1 || Month > 12)
        return false;
    ui::ShowProgress("Подготовка на справка - " + Caption, 5);
    const std::string account = core::Trim(common::GetNastrLocal(6, 67, 700, 0));
    common::SqlValues values;
    const std::string sql = ProvisionBalancesSql(values, Year, account);
    std::unique_ptr<data::MemTable> balances;
    const bool read = common::ServerSqlTable(sql, values, 0, balances) && balances != nullptr;
    ui::StepProgress(5, 1);
    // A failed read and an empty result show the same text in different dialogs. The progress
    // window is closed before either message, so it does not stay open behind it.
    if (!read) {
        ui::CloseProgress();
        ui::ShowPlainMessage(kNoProvisionData);
        return false;
    }
    balances->Open();
    if (balances->IsEmpty()) {
        ui::CloseProgress();
        ui::ShowMessageDialog(kNoProvisionData, ui::mtWarning, "PELVA '98", {ui::mbOK});
        return false;
    }
    const auto lines = ProvisionLines(*balances, Month, SessionAmountMask());
    ui::StepProgress(5, 1);
    const auto merged = MergeProvisionLines(lines);
    try {
        WriteWorkTables(*balances, lines, merged);
    } catch (const std::exception& e) {
        ui::CloseProgress();
        ui::ShowPlainMessage(e.what());
        return false;
    }
    ui::StepProgress(5, 1);
    auto f = ui::MakeForm<TFSprSchProv>();
    f->SetLines(merged, ReadNames(*balances));
    f->LZaPeriod.SetCaption("за : " + std::to_string(Month) + "." + std::to_string(Year) + " г.");
    ui::StepProgress(5, 1);
    // Without an installed session no masks are applied and the layout keeps its own number
    // formats.
    if (const auto* s = common::InstalledSession()) {
        const core::DisplayMasks masks{s->AmountMask, s->QuantityMask, s->PriceMask, s->RateMask,
                                       s->CurrencyAmountMask};
        report::ApplyReportNumberMasks(*f, masks, s->LongCodesInReports);
    }
    ui::StepProgress(5, 1);
    ui::CloseProgress();
    f->PreviewCaption = Caption;
    f->QuickRep1.Preview();
    return true;
}

void RunProvisionsReport(const std::string& Caption) {
    AskProvisionsAndBuild(Caption);
}

} // namespace cash
