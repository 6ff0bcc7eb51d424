// The base of every management page: a scrolling list of boards, each with an icon, a level line, a description, a
// button and a cost tag. It tells taps from drags, keeps buttons and tags in step with the wallet, and takes the
// payment; a page fills the boards and says what a paid press does.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "platform/render/color_layer.h"
#include "progress/game_resource_data.h"
#include "windows/dialogs/widget_builders.h"

namespace platform {
class Label;
class ScrollView;
}  // namespace platform

struct hxGameObjectData;

// The size of the page scroll view that was built last.
inline platform::Size g_scrollViewSize;

class hxWindowManageCommon : public platform::ColorLayer {
public:
    // The cost name of a board that has no cost tag.
    static constexpr char kNoCostTag[] = "none";
    static constexpr int kNoBoard = -1;

    struct hxCommonBoardData {
        hxGameResourceData cost;
        std::string costName = kNoCostTag;  // Otherwise as makeRequireAssetLayer takes it.
        UiButton buttonKind = UiButton::None;
        bool isEnabled = false;

        platform::Node* boardSprite = nullptr;
        platform::Node* buttonSprite = nullptr;
        platform::Node* costTag = nullptr;
        platform::Label* extraLabel = nullptr;  // A page's own label on the cost tag, which goes with it.

        // What the button and the tag show, so that they are rebuilt only when that is out of date.
        UiButton shownButtonKind = UiButton::None;
        bool isShownDisabled = false;
        bool isCostAffordable = false;

        // In page coordinates.
        platform::Rect buttonRect;
        platform::Rect boardRect;
    };

    bool init();
    // Starts refreshing the boards. The pages without tabs also build them here.
    virtual void initManage() { scheduleUpdate(); }
    virtual void setScrollView(platform::ScrollView* scrollView) { m_scrollView = scrollView; }
    void update(float dt) override;
    void draw(platform::Renderer& /*renderer*/, const platform::Affine& toWorld) override { onDraw(toWorld); }

    const std::vector<hxCommonBoardData>& getBoards() const { return m_boards; }
    int getBoardCount() const { return static_cast<int>(m_boards.size()); }
    virtual bool isCanDo(int board) const;
    virtual bool isMaxLevel(int board) const { return m_maxLevelFlags[board]; }

protected:
    // The next level of something that has none.
    static constexpr int kNoNextLevel = -1;
    // The longest level line or line of a description that a board prints from one format, in bytes.
    static constexpr std::size_t kBoardLineSize = 1'023;

    // Building.

    // Makes the page as high as that many boards, and at least as high as the view.
    void setRowCount(int count);
    void initRequireAssets(int count);
    // A bare board, `row` places from the top.
    platform::Node* addBoardSprite(int row);
    // At the usual place, above the level line.
    static hxGxSprite* addIcon(platform::Node* sprite, hxGxSprite* icon, float scale = 0.5f);
    void initCommonDesc(platform::Node* sprite, int board);
    void initCommonButton(platform::Node* sprite, int board, const CVector2<float>& boardPosition);
    // The labels and the touch areas in one go.
    void initCommonBoard(platform::Node* sprite, int board);

    // Filling.

    void setLevel(int level, int nextLevel, int board);
    // Every '|' is a line break.
    void setDesc(const std::string& text, int board);
    void updateCommonButton(int board, UiButton kind, const hxGameResourceData& cost, const std::string& costName,
                            bool enabled);
    // For what is bought once and then levelled up, at the prices of its sheet row.
    void offerUnlockOrLevelUp(int board, bool isOpened, const hxGameObjectData& row, bool enabled);

    // Touches.

    virtual bool onTouchBegan(const platform::Touch& touch);
    virtual void onTouchMoved(const platform::Touch& /*touch*/) {}
    virtual void onTouchEnded(const platform::Touch& touch);
    virtual void clickBoardButton(int board);
    // A tap beside the button. The point is measured from the board's lower-left corner, in pixels.
    virtual void clickBoard(int /*board*/, const CVector2<float>& /*point*/) {}
    // Called once the cost has been paid.
    virtual void doBoardAction(int board) = 0;
    static bool isOnIcon(const CVector2<float>& point);

    virtual void onDraw(const platform::Affine& /*toWorld*/) {}

    std::vector<hxCommonBoardData> m_boards;
    std::vector<bool> m_maxLevelFlags;
    platform::ScrollView* m_scrollView = nullptr;

private:
    void updateRequireAsset(int board, const hxGameResourceData& cost, const std::string& costName);
    void updateCommonButtonEnableState(int board);
    void updateCommonButtonAssetLayer(int board, bool force);
    void useAsset(int board);

    bool isTapOnList(const platform::Touch& touch) const;
    int getClickedBoardButton(const CVector2<float>& point) const;
    int getClickedBoard(const CVector2<float>& point, CVector2<float>& local) const;
    int findBoard(platform::Rect hxCommonBoardData::*area, const CVector2<float>& point) const;

    // Owned from the start, as they join their boards only later.
    std::vector<platform::Retained<platform::Label>> m_levelLabels;
    std::vector<platform::Retained<platform::Label>> m_descLabels;
    CVector2<float> m_touchBeganLocation;
};
