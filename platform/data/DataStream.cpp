// Writer and checked reader of the binary dataset stream. Layout (little-endian):
//   "PLDS", version byte, flags byte (1 = body compressed; then u64 body size follows),
//   body: varint field count, fields (name, type code, size, flags), varint index count,
//   indexes (name, fields, flags), varint row count, rows (null bitmap, non-null values).
#include "platform/data/DataStream.h"
#include "platform/data/DataStreamPosition.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <ostream>

#include "platform/core/Error.h"
#include "platform/core/MemoryBudget.h"
#include "platform/core/Text.h"
#include "platform/data/CallMemory.h"
#include "platform/data/MemTable.h"

namespace data {

namespace {

constexpr std::uint8_t kMagic[4] = {'P', 'L', 'D', 'S'};
constexpr std::uint8_t kVersion = 1;
constexpr std::uint8_t kFlagCompressed = 1;
constexpr std::size_t kHeaderSize = 6;
constexpr std::uint64_t kMaxFields = 65535;
// zlib cannot expand more than about 1032:1; a larger claimed size is a forged header.
constexpr std::uint64_t kMaxInflateRatio = 1100;

thread_local StreamLimits limits;

std::string Megabytes(std::uint64_t bytes) {
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

void CheckRawSize(std::uint64_t rawSize) {
    if (limits.MaxRawBytes > 0 && rawSize > limits.MaxRawBytes)
        throw core::Error("Потокът с данни е " + Megabytes(rawSize) + " и надвишава разрешените " +
                          Megabytes(limits.MaxRawBytes));
}

// Stable type codes of the format (independent of the enum's order).
struct TypeCode {
    FieldType type;
    std::uint8_t code;
};
constexpr TypeCode kTypeCodes[] = {
    {FieldType::Unknown, 0},   {FieldType::String, 1},   {FieldType::Memo, 2},
    {FieldType::Blob, 3},      {FieldType::Graphic, 4},  {FieldType::SmallInt, 5},
    {FieldType::Integer, 6},   {FieldType::Word, 7},     {FieldType::LargeInt, 8},
    {FieldType::AutoInc, 9},   {FieldType::Boolean, 10}, {FieldType::Float, 11},
    {FieldType::Currency, 12}, {FieldType::Date, 13},    {FieldType::Time, 14},
    {FieldType::DateTime, 15},
};

std::uint8_t CodeOf(FieldType t) {
    for (const auto& c : kTypeCodes)
        if (c.type == t)
            return c.code;
    return 0;
}

// How a field's values are stored.
enum class Storage : std::uint8_t { Text, Bytes, Int, Bool, Float, Currency, Date, Tagged };

Storage StorageOf(FieldType t) {
    switch (t) {
    case FieldType::String:
    case FieldType::Memo:
        return Storage::Text;
    case FieldType::Blob:
    case FieldType::Graphic:
        return Storage::Bytes;
    case FieldType::SmallInt:
    case FieldType::Integer:
    case FieldType::Word:
    case FieldType::LargeInt:
    case FieldType::AutoInc:
        return Storage::Int;
    case FieldType::Boolean:
        return Storage::Bool;
    case FieldType::Float:
        return Storage::Float;
    case FieldType::Currency:
        return Storage::Currency;
    case FieldType::Date:
    case FieldType::Time:
    case FieldType::DateTime:
        return Storage::Date;
    case FieldType::Unknown:
        break;
    }
    return Storage::Tagged;
}

Value::Kind KindOf(Storage s) {
    switch (s) {
    case Storage::Text:
        return Value::Kind::Text;
    case Storage::Bytes:
        return Value::Kind::Bytes;
    case Storage::Int:
        return Value::Kind::Int;
    case Storage::Bool:
        return Value::Kind::Bool;
    case Storage::Float:
        return Value::Kind::Float;
    case Storage::Currency:
        return Value::Kind::Currency;
    case Storage::Date:
        return Value::Kind::DateTime;
    case Storage::Tagged:
        break;
    }
    return Value::Kind::Null;
}

// ---- writing -------------------------------------------------------------------------------

// Bytes go through a small staging buffer into out, so that a value costs a few stores rather
// than a vector insert; Finish (or the destructor) hands the rest over. With a zlib stream the
// staged bytes are packed as they go, so a packed body is never held unpacked.
class Writer {
public:
    explicit Writer(Bytes& out, z_stream* z = nullptr) : out_(out), z_(z) {}
    ~Writer() {
        try {
            Flush();
        } catch (...) { // only while an exception leaves the writer: the output is dropped
        }
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Flush() {
        Put(buf_, n_, Z_NO_FLUSH);
        n_ = 0;
    }
    // Ends the packed stream.
    void Finish() {
        Flush();
        if (z_)
            Put(nullptr, 0, Z_FINISH);
    }
    bool Packing() const { return z_ != nullptr; }
    // Bytes written so far, staged ones included, before packing.
    std::size_t Size() const { return (z_ ? raw_ : out_.size()) + n_; }

    void U8(std::uint8_t v) {
        Room(1);
        buf_[n_++] = v;
    }
    void VarU(std::uint64_t v) {
        Room(10);
        while (v >= 0x80) {
            buf_[n_++] = static_cast<std::uint8_t>(v | 0x80);
            v >>= 7;
        }
        buf_[n_++] = static_cast<std::uint8_t>(v);
    }
    void VarS(std::int64_t v) {
        VarU((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
    }
    void U64(std::uint64_t v) {
        Room(8);
        for (int i = 0; i < 8; ++i)
            buf_[n_++] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    void F64(double d) {
        std::uint64_t v;
        std::memcpy(&v, &d, 8);
        U64(v);
    }
    void Raw(const std::uint8_t* b, std::size_t n) {
        if (n == 0)
            return;
        if (n > sizeof buf_ / 4) {
            Flush();
            Put(b, n, Z_NO_FLUSH);
            return;
        }
        Room(n);
        std::memcpy(buf_ + n_, b, n);
        n_ += n;
    }
    void Str(const void* p, std::size_t n) {
        VarU(n);
        Raw(static_cast<const std::uint8_t*>(p), n);
    }
    void Str(const std::string& s) { Str(s.data(), s.size()); }

    void Value1(Storage s, const Value& v) {
        switch (s) {
        case Storage::Text: {
            const auto& t = std::get<std::string>(v.variant());
            Str(t.data(), t.size());
            break;
        }
        case Storage::Bytes: {
            const auto& b = std::get<Bytes>(v.variant());
            Str(b.data(), b.size());
            break;
        }
        case Storage::Int:
            VarS(std::get<std::int64_t>(v.variant()));
            break;
        case Storage::Bool:
            U8(std::get<bool>(v.variant()) ? 1 : 0);
            break;
        case Storage::Float:
            F64(std::get<double>(v.variant()));
            break;
        case Storage::Currency:
            VarS(std::get<core::Currency>(v.variant()).Raw());
            break;
        case Storage::Date:
            F64(std::get<core::DateTime>(v.variant()).value);
            break;
        case Storage::Tagged:
            Tagged(v);
            break;
        }
    }

    void Tagged(const Value& v) {
        U8(static_cast<std::uint8_t>(v.kind()));
        switch (v.kind()) {
        case Value::Kind::Null:
            break;
        case Value::Kind::Bool:
            Value1(Storage::Bool, v);
            break;
        case Value::Kind::Int:
            Value1(Storage::Int, v);
            break;
        case Value::Kind::Float:
            Value1(Storage::Float, v);
            break;
        case Value::Kind::Currency:
            Value1(Storage::Currency, v);
            break;
        case Value::Kind::DateTime:
            Value1(Storage::Date, v);
            break;
        case Value::Kind::Text:
            Value1(Storage::Text, v);
            break;
        case Value::Kind::Bytes:
            Value1(Storage::Bytes, v);
            break;
        }
    }

private:
    void Room(std::size_t n) {
        if (n_ + n > sizeof buf_)
            Flush();
    }

    void Put(const std::uint8_t* b, std::size_t n, int flush) {
        // A reply's stream stops at the call's send limit as it is written.
        CheckResultStream(out_.size() + (z_ ? 0 : n));
        if (!z_) {
            Grow(n);
            out_.insert(out_.end(), b, b + n);
            return;
        }
        raw_ += n;
        z_->next_in = const_cast<Bytef*>(b);
        z_->avail_in = static_cast<uInt>(n);
        // deflate writes into a buffer of its own, appended to out: a resize of out would clear
        // the room it reserves on every call
        int rc = Z_OK;
        do {
            z_->next_out = zbuf_;
            z_->avail_out = static_cast<uInt>(sizeof zbuf_);
            rc = deflate(z_, flush);
            if (rc == Z_STREAM_ERROR)
                throw core::Error("Грешка при компресиране на данните");
            Grow(sizeof zbuf_ - z_->avail_out);
            out_.insert(out_.end(), zbuf_, zbuf_ + (sizeof zbuf_ - z_->avail_out));
        } while (z_->avail_in > 0 || z_->avail_out == 0 ||
                 (flush == Z_FINISH && rc != Z_STREAM_END));
    }

    // Room for n more bytes, the out buffer doubling when it is full: charged to the call
    // before it grows.
    void Grow(std::size_t n) {
        if (out_.size() + n > out_.capacity())
            ReserveResultBuffer(out_, std::max(out_.size() + n, 2 * out_.capacity()));
    }

    Bytes& out_;
    z_stream* z_;
    std::size_t raw_ = 0;
    std::uint8_t buf_[16384];
    std::size_t n_ = 0;
    std::uint8_t zbuf_[65536];
};

// The field and index definitions, then the row count.
void WriteStructure(Writer& w, const std::vector<FieldDef>& defs, const std::vector<IndexDef>& idx,
                    std::uint64_t rows) {
    if (defs.size() > kMaxFields)
        throw core::Error("Наборът от данни има твърде много полета");
    w.VarU(defs.size());
    for (const FieldDef& f : defs) {
        w.Str(f.Name);
        w.U8(CodeOf(f.Type));
        w.VarS(f.Size);
        w.U8(f.Required ? 1 : 0);
    }
    w.VarU(idx.size());
    for (const IndexDef& i : idx) {
        w.Str(i.Name);
        w.Str(i.Fields);
        w.U8(static_cast<std::uint8_t>((i.Primary ? 1 : 0) | (i.Unique ? 2 : 0) |
                                       (i.CaseInsensitive ? 4 : 0) | (i.Descending ? 8 : 0)));
    }
    w.VarU(defs.empty() ? 0 : rows);
}

// One row: the null bitmap, then each non-null value as its field's type (converted when it
// is held as another kind).
class RowEncoder {
public:
    explicit RowEncoder(const std::vector<FieldDef>& defs)
        : defs_(defs), values_(defs.size()), converted_(defs.size()),
          bitmap_((defs.size() + 7) / 8) {
        for (const FieldDef& f : defs) {
            storage_.push_back(StorageOf(f.Type));
            kinds_.push_back(KindOf(storage_.back()));
        }
    }

    void Write(Writer& w, const DataSet::Row& row) {
        const std::size_t n = defs_.size();
        std::fill(bitmap_.begin(), bitmap_.end(), 0);
        for (std::size_t i = 0; i < n; ++i) {
            const Value* v = i < row.size() ? &row[i] : nullptr;
            if (v && !v->IsNull() && storage_[i] != Storage::Tagged && v->kind() != kinds_[i]) {
                converted_[i] = ConvertToFieldType(defs_[i].Type, *v);
                v = &converted_[i];
            }
            if (!v || v->IsNull()) {
                bitmap_[i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
                v = nullptr;
            }
            values_[i] = v;
        }
        w.Raw(bitmap_.data(), bitmap_.size());
        for (std::size_t i = 0; i < n; ++i)
            if (values_[i])
                w.Value1(storage_[i], *values_[i]);
    }

private:
    const std::vector<FieldDef>& defs_;
    std::vector<Storage> storage_;
    std::vector<Value::Kind> kinds_;
    std::vector<const Value*> values_;
    std::vector<Value> converted_;
    std::vector<std::uint8_t> bitmap_;
};

// Returns the body's size before packing.
std::size_t WriteBody(const DataSet& ds, Bytes& out, z_stream* z = nullptr) {
    Writer w(out, z);
    const auto& defs = ds.FieldDefs();
    WriteStructure(w, defs, ds.IndexDefs(), static_cast<std::uint64_t>(ds.StoredRowCount()));
    const std::size_t n = defs.size();
    if (n == 0) {
        w.Finish();
        return w.Size();
    }
    // The buffer is sized from the rows written so far: after 64 rows and again at each
    // sixteenfold count the size is projected to the end at their average size; when the
    // projection passes the room there is, the room becomes the projection and a quarter (later
    // rows are often a little longer: larger numbers), so that it is rarely moved again. When
    // it fills all the same it grows by the projection or an eighth, whichever is more. Room
    // not written to is address space only.
    const std::size_t rows = static_cast<std::size_t>(ds.StoredRowCount());
    const std::size_t rowsStart = w.Size();
    std::size_t written = 0, nextLook = 64;
    const auto projected = [&](double margin) {
        const double perRow =
            static_cast<double>(w.Size() - rowsStart) / static_cast<double>(written);
        return w.Size() +
               static_cast<std::size_t>(perRow * static_cast<double>(rows - written) * margin) + 64;
    };
    // A packed body is projected the same way from the packed bytes per raw byte so far; zlib
    // holds back up to a window of input, so its first look waits for more rows.
    const std::size_t packedStart = out.size();
    const auto projectedPacked = [&](double margin) {
        const double ratio = static_cast<double>(out.size() - packedStart) /
                             static_cast<double>(w.Size() - rowsStart);
        return packedStart +
               static_cast<std::size_t>(static_cast<double>(projected(1.0) - rowsStart) * ratio *
                                        margin) +
               65536;
    };
    if (w.Packing())
        nextLook = 16384;
    RowEncoder encoder(defs);
    ds.ForEachStoredRow([&](const DataSet::Row& row) {
        if (w.Packing()) {
            if (written == nextLook && written < rows) {
                nextLook *= 16;
                if (out.size() > packedStart && projectedPacked(1.0) > out.capacity())
                    ReserveResultBuffer(out, projectedPacked(1.25));
            } else if (written > nextLook / 16 && out.size() > packedStart &&
                       out.capacity() - out.size() < 2 * 65536) {
                ReserveResultBuffer(out,
                                    std::max(projectedPacked(1.06), out.size() + out.size() / 8));
            }
        } else if (written == nextLook && written < rows) {
            nextLook *= 16;
            if (projected(1.0) > out.capacity())
                ReserveResultBuffer(out, projected(1.25));
        } else if (written > 0 && out.capacity() - out.size() < 64 * n + 32768) {
            ReserveResultBuffer(out, std::max(projected(1.06), out.size() + out.size() / 8));
        }
        encoder.Write(w, row);
        ++written;
    });
    w.Finish();
    return w.Size();
}

// ---- reading -------------------------------------------------------------------------------

thread_local std::uint64_t tReadPosition = 0;

[[noreturn]] void Bad(const std::string& what) {
    throw core::Error("Невалиден поток с данни: " + what);
}

class Reader {
public:
    Reader(const std::uint8_t* p, std::size_t n) : p_(p), n_(n) {}

    std::size_t Left() const { return n_ - i_; }
    std::uint8_t U8() {
        Need(1);
        return p_[i_++];
    }
    std::uint64_t VarU() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::uint8_t b = U8();
            if (shift == 63 && b > 1)
                Bad("невалидно число");
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80))
                return v;
        }
        Bad("невалидно число");
    }
    std::int64_t VarS() {
        const std::uint64_t u = VarU();
        return static_cast<std::int64_t>((u >> 1) ^ (~(u & 1) + 1));
    }
    std::uint64_t U64() {
        Need(8);
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= static_cast<std::uint64_t>(p_[i_ + i]) << (8 * i);
        i_ += 8;
        return v;
    }
    double F64() {
        const std::uint64_t v = U64();
        double d;
        std::memcpy(&d, &v, 8);
        return d;
    }
    std::pair<const std::uint8_t*, std::size_t> Span() {
        const std::uint64_t len = VarU();
        if (len > Left())
            Bad("текстът излиза извън потока");
        const std::uint8_t* s = p_ + i_;
        i_ += static_cast<std::size_t>(len);
        return {s, static_cast<std::size_t>(len)};
    }
    std::string Str() {
        auto [s, n] = Span();
        return std::string(reinterpret_cast<const char*>(s), n);
    }
    const std::uint8_t* Take(std::size_t n) {
        Need(n);
        const std::uint8_t* s = p_ + i_;
        i_ += n;
        return s;
    }

    // A value, its text or bytes charged to the call.
    Value ReadCharged(Storage s) {
        Value v = Read(s);
        if (const std::uint64_t heap = ValueHeapBytes(v))
            ChargeDecoded(heap);
        return v;
    }

    Value Read(Storage s) {
        switch (s) {
        case Storage::Text:
            return Value(Str());
        case Storage::Bytes: {
            auto [b, n] = Span();
            return Value(Bytes(b, b + n));
        }
        case Storage::Int:
            return Value(VarS());
        case Storage::Bool: {
            const std::uint8_t b = U8();
            if (b > 1)
                Bad("невалидна логическа стойност");
            return Value(b == 1);
        }
        case Storage::Float:
            return Value(F64());
        case Storage::Currency:
            return Value(core::Currency::FromRaw(VarS()));
        case Storage::Date:
            return Value(core::DateTime(F64()));
        case Storage::Tagged:
            return ReadTagged();
        }
        Bad("невалиден вид стойност");
    }

    Value ReadTagged() {
        switch (static_cast<Value::Kind>(U8())) {
        case Value::Kind::Null:
            return Value();
        case Value::Kind::Bool:
            return Read(Storage::Bool);
        case Value::Kind::Int:
            return Read(Storage::Int);
        case Value::Kind::Float:
            return Read(Storage::Float);
        case Value::Kind::Currency:
            return Read(Storage::Currency);
        case Value::Kind::DateTime:
            return Read(Storage::Date);
        case Value::Kind::Text:
            return Read(Storage::Text);
        case Value::Kind::Bytes:
            return Read(Storage::Bytes);
        }
        Bad("невалиден вид стойност");
    }

private:
    void Need(std::size_t n) const {
        if (n > Left())
            Bad("потокът е съкратен");
    }
    const std::uint8_t* p_;
    std::size_t n_;
    std::size_t i_ = 0;
};

// The structure in front of the rows, checked, and the row count.
struct Structure {
    std::vector<FieldDef> fields;
    std::vector<IndexDef> indexes;
    std::vector<Storage> storage;
    std::uint64_t rows = 0;
};

Structure ReadStructure(Reader& r) {
    tReadPosition = 0;
    Structure pk;
    std::vector<Storage>& storage = pk.storage;
    const std::uint64_t nf = r.VarU();
    // A field takes at least four bytes (name length, type, size, flags).
    if (nf > kMaxFields || nf > r.Left() / 4)
        Bad("невалиден брой полета");
    pk.fields.reserve(static_cast<std::size_t>(nf));
    for (std::uint64_t i = 0; i < nf; ++i) {
        FieldDef f;
        f.Name = r.Str();
        if (f.Name.empty())
            Bad("поле без име");
        const std::uint8_t code = r.U8();
        bool known = false;
        for (const auto& c : kTypeCodes)
            if (c.code == code) {
                f.Type = c.type;
                known = true;
            }
        if (!known)
            Bad("непознат вид на полето '" + f.Name + "'");
        const std::int64_t sz = r.VarS();
        if (sz < INT32_MIN || sz > INT32_MAX)
            Bad("невалиден размер на полето '" + f.Name + "'");
        f.Size = static_cast<int>(sz);
        const std::uint8_t flags = r.U8();
        if (flags > 1)
            Bad("невалидни признаци на полето '" + f.Name + "'");
        f.Required = flags == 1;
        storage.push_back(StorageOf(f.Type));
        pk.fields.push_back(std::move(f));
    }
    const std::uint64_t ni = r.VarU();
    if (ni > r.Left() / 3)
        Bad("невалиден брой индекси");
    for (std::uint64_t i = 0; i < ni; ++i) {
        IndexDef x;
        x.Name = r.Str();
        x.Fields = r.Str();
        const std::uint8_t flags = r.U8();
        if (flags > 15)
            Bad("невалидни признаци на индекса '" + x.Name + "'");
        x.Primary = flags & 1;
        x.Unique = flags & 2;
        x.CaseInsensitive = flags & 4;
        x.Descending = flags & 8;
        bool any = false;
        for (const std::string& item : core::Split(x.Fields, ';')) {
            const std::string name = core::Trim(item);
            if (name.empty())
                continue;
            bool found = false;
            for (const FieldDef& f : pk.fields)
                found = found || core::SameText(f.Name, name);
            if (!found)
                Bad("индексът '" + x.Name + "' сочи непознато поле '" + name + "'");
            any = true;
        }
        if (!any)
            Bad("индексът '" + x.Name + "' няма полета");
        pk.indexes.push_back(std::move(x));
    }
    tReadPosition = 1;
    const std::uint64_t nr = r.VarU();
    const std::size_t nfields = pk.fields.size();
    const std::size_t bitmapBytes = (nfields + 7) / 8;
    if (nfields == 0 ? nr != 0 : nr > r.Left() / bitmapBytes)
        Bad("невалиден брой редове");
    if (limits.MaxRows > 0 && nr > limits.MaxRows)
        throw core::Error("Потокът с данни има " + std::to_string(nr) + " реда, а разрешените са " +
                          std::to_string(limits.MaxRows));
    if (limits.MaxCells > 0 && nr * nfields > limits.MaxCells)
        throw core::Error("Потокът с данни има " + std::to_string(nr * nfields) +
                          " стойности, а разрешените са " + std::to_string(limits.MaxCells));
    pk.rows = nr;
    return pk;
}

// A row's null bitmap, checked.
const std::uint8_t* ReadBitmap(Reader& r, std::size_t nfields, std::uint64_t k) {
    const std::size_t bitmapBytes = (nfields + 7) / 8;
    tReadPosition = k + 1;
    const std::uint8_t* bitmap = r.Take(bitmapBytes);
    if (nfields % 8 && (bitmap[bitmapBytes - 1] >> (nfields % 8)))
        Bad("невалидна карта на празните стойности");
    return bitmap;
}

void EndOfRows(const Reader& r, std::uint64_t nr) {
    tReadPosition = nr + 1;
    if (r.Left() != 0)
        Bad("излишни байтове след данните");
}

DataSetPacket ReadBody(const std::uint8_t* data, std::size_t size) {
    Reader r(data, size);
    Structure st = ReadStructure(r);
    DataSetPacket pk;
    pk.Fields = std::move(st.fields);
    pk.Indexes = std::move(st.indexes);
    const std::uint64_t nr = st.rows;
    const std::size_t nfields = pk.Fields.size();
    // Every row and value is charged to the call before it is made: a small packed stream of
    // many empty rows stops at the call's budget, not at the memory its rows would take.
    ChargeDecoded(nr * sizeof(DataSet::Row));
    pk.Rows.reserve(static_cast<std::size_t>(nr));
    const std::uint64_t rowBytes = RowBytes(nfields);
    for (std::uint64_t k = 0; k < nr; ++k) {
        const std::uint8_t* bitmap = ReadBitmap(r, nfields, k);
        ChargeDecoded(rowBytes);
        DataSet::Row row(nfields);
        for (std::size_t i = 0; i < nfields; ++i) {
            if (bitmap[i / 8] & (1u << (i % 8)))
                continue;
            row[i] = r.ReadCharged(st.storage[i]);
        }
        pk.Rows.push_back(std::move(row));
    }
    EndOfRows(r, nr);
    return pk;
}

// The rows straight into column storage: a text is copied once, from the stream into the
// arena. Each row's cells and each text are charged to the call before they are kept.
void ReadRowsColumns(Reader& r, const Structure& st, RowStore& rows) {
    const std::uint64_t nr = st.rows;
    const std::size_t nfields = st.fields.size();
    const std::uint64_t rowBytes = nfields * 8 + (nfields + 7) / 8;
    ChargeDecoded(nr * rowBytes);
    rows.ReserveMore(static_cast<std::size_t>(nr));
    // The texts are no longer than what is left of the stream, which is here already.
    bool texts = false;
    for (std::size_t i = 0; i < nfields; ++i)
        texts = texts || st.storage[i] == Storage::Text;
    if (texts && nr > 0)
        rows.ReserveText(r.Left());
    // The rows' cells made at once, null until they are read.
    const std::size_t first = rows.AddRows(static_cast<std::size_t>(nr));
    for (std::uint64_t k = 0; k < nr; ++k) {
        const std::uint8_t* bitmap = ReadBitmap(r, nfields, k);
        const std::size_t row = first + static_cast<std::size_t>(k);
        for (std::size_t i = 0; i < nfields; ++i) {
            if (bitmap[i / 8] & (1u << (i % 8)))
                continue;
            switch (st.storage[i]) {
            case Storage::Text: {
                auto [p, n] = r.Span();
                ChargeDecoded(n + 2);
                rows.SetText(row, i, reinterpret_cast<const char*>(p), n);
                break;
            }
            case Storage::Int:
            case Storage::Currency:
                rows.SetInt(row, i, r.VarS());
                break;
            case Storage::Float:
            case Storage::Date:
                rows.SetDouble(row, i, r.F64());
                break;
            default:
                rows.SetCell(row, i, r.ReadCharged(st.storage[i]));
                break;
            }
        }
    }
    EndOfRows(r, nr);
}

DataSetColumns ReadBodyColumns(const std::uint8_t* data, std::size_t size) {
    Reader r(data, size);
    Structure st = ReadStructure(r);
    DataSetColumns out;
    out.Rows.Reset(st.fields);
    ReadRowsColumns(r, st, out.Rows);
    out.Fields = std::move(st.fields);
    out.Indexes = std::move(st.indexes);
    return out;
}

// The next part's rows after those of into; its fields must be into's.
void AppendBodyColumns(DataSetColumns& into, const std::uint8_t* data, std::size_t size) {
    Reader r(data, size);
    const Structure st = ReadStructure(r);
    bool same = st.fields.size() == into.Fields.size();
    for (std::size_t i = 0; same && i < st.fields.size(); ++i)
        same = st.fields[i].Name == into.Fields[i].Name && st.fields[i].Type == into.Fields[i].Type;
    if (!same)
        Bad("частите на резултата са с различни полета");
    const std::uint64_t total = into.Rows.Size() + st.rows;
    if (limits.MaxRows > 0 && total > limits.MaxRows)
        throw core::Error("Потокът с данни има " + std::to_string(total) +
                          " реда, а разрешените са " + std::to_string(limits.MaxRows));
    if (limits.MaxCells > 0 && total * st.fields.size() > limits.MaxCells)
        throw core::Error("Потокът с данни има " + std::to_string(total * st.fields.size()) +
                          " стойности, а разрешените са " + std::to_string(limits.MaxCells));
    ReadRowsColumns(r, st, into.Rows);
    for (std::size_t i = 0; i < st.fields.size(); ++i)
        into.Fields[i].Size = std::max(into.Fields[i].Size, st.fields[i].Size);
}

// The unpacked body grows as zlib fills it, each step charged to the call first, so that a
// forged size costs no more than the data that really unpacks.
Bytes Inflate(const std::uint8_t* data, std::size_t size, std::uint64_t rawSize) {
    constexpr std::size_t kFirstStep = 1 << 20;
    CheckRawSize(rawSize);
    if (rawSize > static_cast<std::uint64_t>(size) * kMaxInflateRatio + 64)
        Bad("невалиден размер на компресираните данни");
    if (size > UINT32_MAX || rawSize > UINT32_MAX)
        Bad("компресираните данни са твърде големи");
    const auto raw = static_cast<std::size_t>(rawSize);
    // One byte of room past the declared size shows a body that unpacks longer.
    const std::size_t room = raw + 1;
    Bytes out;
    out.reserve(room); // address space only until written
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK)
        throw core::Error("Грешка при разкомпресиране на данните");
    struct End {
        z_stream& z;
        ~End() { inflateEnd(&z); }
    } end{zs};
    zs.next_in = const_cast<Bytef*>(data);
    zs.avail_in = static_cast<uInt>(size);
    std::size_t have = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (have == out.size()) {
            const std::size_t step = std::min(room - have, std::max(have, kFirstStep));
            if (step == 0)
                Bad("повредени компресирани данни"); // more than the declared size
            ChargeDecoded(step);
            out.resize(have + step);
        }
        zs.next_out = out.data() + have;
        zs.avail_out = static_cast<uInt>(out.size() - have);
        rc = inflate(&zs, Z_NO_FLUSH);
        have = out.size() - zs.avail_out;
        if (rc != Z_OK && rc != Z_STREAM_END)
            Bad("повредени компресирани данни");
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out > 0)
            Bad("повредени компресирани данни"); // ends before its end mark
    }
    if (have != raw || zs.avail_in != 0)
        Bad("повредени компресирани данни");
    out.resize(raw);
    return out;
}

} // namespace

StreamLimitScope::StreamLimitScope(StreamLimits l) : previous_(limits) {
    limits = l;
}

StreamLimitScope::~StreamLimitScope() {
    limits = previous_;
}

OutsideCallScope::OutsideCallScope()
    : share_(std::make_unique<core::MemoryShareScope>(nullptr)),
      memory_(std::make_unique<CallMemoryScope>(CallMemoryLimits{})),
      streams_(std::make_unique<StreamLimitScope>(StreamLimits{})) {}

OutsideCallScope::~OutsideCallScope() = default;

Bytes SaveDataSetToBytes(const DataSet& ds, bool compress) {
    Bytes out;
    out.reserve(4096);
    out.insert(out.end(), kMagic, kMagic + 4);
    out.push_back(kVersion);
    out.push_back(compress ? kFlagCompressed : 0);
    if (!compress) {
        WriteBody(ds, out);
        return out;
    }
    // The raw size goes before the packed body; it is known once the body is written.
    const std::size_t sizeAt = out.size();
    out.resize(out.size() + 8);
    z_stream zs{};
    if (deflateInit(&zs, Z_BEST_SPEED) != Z_OK)
        throw core::Error("Грешка при компресиране на данните");
    struct End {
        z_stream& z;
        ~End() { deflateEnd(&z); }
    } end{zs};
    const std::uint64_t raw = WriteBody(ds, out, &zs);
    for (int i = 0; i < 8; ++i)
        out[sizeAt + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(raw >> (8 * i));
    if (out.capacity() > out.size() + out.size() / 4)
        out.shrink_to_fit();
    return out;
}

struct DataSetStreamWriter::Impl {
    explicit Impl(std::vector<FieldDef> f) : fields(std::move(f)), encoder(fields) {}
    std::vector<FieldDef> fields;
    RowEncoder encoder;
    Bytes body;
    std::unique_ptr<Writer> w = std::make_unique<Writer>(body);
    std::uint64_t rows = 0;
};

DataSetStreamWriter::DataSetStreamWriter(std::vector<FieldDef> fields)
    : d_(std::make_unique<Impl>(std::move(fields))) {
    if (d_->fields.size() > kMaxFields)
        throw core::Error("Наборът от данни има твърде много полета");
}

DataSetStreamWriter::~DataSetStreamWriter() = default;

std::vector<FieldDef>& DataSetStreamWriter::Fields() {
    return d_->fields;
}

void DataSetStreamWriter::Reserve(std::size_t bytes) {
    ReserveResultBuffer(d_->body, bytes);
}

std::size_t DataSetStreamWriter::Size() const {
    return d_->w->Size();
}

void DataSetStreamWriter::AddRow(const DataSet::Row& row) {
    if (d_->fields.empty())
        return;
    // The body grows by half as it fills, so that a large result is seldom moved.
    if (d_->body.capacity() - d_->body.size() < 32768)
        ReserveResultBuffer(d_->body,
                            d_->body.size() + std::max<std::size_t>(d_->body.size() / 2, 65536));
    d_->encoder.Write(*d_->w, row);
    ++d_->rows;
}

Bytes DataSetStreamWriter::Finish(const std::vector<IndexDef>& indexes) {
    d_->w->Finish();
    Bytes out;
    {
        Writer head(out);
        const std::uint8_t start[kHeaderSize] = {kMagic[0], kMagic[1], kMagic[2],
                                                 kMagic[3], kVersion,  0};
        head.Raw(start, sizeof start);
        WriteStructure(head, d_->fields, indexes, d_->rows);
        head.Finish();
    }
    // The structure goes in front of the body already written: one move of the body's bytes.
    CheckResultStream(out.size() + d_->body.size());
    ReserveResultBuffer(d_->body, d_->body.size() + out.size()); // charged before it could move
    d_->body.insert(d_->body.begin(), out.begin(), out.end());
    d_->rows = 0;
    return std::move(d_->body);
}

void SaveDataSetToStream(const DataSet& ds, std::ostream& out, bool compress) {
    const Bytes b = SaveDataSetToBytes(ds, compress);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    if (!out)
        throw core::Error("Грешка при запис на данните");
}

std::uint64_t LastStreamReadPosition() {
    return tReadPosition;
}

namespace {

// Checks the header and reads the body, unpacked first when it is packed.
template <typename Body> auto DecodeWith(const std::uint8_t* data, std::size_t size, Body body) {
    tReadPosition = 0;
    if (size < kHeaderSize || (data == nullptr))
        Bad("потокът е съкратен");
    if (std::memcmp(data, kMagic, 4) != 0)
        Bad("това не е поток с набор от данни");
    if (data[4] != kVersion)
        Bad("непозната версия " + std::to_string(data[4]));
    const std::uint8_t flags = data[5];
    if (flags & ~kFlagCompressed)
        Bad("непознати признаци");
    if (!(flags & kFlagCompressed)) {
        CheckRawSize(size);
        return body(data + kHeaderSize, size - kHeaderSize);
    }
    Reader r(data + kHeaderSize, size - kHeaderSize);
    const std::uint64_t rawSize = r.U64();
    const std::size_t at = kHeaderSize + 8;
    const Bytes unpacked = Inflate(data + at, size - at, rawSize);
    return body(unpacked.data(), unpacked.size());
}

} // namespace

DataSetPacket DecodeDataSet(const std::uint8_t* data, std::size_t size) {
    return DecodeWith(data, size, ReadBody);
}

DataSetColumns DecodeDataSetColumns(const std::uint8_t* data, std::size_t size) {
    return DecodeWith(data, size, ReadBodyColumns);
}

void AppendDataSetColumns(DataSetColumns& into, const std::uint8_t* data, std::size_t size) {
    DecodeWith(data, size, [&into](const std::uint8_t* body, std::size_t n) {
        AppendBodyColumns(into, body, n);
    });
}

void LoadDataSetFromBytes(const std::uint8_t* data, std::size_t size, DataSet& target) {
    if (auto* mem = dynamic_cast<MemTable*>(&target)) {
        // Straight into column storage: no value object per cell on the way.
        DataSetColumns pk = DecodeDataSetColumns(data, size);
        target.Close();
        target.SetIndexFieldNames("");
        mem->ReplaceContents(std::move(pk.Fields), std::move(pk.Indexes), std::move(pk.Rows));
        return;
    }
    DataSetPacket pk = DecodeDataSet(data, size);
    target.Close();
    target.SetIndexFieldNames("");
    target.FieldDefs() = std::move(pk.Fields);
    target.IndexDefs() = std::move(pk.Indexes);
    target.Open();
    target.DisableControls();
    try {
        for (const DataSet::Row& row : pk.Rows)
            target.AppendRecord(row);
    } catch (...) {
        target.EnableControls();
        throw;
    }
    target.EnableControls();
    target.First();
}

} // namespace data
