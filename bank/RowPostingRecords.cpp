// The bank path, the screen-document rows and the read-back of the bank statement row posting.
#include "bank/RowPostingRecords.h"

#include <memory>

#include "bank/posting/BankRowPostingRowViews.h"
#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"

namespace bank {

namespace {

namespace pr = row_posting_rows;

// The values of a ServerSqlFields result are split at the zero character, so a "," or "/" inside a
// value doesn't shift the ones after it.
std::string Field(const std::string& res, int i) {
    return core::Trim(common::Qstr(res, i, U'\0'));
}

// A failed read counts as "not in the chart", so the caller refuses the posting rather than going
// on with an unchecked account.
bool InChart(const std::string& account) {
    std::string res;
    return common::ServerSqlFields("SELECT Ms_id FROM DBPelva.MS WHERE Ms_id = :a",
                                   {{"a", data::Value(account)}}, "Ms_id", res) &&
           !core::Trim(res).empty();
}

std::string Branch() {
    return common::IsBranchExprOn() ? std::to_string(common::CurrentSession().CurrentBranch)
                                    : std::string();
}

// Codes that are absent stay empty and parts after the sixth are ignored: "401/12" gives Sm "401",
// An[0] "12" and four empty codes.
data::RowAccount SplitPath(const std::string& smetka) {
    const auto parts = core::Split(smetka, '/');
    data::RowAccount p;
    auto part = [&parts](std::size_t i) { return i < parts.size() ? parts[i] : std::string(); };
    p.Sm = part(0);
    for (std::size_t i = 0; i < 5; ++i)
        p.An[i] = part(i + 1);
    return p;
}

} // namespace

// Sets either Path or Refusal, never both, so a caller can decide on Path alone.
BankPathResult ResolveBankPath(const PostedRow& row) {
    const int ned = row.Currency ? 7092 : 7091;
    BankPathResult r;
    std::string account = core::Trim(common::GetNastr(1, 709, ned, 0));
    // A layout setting that is empty or not a number counts as 0.
    const int layout = core::TryStrToInt(core::Trim(common::GetNastr(1, 709, ned, 3))).value_or(0);
    data::RowAccount p;
    if (row.Currency) {
        if (account.empty()) {
            r.Refusal = "Не е зададена сметка за валутна банкова сметка!";
            return r;
        }
        p.Sm = account;
        if (layout == 0)
            p.An = {row.Bank, row.BankAcc, row.Valuta, Branch(), ""};
        else
            p.An = {row.Valuta, row.Bank, row.BankAcc, Branch(), ""};
        r.Path = p;
        return r;
    }
    std::string res;
    std::string own, num;
    // The row must match both the account's identifier and the bank code. When the read fails or
    // finds nothing, own and num stay empty and the account from the setting remains in use,
    // without a refusal.
    if (common::ServerSqlFields("SELECT Smetka, Num FROM DBKart.BankSSm WHERE Id = :a AND "
                                "Text_text = :b",
                                {{"a", data::Value(row.BankAcc)}, {"b", data::Value(row.Bank)}},
                                "Smetka,Num", res) &&
        !res.empty()) {
        own = Field(res, 0);
        num = Field(res, 1);
    }
    if (!own.empty())
        account = own;
    // Tested only after the lookup, since an empty setting is no obstacle when the bank account
    // has its own Smetka.
    if (account.empty()) {
        r.Refusal = "Не е зададена сметка за левова банкова сметка!";
        return r;
    }
    if (layout == 0) {
        p.Sm = account;
        p.An = {row.Bank, row.BankAcc, Branch(), "", ""};
    } else {
        // One sub-account per bank account: the account followed by its number, whole.
        p.Sm = account + num;
        if (!InChart(p.Sm)) {
            r.Refusal = "Сметка " + p.Sm + " на банкова сметка " + row.BankAcc +
                        " не съществува в сметкоплана!";
            return r;
        }
    }
    r.Path = p;
    return r;
}

// The amounts and quantities of the lines go out as text formatted by the masks, while the head's
// texts are passed on as PostedRow holds them.
void AppendRowPostingRecords(const PostedRow& row, const data::RowAccount& bankPath,
                             const std::vector<CorrespondentLine>& lines,
                             const std::string& amountMask, const std::string& quantityMask,
                             data::DataSet& records) {
    std::int64_t no = 1;
    if (row.Currency) {
        pr::CurrencyHeadWriter h;
        h.SetValutaName(row.ValutaName)
            .SetKurs(row.Kurs)
            .SetKol(row.Kol)
            .SetSum(row.Sum)
            .SetSide(row.Side)
            .SetBankName(row.BankName)
            .SetBankAcc(row.BankAcc)
            .SetDataIzv(row.DataIzv)
            .SetNum(row.Num)
            .SetBank(row.Bank)
            .SetValuta(row.Valuta)
            .SetRedText(row.Red);
        records.AppendRecord({no++, h.TipRec(), h.Sud()});
    } else {
        // The leva head has no currency name, rate or quantity, and it sends a blank between Bank
        // and Red where the currency head has Valuta.
        pr::LevaHeadWriter h;
        h.SetSum(row.Sum)
            .SetSide(row.Side)
            .SetBankName(row.BankName)
            .SetBankAcc(row.BankAcc)
            .SetDataIzv(row.DataIzv)
            .SetNum(row.Num)
            .SetBank(row.Bank)
            .SetEmpty8("")
            .SetRedText(row.Red);
        records.AppendRecord({no++, h.TipRec(), h.Sud()});
    }
    // Case and outer spaces don't matter, but any text other than "DT" is handled as money paid
    // out.
    const bool received = core::UpperCase(core::Trim(row.Side)) == "DT";
    for (const CorrespondentLine& line : lines) {
        // The bank side has a quantity only in currency, where it is the line's KolVal; a leva row
        // sends "0" there whatever KolVal holds.
        const std::string bankKol =
            row.Currency ? core::FormatFloat(quantityMask, line.KolVal) : std::string("0");
        const std::string kol = core::FormatFloat(quantityMask, line.Kol);
        const std::string sum = core::FormatFloat(amountMask, line.Sum);
        const data::RowAccount other = SplitPath(line.Smetka);
        pr::LineWriter w(row.Currency ? pr::kCurrencyLine : pr::kLevaLine);
        // For money received the bank path and bankKol go to the debit and the line's account with
        // kol to the credit; for money paid out they change places. Path and quantity must switch
        // together, while the sum is the same on both sides.
        w.SetKolDt(received ? bankKol : kol)
            .SetSumDt(sum)
            .SetDtPath(received ? bankPath : other)
            .SetText(line.Text)
            .SetVari(line.Vari)
            .SetMSmetka(line.MSmetka)
            .SetNoText(std::to_string(no))
            .SetSide(received ? "Dt" : "Kt")
            .SetKtPath(received ? other : bankPath)
            .SetKolKt(received ? kol : bankKol)
            .SetSumKt(sum);
        records.AppendRecord({no++, w.TipRec(), w.Sud()});
    }
}

double ShownByMask(const std::string& mask, double v) {
    return core::ParseAmountDef(core::FormatFloat(mask, v), 0);
}

std::optional<std::pair<std::int64_t, std::int64_t>> ReadRowArchiveNumbers(const PostedRow& row) {
    const auto date = ledger::ParseDocumentDate(core::Trim(row.DataIzv));
    const auto red = core::TryStrToInt(core::Trim(row.Red));
    // The year and the row number are parts of the key, so without a readable date or number no
    // query is sent.
    if (!date || !red)
        return std::nullopt;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(std::string("SELECT SAR1, SAR2 FROM ") +
                                    (row.Currency ? "DBSys.ABankReds" : "DBSys.ABankRedsLv") +
                                    " WHERE Godina = :g AND Bank = :b AND BankAcc = :a AND "
                                    "Num = :n AND Red = :r",
                                {{"g", core::DecodeDate(*date).year},
                                 {"b", row.Bank},
                                 {"a", row.BankAcc},
                                 {"n", row.Num},
                                 {"r", *red}},
                                0, rows) ||
        !rows)
        return std::nullopt;
    rows->First();
    if (rows->Eof())
        return std::nullopt;
    return std::make_pair(rows->FieldByName("SAR1").AsLargeInt(),
                          rows->FieldByName("SAR2").AsLargeInt());
}

} // namespace bank
