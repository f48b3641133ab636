// Code 128 and EAN-13 encoding into bar/space modules.
#include "platform/report/Barcode.h"

#include "platform/core/Error.h"

namespace report {

namespace {

// Widths of bar, space, bar, space, bar, space for the symbol values 0..105, then the stop.
const char* const kWidths[107] = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212",
    "221213", "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221",
    "223211", "221132", "221231", "213212", "223112", "312131", "311222", "321122", "321221",
    "312212", "322112", "322211", "212123", "212321", "232121", "111323", "131123", "131321",
    "112313", "132113", "132311", "211313", "231113", "231311", "112133", "112331", "132131",
    "113123", "113321", "133121", "313121", "211331", "231131", "213113", "213311", "213131",
    "311123", "311321", "331121", "312113", "312311", "332111", "314111", "221411", "431111",
    "111224", "111422", "121124", "121421", "141122", "141221", "112214", "112412", "122114",
    "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111", "111242",
    "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311",
    "113141", "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

// These values change the code set within a symbol: the shift holds for the next character, the
// other three until another switch.
constexpr int kShift = 98;
constexpr int kCodeC = 99;
constexpr int kCodeB = 100;
constexpr int kCodeA = 101;
// Negative, so it cannot be mistaken for a character code 0..127; the digit and set tests all
// reject it.
constexpr int kFnc1Item = -1;

enum class Set { A, B, C };

bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

// Counts the digits from i without consuming them. An FNC1 item ends the run, and i at the end
// gives 0.
int DigitRun(const std::vector<int>& items, std::size_t i) {
    int n = 0;
    while (i < items.size() && IsDigit(items[i])) {
        ++n;
        ++i;
    }
    return n;
}

// A or B for the characters from i: A when a control character comes before any lower-case
// letter, B otherwise.
Set ChooseAB(const std::vector<int>& items, std::size_t i) {
    for (; i < items.size(); ++i) {
        const int c = items[i];
        // The lower bound keeps an FNC1 item, which is -1, from passing as a control character.
        if (c >= 0 && c < 32)
            return Set::A;
        // Set A ends at character 95, so the backtick and the characters after "z" ask for B just
        // as the letters do.
        if (c >= 96)
            return Set::B;
    }
    return Set::B;
}

// The sets overlap in 32..95, where neither forces a change; every character 0..127 lies in at
// least one of them.
bool InSet(Set s, int c) {
    if (s == Set::A)
        return c >= 0 && c < 96;
    return c >= 32 && c < 128;
}

// The character must already be in the set. Set A puts the control characters after the printable
// ones: a tab (9) becomes 73, while "A" (65) is 33 in both sets.
int ValueIn(Set s, int c) {
    if (s == Set::A)
        return c < 32 ? c + 64 : c - 32;
    return c - 32;
}

} // namespace

const char* Code128Widths(int value) {
    if (value < 0 || value > 106)
        throw core::Error("Невалидна стойност на символ от Code 128: " + std::to_string(value));
    return kWidths[value];
}

std::vector<int> EncodeCode128(std::string_view text, bool gs1) {
    std::vector<int> items;
    if (gs1)
        items.push_back(kFnc1Item);
    for (char ch : text) {
        // Without the unsigned step a byte above 127 could turn negative where char is signed,
        // slip past the check below and even equal kFnc1Item.
        const int c = static_cast<unsigned char>(ch);
        if (c >= 128)
            throw core::Error("Текстът \"" + std::string(text) +
                              "\" съдържа знаци, които Code 128 не кодира");
        items.push_back(gs1 && c == 29 ? kFnc1Item : c);
    }
    if (items.empty())
        throw core::Error("Няма текст за баркод");

    // The start set is chosen by the first real character, since FNC1 is written the same way in
    // all three sets.
    std::size_t i = 0;
    std::size_t firstData = 0;
    while (firstData < items.size() && items[firstData] == kFnc1Item)
        ++firstData;
    const int lead = DigitRun(items, firstData);
    const std::size_t dataLen = items.size() - firstData;
    Set set;
    std::vector<int> out;
    // Set C pays off at once for four leading digits, or for two or more that are the whole text:
    // "1234AB" and "12" start in C, "12A" in B.
    if (lead >= 4 || (lead >= 2 && static_cast<std::size_t>(lead) == dataLen)) {
        set = Set::C;
        out.push_back(kCode128StartC);
    } else {
        set = ChooseAB(items, firstData);
        out.push_back(set == Set::A ? kCode128StartA : kCode128StartB);
    }

    // Each pass either writes items and moves i past them, or writes a set change and leaves i for
    // the next pass.
    while (i < items.size()) {
        const int c = items[i];
        if (c == kFnc1Item) {
            out.push_back(kCode128Fnc1);
            ++i;
            continue;
        }
        if (set == Set::C) {
            if (DigitRun(items, i) >= 2) {
                // Two digits make one symbol: "4" and "7" give the value 47.
                out.push_back((items[i] - '0') * 10 + (items[i + 1] - '0'));
                i += 2;
                continue;
            }
            // A lone digit or any other character cannot be written in C. The run here is below
            // two, so the new set does not switch straight back.
            set = ChooseAB(items, i);
            out.push_back(set == Set::A ? kCodeA : kCodeB);
            continue;
        }
        const int run = DigitRun(items, i);
        const bool toEnd = i + static_cast<std::size_t>(run) == items.size();
        // Inside a text, C costs two switches: six digits take 3 + 2 symbols instead of 6, while
        // four would gain nothing. At the end there is no switch back, so four digits take 3
        // instead of 4.
        if (run >= 6 || (run >= 4 && toEnd)) {
            // Writing the first digit now leaves an even run: a closing "12345" becomes 1, switch,
            // 23, 45, with no digit stranded in C.
            if (run % 2 == 1) {
                out.push_back(ValueIn(set, c)); // the odd digit stays in this set
                ++i;
            }
            set = Set::C;
            out.push_back(kCodeC);
            continue;
        }
        if (!InSet(set, c)) {
            const Set other = set == Set::A ? Set::B : Set::A;
            // One character of the other set: shift; more: switch.
            const bool single =
                i + 1 >= items.size() || items[i + 1] == kFnc1Item || InSet(set, items[i + 1]);
            // A tab between lower-case letters costs a shift and its value, and the text goes on
            // in B; two tabs in a row switch to A instead.
            if (single) {
                out.push_back(kShift);
                out.push_back(ValueIn(other, c));
                ++i;
                continue;
            }
            // No continue here: the character itself is written below, in the set just chosen.
            out.push_back(other == Set::A ? kCodeA : kCodeB);
            set = other;
        }
        out.push_back(ValueIn(set, c));
        ++i;
    }

    // The start symbol and the first one after it both have weight 1, then the weight grows by
    // position. For "12": 105 + 12 * 1 = 117, and 117 % 103 = 14, giving 105, 12, 14, 106.
    long sum = out[0];
    for (std::size_t k = 1; k < out.size(); ++k)
        sum += static_cast<long>(out[k]) * static_cast<long>(k);
    out.push_back(static_cast<int>(sum % 103));
    out.push_back(kCode128Stop);
    return out;
}

std::vector<bool> Code128Modules(const std::vector<int>& symbols) {
    std::vector<bool> modules;
    // A symbol takes 11 modules; the stop has 13, hence the two extra.
    modules.reserve(symbols.size() * 11 + 2);
    for (int s : symbols) {
        const char* w = Code128Widths(s);
        // Each symbol begins with a bar, and six widths end on a space, so neighbours never merge.
        // The stop's seventh width is the closing bar.
        bool bar = true;
        for (const char* p = w; *p; ++p) {
            modules.insert(modules.end(), static_cast<std::size_t>(*p - '0'), bar);
            bar = !bar;
        }
    }
    return modules;
}

namespace {

const char* const kEanL[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                               "0110001", "0101111", "0111011", "0110111", "0001011"};
// The first digit is not drawn as modules; it is told by which of the next six digits use L and
// which use G.
const char* const kEanParity[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                    "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};

// Needs at least twelve characters, all digits. For 123456789012 the sum is 26 + 3 * 22 = 92, so
// the digit is 8; the outer % 10 turns 10 into 0 when the sum ends in 0.
int EanCheckDigit(std::string_view twelve) {
    int sum = 0;
    for (std::size_t k = 0; k < 12; ++k)
        sum += (twelve[k] - '0') * (k % 2 == 0 ? 1 : 3);
    return (10 - sum % 10) % 10;
}

} // namespace

std::string Ean13WithCheckDigit(std::string_view digits) {
    // Length and digits are settled before EanCheckDigit and the table lookups, which index by
    // them unchecked.
    bool ok = digits.size() == 12 || digits.size() == 13;
    for (char c : digits)
        ok = ok && c >= '0' && c <= '9';
    if (!ok)
        throw core::Error("\"" + std::string(digits) + "\" не е код EAN-13 (12 или 13 цифри)");
    const int check = EanCheckDigit(digits.substr(0, 12));
    if (digits.size() == 13 && digits[12] - '0' != check)
        throw core::Error("Грешна контролна цифра на кода EAN-13 \"" + std::string(digits) + "\"");
    return std::string(digits.substr(0, 12)) + static_cast<char>('0' + check);
}

std::vector<bool> EncodeEan13Modules(std::string_view digits) {
    const std::string code = Ean13WithCheckDigit(digits);
    std::vector<bool> m;
    // Guards of 3, 5 and 3 modules and twelve digits of 7.
    m.reserve(95);
    // One table serves three patterns. For the digit 0, L is 0001101, inverting gives R as
    // 1110010, and inverting and reversing gives G as 0100111.
    auto put = [&m](const char* bits, bool invert, bool reverse) {
        std::string b(bits);
        if (reverse)
            b.assign(b.rbegin(), b.rend());
        for (char c : b)
            m.push_back((c == '1') != invert);
    };
    put("101", false, false);
    const char* parity = kEanParity[code[0] - '0'];
    for (int k = 1; k <= 6; ++k) {
        const char* l = kEanL[code[static_cast<std::size_t>(k)] - '0'];
        if (parity[k - 1] == 'L')
            put(l, false, false);
        else
            put(l, true, true); // G: the R pattern reversed
    }
    put("01010", false, false);
    for (int k = 7; k <= 12; ++k)
        put(kEanL[code[static_cast<std::size_t>(k)] - '0'], true, false); // R
    put("101", false, false);
    return m;
}

BarcodePattern EncodeBarcode(BarcodeType type, std::string_view text) {
    BarcodePattern p;
    switch (type) {
    case BarcodeType::Code128:
    case BarcodeType::GS1_128: {
        // "&FNC1;" written in the text is the function character: at the start it makes the
        // symbol GS1-128, inside it separates the fields.
        constexpr std::string_view kFnc1 = "&FNC1;";
        bool gs1 = type == BarcodeType::GS1_128;
        // The leading marker is cut off because EncodeCode128 writes the first FNC1 itself;
        // leaving it in a GS1_128 text would give two.
        if (text.substr(0, kFnc1.size()) == kFnc1) {
            gs1 = true;
            text.remove_prefix(kFnc1.size());
        }
        std::string data;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text.substr(i, kFnc1.size()) == kFnc1) {
                // Character 29 is what EncodeCode128 turns into FNC1 when gs1 is set.
                data += '\x1d';
                // The loop's own step adds the last character of the marker.
                i += kFnc1.size() - 1;
            } else {
                data += text[i];
            }
        }
        p.Modules = Code128Modules(EncodeCode128(data, gs1));
        // Separators and other control characters are encoded but not printed.
        for (char c : data)
            if (static_cast<unsigned char>(c) >= 32)
                p.HumanText += c;
        break;
    }
    case BarcodeType::EAN13:
        // The check digit is added first, so twelve given digits are printed as thirteen, the same
        // ones that are drawn.
        p.HumanText = Ean13WithCheckDigit(text);
        p.Modules = EncodeEan13Modules(p.HumanText);
        break;
    }
    return p;
}

} // namespace report
