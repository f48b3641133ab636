// What the shop windows share: the message box caption, the test of a typed number, the refusal
// that names the field to fix, and the pick-list keys of a field.
#pragma once
#include <functional>
#include <string>

#include "platform/core/Amount.h"
#include "platform/core/Text.h"

namespace ui {
class Control;
class Edit;
class Form;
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

} // namespace shop
