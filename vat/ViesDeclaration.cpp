// The VIES declaration's steps, reads and preview.
#include "vat/ViesDeclaration.h"

#include <functional>
#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "vat/TVIES_FRM.h"

namespace vat {

namespace {

// The period's sales rows of customers of the member states with a VIES amount.
constexpr const char* kRows =
    " FROM DBSys.DDSPROD_EURO d JOIN DBKart.Klienty k ON k.Id = d.IdCust JOIN DBKart.Strana s"
    " ON s.Id = k.Strana WHERE d.Godina = :godina AND d.Period = :period AND d.Vid = 1 AND"
    " d.FlagStorno <> 5 AND s.Euro = 1 AND (d.DanOsnVod <> 0 OR d.DanOsn_Chl22 <> 0 OR"
    " d.DanOsn_3Str <> 0)";

std::unique_ptr<data::MemTable> Read(const std::string& sql, int year, int period) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, {{"godina", year}, {"period", period}}, 1, rows) || !rows)
        throw core::Error("сървърът отказа заявката");
    return rows;
}

} // namespace

ViesDeclarationSums ReadViesDeclaration(int Year, int Period, data::MemTable& Rows) {
    auto sums = Read("SELECT COALESCE(SUM(d.DanOsnVod), 0) AS VOD, COALESCE(SUM(d.DanOsn_Chl22),"
                     " 0) AS Chl22, COALESCE(SUM(d.DanOsn_3Str), 0) AS DS3" +
                         std::string(kRows),
                     Year, Period);
    sums->First();
    ViesDeclarationSums out;
    out.Vod = sums->FieldByName("VOD").AsFloat();
    out.Chl22 = sums->FieldByName("Chl22").AsFloat();
    out.DS3 = sums->FieldByName("DS3").AsFloat();
    auto lines =
        Read("SELECT d.Godina, d.Period, k.DanN, SUM(d.DanOsnVod) AS K3,"
             " SUM(d.DanOsn_3Str) AS DanOsn_3Str, SUM(d.DanOsn_Chl22) AS DanOsn_Chl22" +
                 std::string(kRows) + " GROUP BY d.Godina, d.Period, k.DanN ORDER BY k.DanN",
             Year, Period);
    for (lines->First(); !lines->Eof(); lines->Next()) {
        Rows.Append();
        for (const char* f : {"Godina", "Period", "DanN", "K3", "DanOsn_3Str", "DanOsn_Chl22"})
            Rows.FieldByName(f).SetValue(lines->FieldByName(f).AsValue());
        Rows.Post();
    }
    Rows.First();
    return out;
}

void BuildViesDeclaration() {
    using reporting::kStepBack;
    using reporting::kStepOk;
    int year = core::DecodeDate(core::GetClock().Now()).year;
    int period = 1;
    std::string from, to;
    std::vector<std::function<int(int&)>> steps;
    steps.push_back([&](int& rows) {
        const int r = reporting::AskYearStep(year, false);
        if (r == kStepOk) {
            reporting::ReportInfoAdd("Година", std::to_string(year));
            rows = 1;
        }
        return r;
    });
    steps.push_back([&](int& rows) {
        const int r = reporting::AskVatPeriodDatesStep(year, period, from, to, true);
        if (r == kStepOk) {
            reporting::ReportInfoAdd("N период", std::to_string(period));
            reporting::ReportInfoAdd("  от дата", from);
            reporting::ReportInfoAdd("  до дата", to);
            rows = 3;
        }
        return r;
    });
    steps.push_back([](int&) { return reporting::ConfirmReportCreationStep(true); });

    reporting::ReportInfoOpen("VIES - Декларация!");
    std::vector<int> added(steps.size(), 0);
    std::size_t i = 0;
    while (i < steps.size()) {
        int rows = 0;
        const int r = steps[i](rows);
        if (r == kStepOk) {
            added[i++] = rows;
        } else if (r == kStepBack && i > 0) {
            --i;
            reporting::ReportInfoRemoveRows(added[i]);
            added[i] = 0;
        } else {
            reporting::ReportInfoClose();
            return;
        }
    }
    try {
        ui::Owned<TVIES_FRM> prn = ui::MakeForm<TVIES_FRM>();
        const ViesDeclarationSums sums = ReadViesDeclaration(year, period, prn->RCDS);
        prn->Prepare(year, period, sums.Vod, sums.Chl22, sums.DS3);
        prn->R833.OnPreview = [](report::Report& rep) {
            reporting::ShowPreviewModal(rep, "VIES - Декларация");
        };
        prn->R833.Preview();
    } catch (const std::exception& e) {
        ui::ShowMessageDialog("Грешка при четене на данните: " + std::string(e.what()),
                              ui::mtWarning, "PELVA '98", {ui::mbOK});
    }
    reporting::ReportInfoClose();
}

} // namespace vat
