// Reveals how a zombie's grade-up went: the screen goes dark, the dialog closes behind it, and the new portrait or a
// mark of failure appears. It blocks every touch until a tap dismisses the result.
#pragma once

#include "platform/scene/layer.h"

class hxWindowZombieGradeup;

class hxLayerGradeUpEffect : public platform::Layer {
public:
    // `grade` is the one that was reached.
    void initShow(hxWindowZombieGradeup* window, int zombieIndex, int grade, bool success);
    void update(float dt) override;
    void draw(platform::Renderer& renderer, const platform::Affine& toWorld) override;

private:
    enum class Phase { Darkening, Picture, Text };

    void onDraw() const;
    void revealResult();
    void showSuccess();
    void showFailure();
    void showText();

    platform::Weak<hxWindowZombieGradeup> m_window;  // The back key may close it first.
    Phase m_phase = Phase::Darkening;
    float m_phaseSeconds = 0;
    float m_overlayAlpha = 0;
    int m_zombieIndex = 0;
    int m_grade = 0;
    bool m_success = false;
};
