// The caption languages window: both rows of BUJLang read when it opens and written back through
// the server's checked row writes, each refusal named by its language.
#include "bank/TBUJLang_Frm.h"

#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace bank {

namespace {

const std::array<const char*, TBUJLang_Frm::kFields> kLabels = {
    "Име на фирмата", "Разшифровка", "Месечен отчет",      "МО с натрупване",   "Отчет",
    "Бюджет",         "Настройка",   "Мес. разпределение", "Допълнителни Суми", "Разлика"};

} // namespace

const std::array<const char*, TBUJLang_Frm::kFields> TBUJLang_Frm::FieldNames = {
    "Firma", "Descr", "MOREP", "MORCU", "OTCH", "BUJET", "Nastr", "MSH", "MDSH", "RAZL"};

TBUJLang_Frm::TBUJLang_Frm(ui::Component* owner) : ui::Form(owner, "BUJLang_Frm") {
    SetCaption("Езикови настройки");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetBounds(0, 0, 760, 360);
    GroupBox1.SetCaption(" Английски ");
    GroupBox1.SetBounds(8, 8, 368, 300);
    GroupBox2.SetCaption(" Алтернативен");
    GroupBox2.SetBounds(384, 8, 368, 300);
    for (int i = 0; i < kFields; ++i) {
        const std::string n = std::to_string(i + 1);
        auto& l1 = Make<ui::Label>("LabelE" + n, &GroupBox1);
        auto& l2 = Make<ui::Label>("LabelA" + n, &GroupBox2);
        Eng[i] = &Make<ui::Edit>("Eng" + std::string(FieldNames[i]), &GroupBox1);
        Alt[i] = &Make<ui::Edit>("Alt" + std::string(FieldNames[i]), &GroupBox2);
        for (auto* l : {&l1, &l2}) {
            l->SetCaption(kLabels[i]);
            l->SetBounds(8, 20 + i * 27, 140, 16);
        }
        for (auto* e : {Eng[i], Alt[i]}) {
            e->SetBounds(150, 18 + i * 27, 210, 22);
            e->SetMaxLength(100);
        }
    }
    BitBtn1.SetCaption("Запис");
    BitBtn1.SetBounds(540, 320, 100, 28);
    BitBtn2.SetCaption("Отказ / Изход");
    BitBtn2.SetBounds(648, 320, 104, 28);
    BitBtn2.SetCancel(true);
    BitBtn2.SetModalResult(ui::mrCancel);
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState) {
        if (key == ui::VK_RETURN && ActiveControl() != &BitBtn1 && ActiveControl() != &BitBtn2) {
            SelectNext(true);
            key = 0;
        }
    };
    SetKeyPreview(true);
}

void TBUJLang_Frm::FormShow() {
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable("SELECT * FROM DBSys.BUJLang WHERE ID IN (1, 2)", {}, 1, rows) ||
        !rows)
        return;
    for (const int id : {1, 2}) {
        if (!rows->Locate("ID", {data::Value(id)}))
            continue;
        auto& edits = id == 1 ? Eng : Alt;
        for (int i = 0; i < kFields; ++i) {
            const data::Field& f = rows->FieldByName(FieldNames[i]);
            edits[i]->SetText(f.IsNull() ? std::string() : f.AsString());
        }
    }
}

void TBUJLang_Frm::BitBtn1Click() {
    for (const int id : {1, 2}) {
        data::MemTable t;
        t.AddFieldDef("ID", data::FieldType::Integer);
        std::vector<data::Value> v = {data::Value(id)};
        const auto& edits = id == 1 ? Eng : Alt;
        for (int i = 0; i < kFields; ++i) {
            t.AddFieldDef(FieldNames[i], data::FieldType::String, 100);
            v.emplace_back(edits[i]->Text());
        }
        t.CreateDataSet();
        t.AppendRecord(v);
        const data::Bytes bytes = data::SaveDataSetToBytes(t);
        std::string msg;
        bool ok = false;
        try {
            ok = common::ConnectedServer().KartApplyUpdates(
                "DBSys", "BUJLang", "ID", bytes, static_cast<std::int64_t>(bytes.size()), msg);
        } catch (const core::Error&) {
            ok = false;
        }
        if (!ok) {
            ui::ShowMessageDialog(id == 1 ? "Грешка при запис на настройките на Английски! "
                                          : "Грешка при запис на настройките на Алтернативен! ",
                                  ui::mtError, "PELVA '98", {ui::mbOK});
            return;
        }
    }
    SetModalResult(ui::mrOk);
}

} // namespace bank
