// The goods line dialog of the invoice 9721.
#include "documents/TFmStoki_9721.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/FormatHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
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
#include "platform/ui/MessageDialog.h"

namespace documents {

namespace {

using line_entry::FieldText;
using line_entry::Number;
using line_entry::PriceMask;
using line_entry::QuantityMask;
using line_entry::Warn;

constexpr int kInvoicedCodeLength = 30;
constexpr int kInvoicedNumberLength = 20;

using line_entry::Blank;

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

std::string KindSuffix(int kind) {
    if (kind == 205)
        return "304";
    if (kind == 210)
        return "303";
    return "";
}

} // namespace

TFmStoki_9721::TFmStoki_9721(ui::Component* owner) : ui::Form(owner, "FmStoki_9721") {
    SetCaption("Материали, стоки, готова продукция");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 560, 300);
    SetKeyPreview(true);
    StatusL.SetBounds(10, 12, 110, 18);
    edMat.SetBounds(125, 10, 130, 22);
    edMat.SetMaxLength(kInvoicedCodeLength);
    edMat.SetTag(210);
    lmat.SetBounds(265, 12, 285, 18);
    Label1.SetCaption("Количество");
    Label1.SetBounds(10, 42, 110, 18);
    edKol.SetBounds(125, 40, 130, 22);
    edKol.SetTag(220);
    LMrka.SetBounds(265, 42, 80, 18);
    Label13.SetCaption("Количество II ");
    Label13.SetBounds(340, 42, 90, 18);
    edKol2.SetBounds(430, 40, 80, 22);
    LMrka2.SetBounds(515, 42, 40, 18);
    for (ui::Control* c : {static_cast<ui::Control*>(&Label13), static_cast<ui::Control*>(&edKol2),
                           static_cast<ui::Control*>(&LMrka2)}) {
        c->SetVisible(false);
        c->SetEnabled(false);
    }
    Label2.SetCaption("Единична цена");
    Label2.SetBounds(10, 72, 110, 18);
    Pricecalc.SetBounds(125, 70, 130, 22);
    Pricecalc.SetTag(230);
    Label3.SetCaption("Стойност");
    Label3.SetBounds(10, 110, 110, 18);
    SumL.SetBounds(125, 110, 130, 18);
    Label4.SetCaption("ДДС");
    Label4.SetBounds(10, 135, 110, 18);
    DDSL.SetBounds(125, 135, 130, 18);
    Label5.SetCaption("Стойност общо");
    Label5.SetBounds(10, 160, 110, 18);
    SumDDsL.SetBounds(125, 160, 130, 18);
    OkBtn.SetCaption("OK");
    OkBtn.SetBounds(160, 220, 100, 28);
    OkBtn.SetModalResult(ui::mrOk);
    OkBtn.SetTag(240);
    Button1.SetCaption("Изход");
    Button1.SetBounds(290, 220, 100, 28);
    Button1.SetCancel(true);
    Button1.SetModalResult(ui::mrCancel);
    for (ui::Edit* e : {&edKol, &edKol2, &Pricecalc})
        e->SetMaxLength(kInvoicedNumberLength);

    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    auto exit = [this](void (TFmStoki_9721::*handler)()) {
        return [this, handler](ui::Component&) {
            if (!quiet_.Moving())
                (this->*handler)();
        };
    };
    edMat.OnExit = exit(&TFmStoki_9721::edMatExit);
    edMat.OnDblClick = [this](ui::Component&) { edMatDblClick(); };
    edMat.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edMatKeyUp(key); };
    edKol.OnExit = exit(&TFmStoki_9721::edKolExit);
    Pricecalc.OnExit = exit(&TFmStoki_9721::PricecalcExit);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&edMat), static_cast<ui::Control*>(&edKol),
          static_cast<ui::Control*>(&Pricecalc), static_cast<ui::Control*>(&OkBtn)})
        c->OnEnter = [this](ui::Component& s) {
            if (!quiet_.Moving())
                CtrlsFl(s);
        };
    Button1.OnClick = [this](ui::Component&) { Button1Click(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    SetActiveControl(&edMat);
}

TFmStoki_9721::~TFmStoki_9721() = default;

std::string TFmStoki_9721::AmountMask() const {
    std::string mask;
    common::AmountMaskForCurrency(WidValuta, mask);
    return mask.empty() ? line_entry::AmountMask() : mask;
}

void TFmStoki_9721::FormShow() {
    StatusL.SetCaption(KindCaption(WWW));
}

void TFmStoki_9721::ClearArticle() {
    edMat.Clear();
    found_.clear();
    mat_.reset();
    quiet_.Move(edMat);
}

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
    found_ = code;
    mat_ = std::move(row);
    ResolveSalesPosting();
    ProposePrice(code);
}

void TFmStoki_9721::ResolveSalesPosting() {
    auto& p = common::CurrentPostingContext();
    p.Acc = rSmetka_pr;
    p.An1.clear();
    p.An2.clear();
    p.An3.clear();
    p.An4.clear();
    p.An5.clear();
    std::string res;
    if (!rVar_pr.empty())
        line_entry::ResolveScheme(rVar_pr, res);
    else
        line_entry::AskMethod(res);
    rSmetka_pr = p.Acc;
    rAn1_pr = p.An1;
    rAn2_pr = p.An2;
    rAn3_pr = p.An3;
    rAn4_pr = p.An4;
    rAn5_pr = p.An5;
}

// The list price at the accounting date in the document's currency; in mode 1 less the
// customer's discount percent.
void TFmStoki_9721::ProposePrice(const std::string& code) {
    if (FlCena != 0 && FlCena != 1)
        return;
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
        if (!percent.empty() && percent != "0" && Number(percent, p))
            price -= price * p / 100;
    }
    Pricecalc.SetText(core::FormatFloat(PriceMask(), price));
}

void TFmStoki_9721::edMatDblClick() {
    const char* filter = WWW == 205   ? "D.Smetka304<>''"
                         : WWW == 210 ? "D.Smetka303<>''"
                                      : "D.Smetka<>''";
    std::string res;
    common::ShowHelpList(edMat.Text(), "DBKart", "mat", "Id", "Text_Text", "", "", filter, 4, 702,
                         755, "755. Картотека на материалите и стоките", "", 320, res);
    if (res.empty())
        return;
    edMat.SetText(res);
    edMatExit();
}

void TFmStoki_9721::edMatKeyUp(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    edMatDblClick();
}

void TFmStoki_9721::edKolExit() {
    double q = 0;
    if (Number(edKol.Text(), q)) {
        edKol.SetText(core::FormatFloat(QuantityMask(), q));
    } else {
        Warn(line_entry::kBadNumber);
        edKol.SetText("0");
    }
}

void TFmStoki_9721::PricecalcExit() {
    double price = 0;
    if (!Number(Pricecalc.Text(), price)) {
        Warn(line_entry::kBadNumber);
        Pricecalc.SetText("0");
        price = 0;
    } else {
        Pricecalc.SetText(core::FormatFloat(PriceMask(), price));
        price = Read(Pricecalc.Text());
    }
    const double q = Read(edKol.Text());
    if (!FlDDS)
        rPrDDS = 0;
    const double amount = q * price;
    const double vat = amount * rPrDDS / 100;
    const std::string mask = AmountMask();
    SumL.SetCaption(core::FormatFloat(mask, amount));
    DDSL.SetCaption(core::FormatFloat(mask, vat));
    SumDDsL.SetCaption(core::FormatFloat(mask, amount + vat));
}

void TFmStoki_9721::CtrlsFl(ui::Component& Sender) {
    line_entry::CheckGoodsEntryOrder(Sender.Tag(), edMat, StatusL.Caption(), edKol, Pricecalc);
}

bool TFmStoki_9721::LineReady() {
    auto refuse = [this](const std::string& text, ui::Control& c) {
        Warn(text);
        quiet_.Move(c);
        return false;
    };
    if (Blank(edMat))
        return refuse("Липсва номер " + StatusL.Caption() + "!", edMat);
    if (core::Trim(edMat.Text()) != found_)
        return refuse("Липсва ", edMat);
    if (Blank(edKol))
        return refuse("Не е въведено количество!", edKol);
    if (Blank(Pricecalc))
        return refuse("Не е въведена единична цена!", Pricecalc);
    double v = 0;
    for (ui::Edit* e : {&edKol, &Pricecalc})
        if (!Number(e->Text(), v))
            return refuse(line_entry::kBadNumber, *e);
    // The amounts follow the numbers as they stand now.
    PricecalcExit();
    return true;
}

void TFmStoki_9721::OkBtnClick() {
    if (!LineReady())
        SetModalResult(ui::mrNone);
}

void TFmStoki_9721::Button1Click() {
    Close();
}

void TFmStoki_9721::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TFmStoki_9721::WriteLine(data::DataSet& t, bool append, int Sign) {
    auto text = [&t](const char* name, const std::string& value) {
        data::Field& f = t.FieldByName(name);
        f.SetAsString(f.Size() > 0 ? core::Copy(value, 1, f.Size()) : value);
    };
    auto number = [&t](const char* name, double value) { t.FieldByName(name).SetAsFloat(value); };
    const std::string mask = AmountMask();
    line_entry::WriteRow(t, [&] {
        if (append) {
            t.Last();
            t.Append();
        } else {
            t.Edit();
        }
        text("Skld", "");
        text("Mat_Usl", found_);
        text("Text", lmat.Caption());
        text("NoPart", "");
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
        const double amount = common::RoundUpByMask(mask, gross);
        const double vat = common::RoundUpByMask(mask, gross * (FlDDS ? rPrDDS : 0) / 100);
        number("Suma", amount);
        number("DDS", vat);
        number("SumaDDS", amount + vat);
        for (const char* f : {"Smetka", "An1", "An2", "An3", "An4", "An5", "MSmetka"})
            text(f, "");
        number("CenaSch", 0);
        text("Smetka_Pr", rSmetka_pr);
        text("An1_Pr", rAn1_pr);
        text("An2_Pr", rAn2_pr);
        text("An3_Pr", rAn3_pr);
        text("An4_Pr", rAn4_pr);
        text("An5_Pr", rAn5_pr);
        text("MSmetka_Pr", rMSmetka_pr);
        t.FieldByName("Sign").SetAsInteger(Sign);
        t.FieldByName("Wath").SetAsInteger(WWW);
        t.Post();
    });
}

bool EditGoodsLine9721(const GoodsLine9721Request& r) {
    if (!r.Lines)
        return false;
    data::DataSet& lines = *r.Lines;
    if (!r.Append && lines.IsEmpty())
        return false;
    ui::Owned<TFmStoki_9721> dialog = ui::MakeForm<TFmStoki_9721>();
    TFmStoki_9721& d = *dialog;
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
        d.edMatExit();
        d.edKol.SetText(core::FormatFloat(QuantityMask(), lines.FieldByName("Kol1").AsFloat()));
        // The stored price stays, whatever the list says now.
        d.Pricecalc.SetText(core::FloatToStr(lines.FieldByName("edcena").AsFloat()));
        d.PricecalcExit();
    }
    if (d.ShowModal() != ui::mrOk)
        return false;
    try {
        d.WriteLine(lines, r.Append, r.Sign);
    } catch (const std::exception& e) {
        ui::ShowMessageDialog(std::string("Редът не е записан: ") + e.what(), ui::mtError,
                              ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    return true;
}

} // namespace documents
