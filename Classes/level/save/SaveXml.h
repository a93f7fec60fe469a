#pragma once

#include <tinyxml2.h>

#include <optional>
#include <string>

#include "core/Attributes.h"

/// Small helpers for the save game's documents.
namespace SaveXml {

/// A document that begins with the XML declaration.
class Writer : public tinyxml2::XMLDocument {
public:
    Writer() { InsertEndChild(NewDeclaration()); }

    std::string toString() const {
        tinyxml2::XMLPrinter printer;
        Print(&printer);
        return printer.CStr();
    }
};

inline tinyxml2::XMLElement* add(tinyxml2::XMLNode& parent, const char* name) {
    return parent.InsertEndChild(parent.GetDocument()->NewElement(name))->ToElement();
}

template <class T>
void add(tinyxml2::XMLNode& parent, const char* name, const T& value) {
    add(parent, name)->SetText(Attributes::TextForm<T>::write(value).c_str());
}

/// The value of the first child of that name; nothing when it is missing, empty or no T.
template <class T>
std::optional<T> read(const tinyxml2::XMLNode& parent, const char* name) {
    const tinyxml2::XMLElement* element = parent.FirstChildElement(name);
    T value{};
    if (element && element->GetText() && Attributes::TextForm<T>::read(element->GetText(), value)) return value;
    return std::nullopt;
}

/// Visits the children called `name` of the document's element `list`.
template <class Visit>
void forEach(const tinyxml2::XMLNode& document, const char* list, const char* name, Visit visit) {
    const tinyxml2::XMLElement* parent = document.FirstChildElement(list);
    if (!parent) return;
    for (auto* child = parent->FirstChildElement(name); child; child = child->NextSiblingElement(name)) visit(*child);
}

}
