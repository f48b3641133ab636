// The lines, the discount group and the other buttons of the proforma, offer and order window.
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/Hooks.h"
#include "common/KartLookup.h"
#include "common/LineKindMenu.h"
#include "common/ServerAccess.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "common/TFmInfoFirma.h"
#include "documents/ExtractedDocuments.h"
#include "documents/StornoDocument.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFOtsStokiProto.h"
#include "documents/TFmStoki_DA.h"
#include "documents/TFmUslug.h"
#include "documents/TFmtext.h"
#include "documents/TPorFrm.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "sales/InvoiceDirection.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceLineEntry.h"
#include "sales/InvoiceWindowCommands.h"
#include "sales/ProformaHooks.h"
#include "sales/ProformaRules.h"
#include "sales/TProforma.h"

namespace sales {

namespace {

// The discount of "Отстъпки по клиенти и групи стоки": on, but not 0.
constexpr double kPfGroupsDiscount = -1e-9;

void PfWarn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

} // namespace

// The EU side counts when either intrastatfl or the EU label says so, because a setting can hold
// intrastatfl off for an EU country. The result depends on the window's current state, so callers
// ask for it again for each new choice.
std::string TProforma::NewLineVatColumn() const {
    return NewLineVatBasis(Sdel.Text(), common::IsFirmVatRegistered(),
                           intrastatfl || EULB.Visible());
}

// ---- Lines -------------------------------------------------------------------------------

void TProforma::AddGoodsLines(int kind, const std::string& vatColumn) {
    // These three carry the last line's choices into the next one. Until a line exists, the
    // request goes out with no warehouse, a percent of -1 and the caller's VAT basis.
    std::string warehouse, column = vatColumn;
    double percent = -1;
    for (;;) {
        // The request is built anew on each round, so it holds the window's current values. The
        // loop ends when the goods dialog returns false.
        documents::GoodsLineRequest r = ContractGoodsLine(*this, kind, Tag(), intrastatfl);
        r.Rate = TypedRate(*this);
        r.DefaultVatColumn = column;
        r.DefaultVatPercent = percent;
        r.Warehouse = warehouse;
        if (!documents::CallEditInvoiceGoodsLine(r))
            return;
        // The dialog leaves the line just entered as the current row. After a line from warehouse
        // 3 at 20%, the next one opens with 3 and 20. The count test keeps the fields from being
        // read on an empty table.
        if (LineCount() > 0) {
            warehouse = TempCDS->FieldByName("Skld").AsString();
            percent = TempCDS->FieldByName("DDSPrc").AsFloat();
            column = TempCDS->FieldByName("DDSOsnovanie").AsString();
        }
    }
}

void TProforma::AddConsignmentGoods() {
    AddGoodsByProtocol(*this, Tag(), ConsigneeAnalyticOf(common::TrimmedText(edID)));
}

void TProforma::AddConsignmentProtocolLines() {
    // The protocol table is filled once per window. Prot_Fl is set only after both the filling and
    // the working table have succeeded, so a failed attempt is repeated on the next call.
    if (!Prot_Fl) {
        const auto& fill = common::RequireHook(GetProformaHooks().FillConsignmentProtocolTable,
                                               "справката за протоколи на консигнация");
        // The year and month come from the accounting date, or from today when it is blank.
        const auto parts = core::DecodeDate(DateOrToday(SchDate));
        fill(common::TrimmedText(edID), parts.year, parts.month, "", "", false);
        // An empty working copy of what this document takes from the protocols.
        std::unique_ptr<data::Table> taken;
        common::CreateTempTable(taken, "TempProt_Del", "ForValProt", false);
        if (!taken)
            return;
        // The pointer serves only to create the table and check that it worked. It is closed here
        // and released at the end of the block, before the lines are added.
        taken->Close();
        Prot_Fl = true;
    }
    AddConsignedGoodsLines(*this, Tag());
}

void TProforma::AddServiceLines(const std::string& vatColumn) {
    std::string column = vatColumn;
    for (;;) {
        // Works like the goods loop, but only the VAT basis passes from one line to the next.
        documents::ServiceLineRequest r = ContractServiceLine(*this, 23);
        r.DefaultVatColumn = column;
        if (!documents::EditServiceLine(r))
            return;
        if (LineCount() > 0)
            column = TempCDS->FieldByName("DDSOsnovanie").AsString();
    }
}

void TProforma::btnnewClick() {
    // The base class runs first. The document number then goes into the session's posting data
    // before a line dialog can open.
    TFmCust_M::btnnewClick();
    common::CurrentSession().Posting.NewDocValue = common::TrimmedText(ENDoc);
    if (!TempCDS)
        return;
    // The menu comes back after each kind of line until the user chooses lines by protocol, or
    // something with no case below.
    for (bool end = false; !end;) {
        common::ResetSessionClock();
        core::SetDotFormatSettings();
        const int kind = common::ChooseLineKind(true, true, true, true, true, true, true,
                                                "Продажба ...", true, "", this);
        // Worked out after each menu choice, since Sdel or the EU label may have changed since the
        // last round.
        const std::string vatColumn = NewLineVatColumn();
        switch (kind) {
        case common::lkMaterials:
        case common::lkGoods:
        case common::lkProducts:
            AddGoodsLines(kind, vatColumn);
            break;
        case common::lkFixedAssets: {
            documents::FixedAssetLineRequest r = FixedAssetLine(*this, Tag());
            r.VatColumn = vatColumn;
            documents::EditFixedAssetLine(r);
            break;
        }
        case common::lkByProtocol:
            AddConsignmentGoods();
            // Lines by protocol end the loop after one call; the other kinds return to the menu.
            end = true;
            break;
        case common::lkConsignment:
            AddConsignmentProtocolLines();
            break;
        case common::lkServices:
            AddServiceLines(vatColumn);
            break;
        case common::lkFreeText:
            // The true asks for a new line; EdBtnClick passes false to the same dialog to change
            // the current one. A blank MaskEditd is replaced by today's date.
            documents::EditFreeTextLine(24, *TempCDS, true, DateOrToday(MaskEditd), this);
            break;
        default:
            end = true;
            break;
        }
    }
}

void TProforma::EdBtnClick() {
    if (LineCount() == 0)
        return;
    // The Wath code stored in the line chooses the dialog, so a line opens in the one for its
    // kind. For goods the code itself is passed on as the kind.
    const int wath = TempCDS->FieldByName("Wath").AsInteger();
    switch (wath) {
    case 200:
    case 205:
    case 210: {
        documents::GoodsLineRequest r = ContractGoodsLine(*this, wath, Tag(), intrastatfl);
        r.Rate = TypedRate(*this);
        r.DefaultVatColumn = NewLineVatColumn();
        // Append set to false makes the dialog change the current line. The same setting in the
        // cases below has the same purpose; without it an edit would add a second line.
        r.Append = false;
        documents::CallEditInvoiceGoodsLine(r);
        break;
    }
    case 215: {
        documents::FixedAssetLineRequest r = FixedAssetLine(*this, Tag());
        r.Append = false;
        documents::EditFixedAssetLine(r);
        break;
    }
    case 300: {
        documents::ServiceLineRequest r = ContractServiceLine(*this, 23);
        r.Append = false;
        documents::EditServiceLine(r);
        break;
    }
    case 400:
        documents::EditFreeTextLine(24, *TempCDS, false, DateOrToday(MaskEditd), this);
        break;
    case 900: {
        documents::ConsignmentLineRequest r = ConsignmentLine(*this, Tag(), 900, 22);
        r.Append = false;
        // The warehouse is derived from the customer number in edID, as in AddConsignmentGoods, so
        // the customer must still be filled in.
        r.Warehouse = ConsigneeAnalyticOf(common::TrimmedText(edID));
        documents::EditConsignmentProtocolLine(r);
        break;
    }
    // A line with another code has no dialog here and leaves without recalculating the sums.
    default:
        return;
    }
    // The argument is true only when YOSKFlag is set and no discount scheme is on. The discount
    // buttons below maintain DiscountFlg. The sums are recalculated even when the dialog was
    // cancelled.
    CalcSum(YOSKFlag && !DiscountFlg);
}

void TProforma::delBtnClick() {
    TFmCust_M::delBtnClick();
}

void TProforma::TempCDSAfterPost() {
    TFmCust_M::TempCDSAfterPost();
}

void TProforma::Button1Click() {
    TFmCust_M::Button1Click();
}

// ---- Other buttons -----------------------------------------------------------------------

void TProforma::btnStornoClick() {
    // The window's Tag is the document type, so the same button serves proformas, offers and
    // orders.
    ReverseDocumentOfType(Tag());
}

void TProforma::IzvlBitBtnClick() {
    documents::ShowExtractDocument(Tag(), 0, 0, "", "", "");
}

void TProforma::zaDostClick() {
    // When no supplier details are taken, all three values are emptied together. That also drops a
    // bank that TakeProformaCustomerTerms took from the customer's card.
    if (TakeSupplierBankDetails(*this))
        return;
    Dost_bank.clear();
    Dost_bankA.clear();
    Dost_Mol.clear();
}

void TProforma::PBtnClick() {
    auto dialog = ui::MakeForm<documents::TPorFrm>();
    // Zaiavka means that the order data were confirmed once already, so the dialog opens with
    // them. Cancelling leaves both the flag and the stored data as they were.
    if (Zaiavka) {
        dialog->PorEd.SetText(POr);
        dialog->PorDt.SetText(PorData);
        dialog->SRNom.SetText(SrNm);
    }
    if (dialog->ShowModal() != ui::mrOk)
        return;
    Zaiavka = true;
    POr = dialog->PorEd.Text();
    PorData = dialog->PorDt.Text();
    SrNm = dialog->SRNom.Text();
}

void TProforma::IntraBtnClick() {
    const auto& edit =
        common::RequireHook(GetProformaHooks().EditIntrastat, "прозорецът \"Данни за интрастат\"");
    // The editor works on a copy of the seven members, given in the order of the struct's fields.
    // All of them are copied back below, so a new field has to be added in both places.
    IntrastatValues values{SndCountry, IntrSdelka, IntrStatPrc, IntrUslDost,
                           IntrRegion, IntrTrans,  IntrNacTr};
    edit(values, "Страна на пристигане", "Регион на произход");
    SndCountry = values.SndCountry;
    IntrSdelka = values.IntrSdelka;
    IntrStatPrc = values.IntrStatPrc;
    IntrUslDost = values.IntrUslDost;
    IntrRegion = values.IntrRegion;
    IntrTrans = values.IntrTrans;
    IntrNacTr = values.IntrNacTr;
    // The delivery terms are also shown in the window when that field is visible, so the edited
    // value is put there and its exit is run.
    if (DeliveryConditions.Visible()) {
        DeliveryConditions.SetText(IntrUslDost);
        DeliveryConditionsExit();
    }
}

void TProforma::ImportBtnClick() {
    // Both imports need a customer and a date that can be read: an empty date and "abc" are
    // refused with the same message.
    if (common::TrimmedText(edID).empty() || core::Trim(SchDate.Text()).empty() ||
        !core::TryStrToDate(core::Trim(SchDate.Text()))) {
        PfWarn("Попълнете необходимите атрибути на документа!");
        return;
    }
    if (!TempCDS)
        return;
    const std::string currency = common::CurrentSession().Nastr_4_802_700_5;
    const std::string date = core::Trim(SchDate.Text());
    // The XLS import needs setting 100 on and the value of setting 99 to be exactly "3". It uses
    // the price list as it stands in the window and does not run edIDExit.
    if (common::ReadBoolSetting(4, 702, 755, 100) &&
        core::Trim(common::GetNastr(4, 702, 755, 99)) == "3") {
        common::RequireHook(GetProformaHooks().ImportProformaRowsFromXls,
                            "ImportProformaRowsFromXls")(common::TrimmedText(edprice), currency,
                                                         Fl_DDS, date, *TempCDS, Tag());
        return;
    }
    // Runs before the arguments are built, because it loads the customer's terms and may put the
    // card's price list into edprice, which the import receives.
    edIDExit();
    common::RequireHook(GetProformaHooks().ImportDocumentRowsFromFile,
                        "ImportDocumentRowsFromFile")(common::TrimmedText(edID),
                                                      common::TrimmedText(edprice), currency, date,
                                                      Fl_DDS, *TempCDS, Tag(), this);
}

void TProforma::TempPrnClick() {
    if (LineCount() == 0) {
        PfWarn("Няма  данни");
        return;
    }
    const auto& print =
        common::RequireHook(GetProformaHooks().PrintOrderLines, "печатът на заявката");
    auto rows = QuickPrintTable(*TempCDS, common::ReadBoolSetting(1, 703, 789, 800));
    print(*rows, kQuickPrintTitle);
}

// ---- Discounts ---------------------------------------------------------------------------

void TProforma::EnableDiscountGroups(bool on) {
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&GrLabel, &GrEdit, &PrevB, &NextB, &GrText})
        c->SetEnabled(on);
}

void TProforma::OtsZaDocumentClick() {
    // Clearing the button changes nothing here; the scheme chosen next sets the shared discount
    // state.
    if (!OtsZaDocument.Checked())
        return;
    // The groups are read before Discount is taken from the group shown in GrEdit.
    groups_.Read();
    DiscountFlg = true;
    EnableDiscountGroups(true);
    Discount = DiscountGroups::Value(GrEdit.Text());
}

void TProforma::OtsPoPosClick() {
    if (!OtsPoPos.Checked())
        return;
    DiscountFlg = true;
    EnableDiscountGroups(false);
    // A Discount of 0 with DiscountFlg on leaves the percent to the single lines. That differs
    // from no scheme at all, where PoStokiClick sets DiscountFlg to false as well.
    Discount = 0;
}

void TProforma::OtsPoKlientClick(ui::Component&) {
    if (!OtsPoKlient.Checked())
        return;
    DiscountFlg = true;
    StokDiscount = false;
    EnableDiscountGroups(false);
    std::string percent;
    // The percent is read from the customer's card by the number in edID, so edIDExit fills that
    // field before it checks the button.
    if (!common::KartNoToName("FBDATA", "Klienty", "ProcentTO", common::TrimmedText(edID), percent,
                              false)) {
        ui::ShowPlainMessage("Няма  данни за този клиент!!!");
        OtsPoKlient.SetChecked(false);
        return;
    }
    const double value = core::ParseAmountDef(core::Trim(percent), 0);
    if (value > 0) {
        // Discounts are kept as negative percents: 5 on the card gives a Discount of -5, while
        // KlOts shows 5.
        Discount = -value;
        KlOts.SetText(core::Trim(percent));
    } else if (!SilentMode) {
        // Without a percent on the card the user is sent to KlOts to type one, and KlOtsExit turns
        // it into the Discount. Silent mode skips both the message and the focus.
        ui::ShowPlainMessage("Не е зададена отстъпка за този клиент");
        if (KlOts.Visible() && KlOts.CanFocus())
            KlOts.SetFocus();
    }
}

void TProforma::PoStokiClick() {
    if (PoStoki.Checked()) {
        DiscountFlg = true;
        StokDiscount = true;
        // The tiny value is not 0, so a test for a discount sees one, yet on 1000 it comes to
        // 0.00000001 as a percent and vanishes in rounding. StokDiscount tells this scheme from
        // the others.
        Discount = kPfGroupsDiscount;
    } else {
        // Unlike the other discount buttons, clearing this one switches the whole discount off.
        DiscountFlg = false;
        StokDiscount = false;
        Discount = 0;
    }
}

void TProforma::OtsZaDocumentDblClick(ui::Component& Sender) {
    ToggleDiscountScheme(*this, Sender, KlOts);
}

void TProforma::KlOtsExit() {
    const auto typed = core::TryStrToFloat(common::TrimmedText(KlOts));
    // The typed percent counts only while the customer discount is chosen. Text that is no number,
    // infinity, 0 and negative values leave Discount as it was; 7.5 gives -7.5.
    if (!OtsPoKlient.Checked() || !typed || !std::isfinite(*typed) || *typed <= 0)
        return;
    DiscountFlg = true;
    EnableDiscountGroups(false);
    Discount = -*typed;
}

void TProforma::PrevBClick() {
    // Moving to another group also returns its discount. The two buttons are enabled only by the
    // document discount, so the scheme is not tested here.
    Discount = groups_.Prev();
}

void TProforma::NextBClick() {
    Discount = groups_.Next();
}

void TProforma::GrEditKeyUp(int& key, ui::ShiftState shift) {
    const std::string chosen = groups_.KeyUp(key, shift);
    // KeyUp gives an empty text when no group was chosen. The scheme is tested because Discount
    // belongs to all schemes and a key here must not overwrite another one's value.
    if (!chosen.empty() && DiscountFlg && OtsZaDocument.Checked())
        Discount = DiscountGroups::Value(chosen);
}

} // namespace sales
