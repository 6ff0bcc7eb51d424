#include "online/jni/native_vm.h"

#include <algorithm>
#include <list>

namespace jni {
namespace {

struct String : _jstring {
    std::vector<jchar> chars;
};

struct ByteArray : _jbyteArray {
    std::vector<char> bytes;
};

// Nothing is collected here: a string or an array has one reference, and goes with it.
std::list<String> g_strings;
std::list<ByteArray> g_arrays;

void deleteLocalRef(JNIEnv*, jobject local) {
    g_strings.remove_if([local](const String& string) { return &string == local; });
    g_arrays.remove_if([local](const ByteArray& array) { return &array == local; });
}

std::any call(jmethodID method, const jvalue* arguments) {
    return (*reinterpret_cast<NativeObject::Body*>(method))(arguments);
}

template <typename JavaType, typename Result>
JavaType callFor(JNIEnv*, jobject, jmethodID method, const jvalue* arguments) {
    return std::any_cast<Result>(call(method, arguments));
}

jobject callForObject(JNIEnv* env, jobject, jmethodID method, const jvalue* arguments) {
    std::any result = call(method, arguments);
    if (const auto* text = std::any_cast<std::string>(&result)) return toJavaString(env, *text);
    Bytes& bytes = std::any_cast<Bytes&>(result);
    if (!bytes) return nullptr;
    return &g_arrays.emplace_back(ByteArray{{}, std::move(*bytes)});
}

jint getJavaVm(JNIEnv*, JavaVM** out) {
    static constexpr JNIInvokeInterface_ kFunctions = [] {
        JNIInvokeInterface_ functions{};
        functions.GetEnv = [](JavaVM*, void** env, jint) -> jint {
            *env = nativeEnv();
            return JNI_OK;
        };
        return functions;
    }();
    static JavaVM vm{&kFunctions};
    *out = &vm;
    return JNI_OK;
}

void addObjectFunctions(JNINativeInterface_& functions) {
    functions.GetJavaVM = getJavaVm;
    functions.NewGlobalRef = [](JNIEnv*, jobject object) { return object; };
    functions.DeleteGlobalRef = [](JNIEnv*, jobject) {};
    functions.DeleteLocalRef = deleteLocalRef;
    functions.ExceptionCheck = [](JNIEnv*) -> jboolean { return JNI_FALSE; };
    // Every object is its own class.
    functions.GetObjectClass = [](JNIEnv*, jobject object) { return static_cast<jclass>(object); };
    functions.GetMethodID = [](JNIEnv*, jclass type, const char* name, const char* signature) {
        return reinterpret_cast<jmethodID>(NativeObject::of(type).find(name, signature));
    };
}

void addCallFunctions(JNINativeInterface_& functions) {
    functions.CallVoidMethodA = [](JNIEnv*, jobject, jmethodID method, const jvalue* arguments) {
        call(method, arguments);
    };
    functions.CallBooleanMethodA = callFor<jboolean, bool>;
    functions.CallIntMethodA = callFor<jint, int>;
    functions.CallLongMethodA = callFor<jlong, long long>;
    functions.CallFloatMethodA = callFor<jfloat, float>;
    functions.CallObjectMethodA = callForObject;
}

void addDataFunctions(JNINativeInterface_& functions) {
    functions.NewString = [](JNIEnv*, const jchar* chars, jsize length) -> jstring {
        return &g_strings.emplace_back(String{{}, {chars, chars + length}});
    };
    functions.GetStringLength = [](JNIEnv*, jstring string) {
        return static_cast<jsize>(static_cast<String*>(string)->chars.size());
    };
    functions.GetStringRegion = [](JNIEnv*, jstring string, jsize start, jsize length, jchar* out) {
        std::copy_n(static_cast<String*>(string)->chars.begin() + start, length, out);
    };
    functions.GetArrayLength = [](JNIEnv*, jarray array) {
        return static_cast<jsize>(static_cast<ByteArray*>(array)->bytes.size());
    };
    functions.GetByteArrayRegion = [](JNIEnv*, jbyteArray array, jsize start, jsize length, jbyte* out) {
        std::copy_n(static_cast<ByteArray*>(array)->bytes.begin() + start, length, out);
    };
}

}  // namespace

JNIEnv* nativeEnv() {
    static const JNINativeInterface_ kFunctions = [] {
        JNINativeInterface_ functions{};
        addObjectFunctions(functions);
        addCallFunctions(functions);
        addDataFunctions(functions);
        return functions;
    }();
    static JNIEnv env{&kFunctions};
    return &env;
}

std::size_t nativeLocalCount() {
    return g_strings.size() + g_arrays.size();
}

NativeObject::Body* NativeObject::find(const std::string& name, const std::string& signature) {
    const auto found = m_methods.find(name + signature);
    return found == m_methods.end() ? nullptr : &found->second;
}

}  // namespace jni
