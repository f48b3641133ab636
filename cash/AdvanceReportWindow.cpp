// The advance report window in leva and in a currency: its header, the advance path and its
// balances, the rows entered through TAvOtchetRed or TfmValOtchetRed, and the save.
#include "cash/AdvanceReportWindow.h"

#include <vector>

#include "cash/AdvanceAccountBalances.h"
#include "cash/CashDocumentSend.h"
#include "cash/CashOrderRowDialogs.h"
#include "cash/OrderFieldReads.h"
#include "cash/SessionMasks.h"
#include "cash/TAvOtchetRed.h"
#include "cash/TfmValOtchetRed.h"
#include "cash/posting/AdvanceReportPosting.h"
#include "cash/posting/AdvanceReportRowViews.h"
#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PeriodCheck.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/DocumentDateCheck.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "features/FeatureRegistry.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/ui/Application.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"
#include "reporting/AccountAsks.h"

namespace cash {

namespace {

namespace ar = advance_report_rows;

// Runs the entry of an advance report, in leva or in a currency, from the header to the records
// sent to the server. The mode is fixed at construction and chooses the settings, layout, row
// fields and record writers. Changes to the person, currency or advance number go into VanKT, and
// through Taken they refresh the shown path and then the balances. Rows come from a modal dialog
// into the in-memory table table1_, which feeds the grid and the totals. Saving checks the header,
// rows, amounts, date and number in turn before it builds and sends the records.
constexpr const char* kCaption = "PELVA '98";
constexpr const char* kNoData = "Няма  данни за справката!\r\n(отговарящи на посочените критерии)";
// Longest text kept for the account setting and for a level set through SetAnalytic; longer input
// is cut.
constexpr std::size_t kAnalyticMax = 50;
// The row fields of the five analytic levels, indexed in step with the level arrays of the dialogs
// and of the records.
const char* const kLevels[] = {"An1", "An2", "An3", "An4", "An5"};

// A label's number as shown, read back.
double ShownNumber(const std::string& text) {
    // "1 234.50" and "1,234.50" both give 1234.5. Commas are simply dropped, so the masks that
    // fill these labels may use them only to group thousands. Text that is no number gives 0.
    std::string t = core::Trim(text);
    std::erase(t, ' ');
    std::erase(t, ',');
    return core::ParseAmountDef(t, 0);
}

// A pick list's choice replaces the field's text and the focus moves on.
void ChosenCode(ui::Edit& e, const std::string& res) {
    // The text is set before the focus moves, because it is the field's exit handler that takes
    // the new code over.
    e.SetText(res);
    char32_t enter = U'\r';
    common::EnterAsTab(e, enter);
}

} // namespace

// The currency argument decides the form's name, tag and caption and, through InCurrency, what the
// later steps build. It is stored in the initialiser list because the constructor body already
// depends on it.
AdvanceReportWindow::AdvanceReportWindow(ui::Component* owner, AdvanceCurrency currency)
    : ui::Form(owner, currency == AdvanceCurrency::Foreign ? "fmValOtchet" : "fmAvOtchet"),
      currency_(currency) {
    SetTag(Ned());
    SetCaption(InCurrency() ? "Валутен авансов отчет" : "Авансов отчет");
    BuildControls();
    BindEvents();
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    // The window frees itself on closing, so nothing may use it after that.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // table1_ is null until FormShow creates the rows, and it stays null when the window closes
    // for lack of a setting, hence the first test.
    documents::AskBeforeDroppingWork(
        *this, [this] { return table1_ && table1_->Active() && !table1_->IsEmpty(); }, kCaption);
}

// Defined here, where data::MemTable is a complete type; deleting the table through its pointer
// needs that.
AdvanceReportWindow::~AdvanceReportWindow() = default;

// The document kind number. Besides being the form's tag, it selects the settings under 4/702 and
// the kind of document that the storno button asks for, so the two reports do not share settings.
int AdvanceReportWindow::Ned() const {
    return InCurrency() ? kCurrencyAdvanceReportNed : kAdvanceReportNed;
}

// Name of the register in which document numbers are looked up; the two reports are checked
// against different ones.
const char* AdvanceReportWindow::Register() const {
    return InCurrency() ? "MValOtchet" : "MAvOtchet";
}

// One mask for the total, the reported amount and the comparison at saving. If they used different
// masks, amounts that look equal could be refused.
std::string AdvanceReportWindow::TotalMask() const {
    return InCurrency() ? common::CurrentSession().CurrencyAmountMask : SessionAmountMask();
}

// Lays the controls out in numbered rows. Rows 0 to 4 are fixed; from there on the variable row
// counts, because the two modes show different lines.
void AdvanceReportWindow::BuildControls() {
    // The form gets the keys before the focused control does, so Enter and Esc work from whichever
    // field has the focus.
    SetKeyPreview(true);
    SetPosition(ui::FormPosition::ScreenCenter);
    for (ui::MaskEdit* e : {&MaskEdit2, &MaskEdit1, &MaskEdit3}) {
        e->SetEditMask("!99/99/9999;0;_");
        e->SetMaxLength(10);
    }
    NumDoc.SetMaxLength(20);
    // The same catalogue number 2000 is passed to the person's pick list and to the check of the
    // code.
    NIzpE.SetTag(2000);
    // These fields are filled from the catalogue or from the totals, so they take no typing and
    // the Tab key passes over them.
    for (ui::Edit* e : {&IzpE, &AddrE, &PasspE, &EGNE, &TotalKol, &TotalSum}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
    }
    ui::Font red;
    red.FontColor = ui::clRed;
    OstatL.SetFont(red);
    for (ui::Label* l : {&SumAvans, &SumMoment, &OstatL})
        l->SetCaption("0.00");
    DBGrid1.SetReadOnly(true);
    BitBtn3.SetCaption("Въвеждане");
    BitBtn4.SetCaption("Изтриване");
    BitBtn1.SetCaption("Запис");
    SpeedButton4.SetCaption("Сторно");
    SpeedButton3.SetCaption("Изход");

    // The advance reported on one row of its own panel.
    ui::RowLayout advance(AvansPanel, 4);
    advance.Place(Label8, "Kъм аванс №", AvansN, 12, 0);
    advance.Place(Label9, "От дата", {{&MaskEdit3, 11}}, 0, 1);
    // The panel must have its size before the main layout is made, as that layout reserves rows by
    // the panel's height.
    advance.SizeToFit(AvansPanel);

    ui::RowLayout rows(*this);
    Label2.SetCaption("N документ");
    Label3.SetCaption("Дата");
    rows.Place(Label1, "Счетоводна дата",
               {{&MaskEdit2, 11},
                {&SpeedButton2, 2},
                {&Label2},
                {&NumDoc, 14},
                {&Label3},
                {&MaskEdit1, 11},
                {&SpeedButton1, 2}},
               0);
    rows.Place(Label4, "Лице", {{&NIzpE, 8}, {&IzpE, 40}}, 1);
    rows.Place(Label5, "Адрес", AddrE, 52, 2);
    Label7.SetCaption("ЕГН");
    rows.Place(Label6, "Паспортни данни", {{&PasspE, 24}, {&Label7}, {&EGNE, 14}}, 3);
    rows.PlaceFree({{&AvansPanel, ui::RowLayout::kOwnSize}}, 4, 0,
                   rows.RowsFor(AvansPanel.Height()));
    // If the panel takes up 2 rows, the next control goes to row 6. The space is reserved even
    // when FormCreate hides the panel.
    int row = 4 + rows.RowsFor(AvansPanel.Height());
    const bool currency = InCurrency();
    Label19.SetVisible(currency);
    VidValE.SetVisible(currency);
    if (currency)
        rows.Place(Label19, "Вид валута", VidValE, 6, row++);
    rows.Place(Label10, "Отчитане", OstatE, 14, row++);
    Label12.SetCaption("направление");
    Label12.SetVisible(!currency);
    if (currency)
        rows.Place(Label11, "КТ", KTLabel, 70, row++);
    else
        rows.Place(Label11, "КТ", {{&KTLabel, 56}, {&Label12}}, row++);
    // Quantities, rates and currency names have a meaning in the currency report only; the leva
    // report hides them and does not place them.
    for (ui::Label* l :
         {&KolAvans, &ImeValuta, &KursAvans, &KolMoment, &ImeValuta2, &KursMoment, &ImeValuta3})
        l->SetVisible(currency);
    if (currency) {
        rows.Place(Label13, "Сума на аванса",
                   {{&KolAvans, 14}, {&ImeValuta, 6}, {&SumAvans, 14}, {&KursAvans, 12}}, row++);
        rows.Place(Label14, "Отчетени до момента",
                   {{&KolMoment, 14}, {&ImeValuta2, 6}, {&SumMoment, 14}, {&KursMoment, 12}},
                   row++);
        // The remainder is a quantity of the currency here, with its name beside it; in the leva
        // report the same label holds an amount in leva.
        rows.Place(Label15, "Остатък", {{&OstatL, 14}, {&ImeValuta3, 6}}, row++);
    } else {
        rows.Place(Label13, "Сума на авансите", SumAvans, 14, row++);
        rows.Place(Label14, "Отчетени до момента", SumMoment, 14, row++);
        rows.Place(Label15, "Остатък за отчитане", OstatL, 14, row++);
    }
    constexpr int kGridRows = 8;
    rows.PlaceFree({{&DBGrid1, 100}}, row, 0, kGridRows);
    // Moves on by the height given to the grid, so that the total and the buttons come below it.
    row += kGridRows;
    TotalKol.SetVisible(!currency);
    if (currency)
        rows.Place(Label16, "Сума", TotalSum, 14, row++);
    else
        rows.Place(Label16, "Общо", {{&TotalKol, 12}, {&TotalSum, 14}}, row++);
    rows.PlaceFree({{&BitBtn3}, {&BitBtn4}}, row);
    rows.PlaceButtons({&BitBtn1, &SpeedButton4, &SpeedButton3}, row);
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
}

void AdvanceReportWindow::BindEvents() {
    // Set on the form, so Enter moves to the next field throughout the window without a handler on
    // the separate fields.
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyUp(key); };
    MaskEdit2.OnExit = [this](ui::Component&) { MaskEdit2Exit(); };
    MaskEdit1.OnExit = [this](ui::Component&) { MaskEdit1Exit(); };
    MaskEdit3.OnExit = [this](ui::Component&) { MaskEdit3Exit(); };
    // "+" types today's date.
    for (ui::MaskEdit* d : {&MaskEdit2, &MaskEdit1, &MaskEdit3})
        d->OnKeyPress = [](ui::Component& sender, char32_t& key) {
            if (key != U'+')
                return;
            if (auto* e = dynamic_cast<ui::Edit*>(&sender))
                e->SetText(core::FormatDateTime("dd.mm.yyyy", core::DateOf(core::Now())));
            // Clears the key so that the plus sign is not typed into the date as well.
            key = 0;
        };
    for (ui::MaskEdit* d : {&MaskEdit2, &MaskEdit1})
        d->OnKeyUp = [](ui::Component& sender, int& key, ui::ShiftState) {
            if (key != ui::VK_RETURN)
                common::PlusKeyToday(dynamic_cast<ui::Edit*>(&sender), key);
        };
    SpeedButton2.OnClick = [this](ui::Component&) {
        // A true result moves on to the next field, a false one returns to the date. The cast
        // gives both branches of the conditional the same pointer type.
        SetActiveControl(common::PickDate(MaskEdit2) ? static_cast<ui::Control*>(&NumDoc)
                                                     : &MaskEdit2);
    };
    SpeedButton1.OnClick = [this](ui::Component&) {
        SetActiveControl(common::PickDate(MaskEdit1) ? static_cast<ui::Control*>(&NIzpE)
                                                     : &MaskEdit1);
    };
    NumDoc.OnExit = [this](ui::Component&) { NumDocExit(); };
    NIzpE.OnEnter = [this](ui::Component&) { NIzpEEnter(); };
    NIzpE.OnChange = [this](ui::Component&) { NIzpEChange(); };
    NIzpE.OnExit = [this](ui::Component&) { NIzpEExit(); };
    NIzpE.OnDblClick = [this](ui::Component&) { NIzpEDblClick(); };
    VidValE.OnEnter = [this](ui::Component&) { VidValEEnter(); };
    VidValE.OnChange = [this](ui::Component&) { VidValEChange(); };
    VidValE.OnExit = [this](ui::Component&) { VidValEExit(); };
    VidValE.OnDblClick = [this](ui::Component&) { VidValEDblClick(); };
    // F10 opens the field's pick list.
    for (ui::Edit* e : {&NIzpE, &VidValE})
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState) {
            if (key != ui::VK_F10)
                return;
            key = 0;
            if (e == &NIzpE)
                NIzpEDblClick();
            else
                VidValEDblClick();
        };
    // Enter, change and exit work as a set, as for the person and the currency: the entry text is
    // remembered, compared while typing, and acted on when the field is left.
    AvansN.OnEnter = [this](ui::Component&) { AvansNEnter(); };
    AvansN.OnChange = [this](ui::Component&) { AvansNChange(); };
    AvansN.OnExit = [this](ui::Component&) { AvansNExit(); };
    OstatE.OnExit = [this](ui::Component&) { OstatEExit(); };
    BitBtn3.OnClick = [this](ui::Component&) { BitBtn3Click(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    SpeedButton4.OnClick = [this](ui::Component&) { SpeedButton4Click(); };
    SpeedButton3.OnClick = [this](ui::Component&) { SpeedButton3Click(); };
}

// Shows the message first and sets the focus after it. The result is false in every case, so that
// a check can end with "return Refuse(...)".
bool AdvanceReportWindow::Refuse(const std::string& text, ui::MsgDlgType type, ui::Control& focus) {
    ui::ShowMessageDialog(text, type, kCaption, {ui::mbOK});
    SetActiveControl(&focus);
    return false;
}

// Levels count from 0, so the advance number of the currency report, its third level, is index 2.
// The caller keeps i below 5; there is no check here.
void AdvanceReportWindow::SetAnalytic(std::size_t i, const std::string& value) {
    VanKT[i] = core::Copy(value, 1, kAnalyticMax);
}

// With the setting on, the person is index 0 and the currency index 1; with it off they change
// places. VidValEExit relies on this and takes 1 minus this result for the currency.
std::size_t AdvanceReportWindow::PersonLevel() const {
    // The currency report's setting 2 puts the person before the currency.
    return common::ReadBoolSetting(4, 702, Ned(), 2) ? 0 : 1;
}

// Reads the settings that decide how the path is put together. Setting 2 means different things in
// the two modes: here, in leva, it picks the kind of account dialog, while PersonLevel reads it as
// the order of person and currency.
void AdvanceReportWindow::FormCreate() {
    SmetkaAvans = core::Copy(core::Trim(common::GetNastr(4, 702, Ned(), 1)), 1, kAnalyticMax);
    VanKT = {};
    if (SmetkaAvans.empty()) {
        // The window says so and closes once it is up.
        NoSetting = true;
        return;
    }
    if (InCurrency()) {
        AvansPanel.SetVisible(true);
        // Nothing is typed yet, so the path appears with its placeholder words.
        ViewAvansKT();
        for (ui::Label* l : {&ImeValuta, &ImeValuta2, &ImeValuta3})
            l->SetCaption("");
        return;
    }
    MnogoSmetki = common::ReadBoolSetting(4, 702, Ned(), 2);
    // The mode that LevaAdvancePath uses; a setting that is empty or not a whole number counts as
    // 0.
    VidNastr = core::TryStrToInt(core::Trim(common::GetNastr(4, 702, Ned(), 3))).value_or(0);
    // The advance number is a level of the path in mode 1 only, so the other modes do not ask for
    // it.
    AvansPanel.SetVisible(VidNastr == 1);
    KTLabel.SetCaption("");
    // True when the path needs no question. With several accounts, or in mode 2, it stays false
    // and the first call of ViewAvansKT opens the account dialog.
    SmetkaReady = !MnogoSmetki && VidNastr != 2;
}

void AdvanceReportWindow::FormShow() {
    if (NoSetting) {
        ui::ShowMessageDialog(InCurrency()
                                  ? "Няма въведена настройка за  валутни отчети! (Настройки: "
                                    "4/802/881 Настройка на системата, страница "
                                    "\"Валутен отчет\")"
                                  : "Няма въведена настройка за сметката на авансовите "
                                    "отчети! (Настройки: 4/802/881 Настройка на "
                                    "системата, страница \"Авансов отчет\")",
                              ui::mtError, kCaption, {ui::mbOK});
        // Closing before CreateRows means that no row table exists in this case.
        Close();
        return;
    }
    // The table must come first, as ShowTotal reads it without a test.
    CreateRows();
    ShowTotal();
}

// Makes the in-memory table of the rows and ties the grid to it. The fields hold what the save
// needs; the columns show a part of them under the session's number masks. The add methods and the
// record writers use the same field names, so a renamed field has to be changed in all of these
// places.
void AdvanceReportWindow::CreateRows() {
    table1_ = std::make_unique<data::MemTable>();
    data::MemTable& t = *table1_;
    // Helper for the number columns, which need a display mask; text columns are given by field
    // and title alone.
    auto column = [](const char* field, const char* title, const std::string& mask) {
        ui::DBGridColumn c{field, title};
        c.DisplayFormat = mask;
        return c;
    };
    t.AddFieldDef("Napravl", data::FieldType::String, 5);
    if (!InCurrency()) {
        t.AddFieldDef("Dop", data::FieldType::String, 70);
        t.AddFieldDef("Stoin", data::FieldType::Float);
        t.AddFieldDef("Kol", data::FieldType::Float);
        t.AddFieldDef("Smetka", data::FieldType::String, 6);
        for (const char* f : kLevels)
            t.AddFieldDef(f, data::FieldType::String, 20);
        t.AddFieldDef("MSmetka", data::FieldType::String, 100);
        t.AddFieldDef("Kontrag", data::FieldType::String, 20);
        t.AddFieldDef("NomDoc", data::FieldType::String, 10);
        t.AddFieldDef("DataDoc", data::FieldType::Date);
        // The whole debit path as one text for the grid. The save does not use it and builds the
        // path from Smetka and the levels.
        t.AddFieldDef("NaprDT", data::FieldType::String, 80);
        t.CreateDataSet();
        DBGrid1.SetDataSet(&t);
        DBGrid1.SetColumns({{"Dop", "Направление"},
                            {"NaprDT", "Направление ДТ"},
                            {"MSmetka", "Междинна сметка"},
                            column("Kol", "Количество", SessionQuantityMask()),
                            column("Stoin", "Стойност", SessionAmountMask())});
    } else {
        t.AddFieldDef("VidDoc", data::FieldType::String, 5);
        t.AddFieldDef("NomDoc", data::FieldType::String, 10);
        t.AddFieldDef("DataDoc", data::FieldType::Date);
        t.AddFieldDef("Dop", data::FieldType::String, 20);
        t.AddFieldDef("VidValuta", data::FieldType::String, 10);
        for (const char* f : {"KolValuta", "Kurs", "KolRealValuta", "Stoin"})
            t.AddFieldDef(f, data::FieldType::Float);
        t.AddFieldDef("Smetka", data::FieldType::String, 6);
        for (const char* f : kLevels)
            t.AddFieldDef(f, data::FieldType::String, 10);
        t.AddFieldDef("MSmetka", data::FieldType::String, 6);
        // Shown beside the stored fields, computed when the row is added.
        t.AddFieldDef("Document", data::FieldType::String, 30);
        t.AddFieldDef("Valuta", data::FieldType::String, 10);
        t.AddFieldDef("RealKurs", data::FieldType::Float);
        t.CreateDataSet();
        DBGrid1.SetDataSet(&t);
        const std::string currency = common::CurrentSession().CurrencyAmountMask;
        // Two quantities and two rates stand side by side: those of the document's currency as
        // entered, and the real quantity with the rate worked out from it.
        DBGrid1.SetColumns({{"Document", "Документ"},
                            {"NomDoc", "№ док."},
                            {"Valuta", "Вид валута"},
                            column("KolValuta", "Количество", currency),
                            column("Kurs", "Кр. курс", SessionRateMask()),
                            column("KolRealValuta", "Количество", currency),
                            column("Stoin", "Стойност", SessionAmountMask()),
                            column("RealKurs", "Курс", SessionRateMask())});
    }
    // Deleting reaches the total through this event; the add methods call ShowTotal themselves
    // after Post.
    t.AfterDelete = [this](data::DataSet&) { ShowTotal(); };
}

void AdvanceReportWindow::FormKeyUp(int& key) {
    if (key != ui::VK_ESCAPE)
        return;
    key = 0;
    Close(); // typed work asks first
}

// The date's own check comes first and leaves the text to be corrected. Only an accepted date is
// tested against the accounting period, and there a refusal empties the field.
void AdvanceReportWindow::MaskEdit2Exit() {
    if (const std::string refusal = documents::CheckAccountingDate(MaskEdit2.Text());
        !refusal.empty()) {
        Refuse(refusal, ui::mtWarning, MaskEdit2);
        return;
    }
    int period = 0;
    if (!common::CheckAccountingPeriod(core::Trim(MaskEdit2.Text()), period, false)) {
        MaskEdit2.SetText("");
        SetActiveControl(&MaskEdit2);
    }
}

// A blank document date is allowed. One that is typed must be readable and must also pass the
// comparison with the accounting date; in either failure the field is emptied and gets the focus
// back.
void AdvanceReportWindow::MaskEdit1Exit() {
    if (BlankDate(MaskEdit1))
        return;
    const auto doc = ledger::ParseDocumentDate(core::Trim(MaskEdit1.Text()));
    if (!doc) {
        MaskEdit1.SetText("");
        Refuse("Некоректно въведена дата", ui::mtWarning, MaskEdit1);
        return;
    }
    // This may hold no value when the accounting date is still blank or unreadable; it is passed
    // on as it is.
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    if (const std::string refusal = documents::CheckDocumentDate(doc, sch); !refusal.empty()) {
        MaskEdit1.SetText("");
        Refuse(refusal, ui::mtWarning, MaskEdit1);
    }
}

// The date of the advance need only be a real date or blank; it is not compared with the other
// two.
void AdvanceReportWindow::MaskEdit3Exit() {
    if (BlankDate(MaskEdit3) || ledger::ParseDocumentDate(core::Trim(MaskEdit3.Text())))
        return;
    MaskEdit3.SetText("");
    Refuse("Некоректно въведена дата", ui::mtWarning, MaskEdit3);
}

// An early warning while the user is still at the field. An empty number is fine here, as saving
// draws one.
void AdvanceReportWindow::NumDocExit() {
    const std::string number = core::Trim(NumDoc.Text());
    if (!number.empty() && common::DocNumberExists(Register(), number, "DBSys"))
        Refuse("Съществува документ с номер ", ui::mtWarning, NumDoc);
}

void AdvanceReportWindow::NIzpEEnter() {
    // Remembers the text found on entry. NIzpEChange compares with it, so 12 changed to 123 and
    // back to 12 counts as unchanged and leaving the field does nothing.
    MMol = {NIzpE.Text(), false};
}

void AdvanceReportWindow::NIzpEChange() {
    MMol.Changed = NIzpE.Text() != MMol.Text;
}

// The chosen code is not looked up here: ChosenCode moves the focus on, and the field's exit
// handler does the lookup.
void AdvanceReportWindow::NIzpEDblClick() {
    std::string res;
    common::ShowHelpByKind(2000, NIzpE, "", res);
    ChosenCode(NIzpE, res);
}

// Acts on a changed code only: checks it, fills the person's details, puts the code into the path
// and refreshes path and balances. When the check fails, path and balances stay as they were.
void AdvanceReportWindow::NIzpEExit() {
    if (!MMol.Changed)
        return;
    if (!common::CheckCatalogueCode(2000, &NIzpE, nullptr, nullptr, false, false))
        return;
    const std::string code = core::Trim(NIzpE.Text());
    std::string res;
    if (common::KartNoToName("DBKart", "Mol", "Text_Text,Addr,Pass,Egn", code, res, true)) {
        // The lookup returns the four requested fields in one string, separated by null characters
        // and in the order asked for.
        auto f = core::Split(res, '\0');
        // Pads a shorter answer with empty strings, so that reading f[3] stays in range.
        f.resize(4);
        IzpE.SetText(f[0]);
        AddrE.SetText(f[1]);
        PasspE.SetText(f[2]);
        EGNE.SetText(f[3]);
    }
    // In leva the person is the first level in modes 0 and 1; mode 2 settles the path in the
    // account dialog.
    if (InCurrency())
        SetAnalytic(PersonLevel(), code);
    else if (VidNastr < 2)
        SetAnalytic(0, code);
    Taken(MMol, NIzpE);
}

void AdvanceReportWindow::VidValEEnter() {
    VVal = {VidValE.Text(), false};
}

void AdvanceReportWindow::VidValEChange() {
    VVal.Changed = VidValE.Text() != VVal.Text;
}

void AdvanceReportWindow::VidValEDblClick() {
    std::string res;
    common::ShowHelpList(VidValE.Text(), "DBKart", "Wid_Valuta", "id", "text_text,SText", "", "",
                         "", 4, 701, 711, "Видове валута", "", 320, res);
    ChosenCode(VidValE, res);
}

void AdvanceReportWindow::VidValEExit() {
    const std::string code = core::Trim(VidValE.Text());
    if (!VVal.Changed || code.empty())
        return;
    // The labels are set before the test, so an unknown code also clears the name of the previous
    // currency. AddCurrencyRow passes this name on to its dialog.
    const std::string name = CurrencyShortName(code);
    for (ui::Label* l : {&ImeValuta, &ImeValuta2, &ImeValuta3})
        l->SetCaption(name);
    if (name.empty()) {
        Refuse("Липсва в картотеката!", ui::mtWarning, VidValE);
        return;
    }
    // The person and the currency share the first two levels; the currency takes the one that the
    // person does not have.
    SetAnalytic(1 - PersonLevel(), code);
    Taken(VVal, VidValE);
}

void AdvanceReportWindow::AvansNEnter() {
    AAvans = {AvansN.Text(), false};
}

void AdvanceReportWindow::AvansNChange() {
    AAvans.Changed = AvansN.Text() != AAvans.Text;
}

void AdvanceReportWindow::AvansNExit() {
    const std::string number = core::Trim(AvansN.Text());
    if (!AAvans.Changed || number.empty())
        return;
    // The advance number is the third level in the currency report, after the person and the
    // currency, and the second in the leva report, after the person.
    SetAnalytic(InCurrency() ? 2 : 1, number);
    Taken(AAvans, AvansN);
}

// Common end of the three field changes. The text becomes the new starting point, so that leaving
// the field again is no change. The path comes before the balances because in leva ViewAvansKT may
// first have to settle the account, and CalcAvansSaldo returns at once until that is done.
void AdvanceReportWindow::Taken(EnteredText& entered, const ui::Edit& field) {
    entered = {field.Text(), false};
    ViewAvansKT();
    CalcAvansSaldo();
}

void AdvanceReportWindow::OstatEExit() {
    const std::string text = core::Trim(OstatE.Text());
    // An empty field counts as 0 and is then shown as a formatted zero; text that is no number is
    // refused and cleared.
    const auto value = text.empty() ? std::optional<double>(0) : core::TryStrToFloat(text);
    if (!value) {
        OstatE.SetText("");
        Refuse("Невалидни данни за числово поле!", ui::mtError, OstatE);
        return;
    }
    OstatE.SetText(core::FormatFloat(TotalMask(), *value));
}

// Refreshes the shown credit path. In currency it is pure text work; in leva it may first open a
// dialog that settles the account and its levels.
void AdvanceReportWindow::ViewAvansKT() {
    if (InCurrency()) {
        KTLabel.SetCaption(CurrencyAdvancePath(SmetkaAvans, VanKT));
        return;
    }
    if (!SmetkaReady) {
        common::PostingContext& ctx = common::CurrentPostingContext();
        ctx.An1 = VanKT[0];
        ctx.An2 = VanKT[1];
        ctx.An3 = VanKT[2];
        ctx.An4 = VanKT[3];
        ctx.An5 = VanKT[4];
        // The account dialogs start their levels from the current account selection: the
        // person and advance number typed so far stand there, locked.
        common::CurrentSession().CurrentAccount = {"",       VanKT[0], VanKT[1],
                                                   VanKT[2], VanKT[3], VanKT[4]};
        // The dialog works on copies, so cancelling it leaves the account and the levels as they
        // were.
        reporting::Analytics an = VanKT;
        int levels = 0;
        std::string account = SmetkaAvans;
        const bool ok =
            MnogoSmetki
                ? reporting::AskAccountFromList("Сметка каса:", account, an, levels, true, "")
                : reporting::AskAccountAnalyticsEx("Сметка каса:", account, an, levels, true,
                                                   core::DateTime(), false, false);
        if (ok) {
            SmetkaAvans = account;
            VanKT = an;
        }
        // Set after a cancelled dialog too, so the question is asked once in a window and later
        // changes only rebuild the text.
        SmetkaReady = true;
    }
    KTLabel.SetCaption(LevaAdvancePath(VidNastr, SmetkaAvans, VanKT));
}

// Fills the figures of the advance from the server for the path as it stands. It returns quietly
// while the path or the date is incomplete, because it is called after each field that is taken
// and the user may still be filling in the others.
void AdvanceReportWindow::CalcAvansSaldo() {
    // In the currency the person, the currency and the advance make the path.
    if (InCurrency() ? VanKT[0].empty() || VanKT[1].empty() || VanKT[2].empty() : !SmetkaReady)
        return;
    // The balances wait for a valid accounting date.
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    if (!sch)
        return;
    // The month limits the sum: a date of 20 May takes the opening and months 1 to 5, the whole of
    // May included.
    const core::DateParts d = core::DecodeDate(*sch);
    const std::string amounts = SessionAmountMask();
    const auto leva = ReadAdvanceTurnover(d.year, d.month, SmetkaAvans, VanKT, false);
    if (!InCurrency()) {
        if (!leva) {
            ui::ShowMessageDialog(kNoData, ui::mtWarning, kCaption, {ui::mbOK});
            return;
        }
        SumAvans.SetCaption(core::FormatFloat(amounts, leva->Debit));
        SumMoment.SetCaption(core::FormatFloat(amounts, leva->Credit));
        // With 500 given and 320 reported, 180 remain to be accounted for.
        OstatL.SetCaption(core::FormatFloat(amounts, leva->Debit - leva->Credit));
        return;
    }
    // The quantities are read only when the leva came through; the currency report needs both and
    // shows neither if one is missing.
    const auto qty =
        leva ? ReadAdvanceTurnover(d.year, d.month, SmetkaAvans, VanKT, true) : std::nullopt;
    if (!leva || !qty) {
        ui::ShowPlainMessage("Липсват данни ");
        return;
    }
    const std::string quantities = SessionQuantityMask();
    KolAvans.SetCaption(core::FormatFloat(quantities, qty->Debit));
    KolMoment.SetCaption(core::FormatFloat(quantities, qty->Credit));
    SumAvans.SetCaption(core::FormatFloat(amounts, leva->Debit));
    SumMoment.SetCaption(core::FormatFloat(amounts, leva->Credit));
    // The average rate is leva divided by quantity: 180 leva for 100 units gives 1.8. Without a
    // quantity there is nothing to divide by and the label keeps its text.
    if (qty->Debit != 0)
        KursAvans.SetCaption(core::FormatFloat(SessionRateMask(), leva->Debit / qty->Debit));
    if (qty->Credit != 0)
        KursMoment.SetCaption(core::FormatFloat(SessionRateMask(), leva->Credit / qty->Credit));
    OstatL.SetCaption(core::FormatFloat(quantities, qty->Debit - qty->Credit));
    // The remainder is what is reported unless the user says otherwise.
    OstatE.SetText(core::FloatToStr(qty->Debit - qty->Credit));
}

// Adds up the rows as they are now. The currency report totals the real quantity, the leva report
// the amount and also the quantity. BitBtn1Click sums the same fields, so the total on screen is
// the one compared at saving.
void AdvanceReportWindow::ShowTotal() {
    double sum = 0, kol = 0;
    data::MemTable& t = *table1_;
    const char* total = InCurrency() ? "KolRealValuta" : "Stoin";
    // The current row stays where it was.
    const auto current = t.GetBookmark();
    for (t.First(); !t.Eof(); t.Next()) {
        sum += t.FieldByName(total).AsFloat();
        if (!InCurrency())
            kol += t.FieldByName("Kol").AsFloat();
    }
    // The bookmark may no longer be valid, for example when the table is empty, so it is tested
    // before the jump.
    if (t.BookmarkValid(current))
        t.GotoBookmark(current);
    TotalSum.SetText(core::FormatFloat(TotalMask(), sum));
    TotalKol.SetText(core::FormatFloat(SessionQuantityMask(), kol));
}

// Stops at the first blank field and puts the focus there; the list follows the order of the
// fields on the window. The accounting date is not among them, as BitBtn1Click checks it on its
// own.
bool AdvanceReportWindow::CheckAvansHeader() {
    // The currency report's advance and currency make its path: they are required too.
    std::vector<ui::Edit*> required{&NIzpE};
    if (InCurrency())
        required.insert(required.end(), {&AvansN, &VidValE});
    required.push_back(&OstatE);
    for (ui::Edit* e : required)
        if (core::Trim(e->Text()).empty())
            return Refuse("Има непопълнени полета!", ui::mtWarning, *e);
    return true;
}

void AdvanceReportWindow::BitBtn3Click() {
    if (InCurrency())
        AddCurrencyRow();
    else
        AddLevaRow();
}

// Adds a row from the leva dialog. Nothing is appended before the dialog ends with OK, so a
// cancelled entry leaves no half-filled row in the table.
void AdvanceReportWindow::AddLevaRow() {
    auto dialog = ui::MakeForm<TAvOtchetRed>();
    // The dialog gets the accounting date, or a default value while that date is blank or
    // unreadable.
    dialog->SC_Data =
        ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text())).value_or(core::DateTime());
    dialog->SetCaption("Направление ДТ");
    if (dialog->ShowModal() != ui::mrOk)
        return;
    data::MemTable& t = *table1_;
    t.Append();
    t.FieldByName("Napravl").SetAsString(core::Trim(dialog->NaprE.Text()));
    t.FieldByName("Dop").SetAsString(dialog->Label12.Caption());
    t.FieldByName("Stoin").SetAsFloat(dialog->Suma.ToDouble());
    t.FieldByName("Kol").SetAsFloat(dialog->Kolr);
    t.FieldByName("Smetka").SetAsString(dialog->Smetka);
    // Account 601 with only the first level 12 reads "601/12////": empty levels keep their
    // slashes.
    std::string path = dialog->Smetka;
    for (std::size_t i = 0; i < 5; ++i) {
        t.FieldByName(kLevels[i]).SetAsString(dialog->Niva[i]);
        path += "/" + dialog->Niva[i];
    }
    t.FieldByName("NaprDT").SetAsString(path);
    t.FieldByName("MSmetka").SetAsString(dialog->MSmetka);
    t.FieldByName("Kontrag").SetAsString(core::Trim(dialog->Edit1.Text()));
    t.FieldByName("NomDoc").SetAsString(core::Trim(dialog->Edit2.Text()));
    t.Post();
    ShowTotal();
}

void AdvanceReportWindow::AddCurrencyRow() {
    // The dialog starts from the header's currency and its name, so the header must be filled
    // before a row can be added.
    if (!CheckAvansHeader())
        return;
    auto dialog = ui::MakeForm<TfmValOtchetRed>();
    dialog->ValKod = core::Trim(VidValE.Text());
    dialog->ValIme = ImeValuta.Caption();
    // The row exists only once the dialog ends with OK, however else it is closed.
    if (dialog->ShowModal() != ui::mrOk)
        return;
    // A reference into the dialog, which therefore has to live until the row is posted.
    const TfmValOtchetRed& r = *dialog;
    data::MemTable& t = *table1_;
    const double kol = core::ParseAmountDef(core::Trim(r.KolE.Text()), 0);
    // The real quantity stands in a label as formatted text, so its grouping is removed before it
    // is read; the typed fields are parsed directly and give 0 when unreadable.
    const double real = ShownNumber(r.Label13.Caption());
    const double stoin = core::ParseAmountDef(core::Trim(r.SumE.Text()), 0);
    const std::string kind = core::Trim(r.VidDocE.Text());
    const std::string currency = core::Trim(r.VidValE.Text());
    t.Append();
    t.FieldByName("Napravl").SetAsString(core::Trim(r.NaprE.Text()));
    t.FieldByName("VidDoc").SetAsString(kind);
    t.FieldByName("NomDoc").SetAsString(core::Trim(r.NDocE.Text()));
    // A blank or unreadable date leaves the field null.
    if (const auto date = ledger::ParseDocumentDate(core::Trim(r.DataDocE.Text())))
        t.FieldByName("DataDoc").SetAsDateTime(*date);
    t.FieldByName("Dop").SetAsString(r.DopE.Text());
    t.FieldByName("VidValuta").SetAsString(currency);
    t.FieldByName("KolValuta").SetAsFloat(kol);
    t.FieldByName("KolRealValuta").SetAsFloat(real);
    t.FieldByName("Kurs").SetAsFloat(core::ParseAmountDef(core::Trim(r.KursE.Text()), 0));
    t.FieldByName("Stoin").SetAsFloat(stoin);
    t.FieldByName("Smetka").SetAsString(r.Smetka);
    for (std::size_t i = 0; i < 5; ++i)
        t.FieldByName(kLevels[i]).SetAsString(r.An[i]);
    t.FieldByName("MSmetka").SetAsString(r.MSmetka);
    const std::string kindText = DocumentKindText(kind);
    // Kind 3 with the catalogue text "Фактура" shows as "3-Фактура"; without a text the bare code
    // remains. The currency below is shown in the same way.
    t.FieldByName("Document").SetAsString(kindText.empty() ? kind : kind + "-" + kindText);
    const std::string currencyName = CurrencyShortName(currency);
    t.FieldByName("Valuta").SetAsString(currencyName.empty() ? currency
                                                             : currency + "-" + currencyName);
    // An amount of 195 for a real quantity of 100 gives the rate 1.95; a zero quantity gives 0
    // instead of a division by zero.
    t.FieldByName("RealKurs").SetAsFloat(real != 0 ? stoin / real : 0);
    t.Post();
    ShowTotal();
}

void AdvanceReportWindow::BitBtn4Click() {
    // The test keeps Delete away from an empty table. The total follows through AfterDelete.
    if (!table1_->IsEmpty())
        table1_->Delete();
}

// Saves the report. The header, rows, amounts and date are checked first, and the number is
// settled after them, so a report refused by those checks draws none. The records are then built
// in memory and sent together.
void AdvanceReportWindow::BitBtn1Click() {
    if (!CheckAvansHeader())
        return;
    data::MemTable& t = *table1_;
    if (t.IsEmpty()) {
        Refuse("Няма въведени редове!", ui::mtWarning, BitBtn3);
        return;
    }
    const auto ostat = core::TryStrToFloat(core::Trim(OstatE.Text()));
    if (!ostat) {
        Refuse("Невалидни данни за числово поле!", ui::mtError, OstatE);
        return;
    }
    // The amount reported and the rows' total agree to the last decimal shown.
    const std::string mask = TotalMask();
    // Both amounts are rounded by the same mask and compared as Currency, because two sums of
    // doubles can differ in the last binary digits though they show the same number.
    const double reported = common::RoundUpByMask(mask, *ostat);
    double sum = 0;
    for (t.First(); !t.Eof(); t.Next())
        sum += t.FieldByName(InCurrency() ? "KolRealValuta" : "Stoin").AsFloat();
    if (core::Currency::FromDouble(reported) !=
        core::Currency::FromDouble(common::RoundUpByMask(mask, sum))) {
        Refuse("Има разлика в сумите!", ui::mtError, OstatE);
        return;
    }
    // Checked again here, since the field may never have been entered and its exit handler then
    // has not run.
    const auto sch = ledger::ParseDocumentDate(core::Trim(MaskEdit2.Text()));
    if (!sch) {
        Refuse(documents::kMissingAccountingDate, ui::mtWarning, MaskEdit2);
        return;
    }
    std::string number = core::Trim(NumDoc.Text());
    if (!number.empty()) {
        // A typed number already stored is refused here, not only when its field is left.
        if (common::DocNumberExists(Register(), number, "DBSys")) {
            NumDoc.SetText("");
            Refuse("Съществува документ с номер " + number, ui::mtWarning, NumDoc);
            return;
        }
    } else {
        const char* counter = InCurrency() ? "Val_Otchet" : "АV_Otchet";
        // Draws until a number is free in the register: if 41 is drawn and already stored, and 42
        // comes next and is free, the report gets 42. The limit ends the loop when the free number
        // does not turn up.
        for (int i = 0; i < common::kMaxTakenNumbers && number.empty(); ++i) {
            const std::string drawn = std::to_string(common::GetNextDocNumber(counter, false));
            if (!common::DocNumberExists(Register(), drawn, "DBSys"))
                number = drawn;
        }
        if (number.empty()) {
            Refuse("Няма свободен номер на документа", ui::mtError, NumDoc);
            return;
        }
        // Shown in the window as well, so that another attempt to save takes this number through
        // the check for typed ones instead of drawing a new one.
        NumDoc.SetText(number);
    }

    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return;
    if (InCurrency())
        AppendCurrencyRecords(*records, number, reported);
    else
        AppendLevaRecords(*records, number, reported);
    // Building the records has run the table to its end; this brings the grid back to the first
    // row.
    t.First();
    // The rows stay in the window until the server has taken the report.
    SendCashDocument(*this, records, *stream, *sch);
}

// Writes one head record and then one record per row, numbered without gaps from 1: three rows
// make records 1 to 4. The balances in the head are those shown on the labels, not read again from
// the server.
void AdvanceReportWindow::AppendLevaRecords(data::MemTable& records, const std::string& number,
                                            double reported) {
    data::MemTable& t = *table1_;
    std::int64_t no = 1;
    ar::HeadWriter h;
    h.SetSchData(core::Trim(MaskEdit2.Text()))
        .SetNumDoc(number)
        .SetDateDoc(BlankDate(MaskEdit1) ? "" : core::Trim(MaskEdit1.Text()))
        .SetNIzp(core::Trim(NIzpE.Text()))
        .SetIzp(IzpE.Text())
        .SetAddr(AddrE.Text())
        .SetPassp(PasspE.Text())
        .SetEGN(EGNE.Text())
        .SetAvansN(core::Trim(AvansN.Text()))
        .SetAvansDate(BlankDate(MaskEdit3) ? "" : core::Trim(MaskEdit3.Text()))
        .SetOstat(reported)
        .SetSumAvans(ShownNumber(SumAvans.Caption()))
        .SetSumMoment(ShownNumber(SumMoment.Caption()));
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    // The credit side is the advance account with its levels. It is the same for the whole report
    // and is therefore set once before the loop.
    data::RowAccount kt;
    kt.Sm = SmetkaAvans;
    kt.An = VanKT;
    for (t.First(); !t.Eof(); t.Next()) {
        // Made anew for each row, so no level of the previous row can remain.
        data::RowAccount dt;
        dt.Sm = t.FieldByName("Smetka").AsString();
        for (std::size_t i = 0; i < 5; ++i)
            dt.An[i] = t.FieldByName(kLevels[i]).AsString();
        ar::LineWriter l;
        l.SetNapravl(t.FieldByName("Napravl").AsString())
            .SetDop(t.FieldByName("Dop").AsString())
            .SetStoin(t.FieldByName("Stoin").AsFloat())
            .SetSmetkaPath(dt)
            .SetMSmetka(t.FieldByName("MSmetka").AsString())
            .SetSmetkaAvansPath(kt)
            .SetKontrag(t.FieldByName("Kontrag").AsString())
            .SetNomDoc(t.FieldByName("NomDoc").AsString())
            .SetKol(t.FieldByName("Kol").AsFloat());
        records.AppendRecord({no++, l.TipRec(), l.Sud()});
    }
}

void AdvanceReportWindow::AppendCurrencyRecords(data::MemTable& records, const std::string& number,
                                                double reported) {
    // The report's number is the fourth level of its path, each row's currency the fifth.
    SetAnalytic(3, number);
    ViewAvansKT();
    data::MemTable& t = *table1_;
    std::int64_t no = 1;
    ar::CurrencyHeadWriter h;
    h.SetSchData(core::Trim(MaskEdit2.Text()))
        .SetNumDoc(number)
        .SetDateDoc(BlankDate(MaskEdit1) ? "" : core::Trim(MaskEdit1.Text()))
        .SetNIzp(core::Trim(NIzpE.Text()))
        .SetIzp(IzpE.Text())
        .SetAddr(AddrE.Text())
        .SetPassp(PasspE.Text())
        .SetEGN(EGNE.Text())
        .SetAvansN(core::Trim(AvansN.Text()))
        .SetVidVal(core::Trim(VidValE.Text()))
        .SetOstat(reported)
        .SetKolAvans(ShownNumber(KolAvans.Caption()))
        .SetAvansDate(BlankDate(MaskEdit3) ? "" : core::Trim(MaskEdit3.Text()))
        .SetKolMoment(ShownNumber(KolMoment.Caption()));
    records.AppendRecord({no++, h.TipRec(), h.Sud()});
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string currency = t.FieldByName("VidValuta").AsString();
        // Changes the shared levels for this row and so has to stand before kt.An is copied from
        // them. After the loop VanKT keeps the currency of the last row.
        SetAnalytic(4, currency);
        data::RowAccount dt, kt;
        dt.Sm = t.FieldByName("Smetka").AsString();
        for (std::size_t i = 0; i < 5; ++i)
            dt.An[i] = t.FieldByName(kLevels[i]).AsString();
        kt.Sm = SmetkaAvans;
        kt.An = VanKT;
        // Looked up for the row's debit account and sent with the line; it stays empty when the
        // row has no account.
        std::string kolYN;
        if (!dt.Sm.empty())
            common::KartNoToName("FBDATA", "MS", "MS_KolYN", dt.Sm, kolYN, true);
        ar::CurrencyLineWriter l;
        l.SetVidDoc(t.FieldByName("VidDoc").AsString())
            .SetNomDoc(t.FieldByName("NomDoc").AsString())
            .SetDop(t.FieldByName("Dop").AsString())
            .SetVidValuta(currency)
            .SetKolValuta(t.FieldByName("KolValuta").AsFloat())
            .SetKurs(t.FieldByName("Kurs").AsFloat())
            .SetKolRealValuta(t.FieldByName("KolRealValuta").AsFloat())
            .SetStoin(t.FieldByName("Stoin").AsFloat())
            .SetSmetkaPath(dt)
            .SetMSmetka(t.FieldByName("MSmetka").AsString())
            .SetSmetkaAvansPath(kt)
            .SetDataDoc(core::FormatDateTime("dd.mm.yyyy", t.FieldByName("DataDoc").AsDateTime()))
            .SetKolYN(core::Trim(kolYN));
        records.AppendRecord({no++, l.TipRec(), l.Sud()});
    }
}

void AdvanceReportWindow::SpeedButton4Click() {
    // Works apart from the rows in this window: only the document kind is passed, with zeros and a
    // default date for the rest.
    documents::StornoDocument(Ned(), false, 0, 0, 0, 0, core::DateTime());
}

void AdvanceReportWindow::SpeedButton3Click() {
    // Takes the same way out as Esc, including the question about rows not yet saved.
    Close();
}

} // namespace cash
