// The test kit's zip reader on libzip.
#include "testing/ZipEntries.h"

#include <zip.h>

namespace testkit {

namespace {

zip_t* OpenArchive(const std::string& archive) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY, &error) : nullptr;
    if (z == nullptr && src)
        zip_source_free(src);
    return z;
}

} // namespace

std::vector<std::string> ZipNames(const std::string& archive) {
    zip_t* z = OpenArchive(archive);
    if (z == nullptr)
        return {"(not a zip)"};
    std::vector<std::string> out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i)
        out.push_back(zip_get_name(z, static_cast<zip_uint64_t>(i), 0));
    zip_close(z);
    return out;
}

std::optional<std::string> ZipEntry(const std::string& archive, const std::string& name,
                                    const char* password) {
    zip_t* z = OpenArchive(archive);
    if (z == nullptr)
        return std::nullopt;
    std::optional<std::string> out;
    zip_stat_t st;
    if (zip_stat(z, name.c_str(), 0, &st) == 0) {
        zip_file_t* f = password ? zip_fopen_encrypted(z, name.c_str(), 0, password)
                                 : zip_fopen(z, name.c_str(), 0);
        if (f != nullptr) {
            std::string text(st.size, '\0');
            char extra;
            if (zip_fread(f, text.data(), text.size()) == static_cast<zip_int64_t>(text.size()) &&
                zip_fread(f, &extra, 1) == 0)
                out = std::move(text);
            zip_fclose(f);
        }
    }
    zip_close(z);
    return out;
}

bool ZipEntryDeflated(const std::string& archive, const std::string& name) {
    zip_t* z = OpenArchive(archive);
    if (z == nullptr)
        return false;
    zip_stat_t st;
    const bool deflated = zip_stat(z, name.c_str(), 0, &st) == 0 &&
                          (st.valid & ZIP_STAT_COMP_METHOD) && st.comp_method == ZIP_CM_DEFLATE;
    zip_close(z);
    return deflated;
}

} // namespace testkit
