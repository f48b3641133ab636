// The currency credit-transfer form: its bilingual fixed texts, the boxes of the accounts, the
// amount and the BNB number, the labels of the parties and banks, and the charge and resident
// marks.
#include "bank/TPrnPlatejnoCreditVal_frm.h"

#include <vector>

#include "platform/ui/Application.h"
#include "printing/LayoutBuild.h"
#include "printing/LayoutPatterns.h"
#include "printing/PaymentOrderBoxes.h"

namespace bank {

namespace {

// Lays out a fixed A4 bank form on one band and later writes an order's values into it by element
// name. The constructor creates the captions, value labels, marks and character boxes across a
// width of 684, and the box groups below decide both the names and the places of the boxes. Fill
// rebuilds the same names from the same groups and sets the texts through Element, so the two
// methods must keep agreeing on the names. The preview handler set at the end of the constructor
// shows the filled report.
constexpr int kValBox = 19; // 36 columns of boxes

// Columns count from 1, so column 1 starts at x 0 and column 29 at 28 * 19 = 532; column 36 ends
// at 684, the right edge of the full-width labels.
int ValCol(int c) {
    return (c - 1) * kValBox;
}

// A row of boxes: the name of box c is "R" + row + c (two digits).
struct ValBoxes {
    int Row;
    int First, Last;
    int Y;
};
// First and Last are inclusive: the payer's account has 28 - 7 + 1 = 22 boxes, the currency 3 and
// the amount 15. Groups that share a row, such as 7-28 and 29-36 in row 1, must not overlap, or
// two boxes would get one name.
constexpr ValBoxes kValPayerAccount{1, 7, 28, 84}, kValPayerBic{1, 29, 36, 84},
    kValCurrency{2, 19, 21, 126}, kValAmount{2, 22, 36, 126}, kValRecipientAccount{7, 1, 36, 312},
    kValBnb{17, 27, 36, 730};

// The column is padded to two digits so that row and column cannot run together: row 1, column 12
// gives R112, while row 11, column 2 gives R1102 and not R112 again.
std::string ValBoxName(int row, int col) {
    return "R" + std::to_string(row) + (col < 10 ? "0" : "") + std::to_string(col);
}

ui::Font ValFont(int size, bool bold = false) {
    ui::Font f;
    f.Size = size;
    f.Bold = bold;
    return f;
}

} // namespace

TPrnPlatejnoCreditVal_frm::TPrnPlatejnoCreditVal_frm(ui::Component* owner)
    : ui::Form(owner, "PrnPlatejnoCreditVal_frm") {
    QRep.Page.Paper = report::PaperSize::A4;
    QRep.Page.PageOrientation = report::Orientation::Portrait;
    // The report has a single title band and gets no data set here, so it has to print although it
    // has no rows.
    QRep.PrintIfEmpty = true;
    QRep.ReportTitle = "ПРЕВОДНО НАРЕЖДАНЕ ЗА КРЕДИТЕН ПРЕВОД В ЧУЖДЕСТРАННА ВАЛУТА";
    QRBand1.SetHeight(840);
    int captionNo = 0;
    auto label = [&](const std::string& name, const std::string& text, int x, int y, int w, int h,
                     const ui::Font& font) -> report::QRLabel& {
        auto& l = Make<report::QRLabel>(name, &QRBand1);
        printing::Cap(l, text, x, y, w, h);
        l.SetFont(font);
        return l;
    };
    // The running number keeps the names of the fixed texts distinct. Fill does not look them up,
    // and the two section headings made directly with label take their numbers from the same
    // counter.
    auto caption = [&](const std::string& text, int x, int y, int w) -> report::QRLabel& {
        return label("Cap" + std::to_string(captionNo++), text, x, y, w, 12, ValFont(6));
    };
    // The values shrink to 5 points and wrap before they are cut.
    auto value = [&](const char* name, int x, int y, int w, int h = 22) -> report::QRLabel& {
        // The label starts with its own name as its text, so each value made here needs a matching
        // set call in Fill; otherwise a name such as R61 would be printed on the form.
        auto& l = label(name, name, x, y, w, h, ValFont(8));
        l.SetShrinkFloor(5);
        l.SetWordWrap(true);
        return l;
    };
    // A mark is a frame plus an empty centred label; the bare name belongs to the label, which is
    // where Fill writes the v.
    auto mark = [&](const char* name, int x, int y) {
        Make<report::QRShape>(std::string(name) + "Frame", &QRBand1).SetBounds(x, y, 14, 14);
        label(name, "", x, y + 1, 14, 12, ValFont(8)).SetAlignment(ui::TextAlignment::Center);
    };

    caption("Рег. № / Reg. No", 0, 0, 200);
    caption("Дата на представяне / Date of presentation", 480, 0, 204);
    label("Title1", "ПРЕВОДНО НАРЕЖДАНЕ ЗА КРЕДИТЕН ПРЕВОД В ЧУЖДЕСТРАННА ВАЛУТА", 0, 22, 684, 18,
          ValFont(11, true))
        .SetAlignment(ui::TextAlignment::Center);
    label("Title2", "PAYMENT ORDER FOR CREDIT TRANSFER", 0, 42, 684, 14, ValFont(9, true))
        .SetAlignment(ui::TextAlignment::Center);
    caption("Задължете наша сметка с IBAN / Debit our account IBAN", 0, 70, 400);
    caption("BIC на банката на наредителя / BIC", ValCol(29), 70, 152);
    caption("и преведете / and pay", 0, 130, 200);
    caption("Вид валута / Currency", ValCol(17), 112, 100);
    caption("Сума / Amount", ValCol(24), 112, 160);
    caption("Сумата словом / Amount in words", 0, 154, 400);
    value("R3", 0, 168, 684);
    caption("Наредител - име и адрес* / Ordering customer - name and address*", 0, 190, 684);
    value("R4", 0, 204, 684);
    caption("Кореспондентска банка на банката на получателя* / Correspondent bank*", 0, 226, 684);
    value("R5", 0, 240, 684);
    caption("Банка на получателя - име и адрес* / Beneficiary's bank*", 0, 262, 400);
    caption("SWIFT код / SWIFT code", 410, 262, 130);
    caption("Банков код / Bank code", 550, 262, 134);
    value("R61", 0, 276, 400);
    value("R62", 410, 276, 130);
    value("R63", 550, 276, 134);
    caption("Сметка на получателя № / Beneficiary's account No", 0, 298, 400);
    caption("Получател - име и адрес* / Beneficiary - name and address*", 0, 340, 684);
    value("R8", 0, 354, 684);
    caption("Основание за превода* / Details of payment*", 0, 376, 684);
    value("R9", 0, 390, 684, 32).SetAutoStretch(true);
    for (const auto& [text, y] :
         {std::pair{"Вашите разноски по превода са: / Your charges are for:", 432},
          std::pair{"Разноските на чуждите банки са: / Foreign banks' "
                    "charges are for:",
                    454}}) {
        auto& l = caption(text, 0, y, 250);
        l.SetWordWrap(true);
        l.SetHeight(20);
    }
    // The charge marks are numbered down the columns: R1001 and R1002 stand for our account, R1003
    // and R1004 for the recipient's, with our bank's charges in the upper row and the foreign
    // banks' in the lower.
    caption("За наша сметка / Our account", 256, 434, 150);
    mark("R1001", 410, 432);
    caption("За наша сметка / Our account", 256, 456, 150);
    mark("R1002", 410, 454);
    caption("За сметка на получателя / Beneficiary", 440, 434, 170);
    mark("R1003", 614, 432);
    caption("За сметка на получателя / Beneficiary", 440, 456, 170);
    mark("R1004", 614, 454);
    caption("Приложени документи / Documents attached", 0, 478, 684);
    value("R11", 0, 492, 684);
    caption("Допълнителни инструкции / Additional instructions", 0, 514, 684);
    value("R12", 0, 528, 684);
    caption("*Данните се попълват с латински букви / *To be filled in Latin letters", 0, 556, 340);
    caption("Подпис и печат на наредителя / Signature and stamp", 400, 556, 284);
    label("Cap" + std::to_string(captionNo++), "Данни за наредителя / Ordering customer", 0, 598,
          330, 14, ValFont(7, true));
    label("Cap" + std::to_string(captionNo++), "Данни за получателя / Beneficiary", 350, 598, 334,
          14, ValFont(7, true));
    for (const int x : {0, 350}) {
        caption("местно лице / resident", x, 620, 110);
        caption("чуждестранно лице / non-resident", x + 140, 620, 150);
        caption("Държава* / Country*", x, 642, 90);
    }
    // The marks follow the two caption blocks at x 0 and 350: a resident mark lies 112 from the
    // start of its block and a non-resident one 292, which puts the recipient's pair at 462 and
    // 642. Moving a block means changing these numbers as well.
    mark("R1401", 112, 618);
    mark("R1402", 292, 618);
    mark("R1403", 462, 618);
    mark("R1404", 642, 618);
    value("R151", 92, 640, 238);
    value("R152", 442, 640, 242);
    caption("Описание на икономическата същност на превода / Description of the economic nature "
            "of the transfer",
            0, 664, 684);
    value("R16", 0, 678, 684, 32);
    caption("Номер на БНБ / BNB number", ValCol(27), 716, 190);
    auto& declaration = caption("Известно ми е, че за посочването на неверни данни нося "
                                "отговорност по чл. 313 от Наказателния кодекс",
                                0, 762, 684);
    declaration.SetWordWrap(true);
    declaration.SetHeight(24);
    caption("Банков служител / Bank officer", 0, 800, 300);

    for (const ValBoxes& g :
         {kValPayerAccount, kValPayerBic, kValCurrency, kValAmount, kValRecipientAccount, kValBnb})
        for (int c = g.First; c <= g.Last; ++c) {
            Make<report::QRShape>(ValBoxName(g.Row, c) + "Frame", &QRBand1)
                .SetBounds(ValCol(c), g.Y, kValBox, 16);
            label(ValBoxName(g.Row, c), "", ValCol(c), g.Y + 1, kValBox, 14, ValFont(8))
                .SetAlignment(ui::TextAlignment::Center);
        }
    QRep.OnPreview = [this](report::Report&) {
        printing::ShowPreview(*this, QRep, printing::PreviewForm::Created);
    };
}

report::QRCustomLabel* TPrnPlatejnoCreditVal_frm::Element(const std::string& name) const {
    return QRep.FindAs<report::QRCustomLabel>(name);
}

// Each value, mark and box is overwritten, with an empty text where the order has none, so filling
// the form again leaves nothing of the previous order behind.
void TPrnPlatejnoCreditVal_frm::Fill(const CurrencyTransferOrder& o) {
    auto set = [&](const std::string& name, const std::string& text) {
        // A name with no label behind it is passed over silently, so a mistyped name raises no
        // error.
        if (auto* l = Element(name))
            l->SetCaption(text);
    };
    auto boxes = [&](const ValBoxes& g, const std::vector<std::string>& chars) {
        // The indexing is unchecked: chars must hold at least Last - First + 1 entries, the count
        // that both callers ask for. For the currency, boxes 19, 20 and 21 take entries 0, 1 and
        // 2.
        for (int c = g.First; c <= g.Last; ++c)
            set(ValBoxName(g.Row, c), chars[static_cast<std::size_t>(c - g.First)]);
    };
    auto text = [&](const ValBoxes& g, const std::string& v) {
        boxes(g, printing::BoxRow(v, g.Last - g.First + 1));
    };
    text(kValPayerAccount, o.PayerAccount);
    text(kValPayerBic, o.PayerBankCode);
    text(kValCurrency, o.Currency);
    boxes(kValAmount, printing::AmountBoxes(o.Amount, kValAmount.Last - kValAmount.First + 1));
    text(kValRecipientAccount, o.RecipientAccount);
    text(kValBnb, o.BnbNumber);
    set("R3", o.AmountInWords);
    set("R4", o.Payer);
    set("R5", o.CorrespondentBank);
    set("R61", o.RecipientBank);
    set("R62", o.Swift);
    set("R63", o.BankCode);
    set("R8", o.Recipient);
    set("R9", o.Reason);
    set("R1001", o.OurChargesOurs ? "v" : "");
    set("R1003", o.OurChargesRecipients ? "v" : "");
    set("R1002", o.ForeignChargesOurs ? "v" : "");
    set("R1004", o.ForeignChargesRecipients ? "v" : "");
    set("R11", o.Documents);
    set("R12", o.Instructions);
    set("R1401", o.PayerResident ? "v" : "");
    set("R1402", o.PayerNonResident ? "v" : "");
    set("R1403", o.RecipientResident ? "v" : "");
    set("R1404", o.RecipientNonResident ? "v" : "");
    set("R151", o.PayerCountry);
    set("R152", o.RecipientCountry);
    set("R16", o.Description);
}

void TPrnPlatejnoCreditVal_frm::QrepPreview() {
    QRep.Preview();
}

TPrnPlatejnoCreditVal_frm& PrintCurrencyTransferOrder(const CurrencyTransferOrder& order) {
    return printing::PreviewOrder<TPrnPlatejnoCreditVal_frm>(order);
}

} // namespace bank
