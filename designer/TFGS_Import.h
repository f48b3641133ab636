// The question of the import for an incoming report whose number exists: skip it, replace the
// stored one, or store it under a number typed.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace designer {

// An incoming report as the question names it.
struct IncomingReportName {
    int ID = 0;
    std::string Name;
};

class TFGS_Import : public ui::Form {
public:
    explicit TFGS_Import(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Label Label2{this, "Label2"};
    ui::Label Label3{this, "Label3"};
    ui::RadioGroup RadioGroup1{this, "RadioGroup1"};
    ui::Edit Edit1{this, "Edit1"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    // The reports of the folder (their numbers may not be typed) and the stored reports a
    // typed number may not take: found by number, with their names.
    std::vector<IncomingReportName> Table1;
    std::function<std::optional<std::string>(int)> StoredName;

    void RadioGroup1Click();

private:
    void BitBtn1Click();
    void Refuse(const std::string& text);
};

} // namespace designer
