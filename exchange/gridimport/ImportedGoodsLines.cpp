// The shared part of the document-line imports.
#include "exchange/gridimport/ImportedGoodsLines.h"

#include "platform/ui/MessageDialog.h"

namespace exchange {

documents::GoodsLineRequest ImportedGoodsLine(const std::string& code, double quantity,
                                              data::DataSet* lines, core::DateTime date) {
    documents::GoodsLineRequest req;
    req.Lines = lines;
    req.Sign = 22;
    req.EntryMode = 1;
    req.Date = date;
    req.Append = true;
    req.Import = true;
    req.ImportCode = code;
    req.ImportQuantity = quantity;
    return req;
}

void ShowLinesImported(int problems, int imported) {
    ui::ShowMessageDialog(
        "Импорирането завърши\r\n\r\nПроблеми с типовете данни: " + std::to_string(problems) +
            "\r\n" + "Импортирани записи: " + std::to_string(imported),
        ui::mtInformation, "", {ui::mbOK});
}

} // namespace exchange
