// The fabric substitution of the planning form (mode 100) and the cancelling of a reserved line:
// substitutes picked from the stock of the materials warehouse, the substitute recipe made by
// the server, and a line taken back out of the document list with its fabrics.
#include <algorithm>
#include <exception>

#include "catalogs/StockLookup.h"
#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/NumberHelpers.h"
#include "common/ServerAccess.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "custom/posting/SubstituteRecipe.h"
#include "ledger/BalancesAtDate.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace custom {

namespace {

// Runs the fabric swap over MT_Damas and gives a reserved line's quantity back to the source list.
// EnterSubstitution sets DMSEdit, without which double clicks in the fabric grid do nothing; a
// click then either retypes a quantity or picks another fabric, and both recompute difkol.
// LeaveSubstitution ends the mode and, when no row has a negative difkol, sends the table to the
// server for a new recipe number. CancelReservClick is independent of that mode and works on
// TempTb, MemTB and the totals in TBMatKols. Field reads a missing column as empty text, so the
// checks on OldMat and OrgRec need no separate test.
std::string Field(data::DataSet& ds, const char* f) {
    data::Field* field = ds.FindField(f);
    return field == nullptr ? "" : core::Trim(field->AsString());
}

// A missing column and a null both count as 0, so a row without a difkol value is not taken as a
// shortage.
double Number(data::DataSet& ds, const char* f) {
    data::Field* field = ds.FindField(f);
    return field == nullptr || field->IsNull() ? 0.0 : field->AsFloat();
}

void SetButtonFont(ui::Button& b, ui::Color colour, bool bold) {
    ui::Font f = b.GetFont();
    f.FontColor = colour;
    f.Bold = bold;
    b.SetFont(f);
}

// Cuts at the last dot only: "12.34.5" gives "12.34", and a code without a dot comes back whole.
std::string ProductCode(const std::string& matId) {
    const std::size_t dot = matId.rfind('.');
    return dot == std::string::npos ? matId : matId.substr(0, dot);
}

} // namespace

// ZGrid and CNFKol stay disabled until LeaveSubstitution enables them again, so the two methods
// have to be called as a pair.
void TVuskelSpr_Frm::EnterSubstitution() {
    ZGrid.SetEnabled(false);
    MT_Damas.First();
    DMSEdit = true;
    MarkForProd_Btn.SetCaption("Запис на промените");
    SetButtonFont(MarkForProd_Btn, ui::clRed, true);
    CNFKol.SetEnabled(false);
}

// True only when the server returned a new recipe number. The editing state is undone first, so
// the mode is left on the false returns too.
bool TVuskelSpr_Frm::LeaveSubstitution() {
    DMSEdit = false;
    MarkForProd_Btn.SetCaption("Потвърждаване за налични дамаски");
    SetButtonFont(MarkForProd_Btn, ui::clBlack, false);
    CNFKol.SetEnabled(true);
    ZGrid.SetEnabled(true);
    bool shortage = false;
    for (MT_Damas.First(); !MT_Damas.Eof(); MT_Damas.Next()) {
        // A row that was not substituted names its own fabric as the old one, so each row sent has
        // an old and a new code. A substituted row already has OldMat from TakeSubstitute and
        // keeps it.
        if (Field(MT_Damas, "OldMat").empty()) {
            MT_Damas.Edit();
            MT_Damas.FieldByName("OldMat").SetAsString(Field(MT_Damas, "NEEDID"));
            MT_Damas.Post();
        }
        // The loop runs on after a shortage is found, so that the remaining rows still get their
        // OldMat.
        if (Number(MT_Damas, "difkol") < 0)
            shortage = true;
    }
    if (shortage) {
        // The button's Tag carries the outcome: -1 for a shortage, 0 once the new recipe is in
        // place.
        MarkForProd_Btn.SetTag(-1);
        return false;
    }
    // The product is taken from MemTB's current row, which must still be the line whose fabrics
    // are in MT_Damas.
    const std::string product = ProductCode(Field(*MemTB, "MatID"));
    const std::string recipe = RecNum.Caption();
    const auto day = core::TryStrToDate(core::Trim(NalDate.Text())).value_or(core::Date());
    const data::Bytes changes = data::SaveDataSetToBytes(MT_Damas);
    std::string number, msg;
    bool ok = false;
    try {
        ok = common::ConnectedServer().CreateSubstituteRecipe(
            product, recipe, day, changes, static_cast<std::int64_t>(changes.size()), number, msg);
    } catch (const std::exception& e) {
        msg = e.what();
    }
    // Success without a number is refused as well, because the number becomes the caption of
    // RecNum below.
    if (!ok || number.empty()) {
        ui::ShowPlainMessage(msg.empty() ? kSubstitutionRefused : msg);
        return false; // the line keeps its recipe
    }
    // The former recipe is kept in OrgRecNum before the caption, its only source here, is
    // replaced.
    OrgRecNum = recipe;
    RecNum.SetCaption(number);
    MarkForProd_Btn.SetTag(0);
    return true;
}

// Works on the current row of MT_Damas. An unknown code or too little stock returns false before
// the row is edited, so a refusal leaves it as it was.
bool TVuskelSpr_Frm::TakeSubstitute(const std::string& chosen) {
    const std::string code = core::Trim(chosen);
    std::string name;
    if (!common::KartNoToName("FBDATA", "MAT", "Text_Text", code, name, true)) {
        ui::ShowPlainMessage(kNoSuchMaterial);
        return false;
    }
    name = core::Trim(name);
    const auto day = core::TryStrToDate(core::Trim(NalDate.Text())).value_or(core::Date());
    double qty = 0, value = 0, price = 0;
    ledger::GetAccountStockAtDate(Field(MT_Damas, "Smetka") + "/" + NalMat_Sklad + "/" + code +
                                      "/*/*/*",
                                  qty, value, day, price);
    const double need = Number(MT_Damas, "obKol");
    // Stock equal to the need is enough: a need of 12 against 12 passes with difkol 0, against 10
    // it is refused.
    if (need > qty) {
        ui::ShowMessageDialog("Наличното кол-во от избраната дамаска:\r\n" + code + " - " + name +
                                  "\r\nНе е достатъчно за да замени:\r\n" +
                                  Field(MT_Damas, "NEEDID") + " - " + Field(MT_Damas, "NEED_Text"),
                              ui::mtConfirmation, ui::kProgramCaption, {ui::mbYes, ui::mbNo});
        return false;
    }
    MT_Damas.Edit();
    // Only the first swap records the old fabric: A replaced by B and then by C still has A in
    // OldMat. This must come before NEEDID is overwritten.
    if (Field(MT_Damas, "OldMat").empty())
        MT_Damas.FieldByName("OldMat").SetAsString(Field(MT_Damas, "NEEDID"));
    MT_Damas.FieldByName("NEEDID").SetAsString(code);
    MT_Damas.FieldByName("NEED_Text").SetAsString(name);
    MT_Damas.FieldByName("Nalkol").SetAsFloat(qty);
    MT_Damas.FieldByName("NalValue").SetAsFloat(value);
    MT_Damas.FieldByName("difkol").SetAsFloat(qty - need);
    MT_Damas.Post();
    return true;
}

// The value is the quantity per recipe; the total is that times RecKoef, rounded up by the
// session's mask. With RecKoef 3, a value of 2.5 needs 7.5, and a stock of 10 leaves difkol 2.5. A
// negative difkol is accepted here and stops LeaveSubstitution later.
bool TVuskelSpr_Frm::ChangeNeedQuantity(double value) {
    if (value <= 0)
        return false;
    const double ob = common::RoundUpByMask(common::CurrentSession().QuantityMask, value * RecKoef);
    MT_Damas.Edit();
    MT_Damas.FieldByName("NEED_KolBrutto").SetAsFloat(value);
    MT_Damas.FieldByName("obKol").SetAsFloat(ob);
    MT_Damas.FieldByName("difkol").SetAsFloat(Number(MT_Damas, "Nalkol") - ob);
    MT_Damas.Post();
    return true;
}

void TVuskelSpr_Frm::DMGridDblClickCell(int col) {
    if (!DMSEdit || !MT_Damas.Active() || MT_Damas.IsEmpty() || col < 0 || col > 2)
        return;
    // Column 2 edits the recipe quantity; columns 0 and 1 go on to the stock lookup.
    if (col == 2) {
        std::string text = core::FloatToStr(Number(MT_Damas, "NEED_KolBrutto"));
        // Text that is not a number turns into 0, which ChangeNeedQuantity declines, so the row
        // stays unchanged.
        if (ui::InputQuery("Коригиране на кол-во по рецепта",
                           "Ново кол-во за дамаска: " + Field(MT_Damas, "NEEDID") + " - " +
                               Field(MT_Damas, "NEED_Text"),
                           text))
            ChangeNeedQuantity(core::TryStrToFloat(core::Trim(text)).value_or(0));
        return;
    }
    const auto day = core::TryStrToDate(core::Trim(NalDate.Text())).value_or(core::Date());
    const core::DateParts p = core::DecodeDate(day);
    catalogs::StockAvailabilityRequest r;
    r.Kind = Field(MT_Damas, "Smetka");
    r.Year = p.year;
    r.Month = p.month;
    r.Warehouse = NalMat_Sklad;
    std::string name;
    const std::string code = catalogs::ShowStockLookup(r, Field(MT_Damas, "NEEDID"), name);
    if (!code.empty())
        TakeSubstitute(code);
}

bool TVuskelSpr_Frm::CancelReservClick() {
    if (DType != 100 || !TempTb.Active() || TempTb.IsEmpty())
        return false;
    const double org = Number(TempTb, "OrgKol");
    std::unique_ptr<data::MemTable> needs;
    if (common::ServerSqlTable("SELECT NeedId, Need_KolBrutto FROM DBProd.RECNEEDS WHERE "
                               "IzdelieID = :p AND ReceptaID = :r",
                               {{"p", data::Value(ProductCode(Field(TempTb, "MatID")))},
                                {"r", data::Value(Field(TempTb, "Perfo"))}},
                               1, needs) &&
        needs)
        for (needs->First(); !needs->Eof(); needs->Next()) {
            const double q = Number(*needs, "Need_KolBrutto") * org;
            if (!TBMatKols.Locate("MatID", {data::Value(Field(*needs, "NeedId"))}))
                continue;
            // A total that the line uses up loses its row, otherwise it shrinks: with 2.5 per
            // product and 4 products, q is 10, so an NKol of 25 becomes 15 and an NKol of 10 is
            // deleted.
            if (q >= Number(TBMatKols, "NKol")) {
                TBMatKols.Delete();
                continue;
            }
            TBMatKols.Edit();
            TBMatKols.FieldByName("NKol").SetAsFloat(Number(TBMatKols, "NKol") - q);
            TBMatKols.Post();
        }
    // These four values together identify the line in both tables.
    const std::vector<data::Value> key = {
        TempTb.FieldByName("Data").AsValue(), TempTb.FieldByName("NDoc").AsValue(),
        TempTb.FieldByName("Cust").AsValue(), TempTb.FieldByName("MatID").AsValue()};
    // SilentFl stays set while both tables are changed and is cleared before MemTBAfterScroll is
    // called once by hand for the row the cursor ends on.
    SilentFl = true;
    if (MemTB && MemTB->Locate("Data;NDoc;Cust;MatID", key)) {
        MemTB->Edit();
        // The source line's OrgKol goes down by the cancelled quantity and stops at 0: 5 less 2
        // gives 3, 2 less 5 gives 0.
        MemTB->FieldByName("OrgKol").SetAsFloat(std::max(0.0, Number(*MemTB, "OrgKol") - org));
        MemTB->Post();
    } else if (MemTB) {
        // The line is no longer in the source list, so it is rebuilt from TempTb. Values are
        // copied by position, which requires both tables to have their columns in the same order.
        MemTB->Append();
        for (int i = 0; i < TempTb.FieldCount() && i < MemTB->FieldCount(); ++i)
            MemTB->Fields(i).SetValue(TempTb.Fields(i).AsValue());
        MemTB->FieldByName("OrgKol").SetAsFloat(0);
        // A line reserved with a substitute recipe returns with the recipe it had before; an empty
        // OrgRec leaves the copied Perfo.
        if (const std::string before = Field(TempTb, "OrgRec"); !before.empty())
            MemTB->FieldByName("Perfo").SetAsString(before);
        MemTB->Post();
    }
    // Deleted last, because the steps above read from TempTb's current row.
    TempTb.Delete();
    SilentFl = false;
    MemTBAfterScroll();
    return true;
}

} // namespace custom
