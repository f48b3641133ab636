// The operations on posted documents as the document windows reach them: reversal, the
// reversal check, the search by document number and the extraction of a posted document, all
// through the operations interface of the connected server.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/DocumentRecordSet.h"
#include "platform/data/Stream.h"

namespace documents {

// What an extraction asks (the inputs of ExtractDocument).
struct ExtractRequest {
    std::int32_t Godina = 0, Mesec = 0, NED = 0;
    std::int64_t STAR1 = 0, STAR2 = 0;
    bool UseNED = false;
    bool GetAllFields = false;
    std::string DataSch;
    std::string FiltBelR;
};

// True: the reversal is posted and Sar1-Sar2 are its archive numbers. False: Sar1 holds the
// reason (-200 a closed VAT period, -100 already reversed, -1 no such document or no right).
bool MakeStorno(const std::string& StrSchData, std::int64_t NED, std::int64_t STAR1,
                std::int64_t STAR2, std::int64_t& Sar1, std::int64_t& Sar2);
// 0 when the document may be reversed; 1 reversed already, 2 in a closed VAT period, 3 no such
// document.
std::int32_t CheckStorno(std::int32_t Godina, std::int32_t NED, std::int64_t Sar1,
                         std::int64_t Sar2);
// The posted document NDoc of type NED in the year and month: its archive numbers, accounting
// date and the array that holds it.
bool FindDoc(std::string& NDoc, std::int32_t NED, std::int32_t Godina, std::int32_t Mesec,
             std::int64_t& Sar1, std::int64_t& Sar2, std::string& DataSch, std::string& Masiv);
// The record set of a posted document as a stream with its size and index; UsrId the user who
// entered it.
bool ExtractDocument(const ExtractRequest& request, std::int32_t& UsrId,
                     std::unique_ptr<data::Stream>& DocStream, std::int64_t& RDSSize,
                     std::int64_t& RDSIdx);

// ExtractDocument for the record-set loaders of the data layer.
data::DocumentExtractor& PostedDocumentExtractor();

} // namespace documents
