// The posting variants of accounts (table VarMSm) turned into the account path that is posted,
// keeping the caller's posting context, and the firm's parameter accounts (table ParamAcc).
#pragma once
#include <string>

namespace documents {

// The variant of the account Code; "" when Code is empty or has none.
void GetPostingVariant(const std::string& Code, std::string& Res);
// The path of the account Code: Code itself without a variant; for "Q" the user's answer to
// "Въведете начин на осчетоводяване"; otherwise the resolver's path of the variant. The
// account and its five levels in the posting context are as before afterwards.
void ResolvePostingVariant(const std::string& Code, std::string& Res);
// Asks the posting method for the account Code; the context's account is as before afterwards.
void AskPostingMethodFor(const std::string& Code, std::string& Res);

// The account and levels of parameter Id; False leaves them unchanged.
bool GetParamAccountParts(std::string& Sm, std::string& An1, std::string& An2, std::string& An3,
                          std::string& An4, std::string& An5, int Id);
// One level of parameter Code: 0 the account, 1 to 5 its analytic levels; "" when the row or
// the level is absent.
std::string GetParamAccLevel(int Code, int Level);
// Kind "1" reads parameter 3, kind "2" parameter 3500; other kinds give False.
bool GetParamAccountForKind(std::string& Sm, std::string& An1, std::string& An2, std::string& An3,
                            std::string& An4, std::string& An5, const std::string& Kind);

} // namespace documents
