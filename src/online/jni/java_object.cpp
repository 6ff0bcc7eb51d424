#include "online/jni/java_object.h"

#include <utf8.h>

#include <ranges>

#include "engine/logger.h"

namespace jni {
namespace {

/// Null when the thread cannot join the virtual machine.
JNIEnv* currentEnv(JavaVM* vm) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) vm->AttachCurrentThreadAsDaemon(&env, nullptr);
    return static_cast<JNIEnv*>(env);
}

/// A pending exception would poison every later JNI call of this thread.
bool clearException(JNIEnv* env, const char* methodName) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    hxLogger::log(LogLevel::Error, "Java exception at %s", methodName);
    return true;
}

/// A Java string may hold half a surrogate pair, which has no UTF-8 form.
void replaceLoneSurrogates(std::u16string& units) {
    const auto isLead = [](char16_t unit) { return (unit & 0xfc00) == 0xd800; };
    const auto isTrail = [](char16_t unit) { return (unit & 0xfc00) == 0xdc00; };
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isLead(units[i]) && isTrail(units[i + 1])) {
            ++i;
        } else if (isLead(units[i]) || isTrail(units[i])) {
            units[i] = u'\ufffd';
        }
    }
}

}  // namespace

// Texts cross as UTF-16. JNI's "UTF" calls speak a dialect that garbles emoji and may abort on a stray byte, and some
// of our texts come from the server.
std::string toText(JNIEnv* env, jstring string) {
    if (!string) return {};
    const jsize length = env->GetStringLength(string);
    std::vector<jchar> chars(static_cast<std::size_t>(length));
    if (length > 0) env->GetStringRegion(string, 0, length, chars.data());
    if (clearException(env, "GetStringRegion")) return {};
    std::u16string units(chars.begin(), chars.end());
    replaceLoneSurrogates(units);
    return utf8::utf16to8(units);
}

jstring toJavaString(JNIEnv* env, const std::string& text) {
    // The space keeps a character that is cut off from being the end of the input, which the library would refuse.
    const std::u16string units = utf8::utf8to16(utf8::replace_invalid(text + ' '));
    const std::vector<jchar> chars(units.begin(), units.end());
    return env->NewString(chars.data(), static_cast<jsize>(chars.size() - 1));
}

bool Object::bind(JNIEnv* env, jobject object) {
    if (m_object) env->DeleteGlobalRef(m_object);
    m_object = nullptr;
    const jclass type = object ? env->GetObjectClass(object) : nullptr;
    if (!type) return false;

    env->GetJavaVM(&m_vm);
    for (Entry& method : m_methods) {
        method.id = env->GetMethodID(type, method.name, method.signature.c_str());
        clearException(env, method.name);
    }
    env->DeleteLocalRef(type);
    m_object = env->NewGlobalRef(object);
    return true;
}

Call::Call(const Object& object, std::size_t methodIndex)
    : m_object(object.m_object), m_method(object.m_methods[methodIndex]) {
    if (m_object && m_method.id) m_env = currentEnv(object.m_vm);
}

Call::~Call() {
    for (const jobject local : m_locals | std::views::reverse) {
        m_env->DeleteLocalRef(local);
    }
}

jvalue Call::argument(const std::string& text) {
    const jobject string = toJavaString(m_env, text);
    if (!clearException(m_env, m_method.name)) m_locals.push_back(string);
    return {.l = string};
}

template <typename T>
T Call::checked(T value) {
    return clearException(m_env, m_method.name) ? T() : value;
}

jobject Call::invokeForObject(const jvalue* arguments) {
    const jobject result = checked(m_env->CallObjectMethodA(m_object, m_method.id, arguments));
    if (result) m_locals.push_back(result);
    return result;
}

template <>
void Call::invoke<void>(const jvalue* arguments) {
    m_env->CallVoidMethodA(m_object, m_method.id, arguments);
    clearException(m_env, m_method.name);
}

template <>
bool Call::invoke<bool>(const jvalue* arguments) {
    return checked(m_env->CallBooleanMethodA(m_object, m_method.id, arguments)) != JNI_FALSE;
}

template <>
int Call::invoke<int>(const jvalue* arguments) {
    return checked(m_env->CallIntMethodA(m_object, m_method.id, arguments));
}

template <>
long long Call::invoke<long long>(const jvalue* arguments) {
    return checked(m_env->CallLongMethodA(m_object, m_method.id, arguments));
}

template <>
float Call::invoke<float>(const jvalue* arguments) {
    return checked(m_env->CallFloatMethodA(m_object, m_method.id, arguments));
}

template <>
std::string Call::invoke<std::string>(const jvalue* arguments) {
    return toText(m_env, static_cast<jstring>(invokeForObject(arguments)));
}

template <>
Bytes Call::invoke<Bytes>(const jvalue* arguments) {
    const auto array = static_cast<jbyteArray>(invokeForObject(arguments));
    if (!array) return std::nullopt;
    const jsize length = m_env->GetArrayLength(array);
    std::vector<char> bytes(static_cast<std::size_t>(length));
    if (length > 0) m_env->GetByteArrayRegion(array, 0, length, reinterpret_cast<jbyte*>(bytes.data()));
    if (clearException(m_env, m_method.name)) return std::nullopt;
    return bytes;
}

}  // namespace jni
