// Document 715: the postings of writing an asset off (its depreciation, its residual value and
// its revaluation reserve), the register writes of the write-off and their undoing.
#include "assets/posting/AssetWriteOff.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "assets/posting/AssetWriteOffRowViews.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace assets {

namespace {

namespace wr = write_off_rows;

// Accepts exactly one row, and throws on none or on a second. The reference points into the given
// vector, which must outlive it. The reversal uses this too, so a stored document is held to the
// same rule as a new one.
const ledger::DocumentRow& TheWriteOffRow(const std::vector<ledger::DocumentRow>& rows) {
    const ledger::DocumentRow* found = nullptr;
    for (const auto& row : rows) {
        if (!wr::IsKnownKind(row.TipRec))
            ledger::RefuseRowKind(row);
        if (found)
            throw ledger::DocumentError("Документът съдържа повече от едно отписване на актив");
        found = &row;
    }
    if (!found)
        throw ledger::DocumentError("Липсва отписването на актива в документа");
    return *found;
}

// "account/level1/.../level5" of the intermediate account; the account cut to 6 characters and
// each level to 10.
std::optional<ledger::AccountPath> IntermediatePath(const std::string& text) {
    // Blank text is not an error: nullopt tells BuildWriteOff to post the residual value directly,
    // without an intermediate account.
    const std::string t = core::Trim(text);
    if (t.empty())
        return std::nullopt;
    ledger::AccountPath p;
    std::size_t at = 0;
    // "499/12/3" gives account 499 with levels 12 and 3, the rest keeping their default. An empty
    // part keeps its place, so "499//3" puts 3 on the second level. Text after a sixth part is
    // ignored.
    for (int part = 0; part < 6; ++part) {
        const std::size_t slash = t.find('/', at);
        const std::string piece =
            core::Trim(t.substr(at, slash == std::string::npos ? std::string::npos : slash - at));
        if (part == 0)
            p.Sm = core::Copy(piece, 1, 6);
        else
            p.An[part - 1] = core::Copy(piece, 1, 10);
        if (slash == std::string::npos)
            break;
        at = slash + 1;
    }
    // Levels without an account, as in "/12", are refused here; otherwise the posting would go to
    // an empty account.
    if (p.Sm.empty())
        throw ledger::DocumentError("Невалидна междинна сметка " + t);
    return p;
}

// Rounds to two decimals so that binary remainders do not reach the postings: 1200.10 minus
// 1200.00 is not exactly 0.10 in a double, but becomes 10 hundredths and then 0.10. The test for
// zero in BuildWriteOff relies on this.
double Residual(const wr::WriteOffRow& row) {
    return std::round((row.PStoin() - row.NabrAmort()) * 100.0) / 100.0;
}

// Clears the asset's value from its balance account in two parts, depreciation and residual. With
// a value of 1000, depreciation of 800 and a reserve of 50, it posts 800 and 200 against the
// balance account, which add up to the 1000, and 50 from the reserve account to its own
// counterpart.
ledger::BuiltDocument BuildWriteOff(data::Session& db,
                                    const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    const wr::WriteOffRow row(TheWriteOffRow(rows));
    doc.Head.NDoc = core::Trim(row.NDoc());
    doc.Head.DataSch = ledger::ParseDocumentDate(core::Trim(row.DataSch()));
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(row.DataDoc()));
    if (!doc.Head.DataSch)
        throw ledger::DocumentError(ledger::kMissingAccountingDate);
    // Stands before the collector gets its first posting, so a negative amount stops the whole
    // document.
    if (row.PStoin() < 0 || row.NabrAmort() < 0 || row.PRezerv() < 0)
        throw ledger::DocumentError("Невалидна стойност!");
    ledger::PostingCollector postings(db);
    const std::int64_t no = row.RowNo();
    const ledger::AccountPath balance = ledger::TrimmedPath(row.BalSmetkaPath());
    if (row.NabrAmort() != 0)
        postings.Post(no, ledger::TrimmedPath(row.AmSmetkaPath()), balance, row.NabrAmort(), 0);
    const double residual = Residual(row);
    if (residual != 0) {
        const ledger::AccountPath writeOff = ledger::TrimmedPath(row.OtpSmetkaPath());
        // With an intermediate account the residual passes through it in two postings of the same
        // amount, once on each side, so the account nets to zero for this document.
        if (const auto between = IntermediatePath(row.MSmetka())) {
            postings.Post(no, *between, balance, residual, 0);
            postings.Post(no, writeOff, *between, residual, 0);
        } else {
            postings.Post(no, writeOff, balance, residual, 0);
        }
    }
    if (row.PRezerv() > 0)
        postings.Post(no, ledger::TrimmedPath(row.RezSmetkaPath()),
                      ledger::TrimmedPath(row.PrehSmetkaPath()), row.PRezerv(), 0);
    doc.Postings = postings.Take();
    return doc;
}

// Gives nullopt for blank text, for text that is no number, and for zero or less; the caller tells
// the blank case apart for its message.
std::optional<std::int64_t> WriteOffNumber(const std::string& text) {
    const auto n = core::TryStrToInt64(core::Trim(text));
    if (!n || *n <= 0)
        return std::nullopt;
    return n;
}

// Marks the card as written off and enters the number in the register once the document is stored.
// The checks come before both writes, so a refusal here changes neither table.
void StoreWriteOff(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const wr::WriteOffRow row(TheWriteOffRow(rows));
    const std::string invN = core::Trim(row.InvN());
    if (invN.empty())
        throw ledger::DocumentError("Липсва Инвентарен номер");
    data::Database& d = db.Db();
    auto st = d.Prepare("SELECT Godina_PV, Data_PV, Data_OTP FROM DBKart.DA_Main WHERE INV_N = ?");
    st.Bind({data::Value(invN)});
    if (!st.Step())
        throw ledger::DocumentError("Инвентарен номер " + invN + " не може да бъде намерен!");
    const bool inService = !st.ColumnIsNull(0) && st.ColumnInt(0) != 0;
    const std::string putIn = st.ColumnIsNull(1) ? std::string() : core::Trim(st.ColumnText(1));
    const bool written = !st.ColumnIsNull(2) && !core::Trim(st.ColumnText(2)).empty();
    // Has to come before the check of service: the update below sets Godina_PV to NULL, so a
    // second write-off would otherwise be refused with the wrong reason.
    if (written)
        throw ledger::DocumentError("Инвентарен номер " + invN + " вече е отписан!");
    // Both the year and the date of putting into service are required, since the date is compared
    // below and ReverseWriteOff rebuilds the year from it.
    if (!inService || putIn.empty())
        throw ledger::DocumentError("Инвентарен номер " + invN + " не е въведен!");
    const core::DateTime date = built.Head.DataSch.value_or(stored.DataSch);
    // Compares text, which follows the calendar because ISO dates put the year first. The cut to
    // 10 characters drops a time part, so writing off on the very day of putting into service is
    // allowed, while 2024-03-01 against 2024-03-15 is refused.
    if (core::ToIsoDate(date) < putIn.substr(0, 10))
        throw ledger::DocumentError("Датата на отписване е преди въвеждането в експлоатация на " +
                                    invN);
    const std::string typed = core::Trim(built.Head.NDoc);
    const auto number = WriteOffNumber(typed);
    if (!number)
        throw ledger::DocumentError(typed.empty() ? "Липсва номер на документа"
                                                  : "Невалиден номер на документ " + typed);
    // The year plays no part in the lookup: a number used in one year stays taken in the next.
    if (!d.QueryValue("SELECT 1 FROM DBSys.DA_Otp WHERE Number = ?", {data::Value(*number)})
             .IsNull())
        throw ledger::DocumentError("Съществува документ с номер " + typed);
    // A reason code that is blank or not a number does not stop the write-off; an empty value is
    // stored instead.
    const auto code = core::TryStrToInt64(core::Trim(row.KodOtpis()));
    // Clears the service year but leaves Data_PV in place, because the reversal has no other
    // source for that year.
    d.Execute("UPDATE DBKart.DA_Main SET Data_OTP = ?, Godina_PV = NULL, Kod_Otpis = ? WHERE "
              "INV_N = ?",
              {data::Value(core::ToIsoDate(date)), code ? data::Value(*code) : data::Value(),
               data::Value(invN)});
    d.Execute("INSERT INTO DBSys.DA_Otp (Number, Year, Month, ArhNo1, ArhNo2) VALUES (?, ?, ?, ?, "
              "?)",
              {data::Value(*number), data::Value(std::int64_t{stored.Godina}),
               data::Value(std::int64_t{stored.Mesec}), data::Value(stored.Arh.Sar1),
               data::Value(stored.Arh.Sar2)});
}

// Finds the original document again and takes the inventory number from its stored row. A document
// that is not found ends the work quietly, but one without exactly one write-off row throws from
// TheWriteOffRow.
void ReverseWriteOff(data::Session& db, const ledger::StoredDocument& original,
                     const ledger::StoredDocument& /*reversal*/) {
    ledger::DocumentStore store(db);
    const auto doc = store.Find(original.Arh, original.Ned, original.Godina, original.Mesec);
    if (!doc)
        return;
    // Kept in a named variable because TheWriteOffRow returns a reference into it.
    const auto rows =
        ledger::ReadRecordSet(store.RecordSet(*doc, {}, false), ledger::SudForm::LinesOrStored);
    const wr::WriteOffRow row(TheWriteOffRow(rows));
    data::Database& d = db.Db();
    // The year comes back from the first four characters of Data_PV: "2019-05-20" gives 2019.
    // Clearing Data_OTP in the same statement lets the asset pass the checks of StoreWriteOff and
    // StoreTransfer again.
    d.Execute("UPDATE DBKart.DA_Main SET Godina_PV = CAST(substr(Data_PV, 1, 4) AS INTEGER), "
              "Data_OTP = NULL, Kod_Otpis = NULL WHERE INV_N = ?",
              {data::Value(core::Trim(row.InvN()))});
    // Matches by the original's archive numbers, not by the typed number, and makes that number
    // available again.
    d.Execute("DELETE FROM DBSys.DA_Otp WHERE ArhNo1 = ? AND ArhNo2 = ?",
              {data::Value(original.Arh.Sar1), data::Value(original.Arh.Sar2)});
}

} // namespace

// StoreWriteOff and ReverseWriteOff are registered as a pair: a column set by the first has to be
// restored by the second, or a reversed write-off leaves the card changed.
void RegisterWriteOffType() {
    ledger::DocumentType type;
    type.Ned = kWriteOffNed;
    type.RightL1 = 1;
    type.RightL2 = 710;
    type.RightL3 = kWriteOffNed;
    type.CheckValues = &wr::CheckRowValues;
    type.Build = &BuildWriteOff;
    type.AfterStore = &StoreWriteOff;
    type.AfterReverse = &ReverseWriteOff;
    ledger::RegisterDocumentType(type);
}

} // namespace assets
