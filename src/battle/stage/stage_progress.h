// The run of one stage, from raising the bases to the win or the loss.
#pragma once

#include "flow/tutorial_listener.h"
#include "hud/layer_zombie_message_listener.h"
#include "platform/scene/node.h"

struct hxStageData;

class hxStageProgress : public platform::Node, public hxLayerZombieMessageListener, public hxTutorialListener {
public:
    const hxStageData& getCurrentStageData() const;
};
