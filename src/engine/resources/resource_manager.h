// Reads the XML resource lists and keeps the fonts, sounds and sprites they declare, by id.
// A later declaration of an id replaces the earlier one.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/geometry.h"
#include "engine/singleton.h"
#include "platform/base/weak.h"

class TiXmlElement;
struct hxResourceSpriteDataFrame;

/// Put after a sound's id, this names its effect file.
extern std::string WAV_EXTENSION;
/// The one sound type that the game plays.
inline constexpr char kWavSoundType[] = "wav";

struct hxFontData {
    std::string id;
    std::string name;
    int size = -1;
    std::string clone;
    CVector2<float> scale{1.0f, 1.0f};
};

struct hxSoundData {
    std::string id;
    std::string path;
    std::string type;
};

class hxResourceManagerListener : public virtual platform::Trackable {
public:
    ~hxResourceManagerListener() override = default;

    /// Called before each of the list's `count` elements is read.
    virtual void loadResourceProgress(const std::string& listName, int index, int count) = 0;
};

class hxResourceManager : public hxSingleton<hxResourceManager> {
public:
    hxResourceManager();
    virtual ~hxResourceManager();

    /// There is nothing to set up from a name; always false.
    bool init(const std::string& name);

    /// Reads a list, once unless forced; `preload` also fills the texture and sound caches.
    /// False when the list is unreadable or was asked for before, even if that attempt failed.
    bool loadResourceFile(const std::string& listName, bool preload = false, bool fromAssets = true, bool force = false,
                          hxResourceManagerListener* listener = nullptr);

    /// Null for an unknown id. Logs nothing, so it also serves to ask whether an id exists.
    const hxResourceSpriteDataFrame* getSpriteData(const std::string& id) const;
    /// An unknown id logs an error and gives an empty record.
    const hxSoundData& getSoundData(const std::string& id) const;
    /// An unknown id logs an error and gives an empty record.
    const hxFontData& getFontData(const std::string& id) const;

    void clearSpriteDataMap();

    /// The folder of the textures and sounds of lists that are not read from the assets.
    void setRootPath(const std::string& path) { m_rootPath = path; }
    void setFontScale(float scale) { m_fontScale = scale; }
    float getFontScale() const { return m_fontScale; }
    void setSoundExtension(const std::string& extension);

private:
    /// What holds for every element of the list being read.
    struct ListSettings {
        bool preload = false;
        bool forTile = false;
        std::string pathPrefix;
    };

    void loadElement(const TiXmlElement* element, const ListSettings& list);
    void loadFont(const TiXmlElement* element);
    void loadSound(const TiXmlElement* element, const ListSettings& list);
    void addSprite(std::unique_ptr<hxResourceSpriteDataFrame> record, const ListSettings& list);

    std::unordered_map<std::string, hxFontData> m_fonts;
    std::unordered_map<std::string, hxSoundData> m_sounds;
    std::unordered_map<std::string, std::unique_ptr<hxResourceSpriteDataFrame>> m_sprites;
    std::set<std::string> m_loadedLists;
    float m_fontScale = 1.0f;
    std::string m_rootPath;
};
