#pragma once

namespace Korvan {

// The menu's store as the store's tests build it: its managers, and the window with every popup it opens.
inline constexpr const char* kStoreMenu = R"(
  - {name: Managers, children: [{use: Characters/managers}, {use: store/managers}, {use: store/reward_managers}]}
  - use: ui/canvas
    name: Menu
    children:
      - name: Popups
        children:
          - {use: store/window}
          - {use: store/purchase_panels}
          - {use: store/daily_rewards}
          - {use: store/lock_pick}
          - {use: store/loot_box_gift})";

}  // namespace Korvan
