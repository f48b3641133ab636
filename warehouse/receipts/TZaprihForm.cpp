// The warehouse receipt window: its controls, the settings that shape it, the header checks, the
// receipt code, the low-value box, the lines and their totals, the keyboard and the buttons.
#include "warehouse/receipts/TZaprihForm.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/PostingSchemes.h"
#include "common/ServerTableSource.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "documents/DocumentServices.h"
#include "documents/ExtractedDocuments.h"
#include "documents/LineEntry.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "reporting/CatalogCodeAsks.h"
#include "warehouse/DocumentHeaderBlock.h"
#include "warehouse/DocumentWindowParts.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/posting/WarehouseBuilderRules.h"
#include "warehouse/posting/WarehouseReceiptPosting.h"
#include "warehouse/receipts/ReceiptLines.h"
#include "warehouse/receipts/TZaprihFormRed.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

// This one limit covers the document number and the six code fields, so changing it changes what
// can be typed in all seven.
constexpr int kReceiptCodeLength = 20;

// The session's suffix is appended to "Text" to name the column that holds a name in the user's
// language. The KodPri and Prices lookups use it; the warehouse, person and supplier lookups read
// fixed columns.
std::string ReceiptLanguage() {
    return common::CurrentSession().LanguageSuffix;
}

} // namespace

// Only the controls and their handlers are made here. The settings are read and the lines table is
// made in FormShow, so until then MatTable is null and the methods that use it have to allow for
// that. The tag holds the document type that SpeedButton4Click later passes on.
TZaprihForm::TZaprihForm(ui::Component* owner) : ui::Form(owner, "ZaprihForm") {
    SetTag(kReceiptNed);
    SetCaption("Складова разписка за приемане на материали");
    BuildControls();
    BindEvents();
}

// Defined here and not in the header, because the header only forward-declares data::MemTable and
// the unique_ptr that holds it needs the full type to delete it.
TZaprihForm::~TZaprihForm() = default;

// The optional panels and the source field start hidden. FormShow reveals the panels by the
// settings, and ChooseSource reveals the source field by the receipt code. All of them still get a
// place in the layout.
void TZaprihForm::BuildControls() {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    SetDateMasks({&MaskEdit2, &MaskEdit1});
    NumDoc.SetMaxLength(kReceiptCodeLength);
    MalCB.SetCaption("От малоценка");
    PanelMAL.SetVisible(false);
    Label5.SetVisible(false);
    Edit1.SetVisible(false);
    PrevozPanel.SetVisible(false);
    CenaPanel.SetVisible(false);
    for (ui::Edit* e : {&Edit8, &Edit10, &Edit5, &Edit1, &Edit4, &EdCena})
        e->SetMaxLength(kReceiptCodeLength);
    // The position of a caption is the kind number that BitBtn3Click compares with
    // kReceiptTextKind and that RunLineDialog hands to the line dialog, so the order must not
    // change on its own. The ampersands mark accelerators and KindText strips them.
    SetArticleKinds(matOrStok, {"&Материал", "&Стокa", "&Готова продукция", "&Незав. пр-во",
                                "Свободен &текст"});
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetTabStop(false);
    SKol.SetAlignment(ui::TextAlignment::Right);
    SSum.SetAlignment(ui::TextAlignment::Right);
    CaptionDocumentButtons(
        {BitBtn3, BitBtn2, BitBtn4, BitBtn1, SpeedButton4, IzvlBtn, SpeedButton3});

    // The panels beside and under the header, each by its own rows.
    ui::RowLayout mal(PanelMAL, 2);
    mal.PlaceFree({{&MalCB}}, 0);
    mal.Place(Label12, "МОЛ", Label11, 14, 1);
    mal.Place(Label15, "Звено", Label10, 14, 2);
    mal.SizeToFit(PanelMAL);
    const struct {
        ui::Panel& Panel;
        ui::Label& Caption;
        const char* Text;
        ui::Edit& Code;
        ui::Label& Name;
    } panels[] = {{PrevozPanel, Label7, "Превозвач", Edit4, Label8},
                  {CenaPanel, Label9, "Вид цена", EdCena, CenCap}};
    for (const auto& p : panels) {
        ui::RowLayout row(p.Panel, 2);
        row.Place(p.Caption, p.Text, {{&p.Code, 8}, {&p.Name, 28}}, 0);
        row.SizeToFit(p.Panel);
    }

    // The three blocks are stacked by height: the header first, then the codes starting from the
    // header's height, then the rows starting from the height of the codes. Each must be filled
    // before the next is constructed, or the next one starts too high.
    DocumentHeaderBlock header(*this);
    header.PlaceDates({{Label1, "Счетоводна дата", MaskEdit2, 11, &SpeedButton2},
                       {Label2, "N документ", NumDoc, 12},
                       {Label3, "Дата", MaskEdit1, 11, &SpeedButton1}});
    header.Extra({{&SpeedButton4, 0}, {&IzvlBtn, 0}}, 0);
    header.PlaceGroup(GroupBox1, "Приел",
                      {{Label4, "Склад", Edit8, Label17}, {Label6, "МОЛ", Edit10, Label18}}, 0);
    header.PlaceBeside(PanelMAL, 1);

    // Under the header: the receipt code (or the source), the carrier and price panels, the
    // kinds, the lines with their totals, the buttons.
    ui::RowLayout codes(*this, header.Height() - 8);
    codes.Place(Label13, "Код приход", {{&Edit5, 8}, {&Label14, 28}}, 0);
    codes.PlaceFree({{&Label5, 10}, {&Edit1, 10}, {&Label16, 28}}, 0, 1);
    codes.PlaceFree({{&PrevozPanel, ui::RowLayout::kOwnSize}}, 1, 0);
    codes.PlaceFree({{&CenaPanel, ui::RowLayout::kOwnSize}}, 1, 1);
    ui::RowLayout rows(*this, codes.Height() - 8);
    // The lines block is at least as wide as the wider of the two blocks above it, so the final
    // SizeToFit does not cut off the header or the codes.
    rows.SetMinWidth(std::max(header.Width(), codes.Width()));
    rows.PlaceFree({{&matOrStok, 96}}, 0, 0, 2);
    rows.PlaceFree({{&DBGrid1, 96}}, 2, 0, 5);
    rows.Place(Label19, "Общо за документа", {{&SKol, 12}, {&SSum, 14}}, 7);
    rows.PlaceFree({{&BitBtn3}, {&BitBtn2}, {&BitBtn4}, {&BitBtn1}}, 8, 0);
    rows.PlaceButtons({&SpeedButton3}, 8);
    rows.SizeToFit(*this);
}

// A handler may show a message or move the focus, which can fire another exit event while it is
// still running. One flag serves all the fields, so such a nested call returns at once. A handler
// that needs another field's check from inside its own must therefore call that method directly
// and not through here.
void TZaprihForm::RunExit(void (TZaprihForm::*f)()) {
    const ui::ReentryGuard reset(inExit_);
    if (reset.Again())
        return;
    (this->*f)();
}

// Two wrappers are used: exit goes through RunExit and its guard, click calls the method straight
// away. Both call through a member pointer, so a virtual handler overridden in a derived window is
// the one that runs, although the binding is made in this constructor.
void TZaprihForm::BindEvents() {
    const auto exit = [this](void (TZaprihForm::*f)()) {
        return [this, f](ui::Component&) { RunExit(f); };
    };
    const auto click = [this](void (TZaprihForm::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnShow = click(&TZaprihForm::FormShow);
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    // Typed work means at least one line in the table; a filled header without lines does not
    // count. The null test is needed because MakeLines can leave the window without a table.
    documents::AskBeforeDroppingWork(
        *this, [this] { return MatTable && MatTable->Active() && !MatTable->IsEmpty(); }, kCaption);
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    MaskEdit2.OnExit = exit(&TZaprihForm::MaskEdit2Exit);
    MaskEdit2.OnKeyPress = [this](ui::Component&, char32_t& key) { MaskEdit2KeyPress(key); };
    MaskEdit1.OnExit = exit(&TZaprihForm::MaskEdit1Exit);
    MaskEdit1.OnKeyPress = [this](ui::Component&, char32_t& key) { MaskEdit1KeyPress(key); };
    NumDoc.OnExit = exit(&TZaprihForm::NumDocExit);
    Edit8.OnExit = exit(&TZaprihForm::Edit8Exit);
    Edit10.OnExit = exit(&TZaprihForm::Edit10Exit);
    Edit4.OnEnter = click(&TZaprihForm::Edit4Enter);
    Edit4.OnExit = exit(&TZaprihForm::Edit4Exit);
    Edit1.OnExit = exit(&TZaprihForm::Edit1Exit);
    Edit5.OnEnter = click(&TZaprihForm::Edit5Enter);
    Edit5.OnExit = exit(&TZaprihForm::Edit5Exit);
    EdCena.OnExit = exit(&TZaprihForm::EdCenaExit);
    Edit5.OnDblClick = click(&TZaprihForm::Edit5DblClick);
    Edit8.OnDblClick = click(&TZaprihForm::Edit8DblClick);
    Edit10.OnDblClick = click(&TZaprihForm::Edit10DblClick);
    Edit1.OnDblClick = click(&TZaprihForm::Edit1DblClick);
    Edit4.OnDblClick = click(&TZaprihForm::Edit4DblClick);
    EdCena.OnDblClick = click(&TZaprihForm::EdCenaDblClick);
    for (ui::Edit* e : {&Edit5, &Edit8, &Edit10, &Edit1, &Edit4, &EdCena})
        e->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
    SpeedButton1.OnClick = click(&TZaprihForm::SpeedButton1Click);
    SpeedButton2.OnClick = click(&TZaprihForm::SpeedButton2Click);
    MalCB.OnClick = click(&TZaprihForm::MalCBClick);
    matOrStok.OnExit = exit(&TZaprihForm::matOrStokExit);
    BitBtn3.OnClick = click(&TZaprihForm::BitBtn3Click);
    BitBtn2.OnClick = click(&TZaprihForm::BitBtn2Click);
    BitBtn4.OnClick = click(&TZaprihForm::BitBtn4Click);
    BitBtn1.OnClick = click(&TZaprihForm::BitBtn1Click);
    SpeedButton3.OnClick = click(&TZaprihForm::SpeedButton3Click);
    SpeedButton4.OnClick = click(&TZaprihForm::SpeedButton4Click);
    IzvlBtn.OnClick = click(&TZaprihForm::IzvlBtnClick);
}

// An index outside the list, such as -1 when no kind is selected, gives an empty text. Otherwise
// the accelerator mark is dropped: "&Материал" becomes "Материал".
std::string TZaprihForm::KindText(int index) const {
    if (index < 0 || index >= matOrStok.Items().Count())
        return {};
    return core::StringReplace(matOrStok.Items()[index], "&", "");
}

// Without an open table the total is 0, so the labels can be filled even when the lines could not
// be made.
double TZaprihForm::TotalQuantity() const {
    return MatTable && MatTable->Active() ? MatTable->Sum("Amount") : 0;
}

double TZaprihForm::TotalValue() const {
    return MatTable && MatTable->Active() ? MatTable->Sum("Value") : 0;
}

// ---- Showing and closing ----

void TZaprihForm::MakeLines() {
    MatTable.reset();
    std::unique_ptr<data::MemTable> lines;
    // The table goes into a local first and reaches MatTable only on success. After a failure
    // MatTable stays null, the grid is detached, and the line buttons do nothing because they test
    // for it.
    if (!common::BorrowServerTable(lines, LinesStructure(), true, 0) || !lines) {
        ui::ShowPlainMessage("Borrow error");
        DBGrid1.SetDataSet(nullptr);
        return;
    }
    MatTable = std::move(lines);
    MatTable->Name = "MatTable";
    // Both events lead to the same recount, so the totals follow every posted or deleted row,
    // including rows posted by code outside this class, such as the line dialog.
    MatTable->AfterPost = [this](data::DataSet&) { MatTableAfterPost(); };
    MatTable->AfterDelete = [this](data::DataSet&) { MatTableAfterPost(); };
    DBGrid1.SetDataSet(MatTable.get());
}

std::vector<ui::DBGridColumn> TZaprihForm::LineColumns() const {
    const auto& session = common::CurrentSession();
    std::vector<ui::DBGridColumn> columns = {
        {"MatNo", "N Материал", 85},  {"MatDesc", "Наименование на материала", 226},
        {"Mesure", "Мярка", 69},      {"Price", "Цена", 68},
        {"Amount", "Количество", 93}, {"Value", "Стойност", 100}};
    // The masks are set by position: 3 is the price, 4 the quantity and 5 the value. Inserting or
    // moving a column above means changing these indexes too.
    columns[3].DisplayFormat = session.PriceMask;
    columns[4].DisplayFormat = session.QuantityMask;
    columns[5].DisplayFormat = session.AmountMask;
    return columns;
}

void TZaprihForm::FormShow() {
    // 1. The dates, the source and the carrier cleared.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MaskEdit2, &MaskEdit1, &Edit1, &Label5, &Label8, &Label10, &Label11, &NumDoc, &Edit4})
        c->SetText("");
    // Tag says what the source field holds: 0 nothing to check, 1 a supplier, 2 a warehouse. With
    // 0, Edit1Exit returns before any lookup, so a hidden field never holds the user back.
    Edit1.SetTag(0);
    Edit1.Hide();
    Label5.Hide();
    // 2. The carrier.
    if (core::Trim(SettingText(4, 702, 800, 2)) == "1") {
        // The height only grows: a window 400 high becomes 434, and one already 600 high keeps its
        // size. The price panel below uses the same limit, so showing both panels does not add up.
        SetHeight(std::max(Height(), 434));
        PrevozPanel.Show();
    }
    // 3. The price kind.
    if (Flag(1, 705, 303, 55)) {
        // Edc is remembered because RunLineDialog needs it later to show the price kind in the
        // line dialog and to pass on the code chosen here.
        Edc = true;
        SetHeight(std::max(Height(), 434));
        CenaPanel.Show();
    }
    // 4. Low-value items.
    PanelMAL.SetVisible(Flag(4, 704, 705, 0));
    if (PanelMAL.Visible()) {
        // A blank or non-numeric setting counts as 0, the Person scheme. When the panel is hidden
        // the setting is not read and the index keeps its earlier value.
        LowValueSchemeIndex =
            core::TryStrToInt(core::Trim(SettingText(4, 704, 705, 3))).value_or(0);
    }
    // 5.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Edit5, &Label14, &Label16, &Edit8,
                                                              &Label17, &Edit10, &Label18})
        c->SetText("");
    // 6, 7. The lines and their columns.
    MakeLines();
    DBGrid1.SetColumns(LineColumns());
    // Called by hand once, because a new table has posted nothing yet and the total labels would
    // otherwise keep their old text.
    MatTableAfterPost();
    // 8.
    SetActiveControl(&MaskEdit2);
    PartFL = Flag(4, 802, 880, 769);
}

void TZaprihForm::FormClose(ui::CloseAction& action) {
    // The grid lets go of the table before it is closed. The Free action then destroys the window,
    // and MatTable goes with it.
    DBGrid1.SetDataSet(nullptr);
    if (MatTable)
        MatTable->Close();
    action = ui::CloseAction::Free;
}

// ---- Dates and number ----

void TZaprihForm::MaskEdit2KeyPress(char32_t& key) {
    if (key == U'+') {
        // The key is zeroed so that the plus sign does not also land in the masked field after
        // today's date has been filled in.
        key = 0;
        MaskEdit2.SetText(TodayDateText());
        SetActiveControl(&NumDoc);
    }
}

void TZaprihForm::MaskEdit1KeyPress(char32_t& key) {
    if (key == U'+') {
        key = 0;
        MaskEdit1.SetText(TodayDateText());
        SetActiveControl(&Edit8);
    }
}

void TZaprihForm::MaskEdit2Exit() {
    CheckAccountingDateField(*this, MaskEdit2, documents::kMissingAccountingDate);
}

// The document date is checked together with the accounting date in MaskEdit2, within the year,
// and a blank one is refused. The result therefore depends on the accounting date having been
// entered first.
void TZaprihForm::MaskEdit1Exit() {
    CheckDocumentDateField(*this, MaskEdit1, MaskEdit2, BlankDocumentDate::Refused,
                           documents::DocumentDateSpan::WithinYear);
}

void TZaprihForm::NumDocExit() {
    if (NumberFree(*this, NumDoc, {"MSkr", "MSkrCount", "FBDATA"}))
        SetActiveControl(&MaskEdit1);
}

void TZaprihForm::SpeedButton1Click() {
    // The focus moves on only when a date was picked; otherwise it stays on the date field. The
    // cast gives the two branches of the conditional a common pointer type.
    SetActiveControl(common::PickDate(MaskEdit1) ? static_cast<ui::Control*>(&Edit8) : &MaskEdit1);
}

void TZaprihForm::SpeedButton2Click() {
    SetActiveControl(common::PickDate(MaskEdit2) ? static_cast<ui::Control*>(&NumDoc) : &MaskEdit2);
}

// ---- Warehouse, persons, source and price kind ----

void TZaprihForm::Edit8Exit() {
    const std::string code = core::Trim(Edit8.Text());
    if (code.empty()) {
        Label17.SetCaption("");
        return;
    }
    std::string name;
    if (!common::KartNoToName("FBDATA", "Skld", "Text_text", code, name, true)) {
        RefuseCode(*this, "Няма такъв склад в картотеката!", Edit8, Label17);
        return;
    }
    Label17.SetCaption(name);
    std::string mol;
    // A warehouse with a person of its own replaces whatever stands in Edit10. Edit10Exit is
    // called directly because this method normally runs inside RunExit, whose guard would turn a
    // second RunExit into nothing, leaving the person's name unfilled.
    if (common::KartNoToName("FBDATA", "Skld", "idmol", code, mol, true) &&
        !core::Trim(mol).empty()) {
        Edit10.SetText(core::Trim(mol));
        Edit10Exit();
    }
}

namespace {

// A person's field and its name label; false after the message (the field cleared, focused).
bool CheckReceiptPerson(ui::Form& f, ui::Edit& field, ui::Label& name) {
    const std::string code = core::Trim(field.Text());
    // The name is cleared before the lookup, so a blank or unknown code never keeps the previous
    // person's name. A blank code is accepted and returns true.
    name.SetCaption("");
    if (code.empty())
        return true;
    std::string text;
    if (!common::KartNoToName("FBDATA", "MOL", "Text_Text", code, text, true)) {
        ui::ShowPlainMessage("Няма такъв МОЛ в картотеката!");
        field.SetText("");
        f.SetActiveControl(&field);
        return false;
    }
    name.SetCaption(text);
    return true;
}

} // namespace

void TZaprihForm::Edit10Exit() {
    CheckReceiptPerson(*this, Edit10, Label18);
}

void TZaprihForm::Edit4Enter() {
    Label8.SetCaption("");
}

void TZaprihForm::Edit4Exit() {
    CheckReceiptPerson(*this, Edit4, Label8);
}

void TZaprihForm::Edit1Exit() {
    const std::string code = core::Trim(Edit1.Text());
    if (code.empty())
        Label16.SetCaption("");
    // Past this point a source is required. A known code gets its name and the method ends; an
    // unknown one gives a message and returns the focus; a blank one returns the focus without a
    // message.
    if (Edit1.Tag() != 1 && Edit1.Tag() != 2)
        return;
    const bool supplier = Edit1.Tag() == 1;
    std::string name;
    if (!code.empty() &&
        common::KartNoToName("FBDATA", supplier ? "Klienty" : "Skld",
                             supplier ? "Text_Text" : "Text_text", code, name, true)) {
        Label16.SetCaption(name);
        return;
    }
    if (!code.empty())
        ui::ShowPlainMessage(supplier ? "Липсва в картотеката на контрагентите!"
                                      : "Няма такъв склад в картотеката!");
    SetActiveControl(&Edit1);
}

void TZaprihForm::EdCenaExit() {
    const std::string code = core::Trim(EdCena.Text());
    if (code.empty()) {
        CenCap.SetCaption("");
        return;
    }
    std::string name;
    if (!common::KartNoToName("FBDATA", "Prices", "Text" + ReceiptLanguage(), code, name, true)) {
        RefuseCode(*this, "Липсва такъв вид цена!", EdCena, CenCap);
        return;
    }
    CenCap.SetCaption(name);
}

// ---- The receipt code ----

void TZaprihForm::Edit5Enter() {
    // Entering the field drops the earlier code, so it has to be typed or picked again. Setting
    // the tag to 0 also suspends the check of the source field until ChooseSource sets it for the
    // new code.
    Edit5.SetText("");
    Label14.SetCaption("");
    Edit1.SetTag(0);
}

void TZaprihForm::Edit5Exit() {
    const std::string code = core::Trim(Edit5.Text());
    if (code.empty()) {
        Label14.SetCaption("");
        return;
    }
    const std::string alias = "DBKart";
    std::string name;
    if (!common::KartNoToName(alias, "KodPri", "Text" + ReceiptLanguage(), code, name, true)) {
        RefuseCode(*this, "Липсва такъв код!", Edit5, Label14);
        return;
    }
    Label14.SetCaption(name);
    std::string account, variant, correspondent;
    common::KartNoToName(alias, "KodPri", "Smetka", code, account, true);
    common::KartNoToName(alias, "KodPri", "Vari", code, variant, true);
    common::KartNoToName(alias, "KodPri", "MSmetka", code, correspondent, true);
    account = core::Trim(account);
    KodPriVari = core::Trim(variant);
    // This is a reference to the shared posting context and not a copy, so the values set here are
    // what other code using the context sees.
    auto& p = common::CurrentPostingContext();
    p.Acc = account;
    p.LinePath = core::Trim(correspondent);
    // A code without a variant has its method asked for. The five levels are emptied first, so
    // that none left by an earlier document can pass for an answer; the text returned in res is
    // not used.
    if (KodPriVari.empty()) {
        p.An1.clear();
        p.An2.clear();
        p.An3.clear();
        p.An4.clear();
        p.An5.clear();
        std::string res;
        documents::line_entry::AskMethod(res);
    }
    // The account and levels are read back from the context and not from the locals, so whatever
    // the question above changed there is carried into this document's posting. RunLineDialog
    // later hands the result to each line.
    KodPriPosting = {p.Acc, core::Trim(correspondent), {p.An1, p.An2, p.An3, p.An4, p.An5}};
    ChooseSource(code, account);
}

void TZaprihForm::ChooseSource(const std::string& code, const std::string& account) {
    // The rfind call with position 0 tests only the start of the text: "401" matches and "140"
    // does not. Such an account counts as a supplier posting only if its first level is filled,
    // since that level becomes the supplier's code.
    const bool supplierPosting =
        account.rfind("40", 0) == 0 && !core::Trim(KodPriPosting.Levels[0]).empty();
    if (KodPriVari == "98" || KodPriVari == "97" || supplierPosting) {
        Label5.SetCaption("Доставчик");
        // The tag must be set before Edit1Exit is called below, as that method picks the catalogue
        // by it and would return at once on 0.
        Edit1.SetTag(1);
        Label5.Show();
        Edit1.Show();
        // The posting already names the supplier. With account 401 and first level 1005, the field
        // shows 1005, its name is looked up, and the field is then locked and greyed. The direct
        // call to Edit1Exit is needed because the guard is already held by Edit5's exit.
        if (supplierPosting) {
            Edit1.SetText(core::Trim(KodPriPosting.Levels[0]));
            Edit1Exit();
            Edit1.SetReadOnly(true);
            Edit1.SetColor(ui::clBtnFace);
        }
        SetActiveControl(&Edit1);
    } else if (KodPriVari == "1" || KodPriVari == "300" || KodPriVari == "6111P") {
        Label5.SetCaption("Склад");
        Edit1.SetTag(2);
        Label5.Show();
        Edit1.Show();
        SetActiveControl(&Edit1);
    } else if (code != "3" && code != "4") {
        // Codes that ask for no source go straight to adding lines. Codes "3" and "4" are left
        // out, so for them the focus stays where it is. This test looks at the code itself, while
        // the two above look at its variant or posting.
        SetActiveControl(&BitBtn3);
    }
}

// ---- Pick lists ----

void TZaprihForm::Edit5DblClick() {
    std::string result;
    common::ShowHelpList(Edit5.Text(), "DBKart", "KodPri", "Id", "Text_text", "", "", "", 6, 67,
                         674, "674. Код приход", "", 320, result);
    if (result.empty())
        return;
    Edit5.SetText(result);
    // A simulated Enter goes through the form's own key handling, as if the user had typed the
    // code and confirmed it. The focus is not set here because Edit5Exit chooses the next field
    // through ChooseSource.
    char32_t enter = U'\r';
    FormKeyPress(enter);
}

void TZaprihForm::Edit8DblClick() {
    if (!PickWarehouse(Edit8))
        return;
    RunExit(&TZaprihForm::Edit8Exit);
    SetActiveControl(&Edit10);
}

void TZaprihForm::Edit10DblClick() {
    std::string result;
    common::ShowMolHelp(Edit10, "", result);
    if (result.empty())
        return;
    Edit10.SetText(result);
    RunExit(&TZaprihForm::Edit10Exit);
    SetActiveControl(&Edit5);
}

void TZaprihForm::Edit1DblClick() {
    // A supplier fixed by the receipt code's posting cannot be replaced from the list either.
    if (Edit1.ReadOnly())
        return;
    std::string result;
    // The tag picks the list: suppliers for 1, warehouses for 2. PickWarehouse writes into the
    // field itself, so its choice is read back to share the steps below. With tag 0 the result
    // stays empty and nothing happens.
    if (Edit1.Tag() == 1)
        common::ShowHelpList(Edit1.Text(), "FBDATA", "Klienty", "Id", "Text_Text", "", "", "", 4,
                             702, 777, "777. Картотека - контрагенти",
                             "№ Контрагент#100@Наименование", 320, result);
    else if (Edit1.Tag() == 2 && PickWarehouse(Edit1))
        result = Edit1.Text();
    if (result.empty())
        return;
    Edit1.SetText(result);
    RunExit(&TZaprihForm::Edit1Exit);
    SetActiveControl(&BitBtn3);
}

void TZaprihForm::Edit4DblClick() {
    std::string result;
    common::ShowMolHelp(Edit4, "", result);
    if (result.empty())
        return;
    Edit4.SetText(result);
    RunExit(&TZaprihForm::Edit4Exit);
    SetActiveControl(&BitBtn3);
}

void TZaprihForm::EdCenaDblClick() {
    std::string result;
    common::ShowHelpList(EdCena.Text(), "FBDATA", "Prices", "id", "Text" + ReceiptLanguage(), "",
                         "", "", 4, 701, 793, "793. Вид цена",
                         "Ц. Листа#80@Наименование#200@Валута#60", 320, result);
    EdCena.SetText(result);
    RunExit(&TZaprihForm::EdCenaExit);
}

// ---- The low-value box ----

void TZaprihForm::MalCBClick() {
    // The scheme decides how much is asked: 0 asks for the person, 1 for the person and then the
    // unit, and 2 or more for nothing. Unticking the box asks nothing and leaves the labels as
    // they are.
    if (!MalCB.Checked() || LowValueSchemeIndex >= 2)
        return;
    std::string person;
    const bool chosen =
        reporting::AskCatalogCodeEx(person, "МОЛ", "FBDATA", "MOl", "Id", "Text_Text", "",
                                    "МОЛ №#100,МОЛ - име и фамилия#400", "", 0, 0, 0);
    // A cancelled or blank choice is stored as "0" and not as an empty text; the unit below
    // follows the same rule.
    Label11.SetCaption(chosen && !core::Trim(person).empty() ? core::Trim(person) : "0");
    if (LowValueSchemeIndex != 1)
        return;
    std::string unit;
    const bool unitChosen = reporting::AskCatalogCodeEx(
        unit, "Звено", "DBKart", "zvena", "Id", "Text_Text", "", "№@Наименование", "", 0, 0, 0);
    Label10.SetCaption(unitChosen && !core::Trim(unit).empty() ? core::Trim(unit) : "0");
}

void TZaprihForm::matOrStokExit() {
    SetActiveControl(&BitBtn3);
}

// ---- Lines ----

void TZaprihForm::BitBtn3Click() {
    if (!MatTable)
        return;
    const int kind = matOrStok.ItemIndex();
    // Free text is handled before the warehouse check, so a text line can be added while the
    // warehouse is still blank. It needs no line dialog.
    if (kind == kReceiptTextKind) {
        std::string text;
        if (common::AskFreeText(text))
            AppendReceiptText(*MatTable, text);
        return;
    }
    if (core::Trim(Edit8.Text()).empty()) {
        ui::ShowPlainMessage("Не е въведен склад!");
        SetActiveControl(&Edit8);
        return;
    }
    // With no kind selected ItemIndex is negative, and the first kind is used.
    RunLineDialog(kind < 0 ? 0 : kind, false);
}

void TZaprihForm::BitBtn2Click() {
    if (!MatTable || MatTable->IsEmpty())
        return;
    // What is edited depends on the line itself and not on the kind now selected in matOrStok. A
    // text line is changed in place, only after the question is confirmed, and its Post also
    // refreshes the totals.
    if (IsReceiptTextLine(*MatTable)) {
        std::string text = documents::line_entry::FieldText(*MatTable, "MatDesc");
        if (common::AskFreeText(text)) {
            MatTable->Edit();
            MatTable->FieldByName("MatDesc").SetAsString(text);
            MatTable->Post();
        }
        return;
    }
    if (core::Trim(Edit8.Text()).empty()) {
        ui::ShowPlainMessage("Не е въведен склад!");
        return;
    }
    RunLineDialog(ReceiptLineKind(*MatTable), true);
}

void TZaprihForm::BitBtn4Click() {
    if (!MatTable || MatTable->IsEmpty())
        return;
    MatTable->Delete();
    MatTableAfterPost();
}

void TZaprihForm::MatTableAfterPost() {
    const auto& session = common::CurrentSession();
    SKol.SetCaption(Fmt(session.QuantityMask, TotalQuantity()));
    SSum.SetCaption(Fmt(session.AmountMask, TotalValue()));
}

// ---- Keyboard and other buttons ----

void TZaprihForm::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TZaprihForm::FormKeyDown(int& key) {
    switch (key) {
    case ui::VK_F2:
        BitBtn1Click();
        return;
    case ui::VK_ESCAPE:
        key = 0;
        Close(); // typed work asks first
        return;
    default:
        break;
    }
    // Kind accelerators work only while the add button has the focus. Otherwise letters typed into
    // a code or number field would switch the kind.
    if (ActiveControl() != &BitBtn3)
        return;
    const int kind = KindOfAccelerator(key, false);
    if (kind >= 0)
        matOrStok.SetItemIndex(kind);
}

void TZaprihForm::SpeedButton3Click() {
    Close();
}

void TZaprihForm::SpeedButton4Click() {
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
    // It has to come before Close, which would otherwise ask about the lines still in the table.
    ForgetTypedWork(); // the reversal ends the window, as it always has
    Close();
}

void TZaprihForm::IzvlBtnClick() {
    // A handler registered in the services takes precedence; the ordinary extraction window is
    // used only when none is set. Both get the same arguments.
    if (documents::Services().ShowExtractDocument)
        documents::Services().ShowExtractDocument(kReceiptNed, 0, 0, "", "", "");
    else
        documents::ShowExtractDocument(kReceiptNed, 0, 0, "", "", "");
}

// MatTable is dereferenced without a test, so callers must have checked it, and a correction also
// needs a current row. BitBtn3Click and BitBtn2Click do both.
int TZaprihForm::RunLineDialog(int kind, bool correction) {
    data::MemTable& lines = *MatTable;
    auto d = NewLineDialog();
    if (Edc) {
        d->CenLab.Show();
        d->EdCena.Show();
        d->VCen = core::Trim(EdCena.Text());
    }
    d->MOSItemIndex = kind;
    d->PartidiFL = PartFL;
    d->SVARI = KodPriVari;
    d->SZSKL = core::Trim(Edit8.Text());
    // The date is passed only if the text parses; otherwise the dialog keeps its own initial
    // SDate.
    if (const auto date = core::TryStrToDate(core::Trim(MaskEdit2.Text())))
        d->SDate = *date;
    d->SourceCode = core::Trim(Edit1.Text());
    d->KodPriPosting = KodPriPosting;
    d->Lines = &lines;
    d->Label1.SetCaption(KindText(kind));
    d->SetCaption(KindText(kind));
    if (correction) {
        namespace le = documents::line_entry;
        d->Correction = true;
        d->EdMat.SetText(le::FieldText(lines, "MatNo"));
        d->Label2.SetCaption(le::FieldText(lines, "MatDesc"));
        d->Label4.SetCaption(le::FieldText(lines, "Mesure"));
        // The numbers are passed unformatted, without the display masks, so reopening a line does
        // not round it to what the grid shows.
        d->Label6.SetCaption(core::FloatToStr(le::FieldNumber(lines, "Price")));
        d->Edit2.SetText(core::FloatToStr(le::FieldNumber(lines, "Amount")));
        d->Edit3.SetText(core::FloatToStr(le::FieldNumber(lines, "Value")));
        d->Partida.SetText(le::FieldText(lines, "Part"));
        d->FillFromLine(lines);
    } else {
        // The new row is opened before the dialog is shown, so the dialog has a row to write into
        // through Lines.
        lines.Append();
    }
    const int result = d->ShowModal();
    // Any result but OK drops what is pending: a new row disappears and an edited one returns to
    // its old values. The state is tested because the dialog may already have posted or may never
    // have begun an edit.
    if (result != ui::mrOk &&
        (lines.State() == data::DataSetState::Insert || lines.State() == data::DataSetState::Edit))
        lines.Cancel();
    // Cancelling posts nothing, so the AfterPost handler does not run and the totals are refreshed
    // here for every outcome.
    MatTableAfterPost();
    return result;
}

// A derived receipt window overrides this to use its own dialog, while RunLineDialog stays the
// same for both.
ui::Owned<TZaprihFormRed> TZaprihForm::NewLineDialog() {
    return ui::MakeForm<TZaprihFormRed>();
}

void RegisterReceiptWindow() {
    features::RegisterFeatureForm("TZaprihForm",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the form is released from its smart
                                      // pointer and has to free itself, which the Free action in
                                      // FormClose does. With an owner it becomes an MDI child
                                      // belonging to that owner.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TZaprihForm>().release();
                                      TZaprihForm& f = ui::CreateForm<TZaprihForm>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
