// The credit-transfer form: its rows of one-character boxes in two copies, the machine-read
// areas, the parties' data block, and the fill from a leva payment order.
#include "printing/TPrnPlatejno_Frm.h"

#include "platform/report/ReportTypes.h"
#include "platform/ui/Application.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PaymentOrderBoxes.h"

namespace printing {

namespace {

// Draws a payment form twice side by side and writes one order into both copies. The constructor
// creates each label, box and background under a name made of a copy prefix and a fixed part; Fill
// later finds them by the same names, so a name changed in one place must change in the other. The
// tables of box groups and machine-read areas serve both steps, which keeps drawing and filling in
// line. PrintCreditTransferOrder is the entry for callers, and a preview opens through QRep's
// OnPreview.
constexpr int kCopyOffset = 532; // the right copy, in layout pixels
// A row is 35 * 14 = 490 pixels wide, so the copy offset of 532 leaves a gap of 42 between the
// copies.
constexpr int kBox = 14;         // box width; 35 boxes make a row
constexpr int kBoxHeight = 16;
constexpr int kRowTop = 100; // the first row's caption
constexpr int kRowStep = 36;

// Left edge of box column c, counted from 1: Col(1) is 0 and Col(25) is 336. Col(Last + 1) is the
// right edge of a group, so Col(36) gives the full 490.
int Col(int c) {
    return (c - 1) * kBox;
}

// Row r's caption top; its boxes stand 14 below.
int RowY(int r) {
    // Row 9 gives 100 + 8 * 36 = 388; its boxes end at 418, above the parties' block that starts
    // at 430.
    return kRowTop + (r - 1) * kRowStep;
}

// Each group is row, first column and last column, both ends included: {2, 1, 22} is 22 boxes. Two
// groups may share a row as long as their columns don't overlap.
constexpr BoxGroup kRecipientName{1, 1, 35}, kRecipientAccount{2, 1, 22},
    kRecipientBankCode{2, 25, 35}, kRecipientBank{3, 1, 35}, kCurrency{4, 21, 23},
    kAmount{4, 24, 35}, kReason{5, 1, 35}, kFurther{6, 1, 35}, kPayerName{7, 1, 35},
    kPayerAccount{8, 1, 22}, kPayerBankCode{8, 28, 35}, kPaySystem{9, 1, 17}, kCharges{9, 18, 20},
    kBnbNumber{14, 26, 35};

// The machine-read areas: background, caption label, caption text, and the boxes under it.
struct MachineArea {
    // The names are kept without the copy prefix; the constructor and Fill both add it.
    const char* Shape;
    const char* CaptionName;
    const char* Caption;
    BoxGroup Boxes;
};
constexpr MachineArea kAreas[] = {
    {"PLSmBgr", "SmCap", "IBAN на получателя", kRecipientAccount},
    {"PLBKBgr", "BKCap", "BIC на банката на получателя", kRecipientBankCode},
    {"ValBgr", "ValCap", "Вид валута", kCurrency},
    {"SumBgr", "SumCap", "Сума", kAmount},
    {"NRSmBgr", "NSmCap", "IBAN на наредителя", kPayerAccount},
    {"VPLBgr", "VplCap", "BIC на банката на наредителя", kPayerBankCode},
};

// Captions of the rows that are not machine-read.
struct RowCaption {
    const char* Text;
    BoxGroup Under;
};
constexpr RowCaption kRowCaptions[] = {
    {"Платете на - име на получателя", kRecipientName},
    {"При банка - име на банката на получателя", kRecipientBank},
    {"Основание за превод - информация за получателя", kReason},
    {"Още пояснения", kFurther},
    {"Наредител - име", kPayerName},
    {"Платежна система", kPaySystem},
    {"Такси", kCharges},
};

ui::Font SmallFont(int size = 7, bool bold = false) {
    ui::Font f;
    f.Size = size;
    f.Bold = bold;
    return f;
}

} // namespace

TPrnPlatejno_Frm::TPrnPlatejno_Frm(ui::Component* owner) : ui::Form(owner, "PrnPlatejno_Frm") {
    SetCataloguePaper(QRep, "TPrnPlatejno_Frm");
    // The report is given no data set, so without this it would count as empty and print nothing.
    QRep.PrintIfEmpty = true;
    QRep.ReportTitle = "ПРЕВОДНО НАРЕЖДАНЕ";
    QRBand1.SetHeight(static_cast<int>(report::MmToPixels(189.5)));
    // Runs on through both copies, so that each caption gets a name of its own. Fill never looks
    // these names up.
    int captionNo = 0;
    for (int copy = 0; copy < 2; ++copy) {
        // The left copy uses two prefixes, none for areas and bank texts and "R" for boxes and
        // party data; the right copy uses "A" for both.
        const std::string p = copy == 0 ? "" : "A";
        const std::string boxPrefix = copy == 0 ? "R" : "A";
        const int x0 = copy * kCopyOffset;
        // Takes x within the copy and adds x0 itself. Shapes and the memo set their bounds
        // directly, so they must add x0 on their own.
        auto label = [&](const std::string& name, const std::string& text, int x, int y, int w,
                         int h, const ui::Font& font) -> report::QRLabel& {
            auto& l = Make<report::QRLabel>(name, &QRBand1);
            Cap(l, text, x0 + x, y, w, h);
            l.SetFont(font);
            return l;
        };
        auto caption = [&](const std::string& text, int x, int y, int w) -> report::QRLabel& {
            return label("Cap" + std::to_string(captionNo++), text, x, y, w, 12, SmallFont(6));
        };
        label(p + "Title1", "ПРЕВОДНО НАРЕЖДАНЕ", 150, 0, 220, 18, SmallFont(11, true))
            .SetAlignment(ui::TextAlignment::Center);
        label(p + "Title2", "за кредитен превод", 150, 18, 220, 14, SmallFont(8))
            .SetAlignment(ui::TextAlignment::Center);
        // The free texts shrink to 5 points and wrap before they are cut.
        auto freeText = [&](const std::string& name, int x, int y, int w, int h) {
            auto& l = label(name, "", x, y, w, h, SmallFont(8));
            l.SetShrinkFloor(5);
            l.SetWordWrap(true);
        };
        caption("До", 0, 40, 20);
        freeText(p + "Bank", 22, 36, 280, 20);
        caption("Клон", 0, 60, 20);
        freeText(p + "Klon", 22, 56, 280, 20);
        caption("Адрес", 0, 80, 22);
        freeText(p + "Addr", 24, 76, 278, 20);
        caption("дата на представяне", 320, 42, 170);
        label(p + "Mdata", "", 320, 54, 170, 14, SmallFont(8));
        caption("уникален регистрационен номер", 320, 72, 170);

        // Machine-read areas first, so that their boxes print over the background.
        for (const MachineArea& a : kAreas) {
            int x = Col(a.Boxes.First), y = RowY(a.Boxes.Row);
            int w = Col(a.Boxes.Last + 1) - Col(a.Boxes.First);
            // The currency's three boxes are too narrow for their caption: it stands before them.
            const bool before = a.Boxes.Last - a.Boxes.First < 4;
            const int capX = before ? Col(a.Boxes.First - 4) : x, capY = before ? y + 16 : y;
            const int capW = before ? Col(a.Boxes.First) - Col(a.Boxes.First - 4) - 2 : w;
            if (before) {
                // The background widens to the left to take in the caption: for the currency from
                // 42 to 98 pixels, starting at 224 instead of 280.
                w += x - capX;
                x = capX;
            }
            auto& bg = Make<report::QRShape>(p + a.Shape, &QRBand1);
            // One pixel of margin on each side; a height of 32 in a row step of 36 keeps the areas
            // of neighbouring rows apart.
            bg.SetBounds(x0 + x - 1, y - 1, w + 2, 14 + kBoxHeight + 2);
            bg.SetPenColor(kMachineReadColor);
            bg.SetBrushColor(kMachineReadColor);
            auto& cap = label(p + a.CaptionName, a.Caption, capX, capY, capW, 12, SmallFont(6));
            // The caption takes the area's colour so that it doesn't show as a patch on the
            // background.
            cap.SetColor(kMachineReadColor);
        }
        for (const RowCaption& c : kRowCaptions) {
            const int w = Col(c.Under.Last + 1) - Col(c.Under.First);
            caption(c.Text, Col(c.Under.First), RowY(c.Under.Row), w);
        }
        caption("Дата на изпълнение", Col(24), RowY(9), Col(36) - Col(24));

        for (const BoxGroup& g :
             {kRecipientName, kRecipientAccount, kRecipientBankCode, kRecipientBank, kCurrency,
              kAmount, kReason, kFurther, kPayerName, kPayerAccount, kPayerBankCode, kPaySystem,
              kCharges, kBnbNumber}) {
            // Row 14 stands outside the regular step: 588 is 14 below its own caption at 574, the
            // same distance as in the other rows.
            const int y = g.Row == 14 ? 588 : RowY(g.Row) + 14;
            for (int c = g.First; c <= g.Last; ++c) {
                // The frame is made before the label, so the character prints over it. The "Frame"
                // suffix keeps its name apart from the box name that Fill looks up.
                Make<report::QRShape>(BoxName(boxPrefix, g.Row, c) + "Frame", &QRBand1)
                    .SetBounds(x0 + Col(c), y, kBox, kBoxHeight);
                auto& box = label(BoxName(boxPrefix, g.Row, c), "", Col(c), y + 1, kBox,
                                  kBoxHeight - 2, SmallFont(8));
                box.SetAlignment(ui::TextAlignment::Center);
                // Lets the machine-read colour show through the box.
                box.SetTransparent(true);
            }
        }

        // The parties' data for the balance of payments.
        const struct {
            const char* Title;
            int X;
            const char* Resident;
            const char* NonResident;
            const char* Country;
            const char* Address;
        } parties[] = {{"Данни за наредителя", 0, "1001", "1002", "1101", "1201"},
                       {"Данни за получателя", 252, "1003", "1004", "1102", "1202"}};
        // Each block takes 240 pixels, and the second starts at 252, so both fit in the copy's
        // 490.
        for (const auto& party : parties) {
            label("Cap" + std::to_string(captionNo++), party.Title, party.X, 430, 240, 14,
                  SmallFont(7, true));
            caption("местно лице", party.X, 448, 70);
            auto mark = [&](const char* name, int x) {
                Make<report::QRShape>(boxPrefix + name + "Frame", &QRBand1)
                    .SetBounds(x0 + x, 446, kBox, kBoxHeight);
                label(boxPrefix + name, "", x, 447, kBox, kBoxHeight - 2, SmallFont(8))
                    .SetAlignment(ui::TextAlignment::Center);
            };
            mark(party.Resident, party.X + 72);
            caption("чуждестранно лице", party.X + 92, 448, 100);
            mark(party.NonResident, party.X + 194);
            caption("държава", party.X, 468, 44);
            // Country and address carry the box prefix, unlike the bank texts above, and Fill
            // looks them up with "R" and "A".
            freeText(boxPrefix + party.Country, party.X + 46, 466, 190, 18);
            caption("адрес", party.X, 486, 44);
            freeText(boxPrefix + party.Address, party.X + 46, 484, 190, 20);
        }
        caption("Описание на икономическата същност на превода", 0, 506, 490);
        // The left memo is named with "M", not with either prefix, which is why Fill lists both
        // memo names in full.
        auto& memo = Make<report::QRMemo>(copy == 0 ? "M1301" : "A1301", &QRBand1);
        memo.SetBounds(x0, 520, 490, 48);
        memo.SetFont(SmallFont(8));
        memo.SetWordWrap(true);
        memo.SetShrinkFloor(5);
        caption("Номер на БНБ", Col(kBnbNumber.First), 574, Col(36) - Col(kBnbNumber.First));
        auto& note = caption("Попълва се при преводи към и от чужбина и при преводи между местни "
                             "и чуждестранни лица, за статистически цели",
                             0, 612, 490);
        note.SetWordWrap(true);
        // Raised from the caption's 12 pixels to make room for a second wrapped line.
        note.SetHeight(24);
        caption("подпис на наредителя", 0, 646, 200);
        auto& declaration = caption("Известно ми е, че за посочването на неверни данни нося "
                                    "отговорност по чл. 313 от Наказателния кодекс",
                                    0, 668, 490);
        declaration.SetWordWrap(true);
        declaration.SetHeight(24);
    }
    QRep.OnPreview = [this](report::Report&) { ShowPreview(*this, QRep, PreviewForm::Created); };
}

// The result is tested for null by the code that uses it, so a name that isn't found is skipped
// without an error.
report::QRCustomLabel* TPrnPlatejno_Frm::Element(const std::string& name) const {
    return QRep.FindAs<report::QRCustomLabel>(name);
}

report::QRShape* TPrnPlatejno_Frm::Area(const std::string& name) const {
    return QRep.FindAs<report::QRShape>(name);
}

void TPrnPlatejno_Frm::Fill(const CreditTransferOrder& o) {
    // The areas are painted white instead of being removed. The colour is set on every fill, so a
    // form filled again with the other choice changes back.
    const ui::Color areaColor = o.NoColor ? ui::clWhite : kMachineReadColor;
    auto put = [&](const BoxGroup& g) {
        // The setter holds g by reference; this works because the groups passed in are constants
        // that outlive the call. It writes column c in both copies.
        return [this, &g](int c, const std::string& text) {
            for (const char* prefix : {"R", "A"})
                if (auto* box = Element(BoxName(prefix, g.Row, c)))
                    box->SetCaption(text);
        };
    };
    // Takes characters already split into boxes, as the amount needs; text below passes a plain
    // string to FillBoxes.
    auto boxes = [&](const BoxGroup& g, const std::vector<std::string>& chars) {
        FillBoxes(g, chars, put(g));
    };
    auto text = [&](const BoxGroup& g, const std::string& value) {
        FillBoxes(g, std::string_view(value), put(g));
    };
    // These names use the empty prefix for the left copy; the loop over party data further down
    // uses "R".
    for (const std::string p : {"", "A"}) {
        for (const MachineArea& a : kAreas) {
            if (auto* bg = Area(p + a.Shape)) {
                bg->SetBrushColor(areaColor);
                bg->SetPenColor(areaColor);
            }
            if (auto* cap = Element(p + a.CaptionName))
                cap->SetColor(areaColor);
        }
        auto set = [&](const std::string& name, const std::string& value) {
            if (auto* l = Element(p + name))
                l->SetCaption(value);
        };
        set("Bank", o.Bank);
        set("Klon", o.Branch);
        set("Addr", o.BankAddress);
        set("Mdata", o.ClearForm ? std::string() : o.Place + " " + o.Date);
    }
    text(kRecipientName, o.RecipientName);
    text(kRecipientAccount, o.RecipientAccount);
    text(kRecipientBankCode, o.RecipientBankCode);
    text(kRecipientBank, o.RecipientBankName);
    text(kCurrency, o.Currency);
    // 35 - 24 + 1 = 12 boxes. A cleared form gets a row made from an empty text, so that no amount
    // is formatted into it.
    const int amountBoxes = kAmount.Last - kAmount.First + 1;
    boxes(kAmount, o.ClearForm ? BoxRow("", amountBoxes) : AmountBoxes(o.Amount, amountBoxes));
    text(kReason, o.Reason);
    text(kFurther, o.FurtherExplanation);
    text(kPayerName, o.PayerName);
    text(kPayerAccount, o.PayerAccount);
    text(kPayerBankCode, o.PayerBankCode);
    text(kPaySystem, o.PaymentSystem);
    text(kCharges, o.Charges);
    text(kBnbNumber, o.BnbNumber);
    for (const char* prefix : {"R", "A"}) {
        // Each mark follows its own flag and an unset flag writes an empty caption, which wipes a
        // mark left by an earlier fill.
        const std::string p = prefix;
        auto set = [&](const std::string& name, const std::string& value) {
            if (auto* l = Element(p + name))
                l->SetCaption(value);
        };
        set("1001", o.PayerResident ? "v" : "");
        set("1002", o.PayerNonResident ? "v" : "");
        set("1003", o.RecipientResident ? "v" : "");
        set("1004", o.RecipientNonResident ? "v" : "");
        set("1101", o.PayerCountry);
        set("1102", o.RecipientCountry);
        set("1201", o.PayerAddress);
        set("1202", o.RecipientAddress);
    }
    // The memos take a list of lines instead of a caption, so they are found by their own type and
    // not through Element.
    for (const char* name : {"M1301", "A1301"})
        if (auto* memo = QRep.FindAs<report::QRMemo>(name))
            memo->SetLines(o.Description);
}

void TPrnPlatejno_Frm::QrepPreview() {
    QRep.Preview();
}

TPrnPlatejno_Frm& PrintCreditTransferOrder(const CreditTransferOrder& order) {
    return PreviewOrder<TPrnPlatejno_Frm>(order);
}

} // namespace printing
