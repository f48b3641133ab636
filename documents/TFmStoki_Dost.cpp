// The delivery goods line dialog.
#include "documents/TFmStoki_Dost.h"

#include <cstdio>
#include <exception>
#include <set>

#include "catalogs/TFmKart_Mat.h"
#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/FormatHelpers.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/DocumentServices.h"
#include "documents/GoodsPrices.h"
#include "documents/LineEntry.h"
#include "ledger/AccountLookups.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/device/SerialPort.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "server/TServerMethods1Client.h"

namespace documents {

namespace {

constexpr int kDeliveryMaxCodeLength = 40; // the width of Mat_Usl

// The result tells whether this exact code has a card. edMatExit tries a second code into the same
// row and then tests the row itself.
bool FindArticle(const std::string& code, std::unique_ptr<data::MemTable>& row) {
    return line_entry::FindCardRow("Mat", code, kDeliveryMaxCodeLength, row);
}
using line_entry::AskMethod;
using line_entry::ResolveScheme;
using line_entry::UnitName;
constexpr int kDeliveryNumberLength = 20;
constexpr int kMaxBatchText = 200;
constexpr const char* kBadWeight = "Невалидни данни за числово поле!";
constexpr const char* kGenPartError = "ERROR GENPART!";

using line_entry::AmountMask;
using line_entry::FieldBool;
using line_entry::FieldNumber;
using line_entry::FieldText;
using line_entry::Number;
using line_entry::PriceMask;
using line_entry::QuantityMask;
using line_entry::TryFocus;
using line_entry::Warn;

// A setting read as a flag; a text that is no flag counts as off.
bool Flag(int a, int b, int c, int d) {
    try {
        return common::ReadBoolSetting(a, b, c, d);
    } catch (const std::exception&) {
        return false;
    }
}

// Compares whole trimmed items: 2 is found in "1, 2,15", while 5 is not. The callers test for a
// blank list first, because it means different things to them.
bool InCommaList(const std::string& value, const std::string& list) {
    const std::string v = core::Trim(value);
    for (const auto& item : core::Split(list, ','))
        if (core::Trim(item) == v)
            return true;
    return false;
}

std::string ConsiAccount(const char* key) {
    std::string acc;
    common::KartNoToName(common::CurrentSession().SysAliasName, "ConsiNastr", "Smetka", key, acc,
                         true);
    return core::Trim(acc);
}

std::string Fmt(const std::string& mask, double v) {
    return core::FormatFloat(mask, v);
}

std::string Now() {
    return core::FormatDateTime("dd.mm.yyyy hh:nn:ss", core::Now());
}

} // namespace

namespace {

// The scale on the workstation's serial port (its device from the user's settings); the
// receiving stops when the last handle is released.
std::shared_ptr<void> OpenScalePort(std::function<void(const std::string&)> onReceive) {
    auto port = std::make_shared<device::SerialPort>();
    try {
        device::SerialSettings settings;
        settings.DevicePath = device::ScaleDevicePath(core::SettingsStore::User());
        port->Open(settings);
        port->StartReceiving(std::move(onReceive));
    } catch (const std::exception& e) {
        // The failure is shown here and an empty handle returned, so port_ stays empty in
        // Button1Click and the button can be tried again.
        ui::ShowMessageDialog(e.what(), ui::mtError, "", {ui::mbOK});
        return nullptr;
    }
    return port;
}

} // namespace

// Returns a reference to one opener for the whole program, so it can be replaced by assignment.
// Button1Click does nothing while the opener is empty.
ScalePortOpener& DeliveryScalePort() {
    static ScalePortOpener opener = OpenScalePort;
    return opener;
}

// Joins base, separator, date stamp and counter, and returns the first code that taken refuses to
// claim. For base 100, a dot and 5 March 2024 the short form starts at 100.403050, then tries
// 100.403051. With the two-digit year and long counter it starts at 100.240305000.
std::optional<std::string> FreeBatchCode(const std::string& base, const std::string& separator,
                                         core::DateTime day, bool longCounter, bool twoDigitYear,
                                         const std::function<bool(const std::string&)>& taken) {
    const auto p = core::DecodeDate(day);
    char stamp[16];
    if (twoDigitYear)
        std::snprintf(stamp, sizeof stamp, "%02d%02d%02d", p.year % 100, p.month, p.day);
    else
        std::snprintf(stamp, sizeof stamp, "%d%02d%02d", p.year % 10, p.month, p.day);
    // The short counter allows 10 codes for a base and day, the long one 1000. When all are taken
    // the result is empty, and the caller has to handle that.
    const int last = longCounter ? 999 : 9;
    for (int i = 0; i <= last; ++i) {
        char counter[8];
        std::snprintf(counter, sizeof counter, longCounter ? "%03d" : "%d", i);
        std::string candidate = base + separator + stamp + counter;
        if (!taken(candidate))
            return candidate;
    }
    return std::nullopt;
}

TFmStoki_Dost::TFmStoki_Dost(ui::Component* owner) : ui::Form(owner, "FmStoki_Dost") {
    SetCaption("Стоки и материали");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 640, 560);
    // Lets the form see keys before the focused field, which the handling of Esc, F11 and Enter in
    // FormKeyDown and FormKeyPress relies on.
    SetKeyPreview(true);
    PlaceLineFields();
    PlaceIntrastatPanel();
    PlaceScalePanels();
    PlaceNotesAndButtons();
    LimitFields();
    BindEvents();
    SetActiveControl(&edSkld);
}

// A caption and its field on one row.
void TFmStoki_Dost::PlaceField(ui::Label& l, const char* caption, ui::Edit& e, int x, int y,
                               int w) {
    l.SetCaption(caption);
    l.SetBounds(x, y + 2, 110, 18);
    e.SetBounds(x + 115, y, w, 22);
}

// The warehouse, the article, the batch, the quantities, the price and the sums.
void TFmStoki_Dost::PlaceLineFields() {
    PlaceField(Label1, "Номер склад", edSkld, 10, 10, 100);
    lSkld.SetBounds(230, 12, 390, 18);
    PlaceField(Label2, "Номер стока", edMat, 10, 38, 160);
    lmat.SetBounds(290, 40, 330, 18);
    NewPartBtn.SetCaption("Нова Партида");
    NewPartBtn.SetBounds(10, 66, 110, 24);
    PlaceField(Label12, "Номер партида", EdPart, 130, 66, 150);
    EdPart.SetReadOnly(true);
    PlaceField(Label15, "Дост. партида ", DostPart, 10, 96, 150);
    // Hidden at first; FormShow shows them when batches are tracked, and the supplier's batch only
    // with a further setting.
    for (ui::Control* c :
         {static_cast<ui::Control*>(&NewPartBtn), static_cast<ui::Control*>(&Label12),
          static_cast<ui::Control*>(&EdPart), static_cast<ui::Control*>(&Label15),
          static_cast<ui::Control*>(&DostPart)})
        c->SetVisible(false);
    PlaceField(Label5, "Количество", edKol, 10, 126, 120);
    LMrka.SetBounds(250, 128, 60, 18);
    PlaceField(Label13, "Количество II ", edKol2, 320, 126, 120);
    LMrka2.SetBounds(560, 128, 60, 18);
    // Shown by edMatExit for an article that has a second unit.
    for (ui::Control* c : {static_cast<ui::Control*>(&Label13), static_cast<ui::Control*>(&edKol2),
                           static_cast<ui::Control*>(&LMrka2)})
        c->SetVisible(false);
    PlaceField(Label6, "Единична цена", EdCenaEd, 10, 154, 120);
    PlaceField(Label7, "Стойност", SumL, 10, 182, 120);
    Label8.SetCaption("ДДС");
    Label8.SetBounds(10, 212, 110, 18);
    DDSL.SetBounds(125, 212, 120, 18);
    DDSL.SetAlignment(ui::TextAlignment::Right);
    Vval1.SetBounds(250, 212, 60, 18);
    Label9.SetCaption("Стойност общо");
    Label9.SetBounds(10, 234, 110, 18);
    SumDDsL.SetBounds(125, 234, 120, 18);
    SumDDsL.SetAlignment(ui::TextAlignment::Right);
    Vval2.SetBounds(250, 234, 60, 18);
}

void TFmStoki_Dost::PlaceIntrastatPanel() {
    // Shares its place with Otbiv_pan, so the two must not be visible together; FormShow hides
    // this one when it shows the other.
    IntrPan.SetBounds(10, 258, 620, 110);
    IntrPan.SetTag(70);
    IntrPan.SetVisible(false);
    PlaceField(MitLb, "Митнически код", MitCode, 5, 4, 120);
    PlaceField(SndLb, "Страна на изпращане", SndCntr, 5, 30, 50);
    SndCap.SetBounds(180, 32, 130, 18);
    PlaceField(MadeLb, "Страна на произход", MadeInCntr, 315, 30, 50);
    MadeCap.SetBounds(490, 32, 125, 18);
    PlaceField(StatLb, "Стат. процедура", StatPrc, 5, 56, 50);
    StatCap.SetBounds(180, 58, 430, 18);
    PlaceField(Kol2Lb, "Кол-во по доп. мярка", Kol2, 5, 82, 100);
    PlaceField(StatStLb, "Стат. стойност", StatSt, 315, 82, 100);
    StatStCur.SetCaption("лв.");
    StatStCur.SetBounds(550, 84, 40, 18);
    // Filled by edKolExit as quantity times the weight per unit from the card.
    Kol2.SetReadOnly(true);
    // IntrastatValid uses the tag to choose the caption: 5000 means the country of sending,
    // otherwise the country of origin.
    SndCntr.SetTag(5000);
    MadeInCntr.SetTag(6000);
    for (ui::Edit* e : {&MitCode, &SndCntr, &MadeInCntr, &StatPrc})
        e->SetMaxLength(20);
}

// The scale's weighings and the deduction's panel.
void TFmStoki_Dost::PlaceScalePanels() {
    KantarPan.SetBounds(320, 60, 300, 96);
    KantarPan.SetVisible(false);
    Kantar_Kol1.SetBounds(10, 16, 120, 22);
    Kg1.SetCaption("Кг.");
    Kg1.SetBounds(135, 18, 30, 18);
    Kantar_Kol2.SetBounds(10, 42, 120, 22);
    Kg2.SetCaption("Кг.");
    Kg2.SetBounds(135, 44, 30, 18);
    DiffLb.SetCaption("Разлика");
    DiffLb.SetBounds(170, 70, 60, 18);
    DiffKol.SetBounds(10, 68, 120, 22);
    Kg3.SetCaption("Кг.");
    Kg3.SetBounds(135, 70, 30, 18);
    // Both weighing fields share one exit handler, which takes the difference only when it is
    // called for the field tagged 6000.
    Kantar_Kol1.SetTag(5000);
    Kantar_Kol2.SetTag(6000);
    DiffKol.SetTag(6000);
    Otbiv_pan.SetBounds(10, 258, 620, 110);
    Otbiv_pan.SetVisible(false);
    PlaceField(OtbivPrcLb, "Отбив %", OtbivPrc, 5, 4, 80);
    PlaceField(OtbivKolLb, "Отбив кол-во", OtbivKol, 5, 30, 120);
    PlaceField(KolNettoLb, "Kол-во Нето", KolNetto, 5, 56, 120);
    // Both are results of OtbivPrcExit and are not typed.
    OtbivKol.SetReadOnly(true);
    KolNetto.SetReadOnly(true);
    Izmereno.SetBounds(260, 6, 350, 30);
    ui::Font fixed;
    fixed.Name = "DejaVu Sans Mono";
    fixed.Bold = true;
    fixed.Size = 14;
    Izmereno.SetFont(fixed);
    Button1.SetCaption("Настройка на порта");
    Button1.SetBounds(260, 50, 160, 26);
}

// The notes, the stock on hand and the buttons.
void TFmStoki_Dost::PlaceNotesAndButtons() {
    DscrLb.SetCaption("Пояснения / Забележки");
    DscrLb.SetBounds(10, 376, 150, 18);
    Dscr.SetBounds(165, 374, 455, 22);
    Dscr.SetMaxLength(60);
    DostPart.SetMaxLength(60);

    Panel1.SetBounds(0, 450, 640, 40);
    Label10.SetCaption("Налично количество");
    Label10.SetBounds(5, 4, 130, 16);
    LKol.SetBounds(5, 20, 130, 16);
    Label11.SetCaption("Стойност");
    Label11.SetBounds(200, 4, 130, 16);
    LSum.SetBounds(200, 20, 130, 16);
    Label14.SetCaption("Средно претеглена цена");
    Label14.SetBounds(400, 4, 200, 16);
    Lcena.SetBounds(400, 20, 130, 16);

    OkBtn.SetCaption("OK");
    OkBtn.SetBounds(200, 410, 100, 28);
    // The button closes the dialog by itself; OkBtnClick sets the result back to mrNone when the
    // line is not ready.
    OkBtn.SetModalResult(ui::mrOk);
    CancelBtn.SetCaption("Изход");
    CancelBtn.SetBounds(320, 410, 100, 28);
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(ui::mrCancel);
}

void TFmStoki_Dost::LimitFields() {
    edSkld.SetMaxLength(20);
    edMat.SetMaxLength(kDeliveryMaxCodeLength);
    for (ui::Edit* e : {&edKol, &edKol2, &EdCenaEd, &SumL, &Kol2, &StatSt, &Kantar_Kol1,
                        &Kantar_Kol2, &DiffKol, &OtbivPrc, &OtbivKol, &KolNetto})
        e->SetMaxLength(kDeliveryNumberLength);
    // The tags rank the fields in the order of filling. CtrlsFl compares them with 210, 220 and
    // 230 to decide what must be present already, so a new field needs a tag that fits this order.
    edSkld.SetTag(200);
    edMat.SetTag(210);
    edKol.SetTag(220);
    SumL.SetTag(230);
    OkBtn.SetTag(240);
}

void TFmStoki_Dost::BindEvents() {
    // An exit handler that moves the focus would run its own exit again: the nested call is
    // passed over.
    auto exit = [this](std::function<void()> f) {
        return [this, f](ui::Component&) {
            // One flag serves the whole form, so when a handler moves the focus, the exit of
            // another field is passed over too, not just its own.
            const ui::ReentryGuard reset(inExit_);
            if (reset.Again())
                return;
            f();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { FormKeyDown(key); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    // CancelBtn is disabled by EditPurchaseGoodsLine for a correction that may not be abandoned.
    // This handler blocks closing the window, and FormKeyDown blocks Esc.
    OnCloseQuery = [this](ui::Component&, bool& canClose) {
        // A line opened for correction is only confirmed.
        if (!CancelBtn.Enabled() && ModalResult() != ui::mrOk)
            canClose = false;
    };
    edSkld.OnExit = exit([this] { edSkldExit(); });
    edSkld.OnDblClick = [this](ui::Component&) { edSkldDblClick(); };
    edMat.OnExit = exit([this] { edMatExit(); });
    edMat.OnDblClick = [this](ui::Component&) { edMatDblClick(); };
    edMat.OnKeyPress = [this](ui::Component&, char32_t& key) { edMatKeyPress(key); };
    for (ui::Edit* e : {&edSkld, &edMat, &MitCode})
        e->OnKeyUp = [](ui::Component& s, int& key, ui::ShiftState shift) {
            common::F10AsDblClick(s, key, shift);
        };
    for (ui::Control* c : {static_cast<ui::Control*>(&edMat), static_cast<ui::Control*>(&edKol),
                           static_cast<ui::Control*>(&SumL), static_cast<ui::Control*>(&OkBtn)})
        c->OnEnter = [this](ui::Component& s) { CtrlsFl(static_cast<ui::Control&>(s)); };
    edKol.OnExit = exit([this] { edKolExit(); });
    edKol2.OnExit = exit([this] { edKol2Exit(); });
    EdCenaEd.OnExit = exit([this] { EdCenaEdExit(); });
    SumL.OnExit = exit([this] { SumLExit(); });
    for (ui::Edit* e : {&SndCntr, &MadeInCntr, &StatPrc}) {
        // Each handler captures its own field, so the three codes share the same routines and
        // these tell the fields apart by address or tag.
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState) {
            IntrastatKeyUp(*e, key);
        };
        e->OnDblClick = [this, e](ui::Component&) { IntrastatDblClick(*e); };
        e->OnExit = exit([this, e] { CountryExit(*e); });
    }
    StatSt.OnKeyPress = [this](ui::Component&, char32_t& key) { StatStKeyPress(key); };
    // MitCode opens its list on key down, so the key-up handler given to it in the loop above is
    // taken off again; otherwise F10 would be handled twice.
    MitCode.OnKeyUp = nullptr;
    MitCode.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) { MitCodeKeyDown(key); };
    NewPartBtn.OnClick = [this](ui::Component&) { NewPartBtnClick(); };
    for (ui::Edit* e : {&Kantar_Kol1, &Kantar_Kol2})
        e->OnExit = exit([this, e] { Kantar_Kol1Exit(*e); });
    DiffKol.OnExit = exit([this] { DiffKolExit(); });
    OtbivPrc.OnExit = exit([this] { OtbivPrcExit(); });
    Button1.OnClick = [this](ui::Component&) { Button1Click(); };
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
}

TFmStoki_Dost::~TFmStoki_Dost() {
    port_.reset(); // the port stops before the controls go
}

// The mask of the document's currency, or the general amount mask when the currency yields none.
std::string TFmStoki_Dost::CurrencyMask() const {
    std::string mask;
    common::AmountMaskForCurrency(WidValuta, mask);
    return mask.empty() ? AmountMask() : mask;
}

// While weighing, the net quantity counts; otherwise the typed one. An unreadable text gives 0, so
// callers that divide by the result test it first.
double TFmStoki_Dost::Quantity() const {
    double q = 0;
    return Number(WeighingMode ? KolNetto.Text() : edKol.Text(), q) ? q : 0;
}

// Runs when the dialog opens, after the launchers have filled it. WeighingMode is switched on only
// here, so exit handlers called by a launcher before ShowModal work as for an ordinary line.
void TFmStoki_Dost::FormShow() {
    auto& s = common::CurrentSession();
    if (s.LotTracking || Flag(4, 802, 880, 769)) {
        NewPartBtn.Show();
        Label12.Show();
        EdPart.Show();
        if (Flag(955, 0, 0, 11)) {
            DostPart.Show();
            Label15.Show();
        }
    }
    // With the price fields hidden, their exit handlers are not reached by the user; edKolExit
    // calls them itself in that case.
    if (s.Nastr_1_703_789_3009)
        for (ui::Control* c :
             {static_cast<ui::Control*>(&EdCenaEd), static_cast<ui::Control*>(&Label6),
              static_cast<ui::Control*>(&SumL), static_cast<ui::Control*>(&Label7),
              static_cast<ui::Control*>(&DDSL), static_cast<ui::Control*>(&SumDDsL),
              static_cast<ui::Control*>(&Panel1)})
            c->Hide();
    std::string shortName;
    if (!core::Trim(WidValuta).empty())
        common::KartNoToName("FBDATA", "Wid_Valuta", "SText", WidValuta, shortName, true);
    Vval1.SetCaption(shortName);
    Vval2.SetCaption(shortName);
    if (WWW == 200)
        SetCaption("Доставка на материали");
    else if (WWW == 205)
        SetCaption("Доставка на Стоки");
    // Loading a stored line runs edKolExit, which may already have set this flag. It is cleared so
    // that only a quantity changed in the open dialog leads to a new coefficient.
    NewKoefFL = false;
    if (Flag(1, 973, 9713, 70)) {
        WeighingMode = true;
        IntrPan.Hide();
        Otbiv_pan.Show();
        KantarPan.Show();
        StartTime = Now();
        Label12.SetBounds(18, 72, 100, 18);
        Label12.SetCaption("Първо тегло:");
        Label12.Show();
        Label15.SetBounds(18, 100, 100, 18);
        Label15.SetCaption("Второ тегло:");
        Label5.SetCaption("Кол-во бруто:");
        // The article is entered first here, without a warehouse, which CtrlsFl would refuse. The
        // flag must be set before the focus moves, and edMatExit clears it again.
        quietEnter_ = true;
        SetActiveControl(&edMat);
    }
}

void TFmStoki_Dost::FormKeyDown(int& key) {
    // Swallows Esc for a correction that may only be confirmed.
    if (key == ui::VK_ESCAPE && !CancelBtn.Enabled()) {
        key = 0;
        return;
    }
    // Pictures are shown only for an article whose card is loaded.
    if (key == ui::VK_F11 && !core::Trim(edMat.Text()).empty() && mat_) {
        key = 0;
        catalogs::ShowArticlePictures(*this, FieldText(*mat_, "Id"));
    }
}

void TFmStoki_Dost::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TFmStoki_Dost::ClearStock() {
    LKol.SetCaption("");
    LSum.SetCaption("");
    Lcena.SetCaption("");
}

void TFmStoki_Dost::ShowStockInfo(double quantity, double value, double averagePrice) {
    LKol.SetCaption(Fmt(QuantityMask(), quantity));
    LSum.SetCaption(Fmt(AmountMask(), value));
    Lcena.SetCaption(Fmt(PriceMask(), averagePrice));
    ui::Font f = LKol.GetFont();
    // A zero or negative stock is shown in red, in all three labels.
    f.FontColor = quantity > 0 ? ui::clBlack : ui::clRed;
    for (ui::Label* l : {&LKol, &LSum, &Lcena})
        l->SetFont(f);
}

// Checks the warehouse against the user's allowed list and the catalogue. skladFound_ is emptied
// first and set again only when the code is accepted, which is how LineReady recognises a checked
// warehouse.
void TFmStoki_Dost::edSkldExit() {
    const std::string code = core::Trim(edSkld.Text());
    const std::string before = skladFound_;
    skladFound_.clear();
    if (code.empty()) {
        lSkld.SetCaption("");
        return;
    }
    if (CallerCustomer) { // the consignor, not a warehouse of the catalogue
        // A consignor's code is accepted as it stands, without the rights list, the catalogue or a
        // name.
        skladFound_ = code;
        return;
    }
    // A blank list sets no limit on the warehouses.
    if (!core::Trim(SKLFilt).empty() && !InCommaList(code, SKLFilt)) {
        Warn("Нямате необходимите права за работа с този склад!");
        edSkld.Clear();
        lSkld.SetCaption("");
        TryFocus(edSkld);
        return;
    }
    std::string name;
    if (!common::KartNoToName("FBDATA", "Skld", "Text" + common::CurrentSession().LanguageSuffix,
                              code, name, true)) {
        Warn("Липсва!");
        edSkld.Clear();
        lSkld.SetCaption("");
        TryFocus(edSkld);
        return;
    }
    lSkld.SetCaption(name);
    skladFound_ = code;
    // The path and stock of an article already chosen follow another warehouse.
    if (!before.empty() && before != code && mat_) {
        double q = 0, v = 0, avg = 0;
        ledger::GetMaterialStockOnAccount(code, FieldText(*mat_, "Id"), q, sdate, v, avg, WWW);
        ShowStockInfo(q, v, avg);
        ResolveDeliveryPosting();
    }
}

void TFmStoki_Dost::edSkldDblClick() {
    // The warehouse is locked when a consignor is given, and then no other may be picked.
    if (!edSkld.Enabled())
        return;
    std::string filter;
    // With the setting off, the list shows the warehouses without a filter, whatever the kind of
    // line.
    if (Flag(4, 702, 756, 1)) {
        if (WWW == 200)
            filter = "(Mat=1)";
        else if (WWW == 205)
            filter = "(Stock=1)";
        else if (WWW == 210)
            filter = "(Gp=1)";
    }
    std::string res;
    common::ShowHelpList(edSkld.Text(), "FBDATA", "Skld", "Id", "text_text", "", "", filter, 4, 702,
                         756, "756. Картотека - Складове", "№ Склад#100@Наименование#500", 320,
                         res);
    if (res.empty())
        return;
    edSkld.SetText(res);
    // Setting the text does not leave the field, so the check is run directly.
    edSkldExit();
}

// Loads the article's card and everything that depends on it: stock, units, coefficient, VAT
// percent, customs code, price and posting. mat_ holds the card, and matFound_ the code it was
// accepted for.
void TFmStoki_Dost::edMatExit() {
    quietEnter_ = false;
    const std::string code = core::Trim(edMat.Text());
    if (NewP && batchCode_.empty())
        batchCode_ = code; // a corrected line's own new batch
    if (code != batchCode_ && !batchCode_.empty()) {
        // Another article: the new batch made for the previous one no longer applies.
        batchCode_.clear();
        NewP = false;
        EdPart.Clear();
    }
    // The refusal after a failed batch search holds only for the code it happened with; another
    // code lifts it.
    if (code != batchFailed_)
        batchFailed_.clear();
    if (code.empty()) {
        lmat.SetCaption("");
        matFound_.clear();
        mat_.reset();
        return;
    }
    // An unchanged article is not loaded again, so the price, batch and accounts already set stay
    // as they are.
    if (code == matFound_ && mat_)
        return;
    matFound_.clear();
    std::unique_ptr<data::MemTable> row;
    // A new batch has no card of its own yet. If 100.403050 is not found, the part before the last
    // dot, 100, is tried and its card is used; direct remembers which of the two it was.
    bool direct = FindArticle(code, row);
    if (!direct && code.find('.') != std::string::npos)
        FindArticle(common::StripAfterLastDot(code), row);
    if (!row) {
        mat_.reset();
        Warn("Няма такъв материал в картотеката!");
        ClearStock();
        lmat.SetCaption("");
        edMat.Clear();
        TryFocus(edMat);
        return;
    }
    mat_ = std::move(row);
    data::MemTable& m = *mat_;
    lmat.SetCaption(FieldText(m, "Text" + common::CurrentSession().LanguageSuffix));
    // While weighing, the warehouse is taken from the article's Gr field. This comes before the
    // stock lookup below, which needs skladFound_.
    if (WeighingMode) {
        edSkld.SetText(FieldText(m, "Gr"));
        edSkldExit();
    }
    MatMr1 = FieldText(m, "FirstMr");
    unit1_ = UnitName(MatMr1);
    LMrka.SetCaption(unit1_);
    const std::string id = FieldText(m, "Id");
    // A batch that is not itself in the catalogue shows the stock of its article.
    const std::string stockCode = !direct && common::StripAfterLastDot(code) == id ? id : code;
    if (!skladFound_.empty()) {
        double q = 0, v = 0, avg = 0;
        ledger::GetMaterialStockOnAccount(skladFound_, stockCode, q, sdate, v, avg, WWW);
        ShowStockInfo(q, v, avg);
    }
    HasSeccondMr = FieldBool(m, "KolMr2");
    MatMr2 = FieldText(m, "SecondMr");
    Koef = FieldNumber(m, "Koef");
    rPrDDS = FieldNumber(m, "PrDDS");
    MitCode.SetText(FieldText(m, "KodMitnica"));
    MatGr = FieldText(m, "Gr");
    MatSubGr = FieldText(m, "GrCh");
    // The second unit counts only when the card both allows it and names it; otherwise its field
    // and labels are hidden.
    const bool second = HasSeccondMr && !MatMr2.empty();
    edKol2.SetVisible(second);
    Label13.SetVisible(second);
    Label13.SetEnabled(second);
    LMrka2.SetVisible(second);
    unit2_ = second ? UnitName(MatMr2) : std::string();
    LMrka2.SetCaption(unit2_);
    TegloNaEdinica = common::RoundUpByMask(QuantityMask(), FieldNumber(m, "Teglo"));
    // Must be set before ProposePrice, which looks the price up by matFound_ and empties it to
    // refuse the article.
    matFound_ = code;
    if (!core::Trim(PriceLst).empty() && Fl_New)
        ProposePrice();
    if (matFound_.empty())
        return; // the price-list-only rule sent the user back
    // The order matters: the account and variant chosen here are the input of
    // ResolveDeliveryPosting.
    AccountsByKind();
    ResolveDeliveryPosting();
}

// Puts the list price into the price field; -1 means that the list has none. An error in the
// lookup only warns, and the article stays accepted.
void TFmStoki_Dost::ProposePrice() {
    GoodsPrice p;
    try {
        p = GetGoodsListPrice(sdate, matFound_, PriceLst, WidValuta);
    } catch (const std::exception& e) {
        Warn(e.what());
        return;
    }
    if (p.Price != -1) {
        EdCenaEd.SetText(Fmt(PriceMask(), p.Price));
        // A listed price may be fixed by a setting. The state is set on each price found, so it
        // follows the setting for the next article as well.
        EdCenaEd.SetReadOnly(common::CurrentSession().Nastr_1_703_789_3001);
        return;
    }
    // When prices are hidden the user could not type one, so an article without a list price is
    // refused here.
    if (common::CurrentSession().Nastr_1_703_789_3009) {
        Warn("Не е заложена доставна цена!");
        matFound_.clear();
        TryFocus(edMat);
    }
}

// Kinds 9751 and 9752 take fixed accounts from ConsiNastr, and the card is not consulted. Other
// kinds read the card: 205 gives Smetka304, the rest plain Smetka. mat_ must be loaded for these.
void TFmStoki_Dost::AccountsByKind() {
    // Filled for 9751 and 9752 and left empty for other kinds; EditConsignmentDeliveryLine writes
    // it as the sales account.
    CSMt.clear();
    if (WWW == 9751 || WWW == 9752) {
        const bool goods = WWW == 9752;
        rSmetka = ConsiAccount(goods ? "2" : "1");
        rMSmetka = ConsiAccount("7");
        CSMt = ConsiAccount(goods ? "4" : "3");
        rVar = "1";
        return;
    }
    const std::string s = WWW == 205 ? "304" : "";
    rVar = FieldText(*mat_, "Vari" + s);
    rSmetka = FieldText(*mat_, "Smetka" + s);
    rMSmetka = FieldText(*mat_, "MSmetka" + s);
}

// Works through the shared posting context: the warehouse and article go in as the first two
// levels, the scheme or the user completes the rest, and the levels are copied back into the line.
void TFmStoki_Dost::ResolveDeliveryPosting() {
    auto& p = common::CurrentPostingContext();
    p.Acc = rSmetka;
    p.An1 = core::Trim(edSkld.Text());
    p.An2 = core::Trim(edMat.Text());
    // The context is shared, so levels left from an earlier posting are cleared before the scheme
    // runs.
    p.An3.clear();
    p.An4.clear();
    p.An5.clear();
    std::string res;
    // A card without a posting variant leaves the choice of method to the user.
    if (!rVar.empty())
        ResolveScheme(rVar, res);
    else
        AskMethod(res);
    rAn1 = p.An1;
    rAn2 = p.An2;
    rAn3 = p.An3;
    rAn4 = p.An4;
    rAn5 = p.An5;
}

void TFmStoki_Dost::edMatDblClick() {
    // While weighing, the article decides the warehouse, so none is asked for beforehand.
    if (core::Trim(edSkld.Text()).empty() && !WeighingMode) {
        Warn("Не е въведен склад!");
        return;
    }
    std::string filter;
    if (Flag(4, 702, 755, 605)) {
        if (WWW == 200)
            filter = "(FlMat=1)";
        else if (WWW == 205)
            filter = "(FlStok=1)";
    }
    std::string res;
    common::ShowHelpList(edMat.Text(), "FBDATA", "Mat", "Id", "Text_Text", "", "", filter, 4, 702,
                         755, "Картотека на материалите и стоките",
                         "Означение#150@Наименование#500", 320, res);
    if (res.empty())
        return;
    edMat.SetText(res);
    edMatExit();
}

void TFmStoki_Dost::edMatKeyPress(char32_t& key) {
    // A plus in the article field asks for a new batch, but only while batches are in use;
    // otherwise it is typed as an ordinary character.
    if (key != U'+' || !NewPartBtn.Visible())
        return;
    key = 0;
    NewPartBtnClick();
}

// Checks on entering a field that the earlier ones are filled, and sends the user to the first
// that is missing. Entering SumL, tag 230, with no warehouse goes to edSkld, even when the article
// and quantity are missing too.
void TFmStoki_Dost::CtrlsFl(ui::Control& entered) {
    // The article field taken at the start of weighing is entered without the checks.
    if (quietEnter_ && &entered == &edMat)
        return;
    quietEnter_ = false;
    if (SilentFL)
        return;
    const int tag = entered.Tag();
    auto refuse = [this](const char* text, ui::Control& field) {
        Warn(text);
        ClearStock();
        // Moving the focus enters another field, which would run these checks again; the flag
        // silences them during the move.
        SilentFL = true;
        TryFocus(field);
        SilentFL = false;
    };
    if (tag >= 210 && core::Trim(edSkld.Text()).empty())
        return refuse("Липсва номер склад!", edSkld);
    if (tag >= 220 && core::Trim(edMat.Text()).empty())
        return refuse("Липсва номер материал!", edMat);
    if (tag == 220)
        edKol.SelectAll();
    if (tag >= 230 && core::Trim(edKol.Text()).empty())
        return refuse("Не е въведено количество!", edKol);
}

// Formats the quantity and derives the second quantity and the extra-unit quantity from it. With a
// coefficient of 0.5 and a weight of 2, quantity 10 gives 5 and 20.
void TFmStoki_Dost::edKolExit() {
    const std::string t = core::Trim(edKol.Text());
    if (!t.empty()) {
        double q = 0;
        if (!Number(t, q)) {
            Warn(line_entry::kBadNumber);
            edKol.SetText("0");
            q = 0;
        } else {
            edKol.SetText(Fmt(QuantityMask(), q));
        }
        // For the listed article groups the coefficient is not applied. The user enters the second
        // quantity, and edKol2Exit works the coefficient out from it.
        if (RecalcMrKoef && !core::Trim(RecalcGRFilt).empty() && !MatGr.empty() &&
            InCommaList(MatGr, RecalcGRFilt)) {
            NewKoefFL = true;
        } else {
            if (edKol2.Visible() && Koef != 0)
                edKol2.SetText(Fmt(QuantityMask(), q * Koef));
            if (TegloNaEdinica > 0)
                Kol2.SetText(Fmt(QuantityMask(), q * TegloNaEdinica));
        }
    }
    // With the price hidden no exit from it will follow, so amount, VAT and total are computed
    // here, in this order because SumLExit reads the amount EdCenaEdExit sets.
    if (!EdCenaEd.Visible()) {
        EdCenaEdExit();
        SumLExit();
    }
}

void TFmStoki_Dost::edKol2Exit() {
    if (!edKol2.Visible())
        return;
    const std::string t = core::Trim(edKol2.Text());
    if (t.empty()) {
        TryFocus(edKol2);
        Warn("Попълнете полето за да продължите!");
        return;
    }
    double q2 = 0;
    if (!Number(t, q2)) {
        Warn(line_entry::kBadNumber);
        edKol2.SetText("0");
        q2 = 0;
    } else {
        edKol2.SetText(Fmt(QuantityMask(), q2));
    }
    const double q1 = Quantity();
    // For the groups with a free ratio, the coefficient follows from both quantities: 10 and 4
    // give 0.4. A first quantity of 0 leaves the old one.
    if (NewKoefFL && q1 != 0)
        Koef = q2 / q1;
}

void TFmStoki_Dost::EdCenaEdExit() {
    const std::string t = core::Trim(EdCenaEd.Text());
    if (t.empty())
        return;
    double price = 0;
    if (!Number(t, price)) {
        Warn(line_entry::kBadNumber);
        EdCenaEd.SetText("0");
        price = 0;
    } else {
        EdCenaEd.SetText(Fmt(PriceMask(), price));
    }
    // Both factors are rounded to the precision in which they are shown before they are
    // multiplied, so the amount matches the visible price and quantity.
    const double amount = common::RoundUpByMask(PriceMask(), price) *
                          common::RoundUpByMask(QuantityMask(), Quantity());
    // SML remembers the computed amount. SumLExit and LineReady compare the field with it to tell
    // an amount typed by the user from a computed one.
    SML = common::RoundUpByMask(AmountMask(), amount);
    // Shown as kept, so that leaving the amount unchanged keeps the price.
    SumL.SetText(Fmt(AmountMask(), SML));
}

// Completes the line from the amount: unit price, VAT, total and the amount in SchC. A leading
// asterisk means that a unit price was typed: "*2.5" with quantity 4 sets price 2.5 and amount 10.
void TFmStoki_Dost::SumLExit() {
    std::string t = core::Trim(SumL.Text());
    if (t.empty())
        return;
    const bool unitPrice = t[0] == '*';
    if (unitPrice)
        t = core::Trim(t.substr(1));
    double v = 0;
    const std::string mask = CurrencyMask();
    double amount = 0;
    // An asterisk with nothing after it is refused like any other bad number.
    if (!Number(t, v) || (unitPrice && t.empty())) {
        Warn(line_entry::kBadNumber);
        SumL.SetText("0");
        amount = 0;
    } else if (unitPrice) {
        EdCenaEd.SetText(Fmt(PriceMask(), v));
        amount = common::RoundUpByMask(mask, v * Quantity());
        SML = common::RoundUpByMask(AmountMask(), amount);
        SumL.SetText(Fmt(mask, amount));
    } else {
        amount = v;
        // The price is recomputed only when the amount differs from SML. With quantity 4 and
        // amount 10, typing 12 makes the price 3, while leaving 10 keeps it. A quantity of 0 gives
        // price 0.
        if (!common::FloatEquals(common::RoundUpByMask(AmountMask(), v), SML)) {
            const double q = Quantity();
            EdCenaEd.SetText(Fmt(PriceMask(), q != 0 ? v / q : 0));
        }
        SumL.SetText(Fmt(mask, v));
    }
    // Overwrites the percent from the card, so a document without VAT also stores 0 as the line's
    // percent.
    if (!FlDDS)
        rPrDDS = 0;
    double vat = amount * rPrDDS / 100;
    const auto& s = common::CurrentSession();
    const std::string cur = core::Trim(WidValuta);
    // In a currency other than the one in the settings, the VAT is rounded before it is added, so
    // the total is built from the VAT as shown.
    if (!cur.empty() && cur != core::Trim(s.Nastr_4_802_700_5))
        vat = common::RoundUpByMask(AmountMask(), vat);
    DDSL.SetCaption(Fmt(AmountMask(), vat));
    SumDDsL.SetCaption(Fmt(mask, amount + vat));
    // The amount converted with the document's rate and rounded: 100 at a rate of 2 gives 200.
    // WriteCommon stores it as CenaSch.
    SchC = common::RoundUpByMask(AmountMask(), amount * VKurs);
}

void TFmStoki_Dost::IntrastatKeyUp(ui::Edit& field, int& key) {
    // Set before the key is passed on, so that F10 opens the list and does not merely check the
    // code.
    HLPFL = true;
    common::F10AsDblClick(field, key, ui::ssNone);
}

// Serves two purposes: with HLPFL on it opens the list and then checks the code; with it off, as
// CountryExit calls it, it only checks.
void TFmStoki_Dost::IntrastatDblClick(ui::Edit& field) {
    if (HLPFL) {
        std::string res;
        if (&field == &StatPrc)
            common::ShowHelpList(field.Text(), "DBKart", "StatProc", "Id", "Text_text", "", "", "",
                                 0, 0, 0, "Статистически процедури", "", 320, res);
        else
            common::ShowHelpList(field.Text(), "FBDATA", "Strana", "Id", "Text_text,Opisanie", "",
                                 "", "", 4, 703, 730, "730. Картотека - Държави",
                                 "Означение#80@Наименование#300", 320, res);
        if (!res.empty())
            field.SetText(res);
    }
    IntrastatValid(field);
}

void TFmStoki_Dost::CountryExit(ui::Edit& field) {
    HLPFL = false;
    IntrastatDblClick(field);
}

// Puts the code in capitals and shows its name. A procedure passes even when blank or unknown,
// just without a name; a country must exist and have a name, or the user is sent back to the
// field.
bool TFmStoki_Dost::IntrastatValid(ui::Edit& field) {
    const std::string code = core::UpperCase(core::Trim(field.Text()));
    if (code != field.Text())
        field.SetText(code);
    std::string name;
    if (&field == &StatPrc) {
        if (!code.empty())
            common::KartNoToName("DBKart", "StatProc", "Text_Text", code, name, true);
        StatCap.SetCaption(name);
        HLPFL = true;
        return true;
    }
    ui::Label& cap = field.Tag() == 5000 ? SndCap : MadeCap;
    if (code.empty() || !common::KartNoToName("FBDATA", "Strana", "Text_Text", code, name, true) ||
        core::Trim(name).empty()) {
        cap.SetCaption("");
        Warn("Липсва в картотеката!");
        TryFocus(field);
        return false;
    }
    cap.SetCaption(name);
    return true;
}

void TFmStoki_Dost::StatStKeyPress(char32_t& key) {
    // A plus fills in the statistical value as the line's amount times the rate: 50 at a rate of 2
    // gives 100. Other keys are typed as usual.
    if (key != U'+')
        return;
    key = 0;
    double amount = 0;
    Number(SumL.Text(), amount);
    StatSt.SetText(Fmt(AmountMask(), common::RoundUpByMask(AmountMask(), amount * VKurs)));
}

void TFmStoki_Dost::MitCodeKeyDown(int& key) {
    if (key != ui::VK_F10)
        return;
    key = 0;
    std::string res;
    common::ShowHelpList(MitCode.Text(), "DBKart", "MitnicheskiKod", "Id", "Text_text", "", "", "",
                         4, 703, 736, "736. Картотека - митнически кодове", "", 320, res);
    if (!res.empty())
        MitCode.SetText(res);
    TryFocus(MitCode);
}

bool TFmStoki_Dost::BatchTaken(const std::string& code) {
    std::string found;
    return common::KartNoToName("FBDATA", "Mat", "Id", code, found, true);
}

// Finds a free batch code for the article, puts it in place of the article code and resolves the
// posting for it. When no code is free or the base has no card, NewP is taken back and the focus
// returns to the article.
void TFmStoki_Dost::NewPartBtnClick() {
    const std::string code = core::Trim(edMat.Text());
    if (code.empty())
        return;
    NewP = true;
    // A batch is based on the article, not on another batch: starting from 100.403050 the base is
    // 100.
    const std::string base = common::StripAfterLastDot(code);
    std::string sep = common::CurrentSession().Nastr_1_703_789_1000;
    if (sep.empty())
        sep = ".";
    // The document's own new codes count as taken.
    std::set<std::string> inDocument;
    if (Lines) {
        data::MemTable copy;
        // The walk goes over a copy, so the current row of the document's lines does not move.
        copy.CloneFrom(*Lines);
        for (copy.First(); !copy.Eof(); copy.Next()) {
            const int wath = static_cast<int>(FieldNumber(copy, "Wath"));
            if (wath == 200 || wath == 205)
                inDocument.insert(FieldText(copy, "Mat_Usl"));
        }
    }
    const auto candidate =
        FreeBatchCode(base, sep, sdate, Flag(955, 0, 0, 10), Flag(955, 0, 0, 23),
                      [&](const std::string& c) { return inDocument.count(c) || BatchTaken(c); });
    if (!candidate) {
        // No free batch: the line cannot be confirmed with a taken code.
        Warn(kGenPartError);
        NewP = false;
        batchCode_.clear();
        // Remembered so that LineReady refuses the line as long as this code stays in the field.
        batchFailed_ = code;
        EdPart.Clear();
        TryFocus(edMat);
        return;
    }
    const auto at = candidate->find(sep);
    std::unique_ptr<data::MemTable> row;
    // The new code has no card yet, so the card of the base supplies the name and accounts.
    if (!FindArticle(base, row)) {
        Warn("Липсва такъв материал/стока в картотеката");
        NewP = false;
        EdPart.Clear();
        TryFocus(edMat);
        return;
    }
    // Only the part after the separator is shown as the batch number: 100.403050 gives 403050.
    EdPart.SetText(core::Copy(candidate->substr(at + sep.size()), 1, kMaxBatchText));
    batchFailed_.clear();
    mat_ = std::move(row);
    OLDP = FieldText(*mat_, "Id");
    lmat.SetCaption(FieldText(*mat_, "Text" + common::CurrentSession().LanguageSuffix));
    edMat.SetText(*candidate);
    // The code is marked as both the new batch and the accepted article. On leaving the field
    // edMatExit then finds nothing changed and neither drops the batch nor loads the card again.
    batchCode_ = *candidate;
    matFound_ = *candidate;
    // The accounts are still empty when the batch is made before the article was loaded by
    // edMatExit.
    if (rSmetka.empty())
        AccountsByKind();
    ResolveDeliveryPosting();
    if (DostPart.Visible())
        TryFocus(DostPart);
    else
        TryFocus(edKol);
}

// Checks one weighing, and after the second one sets the difference: 12000 and 4500 give 7500.
// Equal weighings give 0; a second one above the first is refused.
void TFmStoki_Dost::Kantar_Kol1Exit(ui::Edit& field) {
    double v = 0;
    if (!Number(field.Text(), v)) {
        Warn(kBadWeight);
        TryFocus(field);
        return;
    }
    field.SetText(Fmt(QuantityMask(), v));
    if (field.Tag() != 6000)
        return;
    double first = 0;
    if (!Number(Kantar_Kol1.Text(), first)) {
        Warn(kBadWeight);
        TryFocus(Kantar_Kol1);
        return;
    }
    if (first >= v) {
        DiffKol.SetText(Fmt(QuantityMask(), first - v));
        TryFocus(DiffKol);
    } else {
        Warn("Невалидна стойност!");
        TryFocus(field);
    }
}

void TFmStoki_Dost::DiffKolExit() {
    // Leads the user on from the difference to the deduction percent, whose exit handler produces
    // the net quantity.
    TryFocus(OtbivPrc);
}

// Takes the deduction from the difference. For 7500 and 2 percent the deduction is 150 and the net
// quantity 7350; at 0 percent the net equals the difference.
void TFmStoki_Dost::OtbivPrcExit() {
    double diff = 0, prc = 0;
    if (!Number(DiffKol.Text(), diff) || !Number(OtbivPrc.Text(), prc)) {
        Warn(kBadWeight);
        TryFocus(OtbivPrc);
        return;
    }
    if (prc != 0) {
        const double otbiv = diff / 100 * prc;
        OtbivKol.SetText(Fmt(QuantityMask(), otbiv));
        KolNetto.SetText(Fmt(QuantityMask(), diff - otbiv));
    } else {
        OtbivPrc.SetText("0");
        OtbivKol.SetText("0.000");
        KolNetto.SetText(Fmt(QuantityMask(), diff));
    }
    // The line stores edKol, while Quantity reads the net field during weighing, so both must hold
    // the same number.
    edKol.SetText(KolNetto.Text());
    TryFocus(EdCenaEd);
}

void TFmStoki_Dost::ComPortRxChar(const std::string& received) {
    // The reading is only displayed; the weighing fields are not filled from it.
    Izmereno.SetCaption(received);
}

void TFmStoki_Dost::Button1Click() {
    // An open port is kept until the dialog is destroyed, so further clicks change nothing.
    if (port_ || !DeliveryScalePort())
        return;
    port_ = DeliveryScalePort()([this](const std::string& received) { ComPortRxChar(received); });
}

// The last check before the line is written. It also recomputes the amounts, so WriteCommon can
// take the fields as they stand. The first failure shows its message, moves the focus and returns
// false.
bool TFmStoki_Dost::LineReady() {
    auto refuse = [this](const char* text, ui::Control& c) {
        Warn(text);
        SilentFL = true;
        TryFocus(c);
        SilentFL = false;
        return false;
    };
    const std::string sklad = core::Trim(edSkld.Text());
    // A filled field is not enough: it must still hold the code that edSkldExit accepted. The
    // article below is tested against matFound_ in the same way.
    if (sklad.empty() || sklad != skladFound_)
        return refuse("Липсва номер склад!", edSkld);
    const std::string mat = core::Trim(edMat.Text());
    if (mat.empty() || mat != matFound_ || !mat_)
        return refuse("Липсва номер материал!", edMat);
    if (!batchFailed_.empty())
        return refuse(kGenPartError, edMat);
    if (core::Trim(edKol.Text()).empty())
        return refuse("Не е въведено количество!", edKol);
    double v = 0;
    for (ui::Edit* e : {&edKol, &edKol2, &EdCenaEd, &StatSt}) {
        std::string t = core::Trim(e->Text());
        // Hidden fields are skipped, because the user could not correct them.
        if (e->Visible() && !Number(t, v))
            return refuse(line_entry::kBadNumber, *e);
    }
    // An amount not typed by the user follows the price and the quantity as they are now.
    double typed = 0;
    // A blank amount, or one equal to SML, was not typed by the user. With price 2.5 and amount 10
    // computed for quantity 4, changing the quantity to 6 gives 15 here, while a typed 12 stays.
    if (!core::Trim(EdCenaEd.Text()).empty() &&
        (core::Trim(SumL.Text()).empty() ||
         (Number(SumL.Text(), typed) &&
          common::FloatEquals(common::RoundUpByMask(AmountMask(), typed), SML))))
        EdCenaEdExit();
    std::string sum = core::Trim(SumL.Text());
    // The amount may still carry the asterisk of a unit price; only the number after it is tested,
    // and SumLExit below converts it.
    if (!sum.empty() && sum[0] == '*')
        sum = core::Trim(sum.substr(1));
    if (!Number(sum, v))
        return refuse(line_entry::kBadNumber, SumL);
    if (edKol2.Visible() && core::Trim(edKol2.Text()).empty())
        return refuse("Попълнете полето за да продължите!", edKol2);
    SumLExit(); // VAT and total follow the amount confirmed
    return true;
}

void TFmStoki_Dost::OkBtnClick() {
    if (!LineReady())
        SetModalResult(ui::mrNone);
}

namespace {

// Writers of the line's fields; a field the dataset does not have is passed over.
struct LineWriter {
    data::DataSet& t;
    void Text(const char* name, const std::string& value) const {
        // A text longer than the field is cut to its size; a size of 0 means no limit.
        if (data::Field* f = t.FindField(name))
            f->SetAsString(f->Size() > 0 ? core::Copy(value, 1, f->Size()) : value);
    }
    void Num(const char* name, double value) const {
        if (data::Field* f = t.FindField(name))
            f->SetAsFloat(value);
    }
    void Int(const char* name, int value) const {
        if (data::Field* f = t.FindField(name))
            f->SetAsInteger(value);
    }
};

// Reads an amount for storing: a leading asterisk is ignored, and an unreadable text becomes 0
// without a warning, since LineReady has already checked the input.
double NumberOf(const std::string& text) {
    std::string t = core::Trim(text);
    if (!t.empty() && t[0] == '*')
        t = t.substr(1);
    double v = 0;
    return Number(t, v) ? v : 0;
}

// The fields both launchers write alike.
void WriteCommon(const TFmStoki_Dost& d, const LineWriter& w) {
    w.Text("Skld", core::Trim(d.edSkld.Text()));
    w.Text("Mat_Usl", core::Trim(d.edMat.Text()));
    w.Text("Text", d.lmat.Caption());
    w.Text("NoPart", d.EdPart.Text());
    w.Num("Kol1", NumberOf(d.edKol.Text()));
    w.Num("Kol2", NumberOf(d.edKol2.Text()));
    w.Num("EdCena", NumberOf(d.EdCenaEd.Text()));
    w.Num("Suma", NumberOf(d.SumL.Text()));
    w.Num("DDS", NumberOf(d.DDSL.Caption()));
    w.Num("SumaDDS", NumberOf(d.SumDDsL.Caption()));
    w.Text("Smetka", d.rSmetka);
    w.Text("An1", d.rAn1);
    w.Text("An2", d.rAn2);
    w.Text("An3", d.rAn3);
    w.Text("An4", d.rAn4);
    w.Text("An5", d.rAn5);
    w.Text("MSmetka", d.rMSmetka);
    // SchC is computed in SumLExit, which LineReady runs on OK, so it belongs to the amount
    // written above.
    w.Num("CenaSch", d.SchC);
}

// Drops a row left in edit or append state after an error, then switches the bound controls back
// on to match the DisableControls before the write.
void Unlock(data::DataSet& t) {
    if (t.State() != data::DataSetState::Browse)
        t.Cancel();
    t.EnableControls();
}

} // namespace

// Fills the dialog from the request or the stored row, shows it and writes the line on OK. It
// returns true only after the row has been posted; a cancel or a failed write returns false.
bool EditPurchaseGoodsLine(const DeliveryLineRequest& r) {
    if (!r.Lines)
        return false;
    data::DataSet& lines = *r.Lines;
    if (!r.Append && (lines.RecordCount() == 0 || lines.RecNo() < 1))
        return false;
    ui::Owned<TFmStoki_Dost> dialog = ui::MakeForm<TFmStoki_Dost>();
    TFmStoki_Dost& d = *dialog;
    d.Lines = &lines;
    d.SKLFilt = r.AllowedWarehouses;
    d.PriceLst = r.PriceList;
    d.RecalcMrKoef = r.RecalcKoef;
    d.RecalcGRFilt = r.RecalcGroups;
    d.IntrPan.SetVisible(r.ShowIntrastat);
    d.SndCntr.SetText(r.SendCountry);
    d.MadeInCntr.SetText(r.OriginCountry);
    d.StatPrc.SetText(r.StatProcedure);
    // Blank codes are skipped, because the country check would refuse them. After the first bad
    // code the rest are not checked, so the user gets one warning at a time.
    for (ui::Edit* e : {&d.SndCntr, &d.MadeInCntr, &d.StatPrc})
        if (!core::Trim(e->Text()).empty() && !d.IntrastatValid(*e))
            break;
    // These come before any warehouse or article is loaded, since edSkldExit and edMatExit use the
    // currency, date and kind, and Fl_New decides whether a price is proposed.
    d.WidValuta = r.Currency;
    d.FlDDS = r.Vat;
    d.sdate = r.Date;
    d.VKurs = r.Rate;
    d.WWW = r.Kind;
    d.Fl_New = r.Append;
    if (!core::Trim(r.Warehouse).empty()) {
        d.edSkld.SetText(r.Warehouse);
        if (d.edSkld.Visible()) {
            d.edSkldExit();
            // An accepted warehouse lets the user start at the article; a refused one has been
            // emptied by edSkldExit and the focus stays there.
            if (!core::Trim(d.edSkld.Text()).empty())
                d.SetActiveControl(&d.edMat);
        }
    }
    if (!r.Append) {
        d.edSkld.SetText(FieldText(lines, "Skld"));
        d.edSkldExit();
        d.edMat.SetText(FieldText(lines, "Mat_Usl"));
        // Must be set before edMatExit, which then takes the stored code as this line's own new
        // batch.
        d.NewP = FieldBool(lines, "D1");
        d.EdPart.SetText(FieldText(lines, "NoPart"));
        d.edMatExit();
        const double koef = FieldNumber(lines, "Koef");
        // The coefficient stored with the line takes the place of the one edMatExit read from the
        // card, and edKolExit below already uses it.
        if (koef > 0)
            d.Koef = koef;
        d.edKol.SetText(core::FloatToStr(FieldNumber(lines, "Kol1")));
        d.edKolExit();
        d.SumL.SetText(core::FloatToStr(FieldNumber(lines, "Suma")));
        // SML is set to the stored amount before SumLExit runs, so the amount counts as unchanged
        // and the stored price is not recomputed.
        d.SML = common::RoundUpByMask(AmountMask(), FieldNumber(lines, "Suma"));
        d.EdCenaEd.SetText(Fmt(PriceMask(), FieldNumber(lines, "EdCena")));
        d.SumLExit();
        d.EdPart.SetText(FieldText(lines, "NoPart"));
        d.NewP = FieldBool(lines, "D1");
        d.DostPart.SetText(FieldText(lines, "D2"));
        d.Dscr.SetText(FieldText(lines, "RS"));
        d.CancelBtn.SetEnabled(r.MayLeaveCorrection);
    }
    if (d.ShowModal() != ui::mrOk)
        return false;
    lines.DisableControls();
    try {
        if (r.Append) {
            lines.Last();
            lines.Append();
        } else {
            // The handler is called on the old row, before Edit and the new values; later it would
            // no longer see what is being replaced.
            if (lines.BeforeDelete)
                lines.BeforeDelete(lines);
            lines.Edit();
        }
        const LineWriter w{lines};
        WriteCommon(d, w);
        w.Text("mrka1", d.MatMr1);
        w.Text("mrka2", d.MatMr2);
        w.Text("Mrka1T", d.UnitName1());
        w.Text("Mrka2T", d.UnitName2());
        // Written only when the ratio of the units was opened for this line; other lines leave
        // these two fields as they are.
        if (d.NewKoefFL) {
            w.Num("Koef", d.Koef);
            w.Text("SecMqrkaFlag", "True");
        }
        w.Int("Sign", r.Sign);
        w.Int("Wath", r.Kind);
        w.Num("DanOsnova", NumberOf(d.SumL.Text()));
        w.Num("DDSPrc", d.rPrDDS);
        // Blank country and procedure codes are stored as 0.
        auto codeOrZero = [](const ui::Edit& e) {
            const std::string t = core::Trim(e.Text());
            return t.empty() ? std::string("0") : t;
        };
        w.Text("IntraSndCntr", codeOrZero(d.SndCntr));
        w.Text("IntraMdCntr", codeOrZero(d.MadeInCntr));
        w.Text("IntraStatPrc", codeOrZero(d.StatPrc));
        w.Num("IntraStojn", NumberOf(d.StatSt.Text()));
        w.Text("IntraCode", core::Trim(d.MitCode.Text()));
        // Weighing data goes into fields with other names: DE and PE_DE take the deduction percent
        // and quantity, FirstKol and FirstEdCena the two weighings, CKLSM and MSSM the start and
        // end time.
        if (d.WeighingMode) {
            w.Text("ConsiFL", "True");
            w.Text("DE", core::Trim(d.OtbivPrc.Text()));
            w.Text("PE_DE", core::Trim(d.OtbivKol.Text()));
            w.Text("CSTSM", common::GetNastr(1, 973, 9713, 71));
            w.Num("FirstKol", NumberOf(d.Kantar_Kol1.Text()));
            w.Num("FirstEdCena", NumberOf(d.Kantar_Kol2.Text()));
            w.Text("CKLSM", d.StartTime);
            w.Text("MSSM", Now());
        }
        // Stored as text and read back on correction, so a new batch is still known as new.
        w.Text("D1", d.NewP ? "True" : "False");
        w.Text("D2", d.DostPart.Text());
        w.Text("RS", d.Dscr.Text());
        lines.Post();
    } catch (const std::exception& e) {
        Unlock(lines);
        ui::ShowMessageDialog(std::string("Редът не е записан: ") + e.what(), ui::mtError,
                              ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    lines.EnableControls();
    return true;
}

// Always appends a row. It writes the fields common with the purchase line, then the units and a
// sales path built from article, warehouse or consignor, document number, currency and price.
void EditConsignmentDeliveryLine(const ConsignmentDeliveryRequest& r) {
    if (!r.Lines)
        return;
    data::DataSet& lines = *r.Lines;
    ui::Owned<TFmStoki_Dost> dialog = ui::MakeForm<TFmStoki_Dost>();
    TFmStoki_Dost& d = *dialog;
    d.Lines = &lines;
    if (r.CallerCustomer) {
        // Set before edSkldExit is called below, because with it that method accepts the code as a
        // consignor without looking for a warehouse.
        d.CallerCustomer = r.CallerCustomer;
        d.edSkld.SetText(*r.CallerCustomer);
        d.edSkld.SetEnabled(false);
    }
    d.WidValuta = r.Currency;
    d.FlDDS = r.Vat;
    d.sdate = r.Date;
    d.VKurs = r.Rate;
    d.WWW = r.Kind;
    d.Fl_New = r.Append;
    // Called after date and kind are set; it fills skladFound_, without which LineReady would
    // refuse the line.
    if (r.CallerCustomer)
        d.edSkldExit();
    if (d.ShowModal() != ui::mrOk)
        return;
    lines.DisableControls();
    try {
        lines.Last();
        lines.Append();
        const LineWriter w{lines};
        WriteCommon(d, w);
        std::unique_ptr<data::MemTable> row;
        if (FindArticle(core::Trim(d.edMat.Text()), row)) {
            const std::string m1 = FieldText(*row, "FirstMr"), m2 = FieldText(*row, "SecondMr");
            w.Text("mrka1", m1);
            w.Text("mrka2", m2);
            w.Text("Mrka1T", UnitName(m1));
            w.Text("Mrka2T", UnitName(m2));
        }
        w.Text("Smetka_Pr", d.CSMt);
        w.Text("An1_Pr", core::Trim(d.edMat.Text()));
        w.Text("An2_Pr", core::Trim(d.edSkld.Text()));
        w.Text("An3_Pr", r.DocumentNumber);
        w.Text("An4_Pr", r.SecondCurrency);
        w.Text("An5_Pr", core::Trim(d.EdCenaEd.Text()));
        w.Text("Protocol", r.DocumentNumber);
        w.Int("Sign", r.Sign);
        lines.Post();
    } catch (const std::exception& e) {
        // Undoes the half-written row before the message appears, so the document's lines are
        // usable again while it is shown.
        Unlock(lines);
        ui::ShowMessageDialog(std::string("Редът не е записан: ") + e.what(), ui::mtError,
                              ui::kProgramCaption, {ui::mbOK});
        return;
    }
    lines.EnableControls();
}

} // namespace documents
