// The shared parts of the shop documents' row editors.
#include "shop/ShopRowEditor.h"

#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "shop/ReturnRowAmounts.h"
#include "shop/ShopMaterialLookups.h"
#include "shop/ShopWindowParts.h"

namespace shop {

// Carries the steps the shop row editors have in common, from the layout of the material rows to
// the check made on OK. Leaving the material field runs the derived class's `LookUpMaterial`; an
// unknown code clears the row's material, and `MaterialChosen` then refuses the row. The amounts
// are shown with the decimals in `setup_`, which is read once on construction.
ShopRowEditor::ShopRowEditor(ui::Component* owner, const std::string& name)
    : ui::Form(owner, name), setup_(ReadRowEditorSetup()) {
    SetKeyPreview(true);
    SetPosition(ui::FormPosition::ScreenCenter);
    Edit1.SetMaxLength(30);
    SetOkCancel(BitBtn1, BitBtn2);
}

int ShopRowEditor::PlaceMaterialRows(ui::RowLayout& rows, const std::string& caption,
                                     std::initializer_list<ui::RowLayout::Cell> unitCells) {
    rows.Place(Label1, caption, {{&Edit1, 14}, {&Label2, 30}}, 0);
    rows.Place(Label3, "Мярка", unitCells, 1);
    rows.PlaceFree({{&Panel1, ui::RowLayout::kOwnSize}}, 2, 0, rows.RowsFor(Panel1.Height()));
    // The quantity goes right below the panel: a panel two rows high fills rows 2 and 3 and puts
    // it in row 4. The panel needs its final height before this is called.
    const int row = 2 + rows.RowsFor(Panel1.Height());
    rows.Place(Label7, "Количество", Edit2, 12, row);
    return row;
}

void ShopRowEditor::ShowMaterial(const std::string& code, const MaterialCard& card,
                                 DeliveryRowValues& row) {
    row.MatNo = code;
    row.MatDesc = card.Name;
    row.Mesure = card.Unit;
    Label2.SetCaption(card.Name);
    Label4.SetCaption(card.Unit);
}

void ShopRowEditor::MaterialFieldLeft(DeliveryRowValues& row, const std::string& unknown,
                                      bool hidePanel) {
    const std::string code = core::Trim(Edit1.Text());
    // A code already looked up is not looked up again, so passing through the field leaves the row
    // as it is. An empty field is let through here and not refused.
    if (code.empty() || (code == row.MatNo && !row.MatDesc.empty()))
        return;
    if (LookUpMaterial(code))
        return;
    Label2.SetCaption("");
    if (hidePanel)
        Panel1.SetVisible(false);
    // With the stored code cleared, leaving the field with the same wrong code looks it up and
    // refuses it again.
    row.MatNo.clear();
    row.MatDesc.clear();
    Refuse(unknown, Edit1);
}

void ShopRowEditor::ShowReturnAmounts(const ReturnAmounts& a) {
    Edit7.SetText(Amount(a.Sale));
    Edit6.SetText(Amount(a.Vat));
    Edit5.SetText(Amount(a.Base));
    Edit4.SetText(Amount(a.Markup));
    // A warehouse value of 0 has no markup percent: 0 is shown.
    Edit8.SetText(Amount(a.Percent.value_or(0)));
    Edit3.SetText(Amount(a.Stock));
}

bool ShopRowEditor::MaterialChosen(const DeliveryRowValues& row) {
    // The result is reset before the test, so that a refusal leaves the editor open.
    SetModalResult(ui::mrNone);
    if (core::Trim(row.MatNo).empty() || row.MatDesc.empty())
        return Refuse("Липсва в картотеката!", Edit1);
    return true;
}

void ShopRowEditor::ShowLoadedAmounts(const DeliveryRowValues& row) {
    // The quantity has its own number of decimals, apart from the one for amounts.
    Edit2.SetText(PlainNumber(row.Amount, setup_.QuantityDecimals));
    Edit3.SetText(Amount(row.Sklad_st));
    Edit7.SetText(Amount(row.Value));
}

bool ShopRowEditor::Refuse(const std::string& text, ui::Control& focus) {
    return RefuseOn(*this, text, focus);
}

std::string ShopRowEditor::Amount(double v) const {
    return PlainNumber(v, setup_.AmountDecimals);
}

// Text that isn't a number gives 0, just as an empty field does; `IsNumberText` is the test that
// tells them apart.
double ShopRowEditor::Number(const ui::Edit& e) const {
    return core::ParseAmountDef(core::Trim(e.Text()), 0);
}

} // namespace shop
