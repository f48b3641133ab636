// What the document kinds of the text import share: a line's fields, its numbers read within
// bounds, the first row of a bound read, and the customer card added from a line.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "common/ServerAccess.h"

namespace exchange::import_lines {

// The most fields a line is split into; the rest stay in the last one.
inline constexpr std::size_t kMaxFields = 64;
// The largest amount, price or quantity a line may hold.
inline constexpr double kMaxNumber = 1e12;

// The trimmed fields of a line split at sep.
std::vector<std::string> Fields(const std::string& line, const std::string& sep);
std::string Field(const std::vector<std::string>& f, std::size_t i);

// A decimal with "." or ","; nothing when it is none or out of bounds. Blank reads as blank.
std::optional<double> Number(const std::string& text, double blank = 0);

// Field 0 as the document's number: a number without its leading zeros, else the text.
std::string DocumentNumber(const std::string& field0);

// The fields of the first row of a bound read; empty when none.
std::vector<std::string> Read(const std::string& sql, const common::SqlValues& values,
                              const std::string& fields);

// As Read, a row found kept for the rest of the run (the cards a run reads again and again:
// articles, services, customers, payment kinds, directions); a row not found is read again.
std::vector<std::string> CardRead(const std::string& sql, const common::SqlValues& values,
                                  const std::string& fields);
// Forgets the rows CardRead kept: each run starts afresh.
void ForgetCardReads();

// A boolean setting set ("1" or "True").
bool SettingOn(int a, int b, int c, int d);

// "Грешка при импорт на фак." + number + the structure line.
std::string StructureMessage(const std::string& number);

// A date field in the dd.mm.yyyy form of a real day.
bool IsDayText(const std::string& text);

// The card of customer or supplier id from the line's fields (name 12, VAT number 13, person 15,
// address 16), its BULSTAT the number, written through the card's own write right; true when
// the row was written.
bool AddCustomerFromLine(const std::string& id, const std::vector<std::string>& f);

// A new article card of code from the template article of field 30 (a line of at least 31
// fields): its name field 5, and fields 21 to 29 when not blank (units, ratio, VAT flag, groups,
// colour, size), the rest copied from the template; written through the card's own write right.
// False when there is no template, a value is out of bounds or nothing was written.
bool AddArticleFromTemplate(const std::string& code, const std::vector<std::string>& f);

// The card values of customer or supplier number: Id, Text_Text, Sity, Addr, Telefon, MOLFakt,
// DanN, BULSTAT, then the columns more names (a list starting with ","). Found by its number,
// else by its BULSTAT; with create, a missing one is added from line f first. Empty when none.
std::vector<std::string> FindCustomer(const std::string& number, const std::string& more,
                                      bool create, const std::vector<std::string>& f);

} // namespace exchange::import_lines
