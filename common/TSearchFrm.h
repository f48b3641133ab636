// The search-text prompt: an always-on-top box with the history of the last 15 search texts.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace common {

// Caption "Pelva 98". Enter in SText acts as "ОК" (result 1), Esc as "Отказ" (result 2). "ОК"
// puts the text at the top of SearchHistory (when there is one), keeping at most 15 texts;
// Up and Down in SText walk the history.
class TSearchFrm : public ui::Form {
public:
    static constexpr int kHistorySize = 15;

    explicit TSearchFrm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit SText{this, "SText"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    void OkBtnClick();
    void CancelBtnClick();
    void STextKeyPress(ui::Component& sender, char32_t& key);
    void STextKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);

private:
    int historyPosition_ = 0;
};

} // namespace common
