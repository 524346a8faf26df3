/*
 * Turns raw clan values into what the screens show: rank texts and colours, emblem and profile
 * sprites, list positions and the waiting state of a list. The functions keep nothing between
 * calls and act only on the image or list they are given.
 */
#include "game/social/clans/clan_look.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui.h"
#include "game/shell/assets/resource_handler.h"
#include "game/shell/widgets/grid_layout_size_fitter.h"

namespace Korvan::ClanLook {

const char* RankLabel(int rank) {
  switch (rank) {
    case kCoLeader: return "CO-LEADER";
    case kLeader: return "LEADER";
    default: return "MEMBER";
  }
}

const char* RankColour(int rank) {
  switch (rank) {
    case kCoLeader: return "green";
    case kLeader: return "red";
    default: return "aqua";
  }
}

// Without a colour, or with fewer than three parts, the image keeps the tint it already has.
// Otherwise a colour of (0.5, 300, -1) becomes (0.5, 1, 0) with full opacity; a fourth part is
// ignored.
void ShowEmblem(Image& image, int icon, const std::vector<float>* colour) {
  if (colour && colour->size() >= 3) {
    const auto part = [&](std::size_t at) { return std::clamp((*colour)[at], 0.f, 1.f); };
    image.SetColor({part(0), part(1), part(2), 1});
  }
  image.SetSprite(ResourceHandler::Get<Sprite>(RT::ClanIcons, std::to_string(icon)));
}

void ShowProfileIcon(Image& image, const std::string& icon) {
  image.SetSprite(ResourceHandler::Get<Sprite>(RT::IconSpr, icon));
}

void SetWaiting(const Ref<GridLayoutSizeFitterComponent>& list, bool waiting) {
  if (!list) return;
  if (const auto states = list->Self().GetInParents<ListStates>(Include::Inactive))
    states->SetWaiting(waiting);
}

std::string Position(int index) { return '#' + std::to_string(index); }

}  // namespace Korvan::ClanLook
