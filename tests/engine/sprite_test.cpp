/*
 * Tests the sprite kinds built from XML declarations: single pictures, animations, frames that
 * show several sprites, and lists that show one sprite per state. The tests declare elements,
 * build them through the sprite manager, advance the scene by fixed time steps and then look at
 * which pictures are visible. Groups hold other sprites as child nodes, so what is drawn is found
 * by walking the tree down to its visible leaves. Names of one letter let a whole run of frames be
 * compared as one string.
 */
#include "engine/object.h"
#include "engine/sprites/gx_animation_sprite.h"
#include "engine/sprites/gx_sprite_frame.h"
#include "engine/sprites/gx_sprite_list.h"
#include "platform/render/texture_cache.h"
#include "sprite_fixture.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using Box = hxRect<float>;

class Sprites : public SpriteFixture {
protected:
    Sprites() {
        // The closing tag is part of the shared keys, so both animations below only add their own
        // opening tag.
        const std::string keys = R"(<anidata sprite="a" pos="0,0"/><anidata sprite="b" pos="10,0" alpha="0"/>
                                    <anidata sprite="c" pos="10,20"/></anisprite>)";
        // Three keys of one second each start at 0, 1 and 2, and the animation ends at 3.
        const std::string aSecondEach = R"(framesize="3" fps="1" framesequence="1/1/1")";
        // The list names "idle" twice on purpose; a later test relies on the first one winning.
        declare("<anisprite id='once' " + aSecondEach + ">" + keys +  //
                "<anisprite id='loop' isloop='true' repeatframe='1,1' " + aSecondEach + ">" + keys +
                R"(<spritelist id="unit" default="attack"><listdata id="idle" sprite="a"/>
                       <listdata id="attack" sprite="once"/><listdata id="idle" sprite="b"/></spritelist>)");
    }

    /// The names of the pictures that would be drawn.
    static std::string drawn(Node* node) {
        // A hidden node hides its whole subtree, so keys and states that are not showing add
        // nothing.
        if (!node->isVisible()) return "";
        // Only a leaf gives its name. The cast needs each leaf under the node to be a sprite.
        std::string names = node->getChildren().empty() ? static_cast<hxGxSprite*>(node)->getSpriteName() : "";
        for (Node* child : node->getChildren()) {
            names += drawn(child);
        }
        return names;
    }

    /// What is drawn after each of so many steps of the scene.
    static std::string play(hxGxSprite* sprite, int frames, float dt) {
        // One step can add several letters when a frame shows several sprites at once.
        std::string film;
        for (int i = 0; i < frames; ++i) {
            step(1, dt);
            film += drawn(sprite);
        }
        return film;
    }
};

TEST_F(Sprites, TheCentreBecomesTheAnchor) {
    // On the 64 x 32 picture, -1 means the middle and -2 the far edge. With sw 5 the middle is
    // rounded down to 2, giving 2/5 = 0.4, and cy 2 of 8 gives 1 - 2/8 = 0.75. In the last case
    // flip_lr turns 16/64 = 0.25 into 0.75, while y stays at 1 - 8/32 = 0.75 despite flip_ud.
    const std::pair<const char*, Vec2> cases[] = {{"", {0, 1}},
                                                  {"cx='-1' cy='-1'", {0.5f, 0.5f}},
                                                  {"cx='-2' cy='-2'", {1, 0}},
                                                  {"sw='5' sh='8' cx='-1' cy='2'", {0.4f, 0.75f}},
                                                  {"cx='16' cy='8' flip_lr='true' flip_ud='true'", {0.75f, 0.75f}}};
    for (const auto& [attributes, anchor] : cases) {
        declare(std::string("<sprite id='s' texturename='a.png' ") + attributes + "/>");
        EXPECT_EQ(show("s")->getAnchorPoint(), anchor) << attributes;
    }
    hxGxSprite* flipped = show("s");
    flipped->setFlipX(false);
    EXPECT_EQ(flipped->getAnchorPoint(), (Vec2{0.25f, 0.75f}));
    EXPECT_EQ(flipped->getContentSize(), (Size{64, 32}));

    // A new anchor is taken unflipped, and turning to the same side again mirrors it after all.
    flipped->setFlipX(true);
    flipped->setAnchorPoint({0.25f, 0.5f});
    EXPECT_EQ(flipped->getAnchorPoint(), (Vec2{0.25f, 0.5f}));
    flipped->setFlipX(true);
    EXPECT_EQ(flipped->getAnchorPoint(), (Vec2{0.75f, 0.5f}));
}

TEST_F(Sprites, WhatCannotBeBuiltLogsWhy) {
    // Loading succeeds in spite of the bad references; they are reported when a sprite is built or
    // its textures are loaded. One bad member is enough to refuse a whole list, and "hen" reaches
    // itself by way of "egg".
    declare(R"(<sprite id="no_picture" texturename="gone.png"/>
               <spritelist id="holed"><listdata id="x" sprite="a"/><listdata id="y" sprite="typo"/></spritelist>
               <anisprite id="hen"><anidata sprite="a"/><anidata sprite="egg"/></anisprite>
               <spriteframe id="egg"><sprite id="hen"/></spriteframe>)");
    const std::pair<const char*, const char*> cases[] = {
        {"unknown", "[unknown]"}, {"no_picture", "gone.png"}, {"holed", "[typo]"}, {"hen", "contains itself"}};
    for (const auto& [id, reason] : cases) {
        EXPECT_EQ(sprites().makeGxsprite(id), nullptr) << id;
        sprites().loadGxSpriteTexture(id);
        // One error comes from building and one from loading the textures.
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(reason), HasSubstr(reason)));
    }
}

TEST_F(Sprites, CollisionRectsFollowFlipsAndScale) {
    declare(R"(<anisprite id="boxed" collision_rect="0,-40,20,0"><anidata sprite="a"/></anisprite>
               <spritelist id="list" collision_rect="1,1,2,2"><listdata id="s" sprite="boxed"/></spritelist>)");
    hxGxSprite* list = show("list");
    // The rectangle of the shown member counts, not the list's own. Its y points down in the
    // declaration, so -40 to 0 at scale 2 becomes 50 to 130, and x 0 to 20 becomes 100 to 140.
    EXPECT_EQ(list->getCollisionRect({100, 50}, 2), (Box{100, 50, 140, 130}));
    list->setFlipX(true);
    // Flips mirror the box about the given position: x becomes 100 - 40 = 60 to 100, then y
    // becomes 50 - 80 = -30 to 50.
    EXPECT_EQ(list->getCollisionRect({100, 50}, 2), (Box{60, 50, 100, 130}));
    list->setFlipY(true);
    EXPECT_EQ(list->getCollisionRect({100, 50}, 2), (Box{60, -30, 100, 50}));

    hxGxSprite* unboxed = show("unit");
    unboxed->setScale(0.5f);
    // Without a declared rectangle the picture's own box and scale are used, and the 7 passed in
    // has no effect: 64 x 32 at 0.5 reaches 16 and 8 to either side of (100, 50).
    EXPECT_EQ(unboxed->getCollisionRect({100, 50}, 7), (Box{84, 42, 116, 58}));
}

TEST_F(Sprites, AnAnimationShowsOneKeyAndMovesItBetweenPositions) {
    struct Case {
        float time;
        bool flip, reverse;
        const char* shown;
        Vec2 position;
    };
    // Times count from the start of the animation. At exactly 1 the first key still shows, already
    // at the second key's position. A flip negates x. In reverse the pictures run from the last
    // key while the positions still run from the first, so c appears halfway between (0, 0) and
    // (10, 0).
    const Case cases[] = {{0.5f, false, false, "a", {5, 0}},   {1, false, false, "a", {10, 0}},
                          {1.5f, false, false, "b", {10, 10}}, {3, false, false, "c", {10, 20}},
                          {1.5f, true, false, "b", {-10, 10}}, {0.5f, false, true, "c", {5, 0}}};
    hxGxSprite* sprite = show("once");
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.time);
        sprite->setFlipX(expected.flip);
        sprite->setReverseAnimation(expected.reverse);
        // The setters above must restart the animation, or the steps would add up and the second
        // case would stand at 1.5 instead of 1.
        step(1, expected.time);
        EXPECT_EQ(drawn(sprite), expected.shown);
        EXPECT_EQ(sprite->getCurrentSprite()->getPosition(), expected.position);
        EXPECT_EQ(sprite->isEndAnimation(), expected.time >= 3);
        // The second key declares alpha 0, which has no effect until animation alpha is switched
        // on.
        EXPECT_EQ(sprite->getCurrentSprite()->getOpacity(), 255);
    }
    sprite->setUseAnimationAlpha(true);
    step(1, 0);
    // The time is still 0.5, halfway from an opaque key to one with alpha 0, so 127.5 is cut to
    // 127.
    EXPECT_EQ(sprite->getCurrentSprite()->getOpacity(), 127);

    // The next frame puts back a key sprite moved from outside.
    const Vec2 posed = sprite->getCurrentSprite()->getPosition();
    sprite->getCurrentSprite()->setPosition({99, 99});
    step(1, 0);
    EXPECT_EQ(sprite->getCurrentSprite()->getPosition(), posed);
}

TEST_F(Sprites, ALoopPlaysThroughOnceAndThenRepeatsItsRange) {
    hxGxSprite* endless = show("loop");
    // At double speed each step of 0.25 advances the animation by 0.5.
    endless->setAnimationRatio(2);
    // A jump lands exactly on the second key's time, where the first key still shows.
    EXPECT_EQ(play(endless, 12, 0.25f), "aabbccabbabb");
    step(1, 0.25f);
    // The thirteenth step is another jump back to time 1, which already counts as frame 1.
    EXPECT_EQ(endless->getFrameId(), 1);
    EXPECT_FALSE(endless->isEndAnimation());

    hxGxSprite* twice = show("loop");
    twice->setLoopCnt(2);
    // With a loop count of 2 the range is repeated once after the first pass.
    EXPECT_EQ(play(twice, 9, 0.5f), "aabbccabb");
    EXPECT_FALSE(twice->isEndAnimation());
    // Once its loops are used up it leaves the range, showing b for one more step, and plays on
    // through c to the end.
    EXPECT_EQ(play(twice, 3, 0.5f), "bcc");
    EXPECT_TRUE(twice->isEndAnimation());
}

TEST_F(Sprites, NewKeysReplaceTheTimesOfTheOld) {
    const auto keysAt = [](std::initializer_list<float> times) {
        std::vector<hxAniData> keys;
        for (const float time : times) {
            keys.emplace_back().time = time;
        }
        return keys;
    };
    const Retained<hxGxAnimationSprite> animation = hxGxAnimationSprite::create();
    animation->setAnimation(keysAt({0, 1, 2}), 0, 2, false);
    // If the times 1 and 2 of the old keys were left behind, time 5 would not fall between keys 0
    // and 1.
    animation->setAnimation(keysAt({0, 10}), 0, 10, false);
    int previous = hxGxAnimationSprite::kNoKey;
    int next = hxGxAnimationSprite::kNoKey;
    animation->getKey(5, previous, next);
    EXPECT_EQ(previous, 0);
    EXPECT_EQ(next, 1);
    animation->clear();
    animation->getKey(5, previous, next);
    // The variable still held 0, so getKey must write kNoKey when there are no keys.
    EXPECT_EQ(previous, hxGxAnimationSprite::kNoKey);
}

TEST_F(Sprites, AOneShotAnimationCanRemoveItself) {
    const Weak<hxGxSprite> sprite = show("once");
    sprite->setSelfRemoveWhenEndAnimation(true);
    step(2, 1);
    // Two of the three seconds have passed. The third ends the animation, and leaving the scene
    // destroys the sprite, which the weak reference shows.
    EXPECT_TRUE(sprite);
    step(1, 1);
    EXPECT_FALSE(sprite);
}

TEST_F(Sprites, OddKeysDoNoHarm) {
    // A first key of length 0 starts together with the second, leaving no time span to move over,
    // and the repeat range lies outside the two keys.
    declare(R"(<anisprite id="together" isloop="true" framesize="2" fps="1" framesequence="0/1" repeatframe="7,-3">
                   <anidata sprite="a" pos="3,4"/><anidata sprite="b" pos="9,9"/></anisprite>
               <anisprite id="empty" isloop="true" endframe="-1"/>)");
    hxGxSprite* together = show("together");
    hxGxSprite* empty = show("empty");
    EXPECT_EQ(together->getCurrentSprite()->getPosition(), (Vec2{3, 4}));
    step(5, 0.6f);
    EXPECT_EQ(together->getFrameId(), 1);
    EXPECT_EQ(empty->getCurrentSprite(), nullptr);
    // With no sprite to measure, the box shrinks to the given point.
    EXPECT_EQ(empty->getCollisionRect({1, 2}, 1), (Box{1, 2, 1, 2}));
}

TEST_F(Sprites, AListRestartsOnlyOnAChangeOfState) {
    hxGxSprite* unit = show("unit");
    EXPECT_EQ(play(unit, 1, 1.5f), "b");
    // Asking for the current state does not restart it, and an unknown state logs an error and
    // changes nothing, so the animation stays at frame 1.
    unit->setSpriteState("attack");
    unit->setSpriteState("run");
    EXPECT_THAT(takeErrors(), ElementsAre("hxSpriteList::setSpriteState(run) not exist sprite"));
    EXPECT_EQ(unit->getFrameId(), 1);

    unit->setSpriteState("idle");
    // Two pictures were declared for "idle", and the first is kept.
    EXPECT_EQ(play(unit, 2, 2), "aa");
    unit->setSpriteState("attack");
    // Coming back to "attack" starts it from the beginning, and three steps of one second play it
    // to its end.
    EXPECT_FALSE(unit->isEndAnimation());
    EXPECT_EQ(play(unit, 3, 1), "abc");
    EXPECT_TRUE(unit->isEndAnimation());
}

TEST_F(Sprites, SettersReachEveryPictureAndSpareTheGroups) {
    auto* unit = static_cast<hxGxSpriteList*>(show("unit"));
    unit->setColor(hxColorF{1, 0.5f, 0, 0.5f});
    unit->setScale(2, 3);
    unit->setRotation(30);

    hxGxSprite* attack = unit->getSprite("attack");
    // "idle" is not the current state, yet it must receive the same values as the keys inside
    // "attack".
    for (Node* picture : {static_cast<Node*>(unit->getSprite("idle")), attack->getChildren().back()}) {
        EXPECT_EQ(withAlpha(picture->getColor(), picture->getOpacity()), (Color4B{255, 127, 0, 127}));
        EXPECT_EQ(std::tuple(picture->getScaleX(), picture->getScaleY(), picture->getRotation()), std::tuple(2, 3, 30));
    }
    // The group itself stays unscaled and unrotated. Otherwise the pictures would be transformed
    // twice, once by the group and once by themselves.
    EXPECT_EQ(attack->getNodeToWorldTransform().apply(Vec2{1, 1}), (Vec2{1, 1}));
}

TEST_F(Sprites, AListSpeaksToItsMembersInTheBytewiseOrderOfTheirStates) {
    struct Member : hxGxSprite {
        // Records the order in which the list reaches its members.
        void setFlipX(bool) override { *heard += getSpriteName(); }
        std::string* heard = nullptr;
    };
    std::string heard;
    hxGxSpriteList* list = hxGxSpriteList::create();
    for (const std::string state : {"walk", "attack", "idle", "Zed", "attack"}) {
        auto* member = platform::create<Member>();
        member->setSpriteName(state.substr(0, 1));
        member->heard = &heard;
        list->addSprite(state, member);
    }
    list->setFlipX(true);
    // Upper case sorts before lower case, and the repeated "attack" is heard once. The first state
    // added stays current, whatever the order.
    EXPECT_EQ(heard, "Zaiw");
    EXPECT_EQ(list->getSpriteState(), "walk");
    EXPECT_EQ(list->getSprite("Zed")->getSpriteName(), "Z");
    EXPECT_EQ(list->getSprite("zed"), nullptr);
}

TEST_F(Sprites, AFrameShowsAllItsSpritesAndTheMainOneAnswers) {
    declare(R"(<spriteframe id="frame" mainframe="b"><sprite id="b"/><sprite id="b" pos="100,0" scale="2,1"/>
                   <sprite id="once"/></spriteframe>)");
    hxGxSprite* frame = show("frame");
    // One step of five seconds takes "once" to its last picture. The frame has still not ended,
    // because its main sprite answers and not the animation beside it.
    EXPECT_EQ(play(frame, 1, 5), "bbc");
    EXPECT_FALSE(frame->isEndAnimation());
    frame->setFlipX(true);
    frame->resetAnimation();
    EXPECT_EQ(drawn(frame), "bba");
    // Of the two sprites named "b" the second is measured: 64 wide at scale 2 around x = 100 gives
    // 36 to 164. Flipping the frame does not move it to the other side.
    EXPECT_EQ(frame->getCollisionRect({0, 0}, 1), (Box{36, -16, 164, 16}));
}

TEST_F(Sprites, ClearingTexturesLetsGoOfTheMembersSafely) {
    hxGxSprite* unit = show("unit");
    step();
    const Weak<hxGxSprite> member = unit->getCurrentSprite();
    unit->clearTextures(false);

    // The list was the last owner of its member. It stays in the scene without one, and the calls
    // below must cope with that.
    EXPECT_FALSE(member);
    EXPECT_FALSE(TextureCache::instance().contains("c.png"));
    EXPECT_EQ(unit->getCurrentSprite(), nullptr);
    unit->setAlpha(0);
    unit->update(1);
    EXPECT_EQ(unit->getParent(), &scene());
    // Passing true also takes the sprite out of its parent.
    unit->clearTextures(true);
    EXPECT_TRUE(scene().getChildren().empty());
}

using SpriteObject = SpriteFixture;

TEST_F(SpriteObject, CollidesByItsSpritesBoxAtItsOwnPlaceAndScale) {
    declare(R"(<anisprite id="unit" collision_rect="0,-40,20,0"><anidata sprite="a"/></anisprite>)");
    hxObject* object = add<hxObject>(scene());
    object->setPos({100, 50});
    object->setScale(2);
    // An object without a sprite collides with nothing, however large the rectangle.
    EXPECT_FALSE(object->isCollidedWithRect({0, 0, 999, 999}));

    object->setSprite(sprites().makeGxsprite("unit"));
    // The box covers x 100 to 140 and y 50 to 130, so this overlaps by one unit each way. Sharing
    // only the edge at 140 is no collision.
    EXPECT_TRUE(object->isCollidedWithRect({139, 129, 200, 200}));
    EXPECT_FALSE(object->isCollidedWithRect({140, 50, 200, 200}));
    object->getSprite()->setFlipX(true);
    // Flipped, the box covers x 60 to 100: it merely touches 100 but overlaps the rectangle that
    // ends at 61.
    EXPECT_FALSE(object->isCollidedWithRect({100, 50, 200, 200}));
    EXPECT_TRUE(object->isCollidedWithRect({0, 50, 61, 200}));
}

}  // namespace
