// The purchase invoice's header checks in tag order, the header amounts and the no-VAT switch,
// the supplier with its Intrastat data, the acquisition code that fixes the posting path, the
// regime and payment-kind exits.
#include <exception>

#include "common/CataloguePickLists.h"
#include "common/ClientSession.h"
#include "common/FormatHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/PeriodCheck.h"
#include "common/PostingSchemes.h"
#include "documents/CustomerLookup.h"
#include "documents/DocumentDateCheck.h"
#include "documents/DocumentServices.h"
#include "documents/PostingVariants.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "purchases/PurchaseSettings.h"
#include "purchases/TDostForm.h"

namespace purchases {

namespace {

const core::DateTime kEndOf2006 = core::EncodeDate(2006, 12, 31);
const core::DateTime kStartOf2014 = core::EncodeDate(2014, 1, 1);

std::string Lookup(const std::string& alias, const std::string& table, const std::string& field,
                   const std::string& key) {
    std::string res;
    try {
        if (!common::KartNoToName(alias, table, field, core::Trim(key), res, true))
            res.clear();
    } catch (const std::exception&) {
        res.clear();
    }
    return res;
}

bool Known(const std::string& alias, const std::string& table, const std::string& field,
           const std::string& key, std::string& name) {
    name.clear();
    try {
        return common::KartNoToName(alias, table, field, core::Trim(key), name, true);
    } catch (const std::exception&) {
        return false;
    }
}

// The document kinds a VAT deal allows for accounting dates up to 31.12.2006.
bool KindFitsDeal(int deal, int kind) {
    switch (deal) {
    case 12:
        return kind != 7 && kind != 8;
    case 13:
    case 15:
    case 18:
        return kind == 1 || kind == 3 || kind == 7;
    case 14:
    case 17:
        return kind != 1 && kind != 2 && kind != 3 && kind != 7 && kind != 8;
    case 16:
        return false;
    case 19:
        return kind == 1 || kind == 2 || kind == 3 || kind == 9;
    default:
        return kind != 8;
    }
}

std::string FieldText(data::MemTable& row, const char* field) {
    const data::Field* f = row.FindField(field);
    return f ? core::Trim(f->AsString()) : std::string();
}

void Red(ui::Control& c) {
    ui::Font f = c.GetFont();
    f.FontColor = ui::clRed;
    c.SetFont(f);
}

} // namespace

// ---- The check chain ----

void TDostForm::ControlFields(int T) {
    // A stored invoice would find itself as its own duplicate.
    if (checking_ || saved_)
        return;
    const ui::ReentryGuard reset(checking_);

    CanZapis = false;
    ShowHint(T);
    if (T >= 1000) {
        CanZapis = true;
        return;
    }
    auto fail = [this](const std::string& text, ui::Control& field) {
        ui::ShowPlainMessage(text);
        Focus(field);
    };
    const auto sch = core::TryStrToDate(AccountingDate());
    // 2. The accounting date.
    if (T >= 20) {
        int period = Period;
        if (!sch ||
            !common::CheckAccountingPeriod(AccountingDate(), period, SettingOn(4, 802, 880, 501))) {
            SchDataE.SetText("");
            Focus(SchDataE);
            return;
        }
        Period = period;
        SchData = AccountingDate();
        if (sch->value > kEndOf2006.value) {
            DanCap.SetVisible(true);
            DanData.SetVisible(true);
            DanBtn.SetVisible(true);
            VidSdelkaE.SetVisible(false);
            VidSdelkaE.SetText("14");
            if (sch->value >= kStartOf2014.value) {
                if (!DDSRejimEd.Visible()) {
                    SdelLB.SetVisible(true);
                    VidSdelkaL.SetVisible(true);
                    SdelLB.SetCaption("Режим на облагане:");
                    VidSdelkaL.SetCaption("");
                    VidSdelkaL.SetBounds(DDSRejimEd.Left() + DDSRejimEd.Width() + 5,
                                         VidSdelkaL.Top(), 150, VidSdelkaL.Height());
                    DDSRejimEd.SetVisible(true);
                    Focus(DDSRejimEd);
                }
            } else {
                SdelLB.SetVisible(false);
                VidSdelkaL.SetVisible(false);
            }
            if (T == 20 && !DDSRejimEd.Visible())
                Focus(VidDocE);
        } else {
            DanCap.SetVisible(false);
            DanData.SetVisible(false);
            DanBtn.SetVisible(false);
            VidSdelkaE.SetVisible(true);
            SdelLB.SetVisible(true);
            VidSdelkaL.SetVisible(true);
        }
    }
    // 3. The VAT deal; after 2006 it is the program's hidden "14", which the user cannot mend,
    // so only a deal the user typed is looked up.
    const std::string deal = core::Trim(VidSdelkaE.Text());
    if (T >= 30 && VidSdelkaE.Visible()) {
        const auto n = core::TryStrToInt(deal);
        std::string name;
        if (!n || *n < 11 || *n > 20 || !Known("FBDATA", "DDS_SDELKI", "SDELKA_text", deal, name)) {
            VidSdelkaE.SetText("");
            VidSdelkaL.SetCaption("");
            fail("Некоректно въведенa вид сделка", VidSdelkaE);
            return;
        }
        if (VidSdelkaE.Visible())
            VidSdelkaL.SetCaption(name);
    }
    // 4. The document kind, its regime, the VAT flag and the header amounts.
    if (T >= 40) {
        const std::string kindText = core::Trim(VidDocE.Text());
        const auto kind = core::TryStrToInt(kindText);
        std::string name;
        const bool fits = kind && (sch->value > kEndOf2006.value ||
                                   KindFitsDeal(core::TryStrToInt(deal).value_or(0), *kind));
        if (!fits || !Known("FBDATA", "MD", "MD_text", kindText, name)) {
            VidDocE.SetText("");
            VidDocL.SetCaption("");
            fail("Некоректно въведен вид документ!", VidDocE);
            return;
        }
        VidDocL.SetCaption(name);
        VidDoc = kindText;
        if (DDSRejimEd.Visible() &&
            Lookup("FBDATA", "MD", "DDSRejim", kindText) != core::Trim(DDSRejimEd.Text())) {
            fail("Несъвместим вид документ с избраният режим на облагане!", VidDocE);
            return;
        }
        const bool vat = (*kind == 4 || *kind == 5 || *kind == 6) && deal != "12"
                             ? true
                             : sch->value > kEndOf2006.value;
        if (!StoreDDS(vat)) {
            fail("Некоректно въведени Стойност или ДДС", StojnE);
            return;
        }
    }
    // 5. The supplier's document number.
    if (T >= 50 && core::Trim(NDocE.Text()).empty()) {
        fail("Не е въведен номер документ", NDocE);
        return;
    }
    // 6. The payment kind.
    if (T >= 53 && VidPL.Visible()) {
        std::string name;
        const bool known = !core::Trim(VidPL.Text()).empty() &&
                           Known("FBDATA", "NachPL", "Text_Text", VidPL.Text(), name);
        if (!known && !SilentFL) {
            WarnBox("Липсва или неправилно попълнено поле \"Вид плащане\"!");
            VidPLL.SetCaption("");
            Focus(VidPL);
            return;
        }
        if (known) {
            VidPLL.SetCaption(name);
            const std::string direction = Lookup("FBDATA", "NachPL", "NaprPrih", VidPL.Text());
            if (!direction.empty()) {
                KodPridE.SetText(direction);
                KodPridEproc(2);
            }
        }
    }
    // 7. The document date and the payment term it proposes.
    if (T >= 55) {
        const auto doc = core::TryStrToDate(core::Trim(DataDocE.Text()));
        if (!doc) {
            fail("Некоректно въведена дата", DataDocE);
            return;
        }
        if (const std::string refusal =
                NoDataCheck ? std::string()
                            : documents::CheckDocumentDate(doc, sch,
                                                           documents::DocumentDateSpan::WithinYear);
            !refusal.empty()) {
            fail(refusal, DataDocE);
            return;
        }
        if (core::Trim(SrokPlE.Text()).empty() || !core::TryStrToDate(core::Trim(SrokPlE.Text()))) {
            const std::string days = core::Trim(SettingText(1, 703, 789, 739));
            if (days.empty())
                SrokPlE.SetText(core::DateToStr(core::DateTime(doc->value + 5)));
            else if (const auto n = core::TryStrToInt(days); n && *n >= 0)
                SrokPlE.SetText(core::DateToStr(core::DateTime(doc->value + *n)));
        }
    }
    // 8. The payment term.
    if (T >= 60 && !core::TryStrToDate(core::Trim(SrokPlE.Text()))) {
        fail("Некоректно въведен срок за плащане!", SrokPlE);
        return;
    }
    // 9. The currency.
    if (T >= 70) {
        std::string name;
        const std::string code = core::Trim(VVE.Text());
        if (!core::IsValidInteger(code) ||
            !Known("FBDATA", "Wid_Valuta", "Text_text", code, name)) {
            VVE.SetText("");
            VVL.SetCaption("");
            fail("Некоректно въведен вид валута", VVE);
            return;
        }
        VVL.SetCaption(name);
        common::AmountMaskForCurrency(code, MaskaValuta);
    }
    // 10. The rate.
    if (T >= 80) {
        const double rate = core::ParseAmount(VKursE.Text());
        if (rate == core::kNotANumber || rate <= 0) {
            VKursE.SetText("");
            fail("Некоректно въведен валутен курс", VKursE);
            return;
        }
        const std::string mask = common::CurrentSession().RateMask;
        VKursE.SetText(core::FormatFloat(mask.empty() ? "0.00000" : mask, rate));
    }
    // 11. The supplier and the duplicate (supplier, number).
    const std::string supplier = core::Trim(NIzpE.Text());
    if (T >= 90) {
        if (supplier != "0" && core::Trim(IzpE.Text()).empty()) {
            fail("Липсва N изпълнител", NIzpE);
            return;
        }
        std::string found;
        bool duplicate = false;
        try {
            duplicate =
                common::KartArrayNoToName("FBDATA", "F_Dost", "NDoc",
                                          {common::KeyValue::Unicode(supplier),
                                           common::KeyValue::Unicode(core::Trim(NDocE.Text()))},
                                          found, 0);
        } catch (const std::exception&) {
            duplicate = false;
        }
        if (duplicate) {
            fail("Дублиран N документ", NIzpE);
            return;
        }
    }
    // 12. A supplier entered by hand.
    if (supplier == "0") {
        const struct {
            int Tag;
            ui::Edit& E;
            const char* Text;
        } required[] = {{100, IzpE, "Наименованието на изпълнителя"},
                        {110, GradE, "Липсват данни  за полето 'Град'"},
                        {120, AddrE, "Липсват данни за полето 'Адрес'"},
                        {170, DanNE, "Липсват данни за полето 'Данъчен N'"}};
        for (const auto& r : required)
            if (T >= r.Tag && core::Trim(r.E.Text()).empty()) {
                fail(r.Text, r.E);
                return;
            }
    }
    // 13. The acquisition code.
    if (T < 190) {
        CanZapis = true;
        return;
    }
    std::string name;
    if (!Known("DBKart", "NachPr", "Text_text", KodPridE.Text(), name)) {
        KodPridE.SetText("");
        KodPridL.SetCaption("");
        fail("Некоректно въведен код на придобиване", KodPridE);
        return;
    }
    KodPridL.SetCaption(name);
    CanZapis = true;
}

// ---- Header amounts ----

bool TDostForm::StoreDDS(bool DDSFlag) {
    const double v = core::ParseAmount(StojnE.Text());
    if (v == core::kNotANumber)
        return false;
    const std::string& mask = MaskaValuta;
    StojnE.SetText(core::FormatFloat(mask, v));
    if (!DDSFlag) {
        DDSE.SetText(core::FormatFloat(mask, 0));
        VsichkoE.SetText(StojnE.Text());
    } else {
        double vat = 0;
        if (!NoDDS.Checked()) {
            vat = core::ParseAmount(DDSE.Text());
            if (vat == core::kNotANumber || vat == 0)
                vat = v * 0.2;
        }
        DDSE.SetText(core::FormatFloat(mask, vat));
        if (NoAutoSum.Checked()) {
            const double total = core::ParseAmount(VsichkoE.Text());
            VsichkoE.SetText(core::FormatFloat(mask, total == core::kNotANumber ? 0 : total));
        } else {
            VsichkoE.SetText(core::FormatFloat(mask, v + vat));
        }
    }
    const bool editable = DDSFlag && !NoDDS.Checked();
    DDSE.SetEnabled(editable);
    DDSL.SetEnabled(editable);
    return true;
}

void TDostForm::NoDDSClick() {
    const std::string& mask = MaskaValuta.empty() ? std::string("0.00") : MaskaValuta;
    if (NoDDS.Checked()) {
        DDSE.SetText(core::FormatFloat(mask, 0));
        VsichkoE.SetText(StojnE.Text());
        TmpDDSCode = "1";
    } else {
        double vat = core::ParseAmount(DDSE.Text());
        if (vat == core::kNotANumber || vat == 0) {
            const double v = core::ParseAmount(StojnE.Text());
            vat = v == core::kNotANumber ? 0 : v * 0.2;
        }
        DDSE.SetText(core::FormatFloat(mask, vat));
    }
    DDSE.SetEnabled(!NoDDS.Checked());
    DDSL.SetEnabled(!NoDDS.Checked());
}

void TDostForm::ChangesExit() {
    ChangesFlag = true;
    KodPridE.SetText("");
    NaprL.SetCaption("");
    if (core::Trim(VidDocE.Text()) == "9" && SettingOn(955, 0, 0, 3) && !NoDDS.Checked())
        NoDDS.SetChecked(true);
}

void TDostForm::DDSRejimEdExit() {
    if (!DDSRejimEd.Visible())
        return;
    std::string name;
    if (core::Trim(DDSRejimEd.Text()).empty()) {
        VidSdelkaL.SetCaption("");
    }
    if (!Known("DBKart", "DDSRejim", "Text_Text", DDSRejimEd.Text(), name)) {
        ui::ShowPlainMessage("Не е избран режим на облагане");
        Focus(DDSRejimEd);
        return;
    }
    VidSdelkaL.SetCaption(name);
    Focus(VidDocE);
}

void TDostForm::VidPLExit() {
    if (core::Trim(VidPL.Text()).empty()) {
        VidPLL.SetCaption("");
        return;
    }
    VidPLL.SetCaption(Lookup("FBDATA", "NachPL", "Text_Text", VidPL.Text()));
}

// ---- The supplier ----

void TDostForm::SwitchIzp(bool on) {
    for (ui::Edit* e : {&IzpE, &GradE, &AddrE, &TelE, &BankaE, &BKodE, &MolE, &DanNE, &BulstatE}) {
        e->SetEnabled(on);
        e->SetTabStop(on);
    }
}

void TDostForm::ClearSupplier() {
    for (ui::Edit* e :
         {&IzpE, &GradE, &AddrE, &TelE, &BankaE, &BKodE, &MolE, &DanNE, &BulstatE, &Edit1})
        e->SetText("");
    KLSrokPL.clear();
}

void TDostForm::NIzpEProc(int op) {
    if (op == 1) {
        std::string res;
        common::ShowCustomerHelp(NIzpE, "", res);
        if (res.empty())
            return;
        NIzpE.SetText(res);
    }
    const std::string number = core::Trim(NIzpE.Text());
    if (number.empty()) {
        WarnBox("Попълнете полето \"Изпълнител\" !");
        ClearSupplier();
        Focus(NIzpE);
        return;
    }
    if (number == "0") {
        SwitchIzp(true);
        Focus(IzpE);
        return;
    }
    SwitchIzp(false);
    std::unique_ptr<data::MemTable> row;
    if (!documents::FindCustomerCard(number, row) || !row) {
        WarnBox("Контрагента липсва в картотеката!");
        ClearSupplier();
        NIzpE.SetText("");
        Focus(NIzpE);
        return;
    }
    CustDS = std::move(row);
    data::MemTable& c = *CustDS;
    const std::string blocked = FieldText(c, "BlockFL");
    if (blocked == "1" || core::SameText(blocked, "true")) {
        WarnBox("Избраният доставчик е БЛОКИРАН !");
        ClearSupplier();
        NIzpE.SetText("");
        Focus(NIzpE);
        return;
    }
    // Intrastat data are needed for a supplier of the EU.
    const std::string country = FieldText(c, "Strana");
    std::string euro;
    if (!country.empty() && Known("FBDATA", "Strana", "Euro", country, euro)) {
        const auto sch = core::TryStrToDate(AccountingDate());
        const bool eu = euro == "1" || core::SameText(core::Trim(euro), "true");
        IntrastatFL =
            eu && (core::Trim(VidDocE.Text()) == "7" || (sch && sch->value > kEndOf2006.value)) &&
            !SettingOn(4, 802, 880, 817) && ChP.Visible();
    }
    IntrastatBtn.SetVisible(IntrastatFL);
    IzpE.SetText(FieldText(c, "Text_Text"));
    GradE.SetText(FieldText(c, "Sity"));
    AddrE.SetText(FieldText(c, "Addr"));
    TelE.SetText(FieldText(c, "Telefon"));
    BankaE.SetText(FieldText(c, "Banka"));
    BKodE.SetText(FieldText(c, "BankCode"));
    MolE.SetText(FieldText(c, "MolFakt"));
    DanNE.SetText(FieldText(c, "DanN"));
    BulstatE.SetText(FieldText(c, "BULSTAT"));
    Edit1.SetText(country);
    KLSrokPL = FieldText(c, "SrokPL");
    const std::string payment = FieldText(c, "NachPL");
    if (!payment.empty() && payment != "0") {
        VidPL.SetText(payment);
        Red(VidPL);
    }
    const double days = core::ParseAmount(KLSrokPL);
    const auto doc = core::TryStrToDate(core::Trim(DataDocE.Text()));
    if (days != core::kNotANumber && days > 0 && doc) {
        SrokPlE.SetText(core::DateToStr(core::DateTime(doc->value + static_cast<int>(days))));
        Red(SrokPlE);
    }
    if (op == 1) {
        Focus(KodPridE);
        return;
    }
    if (!IntrastatFL)
        return;
    documents::IntrastatData d;
    d.SndCntr = SndCountry;
    d.VidSd = IntrSdelka;
    d.StatPrc = IntrStatPrc;
    d.UslDost = IntrUslDost;
    d.Region = IntrRegion;
    d.Transport = IntrTrans;
    d.NacTR = IntrNacTr;
    documents::EditIntrastatData(d);
    SndCountry = d.SndCntr;
    IntrSdelka = d.VidSd;
    IntrStatPrc = d.StatPrc;
    IntrUslDost = d.UslDost;
    IntrRegion = d.Region;
    IntrTrans = d.Transport;
    IntrNacTr = d.NacTR;
    common::CurrentSession().IntrastatStatPrc = IntrStatPrc;
}

// ---- The acquisition code ----

void TDostForm::KodPridEproc(int op) {
    if (op == 1) {
        std::string res;
        common::ShowHelpList(KodPridE.Text(), "DBKart", "NachPr", "Id", "Text_text", "", "", "", 6,
                             67, 673, "673. Фактура покупки", "", 320, res);
        if (!res.empty()) {
            KodPridE.SetText(res);
            KodPridEproc(2);
            Focus(StojnE);
        }
        return;
    }
    ChangesFlag = true;
    NaprL.SetCaption("");
    std::string name;
    if (!Known("DBKart", "NachPr", "Text_text", KodPridE.Text(), name)) {
        KodPridL.SetCaption("");
        return;
    }
    KodPridL.SetCaption(name);
    if (!ChangesFlag)
        return;
    const std::string code = core::Trim(KodPridE.Text());
    const std::string through = Lookup("DBKart", "NachPr", "MSmetka", code);
    const std::string account = Lookup("DBKart", "NachPr", "Smetka", code);
    const std::string variant = Lookup("DBKart", "NachPr", "Vari", code);
    MSmetkaL.SetCaption(through);
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.Acc = account;
    ctx.An1 = core::Trim(NIzpE.Text());
    ctx.An2 = core::Trim(NDocE.Text());
    ctx.An3 = core::Trim(VVE.Text());
    ctx.An4.clear();
    ctx.An5.clear();
    std::string resolvedThrough = through;
    documents::ResolvePostingVariant(through, resolvedThrough);
    std::string direction;
    if (!variant.empty())
        common::ResolvePostingScheme(variant, direction);
    else
        common::AskPostingMethod(false, direction);
    NaprL.SetCaption(direction);
    GSmetka = ctx.Acc;
    GMSmetka = resolvedThrough;
    GAn1 = ctx.An1;
    GAn2 = ctx.An2;
    GAn3 = ctx.An3;
    GAn4 = ctx.An4;
    GAn5 = ctx.An5;
    ChangesFlag = false;
}

} // namespace purchases
