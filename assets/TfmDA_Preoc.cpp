// The revaluation window: its grid of assets with their coefficients and new values, the
// fillings of many rows at once, the statement and the generation.
#include "assets/TfmDA_Preoc.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "assets/AssetRevaluationRecords.h"
#include "assets/AssetWrites.h"
#include "assets/TfmDA_reval.h"
#include "assets/posting/AssetRevaluation.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/ShellHooks.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/DateAsks.h"
#include "reporting/TPreview_form.h"

namespace assets {

namespace {

// Takes one year's fixed assets through a revaluation: the year is asked, the server's rows are
// loaded and copied into the window's own table, and the user gives coefficients or amounts there.
// A typed change and a bulk fill both end in a post of the row, and that post recomputes its new
// value and depreciation. The buttons first settle a row still being edited, so that the fills,
// the statement and the generation work on posted rows. The statement gets its own copy of the
// table, while the generation reads the table itself.
constexpr const char* kPreocCaption = "PELVA '98";
constexpr const char* kFillCaption = "Автоматично попълване";

void SayPreoc(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kPreocCaption, {ui::mbOK});
}

// "Въведете коефициeнт" (its "e" Latin) until the answer is a coefficient; nullopt on an empty
// answer or a cancel. A text that is no number or is negative is refused and asked again.
std::optional<double> AskCoefficient() {
    for (;;) {
        // Declared inside the loop, so a refused answer is not offered again as the starting text.
        std::string text;
        if (!ui::InputQuery(kFillCaption, "Въведете коефициeнт", text) || core::Trim(text).empty())
            return std::nullopt;
        text = core::Trim(text);
        const double k = core::ParseAmount(text);
        // A digit is demanded besides a successful parse, so "-" or "." is refused whatever
        // ParseAmount makes of it. Zero is accepted: "0" passes, "-1" does not.
        const bool digits =
            std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits && k != core::kNotANumber && std::isfinite(k) && k >= 0)
            return k;
        ui::ShowMessageDialog("Невалиден коефициент!", ui::mtError, kPreocCaption, {ui::mbOK});
    }
}

// True only when the query succeeds and the account has a non-empty Ms_Text. An empty account is
// answered without asking the server.
bool InChart(const std::string& account) {
    std::string res;
    return !account.empty() &&
           common::ServerSqlFields("SELECT Ms_Text FROM DBPelva.MS WHERE Ms_Id = :a",
                                   {{"a", data::Value(account)}}, "Ms_Text", res) &&
           !res.empty();
}

// Closes the step progress window when the work ends, however it ends.
struct PreocProgress {
    PreocProgress() = default;
    // Not copyable, because the end of a copy's life would close the progress window while the
    // work still runs.
    PreocProgress(const PreocProgress&) = delete;
    PreocProgress& operator=(const PreocProgress&) = delete;
    ~PreocProgress() { ui::CloseProgress(); }
};

} // namespace

TfmDA_Preoc::TfmDA_Preoc(ui::Component* owner) : ui::Form(owner, "fmDA_Preoc") {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    Preoc_aktivi.Name = "Preoc_aktivi";
    // Calc runs before the row is stored, so the computed fields go in with the same post. An
    // exception thrown by Calc leaves the row unposted.
    Preoc_aktivi.BeforePost = [this](data::DataSet&) { Calc(); };
    DBGrid1.SetMultiSelect(true);
    SpeedButton1.SetCaption("Маркирани");
    SpeedButton1.SetHint("Автоматично попълване на маркираните редове");
    SpeedButton2.SetCaption("Сметка");
    SpeedButton2.SetHint("Маркиране на цяла сметка");
    BitBtn1.SetCaption("Генериране на статиите");
    BitBtn2.SetCaption("Ведомост");
    SpeedButton3.SetCaption("Изход");
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Label1}, {&GodinaLabel, 8}}, 0);
    // The grid's height is turned into layout rows, so the buttons can be placed on the row right
    // below it, at 1 + gridRows.
    const int gridRows = rows.RowsFor(340);
    rows.PlaceFree({{&DBGrid1, 118}}, 1, 0, gridRows);
    rows.PlaceFree({{&SpeedButton1, 13}, {&SpeedButton2, 13}}, 1 + gridRows);
    rows.PlaceButtons({&BitBtn1, &BitBtn2, &SpeedButton3}, 1 + gridRows);
    rows.SizeToFit(*this);
    Label1.SetCaption("Година:");
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    // Esc leaves the window as "Изход" does.
    SpeedButton3.SetCancel(true);
    SpeedButton3.SetModalResult(ui::mrCancel);
}

TfmDA_Preoc::~TfmDA_Preoc() {
    // Detached here while the grid and the table both still exist; the members are destroyed only
    // after this body.
    DBGrid1.SetDataSet(nullptr);
}

void TfmDA_Preoc::SetRows(data::DataSet& rows) {
    // The grid lets go of the table before its fields are torn down, and gets it back only when
    // the new structure and rows are complete.
    DBGrid1.SetDataSet(nullptr);
    Preoc_aktivi.Close();
    Preoc_aktivi.FieldDefs().clear();
    for (const data::FieldDef& f : rows.FieldDefs())
        Preoc_aktivi.AddFieldDef(f.Name, f.Type, f.Size);
    // The computed fields come after the copied ones, so positions 0 to n-1 mean the same field in
    // both tables. The copy by index below depends on this order.
    Preoc_aktivi.AddFieldDef("New_Saldo", data::FieldType::Float);
    Preoc_aktivi.AddFieldDef("New_Amort", data::FieldType::Float);
    Preoc_aktivi.CreateDataSet();
    const int n = static_cast<int>(rows.FieldDefs().size());
    for (rows.First(); !rows.Eof(); rows.Next()) {
        Preoc_aktivi.Append();
        for (int i = 0; i < n; ++i)
            Preoc_aktivi.Fields(i).SetValue(rows.Fields(i).AsValue());
        // This post also runs Calc, so the new values are filled for each row as soon as it is
        // loaded.
        Preoc_aktivi.Post();
    }
    Preoc_aktivi.First();
    const std::string& amount = common::CurrentSession().AmountMask;
    std::vector<ui::DBGridColumn> columns;
    for (const char* f : {"Inv_N", "K", "Suma", "Ime", "BalSm", "BalSmVar", "PreSm", "PreSmVar",
                          "AmSmetka", "AmSmetkaVar", "Zveno", "MOL"})
        columns.push_back(
            {f,
             f,
             0,
             true,
             std::string(f) == "Inv_N",
             {},
             false,
             {},
             std::string(f) == "Inv_N" ? ui::TextAlignment::Right : ui::TextAlignment::Left});
    for (const char* f : {"Saldo", "Amortiz", "New_Saldo", "New_Amort"})
        columns.push_back({f,
                           f,
                           90,
                           true,
                           std::string(f).rfind("New_", 0) == 0,
                           {},
                           false,
                           amount,
                           ui::TextAlignment::Right});
    DBGrid1.SetDataSet(&Preoc_aktivi);
    DBGrid1.SetColumns(std::move(columns));
}

void TfmDA_Preoc::Calc() {
    // A null field counts as zero, so a row without a coefficient or an amount passes the check
    // below and is computed with K = 0 and Suma = 0.
    const auto number = [this](const char* name) {
        const data::Field& f = Preoc_aktivi.FieldByName(name);
        return f.IsNull() ? 0.0 : f.AsFloat();
    };
    RevaluationRow r;
    r.K = number("K");
    r.Suma = number("Suma");
    // The grid names the refusal and keeps the row in its edit.
    if (r.K < 0 || r.Suma < 0 || !std::isfinite(r.K) || !std::isfinite(r.Suma))
        throw core::Error("Невалиден коефициент!");
    r.Saldo = number("Saldo");
    r.Amortiz = number("Amortiz");
    // The printed statement calls the same function on the same four inputs, so a change of the
    // rule there reaches both the grid and the paper.
    const RevaluationOutcome o = RevaluationOutcomeOf(r);
    Preoc_aktivi.FieldByName("New_Saldo").SetAsFloat(o.New_Saldo);
    Preoc_aktivi.FieldByName("New_Amort").SetAsFloat(o.New_Amort);
}

// Replaces K alone; Suma keeps what the user typed. The post recomputes the row. The cursor is
// left on this row, so callers have to save and restore their own position.
void TfmDA_Preoc::SetCoefficient(data::DataSet::Bookmark row, double k) {
    Preoc_aktivi.GotoBookmark(row);
    Preoc_aktivi.Edit();
    Preoc_aktivi.FieldByName("K").SetAsFloat(k);
    Preoc_aktivi.Post();
}

void TfmDA_Preoc::SpeedButton1Click() {
    if (Preoc_aktivi.IsEmpty())
        return;
    Preoc_aktivi.CheckBrowseMode();
    const auto k = AskCoefficient();
    if (!k)
        return;
    std::vector<data::DataSet::Bookmark> marks = DBGrid1.SelectedRows();
    // One marked row is handled like none: the question is put, and a yes changes the whole table.
    // With two or more marked, only those rows change and nothing is asked.
    if (marks.size() <= 1) {
        if (ui::ShowMessageDialog(
                "Няма маркирани редове.\r\nВъведения коефициент ще промени всички редове",
                ui::mtConfirmation, kFillCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return;
        marks.clear();
        // Collecting the bookmarks moves the cursor through the table, so the user's row is
        // remembered and restored around the walk.
        const auto mark = Preoc_aktivi.GetBookmark();
        for (Preoc_aktivi.First(); !Preoc_aktivi.Eof(); Preoc_aktivi.Next())
            marks.push_back(Preoc_aktivi.GetBookmark());
        Preoc_aktivi.GotoBookmark(mark);
    }
    const auto current = Preoc_aktivi.GetBookmark();
    for (const auto mark : marks)
        SetCoefficient(mark, *k);
    Preoc_aktivi.GotoBookmark(current);
}

void TfmDA_Preoc::SpeedButton2Click() {
    Preoc_aktivi.CheckBrowseMode();
    std::string account;
    if (!ui::InputQuery("Aвтоматично маркиране", "Въведете сметка", account))
        return;
    account = core::Trim(account);
    if (account.empty())
        return;
    if (!InChart(account)) {
        SayPreoc("Няма такава сметка!");
        return;
    }
    // Asked only once the account is known to exist, so a mistyped account costs the user no
    // second answer.
    const auto k = AskCoefficient();
    if (!k)
        return;
    const auto current = Preoc_aktivi.GetBookmark();
    // The rows are collected first and changed afterwards, so posting cannot disturb the walk. The
    // whole trimmed account must match: 203 takes rows of 203 but not of 2031.
    std::vector<data::DataSet::Bookmark> marks;
    for (Preoc_aktivi.First(); !Preoc_aktivi.Eof(); Preoc_aktivi.Next())
        if (core::Trim(Preoc_aktivi.FieldByName("BalSm").AsString()) == account)
            marks.push_back(Preoc_aktivi.GetBookmark());
    for (const auto mark : marks)
        SetCoefficient(mark, *k);
    Preoc_aktivi.GotoBookmark(current);
}

void TfmDA_Preoc::BitBtn1Click() {
    Preoc_aktivi.CheckBrowseMode();
    std::string missing;
    bool refused = false;
    // The call reports in three ways: its result, the text in missing and the refused flag. They
    // are read separately, since a non-empty missing opens another feature whether or not the
    // window then closes.
    const bool done =
        GenerateRevaluationEntries(Year, ReadRevaluationRows(Preoc_aktivi), &missing, &refused);
    if (!missing.empty())
        common::OpenFeature(4, 901, 773, "");
    // The window closes after a generation that ran or was refused at the month's question;
    // otherwise the coefficients typed stay for another try.
    if (done || refused)
        SetModalResult(done ? ui::mrOk : ui::mrCancel);
}

void TfmDA_Preoc::BitBtn2Click() {
    Preoc_aktivi.CheckBrowseMode();
    if (Preoc_aktivi.IsEmpty()) {
        SayPreoc("Няма  данни за справката!");
        return;
    }
    auto layout = ui::MakeForm<TfmDA_reval>();
    layout->SetYear(Year);
    // The statement prints from a copy, so paging through the preview does not move the grid's
    // cursor.
    layout->Table1.CopyDataSet(Preoc_aktivi, true);
    layout->Table1.First();
    reporting::ShowPreviewModal(layout->QuickRep1,
                                "Сравнителна инвентаризационна ведомост за преоценката на ДА");
}

void RunAssetRevaluation(const std::string& Caption) {
    int year = common::CurrentSession().WorkYear;
    // Asks again until the year lies between 1901 and 2199. Since AskYear works on the same
    // variable, cancelling is the only other way out.
    for (;;) {
        if (!reporting::AskYear(year))
            return;
        if (year > 1900 && year < 2200)
            break;
    }
    // Declared outside the block below, because the rows must outlive the progress window, which
    // closes at the block's end before the modal window opens.
    std::unique_ptr<data::MemTable> rows;
    {
        PreocProgress progress;
        ui::ShowProgress("Подготовка на данните ...", 2);
        ui::StepProgress(2, 1);
        std::string why;
        if (!LoadRevaluationRows(year, rows, why)) {
            // Closed before the message is shown, so the progress window does not stay up beside
            // it; the guard's own close follows on return.
            ui::CloseProgress();
            SayPreoc(why.empty() ? "Възникна грешка при  обработване на данните!" : why);
            return;
        }
        ui::StepProgress(2, 1);
    }
    auto f = ui::MakeForm<TfmDA_Preoc>();
    f->SetCaption(Caption);
    f->Year = year;
    f->GodinaLabel.SetCaption(std::to_string(year));
    f->SetRows(*rows);
    f->ShowModal();
}

} // namespace assets
