/*
 * Shows message boxes from a queue and turns touches and keys into answers. The view and button
 * rectangles of the front box are built when first needed and kept until it is answered, so
 * drawing, hit tests and buttonRect share one layout. A box must be waiting when handle or
 * buttonRect is called, while draw does nothing on an empty queue. Answering removes the box
 * before its callback runs, and the next use lays out the following one.
 */
#include "desktop/message_boxes.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/screen.h"
#include "platform/render/color_layer.h"
#include "platform/render/renderer.h"
#include "platform/render/shape_node.h"
#include "platform/text/label.h"

using namespace platform;

namespace desktop {
namespace {

// In design units.
constexpr float kPanelWidth = 540;
constexpr float kPadding = 28;
constexpr float kGap = 20;
constexpr float kButtonHeight = 64;
constexpr float kCornerRadius = 14;
constexpr float kEdgeWidth = 3;
constexpr float kTitleFontSize = 30;
constexpr float kTextFontSize = 23;

constexpr Color4B kDim{0, 0, 0, 170};
constexpr Color4B kPressedShade{0, 0, 0, 70};
constexpr Color4F kPanel{0.17f, 0.18f, 0.26f, 1};
constexpr Color4F kEdge{0.11f, 0.09f, 0.15f, 1};
// Indexed like the buttons: accept first, decline second.
constexpr std::array<Color4F, 2> kButtonFaces{{{0.29f, 0.62f, 0.23f, 1}, {0.29f, 0.31f, 0.43f, 1}}};
constexpr Color3B kTitleColor{255, 210, 63};
constexpr Color3B kTextColor{243, 234, 211};

// Draws a rectangle with rounded corners as a single polygon. The centres run anticlockwise from
// the top right, in step with the angle, so the points form one outline; another order would make
// it cross itself. Each corner adds 7 points, 28 in all.
void addPlate(Node& view, const Rect& rect, const Color4F& fill, float scale) {
    constexpr int kStepsPerCorner = 6;
    const float radius = kCornerRadius * scale;
    const std::array<Vec2, 4> centres{{{rect.maxX() - radius, rect.maxY() - radius},
                                       {rect.x + radius, rect.maxY() - radius},
                                       {rect.x + radius, rect.y + radius},
                                       {rect.maxX() - radius, rect.y + radius}}};
    std::vector<Vec2> outline;
    for (std::size_t corner = 0; corner < centres.size(); ++corner) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            // Angles are counted in quarter turns: corner 1 at step 3 gives 1.5 quarters, or 135
            // degrees, the middle of the top left arc.
            const float quarters = static_cast<float>(corner) + static_cast<float>(step) / kStepsPerCorner;
            const float angle = quarters * std::numbers::pi_v<float> / 2;
            outline.push_back(centres[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius);
        }
    }
    auto* plate = create<ShapeNode>();
    plate->addPolygon(std::move(outline), fill, kEdgeWidth * scale, kEdge);
    view.addChild(plate);
}

Label* addLabel(Node& view, const std::string& text, float fontSize, Color3B color, Size area, HAlign align) {
    auto* label = create<Label>(text, "", fontSize, area, align, VAlign::Center);
    label->setColor(color);
    label->setAnchorPoint(kAnchorBottomLeft);
    // Labels go one level above the plates, because the title and text are added before the panel
    // whose height depends on them.
    view.addChild(label, 1);
    return label;
}

}  // namespace

bool MessageBoxes::isOutsideScreenOpen() const {
    // Looks at the whole queue, so an outside screen counts even while another box is shown before
    // it.
    return std::ranges::any_of(m_waiting, &MessageBox::isOutsideScreen);
}

void MessageBoxes::layOut() {
    // Needs a waiting box. An existing view belongs to the front box, since answer drops it
    // together with that box.
    if (m_view) return;
    const MessageBox& box = m_waiting.front();
    m_view = create<ColorLayer>(kDim);
    const Size window = m_view->getContentSize();
    // The smaller ratio makes the design area fit both ways: a window twice as wide as the design
    // but equally high gives a scale of 1.
    const float scale = std::min(window.width / kDesignWidth, window.height / kDesignHeight);
    const float padding = kPadding * scale;
    const float gap = kGap * scale;
    // At a scale of 1 the row is 540 - 2 * 28 = 484 wide. The height of 0 leaves each label as
    // tall as its wrapped text, which is measured below.
    const Size row{kPanelWidth * scale - 2 * padding, 0};

    Label* title = addLabel(*m_view, box.title, kTitleFontSize * scale, kTitleColor, row, HAlign::Left);
    Label* text = addLabel(*m_view, box.text, kTextFontSize * scale, kTextColor, row, HAlign::Left);
    const float buttonHeight = kButtonHeight * scale;
    const Size panel{kPanelWidth * scale, 2 * padding + 2 * gap + buttonHeight + text->getContentSize().height +
                                              title->getContentSize().height};
    // However long the text, the buttons stay on the screen.
    const Vec2 corner{(window.width - panel.width) / 2, std::max(0.0f, (window.height - panel.height) / 2)};
    addPlate(*m_view, {corner.x, corner.y, panel.width, panel.height}, kPanel, scale);

    // Contents are stacked upwards from the bottom padding: buttons, gap, text, gap, title.
    const Vec2 inner = corner + Vec2{padding, padding};
    text->setPosition(inner + Vec2{0, buttonHeight + gap});
    title->setPosition(text->getPosition() + Vec2{0, text->getContentSize().height + gap});

    const std::size_t buttonCount = box.decline.empty() ? 1 : 2;
    // At a scale of 1 two buttons are (484 - 20) / 2 = 232 wide each, and the second starts 252 to
    // the right of the first.
    const float buttonWidth = buttonCount == 1 ? row.width : (row.width - gap) / 2;
    m_buttons.clear();
    for (std::size_t i = 0; i < buttonCount; ++i) {
        const Rect rect{inner.x + static_cast<float>(i) * (buttonWidth + gap), inner.y, buttonWidth, buttonHeight};
        addPlate(*m_view, rect, kButtonFaces[i], scale);
        addLabel(*m_view, i == 0 ? box.accept : box.decline, kTextFontSize * scale, kWhite, rect.size(), HAlign::Center)
            ->setPosition(rect.origin());
        m_buttons.push_back(rect);
    }
}

Rect MessageBoxes::buttonRect(int button) {
    layOut();
    // A button that the box does not have makes at() throw std::out_of_range.
    return m_buttons.at(button);
}

std::optional<int> MessageBoxes::buttonAt(Vec2 point) const {
    const auto hit = std::ranges::find_if(m_buttons, [point](const Rect& rect) { return rect.contains(point); });
    if (hit == m_buttons.end()) return std::nullopt;
    return static_cast<int>(hit - m_buttons.begin());
}

void MessageBoxes::handle(const WindowEvent& event) {
    layOut();
    switch (event.type) {
        case WindowEvent::Type::TouchBegan: m_pressed = buttonAt(event.position); break;
        case WindowEvent::Type::TouchCancelled: m_pressed.reset(); break;
        case WindowEvent::Type::TouchEnded:
            // A press counts only when it is released over the button where it began; sliding off
            // cancels it. The exchange clears the press in either case.
            if (const auto pressed = std::exchange(m_pressed, {}); pressed && pressed == buttonAt(event.position))
                answer(*pressed);
            break;
        case WindowEvent::Type::KeyReleased:
            // The last button is index 1, decline, in a box with two buttons and index 0, accept,
            // in a box with one.
            answer(event.key == WindowEvent::Key::Enter ? MessageBox::kAccept : static_cast<int>(m_buttons.size()) - 1);
            break;
        default: break;
    }
}

void MessageBoxes::answer(int button) {
    // The box is moved out and the queue, view and press are updated before the callback, so a
    // callback that shows another box finds the state consistent. The buttons stay as they are
    // until the next layout replaces them.
    const MessageBox box = std::move(m_waiting.front());
    m_waiting.pop_front();
    m_view.reset();
    m_pressed.reset();
    if (box.onAnswer) box.onAnswer(button);
}

void MessageBoxes::draw(Renderer& renderer) {
    if (m_waiting.empty()) return;
    layOut();
    m_view->visit(renderer, {});
    // The index fits because a press is set only after a layout and is cleared with its box.
    if (m_pressed) renderer.fillRect(m_buttons[*m_pressed], kPressedShade);
}

}  // namespace desktop
