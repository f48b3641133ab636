// The row dialog of the transfer from code to code: the lookups of both articles, the posting
// paths, the stock, value and coefficient, and the batch code of the received article.
#include "warehouse/transfers/TPremCodeRow_Frm.h"

#include <initializer_list>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/PostingSchemes.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "documents/TFmStoki_Dost.h"
#include "ledger/AccountPaths.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

constexpr int kCodeRowIncomingWarehouse = 100, kCodeRowReceivingWarehouse = 200;
constexpr int kCodeRowIncomingCode = 110, kCodeRowMadeCode = 100;
// The position (1-based) of the work-in-progress mark in a code of that length.
constexpr std::size_t kCodeRowWipCodeLength = 20, kCodeRowWipMark = 16;

double RowDialogNumber(const ui::Edit& e) {
    const double v = core::ParseAmount(core::Trim(e.Text()));
    return v == core::kNotANumber ? 0 : v;
}

std::string RowDialogCardField(const std::string& code, const std::string& field) {
    std::string v;
    common::KartNoToName("FBDATA", "Mat", field, code, v, true);
    return core::Trim(v);
}

std::string RowDialogUnitName(const std::string& code) {
    std::string name;
    common::KartNoToName("FBDATA", "Mrka", "TextS_text", RowDialogCardField(code, "FirstMr"), name,
                         true);
    return name;
}

std::string RowDialogQuantity(double v) {
    return core::FormatFloat(common::CurrentSession().QuantityMask, v);
}

std::string RowDialogAmount(double v) {
    return core::FormatFloat(common::CurrentSession().AmountMask, v);
}

} // namespace

TPremCodeRow_Frm::TPremCodeRow_Frm(ui::Component* owner) : ui::Form(owner, "PremCodeRow_Frm") {
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetKeyPreview(true);
    SetBounds(0, 0, 560, 400);
    InPan.SetCaption(" Входящ артикул  ");
    InPan.SetBounds(8, 4, 544, 160);
    ui::PlaceCaption(Label1, "Склад", 8, 22, 80, 18);
    OtSklad.SetBounds(92, 20, 80, 22);
    OtSklad.SetTag(kCodeRowIncomingWarehouse);
    OtSkladName.SetBounds(180, 22, 350, 18);
    ui::PlaceCaption(Label2, "Шифър", 8, 48, 80, 18);
    OtMat.SetBounds(92, 46, 160, 22);
    OtMat.SetTag(kCodeRowIncomingCode);
    OtMatName.SetBounds(260, 48, 270, 18);
    ui::PlaceCaption(Label3, "Количество", 8, 74, 80, 18);
    OtKol.SetBounds(92, 72, 100, 22);
    OtMatMrName.SetBounds(200, 74, 60, 18);
    ui::PlaceCaption(Label4, "Складова наличност :", 8, 100, 160, 18);
    ui::PlaceCaption(Label5, "Количество :", 8, 120, 90, 18);
    NalKol.SetBounds(100, 120, 100, 18);
    ui::PlaceCaption(Label6, "Стойност :", 210, 120, 80, 18);
    NalSum.SetBounds(290, 120, 100, 18);
    ui::PlaceCaption(Label7, "Стойност", 8, 138, 80, 18);
    Stojnost.SetBounds(92, 134, 100, 22);
    Stojnost.SetReadOnly(true);
    Stojnost.SetColor(ui::clBtnFace);
    DestPan.SetCaption(" Получаем артикул ");
    DestPan.SetBounds(8, 170, 544, 180);
    ui::PlaceCaption(Label8, "Склад", 8, 22, 80, 18);
    KumSklad.SetBounds(92, 20, 80, 22);
    KumSklad.SetTag(kCodeRowReceivingWarehouse);
    KumSkladName.SetBounds(180, 22, 350, 18);
    ui::PlaceCaption(Label9, "Шифър", 8, 48, 80, 18);
    KumMat.SetBounds(92, 46, 160, 22);
    KumMatName.SetBounds(260, 48, 270, 18);
    ui::PlaceCaption(Label10, "Количество", 8, 74, 80, 18);
    PolKol.SetBounds(92, 72, 100, 22);
    PolKolMr.SetBounds(200, 74, 60, 18);
    ui::PlaceCaption(Label11, "Коеф.", 280, 74, 50, 18);
    Koef.SetBounds(330, 72, 80, 22);
    ui::PlaceCaption(Label12, "Доставчик", 8, 100, 80, 18);
    DostId.SetBounds(92, 98, 80, 22);
    DostName.SetBounds(180, 100, 350, 18);
    ui::PlaceCaption(Label13, "Партида", 8, 126, 80, 18);
    DostPart.SetBounds(92, 124, 160, 22);
    for (ui::Edit* e : {&OtSklad, &OtMat, &KumSklad, &KumMat, &DostId, &DostPart})
        e->SetMaxLength(20);
    for (ui::Label* l : {&NalKol, &NalSum})
        l->SetAlignment(ui::TextAlignment::Right);
    BitBtn1.SetCaption("OK");
    BitBtn1.SetBounds(180, 358, 90, 28);
    BitBtn1.SetModalResult(ui::mrOk);
    BitBtn2.SetCaption("Отказ");
    BitBtn2.SetBounds(290, 358, 90, 28);
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);

    const auto once = [this](auto f) {
        return [this, f](ui::Component&) {
            const ui::ReentryGuard reset(inExit_);
            if (reset.Again())
                return;
            f();
        };
    };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    for (ui::Edit* e : {&OtSklad, &KumSklad}) {
        e->OnExit = once([this, e] { OtSkladExit(*e); });
        e->OnDblClick = [this, e](ui::Component&) { OtSkladDblClick(*e); };
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState) { OtSkladKeyUp(*e, key); };
    }
    for (ui::Edit* e : {&OtMat, &KumMat, &DostPart})
        e->OnDblClick = [this, e](ui::Component&) { OtMatDblClick(*e); };
    for (ui::Edit* e : {&OtMat, &KumMat, &DostId})
        e->OnKeyUp = [this, e](ui::Component&, int& key, ui::ShiftState) { OtMatKeyUp(*e, key); };
    OtMat.OnExit = once([this] { OtMatExit(); });
    OtKol.OnExit = once([this] { OtKolExit(); });
    OtKol.OnKeyPress = [this](ui::Component&, char32_t& key) { OtKolKeyPress(key); };
    KumMat.OnExit = once([this] { KumMatExit(); });
    KumMat.OnKeyPress = [this](ui::Component&, char32_t& key) { KumMatKeyPress(key); };
    PolKol.OnExit = once([this] { PolKolExit(); });
    PolKol.OnKeyPress = [this](ui::Component&, char32_t& key) { PolKolKeyPress(key); };
    Koef.OnExit = once([this] { KoefExit(); });
    DostId.OnDblClick = [this](ui::Component&) { DostIdDblClick(); };
    DostId.OnExit = once([this] { DostIdExit(); });
}

TPremCodeRow_Frm::~TPremCodeRow_Frm() = default;

void TPremCodeRow_Frm::FormShow() {
    const bool koef = Flag(1, 705, 303, 70);
    Koef.SetEnabled(koef);
    if (!koef)
        Koef.SetColor(ui::clBtnFace);
    NewP = false;
    Kol = Sto = Cen = 0;
    if (Flag(1, 705, 304, 101)) {
        Stojnost.SetReadOnly(false);
        Stojnost.SetColor(ui::clWindow);
    }
    const bool supplier = MKind != "GP" && MKind != "NZP" && Flag(1, 705, 304, 100);
    for (ui::Control* c :
         std::initializer_list<ui::Control*>{&DostId, &DostName, &DostPart, &Label12, &Label13})
        c->SetVisible(supplier);
    if (!supplier) {
        DestPan.SetHeight(105);
        BitBtn1.SetTop(283);
        BitBtn2.SetTop(283);
        SetHeight(320);
    }
    SetActiveControl(&OtSklad);
}

void TPremCodeRow_Frm::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

// ---- Warehouses ----

void TPremCodeRow_Frm::OtSkladExit(ui::Edit& field) {
    ui::Label& name = field.Tag() == kCodeRowIncomingWarehouse ? OtSkladName : KumSkladName;
    const std::string code = core::Trim(field.Text());
    std::string found;
    if (common::KartNoToName("FBDATA", "Skld", "Text_text", code, found, true)) {
        name.SetCaption(found);
        if (field.Tag() == kCodeRowIncomingWarehouse && core::Trim(KumSklad.Text()).empty()) {
            KumSklad.SetText(code);
            KumSkladName.SetCaption(found);
        }
        return;
    }
    name.SetCaption("");
    if (code.empty())
        ui::ShowPlainMessage("Няма такъв склад в картотеката!");
    SetActiveControl(&field);
}

void TPremCodeRow_Frm::OtSkladDblClick(ui::Edit& field) {
    std::string extra, result;
    common::ShowHelpListEx(field.Text(), "FBDATA", "Skld", "ID", "Text_Text", "", "", extra, 756,
                           702, 4, "756. Картотека на складовете", 350, 450, -2, -2, true,
                           "№ Склад#100@Наименование#500", "", "", "", false, "", "", nullptr,
                           result);
    if (core::Trim(result).empty())
        return;
    field.SetText(result);
    OtSkladExit(field);
    SetActiveControl(&field);
    SelectNext(true);
}

void TPremCodeRow_Frm::OtSkladKeyUp(ui::Edit& field, int& key) {
    if (key == ui::VK_F10) {
        key = 0;
        OtSkladDblClick(field);
    }
}

// ---- Articles ----

bool TPremCodeRow_Frm::FindNapr(const std::string& account, const std::string& scheme,
                                const std::string& warehouse, const std::string& code,
                                std::array<std::string, 6>& path) {
    common::PostingContext& ctx = common::CurrentPostingContext();
    ctx.Acc = account;
    ctx.An1 = warehouse;
    ctx.An2 = code;
    ctx.An3.clear();
    ctx.An4.clear();
    ctx.An5.clear();
    std::string res;
    if (!scheme.empty())
        common::ResolvePostingScheme(scheme, res);
    else
        common::AskPostingMethod(false, res);
    if (core::Trim(ctx.Acc).empty()) {
        ui::ShowPlainMessage("Липсва сметка ");
        return false;
    }
    path = {core::Trim(ctx.Acc), ctx.An1, ctx.An2, ctx.An3, ctx.An4, ctx.An5};
    return true;
}

std::string TPremCodeRow_Frm::WipAccount(bool orThirteen) {
    std::string account = core::Trim(common::GetNastr(6, 30, 311, 611));
    if (orThirteen && account == "_30")
        account = core::Trim(common::GetNastr(6, 30, 311, 13));
    return account;
}

void TPremCodeRow_Frm::OtMatExit() {
    Kol = Sto = Cen = 0;
    const std::string code = core::Trim(OtMat.Text());
    std::string name;
    if (!common::KartNoToName("FBDATA", "Mat", "Text_Text", code, name, true)) {
        ui::ShowPlainMessage("Няма такъв материал в картотеката!");
        SetActiveControl(&OtMat);
        return;
    }
    OtMatName.SetCaption(name);
    OtMatMrName.SetCaption(RowDialogUnitName(code));
    const std::string warehouse = core::Trim(OtSklad.Text());
    if (MKind != "NZP") {
        if (!FindNapr(RowDialogCardField(code, Smet), RowDialogCardField(code, Vari), warehouse,
                      code, VA1)) {
            SetActiveControl(&OtMat);
            return;
        }
        ledger::GetAccountQtyValuePrice(
            ledger::MakeAccountPath(VA1[0], VA1[1], VA1[2], VA1[3], VA1[4], VA1[5]), Kol, Sto,
            SData, Cen, false, false);
    } else {
        const std::string account = WipAccount(false);
        ledger::GetAccountQtyValuePrice(account + "/" + warehouse + "/" + code, Kol, Sto, SData,
                                        Cen, false, false);
        if (account.empty()) {
            ui::ShowPlainMessage("Липсва сметка ");
            SetActiveControl(&KumMat);
            return;
        }
        VA1 = {account, warehouse, code, std::to_string(common::CurrentSession().CurrentBranch),
               "",      ""};
    }
    NalKol.SetCaption(RowDialogQuantity(Kol));
    NalSum.SetCaption(RowDialogAmount(Sto));
}

void TPremCodeRow_Frm::OtMatDblClick(ui::Edit& field) {
    std::string extra, result;
    common::ShowHelpListEx(field.Text(), "FBDATA", "Mat", "ID", "Text_Text", "", "", extra, 755,
                           702, 4, "755. Картотека - Материали и стоки", 550, 450, -2, -2, true,
                           "Означение#150@Наименование#500", "", "", "", false, "", "", nullptr,
                           result);
    field.SetText(result);
    std::string name;
    common::KartNoToName("FBDATA", "Mat", "Text_Text", result, name, true);
    if (&field == &OtMat) {
        OtMatName.SetCaption(name);
        OtMatExit();
    } else if (field.Tag() == 0) {
        KumMatName.SetCaption(name);
    }
    SetActiveControl(&field);
}

void TPremCodeRow_Frm::OtMatKeyUp(ui::Edit& field, int& key) {
    if (key == ui::VK_F10) {
        OtMatDblClick(field);
    } else if (key == ui::VK_F9 && (field.Tag() == kCodeRowIncomingCode || field.Tag() == 0)) {
        const bool incoming = field.Tag() == kCodeRowIncomingCode;
        catalogs::StockAvailabilityRequest r;
        r.Kind = MKind;
        const auto d = core::DecodeDate(SData);
        r.Year = d.year;
        r.Month = d.month;
        r.Warehouse = core::Trim((incoming ? OtSklad : KumSklad).Text());
        const std::string start = incoming ? core::Trim(OtMat.Text())
                                           : common::StripAfterLastDot(core::Trim(OtMat.Text()));
        std::string name;
        const std::string code = catalogs::ShowStockLookup(r, start, name);
        if (code.empty()) {
            Warn("Няма  данни за справката!\r\n(отговарящи на посочените критерии)");
        } else {
            field.SetText(code);
            (incoming ? OtMatName : KumMatName).SetCaption(name);
            SetActiveControl(incoming ? &OtKol : &PolKol);
        }
    }
    key = 0;
}

// ---- Quantities ----

void TPremCodeRow_Frm::OtKolExit() {
    const std::string& mask = common::CurrentSession().QuantityMask;
    const double q = common::RoundUpByMask(mask, RowDialogNumber(OtKol));
    const double stock = common::RoundUpByMask(mask, Kol);
    if (q > stock) {
        ui::ShowPlainMessage("Въведеното количество е по-голямо от наличното!");
        SetActiveControl(&OtKol);
    }
    OtKol.SetText(RowDialogQuantity(q));
    Stojnost.SetText(RowDialogAmount(q != stock ? q * Cen : Sto));
    if (Flag(1, 705, 301, 328)) {
        PolKol.SetText(OtKol.Text());
        PolKol.SetReadOnly(true);
    }
}

void TPremCodeRow_Frm::OtKolKeyPress(char32_t& key) {
    if (key == U'+') {
        key = 0;
        OtKol.SetText(NalKol.Caption());
    }
}

void TPremCodeRow_Frm::PolKolExit() {
    PolKol.SetText(RowDialogQuantity(RowDialogNumber(PolKol)));
}

void TPremCodeRow_Frm::PolKolKeyPress(char32_t& key) {
    if (key == U'+') {
        key = 0;
        PolKol.SetText(OtKol.Text());
    }
}

void TPremCodeRow_Frm::KoefExit() {
    const double k = RowDialogNumber(Koef), q = RowDialogNumber(OtKol);
    if (k != 0 && q != 0)
        PolKol.SetText(RowDialogQuantity(q * k));
}

// ---- The received article ----

void TPremCodeRow_Frm::KumMatExit() {
    const std::string typed = core::Trim(KumMat.Text());
    const std::string card =
        KumMat.Tag() == kCodeRowMadeCode ? common::StripAfterLastDot(typed) : typed;
    std::string name;
    if (!common::KartNoToName("FBDATA", "Mat", "Text_Text", card, name, true)) {
        ui::ShowPlainMessage("Няма такъв материал в картотеката!");
        SetActiveControl(&KumMat);
        return;
    }
    std::string kf;
    if (common::KartArrayNoToName(
            "DBKart", "ConvertTB", "KF",
            {common::KeyValue::Unicode(core::Trim(OtMat.Text())), common::KeyValue::Unicode(typed)},
            kf, 0)) {
        Koef.SetText(core::Trim(kf));
        KoefExit();
    }
    PolKolMr.SetCaption(RowDialogUnitName(card));
    KumMatName.SetCaption(name);
    const std::string warehouse = core::Trim(KumSklad.Text());
    if (MKind != "NZP") {
        if (!FindNapr(RowDialogCardField(card, Smet), RowDialogCardField(card, Vari), warehouse,
                      typed, VA2))
            SetActiveControl(&KumMat);
        return;
    }
    const std::string account = WipAccount(true);
    if (account.empty()) {
        ui::ShowPlainMessage("Липсва сметка ");
        SetActiveControl(&KumMat);
        return;
    }
    VA2 = {account, warehouse, typed, std::to_string(common::CurrentSession().CurrentBranch),
           "",      ""};
}

void TPremCodeRow_Frm::KumMatKeyPress(char32_t& key) {
    if (key == U'+' && !core::Trim(OtMat.Text()).empty())
        MakeBatchCode(key);
}

bool TPremCodeRow_Frm::BatchTaken(const std::string& code) const {
    std::string found;
    if (common::KartNoToName("FBDATA", "Mat", "Id", code, found, true))
        return true;
    if (DocRows == nullptr || !DocRows->Active())
        return false;
    data::MemTable rows;
    rows.CloneFrom(*DocRows);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const int kind = rows.FieldByName("RKind").AsInteger();
        if ((kind == 200 || kind == 205 || kind == 210) &&
            core::Trim(rows.FieldByName("KumMat").AsString()) == code)
            return true;
    }
    return false;
}

void TPremCodeRow_Frm::MakeBatchCode(char32_t& key) {
    const std::string incoming = core::Trim(OtMat.Text());
    // Work in progress: the "S" of a production code becomes "L".
    if (MKind == "NZP" && incoming.size() == kCodeRowWipCodeLength &&
        incoming[kCodeRowWipMark - 1] == 'S') {
        std::string code = incoming;
        code[kCodeRowWipMark - 1] = 'L';
        KumMat.SetText(code);
        NewP = true;
        std::string name;
        common::KartNoToName("FBDATA", "Mat", "Text_Text", common::StripAfterLastDot(incoming),
                             name, true);
        KumMatName.SetCaption(name);
        PolKol.SetText("1");
        KumMat.SetTag(kCodeRowMadeCode);
        key = U'\t';
        return;
    }
    const std::string typed = core::Trim(KumMat.Text());
    if (!Flag(1, 705, 304, 100) || typed.empty()) {
        // The received code takes the incoming batch.
        const auto dot = incoming.find('.');
        if (dot != std::string::npos && typed.find('.') == std::string::npos) {
            KumMat.SetText(typed + incoming.substr(dot));
            KumMat.SetTag(kCodeRowMadeCode);
            key = 0;
        }
        return;
    }
    key = 0;
    const std::string base = common::StripAfterLastDot(typed);
    std::string sep = common::CurrentSession().Nastr_1_703_789_1000;
    if (sep.empty())
        sep = ".";
    NewP = true;
    const auto candidate =
        documents::FreeBatchCode(base, sep, SData, Flag(955, 0, 0, 10), false,
                                 [this](const std::string& c) { return BatchTaken(c); });
    if (!candidate) {
        // Nothing taken is written into the field.
        NewP = false;
        ui::ShowPlainMessage("ERROR GENPART!");
        return;
    }
    std::string found;
    if (!common::KartNoToName("FBDATA", "Mat", "Id", base, found, true) ||
        common::StripAfterLastDot(core::Trim(found)) != common::StripAfterLastDot(base)) {
        NewP = false;
        ui::ShowPlainMessage("Липсва такъв материал/стока в картотеката");
        SetActiveControl(&KumMat);
        return;
    }
    KumMat.SetText(*candidate);
    KumMat.SetTag(kCodeRowMadeCode);
    SetActiveControl(&PolKol);
}

// ---- Supplier ----

void TPremCodeRow_Frm::DostIdDblClick() {
    std::string result;
    common::ShowHelpList(DostId.Text(), "FBDATA", "Klienty", "Id", "Text_Text", "", "", "", 777,
                         702, 4, "777. Картотека - Контрагенти", "№ Контрагент#100@Наименование",
                         320, result);
    if (!core::Trim(result).empty())
        DostId.SetText(result);
}

void TPremCodeRow_Frm::DostIdExit() {
    std::string name;
    if (common::KartNoToName("FBDATA", "KLienty", "Text_Text", core::Trim(DostId.Text()), name,
                             true)) {
        DostName.SetCaption(name);
        return;
    }
    ui::ShowPlainMessage("Липсва в картотеката на контрагентите!");
    SetActiveControl(&DostId);
}

void AppendCodeTransferRow(data::DataSet& rows, const TPremCodeRow_Frm& d, int kind) {
    const int before = rows.RecordCount();
    const auto amount = [](const ui::Edit& e) {
        return core::ParseAmountDef(core::Trim(e.Text()), 0);
    };
    rows.Append();
    const auto set = [&rows](const char* field, const std::string& v) {
        rows.FieldByName(field).SetAsString(v);
    };
    rows.FieldByName("RNum").SetAsInteger(before + 1);
    rows.FieldByName("RKind").SetAsInteger(kind);
    set("OtSklad", core::Trim(d.OtSklad.Text()));
    set("OtSkladName", d.OtSkladName.Caption());
    set("OtMat", core::Trim(d.OtMat.Text()));
    set("OtMatName", d.OtMatName.Caption());
    rows.FieldByName("OtKol").SetAsFloat(amount(d.OtKol));
    set("OtMr", d.OtMatMrName.Caption());
    rows.FieldByName("Suma").SetAsFloat(amount(d.Stojnost));
    set("KumSklad", core::Trim(d.KumSklad.Text()));
    set("KumSkladName", d.KumSkladName.Caption());
    set("KumMat", core::Trim(d.KumMat.Text()));
    set("KumMatName", d.KumMatName.Caption());
    rows.FieldByName("KumKol").SetAsFloat(amount(d.PolKol));
    set("KumMr", d.PolKolMr.Caption());
    const char* const dt[] = {"SMDt", "DtAn1", "DtAn2", "DtAn3", "DtAn4", "DtAn5"};
    const char* const kt[] = {"SmKt", "KtAn1", "KtAn2", "KtAn3", "KtAn4", "KtAn5"};
    for (std::size_t i = 0; i < 6; ++i) {
        set(dt[i], d.VA1[i]);
        set(kt[i], d.VA2[i]);
    }
    rows.FieldByName("NalKol").SetAsFloat(d.Kol);
    rows.FieldByName("NalSum").SetAsFloat(d.Sto);
    rows.FieldByName("NewPart").SetAsBoolean(d.NewP);
    set("DostID", core::Trim(d.DostId.Text()));
    set("DostPart", core::Trim(d.DostPart.Text()));
    rows.Post();
}

} // namespace warehouse
