// Files kept with the sources for tests (small sample files under a folder's tests/data): their
// paths, found through the source folder CTest gives the tests.
#pragma once
#include <string>

namespace testkit {

// The path of a file given relative to the source root ("exchange/tests/data/x.xls"); "" when
// the source folder is not known (PELVA_SOURCE_DIR unset).
std::string SourceFile(const std::string& relative);

} // namespace testkit
