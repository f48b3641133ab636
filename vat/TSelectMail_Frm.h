// The picker of the data mails waiting in the mailbox: a row per mail with its check box, the
// sender beside it, and the choice to leave the mails on the server.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/RichGrid.h"

namespace vat {

class TSelectMail_Frm : public ui::Form {
public:
    explicit TSelectMail_Frm(ui::Component* owner);

    ui::RichGrid MailGrd{this, "MailGrd"};
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::MenuItem N1{this, "N1", "Маркирай избраните"};
    ui::MenuItem N2{this, "N2", "Демаркирай избраните"};
    ui::MenuItem email1{this, "email1", "Сортирай по \"email\""};
    ui::Panel Panel1{this, "Panel1", this};
    ui::CheckBox LeavCopy{this, "LeavCopy", &Panel1};
    ui::Label Label1{this, "Label1", &Panel1};
    ui::Panel Panel2{this, "Panel2", this};
    ui::Button AdvToolButton1{this, "AdvToolButton1", &Panel2};
    ui::Button AdvToolButton2{this, "AdvToolButton2", &Panel2};

    // Fills the rows from the list's lines after its first: the number, the text before the
    // first "/" with an unticked box, the text after it.
    void Fill(const std::vector<std::string>& lines);
    bool Ticked(int row) const;
    void SetTicked(int row, bool on);
    // The numbers of the ticked rows.
    std::set<int> TickedNumbers() const;
    // N1 (Tag 10) ticks, N2 (Tag 20) clears the box of every selected row.
    void N1Click(ui::Component& Sender);
    // The rows ordered by their sender; each keeps its number and its box.
    void email1Click();
    void LeavCopyClick();
};

} // namespace vat
