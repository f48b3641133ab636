// What the shop windows share: the message box caption, the test of a typed number, the refusal
// that names the field to fix, and the pick-list keys of a field.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Amount.h"
#include "platform/core/Text.h"

#include "platform/core/DateTime.h"
#include "shop/posting/ShopBalances.h"

namespace ui {
class Button;
class Control;
class Edit;
class Form;
class GroupBox;
class RowLayout;
class Label;
class Panel;
} // namespace ui

namespace shop {

inline constexpr const char* kShopCaption = "PELVA '98";
inline constexpr const char* kNotANumberText = "Невалидни данни за числово поле!";

// A typed text reads as a number (an empty one as 0).
inline bool IsNumberText(const std::string& text) {
    return core::ParseAmount(core::Trim(text)) != core::kNotANumber;
}

// The refusal in the program's message box, the focus then on the field. Always false.
bool RefuseOn(ui::Form& form, const std::string& text, ui::Control& focus);

// F10 (and a double click) opens the field's pick list; F9, when given, its second one. Every
// key released in the field is consumed.
void BindPickKeys(ui::Edit& field, std::function<void()> pick,
                  std::function<void()> second = nullptr);

// One row of a party's group: its caption, the code field and the code's name.
struct PartyRow {
    ui::Label* Caption;
    const char* Text;
    ui::Edit* Field;
    ui::Label* Name;
};
// A party's group box: its caption over the place row and the MOL row.
void PlaceParty(ui::GroupBox& box, const char* caption, const PartyRow& place, const PartyRow& mol);
// The giving and the receiving groups side by side from row `row`; the next free row.
int PlaceParties(ui::RowLayout& rows, int row, ui::GroupBox& giving, ui::GroupBox& receiving);

// A row editor's "ОК" and "Отказ" buttons, the second one closing it as a cancel.
void SetOkCancel(ui::Button& ok, ui::Button& cancel);
// The stock panel's one line: its caption, the quantity, "Стойност" and the value.
void PlaceStockLine(ui::Panel& panel, ui::Label& caption, const std::string& text,
                    ui::Label& quantity, ui::Label& valueCaption, ui::Label& value);
// The shop's balances at the levels to the accounting date, the VAT ones 0 when the row carries
// no VAT; the quantity and the value shown in the two labels.
ShopBalanceFigures ShowShopStock(core::DateTime accounting, const ShopLevels& levels, bool vat,
                                 ui::Label& quantity, ui::Label& value);
// The deals' material pick list (874) for the typed code; true when one was chosen into the
// field.
bool PickDealMaterial(ui::Edit& field);

} // namespace shop
