// The texts the packaging production's labels and packing lists compute from their data: the
// readable line under a reel's barcode, the pallet date of buyer "1505" and the pallet numbers
// of the packing order's cross-tab.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace printing {

// The line under a reel's barcode: a GS1 barcode "&FNC1;240" + item + "&FNC1;10" + batch reads
// "(240)" item "(10)" batch; a barcode with "#95" + vendor + "#" after its first character
// reads with its first two characters and the two after each "#" in parentheses ("#" dropped);
// any other barcode reads as it is.
std::string ReelBarcodeLine(const std::string& barcode, const std::string& pmiCode,
                            const std::string& vendor);

// A pallet date with its last digit raised by one (a 9 becomes 0 and the digit before it is
// raised in turn).
std::string DateWithLastDigitRaised(const std::string& date);

// The cross-tab rows of a packing order: pallet numbers in two columns (0: an empty cell). Up to
// 9 pallets one column; 10 to 20 ten rows of i and i + 10; above 20 rows of i and i + ⌈n/2⌉
// so that every pallet has its row; none for 0 or less.
std::vector<std::pair<int, int>> PackingOrderPalletRows(int palCount);

} // namespace printing
