// The Intrastat journals, declaration sheets and turnover report: their steps and prints.
#include "vat/IntrastatReports.h"

#include <vector>

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "vat/IntrastatAgencyContacts.h"
#include "vat/IntrastatReportData.h"
#include "vat/IntrastatSheetLayout.h"
#include "vat/IntrastatXmlExport.h"
#include "vat/TFmRep_Intr_Prist.h"
#include "vat/TPrnIntrastatOboroti_Frm.h"

namespace vat {

namespace {

// Runs each print in two parts: the steps that ask for its parameters, then a form that is filled
// and previewed. Journals and sheets share one chain of steps, AskIntrastatParams, and the Ask
// functions pass its answers to the Print functions, which can also be called directly with a
// known year and month. The arrivals and dispatches variants differ only in the flow number, which
// picks the form, the titles and the rows read. The turnover report has a single period step and
// its own form.
constexpr const char* kIntrastatNoData = "Няма  данни";

// The summary window of a chain, closed on every way out.
struct IntrastatReportInfo {
    explicit IntrastatReportInfo(const std::string& caption) { reporting::ReportInfoOpen(caption); }
    ~IntrastatReportInfo() { reporting::ReportInfoClose(); }
    // The destructor closes the window, so a copy would close it a second time.
    IntrastatReportInfo(const IntrastatReportInfo&) = delete;
    IntrastatReportInfo& operator=(const IntrastatReportInfo&) = delete;
};

// The steps of the journals and sheets: the year (no Back), the month (Back to the year), for
// the sheets the kind (Cancel ends; kindIndex 1 to 4), and the confirmation (Back to the step
// before it). Each answer is a row of the summary window; Back takes its row off.
bool AskIntrastatParams(const std::string& caption, int& year, int& month, int* kindIndex) {
    // Lives until the function returns, so the summary window is gone before the caller starts to
    // print, also when the steps were cancelled.
    IntrastatReportInfo info(caption);
    const auto& s = common::CurrentSession();
    // The session's working year and month are the first proposals and replace whatever the caller
    // put in. Later the variables keep the last answers, so a step reached through Back proposes
    // those.
    year = s.WorkYear;
    month = s.WorkMonth;
    std::vector<std::string> kinds;
    for (const auto& k : IntrastatDeclarationKinds())
        kinds.push_back(k.Text);
    enum Step { Year, Month, Kind, Confirm };
    Step step = Year;
    // Each pass asks one step, and the break leaves only the switch, so the loop repeats with the
    // new step until a return. On entering a step the window shows just the rows of the steps
    // before it.
    for (;;) {
        switch (step) {
        case Year:
            if (reporting::AskYearStep(year, false) != reporting::kStepOk)
                return false;
            reporting::ReportInfoAdd("Година", std::to_string(year));
            step = Month;
            break;
        case Month: {
            const int r = reporting::AskMonthStep(month, true);
            if (r == reporting::kStepBack) {
                // At this point the year's row is the only one; it goes because the year step adds
                // it anew.
                reporting::ReportInfoRemoveRows(1);
                step = Year;
                break;
            }
            if (r != reporting::kStepOk)
                return false;
            reporting::ReportInfoAdd("Месец", std::to_string(month));
            // A null kindIndex marks a journal, which has no kind and goes straight to the
            // confirmation.
            step = kindIndex ? Kind : Confirm;
            break;
        }
        case Kind:
            // The range test matters because the choice is used as kinds[*kindIndex - 1] here and
            // in the same way by the callers: with n kinds only 1 to n may pass.
            if (!reporting::AskListChoice(" Филтри ", kinds, *kindIndex, 140, 300) ||
                *kindIndex < 1 || *kindIndex > static_cast<int>(kinds.size()))
                return false;
            reporting::ReportInfoAdd("Вид декларация", kinds[*kindIndex - 1]);
            step = Confirm;
            break;
        case Confirm: {
            const int r = reporting::ConfirmReportCreationStep(true);
            if (r == reporting::kStepOk)
                return true;
            if (r != reporting::kStepBack)
                return false;
            // The last row is the kind's for a sheet and the month's for a journal, so one removal
            // fits both. For 2024, month 3, kind 2, Back takes off the kind's row and asks again
            // with 2 proposed.
            reporting::ReportInfoRemoveRows(1);
            step = kindIndex ? Kind : Month;
            break;
        }
        }
    }
}

// Fills the form of the flow with one month's rows and previews it. The two forms share the base
// IntrastatJournalLayout, so all after their creation is common.
void PrintIntrastatJournal(int year, int month, int flow) {
    const bool arrivals = flow == kIntrastatArrivalsFlow;
    ui::Owned<IntrastatJournalLayout> f;
    if (arrivals)
        f = ui::MakeForm<TFmRep_Intr_Prist>();
    else
        f = ui::MakeForm<TFmRep_Intr_Izpr>();
    const std::string name =
        arrivals ? "Интрастат Дневник на пристиганията" : "Интрастат Дневник на изпращанията";
    f->Year.SetCaption(std::to_string(year));
    f->Mon.SetCaption(std::to_string(month));
    f->PathL.SetCaption(name);
    std::unique_ptr<data::MemTable> rows;
    // A failed read and a month without rows give the same message, and the form is dropped
    // without a preview.
    if (!ReadIntrastatJournalRows(year, month, flow, rows) || !rows || rows->IsEmpty()) {
        ui::ShowPlainMessage(kIntrastatNoData);
        return;
    }
    // The report prints from the form's own table, so the rows read are copied into it before the
    // preview starts.
    f->RCDS.CopyDataSet(*rows, true);
    f->RCDS.Name = "RCDS";
    // The title is captured by value, so the handler doesn't depend on the local string.
    f->R833.OnPreview = [name](report::Report& r) { reporting::ShowPreviewModal(r, name); };
    f->R833.Preview();
}

// Fills the declaration sheet from the totals, the session's firm, the third party and the
// agency's settings, then previews it. Unlike the journal it has no check for data: a month
// without rows still gives a sheet, with its totals blank.
void PrintIntrastatSheet(int year, int month, const std::string& kindText, int kindIndex,
                         int flow) {
    const bool arrivals = flow == kIntrastatArrivalsFlow;
    ui::Owned<IntrastatSheetLayout> f;
    if (arrivals)
        f = ui::MakeForm<TFrm_Intr_Prist>();
    else
        f = ui::MakeForm<TFrm_Intr_Izpr>();
    f->LGod.SetCaption(std::to_string(year));
    f->LMes.SetCaption(std::to_string(month));
    f->LTD.SetCaption(kindText);
    const IntrastatSheetSums sums = ReadIntrastatSheetSums(year, month, flow, kindIndex);
    // Keeps "no result" apart from zero: an unset value becomes an empty caption, while 0.0 is
    // printed as a number.
    const auto number = [](const std::optional<double>& v) {
        return v ? core::FloatToStr(*v) : std::string();
    };
    f->Broi.SetCaption(sums.Broi ? std::to_string(*sums.Broi) : std::string());
    f->SSt.SetCaption(number(sums.SSt));
    f->SStatSt.SetCaption(number(sums.SStatSt));
    const auto& s = common::CurrentSession();
    // The firm's own data comes from the session, not from the third party's catalogue, and goes
    // to the left-hand box of the sheet.
    f->F_BULSTAT.SetCaption(s.FirmText("f_bulstat"));
    f->F_Text.SetCaption(s.FirmText("f_text"));
    f->SetThirdParty(ReadIntrastatThirdParty());
    f->SetAgencyContacts(ReadIntrastatAgencyContacts());
    const std::string caption =
        arrivals ? "Декларация на Пристигане" : "Декларация на Изпращанията";
    f->QuickRep1.OnPreview = [caption](report::Report& r) {
        reporting::ShowPreviewModal(r, caption);
    };
    f->QuickRep1.Preview();
}

} // namespace

void AskIntrastatArrivalsJournal(const std::string& caption) {
    int year = 0, month = 0;
    // The null pointer leaves the kind step out. False means that the user gave up at some step,
    // and nothing is printed.
    if (AskIntrastatParams(caption, year, month, nullptr))
        PrintIntrastatArrivalsJournal(year, month);
}

void AskIntrastatDispatchesJournal(const std::string& caption) {
    int year = 0, month = 0;
    if (AskIntrastatParams(caption, year, month, nullptr))
        PrintIntrastatDispatchesJournal(year, month);
}

void PrintIntrastatArrivalsJournal(int year, int month) {
    PrintIntrastatJournal(year, month, kIntrastatArrivalsFlow);
}

void PrintIntrastatDispatchesJournal(int year, int month) {
    PrintIntrastatJournal(year, month, kIntrastatDispatchesFlow);
}

void AskIntrastatArrivalsDeclaration(const std::string& caption) {
    // The kind counts from 1 and starts at the first one. Kind 2 takes its text from
    // IntrastatDeclarationKinds()[1], while the number itself goes on to the sums, where 3 and 4
    // select the nil totals.
    int year = 0, month = 0, kind = 1;
    if (AskIntrastatParams(caption, year, month, &kind))
        PrintIntrastatArrivalsDeclaration(year, month, IntrastatDeclarationKinds()[kind - 1].Text,
                                          kind);
}

void AskIntrastatDispatchesDeclaration(const std::string& caption) {
    int year = 0, month = 0, kind = 1;
    if (AskIntrastatParams(caption, year, month, &kind))
        PrintIntrastatDispatchesDeclaration(year, month, IntrastatDeclarationKinds()[kind - 1].Text,
                                            kind);
}

void PrintIntrastatArrivalsDeclaration(int year, int month, const std::string& kindText,
                                       int kindIndex) {
    PrintIntrastatSheet(year, month, kindText, kindIndex, kIntrastatArrivalsFlow);
}

void PrintIntrastatDispatchesDeclaration(int year, int month, const std::string& kindText,
                                         int kindIndex) {
    PrintIntrastatSheet(year, month, kindText, kindIndex, kIntrastatDispatchesFlow);
}

void ReportIntrastatTurnover(const std::string& caption) {
    core::DateTime from{}, to{};
    // The period step stands alone, without a summary window or a confirmation, so any answer but
    // OK ends the report.
    if (reporting::AskPeriodStep(from, to, false, false, "") != reporting::kStepOk)
        return;
    auto f = ui::MakeForm<TPrnIntrastatOboroti_Frm>();
    f->PathL.SetCaption("(3-308)№" + caption);
    // The rows go straight into the form's own Qr, which is why the form is made before the read.
    // A failed read and a period without returns end in the same message.
    if (!ReadIntrastatTurnover(from, to, f->Qr) || f->Qr.IsEmpty()) {
        ui::ShowMessageDialog(kIntrastatNoData, ui::mtInformation, "PELVA '98", {ui::mbOK});
        return;
    }
    f->R833.OnPreview = [](report::Report& r) { reporting::ShowPreviewModal(r); };
    f->R833.Preview();
}

} // namespace vat
