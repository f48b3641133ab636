// The texts of the users and rights windows that follow the login's language: the company
// texts, each with the caption the window shows when the text is missing.
#pragma once
#include <string>

namespace admin {

inline constexpr const char* kPelvaCaption = "PELVA '98";

// The company text numbered no (SCompC), or fallback when there is none.
std::string CompanyTextOr(int no, const std::string& fallback);

// A user number typed in a field: an integer from 1 to 999999; 0 when it is not one.
int TypedUserId(const std::string& text);

// The name of a user of the firm's users table in the login's language; false when the number
// has no row.
bool UserName(int userId, std::string& name);

} // namespace admin
