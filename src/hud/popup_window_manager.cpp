/*
 * Queues requests for popups and shows them one at a time. The forms that take a text build its
 * content and end in the first addPopupWindow, which numbers the request, queues it and calls
 * showPopup. The weak m_shownWindow is the gate: while it points to a window, showPopup leaves the
 * queue alone. closePopup and forgetDestroyedWindow clear it and call showPopup again, which is
 * how the queue moves on.
 */
#include "hud/popup_window_manager.h"

#include "engine/color.h"
#include "engine/logger.h"
#include "engine/screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/semi_html_text_manager.h"
#include "hud/popup_window.h"
#include "hud/price_info_layer.h"

using namespace platform;

namespace {

constexpr Size kTextArea{570, 372};
constexpr int kFontSize = 24;
constexpr int kRichLineGap = 6;
constexpr hxColorF kTextColor{1, 1, 1, 1};
// Measured from the top middle of the text, so the tag's bottom edge lies 252 below it.
constexpr Vec2 kPriceTagPosition{-90, -252};

// Never reset, so that an answer cannot be taken for one to a question of an earlier scene.
int g_lastPopupWindowId = 0;

Layer* makePlainContent(const std::string& text, ui::TextStyle style) {
    // The style is this function's own copy, so the caller's area is overwritten without touching
    // the caller's style.
    style.area = kTextArea;
    auto* content = create<Layer>();
    // The label hangs by its top from the content's origin, the point that the window places below
    // the frame's top edge.
    ui::addLabel(content, text, style, {.anchor = kAnchorTop});
    return content;
}

Layer* makeRichContent(const std::string& text, int fontSize) {
    auto* content = create<Layer>();
    content->setContentSize(kTextArea);
    auto* lines = create<hxSemiHtmlTextManager>();
    // Lines start half the area's width left of the origin, at -285, so that the block is centred
    // like a plain text. Each line is as high as the font plus the gap: 24 + 6 = 30.
    lines->initManager(content, TEXTURE_FONT_NAME(true), kTextColor, fontSize,
                       {kTextArea.width, static_cast<float>(fontSize + kRichLineGap)}, {-kTextArea.width / 2, 0}, true);
    lines->setText(text);
    return content;
}

}  // namespace

// A parent that had yet to join the running scene when it asked is still being built.
bool hxPopupWindowManager::hxPopupWindowData::isOrphaned() const {
    // A parent that was running and has since left the scene counts as gone even if something
    // keeps it alive. One that was not yet running counts as gone only once it is destroyed.
    return !parent || (parentWasRunning && !parent->isRunning());
}

int hxPopupWindowManager::addPopupWindow(Node* parent, Node* content, PopupButton first, PopupButton second,
                                         const CVector2<float>& offset, hxPopupWindowListener* listener, void* userData,
                                         int zOrder) {
    // Refused before an id is drawn, so nothing is queued or logged.
    if (!parent) return kNoPopup;

    // The first id is 1, which keeps ids apart from kNoPopup.
    const int id = ++g_lastPopupWindowId;
    hxLogger::log(LogLevel::Debug, "hxPopupWindowManager::addPopupWindow %d, %p", id, static_cast<void*>(content));
    // The content has no parent while it waits, so the queue retains it; parent and listener are
    // held weakly and may die in the meantime.
    m_queue.push_back({id, parent, parent->isRunning(), content, first, second, offset, listener, userData, zOrder});
    // The window may be up before the caller has received the id.
    showPopup();
    return id;
}

int hxPopupWindowManager::addPopupWindow(Node* parent, const std::string& text, const hxColorF& color,
                                         PopupButton first, PopupButton second, int fontSize, HAlign hAlign,
                                         VAlign vAlign, const CVector2<float>& offset, hxPopupWindowListener* listener,
                                         void* userData, int zOrder, bool ttf, bool semiHtml) {
    const ui::TextStyle style{.size = fontSize,
                              .color = toColor3B(color),
                              .align = hAlign,
                              .vAlign = vAlign,
                              .outline = ui::kDarkOutline,
                              .ttf = ttf};
    Layer* content = semiHtml ? makeRichContent(text, fontSize) : makePlainContent(text, style);
    return addPopupWindow(parent, content, first, second, offset, listener, userData, zOrder);
}

int hxPopupWindowManager::addPopupWindow(Node* parent, const std::string& text, PopupButton first, PopupButton second,
                                         hxPopupWindowListener* listener, void* userData, int zOrder, bool ttf,
                                         bool semiHtml) {
    return addPopupWindow(parent, text, kTextColor, first, second, kFontSize, HAlign::Center, VAlign::Top, kTextOffset,
                          listener, userData, zOrder, ttf, semiHtml);
}

int hxPopupWindowManager::addPopupWindow(Node* parent, const std::string& text, PopupButton button) {
    return addPopupWindow(parent, text, button, PopupButton::None, nullptr, nullptr, kDialogZ, /*ttf=*/true,
                          /*semiHtml=*/false);
}

int hxPopupWindowManager::addPopupWindow(Node* parent, const std::string& text, PopupButton first, PopupButton second,
                                         Asset priceKind, int price, hxPopupWindowListener* listener, void* userData) {
    Layer* content = makePlainContent(text, {.size = kFontSize, .align = HAlign::Center});
    // The tag is a child of the content and moves with it.
    ui::place(content, hxPriceInfoLayer::make(priceKind, price), {.at = kPriceTagPosition, .anchor = kAnchorBottom});
    // With no offset the text starts 38 units higher than one placed with kTextOffset.
    return addPopupWindow(parent, content, first, second, {}, listener, userData);
}

void hxPopupWindowManager::showPopup() {
    hxLogger::log(LogLevel::Debug, "hxPopupWindowManager::showPopup remain=%d", static_cast<int>(m_queue.size()));
    // A request made while a window is up stays queued; closing or destroying that window calls
    // here again.
    if (m_shownWindow) return;
    // Requests whose parent has gone are dropped unseen, and the next one takes their turn.
    while (!m_queue.empty() && m_queue.front().isOrphaned())
        m_queue.pop_front();
    if (m_queue.empty()) return;

    // The request leaves the queue even when its window cannot be made; the others then wait for the next request or
    // the next close.
    const hxPopupWindowData request = std::move(m_queue.front());
    // The local request goes on retaining the content until make has handed it to the window, so
    // the queue entry can go first.
    m_queue.pop_front();
    hxLogger::log(LogLevel::Debug, "hxPopupWindowManager::showPopup %d, %p", request.id,
                  static_cast<void*>(request.content.get()));
    // The parent keeps the window; this reference only watches it. It stays null when make fails,
    // which leaves the gate open. A listener that has died is passed on as null, and the popup is
    // shown all the same.
    m_shownWindow =
        hxPopupWindow::make(request.id, request.parent.get(), request.content.get(), request.first, request.second,
                            request.offset, request.listener.get(), request.zOrder, request.userData);
}

hxPopupWindow* hxPopupWindowManager::getShownWindow() const {
    // Null when no popup is up.
    return m_shownWindow.get();
}

void hxPopupWindowManager::closePopup() {
    // Must come before showPopup, which returns at once while a window is set. The window is not
    // removed here; that is up to the caller.
    m_shownWindow.reset();
    showPopup();
}

void hxPopupWindowManager::forgetDestroyedWindow() {
    // A window that was closed has been forgotten already; only the one that is up dies unforgotten.
    if (!m_shownWindow.hasExpired()) return;
    m_shownWindow.reset();
    showPopup();
}
