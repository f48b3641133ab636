// The import of a sales-type document's goods lines from a CSV, ".xls" or ".xlsx" file: the
// file shown in a grid whose columns the user marks (warehouse, code, quantity, unit price,
// quantity in the second unit), and each row added through the goods line dialog.
#pragma once
#include <string>

#include "exchange/gridimport/ColumnImportGrid.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichGrid.h"

namespace data {
class DataSet;
}
namespace documents {
class GoodsLineHost;
}

namespace exchange {

// The roles a column may take, in the order of the role list.
inline constexpr const char* kColumnRoles[] = {"Не се импортира", "Склад",
                                               "Код(Означение)",  "Количество",
                                               "Единична цена",   "Кол-во 2ра мярка"};

class TDocImport_Frm : public ui::Form {
public:
    explicit TDocImport_Frm(ui::Component* owner);

    ui::Panel SklPan{this, "SklPan"};
    ui::Label SklLb{this, "SklLb", &SklPan};
    ui::Edit Skld{this, "Skld", &SklPan};
    ui::Label SklCap{this, "SklCap", &SklPan};
    ui::Label StRowLb{this, "StRowLb", &SklPan};
    ui::Edit StRow{this, "StRow", &SklPan};
    ui::Label StRowLb2{this, "StRowLb2", &SklPan};
    ui::RadioButton Stoki{this, "Stoki", &SklPan};
    ui::RadioButton Materiali{this, "Materiali", &SklPan};
    ui::RadioButton GProd{this, "GProd", &SklPan};
    // The current column's mark and role (the grid shows them in its first two rows).
    ui::CheckBox ColMark{this, "ColMark", &SklPan};
    ui::ComboBox ColRole{this, "ColRole", &SklPan};
    ui::RichGrid TextGRID{this, "TextGRID"};
    ui::Label PriceLb{this, "PriceLb"};
    ui::Edit EdPrice{this, "EdPrice"};
    ui::Label PrcCap{this, "PrcCap"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    // Set by the opening procedure.
    core::DateTime SchDt;
    std::string PriceList, TopVal, CustNum;
    bool FDDS = false;
    int NNED = 789;
    data::DataSet* TempCDS = nullptr;
    documents::GoodsLineHost* Owner = nullptr;
    // Set when the goods line dialog's "Отказ от изписването" stopped the import.
    bool SACancel = false;

    // The file's rows under the two rows of marks and roles (none marked), with a first column
    // of row numbers.
    void LoadRows(const std::vector<std::vector<std::string>>& rows);
    // Column c (1 = the file's first) marked or not, with its role.
    void SetColumn(int c, bool marked, const std::string& role);

    void BitBtn2Click();
    void SkldExit();
    void SkldDblClick();
    void EdPriceExit();
    void EdPriceDblClick();
    void StRowExit();
    void TextGRIDClick();
    void ColMarkClick();
    void ColRoleChange();
    void FormShow();

private:
    void PlaceControls();
    ColumnImportGrid grid_;
};

// Asks for the file (starting in the folder of registry value "ImportPath"), loads it and shows
// the window; the lines it imports are appended to lines. A file that cannot be loaded is
// reported and nothing is imported.
void ImportDocumentRowsFromFile(const std::string& customer, const std::string& priceList,
                                const std::string& currency, const std::string& date, bool vat,
                                data::DataSet& lines, int docType, documents::GoodsLineHost* owner);

// The file's rows for the window (ReadColumnImportFile).
std::vector<std::vector<std::string>> ReadDocumentRowsFile(const std::string& path);

} // namespace exchange
