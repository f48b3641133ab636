// Scanned article labels: the layouts a barcode reader delivers, read into the article number
// and identifier suffix, and the material of catalogue Mat they name.
#pragma once
#include <string>

namespace common {

// How a scan was read. Layout 1 long label, 2 firm-marker label, 3 application-identifier
// label, 4 plain code (Article is then the cleaned scan, looked up as the Id).
struct ScannedLabel {
    int Layout = 4;
    std::string Article;
    std::string Suffix;
};

// The firm marker "#95" + setting (4, 802, 900, 102) + "#".
std::string FirmLabelMarker();
// Cleans the scan (GS characters and everything up to the first "!") and reads its layout.
ScannedLabel ReadScannedLabel(const std::string& Scanned, const std::string& OrderCode,
                              const std::string& FirmMarker);

// Msg gets the material's Id, or a message beginning with "#". Res gets the name (with AddPack
// the name, #0 and the packing unit); emptied for a blocked material, else unchanged on failure.
// OrderCode: the customer's article code of the order, empty for no check.
void DecodeScannedArticle(const std::string& Scanned, std::string& Res, bool CheckBlocked,
                          const std::string& OrderCode, bool AddPack, std::string& Msg);

} // namespace common
