// The server operations of the fixed-asset reports: each report's rows as a result stream for the
// holders of its feature's right, and the month's balance entries of information 1234.
#include "assets/posting/AssetReportOperations.h"

#include "assets/posting/AssetMonths.h"
#include "assets/posting/AssetReportRows.h"
#include "assets/posting/AssetTaxPlanRows.h"
#include "ledger/posting/MonthPostingRecords.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace assets {

namespace {

// Serves the fixed-asset reports as dataset streams and writes the month's asset balance entries.
// A report handler empties its outputs, checks the right, bounds its text filters where it has
// any, and passes the dataset built by a row function to ReportStream. The result is True when
// there are rows, and a refusal is a thrown core::Error. BuildAssetBalanceEntries differs: it
// writes through the firm's writer, catches its own errors and answers with False and Msg.
constexpr const char* kReportNoRight = "Нямате права за тази операция!";

// Throws and returns nothing, so a handler must call it before it reads any data.
void RequireReportRight(server::FirmSession& firm, int l1, int l2, int l3) {
    if (!firm.IsAdmin() && !firm.HasRight(l1, l2, l3))
        throw core::Error(kReportNoRight);
}

// Exactly 30 passes. The message quotes just the first 30 characters, so an overlong input is not
// sent back whole.
void CheckCode(const std::string& code) {
    if (core::Length(code) > 30)
        throw core::Error("Твърде дълъг код: \"" + core::Copy(code, 1, 30) + "\"");
}

// The rows as the result stream; false when there is none.
bool ReportStream(std::unique_ptr<data::MemTable> rows, data::Bytes& stream, std::int64_t& size) {
    // The stream is filled even when there are no rows, so False can come with a non-empty stream
    // and a size above 0. The size is in bytes, not rows.
    stream = data::SaveDataSetToBytes(*rows);
    size = static_cast<std::int64_t>(stream.size());
    return rows->RecordCount() > 0;
}

// VidSpr is accepted but has no effect on the rows. RSIdx stays 0.
bool InventarnaKniga(const server::CallContext&, server::FirmSession& firm,
                     const std::int32_t& Godina, const std::int32_t& Mesec,
                     const std::int32_t& SNul, const std::int32_t& /*VidSpr*/,
                     const std::string& Sm, const std::string& Grupa, const std::string& PodGrupa,
                     const std::string& Norma, const std::string& DataOt, const std::string& DataDo,
                     const std::string& Zveno, const std::string& Mol, data::Bytes& RSStream,
                     std::int64_t& RSSize, std::int64_t& RSIdx) {
    // The outputs are reset before the first check, so a refusal cannot leave the caller's earlier
    // stream or size in them.
    RSStream.clear();
    RSSize = RSIdx = 0;
    RequireReportRight(firm, 3, 370, 371);
    // The loop goes over pointers so that the filters are not copied. A new text filter has to be
    // added to this list to be bounded.
    for (const std::string* s : {&Sm, &Grupa, &PodGrupa, &Norma, &DataOt, &DataDo, &Zveno, &Mol})
        CheckCode(*s);
    // The values are matched to the fields of InventoryBookParams by position. Most are strings,
    // so two in the wrong order would still compile and filter by the wrong thing.
    InventoryBookParams p{Godina, Mesec,  SNul,   Sm,    Grupa, PodGrupa,
                          Norma,  DataOt, DataDo, Zveno, Mol};
    return ReportStream(InventoryBookRows(firm.Data(), p), RSStream, RSSize);
}

// Works as InventarnaKniga does, with fewer filters and a right of its own; the filters go
// directly to InventoryListRows.
bool DAOpis(const server::CallContext&, server::FirmSession& firm, const std::int32_t& Godina,
            const std::int32_t& Mesec, const std::string& Sm, const std::string& Zveno,
            const std::string& Mol, data::Bytes& RSStream, std::int64_t& RSSIze,
            std::int64_t& RsIdx) {
    RSStream.clear();
    RSSIze = RsIdx = 0;
    RequireReportRight(firm, 3, 370, 375);
    for (const std::string* s : {&Sm, &Zveno, &Mol})
        CheckCode(*s);
    return ReportStream(InventoryListRows(firm.Data(), Godina, Mesec, Sm, Zveno, Mol), RSStream,
                        RSSIze);
}

bool SummaryDepreciationPlan(const server::CallContext&, server::FirmSession& firm,
                             const std::int32_t& Godina, const std::int32_t& Kind,
                             data::Bytes& RSStream, std::int64_t& RSSize, std::int64_t& RsIdx) {
    RSStream.clear();
    RSSize = RsIdx = 0;
    // Kind chooses the right as well as the rows: 373 needs 3/370/373, and any other value needs
    // 3/370/372. Kind itself is passed on unchanged.
    RequireReportRight(firm, 3, 370, Kind == 373 ? 373 : 372);
    return ReportStream(SummaryPlanRows(firm.Data(), Godina, Kind), RSStream, RSSize);
}

bool DepreciationEndingRows(const server::CallContext&, server::FirmSession& firm,
                            const std::int32_t& Godina, const std::int32_t& Mesec,
                            data::Bytes& RSStream, std::int64_t& RSSize, std::int64_t& RsIdx) {
    RSStream.clear();
    RSSize = RsIdx = 0;
    RequireReportRight(firm, 3, 370, 374);
    // Checked after the right and before any rows are read. Month 13 of 2024, for instance, is
    // refused with the period "13.2024" in the message.
    CheckAssetMonth(Godina, Mesec, kReportFirstYear, kReportLastYear);
    return ReportStream(DepreciationEndingTable(firm.Data(), Godina, Mesec), RSStream, RSSize);
}

// The three text filters are bounded here; Vid, the year and the two months go to
// AcquiredWrittenOffRows as they were sent.
bool DAZaprih_Otpisani(const server::CallContext&, server::FirmSession& firm,
                       const std::int32_t& Vid, const std::int32_t& Godina,
                       const std::int32_t& MesecFrom, const std::int32_t& MesecTo,
                       const std::string& FiltSm, const std::string& Zveno, const std::string& Mol,
                       data::Bytes& RSStream, std::int64_t& RSSIze, std::int64_t& RsIdx) {
    RSStream.clear();
    RSSIze = RsIdx = 0;
    RequireReportRight(firm, 3, 370, 376);
    for (const std::string* s : {&FiltSm, &Zveno, &Mol})
        CheckCode(*s);
    return ReportStream(
        AcquiredWrittenOffRows(firm.Data(), Vid, Godina, MesecFrom, MesecTo, FiltSm, Zveno, Mol),
        RSStream, RSSIze);
}

// Obob6ten is accepted but ignored; of the two flags only BezNulevi reaches the rows.
bool DASchetAmortizPlan(const server::CallContext&, server::FirmSession& firm,
                        const std::int32_t& Godina, const bool& BezNulevi, const bool& /*Obob6ten*/,
                        const std::string& ZaSmetka, data::Bytes& RSStream, std::int64_t& RSSize,
                        std::int64_t& RsIdx) {
    RSStream.clear();
    RSSize = RsIdx = 0;
    RequireReportRight(firm, 3, 370, 377);
    CheckCode(ZaSmetka);
    return ReportStream(AccountingPlanRows(firm.Data(), Godina, BezNulevi, ZaSmetka), RSStream,
                        RSSize);
}

bool TaxDepreciationPlan(const server::CallContext&, server::FirmSession& firm,
                         const std::int32_t& Godina, const std::int32_t& Mesec,
                         const std::string& Account, const bool& WithoutZero,
                         const bool& WithoutWrittenOff, data::Bytes& RSStream, std::int64_t& RSSize,
                         std::int64_t& RsIdx) {
    RSStream.clear();
    RSSize = RsIdx = 0;
    RequireReportRight(firm, 3, 370, 383);
    CheckCode(Account);
    // Filled by position: the two flags are both bool, so swapping them would compile without a
    // warning.
    TaxPlanParams p{Godina, Mesec, Account, WithoutZero, WithoutWrittenOff};
    return ReportStream(TaxDepreciationPlanRows(firm.Data(), p), RSStream, RSSize);
}

// The ledger's generation of the differences (2/893/895) reads them as well as the report.
bool DepreciationDifferences(const server::CallContext&, server::FirmSession& firm,
                             const std::int32_t& Godina, const double& Tolerance,
                             const std::int32_t& CorrectionMonth, data::Bytes& RSStream,
                             std::int64_t& RSSize, std::int64_t& RsIdx) {
    RSStream.clear();
    RSSize = RsIdx = 0;
    // Either right is enough, which RequireReportRight cannot express because it takes a single
    // triple.
    if (!firm.IsAdmin() && !firm.HasRight(3, 370, 385) && !firm.HasRight(2, 893, 895))
        throw core::Error(kReportNoRight);
    // 0 is accepted along with the months 1 to 12.
    if (CorrectionMonth < 0 || CorrectionMonth > 12)
        throw core::Error("Невалиден месец на корекция: " + std::to_string(CorrectionMonth));
    return ReportStream(DepreciationDifferenceRows(firm.Data(), Godina, Tolerance, CorrectionMonth),
                        RSStream, RSSize);
}

// Reads the balances and replaces the month's entries of kind kAssetBalanceKind, so a repeated run
// takes the place of the earlier set. Sm and Zveno narrow the records that are built, but they are
// not passed to the replacement.
bool BuildAssetBalanceEntries(const server::CallContext&, server::FirmSession& firm,
                              const std::int32_t& Godina, const std::int32_t& Mesec,
                              const std::string& Sm, const std::string& Zveno,
                              std::int32_t& Written, std::string& Msg) {
    // Written and Msg are reset first, so every refusal below leaves a count of 0.
    Written = 0;
    Msg.clear();
    if (!firm.IsAdmin() && !firm.HasRight(2, 810, 993)) {
        Msg = kReportNoRight;
        return false;
    }
    try {
        CheckCode(Sm);
        CheckCode(Zveno);
        // The filters are checked before the writer is taken, so a bad code does not occupy it.
        // The writer stays held until the end of the try block, and reading and replacing share
        // its session.
        auto writer = firm.TakeWriter();
        data::Session& db = writer->Data();
        const auto records = AssetBalanceRecords(db, Godina, Mesec, Sm, Zveno);
        ledger::ReplaceMonthPostingSet(db, Godina, Mesec, kAssetBalanceKind, records);
        // Set only after the replacement has returned, so a failure there still answers 0.
        Written = static_cast<std::int32_t>(records.size());
        return true;
    } catch (const std::exception& e) {
        // The log gets the raw exception text, while the user gets the wording of UserErrorText.
        firm.Log("BuildAssetBalanceEntries", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
}

} // namespace

// Binds the handlers to their operation types. The reports also name the features whose rights
// apply, and these have to be kept in step with the triples checked inside the handlers.
void RegisterAssetReportOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::InventarnaKniga>(
        &InventarnaKniga, server::RightsOfFeatures({"RunAssetInventoryBookReport"}));
    registry.Register<op::DAOpis>(&DAOpis,
                                  server::RightsOfFeatures({"RunAssetInventoryListReport"}));
    // Two features are named because the handler accepts a different right depending on Kind.
    registry.Register<op::SummaryDepreciationPlan>(
        &SummaryDepreciationPlan,
        server::RightsOfFeatures({"RunSummaryDepreciationPlan", "RunSummaryDepreciationPlanAlt"}));
    registry.Register<op::DepreciationEndingRows>(
        &DepreciationEndingRows, server::RightsOfFeatures({"RunMonthlyDepreciationReport"}));
    // Registered without a feature list; its right, 2/810/993, is checked in the handler, which
    // answers through Msg.
    registry.Register<op::BuildAssetBalanceEntries>(&BuildAssetBalanceEntries);
    registry.Register<op::DAZaprih_Otpisani>(
        &DAZaprih_Otpisani, server::RightsOfFeatures({"RunAcquiredWrittenOffAssetsReport"}));
    registry.Register<op::DASchetAmortizPlan>(
        &DASchetAmortizPlan, server::RightsOfFeatures({"RunAccountingDepreciationPlanReport"}));
    registry.Register<op::TaxDepreciationPlan>(
        &TaxDepreciationPlan, server::RightsOfFeatureRows("RunTaxDepreciationPlanReport", {383}));
    // Both features are listed because the handler lets in the holders of either of two rights.
    registry.Register<op::DepreciationDifferences>(
        &DepreciationDifferences, server::RightsOfFeatures({"BuildDepreciationDifferences",
                                                            "GenerateDepreciationDifferences"}));
}

} // namespace assets
