// The e-invoice export's zip archive and the protocol's form of an invoice file.
#include "exchange/posting/EInvoiceArchive.h"

#include <zip.h>
#include <zlib.h>

#include "platform/core/Error.h"
#include "platform/net/MailHeaders.h"

namespace exchange {

data::Bytes ZipEInvoiceFiles(const std::vector<std::pair<std::string, std::string>>& files) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (buffer == nullptr)
        throw core::Error("Архивът на е-фактурите не може да бъде създаден");
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        zip_source_free(buffer);
        throw core::Error("Архивът на е-фактурите не може да бъде създаден");
    }
    zip_source_keep(buffer);
    auto fail = [&](const std::string& name) {
        zip_discard(archive);
        zip_source_free(buffer);
        throw core::Error("Файлът " + name + " не може да бъде добавен в архива");
    };
    for (const auto& [name, text] : files) {
        zip_source_t* s = zip_source_buffer(archive, text.data(), text.size(), 0);
        if (s == nullptr)
            fail(name);
        const zip_int64_t at = zip_file_add(archive, name.c_str(), s, ZIP_FL_ENC_UTF_8);
        if (at < 0) {
            zip_source_free(s);
            fail(name);
        }
        zip_set_file_compression(archive, static_cast<zip_uint64_t>(at), ZIP_CM_DEFLATE, 9);
    }
    if (zip_close(archive) != 0)
        fail("");
    data::Bytes out;
    if (zip_source_open(buffer) == 0) {
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        out.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        if (!out.empty() && zip_source_read(buffer, out.data(), out.size()) != size)
            out.clear();
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    if (out.empty())
        throw core::Error("Архивът на е-фактурите не може да бъде създаден");
    return out;
}

std::string PackEInvoiceXml(std::string_view xml) {
    uLongf size = compressBound(static_cast<uLong>(xml.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(xml.data()), static_cast<uLong>(xml.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        throw core::Error("Файлът на е-фактурата не може да бъде компресиран");
    packed.resize(size);
    return net::Base64Encode(packed);
}

bool UnpackEInvoiceXml(std::string_view packed, std::string& xml) {
    xml.clear();
    // Base64 of at most the bound's compressed size; zlib never grows a text by more than a little.
    if (packed.empty() || packed.size() > kMaxEInvoiceXml * 2)
        return false;
    std::string bytes;
    try {
        bytes = net::Base64Decode(packed);
    } catch (const std::exception&) {
        return false;
    }
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(bytes.data());
    z.avail_in = static_cast<uInt>(bytes.size());
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        xml.append(chunk, sizeof chunk - z.avail_out);
        if (xml.size() > kMaxEInvoiceXml) {
            rc = Z_MEM_ERROR;
            break;
        }
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            rc = Z_DATA_ERROR; // the stream ends before its end mark
            break;
        }
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END) {
        xml.clear();
        return false;
    }
    return true;
}

} // namespace exchange
