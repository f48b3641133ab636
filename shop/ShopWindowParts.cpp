// The parts the shop windows share.
#include "shop/ShopWindowParts.h"

#include <utility>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace shop {

bool RefuseOn(ui::Form& form, const std::string& text, ui::Control& focus) {
    ui::ShowMessageDialog(text, ui::mtWarning, kShopCaption, {ui::mbOK});
    form.SetActiveControl(&focus);
    return false;
}

void BindPickKeys(ui::Edit& field, std::function<void()> pick, std::function<void()> second) {
    field.OnDblClick = [pick](ui::Component&) { pick(); };
    field.OnKeyUp = [pick = std::move(pick), second = std::move(second)](ui::Component&, int& key,
                                                                         ui::ShiftState) {
        const bool f10 = key == ui::VK_F10, f9 = key == ui::VK_F9 && second;
        key = 0; // every key released in a lookup field stays there
        if (f10)
            pick();
        else if (f9)
            second();
    };
}

} // namespace shop
