// The expression language of report layouts: "Table.Field" and bare field names, numbers,
// quoted texts, + - * /, comparisons, AND/OR/NOT, IF, SUM and COUNT over the records seen,
// PAGENUMBER, DATE, TIME, FORMATNUMERIC, STR, UPPER, COPY, POS. A number mask is a FormatFloat
// pattern or a template format such as "%2.2n" (grouped, 2 decimals).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class DataSet;
class Field;
} // namespace data

namespace report {

// A computed value. Empty stands for "no value" (a division by zero) and prints as nothing.
class ExprValue {
public:
    enum class Kind { Empty, Number, Text, Bool, Date };

    ExprValue() = default;
    static ExprValue Number(double v);
    static ExprValue Text(std::string v);
    static ExprValue Bool(bool v);
    static ExprValue Date(core::DateTime v);

    Kind GetKind() const { return kind_; }
    bool IsEmpty() const { return kind_ == Kind::Empty; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsText() const { return kind_ == Kind::Text; }
    bool IsBool() const { return kind_ == Kind::Bool; }
    bool IsDate() const { return kind_ == Kind::Date; }

    double NumberValue() const { return number_; } // Number, Date (days) and Bool (0/1)
    bool BoolValue() const { return number_ != 0; }
    const std::string& TextValue() const { return text_; }

    // The printed form: numbers through the mask (FormatFloat) or FloatToStr, dates through the
    // mask (FormatDateTime) or "dd.MM.yyyy", booleans "True"/"False", Empty "".
    std::string ToText(std::string_view mask = {}) const;

private:
    Kind kind_ = Kind::Empty;
    double number_ = 0;
    std::string text_;
};

// A field's current value as an expression sees it: texts, numbers (null as 0), booleans,
// dates (null as an empty text).
ExprValue FieldValue(const data::Field& field);

using ExprGetter = std::function<ExprValue()>;

// The names an expression may use: datasets by name (the first one added also answers bare
// field names first) and variables such as PAGENUMBER.
class ExprScope {
public:
    void AddDataSet(std::string name, data::DataSet* ds);
    void SetVariable(std::string name, ExprGetter getter);
    // A getter for "qualifier.name" (qualifier empty for a bare name); empty when unknown.
    ExprGetter Resolve(std::string_view qualifier, std::string_view name) const;

private:
    std::vector<std::pair<std::string, data::DataSet*>> dataSets_;
    std::vector<std::pair<std::string, ExprGetter>> variables_;
};

// One parsed expression. Parsing and binding throw core::Error naming the expression; an
// evaluation error (a text where a number is needed) does too. Not copyable: its SUM and COUNT
// keep their running state.
class Expression {
public:
    Expression();
    explicit Expression(std::string text);
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;

    const std::string& Text() const { return text_; }
    bool IsBlank() const;
    // Looks every name up in the scope; needed before Evaluate when the expression has names.
    void Bind(const ExprScope& scope);
    ExprValue Evaluate() const;
    // Adds the current record to every SUM and COUNT of the expression.
    void Aggregate();
    void ResetAggregates();
    bool HasAggregates() const;

    struct Node;

private:
    std::string text_;
    std::unique_ptr<Node> root_;
    std::vector<Node*> aggregates_;
    std::vector<Node*> names_;
};

} // namespace report
