// The extended data of the users (6/60/601): a card over the firm's users table (name, e-mail,
// mobile telephone, English name, dealer flag). The server saves each card and deletes a user
// with his rights and login; a refused save changes nothing.
#pragma once
#include "catalogs/TFmKart.h"

namespace admin {

class TExtendPotr_frm : public catalogs::TFmKart {
public:
    explicit TExtendPotr_frm(ui::Component* owner);

    ui::Label Label2{this, "Label2"};
    ui::Edit DBEdit1{this, "DBEdit1"};
    ui::Label Label3{this, "Label3"};
    ui::Edit DBEdit2{this, "DBEdit2"};
    ui::Label Label4{this, "Label4"};
    ui::Edit DBEdit3{this, "DBEdit3"};
    ui::Label Label5{this, "Label5"};
    ui::Edit DBEdit4{this, "DBEdit4"};
    ui::Label Label6{this, "Label6"};
    ui::CheckBox DBCheckBox1{this, "DBCheckBox1"};

    // The users' rows read (the passwords are never sent), in the main local alias.
    void FormCreate() override;
    void btnOKClick() override;
    void btnDelClick() override;
    void edFindDblClick() override;
};

} // namespace admin
