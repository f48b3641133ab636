// The print router of posted documents: the registered kind's print of the document type, the
// message of a kind whose print is not built yet, and the warranty-card offer.
#include "printing/PostedDocumentRouter.h"

#include <limits>

#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentServices.h"
#include "platform/ui/MessageDialog.h"
#include "printing/ShopAndWarrantyPrints.h"

namespace printing {

namespace {

// Finds what to do with a posted document by looking its type number up among the registered
// kinds, so no list of types is kept here. The kind decides whether the call does something, which
// print runs and whether the warranty question follows. Document windows reach the router through
// a callback placed in the shared document services, which narrows the 64-bit type before passing
// it on.
constexpr const char* kRouterCaption = "PELVA '98";

} // namespace

void SayPrintNotAvailable(int NED) {
    const documents::DocumentKind* kind = documents::FindDocumentKind(NED);
    // A number without a registered kind leaves the brackets empty; the null test keeps the name
    // from being read then.
    ui::ShowMessageDialog("Печатът на документ тип " + std::to_string(NED) + " (" +
                              (kind != nullptr ? kind->Name : std::string()) +
                              ") все още не е достъпен.",
                          ui::mtInformation, kRouterCaption, {ui::mbOK});
}

void AskPrintWarrantyCard(int Godina, int Mesec, int NED, std::int32_t Sar1, std::int32_t Sar2) {
    if (!common::ReadBoolSetting(4, 802, 880, 853))
        return;
    if (ui::ShowMessageDialog("Желаете ли разпечатване на Гаранцинна карта?", ui::mtConfirmation,
                              kRouterCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    PrintWarrantyCard(Godina, Mesec, NED, Sar1, Sar2);
}

void PrintPostedDocument(int NED, std::uint8_t PrintMode, const std::string& DocNumberText,
                         core::DateTime DocDate, std::int64_t Sar1, std::int64_t Sar2,
                         int OutputMode) {
    const documents::DocumentKind* kind = documents::FindDocumentKind(NED);
    // Leaving here also skips the warranty offer. A kind with a name but no print goes on, so that
    // its message can be shown.
    if (kind == nullptr || (!kind->Print && kind->Name.empty()))
        return; // not a printed type (a kind only extracted, say)
    documents::PostedDocument doc =
        documents::MakePostedDocument(NED, PrintMode, DocNumberText, DocDate, Sar1, Sar2);
    // Set before the print runs, because the document is made without it.
    doc.OutputMode = OutputMode;
    if (kind->Print)
        kind->Print(doc);
    else
        SayPrintNotAvailable(NED);
    // Reached after the message as well as after a print; an exception from the print skips it.
    if (kind->OffersWarrantyCard)
        AskPrintWarrantyCard(doc.Godina, doc.Mesec, NED, doc.Sar1Low(), doc.Sar2Low());
}

void InstallPostedDocumentRouter() {
    documents::Services().PrintPostedDocument = [](std::int64_t ned, bool fromSave,
                                                   const std::string& info, core::DateTime date,
                                                   std::int64_t sar1, std::int64_t sar2) {
        // Tested before the cast: 4294967297 would otherwise narrow to 1 and print as another
        // type.
        if (ned < std::numeric_limits<int>::min() || ned > std::numeric_limits<int>::max())
            return; // no such document kind
        PrintPostedDocument(static_cast<int>(ned), fromSave ? 1 : 0, info, date, sar1, sar2);
    };
}

} // namespace printing
