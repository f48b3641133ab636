// The transfer between branches: its window, the header's checks and pick lists, the lines
// entered through TPremKlonFormRed and the save of rows 3051 and 3052.
#include "warehouse/transfers/TPremKlon_form.h"

#include <algorithm>
#include <exception>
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
#include "common/StockShortage.h"
#include "common/TCalendar_Frm.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentProcedures.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/UserInput.h"
#include "warehouse/DocumentHeaderBlock.h"
#include "warehouse/DocumentReopen.h"
#include "warehouse/HeaderDates.h"
#include "warehouse/transfers/TPremKlonFormRed.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

std::string Trimmed(const ui::Edit& e) {
    return core::Trim(e.Text());
}

// The position in this list is the ItmIdx handed to the line dialog, where 0 to 2 choose a field
// of the article's card and 3 means work in progress. Reordering the texts would change the
// accounts used.
const char* const kKinds[] = {"Материал", "Стокa", "Готова продукция", "Незавършено производство"};

} // namespace

TPremKlon_form::TPremKlon_form(ui::Component* owner) : ui::Form(owner, "PremKlon_form") {
    SetTag(305);
    SetCaption("Преместване");
    BuildControls();
    BindEvents();
}

TPremKlon_form::~TPremKlon_form() = default;

void TPremKlon_form::BuildControls() {
    SetKeyPreview(true);
    SetPosition(ui::FormPosition::ScreenCenter);
    DataSch.SetEditMask("!99/99/9999;0;_");
    NumDoc.SetMaxLength(20);
    MaskEdit1.SetEditMask("!99/99/9999;1;_");

    for (ui::Edit* e : {&FromSklad, &Edit10, &FromKlon, &Edit4, &Edit1, &Edit6})
        e->SetMaxLength(20);

    matOrStok.SetColumns(4);
    for (const char* k : kKinds)
        matOrStok.Items().Add(k);
    matOrStok.SetItemIndex(0);
    // The analytic level at which LevelRule puts the branches; one digit is enough, since
    // SpinLevel accepts 1 to 5.
    SpinEdit1.SetText("3");
    SpinEdit1.SetMaxLength(1);

    DBGrid1.SetReadOnly(true);
    DBGrid1.SetTabStop(false);
    const std::pair<ui::Control*, const char*> buttons[] = {
        {&BitBtn3, "Въвеждане"}, {&BitBtn2, "Корекция"},    {&BitBtn4, "Изтриване"},
        {&BitBtn1, "Запис"},     {&SpeedButton4, "Сторно"}, {&SpeedButton3, "Изход"}};
    for (const auto& [button, text] : buttons)
        button->SetText(text);

    const std::pair<ui::Label*, const char*> captions[] = {
        {&Label1, "Счетоводна дата"}, {&Label2, "№ документ"}, {&Label3, "Дата"},
        {&Label4, "Склад"},           {&Label5, "МОЛ"},        {&Label6, "От клон"},
        {&Label7, "Склад"},           {&Label8, "МОЛ"},        {&Label10, "В клон"},
        {&Label12, "№ на АН клон"}};
    for (const auto& [label, text] : captions)
        label->SetCaption(text);
    GroupBox1.SetCaption("От склад");
    GroupBox2.SetCaption("В склад");
    Arrange({{&Label12, &SpinEdit1}});
}

// Lays three blocks from top to bottom, each starting from the height the previous one reached, so
// their order cannot be changed. The level fields come in as a list and take one row each beside
// the kinds, whatever their number.
void TPremKlon_form::Arrange(std::initializer_list<std::pair<ui::Label*, ui::Control*>> numbers) {
    DocumentHeaderBlock header(*this);
    header.PlaceDates({{Label1, Label1.Caption(), DataSch, 11, &SpeedButton2},
                       {Label2, Label2.Caption(), NumDoc, 12},
                       {Label3, Label3.Caption(), MaskEdit1, 11, &SpeedButton1}});
    header.PlaceGroup(GroupBox1, GroupBox1.Caption(),
                      {{Label4, Label4.Caption(), FromSklad, Label15},
                       {Label5, Label5.Caption(), Edit10, Label18},
                       {Label6, Label6.Caption(), FromKlon, Label9}},
                      0);
    header.PlaceGroup(GroupBox2, GroupBox2.Caption(),
                      {{Label7, Label7.Caption(), Edit4, Label17},
                       {Label8, Label8.Caption(), Edit1, Label16},
                       {Label10, Label10.Caption(), Edit6, Label11}},
                      1);
    // Under the header: the kinds with the analytic numbers, the lines, the buttons.
    ui::RowLayout kinds(*this, header.Height() - 8);
    kinds.PlaceFree({{&matOrStok, 70}}, 0, 0, 2);
    int row = 0;
    for (const auto& [caption, field] : numbers)
        kinds.Place(*caption, caption->Caption(), *field, 4, row++, 1);
    ui::RowLayout lines(*this, kinds.Height() - 8);
    // The grid block is at least as wide as the wider of the two blocks above it, so the window
    // fits them all when it is sized at the end.
    lines.SetMinWidth(std::max(header.Width(), kinds.Width()));
    lines.PlaceFree({{&DBGrid1, 96}}, 0, 0, 6);
    lines.PlaceFree({{&BitBtn3}, {&BitBtn2}, {&BitBtn4}, {&BitBtn1}}, 6, 0);
    lines.PlaceButtons({&SpeedButton4, &SpeedButton3}, 6);
    lines.SizeToFit(*this);
}

void TPremKlon_form::BindEvents() {
    // The wrapped exit handlers of the header share inExit_: an exit raised while one of them
    // runs, by its message or by its moving the focus back, is dropped. FieldPick sets the same
    // flag by hand for its own calls. The function is captured by value because the event outlives
    // BindEvents.
    const auto once = [this](std::function<void()> f) {
        return [this, f](ui::Component&) {
            const ui::ReentryGuard guard(inExit_);
            if (guard.Again())
                return;
            f();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) { FormClose(action); };
    // Only entered lines count as work worth asking about; a header filled in without lines closes
    // without a question.
    documents::AskBeforeDroppingWork(
        *this, [this] { return TempCDS && TempCDS->Active() && !TempCDS->IsEmpty(); }, kCaption);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    DataSch.OnExit = once([this] { DataSchExit(); });
    MaskEdit1.OnExit = once([this] { MaskEdit1Exit(); });
    NumDoc.OnExit = once([this] { NumDocExit(); });
    // Plus stands for today's date. The key is zeroed so that the sign does not reach the field,
    // and the focus moves on as if the date had been typed.
    DataSch.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'+') {
            key = 0;
            DataSch.SetText(TodayDateText());
            SetActiveControl(&NumDoc);
        }
    };
    MaskEdit1.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'+') {
            key = 0;
            MaskEdit1.SetText(TodayDateText());
            SetActiveControl(&FromSklad);
        }
    };
    SpeedButton2.OnClick = [this](ui::Component&) {
        if (common::PickDate(DataSch))
            SetActiveControl(&NumDoc);
    };
    SpeedButton1.OnClick = [this](ui::Component&) {
        if (common::PickDate(MaskEdit1))
            SetActiveControl(&FromSklad);
    };
    for (ui::Edit* e : {&FromSklad, &Edit4})
        e->OnExit = once([this, e] { WarehouseExit(*e); });
    for (ui::Edit* e : {&Edit10, &Edit1})
        e->OnExit = once([this, e] { SecondExit(*e); });
    for (ui::Edit* e : {&FromKlon, &Edit6})
        e->OnExit = once([this, e] { ThirdExit(*e); });
    // The six code fields share FieldPick, reached by double click or by F10; the handler tells
    // them apart by address, so a field added here needs a case there too.
    for (ui::Edit* e : {&FromSklad, &Edit10, &FromKlon, &Edit4, &Edit1, &Edit6}) {
        e->OnDblClick = [this, e](ui::Component&) { FieldPick(*e); };
        e->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
    }
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn2.OnClick = [this](ui::Component&) { BitBtn2Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
}

// "4" gives 4, while an empty text, "0" or "7" gives byDefault, so the save works with a level
// from 1 to 5 as long as the default is one.
int TPremKlon_form::SpinLevel(const ui::Edit& spin, int byDefault) {
    const auto v = core::TryStrToInt(core::Trim(spin.Text()));
    return v && *v >= 1 && *v <= 5 ? *v : byDefault;
}

// The ampersand marks the access key in a radio caption and is removed, because the text becomes
// the title of the line dialog. With no kind chosen the result is empty.
std::string TPremKlon_form::KindText() const {
    const int i = matOrStok.ItemIndex();
    return i >= 0 && i < matOrStok.Items().Count()
               ? core::StringReplace(matOrStok.Items()[i], "&", "")
               : std::string();
}

// ---- Opening and closing ----

void TPremKlon_form::FormShow() {
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &DataSch, &NumDoc, &MaskEdit1, &FromSklad, &Label15, &Edit10, &Label18, &FromKlon,
             &Label9, &Edit4, &Label17, &Edit1, &Label16, &Edit6, &Label11})
        c->SetText("");
    // A new table replaces the one of an earlier showing, so the window starts without lines.
    TempCDS = std::make_unique<data::MemTable>();
    TempCDS->Name = "TempCDS";
    using data::FieldType;
    // The names are a contract: TPremKlonFormRed writes MatNo to AN5 by name, and
    // BuildBranchTransferRecords receives a copy of the same table. Renaming a field here means
    // changing those as well.
    TempCDS->FieldDefs() = {{"MatNo", FieldType::String, 20},
                            {"MatDesc", FieldType::String, 70},
                            {"Mesure", FieldType::String, 10},
                            {"Part", FieldType::String, 20},
                            {"Price", FieldType::Float},
                            {"Amount", FieldType::Float},
                            {"Value", FieldType::Float},
                            {"Smetka", FieldType::String, 10},
                            {"AN1", FieldType::String, 20},
                            {"AN2", FieldType::String, 20},
                            {"AN3", FieldType::String, 30},
                            {"AN4", FieldType::String, 20},
                            {"AN5", FieldType::String, 20},
                            {"Smetka60", FieldType::String, 10},
                            {"An1_60", FieldType::String, 20},
                            {"An2_60", FieldType::String, 20},
                            {"An3_60", FieldType::String, 30},
                            {"An4_60", FieldType::String, 20},
                            {"An5_60", FieldType::String, 20},
                            {"Smetka304", FieldType::String, 10},
                            {"Smetka303", FieldType::String, 10},
                            {"Mej_Smetka", FieldType::String, 10},
                            {"Mej_Smetka60", FieldType::String, 10}};
    TempCDS->CreateDataSet();
    const auto& s = common::CurrentSession();
    std::vector<ui::DBGridColumn> columns = {
        {"MatNo", "N Материал", 90},   {"MatDesc", "Наименование на материала", 280},
        {"Mesure", "Мярка", 60},       {"Price", "Цена", 90},
        {"Amount", "Количество", 100}, {"Value", "Стойност", 100}};
    // The masks go by position: 3 is Price, 4 Amount, 5 Value. A column inserted before them
    // shifts these numbers.
    columns[3].DisplayFormat = s.PriceMask;
    columns[4].DisplayFormat = s.QuantityMask;
    columns[5].DisplayFormat = s.AmountMask;
    DBGrid1.SetColumns(std::move(columns));
    DBGrid1.SetDataSet(TempCDS.get());
    SetActiveControl(&DataSch);
}

void TPremKlon_form::FormClose(ui::CloseAction& action) {
    // The grid points at TempCDS without owning it, so it is detached before the form and the
    // table go.
    DBGrid1.SetDataSet(nullptr);
    action = ui::CloseAction::Free;
}

void TPremKlon_form::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// The form sees the keys before the focused control because key preview is on. F2 saves and Esc
// leaves by the same handlers as the buttons, and the zeroed key goes no further.
void TPremKlon_form::FormKeyDown(int& key) {
    if (key == ui::VK_F2) {
        key = 0;
        BitBtn1Click();
    } else if (key == ui::VK_ESCAPE) {
        key = 0;
        SpeedButton3Click();
    }
}

void TPremKlon_form::SpeedButton3Click() {
    Close(); // typed work asks first
}

void TPremKlon_form::SpeedButton4Click() {
    // Only the document type is handed over; nothing of the document being typed here goes along.
    documents::StornoDocument(DocType(), false, 0, 0, 0, 0, core::DateTime());
}

// ---- Header ----

void TPremKlon_form::DataSchExit() {
    CheckAccountingDateField(*this, DataSch, "Липсва дата!");
}

void TPremKlon_form::MaskEdit1Exit() {
    if (DateFieldBlank(MaskEdit1.Text())) {
        ui::ShowPlainMessage("Липсва дата!");
        SetActiveControl(&MaskEdit1);
        return;
    }
    const std::string text = core::Trim(MaskEdit1.Text());
    // CheckValueType answers true when it refuses the text. Whatever passes it is taken as a date,
    // which is why doc is dereferenced below without a test of its own.
    if (common::CheckValueType(text, 'D', true)) {
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
        return;
    }
    const auto doc = core::TryStrToDate(text);
    const auto sch = core::TryStrToDate(core::Trim(DataSch.Text()));
    // Without a readable accounting date the comparison is left out. A document of 5 March with an
    // accounting date of 4 March is refused and emptied; the same day passes.
    if (sch && *doc > *sch) {
        ui::ShowPlainMessage("Датата на документа не може да е по късна от счетоводната дата!");
        MaskEdit1.SetText("");
        SetActiveControl(&MaskEdit1);
    }
}

// An empty number is allowed, since TakeNumber draws one at the save. A typed one is looked up in
// the register at once, so the user hears of a duplicate before entering lines.
void TPremKlon_form::NumDocExit() {
    const std::string number = Trimmed(NumDoc);
    if (!number.empty() && common::DocNumberExists(Register(), number, "DBSys")) {
        ui::ShowPlainMessage("Съществува документ с такъв номер!");
        SetActiveControl(&NumDoc);
    }
}

// Serves both warehouses: FromSklad fills Label15, Edit4 fills Label17. The name is cleared first,
// so an unknown code does not keep the old name, which the save would write into the header. An
// empty code passes here and is refused at the save.
void TPremKlon_form::WarehouseExit(ui::Edit& field) {
    ui::Label& name = &field == &FromSklad ? Label15 : Label17;
    const std::string code = Trimmed(field);
    name.SetCaption("");
    if (code.empty())
        return;
    std::string text;
    if (!common::KartNoToName("DBKart", "Skld", "Text_text", code, text, true)) {
        ui::ShowPlainMessage("Няма такъв склад!");
        SetActiveControl(&field);
        return;
    }
    name.SetCaption(text);
}

// Fills name and returns true, or shows the message and returns false; the caller only has to
// bring the focus back.
bool TPremKlon_form::SecondName(const std::string& code, std::string& name) {
    if (common::KartNoToName("DBKart", "MOL", "Text_Text", code, name, true))
        return true;
    ui::ShowPlainMessage("Няма такъв МОЛ в картотеката!");
    return false;
}

bool TPremKlon_form::ThirdName(const std::string& code, std::string& name) {
    if (common::KartNoToName("DBPelva", "F_Struct", "Text_Text", code, name, true))
        return true;
    ui::ShowPlainMessage("Няма такъв клон!");
    return false;
}

// Edit10 belongs to Label18 and Edit1 to Label16. The name comes from SecondName, which has
// already shown its message when it returns false.
void TPremKlon_form::SecondExit(ui::Edit& field) {
    ui::Label& label = &field == &Edit10 ? Label18 : Label16;
    label.SetCaption("");
    std::string name;
    if (Trimmed(field).empty())
        return;
    if (!SecondName(Trimmed(field), name)) {
        SetActiveControl(&field);
        return;
    }
    label.SetCaption(name);
}

void TPremKlon_form::ThirdExit(ui::Edit& field) {
    ui::Label& label = &field == &FromKlon ? Label9 : Label11;
    label.SetCaption("");
    std::string name;
    if (Trimmed(field).empty())
        return;
    if (!ThirdName(Trimmed(field), name)) {
        SetActiveControl(&field);
        return;
    }
    label.SetCaption(name);
}

void TPremKlon_form::PickSecond(ui::Edit& field, std::string& result) {
    common::ShowMolHelp(field, "", result);
}

void TPremKlon_form::PickThird(ui::Edit& field, std::string& result) {
    common::ShowHelpList(field.Text(), "DBPelva", "F_Struct", "Id", "Text_Text", "", "", "", 4, 802,
                         801, "801 - Структура на предприятието", "№#100@Наименование#500", 320,
                         result);
}

void TPremKlon_form::FieldPick(ui::Edit& field) {
    std::string result;
    // The pick list takes the focus from the field, and the field's exit would then check a code
    // the user is still choosing. The flag holds those handlers back until the choice is in the
    // field.
    inExit_ = true;
    if (&field == &FromSklad || &field == &Edit4) {
        common::ShowHelpList(
            field.Text(), "DBKart", "Skld", "ID", "Text_text", "", "", "", 4, 702, 756,
            &field == &FromSklad ? "756. Списък на складовете" : "756. Картотека на складовете",
            "№ Склад#100@Наименование#500", 320, result);
        inExit_ = false;
        if (result.empty())
            return;
        field.SetText(result);
        // Set again for the explicit check, so that a focus change inside WarehouseExit does not
        // start it a second time.
        inExit_ = true;
        WarehouseExit(field);
        inExit_ = false;
        SetActiveControl(&field == &FromSklad ? &Edit10 : &Edit1);
        return;
    }
    const bool second = &field == &Edit10 || &field == &Edit1;
    if (second)
        PickSecond(field, result);
    else
        PickThird(field, result);
    field.SetText(result);
    // The exit handlers are held back by inExit_, so the check that fills in the name is called
    // directly.
    if (second)
        SecondExit(field);
    else
        ThirdExit(field);
    inExit_ = false;
    // Picking leads through the header in its entry order: FromSklad, Edit10, FromKlon, Edit4,
    // Edit1, Edit6 and then the button for a new line.
    if (&field == &Edit10)
        SetActiveControl(&FromKlon);
    else if (&field == &Edit1)
        SetActiveControl(&Edit6);
    else if (&field == &FromKlon)
        SetActiveControl(&Edit4);
    else
        SetActiveControl(&BitBtn3);
}

// ---- Lines ----

ui::Owned<TPremKlonFormRed> TPremKlon_form::MakeLineDialog() {
    // A new dialog is made for every line entered or corrected, so its fields and line state begin
    // empty; the posting context, which belongs to the session, does not.
    return ui::MakeForm<TPremKlonFormRed>();
}

// Everything the dialog reads from the document is set here, before it is shown. TCDS is a plain
// pointer to the window's table, which has to outlive the dialog. An accounting date that cannot
// be read falls back to today, and the stock is then read for today.
void TPremKlon_form::HandContext(TPremKlonFormRed& d) {
    d.FKlon = Trimmed(FromKlon);
    d.TCDS = TempCDS.get();
    d.DateSch = core::TryStrToDate(Trimmed(DataSch)).value_or(core::Date());
    d.FSklad = Trimmed(FromSklad);
    d.ItmIdx = matOrStok.ItemIndex();
    d.Label1.SetCaption(KindText());
    d.SetCaption(KindText());
}

void TPremKlon_form::BitBtn3Click() {
    // The warehouse is part of the stock path and of the line's posting, so no line can be started
    // without it.
    if (Trimmed(FromSklad).empty()) {
        ui::ShowPlainMessage("Не е попълнено поле \"Склад\" !");
        SetActiveControl(&FromSklad);
        return;
    }
    if (!TempCDS)
        return;
    auto d = MakeLineDialog();
    HandContext(*d);
    // The row is appended before the dialog opens because the dialog writes into the current
    // record. On OK it has been posted and the table is back in Browse; with another result the
    // row is still open and is cancelled below, leaving no blank line.
    TempCDS->Append();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&d->Edit1, &d->Label2, &d->Label4,
                                                              &d->Label6, &d->Edit2, &d->Edit3})
        c->SetText("");
    if (d->ShowModal() != ui::mrOk && TempCDS->State() != data::DataSetState::Browse)
        TempCDS->Cancel();
}

void TPremKlon_form::BitBtn2Click() {
    if (Trimmed(FromSklad).empty()) {
        ui::ShowPlainMessage("Не е попълнено поле \"Склад\" !");
        SetActiveControl(&FromSklad);
        return;
    }
    if (!TempCDS || TempCDS->IsEmpty())
        return;
    auto d = MakeLineDialog();
    HandContext(*d);
    // Lets the dialog leave this line out of what the others take. If 10 are in stock and this
    // line holds 4, the dialog still offers 10, not 6.
    d->EditedRecNo = TempCDS->RecNo();
    d->Edit1.SetText(TempCDS->FieldByName("MatNo").AsString());
    d->Label2.SetCaption(TempCDS->FieldByName("MatDesc").AsString());
    d->Label4.SetCaption(TempCDS->FieldByName("Mesure").AsString());
    // Stands only until Edit1 is left: ShowStock then puts the current price in its place. The row
    // itself is not opened for editing here; the dialog does that once its checks pass, so giving
    // up leaves it unchanged.
    d->Label6.SetCaption(TempCDS->FieldByName("Price").AsString());
    d->Edit2.SetText(TempCDS->FieldByName("Amount").AsString());
    d->Edit3.SetText(TempCDS->FieldByName("Value").AsString());
    if (d->ShowModal() != ui::mrOk && TempCDS->State() != data::DataSetState::Browse)
        TempCDS->Cancel();
}

void TPremKlon_form::BitBtn4Click() {
    // The current line goes at once, without a question; an empty table is left alone.
    if (TempCDS && !TempCDS->IsEmpty())
        TempCDS->Delete();
}

// ---- Save ----

BranchLevelRule TPremKlon_form::LevelRule() const {
    // Both ends use one level: with 3 in SpinEdit1, source branch 2 and destination branch 5 the
    // rule holds (3, 2) for the source and (3, 5) for the destination, with the destination
    // warehouse between them.
    const int level = SpinLevel(SpinEdit1, 3);
    return {{{level, Trimmed(FromKlon)}}, Trimmed(Edit4), {{level, Trimmed(Edit6)}}};
}

std::string TPremKlon_form::UndescribedAccount(const std::string& account) const {
    return "Сметка " + account + "Липсва " + "в таблицата с описание на материалните сметки";
}

// Leaves a number in NumDoc or returns false, which stops the save. A number is drawn only for an
// empty field.
bool TPremKlon_form::TakeNumber() {
    if (!Trimmed(NumDoc).empty()) {
        // A typed number is checked again: it may have been taken since it was typed.
        if (common::DocNumberExists(Register(), Trimmed(NumDoc), "DBSys")) {
            ui::ShowPlainMessage("Съществува документ с такъв номер!");
            SetActiveControl(&NumDoc);
            return false;
        }
        return true;
    }
    const auto number = common::DrawDocumentNumber(Counter(), Register(), "", 0, false, "", "");
    if (!number)
        return false;
    // The drawn number stays in the field. If a later step refuses the save, the next attempt
    // finds it there and checks it like a typed one instead of drawing another.
    NumDoc.SetText(*number);
    return true;
}

// Goes from the cheapest check to the dearest: filled fields, lines, dates, number, accounts,
// stock, and only then the server. A refusal returns false with the window open and its lines
// kept, so the user can correct and save again; true comes only after the document is stored.
bool TPremKlon_form::BitBtn1Click() {
    for (ui::Edit* e : {&FromSklad, &Edit10, &Edit4, &Edit1, &FromKlon, &Edit6})
        if (Trimmed(*e).empty()) {
            ui::ShowPlainMessage("Има непопълнени полета!");
            SetActiveControl(e);
            return false;
        }
    if (!TempCDS || TempCDS->IsEmpty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        SetActiveControl(&BitBtn3);
        return false;
    }
    // The dates are checked again; a refused or empty date stops the save.
    for (ui::MaskEdit* e : {&DataSch, &MaskEdit1}) {
        SetActiveControl(nullptr);
        if (e == &DataSch)
            DataSchExit();
        else
            MaskEdit1Exit();
        // The exit handlers return nothing. MaskEdit1Exit empties a date it refuses, so a blank
        // field is the sign that the save must stop.
        if (DateFieldBlank(e->Text())) {
            SetActiveControl(e);
            return false;
        }
    }
    BitBtn1.SetEnabled(false);
    // The destructor enables the button again on whichever return is taken. It is declared before
    // the try, so the button stays disabled while the message of the catch is open.
    struct Enable {
        ui::BitBtn& B;
        ~Enable() { B.SetEnabled(true); }
    } enable{BitBtn1};
    try {
        if (!TakeNumber())
            return false;
        transfer_rows::BranchHeaderWriter h;
        h.SetDataSch(Trimmed(DataSch)).SetNomDoc(Trimmed(NumDoc)).SetDataDoc(Trimmed(MaskEdit1));
        // The names are the captions left by the exit handlers, not a new read of the catalogues,
        // so each label must match its code by the time of the save.
        h.SetFromSKL(Trimmed(FromSklad)).SetFromSKLName(Label15.Caption());
        h.SetToSKL(Trimmed(Edit4)).SetToSKLName(Label17.Caption());
        h.SetFromSKLMOL(Trimmed(Edit10)).SetFromSKLMOLName(Label18.Caption());
        h.SetToSKLMOL(Trimmed(Edit1)).SetToSKLMOLName(Label16.Caption());
        h.SetFromKlon(Trimmed(FromKlon)).SetFromKlonName(Label9.Caption());
        h.SetToKlon(Trimmed(Edit6)).SetToKlonName(Label11.Caption());
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        // A copy of the lines, so that the window's stay on their row.
        data::MemTable lines;
        lines.CloneFrom(*TempCDS);
        // Fills records from the header, the level rule and the lines. The callback answers
        // nothing for an account that LookupMaterialAccount does not know; an account that comes
        // back as the result is the one to name in the message, and the save ends there.
        const auto undescribed = BuildBranchTransferRecords(
            h, LevelRule(),
            [](const std::string& account) -> std::optional<int> {
                int warehouse = 0, material = 0;
                if (!documents::LookupMaterialAccount(account, warehouse, material))
                    return std::nullopt;
                return warehouse;
            },
            lines, *records);
        if (undescribed) {
            ui::ShowPlainMessage(UndescribedAccount(*undescribed));
            return false;
        }
        // Runs on the finished records, just before they are sent, because stock may have changed
        // since the lines were entered. False means a shortage.
        if (!common::CheckStockShortage(*records, "3052", "6,7,8,9,10,11,4,999,999,1", DocType(),
                                        *core::TryStrToDate(Trimmed(DataSch)))) {
            ui::ShowPlainMessage("Има недостиг на количество. Корегирайте някой от редовете.");
            return false;
        }
        const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
        std::int64_t sar1 = 0, sar2 = 0;
        auto& s = common::CurrentSession();
        if (!documents::SaveDocumentViaServer(*stream, s.CurrentUserNo, DocType(), size, sar1, sar2,
                                              0, core::DateTime(), 0, 0, nullptr, 0, false, 0,
                                              core::DateTime()))
            return false;
        // The session takes the identifiers only after the server has accepted the document; a
        // refused save leaves the previous ones in place.
        s.Sar1 = sar1;
        s.Sar2 = sar2;
        // Date and type are copied before Close, so that the steps after it do not read the
        // window's fields.
        const core::DateTime date = *core::TryStrToDate(Trimmed(DataSch));
        const int ned = DocType();
        // The lines are still in the table, so without this Close would ask about dropping work
        // that has just been saved.
        ForgetTypedWork();
        Close();
        documents::AfterDocumentSaved(true, "", "", date, ned, sar1, sar2, "");
        // A window of the same document type is opened again for the next document.
        ReopenDocumentWindow(ned);
        return true;
    } catch (const std::exception& e) {
        // A failing server call: nothing was stored.
        ui::ShowMessageDialog(e.what(), ui::mtError, kCaption, {ui::mbOK});
        return false;
    }
}

void RegisterBranchTransferWindow() {
    features::RegisterFeatureForm("TPremKlon_form",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      // Without an owner the form is released from its smart
                                      // pointer and lives until FormClose asks for it to be freed.
                                      // With an owner it belongs to that component and opens as a
                                      // child window of the main form.
                                      if (owner == nullptr)
                                          return *ui::MakeForm<TPremKlon_form>().release();
                                      auto& f = ui::CreateForm<TPremKlon_form>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace warehouse
