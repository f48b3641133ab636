// The screen-document rows of the proforma window's documents.
#include "sales/ProformaRecordSet.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"

namespace sales {

namespace prows = proforma_rows;

// File-local helpers, named apart from the other sources of the unity batch.
namespace proforma_record_set {
namespace {

bool TextTrue(const std::string& s) {
    const std::string t = core::UpperCase(core::Trim(s));
    return t == "TRUE" || t == "1" || t == "T";
}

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
    // The field as a number (0 when empty); a value that is no number refuses the line.
    std::string Number(const char* name) const {
        const data::Field& f = ds_.FieldByName(name);
        double v = 0;
        if (!f.IsNull()) {
            v = data::IsNumericFieldType(f.DataType())
                    ? f.AsFloat()
                    : core::ParseAmount(core::Trim(f.AsString()));
        }
        if (v == core::kNotANumber || !std::isfinite(v))
            throw LineRefused("Невалиден тип на данните!\r\nРед " + std::to_string(ordinal_));
        return core::DotFloatToStr(v);
    }
    int Ordinal() const { return ordinal_; }

private:
    data::DataSet& ds_;
    int ordinal_;
};

// Values 1-25 of the goods, consignment and excise rows.
void FillGoodsStart(prows::ProformaRow& r, const Line& l) {
    namespace G = prows::Goods;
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
}

// Values 26-31, the same in the goods and consignment rows.
void FillGoodsMiddle(prows::ProformaRow& r, const Line& l) {
    namespace G = prows::Goods;
    r.Set(G::Ordinal, std::to_string(l.Ordinal()));
    r.Set(G::SecMqrkaFlag, TextTrue(l.Text("SecMqrkaFlag")) ? "1" : "0");
    r.Set(G::Kol2Again, l.Number("Kol2"));
    r.Set(G::EdCenaAgain, l.Number("EdCena"));
    r.Set(G::Plus, "+");
    r.Set(G::Koef, l.Text("Koef"));
}

prows::ProformaRow GoodsRow(int sign, const Line& l, const ProformaRecordInput& in) {
    namespace G = prows::Goods;
    prows::ProformaRow r(sign);
    FillGoodsStart(r, l);
    FillGoodsMiddle(r, l);
    const bool chain = sign == prows::kGoodsExcise;
    r.Set(G::PE_DE, chain ? l.Number("PE_DE") : "0");
    r.Set(G::DE, chain ? l.Number("DE") : "0");
    r.Set(G::OtsGrp, in.DiscountFlg ? l.Text("OtsGrp") : "0");
    r.Set(G::OtsSumPrc, in.DiscountFlg ? l.Text("OtsSumPrc") : "0");
    r.Set(G::OtsStoinost, in.DiscountFlg ? l.Text("OtsStoinost") : "0");
    r.Set(G::ConsiFL, l.Text("ConsiFL"));
    r.Set(G::Setting880, in.Setting880);
    r.Set(G::DocOts, core::DotFloatToStr(in.DocOts));
    r.Set(G::D5, in.Kind == 610 || in.Kind == 628 ? l.Text("D5") : "");
    r.Set(G::Wath, l.Text("Wath"));
    const std::pair<std::size_t, const char*> plain[] = {{G::NZ, "NZ"},
                                                         {G::ZGod, "ZGod"},
                                                         {G::ZMes, "ZMes"},
                                                         {G::IntraReg, "IntraReg"},
                                                         {G::IntraStatPrc, "IntraStatPrc"},
                                                         {G::IntraStojn, "IntraStojn"},
                                                         {G::DanOsnova, "DanOsnova"},
                                                         {G::DDSPrc, "DDSPrc"},
                                                         {G::DDSOsnovanie, "DDSOsnovanie"},
                                                         {G::DDSFull, "DDSFull"},
                                                         {G::D3, "D3"},
                                                         {G::D4, "D4"},
                                                         {G::ConsiFLAgain, "ConsiFL"}};
    for (const auto& [pos, name] : plain)
        r.Set(pos, l.Text(name));
    r.Set(G::IntraCode, core::Trim(l.Text("IntraCode")).empty() ? "0" : l.Text("IntraCode"));
    return r;
}

prows::ProformaRow ServiceRow(const Line& l, const ProformaRecordInput& in) {
    namespace S = prows::Service;
    prows::ProformaRow r(prows::kService);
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
    r.Set(S::IsService, "True");
    r.Set(S::RS, l.Text("RS"));
    r.Set(S::CustId, in.Header.Get(prows::Header::CustId));
    r.Set(S::DanOsnova, l.Text("DanOsnova"));
    r.Set(S::DDSPrc, l.Text("DDSPrc"));
    r.Set(S::DDSOsnovanie, l.Text("DDSOsnovanie"));
    r.Set(S::DDSFull, l.Text("DDSFull"));
    return r;
}

prows::ProformaRow ConsignmentRow(const Line& l, const ProformaRecordInput& in) {
    namespace C = prows::Consignment;
    prows::ProformaRow r(prows::kConsignment);
    FillGoodsStart(r, l);
    FillGoodsMiddle(r, l);
    r.Set(C::CStSm, l.Text("CStSm"));
    r.Set(C::CKlSm, l.Text("CKlSm"));
    const char* codes[] = {"D1", "D2", "D3", "D4", "D5"};
    for (std::size_t i = 0; i < std::size(codes); ++i)
        r.Set(C::Cd1 + i, l.Text(codes[i]));
    r.Set(C::MSSm, l.Text("MSSm"));
    r.Set(C::Branch, in.ConsignmentBranch);
    r.Set(C::ConsiVid, l.Text("ConsiVid"));
    r.Set(C::OtDost, l.Text("OtDost"));
    r.Set(C::Protocol, l.Text("Protocol"));
    return r;
}

// The excise scheme's account for these kinds is not set, so its path is the article alone.
prows::ProformaRow ExciseRow(const Line& l) {
    namespace E = prows::Excise;
    prows::ProformaRow r(prows::kExcise);
    FillGoodsStart(r, l);
    r.Set(E::Ordinal, std::to_string(l.Ordinal()));
    r.Set(E::SchemeAn1, l.Text("Mat_Usl"));
    r.Set(E::Akciz, l.Number("Akciz"));
    return r;
}

prows::ProformaRow LineRow(int sign, const Line& l, const ProformaRecordInput& in) {
    if (prows::IsGoodsKind(sign))
        return GoodsRow(sign, l, in);
    switch (sign) {
    case prows::kService:
        return ServiceRow(l, in);
    case prows::kText: {
        prows::ProformaRow r(prows::kText);
        r.Set(prows::Text::Text, l.Text("Text"));
        r.Set(prows::Text::Ordinal, std::to_string(l.Ordinal()));
        return r;
    }
    case prows::kConsignment:
        return ConsignmentRow(l, in);
    case prows::kExcise:
        return ExciseRow(l);
    default:
        return prows::ProformaRow(sign); // any other kind: its row with no values
    }
}

prows::ProformaRow ClosingRow(const prows::ProformaRow& h, const ProformaRecordInput& in,
                              const std::string& lastText) {
    namespace C = prows::Closing;
    namespace H = prows::Header;
    prows::ProformaRow r(prows::kClosing);
    r.Set(C::SchDate, h.Get(H::SchDate));
    r.Set(C::Code999, "999");
    r.Set(C::Description, "Продажба - " + lastText);
    r.Set(C::WidDoc, h.Get(H::WidDoc));
    r.Set(C::ENDoc, h.Get(H::ENDoc));
    r.Set(C::DocDate, h.Get(H::DocDate));
    r.Set(C::Period, in.Period);
    r.Set(C::One, "1");
    r.Set(C::Sdel, h.Get(H::Sdel));
    r.Set(C::CustId, h.Get(H::CustId));
    r.Set(C::CustName, h.Get(H::CustName));
    r.Set(C::CustTownAddr, h.Get(H::CustCity) + "," + h.Get(H::CustAddr));
    r.Set(C::CustVatNo, h.Get(H::CustVatNo));
    r.Set(C::Base, core::DotFloatToStr(in.Sum));
    r.Set(C::VAT, core::DotFloatToStr(in.DDS));
    r.Set(C::Total, core::DotFloatToStr(in.SumDDS));
    r.Set(C::AccountPath, in.AccountPath);
    r.Set(C::SumAkciz, h.Get(H::SumAkciz));
    for (std::size_t i = C::Zero19; i <= C::Zero24; ++i)
        r.Set(i, "0");
    return r;
}

prows::ProformaRow CashRow(const ProformaRecordInput& in) {
    namespace C = prows::Cash;
    prows::ProformaRow r(prows::kCash);
    for (std::size_t i = 0; i < 6; ++i) {
        r.Set(C::CashSmetka + i, in.CashPath[i]);
        r.Set(C::Smetka + i, in.SalePath[i]);
    }
    r.Set(C::Zero7, "0");
    r.Set(C::Zero14, "0");
    r.Set(C::Amount, core::DotFloatToStr(in.SumDDS));
    return r;
}

} // namespace
} // namespace proforma_record_set

ProformaRecordResult BuildProformaRecords(const ProformaRecordInput& in, data::DataSet& lines,
                                          data::DataSet& records) {
    using namespace proforma_record_set;
    namespace H = prows::Header;
    ProformaRecordResult result;
    try {
        prows::ProformaRow header = in.Header;
        header.Set(H::Sum, core::DotFloatToStr(in.Sum));
        header.Set(H::DDS, core::DotFloatToStr(in.DDS));
        header.Set(H::SumDDS, core::DotFloatToStr(in.SumDDS));
        header.Set(H::RoundingDiff, core::DotFloatToStr(in.Sum + in.DDS - in.SumDDS));
        std::string firstText, lastText;
        lines.First();
        if (!lines.Eof())
            firstText = Line(lines, 1).Text("Text");
        header.Set(H::FirstLineText, firstText);

        std::int64_t no = 1;
        std::vector<prows::ProformaRow> body;
        for (lines.First(); !lines.Eof(); lines.Next()) {
            const Line l(lines, static_cast<int>(no + body.size()));
            const int sign = lines.FieldByName("Sign").AsInteger();
            body.push_back(LineRow(sign, l, in));
            lastText = l.Text("Text");
        }
        records.AppendRecord({no, header.TipRec(), header.Sud()});
        for (const auto& r : body)
            records.AppendRecord({++no, r.TipRec(), r.Sud()});
        const auto closing = ClosingRow(header, in, lastText);
        records.AppendRecord({++no, closing.TipRec(), closing.Sud()});
        if (in.Cash && in.Kind != 610 && in.Kind != 628) {
            const auto cash = CashRow(in);
            records.AppendRecord({++no, cash.TipRec(), cash.Sud()});
        }
        result.Ok = true;
    } catch (const LineRefused& e) {
        result.LineMessage = e.what();
    } catch (const std::exception&) {
    }
    return result;
}

std::string ProformaAccountPath(const std::string& account, const std::string& setting45,
                                const std::string& branch, const std::string& unit) {
    const std::string s = core::Trim(setting45);
    if (s == "1")
        return account + "/" + branch;
    if (s == "2")
        return account + "/" + unit;
    if (s == "3")
        return account + "/" + unit + "/" + branch;
    return account;
}

} // namespace sales
