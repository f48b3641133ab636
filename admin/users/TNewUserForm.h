// A new user (6/60/600): number, password and the name in three languages, and the first
// structural level he works for; the import of users from a file. Every user is added by the
// server, which keeps the password only as its hash.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace data {
class MemTable;
}

namespace admin {

class TNewUserForm : public ui::Form {
public:
    explicit TNewUserForm(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Edit newuser{this, "newuser"};
    ui::Label Label3{this, "Label3"};
    ui::Edit NewPass{this, "NewPass"};
    ui::Label Label4{this, "Label4"};
    ui::Edit NewNm{this, "NewNm"};
    ui::Label Label5{this, "Label5"};
    ui::Edit NewNmGb{this, "NewNmGb"};
    ui::Label Label6{this, "Label6"};
    ui::Edit NewNmAlt{this, "NewNmAlt"};
    ui::Label Label7{this, "Label7"};
    ui::Edit Nivo1{this, "Nivo1"};
    ui::Label Label2{this, "Label2"};
    ui::Button ImportBTN{this, "ImportBTN"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button QuitBtn{this, "QuitBtn"};

    void FormShow();
    void newuserExit();
    // OkBtn enabled exactly with a number, a password and one name.
    void FieldExit();
    void OkBtnClick();
    void Nivo1Enter();
    void Nivo1Exit();
    void Nivo1DblClick();
    void ImportBTNClick();

private:
    void ClearFields();
    int number_ = 0;
};

// The users of an import's rows (fields named as SPOTR's: SPOTR_Id, SPOTR_Pass, SPOTRNm_Text,
// SPOTRNm_TextGb, SPOTRNm_TextAlt, SPOTR_PLUS) added one by one through the server; the lines
// "Ред <n>: <reason>" of the rows it refused (n from 1).
std::vector<std::string> AddImportedUsers(data::MemTable& rows);

} // namespace admin
