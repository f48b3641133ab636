// The currency credit-transfer order window: the customer, firm account and currency pick
// lists, the amount put in "##.00" with its words in the order's currency, and the print.
#include "bank/TPlatejnoCreditVal_Frm.h"

#include "bank/BankMessages.h"
#include "bank/PaymentOrderFill.h"
#include "bank/TPrnPlatejnoCreditVal_frm.h"
#include "common/KeyboardHelpers.h"
#include "platform/core/Text.h"
#include "printing/PaymentOrderBoxes.h"

namespace bank {

TPlatejnoCreditVal_Frm::TPlatejnoCreditVal_Frm(ui::Component* owner)
    : ui::Form(owner, "PlatejnoCreditVal_Frm") {
    SetCaption("Нареждане за валутен кредитен превод");
    SetBounds(0, 0, 720, 660);
    SetPosition(ui::FormPosition::MainFormCenter);
    auto field = [&](ui::Edit& e, const char* text, int x, int y, int w, int maxLength = 0) {
        Caption(text, x, y, w);
        e.SetBounds(x, y + 16, w, 22);
        if (maxLength > 0)
            e.SetMaxLength(maxLength);
    };
    field(BSM, "IBAN на наредителя", 8, 8, 260, 22);
    field(Bkod, "BIC на банката на наредителя", 276, 8, 160, 8);
    field(Valuta, "Вид валута", 444, 8, 80);
    Caption("и преведете\r\nand pay", 532, 4, 60, 30);
    field(Suma, "Сума ...", 596, 8, 112);
    field(Slovom, "Сумата словом", 8, 52, 700);
    field(Nar, "Наредител - име и адрес*", 8, 96, 700);
    field(KorespBank, "Кореспондентска банка на банката на получателя*", 8, 140, 700);
    field(ImeBankaPol, "Банката на получателя име и адрес*", 8, 184, 400);
    field(SWIFT, "SWIFT код", 416, 184, 140);
    field(B_Kod, "Банков код", 564, 184, 144);
    field(SmPol, "Сметка на получателя", 8, 228, 400, 36);
    field(PlateteNa, "Получател име и адрес*", 8, 272, 700);
    field(Osnovanie, "Основание за превода*", 8, 316, 700);
    Caption("Вашите разноски по превода са:", 8, 364, 240);
    CheckBox1.SetCaption("За наша сметка");
    CheckBox1.SetBounds(250, 362, 150, 20);
    CheckBox3.SetCaption("За сметка на получателя");
    CheckBox3.SetBounds(410, 362, 200, 20);
    Caption("Разноските на чуждите банки са:", 8, 388, 240);
    CheckBox2.SetCaption("За наша сметка");
    CheckBox2.SetBounds(250, 386, 150, 20);
    CheckBox4.SetCaption("За сметка на получателя");
    CheckBox4.SetBounds(410, 386, 200, 20);
    field(Desc, "Приложени документи", 8, 410, 348);
    field(Instrukcii, "Допълнителни инструкции", 364, 410, 344);
    Caption("Данни за наредителя", 8, 456, 300);
    N_Ml.SetCaption("местно лице");
    N_Ml.SetBounds(8, 474, 130, 20);
    N_4l.SetCaption("чуждестранно лице");
    N_4l.SetBounds(140, 474, 160, 20);
    Caption("Данни за получателя", 364, 456, 300);
    P_Ml.SetCaption("местно лице");
    P_Ml.SetBounds(364, 474, 130, 20);
    P_4l.SetCaption("чуждестранно лице");
    P_4l.SetBounds(496, 474, 160, 20);
    field(N_Strana, "Държава на наредителя*", 8, 498, 348);
    field(P_Strana, "Държава на получателя*", 364, 498, 344);
    Caption("Описание на икономическата същност на превода", 8, 542, 500);
    Opisanie.SetBounds(8, 558, 500, 56);
    field(Nom_BNB, "Номер на БНБ", 516, 542, 120, 10);
    Printbtn.SetCaption("Отпечатване");
    Printbtn.SetBounds(588, 618, 120, 30);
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
    SetKeyPreview(true);
    OnKeyPress = [](ui::Component& sender, char32_t& key) { common::EnterAsTab(sender, key); };
}

ui::Label& TPlatejnoCreditVal_Frm::Caption(const char* text, int x, int y, int w, int h) {
    ui::Label& l =
        captions_.emplace_back(this, std::string("Cap") + std::to_string(captions_.size()));
    l.SetCaption(text);
    l.SetBounds(x, y, w, h);
    return l;
}

void TPlatejnoCreditVal_Frm::PlateteNaDblClick() {
    CatalogPick p;
    p.InitValue = PlateteNa.Text();
    p.Alias = "DBKart";
    p.Table = "Klienty";
    p.KeyField = "ID";
    p.ShowFields = "Text_Text,banka,bcode,bankcode,ddssm";
    p.ColumnCaptions = "Контрагент №@Име@Банка@Банков код@Банкова сметка@ДДС сметка";
    p.Caption = "777. Картотека - контрагенти";
    p.Menu1 = 4, p.Menu2 = 702, p.Feature = 777;
    p.Fields = {"Text_Text", "banka", "bcode", "bankcode"};
    const auto row = PickCatalogRow(p);
    if (!row || row->size() < 5)
        return;
    PlateteNa.SetText((*row)[1]);
    ImeBankaPol.SetText((*row)[2]);
    SmPol.SetText((*row)[4]);
}

void TPlatejnoCreditVal_Frm::BSMDblClick() {
    CatalogPick p;
    p.InitValue = PlateteNa.Text();
    p.Alias = "DBKart";
    p.Table = "BankSSm";
    p.KeyField = "ID";
    p.ShowFields = "Text_Text";
    p.ColumnCaptions = "Сметка №@Наименование";
    p.Caption = "790. Картотека - банкови сметки";
    p.Menu1 = 4, p.Menu2 = 702, p.Feature = 790;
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
    if (row && row->size() > 1)
        Valuta.SetText((*row)[1]);
}

void TPlatejnoCreditVal_Frm::SumaExit() {
    const auto cents = printing::ReadOrderAmount(Suma.Text());
    if (!cents || *cents <= 0) {
        Warn("Невалидна стойност!");
        SetActiveControl(&Suma);
        return;
    }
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
    o.BankCode = B_Kod.Text();
    o.RecipientAccount = SmPol.Text();
    o.Recipient = PlateteNa.Text();
    o.Reason = Osnovanie.Text();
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
    PrintCurrencyTransferOrder(Order());
}

} // namespace bank
