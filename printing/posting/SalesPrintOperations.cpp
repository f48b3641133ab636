// Print_OtsFakt: the header values and the head and row streams of a stored sales document.
// Print_Iskane_Prodajba: the head and row streams of the issue request of a stored sale.
// print_Fakt_Metro: the head and body streams of the Metro print of a stored invoice.
#include "printing/posting/SalesPrintOperations.h"

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/LedgerOperations.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "printing/posting/MetroPrintData.h"
#include "printing/posting/SalesPrintData.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace printing {

namespace {

// The returned predicate holds firm by reference, so it may be used only while that session lives.
// The callers here pass it as a temporary that lasts just for the build call, which suits this.
DocumentTypeRight RightsOf(server::FirmSession& firm) {
    return [&firm](int ned) { return ledger::MayReadDocumentType(firm, ned); };
}

// Works on local copies and writes the results only once both datasets are built, serialized and
// within the size limit. On a false return the streams are empty and the sizes and indexes zero,
// but the header arguments from NoEkrD to VBroi keep whatever the caller passed in, so they mean
// something only after true.
bool Print_OtsFakt(const server::CallContext& ctx, server::FirmSession& firm,
                   const std::string& PData, const std::int32_t& pArh1, const std::int32_t& PArh2,
                   const std::int32_t& PrnType, std::int32_t& NoEkrD, std::string& UsrNom,
                   std::string& SendMailAddres, std::string& SendMailSubject, std::string& SData,
                   std::string& PfVidVal, std::string& DocCounter, std::string& PoFakt,
                   std::string& FData, std::string& OLDZDL, std::string& CustCountry,
                   std::string& HoldHeadSt, std::string& DDSRejim, std::string& PredalSt,
                   bool& CustInvoiceFL, double& VKurs, core::Currency& ObSum1, std::int32_t& VBroi,
                   const std::string& Lang, const std::int32_t& PrnKnd, data::Bytes& RPF,
                   data::Bytes& RPFP, std::int64_t& RPFSize, std::int64_t& RPFPSize,
                   std::int64_t& RPFIdx, std::int64_t& RPFPIdx) {
    (void)PrnKnd; // the chain variants are the workstation's
    // Cleared ahead of the try block, so that the early returns below need no cleanup of their
    // own.
    RPF.clear();
    RPFP.clear();
    // The two indexes get their value here and nowhere else; success changes only the sizes.
    RPFSize = RPFPSize = RPFIdx = RPFPIdx = 0;
    try {
        // The archive numbers name the document; the date must still be one.
        ledger::DocumentDateArgument(PData, "дата на документа");
        SalesPrintRequest request;
        // PrnType and Lang are passed on as received, with no range check at this level.
        request.PrnType = PrnType;
        request.Lang = Lang;
        SalesPrintHeader h;
        data::MemTable head, rows;
        // The document type is known only after the lookup, so the read right goes in as a
        // predicate instead of being tested up front. A false result here returns without a log
        // entry, unlike a thrown refusal, which the handler below records.
        if (!BuildSalesPrintData(firm.Data(), {pArh1, PArh2}, request, RightsOf(firm), h, head,
                                 rows))
            return false;
        data::Bytes headBytes = data::SaveDataSetToBytes(head);
        data::Bytes rowBytes = data::SaveDataSetToBytes(rows);
        // The limit applies to each stream separately and is inclusive: 67,108,864 bytes still
        // pass, one more is refused, and the two together may reach twice that. Testing the local
        // buffers before any output is assigned keeps a refused result from being half returned.
        if (headBytes.size() > kMaxPrintStreamBytes || rowBytes.size() > kMaxPrintStreamBytes) {
            firm.Log("DocumentRefused", "потребител " + std::to_string(ctx.UserId) +
                                            " Print_OtsFakt: данните за печат са твърде големи");
            return false;
        }
        // From here on nothing is refused, so the header values and the streams are handed over
        // together.
        NoEkrD = h.NoEkrD;
        UsrNom = h.UsrNom;
        SendMailAddres = h.SendMailAddres;
        SendMailSubject = h.SendMailSubject;
        SData = h.SData;
        PfVidVal = h.PfVidVal;
        DocCounter = h.DocCounter;
        PoFakt = h.PoFakt;
        FData = h.FData;
        OLDZDL = h.OLDZDL;
        CustCountry = h.CustCountry;
        HoldHeadSt = h.HoldHeadSt;
        DDSRejim = h.DDSRejim;
        PredalSt = h.PredalSt;
        CustInvoiceFL = h.CustInvoiceFL;
        VKurs = h.VKurs;
        ObSum1 = h.ObSum1;
        VBroi = h.VBroi;
        RPF = std::move(headBytes);
        RPFP = std::move(rowBytes);
        // Sizes are read from the outputs, because the local buffers have been moved from and
        // their size can no longer be relied on.
        RPFSize = static_cast<std::int64_t>(RPF.size());
        RPFPSize = static_cast<std::int64_t>(RPFP.size());
        return true;
    } catch (const std::exception& e) {
        // The reason for a refusal goes to the firm's log only; the caller sees plain false, the
        // same as for a document that was not found.
        firm.Log("DocumentRefused", "потребител " + std::to_string(ctx.UserId) + " Print_OtsFakt " +
                                        std::to_string(pArh1) + "-" + std::to_string(PArh2) + ": " +
                                        e.what());
        RPF.clear();
        RPFP.clear();
        RPFSize = RPFPSize = 0;
        return false;
    }
}

// Follows the same order as Print_OtsFakt, but the caller names the document type, so there are no
// header values to return and the right can be tested before the lookup.
bool Print_Iskane_Prodajba(const server::CallContext& ctx, server::FirmSession& firm,
                           const std::string& PDate, const std::int32_t& NED,
                           const std::int32_t& pArh1, const std::int32_t& PArh2, data::Bytes& RPF,
                           data::Bytes& RPFP, std::int64_t& RPFSize, std::int64_t& RPFPSize,
                           std::int64_t& RPFIdx, std::int64_t& RPFPIdx) {
    RPF.clear();
    RPFP.clear();
    RPFSize = RPFPSize = RPFIdx = RPFPIdx = 0;
    try {
        ledger::DocumentDateArgument(PDate, "дата на документа");
        // Thrown inside the try block on purpose of control flow: the handler below logs it with
        // the type and archive numbers and turns it into false.
        if (!ledger::MayReadDocumentType(firm, NED))
            throw core::Error("Нямате права за работа с документ тип " + std::to_string(NED));
        data::MemTable head, rows;
        // NED takes part in the lookup too, so the type whose right was just tested is the type
        // asked for.
        if (!BuildSalesIssueRequestData(firm.Data(), NED, {pArh1, PArh2}, head, rows))
            return false;
        data::Bytes headBytes = data::SaveDataSetToBytes(head);
        data::Bytes rowBytes = data::SaveDataSetToBytes(rows);
        // Same inclusive limit for each stream; this refusal is logged here because it returns
        // without passing through the handler below.
        if (headBytes.size() > kMaxPrintStreamBytes || rowBytes.size() > kMaxPrintStreamBytes) {
            firm.Log("DocumentRefused",
                     "потребител " + std::to_string(ctx.UserId) +
                         " Print_Iskane_Prodajba: данните за печат са твърде големи");
            return false;
        }
        RPF = std::move(headBytes);
        RPFP = std::move(rowBytes);
        RPFSize = static_cast<std::int64_t>(RPF.size());
        RPFPSize = static_cast<std::int64_t>(RPFP.size());
        return true;
    } catch (const std::exception& e) {
        firm.Log("DocumentRefused", "потребител " + std::to_string(ctx.UserId) +
                                        " Print_Iskane_Prodajba " + std::to_string(NED) + " " +
                                        std::to_string(pArh1) + "-" + std::to_string(PArh2) + ": " +
                                        e.what());
        RPF.clear();
        RPFP.clear();
        RPFSize = RPFPSize = 0;
        return false;
    }
}

// Returns two streams and their sizes, with no header values and no indexes. The archive numbers
// arrive as 64-bit values here, while the two operations above take 32-bit ones.
bool print_Fakt_Metro(const server::CallContext& ctx, server::FirmSession& firm,
                      const std::string& PData, const std::int64_t& pArh1,
                      const std::int64_t& PArh2, const bool& pfl, const std::int32_t& PrnKind,
                      data::Bytes& HStream, data::Bytes& BStream, std::int64_t& HSize,
                      std::int64_t& BSize) {
    (void)PrnKind; // one print data for every kind
    HStream.clear();
    BStream.clear();
    HSize = BSize = 0;
    try {
        ledger::DocumentDateArgument(PData, "дата на документа");
        data::MemTable head, body;
        // Brace initialization does not compile where it would narrow, so the 64-bit numbers are
        // not silently cut when the argument is built. The read right is again left to the builder
        // as a predicate.
        if (!BuildMetroPrintData(firm.Data(), {pArh1, PArh2}, pfl, RightsOf(firm), head, body))
            return false;
        data::Bytes headBytes = data::SaveDataSetToBytes(head);
        data::Bytes bodyBytes = data::SaveDataSetToBytes(body);
        if (headBytes.size() > kMaxPrintStreamBytes || bodyBytes.size() > kMaxPrintStreamBytes) {
            firm.Log("DocumentRefused", "потребител " + std::to_string(ctx.UserId) +
                                            " print_Fakt_Metro: данните за печат са твърде големи");
            return false;
        }
        HStream = std::move(headBytes);
        BStream = std::move(bodyBytes);
        // Taken after the moves, from the outputs that now own the bytes.
        HSize = static_cast<std::int64_t>(HStream.size());
        BSize = static_cast<std::int64_t>(BStream.size());
        return true;
    } catch (const std::exception& e) {
        firm.Log("DocumentRefused", "потребител " + std::to_string(ctx.UserId) +
                                        " print_Fakt_Metro " + std::to_string(pArh1) + "-" +
                                        std::to_string(PArh2) + ": " + e.what());
        HStream.clear();
        BStream.clear();
        HSize = BSize = 0;
        return false;
    }
}

} // namespace

// The three handlers have internal linkage, so this registration is how code elsewhere reaches
// them. It also grants the table writes that go with these prints.
void RegisterSalesPrintOperations(server::TServerMethods1Registry& registry,
                                  server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::Print_OtsFakt>(&Print_OtsFakt);
    registry.Register<op::Print_Iskane_Prodajba>(&Print_Iskane_Prodajba);
    registry.Register<op::print_Fakt_Metro>(&print_Fakt_Metro);

    // The sales documents whose prints ask for the order data, and the chain invoice reprints.
    static constexpr int kRights[][3] = {{1, 703, 789}, {1, 703, 799}, {1, 703, 610}, {1, 703, 788},
                                         {1, 703, 787}, {3, 313, 795}, {3, 313, 796}};
    // Pairs each of the nine tables with each of the seven right triples, 63 grants in all, the
    // first being tbMetro with 1, 703, 789. Every grant covers the Zip column alone. A table added
    // to this list gets all seven triples, and a triple added to kRights applies to all the
    // tables.
    for (const char* table : {"tbMetro", "tbBilla", "TbAvanti", "TbKarfur", "TbCBA", "TbPlus",
                              "TbMerkator", "TbDAR", "TbKaufland"})
        for (const auto& r : kRights)
            writes.AllowColumnEdits({{"DBKart", table, "Zip", r[0], r[1], r[2]}});
    // The chain's units, kept in 4/701/799.
    writes.Allow({{"DBKart", "Mrka_metro", 4, 701, 799}});
}

} // namespace printing
