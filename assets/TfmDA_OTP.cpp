// The write-off of a fixed asset.
#include "assets/TfmDA_OTP.h"

#include <cmath>
#include <memory>

#include "assets/posting/AssetWriteOff.h"
#include "assets/posting/AssetWriteOffRowViews.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/PostingSchemes.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/DocumentDateCheck.h"
#include "ledger/LedgerBalances.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

namespace otr = write_off_rows;

// Writes off one fixed asset as a document with a single record. Leaving the inventory number
// loads the asset, resolves its posting sides and reads their ledger balances for the month of the
// accounting date; leaving the write-off code resolves the sides that depend on the code. The two
// results live in asset_ and code_, which are filled only when everything they need was found, and
// Save refuses to go on unless both match the text now in their fields. The code's reserve
// transfer depends on the asset's reserve, so accepting another asset reads the code again.
const AssetDocumentKind kWriteOffKind{.FormName = "TfmDA_OTP",
                                      .Caption = "Отписване",
                                      .Ned = kWriteOffNed,
                                      .Counter = kWriteOffCounter,
                                      .Register = kWriteOffRegister,
                                      .MenuGroup = 710,
                                      .MissingDate = documents::kMissingAccountingDate,
                                      .MissingDocumentDate = "Липсва дата на документа!"};

// An absent field, a null and blank text all come back as an empty string, so callers need one
// test.
std::string OtpText(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
}

// One row of a bound query; nothing when there is none.
std::unique_ptr<data::MemTable> OtpRow(const std::string& sql, const common::SqlValues& params) {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(sql, params, 1, rows) || !rows || rows->IsEmpty())
        return nullptr;
    rows->First();
    return rows;
}

} // namespace

TfmDA_OTP::TfmDA_OTP(ui::Component* owner) : AssetDocumentWindow(owner, kWriteOffKind) {
    gbOsn.SetCaption("Основание за отписване");
    OsnData.SetEditMask("!99/99/9999;0;_");
    OsnNomer.SetMaxLength(20);

    // The basis box is laid out before the form because its height decides how many form rows it
    // takes and where the code and the buttons go.
    ui::RowLayout osn(gbOsn, 18);
    osn.Place(lbOsnVid, "Вид документ", {{&OsnVid, 6}, {&OsnVidName, 34}}, 0);
    osn.Place(lbOsnNomer, "№ документ", OsnNomer, 16, 1);
    osn.Place(lbOsnData, "Дата", OsnData, 11, 2);
    osn.SizeToFit(gbOsn);
    ui::RowLayout rows(*this);
    PlaceHeader(rows);
    rows.Place(lbInvN, "Инв. №", {{&InvN, 16}, {&Ime, 40}}, 1);
    rows.Place(lbPStoin, "Отчетна стойност", PStoin, 16, 2);
    rows.Place(lbNabrAmort, "Набрано изхабяване", NabrAmort, 16, 3);
    rows.Place(lbLikvid, "Остатъчна стойност", Likvid, 16, 4);
    rows.Place(lbRezerv, "Преоценъчен резерв", Rezerv, 16, 5);
    const int osnRows = rows.RowsFor(gbOsn.Height());
    rows.PlaceFree({{&gbOsn, ui::RowLayout::kOwnSize}}, 6, 0, osnRows);
    rows.Place(lbKodOtpis, "Код отписване", {{&KodOtpis, 6}, {&KodOtpisName, 40}}, 6 + osnRows);
    PlaceButtons(rows, 7 + osnRows);
    rows.SizeToFit(*this);

    // Turns a method without parameters into an event handler, dropping the sender.
    const auto on = [this](void (TfmDA_OTP::*f)()) {
        return [this, f](ui::Component&) { (this->*f)(); };
    };
    OnShow = on(&TfmDA_OTP::FormShow);
    BindTodayKey({&OsnData});
    OsnData.OnExit = [this](ui::Component&) { DateExit(OsnData); };
    InvN.OnExit = on(&TfmDA_OTP::InvNExit);
    OsnVid.OnExit = on(&TfmDA_OTP::OsnVidExit);
    KodOtpis.OnExit = on(&TfmDA_OTP::KodOtpisExit);
    PickList(
        InvN,
        [this] {
            std::string key;
            common::ShowHelpList(InvN.Text(), "DBKart", "DA_Main", "INV_N", "Ime,Fabr_N", "", "",
                                 "", 4, 901, 773, "773 - Картотека ДА", "", 445, key);
            return key;
        },
        &OsnVid);
    PickList(
        OsnVid,
        [this] {
            std::string key;
            common::ShowHelpList(OsnVid.Text(), "DBKart", "MD", "MD_Id", "MD_text", "", "", "", 0,
                                 0, 0, "", "", 320, key);
            return key;
        },
        &OsnNomer);
    PickList(
        KodOtpis,
        [this] {
            std::string key;
            common::ShowHelpList(KodOtpis.Text(), "DBKart", "DA_KodOtpis", "ID", "Ime", "", "", "",
                                 6, 67, 682, "ДА - Код отписване", "", 320, key);
            return key;
        },
        &Zapis);
    ButtonsInTabOrder(false);
}

void TfmDA_OTP::FormShow() {
    for (ui::Label* l : {&Ime, &PStoin, &NabrAmort, &Likvid, &Rezerv, &OsnVidName, &KodOtpisName})
        l->SetCaption("");
    SetActiveControl(&DataSch);
}

void TfmDA_OTP::DateExit(ui::MaskEdit& field) {
    DateLeft(field, Kind().MissingDocumentDate, false);
}

// Accepts an asset in stages: the card exists, the asset is in service, there is an accounting
// date, its sides resolve. A failure at any stage returns with asset_ empty, and Save then
// refuses.
void TfmDA_OTP::InvNExit() {
    const std::string inv = core::Trim(InvN.Text());
    // Leaving the field with the accepted number unchanged costs no queries and keeps the figures
    // on screen.
    if (inv.empty() || (asset_ && asset_->Card.InvN == inv))
        return;
    // The former asset and its figures go before the checks, so a refused number cannot leave them
    // behind for Save or on screen.
    asset_.reset();
    for (ui::Label* l : {&Ime, &PStoin, &NabrAmort, &Likvid, &Rezerv})
        l->SetCaption("");
    const auto card = ReadEntryCard(inv);
    if (!card) {
        Warn("Инвентарен номер " + inv + " не може да бъде намерен!");
        SetActiveControl(&InvN);
        return;
    }
    const auto more = OtpRow("SELECT Godina_PV, Data_OTP, RezVari, Broi FROM DBKart.DA_Main WHERE "
                             "INV_N = :inv",
                             {{"inv", data::Value(inv)}});
    if (!more)
        return;
    // No year, or year 0, means the asset is not in service. The card's entry date and the
    // write-off date then choose the message: without an entry date it was not entered, with both
    // dates it is already written off.
    if (OtpText(*more, "Godina_PV").empty() || OtpText(*more, "Godina_PV") == "0") {
        if (card->DataPV.empty())
            Warn("Инвентарен номер " + inv + " не е въведен!");
        else if (!OtpText(*more, "Data_OTP").empty())
            Warn("Инвентарен номер " + inv + " вече е отписан!");
        else
            Warn("Инвентарен номер " + inv + " не е въведен!");
        SetActiveControl(&InvN);
        return;
    }
    const auto date = AccountingDate();
    if (!date)
        return;
    // Filled locally and copied to asset_ once nothing can fail any more, so asset_ is not left
    // half resolved.
    Asset a;
    a.Card = *card;
    if (!ResolveAssetSides(*card, card->Zveno, card->Mol, OtpText(*more, "RezVari"), a))
        return;
    const auto ymd = core::DecodeDate(*date);
    const int y = ymd.year, m = ymd.month;
    // Each balance on the levels its side posts to: an account of the chart without analytic
    // levels keeps the asset's amounts on the account itself (an empty level sums over all).
    const auto saldo = [y, m](const EntrySide& side) {
        const auto& l = side.Levels;
        return ledger::GetSaldS(y, m, side.Account, l[0], l[1], l[2], l[3], l[4]);
    };
    // The reserve account is optional; without one the reserve stays 0 and ReadCode looks for no
    // transfer side.
    if (!a.Rez.Account.empty())
        a.Reserve = saldo(a.Rez);
    a.PStoin = saldo(a.Bal);
    // The sign of the ledger balance is dropped so the depreciation can be subtracted from the
    // book value: 1000 and a balance of -400 leave 600, where the signed figure would give 1400.
    a.NabrAmort = std::fabs(saldo(a.Am));
    a.Broi = OtpText(*more, "Broi");
    asset_ = a;
    Ime.SetCaption(card->Ime);
    PStoin.SetCaption(AssetAmount(a.PStoin));
    NabrAmort.SetCaption(AssetAmount(a.NabrAmort));
    Rezerv.SetCaption(AssetAmount(std::fabs(a.Reserve)));
    // Computed from the two captions and not from the stored balances, so the remainder agrees
    // with the figures on screen after formatting.
    Likvid.SetCaption(
        AssetAmount(core::ParseAmount(PStoin.Caption()) - core::ParseAmount(NabrAmort.Caption())));
    // Another asset may change the reserve transfer of the code.
    if (code_ && !ReadCode(code_->Id))
        code_.reset();
}

// Leaving the document kind blank is allowed here; Save asks for it later. The name is cleared
// first so that it cannot belong to an earlier kind.
void TfmDA_OTP::OsnVidExit() {
    const std::string kind = core::Trim(OsnVid.Text());
    OsnVidName.SetCaption("");
    if (kind.empty())
        return;
    // Text that is no whole number skips the query and is reported like an unknown kind.
    const auto id = core::TryStrToInt64(kind);
    const auto row =
        id ? OtpRow("SELECT MD_Text FROM DBKart.MD WHERE MD_id = :id", {{"id", data::Value(*id)}})
           : nullptr;
    if (!row) {
        Warn("Няма такъв вид документ!");
        SetActiveControl(&OsnVid);
        return;
    }
    OsnVidName.SetCaption(OtpText(*row, "MD_Text"));
}

// Collects the code's name, sides and intermediate account in a local value and stores it in code_
// at the very end. On failure code_ keeps what it held, so callers have to clear it themselves.
bool TfmDA_OTP::ReadCode(const std::string& id) {
    const auto n = core::TryStrToInt64(id);
    const auto row = n ? OtpRow("SELECT Ime, Smetka, Variant, MSmetka FROM DBKart.DA_KodOtpis "
                                "WHERE ID = :id",
                                {{"id", data::Value(*n)}})
                       : nullptr;
    if (!row) {
        Warn("Липсва в картотеката!");
        KodOtpisName.SetCaption("");
        SetActiveControl(&KodOtpis);
        return false;
    }
    KodOtpisName.SetCaption(OtpText(*row, "Ime"));
    Code c;
    c.Id = id;
    const std::string variant = OtpText(*row, "Variant");
    // The variant DAA marks the direct write-off: its account is used as it stands, with empty
    // levels, and Save picks another record kind for it.
    c.Daa = variant == "DAA";
    // Only the first six characters serve as the account, so "6990001" becomes "699000".
    c.Otp.Account = core::Copy(OtpText(*row, "Smetka"), 1, 6);
    if (!c.Daa) {
        const auto side = ResolveEntrySide(c.Otp.Account, {"", "", "", "", ""}, variant);
        if (!side)
            return false;
        c.Otp = *side;
    }
    // The transfer side is needed when the chosen asset has a reserve. With no asset chosen yet it
    // stays empty, which is why InvNExit reads the code again once an asset is accepted.
    if (asset_ && asset_->Reserve != 0) {
        const auto preh = ResolveEntrySide(common::GetNastr(4, 901, 779, 104), {id, "", "", "", ""},
                                           common::GetNastr(4, 901, 779, 106));
        if (!preh)
            return false;
        c.Preh = *preh;
    }
    const std::string between = OtpText(*row, "MSmetka");
    if (!between.empty()) {
        // The posting context is shared, and the scheme is resolved right after the inventory
        // number is put in it. Before an asset is accepted the typed number stands in.
        auto& p = common::CurrentPostingContext();
        p.An1 = asset_ ? asset_->Card.InvN : core::Trim(InvN.Text());
        std::string res;
        common::ResolvePostingScheme(between, res);
        // A scheme that is named but gives no result fails the whole code; a code with no scheme
        // at all passes with MSmetka empty.
        if (res.empty())
            return false;
        c.MSmetka = res;
    }
    code_ = c;
    return true;
}

// A blank code forgets the earlier one, and an unchanged code is not read again.
void TfmDA_OTP::KodOtpisExit() {
    const std::string id = core::Trim(KodOtpis.Text());
    if (id.empty()) {
        KodOtpisName.SetCaption("");
        code_.reset();
        return;
    }
    if (code_ && code_->Id == id)
        return;
    // Cleared beforehand because ReadCode leaves the old value in place when it fails; Save would
    // otherwise find a code the user has replaced.
    code_.reset();
    ReadCode(id);
}

void TfmDA_OTP::Save() {
    // The text is compared with the accepted number again, since holding an asset does not prove
    // that the field still names it.
    if (!asset_ || core::Trim(InvN.Text()) != asset_->Card.InvN) {
        Refuse("Липсва Инвентарен номер", InvN);
        return;
    }
    if (Missing(OsnVid, "Вид документ") || Missing(OsnNomer, "№ документ"))
        return;
    // A masked field is not empty text even when no date was typed, so blankness is tested by the
    // date helper.
    if (documents::DateTextBlank(OsnData.Text())) {
        Refuse(Kind().MissingDocumentDate, OsnData);
        return;
    }
    if (Missing(KodOtpis, "Код отписване"))
        return;
    // The code is filled in but was not resolved for this text, so the focus goes back to the
    // field.
    if (!code_ || code_->Id != core::Trim(KodOtpis.Text())) {
        SetActiveControl(&KodOtpis);
        return;
    }
    // The number is taken after the checks above, so a refusal there uses none; without a date
    // TakeNumber is not called at all.
    const auto date = AccountingDate();
    if (!date || !TakeNumber())
        return;
    const Asset& a = *asset_;
    const Code& c = *code_;
    otr::WriteOffWriter row(c.Daa ? otr::kDirectWriteOff : otr::kWriteOff);
    row.SetDataSch(core::Trim(DataSch.Text())).SetNDoc(core::Trim(NDoc.Text()));
    row.SetDataDoc(core::Trim(DataDoc.Text())).SetInvN(a.Card.InvN).SetIme(a.Card.Ime);
    row.SetZveno(a.Card.Zveno).SetMol(a.Card.Mol);
    // Cost, depreciation and remainder are taken from the captions, so the document holds the
    // amounts the user saw.
    row.SetPStoin(core::ParseAmount(PStoin.Caption()));
    row.SetNabrAmort(core::ParseAmount(NabrAmort.Caption()));
    row.SetLikvidText(Likvid.Caption()).SetOsnVid(core::Trim(OsnVid.Text()));
    row.SetOsnNomer(core::Trim(OsnNomer.Text())).SetOsnData(core::Trim(OsnData.Text()));
    row.SetKodOtpis(c.Id).SetKodOtpisName(KodOtpisName.Caption());
    row.SetOtpSmetka(c.Otp.Account).SetOtpAn1(c.Otp.Levels[0]).SetOtpAn2(c.Otp.Levels[1]);
    row.SetOtpAn3(c.Otp.Levels[2]).SetOtpAn4(c.Otp.Levels[3]).SetOtpAn5(c.Otp.Levels[4]);
    row.SetBalSmetka(a.Bal.Account).SetBalAn1(a.Bal.Levels[0]).SetBalAn2(a.Bal.Levels[1]);
    row.SetBalAn3(a.Bal.Levels[2]).SetBalAn4(a.Bal.Levels[3]).SetBalAn5(a.Bal.Levels[4]);
    row.SetAmSmetka(a.Am.Account).SetAmAn1(a.Am.Levels[0]).SetAmAn2(a.Am.Levels[1]);
    row.SetAmAn3(a.Am.Levels[2]).SetAmAn4(a.Am.Levels[3]).SetAmAn5(a.Am.Levels[4]);
    row.SetRezSmetka(a.Rez.Account).SetRezAn1(a.Rez.Levels[0]).SetRezAn2(a.Rez.Levels[1]);
    row.SetRezAn3(a.Rez.Levels[2]).SetRezAn4(a.Rez.Levels[3]).SetRezAn5(a.Rez.Levels[4]);
    // Stored without its sign, as it is shown, while asset_ keeps the signed balance.
    row.SetPRezerv(std::fabs(a.Reserve));
    // Without a reserve, code_ has no transfer side and these fields are left unset in the record.
    if (c.Preh) {
        row.SetPrehSmetka(c.Preh->Account).SetPrehAn1(c.Preh->Levels[0]);
        row.SetPrehAn2(c.Preh->Levels[1]).SetPrehAn3(c.Preh->Levels[2]);
        row.SetPrehAn4(c.Preh->Levels[3]).SetPrehAn5(c.Preh->Levels[4]);
    }
    // An asset with no count on its card is written off as one piece.
    row.SetMSmetka(c.MSmetka).SetBroiText(a.Broi.empty() ? "1" : a.Broi);
    SaveRecords({{1, row.TipRec(), row.Sud()}}, *date);
}

} // namespace assets
