// The layouts of the packaging production's labels, packing lists and protocols, kept as layout
// texts: the reel, "V", material and sister-firm labels, the pallet label, the packing lists,
// the packing order and the quality protocols.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace warehouse {

// The layout text of that name ("frxBobinLabel"); empty for a name that is not one of them.
std::string_view PackagingLayoutText(std::string_view name);
// The names of every layout, in the order of the table.
const std::vector<std::string>& PackagingLayoutNames();

} // namespace warehouse
