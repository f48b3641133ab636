// The analytic levels as entry windows ask them: whether an account is a material account, the
// kind of a level's codes, and the pick of one code of a level by that kind.
#pragma once
#include <string>

namespace ledger {

// The account is listed in ForGroup30 (read through the server's lookup, its key bound).
bool IsMaterialAccount(const std::string& Account);

// MA_Zip of the level (0 when it is not a number) with MA_Mas in TableName, read in one lookup;
// -1 and "" for an unknown level.
int GetAnalyticLevelKind(const std::string& LevelId, std::string& TableName);

// Lets the user pick a code of the level; Code holds the initial value and receives the choice.
// Kind 0: Code "" and true; kinds 1 and 2: the level's pick list, true when a code was chosen;
// another kind or an unknown level: false and Code unchanged.
bool PickAnalyticLevelCode(const std::string& LevelId, std::string& Code);

} // namespace ledger
