// The packing of the e-invoice export: the zip archive of the files, and an invoice's file as
// the protocol keeps it (zlib at the best level, in base64) with its bounded reading back.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Value.h"

namespace exchange {

// The longest invoice file read back from a protocol row.
inline constexpr std::size_t kMaxEInvoiceXml = 4u << 20;

// An invoice file compressed once, at the best level, for both the archive and the protocol:
// the export keeps these instead of the texts, so its memory follows the compressed files.
struct PackedEInvoice {
    std::string Name;
    std::string Deflated;    // raw Deflate
    std::uint32_t Crc = 0;   // CRC-32 of the text (the zip entry's)
    std::uint32_t Adler = 0; // Adler-32 of the text (the zlib stream's)
    std::uint64_t Size = 0;  // the text's length
};

PackedEInvoice PackEInvoiceFile(std::string name, std::string_view xml);

// A zip archive of the files, each under its name without folder; their Deflate data are
// stored as they are, never compressed again.
data::Bytes ZipEInvoiceFiles(const std::vector<PackedEInvoice>& files);

// The text as a protocol row holds it: a zlib stream in base64.
std::string EInvoiceProtocolForm(const PackedEInvoice& file);
std::string PackEInvoiceXml(std::string_view xml);
// The text back; false for a value that is not such a text or would exceed kMaxEInvoiceXml.
bool UnpackEInvoiceXml(std::string_view packed, std::string& xml);

} // namespace exchange
