// The packing dialog: the packaging unit, pallet, batch and quantity of one packed row, and the
// reading of a scanned reel.
#include "warehouse/packaging/TFillPack_Frm.h"

#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "common/ShellHooks.h"
#include "common/Tokens.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "platform/ui/RowLayout.h"
#include "warehouse/packaging/PackingFields.h"
#include "warehouse/packaging/PackingRules.h"
#include "warehouse/transfers/TransferRules.h"

namespace warehouse {

namespace {

void PackErrorBox(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kCaption, {ui::mbOK});
}

// The server sends flags as text, so both "1" and "True" count as on after trimming. Anything
// else, an empty text included, reads as off.
bool ReelFlagOn(const std::string& v) {
    const std::string t = core::Trim(v);
    return t == "1" || core::SameText(t, "True");
}

// The reel's catalogue values (BAZETZA1, VIDTO, Cena, FLSTOP); false when it is not there.
bool ReelCard(const std::string& code, std::string& splices, std::string& samples,
              std::string& cena, bool& blocked) {
    std::unique_ptr<data::MemTable> row;
    // A failed query, a missing table and an empty result all end the same way: false, with the
    // four output arguments left as the caller had them.
    if (!common::ServerSqlTable(
            "SELECT BAZETZA1, VIDTO, Cena, FLSTOP FROM DBKart.Mat WHERE Id = :id", {{"id", code}},
            1, row) ||
        !row || row->IsEmpty())
        return false;
    row->First();
    splices = row->FieldByName("BAZETZA1").AsString();
    samples = row->FieldByName("VIDTO").AsString();
    cena = row->FieldByName("Cena").AsString();
    blocked = ReelFlagOn(row->FieldByName("FLSTOP").AsString());
    return true;
}

} // namespace

TFillPack_Frm::TFillPack_Frm(ui::Component* owner) : ui::Form(owner, "FillPack_Frm") {
    SetCaption("Пакетиране");
    BuildControls();
    StopKolFL = true; // FormCreate
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = [this](ui::Component&, char32_t& key) { FormKeyPress(key); };
    // The exit handlers show messages and move the focus, which can fire another field's exit
    // while the first is still running. The four fields share inExit_, so such a nested exit is
    // dropped. The guard object has to live until f() returns.
    auto guarded = [this](auto f) {
        return [this, f](ui::Component&) {
            const ui::ReentryGuard reset(inExit_);
            if (reset.Again())
                return;
            f();
        };
    };
    MrPack.OnExit = guarded([this] { MrPackExit(); });
    PackNum.OnExit = guarded([this] { PackNumExit(); });
    PackKol.OnExit = guarded([this] { PackKolExit(); });
    Partida.OnExit = guarded([this] { PartidaExit(); });
    PackKol.OnKeyPress = [this](ui::Component&, char32_t& key) { PackKolKeyPress(key); };
    Partida.OnKeyPress = [this](ui::Component&, char32_t& key) { PartidaKeyPress(key); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
}

TFillPack_Frm::~TFillPack_Frm() = default;

void TFillPack_Frm::BuildControls() {
    SetKeyPreview(true);
    SetPosition(ui::FormPosition::ScreenCenter);
    ZKol.SetReadOnly(true);
    MrPack.SetStyle(ui::ComboStyle::DropDownList);
    ALTidCap.SetCaption("Алтернативен");
    // The modal results are the contract with the packing loop in TPacket_Frm::PackLine: mrOk
    // packs the row, mrIgnore opens a fresh dialog for the same line, and anything else leaves the
    // line.
    const struct {
        ui::BitBtn& B;
        const char* Text;
        int Result;
    } buttons[] = {{OKBtn, "Запис", ui::mrOk},
                   {NextBtn, "Следващ", ui::mrIgnore},
                   {BreakBtn, "Изход", ui::mrCancel}};
    for (const auto& b : buttons) {
        b.B.SetCaption(b.Text);
        b.B.SetModalResult(b.Result);
    }
    ui::RowLayout rows(*this);
    rows.Place(RLidCap, "Картотечен", {{&RLid, 26}, {&ALTidCap}, {&ALTid, 17}}, 0);
    int row = 1;
    for (ui::Label* line : {&DBEdit1, &DBEdit2, &DBEdit3, &DBEdit4})
        rows.PlaceFree({{line, 70}}, row++);
    rows.Place(ZKolCap, "Заявено количество", {{&ZKol, 14}, {&MrCap, 11}}, 5);
    rows.Place(MrPackCap, "Опаковка", MrPack, 25, 6);
    rows.Place(PackNumCap, "Номер №", PackNum, 14, 7);
    rows.Place(PartidaCap, "Партида", Partida, 35, 8);
    rows.Place(PackKolCap, "Кол-во", {{&PackKol, 14}, {&MrCap1, 11}}, 9);
    rows.PlaceFree({{&OKBtn, 21}, {&NextBtn, 21}, {&BreakBtn, 21}}, 10);
    rows.SizeToFit(*this);
    BreakBtn.SetCancel(true);
}

// Gives an empty text when the catalogue row was not loaded or lacks the column, so FormShow can
// fill its labels without checking first.
std::string TFillPack_Frm::MaterialField(const char* name) const {
    if (!MatMemTb || !MatMemTb->Active() || MatMemTb->IsEmpty())
        return {};
    const data::Field* f = MatMemTb->FindField(name);
    return f ? f->AsString() : std::string();
}

// Fills the visible list and unitIds_ in the same pass, so position i in one is position i in the
// other; UnitId depends on that. A code that is not in Units selects nothing here.
void TFillPack_Frm::SetUnit(const std::string& id) {
    MrPack.Items().Clear();
    unitIds_.clear();
    if (Units != nullptr) {
        // Units belongs to the caller, which goes on using it, so its current row is remembered
        // before the walk and restored after it if the bookmark still holds.
        const data::DataSet::Bookmark at = Units->GetBookmark();
        for (Units->First(); !Units->Eof(); Units->Next()) {
            unitIds_.push_back(core::Trim(Units->FieldByName("Id").AsString()));
            MrPack.Items().Add(Units->FieldByName("Text_text").AsString());
        }
        if (Units->BookmarkValid(at))
            Units->GotoBookmark(at);
    }
    for (std::size_t i = 0; i < unitIds_.size(); ++i)
        if (unitIds_[i] == core::Trim(id))
            MrPack.SetItemIndex(static_cast<int>(i));
    Mr = MrPack.Text();
}

std::string TFillPack_Frm::UnitId() const {
    const int i = MrPack.ItemIndex();
    return i >= 0 && i < static_cast<int>(unitIds_.size()) ? unitIds_[static_cast<std::size_t>(i)]
                                                           : std::string();
}

void TFillPack_Frm::FormShow() {
    common::ResetSessionClock();
    // This caption is more than display: PartidaExit compares the scanned product with it, and
    // PackKolExit builds the stock account from it.
    RLid.SetCaption(MaterialField("Id"));
    ALTid.SetCaption(MaterialField("AltNum"));
    DBEdit1.SetCaption(MaterialField("Text_text"));
    DBEdit2.SetCaption(MaterialField("Text_EngText"));
    DBEdit3.SetCaption(MaterialField("Text_ALTText"));
    DBEdit4.SetCaption(MaterialField("EKV"));
    Mr = MrPack.Text();
    // A focus set by the caller before showing is kept. PackLine puts it on the batch when unit
    // and pallet are already known from the previous row.
    if (ActiveControl() == nullptr)
        SetActiveControl(&MrPack);
}

void TFillPack_Frm::FormKeyPress(char32_t& key) {
    common::EnterAsTab(*this, key);
}

void TFillPack_Frm::MrPackExit() {
    Mr = MrPack.Text();
}

void TFillPack_Frm::PackNumExit() {
    if (core::Trim(PackNum.Text()).empty()) {
        ui::ShowPlainMessage(kPackFillField);
        SetActiveControl(&PackNum);
    }
}

void TFillPack_Frm::PackKolKeyPress(char32_t& key) {
    if (key == U'+') {
        // Clearing the key keeps the plus sign out of the field; the whole remaining quantity is
        // put in its place.
        key = 0;
        PackKol.SetText(ZKol.Text());
    }
}

// Checks the quantity against the stock and the order, then lowers ZKol by it. It runs on leaving
// the field and is also called by PartidaExit after a scan, where StopKolFL tells that caller
// about a refused quantity or too little stock. It does nothing once a modal result is set.
void TFillPack_Frm::PackKolExit() {
    if (kolBusy_ || ModalResult() != 0)
        return;
    const ui::ReentryGuard reset(kolBusy_);
    const auto& session = common::CurrentSession();
    const double q = core::ParseAmount(core::Trim(PackKol.Text()));
    // Written as a negated comparison so that a value which is not a number fails too, along with
    // zero, negatives and malformed text.
    if (!(q > 0) || !common::IsValidFloatText(core::Trim(PackKol.Text()))) {
        StopKolFL = true;
        ui::ShowPlainMessage(kPackFillField);
        SetActiveControl(&PackKol);
        return;
    }
    if (CheckNalKol) {
        // The stock is kept per batch. With store 3, material A and batch 17 the account asked for
        // is "611/3/A.17/", so Partida must hold the bare batch by now, not the whole reel code.
        const std::string place = "611/" + Sklad + "/" + core::Trim(RLid.Caption()) + "." +
                                  core::Trim(Partida.Text()) + "/";
        const auto date = core::TryStrToDate(core::Trim(SDate));
        // Kol, Sum and Edc receive the batch's quantity, value and unit price. PackLine reads them
        // after the dialog closes to price the packed row.
        ledger::GetAccountQtyValuePrice(place, Kol, Sum, date.value_or(core::DateTime()), Edc,
                                        false, false);
        // Both sides are rounded by the same mask before comparing, so a tiny binary difference
        // does not refuse a quantity equal to the stock.
        const double stock = common::RoundUpByMask(session.QuantityMask, Kol);
        if (stock < common::RoundUpByMask(session.QuantityMask, q)) {
            StopKolFL = true;
            ThreeBeeps();
            PackErrorBox("Въведеното количество е по-голямо от наличното!\r\n(" + place + ")" +
                         "\r\n" + "Маркирано кол-во:" + core::Trim(PackKol.Text()) + "\r\n" +
                         "Налично кол-во:" + core::FormatFloat(session.QuantityMask, stock));
            SetActiveControl(&PackKol);
            return;
        }
    }
    const double z = core::ParseAmountDef(core::Trim(ZKol.Text()), 0);
    // More than the remaining order is refused unless KeepScan is set. With it, ZKol may go below
    // zero: 0 left and 1 packed gives -1.
    if (z < q && !KeepScan) {
        ui::ShowPlainMessage("Посоченото количество е  >  от заявеното!!!");
        PackKol.SetText("");
        return;
    }
    // ZKol now holds what is left, for example 100 - 30 = 70. PackLine writes this text back to
    // the order line once the row is posted.
    ZKol.SetText(core::FormatFloat(session.QuantityMask, z - q));
}

void TFillPack_Frm::PartidaKeyPress(char32_t& key) {
    if (key == U'+') {
        key = 0;
        // The plus key stands for the same command as a scanned "NEXTPL" label, so both go through
        // one branch of PartidaExit.
        Partida.SetText("NEXTPL");
        PartidaExit();
    }
}

// The common end of a rejected scan: the message comes first, then the field is emptied and
// focused, ready for the next scan. With beep the text appears in an error box, without it as a
// plain message.
void TFillPack_Frm::Refuse(const std::string& message, bool beep) {
    if (beep)
        ThreeBeeps();
    if (!message.empty()) {
        if (beep)
            PackErrorBox(message);
        else
            ui::ShowPlainMessage(message);
    }
    Partida.SetText("");
    SetActiveControl(&Partida);
}

// Turns a scan into a finished row: read the barcode, find the reel, check it against the packed
// rows and the order, set batch and quantity, check the stock, close with mrOk. A failed check
// leaves the dialog open.
void TFillPack_Frm::PartidaExit() {
    // Focus moved by the checks below does not run the check again, nor does closing.
    if (partidaBusy_ || ModalResult() != 0)
        return;
    const ui::ReentryGuard reset(partidaBusy_);
    // Cleared before the checks, so that a true value after the PackKolExit call below can only
    // come from that call. The stock figures are zeroed too, to keep nothing from an earlier scan.
    StopKolFL = false;
    Kol = Sum = Edc = 0;
    std::string text = Partida.Text();
    if (UpCaseFL)
        text = core::UpperCase(text);
    if (text == "NEXTPL") {
        // Moves on to the next pallet: "4" becomes 5, and a text that is not a number counts as 0
        // and becomes 1. This branch also works when scans are not being checked.
        const auto n = core::TryStrToInt(core::Trim(PackNum.Text()));
        PackNum.SetText(std::to_string(n.value_or(0) + 1));
        Partida.SetText("");
        SetActiveControl(&Partida);
        return;
    }
    // In ordinary packing the batch is typed as it is; only a scanned reel is recognised.
    if (!CheckNalKol)
        return;
    if (core::Trim(text).empty()) {
        SetActiveControl(&Partida);
        ui::ShowPlainMessage(kPackFillField);
        return;
    }
    const ReelScan scan = ReadReelScan(text, core::Trim(ZAltNum), core::Trim(BATVendor));
    if (scan.What == ReelScan::Kind::Caret) {
        Refuse("Избраният артикул НЕ МОЖЕ да бъде пакетиран!\r\nПодлежи на допълнителна "
               "обработка!",
               true);
        return;
    }
    std::string reelCode = scan.ReelCode, cena;
    bool found = false, blocked = false;
    // Such a barcode carries the customer's code and the batch but not the reel's own code, which
    // has to be looked up. A line without a customer code skips the comparison.
    if (scan.What == ReelScan::Kind::Lookup) {
        if (!core::Trim(ZAltNum).empty() && scan.Customer != core::Trim(ZAltNum)) {
            Refuse("Избраният артикул НЕ ОТГОВАРЯ на клиентския код от заявката!\r\nПо заявка:" +
                       core::Trim(ZAltNum) + "\r\n" + "Сканирано:" + scan.Customer,
                   true);
            return;
        }
        std::string res;
        // The pattern takes codes that end in a dot and the batch, so batch 17 fits A.17; the
        // customer's code narrows the match further.
        const bool asked = common::ServerSqlFields(
            "SELECT ID, FLSTOP, BAZETZA1, VIDTO, CENA FROM DBKart.Mat WHERE Id LIKE :batch AND "
            "AltNum = :alt",
            {{"batch", "%." + scan.Batch}, {"alt", scan.Customer}}, "Id,FLStop,BazETZa1,VidTO,Cena",
            res);
        // The values come back in one string separated by zero characters, in the order of the
        // field list: code, blocked flag, splices, samples, Cena. The size checks below allow for
        // missing trailing values.
        const std::vector<std::string> v = core::Split(res, '\0');
        if (!asked || res.empty() || v.empty() || core::Trim(v[0]).empty()) {
            Refuse("Маркираният артикул не може да бъде разпознат!", false);
            return;
        }
        // Marks that the lookup already delivered the catalogue values, so the reel is not queried
        // a second time below.
        found = true;
        reelCode = core::Trim(v[0]);
        blocked = v.size() > 1 && ReelFlagOn(v[1]);
        BBSplices = v.size() > 2 ? v[2] : std::string();
        BBSamples = v.size() > 3 ? v[3] : std::string();
        cena = v.size() > 4 ? v[4] : std::string();
        Partida.SetText(reelCode);
    }
    const std::string product = common::StripAfterLastDot(reelCode);
    const std::string batch = common::TextAfterLastSeparator(reelCode, ".");
    // Asked before the product check, so a reel already packed gets its own message. Without a
    // callback the check is left out.
    if (PKClone && PKClone(product, batch)) {
        Refuse("ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! ВНИМАНИЕ! \r\nAртикул: " + Partida.Text() +
                   " вече е маркиран!",
               true);
        return;
    }
    if (product != core::Trim(RLid.Caption())) {
        Refuse("Маркираният артикул не отговаря (липсва) в текущата заявка!\r\n(ID:" + reelCode +
                   ")",
               false);
        return;
    }
    // From here the field holds the batch alone, which is the form PackKolExit needs for the stock
    // account and PackLine stores in the row.
    Partida.SetText(batch);
    if (CountedByPieces(product)) {
        std::string splices, samples, cardCena;
        bool cardBlocked = false;
        if (found)
            PackKol.SetText(core::Trim(cena));
        else if (ReelCard(reelCode, splices, samples, cardCena, cardBlocked)) {
            PackKol.SetText(core::Trim(cardCena));
            blocked = cardBlocked;
        }
    } else {
        // Products outside CountedByPieces are packed as quantity 1 per scan; for the others the
        // quantity is the reel's Cena value.
        PackKol.SetText("1");
        if (!found) {
            std::string cardCena;
            if (!ReelCard(reelCode, BBSplices, BBSamples, cardCena, blocked)) {
                Refuse("Маркираният артикул не може да бъде разпознат!\r\n" + reelCode, false);
                return;
            }
        }
    }
    if (blocked) {
        // A blocked reel is not packed.
        Refuse("Маркираният артикул e БЛОКИРАН!", false);
        return;
    }
    // Called directly because the focus never reached the quantity field. It can still refuse, in
    // which case the dialog stays open.
    PackKolExit();
    if (StopKolFL)
        return;
    // Setting the modal result closes the dialog without a button click, so the click's work is
    // done by hand first. One scan thus packs one row with no key pressed.
    OKBtnClick();
    SetModalResult(ui::mrOk);
}

void TFillPack_Frm::OKBtnClick() {
    // PackLine stores this as the customer's item code when the order line has none of its own.
    AltNum = ALTid.Caption();
}

} // namespace warehouse
