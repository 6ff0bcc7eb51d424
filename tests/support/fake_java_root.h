#pragma once

#include <string>
#include <vector>

#include "online/jni/native_vm.h"

/// Stands in for the Java root object while it lives: it has an installation id and records the native boxes.
class FakeJavaRoot {
public:
    static constexpr const char* kUuid = "test-device";

    struct Box {
        std::string title;
        std::string text;
        std::string button1;
        std::string button2;
    };

    FakeJavaRoot();
    ~FakeJavaRoot();

    /// Adds or replaces a method.
    template <typename Function>
    void define(const std::string& name, Function function) {
        m_object.define(name, std::move(function));
        registerObject();
    }

    /// Presses a button of `boxes[index]`. The game hears of it in its next frame.
    static void answer(std::size_t index, int button = 0);

    std::vector<Box> boxes;

private:
    void registerObject();

    jni::NativeObject m_object;
};
