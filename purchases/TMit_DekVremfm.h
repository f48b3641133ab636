// The temporary customs declaration (739): the declaration window in its temporary kind, whose
// goods are taken out of the bonded warehouse account line by line in the goods-line dialog, in
// a currency at a rate.
#pragma once
#include "purchases/CustomsDeclarationForm.h"

namespace purchases {

class TMit_DekVremfm : public CustomsDeclarationForm {
public:
    explicit TMit_DekVremfm(ui::Component* owner)
        : CustomsDeclarationForm(owner, CustomsDeclarationKind::Temporary) {}

    ui::MaskEdit& MaskEdit2 = DataSch;
    ui::MaskEdit& MaskEdit1 = DataDoc;
    ui::Label& SumLabel = TotalValue;
    ui::Label& Label4 = TotalMito;

    data::MemTable* tbDanni() { return Costs(); }
    data::MemTable* matTable() { return Goods(); }
    bool GoodsChanged() const { return DocumentsChanged(); }
    void MaskEdit2Exit() { DataSchExit(); }
    void MaskEdit1Exit() { DataDocExit(); }
};

} // namespace purchases
