// One stat of a unit on a board: a plate with a bar and, at its right end, the value.
#pragma once

#include <string>

#include "platform/scene/layer.h"

namespace platform {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace platform

class hxLayerNpcStatGauage : public platform::Layer {
public:
    /// Creates a row and calls its `initLayer`. It is placed by, and scales about, its lower-left corner.
    static hxLayerNpcStatGauage* make(const std::string& plateId, const std::string& barId, const std::string& thirdId,
                                      bool flag);
    /// The third sprite and the flag are taken and have no effect: the rows that pass them look the same without.
    void initLayer(const std::string& plateId, const std::string& barId, const std::string& thirdId, bool flag);

    /// Numbers shrink to fit the plate; a text does not.
    void setValue(long long value);
    void setValueFloat(float value);
    void setValueString(const std::string& text);
    void setProgress(float percent);

    void setDisable() { setGreyed(true); }
    void setEnable() { setGreyed(false); }

private:
    void showNumber(const std::string& text);
    void setGreyed(bool greyed);

    platform::Sprite* m_plate = nullptr;
    platform::ProgressTimer* m_bar = nullptr;
    platform::Label* m_valueLabel = nullptr;
};
