// Feature 3/315/3153: the firm's reports with a check box each; "Експортиране" writes the checked
// ones into the four definition files of a chosen folder.
#pragma once
#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace exchange {

class TFGS_Export : public ui::Form {
public:
    explicit TFGS_Export(ui::Component* owner);
    ~TFGS_Export() override;

    data::MemTable Spravki; // Izbor, ID, Name
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::Button Button1{this, "Button1"};
    ui::Button Button2{this, "Button2"};

    // The reports read again; false with the message shown when they cannot be read.
    bool LoadReports();
    void Button1Click();
};

void RegisterReportExportWindow();

} // namespace exchange
