// A service object that the Java side registers, and its methods as typed callables:
//
//     jni::Object store;
//     const jni::Method<bool(std::string)> requestPurchase{store, "requestPurchase"};
//
// The JNI signature follows from the C++ one. A call on an object that is not registered, or one that throws in Java,
// answers zero, false or empty.
#pragma once

#include <jni.h>

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace jni {

/// A Java byte array; nothing for null.
using Bytes = std::optional<std::vector<char>>;

/// Empty for null.
std::string toText(JNIEnv* env, jstring string);
/// Returns a local reference. Bytes that are not UTF-8 become replacement characters.
jstring toJavaString(JNIEnv* env, const std::string& text);

class Object {
public:
    /// Takes over from any earlier object and looks up the methods, in the order of their declaration. A null
    /// `object` withdraws the service. False when there is nothing to call afterwards.
    bool bind(JNIEnv* env, jobject object);

private:
    friend class Call;
    template <typename Signature>
    friend class Method;

    struct Entry {
        const char* name;
        std::string signature;
        jmethodID id = nullptr;
    };

    JavaVM* m_vm = nullptr;
    jobject m_object = nullptr;
    std::vector<Entry> m_methods;
};

/// One call of one method. It owns the local references made on the way, which a native thread would otherwise keep
/// for ever.
class Call {
public:
    Call(const Object& object, std::size_t methodIndex);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    bool isPossible() const { return m_env != nullptr; }

    jvalue argument(bool value) { return {.z = value}; }
    jvalue argument(int value) { return {.i = value}; }
    jvalue argument(long long value) { return {.j = value}; }
    jvalue argument(float value) { return {.f = value}; }
    jvalue argument(double value) { return {.d = value}; }
    jvalue argument(const std::string& text);

    template <typename Result>
    Result invoke(const jvalue* arguments);

private:
    /// `value`, unless the method has thrown.
    template <typename T>
    T checked(T value);
    jobject invokeForObject(const jvalue* arguments);

    JNIEnv* m_env = nullptr;
    jobject m_object;
    const Object::Entry& m_method;
    std::vector<jobject> m_locals;
};

template <>
void Call::invoke<void>(const jvalue* arguments);
template <>
bool Call::invoke<bool>(const jvalue* arguments);
template <>
int Call::invoke<int>(const jvalue* arguments);
template <>
long long Call::invoke<long long>(const jvalue* arguments);
template <>
float Call::invoke<float>(const jvalue* arguments);
template <>
std::string Call::invoke<std::string>(const jvalue* arguments);
template <>
Bytes Call::invoke<Bytes>(const jvalue* arguments);

template <typename T>
constexpr const char* typeCode() {
    if constexpr (std::is_void_v<T>) return "V";
    if constexpr (std::is_same_v<T, bool>) return "Z";
    if constexpr (std::is_same_v<T, int>) return "I";
    if constexpr (std::is_same_v<T, long long>) return "J";
    if constexpr (std::is_same_v<T, float>) return "F";
    if constexpr (std::is_same_v<T, double>) return "D";
    if constexpr (std::is_same_v<T, std::string>) return "Ljava/lang/String;";
    if constexpr (std::is_same_v<T, Bytes>) return "[B";
}

template <typename Result, typename... Args>
std::string signatureOf() {
    std::string signature = "(";
    ((signature += typeCode<Args>()), ...);
    signature += ')';
    return signature += typeCode<Result>();
}

template <typename Signature>
class Method;

template <typename Result, typename... Args>
class Method<Result(Args...)> {
public:
    Method(Object& object, const char* name) : m_object(object), m_index(object.m_methods.size()) {
        object.m_methods.push_back({name, signatureOf<Result, Args...>()});
    }

    Result operator()(const Args&... args) const {
        Call call(m_object, m_index);
        if (!call.isPossible()) return Result();
        const std::array<jvalue, sizeof...(Args)> arguments{call.argument(args)...};
        return call.invoke<Result>(arguments.data());
    }

private:
    const Object& m_object;
    std::size_t m_index;
};

}  // namespace jni
