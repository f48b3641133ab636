// Pick lists answered in tests.
#include "testing/PickLists.h"

#include <utility>

#include "common/TFormHelp.h"
#include "platform/ui/Form.h"

namespace testkit {

void AnswerPickList(ui::TestDriver& driver, const std::string& field,
                    std::vector<std::string>& offered, std::optional<data::Value> choose) {
    driver.OnModal("FormHelp",
                   [&driver, field, &offered, choose = std::move(choose)](ui::Form& form) {
                       auto& help = dynamic_cast<common::TFormHelp&>(form);
                       for (help.CDSHelp.First(); !help.CDSHelp.Eof(); help.CDSHelp.Next())
                           offered.push_back(help.CDSHelp.FieldByName(field).AsString());
                       if (choose && help.CDSHelp.Locate(field, {*choose}, {}))
                           driver.Click(help.OkBtn);
                       else
                           driver.Click(help.ExitBtn);
                   });
}

} // namespace testkit
