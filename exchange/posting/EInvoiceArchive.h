// The packing of the e-invoice export: the zip archive of the files, and an invoice's file as
// the protocol keeps it (zlib at the best level, in base64) with its bounded reading back.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/Value.h"

namespace exchange {

// The longest invoice file read back from a protocol row.
inline constexpr std::size_t kMaxEInvoiceXml = 4u << 20;

// A zip archive (Deflate) of the files, each under its name without folder.
data::Bytes ZipEInvoiceFiles(const std::vector<std::pair<std::string, std::string>>& files);

// The text as a protocol row holds it.
std::string PackEInvoiceXml(std::string_view xml);
// The text back; false for a value that is not such a text or would exceed kMaxEInvoiceXml.
bool UnpackEInvoiceXml(std::string_view packed, std::string& xml);

} // namespace exchange
