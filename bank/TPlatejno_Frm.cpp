// The leva payment order window: the firm's data at show, the catalogue pick lists, the
// recipient's accounts, the invoice picker that builds the reason, the amount check and the print.
#include "bank/TPlatejno_Frm.h"

#include <memory>

#include "bank/BankMessages.h"
#include "bank/PaymentOrderFill.h"
#include "common/ClientSession.h"
#include "common/DataSetHelpers.h"
#include "common/HelpList.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "printing/PaymentOrderBoxes.h"
#include "printing/TPrnPlatejno_Frm.h"

namespace bank {

namespace {

// Fills a leva payment order from the firm's data, the catalogues and the recipient's unpaid
// invoices, then hands it to the printer. Picking a recipient sets SPLId, which the account list
// and the invoice picker need. Leaving a changed amount sets Ostatyk, the sum still to be spread
// over invoices, and each picked invoice updates it together with the reason texts. So the working
// order is recipient, amount, then invoices. Printing is unlocked by SaveBtn, and Order gathers
// the controls when PrintBtn is pressed.
constexpr ui::Color kOrderAreaColor = printing::kMachineReadColor;

// Field i of a pick's result into target; a missing one leaves it.
void TakeField(const std::vector<std::string>& row, std::size_t i, ui::Edit& target) {
    if (i < row.size())
        target.SetText(row[i]);
}

std::string TodayText() {
    return core::DateToStr(core::Date());
}

} // namespace

TPlatejno_Frm::TPlatejno_Frm(ui::Component* owner) : ui::Form(owner, "Platejno_Frm") {
    SetCaption("Платежно нареждане");
    SetBounds(0, 0, 760, 640);
    SetPosition(ui::FormPosition::MainFormCenter);
    Label1.SetCaption("ПЛАТЕЖНО НАРЕЖДАНЕ");
    // The heading takes the whole width, a line of its own above the fields.
    Label1.SetBounds(8, 4, 736, 20);
    Label1.SetAlignment(ui::TextAlignment::Center);
    ui::Font heading;
    heading.Bold = true;
    heading.Size = 11;
    Label1.SetFont(heading);

    // The caption takes y and the edit goes 16 lower, so y = 30 puts the edit at 46. A maxLength
    // of 0 leaves the length unset.
    auto field = [&](ui::Edit& e, const char* caption, int x, int y, int w, int maxLength = 0) {
        Caption(e, caption, x, y, w);
        e.SetBounds(x, y + 16, w, 22);
        if (maxLength > 0)
            e.SetMaxLength(maxLength);
    };
    field(DoBanka, "До банка", 8, 30, 240);
    DoBanka.SetReadOnly(true);
    field(DoKlon, "Клон", 256, 30, 160);
    field(Adres, "Адрес", 424, 30, 200);
    // Miasto has no place on the window, yet Order still passes its text on as the place.
    Miasto.SetVisible(false);
    field(Data, "Дата", 632, 30, 110, 10);
    Data.SetEditMask("!99/99/0000;1;_");

    field(PLateteNa, "Платете на ", 8, 76, 300, 26);
    // Read-only so that the name comes from the customer pick, which sets SPLId along with it; a
    // typed name would have no Id behind it.
    PLateteNa.SetReadOnly(true);
    field(PLSM, "Сметка № на получателя ", 316, 76, 220, 22);
    field(PLBK, "Банков код ", 544, 76, 120, 11);
    field(PriBn, "При банка", 8, 122, 300, 35);
    field(Valuta, "Вид валута", 316, 122, 80, 3);
    field(Suma, "Сума", 404, 122, 140, 13);
    field(Osnovanie, "Основание за превод - информация за получателя", 8, 168, 360, 35);
    field(Desc, "Още пояснения", 376, 168, 360, 35);
    field(Naredil, "Наредител - име", 8, 214, 360, 35);
    field(NSm, "Сметка № на наредителя", 376, 214, 220, 22);
    field(VidPl, "BIC на банката на наредителя", 604, 214, 140, 8);
    field(PaySystem, "Платежна система", 8, 260, 200, 17);
    field(Taxi, "Такси", 216, 260, 60, 3);
    Taxi.SetHint("1- за сметка на наредителя\r\n2- споделени (стандарт за местни преводи)\r\n3- "
                 "за сметка на получателя");

    NGroup.SetCaption("Данни за наредителя");
    NGroup.SetBounds(8, 306, 360, 46);
    N_Ml.SetCaption("местно лице");
    N_Ml.SetBounds(8, 20, 150, 20);
    N_4l.SetCaption("чуждестранно лице");
    N_4l.SetBounds(170, 20, 170, 20);
    PGroup.SetCaption("Данни за получателя");
    PGroup.SetBounds(376, 306, 360, 46);
    P_Ml.SetCaption("местно лице");
    P_Ml.SetBounds(8, 20, 150, 20);
    P_4l.SetCaption("чуждестранно лице");
    P_4l.SetBounds(170, 20, 170, 20);
    field(N_Strana, "Държава на наредителя", 8, 356, 360);
    field(P_Strana, "Държава на получателя", 376, 356, 360);
    field(N_Addr, "Адрес на наредителя", 8, 402, 360);
    field(P_Addr, "Адрес на получателя", 376, 402, 360);
    Caption(Opisanie, "Описание на икономическата същност на превода", 8, 448, 560);
    Opisanie.SetBounds(8, 464, 560, 70);
    field(Nom_BNB, "Номер на БНБ", 576, 448, 160, 10);

    NoColor.SetCaption("Отпечатване без цвят");
    NoColor.SetBounds(8, 544, 220, 20);
    ClearForm.SetCaption("Отпечатване без дата и сума");
    ClearForm.SetBounds(8, 568, 240, 20);
    SaveBtn.SetCaption("Запис");
    SaveBtn.SetBounds(520, 560, 100, 30);
    PrintBtn.SetCaption("Отпечатване");
    PrintBtn.SetBounds(628, 560, 110, 30);

    ui::ArrangeTabOrder(
        {&DoBanka, &DoKlon,   &Adres,     &Data,    &PLateteNa, &PLSM,     &PLBK,     &PriBn,
         &Valuta,  &Suma,     &Osnovanie, &Desc,    &Naredil,   &NSm,      &VidPl,    &PaySystem,
         &Taxi,    &N_Ml,     &N_4l,      &P_Ml,    &P_4l,      &N_Strana, &P_Strana, &N_Addr,
         &P_Addr,  &Opisanie, &Nom_BNB,   &NoColor, &ClearForm, &SaveBtn,  &PrintBtn});

    // Double click and F10 open a field's pick list; F9 in the reason the invoice picker.
    auto pick = [](ui::Edit& e, std::function<void()> open) {
        e.OnDblClick = [open](ui::Component&) { open(); };
        e.OnKeyUp = [open](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10)
                open();
        };
    };
    pick(DoBanka, [this] { DoBankaDblClick(); });
    pick(PLateteNa, [this] { PLateteNaDblClick(); });
    pick(PLSM, [this] { PLSMDblClick(); });
    pick(PLBK, [this] { PLBKDblClick(); });
    pick(NSm, [this] { NSmDblClick(); });
    pick(N_Strana, [this] { StranaDblClick(N_Strana); });
    pick(P_Strana, [this] { StranaDblClick(P_Strana); });
    Osnovanie.OnDblClick = [this](ui::Component&) { OsnovanieDblClick(); };
    Osnovanie.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F9)
            OsnovanieDblClick();
    };
    PLBK.OnExit = [this](ui::Component&) { PLBKExit(); };
    // The account comparison hangs on the payer's field, which follows the recipient's in the tab
    // order, so by then both are usually filled.
    NSm.OnExit = [this](ui::Component&) { PLSMExit(); };
    // Marks the amount as edited; SumaExit uses the flag to tell a new amount from a mere pass
    // through the field.
    Suma.OnChange = [this](ui::Component&) { PromqnaSuma = true; };
    Suma.OnExit = [this](ui::Component&) { SumaExit(); };
    Data.OnKeyPress = [this](ui::Component&, char32_t& key) { DataKeyPress(key); };
    N_Ml.OnClick = [this](ui::Component&) { N_MlClick(N_Ml); };
    P_Ml.OnClick = [this](ui::Component&) { N_MlClick(P_Ml); };
    N_4l.OnClick = [this](ui::Component&) { N_4lClick(N_4l); };
    P_4l.OnClick = [this](ui::Component&) { N_4lClick(P_4l); };
    NoColor.OnClick = [this](ui::Component&) { NoColorClick(); };
    SaveBtn.OnClick = [this](ui::Component&) { SaveBtnClick(); };
    PrintBtn.OnClick = [this](ui::Component&) { PrintBtnClick(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    SetKeyPreview(true);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    // Comes last because it colours fields and switches buttons that the lines above set up, and
    // it clears the flags any earlier text change may have raised.
    FormCreate();
}

void TPlatejno_Frm::Caption(ui::Control&, const char* text, int x, int y, int w) {
    ui::Label& l =
        captions_.emplace_back(this, std::string("Cap") + std::to_string(captions_.size()));
    l.SetCaption(text);
    l.SetBounds(x, y, w, 16);
}

// Gives the starting state: no recipient, nothing to allocate, amount unchanged, and printing
// locked until SaveBtn is pressed. It runs once, from the constructor.
void TPlatejno_Frm::FormCreate() {
    SPLId.clear();
    Ostatyk = 0;
    PromqnaSuma = false;
    NowRed = false;
    NoColorClick();
    PrintBtn.SetEnabled(false);
    SaveBtn.SetEnabled(true);
}

void TPlatejno_Frm::FormShow() {
    Naredil.SetText(common::FirmText("f_text"));
    // One firm setting holds both the bank code and the account, and is split to fill two fields.
    // Since this runs at show, it replaces whatever the payer fields held before.
    const BankCodeAndAccount firm = SplitBankCodeAndAccount(common::FirmText("f_bkodsm"));
    NSm.SetText(firm.Account);
    VidPl.SetText(firm.BankCode);
    DoBanka.SetText(common::FirmText("f_banka"));
}

void TPlatejno_Frm::DoBankaDblClick() {
    CatalogPick p = OrderCatalogPick(OrderCatalog::Banks, DoBanka.Text());
    p.Fields = {"Text_Text", "addr", "Klon"};
    const auto row = PickCatalogRow(p);
    if (!row)
        return;
    // Index 0 is the bank's key, which is not needed, so the requested fields start at 1.
    TakeField(*row, 1, DoBanka);
    TakeField(*row, 2, Adres);
    TakeField(*row, 3, DoKlon);
}

void TPlatejno_Frm::PLateteNaDblClick() {
    // Cleared before the list opens: if the pick is cancelled the old name stays visible, but the
    // account and invoice pickers do nothing until a customer is picked again.
    SPLId.clear();
    CatalogPick p = OrderCatalogPick(OrderCatalog::Customers, PLateteNa.Text());
    p.Fields = {"Text_Text", "banka", "bcode", "bankcode"};
    const auto row = PickCatalogRow(p);
    if (!row)
        return;
    SPLId = (*row)[0];
    TakeField(*row, 1, PLateteNa);
    TakeField(*row, 2, PriBn);
    // The column names mislead: bankcode (index 4) holds the account number and bcode (index 3)
    // the bank code. PLSMDblClick reads the same columns the same way.
    TakeField(*row, 4, PLSM);
    TakeField(*row, 3, PLBK);
}

// Offers the customer's two accounts, settlement and VAT, in a list. The list works on a table, so
// the pair is first written to a temporary one.
void TPlatejno_Frm::PLSMDblClick() {
    if (SPLId.empty())
        return;
    std::unique_ptr<data::MemTable> customer;
    // A failed query, no result and an empty result all end in the same warning, before the
    // temporary table is created, so there is nothing to drop on this path.
    if (!common::ServerSqlTable("SELECT BankCode, BCode, DDSSm, DDSBanka FROM DBKart.Klienty "
                                "WHERE Id = :Id",
                                {{"Id", data::Value(SPLId)}}, 1, customer) ||
        !customer || customer->IsEmpty()) {
        Warn("Не е намерен в картотеката!");
        return;
    }
    customer->First();
    auto text = [&](const char* name) { return customer->FieldByName(name).AsString(); };
    std::unique_ptr<data::Table> accounts;
    common::CreateTempTable(accounts, "CustSm", "W789");
    // The rows are kept in memory as well as in the table, because the list returns just the
    // account number and the matching bank code has to be found afterwards.
    const struct {
        std::string Account, BankCode;
        const char* Kind;
    } rows[] = {{text("BankCode"), text("BCode"), "Разплащателна сметка"},
                {text("DDSSm"), text("DDSBanka"), "ДДС сметка"}};
    // Both rows are added even if an account is blank; picking a blank one leaves chosen empty and
    // changes nothing.
    for (const auto& r : rows) {
        accounts->Append();
        accounts->FieldByName("Mat_Usl").SetAsString(r.Account);
        accounts->FieldByName("An1").SetAsString(r.BankCode);
        accounts->FieldByName("Text").SetAsString(r.Kind);
        accounts->Post();
    }
    std::string extra, chosen;
    common::ShowHelpListEx(SPLId, "Temp", "CustSm", "Mat_Usl", "An1,Text", "", "", extra, 4, 702,
                           777, "777. Картотека - контрагенти", 0, 350, -1, -1, true,
                           "Сметка №@Баков код@Вид сметка", "", "", "", false, "", "", nullptr,
                           chosen);
    if (!chosen.empty()) {
        // Both rows may share an account number; the first of them is taken.
        for (const auto& r : rows)
            if (r.Account == chosen) {
                PLSM.SetText(r.Account);
                PLBK.SetText(r.BankCode);
                break;
            }
    }
    // Reached whether or not an account was chosen, so the temporary table does not outlive the
    // pick.
    common::DeleteTempTable(accounts);
}

void TPlatejno_Frm::PLBKDblClick() {
    CatalogPick p = OrderCatalogPick(OrderCatalog::BgBankCodes, PLBK.Text());
    p.Fields = {"Text_Text"};
    const auto row = PickCatalogRow(p);
    if (!row)
        return;
    // The catalogue's key is the bank code itself, and the name that goes with it fills PriBn, as
    // PLBKExit does for a typed code.
    PLBK.SetText((*row)[0]);
    TakeField(*row, 1, PriBn);
}

void TPlatejno_Frm::NSmDblClick() {
    CatalogPick p = OrderCatalogPick(OrderCatalog::OwnAccounts, PLateteNa.Text());
    p.Fields = {"Text_Text"};
    const auto row = PickCatalogRow(p);
    if (!row || row->size() < 2)
        return;
    // Account and BIC come from the same row, so the pair stays consistent; hence the demand for
    // two values before either field is touched.
    NSm.SetText(AccountWithBicCountry((*row)[0], (*row)[1]));
    VidPl.SetText((*row)[1]);
}

// Serves both country fields: the one passed in supplies the starting value and receives the name,
// while the key is dropped.
void TPlatejno_Frm::StranaDblClick(ui::Edit& field) {
    CatalogPick p = OrderCatalogPick(OrderCatalog::Countries, field.Text());
    p.Fields = {"Text_Text"};
    if (const auto row = PickCatalogRow(p))
        TakeField(*row, 1, field);
}

void TPlatejno_Frm::OsnovanieDblClick() {
    // Needs a picked recipient and a positive remainder, so the amount has to be entered and left
    // first. Once Ostatyk is used up, further calls do nothing.
    if (SPLId.empty() || Ostatyk <= 0)
        return;
    std::string remainder, invoice, code;
    if (!documents::PickUnpaidInvoice(SPLId, 3, core::Now(), remainder, invoice, code))
        return;
    // The texts and the running state travel in one value and are all copied back, so the next
    // invoice continues from where this one stopped.
    InvoiceAllocation a{Osnovanie.Text(), Desc.Text(), Ostatyk, NowRed};
    // A remainder that cannot be read as a number counts as 0.
    AllocateInvoice(a, core::TryStrToFloat(core::Trim(remainder)).value_or(0), invoice);
    Osnovanie.SetText(a.Osnovanie);
    Desc.SetText(a.Desc);
    Ostatyk = a.Ostatyk;
    NowRed = a.NowRed;
}

void TPlatejno_Frm::PLBKExit() {
    const std::string code = core::Trim(PLBK.Text());
    std::string name;
    // The tests run left to right, so an empty code sends no query. An unknown code or a failed
    // query leaves the bank name as it was.
    if (code.empty() ||
        !common::ServerSqlFields("SELECT Text_Text FROM DBKart.BGBanks WHERE ID = :a",
                                 {{"a", data::Value(code)}}, "Text_Text", name) ||
        name.empty())
        return;
    PriBn.SetText(name);
}

void TPlatejno_Frm::PLSMExit() {
    const std::string recipient = PLSM.Text(), payer = NSm.Text();
    // Compares the first characters alone: an account starting with B against one starting with 1
    // brings the warning. It does not block, and an empty field on either side skips it.
    if (!recipient.empty() && !payer.empty() &&
        core::Copy(recipient, 1, 1) != core::Copy(payer, 1, 1))
        Warn("Имате разлика в типът на сметките");
}

void TPlatejno_Frm::SumaExit() {
    // An order printed without date and sum needs no amount. PromqnaSuma stays set, so a later
    // exit with the box cleared still takes the amount up.
    if (ClearForm.Checked())
        return;
    const auto cents = printing::ReadOrderAmount(Suma.Text());
    // Zero warns but goes on: the text 0 becomes 0.00 and Ostatyk becomes 0, which closes the
    // invoice picker. An unreadable amount stops below, as there are no cents to use.
    if (!cents || *cents == 0) {
        Warn("Неправилно зададена сума!");
        SetActiveControl(&Suma);
        // A text that is not a number stays as typed and allocates nothing.
        if (!cents)
            return;
    }
    const std::string text = Suma.Text();
    // Either separator counts as already having decimals: 150 becomes 150.00, while 150,5 stays as
    // typed.
    if (text.find_first_of(".,") == std::string::npos) {
        Suma.SetText(text + ".00");
    }
    // Allocation restarts for an edited amount alone; passing through the field keeps what the
    // picked invoices have left. The flag is cleared after the SetText above, so that change is
    // not taken for the user's.
    if (PromqnaSuma) {
        // The cast before the division keeps the fraction: 15050 cents give 150.5, not 150.
        Ostatyk = static_cast<double>(*cents) / 100;
        PromqnaSuma = false;
        NowRed = false;
    }
}

void TPlatejno_Frm::DataKeyPress(char32_t& key) {
    if (key != U'+')
        return;
    Data.SetText(TodayText());
    // Swallows the plus sign, which would otherwise also reach the date field as typed text.
    key = 0;
}

// Keeps resident and non-resident exclusive for payer and recipient separately. Clearing a box
// returns at once, so both may be empty, and unticking the partner cannot bounce back through
// N_4lClick.
void TPlatejno_Frm::N_MlClick(ui::CheckBox& sender) {
    if (!sender.Checked())
        return;
    (&sender == &N_Ml ? N_4l : P_4l).SetChecked(false);
}

void TPlatejno_Frm::N_4lClick(ui::CheckBox& sender) {
    if (!sender.Checked())
        return;
    (&sender == &N_4l ? N_Ml : P_Ml).SetChecked(false);
}

void TPlatejno_Frm::NoColorClick() {
    // The same box also travels in the order, so the screen and the print follow one choice.
    // FormCreate calls this to give the fields their first colour.
    const ui::Color c = NoColor.Checked() ? ui::clWhite : kOrderAreaColor;
    for (ui::Edit* e : {&PLSM, &PLBK, &Valuta, &Suma, &NSm, &VidPl})
        e->SetColor(c);
}

void TPlatejno_Frm::SaveBtnClick() {
    // The two buttons swap states, and nothing in this class swaps them back, so printing stays
    // available while the window lives.
    SaveBtn.SetEnabled(false);
    PrintBtn.SetEnabled(true);
}

printing::CreditTransferOrder TPlatejno_Frm::Order() const {
    printing::CreditTransferOrder o;
    o.Bank = DoBanka.Text();
    o.Branch = DoKlon.Text();
    o.BankAddress = Adres.Text();
    o.Place = Miasto.Text();
    o.Date = Data.Text();
    o.RecipientName = PLateteNa.Text();
    o.RecipientAccount = PLSM.Text();
    o.RecipientBankCode = PLBK.Text();
    o.RecipientBankName = PriBn.Text();
    o.Currency = Valuta.Text();
    o.Amount = Suma.Text();
    o.Reason = Osnovanie.Text();
    o.FurtherExplanation = Desc.Text();
    o.PayerName = Naredil.Text();
    o.PayerAccount = NSm.Text();
    // VidPl holds the BIC of the payer's bank, as its caption and FormShow show, whatever the name
    // suggests.
    o.PayerBankCode = VidPl.Text();
    o.PayerCountry = N_Strana.Text();
    o.RecipientCountry = P_Strana.Text();
    o.PayerAddress = N_Addr.Text();
    o.RecipientAddress = P_Addr.Text();
    o.BnbNumber = Nom_BNB.Text();
    o.PaymentSystem = PaySystem.Text();
    o.Charges = Taxi.Text();
    // The memo is one text with line breaks, while the order takes the description as separate
    // lines.
    o.Description = core::SplitLines(Opisanie.Text());
    o.PayerResident = N_Ml.Checked();
    o.RecipientResident = P_Ml.Checked();
    o.PayerNonResident = N_4l.Checked();
    o.RecipientNonResident = P_4l.Checked();
    o.NoColor = NoColor.Checked();
    o.ClearForm = ClearForm.Checked();
    return o;
}

void TPlatejno_Frm::PrintBtnClick() {
    // Fields stay editable after SaveBtn, and the order is read here, so later changes are printed
    // too.
    printing::PrintCreditTransferOrder(Order());
}

} // namespace bank
