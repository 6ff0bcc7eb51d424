// The conquest gauge: how many of the earth's people have fallen, and how many earths before this one. A tap on it
// explains it.
#pragma once

#include <string>

#include "platform/scene/layer.h"

namespace platform {
class Label;
class ProgressTimer;
}  // namespace platform

class hxLayerEarthPopulation : public platform::Layer {
public:
    static constexpr platform::Size kPlateSize{471, 67};

    void initLayer(const std::string& background, const std::string& bar, const long long& required);
    // The first value is shown at once; the text counts toward later ones.
    void setValue(const long long& killed);
    void update(float dt) override;

private:
    static constexpr int kUnset = -1;

    void showPopulation();
    void updateResetCount();
    void onTouchEnded(const platform::Touch& touch) const;

    platform::Node* m_background = nullptr;
    platform::ProgressTimer* m_bar = nullptr;
    platform::Label* m_text = nullptr;
    platform::Label* m_countBadge = nullptr;
    int m_shownCount = kUnset;
    long long m_required = kUnset;
    long long m_shown = kUnset;
    long long m_target = kUnset;
};
