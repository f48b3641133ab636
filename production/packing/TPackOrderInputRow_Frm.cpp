// The packing order's line dialog: its controls by rows, the customer and order lookups with the
// order's open line, the reels and pallets, the packaging article and its recipe, all read
// through bound statements.
#include "production/packing/TPackOrderInputRow_Frm.h"

#include <functional>
#include <memory>
#include <vector>

#include "common/CataloguePickLists.h"
#include "common/HelpList.h"
#include "common/KartLookup.h"
#include "common/KeyboardHelpers.h"
#include "common/ServerAccess.h"
#include "documents/DocumentServices.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/ShownDates.h"
#include "production/packing/PackingOrderLines.h"

namespace production {

namespace {

// Collects one line of a packing order and checks it field by field. The exit handlers check the
// values and return whether they hold; the pick lists write into a field and run its handler, and
// OK runs all the handlers again. An order can fill the product, quantity and packaging, the
// product can turn the quantity into reels, and the reels with the most per pallet give the
// pallets. loadedOrder_ and convertedProduct_ remember what was already filled or converted, so
// repeated checks leave the user's figures alone.
std::vector<std::string> PackRowFields(const std::string& res, std::size_t count) {
    std::vector<std::string> out = core::Split(res, '\0');
    out.resize(count);
    return out;
}

// Unreadable text counts as 0, so a missing maximum length in the catalogue reaches PackingReels
// as 0 and is refused from there.
double PackNumber(const std::string& text) {
    return core::ParseAmountDef(core::Trim(text), 0);
}

// Text of 12 passes; 0, a negative number and unreadable text do not. The parser's sentinel is
// tested by itself, apart from the sign.
bool PackIsNumberAboveZero(const std::string& text) {
    const double v = core::ParseAmount(core::Trim(text));
    return v != core::kNotANumber && v > 0;
}

} // namespace

TPackOrderInputRow_Frm::TPackOrderInputRow_Frm(ui::Component* owner)
    : ui::Form(owner, "PackOrderInputRow_Frm") {
    SetCaption("Избор на продукт");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    OKBtn.SetCaption("OK");
    CancelBtn.SetCaption("Отказ");
    CancelBtn.SetCancel(true);
    CancelBtn.SetModalResult(ui::mrCancel);
    // Recount works this figure out, so typing is off and Tab skips the field.
    PaletCount.SetReadOnly(true);
    PaletCount.SetTabStop(false);
    PaletCount.SetColor(ui::clBtnFace);
    ui::RowLayout rows(*this);
    rows.Place(CustIdC, "Клиент №", {{&CustId_ed, 10}, {&CustName, 40}}, 0);
    rows.Place(ZNumC, "По заявка", {{&ZNum, 10}, {&ZInfo, 40}}, 1);
    rows.Place(MatIDC, "Продукт №", {{&MatID_ed, 16}, {&MatName, 34}}, 2);
    rows.Place(BBCountC, "Бобини бр.", {{&BBCount_ed, 10}}, 3);
    rows.Place(MaxOnPaletC, "Макс бр/палет", {{&MaxOnPalet, 10}}, 4);
    rows.Place(PaletCountC, "Бр. палети", {{&PaletCount, 10}}, 5);
    rows.Place(PackIDC, "Код пакетаж", {{&PackID_ed, 16}, {&PackName, 34}}, 6);
    rows.Place(RecNumC, "По рецепта", {{&RecNum, 10}, {&RecName, 40}}, 7);
    rows.PlaceButtons({&OKBtn, &CancelBtn}, 8);
    rows.SizeToFit(*this);

    OnShow = [this](ui::Component&) { SetActiveControl(&CustId_ed); };
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // Gives a field its pick list on F10 and on double click. Clearing the key keeps F10 from
    // going on to the menu, its usual meaning on Windows. The handlers hold copies of pick because
    // they outlive this call.
    const auto f10 = [](ui::Edit& e, std::function<void()> pick) {
        e.OnKeyDown = [pick](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                pick();
            }
        };
        e.OnDblClick = [pick](ui::Component&) { pick(); };
    };
    f10(CustId_ed, [this] { CustId_edDblClick(); });
    f10(ZNum, [this] { ZNumDblClick(); });
    f10(PackID_ed, [this] { PackID_edDblClick(); });
    f10(RecNum, [this] { RecNumDblClick(); });
    CustId_ed.OnExit = [this](ui::Component&) { CustId_edExit(); };
    ZNum.OnExit = [this](ui::Component&) { ZNumExit(); };
    MatID_ed.OnExit = [this](ui::Component&) { MatID_edExit(); };
    BBCount_ed.OnExit = [this](ui::Component&) { BBCount_edExit(); };
    MaxOnPalet.OnExit = [this](ui::Component&) { MaxOnPaletExit(); };
    PackID_ed.OnExit = [this](ui::Component&) { PackID_edExit(); };
    RecNum.OnExit = [this](ui::Component&) { RecNumExit(); };
    OKBtn.OnClick = [this](ui::Component&) { OKBtnClick(); };
}

// The constant false lets a handler show the message and fail in a single return statement. The
// focus goes back last, after the message and the optional emptying, so the user can type a new
// value at once.
bool TPackOrderInputRow_Frm::Refuse(ui::Edit& field, const std::string& text, bool clear) {
    ui::ShowPlainMessage(text);
    if (clear)
        field.SetText("");
    if (field.CanFocus())
        field.SetFocus();
    return false;
}

void TPackOrderInputRow_Frm::CustId_edDblClick() {
    std::string chosen;
    common::ShowCustomerHelp(CustId_ed, "", chosen);
    if (core::Trim(chosen).empty())
        return;
    CustId_ed.SetText(core::Trim(chosen));
    CustId_edExit();
}

bool TPackOrderInputRow_Frm::CustId_edExit() {
    const std::string code = core::Trim(CustId_ed.Text());
    std::string name;
    // The old name is removed on a refusal, so it does not stand beside a code it does not belong
    // to.
    if (code.empty() || !common::KartNoToName("FBDATA", "Klienty", "Text_Text", code, name, true)) {
        CustName.SetCaption("");
        return Refuse(CustId_ed, "Липсва в картотеката на контрагентите!");
    }
    CustName.SetCaption(core::Trim(name));
    return true;
}

void TPackOrderInputRow_Frm::ZNumDblClick() {
    std::string number = core::Trim(ZNum.Text());
    // The variable goes in as the typed number and comes back as the chosen one, with the customer
    // code passed along; a false result leaves the field as it was.
    if (!documents::PickProformaOrPackList(number, true, "F_Zaiavki", core::Trim(CustId_ed.Text())))
        return;
    ZNum.SetText(core::Trim(number));
    ZNumExit();
}

bool TPackOrderInputRow_Frm::ZNumExit() {
    const std::string number = core::Trim(ZNum.Text());
    if (number.empty())
        return Refuse(ZNum, "Моля, попълнете полето за да продължите!");
    std::string res;
    if (!common::ServerSqlFields("SELECT Data, DeliveryDate FROM DBSys.F_Zaiavki WHERE NDoc = :n",
                                 {{"n", data::Value(number)}}, "Data,DeliveryDate", res) ||
        res.empty()) {
        // Forgetting the loaded order makes a later return to it fill the fields afresh.
        loadedOrder_.clear();
        ZInfo.SetCaption("");
        return Refuse(ZNum, "Не съществува документ с номер  " + number);
    }
    const auto head = PackRowFields(res, 2);
    ZDate = ShownStoredDate(head[0]);
    DDate = ShownStoredDate(head[1]);
    ZInfo.SetCaption("От дата:" + ZDate + " / Доставка:" + DDate);
    const std::string customer = core::Trim(CustId_ed.Text());
    // For the same customer and order as last time the lines are not read again, so quantities the
    // user changed survive the check on OK. The line break keeps the two parts apart: customer 12
    // with order 3 differs from customer 1 with order 23.
    if (loadedOrder_ == customer + '\n' + number)
        return true;
    const common::SqlValues key = {{"c", data::Value(customer)}, {"n", data::Value(number)}};
    // Both queries below share this text and its bound values: the first adds the test ZKol >
    // DKol, the second takes the lines without it.
    const std::string lines = "SELECT St, ZKol, DKol, PackID FROM DBSys.ZaiaveniKol WHERE Cust = "
                              ":c AND NDoc = :n AND Sm LIKE '30%'";
    std::unique_ptr<data::MemTable> open;
    // A failed read ends without a message from here, and as loadedOrder_ is unchanged, the next
    // check tries again.
    if (!common::ServerSqlTable(lines + " AND ZKol > DKol ORDER BY St", key, 1, open) || !open)
        return false;
    if (open->IsEmpty()) {
        // Any answer but Yes leaves loadedOrder_ as it was, so the question returns at the next
        // check of this order. After a Yes it is stored below and the question is not repeated.
        if (ui::ShowMessageDialog("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\nИзбраната заявка вече "
                                  "е изпълнена!\r\nСигурни ли сте, че желаете да продължите?",
                                  ui::mtWarning, ui::kProgramCaption,
                                  {ui::mbYes, ui::mbNo}) != ui::mrYes) {
            if (ZNum.CanFocus())
                ZNum.SetFocus();
            return false;
        }
        // Only the product of the first line by St is proposed; quantity and packaging stay as
        // they are, since no open remainder exists to fill them from.
        std::unique_ptr<data::MemTable> any;
        if (common::ServerSqlTable(lines + " ORDER BY St", key, 1, any) && any && !any->IsEmpty()) {
            any->First();
            MatID_ed.SetText(core::Trim(any->FieldByName("St").AsString()));
            convertedProduct_.clear();
        }
    } else if (open->RecordCount() == 1) {
        // A single open line fills the fields with its remainder: ZKol 1000 and DKol 400 give 600.
        // With several open lines nothing is filled, and the user enters the product.
        open->First();
        const double left = PackNumber(open->FieldByName("ZKol").AsString()) -
                            PackNumber(open->FieldByName("DKol").AsString());
        MatID_ed.SetText(core::Trim(open->FieldByName("St").AsString()));
        BBCount_ed.SetText(core::FloatToStr(left));
        PackID_ed.SetText(core::Trim(open->FieldByName("PackID").AsString()));
        // The count box now holds the order's quantity again, so the next check of the product has
        // to convert it to reels even if the code is the same.
        convertedProduct_.clear();
    }
    loadedOrder_ = customer + '\n' + number;
    return true;
}

bool TPackOrderInputRow_Frm::MatID_edExit() {
    const std::string code = core::Trim(MatID_ed.Text());
    std::string res;
    if (code.empty() ||
        !common::ServerSqlFields("SELECT Text_Text, MEOpak, Plus1, FirstMr FROM DBKart.Mat WHERE "
                                 "Id = :id",
                                 {{"id", data::Value(code)}}, "Text_Text,MEOpak,Plus1,FirstMr",
                                 res) ||
        res.empty()) {
        MatName.SetCaption("");
        return Refuse(MatID_ed, "Няма такъв материал в картотеката!");
    }
    const auto mat = PackRowFields(res, 4);
    MatName.SetCaption(core::Trim(mat[0]));
    // Guards against converting twice: for a "T" code of unit "1", 2500 at a maximum of 1000
    // becomes 3 reels, and a second pass over that 3 would give 1.
    if (convertedProduct_ == code)
        return true;
    const char first = code.front();
    if (first != 'T' && first != 'V')
        return true;
    // FirstMr is passed as the unit, MEOpak as the pack measure and Plus1 as the maximum reel
    // length. An empty count converts as 0; one typed afterwards stands as reels, because the
    // product is then marked as converted.
    const auto reels = PackingReels(code, core::Trim(mat[3]), PackNumber(mat[1]),
                                    PackNumber(mat[2]), PackNumber(BBCount_ed.Text()));
    if (!reels)
        return Refuse(MatID_ed, "Не е попълнена макс. дължина в картотеката!");
    BBCount_ed.SetText(core::FloatToStr(*reels));
    convertedProduct_ = code;
    Recount();
    return true;
}

// With either figure missing, the shown pallets stay untouched. Otherwise a started pallet counts
// as a whole one: 50 reels at 24 a pallet give 3.
void TPackOrderInputRow_Frm::Recount() {
    const double reels = PackNumber(BBCount_ed.Text());
    const double most = PackNumber(MaxOnPalet.Text());
    if (reels > 0 && most > 0)
        PaletCount.SetText(std::to_string(PackingPallets(reels, most)));
}

bool TPackOrderInputRow_Frm::BBCount_edExit() {
    if (!PackIsNumberAboveZero(BBCount_ed.Text()))
        return Refuse(BBCount_ed, "Невалидна стойност!");
    Recount();
    return true;
}

bool TPackOrderInputRow_Frm::MaxOnPaletExit() {
    if (!PackIsNumberAboveZero(MaxOnPalet.Text()))
        return Refuse(MaxOnPalet, "Невалидна стойност!");
    Recount();
    return true;
}

void TPackOrderInputRow_Frm::PackID_edDblClick() {
    std::string chosen;
    common::ShowMaterialHelp(PackID_ed, "(Gr='PAC')", chosen);
    if (core::Trim(chosen).empty())
        return;
    PackID_ed.SetText(core::Trim(chosen));
    PackID_edExit();
}

bool TPackOrderInputRow_Frm::PackID_edExit() {
    const std::string code = core::Trim(PackID_ed.Text());
    std::string res;
    if (code.empty() ||
        !common::ServerSqlFields("SELECT Text_Text, Gr FROM DBKart.Mat WHERE Id = :id",
                                 {{"id", data::Value(code)}}, "Text_Text,Gr", res) ||
        res.empty()) {
        PackName.SetCaption("");
        return Refuse(PackID_ed, "Няма такъв материал в картотеката!");
    }
    const auto mat = PackRowFields(res, 2);
    // The pick list is limited to this group, but a code can also be typed or come from the order,
    // hence the test here.
    if (core::Trim(mat[1]) != "PAC") {
        PackName.SetCaption("");
        return Refuse(PackID_ed, "Избраният код не е съвместим (не е пакетаж)!");
    }
    PackName.SetCaption(core::Trim(mat[0]));
    return true;
}

void TPackOrderInputRow_Frm::RecNumDblClick() {
    // The recipes of the current packaging are read here and handed to the list as its rows, so
    // this table has to live until the list returns.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT ReceptaID, Rec_Text FROM DBProd.Recepti WHERE IzdelieID = "
                                ":p ORDER BY ReceptaID",
                                {{"p", data::Value(core::Trim(PackID_ed.Text()))}}, 1, rows) ||
        !rows)
        return;
    std::string extra, chosen;
    common::ShowHelpListEx(RecNum.Text(), "LocalCDS", "Recepti", "ReceptaID", "Rec_Text", "", "",
                           extra, 999, 999, 9, "", 600, 350, -1, -1, true,
                           "Означение#70@Наименование#500", "", "", "", false, "", "", rows.get(),
                           chosen);
    if (core::Trim(chosen).empty())
        return;
    RecNum.SetText(core::Trim(chosen));
    RecNumExit();
}

bool TPackOrderInputRow_Frm::RecNumExit() {
    const std::string pack = core::Trim(PackID_ed.Text());
    const std::string recipe = core::Trim(RecNum.Text());
    std::string head;
    // Packaging and recipe number must match together, and a recipe with a blank name is refused
    // too. The refusal makes the per-pallet figure editable again, since an earlier recipe may
    // have locked it.
    if (recipe.empty() ||
        !common::ServerSqlFields("SELECT Rec_Text, Rec_Tochki FROM DBProd.Recepti WHERE "
                                 "IzdelieID = :p AND ReceptaID = :r",
                                 {{"p", data::Value(pack)}, {"r", data::Value(recipe)}},
                                 "Rec_Text,Rec_Tochki", head) ||
        core::Trim(PackRowFields(head, 2)[0]).empty()) {
        RecName.SetCaption("");
        MaxOnPalet.SetReadOnly(false);
        MaxOnPalet.SetColor(ui::clWindow);
        return Refuse(RecNum, "Липсва в картотеката!");
    }
    const auto fields = PackRowFields(head, 2);
    RecName.SetCaption(core::Trim(fields[0]));
    // A "V" product takes the pallet's reels from the recipe itself, another product from the
    // recipe's per-reel line.
    const std::string product = core::Trim(MatID_ed.Text());
    std::string points = fields[1];
    if (product.empty() || product.front() != 'V') {
        std::string line;
        points.clear();
        // The first matching line by NoRed decides. Without one, points stays empty and MaxOnPalet
        // keeps its value.
        if (common::ServerSqlFields(
                "SELECT Need_Tocki FROM DBProd.RecNeeds WHERE IzdelieID = :p AND "
                "ReceptaID = :r AND PartFL = 1 ORDER BY NoRed LIMIT 1",
                {{"p", data::Value(pack)}, {"r", data::Value(recipe)}}, "Need_Tocki", line))
            points = PackRowFields(line, 1)[0];
    }
    // A figure from the recipe replaces the typed one and is locked, and the pallets follow it:
    // with 60 reels, 20 in place of 30 raises them from 2 to 3.
    if (PackIsNumberAboveZero(points)) {
        MaxOnPalet.SetText(core::FloatToStr(PackNumber(points)));
        MaxOnPalet.SetReadOnly(true);
        MaxOnPalet.SetColor(ui::clBtnFace);
        Recount();
    }
    return true;
}

bool TPackOrderInputRow_Frm::OKBtnClick() {
    // The sequence matters: the order may fill the product, the product converts the quantity into
    // reels, and the recipe is looked up under the checked packaging. The first refusal stops the
    // chain, and the dialog stays open because no modal result is set.
    if (!CustId_edExit() || !ZNumExit() || !MatID_edExit() || !BBCount_edExit() ||
        !MaxOnPaletExit() || !PackID_edExit() || !RecNumExit())
        return false;
    Recount();
    SetModalResult(ui::mrOk);
    return true;
}

} // namespace production
