// A fresh game with small sheets of its own.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/game_object_manager.h"
#include "data/item_data_manager.h"
#include "data/stage_manager.h"
#include "data/string_manager.h"
#include "progress/save.h"
#include "progress/shop/shop.h"
#include "support/test_environment.h"

class ProgressTest : public testing::Test {
protected:
    // Rows of the item sheet.
    static constexpr int kSword = 1;  // Grades 1 to 3, +10 % damage.
    static constexpr int kBoots = 2;  // Grades 1 to 5, +20 % speed.

    ProgressTest();

    hxSave& save() { return *m_save; }
    hxGameProgressData& progress() { return m_save->getGameProgressDataRef(); }

    // Forgets everything that is not on the disk, and loads as a new run does.
    bool restart();

    std::filesystem::path pathOf(const std::string& name) const { return env.storage.pathOf(name); }

    TestEnvironment env;
    hxStringManager m_strings;
    hxGameObjectManager m_objects;
    hxItemDataManager m_items;
    hxStageManager m_stages;
    hxShop m_shop;
    std::optional<hxSave> m_save;
};

// A record in which every saved field differs from its default and from its neighbours.
hxGameProgressData makeFilledRecord();
