// The article-code generator of scheme 5, for tape articles: kind of base material, the base
// material's code and the size; on OK the production recipe of the new article is written on
// the server unless the user unchecks it.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace custom {

class TYulmoCodeNew_Frm : public ui::Form {
public:
    explicit TYulmoCodeNew_Frm(ui::Component* owner);

    ui::Label lbVidMat{this, "lbVidMat"};
    ui::Edit VidMat{this, "VidMat"};
    ui::Label lbCodeMat{this, "lbCodeMat"};
    ui::Edit CodeMat{this, "CodeMat"};
    ui::Label lbRazmer{this, "lbRazmer"};
    ui::Edit Razmer{this, "Razmer"};
    ui::CheckBox GenRcp{this, "GenRcp"};
    ui::Button CreateBtn{this, "CreateBtn"};

    // The base material as picked, its name and the size's name.
    std::string MatCode, MatDscr, SZDescr;

    // The 20 characters of the code.
    std::string Code() const;
    // The code, "@", the base material's name, "#", the size's name.
    std::string Composed() const;

    void CodeMatDblClick();
    void RazmerDblClick();
    void CreateBtnClick();
};

} // namespace custom
