// zlib compression of a text.
#include "common/TextCompression.h"

#include <zlib.h>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace common {

void CompressString(std::string_view S, TZCompressionLevel Level, std::string& Res) {
    const std::string bytes = core::Utf8ToCp1251(S);
    int level = Z_DEFAULT_COMPRESSION;
    switch (Level) {
    case zcNone:
        level = Z_NO_COMPRESSION;
        break;
    case zcFastest:
        level = Z_BEST_SPEED;
        break;
    case zcDefault:
        level = Z_DEFAULT_COMPRESSION;
        break;
    case zcMax:
        level = Z_BEST_COMPRESSION;
        break;
    }
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    const int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                             reinterpret_cast<const Bytef*>(bytes.data()),
                             static_cast<uLong>(bytes.size()), level);
    if (rc != Z_OK)
        throw core::Error("Грешка при компресиране (zlib " + std::to_string(rc) + ")");
    out.resize(size);
    Res = std::move(out);
}

} // namespace common
