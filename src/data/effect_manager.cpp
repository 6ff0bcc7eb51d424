/*
 * Fills a table of effects from the sheet and looks them up by id. init empties it before reading,
 * so references handed out earlier must not be kept across an init.
 */
#include "data/effect_manager.h"

#include "data/sheet_words.h"

namespace {

using platform::Blend;
using platform::BlendFactor;

constexpr Blend kPremultiplied{BlendFactor::One, BlendFactor::OneMinusSrcAlpha};
constexpr SheetWord<Blend> kBlendModes[] = {
    {"screen", {BlendFactor::OneMinusDstColor, BlendFactor::One}},
    {"multiply", {BlendFactor::DstColor, BlendFactor::OneMinusSrcAlpha}},
    {"linear_dodge", {BlendFactor::One, BlendFactor::One}},
};

}  // namespace

void hxEffectManager::init(bool load) {
    m_effects.clear();
    if (load) readSheet("effect");
}

// The fallback is static, so the returned reference stays valid after the call.
const hxEffectData& hxEffectManager::getEffectData(std::string_view id) const {
    static constexpr hxEffectData kUnknown;
    const auto found = m_effects.find(id);
    return found == m_effects.end() ? kUnknown : found->second;
}

// A blend word not in the table gives premultiplied blending. Size is a percentage, so 150 becomes
// a scale of 1.5. emplace keeps the first row when an id occurs twice.
void hxEffectManager::paraseData(const SheetRow& row) {
    const Blend blend = findSheetWord(kBlendModes, row.text("effect"), kPremultiplied);
    m_effects.emplace(row.text("id"), hxEffectData{blend, row.decimal("size") * 0.01f});
}
