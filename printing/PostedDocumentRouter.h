// The print of a posted document chosen by its document type (NED): the router looks the type up
// among the registered document kinds and runs its print, then offers the warranty card after
// the kinds that ask for it. A registered kind whose print is not built yet says so by name.
#pragma once
#include <cstdint>
#include <string>

#include "platform/core/DateTime.h"

namespace printing {

// Prints the posted document: the registered kind's print, or for a kind registered by name
// without one the message that says so (a type registered with neither prints nothing), then
// for the kinds that offer it the warranty card. PrintMode: 1 after a save, 0 on
// reprints; OutputMode, for the kinds whose print takes it: 0 preview, 1 print, 2 original and
// copy, 3 PDF sent by e-mail. Exceptions of a print procedure reach the caller.
void PrintPostedDocument(int NED, std::uint8_t PrintMode, const std::string& DocNumberText,
                         core::DateTime DocDate, std::int64_t Sar1, std::int64_t Sar2,
                         int OutputMode = 0);

// "Печатът на документ тип N (name) все още не е достъпен.", the name the kind registered.
void SayPrintNotAvailable(int NED);

// When setting 4/802/880/853 is on: "Желаете ли разпечатване на Гаранцинна карта?" and on Yes
// the warranty card.
void AskPrintWarrantyCard(int Godina, int Mesec, int NED, std::int32_t Sar1, std::int32_t Sar2);

// Puts the router into the after-save step of the document windows.
void InstallPostedDocumentRouter();

} // namespace printing
