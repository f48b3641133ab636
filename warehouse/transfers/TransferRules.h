// The rules of the transfer window that need no window: the settings read as flags and texts,
// comma lists, the user's warehouse and kind rights from the filter row read at login, and the
// accelerator keys that choose the kind of the next line.
#pragma once
#include <string>
#include <vector>

namespace warehouse {

// The program's caption of its message boxes.
inline constexpr const char* kCaption = "PELVA '98";
// A warning box with the caption and an OK button.
void Warn(const std::string& text);
// A number in a display mask.
std::string Fmt(const std::string& mask, double v);

// A boolean setting; a text that is no flag counts as off.
bool Flag(int VidRab, int SubRab, int Nomer, int VidNastr);
// A text setting, "" when absent or unreadable.
std::string SettingText(int VidRab, int SubRab, int Nomer, int VidNastr);
// Whether the trimmed value is one of the comma list's trimmed items.
bool InCommaList(const std::string& value, const std::string& list);

// The user's row of FiltUsrSkl as the login read it: the values SKL, RON, Mat, Stok, GP, ...
// joined by #0.
struct UserWarehouseFilter {
    std::vector<std::string> Values;

    static UserWarehouseFilter Parse(const std::string& joined);
    // Value by position, "" when missing.
    std::string At(std::size_t i) const;
    // RON reads as true and SKL is not empty.
    bool Restricts() const;
    // Without a restriction every warehouse; else one of the comma list SKL.
    bool WarehouseAllowed(const std::string& code) const;
    // For a restricting row: "" when the kind is allowed, else the name of what is refused
    // ("Материали", "Стоки", "Готова продукция/Полуфабрикати"). The free-text kind 4 is never
    // refused.
    std::string KindRefusal(int kind) const;
};

// The kind chosen by a key while "Въвеждане" has the focus (Latin and Bulgarian layouts);
// -1 for any other key. Low-value items (5) only when they are offered.
int KindOfAccelerator(int key, bool lowValueItems);

// The article's account and posting-variant fields of a line's kind 0 to 2 (material, goods,
// finished product): Smetka/Vari, Smetka304/Vari304, Smetka303/Vari303; nullptr for another kind.
const char* KindAccountField(int kind);
const char* KindVariantField(int kind);

} // namespace warehouse
