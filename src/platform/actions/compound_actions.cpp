// The actions that are made of other actions.

#include <algorithm>
#include <cmath>

#include "platform/actions/actions.h"

namespace platform::act {
namespace {

/// Plays each of its actions from a start time of its own; sequences and groups differ only in those times.
class Timeline : public Action {
public:
    void add(Action* action, float startTime) {
        if (!action) return;
        m_cues.push_back({action, startTime});
        // The timeline lasts until its latest end: 2 seconds from 0 and 1 second from 3 make 4.
        setDuration(std::max(getDuration(), startTime + action->getDuration()));
    }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        // Only the flags are reset. Each action is started when its time comes, so that it finds
        // the node as the earlier ones left it.
        for (Cue& cue : m_cues) {
            cue.started = cue.finished = false;
        }
    }

    void update(float progress) override {
        const float time = progress * getDuration();
        for (Cue& cue : m_cues) {
            if (cue.finished) continue;
            // The cues are in order of start time, so none after this one can be due.
            if (time < cue.startTime) break;
            // One instance may stand in several cues of a sequence: the earlier cue has had its
            // last update before the next one starts the action over.
            if (!std::exchange(cue.started, true)) cue.action->startWithTarget(getTarget());
            cue.finished = time >= cue.endTime();
            // In a sequence of 1 and 2 seconds, progress 0.5 means 1.5 seconds: the first action
            // gets its final 1, the second is started and gets 0.25. A cue of no length is
            // finished as soon as it starts, so its duration never becomes a divisor.
            cue.action->update(cue.finished ? 1 : (time - cue.startTime) / cue.action->getDuration());
        }
    }

    Action* clone() const override {
        auto* copy = construct<Timeline>();
        for (const Cue& cue : m_cues) {
            copy->add(cue.action->clone(), cue.startTime);
        }
        return copy;
    }

    Action* reverse() const override {
        auto* mirror = construct<Timeline>();
        for (auto cue = m_cues.rbegin(); cue != m_cues.rend(); ++cue) {
            // What ended last now starts first: for 1 and 2 seconds in sequence, the second action
            // starts at 0 and the first at 3 - 1 = 2.
            mirror->add(cue->action->reverse(), getDuration() - cue->endTime());
        }
        // A group of 3 and 1 seconds is mirrored with the starts 2 and 0, in that order, but
        // `update` relies on ascending ones.
        std::ranges::stable_sort(mirror->m_cues, {}, &Cue::startTime);
        return mirror;
    }

private:
    struct Cue {
        Retained<Action> action;
        float startTime;
        bool started = false;
        bool finished = false;

        float endTime() const { return startTime + action->getDuration(); }
    };

    std::vector<Cue> m_cues;  // By start time.
};

class RepeatForever : public Action {
public:
    explicit RepeatForever(Action* inner) : m_inner(inner) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        m_inner->startWithTarget(target);
    }
    void step(float dt) override {
        m_inner->step(dt);
        // Time beyond the end is dropped: an action of 1 second that stands at 0.9 and gets 0.2
        // starts its next round at 0, not at 0.1.
        if (m_inner->isDone()) m_inner->startWithTarget(getTarget());
    }
    // A timeline drives its actions through `update` alone, so as a part of one this action would
    // stand still.
    void update(float) override {}
    void prefetchForStep() const override { __builtin_prefetch(m_inner.get()); }
    bool isDone() const override { return false; }
    Action* clone() const override { return construct<RepeatForever>(m_inner->clone()); }
    Action* reverse() const override { return construct<RepeatForever>(m_inner->reverse()); }

private:
    Retained<Action> m_inner;
};

class Ease : public Action {
public:
    Ease(Action* inner, float exponent) : Action(inner->getDuration()), m_inner(inner), m_exponent(exponent) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        m_inner->startWithTarget(target);
    }
    // 0 and 1 map to themselves, so start and end stay exact. With exponent 2, half the time
    // brings a quarter of the way.
    void update(float progress) override { m_inner->update(std::pow(progress, m_exponent)); }
    Action* clone() const override { return construct<Ease>(m_inner->clone(), m_exponent); }
    // What gathered speed now loses it: exponent 2 turns into 0.5.
    Action* reverse() const override { return construct<Ease>(m_inner->reverse(), 1 / m_exponent); }

private:
    Retained<Action> m_inner;
    float m_exponent;
};

}  // namespace

Action* sequence(const std::vector<Action*>& actions) {
    auto* timeline = construct<Timeline>();
    for (Action* action : actions) {
        // The duration so far is the end of everything added before, and so the start of this
        // action.
        timeline->add(action, timeline->getDuration());
    }
    return timeline;
}

Action* together(const std::vector<Action*>& actions) {
    auto* timeline = construct<Timeline>();
    for (Action* action : actions) {
        timeline->add(action, 0);
    }
    return timeline;
}

// A count of zero or less gives an empty timeline that lasts no time.
Action* repeat(Action* action, int times) {
    // Each round starts the action over, so one instance serves them all.
    return sequence(std::vector<Action*>(std::max(times, 0), action));
}

Action* repeatForever(Action* action) {
    return construct<RepeatForever>(action);
}

Action* easeIn(Action* action, float rate) {
    return construct<Ease>(action, rate);
}

Action* easeOut(Action* action, float rate) {
    return construct<Ease>(action, 1 / rate);
}

}  // namespace platform::act
