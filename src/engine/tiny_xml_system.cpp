/*
 * Loads one XML document from a file, an asset or memory, and reads typed values from its
 * elements. Whatever the source, the bytes end up in LoadFileFromData, which evens out the line
 * ends and parses them into m_document. The attribute readers are static and work on an element
 * alone, falling back to the caller's default when the attribute is absent or, for numbers, unfit.
 * Elements belong to the document, so pointers to them are dead after close().
 */
#include "engine/tiny_xml_system.h"

#include <algorithm>

#include "engine/file.h"
#include "engine/logger.h"
#include "engine/string_helper.h"

namespace {

// Folds a null element and a missing attribute into one null, so the readers need a single test.
const char* findAttribute(const TiXmlElement* element, const char* name) {
    return element ? element->Attribute(name) : nullptr;
}

// An absent attribute gives an empty list, which is too short for any caller and so leads to its
// fallback.
std::vector<float> readNumbers(const TiXmlElement* element, const char* name) {
    const char* text = findAttribute(element, name);
    return text ? hxStringHelper::parseFloatList(text) : std::vector<float>();
}

// Turns every CR LF and every lone CR into one LF, up to the first NUL.
std::string normalizeLineEnds(std::string_view source) {
    std::string text;
    text.reserve(source.size());
    char previous = '\0';
    for (const char c : source.substr(0, source.find('\0'))) {
        // The LF of a CR LF is dropped because its CR has already been written as one: "a\r\nb\rc"
        // becomes "a\nb\nc". The comparison uses the source character, not the written one, so
        // "\r\r\n" still gives two line ends.
        if (c != '\n' || previous != '\r') text += c == '\r' ? '\n' : c;
        previous = c;
    }
    return text;
}

}  // namespace

bool hxTinyXmlSystem::loadFile(const std::string& name, bool fromAssets) {
    if (m_document) return false;
    // Created before anything is read, since LoadFileFromData stores the name and any error in it.
    // It stays after a failure, which is why a retry needs close() first.
    m_document = std::make_unique<TiXmlDocument>();
    return LoadFile_android(name, fromAssets);
}

bool hxTinyXmlSystem::loadFromData(const std::string& name, const char* data, long length) {
    if (m_document) return false;
    m_document = std::make_unique<TiXmlDocument>();
    return LoadFileFromData(name, data, length);
}

bool hxTinyXmlSystem::LoadFile_android(const std::string& name, bool fromAssets) {
    if (!fromAssets) {
        // A file that cannot be read becomes an empty text, and is then reported as an empty
        // document.
        const std::string text = hxFile::getFileData(name).value_or("");
        return LoadFileFromData(name, text.data(), static_cast<long>(text.size()));
    }
    // An asset is as long as the reader says. Past its first zero byte the reader's copy holds only zeros, and so
    // does this one, up to that length.
    int size = 0;
    std::string text = hxFile::getAssetData(name, size).value_or("");
    // A negative size would turn into a huge unsigned length, so it counts as 0 and ends in the
    // empty-document error.
    text.resize(std::max(size, 0));
    return LoadFileFromData(name, text.data(), static_cast<long>(text.size()));
}

// Expects m_document to be there already; both public loaders create it. The data is copied, so
// the caller may release it after the call.
bool hxTinyXmlSystem::LoadFileFromData(const std::string& name, const char* data, long length) {
    m_document->SetValue(name.c_str());
    if (!data || length <= 0) {
        m_document->SetError(TiXmlBase::TIXML_ERROR_DOCUMENT_EMPTY, nullptr, nullptr, TIXML_ENCODING_UNKNOWN);
        hxLogger::log(LogLevel::Error, "TiXml fail TIXML_ERROR_DOCUMENT_EMPTY");
        return false;
    }

    std::string text = normalizeLineEnds({data, static_cast<std::size_t>(length)});
    // The parser steps over a multi-byte character unseen, so one that the text ends in must not hide the terminator.
    text.append(4, '\0');
    m_document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UNKNOWN);
    if (m_document->Error()) {
        hxLogger::log(LogLevel::Error, "TiXml fail %s", name.c_str());
        // Drops what was parsed before the error, so getFirstChildElement finds nothing instead of
        // half a tree.
        m_document->Clear();
        return false;
    }
    return true;
}

// Null before a load and after close() as well as when no top-level element has the tag.
const TiXmlElement* hxTinyXmlSystem::getFirstChildElement(const char* tag) const {
    return m_document ? m_document->FirstChildElement(tag) : nullptr;
}

int hxTinyXmlSystem::getIntAttributeValue(const TiXmlElement* element, const char* name, int fallback) {
    const char* text = findAttribute(element, name);
    // The whole text must be a number: "12px" gives the fallback instead of 12. A fraction passes
    // the test and loses its decimals, so "2.7" gives 2.
    return text && hxStringHelper::isNumber(text) ? hxStringHelper::parseInt(text) : fallback;
}

float hxTinyXmlSystem::getFloatAttributeValue(const TiXmlElement* element, const char* name, float fallback) {
    const char* text = findAttribute(element, name);
    return text && hxStringHelper::isNumber(text) ? hxStringHelper::parseFloat(text) : fallback;
}

bool hxTinyXmlSystem::getBoolAttributeValue(const TiXmlElement* element, const char* name, bool fallback) {
    const char* text = findAttribute(element, name);
    // The fallback serves only an absent attribute. One that is present with any text but "true",
    // such as "1", reads as false.
    return text ? hxStringHelper::parseBool(text) : fallback;
}

void hxTinyXmlSystem::getStringAttributeValue(const TiXmlElement* element, const char* name, std::string& out) {
    // The value that the caller put into out beforehand thus acts as the default.
    if (const char* text = findAttribute(element, name)) out = text;
}

CVector2<float> hxTinyXmlSystem::getVector2fAttributeValue(const TiXmlElement* element, const char* name,
                                                           const CVector2<float>& fallback) {
    const std::vector<float> numbers = readNumbers(element, name);
    // A short list is not filled up: "3" gives the whole fallback, while "3,4,5" gives (3, 4).
    return numbers.size() >= 2 ? CVector2<float>{numbers[0], numbers[1]} : fallback;
}

hxRect<float> hxTinyXmlSystem::getRectfAttributeValue(const TiXmlElement* element, const char* name,
                                                      const hxRect<float>& fallback) {
    const std::vector<float> numbers = readNumbers(element, name);
    // All or nothing as well: "1,2,3" yields the fallback, not a rectangle with one part missing.
    return numbers.size() >= 4 ? hxRect<float>{numbers[0], numbers[1], numbers[2], numbers[3]} : fallback;
}

// Walks along one level only and never into children. Tag and value must match exactly, including
// letter case.
const TiXmlElement* hxTinyXmlSystem::getElementWidthAttribute(const TiXmlElement* element, const std::string& tag,
                                                              const char* name, const std::string& value) {
    for (; element; element = element->NextSiblingElement()) {
        const char* text = element->Attribute(name);
        // The null test has to come before the comparison, as a std::string cannot be compared
        // with a null pointer.
        if (tag == element->Value() && text && value == text) return element;
    }
    return nullptr;
}

bool hxTinyXmlSystem::isExistElementWidthAttribute(const TiXmlElement* element, const std::string& tag,
                                                   const char* name, const std::string& value) {
    return getElementWidthAttribute(element, tag, name, value) != nullptr;
}
