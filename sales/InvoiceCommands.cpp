// The sales invoice's smaller commands: extraction of a posted invoice, deleting a line, leaving
// the window and the Intrastat data of the document.
#include <string>

#include "common/ClientSession.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceWindowCommands.h"
#include "sales/TNewOtsFAFakt.h"

namespace sales {

namespace {

constexpr int kInvoiceDocType = 789;

// A positive amount as the dialog's field shows it; empty for none.
std::string AmountText(double value) {
    return value > 0 ? core::FloatToStr(value) : std::string();
}

} // namespace

void TNewOtsFAFakt::IzvlBitBtnClick() {
    ExtractDocumentOfType(kInvoiceDocType);
}

void TNewOtsFAFakt::delBtnClick() {
    DeleteCurrentLine(*this, [this](const std::string& text) { ShowMessage789(text); });
}

void TNewOtsFAFakt::Button1Click() {
    Close();
}

bool TNewOtsFAFakt::ConfirmDrop() {
    return ConfirmInvoiceDrop();
}

void TNewOtsFAFakt::IntraBtnClick() {
    documents::IntrastatData d;
    d.CountryCaption = "Страна на пристигане";
    d.RegionCaption = "Регион на произход";
    d.SndCntr = SndCountry;
    d.VidSd = IntrSdelka;
    d.StatPrc = IntrStatPrc;
    d.UslDost = IntrUslDost;
    d.Region = IntrRegion;
    d.Transport = IntrTrans;
    d.NacTR = IntrNacTr;
    d.EdBrutto = AmountText(KolBrutto);
    d.EdBrPaleti = BrPaleti > 0 ? std::to_string(BrPaleti) : std::string();
    documents::EditIntrastatData(d);
    SndCountry = d.SndCntr;
    IntrSdelka = d.VidSd;
    IntrStatPrc = d.StatPrc;
    IntrUslDost = d.UslDost;
    IntrRegion = d.Region;
    IntrTrans = d.Transport;
    IntrNacTr = d.NacTR;
    // A weight that does not read as a number counts as none.
    KolBrutto = core::ParseAmountDef(core::Trim(d.EdBrutto), 0);
    BrPaleti = core::TryStrToInt(core::Trim(d.EdBrPaleti)).value_or(0);
    auto& session = common::CurrentSession();
    session.IntrastatStatPrc = IntrStatPrc;
    session.IntrastatRegion = IntrRegion;
}

} // namespace sales
