// A description of everything that res/ is to hold. The stages (stages.h) fill it without rendering or writing
// anything; writePackage then makes only what has changed since the last run.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "packer/drawing.h"

namespace packer {

class Diagnostics;

// Cuts off a picture's transparent margins and moves its anchor to match. Only for sprites whose size no layout relies
// on, such as the frames of an animation.
enum class Trim {
    None,
    Tight,
    Even,  // The same from opposite sides, so that the centre stays where it is.
};

// A plain sprite: one picture on an atlas page.
struct Sprite {
    std::string id;
    std::string list;   // The resource list that declares it, such as "zombie_res".
    std::string atlas;  // Sprites of one atlas share a texture, whatever their lists, and so draw in one batch.
    Drawing drawing;
    Trim trim = Trim::None;
    std::string contactSheet{};  // Where to show it; the list's own sheet when empty.
};

struct AnimationKey {
    std::string sprite;
    int ticks = 1;  // How long it shows, in frames at the animation's rate.
};

struct Animation {
    std::filesystem::path source;
    std::string id;
    std::string list;
    std::vector<AnimationKey> keys;
    int framesPerSecond = 12;
    bool loops = false;
    std::optional<Rect> body{};  // The collision rectangle from the anchor; {-15, -48, 30, 48} stands on it.
};

struct State {
    std::string name;
    std::string sprite;
};

// A sprite that shows one of several others by name ("wait", "run"). It starts in the first.
struct StateList {
    std::filesystem::path source;
    std::string id;
    std::string list;
    std::vector<State> states;
};

// Any other file under res/.
struct Product {
    // Runs on a worker thread beside others. Gives the file's bytes, or nothing after reporting why.
    using Maker = std::function<std::optional<std::string>(Diagnostics&)>;

    std::filesystem::path source;
    std::string path;    // Relative to res/.
    std::string recipe;  // All that the bytes depend on: `make` is not run again until this changes.
    Maker make;
};

// A picture in a file of its own.
struct PictureFile {
    std::string path;
    Drawing drawing;
};

class Package {
public:
    explicit Package(Diagnostics& diagnostics) : m_diagnostics(diagnostics) {}

    // An id or path that is taken, or a list that the game does not load, is reported as an error.
    void add(Sprite sprite);
    void add(Animation animation);
    void add(StateList stateList);
    void add(Product product);
    void add(PictureFile picture);
    void addFile(const std::filesystem::path& source, std::string path, std::string bytes);
    void copyFile(const std::filesystem::path& source, std::string path);
    // Declares a sound effect ("sound/snd_ding") and adds its file, the id followed by ".wav".
    void addSound(const std::filesystem::path& source, std::string id, std::string recipe, Product::Maker make);

    // Reports animations and state lists that name a sprite which does not exist.
    void checkReferences() const;

    bool hasSprite(const std::string& id) const { return m_spriteSources.contains(id); }  // Of any kind.
    bool hasSound(const std::string& id) const;
    bool hasFile(const std::string& path) const { return m_fileSources.contains(path); }

    const std::vector<Sprite>& sprites() const { return m_sprites; }
    const std::vector<Animation>& animations() const { return m_animations; }
    const std::vector<StateList>& stateLists() const { return m_stateLists; }
    const std::vector<std::string>& sounds() const { return m_sounds; }
    const std::vector<Product>& products() const { return m_products; }
    const std::vector<PictureFile>& pictureFiles() const { return m_pictureFiles; }

private:
    using Owners = std::map<std::string, std::filesystem::path>;

    bool claim(Owners& owners, const std::string& name, const std::filesystem::path& source);
    bool claimSprite(const std::string& id, const std::string& list, const std::filesystem::path& source);

    Diagnostics& m_diagnostics;
    Owners m_spriteSources;
    Owners m_fileSources;
    std::vector<Sprite> m_sprites;
    std::vector<Animation> m_animations;
    std::vector<StateList> m_stateLists;
    std::vector<std::string> m_sounds;
    std::vector<Product> m_products;
    std::vector<PictureFile> m_pictureFiles;
};

}  // namespace packer
