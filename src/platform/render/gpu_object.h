#pragma once

namespace platform {

/// Owns one object of the graphics context. Pictures, shaders and meshes may be made before there is a context and
/// may outlive it, so each name remembers the context it belongs to and counts as empty under any other.
class GpuObject {
public:
    enum class Kind { Texture, Buffer, Program };

    /// Told by the window. `currentContext` is 0 while there is none, and differs for each context made.
    static void onContextCreated();
    static void onContextDestroyed();
    static unsigned currentContext();

    explicit GpuObject(Kind kind) : m_kind(kind) {}
    GpuObject(const GpuObject&) = delete;
    GpuObject& operator=(const GpuObject&) = delete;
    ~GpuObject() { destroy(); }

    bool exists() const { return m_name != 0 && m_context == currentContext(); }
    unsigned name() const { return exists() ? m_name : 0; }

    /// Makes a new, empty object in the current context, in place of the one held.
    unsigned create();
    void destroy();

private:
    Kind m_kind;
    unsigned m_name = 0;
    unsigned m_context = 0;
};

}  // namespace platform
