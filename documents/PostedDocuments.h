// The operations on posted documents as the document windows reach them: reversal, the
// reversal check, the search by document number and the extraction of a posted document. In
// server mode they go to the application server, in local mode to the local store.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "documents/LocalDocumentStore.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/Stream.h"

namespace documents {

// True: the reversal is posted and Sar1-Sar2 are its archive numbers. False: Sar1 holds the
// reason (-200 a closed VAT period, -100 already reversed; 0 when the local store has no
// reversal).
bool MakeStorno(const std::string& StrSchData, std::int64_t NED, std::int64_t STAR1,
                std::int64_t STAR2, std::int64_t& Sar1, std::int64_t& Sar2);
// Above 0: the document may not be reversed (it is itself a reversal). 0 locally without a store.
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

// ExtractDocument for the record-set loaders of the data layer, on both paths.
data::DocumentExtractor& PostedDocumentExtractor();

// Whether the calls go to the application server.
bool UseServer();

} // namespace documents
