// The print of a posted kit assembly (316) in the breakdown's layout TPrnRazpadF, registered with
// the document kinds for the router.
#pragma once

namespace documents {
struct PostedDocument;
}

namespace trade {

// The head (date, number, kit article with its unit and recipe, quantity, value, warehouses and
// responsible persons, author) and one line per component: code, name, unit, quantity, unit
// price and amount. A document without stored rows says "Документът не е намерен в SYS_VR!!!".
void PrintKitAssemblyDocument(const documents::PostedDocument& doc);

// Completes the registration of 316 with its print.
void InstallKitAssemblyPrint();

} // namespace trade
