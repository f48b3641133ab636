// The revaluation window: the grid of the year-end stock with its new unit prices, the fillings
// of many rows at once, the expense account setting, and the generation of the postings.
#include "warehouse/revaluation/TfmMAT_Preoc.h"

#include <optional>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/NumberHelpers.h"
#include "common/PostingContext.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/DocumentRegister.h"
#include "documents/LineEntry.h"
#include "features/FeatureRegistry.h"
#include "ledger/reports/closing/BalanceTransfer.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "reporting/DateAsks.h"
#include "reporting/TPreview_form.h"
#include "warehouse/revaluation/TfmMAT_reval.h"

namespace warehouse {

namespace {

namespace le = documents::line_entry;

constexpr const char* kRevaluationCaption = "PELVA '98";
constexpr int kExpenseKey[] = {2, 891, 893, 1};

void SayRevaluation(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kRevaluationCaption, {ui::mbOK});
}

// The account's name in the chart; nullopt when the chart has no such account.
std::optional<std::string> AccountName(const std::string& account) {
    std::string res;
    if (account.empty() ||
        !common::ServerSqlFields("SELECT MS_Text FROM DBPelva.MS WHERE MS_Id = :a",
                                 {{"a", data::Value(account)}}, "MS_Text", res) ||
        res.empty())
        return std::nullopt;
    return common::Qstr(res, 0, U'\0');
}

// "Въведете нова стойност" until the answer is a number; nullopt on an empty answer.
std::optional<double> AskNewPrice() {
    for (;;) {
        std::string text;
        if (!ui::InputQuery("Автоматично попълване", "Въведете нова стойност", text) ||
            core::Trim(text).empty())
            return std::nullopt;
        double v = 0;
        if (le::Number(core::Trim(text), v))
            return v;
    }
}

// Closes the step progress window when the work ends, however it ends.
struct ProgressWindow {
    ProgressWindow() = default;
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;
    ~ProgressWindow() { ui::CloseProgress(); }
};

PostingSide ContextSide() {
    const auto& p = common::CurrentPostingContext();
    return {p.Acc, {p.An1, p.An2, p.An3, p.An4, p.An5}};
}

} // namespace

TfmMAT_Preoc::TfmMAT_Preoc(ui::Component* owner) : ui::Form(owner, "fmMAT_Preoc") {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    Label3.SetCaption("Година:");
    TBDan.AddFieldDef("Smetka", data::FieldType::String, 20);
    TBDan.AddFieldDef("Sklad", data::FieldType::String, 30);
    TBDan.AddFieldDef("NoMat", data::FieldType::String, 30);
    TBDan.AddFieldDef("MatName", data::FieldType::String, 100);
    TBDan.AddFieldDef("MatGrupa", data::FieldType::String, 30);
    TBDan.AddFieldDef("Scheme", data::FieldType::String, 30);
    TBDan.AddFieldDef("Amount", data::FieldType::Float);
    TBDan.AddFieldDef("Value", data::FieldType::Float);
    TBDan.AddFieldDef("Price", data::FieldType::Float);
    TBDan.AddFieldDef("Suma", data::FieldType::Float);
    TBDan.AddFieldDef("Razlika", data::FieldType::Float);
    TBDan.CreateDataSet();
    TBDan.BeforePost = [this](data::DataSet&) { Calc(); };
    const auto& s = common::CurrentSession();
    DBGrid1.SetDataSet(&TBDan);
    DBGrid1.SetMultiSelect(true);
    DBGrid1.SetColumns({{"Smetka", "См-ка", 50, true, true},
                        {"Sklad", "Склад", 50, true, true},
                        {"NoMat", "№ материал", 90, true, true},
                        {"MatName", "Наименование", 200, true, true},
                        {"Amount", "Количество", 80, true, true, {}, false, s.QuantityMask},
                        {"Value", "Стойност", 80, true, true, {}, false, s.AmountMask},
                        {"Price", "Цена", 70, true, true, {}, false, s.PriceMask},
                        {"Suma", "Нова ст-т", 70, true, false, {}, false, s.PriceMask},
                        {"Razlika", "Разлика", 70, true, true, {}, false, s.PriceMask}});
    SpeedButton1.SetCaption("Маркирани");
    SpeedButton1.SetHint("Автоматично попълване на маркираните редове");
    SpeedButton2.SetCaption("Сметка");
    SpeedButton2.SetHint("Автоматично попълване на цяла сметка");
    SpeedButton2.SetTag(100);
    SpeedButton4.SetCaption("Група");
    SpeedButton4.SetHint("Автоматично попълване по група материали");
    BitBtn2.SetCaption("Ведомост");
    BitBtn1.SetCaption("Генериране на статиите");
    SpeedButton3.SetCaption("Изход");
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&Label3}, {&GodinaLabel, 8}}, 0);
    rows.Place(Label1, "Сметка за разходи по икономически елементи", {{&Edit1, 14}, {&Label2, 56}},
               1);
    const int gridRows = rows.RowsFor(340);
    rows.PlaceFree({{&DBGrid1, 114}}, 2, 0, gridRows);
    rows.PlaceFree({{&SpeedButton1, 13}, {&SpeedButton2, 13}, {&SpeedButton4, 13}}, 2 + gridRows);
    rows.PlaceButtons({&BitBtn2, &BitBtn1, &SpeedButton3}, 2 + gridRows);
    rows.SizeToFit(*this);
    Edit1.OnExit = [this](ui::Component&) { Edit1Exit(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(SpeedButton2); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton2Click(SpeedButton4); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    // Esc leaves the window as "Изход" does.
    SpeedButton3.SetCancel(true);
    SpeedButton3.SetModalResult(ui::mrCancel);
    OnClose = [this](ui::Component&, ui::CloseAction&) { FormClose(); };
    FormCreate();
}

TfmMAT_Preoc::~TfmMAT_Preoc() {
    DBGrid1.SetDataSet(nullptr);
}

void TfmMAT_Preoc::FormCreate() {
    stored_ = core::Trim(
        common::GetNastrLocal(kExpenseKey[0], kExpenseKey[1], kExpenseKey[2], kExpenseKey[3]));
    Edit1.SetText(stored_);
    if (auto name = AccountName(stored_))
        Label2.SetCaption(*name);
}

void TfmMAT_Preoc::FormClose() {
    common::SetNastrLocalTable(kExpenseKey[0], kExpenseKey[1], kExpenseKey[2], kExpenseKey[3],
                               core::Trim(Edit1.Text()));
}

void TfmMAT_Preoc::Edit1Exit() {
    const std::string account = core::Trim(Edit1.Text());
    if (account.empty()) {
        stored_.clear();
        Label2.SetCaption("");
        return;
    }
    const auto name = AccountName(account);
    if (!name) {
        ui::ShowMessageDialog("Не съществува такава сметка!", ui::mtError, kRevaluationCaption,
                              {ui::mbOK});
        Edit1.SetText(stored_);
        Label2.SetCaption(AccountName(stored_).value_or(""));
        return;
    }
    stored_ = account;
    Label2.SetCaption(*name);
}

void TfmMAT_Preoc::Calc() {
    RevaluationRow r;
    r.Amount = TBDan.FieldByName("Amount").AsFloat();
    r.Value = TBDan.FieldByName("Value").AsFloat();
    r.Suma = TBDan.FieldByName("Suma").AsFloat();
    TBDan.FieldByName("Price").SetAsFloat(RevaluationPrice(r));
    TBDan.FieldByName("Razlika").SetAsFloat(RevaluationDifference(r));
}

void TfmMAT_Preoc::SetRows(const std::vector<RevaluationRow>& rows) {
    TBDan.EmptyDataSet();
    for (const auto& r : rows) {
        TBDan.Append();
        TBDan.FieldByName("Smetka").SetAsString(r.Smetka);
        TBDan.FieldByName("Sklad").SetAsString(r.Sklad);
        TBDan.FieldByName("NoMat").SetAsString(r.NoMat);
        TBDan.FieldByName("MatName").SetAsString(r.MatName);
        TBDan.FieldByName("MatGrupa").SetAsString(r.MatGrupa);
        TBDan.FieldByName("Scheme").SetAsString(r.Scheme);
        TBDan.FieldByName("Amount").SetAsFloat(r.Amount);
        TBDan.FieldByName("Value").SetAsFloat(r.Value);
        TBDan.FieldByName("Suma").SetAsFloat(r.Suma);
        TBDan.Post();
    }
    TBDan.First();
}

std::vector<RevaluationRow> TfmMAT_Preoc::Rows() {
    if (TBDan.State() != data::DataSetState::Browse)
        TBDan.Post();
    std::vector<RevaluationRow> out;
    const auto mark = TBDan.GetBookmark();
    for (TBDan.First(); !TBDan.Eof(); TBDan.Next()) {
        RevaluationRow r;
        r.Smetka = TBDan.FieldByName("Smetka").AsString();
        r.Sklad = TBDan.FieldByName("Sklad").AsString();
        r.NoMat = TBDan.FieldByName("NoMat").AsString();
        r.MatName = TBDan.FieldByName("MatName").AsString();
        r.MatGrupa = TBDan.FieldByName("MatGrupa").AsString();
        r.Scheme = TBDan.FieldByName("Scheme").AsString();
        r.Amount = TBDan.FieldByName("Amount").AsFloat();
        r.Value = TBDan.FieldByName("Value").AsFloat();
        r.Suma = TBDan.FieldByName("Suma").AsFloat();
        out.push_back(std::move(r));
    }
    TBDan.GotoBookmark(mark);
    return out;
}

void TfmMAT_Preoc::SpeedButton1Click() {
    // Any selected row counts as a selection; without one every row is filled after the question.
    if (TBDan.IsEmpty())
        return;
    const auto price = AskNewPrice();
    if (!price)
        return;
    std::vector<data::DataSet::Bookmark> marks = DBGrid1.SelectedRows();
    if (marks.empty()) {
        if (ui::ShowMessageDialog("Няма маркирани редове.\r\nВъведената стойност ще промени "
                                  "всички редове",
                                  ui::mtConfirmation, "Автоматично попълване",
                                  {ui::mbYes, ui::mbNo}) != ui::mrYes)
            return;
        const auto mark = TBDan.GetBookmark();
        for (TBDan.First(); !TBDan.Eof(); TBDan.Next())
            marks.push_back(TBDan.GetBookmark());
        TBDan.GotoBookmark(mark);
    }
    const auto current = TBDan.GetBookmark();
    for (const auto mark : marks) {
        TBDan.GotoBookmark(mark);
        TBDan.Edit();
        TBDan.FieldByName("Suma").SetAsFloat(*price);
        TBDan.Post();
    }
    TBDan.GotoBookmark(current);
}

void TfmMAT_Preoc::FillWhere(const std::string& field, const std::string& value, double price) {
    const auto mark = TBDan.GetBookmark();
    for (TBDan.First(); !TBDan.Eof(); TBDan.Next())
        if (core::Trim(TBDan.FieldByName(field).AsString()) == value) {
            TBDan.Edit();
            TBDan.FieldByName("Suma").SetAsFloat(price);
            TBDan.Post();
        }
    TBDan.GotoBookmark(mark);
}

void TfmMAT_Preoc::SpeedButton2Click(ui::Button& sender) {
    const bool account = sender.Tag() == 100;
    std::string answer;
    if (!ui::InputQuery("Aвтоматично маркиране",
                        account ? "Въведете сметка" : "Въведете група материал", answer))
        return;
    answer = core::Trim(answer);
    if (answer.empty() || (account && !AccountName(answer)))
        return;
    const auto price = AskNewPrice();
    if (!price)
        return;
    FillWhere(account ? "Smetka" : "MatGrupa", answer, *price);
}

void TfmMAT_Preoc::BitBtn2Click() {
    const std::vector<RevaluationRow> rows = Rows();
    auto layout = ui::MakeForm<TfmMAT_reval>();
    layout->QRLabel3.SetCaption(std::to_string(Year));
    layout->Table1.CopyDataSet(TBDan, false);
    // The rows with a new price.
    for (const auto& r : rows) {
        if (r.Suma == 0)
            continue;
        layout->Table1.Append();
        layout->Table1.FieldByName("Smetka").SetAsString(r.Smetka);
        layout->Table1.FieldByName("NoMat").SetAsString(r.NoMat);
        layout->Table1.FieldByName("MatName").SetAsString(r.MatName);
        layout->Table1.FieldByName("Amount").SetAsFloat(r.Amount);
        layout->Table1.FieldByName("Value").SetAsFloat(r.Value);
        layout->Table1.FieldByName("Suma").SetAsFloat(r.Suma);
        layout->Table1.Post();
    }
    if (layout->Table1.RecordCount() == 0) {
        SayRevaluation("Няма  данни за справката!");
        return;
    }
    layout->Table1.First();
    reporting::ShowPreviewModal(layout->QuickRep1, "Преоценка на материални запаси");
}

void TfmMAT_Preoc::BitBtn1Click() {
    const auto& s = common::CurrentSession();
    const std::vector<RevaluationRow> rows = Rows();
    // 1. Every row needs its posting scheme; a row without a new price is asked about.
    bool all = false;
    for (const auto& r : rows) {
        if (core::Trim(r.Scheme).empty()) {
            SayRevaluation("На № " + r.NoMat + " от сметка " + r.Smetka +
                           " не е зададен вариант!\r\nОбработката не може да продължи!");
            return;
        }
        if (RevaluationDifference(r) == 0 && !all) {
            const int answer = ui::ShowMessageDialog(
                "На №" + r.NoMat + " от сметка " + r.Smetka +
                    " не е зададена нова стойност и няма да бъде преоценен!\r\nЖелеате ли да "
                    "продължи генерирането?",
                ui::mtConfirmation, "PELVA'98", {ui::mbYes, ui::mbNo, ui::mbAll});
            if (answer == ui::mrAll)
                all = true;
            else if (answer != ui::mrYes)
                return;
        }
    }
    // 2. The debit side: the expense account with the levels asked.
    if (!AccountName(core::Trim(Edit1.Text()))) {
        ui::ShowMessageDialog("Не съществува такава сметка!", ui::mtError, kRevaluationCaption,
                              {ui::mbOK});
        SetActiveControl(&Edit1);
        return;
    }
    auto& p = common::CurrentPostingContext();
    p.Acc = core::Trim(Edit1.Text());
    p.An1.clear();
    p.An2.clear();
    p.An3.clear();
    p.An4.clear();
    p.An5.clear();
    std::string res;
    le::AskMethod(res);
    const PostingSide expense = ContextSide();
    // 3. The month's earlier result.
    if (!documents::AskMonthPostingReplacement(Year, 12, kRevaluationKind)) {
        SetModalResult(ui::mrCancel);
        return;
    }
    // 4. The credit side of every row by its scheme, then the records written all at once.
    std::optional<ProgressWindow> progress(std::in_place);
    const int max = static_cast<int>(rows.size()) + 3;
    ui::ShowProgress("Генериране на статиите", max);
    std::vector<PostingSide> paths;
    for (const auto& r : rows) {
        ui::StepProgress(max, 1);
        p.Acc = r.Smetka;
        p.An1 = r.Sklad;
        p.An2 = r.NoMat;
        p.An3 = p.An4 = p.An5 = "0";
        if (RevaluationAmount(r, s.AmountMask) != 0)
            le::ResolveScheme(r.Scheme, res);
        paths.push_back(ContextSide());
    }
    std::string why;
    if (!ledger::WriteMonthPosting(Year, 12, kRevaluationKind,
                                   RevaluationRecords(rows, expense, s.AmountMask, paths), why)) {
        progress.reset();
        SayRevaluation(why.empty() ? "Възникна грешка при  обработване на данните!" : why);
        return;
    }
    progress.reset();
    SayRevaluation("Генерирането на статиите завърши!");
    SetModalResult(ui::mrOk);
}

void RunStockRevaluation(const std::string& Caption) {
    int year = common::CurrentSession().WorkYear;
    if (!reporting::AskYear(year))
        return;
    std::vector<RevaluationRow> rows;
    {
        // Two steps an account (values and quantities are read together) and four phases.
        ProgressWindow progress;
        int max = 4;
        LoadProgress steps;
        steps.Accounts = [&max](int accounts) {
            max = 2 * accounts + 4;
            ui::ShowProgress("НАМИРАНЕ НА НАЛИЧНОСТТА НА МАТЕРИАЛНИТЕ ЗАПАСИ", max);
            ui::StepProgress(max, 1);
        };
        steps.Done = [&max] {
            ui::StepProgress(max, 1);
            ui::StepProgress(max, 1);
        };
        if (!LoadRevaluationRows(year, common::CurrentSession().AmountMask, rows, steps))
            return;
    }
    auto f = ui::MakeForm<TfmMAT_Preoc>();
    f->SetCaption(Caption);
    f->Year = year;
    f->GodinaLabel.SetCaption(std::to_string(year));
    f->SetRows(rows);
    f->ShowModal();
}

void RegisterStockRevaluation() {
    features::RegisterFeatureProcedure("RunStockRevaluation", [](features::FeatureCall& c) {
        RunStockRevaluation(features::TextArg(c, 0));
    });
}

} // namespace warehouse
