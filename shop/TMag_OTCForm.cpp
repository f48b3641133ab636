// The shop's sales report: its header, its rows or its total, the customer of an invoice, the
// spread of the cash and the save.
#include "shop/TMag_OTCForm.h"

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/VatPeriods.h"
#include "documents/DocumentProcedures.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "sales/posting/InvoiceNumbers.h"
#include "shop/DeliveryRowAmounts.h"
#include "shop/ShopGridRows.h"
#include "shop/ShopMaterialLookups.h"
#include "shop/ShopWindowParts.h"
#include "shop/TMag_PremRed.h"
#include "shop/posting/ShopAnalytics.h"
#include "shop/posting/ShopSalesReportPosting.h"
#include "shop/posting/ShopSalesReportRowViews.h"

namespace shop {

namespace {

namespace sr = sales_report_rows;

// Amounts enter the records as text, and the writers below get them through this one conversion,
// so the head, the lines, the totals and the VAT row share one number format.
std::string SalePlain(double v) {
    return core::DotFloatToStr(v);
}

// The decimals come from the session's amount mask, so the difference check, the spread and the
// head's totals round to the same places as the displayed amounts.
int AmountDecimals() {
    return MaskDecimals(common::CurrentSession().AmountMask);
}

// Reads the record the table stands on, so the caller must position it first. The shop levels are
// read separately into ShopAn, because ReadGridRow is followed by a reader of its own for them;
// both calls are needed for a complete row.
TransferRowValues SaleRowOf(data::MemTable& t) {
    TransferRowValues r;
    ReadGridRow(t, r);
    r.ShopAn = ReadShopLevels(t);
    return r;
}

} // namespace

TMag_OTCForm::TMag_OTCForm(ui::Component* owner)
    : ShopCashTotalForm(owner, "Mag_OTCForm", kSalesReportNed, kSalesReportRegister) {
    SetCaption("Oтчет ");
    closesAfterReversal_ = false;
    BuildControls();
    BindEvents();
}

void TMag_OTCForm::BuildControls() {
    PlaceParty(GroupBox1, "", {&Label5, "Магазин", &Edit8, &Label17},
               {&Label6, "МОЛ", &Edit10, &Label18});
    GroupBox2.SetCaption("Получил отчета");
    Label7.SetVisible(false);
    // The receiving side has no shop of its own in a report, only the MOL in Edit1, so it is laid
    // out by hand instead of through PlaceParty.
    ui::RowLayout mol(GroupBox2, 20);
    mol.Place(Label8, "МОЛ", {{&Edit1, 8}, {&Label16, 30}}, 0);
    mol.SizeToFit(GroupBox2);
    PrnFakt.SetCaption("Документ ФАКТУРА");
    GroupBox3.SetCaption(" Данни за клиента ");
    ui::RowLayout customer(GroupBox3, 20);
    customer.Place(Label26, "№", {{&EDId, 8}, {&CuCap, 40}}, 0);
    customer.Place(Label28, "БУЛСТАТ", {{&Bulstat, 14}}, 1);
    customer.Place(Label29, "Дан.ном:", {{&DanNom, 14}}, 1, 1);
    customer.SizeToFit(GroupBox3);
    // Hidden until PrnFakt is ticked; the size is fitted before hiding, so ticking the box needs
    // no new layout.
    GroupBox3.SetVisible(false);
    // These three are filled by code: the customer's numbers by EDIdExit and the sum by EditRow.
    // They are locked so that typing cannot make them differ from their source.
    for (ui::Edit* e : {&Bulstat, &DanNom, &OBSuma})
        e->SetReadOnly(true);

    ui::RowLayout rows(*this);
    // The row index is handed from one placing call to the next, each returning the first free
    // row. A new block must be placed at its position in this chain and must pass the index on, or
    // the later blocks will overlap it.
    int row = PlaceHeader(rows);
    row = PlaceParties(rows, row, GroupBox1, GroupBox2);
    row = PlaceTotal(rows, row);
    rows.Place(Label21, "Сума", {{&OBSuma, 14}, {&PrnFakt, 0}}, row++);
    // The customer of an invoice beside the panel of a report kept by MOL only.
    row = PlacePanel(rows, row, &GroupBox3);
    PlaceRowsAndButtons(rows, row);
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
}

void TMag_OTCForm::BindEvents() {
    BindTotalEvents();
    BitBtn5.OnClick = [this](ui::Component&) { BitBtn5Click(); };
    // A double click on a grid row and the button share one handler, so both open the current row
    // for correction and pass the same check of the shop.
    DBGrid1.OnDblClick = [this](ui::Component&) { BitBtn5Click(); };
    PrnFakt.OnClick = [this](ui::Component&) { PrnFaktClick(); };
    BindPickKeys(EDId, [this] { EDIdDblClick(); });
    EDId.OnExit = [this](ui::Component&) { EDIdExit(); };
    // TotalOnly is asked each time the window is shown, not in the constructor. With a single
    // total there are no rows to add up, so the sum of the rows and its label are hidden.
    OnShow = [this](ui::Component&) {
        ShowLayout();
        Label21.SetVisible(!TotalOnly());
        OBSuma.SetVisible(!TotalOnly());
    };
}

// Switches the document between report and invoice. The register and the text for a number already
// taken change together with the customer panel, so that the number is sought among the right
// documents and the message names the right kind. A number already typed in Edit2 is left as it
// is.
void TMag_OTCForm::PrnFaktClick() {
    GroupBox3.SetVisible(PrnFakt.Checked());
    // An invoice's number is one of the sales invoices'.
    register_ = PrnFakt.Checked() ? "F_Prod" : kSalesReportRegister;
    numberTaken_ =
        PrnFakt.Checked() ? "Съществуващ номер фактура за продажба!" : kSalesReportNumberTaken;
}

void TMag_OTCForm::EDIdDblClick() {
    std::string res;
    common::ShowCustomerHelp(EDId, "", res);
    // An empty result means nothing was picked, and the customer already shown stays.
    if (res.empty())
        return;
    EDId.SetText(res);
    // The text is set by code, so the lookup that normally runs on leaving the field is called
    // here directly.
    EDIdExit();
}

void TMag_OTCForm::EDIdExit() {
    const std::string code = core::Trim(EDId.Text());
    if (code.empty())
        return;
    std::string res;
    // A failed query and an empty answer are treated alike: the customer counts as unknown.
    if (!common::ServerSqlFields("SELECT text_text, bulstat, DanN, Addr, MolFakt FROM "
                                 "DBKart.Klienty WHERE Id = :id",
                                 {{"id", data::Value(code)}}, "text_text,bulstat,DanN,Addr,MolFakt",
                                 res) ||
        res.empty()) {
        // The name, the numbers, the address and the MOL are cleared together with the code, so
        // that an invoice cannot carry the details of the customer shown before.
        for (ui::Edit* e : {&EDId, &Bulstat, &DanNom})
            e->SetText("");
        CuCap.SetCaption("");
        fAddr_.clear();
        fMol_.clear();
        Refuse("Липсва в картотеката на контрагентите!", EDId);
        return;
    }
    // The fields come back in one string separated by zero characters, in the order of the
    // requested list. The resize guarantees five elements, so that an answer with fewer parts
    // gives empty texts instead of an index past the end.
    auto f = core::Split(res, '\0');
    f.resize(5);
    CuCap.SetCaption(f[0]);
    Bulstat.SetText(core::Trim(f[1]));
    DanNom.SetText(core::Trim(f[2]));
    // The address and the MOL have no control on the window; they wait in these members until
    // AppendRecords writes them into the head.
    fAddr_ = core::Trim(f[3]);
    fMol_ = core::Trim(f[4]);
}

void TMag_OTCForm::BitBtn5Click() {
    // The row editor takes its balances from the shop given in its context, so a row is not opened
    // for correction while the shop is empty.
    if (core::Trim(Edit8.Text()).empty()) {
        Refuse("Не е попълнено поле \"Магазин\" !", Edit8);
        return;
    }
    EditRow(true);
}

// Adds a row or corrects the current one through the same dialog. The shop, the MOL and the date
// are taken from the header at this moment; changing the header later does not recompute rows
// already entered here.
void TMag_OTCForm::EditRow(bool correction) {
    data::MemTable& t = Rows();
    // A correction needs a current record; on an empty grid the call does nothing.
    if (correction && t.IsEmpty())
        return;
    const auto accounts = ReadShopAccountsOfFirm();
    TransferRowContext context;
    context.Shop = core::Trim(Edit8.Text());
    context.Mol = core::Trim(Edit10.Text());
    // Without readable shop accounts the layout falls back to 1, and a missing accounting date
    // becomes a default DateTime, so the editor still opens.
    context.Layout = accounts ? accounts->MagSmetkaVID : 1;
    context.AccountingDate = AccountingDate().value_or(core::DateTime());
    // Sale makes the shared transfer editor resolve the material's own account for the row instead
    // of the levels of a receiving shop.
    context.Sale = true;
    auto dialog = ui::MakeForm<TMag_PremRed>(context);
    if (correction)
        dialog->Load(SaleRowOf(t));
    // The callback copies the dialog's row and its shop levels into the record, the counterpart of
    // SaleRowOf. When PostEditedRow returns false, the shown sum is left alone.
    if (!PostEditedRow(*dialog, correction, [&dialog](data::MemTable& row) {
            WriteGridRow(row, dialog->Row());
            WriteShopLevels(row, dialog->Row().ShopAn);
        }))
        return;
    // The sum is taken again from the whole table instead of adjusted by the difference, so
    // additions and corrections need no separate arithmetic.
    OBSuma.SetText(PlainNumber(RowsSum("Value"), AmountDecimals()));
}

// Walks the table from first to last and leaves it at the end. Code that needs a current record
// must position the table again after this call, and it must not be called inside a loop over the
// same rows. An empty table gives 0.
double TMag_OTCForm::RowsSum(const char* field) {
    double sum = 0;
    data::MemTable& t = Rows();
    for (t.First(); !t.Eof(); t.Next())
        sum += t.FieldByName(field).AsFloat();
    return sum;
}

bool TMag_OTCForm::CheckAccounts(const ShopAccounts& accounts) {
    // A report needs both of these accounts on top of whatever the transfer uses; with either one
    // empty the save is refused with a message.
    if (!accounts.ZadSmetka.empty() && !accounts.PrihodiSmetka.empty())
        return true;
    ui::ShowMessageDialog(kShopCashAccountsMissing, ui::mtWarning, kShopCaption, {ui::mbOK});
    return false;
}

// Succeeds at once for a plain report or when a number is already typed, so a second save attempt
// keeps the number drawn by the first. False means that no number could be drawn and the save must
// stop.
bool TMag_OTCForm::DrawInvoiceNumber() {
    if (!PrnFakt.Checked() || !core::Trim(Edit2.Text()).empty())
        return true;
    std::int64_t drawn = 0;
    const auto number = common::DrawDocumentNumber(
        sales::kInvoiceCounterTable, "F_Prod", common::GetNastr(1, 703, 789, 3019), 0,
        common::ReadBoolSetting(1, 703, 789, 927), "", core::Trim(MaskEdit1.Text()), &drawn);
    if (!number)
        return false;
    // The raw counter value is held, while the field receives the formatted number returned by the
    // draw.
    invoiceNumber_.Hold(sales::kInvoiceCounterTable, drawn);
    Edit2.SetText(*number);
    return true;
}

// The number is drawn as the last step on both paths, so that a save stopped by an empty field, a
// zero sum or the user's No takes nothing from the invoice counter.
bool TMag_OTCForm::CheckSaveFields() {
    // The customer is required only when the document is an invoice.
    const bool fieldsOk = PrnFakt.Checked()
                              ? CheckTotalFields({&Edit1, &Edit8, &Edit10, &Edit5, &EDId})
                              : CheckTotalFields({&Edit1, &Edit8, &Edit10, &Edit5});
    if (!fieldsOk)
        return false;
    if (TotalOnly())
        return DrawInvoiceNumber();
    // Rows sold for no cash cannot be spread.
    if (total_ <= 0)
        return Refuse("Сумата трябва да е по-голяма от 0!", Edit5);
    // Both sums are rounded before they are compared, because adding binary fractions leaves tiny
    // remainders: 0.1 + 0.2 is not exactly 0.3. With two decimals 100.00 against 99.98 asks the
    // user, who may go on, and the cash is then spread as typed.
    const int decimals = AmountDecimals();
    if (RoundTo(total_, decimals) != RoundTo(RowsSum("Value"), decimals) &&
        ui::ShowMessageDialog("Има разлика в сумите!\n\rЖелаете ли да продължите?",
                              ui::mtConfirmation, kShopCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return false;
    return DrawInvoiceNumber();
}

// Needs a positive total, which CheckSaveFields ensures for reports with rows. VAT and markup stay
// as entered, so the whole difference between sale value and cash falls on the net value. A row of
// 120 with VAT 20 and markup 30 that receives 114 of the cash gets a net of 114 - 20 - 30 = 64
// instead of 70.
void TMag_OTCForm::SpreadCash() {
    data::MemTable& t = Rows();
    documents::DistributeAmountByField(t, "Value", "Value2", total_, false);
    const int decimals = AmountDecimals();
    for (t.First(); !t.Eof(); t.Next()) {
        t.Edit();
        t.FieldByName("Sklad_st2")
            .SetAsFloat(RoundTo(t.FieldByName("Value2").AsFloat() - t.FieldByName("DDS").AsFloat() -
                                    t.FieldByName("Nadcenka").AsFloat(),
                                decimals));
        t.Post();
    }
}

// Builds the records in a fixed order: head, then lines or the single total, then the VAT row if
// there is one. The number is passed on by reference, so it runs without gaps. The cash must be
// spread first, because AppendLines reads Value2 and Sklad_st2 from the table.
void TMag_OTCForm::AppendRecords(data::MemTable& records, const ShopAccounts& accounts) {
    std::int64_t no = 1;
    const bool rows = !TotalOnly();
    if (rows)
        SpreadCash();
    const double vat = rows ? RowsSum("DDS") : panel_.VatSum;
    const int decimals = AmountDecimals();
    sr::HeadWriter h;
    SetHead(h);
    // Kept by MOL only, the base and the VAT are the panel's.
    const double base = rows ? RowsSum("Value") - vat : total_ - panel_.VatSum;
    h.SetPrnFakt(PrnFakt.Checked() ? "True" : "False")
        .SetCust(core::Trim(EDId.Text()))
        .SetCuName(CuCap.Caption())
        .SetBulstat(core::Trim(Bulstat.Text()))
        .SetDanNom(core::Trim(DanNom.Text()))
        .SetFAddr(fAddr_)
        .SetFMol(fMol_)
        .SetTotalBaseText(SalePlain(RoundTo(base, decimals)))
        .SetTotalDDSText(SalePlain(RoundTo(vat, decimals)));
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    if (rows)
        AppendLines(records, no, accounts);
    else
        AppendTotal(records, no, accounts);
    if (RowsCarryVat())
        AppendVatRow(records, no, vat);
}

// The value without VAT is the spread net plus the markup: 64 + 30 = 94, which equals the row's
// cash of 114 less its VAT of 20. Value2 and the net are read from the table because they come
// from the spread, not from the editor's row.
void TMag_OTCForm::AppendLines(data::MemTable& records, std::int64_t& no,
                               const ShopAccounts& accounts) {
    data::MemTable& t = Rows();
    for (t.First(); !t.Eof(); t.Next()) {
        const TransferRowValues r = SaleRowOf(t);
        const double value2 = t.FieldByName("Value2").AsFloat();
        const double net = t.FieldByName("Sklad_st2").AsFloat();
        data::RowAccount account;
        account.Sm = r.Smetka;
        account.An = r.An;
        sr::LineWriter l;
        l.SetMatNo(r.MatNo)
            .SetMatDesc(r.MatDesc)
            .SetMesure(r.Mesure)
            .SetAmountText(SalePlain(r.Amount))
            .SetValue2Text(SalePlain(value2))
            .SetNadcenkaText(SalePlain(r.Nadcenka))
            .SetDDSText(SalePlain(r.DDS))
            .SetSklad_st2Text(SalePlain(net))
            .SetSmetkaPath(account)
            .SetMagSmetka(accounts.MagSmetka)
            .SetNadcSmetka(accounts.NadcSmetka)
            .SetDDSSmetka(accounts.DDSSmetka)
            .SetPrihodiSmetka(accounts.PrihodiSmetka)
            .SetZadSmetka(accounts.ZadSmetka)
            .SetAN1_60(r.ShopAn[0])
            .SetAN2_60(r.ShopAn[1])
            .SetAN3_60(r.ShopAn[2])
            .SetAN4_60(r.ShopAn[3])
            .SetAN5_60(r.ShopAn[4])
            .SetSm4532(r.Sm4532)
            .SetValueNoDDSText(SalePlain(net + r.Nadcenka))
            .SetRegDDS(RegDds());
        records.AppendRecord({no++, l.TipRec(), l.Sud()});
    }
}

// The total is split with the panel's sums. For 600 with VAT 100 and markup 150 the base is 500
// and the net 350. The MOL goes in twice, as text and as a number, the latter being 0 when the
// code is not numeric.
void TMag_OTCForm::AppendTotal(data::MemTable& records, std::int64_t& no,
                               const ShopAccounts& accounts) {
    const std::string mol = core::Trim(Edit10.Text());
    sr::TotalWriter t;
    t.SetLabel10Text(SalePlain(panel_.ShopTotal))
        .SetLabel11Text(SalePlain(panel_.MarkupTotal))
        .SetLabel14Text(SalePlain(panel_.VatTotal))
        .SetLabel19Text(SalePlain(panel_.MarkupPercent))
        .SetLabel23Text(SalePlain(panel_.VatPercent))
        .SetLabel24Text(SalePlain(panel_.MarkupSum))
        .SetLabel25Text(SalePlain(panel_.VatSum))
        .SetRealSumText(SalePlain(total_))
        .SetMolNoText(SalePlain(core::ParseAmountDef(mol, 0)))
        .SetMagSmetka(accounts.MagSmetka)
        .SetNadcSmetka(accounts.NadcSmetka)
        .SetDDSSmetka(accounts.DDSSmetka)
        .SetZadSmetka(accounts.ZadSmetka)
        .SetPrihodiSmetka(accounts.PrihodiSmetka)
        .SetSm4532(ReadRowEditorSetup().VatAccount)
        .SetNetValueText(SalePlain(total_ - (panel_.VatSum + panel_.MarkupSum)))
        .SetBaseText(SalePlain(total_ - panel_.VatSum))
        .SetMol(mol)
        .SetRegDDS(RegDds());
    records.AppendRecord({no++, t.TipRec(), t.Sud()});
}

// Requires an accounting date, since it is dereferenced here. The base is the cash less the VAT,
// so base and VAT add up to the total written.
void TMag_OTCForm::AppendVatRow(data::MemTable& records, std::int64_t& no, double vat) {
    const core::DateTime date = *AccountingDate();
    const bool invoice = PrnFakt.Checked();
    // An invoice is kind 1. Otherwise the date decides: 31 December 2006 still gives 8, and 1
    // January 2007 gives 81.
    const std::string kind = invoice ? "1" : (date > core::EncodeDate(2006, 12, 31) ? "81" : "8");
    const double base = total_ - vat;
    sr::VatLedgerWriter v;
    v.SetSchDate(core::Trim(MaskEdit2.Text()))
        .SetRegime("333")
        .SetOperation("Продажба от магазин")
        .SetDocKind(kind)
        .SetNDoc(core::Trim(Edit2.Text()))
        .SetDocDate(core::Trim(MaskEdit1.Text()))
        .SetPeriod(std::to_string(common::FindVatPeriod(date)))
        .SetLedger("1")
        .SetDeal("1")
        .SetCustId("1")
        .SetCustName(common::FirmText("f_text"))
        .SetCustAddr(common::FirmText("city") + "," + common::FirmText("faddr_text"))
        .SetCustVatNo(common::FirmText("f_dn"))
        .SetBaseText(SalePlain(base))
        .SetVatText(SalePlain(vat))
        .SetTotalText(SalePlain(total_));
    for (int i = 0; i < 13; ++i)
        v.AddZero("0");
    // Follows the thirteen plain zeros as the fourteenth entry and carries the amounts joined by
    // #, so base 94 and VAT 20 give 0#94#20.
    v.AddZero("0#" + SalePlain(base) + "#" + SalePlain(vat));
    records.AppendRecord({no++, v.TipRec(), v.Sud()});
}

} // namespace shop
