// The kit assembly window: its controls by rows, the header and kit checks, the recipe's fill,
// the lines by hand, the totals, the save through the server and the production line's order.
#include "production/kits/TKomplekt_Frm.h"

#include <algorithm>
#include <exception>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/FreeNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/LineKindMenu.h"
#include "common/NumberHelpers.h"
#include "common/ScannedArticles.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "common/Tokens.h"
#include "documents/LineEntry.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TFmUslug.h"
#include "documents/TFmtext.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "printing/ProductLabels.h"
#include "production/kits/KitAssemblyLines.h"
#include "production/papers/TMatForm.h"
#include "production/posting/KitAssemblyPosting.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "warehouse/HeaderDates.h"

namespace production {

namespace {

// These numbers double as control tags: a field's double-click hands its tag to the help list, and
// the exit checks pass the same constant, so list and check look in one catalogue.
constexpr int kKitWarehouses = 1000, kKitMols = 2000, kKitMaterials = 3000;
constexpr int kKitMenuGroup = 705, kKitReopen = 2015;
constexpr const char* kKitCaption = "PELVA '98";
constexpr const char* kKitRegister = "F_Komplekt";
constexpr const char* kKitCounter = "Num_Komplekt";

// A setting whose read throws counts as off, so one unreadable setting does not stop the window
// from opening or a field from being left. Most flags are read again at the point of use.
bool KitFlag(int a, int b, int c, int d) {
    try {
        return common::ReadBoolSetting(a, b, c, d);
    } catch (const std::exception&) {
        return false;
    }
}

// Trimming here makes a field that holds nothing but spaces count as empty in the required-field
// tests.
std::string Typed(const ui::Control& c) {
    return core::Trim(c.Text());
}

// KompExit searches a kit code for this text to tell a batch from a bare article, so it must not
// be empty: find("") would succeed at position 0 for any code. An unset setting therefore becomes
// ".".
std::string KitSeparator() {
    const std::string& sep = common::CurrentSession().Nastr_1_703_789_1000;
    return sep.empty() ? std::string(".") : sep;
}

// Gives an empty string for a date that does not parse. The save parses the accounting date before
// it asks for the year, so there the result is filled; NdocExit may pass on an empty one.
std::string KitYear(const std::string& date) {
    const auto d = core::TryStrToDate(core::Trim(date));
    return d ? std::to_string(core::DecodeDate(*d).year) : std::string();
}

void KitWarning(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kKitCaption, {ui::mbOK});
}

} // namespace

// Hands out a reference to one static for the whole process, so assigning to the result replaces
// the dialog for both users of it: the lines by hand and the recipe filled by hand. A replacement
// stays until it is assigned again.
KitLineDialog& KitGoodsLine() {
    static KitLineDialog dialog = &documents::CallEditInvoiceGoodsLine;
    return dialog;
}

// The order counts. BuildControls shows KMPSM in the account field, so the settings come first,
// and the events are bound last, so that checking Stoki while building cannot reach KindClick,
// which would complain about an empty kit code.
TKomplekt_Frm::TKomplekt_Frm(ui::Component* owner) : ui::Form(owner, "Komplekt_Frm") {
    // Tag() is later the document type for both the save and the reversal, so it must stay the kit
    // assembly's number.
    SetTag(kKitAssemblyNed);
    SetCaption("Комплектоване");
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    // When on, the kit quantity follows the sum of the lines' Kol1 instead of being typed:
    // KolEExit then accepts 0 and TempCDSAfterPost writes the quantity back.
    SumKolFL = KitFlag(1, 705, 303, 64);
    // A starting account only; KompExit replaces it with the one from the kit's catalogue card
    // when the lookup succeeds.
    KMPSM = KitFlag(4, 702, 800, 15) ? "303" : "304";
    BuildControls();
    BindEvents();
}

TKomplekt_Frm::~TKomplekt_Frm() = default;

void TKomplekt_Frm::BuildControls() {
    SchData.SetEditMask("!99/99/9999;0;_");
    DocData.SetEditMask("!99/99/9999;0;_");
    Ndoc.SetMaxLength(20);
    NZapoved.SetMaxLength(static_cast<int>(kMaxKitBarcodeChars));
    NZapoved.Hide();
    for (ui::Edit* e : {&Komp, &Skl, &Mol, &FSkl, &RCP, &ToSmetka})
        e->SetMaxLength(40);
    KolE.SetMaxLength(20);
    Skl.SetTag(kKitWarehouses);
    FSkl.SetTag(kKitWarehouses);
    Mol.SetTag(kKitMols);
    Komp.SetTag(kKitMaterials);
    ToSmetka.SetText(KMPSM);
    // The tags are the line kinds themselves: LineKind returns the checked button's tag and
    // KindClick chooses the account field by it, so captions may change but tags may not.
    const struct {
        ui::RadioButton& B;
        const char* Text;
        int Tag;
    } kinds[] = {{Stoki, "Стоки", 205},
                 {Mater, "Материали", 200},
                 {GP, "Г.Продукция", 210},
                 {NZP, "Полуфабрикати", 220}};
    for (const auto& k : kinds) {
        k.B.SetCaption(k.Text);
        k.B.SetTag(k.Tag);
    }
    Stoki.SetChecked(true);
    KND.SetCaption(" Комплектовано от ... ");
    RcpBox.SetCaption(" Комплектовано по рецепта ... ");
    ManualRcp.SetCaption("Без автоматично попълване");
    ManualSch.SetCaption("Ръчно въвеждане на сч.едц");
    SumAll.SetAlignment(ui::TextAlignment::Right);
    const struct {
        ui::Button& B;
        const char* Text;
    } buttons[] = {{btnnew, "Въвеждане"}, {EdBtn, "Корекция"},   {delBtn, "Изтриване"},
                   {SaveBtn, "Запис"},    {StornoBtn, "Сторно"}, {PrnBarcode, "Печат баркод"},
                   {ExitBtn, "Изход"}};
    for (const auto& b : buttons)
        b.B.SetCaption(b.Text);
    PrnBarcode.Hide();
    // With this setting the lines come from the recipe, so adding and correcting by hand are
    // closed while deleting a line stays open. RCPExit reads the same setting to hold the user at
    // an empty recipe.
    const bool byRecipeOnly = KitFlag(4, 702, 800, 16);
    btnnew.SetEnabled(!byRecipeOnly);
    EdBtn.SetEnabled(!byRecipeOnly);
    // Cells are not typed into; rows change through the dialogs and the fill, which also set
    // fields that the grid does not show.
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetTabStop(false);

    // Both group boxes are laid out and sized before the form itself, because their final heights
    // decide below how many form rows they take up.
    ui::RowLayout kinds_(KND, 18);
    kinds_.PlaceFree({{&Stoki}, {&Mater}, {&GP}, {&NZP}}, 0);
    kinds_.Place(FSklL, "Склад", {{&FSkl, 8}, {&FSklCap, 30}}, 1);
    kinds_.SizeToFit(KND);
    ui::RowLayout recipe(RcpBox, 18);
    recipe.Place(RCPL, " №", {{&RCP, 8}, {&RcpCap, 30}, {&RcpKolCap, 8}, {&RcpMrkCap, 6}}, 0);
    recipe.PlaceFree({{&ManualRcp}, {&ManualSch}}, 1);
    recipe.SizeToFit(RcpBox);

    ui::RowLayout head(*this);
    head.Place(SchDataL, "Счетоводна дата", SchData, 11, 0, 0);
    head.Place(NdocL, "N документ", Ndoc, 12, 0, 1);
    head.Place(DocDataL, "Дата на документа", {{&DocData, 11}, {&NZapoved, 20}}, 0, 2);
    // Each block starts at the height reached by the one before it, so a row added to the head
    // pushes the kit and the boxes down without other changes.
    ui::RowLayout kit(*this, head.Height());
    kit.Place(KompL, "Код ", {{&Komp, 18}, {&KompCap, 24}, {&MrCap, 6}}, 0);
    kit.Place(KolEL, "Кол.", KolE, 10, 0, 1);
    kit.Place(SklL, "Склад", {{&Skl, 8}, {&SklCap, 24}}, 1);
    kit.Place(MolL, "МОЛ", {{&Mol, 8}, {&MolCap, 20}}, 1, 1);
    kit.Place(ToSmetkaL, "Сметка", ToSmetka, 8, 2);
    ui::RowLayout rows(*this, kit.Height());
    // Turns the box's height into whole form rows. The recipe box starts after that many rows and
    // the grid after both, which keeps them from overlapping.
    const int kindRows = rows.RowsFor(KND.Height());
    rows.PlaceFree({{&KND, ui::RowLayout::kOwnSize}}, 0, 0, kindRows);
    const int recipeRows = rows.RowsFor(RcpBox.Height());
    rows.PlaceFree({{&RcpBox, ui::RowLayout::kOwnSize}}, kindRows, 0, recipeRows);
    const int gridRow = kindRows + recipeRows;
    rows.PlaceFree({{&DBGrid1, 76}}, gridRow, 0, 9);
    rows.Place(SumAllL, "Обща стойност:", SumAll, 14, gridRow + 9);
    rows.PlaceButtons({&btnnew, &EdBtn, &delBtn, &SaveBtn, &StornoBtn, &PrnBarcode, &ExitBtn},
                      gridRow + 10);
    rows.SetMinWidth(std::max(head.Width(), kit.Width()));
    rows.SizeToFit(*this);
}

void TKomplekt_Frm::BindEvents() {
    // One guard, inExit_, is shared by all the exit handlers wrapped here. A handler that refuses
    // its field moves the focus back, which makes the next field fire its own exit; that nested
    // call returns at once, so two checks cannot bounce messages between each other.
    auto exit = [this](auto f) {
        return [this, f](ui::Component&) {
            const ui::ReentryGuard reset(inExit_);
            if (reset.Again())
                return;
            f();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    // Work counts as typed once there is at least one line; a filled head alone does not make the
    // window ask.
    documents::AskBeforeDroppingWork(
        *this, [this] { return TempCDS && TempCDS->Active() && !TempCDS->IsEmpty(); });
    // The grid lets go of the lines before the form is freed, so it does not hold a pointer to a
    // dataset that is being destroyed along with the form.
    OnClose = [this](ui::Component&, ui::CloseAction& action) {
        DBGrid1.SetDataSet(nullptr);
        action = ui::CloseAction::Free;
    };
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    SchData.OnExit = exit([this] { SchDataExit(); });
    DocData.OnExit = exit([this] { DocDataExit(); });
    Ndoc.OnExit = exit([this] { NdocExit(); });
    SchData.OnKeyPress = [this](ui::Component&, char32_t& key) {
        // The plus sign is a shortcut for today's date. The key is zeroed so that the character
        // does not also land in the field, and the focus moves on as if the date had been typed.
        if (key == U'+') {
            key = 0;
            SchData.SetText(warehouse::TodayDateText());
            SetActiveControl(&Ndoc);
        }
    };
    DocData.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'+') {
            key = 0;
            DocData.SetText(warehouse::TodayDateText());
            SetActiveControl(&Komp);
        }
    };
    SchData.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        // F10 opens the calendar. A picked date leads on to the number, a cancelled one leaves the
        // cursor in the date.
        if (key != ui::VK_F10)
            return;
        key = 0;
        SetActiveControl(common::PickDate(SchData) ? static_cast<ui::Control*>(&Ndoc) : &SchData);
    };
    Komp.OnExit = exit([this] { KompExit(); });
    Komp.OnDblClick = [this](ui::Component&) { KompDblClick(); };
    KolE.OnExit = exit([this] { KolEExit(); });
    Skl.OnExit = exit([this] { SklExit(); });
    Mol.OnExit = exit([this] { MolExit(); });
    FSkl.OnExit = exit([this] { FSklExit(); });
    for (ui::Edit* e : {&Skl, &Mol, &FSkl}) {
        e->OnDblClick = [this, e](ui::Component&) {
            // With this setting the receiving warehouse and the Mol field take scanned codes only,
            // so their lists stay shut; the source warehouse keeps its list.
            if (e != &FSkl && KitFlag(2, 360, 366, 101)) {
                ui::ShowPlainMessage("Системата очаква баркод!");
                return;
            }
            std::string result;
            common::ShowHelpByKind(e->Tag(), *e, "", result);
            if (core::Trim(result).empty())
                return;
            // Focusing the field first makes SelectNext start from it. Stepping out then fires the
            // field's exit check, which fills the name beside the code.
            e->SetText(result);
            SetActiveControl(e);
            SelectNext();
        };
        e->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
    }
    Komp.OnKeyUp = [this](ui::Component& s, int& key, ui::ShiftState shift) {
        // F9 looks the article up by stock in the month of the accounting date, or of the work
        // period's start when that date does not read. Other keys go to the common F10 handling.
        if (key != ui::VK_F9) {
            common::F10AsDblClick(s, key, shift);
            return;
        }
        key = 0;
        catalogs::StockAvailabilityRequest r;
        r.Kind = "M";
        const auto d = core::DecodeDate(
            core::TryStrToDate(Typed(SchData)).value_or(common::CurrentSession().WorkPeriodStart));
        r.Year = d.year;
        r.Month = d.month;
        std::string name;
        const std::string code = catalogs::ShowStockLookup(r, Typed(Komp), name);
        if (code.empty()) {
            ui::ShowPlainMessage(
                "Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
            return;
        }
        // Sets the code alone; the name, unit, account and batch follow when the field is left and
        // KompExit runs.
        Komp.SetText(code);
    };
    for (ui::RadioButton* b : {&Stoki, &Mater, &GP, &NZP})
        b->OnClick = [this, b](ui::Component&) { KindClick(b->Tag()); };
    ToSmetka.OnExit = exit([this] { ToSmetkaExit(); });
    RCP.OnExit = exit([this] { RCPExit(); });
    RCP.OnDblClick = [this](ui::Component&) { RCPDblClick(); };
    RCP.OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(s, key, shift);
    };
    for (ui::CheckBox* c : {&ManualRcp, &ManualSch})
        c->OnKeyPress = [c](ui::Component&, char32_t& key) {
            // Plus checks and minus unchecks from the keyboard, whatever the box's present state;
            // other keys pass through unchanged.
            if (key == U'+' || key == U'-') {
                c->SetChecked(key == U'+');
                key = 0;
            }
        };
    NZapoved.OnExit = exit([this] { NZapovedExit(); });
    btnnew.OnClick = [this](ui::Component&) { btnnewClick(); };
    delBtn.OnClick = [this](ui::Component&) { delBtnClick(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    StornoBtn.OnClick = [this](ui::Component&) { StornoBtnClick(); };
    PrnBarcode.OnClick = [this](ui::Component&) { PrnBarcodeClick(); };
    ExitBtn.OnClick = [this](ui::Component&) { Close(); };
}

// Takes the line table from the server and ties it to the totals and the grid. On failure TempCDS
// stays null, which is why the fill, the line entry, the totals and the save test it first.
void TKomplekt_Frm::MakeLines() {
    TempCDS.reset();
    std::unique_ptr<data::MemTable> lines;
    if (!common::BorrowServerTable(lines, "W789", true, 0) || !lines) {
        ui::ShowPlainMessage("Borrow error");
        return;
    }
    TempCDS = std::move(lines);
    TempCDS->Name = "TempCDS";
    // Posting and deleting both run the totals, so any code that changes a line through the
    // dataset keeps the kit quantity and the sum on screen in step.
    TempCDS->AfterPost = [this](data::DataSet&) { TempCDSAfterPost(); };
    TempCDS->AfterDelete = [this](data::DataSet&) { TempCDSAfterPost(); };
    const auto& s = common::CurrentSession();
    std::vector<ui::DBGridColumn> columns = {
        {"Skld", "Склад №", 60}, {"Mat_Usl", "Стока №", 110}, {"Text", "Наименование", 230},
        {"Mrka1T", "Мярка", 50}, {"Kol1", "Кол.", 80},        {"EdCena", "Ед.цена", 80},
        {"Suma", "Сума", 90}};
    // The masks go by position: 4, 5 and 6 are Kol1, EdCena and Suma. Moving a column above means
    // moving these indexes too.
    columns[4].DisplayFormat = s.QuantityMask;
    columns[5].DisplayFormat = s.PriceMask;
    columns[6].DisplayFormat = s.AmountMask;
    DBGrid1.SetColumns(std::move(columns));
    DBGrid1.SetDataSet(TempCDS.get());
}

void TKomplekt_Frm::FormShow() {
    // Lines already borrowed are kept when the window is shown again; after a failed borrowing
    // this is the next attempt.
    if (!TempCDS)
        MakeLines();
    const TDataSnapClient_Frm* module = DataModule();
    ProdOperation = module ? module->ProdOperation : 0;
    // Set before ScanningSetUp, since KindClick looks at the flag when the setup checks NZP.
    // Without a data module the operation is 0.
    ScanningMode = ProdOperation == kKitScanningOperation;
    if (ScanningMode) {
        ScanningSetUp();
        SetActiveControl(&NZapoved);
        return;
    }
    SetActiveControl(&SchData);
}

// Fills from the data module what the operator would otherwise type, then hides those controls.
// Hidden fields still count: the save demands Skl and Mol and writes their texts to the document
// head.
void TKomplekt_Frm::ScanningSetUp() {
    const TDataSnapClient_Frm* module = DataModule();
    SchData.SetText(warehouse::TodayDateText());
    DocData.SetText(warehouse::TodayDateText());
    // The document date is hidden but filled with today, because the save refuses a blank one. Its
    // label is reused for the order barcode that sits beside it.
    DocData.Hide();
    DocDataL.SetCaption("По заповед №");
    NZapoved.Show();
    KMPSM = "611";
    ToSmetka.SetText(KMPSM);
    NZP.SetChecked(true);
    Skl.SetText(module ? core::Trim(module->WareHouseTo) : "");
    std::string mol;
    // The Mol code is not asked for: it is read from the IdMol field of the receiving warehouse's
    // card, so the warehouse has to be set first.
    common::KartNoToName("FBDATA", "Skld", "IdMol", Typed(Skl), mol, true);
    Mol.SetText(core::Trim(mol));
    FSkl.SetText(module ? core::Trim(module->WareHouseFrom) : "");
    // FSkl lies inside the KND box and disappears with it, yet its text stays in use for the
    // reel's stock check and for the rows.
    for (ui::Control* c : {static_cast<ui::Control*>(&KND), static_cast<ui::Control*>(&ToSmetka),
                           static_cast<ui::Control*>(&ToSmetkaL), static_cast<ui::Control*>(&Skl),
                           static_cast<ui::Control*>(&SklL), static_cast<ui::Control*>(&SklCap),
                           static_cast<ui::Control*>(&Mol), static_cast<ui::Control*>(&MolL),
                           static_cast<ui::Control*>(&MolCap), static_cast<ui::Control*>(&RcpBox),
                           static_cast<ui::Control*>(&btnnew), static_cast<ui::Control*>(&EdBtn),
                           static_cast<ui::Control*>(&delBtn)})
        c->Hide();
}

void TKomplekt_Frm::FormKeyDown(int& key) {
    if (key == ui::VK_ESCAPE) {
        key = 0;
        Close(); // typed work asks first
    } else if (key == ui::VK_F12) {
        key = 0;
        SaveBtnClick();
    }
}

// ---- Dates, number and catalogue fields ----

void TKomplekt_Frm::SchDataExit() {
    warehouse::CheckAccountingDateField(*this, SchData, documents::kMissingAccountingDate);
}

void TKomplekt_Frm::DocDataExit() {
    warehouse::CheckDocumentDateField(*this, DocData, SchData,
                                      warehouse::BlankDocumentDate::Refused);
}

// An empty number is allowed, as the save then draws one. Numbers are compared within the year of
// the accounting date, and the save repeats this check because the number may be taken in the
// meantime.
void TKomplekt_Frm::NdocExit() {
    const std::string number = Typed(Ndoc);
    if (number.empty())
        return;
    if (common::DocNumberExists(kKitRegister, number, "DBSys", KitYear(SchData.Text()))) {
        ui::ShowPlainMessage("Съществува документ с номер " + number);
        SetActiveControl(&Ndoc);
    }
}

void TKomplekt_Frm::SklExit() {
    common::CheckCatalogueCode(kKitWarehouses, &Skl, &SklCap, nullptr, false, false);
}

void TKomplekt_Frm::MolExit() {
    common::CheckCatalogueCode(kKitMols, &Mol, &MolCap, nullptr, false, false);
}

void TKomplekt_Frm::FSklExit() {
    common::CheckCatalogueCode(kKitWarehouses, &FSkl, &FSklCap, nullptr, false, false);
}

// Choosing from the list runs KompExit directly, so the name, account and batch are ready before
// the cursor goes on to the quantity.
void TKomplekt_Frm::KompDblClick() {
    if (KitFlag(2, 360, 366, 101)) {
        ui::ShowPlainMessage("Системата очаква баркод!");
        return;
    }
    std::string result;
    // When kits are received as batches, codes with a dot are filtered out of the list, so the
    // user picks the article itself and the batch code is made from it.
    common::ShowHelpByKind(kKitMaterials, Komp,
                           KitFlag(1, 705, 316, 100) ? "(Id not containing('.'))" : "", result);
    if (core::Trim(result).empty())
        return;
    Komp.SetText(result);
    KompExit();
    SetActiveControl(&KolE);
}

// Works in order: the article must exist, its name and unit are shown, the receiving account is
// read, then the batch code is built. KomplektID ends up as the article the recipe is looked up
// by, while Komp may hold the longer batch code.
void TKomplekt_Frm::KompExit() {
    // Raised while the code itself changes the field or the focus, so that its own steps are not
    // taken for the user's input.
    if (SilentFl)
        return;
    if (ScanningMode) {
        ReelExit();
        return;
    }
    const std::string code = Typed(Komp);
    if (code.empty()) {
        KitWarning("Попълнете полето!");
        SetActiveControl(&Komp);
        return;
    }
    std::string name;
    if (!common::KartNoToName("FBDATA", "Mat", "Text_Text", code, name, true)) {
        ui::ShowPlainMessage("Липсва в картотеката!");
        SetActiveControl(&Komp);
        return;
    }
    KompCap.SetCaption(core::Trim(name));
    std::string unit, unitName;
    common::KartNoToName("FBDATA", "Mat", "FirstMr", code, unit, true);
    common::KartNoToName("FBDATA", "Mrka", "TextS_text", core::Trim(unit), unitName, true);
    MrCap.SetCaption(core::Trim(unitName));
    const bool def303 = KitFlag(4, 702, 800, 15);
    if (def303) {
        // Checking GP would otherwise run KindClick, which picks an account by itself; here the
        // account is read just below.
        SilentFl = true;
        GP.SetChecked(true);
        SilentFl = false;
    }
    std::string account;
    if (common::KartNoToName("FBDATA", "Mat", def303 ? "Smetka303" : "Smetka304", code, account,
                             true)) {
        KMPSM = core::Trim(account);
        ToSmetka.SetText(KMPSM);
    } else {
        ui::ShowPlainMessage("Липсва в картотеката!");
    }
    const bool genLot = KitFlag(1, 705, 316, 100);
    const std::string sep = KitSeparator();
    // Cleared first so that an article entered earlier cannot lend its id to the new one; the
    // branches below all set it again.
    KomplektID.clear();
    // A bare code becomes a batch of the document date: K100 with the separator "." turns into
    // "K100." and the six date digits. A code that already holds the separator is taken as an
    // existing batch and is not extended.
    if (genLot && code.find(sep) == std::string::npos) {
        std::string batch = KitBatchCode(code, sep, DocData.Text());
        const bool format344 = KitFlag(1, 390, 3912, 110);
        // Under this pair of settings several batches a day are possible: the first running
        // number, counted from 0, that the catalogue does not hold is put after the date.
        if (format344 && core::Trim(common::GetNastr(4, 702, 755, 99)) == "1")
            batch = FirstFreeKitCode(batch);
        Komp.SetText(batch);
        KomplektID = common::StripAfterLastDot(batch);
        if (format344) {
            SilentFl = true;
            SetActiveControl(&KolE);
            SilentFl = false;
        }
        return;
    }
    // A separator at the very start leaves nothing in front of it to serve as the article, so such
    // a code is its own id. Without batches the whole code is the id, dots included.
    if (genLot && code.find(sep) != std::string::npos && code.find(sep) > 0)
        KomplektID = common::StripAfterLastDot(code);
    else
        KomplektID = code;
}

void TKomplekt_Frm::KolEExit() {
    const std::string text = Typed(KolE);
    const double qty = core::ParseAmount(text);
    // Zero passes only when the quantity is summed from the lines, because it is then still
    // unknown while the head is being filled. Refused text is cleared and the cursor returns.
    if (!common::IsValidFloatText(text) || qty == core::kNotANumber || (!SumKolFL && qty == 0)) {
        ui::ShowMessageDialog("Невалидни данни за числово поле!", ui::mtError, kKitCaption,
                              {ui::mbOK});
        KolE.SetText("");
        SetActiveControl(&KolE);
        return;
    }
    const auto& s = common::CurrentSession();
    KolE.SetText(core::FormatFloat(s.QuantityMask, common::RoundUpByMask("0.0000", qty)));
}

// ---- Kit account ----

void TKomplekt_Frm::KindClick(int tag) {
    // SilentFl marks a button checked by code, and in the scanning mode the account is fixed, so
    // neither may change it here.
    if (SilentFl || ScanningMode)
        return;
    const std::string code = Typed(Komp);
    if (code.empty()) {
        ui::ShowPlainMessage("Не сте попълнили полето");
        SetActiveControl(&Komp);
        return;
    }
    // Semi-products have no catalogue lookup here: the account already in KMPSM stays, and 611 is
    // used when there is none.
    if (tag == 220) {
        if (KMPSM.empty())
            KMPSM = "611";
        ToSmetka.SetText(KMPSM);
        return;
    }
    const bool genLot = KitFlag(1, 705, 316, 100);
    const std::string field = tag == 200 ? "Smetka" : tag == 205 ? "Smetka304" : "Smetka303";
    std::string account;
    // With batches the card is looked up by the article in front of the suffix, since a new batch
    // enters the catalogue only at the save.
    if (common::KartNoToName("FBDATA", "Mat", field,
                             genLot ? common::StripAfterLastDot(code) : code, account, true) &&
        !core::Trim(account).empty()) {
        // Without batches the card's account replaces the present one. With batches an account
        // already set is kept: with 304 in KMPSM and 303 on the card, the field shows 304 again.
        if (KMPSM.empty() || !genLot)
            KMPSM = core::Trim(account);
        ToSmetka.SetText(KMPSM);
        return;
    }
    ui::ShowPlainMessage("Липсва сметка ");
    SetActiveControl(&ToSmetka);
}

// An account typed by hand reaches KMPSM only if the chart table holds it. Otherwise both the
// field and KMPSM are emptied, so the former account does not live on unseen.
void TKomplekt_Frm::ToSmetkaExit() {
    const std::string account = Typed(ToSmetka);
    std::string name;
    if (!account.empty() && common::KartNoToName("FBDATA", "ms", "Ms_Text", account, name, true)) {
        KMPSM = account;
        return;
    }
    KMPSM.clear();
    KitWarning("Не съществува такава сметка!");
    ToSmetka.SetText("");
    SetActiveControl(&ToSmetka);
}

int TKomplekt_Frm::LineKind() const {
    for (const ui::RadioButton* b : {&Stoki, &Mater, &GP, &NZP})
        if (b->Checked())
            return b->Tag();
    // Goods are the fallback when no button is checked, the same kind the window starts with.
    return 205;
}

// ---- Recipe ----

void TKomplekt_Frm::RCPDblClick() {
    // Normally the list shows only the recipes of this kit's article. With the setting on it shows
    // all of them, and the product of the chosen row comes back in `product` for the name lookup
    // below.
    const bool noMatCheck = KitFlag(6, 30, 311, 525);
    std::string product, result;
    common::ShowHelpListEx(RCP.Text(), "DBProd", "Recepti", "ReceptaID", "Rec_Text",
                           noMatCheck ? "" : "D.IzdelieID=" + data::FilterLiteral(KomplektID),
                           "IzdelieId", product, 9, 999, 999, "Рецепти", 320, 350, -1, -1, true,
                           "№ Рецепта#80@Наименование#400", "", "", "", false, "", "", nullptr,
                           result);
    if (core::Trim(result).empty())
        return;
    RCP.SetText(result);
    std::string name;
    // A recipe's name is found by two keys in this order, product then recipe number, because a
    // number alone does not say whose recipe it is.
    common::KartArrayNoToName(
        "DBProd", "Recepti", "Rec_text",
        {common::KeyValue::Unicode(noMatCheck ? core::Trim(product) : KomplektID),
         common::KeyValue::Unicode(core::Trim(result))},
        name, 0);
    RcpCap.SetCaption(core::Trim(name));
    // Stepping out of the field fires RCPExit, so choosing a recipe from the list goes straight on
    // to filling the lines.
    SetActiveControl(&RCP);
    SelectNext();
}

// Reads the recipe scaled to the kit quantity, then either fills the lines from stock or, with
// ManualRcp checked, opens the line dialog for each need. The source warehouse is required because
// both ways take the materials from it.
void TKomplekt_Frm::RCPExit() {
    const std::string recipe = Typed(RCP);
    if (recipe.empty() || Typed(FSkl).empty()) {
        KitWarning("Попълнете необходимите полета!!!");
        if (KitFlag(4, 702, 800, 16))
            SetActiveControl(&RCP);
        return;
    }
    if (!TempCDS)
        return;
    const double kitQty = core::ParseAmountDef(Typed(KolE), 0);
    KitRecipe r;
    try {
        // The recipe is looked up by the article without its batch suffix; the typed code stands
        // in only while KomplektID is empty.
        r = ReadKitRecipe(KomplektID.empty() ? Typed(Komp) : KomplektID, recipe, kitQty);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
        return;
    }
    const std::string missing = "За изделие №" + Typed(Komp) + " няма рецепта №" + recipe;
    if (!r.Found) {
        RcpKolCap.SetCaption("");
        RcpMrkCap.SetCaption("");
        KitWarning(missing);
        return;
    }
    RcpCap.SetCaption(r.Name);
    RcpKolCap.SetCaption(core::FloatToStr(r.Kol));
    std::string unit;
    common::KartNoToName("FBDATA", "Mrka", "TextS_Text", r.UnitId, unit, true);
    RcpMrkCap.SetCaption(core::Trim(unit));
    // A recipe that exists but has no needs gets the same message, and its number is cleared as
    // well; one that was not found keeps its number for correction.
    if (r.Needs.empty()) {
        KitWarning(missing);
        RCP.SetText("");
        return;
    }
    const auto date = core::TryStrToDate(Typed(SchData)).value_or(core::DateTime());
    if (!ManualRcp.Checked()) {
        // The values are matched to KitFill by position: source warehouse, receiving warehouse,
        // kit, kit account, kind, date, quantity. The first four are all strings, so swapping two
        // of them would still compile.
        FillKitFromStock(*TempCDS,
                         {Typed(FSkl), Typed(Skl), Typed(Komp), KMPSM, LineKind(), date, kitQty},
                         r.Needs);
        return;
    }
    // Semi-products are offered in the line dialog as materials; the automatic fill above receives
    // 220 as it is.
    const int kind = LineKind() == 220 ? 200 : LineKind();
    for (const KitNeed& need : r.Needs) {
        double left = need.Qty;
        // One need may take several rows when PartFl is set. For a need of 10 the first row
        // proposes 10; if 6 are taken, 4 are left and the next row proposes 4; taking those ends
        // the need.
        for (;;) {
            // The row is posted with the need's code and the remaining quantity before the dialog
            // opens. With Append off the dialog works on this row instead of adding its own.
            TempCDS->Append();
            TempCDS->FieldByName("Skld").SetAsString(Typed(FSkl));
            TempCDS->FieldByName("Mat_Usl").SetAsString(need.Code);
            TempCDS->FieldByName("Kol1").SetAsFloat(left);
            TempCDS->Post();
            documents::GoodsLineRequest q;
            q.Date = date;
            q.Warehouse = Typed(FSkl);
            q.Kind = kind;
            q.DocType = kKitAssemblyNed;
            q.Lines = TempCDS.get();
            q.Append = false;
            q.Owner = this;
            // Cancelling, or clearing the article, removes the prepared row and gives up the rest
            // of this need; the loop then goes on to the next one.
            if (!KitGoodsLine()(q) ||
                core::Trim(TempCDS->FieldByName("Mat_Usl").AsString()).empty()) {
                TempCDS->Delete();
                break;
            }
            CompleteKitLine();
            const double taken = TempCDS->FieldByName("Kol1").AsFloat();
            // The small tolerance keeps a remainder left by floating-point subtraction from
            // opening one more row. A need without PartFl stops after one row whatever quantity
            // was taken.
            if (taken + 1e-9 >= left || !need.PartFl)
                break;
            left -= taken;
        }
    }
}

// Adds the receiving side to a line from the dialog: the kit's account, the receiving warehouse
// and the kit code. Its Post also runs the totals.
void TKomplekt_Frm::CompleteKitLine() {
    data::DataSet& t = *TempCDS;
    t.Edit();
    // With ManualSch checked the accounting amount is taken from the line's own value; otherwise
    // CenaSch stays as the dialog left it.
    if (ManualSch.Checked())
        t.FieldByName("CenaSch").SetAsFloat(common::RoundUpByMask(
            common::CurrentSession().AmountMask, t.FieldByName("Suma").AsFloat()));
    t.FieldByName("Smetka_Pr").SetAsString(KMPSM);
    t.FieldByName("An1_Pr").SetAsString(Typed(Skl));
    t.FieldByName("An2_Pr").SetAsString(Typed(Komp));
    t.Post();
}

// ---- Lines and totals ----

void TKomplekt_Frm::TempCDSAfterPost() {
    // The corrections below post a row themselves and so fire this handler again; ExitFl ends that
    // inner call before it can recurse.
    if (ExitFl || !TempCDS)
        return;
    data::DataSet& t = *TempCDS;
    const auto& s = common::CurrentSession();
    const double firstKol = t.Sum("FirstKol");
    const double lines = t.Sum("Kol1");
    const double kit = core::ParseAmountDef(Typed(KolE), 0);
    // A row still being edited or appended is left alone; correcting FirstKol calls Edit and Post
    // itself and needs the set at rest.
    if (!t.IsEmpty() && t.State() == data::DataSetState::Browse) {
        ExitFl = true;
        // For a kit quantity of 5 the first row posted finds a sum of 0 and gets 5; later rows
        // find 5 and stay untouched. If the carrying row is deleted, the sum falls back and the
        // row then current takes the quantity over.
        if (!SumKolFL && !common::FloatEquals(firstKol, kit)) {
            t.Edit();
            t.FieldByName("FirstKol").SetAsFloat(common::RoundUpByMask(s.QuantityMask, kit));
            t.Post();
        } else if (SumKolFL && !common::FloatEquals(firstKol, lines)) {
            // Here the first row carries the total of all lines. Rows of 2 and 3 give it 2 after
            // the first post and 5 after the second.
            t.First();
            t.Edit();
            t.FieldByName("FirstKol").SetAsFloat(common::RoundUpByMask(s.QuantityMask, lines));
            t.Post();
        }
        ExitFl = false;
    }
    // Done for an empty set too, so the sum on screen goes down when the last line is deleted.
    SumAll.SetCaption(core::FormatFloat(s.AmountMask, t.Sum("Suma")));
    if (SumKolFL)
        KolE.SetText(core::FormatFloat(s.QuantityMask, t.Sum("Kol1")));
}

// Two nested loops: the outer one offers the kind of line until the user chooses exit, the inner
// one repeats the goods dialog until it is cancelled and then returns to the choice of kind.
void TKomplekt_Frm::btnnewClick() {
    if (!TempCDS)
        return;
    for (;;) {
        const int kind = common::ChooseLineKind(true, true, true, false, false, true, true,
                                                "Продажба ...", false, "", this);
        if (kind == common::lkExit)
            return;
        const auto date = core::TryStrToDate(Typed(SchData)).value_or(core::DateTime());
        if (kind == common::lkServices) {
            documents::ServiceLineRequest r;
            r.Date = date;
            r.Lines = TempCDS.get();
            // The dialog adds its lines itself, so the loop body is empty; it reopens until it
            // returns false.
            while (documents::EditServiceLine(r)) {
            }
            continue;
        }
        if (kind == common::lkFreeText) {
            documents::EditFreeTextLine(24, *TempCDS, true, date, this);
            continue;
        }
        if (kind != common::lkMaterials && kind != common::lkGoods && kind != common::lkProducts)
            continue;
        for (;;) {
            documents::GoodsLineRequest r;
            r.Date = date;
            // The next line proposes the warehouse of the last one; the first line has nothing to
            // copy and starts without a warehouse.
            if (!TempCDS->IsEmpty()) {
                TempCDS->Last();
                r.Warehouse = core::Trim(TempCDS->FieldByName("Skld").AsString());
            }
            r.Kind = kind;
            r.Lines = TempCDS.get();
            r.Owner = this;
            if (!KitGoodsLine()(r))
                break;
            // Goods, materials and products get the kit's account and analytic levels here;
            // service and free-text lines do not pass through this step.
            CompleteKitLine();
        }
    }
}

void TKomplekt_Frm::delBtnClick() {
    // The count is tested because there must be a current row to delete; AfterDelete then brings
    // the totals up to date.
    if (TempCDS && TempCDS->Active() && TempCDS->RecordCount() > 0)
        TempCDS->Delete();
}

// ---- Save and reversal ----

void TKomplekt_Frm::SaveBtnClick() {
    if (!TempCDS)
        return;
    for (ui::Edit* e :
         {static_cast<ui::Edit*>(&SchData), static_cast<ui::Edit*>(&DocData), &Skl, &Mol}) {
        // A masked date may hold its separators without any digits, so an emptiness test alone is
        // not enough; DateFieldBlank covers that case.
        if (Typed(*e).empty() || warehouse::DateFieldBlank(e->Text())) {
            ui::ShowPlainMessage("Има непопълнени полета!");
            SetActiveControl(e);
            return;
        }
    }
    if (TempCDS->IsEmpty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return;
    }
    const auto date = core::TryStrToDate(Typed(SchData));
    if (!date) {
        SetActiveControl(&SchData);
        return;
    }
    const std::string year = KitYear(SchData.Text());
    try {
        std::string number = Typed(Ndoc);
        if (!number.empty()) {
            if (common::DocNumberExists(kKitRegister, number, "DBSys", year)) {
                ui::ShowMessageDialog("Съществува документ с номер " + number, ui::mtError,
                                      kKitCaption, {ui::mbOK});
                Ndoc.SetText("");
                SetActiveControl(&Ndoc);
                return;
            }
        } else {
            // Drawn numbers that the register already holds for the year are skipped: if the
            // counter gives 57 and it is taken, the next draw is tried. The limit keeps the loop
            // from running on without end.
            for (int i = 0; i < common::kMaxTakenNumbers && number.empty(); ++i) {
                const std::string drawn =
                    std::to_string(common::GetDocNumber(kKitCounter, 0, false, "", ""));
                if (!common::DocNumberExists(kKitRegister, drawn, "DBSys", year))
                    number = drawn;
            }
            Ndoc.SetText(number);
        }
        const bool genLot = KitFlag(1, 705, 316, 100);
        std::string made;
        // A new batch must be in the catalogue before a document refers to it. Nothing is created
        // when Komp equals KomplektID, because the kit is then the plain article.
        if (genLot && !KomplektID.empty() && Typed(Komp) != KomplektID &&
            !common::CreateNewPartidaViaServer(Typed(Komp), KomplektID, true, true, made)) {
            ui::ShowPlainMessage("Липсва в картотеката!");
            SetActiveControl(&Komp);
            return;
        }
        SaveBtn.SetEnabled(false);
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return;
        // A plain copy of the window at this moment. The order fields are filled by the scans and
        // stay empty for a kit assembled by hand.
        KitHeader h;
        h.SchData = Typed(SchData);
        h.NDoc = number;
        h.DocData = Typed(DocData);
        h.Skl = Typed(Skl);
        h.Mol = Typed(Mol);
        h.Komp = Typed(Komp);
        h.KolE = Typed(KolE);
        h.SumAll = core::Trim(SumAll.Caption());
        h.FSkl = Typed(FSkl);
        h.RCP = Typed(RCP);
        h.ProdOperation = ProdOperation;
        h.CustMatCode = CustMatCode;
        h.ZNum = ZNum;
        h.OPCode = OPCode;
        h.CardItemID = CardItemID;
        h.CardOrder = CardOrder;
        h.Perfo = Perfo;
        h.GenLot = genLot;
        // The last setting chooses how the lines are written, as ordinary rows (3162) or as red
        // ones (3163).
        AppendKitRecords(*records, h, *TempCDS, KitFlag(4, 702, 800, 14));
        // A kit assembled by hand is sent by the common routine, which also takes care of
        // reopening. The scanning mode sends the set itself, because its window has to stay for
        // the labels.
        if (!ScanningMode) {
            documents::SaveDocumentAndReopen(*this, records, *stream, *date, kKitReopen,
                                             kKitMenuGroup);
            return;
        }
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        if (!documents::SaveDocumentViaServer(*stream, common::CurrentSession().CurrentUserNo,
                                              Tag(), size, sar1, sar2, 0, core::DateTime(), 0, 0,
                                              nullptr, 0, false, 0, core::DateTime()))
            return;
        // Called only after the server has accepted the document, so closing the window no longer
        // asks; after a refusal the lines still count as unsaved work.
        ForgetTypedWork();
        // The production line's document stays on screen for its labels.
        for (ui::Edit* e :
             {static_cast<ui::Edit*>(&SchData), static_cast<ui::Edit*>(&DocData), &Ndoc})
            e->SetReadOnly(true);
        ui::Font font = Ndoc.GetFont();
        font.FontColor = ui::clRed;
        Ndoc.SetFont(font);
        PrnBarcode.Show();
        PrnBarcodeClick();
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, kKitCaption, {ui::mbOK});
    }
}

// The labels combine the saved kit code with what the scans left behind: order, customer's article
// code, reel length and perforation.
void TKomplekt_Frm::PrnBarcodeClick() {
    PrnBarcode.SetEnabled(false);
    printing::ProductLabelRequest request;
    request.Order = CardOrder;
    request.CustomerItemCode = CustMatCode;
    request.Size = OrgLength;
    request.Perforation = Perfo;
    try {
        printing::PrintProductLabels(Typed(Komp), request, nullptr, false, 2, LabelsTo);
    } catch (const std::exception& e) {
        ui::ShowPlainMessage(e.what());
    }
}

void TKomplekt_Frm::StornoBtnClick() {
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

// Kit lines carry no discount. All three outputs are set, so a caller does not go on with values
// it had before.
void TKomplekt_Frm::GoodsLineDiscount(bool& on, double& value, bool& byGoodsGroups) const {
    on = false;
    value = 0;
    byGoodsGroups = false;
}

// ---- The production line's order ----

void TKomplekt_Frm::NZapovedExit() {
    // Once an order is accepted the field is read-only, and leaving it again neither repeats the
    // check nor changes the order.
    if (!ScanningMode || NZapoved.ReadOnly())
        return;
    const KitOrderCheck check = CheckKitOrderBarcode(NZapoved.Text());
    if (!check.Order) {
        ui::ShowPlainMessage(check.Refusal);
        // Compares the message itself, so the wording must match the refusal of
        // CheckKitOrderBarcode exactly. A text of the wrong format is cleared, while an unknown
        // order or product keeps its text on screen.
        if (check.Refusal == "Невалиден формат!")
            NZapoved.SetText("");
        SetActiveControl(&NZapoved);
        return;
    }
    // ReelExit compares the reel's article with CardItemID, so the order has to be scanned before
    // the reel; the other fields go to the document head and the labels.
    OPCode = check.Order->OPCode;
    CardItemID = check.Order->CardItemID;
    CardOrder = check.Order->CardOrder;
    ZNum = check.Order->ZNum;
    Perfo = check.Order->Perfo;
    NZapoved.SetColor(ui::clBtnFace);
    NZapoved.SetReadOnly(true);
    SetActiveControl(&Komp);
}

// Takes a scanned reel through decoding, the match with the order, the stock check and the
// catalogue card, then replaces it in Komp by the new batch code and opens the rows. A refusal on
// the way puts the cursor back in Komp.
void TKomplekt_Frm::ReelExit() {
    const std::string typed = Typed(Komp);
    if (typed.empty()) {
        KitWarning("Попълнете полето!");
        SetActiveControl(&Komp);
        return;
    }
    std::string name, msg;
    common::DecodeScannedArticle(typed, name, true, "", false, msg);
    // The returned text has two meanings: with a leading '#' it is a refusal to show, otherwise it
    // is the decoded article code. When it is empty, the typed text is itself the code.
    if (!msg.empty() && msg[0] == '#') {
        ui::ShowPlainMessage(msg.substr(1));
        SetActiveControl(&Komp);
        return;
    }
    const std::string code = msg.empty() ? typed : core::Trim(msg);
    if (common::StripAfterLastDot(code) != CardItemID) {
        ui::ShowPlainMessage(
            "ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nИзбраният артикул не "
            "съответства на сканираната заповед!!!");
        SetActiveControl(&Komp);
        return;
    }
    const auto date = core::TryStrToDate(Typed(SchData)).value_or(core::DateTime());
    double qty = 0, value = 0, price = 0;
    // The reel must be in stock on account 611 in the source warehouse at the accounting date;
    // zero or less refuses it and empties the field.
    ledger::GetAccountQtyValuePrice("611/" + Typed(FSkl) + "/" + code, qty, value, date, price,
                                    false, false);
    if (qty <= 0) {
        ui::ShowPlainMessage("Има недостиг на количество.");
        Komp.SetText("");
        SetActiveControl(&Komp);
        return;
    }
    // The reel's own code is kept apart because Komp is about to receive the batch code, while the
    // rows still need the reel as their material.
    OrgCode = code;
    Komp.SetText(code);
    // A scanned reel makes one kit, so the quantity is set and locked.
    KolE.SetText("1");
    KolE.SetReadOnly(true);
    std::unique_ptr<data::MemTable> card;
    common::ServerSqlTable("SELECT Text_Text, FirstMr, AltNum, MEOpak FROM DBKart.Mat "
                           "WHERE Id = :id",
                           {{"id", code}}, 1, card);
    if (!card || card->IsEmpty()) {
        ui::ShowPlainMessage("Липсва в картотеката!");
        SetActiveControl(&Komp);
        return;
    }
    card->First();
    const auto field = [&card](const char* n) {
        return core::Trim(card->FieldByName(n).AsString());
    };
    KompCap.SetCaption(field("Text_Text"));
    std::string unit;
    common::KartNoToName("FBDATA", "Mrka", "TextS_text", field("FirstMr"), unit, true);
    MrCap.SetCaption(core::Trim(unit));
    // Without batches the reel's code is the kit's id and the work ends here: no batch code is
    // made and the material window does not open.
    if (!KitFlag(1, 705, 316, 100)) {
        KomplektID = code;
        return;
    }
    OrgLength = field("MEOpak");
    // The customer's article code comes from the reel scanned while there are no lines yet; a
    // later one does not replace it.
    if (TempCDS && TempCDS->IsEmpty())
        CustMatCode = field("AltNum");
    Komp.SetEnabled(false);
    const TDataSnapClient_Frm* module = DataModule();
    const KitScanBatch batch =
        NextKitScanBatch(code, KitSeparator(), date, module ? module->ProdMachineNo : 0);
    // Only a notice: the code returned is used even when it is the last one or when no sequence
    // number was free.
    if (batch.Last)
        ui::ShowPlainMessage("Достигнат е максималният брой м.роли/сетове!");
    // Keeps the change of text from being handled as another scanned reel.
    SilentFl = true;
    Komp.SetText(batch.Code);
    SilentFl = false;
    KomplektID = common::StripAfterLastDot(batch.Code);
    KMPSM = "611";
    AddReelRows();
}

// Opens the material window again and again, one row per confirmed window, until it is closed
// without OK. Komp must hold the batch code by now, since each row names it as the receiving kit.
void TKomplekt_Frm::AddReelRows() {
    if (!TempCDS)
        return;
    // A running account of metres per material, created once and kept as a member, so use adds up
    // over all rows. The window gets it through TBLN.
    if (!TBLength) {
        TBLength = std::make_unique<data::MemTable>();
        TBLength->AddFieldDef("ID", data::FieldType::String, 40);
        TBLength->AddFieldDef("MaxLen", data::FieldType::Float);
        TBLength->AddFieldDef("UsedLen", data::FieldType::Float);
        TBLength->CreateDataSet();
    }
    const auto date = core::TryStrToDate(Typed(SchData)).value_or(core::DateTime());
    // A length that does not read as a number counts as 0.
    const double maxLen = core::ParseAmountDef(OrgLength, 0);
    for (;;) {
        auto d = ui::MakeForm<TMatForm>();
        d->RollMode = true;
        d->TBLN = TBLength.get();
        d->Meters = maxLen;
        d->DataSch = date;
        d->SmetkaIzp = "611";
        d->SkladIzp = Typed(FSkl);
        d->ZvenoID = Typed(Skl);
        d->CuMatID = CustMatCode;
        d->MatType = OrgCode;
        d->RowNo = TempCDS->RecordCount() + 1;
        // The first row proposes the scanned reel itself; for further rows the material is left
        // open.
        if (TempCDS->IsEmpty())
            d->NMatE.SetText(OrgCode);
        if (d->ShowModal() != ui::mrOk)
            return;
        const ReceiptRow& r = d->RetSud;
        // The window returns its row as texts by position. A position beyond the end reads as
        // empty, and the amounts parsed from it become 0, so a short row does not fail.
        const auto item = [&r](std::size_t i) { return i < r.size() ? r[i] : std::string(); };
        const std::string product = item(1);
        const double metres = core::ParseAmountDef(item(16), 0);
        // With 120 metres and then 80 taken from one material, UsedLen goes from 120 to 200 on a
        // single record. MaxLen is stored with the first use and not changed afterwards.
        if (TBLength->Locate("ID", {data::Value(product)})) {
            TBLength->Edit();
            TBLength->FieldByName("UsedLen").SetAsFloat(TBLength->FieldByName("UsedLen").AsFloat() +
                                                        metres);
        } else {
            TBLength->Append();
            TBLength->FieldByName("ID").SetAsString(product);
            TBLength->FieldByName("MaxLen").SetAsFloat(d->Meters);
            TBLength->FieldByName("UsedLen").SetAsFloat(metres);
        }
        TBLength->Post();
        data::DataSet& t = *TempCDS;
        t.Append();
        t.FieldByName("Skld").SetAsString(Typed(FSkl));
        t.FieldByName("Mat_Usl").SetAsString(product);
        t.FieldByName("Text").SetAsString(item(2));
        t.FieldByName("Mrka1T").SetAsString(item(4));
        t.FieldByName("Kol1").SetAsFloat(core::ParseAmountDef(item(6), 0));
        t.FieldByName("EdCena").SetAsFloat(core::ParseAmountDef(item(5), 0));
        t.FieldByName("Suma").SetAsFloat(core::ParseAmountDef(item(7), 0));
        // The accounting amount equals the line's value here, both from position 7, with no choice
        // by ManualSch.
        t.FieldByName("CenaSch").SetAsFloat(core::ParseAmountDef(item(7), 0));
        // Metres are kept apart in the second quantity; Kol1 holds the quantity from position 6,
        // which the totals use.
        t.FieldByName("Kol2").SetAsFloat(metres);
        t.FieldByName("Smetka").SetAsString(item(8));
        // The receiving account is the material's own account, unlike lines entered by hand, which
        // get KMPSM. What changes is the analytic side: receiving warehouse and kit code, then "0"
        // for the three remaining levels.
        t.FieldByName("Smetka_Pr").SetAsString(item(8));
        const char* levels[] = {"An1", "An2", "An3", "An4", "An5"};
        // Positions 9 to 13 are the source's five analytic levels in order, so An1 reads position
        // 9 and An5 position 13.
        for (std::size_t i = 0; i < 5; ++i)
            t.FieldByName(levels[i]).SetAsString(item(9 + i));
        t.FieldByName("An1_Pr").SetAsString(Typed(Skl));
        t.FieldByName("An2_Pr").SetAsString(Typed(Komp));
        t.FieldByName("An3_Pr").SetAsString("0");
        t.FieldByName("An4_Pr").SetAsString("0");
        t.FieldByName("An5_Pr").SetAsString("0");
        // Posting runs the totals, and the next window then gets the following row number from the
        // record count.
        t.Post();
    }
}

// Has to be called before the window is asked for by this name, as the registration happens here
// and not when the program loads.
void RegisterKitAssemblyWindow() {
    features::RegisterFeatureMdiWindow<TKomplekt_Frm>("TKomplekt_Frm");
}

} // namespace production
