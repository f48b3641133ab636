// Feature 6/65/460: whether the firm exports daily data (DayState.FirmaExport, written through
// the server's SetFirmExport) and the archive-number range and flag of the export of single
// documents (settings 4/802/880/773, 774, 775), all in the firm's one store on both roads.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace exchange {

class TFQExportForm : public ui::Form {
public:
    explicit TFQExportForm(ui::Component* owner);

    ui::CheckBox DayStateDBCB{this, "DayStateDBCB"};
    ui::Label Label1{this, "Label1"};
    ui::Edit Edit1{this, "Edit1"};
    ui::Label Label2{this, "Label2"};
    ui::Edit Edit2{this, "Edit2"};
    ui::CheckBox CheckBox1{this, "CheckBox1"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};

    // The stored values into the controls.
    void FormCreate();
    // Saves and closes; an archive number that is not a whole number is refused, the focus on
    // it and nothing saved.
    void BitBtn1Click();
};

void RegisterExportOptionsDialog();

} // namespace exchange
