// The question what a new document line is (material, goods, products, fixed asset, protocol,
// consignment protocol, service or free text), asked in the sales documents' menu window with
// the kinds the document allows, enabled by the user's restrictions; the last choice is kept.
#pragma once
#include <functional>
#include <string>

#include "platform/ui/Form.h"

namespace common {

// Kind numbers: the menu buttons' Tag and the result.
enum LineKind {
    lkMaterials = 200,
    lkGoods = 205,
    lkProducts = 210,
    lkFixedAssets = 215,
    lkByProtocol = 220,
    lkConsignment = 9751,
    lkServices = 300,
    lkFreeText = 400,
    lkExit = 500
};

// The menu window as the question uses it: its buttons btnMat, btnStok, btnGP, btnDMA, btnProt,
// BtnConsi, btnUsl, btnFreetext and btnExit, found by name, set Ctag and close it.
class LineKindMenuForm : public ui::Form {
public:
    using ui::Form::Form;
    int Ctag = 0;
};

// Creates the menu window without owner; the program installs the sales documents' window.
void SetLineKindMenuFactory(std::function<ui::Owned<LineKindMenuForm>()> factory);

// The menu window as the program installed it, not shown (its buttons as the question names
// them); empty when none is installed.
ui::Owned<LineKindMenuForm> MakeLineKindMenu();

// Shows the menu with the kinds whose Show flag is set (free text with ShowFreeText, "Изход"
// always), captioned Caption and centred on Parent when given, and returns the kind chosen;
// closing the menu otherwise returns the kind chosen last (registry value "FaktChoice"). The
// first call after a new sales invoice returns that kind without a menu when setting
// 1/703/789/919 is on. A result other than 500 is remembered.
int ChooseLineKind(bool ShowMat, bool ShowStok, bool ShowGP, bool ShowDMA, bool ShowProt,
                   bool ShowUsl, bool ShowFreeText, const std::string& Caption, bool ShowConsi,
                   const std::string& ProtCaption, ui::Form* Parent);

} // namespace common
