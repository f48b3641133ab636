// Extraction of posted documents into their entry windows.
#include "documents/ExtractedDocuments.h"
#include "documents/LineEntry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "common/ClientSession.h"
#include "common/FeatureRights.h"
#include "documents/DocumentServices.h"
#include "documents/PostedDocuments.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"

namespace documents {

namespace {

// The one installed factory, empty until SetExtractWindowFactory is called; ShowExtractDocument
// tests for that.
ExtractWindowFactory& WindowFactory() {
    static ExtractWindowFactory factory;
    return factory;
}

using line_entry::Warn;

// A whole number within the range the stored archive numbers take; nullopt otherwise.
std::optional<std::int64_t> ArchiveNumber(const std::string& text) {
    // Blanks around the number are allowed: " 12 " gives 12. Text that is no whole number and
    // negative values such as "-1" give nullopt, while 0 is accepted.
    const auto n = core::TryStrToInt64(core::Trim(text));
    if (!n || *n < 0)
        return std::nullopt;
    return n;
}

} // namespace

bool LoadExtractedDocument(std::int64_t NED, int Year, int Month, const std::string& Sar1,
                           const std::string& Sar2, const std::string& SchDate) {
    // The range is tested before the cast, since a larger number would wrap round to another kind:
    // 4294967301 would become 5.
    const DocumentKind* kind =
        NED < INT32_MIN || NED > INT32_MAX ? nullptr : FindDocumentKind(static_cast<int>(NED));
    if (kind == nullptr || !kind->Extraction.Load) {
        Warn("Не е зададена обработка за извличане на ЕД " + std::to_string(NED));
        return false;
    }
    // A copy: the loader may register kinds while it runs.
    const ExtractionLoader loader = kind->Extraction;
    // A loader whose three numbers are all 0 asks for no right; a single number other than 0 is
    // enough to make the check run.
    if ((loader.Menu1 || loader.Menu2 || loader.Feature) &&
        !common::UserHasRight(loader.Menu1, loader.Menu2, loader.Feature)) {
        Warn("Липсват права за работа с този документ!");
        return false;
    }

    // Returns false so that a caller can report and leave in one statement. Impossible numbers and
    // a document that was not found give the same message.
    const auto missing = [&] {
        Warn("Не съществува документ, въведен с екранен документ номер " + std::to_string(NED) +
             ", година " + std::to_string(Year) + ", месец " + std::to_string(Month) +
             ", със арх. номер документ " + Sar1 + "-" + Sar2);
        return false;
    };
    const auto s1 = ArchiveNumber(Sar1), s2 = ArchiveNumber(Sar2);
    // The month and year are checked here because the extraction window passes on whatever whole
    // numbers were typed.
    if (!s1 || !s2 || Year < 1 || Year > 9999 || Month < 1 || Month > 12 || NED < 1 ||
        NED > INT32_MAX)
        return missing();

    std::unique_ptr<data::MemTable> records;
    // The result is the number of the user who entered the document; below 1 it is treated as not
    // found, as is a missing record set.
    const int user = data::ExtractDocumentRecords(
        &PostedDocumentExtractor(), Year, Month, static_cast<int>(NED), *s1, *s2, true, &records,
        "", SchDate, common::CurrentSession().CurrentUserNo, {});
    if (user < 1 || !records)
        return missing();

    ExtractedDocument doc;
    doc.NED = NED;
    doc.Year = Year;
    doc.Month = Month;
    doc.Sar1 = *s1;
    doc.Sar2 = *s2;
    doc.SchDate = SchDate;
    doc.EnteredBy = user;
    records->First();
    // The loader only borrows the rows: records still owns them and frees them when this function
    // returns, so the pointer must not be kept after Load.
    doc.Records = records.get();
    return loader.Load(doc);
}

void SetExtractWindowFactory(ExtractWindowFactory factory) {
    WindowFactory() = std::move(factory);
}

bool ShowExtractDocument(std::int64_t NED, int Year, int Month, const std::string& Sar1,
                         const std::string& Sar2, const std::string& SchDate) {
    // A copy, so that the running factory survives a call of SetExtractWindowFactory made while
    // the window is open.
    const ExtractWindowFactory factory = WindowFactory();
    if (!factory) {
        Warn("Не е налично: прозорецът \"Извличане на документи\"");
        return false;
    }
    ExtractWindowValues values;
    values.NED = NED;
    // A year or month of 0 or less means not given and leaves its field empty instead of showing
    // "0".
    if (Year > 0)
        values.Year = std::to_string(Year);
    if (Month > 0)
        values.Month = std::to_string(Month);
    values.Sar1 = Sar1;
    values.Sar2 = Sar2;
    if (!factory(values))
        return false;
    // Text that is no number ends the call without a message. A month of 13 passes here and is
    // refused with one in LoadExtractedDocument.
    const auto year = core::TryStrToInt(core::Trim(values.Year));
    const auto month = core::TryStrToInt(core::Trim(values.Month));
    if (!year || !month)
        return false;
    // The document type and accounting date are those of the caller; only the year, month and
    // archive numbers are taken back from the window.
    return LoadExtractedDocument(NED, *year, *month, core::Trim(values.Sar1),
                                 core::Trim(values.Sar2), SchDate);
}

void InstallShowExtractDocument() {
    Services().ShowExtractDocument = [](std::int64_t NED, int year, int month,
                                        const std::string& sar1, const std::string& sar2,
                                        const std::string& schDate) {
        return ShowExtractDocument(NED, year, month, sar1, sar2, schDate);
    };
}

} // namespace documents
