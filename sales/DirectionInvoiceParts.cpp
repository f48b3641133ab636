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
#include "sales/posting/Invoice9721RowViews.h"
#include "sales/posting/TypedTotalsRowViews.h"

namespace sales::direction_parts {

namespace {

// Gives the invoice windows their shared steps, from checking the typed codes to filling the rows
// to be posted. The lookups read a direction, name a document kind and test it against the deal.
// ResolveDirectionPosting then settles the account path in the form, and FillHeader copies that
// path and the form's fields into the header row. FillVatLedger and FillServiceStart fill the
// other rows, the latter from the current line of a data set. The fill functions are templates
// over the row writers and serve two sets of them.
std::string Suffix() {
    return common::CurrentSession().LanguageSuffix;
}

} // namespace

// Blank codes and codes over 20 characters are refused without a lookup. out is changed only after
// the row is found, so a failed call leaves the previous direction in place.
bool ReadDirection(const std::string& code, Direction& out) {
    const std::string key = core::Trim(code);
    if (key.empty() || core::Length(key) > 20)
        return false;
    std::string row;
    if (!common::KartNoToName("FBDATA", "Napr_Prod", "Smetka,Vari,Text" + Suffix(), key, row, true))
        return false;
    // The token numbers follow the field list of the lookup: Smetka, Vari, Text. Changing that
    // list means changing them too.
    out.Account = core::Trim(common::LookupToken(row, 0));
    out.Variant = core::Trim(common::LookupToken(row, 1));
    out.Name = common::LookupToken(row, 2);
    return true;
}

// name is cleared first, so a kind that is not an integer does not leave an older name standing.
bool DocumentKindName(const std::string& kind, std::string& name) {
    const std::string k = core::Trim(kind);
    name.clear();
    if (!core::IsValidInteger(k))
        return false;
    return common::KartNoToName("FBDATA", "MD", "MD" + Suffix(), k, name, true);
}

// Both codes are tested as integers before StrToInt converts them. The answer is whether the
// lookup of the pair succeeds; the value read into res is not used.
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

// Works through the posting context shared by the program: the form's values go in, the scheme is
// resolved there, and the path is read back into the form. Whatever the context held in Acc and
// An1 to An5 is overwritten.
void ResolveDirectionPosting(documents::TFmCust_M& f, bool askFlag, bool keepFixedLevels) {
    auto& p = common::CurrentPostingContext();
    p.Acc = f.GSmetka;
    p.An1 = common::TrimmedText(f.edID);
    p.An2 = common::TrimmedText(f.ENDoc);
    p.An3 = common::TrimmedText(f.edValuta);
    p.An4.clear();
    p.An5.clear();
    // For a variant starting with "FIX_" the last three levels come from the form's stored GAn3 to
    // GAn5 instead of the currency and two blanks. They must be set before the call.
    if (keepFixedLevels && f.GVari.starts_with("FIX_")) {
        p.An3 = f.GAn3;
        p.An4 = f.GAn4;
        p.An5 = f.GAn5;
    }
    std::string res;
    // A direction without a variant has no scheme to resolve, so the posting method is asked for;
    // askFlag matters only on this path.
    if (f.GVari.empty())
        common::AskPostingMethod(askFlag, res);
    else
        common::ResolvePostingScheme(f.GVari, res);
    // The result is taken from the context, not from res. Later steps such as FillHeader read
    // these form fields.
    f.GSmetka = p.Acc;
    f.GAn1 = p.An1;
    f.GAn2 = p.An2;
    f.GAn3 = p.An3;
    f.GAn4 = p.An4;
    f.GAn5 = p.An5;
}

// A missing or null field gives an empty text, so line sets with different fields can share the
// callers. Numbers are formatted by DotFloatToStr, not by the field's own text.
std::string LineText(data::DataSet& lines, const char* field) {
    const data::Field* f = lines.FindField(field);
    if (!f || f->IsNull())
        return {};
    if (data::IsNumericFieldType(f->DataType()))
        return core::DotFloatToStr(f->AsFloat());
    return f->AsString();
}

// Unlike LineText, a missing or null field counts as 0 here, and a text field is parsed as an
// amount. Text that cannot be read as a number ends in an exception, so no unreadable amount
// reaches a row.
std::string LineNumber(data::DataSet& lines, const char* field) {
    const data::Field* f = lines.FindField(field);
    double v = 0;
    if (f && !f->IsNull())
        v = data::IsNumericFieldType(f->DataType()) ? f->AsFloat()
                                                    : core::ParseAmount(core::Trim(f->AsString()));
    // isfinite is needed besides the comparison: a NaN equals nothing, not even itself, and
    // infinity is refused as well.
    if (v == core::kNotANumber || !std::isfinite(v))
        throw std::runtime_error("Невалиден тип на данните!");
    return core::DotFloatToStr(v);
}

// Builds the account with its five levels from the named fields. The order of the names is the
// order of the levels, and an absent field leaves its level empty.
data::RowAccount LinePath(data::DataSet& lines, const char* account, const char* an1,
                          const char* an2, const char* an3, const char* an4, const char* an5) {
    return {LineText(lines, account),
            {LineText(lines, an1), LineText(lines, an2), LineText(lines, an3), LineText(lines, an4),
             LineText(lines, an5)}};
}

template <class Header>
void FillHeader(documents::TFmCust_M& f, const std::string& kind, Header& h) {
    h.SetSchDate(f.SchDate.Text()).SetSdel(f.Sdel.Text()).SetWidDoc(kind);
    h.SetENDoc(f.ENDoc.Text()).SetDocDate(f.MaskEditd.Text()).SetNachPl(f.NachPl.Text());
    h.SetValuta(f.edValuta.Text());
    // An unreadable rate does not stop the filling; the header gets the text "1" instead.
    const double rate = core::ParseAmount(common::TrimmedText(f.LVal));
    if (rate == core::kNotANumber || !std::isfinite(rate))
        h.SetRateText("1");
    else
        h.SetRate(rate);
    h.SetPriceList(f.edprice.Text());
    // The path is taken as it stands in the form, so ResolveDirectionPosting has to run before
    // this for the resolved account to reach the header.
    h.SetGSmetkaPath({f.GSmetka, {f.GAn1, f.GAn2, f.GAn3, f.GAn4, f.GAn5}});
    h.SetGVari(f.GVari);
    h.SetCustId(f.edID.Text()).SetCustName(f.edNm.Text()).SetCustCity(f.edCity.Text());
    h.SetCustAddr(f.edAddr.Text()).SetCustPhone(f.edPhon.Text()).SetCustBank(f.edBank.Text());
    h.SetCustBankCode(f.edBankS.Text()).SetCustMol(f.edMOL.Text());
    h.SetCustReceiver(f.edpolu.Text()).SetCustVatNo(f.edDanN.Text());
    h.SetCustBulstat(f.edBULStat.Text());
    h.SetDostBank(f.Dost_bank).SetDostBankAccount(f.Dost_bankA).SetDostMol(f.Dost_Mol);
    h.SetDueDate(f.SrokPL.Text()).SetPoluAddr(f.edpoluAddr.Text());
    h.SetPoluPass(f.edpoluPass.Text()).SetPoluEGN(f.edPoluEGN.Text());
}
// The template's body is in this source file, so each writer type used elsewhere needs its
// instantiation here; a further writer without one would fail at linking.
template void FillHeader(documents::TFmCust_M&, const std::string&,
                         typed_totals_rows::HeaderWriter&);
template void FillHeader(documents::TFmCust_M&, const std::string&,
                         invoice_9721_rows::HeaderWriter&);

// The three amounts arrive as finished text and are passed on unchanged, so the caller is
// responsible for their format and for their adding up.
template <class VatLedger>
void FillVatLedger(documents::TFmCust_M& f, const std::string& kind, const std::string& description,
                   const std::string& sum, const std::string& dds, const std::string& sumDds,
                   VatLedger& v) {
    v.SetSchDate(f.SchDate.Text()).SetDDSRejim("999").SetNameDDS("Продажба - " + description);
    v.SetWidDoc(kind).SetENDoc(f.ENDoc.Text()).SetDocDate(f.MaskEditd.Text());
    v.SetPeriod(std::to_string(f.Period)).SetOne("1").SetSdel(f.Sdel.Text());
    v.SetCustId(f.edID.Text()).SetCustName(f.edNm.Text());
    v.SetCustTownAddr(f.edCity.Text() + "," + f.edAddr.Text()).SetCustVatNo(f.edDanN.Text());
    v.SetBaseText(sum).SetVATText(dds).SetTotalText(sumDds).SetVatAccount("").SetSumAkcizText("");
    v.SetZero19("0").SetZero20("0").SetZero21("0").SetZero22("0").SetZero23("0").SetZero24("0");
}
template void FillVatLedger(documents::TFmCust_M&, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&,
                            typed_totals_rows::VatLedgerWriter&);
template void FillVatLedger(documents::TFmCust_M&, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&,
                            invoice_9721_rows::VatLedgerWriter&);

// Reads the row on which lines currently stands and does not move it. Descriptive fields go
// through LineText and may be empty, amounts through LineNumber. A bad amount throws midway and
// leaves r partly filled, so it must not be used after that.
template <class Service> void FillServiceStart(data::DataSet& lines, Service& r) {
    r.SetMat_Usl(LineText(lines, "Mat_Usl")).SetMrka1(LineText(lines, "mrka1"));
    r.SetMrka2(LineText(lines, "mrka2")).SetKol1Text(LineNumber(lines, "Kol1"));
    r.SetKol2Text(LineNumber(lines, "Kol2")).SetEdCenaText(LineNumber(lines, "EdCena"));
    r.SetSumaText(LineNumber(lines, "Suma")).SetDDSText(LineNumber(lines, "DDS"));
    r.SetSmetkaPath(LinePath(lines, "Smetka", "An1", "An2", "An3", "An4", "An5"));
    r.SetMSmetka(LineText(lines, "MSmetka"));
}
template void FillServiceStart(data::DataSet&, typed_totals_rows::ServiceWriter&);
template void FillServiceStart(data::DataSet&, invoice_9721_rows::ServiceWriter&);

} // namespace sales::direction_parts
