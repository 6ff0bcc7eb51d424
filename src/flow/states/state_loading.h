// The first state of every start and restart. A frame at a time it loads the resource lists behind the logo and the
// title, while it asks the server for the time and for access, reads the save and checks the sheets.
#pragma once

#include <cstddef>

#include "engine/engine_popup_listener.h"
#include "online/network_listener.h"
#include "platform/scene/layer.h"

class hxTitleScreen;

class hxStateLoading : public platform::Layer, public hxEnginePopupListener, public hxNetworkListener {
public:
    static constexpr char kName[] = "st_loading";

    bool init();
    void update(float dt) override;

    void connectResult(int serial, bool success, const std::string& body, const std::string& tag,
                       const json::Value& result) override;
    void clickPopupWindow(void* boxId, int buttonIndex) override;

private:
    static constexpr int kNotSent = -1;

    enum class Digests { Unchecked, Match, Mismatch };

    void prepare();
    void initLogoLayer();
    void updateBehindLogo();
    void showTitle();
    void updateBehindTitle();
    void animateTitle();
    bool isReadyToPlay() const;
    void endLoading();

    bool isAllLoaded() const;
    void loadNextList();
    void checkDigests();
    long long getLoadingMs() const;

    void initRequestServerInfo();
    void onServerInfo();
    void requestUserId();
    void requestAccess();

    platform::Layer* m_logoLayer = nullptr;
    hxTitleScreen* m_title = nullptr;
    long long m_startMs = 0;
    std::size_t m_nextList = 0;
    Digests m_digests = Digests::Unchecked;
    void* m_digestErrorBox = nullptr;

    int m_serverInfoSerial = kNotSent;
    int m_userIdSerial = kNotSent;
    int m_accessSerial = kNotSent;

    bool m_isPrepared = false;
    bool m_isMainLoaded = false;
    bool m_isAccessGranted = false;
    bool m_isSpedUp = false;
    bool m_hasWrapped = false;
    bool m_hasEnded = false;
};
