// A small price tag: a currency's plate with the price in digits whose colour tells whether the player can afford it,
// or with the store's price text.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "hud/resource_icons.h"
#include "platform/scene/layer.h"

namespace platform {
class AtlasLabel;
class Label;
}  // namespace platform

class hxPriceInfoLayer : public platform::Layer {
public:
    /// Gold, intelligence, hearts and kStoreMoney have a plate; the tag of any other kind stays empty.
    static hxPriceInfoLayer* make(Asset kind, int price);

    void initPriceSprite(Asset kind);
    void setPrice(float price);
    void setPrice(float price, Asset kind);
    /// Shows the text only for kStoreMoney.
    void setPrice(const std::string& text);
    void setPricePos(const CVector2<float>& position);
    platform::AtlasLabel* getPriceLabel() const { return m_priceLabel; }
    void updateLayerContentSize();

private:
    void removeLabels();

    Asset m_kind = Asset::None;
    std::string m_iconId;
    platform::Node* m_icon = nullptr;
    platform::AtlasLabel* m_priceLabel = nullptr;
    platform::Label* m_textLabel = nullptr;
};
