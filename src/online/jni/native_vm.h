// Stands where the Java virtual machine would for a host that has none. It offers just the part of JNI that the
// bridge uses, and objects whose methods are C++ functions:
//
//     jni::NativeObject store;
//     store.define("requestPurchase", [](std::string productId) { return true; });
//     Java_com_hx_vemo_vemoJNI_nativeSetStoreKitManager(jni::nativeEnv(), nullptr, store.handle());
//
// It is for the main thread only.
#pragma once

#include <jni.h>

#include <any>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "online/jni/java_object.h"

namespace jni {

JNIEnv* nativeEnv();

/// The number of strings and arrays that are still referenced; it grows when somebody leaks them.
std::size_t nativeLocalCount();

/// A text to pass to a native, valid to the end of the statement when made as a temporary.
class NativeString {
public:
    explicit NativeString(const std::string& text) : m_string(toJavaString(nativeEnv(), text)) {}
    ~NativeString() { nativeEnv()->DeleteLocalRef(m_string); }
    NativeString(const NativeString&) = delete;
    NativeString& operator=(const NativeString&) = delete;

    operator jstring() const { return m_string; }

private:
    jstring m_string;
};

/// Must outlive its registration; passing null to the same native ends that.
class NativeObject : private _jclass {
public:
    using Body = std::function<std::any(const jvalue* arguments)>;

    NativeObject() = default;
    NativeObject(const NativeObject&) = delete;
    NativeObject& operator=(const NativeObject&) = delete;

    /// Adds or replaces a method. The function's parameter and result types give the JNI signature, as for Method. A
    /// method that is missing at registration does nothing.
    template <typename Function>
    void define(const std::string& name, Function function) {
        defineTyped(name, std::function(std::move(function)));
    }

    jobject handle() { return this; }
    static NativeObject& of(jobject handle) { return *static_cast<NativeObject*>(handle); }
    Body* find(const std::string& name, const std::string& signature);

private:
    template <typename Result, typename... Args>
    void defineTyped(const std::string& name, std::function<Result(Args...)> function) {
        m_methods[name + signatureOf<Result, std::decay_t<Args>...>()] =
            [function = std::move(function)](const jvalue* arguments) {
                return apply(function, arguments, std::index_sequence_for<Args...>());
            };
    }

    template <typename Result, typename... Args, std::size_t... Index>
    static std::any apply(const std::function<Result(Args...)>& function, [[maybe_unused]] const jvalue* arguments,
                          std::index_sequence<Index...>) {
        if constexpr (std::is_void_v<Result>) {
            function(read<std::decay_t<Args>>(arguments[Index])...);
            return {};
        } else {
            return function(read<std::decay_t<Args>>(arguments[Index])...);
        }
    }

    template <typename T>
    static T read(jvalue value) {
        if constexpr (std::is_same_v<T, bool>) return value.z != JNI_FALSE;
        if constexpr (std::is_same_v<T, int>) return value.i;
        if constexpr (std::is_same_v<T, long long>) return value.j;
        if constexpr (std::is_same_v<T, float>) return value.f;
        if constexpr (std::is_same_v<T, double>) return value.d;
        if constexpr (std::is_same_v<T, std::string>) return toText(nativeEnv(), static_cast<jstring>(value.l));
    }

    std::map<std::string, Body> m_methods;
};

}  // namespace jni
