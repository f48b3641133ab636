// The price-change line dialog: its layout, the pick lists and names of its codes, and the
// check of the line on OK.
#include "warehouse/revaluation/TChangePriceRow_Frm.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/HelpList.h"
#include "common/ServerAccess.h"
#include "documents/LineEntry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/RowLayout.h"

namespace warehouse {

namespace le = documents::line_entry;

namespace {

// The first row of a catalogue read through the server; false when it has none.
bool PriceCatalogueRow(const std::string& sql, const std::string& code,
                       std::unique_ptr<data::MemTable>& row) {
    // A refused read, no table and an empty table all count as an unknown code. The caller may use
    // row after true alone, when it stands on the first record.
    if (!common::ServerSqlTable(sql, {{"id", core::Trim(code)}}, 1, row) || !row || row->IsEmpty())
        return false;
    row->First();
    return true;
}

std::string PriceRowField(data::MemTable& row, const char* name) {
    return le::FieldText(row, name);
}

} // namespace

// The checks run in the order list, article, currency, and the first problem ends them. The names
// are written into the line along the way, so a refused line may already carry the name of its
// list or article.
std::optional<PriceLineProblem> CheckPriceLineCodes(PriceChangeLine& line) {
    using F = PriceLineField;
    std::unique_ptr<data::MemTable> row;
    if (!PriceCatalogueRow("SELECT Text_Text, val FROM DBKart.Prices WHERE Id = :id",
                           line.PriceList, row))
        return PriceLineProblem{F::PriceList, "Липсва такъв вид цена!"};
    line.PriceListName = PriceRowField(*row, "Text_Text");
    std::string listCurrency = PriceRowField(*row, "val");
    // A list without a currency of its own is held to the session's setting. When that is empty
    // too, the comparison further down is skipped and a known currency passes.
    if (listCurrency.empty())
        listCurrency = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
    if (!PriceCatalogueRow("SELECT Text_Text FROM DBKart.Mat WHERE Id = :id", line.IdMat, row))
        return PriceLineProblem{F::Article, "Липсва такъв материал/стока!"};
    line.MatName = PriceRowField(*row, "Text_Text");
    // The code is bound as text, so the Id is cast to text for the comparison.
    if (!PriceCatalogueRow("SELECT Text_Text FROM DBKart.Wid_Valuta WHERE CAST(Id AS TEXT) = :id",
                           line.Valuta, row))
        return PriceLineProblem{F::Currency, "Липсва такъв вид валута!"};
    // The currency must exist and also be the list's: a line in currency 1 is refused for a list
    // whose val is 2.
    if (!listCurrency.empty() && core::Trim(line.Valuta) != listCurrency)
        return PriceLineProblem{F::Currency, "Цените на ценова листа " +
                                                 core::Trim(line.PriceList) + " са във валута " +
                                                 listCurrency + "!"};
    return std::nullopt;
}

// Lays out the fields and connects each coded field in the same way: leaving it refreshes the name
// beside it, a double click or F10 opens its pick list. Nothing is read from the server here; the
// caller sets DocDate and SetLine before showing the dialog and reads Line after OK.
TChangePriceRow_Frm::TChangePriceRow_Frm(ui::Component* owner)
    : ui::Form(owner, "ChangePriceRow_Frm") {
    SetCaption("Промяна на цена");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::MainFormCenter);
    // Lets the form's OnKeyDown see Escape whichever field has the focus.
    SetKeyPreview(true);
    PrcLst.SetMaxLength(10);
    Mat.SetMaxLength(30);
    Cena.SetMaxLength(20);
    Valuta.SetMaxLength(10);
    FromDate.SetEditMask("!99/99/0000;1;_");
    OkBtn.SetCaption("OK");
    CancelBtn.SetCaption("Отказ");
    ui::RowLayout rows(*this);
    rows.Place(Label1, "Ценова листа №", {{&PrcLst, 10}, {&PrcName, 40}}, 0);
    rows.Place(Label2, "Материал/Стока", {{&Mat, 16}, {&MatName, 40}}, 1);
    rows.Place(Label3, "Нова цена", Cena, 14, 2);
    rows.Place(Label4, "Вид валута", {{&Valuta, 6}, {&ValName, 30}}, 3);
    rows.Place(Label5, "Валида от", FromDate, 11, 4);
    rows.PlaceButtons({&OkBtn, &CancelBtn}, 5);
    rows.SizeToFit(*this);

    // Makes a key handler out of a pick method, so the three coded fields share one F10 rule.
    // Setting key to 0 marks the key as used.
    const auto f10 = [](void (TChangePriceRow_Frm::*pick)(), TChangePriceRow_Frm* self) {
        return [self, pick](ui::Component&, int& key, ui::ShiftState) {
            if (key == ui::VK_F10) {
                key = 0;
                (self->*pick)();
            }
        };
    };
    PrcLst.OnExit = [this](ui::Component&) { PrcLstExit(); };
    PrcLst.OnDblClick = [this](ui::Component&) { PrcLstDblClick(); };
    PrcLst.OnKeyUp = f10(&TChangePriceRow_Frm::PrcLstDblClick, this);
    Mat.OnExit = [this](ui::Component&) { MatExit(); };
    Mat.OnDblClick = [this](ui::Component&) { MatDblClick(); };
    Mat.OnKeyUp = f10(&TChangePriceRow_Frm::MatDblClick, this);
    Valuta.OnExit = [this](ui::Component&) { ValutaExit(); };
    Valuta.OnDblClick = [this](ui::Component&) { ValutaDblClick(); };
    Valuta.OnKeyUp = f10(&TChangePriceRow_Frm::ValutaDblClick, this);
    OkBtn.OnClick = [this](ui::Component&) { OkBtnClick(); };
    CancelBtn.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_ESCAPE) {
            key = 0;
            SetModalResult(ui::mrCancel);
        }
    };
    SetActiveControl(&PrcLst);
}

TChangePriceRow_Frm::~TChangePriceRow_Frm() = default;

void TChangePriceRow_Frm::SetLine(const PriceChangeLine& line) {
    // Kept whole as the starting value: Line returns it unchanged until an accepted OK replaces
    // it.
    line_ = line;
    PrcLst.SetText(line.PriceList);
    PrcName.SetCaption(line.PriceListName);
    Mat.SetText(line.IdMat);
    MatName.SetCaption(line.MatName);
    // A price of 0 means none entered yet, so the field starts blank instead of showing a
    // formatted zero.
    Cena.SetText(line.NewPrice > 0
                     ? core::FormatFloat(common::CurrentSession().PriceMask, line.NewPrice)
                     : std::string());
    Valuta.SetText(line.Valuta);
    FromDate.SetText(line.FromDate);
}

void TChangePriceRow_Frm::PrcLstExit() {
    const std::string code = core::Trim(PrcLst.Text());
    // Cleared first, so that an empty or unknown code does not keep the name of the previous list.
    PrcName.SetCaption("");
    if (code.empty())
        return;
    std::unique_ptr<data::MemTable> row;
    if (!PriceCatalogueRow("SELECT Text_Text, val FROM DBKart.Prices WHERE Id = :id", code, row))
        return; // OK names it
    PrcName.SetCaption(PriceRowField(*row, "Text_Text"));
    // The list's currency is proposed just for an empty field; one already typed stays and is
    // compared with the list on OK.
    if (core::Trim(Valuta.Text()).empty()) {
        std::string currency = PriceRowField(*row, "val");
        if (currency.empty())
            currency = core::Trim(common::CurrentSession().Nastr_4_802_700_5);
        Valuta.SetText(currency);
        // The currency was set by code, not by leaving its field, so its name is refreshed here.
        ValutaExit();
    }
}

void TChangePriceRow_Frm::PrcLstDblClick() {
    std::string result;
    common::ShowHelpList(PrcLst.Text(), "FBDATA", "Prices", "Id", "Text_Text", "", "", "", 4, 701,
                         793, "793. Вид цена", "", 320, result);
    if (!result.empty())
        PrcLst.SetText(result);
    // Runs after a cancelled pick as well; the name is then looked up again for the code still in
    // the field.
    PrcLstExit();
}

void TChangePriceRow_Frm::MatExit() {
    std::unique_ptr<data::MemTable> row;
    const std::string code = core::Trim(Mat.Text());
    // One assignment covers all cases: a known code shows its name, an empty or unknown one clears
    // the label. An empty code does not go to the server.
    MatName.SetCaption(
        !code.empty() &&
                PriceCatalogueRow("SELECT Text_Text FROM DBKart.Mat WHERE Id = :id", code, row)
            ? PriceRowField(*row, "Text_Text")
            : std::string());
}

void TChangePriceRow_Frm::MatDblClick() {
    std::string result;
    common::ShowHelpList(Mat.Text(), "FBDATA", "Mat", "Id", "Text_Text", "", "", "", 4, 702, 755,
                         "755. Картотека - Материали/Стоки", "", 320, result);
    if (!result.empty())
        Mat.SetText(result);
    // Setting the text does not replace leaving the field, so the name of the picked article is
    // fetched here.
    MatExit();
}

void TChangePriceRow_Frm::ValutaExit() {
    std::unique_ptr<data::MemTable> row;
    const std::string code = core::Trim(Valuta.Text());
    // Works as for the article: an unknown currency just shows no name here, and the refusal waits
    // for OK.
    ValName.SetCaption(
        !code.empty() && PriceCatalogueRow(
                             "SELECT Text_Text FROM DBKart.Wid_Valuta WHERE CAST(Id AS TEXT) = :id",
                             code, row)
            ? PriceRowField(*row, "Text_Text")
            : std::string());
}

void TChangePriceRow_Frm::ValutaDblClick() {
    std::string result;
    // This list shows the abbreviation as a third column beside code and name; the code alone
    // comes back in result.
    common::ShowHelpList(Valuta.Text(), "FBDATA", "Wid_Valuta", "id", "Text_Text,SText", "", "", "",
                         4, 702, 711, "711. Вид валута",
                         "Валута Код#60@Наименование#200@Съкращение#60", 0, result);
    if (!result.empty())
        Valuta.SetText(result);
    ValutaExit();
}

// Builds a fresh line from the fields and gives the first problem's text, with field pointing at
// the control to correct. On success field is left untouched and the result is empty.
std::optional<std::string> TChangePriceRow_Frm::Refusal(ui::Control*& field) {
    PriceChangeLine l;
    l.PriceList = core::Trim(PrcLst.Text());
    l.IdMat = core::Trim(Mat.Text());
    l.Valuta = core::Trim(Valuta.Text());
    l.FromDate = core::Trim(FromDate.Text());
    double price = 0;
    const std::string priceText = core::Trim(Cena.Text());
    // An empty or unreadable price becomes 0, which leaves the judgement on it to
    // PriceLineRefusal.
    l.NewPrice = !priceText.empty() && le::Number(priceText, price) ? price : 0;
    // The rules on the line itself come first; the catalogues are read through the server just for
    // a line that passes them.
    auto problem = PriceLineRefusal(l, DocDate);
    if (!problem)
        problem = CheckPriceLineCodes(l);
    if (!problem) {
        // Stored after both checks, names included, so a refused OK leaves the earlier line in
        // place.
        line_ = l;
        return std::nullopt;
    }
    switch (problem->Field) {
    case PriceLineField::PriceList:
        field = &PrcLst;
        break;
    case PriceLineField::Article:
        field = &Mat;
        break;
    case PriceLineField::Price:
        field = &Cena;
        break;
    case PriceLineField::Currency:
        field = &Valuta;
        break;
    case PriceLineField::FromDate:
        field = &FromDate;
        break;
    }
    return problem->Text;
}

bool TChangePriceRow_Frm::OkBtnClick() {
    // Stays null unless Refusal names a control, hence the test before the focus is moved.
    ui::Control* field = nullptr;
    if (const auto refusal = Refusal(field)) {
        le::Warn(*refusal);
        if (field != nullptr)
            le::TryFocus(*field);
        return false;
    }
    // Reached with line_ already replaced, so a caller that sees mrOk can read the new line at
    // once.
    SetModalResult(ui::mrOk);
    return true;
}

} // namespace warehouse
