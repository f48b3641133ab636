// Text rules of every SQLite connection: the Bulgarian collations, Cyrillic-aware UPPER/LOWER
// and a LIKE that ignores the case of Cyrillic letters.
#pragma once
#include <string_view>

struct sqlite3;

namespace data {

// Collation names as written in SQL ("COLLATE BG").
// BG: Bulgarian alphabet order without regard to case (accents second, core::CompareText); texts
// that differ only in case are then ordered by their bytes, upper case first, so equality stays
// exact but for a no-break space, which equals a blank. The default of text columns.
inline constexpr const char* kCollationBg = "BG";
// BG_NOCASE: the same order, and texts that differ only in case are equal (case-insensitive
// indexes and lookups).
inline constexpr const char* kCollationBgNoCase = "BG_NOCASE";

int CompareBg(std::string_view a, std::string_view b);
int CompareBgNoCase(std::string_view a, std::string_view b);

// SQL LIKE: '%' any run of characters, '_' one character, letters compared without case
// (Latin and Cyrillic), a no-break space as a blank; escape is the ESCAPE character, 0 for none.
bool LikeMatch(std::string_view text, std::string_view pattern, char32_t escape = 0);

// Registers the collations and the upper(), lower() and like() functions on a connection.
// Throws core::Error when SQLite refuses.
void RegisterTextRules(sqlite3* db);

} // namespace data
