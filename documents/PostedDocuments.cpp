// Posted-document operations through the connected server.
#include "documents/PostedDocuments.h"

#include "common/ServerAccess.h"
#include "server/TServerMethods1Client.h"

namespace documents {

namespace {

// Forwards the posted-document operations to the connected server, which is asked for at each
// call, so no connection is kept here. Results come back through the reference parameters, and the
// server's return value is passed on unchanged. Extractor fits the data layer's interface onto the
// same path: it packs its arguments into an ExtractRequest and calls the free ExtractDocument.
class Extractor final : public data::DocumentExtractor {
public:
    bool ExtractDocument(std::int32_t godina, std::int32_t mesec, std::int32_t ned,
                         std::int64_t star1, std::int64_t star2, bool useNED, std::int32_t& usrId,
                         std::unique_ptr<data::Stream>& docStream, std::int64_t& rdsSize,
                         std::int64_t& rdsIdx, bool getAllFields, const std::string& dataSch,
                         const std::string& filtBelR) override {
        ExtractRequest r;
        r.Godina = godina;
        r.Mesec = mesec;
        r.NED = ned;
        r.STAR1 = star1;
        r.STAR2 = star2;
        r.UseNED = useNED;
        r.GetAllFields = getAllFields;
        r.DataSch = dataSch;
        r.FiltBelR = filtBelR;
        // The qualification is needed: inside the class the plain name would find this member
        // instead of the free function.
        return documents::ExtractDocument(r, usrId, docStream, rdsSize, rdsIdx);
    }
};

} // namespace

bool MakeStorno(const std::string& StrSchData, std::int64_t NED, std::int64_t STAR1,
                std::int64_t STAR2, std::int64_t& Sar1, std::int64_t& Sar2) {
    return common::ConnectedServer().MakeStorno(StrSchData, NED, STAR1, STAR2, Sar1, Sar2);
}

std::int32_t CheckStorno(std::int32_t Godina, std::int32_t NED, std::int64_t Sar1,
                         std::int64_t Sar2) {
    return common::ConnectedServer().CheckStorno(Godina, NED, Sar1, Sar2);
}

bool FindDoc(std::string& NDoc, std::int32_t NED, std::int32_t Godina, std::int32_t Mesec,
             std::int64_t& Sar1, std::int64_t& Sar2, std::string& DataSch, std::string& Masiv) {
    return common::ConnectedServer().FindDoc(NDoc, NED, Godina, Mesec, Sar1, Sar2, DataSch, Masiv);
}

bool ExtractDocument(const ExtractRequest& r, std::int32_t& UsrId,
                     std::unique_ptr<data::Stream>& DocStream, std::int64_t& RDSSize,
                     std::int64_t& RDSIdx) {
    // The server's argument order differs from the request's: the outputs stand between UseNED and
    // GetAllFields.
    return common::ConnectedServer().ExtractDocument(r.Godina, r.Mesec, r.NED, r.STAR1, r.STAR2,
                                                     r.UseNED, UsrId, DocStream, RDSSize, RDSIdx,
                                                     r.GetAllFields, r.DataSch, r.FiltBelR);
}

data::DocumentExtractor& PostedDocumentExtractor() {
    // One instance without state serves all callers; it lives until the program ends, so the
    // returned reference must not be deleted.
    static Extractor extractor;
    return extractor;
}

} // namespace documents
