// The control measurements of a product (document 347): the date and the product name a
// measurements file in the folder of the settings, created with its first line; the file loaded
// back and its text saved with a number.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace production {

class TMeasurements_Frm : public ui::Form {
public:
    explicit TMeasurements_Frm(ui::Component* owner);

    ui::Label DataSchL{this, "DataSchL"};
    ui::MaskEdit DataSch{this, "DataSch"};
    ui::Label NumDocL{this, "NumDocL"};
    ui::Edit NumDoc{this, "NumDoc"};
    ui::Label MatIDL{this, "MatIDL"};
    ui::Edit MatID{this, "MatID"};
    ui::Label MatName{this, "MatName"};
    ui::Button LoadBtn{this, "LoadBtn"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Label PanelTitle{this, "PanelTitle"};
    ui::Memo Memo1{this, "Memo1"};

    // The full name of the measurements file; empty until one is created or chosen.
    std::string FName;

    void FormShow();
    bool DataSchExit();
    void MatIDDblClick();
    bool MatIDExit();
    bool LoadBtnClick();
    // Sends document 347; true when stored (the window is then closed and opened again).
    bool SaveBtnClick();
};

// Registers the window under its menu target.
void RegisterMeasurementsWindow();

} // namespace production
