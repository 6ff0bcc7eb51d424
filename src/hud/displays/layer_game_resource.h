// The column of currency read-outs in the corner of the play screen. The numbers count toward the wallet in visible
// steps, or else show a fixed bundle.
#pragma once

#include <array>
#include <string>

#include "platform/scene/layer.h"
#include "progress/game_resource_data.h"

namespace platform {
class Label;
}

// The bit by which a mask asks for a currency's row.
constexpr int getAssetBit(Asset asset) {
    return 1 << static_cast<int>(asset);
}

class hxLayerGameResource : public platform::Layer {
public:
    // Stands for `getDefaultPos()`.
    static constexpr platform::Vec2 kDefaultPos{-1, -1};
    // The currencies up to the conquest points have a show position, though those never get a row.
    static constexpr int kPositionCount = static_cast<int>(Asset::ConquestPoint) + 1;

    // `corner` is the top-right corner of the first row.
    static hxLayerGameResource* make(int mask, const platform::Vec2& corner, bool unused = false);
    static hxLayerGameResource* make(int mask, const platform::Vec2& corner, const hxGameResourceData& fixedAmounts);

    static platform::Vec2 getDefaultPos();
    // Shrinks a long number to the width.
    static float getLabelScale(const std::string& text, float width);

    // The top-right corner of a currency's row; (0, 0) when it has none.
    platform::Vec2 getResourceShowPos(Asset asset) const { return m_rows[static_cast<int>(asset)].corner; }
    void update(float dt) override;

private:
    struct Row {
        platform::Vec2 corner;
        platform::Label* label = nullptr;
    };

    static platform::Label* makeLabelAsset(long long value);
    static void showAmount(platform::Label& label, long long amount);

    void initLayer(int mask, const platform::Vec2& corner, const hxGameResourceData& amounts);
    void addRow(Asset asset, platform::Vec2 corner);
    void stepTowardWallet();

    hxGameResourceData m_shownAmounts;
    std::array<Row, kPositionCount> m_rows{};
};
