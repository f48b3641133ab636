// Parser and evaluator of dataset text filters: comparisons, like, is null, and/or/not and
// parentheses, with field names matched without regard to case.
#include "platform/data/DataSetFilter.h"

#include <cctype>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace data {

namespace {

// Turns a filter text into a tree of conditions and tests rows against it in three stages. Parser
// reads one token ahead and builds FilterExpression::Node objects by recursive descent, throwing
// core::Error on the first thing it cannot accept. Bind then walks the tree, replacing field names
// with column indexes and fitting literals to field types. Matches runs Eval over the bound tree
// for one row and changes nothing. Bind has to come between construction and Matches, because the
// parser leaves field indexes at -1. A blank text makes no tree, and such a filter passes each
// row.
enum class Tok { End, Name, Number, String, LParen, RParen, Op };

struct Token {
    Tok type = Tok::End;
    std::string text; // name, literal text or operator
};

enum class Op { Eq, Ne, Lt, Le, Gt, Ge };

// Bytes from 0x80 up are parts of multi-byte UTF-8 letters, so Cyrillic field names need no
// quoting. The unsigned parameter keeps isalpha within its defined range.
bool IsNameStart(unsigned char c) {
    return std::isalpha(c) || c == '_' || c >= 0x80;
}
bool IsNameChar(unsigned char c) {
    return IsNameStart(c) || std::isdigit(c);
}

// Works on code points rather than bytes, so that one '_' in a pattern stands for a whole Cyrillic
// letter, which is two bytes in UTF-8. Text and pattern must both be folded before LikeU32
// compares them.
std::u32string Folded(std::string_view s) {
    std::u32string u = core::ToU32(s);
    for (auto& c : u)
        c = core::UpperChar(c);
    return u;
}

bool LikeU32(const std::u32string& s, const std::u32string& p) {
    std::size_t i = 0, j = 0, star = std::u32string::npos, mark = 0;
    while (i < s.size()) {
        if (j < p.size() && (p[j] == U'_' || p[j] == s[i])) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == U'%') {
            // Remembers where the '%' stands and first lets it cover nothing; mark is the text
            // position from which the rest of the pattern is being tried.
            star = j++;
            mark = i;
        } else if (star != std::u32string::npos) {
            // On a mismatch the last '%' takes one more character and the rest of the pattern is
            // retried. With text ABCB and pattern %B, the B at index 1 matches too early; the
            // retries start at 2 and then 3, where the final B ends both. Going back only to the
            // latest '%' is enough, since an earlier one could gain nothing by growing.
            j = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    // With the text used up, remaining '%' signs match an empty run: AB% accepts AB, while AB_
    // does not.
    while (j < p.size() && p[j] == U'%')
        ++j;
    return j == p.size();
}

} // namespace

bool LikeMatch(std::string_view text, std::string_view pattern) {
    return LikeU32(Folded(text), Folded(pattern));
}

struct FilterExpression::Node {
    enum class Kind { And, Or, Not, Compare, Like, IsNull } kind;
    std::unique_ptr<Node> left, right; // And, Or; Not uses left
    // Operands of Compare, Like and IsNull (IsNull uses a).
    struct Operand {
        std::string name; // field name when isField
        bool isField = false;
        // Index into the row, set by Bind; -1 means not resolved yet.
        int field = -1;
        // Kept unchanged so that Bind can be called again for other fields: each conversion starts
        // from here and not from the result of the previous one.
        Value source;  // the literal as written
        Value literal; // converted for the field it is compared with
    } a, b;
    Op op = Op::Eq;
    bool negate = false;    // not like, is not null
    std::u32string pattern; // folded literal pattern of Like
    bool patternLiteral = false;
};

namespace {

using Node = FilterExpression::Node;

class Parser {
public:
    // Keeps a reference to the text, which must outlive the parser. Advance loads the first token,
    // and from then on tok_ is the next token not yet consumed.
    explicit Parser(const std::string& text) : s_(text) { Advance(); }

    std::unique_ptr<Node> ParseAll() {
        auto n = ParseOr();
        // ParseOr stops at the first token it cannot use, so leftovers have to be rejected here:
        // "a=1 b=2" would otherwise pass as "a=1".
        if (tok_.type != Tok::End)
            Fail("неочакван текст '" + tok_.text + "'");
        return n;
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw core::Error("Невалиден филтър \"" + s_ + "\": " + what);
    }

private:
    // A name in brackets or double quotes is not a keyword, so a field called Or can be written
    // [Or].
    bool IsKeyword(const char* kw) const {
        return tok_.type == Tok::Name && !quotedName_ && core::SameText(tok_.text, kw);
    }

    void Advance() {
        quotedName_ = false;
        // The cast matters: where char is signed, UTF-8 bytes are negative and would be skipped as
        // blanks.
        while (i_ < s_.size() && static_cast<unsigned char>(s_[i_]) <= ' ')
            ++i_;
        // The fresh token has type End, which is what the caller sees when the text has run out.
        tok_ = Token{};
        if (i_ >= s_.size())
            return;
        const char c = s_[i_];
        if (c == '(' || c == ')') {
            tok_ = {c == '(' ? Tok::LParen : Tok::RParen, std::string(1, c)};
            ++i_;
            return;
        }
        // The minus is a token of its own; ParseOperand joins it to the number that follows.
        if (c == '-') {
            tok_ = {Tok::Op, "-"};
            ++i_;
            return;
        }
        if (c == '=' || c == '<' || c == '>' || c == '!') {
            std::string op(1, c);
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '=' || (c == '<' && s_[i_] == '>'))) {
                op += s_[i_];
                ++i_;
            }
            if (op == "!")
                Fail("неочакван знак '!'");
            tok_ = {Tok::Op, op};
            return;
        }
        if (c == '\'') {
            std::string v;
            ++i_;
            for (;;) {
                if (i_ >= s_.size())
                    Fail("незатворени кавички");
                if (s_[i_] == '\'') {
                    // A doubled quote stands for one quote and does not end the literal: 'a''b'
                    // gives a'b. This reverses what FilterLiteral does.
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == '\'') {
                        v += '\'';
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                v += s_[i_++];
            }
            tok_ = {Tok::String, v};
            return;
        }
        if (c == '[' || c == '"') {
            const char close = c == '[' ? ']' : '"';
            const auto end = s_.find(close, i_ + 1);
            if (end == std::string::npos)
                Fail("незатворено име на поле");
            tok_ = {Tok::Name, s_.substr(i_ + 1, end - i_ - 1)};
            quotedName_ = true;
            i_ = end + 1;
            return;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '.' && i_ + 1 < s_.size() &&
             std::isdigit(static_cast<unsigned char>(s_[i_ + 1])))) {
            const std::size_t start = i_;
            // Dots are not counted here; whether the token is a proper number is decided by the
            // conversion in ParseOperand.
            while (i_ < s_.size() &&
                   (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.'))
                ++i_;
            if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
                std::size_t k = i_ + 1;
                if (k < s_.size() && (s_[k] == '+' || s_[k] == '-'))
                    ++k;
                // The exponent is taken only when a digit follows it. "2e+3" is one number, while
                // "2e" gives the number 2 and then the name e.
                if (k < s_.size() && std::isdigit(static_cast<unsigned char>(s_[k]))) {
                    i_ = k;
                    while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])))
                        ++i_;
                }
            }
            tok_ = {Tok::Number, s_.substr(start, i_ - start)};
            return;
        }
        if (IsNameStart(static_cast<unsigned char>(c))) {
            const std::size_t start = i_;
            while (i_ < s_.size() && IsNameChar(static_cast<unsigned char>(s_[i_])))
                ++i_;
            tok_ = {Tok::Name, s_.substr(start, i_ - start)};
            return;
        }
        Fail(std::string("неочакван знак '") + c + "'");
    }

    // The weakest binding level: "a=1 or b=2 and c=3" becomes Or(a=1, And(b=2, c=3)). Equal
    // operators group from the left, because each new node takes the tree so far as its left
    // child.
    std::unique_ptr<Node> ParseOr() {
        auto n = ParseAnd();
        while (IsKeyword("or")) {
            Advance();
            auto r = std::make_unique<Node>();
            r->kind = Node::Kind::Or;
            r->left = std::move(n);
            r->right = ParseAnd();
            n = std::move(r);
        }
        return n;
    }

    std::unique_ptr<Node> ParseAnd() {
        auto n = ParseUnary();
        while (IsKeyword("and")) {
            Advance();
            auto r = std::make_unique<Node>();
            r->kind = Node::Kind::And;
            r->left = std::move(n);
            r->right = ParseUnary();
            n = std::move(r);
        }
        return n;
    }

    // Binds tighter than "and": "not a=1 and b=2" negates only the first comparison. Parentheses
    // enclose conditions, not values, so "(a)=1" is rejected.
    std::unique_ptr<Node> ParseUnary() {
        if (IsKeyword("not")) {
            Advance();
            auto r = std::make_unique<Node>();
            r->kind = Node::Kind::Not;
            r->left = ParseUnary();
            return r;
        }
        if (tok_.type == Tok::LParen) {
            Advance();
            auto n = ParseOr();
            if (tok_.type != Tok::RParen)
                Fail("липсва затваряща скоба");
            Advance();
            return n;
        }
        return ParsePredicate();
    }

    Node::Operand ParseOperand() {
        Node::Operand o;
        bool minus = false;
        if (tok_.type == Tok::Op && tok_.text == "-") {
            minus = true;
            Advance();
        }
        switch (tok_.type) {
        case Tok::Number: {
            // The sign is joined before conversion so that the lowest 64-bit integer,
            // -9223372036854775808, is accepted; its digits alone would overflow.
            std::string t = (minus ? "-" : "") + tok_.text;
            // The spelling chooses the type: 10 becomes an integer, 10.0 and 1e1 become floats.
            if (t.find_first_of(".eE") == std::string::npos) {
                if (auto i = core::TryStrToInt64(t))
                    o.literal = Value(*i);
                else
                    Fail("невалидно число '" + t + "'");
            } else if (auto d = core::TryStrToFloat(t)) {
                o.literal = Value(*d);
            } else {
                Fail("невалидно число '" + t + "'");
            }
            break;
        }
        case Tok::String:
            o.literal = Value(tok_.text);
            break;
        case Tok::Name:
            if (IsKeyword("null")) {
                o.literal = Value();
            } else if (IsKeyword("true") || IsKeyword("false")) {
                o.literal = Value(IsKeyword("true"));
            } else if (IsKeyword("and") || IsKeyword("or") || IsKeyword("not") ||
                       IsKeyword("like") || IsKeyword("is")) {
                Fail("очаква се поле или стойност вместо '" + tok_.text + "'");
            } else {
                o.isField = true;
                o.name = tok_.text;
            }
            break;
        default:
            Fail(tok_.type == Tok::End ? std::string("непълен израз")
                                       : "очаква се поле или стойност вместо '" + tok_.text + "'");
        }
        Advance();
        o.source = o.literal;
        return o;
    }

    std::unique_ptr<Node> ParsePredicate() {
        auto n = std::make_unique<Node>();
        n->a = ParseOperand();
        if (IsKeyword("is")) {
            Advance();
            n->kind = Node::Kind::IsNull;
            if (IsKeyword("not")) {
                n->negate = true;
                Advance();
            }
            if (!IsKeyword("null"))
                Fail("след 'is' се очаква 'null'");
            Advance();
            return n;
        }
        // A "not" in front of the operand was already taken by ParseUnary; one found here can only
        // begin "not like".
        if (IsKeyword("not")) {
            n->negate = true;
            Advance();
            if (!IsKeyword("like"))
                Fail("след 'not' се очаква 'like'");
        }
        if (IsKeyword("like")) {
            Advance();
            n->kind = Node::Kind::Like;
            n->b = ParseOperand();
            return n;
        }
        if (tok_.type != Tok::Op)
            Fail(tok_.type == Tok::End ? std::string("липсва сравнение")
                                       : "очаква се сравнение вместо '" + tok_.text + "'");
        // Refers to the current token's text, so Advance must wait until the operator has been
        // chosen.
        const std::string& t = tok_.text;
        n->kind = Node::Kind::Compare;
        if (t == "=")
            n->op = Op::Eq;
        else if (t == "<>" || t == "!=")
            n->op = Op::Ne;
        else if (t == "<")
            n->op = Op::Lt;
        else if (t == "<=")
            n->op = Op::Le;
        else if (t == ">")
            n->op = Op::Gt;
        else if (t == ">=")
            n->op = Op::Ge;
        else
            Fail("неизвестно сравнение '" + t + "'");
        Advance();
        n->b = ParseOperand();
        return n;
    }

    const std::string& s_;
    std::size_t i_ = 0;
    Token tok_;
    bool quotedName_ = false;
};

// Dates and times are included so that Bind leaves a plain number compared with such a field as a
// number.
bool IsNumericType(FieldType t) {
    return IsNumericFieldType(t) || t == FieldType::Date || t == FieldType::Time ||
           t == FieldType::DateTime;
}

bool IsNumberValue(const Value& v) {
    const auto k = v.kind();
    return k == Value::Kind::Int || k == Value::Kind::Float || k == Value::Kind::Currency;
}

// Does no range check: the row must hold its values in the order of the fields given to Bind.
const Value& Get(const Node::Operand& o, const std::vector<Value>& row) {
    return o.isField ? row[static_cast<std::size_t>(o.field)] : o.literal;
}

// Each node gives plain true or false; there is no SQL-style unknown. For a null F, "F < 5" is
// false, and so "not F < 5" is true.
bool Eval(const Node& n, const std::vector<Value>& row) {
    switch (n.kind) {
    case Node::Kind::And:
        return Eval(*n.left, row) && Eval(*n.right, row);
    case Node::Kind::Or:
        return Eval(*n.left, row) || Eval(*n.right, row);
    case Node::Kind::Not:
        return !Eval(*n.left, row);
    case Node::Kind::IsNull:
        return Get(n.a, row).IsNull() != n.negate;
    case Node::Kind::Like: {
        const Value& v = Get(n.a, row);
        bool m = false;
        if (!v.IsNull()) {
            if (n.patternLiteral) {
                m = LikeU32(Folded(v.AsString()), n.pattern);
            } else {
                const Value& p = Get(n.b, row);
                m = !p.IsNull() && LikeMatch(v.AsString(), p.AsString());
            }
        }
        // A null value or pattern counts as no match, so "not like" is true for it.
        return m != n.negate;
    }
    case Node::Kind::Compare: {
        const Value& a = Get(n.a, row);
        const Value& b = Get(n.b, row);
        if (a.IsNull() || b.IsNull()) {
            // Null equals only null: "F = null" finds null fields, and "F <> 5" also accepts rows
            // where F is null. The four ordering operators reject nulls, even <= with null on both
            // sides.
            const bool both = a.IsNull() && b.IsNull();
            if (n.op == Op::Eq)
                return both;
            if (n.op == Op::Ne)
                return !both;
            return false;
        }
        const int c = Value::Compare(a, b, false);
        switch (n.op) {
        case Op::Eq:
            return c == 0;
        case Op::Ne:
            return c != 0;
        case Op::Lt:
            return c < 0;
        case Op::Le:
            return c <= 0;
        case Op::Gt:
            return c > 0;
        case Op::Ge:
            return c >= 0;
        }
    }
    }
    return false;
}

} // namespace

FilterExpression::FilterExpression(const std::string& text) : text_(text) {
    bool blank = true;
    for (char c : text)
        if (static_cast<unsigned char>(c) > ' ')
            blank = false;
    // The parser is given the member text_, not the argument. Blank text must not reach it, since
    // it would fail there as an incomplete expression.
    if (!blank)
        root_ = Parser(text_).ParseAll();
}

// Defined here because destroying or moving root_ needs the complete Node, which the header only
// declares.
FilterExpression::~FilterExpression() = default;
FilterExpression::FilterExpression(FilterExpression&&) noexcept = default;
FilterExpression& FilterExpression::operator=(FilterExpression&&) noexcept = default;

bool FilterExpression::Empty() const {
    return !root_;
}

void FilterExpression::Bind(const std::vector<FieldDef>& fields) {
    auto fail = [this](const std::string& what) -> void {
        throw core::Error("Невалиден филтър \"" + text_ + "\": " + what);
    };
    auto resolve = [&](Node::Operand& o) {
        if (!o.isField)
            return;
        // Clears the index from an earlier Bind, so a name missing from the new fields is
        // reported. If names repeat, the first field wins.
        o.field = -1;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (core::SameText(fields[i].Name, o.name)) {
                o.field = static_cast<int>(i);
                break;
            }
        if (o.field < 0)
            fail("полето '" + o.name + "' не е намерено");
    };
    // A literal compared with a field takes the field's type: a date text becomes a date, a
    // number becomes text for a text field, and so on. Numbers stay numbers for numeric fields.
    auto convert = [&](const Node::Operand& field, Node::Operand& lit) {
        // Acts only on a field paired with a literal, so Compare can call it both ways round and
        // "5 = F" works like "F = 5". Both operands must be resolved first, as the field's index
        // is used below.
        if (!field.isField || lit.isField)
            return;
        lit.literal = lit.source;
        if (lit.literal.IsNull())
            return;
        const FieldDef& def = fields[static_cast<std::size_t>(field.field)];
        if (IsNumericType(def.Type) && IsNumberValue(lit.literal))
            return;
        try {
            lit.literal = ConvertToFieldType(def.Type, lit.literal);
        } catch (const core::Error&) {
            // A failed conversion assigns nothing, so the message still shows the value as
            // written.
            fail("стойността '" + lit.literal.AsString() + "' не отговаря на полето '" + def.Name +
                 "'");
        }
    };
    std::vector<Node*> stack{root_.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        if (!n)
            continue;
        switch (n->kind) {
        case Node::Kind::And:
        case Node::Kind::Or:
        case Node::Kind::Not:
            stack.push_back(n->left.get());
            // Null for Not, as root_ is for an empty filter; the check after the pop skips both.
            // The right side is popped first, so of two unknown fields the rightmost is reported.
            stack.push_back(n->right.get());
            break;
        case Node::Kind::IsNull:
            resolve(n->a);
            break;
        case Node::Kind::Like:
            resolve(n->a);
            resolve(n->b);
            // A literal pattern is folded once here, leaving Eval to fold only the row's text. A
            // pattern taken from a field differs by row and goes through LikeMatch.
            n->patternLiteral = !n->b.isField;
            if (n->patternLiteral)
                n->pattern = Folded(n->b.literal.AsString());
            break;
        case Node::Kind::Compare:
            resolve(n->a);
            resolve(n->b);
            convert(n->a, n->b);
            convert(n->b, n->a);
            break;
        }
    }
}

bool FilterExpression::Matches(const std::vector<Value>& row) const {
    return !root_ || Eval(*root_, row);
}

std::string FilterLiteral(std::string_view text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    return out + "'";
}

} // namespace data
