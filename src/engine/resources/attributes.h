// Reads XML attributes straight into the fields of a record. A field keeps its value when the
// attribute is absent, so a record's initialisers are the file format's defaults.
#pragma once

#include <string>

#include "engine/tiny_xml_system.h"

inline void readAttribute(const TiXmlElement* element, const char* name, std::string& field) {
    hxTinyXmlSystem::getStringAttributeValue(element, name, field);
}

inline void readAttribute(const TiXmlElement* element, const char* name, int& field) {
    field = hxTinyXmlSystem::getIntAttributeValue(element, name, field);
}

inline void readAttribute(const TiXmlElement* element, const char* name, float& field) {
    field = hxTinyXmlSystem::getFloatAttributeValue(element, name, field);
}

inline void readAttribute(const TiXmlElement* element, const char* name, bool& field) {
    field = hxTinyXmlSystem::getBoolAttributeValue(element, name, field);
}

inline void readAttribute(const TiXmlElement* element, const char* name, CVector2<float>& field) {
    field = hxTinyXmlSystem::getVector2fAttributeValue(element, name, field);
}

inline void readAttribute(const TiXmlElement* element, const char* name, hxRect<float>& field) {
    field = hxTinyXmlSystem::getRectfAttributeValue(element, name, field);
}
