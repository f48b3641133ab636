// Stand-ins for the purchase invoice's line dialogs: plain forms with the controls the launchers
// reach by name, installed as the line-dialog factories (the invoice window's own factory is
// kept). A test answers each showing with a TestDriver action; Answer fills the dialog's row and
// closes it with OK, Cancel closes it without one.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "common/LineDialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TestDriver.h"

namespace testkit {

class GoodsDialogDouble : public common::PurchaseGoodsLineDialog {
public:
    explicit GoodsDialogDouble(ui::Component* owner)
        : common::PurchaseGoodsLineDialog(owner, "StokForm") {
        SetBounds(0, 0, 500, 600);
        IntrPan.SetBounds(0, 400, 500, 120);
    }
    void FillFields() override {}
    ui::Label NRL{this, "NRL"}, DDSOsnLB{this, "DDSOsnLB"}, DDSOsnCap{this, "DDSOsnCap"},
        NoteCap{this, "NoteCap"}, NSklL{this, "NSklL"};
    ui::Edit DDSOsn{this, "DDSOsn"}, Note{this, "Note"}, NSkladE{this, "NSkladE"};
    ui::Panel IntrPan{this, "IntrPan"};
    ui::Button OKBitBtn{this, "OKBitBtn"}, BitBtn1{this, "BitBtn1"};
};

class AssetDialogDouble : public common::PurchaseAssetLineDialog {
public:
    explicit AssetDialogDouble(ui::Component* owner)
        : common::PurchaseAssetLineDialog(owner, "DAForm") {}
    void FillFields() override {}
    ui::Label NRL{this, "NRL"}, DOSLb{this, "DOSLb"};
    ui::Edit DOS{this, "DOS"};
};

class ServiceDialogDouble : public common::PurchaseServiceLineDialog {
public:
    explicit ServiceDialogDouble(ui::Component* owner)
        : common::PurchaseServiceLineDialog(owner, "UslugForm") {}
    void FillFields() override {}
    void FormShow() override {}
    ui::Label NRL{this, "NRL"}, DOSLb{this, "DOSLb"};
    ui::Edit DDSCod{this, "DDSCod"};
};

class TextDialogDouble : public common::FreeTextLineDialog {
public:
    explicit TextDialogDouble(ui::Component* owner) : common::FreeTextLineDialog(owner, "Fmtext") {}
    ui::Edit edtext{this, "edtext"};
};

// Installs the four doubles over the factories installed now.
inline void InstallPurchaseLineDialogDoubles() {
    common::LineDialogFactories f = common::GetLineDialogFactories();
    f.Goods = [](ui::Component* owner) {
        return ui::Owned<common::PurchaseGoodsLineDialog>(new GoodsDialogDouble(owner));
    };
    f.Asset = [] {
        return ui::Owned<common::PurchaseAssetLineDialog>(new AssetDialogDouble(nullptr));
    };
    f.Service = [] {
        return ui::Owned<common::PurchaseServiceLineDialog>(new ServiceDialogDouble(nullptr));
    };
    f.FreeText = [] {
        return ui::Owned<common::FreeTextLineDialog>(new TextDialogDouble(nullptr));
    };
    common::SetLineDialogFactories(std::move(f));
}

// Takes the doubles out again.
inline void RemovePurchaseLineDialogDoubles() {
    common::LineDialogFactories f = common::GetLineDialogFactories();
    f.Goods = nullptr;
    f.Asset = nullptr;
    f.Service = nullptr;
    f.FreeText = nullptr;
    common::SetLineDialogFactories(std::move(f));
}

// An answer that returns the row (a free-text dialog: its text is item 1) and closes with OK.
inline ui::TestDriver::Action Answer(std::vector<std::string> row) {
    return [row = std::move(row)](ui::Form& form) {
        if (auto* d = dynamic_cast<common::PurchaseLineDialog*>(&form))
            d->RetSud.Assign(row);
        else if (ui::Control* text = form.FindControl("edtext"); text && row.size() > 1)
            text->SetText(row[1]);
        form.SetModalResult(ui::mrOk);
    };
}

inline ui::TestDriver::Action Cancel() {
    return [](ui::Form& form) { form.SetModalResult(ui::mrCancel); };
}

} // namespace testkit
