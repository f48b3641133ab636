// The transport efficiency grid (an MDI child): the long-form result of the transport report
// shown pivoted, one column per executor, client and measure, with the executors' and clients'
// names in its two heading rows; total rows marked; saved as HTML.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/data/Table.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace custom {

class TTesborSpr1_Frm : public ui::Form {
public:
    explicit TTesborSpr1_Frm(ui::Component* owner);
    ~TTesborSpr1_Frm() override;

    int SprKnd = 0;        // 0 by month, 1 summary
    bool ExFl = false;     // true: no colours
    std::string AnNivoKod; // catalogue of the clients' level
    std::string AnNivoIzp; // catalogue of the executors' level

    ui::Panel Panel1{this, "Panel1"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::DBGrid DBGrid1{this, "DBGrid1"};

    // The result table in the session's work tables; dropped when the window closes.
    data::Table STB;
    // The rows as shown: the fixed fields, then V1, V2, … one per value column.
    data::MemTable Shown;

    struct ValueColumn {
        std::string Izp, Kl, Measure;
    };
    std::vector<ValueColumn> ValueColumns;

    // Opens STB on the result table and lays the grid out over its pivot.
    void OpenResult(const std::string& tableName);
    // The grid as an HTML table: the heading rows, then every row's shown texts.
    std::string GridHtml() const;

    void SaveBtnClick();
    void FormClose(ui::Component& sender, ui::CloseAction& action);
    void GridCellStyle(ui::DBGrid& sender, int row, const std::string& fieldName,
                       ui::DBGridCellStyle& style);

private:
    void Pivot();
    void LayOut();
    std::string ManText(const std::string& catalogue, const std::string& code) const;
};

} // namespace custom
