// The two-list chooser.
#include "reporting/TRazrezInfoForm.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace reporting {

namespace {
// Moves text entries between a source list and a chosen list, one at a time or all together, by
// button, double click or key. The key handlers call the same click methods as the buttons, and
// those end in SetButtons, so the enabled state follows the list contents. Entries going back pass
// through AddToSource, which decides their place. Choosing a single entry also applies the rule
// for the entry named here, which pushes other entries back to the source.
constexpr const char* kExpiry = "Срок на годност";

// Returns a copy, so the text outlives the deletion of its row in the move methods.
std::string Entry(const ui::ListBox& list, int i) {
    return list.Items()[i];
}
} // namespace

TRazrezInfoForm::TRazrezInfoForm(ui::Component* owner)
    : StepDialog(owner, "RazrezInfoForm", 390, 214) {
    // Lets the form's FormKeyDown see a key before the focused list does.
    SetKeyPreview(true);
    Label1.SetCaption("Изберете разрез на аналитичните нива ");
    Label1.SetBounds(8, 4, 280, 16);
    SrcLabel.SetCaption("Възможни Нива:");
    SrcLabel.SetBounds(8, 24, 120, 16);
    SrcList.SetBounds(8, 42, 120, 160);
    IncludeBtn.SetCaption(">");
    IncludeBtn.SetBounds(134, 50, 24, 24);
    IncAllBtn.SetCaption(">>");
    IncAllBtn.SetBounds(134, 80, 24, 24);
    ExcludeBtn.SetCaption("<");
    ExcludeBtn.SetBounds(134, 110, 24, 24);
    ExAllBtn.SetCaption("<<");
    ExAllBtn.SetBounds(134, 140, 24, 24);
    // The chosen list starts empty, so there is nothing to move back yet; later changes come from
    // SetButtons.
    ExcludeBtn.SetEnabled(false);
    ExAllBtn.SetEnabled(false);
    DstLabel.SetCaption("Друг разрез:");
    DstLabel.SetBounds(164, 24, 120, 16);
    DstList.SetBounds(164, 42, 120, 160);
    SetupButton(BitBtn1, "OK", kStepOk, false, true);
    SetupButton(BitBtn2, "Изход", kStepExit, true, false);
    SetupButton(BackBtn, "Назад", kStepBack, true, false);
    StackButtons({&BitBtn1, &BitBtn2, &BackBtn}, 42);
    IncludeBtn.OnClick = ui::Bind(this, &TRazrezInfoForm::IncludeBtnClick);
    IncAllBtn.OnClick = ui::Bind(this, &TRazrezInfoForm::IncAllBtnClick);
    ExcludeBtn.OnClick = ui::Bind(this, &TRazrezInfoForm::ExcludeBtnClick);
    ExAllBtn.OnClick = ui::Bind(this, &TRazrezInfoForm::ExAllBtnClick);
    SrcList.OnDblClick = ui::Bind(this, &TRazrezInfoForm::IncludeBtnClick);
    DstList.OnDblClick = ui::Bind(this, &TRazrezInfoForm::ExcludeBtnClick);
    SrcList.OnKeyUp = ui::Bind(this, &TRazrezInfoForm::SrcListKeyUp);
    DstList.OnKeyUp = ui::Bind(this, &TRazrezInfoForm::DstListKeyUp);
    OnKeyDown = ui::Bind(this, &TRazrezInfoForm::FormKeyDown);
    SetActiveControl(&SrcList);
}

void TRazrezInfoForm::AddToSource(const std::string& entry) {
    ui::StringList& items = SrcList.Items();
    if (!SortedSource) {
        items.Add(entry);
        return;
    }
    int at = 0;
    // Stops at the first entry that sorts after the new one, so equal texts keep their order of
    // arrival: B into A, C goes to index 1. This relies on the list being sorted already.
    while (at < items.Count() && core::CompareText(items[at], entry) <= 0)
        ++at;
    items.Insert(at, entry);
}

void TRazrezInfoForm::SetButtons() {
    const bool src = SrcList.Items().Count() > 0;
    const bool dst = DstList.Items().Count() > 0;
    IncludeBtn.SetEnabled(src);
    IncAllBtn.SetEnabled(src);
    ExcludeBtn.SetEnabled(dst);
    ExAllBtn.SetEnabled(dst);
}

void TRazrezInfoForm::IncludeBtnClick() {
    const int i = SrcList.ItemIndex();
    // A double click or key can arrive with nothing selected, when the index is -1.
    if (i < 0 || i >= SrcList.Items().Count())
        return;
    const std::string moved = Entry(SrcList, i);
    SrcList.Items().Delete(i);
    DstList.Items().Add(moved);
    const int left = SrcList.Items().Count();
    // Keeps the selection at the same position so that repeated moves walk down the list: taking
    // index 2 of three entries leaves two and selects min(2, 1) = 1.
    SrcList.SetItemIndex(left == 0 ? -1 : std::min(i, left - 1));
    // The expiry entry stands alone.
    if (moved == kExpiry) {
        // Runs from the end because each deletion shifts the rows after it, while the lower
        // indexes still to be visited stay valid.
        for (int k = DstList.Items().Count() - 1; k >= 0; --k) {
            if (Entry(DstList, k) == kExpiry)
                continue;
            const std::string back = Entry(DstList, k);
            DstList.Items().Delete(k);
            AddToSource(back);
        }
    } else if (DstList.Items().Count() > 0 && Entry(DstList, 0) == kExpiry) {
        // The entry just added is itself sent back here: with the expiry entry alone in the list,
        // choosing X gives two rows, row 1 (X) returns to the source and the expiry entry remains.
        while (DstList.Items().Count() > 1) {
            const std::string back = Entry(DstList, 1);
            DstList.Items().Delete(1);
            AddToSource(back);
        }
    }
    SetButtons();
}

void TRazrezInfoForm::IncAllBtnClick() {
    while (SrcList.Items().Count() > 0) {
        // Taking row 0 each time appends the entries in their source order, after those already
        // chosen.
        DstList.Items().Add(Entry(SrcList, 0));
        SrcList.Items().Delete(0);
    }
    SrcList.SetItemIndex(-1);
    SetButtons();
}

void TRazrezInfoForm::ExcludeBtnClick() {
    const int i = DstList.ItemIndex();
    if (i < 0 || i >= DstList.Items().Count())
        return;
    const std::string moved = Entry(DstList, i);
    DstList.Items().Delete(i);
    AddToSource(moved);
    const int left = DstList.Items().Count();
    DstList.SetItemIndex(left == 0 ? -1 : std::min(i, left - 1));
    SetButtons();
}

void TRazrezInfoForm::ExAllBtnClick() {
    while (DstList.Items().Count() > 0) {
        // With SortedSource on, each entry is merged into its sorted place; otherwise they are
        // appended in the order of the chosen list.
        AddToSource(Entry(DstList, 0));
        DstList.Items().Delete(0);
    }
    DstList.SetItemIndex(-1);
    SetButtons();
}

void TRazrezInfoForm::FormKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (key == ui::VK_ADD) {
        // Clearing the key marks it as handled, so the focused list does not act on it as well.
        key = 0;
        IncAllBtnClick();
        if (DstList.CanFocus())
            DstList.SetFocus();
    } else if (key == ui::VK_SUBTRACT) {
        key = 0;
        ExAllBtnClick();
        if (SrcList.CanFocus())
            SrcList.SetFocus();
    }
}

void TRazrezInfoForm::SrcListKeyUp(ui::Component&, int& key, ui::ShiftState) {
    if (key != ui::VK_LEFT)
        return;
    IncludeBtnClick();
    // Once the last entry has left, the focus goes over to the other list, where there is
    // something to select.
    if (SrcList.Items().Count() == 0 && DstList.CanFocus())
        DstList.SetFocus();
}

void TRazrezInfoForm::DstListKeyUp(ui::Component&, int& key, ui::ShiftState) {
    if (key != ui::VK_LEFT)
        return;
    ExcludeBtnClick();
    if (DstList.Items().Count() == 0 && SrcList.CanFocus())
        SrcList.SetFocus();
}

} // namespace reporting
