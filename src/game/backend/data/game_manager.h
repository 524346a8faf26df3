#pragma once

#include "game/shell/singleton.h"

namespace Korvan::Managers {

// Tells Database::Save that the app is up. Until then nothing is flushed.
class DVGameManager : public SingletonBehaviour<DVGameManager> {
 public:
  static inline bool AppStarted = false;

  void Start() override { AppStarted = true; }
  void OnQuit() override { AppStarted = false; }
};

}  // namespace Korvan::Managers
