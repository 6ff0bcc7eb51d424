#pragma once

#include <string>

#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/render/vertex.h"
#include "platform/scene/node.h"

namespace platform {

/// A part of a texture: a rectangle in pixels, measured from the picture's top-left corner.
struct SpriteFrame {
    Retained<Texture> texture;
    Rect rect;
};

/// A node that shows a picture, or a rectangle of one, anchored at its centre. Without a texture it draws nothing
/// and has no size.
class Sprite : public Node {
public:
    bool init();
    /// These fail when the file is no picture.
    bool init(const std::string& file);
    bool init(const std::string& file, const Rect& pixels);
    bool init(const SpriteFrame& frame);

    /// Shows the frame and takes its size.
    void setFrame(const SpriteFrame& frame);
    const SpriteFrame& getFrame() const { return m_frame; }
    Texture* getTexture() const { return m_frame.texture.get(); }

    /// Flips mirror the picture within the content box; the anchor and the children stay as they are.
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }

    void setBlend(Blend blend) { m_blend = blend; }
    Blend getBlend() const { return m_blend; }

    /// Null for the standard shader. Children keep their own.
    void setShader(Shader* shader) { m_shader = shader; }
    Shader* getShader() const { return m_shader.get(); }

    Material getMaterial() const { return {getTexture(), m_blend, getShader()}; }
    /// Of the frame, with the flips applied. The sprite must have a texture.
    TexCoords getTexCoords() const;

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    SpriteFrame m_frame;
    Retained<Shader> m_shader;
    Blend m_blend;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace platform
