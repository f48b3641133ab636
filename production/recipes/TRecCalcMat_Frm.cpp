// The calculator dialog: its kinds' labels and fields, the default waste of each kind and the
// result.
#include "production/recipes/TRecCalcMat_Frm.h"

#include "common/Settings.h"
#include "documents/LineEntry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/RowLayout.h"
#include "production/recipes/MaterialCalculator.h"

namespace production {

namespace {

// Turns the texts of the dialog's fields into a material quantity and a description. Choosing a
// kind adapts labels and visible fields, loads that kind's waste and recalculates; typing in a
// field recalculates too. Parsing and formulas are left to the calculator functions, which get the
// kind's index and the raw texts.
CalcInput CalcFields(const TRecCalcMat_Frm& f) {
    return {f.LenEd.Text(),  f.WidthEd.Text(), f.HeightEd.Text(), f.CountEd.Text(),
            f.KoefEd.Text(), f.Waste.Text(),   f.DescrEd.Text()};
}

} // namespace

TRecCalcMat_Frm::TRecCalcMat_Frm(ui::Component* owner) : ui::Form(owner, "RecCalcMat_Frm") {
    SetCaption("Изчисляване на кол-во материал");
    SetBorderStyle(ui::BorderStyle::Dialog);
    // Items are added in kind order, so the radio group's ItemIndex is itself the kind number
    // passed to the calculator.
    for (int k = 0; k < kCalcKinds; ++k)
        CalcType.Items().Add(CalcKindName(k));
    CalcType.SetColumns(2);
    ResultEd.SetReadOnly(true);
    OKBtn.SetCaption("OK");
    OKBtn.SetModalResult(ui::mrOk);
    OKBtn.SetDefault(true);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetModalResult(ui::mrCancel);
    CancelBtn.SetCancel(true);
    ui::RowLayout rows(*this);
    rows.PlaceFree({{&CalcType, 50}}, 0, 0, 3);
    rows.Place(LenL, "Дължина (см.)", LenEd, 10, 3);
    rows.Place(WidthL, "Широчина (см.)", WidthEd, 10, 4);
    rows.Place(HeightL, "Дебелина (см.)", HeightEd, 10, 5);
    rows.Place(CountL, "Брой", CountEd, 10, 6);
    rows.Place(KoefL, "Коефицент", KoefEd, 10, 7);
    rows.Place(WasteL, "Отпадък в %", Waste, 10, 8);
    rows.Place(DescrL, "Описание", DescrEd, 30, 9);
    rows.Place(ResultL, "Резултат :", ResultEd, 14, 10);
    rows.PlaceButtons({&OKBtn, &CancelBtn}, 11);
    SetBounds(0, 0, rows.Width(), rows.Height());
    CalcType.OnClick = [this](ui::Component&) { CalcTypeClick(); };
    // ResultEd is left out of the list because Recalc itself writes to it.
    for (ui::Edit* e : {&LenEd, &WidthEd, &HeightEd, &CountEd, &KoefEd, &Waste, &DescrEd})
        e->OnChange = [this](ui::Component&) { Recalc(); };
}

// Hiding a field does not clear it: its text still reaches the calculator. Kind 4 shows both
// thickness and coefficient, kind 1 neither.
void TRecCalcMat_Frm::CalcTypeClick() {
    const int kind = CalcType.ItemIndex();
    LenL.SetCaption("Дължина (см.)");
    WidthL.SetCaption(kind == 5 ? "Широчина дет.(см.)" : "Широчина (см.)");
    HeightL.SetCaption(kind == 3 ? "Тегло на м2" : "Дебелина (см.)");
    const bool height = kind == 0 || kind == 2 || kind == 3 || kind == 4;
    const bool koef = kind == 4 || kind == 5;
    HeightL.SetVisible(height);
    HeightEd.SetVisible(height);
    KoefL.SetVisible(koef);
    KoefEd.SetVisible(koef);
    // With nothing chosen the index is -1 and the waste stays as it is. Otherwise the setting's
    // last number follows the kind: kind 3 reads 503.
    if (kind >= 0)
        Waste.SetText(core::Trim(common::GetNastr(1, 300, 333, 500 + kind)));
    // Called explicitly because a new kind changes the result even when the waste text stays the
    // same.
    Recalc();
}

// The unformatted number is kept in result_, so Result() is not cut to the decimals shown.
void TRecCalcMat_Frm::Recalc() {
    result_ = CalcMaterialQuantity(CalcType.ItemIndex(), CalcFields(*this));
    ResultEd.SetText(core::FormatFloat(documents::line_entry::QuantityMask(), result_));
}

std::string TRecCalcMat_Frm::Description() const {
    return CalcMaterialDescription(CalcType.ItemIndex(), CalcFields(*this));
}

} // namespace production
