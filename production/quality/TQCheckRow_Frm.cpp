// The quality check's line dialog: its controls by rows, the article read with bound statements,
// its stock on the warehouse's account, its state (the card's stop flag or a blocked batch) and
// the pick lists of the catalogue and of the warehouse's stock.
#include "production/quality/TQCheckRow_Frm.h"

#include <memory>
#include <vector>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/posting/QualityCheckPosting.h"

namespace production {

namespace {

// Splits a result at its zero characters and pads it to the expected count, so callers can index
// without checking: two values "A" and "B" with a count of 4 give "A", "B" and two empty texts.
std::vector<std::string> QcFields(const std::string& res, std::size_t count) {
    std::vector<std::string> out = core::Split(res, '\0');
    out.resize(count);
    for (auto& f : out)
        f = core::Trim(f);
    return out;
}

// A flag may arrive as a digit or as a word in any case: "1" and " true " are set, while "0" and
// an empty text are not.
bool QcFlag(const std::string& text) {
    const std::string t = core::UpperCase(core::Trim(text));
    return t == "1" || t == "TRUE";
}

void QcWarn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

// The card field of the stock account of a line kind.
const char* AccountField(int kind) {
    // The result is joined into SQL as a column name, so it must remain one of these fixed names
    // and never come from input.
    switch (kind) {
    case 205:
        return "Smetka304";
    case 210:
    case 220:
        return "Smetka303";
    default:
        return "Smetka";
    }
}

} // namespace

// The kind of stock the lookup is asked for. 210 and 220 share a card field in AccountField but
// differ here, because MatIdExit takes the stock of 220 from account 611. An unlisted kind counts
// as "M".
std::string QualityStockKind(int kind) {
    switch (kind) {
    case 205:
        return "S";
    case 210:
        return "GP";
    case 220:
        return "NZP";
    default:
        return "M";
    }
}

TQCheckRow_Frm::TQCheckRow_Frm(ui::Component* owner) : ui::Form(owner, "QCheckRow_Frm") {
    SetCaption("Контрол на качеството");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    for (ui::Edit* e : {&DostId, &DostPart, &KolEd, &DefState}) {
        e->SetReadOnly(true);
        e->SetTabStop(false);
        e->SetColor(ui::clBtnFace);
    }
    // A list without typing keeps the index at -1 until a state is picked, which is what
    // OKBtnClick tests.
    NewState.SetStyle(ui::ComboStyle::DropDownList);
    NewState.Items().SetText(std::string(kStateBlocked) + "\n" + kStateFree + "\n" +
                             kStateScrapped);
    OKBtn.SetCaption("OK");
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetCancel(true);
    // Cancel closes the dialog by its own result; OK has none, so that OKBtnClick can set it after
    // its checks.
    CancelBtn.SetModalResult(ui::mrCancel);
    ui::RowLayout rows(*this);
    rows.Place(MatIdL, "Означение", {{&MatId, 18}, {&MatName, 36}}, 0);
    rows.Place(DostIdL, "Доставчик", {{&DostId, 10}, {&DostName, 36}}, 1);
    rows.Place(DostPartL, "Партида на доставчика", {{&DostPart, 18}}, 2);
    rows.Place(KolEdL, "Количество", {{&KolEd, 12}, {&MrName, 10}}, 3);
    rows.Place(DefStateL, "Тек. статус", {{&DefState, 12}}, 4);
    rows.Place(NewStateL, "Нов статус", {{&NewState, 14}}, 5);
    rows.Place(NoteL, "Забележка", {{&Note, 40}}, 6);
    rows.PlaceButtons({&OKBtn, &CancelBtn}, 7);
    rows.SizeToFit(*this);

    OnShow = [this](ui::Component&) { SetActiveControl(&MatId); };
    MatId.OnExit = [this](ui::Component&) { MatIdExit(); };
    MatId.OnDblClick = [this](ui::Component&) { MatIdDblClick(); };
    MatId.OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F10) {
            // Zero marks the key as handled, so F10 does not go on to its usual use, the menu.
            key = 0;
            MatIdDblClick();
        } else if (key == ui::VK_F9 || key == ui::VK_F8) {
            // Has to be read before the key is replaced by Tab on the next line. F8 lists blocked
            // stock only, F9 asks without that limit.
            const bool blocked = key == ui::VK_F8;
            key = ui::VK_TAB;
            StockLookup(blocked);
        }
    };
    // A changed code makes the quantity, the account and the state shown out of date, so
    // OKBtnClick has to run the check again.
    MatId.OnChange = [this](ui::Component&) { checked_ = false; };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
}

// Reads the card, then the state, then the stock, and sets checked_ only at the very end; each
// early return therefore leaves the line unconfirmed, with the focus back on the article.
bool TQCheckRow_Frm::MatIdExit() {
    checked_ = false;
    const std::string code = core::Trim(MatId.Text());
    MatName.SetCaption("");
    if (code.empty()) {
        QcWarn("Не е въведен материал");
        SetActiveControl(&MatId);
        return false;
    }
    std::string res;
    const std::string field = AccountField(MKnd);
    if (!common::ServerSqlFields(
            "SELECT Text_Text, FirstMr, " + field + ", FlStop FROM DBKart.Mat WHERE Id = :id",
            {{"id", data::Value(code)}}, "Text_Text,FirstMr," + field + ",FlStop", res) ||
        res.empty()) {
        QcWarn("Няма такъв материал в картотеката!");
        SetActiveControl(&MatId);
        return false;
    }
    // In the order of the query: name, unit, stock account, stop flag.
    const auto card = QcFields(res, 4);
    // An article without an account of the chosen kind is not one of its articles (the pick
    // list leaves it out too).
    if (MKnd != 220 && core::Trim(card[2]).empty()) {
        QcWarn("Няма такъв материал в картотеката!");
        SetActiveControl(&MatId);
        return false;
    }
    std::string blocked;
    common::ServerSqlFields("SELECT 1 FROM DBProd.QualityState WHERE Sklad = :s AND MatID = :m",
                            {{"s", data::Value(core::Trim(Sklad))}, {"m", data::Value(code)}}, "1",
                            blocked);
    // Either sign is enough: a card without the stop flag is still shown as blocked when the
    // warehouse has a row for it in QualityState.
    DefState.SetText(QcFlag(card[3]) || !core::Trim(blocked).empty() ? kStateBlocked : kStateFree);
    MatName.SetCaption(card[0]);
    // Kind 220 is kept on 611 whatever the card says, which is why the test for an empty account
    // above leaves it out.
    Smetka = MKnd == 220 ? "611" : card[2];
    // Zeroed first so that no figure of the previous article remains. The path is account,
    // warehouse and article, as in 303/W2/S-1, and the balance is taken at the document's date.
    Kol = Stoj = EdCen = 0;
    ledger::GetAccountQtyValuePrice(Smetka + "/" + core::Trim(Sklad) + "/" + code, Kol, Stoj,
                                    SchData, EdCen, false, false);
    // Written as a negation so that a negative quantity is refused along with zero.
    if (!(Kol > 0)) {
        ui::ShowPlainMessage("Този артикул не е наличен!");
        SetActiveControl(&MatId);
        return false;
    }
    std::string unit;
    common::ServerSqlFields("SELECT TextS_Text FROM DBKart.Mrka WHERE Id = :u",
                            {{"u", data::Value(card[1])}}, "TextS_Text", unit);
    // A unit that is not found gives an empty caption, not a refusal.
    MrName.SetCaption(QcFields(unit, 1)[0]);
    KolEd.SetText(core::FormatFloat(common::CurrentSession().QuantityMask, Kol));
    checked_ = true;
    return true;
}

void TQCheckRow_Frm::MatIdDblClick() {
    const std::string part = core::Trim(MatId.Text());
    if (part.empty()) {
        ui::ShowPlainMessage("Моля, използвайте филтър (част от кода) ! ");
        return;
    }
    // The kind's account field and flag are the program's own names; the typed part is bound.
    std::string sql = std::string("SELECT Id, Text_Text FROM DBKart.Mat WHERE ") +
                      AccountField(MKnd) + " IS NOT NULL AND Id LIKE :p || '%'";
    // With the setting on, the list is narrowed by the card's flag as well: 205 to FlStok, 200 to
    // FlMat, and every other kind, 210 and 220 among them, to FlGp.
    if (common::ReadBoolSetting(4, 702, 755, 605))
        sql += MKnd == 205 ? " AND FlStok = 1" : MKnd == 200 ? " AND FlMat = 1" : " AND FlGp = 1";
    std::unique_ptr<data::MemTable> list;
    if (!common::ServerSqlTable(sql + " ORDER BY Id", {{"p", data::Value(part)}}, 1, list) || !list)
        return;
    std::string extra, chosen;
    // The list window works on the table passed by plain pointer, so `list` has to stay alive
    // until the call returns.
    common::ShowHelpListEx(part, "LocalCDS", "MAT", "Id", "Text_Text", "", "", extra, 4, 702, 755,
                           "Картотека - Материали и стоки", 600, 350, -1, -1, true,
                           "Означение#150@Наименование#400", "", "", "", false, "", "", list.get(),
                           chosen);
    if (core::Trim(chosen).empty())
        return;
    // The text goes in before the check, since a change of the text clears checked_; in the other
    // order the line would end up unchecked.
    MatId.SetText(core::Trim(chosen));
    MatIdExit();
}

void TQCheckRow_Frm::StockLookup(bool blocked) {
    catalogs::StockAvailabilityRequest request;
    request.Kind = QualityStockKind(MKnd);
    const core::DateParts parts = core::DecodeDate(SchData);
    request.Year = parts.year;
    request.Month = parts.month;
    request.Warehouse = core::Trim(Sklad);
    // An empty field sends no mask, so the lookup is then limited by kind, month and warehouse
    // alone.
    if (const std::string mask = core::Trim(MatId.Text()); !mask.empty())
        request.MatMasks = {mask};
    request.BlockedOnly = blocked;
    std::string name;
    const std::string code = catalogs::ShowStockLookup(request, MatId.Text(), name);
    if (code.empty()) {
        ui::ShowPlainMessage("Няма  данни за справката!\n(отговарящи на посочените критерии)");
        return;
    }
    // Only the code and the name are filled in here. The quantity, the account and the state come
    // from MatIdExit, when the field is left or OK is pressed.
    MatId.SetText(code);
    MatName.SetCaption(name);
}

bool TQCheckRow_Frm::OKBtnClick() {
    // A line already checked is not read from the server again; a code changed since then is
    // checked now, and a refusal keeps the dialog open.
    if (!checked_ && !MatIdExit())
        return false;
    if (NewState.ItemIndex() < 0) {
        QcWarn("Посочете състояние!");
        SetActiveControl(&NewState);
        return false;
    }
    SetModalResult(ui::mrOk);
    return true;
}

} // namespace production
