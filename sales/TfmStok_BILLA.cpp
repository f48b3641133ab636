// The retail-chain goods receipt window.
#include "sales/TfmStok_BILLA.h"

#include <exception>
#include <initializer_list>
#include <string>

#include "common/DocumentNumbers.h"
#include "common/LineKindMenu.h"
#include "documents/StornoDocument.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceWindowCommands.h"
#include "sales/SecondInvoiceLineDialogs.h"

namespace sales {

namespace lines = second_invoice_lines;

// The base constructor runs first, so the handlers assigned here are the ones that stand on these
// controls. globalenter and ENDocExit override nothing in the base and are reached through these
// assignments. The header is hidden from the start, and FormShow brings it back only while the
// defaults are filled.
TfmStok_BILLA::TfmStok_BILLA(ui::Component* owner) : TFAFaktBilla(owner) {
    ENDoc.OnExit = [this](ui::Component&) { ENDocExit(); };
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &ENDoc, &edValuta, &Sdel, &NachPl, &edprice, &WidDoc, &Napr, &btnnew, &EdBtn, &delBtn})
        c->OnEnter = [this](ui::Component& s) { globalenter(&s); };
    ShowHeader(false);
}

// The receipt keeps the number, the accounting date, the customer, the lines and the totals.
void TfmStok_BILLA::ShowHeader(bool show) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &Label9,    &MaskEditd, &SpeedButton2,  &Label10,    &SrokPL,    &BtnSrok,
             &Label12,   &edValuta,  &ValutaL,       &Label14,    &LVal,      &Label16,
             &edprice,   &PriceL,    &Label11,       &Sdel,       &SdelL,     &Label15,
             &NachPl,    &NachPlL,   &WidDocCap,     &WidDoc,     &VidDL,     &NaprCap,
             &Napr,      &NaprL,     &PoProformaBtn, &IzvlBitBtn, &DogovorSB, &NDogovor,
             &RazlikaSB, &Label29,   &NoAutoSum,     &StojnEx,    &DDSEx,     &StojniDDSEx})
        c->SetVisible(show);
}

// The header defaults run their checks as on the invoice, and the checks move the focus among
// the header fields: the fields are shown while they are filled (before the window appears)
// and hidden again.
void TfmStok_BILLA::FormShow() {
    ShowHeader(true);
    TFAFaktBilla::FormShow();
    ShowHeader(false);
    // Hiding the header can take away the field that holds the focus, so edID gets it, provided
    // the window and the field are visible and it is not there already.
    if (Visible() && edID.Visible() && !edID.Focused())
        edID.SetFocus();
}

// Calls TFAFakt directly, so the FormCreate step of TFAFaktBilla is passed over. The receipt's own
// values are set after the call and therefore stand over those of the base, the document type 3039
// among them.
void TfmStok_BILLA::FormCreate() {
    TFAFakt::FormCreate();
    Sum = DDS = SumDDS = core::Currency();
    RazlikaFlag = false;
    SetBounds(3, 10, 799, Height());
    NEkrDoc = kDocType;
    fl501 = false;
}

void TfmStok_BILLA::FormClose(ui::CloseAction& action) {
    // The timer stops before the form is given up to be freed, so it does not tick into a closing
    // window.
    Timer1.SetEnabled(false);
    action = ui::CloseAction::Free;
}

// The receipt checks no entry order.
void TfmStok_BILLA::globalenter(ui::Component* /*Sender*/) {
    StopFL = false;
}

// Checks the number for duplicates when the field is left. An empty number passes unchecked, a
// taken one is cleared, and one whose check failed stays in the field; in the last two cases the
// focus returns to ENDoc.
void TfmStok_BILLA::ENDocExit() {
    if (inNumberExit_)
        return;
    // The message boxes and SetFocus below can move the focus and raise this event again while it
    // is still being handled; the nested call then returns at once.
    inNumberExit_ = true;
    // Lowers the flag on every way out, the early returns and exceptions included; left raised, it
    // would switch the check off for the rest of the window's life.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{inNumberExit_};
    const std::string number = core::Trim(ENDoc.Text());
    if (number.empty())
        return;
    bool taken = false;
    try {
        taken = common::DocNumberExists("F_StokBilla", number, "DBSys");
    } catch (const std::exception& e) {
        // An unanswered check does not pass the number.
        ui::ShowMessageDialog(e.what(), ui::mtWarning, "PELVA '98", {ui::mbOK});
        ENDoc.SetFocus();
        return;
    }
    if (!taken)
        return;
    ui::ShowMessageDialog("Съществува документ с номер " + number, ui::mtWarning, "PELVA '98",
                          {ui::mbOK});
    ENDoc.Clear();
    ENDoc.SetFocus();
}

void TfmStok_BILLA::btnnewClick() {
    if (!TempCDS)
        return;
    // The menu comes back after each line, so several lines can be entered in one go until the
    // user leaves it.
    for (;;) {
        const int kind = common::ChooseLineKind(true, true, true, false, false, false, true,
                                                "Продажба...", false, "", this);
        switch (kind) {
        case common::lkMaterials:
        case common::lkGoods:
        case common::lkProducts:
            AddBillaGoodsLines(kind, kDocType, true);
            break;
        case common::lkFreeText:
            lines::FreeTextLine(*this, true);
            break;
        default:
            // "Изход", or a kind this menu does not offer.
            return;
        }
    }
}

void TfmStok_BILLA::EdBtnClick() {
    if (LineCount() == 0)
        return;
    // Wath of the current line picks the editor: 200, 205 and 210 are goods lines, 400 is free
    // text, and other kinds are left alone. The totals are recalculated here only when a goods
    // edit reports success.
    switch (const int wath = TempCDS->FieldByName("Wath").AsInteger()) {
    case 200:
    case 205:
    case 210:
        if (EditBillaGoodsLine(wath, kDocType))
            CalcSum(false);
        break;
    case 400:
        lines::FreeTextLine(*this, false);
        break;
    default:
        break;
    }
}

void TfmStok_BILLA::btnStornoClick() {
    documents::StornoDocument(kDocType, false, 0, 0, 0, 0, core::DateTime());
}

void RegisterGoodsReceiptWindow() {
    RegisterWindowForm<TfmStok_BILLA>("TfmStok_BILLA");
}

} // namespace sales
