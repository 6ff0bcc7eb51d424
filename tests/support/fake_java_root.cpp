/*
 * Registers a scripted Java object with the native side and calls the native entry points as Java
 * would.
 */
#include "support/fake_java_root.h"

#include "online/jni/natives.h"

FakeJavaRoot::FakeJavaRoot() {
    define("getUUID", [] { return std::string(kUuid); });
    define("showMessageBox", [this](std::string title, std::string text, std::string button1, std::string button2) {
        boxes.push_back({title, text, button1, button2});
        // Boxes are numbered from one, which is why answer() adds one to its index.
        return static_cast<int>(boxes.size());
    });
}

FakeJavaRoot::~FakeJavaRoot() {
    // Unregisters the object before m_object dies.
    Java_com_hx_vemo_vemoJNI_nativeSetKelRoot(jni::nativeEnv(), nullptr, nullptr);
}

void FakeJavaRoot::answer(std::size_t index, int button) {
    Java_com_hx_vemo_vemoJNI_nativeOnClickDialogBox(jni::nativeEnv(), nullptr, static_cast<int>(index) + 1, button);
}

void FakeJavaRoot::registerObject() {
    Java_com_hx_vemo_vemoJNI_nativeSetKelRoot(jni::nativeEnv(), nullptr, m_object.handle());
}
