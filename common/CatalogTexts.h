// Texts from the catalogues in the login's language: names of analytic codes and levels, and
// the error and company texts (tables SErrors and SCompC of DBPelva).
#pragma once
#include <string>

namespace common {

// Res receives the server's name of the code ZipANP of analytic level ANP of the account SmP
// (the operation ANText), or NotFoundText.
void GetAnalyticText(const std::string& SmP, int ANP, const std::string& ZipANP, int AnKartIdx,
                     const std::string& NotFoundText, std::string& Res);
// Server mode: Res receives the name of the analytic level at position Level of Account (empty
// when the account is unknown). Local mode: nothing is done.
void GetAnalyticLevelName(const std::string& Account, int Level, std::string& Res);
// The text numbered Code (No); empty when there is none.
void GetErrorText(int Code, std::string& Res);
void GetCompanyText(int No, std::string& Res);

} // namespace common
