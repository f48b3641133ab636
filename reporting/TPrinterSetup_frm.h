// TPrinterSetup_frm: the printer set-up of the preview window: the CUPS queue, the first and
// last page and the number of copies. "ОК" gives them back, "Отказ" changes nothing.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace reporting {

class TPrinterSetup_frm : public ui::Form {
public:
    explicit TPrinterSetup_frm(ui::Component* owner);

    ui::Label QueueL{this, "QueueL"};
    ui::ComboBox QueueCB{this, "QueueCB"};
    ui::Label FromL{this, "FromL"};
    ui::Edit FromE{this, "FromE"};
    ui::Label ToL{this, "ToL"};
    ui::Edit ToE{this, "ToE"};
    ui::Label CopiesL{this, "CopiesL"};
    ui::Edit CopiesE{this, "CopiesE"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};

    // The queues offered, with the current one chosen (added when CUPS does not list it).
    void SetQueues(const std::vector<std::string>& queues, const std::string& current);
    std::string Queue() const { return QueueCB.Text(); }

private:
    void OkBtnClick();
};

// The set-up values in and out.
struct PrinterSetup {
    std::string Queue;
    std::string FromPage, ToPage, Copies;
};

// Shows the dialog over the values; true with the chosen ones on "ОК".
bool AskPrinterSetup(PrinterSetup& setup, const std::vector<std::string>& queues);

} // namespace reporting
