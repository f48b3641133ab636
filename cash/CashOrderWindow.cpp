// The cash order window in leva and in a currency: settings, cash account, staged checks, field
// handlers, rows, totals, keys, numbering and the save.
#include "cash/CashOrderWindow.h"

#include <utility>
#include <vector>

#include "cash/CashOrderRowDialogs.h"
#include "cash/InvoicePaymentDialogs.h"
#include "cash/OrderFieldReads.h"
#include "cash/SessionMasks.h"
#include "cash/posting/CashOrderRowViews.h"
#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/DocumentDateCheck.h"
#include "documents/ExtractedDocuments.h"
#include "documents/PostingVariants.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "documents/TypedWork.h"
#include "ledger/posting/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "reporting/AccountAsks.h"

namespace cash {

namespace {

// Title of the window's message boxes and of the question asked before typed rows are dropped.
constexpr const char* kOrderCaption = "PELVA '98";
// Number of the message posted to the main form after a successful save, with the menu and the
// order's ned as its two values.
constexpr int kReopenMessage = 2015;
// Menu value sent with that message for a leva order; a currency order sends menu2 instead.
constexpr int kCashMenu = 707;

// Reads one setting as text. The first two keys are fixed, and they are the same ones the
// ReadBoolSetting calls in this window pass, so a text read and a yes/no read with equal nomer and
// kind look at the same setting.
std::string Setting(int nomer, int kind) {
    return common::GetNastr(1, 707, nomer, kind);
}

// The accounts of a comma list, trimmed.
bool InList(const std::string& list, const std::string& account) {
    // The parts of the list are trimmed but the account is not, so the caller trims it. With the
    // list "501, 502" the second part is " 502" and still matches "502". The comparison covers
    // whole parts, so "50" is not found there.
    for (const auto& a : core::Split(list, ','))
        if (core::Trim(a) == account)
            return true;
    return false;
}

// The header an order sends in either currency.
template <class Entry> void FillHead(const CashOrderWindow& w, Entry& o) {
    // A template because the leva and the currency entry are separate types that share these field
    // names. Dates, number and person code are trimmed; names and texts go as typed. LevaEntry
    // overwrites NIzp afterwards, so this call has to come first there.
    o.Payment = w.Payment();
    o.SchData = core::Trim(w.SchDataE.Text());
    o.NumDoc = core::Trim(w.Num_Doc.Text());
    o.DateDoc = core::Trim(w.DateDoc.Text());
    o.NIzp = core::Trim(w.NIzpE.Text());
    o.Izp = w.IzpE.Text();
    o.Addr = w.AddrE.Text();
    o.Passp = w.PasspE.Text();
    o.EGN = w.EGNE.Text();
    o.Text = w.TextE.Text();
    o.LSuma = w.LSuma.Caption();
    o.Kasier = w.Kasier;
    o.KasierId = w.Kasier_Id;
}

// The form name handed to the base class; the four combinations of currency and direction each get
// their own.
const char* FormName(OrderCurrency currency, bool payment) {
    if (currency == OrderCurrency::Foreign)
        return payment ? "RKOValForm" : "PKOValForm";
    return payment ? "RKO1Form" : "PKO1Form";
}

// The constructor stores this number as the window's Tag. The save, the storno, the extraction and
// the message to the main form read it from there, so it identifies the kind of order to all of
// them.
int OrderNed(OrderCurrency currency, bool payment) {
    if (currency == OrderCurrency::Foreign)
        return payment ? 7076 : 7072;
    return payment ? 7077 : 7073;
}

// Window titles only; the texts of the messages are built separately, as in TakenNumberText.
const char* OrderCaption(OrderCurrency currency, bool payment) {
    if (currency == OrderCurrency::Foreign)
        return payment ? "Разходен касов ордер за валута" : "Приходен касов ордер за валута";
    return payment ? "РКО лева" : "ПКО лева";
}

} // namespace

// Building comes before placing and binding, because BindEvents wires controls whose tags
// BuildControls has set. The settings and the rows are not loaded here: reds_ is empty until
// LoadKasaSettings or LoadValKasaSettings has run, which is why several handlers test it first.
CashOrderWindow::CashOrderWindow(ui::Component* owner, OrderCurrency currency, bool payment)
    : ui::Form(owner, FormName(currency, payment)), currency_(currency), payment_(payment) {
    SetTag(OrderNed(currency, payment));
    SetCaption(OrderCaption(currency, payment));
    BuildControls();
    PlaceControls();
    BindEvents();
}

// Defined in this file, where the types behind the window's owning pointers, such as the row
// layout, are complete.
CashOrderWindow::~CashOrderWindow() = default;

// Sets lengths, captions, visibility, tab order and stage tags. The one window serves four orders,
// so a control the current order does not use is hidden rather than left out, and code elsewhere
// may still read its text.
void CashOrderWindow::BuildControls() {
    // The form sees the keys before the focused control does; FormKeyPress and FormKeyDown depend
    // on it for Enter, F5 and F12.
    SetKeyPreview(true);
    const bool currency = InCurrency();
    const ui::Color colour = payment_ ? ui::clRed : ui::clBlue;
    TopPanel.SetColor(colour);
    TopPanel.SetVisible(!currency);
    for (ui::MaskEdit* e : {&SchDataE, &DateDoc}) {
        e->SetEditMask("!99/99/9999;0;_");
        e->SetMaxLength(10);
    }
    Num_Doc.SetMaxLength(20);
    IzpE.SetMaxLength(50);
    AddrE.SetMaxLength(40);
    PasspE.SetMaxLength(30);
    EGNE.SetMaxLength(15);
    TextE.SetMaxLength(50);
    CashBtn.SetCaption(payment_ ? "Направление К-т:" : "Направление Д-т:");
    CashBtn.SetFlat(true);
    ui::Font f = LNaprCash.GetFont();
    f.FontColor = colour;
    f.Bold = true;
    LNaprCash.SetFont(f);
    DBGrid2.SetReadOnly(true);
    BtnAdd.SetCaption("Добави");
    BtnDel.SetCaption("Изтриване");
    OkBtn.SetCaption("Запис");
    QuitBtn.SetCaption("Изход");
    btnStorno.SetCaption("Сторно!");
    btnStorno.SetHint("Сторниране на документ");
    IzvlBtn.SetCaption("Извличане");
    // Never shown, but it carries data: AppendInvoiceRow fills its caption from the invoice
    // dialog, LevaEntry sends it with the order and LoadStoredOrder restores it.
    LPolu.SetVisible(false);
    // What only one currency shows.
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&Label10, &EOSum, &CashBtn, &LNaprCash, &IzvlBtn})
        c->SetVisible(!currency);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&DtCaption, &DtL, &KtCaption, &KtL})
        c->SetVisible(currency);
    // The currency receipt has no direction in its header.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label11, &NaprE, &NaprL})
        c->SetVisible(!currency || payment_);
    if (currency) {
        // The same text RedsAfterPost shows for a currency order without rows.
        LSuma.SetCaption("0.00");
        // The cashier comes first, then the header in its stages, the rows and the buttons.
        int order = 0;
        for (ui::Control* c : std::initializer_list<ui::Control*>{
                 &MOLE, &SchDataE, &Num_Doc, &DateDoc, &NIzpE, &IzpE, &EGNE, &AddrE, &PasspE,
                 &NaprE, &TextE, &BtnAdd, &BtnDel, &OkBtn, &QuitBtn, &btnStorno})
            c->SetTabOrder(order++);
        // The stages of the entry checks.
        MOLE.SetTag(5);
        // The tag of a control is the stage that ControlFields receives when the control gets the
        // focus. The numbers rise along the tab order and must agree with the thresholds there:
        // entering EGNE with 50 requires the name, entering AddrE with 60 requires the EGN.
        SchDataE.SetTag(10);
        Num_Doc.SetTag(12);
        DateDoc.SetTag(14);
        NIzpE.SetTag(30);
        IzpE.SetTag(40);
        EGNE.SetTag(50);
        AddrE.SetTag(60);
        PasspE.SetTag(63);
        NaprE.SetTag(67);
        TextE.SetTag(80);
        // The currency receipt has no direction field, so its add button does the checking before
        // the rows: stage 70 is past the last person threshold, 67. The payment has the same check
        // when NaprE and TextE are entered.
        if (!payment_)
            BtnAdd.SetTag(70);
        OkBtn.SetTag(150);
        // The currency order ends here with "Запис" left enabled, since it has no typed total to
        // wait for.
        return;
    }
    // In leva the button is enabled by RedsAfterPost, once the rows add up to the typed total.
    OkBtn.SetEnabled(false);
    int order = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MOLE, &SchDataE, &Num_Doc, &DateDoc, &NIzpE, &IzpE, &AddrE, &PasspE, &EGNE, &TextE,
             &EOSum, &NaprE, &BtnAdd, &BtnDel, &OkBtn, &QuitBtn, &btnStorno, &IzvlBtn})
        c->SetTabOrder(order++);
    // The leva stages differ from the currency ones because the address and the passport data are
    // asked before the EGN: 50, 60 and 63 belong to AddrE, PasspE and EGNE. ControlFields chooses
    // its person fields by the same order, so the two places have to be changed together.
    SchDataE.SetTag(10);
    Num_Doc.SetTag(12);
    DateDoc.SetTag(14);
    MOLE.SetTag(5);
    NIzpE.SetTag(30);
    IzpE.SetTag(40);
    AddrE.SetTag(50);
    PasspE.SetTag(60);
    EGNE.SetTag(63);
    TextE.SetTag(80);
    EOSum.SetTag(90);
    NaprE.SetTag(91);
    BtnAdd.SetTag(95);
    BtnDel.SetTag(95);
    // Above every threshold in ControlFields, and above 100, where the leva receipt stops being
    // excused from naming a person.
    OkBtn.SetTag(150);
}

// Lays the window out from top to bottom with a running row number. An optional block is placed
// between the header and the grid and takes as many rows as its height needs, so the rows below it
// move down by themselves.
void CashOrderWindow::PlaceControls(ui::Control* block) {
    const bool currency = InCurrency();
    // Below the colour strip in leva, docked along the window's top.
    constexpr int kStrip = 8;
    TopPanel.SetAlign(ui::Align::Top);
    TopPanel.SetHeight(kStrip);
    layout_ = std::make_unique<ui::RowLayout>(*this, currency ? 8 : kStrip + 6);
    ui::RowLayout& rows = *layout_;
    int row = 0;
    // The first three rows are common to both currencies; only captions differ. After them the
    // labels are reused: Label6 stands before the EGN in currency and before the address in leva,
    // so a label's number does not tell its field.
    rows.Place(Label4, "МОЛ:", {{&MOLE, 10}, {&MOLL, 40}}, row++);
    Label2.SetCaption(currency ? "Номер документ" : payment_ ? "Номер:" : "Документ №:");
    Label3.SetCaption(currency && payment_ ? "Дата на документа" : currency ? "Дата" : "Дата:");
    rows.Place(Label1, currency ? "Счетоводна дата" : "Счетоводна дата:",
               {{&SchDataE, 10},
                {&SchDataSB, 2},
                {&Label2},
                {&Num_Doc, 12},
                {&Label3},
                {&DateDoc, 10},
                {&SpeedButton1, 2}},
               row++);
    rows.Place(Label5, "Лице", {{&NIzpE, 10}, {&IzpE, 40}}, row++);
    if (currency) {
        // The person's data in the order the order asks them.
        rows.Place(Label6, "ЕГН", EGNE, 16, row++);
        rows.Place(Label7, "Адрес", AddrE, 52, row++);
        rows.Place(Label8, "Паспортни данни", PasspE, 32, row++);
        if (payment_)
            rows.Place(Label11, "Направление на разхода", {{&NaprE, 8}, {&NaprL, 44}}, row++);
        rows.Place(Label9, "Пояснителен текст", TextE, 52, row++);
        rows.Place(DtCaption, "Направление Dt", DtL, 64, row++);
        rows.Place(KtCaption, "Направление Kt", KtL, 64, row++);
    } else {
        rows.Place(Label6, "Адрес", AddrE, 52, row++);
        Label8.SetCaption("ЕГН");
        rows.Place(Label7, "Паспортни данни", {{&PasspE, 30}, {&Label8}, {&EGNE, 16}}, row++);
        rows.Place(Label9, "Пояснителен текст:", TextE, 52, row++);
        rows.Place(Label10, "Сума:", EOSum, 14, row++);
        rows.Place(Label11, payment_ ? "Направление на разхода:" : "Направление на прихода:",
                   {{&NaprE, 8}, {&NaprL, 44}}, row++);
        rows.PlaceFree({{&CashBtn, 0}, {&LNaprCash, 64}}, row++);
    }
    if (block != nullptr) {
        // The block keeps its own size, and its height is converted to whole layout rows so that
        // the grid starts below it.
        const int blockRows = rows.RowsFor(block->Height());
        rows.PlaceFree({{block, ui::RowLayout::kOwnSize}}, row, 0, blockRows);
        row += blockRows;
    }
    constexpr int kGridRows = 6;
    rows.PlaceFree({{&DBGrid2, 90}}, row, 0, kGridRows);
    row += kGridRows;
    rows.Place(Label12, currency ? "Сума в лева:" : "Обща сума:", LSuma, 20, row++);
    rows.PlaceFree({{&BtnAdd}, {&BtnDel}}, row);
    if (currency)
        rows.PlaceButtons({&OkBtn, &QuitBtn, &btnStorno}, row);
    else
        rows.PlaceButtons({&OkBtn, &QuitBtn, &btnStorno, &IzvlBtn}, row);
    // The first row left free under the buttons. For a leva order without a block the header fills
    // rows 0 to 8, the grid 9 to 14, the total 15 and the buttons 16, so this becomes 17.
    nextRow_ = row + 1;
    FitToLayout();
}

// Takes the size from the layout as it stands now, so it has to run again after further rows are
// placed. The colour strip is widened together with the window.
void CashOrderWindow::FitToLayout() {
    ui::RowLayout& rows = *layout_;
    TopPanel.SetWidth(rows.Width());
    SetClientWidth(rows.Width());
    SetClientHeight(rows.Height());
}

// Connects the controls with their handlers. Entering a field triggers the staged checks of the
// fields before it, while leaving a field looks up or verifies its own content.
void CashOrderWindow::BindEvents() {
    const bool currency = InCurrency();
    // The controls whose entry runs the staged checks. The cashier field is not among them, so the
    // user can always go back to it. The leva add button is also left out, because it has its own
    // entry handler, BtnAddEnter.
    std::vector<ui::Control*> staged{&SchDataE, &Num_Doc, &DateDoc, &NIzpE, &IzpE,
                                     &AddrE,    &PasspE,  &EGNE,    &TextE, &OkBtn};
    if (!currency)
        staged.insert(staged.end(), {&EOSum, &NaprE, &BtnDel});
    else
        staged.push_back(payment_ ? static_cast<ui::Control*>(&NaprE) : &BtnAdd);
    // The tag is read when the control is entered, not when the handler is bound, so a tag changed
    // later takes effect.
    for (ui::Control* c : staged)
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    SchDataE.OnExit = [this](ui::Component&) { SchDataEExit(); };
    DateDoc.OnExit = [this](ui::Component&) { DateDocExit(); };
    SchDataE.OnKeyPress = ui::Bind(this, &CashOrderWindow::DateKeyPress);
    DateDoc.OnKeyPress = ui::Bind(this, &CashOrderWindow::DateKeyPress);
    // A date chosen from the calendar does not pass through the exit handler at this point, so a
    // leva order settles its cash account here directly.
    for (auto [button, date] :
         {std::pair{&SchDataSB, &SchDataE}, std::pair{&SpeedButton1, &DateDoc}})
        button->OnClick = [this, date](ui::Component&) {
            if (common::PickDate(*date) && !InCurrency())
                ViewKasaNapr();
        };
    if (!currency)
        Num_Doc.OnExit = [this](ui::Component&) { Num_DocExit(); };
    Num_Doc.OnKeyPress = ui::Bind(this, &CashOrderWindow::Num_DocKeyPress);
    // F10 opens the same pick list as a double click in the three code fields.
    auto f10 = [](ui::Component& sender, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(sender, key, shift);
    };
    NIzpE.OnDblClick = [this](ui::Component&) { NIzpEDblClick(); };
    NIzpE.OnExit = [this](ui::Component&) { NIzpEExit(); };
    NIzpE.OnKeyUp = f10;
    // In currency the label of the cash account is rebuilt while the person's code is being typed;
    // the label itself is made from the cashier, the mode and the branch.
    if (currency)
        NIzpE.OnChange = [this](ui::Component&) { ShowCashAccountLabel(); };
    MOLE.OnDblClick = [this](ui::Component&) { MOLEDblClick(); };
    MOLE.OnExit = [this](ui::Component&) { MOLEExit(); };
    MOLE.OnKeyUp = f10;
    NaprE.OnDblClick = [this](ui::Component&) { NaprEDblClick(); };
    NaprE.OnExit = [this](ui::Component&) { NaprEExit(); };
    NaprE.OnKeyUp = f10;
    EOSum.OnExit = [this](ui::Component&) { EOSumExit(); };
    if (!currency)
        BtnAdd.OnEnter = [this](ui::Component&) { BtnAddEnter(); };
    BtnAdd.OnClick = [this](ui::Component&) { BtnAddClick(); };
    BtnDel.OnClick = [this](ui::Component&) { BtnDelClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    QuitBtn.OnClick = [this](ui::Component&) { QuitBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    IzvlBtn.OnClick = [this](ui::Component&) { IzvlBtnClick(); };
    CashBtn.OnClick = [this](ui::Component&) { CashBtnClick(); };
    OnKeyPress = ui::Bind(this, &CashOrderWindow::FormKeyPress);
    OnKeyDown = [this](ui::Component& sender, int& key, ui::ShiftState shift) {
        FormKeyDown(sender, key, shift);
    };
    // Closing frees the window, so code that runs after Close() must not touch its members; Zapis
    // keeps what it needs in locals.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // Work counts as typed once there is at least one row. A header filled in without rows is
    // dropped without a question.
    documents::AskBeforeDroppingWork(
        *this, [this] { return reds_ && !reds_->IsEmpty(); }, kOrderCaption);
}

void CashOrderWindow::Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kOrderCaption, {ui::mbOK});
}

// Warns first and moves the focus afterwards, so the user lands in the field to be corrected when
// the message is gone.
void CashOrderWindow::WarnAt(const std::string& text, ui::Control& focus) {
    Warn(text);
    SetActiveControl(&focus);
}

// Gives "0" when no session is installed, so the text is never empty.
std::string CashOrderWindow::BranchText() const {
    const common::ClientSession* s = common::InstalledSession();
    return std::to_string(s != nullptr ? s->CurrentBranch : 0);
}

// Prepares a leva order: reads the cash settings, decides whether the cashier is typed or fixed,
// borrows the row table and sets up the grid. False means the order cannot be worked with, and the
// user has already been told why. It must succeed before rows are added or a stored order is
// loaded.
bool CashOrderWindow::LoadKasaSettings() {
    // Cleared before the first possible return, so a failed load leaves no account or scheme from
    // an earlier one behind.
    Kasa_Opt = -1;
    KasaTxt.clear();
    KasaSm.clear();
    KasaVari.clear();
    KasaMSmetka.clear();
    AN = {};
    const char* noAnalytics = "Няма настройка на аналитичност за сметка \"Каса в лева\"! "
                              "(Настройки: 4/802/881 Настройка на системата, страница \"Каса II\")";
    const char* noAccount = "Незаложена настройка за сметка каса! (Настройки: 4/802/881 Настройка "
                            "на системата, страница \"Каса II\")";
    const std::string option = core::Trim(Setting(7073, 1));
    // Both kinds need a cash account and an analytics option. They test them in opposite order, so
    // with both missing the payment reports the account and the receipt the analytics.
    if (payment_) {
        MnogoSmetki = Setting(7073, 10) == "1";
        SaveSmetka = Setting(7073, 11) == "1";
        KasaSm = core::Trim(Setting(7073, 0));
        if (KasaSm.empty()) {
            Warn(noAccount);
            return false;
        }
        if (option.empty()) {
            Warn(noAnalytics);
            return false;
        }
    } else {
        if (option.empty()) {
            Warn(noAnalytics);
            return false;
        }
        MnogoSmetki = common::ReadBoolSetting(1, 707, 7073, 10);
        SaveSmetka = common::ReadBoolSetting(1, 707, 7073, 11);
        KasaSm = core::Trim(Setting(7073, 0));
        if (KasaSm.empty()) {
            Warn(noAccount);
            return false;
        }
    }
    // An option that is not a number counts as 0. The query below still looks for the text as it
    // was stored.
    Kasa_Opt = core::TryStrToInt(option).value_or(0);
    if (auto row = OneRow(std::string("SELECT Text_Text, Vari, MSmetka FROM DBKart.") +
                              (payment_ ? "RKON501" : "PKON501") + " WHERE Id = :id",
                          {{"id", option}})) {
        KasaTxt = row->FieldByName("Text_Text").AsString();
        KasaVari = core::Trim(row->FieldByName("Vari").AsString());
        KasaMSmetka = core::Trim(row->FieldByName("MSmetka").AsString());
    }
    // With options 0 and 4 the cashier comes from the settings and the field is locked, so
    // ControlFields, which looks at MOLE only while it is enabled, does not ask for one. With
    // other options the user has to enter the cashier.
    if (Kasa_Opt != 0 && Kasa_Opt != 4) {
        Kasier.clear();
        Kasier_Id.clear();
        MOLE.SetEnabled(true);
        MOLE.SetText("");
        MOLL.SetCaption("");
    } else {
        Kasier_Id = Setting(7073, 2);
        Kasier.clear();
        MOLE.SetEnabled(false);
        MOLL.SetCaption(Kasier_Id);
    }
    if (payment_)
        MOLE.SetText("");
    if (!common::BorrowServerTable(reds_, payment_ ? "ARKOReds" : "APKOReds", true, 0) || !reds_) {
        Warn("Грешка при четене от сървъра!");
        return false;
    }
    reds_->Open();
    // The total and the state of "Запис" follow the rows through these two events, so code that
    // posts or deletes a row does not have to recalculate them.
    reds_->AfterPost = [this](data::DataSet&) { RedsAfterPost(); };
    reds_->AfterDelete = [this](data::DataSet&) { RedsAfterPost(); };
    DBGrid2.SetDataSet(reds_.get());
    const std::string mask = SessionAmountMask();
    if (payment_)
        DBGrid2.SetColumns(
            {{.FieldName = "Sum", .Title = "Сума:", .Width = 80, .DisplayFormat = mask},
             {.FieldName = "SmDt", .Title = "Дебит сметка:", .Width = 140},
             {.FieldName = "Text", .Title = "Основание:", .Width = 140},
             {.FieldName = "DocTxt", .Title = "Основание док-т:", .Width = 90},
             {.FieldName = "PoDocNum", .Title = "По док-т №:", .Width = 70},
             {.FieldName = "Kol", .Title = "Колич. за коресп. с-ка:", .Width = 70},
             {.FieldName = "SmM", .Title = "Межд. с-ка:", .Width = 100}});
    else
        DBGrid2.SetColumns(
            {{.FieldName = "Sum", .Title = "Сума:", .Width = 80, .DisplayFormat = mask},
             {.FieldName = "SmKt", .Title = "Кредит сметка:", .Width = 140},
             {.FieldName = "Text", .Title = "Основание:", .Width = 140},
             {.FieldName = "PoDocNum", .Title = "По док-т №:", .Width = 70},
             {.FieldName = "DocTxt", .Title = "Основание док-т:", .Width = 90},
             {.FieldName = "Kol", .Title = "Колич. за коресп. с-ка:", .Width = 70},
             {.FieldName = "SmM", .Title = "Межд. с-ка:", .Width = 100}});
    return true;
}

// Builds the account path of the cash side for the postings. It overwrites the account and the
// five analytics of the shared posting context, so a caller that has put its own values there must
// use them before calling this.
std::string CashOrderWindow::KasaAccountPath() {
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.Acc = KasaSm;
    // Only option 4 takes the analytics chosen in ViewKasaNapr. Otherwise the cashier's code is
    // the first level and the other four are emptied, so that nothing remains from an earlier
    // posting.
    if (Kasa_Opt == 4) {
        ctx.An1 = AN[0];
        ctx.An2 = AN[1];
        ctx.An3 = AN[2];
        ctx.An4 = AN[3];
        ctx.An5 = AN[4];
    } else {
        ctx.An1 = core::Trim(MOLE.Text());
        ctx.An2.clear();
        ctx.An3.clear();
        ctx.An4.clear();
        ctx.An5.clear();
    }
    // Without a scheme the path is simply joined, and empty levels keep their slashes: account 501
    // with cashier 7 gives "501/7////". With a scheme the resolver makes the path from the context
    // filled above.
    if (KasaVari.empty())
        return ctx.Acc + "/" + ctx.An1 + "/" + ctx.An2 + "/" + ctx.An3 + "/" + ctx.An4 + "/" +
               ctx.An5;
    std::string res;
    common::ResolvePostingScheme(KasaVari, res);
    return res;
}

// Settles which cash account the order uses and shows its path. The caption also serves as the
// mark that this is done: while it has text the method returns at once, so the several handlers
// that call it ask the user once. The rows do not use the caption; they call KasaAccountPath
// afresh.
void CashOrderWindow::ViewKasaNapr() {
    if (!LNaprCash.Caption().empty())
        return;
    if (MnogoSmetki) {
        const std::string list = core::Trim(Setting(7073, 0));
        // The path is remembered on the workstation only where the settings ask for it; otherwise
        // the user chooses from the list.
        std::string remembered = SaveSmetka ? common::ReadRegSetting(RegistryName()) : "";
        // A remembered path steers the postings only while its account is still offered.
        const auto parts = core::Split(remembered, '/');
        if (!remembered.empty() && !parts.empty() && InList(list, core::Trim(parts[0]))) {
            KasaSm = core::Trim(parts[0]);
            // The first part is the account, the rest are its analytics. "501/1/2" gives account
            // 501, levels "1" and "2", and three empty levels.
            for (std::size_t i = 0; i < 5; ++i)
                AN[i] = i + 1 < parts.size() ? parts[i + 1] : "";
        } else {
            // The analytics of the shared context are emptied before the question is asked, so
            // values from an earlier posting are not carried into it.
            common::PostingContext& ctx = common::CurrentPostingContext();
            ctx.An1.clear();
            ctx.An2.clear();
            ctx.An3.clear();
            ctx.An4.clear();
            ctx.An5.clear();
            std::string accounts = list;
            reporting::Analytics an{};
            int levels = 0;
            reporting::AskAccountFromList("Сметка каса:", accounts, an, levels, true, "");
            // Until this point KasaSm may hold the whole comma list from the settings; from here
            // on it is the single chosen account.
            KasaSm = core::Trim(accounts);
            AN = an;
        }
    }
    LNaprCash.SetCaption(KasaAccountPath());
    // Also runs when a remembered path was reused, so the stored text becomes the path as it is
    // built now.
    if (SaveSmetka)
        common::WriteRegSetting(RegistryName(), LNaprCash.Caption());
}

// What the typed total still lacks. With 100.00 typed and rows of 60.00 it gives 40, which the row
// dialogs then propose. Text that is empty or not an amount counts as 0, and rows above the typed
// total make the result negative.
double CashOrderWindow::RemainingSum() const {
    const double typed = core::ParseAmountDef(EOSum.Text(), 0);
    const double rows = core::ParseAmountDef(LSuma.Caption(), 0);
    return typed - rows;
}

// Reads the mode of the currency cash and the account that belongs to it. If the mode cannot be
// read, 1 is used. If the mode has no row in the table, the three account fields stay empty.
void CashOrderWindow::ReadValKasaAccount() {
    try {
        ValKasaOpt = common::GetNastr7072Mode();
    } catch (const core::Error&) {
        ValKasaOpt = 1;
    }
    GSmetka_Dt.clear();
    GVari_Dt.clear();
    MSmetkaDt.clear();
    if (auto row = OneRow("SELECT Smetka, Vari, MSmetka FROM DBKart.PKOValNpr502 WHERE Id = :id",
                          {{"id", std::to_string(ValKasaOpt)}})) {
        GSmetka_Dt = core::Trim(row->FieldByName("Smetka").AsString());
        GVari_Dt = core::Trim(row->FieldByName("Vari").AsString());
        MSmetkaDt = core::Trim(row->FieldByName("MSmetka").AsString());
    }
}

// The currency counterpart of LoadKasaSettings, with the same meaning of false. Mode 1 takes the
// name of the logged-in user as cashier and locks the field; the other modes have the cashier
// entered.
bool CashOrderWindow::LoadValKasaSettings() {
    ReadValKasaAccount();
    if (ValKasaOpt == 1) {
        const common::ClientSession* s = common::InstalledSession();
        Kasier = s != nullptr ? s->CurrentUserName : "";
        Kasier_Id.clear();
        MOLE.SetEnabled(false);
    } else {
        Kasier.clear();
        Kasier_Id.clear();
        MOLE.SetText("");
        MOLL.SetCaption("");
        MOLE.SetEnabled(true);
    }
    CashLabel().SetCaption("");
    // In mode 1 this shows the user's name beside an empty code; in the other modes both texts are
    // empty at this point.
    MOLL.SetCaption(Kasier);
    MOLE.SetText(Kasier_Id);
    // The currency receipt borrows its rows under the same table name as the leva receipt, and the
    // currency payment has its own. Field names therefore differ between the two currency orders,
    // as AppendRow and CurrencyEntry show.
    if (!common::BorrowServerTable(reds_, payment_ ? "ARKOValR" : "APKOReds", true, 0) || !reds_) {
        Warn("Грешка при четене от сървъра!");
        return false;
    }
    reds_->Open();
    reds_->AfterPost = [this](data::DataSet&) { RedsAfterPost(); };
    reds_->AfterDelete = [this](data::DataSet&) { RedsAfterPost(); };
    DBGrid2.SetDataSet(reds_.get());
    const std::string amount = SessionAmountMask();
    if (payment_)
        DBGrid2.SetColumns({{.FieldName = "WidVal", .Title = "Вид валута:", .Width = 60},
                            {.FieldName = "ValName", .Title = "Наименование:", .Width = 110},
                            {.FieldName = "Kol", .Title = "Количество:", .Width = 80},
                            {.FieldName = "Kurs", .Title = "Курс:", .Width = 70},
                            {.FieldName = "Sum",
                             .Title = "Равностойност в лв.:",
                             .Width = 90,
                             .DisplayFormat = amount},
                            {.FieldName = "OsnVidDok", .Title = "Основание док-т:", .Width = 70},
                            {.FieldName = "OsnDokNum", .Title = "Док-т №:", .Width = 70},
                            {.FieldName = "OsnDokTxt", .Title = "Основание текст:", .Width = 120}});
    else
        DBGrid2.SetColumns({{.FieldName = "PLV_Text", .Title = "Платено във", .Width = 70},
                            {.FieldName = "PLKol", .Title = "Платено", .Width = 80},
                            {.FieldName = "VidVal", .Title = "Вид валута:", .Width = 60},
                            {.FieldName = "ValName", .Title = "Наименование:", .Width = 110},
                            {.FieldName = "Kol", .Title = "Количество:", .Width = 80},
                            {.FieldName = "ValKurs", .Title = "Курс:", .Width = 70},
                            {.FieldName = "Sum",
                             .Title = "Равностойност в лв.:",
                             .Width = 100,
                             .DisplayFormat = amount}});
    return true;
}

// Shows the pattern of the cash account, not a finished path: the currency is known only row by
// row, so words stand in its place. With account 502, cashier 7 and branch 3, mode 1 gives
// "502/вид валута", mode 2 "502/7/вид валута" and other modes "502/7/вид валута/3".
void CashOrderWindow::ShowCashAccountLabel() {
    std::string text = GSmetka_Dt + "/";
    if (ValKasaOpt == 1)
        text += "вид валута";
    else if (ValKasaOpt == 2)
        text += MOLE.Text() + "/вид валута";
    else
        text += MOLE.Text() + "/вид валута/" + BranchText();
    CashLabel().SetCaption(text);
}

// Checks what must be filled in before stage t may begin. The stage is a control's tag, or 150
// when the whole order is wanted. The checks run in entry order and stop at the first gap, warning
// and moving the focus there, so one message appears at a time. The result matters to OkBtnClick;
// the entry handlers rely on the moved focus alone.
bool CashOrderWindow::ControlFields(int t) {
    const bool currency = InCurrency();
    // Entering the accounting date settles the leva cash account, even before the cashier is
    // checked below.
    if (!currency && t == 10)
        ViewKasaNapr();
    if (t >= 10 && MOLE.Enabled() && core::Trim(MOLE.Text()).empty()) {
        WarnAt("Не е въведен МОЛ", MOLE);
        return false;
    }
    // The date is examined at each call but refused only from stage 12, so the user can still
    // enter the date field itself, which has stage 10.
    if (const std::string refusal = documents::CheckAccountingDate(SchDataE.Text());
        t >= 12 && !refusal.empty()) {
        WarnAt(refusal, SchDataE);
        return false;
    }
    // Between the date's own stage, 14, and that of the person's code, 30, so leaving the date
    // empty is noticed on entering the person.
    if (t >= 25 && BlankDate(DateDoc)) {
        WarnAt("Липсва дата на документа!", DateDoc);
        return false;
    }
    // The person's data in the order the window asks them; a leva receipt may go without a
    // person until it is saved.
    const std::pair<int, ui::Edit*> person[] = {{40, &NIzpE},
                                                {50, &IzpE},
                                                {60, currency ? &EGNE : &AddrE},
                                                {63, currency ? &AddrE : &PasspE},
                                                {67, currency ? &PasspE : &EGNE}};
    // The excuse ends above stage 100, so the save at 150 demands the person. It also ends as soon
    // as a code is typed: from then on the other personal data are required step by step.
    const bool personExempt =
        !currency && !payment_ && core::Trim(NIzpE.Text()).empty() && t <= 100;
    // Each pair names the first stage that needs the field. In leva, entering the address at 50
    // tests the code and the name but not yet the address, which is due from 60.
    for (const auto& [stage, field] : person) {
        if (personExempt || t < stage || !core::Trim(field->Text()).empty())
            continue;
        const char* text = field == &NIzpE   ? "Липсва код на лицето"
                           : field == &IzpE  ? "Липсва име на лицето"
                           : field == &AddrE ? "Липсва адрес на лицето"
                           : field == &EGNE  ? "Липсва ЕГН на лицето"
                                            : "Липсват паспортни данни за лицето";
        WarnAt(text, *field);
        return false;
    }
    // Then the currency payment's direction, or the leva order's typed total.
    if (currency && payment_ && t > 67 && core::Trim(NaprE.Text()).empty()) {
        WarnAt("Липсва направление на разхода", NaprE);
        return false;
    }
    if (!currency && t >= 91 && core::Trim(EOSum.Text()).empty()) {
        WarnAt("Не е въведена обща сума по ордера!", EOSum);
        return false;
    }
    // A second chance to settle the cash account, for an order where the accounting date was never
    // entered through the field.
    if (!currency && t > 20)
        ViewKasaNapr();
    return true;
}

// An empty date passes here and is caught by ControlFields as soon as a later field is entered. A
// date outside the permitted period is cleared and asked again.
void CashOrderWindow::SchDataEExit() {
    if (BlankDate(SchDataE))
        return;
    int period = 0;
    if (!common::CheckAccountingPeriod(core::Trim(SchDataE.Text()), period, false)) {
        SchDataE.SetText("");
        SetActiveControl(&SchDataE);
        return;
    }
    if (InCurrency())
        ShowCashAccountLabel();
}

// Refuses a date without a readable year, because the numbering is kept by year. An empty date is
// left to ControlFields.
void CashOrderWindow::DateDocExit() {
    if (BlankDate(DateDoc))
        return;
    const auto year = YearOfDate(DateDoc);
    if (!year) {
        Warn("Некоректно въведена дата");
        DateDoc.SetText("");
        SetActiveControl(&DateDoc);
        return;
    }
    // The currency order checks its typed number by the document's year here.
    if (!InCurrency() || core::Trim(Num_Doc.Text()).empty())
        return;
    // When the server could not be read, the result is empty and NumberTaken has already warned.
    // The number is then left as it is, and the save checks it again.
    const auto taken = NumberTaken(Masiv(), *year);
    if (taken && *taken) {
        Warn(TakenNumberText());
        Num_Doc.SetText("");
        SetActiveControl(&Num_Doc);
    }
}

// "+" enters today's date and goes on to the next field.
void CashOrderWindow::DateKeyPress(ui::Component& sender, char32_t& key) {
    if (key != U'+')
        return;
    if (auto* e = dynamic_cast<ui::Edit*>(&sender))
        e->SetText(core::FormatDateTime("dd.mm.yyyy", core::DateOf(core::Now())));
    // EnterAsTab reacts to Enter, so the key is turned into Enter for that call and then cleared,
    // which keeps the "+" out of the date.
    key = U'\r';
    common::EnterAsTab(sender, key);
    key = 0;
}

// Has three outcomes: taken, free, and empty when the server could not be read. The last one is
// reported here, so callers only have to stop and need no message of their own.
std::optional<bool> CashOrderWindow::NumberTaken(const std::string& masiv, int year) {
    const auto used = LevaOrderNumberUsed(masiv, year, core::Trim(Num_Doc.Text()));
    if (!used)
        Warn("Грешка при четене от сървъра!");
    return used;
}

std::string CashOrderWindow::TakenNumberText() const {
    const std::string kind = payment_ ? "разходен касов ордер" : "приходен касов ордер";
    return "Съществуващ номер " + kind + (InCurrency() ? " за валута!" : "!");
}

// Treats an unreadable server like a taken number, so a caller that gets true knows the number was
// checked and found unused.
bool CashOrderWindow::NumberFree(const std::string& masiv, int year) {
    const auto taken = NumberTaken(masiv, year);
    if (!taken)
        return false;
    if (*taken) {
        WarnAt(TakenNumberText(), Num_Doc);
        return false;
    }
    return true;
}

void CashOrderWindow::Num_DocKeyPress(ui::Component& sender, char32_t& key) {
    // "+" makes the leva number of the branch, the cashier and the date where the settings
    // ask for it.
    if (!InCurrency() && key == U'+' && common::ReadBoolSetting(1, 707, 7073, 16)) {
        // For the date 05.03.2024, branch 1 and cashier 7 the pieces are "1", "7", "24", "03" and
        // "05", which makes 17240305. The positions count from 1 and expect day, month and a
        // four-digit year with separators between them.
        const std::string d = core::Trim(SchDataE.Text());
        const common::ClientSession* s = common::InstalledSession();
        const std::string branch = s != nullptr ? std::to_string(s->CurrentBranch) : "";
        const std::string cashier = core::Trim(MOLE.Enabled() ? MOLE.Text() : Kasier_Id);
        Num_Doc.SetText(branch + cashier + core::Copy(d, 9, 2) + core::Copy(d, 4, 2) +
                        core::Copy(d, 1, 2));
        // Puts the cursor at the end so that the user can go on typing after the made number.
        Num_Doc.SetSelection(core::Length(Num_Doc.Text()), 0);
        key = 0;
        return;
    }
    common::CodeKeyPress(sender, key);
}

// Bound in leva only. The number is checked by the year of the accounting date; the save repeats
// the check with the year of the document date. Without a number or a readable year nothing is
// checked here.
void CashOrderWindow::Num_DocExit() {
    ViewKasaNapr();
    if (payment_ && core::Trim(Num_Doc.Text()).empty())
        Num_Doc.SetText("");
    if (core::Trim(Num_Doc.Text()).empty())
        return;
    const auto year = YearOfDate(SchDataE);
    if (!year)
        return;
    NumberFree(payment_ ? "RKOLv" : "PKOLv", *year);
}

void CashOrderWindow::NIzpEDblClick() {
    std::string res;
    common::ShowMolHelp(NIzpE, "", res);
    if (res.empty())
        return;
    NIzpE.SetText(res);
    // Setting the text does not run the exit handler, so it is called to fill in the person's data
    // at once.
    NIzpEExit();
}

// Receipts and payments choose from separate tables of directions. An empty result means nothing
// was chosen, and the field keeps its code.
void CashOrderWindow::NaprEDblClick() {
    std::string res;
    if (payment_)
        common::ShowHelpList(NaprE.Text(), "DBKart", "ARKONapr", "Id", "Text_text", "", "", "", 6,
                             67, 694, "694.Направление на разхода", "", 320, res);
    else
        common::ShowHelpList(NaprE.Text(), "DBKart", "APKONapr", "Id", "Text_text", "", "", "", 6,
                             67, 693, "693.Направление на прихода", "", 320, res);
    if (res.empty())
        return;
    NaprE.SetText(res);
    NaprEExit();
}

// Turns the direction's code into its accounts and its posting variant. BtnAddClick chooses the
// row dialog by that variant, so this has to run before rows are added. An empty code clears the
// values of the former direction.
void CashOrderWindow::NaprEExit() {
    const std::string code = core::Trim(NaprE.Text());
    if (code.empty()) {
        NaprL.SetCaption("");
        Na_MSm.clear();
        Na_Sm.clear();
        Na_Vari.clear();
        NA_MS2.clear();
        return;
    }
    // MSM2 is read for the payment alone; a receipt keeps NA_MS2 empty.
    auto row = OneRow(payment_ ? "SELECT Text_Text, MSmetka, Smetka, Vari, MSM2 FROM "
                                 "DBKart.ARKONapr WHERE Id = :id"
                               : "SELECT Text_Text, MSmetka, Smetka, Vari FROM DBKart.APKONapr "
                                 "WHERE Id = :id",
                      {{"id", code}});
    if (!row) {
        NaprE.SetText("");
        NaprL.SetCaption("");
        WarnAt("Некоректно въведено направление на приход!", NaprE);
        return;
    }
    NaprL.SetCaption(row->FieldByName("Text_Text").AsString());
    Na_MSm = core::Trim(row->FieldByName("MSmetka").AsString());
    Na_Sm = core::Trim(row->FieldByName("Smetka").AsString());
    Na_Vari = core::Trim(row->FieldByName("Vari").AsString());
    NA_MS2 = payment_ ? core::Trim(row->FieldByName("MSM2").AsString()) : "";
    // The advance row works with the person's code, so the whole header is checked as soon as this
    // direction is chosen. Stage 150 also lifts the leva receipt's excuse from naming a person.
    if (Na_Vari == "107")
        ControlFields(150);
}

void CashOrderWindow::BtnAddEnter() {
    if (core::Trim(NaprE.Text()).empty())
        WarnAt("Не е избрано направление!", NaprE);
}

// Formatting comes first, because RedsAfterPost compares the text of this field with the text of
// the rows' total: "100" and "100.00" would not be equal.
void CashOrderWindow::EOSumExit() {
    common::FormatEditAmount(EOSum);
    RedsAfterPost();
}

// Fills in the person's data from the register. The code "0" marks a person who is not taken from
// it: AppendInvoiceRow sets it together with data from the invoice, and looking it up here would
// replace or clear them.
void CashOrderWindow::NIzpEExit() {
    const std::string code = core::Trim(NIzpE.Text());
    if (code.empty() || code == "0")
        return;
    auto row =
        OneRow("SELECT Text_Text, Addr, Pass, EGN FROM DBKart.Mol WHERE Id = :id", {{"id", code}});
    if (!row) {
        Warn("Няма такъв МОЛ в картотеката!");
        for (ui::Edit* e : {&NIzpE, &IzpE, &AddrE, &PasspE, &EGNE})
            e->SetText("");
        SetActiveControl(&NIzpE);
        return;
    }
    IzpE.SetText(row->FieldByName("Text_Text").AsString());
    AddrE.SetText(row->FieldByName("Addr").AsString());
    PasspE.SetText(row->FieldByName("Pass").AsString());
    EGNE.SetText(row->FieldByName("EGN").AsString());
    // The focus goes to the first detail the register does not have, so it can be typed. With
    // nothing missing it skips the personal fields.
    for (ui::Edit* e : {&IzpE, &AddrE, &EGNE, &PasspE})
        if (core::Trim(e->Text()).empty()) {
            SetActiveControl(e);
            return;
        }
    // The currency payment's direction comes after the person.
    SetActiveControl(InCurrency() && payment_ ? static_cast<ui::Control*>(&NaprE) : &TextE);
}

void CashOrderWindow::MOLEDblClick() {
    std::string res;
    // In leva the settings may offer cashiers only.
    const char* filter = !InCurrency() && common::ReadBoolSetting(1, 707, 7073, 15)
                             ? (payment_ ? " (Kasier=1) " : "(Kasier=1)")
                             : "";
    common::ShowMolHelp(MOLE, filter, res);
    if (res.empty())
        return;
    // Only the field and the name beside it change here; MOLEExit takes the choice over as cashier
    // when the field is left.
    MOLE.SetText(res);
    if (auto row = OneRow("SELECT Text_Text FROM DBKart.Mol WHERE Id = :id", {{"id", res}}))
        MOLL.SetCaption(row->FieldByName("Text_Text").AsString());
}

void CashOrderWindow::MOLEExit() {
    // Taken over before the lookup, so an emptied field also empties the cashier, and Zapis can
    // refuse the order.
    Kasier = MOLE.Text();
    Kasier_Id = MOLL.Caption();
    const std::string code = core::Trim(MOLE.Text());
    if (code.empty())
        return;
    auto row = OneRow("SELECT Text_Text FROM DBKart.Mol WHERE Id = :id", {{"id", code}});
    if (!row) {
        MOLL.SetCaption("");
        WarnAt("Некоректно въведен N МОЛ", MOLE);
        return;
    }
    MOLL.SetCaption(row->FieldByName("Text_Text").AsString());
    // After a successful lookup Kasier holds the code and Kasier_Id the name. Counter() adds
    // Kasier to the name of the number series, so exchanging the two would start other series.
    Kasier = code;
    Kasier_Id = MOLL.Caption();
    if (InCurrency() && !payment_)
        SetActiveControl(&SchDataE);
}

// Recalculates the total from the rows and, in leva, decides whether the order may be saved. It
// runs after each posted or deleted row and after the typed total is left.
void CashOrderWindow::RedsAfterPost() {
    // In leva "Запис" waits until the rows make the typed total.
    if (!reds_ || reds_->IsEmpty()) {
        LSuma.SetCaption(InCurrency() ? "0.00" : "");
        if (!InCurrency())
            OkBtn.SetEnabled(false);
        return;
    }
    LSuma.SetCaption(core::FormatFloat(SessionAmountMask(), reds_->Sum("Sum")));
    // The two are compared as text, not as amounts, so both must have the same format. Rows of 60
    // and 40 make 100.00 and enable the button only if EOSum also reads exactly that.
    if (!InCurrency())
        OkBtn.SetEnabled(LSuma.Caption() == EOSum.Text());
}

// Writes one leva row; the Post at the end triggers RedsAfterPost. MS2 is written for payments
// only, and LevaEntry reads it under the same condition.
void CashOrderWindow::AppendRow(const LevaOrderLine& line) {
    auto& r = *reds_;
    r.Append();
    r.FieldByName("Text").SetAsString(line.Text);
    r.FieldByName("Sum").SetAsFloat(line.Sum);
    r.FieldByName("Kol").SetAsFloat(line.Kol);
    r.FieldByName("PoDocWid").SetAsString(line.PoDocWid);
    r.FieldByName("PoDocNum").SetAsString(line.PoDocNum);
    r.FieldByName("SmDt").SetAsString(line.SmDt);
    r.FieldByName("SmKt").SetAsString(line.SmKt);
    r.FieldByName("SmM").SetAsString(line.SmM);
    r.FieldByName("Vari").SetAsString(line.Vari);
    r.FieldByName("DocTxt").SetAsString(line.DocTxt);
    if (payment_)
        r.FieldByName("MS2").SetAsString(line.MS2);
    r.Post();
}

// The two currency orders name their fields differently: the currency is WidVal with Kurs in the
// payment and VidVal with ValKurs in the receipt. CurrencyEntry reads them back by the same names,
// so a change has to be made in both places.
void CashOrderWindow::AppendRow(const CurrencyOrderLine& line) {
    auto& r = *reds_;
    r.Append();
    r.FieldByName("Sum").SetAsFloat(line.Sum);
    r.FieldByName("Kol").SetAsFloat(line.Kol);
    r.FieldByName("ValName").SetAsString(line.ValName);
    if (payment_) {
        r.FieldByName("WidVal").SetAsString(line.Currency);
        r.FieldByName("Kurs").SetAsFloat(line.Kurs);
        // A kind that is not a number is not written, which leaves the field null; CurrencyEntry
        // turns null back into an empty text rather than "0".
        if (const auto kind = core::TryStrToInt(core::Trim(line.OsnVidDok)))
            r.FieldByName("OsnVidDok").SetAsInteger(*kind);
        r.FieldByName("OsnDokNum").SetAsString(line.OsnDokNum);
        r.FieldByName("OsnDokTxt").SetAsString(line.OsnDokTxt);
    } else {
        r.FieldByName("Text").SetAsString(line.Text);
        r.FieldByName("VidVal").SetAsString(line.Currency);
        r.FieldByName("ValKurs").SetAsFloat(line.Kurs);
        r.FieldByName("SmKt").SetAsString(line.SmKt);
        r.FieldByName("SmM").SetAsString("");
        r.FieldByName("PLVal").SetAsString(line.PLVal);
        r.FieldByName("PLV_Text").SetAsString(line.PLVText);
        r.FieldByName("PLKol").SetAsFloat(line.PLKol);
    }
    r.Post();
}

// Chooses the row dialog by the posting variant of the direction: invoices, advance, business
// trip, and the basis document for the rest.
void CashOrderWindow::BtnAddClick() {
    const std::string v = Na_Vari;
    const std::string upper = core::UpperCase(v);
    if (v == "108") {
        // Payments have an older invoice dialog, used unless the setting turns the newer one on.
        // Receipts always take the newer path.
        if (payment_ && !common::ReadBoolSetting(1, 707, 7077, 2))
            AddInvoiceRowsOld();
        else
            AddInvoiceRows();
        return;
    }
    // The last two texts look alike, but one ends in a Latin letter and the other in a Cyrillic
    // one, so a variant typed on either keyboard is recognised. Upper case makes the small letters
    // match as well.
    if (v == "107" || upper == "107K" || upper == "107К") {
        AddAdvanceRow();
        return;
    }
    // True fixes the department in the dialog; the next variant lets the user choose it.
    if (payment_ && v == "611100") {
        AddKomandRow(true);
        return;
    }
    if (payment_ && upper == "61110Z") {
        AddKomandRow(false);
        return;
    }
    AddBasisRows();
}

// Completes an invoice row, appends it and, where needed, takes the total and the person from the
// invoice. The sum paid is kept by the caller, so it grows over the rows of one run of the dialog.
void CashOrderWindow::AppendInvoiceRow(LevaOrderLine line, bool totalFromRows, double& paid,
                                       const std::string& name, const std::string& egn,
                                       const std::string& addr, const std::string& pass,
                                       const std::string& polu) {
    line.SmM = Na_MSm;
    line.Vari = Na_Vari;
    // The total is raised before the row is appended, because posting the row compares the two.
    // Starting without rows, invoices of 120 and 80 set the total to 120.00 and then 200.00, and
    // it matches the rows both times.
    if (totalFromRows) {
        paid += line.Sum;
        EOSum.SetText(core::FormatFloat(SessionAmountMask(), paid));
    }
    // Only the first invoice names the person: the "0" set here makes the field non-empty for the
    // following rows, and a person entered by hand is not replaced.
    if (core::Trim(NIzpE.Text()).empty()) {
        NIzpE.SetText("0");
        IzpE.SetText(name);
        EGNE.SetText(egn);
        AddrE.SetText(addr);
        PasspE.SetText(pass);
        LPolu.SetCaption(polu);
    }
    AppendRow(line);
    RedsAfterPost();
}

// Shows a new invoice dialog after each accepted one, until the user cancels. Each accepted dialog
// is one row.
void CashOrderWindow::AddInvoiceRows() {
    // Decided once, before the first dialog. If it were tested again in the loop, the total set by
    // the first invoice would look like a typed one and stop growing.
    const bool totalFromRows = core::ParseAmountDef(EOSum.Text(), 0) == 0;
    double paid = 0;
    const auto date = ledger::ParseDocumentDate(core::Trim(SchDataE.Text()));
    for (;;) {
        LevaOrderLine line;
        std::string name, egn, addr, pass, polu;
        if (!payment_) {
            auto d = ui::MakeForm<TPKO1FaktF>();
            d->SchData = date.value_or(core::DateTime());
            // The dialog of the receipt gets the rows already in the order as well.
            d->PKORows = reds_.get();
            if (d->ShowModal() != ui::mrOk)
                return;
            const std::string number = core::Trim(d->Edit1.Text());
            line.Text = "по ф-ра №:" + number + " от " + d->RKontrag;
            line.PoDocNum = number;
            // A receipt debits the cash and credits the invoice's account; in the payment below
            // the two sides change places.
            line.SmDt = KasaAccountPath();
            line.SmKt = PathOfAccountLevels(d->RSmet);
            line.Sum = core::ParseAmountDef(d->Edit2.Text(), 0);
            name = d->RName, egn = d->REgn, addr = d->RAddr, pass = d->RPass, polu = d->RPolu;
        } else {
            auto d = ui::MakeForm<TRKO1FaktF>();
            d->AData = date.value_or(core::DateTime());
            d->NaprSm = Na_Sm;
            if (d->ShowModal() != ui::mrOk)
                return;
            const std::string number = core::Trim(d->Edit1.Text());
            line.Text = "по ф-ра №:" + number + " от " + d->LDost.Caption();
            line.PoDocNum = number;
            line.SmDt = PathOfAccountLevels(d->RSmet);
            line.SmKt = KasaAccountPath();
            line.Sum = core::ParseAmountDef(d->Edit2.Text(), 0);
            name = d->RName, egn = d->REgn, addr = d->RAddr, pass = d->RPass, polu = d->RPolu;
        }
        AppendInvoiceRow(line, totalFromRows, paid, name, egn, addr, pass, polu);
    }
}

// The same loop as AddInvoiceRows, for payments with the older dialog; both finish their rows in
// AppendInvoiceRow.
void CashOrderWindow::AddInvoiceRowsOld() {
    const bool totalFromRows = core::ParseAmountDef(EOSum.Text(), 0) == 0;
    double paid = 0;
    const auto date = ledger::ParseDocumentDate(core::Trim(SchDataE.Text()));
    for (;;) {
        auto d = ui::MakeForm<TRKO1FaktF_OLD>();
        d->AData = date.value_or(core::DateTime());
        d->NaprSm = Na_Sm;
        if (d->ShowModal() != ui::mrOk)
            return;
        LevaOrderLine line;
        const std::string number = core::Trim(d->Edit1.Text());
        line.Text = "по ф-ра №:" + number + " от " + d->LDost.Caption();
        line.PoDocNum = number;
        line.SmDt = PathOfAccountLevels(d->RSmet);
        line.SmKt = KasaAccountPath();
        line.Sum = core::ParseAmountDef(d->Edit2.Text(), 0);
        AppendInvoiceRow(line, totalFromRows, paid, d->RName, d->REgn, d->RAddr, d->RPass,
                         d->RPolu);
    }
}

// Adds rows with a basis document and its counter account, showing a new dialog after each
// accepted one until the user cancels.
void CashOrderWindow::AddBasisRows() {
    const auto date = ledger::ParseDocumentDate(core::Trim(SchDataE.Text()));
    for (;;) {
        // The payment dialog derives from the receipt dialog, so the rest of the loop handles
        // either through the base type.
        ui::Owned<TPKO1InputF> d = payment_ ? ui::Owned<TPKO1InputF>(ui::MakeForm<TRKO1InputF>())
                                            : ui::MakeForm<TPKO1InputF>();
        d->SDate = date.value_or(core::DateTime());
        d->ASmet = Na_Sm;
        d->MSmet = Na_MSm;
        d->VARI = Na_Vari;
        d->MSM2 = payment_ ? NA_MS2 : "";
        // Variant 123 passes the first three analytics of the cash account and 23 the second and
        // third. Each level keeps its position, so with 23 the first place in ANiva stays empty.
        if (Na_Vari == "123")
            for (std::size_t i = 0; i < 3; ++i)
                d->ANiva[i] = AN[i];
        else if (Na_Vari == "23")
            for (std::size_t i = 1; i < 3; ++i)
                d->ANiva[i] = AN[i];
        if (!payment_ && core::UpperCase(Na_Vari) == "RED")
            d->Edit2.SetText(NaprL.Caption());
        // Calculated anew for each dialog, after the previous row was posted: with a total of 100
        // and a first row of 60, the second dialog is given 40.
        d->sss = RemainingSum();
        d->TTAn = TTTAn;
        if (d->ShowModal() != ui::mrOk)
            return;
        // Kept in the window so that the next dialog starts with the analytics of the last
        // accepted one.
        TTTAn = d->TTAn;
        LevaOrderLine line;
        line.Text = d->RetText;
        line.Sum = d->RetSum;
        line.Kol = d->RetKol;
        line.PoDocWid = core::Trim(d->Edit1.Text());
        line.PoDocNum = core::Trim(d->Edit3.Text());
        // The cash path takes the side opposite the chosen account: credit in a payment, debit in
        // a receipt.
        const std::string cash = KasaAccountPath();
        (payment_ ? line.SmDt : line.SmKt) = d->RetSmet;
        (payment_ ? line.SmKt : line.SmDt) = cash;
        line.SmM = d->RetMSmet;
        line.Vari = Na_Vari;
        if (payment_)
            line.MS2 = d->RetMS2;
        else
            line.DocTxt = DocumentKindText(line.PoDocWid);
        AppendRow(line);
    }
}

// Adds a single advance row for the person of the order, without a loop. The dialog receives the
// person's code and the direction's account and returns the counter account in RSmet.
void CashOrderWindow::AddAdvanceRow() {
    ui::Owned<TPKO1MOLF> d =
        payment_ ? ui::Owned<TPKO1MOLF>(ui::MakeForm<TRKO1MOLF>()) : ui::MakeForm<TPKO1MOLF>();
    d->RMOL = core::Trim(NIzpE.Text());
    d->RMOLSm = Na_Sm;
    d->RVari = Na_Vari;
    d->Edit1.SetText((payment_ ? "аванс: " : "аванс - ") + IzpE.Text());
    // Proposes the whole remaining amount, which the user may lower to split the total over
    // several rows.
    d->Edit2.SetText(core::FormatFloat(SessionAmountMask(), RemainingSum()));
    if (d->ShowModal() != ui::mrOk)
        return;
    LevaOrderLine line;
    line.Text = d->Edit1.Text();
    line.Sum = core::ParseAmountDef(d->Edit2.Text(), 0);
    line.PoDocWid = core::Trim(d->Edit3.Text());
    line.PoDocNum = core::Trim(d->Edit4.Text());
    const std::string cash = KasaAccountPath();
    (payment_ ? line.SmDt : line.SmKt) = d->RSmet;
    (payment_ ? line.SmKt : line.SmDt) = cash;
    line.SmM = Na_MSm;
    line.Vari = Na_Vari;
    AppendRow(line);
}

// Adds one business trip row to a payment. Its accounts come from the posting schemes, so the
// order of the steps below matters: each step refills the shared posting context for the next.
void CashOrderWindow::AddKomandRow(bool fixedDepartment) {
    auto d = ui::MakeForm<TRKO1Komand>();
    // The order's text is proposed, cut to 40 characters.
    d->Edit3.SetText(core::Copy(TextE.Text(), 1, 40));
    d->Edit2.SetText(core::FormatFloat(SessionAmountMask(), RemainingSum()));
    if (fixedDepartment) {
        d->Edit1.SetText("99");
        d->Edit1.SetEnabled(false);
    }
    if (d->ShowModal() != ui::mrOk)
        return;
    LevaOrderLine line;
    line.Text = d->Edit3.Text();
    line.Sum = core::ParseAmountDef(d->Edit2.Text(), 0);
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.LinePath = Na_MSm;
    ctx.Acc = Na_Sm;
    if (!fixedDepartment)
        ctx.An1 = core::Trim(d->Edit1.Text());
    common::ResolvePostingScheme(Na_Vari, line.SmDt);
    // The intermediate account is resolved only if the direction has one. It needs its own
    // analytics in the context, so the debit above must already be resolved.
    if (!Na_MSm.empty()) {
        ctx.Acc = Na_MSm;
        ctx.An1 = Setting(7073, 8);
        const common::ClientSession* s = common::InstalledSession();
        ctx.An2 = s != nullptr ? std::to_string(s->CurrentBranch) : "";
        ctx.An3.clear();
        ctx.An4.clear();
        ctx.An5.clear();
        documents::ResolvePostingVariant(Na_MSm, line.SmM);
    }
    // Comes last because KasaAccountPath overwrites the account and the analytics used above.
    line.SmKt = KasaAccountPath();
    line.Vari = Na_Vari;
    AppendRow(line);
}

void CashOrderWindow::BtnDelClick() {
    if (!reds_ || reds_->IsEmpty()) {
        Warn("Няма данни за изтриване!");
        return;
    }
    if (reds_->Eof() && reds_->Bof())
        return;
    // Deleting triggers RedsAfterPost, so the total and "Запис" are corrected without further
    // code.
    if (ui::ShowMessageDialog("Сигурни ли сте, че желаете изтриване?", ui::mtConfirmation,
                              kOrderCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes)
        reds_->Delete();
}

// Collects the header and the rows into one entry for the save. Although const, it moves the
// cursor of the row table and leaves it at the end. The rows must be loaded; OkBtnClick has tested
// that.
LevaOrderEntry CashOrderWindow::LevaEntry() const {
    LevaOrderEntry o;
    FillHead(*this, o);
    o.NIzp = NIzpE.Text(); // untrimmed, as the leva order keeps it
    o.LPolu = LPolu.Caption();
    o.NaprL = NaprL.Caption();
    o.Napr = core::Trim(NaprE.Text());
    o.EOSum = EOSum.Text();
    FillPaymentHead(o);
    auto& r = *reds_;
    for (r.First(); !r.Eof(); r.Next()) {
        LevaOrderLine l;
        l.Text = r.FieldByName("Text").AsString();
        l.Sum = r.FieldByName("Sum").AsFloat();
        l.Kol = r.FieldByName("Kol").AsFloat();
        l.PoDocWid = r.FieldByName("PoDocWid").AsString();
        l.PoDocNum = r.FieldByName("PoDocNum").AsString();
        l.SmDt = r.FieldByName("SmDt").AsString();
        l.SmKt = r.FieldByName("SmKt").AsString();
        l.SmM = r.FieldByName("SmM").AsString();
        l.Vari = r.FieldByName("Vari").AsString();
        l.DocTxt = r.FieldByName("DocTxt").AsString();
        if (payment_)
            l.MS2 = r.FieldByName("MS2").AsString();
        o.Lines.push_back(std::move(l));
    }
    return o;
}

// The currency counterpart of LevaEntry. The account goes in parts, together with the mode,
// because the currency that completes it differs from row to row.
CurrencyOrderEntry CashOrderWindow::CurrencyEntry() const {
    CurrencyOrderEntry o;
    FillHead(*this, o);
    o.CashAccount = GSmetka_Dt;
    o.CashierPart = core::Trim(Kasier);
    o.Branch = BranchText();
    o.Mode = ValKasaOpt;
    o.MSmetkaDt = MSmetkaDt;
    o.MSmetkaKt = MSmetkaKt;
    FillPaymentEntry(o);
    // The rows stay open: a save the server refuses keeps them for the next attempt.
    auto& r = *reds_;
    for (r.First(); !r.Eof(); r.Next()) {
        CurrencyOrderLine l;
        l.Sum = r.FieldByName("Sum").AsFloat();
        l.Kol = r.FieldByName("Kol").AsFloat();
        l.ValName = r.FieldByName("ValName").AsString();
        if (payment_) {
            l.Currency = r.FieldByName("WidVal").AsString();
            l.Kurs = r.FieldByName("Kurs").AsFloat();
            l.OsnVidDok = r.FieldByName("OsnVidDok").IsNull()
                              ? std::string()
                              : std::to_string(r.FieldByName("OsnVidDok").AsLargeInt());
            l.OsnDokNum = r.FieldByName("OsnDokNum").AsString();
            l.OsnDokTxt = r.FieldByName("OsnDokTxt").AsString();
        } else {
            l.Text = r.FieldByName("Text").AsString();
            l.Currency = r.FieldByName("VidVal").AsString();
            l.Kurs = r.FieldByName("ValKurs").AsFloat();
            l.SmKt = r.FieldByName("SmKt").AsString();
            l.PLVal = r.FieldByName("PLVal").AsString();
            l.PLVText = r.FieldByName("PLV_Text").AsString();
            l.PLKol = r.FieldByName("PLKol").AsFloat();
        }
        o.Lines.push_back(std::move(l));
    }
    return o;
}

// Fills the window from the records of a stored leva order and returns whether a header was among
// them. The settings must be loaded first, since the rows go into reds_ and Kasa_Opt decides about
// the cashier field. Records of other kinds are skipped.
bool CashOrderWindow::LoadStoredOrder(data::DataSet& records) {
    namespace co = cash_order_rows;
    const std::int64_t headKind = payment_ ? co::kPaymentHead : co::kReceiptHead;
    bool head = false;
    // Rows already in the window are dropped, so loading replaces them instead of adding to them.
    reds_->EmptyDataSet();
    for (records.First(); !records.Eof(); records.Next()) {
        const std::int64_t kind = records.FieldByName("TipRec").AsLargeInt();
        const std::int64_t no = records.FieldByName("No").AsLargeInt();
        const std::string sud = records.FieldByName("SUD").AsString();
        if (kind == headKind) {
            head = true;
            // The fields common to both orders are read in the receipt's layout, also for a
            // payment. What differs is read below through PaymentHeadRow from the same text.
            const co::ReceiptHeadRow h = co::ReceiptHeadRow::FromSud(co::kReceiptHead, no, sud);
            SchDataE.SetText(h.SchData());
            Num_Doc.SetText(h.Num_Doc());
            DateDoc.SetText(h.DateDoc());
            NIzpE.SetText(h.NIzp());
            IzpE.SetText(h.Izp());
            AddrE.SetText(h.Addr());
            PasspE.SetText(h.Passp());
            EGNE.SetText(h.EGN());
            TextE.SetText(h.Text());
            Kasier = h.Kasier();
            Kasier_Id = h.Kasier_Id();
            LPolu.SetCaption(h.LPolu());
            // Only in these modes is the cashier typed; otherwise the field keeps what
            // LoadKasaSettings put there.
            if (Kasa_Opt != 0 && Kasa_Opt != 4) {
                MOLE.SetText(Kasier);
                MOLL.SetCaption(Kasier_Id);
            }
            if (payment_) {
                const co::PaymentHeadRow p = co::PaymentHeadRow::FromSud(kind, no, sud);
                NaprL.SetCaption(p.NaprL());
                NaprE.SetText(p.Napr());
                // Set before the lines that follow the header, so that posting them can find the
                // total equal and enable "Запис".
                EOSum.SetText(p.EOSumText());
                // Serves only to hand the four fields of the payment's header to
                // ShowStoredPaymentHead.
                LevaOrderEntry o;
                o.PMNum = p.PMNum();
                o.PMDate = p.PMDate();
                o.PMOt = p.PMOt();
                o.Masiv = p.Masiv();
                ShowStoredPaymentHead(o);
            } else {
                NaprL.SetCaption(h.NaprL());
                NaprE.SetText(h.Napr());
                EOSum.SetText(h.SumaText());
            }
        } else if (payment_ ? kind == co::kPaymentLine
                            : kind == co::kReceiptLine || kind == co::kReceiptRedLine) {
            const co::LineRow l = co::LineRow::FromSud(kind, no, sud);
            LevaOrderLine line;
            line.Text = l.Text();
            line.Sum = l.SumDt();
            // The quantity belongs to the counter account, which is the debit side in a payment
            // and the credit side in a receipt.
            line.Kol = payment_ ? l.KolDt() : l.KolKt();
            line.PoDocWid = l.PoDocWid();
            line.PoDocNum = l.PoDocNum();
            const auto join = [](const data::RowAccount& a) {
                std::string out = a.Sm;
                for (const auto& an : a.An)
                    out += "/" + (an.empty() ? std::string("*") : an);
                return out;
            };
            line.SmDt = join(l.SmDtPath());
            line.SmKt = join(l.SmKtPath());
            line.SmM = l.SmM();
            line.Vari = l.Vari();
            if (payment_)
                line.MS2 = co::PaymentLineRow::FromSud(kind, no, sud).MS2();
            else
                line.DocTxt = DocumentKindText(line.PoDocWid);
            AppendRow(line);
        }
    }
    return head;
}

// Name of the set in which an order's number must be unique within a year. Num_DocExit writes the
// leva names out itself, so they have to agree with these.
std::string CashOrderWindow::Masiv() const {
    if (InCurrency())
        return payment_ ? "S_ValRKO" : "S_ValPKO";
    return payment_ ? "RKOLv" : "PKOLv";
}

// Name of the number series, separate for each cashier: a leva receipt of cashier 7 draws from
// "PKO7". A currency order in mode 1 has no cashier code, so it draws from the plain "VALPKO" or
// "VALRKO".
std::string CashOrderWindow::Counter() const {
    if (InCurrency())
        return (payment_ ? "VALRKO" : "VALPKO") + core::Trim(MOLE.Text());
    return (payment_ ? "RKO" : "PKO") + core::Trim(Kasier);
}

// Checks the order, makes sure it has an unused number and passes it to Zapis. Nothing is sent to
// the server for saving before these steps have succeeded.
void CashOrderWindow::OkBtnClick() {
    // A currency payment without rows is refused like a receipt: it would post nothing.
    if (!reds_ || reds_->IsEmpty()) {
        if (InCurrency())
            Warn("Няма въведени редове!");
        else
            WarnAt("Не са въведени данни!", BtnAdd);
        return;
    }
    if (!ControlFields(150))
        return;
    const auto year = YearOfDate(DateDoc);
    if (!year) {
        WarnAt("Липсва дата на документа!", DateDoc);
        return;
    }
    const std::string masiv = Masiv();
    bool alt = false;
    // A typed number is checked; an empty one is drawn from the series. The year is that of the
    // document date in both cases.
    if (!core::Trim(Num_Doc.Text()).empty()) {
        if (!NumberFree(masiv, *year))
            return;
    } else {
        alt = AltSeriesChosen();
        const auto number = DrawLevaOrderNumber(Counter(), alt, masiv, *year);
        if (!number)
            return;
        // The drawn number is shown in the field. If the save then fails, the next attempt finds
        // it there and checks it as a typed number, without drawing another.
        Num_Doc.SetText(*number);
    }
    // Stops a second click from saving the same receipt again while the first save is running.
    // RedsAfterPost sets the button anew when the rows or the total change.
    if (!InCurrency() && !payment_)
        OkBtn.SetEnabled(false);
    Zapis(alt);
}

// Turns the order into records, sends them to the server and closes the window on success. When it
// returns false the window stays open with its rows, so the user can try again.
bool CashOrderWindow::Zapis(bool alt) {
    // The cashier's name and number the cash mode needs for the postings.
    const bool named = InCurrency() || (Kasa_Opt != 0 && Kasa_Opt != 4);
    // In leva, option 0 needs neither value, option 4 only the one in Kasier_Id, and the others
    // both. In currency, mode 1 needs only Kasier and the other modes both.
    const bool numbered = InCurrency() ? ValKasaOpt != 1 : Kasa_Opt != 0;
    if (named && core::Trim(Kasier).empty()) {
        Warn("Не е зададено или е празно името на касиера!");
        return false;
    }
    if (numbered && core::Trim(Kasier_Id).empty()) {
        Warn("Не е зададен номер на касиера!\r\nНеобходим е за осчетоводяването!");
        return false;
    }
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return false;
    std::string schData;
    if (InCurrency()) {
        const CurrencyOrderEntry o = CurrencyEntry();
        schData = o.SchData;
        AppendCurrencyOrderRecords(o, *records);
    } else {
        LevaOrderEntry o = LevaEntry();
        // The choice of series travels with the leva entry only; the currency entry is not given
        // it.
        o.AltSeries = alt;
        schData = o.SchData;
        AppendLevaOrderRecords(o, SessionAmountMask(), SessionQuantityMask(), *records);
    }
    // The size of the written stream is passed on to the server call together with the stream.
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    const common::ClientSession* s = common::InstalledSession();
    if (!documents::SaveDocumentViaServer(*stream, s != nullptr ? s->CurrentUserNo : 0, Tag(), size,
                                          sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false,
                                          0, core::DateTime()))
        return false;
    // Date, ned and menu are put into locals before Close(), because closing frees the window and
    // the steps after it still need them.
    const auto date = ledger::ParseDocumentDate(schData).value_or(core::DateTime());
    const int ned = Tag();
    const int menu = InCurrency() ? menu2 : kCashMenu;
    // Must come before Close(): the rows are still in the table, and closing would ask whether to
    // drop them although they are saved.
    ForgetTypedWork();
    Close();
    documents::AfterDocumentSaved(true, "", "", date, ned, sar1, sar2, "");
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, kReopenMessage, menu, ned);
    return true;
}

void CashOrderWindow::QuitBtnClick() {
    Close(); // typed work asks first
}

// Passes on the kind of order alone; the other values are zero or false, so no particular order is
// named.
void CashOrderWindow::btnStornoClick() {
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

// Like the storno, it is opened for the kind of this order and not for one chosen document.
void CashOrderWindow::IzvlBtnClick() {
    documents::ShowExtractDocument(Tag(), 0, 0, "", "", "");
}

// Lets the user choose the cash account again. The empty caption makes ViewKasaNapr run once more,
// and the account is set back to the list from the settings.
void CashOrderWindow::CashBtnClick() {
    LNaprCash.SetCaption("");
    KasaSm = core::Trim(Setting(7073, 0));
    const bool save = SaveSmetka;
    // Switched off for the call so that the remembered path is not simply taken again and, with
    // several accounts, the question appears. The setting is restored afterwards, and the new path
    // is remembered if it says so.
    SaveSmetka = false;
    ViewKasaNapr();
    SaveSmetka = save;
    if (SaveSmetka)
        common::WriteRegSetting(RegistryName(), LNaprCash.Caption());
}

// Enter moves to the next field wherever the focus is, because the form sees the key first.
void CashOrderWindow::FormKeyPress(ui::Component& sender, char32_t& key) {
    common::EnterAsTab(sender, key);
}

void CashOrderWindow::FormKeyDown(ui::Component&, int& key, ui::ShiftState) {
    // The leva payment's keys: F5 maximises, F12 saves.
    if (!payment_ || InCurrency())
        return;
    if (key == ui::VK_F5) {
        SetWindowState(GetWindowState() == ui::WindowState::Maximized ? ui::WindowState::Normal
                                                                      : ui::WindowState::Maximized);
        key = 0;
    } else if (key == ui::VK_F12 && reds_ && !reds_->IsEmpty()) {
        // Only while "Запис" is enabled: an order whose typed total differs from its rows is
        // never saved.
        if (OkBtn.Enabled())
            OkBtnClick();
        // The key is used up even when "Запис" is disabled, so F12 does nothing else while there
        // are rows.
        key = 0;
    }
}

} // namespace cash
