// TPreview_form: the preview window of reports and documents. It shows the prepared pages of a
// report (page by page, zoomed, dragged with the mouse), prints a page range in a number of
// copies, optionally two-sided, with the printer set-up before, records the print in the print
// history of the previewed document, and offers saving and e-mailing the report.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/data/DataSet.h"
#include "platform/report/CompositeReport.h"
#include "platform/report/Report.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "reporting/PreviewControls.h"

namespace reporting {

class TPreview_form : public ui::Form {
public:
    explicit TPreview_form(ui::Component* owner);
    ~TPreview_form() override;

    ui::Panel ControlBar1{this, "ControlBar1"};
    ui::Panel NavPanel{this, "NavPanel", &ControlBar1};
    ui::SpeedButton FirstBT{this, "FirstBT", &NavPanel};
    ui::SpeedButton PrevBT{this, "PrevBT", &NavPanel};
    ui::Edit Edit2{this, "Edit2", &NavPanel};
    ui::SpeedButton NextBT{this, "NextBT", &NavPanel};
    ui::SpeedButton LastBT{this, "LastBT", &NavPanel};
    ui::Panel ZoomPanel{this, "ZoomPanel", &ControlBar1};
    ui::SpeedButton ZoomToFitBT{this, "ZoomToFitBT", &ZoomPanel};
    ui::SpeedButton ZoomToPage{this, "ZoomToPage", &ZoomPanel};
    ui::SpeedButton ZoomTo100BT{this, "ZoomTo100BT", &ZoomPanel};
    ui::Label Label2{this, "Label2", &ZoomPanel};
    ui::Edit Edit1{this, "Edit1", &ZoomPanel};
    TUpDown UpDown1{this, "UpDown1", &ZoomPanel};
    ui::Panel PrintPanel{this, "PrintPanel", &ControlBar1};
    ui::SpeedButton PrintBT{this, "PrintBT", &PrintPanel};
    ui::SpeedButton PrintSetupBT{this, "PrintSetupBT", &PrintPanel};
    ui::Label Label3{this, "Label3", &PrintPanel};
    ui::Edit Edit3{this, "Edit3", &PrintPanel};
    ui::Label Label1{this, "Label1", &PrintPanel};
    ui::Edit Edit4{this, "Edit4", &PrintPanel};
    ui::Label Label4{this, "Label4", &PrintPanel};
    ui::Edit Edit5{this, "Edit5", &PrintPanel};
    TUpDown UpDown2{this, "UpDown2", &PrintPanel};
    ui::CheckBox DuplexPrn{this, "DuplexPrn", &PrintPanel};
    ui::SpeedButton SaveBT{this, "SaveBT", &PrintPanel};
    ui::SpeedButton mailBtn{this, "mailBtn", &PrintPanel};
    ui::Panel ClosePanel{this, "ClosePanel", &ControlBar1};
    ui::Button CloseBTN{this, "CloseBTN", &ClosePanel};
    TQRPreview QRPreview1{this, "QRPreview1"};
    ui::StatusBar StatusBar1{this, "StatusBar1"};

    // The report shown (set by the caller; the printer set-up and the exports use it), and the
    // composite report printed instead of the pages when CompositeFlag is on. The window never
    // frees them; they stay alive while it is open.
    report::Report* QR = nullptr;
    report::QRCompositeReport* QRCR = nullptr;
    bool CompositeFlag = false;
    // The print history text of the previewed document; empty: none.
    std::string PrnHistoryStr;
    int PrnNED = 0, PrnSar1 = 0, PrnSar2 = 0;
    // 1 after the first print whose history step ran without error.
    int PrintBtnCount = 0;
    // The special CSV layout of the export: 834, 812, or none; the SAP files read the calling
    // form's datasets and period.
    int SAPExp = 0;
    data::DataSet* CDS_OV = nullptr;
    data::DataSet* DostObTb = nullptr;
    data::DataSet* SubTB = nullptr;
    int EGod = 0, EMes = 0;
    // The CUPS queue prints go to ("" when none is set); the printer set-up chooses it.
    std::string PrinterQueue;
    // Pixels the page slides per mouse move while dragged (by the screen height).
    int DragStep = 20;

    int CurrentPage() const { return currentPage_; }
    bool Closing() const { return closeFL_; }

    // The pages of the source in the view (the engine's printer object of the preview control):
    // a report becomes QR, a composite report QRCR.
    void AttachSource(report::PageSource& source);
    // Back to the first page at page width, the page fields and the status panels set.
    void Init();
    // The engine made page `page` available: page 1 is logged, then Init.
    void PageAvailable(int page);

    void FormCreate();
    void FormClose(ui::CloseAction& action);
    void FormKeyDown(int& key, ui::ShiftState shift);
    void FormKeyUp(int& key, ui::ShiftState shift);
    void FirstBTClick();
    void PrevBTClick();
    void NextBTClick();
    void LastBTClick();
    void ZoomToFitBTClick();
    void ZoomToPageClick();
    void ZoomTo100BTClick();
    void UpDown1Click();
    void EditKeyPress(ui::Component& sender, char32_t& key);
    void PageEditExit(ui::Component& sender);
    void PrintBTClick();
    void PrintSetupBTClick();
    void DuplexPrnClick();
    void SaveBTClick(ui::Component& sender);
    void CloseBTNClick();
    void QRPreview1MouseDown(int button, ui::ShiftState shift, int x, int y);
    void QRPreview1MouseMove(ui::ShiftState shift, int x, int y);
    void QRPreview1MouseUp(int button, ui::ShiftState shift, int x, int y);

private:
    void BindEvents();
    int PageCount() const;
    void ShowPage(int page);
    void ShowZoom();
    void ReleaseZoomButtons();
    void SetStatus(const std::string& text);
    void Log(const std::string& type, const std::string& text);
    void DetachHint();

    int currentPage_ = 1;
    bool closeFL_ = false;
    bool dragging_ = false;
    bool hintHooked_ = false; // the application's hint event shows in status panel 2
    int pressX_ = 0, pressY_ = 0;
};

// The newest window created into the program-wide reference (nullptr when none is open).
TPreview_form* Preview_form();

// The shared window, modal: shows the prepared pages of the source and returns when the window
// was closed. historyText is the print history text of the previewed document; prepare sets the
// window's fields (its export layout...) before it is shown.
void ShowPreviewModal(report::PageSource& source, const std::string& caption = "Преглед ",
                      const std::string& historyText = {},
                      const std::function<void(TPreview_form&)>& prepare = {});
// The window over a source the caller prepared, not modal: the caller continues at once and
// keeps the source (and composite) alive while the window is open; the window frees itself.
TPreview_form& ShowPreparedPreview(report::PageSource& source, const std::string& caption,
                                   report::QRCompositeReport* composite = nullptr);

// Installs the preview window as the report engine's preview (report::OpenPreviewWindow).
void InstallPreviewWindow();

} // namespace reporting
