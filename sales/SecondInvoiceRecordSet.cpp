// The screen-document rows of the second sales invoice.
#include "sales/SecondInvoiceRecordSet.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "common/ClientSession.h"
#include "common/PostingSchemes.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "sales/RecordSetLine.h"

namespace sales {

// File-local helpers, named apart from the other sources of the unity batch.
namespace second_invoice_record_set {
namespace {

namespace sr = second_invoice_rows;

using LineRefused = LineValueRefused;

// The line as this record set reads it.
struct Line : RecordSetLine {
    Line(data::DataSet& ds, int ordinal)
        : RecordSetLine(ds, ordinal, MissingField::Empty, TextNumbers::Dot) {}
};

// Values 1-5 and 7, 9-26, the same in the goods and excise rows.
template <class Writer> void FillGoodsCommon(Writer& r, const Line& l) {
    r.SetSkld(l.Text("Skld")).SetMat_Usl(l.Text("Mat_Usl")).SetNoPart(l.Text("NoPart"));
    r.SetMrka1(l.Text("mrka1")).SetMrka2(l.Text("mrka2"));
    r.SetKol2(l.Number("Kol2")).SetSuma(l.Number("Suma")).SetDDS(l.Number("DDS"));
    r.SetSmetkaPath(LineAccountPath(l, "Smetka", kLineLevels)).SetMSmetka(l.Text("MSmetka"));
    r.SetSmetka_PrPath(LineAccountPath(l, "Smetka_Pr", kLineLevelsPr))
        .SetMSmetka_Pr(l.Text("MSmetka_Pr"));
    r.SetCenaSchText(l.Text("CenaSch")).SetOrdinal(std::to_string(l.Ordinal()));
}

// The price of the first unit: its own field where the lines carry one, otherwise the value
// over the first-unit quantity.
double FirstUnitPrice(const Line& l) {
    if (l.Has("FirstEdCena"))
        return l.Number("FirstEdCena");
    const double qty = l.Number("FirstKol");
    return qty != 0 ? l.Number("Suma") / qty : l.Number("EdCena");
}

// The goods values 1-31 (GoodsWriter or BillaGoodsWriter).
template <class Writer> Writer FillGoods(Writer r, const Line& l) {
    FillGoodsCommon(r, l);
    const bool second = LineFlagTrue(l.Text("SecMqrkaFlag"));
    r.SetFirstKol(second ? l.Number("FirstKol") : l.Number("Kol1"));
    r.SetFirstEdCena(second ? FirstUnitPrice(l) : l.Number("EdCena"));
    r.SetSecMqrkaFlag(second);
    r.SetKol1(l.Number("Kol1")).SetEdCena(l.Number("EdCena"));
    r.SetPlus("+").SetKoefText(l.Text("Koef"));
    return r;
}

sr::GoodsWriter GoodsRow(int sign, const Line& l) {
    return FillGoods(sr::GoodsWriter(sign), l);
}

sr::BillaGoodsWriter BillaGoodsRow(int sign, const Line& l) {
    auto r = FillGoods(sr::BillaGoodsWriter(sign), l);
    r.SetPE_DE(l.Number("PE_DE")).SetDE(l.Number("DE"));
    return r;
}

sr::ExciseWriter ExciseRow(const Line& l, const SecondInvoiceRecordInput& in) {
    sr::ExciseWriter r;
    FillGoodsCommon(r, l);
    r.SetKol1(l.Number("Kol1")).SetEdCena(l.Number("EdCena"));
    if (in.ExcisePath) {
        const AccountParts p = in.ExcisePath(l.Text("Mat_Usl"));
        r.SetAkcizSmetkaPath({p[0], {p[1], p[2], p[3], p[4], p[5]}});
    }
    r.SetAkciz(l.Number("Akciz"));
    return r;
}

sr::ServiceWriter ServiceRow(const Line& l) {
    sr::ServiceWriter r;
    r.SetMat_Usl(l.Text("Mat_Usl")).SetMrka1(l.Text("mrka1")).SetMrka2(l.Text("mrka2"));
    r.SetKol1(l.Number("Kol1")).SetKol2(l.Number("Kol2")).SetEdCena(l.Number("EdCena"));
    r.SetSuma(l.Number("Suma")).SetDDS(l.Number("DDS"));
    r.SetSmetkaPath(LineAccountPath(l, "Smetka", kLineLevels)).SetMSmetka(l.Text("MSmetka"));
    r.SetOrdinal(std::to_string(l.Ordinal()));
    return r;
}

bool OnOrAfter2014(const std::string& dateText) {
    const auto d = core::TryStrToDate(core::Trim(dateText), core::DotFormatSettings());
    return d && d->value >= core::EncodeDate(2014, 1, 1).value;
}

InvoiceRecordResult Build(const SecondInvoiceRecordInput& in, data::DataSet& lines,
                          data::DataSet& records) {
    InvoiceRecordResult result;
    try {
        if (in.Header.TipRec() != sr::kHeader || in.Header.Values().size() != sr::HeaderRow::kSize)
            throw std::invalid_argument("header row of another layout");
        sr::HeaderWriter header = in.Header;
        header.SetSum(in.Sum.ToDouble()).SetDDS(in.DDS.ToDouble()).SetSumDDS(in.SumDDS.ToDouble());
        lines.First();
        header.SetDescription("Продажба - " +
                              (lines.Eof() ? std::string() : Line(lines, 1).Text("Text")));
        header.SetSumAkciz(in.SumAkciz);
        int no = 1;
        AppendDocumentRow(records, no, header);

        std::string lastTextAkciz;
        for (lines.First(); !lines.Eof(); lines.Next()) {
            const Line line(lines, no - 1);
            const int sign = static_cast<int>(lines.FieldByName("Sign").AsInteger());
            switch (sign) {
            case sr::kGoods:
            case sr::kGoodsFromProtocol:
            case sr::kGoodsOther:
            case sr::kGoodsMarked:
                AppendDocumentRow(records, no, GoodsRow(sign, line));
                break;
            case sr::kGoodsBilla:
                AppendDocumentRow(records, no, BillaGoodsRow(sign, line));
                break;
            case sr::kService:
                AppendDocumentRow(records, no, ServiceRow(line));
                break;
            case sr::kText:
                lastTextAkciz = line.Text("Akciz");
                AppendDocumentRow(records, no,
                                  sr::TextWriter()
                                      .SetText(line.Text("Text"))
                                      .SetOrdinal(std::to_string(line.Ordinal()))
                                      .SetAkcizText(lastTextAkciz));
                break;
            case sr::kExcise:
                AppendDocumentRow(records, no, ExciseRow(line, in));
                break;
            default:
                // A kind without a layout keeps its place and posts nothing.
                AppendEmptyDocumentRow(records, no, sign);
                break;
            }
        }

        // The header as written: its values read back by name.
        const sr::HeaderRow h(sr::kHeader, 1, header.Values());
        const double base = in.Sum.ToDouble() + (in.DocType == 787 ? in.SumAkciz : 0.0);
        const std::string baseText = core::DotFloatToStr(base);
        sr::VatLedgerWriter vat;
        vat.SetSchDate(h.SchDate()).SetDDSRejim(OnOrAfter2014(h.SchDate()) ? "1" : "999");
        vat.SetNameDDS(in.NameDDS).SetWidDoc(h.WidDoc()).SetENDoc(h.ENDoc());
        vat.SetDocDate(h.DocDate()).SetPeriod(in.Period).SetOne("1").SetSdel(h.Sdel());
        vat.SetCustId(h.CustId()).SetCustName(h.CustName());
        vat.SetCustTownAddr(h.CustCity() + "," + h.CustAddr()).SetCustVatNo(h.CustVatNo());
        vat.SetBaseText(baseText).SetVATText(h.DDSText()).SetTotalText(h.SumDDSText());
        vat.SetVatAccount(in.VatAccount).SetSumAkciz(in.SumAkciz);
        vat.SetZero19("0").SetZero20("0").SetZero21("0").SetZero22("0").SetZero23("0").SetZero24(
            "0");
        vat.SetTextAkciz(lastTextAkciz).SetBranch(in.Branch);
        vat.SetZero27("0").SetZero28("0").SetZero29("0").SetZero30("0").SetZero31("0");
        vat.SetVatGroup("0#" + baseText + "#" + h.DDSText());
        AppendDocumentRow(records, no, vat);

        if (in.Cash) {
            const auto& c = in.CashPath;
            const auto& p = in.SalePath;
            sr::CashWriter cash;
            cash.SetCashSmetkaPath({c[0], {c[1], c[2], c[3], c[4], c[5]}});
            cash.SetSmetkaPath({p[0], {p[1], p[2], p[3], p[4], p[5]}});
            cash.SetZero7("0").SetZero14("0").SetSumDDSText(h.SumDDSText());
            AppendDocumentRow(records, no, cash);
        }
        result.Ok = true;
    } catch (const LineRefused& e) {
        result.LineMessage = e.what();
    } catch (const std::exception&) {
    }
    return result;
}

} // namespace
} // namespace second_invoice_record_set

InvoiceRecordResult BuildSecondInvoiceRecords(const SecondInvoiceRecordInput& in,
                                              data::DataSet& lines, data::DataSet& records) {
    return second_invoice_record_set::Build(in, lines, records);
}

second_invoice_rows::BillaGoodsWriter SecondInvoiceGoodsRow(int kind, data::DataSet& lines,
                                                            int ordinal) {
    namespace rs = second_invoice_record_set;
    return rs::BillaGoodsRow(kind, rs::Line(lines, ordinal));
}

std::function<AccountParts(const std::string& article)>
SchemePathResolver(const std::string& account, const std::string& scheme) {
    return [account, scheme](const std::string& article) {
        auto& p = common::CurrentPostingContext();
        const common::PostingContext saved = p;
        p.Acc = account;
        p.An1 = article;
        p.An2.clear();
        p.An3.clear();
        p.An4.clear();
        p.An5.clear();
        std::string res;
        try {
            common::ResolvePostingScheme(scheme, res);
        } catch (...) {
            p = saved;
            throw;
        }
        const AccountParts path{p.Acc, p.An1, p.An2, p.An3, p.An4, p.An5};
        p = saved;
        return path;
    };
}

} // namespace sales
