// The search-text prompt and its history.
#include "common/TSearchFrm.h"

#include <algorithm>

#include "common/ClientSession.h"
#include "platform/core/Text.h"

namespace common {

TSearchFrm::TSearchFrm(ui::Component* owner) : ui::Form(owner, "SearchFrm") {
    SetCaption("PELVA '98");
    SetFormStyle(ui::FormStyle::StayOnTop);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBorderIcons(ui::biSystemMenu);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 330, 110);
    Label1.SetCaption("Въведете низ за търсене ");
    Label1.SetBounds(12, 10, 300, 16);
    SText.SetBounds(12, 30, 306, 21);
    OkBtn.SetCaption("ОК");
    OkBtn.SetBounds(72, 66, 90, 25);
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetBounds(170, 66, 90, 25);
    OkBtn.OnClick = ui::Bind(this, &TSearchFrm::OkBtnClick);
    CancelBtn.OnClick = ui::Bind(this, &TSearchFrm::CancelBtnClick);
    SText.OnKeyPress = ui::Bind(this, &TSearchFrm::STextKeyPress);
    SText.OnKeyDown = ui::Bind(this, &TSearchFrm::STextKeyDown);
}

void TSearchFrm::OkBtnClick() {
    if (CurrentSession().SearchHistory) {
        std::vector<std::string>& history = *CurrentSession().SearchHistory;
        const std::string& text = SText.Text();
        // Texts compare without regard to case, as the program's lists do.
        auto it = std::find_if(history.begin(), history.end(),
                               [&](const std::string& h) { return core::SameText(h, text); });
        if (it == history.end()) {
            history.insert(history.begin(), text);
            if (history.size() > static_cast<size_t>(kHistorySize))
                history.erase(history.begin() + kHistorySize);
        } else if (it != history.begin()) {
            std::string found = std::move(*it);
            history.erase(it);
            history.insert(history.begin(), std::move(found));
        }
    }
    SetModalResult(ui::mrOk);
}

void TSearchFrm::CancelBtnClick() {
    SetModalResult(ui::mrCancel);
}

void TSearchFrm::STextKeyPress(ui::Component&, char32_t& key) {
    if (key == 13) {
        key = 0;
        OkBtnClick();
    } else if (key == 27) {
        key = 0;
        CancelBtnClick();
    }
}

void TSearchFrm::STextKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if ((key != ui::VK_UP && key != ui::VK_DOWN) || !CurrentSession().SearchHistory)
        return;
    bool up = key == ui::VK_UP;
    key = 0;
    const std::vector<std::string>& history = *CurrentSession().SearchHistory;
    if (history.empty())
        return; // nothing to show
    int last = static_cast<int>(history.size()) - 1;
    if (up)
        historyPosition_ = historyPosition_ >= last ? 0 : historyPosition_ + 1;
    else
        historyPosition_ = historyPosition_ <= 0 ? last : historyPosition_ - 1;
    SText.SetText(history[static_cast<size_t>(historyPosition_)]);
}

} // namespace common
