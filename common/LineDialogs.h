// The line dialogs of the purchase invoice and of recipes as their launchers see them, the
// purchase invoice window, and the factories through which the program supplies them. The
// dialogs themselves belong to the purchases and production subsystems, which derive from
// these classes; the launchers reach their controls by name.
#pragma once
#include <functional>
#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/StringList.h"

namespace common {

// A line dialog of the purchase invoice. RetSud is the line, one value per item; FillFields
// shows it in the controls; on OK the dialog has written the edited line back into RetSud.
class PurchaseLineDialog : public ui::Form {
public:
    using ui::Form::Form;
    ui::StringList RetSud;
    int ChangesFlag = 0;
    bool SilentFL = false; // exit handlers show no messages
    virtual void FillFields() = 0;
};

// Goods and materials ("Стоки и материали") or a service ("УСЛУГА"): one dialog whose kind
// decides which of these its launcher fills. Goods: controls NRL, DDSOsnLB, DDSOsn, DDSOsnCap,
// IntrPan, OKBitBtn, BitBtn1, NoteCap, Note; services: NRL, DOSLb, DDSCod, DOSCap.
class PurchaseItemLineDialog : public PurchaseLineDialog {
public:
    using PurchaseLineDialog::PurchaseLineDialog;
    std::string VVal; // the currency of a new line
    // Goods.
    int KorFL = 0;
    std::string DocumentNumber; // the invoice's number
    std::string Warehouse;      // the invoice's warehouse
    std::string ZaData;         // the document date
    std::string ADostaw4ik;     // the supplier
    std::string VariOp;
    int APoDogowor = 0;
    // Services.
    std::string DostVidDoc;
    std::string DostVidSdelka;
    std::string MaskaVal;
    std::string PassSDT; // the document date
    std::string UslCust;
    // What the dialog does on showing; the service launcher calls it before showing a line.
    virtual void FormShow() {}
};
using PurchaseGoodsLineDialog = PurchaseItemLineDialog;
using PurchaseServiceLineDialog = PurchaseItemLineDialog;

// Fixed assets; controls NRL, DOSLb, DOS. The dialog reads the open purchase invoice window.
class PurchaseAssetLineDialog : public PurchaseLineDialog {
public:
    using PurchaseLineDialog::PurchaseLineDialog;
    std::string VariOp;
};

// Free text ("Свободен текст"); the edit edtext.
class FreeTextLineDialog : public ui::Form {
public:
    using ui::Form::Form;
    int RNum = 0;
};

// A recipe's resources ("Ресурси"); controls NeedIDE, NRL, NResE.
class RecipeResourceDialog : public ui::Form {
public:
    using ui::Form::Form;
    ui::StringList RetSud;
    std::string IzdelieID;
    std::string RecNom;
    std::string DFRes;
    int LastRCIdx = 0;
    virtual void FillFields() = 0;
    // Writes the controls back into RetSud without showing the dialog.
    virtual void FillRetSud() = 0;
};

// The purchase invoice window ("725. Фактура покупки"); controls NDocE, ChP, ProtPanel,
// ProtFakt.
class PurchaseInvoiceWindow : public ui::Form {
public:
    using ui::Form::Form;
    std::string TmpSkl; // the warehouse
    // What the fixed-asset line dialog reads of the open invoice: the amount mask of its
    // currency, its document kind and its accounting date ("dd.MM.yyyy").
    std::string MaskaValuta;
    std::string VidDoc;
    std::string SchData;
};

// What the purchase invoice passes to the chooser of goods from the supplier's protocols.
struct ProtocolGoodsRequest {
    std::string Supplier;
    std::string DocDate;  // the accounting date
    std::string Currency; // the invoice's
    int No = 0;           // the row number every chosen row carries
    bool Vat = false;     // VAT is charged on the protocol goods
};

// What the purchase invoice passes to the delivered-goods protocol line dialog.
struct DeliveredGoodsLineRequest {
    std::string PriceKind = "_";
    std::string Currency;
    bool Vat = false;    // VAT is charged on the protocol goods
    std::string DocDate; // the accounting date
    int PriceFlag = 1;
    int Kind = 97151;
    int DocType = 725;
    std::string Supplier; // the dialog's warehouse and contractor
    bool NewLine = true;
    int No = 0;
};

// The program installs these; each dialog factory creates its dialog, which the launcher frees.
struct LineDialogFactories {
    // Owned by the purchase invoice window (registered with it, freed by the launcher).
    std::function<ui::Owned<PurchaseGoodsLineDialog>(ui::Component* owner)> Goods;
    std::function<ui::Owned<PurchaseAssetLineDialog>()> Asset;
    std::function<ui::Owned<PurchaseServiceLineDialog>()> Service;
    std::function<ui::Owned<FreeTextLineDialog>()> FreeText;
    std::function<ui::Owned<RecipeResourceDialog>()> RecipeResource;
    // Creates the purchase invoice window through the application (it stays open).
    std::function<PurchaseInvoiceWindow&()> PurchaseInvoice;
    // The recipe window's resource text (DFRes), set after a resource line is confirmed.
    std::function<void(const std::string& text)> SetRecipeResourceText;
    // The choice of goods from a supplier's open purchase protocols.
    std::function<bool(const ProtocolGoodsRequest& request, ui::StringList& lines)>
        ChooseSupplierProtocolGoods;
    // The delivered-goods protocol line: Lines the row to correct (empty for a new one), on OK
    // the row returned; false and Lines unchanged otherwise.
    std::function<bool(const DeliveredGoodsLineRequest& request, ui::StringList& lines)>
        DeliveredGoodsLine;
};
void SetLineDialogFactories(LineDialogFactories factories);
const LineDialogFactories& GetLineDialogFactories();

} // namespace common
