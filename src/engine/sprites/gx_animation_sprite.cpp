/*
 * Plays a row of timed keys, each of which may show a member sprite. setAnimation() stores the
 * keys and poses time 0; from then on update() advances the clock and animate() finds the keys
 * around it, shows one sprite and interpolates its position. When a looping clock passes the end,
 * jumpToRepeatStart() takes over. m_keyTimes mirrors m_keys index by index, so the two must change
 * together, and setRepeatFrameId() must follow setAnimation(), whose keys and end time it reads.
 */
#include "engine/sprites/gx_animation_sprite.h"

#include <algorithm>

hxGxAnimationSprite* hxGxAnimationSprite::create() {
    return platform::create<hxGxAnimationSprite>();
}

// Gives how far the time lies between the two: 1.5 between 1 and 3 is 0.25. Equal times, as when
// both keys are the same one, give 0 instead of a division by zero.
float hxGxAnimationSprite::getGap(float time, float from, float to) {
    return from == to ? 0.0f : (time - from) / (to - from);
}

void hxGxAnimationSprite::setAnimation(std::vector<hxAniData> keys, float startTime, float endTime, bool loop) {
    clear();
    m_keys.assign(keys.begin(), keys.end());
    m_keyTimes.reserve(m_keys.size());
    for (const hxAniData& key : m_keys)
        m_keyTimes.push_back(key.time);
    for (int i = 0; i < std::ssize(m_keys); ++i) {
        // Every key starts hidden, so showOnly() later needs to touch only the old key and the new
        // one.
        setShown(i, false);
        if (m_keys[i].sprite) addMember(m_keys[i].sprite);
    }
    m_startTime = startTime;
    m_endTime = endTime;
    m_loop = loop;
    m_time = 0.0f;
    animate(m_time);
}

void hxGxAnimationSprite::setRepeatFrameId(int first, int last) {
    m_repeatFrameId = 0;
    m_repeatStartTime = 0.0f;
    // The first jump overwrites m_endTime, so a call after it would take the shortened end.
    m_repeatEndTime = m_endTime;
    if (m_keys.empty()) return;

    const int lastKey = getEndFrameId() - 1;
    m_repeatFrameId = std::clamp(first, 0, lastKey);
    m_repeatStartTime = m_keys[m_repeatFrameId].time;
    last = std::max(last, 0);
    // The repeated part ends where the key after it starts: with keys at 0, 1, 2 and 3 seconds,
    // first 1 and last 2 repeat from 1 to 3. A last id at or past the final key leaves the end
    // time in place.
    if (last < lastKey) m_repeatEndTime = m_keys[last + 1].time;
}

// Expects ascending times. Outside the range both results name the nearest end key, which holds
// its pose.
void hxGxAnimationSprite::getKey(float time, int& previous, int& next) const {
    const int count = static_cast<int>(m_keyTimes.size());
    previous = next = kNoKey;
    if (count == 0) return;

    if (count == 1 || time < m_keyTimes.front()) {
        previous = next = 0;
        return;
    }
    if (time > m_keyTimes.back()) {
        previous = next = count - 1;
        return;
    }
    for (int i = 1; i < count; ++i) {
        // Both ends are inclusive and the earlier pair wins: with keys at 0, 0.2 and 0.5, a time
        // of exactly 0.2 gives keys 0 and 1.
        if (time <= m_keyTimes[i] && m_keyTimes[i - 1] <= time) {
            previous = i - 1;
            next = i;
            return;
        }
    }
}

// Mirrors the picture while the clock still runs forward: with 5 keys, frame 1 shows key 3.
int hxGxAnimationSprite::getSpriteIndex() const {
    return m_reverse ? static_cast<int>(m_keys.size()) - m_frameId - 1 : m_frameId;
}

void hxGxAnimationSprite::animate(float time) {
    int previous = kNoKey;
    int next = kNoKey;
    getKey(time, previous, next);
    if (previous == kNoKey) return;

    m_frameId = previous;
    const int index = getSpriteIndex();
    // Runs before the null test, so a key without a sprite still hides the one shown before.
    showOnly(index);
    m_current = m_keys[index].sprite;
    if (!m_current) return;

    const hxAniData& from = m_keys[previous];
    const hxAniData& to = m_keys[next];
    const float gap = getGap(time, from.time, to.time);
    const float x = getLinerInterpolated(from.position.x, to.position.x, gap);
    const float y = getLinerInterpolated(from.position.y, to.position.y, gap);
    // Most poses stand still. The same position, bit for bit, is not written again, which leaves the shown sprite's
    // memory clean for the cache.
    const platform::Vec2 position{isFlippedX() ? -x : x, y};
    if (!m_current->getPosition().isIdenticalTo(position)) m_current->setPosition(position);
    if (m_useAnimationAlpha) m_current->setAlpha(getLinerInterpolated(from.alpha, to.alpha, gap));
}

void hxGxAnimationSprite::update(float dt) {
    if (!m_keys.empty()) m_time += m_ratio * dt;

    // Without a loop the clock runs on past the end, and getKey() holds the last key.
    if (m_loop && m_time > m_endTime) {
        jumpToRepeatStart();
    } else {
        animate(m_time);
    }
    // Kept last, because the removal may release this sprite and no member may be touched after
    // it.
    if (m_selfRemove && isEndAnimation()) removeFromParent();
}

void hxGxAnimationSprite::prefetchForUpdate(Prefetch what) const {
    if (what == Prefetch::OwnFields) {
        __builtin_prefetch(&m_current);
        __builtin_prefetch(&m_keys);
        __builtin_prefetch(&m_time);
        __builtin_prefetch(&m_reverse);
        return;
    }
    // Meaningful only when m_shownKey is not kNoKey; the uses below test that first.
    const auto shown = static_cast<std::size_t>(m_shownKey);
    if (what == Prefetch::Pointees) {
        __builtin_prefetch(m_keyTimes.data());
        // The shown key and the next, between which the position is interpolated; a key spans two lines.
        if (m_shownKey != kNoKey) {
            const std::size_t last = std::min(shown + 1, m_keys.size() - 1);
            for (std::size_t key = shown; key <= last; ++key) {
                __builtin_prefetch(&m_keys[key].sprite);
                __builtin_prefetch(&m_keys[key].position);
            }
        }
        if (m_current) m_current->prefetchPlacement();
        return;
    }
    // The key that comes next, whose sprite is about to be shown.
    if (m_shownKey != kNoKey && shown + 1 < m_keys.size() && m_keys[shown + 1].sprite) {
        m_keys[shown + 1].sprite->prefetchPlacement();
    }
}

// From the first jump on, a pass ends where the repeated part does. The overshoot is dropped.
void hxGxAnimationSprite::jumpToRepeatStart() {
    m_endTime = m_repeatEndTime;
    m_time = m_repeatStartTime;
    // Read before the count goes down. A count of 3 rewinds twice and stops at the third jump, so
    // it counts whole passes, the first included; 0 or less repeats without end.
    const bool wasLastLoop = m_loopsLeft == 1;
    if (m_loopsLeft > 0) --m_loopsLeft;
    if (wasLastLoop) {
        m_loop = false;
        m_time = m_repeatEndTime;
    }
    if (m_keys.empty()) return;

    animate(m_time);
    // At the exact time of a key past the first, animate() picks the key before it, so the frame
    // id and current sprite are put on the repeated part's first key afterwards.
    m_frameId = m_repeatFrameId;
    m_current = m_keys[getSpriteIndex()].sprite;
}

void hxGxAnimationSprite::showOnly(int index) {
    // Most frames stay on the same key, and this leaves the sprites' visibility alone then.
    if (index == m_shownKey) return;

    if (m_shownKey != kNoKey) setShown(m_shownKey, false);
    setShown(index, true);
    m_shownKey = index;
}

void hxGxAnimationSprite::setShown(int index, bool shown) {
    hxAniData& key = m_keys[index];
    key.shown = shown;
    if (key.sprite) key.sprite->setVisible(shown);
}

void hxGxAnimationSprite::setFlipX(bool flip) {
    // animate() reads this flag to negate x, so a key at 10 is placed at -10.
    setFlippedX(flip);
    hxGxSpriteGroup::setFlipX(flip);
}

void hxGxAnimationSprite::setFlipY(bool flip) {
    setFlippedY(flip);
    hxGxSpriteGroup::setFlipY(flip);
}

hxRect<float> hxGxAnimationSprite::getCollisionRect(const CVector2<float>& position, float scale) const {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): its own rectangle goes before that of the picture that it shows.
    return hasBaseCollisionRect() ? hxGxSprite::getCollisionRect(position, scale)
                                  : hxGxSpriteGroup::getCollisionRect(position, scale);
}

void hxGxAnimationSprite::resetAnimation() {
    m_frameId = 0;
    m_time = 0.0f;
    // A zero step poses the first key at once, and also runs the self-removal test.
    update(0.0f);
}

void hxGxAnimationSprite::setReverseAnimation(bool reverse) {
    m_reverse = reverse;
    resetAnimation();
}

void hxGxAnimationSprite::setLoopCnt(int count) {
    m_loopsLeft = count;
    m_loop = true;
}

void hxGxAnimationSprite::removeMembers() {
    // The keys hold plain pointers to the members, so they go first, along with the indices into
    // them.
    m_keys.clear();
    m_keyTimes.clear();
    m_frameId = 0;
    m_repeatFrameId = 0;
    m_shownKey = kNoKey;
    hxGxSpriteGroup::removeMembers();
}
