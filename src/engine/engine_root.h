// The first object of the game. It owns the engine-layer singletons and is the one door to what the host offers about
// the device and the window.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/engine_popup_listener.h"
#include "engine/geometry.h"
#include "engine/singleton.h"

class hxAppMain;
class hxLib;
class hxLogger;
class hxRenderer;
class hxResourceManager;
class hxSpriteManager;
class hxStateManager;

class hxEngineRoot : public hxSingleton<hxEngineRoot> {
public:
    hxEngineRoot();
    ~hxEngineRoot();

    CVector2<float> getWindowSize() const;
    // 0 unless the frame statistics are on display.
    int getCurrentFps() const;
    void setRequireFps(int fps);
    int getRequireFps() const { return m_requiredFps; }

    // The host may set these before the root exists.
    static void setVersion(const std::string& version);
    static void setVersionString(const std::string& version);
    static void setGCMID(const std::string& id);
    void getVersion(std::string& out) const;
    void getVersionString(std::string& out) const;
    static const std::string& getGCMID();

    void getDeviceModel(std::string& out) const;
    void getDeviceName(std::string& out) const;
    void getDeviceID(std::string& out) const;
    // "model/name/id".
    void getDeviceInfo(std::string& out) const;
    void getUUID(std::string& out) const;
    void getCountryCode(std::string& out) const;
    void getPhoneNumber(std::string& out) const;
    void getNetworkOperatorName(std::string& out) const;
    int getNetworkStatus() const;
    int getAndroidSdkVersion() const;
    bool isDevDevice() const;

    float getSystemVolume() const;
    void setSystemVoulme(float volume) const;
    // True keeps the screen on.
    void setIdleTimerDisabled(bool disabled) const;
    void gc() const;
    void openUrl(const std::string& url) const;
    void showToast(const std::string& message, int duration) const;

    // Native boxes; '|' breaks a line of the message. Each returns the id that the listener gets with the answer.
    void* addMessageBox(const std::string& title, const std::string& message, const std::string& button,
                        hxEnginePopupListener* listener);
    void* addMessageBox(const std::string& title, const std::string& message);
    void* showQuestionMessageBox(const std::string& title, const std::string& message, const std::string& yes,
                                 const std::string& no, hxEnginePopupListener* listener);
    void* showQuestionMessageBox(const std::string& title, const std::string& message, hxEnginePopupListener* listener);

    // Pointers by name, never owned. A key keeps its first value, and asking for an unknown key enters null under it.
    void setUserValue(const std::string& key, void* value);
    // A listener is held weakly: its entry reads as null once it has been destroyed.
    void setUserValue(const std::string& key, hxEnginePopupListener* listener);
    void* getUservalue(const std::string& key);
    void clearUserValue(const std::string& key);
    void clearUserValue();

    // Forwarded to the main application, when there is one.
    void setMainApp(hxAppMain* app) { m_mainApp = app; }
    void startApp();
    void onPause();
    void onResume();
    void onStop();
    void onStart();

private:
    using UserValue = std::variant<void*, platform::Weak<hxEnginePopupListener>>;

    static std::string m_version;
    static std::string m_versionString;
    static std::string m_gcmId;

    int m_requiredFps = 60;
    hxAppMain* m_mainApp = nullptr;
    std::map<std::string, UserValue> m_userValues;

    std::unique_ptr<hxLogger> m_logger;
    std::unique_ptr<hxLib> m_lib;
    std::unique_ptr<hxStateManager> m_stateManager;
    std::unique_ptr<hxResourceManager> m_resourceManager;
    std::unique_ptr<hxRenderer> m_renderer;
    std::unique_ptr<hxSpriteManager> m_spriteManager;
};
