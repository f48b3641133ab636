// The keyboard and code-field behaviour that the data-entry windows share: Enter moves on as Tab
// does, "+" of the numeric keypad fills a date field with today, and a typed catalogue code is
// checked at once and shown with its name; the pick list of a code field by catalogue kind.
#pragma once
#include <string>

#include "platform/ui/Controls.h"

namespace common {

// Catalogue kinds of the code checks and pick lists.
constexpr int kKindWarehouse = 1000; // Skld
constexpr int kKindMol = 2000;       // Mol
constexpr int kKindMaterial = 3000;  // Mat
constexpr int kKindCustomer = 4000;  // Klienty
constexpr int kKindUnit = 5000;      // Zvena

// A key-press handler: every key counts as user activity; Enter becomes 0 (typing nothing) and
// the focus moves to the next control as with Tab. Other keys pass unchanged.
void EnterAsTab(ui::Component& Sender, char32_t& Key);

// A key-down helper of date fields: with the "+" key of the numeric keypad (107) the edit gets
// today's date "dd.mm.yyyy", the focus moves on as with Tab and the result is True (the key
// itself is left to the caller). Any other key, or no edit, gives False and changes nothing.
bool PlusKeyToday(ui::Edit* Edit, int Key);

// Checks the code in Edit against the kind's catalogue (FBDATA). An empty field: NameLabel
// cleared, the focus to the field, the warning "Не сте попълнили полето", False. With UpCase a
// text that starts with a Latin small letter is upper-cased. Found: NameLabel shows the name,
// UnitLabel (materials) the short name of the material's first unit, the focus moves on when
// MoveNext is set, True. Not found: a message naming the table, the code and ProdOperation,
// NameLabel cleared, the focus to the field, False. Edit missing: False. An unknown kind throws
// core::Error; lookup errors reach the caller.
bool CheckCatalogueCode(int Kind, ui::Control* Edit, ui::Control* NameLabel, ui::Control* UnitLabel,
                        bool MoveNext, bool UpCase);

// The pick list of the kind's catalogue starting at the edit's text (only materials take
// Filter); Result is the chosen code, empty on cancel or for an unknown kind.
void ShowHelpByKind(int Kind, const ui::Control& Edit, const std::string& Filter,
                    std::string& Result);

// The input box "Свободен текст" / "Текст" starting at Text: True and the new text on OK, False
// and Text unchanged on cancel.
bool AskFreeText(std::string& Text);

} // namespace common
