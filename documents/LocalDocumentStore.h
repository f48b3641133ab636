// The posted documents in local mode: the workstation's own store keeps them, and the storage
// library provides its operations, which the program installs here at start-up. Each operation
// means what the server operation of the same name means.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/data/Value.h"

namespace documents {

// What a save sends (the inputs of SOBRA).
struct SaveRequest {
    data::Bytes SMStream; // the screen-document record set as a dataset stream
    std::int64_t SMStreamSize = 0;
    std::int32_t SPOT = 0; // the user's id
    std::int32_t SNOM = 0; // the document type
    std::int32_t STORNO = 0;
    std::string SchDataStStr; // accounting date as text, "" when none
    std::int64_t Star1 = 0, Star2 = 0;
    data::Bytes SMOStream; // the second stream, empty when none
    std::int64_t SMOStreamSize = 0;
    bool MarkForExportFL = false;
    std::int32_t SImport = 0;
    std::string RealDateTimeStr; // "" when none
};

// What an extraction asks (the inputs of ExtractDocument).
struct ExtractRequest {
    std::int32_t Godina = 0, Mesec = 0, NED = 0;
    std::int64_t STAR1 = 0, STAR2 = 0;
    bool UseNED = false;
    bool GetAllFields = false;
    std::string DataSch;
    std::string FiltBelR;
};

using LocalDocumentSaver =
    std::function<bool(const SaveRequest& request, std::int64_t& Sar1, std::int64_t& Sar2)>;
using LocalStornoMaker =
    std::function<bool(const std::string& StrSchData, std::int64_t NED, std::int64_t STAR1,
                       std::int64_t STAR2, std::int64_t& Sar1, std::int64_t& Sar2)>;
using LocalStornoChecker = std::function<std::int32_t(std::int32_t Godina, std::int32_t NED,
                                                      std::int64_t Sar1, std::int64_t Sar2)>;
using LocalDocumentFinder = std::function<bool(
    std::string& NDoc, std::int32_t NED, std::int32_t Godina, std::int32_t Mesec,
    std::int64_t& Sar1, std::int64_t& Sar2, std::string& DataSch, std::string& Masiv)>;
// The record set comes back as a dataset stream, its values joined by "@@".
using LocalDocumentExtractor =
    std::function<bool(const ExtractRequest& request, std::int32_t& UsrId, data::Bytes& DocStream)>;

struct LocalDocumentStore {
    LocalDocumentSaver Save;
    LocalStornoMaker MakeStorno;
    LocalStornoChecker CheckStorno;
    LocalDocumentFinder FindDoc;
    LocalDocumentExtractor ExtractDocument;
};

// The installed operations (all empty at start; an empty one refuses).
LocalDocumentStore& LocalStore();

} // namespace documents
