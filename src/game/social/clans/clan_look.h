#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/promise.h"

namespace Korvan {

class GridLayoutSizeFitterComponent;
class Image;
class Text;

// How a clan rank, an emblem and a member's picture are shown, alike on every clan screen.
namespace ClanLook {

constexpr int kMember = 0, kCoLeader = 1, kLeader = 2;

// "MEMBER", "CO-LEADER" or "LEADER"; any other rank is a member's.
const char* RankLabel(int rank);
// The colour of a sender's name in the chat.
const char* RankColour(int rank);
// The emblem numbered `icon`, tinted when a colour is given. Parts above 1 are clamped, so (255,255,255)
// shows white.
void ShowEmblem(Image& image, int icon, const std::vector<float>* colour);
void ShowProfileIcon(Image& image, const std::string& icon);
// The list's spinner, while its rows are asked for.
void SetWaiting(const Ref<GridLayoutSizeFitterComponent>& list, bool waiting);
// Spins until the reply comes or the request can't be sent; the caller's own continuation stays apart, so
// what goes wrong in it is still a fault.
template <class Reply>
Promise<Reply> Waiting(const Ref<GridLayoutSizeFitterComponent>& list, Promise<Reply> asked) {
  SetWaiting(list, true);
  asked.Then([list](const Reply&) { SetWaiting(list, false); });
  asked.Catch([list](const std::exception&) { SetWaiting(list, false); });
  return asked;
}
// A position in a list: "#3".
std::string Position(int index);

}  // namespace ClanLook
}  // namespace Korvan
