// A scrolling grid with one cell for each id of a list, filled row by row from the top. It tells taps from drags and
// reports them to its listener; what a cell looks like is up to the subclass.
#pragma once

#include <vector>

#include "engine/sprites/gx_sprite.h"
#include "hud/grids/inventory_listener.h"
#include "platform/render/color_layer.h"

namespace platform {
class ScrollView;
}

struct GridShape {
    int columns = 1;
    int minRows = 0;
};

class hxInventoryCommonLayer : public platform::ColorLayer {
public:
    static constexpr int kNoCell = -1;
    /// As an area: as large as the cells need.
    static constexpr CVector2<float> kFitCells{-1, -1};
    /// The position in the cell of a selection that no finger made.
    static constexpr CVector2<float> kNoTouch{-1, -1};

    bool init();
    /// Builds all cells. `minArea` counts only with kFitCells.
    virtual void initInventory(GridShape shape, float cellScale, const CVector2<float>& cellSize,
                               const CVector2<float>& area, const CVector2<float>& minArea,
                               const std::vector<long long>& ids);
    /// Builds the same cells anew. With `reselect` the listener hears of the selected cell again.
    virtual void updateInventory(bool reselect);

    /// An index that names no cell only removes the selection marker.
    virtual void selectCell(int index, bool byTouch, const CVector2<float>& posInCell);
    /// False when no cell has the id.
    virtual bool selectCellByUniqueIndex(long long id);
    int getSelectedCell() const { return m_selectedCell; }

    /// The cell's lower-left corner.
    virtual CVector2<float> getCellPos(int index) const;
    /// The first cell under the point of the grid, or kNoCell.
    int getClickedCell(const CVector2<float>& point) const;
    /// Whether the touch is on the part of the list that the scroll view shows.
    bool isValidTouchPos(const platform::Touch& touch) const;
    CVector2<float> getLayerSize() const { return m_layerSize; }

    void setScrollView(platform::ScrollView* scrollView);
    void setListener(hxInventoryListener* listener) { m_listener = listener; }

protected:
    /// The grid anchors, scales, places and adds the result. Null leaves the cell empty.
    virtual hxGxSprite* makeCellBg(int /*index*/) { return nullptr; }
    virtual void initCell(hxGxSprite* /*cellBg*/, long long /*id*/) {}

    bool isCell(int index) const { return index >= 0 && index < std::ssize(m_cells); }
    long long getCellId(int index) const { return m_cells[index].id; }
    hxGxSprite* getCellBg(int index) const { return m_cells[index].background; }
    /// Removes the earlier marker. The next rebuild or selection removes this one.
    void setSelectionMarker(Node* marker);

    CVector2<float> m_cellContentOffset;

private:
    struct Cell {
        long long id;
        platform::Rect hitRect{};
        hxGxSprite* background = nullptr;
    };

    CVector2<float> measure(int minRows, const CVector2<float>& area, const CVector2<float>& minArea) const;
    void buildBackground(int index);
    void onTouchEnded(const platform::Touch& touch);

    std::vector<Cell> m_cells;
    int m_columns = 1;
    float m_cellScale = 1;
    CVector2<float> m_cellSize;
    CVector2<float> m_layerSize;
    int m_selectedCell = kNoCell;
    platform::Weak<Node> m_selectionMarker;
    platform::Weak<hxInventoryListener> m_listener;
    platform::Weak<platform::ScrollView> m_scrollView;
};
