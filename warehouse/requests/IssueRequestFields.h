// What the issue requests' windows (302, 3021, 3025) and their line dialogs share: the marks of
// their lines, the kinds of the next line with their keys, the sizes of their fields and the
// checks of a header field.
#pragma once

namespace ui {
class Edit;
}

namespace warehouse {

// The counter and the register of the issue requests' numbers.
inline constexpr const char* kIssueCounter = "MIskCount";
inline constexpr const char* kIssueRegister = "MIsk";

// The issue request of materials and the samples protocol for a customer, with its cost code.
inline constexpr int kIssueRequestDoc = 302;
inline constexpr int kSamplesIssueDoc = 3021;
inline constexpr const char* kSamplesCostCode = "samples";

// A free-text line, and a line whose second quantity follows by the card's coefficient.
inline constexpr const char* kFreeTextPart = "999999";
inline constexpr const char* kConvertedPart = "888888";
// The kinds of the next line: material, goods, product, free text, semi-product.
inline constexpr const char* kIssueKindItems[] = {"&Материал", "&Стокa", "&Готова продукция",
                                                  "Свободен &текст", "Полу&фабрикат"};
inline constexpr int kIssueTextKind = 3;
inline constexpr int kIssueSemiProductKind = 4;
// The longest code of a header field and of a typed number.
inline constexpr int kIssueCodeLength = 20;

// The kind chosen by a key while "Въвеждане" has the focus (Latin and Bulgarian layouts); -1
// for another key. Semi-products only when they are offered.
int IssueKindOfKey(int key, bool semiProducts);
// The field holds more than blanks.
bool IssueFieldFilled(const ui::Edit& e);
// The field holds a date.
bool IssueDateValid(const ui::Edit& e);

} // namespace warehouse
