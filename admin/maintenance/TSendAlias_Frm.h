// The firm's data for the maker's support (2/850/873): the databases with a check box each;
// "Изпращане на данни" has the server copy the ticked ones into one encrypted zip
// (SupportDataArchive), shows the archive's password to pass on by telephone and mails the archive
// to the support address.
#pragma once
#include <string>

#include "admin/maintenance/AliasGrid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichGrid.h"

namespace admin {

// The support's mailbox (setting 2.850.873/1, administrators only; this address when empty).
inline constexpr const char* kDefaultSupportAddress = "support@orvanteks.bg";

class TSendAlias_Frm : public ui::Form {
public:
    explicit TSendAlias_Frm(ui::Component* owner);

    ui::RichGrid Grd{this, "Grd"};
    ui::Panel Panel1{this, "Panel1", this};
    ui::Button SendBtn{this, "SendBtn", &Panel1};
    ui::Button ExitBtn{this, "ExitBtn", &Panel1};

    void FormShow();
    void SendBtnClick();

    AliasGrid Aliases{Grd};
    // Where the archive is written before it is sent.
    static std::string ArchivePath();
};

} // namespace admin
