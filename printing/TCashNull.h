// The confirmation of the cash register's closing reports: the daily financial report with or
// without zeroing (Act 1, Tag 875 or 874) and the monthly closing (Act 2, Tag 890).
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace printing {

class TCashNull : public ui::Form {
public:
    explicit TCashNull(ui::Component* owner);

    ui::Label InfoCap{this, "InfoCap"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button CncBtn{this, "CncBtn"};

    // 1 the daily reports, 2 the monthly closing.
    int Act = 1;

    // The label by Act and Tag.
    void FormShow();
    // Disables both buttons, then sends the report: through the command file with
    // 1/703/800/14 off (mode Act), else through the device (kind 2 for 874, 0 for 875, 4 for
    // 890). The dialog closes with OK.
    void OkBtnClick();
};

} // namespace printing
