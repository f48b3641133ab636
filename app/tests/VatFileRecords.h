// The VAT files for the revenue agency read back from the disk as the tests check them: each file
// one record in windows-1251 ended by CR LF, its fields in order.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Text.h"

namespace apptests {

// The bytes of a written file; empty when it cannot be read.
inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The file holds one record ended by CR LF whose text is the fields one after the other.
inline void ExpectVatFileRecord(const std::string& path, const std::vector<std::string>& fields) {
    const std::string bytes = FileBytes(path);
    ASSERT_TRUE(bytes.ends_with("\r\n")) << path;
    const std::string text = core::Cp1251ToUtf8(bytes.substr(0, bytes.size() - 2));
    std::size_t at = 0;
    for (const std::string& field : fields) {
        const std::string found = at < text.size() ? text.substr(at, field.size()) : "";
        EXPECT_EQ(found, field) << path << " at " << at;
        at += field.size();
    }
    EXPECT_EQ(at, text.size()) << path;
}

} // namespace apptests
