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

namespace sales {

// File-local helpers, named apart from the other sources of the unity batch.
namespace second_invoice_record_set {
namespace {

namespace sr = second_invoice_rows;
using Row = invoice_rows::InvoiceRow;

bool TextTrue(const std::string& s) {
    const std::string t = core::UpperCase(core::Trim(s));
    return t == "TRUE" || t == "1" || t == "T";
}

using LineRefused = LineValueRefused;

// The values of the current line; a field the dataset lacks reads as empty.
class Line {
public:
    Line(data::DataSet& ds, int ordinal) : ds_(ds), ordinal_(ordinal) {}

    std::string Text(const char* name) const {
        const data::Field* f = ds_.FindField(name);
        if (f == nullptr || f->IsNull())
            return {};
        if (data::IsNumericFieldType(f->DataType()))
            return core::DotFloatToStr(f->AsFloat());
        return f->AsString();
    }
    // The field as a number; a value that is no number refuses the line.
    double Value(const char* name) const {
        const data::Field* f = ds_.FindField(name);
        if (f == nullptr)
            return 0;
        const auto v = LineNumber(*f);
        if (!v)
            throw LineRefused("Невалиден тип на данните!\r\nРед " + std::to_string(ordinal_));
        return *v;
    }
    // The same in the general format.
    std::string Number(const char* name) const { return core::DotFloatToStr(Value(name)); }
    bool Has(const char* name) const { return ds_.FindField(name) != nullptr; }
    int Ordinal() const { return ordinal_; }

private:
    data::DataSet& ds_;
    int ordinal_;
};

constexpr const char* kAccounts[] = {"Smetka", "An1",     "An2",       "An3",       "An4",
                                     "An5",    "MSmetka", "Smetka_Pr", "An1_Pr",    "An2_Pr",
                                     "An3_Pr", "An4_Pr",  "An5_Pr",    "MSmetka_Pr"};

// Values 1-5 and 9-25, the same in the goods and excise rows.
void FillGoodsCommon(Row& r, const Line& l) {
    namespace G = sr::Goods;
    r.Set(G::Skld, l.Text("Skld"));
    r.Set(G::Mat_Usl, l.Text("Mat_Usl"));
    r.Set(G::NoPart, l.Text("NoPart"));
    r.Set(G::Mrka1, l.Text("mrka1"));
    r.Set(G::Mrka2, l.Text("mrka2"));
    r.Set(G::Kol2, l.Number("Kol2"));
    r.Set(G::Suma, l.Number("Suma"));
    r.Set(G::DDS, l.Number("DDS"));
    for (std::size_t i = 0; i < std::size(kAccounts); ++i)
        r.Set(G::Smetka + i, l.Text(kAccounts[i]));
    r.Set(G::CenaSch, l.Text("CenaSch"));
    r.Set(G::Ordinal, std::to_string(l.Ordinal()));
}

// The price of the first unit: its own field where the lines carry one, otherwise the value
// over the first-unit quantity.
std::string FirstUnitPrice(const Line& l) {
    if (l.Has("FirstEdCena"))
        return l.Number("FirstEdCena");
    const double qty = l.Value("FirstKol");
    return qty != 0 ? core::DotFloatToStr(l.Value("Suma") / qty) : l.Number("EdCena");
}

Row GoodsRow(int sign, const Line& l) {
    namespace G = sr::Goods;
    Row r = sr::MakeRow(sign);
    FillGoodsCommon(r, l);
    const bool second = TextTrue(l.Text("SecMqrkaFlag"));
    r.Set(G::FirstKol, second ? l.Number("FirstKol") : l.Number("Kol1"));
    r.Set(G::FirstEdCena, second ? FirstUnitPrice(l) : l.Number("EdCena"));
    r.Set(G::SecMqrkaFlag, second ? "1" : "0");
    r.Set(G::Kol1, l.Number("Kol1"));
    r.Set(G::EdCena, l.Number("EdCena"));
    r.Set(G::Plus, "+");
    r.Set(G::Koef, l.Text("Koef"));
    if (r.Count() >= G::BillaSize) {
        r.Set(G::PE_DE, l.Number("PE_DE"));
        r.Set(G::DE, l.Number("DE"));
    }
    return r;
}

Row ExciseRow(const Line& l, const SecondInvoiceRecordInput& in) {
    namespace E = sr::Excise;
    static_assert(E::Kol1 == sr::Goods::FirstKol && E::EdCena == sr::Goods::FirstEdCena &&
                  E::Ordinal == sr::Goods::Ordinal);
    Row r = sr::MakeRow(sr::kExcise);
    FillGoodsCommon(r, l);
    r.Set(E::Kol1, l.Number("Kol1"));
    r.Set(E::EdCena, l.Number("EdCena"));
    if (in.ExcisePath) {
        const AccountParts path = in.ExcisePath(l.Text("Mat_Usl"));
        for (std::size_t i = 0; i < path.size(); ++i)
            r.Set(E::AkcizSmetka + i, path[i]);
    }
    r.Set(E::Akciz, l.Number("Akciz"));
    return r;
}

Row ServiceRow(const Line& l) {
    namespace S = sr::Service;
    Row r = sr::MakeRow(sr::kService);
    r.Set(S::Mat_Usl, l.Text("Mat_Usl"));
    r.Set(S::Mrka1, l.Text("mrka1"));
    r.Set(S::Mrka2, l.Text("mrka2"));
    r.Set(S::Kol1, l.Number("Kol1"));
    r.Set(S::Kol2, l.Number("Kol2"));
    r.Set(S::EdCena, l.Number("EdCena"));
    r.Set(S::Suma, l.Number("Suma"));
    r.Set(S::DDS, l.Number("DDS"));
    for (std::size_t i = 0; i < 7; ++i)
        r.Set(S::Smetka + i, l.Text(kAccounts[i]));
    r.Set(S::Ordinal, std::to_string(l.Ordinal()));
    return r;
}

bool OnOrAfter2014(const std::string& dateText) {
    const auto d = core::TryStrToDate(core::Trim(dateText), core::DotFormatSettings());
    return d && d->value >= core::EncodeDate(2014, 1, 1).value;
}

InvoiceRecordResult Build(const SecondInvoiceRecordInput& in, data::DataSet& lines,
                          data::DataSet& records) {
    namespace H = sr::Header;
    namespace V = sr::VatLedger;
    InvoiceRecordResult result;
    try {
        if (in.Header.TipRec() != sr::kHeader || in.Header.Count() != H::Size)
            throw std::invalid_argument("header row of another layout");
        Row header = in.Header;
        header.Set(H::Sum, core::DotFloatToStr(in.Sum.ToDouble()));
        header.Set(H::DDS, core::DotFloatToStr(in.DDS.ToDouble()));
        header.Set(H::SumDDS, core::DotFloatToStr(in.SumDDS.ToDouble()));
        lines.First();
        header.Set(H::Description,
                   "Продажба - " + (lines.Eof() ? std::string() : Line(lines, 1).Text("Text")));
        header.Set(H::SumAkciz, core::DotFloatToStr(in.SumAkciz));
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
            case sr::kGoodsBilla:
            case sr::kGoodsMarked:
                AppendDocumentRow(records, no, GoodsRow(sign, line));
                break;
            case sr::kService:
                AppendDocumentRow(records, no, ServiceRow(line));
                break;
            case sr::kText: {
                Row r = sr::MakeRow(sr::kText);
                r.Set(sr::Text::Text, line.Text("Text"));
                r.Set(sr::Text::Ordinal, std::to_string(line.Ordinal()));
                r.Set(sr::Text::Akciz, line.Text("Akciz"));
                lastTextAkciz = line.Text("Akciz");
                AppendDocumentRow(records, no, r);
                break;
            }
            case sr::kExcise:
                AppendDocumentRow(records, no, ExciseRow(line, in));
                break;
            default:
                // A kind without a layout keeps its place and posts nothing.
                AppendDocumentRow(records, no, Row(sign, 0));
                break;
            }
        }

        const double base = in.Sum.ToDouble() + (in.DocType == 787 ? in.SumAkciz : 0.0);
        Row vat = sr::MakeRow(sr::kVatLedger);
        vat.Set(V::SchDate, header.Get(H::SchDate));
        vat.Set(V::DDSRejim, OnOrAfter2014(header.Get(H::SchDate)) ? "1" : "999");
        vat.Set(V::NameDDS, in.NameDDS);
        vat.Set(V::WidDoc, header.Get(H::WidDoc));
        vat.Set(V::ENDoc, header.Get(H::ENDoc));
        vat.Set(V::DocDate, header.Get(H::DocDate));
        vat.Set(V::Period, in.Period);
        vat.Set(V::One, "1");
        vat.Set(V::Sdel, header.Get(H::Sdel));
        vat.Set(V::CustId, header.Get(H::CustId));
        vat.Set(V::CustName, header.Get(H::CustName));
        vat.Set(V::CustTownAddr, header.Get(H::CustCity) + "," + header.Get(H::CustAddr));
        vat.Set(V::CustVatNo, header.Get(H::CustVatNo));
        vat.Set(V::Base, core::DotFloatToStr(base));
        vat.Set(V::VAT, header.Get(H::DDS));
        vat.Set(V::Total, header.Get(H::SumDDS));
        vat.Set(V::VatAccount, in.VatAccount);
        vat.Set(V::SumAkciz, core::DotFloatToStr(in.SumAkciz));
        for (std::size_t pos = V::Zero19; pos <= V::Zero24; ++pos)
            vat.Set(pos, "0");
        vat.Set(V::TextAkciz, lastTextAkciz);
        vat.Set(V::Branch, in.Branch);
        for (std::size_t pos = V::Zero27; pos <= V::Zero31; ++pos)
            vat.Set(pos, "0");
        vat.Set(V::VatGroup, "0#" + vat.Get(V::Base) + "#" + vat.Get(V::VAT));
        AppendDocumentRow(records, no, vat);

        if (in.Cash) {
            namespace C = sr::Cash;
            Row c = sr::MakeRow(sr::kCash);
            for (std::size_t i = 0; i < 6; ++i) {
                c.Set(C::CashSmetka + i, in.CashPath[i]);
                c.Set(C::Smetka + i, in.SalePath[i]);
            }
            c.Set(C::Zero7, "0");
            c.Set(C::Zero14, "0");
            c.Set(C::SumDDS, header.Get(H::SumDDS));
            AppendDocumentRow(records, no, c);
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

invoice_rows::InvoiceRow SecondInvoiceGoodsRow(int kind, data::DataSet& lines, int ordinal) {
    namespace rs = second_invoice_record_set;
    return rs::GoodsRow(kind, rs::Line(lines, ordinal));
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
