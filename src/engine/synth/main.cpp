// korvan-sounds CONTENT OUTPUT: writes a .wav file under OUTPUT for each recipe in CONTENT/sounds/.

#include <filesystem>

#include "engine/content/resources.h"
#include "engine/core/log.h"
#include "engine/synth/recipe.h"
#include "engine/synth/wav.h"

using namespace Korvan;

int main(int argc, char** argv) {
  if (argc != 3) {
    Log::Error("usage: korvan-sounds CONTENT OUTPUT");
    return 2;
  }
  // What the catch below names: the content folder until the loop starts, then the recipe in hand.
  std::string current = argv[1];
  try {
    Register<SoundRecipe>();
    Resources::Mount(argv[1]);
    const std::filesystem::path output = argv[2];
    // Clears out the sounds of recipes that no longer exist; the rest of the output folder stays.
    std::filesystem::remove_all(output / "sounds");
    for (const Shared<SoundRecipe>& recipe : Resources::LoadAll<SoundRecipe>("sounds")) {
      current = recipe->ResourceName();
      const std::filesystem::path file = output / (current + ".wav");
      // A resource name can contain folders, and an ofstream doesn't create them.
      std::filesystem::create_directories(file.parent_path());
      WriteWav(file, Synthesise(*recipe));
    }
  } catch (const std::exception& error) {
    // The first failure ends the run, so later recipes get no file.
    Log::Error("{}: {}", current, error.what());
    return 1;
  }
}
