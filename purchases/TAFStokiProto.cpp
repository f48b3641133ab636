// The delivered-goods protocol line dialog and its factory.
#include "purchases/TAFStokiProto.h"

#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/LineDialogs.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "documents/PostingVariants.h"
#include "ledger/AccountLookups.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/PurchaseSettings.h"
#include "purchases/TFmPrtDostVal.h"
#include "purchases/posting/PurchaseInvoiceRowViews.h"

namespace purchases {

namespace delivered_goods {

using PF = invoice_rows::FromProtocolRow::Field;

// Null and blank both come out as "", and the trimming lets the values be joined into account
// paths without stray spaces.
std::string Field(data::DataSet& ds, const char* name) {
    const data::Field& f = ds.FieldByName(name);
    return f.IsNull() ? std::string() : core::Trim(f.AsString());
}
double FieldNumber(data::DataSet& ds, const char* name) {
    const data::Field& f = ds.FieldByName(name);
    return f.IsNull() ? 0 : f.AsFloat();
}
// Positions count from 1, hence the minus one; a row too short for the item gives "" instead of
// reading past its end.
std::string Item(const std::vector<std::string>& row, data::RowField f) {
    return f.Pos <= row.size() ? core::Trim(row[f.Pos - 1]) : std::string();
}

// The account the protocol debited when it credited the protocol account with the material (a
// red line's credit is a negative debit, no credit).
std::string StockAccount(const std::string& account, const std::string& supplier,
                         const std::string& material, const std::string& protocol) {
    std::unique_ptr<data::MemTable> rows;
    // One condition serves both halves of the UNION ALL, so an entry is found in whichever of the
    // two tables holds it, and the named parameters are given once.
    const std::string where = " WHERE KtSm = :account AND KtAN1 = :supplier AND KtAN2 = :material"
                              " AND KtAN3 = :protocol AND SumKt > 0 AND RedKt = 0";
    if (!common::ServerSqlTable("SELECT DtSm FROM DbSysD.SYS_VS_D" + where +
                                    " UNION ALL SELECT DtSm FROM DbSysA.SYS_VS_A" + where,
                                {{"account", data::Value(account)},
                                 {"supplier", data::Value(supplier)},
                                 {"material", data::Value(material)},
                                 {"protocol", data::Value(protocol)}},
                                1, rows) ||
        !rows || rows->IsEmpty())
        return "";
    // The first entry found decides the account. A failed query and an empty result have both
    // returned "" above, so the caller sees no difference between them.
    rows->First();
    return Field(*rows, "DtSm");
}

} // namespace delivered_goods

using namespace delivered_goods;

TAFStokiProto::TAFStokiProto(ui::Component* owner) : ui::Form(owner, "AFStokiProto") {
    SetCaption("По протоколи за доставени стоки");
    SetBounds(0, 0, 640, 400);
    SetPosition(ui::FormPosition::ScreenCenter);
    LinesGrd.SetBounds(8, 8, 620, 260);
    LinesGrd.SetReadOnly(true);
    LinesGrd.SetColumns({{"NProt", "Протокол", 90},
                         {"Stoka", "Код", 90},
                         {"StokaName", "Стока", 220},
                         {"Saldo", "Количество", 90},
                         {"ValCena", "Ед. цена", 90}});
    KolC.SetBounds(8, 284, 100, 16);
    KolC.SetCaption("Количество:");
    KolE.SetBounds(110, 280, 120, 22);
    CenaC.SetBounds(250, 284, 100, 16);
    CenaC.SetCaption("Ед. цена:");
    CenaE.SetBounds(350, 280, 120, 22);
    OKBtn.SetBounds(420, 330, 95, 28);
    OKBtn.SetCaption("OK");
    ExitBtn.SetBounds(525, 330, 95, 28);
    ExitBtn.SetCaption("&Изход");
    // The grid shows Table1 directly, so its current record is the chosen line that the handlers
    // below read.
    LinesGrd.SetDataSet(&Table1);
    LinesGrd.OnClick = [this](ui::Component&) { LinesGrdClick(); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
    ExitBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
}

TAFStokiProto::~TAFStokiProto() {
    // The grid lets go of Table1 before the members are destroyed, so it never refers to a table
    // that is going away.
    LinesGrd.SetDataSet(nullptr);
}

// Used when correcting a row: the cursor moves to the line the row came from, because OKBtnClick
// takes supplier, material and protocol from the current line, not from the old row.
void TAFStokiProto::FillFields(const std::vector<std::string>& row) {
    const std::string cust = Item(row, PF::Skld), material = Item(row, PF::Mat_Usl);
    const std::string protocol = Item(row, PF::NProt);
    Table1.Locate("Cust;Stoka;NProt",
                  {data::Value(cust), data::Value(material), data::Value(protocol)});
    // The row's own figures are shown, not the open quantity and price that LinesGrdClick would
    // put there.
    KolE.SetText(Item(row, PF::Kol1));
    CenaE.SetText(Item(row, PF::EdCena));
}

// Replaces whatever was typed with the line's whole open quantity and its price. It also runs once
// at opening for a new line, so the fields start out filled.
void TAFStokiProto::LinesGrdClick() {
    if (Table1.IsEmpty())
        return;
    KolE.SetText(core::DotFloatToStr(delivered_goods::FieldNumber(Table1, "Saldo")));
    CenaE.SetText(core::DotFloatToStr(delivered_goods::FieldNumber(Table1, "ValCena")));
}

void TAFStokiProto::OKBtnClick() {
    if (Table1.IsEmpty())
        return;
    const double quantity = core::ParseAmount(core::Trim(KolE.Text()));
    if (quantity == core::kNotANumber || quantity <= 0) {
        ui::ShowPlainMessage("Некоректно въведено количество");
        KolE.SetFocus();
        return;
    }
    // The small allowance keeps floating-point noise from refusing the full open quantity: with 10
    // open, 10 passes and 10.001 does not.
    if (quantity > delivered_goods::FieldNumber(Table1, "Saldo") + 1e-9) {
        ui::ShowPlainMessage("Въведеното количество надминава закупеното с протокола!");
        KolE.SetFocus();
        return;
    }
    const double price = core::ParseAmount(core::Trim(CenaE.Text()));
    // Emptiness is tested separately so that a blank field is refused while a typed price of 0
    // goes through.
    if (price == core::kNotANumber || core::Trim(CenaE.Text()).empty()) {
        ui::ShowPlainMessage("Некоректно въведена единична цена");
        CenaE.SetFocus();
        return;
    }
    // The session may have no amount mask; two decimals are used then.
    const std::string aMask = common::CurrentSession().AmountMask.empty()
                                  ? std::string("0.00")
                                  : common::CurrentSession().AmountMask;
    const std::string cust = Field(Table1, "Cust"), material = Field(Table1, "Stoka");
    const std::string protocol = Field(Table1, "NProt");
    // ProtCDS is moved to the protocol of the chosen line, by supplier and number together, before
    // its Vop and VidDoc are read.
    ProtCDS.Locate("Cust;NProt", {data::Value(cust), data::Value(protocol)});
    const bool vop = !ProtCDS.IsEmpty() && ProtCDS.FieldByName("Vop").AsBoolean();
    const int vidDoc =
        ProtCDS.IsEmpty() ? 0 : static_cast<int>(ProtCDS.FieldByName("VidDoc").AsInteger());
    // The line's pdds applies when the caller asked for VAT, the protocol is marked Vop, or its
    // VidDoc is 14, 15, 21 or 22. Otherwise the rate is 0, and so is the VAT in the row.
    const double rate = Vat || vop || vidDoc == 14 || vidDoc == 15 || vidDoc == 21 || vidDoc == 22
                            ? delivered_goods::FieldNumber(Table1, "pdds")
                            : 0;
    // Rounded before the VAT is taken from it: 3 at 2.50 is 7.50, and at a rate of 20 the VAT is
    // 1.50.
    const double value = common::RoundUpByMask(aMask, price * quantity);
    const std::string account = documents::GetParamAccLevel(20, 0);
    // The order of the parts follows An1 to An5 of the row built below, so the balances are read
    // for the same account and analytics the row names.
    const std::string path = account + "/" + cust + "/" + material + "/" + protocol + "/" +
                             Field(Table1, "WidVal") + "/" + Field(Table1, "An5");
    // Stays 0 when DataSch holds no valid date or the quantity balance on that date is 0.
    double book = 0;
    if (const auto date = core::TryStrToDate(core::Trim(DataSch))) {
        const double q = ledger::GetAccountQtyAtDate(path, false, false, *date);
        const double v = ledger::GetAccountValueAtDate(path, false, *date);
        // The quantity is valued at the average of the balance: 50 over 10 pieces is 5 each, so 4
        // pieces carry 20.
        book = q == 0 ? 0 : common::RoundUpByMask(aMask, quantity * (v / q));
    }
    std::string supplierAccount;
    ledger::GetParamAccount(3000, false, supplierAccount);
    // With 27 items the row is long enough for CalcDDSRedove to use the DDSPrc set here instead of
    // asking for the card's rate.
    std::vector<std::string> row(27);
    // Field positions start at 1 and the vector at 0; items not set below stay empty.
    const auto set = [&row](data::RowField f, std::string v) { row[f.Pos - 1] = std::move(v); };
    set(PF::Skld, cust);
    set(PF::Mat_Usl, material);
    set(PF::NoPart, "99");
    set(PF::Mrka1, Field(Table1, "Mrk"));
    set(PF::Mrka2, "0");
    set(PF::Kol1, core::DotFloatToStr(quantity));
    set(PF::Kol2, "0");
    set(PF::EdCena, core::DotFloatToStr(price));
    set(PF::Suma, core::DotFloatToStr(value));
    set(PF::DDS, core::DotFloatToStr(common::RoundUpByMask(aMask, value * rate / 100)));
    set(PF::Smetka, account);
    set(PF::An1, cust);
    set(PF::An2, material);
    set(PF::An3, protocol);
    set(PF::An4, Field(Table1, "WidVal"));
    set(PF::An5, Field(Table1, "An5"));
    set(PF::CenaSch, core::DotFloatToStr(book));
    set(PF::Nomer, std::to_string(NRed));
    set(PF::SumaLv, core::DotFloatToStr(quantity * price));
    set(PF::ProtocolRow, vop || vidDoc == 21 || vidDoc == 22 ? "-1" : "0");
    set(PF::Vop, StockAccount(account, cust, material, protocol));
    set(PF::SklRazp, "+");
    set(PF::NProt, protocol);
    set(PF::Setting58, SettingOn(1, 973, 9713, 58) ? "True" : "False");
    set(PF::ProtPath, supplierAccount + "/" + cust + "/" + protocol);
    set(PF::DDSPrc, core::DotFloatToStr(rate));
    // The result must be in RetSud before the dialog closes, because EditDeliveredGoodsLine reads
    // it once ShowModal returns mrOk.
    RetSud.Assign(row);
    SetModalResult(ui::mrOk);
}

bool EditDeliveredGoodsLine(const common::DeliveredGoodsLineRequest& request,
                            ui::StringList& Lines) {
    ui::Owned<TAFStokiProto> f = ui::MakeForm<TAFStokiProto>();
    // Without open lines there is nothing to choose, so the dialog is not shown and the caller
    // gets false, as on cancel.
    if (!LoadSupplierProtocolGoods(request.Supplier, request.DocDate, f->Table1, f->ProtCDS)) {
        ui::ShowPlainMessage("Липсват протоколи за избрания доставчик!");
        return false;
    }
    // These three are read by OKBtnClick, so they are set before the dialog is shown: the date for
    // the book value, the VAT flag for the rate, the number for Nomer.
    f->DataSch = request.DocDate;
    f->Vat = request.Vat;
    f->NRed = request.No;
    if (!request.NewLine)
        f->FillFields(Lines.Strings());
    else
        f->LinesGrdClick();
    // Lines is both input and output: it holds the old row going in and is overwritten on OK
    // alone, so cancelling leaves it as it was.
    if (f->ShowModal() != ui::mrOk)
        return false;
    Lines.Assign(f->RetSud.Strings());
    return true;
}

void RegisterDeliveredGoodsLineDialog() {
    // The current set is fetched, one entry changed and the whole put back, so factories
    // registered earlier stay in place.
    common::LineDialogFactories f = common::GetLineDialogFactories();
    f.DeliveredGoodsLine = &EditDeliveredGoodsLine;
    common::SetLineDialogFactories(std::move(f));
}

} // namespace purchases
