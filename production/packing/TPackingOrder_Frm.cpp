// The packing order window: its controls by rows, the header checks, the lines through the line
// dialog, the packaging materials read from the packing recipes with bound statements, and the
// save with the number drawn from the order's counter.
#include "production/packing/TPackingOrder_Frm.h"

#include <exception>
#include <memory>
#include <optional>
#include <tuple>

#include "common/ClientSession.h"
#include "common/DocumentNumbers.h"
#include "common/KeyboardHelpers.h"
#include "common/PeriodCheck.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/SaveDocumentViaServer.h"
#include "documents/TypedWork.h"
#include "features/FeatureForms.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DocumentRecordSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "production/packing/PackingOrderLines.h"
#include "production/packing/TPackOrderInputRow_Frm.h"
#include "production/posting/PackingOrderPosting.h"
#include "production/posting/PackingOrderRowViews.h"

namespace production {

namespace {

namespace pkr = packing_order_rows;

constexpr int kPackOrderMenuGroup = 300;
constexpr int kPackOrderReopen = 2015;
// The headings in the constructor and the cells array in ShowRows both have this size and pair up
// by index, so a new column has to be added at the same place in both.
constexpr int kPackOrderColumns = 11;
const char* const kPackOrderCounter = "Num_PackOrder";
// NDocExit looks a typed number up under this same name, so the check and the drawing of a new
// number at save refer to one register.
const char* const kPackOrderRegister = "F_PackOrders";

// The decimals of a display mask ("0.000" → 3).
int MaskDecimals(const std::string& mask) {
    // A mask without a point has no decimals and gives 0.
    const auto dot = mask.find('.');
    if (dot == std::string::npos)
        return 0;
    int n = 0;
    // Counting stops at the first character that is neither 0 nor #, so "0.00;-0.00" gives 2 and
    // the second section of the mask adds nothing.
    for (std::size_t i = dot + 1; i < mask.size() && (mask[i] == '0' || mask[i] == '#'); ++i)
        ++n;
    return n;
}

// Reads a flag that arrives as text: "1" and "true" in any letter case count as set, while
// everything else, empty text included, counts as not set.
bool StoredFlag(const std::string& text) {
    const std::string t = core::UpperCase(core::Trim(text));
    return t == "1" || t == "TRUE";
}

// The needs of a packing recipe; nothing when the recipe is missing or cannot be read.
std::optional<std::vector<PackingNeed>> PackingRecipeNeeds(const PackingLine& line) {
    const common::SqlValues key = {{"p", data::Value(line.PackID)}, {"r", data::Value(line.RecID)}};
    // The recipe itself is looked up before its needs, so that a recipe without need rows returns
    // an empty list, while an unknown recipe returns nothing. The rows query alone could not tell
    // the two apart.
    std::string found;
    if (!common::ServerSqlFields("SELECT 1 FROM DBProd.Recepti WHERE IzdelieID = :p AND "
                                 "ReceptaID = :r",
                                 key, "1", found) ||
        found.empty())
        return std::nullopt;
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT NeedID, Need_KolBrutto, PartFL FROM DBProd.RecNeeds WHERE "
                                "IzdelieID = :p AND ReceptaID = :r ORDER BY NoRed",
                                key, 1, rows) ||
        !rows)
        return std::nullopt;
    // The needs keep the NoRed order of the query. A gross quantity that cannot be parsed enters
    // as 0 and does not reject the recipe.
    std::vector<PackingNeed> needs;
    for (rows->First(); !rows->Eof(); rows->Next())
        needs.push_back({core::Trim(rows->FieldByName("NeedID").AsString()),
                         core::ParseAmountDef(rows->FieldByName("Need_KolBrutto").AsString(), 0),
                         StoredFlag(rows->FieldByName("PartFL").AsString())});
    return needs;
}

} // namespace

TPackingOrder_Frm::TPackingOrder_Frm(ui::Component* owner) : ui::Form(owner, "PackingOrder_Frm") {
    SetTag(kPackingOrderNed);
    SetCaption("Поръчка за опаковане");
    SetPosition(ui::FormPosition::MainFormCenter);
    SetKeyPreview(true);
    SchData.SetEditMask("!99/99/0000;1;_");
    NDoc.SetMaxLength(20);
    InputBtn.SetCaption("Въвеждане");
    KorBtn.SetCaption("Корекция");
    EraseBtn.SetCaption("Изтриване");
    BitBtn4.SetCaption("Материали");
    ZapisBtn.SetCaption("Запис");
    // The correction and the deletion of a line do nothing in this window.
    KorBtn.SetEnabled(false);
    EraseBtn.SetEnabled(false);
    OrdGrid.SetColCount(kPackOrderColumns);
    // One heading row and one blank row; ShowRows keeps this same minimum when there are no lines.
    OrdGrid.SetRowCount(2);
    OrdGrid.SetFixedCols(0);
    const char* headings[kPackOrderColumns] = {
        "№ Клиент",   "Име на клиент",  "№ Заявка",    "Доставка", "Означение", "Наименование",
        "бр. бобини", "Макс. бр/палет", "Брой палети", "Пакетаж",  "Рецепта"};
    for (int c = 0; c < kPackOrderColumns; ++c)
        OrdGrid.SetCells(c, 0, headings[c]);

    ui::RowLayout rows(*this);
    rows.Place(SchDataC, "От Дата:", SchData, 11, 0);
    rows.Place(NDocC, "Номер заповед:", NDoc, 12, 0, 1);
    rows.PlaceFree({{&InputBtn}, {&KorBtn}, {&EraseBtn}, {&BitBtn4}}, 1);
    rows.PlaceFree({{&OrdGrid, 110}}, 2, 0, 10);
    rows.PlaceButtons({&ZapisBtn}, 12);
    rows.SizeToFit(*this);

    OnShow = [this](ui::Component&) { SetActiveControl(&SchData); };
    OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
    // The form sees keys first because of SetKeyPreview, so F12 saves from whichever field has the
    // focus. Without lines the key is left untouched and passes on to the control.
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_F12 && !OrdRows.empty()) {
            key = 0;
            ZapisBtnClick();
        }
    };
    // A plus sign fills in today's date; the key is zeroed so that the sign itself does not reach
    // the masked text.
    SchData.OnKeyPress = [this](ui::Component&, char32_t& key) {
        if (key == U'+') {
            key = 0;
            SchData.SetText(core::FormatDateTime("dd.mm.yyyy", core::Date()));
        }
    };
    // The results of the exit checks are dropped here, since each check moves the focus back to
    // its own field when it refuses the value.
    SchData.OnExit = [this](ui::Component&) { SchDataExit(); };
    NDoc.OnExit = [this](ui::Component&) { NDocExit(); };
    InputBtn.OnClick = [this](ui::Component&) { InputBtnClick(); };
    BitBtn4.OnClick = [this](ui::Component&) { BitBtn4Click(); };
    ZapisBtn.OnClick = [this](ui::Component&) { ZapisBtnClick(); };
    OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    // The condition is passed as a function so that it looks at the lines at the moment of asking;
    // at this point in the constructor there are none yet.
    documents::AskBeforeDroppingWork(*this, [this] { return !OrdRows.empty(); });
}

// A date refused by the period check is cleared and the focus returns to the field. The period
// number that the check hands back is not used here.
bool TPackingOrder_Frm::SchDataExit() {
    int vatPeriod = 0;
    if (common::CheckAccountingPeriod(core::Trim(SchData.Text()), vatPeriod,
                                      common::ReadBoolSetting(4, 802, 880, 501)))
        return true;
    SchData.SetText("");
    SetActiveControl(&SchData);
    return false;
}

// An empty number passes, because the save draws one from the counter. A number already taken
// stays in the field for correction, unlike a refused date, which is cleared.
bool TPackingOrder_Frm::NDocExit() {
    const std::string number = core::Trim(NDoc.Text());
    if (number.empty() || !common::DocNumberExists(kPackOrderRegister, number))
        return true;
    ui::ShowPlainMessage("Съществува документ с номер  " + number);
    SetActiveControl(&NDoc);
    return false;
}

void TPackingOrder_Frm::InputBtnClick() {
    for (;;) {
        // Each pass creates a fresh dialog, so nothing typed for the previous line carries over.
        // Leaving it with anything but OK ends the entry and keeps the lines already added.
        auto d = ui::MakeForm<TPackOrderInputRow_Frm>();
        if (d->ShowModal() != ui::mrOk)
            return;
        OrdRow row;
        row.CustID = core::Trim(d->CustId_ed.Text());
        row.CustName = d->CustName.Caption();
        row.ZNum = core::Trim(d->ZNum.Text());
        // The line's ZDate takes the dialog's DDate, the delivery date, and not the dialog's own
        // ZDate; the grid shows it under "Доставка".
        row.ZDate = d->DDate;
        row.MatID = core::Trim(d->MatID_ed.Text());
        row.MatName = d->MatName.Caption();
        row.BBCount = core::ParseAmountDef(core::Trim(d->BBCount_ed.Text()), 0);
        row.PaletMax = core::ParseAmountDef(core::Trim(d->MaxOnPalet.Text()), 0);
        // The pallets are worked out again from the two parsed numbers instead of being read from
        // the dialog's PaletCount field, so the stored count agrees with the reels and the maximum
        // in the same line.
        row.PaletCount = PackingPallets(row.BBCount, row.PaletMax);
        row.PackID = core::Trim(d->PackID_ed.Text());
        row.RecId = core::Trim(d->RecNum.Text());
        // Customer, order and product together identify a line. A second line that differs only in
        // reels, pallets, packaging article or recipe is still a duplicate and is not added.
        for (const OrdRow& r : OrdRows)
            if (std::tie(r.CustID, r.ZNum, r.MatID) == std::tie(row.CustID, row.ZNum, row.MatID)) {
                ui::ShowMessageDialog("Дублиране на кода!", ui::mtWarning, ui::kProgramCaption,
                                      {ui::mbOK});
                return;
            }
        OrdRows.push_back(std::move(row));
        ShowRows();
    }
}

void TPackingOrder_Frm::ShowRows() {
    // Three lines give four grid rows, the heading included. With no lines a blank row stays under
    // the heading, which is why row 1 is emptied before the filling below.
    OrdGrid.SetRowCount(OrdRows.empty() ? 2 : static_cast<int>(OrdRows.size()) + 1);
    for (int c = 0; c < kPackOrderColumns; ++c)
        OrdGrid.SetCells(c, 1, "");
    for (std::size_t i = 0; i < OrdRows.size(); ++i) {
        const OrdRow& r = OrdRows[i];
        // The order of these cells follows the headings set in the constructor.
        const std::string cells[kPackOrderColumns] = {r.CustID,
                                                      r.CustName,
                                                      r.ZNum,
                                                      r.ZDate,
                                                      r.MatID,
                                                      r.MatName,
                                                      core::FloatToStr(r.BBCount),
                                                      core::FloatToStr(r.PaletMax),
                                                      std::to_string(r.PaletCount),
                                                      r.PackID,
                                                      r.RecId};
        for (int c = 0; c < kPackOrderColumns; ++c)
            OrdGrid.SetCells(c, static_cast<int>(i) + 1, cells[c]);
    }
}

bool TPackingOrder_Frm::BitBtn4Click() {
    // Cleared before anything can fail, so after an unsuccessful calculation the list is empty and
    // does not show materials of earlier lines.
    MatCDS.clear();
    std::vector<PackingLine> lines;
    for (const OrdRow& r : OrdRows)
        lines.push_back({r.PackID, r.RecId, r.BBCount, r.PaletCount});
    std::string missing;
    // PackingRecipeNeeds is handed over as the reader of a recipe, and the decimals come from the
    // session's quantity mask, so "0.000" passes 3.
    const auto sums = SumPackingMaterials(
        lines, &PackingRecipeNeeds, MaskDecimals(common::CurrentSession().QuantityMask), &missing);
    if (!sums) {
        // A failure without a named recipe returns false silently; ZapisBtnClick then shows its
        // own general message in either case.
        if (!missing.empty())
            ui::ShowMessageDialog(missing, ui::mtError, ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    for (const auto& [code, kol] : *sums) {
        std::string res;
        // The left join keeps a material whose FirstMr matches no row in Mrka; it comes back with
        // its name and an empty unit.
        common::ServerSqlFields("SELECT m.Text_Text, u.TextS_Text FROM DBKart.Mat m LEFT JOIN "
                                "DBKart.Mrka u ON u.Id = m.FirstMr WHERE m.Id = :id",
                                {{"id", data::Value(code)}}, "Text_Text,TextS_Text", res);
        auto f = core::Split(res, '\0');
        // The two fields arrive separated by a zero character. Resizing guarantees both positions,
        // so a code with no card, or a failed query, yields empty texts and the material still
        // stays in the list with its quantity.
        f.resize(2);
        MatCDS.push_back({code, core::Trim(f[0]), kol, core::Trim(f[1])});
    }
    return true;
}

bool TPackingOrder_Frm::ZapisBtnClick() {
    if (OrdRows.empty()) {
        ui::ShowPlainMessage("Няма въведени редове!");
        return false;
    }
    const std::string dateText = core::Trim(SchData.Text());
    const auto date = core::TryStrToDate(dateText);
    if (!date) {
        ui::ShowPlainMessage("Некоректно въведена дата");
        SetActiveControl(&SchData);
        return false;
    }
    try {
        // The materials are calculated anew at each save, so the records match the present lines
        // even if the button was not pressed. This comes before the number is drawn, so an
        // unreadable recipe does not use one up.
        if (!BitBtn4Click()) {
            ui::ShowMessageDialog("Грешка при изчисляване материалите!", ui::mtError,
                                  ui::kProgramCaption, {ui::mbOK});
            return false;
        }
        const auto number = common::DrawDocumentNumber(kPackOrderCounter, kPackOrderRegister, "", 0,
                                                       false, "", dateText);
        if (!number)
            return false;
        // The drawn number replaces whatever the field held, and the same value goes into the
        // header record below.
        NDoc.SetText(*number);
        std::unique_ptr<data::MemTable> records;
        std::unique_ptr<data::MemoryStream> stream;
        if (!data::CreateDocumentRecordSet(records, stream))
            return false;
        // The header repeats the customer, order and product of the first line only; the other
        // lines are found in their own records. The check for empty rows above makes front()
        // valid.
        const OrdRow& first = OrdRows.front();
        pkr::HeaderWriter h;
        h.SetSchData(dateText).SetNDoc(*number).SetDataDoc(dateText);
        h.SetCustID(first.CustID).SetZNum(first.ZNum).SetMatID(first.MatID);
        // One counter runs through all records: with two lines and three materials the header is
        // 1, the lines are 2 and 3, and the materials 4 to 6.
        std::int64_t no = 1;
        records->AppendRecord({no++, h.TipRec(), h.Sud()});
        for (const OrdRow& r : OrdRows) {
            pkr::LineWriter l;
            l.SetCustID(r.CustID).SetCustName(r.CustName).SetZNum(r.ZNum).SetZDate(r.ZDate);
            l.SetMatID(r.MatID).SetMatName(r.MatName).SetBBCount(r.BBCount);
            l.SetPaletMax(r.PaletMax).SetPaletCount(r.PaletCount).SetPackID(r.PackID);
            l.SetRecID(r.RecId);
            records->AppendRecord({no++, l.TipRec(), l.Sud()});
        }
        for (const MatRow& m : MatCDS) {
            pkr::MaterialWriter w;
            w.SetMatID(m.MatID).SetMatName(m.MatName).SetKol(m.Kol).SetMrka(m.Mrka);
            records->AppendRecord({no++, w.TipRec(), w.Sud()});
        }
        // The dated text is stored in the records, while the parsed date goes to the save call.
        return documents::SaveDocumentAndReopen(*this, records, *stream, *date, kPackOrderReopen,
                                                kPackOrderMenuGroup);
    } catch (const std::exception& e) {
        // An exception from the calculation, the numbering or the sending ends here as a message;
        // the lines remain in the window.
        ui::ShowMessageDialog(e.what(), ui::mtError, Caption(), {ui::mbOK});
        return false;
    }
}

void RegisterPackingOrderWindow() {
    features::RegisterFeatureMdiWindow<TPackingOrder_Frm>("TPackingOrder_Frm");
}

} // namespace production
