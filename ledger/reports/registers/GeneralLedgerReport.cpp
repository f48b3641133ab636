// The general ledger report.
#include "ledger/reports/registers/GeneralLedgerReport.h"

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "ledger/reports/registers/TREP835Form.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/data/StreamLoaders.h"
#include "platform/report/NumberMasks.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TDataSnapClient_Frm.h"

namespace ledger {

using reporting::kStepBack;
using reporting::kStepOk;

namespace {

// Builds the general ledger of one month from two streams that the server returns in a single
// call, after asking for year, month and account. AskGeneralLedger walks the questions as numbered
// steps and hands the answers to BuildGeneralLedgerReport, which sends the last day of the month
// as the date. Load converts a stream through a temporary table and copies the rows into a table
// of the form. It returns false for a null stream, a failed conversion or a core::Error, and its
// caller shows one message for either stream.
bool Load(std::unique_ptr<data::Stream>& stream, std::int64_t size, data::MemTable& into) {
    std::unique_ptr<data::MemTable> t;
    try {
        if (!stream || !data::StreamToClientDataSet(stream, t, size, 0, true) || !t)
            return false;
    } catch (const core::Error&) {
        return false;
    }
    t->Open();
    into.CopyDataSet(*t, true);
    into.First();
    return true;
}

} // namespace

// The day comes from the length of the month, so leap years are covered: 2024 and 2 give
// 29.02.2024, 2023 and 2 give 28.02.2023. Month has to be 1 to 12.
std::string MonthEndDateText(int Year, int Month) {
    return core::DateToStr(core::EncodeDate(Year, Month, core::DaysInMonth(Year, Month)));
}

void BuildGeneralLedgerReport(int Year, int Month, const std::string& Account) {
    auto f = ui::MakeForm<TREP835Form>();
    f->UseMonthEnd();
    std::unique_ptr<data::Stream> gk, ov;
    std::int64_t gkSize = 0, ovSize = 0;
    bool ok = false;
    try {
        ok = common::ConnectedServer().GlavnaKniga(MonthEndDateText(Year, Month), Account, gk, ov,
                                                   gkSize, ovSize);
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
        return;
    }
    if (!ok)
        return;
    // The second stream is not converted when the first fails, so one message at most appears.
    if (!Load(gk, gkSize, f->CDS_GK) || !Load(ov, ovSize, f->CDS_OV)) {
        ui::ShowMessageDialog("Възникна грешка при изтегляне на данните от TStream!", ui::mtError,
                              "PELVA '98", {ui::mbOK});
        return;
    }
    common::ClientSession& s = common::CurrentSession();
    f->F_Text.SetCaption(s.FirmData["f_text"]);
    f->GLSchet.SetCaption(s.FirmData["fschet_text"]);
    f->BulstatL.SetCaption("ЕИК: " + s.FirmData["f_bulstat"]);
    f->Year.SetCaption(std::to_string(Year));
    f->Mon.SetCaption(std::to_string(Month));
    // The masks are matched by position, so their order must follow the members of DisplayMasks.
    const core::DisplayMasks masks{s.AmountMask, s.QuantityMask, s.PriceMask, s.RateMask,
                                   s.CurrencyAmountMask};
    report::ApplyReportNumberMasks(*f, masks, s.LongCodesInReports);
    f->PathL.SetCaption("(3-308)№835 Главна книга");
    if (f->CDS_GK.RecordCount() == 0)
        return; // the layout is not printed empty
    // The handler has to be in place before Preview is called on the next line.
    f->R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r, "Главна книга"); };
    f->R833.Preview();
}

void AskGeneralLedger(const std::string& Title) {
    const int y = common::CurrentSession().WorkYear;
    // A work year of 0 or less counts as not set, and the current year is offered instead. The
    // month is taken from the clock in both cases.
    int year = y > 0 ? y : core::DecodeDate(core::Now()).year;
    int month = core::DecodeDate(core::Now()).month;
    std::string account;
    reporting::ReportInfoOpen(Title);
    int step = 0;
    while (true) {
        if (step == 0) {
            if (reporting::AskYearStep(year, false) != kStepOk)
                break;
            reporting::ReportInfoAdd("Година", std::to_string(year));
            step = 1;
        } else {
            int r = 0;
            if (step == 1)
                r = reporting::AskMonthStep(month, true);
            else if (step == 2)
                r = reporting::AskAccountStep("", account, true);
            else
                r = reporting::ConfirmReportCreationStep(true);
            if (r == kStepBack) {
                // The year, month and account steps each add exactly one row, so one row is
                // removed whichever step is left. Going back from the confirmation at step 3
                // removes the account row and asks step 2 again.
                reporting::ReportInfoRemoveRows(1);
                --step;
                continue;
            }
            if (r != kStepOk)
                break;
            if (step == 1)
                reporting::ReportInfoAdd("Месец", std::to_string(month));
            else if (step == 2)
                reporting::ReportInfoAdd("Сметка", account);
            else {
                BuildGeneralLedgerReport(year, month, account);
                break;
            }
            ++step;
        }
    }
    reporting::ReportInfoClose();
}

} // namespace ledger
