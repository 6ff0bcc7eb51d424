#include "engine/draw_order.h"

#include "platform/base/numeric.h"

using namespace platform;

// At these magnitudes a float moves in steps of 16, so the order of the operations below is part of the result.
namespace {

constexpr int kOrnamentZ = 5000;
constexpr int kBuildingZ = 209999999;
constexpr float kCloudBaseZ = 200010000.0f;
constexpr float kCloudRowStep = 1024.0f;
constexpr float kNpcBaseZ = 230971520.0f;
constexpr float kNpcRowStep = 10240.0f;
constexpr float kNpcColumnOrigin = 1024.0f;

}  // namespace

int getOrnamentZOrder(const CVector2<float>&) {
    return kOrnamentZ;
}

int getCloudZOrder(const CVector2<float>& position) {
    return truncateTo<int>((position.x + kCloudBaseZ) - kCloudRowStep * position.y);
}

int getBuildingDrawPriority(const CVector2<float>&) {
    return kBuildingZ;
}

int getNpcDrawPriority(const CVector2<float>& position) {
    const int row = truncateTo<int>((kNpcBaseZ - kNpcRowStep * position.y) + kNpcRowStep);
    return truncateTo<int>(static_cast<float>(row) + (kNpcColumnOrigin - position.x));
}
