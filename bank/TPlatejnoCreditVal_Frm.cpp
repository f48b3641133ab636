// The currency credit-transfer order window: the customer, firm account and currency pick
// lists, the amount put in "##.00" with its words in the order's currency, and the print.
#include "bank/TPlatejnoCreditVal_Frm.h"

#include <algorithm>
#include <utility>

#include "bank/BankMessages.h"
#include "bank/PaymentOrderFill.h"
#include "bank/TPrnPlatejnoCreditVal_frm.h"
#include "common/KeyboardHelpers.h"
#include "platform/core/Text.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"
#include "printing/PaymentOrderBoxes.h"

namespace bank {

// Builds the currency transfer form from stacked row layouts and turns its fields into one order
// value for printing. Double clicks fill the recipient, the payer's account and the currency from
// catalogues, and each handler returns without touching a field when nothing is picked. Leaving
// the amount checks it, rewrites it and composes the words with the currency then in Valuta, so
// the currency comes before the amount in the tab order. PrintbtnClick reads the controls afresh
// through Order, and the controls are the only place the data lives.
TPlatejnoCreditVal_Frm::TPlatejnoCreditVal_Frm(ui::Component* owner)
    : ui::Form(owner, "PlatejnoCreditVal_Frm") {
    SetCaption("Нареждане за валутен кредитен превод");
    SetPosition(ui::FormPosition::MainFormCenter);
    // The element type of the list is deduced from its first entry, so that one has to spell out
    // std::pair for the short braces after it to compile.
    for (auto [e, maxLength] : {std::pair{&BSM, 22}, {&Bkod, 8}, {&SmPol, 36}, {&Nom_BNB, 10}})
        e->SetMaxLength(maxLength);
    // The captions repeat because there are two questions: boxes 1 and 3 answer for our own
    // charges, 2 and 4 for those of the foreign banks. The rows below and Order rely on this
    // pairing.
    CheckBox1.SetCaption("За наша сметка");
    CheckBox3.SetCaption("За сметка на получателя");
    CheckBox2.SetCaption("За наша сметка");
    CheckBox4.SetCaption("За сметка на получателя");
    N_Ml.SetCaption("местно лице");
    N_4l.SetCaption("чуждестранно лице");
    P_Ml.SetCaption("местно лице");
    P_4l.SetCaption("чуждестранно лице");
    Printbtn.SetCaption("Отпечатване");
    // The payer's account, bank and amount side by side, then one field a row.
    ui::RowLayout top(*this);
    top.Place(NewCaption(), "IBAN на наредителя", BSM, 26, 0);
    top.Place(NewCaption(), "BIC на банката на наредителя", Bkod, 10, 0, 1);
    // The reference is held while further captions are created, which is valid because captions_
    // is a deque: adding at its end does not move existing labels. A vector could leave it
    // dangling.
    ui::Label& pay = NewCaption();
    pay.SetCaption("и преведете / and pay");
    top.Place(NewCaption(), "Вид валута", {{&Valuta, 6}, {&pay}}, 1);
    top.Place(NewCaption(), "Сума ...", Suma, 14, 1, 1);
    // Each block starts from the height of the one above, less 8 to tighten the gap, so a row
    // added higher up pushes down everything below it.
    ui::RowLayout rows(*this, top.Height() - 8);
    int row = 0;
    rows.Place(NewCaption(), "Сумата словом", Slovom, 44, row++);
    rows.Place(NewCaption(), "Наредител - име и адрес*", Nar, 44, row++);
    rows.Place(NewCaption(), "Кореспондентска банка на банката на получателя*", KorespBank, 44,
               row++);
    rows.Place(NewCaption(), "Банката на получателя име и адрес*", ImeBankaPol, 44, row++);
    ui::Label& bankCode = NewCaption();
    bankCode.SetCaption("Банков код");
    rows.Place(NewCaption(), "SWIFT код", {{&SWIFT, 14}, {&bankCode}, {&B_Kod, 14}}, row++);
    rows.Place(NewCaption(), "Сметка на получателя", SmPol, 36, row++);
    rows.Place(NewCaption(), "Получател име и адрес*", PlateteNa, 44, row++);
    rows.Place(NewCaption(), "Основание за превода*", Osnovanie, 44, row++);
    rows.Place(NewCaption(), "Вашите разноски по превода са:", {{&CheckBox1}, {&CheckBox3}}, row++);
    rows.Place(NewCaption(), "Разноските на чуждите банки са:", {{&CheckBox2}, {&CheckBox4}},
               row++);
    rows.Place(NewCaption(), "Приложени документи", Desc, 44, row++);
    rows.Place(NewCaption(), "Допълнителни инструкции", Instrukcii, 44, row++);
    // The payer's and the recipient's countries side by side.
    ui::RowLayout sides(*this, rows.Height() - 8);
    sides.Place(NewCaption(), "Данни за наредителя", {{&N_Ml}, {&N_4l}}, 0);
    sides.Place(NewCaption(), "Данни за получателя", {{&P_Ml}, {&P_4l}}, 1);
    sides.Place(NewCaption(), "Държава на наредителя*", N_Strana, 20, 2);
    sides.Place(NewCaption(), "Държава на получателя*", P_Strana, 20, 2, 1);
    ui::RowLayout end(*this, sides.Height() - 8);
    end.Place(NewCaption(), "Описание на икономическата същност на превода", Opisanie, 44, 0, 0, 2);
    end.Place(NewCaption(), "Номер на БНБ", Nom_BNB, 14, 2);
    // The widest of the four blocks sets the form's width, and the last block is stretched to it
    // before the button is placed.
    const int width = std::max({top.Width(), rows.Width(), sides.Width(), end.Width()});
    end.SetMinWidth(width);
    end.PlaceButtons({&Printbtn}, 2);
    SetBounds(0, 0, width, end.Height());
    // Enter acts as Tab in this window, so this list is also the path of the Enter key. Valuta
    // stands before Suma because the words need the currency.
    ui::ArrangeTabOrder({&BSM,        &Bkod,        &Valuta,    &Suma,      &Slovom,    &Nar,
                         &KorespBank, &ImeBankaPol, &SWIFT,     &B_Kod,     &SmPol,     &PlateteNa,
                         &Osnovanie,  &CheckBox1,   &CheckBox3, &CheckBox2, &CheckBox4, &Desc,
                         &Instrukcii, &N_Ml,        &N_4l,      &P_Ml,      &P_4l,      &N_Strana,
                         &P_Strana,   &Opisanie,    &Nom_BNB,   &Printbtn});

    PlateteNa.OnDblClick = [this](ui::Component&) { PlateteNaDblClick(); };
    BSM.OnDblClick = [this](ui::Component&) { BSMDblClick(); };
    Valuta.OnDblClick = [this](ui::Component&) { ValutaDblClick(); };
    Suma.OnExit = [this](ui::Component&) { SumaExit(); };
    Printbtn.OnClick = [this](ui::Component&) { PrintbtnClick(); };
    // Key preview lets the form see keys before the focused field does; the Enter and Escape
    // handling below depends on it.
    SetKeyPreview(true);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_ESCAPE) {
            // Zeroed so that the key is not handled further once the window is closing.
            key = 0;
            Close();
        }
    };
}

ui::Label& TPlatejnoCreditVal_Frm::NewCaption() {
    // The name takes the count before the label is added, giving Cap0, Cap1 and so on without
    // repeats.
    return captions_.emplace_back(this, std::string("Cap") + std::to_string(captions_.size()));
}

void TPlatejnoCreditVal_Frm::PlateteNaDblClick() {
    CatalogPick p = OrderCatalogPick(OrderCatalog::Customers, PlateteNa.Text());
    p.Fields = {"Text_Text", "banka", "bcode", "bankcode"};
    const auto row = PickCatalogRow(p);
    // The result holds the row's key first and then the four requested fields, hence five values;
    // a shorter one changes nothing.
    if (!row || row->size() < 5)
        return;
    PlateteNa.SetText((*row)[1]);
    ImeBankaPol.SetText((*row)[2]);
    // Index 4 is the bankcode column, which holds the recipient's account in spite of its name;
    // bcode at index 3 is not used here.
    SmPol.SetText((*row)[4]);
}

void TPlatejnoCreditVal_Frm::BSMDblClick() {
    CatalogPick p = OrderCatalogPick(OrderCatalog::OwnAccounts, PlateteNa.Text());
    // No extra fields are needed, since the key of this catalogue is the account itself.
    if (const auto row = PickCatalogRow(p))
        BSM.SetText((*row)[0]);
}

void TPlatejnoCreditVal_Frm::ValutaDblClick() {
    CatalogPick p;
    p.InitValue = PlateteNa.Text();
    p.Alias = "FBDATA";
    p.Table = "Wid_Valuta";
    p.KeyField = "ID";
    p.ShowFields = "Text_Text,SText";
    p.ColumnCaptions = "Номер@Наименование@Кратко име";
    p.Caption = "711. Картотека - Валута";
    p.Menu1 = 4, p.Menu2 = 701, p.Feature = 711;
    p.Fields = {"SText"};
    const auto row = PickCatalogRow(p);
    // The short name, not the key, goes into the field, as SumaExit passes this text on for the
    // amount in words.
    if (row && row->size() > 1)
        Valuta.SetText((*row)[1]);
}

void TPlatejnoCreditVal_Frm::SumaExit() {
    const auto cents = printing::ReadOrderAmount(Suma.Text());
    // Unreadable, zero and negative amounts are refused alike, and the focus returns to the field
    // with the text and the old words left as they were.
    if (!cents || *cents <= 0) {
        Warn("Невалидна стойност!");
        SetActiveControl(&Suma);
        return;
    }
    // The field is rewritten from the parsed cents, so text and words agree: 1250 cents show as
    // 12.50. Words edited by hand are replaced whenever the amount is left again.
    Suma.SetText(printing::FormatOrderAmount(*cents));
    Slovom.SetText(OrderAmountWords(*cents, core::Trim(Valuta.Text())));
}

CurrencyTransferOrder TPlatejnoCreditVal_Frm::Order() const {
    CurrencyTransferOrder o;
    o.PayerAccount = BSM.Text();
    o.PayerBankCode = Bkod.Text();
    o.Currency = Valuta.Text();
    o.Amount = Suma.Text();
    o.AmountInWords = Slovom.Text();
    o.Payer = Nar.Text();
    o.CorrespondentBank = KorespBank.Text();
    o.RecipientBank = ImeBankaPol.Text();
    o.Swift = SWIFT.Text();
    // B_Kod belongs to the recipient's bank, beside the SWIFT code, while Bkod above is the
    // payer's bank BIC; the two names are easily swapped.
    o.BankCode = B_Kod.Text();
    o.RecipientAccount = SmPol.Text();
    o.Recipient = PlateteNa.Text();
    o.Reason = Osnovanie.Text();
    // Boxes 1 and 3 go together, then 2 and 4; the numbers do not follow the order of the
    // questions.
    o.OurChargesOurs = CheckBox1.Checked();
    o.OurChargesRecipients = CheckBox3.Checked();
    o.ForeignChargesOurs = CheckBox2.Checked();
    o.ForeignChargesRecipients = CheckBox4.Checked();
    o.Documents = Desc.Text();
    o.Instructions = Instrukcii.Text();
    o.PayerResident = N_Ml.Checked();
    o.PayerNonResident = N_4l.Checked();
    o.RecipientResident = P_Ml.Checked();
    o.RecipientNonResident = P_4l.Checked();
    o.PayerCountry = N_Strana.Text();
    o.RecipientCountry = P_Strana.Text();
    o.Description = Opisanie.Text();
    o.BnbNumber = Nom_BNB.Text();
    return o;
}

void TPlatejnoCreditVal_Frm::PrintbtnClick() {
    // The order is built at the click, so what prints is the text in the fields at that moment.
    PrintCurrencyTransferOrder(Order());
}

} // namespace bank
