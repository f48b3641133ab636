// The print buttons of the production-course planning form: their captions and tags by mode,
// and PrintKursBtnClick, which picks the print of the mode and button.
#pragma once

namespace custom {

class TVuskelSpr_Frm;

// The buttons' captions, tags and clicks (in the constructor).
void PrepareCoursePrints(TVuskelSpr_Frm& f);
// Which buttons the form's mode shows (when it is shown).
void ShowCoursePrints(TVuskelSpr_Frm& f);

} // namespace custom
