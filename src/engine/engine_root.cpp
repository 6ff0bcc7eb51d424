/*
 * Creates and owns the engine's managers, and stands between the game and the system. Questions
 * about the device, message boxes and links go out through the jni_ functions, while window size
 * and frame rate come from the Director. Life-cycle events are passed on to a main app if there is
 * one. It also keeps a store of user values by key, in which a popup listener is held weakly and
 * other pointers are held as they are.
 */
#include "engine/engine_root.h"

#include <algorithm>
#include <cstdint>

#include "engine/app_main.h"
#include "engine/lib.h"
#include "engine/logger.h"
#include "engine/renderer.h"
#include "engine/resources/resource_manager.h"
#include "engine/settings.h"
#include "engine/sprites/sprite_manager.h"
#include "engine/state_manager.h"
#include "online/jni/kel_root.h"
#include "platform/base/numeric.h"
#include "platform/scene/director.h"

using namespace platform;

// These belong to the class, so they keep their values when an engine root is destroyed and
// another is built.
std::string hxEngineRoot::m_version;
std::string hxEngineRoot::m_versionString;
std::string hxEngineRoot::m_gcmId;

hxEngineRoot::hxEngineRoot() : m_logger(std::make_unique<hxLogger>()) {
    m_logger->setLogLevel(LogLevel::All);
    hxLib::initRandomSeed();
    // Its own constructor seeds the stream once more.
    m_lib = std::make_unique<hxLib>();
    m_stateManager = std::make_unique<hxStateManager>();
    m_resourceManager = std::make_unique<hxResourceManager>();
    m_renderer = std::make_unique<hxRenderer>();
    m_spriteManager = std::make_unique<hxSpriteManager>();
}

// The resets fix an order that would otherwise follow the declaration of the members. The sprite
// manager goes first and the renderer last. The logger is gone before the state manager, the
// resource manager and the renderer, so their destructors must not count on it.
hxEngineRoot::~hxEngineRoot() {
    m_spriteManager.reset();
    m_logger.reset();
    m_lib.reset();
    m_stateManager.reset();
    m_resourceManager.reset();
    m_renderer.reset();
}

CVector2<float> hxEngineRoot::getWindowSize() const {
    const Size size = Director::get().getWindowSize();
    return {size.width, size.height};
}

// Gives 0 while the statistics are hidden, whatever the real rate is. Otherwise the fraction is
// dropped, so 59.9 reads as 59.
int hxEngineRoot::getCurrentFps() const {
    const Director& director = Director::get();
    return director.isDisplayStats() ? truncateTo<int>(director.getFrameRate()) : 0;
}

// The Director takes seconds per frame, so 60 becomes about 0.0167. The rate must be above zero,
// since 0 would give an infinite interval.
void hxEngineRoot::setRequireFps(int fps) {
    m_requiredFps = fps;
    Director::get().setFrameInterval(static_cast<float>(1.0 / fps));
}

void hxEngineRoot::setVersion(const std::string& version) {
    m_version = version;
}

void hxEngineRoot::setVersionString(const std::string& version) {
    m_versionString = version;
}

void hxEngineRoot::setGCMID(const std::string& id) {
    m_gcmId = id;
}

void hxEngineRoot::getVersion(std::string& out) const {
    out = m_version;
}

void hxEngineRoot::getVersionString(std::string& out) const {
    out = m_versionString;
}

const std::string& hxEngineRoot::getGCMID() {
    return m_gcmId;
}

void hxEngineRoot::getDeviceModel(std::string& out) const {
    jni_getDeviceModel(out);
}

void hxEngineRoot::getDeviceName(std::string& out) const {
    jni_getDeviceName(out);
}

void hxEngineRoot::getDeviceID(std::string& out) const {
    jni_getDeviceID(out);
}

// Joins the three with slashes. With the desktop host's answers this reads like "Linux
// x86_64/desktop/" followed by the installation id.
void hxEngineRoot::getDeviceInfo(std::string& out) const {
    std::string model, name, id;
    getDeviceModel(model);
    getDeviceName(name);
    getDeviceID(id);
    out = model + "/" + name + "/" + id;
}

void hxEngineRoot::getUUID(std::string& out) const {
    jni_getUUID(out);
}

void hxEngineRoot::getCountryCode(std::string& out) const {
    jni_getCountryCode(out);
    hxLogger::log(LogLevel::Debug, "country code : %s", out.c_str());
}

void hxEngineRoot::getPhoneNumber(std::string& out) const {
    jni_getPhoneNumber(out);
}

void hxEngineRoot::getNetworkOperatorName(std::string& out) const {
    jni_getNetworkOperatorName(out);
}

int hxEngineRoot::getNetworkStatus() const {
    return jni_getNetworkStatus();
}

int hxEngineRoot::getAndroidSdkVersion() const {
    return jni_getSdkVersion();
}

// The UUID is asked for anew on each call and must equal a listed id exactly. With an empty list
// no device counts as a developer's.
bool hxEngineRoot::isDevDevice() const {
    std::string uuid;
    getUUID(uuid);
    return std::ranges::count(settings().developerDeviceIds, uuid) > 0;
}

float hxEngineRoot::getSystemVolume() const {
    return jni_getSystemVolume();
}

void hxEngineRoot::setSystemVoulme(float volume) const {
    jni_setSystemVolume(volume);
}

// True asks for the screen to stay on.
void hxEngineRoot::setIdleTimerDisabled(bool disabled) const {
    jni_setIdleTimerDisabled(disabled);
}

void hxEngineRoot::gc() const {
    jni_gc();
}

void hxEngineRoot::openUrl(const std::string& url) const {
    hxLogger::log(LogLevel::Debug, "hxKelRoot::openUrl(%s)", url.c_str());
    jni_openUrl(url);
}

void hxEngineRoot::showToast(const std::string& message, int duration) const {
    jni_showToast(message, duration);
}

// An empty second label is how a box with a single button is asked for.
void* hxEngineRoot::addMessageBox(const std::string& title, const std::string& message, const std::string& button,
                                  hxEnginePopupListener* listener) {
    return showQuestionMessageBox(title, message, button, "", listener);
}

void* hxEngineRoot::addMessageBox(const std::string& title, const std::string& message) {
    return addMessageBox(title, message, "OK", nullptr);
}

// The other overloads end up here. Only the message has its '|' turned into line breaks; the title
// and the labels go through unchanged. The result is the box's number in the form of a pointer, to
// be compared with the boxId that clickPopupWindow receives and never dereferenced.
void* hxEngineRoot::showQuestionMessageBox(const std::string& title, const std::string& message, const std::string& yes,
                                           const std::string& no, hxEnginePopupListener* listener) {
    const std::intptr_t boxId = jni_showMessageBox(title, hxLib::replace(message, "|", "\n"), yes, no, listener);
    return reinterpret_cast<void*>(boxId);
}

void* hxEngineRoot::showQuestionMessageBox(const std::string& title, const std::string& message,
                                           hxEnginePopupListener* listener) {
    return showQuestionMessageBox(title, message, "YES", "NO", listener);
}

// try_emplace leaves an existing entry alone: after setting p and then q under one key,
// getUservalue still gives p. Clear the key first to replace its value.
void hxEngineRoot::setUserValue(const std::string& key, void* value) {
    m_userValues.try_emplace(key, std::in_place_type<void*>, value);
}

// A pointer to a class derived from the listener picks this overload, because conversion to a base
// class ranks above conversion to void*. Cast to void* beforehand, it would be stored without the
// Weak.
void hxEngineRoot::setUserValue(const std::string& key, hxEnginePopupListener* listener) {
    m_userValues.try_emplace(key, Weak<hxEnginePopupListener>(listener));
}

// A listener comes back as a void* made from an hxEnginePopupListener*, so the caller must cast it
// to that type first and not straight to a derived class, whose address may differ.
void* hxEngineRoot::getUservalue(const std::string& key) {
    const UserValue& value = m_userValues[key];
    if (const auto* listener = std::get_if<Weak<hxEnginePopupListener>>(&value)) return listener->get();
    return std::get<void*>(value);
}

void hxEngineRoot::clearUserValue(const std::string& key) {
    m_userValues.erase(key);
}

void hxEngineRoot::clearUserValue() {
    m_userValues.clear();
}

// This and the four methods after it do nothing without a main app. The event is dropped rather
// than queued, so an app that is set later doesn't get the ones it missed.
void hxEngineRoot::startApp() {
    if (m_mainApp) m_mainApp->startApp();
}

void hxEngineRoot::onPause() {
    if (m_mainApp) m_mainApp->onPause();
}

void hxEngineRoot::onResume() {
    if (m_mainApp) m_mainApp->onResume();
}

void hxEngineRoot::onStop() {
    if (m_mainApp) m_mainApp->onStop();
}

void hxEngineRoot::onStart() {
    if (m_mainApp) m_mainApp->onStart();
}
