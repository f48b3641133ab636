// The choice from a short list.
#include "common/ChoiceDialog.h"

#include "common/TDLGComboBox_Frm.h"
#include "platform/core/Text.h"

namespace common {

int ChooseFromList(const std::string& Caption, const std::string& LabelText,
                   const std::string& Items, int& ItemIndex, bool AllowBack, int Width) {
    auto form = ui::MakeForm<TDLGComboBox_Frm>();
    if (Width > 0)
        form->SetWidth(Width);
    form->SetCaption(Caption);
    form->Gr.SetCaption(LabelText);
    form->CBox.Items().Assign(core::Split(Items, ','));
    form->CBox.SetItemIndex(ItemIndex);
    form->BackBtn.SetEnabled(AllowBack);
    const int result = form->ShowModal();
    ItemIndex = form->CBox.ItemIndex();
    return result;
}

} // namespace common
