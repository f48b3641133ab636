// Opens the cash order windows in leva: from the menu features 7073 and 7077, and for a stored
// order brought back by the extraction.
#pragma once
#include <string>

namespace documents {
struct ExtractedDocument;
}

namespace cash {

class CashOrderWindow;

// The receipt (payment false) or payment order window captioned by the menu, its Tag the
// feature; nullptr after the message when a cash setting is missing.
CashOrderWindow* OpenLevaCashOrder(bool payment, const std::string& caption, int menu1, int menu2,
                                   int feature);

// A stored order of the extraction in a new window of its kind; false when it holds no head.
bool LoadExtractedLevaCashOrder(const documents::ExtractedDocument& doc);

// Registers the openers under OpenCashReceiptOrder and OpenCashPaymentOrder and the extraction
// loaders of 7073 and 7077.
void RegisterLevaCashOrders();

} // namespace cash
