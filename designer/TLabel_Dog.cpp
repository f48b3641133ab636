// The label values of a contract report for one contract.
#include "designer/TLabel_Dog.h"

#include <memory>
#include <vector>

#include "designer/ContractHead.h"
#include "designer/DefinitionLoad.h"
#include "designer/posting/FormulaTerms.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace designer {

namespace {

constexpr std::size_t kMaxLabelChars = 100;

TServerMethods1Client& LabelServer() {
    TDataSnapClient_Frm* dm = DataModule();
    if (dm == nullptr || !dm->AppServer)
        throw core::Error("Няма връзка със сървъра");
    return *dm->AppServer;
}

// Rows of a fixed statement with its values bound.
std::unique_ptr<data::MemTable>
LabelRows(const std::string& sql, const std::vector<std::pair<std::string, std::string>>& params) {
    data::MemTable p;
    for (const auto& param : params)
        p.AddFieldDef(param.first, data::FieldType::Memo);
    p.CreateDataSet();
    std::vector<data::Value> row;
    for (const auto& param : params)
        row.push_back(data::Value(param.second));
    p.AppendRecord(row);
    const data::Bytes bytes = data::SaveDataSetToBytes(p);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    std::unique_ptr<data::MemTable> t;
    if (!LabelServer().GetSQLResultTbP(sql, bytes, static_cast<std::int64_t>(bytes.size()), stream,
                                       size, idx, 0) ||
        !stream || !data::StreamToMemTable(stream, t, size, true))
        throw core::Error("Данните на договора не могат да бъдат прочетени");
    return t;
}

void ShowLabelMessage(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, "PELVA '98", {ui::mbOK});
}

} // namespace

TLabel_Dog::TLabel_Dog(ui::Component* owner) : ReportGridWindow(owner, "Label_Dog") {
    Panel1.SetAlign(ui::Align::Top);
    Label1.SetCaption("Договор No: ");
    Label2.SetCaption("Обект:");
    Label3.SetCaption("Клиент:");
    ui::RowLayout head(Panel1);
    head.PlaceFree({{&Label1}, {&L_Dog, 12}, {&Label2}, {&L_Obekt, 30}}, 0);
    head.PlaceFree({{&Label3}, {&L_Klient, 40}}, 1);
    Label5.SetCaption("От дата:");
    Label9.SetCaption("Стойност:");
    L_Stoinost.SetAlignment(ui::TextAlignment::Right);
    head.PlaceFree({{&Label5}, {&L_Data, 12}, {&Label9}, {&L_Stoinost, 14}, {&L_Valuta, 10}}, 2);
    head.SizeToFit(Panel1);
    Panel2.SetAlign(ui::Align::Bottom);
    B_Save.SetCaption("Запис");
    ui::RowLayout foot(Panel2);
    foot.PlaceButtons({&B_Save}, 0);
    foot.SizeToFit(Panel2);
    AdvStringGrid1.SetEditable(true);
    AdvStringGrid1.OnValidateCell = [this](ui::RichGrid&, int col, int row, std::string& text,
                                           bool& accept) { ValidateCell(col, row, text, accept); };
    B_Save.OnClick = [this](ui::Component&) { B_SaveClick(); };
}

bool TLabel_Dog::SetContract(const std::string& contract) {
    try {
        contract_ = contract;
        cells_.clear();
        for (const OperandEntry& o : LoadReportOperands(ID()).Poleta) {
            if (!IsLabelToken(o.L))
                continue;
            const std::vector<std::string> parts = core::Split(o.L, ':');
            if (parts.size() < 4)
                continue;
            const int c = std::atoi(parts[2].c_str()), r = std::atoi(parts[3].c_str());
            if (c < 1 || r < 1 || c >= AdvStringGrid1.ColCount() || r >= AdvStringGrid1.RowCount())
                continue;
            cells_[parts[2] + ":" + parts[3]] = {c, r};
            AdvStringGrid1.SetCellText(c, r, "");
        }
        auto values = LabelRows("SELECT CLL, Stoinost FROM \":DBStruct:GS_Label\" WHERE ID_Spr = "
                                ":id AND DOGOVOR = :dog",
                                {{"id", std::to_string(ID())}, {"dog", contract}});
        for (values->First(); !values->Eof(); values->Next()) {
            const auto cell = cells_.find(values->FieldByName("CLL").AsString());
            if (cell != cells_.end())
                AdvStringGrid1.SetCellText(cell->second.first, cell->second.second,
                                           values->FieldByName("Stoinost").AsString());
        }
        const std::optional<ContractHead> head = ReadContractHead(contract);
        if (!head)
            throw core::Error("Договор " + contract + " не е намерен!");
        L_Dog.SetCaption(contract);
        L_Obekt.SetCaption(head->Object);
        L_Klient.SetCaption(head->CustomerName);
        L_Data.SetCaption(head->Date ? core::DateToStr(*head->Date) : std::string());
        L_Stoinost.SetCaption(core::FormatFloat("0.00", head->Value));
        L_Valuta.SetCaption(head->CurrencyName);
        SetCaption("Данни за договора");
        return true;
    } catch (const std::exception& e) {
        ShowLabelMessage(e.what(), ui::mtError);
        return false;
    }
}

void TLabel_Dog::ValidateCell(int col, int row, std::string& text, bool& accept) {
    const std::string cll = std::to_string(col) + ":" + std::to_string(row);
    if (cells_.find(cll) == cells_.end()) {
        accept = false;
        return;
    }
    if (core::ToU32(text).size() > kMaxLabelChars) {
        accept = false;
        ShowLabelMessage("Стойността в клетка " + cll + " е по-дълга от 100 знака!", ui::mtWarning);
    }
}

void TLabel_Dog::B_SaveClick() {
    data::MemTable t;
    t.AddFieldDef("CLL", data::FieldType::String, 20);
    t.AddFieldDef("Stoinost", data::FieldType::Memo);
    t.CreateDataSet();
    for (const auto& [cll, at] : cells_)
        t.AppendRecord({cll, AdvStringGrid1.Cells(at.first, at.second)});
    data::Bytes bytes = data::SaveDataSetToBytes(t);
    const auto size = static_cast<std::int64_t>(bytes.size());
    std::unique_ptr<data::Stream> stream = std::make_unique<data::MemoryStream>(std::move(bytes));
    try {
        if (!LabelServer().Import_GS_Spravka(std::to_string(ID()), contract_, "10", 5, stream,
                                             size))
            throw core::Error("");
    } catch (const std::exception& e) {
        const std::string why = e.what();
        return ShowLabelMessage(why.empty() ? "Проблем при записа на данни!!!"
                                            : "Проблем при записа на данни!!! " + why,
                                ui::mtError);
    }
    ShowLabelMessage("Данните са записани.", ui::mtInformation);
}

} // namespace designer
