// The conversion family's registrations: the monthly data and cost norm files, the monthly
// postings window, the stock panel's features and the text import's kinds 4, 5 and 8.
#pragma once

namespace exchange {

void RegisterConversionFeatures();
// Kinds 4 (the invoice file converted) and 5 (the device stock) in the text import's table.
void RegisterConversionTextImportKinds();

} // namespace exchange
