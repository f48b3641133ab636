// Column storage of dataset rows. A text cell points at its length (a varint) and bytes in the
// arena, or is null; a number cell is its 64 bits with a null bit beside; a column that meets a
// value of another kind than its field's keeps whole values from then on.
#include "platform/data/RowStore.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/core/LargeAllocator.h"
#include "platform/core/Text.h"

namespace data {

namespace {

using K = Value::Kind;

// Types that end as Null get a column of whole values, which takes any kind without conversion.
K KindOfField(FieldType t) {
    switch (t) {
    case FieldType::String:
    case FieldType::Memo:
        return K::Text;
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::LargeInt:
    case FieldType::AutoInc:
        return K::Int;
    case FieldType::Boolean:
        return K::Bool;
    case FieldType::Float:
        return K::Float;
    case FieldType::Currency:
        return K::Currency;
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
        return K::DateTime;
    case FieldType::Blob:
    case FieldType::Graphic:
    case FieldType::Unknown:
        break;
    }
    return K::Null;
}

// A non-null empty text: a zero length.
const char kEmptyText[1] = {0};

// Reads the length seven bits a byte, lowest first, a set high bit meaning that another byte
// follows: AC 02 is 0x2C + (2 << 7) = 300. There is no bound to check against, so the pointer must
// come from Keep.
std::string_view Unpack(const char* p) {
    std::size_t n = 0;
    int shift = 0;
    for (;;) {
        const auto b = static_cast<unsigned char>(*p++);
        n |= static_cast<std::size_t>(b & 0x7F) << shift;
        if (!(b & 0x80))
            break;
        shift += 7;
    }
    return {p, n};
}

// Brings any comparison result to -1, 0 or 1.
int Sign(int c) {
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareTexts(std::string_view x, std::string_view y, bool caseInsensitive) {
    if (caseInsensitive)
        return Sign(core::CompareText(x, y));
    // The common part decides first and then the length, so "ab" comes before "abc". The memcmp is
    // skipped for a zero length, when a view's pointer may be null.
    const std::size_t n = std::min(x.size(), y.size());
    const int c = n ? std::memcmp(x.data(), y.data(), n) : 0;
    if (c)
        return Sign(c);
    return x.size() < y.size() ? -1 : (y.size() < x.size() ? 1 : 0);
}

// Copies the representation, so a double comes back from Double bit for bit, negative zero
// included.
std::uint64_t Bits(double d) {
    std::uint64_t v;
    std::memcpy(&v, &d, 8);
    return v;
}

double Double(std::uint64_t v) {
    double d;
    std::memcpy(&d, &v, 8);
    return d;
}

} // namespace

// The kind decides which buffers are in use: text alone, num together with nulls, or any alone.
// The ones in use reach filled_ rows, and the null bits past that are kept set, so cells made
// later start as nulls.
struct RowStore::Column {
    K kind = K::Null; // Null: whole values in `any`
    template <class T> using Cells = std::vector<T, core::LargeAllocator<T>>;
    Cells<const char*> text;    // Text: null or the packed text
    Cells<std::uint64_t> num;   // numbers
    Cells<std::uint64_t> nulls; // numbers: a set bit is a null
    std::vector<Value> any;

    bool Number() const { return kind != K::Null && kind != K::Text; }
    // Row 70 is bit 6 of word 1.
    bool NullAt(std::size_t r) const { return (nulls[r >> 6] >> (r & 63)) & 1; }
    void SetNull(std::size_t r, bool on) {
        const std::uint64_t bit = std::uint64_t{1} << (r & 63);
        if (on)
            nulls[r >> 6] |= bit;
        else
            nulls[r >> 6] &= ~bit;
    }
};

// Blocks that never move, growing to a megabyte; a long text gets a block of its own.
struct RowStore::Arena {
    std::vector<std::unique_ptr<char[]>> blocks;
    char* at = nullptr;
    std::size_t left = 0;
    std::size_t next = 4096;

    void Reserve(std::size_t n) {
        if (n <= left)
            return;
        // What was left of the current block is given up; the texts already in it stay valid
        // because the block stays in the list.
        blocks.emplace_back(new char[n]);
        at = blocks.back().get();
        left = n;
    }

    char* Take(std::size_t n) {
        if (n > left) {
            // A text over a quarter of the next block's size leaves the current block as it is, so
            // the small texts after it go on filling the space left. With next at 4,096, a text of
            // 1,025 bytes that does not fit gets its own block, while one of 1,024 opens a shared
            // one.
            if (n > next / 4) {
                blocks.emplace_back(new char[n]);
                return blocks.back().get();
            }
            blocks.emplace_back(new char[next]);
            at = blocks.back().get();
            left = next;
            next = std::min<std::size_t>(next * 2, std::size_t{1} << 20);
        }
        char* p = at;
        at += n;
        left -= n;
        return p;
    }
};

// The constructors, destructor and moves are defined here because Column and Arena are complete
// types only in this file. A moved-from store has no arena and keeps its old counts, so it needs a
// Reset before it is used again.
RowStore::RowStore() : arena_(std::make_unique<Arena>()) {}
RowStore::~RowStore() = default;
RowStore::RowStore(RowStore&&) noexcept = default;
RowStore& RowStore::operator=(RowStore&&) noexcept = default;

void RowStore::Reset(const std::vector<FieldDef>& fields) {
    // Taken before Clear sets the capacity to 0, and asked for again once the new columns exist to
    // receive it.
    const std::size_t room = capacity_; // room asked for before the columns were known
    columns_.clear();
    Clear();
    for (const FieldDef& f : fields)
        AddColumn(f.Type);
    Reserve(room);
}

void RowStore::AddColumn(FieldType type) {
    Column c;
    c.kind = KindOfField(type);
    if (c.kind == K::Text)
        c.text.assign(filled_, nullptr);
    else if (c.kind == K::Null)
        c.any.resize(filled_);
    else {
        c.num.assign(filled_, 0);
        // One bit a row, rounded up to whole words: 100 cells take two words. The 28 spare bits
        // are set too, which Fill relies on when it later makes rows within the last word.
        c.nulls.assign((filled_ + 63) / 64, ~std::uint64_t{0});
    }
    columns_.push_back(std::move(c));
}

void RowStore::Clear() {
    for (Column& c : columns_) {
        c.text = {};
        c.num = {};
        c.nulls = {};
        c.any = {};
    }
    // The text pointers were dropped above, and the old blocks go with the old arena; views handed
    // out by TextView end here.
    arena_ = std::make_unique<Arena>();
    rows_ = 0;
    filled_ = 0;
    capacity_ = 0;
}

void RowStore::Reserve(std::size_t rows) {
    // Counted from the rows added, not from the cells made ahead: with 100 rows held, Reserve(50)
    // makes room for 150 in all.
    const std::size_t want = rows_ + rows;
    if (want <= capacity_)
        return;
    for (Column& c : columns_) {
        if (c.kind == K::Text)
            c.text.reserve(want);
        else if (c.kind == K::Null)
            c.any.reserve(want);
        else {
            c.num.reserve(want);
            // The null bits are held in words, so their room is counted in words and not in rows.
            c.nulls.reserve((want + 63) / 64);
        }
    }
    capacity_ = want;
}

void RowStore::ReserveMore(std::size_t rows) {
    const std::size_t want = rows_ + rows;
    if (want <= capacity_)
        return;
    // AddRow and AddRows can take the rows past the capacity without raising it, hence the larger
    // of the two. With 900 rows in a room of 1,000, asking for 200 needs 1,100, and growing by
    // half makes it 1,500.
    const std::size_t held = std::max(rows_, capacity_);
    Reserve(std::max(want, held + held / 2) - rows_);
}

void RowStore::ReserveText(std::size_t bytes) {
    arena_->Reserve(bytes);
}

// Called to make more cells than there are. It leaves rows_ alone, so the new cells wait as nulls
// until AddRow or AddRows counts them in.
void RowStore::Fill(std::size_t rows) {
    const std::size_t words = (rows + 63) / 64;
    // Room doubled as one more cell at a time would double it: buffers of sizes the heap gives
    // back and takes again, not a new size at every batch.
    const auto room = [](auto& cells, std::size_t n) {
        // With room for 100 cells, a need of 116 reserves 200, while a need of 300 reserves 300.
        if (n > cells.capacity())
            cells.reserve(std::max(n, 2 * cells.capacity()));
    };
    for (Column& c : columns_) {
        if (c.kind == K::Text) {
            room(c.text, rows);
            c.text.resize(rows, nullptr);
        } else if (c.kind == K::Null) {
            room(c.any, rows);
            c.any.resize(rows);
        } else {
            room(c.num, rows);
            c.num.resize(rows, 0);
            room(c.nulls, words);
            // Only whole new words are added; the new rows that fall in the old last word find
            // their bits already set.
            c.nulls.resize(words, ~std::uint64_t{0});
        }
    }
    filled_ = rows;
}

std::size_t RowStore::AddRow() {
    if (rows_ == filled_) {
        // A batch of an eighth of the rows held, from 16 to 1,024 rows, within the room reserved
        // where there is some.
        std::size_t batch = std::clamp<std::size_t>(rows_ / 8, 16, 1024);
        // With room for 1,000 and 995 rows held, 5 cells are made instead of 124, so the reserved
        // buffers are not outgrown early.
        if (capacity_ > rows_)
            batch = std::min(batch, capacity_ - rows_);
        Fill(rows_ + batch);
    }
    // The cells at this number were made as nulls, so the row needs no writing to be a row of
    // nulls.
    return rows_++;
}

// Makes just the cells that are short, without AddRow's batch; cells already made ahead are used
// first.
std::size_t RowStore::AddRows(std::size_t n) {
    const std::size_t r = rows_;
    if (r + n > filled_)
        Fill(r + n);
    rows_ += n;
    return r;
}

std::size_t RowStore::Append(const Row& row) {
    const std::size_t r = AddRow();
    // Values past the last column are dropped. Nulls are skipped in the loop, as a new row's cells
    // are null already.
    const std::size_t n = std::min(row.size(), columns_.size());
    for (std::size_t i = 0; i < n; ++i)
        if (!row[i].IsNull())
            SetCell(r, i, row[i]);
    return r;
}

void RowStore::Set(std::size_t row, const Row& values) {
    // Runs over the columns and not the values: the row may hold older cells, which a shorter list
    // has to set to null.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        SetCell(row, i, i < values.size() ? values[i] : Value());
}

// Stores the length and then the bytes in one piece, in the form Unpack reads. The text may itself
// lie in the arena, since taking more space moves nothing.
const char* RowStore::Keep(const char* text, std::size_t size) {
    // An empty text needs a pointer that is not null, since a null pointer is what marks a null
    // cell. They share one constant and take no arena space.
    if (size == 0)
        return kEmptyText;
    // A 64-bit length needs at most ten groups of seven bits.
    std::uint8_t head[10];
    std::size_t h = 0;
    for (std::size_t n = size;; n >>= 7) {
        // 300 is written as AC, its low seven bits with the "more" bit, and then 02.
        head[h++] = static_cast<std::uint8_t>((n & 0x7F) | (n >= 0x80 ? 0x80 : 0));
        if (n < 0x80)
            break;
    }
    char* p = arena_->Take(h + size);
    std::memcpy(p, head, h);
    std::memcpy(p + h, text, size);
    return p;
}

// Turns a column into one of whole values for good, or until Reset makes the columns anew. It
// costs a pass over the rows held, and references to the column's cells do not outlast it.
void RowStore::MakeGeneric(Column& c) {
    std::vector<Value> any;
    any.reserve(std::max(filled_, capacity_));
    // Get takes a column number, so the number is worked out from the address: `c` must be an
    // element of columns_ and not a copy.
    const std::size_t at = static_cast<std::size_t>(&c - columns_.data());
    // Read through Get while the kind is still the old one; once it is Null, Get would look in the
    // still empty `any`.
    for (std::size_t r = 0; r < rows_; ++r)
        any.push_back(Get(r, at));
    // The cells made ahead of the rows become null values, keeping the column as long as the
    // others.
    any.resize(filled_);
    c.kind = K::Null;
    c.text = {};
    c.num = {};
    c.nulls = {};
    c.any = std::move(any);
}

void RowStore::SetCell(std::size_t row, std::size_t column, const Value& v) {
    Column& c = columns_[column];
    if (c.kind == K::Null) {
        c.any[row] = v;
        return;
    }
    // Tested before the kinds are compared, since a null's kind differs from the column's and
    // would turn the column generic.
    if (v.IsNull()) {
        if (c.kind == K::Text)
            c.text[row] = nullptr;
        else
            c.SetNull(row, true);
        return;
    }
    // A text written to an Integer column is kept as it is, at the price of the whole column: from
    // then on Kind gives Null for it.
    if (v.kind() != c.kind) {
        MakeGeneric(c);
        c.any[row] = v;
        return;
    }
    switch (c.kind) {
    case K::Text: {
        const auto& s = std::get<std::string>(v.variant());
        // The old text is not taken back, so rewriting one cell many times keeps using arena
        // space.
        c.text[row] = Keep(s.data(), s.size());
        return;
    }
    case K::Int:
        c.num[row] = static_cast<std::uint64_t>(std::get<std::int64_t>(v.variant()));
        break;
    case K::Bool:
        c.num[row] = std::get<bool>(v.variant()) ? 1 : 0;
        break;
    case K::Float:
        c.num[row] = Bits(std::get<double>(v.variant()));
        break;
    case K::Currency:
        c.num[row] = static_cast<std::uint64_t>(std::get<core::Currency>(v.variant()).Raw());
        break;
    case K::DateTime:
        c.num[row] = Bits(std::get<core::DateTime>(v.variant()).value);
        break;
    default:
        break;
    }
    // Number kinds alone come here. A text cell returned above, as its column has no null bits to
    // clear.
    c.SetNull(row, false);
}

void RowStore::SetText(std::size_t row, std::size_t column, const char* text, std::size_t size) {
    Column& c = columns_[column];
    if (c.kind == K::Text)
        c.text[row] = Keep(text, size);
    else
        SetCell(row, column, Value(std::string(text, size)));
}

void RowStore::CopyText(std::size_t row, std::size_t column, std::size_t fromRow) {
    Column& c = columns_[column];
    // Two cells may then point at the same bytes. That holds because a stored text is not changed
    // in place: a write to either cell sets a new pointer.
    if (c.kind == K::Text)
        c.text[row] = c.text[fromRow];
    else
        SetCell(row, column, Get(fromRow, column));
}

// The runs {2, 2} and {0, 2} over four rows give the order 2, 3, 0, 1. Together they must cover
// the rows held exactly once, as the buffers are sized for that. Row numbers a caller kept from
// before lead to other rows afterwards; the texts themselves stay where they are.
void RowStore::Reorder(const std::vector<Run>& runs) {
    // Each column gathered run by run into a buffer of its size, which then takes the column's
    // place; the column's old buffer serves the next column of its kind, the text columns' given
    // back before the numbers take theirs. The cells made ahead of the rows stay at the end.
    const auto gather = [&](auto& cells, auto& into) {
        if (into.capacity() < cells.capacity())
            into.reserve(cells.capacity());
        into.resize(cells.size());
        auto* to = into.data();
        for (const auto& [first, count] : runs) {
            std::copy_n(cells.data() + first, count, to);
            to += count;
        }
        // After the last run `to` stands at cell rows_, where the spare cells belong.
        std::copy(cells.begin() + static_cast<std::ptrdiff_t>(rows_), cells.end(), to);
        cells.swap(into);
    };
    {
        Column::Cells<const char*> texts;
        for (Column& c : columns_)
            if (c.kind == K::Text)
                gather(c.text, texts);
    }
    Column::Cells<std::uint64_t> numbers, nulls;
    for (Column& c : columns_) {
        if (c.kind == K::Null) {
            std::vector<Value> any;
            any.reserve(c.any.capacity());
            // Whole values are moved, not copied, so a row named twice would come out emptied the
            // second time.
            for (const auto& [first, count] : runs)
                for (std::size_t r = first; r < first + count; ++r)
                    any.push_back(std::move(c.any[r]));
            std::move(c.any.begin() + static_cast<std::ptrdiff_t>(rows_), c.any.end(),
                      std::back_inserter(any));
            c.any.swap(any);
        } else if (c.kind != K::Text) {
            gather(c.num, numbers);
            // Starts with each bit set and clears those of the rows with a value, so the spare
            // cells at the end stay null without a step of their own.
            nulls.assign(c.nulls.size(), ~std::uint64_t{0});
            std::size_t to = 0;
            for (const auto& [first, count] : runs)
                for (std::size_t r = first; r < first + count; ++r, ++to)
                    if (!c.NullAt(r))
                        nulls[to >> 6] &= ~(std::uint64_t{1} << (to & 63));
            c.nulls.swap(nulls);
        }
    }
}

void RowStore::SetInt(std::size_t row, std::size_t column, std::int64_t v) {
    Column& c = columns_[column];
    // The three kinds share the integer cell: for Currency `v` is the raw count, for Bool 0 or 1.
    // On a Float column this goes through SetCell instead and turns the column generic.
    if (c.kind == K::Int || c.kind == K::Currency || c.kind == K::Bool) {
        c.num[row] = static_cast<std::uint64_t>(v);
        c.SetNull(row, false);
    } else {
        SetCell(row, column, Value(v));
    }
}

void RowStore::SetDouble(std::size_t row, std::size_t column, double v) {
    Column& c = columns_[column];
    // A DateTime keeps its double here. An Int column does not convert the number but turns
    // generic.
    if (c.kind == K::Float || c.kind == K::DateTime) {
        c.num[row] = Bits(v);
        c.SetNull(row, false);
    } else {
        SetCell(row, column, Value(v));
    }
}

// Defined here because a vector's size needs its element type complete, which Column is not in the
// header.
std::size_t RowStore::ColumnCount() const {
    return columns_.size();
}

// The answer can change to Null after a write of another kind, so a decoder that keeps it has to
// allow for that.
Value::Kind RowStore::Kind(std::size_t column) const {
    return columns_[column].kind;
}

bool RowStore::IsNull(std::size_t row, std::size_t column) const {
    const Column& c = columns_[column];
    if (c.kind == K::Text)
        return c.text[row] == nullptr;
    if (c.kind == K::Null)
        return c.any[row].IsNull();
    return c.NullAt(row);
}

Value RowStore::Get(std::size_t row, std::size_t column) const {
    const Column& c = columns_[column];
    switch (c.kind) {
    case K::Null:
        return c.any[row];
    case K::Text: {
        const char* p = c.text[row];
        if (!p)
            return Value();
        // The text is copied into the value, which therefore outlives the store; TextView avoids
        // the copy.
        const std::string_view s = Unpack(p);
        return Value(std::string(s));
    }
    default:
        break;
    }
    // Tested before the bits are read: setting a cell null leaves its old number in place.
    if (c.NullAt(row))
        return Value();
    const std::uint64_t v = c.num[row];
    switch (c.kind) {
    case K::Int:
        return Value(static_cast<std::int64_t>(v));
    case K::Bool:
        return Value(v != 0);
    case K::Float:
        return Value(Double(v));
    case K::Currency:
        return Value(core::Currency::FromRaw(static_cast<std::int64_t>(v)));
    case K::DateTime:
        return Value(core::DateTime(Double(v)));
    default:
        return Value();
    }
}

void RowStore::GetRow(std::size_t row, Row& out) const {
    out.resize(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i)
        out[i] = Get(row, i);
}

bool RowStore::TextView(std::size_t row, std::size_t column, std::string_view& out) const {
    const Column& c = columns_[column];
    // A text held in a generic column also gives false, so a caller needs Get as the fallback.
    if (c.kind != K::Text || !c.text[row])
        return false;
    // The view points at the stored bytes. Adding rows does not disturb it; Clear, Reset and the
    // end of the store do.
    out = Unpack(c.text[row]);
    return true;
}

int RowStore::Compare(std::size_t a, std::size_t b, std::size_t column,
                      bool caseInsensitive) const {
    const Column& c = columns_[column];
    if (c.kind == K::Text) {
        const char* x = c.text[a];
        const char* y = c.text[b];
        if (!x || !y)
            return x ? 1 : (y ? -1 : 0); // null first
        // Compared where they lie, so sorting a text column builds no strings.
        return CompareTexts(Unpack(x), Unpack(y), caseInsensitive);
    }
    if (c.kind == K::Null)
        return Value::Compare(c.any[a], c.any[b], caseInsensitive);
    return Value::Compare(Get(a, column), Get(b, column), caseInsensitive);
}

int RowStore::CompareTo(std::size_t row, std::size_t column, const Value& v,
                        bool caseInsensitive) const {
    const Column& c = columns_[column];
    // A null cell, or a value that is not text, goes on to the general comparison below, which
    // orders nulls and mixed kinds.
    if (c.kind == K::Text && c.text[row] && v.kind() == K::Text)
        return CompareTexts(Unpack(c.text[row]), std::get<std::string>(v.variant()),
                            caseInsensitive);
    if (c.kind == K::Null)
        return Value::Compare(c.any[row], v, caseInsensitive);
    return Value::Compare(Get(row, column), v, caseInsensitive);
}

} // namespace data
