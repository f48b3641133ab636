// What the transfer's fillers share (the whole warehouse, orders, production orders, customer
// groups, the collector file): the header's checks, the subject of a kind of stock and the
// appending of a line that enters the document limits.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
}

namespace warehouse {

class TPrem_form;

// The accounting date after the exit checks of both dates; nullopt when either refuses it.
std::optional<core::DateTime> FillingDate(TPrem_form& f);
// Both warehouses and both responsible persons given; otherwise "Има непопълнени полета!".
bool HeaderFilled(TPrem_form& f);
// "M", "S", "GP", "NZP" for the kinds 0 to 3; "" for another.
std::string KindSubject(int kind);
// The kind of an account's stock: "302" 0, "304" 1, "303" 2, -1 for another.
int KindOfAccount(const std::string& account);

// The fields of a server answer joined by #0, at least `count` of them (missing ones empty).
std::vector<std::string> AnswerFields(const std::string& joined, std::size_t count);
// A number of an answer; 0 when it does not read.
double AnswerNumber(const std::string& text);

// A line as the fillers append it.
struct FilledLine {
    std::string MatNo, MatDesc, Mesure, Part;
    std::string Smetka, AN1, AN2;
    int Kind = 0;
    double Price = 0, Amount = 0, Value = 0;
};

// Writes the line's article, account, kind, amounts and prices into the row being appended to
// the transfer's lines (no sale price, no discount).
void WriteFilledLine(data::DataSet& t, const FilledLine& line);
// Appends and posts the line with its share in LimitTB (warehouse AN1, article MatNo, kind).
void AppendFilledLine(TPrem_form& f, const FilledLine& line);
// The question whether a line the stock cannot cover is dropped: the ordered and the available
// quantity.
std::string ShortageQuestion(const FilledLine& line, double available);

} // namespace warehouse
