// The bank forms of the payment orders: the reading of a typed order amount, its "##.00" text,
// and the rows of one-character boxes the three order layouts fill.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace printing {

// A typed amount in stotinki (hundredths). The last "." or "," followed by one or two digits at
// the end is the decimal point; other ",", "." and blanks may only stand between groups of three
// digits; a leading "-" is the sign; blanks around are ignored. "100,50", "1,234,567.00",
// "1 234,5" and ".5" read; "", "1.2.3", "12,34,5", "абв" and more than 15 whole digits do not.
std::optional<std::int64_t> ReadOrderAmount(std::string_view text);

// "##.00": no thousands separator, two decimals after ".", no leading zero below one
// (1234.50 -> "1234.50", 0.5 -> ".50", -5 -> "-5.00").
std::string FormatOrderAmount(std::int64_t cents);

// What an amount row of a bank form prints: a readable amount as its digits with two decimals
// ("5.5" -> "550", ".50" -> "50"); an unreadable text as typed without its ".", "," and blanks.
std::string OrderAmountDigits(std::string_view text);

// One row of count boxes, one character each. Left: character k goes into box k, the rest is
// dropped and the free boxes stay empty. Right: the text stands right-aligned, of a longer text
// only the last count characters print, and every free box to its left takes filler (empty
// for none).
enum class BoxAlign { Left, Right };
std::vector<std::string> BoxRow(std::string_view text, int count, BoxAlign align = BoxAlign::Left,
                                std::string_view filler = {});

// The boxes of an amount: its digits right-aligned with "x" in the free boxes.
std::vector<std::string> AmountBoxes(std::string_view amountText, int count);

// A run of boxes of one row of a bank form, columns First..Last, in bold where Bold.
struct BoxGroup {
    int Row, First, Last;
    bool Bold = false;
};
// The name of a box: the prefix, the row and the column in two digits ("R" 2, 5 -> "R205").
std::string BoxName(const std::string& prefix, int row, int col);
// The group's boxes filled with chars (one a box) through put, by the boxes' columns.
void FillBoxes(const BoxGroup& g, const std::vector<std::string>& chars,
               const std::function<void(int col, const std::string& text)>& put);
// The group's boxes filled with the text from the left.
void FillBoxes(const BoxGroup& g, std::string_view text,
               const std::function<void(int col, const std::string& text)>& put);

// Opens a bank form's layout over the order and shows its preview.
template <class Layout, class Order> Layout& PreviewOrder(const Order& order) {
    auto& layout = ui::CreateForm<Layout>(ui::App());
    layout.Fill(order);
    layout.QrepPreview();
    return layout;
}

} // namespace printing
