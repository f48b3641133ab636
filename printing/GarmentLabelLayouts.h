// The article label layouts the barcode label print chooses by the article-code scheme: the
// garment, care and small garment labels, the three article labels and the weighed-goods label,
// kept as layout texts whose variables the caller fills.
#pragma once
#include <string_view>

namespace printing {

// The layout text of that form name ("TPrnOskevBarcode_Frm"); empty for any other name.
std::string_view GarmentLabelLayoutText(std::string_view name);

} // namespace printing
