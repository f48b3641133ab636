// The choice from a short list.
#include "common/ChoiceDialog.h"

#include <vector>

#include "common/TDLGComboBox_Frm.h"
#include "common/Tokens.h"

namespace common {

int ChooseFromList(const std::string& Caption, const std::string& LabelText,
                   const std::string& Items, int& ItemIndex, bool AllowBack, int Width) {
    auto form = ui::MakeForm<TDLGComboBox_Frm>();
    if (Width > 0)
        form->SetWidth(Width);
    form->SetCaption(Caption);
    form->Gr.SetCaption(LabelText);
    std::vector<std::string> items;
    for (int i = 0, count = TokenCount(Items, U','); i < count; ++i)
        items.push_back(Qstr(Items, i, U','));
    form->CBox.Items().Assign(items);
    form->CBox.SetItemIndex(ItemIndex);
    form->BackBtn.SetEnabled(AllowBack);
    const int result = form->ShowModal();
    ItemIndex = form->CBox.ItemIndex();
    return result;
}

} // namespace common
