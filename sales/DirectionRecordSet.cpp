// The screen-document rows of the direction-based invoices.
#include "sales/DirectionRecordSet.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace sales {

namespace drows = direction_invoice_rows;

// File-local helpers, named apart from the other sources of the unity batch.
namespace direction_record_set {
namespace {

class LineRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values of the current line.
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
    // The field as a number (0 when empty); a value that is no number refuses the line.
    std::string Number(const char* name) const {
        const data::Field* f = ds_.FindField(name);
        double v = 0;
        if (f != nullptr && !f->IsNull())
            v = data::IsNumericFieldType(f->DataType())
                    ? f->AsFloat()
                    : core::ParseAmount(core::Trim(f->AsString()));
        if (v == core::kNotANumber || !std::isfinite(v))
            throw LineRefused("Невалиден тип на данните!\r\nРед " + std::to_string(ordinal_));
        return core::DotFloatToStr(v);
    }
    int Ordinal() const { return ordinal_; }

private:
    data::DataSet& ds_;
    int ordinal_;
};

void Append(data::DataSet& records, int& no, const invoice_rows::InvoiceRow& row) {
    records.AppendRecord({data::Value(static_cast<std::int64_t>(no)),
                          data::Value(static_cast<std::int64_t>(row.TipRec())),
                          data::Value(row.Sud())});
    ++no;
}

invoice_rows::InvoiceRow GoodsRow(int sign, const Line& l) {
    namespace G = drows::Goods;
    auto r = invoice_rows::InvoiceRow(sign, G::Size);
    r.Set(G::Skld, l.Text("Skld"));
    r.Set(G::Mat_Usl, l.Text("Mat_Usl"));
    r.Set(G::NoPart, l.Text("NoPart"));
    r.Set(G::Mrka1, l.Text("mrka1"));
    r.Set(G::Mrka2, l.Text("mrka2"));
    r.Set(G::Kol1, l.Number("Kol1"));
    r.Set(G::Kol2, l.Number("Kol2"));
    r.Set(G::EdCena, l.Number("EdCena"));
    r.Set(G::Suma, l.Number("Suma"));
    r.Set(G::DDS, l.Number("DDS"));
    const char* accounts[] = {"Smetka", "An1",     "An2",       "An3",       "An4",
                              "An5",    "MSmetka", "Smetka_Pr", "An1_Pr",    "An2_Pr",
                              "An3_Pr", "An4_Pr",  "An5_Pr",    "MSmetka_Pr"};
    for (std::size_t i = 0; i < std::size(accounts); ++i)
        r.Set(G::Smetka + i, l.Text(accounts[i]));
    r.Set(G::CenaSch, l.Text("CenaSch"));
    r.Set(G::Ordinal, std::to_string(l.Ordinal()));
    r.Set(G::Wath, l.Text("Wath"));
    return r;
}

invoice_rows::InvoiceRow ServiceRow(const Line& l) {
    namespace S = drows::Service;
    auto r = drows::MakeRow(drows::kService);
    r.Set(S::Mat_Usl, l.Text("Mat_Usl"));
    r.Set(S::Mrka1, l.Text("mrka1"));
    r.Set(S::Mrka2, l.Text("mrka2"));
    r.Set(S::Kol1, l.Number("Kol1"));
    r.Set(S::Kol2, l.Number("Kol2"));
    r.Set(S::EdCena, l.Number("EdCena"));
    r.Set(S::Suma, l.Number("Suma"));
    r.Set(S::DDS, l.Number("DDS"));
    const char* accounts[] = {"Smetka", "An1", "An2", "An3", "An4", "An5", "MSmetka"};
    for (std::size_t i = 0; i < std::size(accounts); ++i)
        r.Set(S::Smetka + i, l.Text(accounts[i]));
    r.Set(S::Ordinal, std::to_string(l.Ordinal()));
    return r;
}

} // namespace
} // namespace direction_record_set

DirectionRecordResult BuildDirectionRecords(const DirectionRecordInput& in, data::DataSet& lines,
                                            data::DataSet& records) {
    using namespace direction_record_set;
    namespace H = drows::Header;
    namespace V = drows::VatLedger;
    namespace C = drows::Cash;
    DirectionRecordResult result;
    try {
        invoice_rows::InvoiceRow header = in.Header;
        header.Set(H::Sum, core::DotFloatToStr(in.Sum.ToDouble()));
        header.Set(H::DDS, core::DotFloatToStr(in.DDS.ToDouble()));
        header.Set(H::SumDDS, core::DotFloatToStr(in.SumDDS.ToDouble()));
        lines.First();
        header.Set(H::Description,
                   "Продажба - " + (lines.Eof() ? std::string() : Line(lines, 1).Text("Text")));
        int no = 1;
        Append(records, no, header);
        std::string lastText;
        for (lines.First(); !lines.Eof(); lines.Next()) {
            const Line line(lines, no - 1);
            const int sign = lines.FieldByName("Sign").AsInteger();
            switch (sign) {
            case drows::kGoods:
            case drows::kGoodsFromProtocol:
            case drows::kFixedAsset:
                Append(records, no, GoodsRow(sign, line));
                break;
            case drows::kService:
                Append(records, no, ServiceRow(line));
                break;
            case drows::kText: {
                auto r = drows::MakeRow(drows::kText);
                r.Set(drows::Text::Text, line.Text("Text"));
                r.Set(drows::Text::Ordinal, std::to_string(line.Ordinal()));
                Append(records, no, r);
                break;
            }
            default:
                Append(records, no, invoice_rows::InvoiceRow(sign, 0));
                break;
            }
            lastText = line.Text("Text");
        }

        auto vat = drows::MakeRow(drows::kVatLedger);
        vat.Set(V::SchDate, header.Get(H::SchDate));
        vat.Set(V::DDSRejim, "999");
        vat.Set(V::NameDDS, "Продажба - " + lastText);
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
        vat.Set(V::Base, header.Get(H::Sum));
        vat.Set(V::VAT, header.Get(H::DDS));
        vat.Set(V::Total, header.Get(H::SumDDS));
        for (std::size_t i = V::Zero19; i <= V::Zero24; ++i)
            vat.Set(i, "0");
        Append(records, no, vat);

        if (in.Cash) {
            auto cash = drows::MakeRow(drows::kCash);
            for (std::size_t i = 0; i < 6; ++i) {
                cash.Set(C::CashSmetka + i, in.CashPath[i]);
                cash.Set(C::Smetka + i, in.SalePath[i]);
            }
            cash.Set(C::Zero7, "0");
            cash.Set(C::Zero14, "0");
            cash.Set(C::SumDDS, header.Get(H::SumDDS));
            Append(records, no, cash);
        }
        result.Ok = true;
    } catch (const LineRefused& e) {
        result.LineMessage = e.what();
    } catch (const std::exception&) {
    }
    return result;
}

} // namespace sales
