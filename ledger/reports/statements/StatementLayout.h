// The frame the statement layouts share: the heading, "на" and the firm, the period line, a
// column header of two sides (line texts and amount columns) with a column-number band printed
// from the second page on, one detail line per result row and the signature lines.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/TFormR_M.h"

namespace ledger {

// One side of a statement: its heading, its line-text field and heading, and its amount
// fields with their headings under one amount heading.
struct StatementSideDef {
    const char* Heading;
    const char* TextField;
    const char* TextHeading;
    const char* AmountHeading;
    std::vector<std::pair<const char*, const char*>> Amounts; // field, heading
};

class StatementLayout : public report::TFormR_M {
public:
    StatementLayout(ui::Component* owner, std::string name, const std::string& rowsName,
                    const std::vector<StatementSideDef>& sides);

    // The result rows the detail lines show.
    data::MemTable Rows;

    report::QRLabel NaL{this, "NaL", &QRBand1};
    report::QRLabel FirmNameL{this, "FirmNameL", &QRBand1};
    report::QRLabel MesGodL{this, "MesGodL", &QRBand1};

    report::QRBand ColumnHeader{this, "ColumnHeader", &R833, report::BandType::ColumnHeader};
    report::QRChildBand ColumnNumbers{this, "ColumnNumbers", &R833, &ColumnHeader};
    report::QRBand Detail{this, "Detail", &R833, report::BandType::Detail};
    report::QRBand Closing{this, "Closing", &R833, report::BandType::Summary};
    report::QRLabel ChiefL{this, "ChiefL", &Closing};
    report::QRLabel ChiefNameL{this, "ChiefNameL", &Closing};
    report::QRLabel BossProfL{this, "BossProfL", &Closing};
    report::QRLabel BossNameL{this, "BossNameL", &Closing};

    // The caption of the preview window.
    std::string PreviewCaption;

    // Headings of side i (0 the left side): the side, the line texts, the amounts and the
    // amount column k.
    report::QRLabel& SideHeading(int i) { return *sides_.at(i).Side; }
    report::QRLabel& TextHeading(int i) { return *sides_.at(i).Text; }
    report::QRLabel& AmountHeading(int i) { return *sides_.at(i).Amount; }
    report::QRLabel& ColumnHeading(int i, int k) { return *sides_.at(i).Columns.at(k); }
    int SideCount() const { return static_cast<int>(sides_.size()); }

    // Takes the rows, the firm's data and the session's number masks.
    void SetRows(const data::DataSet& rows);
    // The heading and the period line.
    void SetHeading(const std::string& heading);

private:
    struct Side {
        std::unique_ptr<report::QRLabel> Side, Text, Amount;
        std::vector<std::unique_ptr<report::QRLabel>> Columns, Numbers;
        std::vector<std::unique_ptr<report::QRDBText>> Cells;
    };
    std::vector<Side> sides_;
};

} // namespace ledger
