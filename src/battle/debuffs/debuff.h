// Something that afflicts a unit for a time: a set of modifiers, which the unit sums over all its debuffs, and a sprite
// that shows it. It removes itself when its time is up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/components/unit_component.h"

// Bits of a component's user type.
namespace DebuffType {
inline constexpr int Any = 0x1;
inline constexpr int Freeze = 0x2;
inline constexpr int Stun = 0x4;
}  // namespace DebuffType

class hxDebuff : public UnitComponent {
public:
    static constexpr float kEndless = -1.0f;

    explicit hxDebuff(std::string name);
    ~hxDebuff() override;

    // Starts the debuff, or starts it over, once it is on its unit. The sprite id may be empty.
    virtual void init(float duration, const std::string& spriteId, float scale);
    void update(float dt) override;

    // Where the sprite sits on the unit: on its head, unless a position is set.
    virtual CVector2<float> getDebuffSpritePos() const;
    void setRelativePos(const CVector2<float>& pos) { m_relativePos = pos; }

    float getAdditionalPowerRatio() const { return m_powerRatio; }
    void setAdditionalPowerRatio(float ratio) { m_powerRatio = ratio; }
    float getAdditionalMoveSpeedRatio() const { return m_moveSpeedRatio; }
    void setAdditionalMoveSpeedRatio(float ratio) { m_moveSpeedRatio = ratio; }
    float getAdditionalDefenseProbability() const { return m_defenseProbability; }
    void setAdditionalDefenseProbability(float percent) { m_defenseProbability = percent; }
    float getAdditionalHealthRatio() const { return m_healthRatio; }
    void setAdditionalHealthRatio(float ratio) { m_healthRatio = ratio; }
    bool isBreakSubWeapon() const { return m_breakSubWeapon; }
    void setBreakSubWeapon(bool on) { m_breakSubWeapon = on; }
    bool isBreakRadar() const { return m_breakRadar; }
    void setBreakRadar(bool on) { m_breakRadar = on; }
    bool isDistrubTouch() const { return m_disturbTouch; }
    void setDistrubTouch(bool on) { m_disturbTouch = on; }
    bool isMirrorTouch() const { return m_mirrorTouch; }
    void setMirrorTouch(bool on) { m_mirrorTouch = on; }

protected:
    float getRemaining() const { return m_remaining; }
    template <typename Visit>
    void forEachSprite(Visit visit) const {
        for (const auto& sprite : m_sprites) {
            if (sprite) visit(*sprite);
        }
    }

private:
    void initDebuffSprite(const std::string& spriteId);
    void initDebuffSpriteForEffect12();
    void removeSprites();

    float m_duration = kEndless;
    float m_remaining = 0.0f;

    float m_powerRatio = 0.0f;
    float m_moveSpeedRatio = 0.0f;
    float m_defenseProbability = 0.0f;
    float m_healthRatio = 0.0f;
    bool m_breakSubWeapon = false;
    bool m_breakRadar = false;
    bool m_disturbTouch = false;
    bool m_mirrorTouch = false;

    std::vector<platform::Weak<hxGxSprite>> m_sprites;
    std::optional<CVector2<float>> m_relativePos;
    float m_spriteScale = 1.0f;
};
