// The price-change document's builder, the store step that writes the new prices into the price
// lists and the reversal step that puts the prices before back.
#include "warehouse/posting/PriceChangePosting.h"

#include <cmath>
#include <set>
#include <utility>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "warehouse/posting/PriceChangeRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

namespace pc = price_change_rows;

std::string OnRow(std::int64_t no) {
    return " на ред " + std::to_string(no);
}

// The codes, the currency and the date are trimmed because they later serve as lookup keys, stored
// keys and parser input. The two names are copied as they stand, since no check or write in this
// file uses them.
PriceChangeLine LineOf(const pc::PriceLineRow& r) {
    PriceChangeLine l;
    l.PriceList = core::Trim(r.PriceList());
    l.PriceListName = r.PriceListName();
    l.IdMat = core::Trim(r.IdMat());
    l.MatName = r.MatName();
    l.NewPrice = r.NewPrice();
    l.Valuta = core::Trim(r.Valuta());
    l.FromDate = core::Trim(r.FromDate());
    return l;
}

// Both guards come before front(), which is undefined on an empty vector. The limit itself is
// accepted: 5000 rows pass and 5001 are refused.
const ledger::DocumentRow& FirstRow(const std::vector<ledger::DocumentRow>& rows) {
    if (rows.empty())
        throw ledger::DocumentError("Няма въведени редове!");
    if (rows.size() > kMaxPriceChangeLines)
        throw ledger::DocumentError("Твърде много редове в документа (най-много " +
                                    std::to_string(kMaxPriceChangeLines) + ")");
    return rows.front();
}

// Only the head is built, so the document leaves here without postings. Only the first row's kind
// is checked at this point; StorePriceChange checks the kind and content of every row when it
// writes the prices.
ledger::BuiltDocument BuildPriceChange(data::Session&,
                                       const std::vector<ledger::DocumentRow>& rows) {
    const ledger::DocumentRow& first = FirstRow(rows);
    if (!pc::PriceLineRow::IsKind(first.TipRec))
        ledger::RefuseRowKind(first);
    const pc::PriceLineRow head(first);
    ledger::BuiltDocument doc;
    // The price change has one date, so the same DataDoc is given for both dates of the head.
    doc.Head = WarehouseHead(head.DataDoc(), head.NDoc(), head.DataDoc());
    if (!doc.Head.DataSch)
        throw ledger::DocumentError("Липсва дата на документа!");
    return doc;
}

// The currency the list keeps its prices in: its own, or the firm's base currency.
std::string ListCurrency(data::Session& db, const std::string& list) {
    // A list that is not found and a list without a value both end as an empty string and take the
    // fallback below.
    const data::Value v = db.Db().QueryValue("SELECT val FROM DBKart.Prices WHERE Id = ?", {list});
    std::string currency = v.IsNull() ? std::string() : core::Trim(v.AsString());
    // The base currency setting can be empty too. The function then returns an empty string, which
    // CheckLine takes as no currency to compare with.
    if (currency.empty()) {
        const data::Value base =
            db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 4 AND SubRab = 802 "
                               "AND Nomer = 700 AND VidNastr = 5");
        currency = base.IsNull() ? std::string() : core::Trim(base.AsString());
    }
    return currency;
}

// The line checked against the catalogues; DocumentError naming the row.
void CheckLine(data::Session& db, const PriceChangeLine& l, std::int64_t no,
               std::optional<core::DateTime> docDate) {
    // The checks that need no database run first, so the lookups below work with codes that are
    // present and within their length limits.
    if (const auto refusal = PriceLineRefusal(l, docDate))
        throw ledger::DocumentError(refusal->Text + OnRow(no));
    data::Database& d = db.Db();
    if (d.QueryValue("SELECT 1 FROM DBKart.Prices WHERE Id = ?", {l.PriceList}).IsNull())
        throw ledger::DocumentError("Липсва ценова листа " + l.PriceList + OnRow(no));
    if (d.QueryValue("SELECT 1 FROM DBKart.Mat WHERE Id = ?", {l.IdMat}).IsNull())
        throw ledger::DocumentError("Липсва материал/стока " + l.IdMat + OnRow(no));
    // The currency code of a line is text, so Id is cast to text for the comparison. The match is
    // on the exact spelling: "1" finds Id 1, but "01" does not.
    if (d.QueryValue("SELECT 1 FROM DBKart.Wid_Valuta WHERE CAST(Id AS TEXT) = ?", {l.Valuta})
            .IsNull())
        throw ledger::DocumentError("Липсва вид валута " + l.Valuta + OnRow(no));
    const std::string listCurrency = ListCurrency(db, l.PriceList);
    // The price is stored without a currency of its own, so a line in another currency than the
    // list's would change the meaning of the number.
    if (!listCurrency.empty() && listCurrency != l.Valuta)
        throw ledger::DocumentError("Ценова листа " + l.PriceList + " е във валута " +
                                    listCurrency + ", а не " + l.Valuta + OnRow(no));
}

// Used in both directions: the store passes the price before and the new one, the reversal passes
// them swapped. A null price means there was none. The archive numbers sar1 and sar2 are the key
// by which ReversePriceChange later finds a document's rows, so they must be those of the document
// making the change.
void WriteHistory(data::Database& d, const std::string& list, const std::string& mat,
                  const data::Value& oldPrice, const data::Value& newPrice,
                  const data::Value& fromDate, const std::string& number,
                  const ledger::StoredDocument& stored) {
    d.Execute("INSERT INTO DBKart.PricesMat_History (ChDate, Id, IdMat, oldprice, newprice, "
              "fromdate, ndoc, sar1, sar2, UserID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {core::ToIsoDateTime(core::Now()), list, mat, oldPrice, newPrice, fromDate, number,
               stored.Arh.Sar1, stored.Arh.Sar2, stored.User});
}

// Takes the number into the register, then checks and writes the rows one by one. A refusal on row
// 3 therefore comes after rows 1 and 2 were written, so this step depends on a surrounding
// transaction that is rolled back when it throws.
void StorePriceChange(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                      const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const std::string number = StoredDocumentNumber(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    data::Database& d = db.Db();
    if (!d.QueryValue("SELECT 1 FROM DBSys.Prom_Cen WHERE NoIsk = ?", {number}).IsNull())
        throw ledger::DocumentError("Съществува документ с номер " + number);
    d.Execute("INSERT INTO DBSys.Prom_Cen (NoIsk, Year, Month, ArhNo1, ArhNo2, Data) VALUES (?, "
              "?, ?, ?, ?, ?)",
              {number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2,
               core::ToIsoDate(stored.DataSch)});
    // An article may appear once per list in a document. ReversePriceChange needs this: undoing
    // the later of two entries would add a newer history row, and the earlier entry would then no
    // longer be the latest change and would be refused.
    std::set<std::pair<std::string, std::string>> seen;
    for (const auto& row : rows) {
        if (!pc::PriceLineRow::IsKind(row.TipRec))
            ledger::RefuseRowKind(row);
        const PriceChangeLine l = LineOf(pc::PriceLineRow(row));
        CheckLine(db, l, row.No, built.Head.DataDoc);
        // Both codes are upper-cased for this comparison only, so "ab1" and "AB1" count as the
        // same article. The tables get the codes as entered.
        if (!seen.insert({core::UpperCase(l.PriceList), core::UpperCase(l.IdMat)}).second)
            throw ledger::DocumentError("Материал/стока " + l.IdMat +
                                        " е повторен за ценова листа " + l.PriceList +
                                        OnRow(row.No));
        // Prices are kept to four decimals, so 1.23456 becomes 1.2346. The same rounded value goes
        // to the price list and to the history, which lets the reversal compare the two.
        const double price = std::round(l.NewPrice * 10000) / 10000;
        auto old = d.Prepare("SELECT Price FROM DBKart.PricesMat WHERE IdMat = ? AND Id = ?");
        old.Bind({data::Value(l.IdMat), data::Value(l.PriceList)});
        // A row may exist with a null price, so the presence of the row is kept apart from its
        // price: had chooses between update and insert, while oldPrice is null in both the missing
        // and the unpriced case.
        const bool had = old.Step();
        const data::Value oldPrice =
            had && !old.ColumnIsNull(0) ? data::Value(old.ColumnDouble(0)) : data::Value();
        // The old price is already copied out here; the reset ends the read before the same table
        // is written.
        old.Reset();
        if (had)
            d.Execute("UPDATE DBKart.PricesMat SET Price = ? WHERE IdMat = ? AND Id = ?",
                      {price, l.IdMat, l.PriceList});
        else
            d.Execute("INSERT INTO DBKart.PricesMat (IdMat, Id, Price) VALUES (?, ?, ?)",
                      {l.IdMat, l.PriceList, price});
        // The result can be dereferenced without a test because CheckLine has already refused a
        // row whose date does not parse.
        const auto from = ledger::ParseDocumentDate(l.FromDate);
        WriteHistory(d, l.PriceList, l.IdMat, oldPrice, data::Value(price),
                     data::Value(core::ToIsoDate(*from)), number, stored);
    }
}

// Each price the document wrote goes back to the price before, newest first, unless a later
// change (a document or the price list's card) has replaced it.
void ReversePriceChange(data::Session& db, const ledger::StoredDocument& original,
                        const ledger::StoredDocument& reversal) {
    data::Database& d = db.Db();
    // One history row of the document being reversed. A null Old means the article had no price in
    // the list before it.
    struct Change {
        std::int64_t No;
        std::string List, Mat;
        data::Value Old, New;
        std::string Number;
    };
    // The rows are all read before the first change, because the loop below inserts into the same
    // history table through WriteHistory.
    std::vector<Change> changes;
    {
        auto st =
            d.Prepare("SELECT No, Id, IdMat, oldprice, newprice, ndoc FROM "
                      "DBKart.PricesMat_History WHERE sar1 = ? AND sar2 = ? ORDER BY No DESC");
        st.Bind({data::Value(original.Arh.Sar1), data::Value(original.Arh.Sar2)});
        while (st.Step())
            changes.push_back({st.ColumnInt(0), st.ColumnText(1), st.ColumnText(2),
                               st.ColumnIsNull(3) ? data::Value() : data::Value(st.ColumnDouble(3)),
                               st.ColumnIsNull(4) ? data::Value() : data::Value(st.ColumnDouble(4)),
                               st.ColumnText(5)});
    }
    for (const Change& c : changes) {
        // The document's entry must still be the newest for this article and list. If it wrote No
        // 10 and a later change wrote No 14, the maximum is 14 and the reversal is refused.
        const data::Value last =
            d.QueryValue("SELECT max(No) FROM DBKart.PricesMat_History WHERE Id = ? AND IdMat = ?",
                         {c.List, c.Mat});
        const data::Value now = d.QueryValue(
            "SELECT Price FROM DBKart.PricesMat WHERE IdMat = ? AND Id = ?", {c.Mat, c.List});
        // The current price is compared as well, which catches a change that left no history row.
        // The tolerance is half a unit of the fourth decimal: 1.2346 matches itself despite
        // floating-point noise, but not 1.2347.
        const bool same = !now.IsNull() && !c.New.IsNull() &&
                          std::fabs(now.AsFloat() - c.New.AsFloat()) < 0.00005;
        if (last.IsNull() || last.AsLargeInt() != c.No || !same)
            throw ledger::DocumentError("Цената на " + c.Mat + " в ценова листа " + c.List +
                                        " е променена след документа. Сторното е отказано!");
        // With an earlier price, that price is restored. Without one, the row is deleted if it
        // holds no promotion; if it does, only Price is cleared, so that the promotion data is not
        // lost with the row.
        if (!c.Old.IsNull())
            d.Execute("UPDATE DBKart.PricesMat SET Price = ? WHERE IdMat = ? AND Id = ?",
                      {c.Old, c.Mat, c.List});
        else if (d.QueryValue("SELECT 1 FROM DBKart.PricesMat WHERE IdMat = ? AND Id = ? AND "
                              "coalesce(Promo, 0) = 0 AND PromoPrice IS NULL",
                              {c.Mat, c.List})
                     .IsNull())
            d.Execute("UPDATE DBKart.PricesMat SET Price = NULL WHERE IdMat = ? AND Id = ?",
                      {c.Mat, c.List});
        else
            d.Execute("DELETE FROM DBKart.PricesMat WHERE IdMat = ? AND Id = ?", {c.Mat, c.List});
        // The reversal is recorded as a change of its own, from New back to Old, under the
        // reversal's archive numbers and date but with the original document number. The
        // document's own entry is then no longer the newest, so the same change cannot be undone
        // twice.
        WriteHistory(d, c.List, c.Mat, c.New, c.Old, data::Value(core::ToIsoDate(reversal.DataSch)),
                     c.Number, reversal);
    }
}

} // namespace

// The checks run in a fixed order and the first failure is returned, so a line with several
// problems reports one at a time, with the field it concerns.
std::optional<PriceLineProblem> PriceLineRefusal(const PriceChangeLine& line,
                                                 std::optional<core::DateTime> docDate) {
    using F = PriceLineField;
    const auto no = [](F field, const char* text) {
        return std::optional<PriceLineProblem>(PriceLineProblem{field, text});
    };
    if (core::Trim(line.PriceList).empty())
        return no(F::PriceList, "Не е посочена ценова листа!");
    if (core::Length(core::Trim(line.PriceList)) > 10)
        return no(F::PriceList, "Твърде дълъг номер на ценова листа!");
    if (core::Trim(line.IdMat).empty())
        return no(F::Article, "Не е посочен материал/стока!");
    if (core::Length(core::Trim(line.IdMat)) > 30)
        return no(F::Article, "Твърде дълъг код на материал/стока!");
    // Infinity and NaN are refused along with zero and negative prices; a plain test for a price
    // of 0 or less would let NaN through.
    if (!std::isfinite(line.NewPrice) || !(line.NewPrice > 0))
        return no(F::Price, "Новата цена трябва да е по-голяма от 0!");
    if (line.NewPrice >= 1e12)
        return no(F::Price, "Твърде голяма цена!");
    if (core::Trim(line.Valuta).empty())
        return no(F::Currency, "Липсва вид валута!");
    const auto from = ledger::ParseDocumentDate(core::Trim(line.FromDate));
    if (!from)
        return no(F::FromDate, "Невалидна дата \"Валида от\"!");
    // A start on the document's own day is accepted and one a day later is refused. Without a
    // document date the comparison is skipped.
    if (docDate && *from > *docDate)
        return no(F::FromDate, "Датата \"Валида от\" е след датата на документа!");
    return std::nullopt;
}

ledger::DocumentType PriceChangeType() {
    ledger::DocumentType type;
    type.Ned = kPriceChangeNed;
    type.RightL1 = 1;
    type.RightL2 = 703;
    type.RightL3 = kPriceChangeNed;
    type.CheckValues = &pc::CheckRowValues;
    type.Build = &BuildPriceChange;
    // With no postings, the whole effect of the document lies in these two steps. They work as a
    // pair: the reversal relies on the history rows that the store step wrote.
    type.AfterStore = &StorePriceChange;
    type.AfterReverse = &ReversePriceChange;
    return type;
}

void RegisterPriceChangeType() {
    ledger::RegisterDocumentType(PriceChangeType());
}

} // namespace warehouse
