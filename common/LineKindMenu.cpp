// The document-line kind question.
#include "common/LineKindMenu.h"

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace common {

namespace {

// Empty until the program installs it: MakeLineKindMenu then returns an empty pointer, while
// ChooseLineKind throws.
std::function<ui::Owned<LineKindMenuForm>()> g_factory;

// Name of the stored setting that carries the last chosen kind from one call to the next.
constexpr const char* kChoiceValue = "FaktChoice";

// Token n (from 1) of the user's restriction row read as a Boolean; empty, missing or not a
// Boolean is false.
bool Restriction(int n) {
    // Tokens are counted from 1 here but from 0 in Qstr, so Restriction(9) reads index 8. A row
    // with fewer than nine tokens gives false before Qstr is called.
    if (TokenCount(CurrentSession().UserFilter, U'\0') < n)
        return false;
    const std::string token = Qstr(CurrentSession().UserFilter, n - 1, U'\0');
    if (token.empty())
        return false;
    try {
        return SettingTextToBool(token);
    } catch (const std::exception&) {
        return false;
    }
}

// The reference points into the menu and must not be used after the menu is freed.
ui::Control& Button(LineKindMenuForm& menu, const char* name) {
    ui::Control* c = menu.FindControl(name);
    if (!c)
        throw core::Error(std::string("Менюто няма бутон ") + name);
    return *c;
}

} // namespace

void SetLineKindMenuFactory(std::function<ui::Owned<LineKindMenuForm>()> factory) {
    g_factory = std::move(factory);
}

ui::Owned<LineKindMenuForm> MakeLineKindMenu() {
    if (!g_factory)
        return {};
    return g_factory();
}

// Asks for the kind of a new document line and returns the menu's Ctag. The Show flags decide
// which buttons are visible; the user's restrictions only disable, so a forbidden kind can still
// be seen but not pressed.
int ChooseLineKind(bool ShowMat, bool ShowStok, bool ShowGP, bool ShowDMA, bool ShowProt,
                   bool ShowUsl, bool ShowFreeText, const std::string& Caption, bool ShowConsi,
                   const std::string& ProtCaption, ui::Form* Parent) {
    // Counted before anything can fail; the test ahead of ShowModal relies on the first call of
    // the session being number 1.
    ++CurrentSession().LineKindMenuCount;
    const int remembered = core::TryStrToInt(ReadRegSetting(kChoiceValue)).value_or(0);
    if (!g_factory)
        throw core::Error("Менюто за вид на реда не е налично");
    ui::Owned<LineKindMenuForm> menu = g_factory();
    if (Parent) {
        // Aligns the middles of both forms: a parent at 100 with height 600 and a menu 200 high
        // give 100 + 300 - 100 = 300.
        menu->SetTop(Parent->Top() + Parent->Height() / 2 - menu->Height() / 2);
        menu->SetLeft(Parent->Left() + Parent->Width() / 2 - menu->Width() / 2);
    }
    ui::Control& mat = Button(*menu, "btnMat");
    ui::Control& stok = Button(*menu, "btnStok");
    ui::Control& gp = Button(*menu, "btnGP");
    ui::Control& dma = Button(*menu, "btnDMA");
    ui::Control& prot = Button(*menu, "btnProt");
    ui::Control& consi = Button(*menu, "BtnConsi");
    ui::Control& usl = Button(*menu, "btnUsl");
    ui::Control& freeText = Button(*menu, "btnFreetext");
    ui::Control& exit = Button(*menu, "btnExit");
    // The settings may rename the goods and products buttons; a blank setting keeps the caption
    // the menu came with.
    const std::string goods = GetNastr(1, 703, 800, 20);
    if (!core::Trim(goods).empty())
        stok.SetCaption(goods);
    const std::string products = GetNastr(1, 703, 800, 21);
    if (!core::Trim(products).empty())
        gp.SetCaption(products);
    if (!CurrentSession().UserFilter.empty()) {
        const bool sales = core::Copy(Caption, 1, 8) == "Продажба";
        // Token 1 switches the restrictions on for sales and token 9 for other documents. If the
        // relevant one is false, no button is disabled here, whatever the remaining tokens say.
        if ((sales && Restriction(1)) || (!sales && Restriction(9))) {
            mat.SetEnabled(ShowMat && Restriction(2));
            stok.SetEnabled(ShowStok && Restriction(3));
            gp.SetEnabled(sales && ShowGP && Restriction(4));
            dma.SetEnabled(ShowDMA && Restriction(5));
            prot.SetEnabled(sales && ShowProt && Restriction(6));
            // A transfer is not a sale, so the line above has just disabled prot. With a caption
            // of its own the button is given back according to ShowProt alone, without token 6,
            // and therefore this must come second.
            if (core::Copy(Caption, 1, 11) == "Преместване" && !ProtCaption.empty())
                prot.SetEnabled(ShowProt);
            usl.SetEnabled(ShowUsl && Restriction(8));
            consi.SetEnabled(ShowConsi && Restriction(7));
        }
    }
    menu->SetCaption(Caption);
    // Presets the result with the remembered kind, which is what gets returned when the menu is
    // not shown.
    menu->Ctag = remembered;
    mat.SetVisible(ShowMat);
    stok.SetVisible(ShowStok);
    gp.SetVisible(ShowGP);
    dma.SetVisible(ShowDMA);
    prot.SetVisible(ShowProt);
    consi.SetVisible(ShowConsi);
    usl.SetVisible(ShowUsl);
    freeText.SetVisible(ShowFreeText);
    exit.SetVisible(true);
    if (!ProtCaption.empty())
        prot.SetCaption(ProtCaption);
    // With this setting on, the first call of the session skips the question and answers with the
    // remembered kind; later calls show the menu.
    if (!(CurrentSession().LineKindMenuCount == 1 && CurrentSession().Nastr_1_703_789_919))
        menu->ShowModal();
    // Ctag must be read before reset frees the menu.
    const int result = menu->Ctag;
    menu.reset();
    // Leaving through exit is not stored, so the previous choice stays remembered for the next
    // call.
    if (result != lkExit)
        WriteRegSetting(kChoiceValue, std::to_string(result));
    return result;
}

} // namespace common
