// Grids: a table model over a dataset (following its cursor both ways and refreshed through
// the dataset's observer interface) for the data-aware grid, and one over a string grid's cells.
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <cmath>

#include "platform/data/DataSet.h"
#include "platform/qt/Bridge.h"
#include "platform/qt/ControlView.h"
#include "platform/qt/QtText.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/StringGrid.h"

namespace qtfe {

using ui::Property;

namespace {

QTableView* NewTable(QWidget* parent) {
    auto* view = new QTableView(parent);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->setMinimumSize(120, 80);
    return view;
}

// A column gets its designed width, and at least the room its title needs.
void FitColumn(QTableView* view, int column, int designed) {
    int width = static_cast<int>(std::lround(designed * DesignScale()));
    if (!view->horizontalHeader()->isHidden())
        width = std::max(width, view->horizontalHeader()->sectionSizeHint(column));
    view->setColumnWidth(column, width);
}

// The visible rows of a dataset in the grid's shown columns. Counts change only in Refresh,
// so the view always sees numbers it was told about.
class DataSetModel final : public QAbstractTableModel, private data::DataSetObserver {
public:
    DataSetModel(ui::DBGrid& grid, std::function<void()> changed, QObject* parent)
        : QAbstractTableModel(parent), grid_(grid), changed_(std::move(changed)) {}
    ~DataSetModel() override { Detach(); }

    // The grid's view is gone: no more notices, no more reads of the grid.
    void Detach() {
        Attach(nullptr);
        changed_ = [] {};
        detached_ = true;
    }

    void Attach(data::DataSet* ds) {
        if (ds == ds_)
            return;
        if (ds_)
            ds_->RemoveObserver(this);
        ds_ = ds;
        if (ds_)
            ds_->AddObserver(this);
    }

    // Brings the counts and texts up to date; true when the rows or columns were replaced.
    bool Refresh() {
        Attach(grid_.GetDataSet());
        int rows = grid_.RowCount();
        std::vector<ui::DBGridColumn> columns = grid_.ShownColumns();
        bool same = rows == rows_ && columns.size() == columns_.size();
        for (size_t i = 0; same && i < columns.size(); ++i)
            same = columns[i].FieldName == columns_[i].FieldName &&
                   columns[i].Title == columns_[i].Title && columns[i].Width == columns_[i].Width;
        if (!same) {
            beginResetModel();
            rows_ = rows;
            columns_ = std::move(columns);
            endResetModel();
            return true;
        }
        if (rows_ > 0 && !columns_.empty())
            emit dataChanged(index(0, 0), index(rows_ - 1, static_cast<int>(columns_.size()) - 1),
                             {Qt::DisplayRole});
        return false;
    }
    const std::vector<ui::DBGridColumn>& Columns() const { return columns_; }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || detached_)
            return {};
        return ToQ(grid_.CellText(index.row(), index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
            section >= static_cast<int>(columns_.size()))
            return {};
        return ToQ(columns_[static_cast<size_t>(section)].Title);
    }

private:
    void DataSetChanged(data::DataSet&) override { changed_(); }
    void DataSetDestroyed(data::DataSet& ds) override {
        if (&ds == ds_)
            ds_ = nullptr;
        changed_();
    }

    ui::DBGrid& grid_;
    std::function<void()> changed_;
    data::DataSet* ds_ = nullptr;
    int rows_ = 0;
    std::vector<ui::DBGridColumn> columns_;
    bool detached_ = false;
};

class DBGridView final : public ControlView {
public:
    DBGridView(ui::DBGrid& grid, Bridge& b, QWidget* parent) : ControlView(grid, b), grid_(grid) {
        q_ = NewTable(parent);
        SetWidget(q_);
        AddInnerWidget(q_->viewport());
        q_->verticalHeader()->hide();
        q_->setSelectionBehavior(QAbstractItemView::SelectRows);
        model_ = new DataSetModel(
            grid, [this] { RefreshSoon(); }, q_);
        q_->setModel(model_);
        QObject::connect(q_->selectionModel(), &QItemSelectionModel::currentChanged, Context(),
                         [this](const QModelIndex& current, const QModelIndex&) {
                             if (syncing_ || !current.isValid())
                                 return;
                             int recNo = current.row() + 1;
                             int column = current.column();
                             ui::Ref<ui::Control> ref = alive_;
                             Act([ref, recNo, column] {
                                 auto* g = dynamic_cast<ui::DBGrid*>(ref.get());
                                 if (!g)
                                     return;
                                 g->SetSelectedIndex(column);
                                 data::DataSet* ds = g->GetDataSet();
                                 if (ds && ds->Active() && ds->RecNo() != recNo)
                                     ds->SetRecNo(recNo);
                             });
                         });
        QObject::connect(q_, &QTableView::clicked, Context(), [this](const QModelIndex& index) {
            if (syncing_ || !index.isValid())
                return;
            int recNo = index.row() + 1;
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, recNo] {
                if (auto* g = dynamic_cast<ui::DBGrid*>(ref.get()))
                    g->UserSelectRow(recNo);
            });
        });
        QObject::connect(q_, &QTableView::doubleClicked, Context(), [this](const QModelIndex&) {
            ui::Ref<ui::Control> ref = alive_;
            Act([ref] {
                if (ui::Control* c = ref.get())
                    c->DblClick();
            });
        });
    }
    ~DBGridView() override { model_->Detach(); }
    bool FillsWidth() const override { return true; }

protected:
    void ApplyAll() override { Refresh(); }
    void Apply(Property p) override {
        if (p == Property::Data || p == Property::Columns || p == Property::CurrentCell)
            RefreshSoon();
    }
    void ResyncState() override { FollowCursor(); }

private:
    void RefreshSoon() {
        if (queued_)
            return;
        queued_ = true;
        bridge_.Later(Context(), [this] {
            queued_ = false;
            syncing_ = true;
            Refresh();
            syncing_ = false;
        });
    }
    void Refresh() {
        if (model_->Refresh()) {
            const auto& columns = model_->Columns();
            for (size_t i = 0; i < columns.size(); ++i)
                FitColumn(q_, static_cast<int>(i), columns[i].Width);
        }
        FollowCursor();
    }
    // The current row of the view is the dataset's current row.
    void FollowCursor() {
        int row = grid_.Row() - 1;
        int column = std::clamp(grid_.SelectedIndex(), 0,
                                std::max(0, model_->columnCount(QModelIndex()) - 1));
        if (row < 0 || row >= model_->rowCount(QModelIndex())) {
            q_->selectionModel()->clearCurrentIndex();
            q_->selectionModel()->clearSelection();
            return;
        }
        QModelIndex index = model_->index(row, column);
        if (q_->selectionModel()->currentIndex() != index)
            q_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
        q_->scrollTo(index);
    }

    ui::DBGrid& grid_;
    QTableView* q_ = nullptr;
    DataSetModel* model_ = nullptr;
    bool queued_ = false;
};

// The cells outside the fixed rows and columns; the fixed ones are the headers.
class StringGridModel final : public QAbstractTableModel {
public:
    StringGridModel(ui::StringGrid& grid, QObject* parent)
        : QAbstractTableModel(parent), grid_(grid) {}
    void Detach() { detached_ = true; }

    bool Refresh() {
        int rows = grid_.RowCount() - grid_.FixedRows();
        int cols = grid_.ColCount() - grid_.FixedCols();
        if (rows != rows_ || cols != cols_ || fixedRows_ != grid_.FixedRows() ||
            fixedCols_ != grid_.FixedCols()) {
            beginResetModel();
            rows_ = rows;
            cols_ = cols;
            fixedRows_ = grid_.FixedRows();
            fixedCols_ = grid_.FixedCols();
            endResetModel();
            return true;
        }
        if (rows_ > 0 && cols_ > 0)
            emit dataChanged(index(0, 0), index(rows_ - 1, cols_ - 1), {Qt::DisplayRole});
        if (cols_ > 0)
            emit headerDataChanged(Qt::Horizontal, 0, cols_ - 1);
        if (rows_ > 0)
            emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
        return false;
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : cols_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() || detached_)
            return {};
        return ToQ(grid_.Cells(index.column() + fixedCols_, index.row() + fixedRows_));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || detached_)
            return {};
        QStringList parts;
        if (orientation == Qt::Horizontal)
            for (int r = 0; r < fixedRows_; ++r)
                parts << ToQ(grid_.Cells(section + fixedCols_, r));
        else
            for (int c = 0; c < fixedCols_; ++c)
                parts << ToQ(grid_.Cells(c, section + fixedRows_));
        return parts.join(orientation == Qt::Horizontal ? QLatin1Char('\n') : QLatin1Char(' '));
    }

private:
    ui::StringGrid& grid_;
    int rows_ = 0, cols_ = 0, fixedRows_ = 0, fixedCols_ = 0;
    bool detached_ = false;
};

class StringGridView final : public ControlView {
public:
    StringGridView(ui::StringGrid& grid, Bridge& b, QWidget* parent)
        : ControlView(grid, b), grid_(grid) {
        q_ = NewTable(parent);
        SetWidget(q_);
        AddInnerWidget(q_->viewport());
        q_->setSelectionBehavior(QAbstractItemView::SelectItems);
        model_ = new StringGridModel(grid, q_);
        q_->setModel(model_);
        QObject::connect(q_->selectionModel(), &QItemSelectionModel::currentChanged, Context(),
                         [this](const QModelIndex& current, const QModelIndex&) {
                             if (syncing_ || !current.isValid())
                                 return;
                             int col = current.column() + grid_.FixedCols();
                             int row = current.row() + grid_.FixedRows();
                             ui::Ref<ui::Control> ref = alive_;
                             Act([ref, col, row] {
                                 auto* g = dynamic_cast<ui::StringGrid*>(ref.get());
                                 if (g && col < g->ColCount() && row < g->RowCount()) {
                                     g->SetCol(col);
                                     g->SetRow(row);
                                 }
                             });
                         });
        QObject::connect(q_, &QTableView::clicked, Context(), [this](const QModelIndex& index) {
            if (syncing_ || !index.isValid())
                return;
            int col = index.column() + grid_.FixedCols();
            int row = index.row() + grid_.FixedRows();
            ui::Ref<ui::Control> ref = alive_;
            Act([ref, col, row] {
                auto* g = dynamic_cast<ui::StringGrid*>(ref.get());
                if (g && col < g->ColCount() && row < g->RowCount())
                    g->UserSelectCell(col, row);
            });
        });
        QObject::connect(q_, &QTableView::doubleClicked, Context(), [this](const QModelIndex&) {
            ui::Ref<ui::Control> ref = alive_;
            Act([ref] {
                if (ui::Control* c = ref.get())
                    c->DblClick();
            });
        });
    }
    ~StringGridView() override { model_->Detach(); }
    bool FillsWidth() const override { return true; }

protected:
    void ApplyAll() override { Refresh(); }
    void Apply(Property p) override {
        if (p == Property::Grid || p == Property::Cells || p == Property::Columns ||
            p == Property::CurrentCell)
            RefreshSoon();
    }
    void ResyncState() override { FollowCurrent(); }

private:
    void RefreshSoon() {
        if (queued_)
            return;
        queued_ = true;
        bridge_.Later(Context(), [this] {
            queued_ = false;
            syncing_ = true;
            Refresh();
            syncing_ = false;
        });
    }
    void Refresh() {
        model_->Refresh();
        q_->horizontalHeader()->setVisible(grid_.FixedRows() > 0);
        q_->verticalHeader()->setVisible(grid_.FixedCols() > 0);
        for (int i = 0; i < model_->columnCount(QModelIndex()); ++i)
            FitColumn(q_, i, grid_.DefaultColWidth());
        FollowCurrent();
    }
    void FollowCurrent() {
        int row = grid_.Row() - grid_.FixedRows();
        int col = grid_.Col() - grid_.FixedCols();
        if (row < 0 || col < 0 || row >= model_->rowCount(QModelIndex()) ||
            col >= model_->columnCount(QModelIndex()))
            return;
        QModelIndex index = model_->index(row, col);
        if (q_->selectionModel()->currentIndex() != index)
            q_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }

    ui::StringGrid& grid_;
    QTableView* q_ = nullptr;
    StringGridModel* model_ = nullptr;
    bool queued_ = false;
};

} // namespace

std::unique_ptr<ControlView> CreateDBGridView(ui::DBGrid& grid, Bridge& bridge, QWidget* parent) {
    return std::make_unique<DBGridView>(grid, bridge, parent);
}

std::unique_ptr<ControlView> CreateStringGridView(ui::StringGrid& grid, Bridge& bridge,
                                                  QWidget* parent) {
    return std::make_unique<StringGridView>(grid, bridge, parent);
}

} // namespace qtfe
