// The free-text line of a document ("Свободен текст"): a remark among the goods and services,
// typed or taken from the standard texts by code, with the month, year and date of the
// document put in place of its placeholders.
#pragma once
#include <string>

#include "common/LineDialogs.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"

namespace data {
class DataSet;
}
namespace ui {
class Form;
}

namespace documents {

class TFmtext : public common::FreeTextLineDialog {
public:
    static constexpr int kMaxTyped = 80;

    explicit TFmtext(ui::Component* owner);

    ui::Edit edtext{this, "edtext"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button Button1{this, "Button1"};
    ui::RadioGroup FTType{this, "FTType"};

    // The document date that the placeholders take (today until a caller sets it).
    core::DateTime SDT;

    void edtextDblClick();
    void edtextKeyUp(int& key);
    void edtextKeyPress(char32_t& key);
};

// Text with "^Month^", "^Year^" and "^DataDoc^" replaced from date, the first of each only.
std::string FillTextPlaceholders(const std::string& text, core::DateTime date);

// Appends (append) or corrects the current free-text line of lines: Text, zero amounts, Sign
// the kind given, wath 400, D3 "_MANUAL". Centred on owner when given. False when left.
bool EditFreeTextLine(int Sign, data::DataSet& lines, bool append, core::DateTime docDate,
                      ui::Form* owner);

// Installs the dialog as the program's free-text line dialog (the purchase invoice opens it).
void InstallFreeTextLineDialog();

} // namespace documents
