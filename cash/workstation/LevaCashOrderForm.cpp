// The cash order windows in leva: settings, cash account, staged checks, field handlers, rows by
// direction, totals, keys, numbering and the save.
#include "cash/workstation/LevaCashOrderForm.h"

#include "cash/CashOrderRowViews.h"
#include "cash/workstation/CashOrderRowDialogs.h"
#include "cash/workstation/InvoicePaymentDialogs.h"
#include "cash/workstation/OrderFieldReads.h"
#include "cash/workstation/SessionMasks.h"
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
#include "documents/ExtractedDocuments.h"
#include "documents/PostingVariants.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/StornoDocument.h"
#include "ledger/DocumentDates.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/AccountAsks.h"

namespace cash {

namespace {

constexpr const char* kOrderCaption = "PELVA '98";
// Posted to the main form once an order is saved, with the cash menu number and the window's tag
// as its two parameters.
constexpr int kReopenMessage = 2015;
constexpr int kCashMenu = 707;

// Every setting read through here sits under 1/707. The payment window also reads group 7073 for
// its cash account, cashier and mode, although its own tag is 7077, so a change in that group
// reaches both windows.
std::string Setting(int nomer, int kind) {
    return common::GetNastr(1, 707, nomer, kind);
}

// The accounts of a comma list, trimmed.
bool InList(const std::string& list, const std::string& account) {
    // Compares whole entries after trimming, not substrings: in "501, 502" the account "502" is
    // found and "50" is not.
    for (const auto& a : core::Split(list, ','))
        if (core::Trim(a) == account)
            return true;
    return false;
}

} // namespace

// payment_ must be set before the body runs, because BuildControls picks captions and colours by
// it.
LevaCashOrderForm::LevaCashOrderForm(ui::Component* owner, bool payment)
    : ui::Form(owner, payment ? "RKO1Form" : "PKO1Form"), payment_(payment) {
    // The tag is more than a label: Zapis sends it to the server as the document kind, and the
    // storno and extract buttons pass it on too.
    SetTag(payment ? 7077 : 7073);
    SetCaption(payment ? "РКО лева" : "ПКО лева");
    BuildControls();
    BindEvents();
}

LevaCashOrderForm::~LevaCashOrderForm() = default;

void LevaCashOrderForm::BuildControls() {
    SetBounds(10, 10, 720, 560);
    // The form has to see keys before the focused control does. Without this, FormKeyPress could
    // not turn Enter into Tab and FormKeyDown would miss F5 and F12 while a field has the focus.
    SetKeyPreview(true);
    // Red marks a payment and blue a receipt, both in the top strip and in the cash account label.
    const ui::Color colour = payment_ ? ui::clRed : ui::clBlue;
    TopPanel.SetBounds(0, 0, 720, 8);
    TopPanel.SetColor(colour);
    auto label = [](ui::Label& l, const char* text, int x, int y, int w) {
        l.SetCaption(text);
        l.SetBounds(x, y, w, 18);
    };
    auto date = [](ui::MaskEdit& e, int x, int y) {
        e.SetBounds(x, y, 90, 22);
        e.SetEditMask("!99/99/9999;0;_");
        e.SetMaxLength(10);
    };
    label(Label1, "Счетоводна дата:", 8, 16, 130);
    date(SchDataE, 140, 14);
    SchDataSB.SetBounds(232, 14, 22, 22);
    label(Label2, payment_ ? "Номер:" : "Документ №:", 264, 16, 90);
    Num_Doc.SetBounds(356, 14, 110, 22);
    Num_Doc.SetMaxLength(20);
    label(Label3, "Дата:", 476, 16, 50);
    date(DateDoc, 528, 14);
    SpeedButton1.SetBounds(620, 14, 22, 22);
    label(Label4, "МОЛ:", 8, 46, 130);
    MOLE.SetBounds(140, 44, 90, 22);
    MOLL.SetBounds(236, 46, 300, 18);
    label(Label5, "Лице", 8, 76, 130);
    NIzpE.SetBounds(140, 74, 90, 22);
    IzpE.SetBounds(236, 74, 400, 22);
    IzpE.SetMaxLength(50);
    label(Label6, "Адрес", 8, 106, 130);
    AddrE.SetBounds(140, 104, 496, 22);
    AddrE.SetMaxLength(40);
    label(Label7, "Паспортни данни", 8, 136, 130);
    PasspE.SetBounds(140, 134, 300, 22);
    PasspE.SetMaxLength(30);
    label(Label8, "ЕГН", 448, 136, 40);
    EGNE.SetBounds(490, 134, 146, 22);
    EGNE.SetMaxLength(15);
    label(Label9, "Пояснителен текст:", 8, 166, 130);
    TextE.SetBounds(140, 164, 496, 22);
    TextE.SetMaxLength(50);
    label(Label10, "Сума:", 8, 196, 130);
    EOSum.SetBounds(140, 194, 120, 22);
    label(Label11, payment_ ? "Направление на разхода:" : "Направление на прихода:", 8, 226, 170);
    NaprE.SetBounds(180, 224, 60, 22);
    NaprL.SetBounds(246, 226, 400, 18);
    CashBtn.SetCaption(payment_ ? "Направление К-т:" : "Направление Д-т:");
    CashBtn.SetFlat(true);
    CashBtn.SetBounds(8, 254, 130, 22);
    LNaprCash.SetBounds(140, 256, 400, 18);
    ui::Font f = LNaprCash.GetFont();
    f.FontColor = colour;
    f.Bold = true;
    LNaprCash.SetFont(f);
    DBGrid2.SetBounds(8, 284, 700, 180);
    DBGrid2.SetReadOnly(true);
    BtnAdd.SetCaption("Добави");
    BtnDel.SetCaption("Изтриване");
    OkBtn.SetCaption("Запис");
    QuitBtn.SetCaption("Изход");
    btnStorno.SetCaption("Сторно!");
    btnStorno.SetHint("Сторниране на документ");
    IzvlBtn.SetCaption("Извличане");
    // Buttons are 100 wide with a gap of 6, so they start at 8, 114, 220 and so on. The sixth
    // starts at 538 and ends at 638, inside the width of 720.
    int x = 8;
    for (ui::Button* b : {&BtnAdd, &BtnDel, &OkBtn, &QuitBtn, &btnStorno, &IzvlBtn}) {
        b->SetBounds(x, 500, 100, 28);
        x += 106;
    }
    label(Label12, "Обща сума:", 8, 472, 90);
    LSuma.SetBounds(100, 472, 150, 18);
    // The hidden label is storage: AppendInvoiceRow or LoadStoredOrder puts a text in its caption
    // and Entry reads it back for the save.
    LPolu.SetVisible(false);
    // Saving starts out disabled. RedsAfterPost enables it once there are rows and their total
    // matches the typed one.
    OkBtn.SetEnabled(false);
    // The cashier comes first, then the header in its stages, the rows and the buttons.
    int order = 0;
    // Enter is handled as Tab, so this list is also the path the user walks with Enter. It numbers
    // the controls from 0 in the order written.
    for (ui::Control* c : std::initializer_list<ui::Control*>{
             &MOLE, &SchDataE, &Num_Doc, &DateDoc, &NIzpE, &IzpE, &AddrE, &PasspE, &EGNE, &TextE,
             &EOSum, &NaprE, &BtnAdd, &BtnDel, &OkBtn, &QuitBtn, &btnStorno, &IzvlBtn})
        c->SetTabOrder(order++);
    // The stages of the entry checks.
    SchDataE.SetTag(10);
    // A tag is the stage passed to ControlFields when the control gets the focus. Each check there
    // starts above the tag of the field it tests, so entering a field never demands that same
    // field. IzpE has 40 and the name is demanded from 50: entering it needs the person's code,
    // but not yet the name.
    Num_Doc.SetTag(12);
    DateDoc.SetTag(14);
    MOLE.SetTag(5);
    NIzpE.SetTag(30);
    IzpE.SetTag(40);
    AddrE.SetTag(50);
    PasspE.SetTag(60);
    EGNE.SetTag(63);
    TextE.SetTag(80);
    // The total is demanded from stage 91, so 90 lets the user into this field while it is empty,
    // and NaprE with 91 is the first stop that insists on it.
    EOSum.SetTag(90);
    NaprE.SetTag(91);
    BtnAdd.SetTag(95);
    BtnDel.SetTag(95);
    // Must stay above 100. Up to there a receipt without a person code skips the person checks,
    // and saving has to apply them all.
    OkBtn.SetTag(150);
}

// Connects fields to the staged checks, to their exit lookups and to the pick lists. The handlers
// capture this or a pointer to a member control, so they are valid as long as the form is.
void LevaCashOrderForm::BindEvents() {
    // The result of ControlFields is not needed here, since a failed check has already moved the
    // focus back to the missing field. MOLE is left out as the start of the chain, and BtnAdd has
    // its own check in BtnAddEnter.
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SchDataE, &Num_Doc, &DateDoc, &NIzpE,
                                                              &IzpE, &AddrE, &PasspE, &EGNE, &TextE,
                                                              &EOSum, &NaprE, &BtnDel, &OkBtn})
        c->OnEnter = [this, c](ui::Component&) { ControlFields(c->Tag()); };
    SchDataE.OnExit = [this](ui::Component&) { SchDataEExit(); };
    DateDoc.OnExit = [this](ui::Component&) { DateDocExit(); };
    SchDataE.OnKeyPress = ui::Bind(this, &LevaCashOrderForm::DateKeyPress);
    DateDoc.OnKeyPress = ui::Bind(this, &LevaCashOrderForm::DateKeyPress);
    // The cash account is worked out only when PickDate reports a chosen date.
    SchDataSB.OnClick = [this](ui::Component&) {
        if (common::PickDate(SchDataE))
            ViewKasaNapr();
    };
    SpeedButton1.OnClick = [this](ui::Component&) {
        if (common::PickDate(DateDoc))
            ViewKasaNapr();
    };
    Num_Doc.OnExit = [this](ui::Component&) { Num_DocExit(); };
    Num_Doc.OnKeyPress = ui::Bind(this, &LevaCashOrderForm::Num_DocKeyPress);
    // Gives the code fields a keyboard way to the pick list that a double click opens.
    auto f10 = [](ui::Component& sender, int& key, ui::ShiftState shift) {
        common::F10AsDblClick(sender, key, shift);
    };
    NIzpE.OnDblClick = [this](ui::Component&) { NIzpEDblClick(); };
    NIzpE.OnExit = [this](ui::Component&) { NIzpEExit(); };
    NIzpE.OnKeyUp = f10;
    MOLE.OnDblClick = [this](ui::Component&) { MOLEDblClick(); };
    MOLE.OnExit = [this](ui::Component&) { MOLEExit(); };
    MOLE.OnKeyUp = f10;
    NaprE.OnDblClick = [this](ui::Component&) { NaprEDblClick(); };
    NaprE.OnExit = [this](ui::Component&) { NaprEExit(); };
    NaprE.OnKeyUp = f10;
    EOSum.OnExit = [this](ui::Component&) { EOSumExit(); };
    BtnAdd.OnEnter = [this](ui::Component&) { BtnAddEnter(); };
    BtnAdd.OnClick = [this](ui::Component&) { BtnAddClick(); };
    BtnDel.OnClick = [this](ui::Component&) { BtnDelClick(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    QuitBtn.OnClick = [this](ui::Component&) { QuitBtnClick(); };
    btnStorno.OnClick = [this](ui::Component&) { btnStornoClick(); };
    IzvlBtn.OnClick = [this](ui::Component&) { IzvlBtnClick(); };
    CashBtn.OnClick = [this](ui::Component&) { CashBtnClick(); };
    OnKeyPress = ui::Bind(this, &LevaCashOrderForm::FormKeyPress);
    OnKeyDown = [this](ui::Component& sender, int& key, ui::ShiftState shift) {
        FormKeyDown(sender, key, shift);
    };
    // The form is freed after closing, so code that runs after Close must work from local copies,
    // as Zapis does.
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
}

void LevaCashOrderForm::Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kOrderCaption, {ui::mbOK});
}

// The message is shown first and the focus set afterwards, so the user lands on the named field
// once the message is dismissed.
void LevaCashOrderForm::WarnAt(const std::string& text, ui::Control& focus) {
    Warn(text);
    SetActiveControl(&focus);
}

// Prepares the window: cash mode, account, posting scheme, cashier and the empty row table bound
// to the grid. It returns false after a message when the account, the mode or the table is not
// available, and the window has no usable rows then.
bool LevaCashOrderForm::LoadKasaSettings() {
    // Values from an earlier load are dropped first, so an early return leaves mode -1 and no
    // account instead of a half-old setup.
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
    // The mode is kept as text at first, because an empty setting is an error while "0" is a valid
    // mode. The same text is the row id in the query below.
    const std::string option = core::Trim(Setting(7073, 1));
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
        // With MnogoSmetki on, setting 7073/0 is a comma list of accounts, and KasaSm holds that
        // whole list until ViewKasaNapr narrows it to one.
        MnogoSmetki = common::ReadBoolSetting(1, 707, 7073, 10);
        SaveSmetka = common::ReadBoolSetting(1, 707, 7073, 11);
        KasaSm = core::Trim(Setting(7073, 0));
        if (KasaSm.empty()) {
            Warn(noAccount);
            return false;
        }
    }
    // Text that is not a number is taken as mode 0, the mode with a fixed cashier.
    Kasa_Opt = core::TryStrToInt(option).value_or(0);
    // A missing row is not an error. KasaVari then stays empty and KasaAccountPath builds the
    // plain path instead of resolving a scheme.
    if (auto row = OneRow(std::string("SELECT Text_Text, Vari, MSmetka FROM DBKart.") +
                              (payment_ ? "RKON501" : "PKON501") + " WHERE Id = :id",
                          {{"id", option}})) {
        KasaTxt = row->FieldByName("Text_Text").AsString();
        KasaVari = core::Trim(row->FieldByName("Vari").AsString());
        KasaMSmetka = core::Trim(row->FieldByName("MSmetka").AsString());
    }
    // In modes 0 and 4 the cashier comes from setting 7073/2 and MOLE is disabled, which also
    // switches off the cashier check in ControlFields. In other modes the user types the cashier,
    // so both cashier fields start empty.
    if (Kasa_Opt != 0 && Kasa_Opt != 4) {
        Kasier.clear();
        kasier_id.clear();
        MOLE.SetEnabled(true);
        MOLE.SetText("");
        MOLL.SetCaption("");
    } else {
        kasier_id = Setting(7073, 2);
        Kasier.clear();
        MOLE.SetEnabled(false);
        MOLL.SetCaption(kasier_id);
    }
    if (payment_)
        MOLE.SetText("");
    // The table carries the columns that AppendRow and Entry use by name, so without it the window
    // cannot work and the load fails.
    if (!common::BorrowServerTable(reds_, payment_ ? "ARKOReds" : "APKOReds", true, 0) || !reds_) {
        Warn("Грешка при четене от сървъра!");
        return false;
    }
    reds_->Open();
    // Posting and deleting both lead to RedsAfterPost, so code that changes rows through the table
    // gets the total and the state of the save button brought up to date by itself.
    reds_->AfterPost = [this](data::DataSet&) { RedsAfterPost(); };
    reds_->AfterDelete = [this](data::DataSet&) { RedsAfterPost(); };
    DBGrid2.SetDataSet(reds_.get());
    const std::string mask = SessionAmountMask();
    // Each grid shows only the account opposite to cash: debit for a payment, credit for a
    // receipt. The cash side is shown once for the whole order, in LNaprCash.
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

// Builds the cash account path from KasaSm and the levels. It overwrites the account and all five
// levels of the shared posting context, so a caller that needs the context for another account
// must resolve that one first, as AddKomandRow does.
std::string LevaCashOrderForm::KasaAccountPath() {
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.Acc = KasaSm;
    // Mode 4 uses the five levels that ViewKasaNapr stored in AN. The other modes use the code in
    // MOLE as the first level.
    if (Kasa_Opt == 4) {
        ctx.An1 = AN[0];
        ctx.An2 = AN[1];
        ctx.An3 = AN[2];
        ctx.An4 = AN[3];
        ctx.An5 = AN[4];
    } else {
        ctx.An1 = core::Trim(MOLE.Text());
        // The context is shared, so levels left by an earlier posting must be emptied or they
        // would end up in this path.
        ctx.An2.clear();
        ctx.An3.clear();
        ctx.An4.clear();
        ctx.An5.clear();
    }
    // Without a scheme the empty levels keep their slashes: account 501 with cashier 7 gives
    // "501/7////".
    if (KasaVari.empty())
        return ctx.Acc + "/" + ctx.An1 + "/" + ctx.An2 + "/" + ctx.An3 + "/" + ctx.An4 + "/" +
               ctx.An5;
    std::string res;
    common::ResolvePostingScheme(KasaVari, res);
    return res;
}

// Settles the cash account and shows it. A filled caption means it is already settled, so the many
// handlers that call this do not ask the user again. CashBtnClick empties the caption to start
// over.
void LevaCashOrderForm::ViewKasaNapr() {
    if (!LNaprCash.Caption().empty())
        return;
    if (MnogoSmetki) {
        const std::string list = core::Trim(Setting(7073, 0));
        // With SaveSmetka off the remembered path counts as empty, which leads straight to the
        // question below. CashBtnClick relies on this.
        std::string remembered = SaveSmetka ? common::ReadRegSetting(RegistryName()) : "";
        // A remembered path steers the postings only while its account is still offered.
        const auto parts = core::Split(remembered, '/');
        if (!remembered.empty() && !parts.empty() && InList(list, core::Trim(parts[0]))) {
            KasaSm = core::Trim(parts[0]);
            // Part 0 is the account, so level i comes from part i + 1, and absent parts become
            // empty: "501/7/3" gives the levels 7 and 3 and three empty ones.
            for (std::size_t i = 0; i < 5; ++i)
                AN[i] = i + 1 < parts.size() ? parts[i + 1] : "";
        } else {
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
            // The string goes in as the list of accounts on offer, and its value after the call
            // becomes the cash account.
            KasaSm = core::Trim(accounts);
            AN = an;
        }
    }
    // The caption is the display and also the mark that the choice is made, so it is set only
    // after KasaSm and AN are final.
    LNaprCash.SetCaption(KasaAccountPath());
    if (SaveSmetka)
        common::WriteRegSetting(RegistryName(), LNaprCash.Caption());
}

// What is still to be covered by rows, offered as the sum of the next row. With 100 typed and rows
// of 60 it gives 40. Blank or unreadable text counts as 0, and the result is negative when the
// rows exceed the typed total.
double LevaCashOrderForm::RemainingSum() const {
    const double typed = core::ParseAmountDef(EOSum.Text(), 0);
    const double rows = core::ParseAmountDef(LSuma.Caption(), 0);
    return typed - rows;
}

// Runs every check whose threshold does not exceed t, in the order of the fields. The first
// failure shows its message, moves the focus to the field and returns false, so later checks may
// assume the earlier ones passed.
bool LevaCashOrderForm::ControlFields(int t) {
    if (t == 10)
        ViewKasaNapr();
    // MOLE is disabled in the modes with a fixed cashier, and an empty field is no error there.
    if (t >= 10 && MOLE.Enabled() && core::Trim(MOLE.Text()).empty()) {
        WarnAt("Не е въведен МОЛ", MOLE);
        return false;
    }
    if (t >= 12 && BlankDate(SchDataE)) {
        WarnAt("Липсва счетоводна дата!", SchDataE);
        return false;
    }
    if (t >= 25 && BlankDate(DateDoc)) {
        WarnAt("Липсва дата на документа!", DateDoc);
        return false;
    }
    // A receipt with no person code may go through the stages up to 100 without personal data.
    // BtnDel at 95 passes, while OkBtn at 150 stops at the missing code. Once a code is typed, the
    // name, address, passport and EGN are demanded stage by stage, as for a payment.
    const bool personExempt = !payment_ && core::Trim(NIzpE.Text()).empty() && t <= 100;
    if (!personExempt) {
        if (t >= 40 && core::Trim(NIzpE.Text()).empty()) {
            WarnAt("Липсва код на лицето", NIzpE);
            return false;
        }
        if (t >= 50 && core::Trim(IzpE.Text()).empty()) {
            WarnAt("Липсва име на лицето", IzpE);
            return false;
        }
        if (t >= 60 && core::Trim(AddrE.Text()).empty()) {
            WarnAt("Липсва адрес на лицето", AddrE);
            return false;
        }
        if (t >= 63 && core::Trim(PasspE.Text()).empty()) {
            WarnAt("Липсват паспортни данни за лицето", PasspE);
            return false;
        }
        if (t >= 67 && core::Trim(EGNE.Text()).empty()) {
            WarnAt("Липсва ЕГН на лицето", EGNE);
            return false;
        }
    }
    if (t >= 91 && core::Trim(EOSum.Text()).empty()) {
        WarnAt("Не е въведена обща сума по ордера!", EOSum);
        return false;
    }
    // Past the header stages the cash account is settled as well, after the checks, so that it is
    // known before rows are added.
    if (t > 20)
        ViewKasaNapr();
    return true;
}

// A blank date is let through, because ControlFields asks for it when a later field is entered. A
// date refused by the period check is cleared and the focus returns here.
void LevaCashOrderForm::SchDataEExit() {
    const std::string text = core::Trim(SchDataE.Text());
    if (BlankDate(SchDataE))
        return;
    int period = 0;
    if (!common::CheckAccountingPeriod(text, period, false)) {
        SchDataE.SetText("");
        SetActiveControl(&SchDataE);
    }
}

// Blank is accepted here too, and ControlFields demands the date from stage 25. Text that cannot
// be parsed as a date is cleared.
void LevaCashOrderForm::DateDocExit() {
    if (BlankDate(DateDoc) || ledger::ParseDocumentDate(core::Trim(DateDoc.Text())))
        return;
    Warn("Некоректно въведена дата");
    DateDoc.SetText("");
    SetActiveControl(&DateDoc);
}

// The plus key fills in today's date and moves on to the next field. Other keys pass unchanged.
void LevaCashOrderForm::DateKeyPress(ui::Component& sender, char32_t& key) {
    if (key != U'+')
        return;
    if (auto* e = dynamic_cast<ui::Edit*>(&sender))
        e->SetText(core::FormatDateTime("dd.mm.yyyy", core::DateOf(core::Now())));
    // EnterAsTab reacts to Enter, so the plus is replaced by it first. The key is then zeroed so
    // that no character reaches the field.
    key = U'\r';
    common::EnterAsTab(sender, key);
    key = 0;
}

// True only when the server confirmed that the number is unused in this series and year. A failed
// read also gives false, so a number that could not be checked is never accepted as free. Only a
// taken number moves the focus to Num_Doc.
bool LevaCashOrderForm::NumberFree(const std::string& masiv, int year) {
    const auto used = LevaOrderNumberUsed(masiv, year, core::Trim(Num_Doc.Text()));
    if (!used) {
        Warn("Грешка при четене от сървъра!");
        return false;
    }
    if (*used) {
        WarnAt(payment_ ? "Съществуващ номер разходен касов ордер!"
                        : "Съществуващ номер приходен касов ордер!",
               Num_Doc);
        return false;
    }
    return true;
}

// An early warning while the user is still in the header. The result is dropped because OkBtnClick
// checks a typed number again before the save. An empty number is fine, as one is drawn from the
// counter then.
void LevaCashOrderForm::Num_DocExit() {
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

// When setting 7073/16 is on, plus composes a number from branch, cashier, year, month and day.
// Positions in Copy count from 1: branch 2, cashier 14 and 05.03.2024 give "2", "14", "24", "03",
// "05", that is 214240305.
void LevaCashOrderForm::Num_DocKeyPress(ui::Component& sender, char32_t& key) {
    if (key == U'+' && common::ReadBoolSetting(1, 707, 7073, 16)) {
        const std::string d = core::Trim(SchDataE.Text());
        const common::ClientSession* s = common::InstalledSession();
        const std::string branch = s != nullptr ? std::to_string(s->CurrentBranch) : "";
        const std::string cashier = core::Trim(MOLE.Enabled() ? MOLE.Text() : kasier_id);
        Num_Doc.SetText(branch + cashier + core::Copy(d, 9, 2) + core::Copy(d, 4, 2) +
                        core::Copy(d, 1, 2));
        // The caret goes to the end so that the user can add to the composed number. The key is
        // then zeroed to keep the plus itself out of it.
        Num_Doc.SetSelection(core::Length(Num_Doc.Text()), 0);
        key = 0;
        return;
    }
    common::CodeKeyPress(sender, key);
}

// A picked code goes through NIzpEExit, so the personal data loads just as it does for a typed
// code. An empty result leaves the field as it was.
void LevaCashOrderForm::NIzpEDblClick() {
    std::string res;
    common::ShowMolHelp(NIzpE, "", res);
    if (res.empty())
        return;
    NIzpE.SetText(res);
    NIzpEExit();
}

// Fills the personal data from the catalogue. Code "0" is skipped on purpose: AppendInvoiceRow
// sets it for a person whose data came with an invoice, and a lookup would fail and wipe that
// data.
void LevaCashOrderForm::NIzpEExit() {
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
    // The focus goes to the first field the catalogue left blank, or to the explanatory text when
    // all are filled, so complete data is not walked through again.
    for (ui::Edit* e : {&IzpE, &AddrE, &EGNE, &PasspE})
        if (core::Trim(e->Text()).empty()) {
            SetActiveControl(e);
            return;
        }
    SetActiveControl(&TextE);
}

void LevaCashOrderForm::MOLEDblClick() {
    std::string res;
    // With setting 7073/15 on, the list offers only people marked as cashiers, otherwise everyone.
    const char* filter =
        common::ReadBoolSetting(1, 707, 7073, 15) ? (payment_ ? " (Kasier=1) " : "(Kasier=1)") : "";
    common::ShowMolHelp(MOLE, filter, res);
    if (res.empty())
        return;
    MOLE.SetText(res);
    if (auto row = OneRow("SELECT Text_Text FROM DBKart.Mol WHERE Id = :id", {{"id", res}}))
        MOLL.SetCaption(row->FieldByName("Text_Text").AsString());
}

// Keeps the cashier for the save: Kasier takes the code and kasier_id the name shown in MOLL. A
// blank code leaves Kasier blank, which Zapis refuses in the modes where the cashier is typed.
void LevaCashOrderForm::MOLEExit() {
    Kasier = MOLE.Text();
    kasier_id = MOLL.Caption();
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
    kasier_id = MOLL.Caption();
}

void LevaCashOrderForm::NaprEDblClick() {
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

// Loads the posting data of the chosen direction. Na_Vari then decides which row dialog
// BtnAddClick opens, and the accounts go into the rows. A blank code clears all of it, so a former
// direction cannot steer new rows.
void LevaCashOrderForm::NaprEExit() {
    const std::string code = core::Trim(NaprE.Text());
    if (code.empty()) {
        NaprL.SetCaption("");
        Na_MSm.clear();
        Na_Sm.clear();
        Na_Vari.clear();
        NA_MS2.clear();
        return;
    }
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
    // Only the payment query selects MSM2, so a receipt must not read that field.
    NA_MS2 = payment_ ? core::Trim(row->FieldByName("MSM2").AsString()) : "";
    // This scheme adds an advance row, which is built from the person's code and name. Running the
    // checks at stage 150 asks for the personal data now, for a receipt too, instead of at the
    // save.
    if (Na_Vari == "107")
        ControlFields(150);
}

void LevaCashOrderForm::BtnAddEnter() {
    if (core::Trim(NaprE.Text()).empty())
        WarnAt("Не е избрано направление!", NaprE);
}

// Formatting has to come before the comparison, because RedsAfterPost compares the two totals as
// text.
void LevaCashOrderForm::EOSumExit() {
    common::FormatEditAmount(EOSum);
    RedsAfterPost();
}

// Keeps LSuma and the save button in step with the rows. It runs after each post and delete, and
// after the typed total changes.
void LevaCashOrderForm::RedsAfterPost() {
    if (!reds_ || reds_->IsEmpty()) {
        LSuma.SetCaption("");
        OkBtn.SetEnabled(false);
        return;
    }
    LSuma.SetCaption(core::FormatFloat(SessionAmountMask(), reds_->Sum("Sum")));
    // The totals are compared as displayed text, not as numbers, which avoids differences below
    // the shown decimals. It also means both must have the same format: "100" would not match
    // "100.00".
    OkBtn.SetEnabled(LSuma.Caption() == EOSum.Text());
}

// Writes one row. Post fires AfterPost, so the total is refreshed without a further call. The MS2
// column is touched only for payments.
void LevaCashOrderForm::AppendRow(const LevaOrderLine& line) {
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

// Chooses the way of entering rows by the scheme of the direction. Schemes not named here go to
// AddBasisRows.
void LevaCashOrderForm::BtnAddClick() {
    const std::string v = Na_Vari;
    const std::string upper = core::UpperCase(v);
    if (v == "108") {
        if (payment_ && !common::ReadBoolSetting(1, 707, 7077, 2))
            AddInvoiceRowsOld();
        else
            AddInvoiceRows();
        return;
    }
    // The two spellings end in a Latin K and a Cyrillic К, which look alike but are different
    // characters. Both have to be accepted.
    if (v == "107" || upper == "107K" || upper == "107К") {
        AddAdvanceRow();
        return;
    }
    // Scheme 611100 works with a locked department and 61110Z with a typed one. Both apply to
    // payments only, and a receipt with either of them ends up in AddBasisRows.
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

// Common end of both invoice loops: completes the row from the direction, updates the typed total
// if it is derived from the rows, fills in the person if none is given and posts.
void LevaCashOrderForm::AppendInvoiceRow(LevaOrderLine line, bool totalFromRows, double& paid,
                                         const std::string& name, const std::string& egn,
                                         const std::string& addr, const std::string& pass,
                                         const std::string& polu) {
    line.SmM = Na_MSm;
    line.Vari = Na_Vari;
    // The new total is written before the row is posted, so that the comparison in RedsAfterPost
    // already sees it. Rows of 30 and 45 set EOSum to 30 and then to 75.
    if (totalFromRows) {
        paid += line.Sum;
        EOSum.SetText(core::FormatFloat(SessionAmountMask(), paid));
    }
    // Only the first invoice supplies the person. The code "0" makes the field non-empty, so later
    // invoices do not replace the data and NIzpEExit does not look it up.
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

void LevaCashOrderForm::AddInvoiceRows() {
    // Decided once before the loop. The first row fills EOSum, so a test inside the loop would
    // turn the running total off after one invoice.
    const bool totalFromRows = core::ParseAmountDef(EOSum.Text(), 0) == 0;
    double paid = 0;
    const auto date = ledger::ParseDocumentDate(core::Trim(SchDataE.Text()));
    // The dialog opens anew after each row, until it is closed with anything but OK.
    for (;;) {
        LevaOrderLine line;
        std::string name, egn, addr, pass, polu;
        if (!payment_) {
            auto d = ui::MakeForm<TPKO1FaktF>();
            d->SchData = date.value_or(core::DateTime());
            // The receipt dialog is handed the rows entered so far. The table remains owned by
            // this form.
            d->PKORows = reds_.get();
            if (d->ShowModal() != ui::mrOk)
                return;
            const std::string number = core::Trim(d->Edit1.Text());
            line.Text = "по ф-ра №:" + number + " от " + d->RKontrag;
            line.PoDocNum = number;
            // A receipt debits cash and credits the invoice's account. The payment branch below
            // has the two sides swapped.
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

// The same loop as AddInvoiceRows with another dialog, reached only for payments while setting
// 7077/2 is off.
void LevaCashOrderForm::AddInvoiceRowsOld() {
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

// Enters rows one after another until the dialog is left without OK. Each round offers the sum
// still uncovered: with a total of 100 and a first row of 60, the second round starts at 40. This
// works because AppendRow refreshes LSuma in between.
void LevaCashOrderForm::AddBasisRows() {
    const auto date = ledger::ParseDocumentDate(core::Trim(SchDataE.Text()));
    for (;;) {
        // The payment dialog is held through the receipt dialog's type, so one body serves both
        // directions.
        ui::Owned<TPKO1InputF> d = payment_ ? ui::Owned<TPKO1InputF>(ui::MakeForm<TRKO1InputF>())
                                            : ui::MakeForm<TPKO1InputF>();
        d->SDate = date.value_or(core::DateTime());
        d->ASmet = Na_Sm;
        d->MSmet = Na_MSm;
        d->VARI = Na_Vari;
        d->MSM2 = payment_ ? NA_MS2 : "";
        // Scheme 123 hands over the first three levels of the cash account, and scheme 23 only the
        // second and third, leaving the first as the dialog has it.
        if (Na_Vari == "123")
            for (std::size_t i = 0; i < 3; ++i)
                d->ANiva[i] = AN[i];
        else if (Na_Vari == "23")
            for (std::size_t i = 1; i < 3; ++i)
                d->ANiva[i] = AN[i];
        if (!payment_ && core::UpperCase(Na_Vari) == "RED")
            d->Edit2.SetText(NaprL.Caption());
        d->sss = RemainingSum();
        // TTTAn carries the analytics from one dialog to the next and on to the next click of the
        // button. It is taken back only after OK, so a cancelled dialog changes nothing.
        d->TTAn = TTTAn;
        if (d->ShowModal() != ui::mrOk)
            return;
        TTTAn = d->TTAn;
        LevaOrderLine line;
        line.Text = d->RetText;
        line.Sum = d->RetSum;
        line.Kol = d->RetKol;
        line.PoDocWid = core::Trim(d->Edit1.Text());
        line.PoDocNum = core::Trim(d->Edit3.Text());
        // The account from the dialog goes on the side opposite to cash: debit for a payment,
        // credit for a receipt.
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

// Adds a single advance row for the person in NIzpE and suggests the uncovered sum. The sides are
// filled by the same rule as in AddBasisRows.
void LevaCashOrderForm::AddAdvanceRow() {
    ui::Owned<TPKO1MOLF> d =
        payment_ ? ui::Owned<TPKO1MOLF>(ui::MakeForm<TRKO1MOLF>()) : ui::MakeForm<TPKO1MOLF>();
    d->RMOL = core::Trim(NIzpE.Text());
    d->RMOLSm = Na_Sm;
    d->RVari = Na_Vari;
    d->Edit1.SetText((payment_ ? "аванс: " : "аванс - ") + IzpE.Text());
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

void LevaCashOrderForm::AddKomandRow(bool fixedDepartment) {
    auto d = ui::MakeForm<TRKO1Komand>();
    // Only the first 40 characters of the order's text are suggested as the text of the row.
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
    // The accounts are resolved one after another in the same shared context: the debit side, then
    // the intermediate account, then cash. Each step overwrites what the one before it set, so
    // each result must be stored in the line before the next begins.
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.LinePath = Na_MSm;
    ctx.Acc = Na_Sm;
    if (!fixedDepartment)
        ctx.An1 = core::Trim(d->Edit1.Text());
    common::ResolvePostingScheme(Na_Vari, line.SmDt);
    // Only a direction with an intermediate account gets one. Its levels are setting 7073/8 and
    // the branch number, which is empty without a session, and the rest are cleared so that none
    // remain from the debit side.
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
    line.SmKt = KasaAccountPath();
    line.Vari = Na_Vari;
    AppendRow(line);
}

// Deletes the current row after a confirmation. The total follows through AfterDelete.
void LevaCashOrderForm::BtnDelClick() {
    if (!reds_ || reds_->IsEmpty()) {
        Warn("Няма данни за изтриване!");
        return;
    }
    if (reds_->Eof() && reds_->Bof())
        return;
    if (ui::ShowMessageDialog("Сигурни ли сте, че желаете изтриване?", ui::mtConfirmation,
                              kOrderCaption, {ui::mbYes, ui::mbNo}) == ui::mrYes)
        reds_->Delete();
}

// Collects the window into one record for the save. The rows are read by moving the cursor of
// reds_, which ends up past the last row even though the method is const, and reds_ must exist.
// The cashier comes from Kasier and kasier_id, not from the controls.
LevaOrderEntry LevaCashOrderForm::Entry() const {
    LevaOrderEntry o;
    o.Payment = payment_;
    o.SchData = core::Trim(SchDataE.Text());
    o.NumDoc = core::Trim(Num_Doc.Text());
    o.DateDoc = core::Trim(DateDoc.Text());
    o.NIzp = NIzpE.Text();
    o.Izp = IzpE.Text();
    o.Addr = AddrE.Text();
    o.Passp = PasspE.Text();
    o.EGN = EGNE.Text();
    o.Text = TextE.Text();
    o.LSuma = LSuma.Caption();
    o.Kasier = Kasier;
    o.KasierId = kasier_id;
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

// Fills the window from the records of a stored order and reports whether a head was among them.
// Records of other kinds are passed over. LoadKasaSettings must have run, since both reds_ and
// Kasa_Opt are used.
bool LevaCashOrderForm::LoadStoredOrder(data::DataSet& records) {
    namespace co = cash_order_rows;
    const std::int64_t headKind = payment_ ? co::kPaymentHead : co::kReceiptHead;
    bool head = false;
    // Loading replaces the rows. Without this the stored ones would be added to those already in
    // the grid.
    reds_->EmptyDataSet();
    for (records.First(); !records.Eof(); records.Next()) {
        const std::int64_t kind = records.FieldByName("TipRec").AsLargeInt();
        const std::int64_t no = records.FieldByName("No").AsLargeInt();
        const std::string sud = records.FieldByName("SUD").AsString();
        if (kind == headKind) {
            head = true;
            // The fields common to both heads are read in the receipt layout for payments as well.
            // The payment's own fields come from a second reading of the same record below.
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
            kasier_id = h.Kasier_Id();
            LPolu.SetCaption(h.LPolu());
            // The cashier is shown in MOLE only in the modes where it is typed there.
            if (Kasa_Opt != 0 && Kasa_Opt != 4) {
                MOLE.SetText(Kasier);
                MOLL.SetCaption(kasier_id);
            }
            if (payment_) {
                const co::PaymentHeadRow p = co::PaymentHeadRow::FromSud(kind, no, sud);
                NaprL.SetCaption(p.NaprL());
                NaprE.SetText(p.Napr());
                EOSum.SetText(p.EOSumText());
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
            // The quantity belongs to the account opposite to cash, so it is taken from the debit
            // side of a payment and from the credit side of a receipt.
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

// The way to a saved order: rows must exist, all field checks must pass, the number is checked or
// drawn, and Zapis then saves. Any failure before that returns with the window still open.
void LevaCashOrderForm::OkBtnClick() {
    if (!reds_ || reds_->IsEmpty()) {
        WarnAt("Не са въведени данни!", BtnAdd);
        return;
    }
    if (!ControlFields(150))
        return;
    // The number is checked or drawn within the year of the document's date, so an order without a
    // readable date cannot go on.
    const auto year = YearOfDate(DateDoc);
    if (!year) {
        WarnAt("Липсва дата на документа!", DateDoc);
        return;
    }
    const std::string masiv = Masiv();
    bool alt = false;
    if (!core::Trim(Num_Doc.Text()).empty()) {
        if (!NumberFree(masiv, *year))
            return;
    } else {
        // The choice of series matters only for a drawn number. An order with a typed number is
        // saved with alt false.
        alt = AltSeriesChosen();
        const auto number = DrawLevaOrderNumber(Counter(), alt, masiv, *year);
        if (!number)
            return;
        // Entry reads the number from this field, so it must be filled before Zapis is called.
        Num_Doc.SetText(*number);
    }
    // Keeps a second click from saving the same receipt twice. RedsAfterPost can enable the button
    // again after a row or the total changes.
    if (!payment_)
        OkBtn.SetEnabled(false);
    Zapis(alt);
}

// Builds the records, sends them to the server and closes the window after success. On false the
// window stays open with its contents.
bool LevaCashOrderForm::Zapis(bool alt) {
    // Modes 0 and 4 leave Kasier empty by design, so it is demanded only in the others. kasier_id
    // is needed in mode 4 as well, and only mode 0 goes without it.
    if (core::Trim(Kasier).empty() && Kasa_Opt != 0 && Kasa_Opt != 4) {
        Warn("Не е зададено или е празно името на касиера!");
        return false;
    }
    if (Kasa_Opt != 0 && core::Trim(kasier_id).empty()) {
        Warn("Не е зададен номер на касиера!\r\nНеобходим е за осчетоводяването!");
        return false;
    }
    LevaOrderEntry o = Entry();
    o.AltSeries = alt;
    std::unique_ptr<data::MemTable> records;
    std::unique_ptr<data::MemoryStream> stream;
    if (!data::CreateDocumentRecordSet(records, stream))
        return false;
    AppendLevaOrderRecords(o, SessionAmountMask(), SessionQuantityMask(), *records);
    const std::int64_t size = data::SaveClientDataSetToStream(records, *stream, true);
    std::int64_t sar1 = 0, sar2 = 0;
    const common::ClientSession* s = common::InstalledSession();
    if (!documents::SaveDocumentViaServer(*stream, s != nullptr ? s->CurrentUserNo : 0, Tag(), size,
                                          sar1, sar2, 0, core::DateTime(), 0, 0, nullptr, 0, false,
                                          0, core::DateTime()))
        return false;
    // The date and the tag are copied before Close, because the form is freed on closing and the
    // steps after it must not depend on the form.
    const auto date = ledger::ParseDocumentDate(o.SchData).value_or(core::DateTime());
    const int ned = Tag();
    Close();
    documents::AfterDocumentSaved(true, "", "", date, ned, sar1, sar2, "");
    // The message is posted, not sent, so the main form handles it after this method has returned
    // and the closing is under way.
    if (ui::Form* main = ui::App().MainForm())
        ui::App().PostMessage(*main, kReopenMessage, kCashMenu, ned);
    return true;
}

// Only a receipt with rows asks before closing. A payment window closes at once.
void LevaCashOrderForm::QuitBtnClick() {
    if (!payment_ && reds_ && !reds_->IsEmpty() &&
        ui::ShowMessageDialog("Сигурни ли сте, че желаете изход?", ui::mtConfirmation,
                              kOrderCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    Close();
}

// Passes on just the document kind. Nothing of the order on the screen goes with it, and the same
// holds for IzvlBtnClick.
void LevaCashOrderForm::btnStornoClick() {
    documents::StornoDocument(Tag(), false, 0, 0, 0, 0, core::DateTime());
}

void LevaCashOrderForm::IzvlBtnClick() {
    documents::ShowExtractDocument(Tag(), 0, 0, "", "", "");
}

void LevaCashOrderForm::CashBtnClick() {
    // An empty caption lets ViewKasaNapr run again, and KasaSm returns to the full setting,
    // because the earlier choice had narrowed it to one account.
    LNaprCash.SetCaption("");
    KasaSm = core::Trim(Setting(7073, 0));
    // Saving is switched off for the call so that the remembered path is not simply taken again.
    // With several accounts the user is therefore asked. The flag is then restored and the new
    // path is remembered.
    const bool save = SaveSmetka;
    SaveSmetka = false;
    ViewKasaNapr();
    SaveSmetka = save;
    if (SaveSmetka)
        common::WriteRegSetting(RegistryName(), LNaprCash.Caption());
}

void LevaCashOrderForm::FormKeyPress(ui::Component& sender, char32_t& key) {
    common::EnterAsTab(sender, key);
}

// Shortcuts of the payment window only: F5 switches between maximized and normal size, F12 saves.
void LevaCashOrderForm::FormKeyDown(ui::Component&, int& key, ui::ShiftState) {
    if (!payment_)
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
        // The key is used up even when the save button is disabled, so F12 does not reach the
        // focused control.
        key = 0;
    }
}

} // namespace cash
