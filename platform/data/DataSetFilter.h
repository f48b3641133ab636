// Text filters of datasets: "(VidRab=2)And(SUBRAB=810)", "SrvName like '%x%'", "F is null" ...
// parsed once, bound to a dataset's fields, then tested against rows.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/FieldDefs.h"
#include "platform/data/Value.h"

namespace data {

class FilterExpression {
public:
    // Reads the text; throws core::Error naming the filter when it is malformed.
    explicit FilterExpression(const std::string& text);
    ~FilterExpression();
    FilterExpression(FilterExpression&&) noexcept;
    FilterExpression& operator=(FilterExpression&&) noexcept;

    const std::string& Text() const { return text_; }
    bool Empty() const;

    // Resolves field names (without regard to case) and converts literals to the types of the
    // fields they are compared with; throws core::Error naming the filter and the field.
    void Bind(const std::vector<FieldDef>& fields);
    // True when the row passes; Bind must have been called.
    bool Matches(const std::vector<Value>& row) const;

    struct Node;

private:
    std::string text_;
    std::unique_ptr<Node> root_;
};

// A text as a literal of the filter language: single-quoted, a quote inside doubled.
std::string FilterLiteral(std::string_view text);

// SQL-style pattern test: % any run of characters, _ one character; letters without regard to
// case (Latin and Cyrillic).
bool LikeMatch(std::string_view text, std::string_view pattern);

} // namespace data
