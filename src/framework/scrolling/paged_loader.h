/// Feeds a ListView, a row of items to a cell, from a source that answers a page at a time. The next
/// page is asked for as the player nears the end of what has arrived.
#pragma once

#include <span>

#include "engine/ui/list_view.h"
#include "foundation/utilities.h"

namespace tusk::framework {

/// Cells of one size, all copied from one original. T is the component that fills a cell.
template <class T>
class ExtendEnhancedScrollerDelegate : public ListViewDelegate {
public:
    using Fill = std::function<void(T& cellView, int dataIndex)>;

    void Init(float cellSize, int numberOfCells, Ref<T> cellPrefab, Fill setDataEvent) {
        CellSize = cellSize;
        NumberOfCells = numberOfCells;
        CellViewPrefab = cellPrefab;
        SetDataEvent = std::move(setDataEvent);
    }

    int GetNumberOfCells(ListView& /*scroller*/) override { return NumberOfCells; }
    float GetCellViewSize(ListView& /*scroller*/, int /*dataIndex*/) override { return CellSize; }

    Object& GetCellView(ListView& scroller, int dataIndex, int cellIndex) override {
        return GetCellView(scroller, dataIndex, cellIndex, nullptr);
    }

    Object& GetCellView(ListView& scroller, int dataIndex, int /*cellIndex*/, Object* parent) {
        Object& cell = scroller.TakeCell(CellViewPrefab->GetObject(), parent);
        SetData(*Ref(cell.Get<T>()), dataIndex);
        return cell;
    }

    void SetData(T& cellView, int dataIndex) const {
        MiscExtension::Raise(SetDataEvent, cellView, dataIndex);
    }

    float CellSize = 0;
    Ref<T> CellViewPrefab;
    int NumberOfCells = 0;
    Fill SetDataEvent;
};

/// The same, carrying a record for its owner.
template <class T, class CellData = std::string>
class ExtendTeamPanelEnhancedScrollerDelegate : public ExtendEnhancedScrollerDelegate<T> {
public:
    using Base = ExtendEnhancedScrollerDelegate<T>;

    void Init(float cellSize, int numberOfCells, Ref<T> cellPrefab, CellData cellData,
              typename Base::Fill setDataEvent) {
        Base::Init(cellSize, numberOfCells, cellPrefab, std::move(setDataEvent));
        CellViewData = std::move(cellData);
    }

    CellData CellViewData{};
};

/// TOne is the component of a row, and TTwo an item. Whoever shows the list owns it.
template <class TOne, class TTwo>
class EnhancedScrollerSmartLoaderController : public Entity {
public:
    using FillRow = std::function<void(TOne& cellView, int row, std::vector<TTwo> items)>;

    void Init(ListView& scroller, TOne& prefab) {
        enhancedScroller = scroller;
        prefabScroller = prefab;
        scroller.ScrollToStart();
        Datas.clear();
        _index_currentPage = 0;
    }

    void InitAction(std::function<void(int page)> getPage, FillRow fillRow,
                    std::function<void()> haveToWait) {
        onGetDataByPageAction = std::move(getPage);
        SetDataAction = std::move(fillRow);
        onGetDataHaveToWaitAction = std::move(haveToWait);
    }

    void ResetData() {
        enhancedScroller->ScrollToStart();
        IsLoading = false;
        _index_currentPage = _index_totalPage = 0;
        Datas.clear();
    }

    void StartLoadData() {
        Datas.clear();
        GetDataByPage(0);
    }

    void GetDataByPage(int page) {
        IsLoading = true;
        MiscExtension::Raise(onGetDataByPageAction, page);
    }

    /// The source's answer, which may come at once. The list gets rows for items still to come, too.
    void OnLoadDone(int _pageCurrent, int _pageTotal, int _totalItem, std::span<const TTwo> newDatas) {
        _index_currentPage = _pageCurrent;
        _index_totalPage = _pageTotal;
        IsLoading = false;
        for (const TTwo& item : newDatas) {
            if (std::ranges::find(Datas, item) == Datas.end()) Datas.push_back(item);
        }
        const auto rows = std::make_shared<ExtendEnhancedScrollerDelegate<TOne>>();
        rows->Init(cellSize, RowsFor(_totalItem), prefabScroller,
                   [self = Ref(this)](TOne& cellView, int row) {
                       if (self) self->ShowRow(cellView, row);
                   });
        enhancedScroller->delegate = rows;
        enhancedScroller->ReloadData();
    }

    float cellSize = 260;
    int ItemPerLine = 4;
    int preloadValue = 2;  ///< How many rows before the end the next page is asked for.
    bool IsLoading = false;
    std::vector<TTwo> Datas;  ///< Every item so far, each once.

private:
    int PerRow() const { return std::max(ItemPerLine, 1); }
    int RowsFor(int items) const { return (items + PerRow() - 1) / PerRow(); }

    void ShowRow(TOne& cellView, int row) {
        const int loaded = static_cast<int>(Datas.size());
        const auto startOf = [&](int line) { return Datas.begin() + std::min(line * PerRow(), loaded); };
        MiscExtension::Raise(SetDataAction, cellView, row, std::vector<TTwo>(startOf(row), startOf(row + 1)));

        const int rowsLeft = RowsFor(loaded) - row;
        if (IsLoading || rowsLeft > preloadValue) return;
        if (rowsLeft <= 0) MiscExtension::Raise(onGetDataHaveToWaitAction);
        if (_index_currentPage < _index_totalPage) GetDataByPage(_index_currentPage + 1);
    }

    int _index_currentPage = 0;
    int _index_totalPage = 0;
    Ref<ListView> enhancedScroller;
    Ref<TOne> prefabScroller;
    FillRow SetDataAction;
    std::function<void(int)> onGetDataByPageAction;
    std::function<void()> onGetDataHaveToWaitAction;
};

/// The same with lower rows.
template <class TOne, class TTwo>
class EnhancedScrollerTeamPanelController : public EnhancedScrollerSmartLoaderController<TOne, TTwo> {
public:
    EnhancedScrollerTeamPanelController() { this->cellSize = 220; }
};

}  // namespace tusk::framework
