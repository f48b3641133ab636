// The current purchase ledger's columns and firm fields.
#include "vat/TFDDSS_Pok_2007.h"

#include "common/ClientSession.h"

namespace vat {

namespace {

constexpr int kPurchaseAmountWidth = 62;

std::vector<LedgerColumn2007> PurchaseColumns(bool with163a) {
    std::vector<LedgerColumn2007> c = {
        {"RNom", "№", 28, false},
        {"Klon", "Клон", 28, false},
        {"VidDoc", "Вид на доку мента", 26, false, true},
        {"NDoc", "№ на документа", 70, false},
        {"DataDoc", "Дата на документа", 60, false},
        {"VAT", "Идентифика ционен номер на контра гента", 80, false},
        {"CustName", "Име на контрагента", with163a ? 132 : 150, false},
        {"VidStok", "Вид на стоката / услугата", 70, false},
        {"Dost_0", "ДО и данък на получените доставки без право на данъчен кредит",
         kPurchaseAmountWidth, true},
        {"Dost_20", "ДО с право на пълен данъчен кредит", kPurchaseAmountWidth, true},
        {"Dost_DDS20", "ДДС с право на пълен данъчен кредит", kPurchaseAmountWidth, true},
        {"Dost_Ch", "ДО с право на частичен данъчен кредит", kPurchaseAmountWidth, true},
        {"Dost_DDSCh", "ДДС с право на частичен данъчен кредит", kPurchaseAmountWidth, true},
        {"Dost_GodKor", "Годишна корекция по чл. 73, ал. 8 ЗДДС", kPurchaseAmountWidth, true},
        {"Dost_3Strana", "ДО при придоби ване на стоки от посредник в тристранна операция",
         kPurchaseAmountWidth, true},
    };
    if (with163a) {
        LedgerColumn2007 a{"Dost_163a", "До ста вка  по чл. 163   А   от    З     Д    Д  С", 18,
                           false, true};
        a.Number = "8a";
        c.insert(c.begin() + 8, a);
    }
    return c;
}

} // namespace

TFDDSS_Pok_2007::TFDDSS_Pok_2007(ui::Component* owner)
    : TFDDSS_Pok_2007(owner, "FDDSS_Pok_2007", false) {}

TFDDSS_Pok_2007::TFDDSS_Pok_2007(ui::Component* owner, std::string name, bool With163a)
    : CurrentLedgerLayout(owner, std::move(name)) {
    QRL.SetCaption("Дневник на покупките");
    QRLabel11.SetBounds(12, 74, 400, 17);
    const auto parts = PlaceColumns(PurchaseColumns(With163a));
    DostId = parts[5];
    Officers("");
    TitleLabel("BulstCap", "Идент. №:", 520, 56, 70);
    TitleLabel("FBULSTAT", "", 594, 56, 130);
    TitleLabel("DanCap", "ИН по ЗДДС:", 740, 56, 80);
    TitleLabel("FDanNom", "", 824, 56, 150);
    FormCreate();
}

void TFDDSS_Pok_2007::FormCreate() {
    const common::ClientSession& s = common::CurrentSession();
    Caption("FBULSTAT").SetCaption(s.FirmText("f_bulstat"));
    Caption("FDanNom").SetCaption(s.FirmText("f_dn"));
}

} // namespace vat
