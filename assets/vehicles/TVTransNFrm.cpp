// The transfer settings window: one record, edited in place.
#include "assets/vehicles/TVTransNFrm.h"

#include <string>

#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"

namespace assets {

namespace {

constexpr const char* kReset = "Reset";

} // namespace

TVTransNFrm::TVTransNFrm(ui::Component* owner) : ui::Form(owner, "VTransNFrm") {
    SetCaption("Настройка на прехвърлянето на разходи");
    BitBtn1.SetCaption("Запис");
    BitBtn2.SetCaption("Отказ");
    DT.SetCaption("Дебит");
    KT.SetCaption("Кредит");
    ui::RowLayout rows(*this);
    rows.Place(lbSM, "Сметка", SM, 20, 0);
    for (int i = 1; i <= 5; ++i) {
        ui::Label* labels[] = {&lbAn1, &lbAn2, &lbAn3, &lbAn4, &lbAn5};
        Reset(i)->SetCaption("Нулиране");
        rows.Place(*labels[i - 1], "Ан" + std::to_string(i), {{Level(i), 6}, {Reset(i), 12}}, i);
        Level(i)->OnKeyPress = [this, i](ui::Component&, char32_t& key) {
            if (key >= U'1' && key <= U'5')
                Level(i)->SetText(std::string(1, static_cast<char>(key)));
            if (key != U'\t' && key != U'\r')
                key = 0;
        };
        Reset(i)->OnClick = [this, i](ui::Component&) { RAn1Click(i); };
    }
    rows.Place(lbUseAn, "Използвана аналитичност от ", {{&DT, 10}, {&KT, 10}}, 6);
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, 8);
    SetBounds(0, 0, rows.Width(), rows.Height());
    An1.OnExit = [this](ui::Component&) {
        if (An1.Enabled() && core::Trim(An1.Text()) == kReset) {
            ui::ShowMessageDialog("Попълнете полето(1-5)", ui::mtInformation, ui::kProgramCaption,
                                  {ui::mbOK});
            SetActiveControl(&An1);
        }
    };
    BitBtn1.OnClick = [this](ui::Component&) {
        if (BitBtn1Click())
            SetModalResult(ui::mrOk);
    };
    BitBtn2.OnClick = [this](ui::Component&) {
        table_.Cancel();
        SetModalResult(ui::mrCancel);
    };

    table_.SetTable("DBSys", "VTransNastr");
    table_.Open();
    table_.First();
    if (!table_.Eof()) {
        SM.SetText(table_.FieldByName("SM").AsString());
        for (int i = 1; i <= 5; ++i) {
            const std::string v = table_.FieldByName("An" + std::to_string(i)).AsString();
            Level(i)->SetText(v);
            Reset(i)->SetChecked(core::Trim(v) == kReset);
            Level(i)->SetEnabled(core::Trim(v) != kReset);
        }
        const std::string use = core::Trim(table_.FieldByName("UseAn").AsString());
        DT.SetChecked(use == "DT");
        KT.SetChecked(use == "KT");
    }
}

ui::Edit* TVTransNFrm::Level(int i) {
    ui::Edit* levels[] = {&An1, &An2, &An3, &An4, &An5};
    return levels[i - 1];
}

ui::CheckBox* TVTransNFrm::Reset(int i) {
    ui::CheckBox* boxes[] = {&RAn1, &RAn2, &RAn3, &RAn4, &RAN5};
    return boxes[i - 1];
}

void TVTransNFrm::RAn1Click(int level) {
    ui::Edit* e = Level(level);
    if (Reset(level)->Checked()) {
        e->SetText(kReset);
        e->SetEnabled(false);
    } else {
        e->SetEnabled(true);
        SetActiveControl(e);
    }
}

bool TVTransNFrm::BitBtn1Click() {
    try {
        table_.First();
        if (table_.Eof())
            table_.Append();
        else
            table_.Edit();
        table_.FieldByName("SM").SetAsString(core::Trim(SM.Text()));
        for (int i = 1; i <= 5; ++i)
            table_.FieldByName("An" + std::to_string(i)).SetAsString(core::Trim(Level(i)->Text()));
        // Neither button chosen keeps the stored value.
        if (DT.Checked() || KT.Checked())
            table_.FieldByName("UseAn").SetAsString(DT.Checked() ? "DT" : "KT");
        table_.Post();
    } catch (const std::exception& e) {
        table_.Cancel();
        ui::ShowMessageDialog(e.what(), ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
        return false;
    }
    return true;
}

} // namespace assets
