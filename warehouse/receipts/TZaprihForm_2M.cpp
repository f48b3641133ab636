// The warehouse receipt in two measures and its line dialog: what differs from the receipt.
#include "warehouse/receipts/TZaprihForm_2M.h"

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/KartLookup.h"
#include "documents/DocumentDateCheck.h"
#include "documents/LineEntry.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "reporting/CatalogCodeAsks.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/posting/WarehouseReceiptPosting.h"
#include "warehouse/posting/WarehouseReceiptRowViews.h"
#include "warehouse/receipts/ReceiptLines.h"
#include "warehouse/receipts/ReceiptSave.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

namespace rr = receipt_rows;

// The batch text of a line whose second quantity comes from the coefficient.
constexpr const char* kCoefficientMark = "888888";

} // namespace

TZaprihForm_2M::TZaprihForm_2M(ui::Component* owner) : TZaprihForm(owner) {
    SetTag(kTwoMeasureReceiptNed);
    SetCaption("Складова разписка за приемане на материали");
    NumDoc.SetName("Edit2");
    IzvlBtn.Hide();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label19, &SKol, &SSum})
        c->Hide();
}

// The base runs first, so the price kind and batch switches turned off below are not set again by
// it.
void TZaprihForm_2M::FormShow() {
    TZaprihForm::FormShow();
    // No price kind and no batches here.
    Edc = false;
    CenaPanel.Hide();
    PartFL = false;
}

// Kol2 is the field that FillLineExtra fills in the line dialog; its column follows the base
// receipt's own columns.
std::vector<ui::DBGridColumn> TZaprihForm_2M::LineColumns() const {
    auto columns = TZaprihForm::LineColumns();
    ui::DBGridColumn second{"Kol2", "Второ кол.", 80};
    second.DisplayFormat = common::CurrentSession().QuantityMask;
    columns.push_back(std::move(second));
    return columns;
}

void TZaprihForm_2M::MaskEdit1Exit() {
    const std::string text = core::Trim(MaskEdit1.Text());
    const auto doc = core::TryStrToDate(text);
    const auto sch = core::TryStrToDate(core::Trim(MaskEdit2.Text()));
    // Text that is not a date is left to the base handler. A readable date is checked here against
    // the one in MaskEdit2, and the base handler is not run.
    if (!doc) {
        TZaprihForm::MaskEdit1Exit();
        return;
    }
    // Empty text means the date is accepted. A refusal clears the field and returns the focus to
    // it.
    if (const std::string refusal = documents::CheckDocumentDate(doc, sch); !refusal.empty()) {
        ui::ShowPlainMessage(refusal);
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
    }
}

void TZaprihForm_2M::NumDocExit() {
    // The number is compared in its stored form, not as typed. An empty one is not checked, and a
    // duplicate stays in the field for correction.
    const std::string number = StoredDocumentNumber(NumDoc.Text());
    if (!number.empty() && common::DocNumberExists("MSkr", number, "FBDATA")) {
        ui::ShowPlainMessage("Съществува документ с номер " + number);
        SetActiveControl(&NumDoc);
    }
}

void TZaprihForm_2M::Edit8Exit() {
    const std::string code = core::Trim(Edit8.Text());
    // The name is cleared first, so an empty or unknown code never stands beside the previous
    // warehouse's name.
    Label17.SetCaption("");
    if (code.empty())
        return;
    std::string name;
    if (!common::KartNoToName("DBKart", "Skld", "Text_text", code, name, true)) {
        ui::ShowPlainMessage("Няма такъв склад в картотеката!");
        Edit8.SetText("");
        SetActiveControl(&Edit8);
        return;
    }
    Label17.SetCaption(name);
}

// The choice rests on KodPriVari alone and both arguments are ignored. The tag records what Edit1
// holds, 1 for a supplier and 2 for a warehouse. Other codes skip the source field and move on to
// BitBtn3.
void TZaprihForm_2M::ChooseSource(const std::string&, const std::string&) {
    if (KodPriVari == "98") {
        Label5.SetCaption("Доставчик");
        Edit1.SetTag(1);
    } else if (KodPriVari == "1" || KodPriVari == "300") {
        Label5.SetCaption("Склад");
        Edit1.SetTag(2);
    } else {
        SetActiveControl(&BitBtn3);
        return;
    }
    Label5.Show();
    Edit1.Show();
    SetActiveControl(&Edit1);
}

// Ticking the box asks for a person and, with scheme index 1, also for a unit. A cancelled or
// blank choice is stored as "0", and unticking leaves the labels unchanged.
void TZaprihForm_2M::MalCBClick() {
    if (!MalCB.Checked())
        return;
    std::string person;
    const bool chosen = reporting::AskCatalogCodeEx(person, "МОЛ", "DBKart", "MOl", "Id",
                                                    "Text_Text", "", "№@Наименование", "", 0, 0, 0);
    Label11.SetCaption(chosen && !core::Trim(person).empty() ? core::Trim(person) : "0");
    if (LowValueSchemeIndex != 1)
        return;
    std::string unit;
    const bool unitChosen = reporting::AskCatalogCodeEx(
        unit, "Звено", "DBKart", "zvena", "Id", "Text_Text", "", "№@Наименование", "", 0, 0, 0);
    Label10.SetCaption(unitChosen && !core::Trim(unit).empty() ? core::Trim(unit) : "0");
}

// This is where the receipt gets its line dialog, so returning the derived one brings in the
// second quantity.
ui::Owned<TZaprihFormRed> TZaprihForm_2M::NewLineDialog() {
    return ui::MakeForm<TZaprihFormRed_2M>();
}

// The header is record 1 and the lines follow in table order. A line with a typed second quantity
// and a low-value account gives records 2, 3 and 4: the line, its second measure and the low-value
// entry. The walk leaves MatTable at its end.
void TZaprihForm_2M::AppendRecords(data::DataSet& records) {
    std::int64_t no = 1;
    const auto append = [&](const data::RowWriter& row) {
        // Numbering happens in this one place, so the records stay consecutive whatever mix of
        // kinds a line produces.
        records.AppendRecord({no++, row.TipRec(), row.Sud()});
    };
    rr::HeaderTwoMeasuresWriter header;
    FillReceiptHeader(header, *this);
    append(header);
    const ReceiptLowValue lowValue = ReceiptLowValueOf(*this);
    data::DataSet& l = *MatTable;
    for (l.First(); !l.Eof(); l.Next()) {
        if (IsReceiptTextLine(l)) {
            append(rr::TextWriter().SetMatDesc(LineText(l, "MatDesc")));
            continue;
        }
        rr::LineTwoMeasuresWriter line;
        FillReceiptLine(line, l);
        line.SetKol2Text(LineNumberText(l, "Kol2"));
        append(line);
        // FillLineExtra puts the mark in Part when the second quantity is calculated from the
        // coefficient. Such a line gets no second-measure record, though its own record still
        // carries Kol2.
        if (LineText(l, "Part") != kCoefficientMark) {
            rr::SecondMeasureLineWriter second;
            FillReceiptLine(second, l);
            second.SetKol2Text(LineNumberText(l, "Kol2"));
            append(second);
        }
        // An empty account means the receipt has no low-value posting, so the line is finished.
        if (lowValue.Account.empty())
            continue;
        const auto& lv = lowValue.Levels;
        rr::LowValueTwoMeasuresWriter w;
        // The second level is the line's own item number; the others come from the receipt and are
        // the same for its lines.
        w.SetMMPSmetka(lowValue.Account).SetMMPAn1(lv[0]).SetMMPAn2(LineText(l, "MatNo"));
        w.SetMMPAn3(lv[2]).SetMMPAn4(lv[3]).SetMMPAn5(lv[4]).SetKorSmetka(lowValue.Counter);
        w.SetAmountText(LineNumberText(l, "Amount")).SetStoinostText(LineNumberText(l, "Value"));
        append(w);
    }
}

// ---- The line dialog ----

TZaprihFormRed_2M::TZaprihFormRed_2M(ui::Component* owner) : TZaprihFormRed(owner) {
    // The caption has to be set before ArrangeRows, which reads it from the label.
    Label7.SetCaption("Основно количество");
    // The base constructor has already arranged the rows, but Edit4 did not exist then. This
    // second pass puts it on row 4 and moves the value and what follows down by one.
    ArrangeRows([this](ui::RowLayout& rows, int row) {
        rows.Place(Label9, "Второ количество", Edit4, 14, row);
    });
    Edit4.OnEnter = [this](ui::Component&) { Edit4.SelectAll(); };
    // Leaving the second quantity repeats the check of the main one and, with a coefficient, the
    // calculation.
    Edit4.OnExit = [this](ui::Component&) { Edit2Exit(); };
    // BitBtn1Click requires the box to be visible, so hiding it keeps automatic filling out of
    // this dialog.
    AutoFill.Hide();
}

bool TZaprihFormRed_2M::FindItem() {
    // The previous item's coefficient and locked field are undone first, or they would carry over
    // to an item without a coefficient.
    SecondMeasureCoefficient = 0;
    Edit4.SetReadOnly(false);
    Edit4.SetTabStop(true);
    if (!TZaprihFormRed::FindItem())
        return false;
    namespace le = documents::line_entry;
    const std::string code = core::Trim(EdMat.Text());
    const std::string koef = le::FieldText(*item_, "Koef");
    const double k = core::ParseAmount(koef);
    // Texts such as "0.00" pass the comparison with "0" and are stopped by the last test. A usable
    // coefficient locks the field, because Edit2Exit fills it.
    if (!koef.empty() && koef != "0" && k != core::kNotANumber && k != 0) {
        SecondMeasureCoefficient = k;
        Edit4.SetReadOnly(true);
        Edit4.SetTabStop(false);
    }
    if (le::FieldText(*item_, "SecondMr").empty()) {
        Warn("За №" + code + " не е въведена втора мярка в картотеката");
        // The base lookup succeeded, so the card must be dropped here; otherwise OK would find the
        // code unchanged and accept it.
        item_.reset();
        SetActiveControl(&EdMat);
        return false;
    }
    return true;
}

void TZaprihFormRed_2M::Edit2Exit() {
    TZaprihFormRed::Edit2Exit();
    if (SecondMeasureCoefficient == 0)
        return;
    // The quantity is read back after the base has formatted it. With 4 and a coefficient of 2.5
    // the second quantity is 10; unreadable text leaves Edit4 alone.
    const double q = core::ParseAmount(core::Trim(Edit2.Text()));
    if (q != core::kNotANumber)
        Edit4.SetText(Fmt(common::CurrentSession().QuantityMask, q * SecondMeasureCoefficient));
}

void TZaprihFormRed_2M::FillFromLine(data::DataSet& line) {
    Edit4.SetText(core::FloatToStr(documents::line_entry::FieldNumber(line, "Kol2")));
}

void TZaprihFormRed_2M::FillLineExtra(data::DataSet& line) {
    const double kol2 = core::ParseAmount(core::Trim(Edit4.Text()));
    line.FieldByName("Kol2").SetAsFloat(kol2 == core::kNotANumber ? 0 : kol2);
    // This replaces the batch text WriteLine has just set. The mark later tells AppendRecords that
    // the second quantity was calculated.
    line.FieldByName("Part").SetAsString(SecondMeasureCoefficient != 0 ? kCoefficientMark : "");
}

void RegisterTwoMeasureReceiptWindow() {
    features::RegisterFeatureForm("TZaprihForm_2M",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // With no owner, release gives up ownership, so the caller
                                      // becomes responsible for the form. Otherwise it is created
                                      // under the owner as an MDI child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TZaprihForm_2M>().release();
                                      TZaprihForm_2M& f = ui::CreateForm<TZaprihForm_2M>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
