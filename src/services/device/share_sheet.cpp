/*
 * Writes a share into the profile's folder as files, the picture before the text, and logs it only
 * once the text has been written.
 */
#include "services/device/share_sheet.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "services/settings/settings.h"

namespace Korvan::Device {

std::string ShareFolder() { return Settings::Current().ProfileFolder() + "/share"; }

ShareOutcome Share(const ShareContent& content) {
  const std::filesystem::path folder = ShareFolder();
  std::filesystem::create_directories(folder);
  const std::filesystem::path picture = folder / "shared img.png";
  // Without this, a share that has no picture would leave the previous one beside the new text. A
  // missing file is no error here.
  std::filesystem::remove(picture);
  const bool withPicture = content.picture.width > 0 && content.picture.height > 0;
  if (withPicture) content.picture.SavePng(picture.string());

  std::ofstream text(folder / "shared text.txt", std::ios::binary | std::ios::trunc);
  text << content.subject << "\n\n" << content.text << '\n';
  // The stream keeps its errors to itself, so this one test catches a failed open as well as a
  // failed write.
  if (!text.flush()) throw std::runtime_error("the shared text could not be written in " + folder.string());
  Log::Info("Shared \"{}\" into {}", content.subject, folder.string());
  return {folder.string(), withPicture};
}

}  // namespace Korvan::Device
