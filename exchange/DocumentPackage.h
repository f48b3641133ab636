// The daily-data package of a folder: the table files S_VD_DO (document heads), S_VR_DO (their
// rows) and S_VS_DO (their postings), to which posted documents are added.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/DataSet.h"

namespace exchange {

// The number of document heads in the folder's package; 0 when there is none.
std::int64_t PackageDocumentCount(const std::string& folder);

struct PackageAddition {
    int Added = 0;
    // The archive numbers of the documents the package held already (not added again).
    std::vector<std::pair<std::int64_t, std::int64_t>> Repeated;
};

// Adds the documents of heads (Godina, Mesec, NED, SAR1, SAR2 and the head's other fields),
// with their rows and postings, to the package; with recreate the three files are made anew
// first. A document the package has already is left out with its rows and postings. The rows
// of the datasets are consumed. Errors raise core::Error; a file is written whole or not at all.
PackageAddition AddToDocumentPackage(const std::string& folder, data::DataSet& heads,
                                     data::DataSet& rows, data::DataSet& postings, bool recreate);

} // namespace exchange
