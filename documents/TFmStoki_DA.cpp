// The fixed-asset line dialog.
#include "documents/TFmStoki_DA.h"

#include <cmath>
#include <exception>

#include "common/ClientSession.h"
#include "common/FormatHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PostingContext.h"
#include "common/PostingSchemes.h"
#include "common/Settings.h"
#include "documents/DocumentServices.h"
#include "documents/LineEntry.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace documents {

namespace {

using line_entry::AskMethod;
using line_entry::ResolveScheme;
using line_entry::UnitName;

constexpr int kAssetLineCodeLength = 15; // the width of DA_Main.INV_N
constexpr int kAssetLineNumberLength = 20;

using line_entry::Number;
using line_entry::PriceMask;
using line_entry::QuantityMask;
using line_entry::Warn;

using line_entry::Blank;

// One field of an asset's card; false when there is no such asset.
bool LineAssetField(const std::string& code, const char* field, std::string& value) {
    value.clear();
    if (code.empty() || core::Length(code) > kAssetLineCodeLength)
        return false;
    try {
        return common::KartNoToName("FBDATA", "DA_Main", field, code, value, true);
    } catch (const std::exception&) {
        value.clear();
        return false;
    }
}

double Read(const ui::Edit& e) {
    double v = 0;
    return Number(e.Text(), v) ? v : 0;
}

} // namespace

TFmStoki_DA::TFmStoki_DA(ui::Component* owner) : ui::Form(owner, "FmStoki_DA") {
    SetCaption("Дълготрайни активи");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 560, 400);
    SetKeyPreview(true);
    StatusL.SetCaption("ДА №");
    StatusL.SetBounds(10, 12, 90, 18);
    edMat.SetBounds(110, 10, 130, 22);
    edMat.SetMaxLength(kAssetLineCodeLength);
    edMat.SetTag(210);
    lmat.SetBounds(250, 12, 300, 18);
    Label1.SetCaption("Количество");
    Label1.SetBounds(10, 42, 90, 18);
    edKol.SetBounds(110, 40, 130, 22);
    edKol.SetTag(220);
    LMrka.SetBounds(250, 42, 80, 18);
    Label13.SetCaption("Количество II ");
    Label13.SetBounds(340, 42, 90, 18);
    edKol2.SetBounds(430, 40, 80, 22);
    LMrka2.SetBounds(515, 42, 40, 18);
    for (ui::Control* c : {static_cast<ui::Control*>(&Label13), static_cast<ui::Control*>(&edKol2),
                           static_cast<ui::Control*>(&LMrka2)})
        c->SetVisible(false);
    Label2.SetCaption("Единична цена");
    Label2.SetBounds(10, 72, 90, 18);
    Pricecalc.SetBounds(110, 70, 130, 22);
    Pricecalc.SetTag(230);
    Label3.SetCaption("Стойност");
    Label3.SetBounds(10, 102, 90, 18);
    SumEd.SetBounds(110, 100, 130, 22);
    SumEd.SetTag(230);
    Label4.SetCaption("Данъчна основа");
    Label4.SetBounds(10, 132, 95, 18);
    DanOsn.SetBounds(110, 130, 130, 22);
    DanOsn.SetTag(230);
    Label5.SetCaption("%");
    Label5.SetBounds(250, 132, 15, 18);
    DDSProc.SetBounds(270, 130, 50, 22);
    DDSProc.SetTabStop(false);
    Label6.SetCaption("ДДС");
    Label6.SetBounds(10, 162, 90, 18);
    DDSEd.SetBounds(110, 160, 130, 22);
    DDSEd.SetTag(230);
    DDSEd.SetReadOnly(true);
    Label7.SetCaption("Стойност общо");
    Label7.SetBounds(10, 192, 95, 18);
    ObSumEd.SetBounds(110, 190, 130, 22);
    ObSumEd.SetTag(230);
    ObSumEd.SetReadOnly(true);
    OsnPan.SetBounds(10, 222, 540, 70);
    OsLb.SetCaption("Колона в дневника");
    OsLb.SetBounds(5, 5, 120, 18);
    OSED.SetBounds(130, 3, 60, 22);
    OSED.SetMaxLength(10);
    OSED.SetTabStop(false);
    OsCap.SetBounds(200, 5, 330, 18);
    FullCap.SetCaption("Основание");
    FullCap.SetBounds(5, 35, 120, 18);
    FullOsn.SetBounds(130, 33, 400, 22);
    FullOsn.SetMaxLength(250);
    FullOsn.SetVisible(false);
    OkBtn.SetCaption("OK");
    OkBtn.SetBounds(160, 330, 100, 28);
    OkBtn.SetModalResult(ui::mrOk);
    OkBtn.SetTag(240);
    Button1.SetCaption("Изход");
    Button1.SetBounds(290, 330, 100, 28);
    Button1.SetCancel(true);
    Button1.SetModalResult(ui::mrCancel);
    for (ui::Edit* e : {&edKol, &edKol2, &Pricecalc, &SumEd, &DanOsn, &DDSProc, &DDSEd, &ObSumEd})
        e->SetMaxLength(kAssetLineNumberLength);

    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    // The exits do not run while a handler moves the focus itself.
    auto exit = [this](void (TFmStoki_DA::*handler)()) {
        return [this, handler](ui::Component&) {
            if (!quiet_.Moving())
                (this->*handler)();
        };
    };
    edMat.OnExit = exit(&TFmStoki_DA::edMatExit);
    edMat.OnDblClick = [this](ui::Component&) { edMatDblClick(); };
    edMat.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { edMatKeyUp(key); };
    edKol.OnExit = exit(&TFmStoki_DA::edKolExit);
    Pricecalc.OnExit = exit(&TFmStoki_DA::PricecalcExit);
    DanOsn.OnExit = exit(&TFmStoki_DA::PricecalcExit);
    SumEd.OnExit = exit(&TFmStoki_DA::SumEdExit);
    DDSProc.OnExit = [this](ui::Component&) {
        if (!quiet_.Moving())
            DDSProcExit(true);
    };
    OSED.OnExit = exit(&TFmStoki_DA::OSEDExit);
    OSED.OnDblClick = [this](ui::Component&) { OSEDDblClick(); };
    OSED.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { OSEDKeyUp(key); };
    for (ui::Control* c : {static_cast<ui::Control*>(&edMat), static_cast<ui::Control*>(&edKol),
                           static_cast<ui::Control*>(&Pricecalc), static_cast<ui::Control*>(&SumEd),
                           static_cast<ui::Control*>(&DanOsn), static_cast<ui::Control*>(&OkBtn)})
        c->OnEnter = [this](ui::Component& s) { CtrlsFl(s); };
    Button1.OnClick = [this](ui::Component&) { Button1Click(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    SetActiveControl(&edMat);
}

std::string TFmStoki_DA::AmountMask() const {
    std::string mask;
    common::AmountMaskForCurrency(WidValuta, mask);
    return mask.empty() ? line_entry::AmountMask() : mask;
}

void TFmStoki_DA::ClearAsset() {
    edMat.Clear();
    lmat.SetCaption("");
    found_.clear();
    quiet_.Move(edMat);
}

void TFmStoki_DA::edMatExit() {
    const std::string code = core::Trim(edMat.Text());
    if (code.empty()) {
        lmat.SetCaption("");
        found_.clear();
        return;
    }
    std::string name;
    if (!LineAssetField(code, "Ime", name)) {
        Warn("Липсва в картотеката!");
        ClearAsset();
        return;
    }
    lmat.SetCaption(name);
    LineAssetField(code, "Miarka_id", Miarka_ID);
    Miarka_ID = core::Trim(Miarka_ID);
    LMrka.SetCaption(UnitName(Miarka_ID));
    if (KNED == kDeliveryProtocolType) {
        rSmetka_pr = core::Trim(common::GetNastr(4, 901, 779, 103));
        rVar_pr.clear();
        rMSmetka_pr.clear();
    } else {
        // The sales set of the card: account, intermediate account and posting variant.
        LineAssetField(code, "SM_Prod", rSmetka_pr);
        LineAssetField(code, "MSm_Prod", rMSmetka_pr);
        LineAssetField(code, "Vari_Prod", rVar_pr);
        rSmetka_pr = core::Trim(rSmetka_pr);
        rMSmetka_pr = core::Trim(rMSmetka_pr);
        rVar_pr = core::Trim(rVar_pr);
    }
    double p = 0;
    if (!Blank(DDSProc) && Number(DDSProc.Text(), p)) {
        rPrDDS = p;
    } else {
        rPrDDS = 20;
        DDSProc.SetText("20");
    }
    if (rSmetka_pr.empty()) {
        Warn("Липсва сметка - при продажба!");
        ClearAsset();
        return;
    }
    found_ = code;
    ResolveSalesPosting();
}

void TFmStoki_DA::ResolveSalesPosting() {
    auto& p = common::CurrentPostingContext();
    p.Acc = rSmetka_pr;
    p.An1.clear();
    p.An2.clear();
    p.An3.clear();
    p.An4.clear();
    p.An5.clear();
    std::string res;
    if (!rVar_pr.empty())
        ResolveScheme(rVar_pr, res);
    else
        AskMethod(res);
    rSmetka_pr = p.Acc;
    rAn1_pr = p.An1;
    rAn2_pr = p.An2;
    rAn3_pr = p.An3;
    rAn4_pr = p.An4;
    rAn5_pr = p.An5;
}

void TFmStoki_DA::edMatDblClick() {
    std::string res;
    common::ShowHelpList(edMat.Text(), "FBDATA", "DA_Main", "Inv_N", "Ime", "", "", "", 4, 901, 773,
                         "773. Картотека - Дълготрайни активи",
                         "Код#100@Наименование#300@Фабричен номер#150", 320, res);
    if (!res.empty())
        edMat.SetText(res);
    std::string name;
    LineAssetField(core::Trim(edMat.Text()), "Ime", name);
    lmat.SetCaption(name);
}

void TFmStoki_DA::edMatKeyUp(int& key) {
    if (key == ui::VK_F10)
        edMatDblClick();
}

void TFmStoki_DA::edKolExit() {
    double q = 0;
    if (Number(edKol.Text(), q)) {
        edKol.SetText(core::FormatFloat(QuantityMask(), q));
    } else {
        Warn(line_entry::kBadNumber);
        edKol.SetText("0");
    }
}

void TFmStoki_DA::PricecalcExit() {
    if (Blank(Pricecalc))
        return;
    double price = 0;
    if (!Number(Pricecalc.Text(), price)) {
        Warn(line_entry::kBadNumber);
        Pricecalc.SetText("0");
        price = 0;
    }
    const std::string amount = AmountMask();
    Pricecalc.SetText(core::FormatFloat(PriceMask(), price));
    const double value = Read(edKol) * Read(Pricecalc);
    SumEd.SetText(core::FormatFloat(amount, value));
    if (!FlDDS)
        rPrDDS = 0;
    double base = 0;
    if (Blank(DanOsn)) {
        DanOsn.SetText(SumEd.Text());
    } else if (!Number(DanOsn.Text(), base)) {
        Warn(line_entry::kBadNumber);
        DanOsn.SetText(SumEd.Text());
    }
    DDSEd.SetText(core::FormatFloat(amount, Read(DanOsn) * rPrDDS / 100));
    ObSumEd.SetText(core::FormatFloat(amount, Read(SumEd) + Read(DDSEd)));
}

void TFmStoki_DA::SumEdExit() {
    const std::string amount = AmountMask();
    double sum = 0;
    if (!Number(SumEd.Text(), sum)) {
        Warn(line_entry::kBadNumber);
        sum = 0;
    }
    SumEd.SetText(core::FormatFloat(amount, sum));
    sum = Read(SumEd);
    const double q = Read(edKol);
    const double computed = common::RoundUpByMask(amount, q * Read(Pricecalc));
    if (std::fabs(sum - computed) > 1e-9) {
        // A quantity of 0 gives no unit price.
        Pricecalc.SetText(core::FormatFloat(PriceMask(), q != 0 ? sum / q : 0));
        DanOsn.SetText(SumEd.Text());
    }
    if (Blank(DanOsn))
        DanOsn.SetText(SumEd.Text());
}

void TFmStoki_DA::DDSProcExit(bool left) {
    try {
        double p = 0;
        if (!Number(DDSProc.Text(), p) || Blank(DDSProc))
            return;
        DDSProc.SetText(core::FormatFloat("0", p));
        rPrDDS = Read(DDSProc);
        PricecalcExit();
        if (left && rPrDDS != 20) {
            OSED.Clear();
            OsCap.SetCaption("");
            quiet_.Move(OSED);
        }
    } catch (const std::exception&) {
    }
}

void TFmStoki_DA::OSEDExit() {
    const std::string code = core::Trim(OSED.Text());
    bool found = false;
    std::string osnowanie;
    if (code.empty()) {
        Warn(line_entry::kFillIn);
        quiet_.Move(OSED);
    } else {
        std::string name;
        found = common::KartNoToName("DBKart", "DDSOsnovanie", "Text_Text", code, name, true);
        if (found) {
            OsCap.SetCaption(name);
            std::string prc;
            common::KartNoToName("DBKart", "DDSOsnovanie", "Prc", code, prc, true);
            double p = 0;
            if (Number(prc, p) && !core::Trim(prc).empty() && p > -1) {
                DDSProc.SetText(core::FloatToStr(p));
                DDSProcExit(false);
            }
            common::KartNoToName("DBKart", "DDSOsnovanie", "Osnowanie", code, osnowanie, true);
        } else {
            OsCap.SetCaption("");
            Warn(line_entry::kFillIn);
            quiet_.Move(OSED);
        }
    }
    const auto n = core::TryStrToInt(code);
    const bool ground = n && *n > 0;
    FullCap.SetVisible(ground);
    FullOsn.SetVisible(ground);
    FullOsn.SetTabStop(ground);
    if (ground && found) {
        if (Blank(FullOsn))
            FullOsn.SetText(osnowanie);
        quiet_.Move(FullOsn);
    }
}

void TFmStoki_DA::OSEDDblClick() {
    std::string res;
    common::ShowHelpList(OSED.Text(), "DBKart", "DDSOsnovanie", "Id", "text_text", "", "", "", 4,
                         801, 877, "877. Картотека - Основания ", "Код @Наименование", 320, res);
    if (!res.empty())
        OSED.SetText(res);
    OSEDExit();
}

void TFmStoki_DA::OSEDKeyUp(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    OSEDDblClick();
}

void TFmStoki_DA::CtrlsFl(ui::Component& Sender) {
    line_entry::CheckGoodsEntryOrder(Sender.Tag(), edMat, StatusL.Caption(), edKol, Pricecalc);
}

bool TFmStoki_DA::LineReady() {
    auto refuse = [this](const std::string& text, ui::Control& c) {
        Warn(text);
        quiet_.Move(c);
        return false;
    };
    if (Blank(edMat))
        return refuse("Липсва номер " + StatusL.Caption() + "!", edMat);
    if (core::Trim(edMat.Text()) != found_)
        return refuse("Липсва в картотеката!", edMat);
    if (Blank(edKol))
        return refuse("Не е въведено количество!", edKol);
    if (Blank(Pricecalc))
        return refuse("Не е въведена единична цена!", Pricecalc);
    double v = 0;
    for (ui::Edit* e : {&edKol, &Pricecalc, &SumEd, &DanOsn, &DDSProc, &DDSEd, &ObSumEd})
        if (!Number(e->Text(), v))
            return refuse(line_entry::kBadNumber, *e);
    return true;
}

void TFmStoki_DA::Button1Click() {
    Close();
}

void TFmStoki_DA::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TFmStoki_DA::OkBtnClick() {
    // A click that did not pass through the fields' exits must not write an incomplete line.
    if (!LineReady())
        SetModalResult(ui::mrNone);
}

void TFmStoki_DA::WriteLine(data::DataSet& t, bool append, int Sign) {
    const bool protocol = KNED == kDeliveryProtocolType;
    const std::string amount = line_entry::AmountMask();
    auto text = [&t](const char* name, const std::string& value) {
        data::Field& f = t.FieldByName(name);
        f.SetAsString(f.Size() > 0 ? core::Copy(value, 1, f.Size()) : value);
    };
    auto number = [&t](const char* name, double value) { t.FieldByName(name).SetAsFloat(value); };
    line_entry::WriteRow(t, [&] {
        if (append)
            t.Append();
        else
            t.Edit();
        text("Skld", "");
        text("Mat_Usl", core::Trim(edMat.Text()));
        text("Text", lmat.Caption());
        text("NoPart", "");
        text("mrka1", Miarka_ID);
        text("mrka1T", LMrka.Caption());
        text("mrka2", "");
        text("mrka2T", "");
        number("Kol1", common::RoundUpByMask(QuantityMask(), Read(edKol)));
        number("Kol2", Blank(edKol2) ? 0 : common::RoundUpByMask(QuantityMask(), Read(edKol2)));
        number("edcena", common::RoundUpByMask(PriceMask(), Read(Pricecalc)));
        number("Suma", common::RoundUpByMask(amount, Read(SumEd)));
        number("DDS", common::RoundUpByMask(amount, Read(DDSEd)));
        number("SumaDDS", common::RoundUpByMask(amount, Read(ObSumEd)));
        // The acquisition on the delivery protocol posts on the line's own account; a sale on
        // the sales account.
        text("Smetka", protocol ? rSmetka_pr : "");
        text("An1", protocol ? rAn1_pr : "");
        text("An2", protocol ? rAn2_pr : "");
        text("An3", protocol ? rAn3_pr : "");
        text("An4", protocol ? rAn4_pr : "");
        text("An5", protocol ? rAn5_pr : "");
        text("MSmetka", "");
        text("CenaSch", "");
        text("Smetka_pr", protocol ? "" : rSmetka_pr);
        text("An1_Pr", protocol ? "" : rAn1_pr);
        text("An2_Pr", protocol ? "" : rAn2_pr);
        text("An3_Pr", protocol ? "" : rAn3_pr);
        text("An4_Pr", protocol ? "" : rAn4_pr);
        text("An5_Pr", protocol ? "" : rAn5_pr);
        text("MSmetka_Pr", protocol ? "" : rMSmetka_pr);
        t.FieldByName("Sign").SetAsInteger(Sign);
        t.FieldByName("Wath").SetAsInteger(WWW);
        number("DanOsnova", common::RoundUpByMask(amount, Read(DanOsn)));
        number("DDSPrc", Read(DDSProc));
        if (!Blank(OSED)) {
            text("DDSOsnovanie", core::Trim(OSED.Text()));
            text("DDSFull", FullOsn.Text());
        } else {
            text("DDSOsnovanie", "0");
        }
        text("OtsGrp", "0");
        text("OtsSumPrc", "0");
        number("OtsStoinost", 0);
        t.Post();
    });
}

bool EditFixedAssetLine(const FixedAssetLineRequest& r) {
    if (!r.Lines)
        return false;
    data::DataSet& lines = *r.Lines;
    ui::Owned<TFmStoki_DA> dialog = ui::MakeForm<TFmStoki_DA>();
    TFmStoki_DA& d = *dialog;
    if (!core::Trim(r.VatPercent).empty())
        d.DDSProc.SetText(core::Trim(r.VatPercent));
    d.OSED.SetText(core::Trim(r.VatColumn).empty() ? "0" : core::Trim(r.VatColumn));
    d.WWW = r.Kind;
    d.sDate = r.Date;
    d.WidValuta = r.Currency;
    d.FlDDS = r.Vat;
    d.KNED = r.DocType;
    try {
        d.OSEDExit();
    } catch (const std::exception&) {
    }
    if (!r.Append) {
        auto text = [&lines](const char* f) { return lines.FieldByName(f).AsString(); };
        auto num = [&lines](const char* f) {
            return core::FloatToStr(lines.FieldByName(f).AsFloat());
        };
        d.edMat.SetText(text("Mat_Usl"));
        d.edMatExit();
        d.edKol.SetText(num("Kol1"));
        d.Pricecalc.SetText(num("edcena"));
        d.SumEd.SetText(num("Suma"));
        d.DanOsn.SetText(num("DanOsnova"));
        d.DDSEd.SetText(num("DDS"));
        // The total too: without it an unchanged line would be written back without its total.
        d.ObSumEd.SetText(num("SumaDDS"));
        d.DDSProc.SetText(num("DDSPrc"));
        d.OSED.SetText(text("DDSOsnovanie"));
        // The ground text is written back from FullOsn: it shows the stored one.
        d.FullOsn.SetText(text("DDSFull"));
        const auto column = core::TryStrToInt(core::Trim(d.OSED.Text()));
        d.FullCap.SetVisible(column && *column > 0);
        d.FullOsn.SetVisible(column && *column > 0);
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
