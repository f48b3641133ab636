// The entry of one text in the three languages that the main window offers (TMainForm::TextIn):
// leaving any field copies the three texts to the main window's text fields, so that it has them
// whichever button closes the window.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace app {

class TTextInForm : public ui::Form {
public:
    // The three texts go to tb, gb and alt.
    TTextInForm(ui::Component* owner, std::string& tb, std::string& gb, std::string& alt);

    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::Edit TextEdit{this, "TextEdit"};
    ui::Label Label3{this, "Label3"};
    ui::Edit EditGb{this, "EditGb"};
    ui::Label Label4{this, "Label4"};
    ui::Edit EditAlt{this, "EditAlt"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};

    void FormShow();
    void FieldExit();

private:
    std::string& tb_;
    std::string& gb_;
    std::string& alt_;
};

} // namespace app
