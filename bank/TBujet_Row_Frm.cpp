// The budget row editor's controls, the grids' distribution question and running sums, and the
// checked reading of the cells before a row is stored.
#include "bank/TBujet_Row_Frm.h"

#include "bank/BudgetGridQuery.h"
#include "bank/posting/BudgetAmounts.h"
#include "bank/posting/BudgetFormula.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"

namespace bank {

namespace {

// Edits one budget row as text: the names, designation and setting, and for an element two
// single-record grids with the sum in C0 and the months in C1 to C12. SetKind or LoadRow prepares
// the form, then GridChanged keeps a grid's sum and months in step after an edit. BitBtn1Click
// posts both grids and closes the form only if ReadValues accepts the cells. Its row is a local
// one, so the code that opened the form calls ReadValues itself to get the values. The function
// keys in the setting show a result and change no field.
int AmountDecimals() {
    return MaskDecimals(common::CurrentSession().AmountMask);
}

std::string EditorAmountText(double v) {
    return core::FormatFloat(
        common::CurrentSession().AmountMask.empty() ? "0.00" : common::CurrentSession().AmountMask,
        v);
}

// The grid keeps the table's address, so the table has to outlive it; the class declares both
// tables before the grids for that order.
void SetUpGrid(ui::DBGrid& grid, data::MemTable& t, const std::string& first) {
    std::vector<ui::DBGridColumn> cols;
    for (int c = 0; c <= 12; ++c) {
        const std::string name = "C" + std::to_string(c);
        t.AddFieldDef(name, data::FieldType::String, 30);
        // The month headings start at index 0, so C1 takes kBudgetRoman[0] and C12 takes
        // kBudgetRoman[11].
        cols.push_back({name, c == 0 ? first : kBudgetRoman[c - 1], c == 0 ? 90 : 70});
    }
    t.CreateDataSet();
    // One blank record gives the user cells to type in; its 13 values must match the 13 fields
    // defined above.
    t.AppendRecord(std::vector<data::Value>(13, data::Value("")));
    grid.SetColumns(std::move(cols));
    grid.SetDataSet(&t);
    grid.OnGetCellStyle = [](ui::DBGrid&, int, const std::string& field, ui::DBGridCellStyle& s) {
        s.Bold = field == "C0";
    };
}

// The cast lets the const ReadValues look up a field by name; the table is only read here.
std::string Cell(const data::MemTable& t, int c) {
    return const_cast<data::MemTable&>(t).FieldByName("C" + std::to_string(c)).AsString();
}

void SetCell(data::MemTable& t, int c, const std::string& v) {
    // Edit is called only from Browse, so a run of SetCell calls shares one edit that the caller
    // ends with Post.
    if (t.State() == data::DataSetState::Browse)
        t.Edit();
    t.FieldByName("C" + std::to_string(c)).SetAsString(v);
}

} // namespace

TBujet_Row_Frm::TBujet_Row_Frm(ui::Component* owner) : ui::Form(owner, "Bujet_Row_Frm") {
    SetCaption("Бюджет");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(0, 0, 1000, 420);
    Label1.SetCaption("Наименование");
    Label1.SetBounds(8, 8, 120, 16);
    Label2.SetCaption("Български");
    Label2.SetBounds(8, 30, 90, 16);
    BG.SetBounds(100, 28, 600, 22);
    Label3.SetCaption("Английски");
    Label3.SetBounds(8, 56, 90, 16);
    ENG.SetBounds(100, 54, 600, 22);
    Label4.SetCaption("Алтернативен");
    Label4.SetBounds(8, 82, 90, 16);
    ALT.SetBounds(100, 80, 600, 22);
    Label5.SetCaption("Означение");
    Label5.SetBounds(720, 30, 90, 16);
    NUM.SetBounds(810, 28, 100, 22);
    NUM.SetMaxLength(10);
    BG.SetMaxLength(100);
    ENG.SetMaxLength(100);
    ALT.SetMaxLength(100);
    Nastr.SetBounds(8, 110, 980, 70);
    Nastr.SetHint("Настройка");
    BMR.SetBounds(8, 190, 980, 70);
    RDS.SetBounds(8, 266, 980, 70);
    SetUpGrid(BMR, BMRData, "Бюджет");
    SetUpGrid(RDS, RDSData, "Доп. Суми");
    BitBtn1.SetCaption("Запис");
    BitBtn1.SetBounds(780, 350, 100, 28);
    BitBtn1.SetDefault(false);
    BitBtn2.SetCaption("Отказ");
    BitBtn2.SetBounds(888, 350, 100, 28);
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);
    // The save button gets no modal result here, because BitBtn1Click sets one only after the
    // cells have been read without error.
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    BMR.OnChange = [this](ui::Component&) { GridChanged(BMR, BMRData); };
    RDS.OnChange = [this](ui::Component&) { GridChanged(RDS, RDSData); };
    // ExFlg is true while a grid has the focus, which keeps the form's Enter handling below away
    // from cell editing.
    BMR.OnEnter = RDS.OnEnter = [this](ui::Component&) { ExFlg = true; };
    BMR.OnExit = RDS.OnExit = [this](ui::Component&) { ExFlg = false; };
    Nastr.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { NastrKeyDown(key); };
    // Down and Up walk from the setting through BMR and RDS to NUM. A grid holds a single record,
    // so the arrows have no other row to reach.
    BMR.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_DOWN)
            RDS.SetFocus();
        else if (key == ui::VK_UP)
            Nastr.SetFocus();
        else
            return;
        key = 0;
    };
    RDS.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_DOWN)
            NUM.SetFocus();
        else if (key == ui::VK_UP)
            BMR.SetFocus();
        else
            return;
        key = 0;
    };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        // Enter moves to the next control except in the grids, in the memo, where it may start a
        // new line, and on the two buttons, which it should press.
        if (key == ui::VK_RETURN && !ExFlg && ActiveControl() != &Nastr &&
            ActiveControl() != &BitBtn1 && ActiveControl() != &BitBtn2) {
            SelectNext(true);
            key = 0;
        }
    };
    SetKeyPreview(true);
}

// Both the buttons and the form's height move by 156 (350 to 194, 420 to 264), so the space below
// the buttons stays the same. The kind kept here also decides whether ReadValues reads the cells.
void TBujet_Row_Frm::SetKind(int kind) {
    kind_ = kind;
    const bool element = kind == kBudgetElement;
    BMR.SetVisible(element);
    RDS.SetVisible(element);
    BitBtn1.SetTop(element ? 350 : 194);
    BitBtn2.SetTop(element ? 350 : 194);
    SetHeight(element ? 420 : 264);
}

void TBujet_Row_Frm::LoadRow(const BudgetRow& row) {
    SetKind(row.Rtp);
    BG.SetText(row.BgName);
    ENG.SetText(row.EngName);
    ALT.SetText(row.AltName);
    NUM.SetText(row.Ozn);
    Nastr.SetText(row.Nastr);
    // The annual sum is shown as stored and is not recomputed from the months; the additional sums
    // get their total from the loop.
    SetCell(BMRData, 0, core::FloatToStr(row.BujSum));
    double ds = 0;
    for (int n = 1; n <= 12; ++n) {
        SetCell(BMRData, n, core::FloatToStr(row.Bj[n - 1]));
        SetCell(RDSData, n, core::FloatToStr(row.Ds[n - 1]));
        ds += row.Ds[n - 1];
    }
    SetCell(RDSData, 0, EditorAmountText(ds));
    // Post ends the edits begun by SetCell, so the next SetCell starts a fresh one.
    BMRData.Post();
    RDSData.Post();
}

void TBujet_Row_Frm::GridChanged(ui::DBGrid& grid, data::MemTable& t) {
    const auto sumMonths = [&] {
        double s = 0;
        for (int n = 1; n <= 12; ++n)
            s += core::ParseAmountDef(Cell(t, n), 0);
        SetCell(t, 0, EditorAmountText(s));
    };
    // An edited month makes C0 the sum of C1 to C12: 100 and 200 with the rest blank give 300.
    // Text that is no number counts as 0 here and is refused later by ReadValues.
    if (grid.SelectedIndex() != 0) {
        sumMonths();
        return;
    }
    if (ui::ShowMessageDialog("Автоматично рзпределяне на сумата по месеци", ui::mtConfirmation,
                              "PELVA '98", {ui::mbYes, ui::mbNo}) == ui::mrYes) {
        const auto m = DistributeBudget(core::ParseAmountDef(Cell(t, 0), 0), AmountDecimals());
        for (int n = 1; n <= 12; ++n)
            SetCell(t, n, EditorAmountText(m[n - 1]));
    } else {
        // With the distribution declined the months win, and the typed sum is replaced by their
        // total.
        sumMonths();
    }
}

// The fields are written as they are read, so after a false return row is partly filled and should
// not be used.
bool TBujet_Row_Frm::ReadValues(BudgetRow& row, std::string& error) const {
    row.BgName = BG.Text();
    row.EngName = ENG.Text();
    row.AltName = ALT.Text();
    row.Ozn = NUM.Text();
    row.Nastr = Nastr.Text();
    if (kind_ != kBudgetElement)
        return true;
    const int d = AmountDecimals();
    const auto read = [&](const data::MemTable& t, int c, double& v) {
        const std::string text = core::Trim(Cell(t, c));
        v = text.empty() ? 0 : core::ParseAmount(text);
        // A blank cell is 0, but a text without any digit, such as a lone minus, is refused
        // whatever ParseAmount makes of it.
        const bool digit = text.find_first_of("0123456789") != std::string::npos;
        if (!text.empty() && (v == core::kNotANumber || !digit)) {
            error = "Невалидна стойност в колона " + std::to_string(c);
            return false;
        }
        v = BudgetRoundUp(v, d);
        return true;
    };
    if (!read(BMRData, 0, row.BujSum))
        return false;
    for (int n = 1; n <= 12; ++n)
        if (!read(BMRData, n, row.Bj[n - 1]) || !read(RDSData, n, row.Ds[n - 1]))
            return false;
    // The running totals need all the months, so they come after the last cell has been read.
    BudgetRunningTotals(row, d);
    return true;
}

void TBujet_Row_Frm::NastrKeyDown(int& key) {
    if (key != ui::VK_F8 && key != ui::VK_F9 && key != ui::VK_F10)
        return;
    const int pressed = key;
    // The key is cleared before any dialog opens, so it is not handled a second time.
    key = 0;
    if (pressed == ui::VK_F10) {
        // The designations of the window's year: another year's row of the same designation
        // must not stand in for it.
        std::unique_ptr<data::MemTable> rows;
        if (!common::ServerSqlTable("SELECT * FROM DBSys.BUJET WHERE GOD = :God",
                                    {{"God", data::Value(DefGod)}}, 1, rows) ||
            !rows)
            return;
        try {
            const double v = EvalBujFormula(Nastr.Text(), *rows, "God;OZN", std::to_string(DefGod),
                                            "BUJSUM", AmountDecimals());
            ui::ShowMessageDialog(core::FloatToStr(v), ui::mtInformation, "PELVA '98", {ui::mbOK});
        } catch (const BujFormulaError&) {
            ui::ShowMessageDialog("Грешка във формулата на ред " + NUM.Text() + "!", ui::mtError,
                                  "PELVA '98", {ui::mbOK});
        }
        return;
    }
    // F9 uses the window's own year and month at once; F8 starts from the session's and asks for
    // both, and declining either ends without a result.
    int god = DefGod, mes = DefMes;
    if (pressed == ui::VK_F8) {
        god = common::CurrentSession().WorkYear;
        mes = common::CurrentSession().WorkMonth;
        if (!reporting::AskYear(god) || !reporting::AskMonth(mes))
            return;
    }
    // Both results stay 0 when no Actuals function has been given.
    double m = 0, c = 0;
    if (Actuals)
        Actuals(god, mes, Nastr.Text(), m, c);
    const std::string sep = pressed == ui::VK_F8 ? " " : "";
    ui::ShowMessageDialog("Резултат към " + std::to_string(mes) + "." + std::to_string(god) +
                              "г.\r\n    Месечен:" + sep + EditorAmountText(m) +
                              "\r\nКумулативен:" + sep + EditorAmountText(c),
                          ui::mtInformation, "PELVA '98", {ui::mbOK});
}

void TBujet_Row_Frm::BitBtn1Click() {
    // Posting first brings a cell still being edited into the tables that ReadValues reads.
    BMR.PostRow();
    RDS.PostRow();
    BudgetRow row;
    std::string error;
    if (!ReadValues(row, error)) {
        ui::ShowMessageDialog(error, ui::mtError, "PELVA '98", {ui::mbOK});
        return;
    }
    SetModalResult(ui::mrOk);
}

} // namespace bank
