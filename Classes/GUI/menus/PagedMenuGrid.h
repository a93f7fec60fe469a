#pragma once

#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

/// Pages of menu items that the player swipes through, with a row of marks that shows which page is open.
class PagedMenuGrid : public engine::Layer {
public:
    struct Layout {
        int columns = 1;
        int rows = 1;
        engine::Vec2 position;  // of a page's centre
        engine::Vec2 padding;   // between the centres of items
        bool vertical = false;
    };

    /// Models for the marks. They are shown only with both, and only for horizontal paging.
    struct Indicators {
        engine::Sprite* currentPage;
        engine::Sprite* otherPage;
        engine::Vec2 position;
    };

    /// Null without items.
    static PagedMenuGrid* createWithArray(const std::vector<engine::MenuItem*>& items, const Layout& layout,
                                          const Indicators& indicators = {});
    PagedMenuGrid(const std::vector<engine::MenuItem*>& items, const Layout& layout, const Indicators& indicators);

    /// Counts from 1.
    void gotoPage(int number);
    engine::Vec2 GetPositionOfCurrentPage() const { return GetPositionOfCurrentPageWithOffset(0.0f); }
    engine::Vec2 GetPositionOfCurrentPageWithOffset(float offset) const;
    void SetSwipeDeadZone(float points) { swipeDeadZone = points; }
    float GetSwipeDeadZone() const { return swipeDeadZone; }
    void SetVerticalPaging(bool vertical);
    bool IsVerticallyPaged() const { return layout.vertical; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    engine::Vec2 getPageOrigin(int page) const;
    float dragOffset(const engine::Touch& touch) const;
    void buildGrid();
    void addIndicators(const Indicators& indicators);
    void moveToCurrentPage();

    Layout layout;
    engine::Ref<engine::Menu> menu;  // it slides; the grid handles its touches
    engine::Ref<engine::MenuItem> selectedItem;
    std::vector<engine::Ref<engine::Sprite>> currentPageMarks;
    std::vector<engine::Ref<engine::Sprite>> otherPageMarks;
    int pageCount = 0;
    int currentPage = 0;
    float swipeDeadZone = 10.0f;
    bool dragging = false;
};
