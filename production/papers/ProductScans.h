// The codes typed or scanned into the product field of the production report's product line:
// course codes, batch-coded product barcodes and the product label barcode, each parsed into
// its fields and bounded before anything is looked up; and the course line a course code names.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace production {

// A scan longer than this is refused before it is parsed.
inline constexpr int kMostScanChars = 200;

inline constexpr const char* kEmptyProductField = "Не сте попълнили полето";
inline constexpr const char* kBadCourseCode =
    "Невалиден формат на сканираните данни!!!\r\n(неразпознати параметри - курс № и № заявка)";
inline constexpr const char* kScannedTwice = "Този артикул вече е сканиран (в текущия документ)!";
inline constexpr const char* kNotInCourse =
    "Сканираният артикул не е разпознат или не е влезнал в курс!";
inline constexpr const char* kAlreadyProduced = "Снанираният артикул вече е произведен!";
inline constexpr const char* kScanTooLong = "Сканираните данни са твърде дълги!";

// "product/recipe/client order/course", upper-cased.
struct CourseCode {
    std::string Product, Recipe, Order, Course;
};

// What a course scan gave: a code, a refusal (Message), or neither when the text is not of
// four "/"-separated fields (it is then read as a product code).
struct CourseScan {
    std::optional<CourseCode> Code;
    std::string Message;
};

// The course code of the text; inDocument are the products of the document's other lines.
CourseScan ParseCourseCode(const std::string& text, const std::vector<std::string>& inDocument);

// A batch-coded product barcode: "operation@product.batch@recipe@production order@...". One or
// two fields are a product code as typed (Product only).
struct BatchBarcode {
    std::string Operation, Product, Recipe, Order;
};
std::optional<BatchBarcode> ParseBatchBarcode(const std::string& text);

// The label barcode "product.batch@pieces"; nothing unless the pieces are a positive number.
struct LabelBarcode {
    std::string Product;
    double Pieces = 0;
};
std::optional<LabelBarcode> ParseLabelBarcode(const std::string& text);

// The course line of the product, client order and course (bound values): its recipe and
// the quantities ordered and produced; nothing when there is none.
struct CourseLine {
    std::string Recipe;
    double Ordered = 0, Produced = 0;
};
std::optional<CourseLine> FindCourseLine(const CourseCode& code);

} // namespace production
