/*
 * Lays out a list of ids as cells and turns taps into selections. initInventory takes the ids,
 * sizes the layer, fixes each cell's hit rectangle and then asks the subclass for the picture;
 * updateInventory renews the pictures and keeps ids and rectangles. A tap runs from onTouchEnded
 * through getClickedCell and selectCell to the listener. Until setScrollView has been given a
 * view, every touch is turned down.
 */
#include "hud/grids/inventory_common_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout.h"
#include "platform/widgets/scroll_view.h"

using namespace platform;

namespace {

// A finger that travels this many design units was scrolling.
constexpr float kDragDistance = 30;

}  // namespace

bool hxInventoryCommonLayer::init() {
    // Not swallowed, so that the scroll view behind gets the touch too.
    addListener({.onTouchBegan = [](const Touch&) { return true; },
                 .onTouchEnded = [this](const Touch& touch) { onTouchEnded(touch); }});
    return ColorLayer::init();
}

// ---- Building ----

void hxInventoryCommonLayer::initInventory(GridShape shape, float cellScale, const CVector2<float>& cellSize,
                                           const CVector2<float>& area, const CVector2<float>& minArea,
                                           const std::vector<long long>& ids) {
    // measure and getCellPos divide by the column count, so it must not be zero.
    m_columns = std::max(shape.columns, 1);
    m_cellScale = cellScale;
    m_cellSize = cellSize;

    // Taken off first, as a subclass may have hung the marker on one of the backgrounds removed
    // below. The selected index is left as it was and may name another id in the new list.
    setSelectionMarker(nullptr);
    for (const Cell& cell : m_cells) {
        if (cell.background) cell.background->removeFromParent();
    }
    m_cells.clear();
    for (const long long id : ids)
        m_cells.push_back({id});

    // Needs the cells, columns and cell size set above, and must itself precede the loop, because
    // getCellPos measures down from the layer's height.
    m_layerSize = measure(shape.minRows, area, minArea);
    setContentSize({m_layerSize.x, m_layerSize.y});
    setAnchorPoint(kAnchorBottomLeft);
    setPosition(0, 0);

    for (int i = 0; isCell(i); ++i) {
        const Vec2 corner = getCellPos(i) + m_cellContentOffset;
        // The cell size is taken unscaled: cellScale shrinks or enlarges the picture, not the area
        // that reacts to a tap.
        m_cells[i].hitRect = {corner.x, corner.y, cellSize.x, cellSize.y};
        buildBackground(i);
        initCell(m_cells[i].background, m_cells[i].id);
    }
}

void hxInventoryCommonLayer::updateInventory(bool reselect) {
    setSelectionMarker(nullptr);
    for (int i = 0; isCell(i); ++i) {
        // A cell without a picture is not asked again, so it stays empty until initInventory runs.
        if (!m_cells[i].background) continue;
        m_cells[i].background->removeFromParent();
        buildBackground(i);
    }
    // Also called for cells with a null background, which an override of initCell has to allow
    // for.
    for (const Cell& cell : m_cells)
        initCell(cell.background, cell.id);
    if (reselect) selectCell(m_selectedCell, false, kNoTouch);
}

CVector2<float> hxInventoryCommonLayer::measure(int minRows, const CVector2<float>& area,
                                                const CVector2<float>& minArea) const {
    const int count = static_cast<int>(m_cells.size());
    if (area == kFitCells) {
        // Rounds up: 7 cells in 3 columns make 3 rows, which at 100 by 80 a cell gives a layer of
        // 300 by 240.
        const int rows = std::max((count + m_columns - 1) / m_columns, minRows);
        return {std::max(static_cast<float>(m_columns) * m_cellSize.x, minArea.x),
                std::max(static_cast<float>(rows) * m_cellSize.y, minArea.y)};
    }
    // With a given area each cell counts as one row, and there is at least one row more than fits
    // whole. An area 250 high with cells of 80 gives 4 rows, hence a height of 320, even for two
    // cells.
    const float rows = std::max(std::trunc(area.y / m_cellSize.y + 1), static_cast<float>(count));
    return {area.x, std::max(area.y, std::trunc(m_cellSize.y * rows))};
}

void hxInventoryCommonLayer::buildBackground(int index) {
    Cell& cell = m_cells[index];
    cell.background = makeCellBg(index);
    if (!cell.background) return;
    ui::place(this, cell.background, {.at = cell.hitRect.origin(), .anchor = kAnchorBottomLeft, .scale = m_cellScale});
}

CVector2<float> hxInventoryCommonLayer::getCellPos(int index) const {
    const int column = index % m_columns;
    const int row = index / m_columns;
    // The y axis points up while rows count from the top. With 3 columns, cells of 100 by 80 and a
    // height of 240, index 4 is column 1, row 1, at (100, 80).
    return {static_cast<float>(column) * m_cellSize.x, m_layerSize.y - static_cast<float>(row + 1) * m_cellSize.y};
}

// ---- Selecting ----

void hxInventoryCommonLayer::selectCell(int index, bool byTouch, const CVector2<float>& posInCell) {
    setSelectionMarker(nullptr);
    if (!isCell(index)) return;

    // The listener may drop the grid, and m_selectedCell is still written afterwards. During the
    // call getSelectedCell gives the earlier selection.
    const Retained<Node> self = this;
    if (m_listener) m_listener->selectInventory(this, index, byTouch, posInCell);
    m_selectedCell = index;
}

bool hxInventoryCommonLayer::selectCellByUniqueIndex(long long id) {
    const auto cell = std::ranges::find(m_cells, id, &Cell::id);
    if (cell == m_cells.end()) return false;
    selectCell(static_cast<int>(cell - m_cells.begin()), false, kNoTouch);
    return true;
}

void hxInventoryCommonLayer::setSelectionMarker(Node* marker) {
    // The marker belongs to its parent; the weak pointer reads null if it has already gone along
    // with its cell.
    if (m_selectionMarker) m_selectionMarker->removeFromParent();
    m_selectionMarker = marker;
}

// ---- Touches ----

void hxInventoryCommonLayer::setScrollView(ScrollView* scrollView) {
    m_scrollView = scrollView;
}

int hxInventoryCommonLayer::getClickedCell(const CVector2<float>& point) const {
    const auto cell = std::ranges::find_if(m_cells, [point](const Cell& each) { return each.hitRect.contains(point); });
    return cell == m_cells.end() ? kNoCell : static_cast<int>(cell - m_cells.begin());
}

bool hxInventoryCommonLayer::isValidTouchPos(const Touch& touch) const {
    return m_scrollView && m_scrollView->getContentRect().contains(m_scrollView->convertToNodeSpace(touch.location));
}

void hxInventoryCommonLayer::onTouchEnded(const Touch& touch) {
    // Compares only the two ends of the touch, in window units: at scale 2 the limit is 60. A
    // finger that wanders and returns still counts as a tap.
    const bool wasDrag = touch.location.distanceTo(touch.startLocation) >= kDragDistance * ui::scale();
    if (wasDrag || !isValidTouchPos(touch)) return;

    const Vec2 point = convertToNodeSpace(touch.location);
    const int index = getClickedCell(point);
    if (index != kNoCell) selectCell(index, true, point - m_cells[index].hitRect.origin());
}
