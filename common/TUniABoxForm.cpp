// The catalogue-code prompt.
#include "common/TUniABoxForm.h"

#include "common/CatalogLookup.h"
#include "platform/ui/MessageDialog.h"

namespace common {

TUniABoxForm::TUniABoxForm(ui::Component* owner) : PromptForm(owner, "UniABoxForm") {
    KindL.SetCaption("Материал : ");
    KindL.SetBounds(16, 4, 120, 14);
    Label1.SetBounds(16, 22, 60, 16);
    Edit1.SetBounds(90, 18, 120, 21);
    Label2.SetBounds(216, 22, 100, 16);
    OkBtn.SetModalResult(ui::mrOk);
    Edit1.OnDblClick = ui::Bind(this, &TUniABoxForm::Edit1DblClick);
    Edit1.OnKeyDown = ui::Bind(this, &TUniABoxForm::Edit1KeyDown);
    Edit1.OnExit = ui::Bind(this, &TUniABoxForm::Edit1Exit);
    OnCloseQuery = [this](ui::Component& sender, bool& canClose) {
        FormCloseQuery(sender, canClose);
    };
    // The code is typed first; the base's buttons come before it in the tab order.
    SetActiveControl(&Edit1);
}

void TUniABoxForm::Edit1DblClick() {
    CatalogPickRequest request{AliasName, TableName, IdField, Edit1.Text(), TextField, filt,
                               OtherFs,   ATitles,   L1,      L2,           L3,        {},
                               0,         0,         false};
    if (auto row = GetCatalogLookup().PickFromCatalog(request)) {
        Edit1.SetText(row->Key);
        Label2.SetCaption(row->Text);
    }
}

void TUniABoxForm::Edit1KeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    Edit1DblClick();
}

bool TUniABoxForm::CheckCode() {
    std::string code = Edit1.Text();
    std::string result;
    bool found = RemoteFind(AliasName, TableName, IdField, code, IdField, result);
    Label2.SetCaption(result);
    if (found)
        return true;
    ui::ShowMessageDialog(code + " липсва в картотеката!", ui::mtWarning, "PELVA '98", {ui::mbOK});
    Edit1.Clear();
    Edit1.SetFocus();
    return false;
}

void TUniABoxForm::Edit1Exit() {
    if (!Edit1.Text().empty())
        CheckCode();
}

void TUniABoxForm::FormCloseQuery(ui::Component&, bool& canClose) {
    if (!Edit1.Text().empty())
        canClose = CheckCode();
}

} // namespace common
