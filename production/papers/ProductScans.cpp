// The scanned codes of the product line parsed into typed fields.
#include "production/papers/ProductScans.h"

#include <algorithm>

#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Text.h"
#include "platform/data/Value.h"

namespace production {

namespace {

// Turns the text of a scan into typed fields, and looks up the course line that a course code
// names. The three parsers share one pattern: trim, check the length, split with TrimmedFields,
// then test the field count. They touch no database; only FindCourseLine queries the server, with
// the fields of an already parsed code.
std::vector<std::string> TrimmedFields(const std::string& text, char sep) {
    std::vector<std::string> f = core::Split(text, sep);
    for (std::string& s : f)
        s = core::Trim(s);
    return f;
}

} // namespace

CourseScan ParseCourseCode(const std::string& text, const std::vector<std::string>& inDocument) {
    CourseScan scan;
    // The text is upper-cased before the duplicate test below, which compares exactly, so the
    // products in inDocument have to be upper-case as well.
    const std::string t = core::UpperCase(core::Trim(text));
    if (core::Length(t) > kMostScanChars) {
        scan.Message = kScanTooLong;
        return scan;
    }
    const auto f = TrimmedFields(t, '/');
    if (f.size() != 4)
        return scan;
    // A blank order or course, as in "P1/R1//7", is refused with a message, unlike a wrong field
    // count.
    if (f[2].empty() || f[3].empty()) {
        scan.Message = kBadCourseCode;
        return scan;
    }
    if (std::find(inDocument.begin(), inDocument.end(), f[0]) != inDocument.end()) {
        scan.Message = kScannedTwice;
        return scan;
    }
    scan.Code = CourseCode{f[0], f[1], f[2], f[3]};
    return scan;
}

std::optional<BatchBarcode> ParseBatchBarcode(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.empty() || core::Length(t) > kMostScanChars)
        return std::nullopt;
    const auto f = TrimmedFields(t, '@');
    BatchBarcode b;
    // With fewer than three fields the whole text becomes the product, including any "@" in it.
    if (f.size() < 3) {
        b.Product = t;
        return b;
    }
    b.Operation = f[0];
    b.Product = f[1];
    b.Recipe = f[2];
    if (f.size() >= 4)
        b.Order = f[3];
    return b;
}

std::optional<LabelBarcode> ParseLabelBarcode(const std::string& text) {
    const std::string t = core::Trim(text);
    if (core::Length(t) > kMostScanChars)
        return std::nullopt;
    const auto f = TrimmedFields(t, '@');
    if (f.size() != 2 || f[0].empty())
        return std::nullopt;
    // An unreadable number becomes 0 and is refused by the same test as a zero or negative one.
    const double pieces = core::ParseAmountDef(f[1], 0);
    if (!(pieces > 0))
        return std::nullopt;
    return LabelBarcode{f[0], pieces};
}

std::optional<CourseLine> FindCourseLine(const CourseCode& code) {
    std::string res;
    // A failed query and a missing row both end as nothing, so the caller cannot tell them apart.
    if (!common::ServerSqlFields("SELECT RecId, ZKol, DKol FROM DBProd.Prod_Kurs WHERE MatId = :m"
                                 " AND ZNum = :z AND NDoc = :n LIMIT 1",
                                 {{"m", data::Value(code.Product)},
                                  {"z", data::Value(code.Order)},
                                  {"n", data::Value(code.Course)}},
                                 "RecId,ZKol,DKol", res) ||
        res.empty())
        return std::nullopt;
    auto f = core::Split(res, '\0');
    // Guarantees three elements for the indexing below; a missing quantity is then read as 0.
    f.resize(3);
    return CourseLine{core::Trim(f[0]), core::ParseAmountDef(core::Trim(f[1]), 0),
                      core::ParseAmountDef(core::Trim(f[2]), 0)};
}

} // namespace production
