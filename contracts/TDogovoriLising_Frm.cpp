// The leasing contracts card file.
#include "contracts/TDogovoriLising_Frm.h"

#include <algorithm>
#include <memory>

#include "catalogs/KartFields.h"
#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "contracts/LeasingPlan.h"
#include "contracts/TypedNumbers.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace contracts {

namespace {

constexpr const char* kLeasingPlanTitles[kPlanColumns] = {"Вноска №", "Дата на вноската",
                                                          "Сума на вноската", "Главница ", "Лихва"};

ui::TextAlignment LeasingPlanAlignment(int col, int row) {
    if (row == 0 || col == 1)
        return ui::TextAlignment::Center;
    return col >= 2 ? ui::TextAlignment::Right : ui::TextAlignment::Left;
}

std::string LeasingAmount(double v) {
    return core::FormatFloat(common::CurrentSession().AmountMask, v);
}

} // namespace

TDogovoriLising_Frm::TDogovoriLising_Frm(ui::Component* owner)
    : catalogs::TFmKart(owner, "DogovoriLising_Frm") {
    SetCaption("Договори за лизинг");
    tbKart.TableName = "DogovoriLising";
    KartTableName = "DogovoriLising";
    Label1.SetCaption("№ Договор");
    using catalogs::PlaceKartField;
    PlaceKartField(*this, lbCust, "Клиент", Cust, "Cust", 0, 0, true);
    PlaceKartField(*this, lbEGN, "ЕГН/БУЛСАТ", EGN, "EGN", 0, 1, true);
    PlaceKartField(*this, lbCity, "Нас. място", City, "City", 1, 0, true);
    PlaceKartField(*this, lbAddr, "Адрес", Addr, "Addr", 1, 1, true);
    PlaceKartField(*this, lbData, "От Дата", Data, "Data", 2, 0, true);
    PlaceKartField(*this, lbOffice, "Място на сключване", Office, "Office", 2, 1, true);
    PlaceKartField(*this, lbGlavnica, "Сума Главница", Glavnica, "Glavnica", 3, 0, true);
    PlaceKartField(*this, lbLihva, "Сума Лихва", Lihva, "Lihva", 3, 1, true);
    PlaceKartField(*this, lbObSum, "Сума на договора", ObSum, "ObSum", 4, 0, true);
    PlaceKartField(*this, lbNachVnoska, "Първоначална вноска", NachVnoska, "NachVnoska", 4, 1,
                   true);
    PlaceKartField(*this, lbVid, "Вид Договор", Vid, "Vid", 5, 0, true);
    PlaceKartField(*this, lbModel, "Марка/Модел", Model, "Model", 5, 1, true);
    PlaceKartField(*this, lbRama, "Рама/Шаси", Rama, "Rama", 6, 0, true);
    BindField(Valuta, "Valuta");
    BindField(PogPlan, "PogPlan");
    Valuta.SetVisible(false);
    PogPlan.SetVisible(false);
    cbValuta.SetStyle(ui::ComboStyle::DropDownList);
    cbValuta.SetTag(100); // editable with the card

    GRD.SetColCount(kPlanColumns);
    GRD.SetRowCount(2);
    GRD.SetFixedCols(0);
    GRD.SetFixedRows(1);
    for (int c = 0; c < kPlanColumns; ++c) {
        SetPlanCell(c, 0, kLeasingPlanTitles[c]);
        GRD.SetColWidth(c, c == 0 ? 80 : c <= 2 ? 130 : 110);
    }

    ui::RowLayout rows(*this, catalogs::KartRowTop(7));
    rows.Place(lbValuta, "Вид валута", cbValuta, 24, 0);
    rows.Place(lbGRD, "Погасителен план", GRD, 70, 1, 0, 6);
    catalogs::FitKartRows(*this, (rows.Height() - catalogs::KartRowTop(0) + 29) / 30);

    cbValuta.OnChange = [this](ui::Component&) {
        const int i = cbValuta.ItemIndex();
        if (i >= 0 && i < static_cast<int>(Currencies.size()))
            Valuta.SetText(Currencies[static_cast<std::size_t>(i)]);
    };
    GRD.OnKeyPress = [this](ui::Component&, char32_t& key) { GRDKeyPress(key); };
    GRD.OnEnter = [this](ui::Component&) { SetKeyPreview(false); };
    GRD.OnExit = [this](ui::Component&) { SetKeyPreview(true); };
    GRD.OnValidateCell = [](ui::RichGrid&, int col, int, std::string& text, bool& accept) {
        if (const auto error = PlanCellError(col, text)) {
            ui::ShowPlainMessage(*error);
            accept = false;
        }
    };
}

void TDogovoriLising_Frm::FormCreate() {
    std::unique_ptr<data::MemTable> t;
    if (common::ServerSqlTable("SELECT Id, Text_Text FROM DBKart.Wid_Valuta ORDER BY Id", {}, 1,
                               t) &&
        t)
        for (t->First(); !t->Eof(); t->Next()) {
            Currencies.push_back(core::Trim(t->FieldByName("Id").AsString()));
            cbValuta.Items().Add(core::Trim(t->FieldByName("Text_Text").AsString()));
        }
    try {
        NewStruct = common::ReadBoolSetting(4, 700, 7001, 1);
    } catch (const std::exception&) {
        NewStruct = false;
    }
    TFmKart::FormCreate();
}

void TDogovoriLising_Frm::SetPlanCell(int col, int row, const std::string& text) {
    ui::RichText rich;
    ui::TextRun run;
    run.Text = text;
    rich.Runs.push_back(run);
    rich.Align = LeasingPlanAlignment(col, row);
    GRD.SetRich(col, row, rich);
}

void TDogovoriLising_Frm::ClearPlan() {
    GRD.SetRowCount(2);
    for (int c = 0; c < kPlanColumns; ++c)
        SetPlanCell(c, 1, "");
}

bool TDogovoriLising_Frm::PlanRowEmpty(int row) const {
    for (int c = 0; c < kPlanColumns; ++c)
        if (!core::Trim(GRD.Cells(c, row)).empty())
            return false;
    return true;
}

void TDogovoriLising_Frm::ShowPlan() {
    ClearPlan();
    const auto plan = ReadPlan(PogPlan.Text(), NewStruct);
    GRD.SetRowCount(std::max(2, static_cast<int>(plan.size()) + 1));
    int row = 1;
    for (const PlanInstallment& p : plan) {
        SetPlanCell(0, row, std::to_string(row));
        SetPlanCell(1, row, p.Date);
        SetPlanCell(2, row, LeasingAmount(p.Amount));
        SetPlanCell(3, row, LeasingAmount(p.Principal));
        SetPlanCell(4, row, LeasingAmount(p.Interest));
        ++row;
    }
}

void TDogovoriLising_Frm::FieldsLoaded() {
    const std::string code = core::Trim(Valuta.Text());
    int index = -1;
    for (std::size_t i = 0; i < Currencies.size(); ++i)
        if (Currencies[i] == code)
            index = static_cast<int>(i);
    cbValuta.SetItemIndex(index);
    ShowPlan();
}

void TDogovoriLising_Frm::SetBrowsing() {
    TFmKart::SetBrowsing();
    GRD.SetEditable(false);
}

void TDogovoriLising_Frm::btnNewClick() {
    TFmKart::btnNewClick();
    if (!NewStruct)
        return;
    ClearPlan();
    GRD.SetEditable(true);
}

void TDogovoriLising_Frm::btnEditClick() {
    TFmKart::btnEditClick();
    if (NewStruct && Fl)
        GRD.SetEditable(true);
}

void TDogovoriLising_Frm::btnEscClick() {
    TFmKart::btnEscClick();
    GRD.SetEditable(false);
}

void TDogovoriLising_Frm::AppendPlanRow() {
    // The grid keeps one row under its header: an empty one is the first installment.
    int row = GRD.RowCount();
    if (row == 2 && PlanRowEmpty(1))
        row = 1;
    else if (row > kMaxPlanRows)
        return;
    else
        GRD.SetRowCount(row + 1);
    SetPlanCell(0, row, std::to_string(row));
    for (int c = 1; c < kPlanColumns; ++c)
        SetPlanCell(c, row, "");
    GRD.SetRow(row);
    GRD.SetCol(1);
}

void TDogovoriLising_Frm::GRDKeyPress(char32_t& key) {
    if (!Fl || !GRD.Editable())
        return;
    if (key == U'+') {
        key = 0;
        AppendPlanRow();
    } else if (key == U'\r') {
        key = 0;
        if (GRD.Col() < kPlanColumns - 1)
            GRD.SetCol(GRD.Col() + 1);
    }
}

void TDogovoriLising_Frm::btnOKClick() {
    if (!Fl)
        return;
    for (ui::Edit* e : {&Glavnica, &Lihva, &ObSum, &NachVnoska})
        if (!core::Trim(e->Text()).empty() && !TypedNumber(e->Text())) {
            ui::ShowPlainMessage("Невалидни данни за числово поле!");
            e->SetFocus();
            return;
        }
    if (NewStruct) {
        std::vector<std::vector<std::string>> rows;
        for (int r = 1; r < GRD.RowCount(); ++r) {
            if (PlanRowEmpty(r))
                continue;
            std::vector<std::string> cells;
            for (int c = 0; c < kPlanColumns; ++c) {
                const std::string& text = GRD.Cells(c, r);
                if (const auto error = PlanCellError(c, text)) {
                    ui::ShowPlainMessage(*error);
                    GRD.SetRow(r);
                    GRD.SetCol(c);
                    return;
                }
                cells.push_back(core::Trim(text));
            }
            rows.push_back(std::move(cells));
        }
        PogPlan.SetText(WritePlan(rows));
    }
    TFmKart::btnOKClick();
}

void TDogovoriLising_Frm::edFindDblClick() {
    if (!HasRows() || Fl)
        return;
    std::string extra, result;
    common::ShowHelpListEx(edFind.Text(), ServerAlias(), "DogovoriLising", "Id",
                           "Data,Cust,EGN,ObSum", "", "", extra, 4, 700, 7001, Caption(), 600, 380,
                           -2, -2, true,
                           "Договор №@От дата@Име на клиента@ЕГН/БУЛСТАТ@Сума на договора", "", "",
                           "", false, "", "", nullptr, result);
    if (core::Trim(result).empty())
        return;
    GoToKey(core::Trim(result));
}

} // namespace contracts
