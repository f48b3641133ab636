// The confirmation of the packaging materials of a packing list: each material is scanned once;
// the dialog closes with OK when none is left unscanned.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace data {
class DataSet;
}

namespace warehouse {

class TScanPackMats_Frm : public ui::Form {
public:
    // ScanCDS: the materials (MatID, MatName, NeedKol, MrName, NeedSuma, Scanned).
    TScanPackMats_Frm(ui::Component* owner, data::DataSet& ScanCDS);
    ~TScanPackMats_Frm() override;

    ui::Panel Panel1{this, "Panel1"};
    ui::Label ScanCap{this, "ScanCap", &Panel1};
    ui::Edit ScanEd{this, "ScanEd", &Panel1};
    ui::DBGrid DBGrid1{this, "DBGrid1"};

    void FormShow();
    void ScanEdKeyPress(char32_t& key);
    void DBGrid1KeyUp(int& key, ui::ShiftState shift);

private:
    data::DataSet& scan_;
};

} // namespace warehouse
