// Datasets: rows kept by column in insertion order, sorted id lists for the current order and
// the unique indexes (kept by binary insertion), a lazily built view for ranges and filters, the
// cursor and the edit buffer.
#include "platform/data/DataSet.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>

#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/RowStore.h"

namespace data {

using Id = std::int64_t;

namespace {

// One ordering of the rows: the insertion order, a unique index kept up to date, or the
// current order chosen by index name or field names.
struct Order {
    bool natural = true;
    std::string name; // index name; empty for field lists
    std::vector<int> fields;
    bool caseInsensitive = false;
    bool descending = false;
    bool unique = false;
    std::vector<Id> ids;
};

struct OrderChoice {
    bool byName = false;
    std::string text; // index name or "F1;F2"
};

// Rows handed out by reference (RowAt) are kept in two generations: a reference stays valid
// while the dataset does not change and at least this many other rows are asked for.
constexpr std::size_t kHeldRows = 4096;

} // namespace

struct DataSet::Impl {
    explicit Impl(DataSet* s) : self(s) {}
    DataSet* self;

    std::vector<FieldDef> defs;
    std::vector<IndexDef> indexDefs;
    std::vector<std::unique_ptr<Field>> fields; // grows only, so Field& stays valid

    bool active = false;
    bool opening = false;
    DataSetState state = DataSetState::Inactive;

    // Rows by id; deleted rows stay as empty tombstones so ids (bookmarks) are never reused.
    RowStore rows;
    std::vector<std::uint8_t> alive;
    std::unordered_map<Id, Row> held, heldBefore; // rows handed out by RowAt
    std::size_t liveCount = 0;
    Bookmark idBase = 0; // bookmarks of earlier openings stay invalid

    Order natural;
    std::vector<Order> kept; // unique indexes
    Order custom;            // the current order when it is not natural nor kept
    int current = -1;        // -1 natural, -2 custom, >= 0 kept[current]
    OrderChoice choice;

    bool rangeOn = false;
    std::vector<Value> rangeStart, rangeEnd;

    std::string filterText;
    std::optional<FilterExpression> filter;
    bool filtered = false;
    bool filterBound = false;

    // View: positions [lo, hi) of the current order, or the filtered ids.
    bool viewDirty = true;
    bool materialized = false;
    bool viewHadEvent = false;
    std::vector<Id> viewIds;
    std::size_t lo = 0, hi = 0;

    std::size_t pos = 0;
    bool eof = true, bof = true;

    Row buf;
    Id editId = -1;
    std::size_t insertAt = 0; // natural position of an Insert; npos appends
    bool modified = false;
    const Row* filterRow = nullptr;

    std::vector<DataSetObserver*> observers;
    int disableCount = 0;

    // ---- orders ----------------------------------------------------------------------------

    Order& Cur() { return current == -1 ? natural : (current == -2 ? custom : kept[current]); }

    static std::size_t At(Id id) { return static_cast<std::size_t>(id); }

    int CompareRows(const Order& o, Id a, Id b) const {
        for (int f : o.fields) {
            const int c =
                rows.Compare(At(a), At(b), static_cast<std::size_t>(f), o.caseInsensitive);
            if (c)
                return o.descending ? -c : c;
        }
        return 0;
    }

    // A stored row against a row of values (the edit buffer).
    int CompareToRow(const Order& o, Id a, const Row& b) const {
        for (int f : o.fields) {
            const int c = rows.CompareTo(At(a), static_cast<std::size_t>(f),
                                         b[static_cast<std::size_t>(f)], o.caseInsensitive);
            if (c)
                return o.descending ? -c : c;
        }
        return 0;
    }

    // Row against a (partial) key: only the key's leading fields count.
    int CompareKey(const Order& o, Id r, const std::vector<Value>& key) const {
        const std::size_t n = std::min(key.size(), o.fields.size());
        for (std::size_t i = 0; i < n; ++i) {
            const int c = rows.CompareTo(At(r), static_cast<std::size_t>(o.fields[i]), key[i],
                                         o.caseInsensitive);
            if (c)
                return o.descending ? -c : c;
        }
        return 0;
    }

    // (key, id) order of index lists; ids break ties so every row has one place.
    bool Before(const Order& o, Id a, Id b) const {
        const int c = CompareRows(o, a, b);
        return c ? c < 0 : a < b;
    }

    Row RowOf(Id id) const {
        Row r;
        rows.GetRow(At(id), r);
        return r;
    }

    // A row handed out by reference.
    const Row& Held(Id id) {
        if (auto it = held.find(id); it != held.end())
            return it->second;
        if (auto it = heldBefore.find(id); it != heldBefore.end())
            return it->second;
        if (held.size() >= kHeldRows) {
            heldBefore = std::move(held);
            held.clear();
        }
        Row& r = held[id];
        rows.GetRow(At(id), r);
        return r;
    }

    // A row's held copy follows its new values.
    void Rewritten(Id id) {
        for (auto* m : {&held, &heldBefore})
            if (auto it = m->find(id); it != m->end())
                rows.GetRow(At(id), it->second);
    }

    std::size_t InsertIntoOrder(Order& o, Id id) {
        if (o.natural) {
            o.ids.push_back(id);
            return o.ids.size() - 1;
        }
        // Appends in key order are the common case: check the end first.
        if (o.ids.empty() || Before(o, o.ids.back(), id)) {
            o.ids.push_back(id);
            return o.ids.size() - 1;
        }
        auto it = std::lower_bound(o.ids.begin(), o.ids.end(), id,
                                   [&](Id x, Id y) { return Before(o, x, y); });
        const std::size_t p = static_cast<std::size_t>(it - o.ids.begin());
        o.ids.insert(it, id);
        return p;
    }

    // Position of id in an order (the row must still hold the values it was sorted by).
    std::size_t FindInOrder(const Order& o, Id id) const {
        if (!o.natural) {
            auto it = std::lower_bound(o.ids.begin(), o.ids.end(), id,
                                       [&](Id x, Id y) { return Before(o, x, y); });
            if (it != o.ids.end() && *it == id)
                return static_cast<std::size_t>(it - o.ids.begin());
        }
        auto it = std::find(o.ids.begin(), o.ids.end(), id);
        return it == o.ids.end() ? std::string::npos : static_cast<std::size_t>(it - o.ids.begin());
    }

    void RemoveFromOrder(Order& o, Id id) {
        const std::size_t p = FindInOrder(o, id);
        if (p != std::string::npos)
            o.ids.erase(o.ids.begin() + static_cast<std::ptrdiff_t>(p));
    }

    void SortOrder(Order& o) {
        o.ids = natural.ids;
        if (o.natural)
            return;
        // Rows read in the order's own order (a table by its key) need no sort.
        const auto before = [&](Id x, Id y) { return Before(o, x, y); };
        if (!std::is_sorted(o.ids.begin(), o.ids.end(), before))
            std::sort(o.ids.begin(), o.ids.end(), before);
    }

    int FieldIndex(const std::string& name) const {
        for (std::size_t i = 0; i < defs.size(); ++i)
            if (defs[i].Name.size() == name.size() && core::SameText(defs[i].Name, name))
                return static_cast<int>(i);
        for (std::size_t i = 0; i < defs.size(); ++i)
            if (core::SameText(defs[i].Name, name))
                return static_cast<int>(i);
        return -1;
    }

    // " 'Name'" for messages, empty when the dataset has no name.
    std::string Label() const {
        return self->Name.empty() ? std::string() : " '" + self->Name + "'";
    }

    [[noreturn]] void FieldNotFound(const std::string& name) const {
        throw core::Error("Полето '" + name + "' не е намерено" +
                          (self->Name.empty() ? std::string() : " в '" + self->Name + "'"));
    }

    std::vector<int> ResolveFields(const std::string& list) const {
        std::vector<int> out;
        for (const std::string& item : core::Split(list, ';')) {
            const std::string n = core::Trim(item);
            if (n.empty())
                continue;
            const int i = FieldIndex(n);
            if (i < 0)
                FieldNotFound(n);
            out.push_back(i);
        }
        return out;
    }

    Order MakeOrder(const IndexDef& def) const {
        Order o;
        o.natural = false;
        o.name = def.Name;
        o.fields = ResolveFields(def.Fields);
        o.caseInsensitive = def.CaseInsensitive;
        o.descending = def.Descending;
        o.unique = def.Unique || def.Primary;
        if (o.fields.empty())
            throw core::Error("Индексът '" + def.Name + "' няма полета");
        return o;
    }

    // Throws when two rows of a freshly sorted unique order share a key.
    void CheckSortedUnique(const Order& o) const {
        for (std::size_t i = 1; i < o.ids.size(); ++i)
            if (CompareRows(o, o.ids[i - 1], o.ids[i]) == 0)
                DuplicateKey(o);
    }

    [[noreturn]] void DuplicateKey(const Order& o) const {
        throw core::Error("Запис с такъв ключ вече съществува (индекс '" + o.name + "')");
    }

    void BuildKept() {
        kept.clear();
        for (const IndexDef& def : indexDefs) {
            if (!(def.Unique || def.Primary))
                continue;
            Order o = MakeOrder(def);
            SortOrder(o);
            kept.push_back(std::move(o));
        }
    }

    // Makes the chosen order current (rows already loaded).
    void ApplyChoice() {
        current = -1;
        custom = Order{};
        if (choice.text.empty())
            return;
        auto useDef = [&](const IndexDef& def) {
            for (std::size_t i = 0; i < kept.size(); ++i)
                if (core::SameText(kept[i].name, def.Name)) {
                    current = static_cast<int>(i);
                    return;
                }
            custom = MakeOrder(def);
            SortOrder(custom);
            current = -2;
        };
        if (choice.byName) {
            for (const IndexDef& def : indexDefs)
                if (core::SameText(def.Name, choice.text)) {
                    useDef(def);
                    return;
                }
            throw core::Error("Индексът '" + choice.text + "' не е намерен");
        }
        const std::vector<int> wanted = ResolveFields(choice.text);
        if (wanted.empty())
            return;
        for (const IndexDef& def : indexDefs) {
            std::vector<int> f;
            try {
                f = ResolveFields(def.Fields);
            } catch (const core::Error&) {
                continue;
            }
            if (f == wanted) {
                useDef(def);
                return;
            }
        }
        custom.natural = false;
        custom.fields = wanted;
        SortOrder(custom);
        current = -2;
    }

    // ---- view and cursor -------------------------------------------------------------------

    bool FilterActive() const {
        return filtered &&
               ((filter && !filter->Empty()) || static_cast<bool>(self->OnFilterRecord));
    }

    bool RowPasses(const Row& r) {
        if (filter && !filter->Empty() && !filter->Matches(r))
            return false;
        if (self->OnFilterRecord) {
            const Row* saved = filterRow;
            filterRow = &r;
            bool ok = false;
            try {
                ok = self->OnFilterRecord(*self);
            } catch (...) {
                filterRow = saved;
                throw;
            }
            filterRow = saved;
            return ok;
        }
        return true;
    }

    std::size_t KeyBound(const Order& o, std::size_t from, std::size_t to,
                         const std::vector<Value>& key, bool upper) const {
        auto first = o.ids.begin() + static_cast<std::ptrdiff_t>(from);
        auto last = o.ids.begin() + static_cast<std::ptrdiff_t>(to);
        auto it = upper ? std::upper_bound(first, last, 0,
                                           [&](int, Id x) { return CompareKey(o, x, key) > 0; })
                        : std::lower_bound(first, last, 0,
                                           [&](Id x, int) { return CompareKey(o, x, key) < 0; });
        return static_cast<std::size_t>(it - o.ids.begin());
    }

    void EnsureView() {
        const bool hasEvent = filtered && static_cast<bool>(self->OnFilterRecord);
        if (!viewDirty && hasEvent == viewHadEvent)
            return;
        viewHadEvent = hasEvent;
        Order& o = Cur();
        lo = 0;
        hi = o.ids.size();
        if (rangeOn && !o.natural) {
            if (!rangeStart.empty())
                lo = KeyBound(o, 0, hi, rangeStart, false);
            if (!rangeEnd.empty())
                hi = KeyBound(o, lo, hi, rangeEnd, true);
            if (hi < lo)
                hi = lo;
        }
        materialized = FilterActive();
        viewIds.clear();
        viewDirty = false;
        if (materialized) {
            try {
                Row r;
                for (std::size_t i = lo; i < hi; ++i) {
                    rows.GetRow(At(o.ids[i]), r);
                    if (RowPasses(r))
                        viewIds.push_back(o.ids[i]);
                }
            } catch (...) {
                viewDirty = true;
                throw;
            }
        }
    }

    std::size_t ViewSize() {
        EnsureView();
        return materialized ? viewIds.size() : hi - lo;
    }

    Id ViewAt(std::size_t i) { return materialized ? viewIds[i] : Cur().ids[lo + i]; }

    // Position of id in the view, npos when not visible.
    std::size_t FindInView(Id id) {
        EnsureView();
        Order& o = Cur();
        if (materialized) {
            if (!o.natural) {
                auto it = std::lower_bound(viewIds.begin(), viewIds.end(), id,
                                           [&](Id x, Id y) { return Before(o, x, y); });
                if (it != viewIds.end() && *it == id)
                    return static_cast<std::size_t>(it - viewIds.begin());
            }
            auto it = std::find(viewIds.begin(), viewIds.end(), id);
            return it == viewIds.end() ? std::string::npos
                                       : static_cast<std::size_t>(it - viewIds.begin());
        }
        const std::size_t p = FindInOrder(o, id);
        if (p == std::string::npos || p < lo || p >= hi)
            return std::string::npos;
        return p - lo;
    }

    Id CurrentId() {
        if (!active)
            return -1;
        const std::size_t n = ViewSize();
        if (n == 0)
            return -1;
        return ViewAt(std::min(pos, n - 1));
    }

    void SetPos(std::size_t p) {
        const std::size_t n = ViewSize();
        if (n == 0) {
            pos = 0;
            eof = bof = true;
            return;
        }
        pos = std::min(p, n - 1);
        eof = bof = false;
    }

    // After a change: onto id when visible, else onto the nearest remaining position.
    void Reposition(Id id, std::size_t orderHint = std::string::npos) {
        EnsureView();
        std::size_t p = std::string::npos;
        if (!materialized && orderHint != std::string::npos && orderHint < Cur().ids.size() &&
            Cur().ids[orderHint] == id) {
            if (orderHint >= lo && orderHint < hi)
                p = orderHint - lo;
        } else if (id >= 0) {
            p = FindInView(id);
        }
        SetPos(p == std::string::npos ? pos : p);
    }

    // The stored row under the cursor, -1 when the value comes from elsewhere (the row being
    // filtered, the edit buffer) or there is no row.
    Id CursorRow() {
        if (filterRow || state == DataSetState::Edit || state == DataSetState::Insert)
            return -1;
        if (!active)
            throw core::Error("Наборът от данни" + Label() + " не е отворен");
        EnsureView();
        const std::size_t n = materialized ? viewIds.size() : hi - lo;
        if (n == 0)
            return -1;
        return ViewAt(pos < n ? pos : n - 1);
    }

    Value Current(int i) {
        const std::size_t f = static_cast<std::size_t>(i);
        if (filterRow)
            return (*filterRow)[f];
        if (state == DataSetState::Edit || state == DataSetState::Insert)
            return buf[f];
        const Id id = CursorRow();
        return id < 0 ? Value() : rows.Get(At(id), f);
    }

    void Notify() {
        if (disableCount > 0)
            return;
        if (observers.empty())
            return;
        const auto copy = observers;
        for (DataSetObserver* o : copy)
            if (std::find(observers.begin(), observers.end(), o) != observers.end())
                o->DataSetChanged(*self);
    }

    void Scrolled() {
        if (self->AfterScroll)
            self->AfterScroll(*self);
        Notify();
    }

    void CheckActive() const {
        if (!active)
            throw core::Error("Наборът от данни" + Label() + " не е отворен");
    }

    void ClearRows() {
        idBase += static_cast<Bookmark>(rows.Size());
        rows.Clear();
        held.clear();
        heldBefore.clear();
        alive.clear();
        liveCount = 0;
        natural.ids.clear();
        for (Order& o : kept)
            o.ids.clear();
        custom.ids.clear();
        viewDirty = true;
        pos = 0;
        eof = bof = true;
    }

    void BindFilter() {
        filterBound = false;
        if (filter && !filter->Empty() && filtered && active) {
            filter->Bind(defs);
            filterBound = true;
        }
    }

    // The store's columns follow the field definitions, which a store-backed dataset may set
    // while it opens.
    void EnsureColumns() {
        if (rows.Size() == 0)
            rows.Reset(defs);
        while (rows.ColumnCount() < defs.size())
            rows.AddColumn(defs[rows.ColumnCount()].Type);
    }

    Id AddRow(const Row& r) {
        EnsureColumns();
        const Id id = static_cast<Id>(rows.Append(r));
        alive.push_back(1);
        ++liveCount;
        return id;
    }

    bool ValidId(Id id) const {
        return id >= 0 && static_cast<std::size_t>(id) < rows.Size() && alive[At(id)];
    }

    void ChangeOrder(const OrderChoice& s) {
        if (!active || opening) {
            choice = s;
            return;
        }
        const Id id = CurrentId();
        const OrderChoice old = choice;
        choice = s;
        try {
            ApplyChoice();
        } catch (...) {
            choice = old;
            ApplyChoice();
            viewDirty = true;
            throw;
        }
        rangeOn = false;
        rangeStart.clear();
        rangeEnd.clear();
        viewDirty = true;
        pos = 0;
        Reposition(id);
        Scrolled();
    }

    std::vector<Value> ConvertKey(const Order& o, const std::vector<Value>& key) const {
        if (o.natural)
            throw core::Error("Няма избран индекс за търсене по ключ");
        if (key.size() > o.fields.size())
            throw core::Error("Ключът има повече стойности от полетата на индекса");
        std::vector<Value> out;
        out.reserve(key.size());
        for (std::size_t i = 0; i < key.size(); ++i)
            out.push_back(
                ConvertToFieldType(defs[static_cast<std::size_t>(o.fields[i])].Type, key[i]));
        return out;
    }

    // First view position whose key is >= key.
    std::size_t ViewLowerBound(const Order& o, const std::vector<Value>& key) {
        std::size_t a = 0, b = ViewSize();
        while (a < b) {
            const std::size_t mid = a + (b - a) / 2;
            if (CompareKey(o, ViewAt(mid), key) < 0)
                a = mid + 1;
            else
                b = mid;
        }
        return a;
    }
};

// ---- Field ---------------------------------------------------------------------------------

const std::string& Field::FieldName() const {
    return ds_->d_->defs.at(index_).Name;
}
FieldType Field::DataType() const {
    return ds_->d_->defs.at(index_).Type;
}
int Field::Size() const {
    return ds_->d_->defs.at(index_).Size;
}
bool Field::Required() const {
    return ds_->d_->defs.at(index_).Required;
}
bool Field::IsNull() const {
    auto& d = *ds_->d_;
    const Id id = d.CursorRow();
    if (id >= 0)
        return d.rows.IsNull(d.At(id), static_cast<std::size_t>(index_));
    return d.Current(index_).IsNull();
}
Value Field::AsValue() const {
    return ds_->d_->Current(index_);
}
std::string Field::AsString() const {
    auto& d = *ds_->d_;
    const Id id = d.CursorRow();
    std::string_view text;
    if (id >= 0 && d.rows.TextView(d.At(id), static_cast<std::size_t>(index_), text))
        return std::string(text);
    const Value v = d.Current(index_);
    if (v.kind() == Value::Kind::DateTime) {
        const FieldType t = DataType();
        if (t == FieldType::Time)
            return core::TimeToStr(std::get<core::DateTime>(v.variant()));
        if (t == FieldType::Date)
            return core::DateToStr(std::get<core::DateTime>(v.variant()));
    }
    return v.AsString();
}
std::int32_t Field::AsInteger() const {
    return ds_->d_->Current(index_).AsInteger();
}
std::int64_t Field::AsLargeInt() const {
    return ds_->d_->Current(index_).AsLargeInt();
}
double Field::AsFloat() const {
    return ds_->d_->Current(index_).AsFloat();
}
core::Currency Field::AsCurrency() const {
    return ds_->d_->Current(index_).AsCurrency();
}
core::DateTime Field::AsDateTime() const {
    return ds_->d_->Current(index_).AsDateTime();
}
bool Field::AsBoolean() const {
    return ds_->d_->Current(index_).AsBoolean();
}

void Field::SetValue(const Value& v) {
    auto& d = *ds_->d_;
    if (d.state != DataSetState::Edit && d.state != DataSetState::Insert)
        throw core::Error("Наборът от данни" + d.Label() + " не е в режим на редактиране (поле '" +
                          FieldName() + "')");
    const FieldDef& def = d.defs.at(index_);
    try {
        d.buf[static_cast<std::size_t>(index_)] = ConvertToFieldType(def.Type, v);
    } catch (const core::ConversionError& e) {
        throw core::ConversionError(std::string(e.what()) + " (поле '" + def.Name + "')");
    }
    d.modified = true;
    d.Notify();
}

// ---- DataSet: structure ----------------------------------------------------------------------

DataSet::DataSet() : d_(std::make_unique<Impl>(this)) {}
DataSet::~DataSet() {
    const auto observers = d_->observers;
    for (auto* o : observers)
        o->DataSetDestroyed(*this);
}

std::vector<FieldDef>& DataSet::FieldDefs() {
    return d_->defs;
}
const std::vector<FieldDef>& DataSet::FieldDefs() const {
    return d_->defs;
}
std::vector<IndexDef>& DataSet::IndexDefs() {
    return d_->indexDefs;
}
const std::vector<IndexDef>& DataSet::IndexDefs() const {
    return d_->indexDefs;
}

void DataSet::AddFieldDef(const std::string& name, FieldType type, int size, bool required) {
    if (d_->active)
        throw core::Error("Полета могат да се добавят само към затворен набор от данни");
    d_->defs.push_back({name, type, size, required});
}

void DataSet::AddIndex(const IndexDef& index) {
    auto& d = *d_;
    if (!d.active) {
        d.indexDefs.push_back(index);
        return;
    }
    Order o = d.MakeOrder(index); // checks the fields
    if (o.unique) {
        d.SortOrder(o);
        d.CheckSortedUnique(o);
        d.kept.push_back(std::move(o));
    }
    d.indexDefs.push_back(index);
}

int DataSet::FieldCount() const {
    return static_cast<int>(d_->defs.size());
}

Field& DataSet::Fields(int i) {
    auto& d = *d_;
    if (i < 0 || i >= FieldCount())
        throw core::Error("Полето с номер " + core::IntToStr(i) + " не съществува");
    while (static_cast<int>(d.fields.size()) <= i)
        d.fields.push_back(
            std::unique_ptr<Field>(new Field(this, static_cast<int>(d.fields.size()))));
    return *d.fields[static_cast<std::size_t>(i)];
}

Field* DataSet::FindField(const std::string& name) {
    const int i = d_->FieldIndex(name);
    return i < 0 ? nullptr : &Fields(i);
}

Field& DataSet::FieldByName(const std::string& name) {
    const int i = d_->FieldIndex(name);
    if (i < 0)
        d_->FieldNotFound(name);
    return Fields(i);
}

// ---- life ----------------------------------------------------------------------------------

void DataSet::Open() {
    auto& d = *d_;
    if (d.active)
        return;
    d.ClearRows();
    d.active = true;
    d.opening = true;
    d.state = DataSetState::Browse;
    try {
        DoOpen();
        d.opening = false;
        d.BuildKept();
        d.ApplyChoice();
        d.BindFilter();
        d.viewDirty = true;
        d.SetPos(0);
        d.bof = true;
    } catch (...) {
        d.opening = false;
        d.active = false;
        d.state = DataSetState::Inactive;
        d.ClearRows();
        d.kept.clear();
        d.custom = Order{};
        d.current = -1;
        throw;
    }
    if (AfterOpen)
        AfterOpen(*this);
    d.Scrolled();
}

void DataSet::Close() {
    auto& d = *d_;
    if (!d.active)
        return;
    if (BeforeClose)
        BeforeClose(*this);
    if (d.state == DataSetState::Edit || d.state == DataSetState::Insert) {
        d.buf.clear();
        d.state = DataSetState::Browse;
    }
    DoClose();
    d.ClearRows();
    d.kept.clear();
    d.custom = Order{};
    d.current = -1;
    d.rangeOn = false;
    d.rangeStart.clear();
    d.rangeEnd.clear();
    d.filterBound = false;
    d.active = false;
    d.state = DataSetState::Inactive;
    d.Notify();
}

bool DataSet::Active() const {
    return d_->active;
}

bool DataSet::Editing() const {
    const DataSetState state = State();
    return Active() && (state == DataSetState::Edit || state == DataSetState::Insert);
}
DataSetState DataSet::State() const {
    return d_->state;
}

void DataSet::DoEmpty() {
    auto& d = *d_;
    for (Id id : d.natural.ids)
        DoDelete(d.RowOf(id));
}

void DataSet::EmptyDataSet() {
    auto& d = *d_;
    d.CheckActive();
    if (d.state == DataSetState::Edit || d.state == DataSetState::Insert) {
        d.buf.clear();
        d.state = DataSetState::Browse;
    }
    DoEmpty();
    d.ClearRows();
    d.Scrolled();
}

// ---- cursor --------------------------------------------------------------------------------

void DataSet::First() {
    auto& d = *d_;
    d.CheckActive();
    CheckBrowseMode();
    d.SetPos(0);
    d.bof = true;
    d.Scrolled();
}

void DataSet::Last() {
    auto& d = *d_;
    d.CheckActive();
    CheckBrowseMode();
    const std::size_t n = d.ViewSize();
    d.SetPos(n ? n - 1 : 0);
    d.eof = true;
    d.Scrolled();
}

void DataSet::Next() {
    MoveBy(1);
}
void DataSet::Prior() {
    MoveBy(-1);
}

int DataSet::MoveBy(int distance) {
    auto& d = *d_;
    d.CheckActive();
    CheckBrowseMode();
    const std::size_t n = d.ViewSize();
    if (n == 0) {
        d.pos = 0;
        d.eof = d.bof = true;
        return 0;
    }
    if (d.pos >= n)
        d.pos = n - 1;
    if (distance == 0)
        return 0;
    const long long from = static_cast<long long>(d.pos);
    long long to = from + distance;
    d.eof = d.bof = false;
    if (to >= static_cast<long long>(n)) {
        to = static_cast<long long>(n) - 1;
        d.eof = true;
    } else if (to < 0) {
        to = 0;
        d.bof = true;
    }
    d.pos = static_cast<std::size_t>(to);
    d.Scrolled();
    return static_cast<int>(to - from);
}

bool DataSet::Eof() const {
    auto& d = *d_;
    if (!d.active)
        return true;
    if (d.state == DataSetState::Insert)
        return false;
    return d.eof || d.ViewSize() == 0;
}

bool DataSet::Bof() const {
    auto& d = *d_;
    if (!d.active)
        return true;
    if (d.state == DataSetState::Insert)
        return false;
    return d.bof || d.ViewSize() == 0;
}

bool DataSet::IsEmpty() const {
    auto& d = *d_;
    if (!d.active)
        return true;
    return d.ViewSize() == 0;
}

int DataSet::RecordCount() const {
    auto& d = *d_;
    if (!d.active)
        return 0;
    return static_cast<int>(d.ViewSize());
}

int DataSet::RecNo() const {
    auto& d = *d_;
    if (!d.active || d.state == DataSetState::Insert)
        return 0;
    const std::size_t n = d.ViewSize();
    return n == 0 ? 0 : static_cast<int>(std::min(d.pos, n - 1)) + 1;
}

void DataSet::SetRecNo(int recNo) {
    auto& d = *d_;
    d.CheckActive();
    CheckBrowseMode();
    const std::size_t n = d.ViewSize();
    if (n == 0)
        return;
    if (recNo < 1)
        recNo = 1;
    d.SetPos(static_cast<std::size_t>(recNo - 1));
    d.Scrolled();
}

DataSet::Bookmark DataSet::GetBookmark() const {
    auto& d = *d_;
    const Id id = d.CurrentId();
    return id < 0 ? -1 : d.idBase + id;
}

bool DataSet::BookmarkValid(Bookmark b) const {
    auto& d = *d_;
    return d.active && b >= d.idBase && d.ValidId(b - d.idBase);
}

void DataSet::GotoBookmark(Bookmark b) {
    auto& d = *d_;
    d.CheckActive();
    CheckBrowseMode();
    const Id id = b - d.idBase;
    const std::size_t p = (b >= d.idBase && d.ValidId(id)) ? d.FindInView(id) : std::string::npos;
    if (p == std::string::npos)
        throw core::Error("Записът не е намерен");
    d.SetPos(p);
    d.Scrolled();
}

// ---- search --------------------------------------------------------------------------------

namespace {

bool StartsWith(const Value& fieldValue, const Value& key, bool ci) {
    if (fieldValue.IsNull())
        return false;
    const std::string v = fieldValue.AsString();
    const std::string k = key.AsString();
    if (!ci)
        return v.compare(0, k.size(), k) == 0;
    return core::SameText(core::Copy(v, 1, core::Length(k)), k);
}

bool IsTextType(FieldType t) {
    return t == FieldType::String || t == FieldType::Memo;
}

} // namespace

namespace {
struct LocateKeys {
    std::vector<int> fields;
    std::vector<Value> values;
    std::vector<bool> partial;
};
} // namespace

static LocateKeys PrepareLocate(const std::vector<FieldDef>& defs, std::vector<int> fields,
                                const std::vector<Value>& values, const LocateOptions& options) {
    if (fields.size() != values.size())
        throw core::Error("Броят на стойностите за търсене не отговаря на броя на полетата");
    LocateKeys s;
    s.fields = std::move(fields);
    for (std::size_t i = 0; i < s.fields.size(); ++i) {
        const FieldDef& def = defs[static_cast<std::size_t>(s.fields[i])];
        s.values.push_back(ConvertToFieldType(def.Type, values[i]));
        s.partial.push_back(options.PartialKey && IsTextType(def.Type) && !values[i].IsNull());
    }
    return s;
}

static bool RowMatches(const RowStore& rows, Id id, const LocateKeys& s, bool ci) {
    const auto r = static_cast<std::size_t>(id);
    for (std::size_t i = 0; i < s.fields.size(); ++i) {
        const auto f = static_cast<std::size_t>(s.fields[i]);
        if (s.partial[i]) {
            if (!StartsWith(rows.Get(r, f), s.values[i], ci))
                return false;
        } else if (rows.CompareTo(r, f, s.values[i], ci) != 0) {
            return false;
        }
    }
    return true;
}

bool DataSet::Locate(const std::string& fields, const std::vector<Value>& values,
                     LocateOptions options) {
    auto& d = *d_;
    d.CheckActive();
    CheckBrowseMode();
    const LocateKeys s = PrepareLocate(d.defs, d.ResolveFields(fields), values, options);
    const std::size_t n = d.ViewSize();
    for (std::size_t i = 0; i < n; ++i)
        if (RowMatches(d.rows, d.ViewAt(i), s, options.CaseInsensitive)) {
            d.SetPos(i);
            d.Scrolled();
            return true;
        }
    return false;
}

Value DataSet::Lookup(const std::string& fields, const std::vector<Value>& values,
                      const std::string& resultField) {
    auto& d = *d_;
    d.CheckActive();
    const int result = d.FieldIndex(core::Trim(resultField));
    if (result < 0)
        d.FieldNotFound(resultField);
    const LocateKeys s = PrepareLocate(d.defs, d.ResolveFields(fields), values, {});
    const std::size_t n = d.ViewSize();
    for (std::size_t i = 0; i < n; ++i) {
        const Id id = d.ViewAt(i);
        if (RowMatches(d.rows, id, s, false))
            return d.rows.Get(d.At(id), static_cast<std::size_t>(result));
    }
    return Value();
}

// ---- orders, keys and ranges -----------------------------------------------------------------

void DataSet::SetIndexName(const std::string& name) {
    auto& d = *d_;
    if (d.active && !d.opening)
        CheckBrowseMode();
    OrderChoice s{true, core::Trim(name)};
    if (s.text.empty())
        s.byName = false;
    d.ChangeOrder(s);
}

void DataSet::SetIndexFieldNames(const std::string& fields) {
    auto& d = *d_;
    if (d.active && !d.opening)
        CheckBrowseMode();
    d.ChangeOrder(OrderChoice{false, core::Trim(fields)});
}

std::string DataSet::IndexFieldNames() const {
    return d_->choice.byName ? std::string() : d_->choice.text;
}

std::string DataSet::IndexName() const {
    return d_->choice.byName ? d_->choice.text : std::string();
}

bool DataSet::FindKey(const std::vector<Value>& key) {
    auto& d = *d_;
    d.CheckActive();
    CheckBrowseMode();
    const Order& o = d.Cur();
    const std::vector<Value> k = d.ConvertKey(o, key);
    const std::size_t p = d.ViewLowerBound(o, k);
    if (p < d.ViewSize() && d.CompareKey(o, d.ViewAt(p), k) == 0) {
        d.SetPos(p);
        d.Scrolled();
        return true;
    }
    return false;
}

void DataSet::FindNearest(const std::vector<Value>& key) {
    auto& d = *d_;
    d.CheckActive();
    CheckBrowseMode();
    const Order& o = d.Cur();
    const std::vector<Value> k = d.ConvertKey(o, key);
    const std::size_t p = d.ViewLowerBound(o, k);
    const std::size_t n = d.ViewSize();
    if (p < n) {
        d.SetPos(p);
    } else {
        d.SetPos(n ? n - 1 : 0);
        d.eof = true;
    }
    d.Scrolled();
}

void DataSet::SetRange(const std::vector<Value>& start, const std::vector<Value>& end) {
    auto& d = *d_;
    d.CheckActive();
    CheckBrowseMode();
    const Order& o = d.Cur();
    d.rangeStart = d.ConvertKey(o, start);
    d.rangeEnd = d.ConvertKey(o, end);
    d.rangeOn = true;
    d.viewDirty = true;
    d.SetPos(0);
    d.bof = true;
    d.Scrolled();
}

void DataSet::CancelRange() {
    auto& d = *d_;
    if (!d.rangeOn)
        return;
    CheckBrowseMode();
    const Id id = d.CurrentId();
    d.rangeOn = false;
    d.rangeStart.clear();
    d.rangeEnd.clear();
    d.viewDirty = true;
    d.Reposition(id);
    d.Scrolled();
}

// ---- filters -------------------------------------------------------------------------------

void DataSet::SetFilter(const std::string& filter) {
    auto& d = *d_;
    FilterExpression parsed(filter); // throws for a malformed text
    if (d.active)
        CheckBrowseMode();
    if (d.active && d.filtered)
        parsed.Bind(d.defs);
    d.filterText = filter;
    d.filter = std::move(parsed);
    d.filterBound = d.active && d.filtered;
    if (d.active && d.filtered) {
        d.viewDirty = true;
        d.SetPos(0);
        d.bof = true;
        d.Scrolled();
    }
}

const std::string& DataSet::Filter() const {
    return d_->filterText;
}

void DataSet::SetFiltered(bool on) {
    auto& d = *d_;
    if (d.filtered == on)
        return;
    if (d.active)
        CheckBrowseMode();
    if (on && d.active && d.filter && !d.filter->Empty())
        d.filter->Bind(d.defs);
    d.filtered = on;
    d.filterBound = on && d.active;
    if (d.active) {
        d.viewDirty = true;
        d.SetPos(0);
        d.bof = true;
        d.Scrolled();
    }
}

bool DataSet::Filtered() const {
    return d_->filtered;
}

// ---- editing -------------------------------------------------------------------------------

void DataSet::CheckBrowseMode() {
    auto& d = *d_;
    if (d.state == DataSetState::Edit || d.state == DataSetState::Insert) {
        if (d.modified)
            Post();
        else
            Cancel();
    }
}

bool DataSet::Modified() const {
    return d_->modified;
}

void DataSet::Append() {
    auto& d = *d_;
    d.CheckActive();
    CheckBrowseMode();
    d.buf.assign(d.defs.size(), Value());
    d.editId = -1;
    d.insertAt = std::string::npos;
    d.modified = false;
    DoInitRecord(d.buf);
    d.buf.resize(d.defs.size());
    d.state = DataSetState::Insert;
    if (OnNewRecord)
        OnNewRecord(*this);
    d.Scrolled();
}

void DataSet::Insert() {
    auto& d = *d_;
    d.CheckActive();
    CheckBrowseMode();
    std::size_t at = std::string::npos;
    const Id cur = d.CurrentId();
    if (cur >= 0) {
        if (d.current == -1 && !d.materialized)
            at = d.lo + std::min(d.pos, d.ViewSize() - 1);
        else
            at = d.FindInOrder(d.natural, cur);
    }
    d.buf.assign(d.defs.size(), Value());
    d.editId = -1;
    d.insertAt = at;
    d.modified = false;
    DoInitRecord(d.buf);
    d.buf.resize(d.defs.size());
    d.state = DataSetState::Insert;
    if (OnNewRecord)
        OnNewRecord(*this);
    d.Scrolled();
}

void DataSet::Edit() {
    auto& d = *d_;
    d.CheckActive();
    if (d.state == DataSetState::Edit || d.state == DataSetState::Insert)
        return;
    const Id id = d.CurrentId();
    if (id < 0) {
        Insert();
        return;
    }
    d.rows.GetRow(d.At(id), d.buf);
    d.editId = id;
    d.modified = false;
    d.state = DataSetState::Edit;
    d.Notify();
}

void DataSet::Post() {
    auto& d = *d_;
    if (d.state != DataSetState::Edit && d.state != DataSetState::Insert)
        return;
    if (BeforePost)
        BeforePost(*this);
    if (d.state != DataSetState::Edit && d.state != DataSetState::Insert)
        return; // BeforePost cancelled
    const bool inserting = d.state == DataSetState::Insert;
    d.buf.resize(d.defs.size());
    for (std::size_t i = 0; i < d.defs.size(); ++i)
        if (d.defs[i].Required && d.defs[i].Type != FieldType::AutoInc && d.buf[i].IsNull())
            throw core::Error("Полето '" + d.defs[i].Name + "' трябва да има стойност");
    for (const Order& o : d.kept) {
        bool skip = false; // an AutoInc key gets its value from the store
        for (int f : o.fields)
            if (d.buf[f].IsNull() && d.defs[f].Type == FieldType::AutoInc)
                skip = true;
        if (skip || o.ids.empty())
            continue;
        // Appends in key order, the common case, cannot meet an equal key.
        if (d.CompareToRow(o, o.ids.back(), d.buf) < 0)
            continue;
        auto it = std::lower_bound(o.ids.begin(), o.ids.end(), 0,
                                   [&](Id x, int) { return d.CompareToRow(o, x, d.buf) < 0; });
        for (; it != o.ids.end() && d.CompareToRow(o, *it, d.buf) == 0; ++it)
            if (*it != d.editId)
                d.DuplicateKey(o);
    }
    if (inserting) {
        DoPost(d.buf, true, nullptr);
        const Id id = d.AddRow(std::move(d.buf));
        std::size_t hint;
        if (d.insertAt == std::string::npos || d.insertAt >= d.natural.ids.size()) {
            d.natural.ids.push_back(id);
            hint = d.natural.ids.size() - 1;
        } else {
            d.natural.ids.insert(d.natural.ids.begin() + static_cast<std::ptrdiff_t>(d.insertAt),
                                 id);
            hint = d.insertAt;
        }
        for (Order& o : d.kept) {
            const std::size_t p = d.InsertIntoOrder(o, id);
            if (&o == &d.Cur())
                hint = p;
        }
        if (d.current == -2)
            hint = d.InsertIntoOrder(d.custom, id);
        d.buf.clear();
        d.state = DataSetState::Browse;
        d.modified = false;
        d.viewDirty = true;
        d.Reposition(id, hint);
    } else {
        const Id id = d.editId;
        const Row before = d.RowOf(id);
        DoPost(d.buf, false, &before);
        std::size_t hint = std::string::npos;
        for (Order& o : d.kept)
            d.RemoveFromOrder(o, id);
        if (d.current == -2)
            d.RemoveFromOrder(d.custom, id);
        d.rows.Set(d.At(id), d.buf);
        d.Rewritten(id);
        for (Order& o : d.kept) {
            const std::size_t p = d.InsertIntoOrder(o, id);
            if (&o == &d.Cur())
                hint = p;
        }
        if (d.current == -2)
            hint = d.InsertIntoOrder(d.custom, id);
        if (d.current == -1 && !d.FilterActive())
            hint = d.lo + d.pos;
        d.buf.clear();
        d.state = DataSetState::Browse;
        d.modified = false;
        d.viewDirty = true;
        d.Reposition(id, hint);
    }
    d.editId = -1;
    if (AfterPost)
        AfterPost(*this);
    d.Notify();
}

void DataSet::Cancel() {
    auto& d = *d_;
    if (d.state != DataSetState::Edit && d.state != DataSetState::Insert)
        return;
    d.buf.clear();
    d.editId = -1;
    d.modified = false;
    d.state = DataSetState::Browse;
    d.SetPos(d.pos);
    d.Scrolled();
}

void DataSet::Delete() {
    auto& d = *d_;
    d.CheckActive();
    if (d.state == DataSetState::Insert) {
        Cancel();
        return;
    }
    if (d.state == DataSetState::Edit)
        Cancel();
    const Id id = d.CurrentId();
    if (id < 0)
        throw core::Error("Няма запис за изтриване");
    if (BeforeDelete)
        BeforeDelete(*this);
    DoDelete(d.RowOf(id));
    const std::size_t n = d.ViewSize();
    const std::size_t p = std::min(d.pos, n - 1);
    if (d.current == -1 && !d.materialized)
        d.natural.ids.erase(d.natural.ids.begin() + static_cast<std::ptrdiff_t>(d.lo + p));
    else
        d.RemoveFromOrder(d.natural, id);
    for (Order& o : d.kept)
        d.RemoveFromOrder(o, id);
    if (d.current == -2)
        d.RemoveFromOrder(d.custom, id);
    d.rows.Set(d.At(id), Row());
    d.Rewritten(id);
    d.alive[id] = 0;
    --d.liveCount;
    d.viewDirty = true;
    const std::size_t left = d.ViewSize();
    d.SetPos(p);
    if (left > 0 && p >= left)
        d.eof = true;
    if (AfterDelete)
        AfterDelete(*this);
    d.Scrolled();
}

void DataSet::AppendRecord(const std::vector<Value>& values) {
    // A value beyond the last field would be lost without a word.
    if (static_cast<int>(values.size()) > FieldCount())
        throw core::Error("Записът има повече стойности (" + std::to_string(values.size()) +
                          ") от полетата" + d_->Label() + " (" + std::to_string(FieldCount()) +
                          ")");
    Append();
    try {
        const int n = static_cast<int>(values.size());
        for (int i = 0; i < n; ++i)
            Fields(i).SetValue(values[static_cast<std::size_t>(i)]);
        Post();
    } catch (...) {
        Cancel();
        throw;
    }
}

void DataSet::ReserveLoadedRows(std::size_t n) {
    ReserveRows(n);
}

void DataSet::AppendLoadedRow(const Row& row) {
    auto& d = *d_;
    d.CheckActive();
    const Id id = d.AddRow(row);
    d.natural.ids.push_back(id);
    if (d.opening)
        return;
    const Id cur = d.state == DataSetState::Browse ? d.CurrentId() : -1;
    for (Order& o : d.kept)
        d.InsertIntoOrder(o, id);
    if (d.current == -2)
        d.InsertIntoOrder(d.custom, id);
    d.viewDirty = true;
    if (d.current == -1 && !d.rangeOn && !d.FilterActive())
        d.SetPos(d.pos); // appended at the end: positions do not move
    else if (cur >= 0)
        d.Reposition(cur);
    else
        d.SetPos(d.pos);
}

void DataSet::ReserveRows(std::size_t count) {
    auto& d = *d_;
    d.EnsureColumns();
    d.rows.Reserve(count);
    d.alive.reserve(d.alive.size() + count);
    d.natural.ids.reserve(d.natural.ids.size() + count);
}

void DataSet::AdoptLoadedRows(RowStore&& rows) {
    auto& d = *d_;
    if (!d.opening || d.rows.Size() != 0)
        throw core::Error("Редовете се приемат само при отваряне на празен набор" + d.Label());
    if (rows.ColumnCount() > d.defs.size())
        throw core::Error("Редовете имат повече полета от набора" + d.Label());
    d.rows = std::move(rows);
    d.EnsureColumns();
    const std::size_t n = d.rows.Size();
    d.alive.assign(n, 1);
    d.liveCount = n;
    d.natural.ids.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        d.natural.ids[i] = static_cast<Id>(i);
}

void DataSet::SetLoadedValue(int stored, int field, const Value& v) {
    auto& d = *d_;
    if (!d.opening)
        throw core::Error("Стойност се задава така само при отваряне" + d.Label());
    if (field < 0 || field >= FieldCount())
        throw core::Error("Полето с номер " + core::IntToStr(field) + " не съществува");
    d.rows.SetCell(d.At(d.natural.ids.at(static_cast<std::size_t>(stored))),
                   static_cast<std::size_t>(field), v);
}

// ---- observers, bulk access ------------------------------------------------------------------

void DataSet::AddObserver(DataSetObserver* o) {
    auto& obs = d_->observers;
    if (o && std::find(obs.begin(), obs.end(), o) == obs.end())
        obs.push_back(o);
}

void DataSet::RemoveObserver(DataSetObserver* o) {
    auto& obs = d_->observers;
    obs.erase(std::remove(obs.begin(), obs.end(), o), obs.end());
}

void DataSet::DisableControls() {
    ++d_->disableCount;
}

void DataSet::EnableControls() {
    auto& d = *d_;
    if (d.disableCount > 0 && --d.disableCount == 0)
        d.Notify();
}

const DataSet::Row& DataSet::RowAt(int i) const {
    auto& d = *d_;
    d.CheckActive();
    if (i < 0 || static_cast<std::size_t>(i) >= d.ViewSize())
        throw core::Error("Редът " + core::IntToStr(i) + " е извън набора от данни");
    return d.Held(d.ViewAt(static_cast<std::size_t>(i)));
}

Value DataSet::ValueAt(int i, int field) const {
    auto& d = *d_;
    d.CheckActive();
    if (i < 0 || static_cast<std::size_t>(i) >= d.ViewSize())
        throw core::Error("Редът " + core::IntToStr(i) + " е извън набора от данни");
    if (field < 0 || field >= FieldCount())
        throw core::Error("Полето с номер " + core::IntToStr(field) + " не съществува");
    return d.rows.Get(d.At(d.ViewAt(static_cast<std::size_t>(i))), static_cast<std::size_t>(field));
}

Value DataSet::StoredValue(int stored, int field) const {
    auto& d = *d_;
    if (stored < 0 || static_cast<std::size_t>(stored) >= d.natural.ids.size() || field < 0 ||
        field >= FieldCount())
        return Value();
    return d.rows.Get(d.At(d.natural.ids[static_cast<std::size_t>(stored)]),
                      static_cast<std::size_t>(field));
}

double DataSet::Sum(const std::string& field) const {
    auto& d = *d_;
    const int f = d.FieldIndex(field);
    if (f < 0)
        d.FieldNotFound(field);
    if (!d.active)
        return 0;
    double sum = 0;
    const std::size_t n = d.ViewSize();
    for (std::size_t i = 0; i < n; ++i) {
        const Value v = d.rows.Get(d.At(d.ViewAt(i)), static_cast<std::size_t>(f));
        if (!v.IsNull())
            sum += v.AsFloat();
    }
    return sum;
}

int DataSet::StoredRowCount() const {
    return static_cast<int>(d_->natural.ids.size());
}

void DataSet::ForEachStoredRow(const std::function<void(const Row&)>& f) const {
    auto& d = *d_;
    Row row; // one row at a time: valid during the call
    for (Id id : d.natural.ids) {
        d.rows.GetRow(d.At(id), row);
        f(row);
    }
}

} // namespace data
