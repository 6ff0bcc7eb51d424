#pragma once

#include "platform/base/ref.h"

namespace platform {

class Node;

/// Something that happens to a node over a stretch of time, which may be none. Subclasses say in `update` what each
/// moment of it looks like. Make one with `construct<T>(...)`, or take a ready one from "actions.h".
class Action : public Ref {
public:
    explicit Action(float duration = 0) : m_duration(duration) {}

    /// Starts, or starts over.
    virtual void startWithTarget(Node* target);
    /// Lets time pass, and calls `update` with the progress that results.
    virtual void step(float dt);
    /// `progress` runs from 0 to 1; the last call has exactly 1.
    virtual void update(float progress) = 0;
    /// Asks for the memory that the next `step` reads to be brought near, a little ahead of it. It only reads.
    virtual void prefetchForStep() const {}
    virtual bool isDone() const { return m_stepped && m_elapsed >= m_duration; }

    virtual Action* clone() const = 0;
    /// The action that undoes this one. One that heads for a fixed value has no opposite, and gives a copy.
    virtual Action* reverse() const { return clone(); }

    Node* getTarget() const { return m_target; }
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    float getElapsed() const { return m_elapsed; }

private:
    Node* m_target = nullptr;
    float m_duration;
    float m_elapsed = 0;
    bool m_stepped = false;
};

}  // namespace platform
