// Materials by their extra codes (table ExtendMat of DBKart): a typed code turned into the
// material's identifier, or an identifier into its extra code, by the session's extra-code mode.
#pragma once
#include <string>

namespace common {

// Mode off (Nastr_1_703_789_970): Code is an extra code (E2) and Res receives its material's ID;
// on: Code is an ID and Res receives its E2. A 20-character code is looked up by its first 15
// characters; a 13-character code also by its first 12 (an article code without its check
// digit). Asked of the server; False, with Res unchanged, when nothing matches, and always in
// local mode. An empty Code empties Res and gives False.
bool TranslateExtendMatCode(const std::string& Code, std::string& Res);

// Id receives the id of the first row of the local ExtendMat whose international code
// (mejd_kod) equals Code without regard to case, else of the first whose producer's code
// (proiz_kod) does; empty when none.
void FindMaterialIdByExtraCode(const std::string& Code, std::string& Id);

} // namespace common
