// The purchase invoice import: the lines of a document collected, the supplier, direction,
// articles and services read with bound values, the 725 rows written through their views.
#include "exchange/textimport/PurchaseImport.h"

#include "exchange/textimport/DocumentRunImport.h"
#include "exchange/textimport/ImportLineFields.h"
#include "exchange/textimport/MissingCards.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/ClientSession.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/PostingVariants.h"
#include "documents/SaveDocumentViaServer.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"

namespace exchange {
namespace purchase_import {
namespace {

namespace pi = purchases::invoice_rows;
using import_lines::CardRead;
using import_lines::Field;
using import_lines::Fields;
using import_lines::Number;
using import_lines::StructureMessage;

// Turns the lines of one purchase invoice into a record set of header, article and service rows
// and a VAT ledger row, and posts it as one document. Post drives it: Header reads the first line
// and finds the supplier, currency and direction; Rows has Merge add up like lines and then writes
// a row for each result; the totals complete the header and the ledger. Header must run before the
// rest, because it fills supplier_, currency_ and rate_, which they read. Amounts are rounded to
// two decimals, halves away from zero, so 10 / 3 gives 3.33.
double Round2(double v) {
    return std::round(v * 100.0) / 100.0;
}

constexpr int kNed = 725;
// The rate and the purchase ledger's basis of a line's VAT field: "#" and a basis code (its rate
// from the basis table), "VOD", or a rate (its basis from the setting, else full credit for a
// rate and none for 0). Nothing for any other text or an unknown basis.
struct LineVat {
    // In percent; Rows divides by 100.
    double Rate = 0;
    // The code under which Post adds up the ledger's amounts.
    std::string Basis;
};

// Without the setting, "20" gives rate 20 with basis "0", and "0" or a blank field gives rate 0
// with basis "1". The setting replaces the basis of a plain rate and of "VOD", but not one named
// after "#".
std::optional<LineVat> VatOf(const std::string& text) {
    const std::string setting = core::Trim(common::GetNastr(262, 0, 1, 14));
    if (text.rfind("#", 0) == 0) {
        const std::string code = core::Trim(core::Copy(text, 2, 2));
        const auto prc = CardRead("SELECT Prc FROM DBKart.DDSPokupki_Osnovanie WHERE Id = :id",
                                  {{"id", data::Value(code)}}, "Prc");
        const auto rate = prc.empty() ? std::nullopt : Number(prc[0]);
        if (!rate)
            return std::nullopt;
        // A negative rate in the basis table counts as 0 instead of refusing the line.
        return LineVat{*rate < 0 ? 0 : *rate, code};
    }
    if (core::UpperCase(text) == "VOD")
        return LineVat{0, setting.empty() ? "1" : setting};
    const auto rate = Number(text);
    if (!rate || *rate < 0 || *rate > 100)
        return std::nullopt;
    // The setting comes first; the rate decides only when the setting is blank.
    return LineVat{*rate, !setting.empty() ? setting : *rate != 0 ? "0" : "1"};
}

// A row of the document: its lines of one type, warehouse, code and VAT added up.
struct Merged {
    // True for types M, P and S, which become article rows; the other lines become service rows.
    bool Goods = false;
    std::string Type, Code, Skld;
    // Sum is the net amount after discount, in the document's currency; it is not a unit price.
    double Qty = 0, Sum = 0;
    LineVat Vat;
};

class PurchaseFileImport : public import_lines::DocumentRunImport {
public:
    PurchaseFileImport() : DocumentRunImport(kMaxPurchaseImportLines) {}

private:
    bool Post(TextImportRun& run, std::optional<LeftOut>& why) override;
    std::optional<std::string> Header(pi::HeaderWriter& h, const std::vector<std::string>& first,
                                      bool& endImport);
    std::optional<std::string> Merge(std::vector<Merged>& out);
    // Fills groups by VAT basis: element 0 is the taxable amount, element 1 the VAT.
    std::optional<std::string> Rows(std::unique_ptr<data::MemTable>& records, double& net,
                                    double& vat, std::map<std::string, double[2]>& groups);

    // The direction and supplier of the document being closed.
    std::string account_, msmetka_, vari_, supplier_, currency_;
    // The rate of a document in another currency; 1 in the base currency.
    double rate_ = 1;
    // An import the user runs: a missing supplier is asked for.
    bool interactive_ = false;
};

// The header; nothing when it is built, else why the document is left out (endImport: the
// import ends after the message shown).
std::optional<std::string> PurchaseFileImport::Header(pi::HeaderWriter& h,
                                                      const std::vector<std::string>& first,
                                                      bool& endImport) {
    // Checked before anything else, because Post later uses the parsed day without testing it. A
    // bad date ends the whole import, not just this document.
    const std::string date = Field(first, 3);
    if (!import_lines::IsDayText(date)) {
        ui::ShowMessageDialog(StructureMessage(current_), ui::mtError, ui::kProgramCaption,
                              {ui::mbOK});
        endImport = true;
        return "";
    }
    // By its number, else by its BULSTAT; added from the line under (262, 0, 1, 9).
    std::string number = Field(first, 14);
    auto s = import_lines::FindCustomer(number, "", import_lines::SettingOn(262, 0, 1, 9), first);
    // Each answer is followed by a new lookup with the number, which the user may have changed by
    // picking another customer. The lookup no longer creates a card from the line. The order of
    // the conditions matters: the question is shown only while nothing is found, the user runs the
    // import and the limit is not reached.
    for (int asked = 0; s.empty() && interactive_ && asked < import_lines::kMaxCardQuestions &&
                        import_lines::AskForCustomer(number, current_, Field(first, 12));
         ++asked)
        s = import_lines::FindCustomer(number, "", false, first);
    // Eight is the number of columns FindCustomer returns when nothing more is asked for; the
    // header below reads s[0] to s[7].
    if (s.size() < 8)
        return "SKIPPED (липсва клиент/артикул): " + current_;
    // The card's own Id, which differs from the file's number when the supplier was found by
    // BULSTAT.
    supplier_ = s[0];
    // A document counts as stored only for the same supplier and number, so two suppliers may both
    // have an invoice 1001. The supplier must therefore be known before this read.
    if (!import_lines::Read("SELECT 1 AS X FROM DBSys.F_Dost WHERE NDost = :d AND NDoc = :n",
                            {{"d", data::Value(supplier_)}, {"n", data::Value(current_)}}, "X")
             .empty())
        return ""; // stored before: skipped without a log line
    const std::string currency = core::UpperCase(Field(first, 19));
    // A blank currency field means the base currency.
    const bool base =
        currency.empty() || currency == "BGN" || currency == "BG" || currency == "BGL";
    // The field may hold the currency's short text or its Id; with several matches the lowest Id
    // is taken.
    const auto found = base
                           ? std::vector<std::string>{}
                           : CardRead("SELECT Id FROM DBKart.Wid_Valuta WHERE UPPER(SText) = :v OR "
                                      "CAST(Id AS TEXT) = :v ORDER BY Id",
                                      {{"v", data::Value(currency)}}, "Id");
    if (!base && found.empty())
        return "Непозната валута: " + Field(first, 19);
    const std::string baseId = core::Trim(common::GetNastr(4, 802, 700, 5));
    currency_ = base ? (baseId.empty() ? "1" : baseId) : found[0];
    // In the base currency the rate is 1 whatever field 20 holds. For another currency a blank
    // rate reads as 1, and zero, negative or unreadable rates leave the document out, so Merge
    // never divides by zero.
    const auto rate = base ? std::optional<double>(1) : Number(Field(first, 20), 1);
    if (!rate || *rate <= 0)
        return "Невалиден курс на ред " + std::to_string(lines_.front().No) + ": " +
               Field(first, 20);
    rate_ = *rate;
    // Any text that contains the word counts as cash; everything else, blank included, counts as
    // not cash.
    const std::string pay = core::LowerCase(Field(first, 18));
    const bool cash = pay.find("брой") != std::string::npos || pay == "cash";
    const auto kind = CardRead("SELECT Id FROM DBKart.NachPl WHERE Vid = :v ORDER BY Id",
                               {{"v", data::Value(std::int64_t{cash ? 1 : 2})}}, "Id");
    // In the base currency cash takes direction 1 and the rest 2; another currency takes 3 when
    // not paid in cash. The empty choice finds no direction and ends the import with the message
    // below.
    const std::string direction = !base ? (cash ? "" : "3") : (cash ? "1" : "2");
    const auto d = direction.empty()
                       ? std::vector<std::string>{}
                       : CardRead("SELECT Id, Smetka, MSmetka, Vari FROM DBKart.NachPr "
                                  "WHERE Id = :id",
                                  {{"id", data::Value(direction)}}, "Id,Smetka,MSmetka,Vari");
    if (d.size() < 4) {
        ui::ShowMessageDialog("Неможе да бъде определено направлението на прихода (Сметка)!",
                              ui::mtError, ui::kProgramCaption, {ui::mbOK});
        endImport = true;
        return "";
    }
    account_ = d[1], msmetka_ = d[2], vari_ = d[3];
    // Decided by the accounts of the direction found, not by the payment text of the line.
    const bool cashPurchase = account_.rfind("501", 0) == 0 && msmetka_.rfind("40", 0) == 0;
    h.SetSchDate(date).SetNDoc(current_).SetDocDate(date).SetValuta(currency_);
    // Only a plain 20 in the first line's VAT field gives "14". A blank reads as -1 and a "#" code
    // as no number, so both give "1".
    h.SetRate(*rate).SetVidDoc("1").SetVidSdelka(Number(Field(first, 6), -1) == 20.0 ? "14" : "1");
    h.SetNDost(s[0]).SetDostName(s[1]).SetDostCity(s[2]).SetDostAddr(s[3]).SetDostPhone(s[4]);
    h.SetDostBank(".").SetDostBankCode(".").SetDostMol(s[5]).SetDostVatNo(s[6]);
    h.SetDostBulstat(s[7]).SetKodPrid(d[0]).SetGSmetka(account_);
    // A cash purchase has no supplier in its analytic fields; the supplier and document number go
    // into the text of the other account instead. With account 401, supplier 55 and document 1001
    // that text is "401/55/1001".
    if (cashPurchase) {
        h.SetGAn1("0").SetGAn2("0");
    } else if ((vari_ == "10" && account_.rfind("40", 0) == 0) || vari_ == "20501USR1" ||
               vari_ == "310" || vari_ == "11") {
        h.SetGAn1(supplier_).SetGAn2(current_);
        if (vari_ == "310")
            h.SetGAn3(common::CurrentSession().CurrentUnit);
        else if (vari_ == "11")
            h.SetGAn3(currency_);
    }
    h.SetGMSmetka(cashPurchase ? msmetka_ + "/" + supplier_ + "/" + current_ : msmetka_);
    h.SetDescription("Покупка ").SetSrokPl(date).SetIntrastatFL("False").SetDanData(date);
    h.SetVopFL("False").SetVidPL(kind.empty() ? (cash ? "1" : "2") : kind[0]);
    return std::nullopt;
}

// The article and service rows; nothing when built, else why the document is left out.
// The lines read and merged: a line of the type, warehouse, code and VAT of one before is added
// to it unless (262, 0, 1, 18) keeps every line apart. Nothing when read, else why the document
// is left out.
std::optional<std::string> PurchaseFileImport::Merge(std::vector<Merged>& out) {
    // Any text in this setting keeps the lines apart, even "0"; the next one must be "1" or
    // "True".
    const bool apart = !core::Trim(common::GetNastr(262, 0, 1, 18)).empty();
    const bool divide = import_lines::SettingOn(262, 0, 1, 12);
    std::map<std::string, std::size_t> seen;
    for (const Line& l : lines_) {
        const std::string type = core::UpperCase(Field(l.F, 1));
        const bool known = type == "M" || type == "P" || type == "S" || type == "U";
        if (!known && !type.empty())
            ui::ShowMessageDialog("Не разпознат тип ред:\r\n" + l.Text, ui::mtWarning,
                                  ui::kProgramCaption, {ui::mbOK});
        // A blank quantity reads as 1. For a line of unknown or blank type field 8 is not read at
        // all and the quantity is 1.
        const auto qty = known ? Number(Field(l.F, 8), 1) : std::optional<double>(1);
        if (!qty)
            return "Невалидно количество на ред " + std::to_string(l.No) + ": " + Field(l.F, 8);
        const auto price = Number(Field(l.F, 7));
        if (!price)
            return "Невалидна цена на ред " + std::to_string(l.No) + ": " + Field(l.F, 7);
        const auto lineVat = VatOf(Field(l.F, 6));
        if (!lineVat)
            return "Невалидно ДДС на ред " + std::to_string(l.No) + ": " + Field(l.F, 6);
        Merged m;
        m.Goods = type == "M" || type == "P" || type == "S";
        m.Type = type, m.Code = Field(l.F, 4), m.Skld = m.Goods ? Field(l.F, 2) : "";
        // A quantity of 0 counts as 1, so the price still makes an amount.
        m.Qty = *qty == 0 ? 1 : *qty;
        // (262, 0, 1, 12): the file's amounts in leva, the document's in its currency.
        const double by = divide && rate_ != 1 ? rate_ : 1;
        // With a rate of 2 and the setting on, 3 pieces at 10 give 3 * 10 / 2 = 15. A discount
        // amount of 4 is divided by the same rate, which leaves 15 - 2 = 13.
        m.Sum = Round2(m.Qty * *price / by);
        // The line's discount (percent 9, amount 10): the amount taken off when either is set.
        const auto pct = Number(Field(l.F, 9));
        const auto off = Number(Field(l.F, 10));
        if (!pct || !off || *pct < 0 || *pct > 100 || *off < 0)
            return "Невалидна отстъпка на ред " + std::to_string(l.No) + ": " + Field(l.F, 9) +
                   " " + Field(l.F, 10);
        if (*pct > 0 || *off > 0)
            m.Sum = Round2(m.Sum - *off / by);
        m.Vat = *lineVat;
        // The price is not part of the key, so lines of one article at different prices are
        // merged. The control character keeps the end of one part from being read as the start of
        // the next.
        const std::string key = m.Type + '\x1f' + m.Skld + '\x1f' + m.Code + '\x1f' + m.Vat.Basis +
                                '\x1f' + core::DotFloatToStr(m.Vat.Rate);
        const auto it = seen.find(key);
        // A merged line skips the article check below, which the first line of its key has already
        // been through.
        if (!apart && it != seen.end()) {
            out[it->second].Qty += m.Qty;
            out[it->second].Sum = Round2(out[it->second].Sum + m.Sum);
            continue;
        }
        // A missing article from the line's template; else, in an import the user runs, asked
        // for.
        const auto exists = [&m] {
            return !CardRead("SELECT Id FROM DBKart.Mat WHERE Id = :id",
                             {{"id", data::Value(m.Code)}}, "Id")
                        .empty();
        };
        // The work is in the conditions, tried from left to right: look the article up, make it
        // from the template, then ask the user; after a yes it starts again. An article still
        // missing at the end is not refused here: Rows finds no card and leaves the document out.
        for (int asked = 0;
             m.Goods && !exists() && !import_lines::AddArticleFromTemplate(m.Code, l.F) &&
             interactive_ && asked < import_lines::kMaxCardQuestions &&
             import_lines::AskForArticle(m.Code, Field(l.F, 5));
             ++asked) {
        }
        // The size before the append is the index the new row will have; later lines with the key
        // are added to it there.
        seen.emplace(key, out.size());
        out.push_back(std::move(m));
    }
    return std::nullopt;
}

// The article and service rows; nothing when built, else why the document is left out.
std::optional<std::string> PurchaseFileImport::Rows(std::unique_ptr<data::MemTable>& records,
                                                    double& net, double& vat,
                                                    std::map<std::string, double[2]>& groups) {
    std::vector<Merged> merged;
    if (auto refused = Merge(merged))
        return refused;
    int pos = 0;
    for (const Merged& r : merged) {
        // Taken from the merged amount, not line by line: three lines of 0.33 at 20 percent make
        // 0.99 and a VAT of 0.20, while rounding each line would give 0.21.
        const double tax = Round2(r.Sum * r.Vat.Rate / 100.0);
        // An average over the merged lines, not rounded: 2 at 5 and 1 at 8 give 18 / 3 = 6.
        // Quantities of opposite sign can add up to 0, hence the test.
        const double price = r.Qty != 0 ? r.Sum / r.Qty : r.Sum;
        net += r.Sum;
        vat += tax;
        // A basis met for the first time starts with both amounts at zero.
        groups[r.Vat.Basis][0] += r.Sum;
        groups[r.Vat.Basis][1] += tax;
        const std::string rate = core::DotFloatToStr(r.Vat.Rate);
        ++pos;
        if (r.Goods) {
            // The column is one of three fixed names and the article code is bound as a value. The
            // alias gives all three the same field name for the read.
            const char* column = r.Type == "S"   ? "Smetka304"
                                 : r.Type == "P" ? "Smetka303"
                                                 : "Smetka";
            const auto m = CardRead(std::string("SELECT Id, ") + column +
                                        " AS Sm, FirstMr FROM DBKart.Mat WHERE Id = :id",
                                    {{"id", data::Value(r.Code)}}, "Id,Sm,FirstMr");
            // Leaves out the whole document: nothing has been sent yet, and the rows already
            // appended go with the record set.
            if (m.size() < 3)
                return "SKIPPED (липсва клиент/артикул): " + current_;
            pi::GoodsWriter g;
            g.SetNomer(std::to_string(pos)).SetSkld(r.Skld).SetMat_Usl(r.Code).SetMrka(m[2]);
            g.SetKol1(r.Qty).SetKol2(0).SetSuma(r.Sum).SetEdCena(price).SetDDS(tax);
            g.SetSmetka(m[1]).SetAn1(r.Skld).SetAn2(r.Code).SetCenaSch(r.Sum);
            // The warehouse document kind of the row's own line type.
            g.SetSklRazp("+").SetMark21("+").SetOpCode(r.Type == "S" ? "304" : "302");
            g.SetDanOsnova(r.Sum).SetDDSPrc(rate).SetDDSOsnovanie(r.Vat.Basis);
            g.SetValuta(currency_);
            // Numbered from 2, because 1 belongs to the header.
            records->AppendRecord({std::int64_t{pos + 1}, g.TipRec(), g.Sud()});
            continue;
        }
        // The code may carry analytic values after the service number: "12/100/7" is service 12
        // with 100 and 7 in the first two analytic fields and a blank third.
        const std::vector<std::string> parts = core::Split(r.Code, '/');
        const auto u =
            CardRead("SELECT Id, Smetka_pr FROM DBKart.Usl WHERE Id = :id",
                     {{"id", data::Value(parts.empty() ? r.Code : parts[0])}}, "Id,Smetka_pr");
        if (u.size() < 2)
            return "Услуга номер: " + r.Code +
                   " не е намерена в картотеката (услуги)!\r\nДокумент: " + current_;
        pi::ServiceWriter s;
        s.SetNomer(std::to_string(pos)).SetMat_Usl(u[0]).SetKol1(r.Qty).SetKol2(0);
        s.SetSuma(r.Sum).SetEdCena(price).SetDDS(tax).SetSmetka(u[1]);
        s.SetAn1(parts.size() > 1 ? parts[1] : "").SetAn2(parts.size() > 2 ? parts[2] : "");
        s.SetAn3(parts.size() > 3 ? parts[3] : "").SetUncarried(r.Sum).SetDanOsnova(r.Sum);
        s.SetDDSPrc(rate).SetDDSOsnovanie(r.Vat.Basis);
        records->AppendRecord({std::int64_t{pos + 1}, s.TipRec(), s.Sud()});
    }
    return std::nullopt;
}

bool PurchaseFileImport::Post(TextImportRun& run, std::optional<LeftOut>& why) {
    // Set before Header and Rows, which both ask it whether the user may be questioned.
    interactive_ = run.Interactive;
    pi::HeaderWriter h;
    bool endImport = false;
    if (auto refused = Header(h, lines_.front().F, endImport)) {
        // A text is handed on to be logged. An empty one means either that the document is passed
        // over quietly or that Header has already shown its message and the import ends.
        if (!endImport && !refused->empty())
            why = *refused;
        else
            skipped_ = current_;
        return !endImport;
    }
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return false;
    double net = 0, vat = 0;
    std::map<std::string, double[2]> groups;
    // The totals and VAT groups exist only after all rows are built, so the header is finished and
    // appended after them.
    if (auto refused = Rows(records, net, vat, groups)) {
        why = *refused;
        return true;
    }
    // The parts are already rounded, but adding binary fractions can leave a tiny remainder, which
    // this removes.
    net = Round2(net), vat = Round2(vat);
    h.SetSum(net).SetDDS(vat).SetSumDDS(Round2(net + vat));
    // Appended after the rows but numbered 1, the place left free for it.
    records->AppendRecord({std::int64_t{1}, h.TipRec(), h.Sud()});
    const std::string date = Field(lines_.front().F, 3);
    const auto day = core::TryStrToDate(date);
    pi::VatLedgerWriter v;
    // The regime is "1" for documents dated from 1 January 2014 on and "0" for earlier ones.
    v.SetSchDate(date).SetDDSRejim(*day >= core::EncodeDate(2014, 1, 1) ? "1" : "0");
    v.SetDescription("Покупка").SetVidDoc("1").SetNDoc(current_).SetDocDate(date);
    v.SetPeriod(std::to_string(core::DecodeDate(*day).month)).SetKind("2");
    // The same test as in Header, so that the ledger and the header name the same kind of deal.
    v.SetSdelka(Number(Field(lines_.front().F, 6), -1) == 20.0 ? "14" : "1").SetNDost(supplier_);
    v.SetBase(net).SetVAT(vat).SetTotal(Round2(net + vat));
    std::string vatAccount, a1, a2, a3, a4, a5;
    // Only the account is used; the five analytic values are filled by the call and left aside.
    documents::GetParamAccountForKind(vatAccount, a1, a2, a3, a4, a5, "1");
    v.SetVatAccount(vatAccount).SetBranch(common::CurrentSession().CurrentUnit);
    // One entry for each basis: basis "0" with 100.5 taxable and 20.1 VAT becomes "0#100.5#20.1".
    // The map yields them in order of the basis code.
    for (const auto& [id, g] : groups)
        v.AddVatGroup(id + "#" + core::DotFloatToStr(Round2(g[0])) + "#" +
                      core::DotFloatToStr(Round2(g[1])));
    // The next free number: with three article or service rows numbered 2 to 4 and the header as
    // 1, the set holds four records and the ledger gets 5.
    records->AppendRecord(
        {static_cast<std::int64_t>(records->RecordCount() + 1), v.TipRec(), v.Sud()});
    import_lines::PostImportedDocument(run, records, *stream, kNed, current_);
    return true;
}

} // namespace
} // namespace purchase_import

// The kind is ignored, as this importer serves one document type. A new object for each run keeps
// the supplier, rate and skipped number of an earlier import out of the next.
TextImportHandler PurchaseInvoiceHandler() {
    return import_lines::DocumentRunHandler(
        [](int) { return std::make_unique<purchase_import::PurchaseFileImport>(); });
}

} // namespace exchange
