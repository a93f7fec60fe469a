/*
 * Converts bound values to text and back, and stores the attributes that carry them. Bind leads to
 * add(), which files each attribute under its lower-case name; WriteXml and ReadXml then pick
 * attributes by their flags and reach the writeValue and readValue overloads through TextForm. An
 * attribute's order is its index in the vector plus one, and replacing an attribute depends on
 * that.
 */
#include "core/Attributes.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace Attributes {
namespace {

constexpr int k_decimals = 6;

std::string firstWord(const std::string& text) {
    std::string word;
    // Extraction stops at white space, so a list must be written without blanks: one inside it
    // would cut off the closing brace.
    std::istringstream(text) >> word;
    return word;
}

/// The text up to the next stop, which is consumed with it.
std::string readUpTo(std::istream& stream, char stop) {
    std::string text;
    std::getline(stream, text, stop);
    return text;
}

/// What stands between the first "{" and the last "}" of the text's first word.
std::string insideBraces(const std::string& text) {
    const std::string word = firstWord(text);
    const auto open = word.find('{');
    const auto close = word.rfind('}');
    // For "{{12,13,},{40,},}" the result is "{12,13,},{40,},", with the inner braces kept for the
    // IdLists reader.
    if (open == std::string::npos || close == std::string::npos || close < open) return {};
    return word.substr(open + 1, close - open - 1);
}

b2Vec2 readPoint(std::istream& stream) {
    // Skips whatever stands before the parenthesis, such as the comma between two points of a
    // list.
    readUpTo(stream, '(');
    const float x = std::strtof(readUpTo(stream, ',').c_str(), nullptr);
    const float y = std::strtof(readUpTo(stream, ')').c_str(), nullptr);
    return {x, y};
}

template <class T>
void writeValue(std::ostream& stream, const T& number) {
    // The fixed format affects floating-point numbers only: 1.5f becomes "1.500000", while the int
    // 12 stays "12".
    stream << std::fixed << std::setprecision(k_decimals) << number;
}

void writeValue(std::ostream& stream, const b2Vec2& point) {
    stream << '(' << point.x << ',' << point.y << ')';
}

template <class T>
void writeValue(std::ostream& stream, const std::vector<T>& list) {
    stream << '{';
    for (const T& element : list) {
        writeValue(stream, element);
        // Every element gets a comma, the last one too, so 12 and 13 become "{12,13,}". The list
        // readers accept this trailing comma.
        stream << ',';
    }
    stream << '}';
}

template <class T>
bool readValue(const std::string& text, T& number) {
    // Parsing into a local leaves the bound number untouched on failure. A bool is accepted as 0
    // or 1, which is also how it is written.
    T parsed{};
    if (!(std::istringstream(text) >> parsed)) return false;
    number = parsed;
    return true;
}

bool readValue(const std::string& text, std::string& value) {
    value = text;
    return true;
}

bool readValue(const std::string& text, b2Vec2& point) {
    std::istringstream stream(firstWord(text));
    const b2Vec2 parsed = readPoint(stream);
    // strtof accepts "inf" and "nan", so the point changes only once both coordinates are known to
    // be finite.
    if (parsed.IsValid()) point = parsed;
    return parsed.IsValid();
}

bool readValue(const std::string& text, std::vector<b2Vec2>& points) {
    const std::string list = insideBraces(text);
    std::istringstream stream(list);
    // One point is read for each opening parenthesis: "(1,2),(3,4)," gives two, and the last comma
    // stays unread.
    std::vector<b2Vec2> parsed(std::ranges::count(list, '('));
    std::ranges::generate(parsed, [&stream] { return readPoint(stream); });
    // A single invalid point rejects the whole list before anything is appended.
    if (!std::ranges::all_of(parsed, &b2Vec2::IsValid)) return false;
    points.insert(points.end(), parsed.begin(), parsed.end());
    return true;
}

bool readValue(const std::string& text, IdLists& lists) {
    std::istringstream stream(insideBraces(text));
    // With "{12,13,},{40,}," two passes yield the lists 12,13 and 40. A third finds only the
    // comma, gets no ids and puts the stream into its failed state, which ends the loop.
    while (stream) {
        readUpTo(stream, '{');
        std::istringstream list(readUpTo(stream, '}'));
        std::vector<int> ids;
        for (std::string id; std::getline(list, id, ',') && !id.empty();) {
            ids.push_back(static_cast<int>(std::strtol(id.c_str(), nullptr, 10)));
        }
        if (!ids.empty()) lists.push_back(std::move(ids));
    }
    return true;
}

}

template <class T>
std::string TextForm<T>::write(const T& value) {
    std::ostringstream stream;
    writeValue(stream, value);
    return stream.str();
}

template <class T>
bool TextForm<T>::read(const std::string& text, T& value) {
    return readValue(text, value);
}

// The template bodies are visible only here, so a newly bound type needs its own line in this list
// to link.
template struct TextForm<int>;
template struct TextForm<unsigned>;
template struct TextForm<float>;
template struct TextForm<double>;
template struct TextForm<bool>;
template struct TextForm<std::string>;
template struct TextForm<b2Vec2>;
template struct TextForm<std::vector<b2Vec2>>;
template struct TextForm<IdLists>;

std::string CaseConverter(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        // Changes ASCII letters only, whatever the locale; other bytes pass through.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lowered;
}

AttributeContainerIO::~AttributeContainerIO() {
    for (const auto& attribute : attributes) {
        if (attribute->flags & FLAG_OWNED) attribute->Destroy();
    }
}

void AttributeContainerIO::GetAttributes(std::vector<AttributeBase*>& out, std::string_view filter) const {
    for (const auto& attribute : attributes) {
        // Stored names are in lower case, so the filter has to be as well.
        if (attribute->name.find(filter) != std::string::npos) out.push_back(attribute.get());
    }
    // The sort includes what the caller already had in the vector. Entries from two containers
    // therefore interleave by order, with equal orders staying in the sequence they were appended.
    std::ranges::stable_sort(out, {}, &AttributeBase::order);
}

void AttributeContainerIO::add(std::string_view name, std::unique_ptr<AttributeBase> attribute, std::uint8_t flags) {
    attribute->name = CaseConverter(name);
    attribute->flags = flags;
    const AttributeBase* replaced = find(attribute->name);
    // The empty slot is added only after find(), which dereferences every entry. For a third new
    // name the size is then 3, the order 3 and the slot index 2; a replacement reuses the old
    // order and slot.
    if (!replaced) attributes.emplace_back();
    attribute->order = replaced ? replaced->order : static_cast<int>(attributes.size());
    auto& slot = attributes[attribute->order - 1];
    slot = std::move(attribute);
}

AttributeBase* AttributeContainerIO::find(std::string_view name) const {
    for (const auto& attribute : attributes) {
        if (attribute->name == name) return attribute.get();
    }
    return nullptr;
}

bool AttributeContainerXmlIO::WriteXml(tinyxml2::XMLElement* parent) const {
    if (!parent) return false;
    tinyxml2::XMLElement* element = parent->InsertNewChildElement("attributes");
    for (const auto& attribute : attributes) {
        if (!(attribute->flags & FLAG_WRITE)) continue;
        element->InsertNewChildElement(attribute->name.c_str())->SetText(attribute->ToString().c_str());
    }
    return true;
}

bool AttributeContainerXmlIO::ReadXml(const tinyxml2::XMLElement* element) {
    if (!element) return false;
    for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        // The element name is compared exactly, so it must be in lower case.
        AttributeBase* attribute = find(child->Name());
        const char* text = child->GetText();
        // Unknown names, empty elements and text that cannot be parsed leave the member as it was,
        // and the read still counts as successful.
        if (attribute && (attribute->flags & FLAG_READ) && text && *text) attribute->FromString(text);
    }
    return true;
}

}
