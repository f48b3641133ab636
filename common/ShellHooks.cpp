// The installed dispatcher and session countdown.
#include "common/ShellHooks.h"

#include <utility>

#include "common/CatalogTexts.h"
#include "platform/ui/MessageDialog.h"

namespace common {

namespace {
// Keeps four replaceable callbacks, each in a static inside its accessor, so it exists from the
// first use whatever the start-up order of other files. The setters move a new function in, and
// the calling functions take it out and run it when it is not empty. Only the coded error has a
// fallback of its own; the others do nothing without a callback. No lock guards the slots.
FeatureOpener& Opener() {
    static FeatureOpener opener;
    return opener;
}
std::function<void()>& ClockReset() {
    static std::function<void()> reset;
    return reset;
}
std::function<void(int, const std::string&)>& CodedErrorShower() {
    static std::function<void(int, const std::string&)> shower;
    return shower;
}
std::function<void()>& MenuRebuild() {
    static std::function<void()> rebuild;
    return rebuild;
}
} // namespace

void SetFeatureOpener(FeatureOpener opener) {
    Opener() = std::move(opener);
}

void OpenFeature(int Menu1, int Menu2, int Feature, const std::string& Caption) {
    // A copy is called, not the slot itself, so the opener may install another one while it runs.
    if (const FeatureOpener opener = Opener())
        opener(Menu1, Menu2, Feature, Caption);
}

void SetSessionClockReset(std::function<void()> reset) {
    ClockReset() = std::move(reset);
}

void ResetSessionClock() {
    if (const auto reset = ClockReset())
        reset();
}

void SetCodedErrorShower(std::function<void(int code, const std::string& extra)> shower) {
    CodedErrorShower() = std::move(shower);
}

void ShowCodedError(int Code, const std::string& Extra) {
    // The return keeps the message box below from following the shell's own window.
    if (const auto shower = CodedErrorShower())
        return shower(Code, Extra);
    std::string text;
    GetErrorText(Code, text);
    ui::ShowMessageDialog(text + " " + Extra, ui::mtError, "PELVA '98", {ui::mbOK});
}

void SetMainMenuRebuild(std::function<void()> rebuild) {
    MenuRebuild() = std::move(rebuild);
}

void RebuildMainMenu() {
    if (const auto rebuild = MenuRebuild())
        rebuild();
}

} // namespace common
