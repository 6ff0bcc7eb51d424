// A keyframe animation: one sprite to a key, of which exactly one is shown. The shown sprite follows the keys'
// positions and, on request, their alpha. Scale and rotation are the caller's; the keys' own are not applied.
#pragma once

#include <vector>

#include "engine/sprites/gx_sprite_group.h"

class hxGxAnimationSprite : public hxGxSpriteGroup {
public:
    static constexpr int kNoKey = -1;

    static hxGxAnimationSprite* create();

    /// How far `time` has come from `from` to `to`, as a share; 0 when the two are one moment.
    static float getGap(float time, float from, float to);
    static float getLinerInterpolated(float from, float to, float gap) { return from + (to - from) * gap; }

    /// Adopts the keys' sprites and shows time 0. A key without a sprite shows nothing.
    void setAnimation(std::vector<hxAniData> keys, float startTime, float endTime, bool loop);
    /// The first and last key of the part that a loop repeats, limited to the keys there are.
    void setRepeatFrameId(int first, int last);
    /// Discards the keys and their sprites.
    void clear() { removeMembers(); }
    std::vector<hxAniData> getSpriteList() const { return {m_keys.begin(), m_keys.end()}; }

    float getStartFrame() const { return m_startTime; }
    float getEndFrame() const { return m_endTime; }
    void setEndFrame(float time) { m_endTime = time; }

    /// The keys on either side of `time`, or kNoKey. At exactly a key's time, that key is still the next one.
    void getKey(float time, int& previous, int& next) const;
    /// The key whose sprite is shown: the frame id, mirrored when playing in reverse.
    int getSpriteIndex() const;
    /// Shows the pose of `time` without moving the clock.
    void animate(float time);
    void update(float dt) override;
    void prefetchForUpdate(Prefetch what) const override;

    void setFlipX(bool flip) override;
    void setFlipY(bool flip) override;
    using hxGxSpriteGroup::getCollisionRect;
    hxRect<float> getCollisionRect(const CVector2<float>& position, float scale) const override;

    bool isSpriteAnimation() const override { return true; }
    bool isLoop() const override { return m_loop; }
    bool isEndAnimation() const override { return !m_loop && m_time >= m_endTime; }
    int getFrameId() const override { return m_frameId; }
    int getEndFrameId() const override { return static_cast<int>(m_keys.size()); }
    void reset() override { resetAnimation(); }
    void resetAnimation() override;
    void setReverseAnimation(bool reverse) override;
    void setLoopCnt(int count) override;
    void setAnimationRatio(float ratio) override { m_ratio = ratio; }
    void setUseAnimationAlpha(bool use) override { m_useAnimationAlpha = use; }

private:
    void removeMembers() override;
    void jumpToRepeatStart();
    void showOnly(int index);
    void setShown(int index, bool shown);

    std::vector<hxAniData, platform::ObjectAllocator<hxAniData>> m_keys;
    // The keys' times side by side: every frame searches them, and a search through the whole keys would drag
    // each key's other fields into the cache with it.
    std::vector<float, platform::ObjectAllocator<float>> m_keyTimes;
    float m_time = 0.0f;
    float m_startTime = 0.0f;
    float m_endTime = 0.0f;
    float m_ratio = 1.0f;
    int m_frameId = 0;
    int m_shownKey = kNoKey;

    bool m_loop = false;
    int m_loopsLeft = -1;  ///< 0 or less never counts down
    int m_repeatFrameId = 0;
    float m_repeatStartTime = 0.0f;
    float m_repeatEndTime = 0.0f;

    bool m_reverse = false;
    bool m_useAnimationAlpha = false;
};
