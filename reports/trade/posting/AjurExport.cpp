// The Ajur import file of the sales invoices: the heads of a period from both arrays, each
// invoice's rows through the invoice's row views, one record per row kind the file knows.
#include "reports/trade/posting/AjurExport.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogs/posting/AnalyticCodeNames.h"
#include "common/CodePages.h"
#include "common/NumberHelpers.h"
#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/PostingWriter.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "reports/trade/posting/TradeOperations.h"
#include "sales/posting/InvoiceRowViews.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"

namespace trade {

namespace {

namespace ir = sales::invoice_rows;

constexpr int kInvoiceNed = 789;

// Empty text counts as not numeric, which keeps a blank VAT number from getting a country prefix
// in Head. The cast is needed because isdigit is undefined for negative char values, such as UTF-8
// bytes can have.
bool AllDigits(const std::string& s) {
    if (s.empty())
        return false;
    for (const char c : s)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Drops everything but the digits: "BG 12-34" becomes "1234".
std::string DigitsOnly(const std::string& s) {
    std::string d;
    for (const char c : s)
        if (std::isdigit(static_cast<unsigned char>(c)))
            d += c;
    return d;
}

std::string Text(const data::Value& v) {
    return v.IsNull() ? std::string() : v.AsString();
}

std::string Ansi(const std::string& utf8) {
    return common::ToAnsiCodePage(utf8);
}

// Fields joined by "#".
std::string Joined(const std::vector<std::string>& fields) {
    // Empty fields keep their separator, so "a", "" and "b" give "a##b" and later fields hold
    // their positions.
    std::string s;
    for (std::size_t i = 0; i < fields.size(); ++i)
        s += (i ? "#" : "") + fields[i];
    return s;
}

// The chart's level kinds and the names of analytic codes, read once per account and code.
class AnalyticNames {
public:
    explicit AnalyticNames(data::Session& db) : db_(db) {}

    // level must be 1 to 5, as it indexes the array unchecked. An account missing from the chart
    // is cached as five empty kinds, so it is queried only once as well.
    std::string LevelKind(const std::string& account, int level) {
        auto it = kinds_.find(account);
        if (it == kinds_.end()) {
            std::array<std::string, 5> k{};
            auto st = db_.Db().Prepare(
                "SELECT MS_L1, MS_L2, MS_L3, MS_L4, MS_L5 FROM DBPelva.MS WHERE Ms_id = ?");
            st.Bind({data::Value(account)});
            if (st.Step())
                for (int i = 0; i < 5; ++i)
                    k[static_cast<std::size_t>(i)] = core::Trim(Text(st.ColumnValue(i)));
            it = kinds_.emplace(account, k).first;
        }
        return it->second[static_cast<std::size_t>(level - 1)];
    }

    // Gives an empty name both for a blank code and for one the catalogue doesn't know; callers
    // then leave out the "$" part.
    std::string Name(const std::string& account, int level, const std::string& value) {
        const std::string code = core::Trim(value);
        if (code.empty())
            return {};
        return catalogs::AnalyticCodeName(db_, LevelKind(account, level), code).value_or("");
    }

    // "$" + the digits of the BULSTAT + "$" + the VAT number; "$$" for an unknown customer.
    std::string Customer(const std::string& code) {
        auto st = db_.Db().Prepare("SELECT BULSTAT, DanN FROM DBKart.Klienty WHERE Id = ?");
        st.Bind({data::Value(core::Trim(code))});
        // An unknown customer still gets the two separators that a known one has.
        if (!st.Step())
            return "$$";
        return "$" + DigitsOnly(Text(st.ColumnValue(0))) + "$" + Text(st.ColumnValue(1));
    }

private:
    data::Session& db_;
    std::map<std::string, std::array<std::string, 5>> kinds_;
};

// Writes one level as separator, value and name: value 15 named "Sofia#2" at level 2 gives
// "#15$Sofia". From level 2 on the "#" is written even for an empty value, which keeps the levels
// countable; without an account nothing is written.
std::string AnalyticField(AnalyticNames& names, const std::string& account,
                          const std::string& value, int level) {
    if (account.empty())
        return {};
    std::string name = names.Name(account, level, value);
    // The name is cut at its first "#", since that character would otherwise read as the start of
    // the next level. With none found, the whole name stays.
    name = name.substr(0, name.find('#'));
    std::string res = (level >= 2 ? "#" : "") + value;
    if (!name.empty())
        res += "$" + name;
    // Levels of this kind hold a customer code, so the customer's identification numbers follow
    // the name.
    if (names.LevelKind(account, level) == "7")
        res += names.Customer(value);
    return res;
}

// A service row's analytics, as bytes: an empty value writes nothing, a name is in MIK.
std::string ServiceAnalytics(AnalyticNames& names, const data::RowAccount& acc) {
    // Empty levels are skipped together with their separator: unnamed values 5, blank and 7 give
    // "5#7", where Analytics gives "5##7##". Value and name are in different code pages, so the
    // result is finished bytes and must not be converted again.
    std::string bytes;
    for (int i = 1; i <= 5; ++i) {
        const std::string& value = acc.An[static_cast<std::size_t>(i - 1)];
        if (value.empty())
            continue;
        bytes += Ansi((i >= 2 ? "#" : "") + value);
        const std::string name = names.Name(acc.Sm, i, value);
        if (!name.empty())
            bytes += "$" + common::ConvertToMikCodePage(name);
    }
    return bytes;
}

// Walks all five levels, so a row with an account has four level separators even when most levels
// are empty.
std::string Analytics(AnalyticNames& names, const data::RowAccount& acc) {
    std::string s;
    for (int i = 1; i <= 5; ++i)
        s += AnalyticField(names, acc.Sm, acc.An[static_cast<std::size_t>(i - 1)], i);
    return s;
}

// The values of an invoice's head that its records repeat.
struct InvoiceHead {
    // The texts are stored already padded, trimmed or rounded as the records need them. Rate
    // multiplies the row amounts before they are rounded.
    std::string Number, DocDate, SchDate, Account, Analytics, Code, Name, VatNo, Bulstat, Total;
    double Rate = 0;
    bool Cash = false;
};

// Turns documents into records appended to one buffer. The header row sets h_ and included_, and
// the rows after it depend on both, so rows must arrive in order and one document at a time.
class AjurWriter {
public:
    AjurWriter(data::Session& db, int counterFilter)
        : names_(db), counterFilter_(counterFilter),
          mask_(DecimalsMask(ledger::ReadDecimals(db).Amount)) {}

    AjurExport& Result() { return out_; }

    // The rows of one invoice in their order.
    void Document(const std::vector<data::Value>& key, data::Session& db) {
        // Cleared for each document, so rows met before a header write nothing and the previous
        // invoice's state can't leak in.
        included_ = false;
        // The daily array is tried only when the archive has no rows for the key, so a document
        // present in both is written once.
        for (const auto array : {ledger::DocumentArray::Archive, ledger::DocumentArray::Daily}) {
            auto st = db.Db().Prepare("SELECT BelR, SARN, SUD FROM " +
                                      ledger::ArrayTable(array, "SYS_VR") +
                                      " WHERE Godina = ? AND Mesec = ? AND NED = ? AND SAR1 = ?"
                                      " AND SAR2 = ? ORDER BY SARN");
            // The key's five values must be in the order of the placeholders: year, month, NED,
            // SAR1, SAR2.
            st.Bind(key);
            bool any = false;
            while (st.Step()) {
                any = true;
                // Leaving early still counts as found, so a document refused by its header isn't
                // looked up in the other array.
                if (!Row(st.ColumnInt(0), st.ColumnInt(1), st.ColumnText(2)))
                    break;
            }
            if (any)
                return;
        }
    }

private:
    static std::string DecimalsMask(int decimals) {
        // Two decimals give the mask "0.00", none gives "0".
        return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
    }

    // Rounds to the firm's decimals first and then writes the number with a dot.
    std::string Amount(double v) const {
        return core::DotFloatToStr(common::RoundUpByMask(mask_, v));
    }

    // False when the rest of the document is skipped.
    bool Row(std::int64_t kind, std::int64_t no, const std::string& sud) {
        // The header is tested first because it decides whether the following rows count. Kinds
        // that no branch knows write nothing, and reading goes on.
        if (ir::HeaderRow::IsKind(kind))
            return Head(ir::HeaderRow::FromSud(kind, no, sud));
        if (!included_)
            return true;
        if (ir::GoodsRow::IsKind(kind) && kind != ir::kGoodsOther) {
            const auto r = ir::GoodsRow::FromSud(kind, no, sud);
            Goods(r.SmetkaPath(), r.Suma(), r.Kol1Text(), r.Kol2Text(), "Продажба на стоки");
        } else if (ir::FixedSchemeRow::IsKind(kind)) {
            const auto r = ir::FixedSchemeRow::FromSud(kind, no, sud);
            Goods(r.SmetkaPath(), r.Suma(), r.Kol1Text(), r.Kol2Text(), "Продажба на стоки");
        } else if (ir::ServiceRow::IsKind(kind)) {
            Service(ir::ServiceRow::FromSud(kind, no, sud));
        } else if (ir::VatLedgerRow::IsKind(kind)) {
            Vat(ir::VatLedgerRow::FromSud(kind, no, sud));
        }
        return true;
    }

    // Filter 1 accepts any counter. Filters 0 and 2 accept only "0", and 2 also gives up the rest
    // of the document on "1". An unaccepted header otherwise returns true, and its rows are passed
    // over through included_.
    bool Head(const ir::HeaderRow& r) {
        const std::string counter = core::Trim(r.Counter());
        if (counterFilter_ == 2 && counter == "1")
            return false;
        included_ = counterFilter_ == 1 || counter == "0";
        if (!included_)
            return true;
        ++out_.Documents;
        // Starts from an empty head, so no value of the previous invoice survives.
        h_ = InvoiceHead{};
        common::PadStr(r.ENDoc(), "0", 10, true, h_.Number);
        h_.DocDate = r.DocDate();
        h_.SchDate = r.SchDate();
        h_.Rate = r.Rate();
        h_.Account = r.GSmetka();
        h_.Analytics = Analytics(names_, r.GSmetkaPath());
        h_.Code = core::Copy(core::Trim(r.CustId()), 1, 7);
        h_.Name = core::Length(r.CustName()) > 30 ? core::Copy(r.CustName(), 1, 29) : r.CustName();
        h_.VatNo = core::Trim(r.CustVatNo());
        // A number of digits only gets the country prefix, "123456789" becoming "BG123456789"; one
        // that already has letters, or is blank, stays as it is.
        if (AllDigits(h_.VatNo))
            h_.VatNo = "BG" + h_.VatNo;
        common::PadStr(r.CustBulstat(), " ", 14, false, h_.Bulstat);
        h_.Total = Amount(r.SumDDS());
        // An invoice paid in cash gets its payment record at once, ahead of the records of its
        // rows. It uses the number, dates, account and total, so all of them must be set above.
        if (core::Trim(r.NachPl()) == "1")
            Line("СВОП@@" + Operation("СОП", "Плащане в брой") + "@@501@@00000@@" + h_.Account +
                 "@@" + h_.Analytics + "@@" +
                 Joined({h_.Total, "0", "0", "0", "0", "0.000", "0.000"}) + "@@");
        return true;
    }

    // The thirteen "#" fields shared by the operation records, taken from the current head. Blank
    // and empty entries hold their places and can't be left out.
    std::string Operation(const std::string& code, const std::string& text) const {
        return Joined({h_.Number, h_.DocDate, std::string(8, ' '), code, "", "1", h_.SchDate,
                       "Ф-ра", " ", " ", " ", " ", text});
    }

    void Goods(const data::RowAccount& acc, double amount, const std::string& kol1,
               const std::string& kol2, const std::string& text) {
        // "@@" separates the parts of a record and "#" the fields in a part. The amount is
        // multiplied by the invoice's rate before rounding, and the two quantities are written
        // twice.
        Line("ОПДДС@@" + Operation("202", text) + "@@" + h_.Account + "@@" + h_.Analytics + "@@" +
             acc.Sm + "@@" + Analytics(names_, acc) + "@@" +
             Joined({Amount(amount * h_.Rate), kol1, kol2, kol1, kol2, "0.000", "0.000"}) + "@@");
    }

    void Service(const ir::ServiceRow& r) {
        const data::RowAccount acc = r.SmetkaPath();
        // The record is written in three steps because the analytics are already bytes with names
        // in MIK; passing them through Line would convert them a second time. Only the last step
        // ends the line.
        out_.Bytes += Ansi("ОПДДС@@" + Operation("202", "Извършена услуга") + "@@" + h_.Account +
                           "@@" + h_.Analytics + "@@" + acc.Sm + "@@");
        out_.Bytes += ServiceAnalytics(names_, acc);
        Line("@@" +
             Joined({Amount(r.Suma() * h_.Rate), r.Kol1Text(), r.Kol2Text(), r.Kol1Text(),
                     r.Kol2Text(), "0.000", "0.000"}) +
             "@@");
    }

    void Vat(const ir::VatLedgerRow& r) {
        // The part has 20 values: base and VAT at the invoice's rate, 15 zeros and 3 quantities of
        // "0.000".
        std::vector<std::string> amounts{Amount(r.Base() * h_.Rate), Amount(r.VAT() * h_.Rate)};
        amounts.insert(amounts.end(), 15, "0");
        amounts.insert(amounts.end(), 3, "0.000");
        Line("ДДСПР@@" + Joined({h_.Number, h_.DocDate, "", "", "1", "0", "Продажба на стоки"}) +
             "@@" + Joined({h_.Code, h_.Name, h_.Bulstat, h_.VatNo}) + "@@" + Joined(amounts) +
             "@@");
    }

    // Takes UTF-8 and ends the record, so each record must finish with exactly one call.
    void Line(const std::string& utf8) { out_.Bytes += Ansi(utf8) + "\r\n"; }

    AnalyticNames names_;
    int counterFilter_;
    std::string mask_;
    AjurExport out_;
    InvoiceHead h_;
    bool included_ = false;
};

// Surrounding spaces are allowed; text that isn't a date stops the export with an error.
core::DateTime PeriodDate(const std::string& text) {
    const auto d = ledger::ParseDocumentDate(core::Trim(text));
    if (!d)
        throw core::Error("Невалидна дата!");
    return *d;
}

// The file of the period; No70_30 (1 all, 2 without 70x/30x) is taken but filters nothing.
bool Export_Ajur(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                 const std::string& BData, const std::string& EData, const std::int32_t& Flr,
                 const std::int32_t& No70_30, data::Bytes& FileStream, std::int64_t& RSize) {
    // The size is set before the checks, so a refused request leaves it at 0.
    RSize = 0;
    if (Flr < 0 || Flr > 2 || No70_30 < 0 || No70_30 > 2)
        throw core::Error("Невалиден филтър!");
    const core::DateTime from = PeriodDate(BData), to = PeriodDate(EData);
    // Equal dates are accepted and export a single day.
    if (to < from)
        throw core::Error("Невалиден период!");
    const AjurExport file = BuildAjurExport(firm.Data(), from, to, Flr);
    FileStream.assign(file.Bytes.begin(), file.Bytes.end());
    // Counts the bytes of the converted file, not the characters.
    RSize = static_cast<std::int64_t>(FileStream.size());
    return true;
}

} // namespace

std::string AjurAnalyticField(data::Session& db, const std::string& account,
                              const std::string& value, int level) {
    // LevelKind indexes without a check, so levels outside 1 to 5 are turned away here with an
    // empty text.
    if (level < 1 || level > 5)
        return {};
    AnalyticNames names(db);
    return AnalyticField(names, account, value, level);
}

AjurExport BuildAjurExport(data::Session& db, core::DateTime from, core::DateTime to,
                           int counterFilter) {
    // Each array's select carries its own pair of date placeholders, which is why the two dates
    // are bound twice below. Reversed documents are left out, and the numbering in SAR1 sets the
    // order of the file.
    auto heads = db.Db().Prepare(
        "SELECT Godina, Mesec, NED, SAR1, SAR2 FROM (" +
        ledger::BothArraysSelect("Godina, Mesec, NED, SAR1, SAR2, DataDoc", "SYS_VD",
                                 "DataDoc >= ? AND DataDoc <= ? AND NED = " +
                                     std::to_string(kInvoiceNed) + " AND BelStorno = 0") +
        ") ORDER BY SAR1");
    const std::string f = core::ToIsoDate(from), t = core::ToIsoDate(to);
    heads.Bind({f, t, f, t});
    // The keys are collected first, so the head query has been read to its end before the writer
    // runs its own queries for each document. Their order matches the placeholders in Document.
    std::vector<std::vector<data::Value>> keys;
    while (heads.Step())
        keys.push_back({heads.ColumnValue(0), heads.ColumnValue(1), heads.ColumnValue(2),
                        heads.ColumnValue(3), heads.ColumnValue(4)});
    AjurWriter writer(db, counterFilter);
    for (const auto& key : keys)
        writer.Document(key, db);
    // Result returns a reference, so the move hands over the buffer without copying it; the writer
    // isn't used afterwards.
    return std::move(writer.Result());
}

} // namespace trade

namespace trade {

void RegisterAjurExportOperations(server::TServerMethods1Registry& registry) {
    namespace op = server::TServerMethods1Ops;
    // The operation is callable only through this registration, which ties it to the rights of the
    // named feature.
    registry.Register<op::Export_Ajur>(&Export_Ajur,
                                       server::RightsOfFeatures({"ExportSalesToAjurText"}));
}

} // namespace trade
