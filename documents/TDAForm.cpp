// The fixed-asset row dialog of the purchase invoice.
#include "documents/TDAForm.h"

#include <exception>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/Settings.h"
#include "documents/LineEntry.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"

namespace documents {

namespace {

// Edits one fixed-asset row of a purchase invoice, carried in and out through RetSud. FillFields
// spreads a row over the controls, and entering a field runs ControlFields, which checks what lies
// before that field, judged by its tag. The OK button has the highest checking tag, so it runs
// every check and works out unit price, VAT and total before FillRetSud writes the row back.
// ChangesFlag tells NDAEproc to rebuild the account path, and quiet_ marks focus moves made by the
// code, so that the exit handlers that ask it stay idle.
constexpr int kAssetCodeLength = 15; // the width of DA_Main.INV_N
constexpr int kAssetNumberLength = 20;

using line_entry::Number;

using line_entry::Blank;

// One field of the asset's card; false when there is no such asset.
bool AssetField(const std::string& code, const char* field, std::string& value) {
    // A code that is empty or wider than the column cannot be in the register, so it is not looked
    // up. A lookup that throws counts as not found, and callers cannot tell the two apart.
    value.clear();
    if (code.empty() || core::Length(code) > kAssetCodeLength)
        return false;
    try {
        return common::KartNoToName("DBKart", "DA_Main", field, code, value, true);
    } catch (const std::exception&) {
        value.clear();
        return false;
    }
}

std::string Lookup(const char* alias, const char* table, const char* field,
                   const std::string& key) {
    // Gives an empty string both when the key is not found and when the lookup throws, so callers
    // need only one test for "no value".
    std::string value;
    try {
        if (!common::KartNoToName(alias, table, field, key, value, true))
            value.clear();
    } catch (const std::exception&) {
        value.clear();
    }
    return value;
}

// A number of the row as the invoice keeps it: read leniently, written in the platform's form.
std::string RowNumber(const std::string& text) {
    // Empty or unreadable text becomes 0 without a message, so bad input has to be reported
    // earlier, in ControlFields.
    return core::FloatToStr(core::ParseAmountDef(core::Trim(text), 0));
}

const char* StatusText(int tag) {
    // The integer division groups neighbouring tags: 50 and 55 both give 5 and share the quantity
    // hint, 60 and 65 share the value hint. Tags 40, 70 and 1001 match no case and clear the
    // status line.
    switch (tag / 10) {
    case 1:
        return "N склад. Tab-следващо поле. F10/Double Click-Избор от списък.";
    case 3:
        return "N материал. F10/Double Click-Избор от списък.";
    case 5:
        return "Количество. Tab(Shift+Tab)-следващо(предишно) поле.";
    case 6:
        return "Стойност. Tab(Shift+Tab)-следващо(предишно) поле.";
    default:
        return "";
    }
}

} // namespace

TDAForm::TDAForm(ui::Component* owner) : common::PurchaseAssetLineDialog(owner, "DAForm") {
    SetCaption("Стоки и материали");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 600, 470);
    SetKeyPreview(true);
    ChangesFlag = 1;

    Label9.SetCaption("Номер ред:");
    Label9.SetBounds(10, 10, 80, 18);
    NRL.SetBounds(100, 10, 60, 18);
    KSML.SetCaption("KML");
    KSML.SetBounds(170, 10, 60, 18);
    KSML.SetVisible(false);
    Label1.SetCaption("N склад:");
    Label1.SetBounds(10, 36, 80, 18);
    NSkladE.SetBounds(100, 34, 100, 22);
    // The tags are more than labels: ControlFields compares them with 39, 60, 70 and 999 to decide
    // how much to check. A new field needs a tag that fits its place in the entry order.
    NSkladE.SetTag(10);
    NSklL.SetBounds(210, 36, 370, 18);
    Label14.SetCaption("N сметка:");
    Label14.SetBounds(10, 36, 80, 18);
    NSmetkaE.SetBounds(100, 34, 100, 22);
    NSmetkaE.SetTag(20);
    SmetkaL.SetBounds(210, 36, 370, 18);
    // These controls share their positions with the asset code row below, so the two sets would
    // overlap if both were shown.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Label1), static_cast<ui::Control*>(&NSkladE),
          static_cast<ui::Control*>(&NSklL), static_cast<ui::Control*>(&Label14),
          static_cast<ui::Control*>(&NSmetkaE), static_cast<ui::Control*>(&SmetkaL)}) {
        c->SetVisible(false);
        c->SetEnabled(false);
    }
    MatLabel.SetCaption("N ДА:");
    MatLabel.SetBounds(10, 36, 80, 18);
    NDAE.SetBounds(100, 34, 130, 22);
    NDAE.SetMaxLength(kAssetCodeLength);
    NDAE.SetTag(30);
    NDAL.SetBounds(240, 36, 270, 18);
    MqrkaL.SetBounds(520, 36, 60, 18);
    Label12.SetCaption("N партида:");
    Label12.SetBounds(10, 62, 80, 18);
    NPartidaE.SetBounds(100, 60, 130, 22);
    NPartidaE.SetTag(40);
    NPartidaL.SetBounds(240, 62, 200, 18);
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Label12), static_cast<ui::Control*>(&NPartidaE),
          static_cast<ui::Control*>(&NPartidaL)}) {
        c->SetVisible(false);
        c->SetEnabled(false);
    }
    Label8.SetCaption("Направление:");
    Label8.SetBounds(10, 64, 90, 18);
    NaprawlL.SetBounds(100, 64, 480, 18);
    Label13.SetCaption("През:");
    Label13.SetBounds(10, 86, 90, 18);
    MSmetkaL.SetBounds(100, 86, 200, 18);
    Label5.SetCaption("Количество:");
    Label5.SetBounds(10, 114, 80, 18);
    KolE.SetBounds(100, 112, 130, 22);
    KolE.SetTag(50);
    Label11.SetCaption("Количество:");
    Label11.SetBounds(300, 114, 80, 18);
    SecKolE.SetBounds(390, 112, 100, 22);
    SecKolE.SetTag(55);
    Label10.SetCaption("Втора мярка:");
    Label10.SetBounds(300, 140, 80, 18);
    SecMqrkaL.SetBounds(390, 140, 100, 18);
    // With the second quantity hidden and blank, FillRetSud writes "0" in its column.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&Label11), static_cast<ui::Control*>(&SecKolE),
          static_cast<ui::Control*>(&Label10), static_cast<ui::Control*>(&SecMqrkaL)}) {
        c->SetVisible(false);
        c->SetEnabled(false);
    }
    Label6.SetCaption("Стойност:");
    Label6.SetBounds(10, 144, 80, 18);
    StojnE.SetBounds(100, 142, 130, 22);
    StojnE.SetTag(60);
    Label2.SetCaption("Ед. цена:");
    Label2.SetBounds(10, 172, 80, 18);
    EdCenaL.SetBounds(100, 172, 130, 18);
    Label3.SetCaption("Дан. основа");
    Label3.SetBounds(10, 198, 80, 18);
    DanOsn.SetBounds(100, 196, 130, 22);
    DanOsn.SetTag(65);
    DanOsn.SetTabStop(false);
    Label4.SetCaption("%");
    Label4.SetBounds(240, 198, 15, 18);
    DDSPrc.SetBounds(260, 196, 50, 22);
    Label7.SetCaption("ДДС:");
    Label7.SetBounds(10, 226, 80, 18);
    DDSSum.SetBounds(100, 224, 130, 22);
    // VAT and total are results that ControlFields overwrites, so they are not open to typing.
    DDSSum.SetReadOnly(true);
    Label15.SetCaption("Обща сума");
    Label15.SetBounds(10, 254, 80, 18);
    ObSum.SetBounds(100, 252, 130, 22);
    ObSum.SetReadOnly(true);
    DOSPan.SetBounds(10, 282, 580, 30);
    DOSLb.SetCaption("Колона в дневника");
    DOSLb.SetBounds(0, 5, 120, 18);
    DOS.SetBounds(130, 3, 60, 22);
    DOS.SetMaxLength(10);
    DOSCap.SetBounds(200, 5, 370, 18);
    DOSLb.SetVisible(false);
    DOS.SetVisible(false);
    FullCap.SetCaption("Основание");
    FullCap.SetBounds(10, 318, 120, 18);
    DDSFull.SetBounds(140, 316, 440, 22);
    DDSFull.SetMaxLength(250);
    // The reason text stays hidden until DOSExit has accepted a column code.
    FullCap.SetVisible(false);
    DDSFull.SetVisible(false);
    OKBitBtn.SetCaption("OK");
    OKBitBtn.SetBounds(170, 350, 110, 30);
    OKBitBtn.SetTag(70);
    BitBtn1.SetCaption("&Изход");
    BitBtn1.SetBounds(300, 350, 110, 30);
    BitBtn1.SetTag(1001);
    BitBtn1.SetCancel(true);
    BitBtn1.SetModalResult(ui::mrCancel);
    SBPanel.SetBounds(0, 400, 600, 24);
    SBL.SetBounds(5, 3, 590, 18);
    for (ui::Edit* e : {&KolE, &SecKolE, &StojnE, &DanOsn, &DDSPrc, &DDSSum, &ObSum})
        e->SetMaxLength(kAssetNumberLength);

    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    // Leaving the asset code sets ChangesFlag, whether or not the text changed. The check run by
    // the next field then rebuilds the account path for the code now in the box.
    for (ui::Edit* e : {&NSkladE, &NDAE})
        e->OnExit = [this](ui::Component&) { ChangesExit(); };
    for (ui::Edit* e : {&NDAE, &NPartidaE, &NSmetkaE})
        e->OnDblClick = [this](ui::Component&) { NDAEDblClick(); };
    NDAE.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { NDAEKeyUp(key); };
    NSkladE.OnEnter = [this](ui::Component&) { NSkladEEnter(); };
    for (ui::Control* c :
         {static_cast<ui::Control*>(&NDAE), static_cast<ui::Control*>(&KolE),
          static_cast<ui::Control*>(&StojnE), static_cast<ui::Control*>(&SecKolE),
          static_cast<ui::Control*>(&NPartidaE), static_cast<ui::Control*>(&DanOsn),
          static_cast<ui::Control*>(&OKBitBtn)})
        c->OnEnter = [this](ui::Component& s) { ControlFields(s); };
    OKBitBtn.OnClick = [this](ui::Component&) { OKBitBtnClick(); };
    // When the code itself moves the focus, the check is skipped. Otherwise a refusal that sends
    // the user to another field could set off a second check and a second message.
    DOS.OnExit = [this](ui::Component&) {
        if (!quiet_.Moving())
            DOSExit();
    };
    DOS.OnDblClick = [this](ui::Component&) { DOSDblClick(); };
    DOS.OnKeyUp = [this](ui::Component&, int& key, ui::ShiftState) { DOSKeyUp(key); };
    DDSPrc.OnExit = [this](ui::Component&) {
        if (!quiet_.Moving())
            DDSPrcExit();
    };
    SetActiveControl(&NDAE);
}

// An invoice given by the opener comes first, then the active child window, then the other
// children from the end of the list backwards. The result may be null, so callers must test it.
common::PurchaseInvoiceWindow* TDAForm::OpenInvoice() const {
    if (Invoice)
        return Invoice;
    if (auto* w = dynamic_cast<common::PurchaseInvoiceWindow*>(ui::App().ActiveMDIChild()))
        return w;
    const auto children = ui::App().MDIChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* w = dynamic_cast<common::PurchaseInvoiceWindow*>(*it))
            return w;
    return nullptr;
}

std::string TDAForm::CurrencyMask() const {
    const auto* w = OpenInvoice();
    // An invoice without a mask of its own, or no invoice at all, falls back to the common amount
    // mask.
    return w && !core::Trim(w->MaskaValuta).empty() ? w->MaskaValuta : line_entry::AmountMask();
}

bool TDAForm::InvoiceCarriesVat() const {
    const auto* w = OpenInvoice();
    if (!w)
        return false;
    const std::string kind = core::Trim(w->VidDoc);
    // These three document kinds carry VAT whatever their date. The others depend on the
    // accounting date: 31.12.2006 gives false, 01.01.2007 gives true. A date that does not read
    // gives false.
    if (kind == "4" || kind == "5" || kind == "6")
        return true;
    const auto date = core::TryStrToDate(core::Trim(w->SchData));
    return date && *date > core::EncodeDate(2006, 12, 31);
}

void TDAForm::RefreshSB(int tag) {
    SBL.SetCaption(StatusText(tag));
}

void TDAForm::NSkladEEnter() {
    RefreshSB(10);
}

void TDAForm::ShowPath() {
    // The separators are written even for empty levels, so the position shows the level: account
    // 203 with code 15 on the first level reads "203/15////". This is display only; the row takes
    // the parts from the fields.
    NaprawlL.SetCaption(acc_ + "/" + an_[0] + "/" + an_[1] + "/" + an_[2] + "/" + an_[3] + "/" +
                        an_[4]);
    MSmetkaL.SetCaption(counter_);
}

void TDAForm::NDAEproc(int op) {
    if (op == 1) {
        std::string res;
        common::ShowHelpList(NDAE.Text(), "DBKart", "DA_main", "INV_N", "Ime", "", "", "", 4, 901,
                             773, "773. Картотека - ДА", "", 320, res);
        // An empty result means nothing was picked, and the typed code stays.
        if (!res.empty())
            NDAE.SetText(res);
    }
    const std::string code = core::Trim(NDAE.Text());
    std::string name;
    AssetField(code, "Ime", name);
    NDAL.SetCaption(name);
    // After a pick only the name is refreshed. Unit and account path follow when ControlFields
    // calls with op 2.
    if (op == 1)
        return;
    std::string unit;
    AssetField(code, "Miarka_ID", unit);
    MqrkaL.SetCaption(core::Trim(unit).empty()
                          ? std::string()
                          : Lookup("FBDATA", "Mrka", "Text_text", core::Trim(unit)));
    // With the flag at 0 the present path is kept, which is what lets a path loaded by FillFields
    // stand.
    if (!ChangesFlag)
        return;
    // The default acquisition account, with the asset code on every level kept in the
    // fixed-asset register.
    counter_.clear();
    acc_ = core::Trim(common::GetNastr(4, 901, 779, 103));
    for (auto& a : an_)
        a.clear();
    const auto levels = core::TryStrToInt(core::Trim(Lookup("FBDATA", "MS", "MS_Levels", acc_)));
    // If the level count does not read, the loop does not run and the analytics stay empty. The
    // limit of 5 is the size of an_. Levels count from 1 and the array from 0: when level 2 points
    // to the asset register, the code goes into an_[1].
    for (int i = 1; levels && i <= *levels && i <= 5; ++i) {
        const std::string field = "MS_L" + std::to_string(i);
        const std::string catalogue = core::Trim(Lookup("FBDATA", "MS", field.c_str(), acc_));
        std::string table;
        // A level without a catalogue, or with one that is not found, is left blank and the
        // following levels are still tried.
        if (catalogue.empty() ||
            !common::KartNoToName("FBDATA", "MA", "Ma_Mas", catalogue, table, true))
            continue;
        if (core::LowerCase(core::Trim(table)) == "da_main")
            an_[i - 1] = code;
    }
    ShowPath();
    // Cleared so that moving through the remaining fields does not repeat the lookups; leaving the
    // asset code sets it again.
    ChangesFlag = 0;
}

void TDAForm::NDAEDblClick() {
    NDAEproc(1);
    quiet_.Move(KolE);
}

void TDAForm::NDAEKeyUp(int& key) {
    if (key == ui::VK_F10)
        NDAEDblClick();
}

void TDAForm::ChangesExit() {
    ChangesFlag = 1;
}

void TDAForm::ControlFields(ui::Component& Sender) {
    // Starts as not passed and turns true at the point where all the checks this tag asks for are
    // through.
    CanZapis = false;
    const int tag = Sender.Tag();
    RefreshSB(tag);
    if (tag > 999) {
        CanZapis = true;
        return;
    }
    // The asset code and the fields before it depend on nothing earlier, so they can be entered
    // freely.
    if (tag <= 39) {
        CanZapis = true;
        return;
    }
    const std::string code = core::Trim(NDAE.Text());
    std::string name;
    if (!AssetField(code, "Ime", name)) {
        ui::ShowPlainMessage("N ДА " + code + " не фигурира в картотеката.");
        quiet_.Move(NDAE);
        return;
    }
    NDAEproc(2);
    // The checks add up with the tag: the quantity (50) needs only a known asset, the value (60)
    // and the tax base (65) also need a readable quantity, and OK (70) goes through everything
    // below.
    if (tag < 60) {
        CanZapis = true;
        return;
    }
    double q = 0;
    if (!Number(KolE.Text(), q)) {
        ui::ShowMessageDialog(line_entry::kBadNumber, ui::mtWarning, ui::kProgramCaption,
                              {ui::mbOK});
        quiet_.Move(KolE);
        return;
    }
    // The formatted text replaces what was typed, and FillRetSud reads it back, so the row carries
    // the quantity as the mask rounds it.
    KolE.SetText(core::FormatFloat(line_entry::QuantityMask(), q));
    if (tag < 70) {
        CanZapis = true;
        return;
    }
    const std::string mask = CurrencyMask();
    double v = 0;
    if (!Number(StojnE.Text(), v)) {
        ui::ShowMessageDialog(line_entry::kBadNumber, ui::mtWarning, ui::kProgramCaption,
                              {ui::mbOK});
        quiet_.Move(StojnE);
        return;
    }
    StojnE.SetText(core::FormatFloat(mask, v));
    // The value is proposed as the tax base only while the base is blank; a base already there is
    // kept and may differ from the value.
    if (Blank(DanOsn))
        DanOsn.SetText(core::FormatFloat(mask, v));
    // A quantity of 0 gives no unit price.
    EdCenaL.SetCaption(core::FormatFloat(line_entry::PriceMask(), q != 0 ? v / q : 0));
    double vat = 0;
    if (InvoiceCarriesVat()) {
        double p = 0;
        // A blank percent becomes 20, while a typed 0 is kept. With value 100 and both base and
        // percent blank, the base becomes 100, the VAT 20 and the total 120.
        if (Blank(DDSPrc)) {
            DDSPrc.SetText("20");
            p = 20;
        } else if (!Number(DDSPrc.Text(), p)) {
            ui::ShowMessageDialog(line_entry::kBadNumber, ui::mtWarning, ui::kProgramCaption,
                                  {ui::mbOK});
            quiet_.Move(DDSPrc);
            return;
        }
        double base = 0;
        if (!Number(DanOsn.Text(), base)) {
            ui::ShowMessageDialog(line_entry::kBadNumber, ui::mtWarning, ui::kProgramCaption,
                                  {ui::mbOK});
            quiet_.Move(DanOsn);
            return;
        }
        DDSSum.SetText(core::FormatFloat(mask, base * p / 100));
        // VAT is read back from the formatted field so that the total agrees with the VAT shown.
        // With a two-decimal mask, a base of 10.03 at 20% gives 2.006, shown as 2.01, and the
        // total is 12.04.
        vat = core::ParseAmountDef(DDSSum.Text(), 0);
    } else {
        DDSSum.SetText("0");
    }
    ObSum.SetText(core::FormatFloat(line_entry::AmountMask(), vat + v));
    CanZapis = true;
}

void TDAForm::OKBitBtnClick() {
    // The button is passed as the sender for its tag of 70, so the full check runs on each click,
    // whichever field was entered last.
    ControlFields(OKBitBtn);
    if (!CanZapis)
        return;
    FillRetSud();
    SetModalResult(ui::mrOk);
}

void TDAForm::FillRetSud() {
    const std::string code = core::Trim(NDAE.Text());
    std::string name;
    // The name column is filled only when this session setting is on; otherwise it stays empty but
    // keeps its place.
    if (common::CurrentSession().Nastr_1_703_789_925)
        AssetField(code, "Ime", name);
    const std::string second = Blank(SecKolE) ? "0" : RowNumber(SecKolE.Text());
    // The order is fixed, because FillFields reads by position: 2 is the asset code, 6 the
    // quantity, 8 the value, 11 the account, 12 to 16 the analytics, 17 the counter account.
    // Adding or moving a column means changing the indexes there. The unit price comes from a
    // label and is right only after ControlFields has run.
    RetSud.Assign({NRL.Caption(),
                   "",
                   code,
                   core::Trim(NPartidaE.Text()),
                   "",
                   KSML.Caption(),
                   RowNumber(KolE.Text()),
                   second,
                   RowNumber(StojnE.Text()),
                   RowNumber(EdCenaL.Caption()),
                   RowNumber(DDSSum.Text()),
                   acc_,
                   an_[0],
                   an_[1],
                   an_[2],
                   an_[3],
                   an_[4],
                   counter_,
                   "+",
                   "+",
                   "+",
                   "+",
                   VariOp,
                   "+",
                   "+",
                   name,
                   RowNumber(DanOsn.Text()),
                   RowNumber(DDSPrc.Text()),
                   core::Trim(DOS.Text()),
                   DDSFull.Text()});
}

void TDAForm::FillFields() {
    // Positions past the end of a short row read as empty instead of going out of range.
    auto at = [this](int i) { return i < RetSud.Count() ? RetSud[i] : std::string(); };
    NRL.SetCaption(at(0));
    NDAE.SetText(at(2));
    NPartidaE.SetText(at(3));
    KSML.SetCaption(at(5));
    KolE.SetText(at(6));
    SecKolE.SetText(at(7));
    StojnE.SetText(at(8));
    EdCenaL.SetCaption(at(9));
    DDSSum.SetText(at(10));
    // The loaded path survives the check at the end only if ChangesFlag is 0; otherwise NDAEproc
    // replaces it with the default one.
    acc_ = at(11);
    for (int i = 0; i < 5; ++i)
        an_[i] = at(12 + i);
    counter_ = at(17);
    ShowPath();
    ControlFields(OKBitBtn);
}

void TDAForm::DOSExit() {
    const std::string code = core::Trim(DOS.Text());
    // In silent mode a refused code gives neither a message nor a focus move; the caption has
    // already been cleared by then.
    auto refuse = [this] {
        if (!SilentFL) {
            ui::ShowMessageDialog(line_entry::kFillIn, ui::mtWarning, ui::kProgramCaption,
                                  {ui::mbOK});
            quiet_.Move(DOS);
        }
    };
    if (code.empty()) {
        DOSCap.SetCaption("");
        refuse();
        return;
    }
    std::string name;
    if (!common::KartNoToName("DBKart", "DDSPokupki_Osnovanie", "Text_Text", code, name, true)) {
        DOSCap.SetCaption("");
        refuse();
        return;
    }
    DOSCap.SetCaption(name);
    // Code "0" with 20 percent already entered is left alone. Any other pair takes the percent
    // from the code's card: code "0" with 9 typed is read again, and a card without a readable
    // percent gives 0.
    if (code != "0" || core::Trim(DDSPrc.Text()) != "20") {
        const std::string prc = Lookup("DBKart", "DDSPokupki_Osnovanie", "Prc", code);
        DDSPrc.SetText(core::FloatToStr(core::ParseAmountDef(core::Trim(prc), 0)));
        // Setting the text does not leave the field, so its exit handler has to be called here to
        // bring VAT and total up to date.
        DDSPrcExit();
    }
    FullCap.SetVisible(true);
    DDSFull.SetVisible(true);
    const bool asset = !Blank(NDAE);
    // The reason text joins the tab order only once an asset code is entered.
    DDSFull.SetTabStop(asset);
    if (asset && !SilentFL)
        quiet_.Move(DDSFull);
}

void TDAForm::DOSDblClick() {
    std::string res;
    common::ShowHelpList(DOS.Text(), "DBKart", "DDSPokupki_Osnovanie", "Id", "text_text", "", "",
                         "", 4, 801, 878, "878. Картотека - Основания ", "Код @Наименование", 320,
                         res);
    if (!res.empty())
        DOS.SetText(res);
    // Runs after an abandoned pick too, so the code left in the field is checked either way.
    DOSExit();
}

void TDAForm::DOSKeyUp(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    DOSDblClick();
}

void TDAForm::DDSPrcExit() {
    // In silent mode the full check is skipped, since it can show messages and move the focus.
    if (!SilentFL)
        ControlFields(OKBitBtn);
}

void TDAForm::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void InstallAssetLineDialog() {
    // The current set is read, only the asset entry is replaced and the set is stored again, so
    // dialogs registered for other line kinds stay in place.
    common::LineDialogFactories f = common::GetLineDialogFactories();
    f.Asset = [] {
        // The form is released from its first owner and handed at once to one typed by the base
        // class, which is the type the factory returns.
        return ui::Owned<common::PurchaseAssetLineDialog>(ui::MakeForm<TDAForm>().release());
    };
    common::SetLineDialogFactories(std::move(f));
}

} // namespace documents
