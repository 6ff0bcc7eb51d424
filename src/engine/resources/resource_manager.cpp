/*
 * Reads XML lists of resources into maps of sprites, sounds and fonts, and answers look-ups by id
 * from them. loadResourceFile takes a list once unless forced, and passes each child of its root
 * to loadElement, which chooses a reader by the tag. ListSettings carries down what holds for the
 * whole list, such as the path prefix and whether to preload. A record whose id is already known
 * replaces the earlier one.
 */
#include "engine/resources/resource_manager.h"

#include <string_view>

#include "engine/file.h"
#include "engine/logger.h"
#include "engine/resources/attributes.h"
#include "engine/resources/sprite_reader.h"
#include "engine/sprites/sprite_manager.h"
#include "platform/audio/audio.h"
#include "platform/base/numeric.h"

std::string WAV_EXTENSION = ".wav";

namespace {

int countChildElements(const TiXmlElement* parent) {
    int count = 0;
    for (auto* child = parent->FirstChildElement(); child; child = child->NextSiblingElement()) {
        ++count;
    }
    return count;
}

// A missing id is logged and answered with an empty record shared by all misses of that type, so
// the caller gets a valid reference either way. References to found records survive the growth of
// the map, but loading the same id again changes the record behind them.
template <class Record>
const Record& findOrEmpty(const std::unordered_map<std::string, Record>& records, const std::string& id,
                          const char* what) {
    if (const auto found = records.find(id); found != records.end()) return found->second;

    hxLogger::log(LogLevel::Error, "hxResourceManager: no %s [%s]", what, id.c_str());
    static const Record kEmpty;
    return kEmpty;
}

}  // namespace

hxResourceManager::hxResourceManager() = default;

hxResourceManager::~hxResourceManager() = default;

bool hxResourceManager::init(const std::string&) {
    return false;
}

bool hxResourceManager::loadResourceFile(const std::string& listName, bool preload, bool fromAssets, bool force,
                                         hxResourceManagerListener* listener) {
    // The name stays entered whatever comes of the load, so a second attempt at the same list
    // needs force.
    const bool isNew = m_loadedLists.insert(listName).second;
    if (!isNew && !force) {
        hxLogger::log(LogLevel::Debug, "hxResourceManager::loadResourceFile load existing file so pass [%s]",
                      listName.c_str());
        return false;
    }
    hxLogger::log(LogLevel::Debug, "hxResourceManager::loadResourceFile load [%s]", listName.c_str());

    // Only the opening of the file uses this path; the list is remembered and reported to the
    // listener under its own name.
    std::string path = listName;
    if (fromAssets) hxFile::getResourcePath(listName, path);
    hxTinyXmlSystem xml;
    if (!xml.loadFile(path, fromAssets)) return false;

    const TiXmlElement* root = xml.getFirstChildElement("resource");
    // A file that parses but has no resource root counts as loaded, with nothing in it.
    if (!root) return true;

    // Files named in a list from outside the assets are relative to the root path: with a root of
    // "data", "a.wav" becomes "data/a.wav".
    ListSettings list{.preload = preload, .pathPrefix = fromAssets ? "" : m_rootPath + "/"};
    std::string group;
    readAttribute(root, "group", group);
    readAttribute(root, "for_tile", list.forTile);
    hxLogger::log(LogLevel::Debug, "load resource group = %s", group.c_str());

    // Counted beforehand, since the listener is told the total with each step.
    const int count = countChildElements(root);
    int index = 0;
    for (auto* element = root->FirstChildElement(); element; element = element->NextSiblingElement()) {
        // Reported before the element is loaded and counted from 0, so for 3 elements the listener
        // hears 0, 1 and 2, but never 3.
        if (listener) listener->loadResourceProgress(listName, index++, count);
        loadElement(element, list);
    }
    return true;
}

// A "texture" element needs no reading: textures are found through the sprites that use them.
void hxResourceManager::loadElement(const TiXmlElement* element, const ListSettings& list) {
    // A tag that matches none of the branches is passed over without a log line.
    const std::string_view tag = element->Value();
    if (tag == "sprite") {
        addSprite(sprite_reader::readSprite(element, list.pathPrefix, list.forTile), list);
    } else if (tag == "anisprite") {
        addSprite(sprite_reader::readAniSprite(element), list);
    } else if (tag == "spritelist") {
        addSprite(sprite_reader::readSpriteList(element), list);
    } else if (tag == "spriteframe") {
        addSprite(sprite_reader::readSpriteFrame(element), list);
    } else if (tag == "sound") {
        loadSound(element, list);
    } else if (tag == "font") {
        loadFont(element);
    }
}

void hxResourceManager::loadFont(const TiXmlElement* element) {
    hxFontData font;
    readAttribute(element, "id", font.id);
    readAttribute(element, "name", font.name);
    readAttribute(element, "size", font.size);
    readAttribute(element, "clone", font.clone);
    readAttribute(element, "scale", font.scale);
    // The scale is applied once, here, and the fraction dropped: size 15 at a scale of 1.5 becomes
    // 22. Fonts already loaded do not follow a later change of the scale.
    font.size = platform::truncateTo<int>(static_cast<float>(font.size) * m_fontScale);
    m_fonts[font.id] = font;
}

void hxResourceManager::loadSound(const TiXmlElement* element, const ListSettings& list) {
    hxSoundData sound;
    // Set before the attributes are read, so a sound that names no type counts as a wav.
    sound.type = kWavSoundType;
    readAttribute(element, "id", sound.id);
    readAttribute(element, "name", sound.path);
    readAttribute(element, "type", sound.type);
    sound.path.insert(0, list.pathPrefix);
    m_sounds[sound.id] = sound;

    if (list.preload && sound.type == kWavSoundType) {
        // The effect is preloaded by its id and the current extension, not by the path in the
        // record: the id "hit" gives "hit.wav".
        const std::string file = sound.id + WAV_EXTENSION;
        hxLogger::log(LogLevel::Info, "hxResourceManager::loadSound %s", file.c_str());
        platform::Audio::instance().preloadEffect(file);
    }
}

void hxResourceManager::addSprite(std::unique_ptr<hxResourceSpriteDataFrame> record, const ListSettings& list) {
    // Copied out first, because the record is moved into the map and the preload still needs the
    // id.
    const std::string id = record->id;
    m_sprites[id] = std::move(record);
    // Members may be declared further down the list, so it is no fault that one is missing yet.
    if (list.preload) hxSpriteManager::getInstance()->loadGxSpriteTexture(id, hxSpriteManager::MissingId::Skip);
}

const hxResourceSpriteDataFrame* hxResourceManager::getSpriteData(const std::string& id) const {
    // Unlike a sound or a font, a missing sprite gives null and no log line, so the caller has to
    // check.
    const auto found = m_sprites.find(id);
    return found == m_sprites.end() ? nullptr : found->second.get();
}

const hxSoundData& hxResourceManager::getSoundData(const std::string& id) const {
    return findOrEmpty(m_sounds, id, "sound");
}

const hxFontData& hxResourceManager::getFontData(const std::string& id) const {
    return findOrEmpty(m_fonts, id, "font");
}

void hxResourceManager::clearSpriteDataMap() {
    // Pointers handed out by getSpriteData must not be used after this. The names of loaded lists
    // are kept, so reading a list again takes force.
    m_sprites.clear();
}

void hxResourceManager::setSoundExtension(const std::string& extension) {
    // The dot is added here, so the caller passes "ogg" and not ".ogg". Sounds preloaded earlier
    // are not loaded again under the new extension.
    WAV_EXTENSION = "." + extension;
}
