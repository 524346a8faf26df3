#pragma once

#include <string>

#include "engine/core/hook.h"
#include "engine/render/texture.h"

namespace Korvan::Device {

struct ShareContent {
  std::string subject;
  std::string text;
  // Left out when it is empty.
  Pixels picture;
};

// What the stand-in wrote: the folder, and whether the picture is in it.
struct ShareOutcome {
  std::string folder;
  bool withPicture = false;
};

// Stands in for the phone's share sheet: writes the picture as "shared img.png" and the subject and text as
// "shared text.txt" into the profile's share folder, replacing those of an earlier share. Throws when the
// folder can't be written.
ShareOutcome Share(const ShareContent& content);
std::string ShareFolder();

// The frame as it is shown. Connected where there is something to draw on, so that elsewhere it is empty.
inline Hook<Pixels()> screenshot;

}  // namespace Korvan::Device
