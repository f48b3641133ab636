// The proforma register window: the firm's proformas in a read-only grid with the customer's and
// the currency's names; "Изтриване" takes a row out of the register (the posted proforma stays).
// The proforma-number prompt with its pick list.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"

namespace sales {

// The register's rows with the lookups KlName and ValTxt, by number; false when the server
// refused the read.
bool ReadProformaRegister(std::unique_ptr<data::MemTable>& rows);
// Deletes the register row of the number through the server's checked write of the table;
// false with the server's reason in why when it was refused.
bool DeleteProformaRegisterRow(const std::string& number, std::string& why);

class TFManipProf : public ui::Form {
public:
    explicit TFManipProf(ui::Component* owner);

    std::unique_ptr<data::MemTable> TProf;
    ui::DBGrid DBGrid1{this, "DBGrid1"};
    ui::BitBtn BitBtn1{this, "BitBtn1"};
    ui::BitBtn BitBtn2{this, "BitBtn2"};

    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void OpenRegister();
};

// Registers the window as the target of the feature table's row.
void RegisterProformaRegisterWindow();

// The proforma-number prompt of the report dialogs with its pick list over the register: the
// proformas' list of the document services (nothing for packing lists, whose list is not here).
int ShowProformaPromptWithPickList(const std::string& caption, std::string& number,
                                   std::string& date);
// Offers the prompt above to the report dialogs.
void InstallProformaPrompt();

} // namespace sales
