// The conversion family's registrations: the monthly data and cost norm files, the monthly
// postings window, the stock panel's features and the text import's kinds 4, 5 and 8.
#pragma once

namespace exchange {

void RegisterConversionFeatures();

} // namespace exchange
