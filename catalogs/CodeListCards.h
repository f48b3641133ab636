// The card files of the small code lists: units, dictionary words, barcode kinds, services,
// dealers, persons, banks and accounts, document kinds, contracts, colours, sizes, discount
// groups, the extra data of customers and materials, excise rates, order fulfilment, customs
// codes and e-mail addresses. Each is a plain card over its table: the code and the fields.
#pragma once
#include "catalogs/TFmKart.h"

namespace catalogs {

// A card of a code and its name (Text_Text), in English as well (Text_TextGB) where the table
// has it; a card's own fields follow from row 2.
class NamedCard : public TFmKart {
public:
    NamedCard(ui::Component* owner, std::string name, const std::string& table,
              bool english = true);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    ui::Label lbNameGB{this, "lbNameGB"};
    ui::Edit edNameGB{this, "edNameGB"};
};

// A unit and the bank account (an Id of BankSSm) that its service contracts' invoices name.
class TFmKart_Zvena : public NamedCard {
public:
    explicit TFmKart_Zvena(ui::Component* owner);

    ui::Label lbS3{this, "lbS3"};
    ui::Edit edS3{this, "edS3"};

    // A bank account that the accounts' card file does not hold is refused.
    void btnOKClick() override;
};

class TDictWords_Frm : public NamedCard {
public:
    explicit TDictWords_Frm(ui::Component* owner);
};

class TBarCodeType_frm : public NamedCard {
public:
    explicit TBarCodeType_frm(ui::Component* owner);
};

class TFmKart_Usl : public NamedCard {
public:
    explicit TFmKart_Usl(ui::Component* owner);

    ui::Label lbFirstMr{this, "lbFirstMr"};
    ui::Edit edFirstMr{this, "edFirstMr"};
    ui::Label lbSecondMr{this, "lbSecondMr"};
    ui::Edit edSecondMr{this, "edSecondMr"};
    ui::Label lbKoef{this, "lbKoef"};
    ui::Edit edKoef{this, "edKoef"};
    ui::Label lbPrDDS{this, "lbPrDDS"};
    ui::Edit edPrDDS{this, "edPrDDS"};
    ui::Label lbSmetka{this, "lbSmetka"};
    ui::Edit edSmetka{this, "edSmetka"};
    ui::Label lbSmetkaPr{this, "lbSmetkaPr"};
    ui::Edit edSmetkaPr{this, "edSmetkaPr"};
    ui::CheckBox cbKol{this, "cbKol"};
};

class TKartDilers_Frm : public NamedCard {
public:
    explicit TKartDilers_Frm(ui::Component* owner);
};

class TFmKart_MOL : public NamedCard {
public:
    explicit TFmKart_MOL(ui::Component* owner);
};

class TFmKart_Bank : public NamedCard {
public:
    explicit TFmKart_Bank(ui::Component* owner);

    ui::Label lbBIC{this, "lbBIC"};
    ui::Edit edBIC{this, "edBIC"};
    ui::CheckBox cbDefFl{this, "cbDefFl"};
};

// The firm's bank accounts: the IBAN, the bank's code, the name, the account in the chart with
// its number, and the analytic levels of that account that hold the bank, the bank account, the
// balance and the currency.
class TFmKart_BankAcc : public TFmKart {
public:
    explicit TFmKart_BankAcc(ui::Component* owner);

    ui::Label lbIBAN{this, "lbIBAN"};
    ui::Edit edIBAN{this, "edIBAN"};
    ui::Label lbBank{this, "lbBank"};
    ui::Edit edBank{this, "edBank"};
    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    ui::Label lbSmetka{this, "lbSmetka"};
    ui::Edit edSmetka{this, "edSmetka"};
    ui::Label lbNum{this, "lbNum"};
    ui::Edit edNum{this, "edNum"};
    ui::Label lbNivoBanka{this, "lbNivoBanka"};
    ui::Edit edNivoBanka{this, "edNivoBanka"};
    ui::Label lbNivoSmetka{this, "lbNivoSmetka"};
    ui::Edit edNivoSmetka{this, "edNivoSmetka"};
    ui::Label lbNivoZaSaldo{this, "lbNivoZaSaldo"};
    ui::Edit edNivoZaSaldo{this, "edNivoZaSaldo"};
    ui::Label lbNivoValuta{this, "lbNivoValuta"};
    ui::Edit edNivoValuta{this, "edNivoValuta"};
};

// Document kinds: the name in both languages, the VAT regime and the folder.
class TFmKart_MD : public TFmKart {
public:
    explicit TFmKart_MD(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
    ui::Label lbNameGB{this, "lbNameGB"};
    ui::Edit edNameGB{this, "edNameGB"};
    ui::Label lbDDSRejim{this, "lbDDSRejim"};
    ui::Edit edDDSRejim{this, "edDDSRejim"};
    ui::Label lbFolder{this, "lbFolder"};
    ui::Edit edFolder{this, "edFolder"};
};

class TFmKart_Dogovori : public NamedCard {
public:
    explicit TFmKart_Dogovori(ui::Component* owner);

    ui::Label lbKlient{this, "lbKlient"};
    ui::Edit edKlient{this, "edKlient"};
    ui::Label lbData{this, "lbData"};
    ui::Edit edData{this, "edData"};
    ui::Label lbStoinost{this, "lbStoinost"};
    ui::Edit edStoinost{this, "edStoinost"};
    ui::Label lbVidValuta{this, "lbVidValuta"};
    ui::Edit edVidValuta{this, "edVidValuta"};
};

class TKartColor_Frm : public NamedCard {
public:
    explicit TKartColor_Frm(ui::Component* owner);
};

class TKartSize_Frm : public NamedCard {
public:
    explicit TKartSize_Frm(ui::Component* owner);
};

// Discount groups: the kind of their tiers (1 by quantity, 2 by value) and of their discounts
// (1 a fixed amount, 2 a percent).
class TKartGrpOtstupki : public TFmKart {
public:
    explicit TKartGrpOtstupki(ui::Component* owner);

    ui::Label lbText{this, "lbText"};
    ui::Edit edText{this, "edText"};
    ui::Label lbVid{this, "lbVid"};
    ui::Edit edVid{this, "edVid"};
    ui::Label lbKod{this, "lbKod"};
    ui::Edit edKod{this, "edKod"};
};

// The customers' extra data, one card per customer number.
class TCustExtend_Frm : public NamedCard {
public:
    explicit TCustExtend_Frm(ui::Component* owner);
};

// The materials' extra codes, one card per row (a material may have several or none).
class TFmKartExtendMat : public TFmKart {
public:
    explicit TFmKartExtendMat(ui::Component* owner);

    ui::Label lbID{this, "lbID"};
    ui::Edit edID{this, "edID"};
    ui::Label lbE2{this, "lbE2"};
    ui::Edit edE2{this, "edE2"};
    ui::Label lbE3{this, "lbE3"};
    ui::Edit edE3{this, "edE3"};
    ui::Label lbMejdKod{this, "lbMejdKod"};
    ui::Edit edMejdKod{this, "edMejdKod"};
    ui::Label lbProizKod{this, "lbProizKod"};
    ui::Edit edProizKod{this, "edProizKod"};
    ui::Label lbContent{this, "lbContent"};
    ui::Edit edContent{this, "edContent"};
};

class TFmKart_Akcizi : public NamedCard {
public:
    explicit TFmKart_Akcizi(ui::Component* owner);

    ui::Label lbSuma{this, "lbSuma"};
    ui::Edit edSuma{this, "edSuma"};
};

class TKart_IzpZaiavki_Frm : public NamedCard {
public:
    explicit TKart_IzpZaiavki_Frm(ui::Component* owner);
};

class TMitKod_Frm : public NamedCard {
public:
    explicit TMitKod_Frm(ui::Component* owner);

    ui::Label lbMrq{this, "lbMrq"};
    ui::Edit edMrq{this, "edMrq"};
};

class TFmKart_Email : public NamedCard {
public:
    explicit TFmKart_Email(ui::Component* owner);

    ui::Label lbEMail{this, "lbEMail"};
    ui::Edit edEMail{this, "edEMail"};
};

} // namespace catalogs
