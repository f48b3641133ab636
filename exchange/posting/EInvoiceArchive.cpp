// The e-invoice export's zip archive and the protocol's form of an invoice file.
#include "exchange/posting/EInvoiceArchive.h"

#include <zip.h>
#include <zlib.h>

#include <cstring>

#include "platform/core/Error.h"
#include "platform/net/MailHeaders.h"

namespace exchange {

namespace {

// A zip source that hands libzip a file's Deflate data as already compressed.
struct DeflatedSource {
    // Borrowed from the vector given to ZipEInvoiceFiles. libzip reads the data during zip_close,
    // so the vector must stay unchanged until then.
    const PackedEInvoice* File = nullptr;
    std::size_t At = 0;
    zip_error_t Error{};
};

// libzip drives this callback by commands. STAT declares the data as already Deflate, with its CRC
// and both sizes, and READ then hands over the bytes as they are.
zip_int64_t ReadDeflated(void* state, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    auto* src = static_cast<DeflatedSource*>(state);
    switch (cmd) {
    case ZIP_SOURCE_OPEN:
        // Opening rewinds, so a source that is opened again delivers its data from the start.
        src->At = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const std::size_t left = src->File->Deflated.size() - src->At;
        // With 5000 bytes left, a request for 8192 returns 5000 and the next one 0, which marks
        // the end.
        const std::size_t n = len < left ? static_cast<std::size_t>(len) : left;
        std::memcpy(data, src->File->Deflated.data() + src->At, n);
        src->At += n;
        return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        if (len < sizeof(zip_stat_t))
            return -1;
        auto* st = static_cast<zip_stat_t*>(data);
        zip_stat_init(st);
        st->size = src->File->Size;
        st->comp_size = src->File->Deflated.size();
        st->comp_method = ZIP_CM_DEFLATE;
        st->crc = src->File->Crc;
        // libzip uses just the fields flagged here, so a field filled above without its flag would
        // be ignored.
        st->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&src->Error, data, len);
    case ZIP_SOURCE_FREE:
        // The source owns its state once zip_source_function has succeeded; this is where it is
        // released.
        delete src;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE,
                                              -1);
    default:
        return -1;
    }
}

} // namespace

PackedEInvoice PackEInvoiceFile(std::string name, std::string_view xml) {
    PackedEInvoice out;
    out.Name = std::move(name);
    out.Size = xml.size();
    const auto* in = reinterpret_cast<const Bytef*>(xml.data());
    // Both checksums cover the uncompressed text. Raw Deflate carries neither, so they are kept
    // for the two containers: the CRC for zip, the Adler for zlib.
    out.Crc =
        static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), in, static_cast<uInt>(xml.size())));
    out.Adler = static_cast<std::uint32_t>(
        adler32(adler32(0, nullptr, 0), in, static_cast<uInt>(xml.size())));
    // The same stream as compress2 at the best level, without its zlib frame.
    z_stream z{};
    // Negative window bits give raw Deflate, the form a zip entry holds; EInvoiceProtocolForm puts
    // the zlib frame around it later.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw core::Error("Файлът на е-фактурата не може да бъде компресиран");
    // The bound leaves room for the worst case, so a single deflate call with Z_FINISH can reach
    // Z_STREAM_END. A smaller buffer could stop it early, which counts as failure below.
    out.Deflated.resize(deflateBound(&z, static_cast<uLong>(xml.size())));
    z.next_in = const_cast<Bytef*>(in);
    z.avail_in = static_cast<uInt>(xml.size());
    z.next_out = reinterpret_cast<Bytef*>(out.Deflated.data());
    z.avail_out = static_cast<uInt>(out.Deflated.size());
    const int rc = deflate(&z, Z_FINISH);
    // The length is cut to the bytes produced, and the result code is tested after deflateEnd so
    // that the stream's memory is released on failure too.
    out.Deflated.resize(z.total_out);
    deflateEnd(&z);
    if (rc != Z_STREAM_END)
        throw core::Error("Файлът на е-фактурата не може да бъде компресиран");
    return out;
}

data::Bytes ZipEInvoiceFiles(const std::vector<PackedEInvoice>& files) {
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
    // zip_close gives up the archive's own reference to the buffer. This extra one keeps the
    // finished zip readable afterwards, and each later path must free it once.
    zip_source_keep(buffer);
    // Drops the unfinished archive, frees the kept buffer and always throws, so the code after a
    // call to it does not run.
    auto fail = [&](const std::string& name) {
        zip_discard(archive);
        zip_source_free(buffer);
        throw core::Error("Файлът " + name + " не може да бъде добавен в архива");
    };
    for (const PackedEInvoice& file : files) {
        auto* state = new DeflatedSource{&file, 0, {}};
        zip_error_init(&state->Error);
        zip_source_t* s = zip_source_function(archive, &ReadDeflated, state);
        if (s == nullptr) {
            delete state;
            fail(file.Name);
        }
        // The archive takes the source over only when the add succeeds; after a failure it must be
        // freed here, which also deletes the state. Without ZIP_FL_OVERWRITE, a name already in
        // the archive makes the add fail.
        if (zip_file_add(archive, file.Name.c_str(), s, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(s);
            fail(file.Name);
        }
    }
    // The entries are written here. A failed close leaves the archive open, which is why fail
    // still has to discard it.
    if (zip_close(archive) != 0)
        fail("");
    data::Bytes out;
    // The size is found by seeking to the end. A failed open or a short read leaves the result
    // empty, and the test below turns that into an error.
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

std::string EInvoiceProtocolForm(const PackedEInvoice& file) {
    // The zlib frame of the best level around the Deflate data, the Adler-32 last (big-endian).
    std::string stream;
    // Six extra bytes: two of header and four of Adler-32.
    stream.reserve(file.Deflated.size() + 6);
    // zlib requires the two header bytes, read as one big-endian number, to be divisible by 31:
    // 0x78DA is 30938 = 31 * 998.
    stream += '\x78';
    stream += '\xDA';
    stream += file.Deflated;
    // An Adler of 0x11E60398 is appended as 11, E6, 03, 98.
    for (int shift = 24; shift >= 0; shift -= 8)
        stream += static_cast<char>((file.Adler >> shift) & 0xFF);
    return net::Base64Encode(stream);
}

std::string PackEInvoiceXml(std::string_view xml) {
    return EInvoiceProtocolForm(PackEInvoiceFile("", xml));
}

// Accepts at most 8,388,608 base64 characters and at most 4,194,304 bytes of text. On each false
// return the text is empty, never partial.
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
        // Appended after the result test, so output of a failing call is not taken. The last chunk
        // is usually shorter than 16384 bytes.
        xml.append(chunk, sizeof chunk - z.avail_out);
        // Tested per chunk, so a small input that expands enormously is stopped less than one
        // chunk or so past the limit.
        if (xml.size() > kMaxEInvoiceXml) {
            rc = Z_MEM_ERROR;
            break;
        }
        // A full chunk may hide output still waiting inside zlib, so exhausted input counts as a
        // cut stream only when the chunk has room left.
        if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) {
            rc = Z_DATA_ERROR; // the stream ends before its end mark
            break;
        }
    }
    inflateEnd(&z);
    // zlib reports the stream's end only after its Adler-32 has matched the text.
    if (rc != Z_STREAM_END) {
        xml.clear();
        return false;
    }
    return true;
}

} // namespace exchange
