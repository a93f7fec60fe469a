/*
 * Lays items out in pages one window apart and shows a page by sliding the whole menu the opposite
 * way. The menu does not listen to touches; the grid does, and sorts them into taps, which
 * activate an item, and drags, which move the menu and may turn the page. Every change of page
 * ends in moveToCurrentPage, which starts the slide and updates the marks.
 */
#include "GUI/menus/PagedMenuGrid.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/platform/Input.h"
#include "engine/scene/Stage.h"

using namespace engine;

namespace {

constexpr float k_slideSeconds = 0.3f;
constexpr float k_markStep = 1.5f;  // mark widths

/// How many steps the index lies from the middle of that many.
float fromMiddle(int index, int count) {
    // Three places give -1, 0 and 1, and two give -0.5 and 0.5, so a row is centred whether its
    // count is odd or even.
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f;
}

Sprite* addCopy(Node* parent, const Sprite& model, Vec2 position) {
    Sprite* copy = Sprite::createWithFrame(model.getFrame());
    copy->setScale(model.getScale());
    copy->setPosition(position);
    parent->addChild(copy);
    return copy;
}

}

PagedMenuGrid* PagedMenuGrid::createWithArray(const std::vector<MenuItem*>& items, const Layout& layout,
                                              const Indicators& indicators) {
    // Refusing these here keeps buildGrid from dividing by zero and makes sure that there is at
    // least one page, which the clamps on the page number need.
    if (items.empty() || layout.columns < 1 || layout.rows < 1) return nullptr;
    return make<PagedMenuGrid>(items, layout, indicators);
}

PagedMenuGrid::PagedMenuGrid(const std::vector<MenuItem*>& items, const Layout& layout, const Indicators& indicators)
    : layout(layout), menu(Menu::create(items)) {
    menu->stopListeningToTouches();
    addChild(menu, -1);
    // The order matters: buildGrid counts the pages, addIndicators makes a pair of marks for each,
    // and moveToCurrentPage then hides one mark of each pair.
    buildGrid();
    if (!layout.vertical && indicators.currentPage && indicators.otherPage) addIndicators(indicators);
    moveToCurrentPage();
    listenToTouches();
}

Vec2 PagedMenuGrid::getPageOrigin(int page) const {
    const Size window = stage().getWindowSize();
    return (layout.vertical ? Vec2{0.0f, -window.height} : Vec2{window.width, 0.0f}) * static_cast<float>(page);
}

void PagedMenuGrid::buildGrid() {
    int index = 0;
    for (Node* item : menu->getChildren()) {
        // With 3 columns and 2 rows, index 8 falls on page 1, place 2: the last column, one
        // padding right of the centre, and the upper row, half a padding above it. The row's
        // offset is negated because y grows upwards.
        const auto [page, place] = std::div(index++, layout.columns * layout.rows);
        const Vec2 offset{fromMiddle(place % layout.columns, layout.columns) * layout.padding.x,
                          -fromMiddle(place / layout.columns, layout.rows) * layout.padding.y};
        item->setPosition(getPageOrigin(page) + layout.position + offset);
        pageCount = page + 1;
    }
}

void PagedMenuGrid::addIndicators(const Indicators& indicators) {
    const float step = k_markStep * indicators.otherPage->getBoundingBox().size.width;
    for (int page = 0; page < pageCount; ++page) {
        const Vec2 place = indicators.position + Vec2{fromMiddle(page, pageCount) * step, 0.0f};
        // Both marks of a page share one place. With 3 pages and marks 20 wide the step is 30, so
        // they stand at -30, 0 and 30 from the given position.
        currentPageMarks.push_back(addCopy(this, *indicators.currentPage, place));
        otherPageMarks.push_back(addCopy(this, *indicators.otherPage, place));
    }
}

Vec2 PagedMenuGrid::GetPositionOfCurrentPageWithOffset(float offset) const {
    // The menu goes against the page's origin: in a window 960 wide, page index 1 dragged by -50
    // puts it at x = -1010.
    return (layout.vertical ? Vec2{0.0f, offset} : Vec2{offset, 0.0f}) - getPageOrigin(currentPage);
}

void PagedMenuGrid::SetVerticalPaging(bool vertical) {
    layout.vertical = vertical;
    buildGrid();
    moveToCurrentPage();
}

void PagedMenuGrid::gotoPage(int number) {
    // A number out of range goes to the nearest page: of 3 pages, 0 opens the first and 9 the
    // last.
    currentPage = std::clamp(number, 1, pageCount) - 1;
    moveToCurrentPage();
}

void PagedMenuGrid::moveToCurrentPage() {
    // A slide still under way would compete with the new one for the menu's position.
    menu->stopAllActions();
    menu->runAction(act::moveTo(k_slideSeconds, GetPositionOfCurrentPage()));
    for (int page = 0; page < std::ssize(currentPageMarks); ++page) {
        currentPageMarks[page]->setVisible(page == currentPage);
        otherPageMarks[page]->setVisible(page != currentPage);
    }
}

float PagedMenuGrid::dragOffset(const Touch& touch) const {
    const Vec2 drag = touch.position - touch.startPosition;
    return layout.vertical ? drag.y : drag.x;
}

bool PagedMenuGrid::onTouchBegan(const Touch& touch) {
    // The touch is claimed even where there is no item, since a swipe may start anywhere. Another
    // touch during a press or a drag leaves the selection as it is.
    if (selectedItem || dragging) return true;
    selectedItem = menu->getItemAt(touch.position);
    if (selectedItem) selectedItem->setSelected(true);
    return true;
}

void PagedMenuGrid::onTouchMoved(const Touch& touch) {
    if (selectedItem && !menu->getItemAt(touch.position)) {
        std::exchange(selectedItem, nullptr)->setSelected(false);
    } else if (std::exchange(dragging, true)) {
        menu->stopAllActions();
        menu->setPosition(GetPositionOfCurrentPageWithOffset(dragOffset(touch)));
    }
}

void PagedMenuGrid::onTouchEnded(const Touch& touch) {
    const bool swiped = dragging && pageCount > 1;
    // A drag over several pages never activates an item, but with a single page it still can. The
    // item is kept here because onTouchCancelled clears selectedItem.
    const Ref<MenuItem> tapped = swiped ? nullptr : selectedItem;
    if (const float offset = dragOffset(touch); swiped && std::abs(offset) > swipeDeadZone) {
        // A drag to the left (negative x) or upwards (positive y) goes forward: -50 gives false ==
        // false when horizontal, and 50 gives true == true when vertical.
        const bool forward = (offset > 0.0f) == layout.vertical;
        currentPage = std::clamp(currentPage + (forward ? 1 : -1), 0, pageCount - 1);
    }
    // Called after the page is chosen, so that its slide goes there; a drag within the dead zone
    // slides back. The item is activated last, when the grid's own touch state is already cleared.
    onTouchCancelled(touch);
    if (tapped) tapped->activate();
}

void PagedMenuGrid::onTouchCancelled(const Touch&) {
    if (selectedItem) std::exchange(selectedItem, nullptr)->setSelected(false);
    if (std::exchange(dragging, false)) moveToCurrentPage();
}
