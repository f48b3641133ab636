// The card files of the code lists that labels and documents name: the languages of the barcode
// labels, the contents and origins of the goods, the document folders, the kinds of primary
// documents, the VAT regimes and the fixed texts. Plain cards over their tables.
#pragma once
#include "catalogs/CodeListCards.h"

namespace catalogs {

class TBarCodeLang_Frm : public NamedCard {
public:
    explicit TBarCodeLang_Frm(ui::Component* owner);
};

// A content's text in both languages and its care symbols (TreatCH: one character per symbol,
// each translated in the dictionary under "#" and the character).
class TKartContent_Frm : public NamedCard {
public:
    explicit TKartContent_Frm(ui::Component* owner);

    ui::Label lbTreatCH{this, "lbTreatCH"};
    ui::Edit edTreatCH{this, "edTreatCH"};
};

// The countries of origin, with the English name the labels print.
class TKart_MadeIn_Frm : public NamedCard {
public:
    explicit TKart_MadeIn_Frm(ui::Component* owner);

    ui::Label lbNameEng{this, "lbNameEng"};
    ui::Edit edNameEng{this, "edNameEng"};
};

// The folders documents are entered into, by number.
class TKart_Papki_Frm : public TFmKart {
public:
    explicit TKart_Papki_Frm(ui::Component* owner);

    ui::Label lbName{this, "lbName"};
    ui::Edit edName{this, "edName"};
};

// The document kinds card under its menu row of the primary documents.
class TKartVidDoc_Frm : public TFmKart_MD {
public:
    explicit TKartVidDoc_Frm(ui::Component* owner);
};

class TKart_DDSRejim_Frm : public NamedCard {
public:
    explicit TKart_DDSRejim_Frm(ui::Component* owner);
};

// The fixed texts the documents' text fields take by their code.
class TKartSvText_Frm : public NamedCard {
public:
    explicit TKartSvText_Frm(ui::Component* owner);
};

} // namespace catalogs
