// The password dialog "Парола!" and the two code prompts over it: an access code compared with
// the one the caller expects, and a service code with a required prefix and a two-digit number.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace common {

class TPasswordDlg : public ui::Form {
public:
    explicit TPasswordDlg(ui::Component* owner);

    ui::Label PassCap{this, "PassCap"};
    ui::Edit Password{this, "Password"};
    ui::Button OKBtn{this, "OKBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};
};

// Shows the prompt with Prefilled in the entry (in clear when given, masked otherwise); true when
// closed with OK and the entry equals Expected exactly.
bool AskAccessCode(const std::string& Prompt, const std::string& Expected,
                   const std::string& Prefilled);

// True when closed with OK and the entry begins with Prefix and is 6 or 4 characters long;
// Number the 5th and 6th characters' value for a 6-character entry, otherwise -1. Only a guard
// against running by accident: what runs behind it checks its right on the server.
bool AskServiceCode(const std::string& Prompt, const std::string& Prefix, int& Number);

// The version numbers of a file: the program's own for its executables (the running one and the
// program's others beside it), 0.0.0.0 for any other file.
void GetFileVersion(const std::string& File, int& Major, int& Minor, int& Release, int& Build);

} // namespace common
