// The free-text dialog "СВОБОДЕН ТЕКСТ": a memo filled by hand or from the stored texts by code,
// with the row number it belongs to when the caller gives one.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace production {

class TFreeTextForm : public ui::Form {
public:
    explicit TFreeTextForm(ui::Component* owner);

    ui::Label NRC{this, "NRC"};
    ui::Label NRL{this, "NRL"};
    ui::Label TextC{this, "TextC"};
    ui::Memo FreeTextE{this, "FreeTextE"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};

    // Optional: the row number and the text, written on OK.
    std::vector<std::string>* RetSud = nullptr;

    void FillFields();
    void FillRetSud();
    // The pick list of the stored texts; the chosen text replaces the memo's.
    void FreeTextEDblClick();
    // The memo's text taken as a code of a stored text; unknown codes change nothing.
    void TakeTextByCode();
    void OkBtnClick();
};

} // namespace production
