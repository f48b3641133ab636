// The print history writes: checked fields, the session's user, ISO times, bound values.
#include "appserver/PrintHistoryWrites.h"

#include <optional>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace appserver {

namespace {

// Writes one row of the print history: a preview inserts it and a later print updates it.
// PostPrintHistory pairs the sent names with the split values and passes each value through a
// helper that checks or normalises it. KeyValueOf serves both the insert and the update, so a key
// is stored and looked up in the same form. Only listed columns are accepted, values reach SQL as
// bound parameters, and a refusal throws core::Error before the commit.
std::vector<std::string> SplitValues(const std::string& text, const std::string& sep) {
    std::vector<std::string> out;
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(sep, from);
        if (at == std::string::npos) {
            // Empty pieces are kept: "a;;b" gives three values and an empty text gives one empty
            // value. The separator must not be empty, or the loop would never advance.
            out.push_back(text.substr(from));
            return out;
        }
        out.push_back(text.substr(from, at - from));
        from = at + sep.size();
    }
}

std::int64_t WholeNumber(const std::string& field, const std::string& text) {
    const auto n = core::TryStrToInt64(core::Trim(text));
    if (!n)
        throw core::Error("Полето " + field + " на историята на печата не е цяло число: '" + text +
                          "'");
    return *n;
}

// Tries the ordinary date and time notation first and ISO second, but always returns ISO, so one
// moment sent in either notation gives the same stored text.
std::string IsoTime(const std::string& field, const std::string& text) {
    const std::string t = core::Trim(text);
    std::optional<core::DateTime> d = core::TryStrToDateTime(t);
    if (!d)
        d = core::FromIso(t);
    if (!d)
        throw core::Error("Полето " + field + " на историята на печата не е дата и час: '" + text +
                          "'");
    return core::ToIsoDateTime(*d);
}

// Unlike IsoTime this never refuses: a text that is not a date is kept, trimmed.
std::string IsoDateOrText(const std::string& text) {
    const std::string t = core::Trim(text);
    if (const auto d = core::TryStrToDate(t))
        return core::ToIsoDate(*d);
    return t;
}

bool Is(const std::string& a, const char* b) {
    return core::SameText(a, b);
}

// The value to store for a key column.
data::Value KeyValueOf(const std::string& column, const std::string& text, int userId) {
    // The sent text is ignored for Spot and the session's user is stored instead, so a caller can
    // neither insert nor update a row under another user's number.
    if (Is(column, "Spot"))
        return data::Value(std::int64_t{userId});
    if (Is(column, "PreviewTime"))
        return data::Value(IsoTime(column, text));
    return data::Value(WholeNumber(column, text));
}

// Gives one placeholder per column in the given order, so the key values must be bound in that
// same order.
std::string Where(const std::vector<std::string>& columns) {
    std::string w;
    for (const auto& c : columns)
        w += (w.empty() ? "" : " AND ") + data::QuoteIdentifier(c) + " = ?";
    return w;
}

} // namespace

bool IsPrintHistoryTable(const catalogs::CardTable& t) {
    return core::SameText(t.Name, "S_PRN_A");
}

// Returns whether a row was really written: false means that the insert met an existing row or
// that the update matched none. Bad input throws instead.
bool PostPrintHistory(data::Session& db, const catalogs::CardTable& t, int userId,
                      const std::string& idx, const std::string& fieldNames,
                      const std::string& fieldValues, bool append, const std::string& vdlm) {
    if (userId <= 0)
        throw core::Error("Няма потребител");
    // Without key columns the update would have no condition to pick its row by.
    if (t.Key.empty())
        throw core::Error("Таблицата " + t.Name + " няма ключ");
    const auto names = catalogs::CheckedColumns(t, fieldNames);
    // An empty vdlm means ";", which also keeps the empty separator away from SplitValues.
    const auto values = SplitValues(fieldValues, vdlm.empty() ? std::string(";") : vdlm);
    if (names.empty() || names.size() != values.size())
        throw core::Error("Броят на полетата и на стойностите се различава");
    auto isKey = [&](const std::string& c) {
        for (const auto& k : t.Key)
            if (core::SameText(k, c))
                return true;
        return false;
    };

    data::Transaction tx(db.Db());
    bool written = false;
    if (append) {
        std::vector<std::string> cols;
        std::vector<data::Value> params;
        // Walks the table's key rather than the sent names, so no key column can be left out
        // unnoticed; only Spot may be missing, since its value does not come from the client. If a
        // name was sent twice, the last value counts.
        for (const auto& k : t.Key) {
            std::optional<std::string> given;
            for (std::size_t i = 0; i < names.size(); ++i)
                if (core::SameText(names[i], k))
                    given = values[i];
            if (!given && !Is(k, "Spot"))
                throw core::Error("Липсва поле " + k + " на историята на печата");
            // given is certainly set here, because the check above lets only Spot through without
            // a value.
            if (Is(k, "Printed") && WholeNumber(k, *given) != 0)
                throw core::Error("Нов ред на историята на печата е непечатан (Printed 0)");
            cols.push_back(k);
            params.push_back(KeyValueOf(k, given.value_or(""), userId));
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Key columns were already added by the loop above; adding them again would name a
            // column twice in the INSERT.
            if (isKey(names[i]))
                continue;
            if (Is(names[i], "NDoc"))
                params.emplace_back(core::Trim(values[i]));
            else if (Is(names[i], "DataDoc") || Is(names[i], "DataSch"))
                params.emplace_back(IsoDateOrText(values[i]));
            else
                throw core::Error("Полето " + names[i] + " не се записва при преглед");
            cols.push_back(names[i]);
        }
        std::string marks;
        for (std::size_t i = 0; i < cols.size(); ++i)
            marks += i ? ", ?" : "?";
        // Repeating a preview whose key is already stored changes nothing and yields false instead
        // of an error.
        written = db.Db().Execute("INSERT INTO " + t.Qualified + " (" + catalogs::QuotedList(cols) +
                                      ") VALUES (" + marks + ") ON CONFLICT DO NOTHING",
                                  params) > 0;
    } else {
        // The key values in idx are matched to the key columns by position, so their order must be
        // that of t.Key.
        const auto keys = catalogs::ParseTypedKey(idx);
        if (keys.size() != t.Key.size())
            throw core::Error("Ключът на историята на печата има " + std::to_string(keys.size()) +
                              " стойности вместо " + std::to_string(t.Key.size()));
        std::vector<data::Value> keyVals;
        for (std::size_t i = 0; i < t.Key.size(); ++i)
            keyVals.push_back(KeyValueOf(t.Key[i], keys[i].Text, userId));
        std::string set;
        std::vector<data::Value> params;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string& n = names[i];
            // SET holds the new values and WHERE the ones from idx, so if Printed is part of the
            // key, idx must carry its old value for the row to be found.
            if (Is(n, "Printed")) {
                if (WholeNumber(n, values[i]) != 1)
                    throw core::Error("Печатът отбелязва реда като печатан (Printed 1)");
                params.emplace_back(std::int64_t{1});
            } else if (Is(n, "PrintTime")) {
                params.emplace_back(IsoTime(n, values[i]));
            } else if (Is(n, "PrnCopy") || Is(n, "FromPage") || Is(n, "ToPage")) {
                const auto v = WholeNumber(n, values[i]);
                // Copies and page numbers are accepted from 1 to 100000, both included; 0 is
                // refused.
                if (v < 1 || v > 100000)
                    throw core::Error("Невалидна стойност на " + n + ": " + values[i]);
                params.emplace_back(v);
            } else {
                throw core::Error("Полето " + n + " не се записва при печат");
            }
            set += (set.empty() ? "" : ", ") + data::QuoteIdentifier(n) + " = ?";
        }
        // The placeholders of SET come before those of WHERE in the statement, so the key values
        // must be appended last.
        params.insert(params.end(), keyVals.begin(), keyVals.end());
        written =
            db.Db().Execute("UPDATE " + t.Qualified + " SET " + set + " WHERE " + Where(t.Key),
                            params) > 0;
    }
    tx.Commit();
    return written;
}

} // namespace appserver
