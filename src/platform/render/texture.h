#pragma once

#include <string>

#include "platform/base/geometry.h"
#include "platform/base/ref.h"
#include "platform/render/gpu_object.h"

namespace platform {

class Image;

/// A picture that can be drawn. It knows its size from the start, but its file is decoded and sent to the graphics
/// card only when first needed, so scenes can be built and stepped without a window. Get one from `TextureCache`.
class Texture : public Ref {
public:
    enum class Filter { Linear, Nearest };

    /// With an empty `fullPath` the texture starts transparent and is filled through `write`.
    Texture(std::string fullPath, int width, int height);

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Size getSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }
    const std::string& getPath() const { return m_path; }

    Filter getFilter() const { return m_filter; }
    void setFilter(Filter filter);

    /// Makes this the texture that is drawn with, uploading it if need be. Does nothing without a graphics context.
    void bind();
    /// Overwrites a region with premultiplied pixels. They last as long as the graphics context.
    void write(int left, int top, const Image& pixels);

private:
    void upload();

    std::string m_path;
    int m_width;
    int m_height;
    Filter m_filter = Filter::Linear;
    bool m_filterChanged = true;
    GpuObject m_object{GpuObject::Kind::Texture};
};

}  // namespace platform
