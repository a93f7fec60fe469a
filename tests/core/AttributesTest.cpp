/*
 * Checks how bound members are written to XML and read back, and what bad input does to them.
 * Saved binds members of several types in its constructor; read() feeds it child elements and
 * written() returns them in the same form, so tests can compare the text directly.
 */
#include "core/Attributes.h"

#include <gmock/gmock.h>
#include <tinyxml2.h>

namespace {

struct Saved : Attributes::AttributeContainer<> {
    Saved() {
        Bind("Zeta", &count);
        Bind("ratio", &ratio);
        Bind("on", &on);
        Bind("text", &text);
        Bind("point", &point);
        Bind("points", &points);
        Bind("ids", &ids);
    }

    void read(const std::string& children) {
        tinyxml2::XMLDocument document;
        document.Parse(("<attributes>" + children + "</attributes>").c_str());
        ReadXml(document.RootElement());
    }

    std::string written() const {
        tinyxml2::XMLDocument document;
        WriteXml(document.InsertFirstChild(document.NewElement("root"))->ToElement());
        tinyxml2::XMLPrinter printer(nullptr, true);
        // Steps over the root and the container's element below it, so only the attributes are
        // printed.
        for (auto* child = document.RootElement()->FirstChild()->FirstChild(); child; child = child->NextSibling()) {
            child->Accept(&printer);
        }
        return printer.CStr();
    }

    int count = -7;
    float ratio = 0.1f;
    bool on = true;
    std::string text = "two words";
    b2Vec2 point{1000000.0f, 0.1f};
    std::vector<b2Vec2> points;
    Attributes::IdLists ids;
};

}

TEST(Attributes, AreWrittenInBindOrderAndReadBack) {
    const std::string xml =
        "<zeta>12</zeta><ratio>-0.250000</ratio><on>0</on><text>a &lt; b</text><point>(1e+06,2.5)</point>"
        "<points>{(1,2),(3.5,-4),}</points><ids>{{12,-13,},{40,},}</ids>";
    Saved saved;
    // Elements are matched by the lower-case name, so <Zeta> is ignored just as an unknown one is.
    saved.read(xml + "<unknown>1</unknown><Zeta>99</Zeta>");
    EXPECT_EQ(saved.written(), xml);
}

TEST(Attributes, UnreadableTextLeavesTheMemberAlone) {
    Saved saved;
    const std::string before = saved.written();
    // One bad entry refuses a whole list, so (1,2) isn't kept either, and empty text leaves "two
    // words" in place.
    saved.read(
        "<zeta>many</zeta><ratio>nan</ratio><on>yes</on><text></text><point>(inf,0)</point>"
        "<points>{(1,2),(nan,0),}</points><ids>}{</ids>");
    EXPECT_EQ(saved.written(), before);

    // Text that is no pair at all is treated differently from a pair with a bad number: it sets
    // the point to zero.
    saved.read("<point>nonsense</point>");
    EXPECT_EQ(saved.point, b2Vec2_zero);
}

TEST(Attributes, ListsAreAppendedToWithoutTheirEmptySets) {
    Saved saved;
    saved.ids = {{1}};
    saved.read("<ids>{{5,6,},{},{7,},}</ids>");
    EXPECT_EQ(saved.ids, (Attributes::IdLists{{1}, {5, 6}, {7}}));
}

TEST(Attributes, RebindingANameKeepsItsPlace) {
    Saved saved;
    int other = 5;
    // The names differ only in case, so the first entry now points to other and writes 5 instead
    // of -7.
    saved.Bind("ZETA", &other);
    EXPECT_THAT(saved.written(), testing::StartsWith("<zeta>5</zeta><ratio>"));
}
