// What the invoice windows with a document kind and a direction share.
#include "sales/DirectionInvoiceParts.h"

#include <cmath>
#include <stdexcept>

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/KartLookup.h"
#include "common/PostingContext.h"
#include "common/PostingSchemes.h"
#include "common/Tokens.h"
#include "documents/TFmCust_M.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "sales/posting/TypedTotalsRows.h"

namespace sales::direction_parts {

namespace {

namespace H = typed_totals_rows::Header;
namespace V = typed_totals_rows::VatLedger;

std::string Suffix() {
    return common::CurrentSession().LanguageSuffix;
}

} // namespace

bool ReadDirection(const std::string& code, Direction& out) {
    const std::string key = core::Trim(code);
    if (key.empty() || core::Length(key) > 20)
        return false;
    std::string row;
    if (!common::KartNoToName("FBDATA", "Napr_Prod", "Smetka,Vari,Text" + Suffix(), key, row, true))
        return false;
    out.Account = core::Trim(common::LookupToken(row, 0));
    out.Variant = core::Trim(common::LookupToken(row, 1));
    out.Name = common::LookupToken(row, 2);
    return true;
}

bool DocumentKindName(const std::string& kind, std::string& name) {
    const std::string k = core::Trim(kind);
    name.clear();
    if (!core::IsValidInteger(k))
        return false;
    return common::KartNoToName("FBDATA", "MD", "MD" + Suffix(), k, name, true);
}

bool KindFitsDeal(const std::string& deal, const std::string& kind) {
    const std::string d = core::Trim(deal), k = core::Trim(kind);
    if (!core::IsValidInteger(d) || !core::IsValidInteger(k))
        return false;
    std::string res;
    return common::KartArrayNoToName(
        "FBDATA", "Sdelki_Fakt", "DDS",
        {common::KeyValue::Int(core::StrToInt(d)), common::KeyValue::Int(core::StrToInt(k))}, res,
        0);
}

void ResolveDirectionPosting(documents::TFmCust_M& f) {
    auto& p = common::CurrentPostingContext();
    p.Acc = f.GSmetka;
    p.An1 = common::TrimmedText(f.edID);
    p.An2 = common::TrimmedText(f.ENDoc);
    p.An3 = common::TrimmedText(f.edValuta);
    p.An4.clear();
    p.An5.clear();
    std::string res;
    if (f.GVari.empty())
        common::AskPostingMethod(false, res);
    else
        common::ResolvePostingScheme(f.GVari, res);
    f.GSmetka = p.Acc;
    f.GAn1 = p.An1;
    f.GAn2 = p.An2;
    f.GAn3 = p.An3;
    f.GAn4 = p.An4;
    f.GAn5 = p.An5;
}

std::string LineText(data::DataSet& lines, const char* field) {
    const data::Field* f = lines.FindField(field);
    if (!f || f->IsNull())
        return {};
    if (data::IsNumericFieldType(f->DataType()))
        return core::DotFloatToStr(f->AsFloat());
    return f->AsString();
}

std::string LineNumber(data::DataSet& lines, const char* field) {
    const data::Field* f = lines.FindField(field);
    double v = 0;
    if (f && !f->IsNull())
        v = data::IsNumericFieldType(f->DataType()) ? f->AsFloat()
                                                    : core::ParseAmount(core::Trim(f->AsString()));
    if (v == core::kNotANumber || !std::isfinite(v))
        throw std::runtime_error("Невалиден тип на данните!");
    return core::DotFloatToStr(v);
}

void FillHeader(documents::TFmCust_M& f, const std::string& kind, invoice_rows::InvoiceRow& h) {
    h.Set(H::SchDate, f.SchDate.Text());
    h.Set(H::Sdel, f.Sdel.Text());
    h.Set(H::WidDoc, kind);
    h.Set(H::ENDoc, f.ENDoc.Text());
    h.Set(H::DocDate, f.MaskEditd.Text());
    h.Set(H::NachPl, f.NachPl.Text());
    h.Set(H::Valuta, f.edValuta.Text());
    const double rate = core::ParseAmount(common::TrimmedText(f.LVal));
    h.Set(H::Rate,
          rate == core::kNotANumber || !std::isfinite(rate) ? "1" : core::DotFloatToStr(rate));
    h.Set(H::PriceList, f.edprice.Text());
    h.Set(H::GSmetka, f.GSmetka);
    const std::string* levels[] = {&f.GAn1, &f.GAn2, &f.GAn3, &f.GAn4, &f.GAn5};
    for (std::size_t i = 0; i < 5; ++i)
        h.Set(H::GAn1 + i, *levels[i]);
    h.Set(H::GVari, f.GVari);
    const ui::Edit* customer[] = {&f.edID,   &f.edNm,   &f.edCity,   &f.edAddr,
                                  &f.edPhon, &f.edBank, &f.edBankS,  &f.edMOL,
                                  &f.edpolu, &f.edDanN, &f.edBULStat};
    for (std::size_t i = 0; i < std::size(customer); ++i)
        h.Set(H::CustId + i, customer[i]->Text());
    h.Set(H::DostBank, f.Dost_bank);
    h.Set(H::DostBankAccount, f.Dost_bankA);
    h.Set(H::DostMol, f.Dost_Mol);
    h.Set(H::DueDate, f.SrokPL.Text());
    h.Set(H::PoluAddr, f.edpoluAddr.Text());
    h.Set(H::PoluPass, f.edpoluPass.Text());
    h.Set(H::PoluEGN, f.edPoluEGN.Text());
}

void FillVatLedger(documents::TFmCust_M& f, const std::string& kind, const std::string& description,
                   const std::string& sum, const std::string& dds, const std::string& sumDds,
                   invoice_rows::InvoiceRow& v) {
    v.Set(V::SchDate, f.SchDate.Text());
    v.Set(V::DDSRejim, "999");
    v.Set(V::NameDDS, "Продажба - " + description);
    v.Set(V::WidDoc, kind);
    v.Set(V::ENDoc, f.ENDoc.Text());
    v.Set(V::DocDate, f.MaskEditd.Text());
    v.Set(V::Period, std::to_string(f.Period));
    v.Set(V::One, "1");
    v.Set(V::Sdel, f.Sdel.Text());
    v.Set(V::CustId, f.edID.Text());
    v.Set(V::CustName, f.edNm.Text());
    v.Set(V::CustTownAddr, f.edCity.Text() + "," + f.edAddr.Text());
    v.Set(V::CustVatNo, f.edDanN.Text());
    v.Set(V::Base, sum);
    v.Set(V::VAT, dds);
    v.Set(V::Total, sumDds);
    v.Set(V::VatAccount, "");
    v.Set(V::SumAkciz, "");
    for (std::size_t i = V::Zero19; i <= V::Zero24; ++i)
        v.Set(i, "0");
}

} // namespace sales::direction_parts
