// The month-end revaluation run and its result window.
#include "ledger/reports/closing/TfmV_preoc.h"

#include <algorithm>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerTableSource.h"
#include "documents/DocumentRegister.h"
#include "features/FeatureRegistry.h"
#include "ledger/reports/WindowTexts.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "ledger/reports/closing/TfmVal_Preoc.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/report/DataSetSheets.h"
#include "platform/ui/Application.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/DateAsks.h"
#include "reporting/TPreview_form.h"

namespace ledger {

namespace {

// The month's long name from the regional settings.
std::string LongMonthName(int month) {
    // Clamping keeps the index inside the twelve names: 12 gives index 11, while 0 reads as the
    // first month and 13 as the last.
    return core::ProcessFormatSettings()
        .LongMonthNames[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)];
}

} // namespace

TfmV_preoc::TfmV_preoc(ui::Component* owner) : ui::Form(owner, "fmV_preoc") {
    SetCaption("Преоценка");
    SetBounds(0, 0, 900, 520);
    Panel1.SetBounds(8, 8, 884, 30);
    Label1.SetCaption("Година:");
    Label1.SetBounds(8, 7, 60, 16);
    GodL.SetBounds(70, 7, 60, 16);
    Label2.SetCaption("Месец:");
    Label2.SetBounds(150, 7, 60, 16);
    MesL.SetBounds(212, 7, 120, 16);
    DBGrid1.SetBounds(8, 44, 884, 380);
    DBGrid1.SetReadOnly(true);
    Label3.SetCaption("Общо:");
    Label3.SetBounds(640, 430, 80, 16);
    SumL.SetBounds(720, 430, 120, 16);
    SumL.SetAlignment(ui::TextAlignment::Right);
    // The total stays hidden until Show has a result to put in it.
    SumL.Hide();
    const struct {
        ui::BitBtn& B;
        const char* Caption;
        int Left, Width;
    } buttons[] = {{GenBtn, "Генериране на статиите", 8, 180},
                   {VedBtn, "Ведомост", 196, 110},
                   {XlsBtn, "XLS", 314, 80},
                   {IzhodBtn, "Изход", 792, 100}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Caption);
        b.B.SetBounds(b.Left, 474, b.Width, 30);
    }
    XlsBtn.Hide();
    GenBtn.OnClick = [this](ui::Component&) { GenBtnClick(); };
    VedBtn.OnClick = [this](ui::Component&) { VedBtnClick(); };
    XlsBtn.OnClick = [this](ui::Component&) { XlsBtnClick(); };
    IzhodBtn.OnClick = [this](ui::Component&) { IzhodBtnClick(); };
    OnClose = [this](ui::Component&, ui::CloseAction& a) { FormClose(a); };
}

TfmV_preoc::~TfmV_preoc() {
    // Val is declared after DBGrid1 and is therefore destroyed before it; unbinding here keeps the
    // grid from holding a pointer to a table that is gone.
    DBGrid1.SetDataSet(nullptr);
}

// Keeps the result in Result, which the generation and the protocol read. Val is a copy of its
// rows for the grid and the spreadsheet, so a failed borrow costs only those two.
void TfmV_preoc::Show(int year, int month, Revaluation result) {
    Year = year;
    Month = month;
    Result = std::move(result);
    // The grid lets go of the old table before Val is replaced.
    DBGrid1.SetDataSet(nullptr);
    if (!common::BorrowServerTable(Val, "SVal_Diffr", true, 0) || !Val) {
        Val.reset();
        ui::ShowPlainMessage("Borrow error");
    } else {
        if (!Val->Active())
            Val->Open();
        for (const auto& p : Result.Rows) {
            Val->Append();
            Val->FieldByName("Smetka").SetAsString(p.Smetka);
            for (int i = 0; i < 5; ++i)
                Val->FieldByName("An" + std::to_string(i + 1))
                    .SetAsString(p.An[static_cast<std::size_t>(i)]);
            Val->FieldByName("Kol").SetAsFloat(p.Kol.ToDouble());
            Val->FieldByName("Sum").SetAsFloat(p.Sum.ToDouble());
            Val->FieldByName("VidValuta").SetAsString(p.VidValuta);
            Val->FieldByName("VidValutaIme").SetAsString(p.VidValutaIme);
            Val->FieldByName("StarKurs").SetAsFloat(p.StarKurs);
            // A path without a new rate leaves NovKurs unset, and likewise Razlika without a
            // difference, so a missing figure is not taken for a zero.
            if (p.NovKurs)
                Val->FieldByName("NovKurs").SetAsFloat(*p.NovKurs);
            if (p.Razlika)
                Val->FieldByName("Razlika").SetAsFloat(p.Razlika->ToDouble());
            Val->FieldByName("SmIme").SetAsString(p.SmIme);
            Val->Post();
        }
        Val->First();
        const auto& s = common::CurrentSession();
        std::vector<ui::DBGridColumn> columns = {
            {"Smetka", "Сметка", 60},       {"SmIme", "Наименование", 220},
            {"Kol", "Количество", 90},      {"Sum", "Стойност", 90},
            {"VidValutaIme", "Валута", 60}, {"StarKurs", "Стар курс", 80},
            {"NovKurs", "Нов курс", 80},    {"Razlika", "Разлика", 90}};
        // The indexes follow the list above: 2 quantity, 3 value, 5 and 6 the rates, 7 the
        // difference. A column inserted there shifts them. XlsBtnClick also takes a non-empty
        // DisplayFormat as the sign of a numeric column.
        columns[2].DisplayFormat = s.QuantityMask;
        columns[3].DisplayFormat = columns[7].DisplayFormat = s.AmountMask;
        columns[5].DisplayFormat = columns[6].DisplayFormat = s.RateMask;
        for (std::size_t i : {2u, 3u, 5u, 6u, 7u})
            columns[i].Alignment = ui::TextAlignment::Right;
        DBGrid1.SetColumns(std::move(columns));
        DBGrid1.OnGetCellStyle = [](ui::DBGrid&, int, const std::string& field,
                                    ui::DBGridCellStyle& style) {
            // The difference is red whatever its sign, so the colour does not tell a gain from a
            // loss.
            if (field == "Razlika")
                style.FontColor = ui::clRed;
        };
        // Bound last, when rows and columns are complete, so the grid does not follow every
        // appended record.
        DBGrid1.SetDataSet(Val.get());
    }
    XlsBtn.SetVisible(Val && !Val->IsEmpty());
    // Taken from Result and not summed from Val, so the total is right even when the list could
    // not be borrowed.
    SumL.SetCaption(SessionAmountText(Result.Total));
    SumL.Show();
    GodL.SetCaption(std::to_string(year));
    MesL.SetCaption(LongMonthName(month));
    // The qualified name reaches the base window's Show, which this overload shares its name with.
    // The warning about missing rates comes afterwards, over the opened window.
    ui::Form::Show();
    if (const std::string missing = MissingRatesText(Result); !missing.empty())
        ProgramBox(missing, ui::mtWarning);
}

void TfmV_preoc::GenBtnClick() {
    // The question comes first, so a refusal leaves the button enabled and the month untouched.
    if (!documents::AskMonthPostingReplacement(Year, Month, kRevaluationKind))
        return;
    // Nothing in this window enables the button again, so one window generates at most once,
    // whatever the outcome.
    GenBtn.SetEnabled(false);
    ui::ShowProgress("Генериране на статиите", 3);
    RevaluationAccount income, expense;
    // The dialog is hidden but still alive, and its edit boxes give the income and expense
    // accounts. Without it both stay at their defaults and the list of currency accounts below is
    // empty.
    if (Dialog) {
        income = ResolveRevaluationAccount(Dialog->PrihSMEdit.Text(), Dialog->PrihVariEdit.Text());
        expense = ResolveRevaluationAccount(Dialog->RazSmEdit.Text(), Dialog->RazVariEdit.Text());
    }
    ui::StepProgress(3, 1);
    const auto records = RevaluationRecords(
        Result.Rows, Dialog ? Dialog->Accounts() : std::vector<CurrencyAccount>{}, income, expense,
        common::CurrentSession().AmountDecimals);
    ui::StepProgress(3, 2);
    std::string why;
    // The month's set is written whole or not at all; the earlier set stays on a refusal.
    const bool written = WriteMonthPosting(Year, Month, kRevaluationKind, records, why);
    ui::StepProgress(3, 3);
    // Closed before the outcome is tested, so neither message appears while the progress window is
    // up.
    ui::CloseProgress();
    if (!written) {
        ProgramBox("Възникна грешка при  генериране на статия: " + why, ui::mtError);
        return;
    }
    ProgramBox("Генерирането на статиите завърши!", ui::mtInformation);
}

void TfmV_preoc::VedBtnClick() {
    // Each press builds a new protocol from Result.Rows, without Val. The form lives in this
    // method, so the preview has to be modal: f is destroyed on return.
    auto f = ui::MakeForm<TfmVal_Preoc>();
    f->Fill(Year, Month, Result.Rows);
    if (f->ReportTb.IsEmpty()) {
        ProgramBox("Няма  данни за справката!", ui::mtInformation);
        return;
    }
    reporting::ShowPreviewModal(f->QuickRep1, "Протокол за преоценката на валутни сметки");
}

void TfmV_preoc::XlsBtnClick() {
    if (!Val || Val->IsEmpty())
        return;
    ui::SaveFileRequest request;
    request.Filter = "Excel (*.xlsx)|*.xlsx";
    request.DefaultExt = "xlsx";
    if (!ui::SaveFileDialog(request))
        return;
    // A failure while building or saving the sheet, such as a file that cannot be written, ends as
    // a message and the window stays open.
    try {
        report::DataSetSheet sheet;
        sheet.SheetName = "Преоценка";
        // The grid's titles go in as a heading row of their own, so the automatic captions are
        // switched off.
        sheet.ColumnCaptions = false;
        std::vector<report::SheetCell> header;
        for (const ui::DBGridColumn& c : DBGrid1.Columns()) {
            // Show gives a display format to the numeric columns alone, so its presence decides
            // the alignment in the sheet.
            const bool number = !c.DisplayFormat.empty();
            sheet.Columns.push_back({c.FieldName, static_cast<double>(c.Width), false,
                                     number ? report::CellAlign::Right : report::CellAlign::Left,
                                     c.DisplayFormat});
            header.push_back({c.Title, {}});
        }
        sheet.Heading = {header};
        // The export runs over the same table the grid is bound to; the bookmark brings the user
        // back to the selected row.
        const auto mark = Val->GetBookmark();
        report::SaveDataSetXlsx(*Val, sheet, request.FileName);
        Val->GotoBookmark(mark);
    } catch (const std::exception& e) {
        ProgramBox(e.what(), ui::mtError);
    }
}

void TfmV_preoc::IzhodBtnClick() {
    Dialog.reset();
    Close();
}

void TfmV_preoc::FormClose(ui::CloseAction& action) {
    // Unbinds the grid before the form is freed, which the Free action requests for both the owned
    // and the ownerless window.
    DBGrid1.SetDataSet(nullptr);
    action = ui::CloseAction::Free;
}

// Asks for the year, the month and then the rates; cancelling any of them ends the run before
// anything is fetched. The session's work year and month are the starting values, and the answers
// stay in local variables.
void RunCurrencyRevaluation(const std::string& caption) {
    auto& s = common::CurrentSession();
    int year = s.WorkYear, month = s.WorkMonth;
    if (!reporting::AskYear(year) || !reporting::AskMonth(month))
        return;
    auto dialog = ui::MakeForm<TfmVal_enter>();
    dialog->KursBox.SetCaption("Валутни курсове за края на месец " + LongMonthName(month));
    if (dialog->ShowModal() != ui::mrOk)
        return;
    // Hidden, not destroyed: its accounts and rates are read below, and the result window takes it
    // over for the generation.
    dialog->Hide();
    const std::string local = core::Trim(dialog->LevE.Text());
    ui::ShowProgress("Изчисляват се валутните разлики", 8);
    const auto accounts = dialog->Accounts();
    // One account per line, each closed by a line break: 501 and 502 give 501\r\n502\r\n. The same
    // list serves both fetches.
    std::string list;
    for (const auto& a : accounts)
        list += a.Smetka + "\r\n";
    ui::StepProgress(8, 1);
    const auto values = FetchAccountBalances(year, list, false);
    ui::StepProgress(8, 2);
    const auto quantities = FetchAccountBalances(year, list, true);
    ui::StepProgress(8, 3);
    // Quantities go before values here, the reverse of the order in which they were fetched. Both
    // have the same type, so the compiler would not notice a swap.
    Revaluation r =
        RevaluePaths(accounts, quantities, values, month, local, dialog->Rates(), s.AmountDecimals);
    ui::StepProgress(8, 5);
    // The names are filled in after the calculation, directly in the rows, because the grid and
    // the protocol both show them.
    for (auto& p : r.Rows) {
        common::KartNoToName("FBDATA", "Wid_Valuta", "SText", p.VidValuta, p.VidValutaIme, true);
        common::KartNoToName("FBDATA", "Ms", "Ms_Text", p.Smetka, p.SmIme, true);
    }
    ui::StepProgress(8, 8);
    ui::CloseProgress();
    ui::Form* main = ui::App().MainForm();
    // With a main window the result becomes its MDI child; without one it stands alone, released
    // from its holder and disposed of by the Free action in FormClose.
    auto& w = main ? ui::CreateForm<TfmV_preoc>(*main) : *ui::MakeForm<TfmV_preoc>().release();
    if (main)
        w.SetFormStyle(ui::FormStyle::MDIChild);
    w.SetCaption(caption.empty() ? "Преоценка" : caption);
    w.Dialog = std::move(dialog);
    w.Show(year, month, std::move(r));
}

void RegisterCurrencyRevaluation() {
    features::RegisterFeatureProcedure("RunCurrencyRevaluation", [](features::FeatureCall& c) {
        RunCurrencyRevaluation(c.Caption);
    });
}

} // namespace ledger
