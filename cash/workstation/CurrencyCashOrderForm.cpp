// The currency cash order windows: cash mode, cashier, staged checks, field handlers, rows and
// their total, numbering and the save.
#include "cash/workstation/CurrencyCashOrderForm.h"

#include "cash/workstation/LevaOrderRecords.h"
#include "cash/workstation/OrderFieldReads.h"
#include "cash/workstation/SessionMasks.h"
#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "common/ServerTableSource.h"
#include "common/Settings.h"
#include "common/TCalendar_Frm.h"
#include "documents/AfterDocumentSaved.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "ledger/DocumentDates.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"

namespace cash {

namespace {

// Drives one window class for both currency cash orders, receipt and payment; payment_, set in the
// constructor, picks the captions, the row table, the counter and the extra fields.
// LoadValKasaSettings has to succeed before rows are added, because it opens reds_, the table
// shared by the grid, the total and the save. Entering a staged control runs ControlFields with
// its tag, so the tags define the order in which the header is filled. OkBtnClick repeats the
// checks and settles the number, then Zapis packs header and rows into records, sends them to the
// server and closes the window.
constexpr const char* kCurrencyOrderCaption = "PELVA '98";
// Posted to the main window after a successful save, with menu2 and the window's tag as its two
// values.
constexpr int kReopenCurrencyOrder = 2015;

} // namespace

// The tag does more than mark the window: Zapis passes it to the server save and btnStornoClick to
// the storno, so changing it changes the kind of document they work on.
CurrencyCashOrderForm::CurrencyCashOrderForm(ui::Component* owner, bool payment)
    : ui::Form(owner, payment ? "RKOValForm" : "PKOValForm"), payment_(payment) {
    SetTag(payment ? 7076 : 7072);
    SetCaption(payment ? "Разходен касов ордер за валута" : "Приходен касов ордер за валута");
    BuildControls();
    BindEvents();
}

CurrencyCashOrderForm::~CurrencyCashOrderForm() = default;

void CurrencyCashOrderForm::BuildControls() {
    SetBounds(20, 20, 720, 560);
    SetKeyPreview(true);
    auto label = [](ui::Label& l, const char* text, int x, int y, int w) {
        l.SetCaption(text);
        l.SetBounds(x, y, w, 18);
    };
    auto date = [](ui::MaskEdit& e, int x, int y) {
        e.SetBounds(x, y, 90, 22);
        e.SetEditMask("!99/99/9999;0;_");
        e.SetMaxLength(10);
    };
    label(Label4, "МОЛ:", 8, 16, 130);
    MOLE.SetBounds(140, 14, 90, 22);
    MOLL.SetBounds(236, 16, 300, 18);
    label(Label1, "Счетоводна дата", 8, 46, 130);
    date(SchDataE, 140, 44);
    SchDataSB.SetBounds(232, 44, 22, 22);
    label(Label2, "Номер документ", 264, 46, 110);
    Num_Doc.SetBounds(376, 44, 110, 22);
    Num_Doc.SetMaxLength(20);
    label(Label3, payment_ ? "Дата на документа" : "Дата", 494, 46, 120);
    date(DateDoc, 614, 44);
    SpeedButton1.SetBounds(706, 44, 22, 22);
    label(Label5, "Лице", 8, 76, 130);
    NIzpE.SetBounds(140, 74, 90, 22);
    IzpE.SetBounds(236, 74, 400, 22);
    IzpE.SetMaxLength(50);
    label(Label6, "ЕГН", 8, 106, 130);
    EGNE.SetBounds(140, 104, 146, 22);
    EGNE.SetMaxLength(15);
    label(Label7, "Адрес", 8, 136, 130);
    AddrE.SetBounds(140, 134, 496, 22);
    AddrE.SetMaxLength(40);
    label(Label8, "Паспортни данни", 8, 166, 130);
    PasspE.SetBounds(140, 164, 300, 22);
    PasspE.SetMaxLength(30);
    label(Label11, "Направление на разхода", 8, 196, 170);
    NaprE.SetBounds(180, 194, 60, 22);
    NaprL.SetBounds(246, 196, 400, 18);
    // A receipt has no direction of expense. The matching check in ControlFields also depends on
    // payment_, so the hidden field cannot block a receipt.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label11, &NaprE, &NaprL})
        c->SetVisible(payment_);
    label(Label9, "Пояснителен текст", 8, 226, 130);
    TextE.SetBounds(140, 224, 496, 22);
    TextE.SetMaxLength(50);
    label(Label12, "Направление Dt", 8, 256, 130);
    DtL.SetBounds(140, 256, 500, 18);
    label(Label13, "Направление Kt", 8, 280, 130);
    KtL.SetBounds(140, 280, 500, 18);
    DBGrid2.SetBounds(8, 306, 700, 170);
    DBGrid2.SetReadOnly(true);
    BtnAdd.SetCaption("Добави");
    BtnDel.SetCaption("Изтриване");
    OkBtn.SetCaption("Запис");
    QuitBtn.SetCaption("Изход");
    btnStorno.SetCaption("Сторно!");
    btnStorno.SetHint("Сторниране на документ");
    int x = 8;
    // Each button is 100 wide with a gap of 6, which gives left edges at 8, 114, 220, 326 and 432.
    for (ui::Button* b : {&BtnAdd, &BtnDel, &OkBtn, &QuitBtn, &btnStorno}) {
        b->SetBounds(x, 510, 100, 28);
        x += 106;
    }
    label(Label10, "Сума в лева:", 8, 484, 100);
    LSuma.SetBounds(110, 484, 150, 18);
    LSuma.SetCaption("0.00");
    // The tab order follows this list, from MOLE at 0 to btnStorno at 15. A new input has to be
    // placed here where the user should reach it.
    int order = 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MOLE, &SchDataE, &Num_Doc, &DateDoc, &NIzpE, &IzpE, &EGNE, &AddrE, &PasspE, &NaprE,
             &TextE, &BtnAdd, &BtnDel, &OkBtn, &QuitBtn, &btnStorno})
        c->SetTabOrder(order++);
    // Tags are stages, not identifiers: ControlFields compares them with its thresholds to decide
    // what must already be filled. Entering EGNE with 50 asks for the cashier, both dates, the
    // person's code and name, but not yet for the EGN itself, which is required from 60. A new
    // field needs a tag between those of its neighbours and a threshold above its own tag.
    MOLE.SetTag(5);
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
    // Only a receipt stages this button in BindEvents. 70 lies above the passport threshold of 66,
    // so the person's data must be complete before rows are added.
    if (!payment_)
        BtnAdd.SetTag(70);
    // Higher than every threshold in ControlFields, so the save button triggers all the checks.
    OkBtn.SetTag(150);
}

void CurrencyCashOrderForm::BindEvents() {
    // MOLE is not in the list because nothing has to be filled before it; its own check starts
    // with the stages above 9.
    std::vector<ui::Control*> staged{&SchDataE, &Num_Doc, &DateDoc, &NIzpE, &IzpE,
                                     &EGNE,     &AddrE,   &PasspE,  &TextE, &OkBtn};
    if (payment_)
        staged.push_back(&NaprE);
    else
        staged.push_back(&BtnAdd);
    // The tag is read when the control is entered, not when the handler is bound.
    for (ui::Control* c : staged)
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    SchDataE.OnExit = [this](ui::Component&) { SchDataEExit(); };
    DateDoc.OnExit = [this](ui::Component&) { DateDocExit(); };
    SchDataE.OnKeyPress = ui::Bind(this, &CurrencyCashOrderForm::DateKeyPress);
    DateDoc.OnKeyPress = ui::Bind(this, &CurrencyCashOrderForm::DateKeyPress);
    SchDataSB.OnClick = [this](ui::Component&) { common::PickDate(SchDataE); };
    SpeedButton1.OnClick = [this](ui::Component&) { common::PickDate(DateDoc); };
    Num_Doc.OnKeyPress = [](ui::Component& sender, char32_t& key) {
        common::CodeKeyPress(sender, key);
    };
    auto f10 = [](ui::Component& sender, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(sender, key, shift);
    };
    NIzpE.OnDblClick = [this](ui::Component&) { NIzpEDblClick(); };
    NIzpE.OnExit = [this](ui::Component&) { NIzpEExit(); };
    NIzpE.OnChange = [this](ui::Component&) { ShowCashAccountLabel(); };
    NIzpE.OnKeyUp = f10;
    MOLE.OnDblClick = [this](ui::Component&) { MOLEDblClick(); };
    MOLE.OnExit = [this](ui::Component&) { MOLEExit(); };
    MOLE.OnKeyUp = f10;
    BtnAdd.OnClick = [this](ui::Component&) { BtnAddClick(); };
    BtnDel.OnClick = [this](ui::Component&) { BtnDelClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    QuitBtn.OnClick = [this](ui::Component&) { QuitBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    OnKeyPress = ui::Bind(this, &CurrencyCashOrderForm::FormKeyPress);
    // Closing frees the window, so code that runs after Close must not touch its members; Zapis
    // depends on this rule.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

void CurrencyCashOrderForm::Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kCurrencyOrderCaption, {ui::mbOK});
}

// The focus is set after the message has been answered, so the user lands in the field that needs
// correcting.
void CurrencyCashOrderForm::WarnAt(const std::string& text, ui::Control& focus) {
    Warn(text);
    SetActiveControl(&focus);
}

// Without an installed session the branch is "0".
std::string CurrencyCashOrderForm::BranchText() const {
    const common::ClientSession* s = common::InstalledSession();
    return std::to_string(s != nullptr ? s->CurrentBranch : 0);
}

// The mode from the settings picks the row that supplies the cash account. The three values are
// cleared before the query, so a mode without a row leaves them empty instead of keeping those of
// an earlier read.
void CurrencyCashOrderForm::ReadValKasaAccount() {
    try {
        ValKasaOpt = common::GetNastr7072Mode();
    } catch (const core::Error&) {
        // A setting that cannot be read counts as mode 1, in which the session's user is the
        // cashier.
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

// Mode 1 takes the cashier from the session and locks MOLE, which also switches off the MOL check
// in ControlFields. In the other modes the user has to enter a code. False means that the row
// table could not be opened; the user has already been told.
bool CurrencyCashOrderForm::LoadValKasaSettings() {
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
    MOLL.SetCaption(Kasier);
    MOLE.SetText(Kasier_Id);
    // The two tables name their columns differently: currency and rate are WidVal and Kurs in a
    // payment, VidVal and ValKurs in a receipt. The grid columns below, AppendRow and Entry all
    // have to follow the same split.
    if (!common::BorrowServerTable(reds_, payment_ ? "ARKOValR" : "APKOReds", true, 0) || !reds_) {
        Warn("Грешка при четене от сървъра!");
        return false;
    }
    reds_->Open();
    // Posting and deleting both recompute the total, so LSuma follows each change of the rows
    // without the callers doing anything.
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

// Shows how the cash account will be broken down. With account 502, MOL 7 and branch 3, mode 1
// gives "502/вид валута", mode 2 "502/7/вид валута" and any other mode "502/7/вид валута/3".
void CurrencyCashOrderForm::ShowCashAccountLabel() {
    std::string text = GSmetka_Dt + "/";
    if (ValKasaOpt == 1)
        text += "вид валута";
    else if (ValKasaOpt == 2)
        text += MOLE.Text() + "/вид валута";
    else
        text += MOLE.Text() + "/вид валута/" + BranchText();
    CashLabel().SetCaption(text);
}

// Checks what must be filled before stage t, reports the first gap only and moves the focus there.
// True means that nothing required so far is missing. Stage 30, the person's code, needs just the
// cashier and the two dates; stage 150 needs everything.
bool CurrencyCashOrderForm::ControlFields(int t) {
    // In mode 1 the field is disabled and stays empty, so asking for it would block the window for
    // good.
    if (t > 9 && MOLE.Enabled() && core::Trim(MOLE.Text()).empty()) {
        WarnAt("Не е въведен МОЛ", MOLE);
        return false;
    }
    if (t > 11 && BlankDate(SchDataE)) {
        WarnAt("Липсва счетоводна дата!", SchDataE);
        return false;
    }
    if (t > 24 && BlankDate(DateDoc)) {
        WarnAt("Липсва дата на документа!", DateDoc);
        return false;
    }
    // The order of the entries is the order of the fields on the window, because the first failing
    // one decides the message and the focus. NaprE has tag 67 and is required only above 67, so it
    // can be entered while empty, but TextE at 80 cannot be entered without it.
    const struct {
        bool fails;
        const char* text;
        ui::Control& focus;
    } checks[] = {
        {t >= 40 && core::Trim(NIzpE.Text()).empty(), "Липсва код на лицето", NIzpE},
        {t >= 50 && core::Trim(IzpE.Text()).empty(), "Липсва име на лицето", IzpE},
        {t >= 60 && core::Trim(EGNE.Text()).empty(), "Липсва ЕГН на лицето", EGNE},
        {t > 62 && core::Trim(AddrE.Text()).empty(), "Липсва адрес на лицето", AddrE},
        {t > 66 && core::Trim(PasspE.Text()).empty(), "Липсват паспортни данни за лицето", PasspE},
        {payment_ && t > 67 && core::Trim(NaprE.Text()).empty(), "Липсва направление на разхода",
         NaprE},
    };
    for (const auto& c : checks)
        if (c.fails) {
            WarnAt(c.text, c.focus);
            return false;
        }
    return true;
}

// A blank date may be left here, since ControlFields asks for it at the next stage. A date that
// the period check refuses is erased, so it cannot remain in the field and pass later as filled.
void CurrencyCashOrderForm::SchDataEExit() {
    if (BlankDate(SchDataE))
        return;
    int period = 0;
    if (!common::CheckAccountingPeriod(core::Trim(SchDataE.Text()), period, false)) {
        SchDataE.SetText("");
        SetActiveControl(&SchDataE);
        return;
    }
    ShowCashAccountLabel();
}

// The MOL code is part of the counter's name, so each code has its own series: code 7 uses
// "VALPKO7" for receipts and "VALRKO7" for payments. In mode 1 the field is empty and the bare
// prefix serves as the counter.
std::string CurrencyCashOrderForm::Counter() const {
    return (payment_ ? "VALRKO" : "VALPKO") + core::Trim(MOLE.Text());
}

std::string CurrencyCashOrderForm::TakenNumberText() const {
    return payment_ ? "Съществуващ номер разходен касов ордер за валута!"
                    : "Съществуващ номер приходен касов ордер за валута!";
}

// The return value tells whether the lookup worked, and taken holds its answer. On false, taken is
// unchanged and the warning has already been shown, so callers have to test both.
bool CurrencyCashOrderForm::NumberTaken(int year, bool& taken) {
    const auto used = LevaOrderNumberUsed(Register(), year, core::Trim(Num_Doc.Text()));
    if (!used) {
        Warn("Грешка при четене от сървъра!");
        return false;
    }
    taken = *used;
    return true;
}

// Numbers are looked up within the year of the document date, so the check waits until that date
// is known. An empty number is fine here, because OkBtnClick draws one. If the lookup fails, the
// typed number stays and is checked again at the save.
void CurrencyCashOrderForm::DateDocExit() {
    if (BlankDate(DateDoc))
        return;
    const auto year = YearOfDate(DateDoc);
    if (!year) {
        Warn("Некоректно въведена дата");
        DateDoc.SetText("");
        SetActiveControl(&DateDoc);
        return;
    }
    if (core::Trim(Num_Doc.Text()).empty())
        return;
    bool taken = false;
    if (NumberTaken(*year, taken) && taken) {
        Warn(TakenNumberText());
        Num_Doc.SetText("");
        SetActiveControl(&Num_Doc);
    }
}

// A plus sign fills in today's date and moves on as if Enter had been pressed.
void CurrencyCashOrderForm::DateKeyPress(ui::Component& sender, char32_t& key) {
    if (key != U'+')
        return;
    if (auto* e = dynamic_cast<ui::Edit*>(&sender))
        e->SetText(core::FormatDateTime("dd.mm.yyyy", core::DateOf(core::Now())));
    // EnterAsTab is given a carriage return in place of the plus. The key is then set to zero, so
    // that neither character reaches the date field.
    key = U'\r';
    common::EnterAsTab(sender, key);
    key = 0;
}

void CurrencyCashOrderForm::NIzpEDblClick() {
    std::string res;
    common::ShowMolHelp(NIzpE, "", res);
    if (res.empty())
        return;
    NIzpE.SetText(res);
    // Called directly so that the picked person's data appears at once, without waiting for the
    // field to be left.
    NIzpEExit();
}

// Fills the person's data from the catalogue and overwrites what was typed. An empty code or "0"
// is left alone; since "0" also satisfies the check for a missing code, it lets the user type in a
// person by hand. An unknown code clears all five fields, so no data of an earlier person stays
// behind.
void CurrencyCashOrderForm::NIzpEExit() {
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
    // The focus goes to the first field the catalogue left empty. When all four are filled it
    // skips them and goes to NaprE in a payment or TextE in a receipt.
    for (ui::Edit* e : {&IzpE, &AddrE, &EGNE, &PasspE})
        if (core::Trim(e->Text()).empty()) {
            SetActiveControl(e);
            return;
        }
    SetActiveControl(payment_ ? static_cast<ui::Control*>(&NaprE) : &TextE);
}

// Closing the list without a choice changes nothing.
void CurrencyCashOrderForm::MOLEDblClick() {
    std::string res;
    common::ShowMolHelp(MOLE, "", res);
    if (res.empty())
        return;
    MOLE.SetText(res);
    if (auto row = OneRow("SELECT Text_Text FROM DBKart.Mol WHERE Id = :id", {{"id", res}}))
        MOLL.SetCaption(row->FieldByName("Text_Text").AsString());
}

// An empty code is accepted here because ControlFields asks for it at a later stage. An unknown
// code clears the name and returns the focus to the field.
void CurrencyCashOrderForm::MOLEExit() {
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
    Kasier = code;
    Kasier_Id = MOLL.Caption();
    if (!payment_)
        SetActiveControl(&SchDataE);
}

// Adds up all the rows again instead of adjusting the previous total, so deletions need no special
// handling. The caption is more than a display: Entry copies it into the document as its total.
void CurrencyCashOrderForm::RedsAfterPost() {
    if (!reds_ || reds_->IsEmpty()) {
        LSuma.SetCaption("0.00");
        return;
    }
    LSuma.SetCaption(core::FormatFloat(SessionAmountMask(), reds_->Sum("Sum")));
}

// Expects reds_ to be open. Post comes after all the fields are set, because it triggers
// RedsAfterPost and the total must see the finished row. A column written here has to be read back
// in Entry, or it will not reach the saved document.
void CurrencyCashOrderForm::AppendRow(const CurrencyOrderLine& line) {
    auto& r = *reds_;
    r.Append();
    r.FieldByName("Sum").SetAsFloat(line.Sum);
    r.FieldByName("Kol").SetAsFloat(line.Kol);
    r.FieldByName("ValName").SetAsString(line.ValName);
    if (payment_) {
        r.FieldByName("WidVal").SetAsString(line.Currency);
        r.FieldByName("Kurs").SetAsFloat(line.Kurs);
        // Text that is not a whole number leaves the field null, and Entry turns null back into an
        // empty string, so "no document kind" does not become 0.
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

// Deleting needs a row, a current position and a "Yes" from the user. The total is refreshed by
// the table's AfterDelete handler.
void CurrencyCashOrderForm::BtnDelClick() {
    if (!reds_ || reds_->IsEmpty()) {
        Warn("Няма данни за изтриване!");
        return;
    }
    if (reds_->Eof() && reds_->Bof())
        return;
    if (ui::ShowMessageDialog("Сигурни ли сте, че желаете изтриване?", ui::mtConfirmation,
                              kCurrencyOrderCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes)
        reds_->Delete();
}

// Collects the window's state into a plain value, so building the records no longer depends on the
// controls. It needs an open reds_, which OkBtnClick has checked. Although the method is const, it
// moves the cursor of the shared table to its end.
CurrencyOrderEntry CurrencyCashOrderForm::Entry() const {
    CurrencyOrderEntry o;
    o.Payment = payment_;
    o.SchData = core::Trim(SchDataE.Text());
    o.NumDoc = core::Trim(Num_Doc.Text());
    o.DateDoc = core::Trim(DateDoc.Text());
    o.NIzp = core::Trim(NIzpE.Text());
    o.Izp = IzpE.Text();
    o.Addr = AddrE.Text();
    o.Passp = PasspE.Text();
    o.EGN = EGNE.Text();
    o.Text = TextE.Text();
    o.LSuma = LSuma.Caption();
    o.Kasier = Kasier;
    o.KasierId = Kasier_Id;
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
            // Converting a null directly would record a document kind of 0 where none was given.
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

// The number is settled last, so none is drawn for an order that fails the earlier checks.
void CurrencyCashOrderForm::OkBtnClick() {
    // A payment order without rows is refused like a receipt: it would post nothing.
    if (!reds_ || reds_->IsEmpty()) {
        Warn("Няма въведени редове!");
        return;
    }
    if (!ControlFields(150))
        return;
    // ControlFields has only established that the date is not blank; it may still not yield a
    // year, and the number lookup needs one.
    const auto year = YearOfDate(DateDoc);
    if (!year) {
        WarnAt("Липсва дата на документа!", DateDoc);
        return;
    }
    // A typed number has to be looked up here even though DateDocExit does the same: the number
    // may have been changed after the date field was left, or that lookup may have failed.
    if (!core::Trim(Num_Doc.Text()).empty()) {
        bool taken = false;
        if (!NumberTaken(*year, taken))
            return;
        if (taken) {
            WarnAt(TakenNumberText(), Num_Doc);
            return;
        }
    } else {
        const auto number = DrawLevaOrderNumber(Counter(), false, Register(), *year);
        if (!number)
            return;
        // The drawn number stays in the field. If the save is refused, the next attempt treats it
        // as a typed number and looks it up instead of drawing another.
        Num_Doc.SetText(*number);
    }
    Zapis();
}

// Returns true once the document is saved and the window closed. Each false leaves the window open
// with its fields and rows, so the user can correct the order and try again.
bool CurrencyCashOrderForm::Zapis() {
    if (core::Trim(Kasier).empty()) {
        Warn("Не е зададено или е празно името на касиера!");
        return false;
    }
    // Mode 1 leaves Kasier_Id empty by design, so the check applies to the other modes only.
    if (ValKasaOpt != 1 && core::Trim(Kasier_Id).empty()) {
        Warn("Не е зададен номер на касиера!\r\nНеобходим е за осчетоводяването!");
        return false;
    }
    const CurrencyOrderEntry o = Entry();
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return false;
    AppendCurrencyOrderRecords(o, *records);
    // The size returned here is passed on with the stream, so the records must be complete before
    // this step.
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    const common::ClientSession* s = common::InstalledSession();
    if (!documents::SaveDocumentViaServer(*stream, s != nullptr ? s->CurrentUserNo : 0, Tag(), size,
                                          sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false,
                                          0, core::DateTime()))
        return false;
    // The date comes from the copied entry, not from the control. One that cannot be parsed
    // becomes the default DateTime instead of stopping the steps after a save that has already
    // succeeded.
    const auto date = ledger::ParseDocumentDate(o.SchData).value_or(core::DateTime());
    // Tag and menu2 are copied before Close because OnClose frees the window. From there on only
    // locals may be used.
    const int ned = Tag();
    const int menu = menu2;
    Close();
    documents::AfterDocumentSaved(true, "", "", date, ned, sar1, sar2, "");
    // The message is posted, not handled on the spot, so the main window acts on it only after
    // this click handler has finished. Without a main window the step is skipped.
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, kReopenCurrencyOrder, menu, ned);
    return true;
}

void CurrencyCashOrderForm::QuitBtnClick() {
    Close();
}

// Passes on only the document kind; nothing typed in this window goes into the storno.
void CurrencyCashOrderForm::btnStornoClick() {
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

// Key preview is on, so the form gets each key before the focused control, and this one handler
// covers all the fields.
void CurrencyCashOrderForm::FormKeyPress(ui::Component& sender, char32_t& key) {
    common::EnterAsTab(sender, key);
}

} // namespace cash
