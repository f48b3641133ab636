// The service line dialog.
#include "documents/TFmUslug.h"

#include <cmath>
#include <exception>
#include <memory>
#include <vector>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/MaterialHelp.h"
#include "common/NumberHelpers.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "documents/LineEntry.h"
#include "documents/PostingVariants.h"
#include "documents/TFmCust_M.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/StringList.h"
#include "server/TServerMethods1Client.h"

namespace documents {

namespace {

constexpr int kServiceMaxCodeLength = 30; // the width of Usl.Id

bool FindServiceCard(const std::string& code, std::unique_ptr<data::MemTable>& row) {
    return line_entry::FindCardRow("Usl", code, kServiceMaxCodeLength, row);
}
using line_entry::AskMethod;
using line_entry::ResolveScheme;
using line_entry::UnitName;
constexpr int kServiceNumberLength = 15;
constexpr const char* kFillInVatColumn = "Попълнете полето \"Колона в дневника\"!";
constexpr const char* kUnknownVatColumn =
    "Няма такова основание в картотеката: попълнете полето \"Колона в дневника\"!";

using line_entry::FieldBool;
using line_entry::FieldNumber;
using line_entry::FieldText;
using line_entry::Number;
using line_entry::PriceMask;
using line_entry::QuantityMask;
using line_entry::RateMask;
using line_entry::TryFocus;
using line_entry::Warn;

} // namespace

TFmUslug::TFmUslug(ui::Component* owner) : LineDialog(owner, "FmUslug", "Услуги", 340) {
    edUsl.SetMaxLength(kServiceMaxCodeLength);
    edUsl.SetTag(300);
    SpeedButton1.SetCaption("Счетоводно направление:");
    KolP.SetVisible(false);
    mKol.SetTag(310);
    MKol2.SetTag(310);
    for (ui::Control* c : {static_cast<ui::Control*>(&Label8), static_cast<ui::Control*>(&MKol2),
                           static_cast<ui::Control*>(&Lmrka2)}) {
        c->SetVisible(false);
        c->SetEnabled(false);
    }
    mPriceCH.SetTag(320);
    mSum.SetTag(330);
    PrcLb.SetCaption("Отстъпка %");
    OtsLb.SetCaption("Отстъпка сума");
    for (ui::Control* c :
         {static_cast<ui::Control*>(&PrcLb), static_cast<ui::Control*>(&PrcEdit),
          static_cast<ui::Control*>(&OtsLb), static_cast<ui::Control*>(&OtsStoinost)})
        c->SetVisible(false);
    DanOsn.SetTag(330);
    DDS.SetTag(330);
    DDS.SetReadOnly(true);
    ObSum.SetTag(330);
    ObSum.SetReadOnly(true);
    SpredValue.SetCaption("Стойността се разпределя в/у дост. материали");
    SpredValue.SetVisible(false);
    for (ui::Edit* e :
         {&mKol, &MKol2, &mPriceCH, &mSum, &PrcEdit, &OtsStoinost, &DanOsn, &DDSPrc, &DDS, &ObSum})
        e->SetMaxLength(kServiceNumberLength);
    PlaceControls();

    OnShow = [this](ui::Component&) { FormShow(); };
    edUsl.OnExit = [this](ui::Component&) { edUslExit(); };
    edUsl.OnDblClick = [this](ui::Component&) { edUslDblClick(); };
    edUsl.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edUslKeyUp(key); };
    mKol.OnExit = [this](ui::Component&) { mKolExit(); };
    MKol2.OnExit = [this](ui::Component&) { MKol2Exit(); };
    mPriceCH.OnExit = [this](ui::Component&) { mPriceCHExit(); };
    for (ui::Edit* e : {&mSum, &DDS, &ObSum})
        e->OnExit = [this](ui::Component&) { mSumExit(); };
    for (ui::Edit* e : {&DanOsn, &DDS, &ObSum, &mSum})
        e->OnEnter = [this](ui::Component&) { mSumEnter(); };
    for (ui::Edit* e : {&mKol, &mPriceCH, &MKol2})
        e->OnEnter = [this](ui::Component& s) { mKolEnter(s); };
    DanOsn.OnExit = [this](ui::Component&) { DanOsnExit(); };
    DDSPrc.OnExit = [this](ui::Component&) { DDSPrcExit(); };
    PrcEdit.OnExit = [this](ui::Component&) { PrcEditExit(); };
    DOS.OnExit = [this](ui::Component&) { DOSExit(); };
    DOS.OnDblClick = [this](ui::Component&) { DOSDblClick(); };
    DOS.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { DOSKeyUp(key); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    OkBtn.OnEnter = [this](ui::Component&) { CtrlFl(); };
    SetActiveControl(&edUsl);
}

void TFmUslug::PlaceControls() {
    ui::RowLayout quantity(KolP);
    quantity.Place(Label3, "Количество", {{&mKol, 12}, {&LMrka, 6}}, 0);
    quantity.Place(Label8, "Количество II ", {{&MKol2, 12}, {&Lmrka2, 6}}, 0, 1);
    quantity.Place(Label4, "Единична цена", mPriceCH, 12, 1);
    quantity.SizeToFit(KolP);
    VatColumn().Place();
    ui::RowLayout vat(plDDS);
    Label7.SetCaption("%");
    vat.Place(Label6, "Дан.основа", {{&DanOsn, 12}, {&Label7}, {&DDSPrc, 6}}, 0);
    vat.Place(Label9, "ДДС", DDS, 12, 1);
    vat.Place(Label10, "Обща сума", ObSum, 12, 2);
    vat.PlaceFree({{&DOSPan, ui::RowLayout::kOwnSize}}, 3, 0, vat.RowsFor(DOSPan.Height()));
    vat.SizeToFit(plDDS);
    ui::RowLayout rows(*this);
    rows.Place(Label1, "Услуга", {{&edUsl, 16}, {&UslL, 36}}, 0);
    rows.PlaceFree({{&SpeedButton1}, {&NaprL, 40}}, 1);
    rows.Place(Label2, "През:", prezL, 24, 2);
    const int kol = rows.RowsFor(KolP.Height());
    rows.PlaceFree({{&KolP, ui::RowLayout::kOwnSize}}, 3, 0, kol);
    rows.Place(Label5, "Стойност",
               {{&mSum, 12}, {&PrcLb}, {&PrcEdit, 6}, {&OtsLb}, {&OtsStoinost, 10}}, 3 + kol);
    const int dds = rows.RowsFor(plDDS.Height());
    rows.PlaceFree({{&plDDS, ui::RowLayout::kOwnSize}}, 4 + kol, 0, dds);
    rows.PlaceFree({{&SpredValue}}, 4 + kol + dds);
    PlaceButtons(rows, 5 + kol + dds);
}

VatColumnBlock TFmUslug::VatColumn() {
    return {DOSPan, DOSLb, DOS, DOSCap, FullCap, DDSFull};
}

std::string TFmUslug::AmountMask() const {
    return CurrencyAmountMask(Widvaluta, "#,##0.00");
}

void TFmUslug::FormShow() {
    LocDDS = false;
    KolP.SetVisible(false);
    if (!ProtFL && common::CurrentSession().Nastr_1_703_789_721)
        mSum.SetColor(ui::clAqua);
    if (OwnerForm && (fl_New || OwnerForm->StokDiscount || OwnerForm->DiscountFlg)) {
        LStokDiscount = OwnerForm->StokDiscount;
        LDiscountFlg = OwnerForm->DiscountFlg;
        if (OwnerForm->Discount != 0)
            LDiscount = std::fabs(OwnerForm->Discount);
    }
    // The window opens without a word; the column is asked for when it is left or at OK.
    if (fl_New) {
        DOS.SetText(DFDDS.empty() ? "0" : DFDDS);
        TakeVatColumn(false);
        for (ui::Edit* e : {&mKol, &MKol2, &mPriceCH, &mSum, &DanOsn})
            e->Clear();
        return;
    }
    edUslExit();
    if (KolP.Visible())
        mPriceCHExit();
    mSumExit();
    TakeVatColumn(false);
}

void TFmUslug::edUslExit() {
    if (inServiceExit_)
        return;
    inServiceExit_ = true;
    struct Done {
        bool& f;
        ~Done() { f = false; }
    } done{inServiceExit_};

    const std::string code = core::Trim(edUsl.Text());
    if (code.empty()) {
        UslL.SetCaption("");
        found_.clear();
        return;
    }
    std::unique_ptr<data::MemTable> row;
    PriceSecMr = false;
    if (!FindServiceCard(code, row)) {
        Warn("Няма такава услуга в картотеката!");
        edUsl.Clear();
        UslL.SetCaption("");
        found_.clear();
        TryFocus(edUsl);
        return;
    }
    data::MemTable& u = *row;
    UslL.SetCaption(FieldText(u, "Text" + common::CurrentSession().LanguageSuffix));
    KolFL = FieldBool(u, "Kol");
    Mr1 = core::Trim(FieldText(u, "FirstMr"));
    Mr2 = core::Trim(FieldText(u, "SecondMr"));
    if (ChDDS == 0 && core::Trim(DOS.Text()) == "0") {
        ChDDS = FieldNumber(u, "prDDS");
        DDSPrc.SetText(core::FormatFloat("##", ChDDS));
    }

    // The account path and the list price: a new line or another service takes the
    // catalogue's; a corrected line keeps its own.
    const bool another = fl_New || code != UslID;
    if (another) {
        auto& p = common::CurrentPostingContext();
        if (ProtFL) {
            p.Acc = FieldText(u, "Smetka");
            MSmetka = FieldText(u, "MSmetka");
            ChV = FieldText(u, "Vari");
            SetServicePostingPath(true);
            GetPostingVariant(MSmetka, MSmVari);
            if (!MSmVari.empty()) {
                std::string path;
                ResolvePostingVariant(MSmetka, path);
                MSmetka = path;
            }
        } else {
            p.Acc = FieldText(u, "Smetka_pr");
            MSmetka = FieldText(u, "MSmetka_pr");
            ChV = FieldText(u, "Vari_pr");
        }
        SetServicePostingPath(false);
        if (core::Trim(p.Acc).empty()) {
            Warn("Не е зададено счетоводно направление!");
            if (!AskAccountOnce()) {
                // Without an account the service cannot be taken.
                edUsl.Clear();
                UslL.SetCaption("");
                found_.clear();
                TryFocus(edUsl);
                return;
            }
        }
    } else {
        ShowPath();
    }
    found_ = code;

    if (KolFL) {
        for (ui::Control* c :
             {static_cast<ui::Control*>(&KolP), static_cast<ui::Control*>(&PrcLb),
              static_cast<ui::Control*>(&PrcEdit), static_cast<ui::Control*>(&OtsStoinost),
              static_cast<ui::Control*>(&OtsLb)})
            c->SetVisible(true);
        mPriceCH.SetColor(mSum.GetColor());
        if (LDiscount > 0)
            PrcEdit.SetText(core::FloatToStr(LDiscount));
        LMrka.SetCaption(Mr1.empty() ? std::string() : UnitName(Mr1));
        Lmrka2.SetCaption(Mr2.empty() ? std::string() : UnitName(Mr2));
        SecMrFl = !Mr2.empty();
        for (ui::Control* c :
             {static_cast<ui::Control*>(&MKol2), static_cast<ui::Control*>(&Lmrka2),
              static_cast<ui::Control*>(&Label8)}) {
            c->SetVisible(SecMrFl);
            c->SetEnabled(SecMrFl);
        }
        MrKoef = FieldNumber(u, "Koef");
        PriceSecMr = FieldBool(u, "PriceSecMr");
        if (PriceSecMr) {
            mKol.SetEnabled(false);
            TryFocus(MKol2);
        } else {
            mKol.SetEnabled(true);
            TryFocus(mKol);
        }
    } else {
        for (ui::Control* c :
             {static_cast<ui::Control*>(&KolP), static_cast<ui::Control*>(&PrcLb),
              static_cast<ui::Control*>(&PrcEdit), static_cast<ui::Control*>(&OtsStoinost),
              static_cast<ui::Control*>(&OtsLb)})
            c->SetVisible(false);
        KK = -1;
        EC = -1;
        mKol.SetText("0");
        TryFocus(mSum);
    }
    if (another)
        ProposePrice(code);
}

bool TFmUslug::AskAccountOnce() {
    std::string res;
    AskMethod(res);
    ShowPath();
    return !core::Trim(common::CurrentPostingContext().Acc).empty();
}

void TFmUslug::ProposePrice(const std::string& code) {
    std::string price;
    if (UslPrcLst.empty() ||
        !common::KartArrayNoToName(
            "FBDATA", "Prices_USL", "Price",
            {common::KeyValue::Unicode(code), common::KeyValue::Unicode(UslPrcLst)}, price, 0))
        return;
    std::string currency;
    common::KartNoToName("FBDATA", "Prices", "val", UslPrcLst, currency, true);
    double rate = 1;
    ledger::GetCurrencyRate(core::Trim(currency), rate, sdate);
    rate = common::RoundUpByMask(RateMask(), rate);
    if (rate == 0 || !std::isfinite(rate))
        rate = 1;
    const double value = core::ParseAmountDef(price, 0) * rate;
    if (KolFL) {
        mPriceCH.SetText(core::FormatFloat(PriceMask(), value));
    } else {
        mSum.SetText(core::FormatFloat(AmountMask(), value));
        if (!DOsnFl)
            DanOsn.SetText(mSum.Text());
    }
}

void TFmUslug::SetServicePostingPath(bool levelsOnly) {
    auto& p = common::CurrentPostingContext();
    const std::string code = core::Trim(edUsl.Text());
    if (ChV.find("_10U") != std::string::npos || ChV == "10U") {
        p.An1 = UslCust;
        p.An2 = code;
        p.An3 = std::to_string(common::CurrentSession().CurrentBranch);
    } else if (ChV == "1C") {
        p.An1 = code;
        p.An2 = NContract;
        p.An3.clear();
    } else {
        p.An1 = code;
        p.An2.clear();
        p.An3.clear();
    }
    p.An4.clear();
    p.An5.clear();
    if (levelsOnly)
        return;
    std::string res;
    if (ChV.empty())
        AskMethod(res);
    else if (ChV != "1C")
        ResolveScheme(ChV, res);
    ShowPath();
}

void TFmUslug::ShowPath() {
    const auto& p = common::CurrentPostingContext();
    NaprL.SetCaption(p.Acc + "/" + p.An1 + "/" + p.An2 + "/" + p.An3 + "/" + p.An4 + "/" + p.An5);
    prezL.SetCaption(MSmetka);
}

void TFmUslug::SpeedButton1Click() {
    const auto& p = common::CurrentPostingContext();
    std::string res;
    ResolveScheme("FIX_@" + p.An1 + "," + p.An2 + "," + p.An3 + "," + p.An4 + "," + p.An5, res);
    ShowPath();
}

void TFmUslug::edUslDblClick() {
    std::string res;
    common::ShowHelpList(edUsl.Text(), "FBDATA", "Usl", "Id", "text_text", "", "", "", 4, 702, 766,
                         "766. Картотека - Услуги", "Означение#150@Наименование#500", 320, res);
    if (!res.empty())
        edUsl.SetText(res);
}

void TFmUslug::edUslKeyUp(int& key) {
    if (key == ui::VK_F10) {
        edUslDblClick();
        return;
    }
    if (key != ui::VK_F9 || !OwnerForm || !OwnerForm->KreditnoIzv)
        return;
    ui::StringList sql;
    sql.Assign({"SELECT Smetka,Shiff,NAme,Cast(Kol as numeric)as Kol,Cast(Stojn as numeric)as "
                "Stojn FROM FAkt_Nal ORDER BY 3,5,1"});
    std::string account, name, code;
    if (common::ShowMaterialHelpBySQLEx(
            sql, 765, account, name, code,
            "См-ка@Означение#:100@Наименование@Количество#:100#_^k@Стойност#:100#_^s", 4, 702,
            755) == 1) {
        if (account.starts_with("6") || account.starts_with("7"))
            edUsl.SetText(code);
        else
            Warn("Посоченият код не е услуга !!!!");
    }
    key = 0;
}

bool TFmUslug::TakeQuantityAndPrice() {
    double q = 0, price = 0;
    if (!Number(PriceSecMr ? MKol2.Text() : mKol.Text(), q) || !Number(mPriceCH.Text(), price))
        return false;
    KK = q;
    EC = price;
    return true;
}

void TFmUslug::ReduceFromVat(ui::Edit& e, const std::string& mask) {
    double v = 0;
    if (!Number(e.Text(), v))
        return;
    v = common::RoundUpByMask(mask, v) / (1 + ChDDS / 100);
    v = common::RoundUpByMask(mask, v);
    e.SetText(core::FormatFloat(mask, v));
    LocDDS = true;
}

void TFmUslug::mKolExit() {
    double q = 0;
    if (!Number(mKol.Text(), q))
        return; // left as typed
    mKol.SetText(core::FormatFloat(QuantityMask(), q));
    if (SecMrFl && common::RoundUpByMask(QuantityMask(), MrKoef) != 0)
        MKol2.SetText(core::FormatFloat(QuantityMask(), q * MrKoef));
    if (!core::Trim(mPriceCH.Text()).empty() && TakeQuantityAndPrice())
        RecalcServiceAmounts();
}

void TFmUslug::MKol2Exit() {
    double q2 = 0;
    if (!SecMrFl || MrKoef == 0 || !Number(MKol2.Text(), q2))
        return;
    mKol.SetText(core::FormatFloat(QuantityMask(), q2 / MrKoef));
    MKol2.SetText(core::FormatFloat(QuantityMask(), q2));
}

void TFmUslug::mPriceCHExit() {
    double price = 0;
    if (!Number(mPriceCH.Text(), price))
        return; // left as typed
    if (mPriceCH.GetColor() == ui::clAqua && !LocDDS)
        ReduceFromVat(mPriceCH, PriceMask());
    else
        mPriceCH.SetText(core::FormatFloat(PriceMask(), price));
    if (TakeQuantityAndPrice())
        RecalcServiceAmounts();
}

void TFmUslug::mSumExit() {
    if (mSum.GetColor() == ui::clAqua && !LocDDS && !KolP.Visible())
        ReduceFromVat(mSum, AmountMask());
    RecalcServiceAmounts();
}

void TFmUslug::mSumEnter() {
    if (!KolP.Visible())
        return;
    mSum.SelectAll();
    if (!core::Trim(mPriceCH.Text()).empty()) {
        mPriceCHExit();
    } else {
        Warn("Не е въведена единична цена!");
        TryFocus(mPriceCH);
    }
}

void TFmUslug::mKolEnter(ui::Component& Sender) {
    if (auto* e = dynamic_cast<ui::Edit*>(&Sender))
        e->SelectAll();
}

void TFmUslug::DanOsnExit() {
    DOsnFl = true;
    RecalcServiceAmounts();
    DOsnFl = false;
}

void TFmUslug::DDSPrcExit() {
    double p = 0;
    if (Number(DDSPrc.Text(), p))
        ChDDS = p;
    RecalcServiceAmounts();
}

void TFmUslug::PrcEditExit() {
    RecalcServiceAmounts();
}

void TFmUslug::RecalcServiceAmounts() {
    const std::string amount = AmountMask();
    const std::string mask = line_entry::AmountMask();
    double v = 0;
    if (KK != -1 || EC != -1) {
        double p = 0;
        if (Number(PrcEdit.Text(), p) && p > 0) {
            const double gross = KK * EC;
            OtsStoinost.SetText(core::FormatFloat(mask, p * gross / 100));
            double discount = 0;
            Number(OtsStoinost.Text(), discount);
            mSum.SetText(core::FormatFloat(mask, gross - discount));
        } else {
            mSum.SetText(core::FormatFloat(amount, KK * EC));
        }
    } else if (Number(mSum.Text(), v)) {
        mSum.SetText(core::FormatFloat(amount, v));
    }
    if (!DOsnFl)
        DanOsn.SetText(mSum.Text());
    double base = 0, sum = 0;
    if (!Number(DanOsn.Text(), base) || !Number(mSum.Text(), sum))
        return; // unreadable text stays as typed; the line is refused on OK
    const double vat = base * (flDDS ? ChDDS / 100 : 0);
    DDS.SetText(core::FormatFloat(amount, vat));
    double shownVat = 0;
    Number(DDS.Text(), shownVat);
    ObSum.SetText(core::FormatFloat(amount, sum + shownVat));
}

void TFmUslug::DOSExit() {
    TakeVatColumn(true);
}

void TFmUslug::TakeVatColumn(bool say) {
    const std::string code = core::Trim(DOS.Text());
    dosFound_ = false;
    if (code.empty()) {
        if (say) {
            Warn(kFillInVatColumn);
            TryFocus(DOS);
        }
        return;
    }
    std::string name, prc;
    if (!common::KartNoToName("DBKart", "DDSOsnovanie", "Text_Text", code, name, true)) {
        DOSCap.SetCaption("");
        if (say) {
            Warn(kUnknownVatColumn);
            TryFocus(DOS);
        }
        return;
    }
    dosFound_ = true;
    DOSCap.SetCaption(name);
    common::KartNoToName("DBKart", "DDSOsnovanie", "prc", code, prc, true);
    DDSPrc.SetText(core::FloatToStr(core::ParseAmountDef(prc, 0)));
    DDSPrcExit();
    const auto n = core::TryStrToInt(code);
    const bool ground = n && *n > 0 && code != "13";
    FullCap.SetVisible(ground);
    DDSFull.SetVisible(ground);
    if (!core::Trim(edUsl.Text()).empty())
        TryFocus(DDSFull);
}

void TFmUslug::DOSDblClick() {
    const std::string res = VatColumn().Pick();
    if (res.empty())
        return;
    DOS.SetText(res);
    DOSExit();
}

void TFmUslug::DOSKeyUp(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    DOSDblClick();
}

void TFmUslug::CtrlFl() {
    LineReady();
}

bool TFmUslug::LineReady() {
    auto missing = [](ui::Edit& e) { return core::Trim(e.Text()).empty(); };
    auto refuse = [](const char* text, ui::Control& c) {
        Warn(text);
        TryFocus(c);
        return false;
    };
    if (missing(edUsl))
        return refuse("Не е въведен код на услугата!", edUsl);
    if (KolP.Visible() && missing(mKol))
        return refuse("Не е въведено количество!", mKol);
    if (KolP.Visible() && missing(mPriceCH))
        return refuse("Не е въведена единична цена!", mPriceCH);
    if (core::Trim(edUsl.Text()) != found_)
        return refuse("Няма такава услуга в картотеката!", edUsl);
    // Quantity and price first: the amount is computed from them.
    std::vector<ui::Edit*> numbers;
    if (KolP.Visible()) {
        numbers.push_back(&mKol);
        if (MKol2.Visible() && !missing(MKol2))
            numbers.push_back(&MKol2);
        numbers.push_back(&mPriceCH);
    }
    double v = 0;
    for (ui::Edit* e : numbers)
        if (!Number(e->Text(), v))
            return refuse(line_entry::kBadNumber, *e);
    if (missing(mSum))
        return refuse("Не е въведена обща стойност!", mSum);
    numbers.clear();
    numbers.push_back(&mSum);
    if (PrcEdit.Visible() && !missing(PrcEdit))
        numbers.push_back(&PrcEdit);
    for (ui::Edit* e : {&DanOsn, &DDSPrc, &DDS, &ObSum})
        if (!missing(*e))
            numbers.push_back(e);
    for (ui::Edit* e : numbers)
        if (!Number(e->Text(), v))
            return refuse(line_entry::kBadNumber, *e);
    if (DOS.Visible() && !dosFound_)
        return refuse(core::Trim(DOS.Text()).empty() ? kFillInVatColumn : kUnknownVatColumn, DOS);
    return true;
}

void TFmUslug::WriteLine(int Sign) {
    data::DataSet& t = *TmpTBF;
    const auto& p = common::CurrentPostingContext();
    auto number = [](const ui::Edit& e, double def) {
        return core::ParseAmountDef(core::Trim(e.Text()), def);
    };
    auto text = [&t](const char* name, const std::string& value) { SetLineText(t, name, value); };
    line_entry::WriteRow(t, [&] {
        if (fl_New)
            t.Append();
        else
            t.Edit();
        text("Skld", "");
        text("Mat_Usl", core::Trim(edUsl.Text()));
        text("Text", UslL.Caption());
        text("NoPart", "");
        text("mrka1", KolFL ? Mr1 : "");
        text("mrka2", KolFL ? Mr2 : "");
        text("Mrka1T", KolFL ? LMrka.Caption() : "");
        text("Mrka2T", KolFL ? Lmrka2.Caption() : "");
        t.FieldByName("Kol1").SetAsFloat(number(mKol, 0));
        t.FieldByName("Kol2").SetAsFloat(number(MKol2, 0));
        t.FieldByName("EdCena").SetAsFloat(KK != -1 ? number(mPriceCH, 0) : number(mSum, 0));
        text("OtsGrp", "0");
        const std::string prc = core::Trim(PrcEdit.Text());
        text("OtsSumPrc", PrcEdit.Visible() && !prc.empty() ? prc : "0");
        t.FieldByName("OtsStoinost").SetAsFloat(OtsStoinost.Visible() ? number(OtsStoinost, 0) : 0);
        t.FieldByName("Suma").SetAsFloat(number(mSum, 0));
        t.FieldByName("DanOsnova").SetAsFloat(number(DanOsn, 0));
        t.FieldByName("DDSPrc").SetAsFloat(number(DDSPrc, 0));
        t.FieldByName("DDS").SetAsFloat(number(DDS, 0));
        t.FieldByName("SumaDDS").SetAsFloat(number(ObSum, 0));
        text("DDSOsnovanie", core::Trim(DOS.Text()));
        text("DDSFull", DDSFull.Text());
        text("Smetka", p.Acc);
        text("An1", p.An1);
        text("An2", p.An2);
        text("An3", p.An3);
        text("An4", p.An4);
        text("An5", p.An5);
        text("MSmetka", MSmetka);
        t.FieldByName("Sign").SetAsInteger(Sign);
        t.FieldByName("Wath").SetAsInteger(300);
        text("ConsiFL", SpredValue.Checked() ? "True" : "False");
        t.Post();
    });
}

bool EditServiceLine(const ServiceLineRequest& r) {
    if (!r.Lines)
        return false;
    data::DataSet& lines = *r.Lines;
    ui::Owned<TFmUslug> dialog = ui::MakeForm<TFmUslug>();
    TFmUslug& d = *dialog;
    d.ProtFL = r.Protocol;
    if (r.Protocol) {
        for (ui::Control* c :
             {static_cast<ui::Control*>(&d.DOSLb), static_cast<ui::Control*>(&d.DOS),
              static_cast<ui::Control*>(&d.DOSCap), static_cast<ui::Control*>(&d.FullCap),
              static_cast<ui::Control*>(&d.DDSFull)})
            c->SetVisible(false);
        d.SpredValue.SetVisible((r.Append && lines.RecordCount() == 0) ||
                                (!r.Append && lines.RecNo() == 1));
    }
    d.NContract = r.Contract;
    d.sdate = r.Date;
    d.Widvaluta = r.Currency;
    d.flDDS = r.Vat;
    d.fl_New = r.Append;
    d.UslPrcLst = r.PriceList;
    d.UslCust = r.Customer;
    d.TmpTBF = &lines;
    d.OwnerForm = r.Owner;
    if (!r.Append) {
        auto text = [&lines](const char* f) { return StoredText(lines, f); };
        auto num = [&lines](const char* f) { return StoredNumber(lines, f); };
        d.UslID = text("Mat_Usl");
        d.edUsl.SetText(d.UslID);
        d.mKol.SetText(num("Kol1"));
        d.mPriceCH.SetText(num("EdCena"));
        d.mSum.SetText(num("EdCena"));
        d.DanOsn.SetText(num("DanOsnova"));
        d.DDSPrc.SetText(num("DDSPrc"));
        d.DOS.SetText(text("DDSOsnovanie"));
        d.PrcEdit.SetText(text("OtsSumPrc"));
        d.OtsStoinost.SetText(num("OtsStoinost"));
        d.SpredValue.SetChecked(core::LowerCase(core::Trim(text("ConsiFL"))) == "true");
        d.mSum.SelectAll();
        auto& p = common::CurrentPostingContext();
        p.Acc = text("Smetka");
        p.An1 = text("An1");
        p.An2 = text("An2");
        p.An3 = text("An3");
        p.An4 = text("An4");
        p.An5 = text("An5");
        d.MSmetka = text("MSmetka");
    } else {
        d.DFDDS = r.DefaultVatColumn;
    }
    return RunLineDialog(d, [&] { d.WriteLine(r.Sign); });
}

} // namespace documents
