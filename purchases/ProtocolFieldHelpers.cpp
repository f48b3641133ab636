// Small readers the purchase protocol windows share.
#include "purchases/ProtocolFieldHelpers.h"

#include <algorithm>

#include <exception>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/FieldReads.h"
#include "platform/ui/Control.h"

namespace purchases {

// An untouched mask such as "__/__/____" is blank, and so is an empty text. One typed digit is
// enough to make it not blank, so a half-filled date goes on to be parsed.
bool BlankDateText(const std::string& text) {
    for (char c : text)
        if (c >= '0' && c <= '9')
            return false;
    return true;
}

std::string TodayText() {
    return core::FormatDateTime("dd.mm.yyyy", core::Date());
}

// Blank and unreadable both give no value; a caller that must tell them apart has to ask
// BlankDateText itself.
std::optional<core::DateTime> FieldDate(const ui::Control& c) {
    if (BlankDateText(c.Text()))
        return std::nullopt;
    return core::TryStrToDate(core::Trim(c.Text()));
}

double AmountOf(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.empty())
        return 0;
    // An unreadable text comes back as a marker number, not as an error; passed on, it would enter
    // sums as a real amount.
    const double v = core::ParseAmount(t);
    return v == kAmountNotANumber ? 0 : v;
}

// The session is asked at each call, so the field follows the language suffix in force at that
// moment.
std::string CatalogueTextField() {
    return "Text" + common::CurrentSession().LanguageSuffix;
}

std::string CatalogueName(const std::string& alias, const std::string& table,
                          const std::string& field, const std::string& key) {
    std::string res;
    try {
        // The result is cleared on refusal and on exception, so nothing the look-up may have left
        // in it reaches the caller.
        if (!common::KartNoToName(alias, table, field, core::Trim(key), res, true))
            res.clear();
    } catch (const std::exception&) {
        res.clear();
    }
    return res;
}

std::string FieldText(data::DataSet& ds, const char* name) {
    return data::TextOrEmpty(ds, name);
}

double FieldNumber(data::DataSet& ds, const char* name) {
    return data::NumberOrZero(ds, name);
}

std::string StoredDateText(const std::string& stored) {
    const std::string t = core::Trim(stored);
    // Only the first ten characters are parsed, so "2012-03-10 00:00:00" reads as its date and the
    // time is dropped.
    if (const auto iso = core::FromIso(t.substr(0, std::min<std::size_t>(t.size(), 10))))
        return core::DateToStr(*iso);
    return t;
}

bool ProtocolNumberTaken(const std::string& table, const std::string& supplier,
                         const std::string& number) {
    // The table and its columns are the program's own; only the two values come from the user.
    std::string sql;
    // The table name selects one of two fixed statements and is never joined into the SQL. The
    // registers name their columns differently, so each needs its own. Another name throws before
    // the server is asked.
    if (table == "PrtDost")
        sql = "SELECT 1 AS Found FROM DBSys.PrtDost WHERE NDost = :supplier AND NDoc = :number";
    else if (table == "ConsiPrt")
        sql = "SELECT 1 AS Found FROM DBSys.ConsiPrt WHERE NCust = :supplier AND NProt = :number";
    else
        throw core::Error("Непознат регистър на протоколи: " + table);
    std::string res;
    // A refused query must not return false, because false tells the caller that the number is
    // free.
    if (!common::ServerSqlFields(sql,
                                 {{"supplier", data::Value(core::Trim(supplier))},
                                  {"number", data::Value(core::Trim(number))}},
                                 "Found", res))
        throw core::Error("Сървърът отказа проверката на номера на протокола");
    // The statement selects a constant 1, so any text at all means a matching row exists.
    return !core::Trim(res).empty();
}

} // namespace purchases
