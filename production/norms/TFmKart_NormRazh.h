// The values per calculation item: the norm of each product (NormRazh, feature 4/330/366 and
// "Норми на разход" of the calculation items) or the distribution coefficient of each workshop
// (KoefRazpr, "Коеф. за разпред."). The card shows and writes the rows of one item only.
#pragma once
#include <string>

#include "catalogs/TFmKart.h"

namespace production {

class TFmKart_NormRazh : public catalogs::TFmKart {
public:
    // Workshops: the coefficients of KoefRazpr per workshop of Zvena instead of the norms of
    // NormRazh per product of Mat.
    explicit TFmKart_NormRazh(ui::Component* owner, bool workshops = false);

    ui::Label CodeL{this, "CodeL"};
    ui::Label StatL{this, "StatL"};
    ui::Label lbStojn{this, "lbStojn"};
    ui::Edit StojnE{this, "StojnE"};

    // The calculation item whose rows the card works on.
    std::string StatID;
    // Limits the card to the item, shown as its number and name.
    void SetItem(const std::string& id, const std::string& text);

    void btnNewClick() override;
    void btnOKClick() override;
    void edFindDblClick() override;
    void NumDblClick();

protected:
    void FieldsLoaded() override;

private:
    bool workshops_;
};

// The item of the norms card opened from the menu: chosen from the calculation items first; empty
// when the list was left.
std::string AskNormsItem(std::string& text);

// The norms or coefficients of the item (id, name), modal.
void OpenItemValuesCard(const std::string& caption, bool workshops, const std::string& id,
                        const std::string& text);

} // namespace production
