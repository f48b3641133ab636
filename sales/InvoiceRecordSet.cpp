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

namespace sales {

namespace rows = invoice_rows;

// File-local helpers, named apart from the other sources of the unity batch.
namespace invoice_record_set {
namespace {

bool TextTrue(const std::string& s) {
    const std::string t = core::UpperCase(core::Trim(s));
    return t == "TRUE" || t == "1" || t == "T";
}

// A line check's refusal: its message is shown before the general one.
class LineRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values of the current line.
class Line {
public:
    Line(data::DataSet& ds, int ordinal) : ds_(ds), ordinal_(ordinal) {}

    // The field's text: empty for no value, numbers in the general format.
    std::string Text(const char* name) const {
        const data::Field& f = ds_.FieldByName(name);
        if (f.IsNull())
            return {};
        if (data::IsNumericFieldType(f.DataType()))
            return core::DotFloatToStr(f.AsFloat());
        return f.AsString();
    }
    // The field as a number; a value that is no number refuses the line.
    double Number(const char* name) const {
        const auto v = LineNumber(ds_.FieldByName(name));
        if (!v)
            throw LineRefused("Невалиден тип на данните!\r\nРед " + std::to_string(ordinal_));
        return *v;
    }
    std::string NumberText(const char* name) const { return core::DotFloatToStr(Number(name)); }
    int Ordinal() const { return ordinal_; }

private:
    data::DataSet& ds_;
    int ordinal_;
};

// Values 1-25 of the goods, consignment and fixed-scheme rows.
void FillGoodsStart(rows::InvoiceRow& r, const Line& l) {
    namespace G = rows::Goods;
    r.Set(G::Skld, l.Text("Skld"));
    r.Set(G::Mat_Usl, l.Text("Mat_Usl"));
    r.Set(G::NoPart, l.Text("NoPart"));
    r.Set(G::Mrka1, l.Text("mrka1"));
    r.Set(G::Mrka2, l.Text("mrka2"));
    r.Set(G::Kol1, l.NumberText("Kol1"));
    r.Set(G::Kol2, l.NumberText("Kol2"));
    r.Set(G::EdCena, l.NumberText("EdCena"));
    r.Set(G::Suma, l.NumberText("Suma"));
    r.Set(G::DDS, l.NumberText("DDS"));
    const char* accounts[] = {"Smetka", "An1",     "An2",       "An3",       "An4",
                              "An5",    "MSmetka", "Smetka_Pr", "An1_Pr",    "An2_Pr",
                              "An3_Pr", "An4_Pr",  "An5_Pr",    "MSmetka_Pr"};
    for (std::size_t i = 0; i < std::size(accounts); ++i)
        r.Set(G::Smetka + i, l.Text(accounts[i]));
    r.Set(G::CenaSch, l.Text("CenaSch"));
    r.Set(G::Ordinal, std::to_string(l.Ordinal()));
}

rows::InvoiceRow GoodsRow(int sign, const Line& l, const InvoiceRecordInput& in) {
    namespace G = rows::Goods;
    rows::InvoiceRow r(sign);
    FillGoodsStart(r, l);
    r.Set(G::SecMqrkaFlag, TextTrue(l.Text("SecMqrkaFlag")) ? "1" : "0");
    r.Set(G::Kol2Again, l.NumberText("Kol2"));
    r.Set(G::EdCenaAgain, l.NumberText("EdCena"));
    r.Set(G::Plus, "+");
    r.Set(G::Koef, l.Text("Koef"));
    const bool chain = sign == rows::kGoodsExcise;
    r.Set(G::PE_DE, chain ? l.NumberText("PE_DE") : "0");
    r.Set(G::DE, chain ? l.NumberText("DE") : "0");
    r.Set(G::OtsGrp, in.DiscountFlg ? l.Text("OtsGrp") : "0");
    r.Set(G::OtsSumPrc, in.DiscountFlg ? l.Text("OtsSumPrc") : "0");
    r.Set(G::OtsStoinost, in.DiscountFlg ? l.Text("OtsStoinost") : "0");
    r.Set(G::ConsiFL, l.Text("ConsiFL"));
    r.Set(G::Setting880, in.Setting880);
    r.Set(G::DocOts, core::DotFloatToStr(in.DocOts));
    const std::pair<std::size_t, const char*> plain[] = {{G::Prof, "Prof"},
                                                         {G::NZ, "NZ"},
                                                         {G::ZGod, "ZGod"},
                                                         {G::ZMes, "ZMes"},
                                                         {G::IntraReg, "IntraReg"},
                                                         {G::IntraStatPrc, "IntraStatPrc"},
                                                         {G::IntraStojn, "IntraStojn"},
                                                         {G::DanOsnova, "DanOsnova"},
                                                         {G::DDSPrc, "DDSPrc"},
                                                         {G::DDSOsnovanie, "DDSOsnovanie"},
                                                         {G::DDSFull, "DDSFull"},
                                                         {G::ZSkl, "ZSkl"},
                                                         {G::ZCust, "ZCust"},
                                                         {G::D3, "D3"},
                                                         {G::D4, "D4"},
                                                         {G::D5, "D5"},
                                                         {G::Teglo, "Teglo"},
                                                         {G::Brutto, "Brutto"},
                                                         {G::Paleti, "Paleti"}};
    for (const auto& [pos, name] : plain)
        r.Set(pos, l.Text(name));
    const std::string code = core::Trim(l.Text("IntraCode"));
    r.Set(G::IntraCode, code.empty() ? "0" : l.Text("IntraCode"));
    r.Set(G::D1, in.VuskelFlag ? l.Text("D1") : "");
    r.Set(G::D2, in.VuskelFlag ? l.Text("D2") : "");
    return r;
}

rows::InvoiceRow ServiceRow(const Line& l, const InvoiceRecordInput& in) {
    namespace S = rows::Service;
    rows::InvoiceRow r(rows::kService);
    r.Set(S::Mat_Usl, l.Text("Mat_Usl"));
    r.Set(S::Mrka1, l.Text("mrka1"));
    r.Set(S::Mrka2, l.Text("mrka2"));
    r.Set(S::Kol1, l.NumberText("Kol1"));
    r.Set(S::Kol2, l.NumberText("Kol2"));
    r.Set(S::EdCena, l.NumberText("EdCena"));
    r.Set(S::Suma, l.NumberText("Suma"));
    r.Set(S::DDS, l.NumberText("DDS"));
    const std::string prefix = in.OffBalance ? "9" : "";
    r.Set(S::Smetka, prefix + l.Text("Smetka"));
    const char* levels[] = {"An1", "An2", "An3", "An4", "An5"};
    for (std::size_t i = 0; i < 5; ++i)
        r.Set(S::An1 + i, l.Text(levels[i]));
    const std::string msmetka = l.Text("MSmetka");
    r.Set(S::MSmetka, msmetka.empty() ? msmetka : prefix + msmetka);
    r.Set(S::Ordinal, std::to_string(l.Ordinal()));
    r.Set(S::IsService, "True");
    r.Set(S::RS, l.Text("RS"));
    r.Set(S::CustId, in.Header.Get(rows::Header::CustId));
    r.Set(S::DanOsnova, l.Text("DanOsnova"));
    r.Set(S::DDSPrc, l.Text("DDSPrc"));
    r.Set(S::DDSOsnovanie, l.Text("DDSOsnovanie"));
    r.Set(S::DDSFull, l.Text("DDSFull"));
    r.Set(S::NoPart, l.Text("NoPart"));
    r.Set(S::OtsSumPrc, l.Text("OtsSumPrc"));
    r.Set(S::OtsStoinost, l.Text("OtsStoinost"));
    return r;
}

rows::InvoiceRow ConsignmentRow(const Line& l, const InvoiceRecordInput& in) {
    namespace C = rows::Consignment;
    rows::InvoiceRow r(rows::kConsignment);
    FillGoodsStart(r, l);
    r.Set(C::SecMqrkaFlag, TextTrue(l.Text("SecMqrkaFlag")) ? "1" : "0");
    r.Set(C::Kol2Again, l.NumberText("Kol2"));
    r.Set(C::EdCenaAgain, l.NumberText("EdCena"));
    r.Set(C::Plus, "+");
    r.Set(C::Koef, l.Text("Koef"));
    r.Set(C::CStSm, l.Text("CStSm"));
    r.Set(C::CKlSm, l.Text("CKlSm"));
    const char* d[] = {"D1", "D2", "D3", "D4", "D5"};
    for (std::size_t i = 0; i < 5; ++i)
        r.Set(C::Cd1 + i, l.Text(d[i]));
    r.Set(C::MSSm, l.Text("MSSm"));
    r.Set(C::Branch, in.ConsignmentBranch);
    r.Set(C::ConsiVid, l.Text("ConsiVid"));
    r.Set(C::OtDost, l.Text("OtDost"));
    r.Set(C::Protocol, l.Text("Protocol"));
    r.Set(C::DanOsnova, l.Text("DanOsnova"));
    r.Set(C::DDSPrc, l.Text("DDSPrc"));
    r.Set(C::DDSOsnovanie, l.Text("DDSOsnovanie"));
    r.Set(C::DDSFull, l.Text("DDSFull"));
    r.Set(C::Wath, l.Text("Wath"));
    return r;
}

rows::InvoiceRow FixedSchemeRow(const Line& l, const InvoiceRecordInput& in) {
    namespace F = rows::FixedScheme;
    rows::InvoiceRow r(rows::kFixedScheme);
    FillGoodsStart(r, l);
    if (!in.FixedSchemePath)
        throw std::logic_error("no posting scheme for the fixed-scheme rows");
    const AccountParts path = in.FixedSchemePath(l.Text("Mat_Usl"));
    for (std::size_t i = 0; i < path.size(); ++i)
        r.Set(F::SchemeSmetka + i, path[i]);
    r.Set(F::Akciz, l.NumberText("Akciz"));
    return r;
}

struct VatGroup {
    std::string Id;
    double Base = 0, Vat = 0;
};

bool OnOrAfter2014(const std::string& dateText) {
    const auto d = core::TryStrToDate(core::Trim(dateText), core::DotFormatSettings());
    return d && d->value >= core::EncodeDate(2014, 1, 1).value;
}

std::string AmountText(const std::string& mask, double v) {
    return core::DotFloatToStr(documents::RoundByMask(mask, v));
}

InvoiceRecordResult Build(const InvoiceRecordInput& in, data::DataSet& lines,
                          data::DataSet& records) {
    namespace H = rows::Header;
    namespace V = rows::VatLedger;
    InvoiceRecordResult result;
    try {
        rows::InvoiceRow header = in.Header;
        header.Set(H::Sum, core::DotFloatToStr(in.Sum));
        header.Set(H::DDS, core::DotFloatToStr(in.DDS));
        header.Set(H::SumDDS, core::DotFloatToStr(in.SumDDS));
        header.Set(H::RoundingDiff, core::DotFloatToStr((in.Sum + in.DDS - in.SumDDS).ToDouble()));
        int no = 1;
        AppendDocumentRow(records, no, header);

        std::string nameDDS = in.NameDDS;
        std::string lastTextAkciz;
        std::vector<VatGroup> groups;
        const std::string kind = core::Trim(header.Get(H::WidDoc));
        for (lines.First(); !lines.Eof(); lines.Next()) {
            const Line line(lines, no - 1);
            const int sign = lines.FieldByName("Sign").AsInteger();
            std::optional<rows::InvoiceRow> row;
            switch (sign) {
            case rows::kGoods:
            case rows::kGoodsFromProtocol:
            case rows::kGoodsOther:
            case rows::kGoodsExcise:
                row = GoodsRow(sign, line, in);
                break;
            case rows::kService:
                row = ServiceRow(line, in);
                break;
            case rows::kText:
                row.emplace(rows::kText);
                row->Set(rows::Text::Text, line.Text("Text"));
                row->Set(rows::Text::Ordinal, std::to_string(line.Ordinal()));
                row->Set(rows::Text::Akciz, line.Text("Akciz"));
                row->Set(rows::Text::D3, line.Text("D3"));
                if (no == 2)
                    nameDDS = line.Text("Text");
                lastTextAkciz = line.Text("Akciz");
                break;
            case rows::kConsignment:
                row = ConsignmentRow(line, in);
                break;
            case rows::kFixedScheme:
                row = FixedSchemeRow(line, in);
                break;
            default:
                row.emplace(sign); // no values
                break;
            }
            if (sign == rows::kGoods) {
                if (line.Text("Mat_Usl") != line.Text("An2"))
                    throw LineRefused("Грешка! Има разминаване м/у Арт.код и Ан2!");
                if (kind == "1" && line.Number("Kol1") > 0 && line.Number("CenaSch") <= 0 &&
                    !in.AllowZeroBookValue)
                    throw LineRefused("Грешка! Отчетната стойност е <=0!");
            }
            AppendDocumentRow(records, no, *row);
            const std::string id = line.Text("DDSOsnovanie");
            VatGroup* group = nullptr;
            for (VatGroup& g : groups)
                if (g.Id == id)
                    group = &g;
            if (group == nullptr)
                group = &groups.emplace_back(VatGroup{id});
            group->Base += line.Number("DanOsnova");
            group->Vat += line.Number("DDS");
        }

        if (in.NextWarrantyNumber) {
            namespace W = rows::Warranty;
            rows::InvoiceRow w(rows::kWarranty);
            w.Set(W::DocType, std::to_string(in.DocType));
            w.Set(W::CardNumber, std::to_string(in.NextWarrantyNumber()));
            w.Set(W::DocDate, header.Get(H::DocDate));
            w.Set(W::CustId, header.Get(H::CustId));
            w.Set(W::InvoiceNumber, header.Get(H::ENDoc));
            AppendDocumentRow(records, no, w);
        }

        rows::InvoiceRow vat(rows::kVatLedger);
        vat.Set(V::SchDate, header.Get(H::SchDate));
        vat.Set(V::DDSRejim, OnOrAfter2014(header.Get(H::SchDate)) ? header.Get(H::DDSRejim)
                                                                   : std::string("999"));
        vat.Set(V::NameDDS, nameDDS);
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
        vat.Set(V::Base, in.NoAutoSum ? in.StatedBase : core::DotFloatToStr(in.Sum));
        vat.Set(V::VAT, in.NoAutoSum ? in.StatedVat : core::DotFloatToStr(in.DDS));
        vat.Set(V::Total, in.NoAutoSum ? in.StatedTotal : core::DotFloatToStr(in.SumDDS));
        vat.Set(V::VatAccount, in.VatAccount);
        vat.Set(V::SumAkciz, header.Get(H::SumAkciz));
        for (std::size_t pos : {V::Zero19, V::Zero20, V::Zero21, V::Zero22, V::Zero23, V::Zero24,
                                V::Zero28, V::Zero29, V::Zero30, V::SecondVatAccount})
            vat.Set(pos, "0");
        vat.Set(V::TextAkciz, lastTextAkciz);
        vat.Set(V::Branch, in.Branch);
        vat.Set(V::Counter, header.Get(H::Counter));
        for (const VatGroup& g : groups)
            if (g.Id == "4")
                vat.Set(V::SecondVatAccount, in.SecondVatAccount);
        if (!in.MarjFL)
            for (const VatGroup& g : groups)
                vat.AppendVatGroup(g.Id + "#" + core::DotFloatToStr(g.Base) + "#" +
                                   core::DotFloatToStr(g.Vat));
        AppendDocumentRow(records, no, vat);

        if (in.Cash) {
            namespace C = rows::Cash;
            rows::InvoiceRow c(rows::kCash);
            for (std::size_t i = 0; i < 6; ++i) {
                c.Set(C::CashSmetka + i, in.CashPath[i]);
                c.Set(C::Smetka + i, in.SalePath[i]);
            }
            c.Set(C::Zero7, "0");
            const double total = in.SumDDS.ToDouble();
            // Amounts as numbers rounded to the amount decimals: the server reads them.
            c.Set(C::CurrencyAmount, in.ForeignCurrency ? AmountText(in.AmountMask, total) : "0");
            c.Set(C::Amount, in.ForeignCurrency ? AmountText(in.AmountMask, in.Rate * total)
                                                : core::DotFloatToStr(total));
            c.Set(C::Description, "кл.№" + header.Get(H::CustId) + " " + header.Get(H::CustName));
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
} // namespace invoice_record_set

void AppendDocumentRow(data::DataSet& records, int& no, const invoice_rows::InvoiceRow& row) {
    records.AppendRecord({data::Value(static_cast<std::int64_t>(no)),
                          data::Value(static_cast<std::int64_t>(row.TipRec())),
                          data::Value(row.Sud())});
    ++no;
}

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

std::optional<double> LineNumber(const data::Field& field) {
    if (field.IsNull())
        return 0.0;
    double v = 0;
    if (data::IsNumericFieldType(field.DataType())) {
        v = field.AsFloat();
    } else {
        const std::string text = core::Trim(field.AsString());
        if (text.empty())
            return 0.0;
        const auto parsed = core::TryStrToFloat(text, core::DotFormatSettings());
        if (!parsed)
            return std::nullopt;
        v = *parsed;
    }
    if (!std::isfinite(v) || v == core::kNotANumber)
        return std::nullopt;
    return v;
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
    if (kind == "1")
        tail = "/" + branch;
    else if (kind == "2")
        tail = "/" + unit;
    else if (kind == "3")
        tail = "/" + unit + "/" + branch;
    p.First += tail;
    p.Second += tail;
    if (offBalance)
        p.First = "9" + p.First;
    return p;
}

InvoiceRecordResult BuildInvoiceRecords(const InvoiceRecordInput& in, data::DataSet& lines,
                                        data::DataSet& records) {
    return invoice_record_set::Build(in, lines, records);
}

} // namespace sales
