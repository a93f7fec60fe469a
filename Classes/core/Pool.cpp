/*
 * Keeps reusable objects sorted by creation order, each with the second it was last handed out.
 * The references are weak, so methods that look inside the objects first sweep out the deleted
 * ones with dropDeleted.
 */
#include "core/Pool.h"

#include "core/GameObject.h"
#include "engine/platform/Clock.h"

void Pool::addElem(GameObject* object) {
    dropDeleted();
    const auto creationOrder = [](const Element& element) { return element.object->creationOrder; };
    const auto place = std::ranges::lower_bound(elements, object->creationOrder, {}, creationOrder);
    if (place == elements.end() || place->object != object)
        elements.insert(place, {object, engine::clock::wallSeconds()});
}

void Pool::removeElem(int index) {
    dropDeleted();
    if (index >= 0 && index < size()) elements.erase(elements.begin() + index);
}

void Pool::removeElem(GameObject* object) {
    std::erase_if(elements, [object](const Element& element) { return element.object == object; });
}

int Pool::size() const {
    return static_cast<int>(
        std::ranges::count_if(elements, [](const Element& element) { return element.object != nullptr; }));
}

GameObject* Pool::getFirstElemAvailable() {
    dropDeleted();
    for (Element& element : elements) {
        if (!element.object->isActive()) return handOut(element);
    }
    return nullptr;
}

GameObject* Pool::getOldestElem() {
    dropDeleted();
    // Stamps are whole seconds, so ties occur, and min_element then takes the first: with stamps
    // 12, 10, 10 the second element is handed out.
    return elements.empty() ? nullptr : handOut(*std::ranges::min_element(elements, {}, &Element::stamp));
}

void Pool::dropDeleted() {
    // A reference to a deleted object equals null. Passing nullptr selects the pointer overload,
    // not the index one.
    removeElem(nullptr);
}

GameObject* Pool::handOut(Element& element) {
    element.stamp = engine::clock::wallSeconds();
    return element.object;
}
