// The archive-number notice shown after a save: the archive number the document got, the
// postings of the document ("Справка"), the marking for the data export for the users the
// settings name (4.802.900/1-3), and the panel blinking unless 4.802.880/810 fixes its colour.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Timer.h"

namespace documents {

// The settings the notice reads, to be read ahead with a window's others.
const std::vector<std::array<std::int32_t, 4>>& ArchiveNoticeSettings();

class TArhNoForm : public ui::Form {
public:
    explicit TArhNoForm(ui::Component* owner);

    ui::Panel AdvPanel1{this, "AdvPanel1"};
    ui::Label TitleL{this, "TitleL", &AdvPanel1};
    ui::Label ArhL{this, "ArhL", &AdvPanel1};
    ui::CheckBox ExpChk{this, "ExpChk", &AdvPanel1};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &AdvPanel1};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &AdvPanel1};
    ui::Timer Timer1{this, "Timer1"};
    ui::PopupMenu NoBLink{this, "NoBLink"};
    ui::MenuItem N1{this, "N1", "Фиксиран цвят"};
    ui::MenuItem N2{this, "N2", "Динамичен цвят"};

    // Set by the opener before showing.
    std::int64_t SNOMER = 0; // document type
    int SGOD = 0;            // year and month of the accounting date
    int SMES = 0;
    std::int64_t S1 = 0, S2 = 0; // archive numbers
    core::DateTime SchData;

    void FormCreate();
    // "ОК": a ticked box marks the document for export first; a refused marking keeps the
    // notice open.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ExpChkClick();
    void Timer1Timer();
    void NoBLinkPopup();
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);

private:
    void PlaceControls();
};

} // namespace documents
