// The rules the stock lists apply alike on the workstation and on the server: who sees stock
// values, and when a figure counts as zero.
#pragma once
#include <string>

namespace stock {

// Stock values and prices are hidden from the user when the firm hides them (setting 4/702/800
// key 10) and the user's number is not one of the comma-separated items of exemptUsers
// (setting 1/705/301 key 327, blanks around an item ignored).
bool HideStockValues(bool firmHides, const std::string& exemptUsers, int userNo);

// A figure is zero when its text under the display mask is the text of 0 ("-0.00" included):
// when it rounds, half away from zero, to 0 at the mask's decimals.
bool IsZeroUnderMask(const std::string& mask, double value);

// The same test with the mask's decimals counted once, for many figures.
class ZeroUnderMask {
public:
    explicit ZeroUnderMask(const std::string& mask);
    bool operator()(double value) const;

private:
    double half_; // half a unit of the last decimal
};

} // namespace stock
