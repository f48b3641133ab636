// The fixed-asset line dialog.
#include "documents/TFmStoki_DA.h"

#include <cmath>
#include <exception>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/PostingContext.h"
#include "common/PostingSchemes.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "documents/LineEntry.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"

namespace documents {

namespace {

using line_entry::UnitName;

constexpr int kAssetLineCodeLength = 15; // the width of DA_Main.INV_N
constexpr int kAssetLineNumberLength = 20;

using line_entry::Number;
using line_entry::PriceMask;
using line_entry::QuantityMask;
using line_entry::Warn;

using line_entry::Blank;

// One field of an asset's card; false when there is no such asset.
bool LineAssetField(const std::string& code, const char* field, std::string& value) {
    // Emptied first, so a blank or overlong code leaves no value from an earlier call. Errors of
    // the lookup end up as false as well, so callers see one kind of failure.
    value.clear();
    if (code.empty() || core::Length(code) > kAssetLineCodeLength)
        return false;
    try {
        return common::KartNoToName("FBDATA", "DA_Main", field, code, value, true);
    } catch (const std::exception&) {
        value.clear();
        return false;
    }
}

double Read(const ui::Edit& e) {
    double v = 0;
    return Number(e.Text(), v) ? v : 0;
}

} // namespace

TFmStoki_DA::TFmStoki_DA(ui::Component* owner)
    : ArticleLineDialog(owner, "FmStoki_DA", "Дълготрайни активи", 215, 20, kAssetLineCodeLength,
                        kAssetLineNumberLength) {
    SumEd.SetTag(230);
    DanOsn.SetTag(230);
    DDSProc.SetTabStop(false);
    DDSEd.SetTag(230);
    // VAT and total are results of PricecalcExit, so the user cannot type into them; the amount
    // and the tax base stay editable.
    DDSEd.SetReadOnly(true);
    ObSumEd.SetTag(230);
    ObSumEd.SetReadOnly(true);
    OSED.SetTabStop(false);
    for (ui::Edit* e : {&SumEd, &DanOsn, &DDSProc, &DDSEd, &ObSumEd})
        e->SetMaxLength(kAssetLineNumberLength);
    Label5.SetCaption("%");
    VatColumn().Place();
    ui::RowLayout rows(*this);
    PlaceArticle(rows, "ДА №");
    rows.Place(Label3, "Стойност", SumEd, 16, 3);
    rows.Place(Label4, "Данъчна основа", {{&DanOsn, 16}, {&Label5}, {&DDSProc, 6}}, 4);
    rows.Place(Label6, "ДДС", DDSEd, 16, 5);
    rows.Place(Label7, "Стойност общо", ObSumEd, 16, 6);
    // The panel takes as many grid rows as its height needs, and the buttons start on the row
    // after it. A panel of three rows puts the buttons on row 10.
    rows.PlaceFree({{&OsnPan, ui::RowLayout::kOwnSize}}, 7, 0, rows.RowsFor(OsnPan.Height()));
    PlaceButtons(rows, 7 + rows.RowsFor(OsnPan.Height()));

    edMat.OnExit = Quiet(&TFmStoki_DA::edMatExit);
    edMat.OnDblClick = [this](ui::Component&) { edMatDblClick(); };
    edMat.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edMatKeyUp(key); };
    Pricecalc.OnExit = Quiet(&TFmStoki_DA::PricecalcExit);
    DanOsn.OnExit = Quiet(&TFmStoki_DA::PricecalcExit);
    SumEd.OnExit = Quiet(&TFmStoki_DA::SumEdExit);
    // Passes true because the user left the percent field itself. While quiet_ is moving the focus
    // the handler does nothing, so a move made by the code does not count as the user's.
    DDSProc.OnExit = [this](ui::Component&) {
        if (!quiet_.Moving())
            DDSProcExit(true);
    };
    OSED.OnExit = Quiet(&TFmStoki_DA::OSEDExit);
    OSED.OnDblClick = [this](ui::Component&) { OSEDDblClick(); };
    OSED.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { OSEDKeyUp(key); };
    for (ui::Control* c : {static_cast<ui::Control*>(&SumEd), static_cast<ui::Control*>(&DanOsn)})
        c->OnEnter = [this](ui::Component& s) { CtrlsFl(s); };
}

// Hands the dialog's own column controls over as one block, used for placing them in the
// constructor and for picking a column in OSEDDblClick.
VatColumnBlock TFmStoki_DA::VatColumn() {
    return {OsnPan, OsLb, OSED, OsCap, FullCap, FullOsn};
}

// Drops the refused asset: with found_ empty it no longer counts as accepted, and the focus goes
// back to the number.
void TFmStoki_DA::ClearAsset() {
    edMat.Clear();
    lmat.SetCaption("");
    found_.clear();
    quiet_.Move(edMat);
}

// Loads the asset's name, unit and sales accounts, settles the VAT percent and resolves the
// posting. It works again on each exit, also for an unchanged number.
void TFmStoki_DA::edMatExit() {
    const std::string code = core::Trim(edMat.Text());
    if (code.empty()) {
        lmat.SetCaption("");
        found_.clear();
        return;
    }
    std::string name;
    if (!LineAssetField(code, "Ime", name)) {
        Warn("Липсва в картотеката!");
        ClearAsset();
        return;
    }
    lmat.SetCaption(name);
    LineAssetField(code, "Miarka_id", Miarka_ID);
    Miarka_ID = core::Trim(Miarka_ID);
    LMrka.SetCaption(UnitName(Miarka_ID));
    // The delivery protocol takes one account from the settings instead of the card and clears the
    // variant and intermediate account, so values of an earlier asset do not stay behind.
    if (KNED == kDeliveryProtocolType) {
        rSmetka_pr = core::Trim(common::GetNastr(4, 901, 779, 103));
        rVar_pr.clear();
        rMSmetka_pr.clear();
    } else {
        // The sales set of the card: account, intermediate account and posting variant.
        LineAssetField(code, "SM_Prod", rSmetka_pr);
        LineAssetField(code, "MSm_Prod", rMSmetka_pr);
        LineAssetField(code, "Vari_Prod", rVar_pr);
        rSmetka_pr = core::Trim(rSmetka_pr);
        rMSmetka_pr = core::Trim(rMSmetka_pr);
        rVar_pr = core::Trim(rVar_pr);
    }
    double p = 0;
    // A percent already in the field, from the caller or the VAT column, wins. Only a blank or
    // unreadable one is replaced by 20, in the field and in rPrDDS together.
    if (!Blank(DDSProc) && Number(DDSProc.Text(), p)) {
        rPrDDS = p;
    } else {
        rPrDDS = 20;
        DDSProc.SetText("20");
    }
    if (rSmetka_pr.empty()) {
        Warn("Липсва сметка - при продажба!");
        ClearAsset();
        return;
    }
    // Reached only with an account present; ResolveSalesPosting follows because it works on the
    // account fields filled above.
    found_ = code;
    ResolveSalesPosting();
}

// Only puts the number and the name into the dialog. Unit, accounts and percent are read when
// edMatExit runs on leaving the field. With nothing picked, the name is refreshed for the number
// already there.
void TFmStoki_DA::edMatDblClick() {
    std::string res;
    common::ShowHelpList(edMat.Text(), "FBDATA", "DA_Main", "Inv_N", "Ime", "", "", "", 4, 901, 773,
                         "773. Картотека - Дълготрайни активи",
                         "Код#100@Наименование#300@Фабричен номер#150", 320, res);
    if (!res.empty())
        edMat.SetText(res);
    std::string name;
    LineAssetField(core::Trim(edMat.Text()), "Ime", name);
    lmat.SetCaption(name);
}

void TFmStoki_DA::edMatKeyUp(int& key) {
    if (key == ui::VK_F10)
        edMatDblClick();
}

// Derives amount, VAT and total from quantity, price and tax base. Quantity 2 at 50 gives 100;
// with a blank base and 20 percent the base becomes 100, VAT 20 and total 120. A blank price
// leaves everything as it is.
void TFmStoki_DA::PricecalcExit() {
    if (Blank(Pricecalc))
        return;
    double price = 0;
    if (!Number(Pricecalc.Text(), price)) {
        Warn(line_entry::kBadNumber);
        Pricecalc.SetText("0");
        price = 0;
    }
    const std::string amount = AmountMask();
    Pricecalc.SetText(core::FormatFloat(PriceMask(), price));
    const double value = Read(edKol) * Read(Pricecalc);
    SumEd.SetText(core::FormatFloat(amount, value));
    if (!FlDDS)
        rPrDDS = 0;
    double base = 0;
    // A base already entered is kept even when the amount changes; only a blank or unreadable one
    // is filled from the amount.
    if (Blank(DanOsn)) {
        DanOsn.SetText(SumEd.Text());
    } else if (!Number(DanOsn.Text(), base)) {
        Warn(line_entry::kBadNumber);
        DanOsn.SetText(SumEd.Text());
    }
    // The percent applies to the tax base, while the total adds the VAT to the amount. With amount
    // 100, base 50 and 20 percent, VAT is 10 and the total 110.
    DDSEd.SetText(core::FormatFloat(amount, Read(DanOsn) * rPrDDS / 100));
    ObSumEd.SetText(core::FormatFloat(amount, Read(SumEd) + Read(DDSEd)));
}

// Works backwards from a typed amount to the unit price. With quantity 4 and price 25, typing 120
// instead of 100 gives price 30 and tax base 120.
void TFmStoki_DA::SumEdExit() {
    const std::string amount = AmountMask();
    double sum = 0;
    if (!Number(SumEd.Text(), sum)) {
        Warn(line_entry::kBadNumber);
        sum = 0;
    }
    SumEd.SetText(core::FormatFloat(amount, sum));
    sum = Read(SumEd);
    const double q = Read(edKol);
    // Both sides are rounded by the same mask before they are compared, so leaving an untouched
    // amount does not rewrite the price and the base.
    const double computed = common::RoundUpByMask(amount, q * Read(Pricecalc));
    if (std::fabs(sum - computed) > 1e-9) {
        // A quantity of 0 gives no unit price.
        Pricecalc.SetText(core::FormatFloat(PriceMask(), q != 0 ? sum / q : 0));
        DanOsn.SetText(SumEd.Text());
    }
    if (Blank(DanOsn))
        DanOsn.SetText(SumEd.Text());
}

// Takes over the percent in whole numbers and recomputes the sums. A blank or unreadable percent
// is passed over, and errors are swallowed, so rPrDDS may keep its earlier value.
void TFmStoki_DA::DDSProcExit(bool left) {
    try {
        double p = 0;
        if (!Number(DDSProc.Text(), p) || Blank(DDSProc))
            return;
        DDSProc.SetText(core::FormatFloat("0", p));
        rPrDDS = Read(DDSProc);
        PricecalcExit();
        // A percent other than 20 typed by the user empties the VAT column and asks for a new one.
        // A percent loaded from a column arrives with left false, so the column just chosen is not
        // wiped.
        if (left && rPrDDS != 20) {
            OSED.Clear();
            OsCap.SetCaption("");
            quiet_.Move(OSED);
        }
    } catch (const std::exception&) {
    }
}

// Checks the VAT column, shows its name, loads its percent and decides whether the ground text is
// needed. A blank or unknown code warns and keeps the user in the field.
void TFmStoki_DA::OSEDExit() {
    const std::string code = core::Trim(OSED.Text());
    bool found = false;
    std::string osnowanie;
    if (code.empty()) {
        Warn(line_entry::kFillIn);
        quiet_.Move(OSED);
    } else {
        std::string name;
        found = common::KartNoToName("DBKart", "DDSOsnovanie", "Text_Text", code, name, true);
        if (found) {
            OsCap.SetCaption(name);
            std::string prc;
            common::KartNoToName("DBKart", "DDSOsnovanie", "Prc", code, prc, true);
            double p = 0;
            // A percent of 0 is a real value and is loaded; a blank one or one of -1 or less
            // leaves the percent field untouched.
            if (Number(prc, p) && !core::Trim(prc).empty() && p > -1) {
                DDSProc.SetText(core::FloatToStr(p));
                DDSProcExit(false);
            }
            common::KartNoToName("DBKart", "DDSOsnovanie", "Osnowanie", code, osnowanie, true);
        } else {
            OsCap.SetCaption("");
            Warn(line_entry::kFillIn);
            quiet_.Move(OSED);
        }
    }
    // Only a whole number above 0 has a ground text: column 3 shows the field, while 0 or a code
    // that is not a number hides it.
    const auto n = core::TryStrToInt(code);
    const bool ground = n && *n > 0;
    FullCap.SetVisible(ground);
    FullOsn.SetVisible(ground);
    FullOsn.SetTabStop(ground);
    if (ground && found) {
        // A ground text already present is kept; the column's text fills only a blank field.
        if (Blank(FullOsn))
            FullOsn.SetText(osnowanie);
        quiet_.Move(FullOsn);
    }
}

void TFmStoki_DA::OSEDDblClick() {
    const std::string res = VatColumn().Pick();
    if (!res.empty())
        OSED.SetText(res);
    // Runs even when nothing was picked, so the code still in the field is checked again.
    OSEDExit();
}

void TFmStoki_DA::OSEDKeyUp(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    OSEDDblClick();
}

bool TFmStoki_DA::LineReady() {
    return ArticleReady("Липсва в картотеката!",
                        {&edKol, &Pricecalc, &SumEd, &DanOsn, &DDSProc, &DDSEd, &ObSumEd});
}

// Writes what the fields show, rounded once more; nothing is recomputed from quantity and price,
// so amounts set by the user are stored as they stand.
void TFmStoki_DA::WriteLine(data::DataSet& t, bool append, int Sign) {
    const std::string amount = line_entry::AmountMask();
    auto text = [&t](const char* name, const std::string& value) { SetLineText(t, name, value); };
    auto number = [&t](const char* name, double value) { t.FieldByName(name).SetAsFloat(value); };
    line_entry::WriteRow(t, [&] {
        if (append)
            t.Append();
        else
            t.Edit();
        WriteArticle(t);
        text("mrka1", Miarka_ID);
        text("mrka1T", LMrka.Caption());
        text("mrka2", "");
        text("mrka2T", "");
        number("Kol1", common::RoundUpByMask(QuantityMask(), Read(edKol)));
        number("Kol2", Blank(edKol2) ? 0 : common::RoundUpByMask(QuantityMask(), Read(edKol2)));
        number("edcena", common::RoundUpByMask(PriceMask(), Read(Pricecalc)));
        number("Suma", common::RoundUpByMask(amount, Read(SumEd)));
        number("DDS", common::RoundUpByMask(amount, Read(DDSEd)));
        number("SumaDDS", common::RoundUpByMask(amount, Read(ObSumEd)));
        // The acquisition on the delivery protocol posts on the line's own account; a sale on
        // the sales account.
        WritePaths(t, KNED == kDeliveryProtocolType);
        text("CenaSch", "");
        t.FieldByName("Sign").SetAsInteger(Sign);
        t.FieldByName("Wath").SetAsInteger(WWW);
        number("DanOsnova", common::RoundUpByMask(amount, Read(DanOsn)));
        number("DDSPrc", Read(DDSProc));
        // A blank column is stored as 0, and DDSFull is then not written at all.
        if (!Blank(OSED)) {
            text("DDSOsnovanie", core::Trim(OSED.Text()));
            text("DDSFull", FullOsn.Text());
        } else {
            text("DDSOsnovanie", "0");
        }
        text("OtsGrp", "0");
        text("OtsSumPrc", "0");
        number("OtsStoinost", 0);
        t.Post();
    });
}

bool EditFixedAssetLine(const FixedAssetLineRequest& r) {
    if (!r.Lines)
        return false;
    data::DataSet& lines = *r.Lines;
    ui::Owned<TFmStoki_DA> dialog = ui::MakeForm<TFmStoki_DA>();
    TFmStoki_DA& d = *dialog;
    // Goes in before OSEDExit, which may replace it with the column's own percent.
    if (!core::Trim(r.VatPercent).empty())
        d.DDSProc.SetText(core::Trim(r.VatPercent));
    d.OSED.SetText(core::Trim(r.VatColumn).empty() ? "0" : core::Trim(r.VatColumn));
    // Set before the exit handlers are called: edMatExit selects the accounts by KNED, and
    // PricecalcExit reads FlDDS.
    d.WWW = r.Kind;
    d.sDate = r.Date;
    d.WidValuta = r.Currency;
    d.FlDDS = r.Vat;
    d.KNED = r.DocType;
    // Loads the column's name and percent before the dialog opens. An error in the lookup is
    // passed over, so the dialog still opens.
    try {
        d.OSEDExit();
    } catch (const std::exception&) {
    }
    if (!r.Append) {
        d.edMat.SetText(StoredText(lines, "Mat_Usl"));
        d.edMatExit();
        // The stored figures are set after edMatExit and without calling the price and amount
        // handlers, so opening a line does not recompute it.
        d.edKol.SetText(StoredNumber(lines, "Kol1"));
        d.Pricecalc.SetText(StoredNumber(lines, "edcena"));
        d.SumEd.SetText(StoredNumber(lines, "Suma"));
        d.DanOsn.SetText(StoredNumber(lines, "DanOsnova"));
        d.DDSEd.SetText(StoredNumber(lines, "DDS"));
        // The total too: without it an unchanged line would be written back without its total.
        d.ObSumEd.SetText(StoredNumber(lines, "SumaDDS"));
        d.DDSProc.SetText(StoredNumber(lines, "DDSPrc"));
        d.OSED.SetText(StoredText(lines, "DDSOsnovanie"));
        // The ground text is written back from FullOsn: it shows the stored one.
        d.FullOsn.SetText(StoredText(lines, "DDSFull"));
        // The visibility follows the stored column here, because OSEDExit ran earlier with the
        // column given by the caller.
        const auto column = core::TryStrToInt(core::Trim(d.OSED.Text()));
        d.FullCap.SetVisible(column && *column > 0);
        d.FullOsn.SetVisible(column && *column > 0);
    }
    return RunLineDialog(d, [&] { d.WriteLine(lines, r.Append, r.Sign); });
}

} // namespace documents
