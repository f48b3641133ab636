// The print of a posted breakdown by recipe (314, 315) in its layout TPrnRazpadF, registered
// with the document kinds for the router and the reprints.
#pragma once

namespace documents {
struct PostedDocument;
}

namespace printing {

// The head (date, number, item, recipe, quantity with its unit, value, the warehouses and MOLs)
// and one line per component or splice row: code, name, unit, quantity, value and unit price.
void PrintBreakdownDocument(const documents::PostedDocument& doc);

// Registers the print of 314 and 315.
void InstallBreakdownPrints();

} // namespace printing
