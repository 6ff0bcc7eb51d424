// Turns the sprite elements of a resource list into records.
#pragma once

#include <memory>
#include <string>

#include "engine/resources/sprite_records.h"

class TiXmlElement;

namespace sprite_reader {

/// `pathPrefix` is put before the texture's name.
std::unique_ptr<hxResourceSpriteData> readSprite(const TiXmlElement* element, const std::string& pathPrefix,
                                                 bool forTile);
std::unique_ptr<hxResourceAniSpriteData> readAniSprite(const TiXmlElement* element);
std::unique_ptr<hxResourceSpriteListData> readSpriteList(const TiXmlElement* element);
std::unique_ptr<hxResourceSpriteFrameData> readSpriteFrame(const TiXmlElement* element);

}  // namespace sprite_reader
