// How a unit answers the commands that it is sent.
#include "battle/ai/ai_base.h"
#include "battle/map/game_map.h"
#include "battle/objects/action_send_message.h"
#include "battle/objects/app_object_manager.h"
#include "battle/skills/game_object_skill.h"
#include "battle/unit/default_object.h"
#include "data/game_object_manager.h"
#include "engine/lib.h"
#include "engine/sprites/gx_sprite.h"
#include "engine/string_helper.h"
#include "flow/game.h"
#include "platform/base/numeric.h"
#include "platform/text/label.h"
#include "progress/object_ids.h"
#include "progress/save.h"

using namespace platform;

namespace {

constexpr char kStunSprite[] = "effect_104";
constexpr float kSeeMeDelay = 0.1f;
// The second entry of COMMAND_NPC_UPGRADED, when the third is a kind of the player's zombies.
constexpr int kUserZombieUpgrade = 1;

}  // namespace

// Showing or hiding, the first skill and sounds come before the check of m_dead, so those three
// still answer on a dead unit. Everything else takes one of two paths, processCommand for the
// living or processCommandWhileDead.
void hxDefaultObject::setMessage(const hxMessage& message) {
    const auto command = message.getCommand<BattleCommand>();
    if (command == COMMAND_SET_VISIBLE) setVisible(message.getMessageInt(1) != 0);
    if (m_skills[0]) m_skills[0]->setMessage(message);
    if (command == COMMAND_PLAY_SOUND) hxGame::getInstance()->playSound(message.getMessageString(1));

    // The return is what stops late damage, a second COMMAND_DEAD or a stun from acting on a unit
    // that has already died.
    if (m_dead) {
        processCommandWhileDead(command, message);
        return;
    }
    // The components hear the command even if it has just killed the unit.
    processCommand(command, message);
    hxObject::setMessage(message);
    // Runs after the components have heard the tap, so a count that they change is already in what
    // the marker reads.
    if (command == COMMAND_TOUCH_ME) updateTouchMeMarker();
}

void hxDefaultObject::processCommand(BattleCommand command, const hxMessage& message) {
    switch (command) {
        case COMMAND_DAMAGE: processCommandDamage(message); break;
        case COMMAND_DEAD: processCommandDead(message); break;
        case COMMAND_MARK_FORCED_DEATH: m_forcedDeath = true; break;
        case COMMAND_COLLIDE_WITH_TARGET: processCommandColliteWithTarget(message); break;
        case COMMAND_STUN: processCommandStun(message); break;
        case COMMAND_FREEZE: processCommandFreeze(message); break;
        case COMMAND_SPAWN_OPPONENT: processCommandSpawnOpponent(message); break;
        case COMMAND_STAGE_FAIL:
            if (m_faction == Faction::Zombie) forceDeath();
            break;
        case COMMAND_STAGE_CLEAR:
            if (m_faction == Faction::Human) forceDeath();
            break;
        case COMMAND_TRANSFORM_TO: processCommandTransformTo(message); break;
        case COMMAND_TO_PRISONER: processCommandToPrisoner(message); break;
        case COMMAND_STOP_ACTION: processCommandStopAction(message); break;
        case COMMAND_TOWER_RADAR_STATE_CHANGED: processCommandTowerRadarStateChanged(message); break;
        case COMMAND_TOWER_DEAD: processCommandTowerDead(message); break;
        case COMMAND_NPC_UPGRADED: processCommandNpcUpgraded(message); break;
        default: break;
    }
}

void hxDefaultObject::processCommandWhileDead(BattleCommand command, const hxMessage& message) {
    if (command == COMMAND_DEAD_ANIMATION_END) {
        hxObject::setMessage(message);
        addTombAfterDead();
        endDeadAnimation();
    } else if (command == COMMAND_TO_PRISONER) {
        processCommandToPrisoner(message);
    }
}

void hxDefaultObject::processCommandStun(const hxMessage& message) {
    // The fraction of the ratio is dropped, so 12.9 is drawn as 12. A stun that comes from
    // setSkillDebuff has passed the hit's own draw by now, and needs this second one too.
    if (hxLib::isMatchProbability(truncateTo<int>(m_record.stunRatio))) {
        addDebuffStun(message.getMessageFloat(1), kStunSprite);
    }
}

void hxDefaultObject::processCommandSpawnOpponent(const hxMessage& /*message*/) {
    if (m_seeMe) doSeeMe();
}

// Delayed, so that an enemy which is still being set up hears it too.
void hxDefaultObject::doSeeMe() {
    std::vector<std::string> chances = hxLib::Tokenize(m_record.aiParam2, ";");
    // The resize also makes the two reads below valid for an empty or one-part text, and cuts a
    // longer one: "30;5;9" leaves 30 and 5.
    chances.resize(2);  // A missing one reads as 0.
    const hxMessage taunt = makeMessage(COMMAND_SEE_ME, long{getUniqueId()}, hxStringHelper::parseFloat(chances[0]),
                                        hxStringHelper::parseFloat(chances[1]));

    // The courier is a child of the map, not of this unit, and names no single receiver: the taunt
    // goes to the whole opposing faction and carries this unit's id.
    auto* courier = create<hxActionSendMessage>();
    getMap().addChild(courier);
    courier->initSendMessage(kNoObjectId, getOpponentFaction(m_faction), kSeeMeDelay, taunt);
}

void hxDefaultObject::processCommandTransformTo(const hxMessage& message) {
    transformTo(message.getMessageString(1), message.getMessageInt(2) != 0);
}

void hxDefaultObject::processCommandTowerDead(const hxMessage& /*message*/) {
    // m_visibleToEnemy is also a condition for debuffs in setDamageAndGetDamageResult, so once
    // revealed the unit can be stunned or frozen by hits as well.
    if (m_record.visibleOnTowerDeath) {
        m_visibleToEnemy = true;
        getSprite()->setAlpha(1.0f);
        m_record.skills[0].attackSpriteState = "attack";
    }
    if (m_record.aiType == "rescue") send(COMMAND_DEAD);
}

// The marker shrinks with every tap until the last.
void hxDefaultObject::updateTouchMeMarker() {
    constexpr int kFewTaps = 3;
    constexpr double kShrinkWithFewTaps = 0.9;
    constexpr double kShrinkWithManyTaps = 0.8;

    if (!m_touchMeMarker) return;
    // Without an AI no tap is counted, and the marker keeps its full size.
    const int taps = m_ai ? m_ai->getTouchMeCount() : 0;
    const int remaining = m_record.touchCount - taps;

    // This test also guards the division: a touchCount of 0 with no taps goes to the other branch
    // and hides the marker.
    if (remaining > 0) {
        const double progress = static_cast<double>(taps) / m_record.touchCount;
        // With 3 taps needed and 1 made, the scale is 1 - 1/3 * 0.9, or 0.7 of the original size.
        // With 10 needed and 5 made it is 1 - 0.5 * 0.8, or 0.6.
        const double shrink = m_record.touchCount <= kFewTaps ? kShrinkWithFewTaps : kShrinkWithManyTaps;
        m_touchMeMarker->setScale(static_cast<float>(m_touchMeMarkerScale * (1.0 - progress * shrink)));
    } else {
        m_touchMeMarker->setVisible(false);
    }

    // The label is optional too, but it is only brought up to date while there is a marker,
    // because of the return at the top.
    if (!m_touchCountLabel) return;
    if (remaining <= 0) m_touchCountLabel->setVisible(false);
    m_touchCountLabel->setText(hxStringHelper::toString(remaining));
}

// A negative kind stands for all of the player's kinds, while a kind of 2 reaches only zombies
// whose own index is 2. The entries are laid out as processCommandNpcUpgraded reads them: id,
// kUserZombieUpgrade, kind.
void hxDefaultObject::sendExistZombieToUpgradedMessage(int kind) {
    const hxAppObjectManager* manager = hxGame::getInstance()->getAppObjectManager();
    if (!manager) return;

    UnitList zombies;
    manager->getFactionObjects(Faction::Zombie, zombies);
    for (hxDefaultObject* zombie : zombies) {
        if (zombie->m_dead || !zombie->isNpc()) continue;
        const std::string& id = zombie->m_record.id;
        const int ownKind = getUserZombieIndexById(id);
        // The index is tested first because a negative kind would otherwise let through zombies
        // that are not among the player's kinds.
        if (ownKind >= 0 && (kind < 0 || kind == ownKind)) {
            zombie->setMessage(makeMessage(COMMAND_NPC_UPGRADED, id, kUserZombieUpgrade, ownKind));
        }
    }
}

// The unit keeps its wounds: only the maximum of its health grows.
void hxDefaultObject::processCommandNpcUpgraded(const hxMessage& message) {
    const auto& upgrades = playerRecord().zombieUpgradeData;
    const int kind = message.getMessageInt(3);
    if (message.getMessageString(1).empty() || message.getMessageInt(2) != kUserZombieUpgrade) return;
    // The kind comes from the message, so it is held to the range of the list before it is used as
    // an index.
    if (kind < 0 || kind >= std::ssize(upgrades)) return;

    const hxZombieUpgradeData& upgrade = upgrades[kind];
    // Growth starts from the data registered for the id, not from m_record, so a repeated message
    // does not add the same levels twice.
    hxGameObjectData grown = hxGameObjectManager::getInstance()->getGameObjectData(m_record.id);
    grown.updateGameObjectDataByLevel(upgrade.getGrade(), upgrade.getLevel(), upgrade.getEquippedItemList());

    // Of all that has grown, only the health and the first skill's damage are taken over. A unit
    // at 60 of 100 whose maximum becomes 150 stands at 60 of 150.
    m_record.health = grown.health;
    m_record.skills[0].damage = grown.skills[0].damage;
    m_maxHealth = static_cast<float>(grown.health);
}
