// Barcodes: Code 128 / GS1-128 and EAN-13 module patterns read back symbol by symbol, and a
// printed barcode read by zbarimg from the page picture.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "platform/core/Error.h"
#include "platform/report/Barcode.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/Report.h"
#include "testing/ReportTestUtil.h"

namespace report {
namespace barcode_test {

// What the reader below recovers from a symbol, kept apart so that a test can check the text, the
// GS1 mark and the raw values.
struct Decoded {
    // Characters after decoding; an FNC1 that is not in first place appears here as the group
    // separator 0x1d.
    std::string text;
    bool gs1 = false;
    // All values in order, with the start symbol first and the check value and stop last, so the
    // data sits at indexes 1 to size - 3.
    std::vector<int> symbols;
};

// Reads a Code 128 module pattern back: widths to symbol values, the check value, then the
// characters by code set.
Decoded ReadCode128(const std::vector<bool>& modules) {
    // Lengths of the alternating bars and spaces: modules 1,1,0,1 give runs 2, 1, 1.
    std::vector<int> runs;
    for (std::size_t i = 0; i < modules.size();) {
        std::size_t j = i;
        while (j < modules.size() && modules[j] == modules[i])
            ++j;
        runs.push_back(static_cast<int>(j - i));
        i = j;
    }
    // The reverse of the library's own width table. The reader thus tests how symbols are chosen
    // and joined; the zbarimg test further down is the independent judge of the bars.
    std::map<std::string, int> byWidths;
    for (int v = 0; v <= 106; ++v)
        byWidths[Code128Widths(v)] = v;
    Decoded d;
    std::size_t k = 0;
    while (k < runs.size()) {
        // The stop symbol has seven elements and the others six, so exactly seven runs left means
        // the stop. With 13 left, six are taken and the stop remains.
        const std::size_t n = runs.size() - k == 7 ? 7 : 6;
        std::string w;
        for (std::size_t e = 0; e < n; ++e)
            w += static_cast<char>('0' + runs[k + e]);
        auto it = byWidths.find(w);
        if (it == byWidths.end())
            throw std::runtime_error("no symbol with widths " + w);
        d.symbols.push_back(it->second);
        k += n;
    }
    // Start, check value and stop are the least a symbol can hold. This test also keeps the size -
    // 2 below from wrapping round.
    if (d.symbols.size() < 3 || d.symbols.back() != kCode128Stop)
        throw std::runtime_error("no stop symbol");
    // The start counts once and each later value is multiplied by its position; the check value
    // and the stop are left out by i + 2. Values 105 and 12 give 105 + 12 * 1 = 117, and 117 % 103
    // = 14 is the check value.
    long sum = d.symbols[0];
    for (std::size_t i = 1; i + 2 < d.symbols.size(); ++i)
        sum += static_cast<long>(d.symbols[i]) * static_cast<long>(i);
    if (sum % 103 != d.symbols[d.symbols.size() - 2])
        throw std::runtime_error("bad check value");
    char set = d.symbols[0] == kCode128StartA ? 'A' : d.symbols[0] == kCode128StartB ? 'B' : 'C';
    for (std::size_t i = 1; i + 2 < d.symbols.size(); ++i) {
        const int v = d.symbols[i];
        // FNC1 has the same value in all three sets, so it is handled before the set matters.
        // Directly after the start it marks GS1; later on it separates fields.
        if (v == kCode128Fnc1) {
            if (i == 1)
                d.gs1 = true;
            else
                d.text += '\x1d';
            continue;
        }
        // Set C goes first because values change meaning with the set: 99 is the digits "99" here
        // but a switch to set C in A and B. A value of 7 gives "07", both digits being kept.
        if (set == 'C') {
            if (v == 100)
                set = 'B';
            else if (v == 101)
                set = 'A';
            else {
                d.text += static_cast<char>('0' + v / 10);
                d.text += static_cast<char>('0' + v % 10);
            }
            continue;
        }
        if (v == 99) {
            set = 'C';
        } else if (v == 98) { // shift: one character of the other set
            // The shifted symbol is consumed here by the extra ++i, and set stays as it was for
            // the symbol after it. The formulas are swapped: from set A the value is read as set
            // B, and from B as A.
            const int s = d.symbols[++i];
            d.text += static_cast<char>(set == 'A' ? s + 32 : (s < 64 ? s + 32 : s - 64));
        } else if ((set == 'A' && v == 100) || (set == 'B' && v == 101)) {
            set = set == 'A' ? 'B' : 'A';
        } else {
            // Set B is a plain offset of 32, so 33 is 'A'. In set A the values from 64 up are
            // control characters: 73 is 9, the tab.
            d.text += static_cast<char>(set == 'B' ? v + 32 : (v < 64 ? v + 32 : v - 64));
        }
    }
    return d;
}

TEST(BarcodeTest, Code128PatternsReadBackToTheirText) {
    // The texts force different paths: a lone digit that cannot form a pair, odd and even digit
    // runs, letters between digits, and a tab, found only in set A, next to lower case letters,
    // found only in set B.
    const char* const texts[] = {"12345120519V195C1A", "1234",      "12",   "ABC-abc",  "9",
                                 "00123456789012",     "A1234567B", "x\ty", "Lot 42\t7"};
    for (const char* t : texts) {
        for (bool gs1 : {false, true}) {
            const std::vector<bool> modules = Code128Modules(EncodeCode128(t, gs1));
            EXPECT_EQ(modules.size() % 11, 2u) << t; // 11 per symbol, 13 for the stop
            const Decoded d = ReadCode128(modules);
            EXPECT_EQ(d.text, t) << t;
            EXPECT_EQ(d.gs1, gs1) << t;
        }
    }
}

TEST(BarcodeTest, DigitRunsPackInPairsAndGroupSeparatorsBecomeFnc1) {
    // FNC1, ten digits in five pairs, then the rest in set B.
    const std::vector<int> s = EncodeCode128("12345120519V195C1A", true);
    ASSERT_GE(s.size(), 8u);
    EXPECT_EQ(s[0], kCode128StartC);
    EXPECT_EQ(s[1], kCode128Fnc1);
    EXPECT_EQ((std::vector<int>{s[2], s[3], s[4], s[5], s[6]}),
              (std::vector<int>{12, 34, 51, 20, 51}));
    // The text begins with eleven digits. Five pairs use ten of them, and the 9 has no partner
    // before the V, so it must go in another set.
    EXPECT_EQ(s[7], 100); // to set B for "9V195C1A"

    // The literal is split after \x1d because a hex escape takes all the hex digits that follow
    // it; "\x1d3712" would be read as one number.
    const Decoded d = ReadCode128(Code128Modules(EncodeCode128("10ABC\x1d"
                                                               "3712",
                                                               true)));
    EXPECT_TRUE(d.gs1);
    EXPECT_EQ(d.text, "10ABC\x1d"
                      "3712");

    // Characters outside the code sets and an empty text are errors, not empty symbols.
    EXPECT_THROW(EncodeCode128("Сметка", false), core::Error);
    EXPECT_THROW(EncodeCode128("", false), core::Error);
}

// "&FNC1;" written in a Code 128 text is the function character: leading, the symbol is GS1-128;
// inside, it separates the fields. The text under the bars leaves the marks out.
TEST(BarcodeTest, WrittenFnc1MarksMakeAGs1Symbol) {
    // The marks become function symbols, so the first sets gs1 and the second reads back as 0x1d,
    // while HumanText simply joins the two fields.
    const BarcodePattern p = EncodeBarcode(BarcodeType::Code128, "&FNC1;240RU1&FNC1;104A5R3");
    const Decoded d = ReadCode128(p.Modules);
    EXPECT_TRUE(d.gs1);
    EXPECT_EQ(d.text, "240RU1\x1d"
                      "104A5R3");
    EXPECT_EQ(p.HumanText, "240RU1104A5R3");
    // Without the closing "1;" this is no mark, so the characters are encoded and shown as
    // written.
    const BarcodePattern plain = EncodeBarcode(BarcodeType::Code128, "AB&FNC");
    EXPECT_FALSE(ReadCode128(plain.Modules).gs1);
    EXPECT_EQ(plain.HumanText, "AB&FNC");
}

TEST(BarcodeTest, Ean13ModulesFollowTheParityOfTheFirstDigit) {
    // Left-hand odd codes for the digits 0 to 9. The other two sets follow from them: R is L with
    // the bits inverted, and G is R reversed. For 0, L is 0001101, R is 1110010 and G is 0100111.
    const char* const L[10] = {"0001101", "0011001", "0010011", "0111101", "0100011",
                               "0110001", "0101111", "0111011", "0110111", "0001011"};
    // The first digit has no bars of its own; the mix of L and G in the left half tells it. A
    // leading 4 gives LGLLGG.
    const char* const parity[10] = {"LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
                                    "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
    auto read = [&](const std::vector<bool>& m) {
        std::string bits;
        for (bool b : m)
            bits += b ? '1' : '0';
        // The 95 modules are a guard of 3, six digits of 7, a centre of 5, six digits of 7 and a
        // guard of 3. That puts the centre at 45, the right half at 50 and the last guard at 92.
        EXPECT_EQ(bits.substr(0, 3), "101");
        EXPECT_EQ(bits.substr(45, 5), "01010");
        EXPECT_EQ(bits.substr(92, 3), "101");
        std::string digits, par;
        for (int k = 0; k < 12; ++k) {
            const std::string code = bits.substr(k < 6 ? 3 + 7 * k : 50 + 7 * (k - 6), 7);
            // A code that matches no digit adds nothing, so the result comes out too short and the
            // caller's comparison fails.
            for (int d = 0; d < 10; ++d) {
                std::string g(L[d]), r(L[d]);
                for (char& c : r)
                    c = c == '1' ? '0' : '1';
                g.assign(r.rbegin(), r.rend());
                if (k < 6 && code == L[d]) {
                    digits += static_cast<char>('0' + d);
                    par += 'L';
                } else if (k < 6 && code == g) {
                    digits += static_cast<char>('0' + d);
                    par += 'G';
                } else if (k >= 6 && code == r) {
                    digits += static_cast<char>('0' + d);
                }
            }
        }
        for (int d = 0; d < 10; ++d)
            if (par == parity[d])
                return static_cast<char>('0' + d) + digits;
        // An unknown parity pattern gives "?" in place of the first digit, so it cannot pass for a
        // real number.
        return std::string("?") + digits;
    };
    // Twelve digits get their check digit: those in odd places add up to 20, those in even places
    // to 23, and 20 + 3 * 23 = 89 needs 1 to reach 90. Thirteen digits are taken whole and their
    // last one is verified.
    EXPECT_EQ(read(EncodeEan13Modules("400638133393")), "4006381333931");
    EXPECT_EQ(read(EncodeEan13Modules("3800123456787")), "3800123456787");
    EXPECT_EQ(Ean13WithCheckDigit("590123412345"), "5901234123457");
    EXPECT_THROW(EncodeEan13Modules("3800123456786"), core::Error); // wrong check digit
    EXPECT_THROW(EncodeEan13Modules("12345"), core::Error);
}

// A report with one barcode, rendered at 300 dots per inch and read by zbarimg.
std::string ScanPrintedBarcode(BarcodeType type, const std::string& text, const std::string& png) {
    // The band and the barcode have no owner and live on the stack; declared after the report,
    // they are destroyed before it.
    Report r;
    QRBand title(nullptr, "Title", &r, BandType::Title);
    title.SetHeight(120);
    QRBarcode code(nullptr, "NumBarcode", &title);
    code.SetType(type);
    code.SetText(text);
    code.SetBounds(40, 10, 360, 90);
    auto pages = r.Prepare();
    // Layout units are 96 to the inch, so the scale 300 / 96 turns the 360 units of the barcode's
    // width into 1125 picture dots.
    const std::vector<std::uint8_t> bytes = pages->RenderPng(0, 300.0 / 96.0);
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // zbarimg opens it.
    std::ofstream(png, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const std::string zbar = reporttest::FindTool("zbarimg");
    // An empty result here means the tool is missing, not that nothing was read; the test checks
    // for the tool first and skips.
    if (zbar.empty())
        return {};
    std::string out = reporttest::Run({zbar, "--quiet", "--raw", png}).out;
    // zbarimg ends its output with a line break that is not part of the barcode's text.
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

TEST(BarcodeTest, PrintedGs1128AndEan13DecodeWithZbar) {
    if (reporttest::FindTool("zbarimg").empty())
        GTEST_SKIP() << "zbarimg is not installed";
    const std::string dir = reporttest::OutputDir();
    EXPECT_EQ(ScanPrintedBarcode(BarcodeType::GS1_128, "12345120519V195C1A",
                                 dir + "/barcode_gs1_128.png"),
              "12345120519V195C1A");
    EXPECT_EQ(ScanPrintedBarcode(BarcodeType::Code128, "12345120519V195C1A",
                                 dir + "/barcode_code128.png"),
              "12345120519V195C1A");
    // Twelve digits go in and thirteen come back: 19 + 3 * 28 = 103 needs 7 to reach 110.
    EXPECT_EQ(ScanPrintedBarcode(BarcodeType::EAN13, "380012345678", dir + "/barcode_ean13.png"),
              "3800123456787");
}

TEST(BarcodeTest, ATextTheSymbologyCannotCarryPrintsWithoutBars) {
    Report r;
    QRBand title(nullptr, "Title", &r, BandType::Title);
    QRBarcode code(nullptr, "Code", &title);
    code.SetType(BarcodeType::EAN13);
    code.SetText("АБВ");
    auto pages = r.Prepare();
    const auto items = pages->FindItems(0, "Code");
    ASSERT_EQ(items.size(), 1u);
    // The encoding error does not stop the run: the item still stands on the page with its text,
    // and the missing modules are the only sign.
    EXPECT_TRUE(items[0]->Modules.empty());
    EXPECT_EQ(items[0]->Text, "АБВ");
}

} // namespace barcode_test
} // namespace report
