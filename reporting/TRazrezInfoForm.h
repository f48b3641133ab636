// Choosing analytic levels (or any lines) into a second list: ">" and a double click move the
// selected entry, ">>" all; "<" and "<<" back. "Срок на годност" stands alone in the chosen list.
// "OK" (default), "Изход", "Назад"; Esc means "Изход".
#pragma once
#include <string>
#include <vector>

#include "reporting/StepDialog.h"

namespace reporting {

class TRazrezInfoForm : public StepDialog {
public:
    explicit TRazrezInfoForm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Label SrcLabel{this, "SrcLabel"};
    ui::ListBox SrcList{this, "SrcList"};
    ui::Button IncludeBtn{this, "IncludeBtn"};
    ui::Button IncAllBtn{this, "IncAllBtn"};
    ui::Button ExcludeBtn{this, "ExcludeBtn"};
    ui::Button ExAllBtn{this, "ExAllBtn"};
    ui::Label DstLabel{this, "DstLabel"};
    ui::ListBox DstList{this, "DstList"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};
    ui::BitBtn BackBtn{this, "BackBtn"};

    // The source list keeps its entries sorted (the analytic cut) or in their order.
    bool SortedSource = true;

    void IncludeBtnClick();
    void IncAllBtnClick();
    void ExcludeBtnClick();
    void ExAllBtnClick();
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void SrcListKeyUp(ui::Component& sender, int& key, ui::ShiftState shift);
    void DstListKeyUp(ui::Component& sender, int& key, ui::ShiftState shift);
    void SetButtons();

private:
    void AddToSource(const std::string& entry);
};

} // namespace reporting
