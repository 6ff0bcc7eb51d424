/*
 * Checks loading XML from memory and from assets, and reading typed attributes with defaults. One
 * parser object holds one document at a time, so a further load needs close() first, even after a
 * failure. Attribute readers are static and work on the elements that the loaded document hands
 * out.
 */
#include "engine/tiny_xml_system.h"

#include <gmock/gmock.h>

#include "support/test_environment.h"

using Xml = hxTinyXmlSystem;

namespace {

class XmlTest : public testing::Test {
protected:
    bool load(const std::string& text) { return xml.loadFromData("list", text.data(), static_cast<long>(text.size())); }

    TestEnvironment env;
    Xml xml;
};

TEST_F(XmlTest, UnreadableAttributesGiveTheDefault) {
    ASSERT_TRUE(load(R"(<e real="3.7" word="12abc" flag="TRUE" pair=" x , 2 " lone=",1" box="0,0,10,20"/>)"));
    const TiXmlElement* e = xml.getFirstChildElement("e");

    // A fraction is cut off for an int, but trailing letters make the whole value unreadable.
    EXPECT_EQ(Xml::getIntAttributeValue(e, "real", -1), 3);
    EXPECT_EQ(Xml::getIntAttributeValue(e, "word", -1), -1);
    EXPECT_EQ(Xml::getFloatAttributeValue(e, "real", -1), 3.7f);
    EXPECT_EQ(Xml::getFloatAttributeValue(e, "absent", -1), -1);
    EXPECT_TRUE(Xml::getBoolAttributeValue(e, "flag", false));
    // An attribute that is present but is not a truth value reads as false, not as the default.
    EXPECT_FALSE(Xml::getBoolAttributeValue(e, "word", true));
    // An unreadable number counts as 0 as long as there are enough fields; too few fields give the
    // default.
    EXPECT_EQ(Xml::getVector2fAttributeValue(e, "pair", {9, 9}), (CVector2<float>{0, 2}));
    EXPECT_EQ(Xml::getVector2fAttributeValue(e, "lone", {9, 9}), (CVector2<float>{9, 9}));
    EXPECT_EQ(Xml::getRectfAttributeValue(e, "box", {}), (hxRect<float>{0, 0, 10, 20}));
    EXPECT_EQ(Xml::getRectfAttributeValue(e, "pair", {}), hxRect<float>{});
}

TEST_F(XmlTest, LoadsAnAssetAndFindsASiblingByAttribute) {
    env.writeResource("list.xml", "<a/>\r\n<b id='1'/>\r<a id='1' text='x\r\ny\rz'/>");
    ASSERT_TRUE(xml.loadFile("res/list.xml", true));
    const TiXmlElement* first = xml.getFirstChildElement("a");

    std::string text;
    // The search starts at the first "a", which has no id, and passes over the "b" with the same
    // id.
    Xml::getStringAttributeValue(Xml::getElementWidthAttribute(first, "a", "id", "1"), "text", text);
    // Both kinds of line ending arrive as a single newline.
    EXPECT_EQ(text, "x\ny\nz");
    EXPECT_FALSE(Xml::isExistElementWidthAttribute(first, "a", "id", "2"));
}

TEST_F(XmlTest, AFailedLoadIsLoggedAndHoldsItsPlaceUntilClosed) {
    EXPECT_FALSE(xml.loadFile("res/missing.xml", true));
    EXPECT_FALSE(load("<a/>"));
    xml.close();
    // The last byte begins a four-byte character, and the data ends right there.
    EXPECT_FALSE(load("<?xml version='1.0'?><a><b id='cut in a character \xf0"));
    EXPECT_EQ(xml.getFirstChildElement("a"), nullptr);
    xml.close();
    EXPECT_TRUE(load("<a/>"));
    // Three loads failed, but only two errors are logged.
    EXPECT_THAT(env.log.errors(), testing::ElementsAre("TiXml fail TIXML_ERROR_DOCUMENT_EMPTY", "TiXml fail list"));
}

}  // namespace
