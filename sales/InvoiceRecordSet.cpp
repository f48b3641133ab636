// The screen-document rows of a sales invoice.
#include "sales/InvoiceRecordSet.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "documents/RoundingSpread.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/RowView.h"
#include "sales/RecordSetLine.h"

namespace sales {

namespace rows = invoice_rows;

// File-local helpers, named apart from the other sources of the unity batch.
namespace invoice_record_set {
namespace {

using LineRefused = LineValueRefused;

using Line = RecordSetLine;

// Values 1-26 of the goods, consignment and fixed-scheme rows.
template <class Writer> void FillGoodsStart(Writer& r, const Line& l) {
    // The writer type is a template parameter, so three different row layouts share these calls,
    // and each of those layouts has to offer every setter used here. Build the common values here
    // rather than in one row function, or the layouts drift apart.
    r.SetSkld(l.Text("Skld")).SetMat_Usl(l.Text("Mat_Usl")).SetNoPart(l.Text("NoPart"));
    r.SetMrka1(l.Text("mrka1")).SetMrka2(l.Text("mrka2"));
    r.SetKol1(l.Number("Kol1")).SetKol2(l.Number("Kol2")).SetEdCena(l.Number("EdCena"));
    r.SetSuma(l.Number("Suma")).SetDDS(l.Number("DDS"));
    r.SetSmetkaPath(LineAccountPath(l, "Smetka", kLineLevels)).SetMSmetka(l.Text("MSmetka"));
    r.SetSmetka_PrPath(LineAccountPath(l, "Smetka_Pr", kLineLevelsPr))
        .SetMSmetka_Pr(l.Text("MSmetka_Pr"));
    r.SetCenaSchText(l.Text("CenaSch")).SetOrdinal(std::to_string(l.Ordinal()));
}

// Values 27-31, the same in the goods and consignment rows.
template <class Writer> void FillGoodsMiddle(Writer& r, const Line& l) {
    r.SetSecMqrkaFlag(LineFlagTrue(l.Text("SecMqrkaFlag")));
    // Quantity and price are written a second time from the same fields FillGoodsStart read, so
    // both copies in the row agree.
    r.SetKol2Again(l.Number("Kol2")).SetEdCenaAgain(l.Number("EdCena"));
    r.SetPlus("+").SetKoefText(l.Text("Koef"));
}

// Serves the four goods kinds that Build dispatches here; the sign goes to the writer and also
// decides below which values are real and which are "0".
rows::GoodsWriter GoodsRow(int sign, const Line& l, const InvoiceRecordInput& in) {
    rows::GoodsWriter r(sign);
    FillGoodsStart(r, l);
    FillGoodsMiddle(r, l);
    // PE_DE and DE carry the line's values in the excise kind alone; the other three kinds write
    // "0" instead of leaving them empty.
    const bool chain = sign == rows::kGoodsExcise;
    r.SetPE_DEText(chain ? l.NumberText("PE_DE") : "0");
    r.SetDEText(chain ? l.NumberText("DE") : "0");
    r.SetOtsGrp(in.DiscountFlg ? l.Text("OtsGrp") : "0");
    r.SetOtsSumPrcText(in.DiscountFlg ? l.Text("OtsSumPrc") : "0");
    r.SetOtsStoinostText(in.DiscountFlg ? l.Text("OtsStoinost") : "0");
    r.SetConsiFL(l.Text("ConsiFL")).SetSetting880(in.Setting880).SetDocOts(in.DocOts);
    r.SetProf(l.Text("Prof")).SetNZ(l.Text("NZ")).SetZGod(l.Text("ZGod")).SetZMes(l.Text("ZMes"));
    r.SetIntraReg(l.Text("IntraReg")).SetIntraStatPrc(l.Text("IntraStatPrc"));
    r.SetIntraStojn(l.Text("IntraStojn"));
    // Trimming is used for the test and not for the value: a code of blanks becomes "0", while any
    // other code is written exactly as the line holds it, spaces included.
    const std::string code = core::Trim(l.Text("IntraCode"));
    r.SetIntraCode(code.empty() ? "0" : l.Text("IntraCode"));
    r.SetDanOsnovaText(l.Text("DanOsnova")).SetDDSPrcText(l.Text("DDSPrc"));
    r.SetDDSOsnovanie(l.Text("DDSOsnovanie")).SetDDSFull(l.Text("DDSFull"));
    r.SetZSkl(l.Text("ZSkl")).SetZCust(l.Text("ZCust"));
    r.SetD3(l.Text("D3")).SetD4(l.Text("D4")).SetD5(l.Text("D5"));
    // D1 and D2 depend on VuskelFlag and are empty without it, unlike D3 to D5 just above, which
    // go out in either case.
    r.SetD1(in.VuskelFlag ? l.Text("D1") : "").SetD2(in.VuskelFlag ? l.Text("D2") : "");
    r.SetTegloText(l.Text("Teglo")).SetBruttoText(l.Text("Brutto"));
    r.SetPaletiText(l.Text("Paleti"));
    return r;
}

// custId comes from the header row read back in Build, so the service row and the header name the
// same customer.
rows::ServiceWriter ServiceRow(const Line& l, const InvoiceRecordInput& in,
                               const std::string& custId) {
    rows::ServiceWriter r;
    r.SetMat_Usl(l.Text("Mat_Usl")).SetMrka1(l.Text("mrka1")).SetMrka2(l.Text("mrka2"));
    r.SetKol1(l.Number("Kol1")).SetKol2(l.Number("Kol2")).SetEdCena(l.Number("EdCena"));
    r.SetSuma(l.Number("Suma")).SetDDS(l.Number("DDS"));
    // The off-balance mark is plain text put before the account number: "702" becomes "9702". An
    // empty MSmetka stays empty instead of turning into a bare "9".
    const std::string prefix = in.OffBalance ? "9" : "";
    data::RowAccount account = LineAccountPath(l, "Smetka", kLineLevels);
    account.Sm = prefix + account.Sm;
    r.SetSmetkaPath(account);
    const std::string msmetka = l.Text("MSmetka");
    r.SetMSmetka(msmetka.empty() ? msmetka : prefix + msmetka);
    r.SetOrdinal(std::to_string(l.Ordinal())).SetIsService("True").SetRS(l.Text("RS"));
    r.SetCustId(custId);
    r.SetDanOsnovaText(l.Text("DanOsnova")).SetDDSPrcText(l.Text("DDSPrc"));
    r.SetDDSOsnovanie(l.Text("DDSOsnovanie")).SetDDSFull(l.Text("DDSFull"));
    r.SetNoPart(l.Text("NoPart")).SetOtsSumPrcText(l.Text("OtsSumPrc"));
    r.SetOtsStoinostText(l.Text("OtsStoinost"));
    return r;
}

rows::ConsignmentWriter ConsignmentRow(const Line& l, const InvoiceRecordInput& in) {
    rows::ConsignmentWriter r;
    FillGoodsStart(r, l);
    FillGoodsMiddle(r, l);
    r.SetCStSm(l.Text("CStSm"));
    // Here D1 to D5 serve as the five levels under the CKlSm account, so they are written whatever
    // VuskelFlag says.
    r.SetCKlSmPath(
        {l.Text("CKlSm"), {l.Text("D1"), l.Text("D2"), l.Text("D3"), l.Text("D4"), l.Text("D5")}});
    r.SetMSSm(l.Text("MSSm")).SetBranch(in.ConsignmentBranch).SetConsiVid(l.Text("ConsiVid"));
    r.SetOtDost(l.Text("OtDost")).SetProtocol(l.Text("Protocol"));
    r.SetDanOsnovaText(l.Text("DanOsnova")).SetDDSPrcText(l.Text("DDSPrc"));
    r.SetDDSOsnovanie(l.Text("DDSOsnovanie")).SetDDSFull(l.Text("DDSFull"));
    r.SetWath(l.Text("Wath"));
    return r;
}

rows::FixedSchemeWriter FixedSchemeRow(const Line& l, const InvoiceRecordInput& in) {
    rows::FixedSchemeWriter r;
    FillGoodsStart(r, l);
    // Without a resolver the row cannot get its account path. The exception is not a line refusal,
    // so Build ends with Ok false and an empty LineMessage.
    if (!in.FixedSchemePath)
        throw std::logic_error("no posting scheme for the fixed-scheme rows");
    const AccountParts p = in.FixedSchemePath(l.Text("Mat_Usl"));
    // Element 0 is the account and elements 1 to 5 are its levels, the order AccountParts has
    // throughout.
    r.SetSchemeSmetkaPath({p[0], {p[1], p[2], p[3], p[4], p[5]}});
    r.SetAkciz(l.Number("Akciz"));
    return r;
}

// Running totals of the lines that share one DDSOsnovanie value; Build fills them in its line loop
// and writes them into the VAT-ledger row.
struct VatGroup {
    std::string Id;
    double Base = 0, Vat = 0;
};

// Unreadable or empty text counts as before 2014. The limit day itself is included: 31 December
// 2013 gives false, 1 January 2014 gives true.
bool OnOrAfter2014(const std::string& dateText) {
    const auto d = core::TryStrToDate(core::Trim(dateText), core::DotFormatSettings());
    return d && d->value >= core::EncodeDate(2014, 1, 1).value;
}

// A goods line sold without a book value: no stock of the article in its warehouse at the
// document's accounting date.
std::string NoStockText(const Line& line, const std::string& dateText) {
    // The date is optional in the message. With article 100, name "Болт", warehouse 1, ordinal 3
    // and no readable date the text is "Няма наличност от 100 Болт в склад 1 (ред 3)!".
    const auto d = core::TryStrToDate(core::Trim(dateText), core::DotFormatSettings());
    std::string text = "Няма наличност от " + core::Trim(line.Text("Mat_Usl"));
    if (const std::string name = core::Trim(line.Text("Text")); !name.empty())
        text += " " + name;
    text += " в склад " + core::Trim(line.Text("Skld"));
    if (d)
        text += " към " + core::DateToStr(*d);
    return text + " (ред " + std::to_string(line.Ordinal()) + ")!";
}

std::string AmountText(const std::string& mask, double v) {
    return core::DotFloatToStr(documents::RoundByMask(mask, v));
}

// Rows go out as header, lines, optional warranty card, VAT ledger, optional cash row, all
// numbered by one running counter. Exceptions derived from std::exception stop here and become a
// result with Ok false; rows appended before that stay in records, so the caller must not use the
// set unless Ok is true.
InvoiceRecordResult Build(const InvoiceRecordInput& in, data::DataSet& lines,
                          data::DataSet& records) {
    InvoiceRecordResult result;
    try {
        // The input is const, so the totals are written into a copy of its header.
        rows::HeaderWriter header = in.Header;
        header.SetSumText(core::DotFloatToStr(in.Sum)).SetDDSText(core::DotFloatToStr(in.DDS));
        header.SetSumDDSText(core::DotFloatToStr(in.SumDDS));
        // The difference is taken in Currency and turned into a double last. For 100.00 + 20.01
        // against a total of 120.00 it is 0.01.
        header.SetRoundingDiff((in.Sum + in.DDS - in.SumDDS).ToDouble());
        // AppendDocumentRow counts this up by reference. The header takes 1, so the first line is
        // record 2, and no - 1 hands that line the number 1.
        int no = 1;
        AppendDocumentRow(records, no, header);
        // The header as written: its values read back by name.
        const rows::HeaderRow h(rows::kHeader, 1, header.Values());

        std::string nameDDS = in.NameDDS;
        std::string lastTextAkciz;
        std::vector<VatGroup> groups;
        const std::string kind = core::Trim(h.WidDoc());
        for (lines.First(); !lines.Eof(); lines.Next()) {
            const Line line(lines, no - 1);
            const int sign = lines.FieldByName("Sign").AsInteger();
            std::string sud; // a kind without a layout has no values
            switch (sign) {
            case rows::kGoods:
            case rows::kGoodsFromProtocol:
            case rows::kGoodsOther:
            case rows::kGoodsExcise:
                sud = GoodsRow(sign, line, in).Sud();
                break;
            case rows::kService:
                sud = ServiceRow(line, in, h.CustId()).Sud();
                break;
            case rows::kText:
                sud = rows::TextWriter()
                          .SetText(line.Text("Text"))
                          .SetOrdinal(std::to_string(line.Ordinal()))
                          .SetAkcizText(line.Text("Akciz"))
                          .SetD3(line.Text("D3"))
                          .Sud();
                // Record 2 is the first line, so only a text line at the very top replaces the
                // VAT-ledger text; text lines further down leave it alone.
                if (no == 2)
                    nameDDS = line.Text("Text");
                // Each text line overwrites the value, so the VAT-ledger row gets that of the last
                // one, or an empty text when there is none.
                lastTextAkciz = line.Text("Akciz");
                break;
            case rows::kConsignment:
                sud = ConsignmentRow(line, in).Sud();
                break;
            case rows::kFixedScheme:
                sud = FixedSchemeRow(line, in).Sud();
                break;
            default:
                break;
            }
            if (sign == rows::kGoods) {
                // The checks run before the line's record is appended and apply to kGoods alone;
                // the other goods kinds pass without them. The two codes are compared untrimmed,
                // so a trailing space counts as a difference.
                if (line.Text("Mat_Usl") != line.Text("An2"))
                    throw LineRefused("Грешка! Има разминаване м/у Арт.код и Ан2!");
                // Refuses a positive quantity without book value on document kind "1". Returns
                // with a negative quantity, other document kinds and inputs with
                // AllowZeroBookValue set go through.
                if (kind == "1" && line.Number("Kol1") > 0 && line.Number("CenaSch") <= 0 &&
                    !in.AllowZeroBookValue)
                    throw LineRefused(NoStockText(line, h.SchDate()));
            }
            records.AppendRecord({data::Value(static_cast<std::int64_t>(no)),
                                  data::Value(static_cast<std::int64_t>(sign)), data::Value(sud)});
            ++no;
            // Lines of every kind are grouped, text lines too, and an empty id forms a group of
            // its own. Lines "1" with 100.5/20.1, "4" with 50/0 and "1" with 30/6 leave "1" at
            // 130.5/26.1 and "4" at 50/0.
            const std::string id = line.Text("DDSOsnovanie");
            VatGroup* group = nullptr;
            // The pointer is looked up afresh for each line, because emplace_back can move the
            // vector's elements and would leave a kept pointer dangling.
            for (VatGroup& g : groups)
                if (g.Id == id)
                    group = &g;
            if (group == nullptr)
                group = &groups.emplace_back(VatGroup{id});
            group->Base += line.Number("DanOsnova");
            group->Vat += line.Number("DDS");
        }

        // The number is drawn after the loop, so an invoice refused for one of its lines uses up
        // no warranty number.
        if (in.NextWarrantyNumber) {
            rows::WarrantyWriter w;
            w.SetDocType(std::to_string(in.DocType));
            w.SetCardNumber(std::to_string(in.NextWarrantyNumber()));
            w.SetDocDate(h.DocDate()).SetCustId(h.CustId()).SetInvoiceNumber(h.ENDoc());
            AppendDocumentRow(records, no, w);
        }

        rows::VatLedgerWriter vat;
        vat.SetSchDate(h.SchDate());
        // For accounting dates before 2014 the header's regime is replaced by the fixed "999".
        vat.SetDDSRejim(OnOrAfter2014(h.SchDate()) ? h.DDSRejim() : std::string("999"));
        vat.SetNameDDS(nameDDS).SetWidDoc(h.WidDoc()).SetENDoc(h.ENDoc()).SetDocDate(h.DocDate());
        vat.SetPeriod(in.Period).SetOne("1").SetSdel(h.Sdel()).SetCustId(h.CustId());
        vat.SetCustName(h.CustName()).SetCustTownAddr(h.CustCity() + "," + h.CustAddr());
        vat.SetCustVatNo(h.CustVatNo());
        // Base, VAT and total switch together: either all three are the stated texts or all three
        // are the computed sums.
        vat.SetBaseText(in.NoAutoSum ? in.StatedBase : core::DotFloatToStr(in.Sum));
        vat.SetVATText(in.NoAutoSum ? in.StatedVat : core::DotFloatToStr(in.DDS));
        vat.SetTotalText(in.NoAutoSum ? in.StatedTotal : core::DotFloatToStr(in.SumDDS));
        vat.SetVatAccount(in.VatAccount).SetSumAkcizText(h.SumAkcizText());
        vat.SetZero19("0").SetZero20("0").SetZero21("0").SetZero22("0").SetZero23("0");
        vat.SetZero24("0").SetZero28("0").SetZero29("0").SetZero30("0").SetSecondVatAccount("0");
        vat.SetTextAkciz(lastTextAkciz).SetBranch(in.Branch).SetCounter(h.Counter());
        // Has to follow the line that sets the second account to "0", since this replaces that
        // default when any line belonged to group "4".
        for (const VatGroup& g : groups)
            if (g.Id == "4")
                vat.SetSecondVatAccount(in.SecondVatAccount);
        // Groups go out in the order their ids first appeared in the lines, as id#base#VAT, for
        // example "1#130.5#26.1". With MarjFL the row carries none.
        if (!in.MarjFL)
            for (const VatGroup& g : groups)
                vat.AddVatGroup(g.Id + "#" + core::DotFloatToStr(g.Base) + "#" +
                                core::DotFloatToStr(g.Vat));
        AppendDocumentRow(records, no, vat);

        if (in.Cash) {
            const AccountParts& cp = in.CashPath;
            const AccountParts& sp = in.SalePath;
            rows::CashWriter c;
            c.SetCashSmetkaPath({cp[0], {cp[1], cp[2], cp[3], cp[4], cp[5]}});
            c.SetSmetkaPath({sp[0], {sp[1], sp[2], sp[3], sp[4], sp[5]}});
            c.SetZero7("0");
            const double total = in.SumDDS.ToDouble();
            // Amounts as numbers rounded to the amount decimals: the server reads them.
            c.SetCurrencyAmountText(in.ForeignCurrency ? AmountText(in.AmountMask, total) : "0");
            // In a foreign currency the row holds both amounts: a total of 100 at rate 1.95583
            // with mask "0.00" gives "100" above and "195.58" here. Otherwise the currency amount
            // is "0" and Rate is not used.
            c.SetAmountText(in.ForeignCurrency ? AmountText(in.AmountMask, in.Rate * total)
                                               : core::DotFloatToStr(total));
            c.SetDescription("кл.№" + h.CustId() + " " + h.CustName());
            AppendDocumentRow(records, no, c);
        }
        // Set last, so an exception anywhere above leaves it false.
        result.Ok = true;
    } catch (const LineRefused& e) {
        // This handler stands before the general one so that the refusal's own text reaches the
        // caller; for other exceptions LineMessage stays empty.
        result.LineMessage = e.what();
    } catch (const std::exception&) {
    }
    return result;
}

} // namespace
} // namespace invoice_record_set

// The counter moves after the append, so if the append throws, no still names the row that was not
// written.
void AppendDocumentRow(data::DataSet& records, int& no, const data::RowWriter& row) {
    records.AppendRecord({data::Value(static_cast<std::int64_t>(no)), data::Value(row.TipRec()),
                          data::Value(row.Sud())});
    ++no;
}

void AppendEmptyDocumentRow(data::DataSet& records, int& no, std::int64_t tipRec) {
    records.AppendRecord(
        {data::Value(static_cast<std::int64_t>(no)), data::Value(tipRec), data::Value("")});
    ++no;
}

VatAccountPaths MakeVatAccountPaths(const std::string& firstAccount, const AccountParts& second,
                                    const std::string& setting45, const std::string& branch,
                                    const std::string& unit, bool offBalance) {
    VatAccountPaths p;
    p.First = firstAccount;
    std::string path = second[0];
    for (std::size_t i = 1; i < second.size(); ++i)
        path += "/" + (second[i].empty() ? std::string("*") : second[i]);
    p.Second = path == "/*/*/*/*/*" ? "0" : path;
    const std::string kind = core::Trim(setting45);
    std::string tail;
    // Any other setting value adds nothing. For "3" with unit 5 and branch 2 the tail is "/5/2".
    if (kind == "1")
        tail = "/" + branch;
    else if (kind == "2")
        tail = "/" + unit;
    else if (kind == "3")
        tail = "/" + unit + "/" + branch;
    p.First += tail;
    p.Second += tail;
    // Done after the tail, which does not matter to the result because the mark goes in front:
    // "4531/5/2" becomes "94531/5/2". The second path never takes it.
    if (offBalance)
        p.First = "9" + p.First;
    return p;
}

InvoiceRecordResult BuildInvoiceRecords(const InvoiceRecordInput& in, data::DataSet& lines,
                                        data::DataSet& records) {
    return invoice_record_set::Build(in, lines, records);
}

} // namespace sales
