// The customs declaration (736): the declaration window in its import kind, whose goods come from
// the purchase documents it adds.
#pragma once
#include "purchases/CustomsDeclarationForm.h"

namespace purchases {

class TMit_Dekfm : public CustomsDeclarationForm {
public:
    explicit TMit_Dekfm(ui::Component* owner)
        : CustomsDeclarationForm(owner, CustomsDeclarationKind::Import) {}
};

} // namespace purchases
