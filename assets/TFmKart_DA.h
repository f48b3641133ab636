// The asset card "Дълготрайни активи": one asset of DA_Main a time, with its accounts and their
// names, its classification, its location and its accessories. The movement data (unit, person,
// value, tax category, date of putting into service) are shown read-only: the movement documents
// keep them, and the server refuses a card that changes them.
#pragma once
#include <string>
#include <vector>

#include "catalogs/TFmKart.h"
#include "platform/ui/PageControl.h"

namespace assets {

// Declares the asset card as nested groups of controls on top of the catalogue card TFmKart, which
// supplies the record handling that the overrides extend. Most codes are held as a CodeRow, and
// the private table codes_ points at those rows to tell the handlers which field and kind each one
// has. Members are constructed in the order written, so the page control comes before its tabs,
// and the tabs before the rows that name them as parents. Two pieces of state outlive a single
// record: the unit ids behind the combo box and the firm filter.
class TFmKart_DA : public catalogs::TFmKart {
public:
    // Places and binds the controls only; the register's fields, the units and the filter are
    // dealt with in FormCreate.
    explicit TFmKart_DA(ui::Component* owner);

    // A code edit with its caption and the name of the code beside it.
    struct CodeRow {
        ui::Label Caption;
        // The only part of the row that is bound to a field; its parent also tells ShowNames
        // whether the row is in view.
        ui::Edit Code;
        // Filled by lookup, never stored; empty when the code is empty or not found.
        ui::Label Name;
    };

    ui::Label lbIme{this, "lbIme"};
    // Also passed to the accessories window as the asset's name.
    ui::Edit Ime{this, "Ime"};
    ui::Label lbFabr_N{this, "lbFabr_N"};
    ui::Edit Fabr_N{this, "Fabr_N"};
    ui::Label lbMejd_N{this, "lbMejd_N"};
    ui::Edit Mejd_N{this, "Mejd_N"};
    ui::Label lbEKOS{this, "lbEKOS"};
    ui::Edit EKOS{this, "EKOS"};
    CodeRow BalSmetka{{this, "lbBal_smetka"}, {this, "Bal_smetka"}, {this, "lbBal_smetkaName"}};
    CodeRow BalMsm{{this, "lbBalMsm"}, {this, "BalMsm"}, {this, "lbBalMsmName"}};
    CodeRow BalSmVar{{this, "lbBalSmVar"}, {this, "BalSmVar"}, {this, "lbBalSmVarName"}};

    // The posting accounts by tab.
    ui::PageControl PageControl1{this, "PageControl1"};
    // Each tab is given the page control it belongs to, so PageControl1 has to be declared above
    // them.
    ui::TabSheet TabAmort{this, "TabAmort", PageControl1};
    ui::TabSheet TabRazhod{this, "TabRazhod", PageControl1};
    ui::TabSheet TabPokupka{this, "TabPokupka", PageControl1};
    ui::TabSheet TabProdajba{this, "TabProdajba", PageControl1};
    ui::TabSheet TabPreocenka{this, "TabPreocenka", PageControl1};
    // The third argument is the parent tab. All three parts must name the same one, or the name
    // would be placed and refreshed apart from its code.
    CodeRow AmSmetka{{this, "lbAmSmetka", &TabAmort},
                     {this, "AmSmetka", &TabAmort},
                     {this, "lbAmSmetkaName", &TabAmort}};
    CodeRow AmMsmetka{{this, "lbAmMsmetka", &TabAmort},
                      {this, "AmMsmetka", &TabAmort},
                      {this, "lbAmMsmetkaName", &TabAmort}};
    CodeRow Amvari{{this, "lbAmvari", &TabAmort},
                   {this, "Amvari", &TabAmort},
                   {this, "lbAmvariName", &TabAmort}};
    CodeRow RazAmorSm{{this, "lbRazAmorSm", &TabRazhod},
                      {this, "RazAmorSm", &TabRazhod},
                      {this, "lbRazAmorSmName", &TabRazhod}};
    CodeRow RazAmorMSm{{this, "lbRazAmorMSm", &TabRazhod},
                       {this, "RazAmorMSm", &TabRazhod},
                       {this, "lbRazAmorMSmName", &TabRazhod}};
    CodeRow RazAmorVari{{this, "lbRazAmorVari", &TabRazhod},
                        {this, "RazAmorVari", &TabRazhod},
                        {this, "lbRazAmorVariName", &TabRazhod}};
    // An expense unit that can be picked and is checked on exit, unlike Zveno_ID. It is one of the
    // four fields an older register may lack.
    CodeRow Zveno_raz{{this, "lbZveno_raz", &TabRazhod},
                      {this, "Zveno_raz", &TabRazhod},
                      {this, "lbZveno_razName", &TabRazhod}};
    // This tab and the sales tab are hidden, yet their rows stay bound, and btnNewClick copies
    // their fields to a new asset.
    CodeRow Sm_Pok{{this, "lbSm_Pok", &TabPokupka},
                   {this, "Sm_Pok", &TabPokupka},
                   {this, "lbSm_PokName", &TabPokupka}};
    CodeRow MSm_Pok{{this, "lbMSm_Pok", &TabPokupka},
                    {this, "MSm_Pok", &TabPokupka},
                    {this, "lbMSm_PokName", &TabPokupka}};
    CodeRow Vari_Pok{{this, "lbVari_Pok", &TabPokupka},
                     {this, "Vari_Pok", &TabPokupka},
                     {this, "lbVari_PokName", &TabPokupka}};
    CodeRow Sm_Prod{{this, "lbSm_Prod", &TabProdajba},
                    {this, "Sm_Prod", &TabProdajba},
                    {this, "lbSm_ProdName", &TabProdajba}};
    CodeRow MSm_Prod{{this, "lbMSm_Prod", &TabProdajba},
                     {this, "MSm_Prod", &TabProdajba},
                     {this, "lbMSm_ProdName", &TabProdajba}};
    CodeRow Vari_Prod{{this, "lbVari_Prod", &TabProdajba},
                      {this, "Vari_Prod", &TabProdajba},
                      {this, "lbVari_ProdName", &TabProdajba}};
    CodeRow RezSmetka{{this, "lbRezSmetka", &TabPreocenka},
                      {this, "RezSmetka", &TabPreocenka},
                      {this, "lbRezSmetkaName", &TabPreocenka}};
    CodeRow RezMSmetka{{this, "lbRezMSmetka", &TabPreocenka},
                       {this, "RezMSmetka", &TabPreocenka},
                       {this, "lbRezMSmetkaName", &TabPreocenka}};
    CodeRow RezVari{{this, "lbRezVari", &TabPreocenka},
                    {this, "RezVari", &TabPreocenka},
                    {this, "lbRezVariName", &TabPreocenka}};

    // Values and commissioning.
    ui::Label lbPrezerv{this, "lbPrezerv"};
    // The one edit of this group that can be typed into; the next three are read-only.
    ui::Edit Prezerv{this, "Prezerv"};
    ui::Label lbData_PV{this, "lbData_PV"};
    ui::Edit Data_PV{this, "Data_PV"};
    ui::Label lbPStoin{this, "lbPStoin"};
    ui::Edit PStoin{this, "PStoin"};
    ui::Label lbDanNormaID{this, "lbDanNormaID"};
    ui::Edit DanNormaID{this, "DanNormaID"};
    // Classification.
    CodeRow Gr{{this, "lbGr"}, {this, "Gr"}, {this, "lbGrName"}};
    // Has a meaning only together with Gr, and GrGrGr only together with both; NameOf and the pick
    // lists read the upper levels from these edits.
    CodeRow GrGr{{this, "lbGrGr"}, {this, "GrGr"}, {this, "lbGrGrName"}};
    CodeRow GrGrGr{{this, "lbGrGrGr"}, {this, "GrGrGr"}, {this, "lbGrGrGrName"}};
    // Location.
    CodeRow Zveno_ID{{this, "lbZveno_ID"}, {this, "Zveno_ID"}, {this, "lbZveno_IDName"}};
    // Read-only together with Zveno_ID; its name is still looked up.
    CodeRow Mol_ID{{this, "lbMol_ID"}, {this, "Mol_ID"}, {this, "lbMol_IDName"}};
    ui::Label lbFirmaID{this, "lbFirmaID"};
    // The field the firm filter compares; an asset left without it is not shown while the filter
    // is on.
    ui::Edit FirmaID{this, "FirmaID"};
    ui::Label lbMiarka{this, "lbMiarka"};
    // Item n corresponds to MiarkaIds[n]; FillUnits is the one place that changes either list.
    ui::ComboBox cbMiarka{this, "cbMiarka"};
    ui::Edit Miarka_ID{this, "Miarka_ID"}; // the stored unit behind the combo box
    // Accessories.
    ui::GroupBox gbPrinadl{this, "gbPrinadl"};
    // Enabled only during editing, because btnPrinadlClick does nothing outside it.
    ui::Button btnPrinadl{this, "btnPrinadl", &gbPrinadl};

    // The unit ids behind the combo box's items.
    std::vector<std::string> MiarkaIds;

    void FormCreate() override;
    void FormShow() override;
    void btnNewClick() override;
    void btnEditClick() override;
    void btnDelClick() override;
    void btnOKClick() override;
    void btnEscClick() override;
    void edFindDblClick() override;
    void btnPrinadlClick();
    void PageControl1Change();

protected:
    // Sets the controls that are not bound themselves, the unit combo box and the code names, from
    // the edits that are.
    void FieldsLoaded() override;

private:
    // Selects the naming query, the pick list and the exit check, so a new kind needs a case in
    // NameOf and CodeDblClick.
    enum class CodeKind { Account, Variant, Group, SubGroup, Kind, Unit, Person };
    struct CodeField {
        // Points at a member of this form and does not own it; the entry must not be used after
        // the form is gone.
        CodeRow* Row;
        // The field's name in DA_Main, which can differ from the edit's member name: BalSmetka is
        // stored in Bal_smetka.
        std::string Field;
        CodeKind Kind;
    };
    void PlaceRows();
    void BindCodes();
    void ShowNames();
    // The result also depends on the Gr and GrGr edits for subgroups and kinds, not on the
    // arguments alone.
    std::string NameOf(CodeKind kind, const std::string& code) const;
    void CodeDblClick(const CodeField& f);
    void CodeExit(const CodeField& f);
    void FillUnits();
    void ApplyFirmFilter();
    bool Editing() const { return Fl; }

    // Filled once by BindCodes; the handlers hold copies of its entries, so a later change here
    // would not reach them.
    std::vector<CodeField> codes_;
    // Trimmed firm text, or empty when no filter applies; the record filter and the search list
    // both use it, so they show the same assets.
    std::string firmFilter_;
};

} // namespace assets
