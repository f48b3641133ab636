// The guards of the asset card's writes into DA_Main and DA_Prinadlej.
#include "assets/posting/AssetRegisterWrites.h"

#include <cmath>
#include <optional>

#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Value.h"

namespace assets {

namespace {

// Decides whether a row write or delete on the asset card's tables may go ahead. Each refusal
// function returns the message for the user, or an empty text to let the row through, and
// RegisterAssetCardWrites attaches them to the tables. A card row is checked for its number, then
// for text widths against the declared schema, and last for movement fields, which have to match
// what is stored. Columns and values are parallel lists, so indexes are checked against both sizes
// before a value is read.
const char* const kAccountFields[] = {"Bal_smetka", "BalMsm",     "Sm_Pok",    "MSm_Pok",
                                      "Sm_Prod",    "MSm_Prod",   "AmSmetka",  "AmMsmetka",
                                      "RezSmetka",  "RezMSmetka", "RazAmorSm", "RazAmorMSm"};

bool IsAccountField(const std::string& column) {
    for (const char* f : kAccountFields)
        if (core::SameText(column, f))
            return true;
    return false;
}

std::string Text(const data::Value& v) {
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

// The declared widths of the text columns of a register table (SQLite keeps them only as text).
int DeclaredWidth(data::Session& db, const char* table, const std::string& column) {
    // The width comes from the schema, so a changed declaration takes effect here without a code
    // change. The result 0 means no limit is known, which WidthRefusal treats as nothing to check.
    auto st = db.Db().Prepare(
        "SELECT type FROM pragma_table_info(?1, 'DBKart') WHERE lower(name) = lower(?2)");
    st.Bind({data::Value(table), data::Value(column)});
    if (!st.Step())
        return 0;
    const std::string type = core::UpperCase(st.ColumnText(0));
    const auto open = type.find('(');
    if (type.rfind("VARCHAR", 0) != 0 || open == std::string::npos)
        return 0;
    // For "VARCHAR(15)" the bracket opens at 7 and closes at 10, so two characters from position 8
    // give 15. A text that is not a number gives 0.
    return core::TryStrToInt(type.substr(open + 1, type.find(')') - open - 1)).value_or(0);
}

// Stops at the first column that is too long, so the user sees one message at a time. Nulls have
// no length to check.
std::string WidthRefusal(data::Session& db, const char* table,
                         const std::vector<std::string>& columns,
                         const std::vector<data::Value>& values) {
    for (std::size_t i = 0; i < columns.size() && i < values.size(); ++i) {
        if (values[i].IsNull())
            continue;
        const int width = DeclaredWidth(db, table, columns[i]);
        const int length = core::Length(values[i].AsString());
        if (width <= 0 || length <= width)
            continue;
        if (core::SameText(columns[i], "INV_N") || core::SameText(columns[i], "INV_ID"))
            return kLongInventoryNumber;
        if (IsAccountField(columns[i]))
            return "Сметката в поле " + columns[i] + " е по-дълга от 6 знака!";
        return "Полето " + columns[i] + " е по-дълго от " + std::to_string(width) + " знака!";
    }
    return {};
}

std::optional<std::size_t> IndexOf(const std::vector<std::string>& columns, const char* name) {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (core::SameText(columns[i], name))
            return i;
    return std::nullopt;
}

// These fields are compared as dates by SameValue, so two texts for the same day do not count as a
// change.
bool IsDateField(const std::string& column) {
    return core::SameText(column, "Data_PV") || core::SameText(column, "Data_OTP");
}

// Whether a movement field's value is empty as a new card starts it: none, blank or zero.
bool IsBlank(const data::Value& v) {
    if (v.IsNull())
        return true;
    const std::string t = core::Trim(v.AsString());
    if (t.empty())
        return true;
    const auto n = core::TryStrToFloat(t, core::FormatSettings{});
    // "0" and "0.00" are blank, while a text that is not a number is not.
    return n && *n == 0;
}

// The order of the tests matters: emptiness first, then dates, then numbers, then plain text. An
// empty value equals only another empty one, so a stored null and a sent 0 differ.
bool SameValue(const std::string& column, const data::Value& stored, const data::Value& sent) {
    const std::string a = Text(stored), b = Text(sent);
    if (a.empty() || b.empty())
        return a.empty() && b.empty();
    try {
        // The floor drops the time of day: 45000.25 and 45000.75 are both day 45000.
        if (IsDateField(column))
            return std::floor(stored.AsDateTime().value) == std::floor(sent.AsDateTime().value);
    } catch (const core::Error&) {
        // A date that cannot be read counts as different, which makes the caller refuse the row.
        return false;
    }
    const core::FormatSettings dot;
    const auto x = core::TryStrToFloat(a, dot), y = core::TryStrToFloat(b, dot);
    // Numbers are compared by value, so "1200" and "1200.00" match; the tolerance absorbs
    // floating-point noise.
    if (x && y)
        return std::fabs(*x - *y) < 1e-9;
    return a == b;
}

} // namespace

// The names go straight into the SELECT of AssetCardWriteRefusal, so each must be a real column of
// DA_Main.
const std::vector<std::string>& AssetMovementFields() {
    static const std::vector<std::string> fields = {
        "Zveno_ID",   "Mol_ID",     "Kod_IZH", "Broi",      "PStoin",
        "Nabr_Amort", "DanNormaID", "Data_PV", "Godina_PV", "Data_OTP"};
    return fields;
}

// The card may send movement fields back, but only unchanged. With a stored PStoin of 1200,
// sending 1200.00 passes and 1300 is refused; for a number not yet in the table, only blank or
// zero movement fields pass.
std::string AssetCardWriteRefusal(data::Session& db, const std::vector<std::string>& columns,
                                  const std::vector<data::Value>& values) {
    const auto key = IndexOf(columns, "INV_N");
    if (!key || key >= values.size() || Text(values[*key]).empty())
        return "Липсва инвентарен номер!";
    if (const std::string why = WidthRefusal(db, "DA_Main", columns, values); !why.empty())
        return why;
    // Movement data stay as stored (a new asset starts without them).
    std::string select;
    std::vector<std::size_t> written;
    // The select list and written grow together, so result column n belongs to written[n]; the
    // loop below relies on that. A movement field that was not sent is not compared.
    for (const auto& field : AssetMovementFields())
        if (const auto i = IndexOf(columns, field.c_str()); i && *i < values.size()) {
            select += (select.empty() ? "" : ", ") + field;
            written.push_back(*i);
        }
    // With no movement field in the row, the SELECT would have an empty column list.
    if (written.empty())
        return {};
    auto st = db.Db().Prepare("SELECT " + select + " FROM DBKart.DA_Main WHERE INV_N = ?1");
    st.Bind({values[*key]});
    // No row means a new card, and the loop then tests the sent values with IsBlank instead of
    // comparing them.
    const bool stored = st.Step();
    for (std::size_t n = 0; n < written.size(); ++n) {
        const std::string& column = columns[written[n]];
        const data::Value& sent = values[written[n]];
        const bool same =
            stored ? SameValue(column, st.ColumnValue(static_cast<int>(n)), sent) : IsBlank(sent);
        if (!same)
            return "Полето " + column +
                   " се променя само с документите за движение на дълготрайните активи!";
    }
    return {};
}

// Both parts of the accessory's key must be present and not blank before the widths are looked at.
std::string AccessoryWriteRefusal(data::Session& db, const std::vector<std::string>& columns,
                                  const std::vector<data::Value>& values) {
    const auto asset = IndexOf(columns, "INV_ID");
    const auto number = IndexOf(columns, "Prin_N");
    if (!asset || !number || *asset >= values.size() || *number >= values.size() ||
        Text(values[*asset]).empty() || Text(values[*number]).empty())
        return "Липсва номер на актива или на принадлежността!";
    // An asset being added has its accessories entered before it is saved.
    return WidthRefusal(db, "DA_Prinadlej", columns, values);
}

// The first key value is taken as INV_N. A missing or null key gives no refusal.
std::string AssetDeleteRefusal(data::Session& db, const std::vector<data::Value>& key) {
    if (key.empty() || key.front().IsNull())
        return {};
    const data::Value inService =
        db.Db().QueryValue("SELECT Data_PV FROM DBKart.DA_Main WHERE INV_N = ?1", {key.front()});
    // A filled Data_PV is what marks the asset as in service; no other field is consulted.
    if (Text(inService).empty())
        return {};
    return kAssetInServiceRefusal;
}

// One right covers both tables, and the guards then narrow what its holder may write or delete.
void RegisterAssetCardWrites(server::TableWriteRights& writes) {
    writes.Allow({{"DBKart", "DA_Main", 4, 901, 773}, {"DBKart", "DA_Prinadlej", 4, 901, 773}});
    writes.GuardWrites("DBKart", "DA_Main", &AssetCardWriteRefusal);
    writes.GuardWrites("DBKart", "DA_Prinadlej", &AccessoryWriteRefusal);
    writes.GuardDeletes("DBKart", "DA_Main", &AssetDeleteRefusal);
}

} // namespace assets
