// The list layouts of the production reports built from rows as data: the page frame with the
// report's code line, the title and its subtitle lines, groups by field with their caption
// lines (the column captions under the innermost), the detail columns and the signature lines
// of the summary band. The rows come ready from one query.
#pragma once
#include <string>
#include <vector>

#include "platform/data/MemTable.h"
#include "platform/report/Report.h"
#include "platform/ui/Form.h"

namespace production {

struct ListColumn {
    std::string Field, Caption;
    int Width = 0; // 0: what the other columns leave
    int Tag = 0;   // 99 a quantity; 0 a text
};

// A caption line of a group: the caption and the field printed after it.
struct ListCaption {
    std::string Caption, Field;
};

struct ListGroup {
    std::string Field; // the rows' field whose change starts the group
    std::vector<ListCaption> Lines;
};

struct ListLayoutDef {
    std::string Code, Title;
    int Subtitles = 0; // lines under the title (SubL1...) the caller fills
    std::vector<ListGroup> Groups;
    std::vector<ListColumn> Columns;
    std::vector<std::string> Signatures;
};

class ProductionListLayout : public ui::Form {
public:
    ProductionListLayout(ui::Component* owner, const std::string& name, const ListLayoutDef& def);

    data::MemTable Rows;
    report::Report QRep{this, "QRep"};
    report::QRLabel *TitleUpL = nullptr, *TitleL = nullptr;
    std::vector<report::QRLabel*> SubL;
};

// The rows into the layout and the preview under the title; "Няма  данни за справката!" and
// false, with no preview, when there are none.
bool PreviewListLayout(ProductionListLayout& layout, const data::DataSet& rows,
                       const std::string& title);

} // namespace production
