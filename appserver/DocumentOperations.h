// The server's posting, extraction and reversal of documents over the firm's document store.
#pragma once
#include "appserver/DataOperations.h"

namespace appserver {

class DocumentOperations : public DataOperations {
public:
    explicit DocumentOperations(AppServer& server) : DataOperations(server) {}

    // Stores the record set as a document of type SNOM for the session's user (SPOT must be
    // that user) and returns its archive numbers. False, with nothing stored and the reason in
    // the server log, when the user lacks the type's right (or, for a reversal, the reversal
    // right), the type has no builder or the builder refuses the rows. A value the stored form
    // cannot keep whole is refused with an error that names it.
    bool SOBRA(const CallContext& ctx, const data::Bytes& SMStream,
               const std::int64_t& SMStreamSize, const std::int32_t& SPOT, const std::int32_t& SNOM,
               std::int64_t& Sar1, std::int64_t& Sar2, const std::int32_t& STORNO,
               const std::string& SchDataStStr, const std::int64_t& Star1,
               const std::int64_t& Star2, const data::Bytes& SMOStream,
               const std::int64_t& SMOStreamSize, const bool& MarkForExportFL,
               const std::int32_t& SImport, const std::string& RealDateTimeStr) override;
    // The stored rows (No, TipRec and SUD joined by "@@"; every stored column with
    // GetAllFields) of the document STAR1-STAR2, of type NED when UseNED, narrowed by Godina,
    // Mesec (above 0) and DataSch (when given); FiltBelR: the row kinds wanted, "," apart.
    bool ExtractDocument(const CallContext& ctx, const std::int32_t& Godina,
                         const std::int32_t& Mesec, const std::int32_t& NED,
                         const std::int64_t& STAR1, const std::int64_t& STAR2, const bool& UseNED,
                         std::int32_t& UsrId, data::Bytes& DocStream, std::int64_t& RDSSize,
                         std::int64_t& RDSIdx, const bool& GetAllFields, const std::string& DataSch,
                         const std::string& FiltBelR) override;
    // The reversal of the document; False with -100 (reversed already), -200 (closed VAT
    // period) or -1 (no such document, no right, a bad date) in Sar1.
    bool MakeStorno(const CallContext& ctx, const std::string& StrSchData, const std::int64_t& NED,
                    const std::int64_t& STAR1, const std::int64_t& STAR2, std::int64_t& Sar1,
                    std::int64_t& Sar2) override;
    // 0 when the document may be reversed; 1 reversed already, 2 in a closed VAT period, 3 no
    // such document.
    std::int32_t CheckStorno(const CallContext& ctx, const std::int32_t& Godina,
                             const std::int32_t& NED, const std::int64_t& Sar1,
                             const std::int64_t& Sar2) override;
    // Masiv: "D" for the daily array, "A" for the archive; DataSch "dd.MM.yyyy".
    bool FindDoc(const CallContext& ctx, std::string& NDoc, const std::int32_t& NED,
                 const std::int32_t& Godina, const std::int32_t& Mesec, std::int64_t& Sar1,
                 std::int64_t& Sar2, std::string& DataSch, std::string& Masiv) override;
    // True when the rows' quantities are in stock at SData; False with the first shortage.
    bool TestNalichKol(const CallContext& ctx, const data::Bytes& TstStream,
                       const std::int64_t& TstSize, const std::string& TipoveRec,
                       const std::string& NoFields, const std::string& SData, std::string& Skl,
                       std::string& ID, std::string& Nkol, std::string& NalKol,
                       const std::int32_t& NED) override;

    // Restores the firm's data from its journal DBSys.SAVAR in one transaction (every
    // journalled table must be one the user may write); Msg the text to show: the empty journal
    // or the completed restore; False with an empty Msg when refused or failed (the reason goes
    // to the server log), with nothing changed.
    bool SAVARRet(const CallContext& ctx, std::string& Msg, const bool& AutoFl) override;
    // Deletes the monthly postings (table MESO) of the year, month and information kind; needs
    // the write right to MESO. False when refused, failed or the firm has no such table.
    bool DeleteMonthPosting(const CallContext& ctx, const std::int32_t& Godina,
                            const std::int32_t& Mesec, const std::string& NInf) override;

private:
    void LogDocument(const CallContext& ctx, const std::string& operation, const std::string& why);
};

} // namespace appserver
