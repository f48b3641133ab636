// What the designer and the viewer windows share: the definition they work on (number, name,
// kind, grids, borders) and the grid that shows its Bulgarian cells; the caption is the name.
#pragma once
#include <string>

#include "designer/posting/ReportDefinition.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichGrid.h"

namespace designer {

class ReportGridWindow : public ui::Form {
public:
    ReportGridWindow(ui::Component* owner, const std::string& name);

    ui::RichGrid AdvStringGrid1{this, "AdvStringGrid1"};

    // Takes the definition, shows its Bulgarian grid and its name as the caption.
    void SetDefinition(ReportDefinition definition);
    const ReportDefinition& Definition() const { return def_; }
    int ID() const { return def_.ID; }
    const std::string& NameSpr() const { return def_.NameSpr; }
    int VidSpr() const { return def_.VidSpr; }
    // A new number, name and kind from the report's data dialog; the caption shows the name.
    void SetHeader(int id, std::string name, int kind);

private:
    ReportDefinition def_;
};

} // namespace designer
