// The monthly postings window: the grid shared with the other import windows, the rows checked
// here and written by the server in one transaction (ImportMonthPostingRows).
#include "exchange/conversion/TExcel2mes_frm.h"

#include <exception>
#include <filesystem>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "documents/DocumentRegister.h"
#include "exchange/conversion/SheetMonthPostings.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace sheet_to_month_window {

// Lets the user load a file into a grid, give its columns meanings, and send the rows as one
// month's postings. BitBtn1Click fills the grid, MformatClick assigns a fixed column layout, and
// StRowExit keeps the start row in SR, which loading and generating both read. GenBtnClick then
// runs the import: head, clearing of the month, row checks, and a single call to the server. The
// row checks see the grid only through a function that turns a meaning into a cell.
constexpr const char* kFilter = "Excel (*.xls;*.xlsx)|*.xls;*.xlsx|CSV (*.csv)|*.csv";
// The meanings a column takes by default: file column n the meaning n up to this one.
constexpr int kLastDefaultMeaning = 16;

void WarnSheet(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "", {ui::mbOK});
}

// Only the yes or no of the lookup matters; the name it fills in is dropped.
bool InChart(const std::string& account) {
    std::string name;
    return common::KartNoToName("FBDATA", "MS", "MS_ID", account, name, true);
}

} // namespace sheet_to_month_window

using namespace sheet_to_month_window;

// The grid helper receives GRD, ColMark and ColRole, so grid_ must stay declared after them in the
// class: members are built in the order of declaration.
TExcel2mes_frm::TExcel2mes_frm(ui::Component* owner)
    : ui::Form(owner, "TExcel2mes_frm"),
      grid_(GRD, ColMark, ColRole, SheetMonthMeanings(), SheetMonthMeanings()[kSheetNotImported]) {
    SetCaption("Импорт на месечни данни");
    SpeedButton1.SetCaption("...");
    BitBtn1.SetCaption("Зареждане");
    Akolst.SetCaption("Изравняване (кол-ва и ст-ти)");
    Mformat.SetCaption("Формат м.данни");
    StRow.SetText("2");
    ColMark.SetCaption("Импортира се");
    GenBtn.SetCaption("Генериране на статии");
    ExitBtn.SetCaption("Отказ / Изход");
    ExitBtn.SetCancel(true);
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };
    BitBtn1.OnClick = [this](ui::Component&) { BitBtn1Click(); };
    Mformat.OnClick = [this](ui::Component&) { MformatClick(); };
    StRow.OnExit = [this](ui::Component&) { StRowExit(); };
    GenBtn.OnClick = [this](ui::Component&) { GenBtnClick(); };
    ExitBtn.OnClick = [this](ui::Component&) { Close(); };
    GRD.OnClick = [this](ui::Component&) { grid_.ShowCurrent(); };
    ColMark.OnClick = [this](ui::Component&) { grid_.MarkChanged(); };
    ColRole.OnChange = [this](ui::Component&) { grid_.MeaningChanged(); };
    OnClose = [this](ui::Component&, ui::CloseAction& action) {
        // The widths are saved while the grid still exists, before the form is released by the
        // action set next.
        grid_.SaveWidths();
        action = ui::CloseAction::Free;
    };
    grid_.KeepWidths("TExcel2mes_frm");
    PlaceControls();
}

void TExcel2mes_frm::PlaceControls() {
    ui::RowLayout rows(*this);
    rows.Place(FNameLb, "Файл", {{&FName, 50}, {&SpeedButton1, 0}, {&BitBtn1, 0}}, 0);
    rows.Place(GodLb, "Година", God, 6, 1);
    rows.Place(MesLb, "Месец", Mes, 4, 1, 1);
    rows.Place(MesDanniLb, "Вид месечни данни", MesDanni, 6, 1, 2);
    rows.Place(SmDtLb, "Сметка дебит", SmDt, 12, 2);
    rows.Place(SmKtLb, "Сметка кредит", SmKt, 12, 2, 1);
    rows.PlaceFree({{&Akolst, 0}}, 2, 2);
    rows.Place(StRowLb, "Стартов ред", StRow, 6, 3);
    rows.PlaceFree({{&Mformat, 0}}, 3, 1);
    rows.PlaceFree({{&ColMark, 0}}, 4);
    rows.Place(ColRoleLb, "Значение", ColRole, 34, 4, 1);
    rows.PlaceFree({{&GRD, 100}}, 5, 0, 16);
    rows.PlaceButtons({&GenBtn, &ExitBtn}, 21);
    rows.SizeToFit(*this);
}

void TExcel2mes_frm::SpeedButton1Click() {
    std::string file;
    // Cancelling the dialog empties the field, so a file chosen earlier is not loaded by mistake.
    FName.SetText(ui::OpenFileDialog("", kFilter, true, file) ? file : std::string());
}

void TExcel2mes_frm::BitBtn1Click() {
    const std::string file = core::Trim(FName.Text());
    std::error_code ec;
    // The overload with an error code reports an unreadable path as false and does not throw.
    if (file.empty() || !std::filesystem::is_regular_file(file, ec))
        return;
    // A newly loaded file starts with the default meanings, so the mark of the fixed layout is
    // taken off.
    Mformat.SetChecked(false);
    std::vector<std::vector<std::string>> rows;
    try {
        rows = ReadColumnImportFile(file);
    } catch (const std::exception& e) {
        WarnSheet(std::string("Грешка при зареждане на файла!\r\n") + e.what());
        return;
    }
    grid_.Load(rows, true);
    // Starts at grid column 18. Columns up to 17 can hold the meanings up to 16; the operation
    // text and the group are not handed out by position, and the user has to choose them.
    for (int c = kLastDefaultMeaning + 2; c < GRD.ColCount(); ++c)
        grid_.SetColumn(c, false, SheetMonthMeanings()[kSheetNotImported]);
    // SR is 0 until a start row has been accepted, and row 2 is marked then.
    grid_.MarkStartRow(SR > 1 ? SR : 2);
}

void TExcel2mes_frm::MformatClick() {
    if (GRD.ColCount() < 2)
        return;
    const auto& m = SheetMonthMeanings();
    grid_.SetColumn(1, true, m[kSheetOperationText]);
    // After the operation text in column 1, the meanings are shifted by one: column 2 gets meaning
    // 1, the debit account, and column 17 gets meaning 16, the credit value. A narrower file
    // simply ends the loop sooner.
    for (int c = 2; c <= kLastDefaultMeaning + 1 && c < GRD.ColCount(); ++c)
        grid_.SetColumn(c, true, m[static_cast<std::size_t>(c - 1)]);
}

void TExcel2mes_frm::StRowExit() {
    const auto n = core::TryStrToInt(core::Trim(StRow.Text()));
    // Text that is no number, or a row outside 2 to the last grid row, leaves SR as it was,
    // without a message. With 10 grid rows, 9 is accepted and 10 is not.
    if (n && *n > 1 && *n < GRD.RowCount()) {
        SR = *n;
        grid_.MarkStartRow(SR);
    }
}

// Checks the fields in order and stops at the first bad one. The year and month are written only
// on success, but kind is already changed when its own check fails, so a caller must not use the
// outputs after false.
bool TExcel2mes_frm::ReadHead(int& year, int& month, std::string& kind) {
    const auto y = core::TryStrToInt(core::Trim(God.Text()));
    if (!y || *y < 1900 || *y > 9999) {
        WarnSheet("Попълнете полето \"Година\" с година от 1900 до 9999!");
        return false;
    }
    const auto m = core::TryStrToInt(core::Trim(Mes.Text()));
    if (!m || *m < 1 || *m > 12) {
        WarnSheet("Попълнете полето \"Месец\" с число от 1 до 12!");
        return false;
    }
    kind = core::Trim(MesDanni.Text());
    const auto k = core::TryStrToInt(kind);
    if (!k || *k <= 0) {
        WarnSheet("Попълнете полето \"Вид месечни данни\" с номер на вид месечна информация!");
        return false;
    }
    year = *y;
    month = *m;
    // Written back from the number, so that the clearing and the import get the same plain form of
    // the kind.
    kind = std::to_string(*k);
    return true;
}

void TExcel2mes_frm::GenBtnClick() {
    if (SR == 0)
        SR = 2;
    // Called directly so that a start row just typed counts even if the field has not been left.
    // It needs the default set above, because it keeps SR when the text is not usable.
    StRowExit();
    if (GRD.RowCount() < SR) {
        ui::ShowPlainMessage("Невалиден стартов ред!!!");
        return;
    }
    SheetMonthHead head;
    // Comes before the clearing, which must get a valid year, month and kind.
    if (!ReadHead(head.Godina, head.Mesec, head.NInf))
        return;
    // A false result ends the import before any row is read or sent.
    if (!documents::CheckAndClearMonthPosting(head.Godina, head.Mesec, head.NInf, true))
        return;
    head.SmDt = SmDt.Text();
    head.SmKt = SmKt.Text();
    head.Akolst = Akolst.Checked();
    head.AmountMask = common::CurrentSession().AmountMask;
    // Indexed by meaning, giving the grid column that holds it. It is taken once, so all rows are
    // read with the same assignment.
    const std::vector<int> column = grid_.MeaningColumns();
    const auto cell = [this, &column](int meaning, int row) {
        const int c = column[static_cast<std::size_t>(meaning)];
        // Column 0 is never read as data: a meaning without a column gives empty text, which the
        // row checks treat as a blank cell.
        return c > 0 ? GRD.Cells(c, row) : std::string();
    };
    // Grid rows count from 0, so the last one is RowCount - 1. Rows are passed by grid number,
    // which is why the messages name the row the user sees.
    const SheetMonthResult result = SheetMonthRows(head, SR, GRD.RowCount() - 1, cell, InChart);
    // Must be tested before Rows is used, since on failure it still holds the rows ahead of the
    // bad one. Nothing goes to the server in that case, and the month call is made again with
    // false.
    if (!result.Failure.empty()) {
        WarnSheet(result.Failure);
        documents::CheckAndClearMonthPosting(head.Godina, head.Mesec, head.NInf, false);
        return;
    }
    // Kept in a variable because the server call takes both the bytes and their length.
    const data::Bytes sent = data::SaveDataSetToBytes(*MonthRowsTable(result.Rows));
    std::int64_t written = 0;
    std::string msg;
    if (!common::ConnectedServer().ImportMonthPostingRows(head.Godina, head.Mesec, head.NInf, sent,
                                                          static_cast<std::int64_t>(sent.size()),
                                                          written, msg)) {
        // The server's own message is added on a new line only when it gave one.
        WarnSheet("Възникна грешка при  генериране на статиите" +
                  (msg.empty() ? "" : "\r\n" + msg));
        return;
    }
    ui::ShowPlainMessage(
        "Импорирането завърши\r\nПроблеми с типовете данни: " + std::to_string(result.Problems) +
        "\r\nИмпортирани записи: " + std::to_string(written));
}

} // namespace exchange
