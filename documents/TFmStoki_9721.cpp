// The goods line dialog of the invoice 9721.
#include "documents/TFmStoki_9721.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/PostingContext.h"
#include "documents/GoodsPrices.h"
#include "documents/LineEntry.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"

namespace documents {

namespace {

using line_entry::FieldText;
using line_entry::Number;
using line_entry::PriceMask;
using line_entry::QuantityMask;
using line_entry::Warn;

// Given both to the base dialog and to FindCardRow, so the field and the card lookup work with the
// same longest code.
constexpr int kInvoicedCodeLength = 30;
constexpr int kInvoicedNumberLength = 20;

using line_entry::Blank;

// An unreadable text counts as 0, so the sums can still be computed. Where the user must be warned
// about a bad number, Number is called directly.
double Read(const std::string& text) {
    double v = 0;
    return Number(text, v) ? v : 0;
}

// The caption of the kind and the suffix of its sales field set in the materials card.
const char* KindCaption(int kind) {
    switch (kind) {
    case 200:
        return "Материал";
    case 210:
        return "Готова продукция";
    default:
        return "Стока";
    }
}

// The suffix goes into the middle of the field name: kind 205 gives Smetka304_Pr, kind 210 gives
// Smetka303_Pr and other kinds give Smetka_Pr. edMatExit reads the account, the intermediate
// account and the variant with it.
std::string KindSuffix(int kind) {
    if (kind == 205)
        return "304";
    if (kind == 210)
        return "303";
    return "";
}

} // namespace

TFmStoki_9721::TFmStoki_9721(ui::Component* owner)
    : ArticleLineDialog(owner, "FmStoki_9721", "Материали, стоки, готова продукция", 205, 0,
                        kInvoicedCodeLength, kInvoicedNumberLength) {
    ui::RowLayout rows(*this);
    // The code's caption names the kind when the dialog opens; the longest name sizes it.
    PlaceArticle(rows, KindCaption(210));
    rows.Place(Label3, "Стойност", SumL, 16, 3);
    rows.Place(Label4, "ДДС", DDSL, 16, 4);
    rows.Place(Label5, "Стойност общо", SumDDsL, 16, 5);
    PlaceButtons(rows, 6);
    StatusL.SetCaption("");

    OnShow = [this](ui::Component&) { FormShow(); };
    edMat.OnExit = Quiet(&TFmStoki_9721::edMatExit);
    edMat.OnDblClick = [this](ui::Component&) { edMatDblClick(); };
    edMat.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edMatKeyUp(key); };
    Pricecalc.OnExit = Quiet(&TFmStoki_9721::PricecalcExit);
}

TFmStoki_9721::~TFmStoki_9721() = default;

void TFmStoki_9721::FormShow() {
    StatusL.SetCaption(KindCaption(WWW));
}

// Forgets the article as a whole. With found_ empty, the next exit with a code looks the card up
// again, and with mat_ reset WriteLine writes no units.
void TFmStoki_9721::ClearArticle() {
    edMat.Clear();
    found_.clear();
    mat_.reset();
    quiet_.Move(edMat);
}

// Reads the card row of the code and takes from it the name, unit, VAT percent and sales path,
// then proposes a price. A code without a card or without a sales account is refused and the field
// is emptied.
void TFmStoki_9721::edMatExit() {
    const std::string code = core::Trim(edMat.Text());
    if (code.empty()) {
        lmat.SetCaption("");
        found_.clear();
        mat_.reset();
        return;
    }
    // Leaving the article unchanged keeps its path and the price as they are.
    if (code == found_)
        return;
    std::unique_ptr<data::MemTable> row;
    if (!line_entry::FindCardRow("Mat", code, kInvoicedCodeLength, row) || !row) {
        Warn("Липсва ");
        lmat.SetCaption("");
        ClearArticle();
        return;
    }
    lmat.SetCaption(FieldText(*row, "Text" + common::CurrentSession().LanguageSuffix));
    rmr = FieldText(*row, "FirstMr");
    LMrka.SetCaption(line_entry::UnitName(rmr));
    rPrDDS = core::ParseAmountDef(FieldText(*row, "PrDDS"), 0);
    const std::string s = KindSuffix(WWW);
    rSmetka_pr = FieldText(*row, "Smetka" + s + "_Pr");
    rMSmetka_pr = FieldText(*row, "MSmetka" + s + "_Pr");
    rVar_pr = FieldText(*row, "Vari" + s + "_Pr");
    if (rSmetka_pr.empty()) {
        Warn("Липсва сметка - при продажба!");
        ClearArticle();
        return;
    }
    // Set only once the sales account is known, so a filled found_ stands for a complete article.
    // The posting is resolved after this from the account fields read above.
    found_ = code;
    mat_ = std::move(row);
    ResolveSalesPosting();
    ProposePrice(code);
}

// The list price at the accounting date in the document's currency; in mode 1 less the
// customer's discount percent.
void TFmStoki_9721::ProposePrice(const std::string& code) {
    if (FlCena != 0 && FlCena != 1)
        return;
    // -1 stands for no price, both as the start value and as the result tested below; the price
    // field then keeps its text. A failed lookup warns and leaves the field alone too.
    double price = -1;
    try {
        price = GetGoodsListPrice(sDate, code, VidCena, WidValuta).Price;
    } catch (const std::exception& e) {
        Warn(e.what());
        return;
    }
    if (price == -1)
        return;
    if (FlCena == 1) {
        std::string percent;
        common::KartNoToName("FBDATA", "Klienty", "ProcentTo", kl, percent, true);
        percent = core::Trim(percent);
        double p = 0;
        // A blank, zero or unreadable percent gives no discount. A list price of 50 with 10
        // percent becomes 50 - 50 * 10 / 100 = 45.
        if (!percent.empty() && percent != "0" && Number(percent, p))
            price -= price * p / 100;
    }
    Pricecalc.SetText(core::FormatFloat(PriceMask(), price));
}

void TFmStoki_9721::edMatDblClick() {
    // The same suffixes as in KindSuffix, so the list offers articles that have an account for the
    // kind of this line.
    const char* filter = WWW == 205   ? "D.Smetka304<>''"
                         : WWW == 210 ? "D.Smetka303<>''"
                                      : "D.Smetka<>''";
    std::string res;
    common::ShowHelpList(edMat.Text(), "DBKart", "mat", "Id", "Text_Text", "", "", filter, 4, 702,
                         755, "755. Картотека на материалите и стоките", "", 320, res);
    if (res.empty())
        return;
    edMat.SetText(res);
    // The exit code is run directly so that the picked article is loaded at once, without waiting
    // for the focus to leave the field.
    edMatExit();
}

void TFmStoki_9721::edMatKeyUp(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    edMatDblClick();
}

// Recomputes the three labels from the quantity and the price. Quantity 3 at 2.50 with 20 percent
// VAT shows 7.50, 1.50 and 9.00.
void TFmStoki_9721::PricecalcExit() {
    double price = 0;
    if (!Number(Pricecalc.Text(), price)) {
        Warn(line_entry::kBadNumber);
        Pricecalc.SetText("0");
        price = 0;
    } else {
        Pricecalc.SetText(core::FormatFloat(PriceMask(), price));
        // The formatted text is read back, so the sums use the rounded price that WriteLine will
        // also read from the field.
        price = Read(Pricecalc.Text());
    }
    const double q = Read(edKol.Text());
    // Without VAT on the document the percent is overwritten, not just ignored; it stays 0 until
    // edMatExit reads another card.
    if (!FlDDS)
        rPrDDS = 0;
    const double amount = q * price;
    const double vat = amount * rPrDDS / 100;
    const std::string mask = AmountMask();
    SumL.SetCaption(core::FormatFloat(mask, amount));
    DDSL.SetCaption(core::FormatFloat(mask, vat));
    SumDDsL.SetCaption(core::FormatFloat(mask, amount + vat));
}

bool TFmStoki_9721::LineReady() {
    if (!ArticleReady("Липсва ", {&edKol, &Pricecalc}))
        return false;
    // The amounts follow the numbers as they stand now.
    PricecalcExit();
    return true;
}

// Writes the row inside WriteRow's callback: the dataset goes into append or edit state first,
// then the fields are filled and Post comes last.
void TFmStoki_9721::WriteLine(data::DataSet& t, bool append, int Sign) {
    auto text = [&t](const char* name, const std::string& value) { SetLineText(t, name, value); };
    auto number = [&t](const char* name, double value) { t.FieldByName(name).SetAsFloat(value); };
    const std::string mask = AmountMask();
    line_entry::WriteRow(t, [&] {
        if (append) {
            t.Last();
            t.Append();
        } else {
            t.Edit();
        }
        WriteArticle(t);
        // The units come from the card kept by edMatExit, except the first unit's name, which is
        // taken from the label.
        if (mat_) {
            text("mrka1", FieldText(*mat_, "FirstMr"));
            text("mrka2", FieldText(*mat_, "SecondMr"));
            text("mrka1T", LMrka.Caption());
            text("mrka2T", line_entry::UnitName(FieldText(*mat_, "SecondMr")));
        }
        number("Kol1", Read(edKol.Text()));
        number("Kol2", Blank(edKol2) ? 0 : Read(edKol2.Text()));
        number("edcena", Read(Pricecalc.Text()));
        // As the labels show them.
        const double gross = Read(edKol.Text()) * Read(Pricecalc.Text());
        // Amount and VAT are rounded separately and the total is the sum of the rounded values, so
        // the three stored figures agree. A gross of 10 with 20 percent gives 10, 2 and 12.
        const double amount = common::RoundUpByMask(mask, gross);
        const double vat = common::RoundUpByMask(mask, gross * (FlDDS ? rPrDDS : 0) / 100);
        number("Suma", amount);
        number("DDS", vat);
        number("SumaDDS", amount + vat);
        WritePaths(t, false);
        number("CenaSch", 0);
        t.FieldByName("Sign").SetAsInteger(Sign);
        t.FieldByName("Wath").SetAsInteger(WWW);
        t.Post();
    });
}

// Returns false without opening the dialog when there is no dataset or when a correction is asked
// for on an empty one.
bool EditGoodsLine9721(const GoodsLine9721Request& r) {
    if (!r.Lines)
        return false;
    data::DataSet& lines = *r.Lines;
    if (!r.Append && lines.IsEmpty())
        return false;
    ui::Owned<TFmStoki_9721> dialog = ui::MakeForm<TFmStoki_9721>();
    TFmStoki_9721& d = *dialog;
    // These must be set before edMatExit runs below: the kind selects the account fields, and
    // date, price list, currency and mode drive the price proposal.
    d.WWW = r.Kind;
    d.sDate = r.Date;
    d.VidCena = r.PriceList;
    d.WidValuta = r.Currency;
    d.FlDDS = r.Vat;
    d.FlCena = r.PriceMode;
    d.kl = r.Customer;
    d.StatusL.SetCaption(KindCaption(r.Kind));
    if (!r.Append) {
        d.edMat.SetText(FieldText(lines, "Mat_Usl"));
        // Loads the card and may put the current list price into the field; the stored price set
        // afterwards replaces it.
        d.edMatExit();
        d.edKol.SetText(core::FormatFloat(QuantityMask(), lines.FieldByName("Kol1").AsFloat()));
        // The stored price stays, whatever the list says now.
        d.Pricecalc.SetText(core::FloatToStr(lines.FieldByName("edcena").AsFloat()));
        // Comes last because the labels are computed from the quantity and price just restored.
        d.PricecalcExit();
    }
    return RunLineDialog(d, [&] { d.WriteLine(lines, r.Append, r.Sign); });
}

} // namespace documents
