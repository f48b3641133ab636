// The purchase invoice's row operations: the row buttons and grid keys through the line
// dialogs, rows under purchase protocols, the consignment takeover, correction and deletion with
// the running totals kept equal to the rows' contributions, and the account preview.
#include <exception>

#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/GridRows.h"
#include "common/Hooks.h"
#include "common/KartLookup.h"
#include "common/LineDialogLaunchers.h"
#include "documents/TFOtsStokiProto.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "purchases/PurchaseCardNames.h"
#include "purchases/PurchaseGridLines.h"
#include "purchases/PurchaseSettings.h"
#include "purchases/TDostForm.h"
#include "reports/trade/consignment/ConsignmentBalances.h"

namespace purchases {

namespace {

void TouchSession() {
    common::CurrentSession().LastActivity = core::Now();
}

// An index past the end gives an empty text, so callers can ask for an item that a shorter list
// lacks. The result refers into the list itself or to a static, so do not keep it once the list
// changes.
const std::string& ItemAt(const std::vector<std::string>& items, std::size_t i) {
    static const std::string empty;
    return i < items.size() ? items[i] : empty;
}

// The rows of the chooser's list, each ended by a line "=====".
std::vector<std::vector<std::string>> SplitChosenRows(const std::vector<std::string>& lines) {
    // The result starts with one open row, and a separator opens another only when the current one
    // holds something. So a, b, =====, =====, c, ===== gives {a, b} and {c}, and doubled
    // separators make no empty row.
    std::vector<std::vector<std::string>> rows(1);
    for (const std::string& line : lines) {
        if (line == "=====") {
            if (!rows.back().empty())
                rows.emplace_back();
            continue;
        }
        rows.back().push_back(line);
    }
    // A closing separator or an empty list leaves an open row with nothing in it. Dropping it
    // makes an empty choice yield no rows at all.
    if (rows.back().empty())
        rows.pop_back();
    return rows;
}

// A missing field and a null one both read as empty text, so a caller cannot tell them apart.
std::string RecordText(data::DataSet& ds, const char* name) {
    data::Field* f = ds.FindField(name);
    return f && !f->IsNull() ? f->AsString() : std::string();
}

// A missing or null field counts as 0, so it leaves the header amounts in CNBtnClick and EraseRed
// as they were.
double RecordNumber(data::DataSet& ds, const char* name) {
    data::Field* f = ds.FindField(name);
    return f && !f->IsNull() ? f->AsFloat() : 0;
}

bool VatKind(const std::string& kind) {
    return kind == "4" || kind == "5" || kind == "6";
}

} // namespace

// ---- Grid and totals ----

void TDostForm::ShowTotals() {
    const auto& s = common::CurrentSession();
    const RowContribution& t = Rows.Totals();
    // The conditional makes a temporary string in either case. Binding it to a const reference
    // keeps it alive until the method ends.
    const std::string& mask = MaskaValuta.empty() ? std::string("0.00") : MaskaValuta;
    SOKol.SetCaption(core::FormatFloat(s.QuantityMask.empty() ? "0.000" : s.QuantityMask, t.Kol));
    ObSumLb.SetCaption(core::FormatFloat(mask, t.Sum));
    ObDDSLb.SetCaption(core::FormatFloat(mask, t.DDS));
    TotalLb.SetCaption(core::FormatFloat(mask, t.Total()));
}

// Redraws line i entirely from Rows, so change the row first and call this afterwards. It does not
// touch the totals; callers that change amounts call ShowTotals as well.
void TDostForm::FillGridLine(int i) {
    const auto& s = common::CurrentSession();
    GridLineContext c;
    c.QuantityMask = s.QuantityMask.empty() ? "0.000" : s.QuantityMask;
    c.PriceMask = s.PriceMask.empty() ? "0.00" : s.PriceMask;
    c.AmountMask = MaskaValuta.empty() ? "0.00" : MaskaValuta;
    c.ModelCardName = s.LotTracking || SettingOn(4, 802, 880, 769);
    // The lookups go in as callbacks, so InvoiceGridLine can ask for a name by card and key while
    // the table and field names stay here.
    c.Name = [](NamedCard card, const std::string& key) {
        switch (card) {
        case NamedCard::Material:
            return CardName("Mat", "Text_text", key);
        case NamedCard::Service:
            return CardName("Usl", "Text_text", key);
        case NamedCard::Asset:
            return CardName("DA_Main", "Ime", key);
        case NamedCard::Unit:
            return CardName("Mrka", "TextS_text", key);
        }
        return std::string();
    };
    c.UnitCode = [](NamedCard card, const std::string& key) {
        switch (card) {
        case NamedCard::Material:
            return CardName("Mat", "FirstMr", key);
        case NamedCard::Service:
            return CardName("Usl", "FirstMr", key);
        case NamedCard::Asset:
            return CardName("DA_Main", "Miarka_ID", key);
        case NamedCard::Unit:
            // A unit card has no unit of its own, so it gets the empty text below.
            break;
        }
        return std::string();
    };
    const InvoiceRow& row = Rows.At(i);
    const GridLine line = InvoiceGridLine(row, i, c, row.Protocol, row.Corrected);
    // The grid only grows here. Lines are removed by GridDeleteRow in EraseRed.
    if (RedSG.RowCount() <= i)
        RedSG.SetRowCount(i + 1);
    for (int col = 0; col < kGridColumns; ++col)
        RedSG.SetCells(col, i, line[static_cast<std::size_t>(col)]);
}

// The row enters Rows first, because FillGridLine reads it back by the index returned here. The
// counted and countKol flags go unchanged to Rows.NewRed, and ShowTotals comes last so that it
// shows the totals with the new row taken into account.
int TDostForm::NewRed(InvoiceRowKind kind, std::vector<std::string> items, bool counted,
                      bool countKol) {
    const int i = Rows.NewRed(kind, std::move(items), counted, countKol);
    // CNBtnClick adds its row without this method and therefore disables DogovorSB itself.
    DogovorSB.SetEnabled(false);
    common::GridAppendRow(RedSG);
    FillGridLine(i);
    // Only a new goods row moves the grid's selection; the other kinds leave it where it was.
    if (kind == InvoiceRowKind::Goods)
        RedSG.SetRow(i);
    ShowTotals();
    return i;
}

void TDostForm::UpdateStokaRed(int Index) {
    FillGridLine(Index);
    RedSG.SetRow(Index);
}

void TDostForm::UpdateUslugaRed(int Index) {
    FillGridLine(Index);
}

void TDostForm::UpdateFreeTextRed(int Index) {
    FillGridLine(Index);
}

void TDostForm::UpdateDARed(int Index) {
    FillGridLine(Index);
}

void TDostForm::UpdateStokaProtRed(int Index) {
    // The mark has to be set before the line is drawn, since FillGridLine passes it on to
    // InvoiceGridLine. UpdateProtRed does the same with the opposite value.
    Rows.At(Index).Corrected = false;
    FillGridLine(Index);
}

void TDostForm::UpdateProtRed(int Index) {
    Rows.At(Index).Corrected = true;
    FillGridLine(Index);
}

void TDostForm::Guarded(const std::function<void()>& op) {
    // Only core::Error becomes a message; other exceptions go on to the caller. Nothing the
    // operation changed before it threw is undone here, which is why Korekciq puts the totals back
    // itself before rethrowing.
    try {
        op();
    } catch (const core::Error& e) {
        ui::ShowPlainMessage(e.Message());
    }
}

// ---- New rows ----

bool TDostForm::NewStoka(bool goods) {
    ui::StringList lines;
    // The list goes in with the currency as its only line and comes back holding the items of the
    // finished row.
    lines.Assign({core::Trim(VVE.Text())});
    if (!common::ShowPurchaseLineDialog(goods ? "304" : "", Rows.Count() + 1, lines,
                                        core::Trim(NIzpE.Text()), FlagEmaDogowori ? 1 : 0,
                                        IntrastatFL, AccountingDate(), 0, 0, TmpDDSCode, *this))
        return false;
    std::vector<std::string> items = lines.Strings();
    // Both values must be read before items is moved into the row. TmpDDSCode is handed to the
    // next dialog, so a run of lines keeps the last code; a reply of fewer than 33 items clears
    // it.
    TmpSkl = ItemAt(items, 1);
    TmpDDSCode = items.size() >= 33 ? items[32] : "";
    NewRed(InvoiceRowKind::Goods, std::move(items));
    return true;
}

bool TDostForm::NewUsluga() {
    ui::StringList lines;
    lines.Assign({core::Trim(VVE.Text())});
    if (!common::ShowPurchaseServiceLineDialog(
            Rows.Count() + 1, lines, core::Trim(VidDocE.Text()), core::Trim(VidSdelkaE.Text()),
            MaskaValuta, AccountingDate(), TmpDDSCode, core::Trim(NIzpE.Text()), 0))
        return false;
    std::vector<std::string> items = lines.Strings();
    // The service row holds this code at index 28, the goods row at 32. Both write the same
    // TmpDDSCode, so the code carries over between the two kinds of line.
    TmpDDSCode = items.size() >= 29 ? items[28] : "";
    NewRed(InvoiceRowKind::Service, std::move(items));
    return true;
}

bool TDostForm::NewDA() {
    ui::StringList lines;
    if (!common::ShowPurchaseAssetLineDialog("", Rows.Count() + 1, lines, AccountingDate(), 0,
                                             TmpDDSCode))
        return false;
    NewRed(InvoiceRowKind::Asset, lines.Strings());
    return true;
}

bool TDostForm::NewFreeText() {
    ui::StringList lines;
    if (!common::ShowFreeTextLineDialog(Rows.Count() + 1, lines))
        return false;
    NewRed(InvoiceRowKind::FreeText, lines.Strings());
    return true;
}

bool TDostForm::NewStokaProtokol() {
    ui::StringList lines;
    common::ProtocolGoodsRequest request;
    request.Supplier = core::Trim(NIzpE.Text());
    request.DocDate = AccountingDate();
    request.Currency = core::Trim(VVE.Text());
    request.No = Rows.Count() + 1;
    request.Vat = DDSFlagG;
    if (!common::ShowProtocolGoodsChoice(request, lines))
        return false;
    // One confirmed choice can add several rows, and each goes through NewRed with its own grid
    // line. The result is true once the choice is confirmed, whatever number of rows it held.
    for (auto& row : SplitChosenRows(lines.Strings()))
        NewRed(InvoiceRowKind::FromProtocol, std::move(row));
    return true;
}

namespace {

ui::Owned<common::PurchaseGoodsLineDialog> RequireGoodsDialog(TDostForm& f) {
    return common::RequireHook(common::GetLineDialogFactories().Goods,
                               "прозорецът за стоки и материали")(&f);
}

// The goods dialog opened directly in supplier mode; Lines is the row to correct (empty for a
// new one) and, on OK, the row returned.
bool SupplierGoodsDialog(TDostForm& f, const std::string& variOp, int no, ui::StringList& lines) {
    auto dialog = RequireGoodsDialog(f);
    common::PurchaseGoodsLineDialog& d = *dialog;
    d.VariOp = variOp;
    d.ZaData = f.SchData;
    d.ADostaw4ik = core::Trim(f.NIzpE.Text());
    // The controls are looked up by name and skipped when absent, so the dialog need not have any
    // of them.
    if (ui::Control* nrl = d.FindControl("NRL"))
        nrl->SetCaption(std::to_string(no));
    // In supplier mode the supplier's number takes the place of the warehouse, and the box is
    // hidden together with NSklL so that the user does not edit it.
    if (ui::Control* warehouse = d.FindControl("NSkladE")) {
        warehouse->SetText(core::Trim(f.NIzpE.Text()));
        warehouse->SetVisible(false);
    }
    if (ui::Control* name = d.FindControl("NSklL"))
        name->SetVisible(false);
    d.RetSud.Assign(lines.Strings());
    // The fields are filled only when there is a row to correct, and only after RetSud has
    // received it.
    if (!lines.Empty()) {
        d.ChangesFlag = 0;
        d.FillFields();
    }
    // On cancel, lines still holds what the caller passed in.
    if (d.ShowModal() != ui::mrOk)
        return false;
    lines.Assign(d.RetSud.Strings());
    return true;
}

} // namespace

bool TDostForm::NewStokaBezProtokol() {
    ui::StringList lines;
    if (!SupplierGoodsDialog(*this, "304", Rows.Count() + 1, lines))
        return false;
    // The row enters with counted set to false, unlike one from NewStoka. Korekciq follows the
    // same split: while ProtPanel is visible it neither takes off nor adds back a goods row.
    NewRed(InvoiceRowKind::Goods, lines.Strings(), false);
    return true;
}

// ---- Buttons and keys ----

void TDostForm::StokaBClick() {
    TouchSession();
    Guarded([this] {
        // The dialog opens again after each accepted line until the user cancels. An error also
        // ends the run, because Guarded wraps the whole loop and not a single pass.
        for (;;) {
            InputDogovor();
            if (!NewStoka(true))
                break;
        }
    });
}

void TDostForm::MatBtnClick() {
    TouchSession();
    Guarded([this] {
        for (;;) {
            InputDogovor();
            if (!NewStoka(false))
                break;
        }
    });
}

void TDostForm::UslugaBClick() {
    TouchSession();
    if (ProtFakt.Checked())
        return;
    Guarded([this] {
        InputDogovor();
        NewUsluga();
    });
}

void TDostForm::TextBClick() {
    TouchSession();
    Guarded([this] {
        InputDogovor();
        NewFreeText();
    });
}

void TDostForm::DABitBtnClick() {
    TouchSession();
    Guarded([this] {
        // The button has two uses: with ProtFakt checked it adds goods from a protocol, otherwise
        // an asset. DDSFlagG must be set first, because NewStokaProtokol copies it into its
        // request.
        if (ProtFakt.Checked()) {
            DDSFlagG = VatKind(core::Trim(VidDocE.Text()));
            NewStokaProtokol();
            return;
        }
        InputDogovor();
        NewDA();
    });
}

void TDostForm::StokaPButClick() {
    Guarded([this] {
        // This setting comes first and leads to the ordinary goods dialog. Only when it is off
        // does the second one choose between the supplier dialog and the protocol list.
        if (SettingOn(1, 973, 9713, 56)) {
            NewStoka(true);
            return;
        }
        DDSFlagG = VatKind(core::Trim(VidDocE.Text()));
        // The match is exact, so "true" or "1" leads to the protocol list.
        if (core::Trim(SettingText(1, 973, 725, 10)) == "True")
            NewStokaBezProtokol();
        else
            NewStokaProtokol();
    });
}

void TDostForm::StokaZClick() {
    const auto sch = core::TryStrToDate(AccountingDate());
    // VAT applies for document kinds 4, 5 and 6, and for any kind dated after 31 December 2006.
    // Kind "1" dated 1 January 2007 gives true, dated a day earlier it gives false. A date that
    // cannot be parsed leaves the kind alone to decide.
    DDSFlagG = VatKind(core::Trim(VidDocE.Text())) ||
               (sch && sch->value > core::EncodeDate(2006, 12, 31).value);
    Guarded([this] {
        common::DeliveredGoodsLineRequest r;
        r.Currency = core::Trim(VVE.Text());
        r.Vat = DDSFlagG;
        r.DocDate = AccountingDate();
        r.Supplier = core::Trim(NIzpE.Text());
        r.No = Rows.Count() + 1;
        ui::StringList lines;
        if (!common::EditDeliveryProtocolLine(r, lines))
            return;
        // The last argument turns off countKol for this row while counted stays on.
        NewRed(InvoiceRowKind::FromProtocol, lines.Strings(), true, false);
    });
}

void TDostForm::CNBtnClick() {
    TouchSession();
    Guarded([this] {
        InputDogovor();
        const auto sch = core::TryStrToDate(AccountingDate());
        if (!TempCDS || !sch)
            return;
        const std::string supplier = core::Trim(NIzpE.Text());
        // The protocol table is filled for the accounting date's year and month and for this
        // supplier. While Prot_Fl is set, later clicks reuse it. Prot_Fl and the ProtFl set
        // further down are two different flags.
        if (!Prot_Fl) {
            const core::DateParts p = core::DecodeDate(*sch);
            trade::FillConsignmentProtocolTable(p.year, p.month, supplier, "",
                                                core::Trim(VVE.Text()), false);
            Prot_Fl = true;
            std::unique_ptr<data::Table> taken;
            common::CreateTempTable(taken, "TempProt_Del", "ForValProt", false);
        }
        documents::ConsignmentLineRequest r;
        r.Currency = core::Trim(VVE.Text());
        r.Customer = supplier;
        r.Kind = 9751;
        r.DocType = kPurchaseInvoiceDoc;
        r.Lines = TempCDS.get();
        r.Sign = 25;
        r.Append = true;
        r.Date = *sch;
        // This has to be a reference: a copy would leave the session's own flag unchanged.
        auto& session = common::CurrentSession();
        session.ConsiEntryFL = true;
        bool ok = false;
        // ConsiEntryFL must be on only while the dialog runs, so it is cleared on the error path
        // as well before the exception goes on to Guarded.
        try {
            ok = documents::EditConsignmentProtocolLine(r);
        } catch (...) {
            session.ConsiEntryFL = false;
            throw;
        }
        session.ConsiEntryFL = false;
        if (!ok || TempCDS->IsEmpty())
            return;
        // The dialog is asked to append, so the last record is taken as the new one. Everything
        // below, the bookmark included, relies on the table staying on it.
        TempCDS->Last();
        data::DataSet& rec = *TempCDS;
        // The position in this table is the item's index in the row, so the order must not change.
        // The four nullptr places, 3, 4, 5 and 29, have no field and get fixed texts in the loop,
        // which tests for them before RecordText could receive a null name.
        const char* const fields[] = {
            "Smetka_Pr", "Skld",   "Mat_Usl",   nullptr,  nullptr,       nullptr,   "Kol1",
            "Kol2",      "EdCena", "NovVkurs",  "Suma",   "DDS",         "SumaDDS", "VidCena",
            "Smetka",    "An1",    "An2",       "An3",    "An4",         "An5",     "MSmetka_Pr",
            "D1",        "D2",     "D3",        "D4",     "D5",          "MSSm",    "ConsiVid",
            "RazlSm",    nullptr,  "DanOsnova", "DDSPrc", "DDSOsnovanie"};
        std::vector<std::string> items;
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            if (i == 3)
                items.push_back("0");
            else if (i == 4 || i == 5)
                items.push_back("0");
            else if (i == 29)
                items.push_back("+");
            else
                items.push_back(RecordText(rec, fields[i]));
        }
        const std::string& mask = MaskaValuta.empty() ? std::string("0.00") : MaskaValuta;
        auto raise = [&mask](ui::Edit& e, double by) {
            const double v = core::ParseAmount(e.Text());
            e.SetText(core::FormatFloat(mask, (v == core::kNotANumber ? 0 : v) + by));
        };
        // These three additions are mirrored by the subtractions in EraseRed; a change to one side
        // needs the same change on the other.
        raise(StojnE, RecordNumber(rec, "Suma"));
        raise(DDSE, RecordNumber(rec, "DDS"));
        raise(VsichkoE, RecordNumber(rec, "SumaDDS"));
        ProtFl = true;
        // The row goes straight into Rows instead of through the form's NewRed, because its
        // Protocol must be set before FillGridLine draws it.
        const int i = Rows.NewRed(InvoiceRowKind::Consignment, std::move(items));
        // The bookmark ties the row to its record, so that EraseRed can find and delete that
        // record later.
        Rows.At(i).WorkRecord = TempCDS->GetBookmark();
        Rows.At(i).Protocol = RecordText(rec, "NProt");
        DogovorSB.SetEnabled(false);
        common::GridAppendRow(RedSG);
        FillGridLine(i);
        ShowTotals();
    });
}

// ---- Correction ----

void TDostForm::Korekciq() {
    if (Rows.Empty()) {
        ui::ShowMessageDialog("Няма въведени записи.", ui::mtInformation, kBoxCaption, {ui::mbOK});
        return;
    }
    const int i = RedSG.Row();
    if (i < 0 || i >= Rows.Count())
        return;
    Guarded([this, i] {
        InvoiceRow& row = Rows.At(i);
        ui::StringList lines;
        lines.Assign(row.Items);
        bool ok = false;
        switch (row.Kind) {
        case InvoiceRowKind::Goods:
            // In protocol mode the row's share stays in the totals, so there is no TakeOff here
            // and no AddBack at the end.
            if (ProtPanel.Visible()) {
                ok = SupplierGoodsDialog(*this, ItemAt(row.Items, 22), i + 1, lines);
                break;
            }
            // The old share comes off before the dialog opens, while the row still holds its old
            // items. AddBack later counts whatever the row holds then, so a cancelled dialog
            // brings the totals back to where they were.
            Rows.TakeOff(i);
            TmpSkl.clear();
            try {
                ok = common::ShowPurchaseLineDialog(
                    ItemAt(row.Items, 22), i + 1, lines, core::Trim(NIzpE.Text()),
                    FlagEmaDogowori ? 1 : 0, IntrastatFL, AccountingDate(), 1, 0, "", *this);
            } catch (...) {
                // An error skips the common AddBack at the end, so the share must be restored here
                // or the totals would stay short by this row.
                Rows.AddBack(i);
                throw;
            }
            break;
        case InvoiceRowKind::Service:
            Rows.TakeOff(i);
            try {
                ok = common::ShowPurchaseServiceLineDialog(
                    i + 1, lines, core::Trim(VidDocE.Text()), core::Trim(VidSdelkaE.Text()),
                    MaskaValuta, AccountingDate(), "", "", 0);
            } catch (...) {
                Rows.AddBack(i);
                throw;
            }
            break;
        case InvoiceRowKind::FreeText:
            ok = common::ShowFreeTextLineDialog(i + 1, lines);
            break;
        case InvoiceRowKind::Asset:
            ok =
                common::ShowPurchaseAssetLineDialog(ItemAt(row.Items, 22), i + 1, lines, "", 0, "");
            break;
        case InvoiceRowKind::FromProtocol: {
            Rows.TakeOff(i);
            common::DeliveredGoodsLineRequest r;
            r.Currency = core::Trim(VVE.Text());
            // Only an exact "0" turns VAT off. A row too short to have item 26 gives an empty text
            // and so counts as having VAT.
            r.Vat = ItemAt(row.Items, 26) != "0";
            r.DocDate = AccountingDate();
            r.Supplier = core::Trim(NIzpE.Text());
            r.NewLine = false;
            r.No = Rows.Count() + 1;
            try {
                ok = common::EditDeliveryProtocolLine(r, lines);
            } catch (...) {
                Rows.AddBack(i);
                throw;
            }
            if (ok)
                row.Corrected = true;
            break;
        }
        case InvoiceRowKind::Consignment:
            // Consignment rows are not corrected here. Nothing has been taken off yet, so leaving
            // early keeps the totals right.
            return;
        }
        // The new items must be in place before AddBack, which counts from them.
        if (ok)
            row.Items = lines.Strings();
        // A goods row corrected in protocol mode, a free-text and an asset row keep what they
        // added; the others are counted anew from what they hold now.
        if (row.Kind == InvoiceRowKind::Service || row.Kind == InvoiceRowKind::FromProtocol ||
            (row.Kind == InvoiceRowKind::Goods && !ProtPanel.Visible()))
            Rows.AddBack(i);
        if (ok)
            FillGridLine(i);
        ShowTotals();
    });
}

// ---- Deletion ----

void TDostForm::EraseRed() {
    if (Rows.Empty()) {
        WarnBox("Няма въведени редове!");
        return;
    }
    const int i = RedSG.Row();
    if (i < 0 || i >= Rows.Count())
        return;
    const InvoiceRow& row = Rows.At(i);
    // Only a consignment row gives back the work-table record it was built from.
    if (row.Kind == InvoiceRowKind::Consignment && row.WorkRecord && TempCDS &&
        TempCDS->BookmarkValid(*row.WorkRecord)) {
        TempCDS->GotoBookmark(*row.WorkRecord);
        const std::string& mask = MaskaValuta.empty() ? std::string("0.00") : MaskaValuta;
        auto lower = [&mask](ui::Edit& e, double by) {
            const double v = core::ParseAmount(e.Text());
            e.SetText(core::FormatFloat(mask, (v == core::kNotANumber ? 0 : v) - by));
        };
        // The amounts are read while the record still exists; Delete has to come last.
        lower(StojnE, RecordNumber(*TempCDS, "Suma"));
        lower(DDSE, RecordNumber(*TempCDS, "DDS"));
        lower(VsichkoE, RecordNumber(*TempCDS, "SumaDDS"));
        TempCDS->Delete();
    }
    // The reference row must not be used from here on, since its element is gone.
    Rows.Erase(i);
    common::GridDeleteRow(RedSG, i);
    // The rows after the deleted one have moved up, and FillGridLine passes the row's index into
    // its line, so the lines are drawn again.
    for (int r = 0; r < Rows.Count(); ++r)
        FillGridLine(r);
    ShowTotals();
}

// ---- Grid keys and the account preview ----

void TDostForm::PreviewRow(int r) {
    // An index outside the rows or a row of another kind clears the preview, so no account of an
    // earlier service row stays on show.
    if (r < 0 || r >= Rows.Count() || Rows.At(r).Kind != InvoiceRowKind::Service) {
        PreviewStat.SetCaption("");
        return;
    }
    const auto& items = Rows.At(r).Items;
    std::string path;
    // Items 9 to 14 are joined with a slash between each pair, empty ones included. With 602 and 1
    // followed by four empty items the path is 602/1////.
    for (std::size_t k = 9; k <= 14; ++k)
        path += (k > 9 ? "/" : "") + ItemAt(items, k);
    PreviewStat.SetCaption("Сметка: " + path + "\nМежд. сметка:" + ItemAt(items, 15));
}

void TDostForm::RedSGKeyDown(int& key) {
    // The preview is worked out for the neighbouring row the arrow leads to, not for the current
    // one. Up on row 0 asks for -1, which PreviewRow answers by clearing the caption.
    if (key == ui::VK_UP)
        PreviewRow(RedSG.Row() - 1);
    else if (key == ui::VK_DOWN)
        PreviewRow(RedSG.Row() + 1);
}

void TDostForm::RedSGKeyPress(char32_t& key) {
    switch (key) {
    // Each group pairs Latin letters with Cyrillic ones that look alike but have other code
    // points, so the shortcut works under either keyboard layout.
    case U'M':
    case U'm':
    case U'М':
    case U'м':
        // The key is cleared before the click handler runs, because that handler returns only when
        // its dialogs are closed.
        key = 0;
        MatBtnClick();
        break;
    case U'S':
    case U's':
    case U'С':
    case U'с':
        key = 0;
        StokaBClick();
        break;
    case U'U':
    case U'u':
    case U'У':
    case U'у':
        key = 0;
        UslugaBClick();
        break;
    default:
        break;
    }
}

} // namespace purchases
