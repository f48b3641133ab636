// The purchase protocol's lines: entry through the shared line dialogs by the kind chosen (one
// returned line per click on type 9714), correction, deletion, the deal lock while lines exist
// and the running totals with the tax withheld on deal 19.
#include <exception>

#include "common/ClientSession.h"
#include "common/FormatHelpers.h"
#include "common/KartLookup.h"
#include "common/LineDialogLaunchers.h"
#include "common/LineKindMenu.h"
#include "common/NumberHelpers.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "documents/TFmStoki_DA.h"
#include "documents/TFmStoki_Dost.h"
#include "documents/TFmUslug.h"
#include "documents/TFmtext.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/StringList.h"
#include "platform/ui/TDlgForm.h"
#include "purchases/ProtocolFieldHelpers.h"
#include "purchases/PurchaseProtocolWindow.h"
#include "purchases/posting/ConsignmentDeliveryRowViews.h"

namespace purchases {

namespace {

// Enters, corrects and deletes the rows of TempCDS and keeps four running totals beside them.
// btnnewClick branches to consignment, returned or received entry, and each path hands a request
// built from the window's fields to a dialog that works on the same dataset. SKol, Sum, DDS and
// SumDDS go up after a post and down before a delete. SumLines rebuilds them from the rows, and
// CalcSum shows them. Once a row exists, LockDeal makes the deal field read-only.
constexpr int kReceivedLine = 97132;
constexpr int kReturnedLine = 97142;
constexpr int kServiceLine = 23;
constexpr int kAssetLine = 27;
constexpr int kTextLine = 24;
constexpr int kConsignmentGoods = 9751;
constexpr int kConsignmentReturn = 9752;

// Raises the program-wide consignment-entry flag for the scope.
class ConsignmentEntry {
public:
    ConsignmentEntry() { common::CurrentSession().ConsiEntryFL = true; }
    // Sets false instead of restoring an earlier value, so these scopes must not be nested: the
    // inner one would clear the flag for the outer. As a destructor it also clears the flag when a
    // dialog throws.
    ~ConsignmentEntry() { common::CurrentSession().ConsiEntryFL = false; }
    // A copy would clear the flag when it died, while the first object was still in scope.
    ConsignmentEntry(const ConsignmentEntry&) = delete;
    ConsignmentEntry& operator=(const ConsignmentEntry&) = delete;
};

double LineAmount(data::DataSet& ds, const char* name) {
    return AmountOf(FieldText(ds, name));
}

// Both ends count: DealIn(15, 11, 15) is true and DealIn(16, 11, 15) is false.
bool DealIn(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// Services of these deal codes carry VAT.
bool ServiceVat(const std::string& deal) {
    // A blank or non-numeric deal becomes 0, which matches no code below and so gives no VAT. Deal
    // "25" gives true, "23" false.
    const int d = core::TryStrToInt(deal).value_or(0);
    return d == 14 || d == 15 || d == 21 || d == 22 || DealIn(d, 24, 26);
}

} // namespace

// Worked out anew on each call from the currency field, so a changed currency takes effect at the
// next CalcSum.
std::string PurchaseProtocolWindow::AmountMask() const {
    std::string mask;
    common::AmountMaskForCurrency(core::Trim(edValuta.Text()), mask);
    return mask;
}

// The deal decides which line kinds are offered and whether service lines carry VAT, so it must
// not change under rows entered by it. A missing dataset counts as unlocked.
void PurchaseProtocolWindow::LockDeal() {
    const bool locked = TempCDS && TempCDS->RecordCount() > 0;
    Sdel.SetReadOnly(locked);
    Sdel.SetColor(locked ? ui::clBtnFace : ui::clWindow);
}

// Reads the amounts from the row just posted, which must still be the current one. LockDeal comes
// along because this may be the first row.
void PurchaseProtocolWindow::TempCDSAfterPost() {
    SKol += LineAmount(*TempCDS, "Kol1");
    Sum += LineAmount(*TempCDS, "Suma");
    DDS += LineAmount(*TempCDS, "DDS");
    SumDDS += LineAmount(*TempCDS, "SumaDDS");
    CalcSum();
    LockDeal();
}

// Has to run before the row is gone, since the amounts to take off are read from its fields.
void PurchaseProtocolWindow::TempCDSBeforeDelete() {
    SKol -= LineAmount(*TempCDS, "Kol1");
    Sum -= LineAmount(*TempCDS, "Suma");
    DDS -= LineAmount(*TempCDS, "DDS");
    SumDDS -= LineAmount(*TempCDS, "SumaDDS");
    CalcSum();
}

void PurchaseProtocolWindow::CalcSum() {
    const std::string mask = AmountMask();
    ObKol.SetText(core::FormatFloat(common::CurrentSession().QuantityMask, SKol));
    // For every deal but 19 the four totals are shown as they were summed.
    if (core::Trim(Sdel.Text()) != "19") {
        ObSuma.SetText(core::FormatFloat(mask, Sum));
        ObDDS.SetText(core::FormatFloat(mask, DDS));
        Edit3.SetText(core::FormatFloat(mask, SumDDS));
        return;
    }
    // Deal 19 withholds tax first and works VAT out on what is left, ignoring the DDS summed from
    // the rows. With Sum 100 and PrcDanak 0.1, DanakSum is 10, d is 90, the VAT shown is 18 and
    // the total 108. PrcDanak is therefore a fraction, while KF is the text shown as the
    // percentage.
    DanakSum = common::RoundUpByMask(mask, Sum * PrcDanak);
    DanLB.SetCaption("Данък(" + KF + "%): " + core::FormatFloat(mask, DanakSum));
    const double d = Sum - DanakSum;
    ObSuma.SetText(core::FormatFloat(mask, d));
    ObDDS.SetText(core::FormatFloat(mask, d * 0.2));
    Edit3.SetText(core::FormatFloat(mask, d + d * 0.2));
}

// Starts from zero and walks all rows, so it corrects the totals whatever the post and delete
// handlers added before. Without a dataset it shows zeros.
void PurchaseProtocolWindow::SumLines() {
    SKol = Sum = DDS = SumDDS = 0;
    if (TempCDS) {
        // The walk moves the current row, so its number is kept and restored; otherwise a later
        // correction or deletion would hit another row. An empty dataset has no row to go back to,
        // hence the test for a positive number.
        const auto mark = TempCDS->RecNo();
        for (TempCDS->First(); !TempCDS->Eof(); TempCDS->Next()) {
            SKol += LineAmount(*TempCDS, "Kol1");
            Sum += LineAmount(*TempCDS, "Suma");
            DDS += LineAmount(*TempCDS, "DDS");
            SumDDS += LineAmount(*TempCDS, "SumaDDS");
        }
        if (mark > 0)
            TempCDS->SetRecNo(mark);
    }
    CalcSum();
}

// ---- Entry -------------------------------------------------------------------------------

void PurchaseProtocolWindow::btnnewClick() {
    if (!TempCDS)
        return;
    if (Consignment()) {
        AddConsignmentLines();
        return;
    }
    if (DOCKIND == kReturnedProtocolNed) {
        AddReturnedLine();
        return;
    }
    // Read once before the loop, so all lines of one click follow the same default-warehouse
    // setting.
    const bool defaultWarehouse = common::ReadBoolSetting(1, 973, 9713, 50);
    for (;;) {
        common::ResetSessionClock();
        core::SetDotFormatSettings();
        // With the tag of edID at 1001 the menu is skipped and materials are entered straight
        // away. AddLine sets the tag to 101 when the goods dialog is left, so the next pass shows
        // the menu.
        int kind = common::lkMaterials;
        if (edID.Tag() != 1001) {
            const int deal = core::TryStrToInt(core::Trim(Sdel.Text())).value_or(0);
            // Deal 19 or 23 allows goods but no services, 24 services but no goods, and 12 both.
            // An unreadable deal becomes 0 and allows neither.
            const bool goods = DealIn(deal, 11, 15) || deal == 19 || DealIn(deal, 21, 23);
            const bool services = DealIn(deal, 11, 14) || deal == 21 || DealIn(deal, 24, 26);
            kind = common::ChooseLineKind(goods, goods, false, deal == 15, false, services, true,
                                          "Доставка...", !VOPFL, "", this);
        }
        if (kind == common::lkExit)
            return;
        AddLine(kind, defaultWarehouse);
    }
}

void PurchaseProtocolWindow::AddLine(int kind, bool defaultWarehouse) {
    auto& session = common::CurrentSession();
    const auto date = core::TryStrToDate(core::Trim(SchDate.Text())).value_or(core::DateTime());
    const std::string currency = core::Trim(edValuta.Text());
    const std::string deal = core::Trim(Sdel.Text());
    if (kind == common::lkMaterials || kind == common::lkGoods) {
        // Goods lines follow one another until the dialog is left, and only that return ends the
        // loop, so the branches below are never reached for goods. The request is rebuilt each
        // time and picks up values changed in between, such as the last sending country.
        for (;;) {
            documents::DeliveryLineRequest r;
            r.Currency = currency;
            r.Vat = true;
            r.Sign = kReceivedLine;
            r.Date = date;
            r.Lines = TempCDS.get();
            const double rate = core::ParseAmount(core::Trim(edvalK.Text()));
            // A rate that cannot be read counts as 1.
            r.Rate = rate == kAmountNotANumber ? 1 : rate;
            r.Kind = kind;
            r.Append = true;
            r.Warehouse = defaultWarehouse ? core::Trim(edID.Text()) : std::string();
            r.ShowIntrastat = VOPFL && !common::ReadBoolSetting(4, 802, 880, 817);
            r.SendCountry = session.LastSndCountry;
            r.OriginCountry = SndCountry;
            r.StatProcedure = IntrStatPrc;
            r.PriceList = core::Trim(EdPrice.Text());
            // UserFilter holds parts separated by a zero character; the first lists the warehouses
            // the user may pick. An empty filter passes an empty list.
            const auto filter = core::Split(session.UserFilter, '\0');
            r.AllowedWarehouses = filter.empty() ? std::string() : core::Trim(filter[0]);
            r.RecalcKoef = RecalcMrKoef;
            r.RecalcGroups = RecalcGR;
            if (!documents::EditPurchaseGoodsLine(r)) {
                // Moves the tag off 1001. Left there, btnnewClick would skip its menu on every
                // pass and reopen this dialog without end.
                edID.SetTag(101);
                return;
            }
            // The person responsible for the line's warehouse is filled in only while the field is
            // blank, so a typed value or one taken from an earlier line stays. The exit handler is
            // called by hand because SetText alone does not stand for the user leaving the field.
            if (PapirFL && core::Trim(LaborantEd.Text()).empty()) {
                const auto mol = core::Split(
                    CatalogueName("FBDATA", "Skld", "IDMOL,MOL", FieldText(*TempCDS, "Skld")),
                    '\0');
                if (!mol.empty() && !core::Trim(mol[0]).empty()) {
                    LaborantEd.SetText(core::Trim(mol[0]));
                    LaborantEdExit();
                }
            }
        }
    }
    if (kind == common::lkFixedAssets) {
        documents::FixedAssetLineRequest r;
        r.Currency = currency;
        r.Vat = false;
        r.Sign = kAssetLine;
        r.Date = date;
        r.Lines = TempCDS.get();
        r.DocType = kReceivedProtocolNed;
        r.Kind = common::lkFixedAssets;
        r.Append = true;
        documents::EditFixedAssetLine(r);
    } else if (kind == common::lkServices) {
        documents::ServiceLineRequest r;
        r.Currency = currency;
        r.Vat = ServiceVat(deal);
        r.Sign = kServiceLine;
        r.Date = date;
        r.Lines = TempCDS.get();
        r.Append = true;
        r.PriceList = core::Trim(EdPrice.Text());
        r.Customer = core::Trim(edID.Text());
        r.Protocol = true;
        documents::EditServiceLine(r);
    } else if (kind == common::lkFreeText) {
        documents::EditFreeTextLine(kTextLine, *TempCDS, true, date, this);
    }
}

void PurchaseProtocolWindow::AddConsignmentLines() {
    for (;;) {
        int kind = 0;
        {
            // Covers both the menu and the dialog, and ends before SumLines runs, so the flag is
            // down again while the totals are rebuilt.
            ConsignmentEntry entry;
            kind = common::ChooseLineKind(true, true, false, false, false, false, false,
                                          "Доставка...", false, "", this);
            if (kind == kConsignmentGoods || kind == kConsignmentReturn)
                EditConsignmentLine(kind, true);
        }
        // Runs on the last pass too, before the test for leaving, so the totals match the rows
        // however the entry ended.
        SumLines();
        if (kind == common::lkExit || kind == 0)
            return;
    }
}

// Serves both entry and correction: append adds a row, otherwise the current one is edited. The
// result tells only whether there was a dataset, not whether the user confirmed. The callers raise
// the consignment flag before and call SumLines after.
bool PurchaseProtocolWindow::EditConsignmentLine(int kind, bool append) {
    if (!TempCDS)
        return false;
    documents::ConsignmentDeliveryRequest r;
    r.Currency = core::Trim(edValuta.Text());
    r.Vat = true;
    r.Sign = consignment_rows::kGoods;
    r.Date = FieldDate(SchDate).value_or(core::DateTime());
    r.Lines = TempCDS.get();
    const double rate = core::ParseAmount(core::Trim(edvalK.Text()));
    // An unreadable rate and a zero rate both become 1.
    r.Rate = rate == kAmountNotANumber || rate == 0 ? 1 : rate;
    r.Kind = kind;
    r.Append = append;
    r.DocumentNumber = core::Trim(ENDoc.Text());
    r.SecondCurrency = r.Currency;
    documents::EditConsignmentDeliveryLine(r);
    return true;
}

// Needs TempCDS to exist, which btnnewClick has checked. The dialog returns its values by position
// in a list, and nothing is appended until it is confirmed, so cancelling leaves no blank row.
void PurchaseProtocolWindow::AddReturnedLine() {
    common::DeliveredGoodsLineRequest r;
    r.PriceKind = "_";
    r.Currency = core::Trim(edValuta.Text());
    const int deal = core::TryStrToInt(core::Trim(Sdel.Text())).value_or(0);
    r.Vat = DealIn(deal, 4, 6);
    r.DocDate = core::Trim(SchDate.Text());
    r.PriceFlag = 1;
    r.Kind = 97141;
    r.DocType = kReturnedProtocolNed;
    r.Supplier = core::Trim(edID.Text());
    r.NewLine = true;
    r.No = TempCDS->RecordCount() + 1;
    ui::StringList list;
    if (!common::EditDeliveryProtocolLine(r, list))
        return;
    // A position past the end of the list reads as blank, so a short answer leaves fields empty
    // instead of failing.
    const auto item = [&list](int i) {
        return i < list.Count() ? core::Trim(list[i]) : std::string();
    };
    const auto amount = [&item](int i) {
        const double v = core::ParseAmount(item(i));
        return v == kAmountNotANumber ? 0.0 : v;
    };
    // The grid stays disabled from the append until the row is posted.
    GRD.SetEnabled(false);
    auto& l = *TempCDS;
    const auto set = [&l](const char* name, const std::string& v) {
        l.FieldByName(name).SetAsString(v);
    };
    l.Append();
    set("Sign", std::to_string(kReturnedLine));
    set("Skld", core::Trim(BSkl.Text()));
    set("Mat_Usl", item(1));
    // One catalogue call returns the three fields joined by zero characters. With fewer than three
    // parts the brand and text fields are left unset.
    const auto mat =
        core::Split(CatalogueName("FBDATA", "Mat", "FirstMr,SecondMr,Text_Text", item(1)), '\0');
    if (mat.size() >= 3) {
        set("mrka1", mat[0]);
        set("mrka2", mat[1]);
        set("Text", mat[2]);
        set("mrka1T", CatalogueName("FBDATA", "Mrka", "TextS_Text", mat[0]));
        set("mrka2T", CatalogueName("FBDATA", "Mrka", "TextS_Text", mat[1]));
    }
    set("Kol1", item(5));
    set("Kol2", item(6));
    set("edcena", item(7));
    set("Suma", item(8));
    set("DDS", item(9));
    set("SumaDDS", core::DotFloatToStr(amount(8) + amount(9)));
    set("Smetka", item(10));
    // The five analytic levels sit at positions 11 to 15, right after the account at 10.
    for (int i = 1; i <= 5; ++i)
        set(("An" + std::to_string(i)).c_str(), item(10 + i));
    set("CenaSch", core::DotFloatToStr(amount(17)));
    set("Smetka_Pr", item(21));
    // The counter account's level 3: the branch or unit of the main window when it is named so.
    const std::string level = CatalogueName("FBDATA", "Ms", "Ms_L3", item(21));
    // Only a positive level number is looked up. The name is lowered first because the search
    // words are in lower case, and when it holds both words the branch wins.
    if (core::TryStrToInt(core::Trim(level)).value_or(0) > 0) {
        const std::string name =
            core::LowerCase(CatalogueName("FBDATA", "Ma", "Ma_Text", core::Trim(level)));
        auto& session = common::CurrentSession();
        if (name.find("клон") != std::string::npos)
            set("An3_pr", std::to_string(session.CurrentBranch));
        else if (name.find("звено") != std::string::npos)
            set("An3_pr", session.CurrentUnit);
    }
    l.Post();
    GRD.SetEnabled(true);
}

// ---- Correction and deletion -------------------------------------------------------------

void PurchaseProtocolWindow::EdBtnClick() {
    if (!TempCDS || TempCDS->RecordCount() == 0)
        return;
    if (Consignment()) {
        {
            ConsignmentEntry entry;
            const int sign = core::TryStrToInt(core::Trim(FieldText(*TempCDS, "Sign")))
                                 .value_or(kConsignmentGoods);
            // The stored sign serves as the kind: 9752 stays a return, and anything else, a blank
            // included, is corrected as goods 9751.
            EditConsignmentLine(sign == kConsignmentReturn ? sign : kConsignmentGoods, false);
        }
        SumLines();
        return;
    }
    // The kind stored in the row picks the dialog. Kinds other than materials, goods and services
    // open none.
    const int wath = core::TryStrToInt(core::Trim(FieldText(*TempCDS, "Wath"))).value_or(0);
    const auto date = core::TryStrToDate(core::Trim(SchDate.Text())).value_or(core::DateTime());
    if (wath == common::lkMaterials || wath == common::lkGoods) {
        documents::DeliveryLineRequest r;
        r.Currency = core::Trim(edValuta.Text());
        r.Vat = true;
        r.Sign = kReceivedLine;
        r.Date = date;
        r.Lines = TempCDS.get();
        const double rate = core::ParseAmount(core::Trim(edvalK.Text()));
        r.Rate = rate == kAmountNotANumber ? 1 : rate;
        r.Kind = wath;
        r.Append = false;
        r.ShowIntrastat = VOPFL && !common::ReadBoolSetting(4, 802, 880, 817);
        r.SendCountry = common::CurrentSession().LastSndCountry;
        r.OriginCountry = SndCountry;
        r.StatProcedure = IntrStatPrc;
        documents::EditPurchaseGoodsLine(r);
    } else if (wath == common::lkServices) {
        documents::ServiceLineRequest r;
        r.Currency = core::Trim(edValuta.Text());
        const std::string deal = core::Trim(Sdel.Text());
        r.Vat = ServiceVat(deal);
        r.Sign = kServiceLine;
        r.Date = date;
        r.Lines = TempCDS.get();
        r.Append = false;
        r.PriceList = core::Trim(EdPrice.Text());
        r.Customer = core::Trim(edID.Text());
        r.Protocol = true;
        documents::EditServiceLine(r);
    }
}

void PurchaseProtocolWindow::btnDelClick() {
    if (!TempCDS || TempCDS->RecordCount() == 0)
        return;
    // Deletes the current row, and only on an explicit yes.
    if (ui::AskYesNo("Сигурни ли сте, че желаете изтриване?") == ui::mrYes)
        TempCDS->Delete();
}

} // namespace purchases
