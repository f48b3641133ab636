// The archive-number notice shown after a save: the archive number the document got, with the
// values of the saved document that the opener sets. The marking for export, the postings
// report and the blinking belong to the administration's settings and are not here.
#pragma once
#include <cstdint>

#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace documents {

class TArhNoForm : public ui::Form {
public:
    explicit TArhNoForm(ui::Component* owner);

    ui::Panel AdvPanel1{this, "AdvPanel1"};
    ui::Label TitleL{this, "TitleL", &AdvPanel1};
    ui::Label ArhL{this, "ArhL", &AdvPanel1};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &AdvPanel1};

    // Set by the opener before showing.
    std::int64_t SNOMER = 0; // document type
    int SGOD = 0;            // year and month of the accounting date
    int SMES = 0;
    std::int64_t S1 = 0, S2 = 0; // archive numbers
    core::DateTime SchData;

    void SpeedButton1Click();
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
};

} // namespace documents
