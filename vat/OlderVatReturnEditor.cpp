// The older VAT return's editors: the cells as amounts, a text that is no amount refused, and
// DEKLAR.TXT from the directory, the payment number and date the accountant gives.
#include "vat/OlderVatReturnEditor.h"

#include <cmath>

#include "common/ClientSession.h"
#include "common/KeyboardHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/DateAsks.h"
#include "vat/OlderVatFiles.h"

namespace vat {

namespace {

std::string Mask() {
    const std::string& m = common::CurrentSession().AmountMask;
    return m.empty() ? "0.00" : m;
}

const char* const kSectionA = "А. Данни за облагаемите доставки";
const char* const kSectionB = "Б. Данни за данъчния кредит";
const char* const kSectionV = "В. Резултат за периода";

const std::vector<OlderVatReturnEditor::CellInfo> kCommonCells = {
    {"K_01", kSectionA, "Данъчна основа на облагаемите доставки с изключение на износа"},
    {"K_02", nullptr, "Данъчна основа на износа"},
    {"K_03", nullptr, "Данъчна основа на освободените доставки"},
    {"K_31", nullptr, "Начислен данък за облагаемите доставки"},
    {"K_32", nullptr, "Начислен данък в други случаи, предвидени в закона"},
    {"K_30", nullptr, "Всичко начислен ДДС (кл. 31 + кл. 32)"},
    {"K_21", kSectionB,
     "Данъчна основа и данък на доставки и внос без право на данъчен кредит или без данък"},
    {"K_22", nullptr, "Данъчна основа на доставки и внос с право на пълен данъчен кредит"},
    {"K_23", nullptr, "Данъчна основа на доставки и внос с право на частичен данъчен кредит"},
    {"K_24", nullptr, "Коефициент К = (кл. 01 + кл. 02) / (кл. 01 + кл. 02 + кл. 03)"},
    {"K_41", nullptr, "ДДС на доставки и внос с право на пълен данъчен кредит"},
    {"K_42", nullptr, "ДДС на доставки и внос с право на частичен данъчен кредит"},
    {"K_40", nullptr, "Общ размер на данъчния кредит (кл. 41 + кл. 42 x кл. 24)"},
    {"K_50", kSectionV, "ДДС за внасяне (кл. 30 - кл. 40) > 0"},
    {"K_60", nullptr, "ДДС за възстановяване (кл. 30 - кл. 40) < 0"},
};

std::vector<OlderVatReturnEditor::CellInfo>
With(std::initializer_list<OlderVatReturnEditor::CellInfo> more) {
    std::vector<OlderVatReturnEditor::CellInfo> cells = kCommonCells;
    cells.insert(cells.end(), more);
    return cells;
}

} // namespace

OlderVatReturnEditor::OlderVatReturnEditor(ui::Component* owner, std::string name, bool annual,
                                           const std::vector<CellInfo>& cells)
    : ui::Form(owner, std::move(name)), annual_(annual) {
    SetCaption("Справка - декларация за ДДС");
    SetBounds(0, 0, 760, 700);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    int top = 8;
    for (const CellInfo& c : cells) {
        if (c.Section) {
            auto s = std::make_unique<ui::Label>(this, "Sect" + std::to_string(sections_.size()));
            s->SetCaption(c.Section);
            s->SetBounds(8, top + 4, 600, 16);
            sections_.push_back(std::move(s));
            top += 24;
        }
        Field f;
        f.Caption = std::make_unique<ui::Label>(this, std::string("Cap") + c.Cell);
        f.Caption->SetCaption(std::string(c.Cell).substr(2) + ". " + c.Caption);
        f.Caption->SetWordWrap(true);
        f.Caption->SetBounds(8, top, 560, 30);
        f.Edit = std::make_unique<ui::Edit>(this, std::string("DBEdit") + c.Cell);
        f.Edit->SetBounds(580, top + 2, 150, 22);
        const std::string cell = c.Cell;
        f.Edit->OnExit = [this, cell](ui::Component&) { CellExit(cell); };
        f.Edit->OnKeyPress = [](ui::Component& s, char32_t& key) { common::EnterAsTab(s, key); };
        cells_.emplace(c.Cell, std::move(f));
        top += 30;
    }
    SpeedButton1.SetCaption("DEKLAR.TXT");
    SpeedButton1.SetBounds(8, 630, 150, 30);
    BitBtn1.SetCaption("ОК");
    BitBtn1.SetModalResult(1);
    BitBtn1.SetBounds(480, 630, 120, 30);
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetModalResult(2);
    BitBtn2.SetCancel(true);
    BitBtn2.SetBounds(620, 630, 120, 30);
    OnShow = [this](ui::Component&) { FormShow(); };
    OnClose = [this](ui::Component&, ui::CloseAction&) { FormClose(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
}

OlderVatReturnEditor::~OlderVatReturnEditor() = default;

ui::Edit& OlderVatReturnEditor::CellEdit(const std::string& cell) {
    return *cells_.at(cell).Edit;
}

std::string OlderVatReturnEditor::CellText(const std::string& cell) const {
    const double v = Table->FieldByName(cell).AsFloat();
    return cell == "K_24" ? core::FloatToStr(v) : core::FormatFloat(Mask(), v);
}

void OlderVatReturnEditor::FormShow() {
    if (!Table)
        return;
    for (auto& [cell, f] : cells_)
        f.Edit->SetText(CellText(cell));
}

void OlderVatReturnEditor::CellExit(const std::string& cell) {
    if (!Table)
        return;
    ui::Edit& e = CellEdit(cell);
    const std::string text = core::Trim(e.Text());
    const bool amountChars = text.find_first_not_of("0123456789.,+- ") == std::string::npos &&
                             text.find_first_of("0123456789") != std::string::npos;
    const double v = text.empty() ? 0 : amountChars ? core::ParseAmount(text) : NAN;
    if (!std::isfinite(v)) {
        e.SetText(CellText(cell));
        return;
    }
    if (Table->State() == data::DataSetState::Browse)
        Table->Edit();
    Table->FieldByName(cell).SetAsFloat(v);
}

void OlderVatReturnEditor::FormClose() {
    if (!Table)
        return;
    for (auto& [cell, f] : cells_)
        if (f.Edit.get() == ActiveControl())
            CellExit(cell);
    if (Table->State() != data::DataSetState::Browse)
        Table->Post();
}

void OlderVatReturnEditor::SpeedButton1Click() {
    if (!Table)
        return;
    for (auto& [cell, f] : cells_)
        if (f.Edit.get() == ActiveControl())
            CellExit(cell);
    const std::string dir = core::Trim(ui::SelectDirectoryDialog(""));
    if (dir.empty())
        return;
    std::string number;
    if (!ui::InputQuery("PELVA '98", "Платежно №", number))
        return;
    if (annual_ && core::Trim(number).empty())
        return;
    core::DateTime date = core::Date();
    if (!reporting::AskDate(date))
        return;
    OlderDeclaration d;
    d.Annual = annual_;
    const auto cell = [&](const char* c) { return Table->FieldByName(c).AsFloat(); };
    d.Due = cell(annual_ ? "K_51" : "K_71");
    d.Refund = cell(annual_ ? "K_61" : "K_72");
    d.Paid = cell(annual_ ? "K_52" : "K_80");
    d.PaymentNumber = number;
    d.PaymentDate = core::FormatDateTime("dd.mm.yyyy", date);
    if (WriteOlderDeclarationFile(d, dir) && !annual_)
        ui::ShowMessageDialog("Обработката завърши успешно!", ui::mtWarning, "PELVA '98",
                              {ui::mbOK});
}

TFmSprDDSFm::TFmSprDDSFm(ui::Component* owner)
    : OlderVatReturnEditor(
          owner, "FmSprDDSFm", false,
          With({{"K_71", "Г. ДДС за внасяне",
                 "Данък за внасяне от кл. 50, приспаднат по реда на чл. 77, ал. 1"},
                {"K_72", nullptr, "Данък за внасяне от кл. 50, внесен ефективно"},
                {"K_80", "Д. ДДС за възстановяване",
                 "ДДС за възстановяване по чл. 77, ал. 1, т. 4 или чл. 77, ал. 2"}})) {
    Memo72.SetBounds(8, 590, 730, 36);
    Memo72.Lines().Add("Данък за внасяне от кл. 50, внесен ефективно с пл. нареждане от дата "
                       "......................");
}

TFmSprGodDDSFm::TFmSprGodDDSFm(ui::Component* owner)
    : OlderVatReturnEditor(
          owner, "FmSprGodDDSFm", true,
          With({{"K_51", "Г. Резултат за годината", "ДДС за внасяне (сума на кл. 50 за годината)"},
                {"K_61", nullptr, "ДДС за възстановяване (сума на кл. 60 за годината)"},
                {"K_52", "Д. Годишна корекция", "Годишна корекция: данък за внасяне"},
                {"K_62", nullptr, "Годишна корекция: данък за възстановяване"}})) {}

} // namespace vat
