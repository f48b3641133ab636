// The reprint entries of posted documents.
#include "ledger/reports/DocumentReprints.h"

#include <cstdint>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "documents/PostedDocuments.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/reports/ReportParameters.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/DateAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TSpravkaInfoForm.h"

namespace ledger {

namespace {

// Reprints a posted document in two stages. Reprint asks for year, month, type and then either
// archive numbers or a document number, and any refused question ends it without printing.
// ReprintPostedDocument takes those answers, has FindDoc locate the document and passes the result
// to the PrintPostedDocument service.
void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// Asks the document and prints it; byArchive: 999, otherwise 998.
void Reprint(bool byArchive) {
    int year = DefaultReportYear(), month = DefaultReportMonth();
    if (!reporting::AskYear(year))
        return;
    reporting::ReportInfoAdd("Година", std::to_string(year));
    if (!reporting::AskMonth(month))
        return;
    reporting::ReportInfoAdd("Месец", std::to_string(month));
    std::string type;
    if (!reporting::AskCatalogCode(type, "Номер ЕД:", "FBDATA", "MD", "MD_Id", "MD_Text", "", 999,
                                   999, 999, 0, "", 0))
        return;
    // Only one of the two ways is filled: by archive the number stays empty, by number both
    // archive numbers stay 0.
    std::int64_t sar1 = 0, sar2 = 0;
    std::string number;
    if (byArchive ? !reporting::AskArchiveRange(sar1, sar2)
                  : !reporting::AskProtocolNumber("N документ: ", number))
        return;
    if (!reporting::ConfirmReportCreation())
        return;
    ReprintPostedDocument(year, month, type, sar1, sar2, byArchive ? std::string() : number);
}

} // namespace

void ReprintPostedDocument(int Year, int Month, const std::string& Type, std::int64_t Sar1,
                           std::int64_t Sar2, const std::string& Number) {
    const auto ned = core::TryStrToInt(core::Trim(Type));
    if (!ned) {
        ShowReportError("Невалиден номер на екранен документ!");
        return;
    }
    std::string nDoc = core::Trim(Number);
    // What FindDoc leaves in these copies goes to the printing, so a search by number, which
    // starts from 0 and 0, also ends with them.
    std::int64_t sar1 = Sar1, sar2 = Sar2;
    std::string dataSch, masiv;
    bool found = false;
    try {
        found = documents::FindDoc(nDoc, *ned, Year, Month, sar1, sar2, dataSch, masiv);
    } catch (const core::Error&) {
        // A core::Error from the search ends in the same warning as a document that does not
        // exist; other exceptions pass on to the caller.
        found = false;
    }
    if (!found) {
        Warn("Не съществува документ, извикан за отпечатване.");
        return;
    }
    const auto date = ParseDocumentDate(dataSch);
    // The service is a callable that may be unset, so it is tested before the call.
    const auto& print = documents::Services().PrintPostedDocument;
    if (!print) {
        ui::ShowMessageDialog("Печатът на документи все още не е достъпен.", ui::mtInformation,
                              "PELVA '98", {ui::mbOK});
        return;
    }
    // A date that cannot be parsed does not stop the print; a default DateTime goes in its place.
    print(*ned, false, "", date.value_or(core::DateTime()), sar1, sar2);
}

void ReprintDocumentByArchiveNumber(const std::string& Title) {
    reporting::ReportInfoOpen(Title);
    // Reprint returns early from several places; closing the report info here covers them all.
    Reprint(true);
    reporting::ReportInfoClose();
}

void ReprintDocumentByNumber(const std::string& Title) {
    reporting::ReportInfoOpen(Title);
    Reprint(false);
    reporting::ReportInfoClose();
}

} // namespace ledger
