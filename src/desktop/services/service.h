// What the host's service objects share: they stand where the Java side would, and register through the same natives.
#pragma once

#include <functional>
#include <string>

#include "online/jni/native_vm.h"
#include "online/jni/natives.h"

namespace desktop {

class MessageBoxes;

// A Java object's stand-in that is registered from `start` until it is destroyed.
class Service : public jni::NativeObject {
public:
    using Registration = void (*)(JNIEnv*, jclass, jobject);

    explicit Service(Registration registration) : m_registration(registration) {}
    ~Service() { m_registration(jni::nativeEnv(), nullptr, nullptr); }

    // Comes after the methods are defined.
    void start() { m_registration(jni::nativeEnv(), nullptr, handle()); }

private:
    Registration m_registration;
};

// Calls one of the library's natives, as Java would.
template <class Native, class... Args>
void callNative(Native native, const Args&... args) {
    native(jni::nativeEnv(), nullptr, args...);
}

// Opens the box that stands for an outside screen. Its texts are "host_NAME_title", "_text" and "_accept".
void showOutsideScreen(MessageBoxes& boxes, const std::string& name, std::function<void(bool accepted)> onClosed);

}  // namespace desktop
