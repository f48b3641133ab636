// The print set-up of a report grid: orientation, margins in millimetres, a title, the date and
// the page number. "ОК" takes the values, "Отказ" changes nothing.
#pragma once
#include "designer/GridPrint.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace designer {

class TGridPrintSetup : public ui::Form {
public:
    explicit TGridPrintSetup(ui::Component* owner);

    ui::RadioGroup Orientation{this, "Orientation"};
    ui::Label TopL{this, "TopL"};
    ui::Edit TopE{this, "TopE"};
    ui::Label BottomL{this, "BottomL"};
    ui::Edit BottomE{this, "BottomE"};
    ui::Label LeftL{this, "LeftL"};
    ui::Edit LeftE{this, "LeftE"};
    ui::Label RightL{this, "RightL"};
    ui::Edit RightE{this, "RightE"};
    ui::Label TitleL{this, "TitleL"};
    ui::Edit TitleE{this, "TitleE"};
    ui::CheckBox DateCB{this, "DateCB"};
    ui::CheckBox PageCB{this, "PageCB"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    void SetSetup(const GridPrintSetup& setup);
    GridPrintSetup Setup() const;

    static constexpr int kMaxMargin = 100;

private:
    // A margin that is not a whole number 0..kMaxMargin is refused and keeps the dialog open.
    void OkBtnClick();
};

// Shows the dialog over the set-up; true with the chosen values on "ОК".
bool AskGridPrintSetup(GridPrintSetup& setup);

} // namespace designer
