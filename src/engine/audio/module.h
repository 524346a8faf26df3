#pragma once

namespace Korvan {

// Silent until the application calls Audio::OpenDevice.
void InstallAudio();

}  // namespace Korvan
