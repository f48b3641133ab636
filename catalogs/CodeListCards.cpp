// The card files of the small code lists.
#include "catalogs/CodeListCards.h"

#include "catalogs/KartFields.h"
#include "common/KartLookup.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"

namespace catalogs {

namespace {

constexpr const char* kName = "Наименование";
constexpr const char* kNameGB = "Наименование (англ.)";

} // namespace

NamedCard::NamedCard(ui::Component* owner, std::string name, const std::string& table, bool english)
    : TFmKart(owner, std::move(name)) {
    tbKart.TableName = table;
    PlaceKartField(*this, lbName, kName, edName, "Text_Text", 0);
    if (english) {
        PlaceKartField(*this, lbNameGB, kNameGB, edNameGB, "Text_TextGB", 1);
    } else {
        lbNameGB.SetVisible(false);
        edNameGB.SetVisible(false);
    }
}

TFmKart_Zvena::TFmKart_Zvena(ui::Component* owner)
    : NamedCard(owner, "FmKart_Zvena", "Zvena", false) {
    SetCaption("Картотека - Звена");
    PlaceKartField(*this, lbS3, "Банкова сметка", edS3, "S3", 1);
}

void TFmKart_Zvena::btnOKClick() {
    if (Fl && !core::Trim(edS3.Text()).empty()) {
        std::string name;
        if (!common::KartNoToName("FBDATA", "BankSSm", "Name", core::Trim(edS3.Text()), name,
                                  true)) {
            ui::ShowPlainMessage("Липсва в картотеката!");
            if (edS3.CanFocus())
                edS3.SetFocus();
            return;
        }
    }
    NamedCard::btnOKClick();
}

TDictWords_Frm::TDictWords_Frm(ui::Component* owner)
    : NamedCard(owner, "DictWords_Frm", "DictWords") {
    SetCaption("Речник - думи");
    Label1.SetCaption("Дума");
}

TBarCodeType_frm::TBarCodeType_frm(ui::Component* owner)
    : NamedCard(owner, "BarCodeType_frm", "BarcodeType") {
    SetCaption("Видове баркод етикети");
}

TFmKart_Usl::TFmKart_Usl(ui::Component* owner) : NamedCard(owner, "FmKart_Usl", "Usl") {
    SetCaption("Картотека - Услуги");
    PlaceKartField(*this, lbFirstMr, "Мерна единица", edFirstMr, "FirstMr", 2, 0, true);
    PlaceKartField(*this, lbSecondMr, "Втора мерна ед.", edSecondMr, "SecondMr", 2, 1, true);
    PlaceKartField(*this, lbKoef, "Коефициент", edKoef, "Koef", 3, 0, true);
    PlaceKartField(*this, lbPrDDS, "ДДС %", edPrDDS, "prDDS", 3, 1, true);
    PlaceKartField(*this, lbSmetka, "Сметка", edSmetka, "Smetka", 4, 0, true);
    PlaceKartField(*this, lbSmetkaPr, "Сметка продажби", edSmetkaPr, "Smetka_pr", 4, 1, true);
    PlaceKartCheck(*this, cbKol, "Количествена", "Kol", 5);
}

TKartDilers_Frm::TKartDilers_Frm(ui::Component* owner)
    : NamedCard(owner, "KartDilers_Frm", "Kart_Dilers") {
    SetCaption("Картотека - Дилъри / Дистрибутори");
}

TFmKart_MOL::TFmKart_MOL(ui::Component* owner) : NamedCard(owner, "FmKart_MOL", "Mol", false) {
    SetCaption("Картотека - Материално-отговорни лица");
}

TFmKart_Bank::TFmKart_Bank(ui::Component* owner) : NamedCard(owner, "FmKart_Bank", "Banks", false) {
    SetCaption("Картотека - Банки");
    PlaceKartField(*this, lbBIC, "BIC", edBIC, "BIC", 1);
    PlaceKartCheck(*this, cbDefFl, "Банка по подразбиране", "DefFl", 2);
}

TFmKart_BankAcc::TFmKart_BankAcc(ui::Component* owner) : TFmKart(owner, "FmKart_BankAcc") {
    SetCaption("Картотека - Банкови сметки");
    tbKart.TableName = "BankSSm";
    PlaceKartField(*this, lbIBAN, "IBAN", edIBAN, "IBAN", 0);
    PlaceKartField(*this, lbBank, "Банка (код)", edBank, "Text_text", 1);
    PlaceKartField(*this, lbName, kName, edName, "Name", 2);
    PlaceKartField(*this, lbSmetka, "Сметка", edSmetka, "Smetka", 3, 0, true);
    PlaceKartField(*this, lbNum, "Номер", edNum, "Num", 3, 1, true);
    PlaceKartField(*this, lbNivoBanka, "Ниво банка", edNivoBanka, "NivoBanka", 4, 0, true);
    PlaceKartField(*this, lbNivoSmetka, "Ниво сметка", edNivoSmetka, "NivoSmetka", 4, 1, true);
    PlaceKartField(*this, lbNivoZaSaldo, "Ниво за салдо", edNivoZaSaldo, "NivoZaSaldo", 5, 0, true);
    PlaceKartField(*this, lbNivoValuta, "Ниво валута", edNivoValuta, "NivoValuta", 5, 1, true);
}

TFmKart_MD::TFmKart_MD(ui::Component* owner) : TFmKart(owner, "FmKart_MD") {
    SetCaption("Картотека - Видове документи");
    tbKart.TableName = "MD";
    PlaceKartField(*this, lbName, kName, edName, "MD_Text", 0);
    PlaceKartField(*this, lbNameGB, kNameGB, edNameGB, "MD_TextGB", 1);
    PlaceKartField(*this, lbDDSRejim, "Режим по ДДС", edDDSRejim, "DDSRejim", 2);
    PlaceKartField(*this, lbFolder, "Папка", edFolder, "MD_folder", 3);
}

TFmKart_Dogovori::TFmKart_Dogovori(ui::Component* owner)
    : NamedCard(owner, "FmKart_Dogovori", "Dogovori") {
    SetCaption("Договори");
    PlaceKartField(*this, lbKlient, "Контрагент", edKlient, "Klient", 2);
    PlaceKartField(*this, lbData, "Дата", edData, "Data", 3, 0, true);
    PlaceKartField(*this, lbStoinost, "Стойност", edStoinost, "Stoinost", 3, 1, true);
    PlaceKartField(*this, lbVidValuta, "Валута", edVidValuta, "VidValuta", 4, 0, true);
}

TKartColor_Frm::TKartColor_Frm(ui::Component* owner) : NamedCard(owner, "KartColor_Frm", "Color") {
    SetCaption("Картотека - Цветове");
}

TKartSize_Frm::TKartSize_Frm(ui::Component* owner) : NamedCard(owner, "KartSize_Frm", "Size") {
    SetCaption("Картотека - Размери");
}

TKartGrpOtstupki::TKartGrpOtstupki(ui::Component* owner) : TFmKart(owner, "KartGrpOtstupki") {
    SetCaption("Групови отстъпки");
    tbKart.TableName = "GrpOtstupki";
    Label1.SetCaption("Група");
    PlaceKartField(*this, lbText, kName, edText, "Text", 0);
    PlaceKartField(*this, lbVid, "Вид (1 кол., 2 ст-ст)", edVid, "Vid", 1, 0, true);
    PlaceKartField(*this, lbKod, "Код (1 сума, 2 %)", edKod, "Kod", 1, 1, true);
}

TCustExtend_Frm::TCustExtend_Frm(ui::Component* owner)
    : NamedCard(owner, "CustExtend_Frm", "CustExtend") {
    SetCaption("Допълнителни данни за контрагентите");
    Label1.SetCaption("Контрагент");
    lbName.SetCaption("Данни");
    lbNameGB.SetCaption("Данни (англ.)");
}

TFmKartExtendMat::TFmKartExtendMat(ui::Component* owner) : TFmKart(owner, "FmKartExtendMat") {
    SetCaption("Допълнителни данни за материалите");
    tbKart.TableName = "ExtendMat";
    Label1.SetCaption("Номер");
    PlaceKartField(*this, lbID, "Материал", edID, "ID", 0);
    PlaceKartField(*this, lbE2, "Допълнителен код", edE2, "E2", 1);
    PlaceKartField(*this, lbE3, "Място в склада", edE3, "E3", 2);
    PlaceKartField(*this, lbMejdKod, "Международен код", edMejdKod, "mejd_kod", 3);
    PlaceKartField(*this, lbProizKod, "Код на производител", edProizKod, "proiz_kod", 4);
    PlaceKartField(*this, lbContent, "Състав", edContent, "Content", 5);
}

TFmKart_Akcizi::TFmKart_Akcizi(ui::Component* owner) : NamedCard(owner, "FmKart_Akcizi", "Akcizi") {
    SetCaption("Картотека - Акцизи");
    PlaceKartField(*this, lbSuma, "Ставка", edSuma, "Suma", 2);
}

TKart_IzpZaiavki_Frm::TKart_IzpZaiavki_Frm(ui::Component* owner)
    : NamedCard(owner, "Kart_IzpZaiavki_Frm", "IzpZaiavki") {
    SetCaption("Изпълнение на заявки");
}

TMitKod_Frm::TMitKod_Frm(ui::Component* owner) : NamedCard(owner, "MitKod_Frm", "MitnicheskiKod") {
    SetCaption("Картотека - Митнически кодове");
    PlaceKartField(*this, lbMrq, "Мерна единица", edMrq, "Mrq", 2);
}

TFmKart_Email::TFmKart_Email(ui::Component* owner)
    : NamedCard(owner, "FmKart_Email", "Kart_EMail") {
    SetCaption("Картотека - Email");
    PlaceKartField(*this, lbEMail, "E-mail", edEMail, "EMail", 2);
}

} // namespace catalogs
