/*
 * Numbers the graphics contexts and makes or deletes OpenGL objects under the current one; an
 * object whose stored number differs from the current one is treated as gone.
 */
#include "platform/render/gpu_object.h"

#include <GLES2/gl2.h>

namespace platform {
namespace {

unsigned g_contextsMade = 0;
unsigned g_currentContext = 0;

}  // namespace

void GpuObject::onContextCreated() {
    // Counting up keeps a new context from matching names made in an earlier one.
    g_currentContext = ++g_contextsMade;
}

void GpuObject::onContextDestroyed() {
    g_currentContext = 0;
}

unsigned GpuObject::currentContext() {
    return g_currentContext;
}

unsigned GpuObject::create() {
    destroy();
    switch (m_kind) {
        case Kind::Texture: glGenTextures(1, &m_name); break;
        case Kind::Buffer: glGenBuffers(1, &m_name); break;
        case Kind::Program: m_name = glCreateProgram(); break;
    }
    m_context = g_currentContext;
    return m_name;
}

void GpuObject::destroy() {
    // A name from a lost context is only forgotten, as the new context may have given the same
    // number to another object.
    if (exists()) {
        switch (m_kind) {
            case Kind::Texture: glDeleteTextures(1, &m_name); break;
            case Kind::Buffer: glDeleteBuffers(1, &m_name); break;
            case Kind::Program: glDeleteProgram(m_name); break;
        }
    }
    m_name = 0;
}

}  // namespace platform
