// Parser and evaluator of layout expressions: a small recursive-descent parser into a tree whose
// names are bound to field and variable getters once per run.
#include "platform/report/Expression.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace report {

// ---------------------------------------------------------------- values

namespace {

// A number through a mask: a FormatFloat pattern, or a format of the report engine's templates
// ("%2.2n" grouped with 2 decimals, "%.3f" plain with 3, "%d" whole), padded to its width.
std::string FormatNumber(std::string_view mask, double v) {
    // A mask that is a lone "%" or does not start with "%" is taken whole as a FormatFloat
    // pattern.
    if (mask.size() < 2 || mask.front() != '%')
        return core::FormatFloat(mask, v);
    std::size_t i = 1;
    int width = 0, decimals = -1;
    // The test before each digit stops the width at 999 at most. A digit left over then fails the
    // one-letter check below, and the mask goes to FormatFloat as it is.
    while (i < mask.size() && std::isdigit(static_cast<unsigned char>(mask[i])) && width < 100)
        width = width * 10 + (mask[i++] - '0');
    if (i < mask.size() && mask[i] == '.') {
        // A point with no digits after it means no decimals, so "%.f" prints a whole number.
        // Without a point the value stays -1, and the kind of format decides.
        decimals = 0;
        ++i;
        while (i < mask.size() && std::isdigit(static_cast<unsigned char>(mask[i])) &&
               decimals < 20)
            decimals = decimals * 10 + (mask[i++] - '0');
    }
    // Exactly one character, the kind letter, must be left here. Anything after it makes the whole
    // mask an ordinary FormatFloat pattern.
    if (i + 1 != mask.size())
        return core::FormatFloat(mask, v);
    const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(mask[i])));
    std::string pattern;
    if (kind == 'n' || kind == 'm')
        pattern = "#,##0";
    else if (kind == 'f')
        pattern = "0";
    else if (kind == 'd')
        decimals = 0, pattern = "0";
    else
        return core::FormatFloat(mask, v);
    // "%n" and "%f" come here with -1 and get two decimals; "%d" has already set 0 and stays
    // whole.
    if (decimals < 0)
        decimals = 2;
    // For "%2.2n" the pattern is now "#,##0" and becomes "#,##0.00". With 0 decimals no point is
    // added.
    if (decimals > 0)
        pattern += "." + std::string(static_cast<std::size_t>(decimals), '0');
    std::string text = core::FormatFloat(pattern, v);
    // The width is a minimum counted in bytes: under "%8.2f" a result of four bytes gets four
    // spaces in front, and a longer one is never cut.
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

} // namespace

ExprValue ExprValue::Number(double v) {
    ExprValue r;
    r.kind_ = Kind::Number;
    r.number_ = v;
    return r;
}
ExprValue ExprValue::Text(std::string v) {
    ExprValue r;
    r.kind_ = Kind::Text;
    r.text_ = std::move(v);
    return r;
}
// The truth value is kept as 1 or 0 in number_, so comparisons, sums and AsNumber read it like any
// number.
ExprValue ExprValue::Bool(bool v) {
    ExprValue r;
    r.kind_ = Kind::Bool;
    r.number_ = v ? 1 : 0;
    return r;
}
// The date's value goes into number_, which lets Binary add to it and compare it without a
// separate path for dates.
ExprValue ExprValue::Date(core::DateTime v) {
    ExprValue r;
    r.kind_ = Kind::Date;
    r.number_ = v.value;
    return r;
}

// The mask matters only for numbers and dates; text and truth values ignore it. A number with an
// empty mask goes through FloatToStr.
std::string ExprValue::ToText(std::string_view mask) const {
    switch (kind_) {
    case Kind::Empty:
        return {};
    case Kind::Number:
        return mask.empty() ? core::FloatToStr(number_) : FormatNumber(mask, number_);
    case Kind::Text:
        return text_;
    case Kind::Bool:
        return number_ != 0 ? "True" : "False";
    case Kind::Date: {
        const core::DateTime d(number_);
        if (!mask.empty())
            return core::FormatDateTime(mask, d);
        return core::DateTimeToStr(d);
    }
    }
    return {};
}

// Reads a field into an expression value without ever giving Empty. A null number becomes 0, a
// null truth value False and a null date an empty text, so a null field does not turn a whole
// formula Empty the way a division by zero does.
ExprValue FieldValue(const data::Field& field) {
    using data::FieldType;
    switch (field.DataType()) {
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::LargeInt:
    case FieldType::AutoInc:
    case FieldType::Float:
    case FieldType::Currency:
        return ExprValue::Number(field.IsNull() ? 0.0 : field.AsFloat());
    case FieldType::Boolean:
        return ExprValue::Bool(!field.IsNull() && field.AsBoolean());
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
        if (field.IsNull())
            return ExprValue::Text({});
        return ExprValue::Date(field.AsDateTime());
    default:
        return ExprValue::Text(field.AsString());
    }
}

// ---------------------------------------------------------------- scope

void ExprScope::AddDataSet(std::string name, data::DataSet* ds) {
    // A null dataset is skipped, because Resolve uses the stored pointers without testing them.
    // The scope keeps only the pointer, so the dataset must outlive it.
    if (ds)
        dataSets_.emplace_back(std::move(name), ds);
}

// Variable names are unique without regard to case: setting "total" after "Total" replaces the
// getter and keeps the first spelling. Expressions bound earlier hold their own copy of the old
// getter until they are bound again.
void ExprScope::SetVariable(std::string name, ExprGetter getter) {
    for (auto& [n, g] : variables_)
        if (core::SameText(n, name)) {
            g = std::move(getter);
            return;
        }
    variables_.emplace_back(std::move(name), std::move(getter));
}

// Finds the getter for a name; an empty getter means not found, and NameNode::BindName turns that
// into an error. Unqualified names look at variables first, then at the datasets in the order they
// were added, so a variable hides a field of the same name.
ExprGetter ExprScope::Resolve(std::string_view qualifier, std::string_view name) const {
    // The getter holds the field, not its value, so each call reads the field afresh. The field
    // must therefore stay alive as long as any expression bound to it.
    auto fieldGetter = [](data::Field* f) -> ExprGetter { return [f] { return FieldValue(*f); }; };
    if (qualifier.empty()) {
        for (const auto& [n, g] : variables_)
            if (core::SameText(n, name))
                return g;
        for (const auto& [n, ds] : dataSets_)
            if (data::Field* f = ds->FindField(std::string(name)))
                return fieldGetter(f);
        return {};
    }
    // A qualified name never reaches the variables, and datasets added without a name are passed
    // over. If the named dataset lacks the field the search goes on, so two datasets under one
    // name act as one.
    for (const auto& [n, ds] : dataSets_)
        if (!n.empty() && core::SameText(n, qualifier))
            if (data::Field* f = ds->FindField(std::string(name)))
                return fieldGetter(f);
    return {};
}

// ---------------------------------------------------------------- tree

namespace {

// An evaluation failure; Expression::Evaluate adds the expression's text.
struct EvalError {
    // Only the reason, in the user's language; the nodes that throw it do not know the text of the
    // expression they belong to.
    std::string detail;
};

// The text a value contributes when joined with "+" or passed to a text function. Empty gives an
// empty text, so a missing value leaves the rest of the joined text intact.
std::string AsConcatText(const ExprValue& v) {
    if (v.IsDate())
        return core::DateTimeToStr(core::DateTime(v.NumberValue()));
    return v.ToText();
}

// The number behind a value. Blank text counts as 0, while other text that is not a number throws
// EvalError. Empty would also give 0, but the nodes below test for it first so that a missing
// value stays missing.
double AsNumber(const ExprValue& v) {
    switch (v.GetKind()) {
    case ExprValue::Kind::Number:
    case ExprValue::Kind::Date:
    case ExprValue::Kind::Bool:
        return v.NumberValue();
    case ExprValue::Kind::Text: {
        const std::string t = core::Trim(v.TextValue());
        if (t.empty())
            return 0;
        if (auto n = core::TryStrToFloat(t))
            return *n;
        throw EvalError{"\"" + v.TextValue() + "\" не е число"};
    }
    case ExprValue::Kind::Empty:
        break;
    }
    return 0;
}

// <0, 0, >0; nullopt when either side is Empty.
std::optional<int> CompareValues(const ExprValue& a, const ExprValue& b) {
    if (a.IsEmpty() || b.IsEmpty())
        return std::nullopt;
    auto cmpNum = [](double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); };
    const bool aText = a.IsText(), bText = b.IsText();
    // Numbers, dates and truth values compare by their stored number, so True equals 1.
    if (!aText && !bText)
        return cmpNum(a.NumberValue(), b.NumberValue());
    if (aText && bText) {
        // Two texts compare byte by byte and with regard to case, even when both hold numbers: '5'
        // < '10' is false, because "5" sorts after "1".
        const int c = a.TextValue().compare(b.TextValue());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // A number against a text: numerically when the text is a number, else as texts.
    const ExprValue& text = aText ? a : b;
    // From here the comparison is always text against other, whichever side the text came from.
    // The sign is turned back at the end when the text was b. For 5 < '10' the text gives 10,
    // cmpNum(10, 5) is 1, and the result is -1: a is less.
    const ExprValue& other = aText ? b : a;
    if (auto n = core::TryStrToFloat(core::Trim(text.TextValue()))) {
        const int c = cmpNum(*n, other.NumberValue());
        return aText ? c : -c;
    }
    const int c = text.TextValue().compare(AsConcatText(other));
    const int s = c < 0 ? -1 : (c > 0 ? 1 : 0);
    return aText ? s : -s;
}

} // namespace

// Base of the tree nodes. Parents own their children, and the expression's lists point at some of
// the nodes as well; the empty defaults spare the other nodes from overriding what they do not
// need.
struct Expression::Node {
    virtual ~Node() = default;
    virtual ExprValue Eval() const = 0;
    // Aggregate nodes only.
    virtual void Accumulate() {}
    virtual void Reset() {}
    // Name nodes only.
    virtual void BindName(const ExprScope&, const std::string&) {}
};

namespace {

using Node = Expression::Node;
using NodePtr = std::unique_ptr<Node>;

struct Literal : Node {
    ExprValue value;
    explicit Literal(ExprValue v) : value(std::move(v)) {}
    ExprValue Eval() const override { return value; }
};

// A field or variable name. BindName looks the getter up once, and each Eval then only calls it,
// so no name search happens per record.
struct NameNode : Node {
    std::string qualifier, name;
    ExprGetter getter;
    ExprValue Eval() const override {
        // Reached when an expression is evaluated before Bind has run.
        if (!getter)
            throw EvalError{"името " + Display() + " не е свързано"};
        return getter();
    }
    std::string Display() const { return qualifier.empty() ? name : qualifier + "." + name; }
    void BindName(const ExprScope& scope, const std::string& text) override {
        getter = scope.Resolve(qualifier, name);
        // This is a core::Error with the expression's text already in it, since Bind does not
        // translate EvalError as Evaluate does.
        if (!getter)
            throw core::Error("Непознато име \"" + Display() + "\" в израза \"" + text + "\"");
    }
};

// The result is a plain number, also for a date, a truth value or a text that reads as a number.
// Empty passes through unchanged.
struct Negate : Node {
    NodePtr a;
    ExprValue Eval() const override {
        ExprValue v = a->Eval();
        if (v.IsEmpty())
            return v;
        return ExprValue::Number(-AsNumber(v));
    }
};

// Any number other than 0 counts as true. NOT of Empty stays Empty, in line with the three-valued
// logic of Binary::Logic.
struct Not : Node {
    NodePtr a;
    ExprValue Eval() const override {
        ExprValue v = a->Eval();
        if (v.IsEmpty())
            return v;
        return ExprValue::Bool(!(AsNumber(v) != 0));
    }
};

enum class Op { Add, Sub, Mul, Div, Eq, Ne, Lt, Gt, Le, Ge, And, Or };

struct Binary : Node {
    Op op;
    NodePtr a, b;
    ExprValue Eval() const override {
        // AND and OR must leave before the operands are evaluated below, because their right side
        // may have to stay unevaluated.
        if (op == Op::And || op == Op::Or)
            return Logic();
        ExprValue x = a->Eval();
        ExprValue y = b->Eval();
        switch (op) {
        case Op::Add:
            // One text is enough to join instead of add: '2' + 3 is a text, not 5. This comes
            // before the Empty test, so a missing value next to a text joins as nothing instead of
            // voiding the result.
            if (x.IsText() || y.IsText())
                return ExprValue::Text(AsConcatText(x) + AsConcatText(y));
            if (x.IsEmpty() || y.IsEmpty())
                return {};
            if (x.IsDate() || y.IsDate())
                return ExprValue::Date(core::DateTime(AsNumber(x) + AsNumber(y)));
            return ExprValue::Number(AsNumber(x) + AsNumber(y));
        case Op::Sub:
            if (x.IsEmpty() || y.IsEmpty())
                return {};
            // A date less a number is a date; a date less a date falls through and gives the
            // difference as a number.
            if (x.IsDate() && !y.IsDate())
                return ExprValue::Date(core::DateTime(AsNumber(x) - AsNumber(y)));
            return ExprValue::Number(AsNumber(x) - AsNumber(y));
        case Op::Mul:
            if (x.IsEmpty() || y.IsEmpty())
                return {};
            return ExprValue::Number(AsNumber(x) * AsNumber(y));
        case Op::Div: {
            if (x.IsEmpty() || y.IsEmpty())
                return {};
            const double d = AsNumber(y);
            // The dividend is converted before the divisor is tested, so a text that is not a
            // number is reported even when the divisor is 0.
            const double n = AsNumber(x);
            if (d == 0)
                return {}; // no value rather than a fault
            return ExprValue::Number(n / d);
        }
        default:
            break;
        }
        // Only the six comparison operators get here. With an Empty side the answer is Empty, for
        // "<>" as well, so a missing value is neither equal nor unequal to anything.
        const std::optional<int> c = CompareValues(x, y);
        if (!c)
            return {};
        switch (op) {
        case Op::Eq:
            return ExprValue::Bool(*c == 0);
        case Op::Ne:
            return ExprValue::Bool(*c != 0);
        case Op::Lt:
            return ExprValue::Bool(*c < 0);
        case Op::Gt:
            return ExprValue::Bool(*c > 0);
        case Op::Le:
            return ExprValue::Bool(*c <= 0);
        case Op::Ge:
            return ExprValue::Bool(*c >= 0);
        default:
            return {};
        }
    }
    // AND and OR with three outcomes, where Empty means unknown. The left side alone settles the
    // result when it is false for AND or true for OR, and the right side is then never evaluated,
    // so an error in it does not surface.
    ExprValue Logic() const {
        const bool isAnd = op == Op::And;
        ExprValue x = a->Eval();
        if (!x.IsEmpty()) {
            const bool xv = AsNumber(x) != 0;
            if (isAnd && !xv)
                return ExprValue::Bool(false);
            if (!isAnd && xv)
                return ExprValue::Bool(true);
        }
        ExprValue y = b->Eval();
        // One side is unknown, so only the right side can still decide: Empty AND 0 is False,
        // Empty OR 1 is True, Empty AND 1 stays Empty. If the right side is the unknown one, the
        // left has already failed to decide.
        if (x.IsEmpty() || y.IsEmpty()) {
            if (!y.IsEmpty()) {
                const bool yv = AsNumber(y) != 0;
                if (isAnd && !yv)
                    return ExprValue::Bool(false);
                if (!isAnd && yv)
                    return ExprValue::Bool(true);
            }
            return {};
        }
        // The left side is known and did not settle it, so the right side is the result, reduced
        // to a truth value: 1 AND 5 gives True.
        return ExprValue::Bool(AsNumber(y) != 0);
    }
};

enum class Fn { If, FormatNumeric, Str, Upper, Copy, Pos, Date, Time };

// A call of a built-in function. ParseCall has checked the number of arguments, so Eval indexes
// args without testing; DATE and TIME have none.
struct Call : Node {
    Fn fn;
    std::vector<NodePtr> args;
    ExprValue Eval() const override {
        switch (fn) {
        case Fn::If: {
            ExprValue c = args[0]->Eval();
            if (c.IsEmpty())
                return {};
            // Only the chosen branch is evaluated, so an error in the other does not matter. An
            // Empty condition chooses neither and gives Empty.
            return AsNumber(c) != 0 ? args[1]->Eval() : args[2]->Eval();
        }
        case Fn::FormatNumeric: {
            ExprValue mask = args[0]->Eval();
            ExprValue v = args[1]->Eval();
            // No value prints as an empty text, not as 0. The mask may be any form FormatNumber
            // takes, so '%.3f' and '#,##0.00' both work here.
            if (v.IsEmpty())
                return ExprValue::Text({});
            return ExprValue::Text(FormatNumber(AsConcatText(mask), AsNumber(v)));
        }
        case Fn::Str: {
            ExprValue v = args[0]->Eval();
            if (v.IsNumber())
                return ExprValue::Text(core::FloatToStr(v.NumberValue()));
            return ExprValue::Text(AsConcatText(v));
        }
        case Fn::Upper:
            return ExprValue::Text(core::UpperCase(AsConcatText(args[0]->Eval())));
        case Fn::Copy: {
            const std::string s = AsConcatText(args[0]->Eval());
            ExprValue i = args[1]->Eval(), n = args[2]->Eval();
            if (i.IsEmpty() || n.IsEmpty())
                return ExprValue::Text({});
            // Start and length are cut toward zero: 2.9 means 2. If either is missing the result
            // is an empty text.
            return ExprValue::Text(core::Copy(s, static_cast<int>(std::trunc(AsNumber(i))),
                                              static_cast<int>(std::trunc(AsNumber(n)))));
        }
        case Fn::Pos:
            return ExprValue::Number(
                core::Pos(AsConcatText(args[0]->Eval()), AsConcatText(args[1]->Eval())));
        case Fn::Date:
            return ExprValue::Date(core::Date());
        case Fn::Time:
            // Unlike DATE this gives a text, so "+" after TIME joins and never adds.
            return ExprValue::Text(core::TimeToStr(core::Now()));
        }
        return {};
    }
};

// Running total of its argument. Accumulate evaluates the argument for the current record, while
// Eval only returns what has been gathered, so evaluating twice does not add twice. Before the
// first record the sum is 0.
struct Sum : Node {
    NodePtr arg;
    double total = 0;
    ExprValue Eval() const override { return ExprValue::Number(total); }
    void Accumulate() override {
        ExprValue v = arg->Eval();
        if (v.IsEmpty())
            return;
        if (v.IsText()) {
            // A text that is not a number adds nothing.
            if (auto n = core::TryStrToFloat(core::Trim(v.TextValue())))
                total += *n;
            return;
        }
        // Truth values add 1 or 0, so SUM(Qty > 5) gives the number of records where the condition
        // holds.
        total += v.NumberValue();
    }
    void Reset() override { total = 0; }
};

// Number of records accumulated since the last Reset. With an argument, records where it is Empty
// or an empty text are left out; 0 and False are values and count.
struct Count : Node {
    NodePtr arg; // optional: counts the records where it has a value
    double count = 0;
    ExprValue Eval() const override { return ExprValue::Number(count); }
    void Accumulate() override {
        if (arg) {
            ExprValue v = arg->Eval();
            if (v.IsEmpty() || (v.IsText() && v.TextValue().empty()))
                return;
        }
        count += 1;
    }
    void Reset() override { count = 0; }
};

// ---------------------------------------------------------------- parser

enum class Tok { End, Number, String, Ident, Op, LParen, RParen, Comma };

// One lexical element. A number fills only the number member and leaves text empty, so messages
// about it take its spelling from the source.
struct Token {
    Tok kind = Tok::End;
    std::string text; // identifier (may hold "A.B"), string value, operator
    double number = 0;
    std::size_t pos = 0; // byte offset
};

// Every byte from 0x80 up counts as a letter, so names in Cyrillic or other UTF-8 text pass
// without being decoded. Digits may follow but not start a name.
bool IsIdentStart(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0x80;
}
bool IsIdentChar(unsigned char c) {
    return IsIdentStart(c) || (c >= '0' && c <= '9');
}

// Bounds of an expression from a layout: nesting (brackets, signs, NOT) and tokens, so that
// neither the parser nor the evaluation of a long chain runs out of stack.
constexpr int kMaxExpressionDepth = 64;
// The depth limit alone does not cover chains: 1+1+1 is parsed in a loop with no deeper nesting,
// yet each operator puts the tree one level deeper, and Eval recurses down it.
constexpr int kMaxExpressionTokens = 2000;

// The expression as a message quotes it: its first 80 characters.
std::string Quoted(const std::string& text) {
    constexpr int kShown = 80;
    if (core::Length(text) <= kShown)
        return "\"" + text + "\"";
    return "\"" + core::Copy(text, 1, kShown) + "…\"";
}

// Turns the text into a tree with one token of lookahead: tok_ is the current token and next_ the
// byte after it. Each precedence level has its method, loosest first: OR, AND, NOT, comparison,
// sums, products, signs, primary. Aggregate and name nodes are also listed by plain pointer in the
// caller's vectors, while the tree owns them.
class Parser {
public:
    Parser(const std::string& text, std::vector<Node*>& aggregates, std::vector<Node*>& names)
        : text_(text), aggregates_(aggregates), names_(names) {
        // The parse methods expect the current token to be loaded already. A bad first character
        // therefore throws from the constructor.
        Advance();
    }

    NodePtr ParseAll() {
        NodePtr n = ParseOr();
        // A complete expression may be followed by something that cannot continue it, as in "1 2";
        // without this test the rest would be dropped silently.
        if (tok_.kind != Tok::End)
            Fail("неочакван текст \"" + TokenText() + "\"", tok_.pos);
        return n;
    }

private:
    [[noreturn]] void Fail(const std::string& detail, std::size_t pos) const {
        // Turns the byte offset into a character position counted from 1. After two Cyrillic
        // letters of two bytes each the offset is 4 and the message says 3.
        const int charPos = core::Length(std::string_view(text_).substr(0, pos)) + 1;
        throw core::Error("Грешка в израза " + Quoted(text_) + ": " + detail + " (позиция " +
                          std::to_string(charPos) + ")");
    }

    // One level deeper while it lives; refuses past kMaxExpressionDepth.
    class Nested {
    public:
        explicit Nested(Parser& p) : p_(p) {
            // The outermost ParseOr takes the first level, so 63 brackets may be nested inside one
            // another. When this throws, the destructor does not run and depth_ stays raised,
            // which no longer matters because the parse ends there.
            if (++p_.depth_ > kMaxExpressionDepth)
                p_.Fail("твърде дълбоко влагане (повече от " + std::to_string(kMaxExpressionDepth) +
                            " нива)",
                        p_.tok_.pos);
        }
        ~Nested() { --p_.depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        Parser& p_;
    };

    std::string TokenText() const {
        switch (tok_.kind) {
        case Tok::End:
            return "край";
        case Tok::String:
            return "'" + tok_.text + "'";
        case Tok::Number:
            // Valid only while the number is the current token, because next_ is then the end of
            // its spelling.
            return text_.substr(tok_.pos, next_ - tok_.pos);
        default:
            return tok_.text;
        }
    }

    void Advance() {
        // The end of the text counts as a token too, so 1999 real ones fit. Counting here covers
        // the whole parse, since every token is read by this method.
        if (++tokens_ > kMaxExpressionTokens)
            Fail("твърде дълъг израз (повече от " + std::to_string(kMaxExpressionTokens) +
                     " елемента)",
                 next_);
        std::size_t i = next_;
        // Control characters, line breaks among them, count as blanks.
        while (i < text_.size() && static_cast<unsigned char>(text_[i]) <= ' ')
            ++i;
        tok_ = Token{};
        tok_.pos = i;
        // At the end next_ stays put, so a further call gives End again.
        if (i >= text_.size()) {
            next_ = i;
            return;
        }
        const unsigned char c = static_cast<unsigned char>(text_[i]);
        // A number has no sign of its own, ParseUnary handles that, and it must start with a
        // digit. "5." is accepted.
        if (c >= '0' && c <= '9') {
            std::size_t j = i;
            while (j < text_.size() && std::isdigit(static_cast<unsigned char>(text_[j])))
                ++j;
            if (j < text_.size() && text_[j] == '.') {
                ++j;
                while (j < text_.size() && std::isdigit(static_cast<unsigned char>(text_[j])))
                    ++j;
            }
            if (j < text_.size() && (text_[j] == 'e' || text_[j] == 'E')) {
                std::size_t k = j + 1;
                if (k < text_.size() && (text_[k] == '+' || text_[k] == '-'))
                    ++k;
                // The exponent belongs to the number only if a digit follows: "1e-3" is one token,
                // while "2e" is the number 2 followed by the name "e".
                if (k < text_.size() && std::isdigit(static_cast<unsigned char>(text_[k]))) {
                    while (k < text_.size() && std::isdigit(static_cast<unsigned char>(text_[k])))
                        ++k;
                    j = k;
                }
            }
            tok_.kind = Tok::Number;
            tok_.number = std::strtod(text_.substr(i, j - i).c_str(), nullptr);
            next_ = j;
            return;
        }
        if (c == '\'' || c == '"') {
            std::string value;
            std::size_t j = i + 1;
            for (;;) {
                if (j >= text_.size())
                    Fail("незатворен текст", i);
                if (text_[j] == static_cast<char>(c)) {
                    // A doubled quote stands for one quote within the text: 'it''s' reads as it's.
                    // The other kind of quote needs no doubling.
                    if (j + 1 < text_.size() && text_[j + 1] == static_cast<char>(c)) {
                        value += static_cast<char>(c);
                        j += 2;
                        continue;
                    }
                    break;
                }
                value += text_[j++];
            }
            tok_.kind = Tok::String;
            tok_.text = std::move(value);
            next_ = j + 1;
            return;
        }
        if (IsIdentStart(c)) {
            std::size_t j = i;
            while (j < text_.size() && IsIdentChar(static_cast<unsigned char>(text_[j])))
                ++j;
            // A qualified name: Table.Field
            while (j + 1 < text_.size() && text_[j] == '.' &&
                   IsIdentStart(static_cast<unsigned char>(text_[j + 1]))) {
                // The point is taken only when a name follows it. "A.B.C" becomes a single token
                // here, and ParsePrimary refuses it.
                ++j;
                while (j < text_.size() && IsIdentChar(static_cast<unsigned char>(text_[j])))
                    ++j;
            }
            tok_.kind = Tok::Ident;
            tok_.text = text_.substr(i, j - i);
            next_ = j;
            return;
        }
        next_ = i + 1;
        switch (c) {
        case '(':
            tok_.kind = Tok::LParen;
            tok_.text = "(";
            return;
        case ')':
            tok_.kind = Tok::RParen;
            tok_.text = ")";
            return;
        case ',':
            tok_.kind = Tok::Comma;
            tok_.text = ",";
            return;
        case '+':
        case '-':
        case '*':
        case '/':
        case '=':
            tok_.kind = Tok::Op;
            tok_.text = std::string(1, static_cast<char>(c));
            return;
        case '<':
            tok_.kind = Tok::Op;
            // The longer operator is tried first; otherwise "<=" would fall apart into "<" and
            // "=".
            if (next_ < text_.size() && (text_[next_] == '>' || text_[next_] == '=')) {
                tok_.text = std::string("<") + text_[next_];
                ++next_;
            } else {
                tok_.text = "<";
            }
            return;
        case '>':
            tok_.kind = Tok::Op;
            if (next_ < text_.size() && text_[next_] == '=') {
                tok_.text = ">=";
                ++next_;
            } else {
                tok_.text = ">";
            }
            return;
        default:
            break;
        }
        // Report the whole character, not a byte of it.
        std::size_t len = 1;
        if (c >= 0xC0)
            len = c >= 0xF0 ? 4 : (c >= 0xE0 ? 3 : 2);
        Fail("непознат знак \"" + text_.substr(i, len) + "\"", i);
    }

    // Keywords arrive as ordinary names and are told apart only here, without regard to case. A
    // quoted 'and' is a text and never matches.
    bool IsKeyword(const char* kw) const {
        return tok_.kind == Tok::Ident && core::SameText(tok_.text, kw);
    }
    bool IsOp(const char* op) const { return tok_.kind == Tok::Op && tok_.text == op; }

    NodePtr MakeBinary(Op op, NodePtr a, NodePtr b) {
        auto n = std::make_unique<Binary>();
        n->op = op;
        n->a = std::move(a);
        n->b = std::move(b);
        return n;
    }

    NodePtr ParseOr() {
        // Brackets and function arguments come back through this method, so one guard here bounds
        // them both. NOT and signs recurse on their own and carry their own guards.
        const Nested level(*this);
        NodePtr n = ParseAnd();
        while (IsKeyword("OR")) {
            Advance();
            n = MakeBinary(Op::Or, std::move(n), ParseAnd());
        }
        return n;
    }
    NodePtr ParseAnd() {
        NodePtr n = ParseNot();
        while (IsKeyword("AND")) {
            Advance();
            n = MakeBinary(Op::And, std::move(n), ParseNot());
        }
        return n;
    }
    NodePtr ParseNot() {
        // NOT stands above comparison, so NOT a = b means NOT (a = b).
        if (IsKeyword("NOT")) {
            const Nested level(*this);
            Advance();
            auto n = std::make_unique<Not>();
            n->a = ParseNot();
            return n;
        }
        return ParseComparison();
    }
    NodePtr ParseComparison() {
        NodePtr n = ParseAdditive();
        static const std::pair<const char*, Op> ops[] = {{"=", Op::Eq},  {"<>", Op::Ne},
                                                         {"<", Op::Lt},  {">", Op::Gt},
                                                         {"<=", Op::Le}, {">=", Op::Ge}};
        for (const auto& [s, op] : ops)
            if (IsOp(s)) {
                Advance();
                // A comparison does not chain: in a < b < c the second "<" is left over, and the
                // caller reports it.
                return MakeBinary(op, std::move(n), ParseAdditive());
            }
        return n;
    }
    // The loop groups from the left, so 10 - 3 - 2 is (10 - 3) - 2 = 5.
    NodePtr ParseAdditive() {
        NodePtr n = ParseMultiplicative();
        for (;;) {
            if (IsOp("+")) {
                Advance();
                n = MakeBinary(Op::Add, std::move(n), ParseMultiplicative());
            } else if (IsOp("-")) {
                Advance();
                n = MakeBinary(Op::Sub, std::move(n), ParseMultiplicative());
            } else {
                return n;
            }
        }
    }
    // Same grouping from the left: 12 / 2 * 3 is 18. Operands come from ParseUnary, which allows 2
    // * -3.
    NodePtr ParseMultiplicative() {
        NodePtr n = ParseUnary();
        for (;;) {
            if (IsOp("*")) {
                Advance();
                n = MakeBinary(Op::Mul, std::move(n), ParseUnary());
            } else if (IsOp("/")) {
                Advance();
                n = MakeBinary(Op::Div, std::move(n), ParseUnary());
            } else {
                return n;
            }
        }
    }
    NodePtr ParseUnary() {
        if (IsOp("-")) {
            const Nested level(*this);
            Advance();
            auto n = std::make_unique<Negate>();
            n->a = ParseUnary();
            return n;
        }
        if (IsOp("+")) {
            const Nested level(*this);
            Advance();
            // A plus sign leaves no node, so its operand is not converted: a text stays a text.
            return ParseUnary();
        }
        return ParsePrimary();
    }

    void Expect(Tok kind, const char* what) {
        if (tok_.kind != kind)
            Fail(std::string("очаква се ") + what + ", а е \"" + TokenText() + "\"", tok_.pos);
        Advance();
    }

    // Reads a bracketed list, starting at the "(". Each argument is a full expression. After a
    // comma another one must follow, so a trailing comma fails in ParsePrimary at the ")".
    std::vector<NodePtr> ParseArgs() {
        std::vector<NodePtr> args;
        Expect(Tok::LParen, "\"(\"");
        if (tok_.kind == Tok::RParen) {
            Advance();
            return args;
        }
        for (;;) {
            args.push_back(ParseOr());
            if (tok_.kind == Tok::Comma) {
                Advance();
                continue;
            }
            Expect(Tok::RParen, "\")\"");
            return args;
        }
    }

    NodePtr ParsePrimary() {
        // A copy, because Advance overwrites tok_ while the name and position are still needed
        // below.
        const Token t = tok_;
        switch (t.kind) {
        case Tok::Number:
            Advance();
            return std::make_unique<Literal>(ExprValue::Number(t.number));
        case Tok::String:
            Advance();
            return std::make_unique<Literal>(ExprValue::Text(t.text));
        case Tok::LParen: {
            Advance();
            NodePtr n = ParseOr();
            Expect(Tok::RParen, "\")\"");
            return n;
        }
        case Tok::Ident:
            break;
        case Tok::End:
            Fail("изразът свършва неочаквано", t.pos);
        default:
            Fail("неочакван знак \"" + t.text + "\"", t.pos);
        }
        Advance();
        const std::string& id = t.text;
        if (core::SameText(id, "TRUE"))
            return std::make_unique<Literal>(ExprValue::Bool(true));
        if (core::SameText(id, "FALSE"))
            return std::make_unique<Literal>(ExprValue::Bool(false));
        // These words cannot serve as names. TRUE, FALSE, DATE, TIME and COUNT are taken as well,
        // but a qualified name such as T.Date is one token and still reaches the field.
        if (core::SameText(id, "AND") || core::SameText(id, "OR") || core::SameText(id, "NOT"))
            Fail("неочаквана дума " + id, t.pos);
        const bool call = tok_.kind == Tok::LParen;
        if (core::SameText(id, "DATE") || core::SameText(id, "TIME")) {
            // The brackets are optional for DATE and TIME, but must be empty when given.
            if (call && !ParseArgs().empty())
                Fail("функцията " + core::UpperCase(id) + " е без аргументи", t.pos);
            auto n = std::make_unique<Call>();
            n->fn = core::SameText(id, "DATE") ? Fn::Date : Fn::Time;
            return n;
        }
        // COUNT without brackets is the same as COUNT() and counts every record.
        if (!call && core::SameText(id, "COUNT")) {
            if (inAggregate_)
                Fail("функцията COUNT не може да е вътре в SUM или COUNT", t.pos);
            auto n = std::make_unique<Count>();
            aggregates_.push_back(n.get());
            return n;
        }
        if (!call) {
            auto n = std::make_unique<NameNode>();
            const auto dot = id.find('.');
            if (dot == std::string::npos) {
                n->name = id;
            } else {
                n->qualifier = id.substr(0, dot);
                n->name = id.substr(dot + 1);
                if (n->name.find('.') != std::string::npos)
                    Fail("неочаквано име " + id, t.pos);
            }
            // The pointer stays good while the tree is built: moving the owning pointer into a
            // parent does not move the node.
            names_.push_back(n.get());
            return n;
        }
        return ParseCall(id, t.pos);
    }

    NodePtr ParseCall(const std::string& id, std::size_t pos) {
        const std::string name = core::UpperCase(id);
        // Both bounds are inclusive. The message names one number when they are equal, as for IF,
        // and "0 или 1" for COUNT.
        auto arity = [&](const std::vector<NodePtr>& args, std::size_t lo, std::size_t hi) {
            if (args.size() < lo || args.size() > hi)
                Fail("функцията " + name + " приема " + std::to_string(lo) +
                         (hi != lo ? " или " + std::to_string(hi) : std::string()) + " аргумента",
                     pos);
        };
        if (name == "SUM" || name == "COUNT") {
            // An outer aggregate would read the inner one's running total on each record, so
            // nesting is refused. The flag stays set while the arguments are parsed, which also
            // catches SUM(IF(a, COUNT, 0)).
            if (inAggregate_)
                Fail("функцията " + name + " не може да е вътре в SUM или COUNT", pos);
            inAggregate_ = true;
            std::vector<NodePtr> args = ParseArgs();
            inAggregate_ = false;
            NodePtr n;
            if (name == "SUM") {
                arity(args, 1, 1);
                auto s = std::make_unique<Sum>();
                s->arg = std::move(args[0]);
                n = std::move(s);
            } else {
                arity(args, 0, 1);
                auto c = std::make_unique<Count>();
                if (!args.empty())
                    c->arg = std::move(args[0]);
                n = std::move(c);
            }
            aggregates_.push_back(n.get());
            return n;
        }
        struct Known {
            const char* name;
            Fn fn;
            std::size_t args;
        };
        // The names are in capitals because the name looked up has been upper-cased. A new
        // function needs a value in Fn, a row here with its number of arguments, and a case in
        // Call::Eval.
        static const Known known[] = {
            {"IF", Fn::If, 3},     {"FORMATNUMERIC", Fn::FormatNumeric, 2},
            {"STR", Fn::Str, 1},   {"UPPER", Fn::Upper, 1},
            {"COPY", Fn::Copy, 3}, {"POS", Fn::Pos, 2}};
        for (const Known& k : known)
            if (name == k.name) {
                auto n = std::make_unique<Call>();
                n->fn = k.fn;
                // The arguments are parsed before they are counted, so an error inside one is
                // reported ahead of a wrong count.
                n->args = ParseArgs();
                arity(n->args, k.args, k.args);
                return n;
            }
        Fail("непозната функция " + id, pos);
    }

    // This and the two lists below are references to the Expression's own members, so the parser
    // must not outlive it.
    const std::string& text_;
    std::vector<Node*>& aggregates_;
    std::vector<Node*>& names_;
    Token tok_;
    std::size_t next_ = 0;
    int depth_ = 0;
    int tokens_ = 0;
    bool inAggregate_ = false;
};

} // namespace

// ---------------------------------------------------------------- expression

Expression::Expression() = default;
// Defined here, where Node is a complete type, because destroying the tree needs its destructor.
Expression::~Expression() = default;
// Moving hands over the tree without moving its nodes, so the pointers in the aggregate and name
// lists still hold in the new object.
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

// Parses at once, so syntax errors are thrown from here as core::Error. Names are not looked up
// until Bind. Blank text builds no tree and is not an error.
Expression::Expression(std::string text) : text_(std::move(text)) {
    if (core::Trim(text_).empty())
        return;
    Parser parser(text_, aggregates_, names_);
    root_ = parser.ParseAll();
}

bool Expression::IsBlank() const {
    return !root_;
}

// Must run before Evaluate or Aggregate if the expression has names, and again when the scope's
// getters change. It stops with an error at the first unknown name.
void Expression::Bind(const ExprScope& scope) {
    for (Node* n : names_)
        n->BindName(scope, text_);
}

// A blank expression gives Empty. For aggregates the order is ResetAggregates, then Aggregate once
// for each record, then Evaluate to read the totals.
ExprValue Expression::Evaluate() const {
    if (!root_)
        return {};
    try {
        return root_->Eval();
    } catch (const EvalError& e) {
        throw core::Error("Грешка в израза " + Quoted(text_) + ": " + e.detail);
    }
}

// Takes the current record into every SUM and COUNT of the expression. The arguments are read
// through the bound getters, so the datasets must already stand on that record.
void Expression::Aggregate() {
    try {
        for (Node* n : aggregates_)
            n->Accumulate();
    } catch (const EvalError& e) {
        throw core::Error("Грешка в израза " + Quoted(text_) + ": " + e.detail);
    }
}

// Needed before each new group of records; otherwise the totals of the previous one carry over.
void Expression::ResetAggregates() {
    for (Node* n : aggregates_)
        n->Reset();
}

// The parser fills the list, so the answer is known as soon as the expression is built, before
// Bind.
bool Expression::HasAggregates() const {
    return !aggregates_.empty();
}

} // namespace report
