// The agents' cash receipts, one 7073 per line of a payment file.
#include "exchange/agents/AgentPayments.h"

#include <memory>

#include "cash/posting/CashOrderRowViews.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/SaveDocumentViaServer.h"
#include "exchange/agents/AgentFiles.h"
#include "exchange/textimport/TextImportFile.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"

namespace exchange {

namespace {

namespace co = cash::cash_order_rows;

// Turns the usable lines of a payment file into documents of a receipt head and one posting line,
// saved through the server one by one. The accounts and the agent are settled once per file; each
// line is then read, looked up in the register, built into records, streamed and saved. One record
// set and one stream serve the whole file, so both have to be emptied between receipts. A line
// that cannot be read or saved turns the result false, but the lines after it are still tried.
constexpr int kReceiptNed = 7073;

// A setting that is empty or only blanks counts as not set, so the default stands in: a blank item
// 2 gives "4111".
std::string SettingOr(int item, const char* def) {
    const std::string v = core::Trim(common::GetNastr(262, 0, 2, item));
    return v.empty() ? std::string(def) : v;
}

// One receipt as the file's line gives it.
struct Receipt {
    // Number together with Year, which is taken from Date, is the key for finding a receipt
    // already stored.
    std::string Number, Customer, Payer, Date, Invoice;
    double Amount = 0;
    int Year = 0;
};

// The archive numbers of a receipt the register holds for the year; "" when none.
std::string StoredReceipt(const Receipt& r) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT SAR1, SAR2 FROM DBSys.PKOLv WHERE Godina = :g AND NPKO = :n",
            {{"g", r.Year}, {"n", r.Number}}, 0, rows) ||
        !rows)
        return {};
    rows->First();
    if (rows->Eof())
        return {};
    // The dash keeps the text of a found row from ever being empty, so the caller can take "" as
    // not stored; 12 and 345 give "12-345".
    return rows->FieldByName("SAR1").AsString() + "-" + rows->FieldByName("SAR2").AsString();
}

struct Accounts {
    std::string Cash, Credit, Agent, AgentName;
};

// Only appends, so the caller must hand over an emptied record set; the head goes in as record 1,
// its posting line as record 2.
void AppendReceipt(const Receipt& r, const Accounts& a, data::MemTable& records) {
    co::ReceiptHeadWriter h;
    h.SetSchData(r.Date)
        .SetNum_Doc(r.Number)
        .SetDateDoc(r.Date)
        .SetIzp(r.Payer)
        .SetSuma(r.Amount)
        .SetKasier(a.Agent)
        .SetKasier_Id(a.AgentName)
        .SetNaprL("Платени фактури в брой")
        .SetNapr("2");
    records.AppendRecord({std::int64_t{1}, h.TipRec(), h.Sud()});
    co::LineWriter w(co::kReceiptLine);
    // The order of the analytic values matters: the agent is the debit's first, the customer and
    // the invoice are the credit's first and second. Agent A12, customer 1045 and invoice 15 post
    // as 501/A12 against 4111/1045/15.
    data::RowAccount dt{a.Cash, {a.Agent, "", "", "", ""}};
    data::RowAccount kt{a.Credit, {r.Customer, r.Invoice, "", "", ""}};
    w.SetOrdinal("2")
        .SetSumDt(r.Amount)
        .SetKolDtText("0")
        .SetSumKt(r.Amount)
        .SetKolKtText("0")
        .SetText("Плащане по ф-ра " + r.Invoice)
        .SetCashDt(true)
        .SetPoDocWid("1")
        .SetPoDocNum(r.Invoice)
        .SetSmDtPath(dt)
        .SetSmKtPath(kt);
    records.AppendRecord({std::int64_t{2}, w.TipRec(), w.Sud()});
}

// The line read into a receipt; the reason it cannot be in the log.
std::optional<Receipt> ReadReceipt(const std::string& line, int lineNo, const ImportLog& log) {
    const std::vector<std::string> f = core::Split(line, ';');
    const std::string n = std::to_string(lineNo);
    // The highest field read is number 6, hence at least seven fields; field 5 is not used and may
    // be empty, as in "300;1045_2;Клиент 1045;05.06.2019;12.50;;15".
    if (f.size() < 7) {
        log("Нарушена структура на ред " + n);
        return std::nullopt;
    }
    Receipt r;
    r.Number = core::Trim(f[0]);
    // Keeps what stands before the first underscore, so "1045_2" gives "1045"; without an
    // underscore find returns npos and the whole field stays.
    r.Customer = core::Trim(f[1].substr(0, f[1].find('_')));
    r.Payer = core::Trim(f[2]);
    r.Date = core::Trim(f[3]);
    r.Invoice = core::Trim(f[6]);
    const auto date = core::TryStrToDate(r.Date);
    if (!date) {
        log("Невалидна дата в ред " + n + ": " + r.Date);
        return std::nullopt;
    }
    r.Year = core::DecodeDate(*date).year;
    const std::string amount = core::Trim(f[4]);
    r.Amount = core::ParseAmount(amount);
    // A text without a single digit is refused here whatever ParseAmount makes of it, so it cannot
    // pass as an amount.
    if (amount.empty() || r.Amount == core::kNotANumber ||
        amount.find_first_of("0123456789") == std::string::npos) {
        log("Невалидна сума в ред " + n + ": " + amount);
        return std::nullopt;
    }
    return r;
}

} // namespace

bool Import_TextPKO(const std::string& FName, const ImportLog& log) {
    if (!core::FileExists(FName))
        return true;
    Accounts a;
    a.Credit = SettingOr(2, "4111");
    a.Cash = SettingOr(1, "501");
    a.Agent = AgentCodeOfPaymentFile(FName);
    // Needs the agent code taken from the file name just before, as the name is looked up by it.
    common::KartNoToName("FBDATA", "Mol", "Text_Text", a.Agent, a.AgentName, true);
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return false;
    bool whole = true;
    int lineNo = 0;
    for (const std::string& line : ReadImportLines(FName, FileCodePage::Detect)) {
        // Counted before the blank test, so the numbers in the log still match the file when it
        // has empty lines.
        ++lineNo;
        if (core::Trim(line).empty())
            continue;
        const std::optional<Receipt> r = ReadReceipt(line, lineNo, log);
        if (!r) {
            whole = false;
            continue;
        }
        // A receipt already stored leaves the result true, so a file imported a second time does
        // not count as failed.
        if (const std::string arh = StoredReceipt(*r); !arh.empty()) {
            log("SKIPPED PKO: " + r->Number + "  (ArhNo: " + arh + ")");
            continue;
        }
        records->EmptyDataSet();
        AppendReceipt(*r, a, *records);
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, false);
        std::int64_t sar1 = 0, sar2 = 0;
        if (documents::SaveDocumentViaServer(*stream, common::CurrentSession().CurrentUserNo,
                                             kReceiptNed, size, sar1, sar2, 0, core::DateTime(), 0,
                                             0, nullptr, 0, false, 0, core::DateTime()))
            log("Imported: NED:7073 NDoc:" + r->Number + "   Arh:" + std::to_string(sar1) + "-" +
                std::to_string(sar2));
        else
            whole = false;
        // Runs after a saved and a refused receipt alike, so that the next one starts on an empty
        // stream.
        stream->Clear();
    }
    return whole;
}

} // namespace exchange
