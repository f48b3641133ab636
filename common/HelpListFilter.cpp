// The reader of pick-list filters: a small tokenizer and a recursive-descent parser that writes
// the condition back with quoted columns and ":fN" parameters, and the program's fixed
// sub-queries.
#include "common/HelpListFilter.h"

#include <cctype>
#include <optional>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"

namespace common {

namespace {

// Reads a filter in one pass from left to right and writes SQL as it goes. Next cuts one token at
// a time into tok_, and the grammar methods call each other downwards, from OR through AND and NOT
// to a single comparison, each leaving tok_ on the first token it did not use. Fields are looked
// up in the given column lists, and values go into values_ with only their parameter names in the
// text. The first thing not understood throws, so no partial result comes back.
enum class Tok { Word, Number, Text, Op, Open, Close, Comma, End };

// End carries an empty Text, and quoted text has its own kind so that it cannot be taken for a
// word of the grammar.
struct Token {
    Tok Kind = Tok::End;
    std::string Text; // the word, the number, the operator, or the text without its quotes
};

// Serves one reading: pos_ is not reset and Read moves values_ out. The filter and the columns are
// held by reference and must outlive the reader.
class FilterReader {
public:
    FilterReader(const std::string& filter, const HelpListColumns& columns)
        : filter_(filter), columns_(columns) {}

    HelpListFilter Read() {
        HelpListFilter out;
        const std::string text = core::Trim(filter_);
        if (text.empty())
            return out;
        // Only the part after "#" is tokenized, since Next knows no such sign and would refuse it.
        if (text[0] == '#') {
            src_ = text.substr(1);
            Next();
            out.OrderBy = OrderList();
        } else {
            src_ = text;
            Next();
            // A filter may begin with "order by"; Where then stays empty and the ordering is read
            // just below.
            if (!IsWord("ORDER"))
                out.Where = OrCondition();
            if (IsWord("ORDER")) {
                Next();
                ExpectWord("BY");
                out.OrderBy = OrderList();
            }
        }
        // The grammar methods stop quietly at a token they cannot use, so leftovers must be
        // refused here. In "Gr = 5 6" the 6 would otherwise be dropped unnoticed.
        if (tok_.Kind != Tok::End)
            Fail("неочакван текст \"" + tok_.Text + "\"");
        out.Values = std::move(values_);
        return out;
    }

private:
    // Being noreturn, it lets callers end on a refusal without returning a value. The message
    // quotes the whole filter, not just the rest still unread.
    [[noreturn]] void Fail(const std::string& why) const {
        throw core::Error("Неразрешен филтър на списъка \"" + filter_ + "\": " + why);
    }

    // Tokens

    void Next() {
        // The cast to unsigned char matters: isspace is undefined for negative values, which bytes
        // of non-ASCII text can have.
        while (pos_ < src_.size() && std::isspace(static_cast<unsigned char>(src_[pos_])))
            ++pos_;
        // Resetting first makes the end of the text an End token, and further calls at the end
        // keep giving End.
        tok_ = Token{};
        if (pos_ >= src_.size())
            return;
        const char c = src_[pos_];
        const auto isWordChar = [](char ch) {
            return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
        };
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const std::size_t from = pos_;
            // The dot belongs to the word, so "D1.Name" arrives as one token and Column splits it.
            while (pos_ < src_.size() && (isWordChar(src_[pos_]) || src_[pos_] == '.'))
                ++pos_;
            tok_ = {Tok::Word, src_.substr(from, pos_ - from)};
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            const std::size_t from = pos_;
            while (pos_ < src_.size() &&
                   (std::isdigit(static_cast<unsigned char>(src_[pos_])) || src_[pos_] == '.'))
                ++pos_;
            // Refuses "12ab", which would otherwise split into a number and a word.
            if (pos_ < src_.size() && isWordChar(src_[pos_]))
                Fail("неправилно число");
            tok_ = {Tok::Number, src_.substr(from, pos_ - from)};
        } else if (c == '\'' || c == '"') {
            std::string value;
            ++pos_;
            for (;;) {
                if (pos_ >= src_.size())
                    Fail("незатворени кавички");
                if (src_[pos_] == c) {
                    // A doubled quote stands for one quote inside the text: 'O''Neil' gives
                    // O'Neil. The other kind of quote needs no doubling.
                    if (pos_ + 1 < src_.size() && src_[pos_ + 1] == c) {
                        value += c;
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                value += src_[pos_++];
            }
            tok_ = {Tok::Text, value};
        } else if (c == '(' || c == ')' || c == ',') {
            ++pos_;
            tok_ = {c == '(' ? Tok::Open : c == ')' ? Tok::Close : Tok::Comma, std::string(1, c)};
        } else if (c == '=' || c == '<' || c == '>' || c == '!' || c == '-' || c == '+') {
            std::string op(1, c);
            ++pos_;
            // Joins "<=", ">=", "<>" and "!=". "==" stays two tokens, and the second is then
            // refused as a value.
            if (pos_ < src_.size() && (c == '<' || c == '>' || c == '!') &&
                (src_[pos_] == '=' || (c == '<' && src_[pos_] == '>')))
                op += src_[pos_++];
            if (op == "!")
                Fail("неочакван знак \"!\"");
            tok_ = {Tok::Op, op};
        } else {
            Fail("неочакван знак \"" + core::Copy(src_.substr(pos_), 1, 1) + "\"");
        }
    }

    // Checks the kind as well as the text, so the quoted 'null' is a value and not the word NULL.
    bool IsWord(const char* word) const {
        return tok_.Kind == Tok::Word && core::SameText(tok_.Text, word);
    }
    void ExpectWord(const char* word) {
        if (!IsWord(word))
            Fail(std::string("очаква се ") + word);
        Next();
    }
    // These words cannot stand as bare field names. With a prefix, as in D.Order, the token is a
    // different text and is looked up as a field.
    bool IsKeyword() const {
        for (const char* k : {"AND", "OR", "NOT", "IS", "NULL", "LIKE", "TRUE", "FALSE", "ORDER",
                              "BY", "ASC", "DESC"})
            if (IsWord(k))
                return true;
        return false;
    }

    // Fields

    static std::optional<std::string> FindColumn(const std::vector<std::string>& list,
                                                 const std::string& name) {
        for (const auto& c : list)
            if (core::SameText(c, name))
                return c;
        return std::nullopt;
    }

    // A column of D or D1 as the SQL names it.
    std::string Column(const std::string& word) {
        std::string prefix, name = word;
        // Without a dot the prefix stays empty and both tables are searched.
        if (const auto dot = word.find('.'); dot != std::string::npos) {
            prefix = word.substr(0, dot);
            name = word.substr(dot + 1);
        }
        if (!data::IsValidIdentifier(name))
            Fail("неправилно име на поле \"" + word + "\"");
        std::optional<std::string> found;
        std::string table;
        if (prefix.empty() || core::SameText(prefix, "D")) {
            found = FindColumn(columns_.Main, name);
            table = "D";
        }
        // Reached for a bare name only when D lacks it, so a column present in both tables means
        // the one of D unless D1 is written.
        if (!found && (prefix.empty() || core::SameText(prefix, "D1"))) {
            found = FindColumn(columns_.Join, name);
            table = "D1";
        }
        if (!prefix.empty() && !core::SameText(prefix, "D") && !core::SameText(prefix, "D1"))
            Fail("непозната таблица \"" + prefix + "\"");
        if (!found)
            Fail("непознато поле \"" + word + "\"");
        // Writes the name as spelled in the column list, because the lookup ignored letter case
        // and a quoted name may be case-sensitive.
        return table + "." + data::QuoteIdentifier(*found);
    }

    std::string FieldOperand() {
        if (tok_.Kind != Tok::Word || IsKeyword())
            Fail(tok_.Kind == Tok::End ? "очаква се поле"
                                       : "очаква се поле вместо \"" + tok_.Text + "\"");
        const std::string column = Column(tok_.Text);
        Next();
        return column;
    }

    // Values

    std::string Bind(data::Value v) {
        // Numbering follows the order of reading: the first value is f1, the second f2. The name
        // must be made before the value is added.
        const std::string name = "f" + std::to_string(values_.size() + 1);
        values_.emplace_back(name, std::move(v));
        return ":" + name;
    }

    // A number, a text, True or False, as a parameter.
    std::string ValueOperand() {
        // A sign arrives as a separate operator token and is allowed before a number only. A plus
        // is dropped, a minus is put back in front of the digits.
        std::string sign;
        if (tok_.Kind == Tok::Op && (tok_.Text == "-" || tok_.Text == "+")) {
            sign = tok_.Text == "-" ? "-" : "";
            Next();
            if (tok_.Kind != Tok::Number)
                Fail("очаква се число");
        }
        std::string param;
        if (tok_.Kind == Tok::Number) {
            const std::string text = sign + tok_.Text;
            // Whole numbers are tried first so that 5 is bound as an integer; 2.5 fails there and
            // is bound as a floating-point number.
            if (const auto i = core::TryStrToInt64(text))
                param = Bind(data::Value(*i));
            else if (const auto d = core::TryStrToFloat(text))
                param = Bind(data::Value(*d));
            else
                Fail("неправилно число \"" + text + "\"");
        } else if (tok_.Kind == Tok::Text) {
            param = Bind(data::Value(tok_.Text));
        } else if (IsWord("TRUE") || IsWord("FALSE")) {
            param = Bind(data::Value(std::int64_t{IsWord("TRUE") ? 1 : 0}));
        } else {
            Fail(tok_.Kind == Tok::End ? "очаква се стойност"
                                       : "очаква се стойност вместо \"" + tok_.Text + "\"");
        }
        Next();
        return param;
    }

    // Conditions

    std::string OrCondition() {
        // OR binds loosest, as in SQL, so the text needs no added parentheses: "A = 1 Or B = 2 And
        // C = 3" keeps its meaning when written back.
        std::string out = AndCondition();
        while (IsWord("OR")) {
            Next();
            out += " OR " + AndCondition();
        }
        return out;
    }

    std::string AndCondition() {
        std::string out = Unary();
        while (IsWord("AND")) {
            Next();
            out += " AND " + Unary();
        }
        return out;
    }

    // NOT takes only the next unit, and the parentheses fix that reach: "Not A = 1 And B = 2"
    // becomes NOT (D."A" = :f1) AND D."B" = :f2.
    std::string Unary() {
        if (IsWord("NOT")) {
            Next();
            return "NOT (" + Unary() + ")";
        }
        if (tok_.Kind == Tok::Open) {
            Next();
            // Starts again at the loosest level, and the parentheses are written back so that the
            // grouping survives in the SQL.
            std::string inner = OrCondition();
            if (tok_.Kind != Tok::Close)
                Fail("липсва затваряща скоба");
            Next();
            return "(" + inner + ")";
        }
        return Predicate();
    }

    // "IN (SELECT [DISTINCT] field FROM table)": only the sub-queries the program fixes.
    std::string FixedSubquery() {
        static constexpr struct {
            const char* Table;
            const char* Field;
        } kFixed[] = {{"F_Dost", "NDost"}}; // suppliers that have purchase invoices
        if (tok_.Kind != Tok::Open)
            Fail("очаква се подзаявка");
        Next();
        ExpectWord("SELECT");
        if (IsWord("DISTINCT"))
            Next();
        // A token that is no word gives an empty name, which matches no entry of kFixed and ends
        // in the refusal below.
        const std::string field = tok_.Kind == Tok::Word ? tok_.Text : std::string();
        Next();
        ExpectWord("FROM");
        const std::string table = tok_.Kind == Tok::Word ? tok_.Text : std::string();
        Next();
        if (tok_.Kind != Tok::Close)
            Fail("липсва затваряща скоба");
        Next();
        // The SQL is put together from the table entry, not from the words read, and DISTINCT is
        // written whether or not the filter had it.
        for (const auto& f : kFixed)
            if (core::SameText(f.Table, table) && core::SameText(f.Field, field))
                return "(SELECT DISTINCT " + data::QuoteIdentifier(f.Field) + " FROM " +
                       data::QuoteIdentifier(f.Table) + ")";
        Fail("неразрешена подзаявка към \"" + table + "\"");
    }

    // The field must come first, so "5 = Gr" is refused. "Gr Not In (...)" is refused too, since
    // NOT after a field must lead to LIKE; "Not Gr In (...)" is accepted.
    std::string Predicate() {
        const std::string column = FieldOperand();
        if (IsWord("IN")) {
            Next();
            return column + " IN " + FixedSubquery();
        }
        if (IsWord("IS")) {
            Next();
            bool negate = false;
            if (IsWord("NOT")) {
                negate = true;
                Next();
            }
            ExpectWord("NULL");
            return column + (negate ? " IS NOT NULL" : " IS NULL");
        }
        bool notLike = false;
        if (IsWord("NOT")) {
            Next();
            if (!IsWord("LIKE"))
                Fail("очаква се LIKE");
            notLike = true;
        }
        if (IsWord("LIKE")) {
            Next();
            return column + (notLike ? " NOT LIKE " : " LIKE ") + ValueOperand();
        }
        // Signs share the Op kind with the comparisons, so they have to be excluded here.
        if (tok_.Kind != Tok::Op || tok_.Text == "-" || tok_.Text == "+")
            Fail("очаква се сравнение след поле");
        std::string op = tok_.Text == "!=" ? "<>" : tok_.Text;
        Next();
        // In SQL a comparison with NULL is never true, so equality and inequality turn into IS
        // tests. Other operators have no such form and are refused.
        if (IsWord("NULL")) {
            Next();
            if (op == "=")
                return column + " IS NULL";
            if (op == "<>")
                return column + " IS NOT NULL";
            Fail("сравнение с null");
        }
        return column + " " + op + " " + ValueOperand();
    }

    // Ordering

    std::string OrderList() {
        std::string out;
        for (;;) {
            if (tok_.Kind != Tok::Word || IsKeyword())
                Fail("очаква се поле за подреждане");
            std::string item;
            // KF and KFI are names given in the select list, not columns of D or D1, so they are
            // written bare and tested before the column lookup, which could refuse them.
            if (core::SameText(tok_.Text, "KF") || core::SameText(tok_.Text, "KFI")) {
                item = core::UpperCase(tok_.Text);
                Next();
            } else {
                item = FieldOperand();
            }
            if (IsWord("ASC") || IsWord("DESC")) {
                item += IsWord("DESC") ? " DESC" : " ASC";
                Next();
            }
            out += (out.empty() ? "" : ", ") + item;
            // A comma must be followed by another field: "Gr," is refused on the next round.
            if (tok_.Kind != Tok::Comma)
                return out;
            Next();
        }
    }

    const std::string& filter_;
    const HelpListColumns& columns_;
    std::string src_;
    std::size_t pos_ = 0;
    Token tok_;
    SqlValues values_;
};

} // namespace

// The reader is a temporary, and the result owns its strings and values, so neither argument is
// needed afterwards.
HelpListFilter ParseHelpListFilter(const std::string& filter, const HelpListColumns& columns) {
    return FilterReader(filter, columns).Read();
}

} // namespace common
