// The conversion window of the customers' sales files and its stock panel. In conversion use a
// sales file is shown, converted into the sales import's lines and handed to the text import;
// in stock panel use (the Tag of skled) a device's stock file is stored for a warehouse and a
// date (0), the device's stock is compared with the system's (100), or the system's stock is
// shown with the prices of a price list (200).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "exchange/conversion/YoskConversion.h"
#include "platform/data/DataForward.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Form.h"
#include "platform/ui/RichGrid.h"

namespace exchange {

class TYoskImport_Frm : public ui::Form {
public:
    explicit TYoskImport_Frm(ui::Component* owner);
    ~TYoskImport_Frm() override;

    ui::Button YoskBtn{this, "YoskBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};
    ui::Button BitBtn2{this, "BitBtn2"};
    ui::Button SaveBtn{this, "SaveBtn"};
    ui::Panel NalPan{this, "NalPan"};
    ui::Label skledLb{this, "skledLb"};
    ui::Edit skled{this, "skled"};
    ui::Label sklcap{this, "sklcap"};
    ui::Label SchDateLb{this, "SchDateLb"};
    ui::MaskEdit SchDate{this, "SchDate"};
    ui::Label PrcCap{this, "PrcCap"};
    ui::Edit PrcLst{this, "PrcLst"};
    ui::RichGrid GRD{this, "GRD"};
    ui::StringGrid FGRD{this, "FGRD"};
    ui::DBGrid NalGRD{this, "NalGRD"};

    int FileType = 0;
    bool FHasTitle = false;
    int MrRes = 0;
    std::string FN;

    // The file's rows into GRD (a title row first when FHasTitle).
    void LoadRows(const std::vector<std::vector<std::string>>& rows);
    // The stock panel shown for the use of the tag (0, 100, 200).
    void ShowStockPanel(int tag);

    void SchDateExit();
    void SchDateKeyPress(char32_t& key);
    void SchDateDblClick();
    void skledDblClick();
    void skledExit();
    void PrcLstDblClick();
    void PrcLstExit();
    // The conversion of the loaded file (FileType 3 or 8) into the sales import's lines, once.
    void YoskBtnClick();
    void BitBtn2Click();
    void SaveBtnClick();

    // The date of SchDate; nothing when it is none.
    std::optional<core::DateTime> PanelDate() const;
    // The rows GRD shows (after its title row when FHasTitle).
    std::vector<std::vector<std::string>> FileRows() const;
    data::MemTable* Rcds() const { return rcds_.get(); }
    // The converted grid written as the import file of FN's name in the user's data folder
    // (FN becomes its path). Throws core::Error when it cannot be written.
    void SaveConvertedFile();

private:
    void PlaceControls();
    // FileType 8: the lines converted under the progress bar; a stop shows its line and keeps
    // "Импортиране" disabled.
    void ConvertSecondCustomersFile();
    // FGRD: the titles and one row per invoice.
    void FillPreview(const std::vector<YoskPreviewLine>& preview, const std::string& mask);
    // The date and the warehouse checked (MrRes); false after the warning.
    bool CheckDateAndWarehouse();
    // Tag 0: the question before the device stock of the warehouse and date is deleted.
    void AskDeleteStoredStock(const std::string& warehouse, core::DateTime date);
    void ShowComparison(const std::string& warehouse, core::DateTime date);
    void LoadStockWithPrices(const std::string& warehouse, core::DateTime date);

    std::unique_ptr<data::MemTable> rcds_;
};

// ShowStockGridImport: the window in its stock panel use with the Tag Mode × 100, shown without
// waiting (Mode 1 the comparison, 2 the stock with prices).
void ShowStockGridImport(int Mode);

// Text import kind 5: the device's stock file shown in the stock panel; once the date and the
// warehouse are given and the window closes with "Импортиране", its lines stored as the
// device stock of that warehouse and date. False: nothing stored.
bool ImportDeviceStockFile(const std::string& FileName, bool HasTitle);

// Text import kinds 4 and 8: the sales file of FileType 3 (the invoice file) or 8 (the second
// customer's sales) converted in the window; true with the converted import file's path in
// Converted once the window closes with "Импортиране". Without Show the conversion runs and the
// file is written without showing the window.
bool ConvertSalesFile(const std::string& FileName, int FileType, bool HasTitle, bool Show,
                      std::string& Converted);

} // namespace exchange
