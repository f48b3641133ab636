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
#include "sales/RecordSetLine.h"

namespace sales {

namespace prows = proforma_rows;

// File-local helpers, named apart from the other sources of the unity batch.
namespace proforma_record_set {
namespace {

using LineRefused = LineValueRefused;

// The line as this record set reads it.
struct Line : RecordSetLine {
    Line(data::DataSet& ds, int ordinal)
        : RecordSetLine(ds, ordinal, MissingField::Error, TextNumbers::Amount) {}
};

// The row's values joined with CR LF, no break after the last: the form these rows are sent in.
std::string SentSud(const data::RowWriter& r) {
    std::string out;
    for (std::size_t i = 0; i < r.Values().size(); ++i) {
        if (i > 0)
            out += "\r\n";
        out += r.Values()[i];
    }
    return out;
}

// Values 1-25 of the goods, consignment and excise rows.
template <class Writer> void FillGoodsStart(Writer& r, const Line& l) {
    r.SetSkld(l.Text("Skld")).SetMat_Usl(l.Text("Mat_Usl")).SetNoPart(l.Text("NoPart"));
    r.SetMrka1(l.Text("mrka1")).SetMrka2(l.Text("mrka2"));
    r.SetKol1Text(l.NumberText("Kol1")).SetKol2Text(l.NumberText("Kol2"));
    r.SetEdCenaText(l.NumberText("EdCena")).SetSumaText(l.NumberText("Suma"));
    r.SetDDSText(l.NumberText("DDS"));
    r.SetSmetkaPath(LineAccountPath(l, "Smetka", kLineLevels)).SetMSmetka(l.Text("MSmetka"));
    r.SetSmetka_PrPath(LineAccountPath(l, "Smetka_Pr", kLineLevelsPr))
        .SetMSmetka_Pr(l.Text("MSmetka_Pr"));
    r.SetCenaSchText(l.Text("CenaSch"));
}

// Values 26-31, the same in the goods and consignment rows.
template <class Writer> void FillGoodsMiddle(Writer& r, const Line& l) {
    r.SetOrdinal(std::to_string(l.Ordinal()));
    r.SetSecMqrkaFlag(LineFlagTrue(l.Text("SecMqrkaFlag")));
    r.SetKol2AgainText(l.NumberText("Kol2")).SetEdCenaAgainText(l.NumberText("EdCena"));
    r.SetPlus("+").SetKoefText(l.Text("Koef"));
}

prows::GoodsWriter GoodsRow(int sign, const Line& l, const ProformaRecordInput& in) {
    prows::GoodsWriter r(sign);
    FillGoodsStart(r, l);
    FillGoodsMiddle(r, l);
    const bool chain = sign == prows::kGoodsExcise;
    r.SetPE_DEText(chain ? l.NumberText("PE_DE") : "0");
    r.SetDEText(chain ? l.NumberText("DE") : "0");
    r.SetOtsGrp(in.DiscountFlg ? l.Text("OtsGrp") : "0");
    r.SetOtsSumPrcText(in.DiscountFlg ? l.Text("OtsSumPrc") : "0");
    r.SetOtsStoinostText(in.DiscountFlg ? l.Text("OtsStoinost") : "0");
    r.SetConsiFL(l.Text("ConsiFL")).SetSetting880(in.Setting880).SetDocOts(in.DocOts);
    r.SetD5(in.Kind == 610 || in.Kind == 628 ? l.Text("D5") : "");
    r.SetWath(l.Text("Wath"));
    r.SetNZ(l.Text("NZ")).SetZGod(l.Text("ZGod")).SetZMes(l.Text("ZMes"));
    r.SetIntraReg(l.Text("IntraReg")).SetIntraStatPrc(l.Text("IntraStatPrc"));
    r.SetIntraStojn(l.Text("IntraStojn"));
    r.SetDanOsnovaText(l.Text("DanOsnova")).SetDDSPrcText(l.Text("DDSPrc"));
    r.SetDDSOsnovanie(l.Text("DDSOsnovanie")).SetDDSFull(l.Text("DDSFull"));
    r.SetD3(l.Text("D3")).SetD4(l.Text("D4")).SetConsiFLAgain(l.Text("ConsiFL"));
    r.SetIntraCode(core::Trim(l.Text("IntraCode")).empty() ? "0" : l.Text("IntraCode"));
    return r;
}

prows::ServiceWriter ServiceRow(const Line& l, const std::string& custId) {
    prows::ServiceWriter r;
    r.SetMat_Usl(l.Text("Mat_Usl")).SetMrka1(l.Text("mrka1")).SetMrka2(l.Text("mrka2"));
    r.SetKol1Text(l.NumberText("Kol1")).SetKol2Text(l.NumberText("Kol2"));
    r.SetEdCenaText(l.NumberText("EdCena")).SetSumaText(l.NumberText("Suma"));
    r.SetDDSText(l.NumberText("DDS"));
    r.SetSmetkaPath(LineAccountPath(l, "Smetka", kLineLevels)).SetMSmetka(l.Text("MSmetka"));
    r.SetOrdinal(std::to_string(l.Ordinal())).SetIsService("True").SetRS(l.Text("RS"));
    r.SetCustId(custId);
    r.SetDanOsnovaText(l.Text("DanOsnova")).SetDDSPrcText(l.Text("DDSPrc"));
    r.SetDDSOsnovanie(l.Text("DDSOsnovanie")).SetDDSFull(l.Text("DDSFull"));
    return r;
}

prows::ConsignmentWriter ConsignmentRow(const Line& l, const ProformaRecordInput& in) {
    prows::ConsignmentWriter r;
    FillGoodsStart(r, l);
    FillGoodsMiddle(r, l);
    r.SetCStSm(l.Text("CStSm"));
    r.SetCKlSmPath(
        {l.Text("CKlSm"), {l.Text("D1"), l.Text("D2"), l.Text("D3"), l.Text("D4"), l.Text("D5")}});
    r.SetMSSm(l.Text("MSSm")).SetBranch(in.ConsignmentBranch).SetConsiVid(l.Text("ConsiVid"));
    r.SetOtDost(l.Text("OtDost")).SetProtocol(l.Text("Protocol"));
    return r;
}

// The excise scheme's account for these kinds is not set, so its path is the article alone.
prows::ExciseWriter ExciseRow(const Line& l) {
    prows::ExciseWriter r;
    FillGoodsStart(r, l);
    r.SetOrdinal(std::to_string(l.Ordinal()));
    r.SetSchemeAn1(l.Text("Mat_Usl"));
    r.SetAkcizText(l.NumberText("Akciz"));
    return r;
}

// The line's row as sent; any other kind: its row with no values.
std::string LineSud(int sign, const Line& l, const ProformaRecordInput& in,
                    const std::string& custId) {
    if (prows::GoodsRow::IsKind(sign))
        return SentSud(GoodsRow(sign, l, in));
    switch (sign) {
    case prows::kService:
        return SentSud(ServiceRow(l, custId));
    case prows::kText:
        return SentSud(
            prows::TextWriter().SetText(l.Text("Text")).SetOrdinal(std::to_string(l.Ordinal())));
    case prows::kConsignment:
        return SentSud(ConsignmentRow(l, in));
    case prows::kExcise:
        return SentSud(ExciseRow(l));
    default:
        return {};
    }
}

prows::ClosingWriter ClosingRow(const prows::HeaderRow& h, const ProformaRecordInput& in,
                                const std::string& lastText) {
    prows::ClosingWriter r;
    r.SetSchDate(h.SchDate()).SetCode999("999").SetDescription("Продажба - " + lastText);
    r.SetWidDoc(h.WidDoc()).SetENDoc(h.ENDoc()).SetDocDate(h.DocDate()).SetPeriod(in.Period);
    r.SetOne("1").SetSdel(h.Sdel()).SetCustId(h.CustId()).SetCustName(h.CustName());
    r.SetCustTownAddr(h.CustCity() + "," + h.CustAddr()).SetCustVatNo(h.CustVatNo());
    r.SetBaseText(core::DotFloatToStr(in.Sum)).SetVATText(core::DotFloatToStr(in.DDS));
    r.SetTotalText(core::DotFloatToStr(in.SumDDS));
    r.SetAccountPath(in.AccountPath).SetSumAkcizText(h.SumAkcizText());
    r.SetZero19("0").SetZero20("0").SetZero21("0").SetZero22("0").SetZero23("0").SetZero24("0");
    return r;
}

prows::CashWriter CashRow(const ProformaRecordInput& in) {
    const auto& cp = in.CashPath;
    const auto& sp = in.SalePath;
    prows::CashWriter r;
    r.SetCashSmetkaPath({cp[0], {cp[1], cp[2], cp[3], cp[4], cp[5]}});
    r.SetSmetkaPath({sp[0], {sp[1], sp[2], sp[3], sp[4], sp[5]}});
    r.SetZero7("0").SetZero14("0").SetAmountText(core::DotFloatToStr(in.SumDDS));
    return r;
}

} // namespace
} // namespace proforma_record_set

ProformaRecordResult BuildProformaRecords(const ProformaRecordInput& in, data::DataSet& lines,
                                          data::DataSet& records) {
    using namespace proforma_record_set;
    ProformaRecordResult result;
    try {
        prows::HeaderWriter header = in.Header;
        header.SetSumText(core::DotFloatToStr(in.Sum)).SetDDSText(core::DotFloatToStr(in.DDS));
        header.SetSumDDSText(core::DotFloatToStr(in.SumDDS));
        header.SetRoundingDiffText(core::DotFloatToStr(in.Sum + in.DDS - in.SumDDS));
        std::string firstText, lastText;
        lines.First();
        if (!lines.Eof())
            firstText = Line(lines, 1).Text("Text");
        header.SetFirstLineText(firstText);
        // The header as written: its values read back by name.
        const prows::HeaderRow h(prows::kHeader, 1, header.Values());

        std::int64_t no = 1;
        std::vector<std::pair<std::int64_t, std::string>> body; // kind, SUD
        for (lines.First(); !lines.Eof(); lines.Next()) {
            const Line l(lines, static_cast<int>(no + body.size()));
            const int sign = lines.FieldByName("Sign").AsInteger();
            body.emplace_back(sign, LineSud(sign, l, in, h.CustId()));
            lastText = l.Text("Text");
        }
        records.AppendRecord({no, header.TipRec(), SentSud(header)});
        for (const auto& [kind, sud] : body)
            records.AppendRecord({++no, kind, sud});
        const auto closing = ClosingRow(h, in, lastText);
        records.AppendRecord({++no, closing.TipRec(), SentSud(closing)});
        if (in.Cash && in.Kind != 610 && in.Kind != 628) {
            const auto cash = CashRow(in);
            records.AppendRecord({++no, cash.TipRec(), SentSud(cash)});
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
