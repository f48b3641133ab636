// The paths of sample files kept with the sources.
#include "testing/SourceFiles.h"

#include <cstdlib>

namespace testkit {

std::string SourceFile(const std::string& relative) {
    const char* root = std::getenv("PELVA_SOURCE_DIR");
    if (root == nullptr || *root == '\0')
        return {};
    return std::string(root) + "/" + relative;
}

} // namespace testkit
