// One named behaviour of a map object, such as its AI or a debuff. The object updates its components in ascending
// update order and hands each of them every message.
#pragma once

#include <string>

#include "platform/base/geometry.h"
#include "platform/base/weak.h"

class hxMessage;
class hxObject;

class hxObjectComponent : public virtual platform::Trackable {
public:
    // A component of a greater update order draws above the whole scene.
    static constexpr int kLastInSceneOrder = 3000;

    hxObjectComponent(std::string name, int updateOrder) : m_name(std::move(name)), m_updateOrder(updateOrder) {}
    hxObjectComponent(const hxObjectComponent&) = delete;
    hxObjectComponent& operator=(const hxObjectComponent&) = delete;

    // Called while the draw flag is set, with the object's space loaded for the drawing primitives.
    virtual void onDraw(const platform::Affine& /*toWorld*/) {}
    virtual void update(float /*dt*/) {}
    virtual void handleMessage(const hxMessage& /*message*/) {}

    // Null until the component is handed to an object.
    hxObject* getParents() const { return m_parent; }
    // The object drops this component when its update next reaches it.
    void removeMeFromParents();
    // Marks the whole object for removal.
    void removeParents();
    bool isMarkedForRemoval() const { return m_markedForRemoval; }

    const std::string& getName() const { return m_name; }
    // Does not move a component that is already in an object's list.
    void setUpdateQueueId(int order) { m_updateOrder = order; }
    void setDraw(bool draw) { m_draw = draw; }

    void addComponentUserType(int bits) { m_userType |= bits; }
    bool isExistComponentUserType(int bits) const { return (m_userType & bits) != 0; }
    int getComponentUserType() const { return m_userType; }

private:
    friend class hxObject;

    hxObject* m_parent = nullptr;
    std::string m_name;
    int m_updateOrder;
    int m_userType = 0;
    bool m_draw = false;
    bool m_markedForRemoval = false;
};
