// The card files of the foreign-trade code lists: third parties, countries, regions, deal
// kinds, statistical procedures, delivery terms and transport kinds. Plain cards over their
// tables; their owners extend them.
#pragma once
#include "catalogs/CodeListCards.h"

namespace catalogs {

// Third declaring parties of the Intrastat declarations, by their number; Flag is the kind of
// the number (0 БУЛСТАТ, 1 ЕГН, 2 ЛНЧ, 3 служебен номер на НАП, 4 ЕИК).
class TFmKart_3StIntra : public NamedCard {
public:
    explicit TFmKart_3StIntra(ui::Component* owner);

    ui::Label lbLice{this, "lbLice"};
    ui::Edit edLice{this, "edLice"};
    ui::Label lbTel{this, "lbTel"};
    ui::Edit edTel{this, "edTel"};
    ui::Label lbFlag{this, "lbFlag"};
    ui::Edit edFlag{this, "edFlag"};
    ui::Label lbFlagKinds{this, "lbFlagKinds"};
};

class TFmKart_Strana : public NamedCard {
public:
    explicit TFmKart_Strana(ui::Component* owner);

    ui::Label lbOpisanie{this, "lbOpisanie"};
    ui::Edit edOpisanie{this, "edOpisanie"};
    ui::CheckBox cbEuro{this, "cbEuro"};
};

class TFmKart_Region : public NamedCard {
public:
    explicit TFmKart_Region(ui::Component* owner);
};

class TFmKart_VSd : public NamedCard {
public:
    explicit TFmKart_VSd(ui::Component* owner);
};

class TFmKart_StatProc : public NamedCard {
public:
    explicit TFmKart_StatProc(ui::Component* owner);
};

class TFmKart_UslDost : public NamedCard {
public:
    explicit TFmKart_UslDost(ui::Component* owner);
};

class TFmKart_VidTransport : public NamedCard {
public:
    explicit TFmKart_VidTransport(ui::Component* owner);

    ui::Label lbEngText{this, "lbEngText"};
    ui::Edit edEngText{this, "edEngText"};
};

} // namespace catalogs
