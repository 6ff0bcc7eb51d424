// One parsed XML document, and typed reading of attributes with a caller's default.
#pragma once

#include <tinyxml.h>

#include <memory>
#include <string>

#include "engine/geometry.h"

class hxTinyXmlSystem {
public:
    // A load is refused while a document is present, even one that failed to parse: close() first.
    // An asset's name includes the resource root.
    bool loadFile(const std::string& name, bool fromAssets);
    bool loadFromData(const std::string& name, const char* data, long length);
    void close() { m_document.reset(); }

    const TiXmlElement* getFirstChildElement(const char* tag) const;

    // A null element has no attributes.
    static int getIntAttributeValue(const TiXmlElement* element, const char* name, int fallback);
    static float getFloatAttributeValue(const TiXmlElement* element, const char* name, float fallback);
    static bool getBoolAttributeValue(const TiXmlElement* element, const char* name, bool fallback);
    // Leaves `out` alone when the attribute is absent.
    static void getStringAttributeValue(const TiXmlElement* element, const char* name, std::string& out);
    static CVector2<float> getVector2fAttributeValue(const TiXmlElement* element, const char* name,
                                                     const CVector2<float>& fallback);
    static hxRect<float> getRectfAttributeValue(const TiXmlElement* element, const char* name,
                                                const hxRect<float>& fallback);

    // The first of the element and its later siblings that has this tag and this attribute value.
    static const TiXmlElement* getElementWidthAttribute(const TiXmlElement* element, const std::string& tag,
                                                        const char* name, const std::string& value);
    static bool isExistElementWidthAttribute(const TiXmlElement* element, const std::string& tag, const char* name,
                                             const std::string& value);

private:
    bool LoadFile_android(const std::string& name, bool fromAssets);
    bool LoadFileFromData(const std::string& name, const char* data, long length);

    std::unique_ptr<TiXmlDocument> m_document;
};
