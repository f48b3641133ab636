// The issue request in two measures: its window, header checks, lines and save.
#include "warehouse/TIskaneForm_2M.h"

#include <exception>
#include <initializer_list>
#include <optional>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/EditHelpers.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerTableSource.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentServices.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "features/FeatureRegistry.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "warehouse/DocumentLimits.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/IssueRequestFields.h"
#include "warehouse/IssueRequestSave.h"
#include "warehouse/TIskaneFormRed_2M.h"
#include "warehouse/TransferLineFields.h"
#include "warehouse/TransferRules.h"
#include "warehouse/posting/IssueRequestTwoMeasuresRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

namespace i2 = issue2m_rows;

// The name of a catalogue's code in its label; false (the label cleared) when it is unknown.
bool CatalogueName(const char* table, const ui::Edit& field, ui::Label& name) {
    // The text goes to the label even after a failed lookup, but as an empty string, so a name
    // left from an earlier code can't stand beside an unknown one. The exit handlers of the header
    // fields rely on this and clear just the field itself.
    std::string text;
    const bool found =
        common::KartNoToName("DBKart", table, "Text_Text", core::Trim(field.Text()), text, true);
    name.SetCaption(found ? text : std::string());
    return found;
}

// Copies the current row of the work table into one outgoing line row. The unit name comes in as a
// parameter because it is the one value that differs between the two rows of a material line;
// article, price, amounts and both account sides are taken from the same row. It reads the row
// under the cursor and doesn't move it.
template <class Writer>
void FillTwoMeasureLine(Writer& w, data::DataSet& l, const std::string& mesure) {
    w.SetMatNo(LineText(l, "MatNo")).SetMatDesc(LineText(l, "MatDesc")).SetMesure(mesure);
    w.SetPriceText(LineNumberText(l, "Price")).SetAmountText(LineNumberText(l, "Amount"));
    w.SetStoinostText(LineNumberText(l, "Value"));
    w.SetSmetka(LineText(l, "Smetka")).SetAN1(LineText(l, "AN1")).SetAN2(LineText(l, "AN2"));
    w.SetAN3(LineText(l, "AN3")).SetAN4(LineText(l, "AN4")).SetAN5(LineText(l, "AN5"));
    w.SetMej_smetka(LineText(l, "Mej_smetka")).SetSmetka60(LineText(l, "Smetka60"));
    w.SetAN1_60(LineText(l, "AN1_60")).SetAN2_60(LineText(l, "AN2_60"));
    w.SetAN3_60(LineText(l, "AN3_60")).SetAN4_60(LineText(l, "AN4_60"));
    w.SetAN5_60(LineText(l, "AN5_60")).SetMej_smetka60(LineText(l, "Mej_smetka60"));
    // The second quantity is written whichever row is being filled, so the row in the first unit
    // carries it too.
    w.SetKol2Text(core::DotFloatToStr(LineNumber(l, "Kol2")));
}

} // namespace

// The tag is the document type for the rest of the window's life: RunLineDialog passes it to the
// line dialog, and the save sends it to the server and to the message that follows. Handlers are
// bound after the controls are built, so laying the controls out can't run a handler of this
// window.
TIskaneForm_2M::TIskaneForm_2M(ui::Component* owner) : ui::Form(owner, "IskaneForm_2M") {
    SetTag(kTwoMeasureIssueDoc);
    SetCaption("Искане за разход на материали");
    BuildControls();
    BindEvents();
}

// Defined here and not in the header because the header just forward-declares data::MemTable, and
// destroying the unique_ptr members needs the complete type.
TIskaneForm_2M::~TIskaneForm_2M() = default;

// Lays the window out in code: positions, captions, masks and length limits. Values that depend on
// the session, such as the contract, the grid masks and the low-value panel, are left to FormShow.
void TIskaneForm_2M::BuildControls() {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(0, 0, 700, 470);
    // The form has to see keys before the focused control does, since F2, Esc, the kind keys and
    // Enter are handled in FormKeyDown and FormKeyPress.
    SetKeyPreview(true);
    auto label = [](ui::Label& l, const char* text, int x, int y, int w) {
        l.SetCaption(text);
        l.SetBounds(x, y, w, 16);
    };
    label(Label1, "Счетоводна дата", 8, 6, 110);
    MaskEdit2.SetBounds(8, 22, 90, 22);
    MaskEdit2.SetEditMask("!99/99/9999;0;_");
    label(Label2, "№ документ", 134, 6, 100);
    Edit2.SetBounds(134, 22, 100, 22);
    label(Label3, "Дата", 246, 6, 90);
    MaskEdit1.SetBounds(246, 22, 90, 22);
    MaskEdit1.SetEditMask("!99/99/9999;0;_");
    GroupBox1.SetCaption("Предал");
    GroupBox1.SetBounds(8, 50, 340, 70);
    label(Label5, "Склад", 6, 18, 50);
    Edit3.SetBounds(60, 16, 60, 22);
    Label15.SetBounds(126, 20, 210, 16);
    label(Label6, "МОЛ", 6, 44, 50);
    Edit1.SetBounds(60, 42, 60, 22);
    Label16.SetBounds(126, 46, 210, 16);
    GroupBox2.SetCaption("Получил");
    GroupBox2.SetBounds(352, 50, 340, 70);
    label(Label7, "Звено", 6, 18, 50);
    Edit8.SetBounds(60, 16, 60, 22);
    Label17.SetBounds(126, 20, 210, 16);
    label(Label8, "МОЛ", 6, 44, 50);
    Edit10.SetBounds(60, 42, 60, 22);
    Label18.SetBounds(126, 46, 210, 16);
    for (ui::Edit* e : {&Edit2, &Edit3, &Edit1, &Edit8, &Edit10, &Edit5})
        e->SetMaxLength(kIssueCodeLength);
    label(Label4, "Код разход:", 8, 130, 80);
    Edit5.SetBounds(92, 126, 80, 22);
    Label14.SetBounds(178, 130, 300, 16);
    matOrStok.SetBounds(8, 154, 440, 60);
    matOrStok.SetColumns(2);
    // The position in the radio group is used as the line kind everywhere in this window, so items
    // must be added in kind order starting at 0. The loop stops before kIssueSemiProductKind,
    // which therefore has no item here.
    for (int i = 0; i < kIssueSemiProductKind; ++i)
        matOrStok.Items().Add(kIssueKindItems[i]);
    PanelMAL.SetBounds(456, 154, 120, 26);
    MalCB.SetCaption("Малоценка");
    MalCB.SetBounds(4, 4, 110, 18);
    DogovorSB.SetCaption("По договор №");
    DogovorSB.SetBounds(456, 186, 100, 24);
    NDogovor.SetBounds(560, 190, 100, 16);
    DBGrid1.SetBounds(8, 220, 684, 150);
    DBGrid1.SetReadOnly(true);
    DBGrid1.SetTabStop(false);
    label(Label9, "Общо:", 380, 376, 50);
    DBEdit2.SetBounds(432, 374, 110, 22);
    DBEdit1.SetBounds(546, 374, 110, 22);
    for (ui::Edit* e : {&DBEdit2, &DBEdit1}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    // The struct holds references to the member buttons, so the loop below changes the buttons
    // themselves.
    const struct {
        ui::Button& B;
        const char* Text;
        int Left;
    } buttons[] = {{BitBtn3, "Въвеждане", 8},
                   {BitBtn2, "Корекция", 108},
                   {BitBtn4, "Изтриване", 208},
                   {BitBtn1, "Запис", 308}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Text);
        b.B.SetBounds(b.Left, 410, 96, 30);
    }
    SpeedButton4.SetCaption("Сторно");
    SpeedButton4.SetBounds(420, 20, 80, 24);
    SpeedButton3.SetCaption("Изход");
    SpeedButton3.SetBounds(612, 410, 80, 30);
    // Puts the save button straight after the entry button in the tab order, ahead of correction
    // and deletion, although those two stand between them on the screen.
    BitBtn1.SetTabOrder(BitBtn3.TabOrder() + 1);
}

// Connects the controls to the member handlers. The checks that run on leaving a header field go
// through RunExit; the button clicks and the exit of the kind list don't.
void TIskaneForm_2M::BindEvents() {
    // Wraps a member check in a handler that goes through RunExit. The method pointer is captured
    // by value because this helper is gone when the event fires.
    auto exit = [this](void (TIskaneForm_2M::*f)()) {
        return [this, f](ui::Component&) { RunExit(f); };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    MaskEdit2.OnExit = exit(&TIskaneForm_2M::MaskEdit2Exit);
    MaskEdit1.OnExit = exit(&TIskaneForm_2M::MaskEdit1Exit);
    for (ui::MaskEdit* e : {&MaskEdit2, &MaskEdit1})
        e->OnKeyPress = [this, e](ui::Component&, char32_t& key) {
            if (key != U'+')
                return;
            key = 0;
            e->SetText(TodayDateText());
            SetActiveControl(e == &MaskEdit2 ? static_cast<ui::Control*>(&Edit2) : &Edit3);
        };
    Edit2.OnExit = exit(&TIskaneForm_2M::Edit2Exit);
    Edit3.OnExit = exit(&TIskaneForm_2M::Edit3Exit);
    Edit1.OnExit = exit(&TIskaneForm_2M::Edit1Exit);
    Edit8.OnExit = exit(&TIskaneForm_2M::Edit8Exit);
    Edit10.OnExit = exit(&TIskaneForm_2M::Edit10Exit);
    Edit5.OnExit = exit(&TIskaneForm_2M::Edit5Exit);
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    DogovorSB.OnClick = [this](ui::Component&) { DogovorSBClick(); };
    // Leaving the kind list leads to the entry button, where the kind keys of FormKeyDown also
    // work.
    matOrStok.OnExit = [this](ui::Component&) { SetActiveControl(&BitBtn3); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
}

// Runs one exit check and ignores those that start while it is running. A check may move the focus
// with SetActiveControl, which can make another field lose it and fire its own OnExit; without the
// flag one refused value could set off a chain of messages.
void TIskaneForm_2M::RunExit(void (TIskaneForm_2M::*exit)()) {
    if (inExit_)
        return;
    inExit_ = true;
    // The flag is lowered in a destructor so that it is also reset when the check throws;
    // otherwise the field checks would stay off until the window is closed.
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{inExit_};
    (this->*exit)();
}

// ---- Showing and closing ----

void TIskaneForm_2M::FormShow() {
    auto& session = common::CurrentSession();
    const bool lowValue = core::Trim(SettingText(4, 704, 705, 0)) == "1";
    // The save looks at the panel's visibility as well as the tick, so with this setting off no
    // low-value rows are written whatever MalCB holds.
    PanelMAL.SetVisible(lowValue);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MaskEdit2, &Edit2, &MaskEdit1, &Edit3, &Label15, &Edit1, &Label16, &Edit8, &Label17,
             &Edit10, &Label18, &Edit5, &Label14, &DBEdit2, &DBEdit1})
        c->SetText("");
    NDogovor.SetCaption(session.CurrentContract);
    // Both values belong to the last accepted cost code, and the line dialog reads them through
    // pointers. They are dropped together with the text of Edit5 so that new lines can't be posted
    // by an old code.
    KodRazVari.clear();
    KodRazPosting = {};
    // The work tables, made afresh.
    mattable.reset();
    LimitTB.reset();
    std::unique_ptr<data::MemTable> lines, limits;
    if (!common::BorrowServerTable(lines, "SPrem_2M", true, 0) || !lines ||
        !common::BorrowServerTable(limits, "SLimits", true, 0) || !limits) {
        ui::ShowPlainMessage("Borrow error");
        DBGrid1.SetDataSet(nullptr);
    } else {
        mattable = std::move(lines);
        mattable->Name = "WIsk_2M";
        LimitTB = std::move(limits);
        LimitTB->Name = "IskaneLimit";
        // The totals are kept by warehouse, article and kind, the same three parts and order in
        // which the line handlers build a LimitKey.
        LimitTB->SetIndexFieldNames("Sklad;Mat;Vid");
        // Posting a line refreshes the totals and locks the contract button, so the contract is
        // chosen before the first line and stays the same for the lines after it. This also ends
        // the contract question in BitBtn3Click, which asks just while the button is enabled.
        mattable->AfterPost = [this](data::DataSet&) {
            RefreshTotals();
            DogovorSB.SetEnabled(false);
        };
        mattable->AfterDelete = [this](data::DataSet&) { RefreshTotals(); };
        DBGrid1.SetDataSet(mattable.get());
    }
    std::vector<ui::DBGridColumn> columns = {
        {"MatNo", "N Материал", 80}, {"MatDesc", "Наименование на материала", 200},
        {"Mesure", "Мярка", 50},     {"Amount", "Количество", 90},
        {"Value", "Стойност", 90},   {"Kol2", "Второ количество", 100},
        {"Mesure2", "Мярка", 50}};
    // The indexes follow the order of the list above: 3 is Amount, 4 is Value and 5 is Kol2. A
    // column inserted before them shifts these numbers.
    columns[3].DisplayFormat = session.QuantityMask;
    columns[4].DisplayFormat = session.AmountMask;
    columns[5].DisplayFormat = session.QuantityMask;
    DBGrid1.SetColumns(std::move(columns));
    matOrStok.SetItemIndex(0);
    SetActiveControl(&MaskEdit2);
}

void TIskaneForm_2M::FormClose(ui::CloseAction& action) {
    // The grid is detached before the table under it is closed. Either table may be null here when
    // FormShow couldn't borrow them.
    DBGrid1.SetDataSet(nullptr);
    if (mattable)
        mattable->Close();
    if (LimitTB)
        LimitTB->Close();
    // The form is freed after closing, so code that calls Close must not count on the window's
    // members later.
    action = ui::CloseAction::Free;
}

// ---- Header ----

void TIskaneForm_2M::MaskEdit2Exit() {
    CheckAccountingDateField(*this, MaskEdit2, "Липсва дата!");
}

void TIskaneForm_2M::MaskEdit1Exit() {
    // A blank date is refused here with its own message, before the format check.
    if (DateFieldBlank(MaskEdit1.Text())) {
        ui::ShowPlainMessage("Липсва дата на документа!");
        SetActiveControl(&MaskEdit1);
        return;
    }
    const std::string text = core::Trim(MaskEdit1.Text());
    // A true result means the text was refused as a date. Past this point the text is taken to
    // parse, and the document date is dereferenced below without another test.
    if (common::CheckValueType(text, 'D', true)) {
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
        return;
    }
    const auto doc = core::TryStrToDate(text);
    const auto sch = core::TryStrToDate(core::Trim(MaskEdit2.Text()));
    // The document date may equal the accounting date but not come after it: with an accounting
    // date of the 10th, a document of the 10th passes and one of the 15th is cleared. While the
    // accounting date can't be read the comparison is skipped; the save repeats this check after
    // the accounting date has been tested.
    if (sch && *doc > *sch) {
        ui::ShowPlainMessage("Некоректна дата на документа (по-голяма от счетоводната)!");
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
    }
}

void TIskaneForm_2M::Edit2Exit() {
    const std::string number = StoredDocumentNumber(Edit2.Text());
    // An empty number is accepted, since the save then draws one from the counter. A number
    // already in the register is left in the field to be corrected, unlike the unknown codes in
    // the other fields, which are cleared.
    if (!number.empty() && common::DocNumberExists(kIssueRegister, number)) {
        ui::ShowPlainMessage("Съществува документ с номер " + number);
        SetActiveControl(&Edit2);
    }
}

void TIskaneForm_2M::Edit3Exit() {
    // An empty field may be left freely and just loses its name label. BitBtn1Click is what
    // insists on it being filled, so the header can be completed in any order.
    if (!IssueFieldFilled(Edit3)) {
        Label15.SetCaption("");
        return;
    }
    if (!CatalogueName("Skld", Edit3, Label15)) {
        ui::ShowPlainMessage("Няма такъв склад в картотеката!");
        Edit3.SetText("");
        SetActiveControl(&Edit3);
    }
}

void TIskaneForm_2M::Edit1Exit() {
    if (!IssueFieldFilled(Edit1)) {
        Label16.SetCaption("");
        return;
    }
    if (!CatalogueName("MOL", Edit1, Label16)) {
        ui::ShowPlainMessage("Няма такъв МОЛ в картотеката!");
        Edit1.SetText("");
        SetActiveControl(&Edit1);
        return;
    }
    // A known code sends the focus over to the receiving side.
    SetActiveControl(&Edit8);
}

void TIskaneForm_2M::Edit8Exit() {
    if (!IssueFieldFilled(Edit8)) {
        Label17.SetCaption("");
        return;
    }
    if (!CatalogueName("Zvena", Edit8, Label17)) {
        ui::ShowPlainMessage("Няма такова звено в картотеката!");
        Edit8.SetText("");
        SetActiveControl(&Edit8);
    }
}

void TIskaneForm_2M::Edit10Exit() {
    if (!IssueFieldFilled(Edit10)) {
        Label18.SetCaption("");
        return;
    }
    if (!CatalogueName("MOL", Edit10, Label18)) {
        ui::ShowPlainMessage("Няма такъв МОЛ в картотеката!");
        Edit10.SetText("");
        SetActiveControl(&Edit10);
    }
}

// Checks the cost code and derives from it what the line dialog needs for the expense side: the
// variant in KodRazVari and the posting in KodRazPosting. The code must exist in the catalogue and
// must also yield a posting for the receiving unit in Edit8.
void TIskaneForm_2M::Edit5Exit() {
    const std::string code = core::Trim(Edit5.Text());
    if (code.empty()) {
        Label14.SetCaption("");
        return;
    }
    std::string name;
    if (!common::KartNoToName("DBKart", "KodRaz", "Text" + common::CurrentSession().LanguageSuffix,
                              code, name, true)) {
        ui::ShowPlainMessage("Липсва такъв код!");
        Label14.SetCaption("");
        SetActiveControl(&Edit5);
        return;
    }
    Label14.SetCaption(name);
    std::string account, variant, correspondent;
    // The code is known to exist by now, so the results of these lookups aren't tested; a missing
    // value just reaches CostCodePostingOf as an empty text.
    common::KartNoToName("DBKart", "KodRaz", "Smetka", code, account, true);
    common::KartNoToName("DBKart", "KodRaz", "Vari", code, variant, true);
    common::KartNoToName("DBKart", "KodRaz", "MSmetka", code, correspondent, true);
    KodRazVari = core::Trim(variant);
    CostCodePosting kp{};
    // The posting is built in a local and copied to the member after success. On refusal the code,
    // its name and the variant are cleared and the focus returns to the field.
    if (!CostCodePostingOf(core::Trim(account), KodRazVari, core::Trim(correspondent),
                           core::Trim(Edit8.Text()), false, kp)) {
        Edit5.SetText("");
        Label14.SetCaption("");
        KodRazVari.clear();
        SetActiveControl(&Edit5);
        return;
    }
    KodRazPosting = kp;
    SetActiveControl(&BitBtn3);
}

// ---- Buttons and keys ----

void TIskaneForm_2M::DogovorSBClick() {
    std::string contract = documents::PickContract();
    // Picking nothing counts as contract "0", the value for which BitBtn3Click may ask again.
    if (core::Trim(contract).empty())
        contract = "0";
    // The choice is kept in the session and not just in the label, so the next window shown starts
    // with the same contract.
    common::CurrentSession().CurrentContract = contract;
    NDogovor.SetCaption(contract);
}

void TIskaneForm_2M::SpeedButton3Click() {
    Close();
}

void TIskaneForm_2M::SpeedButton4Click() {
    documents::StornoDocument(kTwoMeasureIssueDoc, false, 0, 0, 0, 0, core::DateTime());
}

void TIskaneForm_2M::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TIskaneForm_2M::FormKeyDown(int& key) {
    switch (key) {
    case ui::VK_F2:
        key = 0;
        // This call doesn't pass through the button, so a disabled button wouldn't stop it;
        // BitBtn1Click tests that itself.
        BitBtn1Click();
        return;
    case ui::VK_ESCAPE:
        key = 0;
        // With no accounting date entered the window closes without a question. Otherwise the
        // confirmation is shown, and answering No keeps it open.
        if (DateFieldBlank(MaskEdit2.Text()) ||
            ui::ShowMessageDialog("Сигурни ли сте, че желаете изход?", ui::mtConfirmation, kCaption,
                                  {ui::mbYes, ui::mbNo}) != ui::mrNo)
            Close();
        return;
    default:
        break;
    }
    // The kind keys count just while the entry button has the focus, so the same keys can be typed
    // normally in the header fields.
    if (ActiveControl() != &BitBtn3)
        return;
    const int kind = IssueKindOfKey(key, false);
    if (kind < 0)
        return;
    key = 0;
    matOrStok.SetItemIndex(kind);
}

// ---- Lines ----

void TIskaneForm_2M::RefreshTotals() {
    if (!mattable || !mattable->Active())
        return;
    const auto& session = common::CurrentSession();
    DBEdit2.SetText(Fmt(session.QuantityMask, mattable->Sum("Amount")));
    DBEdit1.SetText(Fmt(session.AmountMask, mattable->Sum("Value")));
}

// Shows the line dialog for the current row and returns its modal result. The caller must already
// have placed the table on the right row, in insert state for a new line, and must undo its own
// preparation when the result isn't mrOk.
int TIskaneForm_2M::RunLineDialog(bool prefilled) {
    auto d = ui::MakeForm<TIskaneFormRed_2M>();
    const int kind = matOrStok.ItemIndex();
    // The members are filled by position, so their order must match the declaration. The dialog
    // gets pointers to the cost code data and to both work tables, not copies; they stay valid
    // because the dialog is modal and is destroyed at the end of this method.
    d->Doc = {core::Trim(Edit3.Text()),
              core::Trim(Edit8.Text()),
              "",
              core::Trim(MaskEdit2.Text()),
              kind,
              "",
              &KodRazVari,
              &KodRazPosting,
              mattable.get(),
              LimitTB.get()};
    d->NNed = Tag();
    const std::string caption = kind >= 0 ? matOrStok.Items()[kind] : std::string();
    // The ampersand marks the shortcut letter in a radio item, so it is removed for the title.
    d->SetCaption(core::StringReplace(caption, "&", ""));
    d->Label1.SetCaption(caption);
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &d->Edit1, &d->Label2, &d->Label4, &d->Label6, &d->Edit2, &d->Edit3, &d->Edit4})
        c->SetText("");
    // For a correction the fields start with the values of the current row, quantities and value
    // through the session's masks. The price is shown without a mask.
    if (prefilled) {
        const auto& session = common::CurrentSession();
        d->Edit1.SetText(mattable->FieldByName("MatNo").AsString());
        d->Label2.SetCaption(mattable->FieldByName("MatDesc").AsString());
        d->Label4.SetCaption(mattable->FieldByName("Mesure").AsString());
        d->Label6.SetCaption(core::FloatToStr(mattable->FieldByName("Price").AsFloat()));
        d->Edit2.SetText(Fmt(session.QuantityMask, mattable->FieldByName("Amount").AsFloat()));
        d->Edit3.SetText(Fmt(session.AmountMask, mattable->FieldByName("Value").AsFloat()));
        d->Edit4.SetText(Fmt(session.QuantityMask, mattable->FieldByName("Kol2").AsFloat()));
    }
    return d->ShowModal();
}

void TIskaneForm_2M::BitBtn3Click() {
    if (!mattable || !LimitTB)
        return;
    auto& session = common::CurrentSession();
    // With this setting on, the contract is asked for before a line is entered while it is still
    // "0" and no line has locked the button. Picking nothing doesn't stop the entry.
    if (session.Nastr_4_802_880_800 && core::Trim(NDogovor.Caption()) == "0" && DogovorSB.Enabled())
        DogovorSBClick();
    const int kind = matOrStok.ItemIndex();
    // A free-text line takes nothing from stock, so it is handled before the warehouse is required
    // and touches no running totals. Its Part value is what later tells it apart in correction,
    // deletion and save.
    if (kind == kIssueTextKind) {
        std::string text;
        if (!common::AskFreeText(text))
            return;
        mattable->Append();
        mattable->FieldByName("MatDesc").SetAsString(text);
        mattable->FieldByName("Part").SetAsString(kFreeTextPart);
        mattable->FieldByName("MatORstok").SetAsInteger(kIssueTextKind);
        mattable->Post();
        return;
    }
    if (!IssueFieldFilled(Edit3)) {
        ui::ShowPlainMessage("Не е въведен склад!");
        SetActiveControl(&Edit3);
        return;
    }
    if (kind < 0)
        return;
    mattable->Append();
    // The row is opened before the dialog so that the dialog can fill it. If the dialog is left
    // without OK and the row is still being inserted, it is dropped, and no empty line remains.
    if (RunLineDialog(false) != ui::mrOk && mattable->State() == data::DataSetState::Insert)
        mattable->Cancel();
    RefreshTotals();
}

void TIskaneForm_2M::BitBtn2Click() {
    if (!mattable || mattable->IsEmpty())
        return;
    // A text line is corrected in place by the text question alone; refusing the question leaves
    // the row untouched.
    if (core::Trim(mattable->FieldByName("Part").AsString()) == kFreeTextPart) {
        std::string text = mattable->FieldByName("MatDesc").AsString();
        if (!common::AskFreeText(text))
            return;
        mattable->Edit();
        mattable->FieldByName("MatDesc").SetAsString(text);
        mattable->Post();
        return;
    }
    if (!IssueFieldFilled(Edit3)) {
        ui::ShowPlainMessage("Не е въведен склад!");
        return;
    }
    // Key and amounts are copied before the dialog opens, because the row may hold other values
    // afterwards, while the undo below must give back exactly what was released.
    const LimitKey key{core::Trim(Edit3.Text()),
                       core::Trim(mattable->FieldByName("MatNo").AsString()),
                       static_cast<int>(mattable->FieldByName("MatORstok").AsInteger())};
    const LimitAmounts line{mattable->FieldByName("Amount").AsFloat(),
                            mattable->FieldByName("Value").AsFloat()};
    ChangeLimits(*LimitTB, key, line, LimitChange::Release);
    if (RunLineDialog(true) != ui::mrOk) {
        if (mattable->State() == data::DataSetState::Edit)
            mattable->Cancel();
        ChangeLimits(*LimitTB, key, line, LimitChange::AddBack);
    }
    RefreshTotals();
}

void TIskaneForm_2M::BitBtn4Click() {
    if (!mattable || mattable->IsEmpty())
        return;
    // The share has to be released before Delete, since key and amounts are read from the row
    // about to go. Text lines have no share to release.
    if (core::Trim(mattable->FieldByName("Part").AsString()) != kFreeTextPart)
        ChangeLimits(
            *LimitTB,
            {core::Trim(Edit3.Text()), core::Trim(mattable->FieldByName("MatNo").AsString()),
             static_cast<int>(mattable->FieldByName("MatORstok").AsInteger())},
            {mattable->FieldByName("Amount").AsFloat(), mattable->FieldByName("Value").AsFloat()},
            LimitChange::Release);
    mattable->Delete();
    RefreshTotals();
}

// ---- Save ----

void AppendTwoMeasureIssueRecords(const TIskaneForm_2M& f, data::DataSet& records) {
    std::int64_t no = 1;
    const auto append = [&](const data::RowWriter& row) {
        records.AppendRecord({no++, row.TipRec(), row.Sud()});
    };
    i2::HeaderWriter h;
    h.SetDataSch(f.MaskEdit2.Text()).SetNomDoc(f.Edit2.Text()).SetDataDoc(f.MaskEdit1.Text());
    h.SetSkl(f.Edit3.Text()).SetSklName(f.Label15.Caption());
    h.SetPrMol(f.Edit1.Text()).SetPrMolName(f.Label16.Caption());
    h.SetZvenoPol(f.Edit8.Text()).SetZvenoPolName(f.Label17.Caption());
    h.SetPolMol(f.Edit10.Text()).SetPolMolName(f.Label18.Caption());
    h.SetKodRaz(f.Edit5.Text()).SetKodRazName(f.Label14.Caption());
    append(h);
    // The low-value account depends on the receiving person and unit, not on the line, so it is
    // looked up once. The value stays empty when the panel is hidden, the box isn't ticked or no
    // posting is found, and the loop then skips those rows.
    std::optional<LowValuePosting> low;
    if (f.PanelMAL.Visible() && f.MalCB.Checked())
        low = FirmLowValuePosting(core::Trim(f.Edit10.Text()), core::Trim(f.Edit8.Text()));
    data::DataSet& l = *f.mattable;
    for (l.First(); !l.Eof(); l.Next()) {
        const std::string part = core::Trim(LineText(l, "Part"));
        if (part == kFreeTextPart) {
            append(i2::TextWriter().SetMatDesc(LineText(l, "MatDesc")));
            continue;
        }
        i2::LineWriter first;
        FillTwoMeasureLine(first, l, LineText(l, "Mesure"));
        append(first);
        // A converted second quantity needs no row of its own. Otherwise the same table row is
        // written again under the other kind, with the second unit's name.
        if (part != kConvertedPart) {
            i2::LineWriter second(i2::kSecondMeasureLine);
            FillTwoMeasureLine(second, l, LineText(l, "Mesure2"));
            append(second);
        }
        if (!low)
            continue;
        i2::LowValueWriter m;
        // The second analytic level is the article of the line, so Levels[1] of the firm's posting
        // isn't used.
        m.SetMMPSmetka(low->Account).SetMMPAn1(low->Levels[0]).SetMMPAn2(LineText(l, "MatNo"));
        m.SetMMPAn3(low->Levels[2]).SetMMPAn4(low->Levels[3]).SetMMPAn5(low->Levels[4]);
        m.SetKorSmetka(low->Corresponding).SetAmountText(LineNumberText(l, "Amount"));
        m.SetStoinostText(LineNumberText(l, "Value"));
        append(m);
    }
}

// Checks the header again, settles the number, builds the rows, sends them and closes the window.
// The checks are repeated because a field may never have been entered, in which case its exit
// handler hasn't run. A failure on the way leaves the window open with its lines.
void TIskaneForm_2M::BitBtn1Click() {
    if (!BitBtn1.Enabled())
        return;
    // The dates: a date the checks refuse or leave empty stops the save.
    MaskEdit2Exit();
    // The exit check reports the problem but returns nothing, so the field is tested again here to
    // decide whether to go on.
    if (!IssueDateValid(MaskEdit2)) {
        SetActiveControl(&MaskEdit2);
        return;
    }
    MaskEdit1Exit();
    if (!IssueDateValid(MaskEdit1)) {
        SetActiveControl(&MaskEdit1);
        return;
    }
    // The fields are tested in the order giving side, receiving side, cost code, and the first
    // empty one gets the focus.
    for (ui::Edit* e : {&Edit3, &Edit1, &Edit8, &Edit10, &Edit5})
        if (!IssueFieldFilled(*e)) {
            ui::ShowPlainMessage("Има непопълнени полета!");
            SetActiveControl(e);
            return;
        }
    if (!mattable || mattable->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма въведени редове!");
        SetActiveControl(&BitBtn3);
        return;
    }
    auto& session = common::CurrentSession();
    try {
        const std::string typed = StoredDocumentNumber(Edit2.Text());
        if (!typed.empty()) {
            if (common::DocNumberExists(kIssueRegister, typed)) {
                ui::ShowPlainMessage("Съществува документ с номер " + typed);
                SetActiveControl(&Edit2);
                return;
            }
        } else {
            // A number is drawn after the checks have passed, so an incomplete document doesn't
            // use one up. Without a number the save ends here, with the button still enabled.
            const auto drawn =
                common::DrawDocumentNumber(kIssueCounter, kIssueRegister, "", 0, false, "", "");
            if (!drawn)
                return;
            // The number must be in the field before the rows are built, because the header row
            // reads it from there. It also stays for another attempt if the server refuses the
            // document.
            Edit2.SetText(*drawn);
        }
        // Keeps a second click or F2 from sending the document twice while this one is under way.
        // Each failure path below has to enable the button again.
        BitBtn1.SetEnabled(false);
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream)) {
            BitBtn1.SetEnabled(true);
            return;
        }
        AppendTwoMeasureIssueRecords(*this, *records);
        // The rows must be complete before this call; the size it returns is sent along with the
        // stream.
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        // A refused document keeps the window with its lines and work tables.
        if (!documents::SaveDocumentViaServer(*stream, session.CurrentUserNo, Tag(), size, sar1,
                                              sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                              core::DateTime())) {
            BitBtn1.SetEnabled(true);
            return;
        }
        session.Sar1 = sar1;
        session.Sar2 = sar2;
        const int ned = Tag();
        // Dereferenced without a test because IssueDateValid accepted this field at the start of
        // the save.
        const core::DateTime date = *core::TryStrToDate(core::Trim(MaskEdit2.Text()));
        documents::RunAfterSaveStep(true, false, "", "", date, ned, sar1, sar2, "");
        Close();
        // The message is posted and not handled on the spot, so this handler can finish first.
        // After Close just the local copy of the document type is used, as the form is due to be
        // freed.
        if (ui::Form* main = ui::App().MainForm())
            ui::App().PostMessage(*main, kIssueReopenMessage, kIssueMenuGroup, ned);
    } catch (const std::exception& e) {
        BitBtn1.SetEnabled(true);
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
    }
}

// ---- Opening ----

void RegisterTwoMeasureIssueWindow() {
    features::RegisterFeatureForm("TIskaneForm_2M",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the form is released from its unique_ptr,
                                      // and whoever asked for it must see to its lifetime. With an
                                      // owner it is created under that owner and shown as an MDI
                                      // child.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TIskaneForm_2M>().release();
                                      TIskaneForm_2M& f = ui::CreateForm<TIskaneForm_2M>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
