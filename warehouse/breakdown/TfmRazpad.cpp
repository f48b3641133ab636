// The breakdown window: its controls, the header and item checks, the recipe lookup, the
// quantity and value, the rows added by hand, the totals, the keys and the registration.
#include "warehouse/breakdown/TfmRazpad.h"

#include <initializer_list>

#include "catalogs/StockLookup.h"
#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/LineKindMenu.h"
#include "common/NumberHelpers.h"
#include "common/PeriodCheck.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "common/Tokens.h"
#include "documents/DocumentDateCheck.h"
#include "documents/StornoDocument.h"
#include "documents/TAFOtsStoki.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "ledger/AccountPaths.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSetFilter.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TDlgForm.h"
#include "warehouse/DocumentHeaderBlock.h"
#include "warehouse/DocumentReopen.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/breakdown/BreakdownScanCodes.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// These numbers serve twice: BuildControls stores them as the tags of the code fields, where
// FromSklDblClick reads them to choose the help list, and the exit handlers pass them to
// CheckCatalogueCode. The list offered and the catalogue checked agree as long as both sides use
// the same constant.
constexpr int kBreakdownWarehouses = 1000, kBreakdownMols = 2000, kBreakdownMaterials = 3000;

// The result can be core::kNotANumber, so callers test for that before they compare or calculate
// with it, as MRClick and KolEdExit do.
double BreakdownNumber(const std::string& text) {
    return core::ParseAmount(core::Trim(text));
}

} // namespace

// Returns a reference to a function-local static, so a caller can assign another dialog and
// btnnewClick will call that one from then on. The default is set on the first call.
BreakdownLineDialog& BreakdownGoodsLine() {
    static BreakdownLineDialog dialog = &documents::CallEditInvoiceGoodsLine;
    return dialog;
}

// The order matters. BuildControls ticks radio buttons before BindEvents gives them handlers, so
// MRClick and MELClick do not run on a half-built window, and FormCreate comes last because it
// changes controls that must already be set up. The tag 315 is the document type that the reversal
// and the reopening by F12 pass on.
TfmRazpad::TfmRazpad(ui::Component* owner) : ui::Form(owner, "fmRazpad") {
    SetTag(315);
    SetCaption("Разпадане по рецепта");
    BuildControls();
    BindEvents();
    FormCreate();
}

TfmRazpad::~TfmRazpad() = default;

void TfmRazpad::BuildControls() {
    SetBounds(0, 0, 800, 600);
    SetKeyPreview(true);
    SchData.SetEditMask("!99/99/9999;0;_");
    NDocEd.SetMaxLength(20);
    DocData.SetEditMask("!99/99/9999;0;_");
    for (ui::Edit* e : {&EDost, &FromSkl, &FromMOL, &ToSklEd, &ToMol, &FromMat, &RCNum})
        e->SetMaxLength(40);

    FromSMPan.SetBounds(8, 126, 388, 26);
    // The tag is what MRClick receives: 200, 300 and 400 choose a column suffix there, and 100
    // falls through to the empty one. A new kind needs a tag here, a case in MRClick and an entry
    // in the F9 list of BindEvents.
    const struct {
        ui::RadioButton& B;
        const char* Text;
        int Tag, Left;
    } kinds[] = {{MR, "Материал", 100, 4},
                 {SR, "Стока", 200, 96},
                 {GS, "Готова продукция", 300, 170},
                 {NZP, "НЗП", 400, 320}};
    for (const auto& k : kinds) {
        k.B.SetCaption(k.Text);
        k.B.SetTag(k.Tag);
        // The comparison is with a std::string, so it compares the characters and not the
        // pointers. The long caption gets 140 pixels and the others 80.
        k.B.SetBounds(k.Left, 4, k.Text == std::string("Готова продукция") ? 140 : 80, 18);
    }
    MR.SetChecked(true);
    ui::PlaceCaption(Label10, "Сметка", 8, 160, 60);
    SmE.SetBounds(70, 156, 80, 22);
    SmCap.SetBounds(156, 160, 150, 16);
    ui::PlaceCaption(Label11, "Вариант", 310, 160, 60);
    SmVar.SetBounds(372, 156, 60, 22);
    ELTp.SetCaption(" Разпадане на .... ");
    ELTp.SetBounds(440, 124, 352, 56);
    // MELClick stores these tags in REL as they are, and 215 also makes it fill in the account.
    // The button ticked below, MEL with 200, has to match the starting REL set in FormCreate.
    const struct {
        ui::RadioButton& B;
        const char* Text;
        int Tag, Left, Top;
    } parts[] = {{MEL, "Материали", 200, 8, 16},
                 {SEL, "Стоки", 200 + 5, 120, 16},
                 {GPEL, "Готова продукция", 210, 8, 34},
                 {NZPEL, "НЗП", 215, 160, 34}};
    for (const auto& p : parts) {
        p.B.SetCaption(p.Text);
        p.B.SetTag(p.Tag);
        p.B.SetBounds(p.Left, p.Top, 140, 18);
    }
    MEL.SetChecked(true);
    ui::PlaceCaption(Label12, "Сметка", 8, 188, 60);
    ToSm.SetBounds(70, 184, 80, 22);
    ToSmCap.SetBounds(156, 188, 200, 16);
    ui::PlaceCaption(CapSmpro, "См. Произв.", 440, 188, 80);
    CBSmProizv.SetBounds(524, 184, 120, 22);
    // Hidden until FormShow finds its two flags set. ProductionAccount uses the visibility of
    // CBSmProizv to decide where the account comes from, so showing or hiding it changes more than
    // the layout.
    CapSmpro.Hide();
    CBSmProizv.Hide();
    ui::PlaceCaption(Label13, "От шифър", 8, 216, 60);
    FromMat.SetBounds(70, 212, 140, 22);
    FromMatName.SetBounds(216, 216, 300, 16);
    MsrCap.SetBounds(520, 216, 60, 16);
    ui::PlaceCaption(Label14, "Рецепта №", 8, 244, 60);
    RCNum.SetBounds(70, 240, 80, 22);
    RecName.SetBounds(156, 244, 300, 16);
    ui::PlaceCaption(Label24, "Кол. по рецепта:", 460, 244, 110);
    RecKolCap.SetBounds(572, 244, 80, 16);
    NalPan.SetBounds(8, 268, 388, 44);
    ui::PlaceCaption(Label15, "Складова наличност :", 4, 2, 200);
    ui::PlaceCaption(Label16, "Количество :", 4, 22, 90);
    NalKol.SetBounds(96, 22, 90, 16);
    ui::PlaceCaption(Label19, "Стойност     :", 196, 22, 90);
    NalSt.SetBounds(290, 22, 90, 16);
    ui::PlaceCaption(Label20, "Количество", 404, 272, 80);
    KolEd.SetBounds(490, 268, 100, 22);
    ui::PlaceCaption(Label22, "Стойност", 404, 296, 80);
    StEd.SetBounds(490, 292, 100, 22);
    DBGrid1.SetBounds(8, 320, 784, 200);
    DBGrid1.SetReadOnly(true);
    // Enter moves the focus like Tab in this window, so leaving the grid out of the tab order
    // keeps the keyboard path on the fields and buttons.
    DBGrid1.SetTabStop(false);
    ui::PlaceCaption(Label21, "Получена стойност (сума по редове)", 400, 526, 240);
    RSumSt.SetBounds(650, 526, 140, 16);
    RSumSt.SetAlignment(ui::TextAlignment::Right);
    const struct {
        ui::Button& B;
        const char* Text;
        int Left;
    } buttons[] = {{btnnew, "Въвеждане", 8},
                   {DelBtn, "Изтриване", 102},
                   {SaveBtn, "Запис", 196},
                   {ExitBtn, "Изход", 700}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(b.Left, 556, 90, 28);
    }
    SpeedButton4.SetCaption("Сторно");
    FromSkl.SetTag(kBreakdownWarehouses);
    ToSklEd.SetTag(kBreakdownWarehouses);
    FromMOL.SetTag(kBreakdownMols);
    ToMol.SetTag(kBreakdownMols);
    FromMat.SetTag(kBreakdownMaterials);

    // The scanning mode's controls, shown by its set-up.
    PrnBCBtn.SetCaption("Печат Баркод");
    PrnBCBtn.SetBounds(290, 556, 110, 28);
    PrnSingleBCL.SetCaption("");
    PrnSingleBCL.SetHint("Печат на единичен етикет");
    PrnSingleBCL.SetBounds(404, 562, 18, 18);
    WeightPan.SetBounds(600, 268, 192, 26);
    ui::PlaceCaption(TegloCap, "Тегло на единица", 2, 4, 110);
    TegloBr.SetBounds(112, 2, 50, 22);
    ui::PlaceCaption(TegloMr, " кг.", 164, 4, 26);
    OutKol.SetBounds(600, 292, 100, 22);
    SplicesPanel.SetBounds(8, 430, 784, 24);
    SplicesCB.SetCaption("Добавяне на слепки");
    SplicesCB.SetBounds(4, 4, 150, 18);
    ui::PlaceCaption(ScanCap, "Сканиран код:", 160, 4, 90);
    ScanSPL.SetBounds(252, 2, 250, 22);
    ScanSPL.SetMaxLength(100);
    ui::PlaceCaption(SPLKolCap, "Кол-во", 510, 4, 50);
    SPLKol.SetBounds(562, 2, 90, 22);
    SPLKol.SetEnabled(false);
    DBGrid2.SetBounds(4, 28, 776, 68);
    DBGrid2.SetReadOnly(true);
    // The casts give the list a single element type, since the controls are of different classes.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&PrnBCBtn), static_cast<ui::Control*>(&PrnSingleBCL),
          static_cast<ui::Control*>(&WeightPan), static_cast<ui::Control*>(&OutKol),
          static_cast<ui::Control*>(&SplicesPanel), static_cast<ui::Control*>(&ScanCap),
          static_cast<ui::Control*>(&ScanSPL)})
        c->Hide();

    DocumentHeaderBlock header(*this);
    header.PlaceDates({{Label1, "Счетоводна дата", SchData, 11, &SpeedButton2},
                       {Label2, "N документ", NDocEd, 12},
                       {Label3, "Дата", DocData, 11, &SpeedButton1},
                       {DostCap, "Доставчик", EDost, 10, &DostName, 30}});
    header.Extra({{&SpeedButton4, 0}}, 0);
    header.PlaceGroup(GroupBox1, " Предал ",
                      {{Label4, "Склад", FromSkl, Label17}, {Label6, "МОЛ", FromMOL, Label18}}, 0);
    header.PlaceGroup(GroupBox2, " Приел ",
                      {{Label8, "Склад", ToSklEd, Label5}, {Label9, "МОЛ", ToMol, Label7}}, 1);
    // 124 is the top of the highest control placed by hand above, the ELTp group. The header is
    // laid out after those controls have their bounds, so this call has their final positions to
    // work from.
    header.MoveRestBelow(124);
}

void TfmRazpad::BindEvents() {
    // The wrapped exit handlers share the one inExit_ flag, because many of them move the focus
    // with SetActiveControl and could otherwise set off another field's exit inside their own.
    // Direct calls between handlers, such as FromSklExit calling FromMOLExit, do not pass through
    // this wrapper and so still run.
    auto exit = [this](auto f) { return ui::Guarded(inExit_, f); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    // Work counts as typed once there is at least one row. Header fields filled in without rows do
    // not raise the question, and a TempCDS that could not be borrowed counts as no work.
    documents::AskBeforeDroppingWork(
        *this, [this] { return TempCDS && TempCDS->Active() && !TempCDS->IsEmpty(); }, kCaption);
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    SchData.OnExit = exit([this] { SchDataExit(); });
    SchData.OnKeyPress = [this](ui::Component&, char32_t& key) { SchDataKeyPress(key); };
    DocData.OnExit = exit([this] { DocDataExit(); });
    DocData.OnKeyPress = [this](ui::Component&, char32_t& key) { DocDataKeyPress(key); };
    for (ui::Edit* e : {&SchData, &DocData})
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10)
                e == &SchData ? SpeedButton2Click() : SpeedButton1Click();
        };
    NDocEd.OnExit = exit([this] { NDocEdExit(); });
    EDost.OnExit = exit([this] { EDostExit(); });
    EDost.OnDblClick = [this](ui::Component&) { EDostDblClick(); };
    FromSkl.OnExit = exit([this] { FromSklExit(); });
    FromMOL.OnExit = exit([this] { FromMOLExit(); });
    ToSklEd.OnExit = exit([this] { ToSklEdExit(); });
    ToMol.OnExit = exit([this] { ToMolExit(); });
    for (ui::Edit* e : {&FromSkl, &FromMOL, &ToSklEd, &ToMol, &FromMat}) {
        e->OnDblClick = [this, e](ui::Component&) { FromSklDblClick(*e); };
        e->OnKeyUp = [this, e](ui::Component& s, int& key, ui::ShiftState shift) {
            if (key == ui::VK_F9 && e == &FromMat) {
                key = 0;
                catalogs::StockAvailabilityRequest r;
                // The names stand in the same order as the radio buttons in the loop below, and i
                // steps through both. With GS ticked, i is 2 and the kind is "GP", so reordering
                // one list means reordering the other.
                static const char* const kinds[] = {"M", "S", "GP", "NZP"};
                int i = 0;
                for (ui::RadioButton* b : {&MR, &SR, &GS, &NZP}) {
                    if (b->Checked())
                        r.Kind = kinds[i];
                    ++i;
                }
                // A blank or unreadable accounting date does not stop the lookup: the year and
                // month are then those of a default core::Date.
                const auto d = core::DecodeDate(
                    core::TryStrToDate(core::Trim(SchData.Text())).value_or(core::Date()));
                r.Year = d.year;
                r.Month = d.month;
                r.Warehouse = core::Trim(FromSkl.Text());
                // Scanned rolls are codes with their batch: listed as they are.
                if (ScanningMode) {
                    r.MatMasks = ScanStockMasks(ProdOperation, core::Trim(FromMat.Text()));
                    r.PoPartidi = true;
                }
                std::string name;
                const std::string code =
                    catalogs::ShowStockLookup(r, core::Trim(FromMat.Text()), name);
                // An empty code brings the warning and leaves FromMat as it was, with the focus
                // still in it.
                if (code.empty()) {
                    Warn("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
                    return;
                }
                // FromMATExit is not called here, unlike in FromSklDblClick. Checking the chosen
                // code is left to the exit event of FromMat as the focus goes to RCNum.
                FromMat.SetText(code);
                SetActiveControl(&RCNum);
                return;
            }
            common::F10AsDblClick(s, key, shift);
        };
    }
    for (ui::RadioButton* b : {&MR, &SR, &GS, &NZP})
        b->OnClick = [this, b](ui::Component&) { MRClick(b->Tag()); };
    for (ui::RadioButton* b : {&MEL, &SEL, &GPEL, &NZPEL})
        b->OnClick = [this, b](ui::Component&) { MELClick(b->Tag()); };
    SmE.OnExit = exit([this] { SmEExit(); });
    ToSm.OnExit = exit([this] { ToSmExit(); });
    FromMat.OnExit = exit([this] { FromMATExit(); });
    RCNum.OnExit = exit([this] { RCNumExit(); });
    RCNum.OnDblClick = [this](ui::Component&) { RCNumDblClick(); };
    RCNum.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            key = 0;
            RCNumDblClick();
        }
    };
    KolEd.OnExit = exit([this] { KolEdExit(); });
    KolEd.OnKeyPress = [this](ui::Component&, char32_t& key) { KolEdKeyPress(key); };
    // Entering and changing StEd are bound without the guard: StEdEnter takes the text to compare
    // with, and StEdChange keeps IsChanged up to date against it.
    StEd.OnEnter = [this](ui::Component&) { StEdEnter(); };
    StEd.OnChange = [this](ui::Component&) { StEdChange(); };
    StEd.OnExit = exit([this] { StEdExit(); });
    btnnew.OnClick = [this](ui::Component&) { btnnewClick(); };
    DelBtn.OnClick = [this](ui::Component&) { DelBtnClick(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    ExitBtn.OnClick = [this](ui::Component&) { ExitBtnClick(); };
    RCNum.OnKeyPress = [this](ui::Component&, char32_t& key) { RCNumKeyPress(key); };
    TegloBr.OnExit = exit([this] { TegloBrExit(); });
    OutKol.OnExit = exit([this] { OutKolExit(); });
    OutKol.OnKeyPress = [this](ui::Component&, char32_t& key) { OutKolKeyPress(key); };
    SplicesCB.OnClick = [this](ui::Component&) { SplicesCBClick(); };
    SplicesCB.OnKeyPress = [this](ui::Component&, char32_t& key) { SplicesCBKeyPress(key); };
    ScanSPL.OnExit = exit([this] { ScanSPLExit(); });
    SPLKol.OnExit = exit([this] { SPLKolExit(); });
    PrnBCBtn.OnClick = [this](ui::Component&) { PrnBCBtnClick(); };
}

// ---- Creation and showing ----

void TfmRazpad::MakeRows() {
    // The old rows go first, so a failed borrow leaves TempCDS null. The methods that use the rows
    // test for that, and FormShow tries again the next time the window is shown.
    TempCDS.reset();
    std::unique_ptr<data::MemTable> lines;
    if (!common::BorrowServerTable(lines, "W789", true, 0) || !lines) {
        ui::ShowPlainMessage("Borrow error");
        DBGrid1.SetDataSet(nullptr);
        return;
    }
    TempCDS = std::move(lines);
    TempCDS->Name = "TempCDS";
    // Posting and deleting lead to the same method, so the total and the amount left to distribute
    // follow both.
    TempCDS->AfterPost = [this](data::DataSet&) { TempCDSAfterPost(); };
    TempCDS->AfterDelete = [this](data::DataSet&) { TempCDSAfterPost(); };
    const auto& s = common::CurrentSession();
    std::vector<ui::DBGridColumn> columns = {
        {"Smetka", "Сметка", 70},      {"Skld", "Склад", 60},   {"Mat_Usl", "Код", 120},
        {"Text", "Наименование", 250}, {"Mrka1T", "Мярка", 60}, {"Kol1", "Количество", 90},
        {"SUMA", "Стойност", 100}};
    // The indexes are positions in the list above: 5 is Kol1 and 6 is SUMA. A column inserted
    // before them moves the masks to the wrong columns unless these numbers change too.
    columns[5].DisplayFormat = s.QuantityMask;
    columns[6].DisplayFormat = s.AmountMask;
    DBGrid1.SetColumns(std::move(columns));
    // The grid gets a plain pointer and TempCDS keeps the ownership, which is why FormClose
    // detaches the grid before the window is freed.
    DBGrid1.SetDataSet(TempCDS.get());
}

void TfmRazpad::FormCreate() {
    // With FL set, the recipe number alone is enough: RCNumExit takes the product from the recipe,
    // and RCNumDblClick lists recipes without filtering by product.
    FL = Flag(6, 30, 311, 525);
    REL = 200;
    // The value can then only be calculated. Turning TabStop off is more than a convenience:
    // KolEdExit reads it and runs StEdExit itself, since the focus will not pass through the
    // field.
    if (Flag(1, 705, 315, 88)) {
        StEd.SetReadOnly(true);
        StEd.SetColor(ui::clBtnFace);
        StEd.SetTabStop(false);
    }
}

void TfmRazpad::FormShow() {
    if (!TempCDS)
        MakeRows();
    if (Flag(1, 705, 303, 78) && Flag(1, 705, 303, 82)) {
        CBSmProizv.Show();
        CapSmpro.Show();
        std::unique_ptr<data::MemTable> accounts;
        // Emptied first, so that showing the window a second time does not list the accounts
        // twice.
        CBSmProizv.Items().Clear();
        if (common::ServerSqlTable("SELECT Smetka FROM DBProd.SmOsnPro", {}, 1, accounts) &&
            accounts) {
            for (accounts->First(); !accounts->Eof(); accounts->Next())
                CBSmProizv.Items().Add(accounts->FieldByName("Smetka").AsString());
        }
        // A failed query and an empty table end the same way: a warning and no selected account.
        // The window still opens, and ProductionAccount tests the account again when asked for it.
        if (CBSmProizv.Items().Count() == 0)
            Warn("Липсва сметка ");
        else
            CBSmProizv.SetItemIndex(0);
    }
    SetActiveControl(&SchData);
    SilentOutKol = false;
    // Read again at each showing. The exits of the contractor, item, recipe and quantity fields
    // branch on it, so it has to be set before the user reaches them.
    ScanningMode = Flag(1, 705, 314, 101);
    if (ScanningMode)
        ScanningShow();
}

void TfmRazpad::FormClose(ui::CloseAction& action) {
    // The grid lets go of the rows before Free destroys the window together with TempCDS.
    DBGrid1.SetDataSet(nullptr);
    action = ui::CloseAction::Free;
}

void TfmRazpad::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TfmRazpad::FormKeyDown(int& key) {
    if (key == ui::VK_ESCAPE) {
        key = 0;
        Close(); // typed work asks first
    } else if (key == ui::VK_F12) {
        key = 0;
        // F12 has two meanings. While SaveBtn is enabled it saves and the window stays under the
        // control of SaveBtnClick; once it is disabled, F12 closes this window and opens a fresh
        // one of the same type.
        if (SaveBtn.Enabled()) {
            SaveBtnClick();
            return;
        }
        Close();
        if (!Visible()) // unless the user kept the typed work
            ReopenDocumentWindow(Tag());
    }
}

// ---- Dates and number ----

void TfmRazpad::SchDataKeyPress(char32_t& key) {
    // Clearing the key keeps the plus sign out of the masked field. The focus then goes on to the
    // next field, as it does after a date picked from the calendar.
    if (key == U'+') {
        key = 0;
        SchData.SetText(TodayDateText());
        SetActiveControl(&NDocEd);
    }
}

void TfmRazpad::DocDataKeyPress(char32_t& key) {
    if (key == U'+') {
        key = 0;
        DocData.SetText(TodayDateText());
        SetActiveControl(&FromSkl);
    }
}

void TfmRazpad::SchDataExit() {
    CheckAccountingDateField(*this, SchData, documents::kMissingAccountingDate);
}

void TfmRazpad::DocDataExit() {
    // The document date is checked together with the accounting date in SchData, and a blank one
    // is refused here.
    CheckDocumentDateField(*this, DocData, SchData, BlankDocumentDate::Refused);
}

void TfmRazpad::NDocEdExit() {
    const std::string number = core::Trim(NDocEd.Text());
    if (number.empty())
        return;
    std::string found;
    // Only the fact that a row was found matters; what is read into found is not used. The
    // duplicate number stays in the field, with the focus back on it, so the user can correct it.
    if (common::KartArrayNoToName("DBSys", "MRazpad", "NoIsk", {common::KeyValue::Unicode(number)},
                                  found, 0)) {
        ui::ShowPlainMessage("Съществува документ с номер " + number);
        SetActiveControl(&NDocEd);
    }
}

void TfmRazpad::SpeedButton1Click() {
    if (common::PickDate(DocData))
        SetActiveControl(&FromSkl);
    else
        SetActiveControl(&DocData);
}

void TfmRazpad::SpeedButton2Click() {
    if (common::PickDate(SchData))
        SetActiveControl(&NDocEd);
    else
        SetActiveControl(&SchData);
}

// ---- Contractor, warehouses and MOLs ----

void TfmRazpad::EDostExit() {
    // In scanning mode a tag of 99 on EDost hands the whole exit to OrderCardExit, and the text is
    // then not looked up as a contractor code.
    if (ScanningMode && EDost.Tag() == 99) {
        OrderCardExit();
        return;
    }
    std::string name;
    common::KartNoToName("FBDATA", "Klienty", "Text_Text", core::Trim(EDost.Text()), name, true);
    DostName.SetCaption(name);
}

void TfmRazpad::EDostDblClick() {
    std::string result;
    common::ShowCustomerHelp(EDost, "", result);
    if (!core::Trim(result).empty())
        EDost.SetText(result);
    // Runs even when nothing was picked, so the name beside the field is refreshed from whatever
    // code is there. EDostExit also keeps the scanning branch working from here.
    EDostExit();
}

void TfmRazpad::FromSklExit() {
    if (!common::CheckCatalogueCode(kBreakdownWarehouses, &FromSkl, &Label17, nullptr, true, false))
        return;
    // The warehouse's own MOL is offered only when the field is blank, so one already typed
    // survives a change of warehouse. The receiving side in ToSklEdExit behaves differently.
    if (core::Trim(FromMOL.Text()).empty()) {
        std::string mol;
        common::KartNoToName("FBDATA", "Skld", "IdMOL", core::Trim(FromSkl.Text()), mol, true);
        if (!core::Trim(mol).empty()) {
            FromMOL.SetText(core::Trim(mol));
            FromMOLExit();
        } else if (FromMOL.Visible()) {
            SetActiveControl(&FromMOL);
        }
    }
}

void TfmRazpad::FromMOLExit() {
    common::CheckCatalogueCode(kBreakdownMols, &FromMOL, &Label18, nullptr, false, false);
}

void TfmRazpad::ToSklEdExit() {
    if (!common::CheckCatalogueCode(kBreakdownWarehouses, &ToSklEd, &Label5, nullptr, true, false))
        return;
    std::string mol;
    common::KartNoToName("FBDATA", "Skld", "IdMOL", core::Trim(ToSklEd.Text()), mol, true);
    // Here the MOL of the warehouse replaces whatever ToMol holds, even a typed one. The focus is
    // sent to ToMol only if the warehouse has none and the field is blank.
    if (!core::Trim(mol).empty()) {
        ToMol.SetText(core::Trim(mol));
        ToMolExit();
    } else if (ToMol.Visible() && core::Trim(ToMol.Text()).empty()) {
        SetActiveControl(&ToMol);
    }
}

void TfmRazpad::ToMolExit() {
    common::CheckCatalogueCode(kBreakdownMols, &ToMol, &Label7, nullptr, false, false);
}

// One handler for five fields: the tag chooses the list, and the address of the field chooses
// which check to run. The last branch is FromMat, so another field bound to this handler needs its
// own branch before it.
void TfmRazpad::FromSklDblClick(ui::Edit& field) {
    std::string result;
    common::ShowHelpByKind(field.Tag(), field, "", result);
    if (core::Trim(result).empty())
        return;
    field.SetText(result);
    if (&field == &FromSkl)
        FromSklExit();
    else if (&field == &FromMOL)
        FromMOLExit();
    else if (&field == &ToSklEd)
        ToSklEdExit();
    else if (&field == &ToMol)
        ToMolExit();
    else
        FromMATExit();
}

// ---- Item and accounts ----

void TfmRazpad::MRClick(int tag) {
    // The suffix completes column names in FromMATExit: 300 gives "Smetka303" and "Vari303", while
    // 100 gives plain "Smetka" and "Vari".
    SM_F = tag == 200 ? "304" : tag == 300 ? "303" : tag == 400 ? "NZP" : "";
    // The account and variant must be blanked before FromMATExit runs, because it fills in only
    // blank ones. Otherwise those of the previous kind would stay.
    SmE.SetText("");
    SmCap.SetCaption("");
    SmVar.SetText("");
    if (!core::Trim(FromMat.Text()).empty())
        FromMATExit();
    // A new kind can change the account and so the stock and the unit value, hence the quantity is
    // checked again. A blank, zero or unreadable quantity is skipped, so that changing the kind
    // does not bring up the error message of KolEdExit.
    if (BreakdownNumber(KolEd.Text()) != core::kNotANumber && BreakdownNumber(KolEd.Text()) != 0)
        KolEdExit();
}

void TfmRazpad::SmEExit() {
    const std::string account = core::Trim(SmE.Text());
    std::string name;
    if (common::KartNoToName("FBDATA", "ms", "Ms_Text", account, name, true)) {
        SmCap.SetCaption(name);
    } else if (!account.empty()) {
        // An unknown account is wiped, so it cannot reach the posting context. A blank field
        // passes without a warning, and FromMATExit can then fill it from the item.
        SmE.SetText("");
        SmCap.SetCaption("");
        Warn("Липсва в картотеката!");
    }
}

void TfmRazpad::MELClick(int tag) {
    REL = tag;
    // The same account that FromMATExit sets on the source side for NZP. The other kinds leave
    // ToSm as it is.
    if (tag == 215)
        ToSm.SetText("611");
}

void TfmRazpad::ToSmExit() {
    std::string name;
    if (common::KartNoToName("FBDATA", "ms", "ms_text", core::Trim(ToSm.Text()), name, true)) {
        ToSmCap.SetCaption(name);
    } else {
        // An unknown account is cleared without a message. A blank ToSm means that
        // TempCDSAfterPost leaves the accounts of the rows alone.
        ToSm.SetText("");
        ToSmCap.SetCaption("");
    }
}

void TfmRazpad::FromMATExit() {
    // While scanning, the roll has to be accepted before anything is looked up, unless IzvlFl is
    // set. The early return leaves the account and the stock figures unchanged.
    if (ScanningMode && !IzvlFl && !ScannedRollAccepted())
        return;
    if (!common::CheckCatalogueCode(kBreakdownMaterials, &FromMat, &FromMatName, &MsrCap, false,
                                    false))
        return;
    const std::string code = core::Trim(FromMat.Text());
    // For NZP the account and variant are fixed and overwrite what was typed. For the other kinds
    // the item's own values fill in only what is blank, so a typed account or variant is kept.
    if (NZP.Checked()) {
        SmE.SetText("611");
        SmEExit();
        SmVar.SetText("1");
    } else {
        std::string v;
        if (core::Trim(SmE.Text()).empty()) {
            common::KartNoToName("FBDATA", "Mat", "Smetka" + SM_F, code, v, true);
            SmE.SetText(core::Trim(v));
            SmEExit();
        }
        if (core::Trim(SmVar.Text()).empty()) {
            common::KartNoToName("FBDATA", "Mat", "Vari" + SM_F, code, v, true);
            SmVar.SetText(core::Trim(v));
        }
    }
    // A reference to the shared posting context, not a copy. The account, warehouse and item go
    // into it, the scheme works on it, and the result is read back from it. The last three levels
    // are cleared so that nothing stays from an earlier posting.
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.Acc = core::Trim(SmE.Text());
    ctx.An1 = core::Trim(FromSkl.Text());
    ctx.An2 = code;
    ctx.An3.clear();
    ctx.An4.clear();
    ctx.An5.clear();
    std::string res;
    const std::string scheme = core::Trim(SmVar.Text());
    // The variant names the posting scheme. Without one, the user is asked for the method.
    if (!scheme.empty())
        common::ResolvePostingScheme(scheme, res);
    else
        common::AskPostingMethod(false, res);
    // Copied only after the scheme is resolved, so it takes the levels as they stand in the
    // context then, not as they were filled in above.
    NivaIZD = {core::Trim(ctx.Acc), ctx.An1, ctx.An2, ctx.An3, ctx.An4, ctx.An5};
    // Zeroed first, so that with no account the stock shows as nothing instead of as the previous
    // item's, and KolEdExit compares the typed quantity with 0.
    Kol = Sto = cen = 0;
    if (!NivaIZD[0].empty())
        ledger::GetAccountQtyValuePrice(
            ledger::MakeAccountPath(NivaIZD[0], NivaIZD[1], NivaIZD[2], NivaIZD[3], NivaIZD[4],
                                    NivaIZD[5]),
            Kol, Sto, core::TryStrToDate(core::Trim(SchData.Text())).value_or(core::Date()), cen,
            false, false);
    const auto& s = common::CurrentSession();
    NalKol.SetCaption(core::FormatFloat(s.QuantityMask, Kol));
    NalSt.SetCaption(core::FormatFloat(s.AmountMask, Sto));
}

// ---- Recipe ----

void TfmRazpad::RCNumExit() {
    const std::string recipe = core::Trim(RCNum.Text());
    if (recipe.empty())
        return;
    // rfind with position 0 tests for a prefix, and the upper case makes it ignore the case of the
    // letters: "laser-12" goes to SetDefinitionExit, while "X-LASER" is looked up as an ordinary
    // recipe. For kLaserOperation the name does not matter.
    if (ScanningMode &&
        (ProdOperation == kLaserOperation || core::UpperCase(recipe).rfind("SLITTING", 0) == 0 ||
         core::UpperCase(recipe).rfind("LASER", 0) == 0)) {
        SetDefinitionExit();
        return;
    }
    std::string product = core::Trim(FromMat.Text());
    // The two settings exclude each other. With FL the product comes from the recipe, and stays
    // the typed code if the recipe is not found; otherwise the second flag cuts the code after its
    // last dot, as RCNumDblClick does for its list.
    if (FL) {
        std::string found;
        if (common::KartFind("DBProd", "Recepti", "ReceptaId", recipe, "IzdelieId", found))
            product = core::Trim(found);
    } else if (Flag(1, 380, 3712, 14)) {
        product = common::StripAfterLastDot(product);
    }
    std::string values;
    if (!common::KartArrayNoToName(
            "DBProd", "Recepti", "Rec_text,Rec_Kol,Rec_tochki,Rec_MqrkaID",
            {common::KeyValue::Unicode(product), common::KeyValue::Unicode(recipe)}, values, 0)) {
        // The message names the code as typed, which may differ from the product actually searched
        // for. The recipe values of the previous successful lookup stay in place.
        Warn("За изделие №" + core::Trim(FromMat.Text()) + " няма рецепта №" + recipe);
        SetActiveControl(&RCNum);
        return;
    }
    // The columns come back in one string separated by zero characters, in the order asked for.
    // Starting with one empty element keeps back() valid from the first character, so "A", "10"
    // and "5" joined this way become fields 0, 1 and 2.
    std::vector<std::string> fields(1);
    for (char c : values) {
        if (c == '\0')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    // A column missing from the answer reads as blank, which the parsing below turns into 0.
    const auto field = [&fields](std::size_t i) { return i < fields.size() ? fields[i] : ""; };
    RecName.SetCaption(field(0));
    RecKolCap.SetCaption(field(1));
    Rec_Kol = core::ParseAmountDef(core::Trim(field(1)), 0);
    Tochki = core::ParseAmountDef(core::Trim(field(2)), 0);
    // Stored only after a successful lookup, and with the product as it was searched for, not as
    // typed.
    NeedsProduct = product;
    NeedsRecipe = recipe;
}

void TfmRazpad::RCNumDblClick() {
    std::string product = core::Trim(FromMat.Text());
    if (Flag(1, 380, 3712, 14))
        product = common::StripAfterLastDot(product);
    std::string result;
    common::ShowHelpList(RCNum.Text(), "DBProd", "Recepti", "ReceptaID", "Rec_Text", "", "",
                         FL ? "" : "D.IzdelieID=" + data::FilterLiteral(product), 9, 999, 999,
                         "Рецепти", "Рецепта №#80@Наименование на рецептата#500@", 320, result);
    if (!core::Trim(result).empty())
        RCNum.SetText(result);
}

// ---- Quantity and value ----

void TfmRazpad::KolEdKeyPress(char32_t& key) {
    if (key == U'+') {
        key = 0;
        // Takes the whole stock as shown, already formatted by the quantity mask.
        KolEd.SetText(NalKol.Caption());
    }
}

void TfmRazpad::KolEdExit() {
    const auto& s = common::CurrentSession();
    const double typed = BreakdownNumber(KolEd.Text());
    if (typed == core::kNotANumber || typed <= 0) {
        ui::ShowMessageDialog("Невалидни данни за числово поле!", ui::mtError, kCaption,
                              {ui::mbOK});
        KolEd.SetText("");
        SetActiveControl(&KolEd);
        return;
    }
    const double q = common::RoundUpByMask(s.QuantityMask, typed);
    // Both sides are rounded by the same mask, so digits of the stock that are not displayed
    // cannot make the full quantity copied from NalKol look too large.
    if (q > common::RoundUpByMask(s.QuantityMask, Kol)) {
        Warn("Въведеното количество е по-голямо от наличното!");
        // The value is still worked out for the refused quantity, but from the price cen. OstST is
        // not updated on this path, and the focus returns to the quantity.
        StEd.SetText(core::FloatToStr(common::RoundUpByMask(s.AmountMask, q * cen)));
        SetActiveControl(&KolEd);
        return;
    }
    KolEd.SetText(core::FormatFloat(s.QuantityMask, q));
    // The unit value is the stock's value divided by its quantity: 40 pieces worth 100 give 2.5
    // each, so 10 pieces are worth 25. The test avoids dividing by zero, and with no stock value
    // StEd keeps its text. Red marks a calculated value until StEdEnter turns it black.
    if (Sto != 0 && Kol != 0) {
        StEd.SetText(core::FormatFloat(s.AmountMask, q * (Sto / Kol)));
        ui::Font font = StEd.GetFont();
        font.FontColor = ui::clRed;
        StEd.SetFont(font);
        // Set after the text, because StEdChange rewrites this flag by comparing the text with
        // SumText.
        IsChanged = true;
    }
    // The whole value is the starting amount to distribute. TempCDSAfterPost later takes the sum
    // of the rows off it.
    OstST = StEd.Text();
    if (!StEd.TabStop())
        StEdExit();
    if (ScanningMode)
        SetActiveControl(OutKol.Visible() ? static_cast<ui::Control*>(&OutKol) : &SaveBtn);
}

void TfmRazpad::StEdEnter() {
    SumText = StEd.Text();
    IsChanged = false;
    ui::Font font = StEd.GetFont();
    font.FontColor = ui::clBlack;
    StEd.SetFont(font);
}

void TfmRazpad::StEdChange() {
    IsChanged = StEd.Text() != SumText;
}

// ---- Rows ----

void TfmRazpad::btnnewClick() {
    if (!TempCDS)
        return;
    for (;;) {
        const int kind = common::ChooseLineKind(true, true, true, false, false, false, false,
                                                "Разпад ...", false, "", this);
        if (kind == common::lkExit)
            return;
        // Any other kind brings the choice up again; only lkExit leaves the outer loop.
        if (kind != common::lkMaterials && kind != common::lkGoods && kind != common::lkProducts)
            continue;
        // The chosen kind stays until the dialog returns false, so several rows can be added in a
        // run. The request is rebuilt each round because OstST changes as rows are posted: with a
        // value of 100 and a first row of 30, the next round shows 70.
        for (;;) {
            documents::GoodsLineRequest r;
            r.Date = core::TryStrToDate(core::Trim(SchData.Text())).value_or(core::Date());
            r.Warehouse = core::Trim(ToSklEd.Text());
            r.Kind = kind;
            r.DocType = 315;
            r.Lines = TempCDS.get();
            r.ImportInfo = "Стойност за разпределение: " + OstST;
            r.Owner = this;
            if (!BreakdownGoodsLine()(r))
                break;
        }
    }
}

void TfmRazpad::TempCDSAfterPost() {
    data::DataSet& t = *TempCDS;
    // The account is rewritten only on a row at rest in browse state, and only if the row already
    // has one. The empty test matters after the last row is deleted.
    if (t.State() == data::DataSetState::Browse && !t.IsEmpty()) {
        const std::string forced = core::Trim(ToSm.Text());
        const std::string account = core::Trim(t.FieldByName("Smetka").AsString());
        if (!forced.empty() && !account.empty() && account != forced) {
            t.Edit();
            t.FieldByName("Smetka").SetAsString(forced);
            // This post calls the same method again. By then the account equals the forced one, so
            // the inner call goes on to the totals and the outer one returns without repeating
            // them. For example, a row on 304 with ToSm at 611 is posted again as 611 and then
            // summed.
            t.Post();
            return;
        }
    }
    const auto& s = common::CurrentSession();
    const double sum = t.Sum("Suma");
    RSumSt.SetCaption(core::FormatFloat(s.AmountMask, sum));
    const double value = core::ParseAmountDef(core::Trim(StEd.Text()), 0);
    // What remains to distribute: a value of 100 with rows of 72.50 leaves 27.50. The result is
    // negative when the rows come to more than the value, and an unreadable value counts as 0.
    OstST = core::FormatFloat(s.AmountMask, value - sum);
}

void TfmRazpad::DelBtnClick() {
    if (TempCDS && TempCDS->Active() && TempCDS->RecordCount() > 0)
        TempCDS->Delete();
}

void TfmRazpad::SpeedButton4Click() {
    // The reversal takes a document of this window's own type.
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

void TfmRazpad::ExitBtnClick() {
    Close();
}

// All three outputs are set, so whatever the caller held in them is replaced by no discount.
void TfmRazpad::GoodsLineDiscount(bool& on, double& value, bool& byGoodsGroups) const {
    on = false;
    value = 0;
    byGoodsGroups = false;
}

// The result has three meanings: an empty string when no account is required, nullopt when one is
// required but missing and the user has been warned, and otherwise the trimmed account. Callers
// must tell the first two apart, since only nullopt is a failure.
std::optional<std::string> TfmRazpad::ProductionAccount() const {
    if (!Flag(1, 705, 303, 78))
        return std::string();
    // The list is shown only when both flags in FormShow are set. With just the first of them, the
    // account comes from the setting instead.
    std::string account =
        CBSmProizv.Visible() ? CBSmProizv.Text() : common::GetNastr(6, 30, 311, 12);
    if (core::Trim(account).empty()) {
        Warn("Липсва сметка ");
        return std::nullopt;
    }
    return core::Trim(account);
}

} // namespace warehouse
