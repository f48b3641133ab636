// The composer: one generator per scheme, living for the call only.
#include "custom/codes/ArticleCodeComposer.h"

#include "catalogs/TFmKart_Mat.h"
#include "custom/codes/TDoruvCode_frm.h"
#include "custom/codes/TDunovartaCode_Frm.h"
#include "custom/codes/TOskevCodeNew_frm.h"
#include "custom/codes/TVuskelCode_Frm.h"
#include "custom/codes/TYulmoCodeNew_Frm.h"
#include "platform/ui/Application.h"

namespace custom {

namespace {

// Shows the generator modally and writes Code only on OK, so a cancelled dialog leaves the
// caller's text as it was.
template <class T> bool Run(std::string& Code, bool hideLast = false) {
    auto form = ui::MakeForm<T>();
    // Checked at compile time: a form type without a HideLast member simply skips the assignment,
    // so one template serves all the generators.
    if constexpr (requires { form->HideLast; })
        form->HideLast = hideLast;
    if (form->ShowModal() != ui::mrOk)
        return false;
    Code = form->Composed();
    return true;
}

} // namespace

bool ComposeArticleCode(int Kind, std::string& Code) {
    // Cleared before the choice, so text from an earlier call cannot survive a cancel or an
    // unknown kind.
    Code.clear();
    switch (Kind) {
    case 0:
        return Run<TDoruvCode_frm>(Code);
    case 1:
        return Run<TKuvantCode_frm>(Code);
    case 2:
        return Run<TOskevCode_frm>(Code);
    case 3:
        return Run<TOskevCodeNew_frm>(Code);
    case 4:
        return Run<TPradulCodeNew_frm>(Code);
    case 5:
        return Run<TYulmoCodeNew_Frm>(Code);
    case 8:
        // The one scheme that asks for HideLast; the others run with false.
        return Run<TDunovartaCode_Frm>(Code, true);
    case 9:
        return Run<TVuskelCode_Frm>(Code);
    case 10:
        return Run<TGrelmudinCode_Frm>(Code);
    default:
        return false; // schemes 6 and 7 have no generator
    }
}

void InstallArticleCodeComposer() {
    // Passes a plain function pointer, so the composer carries no state between calls.
    catalogs::SetArticleCodeComposer(&ComposeArticleCode);
}

} // namespace custom
