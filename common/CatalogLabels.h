// Codes in edits with their catalogue names in labels: a code and its name, an account and its
// text, and the captions of the five analytic levels.
#pragma once
#include <string>

#include "platform/ui/Controls.h"

namespace common {

// Edit shows Code and NameLabel the ReturnField of that code in the catalogue (empty when none).
void SetEditAndShowName(const std::string& Code, ui::Edit& Edit, ui::Label& NameLabel,
                        const std::string& Alias, const std::string& KartName,
                        const std::string& ReturnField);
// Lbl shows the account's text; False (and an empty caption) when there is no such account.
bool ShowAccountNameInLabel(const std::string& Account, ui::Label& Lbl);
// Cap i := Id i + " - " + the name of the analytic level Id i in the login's language; empty
// for an empty or "0" Id and for an unknown level. The same strings may be passed as Id and Cap.
void AnalyticLevelCaptions(const std::string& Id1, const std::string& Id2, const std::string& Id3,
                           const std::string& Id4, const std::string& Id5, std::string& Cap1,
                           std::string& Cap2, std::string& Cap3, std::string& Cap4,
                           std::string& Cap5);

} // namespace common
