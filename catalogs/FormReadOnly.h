// The switch of a form's data controls between browsing (read-only) and editing, by the Tag
// of each control.
#pragma once

namespace ui {
class Form;
}

namespace catalogs {

// Tag 100 (edit), 111 (memo), 200, 220, 250 (combo boxes): read-only with the window-text font
// on the button face, or editable with the active-caption font on the window colour; 300 (check
// box), 400 (radio group): read-only as disabled; 500 (navigator), 1000 (button): disabled or
// enabled. Other Tags are left alone.
void SetFormReadOnlyByTag(ui::Form& form, bool readOnly);

} // namespace catalogs
